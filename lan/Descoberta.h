// Matching discovery answers to the project's centrals. Plain operations on
// the model, shared by the centrals page and the command line.
#pragma once

#include "model/EstruturaDeDados.h"
#include "model/Rio.h"

#include <QMetaType>
#include <QString>

#include <memory>

#include <qcoro/qcorotask.h>

// One central's discovery answer, as decoded by the link.
struct TRespostaCentral {
    QString mac;    // "00-1A-2B-3C-4D-5E"
    QString ip;     // dotted IPv4 of the sender
    QString nome;
    QString versao;
    bool operator==(const TRespostaCentral&) const = default;
};
Q_DECLARE_METATYPE(TRespostaCentral)

// Start of a discovery pass: every central of the project becomes inactive.
void iniciar_tabela_central(TBancoDados& banco);

struct TCasamentoCentral {
    std::shared_ptr<Tcentral> central; // the central the answer belongs to
    bool nova = false;                 // created by this answer
};

// Matches one answer (exact, case-sensitive MAC text; the first equal one wins).
//  Found: ativo = true, IP and versao_firmware from the answer; the stored name stays.
//  Not found: a new central (id 0, icones_id 1, indice 0, mac, nome,
//  versao_firmware, ativo, IP, bancodados_pai) appended to lcentrais.
// The caller saves the central to the cloud (central->sync) and redraws.
TCasamentoCentral add_New_Central(const std::shared_ptr<TBancoDados>& banco, const TRespostaCentral& resposta);

// add_New_Central, then the central's save to the cloud service (record
// sync: update when known, insert when new). A cloud error propagates.
QCoro::Task<TCasamentoCentral> casarESalvarCentral(std::shared_ptr<TBancoDados> banco, TRespostaCentral resposta,
                                                   TRio& rio);
