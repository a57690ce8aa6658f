// The cloud service over HTTP(S): the SOAP endpoint and its WSDL, the
// read-only web pages, a health check, and the metrics on their own address.
//
// Requests of different connections are served in parallel on the HTTP
// layer's threads, each with its own database connection. Password work
// (argon2id) runs on its own small pool; the login slow-down, the benchmark
// latency and the hand-over of slow checks go through the owning thread,
// whose clock (the injected one) times every wait.
#pragma once

#include "server/BancoServidor.h"
#include "server/CacheRespostas.h"
#include "server/GravacaoEmGrupo.h"
#include "server/LimitadorLogin.h"
#include "server/Metricas.h"
#include "server/PoolSenhas.h"
#include "server/ServidorHttp.h"
#include "server/SessoesWeb.h"

#include <QHostAddress>
#include <QObject>
#include <QSet>
#include <QUrl>

#include <atomic>
#include <cstdio>
#include <memory>
#include <mutex>

class TClock;

class TServicoCloud : public QObject {
    Q_OBJECT
public:
    // relogio: the time of the login limits and of the answers' latency.
    TServicoCloud(TBancoServidor& banco, TClock& relogio, QObject* parent = nullptr);
    ~TServicoCloud() override;

    // Process-wide SQLite settings for many threads each with its own
    // connection (no global lock around every allocation). Call before any
    // database is opened.
    static void prepararSqlite();

    // Starts listening; answers the port (0 on failure, with erro set).
    quint16 escutar(const QHostAddress& endereco, quint16 porta, QString* erro = nullptr);
    // The metrics (GET /metrics, Prometheus text) on their own address; answers the port.
    quint16 escutarMetricas(const QHostAddress& endereco, quint16 porta, QString* erro = nullptr);
    // TLS with a PEM certificate and key; false with erro set when they cannot be read.
    bool configurarTls(const QString& certificado, const QString& chave, QString* erro);
    bool tls() const { return tls_; }

    // Limits and threads of the HTTP layer (before escutar).
    void setOpcoesHttp(const TServidorHttp::Opcoes& o) { opcoesHttp_ = o; }
    const TServidorHttp::Opcoes& opcoesHttp() const { return opcoesHttp_; }
    // Threads and queue of the password work (before escutar).
    void setLimitesSenhas(const TPoolSenhas::Limites& l) { limitesSenhas_ = l; }
    // Peers (a reverse proxy) whose X-Real-IP / X-Forwarded-For names the client.
    void setProxiesConfiaveis(const QList<QHostAddress>& l);
    // One line per request (time, operation, user id, status, duration); nullptr: none.
    void setLogAcesso(std::FILE* f) { logAcesso_ = f; }
    // The key of the web sessions (32 bytes; shared by instances behind one balancer).
    void setChaveSessoes(const QByteArray& chave) { sessoes_ = TSessoesWeb(chave); }

    // Bytes of read answers kept for reads that follow (SQLite; 0: none). Before escutar.
    void setLimiteCache(qsizetype bytes) { limiteCache_ = bytes; }
    const TCacheRespostas* cacheRespostas() const { return cacheRespostas_.get(); }
    // Saves grouped into shared commits (SQLite; after escutar).
    const TGravacaoEmGrupo* gravacaoEmGrupo() const { return grupo_.get(); }

    // Every answer waits this long first (benchmarks only).
    void setLatenciaMs(int ms) { latenciaMs_ = ms; }
    // The address named in the WSDL; when unset, the listening address (or,
    // listening on every address, the Host the client asked for).
    void setEnderecoPublico(const QUrl& u) { enderecoPublico_ = u; }
    QUrl enderecoBase(const QByteArray& hostPedido = {}) const;

    // Used on the owning thread only.
    TLimitadorLogin& limitador() { return limitador_; }
    void setLimitador(const TLimitadorLogin& l) { limitador_ = l; }
    void setLimitadorCadastro(const TLimitadorCadastro& l) { cadastros_ = l; }
    // Requests answered so far (all paths).
    int atendidos() const { return atendidos_.load(); }
    const TMetricas& metricas() const { return metricas_; }
    // The password work's pool (after escutar; tests occupy it).
    TPoolSenhas* poolSenhas() { return pool_.get(); }

private:
    struct Chamada;
    using ChamadaPtr = std::shared_ptr<Chamada>;
    enum class Verificacao { Ok, Falhou, Recusada, Ocupado };
    using Continuacao = std::function<void(int userId, Verificacao)>;

    void tratar(TPedidoHttp& p, TServidorHttp::Responder r);
    void tratarSoap(const ChamadaPtr& c, const TPedidoHttp& p);
    void executarSoap(const ChamadaPtr& c);
    // A read answered from the cache, or read and kept; false when not cached.
    bool lerComCache(const ChamadaPtr& c, TBancoServidor& b);
    void tratarWeb(const ChamadaPtr& c, const TPedidoHttp& p);
    // Checks (name, password): at once for a verified pair, else through the
    // slow-down and the password pool; fim runs on some thread, later.
    void verificar(const ChamadaPtr& c, const QString& nome, const QString& senha, Continuacao fim);
    // Failed logins shared by the instances of one database (owning thread).
    int esperaCompartilhada(const QString& nome, const QString& endereco);
    void compartilharResultado(const QString& nome, const QString& endereco, bool ok);
    void concluir(const ChamadaPtr& c, TRespostaHttp r);
    void enviar(const ChamadaPtr& c, TRespostaHttp r);
    TRespostaHttp falha(int status, const QString& codigo, const QString& texto) const;
    TRespostaHttp respostaSoap(const TOperacao& op, const QVariant& v) const;
    // This thread's database connection (the owning thread's is banco_).
    TBancoServidor& bancoDaThread();
    // Runs fn on the owning thread.
    void noDono(std::function<void()> fn);

    TBancoServidor& banco_;
    TClock& relogio_;
    TLimitadorLogin limitador_;
    TLimitadorCadastro cadastros_;
    TSessoesWeb sessoes_;
    TMetricas metricas_;
    TServidorHttp::Opcoes opcoesHttp_;
    TPoolSenhas::Limites limitesSenhas_;
    QSet<QString> proxies_;
    std::FILE* logAcesso_ = nullptr;
    std::atomic<int> latenciaMs_{0};
    QUrl enderecoPublico_;
    QHostAddress escuta_;
    quint16 porta_ = 0;
    bool tls_ = false;
    QByteArray certificadoPem_, chavePem_;
    std::atomic<int> atendidos_{0};
    qsizetype limiteCache_ = qsizetype(64) << 20;
    std::unique_ptr<TCacheRespostas> cacheRespostas_;
    quint64 falhasCompartilhadas_ = 0;
    std::atomic<quint64> geracao_{0};
    quint64 id_;
    std::unique_ptr<TPoolSenhas> pool_;
    std::unique_ptr<TServidorHttp> http_;
    std::unique_ptr<TServidorHttp> httpMetricas_;
    std::unique_ptr<TGravacaoEmGrupo> grupo_; // SQLite: its single writer's saves
};
