// Several service instances on one database (SQLite file or PostgreSQL, see
// ORVIK_TEST_DATABASE): schema versions and migration, the MAC a central is
// held by, failed logins and verified credentials seen by every instance, and
// concurrent saves through two orvik-cloud processes.
#include "HttpTeste.h"
#include "LinhasXml.h"
#include "common/CloudServerFixture.h"
#include "common/ProcessoFilho.h"
#include "common/PostgresTeste.h"
#include "server/BancoServidor.h"

#include <gtest/gtest.h>

#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

namespace {

QString dataDir() { return QStringLiteral(ORVIK_TEST_DATA_DIR); }

class Instancias : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString motivo;
        if (PostgresTeste::emUso() && !PostgresTeste::instalado(&motivo))
            GTEST_SKIP() << motivo.toStdString();
        ASSERT_TRUE(dir.isValid());
        caminho = bancoDeTeste(dir.filePath("t.db"));
        ASSERT_FALSE(caminho.isEmpty()) << PostgresTeste::instancia().erro().toStdString();
    }
    std::unique_ptr<TBancoServidor> abrir()
    {
        auto b = std::make_unique<TBancoServidor>(caminho, dataDir());
        b->abrir();
        return b;
    }
    static QVariant op(TBancoServidor& b, const QString& nome, const QVariantList& args, const TContextoChamada& ctx)
    {
        TSoapRequest r;
        r.operacao = Operacoes::porNome(nome);
        r.argumentos = args;
        return b.executar(r, ctx);
    }
    static int central(TBancoServidor& b, const TContextoChamada& u, const QString& mac, int id = 0, int opc = 1)
    {
        return op(b, "sync_central", {id, 1, 1, mac, "Central", "2.1", opc, u.nome, u.senha}, u).toInt();
    }
    // "table(col,...)" of every table, sorted.
    static QStringList estrutura(TBancoServidor& b)
    {
        QStringList r;
        for (const QString& t : b.db().tables()) {
            if (t.startsWith("sqlite_"))
                continue;
            QStringList cols;
            const QSqlRecord rec = b.db().record(t);
            for (int i = 0; i < rec.count(); ++i)
                cols.append(rec.fieldName(i));
            r.append(t + "(" + cols.join(",") + ")");
        }
        r.sort();
        return r;
    }
    static int macsDe(TBancoServidor& b, int owner)
    {
        auto q = QSqlQuery(b.db());
        q.prepare("SELECT count(*) FROM centrais_mac WHERE owner_id = ?");
        q.addBindValue(owner);
        return q.exec() && q.next() ? q.value(0).toInt() : -1;
    }

    QTemporaryDir dir;
    QString caminho;
};

TEST_F(Instancias, OlderSchemaMigratesKeepingEveryRow)
{
    TContextoChamada ana, bia;
    {
        TBancoServidor v1(caminho, dataDir());
        v1.abrirNaVersao(1);
        EXPECT_EQ(v1.versaoEsquema(), 1);
        ana = {v1.criarUsuario({{"nome", "ana"}}, "senha-ana"), "ana", "senha-ana"};
        bia = {v1.criarUsuario({{"nome", "bia"}}, "senha-bia"), "bia", "senha-bia"};
        // The first version let two users register one central.
        for (const auto& [dono, mac] : {std::pair{ana.userId, "00-1A-2B-3C-4D-01"}, {bia.userId, "00:1a:2b:3c:4d:01"},
                                        {bia.userId, "00-1A-2B-3C-4D-02"}, {ana.userId, "0"}})
            v1.inserir("centrais", {{"owner_id", dono}, {"mac", QString::fromLatin1(mac)}, {"nome", "c"}});
        if (v1.tipo() == TBancoServidor::Tipo::SQLite) // as the first version left its files
            QSqlQuery("DROP TABLE schema_version", v1.db()).exec();
        EXPECT_EQ(v1.versaoEsquema(), 1);
    }
    auto b = abrir();
    EXPECT_EQ(b->versaoEsquema(), Tabelas::kVersaoEsquema);
    EXPECT_EQ(b->contar("centrais"), 4);
    EXPECT_EQ(b->contar("usuarios"), 2);
    EXPECT_EQ(b->contar("gerador"), 9);
    EXPECT_TRUE(b->verificarIntegridade().isEmpty()) << b->verificarIntegridade().join("; ").toStdString();
    // the MAC went to the owner of its first central; bia keeps her rows
    EXPECT_EQ(macsDe(*b, ana.userId), 1);
    EXPECT_EQ(macsDe(*b, bia.userId), 1);
    EXPECT_EQ(central(*b, bia, "00-1A-2B-3C-4D-01"), 0);
    EXPECT_GT(central(*b, ana, "00-1A-2B-3C-4D-01"), 0);
    EXPECT_GT(central(*b, bia, "00-1A-2B-3C-4D-02"), 0);
    // a migrated database and a new one have the same tables and columns
    QTemporaryDir d2;
    TBancoServidor n(bancoDeTeste(d2.filePath("n.db")), dataDir());
    n.abrir();
    EXPECT_EQ(estrutura(*b), estrutura(n));
    EXPECT_TRUE(estrutura(n).contains("falhas_login(id,nome,endereco,instante)"));
    b.reset();
    b = abrir(); // opening again migrates nothing
    EXPECT_EQ(b->versaoEsquema(), Tabelas::kVersaoEsquema);
}

TEST_F(Instancias, ANewerSchemaIsRefused)
{
    {
        auto b = abrir();
        QSqlQuery("UPDATE schema_version SET versao = 99", b->db()).exec();
    }
    TBancoServidor b(caminho, dataDir());
    EXPECT_THROW(b.abrir(), TErroServidor);
}

TEST_F(Instancias, AMacIsHeldByOneUser)
{
    auto b = abrir();
    const TContextoChamada ana{b->criarUsuario({{"nome", "ana"}}, "senha-ana"), "ana", "senha-ana"};
    const TContextoChamada bia{b->criarUsuario({{"nome", "bia"}}, "senha-bia"), "bia", "senha-bia"};
    const int c1 = central(*b, ana, "00-1A-2B-3C-4D-10");
    ASSERT_GT(c1, 0);
    struct Caso {
        const char* mac;
        bool bia;
    };
    for (const Caso& c : {Caso{"00-1A-2B-3C-4D-10", false}, {"00:1a:2b:3c:4d:10", false}, {" 001A2B3C4D10 ", false},
                          {"00-1A-2B-3C-4D-11", true}, {"0", true}, {"", true}, {"00-00-00-00-00-00", true}})
        EXPECT_EQ(central(*b, bia, c.mac) > 0, c.bia) << c.mac;
    EXPECT_GT(central(*b, ana, "00-1A-2B-3C-4D-10"), 0) << "the holder may register it again";
    EXPECT_EQ(b->contar("centrais"), 6);
    // bia cannot move her central onto ana's MAC; an update that keeps it works
    const int cb = central(*b, bia, "00-1A-2B-3C-4D-12");
    EXPECT_EQ(central(*b, bia, "00-1A-2B-3C-4D-10", cb, 2), 0);
    EXPECT_EQ(central(*b, bia, "00-1A-2B-3C-4D-12", cb, 2), cb);
    // deleting every central of ana with that MAC frees it
    auto q = QSqlQuery(b->db());
    q.prepare("SELECT id FROM centrais WHERE owner_id = ?");
    q.addBindValue(ana.userId);
    ASSERT_TRUE(q.exec());
    QList<int> deAna;
    while (q.next())
        deAna.append(q.value(0).toInt());
    ASSERT_EQ(deAna.size(), 2);
    EXPECT_EQ(central(*b, ana, "", deAna[0], 3), deAna[0]);
    EXPECT_EQ(central(*b, bia, "00-1A-2B-3C-4D-10"), 0) << "ana still has one";
    EXPECT_EQ(central(*b, ana, "", deAna[1], 3), deAna[1]);
    EXPECT_GT(central(*b, bia, "00-1A-2B-3C-4D-10"), 0);
    EXPECT_TRUE(b->verificarIntegridade().isEmpty()) << b->verificarIntegridade().join("; ").toStdString();
}

TEST_F(Instancias, FailedLoginsAreSeenByEveryInstance)
{
    auto a = abrir();
    auto b = abrir();
    for (int i = 0; i < 3; ++i)
        a->registrarFalhaLogin("ana", "10.0.0.1", 1000 + i);
    b->registrarFalhaLogin("ana", "10.0.0.2", 1500);
    b->registrarFalhaLogin("bia", "10.0.0.1", 1600);
    struct Caso {
        const char* nome;
        const char* endereco;
        qint64 desde;
        int falhas;
        qint64 ultima;
    };
    for (const Caso& c : {Caso{"ana", "10.0.0.1", 0, 3, 1002}, {"ana", "", 0, 4, 1500}, {"ana", "10.0.0.1", 1002, 1, 1002},
                          {"ana", "10.0.0.3", 0, 0, 0}, {"bia", "", 0, 1, 1600}, {"carla", "", 0, 0, 0}}) {
        const TFalhasLogin f = b->falhasLogin(c.nome, c.endereco, c.desde);
        EXPECT_EQ(f.falhas, c.falhas) << c.nome << " " << c.endereco;
        EXPECT_EQ(f.ultimaMs, c.ultima) << c.nome << " " << c.endereco;
    }
    a->esquecerFalhasLogin("ana", "10.0.0.1");
    EXPECT_EQ(b->falhasLogin("ana", "", 0).falhas, 1);
    EXPECT_EQ(b->limparFalhasLogin(1550), 1);
    EXPECT_EQ(a->falhasLogin("ana", "", 0).falhas, 0);
    EXPECT_EQ(a->falhasLogin("bia", "", 0).falhas, 1);
}

TEST_F(Instancias, ACachedLoginEndsWhenAnotherInstanceChangesThePassword)
{
    auto a = abrir();
    auto b = abrir();
    constexpr qint64 k = TBancoServidor::kReconferirMs;
    const TContextoChamada ana{a->criarUsuario({{"nome", "ana"}}, "senha-velha"), "ana", "senha-velha"};
    ASSERT_EQ(a->autenticar("ana", "senha-velha", 1000), ana.userId);
    EXPECT_EQ(a->procurarEmCache("ana", "senha-velha", 1000 + k), ana.userId);
    ASSERT_EQ(b->autenticar("ana", "senha-velha", 1000), ana.userId);
    const auto campos = QVariantList{ana.userId, 0, "ana", "", "", "senha-nova", 0, "", "", "", "", "", "", "", "", "", "", 2};
    ASSERT_EQ(op(*b, "sync_user", campos, ana).toInt(), ana.userId);
    // the other instance reads the row again within kReconferirMs of its last look
    EXPECT_EQ(a->procurarEmCache("ana", "senha-velha", 1000 + 2 * k), 0);
    EXPECT_EQ(a->autenticar("ana", "senha-velha", 1000 + 2 * k), 0);
    EXPECT_EQ(a->autenticar("ana", "senha-nova", 1000 + 2 * k), ana.userId);
    // a user removed elsewhere is not let in from the cache either
    const TContextoChamada nova{ana.userId, "ana", "senha-nova"};
    ASSERT_EQ(b->autenticar("ana", "senha-nova", 1000 + 2 * k), ana.userId);
    ASSERT_EQ(op(*a, "sync_user", {ana.userId, 0, "ana", "", "", "", 0, "", "", "", "", "", "", "", "", "", "", 3}, nova).toInt(),
              ana.userId);
    EXPECT_EQ(b->procurarEmCache("ana", "senha-nova", 1000 + 3 * k), 0);
}

TEST_F(Instancias, AConnectionEndedByTheServerIsMadeAgain)
{
    if (!PostgresTeste::emUso())
        GTEST_SKIP() << "PostgreSQL only";
    auto b = abrir();
    const TContextoChamada ana{b->criarUsuario({{"nome", "ana"}}, "senha-ana"), "ana", "senha-ana"};
    ASSERT_GT(central(*b, ana, "00-1A-2B-3C-9C-01"), 0);
    // the server ends every other connection to the database (as a restart would)
    const QString nome = caminho.section('/', -1);
    QString e;
    ASSERT_TRUE(PostgresTeste::instancia().executar(
        "postgres", QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE datname = '%1'").arg(nome), &e))
        << e.toStdString();
    // the statement that finds it fails; the next ones work on a new connection
    int feitas = 0;
    for (int i = 0; i < 3; ++i) {
        try {
            feitas += central(*b, ana, QStringLiteral("00-1A-2B-3C-9C-1%1").arg(i)) > 0;
        } catch (const TErroServidor&) {
        }
    }
    EXPECT_GE(feitas, 2);
    EXPECT_EQ(b->contar("centrais"), 1 + feitas);
}

TEST_F(Instancias, InstancesStartedTogetherOnANewDatabase)
{
    // Each creates the schema and seeds the same user when it finds none: one does, the others wait and find it.
    constexpr int kInstancias = 4;
    QTemporaryDir d;
    QFile f(d.filePath("u.json"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(R"({"usuario":{"nome":"ana"},"centrais":[{"nome":"C","mac":"00-1A-2B-3C-AD-01"}]})");
    f.close();
    std::vector<std::unique_ptr<QProcess>> ps;
    for (int i = 0; i < kInstancias; ++i) {
        auto p = std::make_unique<QProcess>();
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert("ORVIK_SEED_PASSWORD", "senha-da-ana");
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::MergedChannels);
        morreComOTeste(*p);
        ps.push_back(std::move(p));
    }
    for (auto& p : ps)
        p->start(CloudServerFixture::programa(), {"serve", "--listen", "127.0.0.1:0", "--database", caminho, "--seed-demo",
                                                  f.fileName(), "--data-dir", dataDir()});
    QStringList saidas(kInstancias);
    EXPECT_TRUE(HttpTeste::ate([&] {
        bool todas = true;
        for (int i = 0; i < kInstancias; ++i) {
            saidas[i] += QString::fromUtf8(ps[size_t(i)]->readAll());
            todas = todas && saidas[i].contains("escutando em");
        }
        return todas;
    }, 60000)) << saidas.join("\n---\n").toStdString();
    for (auto& p : ps) {
        EXPECT_EQ(p->state(), QProcess::Running);
        p->terminate();
        p->waitForFinished(5000);
    }
    auto b = abrir();
    EXPECT_EQ(b->versaoEsquema(), Tabelas::kVersaoEsquema);
    EXPECT_EQ(b->contar("usuarios"), 1);
    EXPECT_EQ(b->contar("centrais"), 1);
    EXPECT_EQ(b->contar("gerador"), 9);
}

// Two orvik-cloud processes on one database, each user through its own instance.
class DuasInstancias : public Instancias {
protected:
    void SetUp() override
    {
        Instancias::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        CloudServerFixture::Opcoes o;
        o.usuario = "ana";
        o.senha = "senha-da-ana-1";
        o.banco = caminho;
        ASSERT_TRUE(um.iniciar(o)) << um.erro().toStdString();
        ASSERT_TRUE(dois.iniciar(o)) << dois.erro().toStdString();
        QString saida;
        ASSERT_EQ(um.executar({"adduser", "--user", "bia"}, "senha-da-bia-1", &saida), 0) << saida.toStdString();
        const auto m = QRegularExpression("id (\\d+)").match(saida);
        ASSERT_TRUE(m.hasMatch());
        ana = {um.userId(), "ana", "senha-da-ana-1"};
        bia = {m.captured(1).toInt(), "bia", "senha-da-bia-1"};
    }
    // Both requests are sent before either answer is read.
    std::pair<int, int> aoMesmoTempo(const QUrl& u1, const QString& op1, const QVariantList& a1, const TContextoChamada& c1,
                                     const QUrl& u2, const QString& op2, const QVariantList& a2, const TContextoChamada& c2)
    {
        QNetworkReply* r1 = http.iniciarPost(u1, Soap::montarRequisicao(op1, a1), c1.nome, c1.senha);
        QNetworkReply* r2 = http.iniciarPost(u2, Soap::montarRequisicao(op2, a2), c2.nome, c2.senha);
        EXPECT_TRUE(HttpTeste::ate([&] { return r1->isFinished() && r2->isFinished(); }, 30000));
        const auto h1 = HttpTeste::ler(r1), h2 = HttpTeste::ler(r2);
        r1->deleteLater();
        r2->deleteLater();
        EXPECT_EQ(h1.status, 200) << h1.corpo.left(300).toStdString();
        EXPECT_EQ(h2.status, 200) << h2.corpo.left(300).toStdString();
        return {HttpTeste::valor(op1, h1).toInt(), HttpTeste::valor(op2, h2).toInt()};
    }
    static QVariantList argsCentral(const TContextoChamada& u, const QString& mac)
    {
        return {0, 1, 1, mac, "Central de " + u.nome, "2.1", 1, u.nome, u.senha};
    }

    CloudServerFixture um, dois;
    TContextoChamada ana, bia;
    HttpTeste http;
};

TEST_F(DuasInstancias, ACentralIsTakenByOneUserWhenBothTryAtOnce)
{
    constexpr int kRodadas = 40;
    int daAna = 0, daBia = 0;
    for (int i = 0; i < kRodadas; ++i) {
        const QString mac = QStringLiteral("00-1A-2B-3C-5E-%1").arg(i, 2, 16, QLatin1Char('0')).toUpper();
        // alternate which instance serves which user
        const bool troca = i % 2;
        const auto [ra, rb] = aoMesmoTempo(troca ? dois.servico() : um.servico(), "sync_central", argsCentral(ana, mac),
                                           ana, troca ? um.servico() : dois.servico(), "sync_central",
                                           argsCentral(bia, mac), bia);
        EXPECT_TRUE((ra > 0) != (rb > 0)) << mac.toStdString() << ": " << ra << " " << rb;
        daAna += ra > 0;
        daBia += rb > 0;
    }
    EXPECT_EQ(daAna + daBia, kRodadas);
    TBancoServidor b(caminho, dataDir());
    b.abrir();
    QSqlQuery q(b.db());
    ASSERT_TRUE(q.exec("SELECT count(*) FROM (SELECT mac FROM centrais GROUP BY mac HAVING count(DISTINCT owner_id) > 1) d"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 0);
    EXPECT_EQ(b.contar("centrais"), kRodadas);
    ASSERT_TRUE(q.exec("SELECT count(*) FROM centrais_mac") && q.next());
    EXPECT_EQ(q.value(0).toInt(), kRodadas);
    EXPECT_TRUE(b.verificarIntegridade().isEmpty()) << b.verificarIntegridade().join("; ").toStdString();
}

TEST_F(DuasInstancias, IdsNeverCollideAcrossInstances)
{
    const auto [ca, cb] = aoMesmoTempo(um.servico(), "sync_central", argsCentral(ana, "00-1A-2B-3C-6F-01"), ana,
                                       dois.servico(), "sync_central", argsCentral(bia, "00-1A-2B-3C-6F-02"), bia);
    ASSERT_GT(ca, 0);
    ASSERT_GT(cb, 0);
    const auto [la, lb] = aoMesmoTempo(um.servico(), "sync_user_central_local", {0, ana.userId, ca, 1, 1}, ana,
                                       dois.servico(), "sync_user_central_local", {0, bia.userId, cb, 1, 1}, bia);
    ASSERT_GT(la, 0);
    ASSERT_GT(lb, 0);
    QSet<int> ids;
    constexpr int kSalvamentos = 60;
    for (int i = 0; i < kSalvamentos; ++i) {
        const auto [da, db] = aoMesmoTempo(um.servico(), "sync_device", {0, la, 7, "Dimmer", 3, "2", 1200 + i, 1, 0, 0, 1},
                                           ana, dois.servico(), "sync_device",
                                           {0, lb, 7, "Dimmer", 3, "2", 1200 + i, 1, 0, 0, 1}, bia);
        EXPECT_GT(da, 0);
        EXPECT_GT(db, 0);
        ids.insert(da);
        ids.insert(db);
    }
    EXPECT_EQ(ids.size(), 2 * kSalvamentos);
    TBancoServidor b(caminho, dataDir());
    b.abrir();
    EXPECT_EQ(b.contar("dispositivos"), 2 * kSalvamentos);
    // each user sees, through the other instance, exactly the devices saved
    const auto r = http.chamar(dois.servico(), "get_tabela_dispositivos", {la}, ana.nome, ana.senha);
    EXPECT_EQ(linhasXml(HttpTeste::valor("get_tabela_dispositivos", r).toString()).size(), kSalvamentos);
}

} // namespace
