#include "server/ServicoCloud.h"

#include "model/Clock.h"
#include "server/LimitesXml.h"
#include "server/PaginasWeb.h"

#include <QDateTime>
#include <QFile>
#include <QSslCertificate>
#include <QSslKey>
#include <QThread>

#include <sqlite3.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace {

std::atomic<quint64> proximoServico{1};

qint64 agoraNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// "Basic base64(name:password)" → (name, password); false when absent or
// malformed. The scheme name is case-insensitive.
bool lerBasic(const QByteArray& h, QString* nome, QString* senha)
{
    const QByteArray t = h.trimmed();
    if (t.size() < 6 || t.left(5).toLower() != "basic" || (t.at(5) != ' ' && t.at(5) != '\t'))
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

// The envelope of a text answer around its escaped text, per operation.
struct Envelope {
    QByteArray antes, depois;
};
const QHash<const TOperacao*, Envelope>& envelopes()
{
    static const QHash<const TOperacao*, Envelope> e = [] {
        QHash<const TOperacao*, Envelope> r;
        for (const auto& op : Operacoes::todas()) {
            if (op.resultado != TTipoSoap::String)
                continue;
            const QByteArray x = Soap::montarResposta(op, QString());
            const qsizetype i = x.indexOf("</return>");
            r.insert(&op, {x.left(i), x.mid(i)});
        }
        return r;
    }();
    return e;
}

TRespostaHttp pagina(QByteArray corpo, int status = 200)
{
    TRespostaHttp r;
    r.status = status;
    r.tipo = "text/html; charset=utf-8";
    r.corpo = std::move(corpo);
    r.cabecalhos = {{"Cache-Control", "no-store"},
                    {"X-Content-Type-Options", "nosniff"},
                    {"Content-Security-Policy", "default-src 'none'; style-src 'unsafe-inline'; form-action 'self'"}};
    return r;
}

} // namespace

struct TServicoCloud::Chamada {
    TServidorHttp::Responder responder;
    qint64 inicioNs = 0;
    QString endereco;
    QString operacao = QStringLiteral("-");
    std::atomic<int> userId{0};
    TSoapRequest req;
    TContextoChamada ctx;
};

TServicoCloud::TServicoCloud(TBancoServidor& banco, TClock& relogio, QObject* parent)
    : QObject(parent), banco_(banco), relogio_(relogio), id_(proximoServico++)
{
    envelopes();
}

TServicoCloud::~TServicoCloud()
{
    httpMetricas_.reset();
    http_.reset(); // parked requests are answered and the serving threads stop
    pool_.reset();
    grupo_.reset(); // the waiting saves are made first
}

void TServicoCloud::prepararSqlite()
{
    // Each connection is used by one thread at a time; the allocation
    // statistics would take one process-wide lock per allocation.
    sqlite3_config(SQLITE_CONFIG_MULTITHREAD);
    sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
}

void TServicoCloud::setProxiesConfiaveis(const QList<QHostAddress>& l)
{
    proxies_.clear();
    for (const auto& a : l)
        proxies_.insert(a.toString());
}

quint16 TServicoCloud::escutar(const QHostAddress& endereco, quint16 porta, QString* erro)
{
    pool_ = std::make_unique<TPoolSenhas>(limitesSenhas_);
    if (banco_.tipo() == TBancoServidor::Tipo::SQLite && !grupo_) {
        grupo_ = std::make_unique<TGravacaoEmGrupo>([this] { return banco_.novaConexao(); });
        metricas_.adicionarContador({"orvik_saves_total", "Saves made (SQLite).", [g = grupo_.get()] { return g->gravacoes(); }});
        metricas_.adicionarContador(
            {"orvik_save_commits_total", "Commits that made the saves durable, one per group (SQLite).",
             [g = grupo_.get()] { return g->commits(); }});
        if (limiteCache_ > 0) {
            cacheRespostas_ = std::make_unique<TCacheRespostas>(limiteCache_);
            auto* k = cacheRespostas_.get();
            metricas_.adicionarContador({"orvik_answer_cache_hits_total", "Reads answered from the cache.",
                                         [k] { return k->acertos(); }});
            metricas_.adicionarContador({"orvik_answer_cache_misses_total", "Cached reads read from the database.",
                                         [k] { return k->faltas(); }});
        }
    }
    TServidorHttp::Opcoes o = opcoesHttp_;
    o.limiteCorpo = Soap::kLimiteRequisicao;
    if (tls_) {
        o.certificadoPem = certificadoPem_;
        o.chavePem = chavePem_;
    }
    http_ = std::make_unique<TServidorHttp>(
        o, [this](TPedidoHttp& p, TServidorHttp::Responder r) { tratar(p, std::move(r)); },
        [this](const TPedidoHttp& p) {
            metricas_.pedido(QStringLiteral("-"), 413, double(agoraNs() - p.inicioNs) / 1e9);
            if (p.caminho == Operacoes::kCaminhoServico) {
                TRespostaHttp r = falha(500, QStringLiteral("Client"),
                                        QStringLiteral("A requisição excede o limite de %1 bytes")
                                            .arg(Soap::kLimiteRequisicao));
                return r;
            }
            return TRespostaHttp{413, "text/plain; charset=utf-8", "Pedido grande demais\n", {}, true};
        });
    const quint16 p = http_->escutar(endereco, porta, erro);
    if (p == 0) {
        http_.reset();
        return 0;
    }
    metricas_.setConexoes([h = http_.get()] { return h->conexoesAbertas(); });
    escuta_ = endereco;
    porta_ = p;
    return p;
}

quint16 TServicoCloud::escutarMetricas(const QHostAddress& endereco, quint16 porta, QString* erro)
{
    TServidorHttp::Opcoes o;
    o.threads = 1;
    o.limiteCorpo = 0;
    o.conexoesPorEndereco = 16;
    o.conexoesMaximas = 64;
    httpMetricas_ = std::make_unique<TServidorHttp>(
        o,
        [this](TPedidoHttp& p, TServidorHttp::Responder r) {
            if (p.caminho == "/metrics" && p.metodo == "GET")
                r({200, "text/plain; version=0.0.4; charset=utf-8", metricas_.texto(), {}, false});
            else
                r({404, "text/plain; charset=utf-8", "Não encontrado\n", {}, false});
        },
        [](const TPedidoHttp&) { return TRespostaHttp{413, "text/plain", "", {}, true}; });
    const quint16 p = httpMetricas_->escutar(endereco, porta, erro);
    if (p == 0)
        httpMetricas_.reset();
    return p;
}

bool TServicoCloud::configurarTls(const QString& certificado, const QString& chave, QString* erro)
{
    QFile fc(certificado), fk(chave);
    if (!fc.open(QIODevice::ReadOnly) || !fk.open(QIODevice::ReadOnly)) {
        *erro = QStringLiteral("Não foi possível ler o certificado ou a chave TLS");
        return false;
    }
    const QByteArray c = fc.readAll();
    const QByteArray k = fk.readAll();
    const auto certs = QSslCertificate::fromData(c, QSsl::Pem);
    QSslKey key(k, QSsl::Rsa, QSsl::Pem);
    if (key.isNull())
        key = QSslKey(k, QSsl::Ec, QSsl::Pem);
    if (certs.isEmpty() || key.isNull()) {
        *erro = QStringLiteral("Certificado ou chave TLS inválidos");
        return false;
    }
    certificadoPem_ = c;
    chavePem_ = k;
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

TBancoServidor& TServicoCloud::bancoDaThread()
{
    if (QThread::currentThread() == thread())
        return banco_;
    thread_local quint64 dono = 0;
    thread_local std::unique_ptr<TBancoServidor> b;
    if (dono != id_ || !b) {
        b.reset();
        b = banco_.novaConexao();
        dono = id_;
    }
    return *b;
}

void TServicoCloud::noDono(std::function<void()> fn)
{
    QMetaObject::invokeMethod(this, std::move(fn), Qt::QueuedConnection);
}

TRespostaHttp TServicoCloud::falha(int status, const QString& codigo, const QString& texto) const
{
    TRespostaHttp r;
    r.status = status;
    r.tipo = Soap::contentType();
    r.corpo = Soap::montarFalha(codigo, texto);
    if (status == 401)
        r.cabecalhos.append(qMakePair(QByteArray("WWW-Authenticate"), QByteArray("Basic realm=\"orvikvelantra\", charset=\"UTF-8\"")));
    return r;
}

TRespostaHttp TServicoCloud::respostaSoap(const TOperacao& op, const QVariant& v) const
{
    TRespostaHttp r;
    r.tipo = Soap::contentType();
    const auto it = envelopes().constFind(&op);
    if (it == envelopes().constEnd()) {
        r.corpo = Soap::montarResposta(op, v);
        return r;
    }
    if (v.typeId() == qMetaTypeId<TTextoSoap>()) { // a table answer, escaped already
        const TTextoSoap* t = static_cast<const TTextoSoap*>(v.constData());
        r.corpo.reserve(it->antes.size() + it->depois.size() + t->escapado.size());
        r.corpo += it->antes;
        r.corpo += t->escapado;
    } else if (v.typeId() == QMetaType::QByteArray) { // a table answer, UTF-8
        const QByteArray texto = v.toByteArray();
        r.corpo.reserve(it->antes.size() + it->depois.size() + texto.size() + texto.size() / 4 + 64);
        r.corpo += it->antes;
        Tabelas::escaparUtf8(r.corpo, texto.constData(), texto.size(), false);
    } else {
        const QString texto = v.toString();
        r.corpo.reserve(it->antes.size() + it->depois.size() + texto.size() + texto.size() / 4 + 64);
        r.corpo += it->antes;
        Tabelas::escaparUtf8(r.corpo, texto, false);
    }
    r.corpo += it->depois;
    return r;
}

void TServicoCloud::tratar(TPedidoHttp& p, TServidorHttp::Responder resp)
{
    auto c = std::make_shared<Chamada>();
    c->responder = std::move(resp);
    c->inicioNs = p.inicioNs;
    c->endereco = p.endereco;
    if (proxies_.contains(p.endereco)) {
        QByteArray real = p.cabecalho("X-Real-IP").trimmed();
        if (real.isEmpty())
            real = p.cabecalho("X-Forwarded-For").split(',').last().trimmed();
        QHostAddress a;
        if (a.setAddress(QString::fromLatin1(real)))
            c->endereco = a.toString();
    }

    if (p.caminho == Operacoes::kCaminhoServico) {
        bool wsdl = false;
        for (const auto& [k, v] : PaginasWeb::lerFormulario(p.consulta))
            wsdl = wsdl || k == QLatin1String("wsdl");
        if (p.metodo == "GET" && wsdl) {
            c->operacao = QStringLiteral("wsdl");
            TRespostaHttp r;
            r.tipo = "text/xml; charset=utf-8";
            QUrl endereco = enderecoBase(p.cabecalho("Host"));
            endereco.setPath(QString::fromLatin1(Operacoes::kCaminhoServico));
            r.corpo = Soap::montarWsdl(endereco);
            concluir(c, std::move(r));
        } else if (p.metodo == "POST") {
            tratarSoap(c, p);
        } else {
            TRespostaHttp r = falha(405, QStringLiteral("Client"), QStringLiteral("Use POST (ou GET ?wsdl)"));
            r.cabecalhos.append(qMakePair(QByteArray("Allow"), QByteArray("GET, POST")));
            concluir(c, std::move(r));
        }
        return;
    }
    if (p.caminho == "/healthz") {
        c->operacao = QStringLiteral("health");
        try {
            bancoDaThread().versaoEsquema();
            concluir(c, {200, "text/plain; charset=utf-8", "ok\n", {{"Cache-Control", "no-store"}}, false});
        } catch (const std::exception& e) {
            qWarning("orvik-cloud: verificação de saúde falhou: %s", e.what());
            concluir(c, {503, "text/plain; charset=utf-8", "banco de dados indisponível\n", {}, false});
        }
        return;
    }
    const QString caminho = QString::fromUtf8(p.caminho);
    if (PaginasWeb::atende(caminho)) {
        c->operacao = caminho.mid(caminho.lastIndexOf(QLatin1Char('/')) + 1);
        tratarWeb(c, p);
        return;
    }
    concluir(c, pagina(PaginasWeb::erro(QStringLiteral("Página não encontrada"),
                                        QStringLiteral("O endereço pedido não existe neste servidor.")),
                       404));
}

void TServicoCloud::tratarSoap(const ChamadaPtr& c, const TPedidoHttp& p)
{
    const QString excesso = LimitesXml::verificar(p.corpo);
    if (!excesso.isEmpty()) {
        concluir(c, falha(500, QStringLiteral("Client"), excesso));
        return;
    }
    try {
        c->req = Soap::lerRequisicao(p.corpo);
    } catch (const TSoapError& e) {
        concluir(c, falha(500, e.codigoParaFalha(), e.mensagem));
        return;
    }
    const QString& op = c->req.operacao->nome;
    c->operacao = op;
    if (op == QLatin1String("get_usuario_id")) {
        const QString nome = c->req.argumentos.at(0).toString();
        const QString senha = c->req.argumentos.at(1).toString();
        verificar(c, nome, senha, [this, c](int id, Verificacao v) {
            if (v == Verificacao::Ocupado) {
                concluir(c, falha(503, QStringLiteral("Server"), QStringLiteral("Servidor ocupado; tente novamente")));
                return;
            }
            c->ctx.userId = id;
            executarSoap(c);
        });
        return;
    }
    if (!TBancoServidor::exigeAutenticacao(c->req)) {
        // a registration: a full password hash, on the pool and throttled per address
        noDono([this, c] {
            if (!cadastros_.permitir(c->endereco, relogio_.nowMs())) {
                concluir(c, falha(503, QStringLiteral("Server"),
                                  QStringLiteral("Cadastros demais a partir deste endereço; tente mais tarde")));
                return;
            }
            if (!pool_->enviar(c->endereco, [this, c] { executarSoap(c); }))
                concluir(c, falha(503, QStringLiteral("Server"), QStringLiteral("Servidor ocupado; tente novamente")));
        });
        return;
    }
    QString nome, senha;
    if (!lerBasic(p.cabecalho("Authorization"), &nome, &senha)) {
        concluir(c, falha(401, QStringLiteral("Client"), QStringLiteral("Autenticação necessária")));
        return;
    }
    verificar(c, nome, senha, [this, c, nome, senha](int id, Verificacao v) {
        if (v == Verificacao::Ocupado) {
            concluir(c, falha(503, QStringLiteral("Server"), QStringLiteral("Servidor ocupado; tente novamente")));
            return;
        }
        if (id == 0) {
            concluir(c, falha(401, QStringLiteral("Client"),
                              v == Verificacao::Recusada
                                  ? QStringLiteral("Tentativas demais para este usuário; aguarde e tente novamente")
                                  : QStringLiteral("Usuário ou senha inválidos")));
            return;
        }
        c->ctx = {id, nome, senha};
        c->userId = id;
        const bool hash = c->req.operacao->nome == QLatin1String("sync_user")
            && !c->req.argumentos.value(c->req.operacao->indiceParametro(QStringLiteral("senha"))).toString().isEmpty();
        if (hash && QThread::currentThread() == thread()) {
            // a password change hashes: on the pool, not here
            if (!pool_->enviar(c->endereco, [this, c] { executarSoap(c); }))
                concluir(c, falha(503, QStringLiteral("Server"), QStringLiteral("Servidor ocupado; tente novamente")));
            return;
        }
        if (hash) {
            noDono([this, c] {
                if (!pool_->enviar(c->endereco, [this, c] { executarSoap(c); }))
                    concluir(c, falha(503, QStringLiteral("Server"), QStringLiteral("Servidor ocupado; tente novamente")));
            });
            return;
        }
        executarSoap(c);
    });
}

bool TServicoCloud::lerComCache(const ChamadaPtr& c, TBancoServidor& b)
{
    // Reads are of an authenticated user; the counter is read before the
    // rows, so a kept answer is never older than its counter.
    if (!cacheRespostas_ || c->ctx.userId <= 0)
        return false;
    const qint64 geracao = b.geracaoDaLeitura(*c->req.operacao);
    if (geracao < 0)
        return false;
    const QByteArray chave = TCacheRespostas::chave(c->ctx.userId, c->req);
    TRespostaHttp r;
    r.corpo = cacheRespostas_->procurar(chave, geracao);
    if (r.corpo.isNull()) {
        c->ctx.textoSoap = true;
        const QVariant v = b.executar(c->req, c->ctx);
        r = respostaSoap(*c->req.operacao, v);
        cacheRespostas_->guardar(chave, geracao, r.corpo);
    } else {
        r.tipo = Soap::contentType();
    }
    concluir(c, std::move(r));
    return true;
}

void TServicoCloud::executarSoap(const ChamadaPtr& c)
{
    try {
        TBancoServidor& b = bancoDaThread();
        if (lerComCache(c, b))
            return;
        if (grupo_ && b.agrupavel(*c->req.operacao)) {
            // one row's save: at once, or in the next group's commit
            grupo_->gravar(
                b, [c](TBancoServidor& g) { return g.executar(c->req, c->ctx); },
                [this, c](const QVariant* v, const QString& erro) {
                    if (v) {
                        concluir(c, respostaSoap(*c->req.operacao, *v));
                        return;
                    }
                    qWarning("orvik-cloud: %s falhou: %s", qPrintable(c->req.operacao->nome), qPrintable(erro));
                    concluir(c, falha(500, QStringLiteral("Server"), QStringLiteral("Erro interno do servidor")));
                });
            return;
        }
        // SQLite has one writer at a time: the other saves take their turn
        // between the groups instead of sleeping in SQLite's busy wait.
        TGravacaoEmGrupo::Turno turno;
        if (grupo_ && c->req.operacao->nome.startsWith(QLatin1String("sync_")))
            turno = grupo_->turno();
        c->ctx.textoSoap = true; // table answers come escaped for the answer, in one pass
        const QVariant v = b.executar(c->req, c->ctx);
        turno = {};
        if (c->req.operacao->nome == QLatin1String("get_usuario_id") || c->req.operacao->nome == QLatin1String("sync_user"))
            if (c->userId == 0)
                c->userId = c->ctx.userId;
        concluir(c, respostaSoap(*c->req.operacao, v));
    } catch (const std::exception& e) {
        qWarning("orvik-cloud: %s falhou: %s", qPrintable(c->req.operacao->nome), e.what());
        concluir(c, falha(500, QStringLiteral("Server"), QStringLiteral("Erro interno do servidor")));
    }
}

void TServicoCloud::verificar(const ChamadaPtr& c, const QString& nome, const QString& senha, Continuacao fim)
{
    if (const int id = bancoDaThread().procurarEmCache(nome, senha, relogio_.nowMs())) {
        fim(id, Verificacao::Ok);
        return;
    }
    noDono([this, c, nome, senha, fim = std::move(fim)]() mutable {
        const QString endereco = c->endereco;
        const int espera = limitador_.tentar(nome, endereco, relogio_.nowMs(), esperaCompartilhada(nome, endereco));
        if (espera < 0) {
            metricas_.loginFalhou();
            fim(0, Verificacao::Recusada);
            return;
        }
        auto checar = [this, nome, senha, endereco, fim = std::move(fim)]() mutable {
            auto job = [this, nome, senha, endereco, fim]() {
                int id = 0;
                try {
                    id = bancoDaThread().autenticar(nome, senha, relogio_.nowMs());
                } catch (const std::exception& e) {
                    qWarning("orvik-cloud: falha ao verificar credenciais: %s", e.what());
                }
                noDono([this, nome, endereco, id, fim] {
                    limitador_.concluir(nome, endereco, id != 0, relogio_.nowMs());
                    compartilharResultado(nome, endereco, id != 0);
                    if (id == 0)
                        metricas_.loginFalhou();
                    fim(id, id ? Verificacao::Ok : Verificacao::Falhou);
                });
            };
            if (!pool_->enviar(endereco, std::move(job))) {
                limitador_.cancelar(nome, endereco); // not checked: neither a failure nor a success
                fim(0, Verificacao::Ocupado);
            }
        };
        if (espera == 0)
            checar();
        else
            relogio_.after(espera, this, std::move(checar));
    });
}

// Several instances on one PostgreSQL database: the failed logins are also
// kept in the database (wall-clock times, common to the instances), and a
// name and address slowed down through another instance wait here too.
int TServicoCloud::esperaCompartilhada(const QString& nome, const QString& endereco)
{
    if (banco_.db().driverName() != QLatin1String("QPSQL"))
        return 0;
    try {
        const qint64 agora = QDateTime::currentMSecsSinceEpoch();
        const TFalhasLogin f = banco_.falhasLogin(nome, endereco, agora - limitador_.regras().esquecerAposMs);
        return f.falhas == 0 ? 0 : limitador_.esperaPorFalhas(f.falhas, agora - f.ultimaMs);
    } catch (const std::exception& e) {
        qWarning("orvik-cloud: falhas de login compartilhadas ilegíveis: %s", e.what());
        return 0;
    }
}

void TServicoCloud::compartilharResultado(const QString& nome, const QString& endereco, bool ok)
{
    if (banco_.db().driverName() != QLatin1String("QPSQL"))
        return;
    try {
        const qint64 agora = QDateTime::currentMSecsSinceEpoch();
        if (ok) {
            banco_.esquecerFalhasLogin(nome, endereco);
        } else {
            banco_.registrarFalhaLogin(nome, endereco, agora);
            if (++falhasCompartilhadas_ % 256 == 0)
                banco_.limparFalhasLogin(agora - limitador_.regras().esquecerAposMs);
        }
    } catch (const std::exception& e) {
        qWarning("orvik-cloud: falha de login não compartilhada: %s", e.what());
    }
}

void TServicoCloud::tratarWeb(const ChamadaPtr& c, const TPedidoHttp& p)
{
    // Values from the query (the embedded browser's form) or a posted form,
    // both decoded as form data.
    QList<QPair<QString, QString>> campos = PaginasWeb::lerFormulario(p.consulta);
    if (p.metodo == "POST" && p.cabecalho("Content-Type").toLower().startsWith("application/x-www-form-urlencoded")
        && p.corpo.size() <= 65536)
        campos += PaginasWeb::lerFormulario(p.corpo);
    auto campo = [&campos](const char* k) {
        for (const auto& [n, v] : campos)
            if (n == QLatin1String(k))
                return v;
        return QString();
    };
    const QString caminho = QString::fromUtf8(p.caminho);
    if (caminho == QLatin1String(PaginasWeb::kRecuperar)) {
        concluir(c, pagina(PaginasWeb::recuperarSenha(campo("email"))));
        return;
    }
    const QString centralTexto = campo("central");
    // The page of one central, once the user is known (id).
    auto paginaCentral = [this, c, centralTexto](int id) {
        bool ok = false;
        const int central = centralTexto.toInt(&ok);
        TBancoServidor& b = bancoDaThread();
        if (!ok || b.dono(Tabelas::porNome(QStringLiteral("centrais")), central) != id) {
            concluir(c, pagina(PaginasWeb::erro(QStringLiteral("Central não encontrada"),
                                                QStringLiteral("Esta central não pertence ao seu usuário.")),
                               403));
            return;
        }
        concluir(c, pagina(PaginasWeb::central(b, central)));
    };
    auto protegido = [this, c](const std::function<void()>& f) {
        try {
            f();
        } catch (const std::exception& e) {
            qWarning("orvik-cloud: página falhou: %s", e.what());
            concluir(c, pagina(PaginasWeb::erro(QStringLiteral("Erro interno"),
                                                QStringLiteral("Não foi possível montar a página.")),
                               500));
        }
    };
    const QString usuario = campo("user");
    const QString senha = campo("pass");
    if (senha.isEmpty()) {
        // no password: the session of an earlier web login, else the form
        QString nomeSessao;
        const int id = sessoes_.verificar(TSessoesWeb::doCabecalho(p.cabecalho("Cookie")), &nomeSessao);
        if (id == 0) {
            concluir(c, pagina(PaginasWeb::login(usuario, {})));
            return;
        }
        c->userId = id;
        protegido([&] {
            if (caminho == QLatin1String(PaginasWeb::kLogin))
                concluir(c, pagina(PaginasWeb::centrais(bancoDaThread(), id, nomeSessao)));
            else
                paginaCentral(id);
        });
        return;
    }
    verificar(c, usuario, senha, [this, c, caminho, usuario, paginaCentral, protegido](int id, Verificacao v) {
        if (v == Verificacao::Ocupado) {
            concluir(c, pagina(PaginasWeb::erro(QStringLiteral("Servidor ocupado"),
                                                QStringLiteral("Tente novamente em instantes.")),
                               503));
            return;
        }
        if (id == 0) {
            concluir(c, pagina(PaginasWeb::login(usuario, QStringLiteral("Usuário ou senha inválidos.")), 401));
            return;
        }
        c->userId = id;
        protegido([&] {
            if (caminho == QLatin1String(PaginasWeb::kLogin)) {
                TRespostaHttp r = pagina(PaginasWeb::centrais(bancoDaThread(), id, usuario));
                r.cabecalhos.append(qMakePair(QByteArray("Set-Cookie"), sessoes_.cookie(sessoes_.emitir(id, usuario), tls_)));
                concluir(c, std::move(r));
                return;
            }
            paginaCentral(id);
        });
    });
}

void TServicoCloud::concluir(const ChamadaPtr& c, TRespostaHttp r)
{
    if (latenciaMs_ > 0) {
        noDono([this, c, r = std::move(r)]() mutable {
            relogio_.after(latenciaMs_, this, [this, c, r = std::move(r)]() mutable { enviar(c, std::move(r)); });
        });
        return;
    }
    enviar(c, std::move(r));
}

void TServicoCloud::enviar(const ChamadaPtr& c, TRespostaHttp r)
{
    ++atendidos_;
    const double s = double(agoraNs() - c->inicioNs) / 1e9;
    metricas_.pedido(c->operacao, r.status, s);
    if (logAcesso_) {
        // e.g. 2026-12-24T21:21:54.569Z op=get_tabela_icones user=1 status=200 ms=0.73 addr=127.0.0.1
        const auto agora = std::chrono::system_clock::now().time_since_epoch();
        const qint64 ms = std::chrono::duration_cast<std::chrono::milliseconds>(agora).count();
        const std::time_t t = std::time_t(ms / 1000);
        std::tm tm{};
        gmtime_r(&t, &tm);
        const QByteArray op = c->operacao.toUtf8();
        const QByteArray endereco = c->endereco.toLatin1();
        const long long centesimos = std::llround(s * 100000); // hundredths of a millisecond (no locale)
        char linha[512];
        const int n = std::snprintf(linha, sizeof linha,
                                    "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ op=%.*s user=%d status=%d ms=%lld.%02lld addr=%.*s\n",
                                    tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec,
                                    int(ms % 1000), int(qMin<qsizetype>(op.size(), 128)), op.constData(),
                                    c->userId.load(), r.status, centesimos / 100, centesimos % 100, int(qMin<qsizetype>(endereco.size(), 64)),
                                    endereco.constData());
        if (n > 0)
            std::fwrite(linha, 1, size_t(qMin(n, int(sizeof linha) - 1)), logAcesso_);
    }
    c->responder(std::move(r));
}
