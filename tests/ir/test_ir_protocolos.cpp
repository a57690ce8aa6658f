// The protocol encoders, the analysis and the decoder checked against each
// other: encode -> what a blaster would report (ticks with jitter) -> uniIR
// -> decode gives back protocol, address and command.
#include "ImprimeQt.h"

#include "ir/FuncoesIR.h"
#include "ir/GeradorSinalIR.h"
#include "ir/ProtocolosIR.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

std::string t(const QString& s) { return s.toStdString(); }

struct Caso {
    TProtocoloIR protocolo;
    uint32_t endereco;
    uint32_t comando;
};

std::ostream& operator<<(std::ostream& o, const Caso& c)
{
    return o << nomeProtocoloIR(c.protocolo).toStdString() << " 0x" << std::hex << c.endereco << " 0x" << c.comando;
}

std::string nome(const ::testing::TestParamInfo<Caso>& i)
{
    return nomeProtocoloIR(i.param.protocolo).toStdString() + "_" + std::to_string(i.param.endereco) + "_"
           + std::to_string(i.param.comando);
}

std::vector<Caso> casos()
{
    using P = TProtocoloIR;
    return {
        {P::NEC, 0x04, 0x08},        {P::NEC, 0x00, 0x00},       {P::NEC, 0xFF, 0xFF},
        {P::NECext, 0xEF00, 0xFC03}, {P::NECext, 0x1234, 0x5678}, {P::NECext, 0xFFFF, 0x0001},
        {P::NEC42, 0x006E, 0x02},    {P::NEC42, 0x1FFF, 0x86},   {P::NEC42, 0x0001, 0x00},
        {P::Samsung32, 0x07, 0x02},  {P::Samsung32, 0x2D, 0xF6}, {P::Samsung32, 0x00, 0x00},
        {P::RC5, 0x00, 0x0C},        {P::RC5, 0x1D, 0x3F},       {P::RC5, 0x05, 0x00},
        {P::RC5X, 0x1B, 0x06},       {P::RC5X, 0x08, 0x2D},      {P::RC5X, 0x00, 0x3F},
        {P::RC6, 0x00, 0x0C},        {P::RC6, 0xD2, 0xFB},       {P::RC6, 0xFF, 0x00},
        {P::SIRC, 0x01, 0x15},       {P::SIRC, 0x10, 0x7D},      {P::SIRC, 0x1F, 0x00},
        {P::SIRC15, 0x30, 0x12},     {P::SIRC15, 0xC4, 0x7E},    {P::SIRC15, 0x10, 0x00},
        {P::SIRC20, 0x110, 0x7D},    {P::SIRC20, 0x1C5A, 0x3F},  {P::SIRC20, 0x0001, 0x7F},
        {P::Kaseikyo, 0x00200280, 0x3D0}, {P::Kaseikyo, 0x032002B1, 0x3F1}, {P::Kaseikyo, 0x0001032A, 0x000},
        {P::RCA, 0x0F, 0xFC},        {P::RCA, 0x00, 0x54},       {P::RCA, 0x0A, 0x68},
        {P::Pioneer, 0xAF, 0xB9},    {P::Pioneer, 0xA1, 0x00},   {P::Pioneer, 0x00, 0xF4},
    };
}

class IdaEVolta : public ::testing::TestWithParam<Caso> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_cache.isValid());
        qputenv("ORVIK_IR_TRACE", QFile::encodeName(m_cache.filePath(QStringLiteral("debug.txt"))));
    }
    QTemporaryDir m_cache;
};

} // namespace

TEST_P(IdaEVolta, CodificaAprendeDecodifica)
{
    const Caso& c = GetParam();
    const TComandoIR esperado{c.protocolo, c.endereco, c.comando};
    QString erro;
    const QString codigo = codigoDeComandoIR(esperado, &erro);
    ASSERT_FALSE(codigo.isEmpty()) << t(erro);
    EXPECT_TRUE(CheckIrCode(codigo)) << t(codigo);
    EXPECT_TRUE(CheckIrSize(codigo, IR_TAMANHO_MAXIMO)) << t(codigo);
    EXPECT_TRUE(codigo.startsWith(QStringLiteral("0000 "))) << t(codigo);

    // The written code itself.
    const auto direto = decodificaIR(codigo);
    ASSERT_TRUE(direto.has_value()) << t(codigo);
    EXPECT_EQ(*direto, esperado) << t(descricaoComandoIR(*direto));

    // Learned from a blaster, with its sampling jitter, for a few seeds.
    for (uint32_t semente : {1u, 7u, 1234u}) {
        TOpcoesSinal op;
        op.semente = semente;
        const std::vector<uint16_t> d = duracoesDeCodigo(codigo, op);
        ASSERT_FALSE(d.empty());
        ASSERT_LE(d.size(), 198u);
        int32_t r = 0;
        const QString aprendido = GetIRfromSignal(datagramaSinalIR(bytesDeDuracoes(d)), &r);
        ASSERT_GE(r, 0);
        ASSERT_FALSE(aprendido.isEmpty());
        EXPECT_EQ(VerificaCodigoIR(aprendido), TVerificacaoIR::Valido) << t(aprendido);
        const auto lido = decodificaIR(aprendido);
        ASSERT_TRUE(lido.has_value()) << "semente " << semente << ": " << t(aprendido);
        EXPECT_EQ(*lido, esperado) << "semente " << semente << ": " << t(descricaoComandoIR(*lido)) << "\n" << t(aprendido);
    }
}

INSTANTIATE_TEST_SUITE_P(Protocolos, IdaEVolta, ::testing::ValuesIn(casos()), nome);

TEST(ProtocolosIR, TodoProtocoloTemCaso)
{
    QSet<TProtocoloIR> cobertos;
    for (const Caso& c : casos())
        cobertos.insert(c.protocolo);
    EXPECT_EQ(cobertos.size(), protocolosIR().size());
}

TEST(ProtocolosIR, NomesDeProtocolo)
{
    for (TProtocoloIR p : protocolosIR())
        EXPECT_EQ(protocoloIRDeNome(nomeProtocoloIR(p).toLower()), p);
    EXPECT_FALSE(protocoloIRDeNome(QStringLiteral("NEC2")).has_value());
    EXPECT_FALSE(protocoloIRDeNome(QString()).has_value());
}

TEST(ProtocolosIR, ForaDoAlcanceNaoCodifica)
{
    const struct {
        TComandoIR c;
    } casos[] = {
        {{TProtocoloIR::NEC, 0x100, 0}},   {{TProtocoloIR::NEC, 0, 0x100}},  {{TProtocoloIR::RC5, 0x20, 0}},
        {{TProtocoloIR::RC5X, 0, 0x40}},   {{TProtocoloIR::SIRC, 0x20, 0}},  {{TProtocoloIR::SIRC, 0, 0x80}},
        {{TProtocoloIR::RCA, 0x10, 0}},    {{TProtocoloIR::Kaseikyo, 0, 0x400}},
    };
    for (const auto& k : casos) {
        QString erro;
        EXPECT_TRUE(codigoDeComandoIR(k.c, &erro).isEmpty()) << t(descricaoComandoIR(k.c));
        EXPECT_FALSE(erro.isEmpty());
    }
}

TEST(ProtocolosIR, DescricaoELinhaDesconhecida)
{
    const QString nec = codigoDeComandoIR({TProtocoloIR::NEC, 0x04, 0x08});
    EXPECT_EQ(descricaoCodigoIR(nec), QStringLiteral("NEC · endereço 0x04 · comando 0x08"));
    EXPECT_EQ(protocoloDoCodigoIR(nec), QStringLiteral("NEC"));
    EXPECT_EQ(descricaoComandoIR({TProtocoloIR::NECext, 0xEF00, 0xFC03}),
              QStringLiteral("NECext · endereço 0xEF00 · comando 0xFC03"));
    // The ideal NEC text the analysis writes.
    EXPECT_EQ(descricaoCodigoIR(codigoNECIdeal(0x20, 0xDF, 0x02, 0xFD)),
              QStringLiteral("NEC · endereço 0x20 · comando 0x02"));
    for (const char* t : {"0000 006D 0000 0001 0010 0020", "", "zz", "0000 006D 0001 0000 0157 00AC", "0000 006D 0000 0001 0010 00G0",
                          "FF31 0000 0000 0001 0010 0020 0000 0000 0001 0010 0020"}) {
        EXPECT_EQ(descricaoCodigoIR(QString::fromUtf8(t)), QStringLiteral("protocolo não reconhecido")) << t;
        EXPECT_EQ(protocoloDoCodigoIR(QString::fromUtf8(t)), QStringLiteral("desconhecido")) << t;
    }
}

TEST(ProtocolosIR, CapturaBruta)
{
    struct {
        double f;
        std::vector<double> d;
        bool ok;
        int pares;
    } casos[] = {
        {38000, {9000, 4500, 560, 560}, true, 2},
        {38000, {9000, 4500, 560}, true, 2}, // odd: a closing space
        {40000, {2400, 600, 1200, 600, 600, 45000}, true, 3},
        {38000, {}, false, 0},
        {5000, {100, 100}, false, 0},
        {38000, {100, -5}, false, 0},
        {38000, {100, 0}, false, 0},
    };
    for (const auto& c : casos) {
        QString erro;
        const QString codigo = codigoDeBrutoIR(c.f, c.d, &erro);
        EXPECT_EQ(!codigo.isEmpty(), c.ok) << t(erro);
        if (!c.ok) {
            EXPECT_FALSE(erro.isEmpty());
            continue;
        }
        EXPECT_TRUE(CheckIrCode(codigo)) << t(codigo);
        EXPECT_EQ(GetValorWord(codigo.split(' ')[2]), c.pares) << t(codigo);
        EXPECT_EQ(GetValorWord(codigo.split(' ')[3]), 0) << t(codigo);
    }
    // 38 kHz: carrier word 006D, 9 ms = 342 periods.
    const QString nec = codigoDeBrutoIR(38000, {9000, 4500, 560, 560});
    EXPECT_EQ(nec, QStringLiteral("0000 006D 0002 0000 0156 00AB 0015 0015"));
}

// The real buttons of the shipped database's facts table (every seventh row,
// with the blaster's jitter of up to 2 ticks) come back through the analysis as they went in.
TEST(ProtocolosIR, BotoesReaisIdaEVolta)
{
    QTemporaryDir cache;
    qputenv("ORVIK_IR_TRACE", QFile::encodeName(cache.filePath(QStringLiteral("debug.txt"))));
    QFile f(QStringLiteral(ORVIK_IRDB_SRC "/protocol-facts.tsv"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> linhas = f.readAll().split('\n');
    auto bytes = [](const QByteArray& t) {
        uint32_t v = 0;
        const QList<QByteArray> b = t.simplified().split(' ');
        for (int i = 0; i < b.size(); ++i)
            v |= uint32_t(b[i].toUInt(nullptr, 16)) << (8 * i);
        return v;
    };
    int lidos = 0, rc6 = 0, desconhecidos = 0;
    for (int i = 1; i < linhas.size(); i += 7) {
        const QList<QByteArray> c = linhas[i].split('\t');
        if (c.size() != 7)
            continue;
        const auto p = protocoloIRDeNome(QString::fromLatin1(c[4]));
        ASSERT_TRUE(p.has_value()) << c[4].constData();
        const TComandoIR k{*p, bytes(c[5]), bytes(c[6])};
        const QString codigo = codigoDeComandoIR(k);
        ASSERT_FALSE(codigo.isEmpty()) << linhas[i].constData();
        TOpcoesSinal op;
        op.semente = uint32_t(i);
        const QString aprendido = GetIRfromSignal(datagramaSinalIR(bytesDeDuracoes(duracoesDeCodigo(codigo, op))));
        const auto lido = decodificaIR(aprendido);
        // An NECext whose bytes happen to be complements is the very signal of an NEC code.
        const auto escrito = decodificaIR(codigo);
        ASSERT_TRUE(escrito.has_value()) << t(codigo);
        if (k.protocolo != TProtocoloIR::NECext)
            EXPECT_EQ(*escrito, k) << "linha " << i + 1;
        ++lidos;
        if (k.protocolo == TProtocoloIR::RC6)
            ++rc6;
        if (!lido) {
            // The analysis may bend a bi-phase frame (its pair fit keeps a
            // mark + space sum, not the split): then "não reconhecido", never
            // a wrong command.
            EXPECT_EQ(k.protocolo, TProtocoloIR::RC6) << "linha " << i + 1 << ": " << t(aprendido);
            ++desconhecidos;
            continue;
        }
        EXPECT_EQ(*lido, *escrito) << "linha " << i + 1 << ": " << t(descricaoComandoIR(*lido));
    }
    EXPECT_LE(desconhecidos * 20, rc6); // at most 5 % of the RC6 buttons
    EXPECT_GT(lidos, 2000);
    qunsetenv("ORVIK_IR_TRACE");
}
