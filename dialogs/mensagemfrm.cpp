#include "dialogs/mensagemfrm.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>

#include "widgets/Image.h"

namespace {
constexpr int kMargem = 10;
constexpr int kAlturaTitulo = 22;
constexpr int kAlturaBotao = 46;
constexpr int kTextoMinimo = 60;
constexpr int kTextoMaximo = 400;

// Screen readers announce the box as an alert, with its text.
QAccessibleInterface* mensagemFactory(const QString& key, QObject* object)
{
    if (key == QLatin1String("TfrmMensagem") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::AlertMessage);
    return nullptr;
}
} // namespace

TfrmMensagem::TfrmMensagem(QWidget* parent) : TCaixaBase(parent, Largura, 200, 3)
{
    static const bool instalada = [] {
        QAccessible::installFactory(mensagemFactory);
        return true;
    }();
    Q_UNUSED(instalada);
    setObjectName(QStringLiteral("CaixaMensagem"));
    setWindowTitle(QStringLiteral("Orvik"));

    TextTitulo = novoTexto(PanelControls, QStringLiteral("TextTitulo"), 13, true);
    TextMSG = novoTexto(PanelControls, QStringLiteral("TextMSG"), 16, true);
    TextMSG->setTextInteractionFlags(Qt::TextSelectableByMouse);
    ButtonOk = new TImage(PanelControls, QStringLiteral("ButtonOk"), QStringLiteral("OK"));
    ButtonOk->loadDecoracao(QStringLiteral("dlg_ok.png"));
    ButtonOk->setCenter(true);
    ButtonOk->setTransparent(true);
    ButtonOk->setCursor(Qt::PointingHandCursor);
    connect(ButtonOk, &TImage::OnClick, this, [this]() { close(); });
    ButtonOk->setFocusPolicy(Qt::StrongFocus);
    setMensagem(QString());
}

void TfrmMensagem::setMensagem(const QString& texto, const QString& titulo)
{
    TextTitulo->setText(titulo);
    setAccessibleName(titulo);
    TextMSG->setText(texto);
    const int larguraTexto = Largura - 6 - 2 * kMargem;
    const QFontMetrics fm(TextMSG->font());
    const int alturaTexto = qBound(kTextoMinimo,
                                   fm.boundingRect(QRect(0, 0, larguraTexto, 10000), Qt::TextWordWrap, texto).height() + 8,
                                   kTextoMaximo);
    const int altura = 6 + kMargem + kAlturaTitulo + 6 + alturaTexto + 10 + kAlturaBotao + 16;
    setFixedSize(Largura, altura);
    PanelControls->setGeometry(3, 3, Largura - 6, altura - 6);
    fundo->setGeometry(0, 0, Largura, altura);
    TextTitulo->setGeometry(kMargem, kMargem, larguraTexto, kAlturaTitulo);
    TextMSG->setGeometry(kMargem, kMargem + kAlturaTitulo + 6, larguraTexto, alturaTexto);
    ButtonOk->setGeometry(kMargem, PanelControls->height() - 16 - kAlturaBotao, larguraTexto, kAlturaBotao);
    TextMSG->setAccessibleName(texto);
    setAccessibleDescription(texto);
}

QString TfrmMensagem::text() const { return TextMSG->text(); }
QString TfrmMensagem::titulo() const { return TextTitulo->text(); }

void TfrmMensagem::abrir()
{
    setWindowModality(Qt::WindowModal);
    show();
    raise();
    activateWindow();
    ButtonOk->setFocus(Qt::OtherFocusReason);
    QAccessibleEvent alerta(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alerta);
}

void TfrmMensagem::cancelar() { fechar(mrOk); }

void TfrmMensagem::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Escape) {
        e->accept();
        close();
        return;
    }
    TCaixaBase::keyPressEvent(e);
}
