// One awaited outcome of a command: whoever knows it first calls terminar();
// its time limit runs on the command's clock.
#pragma once

#include "model/Clock.h"

#include <QObject>

class TEspera : public QObject {
    Q_OBJECT
public:
    explicit TEspera(TClock& relogio, QObject* parent = nullptr) : QObject(parent), relogio_(relogio) {}
    bool terminada() const { return terminada_; }
    int codigo() const { return codigo_; }
    // The waiter resumes on the next event-loop turn, never inside the
    // caller's own signal (which may belong to an object it then destroys).
    void terminar(int codigo)
    {
        if (terminada_)
            return;
        terminada_ = true;
        codigo_ = codigo;
        QMetaObject::invokeMethod(this, [this, codigo] { emit fim(codigo); }, Qt::QueuedConnection);
    }
    // terminar(codigo) after ms on the clock, unless ended before.
    void prazo(int ms, int codigo)
    {
        relogio_.after(ms, this, [this, codigo] { terminar(codigo); });
    }

signals:
    void fim(int codigo);

private:
    TClock& relogio_;
    bool terminada_ = false;
    int codigo_ = 0;
};
