// The road an installer walks, through the real window offscreen, against a
// real orvik-cloud and two simulated centrals: log in; the known central is
// marked and the new one added; open the central; register a dimmer; open the
// IR blaster; add a remote control and a button; learn its code from the
// central; save it; go on to Conclusão; send; "Concluído". The centrals'
// transcripts and the service's database are checked at the end.
#include "Estrada.h"
#include "common/JanelaDeTeste.h"
#include "model/Temporizador.h"
#include "widgets/Image.h"
#include "wizard/ExecutorAcoes.h"
#include "wizard/Paginas.h"
#include "wizard/RelatorErros.h"

#include "dialogs/confirmboxfrm.h"
#include "dialogs/waitdevicesfrm.h"
#include "ir/ui/confirmirlearng.h"
#include "ir/ui/waitirlearning.h"
#include "model/Configuracao.h"
#include "push/EnvioConfiguracao.h"
#include "widgets/GatewayPanels.h"
#include "widgets/PanelCarrossel.h"
#include "widgets/Image.h"
#include "widgets/PanelIR.h"
#include "widgets/PanelIcon.h"
#include "wizard/MainEstrutura.h"
#include "wizard/PaginaCentrais.h"
#include "wizard/PaginaConclusao.h"
#include "wizard/PaginaDispositivos.h"

#include <QDialog>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QHostAddress>
#include <QTcpServer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

using namespace estrada;

namespace {

// The demo project, with the central's MAC made this test's own.
QString projetoDoTeste(const QString& pasta)
{
    QFile f(pastaFonte() + QStringLiteral("/server/demo/projeto_demo.json"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QJsonObject raiz = QJsonDocument::fromJson(f.readAll()).object();
    QJsonArray centrais = raiz.value(QStringLiteral("centrais")).toArray();
    QJsonObject c = centrais.at(0).toObject();
    c.insert(QStringLiteral("mac"), macCentralProjeto());
    centrais.replace(0, c);
    raiz.insert(QStringLiteral("centrais"), centrais);
    const QString arq = pasta + QStringLiteral("/projeto_estrada.json");
    QFile out(arq);
    if (!out.open(QIODevice::WriteOnly))
        return {};
    out.write(QJsonDocument(raiz).toJson());
    return arq;
}

template <class T>
std::shared_ptr<T> achar(const QList<std::shared_ptr<T>>& lista, const std::function<bool(const T&)>& cond)
{
    for (const auto& r : lista)
        if (r && cond(*r))
            return r;
    return nullptr;
}

// Waits until TCP 8762 can be opened on this run's PC address.
bool portaLivre(int ms)
{
    return esperar(
        [] {
            QTcpServer t;
            return t.listen(QHostAddress(enderecoPC()), 8762);
        },
        ms);
}

// The class of the dialog on screen, for messages.
std::string nomeDaCaixa()
{
    auto* d = visivel<QDialog>();
    return d ? d->metaObject()->className() : "";
}

// Clicks the carousel's arrows until the tile is wholly in view.
bool rolarAte(TPanelCarrossel* carrossel, QWidget* painel)
{
    if (!carrossel || !painel)
        return false;
    auto inteiro = [&] { return painel->visibleRegion().boundingRect().size() == painel->size(); };
    for (TImage* seta : {carrossel->ArrowRight, carrossel->ArrowLeft})
        for (int i = 0; i < 20 && !inteiro(); ++i) {
            clicar(seta);
            esperar(inteiro, 30);
        }
    return inteiro();
}

class Estrada : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The centrals connect back to TCP 8762 of the PC address: another
        // program listening on every address holds that port for a while.
        if (!portaLivre(60000)) {
            erro = QStringLiteral("a porta TCP 8762 está ocupada por outro programa; rode o teste de novo mais tarde");
            return;
        }
        pasta = new QTemporaryDir;
        nuvem = new CloudServerFixture;
        projeto = new CentralSimulada;
        nova = new CentralSimulada;
        CloudServerFixture::Opcoes o;
        o.usuario = QStringLiteral("demo");
        o.projetoJson = projetoDoTeste(pasta->path());
        if (o.projetoJson.isEmpty()) {
            erro = QStringLiteral("projeto de demonstração ilegível");
            return;
        }
        if (!nuvem->iniciar(o)) {
            erro = nuvem->erro() + QLatin1Char('\n') + nuvem->saida();
            return;
        }
        // Keep the service's output flowing.
        QObject::connect(nuvem->processo(), &QProcess::readyRead, nuvem->processo(),
                         [] { nuvem->processo()->readAll(); });
        // The project's central answers a module registration with a dimmer.
        if (!projeto->iniciar(enderecoCentralProjeto(), macCentralProjeto(), QStringLiteral("Central Sala"),
                              {QStringLiteral("--register-model"), QString::number(kDimmerModelo),
                               QStringLiteral("--register-version"), QString::number(kDimmerVersao),
                               QStringLiteral("--register-mac"), QString::number(kDimmerMac)},
                              pasta->path(), &erro))
            return;
        if (!nova->iniciar(enderecoCentralNova(), macCentralNova(), QStringLiteral("Central Nova"), {}, pasta->path(), &erro))
            return;
        pronto = true;
    }
    static void TearDownTestSuite()
    {
        delete nova;
        delete projeto;
        delete nuvem;
        delete pasta;
        QSqlDatabase::removeDatabase(QStringLiteral("estrada"));
    }

    void SetUp() override
    {
        ASSERT_TRUE(pronto) << erro.toStdString();
        relogio = std::make_unique<TRelogioEstrada>();
        testes::instalarRelogio(relogio.get());
        auto& cfg = testes::configuracao();
        cfg.server = nuvem->base();
        cfg.discoveryAddress = QStringLiteral("127.255.255.255");
        cfg.bindAddress = enderecoPC();
        w = std::unique_ptr<TMainEstrutura>(testes::novaJanelaPrincipal());
        w->resize(TMainEstrutura::LarguraProjeto, TMainEstrutura::AlturaProjeto);
        w->show();
        ASSERT_TRUE(esperar([&] { return !w->findChild<TTemporizador*>(QStringLiteral("TimerInicioLogin"))->isActive() && w->navegacao().paginaAtual() == PaginaLogin; }));
    }
    void TearDown() override
    {
        w.reset();
        testes::instalarRelogio(nullptr);
        testes::configuracao().server = QUrl(QStringLiteral("http://127.0.0.1:9"));
    }

    // One value from the service's database.
    static QVariant consulta(const QString& sql, const QVariantList& valores = {})
    {
        QSqlDatabase db = QSqlDatabase::contains(QStringLiteral("estrada"))
                              ? QSqlDatabase::database(QStringLiteral("estrada"))
                              : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("estrada"));
        if (!db.isOpen()) {
            db.setDatabaseName(nuvem->banco());
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
            db.open();
        }
        QSqlQuery q(db);
        q.prepare(sql);
        for (const auto& v : valores)
            q.addBindValue(v);
        if (!q.exec() || !q.next())
            return {};
        return q.value(0);
    }

    bool livre() const { return !w->acoes().ocupado(); }
    TImage* botao(const char* nome) const { return w->navegacao().botao(QString::fromLatin1(nome)); }

    static inline QTemporaryDir* pasta = nullptr;
    static inline CloudServerFixture* nuvem = nullptr;
    static inline CentralSimulada* projeto = nullptr;
    static inline CentralSimulada* nova = nullptr;
    static inline bool pronto = false;
    static inline QString erro;

    std::unique_ptr<TRelogioEstrada> relogio;
    std::unique_ptr<TMainEstrutura> w;
};

TEST_F(Estrada, DoLoginAoEnvioConcluido)
{
    TSelecao& sel = w->contexto().sessao.sel;
    // Pictures of the boxes that come and go while the centrals answer.
    QStringList fotografadas;
    VigiaDeJanelas vigia([&](QWidget* janela) {
        const QString classe = QString::fromLatin1(janela->metaObject()->className());
        const QString nome = classe == QLatin1String("Twaitdevices")      ? QStringLiteral("e2e_04_registrando")
                             : classe == QLatin1String("Twaitirlearning") ? QStringLiteral("e2e_08_aprendendo")
                                                                           : QString();
        if (!nome.isEmpty() && !fotografadas.contains(nome)) {
            fotografadas << nome;
            foto(w.get(), nome, janela);
        }
    });

    // ---- Login -------------------------------------------------------------
    QTest::keyClicks(w->findChild<QLineEdit*>(QStringLiteral("EditUsuario")), QStringLiteral("demo"));
    QTest::keyClicks(w->findChild<QLineEdit*>(QStringLiteral("EditSenha")), nuvem->senha());
    EXPECT_NE(w->findChild<QLineEdit*>(QStringLiteral("EditSenha"))->echoMode(), QLineEdit::Normal) << "a senha aparece na tela";
    foto(w.get(), QStringLiteral("e2e_01_login"));
    clicar(w->findChild<TImage*>(QStringLiteral("BotaoLoginPanel")));
    ASSERT_TRUE(esperar([&] { return w->navegacao().paginaAtual() == PaginaCentrais && livre(); }, 30000))
        << "página " << w->navegacao().paginaAtual() << "; " << w->erros().ultimaMensagem().toStdString();
    ASSERT_TRUE(sel.current_bancodados);

    // ---- Centrais: the known central marked, the new one added and saved ----
    auto& lista = sel.current_bancodados->lcentrais;
    auto porMac = [&](const QString& mac) {
        return achar<Tcentral>(lista, [&](const Tcentral& c) { return c.mac == mac; });
    };
    ASSERT_TRUE(esperar(
        [&] {
            auto a = porMac(macCentralProjeto()), b = porMac(macCentralNova());
            return a && b && a->ativo && b->ativo && b->id > 0 && a->carousel_item && b->carousel_item &&
                   w->pagina<TPaginaCentrais>().respostasPendentes() == 0 && livre() && !visivel<QDialog>();
        },
        20000))
        << "centrais no projeto: " << lista.size();
    const auto central = porMac(macCentralProjeto());
    const auto centralNova = porMac(macCentralNova());
    EXPECT_EQ(central->IP, enderecoCentralProjeto());
    EXPECT_EQ(central->nome, QStringLiteral("Central Sala"));
    EXPECT_EQ(centralNova->IP, enderecoCentralNova());
    EXPECT_EQ(centralNova->nome, QStringLiteral("Central Nova"));
    EXPECT_GT(lista.indexOf(centralNova), lista.indexOf(central)) << "a central nova entra depois das do projeto";
    auto* painelCentral = qobject_cast<TPanelItem*>(central->carousel_item.data());
    auto* painelNova = qobject_cast<TPanelItem*>(centralNova->carousel_item.data());
    ASSERT_TRUE(painelCentral && painelNova);
    EXPECT_TRUE(painelCentral->ImageBotaoValida->isVisible()) << "a central do projeto sem a marca";
    EXPECT_TRUE(painelNova->ImageBotaoValida->isVisible()) << "a central nova sem a marca";
    EXPECT_EQ(consulta(QStringLiteral("select count(*) from centrais where mac = ?"), {macCentralNova()}).toInt(), 1)
        << "a central nova não foi salva no serviço";
    foto(w.get(), QStringLiteral("e2e_02_centrais"));

    // ---- Open the central ---------------------------------------------------
    ASSERT_TRUE(rolarAte(w->navegacao().carrossel(PaginaCentrais), painelCentral));
    clicar(painelCentral->ImageIcone);
    ASSERT_TRUE(esperar([&] { return w->navegacao().paginaAtual() == PaginaDispositivos && livre(); }, 30000))
        << w->erros().ultimaMensagem().toStdString();
    ASSERT_EQ(sel.current_central, central);
    const int dispositivosAntes = int(central->ldispositivos.size());
    EXPECT_EQ(dispositivosAntes, 5);
    EXPECT_EQ(w->navegacao().paineis(PaginaDispositivos).size(), dispositivosAntes);
    foto(w.get(), QStringLiteral("e2e_03_dispositivos"));

    // ---- Register a dimmer --------------------------------------------------
    clicar(botao("ImageToolDispositivosAdicionar"));
    auto porMacDisp = [&](int mac) {
        return achar<Tdispositivos>(central->ldispositivos, [&](const Tdispositivos& d) { return d.mac == mac; });
    };
    ASSERT_TRUE(esperar(
        [&] {
            auto d = porMacDisp(kDimmerMac);
            return d && d->id > 0 && d->lcargas.size() == 4 && w->pagina<TPaginaDispositivos>().registrosPendentes() == 0 &&
                   !visivel<Twaitdevices>() && !w->findChild<TTemporizador*>(QStringLiteral("TimerReconhecerDispositivos"))->isActive() && livre();
        },
        20000))
        << w->erros().ultimaMensagem().toStdString();
    EXPECT_TRUE(vigia.mostradas.contains(QStringLiteral("Twaitdevices"))) << "a caixa de espera do dispositivo não apareceu";
    const auto dimmer = porMacDisp(kDimmerMac);
    EXPECT_EQ(dimmer->nome, QStringLiteral("Dimmer 2")); // the project has a "Dimmer" already
    EXPECT_EQ(dimmer->tipo, 3);
    EXPECT_EQ(dimmer->versao, QStringLiteral("2"));
    for (int p = 0; p < 4; ++p) {
        EXPECT_EQ(dimmer->lcargas[p]->canal, p + 1);
        EXPECT_EQ(dimmer->lcargas[p]->nome, QStringLiteral("Carga %1").arg(p + 1));
        EXPECT_GT(dimmer->lcargas[p]->id, 0);
    }
    EXPECT_EQ(int(central->ldispositivos.size()), dispositivosAntes + 1);
    EXPECT_EQ(w->navegacao().paineis(PaginaDispositivos).size(), dispositivosAntes + 1);
    EXPECT_EQ(consulta(QStringLiteral("select count(*) from cargas where dispositivos_id = ?"), {dimmer->id}).toInt(), 4);
    EXPECT_TRUE(projeto->textosUdp().contains(QStringLiteral("REGISTER DEVICE")));
    EXPECT_TRUE(rolarAte(w->navegacao().carrossel(PaginaDispositivos), qobject_cast<QWidget*>(dimmer->carousel_item.data())))
        << "o dimmer novo não aparece no carrossel";
    foto(w.get(), QStringLiteral("e2e_05_dimmer"));

    // ---- Open the IR blaster ------------------------------------------------
    const auto dispIav =
        achar<Tdispositivos>(central->ldispositivos, [](const Tdispositivos& d) { return d.tipo == 4; });
    ASSERT_TRUE(dispIav && dispIav->carousel_item);
    ASSERT_TRUE(rolarAte(w->navegacao().carrossel(PaginaDispositivos), qobject_cast<QWidget*>(dispIav->carousel_item.data())));
    clicar(qobject_cast<TPanelItem*>(dispIav->carousel_item.data())->ImageIcone);
    ASSERT_TRUE(esperar([&] { return w->navegacao().paginaAtual() == PaginaControles && livre(); }));
    ASSERT_TRUE(sel.current_iav);
    const auto iav = sel.current_iav;
    EXPECT_EQ(iav->mac, dispIav->mac);
    const int canaisAntes = int(iav->liavscanais.size());
    EXPECT_EQ(w->navegacao().paineis(PaginaControles).size(), canaisAntes);

    // ---- Add a remote control and open it -------------------------------------
    clicar(botao("ImageToolControlesAdicionar"));
    ASSERT_TRUE(esperar([&] {
        return int(iav->liavscanais.size()) == canaisAntes + 1 && iav->liavscanais.last()->id > 0 &&
               iav->liavscanais.last()->carousel_item && livre();
    }));
    const auto canal = iav->liavscanais.last();
    EXPECT_EQ(canal->nome, QStringLiteral("Canal de ") + iav->nome);
    EXPECT_EQ(canal->numero, canaisAntes);
    ASSERT_TRUE(rolarAte(w->navegacao().carrossel(PaginaControles), qobject_cast<QWidget*>(canal->carousel_item.data())));
    foto(w.get(), QStringLiteral("e2e_06_controles"));
    clicar(qobject_cast<TPanelItem*>(canal->carousel_item.data())->ImageIcone);
    ASSERT_TRUE(esperar([&] { return w->navegacao().paginaAtual() == PaginaIRs && livre(); }));
    EXPECT_EQ(sel.current_canal, canal);
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("TextNameControle"))->text(), canal->nome);

    // ---- Add a button --------------------------------------------------------
    clicar(botao("ImageToolIRsAdicionar"));
    ASSERT_TRUE(esperar([&] {
        return canal->liavsirs.size() == 1 && canal->liavsirs[0]->id > 0 && canal->liavsirs[0]->carousel_item && livre();
    }));
    const auto ir = canal->liavsirs[0];
    EXPECT_EQ(ir->nome, canal->nome + QStringLiteral(" 1"));
    // The demo blaster's buttons hold keys 1 to 3: the new one takes the lowest free key.
    EXPECT_EQ(ir->key, 4);
    EXPECT_TRUE(ir->codigo.isEmpty());
    foto(w.get(), QStringLiteral("e2e_07_botao"));

    // ---- Learn its code from the central ---------------------------------------
    auto* painelIr = qobject_cast<TPanelIR*>(ir->carousel_item.data());
    ASSERT_TRUE(painelIr);
    clicar(painelIr->ImageBotaoAprender);
    ASSERT_TRUE(esperar([&] { return visivel<Tconfirmirlearng>() != nullptr; }, 20000))
        << "a confirmação do código aprendido não apareceu; " << w->erros().ultimaMensagem().toStdString();
    EXPECT_TRUE(projeto->textosUdp().contains(QStringLiteral("CAPTURE IR")));
    EXPECT_TRUE(vigia.mostradas.contains(QStringLiteral("Twaitirlearning"))) << "a caixa de aprendizado não apareceu";
    EXPECT_FALSE(ir->codigo.isEmpty());
    EXPECT_TRUE(ir->codigo.startsWith(QStringLiteral("0000 "))) << ir->codigo.toStdString();
    auto* confirmacao = visivel<Tconfirmirlearng>();
    EXPECT_EQ(confirmacao->TextMSG->text(),
              QStringLiteral("Deseja utilizar a função para o botão ") + ir->nome + QStringLiteral(" configurado?"));
    foto(w.get(), QStringLiteral("e2e_09_aprendido"));

    // ---- Save it: sent in chunks, stored under its key, the central's status shown
    // Store frame: 0B 52, key, blaster address low and high byte.
    const QString gravar = QStringLiteral("0b 52 %1 %2 %3")
                               .arg(ir->key, 2, 16, QLatin1Char('0'))
                               .arg(iav->mac % 256, 2, 16, QLatin1Char('0'))
                               .arg(iav->mac / 256, 2, 16, QLatin1Char('0'));
    clicar(confirmacao->ButtonSim);
    ASSERT_TRUE(esperar([&] {
        return projeto->datagramasHex().contains(gravar) && !confirmacao->TextResposta->text().isEmpty();
    }, 20000)) << "quadro de gravação " << gravar.toStdString() << " não chegou à central";
    EXPECT_EQ(confirmacao->TextResposta->text(), QStringLiteral("OK"));
    foto(w.get(), QStringLiteral("e2e_10_salvo"));
    clicar(confirmacao->ButtonNao);
    ASSERT_TRUE(esperar([&] { return !visivel<Tconfirmirlearng>() && livre(); }));

    // ---- On to Conclusão (the buttons are saved on the way) --------------------
    clicar(botao("ImageToolIRsAvancar"));
    ASSERT_TRUE(esperar([&] { return w->navegacao().paginaAtual() == PaginaCameras && livre(); }));
    ASSERT_TRUE(esperar([&] {
        return consulta(QStringLiteral("select codigo from iavs_irs where id = ?"), {ir->id}).toString() == ir->codigo;
    })) << "o código aprendido não foi salvo no serviço";
    clicar(botao("ImageToolCameraAvancar"));
    ASSERT_TRUE(esperar([&] { return w->navegacao().paginaAtual() == PaginaConfiguracoes && livre(); }));
    // The web configuration opens with its wait box; the user waits for it to go.
    EXPECT_TRUE(esperar([&] { return !visivel<QDialog>(); }, 15000))
        << "a caixa sobre a página de configurações não fechou: "
        << nomeDaCaixa();
    foto(w.get(), QStringLiteral("e2e_11_configuracoes"));
    clicar(botao("ImageToolConfiguracaoAvancar"));
    ASSERT_TRUE(esperar([&] { return w->navegacao().paginaAtual() == PaginaConclusao && livre(); }));
    EXPECT_EQ(visivel<QDialog>(), nullptr) << "uma caixa ficou aberta sobre a página Conclusão: " << nomeDaCaixa();
    foto(w.get(), QStringLiteral("e2e_12_conclusao"));

    // ---- Send -------------------------------------------------------------------
    const int conexoesAntes = projeto->eventos(QStringLiteral("tcp-connected"));
    relogio->limparPausas();
    clicar(botao("Image41"));
    ASSERT_TRUE(esperar([&] { return visivel<Tconfirmbox>() != nullptr; }));
    auto* pergunta = visivel<Tconfirmbox>();
    EXPECT_EQ(pergunta->TextMSG->text(), QStringLiteral("Deseja iniciar o processo de envio das configurações?"));
    foto(w.get(), QStringLiteral("e2e_13_pergunta"));
    clicar(pergunta->ButtonSim);
    // The demo project leaves items out (passwords, keys without a scene): done, with its warnings listed.
    ASSERT_TRUE(esperar([&] {
        return w->findChild<QLabel*>(QStringLiteral("TextEnvioGeral"))->text().startsWith(QStringLiteral("Concluído")) && livre();
    }, 60000)) << "ficou em: " << w->findChild<QLabel*>(QStringLiteral("TextEnvioGeral"))->text().toStdString() << "; " << w->erros().ultimaMensagem().toStdString();
    {
        const auto resultado = w->pagina<TPaginaConclusao>().envio().resultado();
        ASSERT_TRUE(resultado.has_value());
        EXPECT_TRUE(resultado->concluido());
        EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("TextEnvioGeral"))->text(), resultado->resumo());
        EXPECT_EQ(w->pagina<TPaginaConclusao>().TextAvisosEnvio->isVisible(), !resultado->avisos.isEmpty());
        EXPECT_EQ(w->pagina<TPaginaConclusao>().TextAvisosEnvio->text().count(QStringLiteral("\n• ")),
                  resultado->avisos.size());
    }
    foto(w.get(), QStringLiteral("e2e_14_concluido"));

    // ---- What the central received -------------------------------------------------
    ASSERT_TRUE(esperar([&] { return projeto->eventos(QStringLiteral("tcp-closed")) >= 2; }));
    const QStringList linhas = projeto->linhasTcp();
    auto primeira = [&](const QString& inicio, int de = 0) {
        for (int i = de; i < linhas.size(); ++i)
            if (linhas[i].startsWith(inicio))
                return i;
        return -1;
    };
    const int del = primeira(QStringLiteral("DELETE OUTPUTCONFIG"));
    const int saidaDimmer = primeira(QStringLiteral("CONFIG OUTPUT: MAC%%1").arg(kDimmerMac));
    const int cenasApagadas = primeira(QStringLiteral("DELETE ALL CENAS"));
    const int sessao1 = primeira(QStringLiteral("EXITCONFIG"), qMax(0, cenasApagadas));
    const int cenas = primeira(QStringLiteral("CENA%"), qMax(0, sessao1));
    const int salvar = primeira(QStringLiteral("SAVECONFIG2FLASH"));
    ASSERT_GE(del, 0) << linhas.join(QLatin1Char('\n')).toStdString();
    EXPECT_GT(saidaDimmer, del) << "a saída do dimmer registrado não foi enviada";
    EXPECT_GT(cenasApagadas, saidaDimmer);
    EXPECT_GT(sessao1, cenasApagadas) << "sem a reconexão antes das cenas";
    EXPECT_GT(cenas, sessao1);
    EXPECT_GT(salvar, cenas);
    EXPECT_EQ(linhas.last(), QStringLiteral("EXITCONFIG"));
    EXPECT_EQ(projeto->eventos(QStringLiteral("tcp-connected")) - conexoesAntes, 2)
        << "a configuração vai em duas conexões: " << projeto->resumo().toStdString();
    EXPECT_GE(projeto->textosUdp().count(QStringLiteral("GET CONFIG DATA TCP")), 2);
    // The pauses were asked for (and ran at once): the one before the reconnection among them.
    EXPECT_TRUE(relogio->pausas().contains(5000));
    // The other central took no part.
    EXPECT_TRUE(nova->linhasTcp().isEmpty());
    EXPECT_EQ(nova->eventos(QStringLiteral("tcp-connected")), 0);
    EXPECT_FALSE(nova->textosUdp().contains(QStringLiteral("REGISTER DEVICE")));
    EXPECT_FALSE(nova->textosUdp().contains(QStringLiteral("CAPTURE IR")));
}

} // namespace

int main(int argc, char** argv)
{
    // Loopback only: discovery to 127.255.255.255, the service on 127.0.0.1.
    qputenv("ORVIK_DISCOVERY_ADDRESS", "127.255.255.255");
    qputenv("ORVIK_BIND_ADDRESS", enderecoPC().toLatin1());
    qputenv("ORVIK_SERVER", "http://127.0.0.1:9");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
