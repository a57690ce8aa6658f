// The service in-process over loopback with a manual test clock: slowed-down
// failed logins and the benchmark latency wait on timers and never hold up
// other requests.
#include "common/PostgresTeste.h"
#include "HttpTeste.h"
#include "common/TestClock.h"
#include "server/ServicoCloud.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

class Local : public ::testing::Test {
protected:
    void SetUp() override
    {
        caminho = bancoDeTeste(dir.filePath("t.db"));
        banco = std::make_unique<TBancoServidor>(caminho, QStringLiteral(ORVIK_TEST_DATA_DIR));
        banco->abrir();
        ana = banco->criarUsuario({{"nome", "ana"}}, "senha-ana");
        bia = banco->criarUsuario({{"nome", "bia"}}, "senha-bia");
        servico = std::make_unique<TServicoCloud>(*banco, relogio);
        servico->setLimitador(TLimitadorLogin({3, 500, 4000, 60000}));
        ASSERT_GT(servico->escutar(QHostAddress::LocalHost, 0), 0);
        url = servico->enderecoBase();
        url.setPath("/orviksistema/research/webservice.php");
    }
    QNetworkReply* login(const QString& nome, const QString& senha)
    {
        return http.iniciarPost(url, Soap::montarRequisicao("get_usuario_id", {nome, senha}));
    }
    static int id(QNetworkReply* r) { return HttpTeste::valor("get_usuario_id", HttpTeste::ler(r)).toInt(); }

    TestClock relogio{TestClock::Mode::Manual};
    QTemporaryDir dir;
    QString caminho;
    std::unique_ptr<TBancoServidor> banco;
    std::unique_ptr<TServicoCloud> servico;
    int ana = 0, bia = 0;
    QUrl url;
    HttpTeste http;
};

TEST_F(Local, FailedLoginsSlowDownThatNameOnly)
{
    for (int i = 0; i < 3; ++i) {
        QNetworkReply* r = login("ana", "errada");
        ASSERT_TRUE(HttpTeste::ate([r] { return r->isFinished(); })) << i;
        EXPECT_EQ(id(r), 0);
    }
    EXPECT_EQ(servico->limitador().falhas("ana"), 3);
    EXPECT_TRUE(relogio.pauses().isEmpty());

    // the next attempt for "ana", even with the right password, waits its turn
    QNetworkReply* lenta = login("ana", "senha-ana");
    ASSERT_TRUE(HttpTeste::ate([&] { return relogio.pendingCount() == 1; }));
    EXPECT_EQ(relogio.pauses(), QList<int>{500});
    // meanwhile other users are served at once
    QNetworkReply* outra = login("bia", "senha-bia");
    ASSERT_TRUE(HttpTeste::ate([outra] { return outra->isFinished(); }));
    EXPECT_EQ(id(outra), bia);
    QNetworkReply* tabela = http.iniciarPost(url, Soap::montarRequisicao("get_tabela_gerador", {0}));
    EXPECT_FALSE(lenta->isFinished());

    relogio.advance(499);
    HttpTeste::ate([] { return false; }, 50);
    EXPECT_FALSE(lenta->isFinished());
    relogio.advance(1);
    ASSERT_TRUE(HttpTeste::ate([lenta] { return lenta->isFinished(); }));
    EXPECT_EQ(id(lenta), ana);
    // the success forgot the failures
    EXPECT_EQ(servico->limitador().falhas("ana"), 0);
    HttpTeste::ate([tabela] { return tabela->isFinished(); });
}

TEST_F(Local, FailedLoginsThroughAnotherInstanceSlowDownHere)
{
    if (!PostgresTeste::emUso())
        GTEST_SKIP() << "instances share their failed logins through PostgreSQL";
    TBancoServidor outroBanco(caminho, QStringLiteral(ORVIK_TEST_DATA_DIR));
    outroBanco.abrir();
    TServicoCloud outro(outroBanco, relogio);
    outro.setLimitador(TLimitadorLogin({3, 500, 4000, 60000}));
    ASSERT_GT(outro.escutar(QHostAddress::LocalHost, 0), 0);
    QUrl urlOutro = outro.enderecoBase();
    urlOutro.setPath(url.path());
    for (int i = 0; i < 3; ++i) {
        QNetworkReply* r = http.iniciarPost(urlOutro, Soap::montarRequisicao("get_usuario_id", {"ana", "errada"}));
        ASSERT_TRUE(HttpTeste::ate([r] { return r->isFinished(); })) << i;
        EXPECT_EQ(id(r), 0);
    }
    EXPECT_EQ(servico->limitador().falhas("ana"), 0); // none through this instance
    // this instance slows the name and address down as well
    QNetworkReply* r = login("ana", "senha-ana");
    ASSERT_TRUE(HttpTeste::ate([&] { return relogio.pendingCount() == 1; }));
    ASSERT_EQ(relogio.pauses().size(), 1);
    EXPECT_GT(relogio.pauses().first(), 0);
    EXPECT_LE(relogio.pauses().first(), 500);
    relogio.advance(500);
    ASSERT_TRUE(HttpTeste::ate([r] { return r->isFinished(); }));
    EXPECT_EQ(id(r), ana);
}

TEST_F(Local, BasicAuthenticationFailuresCountToo)
{
    const QByteArray req = Soap::montarRequisicao("get_tabela_icones", {0});
    for (int i = 0; i < 3; ++i) {
        QNetworkReply* r = http.iniciarPost(url, req, "bia", "errada");
        ASSERT_TRUE(HttpTeste::ate([r] { return r->isFinished(); }));
        EXPECT_EQ(HttpTeste::ler(r).status, 401);
    }
    QNetworkReply* r = http.iniciarPost(url, req, "bia", "errada");
    ASSERT_TRUE(HttpTeste::ate([&] { return relogio.pendingCount() == 1; }));
    relogio.advance(500);
    ASSERT_TRUE(HttpTeste::ate([r] { return r->isFinished(); }));
    EXPECT_EQ(HttpTeste::ler(r).status, 401);
    EXPECT_EQ(servico->limitador().falhas("bia"), 4);
}

TEST_F(Local, LatencyDelaysEveryAnswerOnTheClock)
{
    servico->setLatenciaMs(250);
    QNetworkReply* r = login("ana", "senha-ana");
    ASSERT_TRUE(HttpTeste::ate([&] { return relogio.pendingCount() == 1; }));
    EXPECT_FALSE(r->isFinished());
    EXPECT_EQ(relogio.pauses(), QList<int>{250});
    relogio.advance(250);
    ASSERT_TRUE(HttpTeste::ate([r] { return r->isFinished(); }));
    EXPECT_EQ(id(r), ana);
}

TEST_F(Local, LatencyDelaysConcurrentRequestsTogether)
{
    servico->setLatenciaMs(250);
    QList<QNetworkReply*> r;
    for (int i = 0; i < 4; ++i)
        r.append(http.iniciarPost(url, Soap::montarRequisicao("get_tabela_gerador", {0})));
    // every request waits at the same time, not one after the other
    ASSERT_TRUE(HttpTeste::ate([&] { return relogio.pendingCount() == 4; }));
    relogio.advance(250);
    ASSERT_TRUE(HttpTeste::ate([&] { return std::all_of(r.begin(), r.end(), [](QNetworkReply* x) { return x->isFinished(); }); }));
    EXPECT_EQ(relogio.pauses(), QList<int>(4, 250));
}

TEST_F(Local, ConnectionsStayUsableForManyCalls)
{
    // one keep-alive connection carries a whole sequence of calls
    for (int i = 0; i < 50; ++i) {
        const auto r = http.chamar(url, "get_tabela_centrais", {ana, "ana", "senha-ana"}, "ana", "senha-ana");
        ASSERT_EQ(r.status, 200) << i;
    }
    EXPECT_EQ(servico->atendidos(), 50);
}

} // namespace
