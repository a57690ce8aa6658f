// The service's counters, answered in the Prometheus text format: requests by
// operation and status, a latency histogram, failed logins and open
// connections. Safe to update from every serving thread.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <array>
#include <atomic>
#include <functional>
#include <mutex>

class TMetricas {
public:
    void pedido(const QString& operacao, int status, double segundos);
    void loginFalhou() { ++loginsFalhos_; }
    // The number of open connections, read when the text is made.
    void setConexoes(std::function<int()> f) { conexoes_ = std::move(f); }
    // More counters (cached answers, grouped saves), read when the text is made.
    struct Contador {
        QByteArray nome, ajuda;
        std::function<quint64()> valor;
    };
    void adicionarContador(Contador c)
    {
        std::lock_guard g(m_);
        contadores_.append(std::move(c));
    }
    QByteArray texto() const;

    static constexpr std::array<double, 12> kLimites{0.0005, 0.001, 0.0025, 0.005, 0.01, 0.025,
                                                      0.05,   0.1,   0.25,   0.5,   1,    2.5};

private:
    mutable std::mutex m_;
    QHash<QPair<QString, int>, quint64> pedidos_;
    std::array<quint64, kLimites.size() + 1> baldes_{};
    double soma_ = 0;
    quint64 contagem_ = 0;
    std::atomic<quint64> loginsFalhos_{0};
    std::function<int()> conexoes_;
    QList<Contador> contadores_;
};
