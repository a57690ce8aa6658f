// Helpers of the LAN tests: waiting on the event loop with a bound, a
// datagram catcher bound to a loopback address, the simulated central process.
#pragma once

#include "tests/common/Espera.h"
#include "tests/common/ProcessoFilho.h"
#include "tests/common/TranscricaoSim.h"
#include "model/Configuracao.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkDatagram>
#include <QProcess>
#include <QThread>
#include <QUdpSocket>

#include <functional>
#include <memory>

namespace lantest {

using testes::esperar;

// Settings of a PC side bound to one loopback address (kept apart from other runs).
inline TConfiguracao config(const QString& bind, const QString& discovery = QStringLiteral("127.255.255.255"))
{
    TConfiguracao c;
    c.discoveryAddress = discovery;
    c.bindAddress = bind;
    return c;
}

// Every datagram that reaches address:8760.
class Coletor {
public:
    explicit Coletor(const QString& endereco, quint16 porta = 8760)
    {
        ok = s.bind(QHostAddress(endereco), porta, QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint);
        QObject::connect(&s, &QUdpSocket::readyRead, [this] {
            while (s.hasPendingDatagrams())
                recebidos.append(s.receiveDatagram());
        });
    }
    bool ok = false;
    QUdpSocket s;
    QList<QNetworkDatagram> recebidos;
};

inline QString binDir()
{
    const QString b = qEnvironmentVariable("ORVIK_BUILD_DIR");
    return b.isEmpty() ? QDir::currentPath() : b;
}

inline QString simPath() { return binDir() + QStringLiteral("/bin/orvik-central-sim"); }

// One orvik-central-sim process; stopped with SIGTERM at the end.
class SimProcess {
public:
    SimProcess(const QStringList& args, const QString& transcript)
        : transcript_(transcript)
    {
        QFile::remove(transcript);
        p.setProcessChannelMode(QProcess::MergedChannels);
        morreComOTeste(p);
        p.start(simPath(), args + QStringList{QStringLiteral("--transcript"), transcript});
    }
    ~SimProcess() { parar(); }
    bool pronto(int ms = 5000)
    {
        return esperar([this] { return saida().contains("pronto") || p.state() == QProcess::NotRunning; }, ms)
               && p.state() == QProcess::Running;
    }
    QByteArray saida()
    {
        out_ += p.readAll();
        return out_;
    }
    void parar()
    {
        if (p.state() == QProcess::NotRunning)
            return;
        p.terminate();
        if (!p.waitForFinished(3000)) {
            p.kill();
            p.waitForFinished(1000);
        }
    }
    // The transcript's records, in order.
    QList<QJsonObject> registros() const { return lerTranscricao(transcript_); }
    QStringList linhasTCP() const
    {
        QStringList out;
        for (const auto& o : registros())
            if (o.value("kind").toString() == QLatin1String("tcp"))
                out.append(o.value("line").toString());
        return out;
    }
    QStringList textosUDP() const
    {
        QStringList out;
        for (const auto& o : registros())
            if (o.value("kind").toString() == QLatin1String("udp"))
                out.append(o.value("text").toString());
        return out;
    }
    QProcess p;

private:
    QString transcript_;
    QByteArray out_;
};

} // namespace lantest
