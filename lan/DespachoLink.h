// What a datagram from a central means: discovery answers (from any address),
// the text replies of the current central (device registration, RTS, capture
// error), learned IR signals (only while a capture asked of that central is
// open) and IR store status frames. No sockets: the link feeds it what its
// listener receives, a test feeds it bytes.
#pragma once

#include "lan/Descoberta.h"
#include "lan/LogLink.h"
#include "model/Clock.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>

#include <functional>

class TDespachoLink : public QObject {
    Q_OBJECT
public:
    // A learned signal is analysed only while a capture is open: from a
    // "CAPTURE IR" sent to the central for janelaCapturaMs, until "CAPTURE IR ERROR".
    static constexpr int janelaCapturaMs = 120000;

    // ipCentralAtual: the only sender whose replies are acted on ("" when none).
    TDespachoLink(TClock& relogio, TLogLink& log, std::function<QString()> ipCentralAtual, QObject* parent = nullptr);

    // One received datagram (at most 400 bytes; a longer one is dropped).
    void datagrama(const QByteArray& dados, const QString& ip);

    // "CAPTURE IR" went to ip: its learned signals count for janelaCapturaMs.
    void capturaPedida(const QString& ip);
    bool capturaAberta(const QString& ip) const;

    // Analysis of a learned-signal datagram (header 6F 00 C7 00 included) into
    // a code text, "" on failure; may throw on a fault inside the analysis.
    using AnalisadorIR = std::function<QString(const QByteArray& datagrama)>;
    void setAnalisadorIR(AnalisadorIR analisador) { analisador_ = std::move(analisador); }

signals:
    // A discovery answer (EditIP set and logged first), in arrival order.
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

private:
    void mensagem(const QString& ip, const QString& msg);
    void respostaDescoberta(const QString& ip, const QByteArray& dados);
    void sinalAprendido(const QString& ip, const QByteArray& dados);
    bool deCentralAtual(const QString& ip, const QString& oque);

    TClock& relogio_;
    TLogLink& log_;
    std::function<QString()> ipCentralAtual_;
    QHash<QString, qint64> capturaAte_; // open IR captures: address -> end (clock ms)
    AnalisadorIR analisador_;
};
