// What the configuration push needs from the LAN link: command lines over the
// central's TCP connections, UDP datagrams, the connection request and the
// listener, and a notification when the central connects or disconnects.
// TLinkPushOrvik puts it onto the real link; TLinkPushSimulado records it.
#pragma once

#include "model/EstruturaDeDados.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

class TLinkPush : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~TLinkPush() override = default;

    // The central being pushed: the peer whose connections are reported.
    virtual void setCentral(const std::shared_ptr<Tcentral>& central) { (void)central; }

    // One command line (trimmed, CR LF) to the push's connection from ip;
    // dropped silently when there is none.
    virtual void sendLine(const QString& ip, const QString& text) = 0;
    // One text datagram to ip:8760, sent as it stands (not trimmed).
    // Datagrams that cannot be sent throw (std::exception with the socket's error text).
    virtual void sendText(const QString& ip, const QString& text) = 0;
    // One binary datagram to ip:8760. secret: the frame carries a password
    // and must never be logged or shown with its content.
    virtual void sendDatagram(const QString& ip, const QByteArray& frame, bool secret = false) = 0;
    // "Solicitando Conexão" in the link's log and the UDP text
    // "GET CONFIG DATA TCP" to ip: the central answers by connecting.
    virtual void solicitaConexao(const QString& ip) = 0;
    // The TCP line "EXITCONFIG" to ip.
    virtual void solicitaDesConexao(const QString& ip) = 0;
    // Closes the push's connection from ip (after its pending lines have left).
    virtual void encerrarConexao(const QString& ip) { (void)ip; }
    // Listener on TCP 8762: created on first use and activated / released.
    virtual void habilitaServidorTCP() = 0;
    virtual void desabilitaServidorTCP() = 0;

signals:
    // The push's connection from the central's address is ready / has ended
    // (a close of that one is a drop whatever other connections are open).
    void conectou(const QString& ip);
    void desconectou(const QString& ip);
};
