#include "server/SessoesWeb.h"

#include <QDateTime>
#include <QList>

#include <sodium.h>

namespace {
constexpr auto kB64 = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;
}

TSessoesWeb::TSessoesWeb(QByteArray chave, qint64 validadeS, std::function<qint64()> agoraS)
    : chave_(std::move(chave)), validadeS_(validadeS), agoraS_(std::move(agoraS))
{
    if (sodium_init() < 0)
        qFatal("libsodium não pôde ser iniciada");
    if (chave_.size() != crypto_auth_KEYBYTES) {
        chave_.resize(crypto_auth_KEYBYTES);
        randombytes_buf(chave_.data(), size_t(chave_.size()));
    }
    if (!agoraS_)
        agoraS_ = [] { return QDateTime::currentSecsSinceEpoch(); };
}

QByteArray TSessoesWeb::mac(const QByteArray& dados) const
{
    QByteArray m(crypto_auth_BYTES, Qt::Uninitialized);
    crypto_auth(reinterpret_cast<unsigned char*>(m.data()), reinterpret_cast<const unsigned char*>(dados.constData()),
                quint64(dados.size()), reinterpret_cast<const unsigned char*>(chave_.constData()));
    return m;
}

QByteArray TSessoesWeb::emitir(int userId, const QString& nome) const
{
    const QByteArray dados = QByteArray::number(userId) + '.' + QByteArray::number(agoraS_() + validadeS_) + '.'
        + nome.toUtf8().toBase64(kB64);
    return dados.toBase64(kB64) + '.' + mac(dados).toBase64(kB64);
}

int TSessoesWeb::verificar(const QByteArray& token, QString* nome) const
{
    if (token.isEmpty() || token.size() > 1024)
        return 0;
    const qsizetype p = token.indexOf('.');
    if (p <= 0)
        return 0;
    const auto dados = QByteArray::fromBase64Encoding(token.left(p), kB64 | QByteArray::AbortOnBase64DecodingErrors);
    const auto m = QByteArray::fromBase64Encoding(token.mid(p + 1), kB64 | QByteArray::AbortOnBase64DecodingErrors);
    if (!dados || !m || m.decoded.size() != crypto_auth_BYTES)
        return 0;
    if (crypto_auth_verify(reinterpret_cast<const unsigned char*>(m.decoded.constData()),
                           reinterpret_cast<const unsigned char*>(dados.decoded.constData()), quint64(dados.decoded.size()),
                           reinterpret_cast<const unsigned char*>(chave_.constData()))
        != 0)
        return 0;
    const QList<QByteArray> partes = dados.decoded.split('.');
    if (partes.size() != 3)
        return 0;
    bool ok1 = false, ok2 = false;
    const int id = partes[0].toInt(&ok1);
    const qint64 expira = partes[1].toLongLong(&ok2);
    if (!ok1 || !ok2 || id <= 0 || agoraS_() >= expira)
        return 0;
    if (nome) {
        const auto n = QByteArray::fromBase64Encoding(partes[2], kB64);
        *nome = QString::fromUtf8(n ? n.decoded : QByteArray());
    }
    return id;
}

QByteArray TSessoesWeb::cookie(const QByteArray& token, bool seguro) const
{
    QByteArray c = QByteArray(kCookie) + '=' + token + "; Path=/; HttpOnly; SameSite=Strict; Max-Age="
        + QByteArray::number(token.isEmpty() ? 0 : validadeS_);
    if (seguro)
        c += "; Secure";
    return c;
}

QByteArray TSessoesWeb::doCabecalho(const QByteArray& cookieHeader)
{
    for (const QByteArray& parte : cookieHeader.split(';')) {
        const QByteArray t = parte.trimmed();
        if (t.startsWith(QByteArray(kCookie) + '='))
            return t.mid(qsizetype(qstrlen(kCookie)) + 1);
    }
    return {};
}
