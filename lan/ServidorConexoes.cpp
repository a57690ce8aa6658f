#include "lan/ServidorConexoes.h"

#include "lan/ConstantesOrvik.h"
#include "lan/EndpointUDP.h"
#include "lan/FuncoesOrvik.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace {

// An incoming TCP line longer than this is dropped piecewise (lines are never acted on).
constexpr int kMaxLinhaTCP = 64 * 1024;
// Read from one connection per event-loop turn: a flood never starves the push's timers.
constexpr qint64 kMaxLeituraPorVez = 16 * 1024;
// What a connection may hold unread in the link (the peer is then slowed down by TCP).
constexpr qint64 kBufferLeitura = 256 * 1024;

} // namespace

TServidorConexoes::TServidorConexoes(QHostAddress endereco, TLogLink& log, std::function<QString()> ipCentralAtual,
                                     QObject* parent)
    : QObject(parent), endereco_(std::move(endereco)), log_(log), ipCentralAtual_(std::move(ipCentralAtual))
{
}

TServidorConexoes::~TServidorConexoes()
{
    // Sockets die with this object; none may call back into it on the way.
    for (auto& c : conexoes_)
        if (c.socket) {
            disconnect(c.socket, nullptr, this, nullptr);
            c.socket->abort();
            delete c.socket;
        }
    conexoes_.clear();
    if (servidor_)
        disconnect(servidor_, nullptr, this, nullptr);
}

bool TServidorConexoes::habilitar()
{
    if (!servidor_) {
        servidor_ = new QTcpServer(this);
        connect(servidor_, &QTcpServer::newConnection, this, &TServidorConexoes::aceitar);
    }
    if (servidor_->isListening())
        return true;
    if (!servidor_->listen(endereco_, ORVIK_PORTA_TCP)) {
        log_.acrescentar(QStringLiteral("TCP: não foi possível escutar a porta %1: %2")
                             .arg(ORVIK_PORTA_TCP)
                             .arg(servidor_->errorString()));
        return false;
    }
    return true;
}

bool TServidorConexoes::ativo() const { return servidor_ && servidor_->isListening(); }

void TServidorConexoes::conhecer(const QString& ip)
{
    if (!ip.isEmpty() && !conhecidas_.contains(ip))
        conhecidas_.append(ip);
}

bool TServidorConexoes::conhecida(const QString& ip) const
{
    return !ip.isEmpty() && (ip == ipCentralAtual_() || conhecidas_.contains(ip));
}

void TServidorConexoes::aceitar()
{
    while (servidor_->hasPendingConnections()) {
        QTcpSocket* s = servidor_->nextPendingConnection();
        if (!s)
            break;
        const QString ip = textoIPv4(s->peerAddress());
        const quint64 id = ++proxima_;
        s->setReadBufferSize(kBufferLeitura);
        conexoes_.append(Conexao{s, ip, {}, id});
        connect(s, &QTcpSocket::readyRead, this, [this, s] { ler(s); });
        connect(s, &QTcpSocket::disconnected, this, [this, s] { fechou(s); });
        log_.acrescentar(QStringLiteral("Novo Contexto: ") + ip);
        emit aceita(ip, id, s->state() == QAbstractSocket::ConnectedState);
    }
}

TServidorConexoes::Conexao* TServidorConexoes::conexaoDe(QTcpSocket* s)
{
    for (auto& c : conexoes_)
        if (c.socket == s)
            return &c;
    return nullptr;
}

void TServidorConexoes::ler(QTcpSocket* s)
{
    Conexao* c = conexaoDe(s);
    if (!c || c->recusada) {
        s->readAll();
        return;
    }
    c->leituraAgendada = false;
    c->pendente += s->read(kMaxLeituraPorVez);
    const QString ip = c->ip;
    const bool ehConhecida = conhecida(ip);
    bool recusar = false;
    qsizetype inicio = 0;
    qsizetype p;
    while ((p = c->pendente.indexOf('\n', inicio)) >= 0) {
        qsizetype fim = p;
        if (fim > inicio && c->pendente.at(fim - 1) == '\r')
            --fim;
        const QByteArray linha = c->pendente.mid(inicio, fim - inicio);
        inicio = p + 1;
        if (linha.isEmpty())
            ++c->vazias;
        else
            log_.acrescentar(QStringLiteral("TCP Recebido: IP: ") + ip + QStringLiteral(" Linha: ") + deBytes(linha));
        if (!ehConhecida) {
            recusar = true;
            break;
        }
    }
    c->pendente.remove(0, inicio);
    if (c->pendente.size() > kMaxLinhaTCP) {
        c->pendente.clear();
        recusar = recusar || !ehConhecida; // a stranger's overlong first line ends it too
    }
    if (recusar) {
        c->recusada = true;
        c->pendente.clear();
        log_.acrescentar(QStringLiteral("TCP: conexão de %1 encerrada: o endereço não é de uma central conhecida").arg(ip));
        s->abort(); // may end the connection at once: c is not used after this
        return;
    }
    // More waiting: read it on a later turn, after the timers that are due.
    if (s->bytesAvailable() > 0 && !c->leituraAgendada) {
        c->leituraAgendada = true;
        QPointer<QTcpSocket> sp(s);
        QMetaObject::invokeMethod(
            this,
            [this, sp] {
                if (sp)
                    ler(sp);
            },
            Qt::QueuedConnection);
    }
}

void TServidorConexoes::fechou(QTcpSocket* s)
{
    // What arrived before the close is still read (a bounded remainder).
    for (Conexao* c = conexaoDe(s); c && !c->recusada && s->bytesAvailable() > 0; c = conexaoDe(s))
        ler(s);
    QString ip;
    quint64 id = 0;
    qint64 vazias = 0;
    bool achou = false;
    for (int i = 0; i < conexoes_.size(); ++i)
        if (conexoes_[i].socket == s) {
            ip = conexoes_[i].ip;
            id = conexoes_[i].id;
            vazias = conexoes_[i].vazias;
            conexoes_.removeAt(i);
            achou = true;
            break;
        }
    s->deleteLater();
    if (!achou)
        return;
    if (vazias > 0)
        log_.acrescentar(QStringLiteral("TCP: %1 linhas vazias recebidas de %2").arg(vazias).arg(ip));
    log_.acrescentar(QStringLiteral("Contexto encerrado: ") + ip);
    emit encerrada(ip, id);
}

const TServidorConexoes::Conexao* TServidorConexoes::conexao(quint64 id) const
{
    for (const auto& c : conexoes_)
        if (c.id == id)
            return &c;
    return nullptr;
}

bool TServidorConexoes::aberta(quint64 id) const
{
    const Conexao* c = conexao(id);
    return c && c->socket && c->socket->state() == QAbstractSocket::ConnectedState;
}

bool TServidorConexoes::escrever(quint64 id, const QByteArray& dados)
{
    if (!aberta(id))
        return false;
    return conexao(id)->socket->write(dados) == dados.size();
}

void TServidorConexoes::fechar(quint64 id)
{
    if (const Conexao* c = conexao(id); c && c->socket)
        c->socket->disconnectFromHost();
}

int TServidorConexoes::abertas(const QString& ip) const
{
    int n = 0;
    for (const auto& c : conexoes_)
        if (c.ip == ip && c.socket && c.socket->state() == QAbstractSocket::ConnectedState)
            ++n;
    return n;
}
