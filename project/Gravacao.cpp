#include "project/Gravacao.h"

#include <QDebug>

#include <cstdlib>

namespace {
const QString kRespondeuZero = QStringLiteral("a operação de gravação respondeu 0");
}

CloudError TGravacao::recusado(const QString& oque)
{
    return CloudError(CloudError::Kind::BadAnswer, QStringLiteral("O serviço não aceitou %1.").arg(oque), kRespondeuZero);
}

bool TGravacao::ehRecusa(const CloudError& e)
{
    return e.kind == CloudError::Kind::BadAnswer && e.detalhe == kRespondeuZero;
}

QCoro::Task<TResultado> TGravacao::gravarUma(Sync sync, QString oque)
{
    int r = 0;
    try {
        auto tarefa = sync();
        r = co_await tarefa;
    } catch (const CloudError& e) {
        qWarning().noquote() << "gravação:" << oque << e.detalhe;
        co_return TResultado::falhou(e);
    }
    if (r == 0)
        co_return TResultado::falhou(recusado(oque));
    co_return TResultado::feito();
}

QCoro::Task<TResultado> TGravacao::inserir(std::shared_ptr<TIdObject> rec, Sync sync, QString oque)
{
    Sync envio = sync;
    auto tarefa = gravarUma(std::move(envio), oque);
    TResultado feito = co_await tarefa;
    if (!feito)
        co_return feito;
    if (rec->id <= 0)
        co_return TResultado::falhou(recusado(oque));
    criados_.push_back({std::move(rec), std::move(sync), std::move(oque)});
    co_return TResultado::feito();
}

QCoro::Task<> TGravacao::desfazer()
{
    while (!criados_.empty()) {
        TCriado c = std::move(criados_.back());
        criados_.pop_back();
        if (!c.rec || c.rec->id <= 0)
            continue;
        c.rec->id = -c.rec->id;
        int r = 0;
        try {
            auto tarefa = c.sync();
            r = co_await tarefa;
        } catch (const CloudError& e) {
            qWarning().noquote() << "desfazer:" << c.oque << e.detalhe;
        }
        if (r == 0) {
            c.rec->id = std::abs(c.rec->id); // still stored
            naoDesfeitos_ << c.oque;
        } else {
            c.rec->id = 0; // no longer stored
        }
    }
}
