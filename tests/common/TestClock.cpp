#include "common/TestClock.h"

#include <QTimer>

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

void TestClock::frame(int ms, QObject* ctx, std::function<void()> fn)
{
    if (mode_ == Mode::Instant)
        return;
    after(ms, ctx, std::move(fn));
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

namespace testes {
namespace {
TClock* g_instalado = nullptr;
}

TClock& relogioAtual()
{
    if (g_instalado)
        return *g_instalado;
    static RealClock* real = new RealClock();
    return *real;
}

void instalarRelogio(TClock* relogio) { g_instalado = relogio; }
} // namespace testes
