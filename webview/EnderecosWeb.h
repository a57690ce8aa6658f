// Addresses of the maker's web pages, built from the cloud server's address.
// Every query value is percent-encoded, so a value with "&", "=", "+", "#" or a
// blank reaches the site whole.
#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace EnderecosWeb {

inline constexpr const char* kLogin = "/orvik/web/login.php";
inline constexpr const char* kConfiguracao = "/orviksistema/research/login_e_central.php";

// Every byte of the value's UTF-8 except the unreserved characters
// (letters, digits, "-", ".", "_", "~") as %XX.
QByteArray codificarValor(const QString& valor);

// The server's address with the path appended to its own (trailing "/"
// dropped) and no query or fragment.
QUrl pagina(const QUrl& servidor, const QString& caminho);

// The browser's first address: the web login page without a query.
QUrl urlPadrao(const QUrl& servidor);

// The configuration site of one central: "?user=..&pass=..&central=..".
QUrl urlConfiguracao(const QUrl& servidor, const QString& usuario, const QString& senha, int central);

// The web login with the user name only ("?user=.."); the password never goes
// into an address handed to another program.
QUrl urlLoginSite(const QUrl& servidor, const QString& usuario);

// The server's root address (scheme and host only), for the proxy query.
QUrl raiz(const QUrl& servidor);

} // namespace EnderecosWeb
