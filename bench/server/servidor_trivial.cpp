// orvik-servidor-trivial: the yardstick of the service benchmarks, a trivial
// Qt HttpServer that answers every request with the same bytes (a file).
//   orvik-servidor-trivial ARQUIVO [PORTA]   (listens on 127.0.0.1; prints the port)
#include <QAbstractHttpServer>
#include <QCoreApplication>
#include <QFile>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QTcpSocket>

#include <cstdio>

class Trivial : public QAbstractHttpServer {
public:
    explicit Trivial(QByteArray corpo) : corpo_(std::move(corpo)) {}

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override
    {
        makeResponder(request, socket).write(corpo_, "text/xml; charset=utf-8");
        return true;
    }
    void missingHandler(const QHttpServerRequest&, QTcpSocket*) override {}

private:
    QByteArray corpo_;
};

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fputs("Uso: orvik-servidor-trivial ARQUIVO [PORTA]\n", stderr);
        return 2;
    }
    QFile f(QString::fromLocal8Bit(argv[1]));
    if (!f.open(QIODevice::ReadOnly)) {
        std::fputs("orvik-servidor-trivial: arquivo ilegível\n", stderr);
        return 2;
    }
    Trivial s(f.readAll());
    const quint16 p = s.listen(QHostAddress::LocalHost, argc > 2 ? quint16(std::atoi(argv[2])) : 0);
    if (p == 0)
        return 1;
    std::printf("porta %u\n", unsigned(p));
    std::fflush(stdout);
    return app.exec();
}
