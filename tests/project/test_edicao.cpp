// The editing service against a scripted cloud client: the six deletions with
// their cascades (what leaves the service and the in-memory project, what a
// failure keeps), the free curtain address and IR key, and the new records
// kept unsaved when the service refuses them.
#include "cloud/FakeRio.h"

#include "common/TestClock.h"
#include "model/Selecao.h"
#include "project/Alocacao.h"
#include "project/EdicaoProjeto.h"

#include <QSignalSpy>

#include <functional>

#include <gtest/gtest.h>

namespace {

// The service: a delete answers the record's id unless it is the id that
// falha names (an error, or the answer 0 with recusar).
struct Servico {
    FakeRio rio;
    int falha = 0;
    bool recusar = false;
    int proximo = 500;
    static int opcDe(const FakeRio::Call& c)
    {
        // The central's operation ends with the login; the others with opc.
        return c.operation == QLatin1String("sync_central") ? c.args.at(6).toInt() : c.args.last().toInt();
    }
    Servico()
    {
        rio.answer = [this](const FakeRio::Call& c) {
            const int id = c.args.first().toInt();
            if (falha != 0 && id == falha) {
                if (recusar)
                    return 0;
                throw CloudError(CloudError::Kind::Http, QStringLiteral("O servidor recusou a exclusão."),
                                 QStringLiteral("HTTP 500"));
            }
            return opcDe(c) == 1 ? ++proximo : id;
        };
    }
    // Deleted ids, in the order the deletions were sent.
    QList<int> apagados() const
    {
        QList<int> r;
        for (const auto& c : rio.calls)
            if (opcDe(c) == 3)
                r << c.args.first().toInt();
        return r;
    }
};

// One central: a link, an IR blaster module (device 20, not linked to its
// blaster 30 as loaded from the cloud), two keypads of which one (40) is of
// the same module, a channel 50 with an IR button 60, and a curtain module 21
// with its curtain 70.
struct Projeto {
    std::shared_ptr<TBancoDados> banco = std::make_shared<TBancoDados>();
    std::shared_ptr<Tcentral> central = std::make_shared<Tcentral>();
    std::shared_ptr<Tusercentrallocal> link = std::make_shared<Tusercentrallocal>();
    std::shared_ptr<Tdispositivos> modulo = std::make_shared<Tdispositivos>();
    std::shared_ptr<Tiavs> blaster = std::make_shared<Tiavs>();
    std::shared_ptr<Tkeypad> keypad = std::make_shared<Tkeypad>();
    std::shared_ptr<Tkeypad> outroKeypad = std::make_shared<Tkeypad>();
    std::shared_ptr<Tiavscanais> canal = std::make_shared<Tiavscanais>();
    std::shared_ptr<Tiavsirs> ir = std::make_shared<Tiavsirs>();
    std::shared_ptr<Tdispositivos> moduloCortinas = std::make_shared<Tdispositivos>();
    std::shared_ptr<Tcargas> cortina = std::make_shared<Tcargas>();
    Projeto()
    {
        central->id = 7;
        central->bancodados_pai = banco;
        banco->lcentrais.append(central);
        link->id = 8;
        link->central_id = 7;
        link->bancodados_pai = banco;
        banco->lusercentrallocals.append(link);
        central->user_central_local_ref.append(link);
        modulo->id = 20;
        modulo->tipo = 4;
        modulo->mac = 300;
        modulo->central_pai = central;
        central->ldispositivos.append(modulo);
        blaster->id = 30;
        blaster->mac = 300;
        blaster->central_pai = central;
        central->liavs.append(blaster);
        keypad->id = 40;
        keypad->mac = 300;
        keypad->central_pai = central;
        central->lkeypads.append(keypad);
        outroKeypad->id = 41;
        outroKeypad->mac = 301;
        outroKeypad->central_pai = central;
        central->lkeypads.append(outroKeypad);
        canal->id = 50;
        canal->iav_pai = blaster;
        blaster->liavscanais.append(canal);
        ir->id = 60;
        ir->iav_canal_pai = canal;
        canal->liavsirs.append(ir);
        moduloCortinas->id = 21;
        moduloCortinas->tipo = 10;
        moduloCortinas->nome = QStringLiteral("Cortinas");
        moduloCortinas->central_pai = central;
        central->ldispositivos.append(moduloCortinas);
        cortina->id = 70;
        cortina->mac = 1;
        cortina->dispositivo_pai = moduloCortinas;
        moduloCortinas->lcargas.append(cortina);
    }
};

struct Ambiente {
    Projeto p;
    Servico s;
    TSelecao sel;
    TestClock relogio;
    TEdicaoProjeto edicao{s.rio, sel, relogio};
};

struct CasoExclusao {
    const char* nome;
    std::function<QCoro::Task<TResultado>(Ambiente&)> apagar;
    std::function<std::shared_ptr<TIdObject>(Projeto&)> alvo;
    QList<int> apagados; // ids deleted on the service, in order
    // The in-memory project once every deletion was confirmed.
    std::function<void(Projeto&)> conferir;
    int falhaNoMeio; // a record of the cascade whose deletion fails (0: the target's)
    QList<int> enviadosNaFalha; // deletions sent when that one fails
};
void PrintTo(const CasoExclusao& c, std::ostream* os) { *os << c.nome; }

const CasoExclusao kExclusoes[] = {
    {"central",
     [](Ambiente& a) { return a.edicao.apagarCentral(a.p.central); },
     [](Projeto& p) -> std::shared_ptr<TIdObject> { return p.central; },
     {7, 8},
     [](Projeto& p) {
         EXPECT_FALSE(p.banco->lcentrais.containsRecord(p.central.get()));
         EXPECT_FALSE(p.banco->lusercentrallocals.containsRecord(p.link.get())) << "its link goes with it";
     },
     0,
     {7}}, // its links are deleted once the service deleted it
    {"dispositivo",
     [](Ambiente& a) { return a.edicao.apagarDispositivo(a.p.modulo, a.p.central); },
     [](Projeto& p) -> std::shared_ptr<TIdObject> { return p.modulo; },
     {20, 30, 40},
     [](Projeto& p) {
         EXPECT_FALSE(p.central->ldispositivos.containsRecord(p.modulo.get()));
         EXPECT_FALSE(p.central->liavs.containsRecord(p.blaster.get())) << "the blaster of the same MAC";
         EXPECT_FALSE(p.central->lkeypads.containsRecord(p.keypad.get())) << "the keypad of the same module";
         EXPECT_TRUE(p.central->lkeypads.containsRecord(p.outroKeypad.get()));
     },
     30,
     {20, 30, 40}},
    {"iav",
     [](Ambiente& a) { return a.edicao.apagarIAV(a.p.blaster); },
     [](Projeto& p) -> std::shared_ptr<TIdObject> { return p.blaster; },
     {30},
     [](Projeto& p) {
         EXPECT_FALSE(p.central->liavs.containsRecord(p.blaster.get()));
         EXPECT_FALSE(p.modulo->iav_filho) << "no device keeps it as its blaster";
     },
     0,
     {30}},
    {"canal",
     [](Ambiente& a) { return a.edicao.apagarCanal(a.p.canal); },
     [](Projeto& p) -> std::shared_ptr<TIdObject> { return p.canal; },
     {50},
     [](Projeto& p) { EXPECT_FALSE(p.blaster->liavscanais.containsRecord(p.canal.get())); },
     0,
     {50}},
    {"botao_ir",
     [](Ambiente& a) { return a.edicao.apagarIR(a.p.ir); },
     [](Projeto& p) -> std::shared_ptr<TIdObject> { return p.ir; },
     {60},
     [](Projeto& p) { EXPECT_FALSE(p.canal->liavsirs.containsRecord(p.ir.get())); },
     0,
     {60}},
    {"cortina",
     [](Ambiente& a) { return a.edicao.apagarCortina(a.p.cortina); },
     [](Projeto& p) -> std::shared_ptr<TIdObject> { return p.cortina; },
     {70},
     [](Projeto& p) { EXPECT_FALSE(p.moduloCortinas->lcargas.containsRecord(p.cortina.get())); },
     0,
     {70}},
};

class Exclusoes : public ::testing::TestWithParam<CasoExclusao> {};

TEST_P(Exclusoes, ApagaComACascata)
{
    const CasoExclusao& c = GetParam();
    Ambiente a;
    if (std::string(c.nome) == "iav") {
        a.p.modulo->iav_filho = a.p.blaster;
        a.p.blaster->dispositivo_pai = a.p.modulo;
    }
    const auto alvo = c.alvo(a.p);
    const TResultado r = QCoro::waitFor(c.apagar(a));
    ASSERT_TRUE(r.ok()) << r.mensagem().toStdString();
    EXPECT_EQ(a.s.apagados(), c.apagados);
    EXPECT_EQ(a.sel.ptodelete, alvo) << "the next rebuild completes the removal";
    c.conferir(a.p);
}

// The service fails the target (or a record of its cascade): that record
// keeps its id and its place, the rebuild mark is cleared when it is the
// target's, and the service's message is answered.
TEST_P(Exclusoes, FalhaMantemORegistro)
{
    const CasoExclusao& c = GetParam();
    for (const bool recusar : {false, true}) {
        SCOPED_TRACE(recusar ? "answer 0" : "service error");
        Ambiente a;
        const auto alvo = c.alvo(a.p);
        a.s.falha = c.falhaNoMeio != 0 ? c.falhaNoMeio : alvo->id;
        a.s.recusar = recusar;
        const TResultado r = QCoro::waitFor(c.apagar(a));
        ASSERT_FALSE(r.ok());
        EXPECT_EQ(r.mensagem(), recusar ? TExclusao::textoFalha : QStringLiteral("O servidor recusou a exclusão."));
        if (c.falhaNoMeio == 0) {
            EXPECT_EQ(alvo->id, a.s.falha) << "its id restored";
            EXPECT_EQ(a.sel.ptodelete, nullptr) << "the rebuild keeps it";
        } else {
            EXPECT_EQ(a.sel.ptodelete, alvo);
        }
        EXPECT_EQ(a.s.apagados(), c.enviadosNaFalha);
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, Exclusoes, ::testing::ValuesIn(kExclusoes),
                         [](const auto& info) { return std::string(info.param.nome); });

// A failure in the middle of a cascade: the device and its keypad go, the
// blaster whose deletion failed stays where it was with its id.
TEST(ExclusaoEmCascata, FalhaNoMeioMantemSoOQueFalhou)
{
    Ambiente a;
    a.s.falha = 30;
    const TResultado r = QCoro::waitFor(a.edicao.apagarDispositivo(a.p.modulo, a.p.central));
    ASSERT_FALSE(r.ok());
    EXPECT_FALSE(a.p.central->ldispositivos.containsRecord(a.p.modulo.get()));
    EXPECT_FALSE(a.p.central->lkeypads.containsRecord(a.p.keypad.get()));
    EXPECT_TRUE(a.p.central->liavs.containsRecord(a.p.blaster.get()));
    EXPECT_EQ(a.p.blaster->id, 30);
    EXPECT_EQ(a.sel.ptodelete, a.p.modulo);
}

// Never stored (id 0): nothing is sent; the cascade's records leave their
// tables at once, the target is left to the rebuild.
TEST(ExclusaoEmCascata, NuncaSalvoNaoVaiAoServico)
{
    Ambiente a;
    for (TIdObject* r : std::initializer_list<TIdObject*>{a.p.modulo.get(), a.p.blaster.get(), a.p.keypad.get()})
        r->id = 0;
    const TResultado r = QCoro::waitFor(a.edicao.apagarDispositivo(a.p.modulo, a.p.central));
    ASSERT_TRUE(r.ok());
    EXPECT_TRUE(a.s.rio.calls.isEmpty());
    EXPECT_EQ(a.p.modulo->id, 0) << "negating 0 would insert it";
    EXPECT_TRUE(a.p.central->ldispositivos.containsRecord(a.p.modulo.get()));
    EXPECT_FALSE(a.p.central->liavs.containsRecord(a.p.blaster.get()));
    EXPECT_FALSE(a.p.central->lkeypads.containsRecord(a.p.keypad.get()));
    EXPECT_EQ(a.sel.ptodelete, a.p.modulo);
}

// Several failures of one cascade: each distinct message once, in order.
TEST(ExclusaoEmCascata, MensagensDistintasUmaPorLinha)
{
    Ambiente a;
    a.s.rio.answer = [](const FakeRio::Call& c) -> int {
        const int id = c.args.first().toInt();
        if (id == 20 || id == 40)
            throw CloudError(CloudError::Kind::Timeout, QStringLiteral("O servidor não respondeu a tempo."));
        if (id == 30)
            return 0;
        return id;
    };
    const TResultado r = QCoro::waitFor(a.edicao.apagarDispositivo(a.p.modulo, a.p.central));
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.mensagem(), QStringLiteral("O servidor não respondeu a tempo.\n") + TExclusao::textoFalha);
    EXPECT_EQ(a.sel.ptodelete, nullptr);
    EXPECT_EQ(a.p.central->ldispositivos.Count(), 2);
    EXPECT_EQ(a.p.central->lkeypads.Count(), 2);
}

// --- allocation ------------------------------------------------------------------

TEST(Alocacao, EnderecoDaCortina)
{
    struct Caso {
        const char* nome;
        QList<int> usados;
        int esperado;
    };
    const Caso casos[] = {
        {"módulo vazio", {}, 1},
        {"o primeiro livre", {1, 2, 4}, 3},
        {"fora da faixa não conta", {0, 16, 99, -1}, 1},
        {"o último livre", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, 15},
        {"todos ocupados", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Tdispositivos m;
        for (int e : c.usados) {
            auto cortina = std::make_shared<Tcargas>();
            cortina->mac = e;
            m.lcargas.append(cortina);
        }
        EXPECT_EQ(TAlocacao::enderecoCortina(&m), c.esperado);
    }
    EXPECT_EQ(TAlocacao::enderecoCortina(nullptr), 1);
}

TEST(Alocacao, TeclaDoBotaoIR)
{
    Tiavs blaster;
    EXPECT_EQ(TAlocacao::teclaIR(&blaster), 1);
    EXPECT_EQ(TAlocacao::teclaIR(nullptr), 1);
    // Keys are shared by every channel of the blaster.
    for (int c = 0; c < 2; ++c) {
        auto canal = std::make_shared<Tiavscanais>();
        for (int k = 1 + c * 24; k <= 24 + c * 24; ++k) {
            auto ir = std::make_shared<Tiavsirs>();
            ir->key = k;
            canal->liavsirs.append(ir);
        }
        blaster.liavscanais.append(canal);
    }
    EXPECT_EQ(TAlocacao::teclaIR(&blaster), TAlocacao::TeclaCheia);
    blaster.liavscanais[1]->liavsirs[5]->key = 0; // a button without a key frees 30
    EXPECT_EQ(TAlocacao::teclaIR(&blaster), 30);
}

// --- new records ------------------------------------------------------------------

// The first free address is taken; a deleted curtain's address is given again.
TEST(Inclusao, CortinaNoPrimeiroEnderecoLivreEReusoDepoisDeApagar)
{
    Ambiente a;
    std::shared_ptr<Tcargas> segunda;
    for (int esperado : {2, 3}) {
        const auto nova = QCoro::waitFor(a.edicao.incluirCortina(a.p.moduloCortinas));
        ASSERT_TRUE(nova.resultado.ok());
        EXPECT_EQ(nova.registro->mac, esperado);
        EXPECT_EQ(nova.registro->nome, QStringLiteral("Cortinas %1").arg(esperado));
        EXPECT_EQ(nova.registro->tipo, 8);
        EXPECT_EQ(nova.registro->canal, 1);
        EXPECT_EQ(nova.registro->dispositivos_id, 21);
        EXPECT_GT(nova.registro->id, 500);
        if (esperado == 2)
            segunda = nova.registro;
    }
    ASSERT_TRUE(QCoro::waitFor(a.edicao.apagarCortina(segunda)).ok());
    EXPECT_FALSE(a.p.moduloCortinas->lcargas.containsRecord(segunda.get()));
    const auto denovo = QCoro::waitFor(a.edicao.incluirCortina(a.p.moduloCortinas));
    ASSERT_TRUE(denovo.resultado.ok());
    EXPECT_EQ(denovo.registro->mac, 2);
    EXPECT_EQ(a.p.moduloCortinas->lcargas.Count(), 3);
}

TEST(Inclusao, ModuloCheioDaEnderecoZero)
{
    Ambiente a;
    for (int e = 2; e <= 15; ++e) {
        auto c = std::make_shared<Tcargas>();
        c->mac = e;
        a.p.moduloCortinas->lcargas.append(c);
    }
    const auto nova = QCoro::waitFor(a.edicao.incluirCortina(a.p.moduloCortinas));
    EXPECT_EQ(nova.registro->mac, 0);
}

// Refused, a new record stays in its table with id 0, marked unsaved, and
// the message to show names it.
TEST(Inclusao, RecusadoFicaNaTabelaMarcadoNaoSalvo)
{
    struct Caso {
        const char* nome;
        bool erro; // a service error rather than the answer 0
        QString mensagemCortina;
    };
    const QString falhaCortina = QStringLiteral(
        "Não foi possível salvar no servidor a cortina Cortinas 2. Clique no disquete da cortina para tentar de novo.");
    for (const Caso& c : {Caso{"resposta 0", false, falhaCortina},
                          Caso{"erro do serviço", true, falhaCortina + QStringLiteral("\nO servidor caiu.")}}) {
        SCOPED_TRACE(c.nome);
        Ambiente a;
        a.s.rio.answer = [&c](const FakeRio::Call&) -> int {
            if (c.erro)
                throw CloudError(CloudError::Kind::Http, QStringLiteral("O servidor caiu."), QStringLiteral("HTTP 502"));
            return 0;
        };
        const auto cortina = QCoro::waitFor(a.edicao.incluirCortina(a.p.moduloCortinas));
        ASSERT_FALSE(cortina.resultado.ok());
        EXPECT_EQ(cortina.resultado.mensagem(), c.mensagemCortina);
        const auto canal = QCoro::waitFor(a.edicao.incluirCanal(a.p.blaster));
        ASSERT_FALSE(canal.resultado.ok());
        EXPECT_EQ(canal.resultado.mensagem(), QString::fromUtf8(kTextoFalhaSalvar));
        const auto ir = QCoro::waitFor(a.edicao.incluirIR(a.p.canal, a.p.blaster));
        ASSERT_FALSE(ir.resultado.ok());
        EXPECT_EQ(ir.resultado.mensagem(), QString::fromUtf8(kTextoFalhaSalvar));
        for (const std::shared_ptr<TIdObject>& r :
             std::initializer_list<std::shared_ptr<TIdObject>>{cortina.registro, canal.registro, ir.registro}) {
            EXPECT_EQ(r->id, 0);
            EXPECT_TRUE(a.edicao.pendentes().pendente(r.get()));
        }
        EXPECT_TRUE(a.p.moduloCortinas->lcargas.containsRecord(cortina.registro.get()));
        EXPECT_TRUE(a.p.blaster->liavscanais.containsRecord(canal.registro.get()));
        EXPECT_TRUE(a.p.canal->liavsirs.containsRecord(ir.registro.get()));
    }
}

TEST(Inclusao, CanalEBotaoIR)
{
    Ambiente a;
    a.p.blaster->nome = QStringLiteral("IR Sala");
    a.p.ir->key = 1;
    const auto canal = QCoro::waitFor(a.edicao.incluirCanal(a.p.blaster));
    ASSERT_TRUE(canal.resultado.ok());
    EXPECT_EQ(canal.registro->nome, QStringLiteral("Canal de IR Sala"));
    EXPECT_EQ(canal.registro->numero, 1) << "numbered by the channels before it";
    EXPECT_EQ(canal.registro->iavs_id, 30);
    EXPECT_EQ(canal.registro->icones_id, 9);
    // The new channel's first button takes the blaster's first free key.
    const auto ir = QCoro::waitFor(a.edicao.incluirIR(canal.registro, a.p.blaster));
    ASSERT_TRUE(ir.resultado.ok());
    EXPECT_EQ(ir.registro->key, 2);
    EXPECT_EQ(ir.registro->iavs_canais_id, canal.registro->id);
    EXPECT_EQ(ir.registro->icones_id, 1);
    EXPECT_FALSE(a.edicao.pendentes().pendente(ir.registro.get()));
}

// --- the tiles' saves --------------------------------------------------------------

TEST(SalvarDoPainel, LimpaAMarcaSoSeNaoMudouDuranteOSalvamento)
{
    Ambiente a;
    a.edicao.pendentes().marcar(a.p.ir);
    ASSERT_TRUE(QCoro::waitFor(a.edicao.salvarDoPainel(a.p.ir)));
    EXPECT_FALSE(a.edicao.pendentes().pendente(a.p.ir.get()));

    a.s.falha = 60;
    a.s.recusar = true;
    EXPECT_FALSE(QCoro::waitFor(a.edicao.salvarDoPainel(a.p.ir)));
    EXPECT_TRUE(a.edicao.pendentes().pendente(a.p.ir.get())) << "a refused save leaves it marked";
}

// Each service has its own registry: nothing is shared between two windows.
TEST(SalvarDoPainel, RegistroDeCadaServico)
{
    Ambiente a, b;
    a.edicao.pendentes().marcar(a.p.ir);
    EXPECT_TRUE(a.edicao.pendentes().pendente(a.p.ir.get()));
    EXPECT_FALSE(b.edicao.pendentes().pendente(a.p.ir.get()));
}

} // namespace
