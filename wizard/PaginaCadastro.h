// Registration page: the twelve boxes, the checks, the save of the new user.
#pragma once

#include "wizard/Pagina.h"

class QLabel;
class QLineEdit;

class TPaginaCadastro : public TPagina {
    Q_OBJECT
public:
    TPaginaCadastro(const TServicosPagina& s, QObject* parent);

    int paginaAnterior(int) const override { return PaginaLogin; }

    void CadastrarUsuarioClick();
    // Checks and saves (the caller runs it guarded).
    QCoro::Task<> cadastrar();
    // The new user as typed in the boxes.
    std::shared_ptr<Tusuario> usuarioDoFormulario() const;

    static const QString textoEspera; // "Salvando no servidor. Aguarde."

private:
    void criarControles();

    // Tab order as listed
    QLineEdit* EditCadastroUsuario = nullptr;
    QLineEdit* EditCadastroEndEndereco = nullptr;
    QLineEdit* EditCadastroEndNumero = nullptr;
    QLineEdit* EditCadastroNome = nullptr;
    QLineEdit* EditCadastroEndComplemento = nullptr;
    QLineEdit* EditCadastroEndBairro = nullptr;
    QLineEdit* EditCadastroEndCep = nullptr;
    QLineEdit* EditCadastroSenha = nullptr;
    QLineEdit* EditCadastroSenhaConfirma = nullptr;
    QLineEdit* EditCadastroEndCidade = nullptr;
    QLineEdit* EditCadastroEndUF = nullptr;
    QLineEdit* EditCadastroEmail = nullptr;
    QLabel* LabelError = nullptr;
};
