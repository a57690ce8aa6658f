// Group commit of the saves on SQLite: saves that arrive together share one
// commit, each answered only once that commit is durable; a failing save
// undoes only itself; ids stay in arrival order; every answered save is in
// the database after the service is killed (SIGKILL) while saving.
#include "ServicoTeste.h"
#include "server/GravacaoEmGrupo.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>

#include <sqlite3.h>

#include <atomic>
#include <mutex>

using namespace servicoTeste;

namespace {

// Whether row id of the device table is committed, as a connection of its own sees it.
bool gravadoParaOutros(const QString& arquivo, int id)
{
    sqlite3* db = nullptr;
    bool ok = false;
    if (sqlite3_open_v2(arquivo.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT count(*) FROM dispositivos WHERE id = ?", -1, &st, nullptr) == SQLITE_OK) {
            sqlite3_bind_int(st, 1, id);
            ok = sqlite3_step(st) == SQLITE_ROW && sqlite3_column_int(st, 0) == 1;
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return ok;
}

class Grupo : public ::testing::Test {
protected:
    void SetUp() override
    {
        arquivo = dir.filePath("g.db");
        b = std::make_unique<TBancoServidor>(arquivo, QStringLiteral(ORVIK_TEST_DATA_DIR));
        b->abrir();
        const int user = b->criarUsuario({{"nome", "ana"}}, "senha-ana");
        const int central = b->inserir("centrais", {{"owner_id", user}, {"mac", "00-1A-2B-3C-9D-01"}, {"nome", "c"}});
        ucl = b->inserir("user_central_local", {{"user_id", user}, {"central_id", central}, {"local_id", 1}});
        grupo = std::make_unique<TGravacaoEmGrupo>([this] { return b->novaConexao(); });
    }
    void TearDown() override
    {
        grupo.reset();
        b.reset();
    }
    // A save of one device; `falhar`: the device is inserted, then the save fails.
    TGravacaoEmGrupo::Trabalho salvar(int mac, bool falhar = false)
    {
        return [this, mac, falhar](TBancoServidor& c) -> QVariant {
            const int id = c.inserir("dispositivos", {{"user_central_local_id", ucl}, {"nome", "d"}, {"mac", mac}});
            if (falhar)
                throw TErroServidor(QStringLiteral("falha de teste depois do insert %1").arg(id));
            return id;
        };
    }

    QTemporaryDir dir;
    QString arquivo;
    std::unique_ptr<TBancoServidor> b;
    std::unique_ptr<TGravacaoEmGrupo> grupo;
    int ucl = 0;
};

TEST_F(Grupo, ASaveThatFindsNoOtherIsMadeAtOnceOnTheCallersConnection)
{
    bool respondido = false;
    QThread* thread = nullptr;
    grupo->gravar(*b, salvar(1), [&](const QVariant* v, const QString& erro) {
        ASSERT_TRUE(v) << erro.toStdString();
        EXPECT_TRUE(gravadoParaOutros(arquivo, v->toInt())) << "answered before its commit";
        respondido = true;
        thread = QThread::currentThread();
    });
    EXPECT_TRUE(respondido);
    EXPECT_EQ(thread, QThread::currentThread());
    EXPECT_EQ(grupo->commits(), 1u);
}

TEST_F(Grupo, SavesThatArriveTogetherShareOneCommitAndAFailureUndoesOnlyItself)
{
    struct Fim {
        int ordem;
        int id = 0;
        bool visivel = false;
        QString erro;
    };
    std::mutex m;
    QList<Fim> fins;
    {
        // while another write holds the turn, the saves queue up
        TGravacaoEmGrupo::Turno turno = grupo->turno();
        for (int i = 0; i < 6; ++i)
            grupo->gravar(*b, salvar(100 + i, i == 3), [&, i](const QVariant* v, const QString& erro) {
                Fim f{i};
                if (v) {
                    f.id = v->toInt();
                    f.visivel = gravadoParaOutros(arquivo, f.id);
                }
                f.erro = erro;
                std::lock_guard g(m);
                fins.append(f);
            });
        std::lock_guard g(m);
        EXPECT_TRUE(fins.isEmpty()) << "answered while the turn was held";
    }
    ASSERT_TRUE(HttpTeste::ate([&] {
        std::lock_guard g(m);
        return fins.size() == 6;
    }));
    EXPECT_EQ(grupo->gravacoes(), 6u);
    EXPECT_EQ(grupo->commits(), 1u) << "one commit for the six";
    std::sort(fins.begin(), fins.end(), [](const Fim& a, const Fim& b) { return a.ordem < b.ordem; });
    int anterior = 0;
    for (const Fim& f : fins) {
        if (f.ordem == 3) {
            EXPECT_EQ(f.id, 0);
            EXPECT_TRUE(f.erro.contains("falha de teste")) << f.erro.toStdString();
            continue;
        }
        EXPECT_GT(f.id, anterior) << "ids in arrival order";
        anterior = f.id;
        EXPECT_TRUE(f.visivel) << "save " << f.ordem << " answered before its commit";
    }
    // the failed save's insert was undone, the others kept
    EXPECT_EQ(b->contar("dispositivos"), 5);
    QSqlQuery q(b->db());
    ASSERT_TRUE(q.exec("SELECT count(*) FROM dispositivos WHERE mac = 103") && q.next());
    EXPECT_EQ(q.value(0).toInt(), 0);
    EXPECT_TRUE(b->verificarIntegridade().isEmpty());
}

TEST(GravacaoEmGrupo, EveryAnsweredSaveSurvivesAKillAndTheIdsKeepEachClientsOrder)
{
    QTemporaryDir dir;
    CloudServerFixture fx;
    CloudServerFixture::Opcoes o;
    o.usuario = "ana";
    o.banco = dir.filePath("cloud.db"); // SQLite whatever the run's database
    ASSERT_TRUE(fx.iniciar(o)) << fx.erro().toStdString();
    HttpTeste preparo;
    const int ucl = prepararUcl(fx, preparo, "00-1A-2B-3C-9E-01");
    ASSERT_GT(ucl, 0);
    const QUrl metricas = urlMetricas(fx);
    ASSERT_TRUE(metricas.isValid());

    // 16 clients, each sending its next save once the last is answered, over
    // four HTTP clients (16 connections).
    constexpr int kClientes = 16;
    HttpTeste http[4];
    QList<int> ids[kClientes];
    QSet<int> respondidos;
    int emVoo = 0, enviados = 0, falhas = 0;
    bool parar = false;
    std::function<void(int)> enviar = [&](int k) {
        if (parar)
            return;
        ++emVoo;
        ++enviados;
        QNetworkReply* r = http[k % 4].iniciarPost(
            fx.servico(), Soap::montarRequisicao("sync_device", dispositivo(0, ucl, "Dimmer", enviados, 1)), fx.usuario(),
            fx.senha());
        QObject::connect(r, &QNetworkReply::finished, r, [&, r, k] {
            --emVoo;
            const auto h = HttpTeste::ler(r);
            r->deleteLater();
            const int id = h.status == 200 ? HttpTeste::valor("sync_device", h).toInt() : 0;
            if (id <= 0) {
                if (!parar)
                    ++falhas;
                return;
            }
            EXPECT_FALSE(respondidos.contains(id)) << "id " << id << " answered twice";
            respondidos.insert(id);
            ids[k].append(id);
            enviar(k);
        });
    };
    for (int k = 0; k < kClientes; ++k)
        enviar(k);
    ASSERT_TRUE(HttpTeste::ate([&] { return respondidos.size() >= 1500 || falhas > 0; }, 120000));
    ASSERT_EQ(falhas, 0);
    const qint64 gravacoes = contador(preparo, metricas, "orvik_saves_total");
    const qint64 commits = contador(preparo, metricas, "orvik_save_commits_total");
    EXPECT_GT(gravacoes, 0);
    EXPECT_LT(commits, gravacoes) << "concurrent saves never shared a commit";

    // killed while saves are in flight
    ASSERT_GT(emVoo, 0);
    const QSet<int> antes = respondidos;
    parar = true;
    fx.processo()->kill();
    ASSERT_TRUE(fx.processo()->waitForFinished(10000));
    HttpTeste::ate([&] { return emVoo == 0; }, 10000);
    const QSet<int> todosRespondidos = respondidos; // answers read just before the kill count too

    for (int k = 0; k < kClientes; ++k)
        for (int i = 1; i < ids[k].size(); ++i)
            ASSERT_GT(ids[k][i], ids[k][i - 1]) << "client " << k << ": a later save got a smaller id";

    TBancoServidor b(fx.banco(), QStringLiteral(ORVIK_TEST_DATA_DIR));
    ASSERT_NO_THROW(b.abrir());
    EXPECT_TRUE(b.verificarIntegridade().isEmpty()) << b.verificarIntegridade().join("; ").toStdString();
    QSet<int> gravados;
    QSqlQuery q(b.db());
    ASSERT_TRUE(q.exec("SELECT id FROM dispositivos"));
    while (q.next())
        gravados.insert(q.value(0).toInt());
    EXPECT_TRUE(gravados.contains(todosRespondidos)) << "an answered save is missing after the kill: "
                                                     << (todosRespondidos - gravados).size() << " of "
                                                     << todosRespondidos.size();
    EXPECT_GE(gravados.size(), antes.size());
    EXPECT_LE(gravados.size(), enviados) << "more rows than saves sent";
}

} // namespace
