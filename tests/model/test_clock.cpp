#include "common/TestClock.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

QCoreApplication* app()
{
    static int argc = 1;
    static char name[] = "test_model";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* a = QCoreApplication::instance() ? QCoreApplication::instance()
                                                              : new QCoreApplication(argc, argv);
    return a;
}

QCoro::Task<> sequence(TClock& relogio, QStringList& log)
{
    log << QStringLiteral("a");
    auto primeira = relogio.pause(1000);
    co_await primeira;
    log << QStringLiteral("b");
    auto segunda = relogio.pause(200);
    co_await segunda;
    log << QStringLiteral("c");
}

TEST(TestClock, InstantRecordsPausesInOrder)
{
    app();
    TestClock clock(TestClock::Mode::Instant);
    QStringList log;
    bool done = false;
    auto run = [&]() -> QCoro::Task<> {
        auto passos = sequence(clock, log);
        co_await passos;
        done = true;
    };
    auto task = run();
    for (int i = 0; i < 50 && !done; ++i)
        QCoreApplication::processEvents();
    EXPECT_TRUE(done);
    EXPECT_EQ(log, (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
    EXPECT_EQ(clock.pauses(), (QList<int>{1000, 200}));
    EXPECT_EQ(clock.nowMs(), 1200);
}

TEST(TestClock, ManualFiresOnlyWhenDue)
{
    app();
    TestClock clock(TestClock::Mode::Manual);
    QStringList fired;
    QObject ctx;
    clock.after(50, &ctx, [&] { fired << QStringLiteral("50"); });
    clock.after(20, nullptr, [&] { fired << QStringLiteral("20"); });
    clock.after(50, nullptr, [&] { fired << QStringLiteral("50b"); });
    clock.advance(19);
    EXPECT_TRUE(fired.isEmpty());
    clock.advance(1);
    EXPECT_EQ(fired, QStringList{QStringLiteral("20")});
    clock.advance(100);
    EXPECT_EQ(fired, (QStringList{QStringLiteral("20"), QStringLiteral("50"), QStringLiteral("50b")}));
    EXPECT_EQ(clock.pendingCount(), 0);
}

TEST(TestClock, ManualSkipsCallbacksOfDestroyedContext)
{
    app();
    TestClock clock(TestClock::Mode::Manual);
    int calls = 0;
    {
        QObject ctx;
        clock.after(10, &ctx, [&] { ++calls; });
    }
    clock.advance(10);
    EXPECT_EQ(calls, 0);
}

// A pause given a context is never resumed once the context is gone; one
// without a context is.
TEST(TestClock, PauseWithAContextEndsOnlyWhileItLives)
{
    app();
    TestClock clock(TestClock::Mode::Manual);
    auto esperar = [](TClock& relogio, QObject* ctx, bool& fim) -> QCoro::Task<> {
        auto pausa = relogio.pause(100, ctx);
        co_await pausa;
        fim = true;
    };
    bool comVivo = false, comMorto = false, semContexto = false;
    QObject vivo;
    auto* morto = new QObject;
    auto a = esperar(clock, &vivo, comVivo);
    auto b = esperar(clock, morto, comMorto);
    auto c = esperar(clock, nullptr, semContexto);
    EXPECT_EQ(clock.pauses(), (QList<int>{100, 100, 100}));
    delete morto;
    clock.advance(99);
    EXPECT_FALSE(comVivo || comMorto || semContexto);
    clock.advance(1);
    EXPECT_TRUE(comVivo);
    EXPECT_FALSE(comMorto);
    EXPECT_TRUE(semContexto);
}

// Animation frames run like any wait on a manual clock and are left out on
// an instant one (they would fire on every turn, forever).
TEST(TestClock, FramesRunOnlyWhenTimeIsDriven)
{
    app();
    struct Caso {
        TestClock::Mode mode;
        QList<int> pausas;
        int quadros;
    };
    for (const Caso& caso : {Caso{TestClock::Mode::Manual, {250}, 1}, Caso{TestClock::Mode::Instant, {}, 0}}) {
        SCOPED_TRACE(int(caso.mode));
        TestClock clock(caso.mode);
        int quadros = 0;
        clock.frame(250, nullptr, [&] { ++quadros; });
        if (caso.mode == TestClock::Mode::Manual)
            clock.advance(250);
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
        EXPECT_EQ(clock.pauses(), caso.pausas);
        EXPECT_EQ(quadros, caso.quadros);
    }
}

TEST(RealClock, AfterFiresOnTheEventLoop)
{
    app();
    RealClock clock;
    QEventLoop loop;
    bool fired = false;
    clock.after(1, nullptr, [&] {
        fired = true;
        loop.quit();
    });
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_TRUE(fired);
}

// A wait still pending when its owner goes is freed with it (no timer is
// left without a parent to leak at exit): the context's when one is given,
// else the clock's.
class RealClockDono : public ::testing::TestWithParam<bool> {};

TEST_P(RealClockDono, PendingWaitGoesWithItsOwner)
{
    app();
    const bool comContexto = GetParam();
    auto* clock = new RealClock;
    auto* ctx = new QObject;
    bool fired = false;
    clock->after(600000, comContexto ? ctx : nullptr, [&] { fired = true; });
    QObject* dono = comContexto ? static_cast<QObject*>(ctx) : clock;
    const auto timers = dono->findChildren<QTimer*>();
    ASSERT_EQ(timers.size(), 1);
    QPointer<QTimer> timer = timers.first();
    delete dono;
    EXPECT_TRUE(timer.isNull());
    if (comContexto)
        delete clock;
    else
        delete ctx;
    EXPECT_FALSE(fired);
}

INSTANTIATE_TEST_SUITE_P(Donos, RealClockDono, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Contexto" : "Relogio"; });

} // namespace
