#include "wizard/PaginaLogin.h"

#include "wizard/PaginaCentrais.h"

#include "widgets/Image.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

const QString TPaginaLogin::textoEspera = QStringLiteral("Comunicando com o servidor. Aguarde.");

TPaginaLogin::TPaginaLogin(const TServicosPagina& s, QObject* parent) : TPagina(s, parent)
{
    criarControles();
    connect(BotaoLoginPanel, &TImage::OnClick, this, &TPaginaLogin::LoginClick);
    connect(BotaoLoginPanel, &TImage::OnDblClick, this, &TPaginaLogin::LoginClick);
    EditSenha->installEventFilter(this);
    EditUsuario->installEventFilter(this);
    ligar(QStringLiteral("ImageToolLoginCadastro"), [this] { nav().irPara(PaginaCadastro); });
    ligar(QStringLiteral("ImageToolLoginRecuperar"), [this] { RecuperarSenhaClick(); });
}

void TPaginaLogin::criarControles()
{
    auto& f = criarFrame(PaginaLogin, QStringLiteral("Login"), QStringLiteral("Login"));
    construcao::criarBlocoSimples(f, QStringLiteral("PanelBlocoLogin"), QSize(420, 260 + 72));
    f.moldura = new TImage(f.bloco);
    f.moldura->setObjectName(QStringLiteral("ImageCaixaLogin"));
    f.moldura->setStretch(true);
    f.moldura->loadDecoracao(QStringLiteral("fundo_login.png"));
    f.moldura->setGeometry(0, 0, 420, 260);
    EditUsuario = construcao::caixaTexto(f.bloco, QStringLiteral("EditUsuario"), QRect(40, 60, 340, 30));
    EditUsuario->setAccessibleName(QStringLiteral("Usuário"));
    EditSenha = construcao::caixaTexto(f.bloco, QStringLiteral("EditSenha"), QRect(40, 136, 340, 30), true);
    EditSenha->setAccessibleName(QStringLiteral("Senha"));
    BotaoLoginPanel = new TImage(f.bloco, QStringLiteral("BotaoLoginPanel"), QStringLiteral("Entrar"));
    BotaoLoginPanel->loadDecoracao(QStringLiteral("tool_entrar.png"));
    BotaoLoginPanel->setCenter(true);
    BotaoLoginPanel->setProportional(true);
    BotaoLoginPanel->setGeometry(130, 272, 160, 56);
    BotaoLoginPanel->setCursor(Qt::PointingHandCursor);
    BotaoLoginPanel->setFocusPolicy(Qt::TabFocus);
    lblValidaLogin = construcao::rotuloBranco(f.bloco, QStringLiteral("lblValidaLogin"), 14, true);
    lblValidaLogin->setAlignment(Qt::AlignCenter);
    lblValidaLogin->setWordWrap(true);
    lblValidaLogin->setGeometry(40, 186, 340, 44);
    QWidget::setTabOrder(EditUsuario, EditSenha);
    QWidget::setTabOrder(EditSenha, BotaoLoginPanel);

    auto* t = static_cast<QHBoxLayout*>(f.toolbar->layout());
    t->addStretch(1);
    t->addWidget(criarBotao(f, QStringLiteral("ImageToolLoginCadastro"), QStringLiteral("tool_cadastro.png"), QStringLiteral("Cadastre-se")));
    t->addWidget(criarBotao(f, QStringLiteral("ImageToolLoginRecuperar"), QStringLiteral("tool_recuperar.png"), QStringLiteral("Recuperar senha")));
    t->addStretch(1);
}

void TPaginaLogin::entrar(int)
{
    EditUsuario->setFocus(Qt::OtherFocusReason);
}

QString TPaginaLogin::usuario() const
{
    return EditUsuario->text();
}

void TPaginaLogin::preencher(const QString& usuario, const QString& senha)
{
    EditUsuario->setText(usuario);
    EditSenha->setText(senha);
}

void TPaginaLogin::limparSenha()
{
    EditSenha->clear();
}

bool TPaginaLogin::eventFilter(QObject* obj, QEvent* ev)
{
    if (obj == EditUsuario && ev->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(ev)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Enter in the user box goes on to the password.
            EditSenha->setFocus(Qt::TabFocusReason);
            EditSenha->selectAll();
            return true;
        }
    }
    if (obj == EditSenha && ev->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(ev)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            EditSenhaKeyDown(key);
            return true;
        }
    }
    return TPagina::eventFilter(obj, ev);
}

void TPaginaLogin::EditSenhaKeyDown(int key)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        LoginClick();
}

void TPaginaLogin::LoginClick()
{
    executar(QStringLiteral("LoginClick"), [this]() -> QCoro::Task<> {
        auto tarefa = send_login();
        co_await tarefa;
    });
}

QCoro::Task<> TPaginaLogin::send_login()
{
    mostrarEspera(textoEspera);
    const QString nome = EditUsuario->text();
    const QString senha = EditSenha->text();
    bool aceito = false;
    try {
        auto tarefa = sessao().send_login(nome, senha);
        aceito = co_await tarefa;
    } catch (...) {
        fecharEspera();
        throw; // the general error report shows it
    }
    if (!aceito) {
        lblValidaLogin->setText(TSessao::msgLoginInvalido);
        fecharEspera();
        co_return;
    }
    lblValidaLogin->setText(QString());
    nav().irPara(PaginaCentrais);
    fecharEspera();
    nav().pagina<TPaginaCentrais>().aposLogin();
}

void TPaginaLogin::RecuperarSenhaClick()
{
    const QUrl url = sessao().urlRecuperarSenha();
    if (!QDesktopServices::openUrl(url))
        mostrarMensagem(QStringLiteral("Não foi possível abrir o navegador. Acesse ") + url.toString());
}
