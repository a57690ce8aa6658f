// Several centrals pushed at once: the wall time of `orvik push` for one
// central and for five simulated centrals (orvik-central-sim processes on
// loopback, orvik-cloud seeded with a five-central project, real pauses).
// The pushes run side by side, so five take about as long as one; the
// counter razao is the five-central time over the one-central time.
//
// Uses the LAN link's fixed ports: run it under flock /tmp/orvik-lan.lock.
//   flock /tmp/orvik-lan.lock build/bench/bench_push_centrais [--outputs-only]
#include "common/CloudServerFixture.h"
#include "tests/common/ProcessoFilho.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

const char* const kMacs[] = {"00-1A-2B-3C-4D-71", "00-1A-2B-3C-4D-72", "00-1A-2B-3C-4D-73", "00-1A-2B-3C-4D-74",
                             "00-1A-2B-3C-4D-75"};
bool g_saidas = false;
double g_umaCentralS = 0;
CloudServerFixture* g_nuvem = nullptr;

struct Sim {
    QTemporaryDir dir;
    QProcess p;
    Sim(int i)
    {
        morreComOTeste(p);
        const QString transcricao = dir.filePath(QStringLiteral("t.jsonl"));
        p.start(QStringLiteral(ORVIK_SIM_BIN), {"--address", QStringLiteral("127.0.2.%1").arg(i + 1), "--mac",
                                                kMacs[i], "--transcript", transcricao});
        p.waitForStarted(5000);
        for (int k = 0; k < 100 && !QFile::exists(transcricao); ++k)
            p.waitForReadyRead(50);
    }
    ~Sim()
    {
        p.terminate();
        if (!p.waitForFinished(5000))
            p.kill();
    }
};

// One `orvik push` over the first n centrals; its wall time in seconds (-1 on failure).
double umPush(int n)
{
    std::vector<std::unique_ptr<Sim>> sims;
    for (int i = 0; i < n; ++i)
        sims.push_back(std::make_unique<Sim>(i));
    QStringList args{"--server", g_nuvem->base().toString(), "push", "--seconds", "2"};
    for (int i = 0; i < n; ++i)
        args << "--central" << kMacs[i];
    if (g_saidas)
        args << "--outputs-only";
    QProcess p;
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ORVIK_USER"), g_nuvem->usuario());
    env.insert(QStringLiteral("ORVIK_PASSWORD"), g_nuvem->senha());
    env.insert(QStringLiteral("ORVIK_DISCOVERY_ADDRESS"), QStringLiteral("127.255.255.255"));
    p.setProcessEnvironment(env);
    p.setStandardInputFile(QProcess::nullDevice());
    morreComOTeste(p);
    QElapsedTimer t;
    t.start();
    p.start(QStringLiteral(ORVIK_CLI_BIN), args);
    if (!p.waitForFinished(300000) || p.exitCode() != 0) {
        std::fprintf(stderr, "orvik push (%d centrais) falhou, código %d:\n%s\n", n, p.exitCode(),
                     p.readAllStandardError().constData());
        return -1;
    }
    return double(t.elapsed()) / 1000.0;
}

void BM_PushCentrais(benchmark::State& state)
{
    const int n = int(state.range(0));
    double s = 0;
    for (auto _ : state) {
        s = umPush(n);
        if (s < 0) {
            state.SkipWithError("orvik push falhou");
            return;
        }
        state.SetIterationTime(s);
    }
    state.counters["centrais"] = n;
    state.counters["segundos"] = s;
    if (n == 1)
        g_umaCentralS = s;
    else if (g_umaCentralS > 0)
        state.counters["razao"] = s / g_umaCentralS;
}
BENCHMARK(BM_PushCentrais)->Arg(1)->Arg(5)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    for (int i = 1; i < argc; ++i)
        if (QByteArray(argv[i]) == "--outputs-only")
            g_saidas = true;
    CloudServerFixture nuvem;
    CloudServerFixture::Opcoes o;
    o.projetoJson = QStringLiteral(ORVIK_CLI_TEST_DIR "/projeto_varias.json");
    if (!nuvem.iniciar(o)) {
        std::fprintf(stderr, "%s\n", qPrintable(nuvem.erro()));
        return 1;
    }
    g_nuvem = &nuvem;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
