#include "webview/EnderecosWeb.h"

namespace EnderecosWeb {

QByteArray codificarValor(const QString& valor)
{
    // QUrl::toPercentEncoding leaves only the unreserved set as it is.
    return QUrl::toPercentEncoding(valor);
}

QUrl pagina(const QUrl& servidor, const QString& caminho)
{
    QUrl u = servidor;
    QString p = u.path();
    while (p.endsWith(QLatin1Char('/')))
        p.chop(1);
    u.setPath(p + caminho);
    u.setQuery(QString());
    u.setFragment(QString());
    return u;
}

QUrl urlPadrao(const QUrl& servidor)
{
    return pagina(servidor, QString::fromLatin1(kLogin));
}

QUrl urlConfiguracao(const QUrl& servidor, const QString& usuario, const QString& senha, int central)
{
    QUrl u = pagina(servidor, QString::fromLatin1(kConfiguracao));
    const QByteArray q = "user=" + codificarValor(usuario) + "&pass=" + codificarValor(senha)
        + "&central=" + QByteArray::number(central);
    u.setQuery(QString::fromLatin1(q), QUrl::StrictMode);
    return u;
}

QUrl urlLoginSite(const QUrl& servidor, const QString& usuario)
{
    QUrl u = urlPadrao(servidor);
    u.setQuery(QString::fromLatin1("user=" + codificarValor(usuario)), QUrl::StrictMode);
    return u;
}

QUrl raiz(const QUrl& servidor)
{
    QUrl u;
    u.setScheme(servidor.scheme());
    u.setHost(servidor.host());
    return u;
}

} // namespace EnderecosWeb
