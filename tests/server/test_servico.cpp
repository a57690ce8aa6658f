// orvik-cloud as a real process over loopback HTTP: the security rules, the
// WSDL, the tool's login sequence on the demo project, and the web pages.
#include "common/CloudServerFixture.h"
#include "HttpTeste.h"
#include "LinhasXml.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrlQuery>

namespace {

class Servico : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        servidor = new CloudServerFixture;
        CloudServerFixture::Opcoes o;
        o.usuario = "ana";
        ASSERT_TRUE(servidor->iniciar(o)) << servidor->erro().toStdString();
        // a second user with the demo project, added while the service runs
        senhaDemo = "senha-demo-" + QString::number(QDateTime::currentMSecsSinceEpoch());
        QString saida;
        ASSERT_EQ(servidor->executar({"seed", "--demo", ORVIK_DEMO_JSON}, senhaDemo, &saida), 0) << saida.toStdString();
    }
    static void TearDownTestSuite()
    {
        delete servidor;
        servidor = nullptr;
    }

    QVariant chamar(const QString& op, const QVariantList& args, const QString& u, const QString& s)
    {
        const auto r = http.chamar(servidor->servico(), op, args, u, s);
        EXPECT_EQ(r.status, 200) << op.toStdString() << " " << r.corpo.left(400).toStdString();
        return HttpTeste::valor(op, r);
    }
    QVariant comoAna(const QString& op, const QVariantList& args)
    {
        return chamar(op, args, servidor->usuario(), servidor->senha());
    }
    QVariant comoDemo(const QString& op, const QVariantList& args) { return chamar(op, args, "demo", senhaDemo); }
    int uclDemo()
    {
        return linhasXml(comoDemo("get_user_central_local", {"demo", senhaDemo}).toString()).value(0)["id"].toInt();
    }

    static CloudServerFixture* servidor;
    static QString senhaDemo;
    HttpTeste http;
};
CloudServerFixture* Servico::servidor = nullptr;
QString Servico::senhaDemo;

QByteArray envelope(const QByteArray& corpo)
{
    return "<?xml version=\"1.0\"?><e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\""
           " xmlns:n=\"urn:orvikvelantra\"><e:Body>"
        + corpo + "</e:Body></e:Envelope>";
}

TEST_F(Servico, WsdlNamesThisServiceAddress)
{
    const auto r = http.get(servidor->wsdl());
    ASSERT_EQ(r.status, 200);
    EXPECT_TRUE(r.cabecalho("content-type").startsWith("text/xml"));
    EXPECT_EQ(Soap::lerEnderecoWsdl(r.corpo), servidor->servico());
}

TEST_F(Servico, SecurityRules)
{
    const QUrl url = servidor->servico();
    const QString ana = servidor->usuario(), senha = servidor->senha();
    const int ucl = uclDemo();
    ASSERT_GT(ucl, 0);
    struct Caso {
        const char* nome;
        QByteArray corpo;
        QString usuario, senha;
        int status;
        const char* fault;        // expected faultstring fragment, "" when none
        const char* tabelaVazia;  // operation whose table answer must be empty
    };
    const QByteArray icones = Soap::montarRequisicao("get_tabela_icones", {0});
    const Caso casos[] = {
        {"no authentication", icones, {}, {}, 401, "Autenticação", nullptr},
        {"wrong password", icones, ana, "errada", 401, "inválidos", nullptr},
        {"unknown user", icones, "ninguem", "x", 401, "inválidos", nullptr},
        {"malformed authorization", icones, ":", "", 401, "", nullptr},
        {"another user's devices", Soap::montarRequisicao("get_tabela_dispositivos", {ucl}), ana, senha, 200, "",
         "get_tabela_dispositivos"},
        {"another user's scenes", Soap::montarRequisicao("get_tabela_cenas_agendamento", {ucl}), ana, senha, 200, "",
         "get_tabela_cenas_agendamento"},
        {"doctype", "<?xml version=\"1.0\"?><!DOCTYPE e [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;\">]>"
                        + envelope("<n:get_usuario_id><nome>&b;</nome><senha>x</senha></n:get_usuario_id>"),
         {}, {}, 500, "DOCTYPE", nullptr},
        {"body over 1 MiB", envelope("<n:get_usuario_id><nome>" + QByteArray(Soap::kLimiteRequisicao + 1, 'a')
                                     + "</nome><senha>x</senha></n:get_usuario_id>"),
         {}, {}, 500, "excede", nullptr},
        {"malformed envelope", envelope("<n:get_usuario_id><nome>a</nome>"), {}, {}, 500, "malformad", nullptr},
        {"not xml", "GET / HTTP/1.1", {}, {}, 500, "malformad", nullptr},
        {"unknown operation", envelope("<n:apagar_tudo/>"), ana, senha, 500, "desconhecida", nullptr},
        {"bad integer", envelope("<n:get_tabela_cargas><dispositivos_id>1 OR 1=1</dispositivos_id></n:get_tabela_cargas>"),
         ana, senha, 500, "inválido", nullptr},
    };
    for (const auto& c : casos) {
        const auto r = http.post(url, c.corpo, c.usuario, c.senha);
        EXPECT_EQ(r.status, c.status) << c.nome;
        if (c.status != 200) {
            try {
                Soap::lerResposta(*Operacoes::porNome("get_tabela_icones"), r.corpo);
                ADD_FAILURE() << c.nome << ": no fault";
            } catch (const TSoapError& e) {
                EXPECT_EQ(e.kind, TSoapError::Kind::Fault) << c.nome;
                EXPECT_TRUE(e.mensagem.contains(QString::fromUtf8(c.fault))) << c.nome << ": " << e.mensagem.toStdString();
            }
        }
        if (c.tabelaVazia)
            EXPECT_TRUE(linhasXml(HttpTeste::valor(c.tabelaVazia, r).toString()).isEmpty()) << c.nome;
        if (c.status == 401)
            EXPECT_TRUE(r.cabecalho("www-authenticate").startsWith("Basic")) << c.nome;
        // the service keeps serving after each of them
        EXPECT_EQ(comoAna("get_usuario_id", {ana, senha}).toInt(), servidor->userId()) << c.nome;
    }
    // another user's row cannot be changed
    const int dev = linhasXml(comoDemo("get_tabela_dispositivos", {ucl}).toString()).value(0)["id"].toInt();
    EXPECT_EQ(comoAna("sync_device", {dev, ucl, 7, "x", 3, "2", 1, 0, 0, 0, 3}).toInt(), 0);
    EXPECT_EQ(linhasXml(comoDemo("get_tabela_dispositivos", {ucl}).toString()).size(), 5);
}

TEST_F(Servico, RegistrationNeedsNoLoginAndNamesAreUnique)
{
    auto registrar = [&](const QString& nome) {
        const auto r = http.chamar(servidor->servico(), "sync_user",
                                   {0, 0, nome, "x@y", "Cadastro", "s3nha", 0, "", "", "", "", "", "", "", "", "", "", 1});
        EXPECT_EQ(r.status, 200);
        return HttpTeste::valor("sync_user", r).toInt();
    };
    const int id = registrar("novo-usuario");
    EXPECT_GT(id, 0);
    EXPECT_EQ(registrar("novo-usuario"), 0);
    EXPECT_EQ(registrar(servidor->usuario()), 0);
    EXPECT_EQ(chamar("get_usuario_id", {"novo-usuario", "s3nha"}, {}, {}).toInt(), id);
    EXPECT_EQ(chamar("get_usuario_id", {"novo-usuario", "S3nha"}, {}, {}).toInt(), 0);
    // updates and deletes of a user need the user's own login
    const auto r = http.chamar(servidor->servico(), "sync_user",
                               {id, 0, "novo-usuario", "", "", "", 0, "", "", "", "", "", "", "", "", "", "", 3});
    EXPECT_EQ(r.status, 401);
}

// The calls of a tool login and a full central loading, in their order.
TEST_F(Servico, ToolLoginSequenceOnTheDemo)
{
    const int id = comoDemo("get_usuario_id", {"demo", senhaDemo}).toInt();
    ASSERT_GT(id, 0);
    const auto us = linhasXml(comoDemo("get_tabela_usuarios", {0}).toString());
    ASSERT_EQ(us.size(), 1);
    EXPECT_EQ(us[0]["id"].toInt(), id);
    EXPECT_EQ(us[0]["cidade"], QString::fromUtf8("Florianópolis"));
    const auto links = linhasXml(comoDemo("get_user_central_local", {"demo", senhaDemo}).toString());
    ASSERT_EQ(links.size(), 1);
    EXPECT_EQ(linhasXml(comoDemo("get_tabela_icones", {0}).toString()).size(), 48);
    EXPECT_EQ(linhasXml(comoDemo("get_tabela_gerador", {0}).toString()).size(), 9);
    const auto cs = linhasXml(comoDemo("get_tabela_centrais", {id, "demo", senhaDemo}).toString());
    ASSERT_EQ(cs.size(), 1);
    EXPECT_EQ(cs[0]["id"], links[0]["central_id"]);
    const int ucl = links[0]["id"].toInt();
    int loads = 0, monitors = 0, steps = 0, buttons = 0, keys = 0, passwords = 0;
    for (const auto& d : linhasXml(comoDemo("get_tabela_dispositivos", {ucl}).toString())) {
        loads += linhasXml(comoDemo("get_tabela_cargas", {d["id"].toInt()}).toString()).size();
        monitors += linhasXml(comoDemo("get_tabela_cargas_monitoramento", {d["id"].toInt()}).toString()).size();
    }
    for (const auto& s : linhasXml(comoDemo("get_tabela_cenas_agendamento", {ucl}).toString()))
        steps += linhasXml(comoDemo("get_tabela_cenas_cargas_blocos", {s["id"].toInt()}).toString()).size();
    for (const auto& v : linhasXml(comoDemo("get_tabela_iavs", {ucl}).toString()))
        for (const auto& c : linhasXml(comoDemo("get_tabela_iavs_canais", {v["id"].toInt()}).toString()))
            buttons += linhasXml(comoDemo("get_tabela_iavs_irs", {c["id"].toInt()}).toString()).size();
    for (const auto& k : linhasXml(comoDemo("get_tabela_keypads", {ucl}).toString())) {
        keys += linhasXml(comoDemo("get_tabela_keypads_keys", {k["id"].toInt()}).toString()).size();
        if (k["tipo"] == "12")
            passwords += linhasXml(comoDemo("get_tabela_iat_senhas", {k["id"].toInt()}).toString()).size();
    }
    EXPECT_EQ(loads, 11);
    EXPECT_EQ(monitors, 2);
    EXPECT_EQ(steps, 5);
    EXPECT_EQ(buttons, 4);
    EXPECT_EQ(keys, 6);
    EXPECT_EQ(passwords, 2);
}

TEST_F(Servico, CentralInsertThenLinkAsTheToolDoes)
{
    const QString u = servidor->usuario(), s = servidor->senha();
    const int c = comoAna("sync_central", {0, 1, 0, "00-11-22-33-44-55", "Nova", "1.0", 1, u, s}).toInt();
    ASSERT_GT(c, 0);
    const int l = comoAna("sync_user_central_local", {0, servidor->userId(), c, 1, 1}).toInt();
    ASSERT_GT(l, 0);
    const int d = comoAna("sync_device", {0, l, 7, "Dimmer", 3, "2", 1201, 0, 0, 0, 1}).toInt();
    EXPECT_GT(d, 0);
    // deleting the central, then its link (the tool's order)
    EXPECT_NE(comoAna("sync_central", {c, 1, 0, "", "", "", 3, u, s}).toInt(), 0);
    EXPECT_EQ(comoAna("sync_user_central_local", {l, servidor->userId(), c, 1, 3}).toInt(), 0);
    EXPECT_TRUE(linhasXml(comoAna("get_tabela_dispositivos", {l}).toString()).isEmpty());
}

TEST_F(Servico, AdminCommands)
{
    struct Caso {
        const char* nome;
        QStringList args;
        QString senha;
        int codigo; // 0 ok, non-zero refused
        const char* mensagem;
    };
    const Caso casos[] = {
        {"adduser", {"adduser", "--user", "zeca", "--email", "z@x"}, "senha-zeca", 0, "criado"},
        {"adduser taken name", {"adduser", "--user", "zeca"}, "outra", 1, "já existe"},
        {"adduser without password", {"adduser", "--user", "yuri"}, "", 1, "vazios"},
        {"seed of a missing file", {"seed", "--demo", "/nao/existe.json"}, "x", 1, "ler"},
        {"unknown command", {"apagar"}, "x", 2, "desconhecido"},
    };
    for (const auto& c : casos) {
        QString saida;
        EXPECT_EQ(servidor->executar(c.args, c.senha, &saida), c.codigo) << c.nome << ": " << saida.toStdString();
        EXPECT_TRUE(saida.contains(QString::fromUtf8(c.mensagem))) << c.nome << ": " << saida.toStdString();
    }
    EXPECT_GT(chamar("get_usuario_id", {"zeca", "senha-zeca"}, {}, {}).toInt(), 0);
}

TEST_F(Servico, OtherPathsAndMethods)
{
    EXPECT_EQ(http.get(servidor->servico()).status, 405);
    QUrl outro = servidor->base();
    outro.setPath("/etc/passwd");
    const auto r = http.get(outro);
    EXPECT_EQ(r.status, 404);
    EXPECT_TRUE(QString::fromUtf8(r.corpo).contains(QString::fromUtf8("Página não encontrada")));
}

TEST_F(Servico, WebPagesEscapeAndCheckOwnership)
{
    const QString u = servidor->usuario(), s = servidor->senha();
    const int c = comoAna("sync_central", {0, 1, 0, "AA-BB", "<b>x</b>", "1", 1, u, s}).toInt();
    const int l = comoAna("sync_user_central_local", {0, servidor->userId(), c, 1, 1}).toInt();
    comoAna("sync_device", {0, l, 7, "<script>alert(1)</script>", 3, "2", 1201, 0, 0, 0, 1});
    const int centralDemo = linhasXml(comoDemo("get_user_central_local", {"demo", senhaDemo}).toString())
                                .value(0)["central_id"]
                                .toInt();
    auto abrir = [&](const char* caminho, QList<QPair<QString, QString>> q) {
        QUrl url = servidor->base();
        url.setPath(QString::fromLatin1(caminho));
        QUrlQuery qq;
        for (const auto& [k, v] : q)
            qq.addQueryItem(k, QString::fromUtf8(QUrl::toPercentEncoding(v)));
        url.setQuery(qq);
        return http.get(url);
    };
    const char* central = "/orviksistema/research/login_e_central.php";
    struct Caso {
        const char* nome;
        const char* caminho;
        QList<QPair<QString, QString>> q;
        int status;
        QStringList contem, naoContem;
    };
    const Caso casos[] = {
        {"own central, escaped", central, {{"user", u}, {"pass", s}, {"central", QString::number(c)}}, 200,
         {"&lt;b&gt;x&lt;/b&gt;", "&lt;script&gt;alert(1)&lt;/script&gt;", "Dispositivos", "Cenas", "IR Blasters"},
         {"<b>x</b>", "<script>"}},
        {"wrong password", central, {{"user", u}, {"pass", "errada"}, {"central", QString::number(c)}}, 401,
         {QString::fromUtf8("Usuário ou senha inválidos")}, {"&lt;b&gt;x"}},
        {"another user's central", central, {{"user", u}, {"pass", s}, {"central", QString::number(centralDemo)}}, 403,
         {QString::fromUtf8("não pertence")}, {"Lustre"}},
        {"not a number", central, {{"user", u}, {"pass", s}, {"central", "1 OR 1=1"}}, 403, {}, {}},
        {"demo central", central, {{"user", "demo"}, {"pass", senhaDemo}, {"central", QString::number(centralDemo)}}, 200,
         {"Lustre", "Cinema", "Pausa de 500 ms", QString::fromUtf8("Televisão"), "Liga/Desliga", "agendada às 20:30"}, {}},
        {"login form", "/orvik/web/login.php", {}, 200, {"<form", "name=\"user\"", "name=\"pass\""}, {}},
        {"web login lists centrals", "/orvik/web/login.php", {{"user", u}, {"pass", s}}, 200, {"&lt;b&gt;x&lt;/b&gt;"}, {"<b>x</b>"}},
        {"recovery form", "/orvik/web/tela_recuperar_senha.php", {}, 200, {"name=\"email\""}, {}},
        {"recovery answer", "/orvik/web/tela_recuperar_senha.php", {{"email", "<i>a@b</i>"}}, 200,
         {QString::fromUtf8("não envia e-mails"), "&lt;i&gt;a@b&lt;/i&gt;"}, {"<i>a@b</i>"}},
    };
    for (const auto& cs : casos) {
        const auto r = abrir(cs.caminho, cs.q);
        EXPECT_EQ(r.status, cs.status) << cs.nome;
        EXPECT_TRUE(r.cabecalho("content-type").startsWith("text/html")) << cs.nome;
        const QString html = QString::fromUtf8(r.corpo);
        for (const auto& t : cs.contem)
            EXPECT_TRUE(html.contains(t)) << cs.nome << ": missing " << t.toStdString();
        for (const auto& t : cs.naoContem)
            EXPECT_FALSE(html.contains(t)) << cs.nome << ": has " << t.toStdString();
    }
    // the posted form works like the query
    QUrl url = servidor->base();
    url.setPath(central);
    const QByteArray form = "user=" + QUrl::toPercentEncoding(u) + "&pass=" + QUrl::toPercentEncoding(s)
        + "&central=" + QByteArray::number(c);
    const auto r = http.post(url, form, {}, {}, "application/x-www-form-urlencoded");
    EXPECT_EQ(r.status, 200);
    EXPECT_TRUE(r.corpo.contains("&lt;b&gt;x&lt;/b&gt;"));
}

TEST(ServicoTls, ServesHttpsWithTheGivenCertificate)
{
    const QString openssl = QStandardPaths::findExecutable("openssl");
    if (openssl.isEmpty())
        GTEST_SKIP() << "openssl is not installed";
    QTemporaryDir d;
    QProcess gen;
    gen.setWorkingDirectory(d.path());
    gen.start(openssl, {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "key.pem", "-out", "cert.pem",
                        "-days", "1", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"});
    ASSERT_TRUE(gen.waitForFinished(60000));
    ASSERT_EQ(gen.exitCode(), 0) << gen.readAllStandardError().toStdString();
    CloudServerFixture fx;
    CloudServerFixture::Opcoes o;
    o.argumentosExtras = {"--tls-cert", d.filePath("cert.pem"), "--tls-key", d.filePath("key.pem")};
    ASSERT_TRUE(fx.iniciar(o)) << fx.erro().toStdString();
    EXPECT_EQ(fx.base().scheme(), "https");

    HttpTeste http;
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    ssl.addCaCertificates(QSslCertificate::fromPath(d.filePath("cert.pem")));
    QNetworkRequest r(fx.wsdl());
    r.setSslConfiguration(ssl);
    QNetworkReply* reply = http.nam.get(r);
    ASSERT_TRUE(HttpTeste::ate([reply] { return reply->isFinished(); }));
    const auto w = HttpTeste::ler(reply);
    ASSERT_EQ(w.status, 200) << int(w.erro);
    EXPECT_EQ(Soap::lerEnderecoWsdl(w.corpo).scheme(), "https");
    // a client that does not trust the certificate is refused by TLS
    HttpTeste outro; // a new connection, without the certificate
    const auto semCa = outro.get(fx.wsdl());
    EXPECT_NE(semCa.erro, QNetworkReply::NoError);
    // bad key files stop the program with a message
    CloudServerFixture ruim;
    o.argumentosExtras = {"--tls-cert", d.filePath("cert.pem"), "--tls-key", d.filePath("nao-existe.pem")};
    o.tempoLimiteMs = 10000;
    EXPECT_FALSE(ruim.iniciar(o));
    EXPECT_TRUE(ruim.erro().contains("TLS")) << ruim.erro().toStdString();
}

} // namespace
