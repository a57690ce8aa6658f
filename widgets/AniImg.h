// Animated picture: plays the frames of an image list on a timer. The timer
// goes through the injected clock (model/Clock.h) and runs only while Active
// and the frame range holds more than one frame.
#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include "widgets/Eventos.h"

// A list of pictures of one size (the frames).
class TImageList : public QObject {
    Q_OBJECT
public:
    explicit TImageList(QObject* parent = nullptr);
    TImageList(int width, int height, QObject* parent = nullptr);

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    void setSize(int width, int height);
    int Count() const { return int(FImages.size()); }
    QPixmap image(int index) const;
    // Adds a frame (the list takes the size of its first frame when unset).
    int Add(const QPixmap& p);
    // Cuts a strip of frames of the list's size out of one picture.
    void AddStrip(const QPixmap& strip);
    void Clear();

signals:
    void OnChange();

private:
    int FWidth = 0;
    int FHeight = 0;
    QList<QPixmap> FImages;
};

class TClock;

class TAnimateImage : public QWidget {
    Q_OBJECT
public:
    // Frames are paced by relogio (the program's clock).
    explicit TAnimateImage(TClock& relogio, QWidget* parent = nullptr);
    ~TAnimateImage() override;

    bool Active() const { return FActive; }
    void SetActive(bool v);
    bool Center() const { return FCenter; }
    void SetCenter(bool v);
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool v);
    int FrameIndex() const { return FFrameIndex; }
    void SetFrameIndex(int v);
    int StartFrame() const { return FStartFrame; }
    void SetStartFrame(int v);
    int StopFrame() const { return FStopFrame; }
    void SetStopFrame(int v);
    bool Reverse() const { return FReverse; }
    void SetReverse(bool v) { FReverse = v; }
    int NumLoops() const { return FNumLoops; }
    void SetNumLoops(int v) { FNumLoops = v; }
    int LoopCount() const { return FLoopCount; }
    int GetInterval() const { return FInterval; }
    void SetInterval(int ms);
    bool DoubleBuffered() const { return FDoubleBuffered; }
    void SetDoubleBuffered(bool v) { FDoubleBuffered = v; }
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool v);
    QColor Color() const { return FColor; }
    void SetColor(const QColor& c);
    TImageList* Images() const { return FImages; }
    void SetImages(TImageList* list);

    // Loading: setters only store their values until Loaded().
    void BeginLoading() { FLoading = true; }
    void Loaded();
    bool Loading() const { return FLoading; }

    // True while the frame timer runs.
    bool timerAtivo() const { return FTimerRunning; }
    // Where the current frame is drawn (top-left), for the Center rule.
    QPoint framePos() const;

    // Events (also as Qt signals below).
    TNotifyEvent OnFrame;
    TNotifyEvent OnWrap;
    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseLeave;

    // Advances one frame now (what the timer does).
    void TimerExpired();

signals:
    void frameChanged(int index);
    void wrapped();

protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;

private:
    TClock& relogio_;
    void ImageListChange();
    void CheckTimer();
    void CanAutoSize();
    void armTimer();

    bool FActive = false;
    bool FCenter = true;
    bool FTransparent = true;
    int FFrameIndex = 0;
    int FStartFrame = 0;
    int FStopFrame = 0;
    bool FReverse = false;
    int FNumLoops = 0;
    int FLoopCount = 0;
    bool FDoubleBuffered = false;
    bool FAutoSize = false;
    bool FLoading = false;
    int FInterval = 250;
    QColor FColor = Qt::white;
    QPointer<TImageList> FImages;
    QMetaObject::Connection FImageChangeLink;
    QMetaObject::Connection FImageDestroyedLink;
    bool FTimerRunning = false;
    quint64 FTimerGeneration = 0;
};
