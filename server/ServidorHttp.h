// The HTTP(S) front of the service: a pool of threads serving connections in
// parallel, with the limits an exposed service needs: a body limit checked on
// the declared length and while reading (never buffering past it), time
// limits for a connection's first request head and for an idle connection,
// and bounds on the connections per client address and in all.
//
// A request is handed to the handler on a serving thread once its body is in.
// The handler answers through the given callback, at once or later from any
// thread; meanwhile the connection is parked and its thread serves others.
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QPair>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

struct TPedidoHttp {
    QByteArray metodo;
    QByteArray caminho;  // percent-decoded path
    QByteArray consulta; // raw query string (after '?'), not decoded
    QByteArray corpo;
    QString endereco;    // the client's address
    qint64 inicioNs = 0; // when the request's head was in (steady clock)
    // A request header (case-insensitive name), empty when absent.
    QByteArray cabecalho(const char* nome) const;
    void* conexao = nullptr;
};

struct TRespostaHttp {
    int status = 200;
    QByteArray tipo;
    QByteArray corpo;
    QList<QPair<QByteArray, QByteArray>> cabecalhos;
    bool fechar = false;
};

class TServidorHttp {
public:
    struct Opcoes {
        int threads = 0;                  // 0: one per core
        qint64 limiteCorpo = 1 << 20;     // bytes of a request body
        int conexoesPorEndereco = 64;
        int conexoesMaximas = 4096;
        int ociosoS = 30;                 // idle connection (no byte either way)
        int cabecalhoS = 10;              // the first request's head, from the connection's opening
        QByteArray certificadoPem, chavePem; // TLS when both are set
    };
    using Responder = std::function<void(TRespostaHttp)>; // call once, from any thread
    using Tratador = std::function<void(TPedidoHttp&, Responder)>;
    // The answer to a body over the limit (declared or read).
    using RespostaExcesso = std::function<TRespostaHttp(const TPedidoHttp&)>;

    TServidorHttp(Opcoes o, Tratador tratador, RespostaExcesso excesso);
    ~TServidorHttp();
    TServidorHttp(const TServidorHttp&) = delete;
    TServidorHttp& operator=(const TServidorHttp&) = delete;

    // Starts serving; answers the port (0 on failure, with erro set).
    quint16 escutar(const QHostAddress& endereco, quint16 porta, QString* erro);
    int conexoesAbertas() const;

    struct Nucleo;

private:
    std::shared_ptr<Nucleo> n_;
};
