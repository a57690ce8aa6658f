// Helpers of the IR pages tests.
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace apoio {

// Runs the event loop until cond holds or ms pass; answers cond().
bool esperar(const std::function<bool()>& cond, int ms = 5000);
// Turns the event loop for ms.
void girar(int ms);
// Saves a picture of the widget under <build>/screenshots/<nome>.png; answers the path.
QString salvarTela(QWidget* w, const QString& nome);
QString buildDir();

} // namespace apoio

class TMainEstrutura;
namespace apoio {
// A fresh main window (929 x 750) whose first timer tick has run.
TMainEstrutura* novaJanela();
} // namespace apoio
