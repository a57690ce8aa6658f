// The link to the centrals: UDP sender and listener on port 8760, TCP
// listener on port 8762 with its connections, the dispatch of what the
// centrals send, and the diagnostic data (MemoLog, EditIP, MemoLearning).
//
// One object for the whole run, driven by the event loop; it never blocks.
// What arrives from a central is handed out as a signal.
//
// Using it (the push, the pages, the command line):
//   TMainOrvik link;                       // binds UDP 8760 at once
//   link.setCentralAtual(central);         // replies are taken only from central->IP
//   connect(&link, &TMainOrvik::centralConectada, ...);   // the current central's connection is open
//   connect(&link, &TMainOrvik::centralDesconectada, ...);
//   co_await link.AbreConexaoCentral(1000); // "GET CONFIG DATA TCP", 200 ms, listener, 1000 ms, again
//   link.DirectTCPMessage(ip, "DELETE OUTPUTCONFIG");   // one line to every open connection from ip
//   link.DirectUDPIPMessage("CONFIG ...", ip);          // one text datagram
//   link.DoSend(frame, frame.size(), 0, ip);            // one binary datagram (throws TErroEnvioUDP)
//   link.Conectado();  link.conectado(ip);  link.conexoesAbertas(ip);
#pragma once

#include "lan/ConstantesOrvik.h"
#include "lan/Descoberta.h"
#include "lan/FuncoesOrvik.h"
#include "model/Configuracao.h"
#include "model/EstruturaDeDados.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <stdexcept>

#include <qcoro/qcorotask.h>

class QTcpServer;
class QTcpSocket;
class QUdpSocket;

// A datagram could not be sent; what() and mensagem() carry the socket's error text.
class TErroEnvioUDP : public std::runtime_error {
public:
    explicit TErroEnvioUDP(const QString& texto);
    QString mensagem() const { return texto_; }
private:
    QString texto_;
};

class TMainOrvik : public QObject {
    Q_OBJECT
public:
    // Binds the UDP listener on port 8760 (cfg.bindAddress, or every IPv4
    // address) with address sharing and broadcast. cfg.discoveryAddress is
    // where the discovery request and broadcast texts go.
    explicit TMainOrvik(const TConfiguracao& cfg = TConfiguracao::current(), QObject* parent = nullptr);
    ~TMainOrvik() override;

    // ---- Diagnostic data ----
    const QStringList& MemoLog() const { return memoLog_; }
    // Appends one line (and emits linhaLog). The oldest lines go past 20000.
    void log(const QString& linha);
    QString EditIP() const { return editIP_; }
    void setEditIP(const QString& ip);
    QString MemoLearning() const { return memoLearning_; }

    // ---- State ----
    bool udpAtivo() const;           // the listener is bound (and the sender, with a bind address)
    QString erroUdp() const { return erroUdp_; } // why it is not ("" when bound)
    QString discoveryAddress() const { return cfg_.discoveryAddress; }
    const TConfiguracao& configuracao() const { return cfg_; }

    // The selected central: its IP is where the current-central commands go,
    // the only sender whose replies are acted on, and the peer whose
    // connection sets its `conectado`. Kept until replaced; nullptr clears it.
    void setCentralAtual(const std::shared_ptr<Tcentral>& central);
    std::shared_ptr<Tcentral> centralAtual() const { return central_; }
    QString ipCentralAtual() const;

    // ---- UDP ----
    // Discovery request 0B 00 FF to the discovery address.
    void FindUDPMessage();
    // One text datagram (ASCII, '?' for anything else, no terminator) to IPDirect.
    void DirectUDPIPMessage(const QString& TheMessage, const QString& IPDirect);
    // One text datagram to the discovery address (the two are the same).
    void DirectUDPMessage(const QString& TheMessage);
    void BroadcastUDPMessage(const QString& TheMessage);
    // Sends the first Size bytes of xt to IP:8760 and logs
    // "UDP Send: IP: <IP> Pacote: <Size>"; returns Size. Throws TErroEnvioUDP.
    int DoSend(const QByteArray& xt, int Size, int MaxSize, const QString& IP);
    // DoSend that reports a failure through erroEnvio ("Send Modulos " + text).
    bool EnviaQuadro(const QByteArray& quadro, const QString& IP);
    // DirectUDPIPMessage that throws TErroEnvioUDP instead of reporting through erroEnvio.
    void EnviaTextoUDP(const QString& TheMessage, const QString& IPDirect);

    // Dispatch of one received datagram (the listener calls it; public for tests).
    void UDPServerUDPRead(const QByteArray& dados, const QString& ipRemetente);
    // One discovery answer: EditIP, the log line, then addNewCentral.
    void AdicionaCentral(const QString& IP, const QString& MAC, const QString& Nome, const QString& Versao);
    // A text message from a central; acted on only when ip is the current central's.
    void ProcessaTCPMsg(const QString& ip, const QString& msg);

    // One discovery pass over a project: every central inactive, the log
    // line "Procurando Centrais", the request. Answers come as addNewCentral.
    void reconhecer_central(TBancoDados* banco);

    // ---- TCP ----
    // Creates the listener on first call (port 8762), and (re)activates it. false on failure (logged).
    bool HabilitaServidorTCP();
    // Leaves the listener running (a later connection of the central must still be served).
    void DesHabilitaServidorTCP();
    bool servidorTCPAtivo() const;
    // A known central: it answered a discovery of this link, or it is the
    // current central. A connection from any other address is closed after
    // the first line it sends (a silent one stays open).
    void conhecerCentral(const QString& IP);
    bool centralConhecida(const QString& IP) const;
    // One line (trimmed, CR LF) to every open connection whose peer is IP;
    // answers how many connections it was written to (0: dropped silently).
    int DirectTCPMessage(const QString& IP, const QString& TheMessage);
    // The trimmed text, without line end, to every connection; logged after each write.
    void BroadcastTCPMsg(const QString& TheMessage);
    // Close every connection from IP (DesconectarCentral: only those still connected).
    void DesconectaTCP(const QString& IP);
    void DesconectarCentral(const QString& IP);
    int conexoesAbertas(const QString& IP) const;
    bool conectado(const QString& IP) const { return conexoesAbertas(IP) > 0; }
    QStringList conexoes() const; // peer address of every open connection

    // ---- One connection (the push writes to its own) ----
    // Every accepted connection has a number of its own (from 1), given by
    // conexaoPronta / conexaoFechada.
    // One line (trimmed, CR LF) to that connection; false when it is not open.
    bool escreverLinha(quint64 conexao, const QString& TheMessage);
    // Closes it once its pending data has left.
    void fecharConexao(quint64 conexao);
    bool conexaoAberta(quint64 conexao) const;

    // ---- The current central ----
    // Log "Solicitando Conexão"; UDP "GET CONFIG DATA TCP" to the current central.
    void SolicitaConexao();
    // TCP line "EXITCONFIG" to the current central.
    void SolicitaDesConexao();
    // current central's `conectado`.
    bool Conectado() const;
    // Opening the link in the callers' order: SolicitaConexao, 200 ms,
    // HabilitaServidorTCP, segundaPausaMs, SolicitaConexao (device page 200, push 1000).
    QCoro::Task<> AbreConexaoCentral(int segundaPausaMs);

    // ---- Device registration and curtains (to the current central) ----
    void RegistrarDispositivo(); // "REGISTER DEVICE"
    void RegistrarRTS();         // "REGISTER RTS"
    // "RTSTEST ID%10 MAC%<mac> CHAN%<mac> = %<comando> "
    void SomfyCortinaTest(int mac, int comando);
    void CortinaAbre(const Tcargas& carga) { SomfyCortinaTest(carga.mac, RTS_ABRE); }
    void CortinaFecha(const Tcargas& carga) { SomfyCortinaTest(carga.mac, RTS_FECHA); }
    void CortinaPara(const Tcargas& carga) { SomfyCortinaTest(carga.mac, RTS_PARA); }

    // ---- IR (to the current central) ----
    void CapturarIR();                    // "CAPTURE IR"
    // A learned signal is analysed only while a capture is open: from a
    // "CAPTURE IR" sent to the central (by any send) for janelaCapturaMs,
    // until "CAPTURE IR ERROR". Any other is logged and ignored.
    static constexpr int janelaCapturaMs = 120000;
    bool capturaAberta(const QString& IP) const;
    void TestaIR(int macIav, int key);    // "CENTRAL%0 SEND ID%4 MAC%<mac> IRCODE%<key>"
    // Store frame 0B 52 key mac%256 mac/256 to IP. Throws TErroEnvioUDP.
    void SalvaIRCentral(int EnderecoIR, int MACIR, const QString& IP);
    // Analysis of a learned-signal datagram (header 6F 00 C7 00 included) into
    // a code text, "" on failure; may throw on a fault inside the analysis.
    using AnalisadorIR = std::function<QString(const QByteArray& datagrama)>;
    void setAnalisadorIR(AnalisadorIR analisador) { analisador_ = std::move(analisador); }
    QString GetIRfromSignal(const QByteArray& datagrama);

    // ---- Clock and access interface (frames to IPDirect; errors as erroEnvio) ----
    void DirectUDPSetTime(const QString& IPDirect); // the PC's local time now
    void DirectUDPSetTime(const QString& IPDirect, const QDateTime& agora);
    void DirectUDPIPMessageIATConfig(int MAC, const QString& IPDirect, int CFG);
    void DirectUDPIPMessageIAT(int MAC, const QString& IPDirect);
    // false (and senhaRecusada, nothing sent) when Senha holds a non-digit.
    bool DirectUDPSendSenhaIAT(int MAC, const QString& IPDirect, int Indice, const QString& Senha);

    // Last registration values (diagnosis; each signal carries its own).
    int NumberTipo = 0;
    int NumberVersao = 0;
    int NumberMac = 0;

signals:
    void linhaLog(const QString& linha);
    void editIPChanged(const QString& ip);
    void memoLearningChanged(const QString& texto);
    // A send failed: "Send Modulos " + error text, for a message box.
    void erroEnvio(const QString& mensagem);
    // An access password was refused (not only digits); nothing was sent.
    void senhaRecusada(const QString& mensagem);

    // A discovery answer (from any address), in arrival order.
    void addNewCentral(const TRespostaCentral& resposta);
    // The current central reported a registered device.
    void addNewDispositivo(int tipo, const QString& versao, int mac);
    // The current central's reply to "REGISTER RTS": ok shows the add button, else hide it.
    void respostaRTS(bool ok);
    // "CAPTURE IR ERROR" from the current central: close the learning wait.
    void capturaIRErro();
    // A learned signal from the current central, analysed ("" when the analysis failed).
    void learningCompleto(const QString& codigo);
    // A fault inside the IR analysis (the code counts as failed).
    void erroAnaliseIR(const QString& mensagem);
    // Status frame of an IR store from the current central, with its text.
    void respostaSalvarIR(int codigo, const QString& texto);

    // Every accepted connection ("Novo Contexto") and every ended one.
    void conexaoNova(const QString& ip);
    void conexaoEncerrada(const QString& ip);
    // The same with the connection's number: ready (after conexaoNova) and ended.
    void conexaoPronta(const QString& ip, quint64 conexao);
    void conexaoFechada(const QString& ip, quint64 conexao);
    // The current central's connection is ready (`conectado` set): start the push.
    void centralConectada(const QString& ip);
    // A connection of the current central ended (`conectado` cleared).
    void centralDesconectada(const QString& ip);

private:
    void lerDatagramas();
    void novaConexao();
    void lerLinhas(QTcpSocket* s);
    void conexaoFechou(QTcpSocket* s);
    bool deCentralAtual(const QString& ip, const QString& oque);
    void enviaTexto(const QString& texto, const QString& ip);
    QHostAddress enderecoLocal() const;

    TConfiguracao cfg_;
    QUdpSocket* udpServer_ = nullptr;  // IdUDPServer1
    QUdpSocket* udpClient_ = nullptr;  // IdUDPClient1
    QTcpServer* tcpServer_ = nullptr;  // idTCPServerOrvik
    struct Conexao {
        QPointer<QTcpSocket> socket;
        QString ip;
        QByteArray pendente;
        quint64 id = 0;
        qint64 vazias = 0;             // empty lines received (counted, not logged)
        bool leituraAgendada = false;  // more to read on a later event-loop turn
        bool recusada = false;         // closed by the link: what still arrives is dropped
    };
    Conexao* conexaoDe(QTcpSocket* s);
    const Conexao* conexao(quint64 id) const;
    QList<Conexao> conexoes_;
    quint64 proximaConexao_ = 0;
    QStringList centraisConhecidas_;
    QHash<QString, qint64> capturaAte_; // open IR captures: address -> end (TClock ms)
    std::shared_ptr<Tcentral> central_;
    QString erroUdp_;
    QString erroEnvioUdp_; // the sender could not bind the bind address
    QStringList memoLog_;
    QString editIP_;
    QString memoLearning_;
    AnalisadorIR analisador_;
};
