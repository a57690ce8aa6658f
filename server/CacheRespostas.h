// The answers of the reads, kept per user, operation and values together with
// the change counter they were read at (TBancoServidor::geracaoDaLeitura). An
// answer is given again only while that counter is unchanged, so a save
// committed before a read began is always in the read's answer, whichever
// thread or process made it. Shared by the serving threads; bounded in bytes
// (the oldest answers leave first).
#pragma once

#include "cloud/Soap.h"

#include <QByteArray>
#include <QHash>

#include <atomic>
#include <deque>
#include <mutex>

class TCacheRespostas {
public:
    explicit TCacheRespostas(qsizetype limiteBytes) : limite_(limiteBytes) {}

    // The key of a request of user userId (its operation and every value).
    static QByteArray chave(int userId, const TSoapRequest& req);
    // The answer kept under chave at that counter; a null QByteArray when none.
    QByteArray procurar(const QByteArray& chave, qint64 geracao);
    // Keeps an answer read at that counter (an answer over an eighth of the
    // limit is not kept).
    void guardar(const QByteArray& chave, qint64 geracao, const QByteArray& corpo);

    quint64 acertos() const { return acertos_.load(); }
    quint64 faltas() const { return faltas_.load(); }
    qsizetype bytes() const;

private:
    struct Entrada {
        qint64 geracao = 0;
        QByteArray corpo;
        quint64 ordem = 0;
    };
    static qsizetype custo(const QByteArray& chave, const QByteArray& corpo) { return chave.size() + corpo.size() + 96; }

    const qsizetype limite_;
    mutable std::mutex m_;
    QHash<QByteArray, Entrada> entradas_;
    std::deque<std::pair<QByteArray, quint64>> fila_; // oldest first; stale pairs are skipped
    qsizetype bytes_ = 0;
    quint64 proxima_ = 0;
    std::atomic<quint64> acertos_{0}, faltas_{0};
};
