// The import of public code files into the IR code database: names in
// Portuguese, per-line errors, limits, merging, atomic writes, the commands
// "orvik ir import" and "orvik ir decode", and the shipped database being
// exactly what the importer makes of assets/irdb-src.
#include "ImprimeQt.h"

#include "cli/ComandosIR.h"
#include "ir/BancoIR.h"
#include "ir/FuncoesIR.h"
#include "ir/ImportadorIR.h"
#include "ir/ProtocolosIR.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

std::string t(const QString& s) { return s.toStdString(); }

void escrever(const QString& caminho, const QByteArray& dados)
{
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(dados);
}

QByteArray ler(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

const QByteArray kCabecalho = "Filetype: IR signals file\nVersion: 1\n";

QByteArray bloco(const char* nome, const char* protocolo, const char* endereco, const char* comando)
{
    return QByteArray("#\nname: ") + nome + "\ntype: parsed\nprotocol: " + protocolo + "\naddress: " + endereco
           + "\ncommand: " + comando + "\n";
}

const TFuncaoIR* funcao(const TBancoIR& b, const QString& nome)
{
    for (const auto& f : b.funcoes)
        if (f.nome_funcao == nome)
            return &f;
    return nullptr;
}

} // namespace

TEST(ImportadorIR, NomesEmPortugues)
{
    const struct {
        const char* de;
        const char* para;
    } tipos[] = {{"TVs", "TV"},
                 {"ACs", "Ar-condicionado"},
                 {"Projectors", "Projetor"},
                 {"SoundBars", "Soundbar"},
                 {"Audio_and_Video_Receivers", "Receiver"},
                 {"Cable_Boxes", "TV por assinatura"},
                 {"Streaming_Devices", "Streaming"},
                 {"Fans", "Ventilador"},
                 {"LED_Lighting", "Iluminação"},
                 {"Robot_Arms", "Robot Arms"}};
    for (const auto& c : tipos)
        EXPECT_EQ(TImportadorIR::nomeTipo(QString::fromUtf8(c.de)), QString::fromUtf8(c.para)) << c.de;
    const struct {
        const char* de;
        const char* para;
    } botoes[] = {{"Power", "Liga/Desliga"}, {"POWER", "Liga/Desliga"}, {"Vol_up", "Volume +"},
                  {"VOL+", "Volume +"},      {"Vol_dn", "Volume −"},    {"vol-down", "Volume −"},
                  {"Ch_next", "Canal +"},    {"Ch_prev", "Canal −"},    {"Mute", "Mudo"},
                  {"7", "7"},                {"Up", "Cima"},            {"Left", "Esquerda"},
                  {"Ok", "OK"},              {"Menu", "Menu"},          {"Back", "Voltar"},
                  {"Input", "Entrada"},      {"HDMI_2", "HDMI 2"},      {"Netflix", "Netflix"},
                  {"Vol-", "Volume −"},       {"Ch-", "Canal −"},        {"TEMP-", "Temperatura −"},
                  {"Vol", "Vol"},            {"Pic_mode_x", "Pic_mode_x"}};
    for (const auto& c : botoes)
        EXPECT_EQ(TImportadorIR::nomeBotao(QString::fromUtf8(c.de)), QString::fromUtf8(c.para)) << c.de;
}

TEST(ImportadorIR, ArquivoIRViraMarcaTipoModeloEFuncoes)
{
    QTemporaryDir dir;
    const QString arq = dir.filePath(QStringLiteral("src/TVs/Samsung/Samsung_UE40.ir"));
    escrever(arq, kCabecalho + bloco("Power", "Samsung32", "07 00 00 00", "02 00 00 00")
                      + bloco("Vol_up", "Samsung32", "07 00 00 00", "07 00 00 00")
                      + "#\nname: Raw_key\ntype: raw\nfrequency: 38000\nduty_cycle: 0.33\n"
                        "data: 9000 4500 560 560 560 1690 560\n");
    TBancoIR b;
    TImportadorIR imp(b);
    imp.importar(dir.filePath(QStringLiteral("src")));
    EXPECT_TRUE(imp.relatorio().erros.isEmpty()) << t(imp.relatorio().erros.join('\n'));
    ASSERT_EQ(b.marcas.size(), 1);
    EXPECT_EQ(b.marcas[0].marca_nome, QStringLiteral("Samsung"));
    ASSERT_EQ(b.equipamentos.size(), 1);
    EXPECT_EQ(b.equipamentos[0].nome_equipamentos, QStringLiteral("TV"));
    ASSERT_EQ(b.modelos.size(), 1);
    EXPECT_EQ(b.modelos[0].nome_modelo, QStringLiteral("Samsung UE40"));
    ASSERT_EQ(b.funcoes.size(), 3);
    const TFuncaoIR* liga = funcao(b, QStringLiteral("Liga/Desliga"));
    ASSERT_TRUE(liga);
    EXPECT_EQ(decodificaIR(liga->funcao_funcao), (TComandoIR{TProtocoloIR::Samsung32, 0x07, 0x02}));
    const TFuncaoIR* bruto = funcao(b, QStringLiteral("Raw_key"));
    ASSERT_TRUE(bruto);
    EXPECT_EQ(bruto->funcao_funcao, codigoDeBrutoIR(38000, {9000, 4500, 560, 560, 560, 1690, 560}));
    for (const auto& f : b.funcoes)
        EXPECT_EQ(VerificaCodigoIR(f.funcao_funcao), TVerificacaoIR::Valido);
}

TEST(ImportadorIR, ErrosPorLinhaComArquivoENumero)
{
    QTemporaryDir dir;
    const QString arq = dir.filePath(QStringLiteral("TVs/Marca/Modelo.ir"));
    QByteArray longo = "data:";
    for (int i = 0; i < 2 * 182; ++i)
        longo += " 500";
    escrever(arq, kCabecalho                                                 // lines 1-2
                      + bloco("Bom", "NEC", "04 00 00 00", "08 00 00 00")    // 3-8
                      + bloco("Proto", "XYZ", "04 00 00 00", "08 00 00 00")  // 9-14: line 12
                      + "#\nname: SemTipo\nprotocol: NEC\n"                   // 15-17: line 16
                      + bloco("Alcance", "RC5", "40 00 00 00", "01 00 00 00") // 18-23: line 21
                      + bloco("Bytes", "NEC", "zz 00", "01 00 00 00")        // 24-29: line 27
                      + "#\nname: Grande\ntype: raw\nfrequency: 38000\n" + longo + "\n" // 30-34: line 34
                      + "#\nname: NumeroRuim\ntype: raw\nfrequency: 38000\ndata: 9000 x 560\n" // 35-39: line 39
                      + "#\nlinha solta\n");                                 // 40-41
    TBancoIR b;
    TImportadorIR imp(b);
    imp.importar(arq);
    const auto& r = imp.relatorio();
    EXPECT_EQ(b.funcoes.size(), 1);
    const QStringList esperado = {
        arq + QStringLiteral(":12: botão \"Proto\": protocolo desconhecido \"XYZ\""),
        arq + QStringLiteral(":16: botão \"SemTipo\": falta o campo \"type\""),
        arq + QStringLiteral(":21: botão \"Alcance\": endereço 0x40 ou comando 0x1 fora do protocolo RC5"),
        arq + QStringLiteral(":27: botão \"Bytes\": endereço \"zz 00\" ou comando \"01 00 00 00\" não são bytes hexadecimais"),
        arq + QStringLiteral(":34: botão \"Grande\": código de 182 pares de pulsos, acima do limite de 181 do IR Blaster"),
        arq + QStringLiteral(":39: botão \"NumeroRuim\": duração inválida \"x\""),
        arq + QStringLiteral(":41: linha sem \"campo: valor\""),
    };
    EXPECT_EQ(r.erros, esperado) << t(r.erros.join('\n'));
    EXPECT_EQ(r.ignorados.value(TImportadorIR::MotivoProtocolo), 1);
    EXPECT_EQ(r.ignorados.value(TImportadorIR::MotivoAlcance), 1);
    EXPECT_EQ(r.ignorados.value(TImportadorIR::MotivoGrande), 1);
    EXPECT_EQ(r.ignorados.value(TImportadorIR::MotivoMalformado), 4);
}

TEST(ImportadorIR, TabelaDeFatosEArquivoGrandeDemais)
{
    QTemporaryDir dir;
    const QString tsv = dir.filePath(QStringLiteral("fatos.tsv"));
    escrever(tsv, "category\tbrand\tmodel\tbutton\tprotocol\taddress\tcommand\n"
                  "TVs\tLG\tLG_TV\tPower\tNEC\t04 00 00 00\t08 00 00 00\n"
                  "TVs\tLG\tLG_TV\tMute\tNEC\t04 00 00 00\n"
                  "ACs\tLG\tLG_AC\tPower\tNECext\t00 EF 00 00\t03 FC 00 00\n");
    QByteArray enorme(int(TImportadorIR::TamanhoMaximoArquivo) + 1, '#');
    const QString grande = dir.filePath(QStringLiteral("TVs/X/Grande.ir"));
    escrever(grande, enorme);
    TBancoIR b;
    TImportadorIR imp(b);
    imp.importar(tsv);
    imp.importar(grande);
    ASSERT_EQ(imp.relatorio().erros.size(), 2) << t(imp.relatorio().erros.join('\n'));
    EXPECT_EQ(imp.relatorio().erros[0], tsv + QStringLiteral(":3: 6 colunas em vez de 7"));
    EXPECT_TRUE(imp.relatorio().erros[1].startsWith(grande + QStringLiteral(":1: arquivo de ")));
    EXPECT_EQ(imp.relatorio().ignorados.value(TImportadorIR::MotivoArquivo), 1);
    ASSERT_EQ(b.marcas.size(), 1);
    EXPECT_EQ(b.equipamentos.size(), 2); // TV and Ar-condicionado of LG
    ASSERT_EQ(b.funcoes.size(), 2);
    EXPECT_EQ(decodificaIR(b.funcoes[1].funcao_funcao), (TComandoIR{TProtocoloIR::NECext, 0xEF00, 0xFC03}));
}

TEST(ImportadorIR, NomesRepetidosNoModeloEMesclagem)
{
    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("TVs/Philips/Philips_32.ir"));
    escrever(a, kCabecalho + bloco("Power", "RC5", "00 00 00 00", "0C 00 00 00")
                    + bloco("POWER", "RC5", "00 00 00 00", "0C 00 00 00")   // same code: kept once
                    + bloco("power", "RC5", "00 00 00 00", "0D 00 00 00")); // another code: "(2)"
    TBancoIR b;
    {
        TImportadorIR imp(b);
        imp.importar(a);
        EXPECT_EQ(imp.relatorio().duplicadas, 1);
    }
    ASSERT_EQ(b.funcoes.size(), 2);
    EXPECT_EQ(b.funcoes[1].nome_funcao, QStringLiteral("Liga/Desliga (2)"));
    ASSERT_TRUE(b.gravar(dir.filePath(QStringLiteral("db"))));

    // Importing again into the written folder adds nothing; a new file is added with new ids.
    TBancoIR lido = TBancoIR::carregar(dir.filePath(QStringLiteral("db")));
    EXPECT_TRUE(lido.avisos.isEmpty()) << t(lido.avisos.join('\n'));
    const QString c = dir.filePath(QStringLiteral("TVs/Philips/Philips_40.ir"));
    escrever(c, kCabecalho + bloco("Mute", "RC6", "00 00 00 00", "0D 00 00 00"));
    TImportadorIR imp(lido);
    imp.importar(a);
    imp.importar(c);
    EXPECT_EQ(imp.relatorio().duplicadas, 3);
    EXPECT_EQ(imp.relatorio().funcoesNovas, 1);
    ASSERT_EQ(lido.funcoes.size(), 3);
    EXPECT_EQ(lido.funcoes[0].id_funcao, b.funcoes[0].id_funcao);
    EXPECT_EQ(lido.funcoes[2].id_funcao, 3);
    EXPECT_EQ(lido.marcas.size(), 1);
    EXPECT_EQ(lido.modelos.size(), 2);
}

TEST(ImportadorIR, GravarSubstituiOsQuatroSemDeixarTemporarios)
{
    QTemporaryDir dir;
    TBancoIR b;
    b.marcas = {{1, QStringLiteral("Ipê & <Cia> \"1\"")}};
    b.equipamentos = {{1, QStringLiteral("TV"), 1}};
    b.modelos = {{1, QStringLiteral("M"), 1}};
    b.funcoes = {{1, QStringLiteral("Liga/Desliga"), QStringLiteral("0000 006D 0000 0001 0010 0020"), 1}};
    const QString pasta = dir.filePath(QStringLiteral("irdb"));
    ASSERT_TRUE(b.gravar(pasta));
    b.marcas[0].marca_nome = QStringLiteral("Outra");
    ASSERT_TRUE(b.gravar(pasta));
    EXPECT_EQ(QDir(pasta).entryList(QDir::Files | QDir::Hidden).size(), 4) << t(QDir(pasta).entryList(QDir::Files | QDir::Hidden).join(' '));
    const TBancoIR lido = TBancoIR::carregar(pasta);
    ASSERT_EQ(lido.marcas.size(), 1);
    EXPECT_EQ(lido.marcas[0].marca_nome, QStringLiteral("Outra"));
    EXPECT_EQ(lido.funcoes[0].funcao_funcao, b.funcoes[0].funcao_funcao);
    // Escaped text reads back as it was.
    b.marcas[0].marca_nome = QStringLiteral("Ipê & <Cia> \"1\"");
    ASSERT_TRUE(b.gravar(pasta));
    EXPECT_EQ(TBancoIR::carregar(pasta).marcas[0].marca_nome, b.marcas[0].marca_nome);

    // A folder that cannot be made: false, nothing written.
    escrever(dir.filePath(QStringLiteral("arquivo")), "x");
    QString erro;
    EXPECT_FALSE(b.gravar(dir.filePath(QStringLiteral("arquivo/irdb")), &erro));
    EXPECT_FALSE(erro.isEmpty());
}

TEST(ComandosIR, ImportEDecode)
{
    QTemporaryDir dir;
    const QString arq = dir.filePath(QStringLiteral("src/TVs/Sony/Sony_KDL.ir"));
    escrever(arq, kCabecalho + bloco("Power", "SIRC", "01 00 00 00", "15 00 00 00")
                      + bloco("Bad", "NOPE", "01 00 00 00", "15 00 00 00"));
    const QString saida = dir.filePath(QStringLiteral("db"));
    QString o, e;
    {
        QTextStream out(&o), err(&e);
        EXPECT_EQ(executarComandoIR(QStringLiteral("import"), {dir.filePath(QStringLiteral("src")), QStringLiteral("--output"), saida}, out, err),
                  std::optional<int>(0));
    }
    EXPECT_TRUE(e.contains(QStringLiteral("Sony_KDL.ir:12: botão \"Bad\": protocolo desconhecido \"NOPE\""))) << t(e);
    EXPECT_TRUE(o.contains(QStringLiteral("Ignorados: 1"))) << t(o);
    EXPECT_TRUE(o.contains(QStringLiteral("1 marcas, 1 tipos de equipamento, 1 equipamentos, 1 modelos, 1 funções"))) << t(o);
    const TBancoIR b = TBancoIR::carregar(saida);
    ASSERT_EQ(b.funcoes.size(), 1);

    // A table that exists but cannot be read stops the import: nothing is replaced.
    escrever(QDir(saida).filePath(TBancoIR::ArquivoModelos), "<nao e xml");
    const QByteArray antes = ler(QDir(saida).filePath(TBancoIR::ArquivoFuncoes));
    {
        o.clear();
        e.clear();
        QTextStream out(&o), err(&e);
        EXPECT_EQ(executarComandoIR(QStringLiteral("import"), {arq, QStringLiteral("--output"), saida}, out, err),
                  std::optional<int>(1));
    }
    EXPECT_TRUE(e.startsWith(QStringLiteral("O banco de códigos IR em"))) << t(e);
    // A path that does not exist: nothing is written either.
    {
        o.clear();
        e.clear();
        QTextStream out(&o), err(&e);
        const QString nova = dir.filePath(QStringLiteral("nova"));
        EXPECT_EQ(executarComandoIR(QStringLiteral("import"), {dir.filePath(QStringLiteral("nao_existe")), QStringLiteral("--output"), nova}, out, err),
                  std::optional<int>(1));
        EXPECT_TRUE(e.startsWith(QStringLiteral("Arquivo ou pasta não encontrado: "))) << t(e);
        EXPECT_FALSE(QFileInfo::exists(nova));
        EXPECT_EQ(executarComandoIR(QStringLiteral("import"), {arq}, out, err), std::optional<int>(1));
    }
    EXPECT_EQ(ler(QDir(saida).filePath(TBancoIR::ArquivoFuncoes)), antes);
    EXPECT_EQ(ler(QDir(saida).filePath(TBancoIR::ArquivoModelos)), QByteArray("<nao e xml"));

    const struct {
        QStringList args;
        int saida;
        const char* out;
        const char* err;
    } casos[] = {
        {{b.funcoes[0].funcao_funcao}, 0, "SIRC · endereço 0x01 · comando 0x15\n", ""},
        {b.funcoes[0].funcao_funcao.split(' '), 0, "SIRC · endereço 0x01 · comando 0x15\n", ""},
        {{QStringLiteral("0000 006D 0000 0001 0010 0020")}, 0, "protocolo não reconhecido\n", ""},
        {{QStringLiteral("0000 006D 0000 0002 0010 0020")}, 8, "", "Código IR não é válido."},
        {{QStringLiteral("0000 006D 0000 0001 0010 00G0")}, 8, "", "Código IR não é válido."},
        {{}, 1, "", "Informe o código: orvik ir decode CODIGO"},
    };
    for (const auto& c : casos) {
        o.clear();
        e.clear();
        QTextStream out(&o), err(&e);
        EXPECT_EQ(executarComandoIR(QStringLiteral("decode"), c.args, out, err), std::optional<int>(c.saida));
        out.flush();
        err.flush();
        EXPECT_EQ(o, QString::fromUtf8(c.out));
        if (*c.err)
            EXPECT_TRUE(e.startsWith(QString::fromUtf8(c.err))) << t(e);
        else
            EXPECT_TRUE(e.isEmpty()) << t(e);
    }
    QTextStream out(&o), err(&e);
    EXPECT_FALSE(executarComandoIR(QStringLiteral("check"), {}, out, err).has_value());
}

// The committed database is what the importer makes of the committed sources
// (regenerate with tools/gera-banco-ir.sh).
TEST(BancoFornecido, IgualAoQueOImportadorGera)
{
    const QString fontes = QStringLiteral(ORVIK_IRDB_SRC);
    const QString banco = QStringLiteral(ORVIK_IRDB);
    TBancoIR b;
    TImportadorIR imp(b);
    imp.importar(fontes);
    const QList<QByteArray> docs = b.documentos();
    const QStringList nomes = {TBancoIR::ArquivoMarcas, TBancoIR::ArquivoEquipamentos, TBancoIR::ArquivoModelos,
                               TBancoIR::ArquivoFuncoes};
    for (int i = 0; i < nomes.size(); ++i)
        EXPECT_TRUE(docs[i] == ler(QDir(banco).filePath(nomes[i])))
            << t(nomes[i]) << " differs from the importer's output: run tools/gera-banco-ir.sh";
    // Every shipped code passes the checks of the send path; what did not fit was skipped.
    for (const auto& f : b.funcoes)
        ASSERT_EQ(VerificaCodigoIR(f.funcao_funcao), TVerificacaoIR::Valido) << t(f.funcao_funcao);
    EXPECT_GT(imp.relatorio().ignorados.value(TImportadorIR::MotivoGrande), 0);
    EXPECT_GT(b.marcas.size(), 400);
    EXPECT_GT(b.funcoes.size(), 15000);
}
