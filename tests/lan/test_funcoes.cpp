// Pure helpers of the link: answer fields, field extraction, dispatch rules,
// frames, command texts and the matching of discovery answers.
#include "lan/ConstantesOrvik.h"
#include "lan/Descoberta.h"
#include "lan/FuncoesOrvik.h"

#include <gtest/gtest.h>

#include <QTimeZone>

namespace {

QByteArray hex(const char* h) { return QByteArray::fromHex(QByteArray(h)); }

QByteArray resposta(const QByteArray& mac, const QByteArray& nome26, const QByteArray& versao8)
{
    QByteArray b("\x6F\x01", 2);
    b += mac;
    b += nome26;
    b += versao8;
    b += char(0x33);
    return b;
}

QByteArray preenche(const QByteArray& s, int n, char fill) { return s + QByteArray(n - s.size(), fill); }

} // namespace

TEST(GetMAC, SixOctetsUpperCaseJoinedByDash)
{
    struct Caso {
        const char* bytes;
        const char* mac;
    } casos[] = {
        {"001A2B3C4D5E", "00-1A-2B-3C-4D-5E"},
        {"FFFFFFFFFFFF", "FF-FF-FF-FF-FF-FF"},
        {"000000000000", "00-00-00-00-00-00"},
        {"a0b1c2d3e4f5", "A0-B1-C2-D3-E4-F5"},
    };
    for (const auto& c : casos) {
        const QByteArray d = resposta(hex(c.bytes), QByteArray(26, ' '), QByteArray(8, ' '));
        EXPECT_EQ(GetMAC(d), QString::fromLatin1(c.mac)) << c.bytes;
        EXPECT_EQ(GetMAC(d).size(), 17);
    }
}

TEST(GetNameVersion, TrimCodesUpTo32AtBothEndsOnly)
{
    struct Caso {
        QByteArray nome;
        QByteArray versao;
        QString nomeEsperado;
        QString versaoEsperada;
    } casos[] = {
        {preenche("Sala", 26, '\0'), preenche("1.2", 8, '\0'), "Sala", "1.2"},
        {preenche("  Casa Praia", 26, ' '), preenche("v10", 8, ' '), "Casa Praia", "v10"},
        {QByteArray(26, '\0'), QByteArray(8, '\0'), "", ""},
        {preenche(QByteArray("A\0B", 3), 26, '\0'), preenche("\t\r1\n", 8, '\x1F'), QString("A") + QChar(0) + "B", "1"},
        {preenche("Sal\xE3o", 26, '\0'), preenche("2.0", 8, '\0'), QString::fromUtf8("Salão"), "2.0"},
        {QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), QByteArray("12345678"), "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "12345678"},
    };
    for (const auto& c : casos) {
        const QByteArray d = resposta(hex("001A2B3C4D5E"), c.nome, c.versao);
        ASSERT_EQ(d.size(), 43);
        EXPECT_EQ(GetName(d), c.nomeEsperado);
        EXPECT_EQ(GetVersion(d), c.versaoEsperada);
    }
}

TEST(GetValorString, ItemsEndAtSeparatorBlanksAndControls)
{
    struct Caso {
        QString msg;
        QString target;
        QString esperado;
    } casos[] = {
        {"REGISTERED: MAC%300 V%12 ID%4", "MAC%", "300"},
        {"REGISTERED: MAC%300 V%12 ID%4", "V%", "12"},
        {"REGISTERED: MAC%300 V%12 ID%4", "ID%", "4"},
        {"REGISTERED: MAC%300,V%12,ID%4", "V%", "12"},
        {"REGISTERED: MAC%300 , V%12 ,ID%4", "ID%", "4"},
        {"REGISTERED: MAC%300\tV%12\r\nID%4", "ID%", "4"},
        {"REGISTERED: MAC%300 V%", "V%", ""},          // present but empty
        {"REGISTERED: MAC%300", "V%", ""},             // absent
        {"REGISTERED: MAC%1 MAC%2", "MAC%", "2"},      // the last wins
        {"REGISTERED: MAC%300 \"V%1 2\" ID%4", "V%", "1 2"}, // quoted item stays whole
        {"REGISTERED: MAC%300 \"V%a\"\"b\"", "V%", "a\"b"},
        {"REGISTERED: MAC%300 XV%%7", "V%", "%7"},     // after the first indicator
        {"", "MAC%", ""},
        {",,,", "MAC%", ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(GetValorString(c.msg, ",", "%", c.target), c.esperado) << c.msg.toStdString() << " / "
                                                                          << c.target.toStdString();
}

TEST(Registro, ValuesCommasOrBlanksAnyOrderMissingOrBadDropped)
{
    struct Caso {
        QString msg;
        std::optional<TRegistroDispositivo> esperado;
    } casos[] = {
        {"REGISTERED: MAC%300 V%12 ID%4", TRegistroDispositivo{4, 12, 300}},
        {"REGISTERED: MAC%300,V%12,ID%4", TRegistroDispositivo{4, 12, 300}},
        {"REGISTERED: MAC%300 ID%10 V%3", TRegistroDispositivo{10, 3, 300}},
        {"REGISTERED: MAC%300, ID%10 ,V%3 ", TRegistroDispositivo{10, 3, 300}},
        {"registered: mac%300 v%12 id%4", std::nullopt},   // lower case
        {"Registered: MAC%300 V%12 ID%4", std::nullopt},
        {" REGISTERED: MAC%300 V%12 ID%4", std::nullopt},  // must start with it
        {"REGISTERED: MAC%300 V%12", std::nullopt},        // ID missing
        {"REGISTERED: MAC% V%12 ID%4", std::nullopt},      // MAC empty
        {"REGISTERED: MAC%30x V%12 ID%4", std::nullopt},   // not decimal
        {"REGISTERED: MAC%0x1F V%12 ID%4", std::nullopt},
        {"REGISTERED: MAC%300 V%1.5 ID%4", std::nullopt},
        {"REGISTERED: MAC%99999999999 V%1 ID%4", std::nullopt}, // beyond int
        {"REGISTERED:MAC%300 V%12 ID%4", std::nullopt},
    };
    for (const auto& c : casos)
        EXPECT_EQ(lerRegistroDispositivo(c.msg), c.esperado) << c.msg.toStdString();
}

TEST(Despacho, RulesInOrderWithLengths)
{
    auto com = [](const char* cabeca, int n) {
        QByteArray b = hex(cabeca);
        b.append(QByteArray(n - b.size(), 'x'));
        return b;
    };
    struct Caso {
        QByteArray d;
        bool texto, descoberta, ir, status;
    } casos[] = {
        {com("6F", 43), false, true, false, false},
        {com("6F00C700", 43), false, true, false, false}, // a learned signal of 43 bytes is an answer
        {QByteArray(43, 'A'), true, false, false, false},  // text of 43 bytes
        {com("6F", 42), false, false, false, false},
        {com("6F00C700", 4), false, false, true, false},
        {com("6F00C700", 44), false, false, true, false},
        {com("6F00C700", 400), false, false, true, false},
        {com("0B0085", 4), false, false, false, true},
        {com("0B0085", 3), false, false, false, false},
        {com("0B008501", 5), false, false, false, true},
        {com("0B0085", 43), false, false, false, false},
        {hex("0B00FF"), false, false, false, false},       // the tool's own request
        {QByteArray("OK!"), false, false, false, false},   // 3 bytes are never text
        {QByteArray("OK!!"), true, false, false, false},
        {QByteArray(), false, false, false, false},
        {com("0B0003", 11), false, false, false, false},
    };
    int i = 0;
    for (const auto& c : casos) {
        const auto r = classificarDatagrama(c.d);
        EXPECT_EQ(r.texto, c.texto) << i;
        EXPECT_EQ(r.descoberta, c.descoberta) << i;
        EXPECT_EQ(r.irAprendido, c.ir) << i;
        EXPECT_EQ(r.statusIR, c.status) << i;
        ++i;
    }
}

TEST(Relogio, FrameOnLastSecondsOf2026)
{
    const QDateTime t(QDate(2026, 12, 31), QTime(23, 59, 58));
    EXPECT_EQ(quadroRelogio(t).toHex(' ').toUpper(), QByteArray("0B 00 03 3A 3B 17 05 1F 0C EA FF"));
}

TEST(Relogio, WeekdayMapping)
{
    // 2026-12-26 is a Saturday.
    const int esperado[7] = {0, 1, 2, 3, 4, 5, 6}; // Sat, Sun, Mon, ... Fri
    for (int k = 0; k < 7; ++k) {
        const QDateTime t(QDate(2026, 12, 26).addDays(k), QTime(12, 0));
        EXPECT_EQ(getDiaSemana(t), esperado[k]) << t.toString().toStdString();
        EXPECT_EQ(quadroRelogio(t).at(6), char(esperado[k]));
    }
    // Year byte: low byte of the four-digit year.
    EXPECT_EQ(quint8(quadroRelogio(QDateTime(QDate(2000, 1, 1), QTime(0, 0))).at(9)), 0xD0);
    EXPECT_EQ(quint8(quadroRelogio(QDateTime(QDate(2026, 1, 1), QTime(0, 0))).at(9)), 0xEA);
}

TEST(InterfaceAcesso, FramesAddressLowByteFirst)
{
    EXPECT_EQ(quadroIATConfig(0x0102, 0).toHex(' '), QByteArray("14 02 02 01 0c 00"));
    EXPECT_EQ(quadroIATConfig(300, 7).toHex(' '), QByteArray("14 02 2c 01 0c 07"));
    EXPECT_EQ(quadroIATLimpaSenhas(0x0102).toHex(' '), QByteArray("14 01 02 01 0c ff 00 00 00 00 00 00 00 00 00"));
}

TEST(InterfaceAcesso, PasswordDigitsAndLengths)
{
    struct Caso {
        QString senha;
        int indice;
        const char* esperado; // nullptr: refused
    } casos[] = {
        {"123456", 0, "14 01 02 01 0c 00 01 02 03 04 05 06 00 00 00"},
        {"987654321", 3, "14 01 02 01 0c 03 09 08 07 06 05 04 03 02 01"},
        {"1234567890", 1, "14 01 02 01 0c 01 01 02 03 04 05 06 07 08 09"}, // first nine only
        {"", 2, "14 01 02 01 0c 02 00 00 00 00 00 00 00 00 00"},
        {"12a456", 0, nullptr},
        {"12345 ", 0, nullptr},
        {QString::fromUtf8("١٢٣٤٥٦"), 0, nullptr}, // non-ASCII digits
        {"123456789x", 0, nullptr},
    };
    for (const auto& c : casos) {
        const auto q = quadroSenhaIAT(0x0102, c.indice, c.senha);
        if (!c.esperado) {
            EXPECT_FALSE(q.has_value()) << c.senha.toStdString();
            EXPECT_FALSE(senhaIATValida(c.senha));
        } else {
            ASSERT_TRUE(q.has_value()) << c.senha.toStdString();
            EXPECT_EQ(q->toHex(' '), QByteArray(c.esperado));
            EXPECT_EQ(q->size(), 15);
        }
    }
    EXPECT_EQ(GetSenhaNumero("4071", 1), 4);
    EXPECT_EQ(GetSenhaNumero("4071", 4), 1);
    EXPECT_EQ(GetSenhaNumero("4071", 5), 0);
    EXPECT_EQ(GetSenhaNumero("40x1", 3), -1);
}

TEST(Comandos, TextsAndLineFraming)
{
    EXPECT_EQ(comandoRTS(300, RTS_PARA), QString("RTSTEST ID%10 MAC%300 CHAN%300 = %252 "));
    EXPECT_EQ(comandoRTS(7, RTS_ABRE), QString("RTSTEST ID%10 MAC%7 CHAN%7 = %250 "));
    EXPECT_EQ(comandoTestaIR(1234, 17), QString("CENTRAL%0 SEND ID%4 MAC%1234 IRCODE%17"));
    EXPECT_EQ(quadroSalvaIR(17, 0x1234).toHex(' '), QByteArray("0b 52 11 34 12"));

    struct Caso {
        QString comando;
        QByteArray linha;
    } casos[] = {
        {"EXITCONFIG", "EXITCONFIG\r\n"},
        {"  \t DELETE ALL CENAS \r\n", "DELETE ALL CENAS\r\n"},
        {QString::fromUtf8("CENA%1 NOME%Salão"), "CENA%1 NOME%Sal?o\r\n"},
        {QString::fromUtf8("X 😀 Y"), "X ? Y\r\n"},
        {"A\r\nSAVECONFIG2FLASH", "A  SAVECONFIG2FLASH\r\n"}, // never two commands
        {"", "\r\n"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(linhaTCP(c.comando), c.linha) << c.comando.toStdString();
    EXPECT_EQ(paraAscii(QString::fromUtf8("ação")), QByteArray("a??o"));
}

TEST(Status, EightTextsAndUnknown)
{
    EXPECT_EQ(textoStatusCentral(0), QString("LAST OK"));
    EXPECT_EQ(textoStatusCentral(1), QString("OK"));
    EXPECT_EQ(textoStatusCentral(2), QString::fromUtf8("Memória sem espaço"));
    EXPECT_EQ(textoStatusCentral(7), QString::fromUtf8("Erro lógico"));
    EXPECT_EQ(textoStatusCentral(8), QString("Status desconhecido 8"));
    EXPECT_EQ(textoStatusCentral(255), QString("Status desconhecido 255"));
    EXPECT_EQ(textoStatusCentral(-1), QString("Status desconhecido -1"));
}

TEST(Casamento, NewCentralAndKnownCentral)
{
    auto banco = std::make_shared<TBancoDados>();
    auto a = std::make_shared<Tcentral>();
    a->id = 7;
    a->mac = "00-1A-2B-3C-4D-5E";
    a->nome = "Casa";
    a->versao_firmware = "1.0";
    a->ativo = true;
    banco->lcentrais.append(a);
    auto b = std::make_shared<Tcentral>();
    b->id = 8;
    b->mac = "AA-BB-CC-DD-EE-FF";
    b->ativo = true;
    banco->lcentrais.append(b);

    iniciar_tabela_central(*banco);
    EXPECT_FALSE(a->ativo);
    EXPECT_FALSE(b->ativo);

    // Known MAC: refreshed, the stored name stays, no second central.
    auto r = add_New_Central(banco, {"00-1A-2B-3C-4D-5E", "127.0.0.2", "Outro nome", "2.5"});
    EXPECT_FALSE(r.nova);
    EXPECT_EQ(r.central, a);
    EXPECT_TRUE(a->ativo);
    EXPECT_EQ(a->IP, QString("127.0.0.2"));
    EXPECT_EQ(a->versao_firmware, QString("2.5"));
    EXPECT_EQ(a->nome, QString("Casa"));
    EXPECT_FALSE(b->ativo);
    EXPECT_EQ(banco->lcentrais.Count(), 2);

    // A MAC in another case is another central (exact comparison).
    r = add_New_Central(banco, {"00-1a-2b-3c-4d-5e", "127.0.0.9", "Nova", "3.0"});
    EXPECT_TRUE(r.nova);
    ASSERT_EQ(banco->lcentrais.Count(), 3);
    const auto& n = banco->lcentrais.at(2);
    EXPECT_EQ(n, r.central);
    EXPECT_EQ(n->id, 0);
    EXPECT_EQ(n->icones_id, 1);
    EXPECT_EQ(n->indice, 0);
    EXPECT_EQ(n->mac, QString("00-1a-2b-3c-4d-5e"));
    EXPECT_EQ(n->nome, QString("Nova"));
    EXPECT_EQ(n->versao_firmware, QString("3.0"));
    EXPECT_EQ(n->IP, QString("127.0.0.9"));
    EXPECT_TRUE(n->ativo);
    EXPECT_EQ(n->bancodados_pai.get(), banco.get());

    // A repeated answer only refreshes.
    r = add_New_Central(banco, {"00-1a-2b-3c-4d-5e", "127.0.0.10", "Nova", "3.1"});
    EXPECT_FALSE(r.nova);
    EXPECT_EQ(banco->lcentrais.Count(), 3);
    EXPECT_EQ(n->IP, QString("127.0.0.10"));
}
