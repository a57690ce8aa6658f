// orvik-central-sim: one simulated central per process.
#include "sim/CentralSimulada.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTextStream>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {
int g_sinal[2] = {-1, -1};

void aoSinal(int)
{
    const char c = 1;
    [[maybe_unused]] ssize_t r = ::write(g_sinal[1], &c, 1);
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    args.removeFirst();
    QTextStream err(stderr);
    if (args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"))) {
        QTextStream(stdout) << TOpcoesCentral::ajuda();
        return 0;
    }
    QString erro;
    const auto op = TOpcoesCentral::deArgumentos(args, erro);
    if (!op) {
        err << erro << "\n" << TOpcoesCentral::ajuda();
        return 2;
    }

    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_sinal) != 0) {
        err << "socketpair falhou\n";
        return 1;
    }
    struct sigaction sa = {};
    sa.sa_handler = aoSinal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);

    TCentralSimulada central(*op);
    if (!central.iniciar()) {
        err << "orvik-central-sim: " << central.erro() << "\n";
        return 1;
    }
    QSocketNotifier notificador(g_sinal[0], QSocketNotifier::Read);
    QObject::connect(&notificador, &QSocketNotifier::activated, &app, [&] {
        char c;
        [[maybe_unused]] ssize_t r = ::read(g_sinal[0], &c, 1);
        central.parar();
        app.quit();
    });
    QTextStream(stdout) << "orvik-central-sim: " << op->endereco << " pronto\n" << Qt::flush;
    const int rc = app.exec();
    central.parar();
    return rc;
}
