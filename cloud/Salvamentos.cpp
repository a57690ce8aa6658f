#include "cloud/Salvamentos.h"

#include "cloud/Aviso.h"

#include <qcoro/qcorosignal.h>

#include <algorithm>
#include <memory>

const QString TSalvamentos::msgRecusada = QStringLiteral("O servidor recusou a gravação.");

struct TSalvamentos::Estado {
    std::vector<Salvar> salvamentos;
    std::vector<Resultado> resultados;
    int maxEmVoo = 1;
    bool pararNaFalha = false;
    size_t proximo = 0;
    int emVoo = 0;
    bool falhou = false;
    bool avisado = false;
    TAviso aviso;

    bool terminado() const { return emVoo == 0 && (proximo >= salvamentos.size() || (pararNaFalha && falhou)); }
};

QCoro::Task<> TSalvamentos::rodar(std::shared_ptr<Estado> e, size_t i)
{
    Resultado& r = e->resultados[i];
    r.iniciado = true;
    try {
        auto tarefa = e->salvamentos[i]();
        r.resposta = co_await tarefa;
    } catch (...) {
        r.erro = std::current_exception();
    }
    if (!r.ok())
        e->falhou = true;
    --e->emVoo;
    proximos(e);
}

void TSalvamentos::proximos(const std::shared_ptr<Estado>& e)
{
    while (e->emVoo < e->maxEmVoo && e->proximo < e->salvamentos.size() && !(e->pararNaFalha && e->falhou)) {
        ++e->emVoo;
        rodar(e, e->proximo++); // runs on by itself; its end calls proximos again
    }
    if (e->terminado() && !e->avisado) {
        e->avisado = true;
        emit e->aviso.pronto();
    }
}

QCoro::Task<std::vector<TSalvamentos::Resultado>> TSalvamentos::todos(std::vector<Salvar> salvamentos, int maxEmVoo,
                                                                      bool pararNaFalha)
{
    auto e = std::make_shared<Estado>();
    e->resultados.resize(salvamentos.size());
    e->salvamentos = std::move(salvamentos);
    e->maxEmVoo = std::max(1, maxEmVoo);
    e->pararNaFalha = pararNaFalha;
    proximos(e);
    if (!e->avisado) {
        auto fim = qCoro(&e->aviso, &TAviso::pronto);
        co_await fim;
    }
    co_return e->resultados;
}

QCoro::Task<> TSalvamentos::todosOuNada(std::vector<Salvar> salvamentos, std::function<QCoro::Task<>(size_t i)> desfazer,
                                        int maxEmVoo)
{
    auto execucao = todos(std::move(salvamentos), maxEmVoo, true);
    const std::vector<Resultado> r = co_await execucao;
    const auto falha = std::find_if(r.begin(), r.end(), [](const Resultado& x) { return x.iniciado && !x.ok(); });
    if (falha == r.end())
        co_return;
    if (desfazer) {
        std::vector<Salvar> volta;
        for (size_t i = 0; i < r.size(); ++i)
            if (r[i].ok())
                volta.push_back([desfazer, i]() -> QCoro::Task<int> {
                    auto t = desfazer(i);
                    co_await t;
                    co_return 1;
                });
        auto desfeito = todos(std::move(volta), maxEmVoo, false);
        co_await desfeito;
    }
    if (falha->erro)
        std::rethrow_exception(falha->erro);
    throw CloudError(CloudError::Kind::Fault, msgRecusada, QStringLiteral("a save answered 0"));
}
