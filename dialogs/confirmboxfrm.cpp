#include "dialogs/confirmboxfrm.h"

#include <QLabel>

#include "dialogs/TimerRelogio.h"
#include "widgets/Image.h"
#include "widgets/Imagens.h"

namespace {
Tconfirmbox* g_confirmbox = nullptr;
TConfirmBoxImage* g_confirmBoxImage = nullptr;
}

Tconfirmbox* confirmbox()
{
    return g_confirmbox;
}

TConfirmBoxImage* ConfirmBoxImage()
{
    return g_confirmBoxImage;
}

Tconfirmbox::Tconfirmbox(TClock& relogio, QWidget* parent) : Tconfirmbox(relogio, parent, 316, 291)
{
    setObjectName(QStringLiteral("confirmbox"));
    if (!g_confirmbox)
        g_confirmbox = this;
    montar(40, 90);
}

Tconfirmbox::Tconfirmbox(TClock& relogio, QWidget* parent, int width, int height)
    : TCaixaBase(parent, width, height, 2), FRelogio(relogio)
{
    setWindowTitle(QStringLiteral("Orvik"));
}

Tconfirmbox::~Tconfirmbox()
{
    if (g_confirmbox == this)
        g_confirmbox = nullptr;
}

void Tconfirmbox::montar(int msgTop, int msgHeight)
{
    const int pw = PanelControls->width(), ph = PanelControls->height();

    TextTitulo = novoTexto(PanelControls, QStringLiteral("TextTitulo"), 13, true);
    TextTitulo->setGeometry(10, 10, pw - 20, 22);

    TextMSG = novoTexto(PanelControls, QStringLiteral("TextMSG"), 15, true);
    TextMSG->setGeometry(10, msgTop, pw - 20, msgHeight);

    auto botao = [this, pw](const QString& nome, const QString& palavra, const QString& arquivo, int top) {
        auto* b = new TImage(PanelControls, nome, palavra);
        b->loadDecoracao(arquivo);
        b->setCenter(true);
        b->setTransparent(true);
        b->setGeometry(10, top, pw - 20, 46);
        b->setCursor(Qt::PointingHandCursor);
        b->setFocusPolicy(Qt::StrongFocus);
        return b;
    };
    ButtonNao = botao(QStringLiteral("ButtonNao"), QStringLiteral("Não"), QStringLiteral("dlg_nao.png"), ph - 20 - 46);
    ButtonSim = botao(QStringLiteral("ButtonSim"), QStringLiteral("Sim"), QStringLiteral("dlg_sim.png"), ph - 20 - 92);
    connect(ButtonSim, &TImage::OnClick, this, &Tconfirmbox::ButtonSimClick);
    connect(ButtonNao, &TImage::OnClick, this, &Tconfirmbox::ButtonNaoClick);
    setTabOrder(ButtonSim, ButtonNao);

    TimerConfirmBox = new TTimerRelogio(FRelogio, this, 1000);
    TimerConfirmBox->setObjectName(QStringLiteral("TimerConfirmBox"));
    TimerConfirmBox->OnTimer = [this] { TimerConfirmBoxTimer(); };
}

QCoro::Task<int> Tconfirmbox::ShowForm(const QString& Texto, const QString& Titulo)
{
    TextMSG->setText(Texto);
    TextTitulo->setText(Titulo);
    ButtonSim->setFocus();
    return mostrarModal();
}

QCoro::Task<int> Tconfirmbox::ShowFormModal() { return mostrarModal(); }

QCoro::Task<int> Tconfirmbox::ShowFormTimed(const QString& Texto, const QString& Titulo, int Tempo)
{
    TimerConfirmBox->setInterval(Tempo);
    TimerConfirmBox->setEnabled(true);
    return ShowForm(Texto, Titulo);
}

// An answer also ends a running time limit: it belongs to the question.
void Tconfirmbox::ButtonSimClick()
{
    TimerConfirmBox->setEnabled(false);
    fechar(mrYes);
}

void Tconfirmbox::ButtonNaoClick()
{
    TimerConfirmBox->setEnabled(false);
    fechar(mrNo);
}

void Tconfirmbox::CloseForm()
{
    TimerConfirmBox->setEnabled(false);
    fechar(mrCancel);
}

void Tconfirmbox::TimerConfirmBoxTimer() { CloseForm(); }

void Tconfirmbox::cancelar() { CloseForm(); }

TConfirmBoxImage::TConfirmBoxImage(TClock& relogio, QWidget* parent) : Tconfirmbox(relogio, parent, 308, 322)
{
    setObjectName(QStringLiteral("ConfirmBoxImage"));
    if (!g_confirmBoxImage)
        g_confirmBoxImage = this;
    montar(130, 66);
    const int pw = PanelControls->width();
    ImageConfirm = new TImage(PanelControls);
    ImageConfirm->setObjectName(QStringLiteral("ImageConfirm"));
    ImageConfirm->setGeometry(10, 36, pw - 20, 90);
    ImageConfirm->setCenter(true);
    ImageConfirm->setProportional(true);
    ImageConfirm->setTransparent(true);
}

TConfirmBoxImage::~TConfirmBoxImage()
{
    if (g_confirmBoxImage == this)
        g_confirmBoxImage = nullptr;
}

QCoro::Task<int> TConfirmBoxImage::ShowForm(const QString& Texto, const QString& Titulo, const QPixmap& Imagem)
{
    ImageConfirm->setPicture(Imagem);
    return Tconfirmbox::ShowForm(Texto, Titulo);
}
