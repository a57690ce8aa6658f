#include "dialogs/aboutboxfrm.h"

#include <QLabel>

#include "dialogs/TimerRelogio.h"
#include "widgets/AniImg.h"
#include "widgets/Imagens.h"

namespace {
TfrmAbout* g_frmAbout = nullptr;
} // namespace

TfrmAbout* frmAbout()
{
    return g_frmAbout;
}

TfrmAbout::TfrmAbout(TClock& relogio, QWidget* parent) : TCaixaBase(parent, 309, 318, 3)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("Orvik"));
    if (!g_frmAbout)
        g_frmAbout = this;

    const int pw = PanelControls->width(), ph = PanelControls->height();

    titulo = novoTexto(PanelControls, QStringLiteral("titulo"), 13, true);
    titulo->setGeometry(10, 10, pw - 20, 18);

    ImageList1 = new TImageList(256, 256, this);
    ImageList1->setObjectName(QStringLiteral("ImageList1"));
    for (int k = 0; k < 3; ++k)
        ImageList1->Add(TImagens::decoracao(QStringLiteral("espera_%1.png").arg(k)));

    AnimateImage1 = new TAnimateImage(relogio, PanelControls);
    AnimateImage1->setObjectName(QStringLiteral("AnimateImage1"));
    AnimateImage1->setGeometry(10, 32, 289, 185);
    AnimateImage1->SetTransparent(false);
    AnimateImage1->SetColor(corPainel());
    AnimateImage1->SetInterval(250);
    AnimateImage1->SetImages(ImageList1);
    AnimateImage1->SetStopFrame(2);
    AnimateImage1->setAccessibleName(QStringLiteral("Aguarde"));

    Text1 = novoTexto(PanelControls, QStringLiteral("Text1"), 19, true);
    Text1->setGeometry(10, 222, pw - 20, ph - 222 - 20);
    Text1->setText(QStringLiteral("Comunicando com o servidor."));

    TimerFrmAbout = new TTimerRelogio(relogio, this, 1000);
    TimerFrmAbout->setObjectName(QStringLiteral("TimerFrmAbout"));
    TimerFrmAbout->OnTimer = [this] { TimerFrmAboutTimer(); };
}

TfrmAbout::~TfrmAbout()
{
    if (g_frmAbout == this)
        g_frmAbout = nullptr;
}

QString TfrmAbout::texto() const { return Text1->text(); }

void TfrmAbout::setTexto(const QString& Texto)
{
    Text1->setText(Texto);
    Text1->repaint();
}

QCoro::Task<int> TfrmAbout::ShowForm(const QString& Texto)
{
    setTexto(Texto);
    return mostrarModal();
}

QCoro::Task<int> TfrmAbout::ShowFormModal() { return mostrarModal(); }

QCoro::Task<int> TfrmAbout::ShowFormTimed(const QString& Texto, int Tempo)
{
    TimerFrmAbout->setInterval(Tempo);
    TimerFrmAbout->setEnabled(true);
    return ShowForm(Texto);
}

void TfrmAbout::ShowFormNM() { mostrarNaoModal(); }

void TfrmAbout::ShowFormNotModal(const QString& Texto)
{
    setTexto(Texto);
    ShowFormNM();
}

void TfrmAbout::ShowFormTimedNotModal(const QString& Texto, int Tempo)
{
    TimerFrmAbout->setInterval(Tempo);
    TimerFrmAbout->setEnabled(true);
    ShowFormNotModal(Texto);
}

void TfrmAbout::CloseForm()
{
    TimerFrmAbout->setEnabled(false);
    fechar(mrCancel);
}

void TfrmAbout::CloseFormNotModal() { fechar(mrCancel); }

void TfrmAbout::TimerFrmAboutTimer() { CloseForm(); }

void TfrmAbout::cancelar()
{
    // Esc on a modal wait ends it like its time limit would; a non-modal
    // wait belongs to the operation that opened it and stays.
    if (emEsperaModal())
        CloseForm();
}

void TfrmAbout::showEvent(QShowEvent* e)
{
    TCaixaBase::showEvent(e);
    // The animation plays while the box is on screen.
    AnimateImage1->SetActive(true);
}

void TfrmAbout::hideEvent(QHideEvent* e)
{
    AnimateImage1->SetActive(false);
    TCaixaBase::hideEvent(e);
}
