// Test helper: a real orvik-cloud process on a free loopback port, with a
// temporary database and one seeded user (optionally with a whole project
// from a seed JSON). The password is random unless one is given.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

class CloudServerFixture {
public:
    struct Opcoes {
        QString usuario = QStringLiteral("instalador");
        QString senha;        // empty: a random one
        QString projetoJson;  // seed file for the user's project (optional)
        int latenciaMs = 0;
        QStringList argumentosExtras; // more options for "serve"
        int tempoLimiteMs = 30000;    // to start
        QString banco; // the database (a file or postgresql://); empty: a new one (see bancoDeTeste)
    };

    CloudServerFixture() = default;
    ~CloudServerFixture();
    CloudServerFixture(const CloudServerFixture&) = delete;
    CloudServerFixture& operator=(const CloudServerFixture&) = delete;

    // Starts the process and waits until it listens. false (see erro()) when it
    // could not start.
    bool iniciar(const Opcoes& opcoes);
    bool iniciar() { return iniciar(Opcoes{}); }
    void parar();
    bool rodando() const;

    QString erro() const { return erro_; }
    QUrl base() const { return base_; }   // http://127.0.0.1:PORT
    QUrl servico() const;                 // the SOAP endpoint
    QUrl wsdl() const;                    // ...?wsdl
    QString usuario() const { return usuario_; }
    QString senha() const { return senha_; }
    int userId() const { return userId_; }
    QString banco() const { return banco_; } // database file or postgresql:// address
    QString saida() const { return saida_; } // what the process printed so far
    QProcess* processo() { return proc_.get(); }

    // Runs another orvik-cloud command on the same database (e.g. "seed"),
    // with ORVIK_SEED_PASSWORD = senha; answers the exit code (-1 when it did not finish).
    int executar(const QStringList& args, const QString& senha, QString* saida = nullptr) const;

    static QString programa();

private:
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<QProcess> proc_;
    QString erro_, usuario_, senha_, saida_, banco_;
    QUrl base_;
    int userId_ = 0;
};
