// Pages 4, 5 and 6: opening a blaster and a channel, new channels and
// buttons with their numbers and keys, saving the modified buttons, the
// handlers of the IR button tiles. The cloud service is unreachable here
// (new records keep id 0 and the failure is shown).
#include "Apoio.h"
#include "common/JanelaDeTeste.h"
#include "model/Temporizador.h"
#include "widgets/Image.h"
#include "wizard/ExecutorAcoes.h"
#include "wizard/Paginas.h"
#include "wizard/RelatorErros.h"

#include "ir/ui/FluxoIR.h"
#include "widgets/GatewayPanels.h"
#include "widgets/Image.h"
#include "widgets/formImageSelect.h"
#include "wizard/MainEstrutura.h"
#include "wizard/PaginaIAVs.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

template <class F>
bool concluir(F f, int ms = 10000)
{
    auto fim = std::make_shared<bool>(false);
    [](std::shared_ptr<bool> fim, F f) -> QCoro::Task<> {
        auto t = f();
        co_await t;
        *fim = true;
    }(fim, f);
    return apoio::esperar([fim] { return *fim; }, ms);
}

std::shared_ptr<Tiavsirs> botao(int key, const std::shared_ptr<Tiavscanais>& canal)
{
    auto ir = std::make_shared<Tiavsirs>();
    ir->key = key;
    ir->nome = QStringLiteral("Tecla %1").arg(key);
    ir->iav_canal_pai = canal;
    canal->liavsirs.append(ir);
    return ir;
}

std::shared_ptr<Tiavscanais> canalCom(const std::shared_ptr<Tiavs>& iav, std::initializer_list<int> keys)
{
    auto c = std::make_shared<Tiavscanais>();
    c->nome = QStringLiteral("Canal %1").arg(iav->liavscanais.size());
    c->iav_pai = iav;
    iav->liavscanais.append(c);
    for (int k : keys)
        botao(k, c);
    return c;
}

} // namespace

TEST(GetIRID, ChavesCompartilhadasPelosCanaisDoBlaster)
{
    struct Caso {
        const char* nome;
        std::vector<std::vector<int>> canais;
        int esperado;
    } casos[] = {
        {"no button", {}, 1},
        {"one empty channel", {{}}, 1},
        {"1 and 2", {{1, 2}}, 3},
        {"3 deleted from 1-5", {{1, 2}, {4, 5}}, 3},
        {"other channel holds 1", {{}, {1}}, 2},
        {"keys outside 1-48 ignored", {{0, -4, 49, 300, 1}}, 2},
        {"duplicates", {{1, 1}, {1, 2}}, 3},
        {"gap at 48", {{}}, 48},
        {"full", {{}}, TPaginaIAVs::KeyCheia},
    };
    for (Caso& c : casos) {
        auto iav = std::make_shared<Tiavs>();
        for (const auto& keys : c.canais) {
            auto canal = canalCom(iav, {});
            for (int k : keys)
                botao(k, canal);
        }
        const std::string n = c.nome;
        if (n == "gap at 48" || n == "full") {
            for (int k = 1; k <= (n == "full" ? 48 : 47); ++k)
                botao(k, iav->liavscanais[0]);
        }
        EXPECT_EQ(TPaginaIAVs::GetIRID(iav.get()), c.esperado) << c.nome;
    }
    EXPECT_EQ(TPaginaIAVs::GetIRID(nullptr), 1);
}

class Paginas : public ::testing::Test {
protected:
    void SetUp() override
    {
        w.reset(apoio::novaJanela());
        banco = std::make_shared<TBancoDados>();
        central = std::make_shared<Tcentral>();
        central->nome = QStringLiteral("Central Casa");
        central->IP = QStringLiteral("127.0.0.82");
        central->bancodados_pai = banco;
        banco->lcentrais.append(central);
        auto icone = std::make_shared<Ticone>();
        icone->id = 9; // the picture of a new channel
        icone->arquivo = QStringLiteral("ctl_tv.png");
        icone->controle = 1;
        banco->licones.append(icone);
        for (int i = 0; i < 2; ++i) {
            auto v = std::make_shared<Tiavs>();
            v->id = 7 + i;
            v->nome = i == 0 ? QStringLiteral("IR Sala") : QStringLiteral("IR Quarto");
            v->mac = 0x1234 + i;
            v->central_pai = central;
            central->liavs.append(v);
        }
        iav = central->liavs[0];
        auto& lista = w->contexto().sessao.imageList;
        const char* arquivos[] = {"btn_generico.png", "btn_power.png", "btn_vol_mais.png", "btn_vol_menos.png"};
        for (int i = 0; i < 4; ++i) {
            auto it = std::make_shared<TImageItem>();
            it->ID = i + 1;
            it->Name = it->Arquivo = QString::fromLatin1(arquivos[i]);
            lista.append(it);
        }
        auto& s = w->contexto().sessao.sel;
        s.current_bancodados = banco;
        s.current_central = central;
        w->pagina<TPaginaIAVs>().makeScrollBoxIAVs();
        w->navegacao().irPara(PaginaIAVs);
    }
    TPaginaIAVs& pagina() { return w->pagina<TPaginaIAVs>(); }
    void abrirBlaster()
    {
        auto* p = qobject_cast<TIAVsGatewayIconPanel*>(w->navegacao().paineis(PaginaIAVs).value(0));
        ASSERT_TRUE(p);
        pagina().ScrollBoxIAVsOnClick(p, iav);
    }
    QList<TIAVsCanaisIRsGatewayIRPanel*> paineisIR()
    {
        QList<TIAVsCanaisIRsGatewayIRPanel*> r;
        for (QWidget* p : w->navegacao().paineis(PaginaIRs))
            r << qobject_cast<TIAVsCanaisIRsGatewayIRPanel*>(p);
        return r;
    }
    std::unique_ptr<TMainEstrutura> w;
    std::shared_ptr<TBancoDados> banco;
    std::shared_ptr<Tcentral> central;
    std::shared_ptr<Tiavs> iav;
};

TEST_F(Paginas, BlasterAbreOsCanaisECanalAbreOsBotoes)
{
    EXPECT_EQ(w->navegacao().paineis(PaginaIAVs).size(), 2);
    apoio::salvarTela(w.get(), QStringLiteral("pagina4_iavs"));
    auto canal = canalCom(iav, {1, 2});
    canal->nome = QStringLiteral("TV da sala");
    abrirBlaster();
    EXPECT_EQ(w->navegacao().paginaAtual(), int(PaginaControles));
    EXPECT_EQ(w->contexto().sessao.sel.current_iav, iav);
    EXPECT_EQ(w->contexto().sessao.sel.old_iav, nullptr);
    ASSERT_EQ(w->navegacao().paineis(PaginaControles).size(), 1);

    auto* pc = qobject_cast<TIAVsCanaisGatewayIconPanel*>(w->navegacao().paineis(PaginaControles)[0]);
    ASSERT_TRUE(pc);
    pagina().ScrollBoxIAVsCanaisOnClick(pc, canal);
    EXPECT_EQ(w->navegacao().paginaAtual(), int(PaginaIRs));
    EXPECT_EQ(w->contexto().sessao.sel.current_canal, canal);
    EXPECT_EQ(w->contexto().sessao.sel.old_canal, nullptr);
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("TextNameControle"))->text(), QStringLiteral("TV da sala"));
    EXPECT_FALSE(w->acoes().esperaVisivel());
    const auto tiles = paineisIR();
    ASSERT_EQ(tiles.size(), 2);
    for (auto* t : tiles) {
        EXPECT_TRUE(t->OnLearnButtonClick);
        EXPECT_TRUE(t->OnDBButtonClick);
        EXPECT_TRUE(t->verificarClick);
        EXPECT_TRUE(t->verificarDepoisClick);
        EXPECT_TRUE(t->OnIconClick);
    }
    apoio::salvarTela(w.get(), QStringLiteral("pagina6_irs"));

    // Back from page 6 is page 5, home is page 2.
    w->navegacao().botao(QStringLiteral("ImageToolIRsVoltar"))->click();
    EXPECT_EQ(w->navegacao().paginaAtual(), int(PaginaControles));
    w->navegacao().irPara(PaginaIRs);
    w->navegacao().botao(QStringLiteral("ImageToolIRsInicio"))->click();
    EXPECT_EQ(w->navegacao().paginaAtual(), int(PaginaDispositivos));
}

TEST_F(Paginas, NovosCanaisNumeradosPelaOrdemSemRenumerarAoApagar)
{
    abrirBlaster();
    ASSERT_TRUE(concluir([this] { return pagina().addNewCanal(); }));
    ASSERT_TRUE(concluir([this] { return pagina().addNewCanal(); }));
    ASSERT_EQ(iav->liavscanais.size(), 2);
    for (int i = 0; i < 2; ++i) {
        const auto& c = iav->liavscanais[i];
        EXPECT_EQ(c->numero, i);
        EXPECT_EQ(c->nome, QStringLiteral("Canal de IR Sala"));
        EXPECT_EQ(c->icones_id, 9);
        EXPECT_EQ(c->iavs_id, 7);
        EXPECT_EQ(c->quantidade, 0);
        EXPECT_EQ(c->iav_pai.get(), iav.get());
        EXPECT_EQ(c->id, 0); // the service is unreachable: kept, not stored
    }
    EXPECT_EQ(w->contexto().sessao.sel.old_iav, iav); // left set for the next teardown
    EXPECT_EQ(w->navegacao().paineis(PaginaControles).size(), 2);
    EXPECT_FALSE(w->acoes().esperaVisivel());
    EXPECT_EQ(w->erros().ultimaMensagem(), QStringLiteral("Não foi possível salvar no servidor."));
    apoio::salvarTela(w.get(), QStringLiteral("pagina5_controles"));

    // Deleting the first does not renumber: the next new channel repeats 1.
    auto primeiro = iav->liavscanais[0];
    ASSERT_TRUE(concluir([this, primeiro] { return w->pagina<TPaginaIAVs>().ApagaItemCanal(primeiro); }));
    apoio::esperar([this] { return !w->findChild<TTemporizador*>(QStringLiteral("TimerCanaisProcess"))->isActive(); }, 1000);
    ASSERT_EQ(iav->liavscanais.size(), 1);
    ASSERT_TRUE(concluir([this] { return pagina().addNewCanal(); }));
    EXPECT_EQ(iav->liavscanais[0]->numero, 1);
    EXPECT_EQ(iav->liavscanais[1]->numero, 1);
}

TEST_F(Paginas, NovosBotoesTomamAChaveLivreDoBlaster)
{
    auto c1 = canalCom(iav, {});
    auto c2 = canalCom(iav, {});
    c1->id = 31;
    w->contexto().sessao.sel.current_iav = iav;
    w->contexto().sessao.sel.current_canal = c1;
    ASSERT_TRUE(concluir([this] { return pagina().addNewIR(); }));
    ASSERT_EQ(c1->liavsirs.size(), 1);
    const auto& b = c1->liavsirs[0];
    EXPECT_EQ(b->key, 1);
    EXPECT_EQ(b->nome, QStringLiteral("Canal 0 1"));
    EXPECT_EQ(b->iavs_canais_id, 31);
    EXPECT_EQ(b->icones_id, 1);
    EXPECT_EQ(b->codigo, QString());
    EXPECT_EQ(b->learning, 0);
    EXPECT_EQ(paineisIR().size(), 1);
    EXPECT_EQ(w->contexto().sessao.sel.old_canal, c1);

    // The other channel of the same blaster continues the keys.
    for (int i = 0; i < 4; ++i) {
        w->contexto().sessao.sel.current_canal = (i % 2) ? c1 : c2;
        ASSERT_TRUE(concluir([this] { return pagina().addNewIR(); }));
    }
    QList<int> keys;
    for (const auto& c : {c1, c2})
        for (const auto& ir : c->liavsirs)
            keys << ir->key;
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, (QList<int>{1, 2, 3, 4, 5}));

    // Deleting key 3 frees it for whichever channel adds next.
    std::shared_ptr<Tiavsirs> tres;
    for (const auto& c : {c1, c2})
        for (const auto& ir : c->liavsirs)
            if (ir->key == 3)
                tres = ir;
    ASSERT_TRUE(tres);
    ASSERT_TRUE(concluir([this, tres] { return w->pagina<TPaginaIAVs>().ApagaItemIR(tres); }));
    w->contexto().sessao.sel.current_canal = c1;
    ASSERT_TRUE(concluir([this] { return pagina().addNewIR(); }));
    EXPECT_EQ(c1->liavsirs.last()->key, 3);

    // A blaster of another central page is independent.
    EXPECT_EQ(TPaginaIAVs::GetIRID(central->liavs[1].get()), 1);
}

TEST_F(Paginas, AvancarSalvaSoOsBotoesModificadosComAEspera)
{
    auto canal = canalCom(iav, {1, 2, 3});
    w->contexto().sessao.sel.current_iav = iav;
    w->contexto().sessao.sel.current_canal = canal;
    w->pagina<TPaginaIAVs>().makeScrollBoxIAVsCanaisIRs();
    w->navegacao().irPara(PaginaIRs);
    auto tiles = paineisIR();
    ASSERT_EQ(tiles.size(), 3);
    tiles[1]->EditNome->setFocus();
    tiles[1]->imageBotaoDireitaClick(); // picture changed: modified
    ASSERT_TRUE(tiles[1]->Modificado());
    QList<int> salvos;
    for (int i = 0; i < 3; ++i)
        QObject::connect(tiles[i], &TPanelItem::saveStarted, [&salvos, i] { salvos << i; });
    QStringList esperas;
    QObject::connect(&w->acoes(), &TExecutorAcoes::ocupadoMudou, [&](bool) {
        if (w->acoes().esperaVisivel())
            esperas << w->acoes().textoEspera();
    });
    bool viuEspera = false;
    QMetaObject::Connection c = QObject::connect(tiles[1], &TPanelItem::saveStarted, [&] {
        viuEspera = w->acoes().esperaVisivel() && w->acoes().textoEspera() == TPaginaIAVs::TextoSalvandoBotoes;
    });
    bool terminou = false;
    QObject::connect(tiles[1], &TPanelItem::saveFinished, [&terminou](bool) { terminou = true; });
    w->navegacao().botao(QStringLiteral("ImageToolIRsAvancar"))->click();
    ASSERT_TRUE(apoio::esperar([&] { return terminou && !w->acoes().ocupado(); }));
    QObject::disconnect(c);
    EXPECT_EQ(salvos, QList<int>{1});
    EXPECT_TRUE(viuEspera);
    EXPECT_FALSE(w->acoes().esperaVisivel());
    EXPECT_EQ(iav->liavscanais[0]->liavsirs[1]->icones_id, 2); // was 0 (first picture), one step right
    // The service is unreachable here: the button is not saved, so the page stays
    // with the tile still modified and Avançar tries again.
    EXPECT_EQ(w->navegacao().paginaAtual(), int(PaginaIRs));
    EXPECT_TRUE(tiles[1]->Modificado());
    EXPECT_TRUE(tiles[1]->ImageBotaoValida->isVisible());
    salvos.clear();
    terminou = false;
    w->navegacao().botao(QStringLiteral("ImageToolIRsAvancar"))->click();
    ASSERT_TRUE(apoio::esperar([&] { return terminou && !w->acoes().ocupado(); }));
    EXPECT_EQ(salvos, QList<int>{1});
    EXPECT_EQ(w->navegacao().paginaAtual(), int(PaginaIRs));
}

TEST_F(Paginas, AvancarLevaONomeAindaSendoDigitado)
{
    auto canal = canalCom(iav, {1, 2});
    w->contexto().sessao.sel.current_iav = iav;
    w->contexto().sessao.sel.current_canal = canal;
    w->pagina<TPaginaIAVs>().makeScrollBoxIAVsCanaisIRs();
    w->navegacao().irPara(PaginaIRs);
    auto tiles = paineisIR();
    ASSERT_EQ(tiles.size(), 2);
    QApplication::setActiveWindow(w.get());
    tiles[0]->EditNome->setFocus();
    ASSERT_TRUE(apoio::esperar([&] { return tiles[0]->EditNome->hasFocus(); }));
    tiles[0]->EditNome->setText(QStringLiteral("Liga TV")); // typed, no Enter, focus still in the box
    QList<int> salvos;
    bool terminou = false;
    for (int i = 0; i < 2; ++i)
        QObject::connect(tiles[i], &TPanelItem::saveStarted, [&salvos, i] { salvos << i; });
    QObject::connect(tiles[0], &TPanelItem::saveFinished, [&terminou](bool) { terminou = true; });
    w->navegacao().botao(QStringLiteral("ImageToolIRsAvancar"))->click();
    ASSERT_TRUE(apoio::esperar([&] { return terminou && !w->acoes().ocupado(); }));
    EXPECT_EQ(salvos, QList<int>{0});
    EXPECT_EQ(canal->liavsirs[0]->nome, QStringLiteral("Liga TV"));
    EXPECT_EQ(canal->liavsirs[1]->nome, QStringLiteral("Tecla 2"));
}

TEST_F(Paginas, IconeDoBotaoAbreOEscolhedor)
{
    auto canal = canalCom(iav, {1});
    w->contexto().sessao.sel.current_iav = iav;
    w->contexto().sessao.sel.current_canal = canal;
    w->pagina<TPaginaIAVs>().makeScrollBoxIAVsCanaisIRs();
    w->navegacao().irPara(PaginaIRs);
    auto* t = paineisIR().value(0);
    ASSERT_TRUE(t);
    t->eventIconClick();
    TfrmSelectIcon* f = pagina().frmSelectIcon();
    ASSERT_TRUE(apoio::esperar([&] { return f->isVisible(); }));
    EXPECT_EQ(f->firpanel(), t);
    EXPECT_EQ(f->posicoesMostradas(), (QList<int>{0, 1, 2, 3}));
    f->selecionaIconeClick(2);
    ASSERT_TRUE(apoio::esperar([&] { return !f->isVisible(); }));
    EXPECT_EQ(canal->liavsirs[0]->icones_id, 3);
    EXPECT_EQ(t->ImageIndex(), 2);
    EXPECT_TRUE(t->Modificado());
}
