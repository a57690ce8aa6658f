// Records whose changes no save has stored yet. A tile bound to one shows it
// modified, so a rebuilt carousel keeps what its old tiles had not saved.
// One registry per editing service (the window's), not per process.
#pragma once

#include "model/EstruturaDeDados.h"

#include <QtGlobal>

#include <memory>
#include <unordered_map>

class TAlteracoesPendentes {
public:
    void marcar(const std::shared_ptr<TIdObject>& rec);
    bool pendente(const TIdObject* rec);
    // Changes counter of the record (moves on at every marcar).
    quint64 geracao(const TIdObject* rec);
    // Clears the mark unless the record changed again after geracao.
    void limpar(const TIdObject* rec, quint64 geracao);

private:
    struct Pendente {
        std::weak_ptr<TIdObject> registro;
        quint64 geracao = 0;
    };
    // The entry of a live record (an address reused by a new record is not it).
    Pendente* entrada(const TIdObject* rec);

    std::unordered_map<const TIdObject*, Pendente> pendentes_;
    quint64 geracao_ = 0;
};
