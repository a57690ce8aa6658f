// Registration page: the checks and their messages, the tab order, the
// service errors (service down here; acceptance against the service is in
// the login integration test).
#include "Ajuda.h"
#include "common/JanelaDeTeste.h"
#include "model/Temporizador.h"
#include "widgets/Image.h"
#include "wizard/ExecutorAcoes.h"
#include "wizard/Paginas.h"
#include "wizard/RelatorErros.h"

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
        w->navegacao().irPara(PaginaCadastro);
    }
    void preencher(const Caso& c)
    {
        w->findChild<QLineEdit*>(QStringLiteral("EditCadastroNome"))->setText(QString::fromUtf8(c.nome));
        w->findChild<QLineEdit*>(QStringLiteral("EditCadastroSenha"))->setText(QString::fromUtf8(c.senha));
        w->findChild<QLineEdit*>(QStringLiteral("EditCadastroSenhaConfirma"))->setText(QString::fromUtf8(c.confirma));
        w->findChild<QLineEdit*>(QStringLiteral("EditCadastroEmail"))->setText(QString::fromUtf8(c.email));
        w->findChild<QLineEdit*>(QStringLiteral("EditCadastroUsuario"))->setText(QString::fromUtf8(c.nomecadastro));
    }
    std::unique_ptr<TMainEstrutura> w;
};

TEST_F(Cadastro, VerificacoesNaOrdemComSuasMensagens)
{
    int chamadas = 0;
    QObject::connect(&w->contexto().sessao, &TSessao::serviceCallStarted, [&] { ++chamadas; });
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.mensagem);
        preencher(c);
        ajuda::clicar(w->navegacao().botao(QStringLiteral("Image67")));
        ajuda::esperar([&] { return !w->acoes().ocupado(); });
        EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("LabelError"))->text(), QString::fromUtf8(c.mensagem));
        EXPECT_EQ(w->navegacao().paginaAtual(), PaginaCadastro);
        EXPECT_EQ(w->findChild<QLineEdit*>(QStringLiteral("EditCadastroNome"))->text(), QString::fromUtf8(c.nome)) << "boxes kept";
    }
    EXPECT_EQ(chamadas, 0) << "nothing is sent when a check fails";
}

TEST_F(Cadastro, OrdemDeTabulacaoSegueOFormulario)
{
    const QList<QLineEdit*> ordem = {w->findChild<QLineEdit*>(QStringLiteral("EditCadastroUsuario")), w->findChild<QLineEdit*>(QStringLiteral("EditCadastroEndEndereco")), w->findChild<QLineEdit*>(QStringLiteral("EditCadastroEndNumero")),
                                     w->findChild<QLineEdit*>(QStringLiteral("EditCadastroNome")), w->findChild<QLineEdit*>(QStringLiteral("EditCadastroEndComplemento")), w->findChild<QLineEdit*>(QStringLiteral("EditCadastroEndBairro")),
                                     w->findChild<QLineEdit*>(QStringLiteral("EditCadastroEndCep")), w->findChild<QLineEdit*>(QStringLiteral("EditCadastroSenha")), w->findChild<QLineEdit*>(QStringLiteral("EditCadastroSenhaConfirma")),
                                     w->findChild<QLineEdit*>(QStringLiteral("EditCadastroEndCidade")), w->findChild<QLineEdit*>(QStringLiteral("EditCadastroEndUF")), w->findChild<QLineEdit*>(QStringLiteral("EditCadastroEmail"))};
    for (int i = 0; i + 1 < ordem.size(); ++i)
        EXPECT_EQ(ordem[i]->nextInFocusChain(), ordem[i + 1]) << ordem[i]->objectName().toStdString();
    EXPECT_EQ(w->findChild<QLineEdit*>(QStringLiteral("EditCadastroSenha"))->echoMode(), QLineEdit::Password);
    EXPECT_EQ(w->findChild<QLineEdit*>(QStringLiteral("EditCadastroSenhaConfirma"))->echoMode(), QLineEdit::Password);
    EXPECT_EQ(w->findChild<QLineEdit*>(QStringLiteral("EditCadastroEmail"))->echoMode(), QLineEdit::Normal);
}

TEST_F(Cadastro, FormularioViraUsuarioComEnderecoVazioPermitido)
{
    preencher({"joao", "abc", "abc", "j@x", "João da Silva", ""});
    w->findChild<QLineEdit*>(QStringLiteral("EditCadastroEndCidade"))->setText(QStringLiteral("Recife"));
    auto u = w->pagina<TPaginaCadastro>().usuarioDoFormulario();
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
    ajuda::clicar(w->navegacao().botao(QStringLiteral("Image67")));
    EXPECT_TRUE(w->acoes().ocupado());
    ASSERT_TRUE(ajuda::esperar([&] { return !w->acoes().ocupado(); }, 40000));
    ASSERT_NE(w->erros().caixaMensagem(), nullptr);
    EXPECT_FALSE(w->erros().caixaMensagem()->text().isEmpty());
    EXPECT_EQ(w->navegacao().paginaAtual(), PaginaCadastro);
    EXPECT_TRUE(w->findChild<QLabel*>(QStringLiteral("LabelError"))->text().isEmpty());
    EXPECT_FALSE(w->acoes().esperaVisivel());
}

} // namespace
