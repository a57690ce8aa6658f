// Seeding a project from a JSON file (demo and tests): a user, centrals with
// devices and loads, measurement channels, IR blasters with channels and
// buttons, scenes with steps and schedules, keypads with keys and access
// passwords. The format is described in server/README.md.
#pragma once

#include <QJsonObject>
#include <QString>

class TBancoServidor;

struct TResultadoSemente {
    int userId = 0;
    int centrais = 0;
    int linhas = 0; // rows inserted, all tables
};

namespace Semente {

// Reads the file; throws TErroServidor with a Portuguese message naming the
// place of the fault. nome/senha override the file's user name and give the
// password (never stored in the file). The whole project is inserted in one
// transaction: on any error nothing is kept. An existing user with that name
// gets the project added when the password matches; otherwise it is an error.
// With somenteUsuarioNovo, an existing user is left as it is (nothing added,
// centrais 0): a service started again with the same demo does not duplicate it.
TResultadoSemente carregarArquivo(TBancoServidor& banco, const QString& arquivo, const QString& nome,
                                  const QString& senha, bool somenteUsuarioNovo = false);
TResultadoSemente carregar(TBancoServidor& banco, const QJsonObject& projeto, const QString& nome,
                           const QString& senha, bool somenteUsuarioNovo = false);

} // namespace Semente
