// Helpers of the wizard window tests.
#pragma once

#include "common/Espera.h"

#include <QString>

#include <functional>

class QWidget;
class TMainEstrutura;

namespace ajuda {

using testes::esperar;
// A fresh main window whose first timer tick has shown the login page.
TMainEstrutura* novaJanela();
// Saves a picture of the widget under <build>/screenshots/<nome>.png; answers the path.
QString salvarTela(QWidget* w, const QString& nome);
// Clicks a toolbar picture button of the window the way a user would.
void clicar(QWidget* w);

} // namespace ajuda
