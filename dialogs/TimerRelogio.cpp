#include "dialogs/TimerRelogio.h"

#include "model/Clock.h"

#include <QPointer>

TTimerRelogio::TTimerRelogio(TClock& relogio, QObject* parent, int interval)
    : QObject(parent), FRelogio(relogio), FInterval(interval)
{
}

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
    FRelogio.after(FInterval, this, [this, g]() {
        if (g != FGeracao || !FEnabled)
            return;
        QPointer<TTimerRelogio> vivo(this);
        emit timeout();
        if (vivo && OnTimer)
            OnTimer();
        if (!vivo)
            return; // the handler deleted the timer's owner
        // Next period, unless the handler stopped or restarted the timer.
        if (FEnabled && g == FGeracao)
            arm();
    });
}
