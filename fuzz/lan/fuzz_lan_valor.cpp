// Any message through the field extraction and the registration reader.
#include "lan/FuncoesOrvik.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString msg = QString::fromLatin1(reinterpret_cast<const char*>(data), int(size));
    for (const char* alvo : {"MAC%", "V%", "ID%"}) {
        const QString v = GetValorString(msg, QStringLiteral(","), QStringLiteral("%"), QLatin1String(alvo));
        if (v.size() > msg.size())
            __builtin_trap();
    }
    if (size > 2) {
        // Separator and indicator taken from the input too.
        const QString sep{QChar(data[0])};
        const QString ind{QChar(data[1])};
        GetValorString(msg.mid(2), sep, ind, ind);
    }
    const auto r = lerRegistroDispositivo(msg);
    if (r && !msg.startsWith(QStringLiteral("REGISTERED: MAC%")))
        __builtin_trap();
    trimControle(msg);
    paraAscii(msg);
    linhaTCP(msg);
    return 0;
}
