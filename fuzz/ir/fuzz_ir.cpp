// Any byte string (up to the link's 32768 bytes) as a learned signal: the
// analysis must stay inside its buffers and give a consistent result.
#include "ir/analysis/uniIR.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <cstring>
#include <unistd.h>
#include <vector>

namespace {
char g_scratch[] = "/tmp/fuzz_ir_XXXXXX";
void removerScratch()
{
    std::error_code erro;
    std::filesystem::remove_all(g_scratch, erro);
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The trace file lands in a scratch directory: the one scripts/fuzz gives,
    // else a private one removed at exit.
    if (const char* dado = std::getenv("ORVIK_FUZZ_SCRATCH"); dado && chdir(dado) == 0)
        return 0;
    if (mkdtemp(g_scratch) && chdir(g_scratch) == 0)
        std::atexit(removerScratch);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > UNIIR_MAX_SIGNAL_BYTES)
        size = UNIIR_MAX_SIGNAL_BYTES;
    // Exactly sized copies so that the sanitizer sees any overrun.
    std::vector<uint8_t> signal(data, data + size);
    std::vector<uint8_t> out(UNIIR_OUT_BYTES, 0xAA);
    int32_t length = static_cast<int32_t>(size);
    const int32_t r = uniIR(signal.empty() ? nullptr : signal.data(), out.data(), &length);
    if (r != 0 && r != -1 && r != -2)
        std::abort();
    if (r == 0) {
        if (length < 4 || length > 754)
            std::abort();
        if (out[0] != 0 || out[1] != 0 || out[2] != 0x6D || out[3] != 0)
            std::abort();
        const int once = out[4] | (out[5] << 8);
        const int rep = out[6] | (out[7] << 8);
        // Every body is 2 * (once + rep) words, up to two more when the once
        // part or the repeated part has an odd number of words.
        const int body = length - 4;
        if (body < 2 * (once + rep) || body > 2 * (once + rep) + 2)
            std::abort();
    }
    if (size != 0 && std::memcmp(signal.data(), data, size) != 0)
        std::abort(); // the input is never written
    return 0;
}
