#include <QListWidget>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "fixtures.h"
#include "widgets/GatewayPanels.h"
#include "widgets/formImageSelect.h"

using namespace testes;

namespace {

class Seletor : public ::testing::Test {
protected:
    PastaDeImagens imagens;
    TImageListIcon lista;
    TfrmSelectIcon form;
    TIAVsCanaisIRsGatewayIRPanel tile;
    std::shared_ptr<Tiavsirs> ir = std::make_shared<Tiavsirs>();

    void SetUp() override
    {
        // Entries 0, 2 and 4 have files; 1 and 3 do not.
        for (int i = 0; i < 5; ++i) {
            auto item = std::make_shared<TImageItem>();
            item->ID = 50 + i;
            item->Name = item->Arquivo = (i % 2 == 0) ? QStringLiteral("ic%1.png").arg(i)
                                                      : QStringLiteral("falta%1.png").arg(i);
            lista.append(item);
        }
        ir->icones_id = 50;
        tile.setData(ir);
        tile.setImageListIcon(&lista);
        tile.setImageIndex(0);
    }
    void abrir()
    {
        form.abrir(&tile, &lista);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
    void clicarItem(int linha)
    {
        QListWidgetItem* it = form.ListBox1->item(linha);
        ASSERT_NE(it, nullptr);
        const QRect r = form.ListBox1->visualItemRect(it);
        QTest::mouseClick(form.ListBox1->viewport(), Qt::LeftButton, {}, r.center());
    }
};

TEST_F(Seletor, MostraSoOsIconesComArquivoSempreOsMesmos)
{
    abrir();
    EXPECT_EQ(form.posicoesMostradas(), (QList<int>{0, 2, 4}));
    form.reject();
    abrir();
    EXPECT_EQ(form.posicoesMostradas(), (QList<int>{0, 2, 4}));
    // A file added between showings appears at the next one.
    form.reject();
    imagens.png(QStringLiteral("icons/falta3.png"), 64, 64, Qt::black);
    abrir();
    EXPECT_EQ(form.posicoesMostradas(), (QList<int>{0, 2, 3, 4}));
    form.reject();
}

TEST_F(Seletor, GradeDeSeteColunasDeSessentaPixels)
{
    EXPECT_EQ(form.size(), QSize(420, 360));
    EXPECT_EQ(form.ListBox1->gridSize(), QSize(414 / 7, 60));
    EXPECT_EQ(form.ListBox1->flow(), QListView::TopToBottom);
    EXPECT_TRUE(form.ListBox1->isWrapping());
    abrir();
    // Column by column: the second item lies below the first.
    const QRect a = form.ListBox1->visualItemRect(form.ListBox1->item(0));
    const QRect b = form.ListBox1->visualItemRect(form.ListBox1->item(1));
    EXPECT_EQ(a.left(), b.left());
    EXPECT_EQ(b.top(), a.top() + 60);
    form.reject();
}

TEST_F(Seletor, EscolherDaOIconeAoTileEFecha)
{
    QSignalSpy fim(&form, &QDialog::finished);
    abrir();
    clicarItem(1); // position 2
    ASSERT_EQ(fim.count(), 1);
    EXPECT_EQ(fim.at(0).at(0).toInt(), 1);
    EXPECT_EQ(ir->icones_id, 52);
    EXPECT_EQ(tile.ImageIndex(), 2);
    EXPECT_EQ(tile.ImagemIcone().toImage().pixelColor(3, 3).rgb(), PastaDeImagens::cor(2).rgb());
    EXPECT_TRUE(tile.Modificado());
    EXPECT_FALSE(form.isVisible());
}

TEST_F(Seletor, EscapeSaiSemEscolhaEOTileFicaModificado)
{
    QSignalSpy fim(&form, &QDialog::finished);
    abrir();
    QTest::keyClick(form.ListBox1, Qt::Key_Escape);
    ASSERT_EQ(fim.count(), 1);
    EXPECT_EQ(fim.at(0).at(0).toInt(), 0);
    EXPECT_EQ(ir->icones_id, 50);
    EXPECT_EQ(tile.ImageIndex(), 0);
    EXPECT_TRUE(tile.Modificado());
}

TEST_F(Seletor, CliqueForaFecha)
{
    QSignalSpy fim(&form, &QDialog::finished);
    abrir();
    const QPoint fora = form.mapFromGlobal(form.geometry().bottomRight() + QPoint(40, 40));
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, fora);
    ASSERT_TRUE(ate([&] { return fim.count() == 1; }));
    EXPECT_EQ(fim.at(0).at(0).toInt(), 0);
    EXPECT_TRUE(tile.Modificado());
}

TEST_F(Seletor, SemArquivosListaVaziaENenhumaEscolha)
{
    TImageListIcon semArquivos;
    auto item = std::make_shared<TImageItem>();
    item->Arquivo = item->Name = QStringLiteral("nada.png");
    semArquivos.append(item);
    const QPixmap antes = tile.ImagemIcone();
    form.abrir(&tile, &semArquivos);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EQ(form.ListBox1->count(), 0);
    form.ListBox1Click(); // nothing selected: stays open
    EXPECT_TRUE(form.isVisible());
    form.reject();
    EXPECT_EQ(tile.ImagemIcone().cacheKey(), antes.cacheKey());
}

TEST_F(Seletor, TileSemRegistroSoTrocaAImagem)
{
    TPanelIR solto;
    solto.setImageListIcon(&lista);
    form.abrir(&solto, &lista);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.selecionaIconeClick(4);
    EXPECT_EQ(solto.ImageIndex(), 4);
    EXPECT_EQ(solto.ImagemIcone().toImage().pixelColor(3, 3).rgb(), PastaDeImagens::cor(4).rgb());
    EXPECT_EQ(ir->icones_id, 50);
}

} // namespace
