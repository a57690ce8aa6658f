#include "ir/ui/waitirlearning.h"

#include <QLabel>

#include "dialogs/TimerRelogio.h"
#include "widgets/Image.h"

namespace {
Twaitirlearning* g_wait = nullptr;
}

Twaitirlearning* waitirlearning()
{
    return g_wait;
}

Twaitirlearning::Twaitirlearning(TClock& relogio, QWidget* parent) : TCaixaBase(parent, 360, 352, 2)
{
    setObjectName(QStringLiteral("waitirlearning"));
    setWindowTitle(QStringLiteral("Orvik"));
    if (!g_wait)
        g_wait = this;
    const int pw = PanelControls->width();

    TextTitulo = novoTexto(PanelControls, QStringLiteral("TextTitulo"), 13, true);
    TextTitulo->setGeometry(10, 10, pw - 20, 22);
    TextTitulo->setText(QStringLiteral("Aprender código IR"));

    auto figura = [this, pw](const QString& nome, const QString& arquivo) {
        auto* i = new TImage(PanelControls);
        i->setObjectName(nome);
        i->loadDecoracao(arquivo);
        i->setCenter(true);
        i->setProportional(true);
        i->setTransparent(true);
        i->setGeometry((pw - 320) / 2, 36, 320, 240);
        return i;
    };
    ImageBegin = figura(QStringLiteral("ImageBegin"), QStringLiteral("ir_aprender_inicio.png"));
    ImageEnd = figura(QStringLiteral("ImageEnd"), QStringLiteral("ir_aprender_fim.png"));
    ImageEnd->hide();

    TextMSG = novoTexto(PanelControls, QStringLiteral("TextMSG"), 14, true);
    TextMSG->setGeometry(10, 282, pw - 20, 56);
    TextMSG->setText(QStringLiteral("Aperte o botão para que o botão do controle remoto seja reconhecido."));

    TimerAnimacao = new TTimerRelogio(relogio, this, TempoAnimacao);
    TimerAnimacao->setObjectName(QStringLiteral("TimerAnimacao"));
    TimerAnimacao->OnTimer = [this] { TimerAnimacaoTimer(); };
    TimerWaitDevices = new TTimerRelogio(relogio, this, 10000);
    TimerWaitDevices->setObjectName(QStringLiteral("TimerWaitDevices"));
    TimerWaitDevices->OnTimer = [this] { TimerWaitDevicesTimer(); };
}

Twaitirlearning::~Twaitirlearning()
{
    if (g_wait == this)
        g_wait = nullptr;
}

QCoro::Task<int> Twaitirlearning::ShowFormTimed(const QString&, const QString&, int Tempo)
{
    TimerWaitDevices->setInterval(Tempo);
    return mostrarModal();
}

void Twaitirlearning::showEvent(QShowEvent* e)
{
    FTempoEsgotado = false;
    TCaixaBase::showEvent(e);
    // The time limit counts from display, whatever the caller asked for.
    TimerWaitDevices->setEnabled(false);
    TimerWaitDevices->setInterval(TempoEspera);
    TimerWaitDevices->setEnabled(true);
    TimerAnimacao->setEnabled(false);
    TimerAnimacao->setEnabled(true);
}

void Twaitirlearning::hideEvent(QHideEvent* e)
{
    TimerWaitDevices->setEnabled(false);
    TimerAnimacao->setEnabled(false);
    TCaixaBase::hideEvent(e);
}

void Twaitirlearning::TimerAnimacaoTimer()
{
    if (AnimacaoContagem <= 1) {
        ImageBegin->show();
        ImageEnd->hide();
        AnimacaoContagem = 2;
    } else {
        ImageEnd->show();
        ImageBegin->hide();
        AnimacaoContagem = 1;
    }
}

void Twaitirlearning::TimerWaitDevicesTimer()
{
    TimerWaitDevices->setEnabled(false);
    FTempoEsgotado = true;
    fechar(mrCancel);
}

void Twaitirlearning::CloseForm()
{
    TimerWaitDevices->setEnabled(false);
    fechar(mrYes);
}

void Twaitirlearning::cancelar()
{
    TimerWaitDevices->setEnabled(false);
    FTempoEsgotado = false;
    fechar(mrCancel);
}
