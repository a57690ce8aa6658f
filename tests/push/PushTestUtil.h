// Running a push against the simulated link with a clock that records each
// pause into the same transcript.
#pragma once

#include "common/Espera.h"
#include "push/EnvioConfiguracao.h"
#include "push/LinkPushSimulado.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QStringList>
#include <QTimeZone>

#include <functional>
#include <ostream>

// Readable values in test failures.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace pushtest {

using testes::esperar;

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
    TEnvioConfiguracao envio{link, relogio};
    int concluidos = 0;
    int esperas = 0; // aguardandoConexao signals

    explicit Bancada(bool detalhes = false, bool avisos = false)
    {
        link.mostrarSenhas = true;
        link.acompanhar(envio, detalhes, avisos);
        envio.setHoraDoPC(horaFixa);
        QObject::connect(&envio, &TEnvioConfiguracao::concluido, &link, [this] { ++concluidos; });
        QObject::connect(&envio, &TEnvioConfiguracao::aguardandoConexao, &link, [this] { ++esperas; });
    }

    // Turns the event loop until nothing moves any more (the push has ended
    // or waits for a connection); with the instant clock that is quick.
    void esperarParar()
    {
        int quietas = 0;
        qsizetype n = -1;
        QElapsedTimer t;
        t.start();
        while (quietas < 50 && t.elapsed() < 5000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            if (link.transcricao.size() == n && !envio.executando())
                ++quietas;
            else
                quietas = 0;
            n = link.transcricao.size();
        }
    }

    // Full push without a reload; waits until "Concluído" or nothing moves.
    void pushCompleto(const std::shared_ptr<Tcentral>& c)
    {
        auto t = envio.iniciar(c, TEnvioConfiguracao::Recarga{});
        (void)t;
        esperarParar();
    }
    void pushSaidas(const std::shared_ptr<Tcentral>& c)
    {
        auto t = envio.iniciarSaidas(c);
        (void)t;
        esperarParar();
    }
};

inline QString juntar(const QStringList& l) { return l.join(QLatin1Char('\n')) + QLatin1Char('\n'); }

} // namespace pushtest
