// How a push ended: the one outcome the Conclusão page and the command line report.
#pragma once

#include <QMetaType>
#include <QString>
#include <QStringList>

struct TResultadoPush {
    enum class Estado {
        Concluido,          // every stage and the end block ran
        ConcluidoComAvisos, // the same, with items left out or sent degraded (avisos)
        Falhou,             // stopped with an error (erro, detalhe)
    };
    // Why a push failed.
    enum class Motivo {
        Nenhum,
        Erro,                // an error inside a stage (a send that failed, a fault)
        TentativasEsgotadas, // the central kept dropping the connection in one stage
        Interrompido,        // the user or the program ended it
    };

    Estado estado = Estado::Concluido;
    Motivo motivo = Motivo::Nenhum;
    QStringList avisos; // in the order they were raised, each once
    QString erro;       // the failure, for the user
    QString detalhe;    // its technical detail ("" when none)
    int etapa = 0;      // the stage it reached (step)
    int objetivo = 0;

    bool concluido() const { return estado != Estado::Falhou; }
    // "Concluído", "Concluído com N avisos" (or "com 1 aviso"), or "Falhou: <erro>".
    QString resumo() const;

    static TResultadoPush concluidoCom(const QStringList& avisos, int etapa, int objetivo);
    static TResultadoPush falha(Motivo motivo, const QString& erro, const QString& detalhe, int etapa, int objetivo);
};

Q_DECLARE_METATYPE(TResultadoPush)
