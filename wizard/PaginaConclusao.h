// Conclusion page (page 9): sending the whole configuration to the central.
#pragma once

#include "wizard/Pagina.h"

class TPaginaConclusao : public TPagina {
    Q_OBJECT
public:
    explicit TPaginaConclusao(TMainEstrutura& w);

    void EnviarConfiguracoesClick();
};
