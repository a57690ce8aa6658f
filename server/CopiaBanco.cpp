#include "server/CopiaBanco.h"

#include "server/BancoServidor.h"

#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <sqlite3.h>

namespace {

// Closes the handle when it goes.
struct Conexao {
    sqlite3* db = nullptr;
    ~Conexao()
    {
        if (db)
            sqlite3_close(db);
    }
    QString erro() const { return db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("sem memória"); }
};

QString unico(sqlite3* db, const char* sql)
{
    sqlite3_stmt* st = nullptr;
    QString r;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
        r = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    return r;
}

} // namespace

namespace CopiaBanco {

Resultado copiarSqlite(const QString& origem, const QString& destino)
{
    const QFileInfo fo(origem);
    if (!fo.isFile())
        throw TErroServidor(QStringLiteral("O banco de dados %1 não existe").arg(origem));
    if (QFileInfo(destino).absoluteFilePath() == fo.absoluteFilePath()
        || (QFileInfo::exists(destino) && QFileInfo(destino).canonicalFilePath() == fo.canonicalFilePath()))
        throw TErroServidor(QStringLiteral("A cópia não pode ser o próprio banco de dados"));

    Conexao src;
    // Never creates the source; read-write only so that a WAL database can be read while it is written.
    if (sqlite3_open_v2(QFile::encodeName(origem).constData(), &src.db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        throw TErroServidor(QStringLiteral("Não foi possível abrir %1: %2").arg(origem, src.erro()));
    sqlite3_busy_timeout(src.db, 10000);
    if (unico(src.db, "PRAGMA user_version").toInt() <= 0)
        throw TErroServidor(QStringLiteral("%1 não é um banco de dados do orvik-cloud").arg(origem));

    // Written under a temporary name next to the destination, renamed when complete.
    const QString temporario =
        destino + QStringLiteral(".parcial-") + QUuid::createUuid().toString(QUuid::WithoutBraces).left(8);

    Resultado r;
    {
        Conexao dst;
        if (sqlite3_open_v2(QFile::encodeName(temporario).constData(), &dst.db,
                            SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
            != SQLITE_OK)
            throw TErroServidor(QStringLiteral("Não foi possível criar %1: %2").arg(temporario, dst.erro()));
        sqlite3_backup* b = sqlite3_backup_init(dst.db, "main", src.db, "main");
        if (!b) {
            const QString e = dst.erro();
            QFile::remove(temporario);
            throw TErroServidor(QStringLiteral("Falha ao iniciar a cópia: %1").arg(e));
        }
        // All pages in one step: one read transaction, so one snapshot; a
        // step in pieces would start again whenever the service writes.
        int rc = SQLITE_OK;
        for (int tentativa = 0; tentativa < 200; ++tentativa) {
            rc = sqlite3_backup_step(b, -1);
            if (rc != SQLITE_BUSY && rc != SQLITE_LOCKED)
                break;
            sqlite3_sleep(50);
        }
        r.paginas = sqlite3_backup_pagecount(b);
        sqlite3_backup_finish(b);
        if (rc != SQLITE_DONE) {
            const QString e = QString::fromUtf8(sqlite3_errstr(rc));
            QFile::remove(temporario);
            throw TErroServidor(QStringLiteral("Falha na cópia de %1: %2").arg(origem, e));
        }
        // One self-contained file, checked before it takes the destination's name.
        const QString modo = unico(dst.db, "PRAGMA journal_mode = DELETE");
        const QString integridade = unico(dst.db, "PRAGMA integrity_check");
        if (integridade != QLatin1String("ok") || modo.compare(QLatin1String("delete"), Qt::CaseInsensitive) != 0) {
            QFile::remove(temporario);
            throw TErroServidor(QStringLiteral("A cópia de %1 não passou na verificação: %2").arg(origem, integridade));
        }
    }
    QFile::remove(destino);
    if (!QFile::rename(temporario, destino)) {
        QFile::remove(temporario);
        throw TErroServidor(QStringLiteral("Não foi possível gravar %1").arg(destino));
    }
    r.bytes = QFileInfo(destino).size();
    return r;
}

} // namespace CopiaBanco
