// The full push reloading through the cloud session (kept apart so that
// programs without a session need not link it).
#include "cloud/Sessao.h"
#include "push/EnvioConfiguracao.h"

QCoro::Task<> TEnvioConfiguracao::iniciar(std::shared_ptr<Tcentral> central, TSessao& sessao)
{
    co_await iniciar(std::move(central), [&sessao](std::shared_ptr<Tcentral> c) -> QCoro::Task<> {
        co_await sessao.carregarCentral(std::move(c), true);
    });
}
