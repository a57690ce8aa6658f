#include "lan/EndpointUDP.h"

#include "lan/ConstantesOrvik.h"

#include <QNetworkDatagram>
#include <QUdpSocket>
#include <QVariant>

TErroEnvioUDP::TErroEnvioUDP(const QString& texto) : std::runtime_error(texto.toStdString()), texto_(texto) {}

QString textoIPv4(const QHostAddress& a)
{
    bool ok = false;
    const quint32 v4 = a.toIPv4Address(&ok);
    return ok ? QHostAddress(v4).toString() : a.toString();
}

QHostAddress TEndpointUDP::enderecoLocal(const TConfiguracao& cfg)
{
    return cfg.bindAddress.isEmpty() ? QHostAddress(QHostAddress::AnyIPv4) : QHostAddress(cfg.bindAddress);
}

TEndpointUDP::TEndpointUDP(const TConfiguracao& cfg, TLogLink& log, QObject* parent) : QObject(parent), log_(log)
{
    escuta_ = new QUdpSocket(this);
    if (escuta_->bind(enderecoLocal(cfg), ORVIK_PORTA_UDP,
                      QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint)) {
        escuta_->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 256 * 1024);
        connect(escuta_, &QUdpSocket::readyRead, this, &TEndpointUDP::ler);
    } else {
        erro_ = escuta_->errorString();
        log_.acrescentar(QStringLiteral("UDP: não foi possível escutar a porta %1: %2").arg(ORVIK_PORTA_UDP).arg(erro_));
    }

    envio_ = new QUdpSocket(this);
    // With a bind address the sender must use it too: failing that it would
    // silently send from another address.
    if (!cfg.bindAddress.isEmpty()
        && !envio_->bind(QHostAddress(cfg.bindAddress), 0,
                         QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint)) {
        const QString erro = envio_->errorString();
        log_.acrescentar(QStringLiteral("UDP: não foi possível enviar pelo endereço %1: %2").arg(cfg.bindAddress, erro));
        erroEnvio_ = erro;
        if (erro_.isEmpty())
            erro_ = QStringLiteral("envio pelo endereço %1: %2").arg(cfg.bindAddress, erro);
    }
}

TEndpointUDP::~TEndpointUDP() { disconnect(escuta_, nullptr, this, nullptr); }

bool TEndpointUDP::ativo() const
{
    return escuta_->state() == QAbstractSocket::BoundState && erroEnvio_.isEmpty();
}

void TEndpointUDP::enviar(const QByteArray& dados, const QString& ip)
{
    const QHostAddress destino(ip);
    if (destino.isNull() || destino.protocol() != QAbstractSocket::IPv4Protocol)
        throw TErroEnvioUDP(QStringLiteral("Endereço IP inválido: \"%1\"").arg(ip));
    if (envio_->writeDatagram(dados, destino, ORVIK_PORTA_UDP) < 0)
        throw TErroEnvioUDP(envio_->errorString());
}

void TEndpointUDP::ler()
{
    while (escuta_->hasPendingDatagrams()) {
        const QNetworkDatagram dg = escuta_->receiveDatagram();
        const QString ip = textoIPv4(dg.senderAddress());
        if (dg.data().size() > ORVIK_MAX_DATAGRAMA) {
            log_.acrescentar(QStringLiteral("UDP: datagrama de %1 bytes de %2 descartado (máximo %3)")
                                 .arg(dg.data().size())
                                 .arg(ip)
                                 .arg(ORVIK_MAX_DATAGRAMA));
            continue;
        }
        emit recebido(dg.data(), ip);
    }
}
