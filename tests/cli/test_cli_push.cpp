// orvik push as a real process against orvik-cloud and simulated centrals:
// several centrals side by side, --all, the JSON events, the limit of
// attempts, and Ctrl-C / SIGTERM ending the link cleanly.
#include "CliTestUtil.h"

#include <QHostAddress>
#include <QNetworkDatagram>
#include <QTcpSocket>
#include <QUdpSocket>

#include <gtest/gtest.h>

#include <csignal>

using namespace clitest;

namespace {

const char* const kMacs[] = {"00-1A-2B-3C-4D-71", "00-1A-2B-3C-4D-72", "00-1A-2B-3C-4D-73"};
const char* const kNomes[] = {"Central Sala", "Central Garagem", "Central Jardim"};
QString enderecoDe(int i) { return QStringLiteral("127.0.0.%1").arg(71 + i); }

QStringList linhasTcp(const Central& c)
{
    QStringList r;
    for (const QJsonObject& o : c.registros())
        if (o.value(QStringLiteral("kind")).toString() == QLatin1String("tcp"))
            r << o.value(QStringLiteral("line")).toString();
    return r;
}

// Answers discovery like a central and counts the connection requests; with
// fechaLogo it connects to the PC on each request and closes at once.
class CentralFalsa : public QObject {
public:
    CentralFalsa(const QString& endereco, const char* mac, bool fechaLogo,
                 const QByteArray& nome = QByteArrayLiteral("Central Falsa"))
        : endereco_(endereco), fechaLogo_(fechaLogo)
    {
        for (auto* s : {&proprio_, &difusao_})
            connect(s, &QUdpSocket::readyRead, this, [this, s] { ler(s); });
        proprio_.bind(QHostAddress(endereco), 8760, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint);
        difusao_.bind(QHostAddress(QStringLiteral("127.255.255.255")), 8760,
                      QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint);
        resposta_ = QByteArray("\x6F\x00", 2) + QByteArray::fromHex(QByteArray(mac).replace('-', ""))
                    + nome.leftJustified(26, '\0', true) + QByteArray("2.1").leftJustified(8, '\0')
                    + QByteArray(1, '\0');
    }
    int conexoes = 0;
    int pedidos = 0;

private:
    void ler(QUdpSocket* s)
    {
        while (s->hasPendingDatagrams()) {
            const auto dg = s->receiveDatagram();
            if (dg.data() == QByteArray("\x0B\x00\xFF", 3)) {
                proprio_.writeDatagram(resposta_, dg.senderAddress(), 8760);
            } else if (dg.data() == "GET CONFIG DATA TCP") {
                ++pedidos;
                if (!fechaLogo_)
                    continue;
                auto* t = new QTcpSocket(this);
                t->bind(QHostAddress(endereco_), 0);
                connect(t, &QTcpSocket::connected, t, [this, t] {
                    ++conexoes;
                    t->abort();
                    t->deleteLater();
                });
                connect(t, &QTcpSocket::errorOccurred, t, [t] { t->deleteLater(); });
                t->connectToHost(dg.senderAddress(), 8762);
            }
        }
    }
    QString endereco_;
    bool fechaLogo_;
    QUdpSocket proprio_, difusao_;
    QByteArray resposta_;
};

class CliPush : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        nuvem = new CloudServerFixture;
        CloudServerFixture::Opcoes o;
        o.projetoJson = QStringLiteral(ORVIK_CLI_TEST_DIR "/projeto_varias.json");
        ASSERT_TRUE(nuvem->iniciar(o)) << qPrintable(nuvem->erro());
    }
    static void TearDownTestSuite()
    {
        delete nuvem;
        nuvem = nullptr;
    }
    static QStringList com(QStringList args)
    {
        return QStringList{QStringLiteral("--server"), nuvem->base().toString(), QStringLiteral("push")} + args;
    }
    static Resultado push(const QStringList& args, int limiteMs = 120000)
    {
        return orvik(com(args), nuvem->usuario(), nuvem->senha(), limiteMs);
    }
    static CloudServerFixture* nuvem;
};
CloudServerFixture* CliPush::nuvem = nullptr;

} // namespace

// Three centrals at once: every progress line carries the central's name,
// each central gets its own push on its own connection, the pushes overlap,
// and one outcome per central closes the report.
TEST_F(CliPush, VariasCentraisAoMesmoTempo)
{
    std::vector<std::unique_ptr<Central>> centrais;
    for (int i = 0; i < 3; ++i)
        centrais.push_back(std::make_unique<Central>(enderecoDe(i), QString::fromLatin1(kMacs[i])));
    const auto r = push({"--central", kMacs[0], "--central", kMacs[1], "--central", kMacs[2], "--outputs-only",
                         "--seconds", "2"});
    for (auto& c : centrais)
        c->parar();
    ASSERT_EQ(r.codigo, 0) << qPrintable(r.err) << qPrintable(r.out);
    const QStringList out = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (int i = 0; i < 3; ++i) {
        const QString p = QStringLiteral("[%1] ").arg(QString::fromUtf8(kNomes[i]));
        QStringList daCentral;
        for (const QString& l : out)
            if (l.startsWith(p))
                daCentral << l.mid(p.size());
        EXPECT_EQ(daCentral, QStringList({"Preparando Dispositivos", "Configurando Dispositivos", "Concluindo",
                                          "Concluído", "Concluído"}))
            << kNomes[i] << "\n"
            << qPrintable(r.out);
        EXPECT_TRUE(r.err.contains(p + QStringLiteral("Central %1 (%2) encontrada em %3")
                                           .arg(QString::fromLatin1(kMacs[i]), QString::fromUtf8(kNomes[i]),
                                                enderecoDe(i))))
            << qPrintable(r.err);
        EXPECT_EQ(linhasTcp(*centrais[i]),
                  QStringList({"DELETE OUTPUTCONFIG", QStringLiteral("CONFIG OUTPUT: MAC%") + QString::number(1201 + i) + QStringLiteral(" ID%3 QTDCHAN%1"),
                               "EXITCONFIG"}))
            << kNomes[i];
    }
    // The last three lines are the outcomes, in the order asked.
    ASSERT_GE(out.size(), 3);
    EXPECT_EQ(out.mid(out.size() - 3), QStringList({"[Central Sala] Concluído", "[Central Garagem] Concluído",
                                                    "[Central Jardim] Concluído"}));
    // Side by side: every central connected before any of them was told "EXITCONFIG".
    QList<QDateTime> conexoes, saidas;
    for (auto& c : centrais)
        for (const QJsonObject& o : c->registros()) {
            const QDateTime t = QDateTime::fromString(o.value(QStringLiteral("time")).toString(), Qt::ISODateWithMs);
            if (o.value(QStringLiteral("event")).toString() == QLatin1String("tcp-connected"))
                conexoes << t;
            if (o.value(QStringLiteral("line")).toString() == QLatin1String("EXITCONFIG"))
                saidas << t;
        }
    ASSERT_EQ(conexoes.size(), 3);
    ASSERT_EQ(saidas.size(), 3);
    EXPECT_LT(*std::max_element(conexoes.begin(), conexoes.end()), *std::min_element(saidas.begin(), saidas.end()));
}

// --all pushes to the project's centrals that answer; a central asked for
// that does not answer fails alone, the others go on, the exit code says so.
TEST_F(CliPush, TodasECentralQueNaoResponde)
{
    Central a(enderecoDe(0), QString::fromLatin1(kMacs[0]));
    Central b(enderecoDe(1), QString::fromLatin1(kMacs[1]));
    const auto todas = push({"--all", "--outputs-only", "--seconds", "2"});
    EXPECT_EQ(todas.codigo, 0) << qPrintable(todas.err);
    EXPECT_TRUE(todas.out.endsWith(QStringLiteral("[Central Sala] Concluído\n[Central Garagem] Concluído\n")))
        << qPrintable(todas.out);
    EXPECT_FALSE(todas.out.contains(QStringLiteral("[Central Jardim]")));

    const auto uma = push({"--central", kMacs[0], "--central", kMacs[2], "--outputs-only", "--seconds", "2"});
    a.parar();
    b.parar();
    EXPECT_EQ(uma.codigo, 23) << qPrintable(uma.err);
    EXPECT_TRUE(uma.out.contains(QStringLiteral("[Central Sala] Concluído\n"))) << qPrintable(uma.out);
    EXPECT_TRUE(uma.out.contains(
        QStringLiteral("[Central Jardim] Falhou: A central 00-1A-2B-3C-4D-73 não respondeu na rede local.\n")))
        << qPrintable(uma.out);
    EXPECT_EQ(linhasTcp(a).count(QStringLiteral("EXITCONFIG")), 2);
}

// --json: one object per line for every event, the outcome last.
TEST_F(CliPush, EventosEmJson)
{
    Central a(enderecoDe(0), QString::fromLatin1(kMacs[0]));
    const auto r = push({"--central", kMacs[0], "--outputs-only", "--json", "--seconds", "2"});
    a.parar();
    ASSERT_EQ(r.codigo, 0) << qPrintable(r.err);
    QList<QJsonObject> eventos;
    for (const QString& l : r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        QJsonParseError e;
        const QJsonDocument d = QJsonDocument::fromJson(l.toUtf8(), &e);
        ASSERT_EQ(e.error, QJsonParseError::NoError) << qPrintable(l);
        ASSERT_TRUE(d.isObject()) << qPrintable(l);
        eventos << d.object();
        EXPECT_EQ(d.object().value(QStringLiteral("central")).toString(), QString::fromLatin1(kMacs[0]));
    }
    QStringList tipos, textos;
    for (const auto& o : eventos) {
        tipos << o.value(QStringLiteral("evento")).toString();
        if (tipos.last() == QLatin1String("texto"))
            textos << o.value(QStringLiteral("texto")).toString();
    }
    EXPECT_EQ(tipos.first(), QStringLiteral("encontrada"));
    EXPECT_TRUE(tipos.contains(QStringLiteral("etapa")));
    EXPECT_TRUE(tipos.contains(QStringLiteral("detalhe")));
    EXPECT_EQ(textos, QStringList({"Preparando Dispositivos", "Configurando Dispositivos", "Concluindo", "Concluído"}));
    ASSERT_EQ(tipos.last(), QStringLiteral("resultado"));
    const QJsonObject fim = eventos.last();
    EXPECT_EQ(fim.value(QStringLiteral("estado")).toString(), QStringLiteral("concluido"));
    EXPECT_EQ(fim.value(QStringLiteral("codigo")).toInt(), 0);
    EXPECT_TRUE(fim.value(QStringLiteral("avisos")).toArray().isEmpty());
}

// A central that accepts and closes at once every time: the push ends after
// the limit of attempts with its own exit code.
TEST_F(CliPush, CentralQueSempreDerrubaEsgotaAsTentativas)
{
    CentralFalsa central(enderecoDe(0), kMacs[0], /*fechaLogo*/ true);
    const auto r = push({"--central", kMacs[0], "--outputs-only", "--attempts", "2", "--seconds", "2"}, 90000);
    EXPECT_EQ(r.codigo, 22) << qPrintable(r.err);
    EXPECT_EQ(r.err.section(QLatin1Char('\n'), 1, 1),
              QStringLiteral("A central 127.0.0.71 interrompeu a conexão 2 vezes na etapa 1 de 1; o envio foi "
                             "cancelado."))
        << qPrintable(r.err);
    EXPECT_EQ(r.out.count(QStringLiteral("Preparando Dispositivos\n")), 2);
    EXPECT_GE(central.conexoes, 2);
}

// Ctrl-C or SIGTERM during the push: "EXITCONFIG" reaches the central, the
// connection closes, then the program exits with 128 + the signal.
TEST_F(CliPush, SinalEncerraALigacaoAntesDeSair)
{
    struct Caso {
        int sinal;
        int codigo;
    } casos[] = {{SIGTERM, 143}, {SIGINT, 130}};
    for (const auto& caso : casos) {
        Central central(enderecoDe(0), QString::fromLatin1(kMacs[0]));
        QProcess p;
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ORVIK_USER"), nuvem->usuario());
        env.insert(QStringLiteral("ORVIK_PASSWORD"), nuvem->senha());
        env.insert(QStringLiteral("ORVIK_DISCOVERY_ADDRESS"), QStringLiteral("127.255.255.255"));
        p.setProcessEnvironment(env);
        p.setStandardInputFile(QProcess::nullDevice());
        morreComOTeste(p);
        p.start(QStringLiteral(ORVIK_CLI_BIN), com({"--central", kMacs[0], "--seconds", "2"}));
        ASSERT_TRUE(p.waitForStarted(5000));
        // Once stage 2 has begun on the central.
        QElapsedTimer t;
        t.start();
        while (!linhasTcp(central).contains(QStringLiteral("DELETE MEASURECONFIG")) && t.elapsed() < 60000)
            p.waitForFinished(50);
        ASSERT_TRUE(linhasTcp(central).contains(QStringLiteral("DELETE MEASURECONFIG")));
        ::kill(pid_t(p.processId()), caso.sinal);
        ASSERT_TRUE(p.waitForFinished(10000));
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), caso.codigo);
        const QString err = QString::fromUtf8(p.readAllStandardError());
        EXPECT_TRUE(err.contains(QStringLiteral("Envio interrompido.\n"))) << qPrintable(err);
        const QStringList linhas = linhasTcp(central);
        EXPECT_EQ(linhas.last(), QStringLiteral("EXITCONFIG")) << qPrintable(linhas.join('\n'));
        EXPECT_FALSE(linhas.contains(QStringLiteral("SAVECONFIG2FLASH")));
        // The central saw its connection closed by the PC.
        bool fechou = false;
        for (const QJsonObject& o : central.registros())
            if (o.value(QStringLiteral("event")).toString() == QLatin1String("tcp-closed"))
                fechou = true;
        EXPECT_TRUE(fechou);
        central.parar();
    }
}

// A name with control characters is printed escaped; the same MAC answering
// from two addresses is listed from both and said.
TEST_F(CliPush, DescobertaEscapaControlesEAvisaMacRepetido)
{
    CentralFalsa a(QStringLiteral("127.0.0.77"), kMacs[0], false, QByteArray("Sala\nFalsa\t\x1b[31m\rX"));
    CentralFalsa b(QStringLiteral("127.0.0.78"), kMacs[0], false, QByteArray("Sala"));
    const auto r = orvik({"discover", "--seconds", "2"}, QString(), QString(), 30000);
    ASSERT_EQ(r.codigo, 0) << qPrintable(r.err);
    EXPECT_TRUE(r.out.contains(QStringLiteral("00-1A-2B-3C-4D-71\t127.0.0.77\tSala\\nFalsa\\t\\u001b[31m\\rX\t2.1\n")))
        << qPrintable(r.out);
    EXPECT_TRUE(r.out.contains(QStringLiteral("00-1A-2B-3C-4D-71\t127.0.0.78\tSala\t2.1\n"))) << qPrintable(r.out);
    EXPECT_EQ(r.out.count(QLatin1Char('\x1b')), 0);
    const QString aviso = QStringLiteral("Aviso: a central 00-1A-2B-3C-4D-71 respondeu de mais de um endereço: ");
    EXPECT_TRUE(r.err.contains(aviso + QStringLiteral("127.0.0.77, 127.0.0.78"))
                || r.err.contains(aviso + QStringLiteral("127.0.0.78, 127.0.0.77")))
        << qPrintable(r.err);
}

// push does not pick one of two addresses answering for the same MAC: it
// refuses until --address names the right one, and then the other gets nothing.
TEST_F(CliPush, PushRecusaMacRepetidoSemAddress)
{
    Central central(enderecoDe(0), QString::fromLatin1(kMacs[0]));
    CentralFalsa impostora(QStringLiteral("127.0.0.77"), kMacs[0], false);
    const auto recusado = push({"--central", kMacs[0], "--outputs-only", "--seconds", "2"});
    EXPECT_EQ(recusado.codigo, 24) << qPrintable(recusado.err);
    EXPECT_TRUE(recusado.err.startsWith(QStringLiteral("A central 00-1A-2B-3C-4D-71 respondeu de mais de um endereço: ")))
        << qPrintable(recusado.err);
    EXPECT_TRUE(recusado.err.contains(QStringLiteral("--address")));
    EXPECT_TRUE(linhasTcp(central).isEmpty());

    const auto escolhido = push({"--central", kMacs[0], "--outputs-only", "--seconds", "2", "--address", "127.0.0.71"});
    central.parar();
    EXPECT_EQ(escolhido.codigo, 0) << qPrintable(escolhido.err);
    EXPECT_EQ(linhasTcp(central).last(), QStringLiteral("EXITCONFIG"));
    EXPECT_EQ(impostora.pedidos, 0);
}
