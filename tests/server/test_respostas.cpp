// Cached read answers: a save is in every read that begins after it was
// answered, on any connection and serving thread, through another instance on
// the same database, and after a cascade; the cache's keys and its bound.
#include "ServicoTeste.h"
#include "server/BancoServidor.h"
#include "server/CacheRespostas.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace servicoTeste;

namespace {

TSoapRequest pedido(const char* op, const QVariantList& args)
{
    return {Operacoes::porNome(QString::fromLatin1(op)), args};
}

TEST(CacheRespostas, KeysOfDifferentCallsNeverMeet)
{
    struct Caso {
        int usuario;
        const char* op;
        QVariantList args;
    };
    // pairs that a plain concatenation of the values would mix up
    const QList<std::pair<Caso, Caso>> casos{
        {{1, "get_tabela_dispositivos", {12}}, {11, "get_tabela_dispositivos", {2}}},
        {{1, "get_um_dispositivo", {1, 23}}, {1, "get_um_dispositivo", {12, 3}}},
        {{1, "get_tabela_cargas", {5}}, {1, "get_tabela_dispositivos", {5}}},
        {{1, "get_tabela_usuarios", {}}, {2, "get_tabela_usuarios", {}}},
        {{1, "get_um_dispositivo", {"1:2", 3}}, {1, "get_um_dispositivo", {"1", "2:3"}}},
    };
    for (const auto& [a, b] : casos)
        EXPECT_NE(TCacheRespostas::chave(a.usuario, pedido(a.op, a.args)), TCacheRespostas::chave(b.usuario, pedido(b.op, b.args)))
            << a.op << " / " << b.op;
    EXPECT_EQ(TCacheRespostas::chave(3, pedido("get_tabela_cargas", {5})), TCacheRespostas::chave(3, pedido("get_tabela_cargas", {5})));
}

TEST(CacheRespostas, AnAnswerIsGivenOnlyAtItsCounterAndTheCacheStaysInItsBound)
{
    TCacheRespostas c(64 * 1024);
    const QByteArray k = "k";
    c.guardar(k, 7, "resposta 7");
    EXPECT_EQ(c.procurar(k, 7), "resposta 7");
    EXPECT_TRUE(c.procurar(k, 8).isNull()) << "a changed counter never answers the kept bytes";
    c.guardar(k, 8, "resposta 8");
    c.guardar(k, 7, "atrasada"); // a slower reader of the older counter does not replace it
    EXPECT_EQ(c.procurar(k, 8), "resposta 8");
    EXPECT_TRUE(c.procurar(k, 7).isNull());
    // many answers: the oldest leave, the bytes stay within the bound
    const QByteArray corpo(4000, 'x');
    for (int i = 0; i < 200; ++i)
        c.guardar("chave-" + QByteArray::number(i), 1, corpo);
    EXPECT_LE(c.bytes(), 64 * 1024);
    EXPECT_EQ(c.procurar("chave-199", 1), corpo);
    EXPECT_TRUE(c.procurar("chave-0", 1).isNull());
    c.guardar("grande", 1, QByteArray(16 * 1024, 'g')); // over an eighth of the bound: not kept
    EXPECT_TRUE(c.procurar("grande", 1).isNull());
}

class Respostas : public ::testing::Test {
protected:
    void SetUp() override
    {
        CloudServerFixture::Opcoes o;
        o.usuario = "ana";
        o.argumentosExtras = {"--threads", "4"};
        ASSERT_TRUE(fx.iniciar(o)) << fx.erro().toStdString();
        ucl = prepararUcl(fx, gravador, "00-1A-2B-3C-9C-01");
        ASSERT_GT(ucl, 0);
        sqlite = !TBancoServidor::ehPostgres(fx.banco());
    }
    int salvar(HttpTeste& http, const QUrl& url, int id, const QString& nome, int opc)
    {
        const auto r = http.chamar(url, "sync_device", dispositivo(id, ucl, nome, 1000 + id, opc), fx.usuario(), fx.senha());
        EXPECT_EQ(r.status, 200) << r.corpo.left(300).toStdString();
        return HttpTeste::valor("sync_device", r).toInt();
    }

    CloudServerFixture fx;
    HttpTeste gravador, leitor;
    int ucl = 0;
    bool sqlite = true;
};

TEST_F(Respostas, ASaveIsInTheNextReadOnAnotherConnection)
{
    QMap<int, QString> esperado;
    for (int k = 0; k < 3; ++k) // the same read again: kept and given again
        EXPECT_EQ(dispositivos(fx, leitor, fx.servico(), ucl), esperado);
    const QUrl metricas = urlMetricas(fx);
    ASSERT_TRUE(metricas.isValid());
    if (sqlite)
        EXPECT_GE(contador(leitor, metricas, "orvik_answer_cache_hits_total"), 2);
    else
        EXPECT_EQ(contador(leitor, metricas, "orvik_answer_cache_hits_total"), -1) << "PostgreSQL answers are not cached";

    for (int i = 0; i < 30; ++i) {
        const int id = salvar(gravador, fx.servico(), 0, QStringLiteral("Dimmer %1").arg(i), 1);
        ASSERT_GT(id, 0);
        esperado.insert(id, QStringLiteral("Dimmer %1").arg(i));
        ASSERT_EQ(dispositivos(fx, leitor, fx.servico(), ucl), esperado) << "after insert " << i;
        if (i % 3 == 1) {
            ASSERT_EQ(salvar(gravador, fx.servico(), id, "Renomeado", 2), id);
            esperado[id] = "Renomeado";
            ASSERT_EQ(dispositivos(fx, leitor, fx.servico(), ucl), esperado) << "after rename " << i;
        }
        if (i % 5 == 4) {
            const int velho = esperado.firstKey();
            ASSERT_EQ(salvar(gravador, fx.servico(), velho, "x", 3), velho);
            esperado.remove(velho);
            ASSERT_EQ(dispositivos(fx, leitor, fx.servico(), ucl), esperado) << "after delete " << i;
        }
        ASSERT_EQ(dispositivos(fx, leitor, fx.servico(), ucl), esperado) << "read again " << i;
    }
    if (sqlite)
        EXPECT_GE(contador(leitor, metricas, "orvik_answer_cache_hits_total"), 30);
}

TEST_F(Respostas, ConcurrentSavesAreInEveryReadBegunAfterTheirAnswer)
{
    // Saves and reads kept in flight on several connections (so on several
    // serving threads): each read must hold every save answered before it began.
    QSet<int> respondidos;
    int salvando = 0, lendo = 0, enviados = 0, leituras = 0, falhas = 0, incompletas = 0;
    auto alimentar = [&] {
        while (salvando < 4 && enviados < 400) {
            ++salvando;
            ++enviados;
            QNetworkReply* r = gravador.iniciarPost(
                fx.servico(), Soap::montarRequisicao("sync_device", dispositivo(0, ucl, "Dimmer", enviados, 1)), fx.usuario(),
                fx.senha());
            QObject::connect(r, &QNetworkReply::finished, r, [&, r] {
                --salvando;
                const auto h = HttpTeste::ler(r);
                const int id = h.status == 200 ? HttpTeste::valor("sync_device", h).toInt() : 0;
                id > 0 ? void(respondidos.insert(id)) : void(++falhas);
                r->deleteLater();
            });
        }
        while (lendo < 4 && enviados < 400) {
            ++lendo;
            const QSet<int> antes = respondidos;
            QNetworkReply* r = leitor.iniciarPost(fx.servico(), Soap::montarRequisicao("get_tabela_dispositivos", {ucl}),
                                                  fx.usuario(), fx.senha());
            QObject::connect(r, &QNetworkReply::finished, r, [&, r, antes] {
                --lendo;
                ++leituras;
                const auto h = HttpTeste::ler(r);
                QSet<int> vistos;
                if (h.status == 200)
                    for (const auto& l : linhasXml(HttpTeste::valor("get_tabela_dispositivos", h).toString()))
                        vistos.insert(l.value("id").toInt());
                else
                    ++falhas;
                if (!vistos.contains(antes))
                    ++incompletas;
                r->deleteLater();
            });
        }
    };
    ASSERT_TRUE(HttpTeste::ate([&] { alimentar(); return enviados >= 400 && salvando == 0 && lendo == 0; }, 120000));
    EXPECT_EQ(falhas, 0);
    EXPECT_EQ(incompletas, 0) << "reads that missed a save answered before they began, of " << leituras;
    EXPECT_EQ(respondidos.size(), 400);
    EXPECT_GT(leituras, 100);
    const QMap<int, QString> fim = dispositivos(fx, leitor, fx.servico(), ucl);
    EXPECT_EQ(QSet<int>(fim.keyBegin(), fim.keyEnd()), respondidos);
}

TEST_F(Respostas, ASaveThroughAnotherInstanceIsInTheNextRead)
{
    // a second instance on the same database, for the same user
    CloudServerFixture outra;
    CloudServerFixture::Opcoes o;
    o.usuario = fx.usuario();
    o.senha = fx.senha();
    o.banco = fx.banco();
    ASSERT_TRUE(outra.iniciar(o)) << outra.erro().toStdString();

    QMap<int, QString> esperado;
    EXPECT_EQ(dispositivos(fx, leitor, fx.servico(), ucl), esperado);
    for (int i = 0; i < 10; ++i) {
        const int id = salvar(gravador, outra.servico(), 0, QStringLiteral("Outro %1").arg(i), 1);
        ASSERT_GT(id, 0);
        esperado.insert(id, QStringLiteral("Outro %1").arg(i));
        ASSERT_EQ(dispositivos(fx, leitor, fx.servico(), ucl), esperado) << i;
        ASSERT_EQ(dispositivos(fx, leitor, fx.servico(), ucl), esperado) << i;
    }
    ASSERT_EQ(salvar(gravador, outra.servico(), esperado.firstKey(), "Renomeado lá", 2), esperado.firstKey());
    esperado[esperado.firstKey()] = "Renomeado lá";
    EXPECT_EQ(dispositivos(fx, leitor, fx.servico(), ucl), esperado);

    // the link deleted through the other instance takes its devices (a cascade)
    const auto r = gravador.chamar(outra.servico(), "sync_user_central_local", {ucl, fx.userId(), 0, 1, 3}, fx.usuario(),
                                   fx.senha());
    ASSERT_EQ(HttpTeste::valor("sync_user_central_local", r).toInt(), ucl) << r.corpo.left(300).toStdString();
    EXPECT_TRUE(dispositivos(fx, leitor, fx.servico(), ucl).isEmpty());
}

} // namespace
