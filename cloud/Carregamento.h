// Loads a tree of tables with many requests in flight and the result of
// asking them one after the other.
//
// Every request is a node of an ordered tree: the roots are given, and a
// node's answer names its children (a table's rows give the tables of the
// next level). The sequential order is the tree's pre-order: a table, then
// the tables its rows name, row by row. Requests go out as soon as they are
// known, the earliest in that order first, at most maxEmVoo at a time.
// Answers are read as they arrive into staged rows and applied to the
// database strictly in the sequential order, so every list, order and
// parent is the sequential loading's.
//
// A failure at node F ends the loading as the sequential order would: the
// nodes before F are still asked and applied, F's staged rows are applied
// when its table was read (a bad integer keeps the rows before it; a
// malformed text none), nothing after F is applied; requests after F are
// cancelled when in flight and never sent otherwise; then F's error is thrown.
#pragma once

#include "cloud/CloudError.h"

#include <QString>
#include <QVariantList>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class THTTPRIO;

class TCarregamento {
public:
    struct Pedido {
        QString operacao; // a get_tabela_* operation
        QVariantList args;
        // Reads the answer into staged rows. Throws CloudError; the rows read
        // before the failing one stay staged and are applied.
        std::function<void(const QString& xml)> ler;
        // Moves the staged rows into the database; completo is false when
        // the reading failed (only the rows before the failure are staged).
        std::function<void(bool completo)> aplicar;
        // The requests the staged rows name, in sequential order (after ler).
        std::function<std::vector<Pedido>()> seguintes;
    };

    TCarregamento(THTTPRIO& rio, int maxEmVoo);
    ~TCarregamento();
    TCarregamento(const TCarregamento&) = delete;
    TCarregamento& operator=(const TCarregamento&) = delete;

    // Runs the tree; answers when every request has been applied, or throws
    // the first error in the sequential order once nothing of the loading is
    // on the wire any more.
    QCoro::Task<> executar(std::vector<Pedido> raizes);

    // The answer last read in the sequential order (what a shared document
    // parsed one table after the other would hold at the end).
    // None when no table was read.
    std::optional<QString> ultimoXml() const { return ultimoXml_; }

private:
    struct No;
    struct Estado;
    std::shared_ptr<Estado> e_;
    std::optional<QString> ultimoXml_;
};
