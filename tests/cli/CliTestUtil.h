// Running the orvik program and simulated centrals as real processes.
#pragma once

#include "tests/common/ProcessoFilho.h"
#include "tests/common/TranscricaoSim.h"
#include "common/CloudServerFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace clitest {

struct Resultado {
    int codigo = -1;
    QString out, err;
};

inline QString projetoExemplo() { return QStringLiteral(ORVIK_CLI_TEST_DIR "/projeto_exemplo.json"); }
inline const char* kMacExemplo = "00-1A-2B-3C-4D-61";

// Runs orvik with the given credentials (none: both variables unset).
inline Resultado orvik(const QStringList& args, const QString& usuario, const QString& senha, int limiteMs = 120000)
{
    QProcess p;
    auto env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("ORVIK_USER"));
    env.remove(QStringLiteral("ORVIK_PASSWORD"));
    if (!usuario.isNull())
        env.insert(QStringLiteral("ORVIK_USER"), usuario);
    if (!senha.isNull())
        env.insert(QStringLiteral("ORVIK_PASSWORD"), senha);
    env.insert(QStringLiteral("ORVIK_DISCOVERY_ADDRESS"), QStringLiteral("127.255.255.255"));
    p.setProcessEnvironment(env);
    p.setStandardInputFile(QProcess::nullDevice());
    p.start(QStringLiteral(ORVIK_CLI_BIN), args);
    Resultado r;
    // The test's own event loop keeps turning (fake centrals answer meanwhile).
    QElapsedTimer relogio;
    relogio.start();
    while (p.state() != QProcess::NotRunning && relogio.elapsed() < limiteMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        p.waitForFinished(20);
    }
    if (p.state() != QProcess::NotRunning) {
        p.kill();
        p.waitForFinished(2000);
    } else {
        r.codigo = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    }
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// One simulated central process on its own loopback address.
class Central {
public:
    explicit Central(const QString& endereco, const QString& mac, const QStringList& extras = {})
    {
        dir_.reset(new QTemporaryDir);
        transcricao_ = dir_->filePath(QStringLiteral("central.jsonl"));
        proc_.reset(new QProcess);
        proc_->setProcessChannelMode(QProcess::MergedChannels);
        morreComOTeste(*proc_);
        proc_->start(QStringLiteral(ORVIK_SIM_BIN),
                     QStringList{QStringLiteral("--address"), endereco, QStringLiteral("--mac"), mac,
                                 QStringLiteral("--name"), QStringLiteral("Central Exemplo"),
                                 QStringLiteral("--version"), QStringLiteral("2.1"), QStringLiteral("--transcript"),
                                 transcricao_}
                         + extras);
        proc_->waitForStarted(5000);
        // Ready once its transcript has its start line.
        for (int i = 0; i < 100 && !QFile(transcricao_).exists(); ++i)
            proc_->waitForReadyRead(50);
    }
    ~Central() { parar(); }
    void parar()
    {
        if (proc_ && proc_->state() != QProcess::NotRunning) {
            proc_->terminate();
            if (!proc_->waitForFinished(5000))
                proc_->kill();
            proc_->waitForFinished(2000);
        }
    }
    // Every record of the transcript (one JSON object per line).
    QList<QJsonObject> registros() const { return lerTranscricao(transcricao_); }
    QString saida() const { return QString::fromUtf8(proc_->readAll()); }

private:
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<QProcess> proc_;
    QString transcricao_;
};

// What the central received from the first connection request on, one line
// per event ("udp: GET CONFIG DATA TCP", "udp: 14 02 ...", "tcp: ...",
// "conexão", "desconexão"), each with the milliseconds since the previous one.
struct Evento {
    QString texto;
    qint64 t = 0;
};

inline QList<Evento> eventosDoPush(const QList<QJsonObject>& registros)
{
    QList<Evento> r;
    bool comecou = false;
    bool derrubada = false;
    for (const auto& o : registros) {
        const QString tipo = o.value(QStringLiteral("kind")).toString();
        const qint64 t = qint64(o.value(QStringLiteral("t_ms")).toDouble());
        QString texto;
        if (tipo == QLatin1String("udp")) {
            const QString hex = o.value(QStringLiteral("hex")).toString();
            const QString txt = o.value(QStringLiteral("text")).toString();
            if (hex == QLatin1String("0b 00 ff"))
                continue; // discovery
            const bool binario = hex.startsWith(QLatin1String("0b")) || hex.startsWith(QLatin1String("14"));
            texto = QStringLiteral("udp: ") + (binario ? hex.toUpper() : txt);
            if (txt == QLatin1String("GET CONFIG DATA TCP"))
                comecou = true;
        } else if (tipo == QLatin1String("tcp")) {
            texto = QStringLiteral("tcp: ") + o.value(QStringLiteral("line")).toString();
        } else if (tipo == QLatin1String("event")) {
            const QString e = o.value(QStringLiteral("event")).toString();
            if (e == QLatin1String("tcp-connected")) {
                texto = QStringLiteral("conexão");
            } else if (e == QLatin1String("tcp-drop")) {
                texto = QStringLiteral("queda");
                derrubada = true;
            } else if (e == QLatin1String("tcp-closed")) {
                if (derrubada) { // the end of the connection it dropped
                    derrubada = false;
                    continue;
                }
                texto = QStringLiteral("desconexão");
            } else {
                continue;
            }
        } else {
            continue;
        }
        if (!comecou)
            continue;
        r << Evento{texto, t};
    }
    return r;
}

} // namespace clitest
