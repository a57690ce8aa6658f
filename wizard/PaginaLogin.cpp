#include "wizard/PaginaLogin.h"

#include "widgets/Image.h"

#include <QDesktopServices>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

const QString TPaginaLogin::textoEspera = QStringLiteral("Comunicando com o servidor. Aguarde.");

TPaginaLogin::TPaginaLogin(TMainEstrutura& w) : TPagina(w)
{
    connect(w_.BotaoLoginPanel, &TImage::OnClick, this, &TPaginaLogin::LoginClick);
    connect(w_.BotaoLoginPanel, &TImage::OnDblClick, this, &TPaginaLogin::LoginClick);
    w_.EditSenha->installEventFilter(this);
    w_.EditUsuario->installEventFilter(this);
    ligar(QStringLiteral("ImageToolLoginCadastro"), [this] { w_.ShowCadastro(); });
    ligar(QStringLiteral("ImageToolLoginRecuperar"), [this] { RecuperarSenhaClick(); });
}

bool TPaginaLogin::eventFilter(QObject* obj, QEvent* ev)
{
    if (obj == w_.EditUsuario && ev->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(ev)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Enter in the user box goes on to the password.
            w_.EditSenha->setFocus(Qt::TabFocusReason);
            w_.EditSenha->selectAll();
            return true;
        }
    }
    if (obj == w_.EditSenha && ev->type() == QEvent::KeyPress) {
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
    w_.executar(QStringLiteral("LoginClick"), [this]() -> QCoro::Task<> {
        auto tarefa = send_login();
        co_await tarefa;
    });
}

QCoro::Task<> TPaginaLogin::send_login()
{
    w_.mostrarEspera(textoEspera);
    const QString nome = w_.EditUsuario->text();
    const QString senha = w_.EditSenha->text();
    bool aceito = false;
    try {
        auto tarefa = w_.sessao().send_login(nome, senha);
        aceito = co_await tarefa;
    } catch (...) {
        w_.fecharEspera();
        throw; // the general error report shows it
    }
    if (!aceito) {
        w_.lblValidaLogin->setText(TSessao::msgLoginInvalido);
        w_.fecharEspera();
        co_return;
    }
    w_.lblValidaLogin->setText(QString());
    w_.goToCentral();
    w_.fecharEspera();
    w_.makeScrollBoxCentrais();
    w_.TimerReconhecerCentrais->start();
}

void TPaginaLogin::RecuperarSenhaClick()
{
    const QUrl url = w_.sessao().urlRecuperarSenha();
    if (!QDesktopServices::openUrl(url))
        w_.mostrarMensagem(QStringLiteral("Não foi possível abrir o navegador. Acesse ") + url.toString());
}
