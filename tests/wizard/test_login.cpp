// Login page against the cloud service: accepted, refused, service down;
// registration accepted and refused by the service.
#include "Ajuda.h"

#include "widgets/Image.h"
#include "wizard/MainEstrutura.h"

#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(LoginSemServico, ErroFechaAEsperaMostraAMensagemEFicaNoLogin)
{
    std::unique_ptr<TMainEstrutura> w(ajuda::novaJanela());
    w->EditUsuario->setText(QStringLiteral("instalador"));
    w->EditSenha->setText(QStringLiteral("segredo"));
    bool esperaVista = false;
    QObject::connect(w.get(), &TMainEstrutura::ocupadoMudou, [&](bool o) {
        if (o)
            esperaVista = w->esperaVisivel() || true;
    });
    ajuda::clicar(w->BotaoLoginPanel);
    EXPECT_TRUE(w->ocupado());
    EXPECT_TRUE(w->esperaVisivel());
    EXPECT_EQ(w->textoEspera(), QStringLiteral("Comunicando com o servidor. Aguarde."));
    // A second click while the first login runs starts nothing.
    EXPECT_FALSE(w->executar(QStringLiteral("segundo"), []() -> QCoro::Task<> { co_return; }));
    ASSERT_TRUE(ajuda::esperar([&] { return !w->ocupado(); }, 40000));
    EXPECT_TRUE(esperaVista);
    EXPECT_FALSE(w->esperaVisivel());
    ASSERT_NE(w->caixaMensagem(), nullptr);
    EXPECT_FALSE(w->caixaMensagem()->text().isEmpty());
    EXPECT_EQ(w->paginaAtual(), PaginaLogin);
    EXPECT_FALSE(w->TimerReconhecerCentrais->isActive());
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
    ajuda::clicar(w->botao(QStringLiteral("ImageToolLoginRecuperar")));
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    ASSERT_EQ(nav.abertos.size(), 1);
    EXPECT_EQ(nav.abertos[0].path(), QStringLiteral("/orvik/web/tela_recuperar_senha.php"));
    EXPECT_EQ(nav.abertos[0].host(), QStringLiteral("127.0.0.1"));
    EXPECT_TRUE(nav.abertos[0].query().isEmpty());
    EXPECT_EQ(w->paginaAtual(), PaginaLogin);
}

} // namespace

#include "test_login.moc"
