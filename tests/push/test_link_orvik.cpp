// The push on the real LAN link: a simulated central process on loopback,
// the outputs-only push with instant pauses.
#include "tests/common/ProcessoFilho.h"
#include "tests/common/TranscricaoSim.h"
#include "Projetos.h"
#include "PushTestUtil.h"
#include "lan/Main_Form.h"
#include "push/LinkPushOrvik.h"

#include <QFile>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace pushtest;

TEST(LinkOrvik, PushDeSaidasNaCentralSimulada)
{
    QTemporaryDir dir;
    const QString transcricao = dir.filePath(QStringLiteral("central.jsonl"));
    QProcess sim;
    sim.setProcessChannelMode(QProcess::MergedChannels);
    morreComOTeste(sim);
    sim.start(qEnvironmentVariable("ORVIK_BUILD_DIR") + QStringLiteral("/bin/orvik-central-sim"),
              {"--address", "127.0.0.66", "--mac", "00-1A-2B-3C-4D-66", "--transcript", transcricao});
    ASSERT_TRUE(sim.waitForStarted(5000));
    ASSERT_TRUE(esperar([&] { return QFile::exists(transcricao); }, 5000));

    TConfiguracao cfg = TConfiguracao::fromEnvironment();
    cfg.discoveryAddress = QStringLiteral("127.255.255.255");
    TMainOrvik link(cfg);
    ASSERT_TRUE(link.udpAtivo()) << qPrintable(link.erroUdp());
    // The listener is up already (as after an earlier connection): with
    // instant pauses the first request must not race its creation.
    ASSERT_TRUE(link.HabilitaServidorTCP());
    TLinkPushOrvik lp(link);
    TestClock relogio(TestClock::Mode::Instant);
    ScopedClock escopo(&relogio);
    TEnvioConfiguracao envio(lp);
    QStringList textos;
    QObject::connect(&envio, &TEnvioConfiguracao::TextoGeral, [&](const QString& t) { textos << t; });
    bool concluiu = false;
    QObject::connect(&envio, &TEnvioConfiguracao::concluido, [&] { concluiu = true; });

    auto c = projetos::exemploCenas();
    c->IP = QStringLiteral("127.0.0.66");
    auto t = envio.iniciarSaidas(c);
    (void)t;
    EXPECT_TRUE(esperar([&] { return concluiu && link.conexoesAbertas(c->IP) == 0; }, 10000));
    EXPECT_EQ(textos, QStringList({"Preparando Dispositivos", "Configurando Dispositivos", "Concluindo", "Concluído"}));
    EXPECT_FALSE(c->conectado);
    EXPECT_TRUE(link.MemoLog().contains(QStringLiteral("Solicitando Conexão")));

    sim.terminate();
    sim.waitForFinished(5000);
    QStringList linhas;
    for (const QJsonObject& o : lerTranscricao(transcricao))
        if (o.value(QStringLiteral("kind")).toString() == QLatin1String("tcp"))
            linhas << o.value(QStringLiteral("line")).toString();
    EXPECT_EQ(linhas, QStringList({"DELETE OUTPUTCONFIG", "CONFIG OUTPUT: MAC%1201 ID%3 QTDCHAN%2",
                                   "CONFIG OUTPUT: MAC%1300 ID%4 QTDCHAN%0", "EXITCONFIG"}));
}
