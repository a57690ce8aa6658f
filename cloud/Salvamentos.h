// Saves that do not depend on each other, sent together.
//
//   std::vector<TSalvamentos::Salvar> s;
//   for (auto& c : cargas)                       // the loads of a stored module
//       s.push_back([c, &rio] { return c->sync(rio); });
//   auto t = TSalvamentos::todosOuNada(std::move(s), [&](size_t i) { return desfazer(cargas[i]); });
//   co_await t;                                  // throws the first failure, after the undo
//
// A save that needs an id from another (a load needs its module's id) waits
// for that one: run the module's save first, then its loads together.
#pragma once

#include "cloud/CloudError.h"

#include <qcoro/qcorotask.h>

#include <exception>
#include <functional>
#include <vector>

class TSalvamentos {
public:
    // One save: a record's sync, answering the service's integer (0: refused).
    using Salvar = std::function<QCoro::Task<int>()>;
    struct Resultado {
        bool iniciado = false;
        int resposta = 0;
        std::exception_ptr erro; // the CloudError of a failed call
        bool ok() const { return iniciado && !erro && resposta != 0; }
    };
    static constexpr int kMaxEmVooPadrao = 16;

    // Runs every save, at most maxEmVoo at a time, started in the given
    // order; answers each one's result in that order. A save once sent is
    // never cancelled (the service may have stored it). pararNaFalha: after a
    // failure no further save starts (those answer iniciado = false).
    static QCoro::Task<std::vector<Resultado>> todos(std::vector<Salvar> salvamentos, int maxEmVoo = kMaxEmVooPadrao,
                                                     bool pararNaFalha = false);

    // All or nothing: every save stored, or, when one fails, no further save
    // starts, desfazer(i) runs (together) for each save i that was stored,
    // and the first failure in the given order is thrown: its CloudError,
    // or a Fault "O servidor recusou a gravação." for a refusal.
    static QCoro::Task<> todosOuNada(std::vector<Salvar> salvamentos, std::function<QCoro::Task<>(size_t i)> desfazer,
                                     int maxEmVoo = kMaxEmVooPadrao);

    static const QString msgRecusada; // "O servidor recusou a gravação."

private:
    struct Estado;
    static QCoro::Task<> rodar(std::shared_ptr<Estado> e, size_t i);
    static void proximos(const std::shared_ptr<Estado>& e);
};
