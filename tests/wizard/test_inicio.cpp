// Start-up: settings from the command line, the windows in their order, the
// splash window.
#include "Ajuda.h"
#include "common/JanelaDeTeste.h"
#include "model/Temporizador.h"
#include "widgets/Image.h"
#include "wizard/ExecutorAcoes.h"
#include "wizard/Paginas.h"
#include "wizard/RelatorErros.h"

#include "app/Inicio.h"
#include "app/Splash.h"
#include "lan/Main_Form.h"
#include "model/Configuracao.h"
#include "wizard/MainEstrutura.h"

#include <QImage>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(Inicio, JanelasCriadasNaOrdemComAPrincipalPrimeiro)
{
    QStringList ordem;
    TAmbiente ambiente(TConfiguracao::current(), testes::relogioInstalado());
    std::unique_ptr<TMainEstrutura> w(Inicio::criarJanelas(ambiente.contexto(), &ordem));
    ASSERT_GE(ordem.size(), 6);
    EXPECT_EQ(ordem[0], QStringLiteral("MainEstrutura"));
    EXPECT_EQ(ordem[1], QStringLiteral("MainOrvik"));
    EXPECT_EQ(ordem.mid(2, 3), (QStringList{QStringLiteral("frmAbout"), QStringLiteral("confirmbox"),
                                            QStringLiteral("ConfirmBoxImage")}));
    EXPECT_FALSE(w->isVisible()) << "created hidden";
    EXPECT_EQ(w->navegacao().paginaAtual(), PaginaConclusao);
    w->show();
    ASSERT_TRUE(ajuda::esperar([&] { return w->navegacao().paginaAtual() == PaginaLogin; }));
}

TEST(Inicio, ConfiguracaoDaLinhaDeComandoERemovida)
{
    QStringList args{QStringLiteral("orvik-config"), QStringLiteral("--server"), QStringLiteral("http://127.0.0.1:5999"),
                     QStringLiteral("--discovery-address=127.255.255.255"), QStringLiteral("outro")};
    const TConfiguracao cfg = Inicio::carregarConfiguracao(args);
    EXPECT_EQ(cfg.server, QUrl(QStringLiteral("http://127.0.0.1:5999")));
    EXPECT_EQ(cfg.discoveryAddress, QStringLiteral("127.255.255.255"));
    EXPECT_EQ(args, (QStringList{QStringLiteral("orvik-config"), QStringLiteral("outro")}));
}

TEST(Inicio, SplashSemBordaComOPretoTransparente)
{
    TSplashScreen s;
    EXPECT_EQ(s.size(), QSize(646, 488));
    EXPECT_EQ(s.windowTitle(), QStringLiteral("SplashScreen"));
    EXPECT_TRUE(s.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(s.windowFlags() & Qt::WindowStaysOnTopHint);
    const QImage img = s.imagem().toImage();
    if (img.isNull())
        GTEST_SKIP() << "splash.png not rendered in this build";
    EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0) << "black corner is see-through";
    EXPECT_EQ(qAlpha(img.pixel(img.width() / 2, img.height() / 2)), 255);
    s.show();
    ajuda::salvarTela(&s, QStringLiteral("splash"));
    ajuda::clicar(&s);
    EXPECT_FALSE(s.isVisible()) << "a click closes it";
}

} // namespace
