#include "dialogs/waitdevicesfrm.h"

#include <QLabel>

#include "dialogs/TimerRelogio.h"
#include "widgets/Image.h"
#include "widgets/Imagens.h"

namespace {
Twaitdevices* g_waitdevices = nullptr;
}

int Twaitdevices::FContagem = 0;

Twaitdevices* waitdevices()
{
    return g_waitdevices;
}

QString Twaitdevices::textoTempo(int segundos) { return QStringLiteral("Tempo restante: %1 s").arg(segundos); }

// The countdown and "Cancelar" take a 48-pixel row under the text.
Twaitdevices::Twaitdevices(TClock& relogio, QWidget* parent) : TCaixaBase(parent, 451, 357 + 48, 2)
{
    setObjectName(QStringLiteral("waitdevices"));
    setWindowTitle(QStringLiteral("Orvik"));
    if (!g_waitdevices)
        g_waitdevices = this;

    const int pw = PanelControls->width(), ph = PanelControls->height();

    titulo = novoTexto(PanelControls, QStringLiteral("titulo"), 13, false);
    titulo->setGeometry(0, 4, pw, 18);

    Panel1 = new QWidget(PanelControls);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(0, 22, 445, 252);
    Panel1->setAutoFillBackground(true);
    Panel1->setPalette(PanelControls->palette());

    auto figura = [this](const QString& nome, const QString& arquivo, const QString& descricao) {
        auto* img = new TImage(Panel1);
        img->setObjectName(nome);
        img->setAccessibleName(descricao);
        img->loadDecoracao(arquivo);
        img->setCenter(true);
        img->setProportional(true);
        img->setTransparent(true);
        img->setGeometry(2, -2, 440, 257);
        img->hide();
        return img;
    };
    ImageIRBlaster = figura(QStringLiteral("ImageIRBlaster"), QStringLiteral("waitdev_iav.png"),
                            QStringLiteral("Aperte o botão do IR Blaster"));
    ImageKeypad = figura(QStringLiteral("ImageKeypad"), QStringLiteral("waitdev_keypad.png"),
                         QStringLiteral("Aperte uma tecla do keypad"));
    ImagePlug = figura(QStringLiteral("ImagePlug"), QStringLiteral("waitdev_plug.png"),
                       QStringLiteral("Ligue o módulo na tomada"));
    ImageIRBlaster->show();

    Text1 = novoTexto(PanelControls, QStringLiteral("Text1"), 19, true);
    Text1->setGeometry(10, 278, pw - 20, ph - 48 - 278 - 8);
    Text1->setText(QStringLiteral("Execute o procedimento para o reconhecimento do dispositivo"));

    TextTempo = novoTexto(PanelControls, QStringLiteral("TextTempo"), 15, false);
    TextTempo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    TextTempo->setGeometry(20, ph - 48, pw / 2 - 20, 40);
    TextTempo->setText(textoTempo(TempoLimiteMs / 1000));
    ButtonCancelar = new TImage(PanelControls, QStringLiteral("ButtonCancelar"), QStringLiteral("Cancelar"));
    ButtonCancelar->loadDecoracao(QStringLiteral("dlg_cancelar.png"));
    ButtonCancelar->setCenter(true);
    ButtonCancelar->setTransparent(true);
    ButtonCancelar->setCursor(Qt::PointingHandCursor);
    ButtonCancelar->setFocusPolicy(Qt::StrongFocus);
    ButtonCancelar->setGeometry(pw - 20 - 150, ph - 48, 150, 40);
    connect(ButtonCancelar, &TImage::OnClick, this, &Twaitdevices::ButtonCancelarClick);

    TimerWaitDevices = new TTimerRelogio(relogio, this, 12000);
    TimerWaitDevices->setObjectName(QStringLiteral("TimerWaitDevices"));
    TimerWaitDevices->OnTimer = [this] { TimerWaitDevicesTimer(); };
    TimerAnimacao = new TTimerRelogio(relogio, this, 2000);
    TimerAnimacao->setObjectName(QStringLiteral("TimerAnimacao"));
    TimerAnimacao->OnTimer = [this] { TimerAnimacaoTimer(); };
    TimerContagem = new TTimerRelogio(relogio, this, 1000);
    TimerContagem->setObjectName(QStringLiteral("TimerContagem"));
    TimerContagem->OnTimer = [this] { TimerContagemTimer(); };
}

Twaitdevices::~Twaitdevices()
{
    if (g_waitdevices == this)
        g_waitdevices = nullptr;
}

QCoro::Task<int> Twaitdevices::ShowModal()
{
    auto espera = mostrarModal();
    FormActivate();
    return espera;
}

void Twaitdevices::FormActivate()
{
    // A fresh 12 s from the moment the box is up.
    TimerWaitDevices->setEnabled(false);
    TimerWaitDevices->setInterval(TempoLimiteMs);
    TimerWaitDevices->setEnabled(true);
    TimerAnimacao->setEnabled(true);
    FRestante = TempoLimiteMs / 1000;
    TextTempo->setText(textoTempo(FRestante));
    TimerContagem->setEnabled(false);
    TimerContagem->setEnabled(true);
    ButtonCancelar->setFocus(Qt::OtherFocusReason);
}

void Twaitdevices::TimerContagemTimer()
{
    if (FRestante > 0)
        --FRestante;
    TextTempo->setText(textoTempo(FRestante));
    if (FRestante == 0)
        TimerContagem->setEnabled(false);
}

void Twaitdevices::pararTimers()
{
    TimerWaitDevices->setEnabled(false);
    TimerAnimacao->setEnabled(false);
    TimerContagem->setEnabled(false);
}

void Twaitdevices::ButtonCancelarClick()
{
    const bool mostrada = isVisible();
    pararTimers();
    fechar(mrCancel);
    if (mostrada)
        emit cancelado();
}

void Twaitdevices::TimerAnimacaoTimer()
{
    TImage* mostrar = nullptr;
    if (FContagem <= 1) {
        mostrar = ImageIRBlaster;
        FContagem = 2;
    } else if (FContagem == 2) {
        mostrar = ImageKeypad;
        FContagem = 3;
    } else {
        mostrar = ImagePlug;
        FContagem = 1;
    }
    for (TImage* img : {ImageIRBlaster, ImageKeypad, ImagePlug})
        img->setVisible(img == mostrar);
}

void Twaitdevices::TimerWaitDevicesTimer()
{
    pararTimers();
    FRestante = 0;
    TextTempo->setText(textoTempo(0));
    fechar(mrCancel);
}

void Twaitdevices::CloseForm()
{
    pararTimers();
    fechar(mrYes);
}

void Twaitdevices::cancelar() { ButtonCancelarClick(); }
