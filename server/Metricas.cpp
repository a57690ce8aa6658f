#include "server/Metricas.h"

#include <algorithm>

void TMetricas::pedido(const QString& operacao, int status, double segundos)
{
    const auto it = std::lower_bound(kLimites.begin(), kLimites.end(), segundos);
    std::lock_guard g(m_);
    ++pedidos_[qMakePair(operacao, status)];
    ++baldes_[size_t(it - kLimites.begin())];
    soma_ += segundos;
    ++contagem_;
}

QByteArray TMetricas::texto() const
{
    QByteArray t;
    std::lock_guard g(m_);
    t += "# HELP orvik_requests_total Requests answered, by operation and HTTP status.\n"
         "# TYPE orvik_requests_total counter\n";
    QList<QPair<QString, int>> chaves = pedidos_.keys();
    std::sort(chaves.begin(), chaves.end());
    for (const auto& k : chaves)
        t += "orvik_requests_total{operation=\"" + k.first.toUtf8() + "\",status=\"" + QByteArray::number(k.second)
            + "\"} " + QByteArray::number(pedidos_.value(k)) + '\n';
    t += "# HELP orvik_request_duration_seconds Time from a request's head to its answer.\n"
         "# TYPE orvik_request_duration_seconds histogram\n";
    quint64 acumulado = 0;
    for (size_t i = 0; i < kLimites.size(); ++i) {
        acumulado += baldes_[i];
        t += "orvik_request_duration_seconds_bucket{le=\"" + QByteArray::number(kLimites[i]) + "\"} "
            + QByteArray::number(acumulado) + '\n';
    }
    t += "orvik_request_duration_seconds_bucket{le=\"+Inf\"} " + QByteArray::number(contagem_) + '\n';
    t += "orvik_request_duration_seconds_sum " + QByteArray::number(soma_, 'g', 12) + '\n';
    t += "orvik_request_duration_seconds_count " + QByteArray::number(contagem_) + '\n';
    t += "# HELP orvik_failed_logins_total Logins refused (wrong name or password, or refused while slowed down).\n"
         "# TYPE orvik_failed_logins_total counter\n"
         "orvik_failed_logins_total "
        + QByteArray::number(loginsFalhos_.load()) + '\n';
    t += "# HELP orvik_open_connections Open client connections.\n"
         "# TYPE orvik_open_connections gauge\n"
         "orvik_open_connections "
        + QByteArray::number(conexoes_ ? conexoes_() : 0) + '\n';
    for (const Contador& c : contadores_)
        t += "# HELP " + c.nome + ' ' + c.ajuda + "\n# TYPE " + c.nome + " counter\n" + c.nome + ' '
            + QByteArray::number(c.valor()) + '\n';
    return t;
}
