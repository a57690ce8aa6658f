// Start-up of the desktop program: settings, splash, the windows in their
// order, the event loop.
#pragma once

#include <QStringList>

class TMainEstrutura;
struct TConfiguracao;
class TClock;
struct TContexto;

namespace Inicio {

// Settings from the command line and the ORVIK_ variables (the recognised
// options are removed from args).
TConfiguracao carregarConfiguracao(QStringList& args);

// Creates the program's windows in their fixed order: the main window on the
// context (whose link window comes second), then the boxes and dialogs, all
// hidden. Answers the main window; the names of the windows, in order, go
// to ordem when given.
TMainEstrutura* criarJanelas(TContexto& contexto, QStringList* ordem = nullptr);

// The boxes and dialogs shared by the program (those not yet made), on the
// program's clock, in their order; their names go to ordem when given.
void criarDialogos(TClock& relogio, QStringList* ordem = nullptr);

// The whole program: splash, windows, maximised main window, event loop.
int executar(int argc, char** argv);

} // namespace Inicio
