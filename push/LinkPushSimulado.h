// A link without a network, for previews, tests and measurements: it records
// everything the push sends, one readable line per event, and plays a central
// that connects when asked and leaves on "EXITCONFIG".
#pragma once

#include "model/Clock.h"
#include "push/LinkPush.h"

#include <QStringList>

#include <functional>

class TEnvioConfiguracao;

class TLinkPushSimulado : public TLinkPush {
    Q_OBJECT
public:
    explicit TLinkPushSimulado(QObject* parent = nullptr);

    // The record: "tcp: <line>", "tcp perdida: <line>" (no connection open),
    // "udp: \"<text>\"", "quadro: <hex>", "conexão", "desconexão",
    // "servidor TCP: habilitado" / "servidor TCP: liberado", and whatever
    // gravar() adds (texts, pauses).
    QStringList transcricao;
    // Called with every line recorded.
    std::function<void(const QString&)> aoGravar;
    void gravar(const QString& linha);

    // The simulated central.
    bool conectaAoSolicitar = true;   // connects after each "GET CONFIG DATA TCP"
    bool saiComExitconfig = true;     // closes its connections on "EXITCONFIG"
    int quedaAposLinha = -1;          // drops its connections after the n-th line it gets (once)
    bool mostrarSenhas = false;       // password frames in full (else their digits are masked)
    // Called with each line before it is recorded ("tcp: ...", "quadro: ...");
    // what it throws comes out of the send (a failed send, a fault).
    std::function<void(const QString&)> antesDeEnviar;

    int conexoes() const { return conexoes_; }
    int linhasRecebidas() const { return linhas_; }
    // What the central does, reported on the next event-loop turn. A
    // connection waits until the listener is enabled.
    void conectar();
    void desconectar(); // every open connection

    // Records the push's progress texts ("texto: ..."), and optionally its
    // detail texts ("detalhe: ...") and warnings ("aviso: ...").
    void acompanhar(TEnvioConfiguracao& envio, bool detalhes, bool avisos);

    void setCentral(const std::shared_ptr<Tcentral>& central) override;
    void sendLine(const QString& ip, const QString& text) override;
    void sendText(const QString& ip, const QString& text) override;
    void sendDatagram(const QString& ip, const QByteArray& frame, bool secret = false) override;
    void solicitaConexao(const QString& ip) override;
    void solicitaDesConexao(const QString& ip) override;
    void encerrarConexao(const QString& ip) override;
    void habilitaServidorTCP() override;
    void desabilitaServidorTCP() override;

private:
    void enviar(const QString& linha);
    QString ip_;
    bool servidor_ = false;
    bool pendente_ = false;
    int conexoes_ = 0;
    int linhas_ = 0;
};

// The simulation's clock: each wait runs on the next event-loop turn (its
// time moves the clock on) and is reported as it is requested, so a simulated
// push shows its pauses without taking them.
class TRelogioGravador : public TClock {
    Q_OBJECT
public:
    explicit TRelogioGravador(std::function<void(int ms)> aoPausar, QObject* parent = nullptr);
    qint64 nowMs() const override { return agora_; }
    void after(int ms, QObject* ctx, std::function<void()> fn) override;

private:
    std::function<void(int)> aoPausar_;
    qint64 agora_ = 0;
};
