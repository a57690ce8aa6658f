#include "lan/Main_Form.h"

#include "ir/FuncoesIR.h"
#include "model/Clock.h"

#include <QNetworkDatagram>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>

namespace {

constexpr int kMaxLinhasLog = 20000;
// An incoming TCP line longer than this is dropped piecewise (lines are never acted on).
constexpr int kMaxLinhaTCP = 64 * 1024;
// Read from one connection per event-loop turn: a flood never starves the push's timers.
constexpr qint64 kMaxLeituraPorVez = 16 * 1024;
// What a connection may hold unread in the link (the peer is then slowed down by TCP).
constexpr qint64 kBufferLeitura = 256 * 1024;

QString ipv4(const QHostAddress& a)
{
    bool ok = false;
    const quint32 v4 = a.toIPv4Address(&ok);
    return ok ? QHostAddress(v4).toString() : a.toString();
}

} // namespace

TErroEnvioUDP::TErroEnvioUDP(const QString& texto) : std::runtime_error(texto.toStdString()), texto_(texto) {}

TMainOrvik::TMainOrvik(const TConfiguracao& cfg, QObject* parent) : QObject(parent), cfg_(cfg)
{
    if (cfg_.discoveryAddress.isEmpty())
        cfg_.discoveryAddress = TConfiguracao::defaultDiscoveryAddress();

    udpServer_ = new QUdpSocket(this);
    if (udpServer_->bind(enderecoLocal(), ORVIK_PORTA_UDP,
                         QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint)) {
        udpServer_->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 256 * 1024);
        connect(udpServer_, &QUdpSocket::readyRead, this, &TMainOrvik::lerDatagramas);
    } else {
        erroUdp_ = udpServer_->errorString();
        log(QStringLiteral("UDP: não foi possível escutar a porta %1: %2").arg(ORVIK_PORTA_UDP).arg(erroUdp_));
    }

    udpClient_ = new QUdpSocket(this);
    // With a bind address the sender must use it too: failing that it would
    // silently send from another address.
    if (!cfg_.bindAddress.isEmpty()
        && !udpClient_->bind(QHostAddress(cfg_.bindAddress), 0,
                             QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint)) {
        const QString erro = udpClient_->errorString();
        log(QStringLiteral("UDP: não foi possível enviar pelo endereço %1: %2").arg(cfg_.bindAddress, erro));
        erroEnvioUdp_ = erro;
        if (erroUdp_.isEmpty())
            erroUdp_ = QStringLiteral("envio pelo endereço %1: %2").arg(cfg_.bindAddress, erro);
    }
}

TMainOrvik::~TMainOrvik()
{
    // Sockets die with this object; none may call back into it on the way.
    for (auto& c : conexoes_)
        if (c.socket) {
            disconnect(c.socket, nullptr, this, nullptr);
            c.socket->abort();
            delete c.socket;
        }
    conexoes_.clear();
    if (tcpServer_)
        disconnect(tcpServer_, nullptr, this, nullptr);
    disconnect(udpServer_, nullptr, this, nullptr);
}

QHostAddress TMainOrvik::enderecoLocal() const
{
    return cfg_.bindAddress.isEmpty() ? QHostAddress(QHostAddress::AnyIPv4) : QHostAddress(cfg_.bindAddress);
}

// ---- Diagnostic data ----

void TMainOrvik::log(const QString& linha)
{
    memoLog_.append(linha);
    if (memoLog_.size() > kMaxLinhasLog)
        memoLog_.remove(0, memoLog_.size() - kMaxLinhasLog);
    emit linhaLog(linha);
}

void TMainOrvik::setEditIP(const QString& ip)
{
    if (editIP_ == ip)
        return;
    editIP_ = ip;
    emit editIPChanged(ip);
}

bool TMainOrvik::udpAtivo() const
{
    return udpServer_ && udpServer_->state() == QAbstractSocket::BoundState && erroEnvioUdp_.isEmpty();
}

void TMainOrvik::setCentralAtual(const std::shared_ptr<Tcentral>& central) { central_ = central; }

QString TMainOrvik::ipCentralAtual() const
{
    const auto c = central_;
    return c ? c->IP : QString();
}

// ---- UDP sending ----

int TMainOrvik::DoSend(const QByteArray& xt, int Size, int MaxSize, const QString& IP)
{
    Q_UNUSED(MaxSize);
    const int n = qBound(0, Size, int(xt.size()));
    const QByteArray buffer = xt.left(n);
    const QHostAddress destino(IP);
    if (destino.isNull() || destino.protocol() != QAbstractSocket::IPv4Protocol)
        throw TErroEnvioUDP(QStringLiteral("Endereço IP inválido: \"%1\"").arg(IP));
    if (udpClient_->writeDatagram(buffer, destino, ORVIK_PORTA_UDP) < 0)
        throw TErroEnvioUDP(udpClient_->errorString());
    log(QStringLiteral("UDP Send: IP: ") + IP + QStringLiteral(" Pacote: ") + QString::number(n));
    return n;
}

bool TMainOrvik::EnviaQuadro(const QByteArray& quadro, const QString& IP)
{
    try {
        DoSend(quadro, int(quadro.size()), int(quadro.size()), IP);
        return true;
    } catch (const TErroEnvioUDP& e) {
        emit erroEnvio(QStringLiteral("Send Modulos ") + e.mensagem());
        return false;
    }
}

void TMainOrvik::EnviaTextoUDP(const QString& TheMessage, const QString& IPDirect)
{
    const QByteArray b = paraAscii(TheMessage);
    const QHostAddress destino(IPDirect);
    if (destino.isNull() || destino.protocol() != QAbstractSocket::IPv4Protocol)
        throw TErroEnvioUDP(QStringLiteral("Endereço IP inválido: \"%1\"").arg(IPDirect));
    if (udpClient_->writeDatagram(b, destino, ORVIK_PORTA_UDP) < 0)
        throw TErroEnvioUDP(udpClient_->errorString());
    log(QStringLiteral("UDP Texto: IP: ") + IPDirect + QStringLiteral(" Mensagem: ") + QString::fromLatin1(b));
    if (trimControle(TheMessage) == ComandoOrvik::CaptureIr)
        capturaAte_.insert(IPDirect, TClock::instance().nowMs() + janelaCapturaMs);
}

bool TMainOrvik::capturaAberta(const QString& IP) const
{
    const auto it = capturaAte_.constFind(IP);
    return it != capturaAte_.constEnd() && TClock::instance().nowMs() <= it.value();
}

void TMainOrvik::enviaTexto(const QString& texto, const QString& ip)
{
    try {
        EnviaTextoUDP(texto, ip);
    } catch (const TErroEnvioUDP& e) {
        emit erroEnvio(QStringLiteral("Send Modulos ") + e.mensagem());
    }
}

void TMainOrvik::FindUDPMessage() { EnviaQuadro(quadroDescoberta(), cfg_.discoveryAddress); }

void TMainOrvik::DirectUDPIPMessage(const QString& TheMessage, const QString& IPDirect)
{
    enviaTexto(TheMessage, IPDirect);
}

void TMainOrvik::DirectUDPMessage(const QString& TheMessage) { enviaTexto(TheMessage, cfg_.discoveryAddress); }

void TMainOrvik::BroadcastUDPMessage(const QString& TheMessage) { DirectUDPMessage(TheMessage); }

void TMainOrvik::reconhecer_central(TBancoDados* banco)
{
    if (banco)
        iniciar_tabela_central(*banco);
    log(QStringLiteral("Procurando Centrais"));
    FindUDPMessage();
}

// ---- UDP receiving ----

void TMainOrvik::lerDatagramas()
{
    while (udpServer_->hasPendingDatagrams()) {
        const QNetworkDatagram dg = udpServer_->receiveDatagram();
        const QString ip = ipv4(dg.senderAddress());
        if (dg.data().size() > ORVIK_MAX_DATAGRAMA) {
            log(QStringLiteral("UDP: datagrama de %1 bytes de %2 descartado (máximo %3)")
                    .arg(dg.data().size())
                    .arg(ip)
                    .arg(ORVIK_MAX_DATAGRAMA));
            continue;
        }
        UDPServerUDPRead(dg.data(), ip);
    }
}

void TMainOrvik::UDPServerUDPRead(const QByteArray& dados, const QString& ipRemetente)
{
    if (dados.size() > ORVIK_MAX_DATAGRAMA)
        return;
    const TDespachoDatagrama tipo = classificarDatagrama(dados);
    if (tipo.texto)
        ProcessaTCPMsg(ipRemetente, deBytes(dados));
    if (tipo.descoberta)
        AdicionaCentral(ipRemetente, GetMAC(dados), GetName(dados), GetVersion(dados));
    bool analisar = tipo.irAprendido && deCentralAtual(ipRemetente, QStringLiteral("sinal IR aprendido"));
    if (analisar && !capturaAberta(ipRemetente)) {
        // Not asked for: no analysis (it also writes files).
        log(QStringLiteral("Ignorado (sinal IR aprendido) de ") + ipRemetente
            + QStringLiteral(": nenhuma captura IR foi pedida"));
        analisar = false;
    }
    if (analisar) {
        QString codigo;
        try {
            codigo = GetIRfromSignal(dados);
        } catch (const std::exception& e) {
            codigo.clear();
            log(QStringLiteral("IR: falha na análise: ") + QString::fromUtf8(e.what()));
            emit erroAnaliseIR(QStringLiteral("M_AV_MSG_BIBLIOTECANAOENCONTRADA"));
        }
        memoLearning_ = codigo;
        emit memoLearningChanged(codigo);
        emit learningCompleto(codigo);
    }
    if (tipo.statusIR && deCentralAtual(ipRemetente, QStringLiteral("status de gravação IR"))) {
        const int codigo = quint8(dados.at(3));
        emit respostaSalvarIR(codigo, textoStatusCentral(codigo));
    }
}

QString TMainOrvik::GetIRfromSignal(const QByteArray& datagrama)
{
    if (analisador_)
        return analisador_(datagrama);
    return ::GetIRfromSignal(datagrama);
}

void TMainOrvik::AdicionaCentral(const QString& IP, const QString& MAC, const QString& Nome, const QString& Versao)
{
    setEditIP(IP);
    conhecerCentral(IP);
    log(QStringLiteral("Orvik Respondido: IP: ") + IP + QStringLiteral(" MAC: ") + MAC + QStringLiteral(" Nome: ")
        + Nome + QStringLiteral(" Versão: ") + Versao);
    emit addNewCentral(TRespostaCentral{MAC, IP, Nome, Versao});
}

bool TMainOrvik::deCentralAtual(const QString& ip, const QString& oque)
{
    const QString atual = ipCentralAtual();
    if (!atual.isEmpty() && atual == ip)
        return true;
    log(QStringLiteral("Ignorado (") + oque + QStringLiteral(") de ") + ip
        + (atual.isEmpty() ? QStringLiteral(": nenhuma central selecionada")
                           : QStringLiteral(": a central selecionada é ") + atual));
    return false;
}

void TMainOrvik::ProcessaTCPMsg(const QString& ip, const QString& msg)
{
    if (msg.startsWith(RespostaOrvik::Registered)) {
        if (!deCentralAtual(ip, QStringLiteral("registro de dispositivo")))
            return;
        const auto r = lerRegistroDispositivo(msg);
        if (!r) {
            log(QStringLiteral("Registro de dispositivo ignorado (valor ausente ou inválido): ") + trimControle(msg));
            return;
        }
        NumberMac = r->mac;
        NumberVersao = r->versao;
        NumberTipo = r->tipo;
        log(QStringLiteral("Dispositivo registrado: MAC: %1 Versão: %2 Tipo: %3").arg(r->mac).arg(r->versao).arg(r->tipo));
        emit addNewDispositivo(r->tipo, QString::number(r->versao), r->mac);
    } else if (msg.startsWith(RespostaOrvik::RegisterRts)) {
        if (!deCentralAtual(ip, QStringLiteral("resposta RTS")))
            return;
        emit respostaRTS(msg.startsWith(RespostaOrvik::RegisterRtsOk));
    } else if (msg.startsWith(RespostaOrvik::CaptureIrError)) {
        if (!deCentralAtual(ip, QStringLiteral("erro de captura IR")))
            return;
        capturaAte_.remove(ip);
        emit capturaIRErro();
    }
}

// ---- TCP ----

bool TMainOrvik::HabilitaServidorTCP()
{
    if (!tcpServer_) {
        tcpServer_ = new QTcpServer(this);
        connect(tcpServer_, &QTcpServer::newConnection, this, &TMainOrvik::novaConexao);
    }
    if (tcpServer_->isListening())
        return true;
    if (!tcpServer_->listen(enderecoLocal(), ORVIK_PORTA_TCP)) {
        log(QStringLiteral("TCP: não foi possível escutar a porta %1: %2")
                .arg(ORVIK_PORTA_TCP)
                .arg(tcpServer_->errorString()));
        return false;
    }
    return true;
}

void TMainOrvik::DesHabilitaServidorTCP() {}

bool TMainOrvik::servidorTCPAtivo() const { return tcpServer_ && tcpServer_->isListening(); }

void TMainOrvik::conhecerCentral(const QString& IP)
{
    if (!IP.isEmpty() && !centraisConhecidas_.contains(IP))
        centraisConhecidas_.append(IP);
}

bool TMainOrvik::centralConhecida(const QString& IP) const
{
    return !IP.isEmpty() && (IP == ipCentralAtual() || centraisConhecidas_.contains(IP));
}

void TMainOrvik::novaConexao()
{
    while (tcpServer_->hasPendingConnections()) {
        QTcpSocket* s = tcpServer_->nextPendingConnection();
        if (!s)
            break;
        const QString ip = ipv4(s->peerAddress());
        const quint64 id = ++proximaConexao_;
        s->setReadBufferSize(kBufferLeitura);
        conexoes_.append(Conexao{s, ip, {}, id});
        connect(s, &QTcpSocket::readyRead, this, [this, s] { lerLinhas(s); });
        connect(s, &QTcpSocket::disconnected, this, [this, s] { conexaoFechou(s); });
        log(QStringLiteral("Novo Contexto: ") + ip);
        emit conexaoNova(ip);
        if (s->state() == QAbstractSocket::ConnectedState)
            emit conexaoPronta(ip, id);
        // The connection is ready: the current central's starts the push.
        const auto central = central_;
        if (central && !central->IP.isEmpty() && central->IP == ip && s->state() == QAbstractSocket::ConnectedState) {
            central->conectado = true;
            emit centralConectada(ip);
        }
    }
}

TMainOrvik::Conexao* TMainOrvik::conexaoDe(QTcpSocket* s)
{
    for (auto& c : conexoes_)
        if (c.socket == s)
            return &c;
    return nullptr;
}

void TMainOrvik::lerLinhas(QTcpSocket* s)
{
    Conexao* c = conexaoDe(s);
    if (!c || c->recusada) {
        s->readAll();
        return;
    }
    c->leituraAgendada = false;
    c->pendente += s->read(kMaxLeituraPorVez);
    const QString ip = c->ip;
    const bool conhecida = centralConhecida(ip);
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
            log(QStringLiteral("TCP Recebido: IP: ") + ip + QStringLiteral(" Linha: ") + deBytes(linha));
        if (!conhecida) {
            recusar = true;
            break;
        }
    }
    c->pendente.remove(0, inicio);
    if (c->pendente.size() > kMaxLinhaTCP) {
        c->pendente.clear();
        recusar = recusar || !conhecida; // a stranger's overlong first line ends it too
    }
    if (recusar) {
        c->recusada = true;
        c->pendente.clear();
        log(QStringLiteral("TCP: conexão de %1 encerrada: o endereço não é de uma central conhecida").arg(ip));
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
                    lerLinhas(sp);
            },
            Qt::QueuedConnection);
    }
}

void TMainOrvik::conexaoFechou(QTcpSocket* s)
{
    // What arrived before the close is still read (a bounded remainder).
    for (Conexao* c = conexaoDe(s); c && !c->recusada && s->bytesAvailable() > 0; c = conexaoDe(s))
        lerLinhas(s);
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
        log(QStringLiteral("TCP: %1 linhas vazias recebidas de %2").arg(vazias).arg(ip));
    log(QStringLiteral("Contexto encerrado: ") + ip);
    emit conexaoEncerrada(ip);
    emit conexaoFechada(ip, id);
    const auto central = central_;
    // A central that reconnected at once still holds its newer connection: the
    // close of the old one must not mark it disconnected.
    if (servidorTCPAtivo() && central && !central->IP.isEmpty() && central->IP == ip
        && conexoesAbertas(ip) == 0) {
        central->conectado = false;
        emit centralDesconectada(ip);
    }
}

int TMainOrvik::DirectTCPMessage(const QString& IP, const QString& TheMessage)
{
    if (IP.isEmpty() || !tcpServer_)
        return 0;
    const QByteArray linha = linhaTCP(TheMessage);
    int n = 0;
    const auto lista = conexoes_;
    for (const auto& c : lista) {
        if (c.ip != IP || !c.socket || c.socket->state() != QAbstractSocket::ConnectedState)
            continue;
        if (c.socket->write(linha) == linha.size())
            ++n;
    }
    return n;
}

void TMainOrvik::BroadcastTCPMsg(const QString& TheMessage)
{
    if (!tcpServer_)
        return;
    const QString texto = trimControle(TheMessage);
    const QByteArray b = paraAscii(texto);
    const auto lista = conexoes_;
    for (const auto& c : lista) {
        if (!c.socket)
            continue;
        c.socket->write(b);
        log(texto);
    }
}

void TMainOrvik::DesconectaTCP(const QString& IP)
{
    const auto lista = conexoes_;
    for (const auto& c : lista)
        if (c.ip == IP && c.socket)
            c.socket->disconnectFromHost();
}

void TMainOrvik::DesconectarCentral(const QString& IP)
{
    const auto lista = conexoes_;
    for (const auto& c : lista)
        if (c.ip == IP && c.socket && c.socket->state() == QAbstractSocket::ConnectedState)
            c.socket->disconnectFromHost();
}

int TMainOrvik::conexoesAbertas(const QString& IP) const
{
    int n = 0;
    for (const auto& c : conexoes_)
        if (c.ip == IP && c.socket && c.socket->state() == QAbstractSocket::ConnectedState)
            ++n;
    return n;
}

const TMainOrvik::Conexao* TMainOrvik::conexao(quint64 id) const
{
    for (const auto& c : conexoes_)
        if (c.id == id)
            return &c;
    return nullptr;
}

bool TMainOrvik::conexaoAberta(quint64 id) const
{
    const Conexao* c = conexao(id);
    return c && c->socket && c->socket->state() == QAbstractSocket::ConnectedState;
}

bool TMainOrvik::escreverLinha(quint64 id, const QString& TheMessage)
{
    if (!conexaoAberta(id))
        return false;
    const QByteArray linha = linhaTCP(TheMessage);
    QTcpSocket* s = conexao(id)->socket;
    return s->write(linha) == linha.size();
}

void TMainOrvik::fecharConexao(quint64 id)
{
    if (const Conexao* c = conexao(id); c && c->socket)
        c->socket->disconnectFromHost();
}

QStringList TMainOrvik::conexoes() const
{
    QStringList out;
    for (const auto& c : conexoes_)
        if (c.socket && c.socket->state() == QAbstractSocket::ConnectedState)
            out.append(c.ip);
    return out;
}

// ---- The current central ----

void TMainOrvik::SolicitaConexao()
{
    log(QStringLiteral("Solicitando Conexão"));
    DirectUDPIPMessage(ComandoOrvik::GetConfigDataTcp, ipCentralAtual());
}

void TMainOrvik::SolicitaDesConexao() { DirectTCPMessage(ipCentralAtual(), ComandoOrvik::ExitConfig); }

bool TMainOrvik::Conectado() const
{
    const auto c = central_;
    return c && c->conectado;
}

QCoro::Task<> TMainOrvik::AbreConexaoCentral(int segundaPausaMs)
{
    QPointer<TMainOrvik> self(this);
    SolicitaConexao();
    co_await TClock::instance().pause(200);
    if (!self)
        co_return;
    HabilitaServidorTCP();
    co_await TClock::instance().pause(segundaPausaMs);
    if (!self)
        co_return;
    SolicitaConexao();
}

// ---- Registration, curtains, IR ----

void TMainOrvik::RegistrarDispositivo() { DirectUDPIPMessage(ComandoOrvik::RegisterDevice, ipCentralAtual()); }

void TMainOrvik::RegistrarRTS() { DirectUDPIPMessage(ComandoOrvik::RegisterRts, ipCentralAtual()); }

void TMainOrvik::SomfyCortinaTest(int mac, int comando) { DirectUDPIPMessage(comandoRTS(mac, comando), ipCentralAtual()); }

void TMainOrvik::CapturarIR() { DirectUDPIPMessage(ComandoOrvik::CaptureIr, ipCentralAtual()); }

void TMainOrvik::TestaIR(int macIav, int key) { DirectUDPIPMessage(comandoTestaIR(macIav, key), ipCentralAtual()); }

void TMainOrvik::SalvaIRCentral(int EnderecoIR, int MACIR, const QString& IP)
{
    const QByteArray q = quadroSalvaIR(EnderecoIR, MACIR);
    DoSend(q, int(q.size()), int(q.size()), IP);
}

// ---- Clock and access interface ----

void TMainOrvik::DirectUDPSetTime(const QString& IPDirect) { DirectUDPSetTime(IPDirect, QDateTime::currentDateTime()); }

void TMainOrvik::DirectUDPSetTime(const QString& IPDirect, const QDateTime& agora)
{
    EnviaQuadro(quadroRelogio(agora), IPDirect);
}

void TMainOrvik::DirectUDPIPMessageIATConfig(int MAC, const QString& IPDirect, int CFG)
{
    EnviaQuadro(quadroIATConfig(MAC, CFG), IPDirect);
}

void TMainOrvik::DirectUDPIPMessageIAT(int MAC, const QString& IPDirect)
{
    EnviaQuadro(quadroIATLimpaSenhas(MAC), IPDirect);
}

bool TMainOrvik::DirectUDPSendSenhaIAT(int MAC, const QString& IPDirect, int Indice, const QString& Senha)
{
    const auto q = quadroSenhaIAT(MAC, Indice, Senha);
    if (!q) {
        const QString msg = QStringLiteral("A senha %1 da interface de acesso %2 contém caracteres que não são "
                                           "dígitos e não foi enviada. Use apenas números (0-9).")
                                .arg(Indice + 1)
                                .arg(MAC);
        log(msg);
        emit senhaRecusada(msg);
        return false;
    }
    return EnviaQuadro(*q, IPDirect);
}
