// Curtains page against orvik-cloud and a simulated central: the add button
// follows the RTS reply, curtains get the addresses 1, 2, ... (a deleted one
// is given again), the motor tests reach the central, a failed save is shown
// and the tile stays ready to save again.
#include "Projetos.h"

#include "cloud/Sessao.h"
#include "lan/Main_Form.h"
#include "widgets/GatewayPanels.h"
#include "widgets/Image.h"
#include "wizard/MainEstrutura.h"
#include "wizard/PaginaCortinas.h"

#include <QLabel>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace paginas;

namespace {

class Cortinas : public ::testing::Test {
protected:
    void abrirModulo(const QStringList& extras = {})
    {
        ASSERT_EQ(b.iniciarNuvem(projetoSala()), QString());
        ASSERT_TRUE(b.iniciarSim(ipSala, macSala, QStringLiteral("Central Sala"), extras));
        ASSERT_TRUE(b.entrar());
        ASSERT_TRUE(b.descoberta(macSala, ipSala)) << b.diagnostico();
        ASSERT_TRUE(b.selecionar(macSala));
        auto sala = b.central(macSala);
        modulo = sala->ldispositivos.at(sala->ldispositivos.getIndexByMac(1600));
        QSignalSpy rts(&b.w->contexto().link, &TMainOrvik::respostaRTS);
        ASSERT_TRUE(b.abrir(modulo, modulo->carousel_item));
        ASSERT_EQ(b.w->navegacao().paginaAtual(), PaginaCortinas);
        EXPECT_EQ(b.w->findChild<QLabel*>(QStringLiteral("TextNameCortinas"))->text(), QStringLiteral("Cortinas"));
        ASSERT_TRUE(esperar([&] { return b.sims.first()->textosUDP().contains(QStringLiteral("REGISTER RTS")); }))
            << b.sims.first()->textosUDP().join(QLatin1Char('|')).toStdString() << "\n"
            << b.w->contexto().link.MemoLog().join(QLatin1Char('\n')).toStdString();
        ASSERT_TRUE(esperar([&] { return rts.count() == 1; })); // the reply
    }

    bool adicionar()
    {
        const int antes = modulo->lcargas.Count();
        clicar(b.w->navegacao().botao(QStringLiteral("ButtonCortinaAdicionar")));
        return esperar([&] { return modulo->lcargas.Count() == antes + 1 && !b.w->acoes().ocupado(); });
    }

    QList<int> enderecos() const
    {
        QList<int> r;
        for (const auto& c : modulo->lcargas)
            r << c->mac;
        return r;
    }

    Bancada b;
    std::shared_ptr<Tdispositivos> modulo;
};

TEST_F(Cortinas, EnderecosSeguidosTestesDoMotorEUmEnderecoApagadoVoltaAServir)
{
    ASSERT_NO_FATAL_FAILURE(abrirModulo());
    EXPECT_TRUE(b.w->navegacao().botao(QStringLiteral("ButtonCortinaAdicionar"))->isVisible());
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(adicionar());
    EXPECT_EQ(enderecos(), (QList<int>{1, 2, 3}));
    for (const auto& c : modulo->lcargas) {
        EXPECT_GT(c->id, 0);
        EXPECT_EQ(c->nome, QStringLiteral("Cortinas %1").arg(c->mac));
        EXPECT_EQ(c->icones_id, 10);
        EXPECT_EQ(c->canal, 1);
        EXPECT_EQ(c->tipo, 8);
        EXPECT_EQ(c->dispositivos_id, modulo->id);
        auto* p = qobject_cast<TCortinaPanel*>(c->carousel_item.data());
        ASSERT_TRUE(p);
        EXPECT_EQ(p->Endereco(), c->mac);
    }

    // Open, stop and close of the first curtain, in the order of the buttons.
    auto* p = qobject_cast<TCortinaPanel*>(modulo->lcargas.first()->carousel_item.data());
    clicar(p->ImageBotaoAbre);
    clicar(p->ImageBotaoBanco);
    clicar(p->ImageBotaoFecha);
    const QStringList esperados{QStringLiteral("RTSTEST ID%10 MAC%1 CHAN%1 = %250 "),
                                QStringLiteral("RTSTEST ID%10 MAC%1 CHAN%1 = %252 "),
                                QStringLiteral("RTSTEST ID%10 MAC%1 CHAN%1 = %251 ")};
    ASSERT_TRUE(esperar([&] {
        QStringList r;
        for (const QString& t : b.sims.first()->textosUDP())
            if (t.startsWith(QStringLiteral("RTSTEST")))
                r << t;
        return r == esperados;
    })) << b.sims.first()->textosUDP().join(QLatin1Char('|')).toStdString();
    b.w->resize(1100, 780);
    salvarTela(b.w.get(), QStringLiteral("cortinas"));

    // Delete address 2: the next curtain gets it.
    clicar(b.w->navegacao().botao(QStringLiteral("ButtonCortinaApagar")));
    auto segunda = modulo->lcargas.at(1);
    auto* p2 = qobject_cast<TCortinaPanel*>(segunda->carousel_item.data());
    ASSERT_TRUE(p2 && p2->ImageBotaoExclui->isVisible());
    clicar(p2->ImageBotaoExclui);
    ASSERT_TRUE(esperar([&] { return !b.w->acoes().ocupado() && modulo->lcargas.Count() == 2; }));
    EXPECT_EQ(enderecos(), (QList<int>{1, 3}));
    ASSERT_TRUE(adicionar());
    EXPECT_EQ(enderecos(), (QList<int>{1, 3, 2}));
    EXPECT_EQ(b.w->erros().ultimaMensagem(), QString());

    auto s = b.sessaoNova();
    auto guardada = centralPorMac(*s, macSala);
    ASSERT_TRUE(guardada);
    auto m = guardada->ldispositivos.at(guardada->ldispositivos.getIndexByMac(1600));
    QStringList nomes;
    for (const auto& c : m->lcargas)
        nomes << c->nome;
    nomes.sort();
    EXPECT_EQ(nomes, (QStringList{"Cortinas 1", "Cortinas 2", "Cortinas 3"}));
}

TEST_F(Cortinas, RespostaRTSNegativaEscondeOBotaoDeAdicionar)
{
    ASSERT_NO_FATAL_FAILURE(abrirModulo({QStringLiteral("--rts"), QStringLiteral("fail")}));
    ASSERT_TRUE(esperar([&] { return !b.w->navegacao().botao(QStringLiteral("ButtonCortinaAdicionar"))->isVisible(); }, 3000));
}

TEST_F(Cortinas, FalhaAoSalvarAvisaEDeixaACortinaParaSalvarDeNovo)
{
    ASSERT_NO_FATAL_FAILURE(abrirModulo());
    b.cloud.parar();
    ASSERT_TRUE(adicionar());
    auto c = modulo->lcargas.last();
    EXPECT_EQ(c->id, 0);
    EXPECT_EQ(c->mac, 1);
    EXPECT_TRUE(b.w->erros().ultimaMensagem().contains(QStringLiteral("Não foi possível salvar no servidor")))
        << b.w->erros().ultimaMensagem().toStdString();
    auto* p = qobject_cast<TCortinaPanel*>(c->carousel_item.data());
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->Modificado());
    EXPECT_TRUE(p->ImageBotaoValida->isVisible());
    EXPECT_FALSE(b.w->acoes().esperaVisivel());
}

} // namespace
