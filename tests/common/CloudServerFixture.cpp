#include "tests/common/ProcessoFilho.h"
#include "CloudServerFixture.h"
#include "PostgresTeste.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QRegularExpression>

namespace {

QString senhaAleatoria()
{
    static const char abc[] = "abcdefghijkmnpqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    QString s;
    for (int i = 0; i < 20; ++i)
        s += QLatin1Char(abc[QRandomGenerator::system()->bounded(int(sizeof(abc) - 1))]);
    return s;
}

} // namespace

CloudServerFixture::~CloudServerFixture() { parar(); }

QString CloudServerFixture::programa()
{
    const QString env = qEnvironmentVariable("ORVIK_CLOUD_PROGRAM");
    if (!env.isEmpty())
        return env;
#ifdef ORVIK_CLOUD_BIN
    if (QFileInfo::exists(QStringLiteral(ORVIK_CLOUD_BIN)))
        return QStringLiteral(ORVIK_CLOUD_BIN);
#endif
    const QString build = qEnvironmentVariable("ORVIK_BUILD_DIR");
    return QDir(build.isEmpty() ? QDir::currentPath() : build).filePath(QStringLiteral("bin/orvik-cloud"));
}

QUrl CloudServerFixture::servico() const
{
    QUrl u = base_;
    u.setPath(QStringLiteral("/orviksistema/research/webservice.php"));
    return u;
}

QUrl CloudServerFixture::wsdl() const
{
    QUrl u = servico();
    u.setQuery(QStringLiteral("wsdl"));
    return u;
}

bool CloudServerFixture::rodando() const { return proc_ && proc_->state() == QProcess::Running; }

bool CloudServerFixture::iniciar(const Opcoes& o)
{
    parar();
    erro_.clear();
    saida_.clear();
    dir_ = std::make_unique<QTemporaryDir>();
    if (!dir_->isValid()) {
        erro_ = QStringLiteral("pasta temporária indisponível");
        return false;
    }
    usuario_ = o.usuario;
    senha_ = o.senha.isEmpty() ? senhaAleatoria() : o.senha;
    banco_ = o.banco.isEmpty() ? bancoDeTeste(dir_->filePath(QStringLiteral("orvik-cloud.db"))) : o.banco;
    if (banco_.isEmpty()) {
        erro_ = QStringLiteral("banco PostgreSQL de teste indisponível: %1").arg(PostgresTeste::instancia().erro());
        return false;
    }

    QString projeto = o.projetoJson;
    if (projeto.isEmpty()) {
        projeto = dir_->filePath(QStringLiteral("usuario.json"));
        QFile f(projeto);
        if (!f.open(QIODevice::WriteOnly)) {
            erro_ = QStringLiteral("não foi possível escrever %1").arg(projeto);
            return false;
        }
        QJsonObject u{{QStringLiteral("nome"), usuario_},
                      {QStringLiteral("email"), usuario_ + QStringLiteral("@exemplo.com.br")},
                      {QStringLiteral("nomecadastro"), QStringLiteral("Usuário de teste")}};
        f.write(QJsonDocument(QJsonObject{{QStringLiteral("usuario"), u}}).toJson());
    }

    proc_ = std::make_unique<QProcess>();
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ORVIK_SEED_PASSWORD"), senha_);
    proc_->setProcessEnvironment(env);
    proc_->setProcessChannelMode(QProcess::MergedChannels);
    QStringList args{QStringLiteral("serve"),   QStringLiteral("--listen"),   QStringLiteral("127.0.0.1:0"),
                     QStringLiteral("--database"), banco(),                   QStringLiteral("--seed-demo"),
                     projeto,                      QStringLiteral("--user"),  usuario_};
    if (o.latenciaMs > 0)
        args << QStringLiteral("--latency-ms") << QString::number(o.latenciaMs);
    args << o.argumentosExtras;
    morreComOTeste(*proc_);
    proc_->start(programa(), args);
    if (!proc_->waitForStarted(10000)) {
        erro_ = QStringLiteral("orvik-cloud não iniciou (%1): %2").arg(programa(), proc_->errorString());
        return false;
    }
    static const QRegularExpression escuta(QStringLiteral("escutando em (https?://\\S+)"));
    static const QRegularExpression usuario(QStringLiteral("usuário (\\d+)"));
    QDeadlineTimer prazo(o.tempoLimiteMs);
    while (!prazo.hasExpired()) {
        if (proc_->state() != QProcess::Running && proc_->bytesAvailable() == 0)
            break;
        proc_->waitForReadyRead(int(std::max<qint64>(1, std::min<qint64>(200, prazo.remainingTime()))));
        saida_ += QString::fromUtf8(proc_->readAll());
        const auto m = escuta.match(saida_);
        if (m.hasMatch()) {
            base_ = QUrl(m.captured(1));
            const auto u = usuario.match(saida_);
            userId_ = u.hasMatch() ? u.captured(1).toInt() : 0;
            return true;
        }
    }
    erro_ = QStringLiteral("orvik-cloud não passou a escutar: %1").arg(saida_);
    parar();
    return false;
}

void CloudServerFixture::parar()
{
    if (!proc_)
        return;
    if (proc_->state() != QProcess::NotRunning) {
        proc_->terminate();
        if (!proc_->waitForFinished(5000)) {
            proc_->kill();
            proc_->waitForFinished(5000);
        }
    }
    saida_ += QString::fromUtf8(proc_->readAll());
    proc_.reset();
}

int CloudServerFixture::executar(const QStringList& args, const QString& senha, QString* saida) const
{
    QProcess p;
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ORVIK_SEED_PASSWORD"), senha);
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    QStringList a = args;
    if (!a.contains(QStringLiteral("--database")))
        a << QStringLiteral("--database") << banco();
    p.start(programa(), a);
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return -1;
    }
    if (saida)
        *saida = QString::fromUtf8(p.readAll());
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}
