// Injected time: production waits real time, tests run pauses instantly and
// record them. Every pause and time limit of the program goes through here.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

#include <qcoro/qcorotask.h>

class TClock : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // Milliseconds on this clock (monotonic).
    virtual qint64 nowMs() const = 0;
    // Runs fn on the event loop after ms milliseconds, unless ctx is gone by then.
    virtual void after(int ms, QObject* ctx, std::function<void()> fn) = 0;
    // Asynchronous wait of ms milliseconds.
    QCoro::Task<> pause(int ms);

    // The clock in use (a RealClock unless a test installed another).
    static TClock& instance();
    static void setInstance(TClock* clock); // nullptr: back to the real clock
};

class RealClock : public TClock {
    Q_OBJECT
public:
    using TClock::TClock;
    qint64 nowMs() const override;
    void after(int ms, QObject* ctx, std::function<void()> fn) override;
};

// Test clock. Every requested wait is recorded in pauses().
//  Instant mode: each wait fires on the next event-loop turn, and the clock's
//  time moves on by its length.
//  Manual mode: waits fire only when advance() passes their due time.
class TestClock : public TClock {
    Q_OBJECT
public:
    enum class Mode { Instant, Manual };
    explicit TestClock(Mode mode = Mode::Instant, QObject* parent = nullptr);
    ~TestClock() override;
    qint64 nowMs() const override { return now_; }
    void after(int ms, QObject* ctx, std::function<void()> fn) override;
    // Moves time forward by ms, firing the waits that fall due, in order.
    void advance(qint64 ms);
    const QList<int>& pauses() const { return pauses_; }
    void clearPauses() { pauses_.clear(); }
    int pendingCount() const { return int(pending_.size()); }
    Mode mode() const { return mode_; }

private:
    struct Pending {
        qint64 due;
        quint64 seq;
        QPointer<QObject> ctx;
        bool hasCtx;
        std::function<void()> fn;
    };
    Mode mode_;
    qint64 now_ = 0;
    quint64 seq_ = 0;
    QList<int> pauses_;
    QList<Pending> pending_;
};

// Installs a clock for the lifetime of this object (tests).
class ScopedClock {
public:
    explicit ScopedClock(TClock* c) { TClock::setInstance(c); }
    ~ScopedClock() { TClock::setInstance(nullptr); }
};
