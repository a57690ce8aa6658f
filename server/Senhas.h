// Password hashes (argon2id, interactive limits) and a short-lived cache of
// verified credentials, so that a session's many calls do not each pay for a
// full hash. Safe to share between threads. The cache keeps a keyed digest of the password, never the password.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <mutex>

namespace Senhas {

// Throws std::runtime_error when the hash cannot be made (out of memory).
QByteArray hash(const QString& senha);
bool verificar(const QByteArray& hash, const QString& senha);
// Does the work of one verification against a fixed hash (for unknown names,
// so that they cost the same as known ones). Answers false.
bool verificarFicticio(const QString& senha);

} // namespace Senhas

class TCacheCredenciais {
public:
    explicit TCacheCredenciais(qint64 validadeMs = 10 * 60 * 1000);
    // The user id of a verified (name, password) pair still valid at nowMs, else 0.
    int procurar(const QString& nome, const QString& senha, qint64 nowMs) const;
    void guardar(const QString& nome, const QString& senha, int userId, qint64 nowMs);
    void esquecerUsuario(int userId);
    int tamanho() const
    {
        std::lock_guard g(m_);
        return int(entradas_.size());
    }

private:
    QByteArray chave(const QString& nome, const QString& senha) const;
    struct Entrada {
        int userId;
        qint64 validoAte;
    };
    QByteArray segredo_;
    qint64 validadeMs_;
    mutable std::mutex m_; // shared by the serving threads
    QHash<QByteArray, Entrada> entradas_;
};
