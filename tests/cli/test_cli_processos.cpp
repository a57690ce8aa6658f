// The orvik program against orvik-cloud and simulated centrals on loopback:
// its exit codes and messages, the dry run, the JSON, the discovery.
#include "CliTestUtil.h"

#include <QHostAddress>
#include <QNetworkDatagram>
#include <QUdpSocket>

#include <gtest/gtest.h>

using namespace clitest;

namespace {

// Answers discovery like a central, and nothing else: it never connects.
class SoDescoberta : public QObject {
public:
    SoDescoberta(const QString& endereco, const QByteArray& mac)
    {
        for (auto* s : {&proprio_, &difusao_}) {
            connect(s, &QUdpSocket::readyRead, this, [this, s] { ler(s); });
        }
        proprio_.bind(QHostAddress(endereco), 8760, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint);
        difusao_.bind(QHostAddress(QStringLiteral("127.255.255.255")), 8760,
                      QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint);
        resposta_ = QByteArray("\x6F\x00", 2) + mac + QByteArray("Sem conexao").leftJustified(26, '\0')
                    + QByteArray("2.1").leftJustified(8, '\0') + QByteArray(1, '\0');
    }
    int pedidos = 0;

private:
    void ler(QUdpSocket* s)
    {
        while (s->hasPendingDatagrams()) {
            const auto dg = s->receiveDatagram();
            if (dg.data() == QByteArray("\x0B\x00\xFF", 3))
                proprio_.writeDatagram(resposta_, dg.senderAddress(), 8760);
            else if (dg.data() == "GET CONFIG DATA TCP")
                ++pedidos;
        }
    }
    QUdpSocket proprio_, difusao_;
    QByteArray resposta_;
};

class CliProcessos : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        nuvem = new CloudServerFixture;
        CloudServerFixture::Opcoes o;
        o.projetoJson = projetoExemplo();
        ASSERT_TRUE(nuvem->iniciar(o)) << qPrintable(nuvem->erro());
    }
    static void TearDownTestSuite()
    {
        delete nuvem;
        nuvem = nullptr;
    }
    static QStringList com(QStringList args)
    {
        return QStringList{QStringLiteral("--server"), nuvem->base().toString()} + args;
    }
    static CloudServerFixture* nuvem;
};
CloudServerFixture* CliProcessos::nuvem = nullptr;

} // namespace

TEST_F(CliProcessos, CodigosDeSaidaEMensagens)
{
    const QString u = nuvem->usuario(), s = nuvem->senha();
    struct Caso {
        const char* nome;
        QStringList args;
        QString usuario, senha;
        int codigo;
        const char* mensagem; // first line of stderr
    } casos[] = {
        {"refused login", com({"show"}), u, QStringLiteral("errada"), 2, "Usuário ou Senha Inválido"},
        {"central outside the project", com({"push", "--central", "00-00-00-00-00-99"}), u, s, 6,
         "A central 00-00-00-00-00-99 não faz parte do projeto."},
        {"central not on the LAN", com({"push", "--central", kMacExemplo, "--seconds", "1"}), u, s, 3,
         "A central 00-1A-2B-3C-4D-61 não respondeu na rede local."},
        {"no credentials without a terminal", com({"show"}), QString(), QString(), 1, "Informe o usuário e a senha."},
    };
    for (const auto& c : casos) {
        const auto r = orvik(c.args, c.usuario, c.senha, 30000);
        EXPECT_EQ(r.codigo, c.codigo) << c.nome << ": " << qPrintable(r.err);
        EXPECT_EQ(r.err.section(QLatin1Char('\n'), 0, 0), QString::fromUtf8(c.mensagem)) << c.nome;
        // The technical detail comes on its own line.
        EXPECT_FALSE(r.err.section(QLatin1Char('\n'), 1, 1).isEmpty()) << c.nome;
        EXPECT_FALSE(r.err.contains(s) && c.senha == s) << "password shown: " << c.nome;
    }
}

TEST_F(CliProcessos, ServicoForaDoAr)
{
    const auto r = orvik({"--server", "http://127.0.0.1:1", "show"}, QStringLiteral("a"), QStringLiteral("b"), 60000);
    EXPECT_EQ(r.codigo, 4) << qPrintable(r.err);
    EXPECT_FALSE(r.err.section(QLatin1Char('\n'), 0, 0).isEmpty());
    EXPECT_FALSE(r.err.section(QLatin1Char('\n'), 1, 1).isEmpty());
}

// A central that answers the discovery but never connects: the time limit ends the push.
TEST_F(CliProcessos, CentralQueNaoConecta)
{
    SoDescoberta falsa(QStringLiteral("127.0.0.63"), QByteArray::fromHex("001A2B3C4D61"));
    QElapsedTimer t;
    t.start();
    const auto r = orvik(com({"push", "--central", kMacExemplo, "--seconds", "2", "--connect-timeout", "2"}),
                         nuvem->usuario(), nuvem->senha(), 60000);
    EXPECT_EQ(r.codigo, 5) << qPrintable(r.err);
    EXPECT_EQ(r.err.section(QLatin1Char('\n'), 1, 1), QStringLiteral("A central 00-1A-2B-3C-4D-61 não se conectou em 2 s."))
        << qPrintable(r.err);
    EXPECT_TRUE(r.err.contains(QStringLiteral("etapa 1 de 10")));
    EXPECT_EQ(r.out, QStringLiteral("Aguardando Conexão\n"));
    EXPECT_EQ(falsa.pedidos, 2); // the request, and again once the listener was up
    EXPECT_LT(t.elapsed(), 30000);
}

TEST_F(CliProcessos, EnsaioMostraOQueSeriaEnviadoEAvisa)
{
    const auto r = orvik(com({"push", "--central", kMacExemplo, "--dry-run"}), nuvem->usuario(), nuvem->senha());
    ASSERT_EQ(r.codigo, 0) << qPrintable(r.err);
    const QStringList l = r.out.split(QLatin1Char('\n'));
    for (const char* linha : {"tcp: CONFIG OUTPUT: MAC%1201 ID%3 QTDCHAN%2", "tcp: CONFIG MEASURE: MAC%1201 ID%3 QTDCHAN%2",
                              "udp: \"CONFIG ZANDRILOX: ID%9 MAC%4001 %1 %0 %1 \"",
                              "quadro: 14 01 34 08 0C 00 ** ** ** ** ** ** ** ** **",
                              "tcp: CONFIG TASK: TH%7 TM%30 RD%62 SCN%2",
                              "tcp: INPUT CENAS: MAC%2001 BTN%1 SCN%1 BTN%2 SCN%2",
                              "tcp: INPUT CENAS: MAC%2100 BTN%1 SCN%2 BTN%2 SCN%1",
                              "tcp: CENA%1 SEND ID%3 MAC%1201 CHAN%1 = %100 , DELAY_MS%500 , SEND ID%2 MAC%1300 IRCODE%1 END",
                              "tcp: SAVECONFIG2FLASH", "texto: Concluído"})
        EXPECT_TRUE(l.contains(QString::fromUtf8(linha))) << linha;
    EXPECT_TRUE(r.err.contains(QStringLiteral(
        "Aviso: Interface de acesso \"Portão\" (MAC 2100): senha da posição 2 não enviada, tem 5 caracteres ou menos")))
        << qPrintable(r.err);
    EXPECT_TRUE(r.err.contains(
        QStringLiteral("Aviso: Keypad \"Keypad Entrada\" (MAC 2001): botão 3 (tecla 42) ignorado, nenhuma cena associada")));
    EXPECT_TRUE(l.last().isEmpty() && l[l.size() - 2].startsWith(QStringLiteral("Total das pausas: ")));
    EXPECT_TRUE(l[l.size() - 2].endsWith(QStringLiteral("avisos: 2")));
    EXPECT_FALSE(r.out.contains(QStringLiteral("482915")) || r.out.contains(QStringLiteral("04 08 02 09")));
}

TEST_F(CliProcessos, ShowCompletoEmJson)
{
    const auto r = orvik(com({"show", "--central", kMacExemplo, "--full"}), nuvem->usuario(), nuvem->senha());
    ASSERT_EQ(r.codigo, 0) << qPrintable(r.err);
    const QJsonObject c = QJsonDocument::fromJson(r.out.toUtf8()).object();
    EXPECT_EQ(c.value(QStringLiteral("mac")).toString(), QString::fromLatin1(kMacExemplo));
    EXPECT_EQ(c.value(QStringLiteral("ldispositivos")).toArray().size(), 3);
    EXPECT_EQ(c.value(QStringLiteral("lcenas")).toArray().size(), 2);
    EXPECT_EQ(c.value(QStringLiteral("lkeypads")).toArray().size(), 2);
    EXPECT_FALSE(r.out.contains(QStringLiteral("482915")));
    // The short loading has no scenes.
    const auto curta = orvik(com({"show"}), nuvem->usuario(), nuvem->senha());
    ASSERT_EQ(curta.codigo, 0) << qPrintable(curta.err);
    const QJsonObject b = QJsonDocument::fromJson(curta.out.toUtf8()).object();
    const QJsonArray centrais = b.value(QStringLiteral("lcentrais")).toArray();
    ASSERT_EQ(centrais.size(), 1);
    EXPECT_EQ(centrais[0].toObject().value(QStringLiteral("ldispositivos")).toArray().size(), 3);
    EXPECT_TRUE(centrais[0].toObject().value(QStringLiteral("lcenas")).toArray().isEmpty());
}

TEST_F(CliProcessos, DescobertaListaAsCentrais)
{
    Central a(QStringLiteral("127.0.0.64"), QStringLiteral("00-1A-2B-3C-4D-64"));
    Central b(QStringLiteral("127.0.0.65"), QStringLiteral("00-1A-2B-3C-4D-65"));
    const auto r = orvik({"discover", "--seconds", "2"}, QString(), QString(), 30000);
    ASSERT_EQ(r.codigo, 0) << qPrintable(r.err);
    EXPECT_TRUE(r.out.contains(QStringLiteral("00-1A-2B-3C-4D-64\t127.0.0.64\tCentral Exemplo\t2.1\n"))) << qPrintable(r.out);
    EXPECT_TRUE(r.out.contains(QStringLiteral("00-1A-2B-3C-4D-65\t127.0.0.65\tCentral Exemplo\t2.1\n")));
    const auto j = orvik({"discover", "--seconds", "1", "--json"}, QString(), QString(), 30000);
    ASSERT_EQ(j.codigo, 0);
    const QJsonArray arr = QJsonDocument::fromJson(j.out.toUtf8()).array();
    QStringList macs;
    for (const auto& v : arr)
        macs << v.toObject().value(QStringLiteral("mac")).toString();
    EXPECT_TRUE(macs.contains(QStringLiteral("00-1A-2B-3C-4D-64")) && macs.contains(QStringLiteral("00-1A-2B-3C-4D-65")));
}
