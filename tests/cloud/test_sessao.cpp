// Session logic that needs no service: registration checks, link selection,
// list clearing.
#include "cloud/Sessao.h"

#include <gtest/gtest.h>

namespace {
QString s(const char* t) { return QString::fromUtf8(t); }
} // namespace

TEST(Sessao, IsEmptyRemovesOnlySpaces)
{
    struct Case {
        const char* text;
        bool empty;
    };
    const Case cases[] = {{"", true}, {" ", true}, {"   ", true}, {"\t", false}, {" a ", false},
                          {"\n", false}, {"\xc2\xa0", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TSessao::isEmpty(s(c.text)), c.empty);
    }
}

TEST(Sessao, RegistrationChecksInOrder)
{
    struct Case {
        const char* name;
        const char* nome;
        const char* senha;
        const char* confirmacao;
        const char* email;
        const char* nomecadastro;
        const char* expected;
    };
    const Case cases[] = {
        {"valid", "ana", "x1", "x1", "a@b", "Ana", ""},
        {"spaces are kept, not trimmed", " ana ", " x ", " x ", " a ", " A ", ""},
        {"name of three spaces", "   ", "x", "x", "a@b", "Ana", "O nome do usuário não pode ser núlo"},
        {"name checked first", "", "", "", "", "", "O nome do usuário não pode ser núlo"},
        {"empty password", "ana", "", "", "a@b", "Ana", "A senha do usuário não pode ser nula"},
        {"empty confirmation", "ana", "x", " ", "a@b", "Ana", "A senha do usuário não pode ser nula"},
        {"one character differs", "ana", "segredo1", "segredo2", "a@b", "Ana", "A senha do usuário não pode ser nula"},
        {"case differs", "ana", "Segredo", "segredo", "a@b", "Ana", "A senha do usuário não pode ser nula"},
        {"e-mail after the password", "ana", "x", "y", "", "Ana", "A senha do usuário não pode ser nula"},
        {"empty e-mail", "ana", "x", "x", "", "Ana", "O email do usuário não pode ser nulo"},
        {"empty registration name", "ana", "x", "x", "a@b", "  ", "O nome de cadastro não pode ser nulo"},
        {"tab is not empty", "\t", "x", "x", "a@b", "Ana", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tusuario u;
        u.nome = s(c.nome);
        u.senha = s(c.senha);
        u.email = s(c.email);
        u.nomecadastro = s(c.nomecadastro);
        EXPECT_EQ(TSessao::validarCadastro(u, s(c.confirmacao)), s(c.expected));
    }
}

TEST(Sessao, LinksOfACentralAreTheUsersWithLocation1)
{
    TSessao sessao{TConfiguracao::fromEnvironment()};
    sessao.login.Id_Usuario = 4;
    Tcentral c;
    c.id = 8;
    struct L {
        int id, user, central, local;
    };
    for (L l : {L{1, 4, 8, 1}, L{2, 5, 8, 1}, L{3, 4, 9, 1}, L{4, 4, 8, 2}, L{5, 4, 8, 1}}) {
        auto link = std::make_shared<Tusercentrallocal>();
        link->id = l.id;
        link->user_id = l.user;
        link->central_id = l.central;
        link->local_id = l.local;
        c.user_central_local_ref.append(link);
    }
    QList<int> ids;
    for (const auto& l : sessao.linksDaCentral(c))
        ids.append(l->id);
    EXPECT_EQ(ids, (QList<int>{1, 5}));
}

TEST(Sessao, LimparListasKeepsTheUsers)
{
    TSessao sessao{TConfiguracao::fromEnvironment()};
    EXPECT_NO_THROW(sessao.limparlistas()); // no database yet
    auto db = std::make_shared<TBancoDados>();
    db->licones.append(std::make_shared<Ticone>());
    db->lgeradores.append(std::make_shared<Tgerador>());
    db->lusercentrallocals.append(std::make_shared<Tusercentrallocal>());
    db->lcentrais.append(std::make_shared<Tcentral>());
    db->lusuarios.append(std::make_shared<Tusuario>());
    sessao.sel.current_bancodados = db;
    sessao.limparlistas();
    EXPECT_TRUE(db->licones.isEmpty());
    EXPECT_TRUE(db->lgeradores.isEmpty());
    EXPECT_TRUE(db->lusercentrallocals.isEmpty());
    EXPECT_TRUE(db->lcentrais.isEmpty());
    EXPECT_EQ(db->lusuarios.Count(), 1);
}

TEST(Sessao, RecoveryPageIsOnTheConfiguredServer)
{
    TSessao sessao{TConfiguracao::fromEnvironment()};
    sessao.rio().setServer(QUrl(s("https://nuvem.exemplo:8443/base/")));
    EXPECT_EQ(sessao.urlRecuperarSenha().toString(), s("https://nuvem.exemplo:8443/base/orvik/web/tela_recuperar_senha.php"));
    EXPECT_EQ(sessao.rio().wsdlUrl().toString(),
              s("https://nuvem.exemplo:8443/base/orviksistema/research/webservice.php?wsdl"));
}
