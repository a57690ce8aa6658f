// The pieces behind the link on their own: the dispatcher fed bytes with no
// socket and only the clock it is given, the diagnostic model's cap and
// signals, the connection server's numbers and its admission of peers.
#include "LanTestUtil.h"

#include "lan/ConstantesOrvik.h"
#include "lan/DespachoLink.h"
#include "lan/LogLink.h"
#include "lan/ServidorConexoes.h"
#include "common/TestClock.h"

#include <QSignalSpy>
#include <QTcpSocket>

#include <gtest/gtest.h>

using namespace lantest;

namespace {

const QString kCentral = QStringLiteral("127.0.0.72");
const QString kOutra = QStringLiteral("127.0.0.73");

QByteArray respostaDescoberta(const QByteArray& macHex, const QByteArray& nome)
{
    QByteArray d = QByteArray::fromHex("6F00" + macHex);
    d += nome.leftJustified(26, '\0');
    d += QByteArray("1.0").leftJustified(8, '\0');
    d += char(0);
    return d;
}

const QByteArray kSinal = QByteArray("\x6F\x00\xC7\x00\x10\x00\x20\x00", 8);

struct Despacho : ::testing::Test {
    Despacho()
    {
        despacho.setAnalisadorIR([this](const QByteArray&) {
            ++analises;
            return QStringLiteral("0000 006D");
        });
    }
    TestClock relogio{TestClock::Mode::Manual};
    TLogLink log;
    QString ipAtual = kCentral; // read on every datagram
    TDespachoLink despacho{relogio, log, [this] { return ipAtual; }};
    int analises = 0;
};

} // namespace

// The capture window is measured on the injected clock only (no clock is
// installed globally here): open up to and including janelaCapturaMs.
TEST_F(Despacho, JanelaDeCapturaNoRelogioInjetado)
{
    QSignalSpy ir(&despacho, &TDespachoLink::learningCompleto);
    struct Caso {
        const char* nome;
        qint64 depoisMs;
        bool analisado;
    } casos[] = {
        {"at once", 0, true},
        {"at the last millisecond", TDespachoLink::janelaCapturaMs, true},
        {"one millisecond late", TDespachoLink::janelaCapturaMs + 1, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        relogio.advance(TDespachoLink::janelaCapturaMs + 1); // the previous case's capture is over
        despacho.capturaPedida(kCentral);
        relogio.advance(c.depoisMs);
        analises = 0;
        ir.clear();
        EXPECT_EQ(despacho.capturaAberta(kCentral), c.analisado);
        despacho.datagrama(kSinal, kCentral);
        EXPECT_EQ(analises, c.analisado ? 1 : 0);
        EXPECT_EQ(ir.count(), c.analisado ? 1 : 0);
    }
}

// A capture belongs to one address; the error of the central ends only its own.
TEST_F(Despacho, CapturaPorEndereco)
{
    despacho.capturaPedida(kCentral);
    despacho.capturaPedida(kOutra);
    EXPECT_TRUE(despacho.capturaAberta(kOutra));
    ipAtual = kOutra;
    despacho.datagrama(QByteArray("CAPTURE IR ERROR"), kOutra);
    EXPECT_FALSE(despacho.capturaAberta(kOutra));
    EXPECT_TRUE(despacho.capturaAberta(kCentral));
    // An error from a sender that is not the current central closes nothing.
    despacho.datagrama(QByteArray("CAPTURE IR ERROR"), kCentral);
    EXPECT_TRUE(despacho.capturaAberta(kCentral));
}

// The current central's address is asked on every datagram: a central found
// again at another address has its replies taken from there, no longer from
// the old one.
TEST_F(Despacho, EnderecoDaCentralAtualLidoACadaDatagrama)
{
    QSignalSpy reg(&despacho, &TDespachoLink::addNewDispositivo);
    const QByteArray registro("REGISTERED: MAC%300 V%12 ID%4");
    despacho.datagrama(registro, kCentral);
    ASSERT_EQ(reg.count(), 1);
    ipAtual = kOutra;
    despacho.datagrama(registro, kCentral);
    EXPECT_EQ(reg.count(), 1);
    EXPECT_EQ(log.linhas().last(),
              QStringLiteral("Ignorado (registro de dispositivo) de %1: a central selecionada é %2").arg(kCentral, kOutra));
    despacho.datagrama(registro, kOutra);
    EXPECT_EQ(reg.count(), 2);
}

// What a slot of the discovery answer or of a learned code finds when it runs:
// EditIP, the log line and MemoLearning are already set.
TEST_F(Despacho, DiagnosticoProntoQuandoOSinalChega)
{
    QString ipVisto, linhaVista, codigoVisto;
    QObject::connect(&despacho, &TDespachoLink::addNewCentral, &despacho, [&](const TRespostaCentral&) {
        ipVisto = log.editIP();
        linhaVista = log.linhas().last();
    });
    QObject::connect(&despacho, &TDespachoLink::learningCompleto, &despacho, [&](const QString&) { codigoVisto = log.memoLearning(); });
    despacho.datagrama(respostaDescoberta("0A1B2C3D4E5F", "Sala"), kOutra);
    EXPECT_EQ(ipVisto, kOutra);
    EXPECT_EQ(linhaVista, QString::fromUtf8("Orvik Respondido: IP: %1 MAC: 0A-1B-2C-3D-4E-5F Nome: Sala Versão: 1.0").arg(kOutra));
    despacho.capturaPedida(kCentral);
    despacho.datagrama(kSinal, kCentral);
    EXPECT_EQ(codigoVisto, QStringLiteral("0000 006D"));
}

// Fed directly, a datagram past the receive buffer is dropped whole: no
// signal, no line, even when its start would be a valid message.
TEST_F(Despacho, DatagramaAcimaDe400BytesNaoEDespachado)
{
    QSignalSpy reg(&despacho, &TDespachoLink::addNewDispositivo);
    despacho.capturaPedida(kCentral);
    const QByteArray registro("REGISTERED: MAC%300 V%12 ID%4");
    const QByteArray sinal = kSinal + QByteArray(ORVIK_MAX_DATAGRAMA, '\x01');
    despacho.datagrama(registro.leftJustified(ORVIK_MAX_DATAGRAMA + 1, ' '), kCentral);
    despacho.datagrama(sinal.left(ORVIK_MAX_DATAGRAMA + 1), kCentral);
    EXPECT_EQ(reg.count(), 0);
    EXPECT_EQ(analises, 0);
    EXPECT_TRUE(log.linhas().isEmpty());
    despacho.datagrama(registro.leftJustified(ORVIK_MAX_DATAGRAMA, ' '), kCentral);
    EXPECT_EQ(reg.count(), 1);
}

TEST(LogLink, GuardaAsUltimas20000LinhasEAvisaCadaUma)
{
    TLogLink log;
    QSignalSpy linhas(&log, &TLogLink::linhaAcrescentada);
    const int total = TLogLink::maxLinhas + 5;
    for (int i = 0; i < total; ++i)
        log.acrescentar(QStringLiteral("linha %1").arg(i));
    EXPECT_EQ(log.linhas().size(), TLogLink::maxLinhas);
    EXPECT_EQ(log.linhas().first(), QStringLiteral("linha 5"));
    EXPECT_EQ(log.linhas().last(), QStringLiteral("linha %1").arg(total - 1));
    ASSERT_EQ(linhas.count(), total);
    EXPECT_EQ(linhas.last().at(0).toString(), QStringLiteral("linha %1").arg(total - 1));
}

TEST(LogLink, EditIPAvisaSoQuandoMudaMemoLearningACadaCodigo)
{
    TLogLink log;
    QSignalSpy ip(&log, &TLogLink::editIPAlterado);
    QSignalSpy codigo(&log, &TLogLink::memoLearningAlterado);
    log.setEditIP(kCentral);
    log.setEditIP(kCentral);
    log.setEditIP(kOutra);
    EXPECT_EQ(ip.count(), 2);
    EXPECT_EQ(log.editIP(), kOutra);
    // The same code learned twice is shown twice (each learning ends a wait).
    log.setMemoLearning(QStringLiteral("0000 006D"));
    log.setMemoLearning(QStringLiteral("0000 006D"));
    log.setMemoLearning(QString());
    EXPECT_EQ(codigo.count(), 3);
    EXPECT_EQ(log.memoLearning(), QString());
}

// Every connection has its own number, from 1, given again when it ends; the
// current central is a known peer without having answered a discovery.
TEST(ServidorConexoes, NumerosDasConexoesEPeersConhecidos)
{
    const QString pc = QStringLiteral("127.0.0.71");
    TLogLink log;
    QString ipAtual = kCentral;
    TServidorConexoes servidor(QHostAddress(pc), log, [&] { return ipAtual; });
    QSignalSpy aceitas(&servidor, &TServidorConexoes::aceita);
    QSignalSpy encerradas(&servidor, &TServidorConexoes::encerrada);
    EXPECT_FALSE(servidor.ativo());
    ASSERT_TRUE(servidor.habilitar()) << "porta 8762 ocupada por outra execução? repita mais tarde";
    EXPECT_TRUE(servidor.conhecida(kCentral));
    EXPECT_FALSE(servidor.conhecida(kOutra));
    EXPECT_FALSE(servidor.conhecida(QString()));

    QTcpSocket a, b;
    ASSERT_TRUE(a.bind(QHostAddress(kCentral), 0));
    ASSERT_TRUE(b.bind(QHostAddress(kCentral), 0));
    a.connectToHost(QHostAddress(pc), ORVIK_PORTA_TCP);
    ASSERT_TRUE(esperar([&] { return aceitas.count() == 1; }));
    b.connectToHost(QHostAddress(pc), ORVIK_PORTA_TCP);
    ASSERT_TRUE(esperar([&] { return aceitas.count() == 2; }));
    EXPECT_EQ(aceitas.at(0), (QVariantList{kCentral, quint64(1), true}));
    EXPECT_EQ(aceitas.at(1), (QVariantList{kCentral, quint64(2), true}));
    EXPECT_EQ(servidor.abertas(kCentral), 2);

    // Lines to one connection reach that one only.
    EXPECT_TRUE(servidor.escrever(2, "SO B\r\n"));
    ASSERT_TRUE(esperar([&] { return b.bytesAvailable() >= 6; }));
    EXPECT_EQ(b.readAll(), QByteArray("SO B\r\n"));
    EXPECT_EQ(a.bytesAvailable(), 0);

    // The current central's lines are read (and logged); the connection stays.
    a.write("OK\r\n");
    ASSERT_TRUE(esperar([&] { return log.linhas().contains(QStringLiteral("TCP Recebido: IP: %1 Linha: OK").arg(kCentral)); }));
    EXPECT_TRUE(servidor.aberta(1));

    a.disconnectFromHost();
    ASSERT_TRUE(esperar([&] { return encerradas.count() == 1; }));
    EXPECT_EQ(encerradas.at(0), (QVariantList{kCentral, quint64(1)}));
    EXPECT_FALSE(servidor.aberta(1));
    EXPECT_FALSE(servidor.escrever(1, "X\r\n"));
    EXPECT_TRUE(servidor.aberta(2));

    // No longer the current central, nor a discovered one: its next line ends the connection.
    ipAtual = kOutra;
    b.write("OUTRA\r\n");
    ASSERT_TRUE(esperar([&] { return encerradas.count() == 2; }));
    EXPECT_EQ(encerradas.at(1), (QVariantList{kCentral, quint64(2)}));
    EXPECT_TRUE(log.linhas().contains(
        QStringLiteral("TCP: conexão de %1 encerrada: o endereço não é de uma central conhecida").arg(kCentral)));
    servidor.conhecer(kCentral);
    EXPECT_TRUE(servidor.conhecida(kCentral));
}
