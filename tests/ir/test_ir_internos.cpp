// Internal functions of the analysis library: tolerance tables, the sort
// order of space clusters, the RC5 gate and the NEC recogniser on words.
#include "ir/analysis/generateUnicode.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

using namespace unicode;

namespace {

struct Tolerancia {
    uint32_t ticks;
    double agrupamento;
    double marca;
    double espaco;
};

class Tolerancias : public ::testing::TestWithParam<Tolerancia> {};

TEST_P(Tolerancias, ByDurationValue) {
    const Tolerancia t = GetParam();
    EXPECT_DOUBLE_EQ(toleranciaAgrupamento(t.ticks), t.agrupamento) << t.ticks;
    EXPECT_DOUBLE_EQ(toleranciaConversaoMarca(t.ticks), t.marca) << t.ticks;
    EXPECT_DOUBLE_EQ(toleranciaConversaoEspaco(t.ticks), t.espaco) << t.ticks;
}

INSTANTIATE_TEST_SUITE_P(
    Faixas, Tolerancias,
    ::testing::Values(Tolerancia{0, 0, 0, 0}, Tolerancia{5, 0, 0, 0}, Tolerancia{6, 0.10, 0.10, 0.10},
                      Tolerancia{19, 0.10, 0.10, 0.10}, Tolerancia{20, 0.05, 0.04, 0.04},
                      Tolerancia{49, 0.05, 0.04, 0.04}, Tolerancia{50, 0.03, 0.02, 0.02},
                      Tolerancia{149, 0.03, 0.02, 0.02}, Tolerancia{150, 0.02, 0.01, 0.01},
                      Tolerancia{1499, 0.02, 0.01, 0.01}, Tolerancia{1500, 0.02, 0, 0.01},
                      Tolerancia{1999, 0.02, 0, 0.01}, Tolerancia{2000, 0, 0, 0.01}, Tolerancia{4999, 0, 0, 0.01},
                      Tolerancia{5000, 0, 0, 0}, Tolerancia{65535, 0, 0, 0}));

TEST(CompareFloats, SortsLargerFirst) {
    std::vector<double> v = {200.0, 3000.5, 0.0, 400.25, 3000.5, 12.0};
    std::qsort(v.data(), v.size(), sizeof(double), compare_floats);
    EXPECT_EQ(v, (std::vector<double>{3000.5, 3000.5, 400.25, 200.0, 12.0, 0.0}));
    const double a = 1.0, b = 2.0;
    EXPECT_GT(compare_floats(&a, &b), 0);
    EXPECT_LT(compare_floats(&b, &a), 0);
    EXPECT_EQ(compare_floats(&a, &a), 0);
}

TEST(IsRc5, AcceptsOnlyCarrierWords112To118) {
    const uint16_t w[4] = {10, 20, 30, 40};
    for (uint16_t c : {109, 111, 119, 0})
        EXPECT_EQ(is_rc5(w, 4, c), 0) << c;
    for (uint16_t c : {112, 115, 118})
        EXPECT_EQ(is_rc5(w, 4, c), 1) << c;
}

// Converted words of an NEC frame, its gap and repeat codes, in periods.
std::vector<uint16_t> palavrasNEC(uint8_t a, uint8_t a2, uint8_t c, uint8_t cc, int repeticoes = 3) {
    std::vector<uint16_t> w = {343, 172};
    const uint8_t bytes[4] = {a, a2, c, cc};
    for (int bit = 0; bit < 32; ++bit) {
        w.push_back(21);
        w.push_back(((bytes[bit / 8] >> (bit % 8)) & 1) ? 65 : 22);
    }
    w.push_back(21);
    w.push_back(1673);
    for (int r = 0; r < repeticoes; ++r) {
        w.push_back(343);
        w.push_back(86);
        w.push_back(21);
        w.push_back(3732);
    }
    return w;
}

std::vector<uint16_t> palavrasDe(const std::vector<uint8_t>& out, int n) {
    std::vector<uint16_t> w;
    for (int i = 0; i < n; ++i)
        w.push_back(static_cast<uint16_t>(out[2 * i] | (out[2 * i + 1] << 8)));
    return w;
}

TEST(IsNEC, WritesTheIdealCodeWithItsBits) {
    std::vector<uint8_t> out(2049, 0xEE);
    const auto w = palavrasNEC(0x01, 0xFE, 0x80, 0x7F);
    ASSERT_EQ(is_NEC(w.data(), static_cast<int32_t>(w.size()), 109, out.data()), 76);
    const auto o = palavrasDe(out, 76);
    EXPECT_EQ(o[0], 0x0000);
    EXPECT_EQ(o[1], 0x006D);
    EXPECT_EQ(o[2], 34);
    EXPECT_EQ(o[3], 2);
    EXPECT_EQ(o[4], 0x0157);
    EXPECT_EQ(o[5], 0x00AC);
    // address 0x01: bit 0 set, bits 1-7 clear
    EXPECT_EQ(o[6], 0x0015);
    EXPECT_EQ(o[7], 0x0041);
    EXPECT_EQ(o[9], 0x0016);
    // command 0x80: bit 23 set (words 6 + 2*23 + 1)
    EXPECT_EQ(o[53], 0x0041);
    EXPECT_EQ(o[51], 0x0016);
    EXPECT_EQ(o[70], 0x0015);
    EXPECT_EQ(o[71], 0x0689);
    EXPECT_EQ(o[72], 0x0157);
    EXPECT_EQ(o[73], 0x0056);
    EXPECT_EQ(o[74], 0x0015);
    EXPECT_EQ(o[75], 0x0E94);
    EXPECT_EQ(out[152], 0xEE); // nothing beyond the code
}

struct CasoNEC {
    const char* nome;
    int indice; // word to change (-1: none)
    uint16_t valor;
    int32_t esperado;
};

class IsNECPalavra : public ::testing::TestWithParam<CasoNEC> {};

TEST_P(IsNECPalavra, RangeTests) {
    const CasoNEC c = GetParam();
    auto w = palavrasNEC(0x20, 0xDF, 0x10, 0xEF);
    if (c.indice >= 0)
        w[c.indice] = c.valor;
    std::vector<uint8_t> out(2049, 0);
    EXPECT_EQ(is_NEC(w.data(), static_cast<int32_t>(w.size()), 109, out.data()), c.esperado) << c.nome;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, IsNECPalavra,
    ::testing::Values(CasoNEC{"clean", -1, 0, 76}, CasoNEC{"leader mark 333", 0, 333, -3}, CasoNEC{"leader mark 340", 0, 340, 76},
                      CasoNEC{"leader mark 332", 0, 332, -1}, CasoNEC{"leader mark 353", 0, 353, -3},
                      CasoNEC{"leader mark 354", 0, 354, -1}, CasoNEC{"leader space 160", 1, 160, -3},
                      CasoNEC{"leader space 159", 1, 159, -2}, CasoNEC{"leader space 185", 1, 185, -2},
                      CasoNEC{"leader space 180", 1, 180, 76}, CasoNEC{"leader space 181", 1, 181, -3}, CasoNEC{"gap 1653", 67, 1653, 76},
                      CasoNEC{"gap 1652", 67, 1652, -2}, CasoNEC{"gap 1693", 67, 1693, 76},
                      CasoNEC{"gap 1694", 67, 1694, -2}, CasoNEC{"bit mark 19", 2, 19, 76},
                      CasoNEC{"bit mark 23", 40, 23, 76}, CasoNEC{"bit mark 18", 2, 18, -10},
                      CasoNEC{"bit mark 24", 66 - 2, 24, -10}, CasoNEC{"space 20 is a 0", 3, 20, 76},
                      CasoNEC{"space 23", 3, 23, -10}, CasoNEC{"space 62", 3, 62, -10},
                      CasoNEC{"space 66", 3, 66, -10}, CasoNEC{"mark after gap 161", 68, 161, 72},
                      CasoNEC{"mark after gap 183", 68, 183, 72}, CasoNEC{"mark after gap 291", 68, 291, 76},
                      CasoNEC{"mark after gap 290", 68, 290, -4}, CasoNEC{"mark after gap 393", 68, 393, 76},
                      CasoNEC{"mark after gap 394", 68, 394, -4}, CasoNEC{"second repeat mark 200", 72, 200, -4},
                      CasoNEC{"command check", 51, 22, -11}));

TEST(IsNEC, CarrierWordMustBe106To112) {
    const auto w = palavrasNEC(0x20, 0xDF, 0x10, 0xEF);
    std::vector<uint8_t> out(2049, 0);
    EXPECT_EQ(is_NEC(w.data(), static_cast<int32_t>(w.size()), 105, out.data()), -5);
    EXPECT_EQ(is_NEC(w.data(), static_cast<int32_t>(w.size()), 113, out.data()), -5);
    EXPECT_NE(is_NEC(w.data(), static_cast<int32_t>(w.size()), 106, out.data()), -5);
    EXPECT_NE(is_NEC(w.data(), static_cast<int32_t>(w.size()), 112, out.data()), -5);
}

TEST(IsNEC, WordsBeyondTheEndFailTheirTests) {
    const auto w = palavrasNEC(0x20, 0xDF, 0x10, 0xEF);
    std::vector<uint8_t> out(2049, 0);
    EXPECT_EQ(is_NEC(w.data(), 0, 109, out.data()), -1);
    EXPECT_EQ(is_NEC(w.data(), 1, 109, out.data()), -2);
    EXPECT_EQ(is_NEC(w.data(), 67, 109, out.data()), -2); // no gap word
    EXPECT_EQ(is_NEC(w.data(), 68, 109, out.data()), -4); // frame and gap only
    EXPECT_EQ(is_NEC(w.data(), 76, 109, out.data()), -4); // word 76 missing
    EXPECT_EQ(is_NEC(w.data(), 77, 109, out.data()), 76);
}

} // namespace
