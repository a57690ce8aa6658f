#include "widgets/VelAdvScrollBox.h"

#include "widgets/EventosDosFilhos.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QResizeEvent>
#include <QEvent>
#include <QPainter>
#include <QScrollBar>

TVelAdvScrollBox::TVelAdvScrollBox(QWidget* parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(false);
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    FContent = new QWidget;
    FContent->setObjectName(QStringLiteral("ItensCarrossel"));
    FContent->resize(0, 0);
    FContent->installEventFilter(this);
    setWidget(FContent);
    // setWidget turns filling on; the item area shows what lies beneath.
    FContent->setAutoFillBackground(false);
    // The items take the focus, not the box.
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()}) {
        const bool horz = bar == horizontalScrollBar();
        bar->installEventFilter(this);
        connect(bar, &QScrollBar::actionTriggered, this, [this, horz](int action) {
            if (action == QAbstractSlider::SliderNoAction)
                return;
            update();
            if (horz)
                emit OnHScroll();
            else
                emit OnVScroll();
        });
        connect(bar, &QScrollBar::sliderReleased, this, [this, horz]() {
            if (horz)
                emit OnHScrollEnd();
            else
                emit OnVScrollEnd();
        });
    }
}

TVelAdvScrollBox::~TVelAdvScrollBox() = default;

QString TVelAdvScrollBox::GetVersion()
{
    const quint32 v = 16842753u; // 0x01010001
    return QStringLiteral("%1.%2.%3.%4")
        .arg((v >> 24) & 0xff)
        .arg((v >> 16) & 0xff)
        .arg((v >> 8) & 0xff)
        .arg(v & 0xff);
}

int TVelAdvScrollBox::ComponentCount() const { return int(components().size()); }

QWidget* TVelAdvScrollBox::Components(int index) const
{
    const auto list = components();
    return index >= 0 && index < list.size() ? list.at(index) : nullptr;
}

QList<QWidget*> TVelAdvScrollBox::components() const
{
    QList<QWidget*> out;
    out.reserve(FComponents.size());
    for (const auto& p : FComponents)
        if (p)
            out.append(p.data());
    return out;
}

void TVelAdvScrollBox::addComponent(QWidget* w)
{
    if (!w)
        return;
    if (w->parentWidget() != FContent)
        w->setParent(FContent); // ChildAdded registers it
    if (!FComponents.contains(w)) {
        FComponents.append(w);
        w->installEventFilter(this);
    }
    if (isVisible())
        w->show();
    scheduleRange();
}

void TVelAdvScrollBox::RemoveComponent(QWidget* w)
{
    if (!w)
        return;
    FComponents.removeAll(QPointer<QWidget>(w));
    w->removeEventFilter(this);
    w->hide();
    updateRange();
}

void TVelAdvScrollBox::FreeComponent(QWidget* w)
{
    if (!w)
        return;
    RemoveComponent(w);
    w->deleteLater();
}

int TVelAdvScrollBox::HorzPosition() const { return horizontalScrollBar()->value(); }

void TVelAdvScrollBox::setHorzPosition(int pos)
{
    horizontalScrollBar()->setValue(pos); // the bar clamps
}

int TVelAdvScrollBox::HorzMaximum() const { return horizontalScrollBar()->maximum(); }
int TVelAdvScrollBox::HorzIncrement() const { return horizontalScrollBar()->singleStep(); }
void TVelAdvScrollBox::setHorzIncrement(int inc) { horizontalScrollBar()->setSingleStep(inc); }
int TVelAdvScrollBox::HorzRange() const { return FContent->width(); }

void TVelAdvScrollBox::setFimEmItensInteiros(bool v)
{
    FItensInteiros = v;
    updateRange();
}

void TVelAdvScrollBox::resizeEvent(QResizeEvent* e)
{
    QScrollArea::resizeEvent(e);
    if (FItensInteiros && !FAtualizando)
        updateRange();
}

void TVelAdvScrollBox::updateRange()
{
    if (FAtualizando)
        return;
    FAtualizando = true;
    int w = 0;
    int h = 0;
    for (const auto& p : FComponents) {
        if (!p || p->isHidden())
            continue;
        const QRect g = p->geometry();
        w = qMax(w, g.x() + g.width());
        h = qMax(h, g.y() + g.height());
    }
    if (FItensInteiros) {
        const QWidget* primeiro = Components(0);
        const int passo = primeiro ? primeiro->width() : 0;
        const int visivel = maximumViewportSize().width();
        if (passo > 0 && w > visivel) {
            const int fim = (w - visivel + passo - 1) / passo * passo; // a multiple of the item width
            w = fim + visivel;
        }
    }
    const QSize old = FContent->size();
    if (old != QSize(w, h))
        FContent->resize(w, h);
    if (!isVisible()) {
        // Hidden widgets get their resize events only when shown: lay the
        // box out now so that the scroll range is right already.
        QResizeEvent self(size(), size());
        QCoreApplication::sendEvent(this, &self);
        QResizeEvent content(FContent->size(), old);
        QCoreApplication::sendEvent(FContent, &content);
    }
    FAtualizando = false;
}

void TVelAdvScrollBox::scheduleRange()
{
    updateRange();
}

void TVelAdvScrollBox::SetBorderColor(const QColor& c)
{
    if (c == FBorderColor)
        return;
    FBorderColor = c;
    update();
}

void TVelAdvScrollBox::setBorderStyle(TBorderStyle s)
{
    FBorderStyle = s;
    applyMargins();
}

void TVelAdvScrollBox::setCtl3D(bool v)
{
    FCtl3D = v;
    applyMargins();
}

void TVelAdvScrollBox::applyMargins()
{
    const int m = bordaVisivel() ? 1 : 0;
    setViewportMargins(m, m, m, m);
    update();
}

bool TVelAdvScrollBox::event(QEvent* e)
{
    const bool r = QScrollArea::event(e);
    if (e->type() == QEvent::Paint && bordaVisivel()) {
        QPainter p(this);
        p.setPen(QPen(FBorderColor, 1));
        const int w = width();
        const int h = height();
        const QPoint pts[] = {{0, h}, {0, 0}, {w - 1, 0}, {w - 1, h - 1}, {0, h - 1}};
        p.drawPolyline(pts, 5);
    }
    return r;
}

bool TVelAdvScrollBox::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == FContent) {
        if (e->type() == QEvent::ChildAdded) {
            auto* ce = static_cast<QChildEvent*>(e);
            if (ce->child()->isWidgetType()) {
                auto* w = static_cast<QWidget*>(ce->child());
                if (!FComponents.contains(w)) {
                    FComponents.append(w);
                    w->installEventFilter(this);
                }
            }
            viewport()->update();
        } else if (e->type() == QEvent::ChildRemoved) {
            auto* ce = static_cast<QChildEvent*>(e);
            for (int i = FComponents.size() - 1; i >= 0; --i)
                if (!FComponents.at(i) || FComponents.at(i).data() == ce->child())
                    FComponents.removeAt(i);
            scheduleRange();
        }
        return QScrollArea::eventFilter(watched, e);
    }
    if (watched == horizontalScrollBar() || watched == verticalScrollBar()) {
        if (e->type() == QEvent::MouseButtonRelease) {
            auto* bar = static_cast<QScrollBar*>(watched);
            if (!bar->isSliderDown()) {
                if (bar == horizontalScrollBar())
                    emit OnHScrollEnd();
                else
                    emit OnVScrollEnd();
            }
        }
        return QScrollArea::eventFilter(watched, e);
    }
    if (watched->parent() == FContent && mudaAreaDoFilho(e))
        scheduleRange();
    return QScrollArea::eventFilter(watched, e);
}
