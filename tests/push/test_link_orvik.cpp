// The push on the real LAN link: a simulated central process on loopback,
// the outputs-only push with instant pauses.
#include "tests/common/ProcessoFilho.h"
#include "tests/common/TranscricaoSim.h"
#include "Projetos.h"
#include "PushTestUtil.h"
#include "common/TestClock.h"
#include "lan/Main_Form.h"
#include "push/LinkPushOrvik.h"

#include <QFile>
#include <QJsonObject>
#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <optional>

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
    RealClock relogioLink;
    TMainOrvik link(cfg, relogioLink);
    ASSERT_TRUE(link.udpAtivo()) << qPrintable(link.erroUdp());
    // The listener is up already (as after an earlier connection): with
    // instant pauses the first request must not race its creation.
    ASSERT_TRUE(link.HabilitaServidorTCP());
    TLinkPushOrvik lp(link);
    TestClock relogio(TestClock::Mode::Instant);
    TEnvioConfiguracao envio(lp, relogio);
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

namespace {

// Real time, ten times faster: the central's reading and dropping keep their
// order against the push's pauses.
class RelogioRapido : public RealClock {
public:
    void after(int ms, QObject* ctx, std::function<void()> fn) override { RealClock::after(ms / 10, ctx, std::move(fn)); }
};

} // namespace

// A silent extra connection from the central's address stays open while the
// push's own connection drops in stage 5: the push sees the drop, waits, and
// resumes stage 5 on the central's new connection; the extra connection gets
// nothing.
TEST(LinkOrvik, QuedaComOutraConexaoDaCentralAbertaRetoma)
{
    const QString ip = QStringLiteral("127.0.0.67");
    QTemporaryDir dir;
    const QString transcricao = dir.filePath(QStringLiteral("central.jsonl"));
    QProcess sim;
    sim.setProcessChannelMode(QProcess::MergedChannels);
    morreComOTeste(sim);
    // Line 5 of the scenes example is "DELETE TASKCONFIG" (stage 5).
    sim.start(qEnvironmentVariable("ORVIK_BUILD_DIR") + QStringLiteral("/bin/orvik-central-sim"),
              {"--address", ip, "--mac", "00-1A-2B-3C-4D-67", "--transcript", transcricao, "--drop-after", "5"});
    ASSERT_TRUE(sim.waitForStarted(5000));
    ASSERT_TRUE(esperar([&] { return QFile::exists(transcricao); }, 5000));

    TConfiguracao cfg = TConfiguracao::fromEnvironment();
    cfg.discoveryAddress = QStringLiteral("127.255.255.255");
    RealClock relogioLink;
    TMainOrvik link(cfg, relogioLink);
    ASSERT_TRUE(link.udpAtivo()) << qPrintable(link.erroUdp());
    ASSERT_TRUE(link.HabilitaServidorTCP());
    QTcpSocket extra;
    ASSERT_TRUE(extra.bind(QHostAddress(ip), 0));
    extra.connectToHost(QHostAddress::LocalHost, 8762);
    ASSERT_TRUE(esperar([&] { return link.conexoesAbertas(ip) == 1; }, 5000));

    RelogioRapido relogio;
    TLinkPushOrvik lp(link);
    TEnvioConfiguracao envio(lp, relogio);
    std::optional<TResultadoPush> resultado;
    QObject::connect(&envio, &TEnvioConfiguracao::terminou, [&](const TResultadoPush& r) { resultado = r; });
    // The test asks again whenever the push waits (bounded).
    int pedidos = 0;
    QObject::connect(&envio, &TEnvioConfiguracao::aguardandoConexao, [&] {
        if (++pedidos <= 10)
            lp.solicitaConexao(ip);
    });

    auto c = projetos::exemploCenas();
    c->IP = ip;
    auto t = envio.iniciar(c, TEnvioConfiguracao::Recarga{});
    (void)t;
    ASSERT_TRUE(esperar([&] { return resultado.has_value() && link.conexoesAbertas(ip) == 1; }, 30000));
    EXPECT_TRUE(resultado->concluido()) << qPrintable(resultado->resumo());
    EXPECT_EQ(extra.bytesAvailable() + extra.readAll().size(), 0) << "the extra connection got lines";
    EXPECT_EQ(extra.state(), QAbstractSocket::ConnectedState);

    sim.terminate();
    sim.waitForFinished(5000);
    QStringList linhas;
    for (const QJsonObject& o : lerTranscricao(transcricao))
        if (o.value(QStringLiteral("kind")).toString() == QLatin1String("tcp"))
            linhas << o.value(QStringLiteral("line")).toString();
    // Stage 5 ran again from its delete on the new connection.
    EXPECT_EQ(linhas.count(QStringLiteral("DELETE TASKCONFIG")), 2) << qPrintable(linhas.join('\n'));
    EXPECT_EQ(linhas.count(QStringLiteral("DELETE OUTPUTCONFIG")), 1);
    ASSERT_GE(linhas.size(), 2);
    EXPECT_EQ(linhas.mid(linhas.size() - 2), QStringList({"SAVECONFIG2FLASH", "EXITCONFIG"}));
}

// A datagram the link cannot send ends the push with the link's error; it is
// not also reported as a loose send error.
TEST(LinkOrvik, EnvioUdpQueFalhaEncerraOPush)
{
    TConfiguracao cfg = TConfiguracao::fromEnvironment();
    cfg.discoveryAddress = QStringLiteral("127.255.255.255");
    RealClock relogioLink;
    TMainOrvik link(cfg, relogioLink);
    ASSERT_TRUE(link.udpAtivo()) << qPrintable(link.erroUdp());
    TLinkPushOrvik lp(link);
    TestClock relogio(TestClock::Mode::Instant);
    TEnvioConfiguracao envio(lp, relogio);
    std::optional<TResultadoPush> resultado;
    QObject::connect(&envio, &TEnvioConfiguracao::terminou, [&](const TResultadoPush& r) { resultado = r; });
    int soltos = 0;
    QObject::connect(&link, &TMainOrvik::erroEnvio, [&](const QString&) { ++soltos; });

    auto c = projetos::exemploCenas();
    c->IP = QStringLiteral("127.0.0.300");
    auto t = envio.iniciarSaidas(c);
    (void)t;
    ASSERT_TRUE(esperar([&] { return resultado.has_value(); }, 5000));
    EXPECT_EQ(resultado->estado, TResultadoPush::Estado::Falhou);
    EXPECT_EQ(resultado->erro, QStringLiteral("Erro no envio: Endereço IP inválido: \"127.0.0.300\""));
    EXPECT_EQ(soltos, 0);
    EXPECT_FALSE(envio.emAndamento());
}
