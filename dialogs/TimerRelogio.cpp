#include "dialogs/TimerRelogio.h"

#include "model/Clock.h"

TTimerRelogio::TTimerRelogio(QObject* parent, int interval) : QObject(parent), FInterval(interval) {}

void TTimerRelogio::setInterval(int ms)
{
    if (ms == FInterval)
        return;
    FInterval = ms;
    if (FEnabled)
        arm();
}

void TTimerRelogio::setEnabled(bool on)
{
    if (on == FEnabled)
        return;
    FEnabled = on;
    if (on)
        arm();
    else
        ++FGeracao;
}

void TTimerRelogio::arm()
{
    const quint64 g = ++FGeracao;
    // An interval of 0 stops a form timer; keep that.
    if (FInterval <= 0)
        return;
    TClock::instance().after(FInterval, this, [this, g]() {
        if (g != FGeracao || !FEnabled)
            return;
        arm(); // next period first: the handler may stop or restart the timer
        emit timeout();
        if (OnTimer)
            OnTimer();
    });
}
