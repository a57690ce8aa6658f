#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include "fixtures.h"
#include "widgets/Image.h"
#include "widgets/PanelCarrossel.h"
#include "widgets/PanelIR.h"
#include "widgets/PanelIcon.h"
#include "widgets/VelAdvScrollBox.h"

using namespace testes;

namespace {

// A page-like window with one carousel filled the way the pages do it.
struct Pagina {
    QWidget janela;
    TPanelCarrossel* carrossel;
    explicit Pagina(int w = 549, int h = 153)
    {
        janela.resize(929, 750);
        carrossel = new TPanelCarrossel(&janela);
        carrossel->setGeometry(208, 158, w, h);
        carrossel->sincronizarLayout();
    }
    void encher(int n, bool ir = false)
    {
        int x = 0;
        for (int i = 0; i < n; ++i) {
            TPanelItem* p = ir ? static_cast<TPanelItem*>(new TPanelIR(carrossel->ScrollBoxCarrossel))
                               : static_cast<TPanelItem*>(new TPanelIcon(carrossel->ScrollBoxCarrossel));
            p->move(x, ir ? 18 : 57);
            x += p->width();
        }
    }
    int pos() const { return carrossel->ScrollBoxCarrossel->HorzPosition(); }
};

struct CasoSetas {
    const char* nome;
    int itens;
    bool ir;
    const char* cliques; // R = right arrow, L = left arrow
    std::vector<int> posicoes;
};

class SetasDoCarrossel : public ::testing::TestWithParam<CasoSetas> {
protected:
    PastaDeImagens imagens;
};

TEST_P(SetasDoCarrossel, PosicaoAposCadaClique)
{
    const CasoSetas& c = GetParam();
    Pagina p;
    p.encher(c.itens, c.ir);
    p.janela.show();
    ASSERT_EQ(p.pos(), 0);
    std::vector<int> vistas;
    for (const char* k = c.cliques; *k; ++k) {
        if (*k == 'R')
            p.carrossel->arrowRightClick();
        else
            p.carrossel->arrowLeftClick();
        vistas.push_back(p.pos());
    }
    EXPECT_EQ(vistas, c.posicoes) << c.nome;
}

// Visible item width 549 - 23 - 6 - 23 - 7 = 490.
INSTANTIATE_TEST_SUITE_P(
    Casos, SetasDoCarrossel,
    ::testing::Values(
        // 10 icon tiles: range 1620; the end shows whole tiles: maximum 7 x 162 = 1134.
        CasoSetas{"avanca_e_encaixa", 10, false, "RRR", {176, 324, 500}},
        CasoSetas{"volta_encaixa_abaixo", 10, false, "RRRLLLL", {176, 324, 500, 486, 310, 162, 0}},
        CasoSetas{"de_176_volta_para_162", 10, false, "RL", {176, 162}},
        CasoSetas{"esquerda_em_zero_fica", 10, false, "LL", {0, 0}},
        CasoSetas{"ate_o_fim_fica_no_maximo", 10, false, "RRRRRRRRRRRR",
                  {176, 324, 500, 648, 824, 972, 1134, 1134, 1134, 1134, 1134, 1134}},
        // 4 icon tiles: range 648; the end is widened to a whole tile: maximum 162.
        CasoSetas{"fim_da_faixa_curta", 4, false, "RRL", {162, 162, 0}},
        // No more items than fit: never scrolls.
        CasoSetas{"poucos_itens", 3, false, "RRLR", {0, 0, 0, 0}},
        CasoSetas{"vazio", 0, false, "RL", {0, 0}},
        // IR tiles, step 179: 12 increments of 16.
        CasoSetas{"passo_ir", 8, true, "RRL", {192, 358, 166}}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(Carrossel, CliqueNaSetaPeloMouseRola)
{
    PastaDeImagens imagens;
    Pagina p;
    p.encher(10);
    p.janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&p.janela));
    // Through the window, as a person clicks: the arrow takes the click.
    const QPoint dentroDaSeta = p.carrossel->ArrowRight->mapTo(&p.janela, QPoint(10, 70));
    QTest::mouseClick(p.janela.windowHandle(), Qt::LeftButton, {}, dentroDaSeta);
    EXPECT_EQ(p.pos(), 176);
    const QPoint esquerda = p.carrossel->ArrowLeft->mapTo(&p.janela, QPoint(10, 70));
    QTest::mouseClick(p.janela.windowHandle(), Qt::LeftButton, {}, esquerda);
    EXPECT_EQ(p.pos(), 162);
}

struct CasoGeometria {
    int altura;
    int topo;
};

class GeometriaDoCarrossel : public ::testing::TestWithParam<CasoGeometria> {
protected:
    PastaDeImagens imagens;
};

TEST_P(GeometriaDoCarrossel, AreaDeItensProporcional)
{
    Pagina p(549, GetParam().altura);
    const QRect g = p.carrossel->ScrollBoxCarrossel->geometry();
    EXPECT_EQ(g.top(), GetParam().topo);
    EXPECT_EQ(g.height(), 276);
    EXPECT_EQ(g.left(), 23 + 6);
    EXPECT_EQ(g.width(), 549 - 23 - 6 - 23 - 7);
    EXPECT_EQ(p.carrossel->ArrowLeft->geometry(), QRect(0, 0, 23, GetParam().altura));
    EXPECT_EQ(p.carrossel->ArrowRight->geometry(), QRect(549 - 23, 0, 23, GetParam().altura));
}

INSTANTIATE_TEST_SUITE_P(Alturas, GeometriaDoCarrossel,
                         ::testing::Values(CasoGeometria{153, -54}, CasoGeometria{221, -17},
                                           CasoGeometria{270, 10}));

TEST(Carrossel, TileTopsLandJustBelowTheTopEdge)
{
    PastaDeImagens imagens;
    Pagina icones(549, 153);
    icones.encher(1);
    Pagina irs(609, 221);
    irs.encher(1, true);
    const auto topoVisivel = [](Pagina& p) {
        QWidget* tile = p.carrossel->ScrollBoxCarrossel->Components(0);
        return tile->mapTo(p.carrossel, QPoint(0, 0)).y();
    };
    EXPECT_EQ(topoVisivel(icones), 3);
    EXPECT_EQ(topoVisivel(irs), 1);
}

TEST(Carrossel, ConstrucaoPadrao)
{
    PastaDeImagens imagens;
    TPanelCarrossel c;
    EXPECT_EQ(c.height(), 270);
    EXPECT_EQ(c.width(), 185);
    EXPECT_EQ(c.Orientacao(), PHorizontal);
    EXPECT_FALSE(c.Objetos().Button || c.Objetos().Edit || c.Objetos().Panel);
    EXPECT_EQ(c.ScrollBoxCarrossel->Color(), QColor(8, 43, 58));
    EXPECT_EQ(c.ScrollBoxCarrossel->geometry(), QRect(29, 10, 185 - 23 - 23 - 13, 276));
    EXPECT_EQ(c.ScrollBoxCarrossel->BorderStyle(), TVelAdvScrollBox::bsNone);
}

TEST(Carrossel, SemArquivosDasSetasAindaFunciona)
{
    PastaDeImagens imagens;
    imagens.remove(QStringLiteral("images/setaEsquerda.png"));
    imagens.remove(QStringLiteral("images/setaDireita.png"));
    TImagens::limpar();
    Pagina p;
    p.encher(10);
    EXPECT_TRUE(p.carrossel->ArrowLeft->Picture().isNull());
    EXPECT_EQ(p.carrossel->ArrowLeft->width(), 23);
    p.carrossel->arrowRightClick();
    EXPECT_EQ(p.pos(), 176);
}

TEST(Carrossel, FormStoredArrowsKeepTheFileWidths)
{
    PastaDeImagens imagens;
    Pagina p;
    QPixmap grande(40, 41);
    grande.fill(Qt::gray);
    p.carrossel->setCarouselArrowLeft(grande);
    EXPECT_EQ(p.carrossel->getCarouselArrowLeft().width(), 40);
    EXPECT_EQ(p.carrossel->ArrowLeft->width(), 23);
}

struct CasoOrientacao {
    int w, h;
    TOrientacao o;
    QSize esperado;
};

class OrientacaoDoCarrossel : public ::testing::TestWithParam<CasoOrientacao> {};

TEST_P(OrientacaoDoCarrossel, TrocaLarguraEAltura)
{
    PastaDeImagens imagens;
    TPanelCarrossel c;
    c.resize(GetParam().w, GetParam().h);
    c.setOrientacao(GetParam().o);
    EXPECT_EQ(c.size(), GetParam().esperado);
    EXPECT_EQ(c.Orientacao(), GetParam().o);
}

INSTANTIATE_TEST_SUITE_P(Casos, OrientacaoDoCarrossel,
                         ::testing::Values(CasoOrientacao{549, 153, PHorizontal, QSize(549, 153)},
                                           CasoOrientacao{549, 153, PVertical, QSize(153, 549)},
                                           CasoOrientacao{153, 549, PHorizontal, QSize(549, 153)},
                                           CasoOrientacao{153, 549, PVertical, QSize(153, 549)}));

TEST(Carrossel, CorDepoisDaConstrucaoNaoRecolore)
{
    PastaDeImagens imagens;
    TPanelCarrossel c;
    c.setCor(Qt::white);
    EXPECT_EQ(c.Cor(), QColor(Qt::white));
    EXPECT_EQ(c.ScrollBoxCarrossel->Color(), QColor(8, 43, 58));
}

TEST(Carrossel, ListaComponentesDisparaOnForEachUmaVez)
{
    PastaDeImagens imagens;
    TPanelCarrossel c;
    QObject a, b;
    c.setLista({&a, &b}); // without a handler: only stored
    EXPECT_EQ(c.listaComponentes().size(), 2);
    std::vector<QObject*> remetentes;
    c.setOnForEach([&](QObject* s) { remetentes.push_back(s); });
    c.setLista({&a});
    ASSERT_EQ(remetentes.size(), 1u);
    EXPECT_EQ(remetentes[0], c.ScrollBoxCarrossel);
    EXPECT_EQ(c.listaComponentes(), QList<QObject*>{&a});
}

TEST(Carrossel, ResetScrollDepoisDeRemoverOsItens)
{
    PastaDeImagens imagens;
    Pagina p;
    p.encher(10);
    p.janela.show();
    p.carrossel->arrowRightClick();
    p.carrossel->arrowRightClick();
    ASSERT_EQ(p.pos(), 324);
    TVelAdvScrollBox* box = p.carrossel->ScrollBoxCarrossel;
    for (QWidget* w : box->components())
        box->FreeComponent(w);
    p.carrossel->ResetScroll();
    EXPECT_EQ(box->ComponentCount(), 0);
    EXPECT_EQ(p.pos(), 0);
    EXPECT_EQ(box->HorzRange(), 0);
    // The new tiles start at the visible left edge.
    p.encher(3);
    QApplication::processEvents();
    EXPECT_EQ(box->Components(0)->mapTo(p.carrossel, QPoint(0, 0)).x(), 29);
}

TEST(Carrossel, ComponentesNaOrdemDeCriacao)
{
    PastaDeImagens imagens;
    Pagina p;
    p.encher(2);
    auto* terceiro = new TPanelIR(p.carrossel->ScrollBoxCarrossel);
    TVelAdvScrollBox* box = p.carrossel->ScrollBoxCarrossel;
    ASSERT_EQ(box->ComponentCount(), 3);
    EXPECT_EQ(box->Components(2), terceiro);
    EXPECT_EQ(terceiro->parentWidget(), box->content());
    box->RemoveComponent(box->Components(0));
    EXPECT_EQ(box->ComponentCount(), 2);
    delete terceiro;
    EXPECT_EQ(box->ComponentCount(), 1);
}

TEST(Carrossel, CliqueNoTileRoladoChegaAoTileCerto)
{
    PastaDeImagens imagens;
    Pagina p;
    p.janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&p.janela));
    // Tiles created in a visible carousel show themselves, as controls do.
    p.encher(6);
    QStringList clicados;
    int i = 0;
    for (QWidget* w : p.carrossel->ScrollBoxCarrossel->components()) {
        auto* t = static_cast<TPanelIcon*>(w);
        EXPECT_TRUE(t->isVisible());
        t->setText(QStringLiteral("T%1").arg(i++));
        t->OnClick = [&clicados, t](QObject*, const std::shared_ptr<TIdObject>&) { clicados << t->Text(); };
        t->excluirClick = [&clicados, t](QObject*, const std::shared_ptr<TIdObject>&) {
            clicados << QStringLiteral("x") + t->Text();
        };
        t->ShowExclude();
    }
    p.carrossel->arrowRightClick();
    p.carrossel->arrowRightClick(); // 324: tile 2 at the left edge
    QApplication::processEvents();
    auto* t2 = static_cast<TPanelIcon*>(p.carrossel->ScrollBoxCarrossel->Components(2));
    const QPoint imagem = t2->ImageIcone->mapTo(&p.janela, t2->ImageIcone->rect().center());
    QTest::mouseClick(p.janela.windowHandle(), Qt::LeftButton, {}, imagem);
    const QPoint exclui = t2->ImageBotaoExclui->mapTo(&p.janela, QPoint(16, 16));
    QTest::mouseClick(p.janela.windowHandle(), Qt::LeftButton, {}, exclui);
    EXPECT_EQ(clicados, QStringList({"T2", "xT2"}));
}

} // namespace

