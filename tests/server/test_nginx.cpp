// nginx (the shipped limits and proxying) in front of orvik-cloud on loopback:
// slow clients do not hold up a normal client, and a body over the limit is
// refused before it reaches the service.
#include "HttpTeste.h"
#include "common/CloudServerFixture.h"
#include "common/NginxTeste.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QTcpSocket>
#include <QTimer>

#include <memory>
#include <vector>

namespace {

class AtrasDoNginx : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (NginxTeste::programa().isEmpty())
            GTEST_SKIP() << "nginx is not installed";
        CloudServerFixture::Opcoes o;
        o.usuario = "ana";
        ASSERT_TRUE(nuvem.iniciar(o)) << nuvem.erro().toStdString();
        ASSERT_TRUE(nginx.iniciar({nuvem.base().port()})) << nginx.erro().toStdString();
    }
    // One normal call through nginx: the catalogue of an authenticated user.
    bool chamadaNormal()
    {
        const auto r = http.chamar(nginx.servico(), "get_tabela_gerador", {0}, nuvem.usuario(), nuvem.senha());
        return r.status == 200 && HttpTeste::valor("get_tabela_gerador", r).toString().contains("<gerador ");
    }
    // Sends raw bytes and answers the status line of the reply ("" when none in ms).
    static QByteArray statusBruto(const QUrl& base, const QByteArray& pedido, const QByteArray& corpo = {},
                                  qint64 repetirCorpo = 0, int ms = 15000)
    {
        QTcpSocket s;
        s.connectToHost("127.0.0.1", quint16(base.port()));
        if (!s.waitForConnected(5000))
            return {};
        s.write(pedido);
        for (qint64 i = 0; i < repetirCorpo && s.state() == QAbstractSocket::ConnectedState; ++i) {
            s.write(corpo);
            s.waitForBytesWritten(1000);
            if (s.bytesAvailable() > 0)
                break; // already answered
        }
        QByteArray r;
        QDeadlineTimer prazo(ms);
        while (!r.contains("\r\n") && !prazo.hasExpired()) {
            if (!s.waitForReadyRead(int(std::min<qint64>(200, prazo.remainingTime()))) && s.state() != QAbstractSocket::ConnectedState)
                break;
            r += s.readAll();
        }
        return r.left(r.indexOf("\r\n"));
    }

    CloudServerFixture nuvem;
    NginxTeste nginx;
    HttpTeste http;
};

TEST_F(AtrasDoNginx, TwoHundredSlowClientsDoNotHoldUpANormalOne)
{
    ASSERT_TRUE(chamadaNormal());
    // 200 connections, one byte a second each: half never finish their
    // headers, half send a declared body one byte at a time.
    constexpr int kLentos = 200;
    const QByteArray cabecalho = "POST /orviksistema/research/webservice.php HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                                 "Content-Type: text/xml; charset=utf-8\r\nX-Lento: aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa";
    const QByteArray comCorpo = "POST /orviksistema/research/webservice.php HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                                "Content-Type: text/xml; charset=utf-8\r\nContent-Length: 4000\r\n\r\n";
    struct Lento {
        std::unique_ptr<QTcpSocket> s;
        QByteArray resto;
        bool fechado = false;
    };
    std::vector<Lento> lentos(kLentos);
    for (int i = 0; i < kLentos; ++i) {
        auto& l = lentos[size_t(i)];
        l.s = std::make_unique<QTcpSocket>();
        l.s->connectToHost("127.0.0.1", quint16(nginx.porta()));
        if (i % 2)
            l.resto = cabecalho;
        else {
            l.resto = QByteArray(4000, 'x');
            l.s->write(comCorpo);
        }
        QObject::connect(l.s.get(), &QTcpSocket::disconnected, l.s.get(), [&l] { l.fechado = true; });
    }
    ASSERT_TRUE(HttpTeste::ate([&] {
        for (const auto& l : lentos)
            if (l.s->state() != QAbstractSocket::ConnectedState && !l.fechado)
                return false;
        return true;
    }, 10000));
    QTimer gotejar;
    QObject::connect(&gotejar, &QTimer::timeout, [&] {
        for (auto& l : lentos)
            if (!l.fechado && !l.resto.isEmpty()) {
                l.s->write(l.resto.left(1));
                l.resto.remove(0, 1);
            }
    });
    gotejar.start(1000);

    // While they trickle, normal calls go through, one after another.
    int normais = 0;
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 6000) {
        ASSERT_TRUE(chamadaNormal()) << "after " << t.elapsed() << " ms";
        ++normais;
        QEventLoop pausa; // the slow clients' timer keeps running meanwhile
        QTimer::singleShot(100, &pausa, &QEventLoop::quit);
        pausa.exec();
    }
    EXPECT_GE(normais, 10);
    // nginx ends the connections whose headers never finish (client_header_timeout)
    EXPECT_TRUE(HttpTeste::ate([&] {
        for (int i = 1; i < kLentos; i += 2)
            if (!lentos[size_t(i)].fechado)
                return false;
        return true;
    }, 20000));
    EXPECT_TRUE(chamadaNormal());
    // none of the slow requests reached the service
    for (const QString& linha : nginx.registro())
        if (!linha.startsWith("200 "))
            EXPECT_TRUE(linha.contains(" - ")) << linha.toStdString();
}

TEST_F(AtrasDoNginx, ABodyOverTheLimitNeverReachesTheService)
{
    const QByteArray inicio = "POST /orviksistema/research/webservice.php HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                              "Content-Type: text/xml; charset=utf-8\r\nAuthorization: Basic "
        + (nuvem.usuario() + ":" + nuvem.senha()).toUtf8().toBase64() + "\r\n";
    const QByteArray bloco(64 * 1024, 'x');
    struct Caso {
        const char* nome;
        QByteArray cabecalhos;
        qint64 blocos;
    };
    for (const Caso& c : {Caso{"declared 8 GiB", "Content-Length: 8589934592\r\nConnection: close\r\n\r\n", 0},
                          {"declared and sent 2 MiB", "Content-Length: 2097152\r\nConnection: close\r\n\r\n", 32},
                          {"chunked past 1 MiB", "Transfer-Encoding: chunked\r\nConnection: close\r\n\r\n", 40}}) {
        QByteArray corpo = bloco;
        if (QByteArray(c.cabecalhos).contains("chunked"))
            corpo = QByteArray::number(bloco.size(), 16) + "\r\n" + bloco + "\r\n";
        const QByteArray status = statusBruto(nginx.base(), inicio + c.cabecalhos, corpo, c.blocos);
        EXPECT_EQ(status, "HTTP/1.1 413 Request Entity Too Large") << c.nome;
    }
    ASSERT_TRUE(HttpTeste::ate([&] { return nginx.registro().size() >= 3; }, 10000));
    for (const QString& linha : nginx.registro()) {
        EXPECT_TRUE(linha.startsWith("413 - ")) << "passed on: " << linha.toStdString();
    }
    // the service keeps serving, and a body within the limit goes through
    EXPECT_TRUE(chamadaNormal());
    const auto r = http.chamar(nginx.servico(), "sync_device",
                               {0, 0, 0, QString(200000, QLatin1Char('n')), 3, "2", 1, 1, 0, 0, 1}, nuvem.usuario(),
                               nuvem.senha());
    EXPECT_EQ(r.status, 200);
    EXPECT_TRUE(nginx.registro().last().startsWith("200 127.0.0.1:")) << nginx.registro().last().toStdString();
}

} // namespace
