// Learned raw signals made to measure: what an IR blaster would report for a
// remote-control button, as durations in blaster ticks (a tick is 1/0.3043
// carrier periods, about 8 us). For tests, benchmarks and the simulated central.
#pragma once

#include <QByteArray>

#include <cstdint>
#include <vector>

// Carrier periods (at the 0x006D carrier) to blaster ticks, rounded.
uint16_t ticksDePeriodos(double periodos);

struct TOpcoesSinalNEC {
    int repeticoes = 3;       // short repeat codes after the frame (3 gives the 76-word code)
    int jitter = 2;           // largest deviation of the short durations, in ticks (the blaster's sampling)
    uint32_t semente = 1;     // of the deterministic jitter; 0 = no jitter
    double gapPeriodos = 1673;       // space after the stop mark (0x0689)
    double gapRepeticaoPeriodos = 3732; // space after each repeat code (0x0E94)
};

// Durations of an NEC frame for address/command (address 2 = ~address, the
// command check = ~command), followed by its gap and the repeat codes.
std::vector<uint16_t> duracoesNEC(uint8_t endereco, uint8_t comando, const TOpcoesSinalNEC& op = {});
// The same with an explicit second address byte and command check byte.
std::vector<uint16_t> duracoesNEC4(uint8_t endereco, uint8_t endereco2, uint8_t comando,
                                   uint8_t verificacao, const TOpcoesSinalNEC& op = {});

// Durations as signal bytes, low byte first (the analysis input).
QByteArray bytesDeDuracoes(const std::vector<uint16_t>& d);
std::vector<uint8_t> bytesDeDuracoesStd(const std::vector<uint16_t>& d);
// The raw signal bytes of a clean NEC frame (the default learned signal).
QByteArray sinalNEC(uint8_t endereco, uint8_t comando, const TOpcoesSinalNEC& op = {});
// Learned-signal datagram: 6F 00 C7 00 followed by the signal bytes.
QByteArray datagramaSinalIR(const QByteArray& sinal);

struct TOpcoesSinal {
    int jitter = 2;           // largest deviation of durations under 2000 ticks (the blaster's sampling)
    uint32_t semente = 1;     // of the deterministic jitter; 0 = no jitter
    int maxDuracoes = 198;    // what one learned-signal datagram carries (396 bytes)
};
// What a blaster reports for a code text held for a moment: the part sent
// once, then the repeated part as often as fits in maxDuracoes (at least
// once), in ticks. Empty for a text that is not a valid plain code.
std::vector<uint16_t> duracoesDeCodigo(const QString& codigo, const TOpcoesSinal& op = {});

// The ideal code text the analysis gives for a clean NEC frame with three or
// more repeat codes (76 words) or for the 72-word form.
QString codigoNECIdeal(uint8_t endereco, uint8_t endereco2, uint8_t comando, uint8_t verificacao,
                       bool comRepeticao = true);
