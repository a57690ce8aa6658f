#include "cli/SinaisParada.h"

#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
int g_par[2] = {-1, -1};
struct sigaction g_int, g_term;

void aoSinal(int sinal)
{
    const char c = char(sinal);
    [[maybe_unused]] ssize_t r = ::write(g_par[1], &c, 1);
}
} // namespace

TSinaisParada::TSinaisParada(QObject* parent) : QObject(parent)
{
    if (g_par[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_par) != 0)
        return;
    ::fcntl(g_par[1], F_SETFL, O_NONBLOCK);
    notificador_ = new QSocketNotifier(g_par[0], QSocketNotifier::Read, this);
    connect(notificador_, &QSocketNotifier::activated, this, [this] {
        char c = 0;
        if (::read(g_par[0], &c, 1) != 1)
            return;
        if (recebido_ == 0)
            recebido_ = int(c);
        emit parar(int(c));
    });
    struct sigaction sa = {};
    sa.sa_handler = aoSinal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(SIGINT, &sa, &g_int);
    sigaction(SIGTERM, &sa, &g_term);
}

TSinaisParada::~TSinaisParada()
{
    if (!notificador_)
        return;
    sigaction(SIGINT, &g_int, nullptr);
    sigaction(SIGTERM, &g_term, nullptr);
    delete notificador_;
    ::close(g_par[0]);
    ::close(g_par[1]);
    g_par[0] = g_par[1] = -1;
}
