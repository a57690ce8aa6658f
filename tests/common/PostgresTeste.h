// Test helper: a private PostgreSQL server in a temporary folder, on a free
// loopback port, started on first use and stopped (folder removed) when the
// test program ends. Run as an unprivileged user when the test runs as root.
// ORVIK_TEST_DATABASE=postgresql makes the server tests use it instead of
// SQLite files.
#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <memory>

class PostgresTeste {
public:
    // The one server of this test program.
    static PostgresTeste& instancia();
    // Whether the tests of this run use PostgreSQL (ORVIK_TEST_DATABASE=postgresql).
    static bool emUso();
    // Whether a server can be started here (binaries and the Qt driver), and why not.
    static bool instalado(QString* motivo = nullptr);

    // Starts the server when it is not running; false (see erro()) when it could not.
    bool iniciar();
    QString erro() const { return erro_; }
    // A new empty database on the server: its postgresql:// address ("" when the
    // server is not available).
    QString novoBanco();
    // Runs SQL as the superuser on one database of the server.
    bool executar(const QString& banco, const QString& sql, QString* erro = nullptr);
    int porta() const { return porta_; }
    void parar();

    ~PostgresTeste();

private:
    PostgresTeste() = default;
    QString url(const QString& banco) const;

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<QProcess> proc_;
    QString erro_;
    int porta_ = 0;
    int contador_ = 0;
};

// A database for one test: a new PostgreSQL database when the run uses it,
// else the given SQLite file.
QString bancoDeTeste(const QString& arquivoSqlite);
