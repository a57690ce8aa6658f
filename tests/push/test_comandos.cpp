// The command texts built from a project, as tables of cases.
#include "Projetos.h"
#include "PushTestUtil.h"
#include "push/ComandosPush.h"

#include <gtest/gtest.h>

using projetos::carregar;
using projetos::ir;
using projetos::pausa;

namespace {

QStringList descrever(const TPlano& p, bool comDebug = false)
{
    QStringList r;
    for (const auto& x : p)
        if (comDebug || x.tipo != TPasso::Tipo::Debug)
            r << x.descrever();
    return r;
}

QStringList so(const TPlano& p, TPasso::Tipo tipo)
{
    QStringList r;
    for (const auto& x : p)
        if (x.tipo == tipo)
            r << x.texto;
    return r;
}

QStringList linhasTcp(const TPlano& p) { return so(p, TPasso::Tipo::LinhaTCP); }

} // namespace

TEST(Comandos, NumeroDoBotao)
{
    struct Caso {
        int key;
        int botao;
    } casos[] = {{22, 1}, {32, 2}, {42, 3}, {12, 0}, {7, 0}, {2, -1}, {0, -1}, {-8, -2}, {102, 9}, {27, 1}};
    for (const auto& c : casos)
        EXPECT_EQ(TComandosPush::numeroDoBotao(c.key), c.botao) << "key " << c.key;
}

// Scene lines: separators, pauses, IR codes, missing loads and channels.
TEST(Comandos, Cenas)
{
    struct Passo {
        int blocos, alvo, valor;
    };
    struct Caso {
        const char* nome;
        QList<Passo> passos;
        const char* linha; // nullptr: nothing sent
    } casos[] = {
        {"pause first: no separator before it", {{pausa, 0, 300}, {carregar, 501, 50}},
         "CENA%5 DELAY_MS%300 , SEND ID%3 MAC%1201 CHAN%1 = %50 END"},
        {"pauses only: not sent", {{pausa, 0, 300}, {pausa, 0, 100}}, nullptr},
        {"no steps: not sent", {}, nullptr},
        {"missing load adds nothing, separator unchanged", {{carregar, 777, 10}, {carregar, 502, 20}},
         "CENA%5 SEND ID%3 MAC%1201 CHAN%2 = %20 END"},
        {"all steps missing: not sent", {{carregar, 777, 10}, {ir, 66, 901}}, nullptr},
        {"IR button not in the blaster: IRCODE%0", {{ir, 61, 12345}}, "CENA%5 SEND ID%2 MAC%1300 IRCODE%0 END"},
        {"IR button of another channel of the same blaster", {{ir, 61, 903}}, "CENA%5 SEND ID%2 MAC%1300 IRCODE%7 END"},
        {"negative values keep their sign", {{carregar, 501, -5}, {pausa, 0, -1}},
         "CENA%5 SEND ID%3 MAC%1201 CHAN%1 = %-5 , DELAY_MS%-1 END"},
        {"pause between two loads", {{carregar, 501, 1}, {pausa, 0, 2}, {carregar, 502, 3}},
         "CENA%5 SEND ID%3 MAC%1201 CHAN%1 = %1 , DELAY_MS%2 , SEND ID%3 MAC%1201 CHAN%2 = %3 END"},
    };
    for (const auto& caso : casos) {
        auto c = projetos::exemploCenas();
        auto outro = projetos::canal(c->liavs.first(), 62);
        projetos::botaoIR(outro, 903, 7);
        c->lcenas.clear();
        auto s = projetos::cena(*c, 80, 5, QStringLiteral("Caso"));
        for (const auto& p : caso.passos)
            projetos::passo(s, p.blocos, p.alvo, p.valor);
        const QStringList l = linhasTcp(TComandosPush::send_cenas(*c, false));
        if (caso.linha)
            EXPECT_EQ(l, QStringList{QString::fromUtf8(caso.linha)}) << caso.nome;
        else
            EXPECT_TRUE(l.isEmpty()) << caso.nome;
    }
}

TEST(Comandos, CenasDeMesmaChaveSaoAmbasEnviadasEReferenciasSoComAplicar)
{
    auto c = projetos::exemploCenas();
    projetos::passo(projetos::cena(*c, 73, 1, QStringLiteral("Outra")), carregar, 502, 9);
    TPlano p = TComandosPush::send_cenas(*c, false);
    EXPECT_EQ(linhasTcp(p).size(), 3);
    EXPECT_EQ(linhasTcp(p).last(), QStringLiteral("CENA%1 SEND ID%3 MAC%1201 CHAN%2 = %9 END"));
    EXPECT_EQ(so(p, TPasso::Tipo::TextoEspecifico),
              QStringList({"Configurando Cenas : Chegada", "Configurando Cenas : Saída", "Configurando Cenas : Outra"}));
    const auto& passo0 = c->lcenas.first()->lcenascargasblocos.first();
    EXPECT_TRUE(passo0->carga_ou_canal_pai.expired());
    TComandosPush::send_cenas(*c, true);
    auto carga = std::dynamic_pointer_cast<Tcargas>(passo0->carga_ou_canal_pai.lock());
    ASSERT_TRUE(carga);
    EXPECT_EQ(carga->id, 501);
    auto canal = std::dynamic_pointer_cast<Tiavscanais>(c->lcenas.first()->lcenascargasblocos.at(2)->carga_ou_canal_pai.lock());
    ASSERT_TRUE(canal);
    EXPECT_EQ(canal->id, 61);
    // A reference already set wins over the id.
    passo0->carga_ou_canal_id = 502;
    EXPECT_TRUE(linhasTcp(TComandosPush::send_cenas(*c, false)).first().contains(QLatin1String("CHAN%1 = %100")));
}

TEST(Comandos, KeypadCenas)
{
    auto c = projetos::exemploCenas();
    TPlano p = TComandosPush::send_input_cenas(*c, false);
    EXPECT_EQ(linhasTcp(p), QStringList({"INPUT CENAS: MAC%2001 BTN%1 SCN%1 BTN%2 SCN%2",
                                         "INPUT CENAS: MAC%2100 BTN%1 SCN%2 BTN%2 SCN%1"}));
    // Debug output: the line's start with the count, then scene id and index per accepted button.
    EXPECT_EQ(so(p, TPasso::Tipo::Debug), QStringList({"INPUT CENAS: MAC%2001 QTD:3", "71 0", "72 1",
                                                       "INPUT CENAS: MAC%2100 QTD:2", "72 1", "71 0"}));
    // Without aplicar the passwords keep their order; with it they stay sorted.
    auto& senhas = c->lkeypads.at(1)->lsenhakeys;
    EXPECT_EQ(senhas.first()->ordem, 2);
    TComandosPush::send_input_cenas(*c, true);
    EXPECT_EQ(senhas.first()->ordem, 1);

    // Keys out of order are sent sorted by key; keys whose scenes are all missing send no line.
    auto k = projetos::keypad(*c, 33, 5, 2002, QStringLiteral("Fora de ordem"));
    projetos::tecla(k, 61, 42, 72);
    projetos::tecla(k, 62, 12, 71);
    projetos::tecla(k, 63, 7, 72);
    auto vazio = projetos::keypad(*c, 34, 5, 2003, QStringLiteral("Sem cenas"));
    projetos::tecla(vazio, 64, 22, 998);
    projetos::tecla(vazio, 65, 32, 999);
    p = TComandosPush::send_input_cenas(*c, false);
    const QStringList l = linhasTcp(p);
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[2], QStringLiteral("INPUT CENAS: MAC%2002 BTN%0 SCN%2 BTN%0 SCN%1 BTN%3 SCN%2"));
    EXPECT_EQ(so(p, TPasso::Tipo::Aviso).filter(QStringLiteral("Sem cenas")).size(), 2);
    EXPECT_EQ(TComandosPush::somaPausas(p), 3 * 200);
}

TEST(Comandos, SaidasEntradasMedicoes)
{
    auto c = projetos::exemploMedicoes();
    EXPECT_EQ(linhasTcp(TComandosPush::send_output(*c)),
              QStringList({"CONFIG OUTPUT: MAC%1201 ID%3 QTDCHAN%0", "CONFIG OUTPUT: MAC%4001 ID%9 QTDCHAN%3",
                           "CONFIG OUTPUT: MAC%1500 ID%5 QTDCHAN%0"}));
    // The measurement line ends with a blank (the link trims it).
    EXPECT_EQ(linhasTcp(TComandosPush::send_monitoramento(*c)), QStringList({"CONFIG MEASURE: MAC%1201 ID%3 QTDCHAN%2 "}));
    // A finder with measurement channels gets both its measurement line and its finder datagram.
    auto finder = c->ldispositivos.at(1);
    projetos::medicao(finder, 801, 1);
    EXPECT_EQ(linhasTcp(TComandosPush::send_monitoramento(*c)).last(), QStringLiteral("CONFIG MEASURE: MAC%4001 ID%9 QTDCHAN%1 "));
    EXPECT_EQ(so(TComandosPush::send_solvane(*c), TPasso::Tipo::TextoUDP),
              QStringList({"CONFIG ZANDRILOX: ID%9 MAC%4001 %1 %0 %1 "}));
    // A finder without loads: the keyword, ID, MAC and one blank.
    projetos::dispositivo(*c, 14, 9, 4002, QStringLiteral("Vazio"));
    EXPECT_EQ(so(TComandosPush::send_solvane(*c), TPasso::Tipo::TextoUDP).last(),
              QStringLiteral("CONFIG ZANDRILOX: ID%9 MAC%4002 "));
    // Inputs: an access interface counts its passwords, other keypads their keys.
    projetos::tecla(c->lkeypads.first(), 91, 22, 0);
    EXPECT_EQ(linhasTcp(TComandosPush::send_input(*c)), QStringList({"CONFIG INPUT: MAC%2100 ID%12 QTDCHAN%2"}));
}

// Passwords: sent when longer than 5 characters, only digits, with a slot of 1..255.
TEST(Comandos, SenhasDaInterfaceDeAcesso)
{
    struct Caso {
        const char* senha;
        int ordem;
        const char* quadro; // nullptr: not sent
        const char* aviso;  // part of the warning
    } casos[] = {
        {"12345", 1, nullptr, "5 caracteres ou menos"},
        {"", 1, nullptr, "5 caracteres ou menos"},
        {"123456", 1, "14 01 34 08 0C 00 01 02 03 04 05 06 00 00 00", nullptr},
        {"123456", 3, "14 01 34 08 0C 02 01 02 03 04 05 06 00 00 00", nullptr},
        {"9876543210", 2, "14 01 34 08 0C 01 09 08 07 06 05 04 03 02 01", nullptr},
        {"12a456", 1, nullptr, "não são dígitos"},
        {"123456", 0, nullptr, "posição deve ser de 1 a 255"},
    };
    for (const auto& caso : casos) {
        auto c = projetos::central();
        auto k = projetos::keypad(*c, 1, 12, 2100, QStringLiteral("Portão"));
        projetos::senha(k, 2, caso.ordem, 0, QString::fromUtf8(caso.senha));
        const TPlano p = TComandosPush::send_interface_acesso(*c);
        QStringList quadros;
        for (const auto& x : p)
            if (x.tipo == TPasso::Tipo::Quadro)
                quadros << TPasso::quadro(x.dados, {}).descrever().section(QLatin1String(" ("), 0, 0).mid(8);
        ASSERT_GE(quadros.size(), 2) << caso.senha;
        EXPECT_EQ(quadros[0], QStringLiteral("14 02 34 08 0C 00"));
        EXPECT_EQ(quadros[1], QStringLiteral("14 01 34 08 0C FF 00 00 00 00 00 00 00 00 00"));
        if (caso.quadro) {
            ASSERT_EQ(quadros.size(), 3) << caso.senha;
            EXPECT_EQ(quadros[2], QString::fromUtf8(caso.quadro)) << caso.senha;
            EXPECT_EQ(TComandosPush::somaPausas(p), 1500 + 2000 + 1200);
            // The password's digits never show in a description.
            EXPECT_FALSE(p[4].descrever().contains(QLatin1String("01 02 03"))) << qPrintable(p[4].descrever());
        } else {
            EXPECT_EQ(quadros.size(), 2) << caso.senha;
            EXPECT_EQ(TComandosPush::somaPausas(p), 3500) << caso.senha;
            const QStringList avisos = so(p, TPasso::Tipo::Aviso);
            ASSERT_EQ(avisos.size(), 1) << caso.senha;
            EXPECT_TRUE(avisos[0].contains(QString::fromUtf8(caso.aviso))) << qPrintable(avisos[0]);
            EXPECT_FALSE(avisos[0].contains(QString::fromUtf8(caso.senha)) && caso.senha[0]) << "no password in a warning";
        }
    }
    // Keypads of other types are ignored.
    auto c = projetos::central();
    projetos::keypad(*c, 1, 5, 2100, QStringLiteral("Keypad"));
    EXPECT_TRUE(TComandosPush::send_interface_acesso(*c).isEmpty());
}

TEST(Comandos, Agendamentos)
{
    auto c = projetos::exemploMedicoes();
    auto naoAgendada = projetos::cena(*c, 73, 3, QStringLiteral("Noite"));
    naoAgendada->hora = 22;
    naoAgendada->minuto = 0;
    naoAgendada->semana = 127;
    auto semHora = projetos::cena(*c, 74, 4, QStringLiteral("Sem hora"));
    semHora->agendamento = 1;
    const TPlano p = TComandosPush::send_task_cenas(*c);
    EXPECT_EQ(descrever(p), QStringList({"quadro: relógio (data e hora do PC)", "pausa: 1000",
                                         "tcp: CONFIG TASK: TH%7 TM%30 RD%62 SCN%2",
                                         "detalhe: Configurando Agendamento : Manhã", "pausa: 200",
                                         "aviso: Agendamento da cena \"Sem hora\" (número 4) enviado com horário não "
                                         "definido (254)",
                                         "tcp: CONFIG TASK: TH%254 TM%254 RD%254 SCN%4",
                                         "detalhe: Configurando Agendamento : Sem hora", "pausa: 200"}));
    // The clock frame goes out even when nothing is scheduled.
    EXPECT_EQ(descrever(TComandosPush::send_task_cenas(*projetos::central())),
              QStringList({"quadro: relógio (data e hora do PC)", "pausa: 1000"}));
}

// Pauses known in advance: the forecast equals what the plans pause.
TEST(Comandos, PausasDasEtapas)
{
    auto vazio = projetos::central();
    struct Caso {
        int etapa;
        qint64 ms;
    } vazias[] = {{1, 3000}, {2, 3000}, {3, 2000}, {4, 3000}, {5, 4000}, {6, 3000}, {7, 2000}, {8, 6000}, {9, 2000}, {10, 1000}};
    for (const auto& c : vazias)
        EXPECT_EQ(TComandosPush::pausasDasEtapas(*vazio, c.etapa, c.etapa), c.ms) << "stage " << c.etapa;
    // An access interface without passwords costs 3.5 s more in stage 4.
    projetos::keypad(*vazio, 1, 12, 2100, QStringLiteral("Portão"));
    EXPECT_EQ(TComandosPush::pausasDasEtapas(*vazio, 4, 4), 3000 + 3500);

    auto g = projetos::projetoGrande(200, 50, 100);
    // 200 outputs, 40 measurement lines, 50 inputs and key lines, 100 scenes, 10 schedules.
    const qint64 esperado = 29000 + 200LL * 200 + 40 * 200 + 10 * 200 + 50 * 200 + 50 * 200 + 100 * 200;
    EXPECT_EQ(TComandosPush::pausasDasEtapas(*g, 1, 10), esperado);
}
