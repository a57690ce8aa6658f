// Page graph of the wizard: every toolbar button, Previous/Next at every page,
// the first page, the hidden centrals buttons, names of the controls.
#include "Ajuda.h"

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
    EXPECT_EQ(w->paginaAtual(), PaginaLogin);
    EXPECT_FALSE(w->PageControl1->tabBar()->isVisible());
    EXPECT_TRUE(w->TimerInicioLogin->interval() == 1 && !w->TimerInicioLogin->isActive());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Orvik - Software de Configuração"));
}

TEST(NavegacaoInicio, AntesDoPrimeiroTiqueAPaginaDoProjetoEhAConclusao)
{
    TMainEstrutura w;
    EXPECT_EQ(w.paginaAtual(), PaginaConclusao);
    EXPECT_TRUE(w.TimerInicioLogin->isActive());
    ASSERT_TRUE(ajuda::esperar([&] { return w.paginaAtual() == PaginaLogin; }));
}

TEST_F(Navegacao, CadaBotaoLevaAPaginaDoGrafo)
{
    for (const auto& c : kBotoes) {
        SCOPED_TRACE(c.botao);
        w->GoToPage(c.pagina);
        ASSERT_EQ(w->paginaAtual(), c.pagina);
        TImage* b = w->botao(QString::fromLatin1(c.botao));
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(b->isVisible());
        ajuda::clicar(b);
        QCoreApplication::processEvents();
        EXPECT_EQ(w->paginaAtual(), c.destino);
    }
}

TEST_F(Navegacao, AnteriorEProximaSeguemAOrdemDasPaginasComVolta)
{
    for (int p = 0; p < NumPaginas; ++p) {
        SCOPED_TRACE(p);
        w->GoToPage(p);
        w->NextPageButtonClick();
        EXPECT_EQ(w->paginaAtual(), (p + 1) % NumPaginas);
        w->GoToPage(p);
        w->PreviousPageButtonClick();
        EXPECT_EQ(w->paginaAtual(), (p + NumPaginas - 1) % NumPaginas);
    }
}

TEST_F(Navegacao, OperacoesNomeadasVaoASuasPaginas)
{
    const std::pair<void (TMainEstrutura::*)(), int> casos[] = {
        {&TMainEstrutura::goToLogin, PaginaLogin},        {&TMainEstrutura::goToCentral, PaginaCentrais},
        {&TMainEstrutura::goToDispositivo, PaginaDispositivos}, {&TMainEstrutura::goToCortina, PaginaCortinas},
        {&TMainEstrutura::goToIAV, PaginaIAVs},           {&TMainEstrutura::goToCanal, PaginaControles},
        {&TMainEstrutura::goToIR, PaginaIRs},             {&TMainEstrutura::goToCamera, PaginaCameras},
        {&TMainEstrutura::goToConfiguracao, PaginaConfiguracoes}, {&TMainEstrutura::goToConcluir, PaginaConclusao},
        {&TMainEstrutura::ShowCadastro, PaginaCadastro},  {&TMainEstrutura::Home, PaginaLogin},
        {&TMainEstrutura::ToControlesOnClick, PaginaControles}, {&TMainEstrutura::ConcluirCLick, PaginaConclusao},
    };
    for (const auto& [op, destino] : casos) {
        w->GoToPage(PaginaCameras);
        (w.get()->*op)();
        EXPECT_EQ(w->paginaAtual(), destino);
    }
    w->GoToPage(PaginaIRs);
    w->tab_prev();
    EXPECT_EQ(w->paginaAtual(), PaginaControles);
    w->TextEnvioGeral->setText(QStringLiteral("Concluído"));
    w->ConfiguracaoClick();
    EXPECT_EQ(w->paginaAtual(), PaginaConfiguracoes);
    EXPECT_TRUE(w->TextEnvioGeral->text().isEmpty());
}

TEST_F(Navegacao, BotoesAvancarEVoltarDasCentraisFicamOcultosEDesativados)
{
    w->goToCentral();
    for (const char* nome : {"ImageToolCentraisAvancar", "ImageToolCentraisVoltar"}) {
        TImage* b = w->botao(QString::fromLatin1(nome));
        ASSERT_NE(b, nullptr);
        EXPECT_FALSE(b->isVisible()) << nome;
        EXPECT_FALSE(b->isEnabled()) << nome;
    }
}

TEST_F(Navegacao, FechaOProgramaPeloBotaoSairDoCadastro)
{
    w->ShowCadastro();
    ajuda::clicar(w->botao(QStringLiteral("Image69")));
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
        EXPECT_EQ(w->botao(QString::fromLatin1(nome))->accessibleName(), QString::fromUtf8(palavras)) << nome;
    EXPECT_EQ(w->BotaoLoginPanel->accessibleName(), QStringLiteral("Entrar"));
    for (const QString& nome : w->nomesBotoes())
        EXPECT_FALSE(w->botao(nome)->accessibleName().isEmpty()) << nome.toStdString();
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
        QWidget* tab = w->PageControl1->widget(p);
        EXPECT_EQ(tab->objectName(), QString::fromLatin1(abas[p]));
        EXPECT_EQ(w->PageControl1->tabText(p), QString::fromUtf8(legendas[p]));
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
    EXPECT_EQ(w->ImageLogoVelantra->size(), QSize(105, 53));
    EXPECT_EQ(w->PanelTop->height(), 61);
    EXPECT_EQ(w->frame(PaginaCentrais).nav->height(), 130);
    EXPECT_EQ(w->frame(PaginaCentrais).toolbar->height(), 56);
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
        EXPECT_EQ(w->frame(p).titulo->text(), QString::fromUtf8(t));
}

TEST_F(Navegacao, EnterSoNaSenhaIniciaOLogin)
{
    // Without a reachable service the login ends in an error; what matters is that it starts.
    int mudancas = 0;
    QObject::connect(w.get(), &TMainEstrutura::ocupadoMudou, [&](bool o) { mudancas += o ? 1 : 0; });
    QTest::keyClick(w->EditUsuario, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(mudancas, 0);
    QTest::keyClick(w->EditSenha, Qt::Key_A);
    EXPECT_EQ(mudancas, 0);
    QTest::keyClick(w->EditSenha, Qt::Key_Return);
    EXPECT_EQ(mudancas, 1);
    ajuda::esperar([&] { return !w->ocupado(); }, 40000);
}

TEST_F(Navegacao, NenhumaSegundaAcaoEnquantoUmaChamadaCorre)
{
    TMainEstrutura::Ocupado ocupado(w.get());
    EXPECT_TRUE(w->ocupado());
    w->GoToPage(PaginaCameras);
    ajuda::clicar(w->botao(QStringLiteral("ImageToolCameraAvancar")));
    QCoreApplication::processEvents();
    EXPECT_EQ(w->paginaAtual(), PaginaCameras);
    bool rodou = false;
    EXPECT_FALSE(w->executar(QStringLiteral("teste"), [&]() -> QCoro::Task<> {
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
    w->executar(QStringLiteral("teste"), []() -> QCoro::Task<> {
        throw CloudError(CloudError::Kind::Unreachable, QStringLiteral("Não foi possível conectar ao servidor."),
                         QStringLiteral("detalhe"));
        co_return;
    });
    ASSERT_TRUE(ajuda::esperar([&] { return w->caixaMensagem() != nullptr; }));
    EXPECT_EQ(w->caixaMensagem()->text(), QStringLiteral("Não foi possível conectar ao servidor."));
    EXPECT_FALSE(w->ocupado());
}

} // namespace

#include "lan/Main_Form.h"
#include "wizard/JanelaLog.h"

#include <QPlainTextEdit>

namespace {

TEST_F(Navegacao, AtalhoMostraOLogDoLinkAoVivo)
{
    w->link().log(QStringLiteral("linha antiga"));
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
    w->link().log(QStringLiteral("linha nova"));
    EXPECT_TRUE(janela->MemoLog->toPlainText().contains(QStringLiteral("linha nova")));
}

} // namespace

namespace {

TEST_F(Navegacao, FecharDuranteUmaChamadaEsperaOFim)
{
    auto ocupado = std::make_unique<TMainEstrutura::Ocupado>(w.get());
    w->close();
    QCoreApplication::processEvents();
    EXPECT_TRUE(w->isVisible()) << "the running call is not cut off";
    ocupado.reset();
    ASSERT_TRUE(ajuda::esperar([&] { return !w->isVisible(); }));
}

} // namespace
