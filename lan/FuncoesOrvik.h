// Byte and text helpers of the LAN link: the discovery answer fields, the
// field extraction of a central's messages, the binary frames sent to a
// central. Pure functions, no sockets (the IR text helpers live in ir/).
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

// ---- Discovery answer (43 bytes: 6F, -, MAC[6], name[26], version[8], -) ----

// MAC text of the six bytes from offset 2: "00-1A-2B-3C-4D-5E" (upper-case hex).
// Bytes missing at the end of a short buffer count as 00.
QString GetMAC(const QByteArray& datagrama);
// Name (bytes 8..33) and firmware version (bytes 34..41): one character per
// byte (code = byte value), trimmed at both ends of every code 0-32.
QString GetName(const QByteArray& datagrama);
QString GetVersion(const QByteArray& datagrama);

// ---- Texts ----

// Removes every character with code 0-32 at both ends (a NUL inside stays).
QString trimControle(const QString& s);
// One byte per character: ASCII stays, anything else becomes '?' (a
// character outside the BMP gives one '?').
QByteArray paraAscii(const QString& s);
// One character per byte, code = byte value (0-255).
QString deBytes(const QByteArray& b);

// Field extraction of a central's message. Msg is split into items: an item
// ends at separador and at any blank or control character; text inside
// double quotes stays one item ("" inside quotes is one quote). For every
// item containing both target and indicador, the result becomes the text
// after the first indicador, trimmed; the last such item wins; "" if none.
QString GetValorString(const QString& Msg, const QString& separador, const QString& indicador,
                       const QString& target);

// ---- Messages of a central ----

// One device registration: "REGISTERED: MAC%<mac> V%<versao> ID%<tipo>", the
// items separated by blanks or commas, in any order.
struct TRegistroDispositivo {
    int tipo = 0;   // ID%
    int versao = 0; // V%
    int mac = 0;    // MAC%
    bool operator==(const TRegistroDispositivo&) const = default;
};
// nullopt when msg does not start with "REGISTERED: MAC%" (case-sensitive) or
// when one of the three values is missing or not a decimal integer.
std::optional<TRegistroDispositivo> lerRegistroDispositivo(const QString& msg);

// ---- Dispatch of a received datagram ----

// Which handlers a datagram goes to, tested in this order (more than one may
// apply in principle; in practice the rules exclude each other).
struct TDespachoDatagrama {
    bool texto = false;      // n > 3 and d[0] not 0x6F/0x0B: a text message
    bool descoberta = false; // n == 43 and d[0] == 0x6F: discovery answer
    bool irAprendido = false; // n != 43 and starts 6F 00 C7 00: learned IR signal
    bool statusIR = false;    // n != 43, n >= 4 and starts 0B 00 85: IR store status
    bool nenhum() const { return !texto && !descoberta && !irAprendido && !statusIR; }
};
TDespachoDatagrama classificarDatagrama(const QByteArray& d);

// ---- Frames sent to a central ----

// Discovery request 0B 00 FF.
QByteArray quadroDescoberta();

// Weekday as the central counts it: Saturday 0, Sunday 1, Monday 2 ... Friday 6.
int getDiaSemana(const QDateTime& data);
// Clock frame (11 bytes): 0B 00 03 ss mm hh weekday day month year-low FF.
QByteArray quadroRelogio(const QDateTime& agora);

// Access interface frames; mac is the interface's 16-bit address, sent low byte first.
QByteArray quadroIATConfig(int mac, int cfg);    // 14 02 lo hi 0C cfg
QByteArray quadroIATLimpaSenhas(int mac);        // 14 01 lo hi 0C FF 00*9
// 14 01 lo hi 0C indice d1..d9 (digits of the password, 0 past its end; only
// the first nine are sent). nullopt when the password holds anything but the
// digits 0-9 (nothing may be sent for it).
std::optional<QByteArray> quadroSenhaIAT(int mac, int indice, const QString& senha);
// Digit value (0-9) of character ind (1-based); 0 when senha is shorter; -1
// when that character is not a digit 0-9.
int GetSenhaNumero(const QString& senha, int ind);
// True when senha holds only the digits 0-9 (an empty one too).
bool senhaIATValida(const QString& senha);

// IR store frame: 0B 52 key mac%256 mac/256.
QByteArray quadroSalvaIR(int key, int mac);

// ---- Text commands ----

// "RTSTEST ID%10 MAC%<a> CHAN%<a> = %<c> " (trailing blank included).
QString comandoRTS(int mac, int comando);
// "CENTRAL%0 SEND ID%4 MAC%<mac> IRCODE%<key>".
QString comandoTestaIR(int macIav, int key);

// One TCP command line: trimmed (codes 0-32 at both ends), CR or LF inside
// replaced by a blank (a text never becomes two commands), ASCII with '?',
// then CR LF.
QByteArray linhaTCP(const QString& comando);
