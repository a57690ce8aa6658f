#include "widgets/PanelTransparent.h"

#include <QChildEvent>
#include <QEvent>
#include <QPainter>

#include "widgets/EventosDosFilhos.h"
#include "widgets/VelAdvScrollBox.h"

QWidget* TPanelTransparent::hostFor(QWidget* parent)
{
    if (auto* box = qobject_cast<TVelAdvScrollBox*>(parent))
        return box->content();
    return parent;
}

TPanelTransparent::TPanelTransparent(QWidget* parent) : QWidget(hostFor(parent))
{
    resize(185, 41);
    setAutoFillBackground(false);
    // Nothing of its own is painted, and no child yet: clicks pass through.
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
}

TPanelTransparent::~TPanelTransparent() = default;

void TPanelTransparent::setCaption(const QString& c)
{
    FCaption = c;
    update();
}

void TPanelTransparent::setShowCaption(bool v)
{
    FShowCaption = v;
    update();
    updateHitRegion();
}

void TPanelTransparent::setAlignment(Qt::Alignment a)
{
    FAlignment = a;
    update();
}

void TPanelTransparent::setBorderStyle(TBorderStyle s)
{
    FBorderStyle = s;
    update();
}
void TPanelTransparent::setBorderWidth(int w)
{
    FBorderWidth = w;
    update();
}
void TPanelTransparent::setBevelInner(TBevelCut b)
{
    FBevelInner = b;
    update();
}
void TPanelTransparent::setBevelOuter(TBevelCut b)
{
    FBevelOuter = b;
    update();
}
void TPanelTransparent::setBevelWidth(int w)
{
    FBevelWidth = w;
    update();
}

void TPanelTransparent::SetParentBackground(bool v)
{
    FParentBackground = v;
    FParentBackgroundSet = true;
    // Off: the panel paints its own background (opaque).
    setAutoFillBackground(!v);
    update();
}

QRect TPanelTransparent::AdjustClientRect() const
{
    int inset = FBorderWidth;
    if (FBevelOuter != bvNone)
        inset += FBevelWidth;
    if (FBevelInner != bvNone)
        inset += FBevelWidth;
    return rect().adjusted(inset, inset, -inset, -inset);
}

void TPanelTransparent::paintEvent(QPaintEvent*)
{
    if (!FShowCaption && FBorderStyle == bsNone)
        return;
    QPainter p(this);
    if (FBorderStyle == bsSingle) {
        p.setPen(palette().color(QPalette::Dark));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    if (FShowCaption && !FCaption.isEmpty())
        p.drawText(AdjustClientRect(), int(FAlignment), FCaption);
}

void TPanelTransparent::watch(QWidget* w)
{
    w->installEventFilter(this);
}

void TPanelTransparent::childEvent(QChildEvent* e)
{
    QWidget::childEvent(e);
    if (e->added() && e->child()->isWidgetType()) {
        watch(static_cast<QWidget*>(e->child()));
        scheduleHit();
    } else if (e->removed()) {
        scheduleHit();
    }
}

bool TPanelTransparent::eventFilter(QObject* watched, QEvent* e)
{
    if (watched->parent() == this && mudaAreaDoFilho(e))
        scheduleHit();
    return QWidget::eventFilter(watched, e);
}

void TPanelTransparent::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    scheduleHit(); // the region is clipped to the panel
}

void TPanelTransparent::scheduleHit()
{
    // Recomputed at once: a click that arrives right after a change must
    // already be routed by the new region.
    updateHitRegion();
}

void TPanelTransparent::setCliquesPassam(bool v)
{
    if (v == FCliquesPassam)
        return;
    FCliquesPassam = v;
    FHit = QRegion();
    if (!v) {
        clearMask();
        setAttribute(Qt::WA_TransparentForMouseEvents, false);
    }
    updateHitRegion();
}

void TPanelTransparent::updateHitRegion()
{
    if (!FCliquesPassam) {
        const QRegion all(rect());
        if (all != FHit) {
            FHit = all;
            if (auto* up = qobject_cast<TPanelTransparent*>(parentWidget()))
                up->updateHitRegion();
        }
        return;
    }
    QRegion hit;
    if (FShowCaption)
        hit = QRegion(rect());
    for (QObject* o : children()) {
        if (!o->isWidgetType())
            continue;
        auto* w = static_cast<QWidget*>(o);
        if (w->isHidden() || w->isWindow())
            continue;
        if (auto* panel = qobject_cast<TPanelTransparent*>(w))
            hit += panel->hitRegion().translated(w->pos());
        else
            hit += w->geometry();
    }
    hit &= QRegion(rect());
    if (hit == FHit && testAttribute(Qt::WA_TransparentForMouseEvents) == hit.isEmpty())
        return;
    FHit = hit;
    if (hit.isEmpty()) {
        clearMask();
        setAttribute(Qt::WA_TransparentForMouseEvents, true);
    } else if (hit == QRegion(rect())) {
        // Covered by its children: no mask needed.
        setAttribute(Qt::WA_TransparentForMouseEvents, false);
        clearMask();
    } else {
        setAttribute(Qt::WA_TransparentForMouseEvents, false);
        setMask(hit);
    }
    if (auto* up = qobject_cast<TPanelTransparent*>(parentWidget()))
        up->updateHitRegion();
}
