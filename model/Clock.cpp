#include "model/Clock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>

#include <qcoro/qcorosignal.h>

namespace {
// Resolves once the clock calls back.
struct PauseAwaiter {
    TClock* clock;
    int ms;
    QObject* ctx;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h)
    {
        clock->after(ms, ctx, [h]() { h.resume(); });
    }
    void await_resume() const noexcept {}
};
} // namespace

QCoro::Task<> TClock::pause(int ms, QObject* ctx)
{
    PauseAwaiter espera{this, ms, ctx};
    co_await espera;
}

qint64 RealClock::nowMs() const
{
    static QElapsedTimer t = [] { QElapsedTimer e; e.start(); return e; }();
    return t.elapsed();
}

namespace {
// Owner of the timers of a thread whose objects are not the clock's.
QObject* donoDaThread()
{
    thread_local QObject dono;
    return &dono;
}
} // namespace

void RealClock::after(int ms, QObject* ctx, std::function<void()> fn)
{
    // Every timer has an owner, so a wait still pending at exit is freed with
    // it: the context when it lives in this thread (its timers go with it),
    // else the clock, else this thread's owner.
    QObject* dono = donoDaThread();
    if (ctx && ctx->thread() == QThread::currentThread())
        dono = ctx;
    else if (thread() == QThread::currentThread())
        dono = this;
    QTimer* timer = new QTimer(dono);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    QPointer<QObject> guard(ctx);
    const bool hasCtx = ctx != nullptr;
    QObject::connect(timer, &QTimer::timeout, timer, [timer, guard, hasCtx, fn = std::move(fn)]() {
        timer->deleteLater();
        if (hasCtx && !guard)
            return;
        fn();
    });
    timer->start(qMax(0, ms));
}
