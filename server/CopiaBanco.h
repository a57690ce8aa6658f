// A consistent copy of an SQLite database that a running service may be
// writing, through SQLite's online backup: the copy is one snapshot, taken
// without stopping the writers (WAL readers do not block them).
#pragma once

#include <QString>

namespace CopiaBanco {

struct Resultado {
    int paginas = 0;
    qint64 bytes = 0;
};

// Copies origem to destino (written next to it under a temporary name, then
// renamed, so that destino is never half written). The copy is a single file
// (no write-ahead log). Throws TErroServidor with a Portuguese message.
Resultado copiarSqlite(const QString& origem, const QString& destino);

} // namespace CopiaBanco
