// The full push reloading through the cloud session (kept apart so that
// programs without a session need not link it).
#include "cloud/Sessao.h"
#include "push/EnvioConfiguracao.h"

QCoro::Task<> TEnvioConfiguracao::iniciar(std::shared_ptr<Tcentral> central, TSessao& sessao)
{
    // The reload is bound to a variable before the await: g++ 12 destroys a
    // temporary built inside a co_await expression twice.
    Recarga recarga = [&sessao](std::shared_ptr<Tcentral> c) -> QCoro::Task<> {
        co_await sessao.carregarCentral(std::move(c), true);
    };
    auto tarefa = iniciar(std::move(central), std::move(recarga));
    co_await tarefa;
}
