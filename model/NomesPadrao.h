// Default names of new records, distinct from the names already in use so
// that two tiles never read the same.
#pragma once

#include <QString>
#include <QStringList>

class Tcentral;
class Tiavscanais;

// base when no name in usados is the same (ignoring case and outer spaces),
// else "base 2", "base 3", ... the first one free.
QString nomeDistinto(const QString& base, const QStringList& usados);

// A new IR button of a remote control: "<remote control> <n>" (e.g.
// "Televisão 3"), n = the control's buttons + 1, or the next number free.
QString nomeNovoBotaoIR(const Tiavscanais& controle);

// A new device of a central, named after its model ("Dimmer", then
// "Dimmer 2", ...): distinct from the central's devices, IR blasters and keypads.
QString nomeNovoDispositivo(const Tcentral& central, const QString& modelo);
