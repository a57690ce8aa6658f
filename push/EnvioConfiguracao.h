// The configuration push of one central: ten paced stages over the LAN link.
//
// Usage (Conclusão page):
//   TEnvioConfiguracao push(link, relogio);     // link: a TLinkPush (TLinkPushOrvik in the program)
//   connect(&push, &TEnvioConfiguracao::TextoGeral, label, &QLabel::setText);
//   try { co_await push.iniciar(central, sessao); }   // reload, "Aguardando Conexão", request
//   catch (const CloudError& e) { close the wait box, show e.mensagem }
// The rest runs by itself: each connection of the central starts a run
// (envia_configuracao) that carries the push as far as the connection lasts;
// terminou(resultado) tells how it ended (done, done with warnings, failed
// with its error), concluido() follows "Concluído".
// Devices page: co_await push.iniciarSaidas(central) (stage 1 and the end only).
// Ending a push under way (window closed, Ctrl-C): co_await push.interromper().
//
// One thread: runs are coroutines on the event loop; every pause and time
// limit goes through the clock it is given. One run at a time: a connection that arrives while a run is going
// on is served by that run. The link reports the push's own connection: its
// close is a drop whatever other connections the central holds.
#pragma once

#include "model/EstruturaDeDados.h"
#include "push/ComandosPush.h"
#include "push/LinkPush.h"
#include "push/ResultadoPush.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

class TClock;
class TSessao;

class TEnvioConfiguracao : public QObject {
    Q_OBJECT
public:
    TEnvioConfiguracao(TLinkPush& link, TClock& relogio, QObject* parent = nullptr);
    ~TEnvioConfiguracao() override;

    // Reloads a central completely from the cloud (may throw CloudError).
    using Recarga = std::function<QCoro::Task<>(std::shared_ptr<Tcentral>)>;

    // Full push. First the reload; an error it raises propagates out of here
    // before anything changed (no state, no text, no request), so the caller
    // can close its wait box and show it. Then step 1 of 10, "Aguardando
    // Conexão", the connection request and the listener.
    QCoro::Task<> iniciar(std::shared_ptr<Tcentral> central, Recarga recarga);
    // Same, reloading through the session (every link of the central, full loading).
    QCoro::Task<> iniciar(std::shared_ptr<Tcentral> central, TSessao& sessao);
    // Outputs-only push of the devices page (no reload; conectado unchanged).
    QCoro::Task<> iniciarSaidas(std::shared_ptr<Tcentral> central);

    // Runs the stages that are due on the central's connection. Called on
    // every connection of the central; public for tests and diagnosis.
    QCoro::Task<> envia_configuracao();
    // Runs one plan on the central: texts, sends and pauses, in order. A send
    // that fails throws (std::exception).
    QCoro::Task<> executar(TPlano plano);

    // Ends a push that is under way: the run stops at its next step,
    // "EXITCONFIG" goes to the central when it is connected and its connection
    // is closed; the outcome is a failure (Interrompido). Completes once the
    // connection has closed, or after limiteMs.
    QCoro::Task<> interromper(int limiteMs = 3000);

    // ---- State, for a progress display ----
    std::shared_ptr<Tcentral> central() const { return central_; }
    int step() const { return central_ ? central_->step : 0; }
    int objetivo() const { return central_ ? central_->objetivo : 0; }
    bool executando() const { return executando_; }
    bool concluida() const { return concluida_; }
    // A push was started and has reached no outcome yet (running or waiting for the central).
    bool emAndamento() const { return central_ && central_->step >= 1 && !concluida_ && !terminado_; }
    // The outcome of the last push that ended (none while one is under way).
    std::optional<TResultadoPush> resultado() const { return resultado_; }
    // The warnings raised so far by this push, each once.
    const QStringList& avisos() const { return avisos_; }
    // Sum of the pauses still to come (the start's, the stages' left, the
    // current stage's left). The central's connection delays come on top.
    qint64 pausasRestantesMs() const { return restanteMs_; }
    // Pauses of a whole full push of this project (start included).
    static qint64 pausasPrevistasMs(const Tcentral& c, int objetivo = ultimaEtapa);

    // ---- Options ----
    // Time of the clock frame (default: the PC's local time now).
    void setHoraDoPC(std::function<QDateTime()> agora) { agora_ = std::move(agora); }
    // While waiting for the central's connection, send the request again
    // every ms (0: never, the default; the request of the stages stays once).
    void setReenvioSolicitacaoMs(int ms) { reenvioMs_ = ms; }
    // How many times one stage may start in one push (a central that keeps
    // dropping the connection); the next start fails the push. Default 5.
    void setLimiteTentativas(int n) { limiteTentativas_ = n; }
    static constexpr int limiteTentativasPadrao = 5;

signals:
    void TextoGeral(const QString& texto);      // progress text ("" clears)
    void TextoEspecifico(const QString& texto); // detail text of each item
    void aviso(const QString& texto);           // an item left out or sent degraded
    void linhaDebug(const QString& texto);      // what also goes to the debug output
    void etapaIniciada(int step, int objetivo);
    void progresso(int step, int objetivo, qint64 pausasRestantesMs);
    // Waiting for the central to connect (after the start, the forced
    // reconnection, or a dropped connection).
    void aguardandoConexao();
    void concluido(); // the end block has run ("Concluído"); after terminou
    // The push's outcome: after the end block, or when it failed or was interrupted.
    void terminou(const TResultadoPush& resultado);

private:
    // Common start of both pushes: the central's stages 1..objetivo, the
    // connection flag cleared when desconectada, then the start plan.
    QCoro::Task<> comecar(std::shared_ptr<Tcentral> central, int objetivo, bool desconectada, TPlano inicio);
    void onConectou(const QString& ip);
    void onDesconectou(const QString& ip);
    void iniciarExecucao();
    void agendarReenvio();
    void recalcularRestante();
    void debug(const QString& texto);
    // The push ends with this failure: no run starts any more, the central's
    // connection is ended cleanly, terminou() tells it.
    void falhar(TResultadoPush::Motivo motivo, const QString& erro, const QString& detalhe);
    void encerrarLigacao();
    QCoro::Task<> pausa(int ms, bool contar);
    QCoro::Task<> executarPlano(TPlano plano, std::shared_ptr<Tcentral> c, quint64 push, bool contar);
    QCoro::Task<> executarPasso(const TPasso& p, std::shared_ptr<Tcentral> c, bool contar);

    TLinkPush& link_;
    TClock& relogio_;
    std::shared_ptr<Tcentral> central_;
    bool executando_ = false;
    bool concluida_ = false;
    bool terminado_ = false; // failed or interrupted: nothing runs any more
    quint64 quedas_ = 0;   // disconnections of the central seen so far
    quint64 quedasNaEtapa_ = 0; // quedas_ when the current stage began
    quint64 geracao_ = 0;  // new push / new connection: stale re-requests stop
    quint64 geracaoPush_ = 0; // one per push started: an older run stops at its next step
    qint64 restanteMs_ = 0;
    int reenvioMs_ = 0;
    int limiteTentativas_ = limiteTentativasPadrao;
    std::map<int, int> tentativas_; // starts of each stage in this push
    QStringList avisos_;
    std::optional<TResultadoPush> resultado_;
    std::function<QDateTime()> agora_;
};
