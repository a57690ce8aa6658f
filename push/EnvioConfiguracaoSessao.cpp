// The full push reloading through the cloud session (kept apart so that
// programs without a session need not link it).
#include "cloud/Sessao.h"
#include "push/EnvioConfiguracao.h"

QCoro::Task<> TEnvioConfiguracao::iniciar(std::shared_ptr<Tcentral> central, TSessao& sessao)
{
    Recarga recarga = [&sessao](std::shared_ptr<Tcentral> c) -> QCoro::Task<> {
        auto tarefa = sessao.carregarCentral(std::move(c), true);
        co_await tarefa;
    };
    auto tarefa = iniciar(std::move(central), std::move(recarga));
    co_await tarefa;
}
