#include "model/Temporizador.h"

#include "model/Clock.h"

#include <QPointer>

TTemporizador::TTemporizador(TClock& relogio, const QString& nome, int intervaloMs, bool unico, QObject* parent)
    : QObject(parent), relogio_(relogio), intervalo_(intervaloMs), unico_(unico)
{
    setObjectName(nome);
}

void TTemporizador::setInterval(int ms)
{
    intervalo_ = ms;
    if (ativo_)
        armar();
}

void TTemporizador::start()
{
    ativo_ = true;
    armar();
}

void TTemporizador::stop()
{
    ativo_ = false;
    ++geracao_;
}

void TTemporizador::armar()
{
    const quint64 g = ++geracao_;
    relogio_.after(qMax(0, intervalo_), this, [this, g] {
        if (g != geracao_ || !ativo_)
            return;
        if (unico_)
            ativo_ = false;
        QPointer<TTemporizador> vivo(this);
        emit timeout();
        // Next period, unless a handler stopped, restarted or deleted the timer.
        if (vivo && ativo_ && g == geracao_)
            armar();
    });
}
