// Start-up of the embedded browser's engine.
#pragma once

#include <QByteArray>

namespace MotorNavegador {

// The engine's command-line flags: the current ones, with "--no-sandbox" added
// when the process runs as root (the engine's sandbox refuses root) and only then.
QByteArray flags(const QByteArray& atuais, bool root);

// Sets QTWEBENGINE_CHROMIUM_FLAGS for this process. Call it before the
// QApplication is created; calling it again changes nothing.
void preparar();

} // namespace MotorNavegador
