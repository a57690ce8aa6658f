#include "ir/ui/ConfirmIRDiscreto.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>

#include "widgets/Image.h"

namespace {
TConfirmIRDiscretoFrm* g_discreto = nullptr;
}

TConfirmIRDiscretoFrm* ConfirmIRDiscretoFrm()
{
    return g_discreto;
}

TConfirmIRDiscretoFrm::TConfirmIRDiscretoFrm(QWidget* parent) : TCaixaBase(parent, 420, 300, 2)
{
    setObjectName(QStringLiteral("ConfirmIRDiscretoFrm"));
    setWindowTitle(QStringLiteral("Insira o código IR em hexadecimal"));
    if (!g_discreto)
        g_discreto = this;
    const int pw = PanelControls->width(), ph = PanelControls->height();

    TextTitulo = novoTexto(PanelControls, QStringLiteral("TextTitulo"), 14, true);
    TextTitulo->setGeometry(10, 10, pw - 20, 22);
    TextTitulo->setText(QStringLiteral("Insira o código IR em hexadecimal"));

    Memo1 = new QPlainTextEdit(PanelControls);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(10, 40, pw - 20, ph - 40 - 58);
    QFont mono(QStringLiteral("DejaVu Sans Mono"));
    mono.setPixelSize(12);
    Memo1->setFont(mono);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setAccessibleName(QStringLiteral("Código IR"));

    auto botao = [this](const QString& nome, const QString& palavra, const QString& arquivo, int left, int top) {
        auto* b = new TImage(PanelControls, nome, palavra);
        b->loadDecoracao(arquivo);
        b->setCenter(true);
        b->setTransparent(true);
        b->setGeometry(left, top, 130, 40);
        b->setCursor(Qt::PointingHandCursor);
        b->setFocusPolicy(Qt::StrongFocus);
        return b;
    };
    Image1 = botao(QStringLiteral("Image1"), QStringLiteral("OK"), QStringLiteral("dlg_ok.png"), pw / 2 - 140, ph - 50);
    botaonao = botao(QStringLiteral("botaonao"), QStringLiteral("Cancelar"), QStringLiteral("dlg_cancelar.png"), pw / 2 + 10,
                     ph - 50);
    connect(Image1, &TImage::OnClick, this, &TConfirmIRDiscretoFrm::Image1Click);
    connect(botaonao, &TImage::OnClick, this, &TConfirmIRDiscretoFrm::botaonaoClick);
}

TConfirmIRDiscretoFrm::~TConfirmIRDiscretoFrm()
{
    if (g_discreto == this)
        g_discreto = nullptr;
}

QCoro::Task<int> TConfirmIRDiscretoFrm::ShowForm(const QString& codigo)
{
    Memo1->setPlainText(codigo);
    Memo1->setFocus();
    return mostrarModal();
}

QString TConfirmIRDiscretoFrm::codigo() const
{
    static const QRegularExpression brancos(QStringLiteral("\\s+"));
    return Memo1->toPlainText().trimmed().replace(brancos, QStringLiteral(" "));
}
