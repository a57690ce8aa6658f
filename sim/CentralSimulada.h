// A simulated central for demos and tests: answers discovery, connects to the
// PC on request, answers the registration, RTS, IR capture and IR store
// commands, and records everything it receives in a JSON-lines transcript.
//
// Loopback convention: it binds its own address (127.0.0.x) and the
// broadcast address (127.255.255.255) on UDP 8760, answers to the sender's
// address on UDP 8760, and connects to the PC's TCP 8762 from its own address.
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <optional>

class QTcpSocket;
class QUdpSocket;

struct TOpcoesCentral {
    QString endereco = QStringLiteral("127.0.0.2");
    QByteArray mac = QByteArray::fromHex("001A2B3C4D5E"); // 6 bytes
    QString nome = QStringLiteral("Central Simulada");
    QString versao = QStringLiteral("1.0.0");
    QString pc;                                         // PC's TCP address; "" = the requester's address
    QString broadcast = QStringLiteral("127.255.255.255"); // "" = no broadcast socket
    QString transcript;                                 // JSON-lines file; "" = none
    int dropAfter = 0;       // drop the connection after this TCP line (counted from start); 0 = never
    bool multiConnect = false; // every "GET CONFIG DATA TCP" opens a new connection
    // A request that arrives while connected is kept and served once the
    // connection ends (default: ignored).
    bool queueRequests = false;
    int registerModel = 4;
    int registerVersion = 1;
    int registerMac = 100;
    bool rtsOk = true;
    bool captureError = false;
    QByteArray captureSignal; // raw signal (without the 6F 00 C7 00 header)
    int storeStatus = 1;

    // Options of the command line; nullopt + erro on a bad value.
    static std::optional<TOpcoesCentral> deArgumentos(const QStringList& args, QString& erro);
    static QString ajuda();
};

// Parses "00-1A-2B-3C-4D-5E" (or ':' separated, or 12 hex digits).
std::optional<QByteArray> macDeTexto(const QString& texto);
// The 43-byte discovery answer of a central.
QByteArray respostaDescoberta(const QByteArray& mac, const QString& nome, const QString& versao);

class TCentralSimulada : public QObject {
    Q_OBJECT
public:
    explicit TCentralSimulada(const TOpcoesCentral& opcoes, QObject* parent = nullptr);
    ~TCentralSimulada() override;
    // Binds the sockets; false with erro() when it cannot.
    bool iniciar();
    QString erro() const { return erro_; }
    void parar(); // closes the connections, records "stop", flushes the transcript

    int conexoesAbertas() const;
    int linhasRecebidas() const { return linhas_; }

signals:
    void linhaRecebida(const QString& linha);
    void datagramaRecebido(const QByteArray& dados);
    void conexaoAberta();
    void conexaoFechada();

private:
    void lerUdp(QUdpSocket* s);
    void tratarDatagrama(const QByteArray& d, const QHostAddress& de, quint16 porta);
    void responder(const QByteArray& d, const QHostAddress& para, const QString& oque);
    void conectarPC(const QHostAddress& solicitante);
    void lerTcp(QTcpSocket* s);
    void registrar(QJsonObject o);

    TOpcoesCentral op_;
    QUdpSocket* proprio_ = nullptr;
    QUdpSocket* difusao_ = nullptr;
    QList<QPointer<QTcpSocket>> tcp_;
    QFile arquivo_;
    QElapsedTimer relogio_;
    QString erro_;
    int linhas_ = 0;
    bool derrubou_ = false;
    bool pedidoPendente_ = false;
    QHostAddress ultimoSolicitante_;
    bool parado_ = false;
};
