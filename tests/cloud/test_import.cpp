// Table import: attribute lists, renames, parents, errors.
#include "cloud/ProcessamentoDoXML.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

TXMLDocument doc;

QString xml(const char* s) { return QString::fromUtf8(s); }

} // namespace

TEST(Import, EmptyOrChildlessTextsAddNothing)
{
    const char* cases[] = {"", "   \n\t ", "<t/>", "<t></t>", "<t>\n   \n</t>", "<?xml version=\"1.0\"?><t/>"};
    for (const char* c : cases) {
        SCOPED_TRACE(c);
        auto db = std::make_shared<TBancoDados>();
        EXPECT_NO_THROW(getXmlCentral(db->lcentrais, db, doc, xml(c)));
        EXPECT_EQ(db->lcentrais.Count(), 0);
    }
}

TEST(Import, RowElementNamesAreFreeAndOnlyElementsAreRows)
{
    auto db = std::make_shared<TBancoDados>();
    getXmlUserCentralLocal(db->lusercentrallocals, db, doc,
                           xml("<qualquer>\n  <a id=\"1\"/>texto solto<!-- nota --><b id=\"2\"><neto id=\"9\"/></b>\n"
                               "  <?pi x?><c id=\"3\"></c></qualquer>"));
    ASSERT_EQ(db->lusercentrallocals.Count(), 3);
    EXPECT_EQ(db->lusercentrallocals[0]->id, 1);
    EXPECT_EQ(db->lusercentrallocals[1]->id, 2);
    EXPECT_EQ(db->lusercentrallocals[2]->id, 3);
}

TEST(Import, RowWithoutAttributesGivesZeroAndEmptyButKeepsUnlistedDefaults)
{
    auto db = std::make_shared<TBancoDados>();
    getXmlCentral(db->lcentrais, db, doc, xml("<t><r/></t>"));
    ASSERT_EQ(db->lcentrais.Count(), 1);
    const auto& c = *db->lcentrais[0];
    EXPECT_EQ(c.mac, QString()); // listed: empty, not the constructor's "0"
    EXPECT_EQ(c.id, 0);
    EXPECT_TRUE(c.nome.isEmpty());
    EXPECT_FALSE(c.ativo);

    auto central = std::make_shared<Tcentral>();
    getXmlCenas(central->lcenas, central, doc, xml("<t><r/></t>"));
    ASSERT_EQ(central->lcenas.Count(), 1);
    const auto& s = *central->lcenas[0];
    EXPECT_EQ(s.minuto, 0);
    EXPECT_EQ(s.hora, 0);
    EXPECT_EQ(s.semana, 0);
    EXPECT_EQ(s.dia, 0);
    EXPECT_EQ(s.mes, 0);

    auto k = std::make_shared<Tkeypad>();
    getXmlKeypadSenhas(k->lsenhakeys, k, doc, xml("<t><r tipo=\"7\"/></t>"));
    ASSERT_EQ(k->lsenhakeys.Count(), 1);
    EXPECT_EQ(k->lsenhakeys[0]->tipo, 0); // the password's tipo is not read
}

TEST(Import, EmptyValuesGiveZeroAndEmptyText)
{
    auto d = std::make_shared<Tdispositivos>();
    getXmlCargas(d->lcargas, d, doc,
                 xml("<t><r id=\"\" dispositivos_id=\"\" mac=\"\" nome=\"\" propriedades=\"\" animado=\"\"/></t>"));
    ASSERT_EQ(d->lcargas.Count(), 1);
    EXPECT_EQ(d->lcargas[0]->id, 0);
    EXPECT_EQ(d->lcargas[0]->mac, 0);
    EXPECT_EQ(d->lcargas[0]->nome, QString());
    EXPECT_EQ(d->lcargas[0]->propriedades, QString());
}

TEST(Import, EscapesAreResolvedAndTextIsTakenAsIs)
{
    auto canal = std::make_shared<Tiavscanais>();
    getXmlIAVsIRs(canal->liavsirs, canal, doc,
                  xml("<t><r nome=\" Sala &amp; Cozinha &lt;1&gt; \" codigo=\"0000&#x20;006D\" key=\"-3\"/></t>"));
    ASSERT_EQ(canal->liavsirs.Count(), 1);
    EXPECT_EQ(canal->liavsirs[0]->nome, QStringLiteral(" Sala & Cozinha <1> "));
    EXPECT_EQ(canal->liavsirs[0]->codigo, QStringLiteral("0000 006D"));
    EXPECT_EQ(canal->liavsirs[0]->key, -3);
}

TEST(Import, AccentedTextSurvives)
{
    auto db = std::make_shared<TBancoDados>();
    getXmlUsuarios(db->lusuarios, db, doc, xml("<t><r nome=\"João\" cidade=\"São Paulo\" uf=\"SP\"/></t>"));
    ASSERT_EQ(db->lusuarios.Count(), 1);
    EXPECT_EQ(db->lusuarios[0]->nome, QStringLiteral("João"));
    EXPECT_EQ(db->lusuarios[0]->cidade, QStringLiteral("São Paulo"));
}

// Every listed attribute of every record, with the renamed ones.
TEST(Import, EveryAttributeLandsInItsField)
{
    auto db = std::make_shared<TBancoDados>();
    getXmlUsuarios(db->lusuarios, db, doc,
                   xml("<t><r id=\"1\" user_id=\"2\" nome=\"n\" email=\"e\" nomecadastro=\"nc\" senha=\"s\" "
                       "administrador=\"3\" bairro=\"b\" logradouro=\"l\" numero=\"nu\" complemento=\"co\" "
                       "cidade=\"ci\" uf=\"uf\" pais=\"p\" cep=\"cep\" telefone1=\"t1\" telefone2=\"t2\"/></t>"));
    {
        const auto& u = *db->lusuarios.at(0);
        EXPECT_EQ(std::make_tuple(u.id, u.user_id, u.administrador), std::make_tuple(1, 2, 3));
        EXPECT_EQ(QStringList({u.nome, u.email, u.nomecadastro, u.senha, u.bairro, u.logradouro, u.numero,
                               u.complemento, u.cidade, u.uf, u.pais, u.cep, u.telefone1, u.telefone2}),
                  QStringList({"n", "e", "nc", "s", "b", "l", "nu", "co", "ci", "uf", "p", "cep", "t1", "t2"}));
    }

    getXmlUserCentralLocal(db->lusercentrallocals, db, doc,
                           xml("<t><r id=\"4\" user_id=\"5\" central_id=\"6\" local_id=\"1\"/></t>"));
    {
        const auto& l = *db->lusercentrallocals.at(0);
        EXPECT_EQ(std::make_tuple(l.id, l.user_id, l.central_id, l.local_id), std::make_tuple(4, 5, 6, 1));
    }

    getXmlGerador(db->lgeradores, db, doc,
                  xml("<t><r id=\"1\" icones_id=\"2\" nome=\"g\" tipo=\"3\" device=\"4\" versao=\"v\" cod=\"5\" "
                      "out_qtd=\"6\" out_tipo=\"7\" out_edit=\"8\" out_icon=\"9\" mon_qtd=\"10\" mon_tipo=\"11\" "
                      "mon_edit=\"12\" mon_icon=\"13\" in_qtd=\"14\" in_tipo=\"15\" in_edit=\"16\" in_icon=\"17\"/></t>"));
    {
        const auto& g = *db->lgeradores.at(0);
        EXPECT_EQ((QList<int>{g.id, g.icones_id, g.tipo, g.device, g.cod, g.out_qtd, g.out_tipo, g.out_edit,
                              g.out_icon, g.mon_qtd, g.mon_tipo, g.mon_edit, g.mon_icon, g.in_qtd, g.in_tipo,
                              g.in_edit, g.in_icon}),
                  (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}));
        EXPECT_EQ(g.nome, QStringLiteral("g"));
        EXPECT_EQ(g.versao, QStringLiteral("v"));
    }

    getXmlIcones(db->licones, db, doc,
                 xml("<t><r id=\"1\" nome=\"i\" file=\"f.png\" arquivo=\"outro.png\" cena=\"2\" dispositivos=\"3\" "
                     "controle=\"4\" monitoramento=\"5\" ambiente=\"6\" botao_controle=\"7\" keypad=\"8\" carga=\"9\" "
                     "central=\"10\" cortina=\"11\" animado=\"12\"/></t>"));
    {
        const auto& i = *db->licones.at(0);
        EXPECT_EQ(i.arquivo, QStringLiteral("f.png")); // "file", never "arquivo"
        EXPECT_EQ((QList<int>{i.id, i.cena, i.dispositivos, i.controle, i.monitoramento, i.ambiente,
                              i.botao_controle, i.keypad, i.carga, i.central, i.cortina, i.animado}),
                  (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
        EXPECT_EQ(i.nome, QStringLiteral("i"));
    }

    getXmlCentral(db->lcentrais, db, doc,
                  xml("<t><r id=\"1\" icones_id=\"2\" indice=\"3\" mac=\"AA-BB-CC-DD-EE-FF\" nome=\"c\" "
                      "versao_firmware=\"1.0\"/></t>"));
    auto c = db->lcentrais.at(0);
    EXPECT_EQ(std::make_tuple(c->id, c->icones_id, c->indice), std::make_tuple(1, 2, 3));
    EXPECT_EQ(QStringList({c->mac, c->nome, c->versao_firmware}), QStringList({"AA-BB-CC-DD-EE-FF", "c", "1.0"}));

    getXmlDispositivos(c->ldispositivos, c, doc,
                       xml("<t><r id=\"1\" user_central_local_id=\"2\" icones_id=\"3\" nome=\"d\" tipo=\"4\" "
                           "versao=\"v\" mac=\"5\" reconhecido=\"6\" monitoramento=\"7\" animado=\"8\"/></t>"));
    auto d = c->ldispositivos.at(0);
    EXPECT_EQ((QList<int>{d->id, d->user_central_local_id, d->icones_id, d->tipo, d->mac, d->reconhecido,
                          d->monitoramento, d->animado}),
              (QList<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(d->nome, QStringLiteral("d"));
    EXPECT_EQ(d->versao, QStringLiteral("v"));

    const char* carga = "<t><r id=\"1\" dispositivos_id=\"2\" ambientes_id=\"3\" icones_id=\"4\" mac=\"5\" canal=\"6\" "
                        "tipo=\"7\" nome=\"n\" status=\"8\" propriedades=\"p\" editavel=\"9\" animado=\"10\"/></t>";
    getXmlCargas(d->lcargas, d, doc, xml(carga));
    getXmlCargasMonitoramento(d->lcargasMonitoramento, d, doc, xml(carga));
    for (const TCargaBase* k : {static_cast<TCargaBase*>(d->lcargas.at(0).get()),
                                static_cast<TCargaBase*>(d->lcargasMonitoramento.at(0).get())}) {
        EXPECT_EQ((QList<int>{k->id, k->dispositivos_id, k->ambientes_id, k->icones_id, k->mac, k->canal, k->tipo,
                              k->status, k->editavel, k->animado}),
                  (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
        EXPECT_EQ(QStringList({k->nome, k->propriedades}), QStringList({"n", "p"}));
    }

    getXmlCenas(c->lcenas, c, doc,
                xml("<t><r id=\"1\" user_central_local_id=\"2\" icones_id=\"3\" nome=\"n\" descricao=\"ds\" "
                    "protegido=\"4\" key=\"5\" agendamento=\"6\" minuto=\"7\" hora=\"8\" semana=\"9\" dia=\"10\" "
                    "mes=\"11\"/></t>"));
    auto s = c->lcenas.at(0);
    EXPECT_EQ((QList<int>{s->id, s->user_central_local_id, s->icones_id, s->protegido, s->key, s->agendamento,
                          s->minuto, s->hora, s->semana, s->dia, s->mes}),
              (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(QStringList({s->nome, s->descricao}), QStringList({"n", "ds"}));

    getXmlCenasCargasBlocos(s->lcenascargasblocos, s, doc,
                            xml("<t><r id=\"1\" cenas_id=\"2\" cargas_id=\"3\" blocos_id=\"4\" valor=\"5\" "
                                "subvalor=\"6\" valor_string=\"vs\" ordem=\"7\"/></t>"));
    {
        const auto& b = *s->lcenascargasblocos.at(0);
        EXPECT_EQ((QList<int>{b.id, b.cenas_id, b.carga_ou_canal_id, b.blocos_id, b.valor, b.subvalor, b.ordem}),
                  (QList<int>{1, 2, 3, 4, 5, 6, 7}));
        EXPECT_EQ(b.valor_string, QStringLiteral("vs"));
    }

    getXmlIAVs(c->liavs, c, doc, xml("<t><r id=\"1\" user_central_local_id=\"2\" mac=\"3\" modelo=\"4\" nome=\"v\"/></t>"));
    auto v = c->liavs.at(0);
    EXPECT_EQ((QList<int>{v->id, v->user_central_local_id, v->mac, v->modelo}), (QList<int>{1, 2, 3, 4}));
    EXPECT_EQ(v->nome, QStringLiteral("v"));

    getXmlIAVsCanais(v->liavscanais, v, doc,
                     xml("<t><r id=\"1\" iav_id=\"2\" iavs_id=\"99\" icones_id=\"3\" nome=\"ch\" numero=\"4\" "
                         "quantidade=\"5\"/></t>"));
    auto ch = v->liavscanais.at(0);
    EXPECT_EQ((QList<int>{ch->id, ch->iavs_id, ch->icones_id, ch->numero, ch->quantidade}), (QList<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(ch->nome, QStringLiteral("ch"));

    getXmlIAVsIRs(ch->liavsirs, ch, doc,
                  xml("<t><r id=\"1\" iavs_canais_id=\"2\" icones_id=\"3\" nome=\"ir\" codigo=\"cod\" learning=\"4\" "
                      "key=\"5\"/></t>"));
    {
        const auto& r = *ch->liavsirs.at(0);
        EXPECT_EQ((QList<int>{r.id, r.iavs_canais_id, r.icones_id, r.learning, r.key}), (QList<int>{1, 2, 3, 4, 5}));
        EXPECT_EQ(QStringList({r.nome, r.codigo}), QStringList({"ir", "cod"}));
    }

    getXmlKeypads(c->lkeypads, c, doc,
                  xml("<t><r id=\"1\" user_central_local_id=\"2\" icones_id=\"3\" nome=\"k\" mac=\"4\" tipo=\"12\" "
                      "entradas=\"5\"/></t>"));
    auto k = c->lkeypads.at(0);
    EXPECT_EQ((QList<int>{k->id, k->user_central_local_id, k->icones_id, k->mac, k->tipo, k->entradas}),
              (QList<int>{1, 2, 3, 4, 12, 5}));
    EXPECT_EQ(k->nome, QStringLiteral("k"));

    getXmlKeypadKeys(k->lkeypadkeys, k, doc,
                     xml("<t><r id=\"1\" keypad_id=\"2\" key=\"3\" tipo=\"4\" funcao=\"5\" subfuncao=\"6\"/></t>"));
    {
        const auto& kk = *k->lkeypadkeys.at(0);
        EXPECT_EQ((QList<int>{kk.id, kk.keypad_id, kk.key, kk.tipo, kk.funcao, kk.subfuncao}),
                  (QList<int>{1, 2, 3, 4, 5, 6}));
    }

    getXmlKeypadSenhas(k->lsenhakeys, k, doc,
                       xml("<t><r id=\"1\" dispositivos_id=\"2\" keypad_id=\"98\" cena_id=\"3\" funcao=\"97\" "
                           "subfuncao=\"4\" tamanho=\"5\" senha=\"1234\" usuario=\"u\" ordem=\"6\" tipo=\"9\"/></t>"));
    {
        const auto& p = *k->lsenhakeys.at(0);
        EXPECT_EQ((QList<int>{p.id, p.keypad_id, p.funcao, p.subfuncao, p.tamanho, p.ordem, p.tipo}),
                  (QList<int>{1, 2, 3, 4, 5, 6, 0}));
        EXPECT_EQ(QStringList({p.senha, p.usuario}), QStringList({"1234", "u"}));
    }
}

TEST(Import, EveryFunctionSetsItsParent)
{
    const QString two = xml("<t><r id=\"1\"/><r id=\"2\"/></t>");
    auto db = std::make_shared<TBancoDados>();
    auto c = std::make_shared<Tcentral>();
    auto d = std::make_shared<Tdispositivos>();
    auto s = std::make_shared<Tcenas>();
    auto v = std::make_shared<Tiavs>();
    auto ch = std::make_shared<Tiavscanais>();
    auto k = std::make_shared<Tkeypad>();

    struct Case {
        const char* name;
        std::function<int()> importAndCount; // rows whose parent is the given one
    };
    auto count = [](const auto& table, auto member, const void* pai) {
        int n = 0;
        for (const auto& r : table)
            n += ((*r).*member).get() == pai ? 1 : 0;
        return n;
    };
    const Case cases[] = {
        {"usuarios", [&] { getXmlUsuarios(db->lusuarios, db, doc, two); return count(db->lusuarios, &Tusuario::bancodados_pai, db.get()); }},
        {"links", [&] { getXmlUserCentralLocal(db->lusercentrallocals, db, doc, two); return count(db->lusercentrallocals, &Tusercentrallocal::bancodados_pai, db.get()); }},
        {"gerador", [&] { getXmlGerador(db->lgeradores, db, doc, two); return count(db->lgeradores, &Tgerador::bancodados_pai, db.get()); }},
        {"icones", [&] { getXmlIcones(db->licones, db, doc, two); return count(db->licones, &Ticone::bancodados_pai, db.get()); }},
        {"centrais", [&] { getXmlCentral(db->lcentrais, db, doc, two); return count(db->lcentrais, &Tcentral::bancodados_pai, db.get()); }},
        {"dispositivos", [&] { getXmlDispositivos(c->ldispositivos, c, doc, two); return count(c->ldispositivos, &Tdispositivos::central_pai, c.get()); }},
        {"cargas", [&] { getXmlCargas(d->lcargas, d, doc, two); return count(d->lcargas, &Tcargas::dispositivo_pai, d.get()); }},
        {"monitoramento", [&] { getXmlCargasMonitoramento(d->lcargasMonitoramento, d, doc, two); return count(d->lcargasMonitoramento, &TcargasMonitoramento::dispositivo_pai, d.get()); }},
        {"cenas", [&] { getXmlCenas(c->lcenas, c, doc, two); return count(c->lcenas, &Tcenas::central_pai, c.get()); }},
        {"passos", [&] { getXmlCenasCargasBlocos(s->lcenascargasblocos, s, doc, two); return count(s->lcenascargasblocos, &Tcenascargasblocos::cena_pai, s.get()); }},
        {"iavs", [&] { getXmlIAVs(c->liavs, c, doc, two); return count(c->liavs, &Tiavs::central_pai, c.get()); }},
        {"canais", [&] { getXmlIAVsCanais(v->liavscanais, v, doc, two); return count(v->liavscanais, &Tiavscanais::iav_pai, v.get()); }},
        {"irs", [&] { getXmlIAVsIRs(ch->liavsirs, ch, doc, two); return count(ch->liavsirs, &Tiavsirs::iav_canal_pai, ch.get()); }},
        {"keypads", [&] { getXmlKeypads(c->lkeypads, c, doc, two); return count(c->lkeypads, &Tkeypad::central_pai, c.get()); }},
        {"teclas", [&] { getXmlKeypadKeys(k->lkeypadkeys, k, doc, two); return count(k->lkeypadkeys, &Tkeypadkey::keypad_pai, k.get()); }},
        {"senhas", [&] { getXmlKeypadSenhas(k->lsenhakeys, k, doc, two); return count(k->lsenhakeys, &Tsenhakey::keypad_pai, k.get()); }},
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.name);
        EXPECT_EQ(cs.importAndCount(), 2);
    }
}

TEST(Import, AppendsInDocumentOrderWithoutClearing)
{
    auto db = std::make_shared<TBancoDados>();
    auto old = std::make_shared<Tcentral>();
    old->id = 99;
    db->lcentrais.append(old);
    const QString t = xml("<t><r id=\"3\"/><r id=\"1\"/><r id=\"3\"/></t>");
    getXmlCentral(db->lcentrais, db, doc, t);
    getXmlCentral(db->lcentrais, db, doc, t);
    QList<int> ids;
    for (const auto& c : db->lcentrais)
        ids.append(c->id);
    EXPECT_EQ(ids, (QList<int>{99, 3, 1, 3, 3, 1, 3}));
    EXPECT_EQ(db->lcentrais[0], old);
}

TEST(Import, IntegerValues)
{
    struct Case {
        const char* value;
        bool ok;
        int expected;
    };
    const Case cases[] = {
        {"0", true, 0},          {"42", true, 42},   {"-7", true, -7},
        {"2147483647", true, 2147483647}, {"-2147483648", true, -2147483647 - 1},
        {"2147483648", false, 0}, {"12abc", false, 0}, {"abc", false, 0},
        {"1.5", false, 0},       {"0x10", false, 0}, {" ", false, 0},
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.value);
        TXmlNode n;
        n.attributes.append({QStringLiteral("v"), QString::fromLatin1(cs.value)});
        if (cs.ok) {
            EXPECT_EQ(getXmlAttrInt(n, QStringLiteral("v")), cs.expected);
        } else {
            try {
                getXmlAttrInt(n, QStringLiteral("v"));
                ADD_FAILURE() << "accepted";
            } catch (const CloudError& e) {
                EXPECT_EQ(e.kind, CloudError::Kind::BadTable);
                EXPECT_TRUE(e.mensagem.contains(QString::fromLatin1(cs.value))) << e.mensagem.toStdString();
            }
        }
    }
    TXmlNode none;
    EXPECT_EQ(getXmlAttrInt(none, QStringLiteral("v")), 0);
    EXPECT_EQ(getXmlAttrStr(none, QStringLiteral("v")), QString());
}

TEST(Import, BadIntegerMidTableKeepsTheRowsBefore)
{
    auto c = std::make_shared<Tcentral>();
    const QString t = xml("<t><r id=\"1\"/><r id=\"2\"/><r id=\"3\" mac=\"12abc\"/><r id=\"4\"/></t>");
    try {
        getXmlDispositivos(c->ldispositivos, c, doc, t);
        FAIL() << "no error";
    } catch (const CloudError& e) {
        EXPECT_EQ(e.kind, CloudError::Kind::BadTable);
        EXPECT_TRUE(e.mensagem.contains(QStringLiteral("12abc")));
        EXPECT_FALSE(e.mensagem.isEmpty());
    }
    ASSERT_EQ(c->ldispositivos.Count(), 2);
    EXPECT_EQ(c->ldispositivos[1]->id, 2);
}

TEST(Import, MalformedOrDeclaringTextsLeaveTheTableUnchanged)
{
    const char* cases[] = {
        "<t><r id=\"1\"/>",                                   // unclosed
        "<t><r id=\"1\"/></t><u/>",                           // two document elements
        "<t><r id=\"1\" id=\"2\"/></t>",                      // attribute twice
        "<t><r id=\"1\"/><r nome=\"&naodeclarada;\"/></t>",   // unknown entity
        "sem xml",
        "<!DOCTYPE t [<!ENTITY x \"y\">]><t><r nome=\"&x;\"/></t>",
        "<!DOCTYPE t><t><r id=\"1\"/></t>",
        "<!DOCTYPE t SYSTEM \"file:///etc/passwd\"><t><r id=\"1\"/></t>",
        "<!DOCTYPE t [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">]><t><r nome=\"&b;\"/></t>",
    };
    for (const char* cs : cases) {
        SCOPED_TRACE(cs);
        auto db = std::make_shared<TBancoDados>();
        auto keep = std::make_shared<Tusuario>();
        keep->id = 5;
        db->lusuarios.append(keep);
        try {
            getXmlUsuarios(db->lusuarios, db, doc, xml(cs));
            ADD_FAILURE() << "accepted";
        } catch (const CloudError& e) {
            EXPECT_EQ(e.kind, CloudError::Kind::BadTable);
            EXPECT_EQ(e.mensagem, QStringLiteral("O servidor enviou uma tabela inválida."));
            EXPECT_FALSE(e.detalhe.isEmpty());
        }
        ASSERT_EQ(db->lusuarios.Count(), 1);
        EXPECT_EQ(db->lusuarios[0], keep);
    }
}

TEST(Import, EncodingDeclarationOfTheTextIsIgnored)
{
    // The service's answer arrives as text already decoded.
    auto db = std::make_shared<TBancoDados>();
    getXmlUsuarios(db->lusuarios, db, doc,
                   xml("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><t><r nome=\"Conceição\"/></t>"));
    ASSERT_EQ(db->lusuarios.Count(), 1);
    EXPECT_EQ(db->lusuarios[0]->nome, QStringLiteral("Conceição"));
}
