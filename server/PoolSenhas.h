// The threads that do the slow work of passwords (argon2id hashing and
// checking), away from the threads that serve requests. The queue is bounded
// in all and per client address: a job that does not fit is refused at once
// instead of waiting behind others.
#pragma once

#include <QHash>
#include <QString>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class TPoolSenhas {
public:
    struct Limites {
        int threads = 2;
        int fila = 64;        // jobs waiting or running, in all
        int porEndereco = 4;  // of them from one client address
    };
    explicit TPoolSenhas(Limites l);
    ~TPoolSenhas(); // waits for the running jobs; drops the waiting ones
    TPoolSenhas(const TPoolSenhas&) = delete;
    TPoolSenhas& operator=(const TPoolSenhas&) = delete;

    // Queues job (run on a pool thread); false when it does not fit.
    bool enviar(const QString& endereco, std::function<void()> job);
    int pendentes() const;

private:
    struct Job {
        QString endereco;
        std::function<void()> fn;
    };
    void trabalhar();

    Limites l_;
    mutable std::mutex m_;
    std::condition_variable cv_;
    std::deque<Job> fila_;
    QHash<QString, int> porEndereco_;
    int total_ = 0;
    bool parar_ = false;
    std::vector<std::thread> threads_;
};
