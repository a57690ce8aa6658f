// The Conclusão page against orvik-cloud and a simulated central: a full push
// reaches "Concluído" with the central's transcript as expected, a "no"
// sends nothing, a reload error is shown and sends nothing; the devices
// page's outputs push sends only the outputs.
#include "Projetos.h"

#include "cloud/Sessao.h"
#include "dialogs/confirmboxfrm.h"
#include "push/EnvioConfiguracao.h"
#include "widgets/Image.h"
#include "lan/Main_Form.h"
#include "wizard/MainEstrutura.h"
#include "wizard/PaginaConclusao.h"
#include "wizard/PaginaDispositivos.h"

#include <QLabel>
#include <QProgressBar>
#include <QTimer>

#include <gtest/gtest.h>

using namespace paginas;

namespace {

// The sending project with two keypad keys that point at no scene: the push
// leaves them out and says so.
QJsonArray projetoComAvisos()
{
    QJsonArray p = projetoEnvio();
    QJsonObject c = p[0].toObject();
    c.insert(QStringLiteral("keypads"),
             QJsonArray{obj({{"nome", "Keypad Entrada"}, {"mac", 2001}, {"tipo", 5}, {"entradas", 3}, {"icones_id", 8},
                             {"teclas", QJsonArray{obj({{"key", 22}}), obj({{"key", 32}})}}})});
    p[0] = c;
    return p;
}

class Conclusao : public ::testing::Test {
protected:
    virtual QJsonArray projeto() const { return projetoEnvio(); }
    void SetUp() override
    {
        ASSERT_EQ(b.iniciarNuvem(projeto()), QString());
        ASSERT_TRUE(b.iniciarSim(ipSala, macSala, QStringLiteral("Central Sala")));
        ASSERT_TRUE(b.entrar());
        ASSERT_TRUE(b.descoberta(macSala, ipSala)) << b.diagnostico();
        ASSERT_TRUE(b.selecionar(macSala));
        b.w->navegacao().irPara(PaginaConclusao);
    }

    // Presses the send picture and answers the question.
    void enviar(int resposta)
    {
        clicar(b.w->navegacao().botao(QStringLiteral("Image41")));
        ASSERT_TRUE(esperar([] { return confirmbox()->isVisible(); }, 3000));
        EXPECT_EQ(confirmbox()->TextMSG->text(), TPaginaConclusao::textoPergunta);
        EXPECT_EQ(confirmbox()->TextTitulo->text(), QStringLiteral("Orvik"));
        if (resposta == mrYes)
            confirmbox()->ButtonSimClick();
        else if (resposta == mrNo)
            confirmbox()->ButtonNaoClick();
        else
            b.relogio.dispararLongos(); // 20 s without an answer
    }

    int pedidosDeConexao() const { return int(b.sims.first()->textosUDP().count(QStringLiteral("GET CONFIG DATA TCP"))); }

    Bancada b;
};

TEST_F(Conclusao, EnvioCompletoChegaAConcluidoComATranscricaoEsperada)
{
    QStringList textos;
    QObject::connect(&b.w->pagina<TPaginaConclusao>().envio(), &TEnvioConfiguracao::TextoGeral,
                     [&](const QString& t) {
                         textos << t;
                         if (t == QStringLiteral("Definindo Keypads")) {
                             // Half way: the bar and the time still to wait.
                             EXPECT_EQ(b.w->pagina<TPaginaConclusao>().ProgressEnvio->value(), 5);
                             EXPECT_TRUE(b.w->pagina<TPaginaConclusao>().TextTempoEnvio->text().startsWith(
                                 QStringLiteral("Tempo restante: cerca de")));
                             salvarTela(b.w.get(), QStringLiteral("conclusao_andamento"));
                         }
                     });
    enviar(mrYes);
    ASSERT_TRUE(esperar([&] { return b.w->findChild<QLabel*>(QStringLiteral("TextEnvioGeral"))->text() == QStringLiteral("Concluído"); }, 60000))
        << b.w->findChild<QLabel*>(QStringLiteral("TextEnvioGeral"))->text().toStdString() << "\n" << b.diagnostico();
    EXPECT_EQ(textos.first(), QStringLiteral("Aguardando Conexão"));
    for (const char* t : {"Preparando Dispositivos", "Configurando Dispositivos", "Preparando Medições", "Preparando Solvane",
                          "Preparando Interface de Acesso", "Preparando Agendamento de Cenas", "Definindo Keypads",
                          "Configurando Keypads", "Preparando Cenas", "Aguardando Reconexão", "Definindo Cenas",
                          "Salvando Configurações", "Concluindo", "Concluído"})
        EXPECT_TRUE(textos.contains(QString::fromUtf8(t))) << t;
    auto* barra = b.w->pagina<TPaginaConclusao>().ProgressEnvio;
    EXPECT_TRUE(barra->isVisible());
    EXPECT_EQ(barra->value(), barra->maximum());
    EXPECT_EQ(barra->maximum(), 10);
    EXPECT_TRUE(b.w->pagina<TPaginaConclusao>().TextTempoEnvio->text().startsWith(QStringLiteral("Envio concluído em")));
    salvarTela(b.w.get(), QStringLiteral("conclusao"));

    // Two sessions on the central: the second after the forced reconnection.
    const QStringList primeira{"DELETE OUTPUTCONFIG", "CONFIG OUTPUT: MAC%1201 ID%3 QTDCHAN%2", "DELETE MEASURECONFIG",
                               "DELETE TASKCONFIG", "DELETE INPUTCONFIG", "DELETE ALL CENAS", "EXITCONFIG"};
    const QStringList segunda{"SAVECONFIG2FLASH", "EXITCONFIG"};
    ASSERT_TRUE(esperar([&] { return b.sims.first()->linhasTCP().size() >= primeira.size() + segunda.size(); }, 10000))
        << b.sims.first()->linhasTCP().join(QLatin1Char('|')).toStdString();
    const QStringList linhas = b.sims.first()->linhasTCP();
    EXPECT_EQ(linhas.mid(0, primeira.size()), primeira);
    EXPECT_EQ(linhas.mid(primeira.size(), segunda.size()), segunda);
    // In arrival order: a connection request before the first session and
    // another between the two sessions; the 11-byte clock frame during the first.
    QStringList ordem;
    for (const auto& r : b.sims.first()->registros()) {
        const QString k = r.value("kind").toString();
        if (k == QLatin1String("tcp"))
            ordem << r.value("line").toString();
        else if (k == QLatin1String("udp") && r.value("text").toString() == QLatin1String("GET CONFIG DATA TCP"))
            ordem << QStringLiteral("udp:GET CONFIG DATA TCP");
        else if (k == QLatin1String("udp") && r.value("len").toInt() == 11 && r.value("hex").toString().startsWith(QLatin1String("0b ")))
            ordem << QStringLiteral("udp:frame");
    }
    ASSERT_FALSE(ordem.isEmpty());
    EXPECT_EQ(ordem.first(), QStringLiteral("udp:GET CONFIG DATA TCP"));
    const int fimPrimeira = int(ordem.indexOf(QStringLiteral("EXITCONFIG")));
    const int salvar = int(ordem.indexOf(QStringLiteral("SAVECONFIG2FLASH")));
    ASSERT_GT(salvar, fimPrimeira);
    EXPECT_TRUE(ordem.mid(fimPrimeira, salvar - fimPrimeira).contains(QStringLiteral("udp:GET CONFIG DATA TCP")));
    const int quadro = int(ordem.indexOf(QStringLiteral("udp:frame")));
    EXPECT_GT(quadro, int(ordem.indexOf(QStringLiteral("DELETE TASKCONFIG"))));
    EXPECT_LT(quadro, fimPrimeira);
    EXPECT_EQ(b.w->erros().ultimaMensagem(), QString());
}

// Closing the window while the push runs asks first; "Não" keeps the push
// going, "Sim" ends the central's configuration ("EXITCONFIG", connection
// closed) and then the window closes.
TEST_F(Conclusao, FecharAJanelaDuranteOEnvioPerguntaEEncerraALigacao)
{
    // Closed at two moments of the push (the pauses are short here): at
    // stage 3 the answer is "Não", at stage 6 "Sim".
    QString pergunta;
    bool visivelDepoisDoNao = false;
    QObject::connect(&b.w->pagina<TPaginaConclusao>().envio(), &TEnvioConfiguracao::TextoGeral, [&](const QString& t) {
        if (t != QStringLiteral("Configurando Solvane") && t != QStringLiteral("Definindo Keypads"))
            return;
        b.w->close();
        if (!confirmbox()->isVisible())
            return;
        if (t == QStringLiteral("Configurando Solvane")) {
            pergunta = confirmbox()->TextMSG->text();
            salvarTela(confirmbox(), QStringLiteral("conclusao_fechar_pergunta"));
            confirmbox()->ButtonNaoClick();
            visivelDepoisDoNao = b.w->isVisible();
        } else {
            confirmbox()->ButtonSimClick();
        }
    });
    enviar(mrYes);
    ASSERT_TRUE(esperar([&] { return !b.w->isVisible(); }, 30000)) << b.diagnostico();
    EXPECT_EQ(pergunta, QStringLiteral("O envio das configurações está em andamento. Deseja interromper?"));
    EXPECT_TRUE(visivelDepoisDoNao);
    EXPECT_FALSE(b.w->pagina<TPaginaConclusao>().envio().emAndamento());
    EXPECT_FALSE(b.central(macSala)->conectado);
    // The central got "EXITCONFIG" last and saw the connection end; nothing was saved.
    ASSERT_TRUE(esperar([&] {
        for (const auto& r : b.sims.first()->registros())
            if (r.value("event").toString() == QLatin1String("tcp-closed"))
                return true;
        return false;
    }));
    const QStringList linhas = b.sims.first()->linhasTCP();
    ASSERT_FALSE(linhas.isEmpty());
    EXPECT_EQ(linhas.last(), QStringLiteral("EXITCONFIG"));
    EXPECT_TRUE(linhas.contains(QStringLiteral("DELETE INPUTCONFIG"))); // went on after "Não"
    EXPECT_FALSE(linhas.contains(QStringLiteral("SAVECONFIG2FLASH")));
    EXPECT_FALSE(linhas.contains(QStringLiteral("DELETE ALL CENAS")));
}

// Without a push under way the window closes without a question.
TEST_F(Conclusao, FecharSemEnvioNaoPergunta)
{
    b.w->close();
    EXPECT_FALSE(b.w->isVisible());
    EXPECT_FALSE(confirmbox()->isVisible());
}

class ConclusaoComAvisos : public Conclusao {
protected:
    QJsonArray projeto() const override { return projetoComAvisos(); }
};

// Items left out: the page ends with "Concluído com N avisos" and lists them.
TEST_F(ConclusaoComAvisos, TerminaComOsAvisosListados)
{
    enviar(mrYes);
    ASSERT_TRUE(esperar([&] { return b.w->findChild<QLabel*>(QStringLiteral("TextEnvioGeral"))->text() == QStringLiteral("Concluído com 2 avisos"); }, 60000))
        << b.w->findChild<QLabel*>(QStringLiteral("TextEnvioGeral"))->text().toStdString() << "\n" << b.diagnostico();
    auto& pagina = b.w->pagina<TPaginaConclusao>();
    EXPECT_EQ(pagina.ProgressEnvio->format(), QStringLiteral("Concluído com 2 avisos"));
    EXPECT_TRUE(pagina.TextAvisosEnvio->isVisible());
    EXPECT_EQ(pagina.TextAvisosEnvio->text(),
              QStringLiteral("Concluído com 2 avisos:\n"
                             "• Keypad \"Keypad Entrada\" (MAC 2001): botão 1 (tecla 22) ignorado, nenhuma cena associada\n"
                             "• Keypad \"Keypad Entrada\" (MAC 2001): botão 2 (tecla 32) ignorado, nenhuma cena associada"));
    EXPECT_EQ(b.w->erros().ultimaMensagem(), QString());
    salvarTela(b.w.get(), QStringLiteral("conclusao_avisos"));
}

TEST_F(Conclusao, NaoOuSemRespostaNaoEnviaNada)
{
    for (int resposta : {int(mrNo), int(mrCancel)}) {
        SCOPED_TRACE(resposta);
        enviar(resposta);
        ASSERT_TRUE(esperar([&] { return !confirmbox()->isVisible() && !b.w->acoes().ocupado(); }));
        // The action has ended: a push would have asked for the connection by now.
        EXPECT_FALSE(b.w->contexto().link.MemoLog().contains(QStringLiteral("Solicitando Conexão")));
        EXPECT_EQ(pedidosDeConexao(), 0);
        EXPECT_EQ(b.central(macSala)->step, 0);
        EXPECT_EQ(b.w->findChild<QLabel*>(QStringLiteral("TextEnvioGeral"))->text(), QString());
        EXPECT_FALSE(b.w->acoes().esperaVisivel());
    }
}

TEST_F(Conclusao, ErroNaRecargaFechaAEsperaMostraOErroENaoEnvia)
{
    b.cloud.parar();
    enviar(mrYes);
    ASSERT_TRUE(esperar([&] { return !b.w->erros().ultimaMensagem().isEmpty() && !b.w->acoes().ocupado(); }, 30000));
    EXPECT_FALSE(b.w->acoes().esperaVisivel());
    EXPECT_FALSE(b.w->erros().ultimaMensagem().isEmpty());
    EXPECT_FALSE(b.w->contexto().link.MemoLog().contains(QStringLiteral("Solicitando Conexão")));
    EXPECT_EQ(pedidosDeConexao(), 0);
    EXPECT_EQ(b.central(macSala)->step, 0);
}

TEST_F(Conclusao, SalvarDispositivosEnviaSoAsSaidas)
{
    b.w->navegacao().irPara(PaginaDispositivos);
    clicar(b.w->navegacao().botao(QStringLiteral("ImageToolDispositivosSalvar")));
    ASSERT_TRUE(esperar([&] { return b.w->findChild<QLabel*>(QStringLiteral("TextEnvioGeral"))->text() == QStringLiteral("Concluído"); }, 30000));
    ASSERT_TRUE(esperar([&] { return b.sims.first()->linhasTCP().size() >= 3; }));
    EXPECT_EQ(b.sims.first()->linhasTCP().mid(0, 3),
              (QStringList{"DELETE OUTPUTCONFIG", "CONFIG OUTPUT: MAC%1201 ID%3 QTDCHAN%2", "EXITCONFIG"}));
    EXPECT_EQ(b.central(macSala)->objetivo, 1);
    EXPECT_EQ(b.w->navegacao().paginaAtual(), PaginaDispositivos);
    // The outcome shows on the devices page itself.
    QLabel* texto = b.w->pagina<TPaginaDispositivos>().TextEnvioDispositivos;
    ASSERT_TRUE(esperar([&] { return texto->text().startsWith(TPaginaDispositivos::textoEnvioConcluido.left(15)); }));
    EXPECT_TRUE(texto->isVisible());
    salvarTela(b.w.get(), QStringLiteral("dispositivos_salvar_concluido"));
}

TEST_F(Conclusao, SalvarDispositivosMostraAsEtapasNaPropriaPagina)
{
    b.w->navegacao().irPara(PaginaDispositivos);
    QLabel* texto = b.w->pagina<TPaginaDispositivos>().TextEnvioDispositivos;
    ASSERT_NE(texto, nullptr);
    EXPECT_TRUE(texto->text().isEmpty());
    // Every text the push shows while it runs, as the devices page shows it.
    QStringList vistos;
    QObject contexto;
    QObject::connect(&b.w->pagina<TPaginaConclusao>().envio(), &TEnvioConfiguracao::TextoGeral, &contexto,
                     [&](const QString&) { QTimer::singleShot(0, &contexto, [&] { vistos << texto->text(); }); });
    clicar(b.w->navegacao().botao(QStringLiteral("ImageToolDispositivosSalvar")));
    ASSERT_TRUE(esperar([&] { return b.w->findChild<QLabel*>(QStringLiteral("TextEnvioGeral"))->text() == QStringLiteral("Concluído") && !b.w->acoes().ocupado(); },
                        30000));
    ASSERT_TRUE(esperar([&] { return texto->text() != QStringLiteral("Concluído") && !texto->text().isEmpty(); }));
    vistos.removeAll(QString());
    EXPECT_FALSE(vistos.isEmpty());
    EXPECT_TRUE(texto->text() == TPaginaDispositivos::textoEnvioConcluido
                || texto->text().startsWith(TPaginaDispositivos::textoEnvioComAvisos))
        << texto->text().toStdString();
    // The full push's texts stay on its own page.
    EXPECT_EQ(b.w->navegacao().paginaAtual(), PaginaDispositivos);
}

} // namespace
