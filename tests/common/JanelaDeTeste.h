// The main window of a GUI test (and the shared dialogs) on a context of its own: the test's settings,
// a session, a link, and a clock that forwards to the clock the test has
// installed (so a test may swap clocks while the window lives). The context
// is a child of the window and goes with it.
#pragma once

#include "app/Ambiente.h"
#include "app/Inicio.h"
#include "common/TestClock.h"
#include "model/Clock.h"
#include "model/Configuracao.h"
#include "wizard/MainEstrutura.h"

namespace testes {

class RelogioInstalado : public TClock {
public:
    qint64 nowMs() const override { return testes::relogioAtual().nowMs(); }
    void after(int ms, QObject* ctx, std::function<void()> fn) override
    {
        testes::relogioAtual().after(ms, ctx, std::move(fn));
    }
    void frame(int ms, QObject* ctx, std::function<void()> fn) override
    {
        testes::relogioAtual().frame(ms, ctx, std::move(fn));
    }
};

// The settings of the windows a test makes (from the environment at first):
// a test points them at its own service before it makes the window.
inline TConfiguracao& configuracao()
{
    static TConfiguracao c = TConfiguracao::fromEnvironment();
    return c;
}

inline TClock& relogioInstalado()
{
    static RelogioInstalado relogio;
    return relogio;
}

// The shared boxes and dialogs on the installed clock (once per process).
inline void criarDialogos()
{
    Inicio::criarDialogos(relogioInstalado());
}

inline TMainEstrutura* novaJanelaPrincipal()
{
    criarDialogos();
    auto* ambiente = new TAmbiente(configuracao(), relogioInstalado());
    auto* w = new TMainEstrutura(ambiente->contexto());
    ambiente->setParent(w); // deleted after the window's pages and widgets
    return w;
}

} // namespace testes
