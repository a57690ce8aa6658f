#include "server/BancoServidor.h"

#include <algorithm>

#include <sqlite3.h>

#include <QFile>
#include <QDir>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>
#include <QThread>
#include <QUrl>
#include <QUrlQuery>
#include <QUuid>

using Tabelas::q;

namespace {

// Runs an INSERT ... RETURNING to its end once its row is read: SQLite commits
// the statement's transaction there, in the step, where it also checkpoints
// the WAL; left to the statement's finalisation the commit would come later
// and the WAL would never be checkpointed (it would grow with every save).
void acabar(QSqlQuery& query)
{
    while (query.next()) {
    }
}

} // namespace

struct TBancoServidor::Args {
    const TOperacao* op;
    const QVariantList* v;
    bool tem(const QString& n) const { return op->indiceParametro(n) >= 0; }
    QVariant valor(const QString& n) const
    {
        const int i = op->indiceParametro(n);
        return i < 0 ? QVariant() : v->at(i);
    }
    int i(const QString& n) const { return valor(n).toInt(); }
    QString s(const QString& n) const { return valor(n).toString(); }
    int pos(int k) const { return v->at(k).toInt(); }
};

namespace {

// Serialises schema creation and migration between instances (PostgreSQL).
constexpr qint64 kTravaEsquema = 0x6f72766b; // "orvk"

bool violouUnicidade(const QSqlError& e)
{
    const QString c = e.nativeErrorCode();
    return c == QLatin1String("23505") || c == QLatin1String("2067") || c == QLatin1String("1555")
        || e.databaseText().contains(QLatin1String("UNIQUE constraint failed"));
}

// The normalised MAC in SQL (separators removed, upper case), as chaveMac().
QString macSql(const QString& coluna)
{
    return QStringLiteral("upper(replace(replace(trim(%1), '-', ''), ':', ''))").arg(coluna);
}

} // namespace

TBancoServidor::TBancoServidor(QString caminho, QString dataDir)
    : tipo_(ehPostgres(caminho) ? Tipo::PostgreSQL : Tipo::SQLite), caminho_(std::move(caminho)),
      dataDir_(std::move(dataDir)),
      conexao_(QStringLiteral("orvik-cloud-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    registrar();
}

TBancoServidor::~TBancoServidor()
{
    mantidas_.clear();
    preparadas_.clear();
    if (db_.isValid())
        db_.close();
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(conexao_);
}

std::unique_ptr<TBancoServidor> TBancoServidor::novaConexao() const
{
    auto b = std::make_unique<TBancoServidor>(caminho_, dataDir_);
    b->cache_ = cache_;
    b->hashes_ = hashes_;
    b->abrir();
    return b;
}

bool TBancoServidor::ehPostgres(const QString& caminho)
{
    return caminho.startsWith(QLatin1String("postgresql://")) || caminho.startsWith(QLatin1String("postgres://"));
}

QString TBancoServidor::descricao() const
{
    if (tipo_ == Tipo::SQLite)
        return caminho_;
    QUrl u(caminho_);
    u.setPassword({});
    u.setQuery(QString());
    return u.toString();
}

QString TBancoServidor::chaveMac(const QString& mac)
{
    QString k = mac.trimmed();
    k.remove(QLatin1Char('-'));
    k.remove(QLatin1Char(':'));
    k = k.toUpper();
    bool zeros = true;
    for (const QChar c : k)
        zeros = zeros && c == QLatin1Char('0');
    return zeros ? QString() : k;
}

namespace {

void vincular(QSqlQuery& query, const QVariantList& binds)
{
    for (int i = 0; i < binds.size(); ++i) {
        const QVariant& b = binds[i];
        // text columns are NOT NULL: an absent text is the empty text
        if (b.typeId() == QMetaType::QString && b.toString().isNull())
            query.bindValue(i, QStringLiteral(""));
        else
            query.bindValue(i, b);
    }
}

} // namespace

void TBancoServidor::falhou(const QString& sql, const QSqlQuery& query)
{
    const QString m = QStringLiteral("Falha no banco de dados (%1): %2").arg(sql, query.lastError().text());
    if (violouUnicidade(query.lastError()))
        throw TErroUnicidade(m);
    reconectarSePerdida();
    throw TErroServidor(m);
}

QSqlQuery TBancoServidor::exec(const QString& sql, const QVariantList& binds)
{
    QSqlQuery query(db_);
    bool ok = false;
    if (binds.isEmpty()) { // also statements that cannot be prepared (BEGIN, SET)
        ok = query.exec(sql);
    } else {
        // PostgreSQL: each statement is prepared once per connection (a new
        // prepare and its deallocation would cost two more round trips).
        // The driver reads the whole result at exec, so a kept statement
        // holds nothing on the server. SQLite prepares in-process: a kept
        // statement left unfinished would keep its read snapshot, so here it
        // is made each time (see comPreparada for the kept ones).
        auto kept = preparadas_.find(sql);
        if (tipo_ == Tipo::PostgreSQL && kept != preparadas_.end()) {
            query = *kept;
        } else {
            if (!query.prepare(sql))
                throw TErroServidor(QStringLiteral("SQL inválido (%1): %2").arg(sql, query.lastError().text()));
            if (tipo_ == Tipo::PostgreSQL) {
                if (preparadas_.size() >= 512)
                    preparadas_.clear();
                preparadas_.insert(sql, query);
            }
        }
        vincular(query, binds);
        ok = query.exec();
    }
    if (!ok)
        falhou(sql, query);
    return query;
}

struct TBancoServidor::TMantida {
    std::unique_ptr<QSqlQuery> qt; // PostgreSQL
    sqlite3_stmt* st = nullptr;    // SQLite
    ~TMantida() { sqlite3_finalize(st); }
};

std::shared_ptr<TBancoServidor::TMantida> TBancoServidor::preparadaMantida(const QString& sql)
{
    auto it = mantidas_.constFind(sql);
    if (it != mantidas_.constEnd())
        return *it;
    if (mantidas_.size() >= 512)
        mantidas_.clear();
    auto m = std::make_shared<TMantida>();
    if (tipo_ == Tipo::SQLite && sqlite_) {
        const QByteArray u = sql.toUtf8();
        if (sqlite3_prepare_v3(sqlite_, u.constData(), int(u.size()), SQLITE_PREPARE_PERSISTENT, &m->st, nullptr)
            != SQLITE_OK)
            throw TErroServidor(QStringLiteral("SQL inválido (%1): %2").arg(sql, QString::fromUtf8(sqlite3_errmsg(sqlite_))));
    } else {
        m->qt = std::make_unique<QSqlQuery>(db_);
        if (!m->qt->prepare(sql))
            throw TErroServidor(QStringLiteral("SQL inválido (%1): %2").arg(sql, m->qt->lastError().text()));
    }
    mantidas_.insert(sql, m);
    return m;
}

TLinhas TBancoServidor::executarMantida(TMantida& m, const QString& sql, const QVariantList& binds)
{
    TLinhas l;
    if (!m.st) {
        vincular(*m.qt, binds);
        if (!m.qt->exec())
            falhou(sql, *m.qt);
        l.q_ = m.qt.get();
        return l;
    }
    sqlite3_reset(m.st);
    for (int i = 0; i < binds.size(); ++i) {
        const QVariant& b = binds[i];
        int rc = SQLITE_OK;
        switch (b.typeId()) {
        case QMetaType::QString: { // text columns are NOT NULL: an absent text is the empty text
            const QByteArray u = b.toString().toUtf8();
            rc = sqlite3_bind_text(m.st, i + 1, u.constData(), int(u.size()), SQLITE_TRANSIENT);
            break;
        }
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Bool:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Char:
        case QMetaType::UChar:
        case QMetaType::SChar:
        case QMetaType::Long:
        case QMetaType::ULong:
            rc = sqlite3_bind_int64(m.st, i + 1, b.toLongLong());
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            rc = sqlite3_bind_double(m.st, i + 1, b.toDouble());
            break;
        case QMetaType::QByteArray: {
            const QByteArray a = b.toByteArray();
            rc = sqlite3_bind_blob(m.st, i + 1, a.constData(), int(a.size()), SQLITE_TRANSIENT);
            break;
        }
        default:
            if (!b.isValid() || b.isNull()) {
                rc = sqlite3_bind_null(m.st, i + 1);
            } else {
                const QByteArray u = b.toString().toUtf8();
                rc = sqlite3_bind_text(m.st, i + 1, u.constData(), int(u.size()), SQLITE_TRANSIENT);
            }
        }
        if (rc != SQLITE_OK)
            throw TErroServidor(QStringLiteral("Falha no banco de dados (%1): %2")
                                    .arg(sql, QString::fromUtf8(sqlite3_errmsg(sqlite_))));
    }
    l.st_ = m.st;
    l.rc_ = sqlite3_step(m.st);
    if (l.rc_ != SQLITE_ROW && l.rc_ != SQLITE_DONE) {
        const int estendido = sqlite3_extended_errcode(sqlite_);
        const QString msg = QStringLiteral("Falha no banco de dados (%1): %2")
                                .arg(sql, QString::fromUtf8(sqlite3_errmsg(sqlite_)));
        sqlite3_reset(m.st);
        if (estendido == SQLITE_CONSTRAINT_UNIQUE || estendido == SQLITE_CONSTRAINT_PRIMARYKEY)
            throw TErroUnicidade(msg);
        throw TErroServidor(msg);
    }
    return l;
}

void TBancoServidor::terminarMantida(TMantida& m)
{
    if (m.st)
        sqlite3_reset(m.st);
    else
        m.qt->finish();
}

bool TLinhas::proxima()
{
    if (q_)
        return q_->next();
    if (primeira_) {
        primeira_ = false;
        return rc_ == SQLITE_ROW;
    }
    if (rc_ != SQLITE_ROW)
        return false;
    rc_ = sqlite3_step(st_);
    if (rc_ != SQLITE_ROW && rc_ != SQLITE_DONE)
        throw TErroServidor(QStringLiteral("Falha no banco de dados: %1")
                                .arg(QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(st_)))));
    return rc_ == SQLITE_ROW;
}

QVariant TLinhas::valor(int coluna) const
{
    if (q_)
        return q_->value(coluna);
    if (rc_ != SQLITE_ROW)
        return {};
    switch (sqlite3_column_type(st_, coluna)) {
    case SQLITE_INTEGER: return qlonglong(sqlite3_column_int64(st_, coluna));
    case SQLITE_FLOAT: return sqlite3_column_double(st_, coluna);
    case SQLITE_NULL: return {};
    case SQLITE_BLOB: {
        const auto* p = static_cast<const char*>(sqlite3_column_blob(st_, coluna));
        return QByteArray(p, sqlite3_column_bytes(st_, coluna));
    }
    default: {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st_, coluna));
        return QString::fromUtf8(p, sqlite3_column_bytes(st_, coluna));
    }
    }
}

void TBancoServidor::conectar()
{
    if (tipo_ == Tipo::SQLite) {
        db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), conexao_);
        db_.setDatabaseName(caminho_);
    } else {
        if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL")))
            throw TErroServidor(QStringLiteral("O suporte a PostgreSQL (driver QPSQL do Qt) não está instalado"));
        const QUrl u(caminho_);
        const QString nome = u.path().mid(1);
        if (!u.isValid() || u.host().isEmpty() || nome.isEmpty() || nome.contains(QLatin1Char('/')))
            throw TErroServidor(QStringLiteral("Endereço PostgreSQL inválido: %1 (use postgresql://usuario@host:porta/banco)")
                                    .arg(descricao()));
        db_ = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), conexao_);
        db_.setHostName(u.host());
        db_.setPort(u.port(5432));
        db_.setDatabaseName(nome);
        db_.setUserName(u.userName());
        if (!u.password().isEmpty())
            db_.setPassword(u.password());
        // Only a few libpq options, each a plain value (the option string is ';' separated).
        static const QStringList permitidas{QStringLiteral("sslmode"), QStringLiteral("sslrootcert"),
                                            QStringLiteral("sslcert"), QStringLiteral("sslkey"),
                                            QStringLiteral("connect_timeout"), QStringLiteral("application_name")};
        QStringList opcoes{QStringLiteral("connect_timeout=10")};
        for (const auto& [k, v] : QUrlQuery(u).queryItems(QUrl::FullyDecoded)) {
            if (!permitidas.contains(k) || v.contains(QLatin1Char(';')) || v.contains(QLatin1Char('=')))
                throw TErroServidor(QStringLiteral("Opção de conexão PostgreSQL não aceita: %1").arg(k));
            if (k == QLatin1String("connect_timeout"))
                opcoes.removeFirst();
            opcoes.append(k + QLatin1Char('=') + v);
        }
        db_.setConnectOptions(opcoes.join(QLatin1Char(';')));
    }
    if (!db_.open())
        throw TErroServidor(QStringLiteral("Não foi possível abrir o banco de dados %1: %2")
                                .arg(descricao(), db_.lastError().text()));
    sqlite_ = nullptr;
    if (tipo_ == Tipo::SQLite) {
        const QVariant h = db_.driver()->handle();
        if (h.isValid() && qstrcmp(h.typeName(), "sqlite3*") == 0)
            sqlite_ = *static_cast<sqlite3* const*>(h.constData());
        // The wait first: another process may be creating the file right now.
        exec(QStringLiteral("PRAGMA busy_timeout = 5000"));
        exec(QStringLiteral("PRAGMA foreign_keys = ON"));
        // Turning a new file to WAL needs it alone for a moment; processes
        // opening it together take turns (the busy wait does not cover it).
        for (int tentativa = 0;; ++tentativa) {
            QString modo;
            {
                auto q = exec(QStringLiteral("PRAGMA journal_mode"));
                modo = q.next() ? q.value(0).toString() : QString();
            } // the statement ends here, with its read lock
            if (modo.compare(QLatin1String("wal"), Qt::CaseInsensitive) == 0)
                break;
            try {
                exec(QStringLiteral("PRAGMA journal_mode = WAL"));
                break;
            } catch (const TErroServidor&) {
                if (tentativa >= 50)
                    throw;
                QThread::msleep(100);
            }
        }
        exec(QStringLiteral("PRAGMA synchronous = FULL"));
    } else {
        exec(QStringLiteral("SET client_min_messages = warning"));
    }
}

void TBancoServidor::reconectarSePerdida()
{
    // A PostgreSQL server restarted, or this connection ended by it: the
    // statement that found it fails, the next ones run on a new connection.
    if (tipo_ != Tipo::PostgreSQL || QSqlQuery(db_).exec(QStringLiteral("SELECT 1")))
        return;
    qWarning("orvik-cloud: conexão com %s perdida; reconectando", qPrintable(descricao()));
    preparadas_.clear();
    mantidas_.clear();
    db_.close();
    if (!db_.open())
        qWarning("orvik-cloud: não foi possível reconectar: %s", qPrintable(db_.lastError().text()));
    else
        QSqlQuery(db_).exec(QStringLiteral("SET client_min_messages = warning"));
}

void TBancoServidor::abrir()
{
    conectar();
    prepararEsquema(Tabelas::kVersaoEsquema);
}

void TBancoServidor::abrirNaVersao(int versao)
{
    conectar();
    emTransacao([&] {
        if (versaoEsquema() != 0 || contarTabelas() > 0)
            throw TErroServidor(QStringLiteral("%1 já tem tabelas").arg(descricao()));
        criarEsquema(versao);
    });
    versao_ = versao;
}

void TBancoServidor::prepararEsquema(int alvo)
{
    emTransacao([&] {
        // The first instance creates or migrates; the others wait and find it done.
        if (tipo_ == Tipo::PostgreSQL)
            exec(QStringLiteral("SELECT pg_advisory_xact_lock(?)"), {kTravaEsquema});
        const int versao = versaoEsquema();
        if (versao == 0) {
            if (contarTabelas() > 0)
                throw TErroServidor(QStringLiteral("%1 não é um banco de dados do orvik-cloud").arg(descricao()));
            criarEsquema(alvo);
        } else if (versao > alvo) {
            throw TErroServidor(QStringLiteral("O banco de dados %1 é de uma versão mais nova (esquema %2)")
                                    .arg(descricao())
                                    .arg(versao));
        } else {
            for (int v = versao; v < alvo; ++v)
                migrar(v);
            if (versao < alvo)
                gravarVersao(alvo);
        }
    });
    versao_ = alvo;
}

bool TBancoServidor::temTabela(const QString& nome)
{
    auto query = tipo_ == Tipo::SQLite
        ? exec(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?"), {nome})
        : exec(QStringLiteral("SELECT count(*) FROM information_schema.tables "
                              "WHERE table_schema = current_schema() AND table_name = ?"),
               {nome});
    return query.next() && query.value(0).toInt() > 0;
}

int TBancoServidor::contarTabelas()
{
    auto query = tipo_ == Tipo::SQLite
        ? exec(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table'"))
        : exec(QStringLiteral("SELECT count(*) FROM information_schema.tables WHERE table_schema = current_schema()"));
    return query.next() ? query.value(0).toInt() : 0;
}

int TBancoServidor::versaoEsquema()
{
    if (temTabela(QStringLiteral("schema_version"))) {
        auto query = exec(QStringLiteral("SELECT max(versao) FROM schema_version"));
        return query.next() ? query.value(0).toInt() : 0;
    }
    if (tipo_ == Tipo::SQLite) { // databases of the first version kept it only here
        auto query = exec(QStringLiteral("PRAGMA user_version"));
        return query.next() ? query.value(0).toInt() : 0;
    }
    return 0;
}

void TBancoServidor::gravarVersao(int versao)
{
    exec(QStringLiteral("CREATE TABLE IF NOT EXISTS schema_version (versao INTEGER NOT NULL)"));
    exec(QStringLiteral("DELETE FROM schema_version"));
    exec(QStringLiteral("INSERT INTO schema_version (versao) VALUES (?)"), {versao});
    if (tipo_ == Tipo::SQLite)
        exec(QStringLiteral("PRAGMA user_version = %1").arg(versao));
}

QString TBancoServidor::sqlId() const
{
    return tipo_ == Tipo::PostgreSQL ? QStringLiteral("BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY")
                                     : QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT");
}

// A new database: the first version's tables and catalogues, then every
// migration up to `versao`, so that new and migrated databases are the same.
void TBancoServidor::criarEsquema(int versao)
{
    for (const QString& s : Tabelas::ddl(tipo_ == Tipo::PostgreSQL))
        exec(s);
    semearCatalogo(QStringLiteral("gerador"), QDir(dataDir_).filePath(QStringLiteral("geradores.csv")));
    semearCatalogo(QStringLiteral("icones"), QDir(dataDir_).filePath(QStringLiteral("icones.csv")));
    for (int v = 1; v < versao; ++v)
        migrar(v);
    gravarVersao(versao);
}

// One step, from version `de` to de + 1, on either backend.
void TBancoServidor::migrar(int de)
{
    switch (de) {
    case 1: {
        // The version is kept in a table on both backends.
        exec(QStringLiteral("CREATE TABLE IF NOT EXISTS schema_version (versao INTEGER NOT NULL)"));
        // A central's MAC is held by one user at a time: the owner of its first
        // central. Another user's central with that MAC is refused.
        exec(QStringLiteral("CREATE TABLE centrais_mac (mac TEXT PRIMARY KEY, owner_id BIGINT NOT NULL "
                            "REFERENCES usuarios(id) ON DELETE CASCADE)"));
        exec(QStringLiteral("CREATE INDEX centrais_mac_owner ON centrais_mac(owner_id)"));
        const QString norm = macSql(QStringLiteral("mac"));
        exec(QStringLiteral("INSERT INTO centrais_mac (mac, owner_id) SELECT %1, owner_id FROM centrais "
                            "WHERE ltrim(%1, '0') <> '' ORDER BY id ON CONFLICT (mac) DO NOTHING")
                 .arg(norm));
        // Failed logins, so that every instance slows down the same attempts.
        exec(QStringLiteral("CREATE TABLE falhas_login (id %1, nome TEXT NOT NULL, endereco TEXT NOT NULL, "
                            "instante BIGINT NOT NULL)")
                 .arg(sqlId()));
        exec(QStringLiteral("CREATE INDEX falhas_login_nome ON falhas_login(nome, endereco, instante)"));
        exec(QStringLiteral("CREATE INDEX falhas_login_instante ON falhas_login(instante)"));
        break;
    }
    case 2:
        // SQLite: the change counters that key the cached answers. PostgreSQL
        // keeps none (its answers are not cached): every save of the instances
        // would queue on the counter's row.
        if (tipo_ == Tipo::SQLite)
            for (const QString& s : Tabelas::ddlGeracoes())
                exec(s);
        break;
    default:
        throw TErroServidor(QStringLiteral("Não há migração do esquema %1").arg(de));
    }
}

void TBancoServidor::semearCatalogo(const QString& tabela, const QString& arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        throw TErroServidor(QStringLiteral("Catálogo não encontrado: %1").arg(arquivo));
    QTextStream in(&f);
    in.setEncoding(QStringConverter::Utf8);
    const QStringList cabecalho = in.readLine().trimmed().split(QLatin1Char(';'));
    const TTabelaServ& t = Tabelas::porNome(tabela);
    for (const QString& c : cabecalho)
        if (c != QLatin1String("id") && !t.coluna(c))
            throw TErroServidor(QStringLiteral("Coluna desconhecida %1 em %2").arg(c, arquivo));
    int linha = 1;
    while (!in.atEnd()) {
        const QString l = in.readLine();
        ++linha;
        if (l.trimmed().isEmpty())
            continue;
        const QStringList v = l.split(QLatin1Char(';'));
        if (v.size() != cabecalho.size())
            throw TErroServidor(QStringLiteral("%1, linha %2: %3 campos, esperados %4")
                                    .arg(arquivo)
                                    .arg(linha)
                                    .arg(v.size())
                                    .arg(cabecalho.size()));
        QHash<QString, QVariant> campos;
        for (int i = 0; i < v.size(); ++i) {
            const TColunaServ* c = t.coluna(cabecalho[i]);
            if (cabecalho[i] == QLatin1String("id") || (c && c->tipo == TTipoSoap::Int)) {
                bool ok = false;
                const int n = v[i].trimmed().toInt(&ok);
                if (!ok)
                    throw TErroServidor(QStringLiteral("%1, linha %2: %3 não é um número").arg(arquivo).arg(linha).arg(v[i]));
                campos.insert(cabecalho[i], n);
            } else {
                campos.insert(cabecalho[i], v[i]);
            }
        }
        inserir(tabela, campos);
    }
}

int TBancoServidor::inserir(const QString& tabela, const QHash<QString, QVariant>& campos)
{
    const TTabelaServ& t = Tabelas::porNome(tabela);
    QStringList nomes, marcas;
    QVariantList valores;
    for (auto it = campos.constBegin(); it != campos.constEnd(); ++it) {
        if (it.key() != QLatin1String("id") && !t.coluna(it.key()))
            throw TErroServidor(QStringLiteral("Coluna desconhecida %1 em %2").arg(it.key(), tabela));
        nomes.append(q(it.key()));
        marcas.append(QStringLiteral("?"));
        valores.append(it.value());
    }
    const QString sql = nomes.isEmpty()
        ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES RETURNING id").arg(q(tabela))
        : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) RETURNING id")
              .arg(q(tabela), nomes.join(QLatin1Char(',')), marcas.join(QLatin1Char(',')));
    auto query = exec(sql, valores);
    const int id = query.next() ? query.value(0).toInt() : 0;
    acabar(query);
    // An admin's seed holds the MAC when it is free, and never fails on it.
    if (t.nome == QLatin1String("centrais") && versao_ >= 2)
        reservarMac(campos.value(QStringLiteral("mac")).toString(), campos.value(QStringLiteral("owner_id")).toInt(), false);
    return id;
}

int TBancoServidor::contar(const QString& tabela)
{
    auto query = exec(QStringLiteral("SELECT count(*) FROM %1").arg(q(Tabelas::porNome(tabela).nome)));
    return query.next() ? query.value(0).toInt() : 0;
}

namespace {

// Rows a save may point at besides its parent ((tables, id): the id is a row
// of one of the tables); each must be the caller's, 0 standing for none. A
// scene step points at a load, or for an IR step (bloco 4) at an IR channel
// and one of its codes; an access interface's record at its module, listed as
// a device or as a keypad.
QList<QPair<QStringList, int>> referenciasOpcionais(const QString& tabela,
                                                   const std::function<int(const QString&)>& valor)
{
    if (tabela == QLatin1String("cenas_cargas_blocos")) {
        const int bloco = valor(QStringLiteral("blocos_id"));
        if (bloco == 101)
            return {};
        if (bloco == 4)
            return {{{QStringLiteral("iavs_canais")}, valor(QStringLiteral("cargas_id"))},
                    {{QStringLiteral("iavs_irs")}, valor(QStringLiteral("valor"))}};
        return {{{QStringLiteral("cargas"), QStringLiteral("cargas_monitoramento")}, valor(QStringLiteral("cargas_id"))}};
    }
    if (tabela == QLatin1String("keypads_keys"))
        return {{{QStringLiteral("cenas")}, valor(QStringLiteral("funcao"))}};
    if (tabela == QLatin1String("iat_senhas"))
        return {{{QStringLiteral("cenas")}, valor(QStringLiteral("cena_id"))}};
    if (tabela == QLatin1String("iats"))
        return {{{QStringLiteral("dispositivos"), QStringLiteral("keypads")}, valor(QStringLiteral("dispositivo_id"))}};
    return {};
}

// A login name travels in HTTP Basic authentication, where ':' ends the name.
bool nomeValido(const QString& nome) { return !nome.trimmed().isEmpty() && !nome.contains(QLatin1Char(':')); }

} // namespace

int TBancoServidor::idDoUsuario(const QString& nome)
{
    auto query = exec(QStringLiteral("SELECT id FROM usuarios WHERE nome = ?"), {nome});
    return query.next() ? query.value(0).toInt() : 0;
}

int TBancoServidor::criarUsuario(const QHash<QString, QVariant>& campos, const QString& senha)
{
    const QString nome = campos.value(QStringLiteral("nome")).toString();
    if (!nomeValido(nome) || senha.isEmpty())
        throw TErroServidor(QStringLiteral("O nome e a senha do usuário não podem ser vazios, e o nome não pode ter \":\""));
    if (idDoUsuario(nome) != 0)
        throw TErroServidor(QStringLiteral("O usuário %1 já existe").arg(nome));
    QHash<QString, QVariant> c = campos;
    c.remove(QStringLiteral("senha"));
    c.insert(QStringLiteral("senha_hash"), QString::fromLatin1(Senhas::hash(senha)));
    try {
        return inserir(QStringLiteral("usuarios"), c);
    } catch (const TErroUnicidade&) { // created at the same time through another instance
        throw TErroUnicidade(QStringLiteral("O usuário %1 já existe").arg(nome));
    }
}

int TBancoServidor::autenticar(const QString& nome, const QString& senha, qint64 nowMs)
{
    if (const int id = procurarEmCache(nome, senha, nowMs))
        return id;
    auto query = exec(QStringLiteral("SELECT id, senha_hash FROM usuarios WHERE nome = ?"), {nome});
    if (!query.next()) {
        Senhas::verificarFicticio(senha); // an unknown name costs as much as a wrong password
        return 0;
    }
    const int id = query.value(0).toInt();
    const QString hash = query.value(1).toString();
    if (!Senhas::verificar(hash.toLatin1(), senha))
        return 0;
    {
        std::lock_guard g(hashes_->m);
        if (hashes_->porUsuario.value(id).hash != hash)
            cache_->esquecerUsuario(id);
        hashes_->porUsuario.insert(id, {hash, nowMs});
    }
    cache_->guardar(nome, senha, id, nowMs);
    return id;
}

int TBancoServidor::procurarEmCache(const QString& nome, const QString& senha, qint64 nowMs)
{
    const int id = cache_->procurar(nome, senha, nowMs);
    if (id == 0)
        return 0;
    {
        std::lock_guard g(hashes_->m);
        const auto it = hashes_->porUsuario.constFind(id);
        if (it == hashes_->porUsuario.constEnd()) {
            cache_->esquecerUsuario(id);
            return 0;
        }
        if (nowMs - it->conferidoEm < kReconferirMs)
            return id;
    }
    // Another instance may have changed the password or the name, or removed
    // the user: the pair is good only while the row is as verified.
    QString atual;
    try {
        atual = comPreparada(QStringLiteral("SELECT senha_hash FROM usuarios WHERE id = ? AND nome = ?"), {id, nome},
                             [](TLinhas& l) { return l.proxima() ? l.valor(0).toString() : QString(); });
    } catch (const TErroServidor&) {
        return 0; // the full check reports the failure
    }
    std::lock_guard g(hashes_->m);
    auto it = hashes_->porUsuario.find(id);
    if (!atual.isEmpty() && it != hashes_->porUsuario.end() && atual == it->hash) {
        it->conferidoEm = nowMs;
        return id;
    }
    cache_->esquecerUsuario(id);
    hashes_->porUsuario.remove(id);
    return 0;
}

void TBancoServidor::registrarFalhaLogin(const QString& nome, const QString& endereco, qint64 nowMs)
{
    exec(QStringLiteral("INSERT INTO falhas_login (nome, endereco, instante) VALUES (?, ?, ?)"), {nome, endereco, nowMs});
}

TFalhasLogin TBancoServidor::falhasLogin(const QString& nome, const QString& endereco, qint64 desdeMs)
{
    auto query = endereco.isEmpty()
        ? exec(QStringLiteral("SELECT count(*), max(instante) FROM falhas_login WHERE nome = ? AND instante >= ?"),
               {nome, desdeMs})
        : exec(QStringLiteral("SELECT count(*), max(instante) FROM falhas_login "
                              "WHERE nome = ? AND endereco = ? AND instante >= ?"),
               {nome, endereco, desdeMs});
    TFalhasLogin r;
    if (query.next()) {
        r.falhas = query.value(0).toInt();
        r.ultimaMs = query.value(1).isNull() ? 0 : query.value(1).toLongLong();
    }
    return r;
}

void TBancoServidor::esquecerFalhasLogin(const QString& nome, const QString& endereco)
{
    if (endereco.isEmpty())
        exec(QStringLiteral("DELETE FROM falhas_login WHERE nome = ?"), {nome});
    else
        exec(QStringLiteral("DELETE FROM falhas_login WHERE nome = ? AND endereco = ?"), {nome, endereco});
}

int TBancoServidor::limparFalhasLogin(qint64 antesDeMs)
{
    auto query = exec(QStringLiteral("DELETE FROM falhas_login WHERE instante < ?"), {antesDeMs});
    return query.numRowsAffected();
}

bool TBancoServidor::reservarMac(const QString& mac, int dono, bool exigir)
{
    const QString k = chaveMac(mac);
    if (k.isEmpty() || dono <= 0)
        return true;
    exec(QStringLiteral("INSERT INTO centrais_mac (mac, owner_id) VALUES (?, ?) ON CONFLICT (mac) DO NOTHING"), {k, dono});
    if (!exigir)
        return true;
    // A concurrent holder has committed before this statement reads (PostgreSQL
    // waits on the key; SQLite holds the write lock).
    auto query = exec(QStringLiteral("SELECT owner_id FROM centrais_mac WHERE mac = ?"), {k});
    return query.next() && query.value(0).toInt() == dono;
}

void TBancoServidor::liberarMacs(int dono)
{
    exec(QStringLiteral("DELETE FROM centrais_mac WHERE owner_id = ? AND NOT EXISTS "
                        "(SELECT 1 FROM centrais c WHERE c.owner_id = centrais_mac.owner_id AND %1 = centrais_mac.mac)")
             .arg(macSql(QStringLiteral("c.mac"))),
         {dono});
}

namespace {
// Thrown inside a transaction to undo it and answer 0.
struct TRecusa {};
} // namespace

int TBancoServidor::syncCentral(const Args& a, const TContextoChamada& ctx)
{
    const TTabelaServ& centrais = Tabelas::porNome(QStringLiteral("centrais"));
    const int opc = a.i(QStringLiteral("opc"));
    try {
        return emTransacao([&] {
            const int r = sincronizar(centrais, a, ctx.userId, {{QStringLiteral("owner_id"), ctx.userId}});
            if (r == 0)
                return 0;
            if (opc == 1 || opc == 2) {
                if (!reservarMac(a.s(QStringLiteral("mac")), ctx.userId, true))
                    throw TRecusa{};
            }
            if (opc == 2 || opc == 3)
                liberarMacs(ctx.userId);
            return r;
        });
    } catch (const TRecusa&) {
        return 0;
    } catch (const TErroUnicidade&) {
        return 0;
    }
}

QStringList TBancoServidor::verificarIntegridade()
{
    QStringList r;
    if (tipo_ == Tipo::SQLite) {
        auto i = exec(QStringLiteral("PRAGMA integrity_check"));
        while (i.next())
            if (i.value(0).toString() != QLatin1String("ok"))
                r.append(i.value(0).toString());
        auto f = exec(QStringLiteral("PRAGMA foreign_key_check"));
        while (f.next())
            r.append(QStringLiteral("%1 linha %2 aponta para %3 inexistente")
                         .arg(f.value(0).toString(), f.value(1).toString(), f.value(2).toString()));
    }
    // Rows whose parent is missing (both backends; PostgreSQL enforces it, SQLite only with foreign_keys on).
    for (const auto& t : Tabelas::todas()) {
        if (t.colunaPai.isEmpty())
            continue;
        auto query = exec(QStringLiteral("SELECT count(*) FROM %1 f WHERE NOT EXISTS (SELECT 1 FROM %2 p WHERE p.id = f.%3)")
                              .arg(q(t.nome), q(t.tabelaPai), q(t.colunaPai)));
        if (query.next() && query.value(0).toInt() > 0)
            r.append(QStringLiteral("%1: %2 linhas sem %3").arg(t.nome).arg(query.value(0).toInt()).arg(t.tabelaPai));
    }
    auto macs = exec(QStringLiteral("SELECT count(*) FROM centrais_mac m WHERE NOT EXISTS (SELECT 1 FROM centrais c "
                                    "WHERE c.owner_id = m.owner_id AND %1 = m.mac)")
                         .arg(macSql(QStringLiteral("c.mac"))));
    if (macs.next() && macs.value(0).toInt() > 0)
        r.append(QStringLiteral("centrais_mac: %1 MACs sem central").arg(macs.value(0).toInt()));
    return r;
}

namespace {

// Per table, one statement that walks the row's parents up to its user:
// SELECT u.id FROM t x0 JOIN parent x1 ON x1.id = x0.parent_id ... WHERE x0.id = ?
QHash<QString, QString> consultasDeDono()
{
    QHash<QString, QString> r;
    for (const auto& t : Tabelas::todas()) {
        if (t.nome == QLatin1String("usuarios")) {
            r.insert(t.nome, QStringLiteral("SELECT id FROM usuarios WHERE id = ?"));
            continue;
        }
        if (t.colunaPai.isEmpty())
            continue;
        QString juncoes;
        const TTabelaServ* atual = &t;
        int n = 0;
        while (!atual->colunaPai.isEmpty()) {
            juncoes += QStringLiteral(" JOIN %1 x%2 ON x%2.id = x%3.%4")
                           .arg(q(atual->tabelaPai))
                           .arg(n + 1)
                           .arg(n)
                           .arg(q(atual->colunaPai));
            atual = &Tabelas::porNome(atual->tabelaPai);
            ++n;
        }
        r.insert(t.nome, QStringLiteral("SELECT x%1.id FROM %2 x0%3 WHERE x0.id = ?").arg(n).arg(q(t.nome), juncoes));
    }
    return r;
}

const QHash<QString, QString>& consultasDono()
{
    static const QHash<QString, QString> consultas = consultasDeDono();
    return consultas;
}

} // namespace

int TBancoServidor::dono(const TTabelaServ& t, int id)
{
    const QHash<QString, QString>& consultas = consultasDono();
    if (id <= 0)
        return 0;
    const auto it = consultas.constFind(t.nome);
    if (it == consultas.constEnd())
        return 0; // catalogue rows have no owner
    return comPreparada(*it, {id}, [](TLinhas& l) { return l.proxima() ? l.valor(0).toInt() : 0; });
}

bool TBancoServidor::exigeAutenticacao(const TSoapRequest& req)
{
    const QString& n = req.operacao->nome;
    if (n == QLatin1String("get_usuario_id"))
        return false;
    if (n == QLatin1String("sync_user")) {
        const int i = req.operacao->indiceParametro(QStringLiteral("opc"));
        return req.argumentos.at(i).toInt() != 1;
    }
    return true;
}

QVariant TBancoServidor::executar(const TSoapRequest& req, const TContextoChamada& ctx)
{
    const auto it = handlers_.constFind(req.operacao->nome);
    if (it == handlers_.constEnd())
        throw TErroServidor(QStringLiteral("Operação sem implementação: %1").arg(req.operacao->nome));
    const Args a{req.operacao, &req.argumentos};
    struct Modo {
        bool& m;
        bool antes;
        ~Modo() { m = antes; }
    } modo{textoSoap_, textoSoap_};
    textoSoap_ = ctx.textoSoap;
    return (*it)(a, ctx);
}

qint64 TBancoServidor::geracaoDaLeitura(const TOperacao& op)
{
    if (tipo_ != Tipo::SQLite || versao_ < 3)
        return -1;
    const TTabelaServ* t = leituras_.value(op.nome);
    if (!t)
        return -1;
    auto sql = sqlGeracao_.find(t);
    if (sql == sqlGeracao_.end()) {
        QStringList nomes;
        for (const QString& n : Tabelas::tabelasDaResposta(*t))
            nomes.append(QLatin1Char('\'') + n + QLatin1Char('\''));
        sql = sqlGeracao_.insert(
            t, QStringLiteral("SELECT sum(geracao) FROM geracoes WHERE tabela IN (%1)").arg(nomes.join(QLatin1Char(','))));
    }
    return comPreparada(*sql, {}, [](TLinhas& l) { return l.proxima() ? l.valor(0).toLongLong() : qint64(-1); });
}

void TBancoServidor::comando(const QString& sql)
{
    if (sqlite_) {
        char* e = nullptr;
        if (sqlite3_exec(sqlite_, sql.toUtf8().constData(), nullptr, nullptr, &e) != SQLITE_OK) {
            const QString m = QStringLiteral("Falha no banco de dados (%1): %2").arg(sql, QString::fromUtf8(e ? e : ""));
            sqlite3_free(e);
            throw TErroServidor(m);
        }
        return;
    }
    exec(sql);
}

bool TBancoServidor::transacaoAberta()
{
    if (sqlite_)
        return sqlite3_get_autocommit(sqlite_) == 0;
    return false; // PostgreSQL saves are never grouped
}

QVariant TBancoServidor::listar(const TTabelaServ& t, const QString& where, const QVariantList& binds)
{
    QByteArray x;
    if (where.isEmpty()) {
        // An empty table, answered when the caller may not see the rows.
        const QByteArray vazia = (QLatin1Char('<') + t.nome + QStringLiteral("></") + t.nome + QLatin1Char('>')).toUtf8();
        if (!textoSoap_)
            return vazia;
        Tabelas::escaparUtf8(x, vazia.constData(), vazia.size(), false);
        return QVariant::fromValue(TTextoSoap{x});
    }
    auto sel = selects_.find(&t);
    if (sel == selects_.end())
        sel = selects_.insert(&t, QStringLiteral("SELECT %1 FROM %2 WHERE ").arg(t.colunasSelect(), q(t.nome)));
    comPreparada(*sel + where + QLatin1String(" ORDER BY id"), binds, [&](TLinhas& l) {
                     if (l.sqlite())
                         t.linhasXml(l.sqlite(), x, textoSoap_);
                     else
                         t.linhasXml(*l.qt(), x, textoSoap_);
                 });
    if (textoSoap_)
        return QVariant::fromValue(TTextoSoap{std::move(x)});
    return x;
}

int TBancoServidor::sincronizar(const TTabelaServ& t, const Args& a, int me, const QHash<QString, QVariant>& fixos,
                                const QList<QPair<QString, QString>>& refs)
{
    const int opc = a.i(QStringLiteral("opc"));
    const int id = a.i(QStringLiteral("id"));
    QStringList nomes;
    QVariantList valores;
    for (const auto& c : t.colunas) {
        if (fixos.contains(c.nome)) {
            nomes.append(c.nome);
            valores.append(fixos.value(c.nome));
        } else if (!c.interna && a.tem(c.nome)) {
            nomes.append(c.nome);
            valores.append(a.valor(c.nome));
        }
    }
    auto valorDe = [&](const QString& col) {
        const int k = nomes.indexOf(col);
        return k < 0 ? 0 : valores[k].toInt();
    };
    // SQLite: an insert checks its parent's owner in its own statement
    const QString donoPai = tipo_ == Tipo::SQLite && !t.colunaPai.isEmpty() ? consultasDono().value(t.tabelaPai) : QString();
    auto referenciasProprias = [&](bool pai) {
        if (pai && !t.colunaPai.isEmpty() && nomes.contains(t.colunaPai)
            && dono(Tabelas::porNome(t.tabelaPai), valorDe(t.colunaPai)) != me)
            return false;
        for (const auto& r : refs)
            if (dono(Tabelas::porNome(r.second), valorDe(r.first)) != me)
                return false;
        for (const auto& [tabelas, ref] : referenciasOpcionais(t.nome, valorDe))
            if (ref != 0
                && std::none_of(tabelas.begin(), tabelas.end(),
                                [&](const QString& n) { return dono(Tabelas::porNome(n), ref) == me; }))
                return false;
        return true;
    };
    switch (opc) {
    case 1: {
        if (!t.colunaPai.isEmpty() && !nomes.contains(t.colunaPai))
            return 0;
        if (!referenciasProprias(donoPai.isEmpty()))
            return 0;
        QStringList cols, marcas;
        for (const auto& n : nomes) {
            cols.append(q(n));
            marcas.append(QStringLiteral("?"));
        }
        QString sql;
        QVariantList binds = valores;
        if (donoPai.isEmpty()) {
            sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) RETURNING id")
                      .arg(q(t.nome), cols.join(QLatin1Char(',')), marcas.join(QLatin1Char(',')));
        } else { // no row (0) when the parent is not the caller's
            sql = QStringLiteral("INSERT INTO %1 (%2) SELECT %3 WHERE (%4) = ? RETURNING id")
                      .arg(q(t.nome), cols.join(QLatin1Char(',')), marcas.join(QLatin1Char(',')), donoPai);
            binds << valorDe(t.colunaPai) << me;
        }
        return comPreparada(sql, binds, [](TLinhas& l) {
                                const int novo = l.proxima() ? l.valor(0).toInt() : 0;
                                while (l.proxima()) { // to its end: the commit is in the step
                                }
                                return novo;
                            });
    }
    case 2: {
        if (dono(t, id) != me || !referenciasProprias(true))
            return 0;
        QStringList sets;
        for (const auto& n : nomes)
            sets.append(q(n) + QStringLiteral(" = ?"));
        QVariantList b = valores;
        b.append(id);
        if (!sets.isEmpty())
            exec(QStringLiteral("UPDATE %1 SET %2 WHERE id = ?").arg(q(t.nome), sets.join(QLatin1Char(','))), b);
        return id;
    }
    case 3:
        if (dono(t, id) != me)
            return 0;
        exec(QStringLiteral("DELETE FROM %1 WHERE id = ?").arg(q(t.nome)), {id});
        return id;
    default:
        return 0;
    }
}

int TBancoServidor::syncUsuario(const Args& a, const TContextoChamada& ctx)
{
    const TTabelaServ& t = Tabelas::porNome(QStringLiteral("usuarios"));
    const int opc = a.i(QStringLiteral("opc"));
    const int id = a.i(QStringLiteral("id"));
    const QString nome = a.s(QStringLiteral("nome"));
    const QString senha = a.s(QStringLiteral("senha"));
    QHash<QString, QVariant> campos;
    for (const auto& c : t.colunas)
        if (!c.interna && a.tem(c.nome))
            campos.insert(c.nome, a.valor(c.nome));
    switch (opc) {
    case 1:
        if (!nomeValido(nome) || senha.isEmpty() || idDoUsuario(nome) != 0)
            return 0;
        campos.insert(QStringLiteral("senha_hash"), QString::fromLatin1(Senhas::hash(senha)));
        try {
            return inserir(t.nome, campos);
        } catch (const TErroUnicidade&) { // the same name registered at once elsewhere
            return 0;
        }
    case 2: {
        if (ctx.userId == 0 || id != ctx.userId || !nomeValido(nome))
            return 0;
        const int outro = idDoUsuario(nome);
        if (outro != 0 && outro != id)
            return 0;
        // The users table never answers the password, so a record saved back
        // carries an empty one: that keeps the stored password.
        if (!senha.isEmpty())
            campos.insert(QStringLiteral("senha_hash"), QString::fromLatin1(Senhas::hash(senha)));
        QStringList sets;
        QVariantList b;
        for (auto it = campos.constBegin(); it != campos.constEnd(); ++it) {
            sets.append(q(it.key()) + QStringLiteral(" = ?"));
            b.append(it.value());
        }
        b.append(id);
        try {
            exec(QStringLiteral("UPDATE usuarios SET %1 WHERE id = ?").arg(sets.join(QLatin1Char(','))), b);
        } catch (const TErroUnicidade&) {
            return 0;
        }
        cache_->esquecerUsuario(id);
        return id;
    }
    case 3:
        if (ctx.userId == 0 || id != ctx.userId)
            return 0;
        exec(QStringLiteral("DELETE FROM usuarios WHERE id = ?"), {id});
        cache_->esquecerUsuario(id);
        return id;
    default:
        return 0;
    }
}

void TBancoServidor::registrar()
{
    auto T = [](const char* n) -> const TTabelaServ& { return Tabelas::porNome(QString::fromLatin1(n)); };
    auto& h = handlers_;
    auto credenciais = [](const Args& a, const TContextoChamada& ctx, const char* nome, const char* senha) {
        return a.s(QString::fromLatin1(nome)) == ctx.nome && a.s(QString::fromLatin1(senha)) == ctx.senha;
    };

    // Tables of one parent, asked for by the parent's id (first parameter).
    // The parent's owner is checked in the same statement (its owner query
    // as a subquery, run once).
    auto porPai = [this](const TTabelaServ& t) {
        const QString donoPai = consultasDono().value(t.tabelaPai);
        const QString onde = donoPai.isEmpty()
            ? QString()
            : q(t.colunaPai) + QStringLiteral(" = ? AND (") + donoPai + QStringLiteral(") = ?");
        return [this, &t, onde](const Args& a, const TContextoChamada& ctx) -> QVariant {
            const int pai = a.pos(0);
            if (onde.isEmpty() || pai <= 0 || ctx.userId <= 0)
                return listar(t);
            return listar(t, onde, {pai, pai, ctx.userId});
        };
    };
    // One row, asked for by (parent id, id).
    auto umPorPai = [this](const TTabelaServ& t) {
        return [this, &t](const Args& a, const TContextoChamada& ctx) -> QVariant {
            const int pai = a.pos(0), id = a.pos(1);
            if (dono(t, id) != ctx.userId)
                return listar(t);
            return listar(t, q(t.colunaPai) + QStringLiteral(" = ? AND id = ?"), {pai, id});
        };
    };
    // One row, asked for by its id.
    auto umPorId = [this](const TTabelaServ& t) {
        return [this, &t](const Args& a, const TContextoChamada& ctx) -> QVariant {
            const int id = a.pos(0);
            if (dono(t, id) != ctx.userId)
                return listar(t);
            return listar(t, QStringLiteral("id = ?"), {id});
        };
    };
    auto salvar = [this](const TTabelaServ& t, QList<QPair<QString, QString>> refs = {}) {
        return [this, &t, refs](const Args& a, const TContextoChamada& ctx) -> QVariant {
            return sincronizar(t, a, ctx.userId, {}, refs);
        };
    };
    auto catalogo = [this](const TTabelaServ& t) {
        return [this, &t](const Args&, const TContextoChamada&) -> QVariant { return listar(t, QStringLiteral("TRUE")); };
    };

    auto leitura = [this, &h](const char* op, const TTabelaServ& t, Handler f) {
        h[QString::fromLatin1(op)] = std::move(f);
        leituras_.insert(QString::fromLatin1(op), &t);
    };
    auto agrupada = [this, &h](const char* op, Handler f) {
        h[QString::fromLatin1(op)] = std::move(f);
        agrupaveis_.insert(QString::fromLatin1(op));
    };

    const TTabelaServ& usuarios = T("usuarios");
    const TTabelaServ& centrais = T("centrais");
    const TTabelaServ& ucl = T("user_central_local");

    h[QStringLiteral("get_tabela_usuarios")] = [this, &usuarios](const Args&, const TContextoChamada& ctx) -> QVariant {
        return listar(usuarios, QStringLiteral("id = ?"), {ctx.userId});
    };
    h[QStringLiteral("get_um_usuario")] = [this, &usuarios](const Args& a, const TContextoChamada& ctx) -> QVariant {
        if (a.pos(0) != ctx.userId)
            return listar(usuarios);
        return listar(usuarios, QStringLiteral("id = ?"), {ctx.userId});
    };
    h[QStringLiteral("get_usuario_id")] = [](const Args&, const TContextoChamada& ctx) -> QVariant {
        // The service layer checks the pair (with its slow-down of repeated
        // failures) and passes the result in ctx.
        return ctx.userId;
    };
    h[QStringLiteral("get_tabela_centrais")] = [this, &centrais, credenciais](const Args& a,
                                                                             const TContextoChamada& ctx) -> QVariant {
        if (a.pos(0) != ctx.userId || !credenciais(a, ctx, "nome_usuario", "senha_usuario"))
            return listar(centrais);
        return listar(centrais, QStringLiteral("owner_id = ?"), {ctx.userId});
    };
    h[QStringLiteral("get_uma_central")] = [this, &centrais, credenciais](const Args& a,
                                                                         const TContextoChamada& ctx) -> QVariant {
        if (a.pos(0) != ctx.userId || !credenciais(a, ctx, "nome_usuario", "senha_usuario"))
            return listar(centrais);
        return listar(centrais, QStringLiteral("owner_id = ? AND id = ?"), {ctx.userId, a.pos(1)});
    };
    leitura("get_tabela_gerador", T("gerador"), catalogo(T("gerador")));
    leitura("get_tabela_icones", T("icones"), catalogo(T("icones")));
    leitura("get_tabela_dispositivos", T("dispositivos"), porPai(T("dispositivos")));
    leitura("get_um_dispositivo", T("dispositivos"), umPorPai(T("dispositivos")));
    leitura("get_tabela_cargas", T("cargas"), porPai(T("cargas")));
    leitura("get_tabela_cargas_monitoramento", T("cargas_monitoramento"), porPai(T("cargas_monitoramento")));
    leitura("get_uma_carga", T("cargas"), umPorPai(T("cargas")));
    leitura("get_uma_carga_monitoramento", T("cargas_monitoramento"), umPorPai(T("cargas_monitoramento")));
    leitura("get_tabela_iavs", T("iavs"), porPai(T("iavs")));
    leitura("get_um_iav", T("iavs"), umPorPai(T("iavs")));
    leitura("get_tabela_iavs_canais", T("iavs_canais"), porPai(T("iavs_canais")));
    leitura("get_um_iav_canal", T("iavs_canais"), umPorPai(T("iavs_canais")));
    leitura("get_tabela_iavs_irs", T("iavs_irs"), porPai(T("iavs_irs")));
    leitura("get_um_iav_ir", T("iavs_irs"), umPorPai(T("iavs_irs")));
    leitura("get_tabela_cenas", T("cenas"), porPai(T("cenas")));
    leitura("get_uma_cena", T("cenas"), umPorPai(T("cenas")));
    leitura("get_tabela_cenas_agendamento", T("cenas"), porPai(T("cenas")));
    leitura("get_uma_cena_agendamento", T("cenas"), umPorPai(T("cenas")));
    leitura("get_tabela_cenas_cargas_blocos", T("cenas_cargas_blocos"), porPai(T("cenas_cargas_blocos")));
    leitura("get_uma_cena_carga_bloco", T("cenas_cargas_blocos"), umPorPai(T("cenas_cargas_blocos")));
    leitura("get_tabela_keypads", T("keypads"), porPai(T("keypads")));
    leitura("get_um_keypad", T("keypads"), umPorPai(T("keypads")));
    leitura("get_tabela_keypads_keys", T("keypads_keys"), porPai(T("keypads_keys")));
    leitura("get_um_keypad_key", T("keypads_keys"), umPorPai(T("keypads_keys")));
    h[QStringLiteral("get_tabela_users_centrals_locals")] = [this, &ucl](const Args&,
                                                                         const TContextoChamada& ctx) -> QVariant {
        return listar(ucl, QStringLiteral("user_id = ?"), {ctx.userId});
    };
    leitura("get_um_user_central_local", ucl, umPorId(ucl));
    h[QStringLiteral("get_user_central_local")] = [this, &ucl, credenciais](const Args& a,
                                                                           const TContextoChamada& ctx) -> QVariant {
        if (!credenciais(a, ctx, "nome", "senha"))
            return listar(ucl);
        return listar(ucl, QStringLiteral("user_id = ?"), {ctx.userId});
    };
    h[QStringLiteral("sync_user")] = [this](const Args& a, const TContextoChamada& ctx) -> QVariant {
        return syncUsuario(a, ctx);
    };
    h[QStringLiteral("sync_central")] = [this, credenciais](const Args& a,
                                                                      const TContextoChamada& ctx) -> QVariant {
        if (!credenciais(a, ctx, "nome_usuario", "senha_usuario"))
            return 0;
        return syncCentral(a, ctx);
    };
    agrupada("sync_device", salvar(T("dispositivos")));
    agrupada("sync_charge", salvar(T("cargas")));
    agrupada("sync_charge_monitor", salvar(T("cargas_monitoramento")));
    agrupada("sync_iav", salvar(T("iavs")));
    agrupada("sync_iav_channel", salvar(T("iavs_canais")));
    agrupada("sync_iav_ir", salvar(T("iavs_irs")));
    agrupada("sync_keypad", salvar(T("keypads")));
    agrupada("sync_keypad_key", salvar(T("keypads_keys")));
    agrupada("sync_scene", salvar(T("cenas")));
    agrupada("sync_scene_task", salvar(T("cenas")));
    agrupada("sync_scene_charge_block", salvar(T("cenas_cargas_blocos")));
    agrupada("sync_user_central_local", salvar(ucl, {{QStringLiteral("central_id"), QStringLiteral("centrais")}}));
    leitura("get_tabela_iats", T("iats"), porPai(T("iats")));
    leitura("get_tabela_iat_senhas", T("iat_senhas"), porPai(T("iat_senhas")));
    leitura("get_uma_iat_senha", T("iat_senhas"), umPorId(T("iat_senhas")));
    leitura("get_tabela_seguranca", T("seguranca"), porPai(T("seguranca")));
    h[QStringLiteral("get_um_iat")] = [this](const Args& a, const TContextoChamada& ctx) -> QVariant {
        const TTabelaServ& t = Tabelas::porNome(QStringLiteral("iats"));
        const int id = a.pos(1);
        if (dono(t, id) != ctx.userId)
            return listar(t);
        return listar(t, QStringLiteral("dispositivo_id = ? AND id = ?"), {a.pos(0), id});
    };
    leitura("get_uma_seguranca", T("seguranca"), umPorId(T("seguranca")));
    agrupada("sync_iat", salvar(T("iats")));
    agrupada("sync_iat_senhas", salvar(T("iat_senhas")));
    agrupada("sync_security", salvar(T("seguranca")));

    // Reads answered from the caller's id alone (the ones that compare a
    // name and password given as values are not cached).
    for (const char* op : {"get_tabela_usuarios", "get_um_usuario"})
        leituras_.insert(QString::fromLatin1(op), &usuarios);
    leituras_.insert(QStringLiteral("get_tabela_users_centrals_locals"), &ucl);
    leituras_.insert(QStringLiteral("get_um_iat"), &T("iats"));

    for (const auto& op : Operacoes::todas())
        if (!h.contains(op.nome))
            throw std::logic_error(("operação sem implementação: " + op.nome).toStdString());
}
