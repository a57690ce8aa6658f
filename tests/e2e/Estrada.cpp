#include "tests/common/TranscricaoSim.h"
#include "Estrada.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QJsonDocument>
#include <QPainter>
#include <QPixmap>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <csignal>
#include <sys/prctl.h>

namespace estrada {

namespace {
int baseEnderecos() { return 1 + 3 * int(QCoreApplication::applicationPid() % 80); }
QString endereco(int n) { return QStringLiteral("127.0.18.%1").arg(baseEnderecos() + n); }
} // namespace

QString enderecoPC() { return endereco(0); }
QString enderecoCentralProjeto() { return endereco(1); }
QString enderecoCentralNova() { return endereco(2); }

static QString mac(int ultimo)
{
    const qint64 pid = QCoreApplication::applicationPid();
    return QStringLiteral("00-E2-E0-%1-%2-%3")
        .arg((pid >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
        .arg(pid & 0xFF, 2, 16, QLatin1Char('0'))
        .arg(ultimo, 2, 16, QLatin1Char('0'))
        .toUpper();
}
QString macCentralProjeto() { return mac(1); }
QString macCentralNova() { return mac(2); }

void TRelogioEstrada::after(int ms, QObject* ctx, std::function<void()> fn)
{
    // The forms' and the window's timers and the animations keep real time:
    // they are clocks on the screen and time limits, not pauses of the work.
    const bool relogioDeTela = ctx && (ctx->inherits("TTimerRelogio") || ctx->inherits("TTemporizador") ||
                                       ctx->inherits("TAnimateImage"));
    const bool tempoReal = relogioDeTela || ms >= limiteMs;
    if (!tempoReal)
        pausas_.append(ms);
    const qint64 vence = agora_ + qMax(0, ms);
    QPointer<QObject> alvo(ctx);
    const bool temAlvo = ctx != nullptr;
    QTimer::singleShot(tempoReal ? ms : qMin(ms, pausaRealMs), this, [this, vence, alvo, temAlvo, tempoReal, fn = std::move(fn)]() {
        if (!tempoReal)
            agora_ = qMax(agora_, vence);
        if (temAlvo && !alvo)
            return;
        fn();
    });
}

CentralSimulada::~CentralSimulada() { parar(); }

bool CentralSimulada::iniciar(const QString& endereco, const QString& mac, const QString& nome,
                              const QStringList& extras, const QString& pasta, QString* erro)
{
    arquivo_ = QDir(pasta).filePath(QStringLiteral("central-%1.jsonl").arg(endereco));
    proc_ = std::make_unique<QProcess>();
    proc_->setProcessChannelMode(QProcess::MergedChannels);
    QStringList args{QStringLiteral("--address"), endereco, QStringLiteral("--mac"), mac,
                     QStringLiteral("--name"), nome, QStringLiteral("--version"), QStringLiteral("2.1"),
                     QStringLiteral("--broadcast"), QStringLiteral("127.255.255.255"),
                     QStringLiteral("--transcript"), arquivo_};
    args << extras;
    // The central goes when the test goes, even when the test dies.
    proc_->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    proc_->start(programaSimulador(), args);
    if (!proc_->waitForStarted(10000)) {
        *erro = QStringLiteral("orvik-central-sim não iniciou: ") + proc_->errorString();
        return false;
    }
    QString saida;
    QDeadlineTimer prazo(15000);
    while (!prazo.hasExpired() && proc_->state() == QProcess::Running) {
        proc_->waitForReadyRead(100);
        saida += QString::fromUtf8(proc_->readAll());
        if (saida.contains(QStringLiteral("pronto")))
            return true;
    }
    saida += QString::fromUtf8(proc_->readAll());
    *erro = QStringLiteral("orvik-central-sim %1 não ficou pronto: %2").arg(endereco, saida);
    return false;
}

void CentralSimulada::parar()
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
    proc_.reset();
}

QList<QJsonObject> CentralSimulada::transcricao() const
{
    return lerTranscricao(arquivo_);
}

QStringList CentralSimulada::linhasTcp() const
{
    QStringList r;
    for (const auto& o : transcricao())
        if (o.value(QStringLiteral("kind")).toString() == QLatin1String("tcp"))
            r << o.value(QStringLiteral("line")).toString();
    return r;
}

QStringList CentralSimulada::datagramasHex() const
{
    QStringList r;
    for (const auto& o : transcricao())
        if (o.value(QStringLiteral("kind")).toString() == QLatin1String("udp"))
            r << o.value(QStringLiteral("hex")).toString().toLower();
    return r;
}

QStringList CentralSimulada::textosUdp() const
{
    QStringList r;
    for (const auto& o : transcricao())
        if (o.value(QStringLiteral("kind")).toString() == QLatin1String("udp"))
            r << o.value(QStringLiteral("text")).toString();
    return r;
}

int CentralSimulada::eventos(const QString& evento) const
{
    int n = 0;
    for (const auto& o : transcricao())
        if (o.value(QStringLiteral("kind")).toString() == QLatin1String("event") &&
            o.value(QStringLiteral("event")).toString() == evento)
            ++n;
    return n;
}

VigiaDeJanelas::VigiaDeJanelas(std::function<void(QWidget*)> aoMostrar) : aoMostrar_(std::move(aoMostrar))
{
    qApp->installEventFilter(this);
}

VigiaDeJanelas::~VigiaDeJanelas() { qApp->removeEventFilter(this); }

bool VigiaDeJanelas::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::Show && o->isWidgetType()) {
        auto* w = static_cast<QWidget*>(o);
        if (w->isWindow()) {
            mostradas << QString::fromLatin1(w->metaObject()->className());
            if (aoMostrar_)
                aoMostrar_(w);
        }
    }
    return false;
}

QString CentralSimulada::resumo() const
{
    QStringList r;
    for (const auto& o : transcricao()) {
        const QString k = o.value(QStringLiteral("kind")).toString();
        QString v = o.value(QStringLiteral("event")).toString() + o.value(QStringLiteral("line")).toString() +
                    o.value(QStringLiteral("text")).toString() + o.value(QStringLiteral("what")).toString();
        if (k == QLatin1String("udp") && o.value(QStringLiteral("text")).toString().isEmpty())
            v = o.value(QStringLiteral("hex")).toString().left(20);
        r << k + QLatin1Char(' ') + v.left(60);
    }
    return QLatin1Char('\n') + r.join(QLatin1Char('\n'));
}

void clicar(QWidget* alvo)
{
    if (!alvo)
        return;
    QWidget* janela = alvo->window();
    const QPoint p = alvo->mapTo(janela, alvo->rect().center());
    if (janela->windowHandle())
        QTest::mouseClick(janela->windowHandle(), Qt::LeftButton, Qt::NoModifier, p);
    else
        QTest::mouseClick(alvo, Qt::LeftButton, Qt::NoModifier, alvo->rect().center());
}

QString foto(QWidget* janela, const QString& nome, QWidget* extra)
{
    const QString pasta = qEnvironmentVariable("ORVIK_BUILD_DIR", QDir::currentPath()) + QStringLiteral("/screenshots");
    QDir().mkpath(pasta);
    const QString arq = pasta + QLatin1Char('/') + nome + QStringLiteral(".png");
    QPixmap img = janela->grab();
    QPainter p(&img);
    QList<QWidget*> caixas;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != janela && w != extra && w->isVisible() && w->width() >= 20)
            caixas << w;
    if (extra)
        caixas << extra;
    for (QWidget* w : caixas) {
        QPoint onde = w->geometry().topLeft() - janela->geometry().topLeft();
        // Keep a dialog whose place is unknown offscreen on the picture.
        if (onde.x() < 0 || onde.y() < 0 || onde.x() + w->width() > img.width() || onde.y() + w->height() > img.height())
            onde = QPoint(qMax(0, (img.width() - w->width()) / 2), qMax(0, (img.height() - w->height()) / 2));
        p.drawPixmap(onde, w->grab());
    }
    p.end();
    img.save(arq);
    return arq;
}

QString programaSimulador()
{
    const QString env = qEnvironmentVariable("ORVIK_SIM_PROGRAM");
    if (!env.isEmpty())
        return env;
    return QDir(qEnvironmentVariable("ORVIK_BUILD_DIR", QDir::currentPath())).filePath(QStringLiteral("bin/orvik-central-sim"));
}

QString pastaFonte() { return qEnvironmentVariable("ORVIK_SOURCE_DIR", QStringLiteral(ORVIK_SOURCE_DIR_PADRAO)); }

} // namespace estrada

void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
