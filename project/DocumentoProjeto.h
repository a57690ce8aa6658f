// A central's whole project as a versioned JSON document (a backup the
// installer keeps): written from the full loading, read back with every
// missing or mistyped field named by its JSON path.
#pragma once

#include "model/EstruturaDeDados.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <memory>

namespace DocumentoProjeto {

inline constexpr int kVersaoFormato = 1;
inline const char* kFormato = "orvik-projeto";

// formato, versao_formato, exportado_em (UTC, ISO 8601), versao_programa and
// the central with its lists (the access passwords included).
QJsonObject exportar(const Tcentral& central, const QDateTime& quando, const QString& versaoPrograma);

// The central of a document, with the file's ids and references, or the
// reasons it was refused (another format version; "central.ldispositivos[0].nome:
// ..." for a missing or mistyped field). Unknown fields are ignored.
struct TLido {
    std::shared_ptr<Tcentral> central;
    QStringList erros;
    bool ok() const { return central && erros.isEmpty(); }
};
TLido ler(const QJsonObject& documento);

} // namespace DocumentoProjeto
