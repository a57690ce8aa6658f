// Internal functions of the IR analysis library (not exported from the shared
// library; the tests link the objects directly).
#pragma once

#include <cstdint>

namespace unicode {

// The whole analysis (see uniIR). signal holds *length bytes; out receives the
// words, *length their number.
int32_t generateUnicode(const uint8_t* signal, uint16_t carrier, uint8_t* out, int32_t* length);

// NEC recogniser over the converted words W[0..count-1]. On acceptance writes
// the ideal code into out and returns its word count (76 or 72); otherwise a
// negative reason: -5 carrier, -1/-2/-3 leader, -2 gap word, -10 bits,
// -13 space after the stop mark, -4 repeat form, -11 command check.
int32_t is_NEC(const uint16_t* W, int32_t count, uint16_t carrier, uint8_t* out);

// RC5 recogniser gate: accepts carrier words 112-118 only (1), else 0.
int32_t is_rc5(const uint16_t* W, int32_t count, uint16_t carrier);

// qsort order of doubles, larger first.
int compare_floats(const void* a, const void* b);

// Tolerance tables by duration value in ticks.
double toleranciaAgrupamento(uint32_t ticks);
double toleranciaConversaoMarca(uint32_t ticks);
double toleranciaConversaoEspaco(uint32_t ticks);

} // namespace unicode
