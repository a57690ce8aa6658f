// SOAP client of the cloud service (the object the main window calls HTTPRIO1).
#pragma once

#include "cloud/CloudError.h"
#include "model/Rio.h"

#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariantList>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

class QSslConfiguration;
class QNetworkReply;

// Lets a caller abort the calls it gave this token: cancelar() aborts those
// still running, and a call given it afterwards fails at once, sending nothing.
class TCancelamento : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    void cancelar();
    bool cancelado() const { return cancelado_; }

signals:
    void cancelou();

private:
    bool cancelado_ = false;
};

class THTTPRIO : public QObject, public TRio {
    Q_OBJECT
public:
    // server: base address of the service ("https://host"); the WSDL is
    // "<server>/orviksistema/research/webservice.php?wsdl".
    explicit THTTPRIO(QUrl server, QObject* parent = nullptr);
    ~THTTPRIO() override;

    QUrl server() const { return server_; }
    void setServer(const QUrl& server);
    QUrl wsdlUrl() const;
    // "<server>/orviksistema/research/webservice.php".
    QUrl serviceUrl() const;
    // Another WSDL address (empty: the server's own).
    void setWsdlUrl(const QUrl& wsdl);
    // A fixed endpoint: no WSDL is read until resetEndpoint().
    void setEndpoint(const QUrl& endpoint) { endpoint_ = endpoint; }
    // Endpoint learned from the WSDL (empty until learned).
    QUrl endpoint() const { return endpoint_; }
    // Forget the endpoint: the next call fetches the WSDL again (each login does).
    void resetEndpoint();
    // Fetch the WSDL now and learn the endpoint.
    QCoro::Task<> learnEndpoint();

    // Extra CA certificate file (PEM) trusted besides the system ones.
    void setCaFile(const QString& path);
    void setTimeout(std::chrono::milliseconds t) { timeout_ = t; }
    std::chrono::milliseconds timeout() const { return timeout_; }

    // Credentials sent as HTTP Basic authentication; refers to the login state.
    void setLoginState(const TLoginState* state) { login_ = state; }
    const TLoginState& loginState() const override;

    // One operation by name, arguments in its order; answers the return value
    // (int, string, ...) as a QVariant. Throws CloudError (Cancelled once
    // cancel, when given, has been cancelled).
    QCoro::Task<QVariant> call(QString operation, QVariantList args, QPointer<TCancelamento> cancel = {});
    QCoro::Task<int> callInt(const QString& operation, QVariantList args) override;
    QCoro::Task<int> callInt(QString operation, QVariantList args, QPointer<TCancelamento> cancel);
    QCoro::Task<QString> callString(QString operation, QVariantList args, QPointer<TCancelamento> cancel = {});

    // Calls that may be on the wire at once. Over HTTP/1.1 one network manager
    // opens at most 6 connections to a host, so the client keeps
    // ceil(n / 6) managers and gives each call the least busy one; over
    // HTTP/2 (HTTPS where the service speaks it) one connection carries them all.
    // Callers bound their own calls (TCarregamento, TSalvamentos).
    void setParalelismo(int n);
    int paralelismo() const { return paralelismo_; }

    // Number of operation calls made (the WSDL fetch not counted).
    int callCount() const { return calls_; }
    // Seen before each operation call (tests, benchmarks, diagnostics).
    using CallObserver = std::function<void(const QString& operation, const QVariantList& args)>;
    void setCallObserver(CallObserver f) { observer_ = std::move(f); }

    QNetworkAccessManager& network() { return nam_; }

private:
    QCoro::Task<QByteArray> post(QUrl url, QByteArray body, QByteArray action, QPointer<TCancelamento> cancel);
    QCoro::Task<QByteArray> get(QUrl url);
    void prepare(class QNetworkRequest& req) const;
    // The manager for the next request (the least busy of the pool).
    QNetworkAccessManager& gerente();
    void configurar(QNetworkAccessManager& nam) const;

    QUrl server_;
    QUrl endpoint_;
    QUrl wsdlOverride_;
    QString caFile_;
    std::chrono::milliseconds timeout_{30000};
    const TLoginState* login_ = nullptr;
    TLoginState noLogin_;
    QNetworkAccessManager nam_;
    std::vector<std::unique_ptr<QNetworkAccessManager>> extras_; // nam_ and these form the pool
    int paralelismo_ = 6;
    int calls_ = 0;
    CallObserver observer_;
};
