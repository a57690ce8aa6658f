// One awaited outcome of a command: whoever knows it first calls terminar().
#pragma once

#include "model/Clock.h"

#include <QObject>

class TEspera : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    bool terminada() const { return terminada_; }
    int codigo() const { return codigo_; }
    void terminar(int codigo)
    {
        if (terminada_)
            return;
        terminada_ = true;
        codigo_ = codigo;
        emit fim(codigo);
    }
    // terminar(codigo) after ms on the injected clock, unless ended before.
    void prazo(int ms, int codigo)
    {
        TClock::instance().after(ms, this, [this, codigo] { terminar(codigo); });
    }

signals:
    void fim(int codigo);

private:
    bool terminada_ = false;
    int codigo_ = 0;
};
