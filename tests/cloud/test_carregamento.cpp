// The concurrent loading against the sequential one: a table of projects
// loaded one request at a time and with many in flight against a service
// answering in random order after random delays. Databases (field by field,
// with parents and selection), errors and the requests asked must agree.
#include "FakeSoapServer.h"
#include "RunTask.h"
#include "cloud/Sessao.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QtCore/qtestsupport_core.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

using testing_cloud::runTask;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

// One answer of the scripted service.
struct Resposta {
    QString xml;
    int status = 200; // 500: a SOAP fault
};
using Linha = QList<QPair<QString, QString>>;

QString escapar(QString v)
{
    return v.replace('&', s("&amp;")).replace('<', s("&lt;")).replace('>', s("&gt;")).replace('"', s("&quot;"));
}

QString tabela(const QList<Linha>& linhas)
{
    QString x = s("<t>");
    for (const Linha& l : linhas) {
        x += s("<r");
        for (const auto& [k, v] : l)
            x += s(" %1=\"%2\"").arg(k, escapar(v));
        x += s("/>");
    }
    return x + s("</t>");
}

// "operation(first argument)".
QString chave(const QString& op, const QVariant& arg) { return op + '(' + arg.toString() + ')'; }

struct Projeto {
    QMap<QString, Resposta> respostas;        // every phase
    QMap<QString, Resposta> respostasFase2;   // replace those of the second loading
};

// The worked example: one user with two centrals; devices with loads and
// measurement channels, scenes with steps, an IR blaster with channels and
// buttons, keypads with keys and passwords.
Projeto exemplo()
{
    Projeto p;
    auto& r = p.respostas;
    r[chave(s("get_tabela_usuarios"), 0)] = {tabela({{{"id", "4"}, {"nome", "ana"}, {"email", "a@x.com.br"}, {"administrador", "1"}},
                                                     {{"id", "5"}, {"nome", "bia"}, {"cidade", "Recife"}}})};
    r[chave(s("get_user_central_local"), s("ana"))] = {
        tabela({{{"id", "2"}, {"user_id", "4"}, {"central_id", "8"}, {"local_id", "1"}},
                {{"id", "3"}, {"user_id", "4"}, {"central_id", "9"}, {"local_id", "1"}}})};
    r[chave(s("get_tabela_icones"), 0)] = {tabela({{{"id", "1"}, {"file", "a.png"}, {"botao_controle", "1"}},
                                                   {{"id", "2"}, {"file", "b.png"}, {"cortina", "1"}, {"animado", "1"}},
                                                   {{"id", "3"}, {"file", "c.png"}, {"botao_controle", "1"}, {"cortina", "1"}}})};
    r[chave(s("get_tabela_gerador"), 0)] = {tabela({{{"id", "1"}, {"nome", "Dimmer"}, {"out_qtd", "2"}},
                                                    {{"id", "2"}, {"nome", "Relé"}, {"tipo", "2"}}})};
    r[chave(s("get_tabela_centrais"), 4)] = {tabela({{{"id", "8"}, {"nome", "Sala"}, {"mac", "00-11"}, {"indice", "1"}},
                                                     {{"id", "9"}, {"nome", "Casa"}, {"mac", "00-12"}}})};
    r[chave(s("get_tabela_dispositivos"), 2)] = {tabela({{{"id", "11"}, {"nome", "Dimmer"}, {"tipo", "3"}, {"mac", "1201"}},
                                                         {{"id", "12"}, {"nome", "Relé"}, {"tipo", "2"}, {"mac", "1400"}}})};
    r[chave(s("get_tabela_dispositivos"), 3)] = {tabela({{{"id", "21"}, {"nome", "Outro"}, {"tipo", "2"}}})};
    r[chave(s("get_tabela_cargas"), 11)] = {tabela({{{"id", "101"}, {"dispositivos_id", "11"}, {"nome", "Lustre"}, {"canal", "1"}},
                                                    {{"id", "102"}, {"dispositivos_id", "11"}, {"nome", "Arandela"}, {"canal", "2"}}})};
    r[chave(s("get_tabela_cargas"), 12)] = {tabela({{{"id", "103"}, {"dispositivos_id", "12"}, {"nome", "Tomada"}}})};
    r[chave(s("get_tabela_cargas"), 21)] = {tabela({{{"id", "104"}, {"nome", "Luz"}}})};
    r[chave(s("get_tabela_cargas_monitoramento"), 11)] = {tabela({{{"id", "111"}, {"nome", "Energia"}, {"tipo", "1"}}})};
    r[chave(s("get_tabela_cenas_agendamento"), 2)] = {
        tabela({{{"id", "31"}, {"nome", "Cinema"}, {"hora", "20"}, {"minuto", "30"}, {"agendamento", "1"}},
                {{"id", "32"}, {"nome", "Apagar"}, {"key", "2"}}})};
    r[chave(s("get_tabela_cenas_cargas_blocos"), 31)] = {
        tabela({{{"id", "301"}, {"cenas_id", "31"}, {"cargas_id", "101"}, {"valor", "20"}, {"ordem", "1"}},
                {{"id", "302"}, {"cenas_id", "31"}, {"blocos_id", "2"}, {"valor", "500"}, {"ordem", "2"}}})};
    r[chave(s("get_tabela_cenas_cargas_blocos"), 32)] = {tabela({{{"id", "303"}, {"cargas_id", "102"}}})};
    r[chave(s("get_tabela_iavs"), 2)] = {tabela({{{"id", "41"}, {"nome", "IR Sala"}, {"mac", "1300"}, {"modelo", "4"}}})};
    r[chave(s("get_tabela_iavs_canais"), 41)] = {tabela({{{"id", "51"}, {"iav_id", "41"}, {"nome", "TV"}, {"numero", "1"}},
                                                         {{"id", "52"}, {"iav_id", "41"}, {"nome", "Som"}, {"numero", "2"}}})};
    r[chave(s("get_tabela_iavs_irs"), 51)] = {tabela({{{"id", "501"}, {"nome", "Liga"}, {"key", "1"}, {"codigo", "0000 006D"}},
                                                      {{"id", "502"}, {"nome", "Volume +"}, {"key", "2"}},
                                                      {{"id", "503"}, {"nome", "Mudo"}, {"key", "3"}}})};
    r[chave(s("get_tabela_iavs_irs"), 52)] = {tabela({{{"id", "504"}, {"nome", "Liga"}, {"key", "1"}}})};
    r[chave(s("get_tabela_keypads"), 2)] = {tabela({{{"id", "61"}, {"nome", "Keypad"}, {"tipo", "5"}, {"entradas", "6"}},
                                                    {{"id", "62"}, {"nome", "Acesso"}, {"tipo", "12"}, {"entradas", "2"}}})};
    r[chave(s("get_tabela_keypads_keys"), 61)] = {tabela({{{"id", "601"}, {"key", "22"}, {"funcao", "31"}},
                                                          {{"id", "602"}, {"key", "32"}}})};
    r[chave(s("get_tabela_keypads_keys"), 62)] = {tabela({{{"id", "603"}, {"key", "1"}}})};
    r[chave(s("get_tabela_iat_senhas"), 62)] = {tabela({{{"id", "701"}, {"senha", "4829"}, {"usuario", "Ana"}, {"ordem", "1"}}})};
    return p;
}

// Rows of every shape: empty answers, empty tables, missing, unknown, empty
// and padded attributes, entities, non-ASCII text, a declaration.
Projeto formas()
{
    Projeto p = exemplo();
    auto& r = p.respostas;
    r[chave(s("get_tabela_cargas"), 12)] = {QString()};
    r[chave(s("get_tabela_cenas_cargas_blocos"), 32)] = {s("<t></t>")};
    r[chave(s("get_tabela_cargas_monitoramento"), 12)] = {s("  \n ")};
    r[chave(s("get_tabela_iavs_irs"), 52)] = {
        s("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<t>\n  <r id=\" 7 \" nome=\"Ação &amp; &lt;ok&gt; ç\" extra=\"x\"/>\n"
          "  <r id=\"-3\" key=\"\" codigo=\"\"/>\n  <r/>\n  <r id=\"9\"><filho id=\"1\"/></r>\n</t>")};
    r[chave(s("get_tabela_keypads_keys"), 62)] = {s("<tabela/>")};
    return p;
}

// Central 8 with two qualifying links (and one of another user): the second
// link's tables replace the first's.
Projeto doisLinks()
{
    Projeto p = exemplo();
    auto& r = p.respostas;
    r[chave(s("get_user_central_local"), s("ana"))] = {
        tabela({{{"id", "2"}, {"user_id", "4"}, {"central_id", "8"}, {"local_id", "1"}},
                {{"id", "6"}, {"user_id", "4"}, {"central_id", "8"}, {"local_id", "1"}},
                {{"id", "7"}, {"user_id", "9"}, {"central_id", "8"}, {"local_id", "1"}},
                {{"id", "3"}, {"user_id", "4"}, {"central_id", "9"}, {"local_id", "1"}}})};
    r[chave(s("get_tabela_dispositivos"), 6)] = {tabela({{{"id", "13"}, {"nome", "Segundo"}}, {{"id", "14"}}})};
    r[chave(s("get_tabela_cargas"), 13)] = {tabela({{{"id", "105"}, {"nome", "Spot"}}})};
    r[chave(s("get_tabela_iavs"), 6)] = {tabela({{{"id", "42"}, {"nome", "IR 2"}}})};
    r[chave(s("get_tabela_iavs_canais"), 42)] = {tabela({{{"id", "53"}}})};
    r[chave(s("get_tabela_keypads"), 6)] = {tabela({{{"id", "63"}, {"tipo", "12"}}})};
    return p;
}

// The second (full) loading meets a bad integer in the middle row of a
// button table: its first row stays, nothing after it is applied (the
// keypads loaded before keep their old rows).
Projeto inteiroRuim()
{
    Projeto p = exemplo();
    p.respostasFase2[chave(s("get_tabela_iavs_irs"), 51)] = {
        tabela({{{"id", "501"}, {"nome", "Liga"}}, {{"id", "502"}, {"key", "2x"}}, {{"id", "503"}}})};
    return p;
}

// The last request of the full loading of central 8 answers a SOAP fault.
Projeto falhaNoUltimo()
{
    Projeto p = exemplo();
    p.respostasFase2[chave(s("get_tabela_iat_senhas"), 62)] = {Soap::montarFalha(s("Server"), s("falhou")), 500};
    return p;
}

// A malformed level-one table: the tables before it stay, those after keep their old rows.
Projeto cenasMalformadas()
{
    Projeto p = exemplo();
    p.respostasFase2[chave(s("get_tabela_cenas_agendamento"), 2)] = {s("<t><r id=\"31\">")};
    return p;
}

// An HTTP error in the login's tables.
Projeto erroHttpNoLogin()
{
    Projeto p = exemplo();
    p.respostas[chave(s("get_tabela_icones"), 0)] = {s("indisponível"), 503};
    return p;
}

struct Resultado {
    QStringList pedidos; // sorted
    QStringList erros;   // one per step
    QStringList banco;
};

template <class T>
QString texto(const ParentRef<T>& p, const T* esperado) { return p.get() == esperado ? s("ok") : s("ERRADO"); }

void carga(QStringList& o, const QString& pre, const TCargaBase& c)
{
    o << pre + s("%1 %2 %3 %4 %5 %6 %7 %8 %9").arg(c.id).arg(c.dispositivos_id).arg(c.ambientes_id).arg(c.icones_id)
                  .arg(c.mac).arg(c.canal).arg(c.tipo).arg(c.nome).arg(c.status)
          + s(" %1 %2 %3").arg(c.propriedades).arg(c.editavel).arg(c.animado);
}

// Every field of every record, each with whether its parent is its container.
QStringList despejar(const TSessao& sessao)
{
    QStringList o;
    const auto db = sessao.sel.current_bancodados;
    if (!db)
        return {s("sem banco")};
    const TBancoDados* b = db.get();
    for (const auto& u : db->lusuarios) {
        o << s("usuario %1 %2 %3 %4 %5 %6 %7").arg(u->id).arg(u->user_id).arg(u->nome, u->email, u->nomecadastro, u->senha)
                 .arg(u->administrador)
          << s("  %1 %2 %3 %4 %5 %6 %7 %8 %9").arg(u->bairro, u->logradouro, u->numero, u->complemento, u->cidade, u->uf,
                                                 u->pais, u->cep, u->telefone1)
          << s("  %1 pai %2 links %3").arg(u->telefone2, texto(u->bancodados_pai, b)).arg(u->user_central_local_ref.Count());
        for (const auto& l : u->user_central_local_ref)
            o << s("  link %1").arg(db->lusercentrallocals.containsRecord(l.get()) ? l->id : -1);
    }
    for (const auto& l : db->lusercentrallocals)
        o << s("ucl %1 %2 %3 %4 pai %5 usuario %6").arg(l->id).arg(l->user_id).arg(l->central_id).arg(l->local_id)
                 .arg(texto(l->bancodados_pai, b))
                 .arg(l->usuario_ref ? l->usuario_ref->id : 0);
    for (const auto& i : db->licones)
        o << s("icone %1 %2 %3 %4 %5 %6 %7 %8 %9").arg(i->id).arg(i->nome, i->arquivo).arg(i->cena).arg(i->dispositivos)
                 .arg(i->controle).arg(i->monitoramento).arg(i->ambiente).arg(i->botao_controle)
          + s(" %1 %2 %3 %4 %5 %6").arg(i->keypad).arg(i->carga).arg(i->central).arg(i->cortina).arg(i->animado)
                .arg(texto(i->bancodados_pai, b));
    for (const auto& g : db->lgeradores)
        o << s("gerador %1 %2 %3 %4 %5 %6 %7 %8 %9").arg(g->id).arg(g->icones_id).arg(g->nome).arg(g->tipo).arg(g->device)
                 .arg(g->versao).arg(g->cod).arg(g->out_qtd).arg(g->out_tipo)
          + s(" %1 %2 %3 %4 %5 %6 %7 %8 %9").arg(g->out_edit).arg(g->out_icon).arg(g->mon_qtd).arg(g->mon_tipo)
                .arg(g->mon_edit).arg(g->mon_icon).arg(g->in_qtd).arg(g->in_tipo).arg(g->in_edit)
          + s(" %1 %2").arg(g->in_icon).arg(texto(g->bancodados_pai, b));
    for (const auto& c : db->lcentrais) {
        o << s("central %1 %2 %3 %4 %5 %6 pai %7 links %8").arg(c->id).arg(c->icones_id).arg(c->indice)
                 .arg(c->mac, c->nome, c->versao_firmware, texto(c->bancodados_pai, b))
                 .arg(c->user_central_local_ref.Count());
        for (const auto& d : c->ldispositivos) {
            o << s(" disp %1 %2 %3 %4 %5 %6 %7 %8 %9").arg(d->id).arg(d->user_central_local_id).arg(d->icones_id)
                     .arg(d->nome).arg(d->tipo).arg(d->versao).arg(d->mac).arg(d->reconhecido).arg(d->monitoramento)
              + s(" %1 %2").arg(d->animado).arg(texto(d->central_pai, c.get()));
            for (const auto& x : d->lcargas) {
                carga(o, s("  carga "), *x);
                o << s("   pai ") + texto(x->dispositivo_pai, d.get());
            }
            for (const auto& x : d->lcargasMonitoramento) {
                carga(o, s("  mon "), *x);
                o << s("   pai ") + texto(x->dispositivo_pai, d.get());
            }
        }
        for (const auto& e : c->lcenas) {
            o << s(" cena %1 %2 %3 %4 %5 %6 %7 %8 %9").arg(e->id).arg(e->user_central_local_id).arg(e->icones_id)
                     .arg(e->nome, e->descricao).arg(e->protegido).arg(e->key).arg(e->agendamento).arg(e->minuto)
              + s(" %1 %2 %3 %4 %5").arg(e->hora).arg(e->semana).arg(e->dia).arg(e->mes).arg(texto(e->central_pai, c.get()));
            for (const auto& x : e->lcenascargasblocos)
                o << s("  passo %1 %2 %3 %4 %5 %6 %7 %8 %9").arg(x->id).arg(x->cenas_id).arg(x->carga_ou_canal_id)
                         .arg(x->blocos_id).arg(x->valor).arg(x->subvalor).arg(x->valor_string).arg(x->ordem)
                         .arg(texto(x->cena_pai, e.get()));
        }
        for (const auto& v : c->liavs) {
            o << s(" iav %1 %2 %3 %4 %5 %6").arg(v->id).arg(v->user_central_local_id).arg(v->mac).arg(v->modelo)
                     .arg(v->nome, texto(v->central_pai, c.get()));
            for (const auto& ch : v->liavscanais) {
                o << s("  canal %1 %2 %3 %4 %5 %6 %7").arg(ch->id).arg(ch->iavs_id).arg(ch->icones_id).arg(ch->nome)
                         .arg(ch->numero).arg(ch->quantidade).arg(texto(ch->iav_pai, v.get()));
                for (const auto& ir : ch->liavsirs)
                    o << s("   ir %1 %2 %3 %4 %5 %6 %7 %8").arg(ir->id).arg(ir->iavs_canais_id).arg(ir->icones_id)
                             .arg(ir->nome, ir->codigo).arg(ir->learning).arg(ir->key)
                             .arg(texto(ir->iav_canal_pai, ch.get()));
            }
        }
        for (const auto& k : c->lkeypads) {
            o << s(" keypad %1 %2 %3 %4 %5 %6 %7 %8").arg(k->id).arg(k->user_central_local_id).arg(k->icones_id)
                     .arg(k->nome).arg(k->mac).arg(k->tipo).arg(k->entradas).arg(texto(k->central_pai, c.get()));
            for (const auto& x : k->lkeypadkeys)
                o << s("  tecla %1 %2 %3 %4 %5 %6 %7").arg(x->id).arg(x->keypad_id).arg(x->key).arg(x->tipo)
                         .arg(x->funcao).arg(x->subfuncao).arg(texto(x->keypad_pai, k.get()));
            for (const auto& x : k->lsenhakeys)
                o << s("  senha %1 %2 %3 %4 %5 %6 %7 %8 %9").arg(x->id).arg(x->keypad_id).arg(x->funcao).arg(x->subfuncao)
                         .arg(x->tamanho).arg(x->senha, x->usuario).arg(x->ordem).arg(texto(x->keypad_pai, k.get()));
        }
    }
    // The selection and what the login builds beside the tables.
    o << s("sel usuario %1 icones %2").arg(sessao.sel.current_usuario ? sessao.sel.current_usuario->id : 0)
             .arg(sessao.sel.current_listaicones == &db->licones ? s("sim") : s("não"));
    for (const auto& i : sessao.imageList)
        o << s("imagem %1 %2 %3 %4").arg(i->ID).arg(i->ImageIndex).arg(i->Arquivo).arg(i->Animated);
    for (const auto& i : sessao.imageListCortina)
        o << s("cortina %1 %2 %3").arg(i->ID).arg(i->ImageIndex).arg(i->Arquivo);
    o << s("documento %1").arg(sessao.XMLDocument1.rows().size());
    for (const auto& row : sessao.XMLDocument1.rows())
        for (const auto& [k, v] : row.attributes)
            o << s("  %1=%2").arg(k, v);
    return o;
}

QString erro(const std::function<void()>& f)
{
    try {
        f();
    } catch (const CloudError& e) {
        // Each run has its own server: its port is not part of the error.
        QString detalhe = e.detalhe;
        detalhe.replace(QRegularExpression(s("127\\.0\\.0\\.1:\\d+")), s("servidor"));
        return s("%1 | %2 | %3").arg(int(e.kind)).arg(e.mensagem, detalhe);
    }
    return s("ok");
}

// Logs in, opens every central (short loading), loads each fully, then
// fully again with the second phase's answers. seed: random answer order
// and delays; none: every answer at once.
Resultado carregar(const Projeto& p, int emVoo, std::optional<quint32> seed)
{
    FakeSoapServer srv;
    QRandomGenerator rnd(seed.value_or(1));
    bool fase2 = false;
    Resultado r;
    srv.onCall = [&](const FakeSoapServer::Request&, const TSoapRequest& q) {
        const QString op = q.operacao->nome;
        QStringList args;
        for (const auto& a : q.argumentos)
            args << a.toString();
        r.pedidos << op + '(' + args.join(',') + ')';
        if (op == s("get_usuario_id"))
            return FakeSoapServer::ok(op, 4);
        const QString k = chave(op, q.argumentos.value(0));
        Resposta resp = p.respostas.value(k, Resposta{s("<t/>")});
        if (fase2 && p.respostasFase2.contains(k))
            resp = p.respostasFase2.value(k);
        if (resp.status == 200)
            return FakeSoapServer::ok(op, resp.xml);
        return FakeSoapServer::Reply{resp.status, resp.xml.toUtf8()};
    };
    if (seed)
        srv.atrasoMs = [&](const TSoapRequest&) { return int(rnd.bounded(12)); };
    TSessao sessao{TConfiguracao::fromEnvironment()};
    sessao.setMaxEmVoo(emVoo);
    sessao.rio().setServer(srv.base());
    r.erros << erro([&] { runTask(sessao.send_login(s("ana"), s("x"))); });
    if (r.erros.last() == s("ok")) {
        const auto centrais = sessao.sel.current_bancodados->lcentrais;
        for (const auto& c : centrais)
            r.erros << erro([&] { runTask(sessao.carregarCentral(c, false)); });
        for (const auto& c : centrais)
            r.erros << erro([&] { runTask(sessao.carregarCentral(c, true)); });
        fase2 = true;
        for (const auto& c : centrais)
            r.erros << erro([&] { runTask(sessao.carregarCentral(c, true)); });
    }
    r.banco = despejar(sessao);
    std::sort(r.pedidos.begin(), r.pedidos.end());
    return r;
}

bool contido(QStringList menor, QStringList maior)
{
    std::sort(menor.begin(), menor.end());
    std::sort(maior.begin(), maior.end());
    return std::includes(maior.begin(), maior.end(), menor.begin(), menor.end());
}

struct Caso {
    const char* nome;
    Projeto (*projeto)();
    bool falha; // fails somewhere
};

void PrintTo(const Caso& c, std::ostream* o) { *o << c.nome; }

class Carregamento : public ::testing::TestWithParam<Caso> {};

TEST_P(Carregamento, ConcurrentIsTheSequentialLoading)
{
    const Projeto p = GetParam().projeto();
    const Resultado seq = carregar(p, 1, std::nullopt);
    // Every failing fixture is the worked example with a failure.
    const Resultado semFalha = carregar(exemplo(), 1, std::nullopt);
    for (const quint32 seed : {11u, 22u, 33u}) {
        for (const int emVoo : {3, TSessao::kMaxEmVooPadrao}) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << " in flight " << emVoo);
            const Resultado conc = carregar(p, emVoo, seed);
            EXPECT_EQ(conc.erros.join('\n').toStdString(), seq.erros.join('\n').toStdString());
            ASSERT_EQ(conc.banco.size(), seq.banco.size());
            for (qsizetype i = 0; i < seq.banco.size(); ++i)
                ASSERT_EQ(conc.banco[i], seq.banco[i]) << "line " << i;
            if (GetParam().falha) {
                // Everything the sequential loading asked, and only what a loading without the failure would ask.
                EXPECT_TRUE(contido(seq.pedidos, conc.pedidos));
                EXPECT_TRUE(contido(conc.pedidos, semFalha.pedidos))
                    << qPrintable(conc.pedidos.join(' ')) << "\n" << qPrintable(semFalha.pedidos.join(' '));
            } else {
                EXPECT_EQ(conc.pedidos, seq.pedidos);
            }
        }
    }
    // The failing fixtures fail somewhere, the others nowhere.
    EXPECT_EQ(seq.erros.count(s("ok")) != seq.erros.size(), GetParam().falha) << qPrintable(seq.erros.join('\n'));
}

INSTANTIATE_TEST_SUITE_P(
    Projetos, Carregamento,
    ::testing::Values(Caso{"exemplo", exemplo, false}, Caso{"formas", formas, false}, Caso{"dois_links", doisLinks, false},
                      Caso{"inteiro_ruim", inteiroRuim, true}, Caso{"falha_no_ultimo", falhaNoUltimo, true},
                      Caso{"cenas_malformadas", cenasMalformadas, true}, Caso{"http_no_login", erroHttpNoLogin, true}),
    [](const auto& info) { return std::string(info.param.nome); });

// What the failing fixtures keep, spelled out once on the sequential loading.
TEST(CarregamentoSequencial, FailuresKeepWhatTheOrderReached)
{
    {
        const Resultado r = carregar(inteiroRuim(), 1, std::nullopt);
        ASSERT_EQ(r.erros.size(), 7);
        EXPECT_TRUE(r.erros[5].contains(s("'2x' não é um número inteiro válido"))) << qPrintable(r.erros.join('\n'));
        const QString banco = r.banco.join('\n');
        EXPECT_TRUE(banco.contains(s("   ir 501 ")));
        EXPECT_FALSE(banco.contains(s("   ir 502 ")));
        EXPECT_FALSE(banco.contains(s("   ir 504 "))); // the next channel's buttons come after
        // The keypads come after the failing table: the earlier loading's stay.
        EXPECT_TRUE(banco.contains(s(" keypad 61 ")));
        EXPECT_TRUE(banco.contains(s("  senha 701 ")));
    }
    {
        const Resultado r = carregar(falhaNoUltimo(), 1, std::nullopt);
        const QString banco = r.banco.join('\n');
        ASSERT_EQ(r.erros.size(), 7);
        EXPECT_TRUE(r.erros[5].contains(s("falhou")));
        EXPECT_EQ(r.erros[6], s("ok"));
        EXPECT_TRUE(banco.contains(s("  tecla 603 "))); // everything before the last request
        EXPECT_FALSE(banco.contains(s("  senha 701 ")));
    }
}

// A failing request cancels the others in flight, and nothing after it in
// the sequential order is sent.
TEST(CarregamentoConcorrente, AFailureCancelsTheRequestsInFlight)
{
    FakeSoapServer srv;
    QStringList pedidos;
    srv.onCall = [&](const FakeSoapServer::Request&, const TSoapRequest& q) {
        const QString op = q.operacao->nome;
        pedidos << chave(op, q.argumentos.value(0));
        if (op == s("get_tabela_dispositivos"))
            return FakeSoapServer::ok(op, tabela({{{"id", "11"}}, {{"id", "12"}}, {{"id", "13"}}}));
        if (op == s("get_tabela_cargas") && q.argumentos.value(0).toInt() == 11)
            return FakeSoapServer::Reply{500, Soap::montarFalha(s("Server"), s("falhou"))};
        FakeSoapServer::Reply mudo;
        mudo.silent = true; // answered only after the test ends
        return mudo;
    };
    TSessao sessao{TConfiguracao::fromEnvironment()};
    sessao.setMaxEmVoo(4);
    sessao.rio().setServer(srv.base());
    sessao.rio().setTimeout(std::chrono::minutes(5));
    sessao.login.Id_Usuario = 4;
    auto c = std::make_shared<Tcentral>();
    c->id = 8;
    auto l = std::make_shared<Tusercentrallocal>();
    l->id = 2;
    l->user_id = 4;
    l->central_id = 8;
    l->local_id = 1;
    c->user_central_local_ref.append(l);

    const QString e = erro([&] { runTask(sessao.carregarCentral(c, true)); });
    EXPECT_TRUE(e.contains(s("falhou"))) << qPrintable(e);
    // Four at once (the four tables of the central), then the first load
    // table; its fault cancels the three silent tables and nothing after it goes.
    QStringList esperado{chave(s("get_tabela_dispositivos"), 2), chave(s("get_tabela_cenas_agendamento"), 2),
                         chave(s("get_tabela_iavs"), 2), chave(s("get_tabela_keypads"), 2), chave(s("get_tabela_cargas"), 11)};
    std::sort(pedidos.begin(), pedidos.end());
    std::sort(esperado.begin(), esperado.end());
    EXPECT_EQ(pedidos, esperado);
    EXPECT_TRUE(QTest::qWaitFor([&] { return srv.abandonadas == 3; }, 5000)) << srv.abandonadas;
    EXPECT_EQ(c->ldispositivos.Count(), 3); // applied before the failing table
    EXPECT_TRUE(c->ldispositivos[0]->lcargas.isEmpty());
    EXPECT_TRUE(c->lcenas.isEmpty());
}

} // namespace

namespace {

// The login's first call goes alone: a refused password asks nothing more.
TEST(CarregamentoConcorrente, ARefusedLoginAsksNothingElse)
{
    for (const int emVoo : {1, TSessao::kMaxEmVooPadrao}) {
        SCOPED_TRACE(emVoo);
        FakeSoapServer srv;
        QStringList ops;
        srv.onCall = [&](const FakeSoapServer::Request&, const TSoapRequest& q) {
            ops << q.operacao->nome;
            return FakeSoapServer::ok(q.operacao->nome, q.operacao->nome == s("get_usuario_id") ? QVariant(0) : QVariant(s("<t/>")));
        };
        TSessao sessao{TConfiguracao::fromEnvironment()};
        sessao.setMaxEmVoo(emVoo);
        sessao.rio().setServer(srv.base());
        EXPECT_FALSE(runTask(sessao.send_login(s("ana"), s("errada"))));
        EXPECT_EQ(ops, QStringList{s("get_usuario_id")});
    }
}

} // namespace
