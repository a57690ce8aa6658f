// The project tier against a scripted cloud client: the records a reported
// model asks for, the rollback after a failure at each save, the reports
// that create nothing, and the project document read back as written.
#include "cloud/FakeRio.h"

#include "project/DocumentoProjeto.h"
#include "project/ImportacaoProjeto.h"
#include "project/ProjetoJson.h"
#include "project/RegistroDispositivo.h"

#include <QJsonDocument>

#include <tuple>

#include <gtest/gtest.h>

namespace {

// The service: inserts get new ids, every other save answers its id; the
// insert number falharNa raises the service's error.
struct Servico {
    FakeRio rio;
    int proximo = 100, insercoes = 0, falharNa = 0;
    Servico()
    {
        rio.answer = [this](const FakeRio::Call& c) {
            if (c.args.last().toInt() == 1) {
                if (++insercoes == falharNa)
                    throw CloudError(CloudError::Kind::Timeout, QStringLiteral("O servidor não respondeu a tempo."));
                return ++proximo;
            }
            return c.args.first().toInt();
        };
    }
    QList<int> apagados() const
    {
        QList<int> r;
        for (const auto& c : rio.calls)
            if (c.args.last().toInt() == 3)
                r << c.args.first().toInt();
        return r;
    }
};

struct Projeto {
    std::shared_ptr<TBancoDados> banco = std::make_shared<TBancoDados>();
    std::shared_ptr<Tcentral> central = std::make_shared<Tcentral>();
    Projeto()
    {
        central->id = 7;
        central->mac = QStringLiteral("00-1A-2B-3C-4D-01");
        banco->lcentrais.append(central);
        auto l = std::make_shared<Tusercentrallocal>();
        l->id = 70;
        l->central_id = 7;
        banco->lusercentrallocals.append(l);
    }
    void modelo(int tipo, int device, int out, int mon, int in, int inTipo)
    {
        auto g = std::make_shared<Tgerador>();
        g->tipo = tipo;
        g->device = device;
        g->versao = QStringLiteral("1");
        g->nome = QStringLiteral("Modelo %1").arg(tipo);
        g->out_qtd = out;
        g->mon_qtd = mon;
        g->in_qtd = in;
        g->in_tipo = inTipo;
        banco->lgeradores.append(g);
    }
    int registros() const
    {
        int n = central->liavs.Count() + central->lkeypads.Count();
        for (const auto& d : central->ldispositivos)
            n += 1 + d->lcargas.Count() + d->lcargasMonitoramento.Count();
        for (const auto& k : central->lkeypads)
            n += k->lkeypadkeys.Count() + k->lsenhakeys.Count();
        return n;
    }
};

struct CasoModelo {
    const char* nome;
    int tipo, device, out, mon, in, inTipo;
    int registros; // records one registration stores
};

class Registro : public ::testing::TestWithParam<CasoModelo> {};

} // namespace

TEST_P(Registro, CriaOsRegistrosDoModelo)
{
    const CasoModelo m = GetParam();
    Projeto p;
    p.modelo(m.tipo, m.device, m.out, m.mon, m.in, m.inTipo);
    Servico s;
    TRegistroModulo registro(s.rio);
    const auto r = QCoro::waitFor(registro.cadastrar(*p.banco, p.central, m.tipo, QStringLiteral("1"), 1500));
    ASSERT_TRUE(r.resultado.ok());
    EXPECT_EQ(r.ignorado, TDispositivoRegistrado::Ignorado::Nao);
    EXPECT_EQ(s.insercoes, m.registros);
    EXPECT_EQ(p.registros(), m.registros);
    if (r.dispositivo) {
        EXPECT_EQ(r.dispositivo->user_central_local_id, 70);
        EXPECT_EQ(r.dispositivo->lcargas.Count(), m.tipo == 4 ? 0 : m.out);
        for (const auto& c : r.dispositivo->lcargas)
            EXPECT_EQ(c->dispositivos_id, r.dispositivo->id);
    }
}

// Each save of the registration fails once: what was stored is deleted
// again, the newest first, and the central is as it was.
TEST_P(Registro, FalhaEmCadaGravacaoDesfazOQueFoiGravado)
{
    const CasoModelo m = GetParam();
    for (int k = 1; k <= m.registros; ++k) {
        SCOPED_TRACE(k);
        Projeto p;
        p.modelo(m.tipo, m.device, m.out, m.mon, m.in, m.inTipo);
        Servico s;
        s.falharNa = k;
        TRegistroModulo registro(s.rio);
        const auto r = QCoro::waitFor(registro.cadastrar(*p.banco, p.central, m.tipo, QStringLiteral("1"), 1500));
        ASSERT_FALSE(r.resultado.ok());
        EXPECT_EQ(r.resultado.erro().mensagem, QStringLiteral("O servidor não respondeu a tempo."));
        QList<int> esperados;
        for (int id = 100 + k - 1; id > 100; --id)
            esperados << id;
        EXPECT_EQ(s.apagados(), esperados);
        EXPECT_EQ(p.registros(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Modelos, Registro,
                         ::testing::Values(CasoModelo{"dimmer com medição", 23, 3, 4, 2, 0, 0, 7},
                                           CasoModelo{"IR Blaster", 4, 4, 1, 0, 0, 0, 2},
                                           CasoModelo{"keypad", 30, 5, 0, 0, 3, 1, 4},
                                           CasoModelo{"interface de acesso", 31, 12, 0, 0, 2, 12, 3}),
                         [](const auto& info) {
                             std::string n = info.param.nome;
                             for (auto& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return n;
                         });

TEST(RegistroIgnorado, RelatosQueNaoCriamNada)
{
    using I = TDispositivoRegistrado::Ignorado;
    struct Caso {
        const char* nome;
        int tipo;
        QString versao;
        int mac;
        bool semVinculo;
        I esperado;
    };
    for (const Caso& c : {Caso{"endereço já na central", 23, "1", 1200, false, I::JaNaCentral},
                          Caso{"modelo fora do catálogo", 99, "1", 1500, false, I::ModeloDesconhecido},
                          Caso{"versão fora do catálogo", 23, "7", 1500, false, I::ModeloDesconhecido},
                          Caso{"sem versão", 23, "", 1500, false, I::RelatoInvalido},
                          Caso{"central sem vínculo", 23, "1", 1500, true, I::CentralSemVinculo}}) {
        SCOPED_TRACE(c.nome);
        Projeto p;
        p.modelo(23, 3, 4, 0, 0, 0);
        auto d = std::make_shared<Tdispositivos>();
        d->id = 5;
        d->mac = 1200;
        p.central->ldispositivos.append(d);
        if (c.semVinculo)
            p.banco->lusercentrallocals.clear();
        Servico s;
        TRegistroModulo registro(s.rio);
        const auto r = QCoro::waitFor(registro.cadastrar(*p.banco, p.central, c.tipo, c.versao, c.mac));
        EXPECT_TRUE(r.resultado.ok());
        EXPECT_EQ(r.ignorado, c.esperado);
        EXPECT_TRUE(s.rio.calls.isEmpty());
        EXPECT_EQ(p.central->ldispositivos.Count(), 1);
    }
}

TEST(Documento, LidoDeNovoDaOMesmoDocumento)
{
    Projeto p;
    auto d = std::make_shared<Tdispositivos>();
    d->id = 11;
    d->nome = QStringLiteral("Dimmer");
    d->mac = 1201;
    auto c = std::make_shared<Tcargas>();
    c->id = 12;
    c->nome = QStringLiteral("Lustre");
    c->canal = 1;
    c->dispositivos_id = 11;
    d->lcargas.append(c);
    p.central->ldispositivos.append(d);
    auto s = std::make_shared<Tcenas>();
    s->id = 13;
    s->nome = QStringLiteral("Chegada");
    auto b = std::make_shared<Tcenascargasblocos>();
    b->id = 14;
    b->carga_ou_canal_id = 12;
    b->valor = 80;
    b->cenas_id = 13;
    s->lcenascargasblocos.append(b);
    p.central->lcenas.append(s);
    auto k = std::make_shared<Tkeypad>();
    k->id = 15;
    auto sk = std::make_shared<Tsenhakey>();
    sk->id = 16;
    sk->senha = QStringLiteral("4321");
    sk->funcao = 13;
    sk->keypad_id = 15;
    k->lsenhakeys.append(sk);
    p.central->lkeypads.append(k);

    const QDateTime quando = QDateTime::fromSecsSinceEpoch(1800000000, Qt::UTC);
    const QJsonObject doc = DocumentoProjeto::exportar(*p.central, quando, QStringLiteral("1.0.0"));
    EXPECT_EQ(doc.value(QStringLiteral("exportado_em")).toString(), QStringLiteral("2027-01-15T08:00:00Z"));
    const auto lido = DocumentoProjeto::ler(doc);
    ASSERT_TRUE(lido.ok()) << qPrintable(lido.erros.join('\n'));
    EXPECT_EQ(lido.central->lkeypads.first()->lsenhakeys.first()->senha, QStringLiteral("4321"));
    EXPECT_EQ(DocumentoProjeto::exportar(*lido.central, quando, QStringLiteral("1.0.0")), doc);
    EXPECT_EQ(TImportacaoProjeto::registros(*lido.central), 6);
    // The document shown by "show" keeps the mask.
    EXPECT_FALSE(QJsonDocument(ProjetoJson::central(*p.central)).toJson().contains("4321"));
}

namespace {

// A central of the file: a dimmer with a load, an IR blaster with a channel
// and a button, a scene stepping on both and a pause, a keypad whose key and
// password start the scene.
std::shared_ptr<Tcentral> centralDoArquivo()
{
    auto c = std::make_shared<Tcentral>();
    auto d = std::make_shared<Tdispositivos>();
    d->id = 501;
    d->nome = QStringLiteral("Dimmer");
    d->mac = 1201;
    auto carga = std::make_shared<Tcargas>();
    carga->id = 502;
    carga->nome = QStringLiteral("Lustre");
    d->lcargas.append(carga);
    c->ldispositivos.append(d);
    auto v = std::make_shared<Tiavs>();
    v->id = 503;
    v->mac = 1300;
    auto ch = std::make_shared<Tiavscanais>();
    ch->id = 504;
    auto ir = std::make_shared<Tiavsirs>();
    ir->id = 505;
    ir->codigo = QStringLiteral("0000 006D");
    ch->liavsirs.append(ir);
    v->liavscanais.append(ch);
    c->liavs.append(v);
    auto s = std::make_shared<Tcenas>();
    s->id = 506;
    s->nome = QStringLiteral("Chegada");
    for (auto [bloco, alvo, valor] : {std::tuple{3, 502, 80}, std::tuple{4, 504, 505}, std::tuple{101, 0, 500}}) {
        auto b = std::make_shared<Tcenascargasblocos>();
        b->id = 600 + bloco;
        b->blocos_id = bloco;
        b->carga_ou_canal_id = alvo;
        b->valor = valor;
        s->lcenascargasblocos.append(b);
    }
    c->lcenas.append(s);
    auto k = std::make_shared<Tkeypad>();
    k->id = 507;
    auto t = std::make_shared<Tkeypadkey>();
    t->id = 508;
    t->key = 22;
    t->funcao = 506;
    k->lkeypadkeys.append(t);
    auto sk = std::make_shared<Tsenhakey>();
    sk->id = 509;
    sk->senha = QStringLiteral("4321");
    sk->funcao = 506;
    k->lsenhakeys.append(sk);
    c->lkeypads.append(k);
    return c;
}

} // namespace

TEST(Importacao, NovosIdsEReferenciasRefeitas)
{
    const auto origem = centralDoArquivo();
    Projeto p;
    Servico s;
    TImportacaoProjeto imp(s.rio);
    ASSERT_TRUE(QCoro::waitFor(imp.importar(*origem, p.central, 70)).ok());
    EXPECT_TRUE(imp.avisos().isEmpty());
    ASSERT_EQ(s.insercoes, TImportacaoProjeto::registros(*origem));
    const auto& d = p.central->ldispositivos.first();
    const auto& carga = d->lcargas.first();
    const auto& ch = p.central->liavs.first()->liavscanais.first();
    const auto& ir = ch->liavsirs.first();
    const auto& cena = p.central->lcenas.first();
    const auto& k = p.central->lkeypads.first();
    // Parents first, each child under its parent's new id.
    EXPECT_EQ(d->user_central_local_id, 70);
    EXPECT_EQ(carga->dispositivos_id, d->id);
    EXPECT_EQ(ch->iavs_id, p.central->liavs.first()->id);
    EXPECT_EQ(ir->iavs_canais_id, ch->id);
    EXPECT_EQ(p.central->liavs.first()->dispositivo_pai.get(), nullptr); // no device of that MAC
    const auto& passos = cena->lcenascargasblocos;
    ASSERT_EQ(passos.Count(), 3);
    EXPECT_EQ(passos[0]->cenas_id, cena->id);
    EXPECT_EQ(passos[0]->carga_ou_canal_id, carga->id);
    EXPECT_EQ(passos[0]->valor, 80);
    EXPECT_EQ(passos[1]->carga_ou_canal_id, ch->id);
    EXPECT_EQ(passos[1]->valor, ir->id);
    EXPECT_EQ(passos[2]->carga_ou_canal_id, 0);
    EXPECT_EQ(passos[2]->valor, 500);
    EXPECT_EQ(k->lkeypadkeys.first()->funcao, cena->id);
    EXPECT_EQ(k->lsenhakeys.first()->funcao, cena->id);
    EXPECT_EQ(k->lsenhakeys.first()->senha, QStringLiteral("4321"));
    // What the scene save sends: every field, in the schedule form.
    bool cenaSalva = false;
    for (const auto& c : s.rio.calls)
        if (c.operation == QLatin1String("sync_scene_task")) {
            cenaSalva = true;
            EXPECT_EQ(c.args.size(), 14);
            EXPECT_EQ(c.args[3].toString(), QStringLiteral("Chegada"));
        }
    EXPECT_TRUE(cenaSalva);
}

TEST(Importacao, ReferenciaParaForaDoArquivoAvisaEFicaZero)
{
    auto origem = centralDoArquivo();
    origem->lkeypads.first()->lkeypadkeys.first()->funcao = 999;
    Projeto p;
    Servico s;
    TImportacaoProjeto imp(s.rio);
    ASSERT_TRUE(QCoro::waitFor(imp.importar(*origem, p.central, 70)).ok());
    EXPECT_EQ(p.central->lkeypads.first()->lkeypadkeys.first()->funcao, 0);
    ASSERT_EQ(imp.avisos().size(), 1);
    EXPECT_TRUE(imp.avisos().first().contains(QStringLiteral("999")));
}

TEST(Importacao, FalhaEmCadaGravacaoDeixaACentralComoEstava)
{
    const auto origem = centralDoArquivo();
    const int total = TImportacaoProjeto::registros(*origem);
    for (int k = 1; k <= total; ++k) {
        SCOPED_TRACE(k);
        Projeto p;
        Servico s;
        s.falharNa = k;
        TImportacaoProjeto imp(s.rio);
        const TResultado r = QCoro::waitFor(imp.importar(*origem, p.central, 70));
        ASSERT_FALSE(r.ok());
        QList<int> esperados;
        for (int id = 100 + k - 1; id > 100; --id)
            esperados << id;
        EXPECT_EQ(s.apagados(), esperados);
        EXPECT_TRUE(imp.naoDesfeitos().isEmpty());
        EXPECT_FALSE(TImportacaoProjeto::temRegistros(*p.central));
    }
}
