// The IR code database and decoding commands of orvik: "ir import" and
// "ir decode" (the other "ir" commands are in OrvikCli.cpp).
#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <optional>

// Runs "orvik ir SUB ARGS..." when SUB is one of these commands; the exit
// code, or std::nullopt for another SUB.
std::optional<int> executarComandoIR(const QString& sub, QStringList args, QTextStream& out, QTextStream& err);

// The decoded protocol line printed under a code ("NEC · endereço 0x04 ·
// comando 0x08" or "protocolo não reconhecido").
QString linhaProtocoloIR(const QString& codigo);
