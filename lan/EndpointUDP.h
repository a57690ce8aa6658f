// The link's UDP side on port 8760: the listener (every IPv4 address or the
// bind address, shared with other programs on the machine) and the sender
// (bound to the bind address when there is one). Knows bytes and addresses,
// not what they mean.
#pragma once

#include "lan/LogLink.h"
#include "model/Configuracao.h"

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QString>

#include <stdexcept>

class QUdpSocket;

// A datagram could not be sent; what() and mensagem() carry the socket's error text.
class TErroEnvioUDP : public std::runtime_error {
public:
    explicit TErroEnvioUDP(const QString& texto);
    QString mensagem() const { return texto_; }
private:
    QString texto_;
};

class TEndpointUDP : public QObject {
    Q_OBJECT
public:
    // Binds both sockets at once; a failure is logged and kept in erro().
    TEndpointUDP(const TConfiguracao& cfg, TLogLink& log, QObject* parent = nullptr);
    ~TEndpointUDP() override;

    // The listener is bound (and the sender, with a bind address).
    bool ativo() const;
    QString erro() const { return erro_; } // why it is not ("" when bound)

    // One datagram to ip:8760. Throws TErroEnvioUDP (not an IPv4 address, socket error).
    void enviar(const QByteArray& dados, const QString& ip);

    // The address every socket of the link binds (the bind address or any IPv4).
    static QHostAddress enderecoLocal(const TConfiguracao& cfg);

signals:
    // One datagram of at most 400 bytes (longer ones are logged and dropped).
    void recebido(const QByteArray& dados, const QString& ip);

private:
    void ler();

    TLogLink& log_;
    QUdpSocket* escuta_ = nullptr; // IdUDPServer1
    QUdpSocket* envio_ = nullptr;  // IdUDPClient1
    QString erro_;
    QString erroEnvio_; // the sender could not bind the bind address
};

// The dotted IPv4 text of an address (an IPv4-mapped IPv6 one too).
QString textoIPv4(const QHostAddress& a);
