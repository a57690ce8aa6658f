#include "project/Exclusao.h"

#include "cloud/CloudError.h"
#include "model/Rio.h"

#include <QDebug>
#include <QStringList>

#include <cstdlib>
#include <vector>

const QString TExclusao::textoFalha =
    QStringLiteral("Não foi possível excluir no servidor. O item foi mantido; tente novamente.");

namespace {

// Several deletions' outcome: done when all are; otherwise one error with the
// distinct messages, one a line, in order.
TResultado juntar(const std::vector<TResultado>& resultados)
{
    QStringList mensagens, detalhes;
    const CloudError* primeiro = nullptr;
    for (const TResultado& r : resultados) {
        if (r)
            continue;
        if (!primeiro)
            primeiro = &r.erro();
        if (!r.erro().mensagem.isEmpty() && !mensagens.contains(r.erro().mensagem))
            mensagens << r.erro().mensagem;
        if (!r.erro().detalhe.isEmpty())
            detalhes << r.erro().detalhe;
    }
    if (!primeiro)
        return TResultado::feito();
    return TResultado::falhou(
        CloudError(primeiro->kind, mensagens.join(QLatin1Char('\n')), detalhes.join(QStringLiteral("; "))));
}

} // namespace

QCoro::Task<TResultado> TExclusao::apagar(std::shared_ptr<TIdObject> rec, Sync sync, std::function<void()> remover)
{
    if (!rec)
        co_return TResultado::feito();
    if (rec->id == 0) {
        if (remover)
            remover(); // what the confirmed delete would have removed
        co_return TResultado::feito();
    }
    if (rec->id > 0)
        rec->id = -rec->id;
    std::optional<CloudError> erro;
    int resposta = 0;
    try {
        auto tarefa = sync();
        resposta = co_await tarefa;
    } catch (const CloudError& e) {
        erro.emplace(e);
    } catch (const std::exception& e) {
        erro.emplace(CloudError::Kind::BadAnswer, QString::fromLocal8Bit(e.what()));
    }
    if (!erro && resposta != 0)
        co_return TResultado::feito();
    rec->id = std::abs(rec->id);
    if (sel_.ptodelete == rec)
        sel_.ptodelete = nullptr;
    if (!erro)
        co_return TResultado::falhou(
            CloudError(CloudError::Kind::BadAnswer, textoFalha, QStringLiteral("a operação de exclusão respondeu 0")));
    if (!erro->detalhe.isEmpty())
        qWarning().noquote() << "exclusão:" << erro->detalhe;
    if (erro->mensagem.isEmpty())
        erro->mensagem = textoFalha;
    co_return TResultado::falhou(*erro);
}

QCoro::Task<TResultado> TExclusao::apagarCentral(std::shared_ptr<Tcentral> c)
{
    if (!c)
        co_return TResultado::feito();
    sel_.ptodelete = c;
    auto tarefa = apagar(c, syncDe(c));
    co_return co_await tarefa;
}

QCoro::Task<TResultado> TExclusao::apagarDispositivo(std::shared_ptr<Tdispositivos> d, std::shared_ptr<Tcentral> central)
{
    if (!d)
        co_return TResultado::feito();
    sel_.ptodelete = d;
    // The device, its blaster and its keypads are independent records: their
    // deletions go out together and are awaited in order.
    std::vector<QCoro::Task<TResultado>> exclusoes;
    exclusoes.push_back(apagar(d, syncDe(d)));
    std::shared_ptr<Tiavs> blaster = d->iav_filho.lock();
    if (!blaster && d->tipo == 4 && central) {
        // A device loaded from the cloud is not linked to its blaster: it is the
        // central's blaster of the same address, as when the device is opened.
        const int i = central->liavs.getIndexByMac(d->mac);
        if (i >= 0)
            blaster = central->liavs.at(i);
    }
    if (auto v = blaster)
        exclusoes.push_back(apagar(v, syncDe(v), [v] {
            if (auto c = v->central_pai.lock())
                c->liavs.removeRecord(v.get());
        }));
    if (central) {
        const auto keypads = central->lkeypads; // the syncs remove the deleted ones
        for (const auto& k : keypads)
            if (k && k->mac == d->mac)
                exclusoes.push_back(apagar(k, syncDe(k), [central, k] { central->lkeypads.removeRecord(k.get()); }));
    }
    std::vector<TResultado> resultados;
    for (auto& tarefa : exclusoes)
        resultados.push_back(co_await tarefa);
    co_return juntar(resultados);
}

QCoro::Task<TResultado> TExclusao::apagarIAV(std::shared_ptr<Tiavs> v)
{
    if (!v)
        co_return TResultado::feito();
    sel_.ptodelete = v;
    auto tarefa = apagar(v, syncDe(v));
    TResultado r = co_await tarefa;
    if (r) {
        if (auto d = v->dispositivo_pai.lock())
            d->iav_filho = nullptr;
        if (auto central = v->central_pai.lock())
            for (const auto& d : central->ldispositivos)
                if (d && d->iav_filho.get() == v.get())
                    d->iav_filho = nullptr;
    }
    co_return r;
}

QCoro::Task<TResultado> TExclusao::apagarCanal(std::shared_ptr<Tiavscanais> c)
{
    if (!c)
        co_return TResultado::feito();
    sel_.ptodelete = c;
    auto tarefa = apagar(c, syncDe(c));
    co_return co_await tarefa;
}

QCoro::Task<TResultado> TExclusao::apagarIR(std::shared_ptr<Tiavsirs> ir)
{
    if (!ir)
        co_return TResultado::feito();
    sel_.ptodelete = ir;
    auto tarefa = apagar(ir, syncDe(ir));
    co_return co_await tarefa;
}

QCoro::Task<TResultado> TExclusao::apagarCortina(std::shared_ptr<Tcargas> c)
{
    if (!c)
        co_return TResultado::feito();
    sel_.ptodelete = c;
    auto tarefa = apagar(c, syncDe(c));
    co_return co_await tarefa;
}
