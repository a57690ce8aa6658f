#include "PostgresTeste.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTcpServer>
#include <QThread>
#include <QUuid>

#include <csignal>
#include <grp.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

QString pastaBinarios()
{
    const QString env = qEnvironmentVariable("ORVIK_PG_BINDIR");
    if (!env.isEmpty())
        return env;
    QDir d(QStringLiteral("/usr/lib/postgresql"));
    QStringList versoes = d.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    std::sort(versoes.begin(), versoes.end(), [](const QString& a, const QString& b) { return a.toInt() > b.toInt(); });
    for (const QString& v : versoes) {
        const QString bin = d.filePath(v + QStringLiteral("/bin"));
        if (QFileInfo::exists(bin + QStringLiteral("/initdb")) && QFileInfo::exists(bin + QStringLiteral("/postgres")))
            return bin;
    }
    return {};
}

// PostgreSQL refuses to run as root: the children then run as "nobody".
struct Usuario {
    uid_t uid = 0;
    gid_t gid = 0;
    bool trocar = false;
};

Usuario usuarioDoServidor()
{
    Usuario u;
    if (::geteuid() != 0)
        return u;
    if (const passwd* p = ::getpwnam("nobody")) {
        u.uid = p->pw_uid;
        u.gid = p->pw_gid;
        u.trocar = true;
    }
    return u;
}

void prepararFilho(QProcess& p, Usuario u)
{
    p.setChildProcessModifier([u] {
        if (u.trocar) {
            ::setgroups(0, nullptr);
            if (::setgid(u.gid) != 0 || ::setuid(u.uid) != 0)
                ::_exit(127);
        }
        ::prctl(PR_SET_PDEATHSIG, SIGTERM); // after the change of user, which clears it
    });
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    env.remove(QStringLiteral("PGDATA"));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
}

int portaLivre()
{
    QTcpServer s;
    if (!s.listen(QHostAddress(QStringLiteral("127.0.0.1")), 0))
        return 0;
    return s.serverPort();
}

} // namespace

PostgresTeste& PostgresTeste::instancia()
{
    static PostgresTeste p;
    return p;
}

bool PostgresTeste::emUso()
{
    return qEnvironmentVariable("ORVIK_TEST_DATABASE").compare(QLatin1String("postgresql"), Qt::CaseInsensitive) == 0;
}

bool PostgresTeste::instalado(QString* motivo)
{
    if (pastaBinarios().isEmpty()) {
        if (motivo)
            *motivo = QStringLiteral("PostgreSQL (initdb, postgres) não está instalado");
        return false;
    }
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL"))) {
        if (motivo)
            *motivo = QStringLiteral("o driver QPSQL do Qt não está instalado");
        return false;
    }
    return true;
}

PostgresTeste::~PostgresTeste() { parar(); }

QString PostgresTeste::url(const QString& banco) const
{
    return QStringLiteral("postgresql://orvik@127.0.0.1:%1/%2").arg(porta_).arg(banco);
}

bool PostgresTeste::iniciar()
{
    if (proc_ && proc_->state() == QProcess::Running)
        return true;
    erro_.clear();
    if (!instalado(&erro_))
        return false;
    const QString bin = pastaBinarios();
    const Usuario u = usuarioDoServidor();
    dir_ = std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("orvik-pg-XXXXXX")));
    if (!dir_->isValid()) {
        erro_ = QStringLiteral("pasta temporária indisponível");
        return false;
    }
    if (u.trocar && ::chown(QFile::encodeName(dir_->path()).constData(), u.uid, u.gid) != 0) {
        erro_ = QStringLiteral("não foi possível dar a pasta ao usuário do servidor");
        return false;
    }
    const QString dados = dir_->filePath(QStringLiteral("dados"));
    {
        QProcess init;
        prepararFilho(init, u);
        init.start(bin + QStringLiteral("/initdb"),
                   {QStringLiteral("-D"), dados, QStringLiteral("-U"), QStringLiteral("orvik"), QStringLiteral("-A"),
                    QStringLiteral("trust"), QStringLiteral("-E"), QStringLiteral("UTF8"), QStringLiteral("--no-sync"),
                    QStringLiteral("--no-instructions")});
        if (!init.waitForFinished(120000) || init.exitStatus() != QProcess::NormalExit || init.exitCode() != 0) {
            erro_ = QStringLiteral("initdb falhou: %1").arg(QString::fromLocal8Bit(init.readAll()));
            return false;
        }
    }
    for (int tentativa = 0; tentativa < 3; ++tentativa) {
        porta_ = portaLivre();
        proc_ = std::make_unique<QProcess>();
        prepararFilho(*proc_, u);
        // A test server: loopback only, no durability work (the tests stop
        // service instances, never this server).
        proc_->start(bin + QStringLiteral("/postgres"),
                     {QStringLiteral("-D"), dados, QStringLiteral("-p"), QString::number(porta_), QStringLiteral("-k"),
                      dir_->path(), QStringLiteral("-c"), QStringLiteral("listen_addresses=127.0.0.1"),
                      QStringLiteral("-c"), QStringLiteral("fsync=off"), QStringLiteral("-c"),
                      QStringLiteral("synchronous_commit=off"), QStringLiteral("-c"), QStringLiteral("full_page_writes=off"),
                      QStringLiteral("-c"), QStringLiteral("max_connections=300")});
        if (!proc_->waitForStarted(10000)) {
            erro_ = QStringLiteral("postgres não iniciou: %1").arg(proc_->errorString());
            return false;
        }
        QDeadlineTimer prazo(30000);
        while (!prazo.hasExpired() && proc_->state() == QProcess::Running) {
            if (executar(QStringLiteral("postgres"), QStringLiteral("SELECT 1")))
                return true;
            proc_->waitForReadyRead(200);
        }
        erro_ = QStringLiteral("postgres não aceitou conexões: %1").arg(QString::fromLocal8Bit(proc_->readAll()));
        parar();
    }
    return false;
}

bool PostgresTeste::executar(const QString& banco, const QString& sql, QString* erro)
{
    const QString nome = QStringLiteral("pg-teste-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), nome);
        db.setHostName(QStringLiteral("127.0.0.1"));
        db.setPort(porta_);
        db.setUserName(QStringLiteral("orvik"));
        db.setDatabaseName(banco);
        db.setConnectOptions(QStringLiteral("connect_timeout=5"));
        if (db.open()) {
            QSqlQuery q(db);
            ok = q.exec(sql);
            if (!ok && erro)
                *erro = q.lastError().text();
            db.close();
        } else if (erro) {
            *erro = db.lastError().text();
        }
    }
    QSqlDatabase::removeDatabase(nome);
    return ok;
}

QString PostgresTeste::novoBanco()
{
    if (!iniciar())
        return {};
    const QString nome = QStringLiteral("orvik_%1_%2").arg(QCoreApplication::applicationPid()).arg(++contador_);
    QString e;
    if (!executar(QStringLiteral("postgres"), QStringLiteral("CREATE DATABASE %1").arg(nome), &e)) {
        erro_ = QStringLiteral("CREATE DATABASE falhou: %1").arg(e);
        return {};
    }
    return url(nome);
}

void PostgresTeste::parar()
{
    if (proc_) {
        if (proc_->state() != QProcess::NotRunning) {
            ::kill(pid_t(proc_->processId()), SIGINT); // fast shutdown
            if (!proc_->waitForFinished(15000)) {
                proc_->kill();
                proc_->waitForFinished(5000);
            }
        }
        proc_.reset();
    }
    dir_.reset();
}

QString bancoDeTeste(const QString& arquivoSqlite)
{
    if (!PostgresTeste::emUso())
        return arquivoSqlite;
    return PostgresTeste::instancia().novoBanco();
}
