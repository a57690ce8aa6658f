#include "server/Senhas.h"

#include <sodium.h>

#include <stdexcept>

namespace {

void iniciarSodium()
{
    static const bool ok = sodium_init() >= 0;
    if (!ok)
        throw std::runtime_error("libsodium não pôde ser iniciada");
}

} // namespace

namespace Senhas {

QByteArray hash(const QString& senha)
{
    iniciarSodium();
    const QByteArray p = senha.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, p.constData(), quint64(p.size()), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE)
        != 0)
        throw std::runtime_error("falta de memória ao gerar o hash da senha");
    return QByteArray(out);
}

bool verificar(const QByteArray& h, const QString& senha)
{
    iniciarSodium();
    if (h.isEmpty())
        return false;
    const QByteArray p = senha.toUtf8();
    return crypto_pwhash_str_verify(h.constData(), p.constData(), quint64(p.size())) == 0;
}

bool verificarFicticio(const QString& senha)
{
    static const QByteArray ficticio = hash(QStringLiteral("senha fictícia para nomes desconhecidos"));
    verificar(ficticio, senha);
    return false;
}

} // namespace Senhas

TCacheCredenciais::TCacheCredenciais(qint64 validadeMs) : validadeMs_(validadeMs)
{
    iniciarSodium();
    segredo_.resize(crypto_generichash_KEYBYTES);
    randombytes_buf(segredo_.data(), size_t(segredo_.size()));
}

QByteArray TCacheCredenciais::chave(const QString& nome, const QString& senha) const
{
    const QByteArray n = nome.toUtf8();
    const QByteArray s = senha.toUtf8();
    QByteArray dados;
    dados.append(QByteArray::number(n.size())).append(':').append(n).append(s);
    QByteArray out(crypto_generichash_BYTES, Qt::Uninitialized);
    crypto_generichash(reinterpret_cast<unsigned char*>(out.data()), size_t(out.size()),
                       reinterpret_cast<const unsigned char*>(dados.constData()), quint64(dados.size()),
                       reinterpret_cast<const unsigned char*>(segredo_.constData()), size_t(segredo_.size()));
    sodium_memzero(dados.data(), size_t(dados.size()));
    return out;
}

int TCacheCredenciais::procurar(const QString& nome, const QString& senha, qint64 nowMs) const
{
    const QByteArray k = chave(nome, senha);
    std::lock_guard g(m_);
    const auto it = entradas_.constFind(k);
    if (it == entradas_.constEnd() || it->validoAte < nowMs)
        return 0;
    return it->userId;
}

void TCacheCredenciais::guardar(const QString& nome, const QString& senha, int userId, qint64 nowMs)
{
    const QByteArray k = chave(nome, senha);
    std::lock_guard g(m_);
    if (entradas_.size() > 10000) {
        for (auto it = entradas_.begin(); it != entradas_.end();)
            it = it->validoAte < nowMs ? entradas_.erase(it) : std::next(it);
        if (entradas_.size() > 10000)
            entradas_.clear();
    }
    entradas_.insert(k, {userId, nowMs + validadeMs_});
}

void TCacheCredenciais::esquecerUsuario(int userId)
{
    std::lock_guard g(m_);
    for (auto it = entradas_.begin(); it != entradas_.end();)
        it = it->userId == userId ? entradas_.erase(it) : std::next(it);
}
