// SOAP client of the cloud service (the object the main window calls HTTPRIO1).
#pragma once

#include "cloud/CloudError.h"
#include "model/Rio.h"

#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantList>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <memory>

class QSslConfiguration;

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
    // (int, string, ...) as a QVariant. Throws CloudError.
    QCoro::Task<QVariant> call(const QString& operation, QVariantList args);
    QCoro::Task<int> callInt(const QString& operation, QVariantList args) override;
    QCoro::Task<QString> callString(const QString& operation, QVariantList args);

    // Number of operation calls made (the WSDL fetch not counted).
    int callCount() const { return calls_; }
    // Seen before each operation call (tests, benchmarks, diagnostics).
    using CallObserver = std::function<void(const QString& operation, const QVariantList& args)>;
    void setCallObserver(CallObserver f) { observer_ = std::move(f); }

    QNetworkAccessManager& network() { return nam_; }

private:
    QCoro::Task<QByteArray> post(const QUrl& url, const QByteArray& body, const QByteArray& action);
    QCoro::Task<QByteArray> get(const QUrl& url);
    void prepare(class QNetworkRequest& req) const;

    QUrl server_;
    QUrl endpoint_;
    QUrl wsdlOverride_;
    QString caFile_;
    std::chrono::milliseconds timeout_{30000};
    const TLoginState* login_ = nullptr;
    TLoginState noLogin_;
    QNetworkAccessManager nam_;
    int calls_ = 0;
    CallObserver observer_;
};
