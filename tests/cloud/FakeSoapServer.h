// A minimal HTTP server on 127.0.0.1 answering SOAP requests from a script:
// lets tests shape faults, bad tables, silence and odd WSDLs.
#pragma once

#include "cloud/Operacoes.h"
#include "cloud/Soap.h"

#include <QHostAddress>
#include <QList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QPointer>
#include <QSet>
#include <QTimer>

#include <algorithm>
#include <functional>

class FakeSoapServer : public QObject {
public:
    struct Request {
        QByteArray method, path, authorization, soapAction, body;
    };
    struct Reply {
        int status = 200;
        QByteArray body;
        bool silent = false; // never answer
    };
    QList<Request> requests;
    // Answer of an operation request (after the WSDL).
    std::function<Reply(const Request&, const TSoapRequest&)> onCall;
    // WSDL text; default: the real one naming this server.
    QByteArray wsdl;
    // Milliseconds an operation's answer waits before it is written (none: at once).
    std::function<int(const TSoapRequest&)> atrasoMs;
    // Connections that closed while an answer of theirs was still due.
    int abandonadas = 0;
    // Most operation answers due at the same moment (requests the server held at once).
    int maxDevendo = 0;

    FakeSoapServer()
    {
        server_.listen(QHostAddress::LocalHost, 0);
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = server_.nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, this, [this, s] { read(s); });
                connect(s, &QTcpSocket::disconnected, this, [this, s] {
                    if (devendo_.remove(s))
                        ++abandonadas;
                    buffers_.remove(s);
                    s->deleteLater();
                });
            }
        });
    }
    ~FakeSoapServer() override
    {
        // The sockets go with the listening server, after these members.
        for (QTcpSocket* s : server_.findChildren<QTcpSocket*>())
            QObject::disconnect(s, nullptr, this, nullptr);
    }
    QUrl base() const { return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort())); }
    int wsdlFetches() const
    {
        int n = 0;
        for (const auto& r : requests)
            n += r.method == "GET" ? 1 : 0;
        return n;
    }

    static Reply ok(const QString& operation, const QVariant& value)
    {
        return {200, Soap::montarResposta(*Operacoes::porNome(operation), value), false};
    }

private:
    void read(QTcpSocket* s)
    {
        QByteArray& buf = buffers_[s];
        buf += s->readAll();
        const int end = buf.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const QList<QByteArray> lines = buf.left(end).split('\n');
        Request req;
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        req.method = first.value(0);
        req.path = first.value(1);
        qsizetype length = 0;
        for (const QByteArray& l : lines.mid(1)) {
            const int c = l.indexOf(':');
            const QByteArray k = l.left(c).trimmed().toLower();
            const QByteArray v = l.mid(c + 1).trimmed();
            if (k == "content-length")
                length = v.toLongLong();
            else if (k == "authorization")
                req.authorization = v;
            else if (k == "soapaction")
                req.soapAction = v;
        }
        if (buf.size() < end + 4 + length)
            return;
        req.body = buf.mid(end + 4, length);
        buf.remove(0, end + 4 + length);
        requests.append(req);

        Reply rep;
        int atraso = 0;
        if (req.method == "GET") {
            rep.body = wsdl.isEmpty() ? Soap::montarWsdl(QUrl(base().toString() + QString::fromLatin1(Operacoes::kCaminhoServico)))
                                      : wsdl;
        } else {
            const TSoapRequest parsed = Soap::lerRequisicao(req.body);
            rep = onCall ? onCall(req, parsed) : Reply{};
            if (atrasoMs)
                atraso = atrasoMs(parsed);
        }
        if (req.method != "GET") {
            devendo_.insert(s);
            maxDevendo = std::max(maxDevendo, int(devendo_.size()));
        }
        if (rep.silent)
            return;
        QByteArray out = "HTTP/1.1 " + QByteArray::number(rep.status) + " X\r\nContent-Type: text/xml; charset=utf-8\r\n"
                         "Content-Length: " + QByteArray::number(rep.body.size()) + "\r\n\r\n" + rep.body;
        if (atraso <= 0 || req.method == "GET") {
            devendo_.remove(s);
            s->write(out);
            return;
        }
        QPointer<QTcpSocket> alvo(s);
        QTimer::singleShot(atraso, this, [this, alvo, out] {
            if (!alvo || !devendo_.remove(alvo.data()))
                return;
            alvo->write(out);
        });
    }

    QTcpServer server_;
    QHash<QTcpSocket*, QByteArray> buffers_;
    QSet<QTcpSocket*> devendo_; // an answer is due on these
};
