// orvik-cloud backup: a consistent copy of the SQLite database of a running
// service taken while it writes, and the refusals.
#include "HttpTeste.h"
#include "common/CloudServerFixture.h"
#include "common/ProcessoFilho.h"
#include "server/BancoServidor.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace {

struct Copia {
    QString integridade;
    int orfaos = -1;
    QSet<int> dispositivos;
};

Copia ler(const QString& arquivo)
{
    Copia c;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "copia");
        db.setDatabaseName(arquivo);
        db.setConnectOptions("QSQLITE_OPEN_READONLY");
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec("PRAGMA integrity_check") && q.next())
                c.integridade = q.value(0).toString();
            c.orfaos = 0;
            if (q.exec("PRAGMA foreign_key_check"))
                while (q.next())
                    ++c.orfaos;
            if (q.exec("SELECT id FROM dispositivos"))
                while (q.next())
                    c.dispositivos.insert(q.value(0).toInt());
        }
    }
    QSqlDatabase::removeDatabase("copia");
    return c;
}

TEST(Copia, ConsistentCopiesWhileTheServiceWrites)
{
    QTemporaryDir dir;
    CloudServerFixture fx;
    CloudServerFixture::Opcoes o;
    o.usuario = "ana";
    o.banco = dir.filePath("cloud.db"); // SQLite whatever the run's database
    ASSERT_TRUE(fx.iniciar(o)) << fx.erro().toStdString();
    HttpTeste http;
    const QString u = fx.usuario(), s = fx.senha();
    const int central = HttpTeste::valor("sync_central", http.chamar(fx.servico(), "sync_central",
                                                                     {0, 1, 1, "00-1A-2B-3C-7A-01", "C", "2.1", 1, u, s}, u, s))
                            .toInt();
    ASSERT_GT(central, 0);
    const int ucl = HttpTeste::valor("sync_user_central_local",
                                     http.chamar(fx.servico(), "sync_user_central_local", {0, fx.userId(), central, 1, 1}, u, s))
                        .toInt();
    ASSERT_GT(ucl, 0);

    // Saves kept in flight (at most four, at most 4000 in all) while each copy runs.
    QSet<int> respondidos;
    int emVoo = 0, enviados = 0, falhas = 0;
    auto alimentar = [&] {
        while (emVoo < 4 && enviados < 4000) {
            ++emVoo;
            ++enviados;
            QNetworkReply* r = http.iniciarPost(
                fx.servico(), Soap::montarRequisicao("sync_device", {0, ucl, 7, "Dimmer", 3, "2", enviados, 1, 0, 0, 1}), u, s);
            QObject::connect(r, &QNetworkReply::finished, r, [&, r] {
                --emVoo;
                const auto h = HttpTeste::ler(r);
                const int id = h.status == 200 ? HttpTeste::valor("sync_device", h).toInt() : 0;
                if (id > 0)
                    respondidos.insert(id);
                else
                    ++falhas;
                r->deleteLater();
            });
        }
    };
    ASSERT_TRUE(HttpTeste::ate([&] { alimentar(); return respondidos.size() >= 200; }, 60000));

    int anterior = 0;
    for (int k = 0; k < 3; ++k) {
        const QSet<int> antes = respondidos;
        const QString arquivo = dir.filePath(QStringLiteral("copia-%1.db").arg(k));
        QProcess copia;
        morreComOTeste(copia);
        copia.setProcessChannelMode(QProcess::MergedChannels);
        copia.start(CloudServerFixture::programa(), {"backup", "--database", fx.banco(), "--output", arquivo});
        ASSERT_TRUE(HttpTeste::ate([&] { alimentar(); return copia.state() == QProcess::NotRunning; }, 60000));
        const QSet<int> depois = respondidos;
        EXPECT_EQ(copia.exitCode(), 0) << copia.readAll().toStdString();
        const Copia c = ler(arquivo);
        EXPECT_EQ(c.integridade, "ok");
        EXPECT_EQ(c.orfaos, 0);
        EXPECT_TRUE(c.dispositivos.contains(antes)) << "a save answered before the copy began is missing";
        EXPECT_TRUE(depois.contains(c.dispositivos)) << "the copy has a save that was never answered";
        EXPECT_GE(c.dispositivos.size(), anterior);
        anterior = c.dispositivos.size();
        EXPECT_FALSE(QFileInfo::exists(arquivo + "-wal")) << "the copy is one file";
        // the copy is a database the service opens as it is
        TBancoServidor b(arquivo, QStringLiteral(ORVIK_TEST_DATA_DIR));
        EXPECT_NO_THROW(b.abrir());
        EXPECT_EQ(b.versaoEsquema(), Tabelas::kVersaoEsquema);
    }
    EXPECT_TRUE(HttpTeste::ate([&] { return emVoo == 0; }, 30000));
    EXPECT_EQ(falhas, 0);
    EXPECT_GT(respondidos.size(), 200);
}

TEST(Copia, Refusals)
{
    QTemporaryDir dir;
    CloudServerFixture fx; // only for executar() and programa()
    struct Caso {
        QStringList args;
        int codigo;
        const char* texto;
    };
    const QString inexistente = dir.filePath("nao-existe.db");
    QFile estranho(dir.filePath("estranho.db"));
    ASSERT_TRUE(estranho.open(QIODevice::WriteOnly));
    estranho.write("not a database at all, just some bytes");
    estranho.close();
    for (const Caso& c : {Caso{{"backup", "--database", inexistente, "--output", dir.filePath("a.db")}, 1, "não existe"},
                          {{"backup", "--database", estranho.fileName(), "--output", dir.filePath("b.db")}, 1, ""},
                          {{"backup", "--database", estranho.fileName(), "--output", estranho.fileName()}, 1, "próprio banco"},
                          {{"backup", "--database", "postgresql://orvik@127.0.0.1:1/x", "--output", dir.filePath("c.db")},
                           2, "pg_dump"},
                          {{"backup", "--database", estranho.fileName()}, 2, "--output"}}) {
        QString saida;
        EXPECT_EQ(fx.executar(c.args, {}, &saida), c.codigo) << c.args.join(' ').toStdString();
        EXPECT_TRUE(saida.contains(QString::fromUtf8(c.texto))) << c.args.join(" ").toStdString() << ": " << saida.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(inexistente)) << "a missing database is never created";
    for (const char* f : {"a.db", "b.db", "c.db"})
        EXPECT_FALSE(QFileInfo::exists(dir.filePath(f))) << f;
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1) << "no partial copy is left behind";
}

} // namespace
