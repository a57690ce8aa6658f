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
    // a sweep at most once a second, so that many names cost linear time
    if (estados_.size() < 4096 || nowMs - ultimaLimpeza_ < 1000)
        return;
    ultimaLimpeza_ = nowMs;
    for (auto it = estados_.begin(); it != estados_.end();)
        it = it->pendentes == 0 && nowMs - it->ultimaFalha > regras_.esquecerAposMs ? estados_.erase(it) : std::next(it);
}

TLimitadorLogin::Estado* TLimitadorLogin::vigente(const QString& k, qint64 nowMs)
{
    auto it = estados_.find(k);
    if (it == estados_.end())
        return nullptr;
    if (it->pendentes == 0 && nowMs - it->ultimaFalha > regras_.esquecerAposMs) {
        estados_.erase(it);
        return nullptr;
    }
    return &*it;
}

int TLimitadorLogin::espera(const QString& nome, qint64 nowMs)
{
    Estado* e = vigente(chave(nome, {}), nowMs);
    if (!e)
        return 0;
    const int d = atraso(e->falhas);
    if (d == 0)
        return 0;
    const qint64 inicio = std::max(nowMs, e->proximo);
    e->proximo = inicio + d;
    return int(inicio - nowMs);
}

int TLimitadorLogin::tentar(const QString& nome, const QString& endereco, qint64 nowMs, int esperaMinimaMs)
{
    const QString k = chave(nome, endereco);
    Estado* e = vigente(k, nowMs);
    const int doNome = pendentesNome_.value(nome);
    if (doNome >= regras_.pendentesPorNome)
        return -1;
    if (e && (e->falhas > 0 ? e->pendentes > 0 : e->pendentes >= regras_.pendentesSemFalha))
        return -1;
    if (!e)
        e = &estados_[k];
    ++e->pendentes;
    pendentesNome_[nome] = doNome + 1;
    return int(std::max<qint64>({0, e->proximo - nowMs, esperaMinimaMs}));
}

void TLimitadorLogin::concluir(const QString& nome, const QString& endereco, bool ok, qint64 nowMs)
{
    const QString k = chave(nome, endereco);
    auto it = estados_.find(k);
    if (it != estados_.end() && it->pendentes > 0)
        --it->pendentes;
    auto p = pendentesNome_.find(nome);
    if (p != pendentesNome_.end() && --*p <= 0)
        pendentesNome_.erase(p);
    if (!ok) {
        falhouChave(k, nowMs);
    } else if (it != estados_.end()) {
        if (it->pendentes == 0)
            estados_.erase(it);
        else
            it->falhas = 0;
    }
}

void TLimitadorLogin::cancelar(const QString& nome, const QString& endereco)
{
    auto it = estados_.find(chave(nome, endereco));
    if (it != estados_.end()) {
        if (it->pendentes > 0)
            --it->pendentes;
        if (it->pendentes == 0 && it->falhas == 0)
            estados_.erase(it);
    }
    auto p = pendentesNome_.find(nome);
    if (p != pendentesNome_.end() && --*p <= 0)
        pendentesNome_.erase(p);
}

void TLimitadorLogin::falhouChave(const QString& k, qint64 nowMs)
{
    limpar(nowMs);
    Estado& e = estados_[k];
    ++e.falhas;
    e.ultimaFalha = nowMs;
    e.proximo = std::max(e.proximo, nowMs + atraso(e.falhas));
}

int TLimitadorLogin::falhas(const QString& nome) const
{
    int n = 0;
    const QString prefixo = nome + QChar(0);
    for (auto it = estados_.cbegin(); it != estados_.cend(); ++it)
        if (it.key().startsWith(prefixo))
            n += it->falhas;
    return n;
}

bool TLimitadorCadastro::permitir(const QString& endereco, qint64 nowMs)
{
    if (baldes_.size() > 4096)
        for (auto it = baldes_.begin(); it != baldes_.end();)
            it = nowMs - it->quando > qint64(rajada_) * intervaloMs_ ? baldes_.erase(it) : std::next(it);
    auto it = baldes_.find(endereco);
    if (it == baldes_.end())
        it = baldes_.insert(endereco, {double(rajada_), nowMs});
    it->fichas = std::min<double>(rajada_, it->fichas + double(nowMs - it->quando) / intervaloMs_);
    it->quando = nowMs;
    if (it->fichas < 1)
        return false;
    it->fichas -= 1;
    return true;
}
