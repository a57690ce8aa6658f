// Speed of the IR analysis per call and of the code text checks.
// Run from any directory: the analysis trace goes to a scratch directory.
#include "ir/FuncoesIR.h"
#include "ir/GeradorSinalIR.h"
#include "ir/analysis/uniIR.h"

#include <benchmark/benchmark.h>

#include <QStringList>

#include <cstdlib>
#include <unistd.h>
#include <vector>

namespace {

// Pulse-distance frames in ticks: header, then frames of 'bits' bits with a gap.
std::vector<uint16_t> sinalRepetido(size_t total, int bits) {
    std::vector<uint16_t> d = {ticksDePeriodos(120), ticksDePeriodos(40)};
    uint32_t x = 1;
    while (d.size() < total) {
        for (int b = 0; b < bits && d.size() < total; ++b) {
            x = x * 1664525u + 1013904223u;
            d.push_back(static_cast<uint16_t>(ticksDePeriodos(20) + static_cast<int>(x >> 30) - 1));
            if (d.size() < total)
                d.push_back(ticksDePeriodos(((0x5A5Cu >> (b % 16)) & 1) ? 60 : 20));
        }
        if (d.size() < total)
            d.push_back(ticksDePeriodos(20));
        if (d.size() < total)
            d.push_back(ticksDePeriodos(1000));
    }
    return d;
}

void analisa(benchmark::State& state, const std::vector<uint16_t>& d) {
    std::vector<uint8_t> sinal = bytesDeDuracoesStd(d);
    std::vector<uint8_t> out(UNIIR_OUT_BYTES);
    int32_t r = 0;
    int32_t length = 0;
    for (auto _ : state) {
        std::vector<uint8_t> copia = sinal;
        length = static_cast<int32_t>(copia.size());
        r = uniIR(copia.data(), out.data(), &length);
        benchmark::DoNotOptimize(r);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["durations"] = static_cast<double>(d.size());
    state.counters["result"] = r;
    state.counters["words"] = r == 0 ? length : 0;
}

void BM_uniIR_NEC(benchmark::State& state) { analisa(state, duracoesNEC(0x20, 0x10)); }
void BM_uniIR_198(benchmark::State& state) { analisa(state, sinalRepetido(198, 16)); }
void BM_uniIR_4096(benchmark::State& state) { analisa(state, sinalRepetido(4096, 16)); }

QString maiorCodigo() {
    QStringList w = {"0000", "006D", "0001", "00B4"};
    for (int k = 0; k < 181; ++k)
        w << "0015" << QStringLiteral("%1").arg(0x16 + k, 4, 16, QLatin1Char('0')).toUpper();
    return w.join(QLatin1Char(' '));
}

void BM_CheckIrSizeCode(benchmark::State& state) {
    const QString c = maiorCodigo();
    for (auto _ : state) {
        const bool ok = CheckIrSize(c, IR_TAMANHO_MAXIMO) && CheckIrCode(c);
        benchmark::DoNotOptimize(ok);
    }
}

void BM_GeraFramesIR(benchmark::State& state) {
    const QString c = maiorCodigo();
    for (auto _ : state) {
        QList<QByteArray> q = GeraFramesIR(c);
        benchmark::DoNotOptimize(q.data());
    }
}

void BM_GetIRfromSignal198(benchmark::State& state) {
    const QByteArray d = datagramaSinalIR(bytesDeDuracoes(sinalRepetido(198, 16)));
    for (auto _ : state) {
        QString t = GetIRfromSignal(d);
        benchmark::DoNotOptimize(t.data());
    }
}

} // namespace

BENCHMARK(BM_uniIR_NEC);
BENCHMARK(BM_uniIR_198);
BENCHMARK(BM_uniIR_4096);
BENCHMARK(BM_CheckIrSizeCode);
BENCHMARK(BM_GeraFramesIR);
BENCHMARK(BM_GetIRfromSignal198);

int main(int argc, char** argv) {
    char dir[] = "/tmp/bench_ir_XXXXXX";
    if (!mkdtemp(dir) || chdir(dir) != 0)
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
