// Group commit of the saves on SQLite, which has one writer at a time. A save
// that finds no other running or waiting is made at once on the caller's own
// connection (its own transaction). Saves that arrive while one runs wait in
// a queue; a thread of its own takes every waiting save, in arrival order,
// into one transaction (each behind a savepoint, so that a failing save undoes
// only itself) and commits it once. Each save is answered only after the
// commit that holds it is durable; when that commit fails, none of them is.
// Other writes take their turn (turno()) between the groups.
#pragma once

#include "server/BancoServidor.h"

#include <QString>
#include <QVariant>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

class TGravacaoEmGrupo {
public:
    using Trabalho = std::function<QVariant(TBancoServidor&)>; // one save; throws on failure
    // The outcome: the save's answer, or nullptr with the reason.
    using Fim = std::function<void(const QVariant* resposta, const QString& erro)>;
    using Conexao = std::function<std::unique_ptr<TBancoServidor>()>; // called on the group's thread

    explicit TGravacaoEmGrupo(Conexao conexao, int maximoPorGrupo = 256);
    ~TGravacaoEmGrupo(); // the waiting saves are made and answered first
    TGravacaoEmGrupo(const TGravacaoEmGrupo&) = delete;
    TGravacaoEmGrupo& operator=(const TGravacaoEmGrupo&) = delete;

    // Makes the save on b (the caller's connection) at once when nothing else
    // writes, else queues it; fim runs once, on this thread or the group's.
    void gravar(TBancoServidor& b, Trabalho t, Fim fim);

    // The write turn for a write outside the groups, held until destroyed.
    class Turno {
    public:
        Turno() = default;
        Turno(Turno&& o) noexcept : g_(o.g_) { o.g_ = nullptr; }
        Turno& operator=(Turno&& o) noexcept
        {
            if (this != &o) {
                if (g_)
                    g_->liberar();
                g_ = o.g_;
                o.g_ = nullptr;
            }
            return *this;
        }
        ~Turno();

    private:
        friend class TGravacaoEmGrupo;
        explicit Turno(TGravacaoEmGrupo* g) : g_(g) {}
        TGravacaoEmGrupo* g_ = nullptr;
    };
    Turno turno();

    // Saves made so far, and the commits that made them durable.
    quint64 gravacoes() const { return gravacoes_.load(); }
    quint64 commits() const { return commits_.load(); }

private:
    struct Item {
        Trabalho trabalho;
        Fim fim;
    };
    void laco();
    void liberar();
    void esperarTurno(std::unique_lock<std::mutex>& l); // takes the turn (m_ held)
    void executarGrupo(TBancoServidor& b, std::deque<Item>& grupo);

    Conexao conexao_;
    const int maximo_;
    std::mutex m_;
    std::condition_variable cvGrupo_; // the group's thread: saves wait and the turn is free
    std::condition_variable cvTurno_; // writes waiting for the turn
    int esperandoTurno_ = 0;
    bool ocupado_ = false; // someone holds the write turn
    bool parar_ = false;
    std::deque<Item> fila_;
    std::atomic<quint64> gravacoes_{0}, commits_{0};
    std::thread thread_;
};
