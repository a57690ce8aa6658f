// IR buttons page against orvik-cloud: a name committed with Enter is saved
// by every way out of the page; with the service down, a rename, its failed
// save and a failed new button all stay marked unsaved through the carousel
// rebuild, and are stored once the service is back.
#include "Projetos.h"

#include "cloud/Sessao.h"
#include "widgets/GatewayPanels.h"
#include "widgets/Image.h"
#include "wizard/MainEstrutura.h"
#include "wizard/PaginaIAVs.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace paginas;

namespace {

QJsonArray projetoIR()
{
    using A = QJsonArray;
    return A{obj({
        {"nome", "Central Sala"}, {"mac", macSala}, {"versao_firmware", "2.1"}, {"icones_id", 1}, {"indice", 1},
        {"dispositivos", A{obj({{"nome", "IR Blaster"}, {"tipo", 4}, {"versao", "1"}, {"mac", 1300}, {"icones_id", 3}})}},
        {"iavs", A{obj({{"nome", "IR Blaster"}, {"mac", 1300}, {"modelo", 4},
                        {"canais", A{obj({{"nome", "Televisão"}, {"numero", 0}, {"icones_id", 11},
                                          {"botoes", A{obj({{"nome", "Volume +"}, {"key", 1}, {"icones_id", 1}}),
                                                       obj({{"nome", "Volume -"}, {"key", 2}, {"icones_id", 1}})}}})}}})}},
    })};
}

class BotoesIR : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(b.iniciarNuvem(projetoIR()), QString());
        ASSERT_TRUE(b.iniciarSim(ipSala, macSala, QStringLiteral("Central Sala")));
        ASSERT_TRUE(b.entrar());
        ASSERT_TRUE(b.descoberta(macSala, ipSala)) << b.diagnostico();
        ASSERT_TRUE(b.selecionar(macSala));
        auto sala = b.central(macSala);
        ASSERT_EQ(sala->liavs.Count(), 1);
        iav = sala->liavs.at(0);
        b.w->pagina<TPaginaIAVs>().ScrollBoxIAVsOnClick(nullptr, iav);
        ASSERT_EQ(iav->liavscanais.Count(), 1);
        canal = iav->liavscanais.at(0);
        ASSERT_TRUE(b.abrir(canal, canal->carousel_item));
        ASSERT_TRUE(esperar([&] { return b.w->navegacao().paginaAtual() == PaginaIRs && !b.w->acoes().ocupado(); }));
        ASSERT_EQ(canal->liavsirs.Count(), 2);
    }

    TIAVsCanaisIRsGatewayIRPanel* tile(const QString& nome)
    {
        for (QWidget* p : b.w->navegacao().paineis(PaginaIRs))
            if (auto* t = qobject_cast<TIAVsCanaisIRsGatewayIRPanel*>(p); t && t->IR() && t->IR()->nome == nome)
                return t;
        return nullptr;
    }

    // Types a new name into the tile and commits it with Enter.
    bool renomear(TIAVsCanaisIRsGatewayIRPanel* t, const QString& novo)
    {
        QApplication::setActiveWindow(b.w.get());
        t->EditNome->setFocus();
        if (!esperar([&] { return t->EditNome->hasFocus(); }, 3000))
            return false;
        t->EditNome->selectAll();
        QTest::keyClicks(t->EditNome, novo);
        QTest::keyClick(t->EditNome, Qt::Key_Return);
        return t->Modificado();
    }

    // The buttons of the channel as the service stores them.
    QStringList nomesGuardados()
    {
        auto s = b.sessaoNova();
        if (!s)
            return {QStringLiteral("<sem sessão>")};
        auto c = centralPorMac(*s, macSala);
        QStringList nomes;
        if (c)
            for (const auto& v : c->liavs)
                for (const auto& k : v->liavscanais)
                    for (const auto& ir : k->liavsirs)
                        nomes << ir->nome;
        nomes.sort();
        return nomes;
    }

    Bancada b;
    std::shared_ptr<Tiavs> iav;
    std::shared_ptr<Tiavscanais> canal;
};

struct Saida {
    const char* nome;
    const char* botao;
    int destino;
};
void PrintTo(const Saida& s, std::ostream* os) { *os << s.nome; }

class SaidasDaPagina : public BotoesIR, public ::testing::WithParamInterface<Saida> {};

TEST_P(SaidasDaPagina, NomeConfirmadoComEnterEhSalvo)
{
    auto* t = tile(QStringLiteral("Volume -"));
    ASSERT_TRUE(t);
    ASSERT_TRUE(renomear(t, QStringLiteral("Volume baixo")));
    clicar(b.w->navegacao().botao(QString::fromLatin1(GetParam().botao)));
    ASSERT_TRUE(esperar([&] { return b.w->navegacao().paginaAtual() == GetParam().destino && !b.w->acoes().ocupado(); }))
        << "página " << b.w->navegacao().paginaAtual() << ": " << b.w->erros().ultimaMensagem().toStdString();
    EXPECT_EQ(nomesGuardados(), (QStringList{QStringLiteral("Volume +"), QStringLiteral("Volume baixo")}));
}

INSTANTIATE_TEST_SUITE_P(Botoes, SaidasDaPagina,
                         ::testing::Values(Saida{"Voltar", "ImageToolIRsVoltar", PaginaControles},
                                           Saida{"Inicio", "ImageToolIRsInicio", PaginaDispositivos},
                                           Saida{"Avancar", "ImageToolIRsAvancar", PaginaCameras}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(BotoesIR, ComOServicoParadoNadaSePerdeEAvancarSalvaTudoQuandoEleVolta)
{
    b.cloud.parar();
    auto* t = tile(QStringLiteral("Volume -"));
    ASSERT_TRUE(t);
    ASSERT_TRUE(renomear(t, QStringLiteral("Volume baixo")));

    // Its save picture: refused, the tile stays marked.
    clicar(t->ImageBotaoValida);
    ASSERT_TRUE(esperar([&] { return !t->isSaving() && !b.w->acoes().ocupado(); }));
    EXPECT_EQ(b.w->erros().ultimaMensagem(), QStringLiteral("Não foi possível salvar no servidor."));
    EXPECT_TRUE(t->Modificado());

    // A new button: refused too; the carousel is rebuilt.
    clicar(b.w->navegacao().botao(QStringLiteral("ImageToolIRsAdicionar")));
    ASSERT_TRUE(esperar([&] { return canal->liavsirs.Count() == 3 && !b.w->acoes().ocupado(); }));
    EXPECT_EQ(b.w->erros().ultimaMensagem(), QStringLiteral("Não foi possível salvar no servidor."));
    const auto novo = canal->liavsirs.at(2);
    EXPECT_EQ(novo->id, 0);
    auto* renomeado = tile(QStringLiteral("Volume baixo"));
    auto* tileNovo = tile(novo->nome);
    ASSERT_TRUE(renomeado);
    ASSERT_TRUE(tileNovo);
    EXPECT_TRUE(renomeado->Modificado());
    EXPECT_TRUE(renomeado->ImageBotaoValida->isVisible());
    EXPECT_TRUE(tileNovo->Modificado()) << "a button that was not stored is shown unsaved";
    EXPECT_TRUE(tileNovo->ImageBotaoValida->isVisible());
    EXPECT_FALSE(tile(QStringLiteral("Volume +"))->Modificado());
    salvarTela(b.w.get(), QStringLiteral("irs_servico_parado"));

    // Leaving while the service is down keeps the page and the marks.
    clicar(b.w->navegacao().botao(QStringLiteral("ImageToolIRsVoltar")));
    ASSERT_TRUE(esperar([&] { return !b.w->acoes().ocupado(); }));
    EXPECT_EQ(b.w->navegacao().paginaAtual(), int(PaginaIRs));
    EXPECT_TRUE(tile(QStringLiteral("Volume baixo"))->Modificado());

    // The service comes back: Avançar stores the rename and the new button.
    ASSERT_TRUE(b.cloud.reiniciar()) << b.cloud.erro().toStdString();
    clicar(b.w->navegacao().botao(QStringLiteral("ImageToolIRsAvancar")));
    ASSERT_TRUE(esperar([&] { return b.w->navegacao().paginaAtual() == PaginaCameras && !b.w->acoes().ocupado(); }))
        << b.w->erros().ultimaMensagem().toStdString();
    EXPECT_GT(novo->id, 0);
    QStringList esperado{QStringLiteral("Volume +"), QStringLiteral("Volume baixo"), novo->nome};
    esperado.sort();
    EXPECT_EQ(nomesGuardados(), esperado);

    // Reopened, nothing is marked any more.
    b.w->navegacao().irPara(PaginaIRs);
    b.w->pagina<TPaginaIAVs>().makeScrollBoxIAVsCanaisIRs();
    for (QWidget* p : b.w->navegacao().paineis(PaginaIRs))
        EXPECT_FALSE(qobject_cast<TPanelItem*>(p)->Modificado());
    salvarTela(b.w.get(), QStringLiteral("irs_servico_de_volta"));
}

} // namespace
