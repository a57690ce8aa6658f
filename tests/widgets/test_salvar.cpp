#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "fixtures.h"
#include "common/TestClock.h"
#include "model/Selecao.h"
#include "project/EdicaoProjeto.h"
#include "widgets/GatewayPanels.h"
#include "widgets/Image.h"

using namespace testes;

namespace {

class Salvar : public ::testing::Test {
protected:
    PastaDeImagens imagens;
    RioFalso rio;
    TSelecao sel;
    TestClock relogio;
    TEdicaoProjeto edicao{rio, sel, relogio};
    std::shared_ptr<TBancoDados> db = std::make_shared<TBancoDados>();
    void SetUp() override
    {
        for (int i = 0; i < 3; ++i) {
            auto icone = std::make_shared<Ticone>();
            icone->id = 10 + i;
            icone->arquivo = QStringLiteral("ic%1.png").arg(i);
            db->licones.append(icone);
        }
    }
    std::shared_ptr<Tcentral> central(const QString& nome, int iconeId)
    {
        auto c = std::make_shared<Tcentral>();
        c->id = 5;
        c->nome = nome;
        c->icones_id = iconeId;
        c->bancodados_pai = db;
        db->lcentrais.append(c);
        return c;
    }
    static TImageListIcon lista()
    {
        TImageListIcon l;
        for (int i = 0; i < 3; ++i) {
            auto item = std::make_shared<TImageItem>();
            item->ID = 10 + i;
            item->Name = item->Arquivo = QStringLiteral("ic%1.png").arg(i);
            l.append(item);
        }
        return l;
    }
};

struct CasoSetData {
    const char* nome;
    int iconeId;
    int corEsperada; // -1: empty picture
};

class SetDataDosTiles : public Salvar, public ::testing::WithParamInterface<CasoSetData> {};

TEST_P(SetDataDosTiles, NomeEImagemDoCatalogo)
{
    const auto& c = GetParam();
    auto cen = central(QStringLiteral("Casa"), c.iconeId);
    auto dev = std::make_shared<Tdispositivos>();
    dev->nome = QStringLiteral("Módulo 1");
    dev->icones_id = c.iconeId;
    dev->central_pai = cen;
    cen->ldispositivos.append(dev);
    auto iav = std::make_shared<Tiavs>();
    iav->nome = QStringLiteral("Blaster");
    iav->central_pai = cen;
    auto canal = std::make_shared<Tiavscanais>();
    canal->nome = QStringLiteral("TV");
    canal->icones_id = c.iconeId;
    canal->iav_pai = iav;

    TCentralGatewayIconPanel pc;
    pc.setEdicao(&edicao);
    pc.setData(cen);
    TDispositivoGatewayIconPanel pd;
    pd.setEdicao(&edicao);
    pd.setData(dev);
    TIAVsCanaisGatewayIconPanel pk;
    pk.setEdicao(&edicao);
    pk.setData(canal);
    TIAVsGatewayIconPanel pi;
    pi.setEdicao(&edicao);
    pi.setData(iav);

    EXPECT_EQ(pc.Text(), "Casa");
    EXPECT_EQ(pd.Text(), "Módulo 1");
    EXPECT_EQ(pk.Text(), "TV");
    EXPECT_EQ(pi.Text(), "Blaster");
    EXPECT_EQ(pc.central(), cen);
    EXPECT_EQ(pd.Dispositivo(), dev);
    EXPECT_EQ(pk.canal(), canal);
    EXPECT_EQ(pi.IAV(), iav);
    EXPECT_EQ(pc.Data(), cen);
    for (TPanelIcon* t : std::initializer_list<TPanelIcon*>{&pc, &pd, &pk}) {
        if (c.corEsperada < 0)
            EXPECT_TRUE(t->ImagemIcone().isNull()) << c.nome;
        else
            EXPECT_EQ(t->ImagemIcone().toImage().pixelColor(2, 2).rgb(), PastaDeImagens::cor(c.corEsperada).rgb()) << c.nome;
    }
    EXPECT_TRUE(pi.ImagemIcone().isNull()); // IR blasters take their picture from the page
}

INSTANTIATE_TEST_SUITE_P(Casos, SetDataDosTiles,
                         ::testing::Values(CasoSetData{"icone_conhecido", 11, 1},
                                           CasoSetData{"icone_fora_do_catalogo", 99, -1}));

TEST_F(Salvar, AntesDeCreatedMudaORegistroSemEnviar)
{
    auto cen = central(QStringLiteral("Casa"), 10);
    TCentralGatewayIconPanel t;
    t.setEdicao(&edicao);
    t.setData(cen);
    t.setText(QStringLiteral("Casa nova"));
    t.ImageIcone->click(); // OnClick, then OnSave
    EXPECT_EQ(cen->nome, "Casa nova");
    QApplication::processEvents();
    EXPECT_TRUE(rio.operacoes.isEmpty());
}

TEST_F(Salvar, CreatedEnviaORegistro)
{
    auto cen = central(QStringLiteral("Casa"), 10);
    TCentralGatewayIconPanel t;
    t.setEdicao(&edicao);
    t.setData(cen);
    t.setCreated(true);
    QSignalSpy fim(&t, &TPanelItem::saveFinished);
    t.setText(QStringLiteral("Casa 2"));
    t.ImageIcone->click();
    ASSERT_TRUE(ate([&] { return fim.count() == 1; }));
    EXPECT_EQ(rio.operacoes, QStringList{"sync_central"});
    EXPECT_TRUE(fim.at(0).at(0).toBool());
    EXPECT_EQ(cen->nome, "Casa 2");
    EXPECT_FALSE(t.isSaving());
}

struct CasoFalha {
    const char* nome;
    RioFalso::Resposta resposta;
};

class FalhaAoSalvar : public Salvar, public ::testing::WithParamInterface<CasoFalha> {};

TEST_P(FalhaAoSalvar, TileDeIRFicaModificadoEAvisa)
{
    auto ir = std::make_shared<Tiavsirs>();
    ir->id = 3;
    ir->nome = QStringLiteral("Power");
    const TImageListIcon l = lista();
    TIAVsCanaisIRsGatewayIRPanel t;
    t.setEdicao(&edicao);
    t.setData(ir);
    t.setImageListIcon(&l);
    t.setImageIndex(0);
    t.setCreated(true);
    QSignalSpy falhas(&t, &TPanelItem::saveFailed);
    QSignalSpy globais(&edicao, &TEdicaoProjeto::saveFailed);
    RioFalso::Resposta r = GetParam().resposta;
    r.espera = true;
    rio.respostas.push_back(r);
    t.ImageBotaoDireita->click(); // modified: index 1
    t.ImageBotaoValida->click();  // save: clean while it runs
    EXPECT_FALSE(t.Modificado());
    EXPECT_TRUE(t.isSaving());
    rio.release();
    ASSERT_TRUE(ate([&] { return falhas.count() == 1; })) << GetParam().nome;
    EXPECT_EQ(falhas.at(0).at(0).toString(), "Não foi possível salvar no servidor.");
    EXPECT_EQ(globais.count(), 1);
    EXPECT_TRUE(t.Modificado());
    EXPECT_FALSE(t.ImageBotaoValida->isHidden()); // the save image is offered again
    EXPECT_EQ(ir->icones_id, 11);

    // The user saves again; this time the service accepts.
    QSignalSpy fim(&t, &TPanelItem::saveFinished);
    t.ImageBotaoValida->click();
    ASSERT_TRUE(ate([&] { return fim.count() == 1; }));
    EXPECT_TRUE(fim.at(0).at(0).toBool());
    EXPECT_FALSE(t.Modificado());
    EXPECT_EQ(rio.operacoes.size(), 2);
}

TEST_P(FalhaAoSalvar, TileSimplesSalvaDeNovoNaProximaSaida)
{
    auto cen = central(QStringLiteral("Casa"), 10);
    TCentralGatewayIconPanel t;
    t.setEdicao(&edicao);
    t.setData(cen);
    t.setCreated(true);
    QSignalSpy falhas(&t, &TPanelItem::saveFailed);
    rio.respostas.push_back(GetParam().resposta);
    t.EditEnter();
    t.setTextoEdit(QStringLiteral("Casa B"));
    t.EditKeyDown(13);
    ASSERT_TRUE(ate([&] { return falhas.count() == 1; }));
    EXPECT_TRUE(t.Modificado());
    // Same text as at focus entry, but the failed save is sent again.
    QSignalSpy fim(&t, &TPanelItem::saveFinished);
    t.EditEnter();
    t.EditExit();
    ASSERT_TRUE(ate([&] { return fim.count() == 1; }));
    EXPECT_TRUE(fim.at(0).at(0).toBool());
    EXPECT_FALSE(t.Modificado());
    EXPECT_EQ(rio.operacoes.size(), 2);
}

INSTANTIATE_TEST_SUITE_P(Casos, FalhaAoSalvar,
                         ::testing::Values(CasoFalha{"resposta_zero", {0, false, false}},
                                           CasoFalha{"erro_de_rede", {1, true, false}}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(Salvar, SemClienteFalhaComAviso)
{
    auto cortina = std::make_shared<Tcargas>();
    cortina->nome = QStringLiteral("Cortina");
    cortina->mac = 42;
    TCortinaPanel t; // given no service
    t.setData(cortina);
    EXPECT_EQ(t.Endereco(), 42);
    t.setCreated(true);
    QSignalSpy falhas(&t, &TPanelItem::saveFailed);
    t.modificaIR();
    t.Salva();
    ASSERT_TRUE(ate([&] { return falhas.count() == 1; }));
    EXPECT_TRUE(t.Modificado());
}

TEST_F(Salvar, UmSalvamentoPorVezESemPerderOUltimo)
{
    auto cen = central(QStringLiteral("Casa"), 10);
    TCentralGatewayIconPanel t;
    t.setEdicao(&edicao);
    t.setData(cen);
    t.setCreated(true);
    rio.respostas.push_back({1, false, true}); // the first one waits
    QSignalSpy fim(&t, &TPanelItem::saveFinished);
    t.setText(QStringLiteral("A"));
    t.ImageIcone->click();
    EXPECT_TRUE(t.isSaving());
    t.setText(QStringLiteral("B"));
    t.ImageIcone->click(); // held while the first runs
    t.ImageIcone->click(); // merged with the held one
    QApplication::processEvents();
    EXPECT_EQ(rio.operacoes.size(), 1);
    rio.release();
    ASSERT_TRUE(ate([&] { return fim.count() == 1; }));
    EXPECT_EQ(rio.operacoes.size(), 2);
    EXPECT_EQ(rio.maxEmCurso, 1);
    EXPECT_EQ(cen->nome, "B");
    EXPECT_TRUE(fim.at(0).at(0).toBool());
}

TEST_F(Salvar, TileDestruidoDuranteOSalvamento)
{
    auto cen = central(QStringLiteral("Casa"), 10);
    auto* t = new TCentralGatewayIconPanel;
    t->setEdicao(&edicao);
    t->setData(cen);
    t->setCreated(true);
    rio.respostas.push_back({0, false, true});
    QSignalSpy globais(&edicao, &TEdicaoProjeto::saveFailed);
    t->ImageIcone->click();
    delete t; // the page rebuilt its carousel
    rio.release();
    ASSERT_TRUE(ate([&] { return globais.count() == 1; }));
}

TEST_F(Salvar, IRGravaIconeDaPosicaoDaLista)
{
    auto ir = std::make_shared<Tiavsirs>();
    ir->icones_id = 10;
    auto carga = std::make_shared<Tcargas>();
    carga->icones_id = 10;
    const TImageListIcon l = lista();
    TIAVsCanaisIRsGatewayIRPanel ti;
    ti.setEdicao(&edicao);
    ti.setData(ir);
    TCortinaPanel tc;
    tc.setEdicao(&edicao);
    tc.setData(carga);
    for (TPanelModificavel* t : std::initializer_list<TPanelModificavel*>{&ti, &tc}) {
        t->setImageListIcon(&l);
        t->setImageIndex(l.getIndexById(10));
        t->ImageBotaoDireita->click();
        t->ImageBotaoDireita->click();
        t->setTextoEdit(QStringLiteral("novo"));
        t->Salva(); // not created: the record changes, nothing is sent
    }
    EXPECT_EQ(ir->icones_id, 12);
    EXPECT_EQ(carga->icones_id, 12);
    EXPECT_EQ(ir->nome, "novo");
    EXPECT_EQ(carga->nome, "novo");
    QApplication::processEvents();
    EXPECT_TRUE(rio.operacoes.isEmpty());
}

// What a failed save leaves in the log: the technical detail, whatever the
// failure; the user is shown the same message every time.
struct CasoDetalhe {
    const char* nome;
    RioFalso::Resposta resposta;
    bool semCliente;
    const char* noLog;
};
void PrintTo(const CasoDetalhe& c, std::ostream* os) { *os << c.nome; }

class DetalheDaFalha : public Salvar, public ::testing::WithParamInterface<CasoDetalhe> {};

QStringList* g_log = nullptr;

void guardarLog(QtMsgType, const QMessageLogContext&, const QString& m)
{
    if (g_log)
        *g_log << m;
}

TEST_P(DetalheDaFalha, VaiParaOLogEAMensagemFicaAMesma)
{
    const CasoDetalhe& c = GetParam();
    rio.respostas.push_back(c.resposta);
    auto ir = std::make_shared<Tiavsirs>();
    ir->id = 3;
    ir->nome = QStringLiteral("Power");
    TIAVsCanaisIRsGatewayIRPanel t;
    if (!c.semCliente)
        t.setEdicao(&edicao);
    t.setData(ir);
    t.setCreated(true);
    QSignalSpy falhas(&t, &TPanelItem::saveFailed);
    QStringList log;
    g_log = &log;
    const QtMessageHandler antes = qInstallMessageHandler(guardarLog);
    t.modificaIR();
    t.Salva();
    const bool falhou = ate([&] { return falhas.count() == 1; });
    qInstallMessageHandler(antes);
    g_log = nullptr;
    ASSERT_TRUE(falhou);
    EXPECT_EQ(falhas.at(0).at(0).toString(), "Não foi possível salvar no servidor.");
    EXPECT_TRUE(log.join(QLatin1Char('\n')).contains(QString::fromUtf8(c.noLog))) << log.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(t.Modificado());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, DetalheDaFalha,
    ::testing::Values(CasoDetalhe{"erro_do_servico", {1, false, false, QStringLiteral("HTTP 503 em sync_iav_ir")}, false,
                                  "HTTP 503 em sync_iav_ir"},
                      CasoDetalhe{"outra_excecao", {1, true, false}, false, "falha de rede"},
                      CasoDetalhe{"resposta_zero", {0, false, false}, false, "answered 0"},
                      CasoDetalhe{"sem_cliente", {}, true, "no service client"}),
    [](const auto& info) { return std::string(info.param.nome); });

// A carousel rebuild (a new button, a deletion, another channel) gives the
// record a new tile: what the old tile had not saved is still there, marked.
struct CasoReconstrucao {
    const char* nome;
    bool clicarSalvar; // the save was tried (and refused) before the rebuild
};
void PrintTo(const CasoReconstrucao& c, std::ostream* os) { *os << c.nome; }

class TileReconstruido : public Salvar, public ::testing::WithParamInterface<CasoReconstrucao> {};

TEST_P(TileReconstruido, ContinuaModificadoAteSalvar)
{
    auto ir = std::make_shared<Tiavsirs>();
    ir->id = 4;
    ir->nome = QStringLiteral("Volume -");
    const TImageListIcon l = lista();
    {
        TIAVsCanaisIRsGatewayIRPanel antigo;
        antigo.setEdicao(&edicao);
        antigo.setData(ir);
        antigo.setImageListIcon(&l);
        antigo.setCreated(true);
        antigo.EditEnter();
        antigo.setTextoEdit(QStringLiteral("Volume baixo"));
        antigo.EditKeyDown(13);
        antigo.ImageBotaoDireita->click();
        ASSERT_TRUE(antigo.Modificado());
        if (GetParam().clicarSalvar) {
            rio.respostas.push_back({0, false, false});
            QSignalSpy fim(&antigo, &TPanelItem::saveFinished);
            antigo.ImageBotaoValida->click();
            ASSERT_TRUE(ate([&] { return fim.count() == 1; }));
            ASSERT_FALSE(fim.at(0).at(0).toBool());
        }
    }
    TIAVsCanaisIRsGatewayIRPanel novo;
    novo.setEdicao(&edicao);
    novo.setData(ir);
    novo.setImageListIcon(&l);
    novo.setImageIndex(l.getIndexById(ir->icones_id));
    novo.setCreated(true);
    EXPECT_EQ(novo.Text(), QStringLiteral("Volume baixo"));
    EXPECT_EQ(ir->icones_id, 11);
    EXPECT_TRUE(novo.Modificado());
    EXPECT_FALSE(novo.ImageBotaoValida->isHidden());

    QSignalSpy fim(&novo, &TPanelItem::saveFinished);
    novo.ImageBotaoValida->click();
    ASSERT_TRUE(ate([&] { return fim.count() == 1; }));
    EXPECT_TRUE(fim.at(0).at(0).toBool());
    EXPECT_EQ(rio.operacoes.size(), GetParam().clicarSalvar ? 2 : 1);

    TIAVsCanaisIRsGatewayIRPanel depois;
    depois.setEdicao(&edicao);
    depois.setData(ir);
    EXPECT_FALSE(depois.Modificado()) << "saved: a later tile is clean";
}

INSTANTIATE_TEST_SUITE_P(Casos, TileReconstruido,
                         ::testing::Values(CasoReconstrucao{"so_confirmado", false},
                                           CasoReconstrucao{"salvamento_recusado", true}),
                         [](const auto& info) { return std::string(info.param.nome); });

// A save that succeeds while the user changes the tile again leaves the new change marked.
TEST_F(Salvar, MudancaDuranteOSalvamentoContinuaPendente)
{
    auto ir = std::make_shared<Tiavsirs>();
    ir->id = 5;
    ir->nome = QStringLiteral("Power");
    const TImageListIcon l = lista();
    auto antigo = std::make_unique<TIAVsCanaisIRsGatewayIRPanel>();
    antigo->setEdicao(&edicao);
    antigo->setData(ir);
    antigo->setImageListIcon(&l);
    antigo->setCreated(true);
    rio.respostas.push_back({1, false, true});
    QSignalSpy fim(antigo.get(), &TPanelItem::saveFinished);
    antigo->modificaIR();
    antigo->Salva();
    antigo->ImageBotaoDireita->click(); // changed again while the save runs
    rio.release();
    ASSERT_TRUE(ate([&] { return fim.count() == 1; }));
    EXPECT_TRUE(fim.at(0).at(0).toBool());
    antigo.reset();
    TIAVsCanaisIRsGatewayIRPanel novo;
    novo.setEdicao(&edicao);
    novo.setData(ir);
    EXPECT_TRUE(novo.Modificado());
}

// A tile reads the unsaved marks of the service it was given, not another's.
TEST_F(Salvar, MarcasDoServicoDoTile)
{
    auto ir = std::make_shared<Tiavsirs>();
    ir->id = 6;
    edicao.pendentes().marcar(ir);
    TSelecao outraSel;
    TEdicaoProjeto outra(rio, outraSel, relogio);
    TIAVsCanaisIRsGatewayIRPanel deste;
    deste.setEdicao(&edicao);
    deste.setData(ir);
    TIAVsCanaisIRsGatewayIRPanel daOutra;
    daOutra.setEdicao(&outra);
    daOutra.setData(ir);
    EXPECT_TRUE(deste.Modificado());
    EXPECT_FALSE(daOutra.Modificado());

    // Its failed save is announced by its own service only.
    QSignalSpy avisos(&edicao, &TEdicaoProjeto::saveFailed);
    QSignalSpy avisosOutra(&outra, &TEdicaoProjeto::saveFailed);
    daOutra.setCreated(true);
    rio.respostas.push_back({0, false, false});
    QSignalSpy fim(&daOutra, &TPanelItem::saveFinished);
    daOutra.modificaIR();
    daOutra.Salva();
    ASSERT_TRUE(ate([&] { return fim.count() == 1; }));
    EXPECT_EQ(avisosOutra.count(), 1);
    EXPECT_EQ(avisos.count(), 0);
}

} // namespace
