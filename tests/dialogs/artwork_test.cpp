// The rendered pictures: every file the program loads is there, at the size
// of the control that shows it, and the catalogue's icons all exist.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTextStream>

#include <gtest/gtest.h>

namespace {

QString buildDir() { return qEnvironmentVariable("ORVIK_BUILD_DIR", QDir::currentPath()); }
QString sourceDir() { return qEnvironmentVariable("ORVIK_SOURCE_DIR", QStringLiteral(".")); }

QImage load(const QString& rel)
{
    return QImage(QDir(buildDir()).filePath(QStringLiteral("bin/") + rel));
}

struct Picture {
    const char* file;
    int w, h;
};

TEST(Artwork, NamedPicturesHaveTheirSizes)
{
    const Picture table[] = {
        {"images/setaEsquerda.png", 23, 41},     {"images/setaDireita.png", 23, 38},
        {"images/icone_fundo_textura.png", 162, 147}, {"images/ir_panel_back.png", 179, 218},
        {"images/icon_verify.png", 33, 33},      {"images/icon_exclude.png", 33, 33},
        {"images/save.png", 33, 33},             {"images/arrows.png", 33, 33},
        {"images/imgaprender.png", 140, 29},     {"images/imgbanco_de_dados.png", 140, 29},
        {"images/curtain_left_off.png", 40, 60}, {"images/curtain_right_off.png", 40, 60},
        {"images/curtain_stop_off.png", 76, 60}, {"images/central.png", 76, 79},
        {"images/blaster.png", 76, 79},          {"icons/blaster.png", 76, 79},
        {"images/envio_conclusao.png", 551, 153}, {"images/moldura_carrossel.png", 576, 168},
        {"images/logo_velantra.png", 105, 53},   {"images/splash.png", 646, 488},
        {"images/topo.png", 1280, 61},           {"images/orvik.png", 256, 256},
        {"images/dlg_sim.png", 114, 33},         {"images/dlg_nao.png", 114, 33},
        {"images/waitdev_iav.png", 350, 347},    {"images/waitdev_keypad.png", 350, 347},
        {"images/waitdev_plug.png", 350, 347},   {"images/espera_0.png", 256, 256},
        {"images/espera_1.png", 256, 256},       {"images/espera_2.png", 256, 256},
        {"images/fundo_login.png", 420, 260},    {"images/fundo_cadastro.png", 880, 260},
        {"images/ir_aprender_inicio.png", 320, 240}, {"images/ir_aprender_fim.png", 320, 240},
    };
    for (const Picture& p : table) {
        const QImage img = load(QString::fromLatin1(p.file));
        ASSERT_FALSE(img.isNull()) << p.file;
        EXPECT_EQ(img.size(), QSize(p.w, p.h)) << p.file;
    }
}

TEST(Artwork, ToolbarFacesAndStepHeaders)
{
    const char* tools[] = {"inicio", "voltar", "avancar", "apagar", "adicionar", "salvar", "reconhecer", "cadastrar",
                           "cadastro", "recuperar", "sair", "acessar_site", "entrar", "enviar", "centrais"};
    for (const char* t : tools)
        EXPECT_EQ(load(QStringLiteral("images/tool_%1.png").arg(QLatin1String(t))).size(), QSize(160, 56)) << t;
    const char* navs[] = {"login", "centrais", "dispositivos", "cortinas", "iavs", "controles",
                          "irs", "cameras", "configuracoes", "conclusao", "cadastro"};
    for (const char* n : navs)
        EXPECT_EQ(load(QStringLiteral("images/nav_%1.png").arg(QLatin1String(n))).size(), QSize(700, 110)) << n;
}

TEST(Artwork, EveryCatalogueIconExists)
{
    QFile csv(QDir(sourceDir()).filePath(QStringLiteral("assets/data/icones.csv")));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly | QIODevice::Text));
    QTextStream in(&csv);
    const QStringList header = in.readLine().split(QLatin1Char(';'));
    const int col = header.indexOf(QStringLiteral("arquivo"));
    ASSERT_GE(col, 0);
    int n = 0;
    while (!in.atEnd()) {
        const QStringList f = in.readLine().split(QLatin1Char(';'));
        if (f.size() <= col)
            continue;
        const QImage img = load(QStringLiteral("icons/") + f[col]);
        EXPECT_EQ(img.size(), QSize(76, 79)) << qPrintable(f[col]);
        // Something is drawn, and the ground is see-through.
        EXPECT_TRUE(img.hasAlphaChannel()) << qPrintable(f[col]);
        EXPECT_EQ(qAlpha(img.pixel(0, 78)), 0) << qPrintable(f[col]);
        ++n;
    }
    EXPECT_GT(n, 0);
}

TEST(Artwork, SplashIsSeeThroughOnlyOutsideItsCard)
{
    const QImage img = load(QStringLiteral("images/splash.png")).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(img.isNull());
    // Corners: pure, opaque black (the colour key).
    for (QPoint p : {QPoint(0, 0), QPoint(645, 0), QPoint(0, 487), QPoint(645, 487)})
        EXPECT_EQ(img.pixel(p), qRgb(0, 0, 0));
    // Inside the card no pixel is pure black, so nothing of it disappears.
    int black = 0;
    for (int y = 40; y < 448; ++y)
        for (int x = 40; x < 606; ++x)
            if ((img.pixel(x, y) & 0xFFFFFF) == 0)
                ++black;
    EXPECT_EQ(black, 0);
}

} // namespace
