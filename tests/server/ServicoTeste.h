// Helpers of the tests that drive a running orvik-cloud with saves and reads
// of one user's devices.
#pragma once

#include "HttpTeste.h"
#include "LinhasXml.h"
#include "common/CloudServerFixture.h"

#include <QMap>
#include <QRegularExpression>

namespace servicoTeste {

// A central and its user/central/location link for the fixture's user; 0 on failure.
inline int prepararUcl(CloudServerFixture& fx, HttpTeste& http, const QString& mac)
{
    const QString u = fx.usuario(), s = fx.senha();
    const int central =
        HttpTeste::valor("sync_central", http.chamar(fx.servico(), "sync_central", {0, 1, 1, mac, "C", "2.1", 1, u, s}, u, s))
            .toInt();
    if (central <= 0)
        return 0;
    return HttpTeste::valor("sync_user_central_local",
                            http.chamar(fx.servico(), "sync_user_central_local", {0, fx.userId(), central, 1, 1}, u, s))
        .toInt();
}

// sync_device's values: opc 1 inserts (id 0), 2 renames, 3 deletes.
inline QVariantList dispositivo(int id, int ucl, const QString& nome, int mac, int opc)
{
    return {id, ucl, 7, nome, 3, "2", mac, 1, 0, 0, opc};
}

// The devices of ucl as the service answers them (id → name); nullopt-like
// empty map with ok false when the call failed.
inline QMap<int, QString> dispositivos(const CloudServerFixture& fx, HttpTeste& http, const QUrl& url, int ucl,
                                       bool* ok = nullptr)
{
    const auto r = http.chamar(url, "get_tabela_dispositivos", {ucl}, fx.usuario(), fx.senha());
    if (ok)
        *ok = r.status == 200;
    QMap<int, QString> m;
    if (r.status != 200)
        return m;
    for (const auto& l : linhasXml(HttpTeste::valor("get_tabela_dispositivos", r).toString()))
        m.insert(l.value("id").toInt(), l.value("nome"));
    return m;
}

// The metrics address the service printed, "" when none within the time.
inline QUrl urlMetricas(CloudServerFixture& fx)
{
    static const QRegularExpression re(QStringLiteral("métricas em (http://\\S+)"));
    QString saida = fx.saida();
    HttpTeste::ate(
        [&] {
            saida += QString::fromUtf8(fx.processo()->readAll());
            return re.match(saida).hasMatch();
        },
        5000);
    const auto m = re.match(saida);
    return m.hasMatch() ? QUrl(m.captured(1)) : QUrl();
}

// One counter of the metrics text (-1 when absent).
inline qint64 contador(HttpTeste& http, const QUrl& metricas, const QByteArray& nome)
{
    const auto r = http.get(metricas);
    for (const QByteArray& l : r.corpo.split('\n'))
        if (l.startsWith(nome + ' '))
            return l.mid(nome.size() + 1).trimmed().toLongLong();
    return -1;
}

} // namespace servicoTeste
