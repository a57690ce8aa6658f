// Logs in and fully loads a central of 40 devices, 10 scenes x 5 steps,
// 2 IR blasters x 5 channels x 10 buttons and 4 keypads from orvik-cloud on
// loopback; prints the service calls and the time, without and with a
// per-answer latency.  Usage: bench_cloud_login [latency-ms ...] (default 0 50)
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
#include <QTimer>

#include <cstdio>

namespace {

QJsonObject projeto()
{
    QJsonArray dispositivos;
    for (int i = 0; i < 40; ++i) {
        QJsonArray cargas;
        for (int k = 0; k < 2; ++k)
            cargas.append(QJsonObject{{"nome", QStringLiteral("Carga %1.%2").arg(i).arg(k)}, {"canal", k + 1},
                                      {"tipo", 2}, {"icones_id", 15}});
        dispositivos.append(QJsonObject{{"nome", QStringLiteral("Módulo %1").arg(i)}, {"tipo", 3}, {"versao", "2"},
                                        {"mac", 1000 + i}, {"icones_id", 7}, {"reconhecido", 1}, {"cargas", cargas}});
    }
    QJsonArray cenas;
    for (int s = 0; s < 10; ++s) {
        QJsonArray passos;
        for (int p = 0; p < 5; ++p)
            passos.append(QJsonObject{{"dispositivo", QStringLiteral("Módulo %1").arg(p)},
                                      {"carga", QStringLiteral("Carga %1.0").arg(p)}, {"valor", 10 * p}});
        cenas.append(QJsonObject{{"nome", QStringLiteral("Cena %1").arg(s)}, {"key", s + 1}, {"icones_id", 22},
                                 {"passos", passos}});
    }
    QJsonArray iavs;
    for (int v = 0; v < 2; ++v) {
        QJsonArray canais;
        for (int c = 0; c < 5; ++c) {
            QJsonArray botoes;
            for (int b = 0; b < 10; ++b)
                botoes.append(QJsonObject{{"nome", QStringLiteral("Botão %1").arg(b)}, {"key", b + 1}, {"icones_id", 23},
                                          {"codigo", "0000 006D 0022 0002 0157 00AC 0015 0016 0015 0041"}});
            canais.append(QJsonObject{{"nome", QStringLiteral("Canal %1").arg(c)}, {"numero", c + 1}, {"icones_id", 11},
                                      {"botoes", botoes}});
        }
        iavs.append(QJsonObject{{"nome", QStringLiteral("IR %1").arg(v)}, {"mac", 1300 + v}, {"modelo", 4}, {"canais", canais}});
    }
    QJsonArray keypads;
    for (int k = 0; k < 4; ++k) {
        QJsonObject kp{{"nome", QStringLiteral("Keypad %1").arg(k)}, {"mac", 2000 + k}, {"tipo", k == 3 ? 12 : 5},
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

int medir(int latencia, int repeticoes)
{
    QTemporaryDir dir;
    const QString arquivo = dir.filePath("projeto.json");
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly))
        return 1;
    f.write(QJsonDocument(projeto()).toJson());
    f.close();
    CloudServerFixture fx;
    CloudServerFixture::Opcoes op;
    op.usuario = "bench";
    op.senha = "bench-s3nha!";
    op.projetoJson = arquivo;
    op.latenciaMs = latencia;
    if (!fx.iniciar(op)) {
        std::fprintf(stderr, "orvik-cloud: %s\n", qPrintable(fx.erro()));
        return 1;
    }
    for (int r = 0; r < repeticoes; ++r) {
        TSessao sessao{TConfiguracao::fromEnvironment()};
        sessao.rio().setServer(fx.base());
        QElapsedTimer t;
        t.start();
        if (!run(sessao.send_login(fx.usuario(), fx.senha()))) {
            std::fprintf(stderr, "login refused\n");
            return 1;
        }
        const qint64 loginMs = t.elapsed();
        const int loginCalls = sessao.rio().callCount();
        auto c = sessao.sel.current_bancodados->lcentrais.value(0);
        run(sessao.carregarCentral(c, true));
        const qint64 totalMs = t.elapsed();
        int irs = 0;
        for (const auto& v : c->liavs)
            for (const auto& ch : v->liavscanais)
                irs += ch->liavsirs.Count();
        std::printf("latency %3d ms  run %d: login %2d calls %6lld ms | full loading %3d calls %6lld ms | "
                    "total %3d calls %6lld ms  (devices %d, scenes %d, IR buttons %d, keypads %d)\n",
                    latencia, r + 1, loginCalls, (long long)loginMs, sessao.rio().callCount() - loginCalls,
                    (long long)(totalMs - loginMs), sessao.rio().callCount(), (long long)totalMs,
                    int(c->ldispositivos.size()), int(c->lcenas.size()), irs, int(c->lkeypads.size()));
        std::fflush(stdout);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    try {
    QList<int> latencias;
    for (int i = 1; i < argc; ++i)
        latencias.append(QString::fromLocal8Bit(argv[i]).toInt());
    if (latencias.isEmpty())
        latencias = {0, 50};
    int rc = 0;
    for (int l : latencias)
        rc |= medir(l, l == 0 ? 3 : 1);
    return rc;
    } catch (const CloudError& e) {
        std::fprintf(stderr, "%s (%s)\n", qPrintable(e.mensagem), qPrintable(e.detalhe));
        return 1;
    }
}
