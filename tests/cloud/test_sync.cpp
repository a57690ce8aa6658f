// Record saves: operation, arguments, the id convention and the cascades.
#include "FakeRio.h"
#include "RunTask.h"

#include "model/EstruturaDeDados.h"

#include <gtest/gtest.h>

#include <qcoro/qcorotask.h>
#include <qcoro/qcorotimer.h>

#include <QTimer>
#include <algorithm>

#include <functional>

namespace {

int run(QCoro::Task<int> t) { return testing_cloud::runTask(std::move(t)); }

QString str(const char* s) { return QString::fromUtf8(s); }

} // namespace

// Operation and argument order of each saved class, on an update.
TEST(Sync, EachClassSendsItsFieldsInOrder)
{
    struct Case {
        const char* name;
        std::function<int(FakeRio&)> save;
        QString operation;
        QVariantList args;
    };
    auto db = std::make_shared<TBancoDados>();
    const Case cases[] = {
        {"central",
         [&](FakeRio& r) {
             Tcentral c; c.id = 8; c.icones_id = 2; c.indice = 3; c.mac = str("AA-BB"); c.nome = str("Casa");
             c.versao_firmware = str("1.0");
             return run(c.sync(r));
         },
         str("sync_central"), {8, 2, 3, str("AA-BB"), str("Casa"), str("1.0"), 2, str("ana"), str("s3nha")}},
        {"usuario",
         [&](FakeRio& r) {
             Tusuario u; u.id = 4; u.user_id = 1; u.nome = str("n"); u.email = str("e"); u.nomecadastro = str("nc");
             u.senha = str("s"); u.administrador = 1; u.bairro = str("b"); u.logradouro = str("l"); u.numero = str("10");
             u.complemento = str("c"); u.cidade = str("ci"); u.uf = str("SP"); u.pais = str("BR"); u.cep = str("01000");
             u.telefone1 = str("t1"); u.telefone2 = str("t2");
             return run(u.sync(r));
         },
         str("sync_user"),
         {4, 1, str("n"), str("e"), str("nc"), str("s"), 1, str("b"), str("l"), str("10"), str("c"), str("ci"),
          str("SP"), str("BR"), str("01000"), str("t1"), str("t2"), 2}},
        {"link",
         [&](FakeRio& r) { Tusercentrallocal l; l.id = 5; l.user_id = 1; l.central_id = 8; l.local_id = 1; return run(l.sync(r)); },
         str("sync_user_central_local"), {5, 1, 8, 1, 2}},
        {"dispositivo",
         [&](FakeRio& r) {
             Tdispositivos d; d.id = 57; d.user_central_local_id = 5; d.icones_id = 6; d.nome = str("Sala"); d.tipo = 3;
             d.versao = str("2.1"); d.mac = 77; d.reconhecido = 1; d.monitoramento = 0; d.animado = 1;
             return run(d.sync(r));
         },
         str("sync_device"), {57, 5, 6, str("Sala"), 3, str("2.1"), 77, 1, 0, 1, 2}},
        {"carga",
         [&](FakeRio& r) {
             Tcargas c; c.id = 9; c.dispositivos_id = 57; c.ambientes_id = 2; c.icones_id = 3; c.mac = 77; c.canal = 4;
             c.tipo = 5; c.nome = str("Luz"); c.status = 6; c.propriedades = str("p"); c.editavel = 1; c.animado = 0;
             return run(c.sync(r));
         },
         str("sync_charge"), {9, 57, 2, 3, 77, 4, 5, str("Luz"), 6, str("p"), 1, 0, 2}},
        {"monitoramento",
         [&](FakeRio& r) {
             TcargasMonitoramento c; c.id = 9; c.dispositivos_id = 57; c.ambientes_id = 2; c.icones_id = 3; c.mac = 77;
             c.canal = 4; c.tipo = 5; c.nome = str("Luz"); c.status = 6; c.propriedades = str("p"); c.editavel = 1;
             return run(c.sync(r));
         },
         str("sync_charge_monitor"), {9, 57, 2, 3, 77, 4, 5, str("Luz"), 6, str("p"), 1, 0, 2}},
        {"iav",
         [&](FakeRio& r) { Tiavs v; v.id = 3; v.user_central_local_id = 5; v.mac = 12; v.modelo = 2; v.nome = str("IR"); return run(v.sync(r)); },
         str("sync_iav"), {3, 5, 12, 2, str("IR"), 2}},
        {"canal",
         [&](FakeRio& r) {
             Tiavscanais c; c.id = 4; c.iavs_id = 3; c.icones_id = 1; c.nome = str("TV"); c.numero = 2; c.quantidade = 10;
             return run(c.sync(r));
         },
         str("sync_iav_channel"), {4, 3, 1, str("TV"), 2, 10, 2}},
        {"ir",
         [&](FakeRio& r) {
             Tiavsirs i; i.id = 6; i.iavs_canais_id = 4; i.icones_id = 2; i.nome = str("Liga"); i.codigo = str("0000 006D");
             i.learning = 1; i.key = 12;
             return run(i.sync(r));
         },
         str("sync_iav_ir"), {6, 4, 2, str("Liga"), str("0000 006D"), 1, 12, 2}},
        {"keypad",
         [&](FakeRio& r) {
             Tkeypad k; k.id = 7; k.user_central_local_id = 5; k.icones_id = 1; k.nome = str("K"); k.mac = 33; k.tipo = 12;
             k.entradas = 4;
             return run(k.sync(r));
         },
         str("sync_keypad"), {7, 5, 1, str("K"), 33, 12, 4, 2}},
        {"tecla",
         [&](FakeRio& r) { Tkeypadkey k; k.id = 8; k.keypad_id = 7; k.key = 1; k.tipo = 2; k.funcao = 3; k.subfuncao = 4; return run(k.sync(r)); },
         str("sync_keypad_key"), {8, 7, 1, 2, 3, 4, 2}},
        {"senha: keypad_id as dispositivos_id, funcao as cena_id",
         [&](FakeRio& r) {
             Tsenhakey s; s.id = 9; s.keypad_id = 7; s.tipo = 55; s.funcao = 3; s.subfuncao = 66; s.tamanho = 4;
             s.senha = str("1234"); s.usuario = str("Ana"); s.ordem = 2;
             return run(s.sync(r));
         },
         str("sync_iat_senhas"), {9, 7, 3, 4, str("1234"), str("Ana"), 2, 2}},
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.name);
        FakeRio rio;
        rio.login = {str("ana"), str("s3nha"), 1};
        rio.defaultAnswer = 1;
        EXPECT_EQ(cs.save(rio), 1);
        ASSERT_EQ(rio.calls.size(), 1);
        EXPECT_EQ(rio.calls[0].operation, cs.operation);
        EXPECT_EQ(rio.calls[0].args, cs.args);
    }
}

// The id convention, on a device in its central's table.
TEST(Sync, IdConvention)
{
    struct Case {
        const char* name;
        int idBefore;
        int answer;
        int sentId, sentOpc;
        int idAfter;
        bool inTableAfter;
    };
    const Case cases[] = {
        {"insert sets the new id", 0, 57, 0, 1, 57, true},
        {"refused insert keeps 0", 0, 0, 0, 1, 0, true},
        {"negative answer to an insert keeps 0", 0, -4, 0, 1, 0, true},
        {"update keeps the id whatever the answer", 57, 3, 57, 2, 57, true},
        {"refused update", 57, 0, 57, 2, 57, true},
        {"delete sends the positive id and leaves the table", -57, 1, 57, 3, 57, false},
        {"refused delete stays with its id positive", -57, 0, 57, 3, 57, true},
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.name);
        auto central = std::make_shared<Tcentral>();
        auto other = std::make_shared<Tdispositivos>();
        other->id = 99;
        auto d = std::make_shared<Tdispositivos>();
        d->id = cs.idBefore;
        d->central_pai = central;
        central->ldispositivos.append(other);
        central->ldispositivos.append(d);
        FakeRio rio;
        rio.defaultAnswer = cs.answer;
        EXPECT_EQ(run(d->sync(rio)), cs.answer);
        ASSERT_EQ(rio.calls.size(), 1);
        EXPECT_EQ(rio.calls[0].args.first().toInt(), cs.sentId);
        EXPECT_EQ(rio.calls[0].args.last().toInt(), cs.sentOpc);
        EXPECT_EQ(d->id, cs.idAfter);
        EXPECT_EQ(central->ldispositivos.containsRecord(d.get()), cs.inTableAfter);
        EXPECT_TRUE(central->ldispositivos.containsRecord(other.get()));
    }
}

// A delete leaves the table named for its class.
TEST(Sync, DeleteLeavesItsParentTable)
{
    FakeRio rio;
    auto c = std::make_shared<Tcentral>();
    auto d = std::make_shared<Tdispositivos>();
    auto carga = std::make_shared<Tcargas>();
    auto mon = std::make_shared<TcargasMonitoramento>();
    auto v = std::make_shared<Tiavs>();
    auto ch = std::make_shared<Tiavscanais>();
    auto ir = std::make_shared<Tiavsirs>();
    auto k = std::make_shared<Tkeypad>();
    auto kk = std::make_shared<Tkeypadkey>();
    auto s = std::make_shared<Tsenhakey>();
    carga->dispositivo_pai = d; d->lcargas.append(carga);
    mon->dispositivo_pai = d; d->lcargasMonitoramento.append(mon);
    v->central_pai = c; c->liavs.append(v);
    ch->iav_pai = v; v->liavscanais.append(ch);
    ir->iav_canal_pai = ch; ch->liavsirs.append(ir);
    k->central_pai = c; c->lkeypads.append(k);
    kk->keypad_pai = k; k->lkeypadkeys.append(kk);
    s->keypad_pai = k; k->lsenhakeys.append(s);
    for (TIdObject* r : std::initializer_list<TIdObject*>{carga.get(), mon.get(), v.get(), ch.get(), ir.get(), k.get(), kk.get(), s.get()})
        r->id = -3;

    run(mon->sync(rio));
    EXPECT_TRUE(d->lcargasMonitoramento.isEmpty());
    EXPECT_EQ(d->lcargas.Count(), 1); // only its own table
    run(carga->sync(rio));
    EXPECT_TRUE(d->lcargas.isEmpty());
    run(ir->sync(rio));
    EXPECT_TRUE(ch->liavsirs.isEmpty());
    run(ch->sync(rio));
    EXPECT_TRUE(v->liavscanais.isEmpty());
    run(v->sync(rio));
    EXPECT_TRUE(c->liavs.isEmpty());
    run(kk->sync(rio));
    EXPECT_TRUE(k->lkeypadkeys.isEmpty());
    run(s->sync(rio));
    EXPECT_TRUE(k->lsenhakeys.isEmpty());
    run(k->sync(rio));
    EXPECT_TRUE(c->lkeypads.isEmpty());
    EXPECT_EQ(rio.calls.size(), 8);
}

TEST(Sync, DeletingARecordOwnedOnlyByItsTableIsSafe)
{
    auto c = std::make_shared<Tcentral>();
    {
        auto d = std::make_shared<Tdispositivos>();
        d->id = -5;
        d->central_pai = c;
        c->ldispositivos.append(d);
    }
    std::weak_ptr<Tdispositivos> w = c->ldispositivos.at(0);
    FakeRio rio;
    EXPECT_EQ(run(c->ldispositivos.at(0)->sync(rio)), 1);
    EXPECT_TRUE(c->ldispositivos.isEmpty());
    EXPECT_TRUE(w.expired());
}

TEST(Sync, CentralDeleteDeletesItsLinks)
{
    auto db = std::make_shared<TBancoDados>();
    auto c = std::make_shared<Tcentral>();
    c->id = -8;
    c->bancodados_pai = db;
    db->lcentrais.append(c);
    for (int id : {21, 22}) {
        auto l = std::make_shared<Tusercentrallocal>();
        l->id = id; l->user_id = 1; l->central_id = 8; l->local_id = 1;
        l->bancodados_pai = db;
        db->lusercentrallocals.append(l);
        c->user_central_local_ref.append(l);
    }
    FakeRio rio;
    rio.login = {str("ana"), str("x"), 1};
    // The second link's delete is refused: ignored.
    rio.answer = [](const FakeRio::Call& call) { return call.args.first().toInt() == 22 ? 0 : 1; };
    EXPECT_EQ(run(c->sync(rio)), 1);

    ASSERT_EQ(rio.calls.size(), 3);
    EXPECT_EQ(rio.calls[0].operation, str("sync_central"));
    EXPECT_EQ(rio.calls[0].args.at(0).toInt(), 8);
    EXPECT_EQ(rio.calls[0].args.at(6).toInt(), 3);
    EXPECT_EQ(rio.calls[1].operation, str("sync_user_central_local"));
    EXPECT_EQ(rio.calls[1].args, (QVariantList{21, 1, 8, 1, 3}));
    EXPECT_EQ(rio.calls[2].args, (QVariantList{22, 1, 8, 1, 3}));
    EXPECT_TRUE(db->lcentrais.isEmpty());
    ASSERT_EQ(db->lusercentrallocals.Count(), 1); // the refused one stays
    EXPECT_EQ(db->lusercentrallocals.at(0)->id, 22);
    EXPECT_EQ(c->user_central_local_ref.Count(), 2);
}

namespace {
// Answers every call after a short timer, counting the calls in flight.
class RioAdiado : public TRio {
public:
    int emVoo = 0;
    int maximo = 0;
    QList<int> falham; // ids whose call throws
    TLoginState login;

    QCoro::Task<int> callInt(const QString&, QVariantList args) override
    {
        const int id = args.value(0).toInt();
        maximo = std::max(maximo, ++emVoo);
        QTimer timer;
        timer.setSingleShot(true);
        timer.start(5);
        auto espera = qCoro(timer).waitForTimeout();
        co_await espera;
        --emVoo;
        if (falham.contains(id))
            throw CloudError(CloudError::Kind::Unreachable, QStringLiteral("Não foi possível conectar ao servidor."));
        co_return 1;
    }
    const TLoginState& loginState() const override { return login; }
};
} // namespace

// A removed central's links are independent: their deletions go out together,
// and a failing one is thrown only after every other was answered.
TEST(Sync, CentralLinksAreDeletedTogether)
{
    for (const bool comFalha : {false, true}) {
        SCOPED_TRACE(comFalha ? "one link fails" : "all answered");
        auto db = std::make_shared<TBancoDados>();
        auto c = std::make_shared<Tcentral>();
        c->id = -8;
        c->bancodados_pai = db;
        db->lcentrais.append(c);
        for (int id : {21, 22, 23}) {
            auto l = std::make_shared<Tusercentrallocal>();
            l->id = id; l->user_id = 1; l->central_id = 8; l->local_id = 1;
            l->bancodados_pai = db;
            db->lusercentrallocals.append(l);
            c->user_central_local_ref.append(l);
        }
        RioAdiado rio;
        if (comFalha)
            rio.falham = {21};
        if (comFalha)
            EXPECT_THROW(run(c->sync(rio)), CloudError);
        else
            EXPECT_EQ(run(c->sync(rio)), 1);
        EXPECT_EQ(rio.maximo, 3); // the three links at once (the central alone before them)
        EXPECT_EQ(rio.emVoo, 0);  // nothing left unanswered when the result is known
        EXPECT_EQ(db->lusercentrallocals.Count(), comFalha ? 1 : 0);
    }
}

TEST(Sync, CentralInsertCreatesItsLink)
{
    struct Case {
        const char* name;
        int centralAnswer;
        int linkAnswer;
        int expectedCentralId;
        bool linked;
    };
    const Case cases[] = {
        {"stored, linked", 12, 30, 12, true},
        {"stored, link refused", 12, 0, 12, false},
        {"negative answer still links with central_id 0", -1, 31, 0, true},
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.name);
        auto db = std::make_shared<TBancoDados>();
        auto c = std::make_shared<Tcentral>();
        c->bancodados_pai = db;
        db->lcentrais.append(c);
        FakeRio rio;
        rio.login = {str("ana"), str("x"), 4};
        rio.answer = [&](const FakeRio::Call& call) {
            return call.operation == str("sync_central") ? cs.centralAnswer : cs.linkAnswer;
        };
        EXPECT_EQ(run(c->sync(rio)), cs.centralAnswer);
        EXPECT_EQ(c->id, cs.expectedCentralId);
        ASSERT_EQ(rio.calls.size(), 2);
        EXPECT_EQ(rio.calls[1].operation, str("sync_user_central_local"));
        EXPECT_EQ(rio.calls[1].args, (QVariantList{0, 4, cs.expectedCentralId, 1, 1}));
        EXPECT_EQ(db->lusercentrallocals.Count(), cs.linked ? 1 : 0);
        EXPECT_EQ(c->user_central_local_ref.Count(), cs.linked ? 1 : 0);
        if (cs.linked) {
            auto l = db->lusercentrallocals.at(0);
            EXPECT_EQ(l, c->user_central_local_ref.at(0));
            EXPECT_EQ(l->id, cs.linkAnswer);
            EXPECT_EQ(l->bancodados_pai.get(), db.get());
        }
    }
}

TEST(Sync, RefusedCentralInsertCreatesNoLink)
{
    auto c = std::make_shared<Tcentral>();
    FakeRio rio;
    rio.defaultAnswer = 0;
    EXPECT_EQ(run(c->sync(rio)), 0);
    EXPECT_EQ(rio.calls.size(), 1);
    EXPECT_TRUE(c->user_central_local_ref.isEmpty());
}

TEST(Sync, UserInsertCreatesNoLinkAndUserDeleteDeletesLinks)
{
    FakeRio rio;
    rio.defaultAnswer = 40;
    auto u = std::make_shared<Tusuario>();
    EXPECT_EQ(run(u->sync(rio)), 40);
    EXPECT_EQ(u->id, 40);
    EXPECT_EQ(rio.calls.size(), 1);
    EXPECT_TRUE(u->user_central_local_ref.isEmpty());

    auto db = std::make_shared<TBancoDados>();
    u->bancodados_pai = db;
    db->lusuarios.append(u);
    auto l = std::make_shared<Tusercentrallocal>();
    l->id = 3; l->user_id = 40; l->central_id = 8; l->local_id = 1; l->bancodados_pai = db;
    db->lusercentrallocals.append(l);
    u->user_central_local_ref.append(l);
    u->id = -40;
    rio.calls.clear();
    rio.defaultAnswer = 1;
    EXPECT_EQ(run(u->sync(rio)), 1);
    ASSERT_EQ(rio.calls.size(), 2);
    EXPECT_EQ(rio.calls[0].args.first().toInt(), 40);
    EXPECT_EQ(rio.calls[0].args.last().toInt(), 3);
    EXPECT_EQ(rio.calls[1].args, (QVariantList{3, 40, 8, 1, 3}));
    EXPECT_TRUE(db->lusuarios.isEmpty());
    EXPECT_TRUE(db->lusercentrallocals.isEmpty());
}

TEST(Sync, CataloguesAnswerZeroWithoutACall)
{
    FakeRio rio;
    Tgerador g;
    g.id = 3;
    Ticone i;
    i.id = -4;
    EXPECT_EQ(run(g.sync(rio)), 0);
    EXPECT_EQ(run(i.sync(rio)), 0);
    EXPECT_TRUE(rio.calls.isEmpty());
    EXPECT_EQ(i.id, -4);
}

TEST(Sync, AServiceErrorLeavesAtOnce)
{
    auto db = std::make_shared<TBancoDados>();
    auto c = std::make_shared<Tcentral>();
    c->id = -8;
    c->bancodados_pai = db;
    db->lcentrais.append(c);
    auto l = std::make_shared<Tusercentrallocal>();
    l->id = 2;
    c->user_central_local_ref.append(l);
    FakeRio rio;
    rio.answer = [](const FakeRio::Call&) -> int {
        throw CloudError(CloudError::Kind::Unreachable, QStringLiteral("Não foi possível conectar ao servidor."));
    };
    EXPECT_THROW(run(c->sync(rio)), CloudError);
    EXPECT_EQ(rio.calls.size(), 1); // no link delete after the failure
    EXPECT_EQ(c->id, 8);            // positive again, still in its table
    EXPECT_TRUE(db->lcentrais.containsRecord(c.get()));
    EXPECT_EQ(l->id, 2);

    auto novo = std::make_shared<Tcentral>();
    rio.calls.clear();
    EXPECT_THROW(run(novo->sync(rio)), CloudError);
    EXPECT_EQ(novo->id, 0);
    EXPECT_TRUE(novo->user_central_local_ref.isEmpty());
}
