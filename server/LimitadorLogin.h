// Slows down repeated failed logins for one name: after a few free failures,
// each further attempt for that name waits its turn, the spacing doubling with
// every failure up to a ceiling. The waiting itself is asynchronous (the
// caller schedules the attempt after espera()).
#pragma once

#include <QHash>
#include <QString>

class TLimitadorLogin {
public:
    struct Regras {
        int falhasLivres = 3;
        int atrasoBaseMs = 500;
        int atrasoMaximoMs = 8000;
        qint64 esquecerAposMs = 15 * 60 * 1000;
    };

    TLimitadorLogin() = default;
    explicit TLimitadorLogin(Regras r) : regras_(r) {}

    // Milliseconds this attempt must wait before it is checked; reserves its
    // turn, so that parallel attempts are spaced as well.
    int espera(const QString& nome, qint64 nowMs);
    void falhou(const QString& nome, qint64 nowMs);
    void sucesso(const QString& nome) { estados_.remove(nome); }
    int falhas(const QString& nome) const { return estados_.value(nome).falhas; }
    const Regras& regras() const { return regras_; }

private:
    struct Estado {
        int falhas = 0;
        qint64 ultimaFalha = 0;
        qint64 proximo = 0; // earliest time of the next check
    };
    int atraso(int falhas) const;
    void limpar(qint64 nowMs);

    Regras regras_;
    QHash<QString, Estado> estados_;
};
