// IR code texts: the Pronto-style hex text of an IR button, its checks, the
// learned word buffer turned into text and the text turned into the chunk
// frames a central stores. Pure functions, no state, no sockets.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <stdexcept>

// A text that should be hexadecimal holds another character. what() is the
// Portuguese message shown to the user (UTF-8).
class EHexInvalido : public std::runtime_error {
public:
    explicit EHexInvalido(const QString& texto);
    QString texto() const { return m_texto; }
    QString mensagem() const; // the same as what(), as a QString
private:
    QString m_texto;
};

// Largest first body a central takes: (once + rep) * 4 < IR_TAMANHO_MAXIMO.
inline constexpr int IR_TAMANHO_MAXIMO = 726;
// Bytes of code per chunk frame.
inline constexpr int IR_TAMANHO_PEDACO = 64;

// Value of a hexadecimal text (either case). Throws EHexInvalido for an empty
// text, a non-hex character or a value beyond 32 bits.
int HexToInt(const QString& HexStr);
// 0 when S is not exactly four characters; Posicao 1: characters 3-4 (low
// byte), Posicao 2: characters 1-2 (high byte); any other Posicao gives 0.
// Throws EHexInvalido for a non-hex character.
int GetValorStringIR(const QString& S, int Posicao);
// High * 256 + low of a four-digit word text (0 when not four characters).
int GetValorWord(const QString& S);
// Splits S at every Separator; two separators in a row give an empty item, a
// separator at the very end gives none, an empty S gives an empty list.
// Limit > 0 caps the number of items (the last keeps the rest).
QStringList Explode(const QString& Separator, const QString& S, int Limit = 0);
// Every word except word 0 as two bytes, low byte first (a word of other than
// four characters gives 00 00). Throws EHexInvalido.
QByteArray GeraStringEnvio(const QStringList& Lista);
// S cut into pieces of Limit bytes, the last one shorter; empty S: no pieces.
// Limit <= 0 gives S as one piece.
QList<QByteArray> GeraEnvioIR(const QByteArray& S, int Limit);
// Chunk frame 09 00 08 pacote, then S; Tamanho = S.size() + 4.
QByteArray ConverteStrByte(const QByteArray& S, int pacote, int& Tamanho);
// Four-digit upper-case hex of word ind of a word buffer (low byte first) of
// bufferBytes bytes; a word not wholly inside the buffer gives "0000".
QString PrintaHex(int ind, const uint8_t* buffer, int bufferBytes);

// True when S has at least 26 characters and (once + rep) * 4 < tam, once and
// rep read from words 2 and 3 (a missing word reads as 0). Throws EHexInvalido.
bool CheckIrSize(const QString& S, int tam);
// The validity rules of a plain ("0000"/"0100") or combined ("FF31") code; a
// text with fewer words than its header names is not valid. Throws EHexInvalido.
bool CheckIrCode(const QString& S);

// What sending a code would do: the size check with IR_TAMANHO_MAXIMO first,
// then the validity check.
enum class TVerificacaoIR { Valido, CodigoGrande, CodigoNaoValido };
TVerificacaoIR VerificaCodigoIR(const QString& codigo); // throws EHexInvalido

// Text to chunk frames: split at blanks, drop word 0, two bytes per word,
// pieces of 64 bytes, one frame per piece numbered from 0. No check is made
// here (see VerificaCodigoIR). Throws EHexInvalido.
QList<QByteArray> GeraFramesIR(const QString& codigo);

// Learned word buffer to text: count words of the buffer (bufferBytes bytes)
// as four-digit hex separated by one blank; "" when count <= 0.
QString TextoIRDoBuffer(const uint8_t* buffer, int bufferBytes, int count);

// Where the analysis writes its trace: ORVIK_IR_TRACE when set, else
// "debug.txt" in the user's cache folder ($XDG_CACHE_HOME/orvik).
QString arquivoTraceIR();

// The analysis call of the link (its trace goes to arquivoTraceIR()): signal bytes (without the datagram header),
// out resized to UNIIR_OUT_BYTES, length = word count on success. Returns the
// analysis result (negative = failed). TipoAVIR is not used.
int32_t UniVelcIr(const QByteArray& signal, QByteArray& out, int32_t& length, int TipoAVIR = 1);
// Learned-signal datagram (6F 00 C7 00 + raw signal, at most 32768 signal
// bytes taken) to code text; "" when the analysis fails. resultado, when
// given, receives the analysis result; a failure is logged with it. (A member of the same name in a class
// reaches this one as ::GetIRfromSignal.)
QString GetIRfromSignal(const QByteArray& datagrama, int32_t* resultado = nullptr);
