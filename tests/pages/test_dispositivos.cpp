// Devices page against orvik-cloud and a simulated central: registration of
// each kind of model (records in memory and on the service), a repeated or
// unknown report, a failed save, opening a device and deleting one.
#include "Projetos.h"
#include "common/JanelaDeTeste.h"
#include "model/Temporizador.h"
#include "widgets/Image.h"
#include "wizard/ExecutorAcoes.h"
#include "wizard/Paginas.h"
#include "wizard/RelatorErros.h"

#include "cloud/Sessao.h"
#include "dialogs/waitdevicesfrm.h"
#include "widgets/GatewayPanels.h"
#include "widgets/Image.h"
#include "wizard/MainEstrutura.h"
#include "wizard/PaginaDispositivos.h"

#include <QMessageBox>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

using namespace paginas;

namespace {

QStringList nomesDosPaineis(TMainEstrutura& w, int pagina)
{
    QStringList nomes;
    for (QWidget* p : w.navegacao().paineis(pagina))
        nomes << qobject_cast<TPanelItem*>(p)->Text();
    return nomes;
}

class Dispositivos : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(b.iniciarNuvem(projetoSala()), QString());
        ASSERT_TRUE(b.iniciarSim(ipSala, macSala, QStringLiteral("Central Sala")));
        ASSERT_TRUE(b.entrar());
        ASSERT_TRUE(b.descoberta(macSala, ipSala)) << b.diagnostico();
        ASSERT_TRUE(b.selecionar(macSala));
    }

    // The simulator answers the next "REGISTER DEVICE" with this device;
    // the add button is pressed and the report handled.
    bool registrar(int modelo, int versao, int mac)
    {
        b.sims.first()->parar();
        b.sims.removeFirst();
        if (!b.iniciarSim(ipSala, macSala, QStringLiteral("Central Sala"),
                          {QStringLiteral("--register-model"), QString::number(modelo), QStringLiteral("--register-version"),
                           QString::number(versao), QStringLiteral("--register-mac"), QString::number(mac)}))
            return false;
        QSignalSpy feitos(&b.w->pagina<TPaginaDispositivos>(), &TPaginaDispositivos::dispositivoProcessado);
        clicar(b.w->navegacao().botao(QStringLiteral("ImageToolDispositivosAdicionar")));
        if (!esperar([&] { return feitos.size() == 1 && !b.w->acoes().ocupado(); }, 15000))
            return false;
        resultado = feitos.first().first().value<TCadastroDispositivo>();
        return !waitdevices()->isVisible();
    }

    Bancada b;
    TCadastroDispositivo resultado;
};

TEST_F(Dispositivos, CadaModeloDaOsSeusRegistrosNaMemoriaENaNuvem)
{
    auto sala = b.central(macSala);
    const int iavsAntes = sala->liavs.Count();

    // Dimmer of the worked example: the device and its four loads.
    ASSERT_TRUE(registrar(23, 2, 1201));
    ASSERT_TRUE(resultado.salvo);
    ASSERT_TRUE(resultado.dispositivo);
    auto d = resultado.dispositivo;
    EXPECT_GT(d->id, 0);
    // The central has a "Dimmer" already: the new one reads differently.
    EXPECT_EQ(d->nome, QStringLiteral("Dimmer 2"));
    EXPECT_EQ(d->tipo, 3);
    EXPECT_EQ(d->versao, QStringLiteral("2"));
    EXPECT_EQ(d->mac, 1201);
    EXPECT_EQ(d->icones_id, 7);
    ASSERT_EQ(d->lcargas.Count(), 4);
    for (int p = 1; p <= 4; ++p) {
        const auto& c = d->lcargas.at(p - 1);
        EXPECT_EQ(c->nome, QStringLiteral("Carga %1").arg(p));
        EXPECT_EQ(c->canal, p);
        EXPECT_EQ(c->tipo, 2);
        EXPECT_EQ(c->icones_id, 15);
        EXPECT_EQ(c->mac, 1201);
        EXPECT_EQ(c->dispositivos_id, d->id);
        EXPECT_GT(c->id, 0);
    }
    EXPECT_FALSE(resultado.iav);
    EXPECT_FALSE(resultado.keypad);
    EXPECT_EQ(sala->ldispositivos.last(), d);

    // IR blaster: a device linked to a new blaster, no loads.
    ASSERT_TRUE(registrar(4, 1, 1320));
    ASSERT_TRUE(resultado.iav && resultado.dispositivo);
    EXPECT_EQ(resultado.dispositivo->iav_filho.get(), resultado.iav.get());
    EXPECT_EQ(resultado.iav->dispositivo_pai.get(), resultado.dispositivo.get());
    EXPECT_EQ(resultado.iav->mac, 1320);
    EXPECT_EQ(resultado.iav->modelo, 4);
    EXPECT_EQ(resultado.iav->nome, QStringLiteral("IR Blaster 2"));
    EXPECT_EQ(resultado.dispositivo->nome, QStringLiteral("IR Blaster 2"));
    EXPECT_EQ(resultado.dispositivo->tipo, 4);
    EXPECT_EQ(resultado.dispositivo->lcargas.Count(), 0);
    EXPECT_EQ(sala->liavs.Count(), iavsAntes + 1);

    // Keypad of six keys: keys 22 ... 72, no device.
    const int dispositivos = sala->ldispositivos.Count();
    const QStringList carrossel = nomesDosPaineis(*b.w, PaginaDispositivos);
    ASSERT_TRUE(registrar(5, 1, 2001));
    ASSERT_TRUE(resultado.keypad);
    EXPECT_FALSE(resultado.dispositivo);
    EXPECT_EQ(resultado.keypad->tipo, 5);
    EXPECT_EQ(resultado.keypad->entradas, 6);
    EXPECT_EQ(resultado.keypad->mac, 2001);
    QList<int> teclas;
    for (const auto& k : resultado.keypad->lkeypadkeys) {
        teclas << k->key;
        EXPECT_EQ(k->tipo, 5);
        EXPECT_EQ(k->keypad_id, resultado.keypad->id);
    }
    EXPECT_EQ(teclas, (QList<int>{22, 32, 42, 52, 62, 72}));
    EXPECT_EQ(sala->ldispositivos.Count(), dispositivos);
    esperar([&] { return !b.w->findChild<TTemporizador*>(QStringLiteral("TimerReconhecerDispositivos"))->isActive(); }, 3000);
    EXPECT_EQ(nomesDosPaineis(*b.w, PaginaDispositivos), carrossel);

    // Access interface: ten passwords in order, type 12.
    ASSERT_TRUE(registrar(12, 1, 2100));
    ASSERT_TRUE(resultado.keypad);
    EXPECT_EQ(resultado.keypad->tipo, 12);
    ASSERT_EQ(resultado.keypad->lsenhakeys.Count(), 10);
    for (int p = 1; p <= 10; ++p) {
        EXPECT_EQ(resultado.keypad->lsenhakeys.at(p - 1)->ordem, p);
        EXPECT_EQ(resultado.keypad->lsenhakeys.at(p - 1)->tipo, 12);
    }
    EXPECT_TRUE(resultado.keypad->lkeypadkeys.isEmpty());
    EXPECT_EQ(b.w->erros().ultimaMensagem(), QString());
    b.w->navegacao().irPara(PaginaDispositivos);
    salvarTela(b.w.get(), QStringLiteral("dispositivos_cadastrados"));

    // On the service, as created.
    auto s = b.sessaoNova();
    ASSERT_TRUE(s);
    auto guardada = centralPorMac(*s, macSala);
    ASSERT_TRUE(guardada);
    const int iDimmer = guardada->ldispositivos.getIndexByMac(1201);
    ASSERT_GE(iDimmer, 0);
    QStringList cargas;
    for (const auto& c : guardada->ldispositivos.at(iDimmer)->lcargas)
        cargas << QStringLiteral("%1/%2/%3/%4").arg(c->nome).arg(c->canal).arg(c->tipo).arg(c->icones_id);
    EXPECT_EQ(cargas, (QStringList{"Carga 1/1/2/15", "Carga 2/2/2/15", "Carga 3/3/2/15", "Carga 4/4/2/15"}));
    const int iIR = guardada->ldispositivos.getIndexByMac(1320);
    ASSERT_GE(iIR, 0);
    EXPECT_TRUE(guardada->ldispositivos.at(iIR)->lcargas.isEmpty());
    EXPECT_GE(guardada->liavs.getIndexByMac(1320), 0);
    QList<int> keypads;
    for (const auto& k : guardada->lkeypads)
        keypads << k->mac * 100 + k->lkeypadkeys.Count() + k->lsenhakeys.Count();
    EXPECT_TRUE(keypads.contains(2001 * 100 + 6));
    EXPECT_TRUE(keypads.contains(2100 * 100 + 10));
}

TEST_F(Dispositivos, DoisDimmersNuncaTemOMesmoNome)
{
    ASSERT_TRUE(registrar(23, 2, 1201));
    ASSERT_TRUE(registrar(23, 2, 1202));
    ASSERT_TRUE(esperar([&] { return !b.w->findChild<TTemporizador*>(QStringLiteral("TimerReconhecerDispositivos"))->isActive(); }, 3000));
    const QStringList nomes = nomesDosPaineis(*b.w, PaginaDispositivos);
    EXPECT_EQ(nomes.count(QStringLiteral("Dimmer")), 1);
    EXPECT_TRUE(nomes.contains(QStringLiteral("Dimmer 2")));
    EXPECT_TRUE(nomes.contains(QStringLiteral("Dimmer 3")));
    // As stored on the service.
    auto s = b.sessaoNova();
    auto guardada = centralPorMac(*s, macSala);
    ASSERT_TRUE(guardada);
    EXPECT_EQ(guardada->ldispositivos.at(guardada->ldispositivos.getIndexByMac(1202))->nome, QStringLiteral("Dimmer 3"));
}

TEST_F(Dispositivos, CancelarNaEsperaDoCadastroNaoCriaNada)
{
    auto sala = b.central(macSala);
    const int dispositivos = sala->ldispositivos.Count();
    // This central never reports a device on its own.
    QPointer<Twaitdevices> caixa = waitdevices();
    clicar(b.w->navegacao().botao(QStringLiteral("ImageToolDispositivosAdicionar")));
    ASSERT_TRUE(esperar([&] { return caixa->isVisible(); }));
    EXPECT_EQ(caixa->TextTempo->text(), Twaitdevices::textoTempo(12));
    clicar(caixa->ButtonCancelar);
    ASSERT_TRUE(esperar([&] { return !caixa->isVisible(); }));
    // A report that comes after the user gave up registers nothing.
    b.w->pagina<TPaginaDispositivos>().addNewDispositivo(23, QStringLiteral("2"), 1777);
    EXPECT_EQ(b.w->pagina<TPaginaDispositivos>().registrosPendentes(), 0);
    EXPECT_EQ(sala->ldispositivos.Count(), dispositivos);
    EXPECT_FALSE(b.w->findChild<TTemporizador*>(QStringLiteral("TimerReconhecerDispositivos"))->isActive());
    // The next "Adicionar" listens again; by the time its device is stored the
    // ignored report would have been stored too.
    ASSERT_TRUE(registrar(23, 2, 1201));
    EXPECT_TRUE(resultado.dispositivo);
    EXPECT_EQ(sala->ldispositivos.getIndexByMac(1777), -1);
    EXPECT_EQ(sala->ldispositivos.Count(), dispositivos + 1);
}

TEST_F(Dispositivos, RelatoRepetidoOuModeloDesconhecidoNaoCriaNada)
{
    auto sala = b.central(macSala);
    struct Caso {
        const char* nome;
        int modelo, versao, mac;
    };
    for (const Caso& c : {Caso{"endereço já na central", 23, 2, 1200}, Caso{"modelo fora do catálogo", 99, 1, 1700},
                          Caso{"versão fora do catálogo", 23, 7, 1701}}) {
        SCOPED_TRACE(c.nome);
        const int dispositivos = sala->ldispositivos.Count();
        const int keypads = sala->lkeypads.Count();
        ASSERT_TRUE(registrar(c.modelo, c.versao, c.mac));
        EXPECT_TRUE(resultado.salvo);
        EXPECT_FALSE(resultado.dispositivo || resultado.iav || resultado.keypad);
        EXPECT_EQ(sala->ldispositivos.Count(), dispositivos);
        EXPECT_EQ(sala->lkeypads.Count(), keypads);
        EXPECT_FALSE(b.w->acoes().esperaVisivel());
    }
}

TEST_F(Dispositivos, FalhaAoSalvarAvisaENaoDeixaCadastroPelaMetade)
{
    auto sala = b.central(macSala);
    const int dispositivos = sala->ldispositivos.Count();
    b.cloud.parar();
    ASSERT_TRUE(registrar(23, 2, 1201));
    EXPECT_FALSE(resultado.salvo);
    EXPECT_EQ(sala->ldispositivos.Count(), dispositivos);
    EXPECT_EQ(sala->ldispositivos.getIndexByMac(1201), -1);
    EXPECT_TRUE(b.w->erros().ultimaMensagem().startsWith(TPaginaDispositivos::textoFalhaCadastro)) << b.w->erros().ultimaMensagem().toStdString();
    EXPECT_FALSE(b.w->acoes().esperaVisivel());
}

TEST_F(Dispositivos, AbrirUmDispositivoLevaASuaPagina)
{
    auto sala = b.central(macSala);
    struct Caso {
        int mac;
        int pagina;
        bool mensagem;
    };
    for (const Caso& c : {Caso{1300, PaginaControles, false}, Caso{1310, PaginaDispositivos, true},
                          Caso{1200, PaginaDispositivos, false}, Caso{1600, PaginaCortinas, false}}) {
        SCOPED_TRACE(c.mac);
        b.w->navegacao().irPara(PaginaDispositivos);
        if (b.w->erros().caixaMensagem())
            b.w->erros().caixaMensagem()->close();
        ASSERT_TRUE(esperar([&] { return !b.w->erros().caixaMensagem(); }));
        auto d = sala->ldispositivos.at(sala->ldispositivos.getIndexByMac(c.mac));
        b.w->pagina<TPaginaDispositivos>().ScrollBoxDispositivosItensOnClick(nullptr, d);
        EXPECT_EQ(b.w->navegacao().paginaAtual(), c.pagina);
        EXPECT_EQ(b.w->contexto().sessao.sel.current_dispositivo, d);
        const bool mostrada = b.w->erros().caixaMensagem() && b.w->erros().caixaMensagem()->isVisible();
        EXPECT_EQ(mostrada, c.mensagem);
        if (c.mensagem) {
            EXPECT_EQ(b.w->erros().caixaMensagem()->text(), TPaginaDispositivos::textoSemIAV);
            salvarTela(b.w->erros().caixaMensagem(), QStringLiteral("dispositivo_sem_iav"));
        }
        if (c.pagina == PaginaControles) {
            EXPECT_EQ(b.w->contexto().sessao.sel.current_iav->mac, 1300);
            EXPECT_EQ(nomesDosPaineis(*b.w, PaginaControles), QStringList{"Televisão"});
        }
    }
}

TEST_F(Dispositivos, ApagarUmIRBlasterCadastradoApagaTambemOBlasterNaNuvem)
{
    auto sala = b.central(macSala);
    ASSERT_TRUE(registrar(4, 1, 1320));
    ASSERT_TRUE(esperar([&] { return !b.w->findChild<TTemporizador*>(QStringLiteral("TimerReconhecerDispositivos"))->isActive(); }, 3000));
    auto d = resultado.dispositivo;
    ASSERT_TRUE(d && d->iav_filho);
    const int idIav = resultado.iav->id;
    clicar(b.w->navegacao().botao(QStringLiteral("ImageToolDispositivosApagar")));
    auto* p = qobject_cast<TPanelItem*>(d->carousel_item.data());
    ASSERT_TRUE(p);
    ASSERT_TRUE(p->ImageBotaoExclui->isVisible());
    clicar(p->ImageBotaoExclui);
    ASSERT_TRUE(esperar([&] { return !b.w->acoes().ocupado() && !b.w->findChild<TTemporizador*>(QStringLiteral("TimerDispositivoProcess"))->isActive(); }));
    EXPECT_EQ(sala->ldispositivos.getIndexByMac(1320), -1);
    EXPECT_EQ(sala->liavs.getIndexById(idIav), -1);
    EXPECT_FALSE(nomesDosPaineis(*b.w, PaginaDispositivos).contains(QStringLiteral("IR Blaster"))
                 && sala->ldispositivos.getIndexByMac(1300) < 0);
    EXPECT_EQ(b.w->erros().ultimaMensagem(), QString());
    auto s = b.sessaoNova();
    auto guardada = centralPorMac(*s, macSala);
    ASSERT_TRUE(guardada);
    EXPECT_EQ(guardada->ldispositivos.getIndexByMac(1320), -1);
    EXPECT_EQ(guardada->liavs.getIndexByMac(1320), -1);
    EXPECT_GE(guardada->liavs.getIndexByMac(1300), 0); // the other blaster stays
    EXPECT_GE(guardada->ldispositivos.getIndexByMac(1200), 0);
}

} // namespace
