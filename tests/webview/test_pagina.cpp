// The web configuration page in the embedded browser against a real
// orvik-cloud: the wait box, the browser hidden until the site has loaded,
// the site of the selected central, refusals, an unreachable or silent site,
// and the web login in the system's browser.
#include "common/CloudServerFixture.h"
#include "common/JanelaDeTeste.h"
#include "model/Temporizador.h"
#include "widgets/Image.h"
#include "wizard/ExecutorAcoes.h"
#include "wizard/Paginas.h"
#include "wizard/RelatorErros.h"
#include "common/Espera.h"
#include "dialogs/TimerRelogio.h"
#include "dialogs/aboutboxfrm.h"
#include "common/TestClock.h"
#include "model/Configuracao.h"
#include "webview/NavegadorConfiguracao.h"
#include "widgets/Image.h"
#include "wizard/MainEstrutura.h"
#include "wizard/PaginaConfiguracoes.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUrlQuery>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The web engine takes its time: a longer limit.
bool esperar(const std::function<bool()>& cond, int ms = 20000) { return testes::esperar(cond, ms); }

QString salvarTela(QWidget* w, const QString& nome)
{
    const QString pasta = qEnvironmentVariable("ORVIK_BUILD_DIR", QDir::currentPath()) + QStringLiteral("/screenshots");
    QDir().mkpath(pasta);
    const QString arq = pasta + QLatin1Char('/') + nome + QStringLiteral(".png");
    w->grab().save(arq);
    return arq;
}

// The page's text as the browser shows it.
QString textoDaPagina(QWebEngineView* v)
{
    QString texto;
    bool pronto = false;
    v->page()->toPlainText([&](const QString& t) {
        texto = t;
        pronto = true;
    });
    esperar([&] { return pronto; }, 10000);
    return texto;
}

const char* kProjeto = R"({
  "usuario": { "nome": "instalador", "email": "instalador@exemplo.invalid" },
  "centrais": [ {
    "nome": "Central <b>x</b>", "mac": "00-1A-2B-3C-4D-77", "versao_firmware": "2.1",
    "dispositivos": [ { "nome": "Dimmer", "tipo": 3, "versao": "2", "mac": 1201,
                        "cargas": [ { "nome": "Lustre", "tipo": 2 } ] },
                      { "nome": "IR Blaster", "tipo": 4, "versao": "1", "mac": 1300 } ],
    "iavs": [ { "nome": "IR Blaster", "mac": 1300, "modelo": 4,
                "canais": [ { "nome": "Televisão", "botoes": [ { "nome": "Liga/Desliga", "codigo": "" } ] } ] } ],
    "cenas": [ { "nome": "Cinema", "passos": [ { "dispositivo": "Dimmer", "carga": "Lustre", "valor": 20 } ] } ]
  } ]
})";

class PaginaWeb : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        dir = new QTemporaryDir;
        QFile f(dir->filePath(QStringLiteral("projeto.json")));
        f.open(QIODevice::WriteOnly);
        f.write(kProjeto);
        f.close();
        fx = new CloudServerFixture;
        CloudServerFixture::Opcoes o;
        o.usuario = QStringLiteral("instalador");
        o.senha = QStringLiteral("s&nh a+1=%#");
        o.projetoJson = f.fileName();
        ok = fx->iniciar(o);
        if (!ok) {
            erro = fx->erro() + QStringLiteral("\n") + fx->saida();
            return;
        }
        // Another user with a central of his own.
        QString saida;
        const QString demo = qEnvironmentVariable("ORVIK_SOURCE_DIR") + QStringLiteral("/server/demo/projeto_demo.json");
        if (fx->executar({QStringLiteral("seed"), QStringLiteral("--demo"), demo}, QStringLiteral("outra-senha-1"),
                         &saida) != 0) {
            ok = false;
            erro = saida;
            return;
        }
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("webview_teste"));
            db.setDatabaseName(fx->banco());
            if (db.open()) {
                QSqlQuery q(db);
                if (q.exec(QStringLiteral("SELECT id FROM centrais WHERE nome = 'Central Sala'")) && q.next())
                    centralAlheia = q.value(0).toInt();
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("webview_teste"));
        if (centralAlheia <= 0) {
            ok = false;
            erro = QStringLiteral("the other user's central was not found");
        }
    }
    static void TearDownTestSuite()
    {
        delete fx;
        fx = nullptr;
        delete dir;
        dir = nullptr;
    }
    void SetUp() override
    {
        ASSERT_TRUE(ok) << erro.toStdString();
        TConfiguracao::current().server = fx->base();
        w = std::unique_ptr<TMainEstrutura>(testes::novaJanelaPrincipal());
        w->resize(TMainEstrutura::LarguraProjeto, TMainEstrutura::AlturaProjeto);
        w->show();
        ASSERT_TRUE(esperar([&] { return !w->findChild<TTemporizador*>(QStringLiteral("TimerInicioLogin"))->isActive(); }, 5000));
        w->findChild<QLineEdit*>(QStringLiteral("EditUsuario"))->setText(fx->usuario());
        w->findChild<QLineEdit*>(QStringLiteral("EditSenha"))->setText(fx->senha());
        QTest::mouseClick(w->findChild<TImage*>(QStringLiteral("BotaoLoginPanel")), Qt::LeftButton, Qt::NoModifier, w->findChild<TImage*>(QStringLiteral("BotaoLoginPanel"))->rect().center());
        ASSERT_TRUE(esperar([&] { return !w->acoes().ocupado(); }, 30000));
        ASSERT_EQ(w->navegacao().paginaAtual(), PaginaCentrais);
        ASSERT_TRUE(w->contexto().sessao.sel.current_bancodados);
        w->findChild<TTemporizador*>(QStringLiteral("TimerReconhecerCentrais"))->stop(); // no discovery: this test needs no LAN
        const auto& centrais = w->contexto().sessao.sel.current_bancodados->lcentrais;
        for (int i = 0; i < centrais.Count(); ++i)
            if (centrais[i]->nome == QStringLiteral("Central <b>x</b>"))
                w->contexto().sessao.sel.current_central = centrais[i];
        ASSERT_TRUE(w->contexto().sessao.sel.current_central);
        frmAbout()->CloseForm();
    }
    void TearDown() override
    {
        frmAbout()->CloseForm();
        w.reset();
        TConfiguracao::current().server = QUrl(QStringLiteral("http://127.0.0.1:9"));
    }
    TPaginaConfiguracoes& pagina() { return w->pagina<TPaginaConfiguracoes>(); }
    bool crmVisivel() { return pagina().crm() && pagina().crm()->isVisible(); }

    static CloudServerFixture* fx;
    static QTemporaryDir* dir;
    static bool ok;
    static QString erro;
    static int centralAlheia;
    std::unique_ptr<TMainEstrutura> w;
};
int PaginaWeb::centralAlheia = 0;
CloudServerFixture* PaginaWeb::fx = nullptr;
QTemporaryDir* PaginaWeb::dir = nullptr;
bool PaginaWeb::ok = false;
QString PaginaWeb::erro;

TEST_F(PaginaWeb, MostraOSiteDaCentralQuandoCarrega)
{
    w->navegacao().irPara(PaginaCameras);
    QTest::mouseClick(w->navegacao().botao(QStringLiteral("ImageToolCameraAvancar")), Qt::LeftButton);
    ASSERT_EQ(w->navegacao().paginaAtual(), PaginaConfiguracoes);
    // The wait box at once, the browser hidden until the page has loaded.
    EXPECT_TRUE(frmAbout()->isVisible());
    EXPECT_EQ(frmAbout()->texto(), QStringLiteral("Acessando o site de configuração."));
    EXPECT_TRUE(frmAbout()->TimerFrmAbout->Enabled());
    EXPECT_EQ(frmAbout()->TimerFrmAbout->Interval(), 20000);
    ASSERT_NE(pagina().crm(), nullptr);
    EXPECT_EQ(pagina().crm()->objectName(), QStringLiteral("crm"));
    EXPECT_FALSE(pagina().crm()->isVisible());
    ASSERT_TRUE(esperar([&] { return crmVisivel(); }));
    EXPECT_FALSE(frmAbout()->isVisible());

    // The address carries the password whole, and the site took it.
    const QUrlQuery q(pagina().navegador()->enderecoPedido());
    EXPECT_EQ(q.queryItemValue(QStringLiteral("pass"), QUrl::FullyDecoded), fx->senha());
    EXPECT_EQ(q.queryItemValue(QStringLiteral("central")),
              QString::number(w->contexto().sessao.sel.current_central->id));
    const QString texto = textoDaPagina(pagina().crm());
    EXPECT_TRUE(texto.contains(QStringLiteral("Central <b>x</b>"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Lustre"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Cinema"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Televisão"))) << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("inválidos"))) << texto.toStdString();
    EXPECT_TRUE(pagina().navegador()->perfil()->isOffTheRecord());
    EXPECT_FALSE(pagina().navegador()->LabelAvisoConfiguracoes->isVisible());
    QTest::qWait(300); // let the engine paint before the picture
    salvarTela(w.get(), QStringLiteral("webview_site_da_central"));
}

TEST_F(PaginaWeb, TabSaiDoSiteEChegaABarra)
{
    w->navegacao().irPara(PaginaCameras);
    QTest::mouseClick(w->navegacao().botao(QStringLiteral("ImageToolCameraAvancar")), Qt::LeftButton);
    ASSERT_TRUE(esperar([&] { return crmVisivel(); }));
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    QWebEngineView* crm = pagina().crm();
    auto noSite = [crm] {
        QWidget* f = QApplication::focusWidget();
        return f && (f == crm || crm->isAncestorOf(f));
    };
    crm->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(esperar([&] { return noSite(); }, 5000));
    // The site would keep Tab for its own links: it leaves the site all the same.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w->navegacao().botao(QStringLiteral("ImageToolConfiguracaoVoltar")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(noSite());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), w->navegacao().botao(QStringLiteral("ImageToolConfiguracaoAvancar")));
}

TEST_F(PaginaWeb, MostrarDuasVezesRecarregaComNovaEspera)
{
    w->navegacao().irPara(PaginaConfiguracoes);
    ASSERT_TRUE(esperar([&] { return crmVisivel() && !frmAbout()->isVisible(); }));
    int inicios = 0;
    QObject::connect(pagina().crm()->page(), &QWebEnginePage::loadStarted, [&] { ++inicios; });
    bool terminou = false;
    QObject::connect(pagina().crm()->page(), &QWebEnginePage::loadFinished, [&] { terminou = true; });
    w->navegacao().irPara(PaginaConclusao);
    w->navegacao().irPara(PaginaConfiguracoes);
    EXPECT_TRUE(frmAbout()->isVisible());
    EXPECT_EQ(frmAbout()->texto(), QStringLiteral("Acessando o site de configuração."));
    EXPECT_TRUE(pagina().crm()->isVisible()); // once shown, later loads leave it shown
    ASSERT_TRUE(esperar([&] { return terminou && !frmAbout()->isVisible(); }));
    EXPECT_EQ(inicios, 1);

    // Shown again while its load still runs: the newer load replaces it and
    // the abandoned one is no failure.
    int falhas = 0;
    QObject::connect(pagina().navegador(), &TNavegadorConfiguracao::falhaCarregamento, [&] { ++falhas; });
    terminou = false;
    w->navegacao().irPara(PaginaConclusao);
    w->navegacao().irPara(PaginaConfiguracoes);
    w->navegacao().irPara(PaginaConclusao);
    w->navegacao().irPara(PaginaConfiguracoes);
    ASSERT_TRUE(esperar([&] { return terminou && !frmAbout()->isVisible(); }));
    QTest::qWait(200);
    EXPECT_EQ(falhas, 0);
    EXPECT_TRUE(pagina().crm()->isVisible());
    EXPECT_FALSE(pagina().navegador()->LabelAvisoConfiguracoes->isVisible());
    EXPECT_TRUE(textoDaPagina(pagina().crm()).contains(QStringLiteral("Lustre")));
}

TEST_F(PaginaWeb, SemCentralDizEmVezDeCarregar)
{
    w->contexto().sessao.sel.current_central = nullptr;
    w->navegacao().irPara(PaginaConfiguracoes);
    EXPECT_FALSE(frmAbout()->isVisible());
    EXPECT_FALSE(crmVisivel());
    const QLabel* aviso = pagina().navegador()->LabelAvisoConfiguracoes;
    EXPECT_TRUE(aviso->isVisible());
    EXPECT_EQ(aviso->text(), TPaginaConfiguracoes::msgSemCentral);
    EXPECT_TRUE(pagina().navegador()->enderecoPedido().isEmpty());
    salvarTela(w.get(), QStringLiteral("webview_sem_central"));
}

TEST_F(PaginaWeb, RecusasDoSiteSaoMostradas)
{
    struct Caso {
        const char* nome;
        std::function<void()> ajuste;
        QString texto;
        const char* tela;
    };
    const Caso casos[] = {
        {"wrong password", [&] { w->contexto().sessao.login.Senha_Usuario = QStringLiteral("errada"); },
         QStringLiteral("Usuário ou senha inválidos"), "webview_senha_errada"},
        {"someone else's central",
         [&] {
             auto c = std::make_shared<Tcentral>();
             c->id = centralAlheia;
             w->contexto().sessao.sel.current_central = c;
         },
         QStringLiteral("não pertence"), "webview_central_alheia"},
        {"a central that does not exist",
         [&] {
             auto c = std::make_shared<Tcentral>();
             c->id = 999999;
             w->contexto().sessao.sel.current_central = c;
         },
         QStringLiteral("não pertence"), "webview_central_inexistente"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const TLoginState antes = w->contexto().sessao.login;
        const auto central = w->contexto().sessao.sel.current_central;
        c.ajuste();
        w->navegacao().irPara(PaginaConfiguracoes);
        ASSERT_TRUE(esperar([&] { return crmVisivel() && !frmAbout()->isVisible(); }));
        ASSERT_TRUE(esperar([&] { return textoDaPagina(pagina().crm()).contains(c.texto); }, 10000))
            << textoDaPagina(pagina().crm()).toStdString();
        EXPECT_FALSE(textoDaPagina(pagina().crm()).contains(QStringLiteral("Lustre")));
        QTest::qWait(300); // let the engine paint before the picture
        salvarTela(w.get(), QString::fromLatin1(c.tela));
        w->navegacao().irPara(PaginaConclusao);
        w->contexto().sessao.login = antes;
        w->contexto().sessao.sel.current_central = central;
    }
}

TEST_F(PaginaWeb, SiteInacessivelDizEmPortugues)
{
    // A loopback port nobody listens on: the connection is refused.
    QTcpServer livre;
    ASSERT_TRUE(livre.listen(QHostAddress::LocalHost));
    QUrl u;
    u.setScheme(QStringLiteral("http"));
    u.setHost(QStringLiteral("127.0.0.1"));
    u.setPort(livre.serverPort());
    livre.close();
    w->contexto().sessao.rio().setServer(u);
    w->navegacao().irPara(PaginaConfiguracoes);
    EXPECT_TRUE(frmAbout()->isVisible());
    const QLabel* aviso = pagina().navegador()->LabelAvisoConfiguracoes;
    ASSERT_TRUE(esperar([&] { return aviso->isVisible(); }));
    EXPECT_EQ(aviso->text(), TPaginaConfiguracoes::msgSemAcesso);
    EXPECT_FALSE(crmVisivel());
    EXPECT_FALSE(frmAbout()->isVisible());
    salvarTela(w.get(), QStringLiteral("webview_site_inacessivel"));
}

TEST_F(PaginaWeb, SiteQueNaoRespondeFechaAEsperaEm20Segundos)
{
    // A server that takes the connection and never answers.
    QTcpServer mudo;
    ASSERT_TRUE(mudo.listen(QHostAddress::LocalHost));
    QList<QTcpSocket*> conexoes;
    QObject::connect(&mudo, &QTcpServer::newConnection, [&] { conexoes << mudo.nextPendingConnection(); });
    TestClock relogio(TestClock::Mode::Manual);
    ScopedClock escopo(&relogio);
    QUrl u;
    u.setScheme(QStringLiteral("http"));
    u.setHost(QStringLiteral("127.0.0.1"));
    u.setPort(mudo.serverPort());
    w->contexto().sessao.rio().setServer(u);
    w->navegacao().irPara(PaginaConfiguracoes);
    ASSERT_TRUE(esperar([&] { return !conexoes.isEmpty(); }, 10000));
    relogio.advance(19999);
    QTest::qWait(20);
    EXPECT_TRUE(frmAbout()->isVisible());
    relogio.advance(1);
    QTest::qWait(20);
    EXPECT_FALSE(frmAbout()->isVisible());
    EXPECT_FALSE(crmVisivel());
    pagina().crm()->page()->triggerAction(QWebEnginePage::Stop);
}

class Navegador : public QObject {
    Q_OBJECT
public:
    QList<QUrl> abertos;
public slots:
    void abrir(const QUrl& u) { abertos << u; }
};

TEST_F(PaginaWeb, AcessarSiteAbreOLoginNoNavegadorSemASenha)
{
    w->navegacao().irPara(PaginaConfiguracoes);
    Navegador nav;
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &nav, "abrir");
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &nav, "abrir");
    w->findChild<QLineEdit*>(QStringLiteral("EditUsuario"))->setText(QStringLiteral("ana & cia"));
    TImage* b = w->navegacao().botao(QStringLiteral("ImageToolConfiguracaoInicio"));
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(b->accessibleName().isEmpty());
    QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, b->rect().center());
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    ASSERT_EQ(nav.abertos.size(), 1);
    const QUrl& u = nav.abertos[0];
    EXPECT_EQ(u.host(), fx->base().host());
    EXPECT_EQ(u.port(), fx->base().port());
    EXPECT_EQ(u.path(), QStringLiteral("/orvik/web/login.php"));
    EXPECT_EQ(QUrlQuery(u).queryItemValue(QStringLiteral("user"), QUrl::FullyDecoded), QStringLiteral("ana & cia"));
    EXPECT_FALSE(QUrl::fromPercentEncoding(u.toEncoded()).contains(fx->senha()));
    EXPECT_FALSE(QUrlQuery(u).hasQueryItem(QStringLiteral("pass")));
    EXPECT_EQ(w->navegacao().paginaAtual(), PaginaConfiguracoes);
}

} // namespace

#include "test_pagina.moc"
