// The service's web pages (Portuguese, read-only): the web login, the password
// recovery page and the page of one central's project. Every value shown is
// HTML-escaped.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

class TBancoServidor;

namespace PaginasWeb {

inline constexpr const char* kLogin = "/orvik/web/login.php";
inline constexpr const char* kRecuperar = "/orvik/web/tela_recuperar_senha.php";
inline constexpr const char* kCentral = "/orviksistema/research/login_e_central.php";

bool atende(const QString& caminho);
// Form data (a query string or an x-www-form-urlencoded body): "+" is a
// blank, "%XX" a byte of UTF-8.
QList<QPair<QString, QString>> lerFormulario(const QByteArray& dados);
QString escapar(const QString& s);

// The login form (with a message under it when given).
QByteArray login(const QString& usuario, const QString& mensagem);
// The user's centrals, each with a button to its page (the web session
// carries the login; no password is written into the page).
QByteArray centrais(TBancoServidor& banco, int userId, const QString& usuario);
// The recovery form, or for a given address what happens next.
QByteArray recuperarSenha(const QString& email);
// The project of one central (the caller has checked that it is the user's).
QByteArray central(TBancoServidor& banco, int centralId);
QByteArray erro(const QString& titulo, const QString& mensagem);

} // namespace PaginasWeb
