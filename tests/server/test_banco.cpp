// The service's database and operations, in-process: schema, catalogues,
// ownership of every row, cascades, user saves, seeding.
#include "LinhasXml.h"
#include "common/PostgresTeste.h"
#include "server/BancoServidor.h"
#include "server/LimitadorLogin.h"
#include "server/Semente.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QJsonDocument>
#include <QSqlQuery>
#include <QSqlDriver>
#include <QTemporaryDir>

#include <sqlite3.h>

namespace {

QString dataDir() { return QStringLiteral(ORVIK_TEST_DATA_DIR); }

class Banco : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        caminho = bancoDeTeste(dir.filePath("t.db"));
        ASSERT_FALSE(caminho.isEmpty()) << PostgresTeste::instancia().erro().toStdString();
        banco = std::make_unique<TBancoServidor>(caminho, dataDir());
        banco->abrir();
        a = {banco->criarUsuario({{"nome", "ana"}}, "senha-da-ana"), "ana", "senha-da-ana"};
        b = {banco->criarUsuario({{"nome", "bia"}}, "senha-da-bia"), "bia", "senha-da-bia"};
    }

    QVariant op(const QString& nome, const QVariantList& args, const TContextoChamada& ctx)
    {
        TSoapRequest r;
        r.operacao = Operacoes::porNome(nome);
        EXPECT_NE(r.operacao, nullptr) << nome.toStdString();
        EXPECT_EQ(r.operacao->parametros.size(), args.size()) << nome.toStdString();
        r.argumentos = args;
        return banco->executar(r, ctx);
    }
    int syncI(const QString& nome, const QVariantList& args, const TContextoChamada& ctx)
    {
        return op(nome, args, ctx).toInt();
    }
    QList<QMap<QString, QString>> tabela(const QString& nome, const QVariantList& args, const TContextoChamada& ctx)
    {
        return linhasXml(op(nome, args, ctx).toString());
    }

    // Each user's own central: a MAC is held by one user at a time.
    static QString macDe(const TContextoChamada& u)
    {
        return QStringLiteral("00-1A-2B-3C-4D-%1").arg(u.userId, 2, 16, QLatin1Char('0')).toUpper();
    }

    // A central with link, device, load, scene, step, IR blaster, channel, button, keypad, key, password.
    struct Projeto {
        int central, ucl, dispositivo, carga, monitor, cena, passo, iav, canal, ir, keypad, tecla, senha, iat, seg;
    };
    Projeto criarProjeto(const TContextoChamada& u)
    {
        Projeto p{};
        p.central = syncI("sync_central", {0, 1, 1, macDe(u), "Central " + u.nome, "2.1", 1, u.nome, u.senha}, u);
        EXPECT_NE(p.central, 0);
        p.ucl = syncI("sync_user_central_local", {0, u.userId, p.central, 1, 1}, u);
        p.dispositivo = syncI("sync_device", {0, p.ucl, 7, "Dimmer", 3, "2", 1201, 1, 0, 0, 1}, u);
        p.carga = syncI("sync_charge", {0, p.dispositivo, 0, 15, 1201, 1, 2, "Carga 1", 0, "", 1, 0, 1}, u);
        p.monitor = syncI("sync_charge_monitor", {0, p.dispositivo, 0, 18, 1201, 1, 1, "Carga 1", 0, "", 0, 0, 1}, u);
        p.cena = syncI("sync_scene_task", {0, p.ucl, 22, "Cinema", "d", 0, 2, 1, 30, 7, 254, 62, 254, 1}, u);
        p.passo = syncI("sync_scene_charge_block", {0, p.cena, p.carga, 1, 100, 0, "", 1, 1}, u);
        p.iav = syncI("sync_iav", {0, p.ucl, 1300, 4, "IR Blaster", 1}, u);
        p.canal = syncI("sync_iav_channel", {0, p.iav, 11, "TV", 1, 1, 1}, u);
        p.ir = syncI("sync_iav_ir", {0, p.canal, 23, "Liga", "0000 006D", 0, 1, 1}, u);
        p.keypad = syncI("sync_keypad", {0, p.ucl, 9, "Interface", 2100, 12, 2, 1}, u);
        p.tecla = syncI("sync_keypad_key", {0, p.keypad, 22, 12, p.cena, 0, 1}, u);
        p.senha = syncI("sync_iat_senhas", {0, p.keypad, p.cena, 6, "123456", "Ana", 1, 1}, u);
        p.iat = syncI("sync_iat", {0, p.ucl, p.keypad, "IAT", 2100, 12, 1, 1, 6, 1}, u);
        p.seg = syncI("sync_security", {0, p.ucl, 0, 0, "Câmera", 1, "http://cam", 0, "10.0.0.9", "u", "p", 0, "", 80, 1}, u);
        return p;
    }

    QTemporaryDir dir;
    QString caminho;
    std::unique_ptr<TBancoServidor> banco;
    TContextoChamada a, b;
};

TEST_F(Banco, NewDatabaseHasSchemaVersionAndCatalogues)
{
    EXPECT_EQ(banco->versaoEsquema(), Tabelas::kVersaoEsquema);
    EXPECT_EQ(banco->contar("gerador"), 9);
    EXPECT_EQ(banco->contar("icones"), 48);
    const auto icones = tabela("get_tabela_icones", {0}, a);
    ASSERT_EQ(icones.size(), 48);
    EXPECT_EQ(icones[9]["id"], "10");
    EXPECT_EQ(icones[9]["file"], "cortina_sala.png");
    EXPECT_EQ(icones[9]["cortina"], "1");
    EXPECT_FALSE(icones[9].contains("arquivo"));
    // reopening keeps the data and does not seed twice
    banco.reset();
    banco = std::make_unique<TBancoServidor>(caminho, dataDir());
    banco->abrir();
    EXPECT_EQ(banco->contar("gerador"), 9);
    EXPECT_EQ(banco->contar("usuarios"), 2);
}

TEST_F(Banco, CatalogueHasTheModelsTheWizardNeeds)
{
    struct Caso {
        const char* nome;
        std::function<bool(const QMap<QString, QString>&)> ok;
    };
    const auto g = tabela("get_tabela_gerador", {0}, a);
    auto i = [](const QMap<QString, QString>& m, const char* k) { return m.value(k).toInt(); };
    const Caso casos[] = {
        {"IR blaster reporting code 4", [&](auto& m) { return i(m, "tipo") == 4 && i(m, "device") == 4 && i(m, "out_qtd") > 0; }},
        {"RTS curtain module", [&](auto& m) { return i(m, "device") == 10 && i(m, "out_qtd") > 0; }},
        {"finder", [&](auto& m) { return i(m, "device") == 9 && i(m, "out_tipo") == 9; }},
        {"4-channel dimmer", [&](auto& m) { return i(m, "tipo") == 23 && m["versao"] == "2" && i(m, "out_qtd") == 4 && i(m, "icones_id") == 7 && i(m, "out_icon") == 15; }},
        {"relay with measurement", [&](auto& m) { return i(m, "out_qtd") > 0 && i(m, "mon_qtd") > 0 && i(m, "mon_icon") == 18; }},
        {"6-key keypad", [&](auto& m) { return i(m, "out_qtd") == 0 && i(m, "in_qtd") == 6 && i(m, "in_tipo") != 12; }},
        {"access interface", [&](auto& m) { return i(m, "in_tipo") == 12 && i(m, "device") == 12 && i(m, "in_qtd") > 0; }},
    };
    for (const auto& c : casos)
        EXPECT_TRUE(std::any_of(g.begin(), g.end(), c.ok)) << c.nome;
    // (tipo, versao) pairs are unique, so a registering module finds one model
    QSet<QString> pares;
    for (const auto& m : g) {
        const QString par = m["tipo"] + "/" + m["versao"];
        EXPECT_FALSE(pares.contains(par)) << m["nome"].toStdString();
        pares.insert(par);
    }
}

TEST_F(Banco, OwnRowsAreReadWithTheRenamedAttributes)
{
    const Projeto p = criarProjeto(a);
    EXPECT_GT(p.seg, 0);
    const auto cs = tabela("get_tabela_centrais", {a.userId, "ana", "senha-da-ana"}, a);
    ASSERT_EQ(cs.size(), 1);
    EXPECT_EQ(cs[0]["mac"], macDe(a));
    EXPECT_EQ(tabela("get_user_central_local", {"ana", "senha-da-ana"}, a).value(0)["central_id"], QString::number(p.central));
    EXPECT_EQ(tabela("get_tabela_cenas_cargas_blocos", {p.cena}, a).value(0)["cargas_id"], QString::number(p.carga));
    EXPECT_EQ(tabela("get_tabela_iavs_canais", {p.iav}, a).value(0)["iav_id"], QString::number(p.iav));
    const auto s = tabela("get_tabela_iat_senhas", {p.keypad}, a).value(0);
    EXPECT_EQ(s["dispositivos_id"], QString::number(p.keypad));
    EXPECT_EQ(s["cena_id"], QString::number(p.cena));
    EXPECT_EQ(s["senha"], "123456");
    const auto cena = tabela("get_tabela_cenas_agendamento", {p.ucl}, a).value(0);
    EXPECT_EQ(cena["hora"], "7");
    EXPECT_EQ(cena["minuto"], "30");
    EXPECT_EQ(cena["semana"], "62");
    EXPECT_EQ(tabela("get_tabela_cargas_monitoramento", {p.dispositivo}, a).size(), 1);
    EXPECT_EQ(tabela("get_um_iav_ir", {p.canal, p.ir}, a).value(0)["codigo"], "0000 006D");
    EXPECT_EQ(tabela("get_um_iat", {p.keypad, p.iat}, a).value(0)["tamanho_senha"], "6");
    EXPECT_EQ(tabela("get_uma_seguranca", {p.seg}, a).value(0)["IP"], "10.0.0.9");
}

TEST_F(Banco, UsersTableAnswersOnlyTheCallerAndNeverAPassword)
{
    const auto us = tabela("get_tabela_usuarios", {0}, a);
    ASSERT_EQ(us.size(), 1);
    EXPECT_EQ(us[0]["nome"], "ana");
    EXPECT_FALSE(us[0].contains("senha"));
    EXPECT_FALSE(us[0].contains("senha_hash"));
    EXPECT_TRUE(tabela("get_um_usuario", {b.userId}, a).isEmpty());
    EXPECT_EQ(tabela("get_um_usuario", {a.userId}, a).size(), 1);
}

// Every operation that names another user's row answers 0 or an empty table,
// and changes nothing.
TEST_F(Banco, AnotherUsersIdsAnswerNothing)
{
    const Projeto pb = criarProjeto(b);
    criarProjeto(a);
    struct Caso {
        const char* op;
        QVariantList args;
    };
    const Caso tabelas[] = {
        {"get_tabela_centrais", {b.userId, "ana", "senha-da-ana"}},
        {"get_tabela_centrais", {a.userId, "bia", "senha-da-bia"}},
        {"get_uma_central", {a.userId, pb.central, "ana", "senha-da-ana"}},
        {"get_user_central_local", {"bia", "senha-da-bia"}},
        {"get_um_user_central_local", {pb.ucl}},
        {"get_tabela_dispositivos", {pb.ucl}},
        {"get_um_dispositivo", {pb.ucl, pb.dispositivo}},
        {"get_tabela_cargas", {pb.dispositivo}},
        {"get_uma_carga", {pb.dispositivo, pb.carga}},
        {"get_tabela_cargas_monitoramento", {pb.dispositivo}},
        {"get_uma_carga_monitoramento", {pb.dispositivo, pb.monitor}},
        {"get_tabela_cenas", {pb.ucl}},
        {"get_tabela_cenas_agendamento", {pb.ucl}},
        {"get_uma_cena", {pb.ucl, pb.cena}},
        {"get_tabela_cenas_cargas_blocos", {pb.cena}},
        {"get_uma_cena_carga_bloco", {pb.cena, pb.passo}},
        {"get_tabela_iavs", {pb.ucl}},
        {"get_um_iav", {pb.ucl, pb.iav}},
        {"get_tabela_iavs_canais", {pb.iav}},
        {"get_um_iav_canal", {pb.iav, pb.canal}},
        {"get_tabela_iavs_irs", {pb.canal}},
        {"get_um_iav_ir", {pb.canal, pb.ir}},
        {"get_tabela_keypads", {pb.ucl}},
        {"get_um_keypad", {pb.ucl, pb.keypad}},
        {"get_tabela_keypads_keys", {pb.keypad}},
        {"get_um_keypad_key", {pb.keypad, pb.tecla}},
        {"get_tabela_iat_senhas", {pb.keypad}},
        {"get_uma_iat_senha", {pb.senha}},
        {"get_tabela_iats", {pb.ucl}},
        {"get_um_iat", {pb.keypad, pb.iat}},
        {"get_tabela_seguranca", {pb.ucl}},
        {"get_uma_seguranca", {pb.seg}},
    };
    for (const auto& c : tabelas)
        EXPECT_TRUE(tabela(c.op, c.args, a).isEmpty()) << c.op;
    // the caller's own table holds only the caller's links
    for (const auto& l : tabela("get_tabela_users_centrals_locals", {0}, a))
        EXPECT_EQ(l["user_id"], QString::number(a.userId));

    const Caso saves[] = {
        {"sync_central", {pb.central, 1, 1, "X", "roubada", "1", 2, "ana", "senha-da-ana"}},
        {"sync_central", {pb.central, 1, 1, "X", "roubada", "1", 3, "ana", "senha-da-ana"}},
        {"sync_central", {0, 1, 1, "X", "nova", "1", 1, "bia", "senha-da-bia"}}, // credentials of another user
        {"sync_user_central_local", {0, a.userId, pb.central, 1, 1}},          // link to B's central
        {"sync_user_central_local", {0, b.userId, pb.central, 1, 1}},          // link for B
        {"sync_user_central_local", {pb.ucl, a.userId, pb.central, 1, 3}},
        {"sync_device", {0, pb.ucl, 7, "intruso", 3, "2", 1, 0, 0, 0, 1}},
        {"sync_device", {pb.dispositivo, pb.ucl, 7, "x", 3, "2", 1, 0, 0, 0, 2}},
        {"sync_device", {pb.dispositivo, pb.ucl, 7, "x", 3, "2", 1, 0, 0, 0, 3}},
        {"sync_charge", {0, pb.dispositivo, 0, 15, 1, 1, 2, "x", 0, "", 1, 0, 1}},
        {"sync_charge", {pb.carga, pb.dispositivo, 0, 15, 1, 1, 2, "x", 0, "", 1, 0, 3}},
        {"sync_charge_monitor", {pb.monitor, pb.dispositivo, 0, 18, 1, 1, 1, "x", 0, "", 0, 0, 2}},
        {"sync_scene", {pb.cena, pb.ucl, 22, "x", "", 0, 2, 2}},
        {"sync_scene_task", {pb.cena, pb.ucl, 22, "x", "", 0, 2, 1, 0, 0, 0, 0, 0, 3}},
        {"sync_scene_charge_block", {0, pb.cena, 1, 1, 1, 0, "", 1, 1}},
        {"sync_iav", {pb.iav, pb.ucl, 1300, 4, "x", 2}},
        {"sync_iav_channel", {0, pb.iav, 11, "x", 2, 0, 1}},
        {"sync_iav_ir", {pb.ir, pb.canal, 23, "x", "", 0, 1, 3}},
        {"sync_keypad", {pb.keypad, pb.ucl, 9, "x", 1, 12, 2, 3}},
        {"sync_keypad_key", {pb.tecla, pb.keypad, 22, 12, 0, 0, 2}},
        {"sync_iat_senhas", {0, pb.keypad, 0, 6, "999999", "x", 3, 1}},
        {"sync_iat", {pb.iat, pb.ucl, pb.keypad, "x", 1, 12, 0, 0, 6, 3}},
        {"sync_security", {pb.seg, pb.ucl, 0, 0, "x", 1, "", 0, "", "", "", 0, "", 80, 2}},
        {"sync_user", {b.userId, 0, "bia", "", "", "nova", 0, "", "", "", "", "", "", "", "", "", "", 2}},
        {"sync_user", {b.userId, 0, "bia", "", "", "", 0, "", "", "", "", "", "", "", "", "", "", 3}},
    };
    for (const auto& c : saves)
        EXPECT_EQ(syncI(c.op, c.args, a), 0) << c.op;
    // moving one's own row under another user's parent is refused too
    const Projeto pa = criarProjeto(a);
    EXPECT_EQ(syncI("sync_device", {pa.dispositivo, pb.ucl, 7, "x", 3, "2", 1, 0, 0, 0, 2}, a), 0);

    // B's project is untouched
    EXPECT_EQ(tabela("get_uma_central", {b.userId, pb.central, "bia", "senha-da-bia"}, b).value(0)["nome"], "Central bia");
    EXPECT_EQ(tabela("get_tabela_dispositivos", {pb.ucl}, b).size(), 1);
    EXPECT_EQ(tabela("get_tabela_dispositivos", {pb.ucl}, b).value(0)["nome"], "Dimmer");
    EXPECT_EQ(tabela("get_tabela_iat_senhas", {pb.keypad}, b).size(), 1);
    EXPECT_EQ(tabela("get_tabela_cenas_cargas_blocos", {pb.cena}, b).size(), 1);
    EXPECT_EQ(banco->autenticar("bia", "senha-da-bia", 0), b.userId);
}

TEST_F(Banco, SaveKindsInsertUpdateDelete)
{
    const Projeto p = criarProjeto(a);
    // update answers non-zero and changes the row; the id stays
    EXPECT_EQ(syncI("sync_device", {p.dispositivo, p.ucl, 8, "Dimmer sala", 3, "2", 1201, 1, 0, 0, 2}, a), p.dispositivo);
    EXPECT_EQ(tabela("get_um_dispositivo", {p.ucl, p.dispositivo}, a).value(0)["nome"], "Dimmer sala");
    // a plain scene save keeps the schedule
    EXPECT_NE(syncI("sync_scene", {p.cena, p.ucl, 22, "Cinema 2", "d", 0, 2, 2}, a), 0);
    const auto cena = tabela("get_uma_cena_agendamento", {p.ucl, p.cena}, a).value(0);
    EXPECT_EQ(cena["nome"], "Cinema 2");
    EXPECT_EQ(cena["hora"], "7");
    // a scene inserted without a schedule gets the "not set" values
    const int c2 = syncI("sync_scene", {0, p.ucl, 21, "Nova", "", 0, 3, 1}, a);
    EXPECT_EQ(tabela("get_uma_cena", {p.ucl, c2}, a).value(0)["mes"], "254");
    // unknown save kind and unknown id answer 0
    EXPECT_EQ(syncI("sync_device", {p.dispositivo, p.ucl, 8, "x", 3, "2", 1201, 1, 0, 0, 7}, a), 0);
    EXPECT_EQ(syncI("sync_device", {999999, p.ucl, 8, "x", 3, "2", 1201, 1, 0, 0, 2}, a), 0);
    // delete answers non-zero once
    EXPECT_NE(syncI("sync_charge", {p.carga, p.dispositivo, 0, 15, 1201, 1, 2, "", 0, "", 1, 0, 3}, a), 0);
    EXPECT_EQ(syncI("sync_charge", {p.carga, p.dispositivo, 0, 15, 1201, 1, 2, "", 0, "", 1, 0, 3}, a), 0);
    EXPECT_TRUE(tabela("get_tabela_cargas", {p.dispositivo}, a).isEmpty());
}

TEST_F(Banco, DeletesCascadeToChildren)
{
    const Projeto p = criarProjeto(a);
    // a device takes its loads and measurement channels along
    EXPECT_NE(syncI("sync_device", {p.dispositivo, p.ucl, 7, "", 3, "2", 1201, 1, 0, 0, 3}, a), 0);
    EXPECT_EQ(banco->contar("cargas"), 0);
    EXPECT_EQ(banco->contar("cargas_monitoramento"), 0);
    // an IR blaster its channels and buttons; a keypad its keys and passwords
    EXPECT_NE(syncI("sync_iav", {p.iav, p.ucl, 1300, 4, "", 3}, a), 0);
    EXPECT_EQ(banco->contar("iavs_irs"), 0);
    EXPECT_NE(syncI("sync_keypad", {p.keypad, p.ucl, 9, "", 2100, 12, 2, 3}, a), 0);
    EXPECT_EQ(banco->contar("keypads_keys"), 0);
    EXPECT_EQ(banco->contar("iat_senhas"), 0);
    // a central takes its links and everything registered through them
    const Projeto q = criarProjeto(a);
    EXPECT_NE(syncI("sync_central", {q.central, 1, 1, "", "", "", 3, "ana", "senha-da-ana"}, a), 0);
    EXPECT_EQ(banco->dono(Tabelas::porNome("user_central_local"), q.ucl), 0);
    EXPECT_EQ(banco->dono(Tabelas::porNome("dispositivos"), q.dispositivo), 0);
    EXPECT_EQ(banco->dono(Tabelas::porNome("cenas_cargas_blocos"), q.passo), 0);
    // the link delete the tool sends afterwards answers 0 (already gone)
    EXPECT_EQ(syncI("sync_user_central_local", {q.ucl, a.userId, q.central, 1, 3}, a), 0);
    // a user takes the whole project
    criarProjeto(b);
    EXPECT_NE(syncI("sync_user", {b.userId, 0, "bia", "", "", "", 0, "", "", "", "", "", "", "", "", "", "", 3}, b), 0);
    EXPECT_EQ(banco->autenticar("bia", "senha-da-bia", 0), 0);
    QSqlQuery qq(banco->db());
    qq.exec("SELECT count(*) FROM centrais WHERE owner_id = " + QString::number(b.userId));
    qq.next();
    EXPECT_EQ(qq.value(0).toInt(), 0);
}

TEST_F(Banco, UserRegistrationAndUpdate)
{
    const TContextoChamada ninguem;
    auto registro = [&](const QString& nome, const QString& senha) {
        return syncI("sync_user", {0, 0, nome, "e@x", "Nome", senha, 0, "", "", "", "", "", "", "", "", "", "", 1}, ninguem);
    };
    const int novo = registro("caio", "s3nha");
    EXPECT_GT(novo, 0);
    EXPECT_EQ(banco->autenticar("caio", "s3nha", 0), novo);
    EXPECT_EQ(registro("caio", "outra"), 0);  // name taken
    EXPECT_EQ(registro("ana", "x"), 0);
    EXPECT_EQ(registro("   ", "x"), 0);      // no name
    EXPECT_EQ(registro("dora", ""), 0);       // no password
    EXPECT_EQ(registro("e:f", "x"), 0);       // ':' cannot travel in Basic authentication
    EXPECT_EQ(banco->autenticar("caio", "outra", 0), 0);
    // the stored password is a hash, never the text
    QSqlQuery q(banco->db());
    q.exec("SELECT senha_hash FROM usuarios WHERE nome = 'caio'");
    ASSERT_TRUE(q.next());
    EXPECT_TRUE(q.value(0).toString().startsWith("$argon2id$"));
    EXPECT_FALSE(q.value(0).toString().contains("s3nha"));

    const TContextoChamada caio{novo, "caio", "s3nha"};
    // saving the record back as loaded (no password) keeps the password
    EXPECT_EQ(syncI("sync_user", {novo, 0, "caio", "novo@x", "Nome", "", 0, "B", "", "", "", "", "", "", "", "", "", 2}, caio), novo);
    EXPECT_EQ(banco->autenticar("caio", "s3nha", 0), novo);
    EXPECT_EQ(tabela("get_tabela_usuarios", {0}, caio).value(0)["email"], "novo@x");
    // a new password replaces the old one
    EXPECT_EQ(syncI("sync_user", {novo, 0, "caio", "novo@x", "Nome", "n0va", 0, "", "", "", "", "", "", "", "", "", "", 2}, caio), novo);
    EXPECT_EQ(banco->autenticar("caio", "s3nha", 0), 0);
    EXPECT_EQ(banco->autenticar("caio", "n0va", 0), novo);
    // renaming onto a taken name is refused
    EXPECT_EQ(syncI("sync_user", {novo, 0, "ana", "", "", "", 0, "", "", "", "", "", "", "", "", "", "", 2}, caio), 0);
}

TEST_F(Banco, HostileTextIsStoredAsText)
{
    const char* nomes[] = {"x'); DROP TABLE centrais; --", "\" onload=\"", "<b>x</b>", "a\nb\tc\r", "ç ã é 😀"};
    for (const char* n : nomes) {
        const int id = syncI("sync_central", {0, 1, 1, "MAC", QString::fromUtf8(n), "1", 1, "ana", "senha-da-ana"}, a);
        ASSERT_GT(id, 0) << n;
        EXPECT_EQ(tabela("get_uma_central", {a.userId, id, "ana", "senha-da-ana"}, a).value(0)["nome"], QString::fromUtf8(n));
    }
    EXPECT_GE(banco->contar("centrais"), 5);
}

TEST_F(Banco, ForeignFileIsNotTakenOver)
{
    QTemporaryDir d;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "alheio");
        db.setDatabaseName(d.filePath("alheio.db"));
        ASSERT_TRUE(db.open());
        QSqlQuery(db).exec("CREATE TABLE outra(x)");
        db.close();
    }
    QSqlDatabase::removeDatabase("alheio");
    TBancoServidor outro(d.filePath("alheio.db"), dataDir());
    EXPECT_THROW(outro.abrir(), TErroServidor);
    TBancoServidor semCatalogo(d.filePath("novo.db"), d.filePath("nao-existe"));
    EXPECT_THROW(semCatalogo.abrir(), TErroServidor);
}

TEST_F(Banco, SavesReferringToAnotherUsersRowsAreRefused)
{
    const Projeto pb = criarProjeto(b);
    const Projeto pa = criarProjeto(a);
    struct Caso {
        const char* nome;
        const char* op;
        QVariantList args;
        bool aceito;
    };
    const Caso casos[] = {
        {"step driving another user's load", "sync_scene_charge_block", {0, pa.cena, pb.carga, 1, 100, 0, "", 1, 1}, false},
        {"IR step on another user's channel", "sync_scene_charge_block", {0, pa.cena, pb.canal, 4, pa.ir, 0, "", 2, 1}, false},
        {"IR step sending another user's code", "sync_scene_charge_block", {0, pa.cena, pa.canal, 4, pb.ir, 0, "", 2, 1}, false},
        {"step moved onto another user's load", "sync_scene_charge_block", {pa.passo, pa.cena, pb.carga, 1, 1, 0, "", 1, 2}, false},
        {"key starting another user's scene", "sync_keypad_key", {0, pa.keypad, 32, 12, pb.cena, 0, 1}, false},
        {"password starting another user's scene", "sync_iat_senhas", {0, pa.keypad, pb.cena, 6, "111111", "x", 2, 1}, false},
        {"access interface of another user's module", "sync_iat", {0, pa.ucl, pb.keypad, "x", 1, 12, 0, 0, 6, 1}, false},
        {"own load", "sync_scene_charge_block", {0, pa.cena, pa.carga, 1, 50, 0, "", 3, 1}, true},
        {"own IR channel and code", "sync_scene_charge_block", {0, pa.cena, pa.canal, 4, pa.ir, 0, "", 4, 1}, true},
        {"a pause refers to nothing", "sync_scene_charge_block", {0, pa.cena, 0, 101, 500, 0, "", 5, 1}, true},
        {"own scene on a key", "sync_keypad_key", {0, pa.keypad, 42, 12, pa.cena, 0, 1}, true},
        {"a key with no scene", "sync_keypad_key", {0, pa.keypad, 52, 12, 0, 0, 1}, true},
        {"own scene on a password", "sync_iat_senhas", {0, pa.keypad, pa.cena, 6, "222222", "y", 3, 1}, true},
        {"own module", "sync_iat", {0, pa.ucl, pa.keypad, "y", 1, 12, 0, 0, 6, 1}, true},
        {"own device", "sync_iat", {0, pa.ucl, pa.dispositivo, "z", 1, 12, 0, 0, 6, 1}, true},
    };
    for (const auto& c : casos) {
        const int id = syncI(c.op, c.args, a);
        EXPECT_EQ(id > 0, c.aceito) << c.nome << ": " << id;
    }
}

// Statements stay prepared on a connection between calls; none keeps a read
// snapshot: what another connection saved is seen, and saves go on here.
TEST_F(Banco, KeptStatementsSeeWhatAnotherConnectionSaved)
{
    const Projeto p = criarProjeto(a);
    const auto outro = banco->novaConexao();
    auto sync = [&](TBancoServidor& b, const QVariantList& args) {
        TSoapRequest r;
        r.operacao = Operacoes::porNome(QStringLiteral("sync_device"));
        r.argumentos = args;
        return b.executar(r, a).toInt();
    };
    for (int volta = 1; volta <= 3; ++volta) {
        ASSERT_EQ(tabela("get_tabela_dispositivos", {p.ucl}, a).size(), 2 * volta - 1) << volta;
        if (banco->db().driverName() == QLatin1String("QSQLITE")) {
            auto* h = *static_cast<sqlite3* const*>(banco->db().driver()->handle().constData());
            for (sqlite3_stmt* st = sqlite3_next_stmt(h, nullptr); st; st = sqlite3_next_stmt(h, st))
                EXPECT_FALSE(sqlite3_stmt_busy(st)) << sqlite3_sql(st);
            EXPECT_TRUE(sqlite3_get_autocommit(h));
        }
        EXPECT_NE(sync(*outro, {0, p.ucl, 7, "Outro", 3, "2", 1300 + volta, 1, 0, 0, 1}), 0) << volta;
        EXPECT_NE(sync(*banco, {0, p.ucl, 7, "Este", 3, "2", 1400 + volta, 1, 0, 0, 1}), 0) << volta;
    }
    EXPECT_EQ(tabela("get_tabela_dispositivos", {p.ucl}, a).size(), 7);
}

TEST_F(Banco, ManySavesKeepTheWriteAheadLogSmall)
{
    if (TBancoServidor::ehPostgres(caminho))
        GTEST_SKIP() << "SQLite's write-ahead log";
    const Projeto p = criarProjeto(a);
    // each save commits where SQLite also checkpoints: the log is reused
    // instead of growing with every save (about 12 KB each)
    for (int i = 0; i < 1500; ++i)
        ASSERT_GT(syncI("sync_device", {0, p.ucl, 7, "Dimmer", 3, "2", 5000 + i, 1, 0, 0, 1}, a), 0) << i;
    EXPECT_LT(QFileInfo(caminho + "-wal").size(), 8 << 20);
}

TEST(Limitador, FailuresSpaceTheAttemptsOfOneName)
{
    TLimitadorLogin l({3, 500, 4000, 60000});
    struct Passo {
        qint64 agora;
        bool falha; // record a failure after the attempt
        int espera; // expected wait of the attempt
    };
    const Passo passos[] = {
        {0, true, 0}, {10, true, 0}, {20, true, 0}, // free failures
        {30, true, 490},                            // 3 failures: next check at 20+500
        {40, false, 990},                           // 4 failures: next check at 30+1000
    };
    for (const auto& p : passos) {
        EXPECT_EQ(l.espera("ana", p.agora), p.espera) << p.agora;
        if (p.falha)
            l.falhou("ana", p.agora);
    }
    EXPECT_EQ(l.espera("bia", 40), 0); // other names are not slowed down
    // the delay is capped
    for (int i = 0; i < 20; ++i)
        l.falhou("ana", 100);
    const int w1 = l.espera("ana", 100000 - 1);
    EXPECT_LE(w1, 4000);
    // a success forgets the failures
    l.sucesso("ana");
    EXPECT_EQ(l.espera("ana", 100), 0);
    // failures are forgotten after a quiet time
    for (int i = 0; i < 5; ++i)
        l.falhou("caio", 0);
    EXPECT_GT(l.espera("caio", 1), 0);
    EXPECT_EQ(l.espera("caio", 60001 + 10), 0);
}

TEST(Limitador, AnAttemptLeftUncheckedIsNeitherFailureNorSuccess)
{
    TLimitadorLogin l({3, 500, 4000, 60000});
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(l.tentar("ana", "10.0.0.1", i), 0);
        l.concluir("ana", "10.0.0.1", false, i);
    }
    EXPECT_EQ(l.tentar("ana", "10.0.0.1", 10), 492);
    l.cancelar("ana", "10.0.0.1"); // e.g. the password pool was full
    EXPECT_EQ(l.falhas("ana"), 3);
    EXPECT_EQ(l.tentar("ana", "10.0.0.1", 20), 482);
    EXPECT_EQ(l.tentar("ana", "10.0.0.1", 20), -1); // one pending per name and address with failures
    EXPECT_EQ(l.tentar("ana", "10.0.0.2", 20), 0);  // another address is not slowed down
    EXPECT_EQ(l.tentar("ana", "10.0.0.3", 20, 300), 300); // a wait known from other instances
}

TEST_F(Banco, SeedLoadsTheDemoProject)
{
    const auto r = Semente::carregarArquivo(*banco, QStringLiteral(ORVIK_DEMO_JSON), {}, "demo-senha");
    EXPECT_EQ(r.centrais, 1);
    const TContextoChamada demo{r.userId, "demo", "demo-senha"};
    EXPECT_EQ(banco->autenticar("demo", "demo-senha", 0), r.userId);
    const auto links = tabela("get_user_central_local", {"demo", "demo-senha"}, demo);
    ASSERT_EQ(links.size(), 1);
    EXPECT_EQ(links[0]["local_id"], "1");
    const int ucl = links[0]["id"].toInt();
    const auto devs = tabela("get_tabela_dispositivos", {ucl}, demo);
    ASSERT_EQ(devs.size(), 5);
    EXPECT_EQ(tabela("get_tabela_cargas", {devs[0]["id"].toInt()}, demo).size(), 4);
    EXPECT_EQ(tabela("get_tabela_cargas_monitoramento", {devs[1]["id"].toInt()}, demo).size(), 2);
    const auto cenas = tabela("get_tabela_cenas_agendamento", {ucl}, demo);
    ASSERT_EQ(cenas.size(), 2);
    EXPECT_EQ(cenas[0]["agendamento"], "1");
    const auto passos = tabela("get_tabela_cenas_cargas_blocos", {cenas[0]["id"].toInt()}, demo);
    ASSERT_EQ(passos.size(), 3);
    EXPECT_EQ(passos[1]["blocos_id"], "101");
    EXPECT_EQ(passos[1]["valor"], "500");
    EXPECT_EQ(passos[2]["blocos_id"], "4");
    const auto iavs = tabela("get_tabela_iavs", {ucl}, demo);
    const auto canais = tabela("get_tabela_iavs_canais", {iavs.value(0)["id"].toInt()}, demo);
    EXPECT_EQ(passos[2]["cargas_id"], canais.value(0)["id"]);
    const auto botoes = tabela("get_tabela_iavs_irs", {canais.value(0)["id"].toInt()}, demo);
    EXPECT_EQ(passos[2]["valor"], botoes.value(0)["id"]);
    EXPECT_EQ(canais.value(0)["quantidade"], "3");
    const auto kps = tabela("get_tabela_keypads", {ucl}, demo);
    ASSERT_EQ(kps.size(), 2);
    const auto teclas = tabela("get_tabela_keypads_keys", {kps[0]["id"].toInt()}, demo);
    ASSERT_EQ(teclas.size(), 6);
    EXPECT_EQ(teclas[0]["funcao"], cenas[0]["id"]);
    EXPECT_EQ(teclas[0]["tipo"], "5");
    const auto senhas = tabela("get_tabela_iat_senhas", {kps[1]["id"].toInt()}, demo);
    ASSERT_EQ(senhas.size(), 2);
    EXPECT_EQ(senhas[0]["cena_id"], cenas[1]["id"]);
    EXPECT_EQ(senhas[0]["tamanho"], "6");
    // seeding the same user again with another password is refused
    EXPECT_THROW(Semente::carregarArquivo(*banco, QStringLiteral(ORVIK_DEMO_JSON), {}, "outra"), TErroServidor);
    // "only a new user" leaves the existing one alone
    EXPECT_EQ(Semente::carregarArquivo(*banco, QStringLiteral(ORVIK_DEMO_JSON), {}, "demo-senha", true).centrais, 0);
    EXPECT_EQ(tabela("get_user_central_local", {"demo", "demo-senha"}, demo).size(), 1);
}

TEST_F(Banco, BadSeedKeepsNothing)
{
    struct Caso {
        const char* nome;
        const char* json;
    };
    const Caso casos[] = {
        {"unknown field", R"({"usuario":{"nome":"x"},"centrais":[{"nome":"c","cor":"azul"}]})"},
        {"password in file", R"({"usuario":{"nome":"x","senha":"123"}})"},
        {"text for a number", R"({"usuario":{"nome":"x"},"centrais":[{"nome":"c","dispositivos":[{"mac":"12"}]}]})"},
        {"fractional number", R"({"usuario":{"nome":"x"},"centrais":[{"nome":"c","indice":1.5}]})"},
        {"unknown scene", R"({"usuario":{"nome":"x"},"centrais":[{"nome":"c","keypads":[{"teclas":[{"cena":"Nada"}]}]}]})"},
        {"unknown load", R"({"usuario":{"nome":"x"},"centrais":[{"nome":"c","cenas":[{"nome":"s","passos":[{"dispositivo":"d","carga":"l","valor":1}]}]}]})"},
        {"unknown IR button", R"({"usuario":{"nome":"x"},"centrais":[{"nome":"c","iavs":[{"nome":"v","canais":[{"nome":"k"}]}],"cenas":[{"nome":"s","passos":[{"iav":"v","canal":"k","botao":"b"}]}]}]})"},
        {"no user name", R"({"usuario":{}})"},
        {"unknown top key", R"({"usuario":{"nome":"x"},"outros":[]})"},
    };
    const int antes = banco->contar("usuarios");
    for (const auto& c : casos) {
        const QJsonObject o = QJsonDocument::fromJson(c.json).object();
        try {
            Semente::carregar(*banco, o, {}, "senha");
            ADD_FAILURE() << c.nome << ": accepted";
        } catch (const TErroServidor& e) {
            EXPECT_FALSE(e.mensagem.isEmpty());
        }
        EXPECT_EQ(banco->contar("usuarios"), antes) << c.nome;
        EXPECT_EQ(banco->contar("centrais"), 0) << c.nome;
    }
}

} // namespace
