// The IR signal analysis: a learned raw signal (mark and space durations in
// blaster ticks) turned into the word layout of a Pronto-style code.
// Plain C++, no Qt; built as the shared library libunicodeDll.so, whose only
// exported symbol is uniIR.
#pragma once

#include <cstdint>

#if defined(__GNUC__) || defined(__clang__)
#define UNIIR_EXPORT __attribute__((visibility("default")))
#else
#define UNIIR_EXPORT
#endif

// signal: the raw bytes; duration k is bytes 2k (low) and 2k+1 (high); an odd
//         last byte is ignored.
// out:    the word buffer, each word low byte first; must hold at least
//         UNIIR_OUT_BYTES bytes (the largest result is 754 words).
// length: in, the byte count of signal; out, the number of words written.
// Result: 0 success; -1 no memory (or a null buffer); -2 signal too long, a
// body over 248 words, or a space over 0xFFFE after conversion; -3 no usable
// standard output (never on this platform, kept for callers).
// Every call rewrites the trace file "debug.txt" in the current directory (or
// the file the environment variable ORVIK_IR_TRACE names); a trace file that
// cannot be opened is skipped. Not reentrant in the sense that
// two concurrent calls overwrite each other's trace.
extern "C" UNIIR_EXPORT int32_t uniIR(uint8_t* signal, uint8_t* out, int32_t* length);

// Buffer sizes the callers provide.
#define UNIIR_OUT_BYTES 2049          // output buffer, 1024 words and one spare byte
#define UNIIR_MAX_SIGNAL_BYTES 32768  // largest signal buffer the link hands over
#define UNIIR_MAX_DURATIONS 4096      // more durations than this: -2
#define UNIIR_CARRIER 109             // carrier word of every learned code (0x006D)
