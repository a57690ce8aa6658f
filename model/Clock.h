// Injected time: production waits real time, tests run pauses instantly and
// record them. Every pause and time limit of the program goes through here:
// after() is the one primitive, pause() its awaitable form. A program builds
// one clock in main and passes it down.
#pragma once

#include <QObject>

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
    // One frame of an animation: after() for what is only seen. A clock whose
    // waits take no time may leave it out (the picture then stays still).
    virtual void frame(int ms, QObject* ctx, std::function<void()> fn) { after(ms, ctx, std::move(fn)); }
    // Asynchronous wait of ms milliseconds. With ctx, the waiter is never
    // resumed once ctx is gone (its owner went with it).
    QCoro::Task<> pause(int ms, QObject* ctx = nullptr);
};

class RealClock : public TClock {
    Q_OBJECT
public:
    using TClock::TClock;
    qint64 nowMs() const override;
    void after(int ms, QObject* ctx, std::function<void()> fn) override;
};
