// Registration of a module reported by its central: the records the model of
// the catalogue (lgeradores) asks for, saved all-or-nothing.
#pragma once

#include "model/EstruturaDeDados.h"
#include "model/Rio.h"
#include "project/Resultado.h"

#include <QString>

#include <memory>

#include <qcoro/qcorotask.h>

// What one registration created.
struct TDispositivoRegistrado {
    // Why a report created nothing (and nothing was sent).
    enum class Ignorado {
        Nao,
        JaNaCentral,        // a device of that address is already in the central
        RelatoInvalido,     // negative type or address, no version
        ModeloDesconhecido, // no catalogue model of that type and version
        CentralSemVinculo,  // the central has no link of the project
    };
    std::shared_ptr<Tiavs> iav;
    std::shared_ptr<Tdispositivos> dispositivo;
    std::shared_ptr<Tkeypad> keypad;
    Ignorado ignorado = Ignorado::Nao;
    // Failed: what was stored has been deleted again (the central's lists
    // hold only what the service still has).
    TResultado resultado = TResultado::feito();
};

class TRegistroModulo {
public:
    explicit TRegistroModulo(TRio& rio) : rio_(rio) {}

    // Creates the records of the module (type, version, address as
    // reported) in the central and on the service: an IR blaster, the device
    // with its loads and measurement channels, a keypad with its keys or
    // access passwords.
    QCoro::Task<TDispositivoRegistrado> cadastrar(const TBancoDados& banco, std::shared_ptr<Tcentral> central,
                                                  int tipo, QString versao, int mac);

    // The catalogue model of a report; null when none.
    static std::shared_ptr<Tgerador> modelo(const TBancoDados& banco, int tipo, const QString& versao);

private:
    TRio& rio_;
};
