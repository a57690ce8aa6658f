#include "wizard/PaginaCadastro.h"

#include <QLabel>
#include <QLineEdit>

const QString TPaginaCadastro::textoEspera = QStringLiteral("Salvando no servidor. Aguarde.");

TPaginaCadastro::TPaginaCadastro(TMainEstrutura& w) : TPagina(w)
{
    ligar(QStringLiteral("Image67"), [this] { CadastrarUsuarioClick(); });
    ligar(QStringLiteral("Image68"), [this] { w_.ToLoginOnClick(); });
    ligar(QStringLiteral("Image69"), [this] { w_.Image69Click(); });
}

std::shared_ptr<Tusuario> TPaginaCadastro::usuarioDoFormulario() const
{
    auto u = std::make_shared<Tusuario>();
    u->nomecadastro = w_.EditCadastroUsuario->text();
    u->logradouro = w_.EditCadastroEndEndereco->text();
    u->numero = w_.EditCadastroEndNumero->text();
    u->nome = w_.EditCadastroNome->text();
    u->complemento = w_.EditCadastroEndComplemento->text();
    u->bairro = w_.EditCadastroEndBairro->text();
    u->cep = w_.EditCadastroEndCep->text();
    u->senha = w_.EditCadastroSenha->text();
    u->cidade = w_.EditCadastroEndCidade->text();
    u->uf = w_.EditCadastroEndUF->text();
    u->email = w_.EditCadastroEmail->text();
    u->pais = QString();
    u->telefone1 = QString();
    u->telefone2 = QString();
    return u;
}

void TPaginaCadastro::CadastrarUsuarioClick()
{
    w_.executar(QStringLiteral("CadastrarUsuarioClick"), [this]() -> QCoro::Task<> {
        auto tarefa = cadastrar();
        co_await tarefa;
    });
}

QCoro::Task<> TPaginaCadastro::cadastrar()
{
    w_.LabelError->clear();
    auto u = usuarioDoFormulario();
    const QString erro = TSessao::validarCadastro(*u, w_.EditCadastroSenhaConfirma->text());
    if (!erro.isEmpty()) {
        w_.LabelError->setText(erro);
        co_return;
    }
    w_.mostrarEspera(textoEspera);
    int id = 0;
    try {
        auto tarefa = w_.sessao().cadastrarUsuario(u);
        id = co_await tarefa;
    } catch (...) {
        w_.fecharEspera();
        throw; // the general error report shows it; the page stays as it was
    }
    w_.fecharEspera();
    if (id > 0) {
        w_.EditUsuario->setText(u->nome);
        w_.EditSenha->setText(u->senha);
        w_.Home();
    } else {
        w_.LabelError->setText(TSessao::msgUsuarioRecusado);
    }
}
