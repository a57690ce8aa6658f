// Cameras page (page 7): a step without content.
#pragma once

#include "wizard/Pagina.h"

class TPaginaCameras : public TPagina {
    Q_OBJECT
public:
    explicit TPaginaCameras(TMainEstrutura& w);
};
