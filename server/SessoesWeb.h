// Short-lived sessions of the web pages: after a web login the browser keeps a
// signed token (user id, name, expiry; keyed MAC) in an HttpOnly, SameSite
// cookie, and the pages that follow need no password. Instances that share
// the key accept each other's tokens.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class TSessoesWeb {
public:
    static constexpr const char* kCookie = "orvik_sessao";
    // key: 32 bytes; empty: a random key of this process.
    explicit TSessoesWeb(QByteArray chave = {}, qint64 validadeS = 15 * 60,
                         std::function<qint64()> agoraS = {});

    QByteArray emitir(int userId, const QString& nome) const;
    // The user of a valid, unexpired token (0 when none); nome receives the name.
    int verificar(const QByteArray& token, QString* nome) const;
    // The Set-Cookie header value of a token (empty token: clears the cookie).
    QByteArray cookie(const QByteArray& token, bool seguro) const;
    // The token in a Cookie request header.
    static QByteArray doCabecalho(const QByteArray& cookieHeader);
    qint64 validadeS() const { return validadeS_; }

private:
    QByteArray mac(const QByteArray& dados) const;
    QByteArray chave_;
    qint64 validadeS_;
    std::function<qint64()> agoraS_;
};
