// Overhead of a push: everything it does besides its fixed pauses. The pauses
// run on the simulation's instant clock, which reports them; the rest (building the commands,
// the stage logic, the link calls, the event-loop turns) is timed.
#include "push/EnvioConfiguracao.h"
#include "push/LinkPushSimulado.h"
#include "push/Projetos.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>

#include <benchmark/benchmark.h>

namespace {

struct Medida {
    qint64 ns = 0;
    qint64 pausasMs = 0;
    int linhas = 0;
};

Medida umPush(const std::shared_ptr<Tcentral>& c)
{
    TLinkPushSimulado link;
    Medida m;
    TRelogioGravador relogio([&m](int ms) { m.pausasMs += ms; });
    TEnvioConfiguracao envio(link, relogio);
    bool fim = false;
    QObject::connect(&envio, &TEnvioConfiguracao::concluido, &link, [&] { fim = true; });
    QElapsedTimer t;
    t.start();
    auto tarefa = envio.iniciar(c, TEnvioConfiguracao::Recarga{});
    (void)tarefa;
    while (!fim)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    m.ns = t.nsecsElapsed();
    m.linhas = int(link.transcricao.size());
    return m;
}

void medir(benchmark::State& state, const std::function<std::shared_ptr<Tcentral>()>& projeto)
{
    qint64 ns = 0, pausas = 0;
    int linhas = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto c = projeto();
        state.ResumeTiming();
        const Medida m = umPush(c);
        ns += m.ns;
        pausas = m.pausasMs;
        linhas = m.linhas;
    }
    const double porPushMs = double(ns) / 1e6 / double(state.iterations());
    state.counters["pausas_s"] = double(pausas) / 1000.0;
    state.counters["sobrecarga_ms"] = porPushMs;
    state.counters["sobrecarga_pct"] = 100.0 * porPushMs / double(pausas);
    state.counters["envios"] = linhas;
}

void BM_PushExemplo(benchmark::State& state)
{
    medir(state, [] { return projetos::exemploCenas(QStringLiteral("7731"), QStringLiteral("482915")); });
}
BENCHMARK(BM_PushExemplo)->Unit(benchmark::kMillisecond);

void BM_Push200Dispositivos50Keypads100Cenas(benchmark::State& state)
{
    medir(state, [] { return projetos::projetoGrande(200, 50, 100); });
}
BENCHMARK(BM_Push200Dispositivos50Keypads100Cenas)->Unit(benchmark::kMillisecond);

// Building every stage's commands alone (no sending, no loop).
void BM_PlanoCompleto200(benchmark::State& state)
{
    auto c = projetos::projetoGrande(200, 50, 100);
    for (auto _ : state)
        benchmark::DoNotOptimize(TComandosPush::pausasDasEtapas(*c, 1, 10));
}
BENCHMARK(BM_PlanoCompleto200)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("orvik.push.debug=false"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
