// The exported entry point of libunicodeDll.so.
#include "ir/analysis/uniIR.h"
#include "ir/analysis/generateUnicode.h"

extern "C" UNIIR_EXPORT int32_t uniIR(uint8_t* signal, uint8_t* out, int32_t* length) {
    // A process always has a standard output here or none at all, and none is
    // not refused, so the "no standard output" result (-3) does not arise.
    if (!out || !length)
        return -1;
    if (!signal && *length > 0)
        return -1;
    try {
        return unicode::generateUnicode(signal, UNIIR_CARRIER, out, length);
    } catch (...) {
        return -1;
    }
}
