#include "webview/ProxySettings.h"

#include <QNetworkProxyFactory>
#include <QNetworkProxyQuery>
#include <QStringList>

namespace {

QString variavel(const QProcessEnvironment& env, const char* nome)
{
    const QString minusculo = QString::fromLatin1(nome);
    QString v = env.value(minusculo).trimmed();
    if (v.isEmpty())
        v = env.value(minusculo.toUpper()).trimmed();
    return v;
}

class TSessaoSistema : public TSessaoProxy {
public:
    bool resolver(const QUrl& url, const TConfiguracaoProxy&, QList<QNetworkProxy>& proxies, QString& excecoes,
                  int& erro) override
    {
        // The platform applies its own settings, discovery and script; the
        // answer is at least one entry (NoProxy for a direct connection).
        proxies = QNetworkProxyFactory::systemProxyForQuery(QNetworkProxyQuery(url));
        excecoes.clear();
        if (proxies.isEmpty()) {
            erro = ProxyNaoResolvido;
            return false;
        }
        return true;
    }
};

} // namespace

QString enderecoProxy(const QString& valor)
{
    QString v = valor.trimmed();
    if (v.isEmpty())
        return {};
    if (!v.contains(QStringLiteral("://")))
        v.prepend(QStringLiteral("http://"));
    const QUrl u(v, QUrl::TolerantMode);
    if (!u.isValid() || u.host().isEmpty())
        return {};
    QString e = u.host();
    if (e.contains(QLatin1Char(':')))
        e = QLatin1Char('[') + e + QLatin1Char(']'); // an IPv6 address
    if (u.port() > 0)
        e += QLatin1Char(':') + QString::number(u.port());
    if (u.scheme().startsWith(QLatin1String("socks"), Qt::CaseInsensitive))
        e.prepend(QStringLiteral("socks="));
    return e;
}

QString listaProxies(const QList<QNetworkProxy>& proxies)
{
    QStringList l;
    for (const QNetworkProxy& p : proxies) {
        if (p.type() == QNetworkProxy::NoProxy || p.type() == QNetworkProxy::DefaultProxy || p.hostName().isEmpty())
            continue;
        QString e = p.hostName();
        if (e.contains(QLatin1Char(':')))
            e = QLatin1Char('[') + e + QLatin1Char(']');
        if (p.port() > 0)
            e += QLatin1Char(':') + QString::number(p.port());
        if (p.type() == QNetworkProxy::Socks5Proxy)
            e.prepend(QStringLiteral("socks="));
        if (!l.contains(e))
            l << e;
    }
    return l.join(QLatin1Char(';'));
}

bool lerConfiguracaoProxy(const QProcessEnvironment& env, TConfiguracaoProxy& cfg)
{
    cfg = {};
    const QString http = variavel(env, "http_proxy");
    const QString https = variavel(env, "https_proxy");
    const QString todos = variavel(env, "all_proxy");
    if (http.isEmpty() && https.isEmpty() && todos.isEmpty())
        return false;
    cfg.excecoes = variavel(env, "no_proxy");

    struct Entrada {
        QString prefixo, valor;
    };
    const Entrada entradas[] = {{QStringLiteral("http="), http}, {QStringLiteral("https="), https}, {{}, todos}};
    QStringList enderecos, prefixados;
    for (const Entrada& e : entradas) {
        if (e.valor.isEmpty())
            continue;
        const QString v = e.valor.toLower();
        if (v.startsWith(QLatin1String("wpad:"))) {
            cfg.autoDetectar = true;
            continue;
        }
        if (v.startsWith(QLatin1String("pac+"))) {
            if (cfg.scriptConfiguracao.isEmpty())
                cfg.scriptConfiguracao = e.valor.mid(4);
            continue;
        }
        if (v.startsWith(QLatin1String("direct:")))
            continue;
        const QString end = enderecoProxy(e.valor);
        if (end.isEmpty())
            continue;
        enderecos << end;
        prefixados << (end.startsWith(QLatin1String("socks=")) ? end : e.prefixo + end);
    }
    // One proxy for every scheme is written once; different ones per scheme.
    enderecos.removeDuplicates();
    cfg.proxy = enderecos.size() == 1 ? enderecos.first() : prefixados.join(QLatin1Char(';'));
    return true;
}

std::unique_ptr<TSessaoProxy> abrirSessaoSistema()
{
    return std::make_unique<TSessaoSistema>();
}

int GetProxyInfo(const QUrl& URL, TProxyInfo& ProxyInfo)
{
    return GetProxyInfo(URL, ProxyInfo, QProcessEnvironment::systemEnvironment(), abrirSessaoSistema);
}

int GetProxyInfo(const QUrl& URL, TProxyInfo& ProxyInfo, const QProcessEnvironment& env,
                 const TAbrirSessaoProxy& abrirSessao)
{
    ProxyInfo = {};
    TConfiguracaoProxy cfg;
    if (!lerConfiguracaoProxy(env, cfg)) {
        // No settings of the user's own: the platform decides.
        cfg = {};
        cfg.autoDetectar = true;
    } else if (!cfg.autoDetectar && cfg.scriptConfiguracao.isEmpty()) {
        ProxyInfo.ProxyURL = cfg.proxy;
        ProxyInfo.ProxyBypass = cfg.excecoes;
        ProxyInfo.ProxyAutoDetected = false;
        return ProxySemErro;
    }

    std::unique_ptr<TSessaoProxy> sessao = abrirSessao ? abrirSessao() : nullptr;
    if (!sessao)
        return ProxySemSessao;
    QList<QNetworkProxy> proxies;
    QString excecoes;
    int erro = ProxyNaoResolvido;
    if (!sessao->resolver(URL, cfg, proxies, excecoes, erro))
        return erro != ProxySemErro ? erro : int(ProxyNaoResolvido);
    ProxyInfo.ProxyURL = listaProxies(proxies);
    ProxyInfo.ProxyBypass = excecoes;
    // A direct answer is no discovered proxy.
    ProxyInfo.ProxyAutoDetected = !ProxyInfo.ProxyURL.isEmpty();
    return ProxySemErro;
}
