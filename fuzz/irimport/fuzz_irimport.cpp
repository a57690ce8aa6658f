// Any text as a public .ir code file: the importer reports what it cannot
// take and writes only codes that pass the send checks; the decoder reads
// any text without failing, and every written parsed code decodes.
#include "ir/BancoIR.h"
#include "ir/FuncoesIR.h"
#include "ir/ImportadorIR.h"
#include "ir/ProtocolosIR.h"

#include <QString>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 65536)
        return 0;
    const QByteArray dados(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    TBancoIR banco;
    TImportadorIR imp(banco);
    imp.importarTextoIR(dados, QStringLiteral("fuzz.ir"), QStringLiteral("TVs"), QStringLiteral("Marca"),
                        QStringLiteral("Modelo"));
    const auto& r = imp.relatorio();
    if (r.funcoesNovas != banco.funcoes.size() || r.erros.size() != r.totalIgnorados())
        std::abort();
    for (const TFuncaoIR& f : banco.funcoes) {
        if (VerificaCodigoIR(f.funcao_funcao) != TVerificacaoIR::Valido)
            std::abort();
        if (f.nome_funcao.isEmpty() || f.nome_funcao.size() > 40)
            std::abort();
        (void)decodificaIR(f.funcao_funcao);
    }
    // The decoder over the raw text.
    (void)decodificaIR(QString::fromLatin1(dados.left(8192)));
    return 0;
}
