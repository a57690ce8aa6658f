// Restores a project document into one of the user's centrals through the
// service's saves: parents first, new ids mapped, every reference rewired
// (scene steps to loads, IR channels and IR buttons; keypad keys and access
// passwords to scenes). All-or-nothing: on a failure what the import stored
// is deleted again.
#pragma once

#include "model/EstruturaDeDados.h"
#include "model/Rio.h"
#include "project/Resultado.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

#include <qcoro/qcorotask.h>

class TImportacaoProjeto {
public:
    explicit TImportacaoProjeto(TRio& rio) : rio_(rio) {}

    // One line per top-level record of origem with what it holds, and the
    // number of records an import creates (what --dry-run shows).
    static QStringList plano(const Tcentral& origem);
    static int registros(const Tcentral& origem);
    // True when the central holds devices, IR blasters, scenes or keypads.
    static bool temRegistros(const Tcentral& central);

    // Deletes every device, IR blaster, scene and keypad of the (fully
    // loaded) central, with what they hold.
    QCoro::Task<TResultado> apagarRegistros(std::shared_ptr<Tcentral> central);

    // Creates origem's records in destino (the lists of destino in memory
    // as well), under the central's link uclId.
    QCoro::Task<TResultado> importar(const Tcentral& origem, std::shared_ptr<Tcentral> destino, int uclId);

    // References of the file to records it does not hold (kept as 0).
    const QStringList& avisos() const { return avisos_; }
    // After a failure: records the rollback could not delete.
    const QStringList& naoDesfeitos() const { return naoDesfeitos_; }
    // Saves done so far and the total (the rollback not counted).
    std::function<void(int feitos, int total)> progresso;

private:
    TRio& rio_;
    QStringList avisos_, naoDesfeitos_;
};
