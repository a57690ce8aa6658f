// Registration page: the twelve boxes, the checks, the save of the new user.
#pragma once

#include "wizard/Pagina.h"

class TPaginaCadastro : public TPagina {
    Q_OBJECT
public:
    explicit TPaginaCadastro(TMainEstrutura& w);

    void CadastrarUsuarioClick();
    // Checks and saves (the caller runs it guarded).
    QCoro::Task<> cadastrar();
    // The new user as typed in the boxes.
    std::shared_ptr<Tusuario> usuarioDoFormulario() const;

    static const QString textoEspera; // "Salvando no servidor. Aguarde."
};
