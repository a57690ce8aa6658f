// The service in-process over loopback under hostile clients: oversized and
// pathological requests, password spraying and lock-out attempts, idle and
// slow connections, the authentication scheme's spelling, the web session,
// and what an operator reads (access log, health, metrics).
#include "HttpTeste.h"
#include "common/TestClock.h"
#include "server/LimitesXml.h"
#include "server/PaginasWeb.h"
#include "server/ServicoCloud.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <condition_variable>
#include <mutex>

namespace {

// A raw HTTP exchange on its own connection (optionally from another
// loopback address), driven by the event loop.
struct Bruto {
    std::unique_ptr<QTcpSocket> s = std::make_unique<QTcpSocket>();
    QByteArray recebido;
    bool fechado = false;

    bool conectar(quint16 porta, const QString& origem = {})
    {
        QObject::connect(s.get(), &QTcpSocket::readyRead, [this] { recebido += s->readAll(); });
        QObject::connect(s.get(), &QTcpSocket::disconnected, [this] { fechado = true; });
        if (!origem.isEmpty() && !s->bind(QHostAddress(origem)))
            return false;
        s->connectToHost(QHostAddress::LocalHost, porta);
        return HttpTeste::ate([this] { return s->state() == QAbstractSocket::ConnectedState || fechado; }, 5000)
            && !fechado;
    }
    void enviar(const QByteArray& b) { s->write(b); }
    // A whole answer is in (head and Content-Length bytes of body).
    bool completa() const
    {
        const qsizetype f = recebido.indexOf("\r\n\r\n");
        if (f < 0)
            return false;
        return recebido.size() >= f + 4 + tamanho();
    }
    qsizetype tamanho() const
    {
        const QByteArray cab = recebido.left(recebido.indexOf("\r\n\r\n")).toLower();
        const qsizetype i = cab.indexOf("content-length:");
        return i < 0 ? 0 : cab.mid(i + 15, cab.indexOf('\r', i) - i - 15).trimmed().toLongLong();
    }
    bool esperar(int ms = 10000)
    {
        return HttpTeste::ate([this] { return completa() || fechado; }, ms) && completa();
    }
    int status() const { return recebido.mid(9, 3).toInt(); }
    QByteArray corpo() const { return recebido.mid(recebido.indexOf("\r\n\r\n") + 4); }
    QByteArray cabecalho(const QByteArray& nome) const
    {
        for (const QByteArray& l : recebido.left(recebido.indexOf("\r\n\r\n")).split('\n'))
            if (l.toLower().startsWith(nome.toLower() + ':'))
                return l.mid(nome.size() + 1).trimmed();
        return {};
    }
};

QByteArray post(const QByteArray& corpo, const QByteArray& extra = {})
{
    return "POST /orviksistema/research/webservice.php HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: text/xml\r\n"
           "Content-Length: "
        + QByteArray::number(corpo.size()) + "\r\n" + extra + "\r\n" + corpo;
}
QByteArray basic(const QByteArray& esquema, const QByteArray& u, const QByteArray& s)
{
    return "Authorization: " + esquema + ' ' + (u + ':' + s).toBase64() + "\r\n";
}
QByteArray get(const QByteArray& caminho, const QByteArray& extra = {})
{
    return "GET " + caminho + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + extra + "\r\n";
}

qint64 rssKb()
{
    QFile f("/proc/self/status");
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& l : f.readAll().split('\n'))
        if (l.startsWith("VmRSS:"))
            return l.mid(6).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

class Ataques : public ::testing::Test {
protected:
    void SetUp() override
    {
        banco = std::make_unique<TBancoServidor>(dir.filePath("t.db"), QStringLiteral(ORVIK_TEST_DATA_DIR));
        banco->abrir();
        ana = banco->criarUsuario({{"nome", "ana"}}, "senha-ana");
        bia = banco->criarUsuario({{"nome", "bia"}}, "senha-bia");
        servico = std::make_unique<TServicoCloud>(*banco, real);
    }
    void iniciar()
    {
        porta = servico->escutar(QHostAddress::LocalHost, 0);
        ASSERT_GT(porta, 0);
        url = servico->enderecoBase();
        url.setPath("/orviksistema/research/webservice.php");
    }
    Bruto* abrir(const QString& origem = {})
    {
        auto b = std::make_unique<Bruto>();
        EXPECT_TRUE(b->conectar(porta, origem));
        brutos.push_back(std::move(b));
        return brutos.back().get();
    }
    // One exchange on a new connection; the answer (or whatever came).
    Bruto* trocar(const QByteArray& pedido, const QString& origem = {})
    {
        Bruto* b = abrir(origem);
        b->enviar(pedido);
        b->esperar();
        return b;
    }
    QByteArray login(const QString& nome, const QString& senha)
    {
        return post(Soap::montarRequisicao("get_usuario_id", {nome, senha}));
    }
    static int id(const Bruto* b) { return Soap::lerResposta(*Operacoes::porNome("get_usuario_id"), b->corpo()).toInt(); }

    QTemporaryDir dir;
    RealClock real;
    TestClock manual{TestClock::Mode::Manual};
    std::unique_ptr<TBancoServidor> banco;
    std::unique_ptr<TServicoCloud> servico;
    std::vector<std::unique_ptr<Bruto>> brutos;
    int ana = 0, bia = 0;
    quint16 porta = 0;
    QUrl url;
};

TEST(LimitesXmlTest, RefusesWhatNoRequestNeeds)
{
    const QByteArray env = Soap::montarRequisicao("get_usuario_id", {"ana", "x"});
    auto atributos = [](int n) {
        QByteArray a;
        for (int i = 0; i < n; ++i)
            a += " a" + QByteArray::number(i) + "=\"\"";
        return "<e:Envelope xmlns:e=\"urn:x\"><e:Body><n:op" + a + "/></e:Body></e:Envelope>";
    };
    struct Caso {
        const char* nome;
        QByteArray xml;
        const char* erro; // fragment of the refusal, "" when within bounds
    };
    const Caso casos[] = {
        {"a real request", env, ""},
        {"32 attributes", atributos(32), ""},
        {"80 000 empty attributes", atributos(80000), "atributos demais"},
        {"deep nesting", QByteArray("<a>").repeated(40) + QByteArray("</a>").repeated(40), "aninhado"},
        {"a long element name", "<" + QByteArray(300, 'n') + "/>", "longo"},
        {"a long attribute name", "<a " + QByteArray(300, 'b') + "=\"\"/>", "longo"},
        {"many elements", "<r>" + QByteArray("<x/>").repeated(5000) + "</r>", "elementos demais"},
        {"markup inside comments, CDATA and values does not count",
         "<r><!-- <a b=\"\" c=\"\"> --><![CDATA[<x><x><x>]]><v a=\"<<<\"/></r>", ""},
        {"closed empty elements do not nest", "<r>" + QByteArray("<x/>").repeated(100) + "</r>", ""},
    };
    for (const auto& c : casos) {
        const QString e = LimitesXml::verificar(c.xml);
        if (*c.erro)
            EXPECT_TRUE(e.contains(QString::fromUtf8(c.erro))) << c.nome << ": " << e.toStdString();
        else
            EXPECT_TRUE(e.isEmpty()) << c.nome << ": " << e.toStdString();
    }
}

TEST_F(Ataques, PathologicalXmlIsRefusedBeforeParsingAndHoldsUpNoOne)
{
    iniciar();
    // a request whose body is still coming holds its own connection only
    Bruto* lento = abrir();
    lento->enviar("POST /orviksistema/research/webservice.php HTTP/1.1\r\nHost: x\r\nContent-Length: 5000\r\n\r\n<?xml");
    QByteArray a;
    for (int i = 0; i < 80000; ++i)
        a += " a" + QByteArray::number(i) + "=\"\"";
    Bruto* r = trocar(post("<?xml version=\"1.0\"?><e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\">"
                           "<e:Body><n:get_usuario_id xmlns:n=\"urn:orvikvelantra\""
                           + a + "><nome>a</nome><senha>b</senha></n:get_usuario_id></e:Body></e:Envelope>"));
    ASSERT_TRUE(r->completa());
    EXPECT_EQ(r->status(), 500);
    EXPECT_TRUE(QString::fromUtf8(r->corpo()).contains("atributos demais")) << r->corpo().left(300).toStdString();
    Bruto* normal = trocar(login("ana", "senha-ana"));
    ASSERT_TRUE(normal->completa());
    EXPECT_EQ(id(normal), ana);
    EXPECT_FALSE(lento->completa());
}

TEST_F(Ataques, BodiesOverTheLimitAreNeverBuffered)
{
    iniciar();
    // declared far over the limit: refused at once, nothing of the body read
    Bruto* enorme = abrir();
    enorme->enviar("POST /orviksistema/research/webservice.php HTTP/1.1\r\nHost: x\r\nContent-Type: text/xml\r\n"
                   "Content-Length: 8589934592\r\n\r\n");
    ASSERT_TRUE(enorme->esperar());
    EXPECT_EQ(enorme->status(), 500);
    EXPECT_TRUE(QString::fromUtf8(enorme->corpo()).contains("excede"));
    EXPECT_TRUE(HttpTeste::ate([&] { return enorme->fechado; }));
    // a client asking for a go-ahead is refused before it sends
    Bruto* pergunta = abrir();
    pergunta->enviar("POST /orviksistema/research/webservice.php HTTP/1.1\r\nHost: x\r\nContent-Length: 2000000\r\n"
                     "Expect: 100-continue\r\n\r\n");
    ASSERT_TRUE(pergunta->esperar());
    EXPECT_EQ(pergunta->status(), 500);

    // a chunked stream: the connection is closed a few MiB past the limit,
    // and the process does not grow by the amount sent
    const qint64 antes = rssKb();
    Bruto* fluxo = abrir();
    fluxo->enviar("POST /orviksistema/research/webservice.php HTTP/1.1\r\nHost: x\r\nContent-Type: text/xml\r\n"
                  "Transfer-Encoding: chunked\r\n\r\n");
    const QByteArray pedaco = QByteArray::number(1 << 16, 16) + "\r\n" + QByteArray(1 << 16, 'a') + "\r\n";
    int enviados = 0;
    for (; enviados < 512 && !fluxo->fechado; ++enviados) { // at most 32 MiB
        fluxo->enviar(pedaco);
        HttpTeste::ate([&] { return fluxo->s->bytesToWrite() < (1 << 20) || fluxo->fechado; }, 5000);
    }
    EXPECT_TRUE(HttpTeste::ate([&] { return fluxo->fechado; }, 10000)) << enviados;
    // The client sees the close only once the loopback buffers (several MiB)
    // are drained, so what it sent runs past the 4 MiB the service reads.
    EXPECT_LT(enviados, 320);
    EXPECT_LT(rssKb() - antes, 64 * 1024);
    // and the service goes on
    EXPECT_EQ(id(trocar(login("ana", "senha-ana"))), ana);
}

TEST_F(Ataques, PasswordWorkNeverHoldsUpServing)
{
    servico->setLimitesSenhas({1, 64, 4});
    servico->setLimitadorCadastro(TLimitadorCadastro(2, 600000));
    iniciar();
    ASSERT_EQ(id(trocar(login("ana", "senha-ana"))), ana); // ana's pair is now verified

    // the password pool is busy (as under a spray of wrong logins)
    std::mutex m;
    std::condition_variable cv;
    bool solto = false;
    ASSERT_TRUE(servico->poolSenhas()->enviar("10.0.0.1", [&] {
        std::unique_lock l(m);
        cv.wait(l, [&] { return solto; });
    }));
    Bruto* primeiroLogin = abrir();
    primeiroLogin->enviar(login("bia", "senha-bia"));
    // a verified caller is served meanwhile
    Bruto* chamada = trocar(post(Soap::montarRequisicao("get_tabela_icones", {0}), basic("Basic", "ana", "senha-ana")));
    ASSERT_TRUE(chamada->completa());
    EXPECT_EQ(chamada->status(), 200);
    EXPECT_FALSE(primeiroLogin->completa());
    {
        std::lock_guard g(m);
        solto = true;
    }
    cv.notify_all();
    ASSERT_TRUE(primeiroLogin->esperar());
    EXPECT_EQ(id(primeiroLogin), bia);

    // registrations from one address are throttled
    QList<int> status;
    for (int i = 0; i < 3; ++i) {
        const QByteArray r = Soap::montarRequisicao(
            "sync_user", {0, 0, "novo" + QString::number(i), "", "", "s", 0, "", "", "", "", "", "", "", "", "", "", 1});
        status.append(trocar(post(r))->status());
    }
    EXPECT_EQ(status, (QList<int>{200, 200, 503}));
    EXPECT_NE(banco->idDoUsuario("novo1"), 0);
    EXPECT_EQ(banco->idDoUsuario("novo2"), 0);
}

TEST_F(Ataques, AnAttackerCannotLockOutAUser)
{
    TestClock& relogio = manual;
    servico = std::make_unique<TServicoCloud>(*banco, relogio);
    iniciar();
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(id(trocar(login("ana", "errada"))), 0) << i;
    // 20 parallel wrong attempts from the attacker's address: one is slowed
    // down, the others are refused at once instead of queueing
    std::vector<Bruto*> ataque;
    for (int i = 0; i < 20; ++i) {
        ataque.push_back(abrir());
        ataque.back()->enviar(login("ana", "errada"));
    }
    ASSERT_TRUE(HttpTeste::ate([&] {
        return std::count_if(ataque.begin(), ataque.end(), [](Bruto* b) { return b->completa(); }) == 19;
    }));
    EXPECT_EQ(relogio.pendingCount(), 1);
    for (Bruto* b : ataque)
        if (b->completa())
            EXPECT_EQ(id(b), 0);
    // the user's own login from elsewhere goes through at once
    Bruto* dono = trocar(login("ana", "senha-ana"), "127.0.0.2");
    ASSERT_TRUE(dono->completa());
    EXPECT_EQ(id(dono), ana);
    EXPECT_EQ(relogio.pendingCount(), 1);
    relogio.advance(500);
    EXPECT_TRUE(HttpTeste::ate([&] { return std::all_of(ataque.begin(), ataque.end(), [](Bruto* b) { return b->completa(); }); }));
}

TEST_F(Ataques, IdleAndSlowConnectionsAreClosed)
{
    TServidorHttp::Opcoes o;
    o.cabecalhoS = 1;
    o.conexoesPorEndereco = 8;
    servico->setOpcoesHttp(o);
    iniciar();
    std::vector<Bruto*> ociosas;
    for (int i = 0; i < 20; ++i) {
        auto b = std::make_unique<Bruto>();
        b->conectar(porta); // some are closed at once: over the bound per address
        ociosas.push_back(b.get());
        brutos.push_back(std::move(b));
    }
    // a normal client from another address is served meanwhile
    Bruto* normal = trocar(login("ana", "senha-ana"), "127.0.0.2");
    ASSERT_TRUE(normal->completa());
    EXPECT_EQ(id(normal), ana);
    // a request head dribbled a byte at a time does not keep its connection
    Bruto* gotas = abrir("127.0.0.3");
    const QByteArray cabeca = "GET /healthz HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Lento: aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa";
    for (int i = 0; i < cabeca.size() && !gotas->fechado; ++i) {
        gotas->enviar(cabeca.mid(i, 1));
        HttpTeste::ate([&] { return gotas->fechado; }, 100);
    }
    EXPECT_TRUE(HttpTeste::ate([&] { return gotas->fechado; }, 5000));
    EXPECT_FALSE(gotas->completa());
    EXPECT_TRUE(HttpTeste::ate([&] { return std::all_of(ociosas.begin(), ociosas.end(), [](Bruto* b) { return b->fechado; }); },
                               10000));
}

TEST_F(Ataques, TheBasicSchemeNameIsCaseInsensitive)
{
    iniciar();
    const QByteArray req = Soap::montarRequisicao("get_tabela_icones", {0});
    const struct {
        QByteArray esquema;
        int status;
    } casos[] = {{"Basic", 200}, {"BASIC", 200}, {"basic", 200}, {"bAsIc", 200}, {"Bearer", 401}, {"Basicx", 401}};
    for (const auto& c : casos)
        EXPECT_EQ(trocar(post(req, basic(c.esquema, "ana", "senha-ana")))->status(), c.status) << c.esquema.constData();
}

TEST_F(Ataques, WebLoginKeepsASessionInsteadOfThePassword)
{
    iniciar();
    TContextoChamada a{ana, "ana", "senha-ana"};
    auto sync = [&](const QString& op, const QVariantList& args) {
        TSoapRequest r;
        r.operacao = Operacoes::porNome(op);
        r.argumentos = args;
        return banco->executar(r, a).toInt();
    };
    const int central = sync("sync_central", {0, 1, 1, "AA-BB", "Sala", "1", 1, "ana", "senha-ana"});
    ASSERT_GT(central, 0);
    const QByteArray form = "user=ana&pass=senha-ana";
    Bruto* entrada = trocar("POST /orvik/web/login.php HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: "
                            "application/x-www-form-urlencoded\r\nContent-Length: "
                            + QByteArray::number(form.size()) + "\r\n\r\n" + form);
    ASSERT_EQ(entrada->status(), 200);
    const QByteArray cookie = entrada->cabecalho("Set-Cookie");
    EXPECT_TRUE(cookie.contains("HttpOnly")) << cookie.constData();
    EXPECT_TRUE(cookie.contains("SameSite=Strict")) << cookie.constData();
    EXPECT_FALSE(entrada->corpo().contains("senha-ana"));
    EXPECT_FALSE(entrada->corpo().contains("name=\"pass\""));
    EXPECT_TRUE(entrada->corpo().contains("Sala"));
    const QByteArray sessao = "Cookie: " + cookie.left(cookie.indexOf(';')) + "\r\n";
    const QByteArray pagina = "/orviksistema/research/login_e_central.php?central=" + QByteArray::number(central);
    struct Caso {
        const char* nome;
        QByteArray extra;
        int status;
        const char* contem;
    };
    const QByteArray adulterado = sessao.left(sessao.size() - 4) + "AAAA\r\n";
    const Caso casos[] = {
        {"with the session", sessao, 200, "Dispositivos"},
        {"without a session", {}, 200, "name=\"pass\""},
        {"a forged session", adulterado, 200, "name=\"pass\""},
    };
    for (const auto& c : casos) {
        Bruto* b = trocar(get(pagina, c.extra));
        EXPECT_EQ(b->status(), c.status) << c.nome;
        EXPECT_TRUE(b->corpo().contains(c.contem)) << c.nome;
    }
    // another user's central is not shown through ana's session
    TContextoChamada b{bia, "bia", "senha-bia"};
    TSoapRequest r;
    r.operacao = Operacoes::porNome("sync_central");
    r.argumentos = {0, 1, 1, "CC-DD", "Quarto da bia", "1", 1, "bia", "senha-bia"};
    const int centralBia = banco->executar(r, b).toInt();
    Bruto* alheia = trocar(get("/orviksistema/research/login_e_central.php?central=" + QByteArray::number(centralBia), sessao));
    EXPECT_EQ(alheia->status(), 403);
    EXPECT_FALSE(alheia->corpo().contains("Quarto da bia"));
}

TEST(FormularioWeb, QueryStringsAreDecodedAsFormData)
{
    const struct {
        QByteArray entrada;
        QList<QPair<QString, QString>> esperado;
    } casos[] = {
        {"user=ana&pass=a+b%2Bc", {{"user", "ana"}, {"pass", "a b+c"}}},
        {"pass=%20x%20", {{"pass", " x "}}},
        {"nome=Jo%C3%A3o+Silva&vazio=&sem", {{"nome", QString::fromUtf8("João Silva")}, {"vazio", ""}, {"sem", ""}}},
        {"a=1&&b=2", {{"a", "1"}, {"b", "2"}}},
        {"wsdl", {{"wsdl", ""}}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(PaginasWeb::lerFormulario(c.entrada), c.esperado) << c.entrada.constData();
}

TEST_F(Ataques, APasswordWithBlanksWorksFromABrowsersGetForm)
{
    iniciar();
    const int carla = banco->criarUsuario({{"nome", "carla"}}, "minha senha+1");
    TSoapRequest r;
    r.operacao = Operacoes::porNome("sync_central");
    r.argumentos = {0, 1, 1, "AA-CC", "Central da Carla", "1", 1, "carla", "minha senha+1"};
    const int central = banco->executar(r, {carla, "carla", "minha senha+1"}).toInt();
    const QByteArray q = "/orviksistema/research/login_e_central.php?user=carla&pass=minha+senha%2B1&central="
        + QByteArray::number(central);
    Bruto* b = trocar(get(q));
    EXPECT_EQ(b->status(), 200);
    EXPECT_TRUE(b->corpo().contains("Central da Carla"));
}

TEST_F(Ataques, OperatorsSeeAccessLogHealthAndMetrics)
{
    QTemporaryDir d;
    std::FILE* log = std::fopen(QFile::encodeName(d.filePath("acesso.log")).constData(), "w");
    ASSERT_NE(log, nullptr);
    setvbuf(log, nullptr, _IONBF, 0);
    servico->setLogAcesso(log);
    iniciar();
    const quint16 pm = servico->escutarMetricas(QHostAddress::LocalHost, 0);
    ASSERT_GT(pm, 0);
    EXPECT_EQ(trocar(post(Soap::montarRequisicao("get_tabela_icones", {0}), basic("Basic", "ana", "senha-ana")))->status(), 200);
    EXPECT_EQ(id(trocar(login("bia", "errada"))), 0);
    Bruto* saude = trocar(get("/healthz"));
    EXPECT_EQ(saude->status(), 200);
    EXPECT_EQ(saude->corpo(), "ok\n");

    auto b = std::make_unique<Bruto>();
    ASSERT_TRUE(b->conectar(pm));
    b->enviar(get("/metrics"));
    ASSERT_TRUE(b->esperar());
    const QByteArray m = b->corpo();
    for (const char* t : {"orvik_requests_total{operation=\"get_tabela_icones\",status=\"200\"} 1",
                          "orvik_requests_total{operation=\"health\",status=\"200\"} 1", "orvik_failed_logins_total 1",
                          "orvik_request_duration_seconds_bucket{le=\"+Inf\"} ", "orvik_open_connections "})
        EXPECT_TRUE(m.contains(t)) << t << "\n" << m.constData();
    // the metrics are not on the service's own address
    EXPECT_EQ(trocar(get("/metrics"))->status(), 404);

    std::fclose(log);
    QFile f(d.filePath("acesso.log"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray linhas = f.readAll();
    EXPECT_TRUE(linhas.contains("op=get_tabela_icones user=" + QByteArray::number(ana) + " status=200 ms="))
        << linhas.constData();
    EXPECT_TRUE(linhas.contains("op=get_usuario_id user=0 status=200"));
    EXPECT_FALSE(linhas.contains("senha-ana"));
    EXPECT_FALSE(linhas.contains("errada"));
    EXPECT_EQ(linhas.count('\n'), 4);
}

TEST(CodecTabelas, BytesAndTextEscapeAlike)
{
    const QString casos[] = {
        QStringLiteral("simples"),
        QStringLiteral("<b>\"a\" & 'b'</b>"),
        QStringLiteral("linha\r\nnova\ttab"),
        QString::fromUtf8("acentuação · € 😀"),
        QString(QChar(0x0001)) + QStringLiteral("controle") + QChar(0x001F),
        QStringLiteral("x") + QChar(0xFFFE) + QChar(0xFFFF) + QStringLiteral("y"),
        QStringLiteral("só ") + QChar(0xD800) + QStringLiteral(" metade"),
    };
    for (const QString& s : casos)
        for (bool atributo : {false, true}) {
            const QString esperado = atributo ? Soap::escaparAtributo(s) : Soap::escaparTexto(s);
            QByteArray deTexto, deBytes;
            Tabelas::escaparUtf8(deTexto, s, atributo);
            // the bytes as the database keeps them (UTF-8 of the text)
            const QByteArray u = s.toUtf8();
            Tabelas::escaparUtf8(deBytes, u.constData(), u.size(), atributo);
            const QString doBanco = QString::fromUtf8(u);
            const QString esperadoBytes = atributo ? Soap::escaparAtributo(doBanco) : Soap::escaparTexto(doBanco);
            EXPECT_EQ(QString::fromUtf8(deTexto), esperado) << s.toStdString() << atributo;
            EXPECT_EQ(QString::fromUtf8(deBytes), esperadoBytes) << s.toStdString() << atributo;
        }
    // an attribute value escaped again as text, in one pass (a table inside an answer)
    for (const QString& s : casos) {
        const QByteArray u = s.toUtf8() + QByteArray("\xFF<\xC3(", 5);
        QByteArray duas;
        {
            QByteArray atributo;
            Tabelas::escaparUtf8(atributo, u.constData(), u.size(), true);
            Tabelas::escaparUtf8(duas, atributo.constData(), atributo.size(), false);
        }
        QByteArray uma(u.size() * 10, Qt::Uninitialized);
        uma.truncate(Tabelas::escaparAtributoEmTexto(uma.data(), u.constData(), u.size()) - uma.constData());
        EXPECT_EQ(uma, duas) << s.toStdString();
    }
    // bytes that are not UTF-8 become the replacement character
    QByteArray r;
    Tabelas::escaparUtf8(r, "a\xC3(b\xFF", 6, true);
    EXPECT_EQ(QString::fromUtf8(r), QString::fromUtf8("a\xEF\xBF\xBD(b\xEF\xBF\xBD"));
}

} // namespace
