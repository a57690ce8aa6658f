// Registration page: the checks and their messages, the tab order, the
// service errors (service down here; acceptance against the service is in
// the login integration test).
#include "Ajuda.h"

#include "widgets/Image.h"
#include "wizard/MainEstrutura.h"
#include "wizard/PaginaCadastro.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <memory>

namespace {

struct Caso {
    const char* nome;
    const char* senha;
    const char* confirma;
    const char* email;
    const char* nomecadastro;
    const char* mensagem;
};

const Caso kCasos[] = {
    {"   ", "abc", "abc", "a@b", "Fulano", "O nome do usuário não pode ser núlo"},
    {"", "abc", "abc", "a@b", "Fulano", "O nome do usuário não pode ser núlo"},
    {"joao", "segredo1", "segredo2", "a@b", "Fulano", "A senha do usuário não pode ser nula"},
    {"joao", "  ", "  ", "a@b", "Fulano", "A senha do usuário não pode ser nula"},
    {"joao", "abc", "", "a@b", "Fulano", "A senha do usuário não pode ser nula"},
    {"joao", "abc", "abc", "", "Fulano", "O email do usuário não pode ser nulo"},
    {"joao", "abc", "abc", " ", "", "O email do usuário não pode ser nulo"},
    {"joao", "abc", "abc", "a@b", " ", "O nome de cadastro não pode ser nulo"},
};

class Cadastro : public ::testing::Test {
protected:
    void SetUp() override
    {
        w.reset(ajuda::novaJanela());
        w->ShowCadastro();
    }
    void preencher(const Caso& c)
    {
        w->EditCadastroNome->setText(QString::fromUtf8(c.nome));
        w->EditCadastroSenha->setText(QString::fromUtf8(c.senha));
        w->EditCadastroSenhaConfirma->setText(QString::fromUtf8(c.confirma));
        w->EditCadastroEmail->setText(QString::fromUtf8(c.email));
        w->EditCadastroUsuario->setText(QString::fromUtf8(c.nomecadastro));
    }
    std::unique_ptr<TMainEstrutura> w;
};

TEST_F(Cadastro, VerificacoesNaOrdemComSuasMensagens)
{
    int chamadas = 0;
    QObject::connect(&w->sessao(), &TSessao::serviceCallStarted, [&] { ++chamadas; });
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.mensagem);
        preencher(c);
        ajuda::clicar(w->botao(QStringLiteral("Image67")));
        ajuda::esperar([&] { return !w->ocupado(); });
        EXPECT_EQ(w->LabelError->text(), QString::fromUtf8(c.mensagem));
        EXPECT_EQ(w->paginaAtual(), PaginaCadastro);
        EXPECT_EQ(w->EditCadastroNome->text(), QString::fromUtf8(c.nome)) << "boxes kept";
    }
    EXPECT_EQ(chamadas, 0) << "nothing is sent when a check fails";
}

TEST_F(Cadastro, OrdemDeTabulacaoSegueOFormulario)
{
    const QList<QLineEdit*> ordem = {w->EditCadastroUsuario, w->EditCadastroEndEndereco, w->EditCadastroEndNumero,
                                     w->EditCadastroNome, w->EditCadastroEndComplemento, w->EditCadastroEndBairro,
                                     w->EditCadastroEndCep, w->EditCadastroSenha, w->EditCadastroSenhaConfirma,
                                     w->EditCadastroEndCidade, w->EditCadastroEndUF, w->EditCadastroEmail};
    for (int i = 0; i + 1 < ordem.size(); ++i)
        EXPECT_EQ(ordem[i]->nextInFocusChain(), ordem[i + 1]) << ordem[i]->objectName().toStdString();
    EXPECT_EQ(w->EditCadastroSenha->echoMode(), QLineEdit::Password);
    EXPECT_EQ(w->EditCadastroSenhaConfirma->echoMode(), QLineEdit::Password);
    EXPECT_EQ(w->EditCadastroEmail->echoMode(), QLineEdit::Normal);
}

TEST_F(Cadastro, FormularioViraUsuarioComEnderecoVazioPermitido)
{
    preencher({"joao", "abc", "abc", "j@x", "João da Silva", ""});
    w->EditCadastroEndCidade->setText(QStringLiteral("Recife"));
    auto u = w->paginaCadastro().usuarioDoFormulario();
    EXPECT_EQ(u->id, 0);
    EXPECT_EQ(u->nome, QStringLiteral("joao"));
    EXPECT_EQ(u->nomecadastro, QStringLiteral("João da Silva"));
    EXPECT_EQ(u->cidade, QStringLiteral("Recife"));
    EXPECT_TRUE(u->logradouro.isEmpty() && u->pais.isEmpty() && u->telefone1.isEmpty() && u->telefone2.isEmpty());
    EXPECT_EQ(u->administrador, 0);
}

TEST_F(Cadastro, ServicoForaDoArMostraOErroEFicaNaPagina)
{
    preencher({"joao", "abc", "abc", "j@x", "João", ""});
    ajuda::clicar(w->botao(QStringLiteral("Image67")));
    EXPECT_TRUE(w->ocupado());
    ASSERT_TRUE(ajuda::esperar([&] { return !w->ocupado(); }, 40000));
    ASSERT_NE(w->caixaMensagem(), nullptr);
    EXPECT_FALSE(w->caixaMensagem()->text().isEmpty());
    EXPECT_EQ(w->paginaAtual(), PaginaCadastro);
    EXPECT_TRUE(w->LabelError->text().isEmpty());
    EXPECT_FALSE(w->esperaVisivel());
}

} // namespace
