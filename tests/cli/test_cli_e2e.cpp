// Real pushes with the real pauses: orvik-cloud seeded with a project, a
// simulated central on loopback, the orvik program. The central's record of
// what it received must equal the expected transcript, each pause within a
// tolerance.
#include "CliTestUtil.h"

#include <gtest/gtest.h>

#include <cstdio>

using namespace clitest;

namespace {

constexpr qint64 kTolerancia = 150; // ms per gap (a loaded machine)

struct Esperado {
    qint64 pausa; // ms since the previous event
    const char* texto;
};

// The seeded example from the first connection request to the end.
const Esperado kPushCompleto[] = {
    {0, "udp: GET CONFIG DATA TCP"}, // finds no listener yet
    {1200, "udp: GET CONFIG DATA TCP"},
    {0, "conexão"},
    {0, "tcp: DELETE OUTPUTCONFIG"},
    {1000, "tcp: CONFIG OUTPUT: MAC%1201 ID%3 QTDCHAN%2"},
    {200, "tcp: CONFIG OUTPUT: MAC%1300 ID%4 QTDCHAN%0"},
    {200, "tcp: CONFIG OUTPUT: MAC%4001 ID%9 QTDCHAN%3"},
    {2200, "tcp: DELETE MEASURECONFIG"},
    {1000, "tcp: CONFIG MEASURE: MAC%1201 ID%3 QTDCHAN%2"},
    {2200, "udp: CONFIG ZANDRILOX: ID%9 MAC%4001 %1 %0 %1 "},
    {3200, "udp: 14 02 34 08 0C 00"},
    {1500, "udp: 14 01 34 08 0C FF 00 00 00 00 00 00 00 00 00"},
    {2000, "udp: 14 01 34 08 0C 00 04 08 02 09 01 05 00 00 00"},
    {3200, "tcp: DELETE TASKCONFIG"},
    {1000, "udp: 0B 00 03 *"}, // the clock frame: the PC's time
    {1000, "tcp: CONFIG TASK: TH%7 TM%30 RD%62 SCN%2"},
    {2200, "tcp: DELETE INPUTCONFIG"},
    {1000, "tcp: CONFIG INPUT: MAC%2001 ID%5 QTDCHAN%3"},
    {200, "tcp: CONFIG INPUT: MAC%2100 ID%12 QTDCHAN%2"},
    {2200, "tcp: INPUT CENAS: MAC%2001 BTN%1 SCN%1 BTN%2 SCN%2"},
    {200, "tcp: INPUT CENAS: MAC%2100 BTN%1 SCN%2 BTN%2 SCN%1"},
    {2200, "tcp: DELETE ALL CENAS"},
    {5000, "tcp: EXITCONFIG"},
    {0, "desconexão"},
    {1000, "udp: GET CONFIG DATA TCP"},
    {0, "conexão"},
    {0, "tcp: CENA%1 SEND ID%3 MAC%1201 CHAN%1 = %100 , DELAY_MS%500 , SEND ID%2 MAC%1300 IRCODE%1 END"},
    {200, "tcp: CENA%2 SEND ID%3 MAC%1201 CHAN%1 = %0 , SEND ID%3 MAC%1201 CHAN%2 = %0 END"},
    {2200, "udp: GET CONFIG DATA TCP"}, // the central already holds a connection and ignores it
    {0, "tcp: SAVECONFIG2FLASH"},
    {1000, "tcp: EXITCONFIG"},
    {0, "desconexão"},
};

bool casa(const QString& atual, const char* esperado)
{
    const QString e = QString::fromUtf8(esperado);
    if (e.endsWith(QLatin1Char('*')))
        return atual.startsWith(e.chopped(1));
    return atual == e;
}

class CliE2e : public ::testing::Test {
protected:
    void SetUp() override
    {
        CloudServerFixture::Opcoes o;
        o.projetoJson = projetoExemplo();
        ASSERT_TRUE(nuvem.iniciar(o)) << qPrintable(nuvem.erro());
    }
    Resultado push(const QStringList& extras = {})
    {
        return orvik(QStringList{"--server", nuvem.base().toString(), "push", "--central", kMacExemplo} + extras,
                     nuvem.usuario(), nuvem.senha(), 150000);
    }
    CloudServerFixture nuvem;
};

} // namespace

TEST_F(CliE2e, PushCompletoComPausasReais)
{
    Central central(QStringLiteral("127.0.0.61"), QString::fromLatin1(kMacExemplo));
    const auto r = push();
    central.parar();
    // The example leaves two items out: done, with its warnings listed at the end.
    ASSERT_EQ(r.codigo, 20) << qPrintable(r.err);
    EXPECT_TRUE(r.err.endsWith(QStringLiteral(
        "Concluído com 2 avisos:\n"
        "  Interface de acesso \"Portão\" (MAC 2100): senha da posição 2 não enviada, tem 5 caracteres ou menos\n"
        "  Keypad \"Keypad Entrada\" (MAC 2001): botão 3 (tecla 42) ignorado, nenhuma cena associada\n")))
        << qPrintable(r.err);
    EXPECT_EQ(r.out, QStringLiteral("Aguardando Conexão\nPreparando Dispositivos\nConfigurando Dispositivos\n"
                                    "Preparando Medições\nConfigurando Medições\nPreparando Solvane\n"
                                    "Configurando Solvane\nPreparando Interface de Acesso\n"
                                    "Configurando Interface de Acesso\nPreparando Agendamento de Cenas\n"
                                    "Configurando Agendamento de Cenas\nPreparando Keypads\nDefinindo Keypads\n"
                                    "Configurando Keypads\nPreparando Cenas\nAguardando Reconexão\nDefinindo Cenas\n"
                                    "Salvando Configurações\nConcluindo\nConcluído\n"));

    const QList<Evento> eventos = eventosDoPush(central.registros());
    QStringList atual, esperado;
    for (const auto& e : eventos)
        atual << e.texto;
    for (const auto& e : kPushCompleto)
        esperado << QString::fromUtf8(e.texto);
    ASSERT_EQ(eventos.size(), int(std::size(kPushCompleto))) << qPrintable(atual.join('\n'));
    qint64 somaEsperada = 0, pior = 0;
    for (int i = 0; i < eventos.size(); ++i) {
        EXPECT_TRUE(casa(eventos[i].texto, kPushCompleto[i].texto))
            << i << ": " << qPrintable(eventos[i].texto) << " != " << kPushCompleto[i].texto;
        if (i == 0)
            continue;
        const qint64 gap = eventos[i].t - eventos[i - 1].t;
        somaEsperada += kPushCompleto[i].pausa;
        pior = qMax(pior, qAbs(gap - kPushCompleto[i].pausa));
        EXPECT_NEAR(double(gap), double(kPushCompleto[i].pausa), double(kTolerancia))
            << "before " << kPushCompleto[i].texto;
    }
    const qint64 total = eventos.last().t - eventos.first().t;
    std::printf("push: %lld ms from the first request to the end, pauses %lld ms, overhead %lld ms (%.3f %%), "
                "worst gap error %lld ms\n",
                (long long)total, (long long)somaEsperada, (long long)(total - somaEsperada),
                100.0 * double(total - somaEsperada) / double(somaEsperada), (long long)pior);
    EXPECT_LT(total - somaEsperada, somaEsperada / 100) << "overhead over 1 % of the pauses";
}

// The central drops its connection in the middle of stage 6: the push asks
// again, repeats stage 6 from its delete and ends with "Concluído".
TEST_F(CliE2e, QuedaNoMeioRetomaEConclui)
{
    // Line 10 is the first "CONFIG INPUT".
    Central central(QStringLiteral("127.0.0.62"), QString::fromLatin1(kMacExemplo), {"--drop-after", "10"});
    const auto r = push();
    central.parar();
    ASSERT_EQ(r.codigo, 20) << qPrintable(r.err);
    EXPECT_TRUE(r.out.endsWith(QStringLiteral("Concluindo\nConcluído\n"))) << qPrintable(r.out);
    EXPECT_EQ(r.out.count(QStringLiteral("Preparando Keypads\n")), 2);

    const QList<Evento> eventos = eventosDoPush(central.registros());
    QStringList t;
    for (const auto& e : eventos)
        t << e.texto;
    const int queda = int(t.indexOf(QStringLiteral("queda")));
    ASSERT_GT(queda, 0) << qPrintable(t.join('\n'));
    EXPECT_EQ(t[queda - 1], QStringLiteral("tcp: CONFIG INPUT: MAC%2001 ID%5 QTDCHAN%3"));
    // After the drop: the push asks again, the central connects, stage 6 starts over.
    const QStringList depois = t.mid(queda + 1);
    const int reconexao = int(depois.indexOf(QStringLiteral("conexão")));
    ASSERT_GE(reconexao, 1);
    EXPECT_EQ(depois[reconexao - 1], QStringLiteral("udp: GET CONFIG DATA TCP"));
    EXPECT_EQ(depois.mid(reconexao + 1, 4),
              QStringList({"tcp: DELETE INPUTCONFIG", "tcp: CONFIG INPUT: MAC%2001 ID%5 QTDCHAN%3",
                           "tcp: CONFIG INPUT: MAC%2100 ID%12 QTDCHAN%2",
                           "tcp: INPUT CENAS: MAC%2001 BTN%1 SCN%1 BTN%2 SCN%2"}));
    EXPECT_EQ(depois.count(QStringLiteral("tcp: SAVECONFIG2FLASH")), 1);
    EXPECT_EQ(t.last(), QStringLiteral("desconexão"));
    EXPECT_TRUE(t.contains(QStringLiteral("tcp: CENA%2 SEND ID%3 MAC%1201 CHAN%1 = %0 , SEND ID%3 MAC%1201 CHAN%2 = %0 END")));
}
