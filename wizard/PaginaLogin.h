// Login page: user and password boxes, the login button, the links to the
// registration page and to the password recovery.
#pragma once

#include "wizard/Pagina.h"

#include <QUrl>

class QLabel;
class QLineEdit;

class TPaginaLogin : public TPagina {
    Q_OBJECT
public:
    TPaginaLogin(const TServicosPagina& s, QObject* parent);

    void entrar(int pagina) override; // the focus goes to the user box

    void LoginClick();              // the button (click and double click)
    void EditSenhaKeyDown(int key); // Enter logs in
    void RecuperarSenhaClick();     // the recovery page in the default browser
    // The login itself (the caller runs it guarded).
    QCoro::Task<> send_login();

    // The user name typed (the web login takes it).
    QString usuario() const;
    // A new user registered: its name and password go into the boxes.
    void preencher(const QString& usuario, const QString& senha);
    // Back at the login nobody can enter again with the password left in its box.
    void limparSenha();

    static const QString textoEspera; // "Comunicando com o servidor. Aguarde."

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    void criarControles();

    QLineEdit* EditUsuario = nullptr;
    QLineEdit* EditSenha = nullptr;
    TImage* BotaoLoginPanel = nullptr;
    QLabel* lblValidaLogin = nullptr;
};
