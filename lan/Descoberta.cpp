#include "lan/Descoberta.h"

void iniciar_tabela_central(TBancoDados& banco)
{
    for (const auto& c : banco.lcentrais)
        if (c)
            c->ativo = false;
}

TCasamentoCentral add_New_Central(const std::shared_ptr<TBancoDados>& banco, const TRespostaCentral& resposta)
{
    TCasamentoCentral r;
    if (!banco)
        return r;
    const int i = banco->lcentrais.getIndexByMac(resposta.mac);
    if (i >= 0) {
        r.central = banco->lcentrais.at(i);
        r.central->ativo = true;
        r.central->IP = resposta.ip;
        r.central->versao_firmware = resposta.versao;
        return r;
    }
    auto c = std::make_shared<Tcentral>();
    c->id = 0;
    c->icones_id = 1;
    c->indice = 0;
    c->mac = resposta.mac;
    c->nome = resposta.nome;
    c->versao_firmware = resposta.versao;
    c->ativo = true;
    c->IP = resposta.ip;
    c->bancodados_pai = banco;
    banco->lcentrais.append(c);
    r.central = c;
    r.nova = true;
    return r;
}
