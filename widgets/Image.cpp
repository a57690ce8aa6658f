#include "widgets/Image.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>

#include "widgets/Imagens.h"

namespace {
// A picture with an accessible name is a button to assistive technology.
class TImageAccessible : public QAccessibleWidget {
public:
    explicit TImageAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Graphic) {}
    QAccessible::Role role() const override
    {
        if (widget()->property("cabecalho").toBool())
            return QAccessible::Heading; // a page's title picture
        return static_cast<TImage*>(widget())->temAcao() ? QAccessible::Button : QAccessible::Graphic;
    }
    QStringList actionNames() const override
    {
        if (role() == QAccessible::Button)
            return {pressAction()};
        return QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override
    {
        if (action == pressAction())
            static_cast<TImage*>(widget())->click();
        else
            QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface* imageFactory(const QString& key, QObject* object)
{
    if (key == QLatin1String("TImage") && object && object->isWidgetType())
        return new TImageAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

void registerFactory()
{
    static bool done = false;
    if (!done) {
        QAccessible::installFactory(imageFactory);
        done = true;
    }
}
} // namespace

TImage::TImage(QWidget* parent) : QWidget(parent)
{
    registerFactory();
    setAttribute(Qt::WA_NoSystemBackground, false);
}

TImage::TImage(QWidget* parent, const QString& objectName, const QString& accessibleName) : TImage(parent)
{
    setObjectName(objectName);
    setAccessibleName(accessibleName);
}

void TImage::setPicture(const QPixmap& p)
{
    FPicture = p;
    update();
}

void TImage::loadDecoracao(const QString& nome) { setPicture(TImagens::decoracao(nome)); }

void TImage::setStretch(bool v)
{
    FStretch = v;
    update();
}
void TImage::setCenter(bool v)
{
    FCenter = v;
    update();
}
void TImage::setProportional(bool v)
{
    FProportional = v;
    update();
}
void TImage::setTransparent(bool v)
{
    FTransparent = v;
    update();
}
void TImage::setColor(const QColor& c)
{
    FColor = c;
    update();
}

QRect TImage::pictureRect() const
{
    if (FPicture.isNull())
        return {};
    const QSizeF ps = FPicture.deviceIndependentSize();
    int w = qRound(ps.width());
    int h = qRound(ps.height());
    const int cw = width();
    const int ch = height();
    if (w <= 0 || h <= 0)
        return {};
    if (FStretch || (FProportional && (w > cw || h > ch))) {
        if (FProportional) {
            // Scale to fit, keeping the aspect ratio.
            if (cw * h > ch * w) {
                w = w * ch / h;
                h = ch;
            } else {
                h = h * cw / w;
                w = cw;
            }
        } else {
            w = cw;
            h = ch;
        }
    }
    int x = 0;
    int y = 0;
    if (FCenter) {
        x = (cw - w) / 2;
        y = (ch - h) / 2;
    }
    return QRect(x, y, w, h);
}

void TImage::click()
{
    if (!isSignalConnected(QMetaMethod::fromSignal(&TImage::OnClick))
        && isSignalConnected(QMetaMethod::fromSignal(&TImage::OnDblClick)))
        emit OnDblClick();
    else
        emit OnClick();
}

bool TImage::temAcao() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&TImage::OnClick))
        || isSignalConnected(QMetaMethod::fromSignal(&TImage::OnDblClick));
}

QSize TImage::sizeHint() const
{
    if (FPicture.isNull())
        return QSize(105, 105);
    return FPicture.deviceIndependentSize().toSize();
}

void TImage::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!FTransparent && FColor.isValid())
        p.fillRect(rect(), FColor);
    const QRect r = pictureRect();
    if (!r.isEmpty()) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawPixmap(r, FPicture);
    }
    if (hasFocus()) {
        // Around the picture when it has one, else around the control.
        QRect anel = r.isEmpty() ? rect() : r.intersected(rect());
        anel = anel.adjusted(1, 1, -2, -2);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(corFoco(), 2));
        p.drawRoundedRect(QRectF(anel).adjusted(0.5, 0.5, 0.5, 0.5), 5, 5);
    }
}

void TImage::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        FPressed = true;
    e->accept();
}

void TImage::mouseReleaseEvent(QMouseEvent* e)
{
    e->accept();
    const bool clicked = FPressed && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())
        && !FAfterDouble;
    FPressed = false;
    FAfterDouble = false;
    if (clicked)
        emit OnClick();
}

void TImage::mouseDoubleClickEvent(QMouseEvent* e)
{
    e->accept();
    if (e->button() != Qt::LeftButton)
        return;
    // The second press of a double click raises OnDblClick, not another click.
    FPressed = false;
    FAfterDouble = true;
    emit OnDblClick();
}

void TImage::keyPressEvent(QKeyEvent* e)
{
    const bool semModificador = (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (semModificador && (e->key() == Qt::Key_Space || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
        e->accept();
        if (!e->isAutoRepeat())
            click();
        return;
    }
    QWidget::keyPressEvent(e);
}

void TImage::focusInEvent(QFocusEvent* e)
{
    QWidget::focusInEvent(e);
    update();
}

void TImage::focusOutEvent(QFocusEvent* e)
{
    QWidget::focusOutEvent(e);
    update();
}

void TImage::connectNotify(const QMetaMethod& signal)
{
    QWidget::connectNotify(signal);
    // A picture that acts on clicks is a button: reachable with Tab. Mouse
    // clicks keep the focus where it is (a name being typed stays in its box).
    if ((signal == QMetaMethod::fromSignal(&TImage::OnClick) || signal == QMetaMethod::fromSignal(&TImage::OnDblClick))
        && focusPolicy() == Qt::NoFocus)
        setFocusPolicy(Qt::TabFocus);
}

QColor TImage::corFoco() { return QColor(0xF5, 0xA6, 0x23); }
