// Helpers of the wizard window tests.
#pragma once

#include <QString>

#include <functional>

class QWidget;
class TMainEstrutura;

namespace ajuda {

// Runs the event loop until cond holds or ms pass; answers cond().
bool esperar(const std::function<bool()>& cond, int ms = 5000);
// A fresh main window whose first timer tick has shown the login page.
TMainEstrutura* novaJanela();
// Saves a picture of the widget under <build>/screenshots/<nome>.png; answers the path.
QString salvarTela(QWidget* w, const QString& nome);
// Clicks a toolbar picture button of the window the way a user would.
void clicar(QWidget* w);

} // namespace ajuda
