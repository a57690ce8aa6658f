#include "cli/ComandosIR.h"

#include "cli/OrvikCli.h"
#include "ir/BancoIR.h"
#include "ir/FuncoesIR.h"
#include "ir/ImportadorIR.h"
#include "ir/ProtocolosIR.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace {

int falha(QTextStream& err, int codigo, const QString& mensagem, const QString& detalhe = {})
{
    err << mensagem << '\n';
    if (!detalhe.isEmpty())
        err << detalhe << '\n';
    err.flush();
    return codigo;
}

int importar(QStringList args, QTextStream& out, QTextStream& err)
{
    QString saida;
    QStringList caminhos;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--output")) {
            if (i + 1 >= args.size())
                return falha(err, TOrvikCli::ErroDeUso, QStringLiteral("Informe a pasta: --output PASTA"));
            saida = args[++i];
        } else if (args[i].startsWith(QLatin1String("--output="))) {
            saida = args[i].mid(9);
        } else if (args[i].startsWith(QLatin1String("--"))) {
            return falha(err, TOrvikCli::ErroDeUso, QStringLiteral("Opção desconhecida: %1").arg(args[i]));
        } else {
            caminhos << args[i];
        }
    }
    if (saida.isEmpty() || caminhos.isEmpty())
        return falha(err, TOrvikCli::ErroDeUso, QStringLiteral("Use: orvik ir import ARQUIVO_OU_PASTA... --output PASTA"));

    for (const QString& c : caminhos)
        if (!QFileInfo::exists(c))
            return falha(err, TOrvikCli::ErroDeUso, QStringLiteral("Arquivo ou pasta não encontrado: %1").arg(c),
                         QStringLiteral("nada foi gravado"));

    // What the folder already holds is merged; a table that exists but
    // cannot be read stops the import (it would be lost otherwise).
    TBancoIR banco;
    if (QFileInfo(saida).isDir()) {
        for (const QString& nome : {TBancoIR::ArquivoMarcas, TBancoIR::ArquivoEquipamentos, TBancoIR::ArquivoModelos,
                                    TBancoIR::ArquivoFuncoes}) {
            const QString caminho = QDir(saida).filePath(nome);
            if (!QFileInfo::exists(caminho))
                continue;
            QString erro;
            TTabelaCds::ler(caminho, &erro);
            if (!erro.isEmpty())
                return falha(err, TOrvikCli::ErroDeUso, QStringLiteral("O banco de códigos IR em %1 não pôde ser lido; nada foi gravado.").arg(saida), erro);
        }
        banco = TBancoIR::carregar(saida);
    }
    TImportadorIR importador(banco);
    for (const QString& c : caminhos)
        importador.importar(c);
    const TRelatorioImportacaoIR& r = importador.relatorio();
    for (const QString& e : r.erros)
        err << e << '\n';
    err.flush();

    QString erro;
    if (!banco.gravar(saida, &erro))
        return falha(err, TOrvikCli::ErroDeUso, QStringLiteral("O banco de códigos IR não foi gravado."), erro);

    QSet<QString> tipos;
    for (const auto& e : banco.equipamentos)
        tipos.insert(e.nome_equipamentos);
    out << QStringLiteral("Arquivos lidos: %1").arg(r.arquivos) << '\n'
        << QStringLiteral("Botões lidos: %1").arg(r.botoesLidos) << '\n'
        << QStringLiteral("Funções novas: %1").arg(r.funcoesNovas) << '\n'
        << QStringLiteral("Repetidas (mesmo nome e código): %1").arg(r.duplicadas) << '\n'
        << QStringLiteral("Ignorados: %1").arg(r.totalIgnorados()) << '\n';
    for (auto it = r.ignorados.cbegin(); it != r.ignorados.cend(); ++it)
        out << QStringLiteral("  %1: %2").arg(it.key()).arg(it.value()) << '\n';
    out << QStringLiteral("Banco em %1: %2 marcas, %3 tipos de equipamento, %4 equipamentos, %5 modelos, %6 funções")
               .arg(QDir::toNativeSeparators(saida))
               .arg(banco.marcas.size())
               .arg(tipos.size())
               .arg(banco.equipamentos.size())
               .arg(banco.modelos.size())
               .arg(banco.funcoes.size())
        << '\n';
    out.flush();
    return TOrvikCli::Ok;
}

int decodificar(QStringList args, QTextStream& out, QTextStream& err)
{
    if (args.isEmpty())
        return falha(err, TOrvikCli::ErroDeUso, QStringLiteral("Informe o código: orvik ir decode CODIGO"));
    const QString codigo = args.join(QLatin1Char(' ')).simplified();
    bool valido = false;
    try {
        valido = CheckIrCode(codigo);
        GeraFramesIR(codigo); // every word must be hexadecimal
    } catch (const EHexInvalido& e) {
        return falha(err, TOrvikCli::CodigoInvalido, QStringLiteral("Código IR não é válido."), e.mensagem());
    }
    if (!valido)
        return falha(err, TOrvikCli::CodigoInvalido, QStringLiteral("Código IR não é válido."),
                     QStringLiteral("as palavras não correspondem ao cabeçalho"));
    out << linhaProtocoloIR(codigo) << '\n';
    out.flush();
    return TOrvikCli::Ok;
}

} // namespace

QString linhaProtocoloIR(const QString& codigo) { return descricaoCodigoIR(codigo); }

std::optional<int> executarComandoIR(const QString& sub, QStringList args, QTextStream& out, QTextStream& err)
{
    if (sub == QLatin1String("import"))
        return importar(std::move(args), out, err);
    if (sub == QLatin1String("decode"))
        return decodificar(std::move(args), out, err);
    return std::nullopt;
}
