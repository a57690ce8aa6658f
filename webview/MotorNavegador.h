// Start-up of the embedded browser's engine.
#pragma once

#include <QByteArray>

namespace MotorNavegador {

// The engine's command-line flags: the current ones, with "--no-sandbox" added
// when the process runs as root (the engine's sandbox refuses root) and only then.
QByteArray flags(const QByteArray& atuais, bool root);

// Sets QTWEBENGINE_CHROMIUM_FLAGS for this process and, before the
// QApplication exists, the context sharing the engine needs. Call it first
// thing in main(); calling it again changes nothing.
void preparar();

} // namespace MotorNavegador
