// The service's database (an SQLite file, or a PostgreSQL database shared by
// several instances) and the work of every operation on it. Every operation
// runs for one authenticated user and reads or changes only that user's rows;
// SQL is only ever run with bound values. One object per thread: a connection
// belongs to the thread that opened it.
#pragma once

#include "cloud/Soap.h"
#include "server/Senhas.h"
#include "server/Tabelas.h"

#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <type_traits>

// An error of the service itself (database, files); its text is for the log
// and the admin commands, never sent to a client.
class TErroServidor : public std::runtime_error {
public:
    explicit TErroServidor(const QString& m) : std::runtime_error(m.toStdString()), mensagem(m) {}
    QString mensagem;
};

// A statement refused by a unique constraint (a concurrent insert won).
class TErroUnicidade : public TErroServidor {
public:
    using TErroServidor::TErroServidor;
};

// Failed logins of one name (from one address, or from all), as the database keeps them.
struct TFalhasLogin {
    int falhas = 0;
    qint64 ultimaMs = 0; // time of the latest failure, 0 when none
};

// Who is calling: the user authenticated by HTTP Basic (0 when none).
struct sqlite3;
struct sqlite3_stmt;

// The rows of a statement kept prepared: on SQLite the statement itself (the
// first row already stepped onto), on PostgreSQL its query.
class TLinhas {
public:
    bool proxima(); // onto the next row (the first, the first time)
    QVariant valor(int coluna) const;
    sqlite3_stmt* sqlite() const { return st_; }
    QSqlQuery* qt() const { return q_; }

private:
    friend class TBancoServidor;
    sqlite3_stmt* st_ = nullptr;
    QSqlQuery* q_ = nullptr;
    int rc_ = 0;
    bool primeira_ = true;
};

struct TContextoChamada {
    int userId = 0;
    QString nome;
    QString senha;
    bool textoSoap = false; // table answers as TTextoSoap
};

// A table answer already escaped as the text of the SOAP answer (UTF-8).
struct TTextoSoap {
    QByteArray escapado;
};
Q_DECLARE_METATYPE(TTextoSoap)

class TBancoServidor {
public:
    enum class Tipo { SQLite, PostgreSQL };

    // caminho: an SQLite file, or postgresql://user[:password]@host[:port]/dbname
    // (the password may also come from PGPASSWORD or ~/.pgpass).
    // dataDir: folder of the shipped catalogues (geradores.csv, icones.csv).
    TBancoServidor(QString caminho, QString dataDir);
    ~TBancoServidor();
    TBancoServidor(const TBancoServidor&) = delete;
    TBancoServidor& operator=(const TBancoServidor&) = delete;

    static bool ehPostgres(const QString& caminho);
    Tipo tipo() const { return tipo_; }
    // The database named for messages (never with its password).
    QString descricao() const;

    // Opens the database, creating the schema and seeding the catalogues when it
    // is new, migrating an older schema step by step. Several instances may open
    // one database at once. Throws TErroServidor.
    void abrir();
    // Tests: creates a new database at an older schema version (no migration).
    void abrirNaVersao(int versao);
    int versaoEsquema();
    QSqlDatabase& db() { return db_; }

    // Runs f in one transaction (SQLite: taking the write lock at once); rolls
    // back and rethrows when f throws.
    template <class F>
    auto emTransacao(F&& f) -> decltype(f());

    // Referential and structural checks; empty when the database is sound.
    QStringList verificarIntegridade();

    // Failed logins, shared by every instance on the database. An empty
    // endereco counts the failures of the name from every address.
    void registrarFalhaLogin(const QString& nome, const QString& endereco, qint64 nowMs);
    TFalhasLogin falhasLogin(const QString& nome, const QString& endereco, qint64 desdeMs);
    void esquecerFalhasLogin(const QString& nome, const QString& endereco);
    int limparFalhasLogin(qint64 antesDeMs);

    // Whether a request must come with valid credentials.
    static bool exigeAutenticacao(const TSoapRequest& req);

    // The id of the user with that login name and password, 0 when they do not
    // match (slow: argon2id, except for pairs verified in the last minutes).
    int autenticar(const QString& nome, const QString& senha, qint64 nowMs);
    // The cached verification of the pair, 0 when none; a pair whose user's
    // password, name or row changed since (through any instance) is forgotten.
    // The row is read again at most every kReconferirMs per user, so a change
    // elsewhere takes effect within that time. Never throws (a database
    // failure answers 0).
    static constexpr qint64 kReconferirMs = 2000;
    int procurarEmCache(const QString& nome, const QString& senha, qint64 nowMs);

    // One operation: an int, or a text (a table answer as UTF-8 bytes).
    // Throws TErroServidor on a database failure.
    QVariant executar(const TSoapRequest& req, const TContextoChamada& ctx);
    bool temOperacao(const QString& nome) const { return handlers_.contains(nome); }

    // The change counter of what a read operation answers (its table and the
    // rows that decide its owner), read from the database now: while it stays
    // the same, the operation answers the same for the same user and values.
    // -1 when the operation's answers are not cached (not a plain read, or
    // PostgreSQL). Throws TErroServidor.
    qint64 geracaoDaLeitura(const TOperacao& op);
    // A save of one row (one statement) that may share a transaction with others.
    bool agrupavel(const TOperacao& op) const { return agrupaveis_.contains(op.nome); }
    // One statement without values (BEGIN, SAVEPOINT, COMMIT...). Throws TErroServidor.
    void comando(const QString& sql);
    // Whether a transaction is open on this connection.
    bool transacaoAberta();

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

    // The key under which a central's MAC is held ("" when it names no module).
    static QString chaveMac(const QString& mac);

private:
    struct Args;
    using Handler = std::function<QVariant(const Args&, const TContextoChamada&)>;
    void registrar();
    // With PostgreSQL the answer shares its prepared statement with the next
    // exec of the same SQL: read it before running that statement again.
    QSqlQuery exec(const QString& sql, const QVariantList& binds = {});
    // Runs a statement kept prepared on this connection (both backends) and
    // hands its rows to ler(linhas), then finishes it, also when ler throws:
    // a finished (reset) SQLite statement holds no read snapshot. On SQLite
    // the statement runs on the SQLite API itself (no driver in between).
    struct TMantida;
    template <class F>
    auto comPreparada(const QString& sql, const QVariantList& binds, F&& ler) -> decltype(ler(std::declval<TLinhas&>()));
    std::shared_ptr<TMantida> preparadaMantida(const QString& sql);
    TLinhas executarMantida(TMantida& m, const QString& sql, const QVariantList& binds);
    static void terminarMantida(TMantida& m);
    [[noreturn]] void falhou(const QString& sql, const QSqlQuery& query);
    // A table answer as UTF-8 (an operation's text result travels as such).
    // A QByteArray, or a TTextoSoap while the call asks for it.
    QVariant listar(const TTabelaServ& t, const QString& where = {}, const QVariantList& binds = {});
    int sincronizar(const TTabelaServ& t, const Args& a, int me, const QHash<QString, QVariant>& fixos = {},
                    const QList<QPair<QString, QString>>& refs = {});
    int syncUsuario(const Args& a, const TContextoChamada& ctx);
    int syncCentral(const Args& a, const TContextoChamada& ctx);
    bool reservarMac(const QString& mac, int dono, bool exigir);
    void liberarMacs(int dono);
    void conectar();
    void reconectarSePerdida();
    void prepararEsquema(int alvo);
    void criarEsquema(int versao);
    void migrar(int de);
    void gravarVersao(int versao);
    bool temTabela(const QString& nome);
    int contarTabelas();
    void semearCatalogo(const QString& tabela, const QString& arquivo);
    QString sqlId() const; // the id column's type in CREATE TABLE of a new table

    Tipo tipo_ = Tipo::SQLite;
    int versao_ = 0; // schema version once open
    QString caminho_;
    QString dataDir_;
    QString conexao_;
    QSqlDatabase db_;
    QHash<QString, Handler> handlers_;
    QHash<QString, const TTabelaServ*> leituras_; // cached reads: the table each answers
    QSet<QString> agrupaveis_;
    QHash<const TTabelaServ*, QString> sqlGeracao_; // SQLite: the counters' sum of each cached table
    std::shared_ptr<TCacheCredenciais> cache_ = std::make_shared<TCacheCredenciais>();
    // User id → the password hash the cached pairs were verified against;
    // shared with the cache by the connections of one process.
    struct TVerificado {
        QString hash;
        qint64 conferidoEm = 0; // last time the stored hash was seen equal
    };
    struct THashesVerificados {
        std::mutex m;
        QHash<int, TVerificado> porUsuario;
    };
    QHash<QString, QSqlQuery> preparadas_; // PostgreSQL: statements prepared on this connection
    QHash<const TTabelaServ*, QString> selects_; // "SELECT columns FROM table WHERE " per table
    bool textoSoap_ = false; // the running call's TContextoChamada::textoSoap
    QHash<QString, std::shared_ptr<TMantida>> mantidas_; // the hot statements (comPreparada)
    sqlite3* sqlite_ = nullptr; // SQLite: the connection's handle
    std::shared_ptr<THashesVerificados> hashes_ = std::make_shared<THashesVerificados>();
};

template <class F>
auto TBancoServidor::comPreparada(const QString& sql, const QVariantList& binds, F&& ler)
    -> decltype(ler(std::declval<TLinhas&>()))
{
    const std::shared_ptr<TMantida> kept = preparadaMantida(sql); // held: ler may add statements
    TLinhas linhas = executarMantida(*kept, sql, binds);
    struct Fim {
        TMantida& m;
        ~Fim() { terminarMantida(m); }
    } fim{*kept};
    return ler(linhas);
}

template <class F>
auto TBancoServidor::emTransacao(F&& f) -> decltype(f())
{
    exec(tipo_ == Tipo::SQLite ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"));
    try {
        if constexpr (std::is_void_v<decltype(f())>) {
            f();
            exec(QStringLiteral("COMMIT"));
        } else {
            auto r = f();
            exec(QStringLiteral("COMMIT"));
            return r;
        }
    } catch (...) {
        QSqlQuery(QStringLiteral("ROLLBACK"), db_);
        throw;
    }
}
