#include "lan/LogLink.h"

void TLogLink::acrescentar(const QString& linha)
{
    linhas_.append(linha);
    if (linhas_.size() > maxLinhas)
        linhas_.remove(0, linhas_.size() - maxLinhas);
    emit linhaAcrescentada(linha);
}

void TLogLink::setEditIP(const QString& ip)
{
    if (editIP_ == ip)
        return;
    editIP_ = ip;
    emit editIPAlterado(ip);
}

void TLogLink::setMemoLearning(const QString& codigo)
{
    memoLearning_ = codigo;
    emit memoLearningAlterado(codigo);
}
