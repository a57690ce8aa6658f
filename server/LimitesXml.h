// A linear pass over a request's XML before it is parsed: refuses documents
// over the bounds of what a request of this service can need (attributes per
// element, nesting, name lengths, element count), so that no request costs
// more than a linear read. What it does not understand it leaves to the parser.
#pragma once

#include <QByteArray>
#include <QString>

namespace LimitesXml {

struct Limites {
    int atributosPorElemento = 32;
    int profundidade = 32;
    int nome = 256;
    int elementos = 4096;
};

// Empty when within the bounds, else a Portuguese text saying which was passed.
QString verificar(const QByteArray& xml, const Limites& l = {});

} // namespace LimitesXml
