#include "widgets/AniImg.h"

#include <QPainter>

#include "model/Clock.h"

TImageList::TImageList(QObject* parent) : QObject(parent) {}

TImageList::TImageList(int width, int height, QObject* parent) : QObject(parent), FWidth(width), FHeight(height) {}

void TImageList::setSize(int width, int height)
{
    FWidth = width;
    FHeight = height;
    emit OnChange();
}

QPixmap TImageList::image(int index) const
{
    return index >= 0 && index < FImages.size() ? FImages.at(index) : QPixmap();
}

int TImageList::Add(const QPixmap& p)
{
    if (FWidth <= 0 || FHeight <= 0) {
        FWidth = p.width();
        FHeight = p.height();
    }
    FImages.append(p);
    emit OnChange();
    return int(FImages.size()) - 1;
}

void TImageList::AddStrip(const QPixmap& strip)
{
    if (strip.isNull())
        return;
    if (FWidth <= 0 || FHeight <= 0) {
        FWidth = strip.height();
        FHeight = strip.height();
    }
    for (int x = 0; x + FWidth <= strip.width(); x += FWidth)
        FImages.append(strip.copy(x, 0, FWidth, FHeight));
    emit OnChange();
}

void TImageList::Clear()
{
    FImages.clear();
    emit OnChange();
}

TAnimateImage::TAnimateImage(TClock& relogio, QWidget* parent) : QWidget(parent), relogio_(relogio)
{
    resize(100, 100);
}

TAnimateImage::~TAnimateImage()
{
    ++FTimerGeneration; // a pending tick finds the control gone (ctx) or stale
    disconnect(FImageChangeLink);
    disconnect(FImageDestroyedLink);
}

void TAnimateImage::SetActive(bool v)
{
    if (v == FActive)
        return;
    FActive = v;
    CheckTimer();
}

void TAnimateImage::SetCenter(bool v)
{
    if (v == FCenter)
        return;
    FCenter = v;
    update();
}

void TAnimateImage::SetTransparent(bool v)
{
    if (v == FTransparent)
        return;
    FTransparent = v;
    setAttribute(Qt::WA_OpaquePaintEvent, !v);
    update();
}

void TAnimateImage::SetFrameIndex(int v)
{
    if (v < -1)
        v = -1;
    if (FLoading) {
        FFrameIndex = v;
        return;
    }
    if (v != FFrameIndex && (v == -1 || (v >= FStartFrame && v <= FStopFrame))) {
        FFrameIndex = v;
        update();
    }
}

void TAnimateImage::SetStartFrame(int v)
{
    if (v < 0)
        v = 0;
    if (FLoading) {
        FStartFrame = v;
        return;
    }
    if (v != FStartFrame && v <= FStopFrame) {
        FStartFrame = v;
        if (FFrameIndex >= 0 && FFrameIndex < v) {
            FFrameIndex = v;
            update();
        }
        CheckTimer();
    }
}

void TAnimateImage::SetStopFrame(int v)
{
    if (v < 0)
        v = 0;
    if (FLoading) {
        FStopFrame = v;
        return;
    }
    if (v != FStopFrame && v >= FStartFrame && FImages && v < FImages->Count()) {
        FStopFrame = v;
        if (FFrameIndex > v) {
            FFrameIndex = v;
            update();
        }
        CheckTimer();
    }
}

void TAnimateImage::SetInterval(int ms)
{
    if (ms < 1)
        ms = 1;
    if (ms == FInterval)
        return;
    FInterval = ms;
    if (FTimerRunning)
        armTimer(); // restart with the new interval
}

void TAnimateImage::SetAutoSize(bool v)
{
    FAutoSize = v;
    if (v)
        CanAutoSize();
}

void TAnimateImage::SetColor(const QColor& c)
{
    FColor = c;
    update();
}

void TAnimateImage::SetImages(TImageList* list)
{
    if (list == FImages)
        return;
    disconnect(FImageChangeLink);
    disconnect(FImageDestroyedLink);
    FImages = list;
    if (list) {
        FImageChangeLink = connect(list, &TImageList::OnChange, this, [this]() { ImageListChange(); });
        FImageDestroyedLink = connect(list, &QObject::destroyed, this, [this]() {
            FImages = nullptr;
            disconnect(FImageChangeLink);
            ImageListChange();
        });
    }
    ImageListChange();
}

void TAnimateImage::Loaded()
{
    FLoading = false;
    CheckTimer();
}

void TAnimateImage::ImageListChange()
{
    if (FLoading)
        return;
    FStartFrame = 0;
    FStopFrame = (FImages && FImages->Count() > 1) ? FImages->Count() - 1 : 0;
    if (FFrameIndex < FStartFrame)
        FFrameIndex = FStartFrame;
    else if (FFrameIndex > FStopFrame)
        FFrameIndex = FStopFrame;
    if (FAutoSize)
        CanAutoSize();
    update();
    CheckTimer();
}

void TAnimateImage::CanAutoSize()
{
    if (FImages && FImages->Width() > 0 && FImages->Height() > 0)
        resize(FImages->Width(), FImages->Height());
}

void TAnimateImage::CheckTimer()
{
    if (FLoading)
        return;
    const bool was = FTimerRunning;
    const bool run = FActive && FStopFrame - FStartFrame > 0;
    if (run && !was) {
        FTimerRunning = true;
        armTimer();
        FLoopCount = 0;
        SetFrameIndex(FReverse ? FStopFrame : FStartFrame);
    } else if (!run && was) {
        FTimerRunning = false;
        ++FTimerGeneration;
    }
}

void TAnimateImage::armTimer()
{
    const quint64 gen = ++FTimerGeneration;
    relogio_.frame(FInterval, this, [this, gen]() {
        if (gen != FTimerGeneration || !FTimerRunning)
            return;
        TimerExpired();
        if (FTimerRunning && gen == FTimerGeneration)
            armTimer();
    });
}

void TAnimateImage::TimerExpired()
{
    int next;
    bool wrap = false;
    if (FReverse) {
        next = FFrameIndex - 1;
        if (next < FStartFrame) {
            next = FStopFrame;
            wrap = true;
        }
    } else {
        next = FFrameIndex + 1;
        if (next > FStopFrame) {
            next = FStartFrame;
            wrap = true;
        }
    }
    if (wrap) {
        ++FLoopCount;
        emit wrapped();
        if (OnWrap)
            OnWrap(this);
        if (FNumLoops > 0 && FLoopCount >= FNumLoops)
            SetActive(false);
    }
    if (FActive) {
        SetFrameIndex(next);
        emit frameChanged(FFrameIndex);
        if (OnFrame)
            OnFrame(this);
    }
}

QPoint TAnimateImage::framePos() const
{
    if (!FCenter || !FImages)
        return {0, 0};
    return {(width() - FImages->Width()) / 2, (height() - FImages->Height()) / 2};
}

void TAnimateImage::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!FTransparent)
        p.fillRect(rect(), FColor);
    if (FImages && FFrameIndex >= 0 && FFrameIndex < FImages->Count())
        p.drawPixmap(framePos(), FImages->image(FFrameIndex));
}

void TAnimateImage::enterEvent(QEnterEvent* e)
{
    QWidget::enterEvent(e);
    if (OnMouseEnter)
        OnMouseEnter(this);
}

void TAnimateImage::leaveEvent(QEvent* e)
{
    QWidget::leaveEvent(e);
    if (OnMouseLeave)
        OnMouseLeave(this);
}
