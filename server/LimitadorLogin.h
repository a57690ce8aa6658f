// Slows down repeated failed logins: after a few free failures, further
// attempts of one name from one client address wait, the spacing doubling
// with every failure up to a ceiling. An attempt that would queue behind a
// pending check of the same name and address is refused at once instead, and
// so is one past the bound of pending checks of a name, so that an attacker
// cannot stack up waits in front of the user's own login from elsewhere.
// The waiting itself is asynchronous (the caller schedules the check).
#pragma once

#include <QHash>
#include <QString>

#include <algorithm>
#include <limits>

class TLimitadorLogin {
public:
    struct Regras {
        int falhasLivres = 3;
        int atrasoBaseMs = 500;
        int atrasoMaximoMs = 8000;
        qint64 esquecerAposMs = 15 * 60 * 1000;
        int pendentesPorNome = 16;     // checks of one name waiting or running
        int pendentesSemFalha = 8;     // of one name and address with no failure
    };

    TLimitadorLogin() = default;
    explicit TLimitadorLogin(Regras r) : regras_(r) {}

    // An attempt of nome from endereco: -1 when it is refused now, else the
    // milliseconds it must wait before it is checked. A check that is not
    // refused must be ended with concluir().
    // esperaMinimaMs: a wait known from elsewhere (other instances' failures).
    int tentar(const QString& nome, const QString& endereco, qint64 nowMs, int esperaMinimaMs = 0);
    // The wait after n failures, the latest desdeUltimaMs ago.
    int esperaPorFalhas(int n, qint64 desdeUltimaMs) const
    {
        return int(std::max<qint64>(0, atraso(n) - std::max<qint64>(0, desdeUltimaMs)));
    }
    void concluir(const QString& nome, const QString& endereco, bool ok, qint64 nowMs);
    // Ends an attempt that was not checked after all (neither success nor failure).
    void cancelar(const QString& nome, const QString& endereco);

    // Name-only form (one queue per name): milliseconds this attempt must wait;
    // reserves its turn, so that parallel attempts are spaced as well.
    int espera(const QString& nome, qint64 nowMs);
    void falhou(const QString& nome, qint64 nowMs) { falhouChave(chave(nome, {}), nowMs); }
    void sucesso(const QString& nome) { estados_.remove(chave(nome, {})); }

    // Failures of a name, from every address.
    int falhas(const QString& nome) const;
    const Regras& regras() const { return regras_; }

private:
    struct Estado {
        int falhas = 0;
        qint64 ultimaFalha = 0;
        qint64 proximo = 0; // earliest time of the next check
        int pendentes = 0;
    };
    static QString chave(const QString& nome, const QString& endereco) { return nome + QChar(0) + endereco; }
    int atraso(int falhas) const;
    void limpar(qint64 nowMs);
    void falhouChave(const QString& k, qint64 nowMs);
    Estado* vigente(const QString& k, qint64 nowMs);

    Regras regras_;
    QHash<QString, Estado> estados_;
    QHash<QString, int> pendentesNome_;
    qint64 ultimaLimpeza_ = std::numeric_limits<qint64>::min() / 2;
};

// Registrations (each a full password hash) from one client address: a
// bucket of a few, refilled slowly.
class TLimitadorCadastro {
public:
    explicit TLimitadorCadastro(int rajada = 10, int intervaloMs = 6000) : rajada_(rajada), intervaloMs_(intervaloMs) {}
    bool permitir(const QString& endereco, qint64 nowMs);

private:
    struct Balde {
        double fichas;
        qint64 quando;
    };
    int rajada_;
    int intervaloMs_;
    QHash<QString, Balde> baldes_;
};
