// Renders a carousel of each tile kind to PNG under <build>/screenshots, with
// the program's artwork when it has been built (else the test pictures).
#include <QFileInfo>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include "fixtures.h"
#include "widgets/GatewayPanels.h"
#include "widgets/Image.h"
#include "widgets/PanelCarrossel.h"
#include "widgets/VelAdvScrollBox.h"
#include "widgets/formImageSelect.h"

#include <QListWidget>

using namespace testes;

namespace {

class Telas : public ::testing::Test {
protected:
    std::unique_ptr<PastaDeImagens> teste;
    void SetUp() override
    {
        const QString bin = QDir(qEnvironmentVariable("ORVIK_BUILD_DIR")).filePath(QStringLiteral("bin"));
        if (QFileInfo::exists(bin + QStringLiteral("/images/setaEsquerda.png"))) {
            qputenv("ORVIK_DATA_DIR", bin.toUtf8());
            TImagens::limpar();
        } else {
            teste = std::make_unique<PastaDeImagens>();
        }
    }
    void TearDown() override
    {
        if (!teste) {
            qunsetenv("ORVIK_DATA_DIR");
            TImagens::limpar();
        }
    }

    // A page band like the wizard's: dark background, title, carousel.
    struct Banda {
        QWidget janela;
        TPanelCarrossel* carrossel;
        Banda(const QString& titulo, int w, int h)
        {
            janela.resize(w + 80, h + 70);
            janela.setAutoFillBackground(true);
            QPalette p = janela.palette();
            p.setColor(QPalette::Window, QColor(0, 29, 51));
            janela.setPalette(p);
            auto* rotulo = new QLabel(titulo, &janela);
            QFont f(QStringLiteral("Tahoma"));
            f.setPixelSize(16);
            rotulo->setFont(f);
            rotulo->setStyleSheet(QStringLiteral("color: white"));
            rotulo->setGeometry(40, 10, w, 30);
            carrossel = new TPanelCarrossel(&janela);
            carrossel->setGeometry(40, 50, w, h);
        }
        QImage salvar(const QString& nome)
        {
            janela.show();
            (void)QTest::qWaitForWindowExposed(&janela);
            QApplication::processEvents();
            const QPixmap p = janela.grab();
            p.save(QDir(pastaScreenshots()).filePath(nome));
            return p.toImage();
        }
    };
};

TEST_F(Telas, CarrosselDeCentrais)
{
    auto db = std::make_shared<TBancoDados>();
    Banda b(QStringLiteral("CENTRAIS DISPONÍVEIS"), 549, 153);
    int x = 0;
    const QStringList nomes{"Casa da Praia", "Apartamento", "Escritório", "Sítio"};
    for (int i = 0; i < nomes.size(); ++i) {
        auto c = std::make_shared<Tcentral>();
        c->nome = nomes[i];
        c->bancodados_pai = db;
        auto* t = new TCentralGatewayIconPanel(b.carrossel->ScrollBoxCarrossel);
        t->setData(c);
        t->move(x, 57);
        x += t->width();
        t->setImageName(QStringLiteral("central.png"));
        if (i == 0)
            t->ShowVerify();
        if (i == 2)
            t->ShowExclude();
        t->setCreated(true);
    }
    const QImage img = b.salvar(QStringLiteral("widgets_carrossel_centrais.png"));
    EXPECT_EQ(img.size(), QSize(549 + 80, 153 + 70));
    EXPECT_EQ(b.carrossel->ScrollBoxCarrossel->ComponentCount(), 4);
}

TEST_F(Telas, CarrosselDeBotoesIR)
{
    TImageListIcon lista;
    for (const char* n : {"btn_power.png", "btn_vol_mais.png", "btn_canal_mais.png", "btn_mudo.png"}) {
        auto item = std::make_shared<TImageItem>();
        item->Name = item->Arquivo = QLatin1String(n);
        lista.append(item);
    }
    Banda b(QStringLiteral("BOTÕES DE CONTROLE REMOTO   -   TV Sala"), 609, 221);
    int x = 0;
    const QStringList nomes{"Liga", "Volume +", "Canal +", "Mudo"};
    for (int i = 0; i < nomes.size(); ++i) {
        auto ir = std::make_shared<Tiavsirs>();
        ir->nome = nomes[i];
        auto* t = new TIAVsCanaisIRsGatewayIRPanel(b.carrossel->ScrollBoxCarrossel);
        t->setData(ir);
        t->move(x, 18);
        x += t->width();
        t->setImageListIcon(&lista);
        t->setImageIndex(i % lista.Count());
        if (i == 1)
            t->modificaIR();
        if (i == 2)
            t->ShowExclude();
        t->setCreated(true);
    }
    const QImage img = b.salvar(QStringLiteral("widgets_carrossel_irs.png"));
    EXPECT_EQ(img.size(), QSize(609 + 80, 221 + 70));
}

TEST_F(Telas, CarrosselDeCortinas)
{
    TImageListIcon lista;
    for (const char* n : {"cortina_sala.png", "cortina_persiana.png", "cortina_blackout.png"}) {
        auto item = std::make_shared<TImageItem>();
        item->Name = item->Arquivo = QLatin1String(n);
        lista.append(item);
    }
    Banda b(QStringLiteral("CORTINAS CADASTRADAS   -   Módulo Cortinas"), 609, 221);
    int x = 0;
    const QStringList nomes{"Sala", "Quarto", "Varanda"};
    for (int i = 0; i < nomes.size(); ++i) {
        auto c = std::make_shared<Tcargas>();
        c->nome = nomes[i];
        c->mac = 11 + i * 23;
        auto* t = new TCortinaPanel(b.carrossel->ScrollBoxCarrossel);
        t->setData(c);
        t->move(x, 18);
        x += t->width();
        t->setImageListIcon(&lista);
        t->setImageIndex(i);
        if (i == 0)
            t->modificaIR();
        t->setCreated(true);
    }
    const QImage img = b.salvar(QStringLiteral("widgets_carrossel_cortinas.png"));
    EXPECT_EQ(img.size(), QSize(609 + 80, 221 + 70));
}

TEST_F(Telas, CortinasDeNomesLongosComFocoNoTeclado)
{
    TImageListIcon lista;
    auto item = std::make_shared<TImageItem>();
    item->Name = item->Arquivo = QStringLiteral("cortina_sala.png");
    lista.append(item);
    Banda b(QStringLiteral("CORTINAS CADASTRADAS   -   Módulo de cortinas"), 609, 221);
    int x = 0;
    const QStringList nomes{"Módulo de cortinas Frente", "Módulo de cortinas Fundos", "Módulo de cortinas Quarto"};
    QList<TCortinaPanel*> tiles;
    for (int i = 0; i < nomes.size(); ++i) {
        auto c = std::make_shared<Tcargas>();
        c->nome = nomes[i];
        c->mac = 9 + i * 45;
        auto* t = new TCortinaPanel(b.carrossel->ScrollBoxCarrossel);
        t->setData(c);
        t->move(x, 18);
        x += t->width();
        t->setImageListIcon(&lista);
        t->setImageIndex(0);
        t->setCreated(true);
        tiles << t;
    }
    b.janela.show();
    (void)QTest::qWaitForWindowExposed(&b.janela);
    tiles[1]->ImageBotaoAbre->setFocus(Qt::TabFocusReason);
    const QImage img = b.salvar(QStringLiteral("widgets_cortinas_foco.png"));
    EXPECT_EQ(img.size(), QSize(609 + 80, 221 + 70));
    // The badge corner of a tile and its three buttons, three times larger.
    const QPixmap canto = tiles[0]->grab(QRect(0, 0, 60, 45));
    canto.scaled(canto.size() * 3).save(QDir(pastaScreenshots()).filePath(QStringLiteral("widgets_cortina_canto_3x.png")));
    const QPixmap botoes = tiles[0]->grab(QRect(0, 140, 179, 64));
    botoes.scaled(botoes.size() * 3).save(QDir(pastaScreenshots()).filePath(QStringLiteral("widgets_cortina_botoes_3x.png")));
}

TEST_F(Telas, CarrosselRoladoComSetas)
{
    Banda b(QStringLiteral("DISPOSITIVOS DISPONÍVEIS"), 549, 153);
    int x = 0;
    for (int i = 0; i < 8; ++i) {
        auto d = std::make_shared<Tdispositivos>();
        d->nome = QStringLiteral("Módulo %1").arg(i + 1);
        auto* t = new TDispositivoGatewayIconPanel(b.carrossel->ScrollBoxCarrossel);
        t->setData(d);
        t->setImageName(i % 2 ? QStringLiteral("dev_dimmer.png") : QStringLiteral("dev_reles.png"));
        t->move(x, 57);
        x += t->width();
    }
    b.janela.show();
    b.carrossel->arrowRightClick();
    b.carrossel->arrowRightClick();
    EXPECT_EQ(b.carrossel->ScrollBoxCarrossel->HorzPosition(), 324);
    b.salvar(QStringLiteral("widgets_carrossel_rolado.png"));
}

TEST_F(Telas, SeletorDeIcones)
{
    TImageListIcon lista;
    const QDir icones(TImagens::pastaIcones());
    for (const QString& f : icones.entryList({QStringLiteral("btn_*.png"), QStringLiteral("ic*.png")}, QDir::Files)) {
        auto item = std::make_shared<TImageItem>();
        item->Name = item->Arquivo = f;
        lista.append(item);
    }
    ASSERT_GT(lista.Count(), 0);
    TPanelIR tile;
    tile.setImageListIcon(&lista);
    TfrmSelectIcon form;
    form.abrir(&tile, &lista);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.ListBox1->setCurrentRow(1);
    QApplication::processEvents();
    const QPixmap p = form.grab();
    p.save(QDir(pastaScreenshots()).filePath(QStringLiteral("widgets_seletor_icones.png")));
    EXPECT_EQ(p.size(), QSize(420, 360));
    EXPECT_EQ(form.ListBox1->count(), lista.Count());
    form.reject();
}

} // namespace
