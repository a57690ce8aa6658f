// Curtains page (page 3): the curtains of one curtain module.
#pragma once

#include "wizard/Pagina.h"

class TCortinaPanel;

class TPaginaCortinas : public TPagina {
    Q_OBJECT
public:
    explicit TPaginaCortinas(TMainEstrutura& w);

    void AdicionarCortinaClick();
    void RemoveSelectedCortinasClick();
    void removeSelectedCortina();
    // Open, stop, close, verify and icon handlers of a new tile (makeScrollBoxCortinas).
    void anexarPainel(TCortinaPanel* painel, const std::shared_ptr<Tcargas>& carga);
};
