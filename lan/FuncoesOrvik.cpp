#include "lan/FuncoesOrvik.h"

#include "lan/ConstantesOrvik.h"

#include <QStringList>

#include <climits>

namespace {

inline bool controle(QChar c) { return c.unicode() <= 32; }

quint8 byteEm(const QByteArray& d, int i) { return i < d.size() ? quint8(d.at(i)) : 0; }

QString campo(const QByteArray& d, int offset, int largura)
{
    if (offset >= d.size())
        return QString();
    return trimControle(deBytes(d.mid(offset, largura)));
}

// Items of a message as a delimited list with quoting: an item ends at the
// separator and at any code 0-32; a quoted item keeps everything up to its
// closing quote, "" standing for one quote.
QStringList itens(const QString& msg, QChar sep)
{
    QStringList out;
    const int n = int(msg.size());
    int i = 0;
    auto pulaBrancos = [&] {
        while (i < n && controle(msg[i]))
            ++i;
    };
    pulaBrancos();
    while (i < n) {
        QString item;
        if (msg[i] == QLatin1Char('"')) {
            ++i;
            while (i < n) {
                if (msg[i] == QLatin1Char('"')) {
                    if (i + 1 < n && msg[i + 1] == QLatin1Char('"')) {
                        item += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                item += msg[i++];
            }
        } else {
            const int ini = i;
            while (i < n && !controle(msg[i]) && msg[i] != sep)
                ++i;
            item = msg.mid(ini, i - ini);
        }
        out.append(item);
        pulaBrancos();
        if (i < n && msg[i] == sep) {
            ++i;
            if (i >= n)
                out.append(QString());
            pulaBrancos();
        }
    }
    return out;
}

// A decimal integer: an optional sign, then the digits 0-9 only, within int.
bool inteiroDecimal(const QString& v, int& out)
{
    int i = 0;
    if (i < v.size() && (v[i] == QLatin1Char('-') || v[i] == QLatin1Char('+')))
        ++i;
    if (i >= v.size())
        return false;
    for (int k = i; k < v.size(); ++k)
        if (v[k] < QLatin1Char('0') || v[k] > QLatin1Char('9'))
            return false;
    bool ok = false;
    const qlonglong x = v.toLongLong(&ok, 10);
    if (!ok || x < INT_MIN || x > INT_MAX)
        return false;
    out = int(x);
    return true;
}

QByteArray endereco16(int mac)
{
    QByteArray b;
    b.append(char(mac & 0xFF));
    b.append(char((mac >> 8) & 0xFF));
    return b;
}

} // namespace

QString GetMAC(const QByteArray& datagrama)
{
    QStringList partes;
    for (int i = 0; i < 6; ++i)
        partes.append(QString::number(byteEm(datagrama, 2 + i), 16).rightJustified(2, QLatin1Char('0')).toUpper());
    return partes.join(QLatin1Char('-'));
}

QString GetName(const QByteArray& datagrama) { return campo(datagrama, 8, 26); }

QString GetVersion(const QByteArray& datagrama) { return campo(datagrama, 34, 8); }

QString trimControle(const QString& s)
{
    int ini = 0;
    int fim = int(s.size());
    while (ini < fim && controle(s[ini]))
        ++ini;
    while (fim > ini && controle(s[fim - 1]))
        --fim;
    return s.mid(ini, fim - ini);
}

QByteArray paraAscii(const QString& s)
{
    QByteArray out;
    out.reserve(s.size());
    for (int i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c.unicode() < 0x80) {
            out.append(char(c.unicode()));
        } else {
            if (c.isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate())
                ++i;
            out.append('?');
        }
    }
    return out;
}

QString deBytes(const QByteArray& b) { return QString::fromLatin1(b); }

QString GetValorString(const QString& Msg, const QString& separador, const QString& indicador,
                       const QString& target)
{
    const QChar sep = separador.isEmpty() ? QLatin1Char(',') : separador[0];
    QString resultado;
    if (indicador.isEmpty())
        return resultado;
    for (const QString& item : itens(Msg, sep)) {
        if (item.contains(target) && item.contains(indicador)) {
            const int p = int(item.indexOf(indicador));
            resultado = trimControle(item.mid(p + indicador.size()));
        }
    }
    return resultado;
}

std::optional<TRegistroDispositivo> lerRegistroDispositivo(const QString& msg)
{
    if (!msg.startsWith(RespostaOrvik::Registered))
        return std::nullopt;
    auto valor = [&msg](const char* chave, int& out) {
        const QString v = GetValorString(msg, QStringLiteral(","), QStringLiteral("%"), QLatin1String(chave));
        return inteiroDecimal(v, out);
    };
    TRegistroDispositivo r;
    if (!valor("MAC%", r.mac) || !valor("V%", r.versao) || !valor("ID%", r.tipo))
        return std::nullopt;
    return r;
}

TDespachoDatagrama classificarDatagrama(const QByteArray& d)
{
    TDespachoDatagrama r;
    const int n = int(d.size());
    const quint8 b0 = byteEm(d, 0);
    r.texto = n > 3 && b0 != 0x6F && b0 != 0x0B;
    r.descoberta = n == ORVIK_TAM_RESPOSTA_DESCOBERTA && b0 == 0x6F;
    r.irAprendido = n != ORVIK_TAM_RESPOSTA_DESCOBERTA && n >= 4 && b0 == 0x6F && byteEm(d, 1) == 0x00
                    && byteEm(d, 2) == 0xC7 && byteEm(d, 3) == 0x00;
    r.statusIR = n != ORVIK_TAM_RESPOSTA_DESCOBERTA && n >= 4 && b0 == 0x0B && byteEm(d, 1) == 0x00
                 && byteEm(d, 2) == 0x85;
    return r;
}

QByteArray quadroDescoberta() { return QByteArray("\x0B\x00\xFF", 3); }

int getDiaSemana(const QDateTime& data)
{
    // Qt counts Monday 1 ... Sunday 7; the central Sunday 1 ... Saturday 7, with 7 sent as 0.
    const int domingoUm = data.date().dayOfWeek() % 7 + 1;
    return domingoUm == 7 ? 0 : domingoUm;
}

QByteArray quadroRelogio(const QDateTime& agora)
{
    const QDate d = agora.date();
    const QTime t = agora.time();
    QByteArray b;
    b.append(char(0x0B));
    b.append(char(0x00));
    b.append(char(0x03));
    b.append(char(t.second()));
    b.append(char(t.minute()));
    b.append(char(t.hour()));
    b.append(char(getDiaSemana(agora)));
    b.append(char(d.day()));
    b.append(char(d.month()));
    b.append(char(d.year() & 0xFF));
    b.append(char(0xFF));
    return b;
}

namespace {
// Start of every access-interface frame: 0x14, the command, the address, the type.
QByteArray inicioQuadroIAT(char comando, int mac)
{
    QByteArray b;
    b.append(char(0x14));
    b.append(comando);
    b.append(endereco16(mac));
    b.append(char(ORVIK_TIPO_IAT));
    return b;
}
} // namespace

QByteArray quadroIATConfig(int mac, int cfg)
{
    QByteArray b = inicioQuadroIAT(0x02, mac);
    b.append(char(cfg & 0xFF));
    return b;
}

QByteArray quadroIATLimpaSenhas(int mac)
{
    QByteArray b = inicioQuadroIAT(0x01, mac);
    b.append(char(0xFF));
    b.append(QByteArray(9, '\0'));
    return b;
}

int GetSenhaNumero(const QString& senha, int ind)
{
    if (ind < 1 || ind > senha.size())
        return 0;
    const QChar c = senha[ind - 1];
    if (c < QLatin1Char('0') || c > QLatin1Char('9'))
        return -1;
    return c.unicode() - '0';
}

bool senhaIATValida(const QString& senha)
{
    for (QChar c : senha)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

std::optional<QByteArray> quadroSenhaIAT(int mac, int indice, const QString& senha)
{
    if (!senhaIATValida(senha))
        return std::nullopt;
    QByteArray b = inicioQuadroIAT(0x01, mac);
    b.append(char(indice & 0xFF));
    for (int k = 1; k <= 9; ++k)
        b.append(char(GetSenhaNumero(senha, k)));
    return b;
}

QByteArray quadroSalvaIR(int key, int mac)
{
    QByteArray b;
    b.append(char(0x0B));
    b.append(char(0x52));
    b.append(char(key & 0xFF));
    b.append(char((mac % 256) & 0xFF));
    b.append(char((mac / 256) & 0xFF));
    return b;
}

QString comandoRTS(int mac, int comando)
{
    const QString a = QString::number(mac);
    return QStringLiteral("RTSTEST ID%10 MAC%") + a + QStringLiteral(" CHAN%") + a + QStringLiteral(" = %")
           + QString::number(comando) + QLatin1Char(' ');
}

QString comandoTestaIR(int macIav, int key)
{
    return QStringLiteral("CENTRAL%0 SEND ID%4 MAC%") + QString::number(macIav) + QStringLiteral(" IRCODE%")
           + QString::number(key);
}

QByteArray linhaTCP(const QString& comando)
{
    QString t = trimControle(comando);
    t.replace(QLatin1Char('\r'), QLatin1Char(' '));
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    QByteArray b = paraAscii(t);
    b.append("\r\n");
    return b;
}
