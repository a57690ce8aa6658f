#include "server/LimitesXml.h"

#include <cstring>

namespace LimitesXml {

namespace {
bool espaco(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
} // namespace

QString verificar(const QByteArray& xml, const Limites& l)
{
    const char* p = xml.constData();
    const char* fim = p + xml.size();
    auto pular = [&](const char* marca) {
        const char* r = static_cast<const char*>(memmem(p, size_t(fim - p), marca, std::strlen(marca)));
        p = r ? r + std::strlen(marca) : fim;
    };
    int profundidade = 0, elementos = 0;
    while (p < fim) {
        const char* lt = static_cast<const char*>(std::memchr(p, '<', size_t(fim - p)));
        if (!lt)
            break;
        p = lt + 1;
        if (p >= fim)
            break;
        if (*p == '?') {
            pular("?>");
            continue;
        }
        if (*p == '!') {
            if (fim - p >= 3 && p[1] == '-' && p[2] == '-')
                pular("-->");
            else if (fim - p >= 8 && std::memcmp(p, "![CDATA[", 8) == 0)
                pular("]]>");
            else
                return {}; // a declaration: the parser refuses it
            continue;
        }
        if (*p == '/') {
            --profundidade;
            pular(">");
            continue;
        }
        if (++elementos > l.elementos)
            return QStringLiteral("XML com elementos demais (mais de %1)").arg(l.elementos);
        if (++profundidade > l.profundidade)
            return QStringLiteral("XML aninhado demais (mais de %1 níveis)").arg(l.profundidade);
        const char* n = p;
        while (p < fim && !espaco(*p) && *p != '/' && *p != '>')
            ++p;
        if (p - n > l.nome)
            return QStringLiteral("Nome de elemento longo demais no XML");
        int atributos = 0;
        for (;;) {
            while (p < fim && espaco(*p))
                ++p;
            if (p >= fim)
                return {};
            if (*p == '>') {
                ++p;
                break;
            }
            if (*p == '/') {
                --profundidade;
                pular(">");
                break;
            }
            if (++atributos > l.atributosPorElemento)
                return QStringLiteral("XML com atributos demais num elemento (mais de %1)").arg(l.atributosPorElemento);
            const char* a = p;
            while (p < fim && *p != '=' && !espaco(*p) && *p != '>' && *p != '/')
                ++p;
            if (p - a > l.nome)
                return QStringLiteral("Nome de atributo longo demais no XML");
            while (p < fim && espaco(*p))
                ++p;
            if (p >= fim || *p != '=')
                return {}; // malformed: the parser says so
            ++p;
            while (p < fim && espaco(*p))
                ++p;
            if (p >= fim || (*p != '"' && *p != '\''))
                return {};
            const char aspa = *p++;
            const char* q = static_cast<const char*>(std::memchr(p, aspa, size_t(fim - p)));
            if (!q)
                return {};
            p = q + 1;
        }
    }
    return {};
}

} // namespace LimitesXml
