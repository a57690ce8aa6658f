// orvik-sqlite-direto: the yardstick of the insert benchmark, rows inserted
// straight into SQLite at the service's durability (WAL, synchronous FULL,
// one transaction per row) into the service's device table.
//   orvik-sqlite-direto BANCO N PAI
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fputs("Uso: orvik-sqlite-direto BANCO N PAI\n", stderr);
        return 2;
    }
    sqlite3* db = nullptr;
    if (sqlite3_open(argv[1], &db) != SQLITE_OK)
        return 1;
    for (const char* s : {"PRAGMA foreign_keys = ON", "PRAGMA journal_mode = WAL", "PRAGMA synchronous = FULL",
                          "PRAGMA busy_timeout = 5000"})
        sqlite3_exec(db, s, nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db,
                           "INSERT INTO dispositivos (user_central_local_id, icones_id, nome, tipo, versao, mac, "
                           "reconhecido, monitoramento, animado) VALUES (?, 7, 'Dimmer', 3, '2', ?, 1, 0, 0)",
                           -1, &st, nullptr)
        != SQLITE_OK) {
        std::fprintf(stderr, "orvik-sqlite-direto: %s\n", sqlite3_errmsg(db));
        return 1;
    }
    const long n = std::atol(argv[2]);
    const int pai = std::atoi(argv[3]);
    const auto t0 = std::chrono::steady_clock::now();
    for (long i = 0; i < n; ++i) {
        sqlite3_bind_int(st, 1, pai);
        sqlite3_bind_int64(st, 2, 100000 + i);
        if (sqlite3_step(st) != SQLITE_DONE) {
            std::fprintf(stderr, "orvik-sqlite-direto: %s\n", sqlite3_errmsg(db));
            return 1;
        }
        sqlite3_reset(st);
    }
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::printf("rows=%ld seconds=%.2f rate=%.0f\n", n, s, double(n) / s);
    sqlite3_finalize(st);
    sqlite3_close(db);
    return 0;
}
