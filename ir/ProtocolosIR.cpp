#include "ir/ProtocolosIR.h"

#include "ir/FuncoesIR.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kUnidadePronto = 0.241246; // microseconds per Pronto clock tick

using Pares = std::vector<std::pair<double, double>>;

// ------------------------------------------------------------------ encoding

// Bits of value, least significant first.
void bitsLsb(std::vector<bool>& b, uint32_t valor, int n)
{
    for (int i = 0; i < n; ++i)
        b.push_back((valor >> i) & 1u);
}
void bitsMsb(std::vector<bool>& b, uint32_t valor, int n)
{
    for (int i = n - 1; i >= 0; --i)
        b.push_back((valor >> i) & 1u);
}

// Pulse-distance frame: leader, one pair per bit (mark, space0/space1), the
// stop mark, and its space stretched so that the frame lasts periodo (or at
// least espacoMinimo).
Pares distancia(double liderM, double liderE, double marca, double esp0, double esp1,
                const std::vector<bool>& bits, double periodo, double espacoMinimo)
{
    Pares p;
    p.reserve(bits.size() + 2);
    p.emplace_back(liderM, liderE);
    for (bool b : bits)
        p.emplace_back(marca, b ? esp1 : esp0);
    double total = 0;
    for (const auto& [m, e] : p)
        total += m + e;
    total += marca;
    p.emplace_back(marca, std::max(espacoMinimo, periodo - total));
    return p;
}

// Pulse-width frame (SIRC): leader, one pair per bit (mark1/mark0, space);
// the last space stretched to the period.
Pares largura(double liderM, double liderE, double marca0, double marca1, double espaco,
              const std::vector<bool>& bits, double periodo)
{
    Pares p;
    p.emplace_back(liderM, liderE);
    for (bool b : bits)
        p.emplace_back(b ? marca1 : marca0, espaco);
    double total = 0;
    for (const auto& [m, e] : p)
        total += m + e;
    p.back().second += std::max(0.0, periodo - total);
    return p;
}

// Levels in units of t (true = mark) merged into burst pairs; the signal
// starts with a mark; the trailing space grows to the period.
Pares deNiveis(const std::vector<bool>& niveis, double t, double periodo, double espacoMinimo)
{
    Pares p;
    size_t i = 0;
    while (i < niveis.size() && !niveis[i])
        ++i; // a leading space is not sent
    double total = 0;
    while (i < niveis.size()) {
        double m = 0, e = 0;
        while (i < niveis.size() && niveis[i]) {
            m += t;
            ++i;
        }
        while (i < niveis.size() && !niveis[i]) {
            e += t;
            ++i;
        }
        p.emplace_back(m, e);
        total += m + e;
    }
    if (!p.empty())
        p.back().second += std::max(espacoMinimo - p.back().second, periodo - total);
    return p;
}

void nivel(std::vector<bool>& v, bool marca, int unidades)
{
    for (int i = 0; i < unidades; ++i)
        v.push_back(marca);
}

uint8_t paridadeKaseikyo(uint16_t fabricante)
{
    const uint8_t x = uint8_t(fabricante & 0xFF) ^ uint8_t(fabricante >> 8);
    return uint8_t((x & 0x0F) ^ (x >> 4));
}

// Kaseikyo 48 bits: vendor (16), vendor parity (4), genre 1 (4), genre 2 (4),
// data (10), id (2), parity of bytes 2-4 (8). Address = id << 24 | vendor << 8
// | genre 1 << 4 | genre 2.
std::vector<bool> bitsKaseikyo(uint32_t endereco, uint32_t comando)
{
    const uint16_t fabricante = uint16_t(endereco >> 8);
    const uint8_t genero1 = uint8_t((endereco >> 4) & 0x0F);
    const uint8_t genero2 = uint8_t(endereco & 0x0F);
    const uint8_t id = uint8_t((endereco >> 24) & 0x03);
    uint8_t b[6];
    b[0] = uint8_t(fabricante & 0xFF);
    b[1] = uint8_t(fabricante >> 8);
    b[2] = uint8_t(paridadeKaseikyo(fabricante) | (genero1 << 4));
    b[3] = uint8_t(genero2 | ((comando & 0x0F) << 4));
    b[4] = uint8_t(((comando >> 4) & 0x3F) | (id << 6));
    b[5] = uint8_t(b[2] ^ b[3] ^ b[4]);
    std::vector<bool> bits;
    for (uint8_t x : b)
        bitsLsb(bits, x, 8);
    return bits;
}

// ------------------------------------------------------------------ decoding

bool perto(double d, double ref, double tol = 0.3) { return std::fabs(d - ref) <= ref * tol; }

// Pulse-distance bits after a leader at pares[0]: bits until the stop mark,
// whose space is longer than espacoFim (or the end of the signal).
std::optional<std::vector<bool>> lerDistancia(const Pares& p, double liderM, double liderE, double marca,
                                             double esp0, double esp1, double espacoFim)
{
    if (p.empty() || !perto(p[0].first, liderM, 0.2) || !perto(p[0].second, liderE, 0.2))
        return std::nullopt;
    std::vector<bool> bits;
    for (size_t i = 1; i < p.size(); ++i) {
        if (!perto(p[i].first, marca, 0.4))
            return std::nullopt;
        const double e = p[i].second;
        if (e >= espacoFim || i + 1 == p.size())
            return bits; // the stop mark
        if (perto(e, esp0, 0.4))
            bits.push_back(false);
        else if (perto(e, esp1, 0.3))
            bits.push_back(true);
        else
            return std::nullopt;
    }
    return std::nullopt;
}

uint32_t valorLsb(const std::vector<bool>& b, int inicio, int n)
{
    uint32_t v = 0;
    for (int i = 0; i < n; ++i)
        if (b[size_t(inicio + i)])
            v |= 1u << i;
    return v;
}
uint32_t valorMsb(const std::vector<bool>& b, int inicio, int n)
{
    uint32_t v = 0;
    for (int i = 0; i < n; ++i)
        v = (v << 1) | (b[size_t(inicio + i)] ? 1u : 0u);
    return v;
}

// Durations in units of t, as levels (true = mark), until a space of at
// least fimUnidades units; at most maxUnidades per duration.
std::optional<std::vector<bool>> niveisDe(const Pares& p, size_t inicio, double t, int maxUnidades,
                                         double fimUnidades)
{
    std::vector<bool> v;
    for (size_t i = inicio; i < p.size(); ++i) {
        const double m = p[i].first / t;
        const int um = int(std::lround(m));
        if (um < 1 || um > maxUnidades || std::fabs(m - um) > 0.35)
            return std::nullopt;
        nivel(v, true, um);
        const double e = p[i].second / t;
        if (e >= fimUnidades || i + 1 == p.size())
            return v;
        const int ue = int(std::lround(e));
        if (ue < 1 || ue > maxUnidades || std::fabs(e - ue) > 0.35)
            return std::nullopt;
        nivel(v, false, ue);
    }
    return std::nullopt;
}

std::optional<TComandoIR> lerNECs(const Pares& p, bool quarenta)
{
    // NEC, NECext, NEC42 (38 kHz, T = 562.5 us) and Pioneer (40 kHz, the same
    // number of carrier periods, so T = 550 us).
    auto bits = lerDistancia(p, 9000, 4500, 560, 560, 1690, 4000);
    if (!bits)
        return std::nullopt;
    if (bits->size() == 42) {
        const uint32_t a = valorLsb(*bits, 0, 13), na = valorLsb(*bits, 13, 13);
        const uint32_t c = valorLsb(*bits, 26, 8), nc = valorLsb(*bits, 34, 8);
        if ((a ^ na) != 0x1FFF || (c ^ nc) != 0xFF)
            return std::nullopt;
        return TComandoIR{TProtocoloIR::NEC42, a, c};
    }
    if (bits->size() != 32)
        return std::nullopt;
    const uint32_t a0 = valorLsb(*bits, 0, 8), a1 = valorLsb(*bits, 8, 8);
    const uint32_t c0 = valorLsb(*bits, 16, 8), c1 = valorLsb(*bits, 24, 8);
    if ((a0 ^ a1) == 0xFF && (c0 ^ c1) == 0xFF) {
        // A learned code has lost its carrier: Pioneer is told by its shorter
        // unit and by repeating the whole frame instead of the repeat code.
        double total = p[33].first, unidades = 24 + 1;
        for (size_t i = 0; i <= 32; ++i)
            total += p[i].first + p[i].second;
        for (bool b : *bits)
            unidades += b ? 4 : 2;
        const bool repeticaoCurta = p.size() > 34 && perto(p[34].first, 9000, 0.2) && perto(p[34].second, 2250, 0.3);
        const bool pioneer = quarenta || (!repeticaoCurta && total / unidades < 556);
        return TComandoIR{pioneer ? TProtocoloIR::Pioneer : TProtocoloIR::NEC, a0, c0};
    }
    return TComandoIR{TProtocoloIR::NECext, a0 | (a1 << 8), c0 | (c1 << 8)};
}

std::optional<TComandoIR> lerSamsung(const Pares& p)
{
    auto bits = lerDistancia(p, 4500, 4500, 560, 560, 1690, 4000);
    if (!bits || bits->size() != 32)
        return std::nullopt;
    const uint32_t a0 = valorLsb(*bits, 0, 8), a1 = valorLsb(*bits, 8, 8);
    const uint32_t c0 = valorLsb(*bits, 16, 8), c1 = valorLsb(*bits, 24, 8);
    if (a0 != a1 || (c0 ^ c1) != 0xFF)
        return std::nullopt;
    return TComandoIR{TProtocoloIR::Samsung32, a0, c0};
}

std::optional<TComandoIR> lerSirc(const Pares& p)
{
    if (p.empty() || !perto(p[0].first, 2400, 0.2) || !perto(p[0].second, 600, 0.4))
        return std::nullopt;
    std::vector<bool> bits;
    for (size_t i = 1; i < p.size(); ++i) {
        if (perto(p[i].first, 1200, 0.25))
            bits.push_back(true);
        else if (perto(p[i].first, 600, 0.4))
            bits.push_back(false);
        else
            return std::nullopt;
        if (p[i].second > 1500 || i + 1 == p.size())
            break;
        if (!perto(p[i].second, 600, 0.4))
            return std::nullopt;
    }
    const uint32_t c = bits.size() >= 7 ? valorLsb(bits, 0, 7) : 0;
    switch (bits.size()) {
    case 12:
        return TComandoIR{TProtocoloIR::SIRC, valorLsb(bits, 7, 5), c};
    case 15:
        return TComandoIR{TProtocoloIR::SIRC15, valorLsb(bits, 7, 8), c};
    case 20:
        return TComandoIR{TProtocoloIR::SIRC20, valorLsb(bits, 7, 5) | (valorLsb(bits, 12, 8) << 5), c};
    default:
        return std::nullopt;
    }
}

std::optional<TComandoIR> lerRc5(const Pares& p)
{
    auto v = niveisDe(p, 0, 889, 2, 3.5);
    if (!v)
        return std::nullopt;
    v->insert(v->begin(), false); // the start bit's first half is a space
    if (v->size() > 28)
        return std::nullopt;
    while (v->size() < 28)
        v->push_back(false);
    std::vector<bool> bits;
    for (int i = 0; i < 14; ++i) {
        const bool a = (*v)[size_t(2 * i)], b = (*v)[size_t(2 * i + 1)];
        if (a == b)
            return std::nullopt;
        bits.push_back(!a && b); // space then mark = 1
    }
    if (!bits[0])
        return std::nullopt;
    const uint32_t endereco = valorMsb(bits, 3, 5);
    const uint32_t comando = valorMsb(bits, 8, 6);
    return TComandoIR{bits[1] ? TProtocoloIR::RC5 : TProtocoloIR::RC5X, endereco, comando};
}

std::optional<TComandoIR> lerRc6(const Pares& p)
{
    const double t = 444.444;
    if (p.empty() || !perto(p[0].first, 6 * t, 0.2) || !perto(p[0].second, 2 * t, 0.3))
        return std::nullopt;
    auto v = niveisDe(p, 1, t, 3, 4.5);
    if (!v || v->size() > 44)
        return std::nullopt;
    while (v->size() < 44)
        v->push_back(false);
    auto bit = [&](size_t i, size_t largura) -> std::optional<bool> {
        const bool a = (*v)[i], b = (*v)[i + largura];
        for (size_t k = 1; k < largura; ++k)
            if ((*v)[i + k] != a || (*v)[i + largura + k] != b)
                return std::nullopt;
        if (a == b)
            return std::nullopt;
        return a; // mark then space = 1
    };
    std::vector<bool> bits;
    size_t i = 0;
    for (int k = 0; k < 4; ++k, i += 2) { // start and three mode bits
        auto b = bit(i, 1);
        if (!b)
            return std::nullopt;
        bits.push_back(*b);
    }
    if (!bits[0] || bits[1] || bits[2] || bits[3])
        return std::nullopt; // not mode 0
    if (!bit(i, 2))
        return std::nullopt; // toggle
    i += 4;
    bits.clear();
    for (int k = 0; k < 16; ++k, i += 2) {
        auto b = bit(i, 1);
        if (!b)
            return std::nullopt;
        bits.push_back(*b);
    }
    return TComandoIR{TProtocoloIR::RC6, valorMsb(bits, 0, 8), valorMsb(bits, 8, 8)};
}

std::optional<TComandoIR> lerKaseikyo(const Pares& p)
{
    auto bits = lerDistancia(p, 3456, 1728, 432, 432, 1296, 3000);
    if (!bits || bits->size() != 48)
        return std::nullopt;
    uint8_t b[6];
    for (int i = 0; i < 6; ++i)
        b[i] = uint8_t(valorLsb(*bits, 8 * i, 8));
    const uint16_t fabricante = uint16_t(b[0] | (b[1] << 8));
    if ((b[2] & 0x0F) != paridadeKaseikyo(fabricante) || b[5] != (b[2] ^ b[3] ^ b[4]))
        return std::nullopt;
    const uint32_t endereco = (uint32_t(b[4] >> 6) << 24) | (uint32_t(fabricante) << 8) | (uint32_t(b[2] >> 4) << 4)
                              | (b[3] & 0x0F);
    const uint32_t comando = uint32_t(b[3] >> 4) | (uint32_t(b[4] & 0x3F) << 4);
    return TComandoIR{TProtocoloIR::Kaseikyo, endereco, comando};
}

std::optional<TComandoIR> lerRca(const Pares& p)
{
    auto bits = lerDistancia(p, 4000, 4000, 500, 1000, 2000, 3000);
    if (!bits || bits->size() != 24)
        return std::nullopt;
    const uint32_t a = valorMsb(*bits, 0, 4), c = valorMsb(*bits, 4, 8);
    const uint32_t na = valorMsb(*bits, 12, 4), nc = valorMsb(*bits, 16, 8);
    if ((a ^ na) != 0x0F || (c ^ nc) != 0xFF)
        return std::nullopt;
    return TComandoIR{TProtocoloIR::RCA, a, c};
}

std::optional<TComandoIR> decodificaPares(const Pares& p, bool quarenta)
{
    if (auto c = lerNECs(p, quarenta))
        return c;
    for (auto ler : {lerSamsung, lerSirc, lerRc5, lerRc6, lerKaseikyo, lerRca})
        if (auto c = ler(p))
            return c;
    return std::nullopt;
}

QString hex(uint32_t v, int digitos) { return QStringLiteral("0x") + QStringLiteral("%1").arg(v, digitos, 16, QLatin1Char('0')).toUpper(); }

int digitosDe(uint32_t maximo)
{
    int d = 2;
    while (d < 8 && (maximo >> (4 * d)) != 0)
        ++d;
    return d;
}

} // namespace

const QList<TProtocoloIR>& protocolosIR()
{
    static const QList<TProtocoloIR> todos = {
        TProtocoloIR::NEC,  TProtocoloIR::NECext, TProtocoloIR::NEC42,  TProtocoloIR::Samsung32, TProtocoloIR::RC5,
        TProtocoloIR::RC5X, TProtocoloIR::RC6,    TProtocoloIR::SIRC,   TProtocoloIR::SIRC15,    TProtocoloIR::SIRC20,
        TProtocoloIR::Kaseikyo, TProtocoloIR::RCA, TProtocoloIR::Pioneer,
    };
    return todos;
}

QString nomeProtocoloIR(TProtocoloIR p)
{
    switch (p) {
    case TProtocoloIR::NEC: return QStringLiteral("NEC");
    case TProtocoloIR::NECext: return QStringLiteral("NECext");
    case TProtocoloIR::NEC42: return QStringLiteral("NEC42");
    case TProtocoloIR::Samsung32: return QStringLiteral("Samsung32");
    case TProtocoloIR::RC5: return QStringLiteral("RC5");
    case TProtocoloIR::RC5X: return QStringLiteral("RC5X");
    case TProtocoloIR::RC6: return QStringLiteral("RC6");
    case TProtocoloIR::SIRC: return QStringLiteral("SIRC");
    case TProtocoloIR::SIRC15: return QStringLiteral("SIRC15");
    case TProtocoloIR::SIRC20: return QStringLiteral("SIRC20");
    case TProtocoloIR::Kaseikyo: return QStringLiteral("Kaseikyo");
    case TProtocoloIR::RCA: return QStringLiteral("RCA");
    case TProtocoloIR::Pioneer: return QStringLiteral("Pioneer");
    }
    return QString();
}

std::optional<TProtocoloIR> protocoloIRDeNome(const QString& nome)
{
    const QString n = nome.trimmed();
    for (TProtocoloIR p : protocolosIR())
        if (n.compare(nomeProtocoloIR(p), Qt::CaseInsensitive) == 0)
            return p;
    return std::nullopt;
}

uint32_t enderecoMaximoIR(TProtocoloIR p)
{
    switch (p) {
    case TProtocoloIR::NECext: return 0xFFFF;
    case TProtocoloIR::NEC42:
    case TProtocoloIR::SIRC20: return 0x1FFF;
    case TProtocoloIR::RC5:
    case TProtocoloIR::RC5X:
    case TProtocoloIR::SIRC: return 0x1F;
    case TProtocoloIR::Kaseikyo: return 0x03FFFFFF;
    case TProtocoloIR::RCA: return 0x0F;
    default: return 0xFF;
    }
}

uint32_t comandoMaximoIR(TProtocoloIR p)
{
    switch (p) {
    case TProtocoloIR::NECext: return 0xFFFF;
    case TProtocoloIR::RC5:
    case TProtocoloIR::RC5X: return 0x3F;
    case TProtocoloIR::SIRC:
    case TProtocoloIR::SIRC15:
    case TProtocoloIR::SIRC20: return 0x7F;
    case TProtocoloIR::Kaseikyo: return 0x3FF;
    default: return 0xFF;
    }
}

bool sinalDeComandoIR(const TComandoIR& c, TSinalIR& s, QString* erro)
{
    if (c.endereco > enderecoMaximoIR(c.protocolo) || c.comando > comandoMaximoIR(c.protocolo)) {
        if (erro)
            *erro = QStringLiteral("endereço 0x%1 ou comando 0x%2 fora do protocolo %3")
                        .arg(QString::number(c.endereco, 16).toUpper(), QString::number(c.comando, 16).toUpper())
                        .arg(nomeProtocoloIR(c.protocolo));
        return false;
    }
    s = TSinalIR{};
    const uint32_t a = c.endereco, f = c.comando;
    std::vector<bool> bits;
    switch (c.protocolo) {
    case TProtocoloIR::NEC:
    case TProtocoloIR::NECext:
    case TProtocoloIR::NEC42: {
        // 38 kHz, T = 562.5 us, 108 ms frames; the repeat code while held.
        const double t = 562.5;
        if (c.protocolo == TProtocoloIR::NEC42) {
            bitsLsb(bits, a, 13);
            bitsLsb(bits, ~a & 0x1FFF, 13);
        } else if (c.protocolo == TProtocoloIR::NECext) {
            bitsLsb(bits, a, 16);
        } else {
            bitsLsb(bits, a, 8);
            bitsLsb(bits, ~a & 0xFF, 8);
        }
        if (c.protocolo == TProtocoloIR::NECext) {
            bitsLsb(bits, f, 16);
        } else {
            bitsLsb(bits, f, 8);
            bitsLsb(bits, ~f & 0xFF, 8);
        }
        s.frequencia = 38000;
        s.unica = distancia(16 * t, 8 * t, t, t, 3 * t, bits, 108000, 10 * t);
        s.repeticao = {{16 * t, 4 * t}, {t, 108000 - 16 * t - 4 * t - t}};
        return true;
    }
    case TProtocoloIR::Pioneer: {
        // 40 kHz, T = 550 us; the whole frame repeats every 95 ms.
        const double t = 550;
        bitsLsb(bits, a, 8);
        bitsLsb(bits, ~a & 0xFF, 8);
        bitsLsb(bits, f, 8);
        bitsLsb(bits, ~f & 0xFF, 8);
        s.frequencia = 40000;
        s.repeticao = distancia(16 * t, 8 * t, t, t, 3 * t, bits, 95000, 10 * t);
        return true;
    }
    case TProtocoloIR::Samsung32: {
        // 38 kHz, T = 560 us, leader 4.5 + 4.5 ms; the frame repeats every 108 ms.
        bitsLsb(bits, a, 8);
        bitsLsb(bits, a, 8);
        bitsLsb(bits, f, 8);
        bitsLsb(bits, ~f & 0xFF, 8);
        s.frequencia = 38000;
        s.repeticao = distancia(4500, 4500, 560, 560, 1690, bits, 108000, 10 * 560);
        return true;
    }
    case TProtocoloIR::SIRC:
    case TProtocoloIR::SIRC15:
    case TProtocoloIR::SIRC20: {
        // 40 kHz, T = 600 us, 2.4 ms leader, 1 = 2T mark, LSB first, 45 ms frames.
        bitsLsb(bits, f, 7);
        if (c.protocolo == TProtocoloIR::SIRC)
            bitsLsb(bits, a, 5);
        else if (c.protocolo == TProtocoloIR::SIRC15)
            bitsLsb(bits, a, 8);
        else {
            bitsLsb(bits, a & 0x1F, 5);
            bitsLsb(bits, a >> 5, 8);
        }
        s.frequencia = 40000;
        s.repeticao = largura(2400, 600, 600, 1200, 600, bits, 45000);
        return true;
    }
    case TProtocoloIR::RC5:
    case TProtocoloIR::RC5X: {
        // 36 kHz, bi-phase of 2 x 889 us, MSB first, 114 ms frames: start 1,
        // field (0 for the upper commands of RC5X), toggle 0, 5 address, 6 command.
        const double t = 889;
        bits.push_back(true);
        bits.push_back(c.protocolo == TProtocoloIR::RC5);
        bits.push_back(false);
        bitsMsb(bits, a, 5);
        bitsMsb(bits, f, 6);
        std::vector<bool> niveis;
        for (bool b : bits) {
            nivel(niveis, !b, 1); // 1 = space then mark
            nivel(niveis, b, 1);
        }
        s.frequencia = 36000;
        s.repeticao = deNiveis(niveis, t, 113778, 10 * t);
        return true;
    }
    case TProtocoloIR::RC6: {
        // 36 kHz, T = 444 us: leader 6T mark 2T space, start 1, mode 000,
        // toggle of double width, 8 address and 8 command bits MSB first
        // (1 = mark then space), frames every 107 ms.
        const double t = 444.444;
        std::vector<bool> niveis;
        nivel(niveis, true, 6);
        nivel(niveis, false, 2);
        auto bit = [&](bool b, int w) {
            nivel(niveis, b, w);
            nivel(niveis, !b, w);
        };
        bit(true, 1);
        for (int i = 0; i < 3; ++i)
            bit(false, 1);
        bit(false, 2);
        for (int i = 7; i >= 0; --i)
            bit((a >> i) & 1u, 1);
        for (int i = 7; i >= 0; --i)
            bit((f >> i) & 1u, 1);
        s.frequencia = 36000;
        s.repeticao = deNiveis(niveis, t, 107000, 6 * t);
        return true;
    }
    case TProtocoloIR::Kaseikyo: {
        // 37 kHz, T = 432 us, leader 8T 4T, 48 bits LSB first, 173T after the stop mark.
        const double t = 432;
        s.frequencia = 37000;
        s.repeticao = distancia(8 * t, 4 * t, t, t, 3 * t, bitsKaseikyo(a, f), 0, 173 * t);
        return true;
    }
    case TProtocoloIR::RCA: {
        // 56 kHz, T = 500 us, leader 4 + 4 ms, address 4 and command 8 bits
        // MSB first then both inverted, frames every 64 ms.
        bitsMsb(bits, a, 4);
        bitsMsb(bits, f, 8);
        bitsMsb(bits, ~a & 0x0F, 4);
        bitsMsb(bits, ~f & 0xFF, 8);
        s.frequencia = 56000;
        s.repeticao = distancia(4000, 4000, 500, 1000, 2000, bits, 64000, 8000);
        return true;
    }
    }
    return false;
}

QString textoDeSinalIR(const TSinalIR& s)
{
    const int portadora = std::max(1, int(std::lround(1e6 / (s.frequencia * kUnidadePronto))));
    const double periodo = portadora * kUnidadePronto;
    auto palavra = [](long v) { return QStringLiteral("%1").arg(std::clamp<long>(v, 1, 0xFFFF), 4, 16, QLatin1Char('0')).toUpper(); };
    QStringList w;
    w.reserve(int(4 + 2 * (s.unica.size() + s.repeticao.size())));
    auto contagem = [](size_t n) { return QStringLiteral("%1").arg(n, 4, 16, QLatin1Char('0')).toUpper(); };
    w << QStringLiteral("0000") << palavra(portadora) << contagem(s.unica.size()) << contagem(s.repeticao.size());
    for (const Pares* p : {&s.unica, &s.repeticao})
        for (const auto& [m, e] : *p)
            w << palavra(std::lround(m / periodo)) << palavra(std::lround(e / periodo));
    return w.join(QLatin1Char(' '));
}

QString codigoDeComandoIR(const TComandoIR& c, QString* erro)
{
    TSinalIR s;
    if (!sinalDeComandoIR(c, s, erro))
        return QString();
    return textoDeSinalIR(s);
}

QString codigoDeBrutoIR(double frequenciaHz, const std::vector<double>& d, QString* erro)
{
    auto falha = [&](const QString& m) {
        if (erro)
            *erro = m;
        return QString();
    };
    if (!(frequenciaHz >= 10000 && frequenciaHz <= 500000))
        return falha(QStringLiteral("frequência %1 Hz fora de 10-500 kHz").arg(frequenciaHz));
    if (d.empty())
        return falha(QStringLiteral("captura sem durações"));
    if ((d.size() + 1) / 2 > 0xFFFF)
        return falha(QStringLiteral("captura de %1 durações, longa demais para um código IR").arg(d.size()));
    TSinalIR s;
    s.frequencia = frequenciaHz;
    for (size_t i = 0; i < d.size(); i += 2) {
        const double m = d[i];
        const double e = i + 1 < d.size() ? d[i + 1] : 20000.0; // closing space of an odd capture
        if (!(m > 0) || !(e > 0))
            return falha(QStringLiteral("duração inválida na posição %1").arg(m > 0 ? i + 2 : i + 1));
        s.unica.emplace_back(m, e);
    }
    return textoDeSinalIR(s);
}

namespace {
TSinalIR sinalDeCodigoValido(const QString& codigo);
}

std::optional<TSinalIR> sinalDeCodigoIR(const QString& codigo)
{
    try {
        if (!CheckIrCode(codigo))
            return std::nullopt;
        TSinalIR sinal = sinalDeCodigoValido(codigo);
        if (sinal.frequencia <= 0)
            return std::nullopt;
        return sinal;
    } catch (const EHexInvalido&) {
        return std::nullopt; // a word that is not hexadecimal
    }
}

namespace {

TSinalIR sinalDeCodigoValido(const QString& codigo)
{
    const QStringList w = Explode(QStringLiteral(" "), codigo);
    TSinalIR s;
    const int portadora = GetValorWord(w[1]);
    if ((w[0] != QLatin1String("0000") && w[0] != QLatin1String("0100")) || portadora <= 0) {
        s.frequencia = 0; // a combined code or no carrier: nothing to decode
        return s;
    }
    const double periodo = portadora * kUnidadePronto;
    s.frequencia = 1e6 / periodo;
    const int once = GetValorWord(w[2]);
    const int rep = GetValorWord(w[3]);
    int k = 4;
    for (int i = 0; i < once + rep; ++i, k += 2) {
        const std::pair<double, double> par{GetValorWord(w[k]) * periodo, GetValorWord(w[k + 1]) * periodo};
        (i < once ? s.unica : s.repeticao).push_back(par);
    }
    return s;
}

} // namespace

std::optional<TComandoIR> decodificaSinalIR(const TSinalIR& s)
{
    const bool quarenta = std::fabs(s.frequencia - 40000) < 1500;
    Pares todos = s.unica;
    todos.insert(todos.end(), s.repeticao.begin(), s.repeticao.end());
    // Every frame of the signal (the start and after each gap of 5 ms or
    // more) is read on its own; the reading most frames agree on wins. A
    // learned capture repeats its frame and the analysis may have bent one
    // of them: two readings with as many frames each say nothing.
    struct Leitura {
        TComandoIR c;
        int votos;
    };
    std::vector<Leitura> leituras;
    for (size_t i = 0; i < todos.size(); ++i) {
        if (i > 0 && todos[i - 1].second < 5000)
            continue;
        const Pares quadro(todos.begin() + std::ptrdiff_t(i), todos.end());
        const auto c = decodificaPares(quadro, quarenta);
        if (!c)
            continue;
        auto it = std::find_if(leituras.begin(), leituras.end(), [&](const Leitura& l) { return l.c == *c; });
        if (it == leituras.end())
            leituras.push_back({*c, 1});
        else
            ++it->votos;
    }
    if (leituras.empty())
        return std::nullopt;
    const auto melhor = std::max_element(leituras.begin(), leituras.end(),
                                         [](const Leitura& a, const Leitura& b) { return a.votos < b.votos; });
    const auto empates = std::count_if(leituras.begin(), leituras.end(),
                                       [&](const Leitura& l) { return l.votos == melhor->votos; });
    if (empates > 1)
        return std::nullopt;
    return melhor->c;
}

std::optional<TComandoIR> decodificaIR(const QString& codigo)
{
    const auto s = sinalDeCodigoIR(codigo.trimmed());
    if (!s)
        return std::nullopt;
    return decodificaSinalIR(*s);
}

QString descricaoComandoIR(const TComandoIR& c)
{
    return nomeProtocoloIR(c.protocolo) + QStringLiteral(" · endereço ")
           + hex(c.endereco, digitosDe(enderecoMaximoIR(c.protocolo))) + QStringLiteral(" · comando ")
           + hex(c.comando, digitosDe(comandoMaximoIR(c.protocolo)));
}

QString descricaoCodigoIR(const QString& codigo)
{
    const auto c = decodificaIR(codigo);
    return c ? descricaoComandoIR(*c) : QStringLiteral("protocolo não reconhecido");
}

QString protocoloDoCodigoIR(const QString& codigo)
{
    const auto c = decodificaIR(codigo);
    return c ? nomeProtocoloIR(c->protocolo) : QStringLiteral("desconhecido");
}
