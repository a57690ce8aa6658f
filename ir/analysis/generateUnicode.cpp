// The IR signal analysis: clustering of jittery durations, conversion to
// carrier periods, the NEC recogniser and the repeat search.
#include "ir/analysis/generateUnicode.h"
#include "ir/analysis/uniIR.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

namespace unicode {
namespace {

constexpr double kTickScale = 0.3043;     // carrier periods per tick
constexpr double kPairFitLimit = 0.05;    // largest relative error of a pair fit
constexpr double kGapFactor = 10.0;       // longest space cluster vs shortest
constexpr int32_t kBodyLimit = 248;       // words of a once + repeat body
constexpr int32_t kPlainLimit = 750;      // durations without a repeated part
constexpr uint16_t kClosingSpace = 0x01FF;
constexpr int kClusterCapacity = 128;
constexpr uint16_t kMarkCap = 0xFEFE;     // a converted mark above 0xFFFE

// The trace file "debug.txt" (or the file ORVIK_IR_TRACE names, which the
// programs point at their cache folder); every call rewrites it. Without a
// file the trace is skipped.
class Trace {
public:
    Trace() : m_f(std::fopen(arquivo(), "w")) {}
    ~Trace() {
        if (m_f)
            std::fclose(m_f);
    }
    Trace(const Trace&) = delete;
    Trace& operator=(const Trace&) = delete;
    void operator()(const char* fmt, ...) __attribute__((format(printf, 2, 3))) {
        if (!m_f)
            return;
        va_list ap;
        va_start(ap, fmt);
        std::vfprintf(m_f, fmt, ap);
        va_end(ap);
    }

private:
    static const char* arquivo() {
        const char* p = std::getenv("ORVIK_IR_TRACE");
        return p && *p ? p : "debug.txt";
    }
    std::FILE* m_f;
};

struct Cluster {
    double average = 0;
    int number = 0;
};

double trunc0(double x) { return std::trunc(x); }
int64_t roundHalfUp(double x) { return static_cast<int64_t>(std::trunc(x + 0.5)); }

// The window of a cluster with average a under tolerance t.
bool inWindow(const Cluster& c, uint32_t v, double t) {
    const double a = c.average;
    const double lo = trunc0(a - 0.5 - a * t);
    const double hi = trunc0(a + 0.5 + a * t);
    const double x = static_cast<double>(v);
    return x >= lo && x <= hi;
}

// Clusters of the durations at indexes start, start+2, ... (marks: 0,
// spaces: 1). candidate is called before a new candidate is counted.
template <typename OnCandidate>
void buildClusters(const std::vector<uint32_t>& D, int32_t n, int32_t start, std::vector<Cluster>& out,
                   OnCandidate candidate) {
    for (int32_t i = start; i < n; i += 2) {
        const uint32_t v = D[i];
        const double t = toleranciaAgrupamento(v);
        bool known = false;
        for (const Cluster& c : out) {
            if (inWindow(c, v, t)) {
                known = true;
                break;
            }
        }
        if (known)
            continue;
        candidate(v, i);
        int count = 0;
        double sum = 0;
        const int64_t vv = v;
        for (int32_t k = i; k < n; k += 2) {
            const int64_t dk = D[k];
            const int64_t m = roundHalfUp(static_cast<double>(dk) * t);
            if (dk - m <= vv && vv <= dk + m) {
                ++count;
                sum += static_cast<double>(dk);
            }
        }
        if (count >= 3 && static_cast<int>(out.size()) < kClusterCapacity)
            out.push_back(Cluster{sum / count, count});
    }
}

// Pair fit of a mark+space (or space+mark) sum s against every mark cluster
// (outer) and space cluster (inner). Returns false when no pair fits.
bool pairFit(uint32_t s, const std::vector<Cluster>& marks, const std::vector<Cluster>& spaces, double& a,
             double& b) {
    double best = kPairFitLimit;
    bool taken = false;
    for (const Cluster& cm : marks) {
        for (const Cluster& cs : spaces) {
            const double sumAvg = cm.average + cs.average;
            if (sumAvg == 0)
                continue;
            const double r = std::fabs(1 - static_cast<double>(s) / sumAvg);
            if (r < best) {
                best = r;
                a = cm.average;
                b = cs.average;
                taken = true;
            }
        }
    }
    return taken;
}

void putWord(uint8_t* out, int32_t index, uint16_t w) {
    out[2 * index] = static_cast<uint8_t>(w & 0xFF);
    out[2 * index + 1] = static_cast<uint8_t>(w >> 8);
}

bool inRange(int64_t v, int64_t lo, int64_t hi) { return v >= lo && v <= hi; }

// The analysis proper; may throw std::bad_alloc.
int32_t analyse(const uint8_t* signal, uint16_t carrier, uint8_t* out, int32_t* length) {
    Trace trace;
    putWord(out, 0, 0);
    putWord(out, 1, carrier);

    const int32_t bytes = *length;
    if (bytes < 0)
        return -2;
    const int32_t n = bytes / 2;
    if (n > UNIIR_MAX_DURATIONS)
        return -2;

    // Durations (widened: a pair fit may store a cluster average back).
    std::vector<uint32_t> D(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) {
        D[i] = static_cast<uint32_t>(signal[2 * i]) | (static_cast<uint32_t>(signal[2 * i + 1]) << 8);
        trace("%u: signal : 0x%04X \n", static_cast<unsigned>(i), D[i]);
    }

    std::vector<Cluster> marks;
    std::vector<Cluster> spaces;
    marks.reserve(kClusterCapacity);
    spaces.reserve(kClusterCapacity);

    buildClusters(D, n, 0, marks, [](uint32_t, int32_t) {});
    for (const Cluster& c : marks)
        trace("send medequals = %.2f number: %i \n", c.average, c.number);

    buildClusters(D, n, 1, spaces,
                  [&](uint32_t v, int32_t i) { trace("in check : 0x%04X , i = %i \n", v, i); });
    for (const Cluster& c : spaces)
        trace("notsend medequals = %.2f number: %i \n", c.average, c.number);
    trace("number of nsequals%i \n", static_cast<int>(spaces.size()));

    // Words; positions outside the signal read as 0.
    std::vector<uint16_t> W(static_cast<size_t>(n), 0);
    auto word = [&](int64_t idx) -> uint16_t { return (idx >= 0 && idx < n) ? W[idx] : 0; };

    // Marks.
    for (int32_t i = 0; i < n; i += 2) {
        const double t = toleranciaConversaoMarca(D[i]);
        double value = 0;
        bool done = false;
        for (const Cluster& c : marks) {
            if (inWindow(c, D[i], t)) {
                value = c.average * kTickScale;
                done = true;
                break;
            }
        }
        if (!done) {
            if (i == n - 2 || i == n - 1) {
                value = D[i] * kTickScale;
            } else {
                double a = 0, b = 0;
                if (pairFit(D[i] + D[i + 1], marks, spaces, a, b)) {
                    value = a * kTickScale;
                    D[i + 1] = static_cast<uint32_t>(trunc0(b));
                } else {
                    value = D[i] * kTickScale;
                }
            }
        }
        const int64_t w = roundHalfUp(value);
        W[i] = w > 0xFFFE ? kMarkCap : static_cast<uint16_t>(w);
    }

    // Spaces.
    for (int32_t i = 1; i < n; i += 2) {
        const double t = toleranciaConversaoEspaco(D[i]);
        double value = 0;
        bool done = false;
        for (const Cluster& c : spaces) {
            if (inWindow(c, D[i], t)) {
                value = c.average * kTickScale;
                done = true;
                break;
            }
        }
        if (!done) {
            if (i == n - 1) {
                value = D[i] * kTickScale;
            } else {
                double a = 0, b = 0;
                if (pairFit(D[i] + D[i + 1], marks, spaces, a, b)) {
                    value = b * kTickScale;
                    const int64_t m = roundHalfUp(kTickScale * a);
                    W[i + 1] = static_cast<uint16_t>(m > 0xFFFF ? 0xFFFF : m);
                } else {
                    value = D[i] * kTickScale;
                }
            }
        }
        const int64_t w = roundHalfUp(value);
        if (w > 0xFFFE)
            return -2;
        W[i] = static_cast<uint16_t>(w);
    }
    for (int32_t i = 0; i < n; ++i)
        trace("hex no %i : 0x%04X \n", i, W[i]);

    // NEC.
    const int32_t nec = is_NEC(W.data(), n, carrier, out);
    if (nec > 0) {
        *length = nec;
        trace("result of is_NEC: %d \n", nec);
        return 0;
    }
    trace("iih result of prots: %d \n", nec);

    // Frame gap.
    uint16_t gap = 0;
    if (spaces.size() > 2) {
        std::vector<double> avg;
        avg.reserve(spaces.size());
        for (const Cluster& c : spaces)
            avg.push_back(c.average);
        std::qsort(avg.data(), avg.size(), sizeof(double), compare_floats);
        for (double a : avg)
            trace("ns-medequals hexconverted = 0x%04X \n", static_cast<unsigned>(roundHalfUp(a * kTickScale)));
        if (avg.front() > kGapFactor * avg.back())
            gap = static_cast<uint16_t>(roundHalfUp(avg.front() * kTickScale));
    }
    trace("average1 : 0x%04X \n", gap);
    trace("average2 : 0x%04X \n", 0xFFFFu);

    // Repeat search.
    bool found = false;
    int32_t repStart = 0; // i of the success
    int32_t period = 0;
    if (gap != 0) {
        int stage = 0;
        uint16_t refWord = 0;
        int32_t refPeriod = 0;
        const int32_t lastOdd = (n - 1) % 2 == 1 ? n - 1 : n - 2;
        const uint16_t endMark = word(static_cast<int64_t>(n) - 2);
        for (int32_t i = lastOdd; i >= 1; i -= 2) {
            if (W[i] != gap)
                continue;
            int32_t j = -1;
            for (int32_t x = i - 1; x >= 1; --x) {
                if (W[x] == W[i]) {
                    j = x;
                    break;
                }
            }
            if (j < 0)
                continue;
            const int32_t p = i - j;
            if (p <= 3)
                continue;
            is_rc5(W.data() + j + 1, p, carrier);
            if (stage == 0) {
                refWord = W[j];
                refPeriod = p;
                stage = 1;
                continue;
            }
            if (stage == 1)
                stage = 2;

            bool allEqual = true;
            for (int32_t k = 0; k < p; ++k) {
                const uint16_t wi = word(static_cast<int64_t>(i) + k);
                const uint16_t wj = word(static_cast<int64_t>(j) + k);
                if (wi == wj) {
                    trace("same 0x%04X, 0x%04X, i: %i, j: %i, allequ: %i, repsize : %i  k = %i\n", wi, wj, i, j, 1,
                          p, k);
                } else {
                    trace("!!!!! not same 0x%04X, 0x%04X, i: %i, j: %i  \n", wi, wj, i, j);
                    allEqual = false;
                    break;
                }
            }
            if (!allEqual) {
                found = false;
                continue;
            }
            found = true;

            if (W[j] != refWord || p != refPeriod) {
                found = false;
                stage = 0;
                continue;
            }

            bool success = false;
            for (int32_t k = p; k >= 1 && !success; --k) {
                const uint16_t wk = word(static_cast<int64_t>(j) + k);
                if (wk != endMark) {
                    trace("suppossed rep not equal end of code:: 0x%04X,   end: 0x%04X\n", wk, endMark);
                    continue;
                }
                trace("part of suposed repeated part at end of signal: 0x%04X\n", wk);
                bool ok = true;
                if (k <= 1) {
                    for (int32_t m = p; m >= 1; --m) {
                        const uint16_t a = word(static_cast<int64_t>(j) + m);
                        const uint16_t b = word(static_cast<int64_t>(n) - k - 2 + m - p);
                        if (a != b) {
                            trace("not suposed repeated part at end of signal (1.y loop): 0x%04X, signal = 0x%04X \n",
                                  a, b);
                            ok = false;
                            break;
                        }
                    }
                    if (ok)
                        trace("ok, found complete equal part !! \n");
                } else {
                    for (int32_t m = k; m >= 1; --m) {
                        const uint16_t a = word(static_cast<int64_t>(j) + m);
                        const uint16_t b = word(static_cast<int64_t>(n) - 2 - (k - m));
                        if (a != b) {
                            trace("not suposed repeated part: (1. fraction analysis): 0x%04X, signal = 0x%04X \n", a,
                                  b);
                            ok = false;
                            break;
                        }
                    }
                    if (ok)
                        trace("ok, found fraction of equal part !! \n");
                }
                success = ok;
            }
            if (!success) {
                trace("superequals discarded\n");
                found = false;
                stage = 0;
                continue;
            }
            trace("superequals !!! : %i \n", i);
            trace("end : 0x%04X ,size : %i \n", endMark, p);
            for (int32_t k = 1; k <= p; ++k)
                trace("rep : 0x%04X\n", word(static_cast<int64_t>(i) + k));
            repStart = i;
            period = p;
            break;
        }
    }

    if (found) {
        trace("versuche, rep und unique part zu erstellen !!\n");
        const int32_t p = period;
        std::vector<uint16_t> R(static_cast<size_t>(p));
        for (int32_t k = 0; k < p; ++k)
            R[k] = word(static_cast<int64_t>(repStart) + 1 + k);
        // First position holding R; R's own position always does.
        int32_t s = repStart + 1;
        for (int32_t x = 0; x <= repStart; ++x) {
            bool eq = true;
            for (int32_t k = 0; k < p && eq; ++k)
                eq = word(static_cast<int64_t>(x) + k) == R[k];
            if (eq) {
                s = x;
                break;
            }
        }
        if (s == 0) {
            if (p > kBodyLimit)
                return -2;
            for (int32_t k = 0; k < p; ++k)
                putWord(out, 4 + k, R[k]);
            putWord(out, 2, 0);
            putWord(out, 3, static_cast<uint16_t>(p / 2));
            *length = p + 4;
            trace("only repeated bits : %i \n", p);
        } else {
            trace("unique bits : %i \n", s);
            if (s + p > kBodyLimit)
                return -2;
            for (int32_t k = 0; k < s; ++k)
                putWord(out, 4 + k, W[k]);
            for (int32_t k = 0; k < p; ++k)
                putWord(out, 4 + s + k, R[k]);
            putWord(out, 2, static_cast<uint16_t>(s / 2));
            putWord(out, 3, static_cast<uint16_t>(p / 2));
            *length = s + p + 4;
        }
        return 0;
    }

    if (n > kPlainLimit)
        return -2;
    trace("\nNo repeated part found !!!\n\n");
    for (int32_t i = 0; i < n; ++i) {
        putWord(out, 4 + i, W[i]);
        trace("uni %i : 0x%04X \n", i, W[i]);
    }
    putWord(out, n + 3, kClosingSpace);
    putWord(out, 2, static_cast<uint16_t>(n / 2));
    putWord(out, 3, 0);
    *length = n + 4;
    return 0;
}

} // namespace

double toleranciaAgrupamento(uint32_t v) {
    if (v >= 6 && v <= 19)
        return 0.10;
    if (v >= 20 && v <= 49)
        return 0.05;
    if (v >= 50 && v <= 149)
        return 0.03;
    if (v >= 150 && v <= 1999)
        return 0.02;
    return 0;
}

double toleranciaConversaoMarca(uint32_t v) {
    if (v >= 6 && v <= 19)
        return 0.10;
    if (v >= 20 && v <= 49)
        return 0.04;
    if (v >= 50 && v <= 149)
        return 0.02;
    if (v >= 150 && v <= 1499)
        return 0.01;
    return 0;
}

double toleranciaConversaoEspaco(uint32_t v) {
    if (v >= 6 && v <= 19)
        return 0.10;
    if (v >= 20 && v <= 49)
        return 0.04;
    if (v >= 50 && v <= 149)
        return 0.02;
    if (v >= 150 && v <= 4999)
        return 0.01;
    return 0;
}

int compare_floats(const void* a, const void* b) {
    const double x = *static_cast<const double*>(a);
    const double y = *static_cast<const double*>(b);
    if (x > y)
        return -1;
    if (x < y)
        return 1;
    return 0;
}

int32_t is_rc5(const uint16_t* /*W*/, int32_t /*count*/, uint16_t carrier) {
    return (carrier >= 112 && carrier <= 118) ? 1 : 0;
}

int32_t is_NEC(const uint16_t* W, int32_t count, uint16_t carrier, uint8_t* out) {
    if (carrier < 106 || carrier > 112)
        return -5;
    // P[k] = W[k] * carrier; a word beyond the end fails every range test.
    auto has = [&](int32_t k) { return k >= 0 && k < count; };
    auto P = [&](int32_t k) -> int64_t { return static_cast<int64_t>(W[k]) * carrier; };
    auto Pn = [&](int32_t k) -> int64_t { return roundHalfUp(static_cast<double>(P(k)) / 109); };

    if (!has(0) || !inRange(P(0), 36297, 38477))
        return -1;
    if (!has(1) || !inRange(P(1), 17440, 20056))
        return -2;
    if (!inRange(P(0) + P(1), 55372, 57007))
        return -3;
    // The gap after the stop mark.
    if (!has(67) || !inRange(P(67), 180177, 184537))
        return -2;

    uint8_t bytes[4] = {0, 0, 0, 0};
    for (int bit = 0; bit < 32; ++bit) {
        const int32_t k = 2 + 2 * bit;
        if (!has(k) || !has(k + 1))
            return -10;
        const int64_t mark = Pn(k);
        const int64_t space = Pn(k + 1);
        if (!inRange(mark, 19, 23))
            return -10;
        int value;
        if (inRange(space, 20, 22))
            value = 0;
        else if (inRange(space, 63, 65))
            value = 1;
        else
            return -10;
        if (value)
            bytes[bit / 8] = static_cast<uint8_t>(bytes[bit / 8] | (1u << (bit % 8)));
    }
    if (!has(67) || !inRange(Pn(67), 333, 38477))
        return -13;

    bool shortForm = false; // the 72-word form
    if (has(68) && inRange(Pn(68), 161, 183)) {
        shortForm = true;
    } else {
        if (!has(68) || !has(72) || !has(76))
            return -4;
        const double p72 = static_cast<double>(Pn(72));
        const double p76 = static_cast<double>(Pn(76));
        const int64_t lo68 = static_cast<int64_t>(std::trunc(0.85 * p72 - 0.5));
        const int64_t hi68 = static_cast<int64_t>(std::trunc(1.15 * p72 - 0.5));
        const int64_t lo72 = static_cast<int64_t>(std::trunc(0.85 * p76 - 0.5));
        const int64_t hi72 = static_cast<int64_t>(std::trunc(1.15 * p76 - 0.5));
        if (!inRange(Pn(68), lo68, hi68) || !inRange(Pn(72), lo72, hi72))
            return -4;
    }
    if (bytes[3] != static_cast<uint8_t>(~bytes[2]))
        return -11;

    putWord(out, 0, 0x0000);
    putWord(out, 1, 0x006D);
    putWord(out, 4, 0x0157);
    putWord(out, 5, 0x00AC);
    for (int bit = 0; bit < 32; ++bit) {
        const bool one = (bytes[bit / 8] >> (bit % 8)) & 1;
        putWord(out, 6 + 2 * bit, 0x0015);
        putWord(out, 7 + 2 * bit, one ? 0x0041 : 0x0016);
    }
    putWord(out, 70, 0x0015);
    putWord(out, 71, 0x0689);
    if (shortForm) {
        putWord(out, 2, 0);
        putWord(out, 3, 34);
        return 72;
    }
    putWord(out, 2, 34);
    putWord(out, 3, 2);
    putWord(out, 72, 0x0157);
    putWord(out, 73, 0x0056);
    putWord(out, 74, 0x0015);
    putWord(out, 75, 0x0E94);
    return 76;
}

int32_t generateUnicode(const uint8_t* signal, uint16_t carrier, uint8_t* out, int32_t* length) {
    try {
        return analyse(signal, carrier, out, length);
    } catch (const std::bad_alloc&) {
        return -1;
    }
}

} // namespace unicode
