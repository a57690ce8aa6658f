// The cloud service over HTTP(S): the SOAP endpoint and its WSDL, and the
// read-only web pages. One thread; every wait (slowed-down logins, the
// benchmark latency) is a timer of the injected clock.
#pragma once

#include "server/BancoServidor.h"
#include "server/LimitadorLogin.h"

#include <QAbstractHttpServer>
#include <QHostAddress>
#include <QPointer>
#include <QTcpSocket>
#include <QUrl>

#include <memory>

class TServicoCloud : public QAbstractHttpServer {
    Q_OBJECT
public:
    explicit TServicoCloud(TBancoServidor& banco, QObject* parent = nullptr);

    // Starts listening; answers the port (0 on failure, with erro set).
    quint16 escutar(const QHostAddress& endereco, quint16 porta, QString* erro = nullptr);
    // TLS with a PEM certificate and key; false with erro set when they cannot be read.
    bool configurarTls(const QString& certificado, const QString& chave, QString* erro);
    bool tls() const { return tls_; }

    // Every answer waits this long first (benchmarks only).
    void setLatenciaMs(int ms) { latenciaMs_ = ms; }
    // The address named in the WSDL; when unset, the listening address (or,
    // listening on every address, the Host the client asked for).
    void setEnderecoPublico(const QUrl& u) { enderecoPublico_ = u; }
    QUrl enderecoBase(const QByteArray& hostPedido = {}) const;

    TLimitadorLogin& limitador() { return limitador_; }
    void setLimitador(const TLimitadorLogin& l) { limitador_ = l; }
    // Requests answered so far (all paths).
    int atendidos() const { return atendidos_; }

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    struct Resposta {
        int status = 200;
        QByteArray tipo;
        QByteArray corpo;
        QList<QPair<QByteArray, QByteArray>> cabecalhos;
    };
    struct Pedido;

    void tratarSoap(std::shared_ptr<Pedido> p);
    void continuarSoap(std::shared_ptr<Pedido> p);
    void responder(const std::shared_ptr<Pedido>& p, Resposta r);
    void escrever(QPointer<QTcpSocket> s, bool fechar, const Resposta& r);
    // Checks a (name, password) pair with the slow-down of failures; calls
    // fim(userId) later (0 when refused).
    void verificar(const QString& nome, const QString& senha, std::function<void(int)> fim);

    Resposta falha(int status, const QString& codigo, const QString& texto) const;
    void tratarWeb(std::shared_ptr<Pedido> p);

    TBancoServidor& banco_;
    TLimitadorLogin limitador_;
    int latenciaMs_ = 0;
    QUrl enderecoPublico_;
    QHostAddress escuta_;
    quint16 porta_ = 0;
    bool tls_ = false;
    int atendidos_ = 0;
};
