// Cameras page (page 7): a step without content.
#pragma once

#include "wizard/Pagina.h"

class TPaginaCameras : public TPagina {
    Q_OBJECT
public:
    TPaginaCameras(const TServicosPagina& s, QObject* parent);

    int paginaAnterior(int) const override { return PaginaDispositivos; }
};
