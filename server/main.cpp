// orvik-cloud: the cloud service (SOAP over HTTP/HTTPS, SQLite) and its admin commands.
#include "model/Clock.h"
#include "model/Configuracao.h"
#include "server/BancoServidor.h"
#include "server/CopiaBanco.h"
#include "server/Semente.h"
#include "server/ServicoCloud.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QHostAddress>
#include <QTextStream>

#include <cstdio>

namespace {

const char* kUso =
    "Uso:\n"
    "  orvik-cloud serve --listen HOST:PORTA --database ARQUIVO [--tls-cert F --tls-key F]\n"
    "                    [--latency-ms N] [--seed-demo PROJETO.json [--user NOME]] [--public-url URL]\n"
    "                    [--threads N] [--metrics-listen [HOST:]PORTA] [--access-log ARQUIVO|-|none]\n"
    "                    [--idle-timeout S] [--header-timeout S] [--max-connections-per-address N]\n"
    "                    [--max-connections N] [--trusted-proxy ENDEREÇO] [--session-key-file F]\n"
    "                    [--answer-cache-mb N]\n"
    "  orvik-cloud seed --database ARQUIVO --demo PROJETO.json [--user NOME]\n"
    "  orvik-cloud adduser --database ARQUIVO --user NOME [--email E] [--nomecadastro N]\n"
    "  orvik-cloud backup --database ARQUIVO --output ARQUIVO\n"
    "O banco é um arquivo SQLite ou postgresql://usuario@host:porta/banco (senha em PGPASSWORD ou ~/.pgpass).\n"
    "Opções comuns: --data-dir PASTA (catálogos; padrão: a pasta data dos programas)\n"
    "A senha do usuário vem da variável ORVIK_SEED_PASSWORD ou de --password-file ARQUIVO.\n";

void erro(const QString& m) { std::fprintf(stderr, "orvik-cloud: %s\n", qPrintable(m)); }

QString senhaDada(const QCommandLineParser& p)
{
    if (p.isSet(QStringLiteral("password-file"))) {
        QFile f(p.value(QStringLiteral("password-file")));
        if (!f.open(QIODevice::ReadOnly))
            throw TErroServidor(QStringLiteral("Não foi possível ler o arquivo da senha"));
        QString s = QString::fromUtf8(f.readAll());
        while (s.endsWith(QLatin1Char('\n')) || s.endsWith(QLatin1Char('\r')))
            s.chop(1);
        return s;
    }
    return qEnvironmentVariable("ORVIK_SEED_PASSWORD");
}

bool lerEscuta(const QString& s, QHostAddress* host, quint16* porta)
{
    const int i = s.lastIndexOf(QLatin1Char(':'));
    if (i <= 0)
        return false;
    QString h = s.left(i);
    if (h.startsWith(QLatin1Char('[')) && h.endsWith(QLatin1Char(']')))
        h = h.mid(1, h.size() - 2);
    bool ok = false;
    const uint p = s.mid(i + 1).toUInt(&ok);
    if (!ok || p > 65535)
        return false;
    if (h == QLatin1String("localhost"))
        h = QStringLiteral("127.0.0.1");
    if (!host->setAddress(h))
        return false;
    *porta = quint16(p);
    return true;
}

// The HTTP layer's limits, the access log, trusted proxies and the session key.
bool configurarHttp(const QCommandLineParser& p, TServicoCloud& servico)
{
    TServidorHttp::Opcoes o;
    const struct {
        const char* opcao;
        int* alvo;
        int minimo;
    } numeros[] = {
        {"threads", &o.threads, 1},
        {"idle-timeout", &o.ociosoS, 1},
        {"header-timeout", &o.cabecalhoS, 1},
        {"max-connections-per-address", &o.conexoesPorEndereco, 1},
        {"max-connections", &o.conexoesMaximas, 1},
    };
    for (const auto& n : numeros) {
        const QString nome = QString::fromLatin1(n.opcao);
        if (!p.isSet(nome))
            continue;
        bool ok = false;
        const int v = p.value(nome).toInt(&ok);
        if (!ok || v < n.minimo) {
            erro(QStringLiteral("--%1 inválido").arg(nome));
            return false;
        }
        *n.alvo = v;
    }
    servico.setOpcoesHttp(o);
    if (p.isSet(QStringLiteral("answer-cache-mb"))) {
        bool ok = false;
        const int mb = p.value(QStringLiteral("answer-cache-mb")).toInt(&ok);
        if (!ok || mb < 0 || mb > 65536) {
            erro(QStringLiteral("--answer-cache-mb inválido"));
            return false;
        }
        servico.setLimiteCache(qsizetype(mb) << 20);
    }
    QList<QHostAddress> proxies;
    for (const QString& a : p.values(QStringLiteral("trusted-proxy"))) {
        QHostAddress h;
        if (!h.setAddress(a)) {
            erro(QStringLiteral("--trusted-proxy inválido: %1").arg(a));
            return false;
        }
        proxies.append(h);
    }
    servico.setProxiesConfiaveis(proxies);
    const QString log = p.value(QStringLiteral("access-log"));
    if (log.isEmpty()) {
        servico.setLogAcesso(stderr);
    } else if (log == QLatin1String("-")) {
        servico.setLogAcesso(stdout);
    } else if (log != QLatin1String("none")) {
        std::FILE* f = std::fopen(QFile::encodeName(log).constData(), "a");
        if (!f) {
            erro(QStringLiteral("Não foi possível abrir o log de acesso %1").arg(log));
            return false;
        }
        setvbuf(f, nullptr, _IOLBF, 0);
        servico.setLogAcesso(f);
    }
    if (p.isSet(QStringLiteral("session-key-file"))) {
        QFile f(p.value(QStringLiteral("session-key-file")));
        if (!f.open(QIODevice::ReadOnly) || f.size() < 32) {
            erro(QStringLiteral("Não foi possível ler a chave das sessões (32 bytes ou mais)"));
            return false;
        }
        servico.setChaveSessoes(QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256));
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    TServicoCloud::prepararSqlite();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("orvik-cloud"));

    QCommandLineParser p;
    p.addPositionalArgument(QStringLiteral("comando"), QStringLiteral("serve, seed, adduser ou backup"));
    const QList<QCommandLineOption> opcoes{
        {QStringLiteral("listen"), QStringLiteral("Endereço e porta"), QStringLiteral("HOST:PORTA")},
        {QStringLiteral("database"), QStringLiteral("Arquivo SQLite ou postgresql://..."), QStringLiteral("ARQUIVO")},
        {QStringLiteral("output"), QStringLiteral("Arquivo da cópia (backup)"), QStringLiteral("ARQUIVO")},
        {QStringLiteral("tls-cert"), QStringLiteral("Certificado PEM"), QStringLiteral("F")},
        {QStringLiteral("tls-key"), QStringLiteral("Chave PEM"), QStringLiteral("F")},
        {QStringLiteral("latency-ms"), QStringLiteral("Atraso de cada resposta (benchmarks)"), QStringLiteral("N")},
        {QStringLiteral("seed-demo"), QStringLiteral("Projeto JSON carregado ao iniciar"), QStringLiteral("ARQUIVO")},
        {QStringLiteral("demo"), QStringLiteral("Projeto JSON"), QStringLiteral("ARQUIVO")},
        {QStringLiteral("user"), QStringLiteral("Nome de login"), QStringLiteral("NOME")},
        {QStringLiteral("email"), QStringLiteral("E-mail"), QStringLiteral("E")},
        {QStringLiteral("nomecadastro"), QStringLiteral("Nome de cadastro"), QStringLiteral("N")},
        {QStringLiteral("password-file"), QStringLiteral("Arquivo com a senha"), QStringLiteral("ARQUIVO")},
        {QStringLiteral("public-url"), QStringLiteral("Endereço do serviço anunciado no WSDL"), QStringLiteral("URL")},
        {QStringLiteral("data-dir"), QStringLiteral("Pasta dos catálogos"), QStringLiteral("PASTA")},
        // the HTTP layer and operating it
        {QStringLiteral("threads"), QStringLiteral("Threads que atendem (padrão: uma por núcleo)"), QStringLiteral("N")},
        {QStringLiteral("metrics-listen"), QStringLiteral("Endereço das métricas (padrão 127.0.0.1, porta livre)"),
         QStringLiteral("[HOST:]PORTA")},
        {QStringLiteral("access-log"), QStringLiteral("Log de acesso (padrão: a saída de erros)"), QStringLiteral("ARQUIVO")},
        {QStringLiteral("idle-timeout"), QStringLiteral("Segundos de conexão parada (padrão 30)"), QStringLiteral("S")},
        {QStringLiteral("header-timeout"), QStringLiteral("Segundos para o cabeçalho de um pedido (padrão 10)"),
         QStringLiteral("S")},
        {QStringLiteral("max-connections-per-address"), QStringLiteral("Conexões por endereço (padrão 64)"),
         QStringLiteral("N")},
        {QStringLiteral("max-connections"), QStringLiteral("Conexões ao todo (padrão 4096)"), QStringLiteral("N")},
        {QStringLiteral("trusted-proxy"), QStringLiteral("Proxy cujo X-Real-IP / X-Forwarded-For vale"),
         QStringLiteral("ENDEREÇO")},
        {QStringLiteral("session-key-file"), QStringLiteral("Chave das sessões web (32 bytes ou mais)"),
         QStringLiteral("F")},
        {QStringLiteral("answer-cache-mb"), QStringLiteral("MiB de respostas de leitura guardadas (SQLite; padrão 64, 0: nenhuma)"),
         QStringLiteral("N")},
    };
    p.addOptions(opcoes);
    p.addHelpOption();
    if (!p.parse(app.arguments())) {
        erro(p.errorText());
        std::fputs(kUso, stderr);
        return 2;
    }
    if (p.isSet(QStringLiteral("help")) || p.positionalArguments().size() != 1) {
        std::fputs(kUso, p.isSet(QStringLiteral("help")) ? stdout : stderr);
        return p.isSet(QStringLiteral("help")) ? 0 : 2;
    }
    const QString comando = p.positionalArguments().first();
    if (!p.isSet(QStringLiteral("database"))) {
        erro(QStringLiteral("--database é obrigatório"));
        return 2;
    }
    const QString dataDir =
        p.isSet(QStringLiteral("data-dir")) ? p.value(QStringLiteral("data-dir")) : orvikDataDir(QStringLiteral("data"));

    if (comando == QLatin1String("backup")) {
        const QString origem = p.value(QStringLiteral("database"));
        if (TBancoServidor::ehPostgres(origem)) {
            erro(QStringLiteral("para PostgreSQL use pg_dump (veja server/deploy/README.md)"));
            return 2;
        }
        if (!p.isSet(QStringLiteral("output"))) {
            erro(QStringLiteral("--output é obrigatório"));
            return 2;
        }
        try {
            const auto r = CopiaBanco::copiarSqlite(origem, p.value(QStringLiteral("output")));
            std::printf("orvik-cloud: cópia gravada em %s (%d páginas, %lld bytes)\n",
                        qPrintable(p.value(QStringLiteral("output"))), r.paginas, static_cast<long long>(r.bytes));
            return 0;
        } catch (const TErroServidor& ex) {
            erro(ex.mensagem);
            return 1;
        }
    }

    try {
        TBancoServidor banco(p.value(QStringLiteral("database")), dataDir);
        banco.abrir();

        if (comando == QLatin1String("seed")) {
            if (!p.isSet(QStringLiteral("demo"))) {
                erro(QStringLiteral("--demo é obrigatório"));
                return 2;
            }
            const auto r = Semente::carregarArquivo(banco, p.value(QStringLiteral("demo")), p.value(QStringLiteral("user")),
                                                    senhaDada(p));
            std::printf("orvik-cloud: projeto carregado: usuário %d, %d centrais, %d registros\n", r.userId, r.centrais,
                        r.linhas);
            return 0;
        }
        if (comando == QLatin1String("adduser")) {
            QHash<QString, QVariant> campos{{QStringLiteral("nome"), p.value(QStringLiteral("user"))},
                                            {QStringLiteral("email"), p.value(QStringLiteral("email"))},
                                            {QStringLiteral("nomecadastro"), p.value(QStringLiteral("nomecadastro"))}};
            const int id = banco.criarUsuario(campos, senhaDada(p));
            std::printf("orvik-cloud: usuário criado com id %d\n", id);
            return 0;
        }
        if (comando != QLatin1String("serve")) {
            erro(QStringLiteral("comando desconhecido: %1").arg(comando));
            std::fputs(kUso, stderr);
            return 2;
        }

        QHostAddress host;
        quint16 porta = 0;
        if (!lerEscuta(p.value(QStringLiteral("listen")), &host, &porta)) {
            erro(QStringLiteral("--listen HOST:PORTA inválido"));
            return 2;
        }
        if (p.isSet(QStringLiteral("seed-demo"))) {
            // Instances started together: one creates the user, the others find it.
            auto semear = [&] {
                return Semente::carregarArquivo(banco, p.value(QStringLiteral("seed-demo")),
                                                p.value(QStringLiteral("user")), senhaDada(p), true);
            };
            TResultadoSemente r;
            try {
                r = semear();
            } catch (const TErroUnicidade&) {
                r = semear();
            }
            std::printf("orvik-cloud: projeto de demonstração: usuário %d, %d centrais novas\n", r.userId, r.centrais);
        }

        RealClock relogio;
        TServicoCloud servico(banco, relogio);
        if (!configurarHttp(p, servico))
            return 2;
        if (p.isSet(QStringLiteral("latency-ms")))
            servico.setLatenciaMs(p.value(QStringLiteral("latency-ms")).toInt());
        if (p.isSet(QStringLiteral("public-url")))
            servico.setEnderecoPublico(QUrl(p.value(QStringLiteral("public-url"))));
        if (p.isSet(QStringLiteral("tls-cert")) != p.isSet(QStringLiteral("tls-key"))) {
            erro(QStringLiteral("--tls-cert e --tls-key vão juntos"));
            return 2;
        }
        if (p.isSet(QStringLiteral("tls-cert"))) {
            QString e;
            if (!servico.configurarTls(p.value(QStringLiteral("tls-cert")), p.value(QStringLiteral("tls-key")), &e)) {
                erro(e);
                return 1;
            }
        }
        QString e;
        if (servico.escutar(host, porta, &e) == 0) {
            erro(e);
            return 1;
        }
        std::printf("orvik-cloud: escutando em %s\n", qPrintable(servico.enderecoBase().toString()));
        QHostAddress hostMetricas(QHostAddress::LocalHost);
        quint16 portaMetricas = 0;
        if (p.isSet(QStringLiteral("metrics-listen"))) {
            const QString m = p.value(QStringLiteral("metrics-listen"));
            if (!lerEscuta(m.contains(QLatin1Char(':')) ? m : QStringLiteral("127.0.0.1:") + m, &hostMetricas,
                           &portaMetricas)) {
                erro(QStringLiteral("--metrics-listen [HOST:]PORTA inválido"));
                return 2;
            }
        }
        const quint16 pm = servico.escutarMetricas(hostMetricas, portaMetricas, &e);
        if (pm == 0) {
            erro(e);
            return 1;
        }
        std::printf("orvik-cloud: métricas em http://%s:%u/metrics\n",
                    qPrintable(hostMetricas.protocol() == QAbstractSocket::IPv6Protocol
                                   ? QLatin1Char('[') + hostMetricas.toString() + QLatin1Char(']')
                                   : hostMetricas.toString()),
                    unsigned(pm));
        std::fflush(stdout);
        return app.exec();
    } catch (const TErroServidor& ex) {
        erro(ex.mensagem);
        return 1;
    } catch (const std::exception& ex) {
        erro(QString::fromUtf8(ex.what()));
        return 1;
    }
}
