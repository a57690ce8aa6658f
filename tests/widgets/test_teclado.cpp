// Keyboard and screen-reader access of the visual components: picture buttons
// take the focus and act on Enter / Space, carousels move between their tiles
// with the arrow and page keys and scroll with the wheel, a page's Tab order
// reads left to right and top to bottom, tiles read as their whole names,
// the icon chooser is a named dialog with "Cancelar".
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include "fixtures.h"
#include "widgets/GatewayPanels.h"
#include "widgets/Image.h"
#include "widgets/OrdemTabulacao.h"
#include "widgets/PanelCarrossel.h"
#include "widgets/VelAdvScrollBox.h"
#include "widgets/formImageSelect.h"

using namespace testes;

namespace {

// A window with one carousel of n plain tiles (162 px) or IR tiles (179 px).
struct Banda {
    QWidget janela;
    TPanelCarrossel* carrossel;
    QList<TPanelItem*> tiles;
    explicit Banda(int n, bool ir = false)
    {
        janela.resize(929, 400);
        carrossel = new TPanelCarrossel(&janela);
        carrossel->setGeometry(100, 60, ir ? 609 : 549, ir ? 221 : 153);
        int x = 0;
        for (int i = 0; i < n; ++i) {
            TPanelItem* p = ir ? static_cast<TPanelItem*>(new TPanelIR(carrossel->ScrollBoxCarrossel))
                               : static_cast<TPanelItem*>(new TPanelIcon(carrossel->ScrollBoxCarrossel));
            p->move(x, ir ? 18 : 57);
            p->setText(QStringLiteral("Item %1").arg(i + 1));
            x += p->width();
            tiles << p;
        }
        // Pictures that act (as the pages connect them).
        for (TPanelItem* t : tiles)
            if (auto* icon = qobject_cast<TPanelIcon*>(t))
                QObject::connect(icon->ImageIcone, &TImage::OnClick, icon, [] {});
        janela.show();
        (void)QTest::qWaitForWindowExposed(&janela);
        carrossel->sincronizarLayout();
        carrossel->ScrollBoxCarrossel->updateRange();
    }
    TVelAdvScrollBox* box() const { return carrossel->ScrollBoxCarrossel; }
    int pos() const { return box()->HorzPosition(); }
    // Tile index of the focus widget (-1 outside the tiles).
    int focado() const { return carrossel->indiceDoItem(QApplication::focusWidget()); }
    // The tile shows whole in the item area.
    bool inteiro(int i) const
    {
        const QWidget* t = tiles[i];
        return t->x() >= pos() && t->x() + t->width() <= pos() + box()->viewport()->width();
    }
};

// ------------------------------------------------------------------ TImage

TEST(BotaoDeImagem, SoUmaImagemQueAgeRecebeOFocoPeloTeclado)
{
    TImage enfeite;
    TImage botao(nullptr, QStringLiteral("b"), QStringLiteral("Salvar"));
    TImage duplo;
    QObject::connect(&botao, &TImage::OnClick, &botao, [] {});
    QObject::connect(&duplo, &TImage::OnDblClick, &duplo, [] {});
    EXPECT_EQ(enfeite.focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(botao.focusPolicy(), Qt::TabFocus);
    EXPECT_EQ(duplo.focusPolicy(), Qt::TabFocus);
}

struct CasoTecla {
    const char* nome;
    Qt::Key tecla;
    Qt::KeyboardModifiers mod;
    int cliques;
};

class TeclasDoBotao : public ::testing::TestWithParam<CasoTecla> {};

TEST_P(TeclasDoBotao, EnterEEspacoClicam)
{
    QWidget janela;
    auto* b = new TImage(&janela, QStringLiteral("b"), QStringLiteral("Abrir"));
    b->setGeometry(10, 10, 40, 40);
    int cliques = 0;
    QObject::connect(b, &TImage::OnClick, b, [&] { ++cliques; });
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
    b->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(b->hasFocus());
    QTest::keyClick(b, GetParam().tecla, GetParam().mod);
    EXPECT_EQ(cliques, GetParam().cliques) << GetParam().nome;
}

INSTANTIATE_TEST_SUITE_P(Casos, TeclasDoBotao,
                         ::testing::Values(CasoTecla{"return", Qt::Key_Return, Qt::NoModifier, 1},
                                           CasoTecla{"enter", Qt::Key_Enter, Qt::KeypadModifier, 1},
                                           CasoTecla{"espaco", Qt::Key_Space, Qt::NoModifier, 1},
                                           CasoTecla{"ctrl_enter", Qt::Key_Return, Qt::ControlModifier, 0},
                                           CasoTecla{"letra", Qt::Key_A, Qt::NoModifier, 0}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST(BotaoDeImagem, EnterNaFiguraDeDuploCliqueAbreOSeletor)
{
    PastaDeImagens imagens;
    TPanelIR tile;
    int aberturas = 0;
    tile.OnIconClick = [&](QObject*, const std::shared_ptr<TIdObject>&) { ++aberturas; };
    tile.show();
    tile.ImageIcone->setFocus(Qt::TabFocusReason);
    QTest::keyClick(tile.ImageIcone, Qt::Key_Return);
    EXPECT_EQ(aberturas, 1);
}

TEST(BotaoDeImagem, OFocoAparecePeloAnelEOLeitorDeTelaOVe)
{
    PastaDeImagens imagens;
    QWidget janela;
    janela.setAutoFillBackground(true);
    QPalette pal = janela.palette();
    pal.setColor(QPalette::Window, QColor(0, 29, 51));
    janela.setPalette(pal);
    auto* b = new TImage(&janela, QStringLiteral("b"), QStringLiteral("Aprender"));
    b->setGeometry(10, 10, 140, 29);
    b->loadDecoracao(QStringLiteral("imgaprender.png"));
    QObject::connect(b, &TImage::OnClick, b, [] {});
    janela.resize(160, 50);
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
    b->clearFocus(); // the window's first control takes the focus when shown
    QApplication::processEvents();
    const QImage sem = b->grab().toImage();
    b->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    const QImage com = b->grab().toImage();
    // The ring: amber pixels along the picture's edge, none without the focus.
    auto ambar = [](const QImage& img) {
        int n = 0;
        for (int x = 0; x < img.width(); ++x)
            for (int y : {1, 2})
                if (qAbs(img.pixelColor(x, y).red() - TImage::corFoco().red()) < 30
                    && qAbs(img.pixelColor(x, y).green() - TImage::corFoco().green()) < 40
                    && img.pixelColor(x, y).blue() < 90)
                    ++n;
        return n;
    };
    EXPECT_EQ(ambar(sem), 0);
    EXPECT_GT(ambar(com), com.width() / 2);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(b);
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->state().focusable);
    EXPECT_TRUE(a->state().focused);
    EXPECT_EQ(a->role(), QAccessible::Button);
}

// ------------------------------------------------------------------ carousel keys

struct CasoCarrossel {
    const char* nome;
    int itens;
    const char* teclas; // R L P (Page Down) U (Page Up) E (End) H (Home)
    std::vector<int> focos; // tile with the focus after each key
};

class TeclasDoCarrossel : public ::testing::TestWithParam<CasoCarrossel> {
protected:
    PastaDeImagens imagens;
};

TEST_P(TeclasDoCarrossel, OFocoAndaEntreOsTilesEOTileFocadoApareceInteiro)
{
    const CasoCarrossel& c = GetParam();
    Banda b(c.itens);
    ASSERT_EQ(b.carrossel->itensPorPagina(), 3); // 490 px of 162 px tiles
    b.tiles[0]->ImageIcone->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(b.focado(), 0);
    std::vector<int> focos;
    for (const char* k = c.teclas; *k; ++k) {
        const Qt::Key tecla = *k == 'R' ? Qt::Key_Right : *k == 'L' ? Qt::Key_Left : *k == 'P' ? Qt::Key_PageDown
                            : *k == 'U' ? Qt::Key_PageUp : *k == 'E' ? Qt::Key_End : Qt::Key_Home;
        QTest::keyClick(QApplication::focusWidget(), tecla);
        focos.push_back(b.focado());
        EXPECT_TRUE(b.inteiro(b.focado())) << c.nome << " tecla " << *k;
        // The same control of the other tile takes the focus.
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("ImageIcone"));
    }
    EXPECT_EQ(focos, c.focos) << c.nome;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, TeclasDoCarrossel,
    ::testing::Values(CasoCarrossel{"direita_e_esquerda", 10, "RRRRLL", {1, 2, 3, 4, 3, 2}},
                      CasoCarrossel{"esquerda_no_inicio_fica", 10, "L", {0}},
                      CasoCarrossel{"pagina_abaixo_e_acima", 10, "PPPUU", {3, 6, 9, 6, 3}},
                      CasoCarrossel{"fim_e_inicio", 10, "EH", {9, 0}},
                      CasoCarrossel{"direita_no_fim_fica", 4, "ERR", {3, 3, 3}}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST(Carrossel, ONomeGuardaSuasSetasEAsPaginasMudamDeTile)
{
    PastaDeImagens imagens;
    Banda b(6);
    QLineEdit* nome = b.tiles[0]->EditNome;
    nome->setFocus(Qt::TabFocusReason);
    nome->setCursorPosition(2);
    QTest::keyClick(nome, Qt::Key_Right);
    EXPECT_EQ(nome->cursorPosition(), 3); // the arrows move the cursor of the box
    EXPECT_TRUE(nome->hasFocus());
    QTest::keyClick(nome, Qt::Key_PageDown);
    EXPECT_EQ(b.focado(), 3);
    EXPECT_EQ(QApplication::focusWidget(), b.tiles[3]->EditNome);
}

TEST(Carrossel, TabNumTileForaDaVistaRolaAteEle)
{
    PastaDeImagens imagens;
    Banda b(10);
    ASSERT_EQ(b.pos(), 0);
    b.tiles[7]->ImageIcone->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_TRUE(b.inteiro(7));
    EXPECT_EQ(b.pos() % 162, 0);
}

TEST(Carrossel, ARodaRolaOPassoDasSetasEOFimMostraTilesInteiros)
{
    PastaDeImagens imagens;
    Banda comSetas(10);
    Banda comRoda(10);
    auto rodar = [](Banda& b, int delta) {
        QWidget* vp = b.box()->viewport();
        const QPointF p(vp->width() / 2.0, vp->height() / 2.0);
        QWheelEvent ev(p, vp->mapToGlobal(p), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                       Qt::NoScrollPhase, false);
        QApplication::sendEvent(vp, &ev);
    };
    for (int i = 0; i < 9; ++i) {
        comSetas.carrossel->arrowRightClick();
        rodar(comRoda, -120);
        EXPECT_EQ(comRoda.pos(), comSetas.pos()) << "volta " << i;
    }
    // The end position is a whole number of tiles: the last three show whole.
    EXPECT_EQ(comRoda.pos(), comRoda.box()->HorzMaximum());
    EXPECT_EQ(comRoda.pos() % 162, 0);
    for (int i = 7; i < 10; ++i)
        EXPECT_TRUE(comRoda.inteiro(i)) << i;
    // Half a notch does nothing yet; the second half scrolls back one step.
    const int fim = comRoda.pos();
    rodar(comRoda, 60);
    EXPECT_EQ(comRoda.pos(), fim);
    rodar(comRoda, 60);
    comSetas.carrossel->arrowLeftClick();
    EXPECT_EQ(comRoda.pos(), comSetas.pos());
    EXPECT_LT(comRoda.pos(), fim);
}

// ------------------------------------------------------------------ Tab order

TEST(OrdemDeTabulacao, LinhasDeCimaParaBaixoETilesUmAposOOutro)
{
    PastaDeImagens imagens;
    Banda b(2, true);
    for (TPanelItem* t : b.tiles)
        if (auto* ir = qobject_cast<TPanelIR*>(t)) {
            QObject::connect(ir->ImageBotaoAprender, &TImage::OnClick, ir, [] {});
            ir->ShowExclude();
        }
    QStringList nomes;
    for (QWidget* w : TOrdemTabulacao::controles(&b.janela)) {
        const int i = b.carrossel->indiceDoItem(w);
        nomes << (i >= 0 ? QStringLiteral("%1:").arg(i) : QString()) + w->objectName();
    }
    const QStringList tile0 = {"0:ImageBotaoExclui", "0:ImageBotaoEsquerda", "0:ImageIcone", "0:ImageBotaoDireita",
                               "0:EditNome", "0:ImageBotaoAprender", "0:ImageBotaoBanco"};
    QStringList tile1 = tile0;
    tile1.replaceInStrings(QStringLiteral("0:"), QStringLiteral("1:"));
    EXPECT_EQ(nomes, QStringList{"ArrowLeft"} + tile0 + tile1 + QStringList{"ArrowRight"});
}

TEST(OrdemDeTabulacao, TabEShiftTabDaoAVoltaNaPagina)
{
    QWidget janela;
    auto* a = new QLineEdit(&janela);
    a->setGeometry(10, 10, 100, 24);
    auto* b = new QLineEdit(&janela);
    b->setGeometry(10, 50, 100, 24);
    auto* c = new TImage(&janela, QStringLiteral("c"), QStringLiteral("Entrar"));
    c->setGeometry(130, 50, 60, 24);
    QObject::connect(c, &TImage::OnClick, c, [] {});
    // Created first but lowest on the page: comes last.
    auto* d = new TImage(&janela, QStringLiteral("d"), QStringLiteral("Sair"));
    d->setGeometry(10, 120, 60, 24);
    d->stackUnder(a);
    QObject::connect(d, &TImage::OnClick, d, [] {});
    TOrdemTabulacao ordem(&janela, [&janela] { return &janela; });
    qApp->installEventFilter(&ordem);
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
    a->setFocus(Qt::TabFocusReason);
    QList<QWidget*> vistos;
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        vistos << QApplication::focusWidget();
    }
    EXPECT_EQ(vistos, (QList<QWidget*>{b, c, d, a, b}));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), a);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), d);
}

TEST(OrdemDeTabulacao, UmControleQueGuardaOTabParaSiOSoltaMesmoAssim)
{
    // Like the embedded web view: a control that would take Tab as input.
    QWidget janela;
    auto* texto = new QPlainTextEdit(&janela);
    texto->setGeometry(10, 10, 200, 100);
    auto* sair = new TImage(&janela, QStringLiteral("sair"), QStringLiteral("Voltar"));
    sair->setGeometry(10, 130, 60, 24);
    QObject::connect(sair, &TImage::OnClick, sair, [] {});
    TOrdemTabulacao ordem(&janela, [&janela] { return &janela; });
    qApp->installEventFilter(&ordem);
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
    texto->setFocus(Qt::TabFocusReason);
    QTest::keyClick(texto, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), sair);
    EXPECT_TRUE(texto->toPlainText().isEmpty());
    QTest::keyClick(sair, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), texto);
}

// ------------------------------------------------------------------ names

TEST(NomesDosTiles, NomeLongoEncurtadoNoMeioComONomeInteiroNaDicaENoLeitor)
{
    PastaDeImagens imagens;
    QWidget janela;
    auto* t1 = new TPanelCortina(&janela);
    auto* t2 = new TPanelCortina(&janela);
    t1->move(0, 0);
    t2->move(200, 0);
    const QString n1 = QStringLiteral("Módulo de cortinas Frente da sala");
    const QString n2 = QStringLiteral("Módulo de cortinas Fundos da sala");
    t1->setText(n1);
    t2->setText(n2);
    janela.resize(400, 230);
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
    EXPECT_EQ(t1->EditNome->toolTip(), n1);
    QAccessibleInterface* a1 = QAccessible::queryAccessibleInterface(t1);
    QAccessibleInterface* a2 = QAccessible::queryAccessibleInterface(t2);
    ASSERT_TRUE(a1 && a2);
    EXPECT_EQ(a1->role(), QAccessible::Grouping);
    EXPECT_EQ(a1->text(QAccessible::Name), n1);
    EXPECT_EQ(a2->text(QAccessible::Name), n2);
    // The two boxes look different (their ends show), and the text is kept whole.
    EXPECT_NE(t1->EditNome->grab().toImage(), t2->EditNome->grab().toImage());
    EXPECT_EQ(t1->EditNome->text(), n1);
    // With the focus the box is an ordinary edit box again.
    t1->EditNome->setFocus(Qt::TabFocusReason);
    t1->EditNome->setCursorPosition(0);
    QApplication::processEvents();
    const QImage editando = t1->EditNome->grab().toImage();
    t1->EditNome->clearFocus();
    QApplication::processEvents();
    EXPECT_NE(t1->EditNome->grab().toImage(), editando);
}

// ------------------------------------------------------------------ icon chooser

class SeletorAcessivel : public ::testing::Test {
protected:
    PastaDeImagens imagens;
    TImageListIcon lista;
    TfrmSelectIcon form;
    TIAVsCanaisIRsGatewayIRPanel tile;
    std::shared_ptr<Tiavsirs> ir = std::make_shared<Tiavsirs>();
    void SetUp() override
    {
        for (int i = 0; i < 3; ++i) {
            auto item = std::make_shared<TImageItem>();
            item->ID = 70 + i;
            item->Arquivo = QStringLiteral("ic%1.png").arg(i);
            item->Name = QStringLiteral("Ícone %1").arg(i);
            lista.append(item);
        }
        ir->icones_id = 70;
        tile.setData(ir);
        tile.setImageListIcon(&lista);
        form.abrir(&tile, &lista);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
};

TEST_F(SeletorAcessivel, EstaNaArvoreComTituloIconesNomeadosECancelar)
{
    QAccessibleInterface* app = QAccessible::queryAccessibleInterface(qApp);
    ASSERT_NE(app, nullptr);
    QAccessibleInterface* caixa = nullptr;
    for (int i = 0; i < app->childCount(); ++i)
        if (app->child(i) && app->child(i)->object() == &form)
            caixa = app->child(i);
    ASSERT_NE(caixa, nullptr) << "the chooser is not among the application's windows";
    EXPECT_EQ(caixa->text(QAccessible::Name), QStringLiteral("Selecionar ícone"));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Selecionar ícone"));

    QAccessibleInterface* lista = QAccessible::queryAccessibleInterface(form.ListBox1);
    ASSERT_NE(lista, nullptr);
    QStringList nomes;
    for (int i = 0; i < lista->childCount(); ++i)
        nomes << lista->child(i)->text(QAccessible::Name);
    EXPECT_EQ(nomes, (QStringList{"Ícone 0", "Ícone 1", "Ícone 2"}));

    ASSERT_NE(form.ButtonCancelar, nullptr);
    EXPECT_TRUE(form.ButtonCancelar->isVisible());
    QAccessibleInterface* cancelar = QAccessible::queryAccessibleInterface(form.ButtonCancelar);
    EXPECT_EQ(cancelar->role(), QAccessible::Button);
    EXPECT_EQ(cancelar->text(QAccessible::Name), QStringLiteral("Cancelar"));
    QSignalSpy fim(&form, &QDialog::finished);
    cancelar->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_EQ(fim.count(), 1);
    EXPECT_EQ(fim.at(0).at(0).toInt(), 0);
    EXPECT_EQ(ir->icones_id, 70);
    EXPECT_TRUE(tile.Modificado());
}

TEST_F(SeletorAcessivel, SetasEEnterEscolhemPeloTeclado)
{
    QSignalSpy fim(&form, &QDialog::finished);
    ASSERT_TRUE(form.ListBox1->hasFocus());
    QTest::keyClick(form.ListBox1, Qt::Key_Down);
    QTest::keyClick(form.ListBox1, Qt::Key_Return);
    ASSERT_EQ(fim.count(), 1);
    EXPECT_EQ(fim.at(0).at(0).toInt(), 1);
    EXPECT_EQ(ir->icones_id, 71);
    EXPECT_EQ(tile.ImageIndex(), 1);
}

TEST_F(SeletorAcessivel, TabLevaAoCancelarEEspacoSaiSemEscolha)
{
    QSignalSpy fim(&form, &QDialog::finished);
    QTest::keyClick(form.ListBox1, Qt::Key_Tab);
    ASSERT_TRUE(form.ButtonCancelar->hasFocus());
    QTest::keyClick(form.ButtonCancelar, Qt::Key_Space);
    ASSERT_EQ(fim.count(), 1);
    EXPECT_EQ(fim.at(0).at(0).toInt(), 0);
}

} // namespace
