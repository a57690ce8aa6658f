// The project as JSON, with the records' field names. Secrets never leave:
// access passwords and user passwords are replaced by a mask.
#pragma once

#include "model/EstruturaDeDados.h"

#include <QJsonArray>
#include <QJsonObject>

namespace ProjetoJson {

QJsonObject central(const Tcentral& c);
QJsonObject usuario(const Tusuario& u);
QJsonObject banco(const TBancoDados& b, const QList<std::shared_ptr<Tcentral>>& centrais);

inline const char* kMascara = "******";

} // namespace ProjetoJson
