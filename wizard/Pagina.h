// Base of the page controllers: each page's behaviour lives in one controller
// built with a reference to the main window, which exposes the page's frame
// and controls, the session, the link, the selection, the carousel rebuilds,
// the deletions, the navigation and the guarded action runner.
#pragma once

#include "wizard/MainEstrutura.h"

#include <QObject>
#include <QString>

#include <functional>

class TPagina : public QObject {
    Q_OBJECT
public:
    explicit TPagina(TMainEstrutura& w) : QObject(&w), w_(w) {}

protected:
    // Connects a toolbar picture button (by objectName) to a handler.
    void ligar(const QString& botao, std::function<void()> fn);
    // The same for an action that waits (cloud calls): guarded and exclusive.
    void ligarAcao(const QString& botao, std::function<QCoro::Task<>()> fn);

    TMainEstrutura& w_;
};
