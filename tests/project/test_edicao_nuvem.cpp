// The editing service against a real orvik-cloud on loopback: what it
// deletes and inserts is what a new login loads.
#include "cloud/RunTask.h"
#include "cloud/SeededCloud.h"

#include "cloud/Sessao.h"
#include "model/Configuracao.h"
#include "common/TestClock.h"
#include "project/EdicaoProjeto.h"

#include <gtest/gtest.h>

using testing_cloud::runTask;

namespace {

class EdicaoNaNuvem : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString erro =
            testing_cloud::iniciarServidor(fx, dir, testing_cloud::projetoDeTeste(QStringLiteral("instalador")));
        ASSERT_TRUE(erro.isEmpty()) << erro.toStdString();
    }
    // A new session, logged in, with the central fully loaded.
    std::unique_ptr<TSessao> entrar()
    {
        auto s = std::make_unique<TSessao>(TConfiguracao::fromEnvironment());
        s->rio().setServer(fx.base());
        if (!runTask(s->send_login(fx.usuario(), fx.senha())))
            return nullptr;
        runTask(s->carregarCentral(s->sel.current_bancodados->lcentrais.at(0), true));
        return s;
    }
    template <class Lista>
    static auto porNome(const Lista& lista, const QString& nome) -> decltype(lista.at(0))
    {
        for (const auto& r : lista)
            if (r->nome == nome)
                return r;
        static const std::remove_cvref_t<decltype(lista.at(0))> nenhum;
        return nenhum;
    }

    QTemporaryDir dir;
    CloudServerFixture fx;
    TestClock relogio;
};

TEST_F(EdicaoNaNuvem, ApagadosNaoVoltamNoProximoLogin)
{
    {
        auto s = entrar();
        ASSERT_TRUE(s);
        TEdicaoProjeto edicao(*s, relogio);
        auto central = s->sel.current_bancodados->lcentrais.at(0);
        ASSERT_EQ(central->liavs.Count(), 1);
        auto iav = central->liavs.at(0);
        auto tv = porNome(iav->liavscanais, QStringLiteral("TV"));
        ASSERT_TRUE(tv);
        auto volume = porNome(tv->liavsirs, QStringLiteral("Volume +"));
        ASSERT_TRUE(volume);
        ASSERT_TRUE(runTask(edicao.apagarIR(volume)).ok());
        auto som = porNome(iav->liavscanais, QStringLiteral("Som"));
        ASSERT_TRUE(runTask(edicao.apagarCanal(som)).ok());
        auto rele = porNome(central->ldispositivos, QStringLiteral("Relé"));
        ASSERT_TRUE(rele);
        ASSERT_TRUE(runTask(edicao.apagarDispositivo(rele, central)).ok());
        EXPECT_FALSE(central->ldispositivos.containsRecord(rele.get()));
    }
    auto s = entrar();
    ASSERT_TRUE(s);
    auto central = s->sel.current_bancodados->lcentrais.at(0);
    auto iav = central->liavs.at(0);
    EXPECT_FALSE(porNome(iav->liavscanais, QStringLiteral("Som")));
    auto tv = porNome(iav->liavscanais, QStringLiteral("TV"));
    ASSERT_TRUE(tv);
    ASSERT_EQ(tv->liavsirs.Count(), 1);
    EXPECT_EQ(tv->liavsirs.at(0)->nome, QStringLiteral("Liga"));
    EXPECT_FALSE(porNome(central->ldispositivos, QStringLiteral("Relé")));
    EXPECT_TRUE(porNome(central->ldispositivos, QStringLiteral("Dimmer")));
}

// New curtains take the first free address; a deleted one's address is
// given again, and the service keeps what was given.
TEST_F(EdicaoNaNuvem, CortinasComEnderecoLivreEReuso)
{
    {
        auto s = entrar();
        ASSERT_TRUE(s);
        TEdicaoProjeto edicao(*s, relogio);
        auto central = s->sel.current_bancodados->lcentrais.at(0);
        auto modulo = porNome(central->ldispositivos, QStringLiteral("Relé"));
        ASSERT_TRUE(modulo);
        modulo->lcargas.clear(); // a curtain module of its own
        QList<std::shared_ptr<Tcargas>> novas;
        for (int i = 0; i < 3; ++i) {
            const auto nova = runTask(edicao.incluirCortina(modulo));
            ASSERT_TRUE(nova.resultado.ok()) << nova.resultado.mensagem().toStdString();
            EXPECT_GT(nova.registro->id, 0);
            EXPECT_EQ(nova.registro->mac, i + 1);
            novas << nova.registro;
        }
        ASSERT_TRUE(runTask(edicao.apagarCortina(novas[1])).ok());
        const auto denovo = runTask(edicao.incluirCortina(modulo));
        ASSERT_TRUE(denovo.resultado.ok());
        EXPECT_EQ(denovo.registro->mac, 2);
        EXPECT_NE(denovo.registro->id, novas[1]->id);
    }
    auto s = entrar();
    ASSERT_TRUE(s);
    auto central = s->sel.current_bancodados->lcentrais.at(0);
    auto modulo = porNome(central->ldispositivos, QStringLiteral("Relé"));
    ASSERT_TRUE(modulo);
    QList<int> enderecos;
    for (const auto& c : modulo->lcargas)
        if (c->tipo == 8)
            enderecos << c->mac;
    std::sort(enderecos.begin(), enderecos.end());
    EXPECT_EQ(enderecos, (QList<int>{1, 2, 3}));
}

} // namespace
