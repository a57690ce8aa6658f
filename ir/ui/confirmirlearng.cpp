#include "ir/ui/confirmirlearng.h"

#include <QLabel>

#include "dialogs/TimerRelogio.h"
#include "ir/ProtocolosIR.h"
#include "widgets/Image.h"
#include "widgets/Imagens.h"

namespace {
Tconfirmirlearng* g_confirm = nullptr;
}

const QString Tconfirmirlearng::TextoSemCodigo = QStringLiteral("Sem código IR.");

Tconfirmirlearng* confirmirlearng()
{
    return g_confirm;
}

Tconfirmirlearng::Tconfirmirlearng(TClock& relogio, QWidget* parent) : TCaixaBase(parent, 340, 356, 2)
{
    setObjectName(QStringLiteral("confirmirlearng"));
    setWindowTitle(QStringLiteral("Orvik"));
    if (!g_confirm)
        g_confirm = this;
    const int pw = PanelControls->width();

    TextTitulo = novoTexto(PanelControls, QStringLiteral("TextTitulo"), 13, true);
    TextTitulo->setGeometry(10, 10, pw - 20, 22);

    ImageIcon = new TImage(PanelControls);
    ImageIcon->setObjectName(QStringLiteral("ImageIcon"));
    ImageIcon->setGeometry((pw - 64) / 2, 36, 64, 67);
    ImageIcon->setProportional(true);
    ImageIcon->setCenter(true);
    ImageIcon->setTransparent(true);

    TextMSG = novoTexto(PanelControls, QStringLiteral("TextMSG"), 15, true);
    TextMSG->setGeometry(10, 108, pw - 20, 62);

    // What was learned: the protocol, address and command of the code.
    TextProtocolo = novoTexto(PanelControls, QStringLiteral("TextProtocolo"), 13, true);
    TextProtocolo->setGeometry(10, 172, pw - 20, 22);
    QPalette pp = TextProtocolo->palette();
    pp.setColor(QPalette::WindowText, QColor(0x9B, 0xDC, 0xF4));
    TextProtocolo->setPalette(pp);
    TextProtocolo->setTextInteractionFlags(Qt::TextSelectableByMouse);

    TextResposta = novoTexto(PanelControls, QStringLiteral("TextResposta"), 14, true);
    TextResposta->setGeometry(10, 198, pw - 20, 22);
    QPalette pal = TextResposta->palette();
    pal.setColor(QPalette::WindowText, QColor(0xF5, 0xA6, 0x23));
    TextResposta->setPalette(pal);

    auto botao = [this, pw](const QString& nome, const QString& palavra, const QString& arquivo, int top) {
        auto* b = new TImage(PanelControls, nome, palavra);
        b->loadDecoracao(arquivo);
        b->setCenter(true);
        b->setTransparent(true);
        b->setGeometry(10, top, pw - 20, 38);
        b->setCursor(Qt::PointingHandCursor);
        b->setFocusPolicy(Qt::StrongFocus);
        return b;
    };
    ButtonSim = botao(QStringLiteral("ButtonSim"), QStringLiteral("Salvar"), QStringLiteral("dlg_salvar.png"), 228);
    Image1 = botao(QStringLiteral("Image1"), QStringLiteral("Testar"), QStringLiteral("dlg_testar.png"), 268);
    ButtonNao = botao(QStringLiteral("ButtonNao"), QStringLiteral("Fechar"), QStringLiteral("dlg_fechar.png"), 308);
    connect(ButtonSim, &TImage::OnClick, this, &Tconfirmirlearng::ButtonSimClick);
    connect(Image1, &TImage::OnClick, this, &Tconfirmirlearng::Image1Click);
    connect(ButtonNao, &TImage::OnClick, this, &Tconfirmirlearng::ButtonNaoClick);
    setTabOrder(ButtonSim, Image1);
    setTabOrder(Image1, ButtonNao);

    TimerConfirmLearning = new TTimerRelogio(relogio, this, 1000);
    TimerConfirmLearning->setObjectName(QStringLiteral("TimerConfirmLearning"));
    TimerConfirmLearning->OnTimer = [this] { CloseForm(); };
}

Tconfirmirlearng::~Tconfirmirlearng()
{
    if (g_confirm == this)
        g_confirm = nullptr;
}

void Tconfirmirlearng::ShowForm(const QString& Texto, const QString& Titulo, int IndiceImage)
{
    TextMSG->setText(Texto);
    TextTitulo->setText(Titulo);
    TextResposta->clear();
    if (FLista && !FLista->isEmpty()) {
        const int indice = FLista->getIndexById(IndiceImage);
        if (indice >= 0 && indice < FLista->size()) {
            // A missing picture leaves the one shown before.
            const QPixmap p = FLista->at(indice) ? TImagens::icone(FLista->at(indice)->Arquivo) : QPixmap();
            if (!p.isNull())
                ImageIcon->setPicture(p);
        }
    }
    mostrarNaoModal();
    raise();
    activateWindow();
    ButtonSim->setFocus();
}

void Tconfirmirlearng::setCodigo(const QString& codigo, const QString& textoSemCodigo)
{
    TextProtocolo->setText(codigo.trimmed().isEmpty() ? textoSemCodigo : descricaoCodigoIR(codigo));
    TextProtocolo->setToolTip(codigo);
}

void Tconfirmirlearng::showEvent(QShowEvent* e)
{
    TextResposta->clear();
    TCaixaBase::showEvent(e);
}

void Tconfirmirlearng::CloseForm()
{
    TimerConfirmLearning->setEnabled(false);
    fechar(mrNo);
}

void Tconfirmirlearng::RespostaSalvarIR(const QString& resposta)
{
    TextResposta->setText(resposta);
    TextResposta->repaint();
}

void Tconfirmirlearng::ButtonSimClick()
{
    if (aoSalvar)
        aoSalvar();
}

void Tconfirmirlearng::Image1Click()
{
    if (aoTestar)
        aoTestar();
}
