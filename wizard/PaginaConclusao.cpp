#include "wizard/PaginaConclusao.h"

TPaginaConclusao::TPaginaConclusao(TMainEstrutura& w) : TPagina(w)
{
    ligar(QStringLiteral("Image41"), [this] { EnviarConfiguracoesClick(); });
    ligar(QStringLiteral("Image42"), [this] { w_.PreviousPageButtonClick(); });
    ligar(QStringLiteral("Image43"), [this] { w_.goCentrais(); });
}

void TPaginaConclusao::EnviarConfiguracoesClick()
{
    // TODO: the confirmation, the reload and the push.
}
