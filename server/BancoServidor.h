// The service's database (SQLite) and the work of every operation on it.
// Every operation runs for one authenticated user and reads or changes only
// that user's rows; SQL is only ever run with bound values.
#pragma once

#include "cloud/Soap.h"
#include "server/Senhas.h"
#include "server/Tabelas.h"

#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <stdexcept>

// An error of the service itself (database, files); its text is for the log
// and the admin commands, never sent to a client.
class TErroServidor : public std::runtime_error {
public:
    explicit TErroServidor(const QString& m) : std::runtime_error(m.toStdString()), mensagem(m) {}
    QString mensagem;
};

// Who is calling: the user authenticated by HTTP Basic (0 when none).
struct TContextoChamada {
    int userId = 0;
    QString nome;
    QString senha;
};

class TBancoServidor {
public:
    // dataDir: folder of the shipped catalogues (geradores.csv, icones.csv).
    TBancoServidor(QString caminho, QString dataDir);
    ~TBancoServidor();
    TBancoServidor(const TBancoServidor&) = delete;
    TBancoServidor& operator=(const TBancoServidor&) = delete;

    // Opens the file, creating the schema and seeding the catalogues when it is
    // new. Throws TErroServidor.
    void abrir();
    int versaoEsquema();
    QSqlDatabase& db() { return db_; }

    // Whether a request must come with valid credentials.
    static bool exigeAutenticacao(const TSoapRequest& req);

    // The id of the user with that login name and password, 0 when they do not
    // match (slow: argon2id, except for pairs verified in the last minutes).
    int autenticar(const QString& nome, const QString& senha, qint64 nowMs);

    // One operation: an int, or a text (a table answer as UTF-8 bytes).
    // Throws TErroServidor on a database failure.
    QVariant executar(const TSoapRequest& req, const TContextoChamada& ctx);
    bool temOperacao(const QString& nome) const { return handlers_.contains(nome); }

    // Admin and seeding helpers (no ownership checks: the caller is the admin).
    // Creates a user; throws TErroServidor when the name exists or is empty.
    int criarUsuario(const QHash<QString, QVariant>& campos, const QString& senha);
    int idDoUsuario(const QString& nome);
    // Inserts a row with the given columns (others get their defaults); answers its id.
    int inserir(const QString& tabela, const QHash<QString, QVariant>& campos);
    // Row count of a table (tests, admin).
    int contar(const QString& tabela);

    // The user id owning row id of table t (0 when none). Catalogue rows have no owner.
    int dono(const TTabelaServ& t, int id);

    // Credentials changed: verified pairs of this user are forgotten.
    TCacheCredenciais& cache() { return *cache_; }

    // Another connection to the same database, for another thread (a QtSql
    // connection belongs to the thread that opened it), sharing this one's
    // credential cache. Call it on the thread that will use it.
    std::unique_ptr<TBancoServidor> novaConexao() const;

private:
    struct Args;
    using Handler = std::function<QVariant(const Args&, const TContextoChamada&)>;
    void registrar();
    QSqlQuery exec(const QString& sql, const QVariantList& binds = {});
    // A table answer as UTF-8 (an operation's text result travels as such).
    QByteArray listar(const TTabelaServ& t, const QString& where = {}, const QVariantList& binds = {});
    int sincronizar(const TTabelaServ& t, const Args& a, int me, const QHash<QString, QVariant>& fixos = {},
                    const QList<QPair<QString, QString>>& refs = {});
    int syncUsuario(const Args& a, const TContextoChamada& ctx);
    void criarEsquema();
    void semearCatalogo(const QString& tabela, const QString& arquivo);

    QString caminho_;
    QString dataDir_;
    QString conexao_;
    QSqlDatabase db_;
    QHash<QString, Handler> handlers_;
    std::shared_ptr<TCacheCredenciais> cache_ = std::make_shared<TCacheCredenciais>();
};
