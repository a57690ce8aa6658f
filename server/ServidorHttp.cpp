#include "server/ServidorHttp.h"

#include <QThread>
#include <QUrl>

#include <microhttpd.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <set>
#include <thread>

namespace {

// How far past the limit a body is read (and dropped) before the connection
// is simply closed.
constexpr qint64 kFolgaDescarte = 4;

qint64 agoraNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// One TCP connection: whether a request is in (its head complete) and since
// when it has been waiting for the next one.
struct Conexao {
    MHD_socket fd = MHD_INVALID_SOCKET;
    bool emPedido = false;
    bool atendida = false; // has had a request answered (then the idle time-out applies)
    qint64 esperaDesdeNs = 0;
    bool fechando = false;
};

QString textoEndereco(const sockaddr* sa)
{
    if (!sa)
        return {};
    char b[INET6_ADDRSTRLEN] = {};
    if (sa->sa_family == AF_INET)
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(sa)->sin_addr, b, sizeof b);
    else if (sa->sa_family == AF_INET6)
        inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(sa)->sin6_addr, b, sizeof b);
    QHostAddress h(QString::fromLatin1(b));
    bool v4 = false;
    const quint32 ip4 = h.toIPv4Address(&v4);
    return v4 ? QHostAddress(ip4).toString() : h.toString();
}

void registrar(void*, const char* fmt, va_list ap)
{
    char b[512];
    std::vsnprintf(b, sizeof b, fmt, ap);
    // connections this layer closes on purpose (limits, time-outs) are no news
    for (const char* esperado : {"detected connection closure", "reported internal error, closing",
                                 "Connection was closed while reading"})
        if (std::strstr(b, esperado))
            return;
    const qsizetype n = qsizetype(std::strlen(b));
    qWarning("orvik-cloud: http: %s", QByteArray(b, n).trimmed().constData());
}

} // namespace

QByteArray TPedidoHttp::cabecalho(const char* nome) const
{
    const char* v = MHD_lookup_connection_value(static_cast<MHD_Connection*>(conexao), MHD_HEADER_KIND, nome);
    return v ? QByteArray(v) : QByteArray();
}

// One request from its head to its completion.
struct Estado {
    std::shared_ptr<TServidorHttp::Nucleo> n;
    MHD_Connection* c = nullptr;
    TPedidoHttp pedido;
    std::mutex m;
    bool recebendo = false; // the head was seen
    bool iniciado = false;  // handed to the handler
    bool suspenso = false;
    bool pronto = false;
    bool enviado = false;
    bool descartar = false; // over the limit: the body is dropped, then refused
    qint64 descartados = 0;
    TRespostaHttp resposta;
};
using EstadoPtr = std::shared_ptr<Estado>;

struct TServidorHttp::Nucleo : std::enable_shared_from_this<TServidorHttp::Nucleo> {
    Opcoes o;
    Tratador tratador;
    RespostaExcesso excesso;
    MHD_Daemon* d = nullptr;
    int fdEscuta = -1;

    std::mutex m;
    bool vivo = true;
    std::set<Estado*> suspensos;
    std::set<Conexao*> conexoes;
    std::atomic<int> abertas{0};

    std::thread vigia;
    std::mutex mv;
    std::condition_variable cv;
    bool parar = false;

    static void* inicio(void* cls, const char* uri, MHD_Connection* c);
    static MHD_Result acesso(void* cls, MHD_Connection* c, const char* url, const char* metodo, const char* versao,
                             const char* dados, size_t* tamanho, void** conCls);
    static void concluido(void* cls, MHD_Connection* c, void** conCls, MHD_RequestTerminationCode);
    static void conexao(void* cls, MHD_Connection* c, void** socketCtx, MHD_ConnectionNotificationCode code);
    static MHD_Result enviar(MHD_Connection* c, TRespostaHttp r);
    void vigiar();
};

void* TServidorHttp::Nucleo::inicio(void* cls, const char* uri, MHD_Connection* c)
{
    auto* n = static_cast<Nucleo*>(cls);
    auto e = std::make_shared<Estado>();
    e->n = n->shared_from_this();
    e->c = c;
    const QByteArray u(uri ? uri : "");
    const qsizetype q = u.indexOf('?');
    e->pedido.caminho = QByteArray::fromPercentEncoding(q < 0 ? u : u.left(q));
    if (q >= 0)
        e->pedido.consulta = u.mid(q + 1);
    e->pedido.conexao = c;
    if (const auto* i = MHD_get_connection_info(c, MHD_CONNECTION_INFO_CLIENT_ADDRESS))
        e->pedido.endereco = textoEndereco(i->client_addr);
    return new EstadoPtr(std::move(e));
}

MHD_Result TServidorHttp::Nucleo::enviar(MHD_Connection* c, TRespostaHttp r)
{
    auto* corpo = new QByteArray(std::move(r.corpo));
    MHD_Response* resp = MHD_create_response_from_buffer_with_free_callback_cls(
        size_t(corpo->size()), corpo->data(), [](void* p) { delete static_cast<QByteArray*>(p); }, corpo);
    if (!resp) {
        delete corpo;
        return MHD_NO;
    }
    if (!r.tipo.isEmpty())
        MHD_add_response_header(resp, MHD_HTTP_HEADER_CONTENT_TYPE, r.tipo.constData());
    for (const auto& [k, v] : r.cabecalhos)
        MHD_add_response_header(resp, k.constData(), v.constData());
    if (r.fechar)
        MHD_add_response_header(resp, MHD_HTTP_HEADER_CONNECTION, "close");
    const MHD_Result ok = MHD_queue_response(c, unsigned(r.status), resp);
    MHD_destroy_response(resp);
    return ok;
}

MHD_Result TServidorHttp::Nucleo::acesso(void* cls, MHD_Connection* c, const char*, const char* metodo, const char*,
                                         const char* dados, size_t* tamanho, void** conCls)
{
    auto* n = static_cast<Nucleo*>(cls);
    auto* sp = static_cast<EstadoPtr*>(*conCls);
    if (!sp)
        return MHD_NO;
    Estado& e = **sp;
    if (!e.recebendo) {
        e.recebendo = true;
        e.pedido.metodo = metodo;
        e.pedido.inicioNs = agoraNs();
        if (const auto* i = MHD_get_connection_info(c, MHD_CONNECTION_INFO_SOCKET_CONTEXT)) {
            std::lock_guard g(n->m);
            if (auto* k = static_cast<Conexao*>(i->socket_context))
                k->emPedido = true;
        }
        const QByteArray declarado = e.pedido.cabecalho(MHD_HTTP_HEADER_CONTENT_LENGTH);
        if (!declarado.isEmpty()) {
            bool ok = false;
            const qulonglong v = declarado.trimmed().toULongLong(&ok);
            if (!ok || v > qulonglong(n->o.limiteCorpo)) {
                // Over the limit as declared: refused before any of the body is
                // read when the client waits for a go-ahead or the length is far
                // over; otherwise the body is read and dropped (never kept), so
                // that the client, still sending, gets to read the refusal.
                const bool espera = e.pedido.cabecalho(MHD_HTTP_HEADER_EXPECT).toLower().startsWith("100-continue");
                if (!ok || espera || v > qulonglong(n->o.limiteCorpo) * kFolgaDescarte) {
                    TRespostaHttp r = n->excesso(e.pedido);
                    r.fechar = true;
                    e.enviado = true;
                    return enviar(c, std::move(r));
                }
                e.descartar = true;
                return MHD_YES;
            }
            e.pedido.corpo.reserve(qsizetype(v));
        }
        return MHD_YES;
    }
    if (*tamanho != 0) {
        if (e.enviado) { // answered early: what still arrives is dropped
            *tamanho = 0;
            return MHD_YES;
        }
        if (!e.descartar && e.pedido.corpo.size() + qint64(*tamanho) > n->o.limiteCorpo) {
            e.descartar = true; // a body growing past the limit is kept no further
            e.pedido.corpo = QByteArray();
        }
        if (e.descartar) {
            e.descartados += qint64(*tamanho);
            *tamanho = 0;
            // a stream that goes on far past the limit: stop reading, close
            return e.descartados > n->o.limiteCorpo * kFolgaDescarte ? MHD_NO : MHD_YES;
        }
        e.pedido.corpo.append(dados, qsizetype(*tamanho));
        *tamanho = 0;
        return MHD_YES;
    }
    if (e.descartar && !e.enviado) {
        TRespostaHttp r = n->excesso(e.pedido);
        r.fechar = true;
        e.enviado = true;
        return enviar(c, std::move(r));
    }
    if (e.enviado)
        return MHD_YES;

    if (!e.iniciado) {
        e.iniciado = true;
        EstadoPtr self = *sp;
        n->tratador(e.pedido, [self](TRespostaHttp r) {
            Nucleo& nn = *self->n;
            std::lock_guard g(nn.m);
            std::lock_guard g2(self->m);
            if (self->pronto)
                return;
            self->resposta = std::move(r);
            self->pronto = true;
            if (self->suspenso && nn.vivo) {
                self->suspenso = false;
                nn.suspensos.erase(self.get());
                MHD_resume_connection(self->c);
            }
        });
    }
    std::lock_guard g(n->m);
    std::lock_guard g2(e.m);
    if (e.pronto) {
        e.enviado = true;
        return enviar(c, std::move(e.resposta));
    }
    if (!e.suspenso) {
        e.suspenso = true;
        n->suspensos.insert(&e);
        MHD_suspend_connection(c);
    }
    return MHD_YES;
}

void TServidorHttp::Nucleo::concluido(void* cls, MHD_Connection* c, void** conCls, MHD_RequestTerminationCode)
{
    auto* n = static_cast<Nucleo*>(cls);
    auto* sp = static_cast<EstadoPtr*>(*conCls);
    {
        std::lock_guard g(n->m);
        if (sp)
            n->suspensos.erase(sp->get());
        if (const auto* i = MHD_get_connection_info(c, MHD_CONNECTION_INFO_SOCKET_CONTEXT))
            if (auto* k = static_cast<Conexao*>(i->socket_context)) {
                k->emPedido = false;
                k->atendida = true;
                k->esperaDesdeNs = agoraNs();
            }
    }
    delete sp;
    *conCls = nullptr;
}

void TServidorHttp::Nucleo::conexao(void* cls, MHD_Connection* c, void** socketCtx, MHD_ConnectionNotificationCode code)
{
    auto* n = static_cast<Nucleo*>(cls);
    if (code == MHD_CONNECTION_NOTIFY_STARTED) {
        auto* k = new Conexao;
        if (const auto* i = MHD_get_connection_info(c, MHD_CONNECTION_INFO_CONNECTION_FD))
            k->fd = i->connect_fd;
        int um = 1;
        setsockopt(k->fd, IPPROTO_TCP, TCP_NODELAY, &um, sizeof um);
        k->esperaDesdeNs = agoraNs();
        *socketCtx = k;
        std::lock_guard g(n->m);
        n->conexoes.insert(k);
        ++n->abertas;
    } else {
        auto* k = static_cast<Conexao*>(*socketCtx);
        if (!k)
            return;
        {
            std::lock_guard g(n->m);
            n->conexoes.erase(k);
            --n->abertas;
        }
        delete k;
        *socketCtx = nullptr;
    }
}

void TServidorHttp::Nucleo::vigiar()
{
    const qint64 limite = qint64(o.cabecalhoS) * 1000000000LL;
    std::unique_lock l(mv);
    while (!parar) {
        cv.wait_for(l, std::chrono::milliseconds(200));
        if (parar)
            break;
        const qint64 agora = agoraNs();
        std::lock_guard g(m);
        for (Conexao* k : conexoes)
            if (!k->emPedido && !k->atendida && !k->fechando && agora - k->esperaDesdeNs > limite) {
                // no complete first request head in time: the connection's thread sees it closed
                k->fechando = true;
                ::shutdown(k->fd, SHUT_RDWR);
            }
    }
}

TServidorHttp::TServidorHttp(Opcoes o, Tratador tratador, RespostaExcesso excesso) : n_(std::make_shared<Nucleo>())
{
    n_->o = std::move(o);
    n_->tratador = std::move(tratador);
    n_->excesso = std::move(excesso);
}

TServidorHttp::~TServidorHttp()
{
    if (n_->vigia.joinable()) {
        {
            std::lock_guard g(n_->mv);
            n_->parar = true;
        }
        n_->cv.notify_all();
        n_->vigia.join();
    }
    if (n_->d) {
        {
            std::lock_guard g(n_->m);
            n_->vivo = false;
            for (Estado* e : n_->suspensos) {
                std::lock_guard g2(e->m);
                e->suspenso = false;
                if (!e->pronto) {
                    e->pronto = true;
                    e->resposta = TRespostaHttp{503, "text/plain; charset=utf-8", "Serviço encerrando\n", {}, true};
                }
                MHD_resume_connection(e->c);
            }
            n_->suspensos.clear();
        }
        MHD_stop_daemon(n_->d);
        n_->d = nullptr;
    }
    if (n_->fdEscuta >= 0)
        ::close(n_->fdEscuta);
}

int TServidorHttp::conexoesAbertas() const { return n_->abertas.load(); }

quint16 TServidorHttp::escutar(const QHostAddress& endereco, quint16 porta, QString* erro)
{
    auto falhar = [&](const QString& m) -> quint16 {
        if (erro)
            *erro = m;
        if (n_->fdEscuta >= 0) {
            ::close(n_->fdEscuta);
            n_->fdEscuta = -1;
        }
        return 0;
    };
    const QString alvo = QStringLiteral("%1:%2").arg(endereco.toString()).arg(porta);
    sockaddr_storage ss{};
    socklen_t len = 0;
    bool v4 = false;
    const quint32 ip4 = endereco.toIPv4Address(&v4);
    if (v4 || endereco == QHostAddress::Any) {
        auto* s4 = reinterpret_cast<sockaddr_in*>(&ss);
        s4->sin_family = AF_INET;
        s4->sin_port = htons(porta);
        s4->sin_addr.s_addr = htonl(endereco == QHostAddress::Any ? INADDR_ANY : ip4);
        len = sizeof(sockaddr_in);
    } else {
        auto* s6 = reinterpret_cast<sockaddr_in6*>(&ss);
        s6->sin6_family = AF_INET6;
        s6->sin6_port = htons(porta);
        const Q_IPV6ADDR a = endereco.toIPv6Address();
        std::memcpy(&s6->sin6_addr, &a, 16);
        len = sizeof(sockaddr_in6);
    }
    n_->fdEscuta = ::socket(ss.ss_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (n_->fdEscuta < 0)
        return falhar(QStringLiteral("Não foi possível escutar em %1").arg(alvo));
    int um = 1;
    setsockopt(n_->fdEscuta, SOL_SOCKET, SO_REUSEADDR, &um, sizeof um);
    if (::bind(n_->fdEscuta, reinterpret_cast<sockaddr*>(&ss), len) != 0 || ::listen(n_->fdEscuta, 1024) != 0)
        return falhar(QStringLiteral("Não foi possível escutar em %1").arg(alvo));
    sockaddr_storage real{};
    socklen_t rl = sizeof real;
    getsockname(n_->fdEscuta, reinterpret_cast<sockaddr*>(&real), &rl);
    const quint16 p = ntohs(real.ss_family == AF_INET ? reinterpret_cast<sockaddr_in*>(&real)->sin_port
                                                     : reinterpret_cast<sockaddr_in6*>(&real)->sin6_port);

    const Opcoes& o = n_->o;
    const int threads = o.threads > 0 ? o.threads : qBound(2, QThread::idealThreadCount(), 64);
    unsigned flags = MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_EPOLL | MHD_ALLOW_SUSPEND_RESUME | MHD_USE_ERROR_LOG;
    const bool tls = !o.certificadoPem.isEmpty() && !o.chavePem.isEmpty();
    if (tls)
        flags |= MHD_USE_TLS;
    Nucleo* n = n_.get();
    QList<MHD_OptionItem> op{
        {MHD_OPTION_EXTERNAL_LOGGER, intptr_t(&registrar), nullptr},
        {MHD_OPTION_LISTEN_SOCKET, n_->fdEscuta, nullptr},
        {MHD_OPTION_CONNECTION_TIMEOUT, o.ociosoS, nullptr},
        {MHD_OPTION_PER_IP_CONNECTION_LIMIT, o.conexoesPorEndereco, nullptr},
        {MHD_OPTION_CONNECTION_LIMIT, o.conexoesMaximas, nullptr},
        {MHD_OPTION_CONNECTION_MEMORY_LIMIT, 64 * 1024, nullptr},
        {MHD_OPTION_URI_LOG_CALLBACK, intptr_t(&Nucleo::inicio), n},
        {MHD_OPTION_NOTIFY_COMPLETED, intptr_t(&Nucleo::concluido), n},
        {MHD_OPTION_NOTIFY_CONNECTION, intptr_t(&Nucleo::conexao), n},
    };
    if (threads > 1)
        op.append({MHD_OPTION_THREAD_POOL_SIZE, threads, nullptr});
    if (tls) {
        op.append({MHD_OPTION_HTTPS_MEM_KEY, 0, const_cast<char*>(o.chavePem.constData())});
        op.append({MHD_OPTION_HTTPS_MEM_CERT, 0, const_cast<char*>(o.certificadoPem.constData())});
    }
    op.append({MHD_OPTION_END, 0, nullptr});
    n_->d = MHD_start_daemon(flags, 0, nullptr, nullptr, &Nucleo::acesso, n, MHD_OPTION_ARRAY, op.data(), MHD_OPTION_END);
    if (!n_->d)
        return falhar(tls ? QStringLiteral("Não foi possível iniciar o serviço TLS em %1").arg(alvo)
                          : QStringLiteral("Não foi possível escutar em %1").arg(alvo));
    n_->vigia = std::thread([n] { n->vigiar(); });
    return p;
}
