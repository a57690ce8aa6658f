#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include "fixtures.h"
#include "widgets/Image.h"
#include "widgets/PanelTransparent.h"
#include "widgets/VelAdvScrollBox.h"

using namespace testes;

namespace {

// A window with a picture underneath and a transparent panel over it that
// holds a picture, an edit box and a nested panel with a picture.
struct Cena {
    QWidget janela;
    TImage* fundo;
    TPanelTransparent* painel;
    TImage* filho;
    QLineEdit* edit;
    TPanelTransparent* aninhado;
    TImage* neto;
    int cliquesFundo = 0, cliquesFilho = 0, cliquesNeto = 0;
    Cena()
    {
        janela.resize(400, 300);
        fundo = new TImage(&janela);
        fundo->setGeometry(0, 0, 400, 300);
        painel = new TPanelTransparent(&janela);
        painel->setGeometry(0, 0, 400, 300);
        filho = new TImage(painel);
        filho->setGeometry(10, 10, 50, 50);
        edit = new QLineEdit(painel);
        edit->setGeometry(10, 100, 100, 24);
        aninhado = new TPanelTransparent(painel);
        aninhado->setGeometry(200, 0, 200, 300);
        neto = new TImage(aninhado);
        neto->setGeometry(50, 50, 40, 40);
        QObject::connect(fundo, &TImage::OnClick, [this] { ++cliquesFundo; });
        QObject::connect(filho, &TImage::OnClick, [this] { ++cliquesFilho; });
        QObject::connect(neto, &TImage::OnClick, [this] { ++cliquesNeto; });
        janela.show();
        (void)QTest::qWaitForWindowExposed(&janela);
    }
    void clicar(QPoint p) { QTest::mouseClick(janela.windowHandle(), Qt::LeftButton, {}, p); }
};

struct CasoClique {
    const char* nome;
    QPoint ponto;
    int fundo, filho, neto;
};

class RoteamentoDeCliques : public ::testing::TestWithParam<CasoClique> {};

TEST_P(RoteamentoDeCliques, QuemRecebe)
{
    Cena c;
    c.clicar(GetParam().ponto);
    EXPECT_EQ(c.cliquesFundo, GetParam().fundo) << GetParam().nome;
    EXPECT_EQ(c.cliquesFilho, GetParam().filho) << GetParam().nome;
    EXPECT_EQ(c.cliquesNeto, GetParam().neto) << GetParam().nome;
}

INSTANTIATE_TEST_SUITE_P(Casos, RoteamentoDeCliques,
                         ::testing::Values(CasoClique{"area_vazia_chega_ao_que_esta_embaixo", {150, 250}, 1, 0, 0},
                                           CasoClique{"imagem_filha_recebe", {30, 30}, 0, 1, 0},
                                           CasoClique{"painel_aninhado_vazio_tambem_passa", {300, 250}, 1, 0, 0},
                                           CasoClique{"imagem_do_painel_aninhado", {270, 70}, 0, 0, 1}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST(Transparencia, EditRecebeOFoco)
{
    Cena c;
    QApplication::setActiveWindow(&c.janela);
    c.clicar(QPoint(50, 110));
    EXPECT_EQ(c.cliquesFundo, 0);
    EXPECT_TRUE(c.edit->hasFocus());
}

TEST(Transparencia, FilhoEscondidoDeixaPassar)
{
    Cena c;
    c.filho->hide();
    c.clicar(QPoint(30, 30));
    EXPECT_EQ(c.cliquesFundo, 1);
    c.filho->show();
    c.clicar(QPoint(30, 30));
    EXPECT_EQ(c.cliquesFilho, 1);
    // A child that moves takes its clicks at its new place.
    c.filho->move(100, 200);
    c.clicar(QPoint(30, 30));
    EXPECT_EQ(c.cliquesFundo, 2);
    c.clicar(QPoint(120, 220));
    EXPECT_EQ(c.cliquesFilho, 2);
}

TEST(Transparencia, SemPassagemOPainelRetemOClique)
{
    Cena c;
    c.painel->setCliquesPassam(false);
    c.clicar(QPoint(150, 250));
    EXPECT_EQ(c.cliquesFundo, 0);
    c.clicar(QPoint(30, 30)); // its children still take theirs
    EXPECT_EQ(c.cliquesFilho, 1);
    c.painel->setCliquesPassam(true);
    c.clicar(QPoint(150, 250));
    EXPECT_EQ(c.cliquesFundo, 1);
}

TEST(Transparencia, PainelNaoPintaNada)
{
    QWidget base;
    base.resize(100, 100);
    base.setAutoFillBackground(true);
    QPalette p = base.palette();
    p.setColor(QPalette::Window, Qt::red);
    base.setPalette(p);
    auto* painel = new TPanelTransparent(&base);
    painel->setGeometry(0, 0, 100, 100);
    const QImage img = base.grab().toImage();
    EXPECT_EQ(img.pixelColor(50, 20), QColor(Qt::red));
    EXPECT_EQ(painel->AdjustClientRect(), QRect(0, 0, 100, 100));
    painel->setBorderWidth(2);
    painel->setBevelOuter(TPanelTransparent::bvRaised);
    EXPECT_EQ(painel->AdjustClientRect(), QRect(3, 3, 94, 94));
}

TEST(ScrollBox, VersaoEBorda)
{
    EXPECT_EQ(TVelAdvScrollBox::GetVersion(), "1.1.0.1");
    QWidget base;
    base.resize(200, 120);
    auto* box = new TVelAdvScrollBox(&base);
    box->setGeometry(10, 10, 100, 80);
    EXPECT_EQ(box->BorderColor(), QColor(192, 192, 192));
    box->SetVersion(QStringLiteral("9.9"));
    EXPECT_EQ(box->Version(), "1.1.0.1");

    struct Caso {
        TVelAdvScrollBox::TBorderStyle estilo;
        bool ctl3d;
        bool borda;
    };
    for (const Caso& c : {Caso{TVelAdvScrollBox::bsSingle, false, true}, Caso{TVelAdvScrollBox::bsNone, false, false},
                          Caso{TVelAdvScrollBox::bsSingle, true, false}}) {
        box->setBorderStyle(c.estilo);
        box->setCtl3D(c.ctl3d);
        const QImage img = box->grab().toImage();
        const bool prata = img.pixelColor(0, 40) == QColor(192, 192, 192)
            && img.pixelColor(99, 40) == QColor(192, 192, 192) && img.pixelColor(50, 0) == QColor(192, 192, 192)
            && img.pixelColor(50, 79) == QColor(192, 192, 192);
        EXPECT_EQ(prata, c.borda) << int(c.estilo) << c.ctl3d;
    }
    box->setBorderStyle(TVelAdvScrollBox::bsSingle);
    box->setCtl3D(false);
    box->SetBorderColor(Qt::blue);
    EXPECT_EQ(box->grab().toImage().pixelColor(0, 40), QColor(Qt::blue));
}

TEST(ScrollBox, FundoEOQueEstaEmbaixo)
{
    QWidget base;
    base.resize(200, 120);
    base.setAutoFillBackground(true);
    QPalette p = base.palette();
    p.setColor(QPalette::Window, QColor(10, 200, 30));
    base.setPalette(p);
    auto* box = new TVelAdvScrollBox(&base);
    box->setGeometry(10, 10, 100, 80);
    box->setColor(QColor(8, 43, 58));
    base.show();
    (void)QTest::qWaitForWindowExposed(&base);
    const QImage img = base.grab().toImage();
    EXPECT_EQ(img.pixelColor(50, 50), QColor(10, 200, 30)); // the box's own colour never shows
}

TEST(ScrollBox, SinaisDeRolagem)
{
    QWidget base;
    base.resize(300, 200);
    auto* box = new TVelAdvScrollBox(&base);
    box->setGeometry(0, 0, 200, 150);
    auto* grande = new QWidget;
    box->addComponent(grande);
    grande->setGeometry(0, 0, 800, 60);
    base.show();
    (void)QTest::qWaitForWindowExposed(&base);
    ASSERT_GT(box->HorzMaximum(), 0);
    int rola = 0, fim = 0;
    QObject::connect(box, &TVelAdvScrollBox::OnHScroll, [&] { ++rola; });
    QObject::connect(box, &TVelAdvScrollBox::OnHScrollEnd, [&] { ++fim; });
    QScrollBar* bar = box->horizontalScrollBar();
    const QPoint direita(bar->width() - 5, bar->height() / 2);
    QTest::mouseClick(bar, Qt::LeftButton, {}, direita);
    EXPECT_GE(rola, 1);
    EXPECT_EQ(fim, 1);
    EXPECT_GT(box->HorzPosition(), 0);
    // Setting the position from code reports nothing.
    rola = fim = 0;
    box->setHorzPosition(0);
    EXPECT_EQ(rola + fim, 0);
}

} // namespace
