#include "model/EstruturaDeDados.h"
#include "model/Selecao.h"

#include <gtest/gtest.h>

namespace {

template <class T>
std::shared_ptr<T> withId(int id)
{
    auto r = std::make_shared<T>();
    r->id = id;
    return r;
}

TEST(Defaults, NewRecords)
{
    Tcentral c;
    EXPECT_EQ(c.mac, QStringLiteral("0"));
    EXPECT_EQ(c.id, 0);
    EXPECT_FALSE(c.ativo);
    EXPECT_FALSE(c.conectado);
    EXPECT_EQ(c.step, 0);
    EXPECT_TRUE(c.ldispositivos.isEmpty());
    EXPECT_FALSE(c.bancodados_pai);

    Tcenas s;
    for (int v : {s.minuto, s.hora, s.semana, s.dia, s.mes})
        EXPECT_EQ(v, 254);
    EXPECT_EQ(s.agendamento, 0);

    Tusuario u;
    EXPECT_TRUE(u.nome.isEmpty());
    EXPECT_EQ(u.administrador, 0);
    TObjetos o;
    EXPECT_FALSE(o.Button || o.Edit || o.Panel);
    TImageListIcon l;
    EXPECT_FALSE(l.Cicle);
}

TEST(SyncType, IdConvention)
{
    struct Case {
        int id;
        int expectedType;
        int idAfter;
    };
    const Case cases[] = {{-7, 3, 7}, {0, 1, 0}, {57, 2, 57}, {-1, 3, 1}};
    for (const auto& c : cases) {
        Tdispositivos d;
        d.id = c.id;
        EXPECT_EQ(d.synctype(), c.expectedType) << "id " << c.id;
        EXPECT_EQ(d.id, c.idAfter) << "id " << c.id;
    }
    // A deletion mark is consumed: the second call sees a stored record.
    Tcargas l;
    l.id = -7;
    EXPECT_EQ(l.synctype(), 3);
    EXPECT_EQ(l.synctype(), 2);
}

TEST(Lookups, ById)
{
    TabelaDispositivos t;
    EXPECT_EQ(t.getIndexById(5), -1);
    t.append(withId<Tdispositivos>(3));
    t.append(withId<Tdispositivos>(5));
    t.append(withId<Tdispositivos>(5));
    t.append(withId<Tdispositivos>(0));
    t.append(withId<Tdispositivos>(0));
    EXPECT_EQ(t.getIndexById(5), 1);
    EXPECT_EQ(t.getIndexById(0), 3);
    EXPECT_EQ(t.getIndexById(4), -1);
}

TEST(Lookups, CentralMacIsExactText)
{
    TabelaCentral t;
    EXPECT_EQ(t.getIndexByMac(QStringLiteral("00-1A-2B-3C-4D-5E")), -1);
    auto a = std::make_shared<Tcentral>();
    a->mac = QStringLiteral("00-1A-2B-3C-4D-5E");
    auto b = std::make_shared<Tcentral>();
    b->mac = QStringLiteral("00-1A-2B-3C-4D-5F");
    t.append(a);
    t.append(b);
    EXPECT_EQ(t.getIndexByMac(QStringLiteral("00-1A-2B-3C-4D-5F")), 1);
    EXPECT_EQ(t.getIndexByMac(QStringLiteral("00-1a-2b-3c-4d-5e")), -1);
    EXPECT_EQ(t.getIndexByMac(QStringLiteral("00-1A-2B-3C-4D-5E ")), -1);
    // A new central's "0" is a MAC like any other text.
    t.append(std::make_shared<Tcentral>());
    EXPECT_EQ(t.getIndexByMac(QStringLiteral("0")), 2);
}

TEST(Lookups, IntegerMac)
{
    TabelaDispositivos d;
    TabelaIAVs v;
    for (int mac : {1201, 77, 1201}) {
        auto dev = std::make_shared<Tdispositivos>();
        dev->mac = mac;
        d.append(dev);
        auto iav = std::make_shared<Tiavs>();
        iav->mac = mac;
        v.append(iav);
    }
    EXPECT_EQ(d.getIndexByMac(1201), 0);
    EXPECT_EQ(d.getIndexByMac(77), 1);
    EXPECT_EQ(d.getIndexByMac(78), -1);
    EXPECT_EQ(v.getIndexByMac(77), 1);
    EXPECT_EQ(TabelaIAVs().getIndexByMac(0), -1);
}

TEST(Lookups, IconsFindById)
{
    TabelaIcones t;
    EXPECT_EQ(t.findById(1), nullptr);
    auto i1 = withId<Ticone>(4);
    auto i2 = withId<Ticone>(4);
    t.append(i1);
    t.append(i2);
    EXPECT_EQ(t.findById(4), i1);
    EXPECT_EQ(t.findById(5), nullptr);
}

TEST(ImageList, UnknownIdAnswersZero)
{
    TImageListIcon l;
    EXPECT_EQ(l.getIndexById(9), 0);
    for (int id : {10, 20, 20}) {
        auto item = std::make_shared<TImageItem>();
        item->ID = id;
        l.append(item);
    }
    EXPECT_EQ(l.getIndexById(20), 1);
    EXPECT_EQ(l.getIndexById(99), 0);
}

TEST(MyList, AppendAnswersCountOfOther)
{
    TabelaCargas a, b;
    EXPECT_EQ(a.append(b), 0);
    EXPECT_TRUE(a.isEmpty());
    auto x = withId<Tcargas>(1);
    auto y = withId<Tcargas>(2);
    b.append(x);
    b.append(y);
    a.append(withId<Tcargas>(9));
    EXPECT_EQ(a.append(b), 2);
    ASSERT_EQ(a.Count(), 3);
    EXPECT_EQ(a.at(1), x);
    EXPECT_EQ(a.at(2), y);
    EXPECT_EQ(b.Count(), 2);
}

TEST(MyList, RemoveRecordTakesFirstOccurrence)
{
    TabelaCargas t;
    auto x = withId<Tcargas>(1);
    t.append(x);
    t.append(withId<Tcargas>(2));
    t.append(x);
    EXPECT_TRUE(t.removeRecord(x.get()));
    ASSERT_EQ(t.Count(), 2);
    EXPECT_EQ(t.at(0)->id, 2);
    EXPECT_EQ(t.at(1), x);
    Tcargas other;
    EXPECT_FALSE(t.removeRecord(&other));
    EXPECT_EQ(t.Count(), 2);
}

// A record that a reload drops from its table stays alive while the selection
// or a tile still holds it; back references never keep a parent alive.
TEST(Ownership, DroppedRecordsStayAliveWhileReferenced)
{
    TSelecao sel;
    auto db = std::make_shared<TBancoDados>();
    auto central = std::make_shared<Tcentral>();
    central->bancodados_pai = db;
    db->lcentrais.append(central);
    auto dev = std::make_shared<Tdispositivos>();
    dev->nome = QStringLiteral("Dimmer");
    dev->central_pai = central;
    central->ldispositivos.append(dev);
    sel.current_dispositivo = dev;
    std::weak_ptr<Tdispositivos> watch = dev;
    dev.reset();

    central->ldispositivos.clear(); // a reload clears the table
    ASSERT_FALSE(watch.expired());
    EXPECT_EQ(sel.current_dispositivo->nome, QStringLiteral("Dimmer"));
    EXPECT_EQ(sel.current_dispositivo->central_pai.get(), central.get());

    // The whole database goes (a new login): the device's parent reads as null.
    db.reset();
    central.reset();
    EXPECT_FALSE(sel.current_dispositivo->central_pai);
    EXPECT_EQ(sel.current_dispositivo->central_pai.get(), nullptr);

    sel.clear();
    EXPECT_TRUE(watch.expired());
}

TEST(Ownership, LinkTablesOnlyRefer)
{
    auto db = std::make_shared<TBancoDados>();
    auto central = std::make_shared<Tcentral>();
    auto link = std::make_shared<Tusercentrallocal>();
    link->central_ref = central;
    db->lusercentrallocals.append(link);
    central->user_central_local_ref.append(link);
    std::weak_ptr<Tcentral> watchCentral = central;
    central.reset();
    // The link's reference to its central does not keep the central alive.
    EXPECT_TRUE(watchCentral.expired());
    EXPECT_FALSE(link->central_ref);
}

} // namespace
