// The project as JSON, with the records' field names. Secrets stay masked
// (access passwords, user passwords) unless a backup asks for them.
#pragma once

#include "model/EstruturaDeDados.h"

#include <QJsonArray>
#include <QJsonObject>

namespace ProjetoJson {

enum class Senhas { Mascaradas, Incluidas };

QJsonObject central(const Tcentral& c, Senhas senhas = Senhas::Mascaradas);
QJsonObject usuario(const Tusuario& u);
QJsonObject dispositivo(const Tdispositivos& d);
QJsonObject iav(const Tiavs& v);
QJsonObject keypad(const Tkeypad& k, Senhas senhas = Senhas::Mascaradas);
QJsonObject icone(const Ticone& i);
QJsonObject gerador(const Tgerador& g);
QJsonObject banco(const TBancoDados& b, const QList<std::shared_ptr<Tcentral>>& centrais);
// Every list of the database: lcentrais (as loaded), lusercentrallocals,
// lusuarios, licones, lgeradores.
QJsonObject bancoInteiro(const TBancoDados& b);

inline const char* kMascara = "******";

} // namespace ProjetoJson
