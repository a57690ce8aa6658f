#include "lan/Descoberta.h"

QCoro::Task<TCasamentoCentral> casarESalvarCentral(std::shared_ptr<TBancoDados> banco, TRespostaCentral resposta,
                                                   TRio& rio)
{
    TCasamentoCentral r = add_New_Central(banco, resposta);
    if (r.central)
        co_await r.central->sync(rio);
    co_return r;
}
