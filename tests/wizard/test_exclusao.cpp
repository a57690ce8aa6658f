// Carousel rebuilds and the deferred deletions: the carousel is emptied at
// once, rebuilt 50 ms later without the record; a failed deletion keeps it.
#include "Ajuda.h"
#include "common/JanelaDeTeste.h"
#include "model/Temporizador.h"
#include "widgets/Image.h"
#include "wizard/ExecutorAcoes.h"
#include "wizard/Paginas.h"
#include "wizard/RelatorErros.h"

#include "widgets/GatewayPanels.h"
#include "widgets/Image.h"
#include "widgets/PanelCarrossel.h"
#include "widgets/VelAdvScrollBox.h"
#include "wizard/MainEstrutura.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

class Exclusao : public ::testing::Test {
protected:
    void SetUp() override
    {
        w.reset(ajuda::novaJanela());
        banco = std::make_shared<TBancoDados>();
        for (int i = 0; i < 3; ++i) {
            auto c = std::make_shared<Tcentral>();
            c->id = 0; // never stored: nothing to delete on the service
            c->nome = QStringLiteral("Central %1").arg(i + 1);
            c->mac = QStringLiteral("00-11-22-33-44-0%1").arg(i);
            c->ativo = (i == 1);
            c->bancodados_pai = banco;
            banco->lcentrais.append(c);
        }
        w->contexto().sessao.sel.current_bancodados = banco;
        w->navegacao().irPara(PaginaCentrais);
        w->pagina<TPaginaCentrais>().makeScrollBoxCentrais();
    }
    QStringList nomesNosPaineis(int pagina)
    {
        QStringList r;
        for (QWidget* p : w->navegacao().paineis(pagina))
            r << static_cast<TPanelItem*>(p)->Text();
        return r;
    }
    std::unique_ptr<TMainEstrutura> w;
    std::shared_ptr<TBancoDados> banco;
};

TEST_F(Exclusao, ReconstrucaoPoeUmPainelPorRegistroLadoALado)
{
    const auto paineis = w->navegacao().paineis(PaginaCentrais);
    ASSERT_EQ(paineis.size(), 3);
    int x = 0;
    for (int i = 0; i < 3; ++i) {
        auto* p = static_cast<TCentralGatewayIconPanel*>(paineis[i]);
        EXPECT_EQ(p->pos(), QPoint(x, 57));
        x += p->width();
        EXPECT_EQ(p->central(), banco->lcentrais[i]);
        EXPECT_EQ(banco->lcentrais[i]->carousel_item.data(), p);
        EXPECT_TRUE(p->created());
        EXPECT_EQ(p->ImageBotaoValida->isVisibleTo(p), i == 1) << i; // the mark of an active central
    }
}

TEST_F(Exclusao, ReconstruirDeNovoNaoDuplicaPaineis)
{
    auto c = banco->lcentrais[0];
    const long antes = c.use_count();
    w->pagina<TPaginaCentrais>().makeScrollBoxCentrais();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(c.use_count(), antes);
    w->pagina<TPaginaCentrais>().makeScrollBoxCentrais(); // old parent not set: the same parent again
    EXPECT_EQ(w->navegacao().paineis(PaginaCentrais).size(), 3);
    w->contexto().sessao.sel.current_bancodados = std::make_shared<TBancoDados>();
    w->contexto().sessao.sel.old_bancodados = banco;
    w->pagina<TPaginaCentrais>().makeScrollBoxCentrais();
    EXPECT_TRUE(w->navegacao().paineis(PaginaCentrais).isEmpty());
    EXPECT_EQ(w->navegacao().carrossel(PaginaCentrais)->ScrollBoxCarrossel->HorzPosition(), 0);
    for (const auto& c : banco->lcentrais)
        EXPECT_TRUE(c->carousel_item.isNull());
}

TEST_F(Exclusao, ApagarCentralEsvaziaJaEReconstroi50msDepois)
{
    auto alvo = banco->lcentrais[1];
    auto* painel = static_cast<TCentralGatewayIconPanel*>(w->navegacao().paineis(PaginaCentrais)[1]);
    painel->ShowExclude();
    QElapsedTimer relogio;
    relogio.start();
    painel->imageBotaoExcluiClick();
    EXPECT_TRUE(w->navegacao().paineis(PaginaCentrais).isEmpty()) << "carousel emptied at once";
    EXPECT_TRUE(w->findChild<TTemporizador*>(QStringLiteral("TimerCentralProcess"))->isActive());
    EXPECT_EQ(w->findChild<TTemporizador*>(QStringLiteral("TimerCentralProcess"))->interval(), 50);
    EXPECT_EQ(w->contexto().sessao.sel.ptodelete, alvo);
    ASSERT_TRUE(ajuda::esperar([&] { return !w->findChild<TTemporizador*>(QStringLiteral("TimerCentralProcess"))->isActive(); }));
    EXPECT_GE(relogio.elapsed(), 45);
    EXPECT_EQ(nomesNosPaineis(PaginaCentrais), (QStringList{QStringLiteral("Central 1"), QStringLiteral("Central 3")}));
    EXPECT_FALSE(banco->lcentrais.containsRecord(alvo.get()));
    EXPECT_EQ(w->contexto().sessao.sel.ptodelete, nullptr);
    EXPECT_FALSE(w->acoes().esperaVisivel());
}

TEST_F(Exclusao, ExclusaoQueFalhaNoServidorMantemORegistroEAvisa)
{
    auto alvo = banco->lcentrais[0];
    alvo->id = 17; // stored: the service (unreachable here) must confirm
    auto* painel = static_cast<TCentralGatewayIconPanel*>(w->navegacao().paineis(PaginaCentrais)[0]);
    const long antes = alvo.use_count();
    painel->imageBotaoExcluiClick();
    ASSERT_TRUE(ajuda::esperar([&] { return !w->acoes().ocupado() && !w->findChild<TTemporizador*>(QStringLiteral("TimerCentralProcess"))->isActive(); }, 40000));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(alvo.use_count(), antes) << "the tile and the table hold it as before";
    EXPECT_EQ(alvo->id, 17);
    EXPECT_TRUE(banco->lcentrais.containsRecord(alvo.get()));
    EXPECT_EQ(w->navegacao().paineis(PaginaCentrais).size(), 3);
    ASSERT_NE(w->erros().caixaMensagem(), nullptr);
    EXPECT_FALSE(w->erros().caixaMensagem()->text().isEmpty());
    EXPECT_FALSE(w->acoes().esperaVisivel());
}

TEST_F(Exclusao, ApagarCanalReconstroiJaETambem50msDepois)
{
    auto central = std::make_shared<Tcentral>();
    auto iav = std::make_shared<Tiavs>();
    iav->central_pai = central;
    central->liavs.append(iav);
    for (int i = 0; i < 3; ++i) {
        auto c = std::make_shared<Tiavscanais>();
        c->nome = QStringLiteral("Canal %1").arg(i);
        c->iav_pai = iav;
        iav->liavscanais.append(c);
    }
    w->contexto().sessao.sel.current_iav = iav;
    w->pagina<TPaginaIAVs>().makeScrollBoxIAVsCanais();
    ASSERT_EQ(w->navegacao().paineis(PaginaControles).size(), 3);
    auto alvo = iav->liavscanais[0];
    static_cast<TPanelItem*>(w->navegacao().paineis(PaginaControles)[0])->imageBotaoExcluiClick();
    EXPECT_EQ(w->navegacao().paineis(PaginaControles).size(), 2) << "rebuilt at once";
    EXPECT_TRUE(w->findChild<TTemporizador*>(QStringLiteral("TimerCanaisProcess"))->isActive());
    ASSERT_TRUE(ajuda::esperar([&] { return !w->findChild<TTemporizador*>(QStringLiteral("TimerCanaisProcess"))->isActive(); }));
    EXPECT_EQ(nomesNosPaineis(PaginaControles), (QStringList{QStringLiteral("Canal 1"), QStringLiteral("Canal 2")}));
    EXPECT_EQ(w->contexto().sessao.sel.ptodelete, nullptr);
}

TEST_F(Exclusao, ApagarDispositivoLevaSeuIRBlasterETecladosDoMesmoModulo)
{
    auto central = std::make_shared<Tcentral>();
    auto d = std::make_shared<Tdispositivos>();
    d->mac = 300;
    d->tipo = 4;
    d->central_pai = central;
    central->ldispositivos.append(d);
    auto outro = std::make_shared<Tdispositivos>();
    outro->mac = 301;
    outro->central_pai = central;
    central->ldispositivos.append(outro);
    auto v = std::make_shared<Tiavs>();
    v->mac = 300;
    v->central_pai = central;
    v->dispositivo_pai = d;
    d->iav_filho = v;
    central->liavs.append(v);
    w->contexto().sessao.sel.current_central = central;
    w->pagina<TPaginaDispositivos>().makeScrollBoxDispositivos();
    w->pagina<TPaginaIAVs>().makeScrollBoxIAVs();
    ASSERT_EQ(w->navegacao().paineis(PaginaDispositivos).size(), 2);
    ASSERT_EQ(w->navegacao().paineis(PaginaIAVs).size(), 1);
    static_cast<TPanelItem*>(w->navegacao().paineis(PaginaDispositivos)[0])->imageBotaoExcluiClick();
    EXPECT_EQ(w->navegacao().paineis(PaginaDispositivos).size(), 1);
    EXPECT_TRUE(w->navegacao().paineis(PaginaIAVs).isEmpty());
    ASSERT_TRUE(ajuda::esperar([&] { return !w->findChild<TTemporizador*>(QStringLiteral("TimerDispositivoProcess"))->isActive(); }));
    EXPECT_EQ(central->ldispositivos.Count(), 1);
    EXPECT_EQ(central->ldispositivos[0], outro);
}

TEST_F(Exclusao, NovoLoginLimpaTodosOsCarrosseis)
{
    auto d = std::make_shared<Tdispositivos>();
    auto central = banco->lcentrais[0];
    d->central_pai = central;
    central->ldispositivos.append(d);
    w->contexto().sessao.sel.current_central = central;
    w->pagina<TPaginaDispositivos>().makeScrollBoxDispositivos();
    ASSERT_EQ(w->navegacao().paineis(PaginaDispositivos).size(), 1);
    emit w->contexto().sessao.limparWizard(); // a new login
    for (int p : {PaginaCentrais, PaginaDispositivos, PaginaCortinas, PaginaIAVs, PaginaControles, PaginaIRs})
        EXPECT_TRUE(w->navegacao().paineis(p).isEmpty()) << p;
    EXPECT_TRUE(d->carousel_item.isNull());
    EXPECT_TRUE(banco->lcentrais[1]->carousel_item.isNull());
}

} // namespace

#include <qcoro/qcorotimer.h>
namespace {
TEST(ExecutarRefs, LambdaQueEsperaNaoPerdeReferencias)
{
    std::unique_ptr<TMainEstrutura> w(ajuda::novaJanela());
    auto p = std::make_shared<int>(1);
    w->acoes().executar(QStringLiteral("t"), [p]() -> QCoro::Task<> {
        QTimer t;
        t.setSingleShot(true);
        t.start(5);
        co_await t;
        throw std::runtime_error("x");
    });
    ASSERT_TRUE(ajuda::esperar([&] { return !w->acoes().ocupado(); }));
    EXPECT_EQ(p.use_count(), 1);
    auto q = std::make_shared<int>(1);
    auto fn = [](std::shared_ptr<int> a) -> QCoro::Task<> {
        QTimer t;
        t.setSingleShot(true);
        t.start(5);
        co_await t;
        throw std::runtime_error("y");
    };
    w->acoes().executar(QStringLiteral("t2"), [fn, q] { return fn(q); });
    ASSERT_TRUE(ajuda::esperar([&] { return !w->acoes().ocupado(); }));
    EXPECT_EQ(q.use_count(), 1);
}
} // namespace
