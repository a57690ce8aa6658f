// How a push ends: done, done with its warnings, or failed with its error
// (a send that failed, a fault inside a stage, a central that keeps dropping
// the connection, an interruption). After a failure nothing runs any more and
// the central's link is ended cleanly.
#include "Projetos.h"
#include "PushTestUtil.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace pushtest;

namespace {

using Estado = TResultadoPush::Estado;
using Motivo = TResultadoPush::Motivo;

struct Observador {
    QList<TResultadoPush> resultados;
    int concluidos = 0;
    explicit Observador(TEnvioConfiguracao& e)
    {
        QObject::connect(&e, &TEnvioConfiguracao::terminou, [this](const TResultadoPush& r) { resultados << r; });
        QObject::connect(&e, &TEnvioConfiguracao::concluido, [this] { ++concluidos; });
    }
};

QCoro::Task<> interromperEMarcar(TEnvioConfiguracao* envio, bool* feito)
{
    auto tarefa = envio->interromper();
    co_await tarefa;
    *feito = true;
}

} // namespace

TEST(Resultado, ConcluidoComOuSemAvisos)
{
    struct Caso {
        const char* nome;
        std::shared_ptr<Tcentral> central;
        int quedaAposLinha; // -1: none
        Estado estado;
        QStringList avisos;
        const char* resumo;
    } casos[] = {
        {"empty project", projetos::central(), -1, Estado::Concluido, {}, "Concluído"},
        {"scenes example",
         projetos::exemploCenas(),
         -1,
         Estado::ConcluidoComAvisos,
         {QStringLiteral("Interface de acesso \"Portão\" (MAC 2100): senha da posição 2 não enviada, tem 5 "
                         "caracteres ou menos"),
          QStringLiteral("Interface de acesso \"Portão\" (MAC 2100): senha da posição 1 não enviada, tem 5 "
                         "caracteres ou menos"),
          QStringLiteral("Keypad \"Keypad Entrada\" (MAC 2001): botão 3 (tecla 42) ignorado, a cena 999 não está "
                         "na central")},
         "Concluído com 3 avisos"},
        // A drop in stage 7 runs it again: its warning is raised twice, listed once.
        {"stage 7 run twice",
         projetos::exemploCenas(),
         9,
         Estado::ConcluidoComAvisos,
         {QStringLiteral("Interface de acesso \"Portão\" (MAC 2100): senha da posição 2 não enviada, tem 5 "
                         "caracteres ou menos"),
          QStringLiteral("Interface de acesso \"Portão\" (MAC 2100): senha da posição 1 não enviada, tem 5 "
                         "caracteres ou menos"),
          QStringLiteral("Keypad \"Keypad Entrada\" (MAC 2001): botão 3 (tecla 42) ignorado, a cena 999 não está "
                         "na central")},
         "Concluído com 3 avisos"},
    };
    for (auto& caso : casos) {
        Bancada b(false, true);
        Observador o(b.envio);
        b.link.quedaAposLinha = caso.quedaAposLinha;
        b.envio.setReenvioSolicitacaoMs(5000);
        b.pushCompleto(caso.central);
        ASSERT_EQ(o.resultados.size(), 1) << caso.nome;
        const TResultadoPush& r = o.resultados.first();
        EXPECT_EQ(r.estado, caso.estado) << caso.nome;
        EXPECT_EQ(r.avisos, caso.avisos) << caso.nome;
        EXPECT_EQ(r.resumo(), QString::fromUtf8(caso.resumo)) << caso.nome;
        EXPECT_TRUE(r.concluido()) << caso.nome;
        EXPECT_EQ(o.concluidos, 1) << caso.nome;
        ASSERT_TRUE(b.envio.resultado().has_value());
        EXPECT_EQ(b.envio.resultado()->estado, caso.estado);
        EXPECT_FALSE(b.envio.emAndamento());
        if (caso.quedaAposLinha > 0)
            EXPECT_EQ(b.link.transcricao.count(QStringLiteral("texto: Configurando Keypads")), 2) << caso.nome;
    }
}

// A send that fails (a datagram the network refused) or a fault inside a
// stage ends the push with its text: the run stops there, "EXITCONFIG" ends
// the central's configuration, nothing else is sent and no later connection
// starts anything.
TEST(Resultado, FalhaDeEnvioEncerraOEnvio)
{
    struct Caso {
        const char* nome;
        std::shared_ptr<Tcentral> central;
        const char* falhaEm; // the recorded line whose send throws
        const char* erro;
        int etapa;
        bool conectada; // the central was connected: "EXITCONFIG" ends it
    } casos[] = {
        {"clock frame", projetos::exemploCenas(), "quadro: 0B 00 03", "Network unreachable", 5, true},
        {"access interface frame", projetos::exemploCenas(), "quadro: 14 02", "Network unreachable", 4, true},
        {"finder datagram", projetos::exemploMedicoes(), "udp: \"CONFIG ZANDRILOX", "Operation not permitted", 3,
         true},
        {"fault in a line", projetos::exemploCenas(), "tcp: DELETE ALL CENAS", "falha interna", 8, true},
        {"connection request", projetos::exemploCenas(), "udp: \"GET CONFIG DATA TCP\"", "Network unreachable", 1,
         false},
    };
    for (auto& caso : casos) {
        Bancada b;
        Observador o(b.envio);
        const QString falhaEm = QString::fromUtf8(caso.falhaEm);
        const std::string erro = caso.erro;
        qsizetype marca = -1;
        b.link.antesDeEnviar = [&](const QString& l) {
            if (l.startsWith(falhaEm) && marca < 0) {
                marca = b.link.transcricao.size();
                throw std::runtime_error(erro);
            }
        };
        b.pushCompleto(caso.central);
        ASSERT_EQ(o.resultados.size(), 1) << caso.nome << "\n" << qPrintable(juntar(b.link.transcricao));
        const TResultadoPush& r = o.resultados.first();
        EXPECT_EQ(r.estado, Estado::Falhou) << caso.nome;
        EXPECT_EQ(r.motivo, Motivo::Erro) << caso.nome;
        EXPECT_EQ(r.erro, QStringLiteral("Erro no envio: ") + QString::fromUtf8(caso.erro)) << caso.nome;
        EXPECT_EQ(r.etapa, caso.etapa) << caso.nome;
        EXPECT_FALSE(r.detalhe.isEmpty()) << caso.nome;
        EXPECT_EQ(o.concluidos, 0) << caso.nome;
        EXPECT_FALSE(b.link.transcricao.contains(QStringLiteral("texto: Concluído"))) << caso.nome;
        EXPECT_FALSE(b.envio.emAndamento()) << caso.nome;
        EXPECT_EQ(caso.central->step, caso.etapa) << caso.nome;

        // Sent after the failure: only the end of the link.
        b.link.antesDeEnviar = nullptr;
        QStringList depois;
        ASSERT_GE(marca, 0) << caso.nome;
        for (const QString& l : b.link.transcricao.mid(marca))
            if (l.startsWith(QLatin1String("tcp")) || l.startsWith(QLatin1String("udp"))
                || l.startsWith(QLatin1String("quadro")) || l.startsWith(QLatin1String("texto")))
                depois << l;
        EXPECT_EQ(depois, caso.conectada ? QStringList{QStringLiteral("tcp: EXITCONFIG")} : QStringList{})
            << caso.nome << "\n" << qPrintable(juntar(b.link.transcricao));
        EXPECT_EQ(b.link.conexoes(), 0) << caso.nome;

        const qsizetype n = b.link.transcricao.size();
        b.link.conectar(); // (the listener was never enabled when the start failed)
        b.esperarParar();
        EXPECT_EQ(b.link.transcricao.mid(n),
                  caso.conectada ? QStringList{QStringLiteral("conexão")} : QStringList{})
            << caso.nome;
    }
}

// A central that accepts and closes at once every time: each stage may start
// a limited number of times, then the push fails with its own reason. Under
// the limit it still ends.
TEST(Resultado, LimiteDeTentativasPorEtapa)
{
    struct Caso {
        const char* nome;
        int quedas; // connections the central drops at once, before it behaves
        int limite;
        Estado estado;
    } casos[] = {
        {"always drops", 1000, TEnvioConfiguracao::limiteTentativasPadrao, Estado::Falhou},
        {"drops one time fewer than the limit", TEnvioConfiguracao::limiteTentativasPadrao - 1,
         TEnvioConfiguracao::limiteTentativasPadrao, Estado::Concluido},
        {"limit of 2", 1000, 2, Estado::Falhou},
    };
    for (auto& caso : casos) {
        Bancada b;
        Observador o(b.envio);
        b.envio.setReenvioSolicitacaoMs(5000);
        b.envio.setLimiteTentativas(caso.limite);
        int derrubadas = 0;
        QObject::connect(&b.link, &TLinkPush::conectou, &b.link, [&](const QString&) {
            if (derrubadas < caso.quedas) {
                ++derrubadas;
                b.link.desconectar();
            }
        });
        auto c = projetos::central();
        b.pushCompleto(c);
        ASSERT_EQ(o.resultados.size(), 1) << caso.nome;
        const TResultadoPush& r = o.resultados.first();
        EXPECT_EQ(r.estado, caso.estado) << caso.nome;
        if (caso.estado == Estado::Falhou) {
            EXPECT_EQ(r.motivo, Motivo::TentativasEsgotadas) << caso.nome;
            EXPECT_EQ(r.erro, QStringLiteral("A central 127.0.0.2 interrompeu a conexão %1 vezes na etapa 1 de 10; o "
                                             "envio foi cancelado.")
                                  .arg(caso.limite))
                << caso.nome;
            EXPECT_EQ(b.link.transcricao.count(QStringLiteral("texto: Preparando Dispositivos")), caso.limite)
                << caso.nome;
            // No more requests once it failed.
            const QStringList t = b.link.transcricao;
            EXPECT_FALSE(t.last().startsWith(QLatin1String("udp"))) << caso.nome;
        } else {
            EXPECT_EQ(b.link.transcricao.count(QStringLiteral("texto: Preparando Dispositivos")), caso.quedas + 1)
                << caso.nome;
            EXPECT_EQ(o.concluidos, 1) << caso.nome;
        }
    }
}

// Interrupting a push (the window closed, Ctrl-C): while it waits nothing is
// sent; while it runs "EXITCONFIG" goes to the central, its connection
// closes, and nothing of the stage follows. The outcome says so, and no later
// connection starts anything.
TEST(Resultado, InterromperEncerraALigacao)
{
    struct Caso {
        const char* nome;
        bool conecta;
        int naEtapa; // interrupt when this stage starts (0: while waiting)
        QStringList depois; // recorded after the interruption
    } casos[] = {
        {"while waiting for the central", false, 0, {}},
        {"at stage 3", true, 3, {QStringLiteral("tcp: EXITCONFIG"), QStringLiteral("desconexão")}},
        {"at stage 9", true, 9, {QStringLiteral("tcp: EXITCONFIG"), QStringLiteral("desconexão")}},
    };
    for (auto& caso : casos) {
        Bancada b;
        Observador o(b.envio);
        b.link.conectaAoSolicitar = caso.conecta;
        bool terminou = false;
        qsizetype marca = -1;
        auto interromper = [&] {
            marca = b.link.transcricao.size();
            auto t = interromperEMarcar(&b.envio, &terminou);
            (void)t;
        };
        QObject::connect(&b.envio, &TEnvioConfiguracao::etapaIniciada, &b.link, [&](int n, int) {
            if (n == caso.naEtapa && marca < 0)
                interromper();
        });
        auto c = projetos::exemploCenas();
        b.pushCompleto(c);
        if (caso.naEtapa == 0) {
            ASSERT_TRUE(b.envio.emAndamento());
            interromper();
        }
        b.esperarParar();
        ASSERT_TRUE(esperar([&] { return terminou; }, 2000)) << caso.nome;
        ASSERT_EQ(o.resultados.size(), 1) << caso.nome;
        EXPECT_EQ(o.resultados.first().estado, Estado::Falhou) << caso.nome;
        EXPECT_EQ(o.resultados.first().motivo, Motivo::Interrompido) << caso.nome;
        EXPECT_EQ(o.resultados.first().erro, QStringLiteral("Envio interrompido.")) << caso.nome;
        QStringList depois;
        for (const QString& l : b.link.transcricao.mid(marca))
            if (!l.startsWith(QLatin1String("pausa: "))) // the wait for the close
                depois << l;
        EXPECT_EQ(depois, caso.depois) << caso.nome;
        EXPECT_FALSE(c->conectado) << caso.nome;
        EXPECT_FALSE(b.envio.emAndamento()) << caso.nome;

        const qsizetype n = b.link.transcricao.size();
        b.link.conectaAoSolicitar = true;
        b.link.conectar();
        b.esperarParar();
        EXPECT_EQ(b.link.transcricao.mid(n), QStringList{QStringLiteral("conexão")}) << caso.nome;
        // Nothing to interrupt any more.
        auto t = b.envio.interromper();
        (void)t;
        EXPECT_EQ(o.resultados.size(), 1) << caso.nome;
    }
}
