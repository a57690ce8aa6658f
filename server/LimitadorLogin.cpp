#include "server/LimitadorLogin.h"

#include <algorithm>

int TLimitadorLogin::atraso(int falhas) const
{
    if (falhas < regras_.falhasLivres)
        return 0;
    const int n = std::min(falhas - regras_.falhasLivres, 20);
    const qint64 d = qint64(regras_.atrasoBaseMs) << n;
    return int(std::min<qint64>(d, regras_.atrasoMaximoMs));
}

void TLimitadorLogin::limpar(qint64 nowMs)
{
    if (estados_.size() < 4096)
        return;
    for (auto it = estados_.begin(); it != estados_.end();)
        it = nowMs - it->ultimaFalha > regras_.esquecerAposMs ? estados_.erase(it) : std::next(it);
}

int TLimitadorLogin::espera(const QString& nome, qint64 nowMs)
{
    auto it = estados_.find(nome);
    if (it == estados_.end())
        return 0;
    if (nowMs - it->ultimaFalha > regras_.esquecerAposMs) {
        estados_.erase(it);
        return 0;
    }
    const int d = atraso(it->falhas);
    if (d == 0)
        return 0;
    const qint64 inicio = std::max(nowMs, it->proximo);
    it->proximo = inicio + d;
    return int(inicio - nowMs);
}

void TLimitadorLogin::falhou(const QString& nome, qint64 nowMs)
{
    limpar(nowMs);
    Estado& e = estados_[nome];
    ++e.falhas;
    e.ultimaFalha = nowMs;
    e.proximo = std::max(e.proximo, nowMs + atraso(e.falhas));
}
