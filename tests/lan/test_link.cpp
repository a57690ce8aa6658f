// The link object in one process: dispatch of received datagrams, the
// sender check of the replies, sends over loopback sockets, the IR capture
// window on the injected clock.
#include "LanTestUtil.h"

#include "ir/GeradorSinalIR.h"
#include "lan/Main_Form.h"
#include "common/TestClock.h"
#include "model/Rio.h"

#include <qcoro/qcorotask.h>

#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace lantest;

namespace {

// PC side of these tests and the central it talks to.
const QString kPC = QStringLiteral("127.0.0.61");
const QString kCentral = QStringLiteral("127.0.0.62");
const QString kOutra = QStringLiteral("127.0.0.63");

struct Link : ::testing::Test {
    Link() : link(config(kPC), relogio)
    {
        central->IP = kCentral;
        central->mac = "00-1A-2B-3C-4D-5E";
        link.setCentralAtual(central);
    }
    std::shared_ptr<Tcentral> central = std::make_shared<Tcentral>();
    TestClock relogio{TestClock::Mode::Manual};
    TMainOrvik link;
};

// "CAPTURE IR" to the central, as the IR learning sends it.
void pedirCaptura(TMainOrvik& l, const QString& ip) { l.DirectUDPIPMessage(ComandoOrvik::CaptureIr, ip); }

// Sends a frame the way the push does.
void enviarQuadro(TMainOrvik& l, const QByteArray& q, const QString& ip) { l.DoSend(q, int(q.size()), int(q.size()), ip); }

QByteArray texto(const char* t) { return QByteArray(t); }

} // namespace

TEST_F(Link, RegistrationRepliesCarryTheirOwnValues)
{
    QSignalSpy spy(&link, &TMainOrvik::addNewDispositivo);
    link.UDPServerUDPRead(texto("REGISTERED: MAC%300 V%12 ID%4"), kCentral);
    link.UDPServerUDPRead(texto("REGISTERED: MAC%301,V%2,ID%10"), kCentral);
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy.at(0), (QVariantList{4, QString("12"), 300}));
    EXPECT_EQ(spy.at(1), (QVariantList{10, QString("2"), 301}));
    // The last values stay readable in the log.
    EXPECT_EQ(link.MemoLog().last(), QString::fromUtf8("Dispositivo registrado: MAC: 301 Versão: 2 Tipo: 10"));
}

TEST_F(Link, RepliesActedOnOnlyFromTheCurrentCentral)
{
    QSignalSpy reg(&link, &TMainOrvik::addNewDispositivo);
    QSignalSpy rts(&link, &TMainOrvik::respostaRTS);
    QSignalSpy cap(&link, &TMainOrvik::capturaIRErro);
    QSignalSpy status(&link, &TMainOrvik::respostaSalvarIR);
    QSignalSpy ir(&link, &TMainOrvik::learningCompleto);
    link.setAnalisadorIR([](const QByteArray&) { return QStringLiteral("0000 006D"); });

    const QByteArray mensagens[] = {
        texto("REGISTERED: MAC%300 V%12 ID%4"),
        texto("REGISTER RTS OK"),
        texto("CAPTURE IR ERROR"),
        QByteArray("\x0B\x00\x85\x01", 4),
        QByteArray("\x6F\x00\xC7\x00\x10\x00", 6),
    };
    for (const auto& m : mensagens)
        link.UDPServerUDPRead(m, kOutra);
    EXPECT_EQ(reg.count() + rts.count() + cap.count() + status.count() + ir.count(), 0);
    EXPECT_TRUE(link.MemoLog().last().contains(kOutra));

    // Nothing selected: nothing is taken either.
    link.setCentralAtual(nullptr);
    for (const auto& m : mensagens)
        link.UDPServerUDPRead(m, kCentral);
    EXPECT_EQ(reg.count() + rts.count() + cap.count() + status.count() + ir.count(), 0);

    link.setCentralAtual(central);
    for (const auto& m : mensagens) {
        if (m.startsWith("\x6F"))
            pedirCaptura(link, kCentral); // a learned signal counts only during a capture
        link.UDPServerUDPRead(m, kCentral);
    }
    EXPECT_EQ(reg.count(), 1);
    EXPECT_EQ(rts.count(), 1);
    EXPECT_EQ(cap.count(), 1);
    EXPECT_EQ(status.count(), 1);
    EXPECT_EQ(ir.count(), 1);
}

TEST_F(Link, TextMessagesByPrefix)
{
    QSignalSpy reg(&link, &TMainOrvik::addNewDispositivo);
    QSignalSpy rts(&link, &TMainOrvik::respostaRTS);
    QSignalSpy cap(&link, &TMainOrvik::capturaIRErro);
    struct Caso {
        const char* msg;
        int reg, rtsOk, rtsNao, cap;
    } casos[] = {
        {"REGISTER RTS OK", 0, 1, 0, 0},
        {"REGISTER RTS OK extra", 0, 1, 0, 0},
        {"REGISTER RTS FAIL", 0, 0, 1, 0},
        {"REGISTER RTS", 0, 0, 1, 0},
        {"REGISTER RTSOK", 0, 0, 1, 0},
        {"register rts ok", 0, 0, 0, 0},
        {"registered: mac%300 v%12 id%4", 0, 0, 0, 0},
        {"REGISTERED: MAC%300 V%12", 0, 0, 0, 0},
        {"CAPTURE IR ERROR", 0, 0, 0, 1},
        {"CAPTURE IR", 0, 0, 0, 0},
        {"HELLO", 0, 0, 0, 0},
    };
    for (const auto& c : casos) {
        reg.clear();
        rts.clear();
        cap.clear();
        link.UDPServerUDPRead(texto(c.msg), kCentral);
        EXPECT_EQ(reg.count(), c.reg) << c.msg;
        EXPECT_EQ(cap.count(), c.cap) << c.msg;
        ASSERT_EQ(rts.count(), c.rtsOk + c.rtsNao) << c.msg;
        if (rts.count())
            EXPECT_EQ(rts.at(0).at(0).toBool(), c.rtsOk == 1) << c.msg;
    }
}

TEST_F(Link, DiscoveryAnswerFromAnyAddress)
{
    QSignalSpy spy(&link, &TMainOrvik::addNewCentral);
    QByteArray d("\x6F\x00", 2);
    d += QByteArray::fromHex("0A1B2C3D4E5F");
    d += QByteArray("Sala de Estar").leftJustified(26, '\0');
    d += QByteArray("2.1 ").leftJustified(8, ' ');
    d += char(0);
    ASSERT_EQ(d.size(), 43);
    link.UDPServerUDPRead(d, QStringLiteral("127.0.0.99"));
    ASSERT_EQ(spy.count(), 1);
    const auto r = spy.at(0).at(0).value<TRespostaCentral>();
    EXPECT_EQ(r, (TRespostaCentral{"0A-1B-2C-3D-4E-5F", "127.0.0.99", "Sala de Estar", "2.1"}));
    EXPECT_EQ(link.EditIP(), QString("127.0.0.99"));
    EXPECT_EQ(link.MemoLog().last(), QString::fromUtf8("Orvik Respondido: IP: 127.0.0.99 MAC: 0A-1B-2C-3D-4E-5F "
                                                       "Nome: Sala de Estar Versão: 2.1"));
    // All-NUL text fields give empty texts; 42 or 44 bytes are no answer.
    QByteArray vazio("\x6F", 1);
    vazio += QByteArray(42, '\0');
    link.UDPServerUDPRead(vazio, kOutra);
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy.at(1).at(0).value<TRespostaCentral>().nome, QString());
    EXPECT_EQ(spy.at(1).at(0).value<TRespostaCentral>().versao, QString());
    link.UDPServerUDPRead(vazio.left(42), kOutra);
    link.UDPServerUDPRead(vazio + char(0), kOutra);
    EXPECT_EQ(spy.count(), 2);
}

TEST_F(Link, LearnedSignalAnalysedAndStoreStatusTexts)
{
    QSignalSpy ir(&link, &TMainOrvik::learningCompleto);
    QSignalSpy status(&link, &TMainOrvik::respostaSalvarIR);
    QSignalSpy falha(&link, &TMainOrvik::erroAnaliseIR);
    pedirCaptura(link, kCentral);

    // The analysis of a clean NEC frame gives its ideal code.
    link.UDPServerUDPRead(datagramaSinalIR(sinalNEC(0x00, 0x12)), kCentral);
    ASSERT_EQ(ir.count(), 1);
    EXPECT_EQ(ir.at(0).at(0).toString(), codigoNECIdeal(0x00, 0xFF, 0x12, 0xED));
    EXPECT_EQ(link.MemoLearning(), ir.at(0).at(0).toString());

    // A fault inside the analysis: empty code, the library message.
    link.setAnalisadorIR([](const QByteArray&) -> QString { throw std::runtime_error("falha"); });
    link.UDPServerUDPRead(datagramaSinalIR(sinalNEC(0x00, 0x12)), kCentral);
    ASSERT_EQ(ir.count(), 2);
    EXPECT_EQ(ir.at(1).at(0).toString(), QString());
    ASSERT_EQ(falha.count(), 1);
    EXPECT_EQ(falha.at(0).at(0).toString(), QString("M_AV_MSG_BIBLIOTECANAOENCONTRADA"));

    struct Caso {
        int codigo;
        QString texto;
    } casos[] = {{0, "LAST OK"}, {1, "OK"}, {6, "Erro no pacote UDP"}, {8, "Status desconhecido 8"},
                 {200, "Status desconhecido 200"}};
    for (const auto& c : casos) {
        status.clear();
        QByteArray f("\x0B\x00\x85", 3);
        f += char(c.codigo);
        link.UDPServerUDPRead(f, kCentral);
        ASSERT_EQ(status.count(), 1);
        EXPECT_EQ(status.at(0), (QVariantList{c.codigo, c.texto}));
    }
}

// Learned-signal frames count only during a capture asked of that central:
// otherwise they are logged and nothing is analysed.
TEST_F(Link, SinalIRForaDeUmaCapturaIgnorado)
{
    int analises = 0;
    link.setAnalisadorIR([&](const QByteArray&) {
        ++analises;
        return QStringLiteral("0000 006D");
    });
    QSignalSpy ir(&link, &TMainOrvik::learningCompleto);
    const QByteArray sinal = datagramaSinalIR(sinalNEC(0x00, 0x12));
    struct Caso {
        const char* nome;
        std::function<void()> antes;
        bool analisado;
    } casos[] = {
        {"no capture asked", [] {}, false},
        {"capture asked", [&] { pedirCaptura(link, kCentral); }, true},
        {"asked with blanks around it", [&] { link.DirectUDPIPMessage(QStringLiteral(" CAPTURE IR\r\n"), kCentral); },
         true},
        {"asked by the push's text send", [&] { link.EnviaTextoUDP(QStringLiteral("CAPTURE IR"), kCentral); }, true},
        {"capture asked of another address", [&] { link.DirectUDPIPMessage(QStringLiteral("CAPTURE IR"), kOutra); },
         false},
        {"after CAPTURE IR ERROR",
         [&] {
             pedirCaptura(link, kCentral);
             link.UDPServerUDPRead(texto("CAPTURE IR ERROR"), kCentral);
         },
         false},
        {"capture window over",
         [&] {
             pedirCaptura(link, kCentral);
             relogio.advance(TDespachoLink::janelaCapturaMs + 1);
         },
         false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        relogio.advance(TDespachoLink::janelaCapturaMs + 1); // the previous case's capture is over
        c.antes();
        analises = 0;
        ir.clear();
        link.UDPServerUDPRead(sinal, kCentral);
        EXPECT_EQ(analises, c.analisado ? 1 : 0);
        EXPECT_EQ(ir.count(), c.analisado ? 1 : 0);
        if (!c.analisado)
            EXPECT_EQ(link.MemoLog().last(),
                      QStringLiteral("Ignorado (sinal IR aprendido) de %1: nenhuma captura IR foi pedida").arg(kCentral));
    }
}

TEST_F(Link, SendsOverLoopback)
{
    Coletor coletor(kCentral);
    ASSERT_TRUE(coletor.ok);
    ASSERT_TRUE(link.udpAtivo()) << link.erroUdp().toStdString();

    link.DirectUDPIPMessage(QString::fromUtf8("CENA Ação"), kCentral);
    EXPECT_EQ(link.DoSend(QByteArray::fromHex("0102030405"), 3, 999, kCentral), 3);
    EXPECT_EQ(link.MemoLog().last(), QString("UDP Send: IP: 127.0.0.62 Pacote: 3"));
    enviarQuadro(link, quadroRelogio(QDateTime(QDate(2026, 12, 31), QTime(23, 59, 58))), kCentral);
    enviarQuadro(link, quadroIATConfig(0x0102, 0), kCentral);
    enviarQuadro(link, quadroIATLimpaSenhas(0x0102), kCentral);
    const auto senha = quadroSenhaIAT(0x0102, 0, "123456");
    ASSERT_TRUE(senha.has_value());
    enviarQuadro(link, *senha, kCentral);
    link.SomfyCortinaTest(300, RTS_PARA);
    ASSERT_TRUE(esperar([&] { return coletor.recebidos.size() >= 7; }));
    QList<QByteArray> dados;
    for (const auto& d : coletor.recebidos) {
        dados.append(d.data());
        EXPECT_EQ(d.senderAddress().toString(), kPC); // the PC's sender is bound to its address
    }
    EXPECT_EQ(dados.value(0), QByteArray("CENA A??o"));
    EXPECT_EQ(dados.value(1), QByteArray::fromHex("010203"));
    EXPECT_EQ(dados.value(2).toHex(' '), QByteArray("0b 00 03 3a 3b 17 05 1f 0c ea ff"));
    EXPECT_EQ(dados.value(3).toHex(' '), QByteArray("14 02 02 01 0c 00"));
    EXPECT_EQ(dados.value(4).size(), 15);
    EXPECT_EQ(dados.value(5).toHex(' '), QByteArray("14 01 02 01 0c 00 01 02 03 04 05 06 00 00 00"));
    EXPECT_EQ(dados.value(6), QByteArray("RTSTEST ID%10 MAC%300 CHAN%300 = %252 "));
}

// With a bind address, the sending socket's bind is checked and reported
// like the listener's (it would otherwise send from another address).
TEST(LinkEndereco, EnderecoQueNaoPodeSerUsadoParaEnviar)
{
    struct Caso {
        QString endereco;
        bool ativo;
    } casos[] = {{QStringLiteral("127.0.0.64"), true}, {QStringLiteral("192.0.2.1"), false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.endereco.toStdString());
        RealClock relogio;
        TMainOrvik l(config(c.endereco), relogio);
        EXPECT_EQ(l.udpAtivo(), c.ativo);
        bool relatado = false;
        for (const QString& linha : l.MemoLog())
            if (linha.startsWith(QStringLiteral("UDP: não foi possível enviar pelo endereço %1: ").arg(c.endereco)))
                relatado = true;
        EXPECT_EQ(relatado, !c.ativo);
        EXPECT_EQ(l.erroUdp().isEmpty(), c.ativo);
    }
}

TEST_F(Link, RefusedPasswordAndSendErrors)
{
    Coletor coletor(kCentral);
    QSignalSpy erro(&link, &TMainOrvik::erroEnvio);
    EXPECT_FALSE(quadroSenhaIAT(0x0102, 2, "12a456").has_value()); // no frame: nothing can be sent for it
    // A datagram sent afterwards arrives after anything sent before it.
    link.DirectUDPIPMessage("MARCA", kCentral);
    ASSERT_TRUE(esperar([&] { return !coletor.recebidos.isEmpty(); }));
    ASSERT_EQ(coletor.recebidos.size(), 1);
    EXPECT_TRUE(coletor.recebidos.first().data().startsWith("MARCA"));

    EXPECT_THROW(link.DoSend("abc", 3, 3, QStringLiteral("central.local")), TErroEnvioUDP);
    link.DirectUDPIPMessage("REGISTER DEVICE", QString());
    link.DirectUDPIPMessage("REGISTER DEVICE", QStringLiteral("300.1.1.1"));
    // The discovery request reports the same way.
    TMainOrvik invalido(config(kPC, QStringLiteral("300.1.1.1")), relogio);
    QSignalSpy erroDescoberta(&invalido, &TMainOrvik::erroEnvio);
    invalido.FindUDPMessage();
    ASSERT_EQ(erro.count(), 2);
    ASSERT_EQ(erroDescoberta.count(), 1);
    for (const auto& e : erro + erroDescoberta)
        EXPECT_TRUE(e.at(0).toString().startsWith("Send Modulos ")) << e.at(0).toString().toStdString();
}

TEST_F(Link, DatagramsOver400BytesDropped)
{
    QSignalSpy reg(&link, &TMainOrvik::addNewDispositivo);
    QUdpSocket envio;
    ASSERT_TRUE(envio.bind(QHostAddress(kCentral), 0));
    const QByteArray base("REGISTERED: MAC%5 V%1 ID%4");
    envio.writeDatagram(base.leftJustified(401, ' '), QHostAddress(kPC), 8760);
    envio.writeDatagram(base.leftJustified(400, ' '), QHostAddress(kPC), 8760);
    // The long one was sent first: by the time the short one registers, it was handled.
    ASSERT_TRUE(esperar([&] { return reg.count() >= 1; }));
    EXPECT_EQ(reg.count(), 1);
    EXPECT_TRUE(link.MemoLog().join('\n').contains("datagrama de 401 bytes"));
}

TEST_F(Link, CommandsToNobodyRaiseNothing)
{
    EXPECT_FALSE(link.escreverLinha(1, "EXITCONFIG")); // no listener yet
    ASSERT_TRUE(link.HabilitaServidorTCP());
    EXPECT_FALSE(link.escreverLinha(1, "EXITCONFIG"));
    EXPECT_FALSE(link.escreverLinha(0, "EXITCONFIG"));
    link.fecharConexao(1);
    EXPECT_FALSE(central->conectado);
    // Disabling leaves the listener running: the central can still connect.
    link.DesHabilitaServidorTCP();
    EXPECT_TRUE(link.servidorTCPAtivo());
    QSignalSpy conectou(&link, &TMainOrvik::centralConectada);
    QTcpSocket s;
    ASSERT_TRUE(s.bind(QHostAddress(kCentral), 0));
    s.connectToHost(QHostAddress(kPC), ORVIK_PORTA_TCP);
    ASSERT_TRUE(esperar([&] { return conectou.count() == 1; }));
    EXPECT_TRUE(central->conectado);
    EXPECT_TRUE(link.escreverLinha(1, "  EXITCONFIG "));
    ASSERT_TRUE(esperar([&] { return s.bytesAvailable() >= 12; }));
    EXPECT_EQ(s.readAll(), QByteArray("EXITCONFIG\r\n"));
}

namespace {
// Records the service calls of the record saves; answers 42 to every call.
class RioGravador : public TRio {
public:
    QStringList operacoes;
    QList<QVariantList> argumentos;
    TLoginState login;
    QCoro::Task<int> callInt(const QString& operation, QVariantList args) override
    {
        operacoes.append(operation);
        argumentos.append(args);
        co_return 42;
    }
    const TLoginState& loginState() const override { return login; }
};
} // namespace

TEST(CasamentoSalvo, KnownCentralUpdatedNewCentralInserted)
{
    auto banco = std::make_shared<TBancoDados>();
    auto conhecida = std::make_shared<Tcentral>();
    conhecida->id = 7;
    conhecida->mac = "00-1A-2B-3C-4D-5E";
    conhecida->bancodados_pai = banco;
    banco->lcentrais.append(conhecida);
    RioGravador rio;

    auto r = QCoro::waitFor(casarESalvarCentral(banco, {"00-1A-2B-3C-4D-5E", "127.0.0.2", "X", "2.0"}, rio));
    EXPECT_FALSE(r.nova);
    ASSERT_EQ(rio.operacoes, QStringList{"sync_central"});
    EXPECT_EQ(rio.argumentos.at(0).at(0).toInt(), 7);  // id
    EXPECT_EQ(rio.argumentos.at(0).at(6).toInt(), 2);  // update

    rio.operacoes.clear();
    rio.argumentos.clear();
    r = QCoro::waitFor(casarESalvarCentral(banco, {"00-1A-2B-3C-4D-99", "127.0.0.3", "Nova", "1.0"}, rio));
    EXPECT_TRUE(r.nova);
    ASSERT_FALSE(rio.operacoes.isEmpty());
    EXPECT_EQ(rio.operacoes.at(0), QString("sync_central"));
    EXPECT_EQ(rio.argumentos.at(0).at(6).toInt(), 1); // insert
    EXPECT_EQ(r.central->id, 42);                     // the answer becomes the id
    EXPECT_EQ(banco->lcentrais.Count(), 2);
}

// Outside a capture the real analysis never runs, so its trace file is not
// written; inside one it is (the check is not empty).
TEST_F(Link, SinalForaDeUmaCapturaNaoEscreveArquivo)
{
    Coletor coletor(kCentral);
    const QByteArray sinal = datagramaSinalIR(sinalNEC(0x00, 0x12));
    const QByteArray traceAntes = qgetenv("ORVIK_IR_TRACE");
    for (const bool capturando : {false, true}) {
        SCOPED_TRACE(capturando ? "capture asked" : "nothing asked");
        QTemporaryDir pasta;
        ASSERT_TRUE(pasta.isValid());
        const QString trace = pasta.filePath(QStringLiteral("debug.txt"));
        qputenv("ORVIK_IR_TRACE", QFile::encodeName(trace));
        TMainOrvik l(config(kPC), relogio);
        l.setCentralAtual(central);
        QSignalSpy ir(&l, &TMainOrvik::learningCompleto);
        if (capturando)
            pedirCaptura(l, kCentral);
        l.UDPServerUDPRead(sinal, kCentral);
        EXPECT_EQ(ir.count(), capturando ? 1 : 0);
        EXPECT_EQ(l.MemoLearning().isEmpty(), !capturando);
        EXPECT_EQ(QFile::exists(trace), capturando);
    }
    if (traceAntes.isEmpty())
        qunsetenv("ORVIK_IR_TRACE");
    else
        qputenv("ORVIK_IR_TRACE", traceAntes);
}

// The listener binds and the sender cannot (no descriptor left for it): the
// link is unavailable, as when the listener fails, instead of sending from
// another address.
TEST(LinkEndereco, SoOEnvioNaoConsegueUsarOEndereco)
{
    // The lowest free descriptor goes to the listener; the limit leaves none for the sender.
    const int livre = ::dup(0);
    ASSERT_GE(livre, 0);
    ::close(livre);
    rlimit antes{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &antes), 0);
    rlimit apertado = antes;
    apertado.rlim_cur = rlim_t(livre + 1);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &apertado), 0);
    RealClock relogio;
    auto link = std::make_unique<TMainOrvik>(config(kPC), relogio);
    ::setrlimit(RLIMIT_NOFILE, &antes);

    EXPECT_FALSE(link->udpAtivo());
    EXPECT_TRUE(link->erroUdp().startsWith(QStringLiteral("envio pelo endereço 127.0.0.61: "))) << qPrintable(link->erroUdp());
    const QString log = link->MemoLog().join('\n');
    EXPECT_FALSE(log.contains(QStringLiteral("não foi possível escutar"))) << qPrintable(log); // the listener is bound
    EXPECT_TRUE(log.contains(QStringLiteral("UDP: não foi possível enviar pelo endereço 127.0.0.61: "))) << qPrintable(log);

    TMainOrvik normal(config(kPC), relogio);
    EXPECT_TRUE(normal.udpAtivo()) << qPrintable(normal.erroUdp());
}
