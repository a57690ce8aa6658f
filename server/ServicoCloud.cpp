#include "server/ServicoCloud.h"

#include "model/Clock.h"
#include "server/PaginasWeb.h"

#include <QFile>
#include <QHttpServerRequest>
#include <QSslCertificate>
#include <QSslKey>
#include <QUrlQuery>

struct TServicoCloud::Pedido {
    QPointer<QTcpSocket> socket;
    bool fechar = false;
    QHttpServerRequest::Method metodo = QHttpServerRequest::Method::Unknown;
    QString caminho;
    QUrlQuery consulta;
    QByteArray host;
    QByteArray corpo;
    QByteArray autorizacao;
    QByteArray tipoConteudo;
    TSoapRequest req;
    TContextoChamada ctx;
};

namespace {

QByteArray textoStatus(int s)
{
    switch (s) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 413: return "Payload Too Large";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

// "Basic base64(name:password)" → (name, password); false when absent or malformed.
bool lerBasic(const QByteArray& h, QString* nome, QString* senha)
{
    const QByteArray t = h.trimmed();
    if (!t.startsWith("Basic ") && !t.startsWith("basic "))
        return false;
    const auto r = QByteArray::fromBase64Encoding(t.mid(6).trimmed(), QByteArray::AbortOnBase64DecodingErrors);
    if (!r)
        return false;
    const QString s = QString::fromUtf8(*r);
    const int i = s.indexOf(QLatin1Char(':'));
    if (i < 0)
        return false;
    *nome = s.left(i);
    *senha = s.mid(i + 1);
    return true;
}

QString caminhoServico() { return QString::fromLatin1(Operacoes::kCaminhoServico); }

} // namespace

TServicoCloud::TServicoCloud(TBancoServidor& banco, QObject* parent) : QAbstractHttpServer(parent), banco_(banco) {}

quint16 TServicoCloud::escutar(const QHostAddress& endereco, quint16 porta, QString* erro)
{
    const quint16 p = listen(endereco, porta);
    if (p == 0) {
        if (erro)
            *erro = QStringLiteral("Não foi possível escutar em %1:%2").arg(endereco.toString()).arg(porta);
        return 0;
    }
    escuta_ = endereco;
    porta_ = p;
    return p;
}

bool TServicoCloud::configurarTls(const QString& certificado, const QString& chave, QString* erro)
{
    QFile fc(certificado), fk(chave);
    if (!fc.open(QIODevice::ReadOnly) || !fk.open(QIODevice::ReadOnly)) {
        *erro = QStringLiteral("Não foi possível ler o certificado ou a chave TLS");
        return false;
    }
    const auto certs = QSslCertificate::fromData(fc.readAll(), QSsl::Pem);
    const QByteArray k = fk.readAll();
    QSslKey key(k, QSsl::Rsa, QSsl::Pem);
    if (key.isNull())
        key = QSslKey(k, QSsl::Ec, QSsl::Pem);
    if (certs.isEmpty() || key.isNull()) {
        *erro = QStringLiteral("Certificado ou chave TLS inválidos");
        return false;
    }
    sslSetup(certs.first(), key);
    tls_ = true;
    return true;
}

QUrl TServicoCloud::enderecoBase(const QByteArray& hostPedido) const
{
    if (!enderecoPublico_.isEmpty())
        return enderecoPublico_;
    QUrl u;
    u.setScheme(tls_ ? QStringLiteral("https") : QStringLiteral("http"));
    const bool todos = escuta_ == QHostAddress::Any || escuta_ == QHostAddress::AnyIPv4
        || escuta_ == QHostAddress::AnyIPv6 || escuta_.isNull();
    if (todos && !hostPedido.isEmpty()) {
        QUrl h;
        h.setAuthority(QString::fromLatin1(hostPedido), QUrl::StrictMode);
        if (h.isValid() && !h.host().isEmpty() && h.userInfo().isEmpty()) {
            u.setHost(h.host());
            u.setPort(h.port(porta_));
            return u;
        }
    }
    u.setHost(todos ? QStringLiteral("127.0.0.1") : escuta_.toString());
    u.setPort(porta_);
    return u;
}

TServicoCloud::Resposta TServicoCloud::falha(int status, const QString& codigo, const QString& texto) const
{
    Resposta r;
    r.status = status;
    r.tipo = Soap::contentType();
    r.corpo = Soap::montarFalha(codigo, texto);
    if (status == 401)
        r.cabecalhos.append(qMakePair(QByteArray("WWW-Authenticate"), QByteArray("Basic realm=\"orvikvelantra\", charset=\"UTF-8\"")));
    return r;
}

bool TServicoCloud::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket)
{
    auto p = std::make_shared<Pedido>();
    p->socket = socket;
    p->fechar = request.value("connection").toLower() == "close";
    p->metodo = request.method();
    p->caminho = request.url().path();
    p->consulta = request.query();
    p->host = request.value("host");
    p->corpo = request.body();
    p->autorizacao = request.value("authorization");
    p->tipoConteudo = request.value("content-type");

    if (p->caminho == caminhoServico()) {
        if (p->metodo == QHttpServerRequest::Method::Get && p->consulta.hasQueryItem(QStringLiteral("wsdl"))) {
            Resposta r;
            r.tipo = "text/xml; charset=utf-8";
            QUrl endereco = enderecoBase(p->host);
            endereco.setPath(caminhoServico());
            r.corpo = Soap::montarWsdl(endereco);
            responder(p, r);
        } else if (p->metodo == QHttpServerRequest::Method::Post) {
            tratarSoap(p);
        } else {
            Resposta r = falha(405, QStringLiteral("Client"), QStringLiteral("Use POST (ou GET ?wsdl)"));
            r.cabecalhos.append(qMakePair(QByteArray("Allow"), QByteArray("GET, POST")));
            responder(p, r);
        }
        return true;
    }
    if (PaginasWeb::atende(p->caminho)) {
        tratarWeb(p);
        return true;
    }
    return false;
}

void TServicoCloud::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket)
{
    auto p = std::make_shared<Pedido>();
    p->socket = socket;
    p->fechar = request.value("connection").toLower() == "close";
    Resposta r;
    r.status = 404;
    r.tipo = "text/html; charset=utf-8";
    r.corpo = PaginasWeb::erro(QStringLiteral("Página não encontrada"),
                               QStringLiteral("O endereço pedido não existe neste servidor."));
    responder(p, r);
}

void TServicoCloud::tratarSoap(std::shared_ptr<Pedido> p)
{
    try {
        p->req = Soap::lerRequisicao(p->corpo);
    } catch (const TSoapError& e) {
        responder(p, falha(500, e.codigoParaFalha(), e.mensagem));
        return;
    }
    p->corpo.clear();
    const QString& op = p->req.operacao->nome;
    if (op == QLatin1String("get_usuario_id")) {
        const QString nome = p->req.argumentos.at(0).toString();
        const QString senha = p->req.argumentos.at(1).toString();
        verificar(nome, senha, [this, p](int id) {
            p->ctx.userId = id;
            continuarSoap(p);
        });
        return;
    }
    if (!TBancoServidor::exigeAutenticacao(p->req)) {
        continuarSoap(p);
        return;
    }
    QString nome, senha;
    if (!lerBasic(p->autorizacao, &nome, &senha)) {
        responder(p, falha(401, QStringLiteral("Client"), QStringLiteral("Autenticação necessária")));
        return;
    }
    verificar(nome, senha, [this, p, nome, senha](int id) {
        if (id == 0) {
            responder(p, falha(401, QStringLiteral("Client"), QStringLiteral("Usuário ou senha inválidos")));
            return;
        }
        p->ctx = {id, nome, senha};
        continuarSoap(p);
    });
}

void TServicoCloud::continuarSoap(std::shared_ptr<Pedido> p)
{
    if (!p->socket)
        return;
    try {
        const QVariant v = banco_.executar(p->req, p->ctx);
        Resposta r;
        r.tipo = Soap::contentType();
        r.corpo = Soap::montarResposta(*p->req.operacao, v);
        responder(p, r);
    } catch (const std::exception& e) {
        qWarning("orvik-cloud: %s falhou: %s", qPrintable(p->req.operacao->nome), e.what());
        responder(p, falha(500, QStringLiteral("Server"), QStringLiteral("Erro interno do servidor")));
    }
}

void TServicoCloud::verificar(const QString& nome, const QString& senha, std::function<void(int)> fim)
{
    TClock& relogio = TClock::instance();
    if (const int id = banco_.cache().procurar(nome, senha, relogio.nowMs())) {
        fim(id);
        return;
    }
    auto checar = [this, nome, senha, fim = std::move(fim)] {
        const qint64 agora = TClock::instance().nowMs();
        int id = 0;
        try {
            id = banco_.autenticar(nome, senha, agora);
        } catch (const std::exception& e) {
            qWarning("orvik-cloud: falha ao verificar credenciais: %s", e.what());
        }
        if (id == 0)
            limitador_.falhou(nome, agora);
        else
            limitador_.sucesso(nome);
        fim(id);
    };
    const int espera = limitador_.espera(nome, relogio.nowMs());
    if (espera <= 0)
        checar();
    else
        relogio.after(espera, this, std::move(checar));
}

void TServicoCloud::tratarWeb(std::shared_ptr<Pedido> p)
{
    auto html = [](QByteArray corpo, int status = 200) {
        Resposta r;
        r.status = status;
        r.tipo = "text/html; charset=utf-8";
        r.corpo = std::move(corpo);
        r.cabecalhos.append(qMakePair(QByteArray("Cache-Control"), QByteArray("no-store")));
        r.cabecalhos.append(qMakePair(QByteArray("X-Content-Type-Options"), QByteArray("nosniff")));
        r.cabecalhos.append(qMakePair(QByteArray("Content-Security-Policy"), QByteArray("default-src 'none'; style-src 'unsafe-inline'; form-action 'self'")));
        return r;
    };
    // Values from the query (the embedded browser's form) or a posted form.
    QUrlQuery campos = p->consulta;
    if (p->metodo == QHttpServerRequest::Method::Post
        && p->tipoConteudo.startsWith("application/x-www-form-urlencoded") && p->corpo.size() <= 65536) {
        QUrlQuery form(QString::fromUtf8(p->corpo).replace(QLatin1Char('+'), QLatin1Char(' ')));
        for (const auto& [k, v] : form.queryItems(QUrl::FullyDecoded))
            campos.addQueryItem(k, v);
    }
    auto campo = [&campos](const char* k) {
        return campos.queryItemValue(QString::fromLatin1(k), QUrl::FullyDecoded);
    };
    const QString caminho = p->caminho;
    if (caminho == QLatin1String(PaginasWeb::kRecuperar)) {
        responder(p, html(PaginasWeb::recuperarSenha(campo("email"))));
        return;
    }
    const QString usuario = campo("user");
    const QString senha = campo("pass");
    if (senha.isEmpty()) { // no password: the form, never a failed login
        responder(p, html(PaginasWeb::login(usuario, {})));
        return;
    }
    const QString centralTexto = campo("central");
    verificar(usuario, senha, [this, p, html, caminho, usuario, senha, centralTexto](int id) {
        if (id == 0) {
            responder(p, html(PaginasWeb::login(usuario, QStringLiteral("Usuário ou senha inválidos.")), 401));
            return;
        }
        try {
            if (caminho == QLatin1String(PaginasWeb::kLogin)) {
                responder(p, html(PaginasWeb::centrais(banco_, id, usuario, senha)));
                return;
            }
            bool ok = false;
            const int central = centralTexto.toInt(&ok);
            if (!ok || banco_.dono(Tabelas::porNome(QStringLiteral("centrais")), central) != id) {
                responder(p, html(PaginasWeb::erro(QStringLiteral("Central não encontrada"),
                                                   QStringLiteral("Esta central não pertence ao seu usuário.")),
                                  403));
                return;
            }
            responder(p, html(PaginasWeb::central(banco_, central)));
        } catch (const std::exception& e) {
            qWarning("orvik-cloud: página falhou: %s", e.what());
            responder(p, html(PaginasWeb::erro(QStringLiteral("Erro interno"),
                                               QStringLiteral("Não foi possível montar a página.")),
                              500));
        }
    });
}

void TServicoCloud::responder(const std::shared_ptr<Pedido>& p, Resposta r)
{
    ++atendidos_;
    if (latenciaMs_ > 0) {
        QPointer<QTcpSocket> s = p->socket;
        const bool fechar = p->fechar;
        TClock::instance().after(latenciaMs_, this, [this, s, fechar, r = std::move(r)] { escrever(s, fechar, r); });
        return;
    }
    escrever(p->socket, p->fechar, r);
}

void TServicoCloud::escrever(QPointer<QTcpSocket> s, bool fechar, const Resposta& r)
{
    if (!s || s->state() != QAbstractSocket::ConnectedState)
        return;
    QByteArray h = "HTTP/1.1 " + QByteArray::number(r.status) + ' ' + textoStatus(r.status) + "\r\n";
    h += "Content-Type: " + r.tipo + "\r\n";
    h += "Content-Length: " + QByteArray::number(r.corpo.size()) + "\r\n";
    for (const auto& [k, v] : r.cabecalhos)
        h += k + ": " + v + "\r\n";
    if (fechar)
        h += "Connection: close\r\n";
    h += "\r\n";
    s->write(h);
    s->write(r.corpo);
    if (fechar)
        s->disconnectFromHost();
}
