#include "cli/OrvikCli.h"

#include "cli/Argumentos.h"
#include "cli/ComandosIR.h"
#include "cli/ComandosProjeto.h"
#include "cli/Espera.h"
#include "cli/TextoTerminal.h"
#include "cli/ProjetoJson.h"
#include "cloud/CloudError.h"
#include "cloud/Sessao.h"
#include "ir/FuncoesIR.h"
#include "lan/Descoberta.h"
#include "lan/Main_Form.h"
#include "model/Clock.h"
#include "project/Contexto.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QProcessEnvironment>
#include <QRegularExpression>

#include <qcoro/qcorosignal.h>

#include <cctype>
#include <optional>
#include <cstdio>
#include <termios.h>
#include <unistd.h>

namespace {

QString lerLinhaTerminal(FILE* tty, bool eco)
{
    termios antes{};
    const int fd = fileno(tty);
    const bool ehTerminal = isatty(fd) && tcgetattr(fd, &antes) == 0;
    if (!eco && ehTerminal) {
        termios sem = antes;
        sem.c_lflag &= ~tcflag_t(ECHO);
        tcsetattr(fd, TCSAFLUSH, &sem);
    }
    char buf[512];
    QString linha;
    if (std::fgets(buf, sizeof buf, tty))
        linha = QString::fromLocal8Bit(buf).trimmed();
    if (!eco && ehTerminal) {
        tcsetattr(fd, TCSAFLUSH, &antes);
        std::fputs("\n", stderr);
    }
    return linha;
}

} // namespace

bool credenciaisPadrao(QString& usuario, QString& senha)
{
    const auto env = QProcessEnvironment::systemEnvironment();
    usuario = env.value(QStringLiteral("ORVIK_USER"));
    senha = env.value(QStringLiteral("ORVIK_PASSWORD"));
    if (!usuario.isEmpty() && env.contains(QStringLiteral("ORVIK_PASSWORD")))
        return true;
    // Asked only of a person at a terminal; a script gets a clear error instead.
    if (!isatty(STDIN_FILENO))
        return false;
    FILE* tty = std::fopen("/dev/tty", "r+");
    if (!tty)
        return false;
    if (usuario.isEmpty()) {
        std::fputs("Usuário: ", stderr);
        std::fflush(stderr);
        usuario = lerLinhaTerminal(tty, true);
    }
    if (!env.contains(QStringLiteral("ORVIK_PASSWORD"))) {
        std::fputs("Senha: ", stderr);
        std::fflush(stderr);
        senha = lerLinhaTerminal(tty, false);
    }
    std::fclose(tty);
    return !usuario.isEmpty();
}

QString normalizarMac(const QString& mac)
{
    QString m = mac.trimmed().toUpper();
    m.replace(QLatin1Char(':'), QLatin1Char('-'));
    static const QRegularExpression seisOctetos(QStringLiteral("^[0-9A-F]{12}$"));
    if (seisOctetos.match(m).hasMatch()) {
        QStringList partes;
        for (int i = 0; i < 12; i += 2)
            partes << m.mid(i, 2);
        m = partes.join(QLatin1Char('-'));
    }
    return m;
}

TOrvikCli::TOrvikCli(QTextStream& out, QTextStream& err, TClock& relogio, QObject* parent)
    : QObject(parent), out_(out), err_(err), relogio_(relogio)
{
    lerCredenciais = credenciaisPadrao;
    lerEntrada = [] {
        QFile in;
        if (!in.open(stdin, QIODevice::ReadOnly))
            return QByteArray();
        return in.readAll();
    };
}

QString TOrvikCli::ajuda()
{
    return QStringLiteral(
        "orvik - configuração das centrais pela linha de comando\n"
        "\n"
        "Uso:\n"
        "  orvik [opções globais] discover [--seconds N] [--json]\n"
        "      Procura as centrais na rede local e mostra uma linha por central que\n"
        "      responder: MAC, IP, nome e versão (separados por tabulação).\n"
        "  orvik [opções globais] show [--central MAC] [--full] [--all]\n"
        "      Entra no serviço, carrega o projeto (a carga curta, ou a completa com\n"
        "      --full) e o mostra em JSON com os nomes dos campos (lcentrais,\n"
        "      ldispositivos, mac, nome, ...). As senhas nunca são mostradas.\n"
        "      --all           o banco inteiro da memória depois da entrada (e da carga\n"
        "                      da central de --central): lcentrais, lusercentrallocals,\n"
        "                      lusuarios, licones, lgeradores\n")
        + ajudaPush()
        + QStringLiteral(
        "  orvik ir analyse [--datagrama]\n"
        "      Lê o sinal IR aprendido em hexadecimal na entrada padrão (com\n"
        "      --datagrama, o datagrama inteiro com o cabeçalho 6F 00 C7 00) e escreve\n"
        "      o código IR.\n"
        "  orvik ir check CODIGO\n"
        "      Verifica um código IR como o envio faria.\n"
        "  orvik ir decode CODIGO\n"
        "      Mostra o protocolo, o endereço e o comando de um código IR.\n"
        "  orvik ir import ARQUIVO_OU_PASTA... --output PASTA\n"
        "      Converte arquivos de códigos IR (.ir, tabelas .tsv) no banco de códigos\n"
        "      IR da PASTA (quatro arquivos .cds), somando ao que ela já tiver.\n"
        "  orvik --help\n"
        "\n"
        "Opções globais:\n"
        "  --server URL              endereço do serviço (ORVIK_SERVER)\n"
        "  --discovery-address END   endereço da procura de centrais\n"
        "                            (ORVIK_DISCOVERY_ADDRESS)\n"
        "  --bind-address END        endereço local da rede (ORVIK_BIND_ADDRESS)\n"
        "  --ca-file ARQUIVO         certificado de autoridade adicional (ORVIK_CA_FILE)\n"
        "  --verbose                 mostra cada comando enviado (saída de depuração)\n"
        "\n"
        "Usuário e senha vêm de ORVIK_USER e ORVIK_PASSWORD ou são pedidos no\n"
        "terminal (a senha não aparece). Nunca na linha de comando.\n"
        "\n"
        "Códigos de saída:\n"
        "  0 sucesso; 1 uso incorreto ou entrada inválida; 2 usuário ou senha inválido;\n"
        "  3 central não encontrada na rede; 4 erro no serviço; 5 a central não se\n"
        "  conectou no tempo; 6 central fora do projeto; 7 rede local indisponível;\n"
        "  8 código IR recusado ou análise sem resultado.\n")
        + ajudaCodigosPush() + QStringLiteral("\n")
        + TComandosProjeto::ajuda();
}

int TOrvikCli::erro(int codigo, const QString& mensagem, const QString& detalhe)
{
    err_ << mensagem << '\n';
    if (!detalhe.isEmpty())
        err_ << detalhe << '\n';
    err_.flush();
    return codigo;
}

QCoro::Task<int> TOrvikCli::executar(QStringList args)
{
    cfg_ = TConfiguracao::load(args);
    const bool verbose = tomarChave(args, QStringLiteral("--verbose"));
    QLoggingCategory::setFilterRules(verbose ? QStringLiteral("orvik.push.debug=true")
                                             : QStringLiteral("orvik.push.debug=false"));
    if (args.isEmpty() || args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"))
        || args.first() == QLatin1String("help")) {
        out_ << ajuda();
        out_.flush();
        co_return args.isEmpty() ? ErroDeUso : Ok;
    }
    const QString comando = args.takeFirst();
    try {
        if (comando == QLatin1String("discover")) {
            auto tarefa = discover(args);
            co_return co_await tarefa;
        }
        if (comando == QLatin1String("show")) {
            auto tarefa = show(args);
            co_return co_await tarefa;
        }
        if (comando == QLatin1String("push")) {
            auto tarefa = push(args);
            co_return co_await tarefa;
        }
        if (comando == QLatin1String("ir"))
            co_return ir(args);
        TComandosProjeto projeto(*this);
        auto tarefa = projeto.executar(comando, args);
        if (const auto r = co_await tarefa)
            co_return *r;
    } catch (const CloudError& e) {
        co_return erro(ErroNaNuvem, e.mensagem, e.detalhe);
    } catch (const std::exception& e) {
        co_return erro(ErroDeUso, QStringLiteral("Erro inesperado."), QString::fromLocal8Bit(e.what()));
    }
    co_return erro(ErroDeUso, QStringLiteral("Comando desconhecido: %1").arg(comando),
                   QStringLiteral("use \"orvik --help\" para ver os comandos"));
}

QCoro::Task<int> TOrvikCli::entrar(TSessao& sessao, QString& usuario)
{
    QString senha;
    if (!lerCredenciais || !lerCredenciais(usuario, senha))
        co_return erro(ErroDeUso, QStringLiteral("Informe o usuário e a senha."),
                       QStringLiteral("defina ORVIK_USER e ORVIK_PASSWORD ou execute num terminal"));
    auto login = sessao.send_login(usuario, senha);
    if (!co_await login)
        co_return erro(LoginRecusado, TSessao::msgLoginInvalido, QStringLiteral("usuário: %1").arg(usuario));
    co_return Ok;
}

int TOrvikCli::centralDoProjeto(const TBancoDados* banco, const QString& mac, const QString& usuario,
                                std::shared_ptr<Tcentral>& central)
{
    const int i = banco ? banco->lcentrais.getIndexByMac(mac) : -1;
    if (i < 0)
        return erro(CentralForaDoProjeto, QStringLiteral("A central %1 não faz parte do projeto.").arg(mac),
                    QStringLiteral("usuário: %1").arg(usuario));
    central = banco->lcentrais.at(i);
    return Ok;
}

int TOrvikCli::redeIndisponivel(const TMainOrvik& link)
{
    return erro(RedeIndisponivel, QStringLiteral("Não foi possível abrir a porta UDP 8760 da rede local."),
                link.erroUdp());
}

QCoro::Task<bool> TOrvikCli::procurarNoProjeto(const TContexto& ctx, int segundos,
                                               std::function<bool(const TRespostaCentral&)> aoResponder)
{
    TEspera achou(ctx.relogio);
    connect(&ctx.link, &TMainOrvik::addNewCentral, &achou, [&](const TRespostaCentral& r) {
        if (aoResponder(r))
            achou.terminar(1);
    });
    auto* banco = ctx.sessao.sel.current_bancodados.get();
    std::function<void(int)> pedir = [&](int restantes) {
        ctx.link.reconhecer_central(banco);
        if (restantes > 1)
            ctx.relogio.after(1000, &achou, [&pedir, restantes] { pedir(restantes - 1); });
    };
    pedir(segundos);
    achou.prazo(segundos * 1000, 0);
    auto fim = qCoro(&achou, &TEspera::fim);
    const int achada = co_await fim;
    co_return achada == 1;
}

// ---------------------------------------------------------------- discover

QCoro::Task<int> TOrvikCli::discover(QStringList args)
{
    int segundos = 3;
    if (const auto e = tomarSegundos(args, QStringLiteral("--seconds"), 1, 600, segundos))
        co_return erro(ErroDeUso, e->mensagem, e->detalhe);
    const bool json = tomarChave(args, QStringLiteral("--json"));
    if (!args.isEmpty())
        co_return erro(ErroDeUso, QStringLiteral("Opção desconhecida: %1").arg(args.first()));

    TMainOrvik link(cfg_, relogio_);
    if (!link.udpAtivo())
        co_return redeIndisponivel(link);
    // One entry per central and address: the same MAC from two addresses is
    // listed twice and said (one of them is not the central it claims to be).
    QList<TRespostaCentral> achadas;
    connect(&link, &TMainOrvik::addNewCentral, this, [&](const TRespostaCentral& r) {
        QStringList enderecos;
        for (auto& a : achadas)
            if (a.mac == r.mac) {
                if (a.ip == r.ip) {
                    a = r;
                    return;
                }
                enderecos << a.ip;
            }
        achadas << r;
        if (!enderecos.isEmpty()) {
            err_ << QStringLiteral("Aviso: a central %1 respondeu de mais de um endereço: %2")
                        .arg(escaparControles(r.mac), (enderecos << r.ip).join(QStringLiteral(", ")))
                 << '\n';
            err_.flush();
        }
    });
    TEspera espera(relogio_);
    std::function<void(int)> pedir = [&](int restantes) {
        link.FindUDPMessage();
        if (restantes > 1)
            relogio_.after(1000, &espera, [&pedir, restantes] { pedir(restantes - 1); });
    };
    pedir(segundos);
    espera.prazo(segundos * 1000, Ok);
    auto fim = qCoro(&espera, &TEspera::fim);
    co_await fim;

    if (json) {
        QJsonArray a;
        for (const auto& r : achadas)
            a.append(QJsonObject{{"mac", r.mac}, {"ip", r.ip}, {"nome", r.nome}, {"versao", r.versao}});
        out_ << QJsonDocument(a).toJson(QJsonDocument::Indented);
    } else {
        for (const auto& r : achadas)
            out_ << escaparControles(r.mac) << '\t' << r.ip << '\t' << escaparControles(r.nome) << '\t'
                 << escaparControles(r.versao) << '\n';
    }
    out_.flush();
    co_return Ok;
}

// ---------------------------------------------------------------- show

QCoro::Task<int> TOrvikCli::show(QStringList args)
{
    QString macArg;
    const bool temCentral = tomarValor(args, QStringLiteral("--central"), macArg);
    const bool completo = tomarChave(args, QStringLiteral("--full"));
    const bool tudo = tomarChave(args, QStringLiteral("--all"));
    if (!args.isEmpty())
        co_return erro(ErroDeUso, QStringLiteral("Opção desconhecida: %1").arg(args.first()));
    TSessao sessao(cfg_);
    QString usuario;
    auto login = entrar(sessao, usuario);
    if (const int r = co_await login; r != Ok)
        co_return r;
    auto banco = sessao.sel.current_bancodados;
    QList<std::shared_ptr<Tcentral>> centrais;
    if (temCentral) {
        std::shared_ptr<Tcentral> central;
        if (const int r = centralDoProjeto(banco.get(), normalizarMac(macArg), usuario, central); r != Ok)
            co_return r;
        centrais << central;
    } else if (banco && !tudo) {
        for (const auto& c : banco->lcentrais)
            centrais << c;
    }
    for (const auto& c : centrais) {
        auto carga = sessao.carregarCentral(c, completo);
        co_await carga;
    }
    const QJsonObject o = tudo         ? ProjetoJson::bancoInteiro(*banco)
                          : temCentral ? ProjetoJson::central(*centrais.first())
                                       : ProjetoJson::banco(*banco, centrais);
    out_ << QJsonDocument(o).toJson(QJsonDocument::Indented);
    out_.flush();
    co_return Ok;
}

// The push command: cli/ComandoPush.cpp.

// ---------------------------------------------------------------- ir

int TOrvikCli::ir(QStringList args)
{
    if (args.isEmpty())
        return erro(ErroDeUso, QStringLiteral("Use \"orvik ir analyse\" ou \"orvik ir check CODIGO\"."));
    const QString sub = args.takeFirst();
    if (const auto r = executarComandoIR(sub, args, out_, err_))
        return *r;
    if (sub == QLatin1String("analyse") || sub == QLatin1String("analyze")) {
        const bool datagrama = tomarChave(args, QStringLiteral("--datagrama"));
        if (!args.isEmpty())
            return erro(ErroDeUso, QStringLiteral("Opção desconhecida: %1").arg(args.first()));
        QByteArray texto = lerEntrada ? lerEntrada() : QByteArray();
        QByteArray limpo;
        for (char ch : texto) {
            if (ch == ' ' || ch == '\n' || ch == '\r' || ch == '\t' || ch == ',')
                continue;
            if (!std::isxdigit(static_cast<unsigned char>(ch)))
                return erro(ErroDeUso, QStringLiteral("O sinal deve estar em hexadecimal."),
                            QStringLiteral("caractere inválido: '%1'").arg(QChar::fromLatin1(ch)));
            limpo += ch;
        }
        if (limpo.isEmpty() || limpo.size() % 2 != 0)
            return erro(ErroDeUso, QStringLiteral("O sinal deve ter um número par de dígitos hexadecimais."),
                        QStringLiteral("%1 dígitos lidos").arg(limpo.size()));
        QByteArray bytes = QByteArray::fromHex(limpo);
        if (!datagrama)
            bytes.prepend(QByteArray::fromHex("6F00C700"));
        else if (!bytes.startsWith(QByteArray::fromHex("6F00C700")))
            return erro(ErroDeUso, QStringLiteral("O datagrama deve começar por 6F 00 C7 00."));
        int32_t resultado = 0;
        const QString codigo = GetIRfromSignal(bytes, &resultado);
        if (codigo.isEmpty())
            return erro(CodigoInvalido, QStringLiteral("A análise do sinal não deu um código IR."),
                        QStringLiteral("resultado da análise: %1").arg(resultado));
        out_ << codigo << '\n' << linhaProtocoloIR(codigo) << '\n';
        out_.flush();
        return Ok;
    }
    if (sub == QLatin1String("check")) {
        if (args.isEmpty())
            return erro(ErroDeUso, QStringLiteral("Informe o código: orvik ir check CODIGO"));
        const QString codigo = args.join(QLatin1Char(' ')).trimmed();
        try {
            switch (VerificaCodigoIR(codigo)) {
            case TVerificacaoIR::Valido:
                out_ << QStringLiteral("Código IR válido.") << '\n';
                out_.flush();
                return Ok;
            case TVerificacaoIR::CodigoGrande:
                return erro(CodigoInvalido, QStringLiteral("Código IR grande demais."),
                            QStringLiteral("o primeiro corpo tem mais de 181 pares"));
            case TVerificacaoIR::CodigoNaoValido:
                return erro(CodigoInvalido, QStringLiteral("Código IR não é válido."),
                            QStringLiteral("as palavras não correspondem ao cabeçalho"));
            }
        } catch (const EHexInvalido& e) {
            return erro(CodigoInvalido, QStringLiteral("Código IR não é válido."), e.mensagem());
        }
    }
    return erro(ErroDeUso, QStringLiteral("Comando IR desconhecido: %1").arg(sub),
                QStringLiteral("use \"orvik ir analyse\" ou \"orvik ir check CODIGO\""));
}
