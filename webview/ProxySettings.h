// Which proxy the system would use for an address: the user's own settings
// (the proxy environment variables) when they name a fixed proxy, otherwise
// the platform's resolution (desktop settings, automatic discovery or a
// configuration script) through Qt.
#pragma once

#include <QList>
#include <QNetworkProxy>
#include <QProcessEnvironment>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

struct TProxyInfo {
    QString ProxyURL;               // proxy list, "host:port" entries joined by ";"
    QString ProxyBypass;            // the bypass list
    bool ProxyAutoDetected = false; // the answer came from the platform's resolution
};

// The user's proxy settings.
struct TConfiguracaoProxy {
    bool autoDetectar = false;      // asks for automatic discovery ("wpad://")
    QString scriptConfiguracao;     // address of a configuration script ("pac+URL")
    QString proxy;                  // fixed proxy list
    QString excecoes;               // bypass list (no_proxy)
};

// Error codes of GetProxyInfo (0 is success).
enum TErroProxy : int {
    ProxySemErro = 0,
    ProxySemSessao = 1,       // the resolver could not be opened
    ProxyNaoResolvido = 2,    // the resolver found no answer
};

// One resolution session (the platform's, or a test's).
class TSessaoProxy {
public:
    virtual ~TSessaoProxy() = default;
    // The proxies for url with the options of the settings; false when the
    // resolution failed (erro then holds the reason).
    virtual bool resolver(const QUrl& url, const TConfiguracaoProxy& opcoes, QList<QNetworkProxy>& proxies,
                          QString& excecoes, int& erro) = 0;
};
using TAbrirSessaoProxy = std::function<std::unique_ptr<TSessaoProxy>()>;

// Reads the user's settings from the proxy variables (lower case first, then
// upper case): http_proxy, https_proxy, all_proxy and no_proxy. false when
// none of http_proxy, https_proxy, all_proxy is set.
bool lerConfiguracaoProxy(const QProcessEnvironment& env, TConfiguracaoProxy& cfg);

// "host:port" of one proxy variable's value ("http://u:p@host:3128/" gives
// "host:3128"; a SOCKS proxy gives "socks=host:port"); empty when unusable.
QString enderecoProxy(const QString& valor);
// The proxy list of a resolution, NoProxy and DefaultProxy entries left out.
QString listaProxies(const QList<QNetworkProxy>& proxies);

// The platform's resolution through QNetworkProxyFactory::systemProxyForQuery.
std::unique_ptr<TSessaoProxy> abrirSessaoSistema();

// Fills ProxyInfo for URL; answers 0 or an error code (TErroProxy).
int GetProxyInfo(const QUrl& URL, TProxyInfo& ProxyInfo);
int GetProxyInfo(const QUrl& URL, TProxyInfo& ProxyInfo, const QProcessEnvironment& env,
                 const TAbrirSessaoProxy& abrirSessao);
