// Opening the IR code database box with the whole shipped database: the
// tables read at creation, then the box shown for a button without a code
// (full height, the brand list filled and sorted). Goal: <= 150 ms.
#include <QApplication>
#include <QComboBox>

#include <benchmark/benchmark.h>

#include "ir/BancoIR.h"
#include "ir/ui/confirmirdb.h"
#include "model/Clock.h"

namespace {

void BM_LerBanco(benchmark::State& st)
{
    for (auto _ : st) {
        const TBancoIR b = TBancoIR::carregar(QStringLiteral(ORVIK_IRDB_DIR));
        benchmark::DoNotOptimize(b.funcoes.size());
    }
}
BENCHMARK(BM_LerBanco)->Unit(benchmark::kMillisecond);

void BM_AbrirCaixa(benchmark::State& st)
{
    RealClock relogio;
    auto ir = std::make_shared<Tiavsirs>();
    ir->nome = QStringLiteral("Power");
    for (auto _ : st) {
        Tconfirmirdb dlg(relogio, nullptr, QStringLiteral(ORVIK_IRDB_DIR));
        dlg.setBotao(ir);
        dlg.FormActivate();
        dlg.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(dlg.ComboMarca->count());
        dlg.hide();
    }
}
BENCHMARK(BM_AbrirCaixa)->Unit(benchmark::kMillisecond);

// Opening again (the box is created once at start-up and shown many times).
void BM_MostrarCaixa(benchmark::State& st)
{
    RealClock relogio;
    auto ir = std::make_shared<Tiavsirs>();
    Tconfirmirdb dlg(relogio, nullptr, QStringLiteral(ORVIK_IRDB_DIR));
    dlg.setBotao(ir);
    for (auto _ : st) {
        dlg.FormActivate();
        dlg.show();
        QApplication::processEvents();
        dlg.hide();
    }
}
BENCHMARK(BM_MostrarCaixa)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
