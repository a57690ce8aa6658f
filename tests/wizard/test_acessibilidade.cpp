// The wizard from the keyboard and through a screen reader: page headers read
// their Portuguese titles, Tab goes round each page in reading order and
// reaches the toolbar from every control, Enter in "Usuário" goes on to
// "Senha", a central is opened from the keyboard, the way back to the login
// clears the password, and messages come in the program's own box.
#include "Ajuda.h"
#include "common/JanelaDeTeste.h"
#include "model/Temporizador.h"
#include "widgets/Image.h"
#include "wizard/ExecutorAcoes.h"
#include "wizard/Paginas.h"
#include "wizard/RelatorErros.h"

#include "dialogs/mensagemfrm.h"
#include "model/NomesPadrao.h"
#include "widgets/GatewayPanels.h"
#include "widgets/Image.h"
#include "widgets/PanelCarrossel.h"
#include "widgets/VelAdvScrollBox.h"
#include "wizard/MainEstrutura.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

class Acessibilidade : public ::testing::Test {
protected:
    void SetUp() override
    {
        w.reset(ajuda::novaJanela());
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }
    // The page's centrals carousel with n tiles (records never stored).
    void centrais(int n)
    {
        banco = std::make_shared<TBancoDados>();
        for (int i = 0; i < n; ++i) {
            auto c = std::make_shared<Tcentral>();
            c->nome = QStringLiteral("Central %1").arg(i + 1);
            c->mac = QStringLiteral("00-11-22-33-44-0%1").arg(i);
            c->bancodados_pai = banco;
            banco->lcentrais.append(c);
        }
        w->contexto().sessao.sel.current_bancodados = banco;
        w->navegacao().irPara(PaginaCentrais);
        w->pagina<TPaginaCentrais>().makeScrollBoxCentrais();
        QApplication::processEvents();
    }
    QWidget* foco() const { return QApplication::focusWidget(); }
    void tab(bool paraTras = false)
    {
        QWidget* alvo = foco() ? foco() : w.get();
        if (paraTras)
            QTest::keyClick(alvo, Qt::Key_Backtab, Qt::ShiftModifier);
        else
            QTest::keyClick(alvo, Qt::Key_Tab);
    }
    std::unique_ptr<TMainEstrutura> w;
    std::shared_ptr<TBancoDados> banco;
};

TEST_F(Acessibilidade, CabecalhosLeemOTituloDaPagina)
{
    const char* titulos[NumPaginas] = {"Login", "Centrais", "Dispositivos", "Cortinas", "IR Blasters",
                                       "Controles remotos", "Botões de controle remoto", "Câmeras",
                                       "Configurações", "Conclusão", "Cadastro"};
    for (int p = 0; p < NumPaginas; ++p) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w->navegacao().frame(p).imagemNav);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(QAccessible::Name), QString::fromUtf8(titulos[p])) << p;
        EXPECT_EQ(a->role(), QAccessible::Heading) << p;
        EXPECT_FALSE(a->text(QAccessible::Name).startsWith(QStringLiteral("Tab"))) << p;
    }
    QAccessibleInterface* dispositivos = QAccessible::queryAccessibleInterface(w->navegacao().frame(PaginaDispositivos).imagemNav);
    EXPECT_EQ(dispositivos->text(QAccessible::Description), QStringLiteral("Etapa 3 de 6"));
}

TEST_F(Acessibilidade, LoginEnterNoUsuarioVaiParaASenhaETabDaAVolta)
{
    ASSERT_EQ(w->navegacao().paginaAtual(), PaginaLogin);
    ASSERT_EQ(foco(), w->findChild<QLineEdit*>(QStringLiteral("EditUsuario")));
    QTest::keyClicks(w->findChild<QLineEdit*>(QStringLiteral("EditUsuario")), QStringLiteral("ana"));
    QTest::keyClick(w->findChild<QLineEdit*>(QStringLiteral("EditUsuario")), Qt::Key_Return);
    EXPECT_EQ(foco(), w->findChild<QLineEdit*>(QStringLiteral("EditSenha")));
    EXPECT_EQ(w->navegacao().paginaAtual(), PaginaLogin); // no login from the user box
    EXPECT_FALSE(w->acoes().ocupado());

    const QList<QWidget*> esperado = {w->findChild<TImage*>(QStringLiteral("BotaoLoginPanel")), w->navegacao().botao(QStringLiteral("ImageToolLoginCadastro")),
                                      w->navegacao().botao(QStringLiteral("ImageToolLoginRecuperar")), w->findChild<QLineEdit*>(QStringLiteral("EditUsuario")),
                                      w->findChild<QLineEdit*>(QStringLiteral("EditSenha"))};
    QList<QWidget*> vistos;
    for (int i = 0; i < esperado.size(); ++i) {
        tab();
        vistos << foco();
    }
    EXPECT_EQ(vistos, esperado);
    tab(true);
    EXPECT_EQ(foco(), w->findChild<QLineEdit*>(QStringLiteral("EditUsuario")));
    tab(true);
    EXPECT_EQ(foco(), w->navegacao().botao(QStringLiteral("ImageToolLoginRecuperar")));
}

TEST_F(Acessibilidade, CentraisTabPassaPelosTilesEChegaABarra)
{
    centrais(3);
    ASSERT_EQ(w->navegacao().paginaAtual(), PaginaCentrais);
    const auto paineis = w->navegacao().paineis(PaginaCentrais);
    ASSERT_EQ(paineis.size(), 3);
    // From a name box, Tab goes on through the tiles and reaches the toolbar.
    auto* p0 = static_cast<TPanelItem*>(paineis[0]);
    p0->EditNome->setFocus(Qt::TabFocusReason);
    QStringList vistos;
    for (int i = 0; i < 8; ++i) {
        tab();
        vistos << foco()->objectName();
    }
    EXPECT_EQ(vistos, (QStringList{"ImageIcone", "EditNome", "ImageIcone", "EditNome", "ArrowRight",
                                   "ImageToolCentraisInicio", "ImageToolCentraisApagar",
                                   "ImageToolCentraisReconhecer"}));
    // ... and round the page: the left arrow, then the first tile.
    tab();
    EXPECT_EQ(foco(), w->navegacao().carrossel(PaginaCentrais)->ArrowLeft);
    tab();
    EXPECT_EQ(foco(), static_cast<TPanelItem*>(paineis[0])->ImageIcone);
    tab(true);
    tab(true);
    EXPECT_EQ(foco()->objectName(), QStringLiteral("ImageToolCentraisReconhecer"));
}

TEST_F(Acessibilidade, AoMostrarUmaPaginaOFocoVaiParaOPrimeiroTile)
{
    centrais(3);
    ASSERT_TRUE(ajuda::esperar([&] { return foco() != nullptr && w->navegacao().frame(PaginaCentrais).tab->isAncestorOf(foco()); }));
    EXPECT_EQ(foco(), static_cast<TPanelItem*>(w->navegacao().paineis(PaginaCentrais)[0])->ImageIcone);
    // A page without tiles: its first control.
    w->navegacao().irPara(PaginaCameras);
    ASSERT_TRUE(ajuda::esperar([&] { return foco() && w->navegacao().frame(PaginaCameras).tab->isAncestorOf(foco()); }));
    EXPECT_EQ(foco(), w->navegacao().botao(QStringLiteral("ImageToolCameraInicio")));
}

TEST_F(Acessibilidade, UmaCentralSeAbrePeloTecladoEPeloLeitorDeTela)
{
    centrais(2);
    auto* p1 = static_cast<TCentralGatewayIconPanel*>(w->navegacao().paineis(PaginaCentrais)[1]);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(p1->ImageIcone);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::Button);
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("Central 2"));
    EXPECT_TRUE(a->state().focusable);
    int aberturas = 0;
    std::shared_ptr<TIdObject> aberta;
    p1->OnClick = [&](QObject*, const std::shared_ptr<TIdObject>& d) {
        ++aberturas;
        aberta = d;
    };
    p1->ImageIcone->setFocus(Qt::TabFocusReason);
    QTest::keyClick(p1->ImageIcone, Qt::Key_Return);
    EXPECT_EQ(aberturas, 1);
    EXPECT_EQ(aberta, banco->lcentrais[1]);
    a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(aberturas, 2);
}

TEST_F(Acessibilidade, InicioNaPaginaDeCentraisApagaASenha)
{
    w->findChild<QLineEdit*>(QStringLiteral("EditUsuario"))->setText(QStringLiteral("ana"));
    w->findChild<QLineEdit*>(QStringLiteral("EditSenha"))->setText(QStringLiteral("segredo"));
    w->navegacao().irPara(PaginaCentrais);
    ajuda::clicar(w->navegacao().botao(QStringLiteral("ImageToolCentraisInicio")));
    ASSERT_EQ(w->navegacao().paginaAtual(), PaginaLogin);
    EXPECT_TRUE(w->findChild<QLineEdit*>(QStringLiteral("EditSenha"))->text().isEmpty());
    EXPECT_EQ(w->findChild<QLineEdit*>(QStringLiteral("EditUsuario"))->text(), QStringLiteral("ana")); // the user name stays
}

TEST_F(Acessibilidade, ErrosVemNaCaixaDoProgramaEEnterAFecha)
{
    w->erros().reportarErro(QStringLiteral("Não foi possível conectar ao servidor."));
    QPointer<TfrmMensagem> caixa = w->erros().caixaMensagem();
    ASSERT_FALSE(caixa.isNull());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(caixa));
    EXPECT_TRUE(w->findChildren<QMessageBox*>().isEmpty());
    EXPECT_TRUE(caixa->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(caixa->text(), QStringLiteral("Não foi possível conectar ao servidor."));
    EXPECT_EQ(caixa->palette().color(QPalette::Window), TCaixaBase::corPainel());
    ajuda::salvarTela(caixa, QStringLiteral("wizard_mensagem_erro"));
    // A second message while it is open replaces the text in the same box.
    w->erros().mostrarMensagem(QStringLiteral("Outra mensagem."));
    EXPECT_EQ(w->erros().caixaMensagem(), caixa.data());
    EXPECT_EQ(caixa->text(), QStringLiteral("Outra mensagem."));
    QTest::keyClick(caixa->ButtonOk, Qt::Key_Return);
    ASSERT_TRUE(ajuda::esperar([&] { return caixa.isNull(); }));
    EXPECT_EQ(w->erros().caixaMensagem(), nullptr);
}

TEST_F(Acessibilidade, TelasComFocoVisivel)
{
    centrais(4);
    auto* p1 = static_cast<TPanelItem*>(w->navegacao().paineis(PaginaCentrais)[1]);
    p1->ImageIcone->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    ajuda::salvarTela(w.get(), QStringLiteral("wizard_centrais_foco"));
    w->navegacao().botao(QStringLiteral("ImageToolCentraisReconhecer"))->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    ajuda::salvarTela(w.get(), QStringLiteral("wizard_centrais_foco_barra"));
    w->navegacao().irPara(PaginaLogin);
    w->findChild<QLineEdit*>(QStringLiteral("EditSenha"))->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w->findChild<QLineEdit*>(QStringLiteral("EditSenha")), Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(foco(), w->findChild<TImage*>(QStringLiteral("BotaoLoginPanel")));
    ajuda::salvarTela(w.get(), QStringLiteral("wizard_login_foco"));
}

// ------------------------------------------------------------------ default names

struct CasoNome {
    const char* base;
    QStringList usados;
    const char* esperado;
};

class NomeDistinto : public ::testing::TestWithParam<CasoNome> {};

TEST_P(NomeDistinto, OPrimeiroLivre)
{
    EXPECT_EQ(nomeDistinto(QString::fromUtf8(GetParam().base), GetParam().usados), QString::fromUtf8(GetParam().esperado));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, NomeDistinto,
    ::testing::Values(CasoNome{"Dimmer", {}, "Dimmer"}, CasoNome{"Dimmer", {"Relé"}, "Dimmer"},
                      CasoNome{"Dimmer", {"Dimmer"}, "Dimmer 2"},
                      CasoNome{"Dimmer", {"Dimmer", "Dimmer 2"}, "Dimmer 3"},
                      CasoNome{"Dimmer", {"dimmer ", "Dimmer 3"}, "Dimmer 2"},
                      CasoNome{"IR Blaster", {"IR Blaster", "IR Blaster 2", "IR Blaster 3"}, "IR Blaster 4"}));

TEST(NomesPadrao, BotaoNovoLevaONomeDoControleEONumero)
{
    Tiavscanais tv;
    tv.nome = QStringLiteral("Televisão");
    EXPECT_EQ(nomeNovoBotaoIR(tv), QStringLiteral("Televisão 1"));
    for (const char* n : {"Liga", "Volume +"}) {
        auto b = std::make_shared<Tiavsirs>();
        b->nome = QString::fromUtf8(n);
        tv.liavsirs.append(b);
    }
    EXPECT_EQ(nomeNovoBotaoIR(tv), QStringLiteral("Televisão 3"));
    // A number already taken is skipped.
    auto b3 = std::make_shared<Tiavsirs>();
    b3->nome = QStringLiteral("Televisão 4");
    tv.liavsirs.append(b3);
    EXPECT_EQ(nomeNovoBotaoIR(tv), QStringLiteral("Televisão 5"));
}

TEST(NomesPadrao, DispositivoNovoDistintoDosDaCentral)
{
    Tcentral c;
    auto d = std::make_shared<Tdispositivos>();
    d->nome = QStringLiteral("Dimmer");
    c.ldispositivos.append(d);
    auto k = std::make_shared<Tkeypad>();
    k->nome = QStringLiteral("Keypad");
    c.lkeypads.append(k);
    auto v = std::make_shared<Tiavs>();
    v->nome = QStringLiteral("IR Blaster");
    c.liavs.append(v);
    EXPECT_EQ(nomeNovoDispositivo(c, QStringLiteral("Dimmer")), QStringLiteral("Dimmer 2"));
    EXPECT_EQ(nomeNovoDispositivo(c, QStringLiteral("Keypad")), QStringLiteral("Keypad 2"));
    EXPECT_EQ(nomeNovoDispositivo(c, QStringLiteral("IR Blaster")), QStringLiteral("IR Blaster 2"));
    EXPECT_EQ(nomeNovoDispositivo(c, QStringLiteral("Relé")), QStringLiteral("Relé"));
}

} // namespace
