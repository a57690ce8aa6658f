// Building a carousel of 200 tiles: create, bind, lay out, paint once
// offscreen. Pictures come from <build>/bin (the rendered artwork).
#include <QApplication>
#include <QDir>
#include <QPixmap>

#include <benchmark/benchmark.h>

#include "model/EstruturaDeDados.h"
#include "widgets/GatewayPanels.h"
#include "widgets/Imagens.h"
#include "widgets/PanelCarrossel.h"
#include "widgets/VelAdvScrollBox.h"

namespace {

std::shared_ptr<TBancoDados> projeto(int n)
{
    auto db = std::make_shared<TBancoDados>();
    auto icone = std::make_shared<Ticone>();
    icone->id = 1;
    icone->arquivo = QStringLiteral("dev_reles.png");
    db->licones.append(icone);
    auto central = std::make_shared<Tcentral>();
    central->bancodados_pai = db;
    db->lcentrais.append(central);
    for (int i = 0; i < n; ++i) {
        auto d = std::make_shared<Tdispositivos>();
        d->id = i + 1;
        d->nome = QStringLiteral("Módulo %1").arg(i + 1);
        d->icones_id = 1;
        d->central_pai = central;
        central->ldispositivos.append(d);
    }
    return db;
}

void construir(TPanelCarrossel* carrossel, const Tcentral& central)
{
    int x = 0;
    for (const auto& d : central.ldispositivos) {
        auto* t = new TDispositivoGatewayIconPanel(carrossel->ScrollBoxCarrossel);
        t->setData(d);
        t->move(x, 57);
        x += t->width();
        d->carousel_item = t;
        t->setCreated(true);
    }
    carrossel->ResetScroll();
}

void BM_Carrossel200(benchmark::State& state)
{
    const int n = int(state.range(0));
    const auto db = projeto(n);
    const Tcentral& central = *db->lcentrais.first();
    QWidget janela;
    janela.resize(929, 400);
    auto* carrossel = new TPanelCarrossel(&janela);
    carrossel->setGeometry(208, 158, 549, 153);
    janela.show();
    TImagens::limpar();
    for (auto _ : state) {
        construir(carrossel, central);
        const QPixmap quadro = janela.grab(); // paint once
        benchmark::DoNotOptimize(quadro.cacheKey());
        state.PauseTiming();
        for (QWidget* w : carrossel->ScrollBoxCarrossel->components())
            delete w;
        carrossel->ResetScroll();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["arquivos_lidos"] = TImagens::leituras();
    state.counters["tiles"] = n;
}
BENCHMARK(BM_Carrossel200)->Arg(200)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsEmpty("ORVIK_DATA_DIR")) {
        const QString bin = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../bin"));
        if (QDir(bin).exists(QStringLiteral("images")))
            qputenv("ORVIK_DATA_DIR", QDir::cleanPath(bin).toUtf8());
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
