// Login, short loading (opening a central) and full loading of a central of
// N devices from orvik-cloud on loopback, at several per-answer latencies;
// each measured with the sequential order (one request at a time) and with
// the concurrent loader, printing requests, wall time and the ratio.
//
// Usage: bench_cloud_loading [--sizes 5,50,200,1000] [--latencies 0,50]
//                            [--in-flight K] [--no-sequential] [--sequential-max N]
// The central of N devices: 2 loads and 1 measurement channel per device,
// 6 scenes of 5 steps, 1 IR blaster with 2 channels of 10 buttons, 4 keypads
// (one with passwords): 18 + 2N requests for the full loading, N + 5 short.
#include "cloud/Sessao.h"
#include "cloud/RunTask.h"
#include "common/CloudServerFixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

QJsonObject projeto(int n)
{
    QJsonArray dispositivos;
    for (int i = 0; i < n; ++i) {
        QJsonArray cargas;
        for (int k = 0; k < 2; ++k)
            cargas.append(QJsonObject{{"nome", QStringLiteral("Carga %1.%2").arg(i).arg(k)}, {"canal", k + 1},
                                      {"tipo", 2}, {"icones_id", 15}});
        QJsonArray monitoramento{QJsonObject{{"nome", QStringLiteral("Energia %1").arg(i)}, {"tipo", 1}, {"icones_id", 18}}};
        dispositivos.append(QJsonObject{{"nome", QStringLiteral("Módulo %1").arg(i)}, {"tipo", 3}, {"versao", "2"},
                                        {"mac", 1000 + i}, {"icones_id", 7}, {"reconhecido", 1}, {"cargas", cargas},
                                        {"monitoramento", monitoramento}});
    }
    QJsonArray cenas;
    for (int s = 0; s < 6; ++s) {
        QJsonArray passos;
        for (int p = 0; p < 5; ++p)
            passos.append(QJsonObject{{"dispositivo", QStringLiteral("Módulo %1").arg(p % n)},
                                      {"carga", QStringLiteral("Carga %1.0").arg(p % n)}, {"valor", 10 * p}});
        cenas.append(QJsonObject{{"nome", QStringLiteral("Cena %1").arg(s)}, {"key", s + 1}, {"icones_id", 22},
                                 {"passos", passos}});
    }
    QJsonArray canais;
    for (int c = 0; c < 2; ++c) {
        QJsonArray botoes;
        for (int b = 0; b < 10; ++b)
            botoes.append(QJsonObject{{"nome", QStringLiteral("Botão %1").arg(b)}, {"key", b + 1}, {"icones_id", 23},
                                      {"codigo", "0000 006D 0022 0002 0157 00AC 0015 0016 0015 0041"}});
        canais.append(QJsonObject{{"nome", QStringLiteral("Canal %1").arg(c)}, {"numero", c + 1}, {"icones_id", 11},
                                  {"botoes", botoes}});
    }
    QJsonArray iavs{QJsonObject{{"nome", "IR 0"}, {"mac", 1300}, {"modelo", 4}, {"canais", canais}}};
    QJsonArray keypads;
    for (int k = 0; k < 4; ++k) {
        QJsonObject kp{{"nome", QStringLiteral("Keypad %1").arg(k)}, {"mac", 5000 + k}, {"tipo", k == 3 ? 12 : 5},
                       {"entradas", 6}, {"icones_id", 8}};
        if (k == 3) {
            kp.insert("senhas", QJsonArray{QJsonObject{{"ordem", 1}, {"senha", "4829"}, {"usuario", "Ana"}, {"cena", "Cena 0"}}});
        } else {
            QJsonArray teclas;
            for (int t = 0; t < 6; ++t)
                teclas.append(QJsonObject{{"key", 22 + 10 * t}, {"cena", QStringLiteral("Cena %1").arg(t)}});
            kp.insert("teclas", teclas);
        }
        keypads.append(kp);
    }
    QJsonObject central{{"nome", "Central Bench"}, {"mac", "00-11-22-33-44-66"}, {"versao_firmware", "2.1"},
                        {"icones_id", 1}, {"indice", 1}, {"dispositivos", dispositivos}, {"cenas", cenas},
                        {"iavs", iavs}, {"keypads", keypads}};
    return QJsonObject{{"usuario", QJsonObject{{"nome", "bench"}, {"email", "b@exemplo.com.br"}, {"nomecadastro", "Bench"}}},
                       {"centrais", QJsonArray{central}}};
}

template <class T>
T run(QCoro::Task<T> t)
{
    return testing_cloud::runTask(std::move(t));
}
void run(QCoro::Task<> t) { testing_cloud::runTask(std::move(t)); }

struct Medida {
    int chamadas = 0;
    qint64 ms = 0;
};
struct Rodada {
    Medida login, curta, completa;
};

// One login, one short and one full loading with at most emVoo requests in flight.
bool rodar(const CloudServerFixture& fx, int emVoo, Rodada& r)
{
    TSessao sessao{TConfiguracao::fromEnvironment()};
    sessao.rio().setServer(fx.base());
    if (emVoo > 0)
        sessao.setMaxEmVoo(emVoo);
    QElapsedTimer t;
    t.start();
    if (!run(sessao.send_login(fx.usuario(), fx.senha()))) {
        std::fprintf(stderr, "login refused\n");
        return false;
    }
    r.login = {sessao.rio().callCount(), t.elapsed()};
    auto c = sessao.sel.current_bancodados->lcentrais.value(0);
    int antes = sessao.rio().callCount();
    t.restart();
    run(sessao.carregarCentral(c, false));
    r.curta = {sessao.rio().callCount() - antes, t.elapsed()};
    antes = sessao.rio().callCount();
    t.restart();
    run(sessao.carregarCentral(c, true));
    r.completa = {sessao.rio().callCount() - antes, t.elapsed()};
    return true;
}

Rodada melhor(const CloudServerFixture& fx, int emVoo, int repeticoes, bool& ok)
{
    Rodada best;
    for (int i = 0; i < repeticoes && ok; ++i) {
        Rodada r;
        ok = rodar(fx, emVoo, r);
        if (i == 0)
            best = r;
        best.login.ms = std::min(best.login.ms, r.login.ms);
        best.curta.ms = std::min(best.curta.ms, r.curta.ms);
        best.completa.ms = std::min(best.completa.ms, r.completa.ms);
    }
    return best;
}

void imprimir(const char* oque, int n, int latencia, const Medida& seq, const Medida& conc, bool temSeq)
{
    if (temSeq)
        std::printf("N %4d  latency %3d ms  %-6s  requests %4d / %4d  sequential %7lld ms  concurrent %6lld ms  ratio %5.1fx\n",
                    n, latencia, oque, seq.chamadas, conc.chamadas, (long long)seq.ms, (long long)conc.ms,
                    conc.ms > 0 ? double(seq.ms) / double(conc.ms) : 0.0);
    else
        std::printf("N %4d  latency %3d ms  %-6s  requests %4d  concurrent %6lld ms\n", n, latencia, oque,
                    conc.chamadas, (long long)conc.ms);
}

QList<int> lista(const char* s)
{
    QList<int> r;
    for (const auto& p : QString::fromLocal8Bit(s).split(QLatin1Char(','), Qt::SkipEmptyParts))
        r.append(p.toInt());
    return r;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QList<int> tamanhos{5, 50, 200, 1000};
    QList<int> latencias{0, 50};
    int emVoo = 0; // 0: the session's default
    bool sequencial = true;
    int maxSequencial = 1000; // the sequential reference only up to this size
    for (int i = 1; i < argc; ++i) {
        const bool temValor = i + 1 < argc;
        if (!std::strcmp(argv[i], "--sizes") && temValor)
            tamanhos = lista(argv[++i]);
        else if (!std::strcmp(argv[i], "--latencies") && temValor)
            latencias = lista(argv[++i]);
        else if (!std::strcmp(argv[i], "--in-flight") && temValor)
            emVoo = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--sequential-max") && temValor)
            maxSequencial = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--no-sequential"))
            sequencial = false;
        else {
            std::fprintf(stderr, "usage: %s [--sizes 5,50,200,1000] [--latencies 0,50] [--in-flight K] "
                                 "[--no-sequential] [--sequential-max N]\n", argv[0]);
            return 2;
        }
    }
    try {
        for (int n : tamanhos) {
            QTemporaryDir dir;
            const QString arquivo = dir.filePath("projeto.json");
            QFile f(arquivo);
            if (!f.open(QIODevice::WriteOnly))
                return 1;
            f.write(QJsonDocument(projeto(n)).toJson());
            f.close();
            for (int latencia : latencias) {
                CloudServerFixture fx;
                CloudServerFixture::Opcoes op;
                op.usuario = "bench";
                op.senha = "bench-s3nha!";
                op.projetoJson = arquivo;
                op.latenciaMs = latencia;
                op.tempoLimiteMs = 120000;
                if (!fx.iniciar(op)) {
                    std::fprintf(stderr, "orvik-cloud: %s\n", qPrintable(fx.erro()));
                    return 1;
                }
                // One login first: the service's first check of a password costs more than the later ones.
                {
                    TSessao aquecimento{TConfiguracao::fromEnvironment()};
                    aquecimento.rio().setServer(fx.base());
                    run(aquecimento.send_login(fx.usuario(), fx.senha()));
                }
                const int repeticoes = latencia == 0 ? 3 : 1;
                bool ok = true;
                const bool comSeq = sequencial && n <= maxSequencial;
                Rodada seq;
                if (comSeq)
                    seq = melhor(fx, 1, repeticoes, ok);
                const Rodada conc = melhor(fx, emVoo, repeticoes, ok);
                if (!ok)
                    return 1;
                imprimir("login", n, latencia, seq.login, conc.login, comSeq);
                imprimir("short", n, latencia, seq.curta, conc.curta, comSeq);
                imprimir("full", n, latencia, seq.completa, conc.completa, comSeq);
                std::fflush(stdout);
            }
        }
    } catch (const CloudError& e) {
        std::fprintf(stderr, "%s (%s)\n", qPrintable(e.mensagem), qPrintable(e.detalhe));
        return 1;
    }
    return 0;
}
