// The main window's selection: current and previous record of each level.
#pragma once

#include "model/EstruturaDeDados.h"

class TSelecao {
public:
    std::shared_ptr<TBancoDados> current_bancodados, old_bancodados;
    std::shared_ptr<Tusercentrallocal> current_usercentrallocal, old_usercentrallocal;
    std::shared_ptr<Tcentral> current_central, old_central;
    std::shared_ptr<Tusuario> current_usuario, old_usuario;
    std::shared_ptr<Tdispositivos> current_dispositivo, old_dispositivo;
    std::shared_ptr<Tcargas> current_carga, old_carga;
    std::shared_ptr<Tcenas> current_cena, old_cena;
    std::shared_ptr<Tcenascargasblocos> current_cenacargabloco, old_cenacargabloco;
    std::shared_ptr<Tiavs> current_iav, old_iav;
    std::shared_ptr<Tiavscanais> current_canal, old_canal;
    std::shared_ptr<Tiavsirs> current_ir, old_ir;
    std::shared_ptr<Tkeypad> current_keypad, old_keypad;
    std::shared_ptr<Tkeypadkey> current_keypadkey, old_keypadkey;
    TabelaIcones* current_listaicones = nullptr; // the icon table in use (owned by the database)
    std::shared_ptr<TIdObject> ptodelete;         // record whose removal the next rebuild completes

    // Drops every reference (a new login keeps current_central: see the wizard).
    void clear();
};
