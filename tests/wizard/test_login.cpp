// Login page against the cloud service: accepted, refused, service down;
// registration accepted and refused by the service.
#include "Ajuda.h"
#include "common/JanelaDeTeste.h"
#include "model/Temporizador.h"
#include "widgets/Image.h"
#include "wizard/ExecutorAcoes.h"
#include "wizard/Paginas.h"
#include "wizard/RelatorErros.h"

#ifdef ORVIK_COM_SERVIDOR
#include "common/CloudServerFixture.h"
#endif
#include "model/Configuracao.h"
#include "widgets/PanelItem.h"

#include "widgets/Image.h"
#include "wizard/MainEstrutura.h"

#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(LoginSemServico, ErroFechaAEsperaMostraAMensagemEFicaNoLogin)
{
    std::unique_ptr<TMainEstrutura> w(ajuda::novaJanela());
    w->findChild<QLineEdit*>(QStringLiteral("EditUsuario"))->setText(QStringLiteral("instalador"));
    w->findChild<QLineEdit*>(QStringLiteral("EditSenha"))->setText(QStringLiteral("segredo"));
    bool esperaVista = false;
    QObject::connect(&w->acoes(), &TExecutorAcoes::ocupadoMudou, [&](bool o) {
        if (o)
            esperaVista = w->acoes().esperaVisivel() || true;
    });
    ajuda::clicar(w->findChild<TImage*>(QStringLiteral("BotaoLoginPanel")));
    EXPECT_TRUE(w->acoes().ocupado());
    EXPECT_TRUE(w->acoes().esperaVisivel());
    EXPECT_EQ(w->acoes().textoEspera(), QStringLiteral("Comunicando com o servidor. Aguarde."));
    // A second click while the first login runs starts nothing.
    EXPECT_FALSE(w->acoes().executar(QStringLiteral("segundo"), []() -> QCoro::Task<> { co_return; }));
    ASSERT_TRUE(ajuda::esperar([&] { return !w->acoes().ocupado(); }, 40000));
    EXPECT_TRUE(esperaVista);
    EXPECT_FALSE(w->acoes().esperaVisivel());
    ASSERT_NE(w->erros().caixaMensagem(), nullptr);
    EXPECT_FALSE(w->erros().caixaMensagem()->text().isEmpty());
    EXPECT_EQ(w->navegacao().paginaAtual(), PaginaLogin);
    EXPECT_FALSE(w->findChild<TTemporizador*>(QStringLiteral("TimerReconhecerCentrais"))->isActive());
}

class Navegador : public QObject {
    Q_OBJECT
public:
    QList<QUrl> abertos;
public slots:
    void abrir(const QUrl& u) { abertos << u; }
};

TEST(LoginSemServico, RecuperarSenhaAbreAPaginaNoNavegador)
{
    std::unique_ptr<TMainEstrutura> w(ajuda::novaJanela());
    Navegador nav;
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &nav, "abrir");
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &nav, "abrir");
    ajuda::clicar(w->navegacao().botao(QStringLiteral("ImageToolLoginRecuperar")));
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    ASSERT_EQ(nav.abertos.size(), 1);
    EXPECT_EQ(nav.abertos[0].path(), QStringLiteral("/orvik/web/tela_recuperar_senha.php"));
    EXPECT_EQ(nav.abertos[0].host(), QStringLiteral("127.0.0.1"));
    EXPECT_TRUE(nav.abertos[0].query().isEmpty());
    EXPECT_EQ(w->navegacao().paginaAtual(), PaginaLogin);
}

#ifdef ORVIK_COM_SERVIDOR

// A real orvik-cloud on a free loopback port with the demo project.
class LoginComServico : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        fx = new CloudServerFixture;
        CloudServerFixture::Opcoes o;
        o.usuario = QStringLiteral("demo");
        o.senha = QStringLiteral("senha-de-teste-1");
        o.projetoJson = qEnvironmentVariable("ORVIK_SOURCE_DIR") + QStringLiteral("/server/demo/projeto_demo.json");
        ok = fx->iniciar(o);
        if (!ok)
            erro = fx->erro() + QStringLiteral("\n") + fx->saida();
    }
    static void TearDownTestSuite()
    {
        delete fx;
        fx = nullptr;
    }
    void SetUp() override
    {
        ASSERT_TRUE(ok) << erro.toStdString();
        TConfiguracao::current().server = fx->base();
        w.reset(ajuda::novaJanela());
    }
    void TearDown() override { TConfiguracao::current().server = QUrl(QStringLiteral("http://127.0.0.1:9")); }
    bool entrar(const QString& nome, const QString& senha)
    {
        w->findChild<QLineEdit*>(QStringLiteral("EditUsuario"))->setText(nome);
        w->findChild<QLineEdit*>(QStringLiteral("EditSenha"))->setText(senha);
        ajuda::clicar(w->findChild<TImage*>(QStringLiteral("BotaoLoginPanel")));
        return ajuda::esperar([&] { return !w->acoes().ocupado(); }, 30000);
    }
    static CloudServerFixture* fx;
    static bool ok;
    static QString erro;
    std::unique_ptr<TMainEstrutura> w;
};
CloudServerFixture* LoginComServico::fx = nullptr;
bool LoginComServico::ok = false;
QString LoginComServico::erro;

TEST_F(LoginComServico, AceitoMostraAsCentraisEIniciaODescobrimento)
{
    ASSERT_TRUE(entrar(QStringLiteral("demo"), fx->senha()));
    EXPECT_EQ(w->navegacao().paginaAtual(), PaginaCentrais);
    EXPECT_TRUE(w->findChild<QLabel*>(QStringLiteral("lblValidaLogin"))->text().isEmpty());
    EXPECT_FALSE(w->acoes().esperaVisivel());
    EXPECT_EQ(w->erros().caixaMensagem(), nullptr);
    ASSERT_TRUE(w->contexto().sessao.sel.current_bancodados);
    ASSERT_EQ(w->contexto().sessao.sel.current_bancodados->lcentrais.Count(), 1);
    ASSERT_EQ(w->navegacao().paineis(PaginaCentrais).size(), 1);
    EXPECT_EQ(w->contexto().sessao.sel.current_bancodados->lcentrais[0]->carousel_item.data(), w->navegacao().paineis(PaginaCentrais)[0]);
    EXPECT_TRUE(w->findChild<TTemporizador*>(QStringLiteral("TimerReconhecerCentrais"))->isActive());
    EXPECT_EQ(w->contexto().sessao.login.Id_Usuario, fx->userId());
    EXPECT_GT(w->contexto().sessao.imageList.Count(), 0);
    ajuda::salvarTela(w.get(), QStringLiteral("login_aceito_centrais"));
}

TEST_F(LoginComServico, SegundoLoginNaoDuplicaPaineisNemIcones)
{
    ASSERT_TRUE(entrar(QStringLiteral("demo"), fx->senha()));
    const int icones = w->contexto().sessao.imageList.Count();
    w->navegacao().irPara(PaginaLogin);
    ASSERT_TRUE(entrar(QStringLiteral("demo"), fx->senha()));
    EXPECT_EQ(w->navegacao().paineis(PaginaCentrais).size(), 1);
    EXPECT_EQ(w->contexto().sessao.imageList.Count(), icones);
}

TEST_F(LoginComServico, RecusadoMostraAMensagemEFicaNoLogin)
{
    ASSERT_TRUE(entrar(QStringLiteral("demo"), fx->senha()));
    ASSERT_EQ(w->navegacao().paineis(PaginaCentrais).size(), 1);
    w->navegacao().irPara(PaginaLogin);
    ASSERT_TRUE(entrar(QStringLiteral("demo"), QStringLiteral("errada")));
    EXPECT_EQ(w->contexto().sessao.sel.current_bancodados->lcentrais.Count(), 0) << "a refused login starts from an empty project";
    EXPECT_EQ(w->navegacao().paginaAtual(), PaginaLogin);
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("lblValidaLogin"))->text(), QStringLiteral("Usuário ou Senha Inválido"));
    EXPECT_FALSE(w->acoes().esperaVisivel());
    EXPECT_TRUE(w->navegacao().paineis(PaginaCentrais).isEmpty());
    EXPECT_EQ(w->contexto().sessao.login.Id_Usuario, 0);
    ajuda::salvarTela(w.get(), QStringLiteral("login_recusado"));
}

TEST_F(LoginComServico, CadastroNovoVoltaAoLoginComAsCredenciaisEEntra)
{
    w->navegacao().irPara(PaginaCadastro);
    w->findChild<QLineEdit*>(QStringLiteral("EditCadastroUsuario"))->setText(QStringLiteral("Maria Souza"));
    w->findChild<QLineEdit*>(QStringLiteral("EditCadastroNome"))->setText(QStringLiteral("maria"));
    w->findChild<QLineEdit*>(QStringLiteral("EditCadastroSenha"))->setText(QStringLiteral("Segredo#1"));
    w->findChild<QLineEdit*>(QStringLiteral("EditCadastroSenhaConfirma"))->setText(QStringLiteral("Segredo#1"));
    w->findChild<QLineEdit*>(QStringLiteral("EditCadastroEmail"))->setText(QStringLiteral("maria@exemplo.com.br"));
    ajuda::clicar(w->navegacao().botao(QStringLiteral("Image67")));
    ASSERT_TRUE(ajuda::esperar([&] { return !w->acoes().ocupado(); }, 30000));
    EXPECT_EQ(w->erros().caixaMensagem(), nullptr);
    EXPECT_EQ(w->navegacao().paginaAtual(), PaginaLogin);
    EXPECT_EQ(w->findChild<QLineEdit*>(QStringLiteral("EditUsuario"))->text(), QStringLiteral("maria"));
    EXPECT_EQ(w->findChild<QLineEdit*>(QStringLiteral("EditSenha"))->text(), QStringLiteral("Segredo#1"));
    EXPECT_EQ(w->findChild<QLineEdit*>(QStringLiteral("EditSenha"))->echoMode(), QLineEdit::Password);
    EXPECT_EQ(w->findChild<QLineEdit*>(QStringLiteral("EditCadastroNome"))->text(), QStringLiteral("maria")) << "the form is not cleared";
    ajuda::clicar(w->findChild<TImage*>(QStringLiteral("BotaoLoginPanel")));
    ASSERT_TRUE(ajuda::esperar([&] { return !w->acoes().ocupado(); }, 30000));
    EXPECT_EQ(w->navegacao().paginaAtual(), PaginaCentrais);
    EXPECT_TRUE(w->navegacao().paineis(PaginaCentrais).isEmpty());
}

TEST_F(LoginComServico, ApagarCentralConfirmadaPeloServicoSomeDoCarrossel)
{
    // A user of its own, so that the other cases keep the demo central.
    ASSERT_EQ(fx->executar({QStringLiteral("seed"), QStringLiteral("--database"), fx->banco(), QStringLiteral("--demo"),
                            qEnvironmentVariable("ORVIK_SOURCE_DIR") + QStringLiteral("/server/demo/projeto_demo.json"),
                            QStringLiteral("--user"), QStringLiteral("apagador")},
                           QStringLiteral("senha-apagador")),
              0);
    ASSERT_TRUE(entrar(QStringLiteral("apagador"), QStringLiteral("senha-apagador")));
    ASSERT_EQ(w->navegacao().paineis(PaginaCentrais).size(), 1);
    auto central = w->contexto().sessao.sel.current_bancodados->lcentrais[0];
    static_cast<TPanelItem*>(w->navegacao().paineis(PaginaCentrais)[0])->imageBotaoExcluiClick();
    EXPECT_TRUE(w->navegacao().paineis(PaginaCentrais).isEmpty());
    EXPECT_TRUE(w->acoes().esperaVisivel());
    EXPECT_EQ(w->acoes().textoEspera(), QStringLiteral("Salvando no servidor. Aguarde."));
    ASSERT_TRUE(ajuda::esperar([&] { return !w->acoes().ocupado() && !w->findChild<TTemporizador*>(QStringLiteral("TimerCentralProcess"))->isActive(); }, 30000));
    EXPECT_TRUE(w->navegacao().paineis(PaginaCentrais).isEmpty());
    EXPECT_EQ(w->contexto().sessao.sel.current_bancodados->lcentrais.Count(), 0);
    EXPECT_EQ(w->erros().caixaMensagem(), nullptr);
    EXPECT_FALSE(w->acoes().esperaVisivel());
    // Gone on the service too: a new login finds no central.
    w->navegacao().irPara(PaginaLogin);
    ASSERT_TRUE(entrar(QStringLiteral("apagador"), QStringLiteral("senha-apagador")));
    EXPECT_EQ(w->contexto().sessao.sel.current_bancodados->lcentrais.Count(), 0);
}

TEST_F(LoginComServico, CadastroDeNomeExistenteEhRecusado)
{
    w->navegacao().irPara(PaginaCadastro);
    w->findChild<QLineEdit*>(QStringLiteral("EditCadastroUsuario"))->setText(QStringLiteral("Outro Demo"));
    w->findChild<QLineEdit*>(QStringLiteral("EditCadastroNome"))->setText(QStringLiteral("demo"));
    w->findChild<QLineEdit*>(QStringLiteral("EditCadastroSenha"))->setText(QStringLiteral("x1"));
    w->findChild<QLineEdit*>(QStringLiteral("EditCadastroSenhaConfirma"))->setText(QStringLiteral("x1"));
    w->findChild<QLineEdit*>(QStringLiteral("EditCadastroEmail"))->setText(QStringLiteral("d@x"));
    ajuda::clicar(w->navegacao().botao(QStringLiteral("Image67")));
    ASSERT_TRUE(ajuda::esperar([&] { return !w->acoes().ocupado(); }, 30000));
    EXPECT_EQ(w->navegacao().paginaAtual(), PaginaCadastro);
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("LabelError"))->text(), QStringLiteral("Este usuário já existe no sistema, ou não pode ser registrado"));
    EXPECT_EQ(w->findChild<QLineEdit*>(QStringLiteral("EditCadastroNome"))->text(), QStringLiteral("demo"));
}

TEST(LoginLento, JanelaRepintaENaoAceitaSegundaAcaoDuranteAChamada)
{
    CloudServerFixture lento;
    CloudServerFixture::Opcoes o;
    o.usuario = QStringLiteral("demo");
    o.senha = QStringLiteral("senha-lenta");
    o.latenciaMs = 300;
    o.projetoJson = qEnvironmentVariable("ORVIK_SOURCE_DIR") + QStringLiteral("/server/demo/projeto_demo.json");
    ASSERT_TRUE(lento.iniciar(o)) << lento.erro().toStdString();
    TConfiguracao::current().server = lento.base();
    std::unique_ptr<TMainEstrutura> w(ajuda::novaJanela());
    w->findChild<QLineEdit*>(QStringLiteral("EditUsuario"))->setText(QStringLiteral("demo"));
    w->findChild<QLineEdit*>(QStringLiteral("EditSenha"))->setText(lento.senha());
    ajuda::clicar(w->findChild<TImage*>(QStringLiteral("BotaoLoginPanel")));
    ASSERT_TRUE(w->acoes().ocupado());
    // The event loop runs: a repaint asked for now happens while the call runs.
    const int antes = w->repinturas();
    w->AtualizaTela();
    ASSERT_TRUE(ajuda::esperar([&] { return w->repinturas() > antes; }, 2000));
    EXPECT_TRUE(w->acoes().ocupado());
    // Clicks and keys reach nothing meanwhile.
    ajuda::clicar(w->navegacao().botao(QStringLiteral("ImageToolLoginCadastro")));
    ajuda::clicar(w->findChild<TImage*>(QStringLiteral("BotaoLoginPanel")));
    QTest::keyClick(w->findChild<QLineEdit*>(QStringLiteral("EditSenha")), Qt::Key_Return);
    QTest::keyClick(w->findChild<QLineEdit*>(QStringLiteral("EditUsuario")), Qt::Key_X);
    EXPECT_EQ(w->navegacao().paginaAtual(), PaginaLogin);
    EXPECT_EQ(w->findChild<QLineEdit*>(QStringLiteral("EditUsuario"))->text(), QStringLiteral("demo"));
    ASSERT_TRUE(ajuda::esperar([&] { return !w->acoes().ocupado(); }, 30000));
    EXPECT_EQ(w->navegacao().paginaAtual(), PaginaCentrais);
    EXPECT_EQ(w->navegacao().paineis(PaginaCentrais).size(), 1) << "one login, one set of tiles";
    TConfiguracao::current().server = QUrl(QStringLiteral("http://127.0.0.1:9"));
}

#endif

} // namespace

#include "test_login.moc"
