#include "model/Clock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>

#include <qcoro/qcorosignal.h>

namespace {
TClock* g_clock = nullptr;
}

TClock& TClock::instance()
{
    if (g_clock)
        return *g_clock;
    static RealClock* real = new RealClock();
    return *real;
}

void TClock::setInstance(TClock* clock) { g_clock = clock; }

namespace {
// Resolves once the clock calls back.
struct PauseAwaiter {
    TClock* clock;
    int ms;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h)
    {
        clock->after(ms, nullptr, [h]() { h.resume(); });
    }
    void await_resume() const noexcept {}
};
} // namespace

QCoro::Task<> TClock::pause(int ms)
{
    PauseAwaiter espera{this, ms};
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

TestClock::TestClock(Mode mode, QObject* parent) : TClock(parent), mode_(mode) {}

TestClock::~TestClock() = default;

void TestClock::after(int ms, QObject* ctx, std::function<void()> fn)
{
    pauses_.append(ms);
    Pending p{now_ + qMax(0, ms), seq_++, QPointer<QObject>(ctx), ctx != nullptr, std::move(fn)};
    if (mode_ == Mode::Instant) {
        // Fire on the next event-loop turn; time moves on by the wait.
        QTimer::singleShot(0, this, [this, p]() {
            if (p.due > now_)
                now_ = p.due;
            if (p.hasCtx && !p.ctx)
                return;
            p.fn();
        });
        return;
    }
    pending_.append(std::move(p));
}

void TestClock::advance(qint64 ms)
{
    const qint64 target = now_ + ms;
    for (;;) {
        int best = -1;
        for (int i = 0; i < pending_.size(); ++i) {
            const auto& p = pending_[i];
            if (p.due > target)
                continue;
            if (best < 0 || p.due < pending_[best].due
                || (p.due == pending_[best].due && p.seq < pending_[best].seq))
                best = i;
        }
        if (best < 0)
            break;
        Pending p = pending_.takeAt(best);
        now_ = qMax(now_, p.due);
        if (!p.hasCtx || p.ctx)
            p.fn();
    }
    now_ = target;
}
