// The link under a flood of line feeds on TCP 8762: how late the push's
// pauses (timers on the same event loop) fire while a peer sends "\n" as fast
// as loopback takes it, from a known central's address and from a stranger.
// Counters: atraso_max_ms / atraso_medio_ms of twenty 200 ms pauses, MiB read.
//
// Uses the LAN link's fixed ports: run it under flock /tmp/orvik-lan.lock.
#include "lan/Main_Form.h"
#include "model/Configuracao.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace {

void medir(benchmark::State& state, bool conhecida)
{
    const QString pc = QStringLiteral("127.0.3.1");
    const QString de = QStringLiteral("127.0.3.2");
    TConfiguracao cfg;
    cfg.bindAddress = pc;
    cfg.discoveryAddress = QStringLiteral("127.255.255.255");
    RealClock relogio;
    TMainOrvik link(cfg, relogio);
    if (!link.HabilitaServidorTCP()) {
        state.SkipWithError("porta 8762 ocupada");
        return;
    }
    if (conhecida) { // its discovery answer makes the address a known central
        QByteArray resposta = QByteArray::fromHex("6F00001A2B3C4D5E");
        resposta += QByteArray(26 + 8 + 1, '\0');
        link.UDPServerUDPRead(resposta, de);
    }
    double pior = 0, soma = 0;
    qint64 enviados = 0;
    int n = 0;
    for (auto _ : state) {
        QTcpSocket s;
        s.bind(QHostAddress(de), 0);
        s.connectToHost(QHostAddress(pc), 8762);
        s.waitForConnected(2000);
        const QByteArray bloco(256 * 1024, '\n');
        // Twenty pauses of 200 ms on the loop while the flood goes on.
        int pausas = 0;
        QElapsedTimer t;
        std::function<void()> proxima = [&] {
            t.start();
            QTimer::singleShot(200, Qt::PreciseTimer, [&] {
                const double atraso = double(t.nsecsElapsed()) / 1e6 - 200.0;
                pior = std::max(pior, atraso);
                soma += atraso;
                ++n;
                if (++pausas < 20)
                    proxima();
            });
        };
        proxima();
        while (pausas < 20) {
            while (s.state() == QAbstractSocket::ConnectedState && s.bytesToWrite() < 2 * 1024 * 1024)
                enviados += s.write(bloco);
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        s.abort();
        QCoreApplication::processEvents();
    }
    state.counters["atraso_max_ms"] = pior;
    state.counters["atraso_medio_ms"] = n ? soma / n : 0;
    state.counters["MiB_enviados"] = double(enviados) / (1024.0 * 1024.0);
}

void BM_InundacaoDaCentralConhecida(benchmark::State& state) { medir(state, true); }
BENCHMARK(BM_InundacaoDaCentralConhecida)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_InundacaoDeUmEstranho(benchmark::State& state) { medir(state, false); }
BENCHMARK(BM_InundacaoDeUmEstranho)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
