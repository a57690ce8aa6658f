#include "cli/ComandosProjeto.h"

#include "cli/Argumentos.h"
#include "cli/Espera.h"
#include "cli/OrvikCli.h"
#include "cloud/Sessao.h"
#include "lan/Descoberta.h"
#include "lan/Main_Form.h"
#include "model/Clock.h"
#include "project/Contexto.h"
#include "project/DocumentoProjeto.h"
#include "project/EdicaoProjeto.h"
#include "project/ImportacaoProjeto.h"
#include "project/ProjetoJson.h"
#include "project/RegistroDispositivo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QTemporaryFile>

#include <qcoro/qcorosignal.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

#ifndef ORVIK_VERSAO
#define ORVIK_VERSAO "0"
#endif

namespace {

// Writes the text to a new file readable by its owner only (0600), replacing
// what was there; the error text when it cannot.
QString gravarSoDoDono(const QString& caminho, const QByteArray& dados)
{
    const QFileInfo info(caminho);
    QTemporaryFile tmp(info.absoluteDir().filePath(QStringLiteral(".orvik-export-XXXXXX")));
    tmp.setAutoRemove(true);
    if (!tmp.open())
        return tmp.errorString();
    // A temporary file is created owner-only already; said once more here.
    tmp.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (tmp.write(dados) != dados.size() || !tmp.flush())
        return tmp.errorString();
    tmp.close();
    if (std::rename(QFile::encodeName(tmp.fileName()).constData(), QFile::encodeName(info.absoluteFilePath()).constData())
        != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    tmp.setAutoRemove(false);
    return {};
}

} // namespace

QString TComandosProjeto::ajuda()
{
    return QStringLiteral(
        "Registro de módulos e cópia do projeto:\n"
        "  orvik [opções globais] register --central MAC [--seconds N]\n"
        "      Pede à central que registre um módulo (REGISTER DEVICE), espera até N\n"
        "      segundos (padrão 12) pelo relato do módulo, cria os registros do modelo\n"
        "      relatado (dispositivo, cargas, canais de medição, keypad) no serviço,\n"
        "      todos ou nenhum, e mostra o novo dispositivo em JSON.\n"
        "  orvik [opções globais] export --central MAC [--output ARQUIVO]\n"
        "      Grava o projeto inteiro da central (a carga completa) num documento JSON\n"
        "      com a versão do formato, a hora da exportação e a versão do programa.\n"
        "      O arquivo (padrão projeto-MAC.json) inclui as senhas da interface de\n"
        "      acesso e é gravado só para o dono (permissões 0600).\n"
        "  orvik [opções globais] import ARQUIVO --central MAC [--dry-run]\n"
        "                                [--replace --yes]\n"
        "      Restaura um documento exportado numa central do usuário: cria os\n"
        "      registros (os pais primeiro) e refaz as referências entre eles. Uma\n"
        "      central que já tem registros é recusada, a não ser com --replace, que\n"
        "      os apaga antes (e pede --yes). Se uma gravação falhar, o que foi criado\n"
        "      é apagado de novo. Um arquivo de outra versão do formato ou com campos\n"
        "      faltando ou de tipo errado é recusado antes de qualquer gravação.\n"
        "      --dry-run       mostra o que seria criado, sem gravar nada (com o código\n"
        "                      de saída que a importação daria)\n"
        "\n"
        "Códigos de saída de register, export e import (além dos acima):\n"
        "  30 arquivo ilegível, impossível de gravar ou recusado; 31 a central já tem\n"
        "  registros; 32 nenhum módulo se registrou no tempo; 33 módulo já cadastrado\n"
        "  na central ou de modelo desconhecido.\n");
}

QCoro::Task<std::optional<int>> TComandosProjeto::executar(QString comando, QStringList args)
{
    if (comando == QLatin1String("register")) {
        auto t = registrar(args);
        co_return co_await t;
    }
    if (comando == QLatin1String("export")) {
        auto t = exportar(args);
        co_return co_await t;
    }
    if (comando == QLatin1String("import")) {
        auto t = importar(args);
        co_return co_await t;
    }
    co_return std::nullopt;
}

// ---------------------------------------------------------------- register

QCoro::Task<int> TComandosProjeto::registrar(QStringList args)
{
    QString macArg, segArg;
    if (!tomarValor(args, QStringLiteral("--central"), macArg))
        co_return cli_.erro(TOrvikCli::ErroDeUso, QStringLiteral("Informe a central: --central MAC"));
    int segundos = 12;
    if (tomarValor(args, QStringLiteral("--seconds"), segArg)) {
        bool ok = false;
        segundos = segArg.toInt(&ok);
        if (!ok || segundos < 1 || segundos > 600)
            co_return cli_.erro(TOrvikCli::ErroDeUso, QStringLiteral("Valor inválido para --seconds: %1").arg(segArg),
                                QStringLiteral("use um número inteiro de segundos, de 1 a 600"));
    }
    if (!args.isEmpty())
        co_return cli_.erro(TOrvikCli::ErroDeUso, QStringLiteral("Opção desconhecida: %1").arg(args.first()));

    TSessao sessao(cli_.cfg_);
    QString usuario;
    {
        auto entrada = cli_.entrar(sessao, usuario);
        if (const int r = co_await entrada; r != TOrvikCli::Ok)
            co_return r;
    }
    TEdicaoProjeto edicao(sessao, cli_.relogio_);
    auto banco = sessao.sel.current_bancodados;
    const QString mac = normalizarMac(macArg);
    std::shared_ptr<Tcentral> central;
    if (const int r = cli_.centralDoProjeto(banco.get(), mac, usuario, central); r != TOrvikCli::Ok)
        co_return r;
    {
        auto t = sessao.carregarCentral(central, false);
        co_await t;
    }

    TMainOrvik link(cli_.cfg_, cli_.relogio_);
    if (!link.udpAtivo())
        co_return cli_.redeIndisponivel(link);
    const TContexto ctx{cli_.cfg_, cli_.relogio_, sessao, link};
    // Discovery: the central's answer gives its address.
    {
        const int procura = 5;
        std::function<bool(const TRespostaCentral&)> ehAPedida = [&](const TRespostaCentral& r) {
            return edicao.casarCentral(banco, r).central == central;
        };
        auto procurar = cli_.procurarNoProjeto(ctx, procura, ehAPedida);
        const bool achada = co_await procurar;
        if (!achada || central->IP.isEmpty())
            co_return cli_.erro(TOrvikCli::CentralNaoEncontrada,
                                QStringLiteral("A central %1 não respondeu na rede local.").arg(mac),
                                QStringLiteral("nenhuma resposta à procura em %1 s (endereço de procura %2)")
                                    .arg(procura)
                                    .arg(link.discoveryAddress()));
    }

    struct Relato {
        int tipo = -1;
        QString versao;
        int mac = -1;
    } relato;
    TEspera espera(ctx.relogio);
    QObject::connect(&link, &TMainOrvik::addNewDispositivo, &espera,
                     [&](int tipo, const QString& versao, int m) {
                         if (espera.terminada())
                             return;
                         relato = Relato{tipo, versao, m};
                         espera.terminar(1);
                     });
    link.setCentralAtual(central);
    link.RegistrarDispositivo();
    cli_.err_ << QStringLiteral("Execute o procedimento para o reconhecimento do dispositivo (%1 s).").arg(segundos)
              << '\n';
    cli_.err_.flush();
    espera.prazo(segundos * 1000, 0);
    auto fim = qCoro(&espera, &TEspera::fim);
    const int relatado = co_await fim;
    if (relatado != 1)
        co_return cli_.erro(NenhumRelato, QStringLiteral("Nenhum dispositivo se registrou em %1 s.").arg(segundos),
                            QStringLiteral("central %1 (%2)").arg(mac, central->IP));

    TDispositivoRegistrado r;
    {
        auto t = edicao.registrar(*banco, central, relato.tipo, relato.versao, relato.mac);
        r = co_await t;
    }
    using Ignorado = TDispositivoRegistrado::Ignorado;
    const QString qual = QStringLiteral("tipo %1, versão %2, MAC %3").arg(relato.tipo).arg(relato.versao).arg(relato.mac);
    switch (r.ignorado) {
    case Ignorado::Nao:
        break;
    case Ignorado::JaNaCentral:
        co_return cli_.erro(RelatoIgnorado, QStringLiteral("O dispositivo de MAC %1 já está cadastrado na central.")
                                                .arg(relato.mac),
                            qual);
    case Ignorado::ModeloDesconhecido:
        co_return cli_.erro(RelatoIgnorado, QStringLiteral("O modelo do dispositivo não está no catálogo."), qual);
    case Ignorado::RelatoInvalido:
        co_return cli_.erro(RelatoIgnorado, QStringLiteral("O relato do dispositivo não é válido."), qual);
    case Ignorado::CentralSemVinculo:
        co_return cli_.erro(TOrvikCli::CentralForaDoProjeto,
                            QStringLiteral("A central %1 não tem vínculo com o projeto.").arg(mac),
                            QStringLiteral("usuário: %1").arg(usuario));
    }
    if (!r.resultado)
        co_return cli_.erro(TOrvikCli::ErroNaNuvem,
                            QStringLiteral("Não foi possível salvar no servidor. O dispositivo não foi cadastrado; "
                                           "repita o reconhecimento.\n")
                                + r.resultado.erro().mensagem,
                            r.resultado.erro().detalhe);
    QJsonObject o;
    if (r.dispositivo)
        o.insert(QStringLiteral("dispositivo"), ProjetoJson::dispositivo(*r.dispositivo));
    if (r.iav)
        o.insert(QStringLiteral("iav"), ProjetoJson::iav(*r.iav));
    if (r.keypad)
        o.insert(QStringLiteral("keypad"), ProjetoJson::keypad(*r.keypad));
    cli_.out_ << QJsonDocument(o).toJson(QJsonDocument::Indented);
    cli_.out_.flush();
    co_return TOrvikCli::Ok;
}

// ---------------------------------------------------------------- export

QCoro::Task<int> TComandosProjeto::exportar(QStringList args)
{
    QString macArg, saida;
    if (!tomarValor(args, QStringLiteral("--central"), macArg))
        co_return cli_.erro(TOrvikCli::ErroDeUso, QStringLiteral("Informe a central: --central MAC"));
    const QString mac = normalizarMac(macArg);
    if (!tomarValor(args, QStringLiteral("--output"), saida))
        saida = QStringLiteral("projeto-%1.json").arg(mac);
    if (!args.isEmpty())
        co_return cli_.erro(TOrvikCli::ErroDeUso, QStringLiteral("Opção desconhecida: %1").arg(args.first()));

    TSessao sessao(cli_.cfg_);
    QString usuario;
    {
        auto entrada = cli_.entrar(sessao, usuario);
        if (const int r = co_await entrada; r != TOrvikCli::Ok)
            co_return r;
    }
    std::shared_ptr<Tcentral> central;
    if (const int r = cli_.centralDoProjeto(sessao.sel.current_bancodados.get(), mac, usuario, central);
        r != TOrvikCli::Ok)
        co_return r;
    {
        auto t = sessao.carregarCentral(central, true);
        co_await t;
    }
    const QJsonObject doc =
        DocumentoProjeto::exportar(*central, agora(), QString::fromLatin1(ORVIK_VERSAO));
    const QString falha = gravarSoDoDono(saida, QJsonDocument(doc).toJson(QJsonDocument::Indented));
    if (!falha.isEmpty())
        co_return cli_.erro(ArquivoInvalido, QStringLiteral("Não foi possível gravar o arquivo %1.").arg(saida), falha);
    cli_.err_ << QStringLiteral("Projeto da central %1 (%2) gravado em %3: %4 registros.")
                     .arg(mac, central->nome, saida)
                     .arg(TImportacaoProjeto::registros(*central))
              << '\n'
              << QStringLiteral("O arquivo contém as senhas da interface de acesso; foi gravado com permissões 0600 "
                                "(só o dono lê e escreve).")
              << '\n';
    cli_.err_.flush();
    co_return TOrvikCli::Ok;
}

// ---------------------------------------------------------------- import

QCoro::Task<int> TComandosProjeto::importar(QStringList args)
{
    QString macArg;
    if (!tomarValor(args, QStringLiteral("--central"), macArg))
        co_return cli_.erro(TOrvikCli::ErroDeUso, QStringLiteral("Informe a central: --central MAC"));
    const bool ensaio = tomarChave(args, QStringLiteral("--dry-run"));
    const bool substituir = tomarChave(args, QStringLiteral("--replace"));
    const bool sim = tomarChave(args, QStringLiteral("--yes"));
    for (const auto& a : args)
        if (a.startsWith(QLatin1String("--")))
            co_return cli_.erro(TOrvikCli::ErroDeUso, QStringLiteral("Opção desconhecida: %1").arg(a));
    if (args.size() != 1)
        co_return cli_.erro(TOrvikCli::ErroDeUso, QStringLiteral("Informe um arquivo: orvik import ARQUIVO --central MAC"));
    const QString arquivo = args.first();
    const QString mac = normalizarMac(macArg);

    // The document is checked before anything is sent.
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        co_return cli_.erro(ArquivoInvalido, QStringLiteral("Não foi possível ler o arquivo %1.").arg(arquivo),
                            f.errorString());
    QJsonParseError pe{};
    const QJsonDocument jd = QJsonDocument::fromJson(f.readAll(), &pe);
    if (pe.error != QJsonParseError::NoError || !jd.isObject())
        co_return cli_.erro(ArquivoInvalido, QStringLiteral("O arquivo %1 não é um documento JSON válido.").arg(arquivo),
                            pe.error != QJsonParseError::NoError
                                ? QStringLiteral("%1 (posição %2)").arg(pe.errorString()).arg(pe.offset)
                                : QStringLiteral("o documento deve ser um objeto"));
    const auto lido = DocumentoProjeto::ler(jd.object());
    if (!lido.ok())
        co_return cli_.erro(ArquivoInvalido, QStringLiteral("O arquivo %1 foi recusado; nada foi gravado.").arg(arquivo),
                            lido.erros.join(QLatin1Char('\n')));

    TSessao sessao(cli_.cfg_);
    QString usuario;
    {
        auto entrada = cli_.entrar(sessao, usuario);
        if (const int r = co_await entrada; r != TOrvikCli::Ok)
            co_return r;
    }
    std::shared_ptr<Tcentral> central;
    if (const int r = cli_.centralDoProjeto(sessao.sel.current_bancodados.get(), mac, usuario, central);
        r != TOrvikCli::Ok)
        co_return r;
    const auto links = sessao.linksDaCentral(*central);
    if (links.isEmpty())
        co_return cli_.erro(TOrvikCli::CentralForaDoProjeto,
                            QStringLiteral("A central %1 não tem vínculo com o projeto.").arg(mac),
                            QStringLiteral("usuário: %1").arg(usuario));
    {
        auto t = sessao.carregarCentral(central, true);
        co_await t;
    }
    const bool ocupada = TImportacaoProjeto::temRegistros(*central);
    const int total = TImportacaoProjeto::registros(*lido.central);

    if (ensaio) {
        cli_.out_ << QStringLiteral("Ensaio: nada é gravado. Na central %1 (%2) seriam criados:").arg(mac, central->nome)
                  << '\n';
        for (const auto& l : TImportacaoProjeto::plano(*lido.central))
            cli_.out_ << "  " << l << '\n';
        cli_.out_ << QStringLiteral("Total: %1 registros.").arg(total) << '\n';
        cli_.out_.flush();
        // The exit code is the one the import itself would give.
        if (ocupada && !(substituir && sim))
            co_return cli_.erro(CentralComRegistros,
                                QStringLiteral("A central %1 (%2) já tem registros: a importação seria recusada.")
                                    .arg(mac, central->nome),
                                QStringLiteral("use --replace --yes para apagá-los antes da importação"));
        if (ocupada) {
            cli_.out_ << QStringLiteral("Os registros atuais da central seriam apagados antes.") << '\n';
            cli_.out_.flush();
        }
        co_return TOrvikCli::Ok;
    }

    TImportacaoProjeto importacao(sessao.rio());
    if (ocupada) {
        if (!substituir)
            co_return cli_.erro(CentralComRegistros,
                                QStringLiteral("A central %1 (%2) já tem registros; nada foi gravado.").arg(mac, central->nome),
                                QStringLiteral("use --replace --yes para apagá-los antes da importação"));
        if (!sim)
            co_return cli_.erro(CentralComRegistros,
                                QStringLiteral("--replace apaga todos os registros da central %1 (%2).").arg(mac, central->nome),
                                QStringLiteral("confirme com --yes"));
        cli_.err_ << QStringLiteral("Apagando os registros atuais da central %1...").arg(mac) << '\n';
        cli_.err_.flush();
        TResultado r = TResultado::feito();
        {
            auto t = importacao.apagarRegistros(central);
            r = co_await t;
        }
        if (!r)
            co_return cli_.erro(TOrvikCli::ErroNaNuvem,
                                QStringLiteral("Não foi possível apagar os registros atuais da central; a importação "
                                               "não foi feita.\n")
                                    + r.erro().mensagem,
                                r.erro().detalhe);
    }

    int ultimo = 0;
    importacao.progresso = [this, &ultimo](int feitos, int total) {
        const int pct = total > 0 ? feitos * 100 / total : 100;
        if (pct / 10 != ultimo / 10 || feitos == total) {
            ultimo = pct;
            cli_.err_ << QStringLiteral("Gravando: %1 de %2 registros").arg(feitos).arg(total) << '\n';
            cli_.err_.flush();
        }
    };
    TResultado r = TResultado::feito();
    {
        auto t = importacao.importar(*lido.central, central, links.first()->id);
        r = co_await t;
    }
    for (const auto& a : importacao.avisos())
        cli_.err_ << "Aviso: " << a << '\n';
    if (!r) {
        const QStringList restos = importacao.naoDesfeitos();
        const QString texto = restos.isEmpty()
            ? QStringLiteral("A importação falhou e o que ela criou foi apagado.\n")
            : QStringLiteral("A importação falhou; não foi possível apagar de novo: %1.\n").arg(restos.join(QStringLiteral(", ")));
        co_return cli_.erro(TOrvikCli::ErroNaNuvem, texto + r.erro().mensagem, r.erro().detalhe);
    }
    cli_.out_ << QStringLiteral("Importados %1 registros na central %2 (%3).").arg(total).arg(mac, central->nome) << '\n';
    cli_.out_.flush();
    co_return TOrvikCli::Ok;
}
