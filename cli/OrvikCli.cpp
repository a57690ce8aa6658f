#include "cli/OrvikCli.h"

#include "cli/ComandosIR.h"
#include "cli/ComandosProjeto.h"
#include "cli/Espera.h"
#include "cli/ProjetoJson.h"
#include "cloud/CloudError.h"
#include "cloud/Sessao.h"
#include "ir/FuncoesIR.h"
#include "lan/Descoberta.h"
#include "lan/Main_Form.h"
#include "model/Clock.h"
#include "model/Configuracao.h"
#include "push/EnvioConfiguracao.h"
#include "push/LinkPushOrvik.h"
#include "push/LinkPushSimulado.h"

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

// "--name value" or "--name=value"; removed from args when found.
bool tomarValor(QStringList& args, const QString& nome, QString& valor)
{
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == nome && i + 1 < args.size()) {
            valor = args[i + 1];
            args.remove(i, 2);
            return true;
        }
        if (args[i].startsWith(nome + QLatin1Char('='))) {
            valor = args[i].mid(nome.size() + 1);
            args.removeAt(i);
            return true;
        }
    }
    return false;
}

bool tomarChave(QStringList& args, const QString& nome)
{
    const int i = int(args.indexOf(nome));
    if (i < 0)
        return false;
    args.removeAt(i);
    return true;
}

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

// "--name N" with N whole seconds from min to max; absent leaves valor as it
// is. The error texts when the value is not such a number.
struct TValorInvalido {
    QString mensagem, detalhe;
};
std::optional<TValorInvalido> tomarSegundos(QStringList& args, const QString& nome, int min, int max, int& valor)
{
    QString v;
    if (!tomarValor(args, nome, v))
        return std::nullopt;
    bool ok = false;
    valor = v.toInt(&ok);
    if (ok && valor >= min && valor <= max)
        return std::nullopt;
    return TValorInvalido{QStringLiteral("Valor inválido para %1: %2").arg(nome, v),
                          QStringLiteral("use um número inteiro de segundos, de %1 a %2").arg(min).arg(max)};
}

QString centralTexto(int step, int objetivo)
{
    return QStringLiteral("etapa %1 de %2").arg(step).arg(objetivo);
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

TOrvikCli::TOrvikCli(QTextStream& out, QTextStream& err, QObject* parent)
    : QObject(parent), out_(out), err_(err)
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
        "                      lusuarios, licones, lgeradores\n"
        "  orvik [opções globais] push --central MAC [--outputs-only] [--dry-run]\n"
        "                              [--connect-timeout S] [--seconds N]\n"
        "      Entra no serviço, procura a central na rede, recarrega o projeto dela e\n"
        "      envia as configurações, mostrando cada etapa numa linha.\n"
        "      --outputs-only  envia só os dispositivos (saídas)\n"
        "      --dry-run       mostra o que seria enviado, sem enviar, e avisa o que o\n"
        "                      envio deixaria de fora\n"
        "      --connect-timeout S  espera até S segundos pela conexão da central\n"
        "                      (padrão 30)\n"
        "      --seconds N     tempo da procura na rede (padrão 5)\n"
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
        "  8 código IR recusado ou análise sem resultado.\n"
        "\n")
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
    TConfiguracao::current() = TConfiguracao::load(args);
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
        if (comando == QLatin1String("discover"))
            co_return co_await discover(args);
        if (comando == QLatin1String("show"))
            co_return co_await show(args);
        if (comando == QLatin1String("push"))
            co_return co_await push(args);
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
    if (!co_await sessao.send_login(usuario, senha))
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

// ---------------------------------------------------------------- discover

QCoro::Task<int> TOrvikCli::discover(QStringList args)
{
    int segundos = 3;
    if (const auto e = tomarSegundos(args, QStringLiteral("--seconds"), 1, 600, segundos))
        co_return erro(ErroDeUso, e->mensagem, e->detalhe);
    const bool json = tomarChave(args, QStringLiteral("--json"));
    if (!args.isEmpty())
        co_return erro(ErroDeUso, QStringLiteral("Opção desconhecida: %1").arg(args.first()));

    TMainOrvik link(TConfiguracao::current());
    if (!link.udpAtivo())
        co_return redeIndisponivel(link);
    QList<TRespostaCentral> achadas;
    connect(&link, &TMainOrvik::addNewCentral, this, [&achadas](const TRespostaCentral& r) {
        for (auto& a : achadas)
            if (a.mac == r.mac) {
                a = r;
                return;
            }
        achadas << r;
    });
    TEspera espera;
    std::function<void(int)> pedir = [&](int restantes) {
        link.FindUDPMessage();
        if (restantes > 1)
            TClock::instance().after(1000, &espera, [&pedir, restantes] { pedir(restantes - 1); });
    };
    pedir(segundos);
    espera.prazo(segundos * 1000, Ok);
    co_await qCoro(&espera, &TEspera::fim);

    if (json) {
        QJsonArray a;
        for (const auto& r : achadas)
            a.append(QJsonObject{{"mac", r.mac}, {"ip", r.ip}, {"nome", r.nome}, {"versao", r.versao}});
        out_ << QJsonDocument(a).toJson(QJsonDocument::Indented);
    } else {
        for (const auto& r : achadas)
            out_ << r.mac << '\t' << r.ip << '\t' << r.nome << '\t' << r.versao << '\n';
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
    TSessao sessao;
    QString usuario;
    if (const int r = co_await entrar(sessao, usuario); r != Ok)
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
    for (const auto& c : centrais)
        co_await sessao.carregarCentral(c, completo);
    const QJsonObject o = tudo         ? ProjetoJson::bancoInteiro(*banco)
                          : temCentral ? ProjetoJson::central(*centrais.first())
                                       : ProjetoJson::banco(*banco, centrais);
    out_ << QJsonDocument(o).toJson(QJsonDocument::Indented);
    out_.flush();
    co_return Ok;
}

// ---------------------------------------------------------------- push

QCoro::Task<int> TOrvikCli::push(QStringList args)
{
    QString macArg;
    if (!tomarValor(args, QStringLiteral("--central"), macArg))
        co_return erro(ErroDeUso, QStringLiteral("Informe a central: --central MAC"));
    const bool saidas = tomarChave(args, QStringLiteral("--outputs-only"));
    const bool ensaio = tomarChave(args, QStringLiteral("--dry-run"));
    int prazoConexao = 30, segundos = 5;
    if (const auto e = tomarSegundos(args, QStringLiteral("--connect-timeout"), 1, 86400, prazoConexao))
        co_return erro(ErroDeUso, e->mensagem, e->detalhe);
    if (const auto e = tomarSegundos(args, QStringLiteral("--seconds"), 1, 600, segundos))
        co_return erro(ErroDeUso, e->mensagem, e->detalhe);
    if (!args.isEmpty())
        co_return erro(ErroDeUso, QStringLiteral("Opção desconhecida: %1").arg(args.first()));
    TSessao sessao;
    QString usuario;
    if (const int r = co_await entrar(sessao, usuario); r != Ok)
        co_return r;
    auto banco = sessao.sel.current_bancodados;
    const QString mac = normalizarMac(macArg);
    std::shared_ptr<Tcentral> central;
    if (const int r = centralDoProjeto(banco.get(), mac, usuario, central); r != Ok)
        co_return r;
    sessao.sel.current_central = central;

    if (ensaio) {
        co_await sessao.carregarCentral(central, !saidas);
        TLinkPushSimulado simulado;
        TRelogioGravador relogio([&simulado](int ms) { simulado.gravar(QStringLiteral("pausa: %1").arg(ms)); });
        ScopedClock escopo(&relogio);
        TEnvioConfiguracao envio(simulado);
        simulado.acompanhar(envio, false, true);
        int avisos = 0;
        qint64 pausas = 0;
        simulado.aoGravar = [&](const QString& l) {
            if (l.startsWith(QLatin1String("aviso: "))) {
                ++avisos;
                err_ << "Aviso: " << l.mid(7) << '\n';
                err_.flush();
            }
            if (l.startsWith(QLatin1String("pausa: ")))
                pausas += l.mid(7).toLongLong();
            out_ << l << '\n';
            out_.flush();
        };
        TEspera espera;
        connect(&envio, &TEnvioConfiguracao::concluido, &espera, [&espera] { espera.terminar(Ok); });
        out_ << QStringLiteral("Ensaio: nada é enviado à central %1 (%2); \"conexão\" e \"desconexão\" são da "
                               "central simulada.")
                    .arg(mac, central->nome)
             << '\n';
        if (saidas)
            co_await envio.iniciarSaidas(central);
        else
            co_await envio.iniciar(central, TEnvioConfiguracao::Recarga{});
        if (!espera.terminada())
            co_await qCoro(&espera, &TEspera::fim);
        out_ << QStringLiteral("Total das pausas: %1 s; avisos: %2").arg(double(pausas) / 1000.0, 0, 'f', 1).arg(avisos)
             << '\n';
        out_.flush();
        co_return Ok;
    }

    TMainOrvik link(TConfiguracao::current());
    if (!link.udpAtivo())
        co_return redeIndisponivel(link);

    // Discovery: the central's answer gives its address.
    {
        TEspera achou;
        connect(&link, &TMainOrvik::addNewCentral, &achou, [&](const TRespostaCentral& r) {
            const auto m = add_New_Central(banco, r);
            if (m.central == central)
                achou.terminar(1);
        });
        std::function<void(int)> pedir = [&](int restantes) {
            link.reconhecer_central(banco.get());
            if (restantes > 1)
                TClock::instance().after(1000, &achou, [&pedir, restantes] { pedir(restantes - 1); });
        };
        pedir(segundos);
        achou.prazo(segundos * 1000, 0);
        if ((co_await qCoro(&achou, &TEspera::fim)) != 1 || central->IP.isEmpty())
            co_return erro(CentralNaoEncontrada, QStringLiteral("A central %1 não respondeu na rede local.").arg(mac),
                           QStringLiteral("nenhuma resposta à procura em %1 s (endereço de procura %2)")
                               .arg(segundos)
                               .arg(link.discoveryAddress()));
    }
    err_ << QStringLiteral("Central %1 (%2) encontrada em %3").arg(mac, central->nome, central->IP) << '\n';
    err_.flush();

    TLinkPushOrvik lp(link);
    TEnvioConfiguracao envio(lp);
    envio.setReenvioSolicitacaoMs(5000);
    TEspera resultado;
    quint64 esperaId = 0;
    auto armarPrazo = [&] {
        const quint64 id = ++esperaId;
        TClock::instance().after(prazoConexao * 1000, &resultado, [&, id] {
            if (id == esperaId && !central->conectado && !envio.executando())
                resultado.terminar(SemConexao);
        });
    };
    connect(&envio, &TEnvioConfiguracao::TextoGeral, this, [this](const QString& t) {
        if (!t.isEmpty()) {
            out_ << t << '\n';
            out_.flush();
        }
    });
    connect(&envio, &TEnvioConfiguracao::aviso, this, [this](const QString& t) {
        err_ << "Aviso: " << t << '\n';
        err_.flush();
    });
    connect(&envio, &TEnvioConfiguracao::aguardandoConexao, &resultado, armarPrazo);
    connect(&lp, &TLinkPush::conectou, &resultado, [&esperaId](const QString&) { ++esperaId; });
    connect(&envio, &TEnvioConfiguracao::concluido, &resultado, [&] {
        // Let "EXITCONFIG" leave before the program ends.
        if (link.conexoesAbertas(central->IP) == 0) {
            resultado.terminar(Ok);
            return;
        }
        connect(&link, &TMainOrvik::conexaoEncerrada, &resultado, [&](const QString&) {
            if (link.conexoesAbertas(central->IP) == 0)
                resultado.terminar(Ok);
        });
        resultado.prazo(2000, Ok);
    });

    if (saidas) {
        co_await sessao.carregarCentral(central, false);
        co_await envio.iniciarSaidas(central);
    } else {
        co_await envio.iniciar(central, sessao);
    }
    if (!resultado.terminada() && !central->conectado && !envio.executando())
        armarPrazo();
    const int codigo = resultado.terminada() ? resultado.codigo() : co_await qCoro(&resultado, &TEspera::fim);
    if (codigo == SemConexao)
        co_return erro(SemConexao, QStringLiteral("A central %1 não se conectou em %2 s.").arg(mac).arg(prazoConexao),
                       QStringLiteral("aguardando a conexão TCP da central %1 na porta 8762 (%2)")
                           .arg(central->IP, centralTexto(envio.step(), envio.objetivo())));
    co_return codigo;
}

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
