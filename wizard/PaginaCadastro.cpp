#include "wizard/PaginaCadastro.h"

#include "wizard/PaginaLogin.h"

#include "widgets/Image.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

const QString TPaginaCadastro::textoEspera = QStringLiteral("Salvando no servidor. Aguarde.");

TPaginaCadastro::TPaginaCadastro(const TServicosPagina& s, QObject* parent) : TPagina(s, parent)
{
    criarControles();
    ligar(QStringLiteral("Image67"), [this] { CadastrarUsuarioClick(); });
    ligar(QStringLiteral("Image68"), [this] { nav().voltar(); });
    ligar(QStringLiteral("Image69"), [this] {
        if (QWidget* w = janela())
            w->close();
    });
}

void TPaginaCadastro::criarControles()
{
    auto& f = criarFrame(PaginaCadastro, QStringLiteral("Cadastro"), QStringLiteral("Cadastro"));
    // The background picture labels the boxes (assets/README.md gives the grid).
    construcao::criarBlocoSimples(f, QStringLiteral("PanelBlocoCadastro"), QSize(880, 260));
    f.moldura = new TImage(f.bloco);
    f.moldura->setObjectName(QStringLiteral("ImageFormCadastro"));
    f.moldura->setStretch(true);
    f.moldura->loadDecoracao(QStringLiteral("fundo_cadastro.png"));
    f.moldura->setGeometry(0, 0, 880, 260);
    auto box = [](int linha, int coluna, int colunas = 1) {
        return QRect(16 + 216 * coluna, 38 + 60 * linha, colunas == 1 ? 200 : 416, 26);
    };
    using construcao::caixaTexto;
    // Tab order follows the form's table.
    EditCadastroUsuario = caixaTexto(f.bloco, QStringLiteral("EditCadastroUsuario"), box(0, 0));
    EditCadastroEndEndereco = caixaTexto(f.bloco, QStringLiteral("EditCadastroEndEndereco"), box(0, 1, 2));
    EditCadastroEndNumero = caixaTexto(f.bloco, QStringLiteral("EditCadastroEndNumero"), box(0, 3));
    EditCadastroNome = caixaTexto(f.bloco, QStringLiteral("EditCadastroNome"), box(1, 0));
    EditCadastroEndComplemento = caixaTexto(f.bloco, QStringLiteral("EditCadastroEndComplemento"), box(1, 1));
    EditCadastroEndBairro = caixaTexto(f.bloco, QStringLiteral("EditCadastroEndBairro"), box(1, 2));
    EditCadastroEndCep = caixaTexto(f.bloco, QStringLiteral("EditCadastroEndCep"), box(1, 3));
    EditCadastroSenha = caixaTexto(f.bloco, QStringLiteral("EditCadastroSenha"), box(2, 0), true);
    EditCadastroSenhaConfirma = caixaTexto(f.bloco, QStringLiteral("EditCadastroSenhaConfirma"), box(2, 1), true);
    EditCadastroEndCidade = caixaTexto(f.bloco, QStringLiteral("EditCadastroEndCidade"), box(2, 2));
    EditCadastroEndUF = caixaTexto(f.bloco, QStringLiteral("EditCadastroEndUF"), box(2, 3));
    EditCadastroEmail = caixaTexto(f.bloco, QStringLiteral("EditCadastroEmail"), box(3, 0, 2));
    const QList<QLineEdit*> ordem = {EditCadastroUsuario, EditCadastroEndEndereco, EditCadastroEndNumero,
                                     EditCadastroNome, EditCadastroEndComplemento, EditCadastroEndBairro,
                                     EditCadastroEndCep, EditCadastroSenha, EditCadastroSenhaConfirma,
                                     EditCadastroEndCidade, EditCadastroEndUF, EditCadastroEmail};
    const QStringList nomes = {QStringLiteral("Nome de cadastro"), QStringLiteral("Endereço"), QStringLiteral("Número"),
                               QStringLiteral("Usuário"), QStringLiteral("Complemento"), QStringLiteral("Bairro"),
                               QStringLiteral("CEP"), QStringLiteral("Senha"), QStringLiteral("Confirmar senha"),
                               QStringLiteral("Cidade"), QStringLiteral("UF"), QStringLiteral("E-mail")};
    for (int i = 0; i < ordem.size(); ++i) {
        ordem[i]->setAccessibleName(nomes[i]);
        if (i > 0)
            QWidget::setTabOrder(ordem[i - 1], ordem[i]);
    }
    LabelError = construcao::rotuloBranco(f.bloco, QStringLiteral("LabelError"), 13, true);
    LabelError->setWordWrap(true);
    LabelError->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    LabelError->setGeometry(448, 206, 416, 44);

    auto* t = static_cast<QHBoxLayout*>(f.toolbar->layout());
    t->addWidget(criarBotao(f, QStringLiteral("Image68"), QStringLiteral("tool_voltar.png"), QStringLiteral("Voltar")));
    t->addStretch(1);
    t->addWidget(criarBotao(f, QStringLiteral("Image67"), QStringLiteral("tool_cadastrar.png"), QStringLiteral("Cadastrar")));
    t->addStretch(1);
    t->addWidget(criarBotao(f, QStringLiteral("Image69"), QStringLiteral("tool_sair.png"), QStringLiteral("Sair")));
}

std::shared_ptr<Tusuario> TPaginaCadastro::usuarioDoFormulario() const
{
    auto u = std::make_shared<Tusuario>();
    u->nomecadastro = EditCadastroUsuario->text();
    u->logradouro = EditCadastroEndEndereco->text();
    u->numero = EditCadastroEndNumero->text();
    u->nome = EditCadastroNome->text();
    u->complemento = EditCadastroEndComplemento->text();
    u->bairro = EditCadastroEndBairro->text();
    u->cep = EditCadastroEndCep->text();
    u->senha = EditCadastroSenha->text();
    u->cidade = EditCadastroEndCidade->text();
    u->uf = EditCadastroEndUF->text();
    u->email = EditCadastroEmail->text();
    u->pais = QString();
    u->telefone1 = QString();
    u->telefone2 = QString();
    return u;
}

void TPaginaCadastro::CadastrarUsuarioClick()
{
    executar(QStringLiteral("CadastrarUsuarioClick"), [this]() -> QCoro::Task<> {
        auto tarefa = cadastrar();
        co_await tarefa;
    });
}

QCoro::Task<> TPaginaCadastro::cadastrar()
{
    LabelError->clear();
    auto u = usuarioDoFormulario();
    const QString erro = TSessao::validarCadastro(*u, EditCadastroSenhaConfirma->text());
    if (!erro.isEmpty()) {
        LabelError->setText(erro);
        co_return;
    }
    mostrarEspera(textoEspera);
    int id = 0;
    try {
        auto tarefa = sessao().cadastrarUsuario(u);
        id = co_await tarefa;
    } catch (...) {
        fecharEspera();
        throw; // the general error report shows it; the page stays as it was
    }
    fecharEspera();
    if (id > 0) {
        nav().pagina<TPaginaLogin>().preencher(u->nome, u->senha);
        nav().irPara(PaginaLogin);
    } else {
        LabelError->setText(TSessao::msgUsuarioRecusado);
    }
}
