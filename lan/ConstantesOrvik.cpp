#include "lan/ConstantesOrvik.h"

QString textoStatusCentral(int codigo)
{
    if (codigo >= 0 && codigo < int(IR_EXP_STATOS_STR.size()))
        return IR_EXP_STATOS_STR[size_t(codigo)];
    return QStringLiteral("Status desconhecido ") + QString::number(codigo);
}
