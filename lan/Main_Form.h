// The link to the centrals ("Gateway Orvik"): one object for the whole run,
// driven by the event loop; it never blocks. It puts together
//   TEndpointUDP       the UDP listener and sender on port 8760,
//   TServidorConexoes  the TCP listener on port 8762 and its connections,
//   TDespachoLink      what a received datagram means,
//   TLogLink           the diagnostic data (MemoLog, EditIP, MemoLearning),
// and keeps the current central: where its commands go, whose replies are
// acted on, whose connection sets its `conectado`. What arrives from a central
// is handed out as a signal.
//
// Using it (the push, the pages, the command line):
//   TMainOrvik link(cfg, relogio);         // binds UDP 8760 at once
//   link.setCentralAtual(central);         // replies are taken only from central->IP
//   connect(&link, &TMainOrvik::centralConectada, ...);   // the current central's connection is open
//   connect(&link, &TMainOrvik::conexaoPronta, ...);      // a connection and its number
//   link.HabilitaServidorTCP();
//   link.DirectUDPIPMessage("GET CONFIG DATA TCP", ip); // one text datagram
//   link.escreverLinha(conexao, "DELETE OUTPUTCONFIG"); // one line to that connection
//   link.DoSend(frame, frame.size(), 0, ip);            // one binary datagram (throws TErroEnvioUDP)
#pragma once

#include "lan/ConstantesOrvik.h"
#include "lan/Descoberta.h"
#include "lan/DespachoLink.h"
#include "lan/EndpointUDP.h"
#include "lan/FuncoesOrvik.h"
#include "lan/LogLink.h"
#include "lan/ServidorConexoes.h"
#include "model/Clock.h"
#include "model/Configuracao.h"
#include "model/EstruturaDeDados.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class TMainOrvik : public QObject {
    Q_OBJECT
public:
    // Binds the UDP listener on port 8760 (cfg.bindAddress, or every IPv4
    // address) with address sharing and broadcast. cfg.discoveryAddress is
    // where the discovery request goes. relogio times the IR capture window.
    TMainOrvik(const TConfiguracao& cfg, TClock& relogio, QObject* parent = nullptr);
    ~TMainOrvik() override;

    // ---- Diagnostic data ----
    TLogLink& diagnostico() { return log_; }
    const QStringList& MemoLog() const { return log_.linhas(); }
    // Appends one line. The oldest lines go past 20000.
    void log(const QString& linha) { log_.acrescentar(linha); }
    QString EditIP() const { return log_.editIP(); }
    QString MemoLearning() const { return log_.memoLearning(); }

    // ---- State ----
    bool udpAtivo() const { return udp_.ativo(); } // the listener is bound (and the sender, with a bind address)
    QString erroUdp() const { return udp_.erro(); } // why it is not ("" when bound)
    QString discoveryAddress() const { return cfg_.discoveryAddress; }

    // The selected central: its IP is where the current-central commands go,
    // the only sender whose replies are acted on, and the peer whose
    // connection sets its `conectado`. Kept until replaced; nullptr clears it.
    void setCentralAtual(const std::shared_ptr<Tcentral>& central) { central_ = central; }
    std::shared_ptr<Tcentral> centralAtual() const { return central_; }

    // ---- UDP ----
    // Discovery request 0B 00 FF to the discovery address (a failure as erroEnvio).
    void FindUDPMessage();
    // One text datagram (ASCII, '?' for anything else, no terminator) to
    // IPDirect; a failure is reported through erroEnvio ("Send Modulos " + text).
    void DirectUDPIPMessage(const QString& TheMessage, const QString& IPDirect);
    // DirectUDPIPMessage that throws TErroEnvioUDP instead.
    void EnviaTextoUDP(const QString& TheMessage, const QString& IPDirect);
    // Sends the first Size bytes of xt to IP:8760 and logs
    // "UDP Send: IP: <IP> Pacote: <Size>"; returns Size. Throws TErroEnvioUDP.
    int DoSend(const QByteArray& xt, int Size, int MaxSize, const QString& IP);

    // Dispatch of one received datagram (what the listener receives goes here).
    void UDPServerUDPRead(const QByteArray& dados, const QString& ipRemetente) { despacho_.datagrama(dados, ipRemetente); }

    // One discovery pass over a project: every central inactive, the log
    // line "Procurando Centrais", the request. Answers come as addNewCentral.
    void reconhecer_central(TBancoDados* banco);

    // ---- TCP ----
    // Creates the listener on first call (port 8762), and (re)activates it. false on failure (logged).
    bool HabilitaServidorTCP() { return tcp_.habilitar(); }
    // Leaves the listener running (a later connection of the central must still be served).
    void DesHabilitaServidorTCP() {}
    bool servidorTCPAtivo() const { return tcp_.ativo(); }
    // Connections are accepted from every address; one from an address that
    // is no known central (one that answered a discovery of this link, or the
    // current central) is closed after the first line it sends (a silent one
    // stays open).
    int conexoesAbertas(const QString& IP) const { return tcp_.abertas(IP); }

    // ---- One connection (the push writes to its own) ----
    // Every accepted connection has a number of its own (from 1), given by
    // conexaoPronta / conexaoFechada.
    // One line (trimmed, CR LF) to that connection; false when it is not open.
    bool escreverLinha(quint64 conexao, const QString& TheMessage);
    // Closes it once its pending data has left.
    void fecharConexao(quint64 conexao) { tcp_.fechar(conexao); }
    bool conexaoAberta(quint64 conexao) const { return tcp_.aberta(conexao); }

    // ---- Device registration and curtains (UDP text to the current central) ----
    void RegistrarDispositivo(); // "REGISTER DEVICE"
    void RegistrarRTS();         // "REGISTER RTS"
    // "RTSTEST ID%10 MAC%<mac> CHAN%<mac> = %<comando> "
    void SomfyCortinaTest(int mac, int comando);

    // ---- IR ----
    // A learned signal counts only while a capture is open: a "CAPTURE IR"
    // sent to that central (by any text send) opens one (TDespachoLink).
    // Store frame 0B 52 key mac%256 mac/256 to IP. Throws TErroEnvioUDP.
    void SalvaIRCentral(int EnderecoIR, int MACIR, const QString& IP);
    void setAnalisadorIR(TDespachoLink::AnalisadorIR analisador) { despacho_.setAnalisadorIR(std::move(analisador)); }

signals:
    // A send failed: "Send Modulos " + error text, for a message box.
    void erroEnvio(const QString& mensagem);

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
    void aceita(const QString& ip, quint64 conexao, bool pronta);
    void encerrada(const QString& ip, quint64 conexao);
    void enviaTexto(const QString& texto, const QString& ip);
    QString ipCentralAtual() const;

    TConfiguracao cfg_;
    std::shared_ptr<Tcentral> central_;
    // Declared in the order they are built; destroyed in reverse, so no piece
    // outlives the log it writes to or calls back into a half-destroyed link.
    TLogLink log_;
    TEndpointUDP udp_;
    TServidorConexoes tcp_;
    TDespachoLink despacho_;
};
