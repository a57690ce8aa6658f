// orvik-carga: a keep-alive HTTP load client for the service benchmarks.
// N clients (one thread and one connection each) send the same request over
// and over for a given time or count, and the rates and latencies are
// printed. Loopback only.
//
//   orvik-carga --url http://127.0.0.1:PORT/caminho --body FILE [--user U --password P]
//               [--clients N] [--seconds S | --requests N] [--quickack] [--dump FILE]
//               [--soap-action OP] [--min-bytes N]
#include <QByteArray>
#include <QFile>
#include <QUrl>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using Relogio = std::chrono::steady_clock;

struct Opcoes {
    QUrl url;
    QByteArray corpo;
    QByteArray usuario, senha, acao;
    int clientes = 1;
    double segundos = 5;
    long pedidos = 0; // 0: by time
    bool quickack = false;
    QString dump;
    long minBytes = 0;
};

struct Resultado {
    std::vector<double> latenciasUs;
    long erros = 0;
    long bytes = 0;
};

int conectar(const Opcoes& o, bool quickack)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(quint16(o.url.port(80)));
    if (inet_pton(AF_INET, o.url.host().toLatin1().constData(), &a.sin_addr) != 1) {
        std::fprintf(stderr, "orvik-carga: endereço inválido\n");
        std::exit(2);
    }
    if ((ntohl(a.sin_addr.s_addr) >> 24) != 127) {
        std::fprintf(stderr, "orvik-carga: só endereços de loopback (127.0.0.0/8)\n");
        std::exit(2);
    }
    if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        ::close(fd);
        return -1;
    }
    int um = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &um, sizeof um);
    if (quickack)
        setsockopt(fd, IPPROTO_TCP, TCP_QUICKACK, &um, sizeof um);
    return fd;
}

// Reads one answer; false on a closed connection or a malformed answer.
bool lerResposta(int fd, bool quickack, std::string& buf, int* status, std::string* corpo)
{
    size_t fimCab = std::string::npos;
    char tmp[65536];
    for (;;) {
        fimCab = buf.find("\r\n\r\n");
        if (fimCab != std::string::npos)
            break;
        const ssize_t n = ::recv(fd, tmp, sizeof tmp, 0);
        if (quickack) {
            int um = 1;
            setsockopt(fd, IPPROTO_TCP, TCP_QUICKACK, &um, sizeof um);
        }
        if (n <= 0)
            return false;
        buf.append(tmp, size_t(n));
    }
    if (buf.size() < 12)
        return false;
    *status = std::atoi(buf.c_str() + 9);
    size_t tamanho = 0;
    {
        std::string cab = buf.substr(0, fimCab);
        std::transform(cab.begin(), cab.end(), cab.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        const size_t p = cab.find("\r\ncontent-length:");
        if (p == std::string::npos)
            return false;
        tamanho = size_t(std::strtoull(cab.c_str() + p + 17, nullptr, 10));
    }
    const size_t total = fimCab + 4 + tamanho;
    while (buf.size() < total) {
        const ssize_t n = ::recv(fd, tmp, sizeof tmp, 0);
        if (quickack) {
            int um = 1;
            setsockopt(fd, IPPROTO_TCP, TCP_QUICKACK, &um, sizeof um);
        }
        if (n <= 0)
            return false;
        buf.append(tmp, size_t(n));
    }
    if (corpo)
        *corpo = buf.substr(fimCab + 4, tamanho);
    buf.erase(0, total);
    return true;
}

void usar()
{
    std::fputs("Uso: orvik-carga --url http://127.0.0.1:PORTA/caminho --body ARQUIVO [--user U --password P]\n"
               "                 [--clients N] [--seconds S | --requests N] [--quickack] [--dump ARQUIVO]\n"
               "                 [--soap-action OP] [--min-bytes N]\n",
               stderr);
    std::exit(2);
}

} // namespace

int main(int argc, char** argv)
{
    Opcoes o;
    QString arquivoCorpo;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto valor = [&]() -> const char* {
            if (i + 1 >= argc)
                usar();
            return argv[++i];
        };
        if (a == "--url")
            o.url = QUrl(QString::fromLocal8Bit(valor()));
        else if (a == "--body")
            arquivoCorpo = QString::fromLocal8Bit(valor());
        else if (a == "--user")
            o.usuario = valor();
        else if (a == "--password")
            o.senha = valor();
        else if (a == "--clients")
            o.clientes = std::max(1, std::atoi(valor()));
        else if (a == "--seconds")
            o.segundos = std::atof(valor());
        else if (a == "--requests")
            o.pedidos = std::atol(valor());
        else if (a == "--quickack")
            o.quickack = true;
        else if (a == "--dump")
            o.dump = QString::fromLocal8Bit(valor());
        else if (a == "--soap-action")
            o.acao = valor();
        else if (a == "--min-bytes")
            o.minBytes = std::atol(valor());
        else
            usar();
    }
    if (!o.url.isValid() || arquivoCorpo.isEmpty())
        usar();
    QFile f(arquivoCorpo);
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "orvik-carga: não foi possível ler %s\n", qPrintable(arquivoCorpo));
        return 2;
    }
    o.corpo = f.readAll();

    QByteArray pedido = "POST " + o.url.path(QUrl::FullyEncoded).toLatin1() + " HTTP/1.1\r\nHost: "
        + o.url.authority().toLatin1() + "\r\nContent-Type: text/xml; charset=utf-8\r\nContent-Length: "
        + QByteArray::number(o.corpo.size()) + "\r\n";
    if (!o.acao.isEmpty())
        pedido += "SOAPAction: \"urn:orvikvelantra#" + o.acao + "\"\r\n";
    if (!o.usuario.isEmpty())
        pedido += "Authorization: Basic " + (o.usuario + ':' + o.senha).toBase64() + "\r\n";
    pedido += "\r\n" + o.corpo;

    std::vector<Resultado> res(size_t(o.clientes));
    std::atomic<long> restantes{o.pedidos > 0 ? o.pedidos : -1};
    std::atomic<bool> dumpFeito{false};
    std::mutex mDump;
    const auto inicio = Relogio::now();
    const auto prazo = inicio + std::chrono::duration<double>(o.pedidos > 0 ? 3600.0 : o.segundos);
    std::vector<std::thread> ts;
    for (int k = 0; k < o.clientes; ++k) {
        ts.emplace_back([&, k] {
            Resultado& r = res[size_t(k)];
            r.latenciasUs.reserve(200000);
            int fd = -1;
            std::string buf;
            while (Relogio::now() < prazo) {
                if (o.pedidos > 0 && restantes.fetch_sub(1) <= 0)
                    break;
                if (fd < 0) {
                    fd = conectar(o, o.quickack);
                    buf.clear();
                    if (fd < 0) {
                        ++r.erros;
                        std::this_thread::sleep_for(std::chrono::milliseconds(10));
                        continue;
                    }
                }
                const auto t0 = Relogio::now();
                if (::send(fd, pedido.constData(), size_t(pedido.size()), MSG_NOSIGNAL) != pedido.size()) {
                    ::close(fd);
                    fd = -1;
                    ++r.erros;
                    continue;
                }
                int status = 0;
                std::string corpo;
                const bool querCorpo = !o.dump.isEmpty() && !dumpFeito.load();
                if (!lerResposta(fd, o.quickack, buf, &status, (querCorpo || o.minBytes) ? &corpo : nullptr)) {
                    ::close(fd);
                    fd = -1;
                    ++r.erros;
                    continue;
                }
                const auto t1 = Relogio::now();
                if (status != 200 || (o.minBytes && long(corpo.size()) < o.minBytes)) {
                    ++r.erros;
                    continue;
                }
                r.latenciasUs.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
                r.bytes += long(corpo.size());
                if (querCorpo) {
                    std::lock_guard g(mDump);
                    if (!dumpFeito.exchange(true)) {
                        QFile d(o.dump);
                        if (d.open(QIODevice::WriteOnly))
                            d.write(corpo.data(), qint64(corpo.size()));
                    }
                }
            }
            if (fd >= 0)
                ::close(fd);
        });
    }
    for (auto& t : ts)
        t.join();
    const double duracao = std::chrono::duration<double>(Relogio::now() - inicio).count();
    std::vector<double> todas;
    long erros = 0;
    for (const auto& r : res) {
        todas.insert(todas.end(), r.latenciasUs.begin(), r.latenciasUs.end());
        erros += r.erros;
    }
    std::sort(todas.begin(), todas.end());
    auto pct = [&](double p) { return todas.empty() ? 0.0 : todas[std::min(todas.size() - 1, size_t(p * double(todas.size())))]; };
    std::printf("clients=%d quickack=%d requests=%zu errors=%ld seconds=%.2f rate=%.0f p50_ms=%.3f p99_ms=%.3f max_ms=%.3f\n",
                o.clientes, o.quickack ? 1 : 0, todas.size(), erros, duracao, double(todas.size()) / duracao,
                pct(0.50) / 1000, pct(0.99) / 1000, todas.empty() ? 0.0 : todas.back() / 1000);
    return erros > 0 && todas.empty() ? 1 : 0;
}
