// Deletions of the project's records with their cascades. A deleted record is
// marked (its id negated) and deleted on the service; the service's save also
// takes it out of its table. A record never stored (id 0) has nothing to
// delete there (negating 0 would insert it). The record that the selection
// names as ptodelete is taken out of its table by the next carousel rebuild;
// a failed deletion restores its id and clears that mark, so it keeps its
// place. Independent deletions (a device, its blaster, its keypads) go out
// together and are awaited in order.
#pragma once

#include "model/EstruturaDeDados.h"
#include "model/Selecao.h"
#include "project/Resultado.h"

#include <functional>
#include <memory>

#include <qcoro/qcorotask.h>

class TRio;

class TExclusao {
public:
    using Sync = std::function<QCoro::Task<int>()>;

    TExclusao(TRio& rio, TSelecao& sel) : rio_(rio), sel_(sel) {}

    // The central (its links to users go with it on the service).
    QCoro::Task<TResultado> apagarCentral(std::shared_ptr<Tcentral> c);
    // The device, its IR blaster (linked, or the blaster of the same MAC on
    // the central) and the keypads of the same module; central is the one
    // whose records the page shows.
    QCoro::Task<TResultado> apagarDispositivo(std::shared_ptr<Tdispositivos> d, std::shared_ptr<Tcentral> central);
    // The IR blaster; once deleted no device keeps it as its blaster.
    QCoro::Task<TResultado> apagarIAV(std::shared_ptr<Tiavs> v);
    QCoro::Task<TResultado> apagarCanal(std::shared_ptr<Tiavscanais> c);
    QCoro::Task<TResultado> apagarIR(std::shared_ptr<Tiavsirs> ir);
    QCoro::Task<TResultado> apagarCortina(std::shared_ptr<Tcargas> c);

    // Shown when the service did not delete a record and said nothing.
    static const QString textoFalha; // "Não foi possível excluir no servidor. O item foi mantido; tente novamente."

private:
    // One record: remover takes a never-stored record out of its table
    // (empty: the next rebuild does, through ptodelete).
    QCoro::Task<TResultado> apagar(std::shared_ptr<TIdObject> rec, Sync sync, std::function<void()> remover = {});
    template <class Rec>
    Sync syncDe(const std::shared_ptr<Rec>& rec)
    {
        TRio* rio = &rio_;
        return [rec, rio] { return rec->sync(*rio); };
    }

    TRio& rio_;
    TSelecao& sel_;
};
