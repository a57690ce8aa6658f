#include "ir/GeradorSinalIR.h"

#include "ir/ProtocolosIR.h"

#include <QStringList>

#include <cmath>

namespace {

constexpr double kPeriodosPorTick = 0.3043;

// NEC timing in carrier periods.
constexpr double kLiderMarca = 343;
constexpr double kLiderEspaco = 172;
constexpr double kBitMarca = 21;
constexpr double kBitEspaco0 = 21; // the middle of what the recogniser takes
constexpr double kBitEspaco1 = 64;
constexpr double kRepeticaoEspaco = 86;

// Deterministic jitter in [-1, 1].
class Variacao {
public:
    explicit Variacao(uint32_t semente) : m_estado(semente) {}
    double proxima() {
        if (m_estado == 0)
            return 0;
        m_estado = m_estado * 1664525u + 1013904223u;
        return (static_cast<double>(m_estado >> 8) / static_cast<double>(1u << 24)) * 2.0 - 1.0;
    }

private:
    uint32_t m_estado;
};

uint16_t limita(double ticks) {
    if (ticks < 0)
        return 0;
    if (ticks > 65535)
        return 65535;
    return static_cast<uint16_t>(std::lround(ticks));
}

} // namespace

uint16_t ticksDePeriodos(double periodos) { return limita(periodos / kPeriodosPorTick); }

std::vector<uint16_t> duracoesNEC4(uint8_t endereco, uint8_t endereco2, uint8_t comando, uint8_t verificacao,
                                   const TOpcoesSinalNEC& op) {
    Variacao var(op.semente);
    std::vector<uint16_t> d;
    d.reserve(68 + 4 * static_cast<size_t>(op.repeticoes > 0 ? op.repeticoes : 0));
    auto curta = [&](double periodos) {
        d.push_back(limita(std::lround(periodos / kPeriodosPorTick) + std::lround(op.jitter * var.proxima())));
    };
    auto exata = [&](double periodos) { d.push_back(ticksDePeriodos(periodos)); };

    curta(kLiderMarca);
    curta(kLiderEspaco);
    const uint8_t bytes[4] = {endereco, endereco2, comando, verificacao};
    for (int bit = 0; bit < 32; ++bit) {
        const bool um = (bytes[bit / 8] >> (bit % 8)) & 1;
        curta(kBitMarca);
        curta(um ? kBitEspaco1 : kBitEspaco0);
    }
    curta(kBitMarca); // stop mark
    exata(op.gapPeriodos);
    for (int r = 0; r < op.repeticoes; ++r) {
        curta(kLiderMarca);
        curta(kRepeticaoEspaco);
        curta(kBitMarca);
        exata(op.gapRepeticaoPeriodos);
    }
    return d;
}

std::vector<uint16_t> duracoesNEC(uint8_t endereco, uint8_t comando, const TOpcoesSinalNEC& op) {
    return duracoesNEC4(endereco, static_cast<uint8_t>(~endereco), comando, static_cast<uint8_t>(~comando), op);
}

std::vector<uint8_t> bytesDeDuracoesStd(const std::vector<uint16_t>& d) {
    std::vector<uint8_t> b;
    b.reserve(d.size() * 2);
    for (uint16_t v : d) {
        b.push_back(static_cast<uint8_t>(v & 0xFF));
        b.push_back(static_cast<uint8_t>(v >> 8));
    }
    return b;
}

QByteArray bytesDeDuracoes(const std::vector<uint16_t>& d) {
    const std::vector<uint8_t> b = bytesDeDuracoesStd(d);
    return QByteArray(reinterpret_cast<const char*>(b.data()), static_cast<qsizetype>(b.size()));
}

QByteArray sinalNEC(uint8_t endereco, uint8_t comando, const TOpcoesSinalNEC& op) {
    return bytesDeDuracoes(duracoesNEC(endereco, comando, op));
}

std::vector<uint16_t> duracoesDeCodigo(const QString& codigo, const TOpcoesSinal& op) {
    const auto s = sinalDeCodigoIR(codigo);
    std::vector<uint16_t> d;
    if (!s)
        return d;
    // A tick at the 0x006D carrier: 0.3043 carrier periods.
    const double usPorTick = kPeriodosPorTick * 109 * 0.241246;
    Variacao var(op.semente);
    auto poe = [&](double us) {
        const double t = us / usPorTick;
        d.push_back(limita(t < 2000 ? std::lround(t) + std::lround(op.jitter * var.proxima()) : t));
    };
    auto parte = [&](const std::vector<std::pair<double, double>>& p) {
        for (const auto& [m, e] : p) {
            poe(m);
            poe(e);
        }
    };
    parte(s->unica);
    const size_t rep = 2 * s->repeticao.size();
    for (bool primeira = true; rep > 0 && (primeira || d.size() + rep <= size_t(op.maxDuracoes)); primeira = false)
        parte(s->repeticao);
    if (d.size() > size_t(op.maxDuracoes))
        d.resize(size_t(op.maxDuracoes));
    return d;
}

QByteArray datagramaSinalIR(const QByteArray& sinal) {
    QByteArray d;
    d.reserve(sinal.size() + 4);
    d.append(char(0x6F));
    d.append(char(0x00));
    d.append(char(0xC7));
    d.append(char(0x00));
    d.append(sinal);
    return d;
}

QString codigoNECIdeal(uint8_t endereco, uint8_t endereco2, uint8_t comando, uint8_t verificacao,
                       bool comRepeticao) {
    QStringList w;
    w << QStringLiteral("0000") << QStringLiteral("006D");
    if (comRepeticao)
        w << QStringLiteral("0022") << QStringLiteral("0002");
    else
        w << QStringLiteral("0000") << QStringLiteral("0022");
    w << QStringLiteral("0157") << QStringLiteral("00AC");
    const uint8_t bytes[4] = {endereco, endereco2, comando, verificacao};
    for (int bit = 0; bit < 32; ++bit) {
        const bool um = (bytes[bit / 8] >> (bit % 8)) & 1;
        w << QStringLiteral("0015") << (um ? QStringLiteral("0041") : QStringLiteral("0016"));
    }
    w << QStringLiteral("0015") << QStringLiteral("0689");
    if (comRepeticao)
        w << QStringLiteral("0157") << QStringLiteral("0056") << QStringLiteral("0015") << QStringLiteral("0E94");
    return w.join(QLatin1Char(' '));
}
