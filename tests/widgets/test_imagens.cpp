#include <gtest/gtest.h>

#include "fixtures.h"
#include "widgets/Image.h"
#include "widgets/PanelIR.h"

using namespace testes;

namespace {

TEST(Imagens, CadaArquivoLidoUmaVez)
{
    PastaDeImagens imagens;
    TImageListIcon lista;
    for (int i = 0; i < 2; ++i) {
        auto item = std::make_shared<TImageItem>();
        item->Name = item->Arquivo = QStringLiteral("ic%1.png").arg(i);
        lista.append(item);
    }
    std::vector<std::unique_ptr<TPanelIR>> tiles;
    for (int i = 0; i < 40; ++i) {
        tiles.push_back(std::make_unique<TPanelIR>());
        tiles.back()->setImageListIcon(&lista);
        tiles.back()->setImageIndex(i % 2);
    }
    // 7 decorations of the IR tile and 2 icons, however many tiles.
    EXPECT_EQ(TImagens::leituras(), 9);
    // Shared: the same picture data, not a copy per tile.
    EXPECT_EQ(tiles[0]->ImageFundo->Picture().cacheKey(), tiles[39]->ImageFundo->Picture().cacheKey());
}

TEST(Imagens, ArquivoAusenteDaImagemVazia)
{
    PastaDeImagens imagens;
    EXPECT_TRUE(TImagens::decoracao(QStringLiteral("nao_existe.png")).isNull());
    EXPECT_TRUE(TImagens::icone(QStringLiteral("nao_existe.png")).isNull());
    EXPECT_FALSE(TImagens::existeIcone(QStringLiteral("nao_existe.png")));
    EXPECT_TRUE(TImagens::existeIcone(QStringLiteral("ic1.png")));
    EXPECT_TRUE(TImagens::existeDecoracao(QStringLiteral("save.png")));
    // A file that is not a picture gives an empty picture too.
    imagens.png(QStringLiteral("icons/ok.png"), 4, 4, Qt::red);
    QFile f(QDir(imagens.path()).filePath(QStringLiteral("icons/quebrado.png")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a png");
    f.close();
    EXPECT_TRUE(TImagens::icone(QStringLiteral("quebrado.png")).isNull());
    EXPECT_FALSE(TImagens::icone(QStringLiteral("ok.png")).isNull());
    // A file that appears later is found (missing files are not cached).
    EXPECT_TRUE(TImagens::icone(QStringLiteral("tarde.png")).isNull());
    imagens.png(QStringLiteral("icons/tarde.png"), 4, 4, Qt::blue);
    EXPECT_FALSE(TImagens::icone(QStringLiteral("tarde.png")).isNull());
}

struct CasoNome {
    const char* nome;
    bool seguro;
};

class NomesDeArquivo : public ::testing::TestWithParam<CasoNome> {};

TEST_P(NomesDeArquivo, SoNomesSimples)
{
    EXPECT_EQ(TImagens::nomeSeguro(QString::fromUtf8(GetParam().nome)), GetParam().seguro) << GetParam().nome;
}

INSTANTIATE_TEST_SUITE_P(Casos, NomesDeArquivo,
                         ::testing::Values(CasoNome{"btn_power.png", true}, CasoNome{"ícone sala.png", true},
                                           CasoNome{"", false}, CasoNome{".", false}, CasoNome{"..", false},
                                           CasoNome{"../images/save.png", false}, CasoNome{"/etc/passwd", false},
                                           CasoNome{"..\\x.png", false}, CasoNome{"C:x.png", false}));

TEST(Imagens, IconeForaDaPastaNaoELido)
{
    PastaDeImagens imagens;
    // The file exists, but only through a path that leaves the icons folder.
    EXPECT_TRUE(TImagens::icone(QStringLiteral("../images/save.png")).isNull());
    EXPECT_FALSE(TImagens::existeIcone(QStringLiteral("../images/save.png")));
}

} // namespace
