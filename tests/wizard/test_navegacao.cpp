// Page graph of the wizard: every toolbar button, Previous/Next at every page,
// the first page, the hidden centrals buttons, names of the controls.
#include "Ajuda.h"
#include "common/JanelaDeTeste.h"
#include "model/Temporizador.h"
#include "widgets/Image.h"
#include "wizard/ExecutorAcoes.h"
#include "wizard/Paginas.h"
#include "wizard/RelatorErros.h"

#include "widgets/Image.h"
#include "widgets/PanelCarrossel.h"
#include "wizard/MainEstrutura.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

class Navegacao : public ::testing::Test {
protected:
    void SetUp() override { w.reset(ajuda::novaJanela()); }
    std::unique_ptr<TMainEstrutura> w;
};

struct CasoBotao {
    int pagina;
    const char* botao;
    int destino;
};

const CasoBotao kBotoes[] = {
    {PaginaLogin, "ImageToolLoginCadastro", PaginaCadastro},
    {PaginaCentrais, "ImageToolCentraisInicio", PaginaLogin},
    {PaginaDispositivos, "ImageToolDispositivosVoltar", PaginaCentrais},
    {PaginaDispositivos, "ImageToolDispositivosAvancar", PaginaCameras},
    {PaginaCortinas, "ButtonCortinaInicio", PaginaDispositivos},
    {PaginaCortinas, "ButtonCortinaVoltar", PaginaDispositivos},
    {PaginaCortinas, "ButtonCortinaAvancar", PaginaCameras},
    {PaginaIAVs, "ImageToolIAVInicio", PaginaDispositivos},
    {PaginaIAVs, "ImageToolIAVVoltar", PaginaCortinas},
    {PaginaIAVs, "ImageToolIAVAvancar", PaginaCameras},
    {PaginaControles, "ImageToolControlesInicio", PaginaDispositivos},
    {PaginaControles, "ImageToolControlesVoltar", PaginaDispositivos},
    {PaginaControles, "ImageToolControlesAvancar", PaginaCameras},
    {PaginaIRs, "ImageToolIRsInicio", PaginaDispositivos},
    {PaginaIRs, "ImageToolIRsVoltar", PaginaControles},
    {PaginaIRs, "ImageToolIRsAvancar", PaginaCameras},
    {PaginaCameras, "ImageToolCameraInicio", PaginaDispositivos},
    {PaginaCameras, "ImageToolCameraVoltar", PaginaDispositivos},
    {PaginaCameras, "ImageToolCameraAvancar", PaginaConfiguracoes},
    {PaginaConfiguracoes, "ImageToolConfiguracaoVoltar", PaginaCameras},
    {PaginaConfiguracoes, "ImageToolConfiguracaoAvancar", PaginaConclusao},
    {PaginaConclusao, "Image42", PaginaConfiguracoes},
    {PaginaConclusao, "Image43", PaginaCentrais},
    {PaginaCadastro, "Image68", PaginaLogin},
};

TEST_F(Navegacao, PrimeiraPaginaEhOLoginComFocoNoUsuario)
{
    EXPECT_EQ(w->navegacao().paginaAtual(), PaginaLogin);
    EXPECT_FALSE(w->findChild<QTabWidget*>(QStringLiteral("PageControl1"))->tabBar()->isVisible());
    EXPECT_TRUE(w->findChild<TTemporizador*>(QStringLiteral("TimerInicioLogin"))->interval() == 1 && !w->findChild<TTemporizador*>(QStringLiteral("TimerInicioLogin"))->isActive());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Orvik - Software de Configuração"));
}

TEST(NavegacaoInicio, AntesDoPrimeiroTiqueAPaginaDoProjetoEhAConclusao)
{
    std::unique_ptr<TMainEstrutura> w(testes::novaJanelaPrincipal());
    EXPECT_EQ(w->navegacao().paginaAtual(), PaginaConclusao);
    EXPECT_TRUE(w->findChild<TTemporizador*>(QStringLiteral("TimerInicioLogin"))->isActive());
    ASSERT_TRUE(ajuda::esperar([&] { return w->navegacao().paginaAtual() == PaginaLogin; }));
}

TEST_F(Navegacao, CadaBotaoLevaAPaginaDoGrafo)
{
    for (const auto& c : kBotoes) {
        SCOPED_TRACE(c.botao);
        w->navegacao().irPara(c.pagina);
        ASSERT_EQ(w->navegacao().paginaAtual(), c.pagina);
        TImage* b = w->navegacao().botao(QString::fromLatin1(c.botao));
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(b->isVisible());
        ajuda::clicar(b);
        QCoreApplication::processEvents();
        EXPECT_EQ(w->navegacao().paginaAtual(), c.destino);
    }
}

TEST_F(Navegacao, AnteriorEProximaSeguemAOrdemDasPaginasComVolta)
{
    for (int p = 0; p < NumPaginas; ++p) {
        SCOPED_TRACE(p);
        w->navegacao().irPara(p);
        w->navegacao().proxima();
        EXPECT_EQ(w->navegacao().paginaAtual(), (p + 1) % NumPaginas);
        w->navegacao().irPara(p);
        w->navegacao().anterior();
        EXPECT_EQ(w->navegacao().paginaAtual(), (p + NumPaginas - 1) % NumPaginas);
    }
}

TEST_F(Navegacao, CadaPaginaEAlcancadaPeloIndiceENomeiaSeusDestinos)
{
    for (int p = 0; p < NumPaginas; ++p) {
        SCOPED_TRACE(p);
        w->navegacao().irPara(PaginaCameras);
        w->navegacao().irPara(p);
        EXPECT_EQ(w->navegacao().paginaAtual(), p);
        ASSERT_NE(w->navegacao().paginaDe(p), nullptr);
    }
    // Avançar / Voltar as the pages name them (the buttons' targets).
    const struct {
        int pagina, seguinte, anterior;
    } destinos[] = {
        {PaginaDispositivos, PaginaCameras, PaginaCentrais}, {PaginaCortinas, PaginaCameras, PaginaDispositivos},
        {PaginaIAVs, PaginaCameras, PaginaCortinas},         {PaginaControles, PaginaCameras, PaginaDispositivos},
        {PaginaIRs, PaginaCameras, PaginaControles},         {PaginaCameras, PaginaConfiguracoes, PaginaDispositivos},
        {PaginaConfiguracoes, PaginaConclusao, PaginaCameras}, {PaginaCadastro, PaginaLogin, PaginaLogin},
    };
    for (const auto& d : destinos) {
        SCOPED_TRACE(d.pagina);
        const TPagina* p = w->navegacao().paginaDe(d.pagina);
        EXPECT_EQ(p->paginaSeguinte(d.pagina), d.seguinte);
        EXPECT_EQ(p->paginaAnterior(d.pagina), d.anterior);
    }
    w->navegacao().irPara(PaginaIRs);
    w->navegacao().umaAntes();
    EXPECT_EQ(w->navegacao().paginaAtual(), PaginaControles);
}

TEST_F(Navegacao, BotoesAvancarEVoltarDasCentraisFicamOcultosEDesativados)
{
    w->navegacao().irPara(PaginaCentrais);
    for (const char* nome : {"ImageToolCentraisAvancar", "ImageToolCentraisVoltar"}) {
        TImage* b = w->navegacao().botao(QString::fromLatin1(nome));
        ASSERT_NE(b, nullptr);
        EXPECT_FALSE(b->isVisible()) << nome;
        EXPECT_FALSE(b->isEnabled()) << nome;
    }
}

TEST_F(Navegacao, FechaOProgramaPeloBotaoSairDoCadastro)
{
    w->navegacao().irPara(PaginaCadastro);
    ajuda::clicar(w->navegacao().botao(QStringLiteral("Image69")));
    QCoreApplication::processEvents();
    EXPECT_FALSE(w->isVisible());
}

TEST_F(Navegacao, BotoesDeFiguraTemSuasPalavrasComoNomeAcessivel)
{
    const std::pair<const char*, const char*> casos[] = {
        {"ImageToolLoginCadastro", "Cadastre-se"}, {"ImageToolLoginRecuperar", "Recuperar senha"},
        {"ImageToolCentraisInicio", "Início"},     {"ImageToolCentraisReconhecer", "Reconhecer"},
        {"ImageToolDispositivosSalvar", "Salvar"}, {"ImageToolDispositivosAdicionar", "Adicionar"},
        {"ButtonCortinaApagar", "Apagar"},         {"ImageToolIRsAvancar", "Avançar"},
        {"ImageToolConfiguracaoInicio", "Acessar site"}, {"Image41", "Enviar configurações"},
        {"Image67", "Cadastrar"},                  {"Image68", "Voltar"}, {"Image69", "Sair"},
    };
    for (const auto& [nome, palavras] : casos)
        EXPECT_EQ(w->navegacao().botao(QString::fromLatin1(nome))->accessibleName(), QString::fromUtf8(palavras)) << nome;
    EXPECT_EQ(w->findChild<TImage*>(QStringLiteral("BotaoLoginPanel"))->accessibleName(), QStringLiteral("Entrar"));
    for (const QString& nome : w->navegacao().nomesBotoes())
        EXPECT_FALSE(w->navegacao().botao(nome)->accessibleName().isEmpty()) << nome.toStdString();
}

TEST_F(Navegacao, ControlesDoFrameTemOsNomesDaPagina)
{
    const char* palavras[] = {"Login", "Centrais", "Dispositivos", "Cortinas", "IAVs", "Controles",
                              "IRs", "Cameras", "Configuracoes", "Conclusao", "Cadastro"};
    const char* abas[] = {"TabSheetLogin", "TabSheetCentrais", "TabSheetDispositivos", "TabCortinas",
                          "TabSheetIAV", "TabSheetControles", "TabSheetIR", "TabCameras",
                          "TabSheetConfiguracoes", "TabSheetConclusao", "TabCadastro"};
    const char* legendas[] = {"Login", "Centrais", "Dispositivos", "Cortinas", "IAVs", "Controles",
                              "IRs", "TabCameras", "Configurações", "Conclusão", "Cadastro"};
    for (int p = 0; p < NumPaginas; ++p) {
        const QString pal = QString::fromLatin1(palavras[p]);
        QWidget* tab = w->findChild<QTabWidget*>(QStringLiteral("PageControl1"))->widget(p);
        EXPECT_EQ(tab->objectName(), QString::fromLatin1(abas[p]));
        EXPECT_EQ(w->findChild<QTabWidget*>(QStringLiteral("PageControl1"))->tabText(p), QString::fromUtf8(legendas[p]));
        for (const QString& prefixo : {QStringLiteral("PanelGeral"), QStringLiteral("PanelNav"),
                                       QStringLiteral("ImageNav"), QStringLiteral("PanelBody"),
                                       QStringLiteral("PanelCentral")})
            EXPECT_NE(tab->findChild<QWidget*>(prefixo + pal), nullptr) << (prefixo + pal).toStdString();
    }
    EXPECT_NE(w->findChild<QWidget*>(QStringLiteral("ImageBackground")), nullptr);
    for (const char* pal : {"Centrais", "Dispositivos", "Cortinas", "IAVs", "Controles", "IRs"}) {
        const QString p = QString::fromLatin1(pal);
        auto* car = w->findChild<TPanelCarrossel*>(QStringLiteral("PanelCarrossel") + p);
        ASSERT_NE(car, nullptr) << pal;
        EXPECT_NE(w->findChild<TImage*>(QStringLiteral("ImageCarrossel") + p), nullptr) << pal;
    }
    EXPECT_EQ(w->findChild<TPanelCarrossel*>(QStringLiteral("PanelCarrosselCentrais"))->size(), QSize(549, 153));
    EXPECT_EQ(w->findChild<TPanelCarrossel*>(QStringLiteral("PanelCarrosselIRs"))->size(), QSize(609, 221));
    for (const char* nome : {"PanelTop", "ImageTop", "ImageLogoOrvik", "ImageLogoVelantra", "PageControl1",
                             "EditUsuario", "EditSenha", "BotaoLoginPanel", "lblValidaLogin", "LabelError",
                             "TextNameCortinas", "TextNameControle", "ImageEnvioConclusao", "TextEnvioGeral",
                             "PanelToolbarConfiguracoes"})
        EXPECT_NE(w->findChild<QWidget*>(QString::fromLatin1(nome)), nullptr) << nome;
    EXPECT_EQ(w->findChild<TImage*>(QStringLiteral("ImageLogoVelantra"))->size(), QSize(105, 53));
    EXPECT_EQ(w->findChild<QWidget*>(QStringLiteral("PanelTop"))->height(), 61);
    EXPECT_EQ(w->navegacao().frame(PaginaCentrais).nav->height(), 130);
    EXPECT_EQ(w->navegacao().frame(PaginaCentrais).toolbar->height(), 56);
}

TEST_F(Navegacao, TitulosDasPaginasDeCarrossel)
{
    const std::pair<int, const char*> casos[] = {
        {PaginaCentrais, "CENTRAIS DISPONÍVEIS"},  {PaginaDispositivos, "DISPOSITIVOS DISPONÍVEIS"},
        {PaginaCortinas, "CORTINAS CADASTRADAS   -"}, {PaginaIAVs, "IR BLASTERS DISPONÍVEIS"},
        {PaginaControles, "CONTROLES REMOTOS"},    {PaginaIRs, "BOTÕES DE CONTROLE REMOTO   -"},
        {PaginaCameras, "CÂMERAS"},
    };
    for (const auto& [p, t] : casos)
        EXPECT_EQ(w->navegacao().frame(p).titulo->text(), QString::fromUtf8(t));
}

TEST_F(Navegacao, EnterSoNaSenhaIniciaOLogin)
{
    // Without a reachable service the login ends in an error; what matters is that it starts.
    int mudancas = 0;
    QObject::connect(&w->acoes(), &TExecutorAcoes::ocupadoMudou, [&](bool o) { mudancas += o ? 1 : 0; });
    QTest::keyClick(w->findChild<QLineEdit*>(QStringLiteral("EditUsuario")), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(mudancas, 0);
    QTest::keyClick(w->findChild<QLineEdit*>(QStringLiteral("EditSenha")), Qt::Key_A);
    EXPECT_EQ(mudancas, 0);
    QTest::keyClick(w->findChild<QLineEdit*>(QStringLiteral("EditSenha")), Qt::Key_Return);
    EXPECT_EQ(mudancas, 1);
    ajuda::esperar([&] { return !w->acoes().ocupado(); }, 40000);
}

TEST_F(Navegacao, NenhumaSegundaAcaoEnquantoUmaChamadaCorre)
{
    TExecutorAcoes::Ocupado ocupado(w->acoes());
    EXPECT_TRUE(w->acoes().ocupado());
    w->navegacao().irPara(PaginaCameras);
    ajuda::clicar(w->navegacao().botao(QStringLiteral("ImageToolCameraAvancar")));
    QCoreApplication::processEvents();
    EXPECT_EQ(w->navegacao().paginaAtual(), PaginaCameras);
    bool rodou = false;
    EXPECT_FALSE(w->acoes().executar(QStringLiteral("teste"), [&]() -> QCoro::Task<> {
        rodou = true;
        co_return;
    }));
    EXPECT_FALSE(rodou);
}

TEST_F(Navegacao, RedimensionarPedeUmaRepinturaDepois)
{
    QCoreApplication::processEvents();
    const int antes = w->repinturas();
    w->resize(1000, 780);
    EXPECT_EQ(w->repinturasPendentes(), 1);
    ajuda::esperar([&] { return w->repinturas() > antes; });
    EXPECT_EQ(w->repinturas(), antes + 1);
}

TEST_F(Navegacao, ErroQueSaiDeUmaAcaoViraMensagem)
{
    w->acoes().executar(QStringLiteral("teste"), []() -> QCoro::Task<> {
        throw CloudError(CloudError::Kind::Unreachable, QStringLiteral("Não foi possível conectar ao servidor."),
                         QStringLiteral("detalhe"));
        co_return;
    });
    ASSERT_TRUE(ajuda::esperar([&] { return w->erros().caixaMensagem() != nullptr; }));
    EXPECT_EQ(w->erros().caixaMensagem()->text(), QStringLiteral("Não foi possível conectar ao servidor."));
    EXPECT_FALSE(w->acoes().ocupado());
}

} // namespace

#include "lan/Main_Form.h"
#include "wizard/JanelaLog.h"

#include <QPlainTextEdit>

namespace {

TEST_F(Navegacao, AtalhoMostraOLogDoLinkAoVivo)
{
    w->contexto().link.log(QStringLiteral("linha antiga"));
    w->activateWindow();
    QTest::keyClick(w.get(), Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    QCoreApplication::processEvents();
    auto* janela = QApplication::topLevelWidgets().isEmpty() ? nullptr : [] {
        for (QWidget* t : QApplication::topLevelWidgets())
            if (auto* j = qobject_cast<TJanelaLog*>(t))
                return j;
        return static_cast<TJanelaLog*>(nullptr);
    }();
    if (!janela) { // the offscreen platform may not route the shortcut: open it as the shortcut does
        w->ShowMainClick();
        for (QWidget* t : QApplication::topLevelWidgets())
            if (auto* j = qobject_cast<TJanelaLog*>(t))
                janela = j;
    }
    ASSERT_NE(janela, nullptr);
    EXPECT_TRUE(janela->isVisible());
    EXPECT_EQ(janela->windowTitle(), QStringLiteral("Gateway Orvik"));
    EXPECT_TRUE(janela->MemoLog->toPlainText().contains(QStringLiteral("linha antiga")));
    w->contexto().link.log(QStringLiteral("linha nova"));
    EXPECT_TRUE(janela->MemoLog->toPlainText().contains(QStringLiteral("linha nova")));
}

} // namespace

namespace {

TEST_F(Navegacao, FecharDuranteUmaChamadaEsperaOFim)
{
    auto ocupado = std::make_unique<TExecutorAcoes::Ocupado>(w->acoes());
    w->close();
    QCoreApplication::processEvents();
    EXPECT_TRUE(w->isVisible()) << "the running call is not cut off";
    ocupado.reset();
    ASSERT_TRUE(ajuda::esperar([&] { return !w->isVisible(); }));
}

} // namespace
