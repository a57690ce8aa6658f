#include "ir/FuncoesIR.h"

#include "ir/analysis/uniIR.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStandardPaths>

#include <algorithm>

Q_LOGGING_CATEGORY(lcAnaliseIR, "orvik.ir")

namespace {

QString mensagemHex(const QString& texto) {
    return QStringLiteral("'%1' não é um valor hexadecimal válido.").arg(texto);
}

int digitoHex(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

} // namespace

EHexInvalido::EHexInvalido(const QString& texto)
    : std::runtime_error(mensagemHex(texto).toStdString()), m_texto(texto) {}

QString EHexInvalido::mensagem() const { return mensagemHex(m_texto); }

int HexToInt(const QString& HexStr) {
    if (HexStr.isEmpty())
        throw EHexInvalido(HexStr);
    uint32_t valor = 0;
    for (QChar c : HexStr) {
        const int d = digitoHex(c);
        if (d < 0 || (valor >> 28) != 0)
            throw EHexInvalido(HexStr);
        valor = (valor << 4) | static_cast<uint32_t>(d);
    }
    return static_cast<int>(valor);
}

int GetValorStringIR(const QString& S, int Posicao) {
    if (S.size() != 4)
        return 0;
    if (Posicao == 1)
        return HexToInt(S.mid(2, 2));
    if (Posicao == 2)
        return HexToInt(S.mid(0, 2));
    return 0;
}

int GetValorWord(const QString& S) { return GetValorStringIR(S, 2) * 256 + GetValorStringIR(S, 1); }

QStringList Explode(const QString& Separator, const QString& S, int Limit) {
    QStringList itens;
    if (S.isEmpty())
        return itens;
    if (Separator.isEmpty()) {
        itens.append(S);
        return itens;
    }
    qsizetype pos = 0;
    for (;;) {
        if (Limit > 0 && itens.size() == Limit - 1) {
            itens.append(S.mid(pos));
            break;
        }
        const qsizetype idx = S.indexOf(Separator, pos);
        if (idx < 0) {
            itens.append(S.mid(pos));
            break;
        }
        itens.append(S.mid(pos, idx - pos));
        pos = idx + Separator.size();
        if (pos >= S.size())
            break; // a separator at the very end adds no empty item
    }
    return itens;
}

QByteArray GeraStringEnvio(const QStringList& Lista) {
    QByteArray bytes;
    bytes.reserve(std::max<qsizetype>(0, (Lista.size() - 1) * 2));
    for (qsizetype i = 1; i < Lista.size(); ++i) {
        const QString& w = Lista.at(i);
        bytes.append(static_cast<char>(GetValorStringIR(w, 1)));
        bytes.append(static_cast<char>(GetValorStringIR(w, 2)));
    }
    return bytes;
}

QList<QByteArray> GeraEnvioIR(const QByteArray& S, int Limit) {
    QList<QByteArray> pedacos;
    if (S.isEmpty())
        return pedacos;
    if (Limit <= 0) {
        pedacos.append(S);
        return pedacos;
    }
    for (qsizetype pos = 0; pos < S.size(); pos += Limit)
        pedacos.append(S.mid(pos, Limit));
    return pedacos;
}

QByteArray ConverteStrByte(const QByteArray& S, int pacote, int& Tamanho) {
    QByteArray quadro;
    quadro.reserve(S.size() + 4);
    quadro.append(char(0x09));
    quadro.append(char(0x00));
    quadro.append(char(0x08));
    quadro.append(static_cast<char>(pacote & 0xFF));
    quadro.append(S);
    Tamanho = static_cast<int>(quadro.size());
    return quadro;
}

QString PrintaHex(int ind, const uint8_t* buffer, int bufferBytes) {
    if (!buffer || ind < 0 || 2LL * ind + 1 >= bufferBytes)
        return QStringLiteral("0000");
    const unsigned alto = buffer[2 * ind + 1];
    const unsigned baixo = buffer[2 * ind];
    return QStringLiteral("%1%2")
        .arg(alto, 2, 16, QLatin1Char('0'))
        .arg(baixo, 2, 16, QLatin1Char('0'))
        .toUpper();
}

bool CheckIrSize(const QString& S, int tam) {
    if (S.size() < 26)
        return false;
    const QStringList w = Explode(QStringLiteral(" "), S);
    const int once = w.size() > 2 ? GetValorWord(w.at(2)) : 0;
    const int rep = w.size() > 3 ? GetValorWord(w.at(3)) : 0;
    return (static_cast<long long>(once) + rep) * 4 < tam;
}

bool CheckIrCode(const QString& S) {
    if (S.size() < 26)
        return false;
    const QStringList w = Explode(QStringLiteral(" "), S);
    const long long c = w.size();
    if (c < 4)
        return false;
    const QString& formato = w.at(0);
    const long long once = GetValorWord(w.at(2));
    const long long rep = GetValorWord(w.at(3));
    if (formato == QLatin1String("0000") || formato == QLatin1String("0100"))
        return c == 4 + 2 * (once + rep);
    if (formato == QLatin1String("FF31")) {
        const long long p = 2 * (once + rep);
        if (p >= c - 7)
            return false;
        const long long once2 = GetValorWord(w.at(5 + p));
        const long long rep2 = GetValorWord(w.at(6 + p));
        return c == p + 7 + 2 * (once2 + rep2);
    }
    return false;
}

TVerificacaoIR VerificaCodigoIR(const QString& codigo) {
    if (!CheckIrSize(codigo, IR_TAMANHO_MAXIMO))
        return TVerificacaoIR::CodigoGrande;
    if (!CheckIrCode(codigo))
        return TVerificacaoIR::CodigoNaoValido;
    return TVerificacaoIR::Valido;
}

QList<QByteArray> GeraFramesIR(const QString& codigo) {
    const QByteArray bytes = GeraStringEnvio(Explode(QStringLiteral(" "), codigo));
    const QList<QByteArray> pedacos = GeraEnvioIR(bytes, IR_TAMANHO_PEDACO);
    QList<QByteArray> quadros;
    quadros.reserve(pedacos.size());
    for (qsizetype k = 0; k < pedacos.size(); ++k) {
        int tamanho = 0;
        quadros.append(ConverteStrByte(pedacos.at(k), static_cast<int>(k), tamanho));
    }
    return quadros;
}

QString TextoIRDoBuffer(const uint8_t* buffer, int bufferBytes, int count) {
    if (count <= 0)
        return QString();
    QString texto;
    texto.reserve(count * 5);
    for (int i = 0; i < count - 1; ++i) {
        texto += PrintaHex(i, buffer, bufferBytes);
        texto += QLatin1Char(' ');
    }
    texto += PrintaHex(count - 1, buffer, bufferBytes);
    return texto;
}

QString arquivoTraceIR() {
    const QString definido = qEnvironmentVariable("ORVIK_IR_TRACE");
    if (!definido.isEmpty())
        return definido;
    const QString pasta = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    return QDir(pasta.isEmpty() ? QDir::tempPath() : pasta).filePath(QStringLiteral("orvik/debug.txt"));
}

int32_t UniVelcIr(const QByteArray& signal, QByteArray& out, int32_t& length, int /*TipoAVIR*/) {
    // The library writes its trace where ORVIK_IR_TRACE points, never into
    // the folder the program was started from; a direct uniIR call keeps
    // its own behaviour.
    const bool definido = !qEnvironmentVariableIsEmpty("ORVIK_IR_TRACE");
    if (!definido) {
        const QString arquivo = arquivoTraceIR();
        QDir().mkpath(QFileInfo(arquivo).absolutePath());
        qputenv("ORVIK_IR_TRACE", QFile::encodeName(arquivo));
    }
    QByteArray sinal = signal.left(UNIIR_MAX_SIGNAL_BYTES);
    out = QByteArray(UNIIR_OUT_BYTES, '\0');
    length = static_cast<int32_t>(sinal.size());
    const int32_t r = uniIR(reinterpret_cast<uint8_t*>(sinal.data()), reinterpret_cast<uint8_t*>(out.data()), &length);
    if (!definido)
        qunsetenv("ORVIK_IR_TRACE");
    return r;
}

QString GetIRfromSignal(const QByteArray& datagrama, int32_t* resultado) {
    QByteArray saida;
    int32_t palavras = 0;
    const int32_t r = UniVelcIr(datagrama.mid(4), saida, palavras);
    if (resultado)
        *resultado = r;
    if (r < 0) {
        qCWarning(lcAnaliseIR).noquote()
            << QStringLiteral("a análise do sinal IR não deu um código: resultado %1 (%2 bytes de sinal)")
                   .arg(r)
                   .arg(datagrama.size() - 4);
        return QString();
    }
    const int maxPalavras = UNIIR_OUT_BYTES / 2;
    return TextoIRDoBuffer(reinterpret_cast<const uint8_t*>(saida.constData()), static_cast<int>(saida.size()),
                           std::min<int>(palavras, maxPalavras));
}
