// The push sequence against a simulated central: golden transcripts of every
// text, line, datagram, frame, pause and connection, in order.
#include "Projetos.h"
#include "PushTestUtil.h"
#include "cloud/CloudError.h"
#include "common/TestClock.h"

#include <gtest/gtest.h>

using namespace pushtest;

namespace {

QStringList linhas(const char* texto)
{
    return QString::fromUtf8(texto).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Lines as the central got them (TCP only).
QStringList tcp(const QStringList& t)
{
    QStringList r;
    for (const auto& l : t)
        if (l.startsWith(QLatin1String("tcp: ")))
            r << l.mid(5);
    return r;
}

int somaPausas(const QStringList& t)
{
    int s = 0;
    for (const auto& l : t)
        if (l.startsWith(QLatin1String("pausa: ")))
            s += l.mid(7).toInt();
    return s;
}

#define EXPECT_TRANSCRICAO(atual, esperada) EXPECT_EQ(juntar(atual), juntar(esperada))

const char* const kInicio = R"(texto: Aguardando Conexão
udp: "GET CONFIG DATA TCP"
pausa: 200
servidor TCP: habilitado
pausa: 1000
conexão
)";

} // namespace

// The scenes, inputs and outputs example, pushed in full.
TEST(Envio, ExemploCenasCompleto)
{
    Bancada b(/*detalhes*/ true, /*avisos*/ true);
    auto c = projetos::exemploCenas();
    b.pushCompleto(c);

    const QString esperado = QString::fromUtf8(kInicio) + QString::fromUtf8(R"(texto: Preparando Dispositivos
tcp: DELETE OUTPUTCONFIG
pausa: 1000
texto: Configurando Dispositivos
tcp: CONFIG OUTPUT: MAC%1201 ID%3 QTDCHAN%2
detalhe: Configurando dispositivo : Dimmer Sala
pausa: 200
tcp: CONFIG OUTPUT: MAC%1300 ID%4 QTDCHAN%0
detalhe: Configurando dispositivo : IAV Sala
pausa: 200
pausa: 2000
texto: Preparando Medições
tcp: DELETE MEASURECONFIG
pausa: 1000
texto: Configurando Medições
pausa: 2000
texto: Preparando Solvane
texto: Configurando Solvane
pausa: 2000
texto: Preparando Interface de Acesso
pausa: 1000
texto: Configurando Interface de Acesso
quadro: 14 02 34 08 0C 00
pausa: 1500
quadro: 14 01 34 08 0C FF 00 00 00 00 00 00 00 00 00
pausa: 2000
aviso: Interface de acesso "Portão" (MAC 2100): senha da posição 2 não enviada, tem 5 caracteres ou menos
aviso: Interface de acesso "Portão" (MAC 2100): senha da posição 1 não enviada, tem 5 caracteres ou menos
pausa: 2000
texto: Preparando Agendamento de Cenas
tcp: DELETE TASKCONFIG
pausa: 1000
texto: Configurando Agendamento de Cenas
quadro: 0B 00 03 3A 3B 17 05 1F 0C EA FF
pausa: 1000
pausa: 2000
texto: Preparando Keypads
tcp: DELETE INPUTCONFIG
pausa: 1000
texto: Definindo Keypads
tcp: CONFIG INPUT: MAC%2001 ID%5 QTDCHAN%3
detalhe: Configurando Keypad : Keypad Entrada
pausa: 200
tcp: CONFIG INPUT: MAC%2100 ID%12 QTDCHAN%2
detalhe: Configurando Keypad : Portão
pausa: 200
pausa: 2000
texto: Configurando Keypads
aviso: Keypad "Keypad Entrada" (MAC 2001): botão 3 (tecla 42) ignorado, a cena 999 não está na central
tcp: INPUT CENAS: MAC%2001 BTN%1 SCN%1 BTN%2 SCN%2
detalhe: Configurando Keypad : 43
pausa: 200
tcp: INPUT CENAS: MAC%2100 BTN%1 SCN%2 BTN%2 SCN%1
detalhe: Configurando Keypad : 2
pausa: 200
pausa: 2000
texto: Preparando Cenas
tcp: DELETE ALL CENAS
texto: Aguardando Reconexão
pausa: 5000
tcp: EXITCONFIG
pausa: 1000
desconexão
udp: "GET CONFIG DATA TCP"
conexão
texto: Definindo Cenas
tcp: CENA%1 SEND ID%3 MAC%1201 CHAN%1 = %100 , DELAY_MS%500 , SEND ID%2 MAC%1300 IRCODE%1 END
detalhe: Configurando Cenas : Chegada
pausa: 200
tcp: CENA%2 SEND ID%3 MAC%1201 CHAN%1 = %0 , SEND ID%3 MAC%1201 CHAN%2 = %0 END
detalhe: Configurando Cenas : Saída
pausa: 200
pausa: 2000
udp: "GET CONFIG DATA TCP"
texto: Salvando Configurações
tcp: SAVECONFIG2FLASH
pausa: 1000
conexão
texto: Concluindo
tcp: EXITCONFIG
servidor TCP: liberado
texto: Concluído
detalhe: 
desconexão
desconexão
)");
    EXPECT_EQ(juntar(b.link.transcricao), esperado);
    EXPECT_EQ(b.concluidos, 1);
    EXPECT_EQ(c->step, 10);
    EXPECT_EQ(c->objetivo, 10);

    // The example's own list of lines, in push order, among the others.
    const QStringList exemplo = linhas(R"(DELETE OUTPUTCONFIG
CONFIG OUTPUT: MAC%1201 ID%3 QTDCHAN%2
CONFIG OUTPUT: MAC%1300 ID%4 QTDCHAN%0
DELETE INPUTCONFIG
CONFIG INPUT: MAC%2001 ID%5 QTDCHAN%3
CONFIG INPUT: MAC%2100 ID%12 QTDCHAN%2
INPUT CENAS: MAC%2001 BTN%1 SCN%1 BTN%2 SCN%2
INPUT CENAS: MAC%2100 BTN%1 SCN%2 BTN%2 SCN%1
DELETE ALL CENAS
CENA%1 SEND ID%3 MAC%1201 CHAN%1 = %100 , DELAY_MS%500 , SEND ID%2 MAC%1300 IRCODE%1 END
CENA%2 SEND ID%3 MAC%1201 CHAN%1 = %0 , SEND ID%3 MAC%1201 CHAN%2 = %0 END)");
    QStringList vistos;
    for (const auto& l : tcp(b.link.transcricao))
        if (exemplo.contains(l))
            vistos << l;
    EXPECT_EQ(vistos, exemplo);
}

// The measurements, finder, access interface and schedules example.
TEST(Envio, ExemploMedicoesCompleto)
{
    Bancada b(false, true);
    b.pushCompleto(projetos::exemploMedicoes());
    const QString esperado = QString::fromUtf8(kInicio) + QString::fromUtf8(R"(texto: Preparando Dispositivos
tcp: DELETE OUTPUTCONFIG
pausa: 1000
texto: Configurando Dispositivos
tcp: CONFIG OUTPUT: MAC%1201 ID%3 QTDCHAN%0
pausa: 200
tcp: CONFIG OUTPUT: MAC%4001 ID%9 QTDCHAN%3
pausa: 200
tcp: CONFIG OUTPUT: MAC%1500 ID%5 QTDCHAN%0
pausa: 200
pausa: 2000
texto: Preparando Medições
tcp: DELETE MEASURECONFIG
pausa: 1000
texto: Configurando Medições
tcp: CONFIG MEASURE: MAC%1201 ID%3 QTDCHAN%2
pausa: 200
pausa: 2000
texto: Preparando Solvane
texto: Configurando Solvane
udp: "CONFIG ZANDRILOX: ID%9 MAC%4001 %1 %0 %1 "
pausa: 200
pausa: 2000
texto: Preparando Interface de Acesso
pausa: 1000
texto: Configurando Interface de Acesso
quadro: 14 02 34 08 0C 00
pausa: 1500
quadro: 14 01 34 08 0C FF 00 00 00 00 00 00 00 00 00
pausa: 2000
quadro: 14 01 34 08 0C 00 04 08 02 09 01 05 00 00 00
pausa: 1200
aviso: Interface de acesso "Portão" (MAC 2100): senha da posição 2 não enviada, tem 5 caracteres ou menos
pausa: 2000
texto: Preparando Agendamento de Cenas
tcp: DELETE TASKCONFIG
pausa: 1000
texto: Configurando Agendamento de Cenas
quadro: 0B 00 03 3A 3B 17 05 1F 0C EA FF
pausa: 1000
tcp: CONFIG TASK: TH%7 TM%30 RD%62 SCN%2
pausa: 200
pausa: 2000
texto: Preparando Keypads
tcp: DELETE INPUTCONFIG
pausa: 1000
texto: Definindo Keypads
tcp: CONFIG INPUT: MAC%2100 ID%12 QTDCHAN%2
pausa: 200
pausa: 2000
texto: Configurando Keypads
aviso: Interface de acesso "Portão" (MAC 2100): senha da posição 1 ignorada, nenhuma cena associada
aviso: Interface de acesso "Portão" (MAC 2100): senha da posição 2 ignorada, nenhuma cena associada
pausa: 2000
texto: Preparando Cenas
tcp: DELETE ALL CENAS
texto: Aguardando Reconexão
pausa: 5000
tcp: EXITCONFIG
pausa: 1000
desconexão
udp: "GET CONFIG DATA TCP"
conexão
texto: Definindo Cenas
aviso: Cena "Manhã" (número 2) não enviada: nenhum passo de carga ou de IR
pausa: 2000
udp: "GET CONFIG DATA TCP"
texto: Salvando Configurações
tcp: SAVECONFIG2FLASH
pausa: 1000
conexão
texto: Concluindo
tcp: EXITCONFIG
servidor TCP: liberado
texto: Concluído
desconexão
desconexão
)");
    EXPECT_EQ(juntar(b.link.transcricao), esperado);
}

// Nothing in the project: every delete, the clock, the save and both
// "EXITCONFIG" still go out, and every stage text is shown.
TEST(Envio, ProjetoVazio)
{
    Bancada b;
    auto c = projetos::central();
    b.pushCompleto(c);
    const QString esperado = QString::fromUtf8(kInicio) + QString::fromUtf8(R"(texto: Preparando Dispositivos
tcp: DELETE OUTPUTCONFIG
pausa: 1000
texto: Configurando Dispositivos
pausa: 2000
texto: Preparando Medições
tcp: DELETE MEASURECONFIG
pausa: 1000
texto: Configurando Medições
pausa: 2000
texto: Preparando Solvane
texto: Configurando Solvane
pausa: 2000
texto: Preparando Interface de Acesso
pausa: 1000
texto: Configurando Interface de Acesso
pausa: 2000
texto: Preparando Agendamento de Cenas
tcp: DELETE TASKCONFIG
pausa: 1000
texto: Configurando Agendamento de Cenas
quadro: 0B 00 03 3A 3B 17 05 1F 0C EA FF
pausa: 1000
pausa: 2000
texto: Preparando Keypads
tcp: DELETE INPUTCONFIG
pausa: 1000
texto: Definindo Keypads
pausa: 2000
texto: Configurando Keypads
pausa: 2000
texto: Preparando Cenas
tcp: DELETE ALL CENAS
texto: Aguardando Reconexão
pausa: 5000
tcp: EXITCONFIG
pausa: 1000
desconexão
udp: "GET CONFIG DATA TCP"
conexão
texto: Definindo Cenas
pausa: 2000
udp: "GET CONFIG DATA TCP"
texto: Salvando Configurações
tcp: SAVECONFIG2FLASH
pausa: 1000
conexão
texto: Concluindo
tcp: EXITCONFIG
servidor TCP: liberado
texto: Concluído
desconexão
desconexão
)");
    EXPECT_EQ(juntar(b.link.transcricao), esperado);
    // 29 s of stage pauses plus the start's 1.2 s.
    EXPECT_EQ(somaPausas(b.link.transcricao), 29000 + 1200);
    EXPECT_EQ(TEnvioConfiguracao::pausasPrevistasMs(*c), 29000);
}

// The devices page's push: stage 1 and the end block only.
TEST(Envio, SomenteSaidas)
{
    Bancada b(true, false);
    auto c = projetos::exemploCenas();
    b.pushSaidas(c);
    const QStringList esperado = linhas(R"(udp: "GET CONFIG DATA TCP"
pausa: 200
servidor TCP: habilitado
pausa: 200
conexão
texto: Preparando Dispositivos
tcp: DELETE OUTPUTCONFIG
pausa: 1000
udp: "GET CONFIG DATA TCP"
texto: Configurando Dispositivos
tcp: CONFIG OUTPUT: MAC%1201 ID%3 QTDCHAN%2
detalhe: Configurando dispositivo : Dimmer Sala
pausa: 200
conexão
tcp: CONFIG OUTPUT: MAC%1300 ID%4 QTDCHAN%0
detalhe: Configurando dispositivo : IAV Sala
pausa: 200
pausa: 2000
texto: Concluindo
tcp: EXITCONFIG
servidor TCP: liberado
texto: Concluído
detalhe: 
desconexão
desconexão)");
    EXPECT_TRANSCRICAO(b.link.transcricao, esperado);
    EXPECT_EQ(tcp(b.link.transcricao),
              QStringList({"DELETE OUTPUTCONFIG", "CONFIG OUTPUT: MAC%1201 ID%3 QTDCHAN%2",
                           "CONFIG OUTPUT: MAC%1300 ID%4 QTDCHAN%0", "EXITCONFIG"}));
    EXPECT_EQ(c->step, 1);
    EXPECT_EQ(c->objetivo, 1);
    EXPECT_EQ(b.concluidos, 1);
}

// The connection drops in the middle of stage 6: the rest of the stage goes
// nowhere, step stays 6, and the next connection starts stage 6 again from
// "Preparando Keypads" and "DELETE INPUTCONFIG".
TEST(Envio, QuedaNaEtapa6Retoma)
{
    Bancada b;
    b.link.quedaAposLinha = 7; // after the first "CONFIG INPUT" line
    auto c = projetos::exemploCenas();
    b.pushCompleto(c);

    const QStringList fimDaPrimeira = linhas(R"(texto: Definindo Keypads
tcp: CONFIG INPUT: MAC%2001 ID%5 QTDCHAN%3
pausa: 200
desconexão
tcp perdida: CONFIG INPUT: MAC%2100 ID%12 QTDCHAN%2
pausa: 200
pausa: 2000)");
    EXPECT_EQ(b.link.transcricao.mid(b.link.transcricao.size() - fimDaPrimeira.size()), fimDaPrimeira);
    EXPECT_EQ(c->step, 6);
    EXPECT_FALSE(c->conectado);
    EXPECT_EQ(b.concluidos, 0);
    EXPECT_GE(b.esperas, 1);
    EXPECT_EQ(b.envio.pausasRestantesMs(), TComandosPush::pausasDasEtapas(*c, 6, 10));

    b.link.transcricao.clear();
    b.link.conectar();
    b.esperarParar();
    const QStringList retomada = linhas(R"(conexão
texto: Preparando Keypads
tcp: DELETE INPUTCONFIG
pausa: 1000
texto: Definindo Keypads
tcp: CONFIG INPUT: MAC%2001 ID%5 QTDCHAN%3
pausa: 200
tcp: CONFIG INPUT: MAC%2100 ID%12 QTDCHAN%2
pausa: 200
pausa: 2000
texto: Configurando Keypads
tcp: INPUT CENAS: MAC%2001 BTN%1 SCN%1 BTN%2 SCN%2
pausa: 200
tcp: INPUT CENAS: MAC%2100 BTN%1 SCN%2 BTN%2 SCN%1
pausa: 200
pausa: 2000
texto: Preparando Cenas
tcp: DELETE ALL CENAS
texto: Aguardando Reconexão
pausa: 5000
tcp: EXITCONFIG
pausa: 1000
desconexão
udp: "GET CONFIG DATA TCP"
conexão
texto: Definindo Cenas
tcp: CENA%1 SEND ID%3 MAC%1201 CHAN%1 = %100 , DELAY_MS%500 , SEND ID%2 MAC%1300 IRCODE%1 END
pausa: 200
tcp: CENA%2 SEND ID%3 MAC%1201 CHAN%1 = %0 , SEND ID%3 MAC%1201 CHAN%2 = %0 END
pausa: 200
pausa: 2000
udp: "GET CONFIG DATA TCP"
texto: Salvando Configurações
tcp: SAVECONFIG2FLASH
pausa: 1000
conexão
texto: Concluindo
tcp: EXITCONFIG
servidor TCP: liberado
texto: Concluído
desconexão
desconexão)");
    EXPECT_TRANSCRICAO(b.link.transcricao, retomada);
    EXPECT_EQ(b.concluidos, 1);
}

// A connection that drops and comes back while a stage is still running:
// the stage runs again from its start on the new connection.
TEST(Envio, ReconexaoDuranteEtapaRepeteAEtapa)
{
    Bancada b;
    b.link.quedaAposLinha = 7;
    QObject::connect(&b.link, &TLinkPush::desconectou, &b.link, [&b](const QString&) {
        if (b.link.quedaAposLinha < 0 && b.envio.step() == 6)
            b.link.conectar();
    });
    auto c = projetos::exemploCenas();
    b.pushCompleto(c);
    const QStringList t = b.link.transcricao;
    const QStringList esperado = linhas(R"(tcp: CONFIG INPUT: MAC%2001 ID%5 QTDCHAN%3
pausa: 200
desconexão
tcp perdida: CONFIG INPUT: MAC%2100 ID%12 QTDCHAN%2
pausa: 200
conexão
pausa: 2000
texto: Preparando Keypads
tcp: DELETE INPUTCONFIG
pausa: 1000
texto: Definindo Keypads
tcp: CONFIG INPUT: MAC%2001 ID%5 QTDCHAN%3
pausa: 200
tcp: CONFIG INPUT: MAC%2100 ID%12 QTDCHAN%2
pausa: 200
pausa: 2000
texto: Configurando Keypads)");
    const int i = int(t.indexOf(esperado.first()));
    ASSERT_GE(i, 0);
    EXPECT_EQ(t.mid(i, esperado.size()), esperado);
    EXPECT_EQ(b.concluidos, 1);
    EXPECT_EQ(t.count(QStringLiteral("texto: Concluído")), 1);
}

// After the end, a later connection of the central repeats the last stage and the end block.
TEST(Envio, ConexaoDepoisDoFimRepeteUltimaEtapa)
{
    Bancada b;
    b.pushCompleto(projetos::exemploCenas());
    ASSERT_EQ(b.concluidos, 1);
    b.link.transcricao.clear();
    b.link.conectar();
    b.esperarParar();
    EXPECT_TRANSCRICAO(b.link.transcricao, linhas(R"(conexão
texto: Salvando Configurações
tcp: SAVECONFIG2FLASH
pausa: 1000
texto: Concluindo
tcp: EXITCONFIG
servidor TCP: liberado
texto: Concluído
desconexão)"));
    EXPECT_EQ(b.concluidos, 2);

    // The outputs-only push likewise repeats stage 1.
    Bancada s;
    s.pushSaidas(projetos::exemploCenas());
    s.link.transcricao.clear();
    s.link.conectar();
    s.esperarParar();
    EXPECT_EQ(tcp(s.link.transcricao),
              QStringList({"DELETE OUTPUTCONFIG", "CONFIG OUTPUT: MAC%1201 ID%3 QTDCHAN%2",
                           "CONFIG OUTPUT: MAC%1300 ID%4 QTDCHAN%0", "EXITCONFIG"}));
}

// The central never connects: the label stays at "Aguardando Conexão" and nothing runs.
TEST(Envio, CentralNuncaConecta)
{
    Bancada b;
    b.link.conectaAoSolicitar = false;
    QString ultimoTexto;
    QObject::connect(&b.envio, &TEnvioConfiguracao::TextoGeral, [&](const QString& t) { ultimoTexto = t; });
    auto c = projetos::exemploCenas();
    b.pushCompleto(c);
    // Asked once more after the listener is up, then nothing: no time limit.
    EXPECT_TRANSCRICAO(b.link.transcricao, linhas(R"(texto: Aguardando Conexão
udp: "GET CONFIG DATA TCP"
pausa: 200
servidor TCP: habilitado
pausa: 1000
udp: "GET CONFIG DATA TCP")"));
    EXPECT_EQ(ultimoTexto, QStringLiteral("Aguardando Conexão"));
    EXPECT_EQ(c->step, 1);
    EXPECT_EQ(b.esperas, 1);
    EXPECT_EQ(b.envio.pausasRestantesMs(), TEnvioConfiguracao::pausasPrevistasMs(*c));
}

// The reload runs before anything else; when it fails, its error comes out
// of the start and nothing has changed or been sent.
TEST(Envio, RecargaAntesDeTudoEErroNaoMudaNada)
{
    {
        Bancada b;
        auto c = projetos::exemploCenas();
        auto t = b.envio.iniciar(c, [&b](std::shared_ptr<Tcentral>) -> QCoro::Task<> {
            b.link.gravar(QStringLiteral("recarga"));
            co_return;
        });
        (void)t;
        b.esperarParar();
        ASSERT_GE(b.link.transcricao.size(), 2);
        EXPECT_EQ(b.link.transcricao[0], QStringLiteral("recarga"));
        EXPECT_EQ(b.link.transcricao[1], QStringLiteral("texto: Aguardando Conexão"));
    }
    Bancada b;
    auto c = projetos::exemploCenas();
    c->step = 7;
    c->objetivo = 10;
    c->conectado = true;
    bool capturado = false;
    QString mensagem;
    auto inicio = [&]() -> QCoro::Task<> {
        try {
            co_await b.envio.iniciar(c, [](std::shared_ptr<Tcentral>) -> QCoro::Task<> {
                throw CloudError(CloudError::Kind::Unreachable, QStringLiteral("Não foi possível conectar ao servidor."));
                co_return;
            });
        } catch (const CloudError& e) {
            capturado = true;
            mensagem = e.mensagem;
        }
    };
    auto t = inicio();
    (void)t;
    b.esperarParar();
    EXPECT_TRUE(capturado);
    EXPECT_EQ(mensagem, QStringLiteral("Não foi possível conectar ao servidor."));
    EXPECT_TRUE(b.link.transcricao.isEmpty()) << qPrintable(juntar(b.link.transcricao));
    EXPECT_EQ(c->step, 7);
    EXPECT_EQ(c->objetivo, 10);
    EXPECT_TRUE(c->conectado);
}

// Connections that start nothing: another address, or the central before any push.
TEST(Envio, ConexoesQueNaoIniciamNada)
{
    Bancada b;
    b.link.conectaAoSolicitar = false;
    auto c = projetos::exemploCenas();
    b.pushCompleto(c);
    b.link.transcricao.clear();
    emit b.link.conectou(QStringLiteral("127.0.0.9"));
    b.esperarParar();
    EXPECT_TRUE(b.link.transcricao.isEmpty());
    EXPECT_FALSE(c->conectado);

    Bancada nova;
    auto semPush = projetos::exemploCenas();
    nova.link.setCentral(semPush);
    auto outra = nova.envio.iniciarSaidas(projetos::central(QStringLiteral("127.0.0.3")));
    (void)outra;
    nova.esperarParar();
    nova.link.transcricao.clear();
    emit nova.link.conectou(QStringLiteral("127.0.0.2"));
    nova.esperarParar();
    EXPECT_TRUE(nova.link.transcricao.isEmpty());
}

// A new push started while one is running takes over: the old run stops at
// its next step, the new one runs from stage 1, and "Concluído" comes once.
TEST(Envio, NovoPushSubstituiOAnterior)
{
    Bancada b;
    auto c = projetos::exemploCenas();
    bool trocou = false;
    QObject::connect(&b.envio, &TEnvioConfiguracao::etapaIniciada, &b.link, [&](int n, int) {
        if (n == 5 && !trocou) {
            trocou = true;
            auto t = b.envio.iniciarSaidas(c);
            (void)t;
        }
    });
    b.pushCompleto(c);
    ASSERT_TRUE(trocou);
    const QStringList t = b.link.transcricao;
    // The central was still connected: the new push runs on that connection at once.
    EXPECT_FALSE(t.contains(QStringLiteral("texto: Preparando Agendamento de Cenas")));
    const int i = int(t.indexOf(QStringLiteral("texto: Configurando Interface de Acesso")));
    ASSERT_GE(i, 0);
    const QStringList depois = tcp(t.mid(i));
    EXPECT_EQ(depois, QStringList({"DELETE OUTPUTCONFIG", "CONFIG OUTPUT: MAC%1201 ID%3 QTDCHAN%2",
                                   "CONFIG OUTPUT: MAC%1300 ID%4 QTDCHAN%0", "EXITCONFIG"}));
    EXPECT_EQ(t.count(QStringLiteral("texto: Concluído")), 1);
    EXPECT_EQ(c->objetivo, 1);
}

// What a progress display reads: the stages in order, the pauses still to
// come going down to zero, and the end.
TEST(Envio, Progresso)
{
    Bancada b;
    auto c = projetos::exemploMedicoes();
    QList<int> etapas;
    QList<qint64> restantes;
    QObject::connect(&b.envio, &TEnvioConfiguracao::etapaIniciada, [&](int n, int) { etapas << n; });
    QObject::connect(&b.envio, &TEnvioConfiguracao::progresso,
                     [&](int, int, qint64 r) { restantes << r; });
    const qint64 total = TEnvioConfiguracao::pausasPrevistasMs(*c);
    b.pushCompleto(c);
    EXPECT_EQ(etapas, QList<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    ASSERT_FALSE(restantes.isEmpty());
    EXPECT_EQ(restantes.first(), total);
    EXPECT_EQ(restantes.last(), 0);
    for (int i = 1; i < restantes.size(); ++i)
        EXPECT_LE(restantes[i], restantes[i - 1]) << "at " << i;
    // The forecast is what the push really paused, less the start's 1.2 s.
    EXPECT_EQ(total, somaPausas(b.link.transcricao) - 1200);
    EXPECT_EQ(b.envio.pausasRestantesMs(), 0);
    EXPECT_TRUE(b.envio.concluida());
}

// With re-requests on, a push whose connection dropped asks again and ends.
TEST(Envio, ReenvioDaSolicitacaoAposQueda)
{
    Bancada b;
    b.envio.setReenvioSolicitacaoMs(5000);
    b.link.quedaAposLinha = 7;
    b.link.conectaAoSolicitar = true;
    auto c = projetos::exemploCenas();
    b.pushCompleto(c);
    EXPECT_EQ(b.concluidos, 1);
    const QStringList t = b.link.transcricao;
    const int i = int(t.indexOf(QStringLiteral("tcp perdida: CONFIG INPUT: MAC%2100 ID%12 QTDCHAN%2")));
    ASSERT_GE(i, 0);
    EXPECT_EQ(t.mid(i, 8), linhas(R"(tcp perdida: CONFIG INPUT: MAC%2100 ID%12 QTDCHAN%2
pausa: 200
pausa: 2000
pausa: 5000
udp: "GET CONFIG DATA TCP"
pausa: 5000
conexão
texto: Preparando Keypads)"));
}

// Every command line and text datagram also goes to the debug output, just before it is sent.
TEST(Envio, SaidaDeDepuracaoAntesDeCadaEnvio)
{
    Bancada b;
    QObject::connect(&b.envio, &TEnvioConfiguracao::linhaDebug, &b.link,
                     [&b](const QString& t) { b.link.gravar(QStringLiteral("debug: ") + t); });
    b.pushCompleto(projetos::exemploMedicoes());
    const QStringList t = b.link.transcricao;
    int conferidas = 0;
    for (int i = 0; i < t.size(); ++i) {
        QString enviado;
        if (t[i].startsWith(QLatin1String("tcp: ")))
            enviado = t[i].mid(5);
        else if (t[i].startsWith(QLatin1String("udp: \"")))
            enviado = t[i].mid(6).chopped(1);
        else
            continue;
        ASSERT_GT(i, 0);
        // The debug output shows the line as built (the link trims it for sending).
        EXPECT_EQ(t[i - 1].trimmed(), (QStringLiteral("debug: ") + enviado).trimmed()) << "before " << qPrintable(t[i]);
        ++conferidas;
    }
    EXPECT_EQ(conferidas, 14 + 4); // lines, and the finder datagram with the three requests
    // Frames show in the debug output by their bytes, passwords masked.
    EXPECT_TRUE(t.contains(QStringLiteral(
        "debug: quadro: 14 01 34 08 0C 00 ** ** ** ** ** ** ** ** ** (senha da interface de acesso MAC 2100, posição 0)")));
}

