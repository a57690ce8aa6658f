// What a program builds once in main and passes down: its settings, its clock,
// the service session (client and login state) and the LAN link. Nothing below
// main reaches for a process-wide instance of these.
#pragma once

class TClock;
struct TConfiguracao;
class TMainOrvik;
class TSessao;

struct TContexto {
    const TConfiguracao& configuracao;
    TClock& relogio;
    TSessao& sessao;
    TMainOrvik& link;
};
