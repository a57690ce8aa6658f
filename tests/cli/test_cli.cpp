// The command line in-process: help, usage errors, IR texts, MACs, JSON.
#include "cli/OrvikCli.h"
#include "cli/ProjetoJson.h"
#include "cloud/FakeSoapServer.h"
#include "common/TestClock.h"
#include "ir/GeradorSinalIR.h"
#include "model/Clock.h"

#include <QCoreApplication>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <qcoro/qcorotask.h>

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

struct Execucao {
    int codigo = -1;
    QString out, err;
};

Execucao rodar(QStringList args, std::function<void(TOrvikCli&)> preparar = {})
{
    Execucao r;
    QTextStream out(&r.out), err(&r.err);
    RealClock relogio;
    TOrvikCli cli(out, err, relogio);
    cli.lerCredenciais = [](QString&, QString&) { return false; };
    if (preparar)
        preparar(cli);
    bool fim = false;
    QCoro::connect(cli.executar(args), &cli, [&](int c) {
        r.codigo = c;
        fim = true;
    });
    for (int i = 0; i < 100000 && !fim; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    out.flush();
    err.flush();
    return r;
}

} // namespace

TEST(Cli, Ajuda)
{
    const auto r = rodar({"--help"});
    EXPECT_EQ(r.codigo, 0);
    for (const char* parte : {"Uso:", "discover [--seconds N] [--json]", "show [--central MAC] [--full]",
                              "push --central MAC [--central MAC ...] | --all", "[--outputs-only] [--dry-run] [--json]",
                              "--attempts N", "ir analyse", "ir check CODIGO", "ORVIK_USER", "Códigos de saída",
                              "--connect-timeout", "20 concluído com avisos", "22 a central derrubou a conexão",
                              "130 / 143 interrompido"})
        EXPECT_TRUE(r.out.contains(QString::fromUtf8(parte))) << parte;
    const auto semNada = rodar({});
    EXPECT_EQ(semNada.codigo, 1);
    EXPECT_TRUE(semNada.out.contains(QStringLiteral("Uso:")));
}

TEST(Cli, ErrosDeUso)
{
    struct Caso {
        QStringList args;
        int codigo;
        const char* mensagem;
    } casos[] = {
        {{"bogus"}, 1, "Comando desconhecido: bogus"},
        {{"push"}, 1, "Informe a central: --central MAC"},
        {{"push", "--all", "--central", "00-1A-2B-3C-4D-5E"}, 1, "Use --central ou --all, não os dois."},
        {{"push", "--all", "--attempts", "0"}, 1, "Valor inválido para --attempts: 0"},
        {{"push", "--central", "00-1A-2B-3C-4D-5E", "--connect-timeout", "abc"}, 1, "Valor inválido para --connect-timeout: abc"},
        {{"push", "--central", "00-1A-2B-3C-4D-5E", "--seconds", "0"}, 1, "Valor inválido para --seconds: 0"},
        {{"push", "--central", "00-1A-2B-3C-4D-5E", "--password", "x"}, 1, "Opção desconhecida: --password"},
        {{"push", "--central", "00-1A-2B-3C-4D-5E"}, 1, "Informe o usuário e a senha."},
        {{"show"}, 1, "Informe o usuário e a senha."},
        {{"discover", "--seconds", "-3"}, 1, "Valor inválido para --seconds: -3"},
        {{"discover", "--extra"}, 1, "Opção desconhecida: --extra"},
        {{"ir"}, 1, "Use \"orvik ir analyse\" ou \"orvik ir check CODIGO\"."},
        {{"ir", "check"}, 1, "Informe o código: orvik ir check CODIGO"},
        {{"ir", "learn"}, 1, "Comando IR desconhecido: learn"},
    };
    for (const auto& c : casos) {
        const auto r = rodar(c.args);
        EXPECT_EQ(r.codigo, c.codigo) << qPrintable(c.args.join(' '));
        EXPECT_TRUE(r.err.startsWith(QString::fromUtf8(c.mensagem) + QLatin1Char('\n')))
            << qPrintable(c.args.join(' ')) << ": " << qPrintable(r.err);
        EXPECT_TRUE(r.out.isEmpty());
    }
}

TEST(Cli, IrCheck)
{
    const QString valido = QStringLiteral(
        "0000 006D 0022 0002 0157 00AC 0015 0016 0015 0016 0015 0041 0015 0016 0015 0016 0015 0016 0015 0016 0015 "
        "0016 0015 0041 0015 0041 0015 0016 0015 0041 0015 0041 0015 0041 0015 0041 0015 0041 0015 0016 0015 0016 "
        "0015 0016 0015 0041 0015 0016 0015 0016 0015 0016 0015 0016 0015 0041 0015 0041 0015 0041 0015 0016 0015 "
        "0041 0015 0041 0015 0041 0015 0041 0015 0689 0157 0056 0015 0E94");
    struct Caso {
        QString codigo;
        int saida;
        const char* texto;
    } casos[] = {
        {valido, 0, "Código IR válido."},
        {QStringLiteral("0000 006D 0022 0002 0157 00AC 0015"), 8, "Código IR não é válido."},
        {QStringLiteral("0000 006D 00ZZ 0002 0157 00AC 0015"), 8, "Código IR não é válido."},
        {QStringLiteral("0000 006D 00B6 0000 0157 00AC 0015 0016 0015 0016 0015"), 8, "Código IR grande demais."},
    };
    for (const auto& c : casos) {
        const auto r = rodar({"ir", "check", c.codigo});
        EXPECT_EQ(r.codigo, c.saida) << qPrintable(c.codigo);
        EXPECT_TRUE((r.out + r.err).startsWith(QString::fromUtf8(c.texto))) << qPrintable(r.out + r.err);
    }
}

TEST(Cli, IrAnalyse)
{
    const QByteArray sinal = sinalNEC(0x00, 0x12);
    const QString esperado = codigoNECIdeal(0x00, 0xFF, 0x12, 0xED) + QStringLiteral("\nNEC · endereço 0x00 · comando 0x12");
    struct Caso {
        QStringList args;
        QByteArray entrada;
        int saida;
        QString saidaPadrao;
        const char* erro;
    } casos[] = {
        {{"ir", "analyse"}, sinal.toHex(' '), 0, esperado + QLatin1Char('\n'), ""},
        {{"ir", "analyse"}, sinal.toHex().toUpper() + "\n", 0, esperado + QLatin1Char('\n'), ""},
        {{"ir", "analyse", "--datagrama"}, datagramaSinalIR(sinal).toHex(), 0, esperado + QLatin1Char('\n'), ""},
        {{"ir", "analyse", "--datagrama"}, sinal.toHex(), 1, {}, "O datagrama deve começar por 6F 00 C7 00."},
        {{"ir", "analyse"}, "12 34 xy", 1, {}, "O sinal deve estar em hexadecimal."},
        {{"ir", "analyse"}, "123", 1, {}, "O sinal deve ter um número par de dígitos hexadecimais."},
        {{"ir", "analyse"}, "", 1, {}, "O sinal deve ter um número par de dígitos hexadecimais."},
        {{"ir", "analyse"}, QByteArray(9000, 0x10).toHex(), 8, {}, "A análise do sinal não deu um código IR."},
    };
    for (const auto& c : casos) {
        const auto r = rodar(c.args, [&](TOrvikCli& cli) { cli.lerEntrada = [&] { return c.entrada; }; });
        EXPECT_EQ(r.codigo, c.saida) << c.entrada.left(40).constData();
        EXPECT_EQ(r.out, c.saidaPadrao);
        if (*c.erro)
            EXPECT_TRUE(r.err.startsWith(QString::fromUtf8(c.erro))) << qPrintable(r.err);
        else
            EXPECT_TRUE(r.err.isEmpty()) << qPrintable(r.err);
    }
}

TEST(Cli, NormalizarMac)
{
    struct Caso {
        const char* entrada;
        const char* mac;
    } casos[] = {{"00-1a-2b-3c-4d-5e", "00-1A-2B-3C-4D-5E"},
                 {"00:1A:2B:3C:4D:5E", "00-1A-2B-3C-4D-5E"},
                 {"001a2b3c4d5e", "00-1A-2B-3C-4D-5E"},
                 {" 00-1A-2B-3C-4D-5E ", "00-1A-2B-3C-4D-5E"},
                 {"abc", "ABC"}};
    for (const auto& c : casos)
        EXPECT_EQ(normalizarMac(QString::fromUtf8(c.entrada)), QString::fromUtf8(c.mac)) << c.entrada;
}

// The project as JSON keeps the field names and never shows a password.
TEST(Cli, ProjetoJsonSemSenhas)
{
    Tcentral c;
    c.mac = QStringLiteral("00-1A-2B-3C-4D-5E");
    c.nome = QStringLiteral("Casa");
    auto d = std::make_shared<Tdispositivos>();
    d->mac = 1201;
    d->nome = QStringLiteral("Dimmer");
    d->lcargas.append(std::make_shared<Tcargas>());
    c.ldispositivos.append(d);
    auto k = std::make_shared<Tkeypad>();
    k->tipo = 12;
    auto s = std::make_shared<Tsenhakey>();
    s->senha = QStringLiteral("482915");
    s->ordem = 1;
    k->lsenhakeys.append(s);
    c.lkeypads.append(k);
    auto cena = std::make_shared<Tcenas>();
    cena->key = 3;
    c.lcenas.append(cena);
    const QString json = QString::fromUtf8(QJsonDocument(ProjetoJson::central(c)).toJson(QJsonDocument::Compact));
    for (const char* parte : {"\"mac\":\"00-1A-2B-3C-4D-5E\"", "\"ldispositivos\":[", "\"lcargas\":[",
                              "\"lkeypads\":[", "\"lsenhakeys\":[", "\"lcenas\":[", "\"hora\":254",
                              "\"senha\":\"******\""})
        EXPECT_TRUE(json.contains(QString::fromUtf8(parte))) << parte;
    EXPECT_FALSE(json.contains(QStringLiteral("482915")));

    Tusuario u;
    u.nome = QStringLiteral("ana");
    u.senha = QStringLiteral("segredo");
    const QString ju = QString::fromUtf8(QJsonDocument(ProjetoJson::usuario(u)).toJson());
    EXPECT_TRUE(ju.contains(QStringLiteral("\"nome\": \"ana\"")));
    EXPECT_FALSE(ju.contains(QStringLiteral("segredo")));
    EXPECT_FALSE(ju.contains(QStringLiteral("\"senha\"")));
}

// Two command lines run at the same time in one process, each with its own
// --server: each logs in and reads the project from its own service.
TEST(Cli, ExecucoesSimultaneasUsamCadaUmaOSeuServidor)
{
    auto servico = [](const char* central) {
        auto srv = std::make_unique<FakeSoapServer>();
        srv->onCall = [central](const FakeSoapServer::Request&, const TSoapRequest& r) {
            const QString op = r.operacao->nome;
            if (op == QLatin1String("get_usuario_id"))
                return FakeSoapServer::ok(op, 4);
            if (op == QLatin1String("get_tabela_usuarios"))
                return FakeSoapServer::ok(op, QStringLiteral("<t><r id=\"4\" nome=\"ana\"/></t>"));
            if (op == QLatin1String("get_tabela_centrais"))
                return FakeSoapServer::ok(op, QStringLiteral("<t><r id=\"8\" nome=\"%1\"/></t>").arg(QLatin1String(central)));
            return FakeSoapServer::ok(op, QStringLiteral("<t></t>"));
        };
        return srv;
    };
    auto a = servico("Central do A");
    auto b = servico("Central do B");
    a->atrasoMs = [](const TSoapRequest&) { return 30; }; // A's run is still going when B's starts

    RealClock relogio;
    struct Corrida {
        QString out, err;
        QTextStream fluxoOut{&out}, fluxoErr{&err};
        int codigo = -1;
    } ca, cb;
    TOrvikCli cliA(ca.fluxoOut, ca.fluxoErr, relogio), cliB(cb.fluxoOut, cb.fluxoErr, relogio);
    for (TOrvikCli* cli : {&cliA, &cliB})
        cli->lerCredenciais = [](QString& u, QString& s) {
            u = QStringLiteral("ana");
            s = QStringLiteral("x");
            return true;
        };
    const QStringList argsA{QStringLiteral("--server"), a->base().toString(), QStringLiteral("show")};
    const QStringList argsB{QStringLiteral("--server=") + b->base().toString(), QStringLiteral("show")};
    QCoro::connect(cliA.executar(argsA), &cliA, [&](int c) { ca.codigo = c; });
    QCoro::connect(cliB.executar(argsB), &cliB, [&](int c) { cb.codigo = c; });
    for (int i = 0; i < 100000 && (ca.codigo < 0 || cb.codigo < 0); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ca.fluxoOut.flush();
    cb.fluxoOut.flush();
    ASSERT_EQ(ca.codigo, 0) << qPrintable(ca.err);
    ASSERT_EQ(cb.codigo, 0) << qPrintable(cb.err);
    EXPECT_TRUE(ca.out.contains(QStringLiteral("Central do A"))) << qPrintable(ca.out);
    EXPECT_FALSE(ca.out.contains(QStringLiteral("Central do B")));
    EXPECT_TRUE(cb.out.contains(QStringLiteral("Central do B"))) << qPrintable(cb.out);
    EXPECT_FALSE(cb.out.contains(QStringLiteral("Central do A")));
    EXPECT_GT(a->requests.size(), 1);
    EXPECT_GT(b->requests.size(), 1);
}

// The discovery's re-requests and its time limit run on the clock the command
// line was given.
TEST(Cli, ProcuraEsperaPeloRelogioDado)
{
    TestClock relogio(TestClock::Mode::Manual);
    QString out, err;
    QTextStream fluxoOut(&out), fluxoErr(&err);
    TOrvikCli cli(fluxoOut, fluxoErr, relogio);
    int codigo = -1;
    const QStringList args{QStringLiteral("--bind-address"), QStringLiteral("127.0.0.73"), QStringLiteral("discover"),
                           QStringLiteral("--seconds"), QStringLiteral("3")};
    QCoro::connect(cli.executar(args), &cli, [&](int c) { codigo = c; });
    auto girar = [&](const std::function<bool()>& cond) {
        for (int i = 0; i < 500 && !cond(); ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return cond();
    };
    ASSERT_TRUE(girar([&] { return relogio.pendingCount() == 2 || codigo >= 0; })) << qPrintable(err);
    EXPECT_EQ(relogio.pauses(), (QList<int>{1000, 3000})); // the next request, the end
    relogio.advance(1000);
    EXPECT_EQ(relogio.pauses(), (QList<int>{1000, 3000, 1000}));
    relogio.advance(1999);
    for (int i = 0; i < 20; ++i) // what is already queued; the clock holds the end
        QCoreApplication::processEvents();
    EXPECT_LT(codigo, 0);
    relogio.advance(1);
    ASSERT_TRUE(girar([&] { return codigo >= 0; }));
    EXPECT_EQ(codigo, 0) << qPrintable(err);
    EXPECT_EQ(relogio.pauses(), (QList<int>{1000, 3000, 1000}));
}
