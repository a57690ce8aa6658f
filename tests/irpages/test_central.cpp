// The IR flows end to end against a simulated central on loopback: learning
// a NEC signal ends in the confirmation with the code; saving sends the chunk
// frames 200 ms apart, then the store frame, and shows the central's status;
// the test command; refused codes still send the store frame; a capture
// error ends the wait; a code chosen from the database reaches the central.
#include "Apoio.h"
#include "common/JanelaDeTeste.h"
#include "model/Temporizador.h"
#include "widgets/Image.h"
#include "wizard/ExecutorAcoes.h"
#include "wizard/Paginas.h"
#include "wizard/RelatorErros.h"

#include "dialogs/aboutboxfrm.h"
#include "ir/FuncoesIR.h"
#include "ir/GeradorSinalIR.h"
#include "ir/ProtocolosIR.h"
#include "ir/ui/FluxoIR.h"
#include "ir/ui/Som.h"
#include "ir/ui/confirmirdb.h"
#include "ir/ui/confirmirlearng.h"
#include "ir/ui/waitirlearning.h"
#include "lan/LanTestUtil.h"
#include "lan/Main_Form.h"
#include "common/TestClock.h"
#include "widgets/Image.h"
#include "wizard/MainEstrutura.h"
#include "wizard/PaginaIAVs.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString kPC = QStringLiteral("127.0.0.81"); // ORVIK_BIND_ADDRESS of these tests
const QString kCentral = QStringLiteral("127.0.0.82");
const QString kCentralErro = QStringLiteral("127.0.0.83");
constexpr int kMacIav = 0x1234;
constexpr int kKey = 5;

class Central : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(qEnvironmentVariable("ORVIK_BIND_ADDRESS"), kPC);
        sim = std::make_unique<lantest::SimProcess>(
            QStringList{"--address", kCentral, "--mac", "00-1A-2B-3C-4D-82", "--name", "Central IR"},
            apoio::buildDir() + QStringLiteral("/irpages_sim_82.jsonl"));
        ASSERT_TRUE(sim->pronto()) << sim->saida().toStdString();
        TSom::setSaida([this](const QList<TTom>& t, const QByteArray&) { tons << t; });

        w.reset(apoio::novaJanela());
        ASSERT_TRUE(w->contexto().link.udpAtivo()) << w->contexto().link.erroUdp().toStdString();
        banco = std::make_shared<TBancoDados>();
        central = std::make_shared<Tcentral>();
        central->IP = kCentral;
        central->nome = QStringLiteral("Central IR");
        central->bancodados_pai = banco;
        banco->lcentrais.append(central);
        iav = std::make_shared<Tiavs>();
        iav->mac = kMacIav;
        iav->nome = QStringLiteral("IR Sala");
        iav->central_pai = central;
        central->liavs.append(iav);
        canal = std::make_shared<Tiavscanais>();
        canal->nome = QStringLiteral("TV");
        canal->iav_pai = iav;
        iav->liavscanais.append(canal);
        ir = std::make_shared<Tiavsirs>();
        ir->nome = QStringLiteral("Power");
        ir->key = kKey;
        ir->iav_canal_pai = canal;
        canal->liavsirs.append(ir);
        auto& s = w->contexto().sessao.sel;
        s.current_bancodados = banco;
        s.current_central = central;
        s.current_iav = iav;
        s.current_canal = canal;
        s.current_ir = ir;
        w->contexto().link.setCentralAtual(central);
        auto& lista = w->contexto().sessao.imageList;
        for (int i = 0; i < 2; ++i) {
            auto it = std::make_shared<TImageItem>();
            it->ID = i + 1;
            it->Name = it->Arquivo = i ? QStringLiteral("btn_power.png") : QStringLiteral("btn_generico.png");
            lista.append(it);
        }
        ir->icones_id = 2;
    }
    void TearDown() override
    {
        w.reset();
        TSom::setSaida([](const QList<TTom>&, const QByteArray&) {});
    }
    TFluxoIR& fluxo() { return w->pagina<TPaginaIAVs>().fluxoIR(); }
    Tconfirmirlearng* confirmacao() { return fluxo().confirmacao(); }

    // Hex of every datagram the simulated central received, in order.
    QStringList recebidos(lantest::SimProcess& s)
    {
        QStringList r;
        for (const auto& o : s.registros())
            if (o.value("kind").toString() == QLatin1String("udp"))
                r << o.value("hex").toString();
        return r;
    }
    static QString hex(const QByteArray& b) { return QString::fromLatin1(b.toHex(' ')); }
    static QStringList esperadoEnvio(const QString& codigo, int key, int mac)
    {
        QStringList r;
        for (const QByteArray& q : GeraFramesIR(codigo))
            r << hex(q);
        r << hex(QByteArray::fromHex("0b52") + char(key) + char(mac % 256) + char(mac / 256));
        return r;
    }
    // Learns through the page as the tile's learn button does.
    void aprender()
    {
        w->pagina<TPaginaIAVs>().aprenderCodigoIr(nullptr, ir);
    }

    std::unique_ptr<lantest::SimProcess> sim;
    std::unique_ptr<TMainEstrutura> w;
    std::shared_ptr<TBancoDados> banco;
    std::shared_ptr<Tcentral> central;
    std::shared_ptr<Tiavs> iav;
    std::shared_ptr<Tiavscanais> canal;
    std::shared_ptr<Tiavsirs> ir;
    QList<QList<TTom>> tons;
};

} // namespace

TEST_F(Central, AprenderUmSinalNECTerminaNaConfirmacaoComOCodigo)
{
    const QString esperado = codigoNECIdeal(0x00, 0xFF, 0x12, 0xED);
    aprender();
    ASSERT_TRUE(apoio::esperar([&] { return confirmacao()->isVisible(); }, 8000));
    EXPECT_FALSE(fluxo().espera()->isVisible());
    EXPECT_EQ(ir->codigo, esperado);
    EXPECT_EQ(w->contexto().link.MemoLearning(), esperado);
    EXPECT_TRUE(ir->codigo.startsWith(QStringLiteral("0000 006D ")));
    EXPECT_EQ(confirmacao()->TextMSG->text(), QStringLiteral("Deseja utilizar a função para o botão Power configurado?"));
    EXPECT_EQ(confirmacao()->TextTitulo->text(), QStringLiteral("Confirmação"));
    EXPECT_EQ(confirmacao()->TextResposta->text(), QString());
    EXPECT_EQ(confirmacao()->TextProtocolo->text(), QStringLiteral("NEC · endereço 0x00 · comando 0x12"));
    ASSERT_EQ(tons.size(), 1); // the two beeps, once
    ASSERT_EQ(tons[0].size(), 3);
    EXPECT_EQ(tons[0][0].frequenciaHz, 800);
    EXPECT_EQ(tons[0][2].frequenciaHz, 1200);
    EXPECT_EQ(w->contexto().sessao.sel.current_ir, ir);
    ASSERT_TRUE(lantest::esperar([&] { return sim->textosUDP().contains("CAPTURE IR"); }));
    apoio::salvarTela(confirmacao(), QStringLiteral("ir_confirmacao_aprendido"));
}

TEST_F(Central, SalvarEnviaOsPedacosEAGravacaoEMostraOStatus)
{
    ir->codigo = codigoNECIdeal(0x00, 0xFF, 0x12, 0xED);
    fluxo().mostrarConfirmacao();
    ASSERT_TRUE(confirmacao()->isVisible());
    const int antes = recebidos(*sim).size();

    TestClock relogio(TestClock::Mode::Instant);
    ScopedClock sc(&relogio);
    confirmacao()->ButtonSim->click();
    EXPECT_EQ(frmAbout()->texto(), QStringLiteral("Aguarde. Enviando código."));
    ASSERT_TRUE(apoio::esperar([&] { return confirmacao()->TextResposta->text() == QStringLiteral("OK"); }, 8000));
    EXPECT_TRUE(confirmacao()->isVisible()); // stays open

    const QStringList esperado = esperadoEnvio(ir->codigo, kKey, kMacIav);
    ASSERT_GE(esperado.size(), 3);
    ASSERT_TRUE(lantest::esperar([&] { return recebidos(*sim).size() >= antes + esperado.size(); }));
    EXPECT_EQ(recebidos(*sim).mid(antes), esperado);
    // 200 ms after every chunk frame, 500 ms before the store frame.
    QList<int> pausas(esperado.size() - 1, TFluxoIR::PausaPedaco);
    pausas << TFluxoIR::PausaAntesGravar;
    EXPECT_EQ(relogio.pauses().mid(relogio.pauses().size() - pausas.size()), pausas);
    apoio::salvarTela(confirmacao(), QStringLiteral("ir_confirmacao_ok"));
}

TEST_F(Central, TestarEnviaOComandoDaChave)
{
    fluxo().mostrarConfirmacao();
    confirmacao()->Image1->click();
    const QString comando = QStringLiteral("CENTRAL%0 SEND ID%4 MAC%4660 IRCODE%5");
    EXPECT_TRUE(lantest::esperar([&] { return sim->textosUDP().contains(comando); }));
}

TEST_F(Central, CodigoRecusadoAindaEnviaAGravacao)
{
    QString grande = QStringLiteral("0000 006D 0000 00B6");
    for (int i = 0; i < 2 * 182; ++i)
        grande += QStringLiteral(" 0010");
    struct Caso {
        const char* nome;
        QString codigo;
        QString mensagem;
    } casos[] = {
        {"layout", QStringLiteral("0000 006D 0000 0002 0010 0020"), TFluxoIR::MsgCodigoNaoValido},
        {"182 pairs", grande, TFluxoIR::MsgCodigoGrande},
        {"empty (failed analysis)", QString(), TFluxoIR::MsgCodigoGrande},
    };
    TestClock relogio(TestClock::Mode::Instant);
    ScopedClock sc(&relogio);
    for (const Caso& c : casos) {
        ir->codigo = c.codigo;
        fluxo().mostrarConfirmacao();
        const int antes = recebidos(*sim).size();
        confirmacao()->ButtonSim->click();
        ASSERT_TRUE(apoio::esperar([&] { return confirmacao()->TextResposta->text() == QStringLiteral("OK"); }, 8000))
            << c.nome;
        EXPECT_EQ(w->erros().ultimaMensagem(), c.mensagem) << c.nome;
        EXPECT_TRUE(w->erros().ultimaMensagem().startsWith(c.mensagem.left(c.mensagem.indexOf('\n'))));
        ASSERT_TRUE(lantest::esperar([&] { return recebidos(*sim).size() > antes; }));
        EXPECT_EQ(recebidos(*sim).mid(antes), QStringList{hex(QByteArray::fromHex("0b52053412"))}) << c.nome;
    }
}

TEST_F(Central, ErroDeCapturaFechaAEsperaSemConfirmacao)
{
    lantest::SimProcess erro({"--address", kCentralErro, "--mac", "00-1A-2B-3C-4D-83", "--capture-error"},
                             apoio::buildDir() + QStringLiteral("/irpages_sim_83.jsonl"));
    ASSERT_TRUE(erro.pronto()) << erro.saida().toStdString();
    central->IP = kCentralErro;
    w->contexto().link.setCentralAtual(central);
    ir->codigo = QStringLiteral("0000 006D 0000 0001 0010 0020");
    TestClock relogio(TestClock::Mode::Manual);
    ScopedClock sc(&relogio);
    aprender();
    ASSERT_TRUE(apoio::esperar([&] { return fluxo().espera()->isVisible(); }, 2000));
    ASSERT_TRUE(apoio::esperar([&] { return !fluxo().espera()->isVisible(); }, 8000));
    EXPECT_EQ(relogio.nowMs(), 0); // the error closed it: the time limit cannot have passed
    relogio.advance(400); // whatever would follow the error
    QCoreApplication::processEvents();
    EXPECT_FALSE(confirmacao()->isVisible());
    EXPECT_EQ(ir->codigo, QStringLiteral("0000 006D 0000 0001 0010 0020"));
    EXPECT_TRUE(tons.isEmpty());
    EXPECT_EQ(w->erros().ultimaMensagem(), TFluxoIR::MsgErroCaptura); // says why
    EXPECT_FALSE(w->acoes().ocupado());
}

TEST_F(Central, SemSinalNoTempoAvisaOUsuario)
{
    // Nobody answers at this address.
    central->IP = QStringLiteral("127.0.0.84");
    w->contexto().link.setCentralAtual(central);
    TestClock relogio(TestClock::Mode::Manual);
    ScopedClock sc(&relogio);
    aprender();
    ASSERT_TRUE(apoio::esperar([&] { return fluxo().espera()->isVisible(); }, 2000));
    relogio.advance(Twaitirlearning::TempoEspera);
    ASSERT_TRUE(apoio::esperar([&] { return !fluxo().espera()->isVisible(); }, 2000));
    ASSERT_TRUE(apoio::esperar([&] { return w->erros().ultimaMensagem() == TFluxoIR::MsgNenhumSinal; }, 2000))
        << w->erros().ultimaMensagem().toStdString();
    EXPECT_EQ(TFluxoIR::MsgNenhumSinal,
              QStringLiteral("Nenhum sinal recebido. Aponte o controle para o IR Blaster e tente de novo."));
    EXPECT_FALSE(confirmacao()->isVisible());
    EXPECT_TRUE(ir->codigo.isEmpty());
}

TEST_F(Central, AnaliseSemCodigoDizPorQueNaConfirmacao)
{
    central->IP = QStringLiteral("127.0.0.84");
    w->contexto().link.setCentralAtual(central);
    aprender();
    ASSERT_TRUE(apoio::esperar([&] { return fluxo().espera()->isVisible(); }, 2000));
    emit w->contexto().link.learningCompleto(QString()); // what the link hands on when the analysis fails
    ASSERT_TRUE(apoio::esperar([&] { return confirmacao()->isVisible(); }, 4000));
    EXPECT_EQ(confirmacao()->TextProtocolo->text(), TFluxoIR::MsgFalhaAnalise);
    EXPECT_TRUE(ir->codigo.isEmpty());
    confirmacao()->ButtonNao->click();
}

TEST_F(Central, AprenderUmSinalSamsungMostraOProtocolo)
{
    const QString codigo = codigoDeComandoIR({TProtocoloIR::Samsung32, 0x07, 0x02});
    const QByteArray sinal = bytesDeDuracoes(duracoesDeCodigo(codigo));
    ASSERT_LE(sinal.size(), 396);
    lantest::SimProcess samsung({"--address", kCentralErro, "--mac", "00-1A-2B-3C-4D-83", "--capture-signal",
                                 QString::fromLatin1(sinal.toHex())},
                                apoio::buildDir() + QStringLiteral("/irpages_sim_83s.jsonl"));
    ASSERT_TRUE(samsung.pronto()) << samsung.saida().toStdString();
    central->IP = kCentralErro;
    w->contexto().link.setCentralAtual(central);
    aprender();
    ASSERT_TRUE(apoio::esperar([&] { return confirmacao()->isVisible(); }, 8000));
    EXPECT_EQ(confirmacao()->TextProtocolo->text(), QStringLiteral("Samsung32 · endereço 0x07 · comando 0x02"));
    EXPECT_EQ(decodificaIR(ir->codigo), (TComandoIR{TProtocoloIR::Samsung32, 0x07, 0x02}));
    apoio::salvarTela(confirmacao(), QStringLiteral("ir_confirmacao_samsung"));
    confirmacao()->ButtonNao->click();
}

TEST_F(Central, CodigoDoBancoDeDadosChegaACentral)
{
    w->pagina<TPaginaIAVs>().bancodadosCodigoIr(nullptr, ir);
    Tconfirmirdb* db = fluxo().bancoDados();
    ASSERT_TRUE(apoio::esperar([&] { return db->isVisible(); }));
    EXPECT_EQ(db->TextMSG->text(), QStringLiteral("Selecione a função para o botão Power."));
    EXPECT_EQ(db->height(), Tconfirmirdb::AlturaCompleta);
    db->ComboMarca->setCurrentIndex(db->ComboMarca->findText(QStringLiteral("Samsung")));
    db->ComboEquipamento->setCurrentIndex(db->ComboEquipamento->findText(QStringLiteral("TV")));
    db->ComboModelo->setCurrentIndex(0);
    db->ComboBotao->setCurrentIndex(db->ComboBotao->findText(QStringLiteral("Volume +")));
    const QString codigo = db->codigoEscolhido();
    ASSERT_FALSE(codigo.isEmpty());
    apoio::salvarTela(db, QStringLiteral("irdb_escolhido"));
    db->Image1->click();
    ASSERT_TRUE(apoio::esperar([&] { return confirmacao()->isVisible(); }));
    EXPECT_EQ(ir->codigo, codigo);
    EXPECT_TRUE(apoio::esperar([&] { return !w->acoes().ocupado(); }, 1000));

    TestClock relogio(TestClock::Mode::Instant);
    ScopedClock sc(&relogio);
    const int antes = recebidos(*sim).size();
    confirmacao()->ButtonSim->click();
    ASSERT_TRUE(apoio::esperar([&] { return confirmacao()->TextResposta->text() == QStringLiteral("OK"); }, 8000));
    const QStringList esperado = esperadoEnvio(codigo, kKey, kMacIav);
    ASSERT_TRUE(lantest::esperar([&] { return recebidos(*sim).size() >= antes + esperado.size(); }));
    EXPECT_EQ(recebidos(*sim).mid(antes), esperado);
}

TEST_F(Central, SinalQueNinguemPediuNaoMudaOBotao)
{
    const QString antes = QStringLiteral("0000 006D 0000 0001 0010 0020");
    ir->codigo = antes;
    const QByteArray dg = datagramaSinalIR(sinalNEC(0x00, 0x12));
    TestClock relogio(TestClock::Mode::Manual);
    ScopedClock sc(&relogio);
    w->contexto().link.UDPServerUDPRead(dg, kCentral);
    relogio.advance(400); // a confirmation would be due by now
    QCoreApplication::processEvents();
    EXPECT_EQ(ir->codigo, antes);
    EXPECT_FALSE(confirmacao()->isVisible());
    EXPECT_TRUE(tons.isEmpty());

    // After a capture request the last signal wins, until the confirmation closes.
    aprender();
    // The test clock moves on while the central answers (the confirmation follows 200 ms after the signal).
    ASSERT_TRUE(apoio::esperar([&] {
        relogio.advance(10);
        return confirmacao()->isVisible();
    }, 8000));
    const QByteArray outro = datagramaSinalIR(sinalNEC(0x00, 0x40));
    w->contexto().link.UDPServerUDPRead(outro, kCentral);
    EXPECT_EQ(ir->codigo, codigoNECIdeal(0x00, 0xFF, 0x40, 0xBF));
    relogio.advance(400); // its confirmation comes 200 ms later
    QCoreApplication::processEvents();
    EXPECT_TRUE(confirmacao()->isVisible());
    confirmacao()->ButtonNao->click();
    w->contexto().link.UDPServerUDPRead(dg, kCentral);
    relogio.advance(400);
    QCoreApplication::processEvents();
    EXPECT_EQ(ir->codigo, codigoNECIdeal(0x00, 0xFF, 0x40, 0xBF));
    EXPECT_FALSE(confirmacao()->isVisible());
}

TEST_F(Central, CodigoMaximoDa12PedacosEGravaApos2900ms)
{
    QString maior = QStringLiteral("0000 006D 0000 00B5"); // 181 pairs
    for (int i = 0; i < 2 * 181; ++i)
        maior += QStringLiteral(" 0010");
    ir->codigo = maior;
    fluxo().mostrarConfirmacao();
    const int antes = recebidos(*sim).size();
    TestClock relogio(TestClock::Mode::Instant);
    ScopedClock sc(&relogio);
    relogio.clearPauses();
    confirmacao()->ButtonSim->click();
    ASSERT_TRUE(apoio::esperar([&] { return confirmacao()->TextResposta->text() == QStringLiteral("OK"); }, 8000));
    ASSERT_TRUE(lantest::esperar([&] { return recebidos(*sim).size() >= antes + 13; }));
    const QStringList r = recebidos(*sim).mid(antes);
    ASSERT_EQ(r.size(), 13);
    for (int k = 0; k < 12; ++k) {
        const QByteArray q = QByteArray::fromHex(r[k].toLatin1());
        EXPECT_EQ(q.size(), k < 11 ? 68 : 30) << k;
        EXPECT_EQ(quint8(q.at(3)), k);
    }
    EXPECT_EQ(r[12], hex(QByteArray::fromHex("0b52053412")));
    QList<int> pausas = relogio.pauses();
    EXPECT_TRUE(pausas.removeOne(TFluxoIR::TempoEnviando)); // the time limit of "Aguarde. Enviando código."
    int total = 0;
    for (int p : pausas)
        total += p;
    EXPECT_EQ(total, 12 * TFluxoIR::PausaPedaco + TFluxoIR::PausaAntesGravar);
}
