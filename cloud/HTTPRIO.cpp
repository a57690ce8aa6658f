#include "cloud/HTTPRIO.h"

#include "cloud/Operacoes.h"
#include "cloud/Soap.h"

#include <QFile>
#include <QLoggingCategory>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTimer>
#include <QUrlQuery>

#include <algorithm>

#include <qcoro/qcoronetworkreply.h>

Q_LOGGING_CATEGORY(lcCloud, "orvik.cloud")

namespace {

const QString kMsgConexao = QStringLiteral("Não foi possível conectar ao servidor.");
const QString kMsgTempo = QStringLiteral("O servidor não respondeu a tempo. Tente novamente.");
const QString kMsgResposta = QStringLiteral("O servidor enviou uma resposta inválida.");
const QString kMsgAcesso = QStringLiteral("O servidor recusou o acesso: usuário ou senha não aceitos.");
const QString kMsgCertificado = QStringLiteral("Não foi possível conectar ao servidor: o certificado do servidor não é válido.");
const QString kMsgCancelada = QStringLiteral("A operação foi cancelada.");
// Connections one network manager opens to a host over HTTP/1.1.
constexpr int kConexoesPorGerente = 6;

QUrl withPath(QUrl base, const QString& path)
{
    QString p = base.path();
    while (p.endsWith(QLatin1Char('/')))
        p.chop(1);
    base.setPath(p + path);
    base.setQuery(QString());
    base.setFragment(QString());
    return base;
}

bool sameOrigin(const QUrl& a, const QUrl& b)
{
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0
        && a.host().compare(b.host(), Qt::CaseInsensitive) == 0
        && a.port(a.scheme() == QLatin1String("https") ? 443 : 80) == b.port(b.scheme() == QLatin1String("https") ? 443 : 80);
}

bool isSslError(QNetworkReply::NetworkError e)
{
    return e == QNetworkReply::SslHandshakeFailedError || e == QNetworkReply::UnknownNetworkError;
}

} // namespace

void TCancelamento::cancelar()
{
    if (cancelado_)
        return;
    cancelado_ = true;
    emit cancelou();
}

THTTPRIO::THTTPRIO(QUrl server, QObject* parent) : QObject(parent), server_(std::move(server))
{
    QNetworkProxyFactory::setUseSystemConfiguration(true);
    configurar(nam_);
}

THTTPRIO::~THTTPRIO() = default;

void THTTPRIO::configurar(QNetworkAccessManager& nam) const
{
    // A redirect would carry the credentials elsewhere: treat it as an error.
    nam.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

void THTTPRIO::setParalelismo(int n)
{
    paralelismo_ = std::max(1, n);
    const size_t gerentes = size_t((paralelismo_ + kConexoesPorGerente - 1) / kConexoesPorGerente);
    while (extras_.size() + 1 < gerentes) {
        auto nam = std::make_unique<QNetworkAccessManager>();
        configurar(*nam);
        extras_.push_back(std::move(nam));
    }
    // Managers beyond the need stay (their replies may still run); they are
    // simply no longer chosen.
}

QNetworkAccessManager& THTTPRIO::gerente()
{
    const size_t gerentes =
        std::min(extras_.size() + 1, size_t((paralelismo_ + kConexoesPorGerente - 1) / kConexoesPorGerente));
    QNetworkAccessManager* melhor = &nam_;
    int menor = nam_.findChildren<QNetworkReply*>(Qt::FindDirectChildrenOnly).size();
    for (size_t i = 1; i < gerentes && menor > 0; ++i) {
        QNetworkAccessManager* g = extras_[i - 1].get();
        const int n = int(g->findChildren<QNetworkReply*>(Qt::FindDirectChildrenOnly).size());
        if (n < menor) {
            menor = n;
            melhor = g;
        }
    }
    return *melhor;
}

void THTTPRIO::setServer(const QUrl& server)
{
    server_ = server;
    endpoint_.clear();
}

QUrl THTTPRIO::serviceUrl() const
{
    return withPath(server_, QString::fromLatin1(Operacoes::kCaminhoServico));
}

void THTTPRIO::setWsdlUrl(const QUrl& wsdl)
{
    if (wsdl != wsdlOverride_)
        endpoint_.clear();
    wsdlOverride_ = wsdl;
}

QUrl THTTPRIO::wsdlUrl() const
{
    if (!wsdlOverride_.isEmpty())
        return wsdlOverride_;
    QUrl u = serviceUrl();
    u.setQuery(QStringLiteral("wsdl"));
    return u;
}

void THTTPRIO::resetEndpoint() { endpoint_.clear(); }

void THTTPRIO::setCaFile(const QString& path) { caFile_ = path; }

const TLoginState& THTTPRIO::loginState() const { return login_ ? *login_ : noLogin_; }

void THTTPRIO::prepare(QNetworkRequest& req) const
{
    const TLoginState& l = loginState();
    if (!l.Nome_Usuario.isEmpty() || !l.Senha_Usuario.isEmpty()) {
        const QByteArray cred = (l.Nome_Usuario + QLatin1Char(':') + l.Senha_Usuario).toUtf8().toBase64();
        req.setRawHeader("Authorization", "Basic " + cred);
    }
#if QT_CONFIG(ssl)
    if (req.url().scheme() == QLatin1String("https") && !caFile_.isEmpty()) {
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        const auto extra = QSslCertificate::fromPath(caFile_, QSsl::Pem);
        if (extra.isEmpty())
            qCWarning(lcCloud) << "no certificate read from CA file" << caFile_;
        ssl.addCaCertificates(extra);
        req.setSslConfiguration(ssl);
    }
#endif
}

namespace {

// Waits for the reply or the time-out (real time: a network limit, not a
// program pause), then maps every failure to a CloudError.
QCoro::Task<QByteArray> finish(QNetworkReply* reply, std::chrono::milliseconds timeout, QString what,
                               QPointer<TCancelamento> cancel)
{
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> guard(reply, [](QNetworkReply* r) { r->deleteLater(); });
    bool timedOut = false;
    bool cancelled = false;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, reply, [reply, &timedOut] {
        timedOut = true;
        reply->abort();
    });
    QMetaObject::Connection onCancel;
    if (cancel)
        onCancel = QObject::connect(cancel.data(), &TCancelamento::cancelou, reply, [reply, &cancelled] {
            cancelled = true;
            reply->abort();
        });
    timer.start(timeout);
    if (!reply->isFinished())
        co_await reply;
    timer.stop();
    QObject::disconnect(onCancel);

    if (cancelled)
        throw CloudError(CloudError::Kind::Cancelled, kMsgCancelada, QStringLiteral("%1: cancelled").arg(what));
    if (timedOut)
        throw CloudError(CloudError::Kind::Timeout, kMsgTempo,
                         QStringLiteral("%1: no answer within %2 ms").arg(what).arg(timeout.count()));

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray body = reply->readAll();
    const auto err = reply->error();
    if (status == 0 || (err != QNetworkReply::NoError && int(err) < 200)) {
        if (isSslError(err) && reply->url().scheme() == QLatin1String("https"))
            throw CloudError(CloudError::Kind::Unreachable, kMsgCertificado,
                             QStringLiteral("%1: %2").arg(what, reply->errorString()));
        throw CloudError(CloudError::Kind::Unreachable, kMsgConexao,
                         QStringLiteral("%1: %2").arg(what, reply->errorString()));
    }
    if (status == 200)
        co_return body;
    // A SOAP fault comes with status 500; the caller reads it from the body.
    if (status == 500 && !body.isEmpty())
        co_return body;
    if (status == 401 || status == 403)
        throw CloudError(CloudError::Kind::Http, kMsgAcesso, QStringLiteral("%1: HTTP %2").arg(what).arg(status));
    throw CloudError(CloudError::Kind::Http,
                     QStringLiteral("O servidor respondeu com um erro (HTTP %1).").arg(status),
                     QStringLiteral("%1: HTTP %2 %3")
                         .arg(what).arg(status)
                         .arg(reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString()));
}

} // namespace

QCoro::Task<QByteArray> THTTPRIO::get(QUrl url)
{
    QNetworkRequest req(url);
    prepare(req);
    QNetworkReply* reply = nam_.get(req);
    const QString what = QStringLiteral("GET %1").arg(url.toString(QUrl::RemoveUserInfo));
    auto fim = finish(reply, timeout_, what, {});
    co_return co_await fim;
}

QCoro::Task<QByteArray> THTTPRIO::post(QUrl url, QByteArray body, QByteArray action, QPointer<TCancelamento> cancel)
{
    QNetworkRequest req(url);
    prepare(req);
    req.setHeader(QNetworkRequest::ContentTypeHeader, Soap::contentType());
    req.setRawHeader("SOAPAction", action);
    QNetworkReply* reply = gerente().post(req, body);
    const QString what = QStringLiteral("POST %1").arg(url.toString(QUrl::RemoveUserInfo));
    auto fim = finish(reply, timeout_, what, cancel);
    co_return co_await fim;
}

QCoro::Task<> THTTPRIO::learnEndpoint()
{
    const QUrl wsdl = wsdlUrl();
    auto pedido = get(wsdl);
    const QByteArray text = co_await pedido;
    QUrl ep;
    try {
        ep = Soap::lerEnderecoWsdl(text);
    } catch (const TSoapError& e) {
        throw CloudError(CloudError::Kind::BadAnswer, kMsgResposta,
                         QStringLiteral("WSDL %1 unreadable: %2").arg(wsdl.toString(QUrl::RemoveUserInfo), e.mensagem));
    }
    if (!ep.isValid() || ep.isRelative())
        throw CloudError(CloudError::Kind::BadAnswer, kMsgResposta,
                         QStringLiteral("WSDL %1 names no usable address").arg(wsdl.toString(QUrl::RemoveUserInfo)));
    // The credentials go only where the WSDL came from: an address on another
    // host, port or scheme is replaced by the WSDL's own address.
    if (!sameOrigin(ep, wsdl)) {
        qCWarning(lcCloud) << "WSDL names another origin" << ep.toString(QUrl::RemoveUserInfo)
                           << "; using" << wsdl.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery);
        ep = wsdl;
        ep.setQuery(QString());
    }
    endpoint_ = ep;
}

QCoro::Task<QVariant> THTTPRIO::call(QString operation, QVariantList args, QPointer<TCancelamento> cancel)
{
    const TOperacao* op = Operacoes::porNome(operation);
    if (!op)
        throw CloudError(CloudError::Kind::BadAnswer, kMsgResposta,
                         QStringLiteral("unknown operation %1").arg(operation));
    QByteArray body;
    try {
        body = Soap::montarRequisicao(*op, args);
    } catch (const TSoapError& e) {
        throw CloudError(CloudError::Kind::BadAnswer, kMsgResposta,
                         QStringLiteral("%1: bad arguments: %2").arg(operation, e.mensagem));
    }
    if (endpoint_.isEmpty()) {
        auto aprender = learnEndpoint();
        co_await aprender;
    }
    if (cancel && cancel->cancelado())
        throw CloudError(CloudError::Kind::Cancelled, kMsgCancelada, QStringLiteral("%1: cancelled").arg(operation));
    ++calls_;
    if (observer_)
        observer_(operation, args);
    auto envio = post(endpoint_, body, Soap::soapActionHeader(operation), cancel);
    const QByteArray answer = co_await envio;
    try {
        co_return Soap::lerResposta(*op, answer);
    } catch (const TSoapError& e) {
        if (e.kind == TSoapError::Kind::Fault)
            throw CloudError(CloudError::Kind::Fault,
                             QStringLiteral("O servidor recusou a operação: %1").arg(e.mensagem),
                             QStringLiteral("%1: SOAP fault %2: %3").arg(operation, e.faultCode, e.mensagem));
        throw CloudError(CloudError::Kind::BadAnswer, kMsgResposta,
                         QStringLiteral("%1: unreadable answer: %2").arg(operation, e.mensagem));
    }
}

QCoro::Task<int> THTTPRIO::callInt(const QString& operation, QVariantList args)
{
    // Copied before the first suspension: the caller's string may not outlive it.
    auto chamada = callInt(QString(operation), std::move(args), QPointer<TCancelamento>());
    co_return co_await chamada;
}

QCoro::Task<int> THTTPRIO::callInt(QString operation, QVariantList args, QPointer<TCancelamento> cancel)
{
    auto chamada = call(operation, std::move(args), cancel);
    const QVariant v = co_await chamada;
    bool ok = false;
    const int n = v.toInt(&ok);
    if (!ok)
        throw CloudError(CloudError::Kind::BadAnswer, kMsgResposta,
                         QStringLiteral("%1: answer is not an integer").arg(operation));
    co_return n;
}

QCoro::Task<QString> THTTPRIO::callString(QString operation, QVariantList args, QPointer<TCancelamento> cancel)
{
    auto chamada = call(operation, std::move(args), cancel);
    const QVariant v = co_await chamada;
    co_return v.toString();
}
