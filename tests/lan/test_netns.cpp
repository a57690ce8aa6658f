// Discovery with the real limited broadcast 255.255.255.255, inside a pair of
// network namespaces made for this test (root only): the PC side in one, a
// simulated central in the other, joined by a veth pair and nothing else.
#include "LanTestUtil.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace lantest;

namespace {

int executa(const QStringList& args, QByteArray* saida = nullptr)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("ip"), args);
    if (!p.waitForFinished(10000)) {
        p.kill();
        p.waitForFinished(1000);
        return -1;
    }
    if (saida)
        *saida = p.readAll();
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// The two namespaces; removed (with their veth pair) whatever happens.
struct Namespaces {
    Namespaces()
    {
        const QString id = QString::number(::getpid());
        pc = QStringLiteral("orvik-lan-pc-") + id;
        ct = QStringLiteral("orvik-lan-ct-") + id;
        const QString vpc = QStringLiteral("olp") + id;
        const QString vct = QStringLiteral("olc") + id;
        const QList<QStringList> passos = {
            {"netns", "add", pc},
            {"netns", "add", ct},
            {"-n", pc, "link", "add", vpc, "type", "veth", "peer", "name", vct, "netns", ct},
            {"-n", pc, "link", "set", "lo", "up"},
            {"-n", ct, "link", "set", "lo", "up"},
            {"-n", pc, "addr", "add", "10.231.7.1/24", "dev", vpc},
            {"-n", ct, "addr", "add", "10.231.7.2/24", "dev", vct},
            {"-n", pc, "link", "set", vpc, "up"},
            {"-n", ct, "link", "set", vct, "up"},
            {"-n", pc, "route", "add", "default", "dev", vpc},
        };
        for (const auto& p : passos) {
            QByteArray saida;
            if (executa(p, &saida) != 0) {
                erro = "ip " + p.join(' ') + ": " + QString::fromLocal8Bit(saida);
                return;
            }
        }
        ok = true;
    }
    ~Namespaces()
    {
        executa({"netns", "del", pc});
        executa({"netns", "del", ct});
    }
    QString pc, ct, erro;
    bool ok = false;
};

} // namespace

TEST(NetnsBroadcast, DiscoveryAndConnectionWithTheRealBroadcast)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "precisa de root (ip netns); teste pulado";
    QByteArray lista;
    if (executa({"netns", "list"}, &lista) != 0)
        GTEST_SKIP() << "ip netns indisponível: " << lista.toStdString();

    QTemporaryDir dir;
    Namespaces ns;
    ASSERT_TRUE(ns.ok) << ns.erro.toStdString();

    QProcess sim;
    sim.setProcessChannelMode(QProcess::MergedChannels);
    sim.start(QStringLiteral("ip"), {"netns", "exec", ns.ct, simPath(), "--address", "10.231.7.2", "--broadcast",
                                     "255.255.255.255", "--mac", "02-00-00-00-07-02", "--name", "Central Netns",
                                     "--version", "3.3", "--transcript", dir.filePath("ct.jsonl")});
    QByteArray saidaSim;
    ASSERT_TRUE(esperar([&] {
        saidaSim += sim.readAll();
        return saidaSim.contains("pronto") || sim.state() == QProcess::NotRunning;
    }));
    ASSERT_TRUE(saidaSim.contains("pronto")) << saidaSim.toStdString();

    QProcess probe;
    probe.setProcessChannelMode(QProcess::MergedChannels);
    probe.start(QStringLiteral("ip"), {"netns", "exec", ns.pc, binDir() + "/tests/lan_probe", "--discovery-address",
                                       "255.255.255.255", "--seconds", "3", "--connect"});
    ASSERT_TRUE(probe.waitForFinished(15000));
    const QString saida = QString::fromUtf8(probe.readAll());
    sim.terminate();
    sim.waitForFinished(3000);

    EXPECT_TRUE(saida.contains("RESPOSTA\t02-00-00-00-07-02\t10.231.7.2\tCentral Netns\t3.3")) << saida.toStdString();
    EXPECT_TRUE(saida.contains("CONECTADA\t10.231.7.2")) << saida.toStdString();
    EXPECT_FALSE(saida.contains("ERRO")) << saida.toStdString();

    // The central saw the request sent to the limited broadcast address.
    QFile t(dir.filePath("ct.jsonl"));
    ASSERT_TRUE(t.open(QIODevice::ReadOnly));
    const QByteArray transcript = t.readAll();
    EXPECT_TRUE(transcript.contains("\"hex\":\"0b 00 ff\"")) << transcript.toStdString();
}
