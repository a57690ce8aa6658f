// The IR signal analysis through its exported entry point: realistic learned
// signals (NEC frames, repeated frames), the limits and odd inputs.
#include "DiretorioTemp.h"
#include "ImprimeQt.h"

#include "ir/FuncoesIR.h"
#include "ir/GeradorSinalIR.h"
#include "ir/analysis/uniIR.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <dlfcn.h>
#include <iterator>
#include <string>
#include <vector>

namespace {

struct Analise {
    int32_t resultado = 0;
    int32_t palavras = 0;
    std::vector<uint16_t> w; // the words written (palavras of them on success)
    QString texto;
};

Analise analisaBytes(std::vector<uint8_t> sinal) {
    Analise a;
    std::vector<uint8_t> out(UNIIR_OUT_BYTES, 0);
    int32_t length = static_cast<int32_t>(sinal.size());
    a.resultado = uniIR(sinal.empty() ? nullptr : sinal.data(), out.data(), &length);
    if (a.resultado == 0) {
        a.palavras = length;
        for (int32_t i = 0; i < length; ++i)
            a.w.push_back(static_cast<uint16_t>(out[2 * i] | (out[2 * i + 1] << 8)));
        a.texto = TextoIRDoBuffer(out.data(), static_cast<int>(out.size()), length);
    }
    return a;
}

Analise analisa(const std::vector<uint16_t>& duracoes) { return analisaBytes(bytesDeDuracoesStd(duracoes)); }

// Durations in carrier periods to exact ticks.
std::vector<uint16_t> ticks(const std::vector<double>& periodos) {
    std::vector<uint16_t> d;
    for (double p : periodos)
        d.push_back(ticksDePeriodos(p));
    return d;
}

// A pulse-distance frame in periods: bits of 20-period marks with 20 (0) or 60
// (1) period spaces, then a stop mark; p - 1 words for (p - 2) / 2 bits.
std::vector<double> quadro(int bits, uint32_t padrao) {
    std::vector<double> f;
    for (int b = 0; b < bits; ++b) {
        f.push_back(20);
        f.push_back(((padrao >> (b % 32)) & 1) ? 60 : 20);
    }
    f.push_back(20);
    return f;
}

// prefixo + (F G) x vezes + F + final: a frame that repeats after a gap.
std::vector<double> repetido(const std::vector<double>& prefixo, const std::vector<double>& f, double gap, int vezes,
                             double final) {
    std::vector<double> s = prefixo;
    for (int k = 0; k < vezes; ++k) {
        s.insert(s.end(), f.begin(), f.end());
        s.push_back(gap);
    }
    s.insert(s.end(), f.begin(), f.end());
    s.push_back(final);
    return s;
}

std::vector<uint16_t> emPalavras(const std::vector<double>& periodos) {
    std::vector<uint16_t> w;
    for (double p : periodos)
        w.push_back(static_cast<uint16_t>(std::lround(p)));
    return w;
}

// Adds a deterministic jitter of up to rel to every duration but those listed.
std::vector<uint16_t> comJitter(std::vector<uint16_t> d, double rel, uint32_t semente,
                                const std::vector<uint16_t>& exatos) {
    uint32_t s = semente;
    for (uint16_t& v : d) {
        s = s * 1664525u + 1013904223u;
        bool exato = false;
        for (uint16_t e : exatos)
            exato = exato || v == e;
        if (exato)
            continue;
        const double u = (static_cast<double>(s >> 8) / static_cast<double>(1u << 24)) * 2.0 - 1.0;
        v = static_cast<uint16_t>(std::lround(v * (1.0 + rel * u)));
    }
    return d;
}

class Analise_ : public DiretorioTemp {};

// ---- NEC frames ----

struct CasoNEC {
    uint8_t endereco;
    uint8_t comando;
    uint32_t semente;
    int jitter; // ticks
};

class NECIdeal : public DiretorioTemp, public ::testing::WithParamInterface<CasoNEC> {};

TEST_P(NECIdeal, FrameWithRepeatCodesGivesThe76WordIdealCode) {
    const CasoNEC c = GetParam();
    TOpcoesSinalNEC op;
    op.semente = c.semente;
    op.jitter = c.jitter;
    const Analise a = analisa(duracoesNEC(c.endereco, c.comando, op));
    ASSERT_EQ(a.resultado, 0);
    EXPECT_EQ(a.palavras, 76);
    EXPECT_EQ(a.texto, codigoNECIdeal(c.endereco, static_cast<uint8_t>(~c.endereco), c.comando,
                                      static_cast<uint8_t>(~c.comando), true));
    EXPECT_TRUE(traceContem("result of is_NEC: 76 \n"));
    EXPECT_TRUE(CheckIrCode(a.texto));
    EXPECT_TRUE(CheckIrSize(a.texto, IR_TAMANHO_MAXIMO));
}

INSTANTIATE_TEST_SUITE_P(Sinais, NECIdeal,
                         ::testing::Values(CasoNEC{0x00, 0x00, 0, 0}, CasoNEC{0x20, 0x10, 1, 2},
                                           CasoNEC{0xFF, 0xFF, 7, 2}, CasoNEC{0x04, 0x08, 12345, 3},
                                           CasoNEC{0xA5, 0x5A, 99, 1}, CasoNEC{0x01, 0x80, 3, 3}));

TEST_F(Analise_, NECWithALongMarkAfterTheGapGivesThe72WordForm) {
    TOpcoesSinalNEC op;
    op.repeticoes = 1;
    op.semente = 5;
    std::vector<uint16_t> d = duracoesNEC(0x10, 0xEF, op);
    d[68] = ticksDePeriodos(172); // the mark after the gap: 161-183 periods
    const Analise a = analisa(d);
    ASSERT_EQ(a.resultado, 0);
    EXPECT_EQ(a.palavras, 72);
    EXPECT_EQ(a.texto, codigoNECIdeal(0x10, 0xEF, 0xEF, 0x10, false));
    EXPECT_TRUE(CheckIrCode(a.texto));
}

TEST_F(Analise_, NECKeepsTheAddressBytesAsSent) {
    // Only the command check is verified: an extended address passes.
    std::vector<uint16_t> d = duracoesNEC4(0x12, 0x34, 0x56, 0xA9, TOpcoesSinalNEC{});
    const Analise a = analisa(d);
    ASSERT_EQ(a.resultado, 0);
    EXPECT_EQ(a.texto, codigoNECIdeal(0x12, 0x34, 0x56, 0xA9, true));
}

struct Rejeicao {
    const char* nome;
    int motivo;
    std::vector<uint16_t> (*sinal)();
};

std::vector<uint16_t> necLimpo(int repeticoes) {
    TOpcoesSinalNEC op;
    op.semente = 0;
    op.repeticoes = repeticoes;
    return duracoesNEC(0x20, 0x10, op);
}

const Rejeicao kRejeicoes[] = {
    {"only the gap after the frame", -4, [] { return necLimpo(0); }},
    {"two repeat codes only", -4, [] { return necLimpo(2); }},
    {"second repeat code differs", -4,
     [] {
         auto d = necLimpo(3);
         d[72] = ticksDePeriodos(250);
         return d;
     }},
    {"command check is not the complement", -11,
     [] {
         TOpcoesSinalNEC op;
         op.semente = 0;
         return duracoesNEC4(0x20, 0xDF, 0x10, 0xEE, op);
     }},
    {"leader mark too short", -1,
     [] {
         auto d = necLimpo(3);
         d[0] = ticksDePeriodos(300);
         return d;
     }},
    {"leader space too long", -2,
     [] {
         auto d = necLimpo(3);
         d[1] = ticksDePeriodos(200);
         return d;
     }},
    {"leader sum too long", -3,
     [] {
         auto d = necLimpo(3);
         d[0] = ticksDePeriodos(352);
         d[1] = ticksDePeriodos(183);
         return d;
     }},
    {"gap after the stop mark out of range", -2,
     [] {
         TOpcoesSinalNEC op;
         op.semente = 0;
         op.gapPeriodos = 1600;
         return duracoesNEC(0x20, 0x10, op);
     }},
    {"a bit space of 40 periods", -10,
     [] {
         auto d = necLimpo(3);
         d[5] = ticksDePeriodos(40);
         return d;
     }},
    {"a bit mark of 30 periods", -10,
     [] {
         auto d = necLimpo(3);
         d[10] = ticksDePeriodos(30);
         return d;
     }},
};

class NECRejeitado : public DiretorioTemp, public ::testing::WithParamInterface<Rejeicao> {};

TEST_P(NECRejeitado, TracesTheReasonAndFallsBackToTheGeneralForm) {
    const Rejeicao r = GetParam();
    const Analise a = analisa(r.sinal());
    ASSERT_EQ(a.resultado, 0) << r.nome;
    EXPECT_TRUE(traceContem("iih result of prots: " + std::to_string(r.motivo) + " \n")) << r.nome;
    EXPECT_FALSE(traceContem("result of is_NEC")) << r.nome;
    EXPECT_EQ(a.w[0], 0x0000);
    EXPECT_EQ(a.w[1], 0x006D);
    EXPECT_NE(a.texto, codigoNECIdeal(0x20, 0xDF, 0x10, 0xEF, true)) << r.nome;
}

INSTANTIATE_TEST_SUITE_P(Casos, NECRejeitado, ::testing::ValuesIn(kRejeicoes));

TEST_F(Analise_, NECFrameFollowedOnlyByItsGapIsWrittenDurationByDuration) {
    const std::vector<uint16_t> d = necLimpo(0); // 68 durations, no repeated part
    const Analise a = analisa(d);
    ASSERT_EQ(a.resultado, 0);
    ASSERT_EQ(a.palavras, 72);
    EXPECT_EQ(a.w[2], 34);
    EXPECT_EQ(a.w[3], 0);
    EXPECT_EQ(a.w[4], 343);  // leader mark
    EXPECT_EQ(a.w[5], 172);  // leader space
    EXPECT_EQ(a.w[70], 21);  // stop mark
    EXPECT_EQ(a.w[71], 0x01FF);
    EXPECT_TRUE(traceContem("\nNo repeated part found !!!\n\n"));
}

// ---- Repeated frames ----

TEST_F(Analise_, RepeatedFrameAfterAHeaderGivesOnceAndRepeatParts) {
    const std::vector<double> prefixo = {120, 40};
    const std::vector<double> f = quadro(12, 0xA5C);
    const std::vector<double> s = repetido(prefixo, f, 1000, 3, 2000);
    for (uint32_t semente : {0u, 1u, 2u, 3u}) {
        std::vector<uint16_t> d = ticks(s);
        if (semente)
            d = comJitter(d, 0.01, semente, ticks({120, 40, 1000, 2000}));
        const Analise a = analisa(d);
        ASSERT_EQ(a.resultado, 0) << semente;
        std::vector<uint16_t> esperado = {0x0000, 0x006D, 1, 13};
        for (uint16_t w : emPalavras(prefixo))
            esperado.push_back(w);
        for (uint16_t w : emPalavras(f))
            esperado.push_back(w);
        esperado.push_back(1000);
        EXPECT_EQ(a.w, esperado) << semente;
        EXPECT_TRUE(traceContem("unique bits : 2 \n")) << semente;
        EXPECT_TRUE(CheckIrCode(a.texto));
    }
}

TEST_F(Analise_, SignalOfRepeatedFramesOnlyIsAllRepeatPart) {
    const std::vector<double> f = quadro(16, 0x1234);
    const Analise a = analisa(ticks(repetido({}, f, 1200, 3, 2500)));
    ASSERT_EQ(a.resultado, 0);
    std::vector<uint16_t> esperado = {0x0000, 0x006D, 0, 17};
    for (uint16_t w : emPalavras(f))
        esperado.push_back(w);
    esperado.push_back(1200);
    EXPECT_EQ(a.w, esperado);
    EXPECT_TRUE(traceContem("only repeated bits : 34 \n"));
}

TEST_F(Analise_, TwoFramesOnlyAreNotARepeat) {
    // One gap between two frames: the first candidate only sets the reference.
    const std::vector<double> f = quadro(12, 0xA5C);
    const Analise a = analisa(ticks(repetido({120, 40}, f, 1000, 1, 1000)));
    ASSERT_EQ(a.resultado, 0);
    EXPECT_TRUE(traceContem("No repeated part found"));
    EXPECT_EQ(a.w.back(), 0x01FF);
}

// ---- Without a repeated part ----

TEST_F(Analise_, AllUniqueDurationsAreConvertedOneByOne) {
    const std::vector<uint16_t> d = {100, 300, 700, 1500, 3100, 6300, 12700, 25500};
    const Analise a = analisa(d);
    ASSERT_EQ(a.resultado, 0);
    std::vector<uint16_t> esperado = {0x0000, 0x006D, 4, 0};
    for (uint16_t v : d)
        esperado.push_back(static_cast<uint16_t>(std::trunc(v * 0.3043 + 0.5)));
    esperado.back() = 0x01FF;
    EXPECT_EQ(a.w, esperado);
    EXPECT_TRUE(traceContem("number of nsequals0 \n"));
}

TEST_F(Analise_, OnlyTwoSpaceLengthsGiveNoFrameGap) {
    std::vector<uint16_t> d;
    for (int k = 0; k < 20; ++k) {
        d.push_back(100);
        d.push_back(k % 2 ? 300 : 3000);
    }
    const Analise a = analisa(d);
    ASSERT_EQ(a.resultado, 0);
    EXPECT_TRUE(traceContem("average1 : 0x0000 \n"));
    EXPECT_TRUE(traceContem("average2 : 0xFFFF \n"));
    EXPECT_EQ(a.palavras, 44);
    EXPECT_EQ(a.w[2], 20);
    EXPECT_EQ(a.w.back(), 0x01FF);
}

struct CasoPequeno {
    std::vector<uint8_t> bytes;
    std::vector<uint16_t> palavras;
};

class SinalPequeno : public DiretorioTemp, public ::testing::WithParamInterface<CasoPequeno> {};

TEST_P(SinalPequeno, TinySignalsGiveTheHeaderAndTheClosingSpace) {
    const Analise a = analisaBytes(GetParam().bytes);
    ASSERT_EQ(a.resultado, 0);
    EXPECT_EQ(a.w, GetParam().palavras);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, SinalPequeno,
    ::testing::Values(CasoPequeno{{}, {0x0000, 0x006D, 0x0000, 0x0000}},
                      CasoPequeno{{0x40}, {0x0000, 0x006D, 0x0000, 0x0000}},          // odd byte ignored
                      CasoPequeno{{0x40, 0x01}, {0x0000, 0x006D, 0x0000, 0x0000, 0x01FF}}, // one mark
                      CasoPequeno{{0x40, 0x01, 0x99}, {0x0000, 0x006D, 0x0000, 0x0000, 0x01FF}},
                      CasoPequeno{{0x40, 0x01, 0x00, 0x02}, {0x0000, 0x006D, 0x0001, 0x0000, 97, 0x01FF}},
                      CasoPequeno{{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                                  {0x0000, 0x006D, 3, 0, 0, 0, 0, 0, 0, 0x01FF}},
                      CasoPequeno{{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
                                  {0x0000, 0x006D, 3, 0, 19942, 19942, 19942, 19942, 19942, 0x01FF}}));

TEST_F(Analise_, OddNumberOfDurationsGetsNDiv2PairsButNWords) {
    const std::vector<uint16_t> d = {100, 300, 700, 1500, 3100, 6300, 12700};
    const Analise a = analisa(d);
    ASSERT_EQ(a.resultado, 0);
    EXPECT_EQ(a.palavras, 11);
    EXPECT_EQ(a.w[2], 3);
    EXPECT_EQ(a.w[10], 0x01FF);
    EXPECT_FALSE(CheckIrCode(a.texto)); // the layout no longer adds up
}

// ---- Limits ----

std::vector<uint16_t> semGap(int n) {
    std::vector<uint16_t> d;
    for (int k = 0; k < n; ++k)
        d.push_back(k % 2 == 0 ? 100 : (k % 4 == 1 ? 300 : 3000));
    return d;
}

TEST_F(Analise_, PlainLimitIs750Durations) {
    const Analise a750 = analisa(semGap(750));
    ASSERT_EQ(a750.resultado, 0);
    EXPECT_EQ(a750.palavras, 754);
    EXPECT_EQ(a750.w[2], 375);
    EXPECT_EQ(a750.w[753], 0x01FF);

    const Analise a751 = analisa(semGap(751));
    EXPECT_EQ(a751.resultado, -2);
    EXPECT_FALSE(traceContem("No repeated part found"));
    EXPECT_TRUE(traceContem("average1 : 0x0000 \n")); // traced up to the return
}

struct CasoCorpo {
    int prefixo;  // words before the first frame
    int periodo;  // words of frame + gap
    int32_t resultado;
};

class LimiteCorpo : public DiretorioTemp, public ::testing::WithParamInterface<CasoCorpo> {};

TEST_P(LimiteCorpo, BodyOf248WordsIsTheLargest) {
    const CasoCorpo c = GetParam();
    std::vector<double> prefixo;
    for (int k = 0; k < c.prefixo / 2; ++k) {
        prefixo.push_back(120 + 4 * k);
        prefixo.push_back(40);
    }
    const std::vector<double> f = quadro((c.periodo - 2) / 2, 0x5A5A5A5A);
    const Analise a = analisa(ticks(repetido(prefixo, f, 1000, 3, 2000)));
    ASSERT_EQ(a.resultado, c.resultado) << c.prefixo << "+" << c.periodo;
    if (c.resultado == 0) {
        EXPECT_EQ(a.palavras, c.prefixo + c.periodo + 4);
        EXPECT_EQ(a.w[2], c.prefixo / 2);
        EXPECT_EQ(a.w[3], c.periodo / 2);
    }
    EXPECT_TRUE(traceContem(c.prefixo ? "unique bits : " + std::to_string(c.prefixo) + " \n"
                                      : "only repeated bits : " + std::to_string(c.periodo) + " \n") ||
                (c.resultado != 0 && c.prefixo == 0));
}

INSTANTIATE_TEST_SUITE_P(Casos, LimiteCorpo,
                         ::testing::Values(CasoCorpo{0, 248, 0}, CasoCorpo{0, 250, -2}, CasoCorpo{2, 246, 0},
                                           CasoCorpo{2, 248, -2}, CasoCorpo{10, 238, 0}, CasoCorpo{10, 240, -2}));

TEST_F(Analise_, BodyOf249WordsIsRefused) {
    // The repeated block is found first at an odd position: a header whose
    // marks take the frame's space lengths (s = 1, p = 248: 249 words).
    for (int p : {246, 248}) {
        const std::vector<double> f = quadro((p - 2) / 2, 0x5A5A5A5A);
        std::vector<double> r = f;
        r.push_back(1000);
        std::vector<double> s = {20};
        s.insert(s.end(), r.begin(), r.end()); // W[1 .. p] = R
        s.push_back(600); // long enough that no pair fit takes the 1000-period mark
        const std::vector<double> resto = repetido({}, f, 1000, 3, 2000);
        s.insert(s.end(), resto.begin(), resto.end());
        const Analise a = analisa(ticks(s));
        EXPECT_TRUE(traceContem("unique bits : 1 \n")) << p;
        if (p + 1 <= 248) {
            ASSERT_EQ(a.resultado, 0) << p;
            EXPECT_EQ(a.palavras, p + 1 + 4);
            EXPECT_EQ(a.w[2], 0); // 1 div 2
            EXPECT_EQ(a.w[3], p / 2);
        } else {
            EXPECT_EQ(a.resultado, -2) << p;
        }
    }
}

TEST_F(Analise_, WorkBufferHolds4096Durations) {
    // (F G) x 127 + F + T: 128 blocks of 32 words.
    const std::vector<double> f = quadro(15, 0x2A5C);
    std::vector<double> s = repetido({}, f, 1000, 127, 2000);
    ASSERT_EQ(s.size(), 4096u);
    const Analise a = analisa(ticks(s));
    ASSERT_EQ(a.resultado, 0);
    EXPECT_EQ(a.palavras, 36);
    EXPECT_EQ(a.w[2], 0);
    EXPECT_EQ(a.w[3], 16);

    s.push_back(20);
    EXPECT_EQ(analisa(ticks(s)).resultado, -2);
}

TEST_F(Analise_, LargestBufferOfTheLinkIsRefusedAsTooLong) {
    std::vector<uint8_t> b(UNIIR_MAX_SIGNAL_BYTES, 0x55);
    EXPECT_EQ(analisaBytes(b).resultado, -2);
    b.resize(UNIIR_MAX_SIGNAL_BYTES - 1);
    EXPECT_EQ(analisaBytes(b).resultado, -2);
}

TEST_F(Analise_, NullBuffersAreRefused) {
    uint8_t out[UNIIR_OUT_BYTES];
    uint8_t sinal[4] = {1, 2, 3, 4};
    int32_t length = 4;
    EXPECT_EQ(uniIR(sinal, nullptr, &length), -1);
    EXPECT_EQ(uniIR(sinal, out, nullptr), -1);
    EXPECT_EQ(uniIR(nullptr, out, &length), -1);
    length = -6;
    EXPECT_EQ(uniIR(sinal, out, &length), -2);
}

// ---- Trace file ----

TEST_F(Analise_, EveryCallRewritesTheTrace) {
    analisa({100, 300, 700});
    const auto primeira = linhasTrace();
    analisa({100});
    const auto segunda = linhasTrace();
    ASSERT_FALSE(segunda.empty());
    EXPECT_EQ(segunda.front(), "0: signal : 0x0064 ");
    EXPECT_LT(segunda.size(), primeira.size());
}

TEST_F(Analise_, TraceThatCannotBeOpenedIsSkipped) {
    const std::vector<uint16_t> d = duracoesNEC(0x20, 0x10);
    const Analise comTrace = analisa(d);
    std::filesystem::remove("debug.txt");
    std::filesystem::create_directory("debug.txt"); // fopen fails on a directory
    const Analise semTrace = analisa(d);
    ASSERT_EQ(semTrace.resultado, 0);
    EXPECT_EQ(semTrace.w, comTrace.w);
    EXPECT_TRUE(std::filesystem::is_directory("debug.txt"));
}

TEST_F(Analise_, TraceOfARepeatedSignalLineByLine) {
    // U = (700, 900), F = (100, 200, 100, 400, 100), G = 3000, T = 6000.
    const std::vector<uint16_t> d = {700, 900, 100, 200, 100, 400, 100, 3000, 100, 200, 100, 400, 100, 3000,
                                     100, 200, 100, 400, 100, 3000, 100, 200, 100, 400, 100, 6000};
    const Analise a = analisa(d);
    ASSERT_EQ(a.resultado, 0);
    EXPECT_EQ(a.texto, QStringLiteral("0000 006D 0001 0003 00D5 0112 001E 003D 001E 007A 001E 0391"));

    std::ifstream esperado(std::string(ORVIK_IR_TESTDATA) + "/trace_repetido.txt");
    ASSERT_TRUE(esperado.good());
    std::vector<std::string> linhas;
    for (std::string l; std::getline(esperado, l);)
        linhas.push_back(l);
    const auto obtidas = linhasTrace();
    ASSERT_EQ(obtidas.size(), linhas.size());
    for (size_t k = 0; k < linhas.size(); ++k)
        EXPECT_EQ(obtidas[k], linhas[k]) << "line " << k + 1;
}

// ---- The shared library ----

TEST(Biblioteca, ExportsOnlyUniIR) {
    const char* build = std::getenv("ORVIK_BUILD_DIR");
    if (!build)
        GTEST_SKIP() << "ORVIK_BUILD_DIR not set (run through ctest)";
    const std::string caminho = std::string(build) + "/lib/libunicodeDll.so";
    void* h = dlopen(caminho.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(h, nullptr) << dlerror();
    EXPECT_NE(dlsym(h, "uniIR"), nullptr);
    for (const char* interno : {"_ZN7unicode15generateUnicodeEPKhtPhPi", "_ZN7unicode6is_NECEPKtitPh",
                                "_ZN7unicode6is_rc5EPKtit", "_ZN7unicode14compare_floatsEPKvS1_"})
        EXPECT_EQ(dlsym(h, interno), nullptr) << interno;
    dlclose(h);
}

// ---- The learned-signal datagram ----

TEST_F(Analise_, LearnedDatagramOfACleanNECFrameGivesAValidCode) {
    const QByteArray datagrama = datagramaSinalIR(sinalNEC(0x00, 0x45));
    ASSERT_LE(datagrama.size(), 400);
    int32_t r = 1;
    const QString codigo = GetIRfromSignal(datagrama, &r);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(codigo, codigoNECIdeal(0x00, 0xFF, 0x45, 0xBA, true));
    EXPECT_TRUE(codigo.startsWith(QStringLiteral("0000 006D ")));
    EXPECT_EQ(VerificaCodigoIR(codigo), TVerificacaoIR::Valido);
    EXPECT_EQ(GeraFramesIR(codigo).size(), 3); // 150 bytes
}

QStringList g_avisos;

TEST_F(Analise_, FailedAnalysisGivesAnEmptyCode) {
    const QByteArray datagrama = datagramaSinalIR(bytesDeDuracoes(semGap(751)));
    int32_t r = 0;
    g_avisos.clear();
    const QtMessageHandler antes = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& m) { g_avisos << m; });
    EXPECT_TRUE(GetIRfromSignal(datagrama, &r).isEmpty());
    qInstallMessageHandler(antes);
    EXPECT_EQ(r, -2);
    // The log says why, with the analysis result.
    ASSERT_EQ(g_avisos.size(), 1);
    EXPECT_EQ(g_avisos[0], QStringLiteral("a análise do sinal IR não deu um código: resultado -2 (1502 bytes de sinal)"));
    EXPECT_EQ(GetIRfromSignal(datagramaSinalIR(QByteArray())), QStringLiteral("0000 006D 0000 0000"));
}

// The programs' analysis writes its trace into the user's cache folder, not
// into the current one; a direct uniIR call still writes "debug.txt" here.
TEST_F(Analise_, TraceOfTheProgramsGoesToTheCacheFolder) {
    const std::filesystem::path cache = std::filesystem::current_path() / "cache";
    const QByteArray antes = qgetenv("XDG_CACHE_HOME");
    qputenv("XDG_CACHE_HOME", QByteArray::fromStdString(cache.string()));
    qunsetenv("ORVIK_IR_TRACE");
    EXPECT_EQ(arquivoTraceIR(), QString::fromStdString((cache / "orvik" / "debug.txt").string()));
    int32_t r = 1;
    EXPECT_FALSE(GetIRfromSignal(datagramaSinalIR(sinalNEC(0x00, 0x45)), &r).isEmpty());
    EXPECT_TRUE(std::filesystem::exists(cache / "orvik" / "debug.txt"));
    EXPECT_FALSE(std::filesystem::exists("debug.txt"));
    EXPECT_TRUE(qEnvironmentVariableIsEmpty("ORVIK_IR_TRACE"));
    std::ifstream f(cache / "orvik" / "debug.txt");
    const std::string trace((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    EXPECT_NE(trace.find("result of is_NEC: 76"), std::string::npos);

    std::vector<uint8_t> sinal = bytesDeDuracoesStd(duracoesNEC(0x00, 0x45));
    std::vector<uint8_t> out(UNIIR_OUT_BYTES);
    int32_t length = static_cast<int32_t>(sinal.size());
    EXPECT_EQ(uniIR(sinal.data(), out.data(), &length), 0);
    EXPECT_TRUE(std::filesystem::exists("debug.txt"));
    if (antes.isNull())
        qunsetenv("XDG_CACHE_HOME");
    else
        qputenv("XDG_CACHE_HOME", antes);
}

} // namespace
