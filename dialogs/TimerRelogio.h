// A repeating timer on the injected clock (model/Clock.h), with the behaviour
// of a form timer: Interval and Enabled, OnTimer on every expiry while
// enabled. Setting the interval of a running timer restarts it; enabling a
// running timer changes nothing.
#pragma once

#include <QObject>

#include <functional>

class TClock;

class TTimerRelogio : public QObject {
    Q_OBJECT
public:
    TTimerRelogio(TClock& relogio, QObject* parent = nullptr, int interval = 1000);

    int Interval() const { return FInterval; }
    void setInterval(int ms);
    bool Enabled() const { return FEnabled; }
    void setEnabled(bool on);

    std::function<void()> OnTimer;

signals:
    void timeout();

private:
    void arm();

    TClock& FRelogio;
    int FInterval;
    bool FEnabled = false;
    quint64 FGeracao = 0; // a callback of an older arming is ignored
};
