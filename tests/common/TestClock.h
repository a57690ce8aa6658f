// The tests' clock: pauses run instantly or when the test moves time on, and
// every requested wait is recorded.
#pragma once

#include "model/Clock.h"

#include <QList>
#include <QPointer>

#include <functional>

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
    // Instant mode leaves animation frames out: each would fire on the next
    // turn, forever, and fill the record of waits.
    void frame(int ms, QObject* ctx, std::function<void()> fn) override;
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

namespace testes {
// The clock a test installed (a real clock when none is): the test windows'
// clock forwards to it, so a test may swap clocks while a window lives.
TClock& relogioAtual();
void instalarRelogio(TClock* relogio); // nullptr: back to the real clock
} // namespace testes

// Installs a clock for the lifetime of this object (see testes::relogioAtual).
class ScopedClock {
public:
    explicit ScopedClock(TClock* c) { testes::instalarRelogio(c); }
    ~ScopedClock() { testes::instalarRelogio(nullptr); }
};
