#include "NginxTeste.h"

#include "ProcessoFilho.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTcpServer>
#include <QTcpSocket>

#include <csignal>
#include <unistd.h>

namespace {

int portaLivre()
{
    QTcpServer s;
    return s.listen(QHostAddress(QStringLiteral("127.0.0.1")), 0) ? s.serverPort() : 0;
}

QString pastaDeploy()
{
    const QString fonte = qEnvironmentVariable("ORVIK_SOURCE_DIR");
#ifdef ORVIK_SOURCE_DIR_PADRAO
    return QDir(fonte.isEmpty() ? QStringLiteral(ORVIK_SOURCE_DIR_PADRAO) : fonte).filePath(QStringLiteral("server/deploy/nginx"));
#else
    return QDir(fonte).filePath(QStringLiteral("server/deploy/nginx"));
#endif
}

} // namespace

QString NginxTeste::programa()
{
    const QString env = qEnvironmentVariable("ORVIK_NGINX");
    if (!env.isEmpty())
        return env;
    for (const char* c : {"/usr/sbin/nginx", "/usr/bin/nginx"})
        if (QFileInfo(QString::fromLatin1(c)).isExecutable())
            return QString::fromLatin1(c);
    return {};
}

NginxTeste::~NginxTeste() { parar(); }

QUrl NginxTeste::base() const { return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(porta_)); }

QUrl NginxTeste::servico() const
{
    QUrl u = base();
    u.setPath(QStringLiteral("/orviksistema/research/webservice.php"));
    return u;
}

bool NginxTeste::iniciar(const QList<int>& portas, int processos)
{
    parar();
    erro_.clear();
    const QString nginx = programa();
    if (nginx.isEmpty()) {
        erro_ = QStringLiteral("nginx não está instalado");
        return false;
    }
    const QString deploy = pastaDeploy();
    if (!QFileInfo::exists(deploy + QStringLiteral("/orvik-limites.conf"))) {
        erro_ = QStringLiteral("configuração não encontrada em %1").arg(deploy);
        return false;
    }
    dir_ = std::make_unique<QTemporaryDir>();
    // nginx's workers (nobody when the test runs as root) read and write under it
    QFile::setPermissions(dir_->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                            | QFileDevice::ReadOther | QFileDevice::ExeOther | QFileDevice::ReadGroup
                                            | QFileDevice::ExeGroup);
    QString servidores;
    for (const int p : portas)
        servidores += QStringLiteral("        server 127.0.0.1:%1 max_fails=2 fail_timeout=5s;\n").arg(p);
    const QString d = dir_->path();
    const QString modelo = QStringLiteral(
                             "worker_processes %1;\n"
                             "pid %2/nginx.pid;\n"
                             "error_log %2/error.log warn;\n"
                             "%3"
                             "events { worker_connections 4096; }\n"
                             "http {\n"
                             "    log_format sonda '$status $upstream_addr $request_length';\n"
                             "    access_log %2/access.log sonda;\n"
                             "    client_body_temp_path %2/corpo;\n"
                             "    proxy_temp_path %2/proxy;\n"
                             "    fastcgi_temp_path %2/fastcgi;\n"
                             "    uwsgi_temp_path %2/uwsgi;\n"
                             "    scgi_temp_path %2/scgi;\n"
                             "    upstream orvik_cloud {\n"
                             "        least_conn;\n"
                             "%4"
                             "        keepalive 32;\n"
                             "    }\n"
                             "    server {\n"
                             "        listen 127.0.0.1:%5;\n"
                             "        include %6/orvik-limites.conf;\n"
                             "        location / {\n"
                             "            include %6/orvik-proxy.conf;\n"
                             "        }\n"
                             "    }\n"
                             "}\n");
    for (int tentativa = 0; tentativa < 3; ++tentativa) {
        porta_ = portaLivre();
        const QString c = modelo.arg(processos)
                              .arg(d, ::geteuid() == 0 ? QStringLiteral("user nobody nogroup;\n") : QString(), servidores)
                              .arg(porta_)
                              .arg(deploy);
        QFile f(dir_->filePath(QStringLiteral("nginx.conf")));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            erro_ = QStringLiteral("não foi possível escrever nginx.conf");
            return false;
        }
        f.write(c.toUtf8());
        f.close();
        proc_ = std::make_unique<QProcess>();
        proc_->setProcessChannelMode(QProcess::MergedChannels);
        morreComOTeste(*proc_);
        proc_->start(nginx, {QStringLiteral("-p"), d, QStringLiteral("-c"), f.fileName(), QStringLiteral("-e"),
                             d + QStringLiteral("/error.log"), QStringLiteral("-g"), QStringLiteral("daemon off;")});
        if (!proc_->waitForStarted(10000)) {
            erro_ = QStringLiteral("nginx não iniciou: %1").arg(proc_->errorString());
            return false;
        }
        QDeadlineTimer prazo(10000);
        while (!prazo.hasExpired() && proc_->state() == QProcess::Running) {
            QTcpSocket s;
            s.connectToHost(QStringLiteral("127.0.0.1"), quint16(porta_));
            if (s.waitForConnected(200))
                return true;
            proc_->waitForFinished(100);
        }
        QFile log(d + QStringLiteral("/error.log"));
        log.open(QIODevice::ReadOnly);
        erro_ = QStringLiteral("nginx não passou a escutar: %1 %2")
                    .arg(QString::fromLocal8Bit(proc_->readAll()), QString::fromLocal8Bit(log.readAll()));
        parar();
    }
    return false;
}

void NginxTeste::parar()
{
    if (proc_) {
        if (proc_->state() != QProcess::NotRunning) {
            ::kill(pid_t(proc_->processId()), SIGTERM); // fast shutdown
            if (!proc_->waitForFinished(10000)) {
                proc_->kill();
                proc_->waitForFinished(5000);
            }
        }
        proc_.reset();
    }
    dir_.reset();
}

QStringList NginxTeste::registro() const
{
    if (!dir_)
        return {};
    QFile f(dir_->filePath(QStringLiteral("access.log")));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}
