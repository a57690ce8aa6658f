#include "server/CacheRespostas.h"

QByteArray TCacheRespostas::chave(int userId, const TSoapRequest& req)
{
    // Each part with its length, so that no value can pass for two.
    QByteArray k = QByteArray::number(userId);
    auto parte = [&k](char tipo, const QByteArray& v) {
        k += tipo;
        k += QByteArray::number(v.size());
        k += ':';
        k += v;
    };
    parte('o', req.operacao ? req.operacao->nome.toUtf8() : QByteArray());
    for (const QVariant& v : req.argumentos)
        parte(v.typeId() == QMetaType::QString ? 's' : 'v', v.toString().toUtf8());
    return k;
}

QByteArray TCacheRespostas::procurar(const QByteArray& chave, qint64 geracao)
{
    {
        std::lock_guard g(m_);
        const auto it = entradas_.constFind(chave);
        if (it != entradas_.constEnd() && it->geracao == geracao) {
            ++acertos_;
            return it->corpo;
        }
    }
    ++faltas_;
    return {};
}

void TCacheRespostas::guardar(const QByteArray& chave, qint64 geracao, const QByteArray& corpo)
{
    const qsizetype c = custo(chave, corpo);
    if (c > limite_ / 8 || corpo.isNull())
        return;
    std::lock_guard g(m_);
    auto it = entradas_.find(chave);
    if (it != entradas_.end()) {
        if (it->geracao > geracao)
            return; // a newer answer is kept already
        bytes_ -= custo(chave, it->corpo);
        it->geracao = geracao;
        it->corpo = corpo;
        it->ordem = ++proxima_;
    } else {
        entradas_.insert(chave, {geracao, corpo, ++proxima_});
    }
    bytes_ += c;
    fila_.emplace_back(chave, proxima_);
    while (bytes_ > limite_ && !fila_.empty()) {
        auto [k, ordem] = std::move(fila_.front());
        fila_.pop_front();
        const auto e = entradas_.find(k);
        if (e != entradas_.end() && e->ordem == ordem) {
            bytes_ -= custo(k, e->corpo);
            entradas_.erase(e);
        }
    }
    if (fila_.size() > size_t(entradas_.size()) * 2 + 1024) { // answers replaced many times: drop the stale pairs
        std::deque<std::pair<QByteArray, quint64>> f;
        for (auto& p : fila_) {
            const auto e = entradas_.constFind(p.first);
            if (e != entradas_.constEnd() && e->ordem == p.second)
                f.push_back(std::move(p));
        }
        fila_.swap(f);
    }
}

qsizetype TCacheRespostas::bytes() const
{
    std::lock_guard g(m_);
    return bytes_;
}
