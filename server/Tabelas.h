// The service's tables: one descriptor per table gives its columns (the
// records' fields), its parent link, and the attribute names of its rows in
// the answers. The schema, the answers and the saves are all made from these.
#pragma once

#include "cloud/Operacoes.h"

#include <QList>
#include <QSqlQuery>
#include <QString>

struct TColunaServ {
    QString nome;      // SQL column and save parameter name
    TTipoSoap tipo;
    QString atributo;  // attribute name in the row format (usually nome)
    QString padrao;    // SQL default
    bool oculta = false; // never answered (password hash, owner)
    bool interna = false; // never set from a save's parameters
};

struct sqlite3_stmt;

struct TTabelaServ {
    QString nome;          // SQL table
    QString elementoLinha; // row element name in answers
    QString colunaPai;     // column holding the parent's id ("" for none)
    QString tabelaPai;     // parent table ("" for none)
    QList<TColunaServ> colunas; // id excluded

    const TColunaServ* coluna(const QString& n) const;
    // Answer text of the rows of q (its columns in the order of colunasSelect()).
    QString linhasXml(QSqlQuery& q) const;
    // The same text appended to out as UTF-8; emTexto: escaped once more, as
    // the text of an element (the SOAP answer carries it so), in the same pass.
    void linhasXml(QSqlQuery& q, QByteArray& out, bool emTexto = false) const;
    // The same from an SQLite statement of those columns, on its first row
    // (stepped onto, or run to its end when there is none).
    void linhasXml(sqlite3_stmt* st, QByteArray& out, bool emTexto = false) const;
    // "id", then every column that is answered, quoted, comma separated.
    QString colunasSelect() const;

private:
    void linhasXml(sqlite3_stmt* st, QSqlQuery* q, QByteArray& out, bool emTexto) const;
};

namespace Tabelas {

inline constexpr int kVersaoEsquema = 3;

const QList<TTabelaServ>& todas();
const TTabelaServ& porNome(const QString& nome); // throws std::out_of_range
// CREATE TABLE statements of every table and its indexes, for SQLite or PostgreSQL.
QStringList ddl(bool postgres = false);
// SQLite: the change counters of the answers cache, one per table, each bumped
// by triggers in the transaction of every insert, update or delete of its
// table (whoever writes: another process, a cascade, an admin command).
QStringList ddlGeracoes();
// The counters an answer of table t depends on: t's and its ancestors' (the
// rows that decide its owner).
QStringList tabelasDaResposta(const TTabelaServ& t);
// "name" quoted as an SQL identifier.
QString q(const QString& ident);

// s escaped for XML (as text, or as an attribute value), appended to out as
// UTF-8; the same escapes as the SOAP layer's (characters XML cannot carry dropped).
void escaparUtf8(QByteArray& out, QStringView s, bool atributo);
// The same for UTF-8 bytes (an invalid sequence becomes U+FFFD).
void escaparUtf8(QByteArray& out, const char* utf8, qsizetype n, bool atributo);
// The same into w, which has room for 6 * n bytes; answers the end.
char* escaparUtf8(char* w, const char* utf8, qsizetype n, bool atributo);
// An attribute value escaped, then escaped again as text, in one pass, into w,
// which has room for 10 * n bytes; answers the end.
char* escaparAtributoEmTexto(char* w, const char* utf8, qsizetype n);

} // namespace Tabelas
