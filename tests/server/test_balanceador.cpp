// Three orvik-cloud instances on one PostgreSQL database behind nginx: under
// a mixed load of saves and reads one instance is killed (SIGKILL); the
// clients retry, every answered save is in the database, and the database
// checks clean.
#include "HttpTeste.h"
#include "LinhasXml.h"
#include "common/CloudServerFixture.h"
#include "common/NginxTeste.h"
#include "common/PostgresTeste.h"
#include "server/BancoServidor.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QTimer>

#include <memory>
#include <vector>

namespace {

TEST(Balanceador, KillingAnInstanceLosesNoAnsweredSave)
{
    QString motivo;
    if (!PostgresTeste::instalado(&motivo))
        GTEST_SKIP() << motivo.toStdString();
    if (NginxTeste::programa().isEmpty())
        GTEST_SKIP() << "nginx is not installed";
    const QString banco = PostgresTeste::instancia().novoBanco();
    ASSERT_FALSE(banco.isEmpty()) << PostgresTeste::instancia().erro().toStdString();

    constexpr int kInstancias = 3;
    std::vector<std::unique_ptr<CloudServerFixture>> nuvens;
    QList<int> portas;
    CloudServerFixture::Opcoes o;
    o.usuario = "ana";
    o.senha = "senha-da-ana-balanceada";
    o.banco = banco;
    o.argumentosExtras = {"--threads", "2"};
    for (int i = 0; i < kInstancias; ++i) {
        nuvens.push_back(std::make_unique<CloudServerFixture>());
        ASSERT_TRUE(nuvens.back()->iniciar(o)) << nuvens.back()->erro().toStdString();
        portas.append(nuvens.back()->base().port());
    }
    NginxTeste nginx;
    ASSERT_TRUE(nginx.iniciar(portas)) << nginx.erro().toStdString();

    HttpTeste preparo;
    const QString u = o.usuario, s = o.senha;
    const int central = HttpTeste::valor("sync_central", preparo.chamar(nginx.servico(), "sync_central",
                                                                        {0, 1, 1, "00-1A-2B-3C-8B-01", "C", "2.1", 1, u, s}, u, s))
                            .toInt();
    ASSERT_GT(central, 0);
    const int ucl = HttpTeste::valor("sync_user_central_local",
                                     preparo.chamar(nginx.servico(), "sync_user_central_local",
                                                    {0, nuvens[0]->userId(), central, 1, 1}, u, s))
                        .toInt();
    ASSERT_GT(ucl, 0);

    // Clients of one request at a time: a save, then a read, and so on; a
    // request that fails (502, a reset) is sent again, at most 30 times.
    constexpr int kClientes = 8, kOperacoes = 120, kTentativas = 30;
    struct Cliente {
        std::unique_ptr<QNetworkAccessManager> nam = std::make_unique<QNetworkAccessManager>();
        int feitas = 0, tentativas = 0;
        bool desistiu = false;
    };
    std::vector<Cliente> clientes(kClientes);
    QSet<int> respondidos;
    int leiturasAposQueda = 0, repeticoes = 0, concluidas = 0;
    bool morto = false;
    std::function<void(int)> proxima = [&](int k) {
        Cliente& c = clientes[size_t(k)];
        if (c.feitas >= kOperacoes || c.desistiu)
            return;
        const bool salvar = c.feitas % 2 == 0;
        const QString op = salvar ? "sync_device" : "get_tabela_dispositivos";
        const QVariantList args = salvar ? QVariantList{0, ucl, 7, "Dimmer", 3, "2", k * 1000 + c.feitas, 1, 0, 0, 1}
                                         : QVariantList{ucl};
        QNetworkRequest r(nginx.servico());
        r.setHeader(QNetworkRequest::ContentTypeHeader, Soap::contentType());
        r.setRawHeader("Authorization", "Basic " + (u + ":" + s).toUtf8().toBase64());
        QNetworkReply* resp = c.nam->post(r, Soap::montarRequisicao(op, args));
        QObject::connect(resp, &QNetworkReply::finished, resp, [&, k, resp, salvar, op] {
            Cliente& c = clientes[size_t(k)];
            const auto h = HttpTeste::ler(resp);
            resp->deleteLater();
            bool ok = h.status == 200;
            if (ok) {
                const QVariant v = HttpTeste::valor(op, h);
                if (salvar && v.toInt() > 0)
                    respondidos.insert(v.toInt());
                else if (salvar)
                    ok = false;
                else if (morto)
                    ++leiturasAposQueda;
            }
            if (ok) {
                ++c.feitas;
                ++concluidas;
                c.tentativas = 0;
                QTimer::singleShot(0, [&, k] { proxima(k); });
            } else if (++c.tentativas > kTentativas) {
                c.desistiu = true;
            } else {
                ++repeticoes;
                QTimer::singleShot(100, [&, k] { proxima(k); });
            }
        });
    };
    for (int k = 0; k < kClientes; ++k)
        proxima(k);
    // a third of the way in, the first instance dies without a word
    ASSERT_TRUE(HttpTeste::ate([&] { return concluidas >= kClientes * kOperacoes / 3; }, 60000));
    nuvens[0]->processo()->kill();
    morto = true;
    ASSERT_TRUE(HttpTeste::ate([&] {
        for (const auto& c : clientes)
            if (c.feitas < kOperacoes && !c.desistiu)
                return false;
        return true;
    }, 120000));
    for (const auto& c : clientes)
        EXPECT_FALSE(c.desistiu);
    EXPECT_EQ(respondidos.size(), kClientes * kOperacoes / 2);
    EXPECT_GT(leiturasAposQueda, 0);
    std::printf("saves answered: %lld, requests sent again: %d\n", static_cast<long long>(respondidos.size()), repeticoes);

    TBancoServidor b(banco, QStringLiteral(ORVIK_TEST_DATA_DIR));
    b.abrir();
    QSqlQuery q(b.db());
    ASSERT_TRUE(q.exec("SELECT id FROM dispositivos"));
    QSet<int> gravados;
    while (q.next())
        gravados.insert(q.value(0).toInt());
    EXPECT_TRUE(gravados.contains(respondidos)) << "an answered save is missing";
    // a save sent again after a lost answer may have been stored twice (at least once, never lost)
    std::printf("devices stored: %lld (answered %lld)\n", static_cast<long long>(gravados.size()),
                static_cast<long long>(respondidos.size()));
    EXPECT_TRUE(b.verificarIntegridade().isEmpty()) << b.verificarIntegridade().join("; ").toStdString();
    // the surviving instances answered after the fall
    QSet<QString> depois;
    for (const QString& l : nginx.registro())
        if (l.startsWith("200 "))
            depois.insert(l.section(' ', 1, 1));
    EXPECT_GE(depois.size(), 2);
}

} // namespace
