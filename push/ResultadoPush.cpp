#include "push/ResultadoPush.h"

QString TResultadoPush::resumo() const
{
    switch (estado) {
    case Estado::Concluido:
        return QStringLiteral("Concluído");
    case Estado::ConcluidoComAvisos:
        return avisos.size() == 1 ? QStringLiteral("Concluído com 1 aviso")
                                  : QStringLiteral("Concluído com %1 avisos").arg(avisos.size());
    case Estado::Falhou:
        break;
    }
    return QStringLiteral("Falhou: ") + erro;
}

TResultadoPush TResultadoPush::concluidoCom(const QStringList& avisos, int etapa, int objetivo)
{
    TResultadoPush r;
    r.estado = avisos.isEmpty() ? Estado::Concluido : Estado::ConcluidoComAvisos;
    r.avisos = avisos;
    r.etapa = etapa;
    r.objetivo = objetivo;
    return r;
}

TResultadoPush TResultadoPush::falha(Motivo motivo, const QString& erro, const QString& detalhe, int etapa,
                                     int objetivo)
{
    TResultadoPush r;
    r.estado = Estado::Falhou;
    r.motivo = motivo;
    r.erro = erro;
    r.detalhe = detalhe;
    r.etapa = etapa;
    r.objetivo = objetivo;
    return r;
}
