#include <QAccessible>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include "fixtures.h"
#include "widgets/Image.h"
#include "widgets/PanelCortina.h"
#include "widgets/PanelIR.h"
#include "widgets/PanelIcon.h"

using namespace testes;

namespace {

QRect geo(QWidget* tile, const char* nome)
{
    auto* w = tile->findChild<QWidget*>(QLatin1String(nome), Qt::FindDirectChildrenOnly);
    return w ? w->geometry() : QRect(-1, -1, -1, -1);
}

struct CasoLayout {
    const char* tile;
    const char* filho;
    QRect geometria;
};

class LayoutDosTiles : public ::testing::TestWithParam<CasoLayout> {
protected:
    PastaDeImagens imagens;
};

std::unique_ptr<TPanelItem> criar(const std::string& tipo)
{
    if (tipo == "icon")
        return std::make_unique<TPanelIcon>();
    if (tipo == "ir")
        return std::make_unique<TPanelIR>();
    return std::make_unique<TPanelCortina>();
}

TEST_P(LayoutDosTiles, Geometria)
{
    auto tile = criar(GetParam().tile);
    EXPECT_EQ(geo(tile.get(), GetParam().filho), GetParam().geometria) << GetParam().tile << " " << GetParam().filho;
}

INSTANTIATE_TEST_SUITE_P(
    Tiles, LayoutDosTiles,
    ::testing::Values(CasoLayout{"icon", "ImageFundo", QRect(0, 0, 162, 147)},
                      CasoLayout{"icon", "EditNome", QRect(23, 103, 115, 26)},
                      CasoLayout{"icon", "ImageIcone", QRect(43, 18, 76, 79)},
                      CasoLayout{"icon", "ImageBotaoValida", QRect(129, 0, 33, 33)},
                      CasoLayout{"icon", "ImageBotaoExclui", QRect(129, 0, 33, 33)},
                      CasoLayout{"ir", "ImageFundo", QRect(0, 0, 179, 218)},
                      CasoLayout{"ir", "EditNome", QRect(32, 111, 117, 26)},
                      CasoLayout{"ir", "ImageBotaoEsquerda", QRect(30, 24, 22, 65)},
                      CasoLayout{"ir", "ImageBotaoDireita", QRect(122, 24, 24, 65)},
                      CasoLayout{"ir", "ImageIcone", QRect(55, 24, 64, 67)},
                      CasoLayout{"ir", "ImageBotaoAprender", QRect(22, 142, 140, 29)},
                      CasoLayout{"ir", "ImageBotaoBanco", QRect(22, 173, 140, 29)},
                      CasoLayout{"ir", "ImageBotaoValida", QRect(146, 0, 33, 33)},
                      CasoLayout{"ir", "ImageBotaoExclui", QRect(146, 0, 33, 33)},
                      CasoLayout{"cortina", "ImageBotaoAbre", QRect(11, 142, 40, 60)},
                      CasoLayout{"cortina", "ImageBotaoFecha", QRect(127, 142, 40, 60)},
                      CasoLayout{"cortina", "ImageBotaoBanco", QRect(51, 142, 76, 60)},
                      CasoLayout{"cortina", "ImageSetasEndereco", QRect(0, 0, 33, 33)},
                      CasoLayout{"cortina", "ImageIcone", QRect(55, 24, 64, 67)}));

TEST(Tiles, TamanhosEImagensEscondidas)
{
    PastaDeImagens imagens;
    TPanelIcon icon;
    TPanelIR ir;
    TPanelCortina cortina;
    EXPECT_EQ(icon.size(), QSize(162, 147));
    EXPECT_EQ(ir.geometry(), QRect(25, 10, 179, 218));
    EXPECT_EQ(cortina.geometry(), QRect(25, 10, 179, 218));
    for (TPanelItem* t : std::initializer_list<TPanelItem*>{&icon, &ir, &cortina}) {
        EXPECT_TRUE(t->ImageBotaoValida->isHidden());
        EXPECT_TRUE(t->ImageBotaoExclui->isHidden());
        EXPECT_FALSE(t->created());
        EXPECT_FALSE(t->Modificado());
        t->ShowVerify();
        EXPECT_FALSE(t->ImageBotaoValida->isHidden());
        t->ShowExclude();
        EXPECT_FALSE(t->ImageBotaoExclui->isHidden());
        t->HideIcon();
        EXPECT_TRUE(t->ImageBotaoValida->isHidden());
        EXPECT_TRUE(t->ImageBotaoExclui->isHidden());
    }
    // The delete image lies above the verify image; the name box above all.
    const QObjectList& filhos = icon.children();
    EXPECT_LT(filhos.indexOf(icon.ImageBotaoValida), filhos.indexOf(icon.ImageBotaoExclui));
    EXPECT_EQ(filhos.last(), icon.EditNome);
}

// Drives the name box as a person does: focus in, typing, Enter, focus out.
struct Roteiro {
    QWidget janela;
    QLineEdit* outro;
    TPanelItem* tile;
    explicit Roteiro(TPanelItem* t) : tile(t)
    {
        janela.resize(400, 300);
        t->setParent(&janela);
        outro = new QLineEdit(&janela);
        outro->move(250, 250);
        janela.show();
        QApplication::setActiveWindow(&janela);
        (void)QTest::qWaitForWindowActive(&janela);
    }
    void executar(const char* passos, const QString& texto)
    {
        for (const char* p = passos; *p; ++p) {
            switch (*p) {
            case 'f': // focus into the name box
                tile->EditNome->setFocus(Qt::MouseFocusReason);
                break;
            case 't': // type the text (replacing the current one)
                tile->EditNome->selectAll();
                for (const QChar ch : texto) {
                    // Text events carry letters outside ASCII as typed.
                    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
                    QApplication::sendEvent(tile->EditNome, &press);
                }
                break;
            case 'e': // Enter
                QTest::keyClick(tile->EditNome, Qt::Key_Return);
                break;
            case 'x': // focus elsewhere
                outro->setFocus(Qt::MouseFocusReason);
                break;
            }
            QApplication::processEvents();
        }
    }
};

struct CasoNome {
    const char* nome;
    const char* passos;
    const char* texto;
    int saves;
};

class CommitDoNome : public ::testing::TestWithParam<CasoNome> {
protected:
    PastaDeImagens imagens;
};

TEST_P(CommitDoNome, PanelIconSalva)
{
    auto* tile = new TPanelIcon;
    tile->setText(QStringLiteral("Sala"));
    int saves = 0;
    tile->OnSave = [&](QObject* s, const std::shared_ptr<TIdObject>&) {
        EXPECT_EQ(s, tile);
        ++saves;
    };
    Roteiro r(tile);
    r.executar(GetParam().passos, QString::fromUtf8(GetParam().texto));
    EXPECT_EQ(saves, GetParam().saves) << GetParam().nome;
}

TEST_P(CommitDoNome, PanelIRMarcaModificado)
{
    auto* tile = new TPanelIR;
    tile->setText(QStringLiteral("Sala"));
    int saves = 0;
    tile->OnSave = [&](QObject*, const std::shared_ptr<TIdObject>&) { ++saves; };
    Roteiro r(tile);
    r.executar(GetParam().passos, QString::fromUtf8(GetParam().texto));
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(tile->Modificado(), GetParam().saves > 0) << GetParam().nome;
    EXPECT_EQ(!tile->ImageBotaoValida->isHidden(), GetParam().saves > 0);
}

INSTANTIATE_TEST_SUITE_P(Casos, CommitDoNome,
                         ::testing::Values(CasoNome{"enter_e_saida_salvam_duas_vezes", "ftex", "Cozinha", 2},
                                           CasoNome{"so_saida", "ftx", "Cozinha", 1},
                                           CasoNome{"so_enter", "fte", "Quarto ção", 1},
                                           CasoNome{"mesmo_texto", "ftex", "Sala", 0},
                                           CasoNome{"maiusculas_contam", "ftx", "SALA", 1},
                                           CasoNome{"sem_edicao", "fx", "", 0}),
                         [](const auto& info) { return std::string(info.param.nome); });

struct CasoSeta {
    const char* nome;
    int itens;
    bool cicle;
    int inicio;
    char seta; // R or L
    int esperado;
};

class SetasDeImagem : public ::testing::TestWithParam<CasoSeta> {
protected:
    PastaDeImagens imagens;
};

TImageListIcon lista(int n, bool cicle)
{
    TImageListIcon l;
    l.Cicle = cicle;
    for (int i = 0; i < n; ++i) {
        auto item = std::make_shared<TImageItem>();
        item->ID = 100 + i;
        item->Name = item->Arquivo = QStringLiteral("ic%1.png").arg(i);
        l.append(item);
    }
    return l;
}

TEST_P(SetasDeImagem, IndiceEModificado)
{
    const CasoSeta& c = GetParam();
    const TImageListIcon l = lista(c.itens, c.cicle);
    TPanelIR ir;
    TPanelCortina cortina;
    for (TPanelModificavel* t : std::initializer_list<TPanelModificavel*>{&ir, &cortina}) {
        t->setImageListIcon(&l);
        t->setImageIndex(c.inicio);
        ASSERT_FALSE(t->Modificado());
        if (c.seta == 'R')
            t->ImageBotaoDireita->click();
        else
            t->ImageBotaoEsquerda->click();
        EXPECT_EQ(t->ImageIndex(), c.esperado) << c.nome;
        EXPECT_TRUE(t->Modificado());
        EXPECT_FALSE(t->ImageBotaoValida->isHidden());
        // The picture is the icon of the new index.
        EXPECT_EQ(t->ImagemIcone().toImage().pixelColor(5, 5).rgb(), PastaDeImagens::cor(c.esperado).rgb());
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, SetasDeImagem,
                         ::testing::Values(CasoSeta{"direita_avanca", 5, false, 1, 'R', 2},
                                           CasoSeta{"direita_no_ultimo_fica", 5, false, 4, 'R', 4},
                                           CasoSeta{"direita_no_ultimo_volta_com_cicle", 5, true, 4, 'R', 0},
                                           CasoSeta{"esquerda_recua", 5, false, 3, 'L', 2},
                                           CasoSeta{"esquerda_no_primeiro_fica", 5, false, 0, 'L', 0},
                                           CasoSeta{"esquerda_no_primeiro_vai_ao_fim_com_cicle", 5, true, 0, 'L', 4},
                                           CasoSeta{"um_item_direita", 1, true, 0, 'R', 0},
                                           CasoSeta{"um_item_esquerda", 1, false, 0, 'L', 0}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST(Tiles, SetaSemListaNaoFazNada)
{
    PastaDeImagens imagens;
    TPanelIR ir;
    ir.ImageBotaoDireita->click();
    EXPECT_FALSE(ir.Modificado());
    const TImageListIcon vazia;
    ir.setImageListIcon(&vazia);
    ir.ImageBotaoEsquerda->click();
    EXPECT_FALSE(ir.Modificado());
    EXPECT_EQ(ir.ImageIndex(), 0);
}

// Records the order of a tile's events.
struct Registro {
    QStringList eventos;
    TReflexiveNotifyEvent ev(const QString& nome)
    {
        return [this, nome](QObject*, const std::shared_ptr<TIdObject>&) { eventos << nome; };
    }
};

TEST(Tiles, SalvarTileLimpoNaoEnviaOnSave)
{
    PastaDeImagens imagens;
    TPanelIR ir;
    Registro r;
    ir.verificarClick = r.ev("verificar");
    ir.verificarDepoisClick = r.ev("depois");
    ir.OnSave = r.ev("save");
    ir.eventVerifyClick();
    EXPECT_EQ(r.eventos, QStringList({"verificar", "depois"}));
}

TEST(Tiles, SalvarTileModificadoLimpaEEnvia)
{
    PastaDeImagens imagens;
    TPanelCortina c;
    Registro r;
    c.verificarClick = r.ev("verificar");
    c.verificarDepoisClick = r.ev("depois");
    c.OnSave = r.ev("save");
    c.modificaIR();
    c.ShowExclude();
    c.ImageBotaoValida->click();
    EXPECT_EQ(r.eventos, QStringList({"verificar", "save", "depois"}));
    EXPECT_FALSE(c.Modificado());
    EXPECT_TRUE(c.ImageBotaoValida->isHidden());
    EXPECT_TRUE(c.ImageBotaoExclui->isHidden());
    // Salva on a clean tile does nothing.
    c.Salva();
    EXPECT_EQ(r.eventos.count("save"), 1);
}

TEST(Tiles, CliqueNaImagemDoPanelIconSelecionaESalva)
{
    PastaDeImagens imagens;
    TPanelIcon t;
    auto rec = std::make_shared<Tcentral>();
    t.setDataObject(rec);
    Registro r;
    std::shared_ptr<TIdObject> visto;
    t.OnClick = [&](QObject*, const std::shared_ptr<TIdObject>& d) {
        r.eventos << "click";
        visto = d;
    };
    t.OnSave = r.ev("save");
    t.excluirClick = r.ev("excluir");
    t.ImageIcone->click();
    EXPECT_EQ(r.eventos, QStringList({"click", "save"}));
    EXPECT_EQ(visto, rec);
    t.ShowExclude();
    t.ImageBotaoExclui->click();
    EXPECT_EQ(r.eventos.last(), "excluir");
}

TEST(Tiles, BotoesDoPanelIR)
{
    PastaDeImagens imagens;
    TPanelIR t;
    Registro r;
    bool modificadoNoEvento = false;
    t.OnLearnButtonClick = [&](QObject*, const std::shared_ptr<TIdObject>&) {
        r.eventos << "aprender";
        modificadoNoEvento = t.Modificado();
    };
    t.OnDBButtonClick = r.ev("banco");
    t.OnIconClick = [&](QObject*, const std::shared_ptr<TIdObject>&) {
        r.eventos << "icone";
        modificadoNoEvento = t.Modificado();
    };
    t.ImageBotaoAprender->click();
    EXPECT_TRUE(modificadoNoEvento); // marked before the event
    t.Salva();
    t.ImageBotaoBanco->click();
    EXPECT_TRUE(t.Modificado());
    t.Salva();
    // The picture reacts to a double click: the event first, then modified.
    QTest::mouseDClick(t.ImageIcone, Qt::LeftButton);
    EXPECT_FALSE(modificadoNoEvento);
    EXPECT_TRUE(t.Modificado());
    EXPECT_EQ(r.eventos, QStringList({"aprender", "banco", "icone"}));
}

TEST(Tiles, BotoesDaCortinaNaoModificam)
{
    PastaDeImagens imagens;
    TPanelCortina t;
    Registro r;
    t.OnAbrirButtonClick = r.ev("abrir");
    t.OnPararButtonClick = r.ev("parar");
    t.OnFecharButtonClick = r.ev("fechar");
    t.ImageBotaoAbre->click();
    t.ImageBotaoBanco->click();
    t.ImageBotaoFecha->click();
    EXPECT_EQ(r.eventos, QStringList({"abrir", "parar", "fechar"}));
    EXPECT_FALSE(t.Modificado());
}

TEST(Tiles, EnderecoDaCortina)
{
    PastaDeImagens imagens;
    TPanelCortina t;
    EXPECT_EQ(t.Endereco(), 10);
    EXPECT_EQ(t.LabelSetasEndereco->text(), "10");
    for (int v : {0, 7, 37, 255, 4096}) {
        t.setEndereco(v);
        EXPECT_EQ(t.getEndereco(), v);
        EXPECT_EQ(t.LabelSetasEndereco->text(), QString::number(v));
        // The badge text stays centred on the badge's label point.
        EXPECT_EQ(t.LabelSetasEndereco->geometry().center().x(), 18);
    }
}

TEST(Tiles, ImagemDeRegistroAusenteMantemAImagem)
{
    PastaDeImagens imagens;
    TPanelIcon t;
    t.setImageName(QStringLiteral("nao_existe.png"));
    EXPECT_TRUE(t.ImagemIcone().isNull());
    t.setImageName(QStringLiteral("ic2.png"));
    EXPECT_EQ(t.ImagemIcone().toImage().pixelColor(1, 1).rgb(), PastaDeImagens::cor(2).rgb());
    t.setImageName(QStringLiteral("nao_existe.png"));
    EXPECT_EQ(t.ImagemIcone().toImage().pixelColor(1, 1).rgb(), PastaDeImagens::cor(2).rgb());
    // A name that leaves the icons folder is never read.
    t.setImageName(QStringLiteral("../images/save.png"));
    EXPECT_EQ(t.ImagemIcone().toImage().pixelColor(1, 1).rgb(), PastaDeImagens::cor(2).rgb());
}

TEST(Tiles, IRIndiceForaDaListaNaoCarrega)
{
    PastaDeImagens imagens;
    const TImageListIcon l = lista(2, false);
    TPanelIR t;
    t.setImageListIcon(&l); // loads index 0
    EXPECT_EQ(t.ImagemIcone().toImage().pixelColor(1, 1).rgb(), PastaDeImagens::cor(0).rgb());
    t.setImageIndex(5); // beyond the list: the picture stays
    EXPECT_EQ(t.ImagemIcone().toImage().pixelColor(1, 1).rgb(), PastaDeImagens::cor(0).rgb());
    t.setImageIndex(1);
    EXPECT_EQ(t.ImagemIcone().toImage().pixelColor(1, 1).rgb(), PastaDeImagens::cor(1).rgb());
    // Writing ImageName on an IR tile only stores it.
    t.setImageName(QStringLiteral("ic0.png"));
    EXPECT_EQ(t.ImageName(), "ic0.png");
    EXPECT_EQ(t.ImagemIcone().toImage().pixelColor(1, 1).rgb(), PastaDeImagens::cor(1).rgb());
}

struct CasoAcessivel {
    const char* tile;
    const char* filho;
    const char* nome;
    QAccessible::Role papel;
};

class Acessibilidade : public ::testing::TestWithParam<CasoAcessivel> {
protected:
    PastaDeImagens imagens;
};

TEST_P(Acessibilidade, BotoesDeImagemTemNomeEPapel)
{
    auto tile = criar(GetParam().tile);
    tile->setText(QStringLiteral("Sala de TV"));
    auto* w = tile->findChild<QWidget*>(QLatin1String(GetParam().filho));
    ASSERT_NE(w, nullptr);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text(QAccessible::Name), QString::fromUtf8(GetParam().nome));
    EXPECT_EQ(a->role(), GetParam().papel);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Acessibilidade,
    ::testing::Values(CasoAcessivel{"icon", "ImageIcone", "Sala de TV", QAccessible::Button},
                      CasoAcessivel{"icon", "ImageBotaoExclui", "Excluir", QAccessible::Button},
                      CasoAcessivel{"icon", "ImageBotaoValida", "Verificado", QAccessible::Graphic},
                      CasoAcessivel{"ir", "ImageBotaoAprender", "Aprender", QAccessible::Button},
                      CasoAcessivel{"ir", "ImageBotaoBanco", "Banco de dados", QAccessible::Button},
                      CasoAcessivel{"ir", "ImageBotaoValida", "Salvar", QAccessible::Button},
                      CasoAcessivel{"ir", "ImageBotaoEsquerda", "Ícone anterior", QAccessible::Button},
                      CasoAcessivel{"ir", "ImageBotaoDireita", "Próximo ícone", QAccessible::Button},
                      CasoAcessivel{"ir", "ImageIcone", "Escolher ícone", QAccessible::Button},
                      CasoAcessivel{"cortina", "ImageBotaoAbre", "Abrir", QAccessible::Button},
                      CasoAcessivel{"cortina", "ImageBotaoBanco", "Parar", QAccessible::Button},
                      CasoAcessivel{"cortina", "ImageBotaoFecha", "Fechar", QAccessible::Button},
                      CasoAcessivel{"cortina", "EditNome", "Nome", QAccessible::EditableText}));

TEST(Tiles, AcaoAcessivelPressionaOBotao)
{
    PastaDeImagens imagens;
    TPanelIR t;
    int aprender = 0;
    t.OnLearnButtonClick = [&](QObject*, const std::shared_ptr<TIdObject>&) { ++aprender; };
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(t.ImageBotaoAprender);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(a->actionInterface(), nullptr);
    a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(aprender, 1);
}

} // namespace
