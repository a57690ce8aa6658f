// IR remote-control protocols: (protocol, address, command) to the timing of
// the signal and to the Pronto-style code text, raw captures to code text,
// and a code text back to (protocol, address, command). Pure functions.
#pragma once

#include <QList>
#include <QString>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

enum class TProtocoloIR {
    NEC,
    NECext,
    NEC42,
    Samsung32,
    RC5,
    RC5X,
    RC6,
    SIRC,
    SIRC15,
    SIRC20,
    Kaseikyo,
    RCA,
    Pioneer,
};

// Every protocol, in the order above.
const QList<TProtocoloIR>& protocolosIR();
QString nomeProtocoloIR(TProtocoloIR p);
// The protocol of a name as the public code files write it ("NECext",
// "SIRC15", ...; case-insensitive).
std::optional<TProtocoloIR> protocoloIRDeNome(const QString& nome);
// Largest address and command a protocol carries.
uint32_t enderecoMaximoIR(TProtocoloIR p);
uint32_t comandoMaximoIR(TProtocoloIR p);

struct TComandoIR {
    TProtocoloIR protocolo = TProtocoloIR::NEC;
    uint32_t endereco = 0;
    uint32_t comando = 0;
    bool operator==(const TComandoIR&) const = default;
};

// A signal in microseconds: burst pairs (mark, space) sent once, then the
// pairs that repeat while the key is held.
struct TSinalIR {
    double frequencia = 38000; // Hz
    std::vector<std::pair<double, double>> unica;
    std::vector<std::pair<double, double>> repeticao;
};

// The published timing of the protocol for that address and command; false
// (with the reason in Portuguese) when they are out of the protocol's range.
bool sinalDeComandoIR(const TComandoIR& c, TSinalIR& sinal, QString* erro = nullptr);

// Pronto-style text of a signal: "0000", the carrier word, once, rep, the
// durations in carrier periods (each at least 1, at most 0xFFFF).
QString textoDeSinalIR(const TSinalIR& s);
// Encodes a command; "" (with the reason) when out of range.
QString codigoDeComandoIR(const TComandoIR& c, QString* erro = nullptr);
// A raw capture (frequency in Hz, alternating mark and space durations in
// microseconds, starting with a mark) as a code sent once. An odd count gets
// a closing space. "" (with the reason) for an empty capture, a frequency
// outside 10-500 kHz or a duration that is not positive.
QString codigoDeBrutoIR(double frequenciaHz, const std::vector<double>& duracoesUs, QString* erro = nullptr);

// A plain code text ("0000"/"0100") back to microseconds; std::nullopt for a
// text that is not a valid plain code.
std::optional<TSinalIR> sinalDeCodigoIR(const QString& codigo);

// The protocol, address and command of a code text (learned or written by
// the encoder); std::nullopt when it is none of the protocols above.
std::optional<TComandoIR> decodificaIR(const QString& codigo);
std::optional<TComandoIR> decodificaSinalIR(const TSinalIR& s);

// "NEC · endereço 0x04 · comando 0x08"
QString descricaoComandoIR(const TComandoIR& c);
// The description of the code's protocol, or "protocolo não reconhecido".
QString descricaoCodigoIR(const QString& codigo);
// The protocol name of a code, or "desconhecido".
QString protocoloDoCodigoIR(const QString& codigo);
