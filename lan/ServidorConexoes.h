// The link's TCP listener on port 8762 and its open connections. Every
// accepted connection gets a number of its own (from 1). What a connection
// sends is read in bounded pieces (16 KiB per event-loop turn, so a flood
// never starves the timers), logged line by line and otherwise dropped; a
// peer that is no known central is closed after its first line.
#pragma once

#include "lan/LogLink.h"

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class QTcpServer;
class QTcpSocket;

class TServidorConexoes : public QObject {
    Q_OBJECT
public:
    // endereco: where the listener listens. ipCentralAtual: the current
    // central's address, always a known one ("" when none).
    TServidorConexoes(QHostAddress endereco, TLogLink& log, std::function<QString()> ipCentralAtual,
                      QObject* parent = nullptr);
    ~TServidorConexoes() override;

    // Creates the listener on first call and (re)activates it. false on failure (logged).
    bool habilitar();
    bool ativo() const;

    // A known central: it answered a discovery, or it is the current central.
    void conhecer(const QString& ip);
    bool conhecida(const QString& ip) const;

    // Writes the bytes to that connection; false when it is not open.
    bool escrever(quint64 conexao, const QByteArray& dados);
    // Closes it once its pending data has left.
    void fechar(quint64 conexao);
    bool aberta(quint64 conexao) const;
    int abertas(const QString& ip) const;

signals:
    // Accepted ("Novo Contexto" logged); pronta: already connected, its lines may be written.
    void aceita(const QString& ip, quint64 conexao, bool pronta);
    // Ended ("Contexto encerrado" logged); the connection is no longer in the list.
    void encerrada(const QString& ip, quint64 conexao);

private:
    struct Conexao {
        QPointer<QTcpSocket> socket;
        QString ip;
        QByteArray pendente;
        quint64 id = 0;
        qint64 vazias = 0;             // empty lines received (counted, not logged)
        bool leituraAgendada = false;  // more to read on a later event-loop turn
        bool recusada = false;         // closed by the link: what still arrives is dropped
    };
    void aceitar();
    void ler(QTcpSocket* s);
    void fechou(QTcpSocket* s);
    Conexao* conexaoDe(QTcpSocket* s);
    const Conexao* conexao(quint64 id) const;

    QHostAddress endereco_;
    TLogLink& log_;
    std::function<QString()> ipCentralAtual_;
    QTcpServer* servidor_ = nullptr; // idTCPServerOrvik
    QList<Conexao> conexoes_;
    quint64 proxima_ = 0;
    QStringList conhecidas_;
};
