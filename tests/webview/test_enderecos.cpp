// Addresses of the web pages, the engine's flags and the proxy settings.
#include "webview/EnderecosWeb.h"
#include "webview/MotorNavegador.h"
#include "webview/ProxySettings.h"

#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

const QUrl servidor(QStringLiteral("https://nuvem.exemplo:8443"));

TEST(EnderecosWeb, ConfiguracaoLevaCadaValorInteiroEEmOrdem)
{
    struct Caso {
        const char* usuario;
        const char* senha;
        const char* senhaCodificada;
    };
    const Caso casos[] = {
        {"ana", "segredo", "segredo"},
        {"ana", "a&b", "a%26b"},
        {"ana", "com espaço", "com%20espa%C3%A7o"},
        {"ana", "a+b", "a%2Bb"},
        {"ana", "x=1&central=9", "x%3D1%26central%3D9"},
        {"ana", "100%", "100%25"},
        {"ana", "#frag?q", "%23frag%3Fq"},
        {"ana", "", ""},
        {"Maria Souza", "-._~", "-._~"},
    };
    for (const Caso& c : casos) {
        const QUrl u = EnderecosWeb::urlConfiguracao(servidor, QString::fromUtf8(c.usuario),
                                                     QString::fromUtf8(c.senha), 42);
        SCOPED_TRACE(c.senha);
        EXPECT_EQ(u.scheme(), QStringLiteral("https"));
        EXPECT_EQ(u.host(), QStringLiteral("nuvem.exemplo"));
        EXPECT_EQ(u.port(), 8443);
        EXPECT_EQ(u.path(), QStringLiteral("/orviksistema/research/login_e_central.php"));
        EXPECT_EQ(u.query(QUrl::FullyEncoded).toUtf8(),
                  "user=" + QUrl::toPercentEncoding(QString::fromUtf8(c.usuario)) + "&pass=" + c.senhaCodificada
                      + "&central=42");
        // A server splitting the query gets the three values back unchanged.
        const QUrlQuery q(u);
        ASSERT_EQ(q.queryItems().size(), 3);
        EXPECT_EQ(q.queryItemValue(QStringLiteral("user"), QUrl::FullyDecoded), QString::fromUtf8(c.usuario));
        EXPECT_EQ(q.queryItemValue(QStringLiteral("pass"), QUrl::FullyDecoded), QString::fromUtf8(c.senha));
        EXPECT_EQ(q.queryItemValue(QStringLiteral("central")), QStringLiteral("42"));
        EXPECT_TRUE(u.fragment().isEmpty());
    }
}

TEST(EnderecosWeb, CaminhosSeJuntamAoDoServidor)
{
    struct Caso {
        const char* servidor;
        const char* esperado;
    };
    const Caso casos[] = {
        {"http://127.0.0.1:8080", "http://127.0.0.1:8080/orvik/web/login.php"},
        {"https://nuvem.exemplo/", "https://nuvem.exemplo/orvik/web/login.php"},
        {"https://nuvem.exemplo/base//", "https://nuvem.exemplo/base/orvik/web/login.php"},
        {"https://nuvem.exemplo/x?a=1#f", "https://nuvem.exemplo/x/orvik/web/login.php"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(EnderecosWeb::urlPadrao(QUrl(QString::fromLatin1(c.servidor))).toString(),
                  QString::fromLatin1(c.esperado))
            << c.servidor;
    EXPECT_EQ(EnderecosWeb::raiz(QUrl(QStringLiteral("https://nuvem.exemplo:8443/base/x?y=1"))).toString(),
              QStringLiteral("https://nuvem.exemplo"));
}

TEST(EnderecosWeb, LoginNoNavegadorDoSistemaSoLevaOUsuario)
{
    const QUrl u = EnderecosWeb::urlLoginSite(servidor, QStringLiteral("ana & cia"));
    EXPECT_EQ(u.path(), QStringLiteral("/orvik/web/login.php"));
    EXPECT_EQ(u.query(QUrl::FullyEncoded), QStringLiteral("user=ana%20%26%20cia"));
    EXPECT_FALSE(QUrlQuery(u).hasQueryItem(QStringLiteral("pass")));
}

TEST(MotorNavegador, SemSandboxSoComoRoot)
{
    struct Caso {
        QByteArray atuais;
        bool root;
        QByteArray esperado;
    };
    const Caso casos[] = {
        {"", false, ""},
        {"--disable-gpu", false, "--disable-gpu"},
        {"", true, "--no-sandbox"},
        {"--disable-gpu", true, "--disable-gpu --no-sandbox"},
        {" --no-sandbox ", true, "--no-sandbox"},
        {"--disable-gpu --no-sandbox", true, "--disable-gpu --no-sandbox"},
        {"--no-sandboxing", true, "--no-sandboxing --no-sandbox"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(MotorNavegador::flags(c.atuais, c.root), c.esperado) << c.atuais.constData() << " " << c.root;
}

// A resolver that records its use and answers what it was given.
struct SessaoTeste : TSessaoProxy {
    int* aberturas;
    bool ok;
    QList<QNetworkProxy> resposta;
    TConfiguracaoProxy* opcoesVistas;
    bool resolver(const QUrl&, const TConfiguracaoProxy& opcoes, QList<QNetworkProxy>& proxies, QString& excecoes,
                  int& erro) override
    {
        if (opcoesVistas)
            *opcoesVistas = opcoes;
        proxies = resposta;
        excecoes = QStringLiteral("*.local");
        if (!ok)
            erro = ProxyNaoResolvido;
        return ok;
    }
};

QProcessEnvironment ambiente(std::initializer_list<std::pair<const char*, const char*>> vars)
{
    QProcessEnvironment env;
    for (const auto& [k, v] : vars)
        env.insert(QString::fromLatin1(k), QString::fromLatin1(v));
    return env;
}

TEST(ProxySettings, ProxyFixoDoAmbienteSemAbrirSessao)
{
    struct Caso {
        const char* nome;
        QProcessEnvironment env;
        const char* proxy;
        const char* excecoes;
    };
    const Caso casos[] = {
        {"http_proxy", ambiente({{"http_proxy", "http://proxy.lan:3128"}, {"no_proxy", "localhost,.lan"}}),
         "proxy.lan:3128", "localhost,.lan"},
        {"upper case", ambiente({{"HTTPS_PROXY", "proxy.lan:8080"}, {"NO_PROXY", "127.0.0.1"}}), "proxy.lan:8080",
         "127.0.0.1"},
        {"credentials left out", ambiente({{"https_proxy", "http://ana:segredo@proxy.lan:3128/"}}),
         "proxy.lan:3128", ""},
        {"same proxy twice", ambiente({{"http_proxy", "http://p:1"}, {"https_proxy", "http://p:1/"}}), "p:1", ""},
        {"one per scheme", ambiente({{"http_proxy", "http://p:1"}, {"https_proxy", "http://q:2"}}),
         "http=p:1;https=q:2", ""},
        {"socks", ambiente({{"all_proxy", "socks5://s.lan:1080"}}), "socks=s.lan:1080", ""},
        {"explicitly direct", ambiente({{"http_proxy", "direct://"}}), "", ""},
    };
    for (const Caso& c : casos) {
        int aberturas = 0;
        TProxyInfo info;
        info.ProxyAutoDetected = true;
        info.ProxyURL = QStringLiteral("antigo");
        const int r = GetProxyInfo(QUrl(QStringLiteral("https://nuvem.exemplo")), info, c.env, [&] {
            ++aberturas;
            return std::unique_ptr<TSessaoProxy>();
        });
        EXPECT_EQ(r, 0) << c.nome;
        EXPECT_EQ(aberturas, 0) << c.nome;
        EXPECT_EQ(info.ProxyURL, QString::fromLatin1(c.proxy)) << c.nome;
        EXPECT_EQ(info.ProxyBypass, QString::fromLatin1(c.excecoes)) << c.nome;
        EXPECT_FALSE(info.ProxyAutoDetected) << c.nome;
    }
}

TEST(ProxySettings, DescobertaOuScriptPassamPeloResolvedor)
{
    struct Caso {
        const char* nome;
        QProcessEnvironment env;
        bool sessaoAbre;
        bool resolve;
        QList<QNetworkProxy> resposta;
        int resultado;
        const char* proxy;
        bool auto_;
        bool autoDetectarPedido;
        const char* script;
    };
    const QList<QNetworkProxy> umProxy{QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("wpad.lan"), 8080),
                                       QNetworkProxy(QNetworkProxy::NoProxy)};
    const QList<QNetworkProxy> direto{QNetworkProxy(QNetworkProxy::NoProxy)};
    const Caso casos[] = {
        {"no settings", QProcessEnvironment(), true, true, umProxy, 0, "wpad.lan:8080", true, true, ""},
        {"no settings, direct", QProcessEnvironment(), true, true, direto, 0, "", false, true, ""},
        {"wpad asked", ambiente({{"http_proxy", "wpad://"}}), true, true, umProxy, 0, "wpad.lan:8080", true, true,
         ""},
        {"script", ambiente({{"http_proxy", "pac+http://cfg.lan/proxy.pac"}}), true, true, umProxy, 0,
         "wpad.lan:8080", true, false, "http://cfg.lan/proxy.pac"},
        {"session fails", QProcessEnvironment(), false, true, umProxy, ProxySemSessao, "", false, true, ""},
        {"resolution fails", ambiente({{"http_proxy", "wpad://"}}), true, false, umProxy, ProxyNaoResolvido, "",
         false, true, ""},
    };
    for (const Caso& c : casos) {
        int aberturas = 0;
        TConfiguracaoProxy vistas;
        TProxyInfo info;
        const int r = GetProxyInfo(QUrl(QStringLiteral("https://nuvem.exemplo")), info, c.env,
                                   [&]() -> std::unique_ptr<TSessaoProxy> {
                                       ++aberturas;
                                       if (!c.sessaoAbre)
                                           return nullptr;
                                       auto s = std::make_unique<SessaoTeste>();
                                       s->ok = c.resolve;
                                       s->resposta = c.resposta;
                                       s->opcoesVistas = &vistas;
                                       return s;
                                   });
        EXPECT_EQ(r, c.resultado) << c.nome;
        EXPECT_EQ(aberturas, 1) << c.nome;
        EXPECT_EQ(info.ProxyURL, QString::fromLatin1(c.proxy)) << c.nome;
        EXPECT_EQ(info.ProxyAutoDetected, c.auto_) << c.nome;
        if (c.sessaoAbre) {
            EXPECT_EQ(vistas.autoDetectar, c.autoDetectarPedido) << c.nome;
            EXPECT_EQ(vistas.scriptConfiguracao, QString::fromLatin1(c.script)) << c.nome;
        }
        if (r != 0)
            EXPECT_TRUE(info.ProxyBypass.isEmpty()) << c.nome;
    }
}

TEST(ProxySettings, ResolucaoDoSistemaSegueAVariavelDeAmbiente)
{
    // The platform's own resolution reads the process environment. Nothing is
    // contacted: a fixed proxy and an address literal need no lookup.
    const QByteArray antigo = qgetenv("http_proxy");
    const QByteArray antigoNo = qgetenv("no_proxy");
    qputenv("http_proxy", "http://127.0.0.1:3999");
    qunsetenv("no_proxy");
    QList<QNetworkProxy> proxies;
    QString excecoes;
    int erro = 0;
    const bool ok = abrirSessaoSistema()->resolver(QUrl(QStringLiteral("http://192.0.2.10/")),
                                                    TConfiguracaoProxy{}, proxies, excecoes, erro);
    if (antigo.isNull())
        qunsetenv("http_proxy");
    else
        qputenv("http_proxy", antigo);
    if (!antigoNo.isNull())
        qputenv("no_proxy", antigoNo);
    ASSERT_TRUE(ok);
    EXPECT_EQ(listaProxies(proxies), QStringLiteral("127.0.0.1:3999"));
}

TEST(ProxySettings, ListaDeProxies)
{
    EXPECT_EQ(listaProxies({QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("a"), 1),
                            QNetworkProxy(QNetworkProxy::Socks5Proxy, QStringLiteral("b"), 2),
                            QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("a"), 1),
                            QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("::1"), 3),
                            QNetworkProxy(QNetworkProxy::DefaultProxy), QNetworkProxy(QNetworkProxy::NoProxy)}),
              QStringLiteral("a:1;socks=b:2;[::1]:3"));
    EXPECT_EQ(enderecoProxy(QStringLiteral("   ")), QString());
    EXPECT_EQ(enderecoProxy(QStringLiteral("http://[fe80::1]:3128")), QStringLiteral("[fe80::1]:3128"));
    EXPECT_EQ(enderecoProxy(QStringLiteral("proxy.lan")), QStringLiteral("proxy.lan"));
}

} // namespace
