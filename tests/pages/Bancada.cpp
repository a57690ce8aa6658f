#include "tests/common/TranscricaoSim.h"
#include "common/JanelaDeTeste.h"
#include "model/Temporizador.h"
#include "widgets/Image.h"
#include "wizard/ExecutorAcoes.h"
#include "wizard/Paginas.h"
#include "wizard/RelatorErros.h"
#include "Bancada.h"

#include "cloud/Sessao.h"
#include "dialogs/aboutboxfrm.h"
#include "lan/Main_Form.h"
#include "widgets/GatewayPanels.h"
#include "widgets/Image.h"
#include "wizard/MainEstrutura.h"
#include "wizard/PaginaCentrais.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/prctl.h>

namespace paginas {

void RelogioRapido::after(int ms, QObject* ctx, std::function<void()> fn)
{
    if (ms >= 1000)
        esperasLongas.append(ms);
    if (ms >= longo) {
        longos_.append(Longo{QPointer<QObject>(ctx), ctx != nullptr, std::move(fn)});
        return;
    }
    QTimer::singleShot(std::max(0, ms / divisor), ctx ? ctx : this, std::move(fn));
}

void RelogioRapido::dispararLongos()
{
    const auto lista = std::exchange(longos_, {});
    for (const auto& l : lista)
        if (!l.temCtx || l.ctx)
            l.fn();
}

namespace {
QPair<int, int> fatia()
{
    const qint64 pid = QCoreApplication::applicationPid();
    return {int(1 + (pid / 250) % 250), int(pid % 250)};
}
} // namespace

QString enderecoTeste(int ultimo)
{
    const auto [a, b] = fatia();
    return QStringLiteral("127.%1.%2.%3").arg(a).arg(b).arg(ultimo);
}

QString macTeste(int ultimo)
{
    const auto [a, b] = fatia();
    return QStringLiteral("00-1A-2B-%1-%2-%3")
        .arg(a, 2, 16, QLatin1Char('0'))
        .arg(b, 2, 16, QLatin1Char('0'))
        .arg(ultimo, 2, 16, QLatin1Char('0'))
        .toUpper();
}

SimProcess::SimProcess(const QStringList& args, const QString& transcript) : transcript_(transcript)
{
    QFile::remove(transcript);
    p_.setProcessChannelMode(QProcess::MergedChannels);
    p_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    const QString build = qEnvironmentVariable("ORVIK_BUILD_DIR", QDir::currentPath());
    p_.start(build + QStringLiteral("/bin/orvik-central-sim"), args + QStringList{QStringLiteral("--transcript"), transcript});
}

SimProcess::~SimProcess() { parar(); }

bool SimProcess::pronto(int ms)
{
    return esperar([this] { return saida().contains("pronto") || p_.state() == QProcess::NotRunning; }, ms)
           && p_.state() == QProcess::Running;
}

QByteArray SimProcess::saida()
{
    out_ += p_.readAll();
    return out_;
}

void SimProcess::parar()
{
    if (p_.state() == QProcess::NotRunning)
        return;
    p_.terminate();
    if (!p_.waitForFinished(3000)) {
        p_.kill();
        p_.waitForFinished(1000);
    }
}

QList<QJsonObject> SimProcess::registros() const
{
    return lerTranscricao(transcript_);
}

QStringList SimProcess::linhasTCP() const
{
    QStringList out;
    for (const auto& o : registros())
        if (o.value(QStringLiteral("kind")).toString() == QLatin1String("tcp"))
            out.append(o.value(QStringLiteral("line")).toString());
    return out;
}

QStringList SimProcess::textosUDP() const
{
    QStringList out;
    for (const auto& o : registros())
        if (o.value(QStringLiteral("kind")).toString() == QLatin1String("udp"))
            out.append(o.value(QStringLiteral("text")).toString());
    return out;
}

void clicar(QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
}

QString salvarTela(QWidget* w, const QString& nome)
{
    const QString pasta = qEnvironmentVariable("ORVIK_BUILD_DIR", QDir::currentPath()) + QStringLiteral("/screenshots");
    QDir().mkpath(pasta);
    const QString arq = pasta + QStringLiteral("/pages_") + nome + QStringLiteral(".png");
    w->grab().save(arq);
    return arq;
}

QJsonObject obj(std::initializer_list<QPair<QString, QJsonValue>> kv)
{
    QJsonObject j;
    for (const auto& p : kv)
        j.insert(p.first, p.second);
    return j;
}

Bancada::Bancada()
{
    testes::criarDialogos(); // the shared boxes exist before the window, as in the program
}

Bancada::~Bancada()
{
    w.reset();
    for (auto& s : sims)
        s->parar();
}

QString Bancada::iniciarNuvem(const QJsonArray& centrais)
{
    const QString arquivo = dir.filePath(QStringLiteral("projeto.json"));
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly))
        return QStringLiteral("cannot write the seed");
    const QJsonObject projeto = obj({{"usuario", obj({{"nome", "instalador"}, {"email", "i@exemplo.com.br"},
                                                      {"nomecadastro", "Instalador"}})},
                                     {"centrais", centrais}});
    f.write(QJsonDocument(projeto).toJson());
    f.close();
    CloudServerFixture::Opcoes op;
    op.usuario = QStringLiteral("instalador");
    op.senha = QStringLiteral("s3nha-Forte!");
    op.projetoJson = arquivo;
    if (!cloud.iniciar(op))
        return cloud.erro();
    return {};
}

std::shared_ptr<SimProcess> Bancada::iniciarSim(const QString& endereco, const QString& mac, const QString& nome,
                                                const QStringList& extras)
{
    const QString transcript = dir.filePath(QStringLiteral("sim_%1_%2.jsonl").arg(endereco).arg(sims.size()));
    auto s = std::make_shared<SimProcess>(QStringList{QStringLiteral("--address"), endereco, QStringLiteral("--mac"), mac,
                                                      QStringLiteral("--name"), nome, QStringLiteral("--version"),
                                                      QStringLiteral("3.2.1"), QStringLiteral("--queue-requests")}
                                              + extras,
                                          transcript);
    if (!s->pronto()) {
        ADD_FAILURE() << "orvik-central-sim did not start: " << s->saida().toStdString();
        return nullptr;
    }
    sims.append(s);
    centraisSimuladas.append({mac, endereco});
    return s;
}

bool Bancada::entrar()
{
    w = std::unique_ptr<TMainEstrutura>(testes::novaJanelaPrincipal());
    w->contexto().sessao.rio().setServer(cloud.base());
    w->resize(1100, 780);
    w->show();
    if (!esperar([this] { return !w->findChild<TTemporizador*>(QStringLiteral("TimerInicioLogin"))->isActive() && w->navegacao().paginaAtual() == PaginaLogin; }))
        return false;
    w->findChild<QLineEdit*>(QStringLiteral("EditUsuario"))->setText(cloud.usuario());
    w->findChild<QLineEdit*>(QStringLiteral("EditSenha"))->setText(cloud.senha());
    clicar(w->findChild<TImage*>(QStringLiteral("BotaoLoginPanel")));
    if (!esperar([this] { return w->navegacao().paginaAtual() == PaginaCentrais && !w->acoes().ocupado(); }, 20000))
        return false;
    // The first discovery starts one second after the login.
    if (!esperar([this] { return !w->findChild<TTemporizador*>(QStringLiteral("TimerReconhecerCentrais"))->isActive(); }, 5000))
        return false;
    return ocioso();
}

bool Bancada::ocioso(int ms)
{
    return esperar(
        [this] {
            // Every simulated central has answered from its address and been matched.
            for (const auto& [mac, ip] : centraisSimuladas) {
                const auto c = central(mac);
                if (!c || c->IP != ip || !c->ativo)
                    return false;
            }
            // ... and the discovery's timed box has closed.
            return !w->acoes().ocupado() && w->pagina<TPaginaCentrais>().respostasPendentes() == 0 && !frmAbout()->isVisible();
        },
        ms);
}

std::shared_ptr<Tcentral> Bancada::central(const QString& mac) const
{
    auto banco = w->contexto().sessao.sel.current_bancodados;
    if (!banco)
        return nullptr;
    const int i = banco->lcentrais.getIndexByMac(mac);
    return i < 0 ? nullptr : banco->lcentrais.at(i);
}

bool Bancada::descoberta(const QString& mac, const QString& ip)
{
    return esperar([&] { return central(mac) && central(mac)->IP == ip && central(mac)->ativo; });
}

std::string Bancada::diagnostico() const
{
    QString t = QStringLiteral("log:\n") + (w ? w->contexto().link.MemoLog().join(QLatin1Char('\n')) : QString());
    for (const auto& s : sims) {
        t += QStringLiteral("\nsim:\n");
        for (const auto& r : s->registros())
            t += QString::fromUtf8(QJsonDocument(r).toJson(QJsonDocument::Compact)) + QLatin1Char('\n');
    }
    return t.toStdString();
}

bool Bancada::abrir(const std::shared_ptr<TIdObject>& rec, QPointer<QObject> tile)
{
    auto* p = qobject_cast<TPanelItem*>(tile.data());
    if (!rec || !p || !p->ImageIcone)
        return false;
    clicar(p->ImageIcone);
    return true;
}

bool Bancada::selecionar(const QString& mac)
{
    auto c = central(mac);
    if (!c || !abrir(c, c->carousel_item))
        return false;
    return esperar([this] { return w->navegacao().paginaAtual() == PaginaDispositivos && !w->acoes().ocupado(); }, 20000);
}

namespace {
template <class T>
T aguardar(QCoro::Task<T> tarefa, bool* pronto)
{
    std::optional<T> r;
    [](QCoro::Task<T> t, std::optional<T>* out, bool* fim) -> QCoro::Task<> {
        try {
            *out = co_await t;
        } catch (...) {
        }
        *fim = true;
    }(std::move(tarefa), &r, pronto);
    esperar([pronto] { return *pronto; }, 30000);
    return r.value_or(T{});
}
} // namespace

std::unique_ptr<TSessao> Bancada::sessaoNova(bool carregarTudo)
{
    auto s = std::make_unique<TSessao>(TConfiguracao::fromEnvironment());
    s->rio().setServer(cloud.base());
    bool fim = false;
    if (!aguardar(s->send_login(cloud.usuario(), cloud.senha()), &fim))
        return nullptr;
    if (carregarTudo && s->sel.current_bancodados) {
        for (const auto& c : s->sel.current_bancodados->lcentrais) {
            bool fim2 = false;
            [](TSessao* ss, std::shared_ptr<Tcentral> c, bool* f) -> QCoro::Task<> {
                try {
                    auto carga = ss->carregarCentral(c, true);
                    co_await carga;
                } catch (...) {
                }
                *f = true;
            }(s.get(), c, &fim2);
            esperar([&fim2] { return fim2; }, 30000);
        }
    }
    return s;
}

std::shared_ptr<Tcentral> centralPorMac(TSessao& s, const QString& mac)
{
    auto banco = s.sel.current_bancodados;
    if (!banco)
        return nullptr;
    const int i = banco->lcentrais.getIndexByMac(mac);
    return i < 0 ? nullptr : banco->lcentrais.at(i);
}

} // namespace paginas
