// Centrals page against orvik-cloud and simulated centrals: discovery adds a
// new central (stored, with its mark) and updates a known one (new address,
// name kept); a new discovery clears the marks; selecting a central loads
// its devices.
#include "Projetos.h"

#include "cloud/Sessao.h"
#include "dialogs/aboutboxfrm.h"
#include "widgets/GatewayPanels.h"
#include "widgets/Image.h"
#include "wizard/MainEstrutura.h"
#include "wizard/PaginaCentrais.h"

#include <QLineEdit>

#include <gtest/gtest.h>

using namespace paginas;

namespace {

bool marcada(const std::shared_ptr<Tcentral>& c)
{
    auto* p = c ? qobject_cast<TPanelItem*>(c->carousel_item.data()) : nullptr;
    return p && p->ImageBotaoValida && p->ImageBotaoValida->isVisible();
}

class Centrais : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(b.iniciarNuvem(projetoSala()), QString());
        ASSERT_TRUE(b.iniciarSim(ipSala, macSala, QStringLiteral("Nome da Central")));
        ASSERT_TRUE(b.iniciarSim(ipNova, macNova, QStringLiteral("Central Nova")));
        QObject::connect(frmAbout(), &TCaixaBase::fechado, &contexto,
                         [this](int) { textosDaEspera << frmAbout()->texto(); });
        ASSERT_TRUE(b.entrar());
    }
    QStringList textosDaEspera;
    QObject contexto; // ends the connection to the shared box with the test
    Bancada b;
};

TEST_F(Centrais, DescobertaAtualizaAConhecidaEAcrescentaANovaSalvaNaNuvem)
{
    ASSERT_TRUE(esperar([&] { return b.central(macNova) && b.central(macNova)->id > 0; }));
    auto sala = b.central(macSala);
    auto nova = b.central(macNova);
    ASSERT_TRUE(sala);
    EXPECT_EQ(sala->IP, ipSala);
    EXPECT_TRUE(sala->ativo);
    EXPECT_EQ(sala->nome, QStringLiteral("Central Sala")); // the stored name stays
    EXPECT_EQ(sala->versao_firmware, QStringLiteral("3.2.1"));
    EXPECT_EQ(nova->nome, QStringLiteral("Central Nova"));
    EXPECT_EQ(nova->IP, ipNova);
    EXPECT_TRUE(marcada(sala));
    EXPECT_TRUE(marcada(nova));
    // Added once, at the end, after the project's own central.
    auto& lista = b.w->contexto().sessao.sel.current_bancodados->lcentrais;
    EXPECT_EQ(lista.indexOf(sala), 0);
    int vezes = 0;
    for (const auto& c : lista)
        vezes += c->mac == macNova;
    EXPECT_EQ(vezes, 1);
    EXPECT_EQ(b.w->erros().ultimaMensagem(), QString());
    // The first discovery after the login: the timed box for 3 s.
    EXPECT_TRUE(textosDaEspera.contains(TPaginaCentrais::textoProcurando));
    EXPECT_TRUE(b.relogio.esperasLongas.contains(TPaginaCentrais::tempoProcurandoMs));
    b.w->navegacao().irPara(PaginaCentrais);
    salvarTela(b.w.get(), QStringLiteral("centrais"));

    // Stored on the service, with its link to the user, and the new version.
    auto s = b.sessaoNova(false);
    ASSERT_TRUE(s);
    auto guardada = centralPorMac(*s, macNova);
    ASSERT_TRUE(guardada);
    EXPECT_EQ(guardada->id, nova->id);
    EXPECT_EQ(guardada->nome, QStringLiteral("Central Nova"));
    EXPECT_EQ(s->linksDaCentral(*guardada).size(), 1);
    auto salaGuardada = centralPorMac(*s, macSala);
    ASSERT_TRUE(salaGuardada);
    EXPECT_EQ(salaGuardada->nome, QStringLiteral("Central Sala"));
    EXPECT_EQ(salaGuardada->versao_firmware, QStringLiteral("3.2.1"));
}

TEST_F(Centrais, ReconhecerApagaAsMarcasNaHoraEAsRespostasAsDevolvem)
{
    ASSERT_TRUE(esperar([&] { return marcada(b.central(macSala)); }));
    // A central whose simulator has stopped does not answer and stays unmarked.
    b.sims.first()->parar();
    clicar(b.w->navegacao().botao(QStringLiteral("ImageToolCentraisReconhecer")));
    EXPECT_FALSE(b.central(macSala)->ativo);
    EXPECT_FALSE(marcada(b.central(macSala)));
    EXPECT_FALSE(marcada(b.central(macNova)));
    // An answer of the stopped one would have come before the running one's.
    ASSERT_TRUE(esperar([&] { return marcada(b.central(macNova)); }));
    EXPECT_FALSE(marcada(b.central(macSala)));
    EXPECT_FALSE(b.central(macSala)->ativo);
}

TEST_F(Centrais, ReconhecerMostraProcurandoCentraisPeloTempoDaBusca)
{
    ASSERT_TRUE(esperar([] { return !frmAbout()->isVisible(); }));
    textosDaEspera.clear();
    clicar(b.w->navegacao().botao(QStringLiteral("ImageToolCentraisReconhecer")));
    ASSERT_TRUE(esperar([] { return frmAbout()->isVisible(); }, 2000));
    EXPECT_EQ(frmAbout()->texto(), TPaginaCentrais::textoProcurando);
    EXPECT_TRUE(frmAbout()->emEsperaModal());
    salvarTela(frmAbout(), QStringLiteral("centrais_reconhecer_espera"));
    // Answers are matched while it is up; it closes by itself after the search time.
    ASSERT_TRUE(esperar([] { return !frmAbout()->isVisible(); }, 5000));
    EXPECT_EQ(textosDaEspera, QStringList{TPaginaCentrais::textoProcurando});
    ASSERT_TRUE(esperar([&] { return marcada(b.central(macNova)); }));
}

TEST_F(Centrais, SelecionarUmaCentralCarregaSeusDispositivos)
{
    ASSERT_TRUE(b.selecionar(macSala));
    auto sala = b.central(macSala);
    EXPECT_EQ(b.w->contexto().sessao.sel.current_central, sala);
    QStringList nomes;
    for (QWidget* p : b.w->navegacao().paineis(PaginaDispositivos))
        nomes << qobject_cast<TPanelItem*>(p)->Text();
    EXPECT_EQ(nomes, (QStringList{"Dimmer", "IR Blaster", "IR sem blaster", "Relé", "Cortinas"}));
    ASSERT_EQ(sala->ldispositivos.Count(), 5);
    EXPECT_EQ(sala->ldispositivos.at(0)->lcargas.Count(), 2);
    EXPECT_EQ(sala->liavs.Count(), 1);
    EXPECT_EQ(sala->liavs.at(0)->liavscanais.Count(), 1);
    EXPECT_FALSE(b.w->acoes().esperaVisivel());
    salvarTela(b.w.get(), QStringLiteral("dispositivos"));
}

} // namespace
