// The link against two simulated central processes over loopback:
// discovery, the connection request, lines to open connections, foreign
// connections, disconnects, and the replies the link acts on.
#include "LanTestUtil.h"

#include "ir/GeradorSinalIR.h"
#include "lan/Main_Form.h"
#include "model/Clock.h"
#include "sim/CentralSimulada.h"

#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using namespace lantest;

namespace {

const QString kPC = QStringLiteral("127.0.0.51");
const QString kA = QStringLiteral("127.0.0.52");
const QString kB = QStringLiteral("127.0.0.53");
const QString kMacA = QStringLiteral("00-1A-2B-3C-4D-52");
const QString kMacB = QStringLiteral("00-1A-2B-3C-4D-53");

QStringList argsA(const QStringList& extra = {})
{
    return QStringList{"--address", kA, "--mac", kMacA, "--name", "Central Sala", "--version", "1.4.2"} + extra;
}
QStringList argsB(const QStringList& extra = {})
{
    return QStringList{"--address", kB, "--mac", kMacB, "--name", QString::fromUtf8("Garagem São João"),
                       "--version", "2.0"}
           + extra;
}

// The connection request ("GET CONFIG DATA TCP" by UDP text), as the push sends it.
void pedirConexao(TMainOrvik& link, const QString& ip) { link.DirectUDPIPMessage(ComandoOrvik::GetConfigDataTcp, ip); }

// The number of the latest connection from ip that became ready (0: none), as
// the push takes its connection; pronta spies on conexaoPronta.
quint64 ultimaConexao(const QSignalSpy& pronta, const QString& ip)
{
    for (qsizetype i = pronta.size() - 1; i >= 0; --i)
        if (pronta.at(i).at(0).toString() == ip)
            return pronta.at(i).at(1).value<quint64>();
    return 0;
}

struct Integracao : ::testing::Test {
    void SetUp() override { ASSERT_TRUE(QFile::exists(simPath())) << simPath().toStdString(); }
    // Starts the two centrals; extra options per central.
    void inicia(const QStringList& extraA = {}, const QStringList& extraB = {})
    {
        a = std::make_unique<SimProcess>(argsA(extraA), dir.filePath("a.jsonl"));
        b = std::make_unique<SimProcess>(argsB(extraB), dir.filePath("b.jsonl"));
        ASSERT_TRUE(a->pronto()) << a->saida().toStdString();
        ASSERT_TRUE(b->pronto()) << b->saida().toStdString();
    }
    std::shared_ptr<Tcentral> centralEm(const QString& ip, const QString& mac)
    {
        auto c = std::make_shared<Tcentral>();
        c->IP = ip;
        c->mac = mac;
        return c;
    }
    // How many times the central's transcript has this event.
    static int eventos(const SimProcess& sim, const QString& nome)
    {
        int n = 0;
        for (const auto& o : sim.registros())
            if (o.value("kind").toString() == "event" && o.value("event").toString() == nome)
                ++n;
        return n;
    }
    QTemporaryDir dir;
    std::unique_ptr<SimProcess> a, b;
    RealClock relogio;
};

} // namespace

TEST_F(Integracao, DiscoveryFindsBothWithNamesAndVersions)
{
    inicia();
    TMainOrvik link(config(kPC), relogio);
    auto banco = std::make_shared<TBancoDados>();
    auto conhecida = std::make_shared<Tcentral>();
    conhecida->id = 5;
    conhecida->mac = kMacA;
    conhecida->nome = "Nome no projeto";
    banco->lcentrais.append(conhecida);

    QList<TRespostaCentral> respostas;
    QObject::connect(&link, &TMainOrvik::addNewCentral, [&](const TRespostaCentral& r) {
        respostas.append(r);
        add_New_Central(banco, r);
    });
    link.reconhecer_central(banco.get());
    EXPECT_FALSE(conhecida->ativo);
    auto achou = [&](const QString& mac) {
        for (const auto& r : respostas)
            if (r.mac == mac)
                return true;
        return false;
    };
    ASSERT_TRUE(esperar([&] { return achou(kMacA) && achou(kMacB); }));
    for (const auto& r : respostas) {
        if (r.mac == kMacA)
            EXPECT_EQ(r, (TRespostaCentral{kMacA, kA, "Central Sala", "1.4.2"}));
        if (r.mac == kMacB)
            EXPECT_EQ(r, (TRespostaCentral{kMacB, kB, QString::fromUtf8("Garagem São João"), "2.0"}));
    }
    // The known central is refreshed and keeps its name; the other one is new.
    EXPECT_TRUE(conhecida->ativo);
    EXPECT_EQ(conhecida->IP, kA);
    EXPECT_EQ(conhecida->nome, QString("Nome no projeto"));
    EXPECT_EQ(conhecida->versao_firmware, QString("1.4.2"));
    const int ib = banco->lcentrais.getIndexByMac(kMacB);
    ASSERT_GE(ib, 0);
    EXPECT_EQ(banco->lcentrais.at(ib)->id, 0);
    EXPECT_TRUE(link.MemoLog().contains("Procurando Centrais"));

    // Each central saw exactly the 3-byte request, sent to the broadcast address.
    a->parar();
    const auto regs = a->registros();
    int pedidos = 0;
    for (const auto& o : regs)
        if (o.value("kind").toString() == "udp" && o.value("hex").toString() == "0b 00 ff")
            ++pedidos;
    EXPECT_EQ(pedidos, 1);
    EXPECT_EQ(regs.last().value("event").toString(), QString("stop")); // SIGTERM flushes the transcript
}

TEST_F(Integracao, ConnectionRequestConnectsAndDisconnectClears)
{
    inicia();
    TMainOrvik link(config(kPC), relogio);
    auto central = centralEm(kA, kMacA);
    link.setCentralAtual(central);
    QSignalSpy conectou(&link, &TMainOrvik::centralConectada);
    QSignalSpy desconectou(&link, &TMainOrvik::centralDesconectada);
    QSignalSpy pronta(&link, &TMainOrvik::conexaoPronta);

    // The opening sequence: request (no listener yet), listener, request again.
    pedirConexao(link, kA);
    ASSERT_TRUE(link.HabilitaServidorTCP());
    pedirConexao(link, kA);
    ASSERT_TRUE(esperar([&] { return conectou.count() == 1; }));
    EXPECT_EQ(conectou.at(0).at(0).toString(), kA);
    EXPECT_TRUE(central->conectado);
    EXPECT_TRUE(link.MemoLog().contains("Novo Contexto: " + kA));

    const quint64 conexao = ultimaConexao(pronta, kA);
    EXPECT_TRUE(link.escreverLinha(conexao, "  DELETE ALL CENAS \t"));
    EXPECT_EQ(link.conexoesAbertas(kB), 0);
    EXPECT_TRUE(link.escreverLinha(conexao, ComandoOrvik::ExitConfig)); // the central closes
    ASSERT_TRUE(esperar([&] { return desconectou.count() == 1; }));
    EXPECT_FALSE(central->conectado);
    EXPECT_FALSE(central->conectado);
    EXPECT_EQ(link.conexoesAbertas(kA), 0);
    ASSERT_TRUE(esperar([&] { return a->linhasTCP().size() == 2; }));
    EXPECT_EQ(a->linhasTCP(), (QStringList{"DELETE ALL CENAS", "EXITCONFIG"}));
    EXPECT_TRUE(b->linhasTCP().isEmpty());
}

// Two connections from one address are two connections, each with its own
// number: a line written to one goes to that one only.
TEST_F(Integracao, TwoConnectionsOfAnAddressEachWithItsNumber)
{
    inicia({"--multi-connect"});
    TMainOrvik link(config(kPC), relogio);
    QSignalSpy pronta(&link, &TMainOrvik::conexaoPronta);
    link.setCentralAtual(centralEm(kA, kMacA));
    ASSERT_TRUE(link.HabilitaServidorTCP());
    pedirConexao(link, kA);
    ASSERT_TRUE(esperar([&] { return link.conexoesAbertas(kA) == 1; }));
    pedirConexao(link, kA);
    ASSERT_TRUE(esperar([&] { return link.conexoesAbertas(kA) == 2; }));
    ASSERT_EQ(pronta.count(), 2);
    const quint64 primeira = pronta.at(0).at(1).value<quint64>();
    const quint64 segunda = pronta.at(1).at(1).value<quint64>();
    EXPECT_NE(primeira, segunda);
    EXPECT_TRUE(link.escreverLinha(primeira, QString::fromUtf8("CENA%1 NOME%Sala ação")));
    ASSERT_TRUE(esperar([&] { return a->linhasTCP().size() == 1; }));
    EXPECT_TRUE(link.escreverLinha(segunda, QStringLiteral("CENA%2")));
    ASSERT_TRUE(esperar([&] { return a->linhasTCP().size() == 2; }));
    EXPECT_EQ(a->linhasTCP(), (QStringList{"CENA%1 NOME%Sala a??o", "CENA%2"}));
    // Closing one leaves the other open.
    link.fecharConexao(primeira);
    ASSERT_TRUE(esperar([&] { return !link.conexaoAberta(primeira); }));
    EXPECT_TRUE(link.conexaoAberta(segunda));
    EXPECT_EQ(link.conexoesAbertas(kA), 1);
}

TEST_F(Integracao, ForeignConnectionIsLoggedAndStartsNothing)
{
    inicia();
    TMainOrvik link(config(kPC), relogio);
    auto central = centralEm(kA, kMacA);
    link.setCentralAtual(central);
    QSignalSpy conectou(&link, &TMainOrvik::centralConectada);
    QSignalSpy nova(&link, &TMainOrvik::conexaoNova);
    QSignalSpy pronta(&link, &TMainOrvik::conexaoPronta);
    QSignalSpy desconectou(&link, &TMainOrvik::centralDesconectada);
    ASSERT_TRUE(link.HabilitaServidorTCP());
    link.DirectUDPIPMessage("GET CONFIG DATA TCP", kB);
    ASSERT_TRUE(esperar([&] { return link.conexoesAbertas(kB) == 1; }));
    EXPECT_EQ(nova.count(), 1);
    EXPECT_EQ(conectou.count(), 0);
    EXPECT_FALSE(central->conectado);
    EXPECT_TRUE(link.MemoLog().contains("Novo Contexto: " + kB));
    // It stays open and a later command to its address reaches it.
    ASSERT_EQ(pronta.count(), 1);
    EXPECT_EQ(pronta.at(0).at(0).toString(), kB);
    const quint64 conexao = pronta.at(0).at(1).value<quint64>();
    EXPECT_TRUE(link.escreverLinha(conexao, "SAVECONFIG2FLASH"));
    ASSERT_TRUE(esperar([&] { return b->linhasTCP() == QStringList{"SAVECONFIG2FLASH"}; }));
    link.fecharConexao(conexao);
    // Once the link has handled the close, a disconnection would have been signalled.
    ASSERT_TRUE(esperar([&] { return link.MemoLog().contains("Contexto encerrado: " + kB); }));
    EXPECT_EQ(desconectou.count(), 0);
}

TEST_F(Integracao, DropAfterNthLineEndsTheConnection)
{
    inicia({"--drop-after", "2"});
    TMainOrvik link(config(kPC), relogio);
    auto central = centralEm(kA, kMacA);
    link.setCentralAtual(central);
    QSignalSpy desconectou(&link, &TMainOrvik::centralDesconectada);
    QSignalSpy pronta(&link, &TMainOrvik::conexaoPronta);
    ASSERT_TRUE(link.HabilitaServidorTCP());
    pedirConexao(link, kA);
    ASSERT_TRUE(esperar([&] { return central->conectado; }));
    const quint64 primeira = ultimaConexao(pronta, kA);
    link.escreverLinha(primeira, "L1");
    link.escreverLinha(primeira, "L2");
    ASSERT_TRUE(esperar([&] { return desconectou.count() == 1; }));
    EXPECT_FALSE(central->conectado);
    EXPECT_FALSE(link.escreverLinha(primeira, "L3"));
    // The next request connects again (the drop happens once).
    pedirConexao(link, kA);
    ASSERT_TRUE(esperar([&] { return central->conectado; }));
    const quint64 segunda = ultimaConexao(pronta, kA);
    EXPECT_NE(segunda, primeira);
    EXPECT_TRUE(link.escreverLinha(segunda, "L4"));
    ASSERT_TRUE(esperar([&] { return a->linhasTCP().size() == 3; }));
    EXPECT_EQ(a->linhasTCP(), (QStringList{"L1", "L2", "L4"}));
}

TEST_F(Integracao, RequestWhileConnectedIgnoredOrQueued)
{
    inicia({"--queue-requests"});
    TMainOrvik link(config(kPC), relogio);
    QSignalSpy conectou(&link, &TMainOrvik::centralConectada);
    QSignalSpy desconectou(&link, &TMainOrvik::centralDesconectada);
    QSignalSpy pronta(&link, &TMainOrvik::conexaoPronta);
    ASSERT_TRUE(link.HabilitaServidorTCP());
    for (const QString& ip : {kA, kB}) {
        const auto antes = desconectou.count();
        const auto central = centralEm(ip, ip == kA ? kMacA : kMacB);
        link.setCentralAtual(central);
        pedirConexao(link, ip);
        ASSERT_TRUE(esperar([&] { return central->conectado; }));
        SimProcess* sim = ip == kA ? a.get() : b.get();
        const QString evento = ip == kA ? "tcp-request-queued" : "tcp-request-ignored";
        pedirConexao(link, ip); // while connected: the central notes it and opens nothing
        ASSERT_TRUE(esperar([&] { return eventos(*sim, evento) == 1; }));
        EXPECT_EQ(link.conexoesAbertas(ip), 1);
        link.escreverLinha(ultimaConexao(pronta, ip), ComandoOrvik::ExitConfig);
        ASSERT_TRUE(esperar([&] { return desconectou.count() > antes; }));
        if (ip == kA) // A (queueing) comes back after its EXITCONFIG
            ASSERT_TRUE(esperar([&] { return conectou.count() == 2; }));
    }
    // B ignored the request (above), so its close is the end: it never comes back.
    ASSERT_TRUE(esperar([&] { return eventos(*b, "tcp-closed") == 1; }));
    EXPECT_EQ(link.conexoesAbertas(kA), 1);
    EXPECT_EQ(link.conexoesAbertas(kB), 0); // B (default) does not
    EXPECT_EQ(conectou.count(), 3);
}

TEST_F(Integracao, RepliesOfTheCentralsReachTheLink)
{
    inicia({"--register-model", "10", "--register-version", "3", "--register-mac", "300", "--store-status", "2"},
           {"--rts", "fail", "--capture-error", "--store-status", "9"});
    TMainOrvik link(config(kPC), relogio);
    QSignalSpy reg(&link, &TMainOrvik::addNewDispositivo);
    QSignalSpy rts(&link, &TMainOrvik::respostaRTS);
    QSignalSpy ir(&link, &TMainOrvik::learningCompleto);
    QSignalSpy capErro(&link, &TMainOrvik::capturaIRErro);
    QSignalSpy status(&link, &TMainOrvik::respostaSalvarIR);

    link.setCentralAtual(centralEm(kA, kMacA));
    link.RegistrarDispositivo();
    link.RegistrarRTS();
    link.DirectUDPIPMessage(ComandoOrvik::CaptureIr, kA);
    link.SalvaIRCentral(17, 0x1234, kA);
    ASSERT_TRUE(esperar([&] { return reg.count() && rts.count() && ir.count() && status.count(); }));
    EXPECT_EQ(reg.at(0), (QVariantList{10, QString("3"), 300}));
    EXPECT_TRUE(rts.at(0).at(0).toBool());
    EXPECT_EQ(ir.at(0).at(0).toString(), codigoNECIdeal(0x00, 0xFF, 0x12, 0xED));
    EXPECT_EQ(status.at(0), (QVariantList{2, QString::fromUtf8("Memória sem espaço")}));

    // B's replies count once it is the current central.
    link.setCentralAtual(centralEm(kB, kMacB));
    link.RegistrarRTS();
    link.DirectUDPIPMessage(ComandoOrvik::CaptureIr, kB);
    link.SalvaIRCentral(1, 1, kB);
    ASSERT_TRUE(esperar([&] { return rts.count() == 2 && capErro.count() == 1 && status.count() == 2; }));
    EXPECT_FALSE(rts.at(1).at(0).toBool());
    EXPECT_EQ(status.at(1), (QVariantList{9, QString("Status desconhecido 9")}));
    ASSERT_TRUE(esperar([&] { return b->textosUDP().size() >= 3; }));
    EXPECT_EQ(b->textosUDP().mid(0, 2), (QStringList{"REGISTER RTS", "CAPTURE IR"}));
}

// The loopback convention itself: the PC bound to every address.
TEST_F(Integracao, EveryAddressBindingAndOwnRequestIgnored)
{
    inicia();
    TMainOrvik link(config(QString()), relogio);
    ASSERT_TRUE(link.udpAtivo()) << link.erroUdp().toStdString();
    QSignalSpy respostas(&link, &TMainOrvik::addNewCentral);
    link.FindUDPMessage();
    ASSERT_TRUE(esperar([&] { return respostas.count() >= 2; }));
    const QString log = link.MemoLog().join('\n');
    EXPECT_FALSE(log.contains("Ignorado")); // the own request, which reaches this listener too, causes nothing

    auto central = centralEm(kB, kMacB);
    link.setCentralAtual(central);
    QSignalSpy nova(&link, &TMainOrvik::conexaoNova);
    ASSERT_TRUE(link.HabilitaServidorTCP()) << "porta 8762 ocupada por outra execução? repita mais tarde";
    pedirConexao(link, kB);
    ASSERT_TRUE(esperar([&] { return central->conectado; }));
    ASSERT_EQ(nova.count(), 1);
    EXPECT_EQ(nova.at(0).at(0).toString(), kB); // the central connects from its own address
}

// Line feeds flooding port 8762: a peer that is no known central is closed
// after its first line; a known central's empty lines are counted, not
// logged one by one, and the link keeps serving its timers meanwhile.
TEST_F(Integracao, InundacaoDeLinhasVazias)
{
    TMainOrvik link(config(kPC), relogio);
    ASSERT_TRUE(link.HabilitaServidorTCP());
    struct Caso {
        const char* nome;
        QString de;
        bool conhecida;
        qint64 bytes;
    } casos[] = {
        {"unknown address", QStringLiteral("127.0.0.54"), false, 8 * 1024 * 1024},
        {"central that answered a discovery", QStringLiteral("127.0.0.55"), true, 8 * 1024 * 1024},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        if (caso.conhecida) // its discovery answer, as the listener hands it on
            link.UDPServerUDPRead(respostaDescoberta(QByteArray::fromHex("001A2B3C4D55"), "Central", "1.0"), caso.de);
        const qsizetype antes = link.MemoLog().size();
        QTcpSocket s;
        ASSERT_TRUE(s.bind(QHostAddress(caso.de), 0));
        s.connectToHost(QHostAddress(kPC), 8762);
        ASSERT_TRUE(esperar([&] { return link.conexoesAbertas(caso.de) == 1; }));
        const QByteArray bloco(256 * 1024, '\n');
        qint64 escritos = 0;
        int voltas = 0;
        QTimer tique;
        QObject::connect(&tique, &QTimer::timeout, [&] { ++voltas; });
        tique.start(0);
        // Written in pieces as the link takes them (the unknown peer is closed early).
        esperar([&] {
            while (s.state() == QAbstractSocket::ConnectedState && escritos < caso.bytes && s.bytesToWrite() < 1024 * 1024)
                escritos += s.write(bloco);
            return s.state() != QAbstractSocket::ConnectedState || (escritos >= caso.bytes && s.bytesToWrite() == 0);
        }, 20000);
        if (caso.conhecida) {
            EXPECT_EQ(link.conexoesAbertas(caso.de), 1);
            s.disconnectFromHost();
        }
        ASSERT_TRUE(esperar([&] { return link.conexoesAbertas(caso.de) == 0; }, 20000));
        tique.stop();
        EXPECT_GT(voltas, 0);
        const QStringList novas = link.MemoLog().mid(antes);
        EXPECT_LE(novas.size(), 4) << qPrintable(novas.mid(0, 10).join('\n'));
        if (caso.conhecida) {
            EXPECT_EQ(escritos, caso.bytes);
            EXPECT_TRUE(novas.contains(QStringLiteral("TCP: %1 linhas vazias recebidas de %2").arg(caso.bytes).arg(caso.de)))
                << qPrintable(novas.join('\n'));
        } else {
            EXPECT_TRUE(novas.contains(
                QStringLiteral("TCP: conexão de %1 encerrada: o endereço não é de uma central conhecida").arg(caso.de)))
                << qPrintable(novas.join('\n'));
            EXPECT_LT(escritos, caso.bytes);
        }
    }
}

// A stranger that never ends a line is closed once its first line passes the
// longest line kept (64 KiB), not read for as long as it sends.
TEST_F(Integracao, EstranhoSemFimDeLinhaEncerrado)
{
    TMainOrvik link(config(kPC), relogio);
    ASSERT_TRUE(link.HabilitaServidorTCP());
    const QString de = QStringLiteral("127.0.0.56");
    QTcpSocket s;
    ASSERT_TRUE(s.bind(QHostAddress(de), 0));
    s.connectToHost(QHostAddress(kPC), 8762);
    ASSERT_TRUE(esperar([&] { return link.conexoesAbertas(de) == 1; }));
    const QByteArray bloco(64 * 1024, 'x');
    const qint64 limite = 8 * 1024 * 1024;
    qint64 escritos = 0;
    esperar([&] {
        while (s.state() == QAbstractSocket::ConnectedState && escritos < limite && s.bytesToWrite() < 1024 * 1024)
            escritos += s.write(bloco);
        return s.state() != QAbstractSocket::ConnectedState || (escritos >= limite && s.bytesToWrite() == 0);
    }, 20000);
    ASSERT_TRUE(esperar([&] { return link.conexoesAbertas(de) == 0; }, 20000));
    EXPECT_LT(escritos, limite);
    EXPECT_TRUE(link.MemoLog().contains(
        QStringLiteral("TCP: conexão de %1 encerrada: o endereço não é de uma central conhecida").arg(de)))
        << qPrintable(link.MemoLog().join('\n'));
}
