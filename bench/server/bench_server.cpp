// Costs of the service: the codec on a large table, one authenticated call
// over loopback (credentials cached), and a first login (argon2id).
#include "model/Clock.h"
#include "server/HttpTeste.h"
#include "server/Semente.h"
#include "server/ServicoCloud.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

namespace {

QString tabelaGrande(int linhas)
{
    QString x = "<iavs_irs>";
    for (int i = 0; i < linhas; ++i)
        x += QString("<iav_ir id=\"%1\" iavs_canais_id=\"7\" icones_id=\"23\" nome=\"Botão %1 &amp; cia\" codigo=\"%2\" "
                     "learning=\"1\" key=\"%1\"/>")
                 .arg(i)
                 .arg(QString("0000 006D 0022 0002 0157 00AC ").repeated(8));
    return x + "</iavs_irs>";
}

void BM_ResponseBuildAndRead(benchmark::State& st)
{
    const TOperacao& op = *Operacoes::porNome("get_tabela_iavs_irs");
    const QString t = tabelaGrande(int(st.range(0)));
    for (auto _ : st) {
        const QByteArray r = Soap::montarResposta(op, t);
        benchmark::DoNotOptimize(Soap::lerResposta(op, r));
    }
    st.SetBytesProcessed(st.iterations() * t.size());
}
BENCHMARK(BM_ResponseBuildAndRead)->Arg(10)->Arg(500);

void BM_RequestParse(benchmark::State& st)
{
    const QByteArray req = Soap::montarRequisicao(
        "sync_charge", {0, 12, 0, 15, 1201, 1, 2, QString("Carga 1"), 0, QString(), 1, 0, 1});
    for (auto _ : st)
        benchmark::DoNotOptimize(Soap::lerRequisicao(req));
}
BENCHMARK(BM_RequestParse);

struct Servidor {
    QTemporaryDir dir;
    TBancoServidor banco{dir.filePath("b.db"), QStringLiteral(ORVIK_TEST_DATA_DIR)};
    RealClock relogio;
    std::unique_ptr<TServicoCloud> servico;
    QUrl url;
    Servidor()
    {
        banco.abrir();
        Semente::carregarArquivo(banco, QStringLiteral(ORVIK_DEMO_JSON), {}, "bench-senha");
        servico = std::make_unique<TServicoCloud>(banco, relogio);
        servico->escutar(QHostAddress::LocalHost, 0);
        url = servico->enderecoBase();
        url.setPath("/orviksistema/research/webservice.php");
    }
};

void BM_AuthenticatedCall(benchmark::State& st)
{
    Servidor s;
    HttpTeste http;
    http.chamar(s.url, "get_tabela_icones", {0}, "demo", "bench-senha"); // warms the credential cache
    for (auto _ : st) {
        const auto r = http.chamar(s.url, "get_tabela_cargas", {1}, "demo", "bench-senha");
        if (r.status != 200)
            st.SkipWithError("call failed");
    }
}
BENCHMARK(BM_AuthenticatedCall)->Unit(benchmark::kMicrosecond);

void BM_FirstLogin(benchmark::State& st)
{
    Servidor s;
    for (auto _ : st) {
        s.banco.cache().esquecerUsuario(1);
        benchmark::DoNotOptimize(s.banco.autenticar("demo", "bench-senha", 0));
    }
}
BENCHMARK(BM_FirstLogin)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
