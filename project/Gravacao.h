// All-or-nothing saves: every record stored through one TGravacao is
// remembered, so that a failure can delete them again, the newest first.
#pragma once

#include "model/EstruturaDeDados.h"
#include "model/Rio.h"
#include "project/Resultado.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

#include <qcoro/qcorotask.h>

class TGravacao {
public:
    using Sync = std::function<QCoro::Task<int>()>;

    explicit TGravacao(TRio& rio) : rio_(rio) {}

    TRio& rio() { return rio_; }

    // One save on the service, nothing kept for undoing it: done, or failed
    // with its CloudError (logged) or, when the service answers 0, a refusal.
    static QCoro::Task<TResultado> gravarUma(Sync sync, QString oque);

    // Inserts a new record (id 0) with its own save; done when stored.
    // oque names the record in the error ("o dispositivo \"Dimmer\"").
    QCoro::Task<TResultado> inserir(std::shared_ptr<TIdObject> rec, Sync sync, QString oque);

    template <class Rec>
    QCoro::Task<TResultado> inserir(std::shared_ptr<Rec> rec, QString oque)
    {
        TRio* rio = &rio_;
        Sync sync = [rec, rio] { return rec->sync(*rio); };
        auto tarefa = inserir(std::static_pointer_cast<TIdObject>(rec), std::move(sync), std::move(oque));
        co_return co_await tarefa;
    }

    // Inserts records that do not depend on each other (the loads of one
    // device, the keys of one keypad); each stored one is appended to
    // destino. Sent one after the other: the service numbers records in the
    // order they arrive and the project loads in that order, so saves sent
    // together (TSalvamentos) would come back in another order.
    // oque names one record of the batch.
    template <class Rec, class Lista>
    QCoro::Task<TResultado> inserirLote(QList<std::shared_ptr<Rec>> recs, Lista* destino,
                                        std::function<QString(const Rec&)> oque)
    {
        for (const auto& rec : recs) {
            auto tarefa = inserir(rec, oque(*rec));
            TResultado r = co_await tarefa;
            if (!r)
                co_return r;
            if (destino)
                destino->append(rec);
        }
        co_return TResultado::feito();
    }

    // Deletes what was stored, the newest first; a deleted record's id
    // becomes 0. A record the service does not delete keeps its id and is
    // named in naoDesfeitos().
    QCoro::Task<> desfazer();

    int salvos() const { return int(criados_.size()); }
    const QStringList& naoDesfeitos() const { return naoDesfeitos_; }

    // The service answered 0: the record was refused (no error was raised).
    static CloudError recusado(const QString& oque);
    static bool ehRecusa(const CloudError& e);

private:
    struct TCriado {
        std::shared_ptr<TIdObject> rec;
        Sync sync;
        QString oque;
    };
    TRio& rio_;
    std::vector<TCriado> criados_;
    QStringList naoDesfeitos_;
};
