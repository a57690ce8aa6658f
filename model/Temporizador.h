// A named timer driven by the injected clock (model/Clock.h): interval,
// single shot or repeating, start / stop, timeout. start() on a running timer
// restarts it, as a QTimer does.
#pragma once

#include <QObject>
#include <QString>

class TClock;

class TTemporizador : public QObject {
    Q_OBJECT
public:
    TTemporizador(TClock& relogio, const QString& nome, int intervaloMs, bool unico, QObject* parent = nullptr);

    int interval() const { return intervalo_; }
    void setInterval(int ms); // a running timer restarts with the new interval
    bool isSingleShot() const { return unico_; }
    void setSingleShot(bool unico) { unico_ = unico; }
    bool isActive() const { return ativo_; }

    void start();
    void stop();

signals:
    void timeout();

private:
    void armar();

    TClock& relogio_;
    int intervalo_;
    bool unico_;
    bool ativo_ = false;
    quint64 geracao_ = 0; // an expiry of an older start is ignored
};
