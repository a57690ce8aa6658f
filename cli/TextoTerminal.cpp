#include "cli/TextoTerminal.h"

QString escaparControles(const QString& texto)
{
    QString r;
    r.reserve(texto.size());
    for (const QChar ch : texto) {
        switch (ch.unicode()) {
        case '\n':
            r += QStringLiteral("\\n");
            continue;
        case '\r':
            r += QStringLiteral("\\r");
            continue;
        case '\t':
            r += QStringLiteral("\\t");
            continue;
        case '\\':
            r += QStringLiteral("\\\\");
            continue;
        default:
            break;
        }
        if (ch.category() == QChar::Other_Control || ch.category() == QChar::Other_Format)
            r += QStringLiteral("\\u%1").arg(ch.unicode(), 4, 16, QLatin1Char('0'));
        else
            r += ch;
    }
    return r;
}
