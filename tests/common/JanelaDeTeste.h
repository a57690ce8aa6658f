// The main window of a GUI test (and the shared dialogs) on a context of its own: the settings in use,
// a session, a link, and a clock that forwards to the clock the test has
// installed (so a test may swap clocks while the window lives). The context
// is a child of the window and goes with it.
#pragma once

#include "app/Ambiente.h"
#include "app/Inicio.h"
#include "model/Clock.h"
#include "model/Configuracao.h"
#include "wizard/MainEstrutura.h"

namespace testes {

class RelogioInstalado : public TClock {
public:
    qint64 nowMs() const override { return TClock::instance().nowMs(); }
    void after(int ms, QObject* ctx, std::function<void()> fn) override
    {
        TClock::instance().after(ms, ctx, std::move(fn));
    }
    void frame(int ms, QObject* ctx, std::function<void()> fn) override
    {
        TClock::instance().frame(ms, ctx, std::move(fn));
    }
};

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
    auto* ambiente = new TAmbiente(TConfiguracao::current(), relogioInstalado());
    auto* w = new TMainEstrutura(ambiente->contexto());
    ambiente->setParent(w); // deleted after the window's pages and widgets
    return w;
}

} // namespace testes
