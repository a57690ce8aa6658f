// Small synchronous HTTP client for the service tests (runs a local event
// loop until the reply is in).
#pragma once

#include "common/Espera.h"
#include "cloud/Soap.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <functional>

struct RespostaHttp {
    int status = 0;
    QByteArray corpo;
    QNetworkReply::NetworkError erro = QNetworkReply::NoError;
    QByteArray cabecalho(const QByteArray& n) const { return cabecalhos.value(n.toLower()); }
    QHash<QByteArray, QByteArray> cabecalhos;
};

class HttpTeste {
public:
    RespostaHttp post(const QUrl& url, const QByteArray& corpo, const QString& usuario = {}, const QString& senha = {},
                      const QByteArray& tipo = Soap::contentType(), const QByteArray& acao = {})
    {
        QNetworkRequest r(url);
        r.setHeader(QNetworkRequest::ContentTypeHeader, tipo);
        if (!acao.isEmpty())
            r.setRawHeader("SOAPAction", acao);
        autenticar(r, usuario, senha);
        return esperar(nam.post(r, corpo));
    }
    RespostaHttp get(const QUrl& url, const QString& usuario = {}, const QString& senha = {})
    {
        QNetworkRequest r(url);
        autenticar(r, usuario, senha);
        return esperar(nam.get(r));
    }
    // One operation; v is the answer (or the fault raised as TSoapError).
    RespostaHttp chamar(const QUrl& url, const QString& op, const QVariantList& args, const QString& usuario = {},
                        const QString& senha = {})
    {
        return post(url, Soap::montarRequisicao(op, args), usuario, senha, Soap::contentType(), Soap::soapActionHeader(op));
    }
    static QVariant valor(const QString& op, const RespostaHttp& r)
    {
        return Soap::lerResposta(*Operacoes::porNome(op), r.corpo);
    }

    QNetworkReply* iniciarPost(const QUrl& url, const QByteArray& corpo, const QString& usuario = {},
                               const QString& senha = {})
    {
        QNetworkRequest r(url);
        r.setHeader(QNetworkRequest::ContentTypeHeader, Soap::contentType());
        autenticar(r, usuario, senha);
        return nam.post(r, corpo);
    }
    static RespostaHttp ler(QNetworkReply* reply)
    {
        RespostaHttp h;
        h.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        h.corpo = reply->readAll();
        h.erro = reply->error();
        for (const auto& p : reply->rawHeaderPairs())
            h.cabecalhos.insert(p.first.toLower(), p.second);
        return h;
    }
    // Runs the event loop until cond() holds or ms pass.
    static bool ate(const std::function<bool()>& cond, int ms = 10000) { return testes::esperar(cond, ms); }

    QNetworkAccessManager nam;

private:
    static void autenticar(QNetworkRequest& r, const QString& usuario, const QString& senha)
    {
        if (!usuario.isEmpty())
            r.setRawHeader("Authorization", "Basic " + (usuario + QLatin1Char(':') + senha).toUtf8().toBase64());
    }
    RespostaHttp esperar(QNetworkReply* reply)
    {
        ate([reply] { return reply->isFinished(); }, 60000);
        RespostaHttp h = ler(reply);
        reply->deleteLater();
        return h;
    }
};
