// Any text as an IR code: the size and validity checks, then (for a code that
// passes them) the chunk frames, whose bytes must add up to the code.
#include "ir/FuncoesIR.h"

#include <QString>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace {
char g_scratch[] = "/tmp/fuzz_ircode_XXXXXX";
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
    if (size > 8192)
        return 0;
    const QString codigo = QString::fromLatin1(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    try {
        const bool tamanho = CheckIrSize(codigo, IR_TAMANHO_MAXIMO);
        const bool valido = CheckIrCode(codigo);
        const TVerificacaoIR v = VerificaCodigoIR(codigo);
        if ((v == TVerificacaoIR::Valido) != (tamanho && valido))
            std::abort();
        const QList<QByteArray> quadros = GeraFramesIR(codigo);
        const qsizetype palavras = Explode(QStringLiteral(" "), codigo).size();
        qsizetype bytes = 0;
        for (qsizetype k = 0; k < quadros.size(); ++k) {
            const QByteArray& q = quadros.at(k);
            if (q.size() < 5 || q.size() > 4 + IR_TAMANHO_PEDACO)
                std::abort();
            if (q[0] != 0x09 || q[1] != 0x00 || q[2] != 0x08 || static_cast<uint8_t>(q[3]) != (k & 0xFF))
                std::abort();
            if (k + 1 < quadros.size() && q.size() != 4 + IR_TAMANHO_PEDACO)
                std::abort();
            bytes += q.size() - 4;
        }
        if (bytes != (palavras > 1 ? 2 * (palavras - 1) : 0))
            std::abort();
        if (v == TVerificacaoIR::Valido && !codigo.startsWith(QStringLiteral("FF31")) && quadros.size() > 12)
            std::abort(); // the largest allowed plain code takes 12 frames
    } catch (const EHexInvalido&) {
        // a non-hex word: the send is abandoned with this message
    }
    // The learned-signal path over the same bytes.
    const QByteArray datagrama = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString texto = GetIRfromSignal(datagrama);
    if (!texto.isEmpty() && !texto.startsWith(QStringLiteral("0000 006D ")))
        std::abort();
    return 0;
}
