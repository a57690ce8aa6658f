// Run-time settings: command-line options over ORVIK_ environment variables
// over built-in defaults. Nothing is stored.
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

struct TConfiguracao {
    QUrl server;              // --server URL, ORVIK_SERVER
    QString discoveryAddress; // --discovery-address ADDR, ORVIK_DISCOVERY_ADDRESS
    QString bindAddress;      // --bind-address ADDR, ORVIK_BIND_ADDRESS ("" = every address)
    QString caFile;           // --ca-file F, ORVIK_CA_FILE: extra CA for a self-hosted service

    static QUrl defaultServer();
    static QString defaultDiscoveryAddress();

    // Defaults, then the environment, then the options found in args.
    // Recognised options are removed from args; both "--opt value" and
    // "--opt=value" are accepted.
    static TConfiguracao load(QStringList& args);
    static TConfiguracao fromEnvironment();
};

// Data folders ("images", "icons", "irdb", ...): beside the executable, else the
// installed share/orvik folder; ORVIK_DATA_DIR overrides both.
QString orvikDataDir(const QString& sub);
