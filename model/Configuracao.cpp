#include "model/Configuracao.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcessEnvironment>

QUrl TConfiguracao::defaultServer() { return QUrl(QStringLiteral("https://www.velantra.com.br")); }

QString TConfiguracao::defaultDiscoveryAddress() { return QStringLiteral("255.255.255.255"); }

TConfiguracao TConfiguracao::fromEnvironment()
{
    const auto env = QProcessEnvironment::systemEnvironment();
    TConfiguracao c;
    c.server = QUrl(env.value(QStringLiteral("ORVIK_SERVER"), defaultServer().toString()));
    c.discoveryAddress = env.value(QStringLiteral("ORVIK_DISCOVERY_ADDRESS"), defaultDiscoveryAddress());
    c.bindAddress = env.value(QStringLiteral("ORVIK_BIND_ADDRESS"));
    c.caFile = env.value(QStringLiteral("ORVIK_CA_FILE"));
    return c;
}

TConfiguracao TConfiguracao::load(QStringList& args)
{
    TConfiguracao c = fromEnvironment();
    auto take = [&args](const QString& name, QString& out) {
        for (int i = 0; i < args.size(); ++i) {
            if (args[i] == name && i + 1 < args.size()) {
                out = args[i + 1];
                args.remove(i, 2);
                return true;
            }
            if (args[i].startsWith(name + QLatin1Char('='))) {
                out = args[i].mid(name.size() + 1);
                args.removeAt(i);
                return true;
            }
        }
        return false;
    };
    QString v;
    if (take(QStringLiteral("--server"), v))
        c.server = QUrl(v);
    if (take(QStringLiteral("--discovery-address"), v))
        c.discoveryAddress = v;
    if (take(QStringLiteral("--bind-address"), v))
        c.bindAddress = v;
    if (take(QStringLiteral("--ca-file"), v))
        c.caFile = v;
    return c;
}

QString orvikDataDir(const QString& sub)
{
    const QString override = qEnvironmentVariable("ORVIK_DATA_DIR");
    if (!override.isEmpty())
        return QDir(override).filePath(sub);
    const QString appDir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    const QString beside = QDir(appDir).filePath(sub);
    if (QFileInfo(beside).isDir())
        return beside;
    const QString installed = QDir(appDir).filePath(QStringLiteral("../share/orvik/") + sub);
    if (QFileInfo(installed).isDir())
        return QDir::cleanPath(installed);
    return beside;
}
