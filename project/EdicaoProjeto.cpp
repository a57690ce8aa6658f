#include "project/EdicaoProjeto.h"

#include "cloud/CloudError.h"
#include "cloud/Sessao.h"
#include "model/NomesPadrao.h"
#include "model/Rio.h"
#include "project/Alocacao.h"
#include "project/Gravacao.h"

#include <QDebug>
#include <QLoggingCategory>
#include <QPointer>

Q_LOGGING_CATEGORY(lcEdicaoSalvar, "orvik.project.salvar")

namespace {
const QString kFalhaCortina = QStringLiteral(
    "Não foi possível salvar no servidor a cortina %1. Clique no disquete da cortina para tentar de novo.");
} // namespace

TEdicaoProjeto::TEdicaoProjeto(TSessao& sessao, TClock& relogio, QObject* parent)
    : TEdicaoProjeto(sessao.rio(), sessao.sel, relogio, parent)
{
}

TEdicaoProjeto::TEdicaoProjeto(TRio& rio, TSelecao& sel, TClock& relogio, QObject* parent)
    : QObject(parent), rio_(rio), sel_(sel), relogio_(relogio), exclusao_(rio, sel)
{
}

TEdicaoProjeto::~TEdicaoProjeto() = default;

// --- deletions ---------------------------------------------------------------

QCoro::Task<TResultado> TEdicaoProjeto::apagarCentral(std::shared_ptr<Tcentral> c)
{
    auto tarefa = exclusao_.apagarCentral(std::move(c));
    co_return co_await tarefa;
}

QCoro::Task<TResultado> TEdicaoProjeto::apagarDispositivo(std::shared_ptr<Tdispositivos> d,
                                                          std::shared_ptr<Tcentral> central)
{
    auto tarefa = exclusao_.apagarDispositivo(std::move(d), std::move(central));
    co_return co_await tarefa;
}

QCoro::Task<TResultado> TEdicaoProjeto::apagarIAV(std::shared_ptr<Tiavs> v)
{
    auto tarefa = exclusao_.apagarIAV(std::move(v));
    co_return co_await tarefa;
}

QCoro::Task<TResultado> TEdicaoProjeto::apagarCanal(std::shared_ptr<Tiavscanais> c)
{
    auto tarefa = exclusao_.apagarCanal(std::move(c));
    co_return co_await tarefa;
}

QCoro::Task<TResultado> TEdicaoProjeto::apagarIR(std::shared_ptr<Tiavsirs> ir)
{
    auto tarefa = exclusao_.apagarIR(std::move(ir));
    co_return co_await tarefa;
}

QCoro::Task<TResultado> TEdicaoProjeto::apagarCortina(std::shared_ptr<Tcargas> c)
{
    auto tarefa = exclusao_.apagarCortina(std::move(c));
    co_return co_await tarefa;
}

// --- new records ----------------------------------------------------------------

QCoro::Task<TResultado> TEdicaoProjeto::salvarNovo(std::shared_ptr<TIdObject> rec, Sync sync)
{
    int r = 0;
    std::optional<CloudError> erro;
    try {
        auto tarefa = sync();
        r = co_await tarefa;
    } catch (const CloudError& e) {
        qWarning().noquote() << "inclusão:" << e.mensagem << "|" << e.detalhe;
        erro.emplace(e);
    } catch (const std::exception& e) {
        qWarning().noquote() << "inclusão:" << e.what();
        erro.emplace(CloudError::Kind::BadAnswer, QString::fromUtf8(kTextoFalhaSalvar), QString::fromLocal8Bit(e.what()));
    }
    if (!erro && r != 0)
        co_return TResultado::feito();
    // Kept unsaved: its tile shows it modified, and the next save stores it.
    pendentes_.marcar(rec);
    co_return TResultado::falhou(erro ? *erro : TGravacao::recusado(QStringLiteral("o novo registro")));
}

QCoro::Task<TInclusao<Tcargas>> TEdicaoProjeto::incluirCortina(std::shared_ptr<Tdispositivos> modulo)
{
    TInclusao<Tcargas> r;
    if (!modulo) {
        r.resultado = TResultado::falhou(CloudError(CloudError::Kind::BadAnswer, kFalhaCortina.arg(QString()),
                                                    QStringLiteral("no curtain module")));
        co_return r;
    }
    const int endereco = TAlocacao::enderecoCortina(modulo.get());
    auto c = std::make_shared<Tcargas>();
    c->dispositivos_id = modulo->id;
    c->icones_id = 10;
    c->mac = endereco;
    c->canal = 1;
    c->tipo = 8;
    c->nome = modulo->nome + QLatin1Char(' ') + QString::number(endereco);
    c->dispositivo_pai = modulo;
    modulo->lcargas.append(c);
    r.registro = c;
    auto tarefa = salvarNovo(c, syncDe(c));
    const TResultado salvo = co_await tarefa;
    if (salvo)
        co_return r;
    // The message names the curtain; a service error adds its own line.
    QString texto = kFalhaCortina.arg(c->nome);
    if (!TGravacao::ehRecusa(salvo.erro()) && !salvo.erro().mensagem.isEmpty())
        texto += QLatin1Char('\n') + salvo.erro().mensagem;
    r.resultado = TResultado::falhou(CloudError(salvo.erro().kind, texto, salvo.erro().detalhe));
    co_return r;
}

QCoro::Task<TInclusao<Tiavscanais>> TEdicaoProjeto::incluirCanal(std::shared_ptr<Tiavs> blaster)
{
    TInclusao<Tiavscanais> r;
    if (!blaster) {
        r.resultado = TResultado::falhou(CloudError(CloudError::Kind::BadAnswer, QString::fromUtf8(kTextoFalhaSalvar),
                                                    QStringLiteral("no IR blaster")));
        co_return r;
    }
    auto canal = std::make_shared<Tiavscanais>();
    canal->id = 0;
    canal->iavs_id = blaster->id;
    canal->icones_id = 9;
    canal->nome = QStringLiteral("Canal de ") + blaster->nome;
    canal->numero = int(blaster->liavscanais.size());
    canal->quantidade = 0;
    canal->iav_pai = blaster;
    blaster->liavscanais.append(canal);
    r.registro = canal;
    auto tarefa = salvarNovo(canal, syncDe(canal));
    const TResultado salvo = co_await tarefa;
    if (!salvo)
        r.resultado = TResultado::falhou(
            CloudError(salvo.erro().kind, QString::fromUtf8(kTextoFalhaSalvar), salvo.erro().detalhe));
    co_return r;
}

QCoro::Task<TInclusao<Tiavsirs>> TEdicaoProjeto::incluirIR(std::shared_ptr<Tiavscanais> canal,
                                                           std::shared_ptr<Tiavs> blaster)
{
    TInclusao<Tiavsirs> r;
    if (!canal) {
        r.resultado = TResultado::falhou(CloudError(CloudError::Kind::BadAnswer, QString::fromUtf8(kTextoFalhaSalvar),
                                                    QStringLiteral("no remote-control channel")));
        co_return r;
    }
    auto ir = std::make_shared<Tiavsirs>();
    ir->id = 0;
    ir->iavs_canais_id = canal->id;
    ir->icones_id = 1;
    ir->nome = nomeNovoBotaoIR(*canal);
    ir->codigo.clear();
    ir->learning = 0;
    ir->key = TAlocacao::teclaIR(blaster.get());
    ir->iav_canal_pai = canal;
    canal->liavsirs.append(ir);
    r.registro = ir;
    auto tarefa = salvarNovo(ir, syncDe(ir));
    const TResultado salvo = co_await tarefa;
    if (!salvo)
        r.resultado = TResultado::falhou(
            CloudError(salvo.erro().kind, QString::fromUtf8(kTextoFalhaSalvar), salvo.erro().detalhe));
    co_return r;
}

// --- registration and discovery ----------------------------------------------------

QCoro::Task<TDispositivoRegistrado> TEdicaoProjeto::registrar(const TBancoDados& banco,
                                                              std::shared_ptr<Tcentral> central, int tipo,
                                                              QString versao, int mac)
{
    TRegistroModulo registro(rio_);
    auto tarefa = registro.cadastrar(banco, std::move(central), tipo, std::move(versao), mac);
    co_return co_await tarefa;
}

TCasamentoCentral TEdicaoProjeto::casarCentral(const std::shared_ptr<TBancoDados>& banco,
                                               const TRespostaCentral& resposta)
{
    return add_New_Central(banco, resposta);
}

// --- saves ------------------------------------------------------------------------------

QCoro::Task<TResultado> TEdicaoProjeto::salvarComo(std::shared_ptr<TIdObject> rec, Sync sync, QString oque)
{
    auto tarefa = TGravacao::gravarUma(std::move(sync), oque);
    TResultado feito = co_await tarefa;
    if (feito && !rec)
        co_return TResultado::falhou(TGravacao::recusado(oque));
    co_return feito;
}

QCoro::Task<bool> TEdicaoProjeto::salvarDoPainelComo(std::shared_ptr<TIdObject> rec, Sync sync)
{
    QPointer<TEdicaoProjeto> self(this);
    const quint64 geracao = pendentes_.geracao(rec.get());
    int answer = 0;
    QString detalhe;
    // A cloud error never escapes into the event loop; its detail goes to the log.
    if (!rec) {
        detalhe = QStringLiteral("the tile has no record to save");
    } else {
        try {
            auto tarefa = sync();
            answer = co_await tarefa;
        } catch (const CloudError& e) {
            detalhe = e.detalhe.isEmpty() ? e.mensagem : e.mensagem + QStringLiteral(" | ") + e.detalhe;
        } catch (const std::exception& e) {
            detalhe = QString::fromLocal8Bit(e.what());
        } catch (...) {
            detalhe = QStringLiteral("unknown exception");
        }
    }
    if (!self)
        co_return answer != 0; // the service went first (the window closed)
    if (answer != 0) {
        pendentes_.limpar(rec.get(), geracao);
        co_return true;
    }
    if (detalhe.isEmpty())
        detalhe = QStringLiteral("the service answered 0");
    qCWarning(lcEdicaoSalvar).noquote() << "save failed:" << detalhe;
    pendentes_.marcar(rec);
    co_return false;
}
