// Running a push against the simulated link with a clock that records each
// pause into the same transcript.
#pragma once

#include "push/EnvioConfiguracao.h"
#include "push/LinkPushSimulado.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QStringList>
#include <QTimeZone>

#include <functional>

namespace pushtest {

// Turns the event loop until cond holds (false after 10 s of real time).
inline bool esperar(const std::function<bool()>& cond, int limiteMs = 10000)
{
    QElapsedTimer t;
    t.start();
    while (!cond()) {
        if (t.elapsed() > limiteMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// Lets every queued event and instant pause run out.
inline void drenar(int voltas = 200)
{
    for (int i = 0; i < voltas; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// 31 December 2026, 23:59:58 (a Thursday).
inline QDateTime horaFixa()
{
    return QDateTime(QDate(2026, 12, 31), QTime(23, 59, 58));
}

struct Bancada {
    TLinkPushSimulado link;
    TRelogioGravador relogio{[this](int ms) { link.gravar(QStringLiteral("pausa: %1").arg(ms)); }};
    ScopedClock escopo{&relogio};
    TEnvioConfiguracao envio{link};
    int concluidos = 0;

    explicit Bancada(bool detalhes = false, bool avisos = false)
    {
        link.mostrarSenhas = true;
        link.acompanhar(envio, detalhes, avisos);
        envio.setHoraDoPC(horaFixa);
        QObject::connect(&envio, &TEnvioConfiguracao::concluido, &link, [this] { ++concluidos; });
    }

    // Full push without a reload; waits until "Concluído" or nothing moves.
    void pushCompleto(const std::shared_ptr<Tcentral>& c)
    {
        auto t = envio.iniciar(c, TEnvioConfiguracao::Recarga{});
        (void)t;
        esperar([this] { return concluidos > 0; }, 5000);
        drenar();
    }
    void pushSaidas(const std::shared_ptr<Tcentral>& c)
    {
        auto t = envio.iniciarSaidas(c);
        (void)t;
        esperar([this] { return concluidos > 0; }, 5000);
        drenar();
    }
};

inline QString juntar(const QStringList& l) { return l.join(QLatin1Char('\n')) + QLatin1Char('\n'); }

} // namespace pushtest
