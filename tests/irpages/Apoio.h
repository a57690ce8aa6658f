// Helpers of the IR pages tests.
#pragma once

#include "common/Espera.h"

#include <QString>

#include <functional>

class QWidget;

namespace apoio {

using testes::esperar;
// Saves a picture of the widget under <build>/screenshots/<nome>.png; answers the path.
QString salvarTela(QWidget* w, const QString& nome);
QString buildDir();

} // namespace apoio

class TMainEstrutura;
namespace apoio {
// A fresh main window (929 x 750) whose first timer tick has run.
TMainEstrutura* novaJanela();
} // namespace apoio
