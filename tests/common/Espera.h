// The one wait of every test: turns the event loop (deferred deletions too)
// until cond holds or ms of real time pass. Never a fixed sleep: a test that
// expects nothing to happen drives time with the test clock instead.
#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>

#include <functional>

namespace testes {

// Answers cond() at the end.
inline bool esperar(const std::function<bool()>& cond, int ms = 10000)
{
    QDeadlineTimer fim(ms);
    QTimer despertador; // the loop wakes at least this often to look at cond
    despertador.start(5);
    while (!cond()) {
        if (fim.hasExpired())
            return cond();
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

} // namespace testes
