// IR code texts: hex reading, splitting, the size and validity checks, the
// word buffer to text and the text to chunk frames.
#include "ImprimeQt.h"
#include "ir/FuncoesIR.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

QString codigoPlano(int once, int rep, const QString& formato = QStringLiteral("0000")) {
    QStringList w = {formato, QStringLiteral("006D"), QStringLiteral("%1").arg(once, 4, 16, QLatin1Char('0')).toUpper(),
                     QStringLiteral("%1").arg(rep, 4, 16, QLatin1Char('0')).toUpper()};
    for (int k = 0; k < once + rep; ++k) {
        w << QStringLiteral("%1").arg(0x15 + k % 7, 4, 16, QLatin1Char('0')).toUpper();
        w << QStringLiteral("%1").arg(0x100 + k, 4, 16, QLatin1Char('0')).toUpper();
    }
    return w.join(QLatin1Char(' '));
}

QByteArray bytes(std::initializer_list<int> v) {
    QByteArray b;
    for (int x : v)
        b.append(static_cast<char>(x));
    return b;
}

// ---- HexToInt, GetValorStringIR, GetValorWord ----

struct Hex {
    const char* texto;
    int valor;
};

class HexValido : public ::testing::TestWithParam<Hex> {};
TEST_P(HexValido, ReadsEitherCase) { EXPECT_EQ(HexToInt(QString::fromLatin1(GetParam().texto)), GetParam().valor); }
INSTANTIATE_TEST_SUITE_P(Casos, HexValido,
                         ::testing::Values(Hex{"0", 0}, Hex{"ff", 255}, Hex{"FF", 255}, Hex{"006D", 109},
                                           Hex{"fFfF", 65535}, Hex{"7FFFFFFF", 0x7FFFFFFF}));

class HexInvalido : public ::testing::TestWithParam<const char*> {};
TEST_P(HexInvalido, IsAnErrorWithAPortugueseMessage) {
    const QString t = QString::fromUtf8(GetParam());
    try {
        HexToInt(t);
        FAIL() << GetParam();
    } catch (const EHexInvalido& e) {
        EXPECT_EQ(e.texto(), t);
        EXPECT_TRUE(e.mensagem().contains(QStringLiteral("não é um valor hexadecimal válido")));
        EXPECT_EQ(QString::fromUtf8(e.what()), e.mensagem());
    }
}
INSTANTIATE_TEST_SUITE_P(Casos, HexInvalido, ::testing::Values("", "0G", " 1", "-1", "0x10", "1 ", "é0", "123456789"));

struct ValorIR {
    const char* palavra;
    int posicao;
    int valor;
};
class ValorStringIR : public ::testing::TestWithParam<ValorIR> {};
TEST_P(ValorStringIR, ReadsOneByteOfAFourDigitWord) {
    EXPECT_EQ(GetValorStringIR(QString::fromLatin1(GetParam().palavra), GetParam().posicao), GetParam().valor);
}
INSTANTIATE_TEST_SUITE_P(Casos, ValorStringIR,
                         ::testing::Values(ValorIR{"006D", 1, 0x6D}, ValorIR{"006D", 2, 0x00}, ValorIR{"ABcd", 1, 0xCD},
                                           ValorIR{"ABcd", 2, 0xAB}, ValorIR{"ABC", 1, 0}, ValorIR{"ABCDE", 2, 0},
                                           ValorIR{"", 1, 0}, ValorIR{"ABCD", 3, 0}, ValorIR{"00G0", 2, 0}));

TEST(GetValorWord, HighTimes256PlusLow) {
    EXPECT_EQ(GetValorWord(QStringLiteral("0157")), 343);
    EXPECT_EQ(GetValorWord(QStringLiteral("abcd")), 0xABCD);
    EXPECT_EQ(GetValorWord(QStringLiteral("123")), 0);
    EXPECT_THROW(GetValorWord(QStringLiteral("00G0")), EHexInvalido);
}

// ---- Explode ----

struct CasoExplode {
    const char* sep;
    const char* texto;
    int limite;
    QStringList itens;
};
class ExplodeT : public ::testing::TestWithParam<CasoExplode> {};
TEST_P(ExplodeT, SplitsAtEverySeparator) {
    const CasoExplode c = GetParam();
    EXPECT_EQ(Explode(QString::fromLatin1(c.sep), QString::fromLatin1(c.texto), c.limite), c.itens)
        << c.texto << " / " << c.limite;
}
INSTANTIATE_TEST_SUITE_P(
    Casos, ExplodeT,
    ::testing::Values(CasoExplode{" ", "a b c", 0, {"a", "b", "c"}}, CasoExplode{" ", "a  b", 0, {"a", "", "b"}},
                      CasoExplode{" ", "a b ", 0, {"a", "b"}}, CasoExplode{" ", "a b  ", 0, {"a", "b", ""}},
                      CasoExplode{" ", "", 0, {}}, CasoExplode{" ", " ", 0, {""}},
                      CasoExplode{" ", " a", 0, {"", "a"}}, CasoExplode{" ", "abc", 0, {"abc"}},
                      CasoExplode{" ", "a b c", 2, {"a", "b c"}}, CasoExplode{" ", "a b c", 1, {"a b c"}},
                      CasoExplode{" ", "a b c", 5, {"a", "b", "c"}}, CasoExplode{"; ", "x; y; z", 0, {"x", "y", "z"}}));

// ---- Bytes and frames ----

TEST(GeraStringEnvio, DropsWordZeroAndWritesLowByteFirst) {
    const QStringList w = {"0000", "006D", "0102", "ABC", "ffee", ""};
    EXPECT_EQ(GeraStringEnvio(w), bytes({0x6D, 0x00, 0x02, 0x01, 0x00, 0x00, 0xEE, 0xFF, 0x00, 0x00}));
    EXPECT_EQ(GeraStringEnvio({"0000"}), QByteArray());
    EXPECT_EQ(GeraStringEnvio({}), QByteArray());
    EXPECT_THROW(GeraStringEnvio({"0000", "00Z0"}), EHexInvalido);
}

struct Pedacos {
    int tamanho;
    int limite;
    std::vector<int> pedacos;
};
class GeraEnvioIRT : public ::testing::TestWithParam<Pedacos> {};
TEST_P(GeraEnvioIRT, CutsIntoPiecesOfLimitBytes) {
    const Pedacos c = GetParam();
    QByteArray s;
    for (int k = 0; k < c.tamanho; ++k)
        s.append(static_cast<char>(k));
    const QList<QByteArray> p = GeraEnvioIR(s, c.limite);
    ASSERT_EQ(p.size(), static_cast<qsizetype>(c.pedacos.size()));
    QByteArray junto;
    for (qsizetype k = 0; k < p.size(); ++k) {
        EXPECT_EQ(p[k].size(), c.pedacos[k]);
        junto += p[k];
    }
    EXPECT_EQ(junto, s);
}
INSTANTIATE_TEST_SUITE_P(Casos, GeraEnvioIRT,
                         ::testing::Values(Pedacos{0, 64, {}}, Pedacos{10, 64, {10}}, Pedacos{64, 64, {64}},
                                           Pedacos{65, 64, {64, 1}}, Pedacos{128, 64, {64, 64}},
                                           Pedacos{730, 64, {64, 64, 64, 64, 64, 64, 64, 64, 64, 64, 64, 26}},
                                           Pedacos{5, 2, {2, 2, 1}}));

TEST(ConverteStrByte, PrefixesTheChunkHeader) {
    QByteArray piece(64, 'x');
    int tamanho = 0;
    const QByteArray q = ConverteStrByte(piece, 0, tamanho);
    EXPECT_EQ(tamanho, 68);
    EXPECT_EQ(q.size(), 68);
    EXPECT_EQ(q.left(4), bytes({0x09, 0x00, 0x08, 0x00}));
    EXPECT_EQ(q.mid(4), piece);
    EXPECT_EQ(ConverteStrByte(bytes({0xAB}), 11, tamanho), bytes({0x09, 0x00, 0x08, 0x0B, 0xAB}));
    EXPECT_EQ(tamanho, 5);
}

TEST(PrintaHex, HighByteFirstUpperCase) {
    const uint8_t b[5] = {0x6D, 0x00, 0xcd, 0xab, 0x77};
    EXPECT_EQ(PrintaHex(0, b, 5), QStringLiteral("006D"));
    EXPECT_EQ(PrintaHex(1, b, 5), QStringLiteral("ABCD"));
    EXPECT_EQ(PrintaHex(2, b, 5), QStringLiteral("0000")); // only half a word left
    EXPECT_EQ(PrintaHex(-1, b, 5), QStringLiteral("0000"));
}

TEST(TextoIRDoBuffer, WordsJoinedByOneBlank) {
    const uint8_t b[8] = {0x00, 0x00, 0x6D, 0x00, 0x01, 0x00, 0xFF, 0x01};
    EXPECT_EQ(TextoIRDoBuffer(b, 8, 4), QStringLiteral("0000 006D 0001 01FF"));
    EXPECT_EQ(TextoIRDoBuffer(b, 8, 1), QStringLiteral("0000"));
    EXPECT_EQ(TextoIRDoBuffer(b, 8, 0), QString());
}

// ---- Size and validity ----

struct Validade {
    const char* nome;
    QString texto;
    bool valido;
};
class CheckIrCodeT : public ::testing::TestWithParam<Validade> {};
TEST_P(CheckIrCodeT, LayoutMustAddUp) { EXPECT_EQ(CheckIrCode(GetParam().texto), GetParam().valido) << GetParam().nome; }
INSTANTIATE_TEST_SUITE_P(
    Casos, CheckIrCodeT,
    ::testing::Values(
        Validade{"six words", "0000 006D 0000 0001 0010 0020", true},
        Validade{"last word missing", "0000 006D 0000 0001 0010", false},
        Validade{"double blank", "0000 006D 0000 0001  0010 0020", false},
        Validade{"trailing blank", "0000 006D 0000 0001 0010 0020 ", true},
        Validade{"lower-case words", "0000 006d 0000 0001 0010 002a", true},
        Validade{"unmodulated", "0100 006D 0001 0001 0010 0020 0030 0040", true},
        Validade{"one word too many", "0000 006D 0000 0001 0010 0020 0030", false},
        Validade{"other format", "0001 006D 0000 0001 0010 0020", false},
        Validade{"combined", "FF31 0000 0000 0001 0010 0020 0000 0000 0001 0005 0006", true},
        Validade{"combined lower-case format", "ff31 0000 0000 0001 0010 0020 0000 0000 0001 0005 0006", false},
        Validade{"combined second body short", "FF31 0000 0000 0001 0010 0020 0000 0000 0001 0005", false},
        Validade{"combined header past the end", "FF31 0000 0000 0002 0010 0020 0030 0040 0000", false},
        Validade{"combined empty second body", "FF31 0000 0000 0001 0010 0020 0000 0000 0000", false},
        Validade{"combined empty second body, 10 words", "FF31 0000 0000 0001 0010 0020 0000 0000 0000 0000", false},
        Validade{"25 characters", "0000 006D 0000 0000 00000", false},
        Validade{"26 characters in one word", "00000000000000000000000000", false},
        Validade{"three words", "0000 006D 000000000000000000", false},
        Validade{"empty", "", false}));

TEST(CheckIrCode, NonHexWordIsAnError) {
    EXPECT_THROW(CheckIrCode(QStringLiteral("0000 006D 0000 00X1 0010 0020")), EHexInvalido);
}

TEST(CheckIrSize, FirstBodyOfAtMost181Pairs) {
    EXPECT_TRUE(CheckIrSize(QStringLiteral("0000 006D 0000 0001 0010 0020"), IR_TAMANHO_MAXIMO));
    EXPECT_TRUE(CheckIrSize(codigoPlano(100, 81), IR_TAMANHO_MAXIMO));
    EXPECT_FALSE(CheckIrSize(codigoPlano(100, 82), IR_TAMANHO_MAXIMO));
    EXPECT_TRUE(CheckIrSize(codigoPlano(0, 181), IR_TAMANHO_MAXIMO));
    EXPECT_FALSE(CheckIrSize(codigoPlano(182, 0), IR_TAMANHO_MAXIMO));
    EXPECT_FALSE(CheckIrSize(QStringLiteral("0000 006D 0000 0001 0010"), IR_TAMANHO_MAXIMO)); // 24 characters
    // Missing header words read as 0: the size passes, the validity check refuses.
    EXPECT_TRUE(CheckIrSize(QStringLiteral("00000000000000000000000000"), IR_TAMANHO_MAXIMO));
    // For a combined code only the first body counts.
    QString combinado = QStringLiteral("FF31 0000 0000 0001 0010 0020 0000 0000 00C8");
    for (int k = 0; k < 400; ++k)
        combinado += QStringLiteral(" 0015");
    EXPECT_TRUE(CheckIrSize(combinado, IR_TAMANHO_MAXIMO));
    EXPECT_TRUE(CheckIrCode(combinado));
}

TEST(VerificaCodigoIR, SizeFirstThenLayout) {
    EXPECT_EQ(VerificaCodigoIR(codigoPlano(100, 81)), TVerificacaoIR::Valido);
    EXPECT_EQ(VerificaCodigoIR(codigoPlano(100, 82)), TVerificacaoIR::CodigoGrande);
    EXPECT_EQ(VerificaCodigoIR(QStringLiteral("0000 006D 0000 0001  0010 0020")), TVerificacaoIR::CodigoNaoValido);
    EXPECT_EQ(VerificaCodigoIR(QStringLiteral("00000000000000000000000000")), TVerificacaoIR::CodigoNaoValido);
    EXPECT_EQ(VerificaCodigoIR(QStringLiteral("0000 006D")), TVerificacaoIR::CodigoGrande); // shorter than 26
}

// ---- Text to chunk frames ----

TEST(GeraFramesIR, LargestPlainCodeTakes12Frames) {
    const QString codigo = codigoPlano(1, 180);
    ASSERT_EQ(VerificaCodigoIR(codigo), TVerificacaoIR::Valido);
    const QList<QByteArray> q = GeraFramesIR(codigo);
    ASSERT_EQ(q.size(), 12);
    QByteArray corpo;
    for (qsizetype k = 0; k < q.size(); ++k) {
        EXPECT_EQ(q[k].size(), k < 11 ? 68 : 30) << k;
        EXPECT_EQ(q[k].left(4), bytes({0x09, 0x00, 0x08, static_cast<int>(k)}));
        corpo += q[k].mid(4);
    }
    ASSERT_EQ(corpo.size(), 730);
    EXPECT_EQ(corpo.left(8), bytes({0x6D, 0x00, 0x01, 0x00, 0xB4, 0x00, 0x15, 0x00}));
    EXPECT_EQ(corpo.right(2), bytes({0xB4, 0x01})); // last word 01B4
}

TEST(GeraFramesIR, SixWordCodeIsOneFrame) {
    EXPECT_EQ(GeraFramesIR(QStringLiteral("0000 006D 0000 0001 0010 0020")),
              QList<QByteArray>{bytes({0x09, 0x00, 0x08, 0x00, 0x6D, 0x00, 0x00, 0x00, 0x01, 0x00, 0x10, 0x00, 0x20, 0x00})});
    EXPECT_TRUE(GeraFramesIR(QString()).isEmpty());
    EXPECT_THROW(GeraFramesIR(QStringLiteral("0000 006D 0000 0001 0010 002G")), EHexInvalido);
}

} // namespace
