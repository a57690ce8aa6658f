#include "lan/Main_Form.h"

TMainOrvik::TMainOrvik(const TConfiguracao& cfg, TClock& relogio, QObject* parent)
    : QObject(parent),
      cfg_(cfg),
      log_(this),
      udp_(cfg, log_, this),
      tcp_(TEndpointUDP::enderecoLocal(cfg), log_, [this] { return ipCentralAtual(); }, this),
      despacho_(relogio, log_, [this] { return ipCentralAtual(); }, this)
{
    if (cfg_.discoveryAddress.isEmpty())
        cfg_.discoveryAddress = TConfiguracao::defaultDiscoveryAddress();

    connect(&udp_, &TEndpointUDP::recebido, this, &TMainOrvik::UDPServerUDPRead);
    connect(&tcp_, &TServidorConexoes::aceita, this, &TMainOrvik::aceita);
    connect(&tcp_, &TServidorConexoes::encerrada, this, &TMainOrvik::encerrada);

    // An address that answered a discovery may open connections.
    connect(&despacho_, &TDespachoLink::addNewCentral, this, [this](const TRespostaCentral& r) {
        tcp_.conhecer(r.ip);
        emit addNewCentral(r);
    });
    connect(&despacho_, &TDespachoLink::addNewDispositivo, this, &TMainOrvik::addNewDispositivo);
    connect(&despacho_, &TDespachoLink::respostaRTS, this, &TMainOrvik::respostaRTS);
    connect(&despacho_, &TDespachoLink::capturaIRErro, this, &TMainOrvik::capturaIRErro);
    connect(&despacho_, &TDespachoLink::learningCompleto, this, &TMainOrvik::learningCompleto);
    connect(&despacho_, &TDespachoLink::erroAnaliseIR, this, &TMainOrvik::erroAnaliseIR);
    connect(&despacho_, &TDespachoLink::respostaSalvarIR, this, &TMainOrvik::respostaSalvarIR);
}

TMainOrvik::~TMainOrvik()
{
    // Nothing the pieces still do on their way out reaches this object.
    disconnect(&udp_, nullptr, this, nullptr);
    disconnect(&tcp_, nullptr, this, nullptr);
    disconnect(&despacho_, nullptr, this, nullptr);
}

QString TMainOrvik::ipCentralAtual() const
{
    const auto c = central_;
    return c ? c->IP : QString();
}

// ---- UDP ----

int TMainOrvik::DoSend(const QByteArray& xt, int Size, int MaxSize, const QString& IP)
{
    Q_UNUSED(MaxSize);
    const int n = qBound(0, Size, int(xt.size()));
    udp_.enviar(xt.left(n), IP);
    log(QStringLiteral("UDP Send: IP: ") + IP + QStringLiteral(" Pacote: ") + QString::number(n));
    return n;
}

void TMainOrvik::EnviaTextoUDP(const QString& TheMessage, const QString& IPDirect)
{
    const QByteArray b = paraAscii(TheMessage);
    udp_.enviar(b, IPDirect);
    log(QStringLiteral("UDP Texto: IP: ") + IPDirect + QStringLiteral(" Mensagem: ") + QString::fromLatin1(b));
    if (trimControle(TheMessage) == ComandoOrvik::CaptureIr)
        despacho_.capturaPedida(IPDirect);
}

void TMainOrvik::enviaTexto(const QString& texto, const QString& ip)
{
    try {
        EnviaTextoUDP(texto, ip);
    } catch (const TErroEnvioUDP& e) {
        emit erroEnvio(QStringLiteral("Send Modulos ") + e.mensagem());
    }
}

void TMainOrvik::DirectUDPIPMessage(const QString& TheMessage, const QString& IPDirect)
{
    enviaTexto(TheMessage, IPDirect);
}

void TMainOrvik::FindUDPMessage()
{
    const QByteArray q = quadroDescoberta();
    try {
        DoSend(q, int(q.size()), int(q.size()), cfg_.discoveryAddress);
    } catch (const TErroEnvioUDP& e) {
        emit erroEnvio(QStringLiteral("Send Modulos ") + e.mensagem());
    }
}

void TMainOrvik::reconhecer_central(TBancoDados* banco)
{
    if (banco)
        iniciar_tabela_central(*banco);
    log(QStringLiteral("Procurando Centrais"));
    FindUDPMessage();
}

// ---- TCP ----

void TMainOrvik::aceita(const QString& ip, quint64 conexao, bool pronta)
{
    emit conexaoNova(ip);
    if (!pronta)
        return;
    emit conexaoPronta(ip, conexao);
    // The connection is ready: the current central's starts the push.
    const auto central = central_;
    if (central && !central->IP.isEmpty() && central->IP == ip && tcp_.aberta(conexao)) {
        central->conectado = true;
        emit centralConectada(ip);
    }
}

void TMainOrvik::encerrada(const QString& ip, quint64 conexao)
{
    emit conexaoEncerrada(ip);
    emit conexaoFechada(ip, conexao);
    const auto central = central_;
    // A central that reconnected at once still holds its newer connection: the
    // close of the old one must not mark it disconnected.
    if (tcp_.ativo() && central && !central->IP.isEmpty() && central->IP == ip && tcp_.abertas(ip) == 0) {
        central->conectado = false;
        emit centralDesconectada(ip);
    }
}

bool TMainOrvik::escreverLinha(quint64 conexao, const QString& TheMessage)
{
    return tcp_.escrever(conexao, linhaTCP(TheMessage));
}

// ---- The current central ----

void TMainOrvik::RegistrarDispositivo() { DirectUDPIPMessage(ComandoOrvik::RegisterDevice, ipCentralAtual()); }

void TMainOrvik::RegistrarRTS() { DirectUDPIPMessage(ComandoOrvik::RegisterRts, ipCentralAtual()); }

void TMainOrvik::SomfyCortinaTest(int mac, int comando) { DirectUDPIPMessage(comandoRTS(mac, comando), ipCentralAtual()); }

void TMainOrvik::SalvaIRCentral(int EnderecoIR, int MACIR, const QString& IP)
{
    const QByteArray q = quadroSalvaIR(EnderecoIR, MACIR);
    DoSend(q, int(q.size()), int(q.size()), IP);
}
