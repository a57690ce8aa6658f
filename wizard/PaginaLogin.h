// Login page: user and password boxes, the login button, the links to the
// registration page and to the password recovery.
#pragma once

#include "wizard/Pagina.h"

#include <QUrl>

class TPaginaLogin : public TPagina {
    Q_OBJECT
public:
    explicit TPaginaLogin(TMainEstrutura& w);

    void LoginClick();              // the button (click and double click)
    void EditSenhaKeyDown(int key); // Enter logs in
    void RecuperarSenhaClick();     // the recovery page in the default browser
    // The login itself (the caller runs it guarded).
    QCoro::Task<> send_login();

    static const QString textoEspera; // "Comunicando com o servidor. Aguarde."

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;
};
