#include "model/Temporizador.h"

#include "common/TestClock.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <memory>

namespace {

void app()
{
    static int argc = 1;
    static char name[] = "test_temporizador";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
}

struct Caso {
    const char* nome;
    bool unico;
    int intervalo;
    qint64 avanco;
    int disparos;
    bool ativoDepois;
};

class Temporizador : public ::testing::TestWithParam<Caso> {};

TEST_P(Temporizador, DisparaPeloRelogio)
{
    app();
    const Caso& c = GetParam();
    TestClock relogio(TestClock::Mode::Manual);
    TTemporizador t(relogio, QStringLiteral("TimerTeste"), c.intervalo, c.unico);
    int disparos = 0;
    QObject::connect(&t, &TTemporizador::timeout, [&] { ++disparos; });
    EXPECT_EQ(t.objectName(), QStringLiteral("TimerTeste"));
    EXPECT_FALSE(t.isActive());
    t.start();
    EXPECT_TRUE(t.isActive());
    relogio.advance(c.intervalo - 1);
    EXPECT_EQ(disparos, 0) << c.nome;
    relogio.advance(c.avanco - (c.intervalo - 1));
    EXPECT_EQ(disparos, c.disparos) << c.nome;
    EXPECT_EQ(t.isActive(), c.ativoDepois) << c.nome;
}

INSTANTIATE_TEST_SUITE_P(Casos, Temporizador,
                         ::testing::Values(Caso{"único", true, 50, 500, 1, false},
                                           Caso{"repetido", false, 50, 500, 10, true},
                                           Caso{"um segundo", true, 1000, 1000, 1, false}));

TEST(TemporizadorParado, PararOuReiniciarAnulaOPrazoAnterior)
{
    app();
    TestClock relogio(TestClock::Mode::Manual);
    TTemporizador t(relogio, QStringLiteral("TimerTeste"), 100, true);
    int disparos = 0;
    QObject::connect(&t, &TTemporizador::timeout, [&] { ++disparos; });
    t.start();
    relogio.advance(60);
    t.start(); // restarts: due at 160
    relogio.advance(60);
    EXPECT_EQ(disparos, 0);
    relogio.advance(40);
    EXPECT_EQ(disparos, 1);
    t.start();
    t.stop();
    relogio.advance(500);
    EXPECT_EQ(disparos, 1);
    EXPECT_FALSE(t.isActive());
}

TEST(TemporizadorParado, UmTratadorQueApagaOTemporizadorNaoRearma)
{
    app();
    TestClock relogio(TestClock::Mode::Manual);
    auto* t = new TTemporizador(relogio, QStringLiteral("TimerTeste"), 10, false);
    int disparos = 0;
    QObject::connect(t, &TTemporizador::timeout, [&] {
        ++disparos;
        delete t;
    });
    t->start();
    relogio.advance(100);
    EXPECT_EQ(disparos, 1);
    EXPECT_EQ(relogio.pendingCount(), 0);
}

} // namespace
