#include "project/AlteracoesPendentes.h"

TAlteracoesPendentes::Pendente* TAlteracoesPendentes::entrada(const TIdObject* rec)
{
    const auto it = pendentes_.find(rec);
    if (it == pendentes_.end())
        return nullptr;
    if (it->second.registro.lock().get() != rec) {
        pendentes_.erase(it);
        return nullptr;
    }
    return &it->second;
}

void TAlteracoesPendentes::marcar(const std::shared_ptr<TIdObject>& rec)
{
    if (!rec)
        return;
    for (auto it = pendentes_.begin(); it != pendentes_.end();)
        it = it->second.registro.expired() ? pendentes_.erase(it) : std::next(it);
    pendentes_[rec.get()] = Pendente{rec, ++geracao_};
}

bool TAlteracoesPendentes::pendente(const TIdObject* rec) { return rec && entrada(rec); }

quint64 TAlteracoesPendentes::geracao(const TIdObject* rec)
{
    const Pendente* p = rec ? entrada(rec) : nullptr;
    return p ? p->geracao : 0;
}

void TAlteracoesPendentes::limpar(const TIdObject* rec, quint64 geracao)
{
    const Pendente* p = rec ? entrada(rec) : nullptr;
    if (p && p->geracao == geracao)
        pendentes_.erase(rec);
}
