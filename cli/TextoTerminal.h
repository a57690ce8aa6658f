// Text from the network or the service shown on a terminal line: control
// characters escaped (\n, \r, \t, \\, and \u00XX for the others, as in JSON),
// so that a name can neither split a line nor reach the terminal.
#pragma once

#include <QString>

QString escaparControles(const QString& texto);
