#include "push/EnvioConfiguracao.h"

#include "lan/FuncoesOrvik.h"
#include "model/Clock.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcPush, "orvik.push")

TEnvioConfiguracao::TEnvioConfiguracao(TLinkPush& link, TClock& relogio, QObject* parent)
    : QObject(parent), link_(link), relogio_(relogio), agora_([] { return QDateTime::currentDateTime(); })
{
    connect(&link_, &TLinkPush::conectou, this, &TEnvioConfiguracao::onConectou);
    connect(&link_, &TLinkPush::desconectou, this, &TEnvioConfiguracao::onDesconectou);
}

TEnvioConfiguracao::~TEnvioConfiguracao() = default;

qint64 TEnvioConfiguracao::pausasPrevistasMs(const Tcentral& c, int objetivo)
{
    return TComandosPush::pausasDasEtapas(c, 1, objetivo);
}

// ---------------------------------------------------------------- start

QCoro::Task<> TEnvioConfiguracao::iniciar(std::shared_ptr<Tcentral> central, Recarga recarga)
{
    if (!central)
        co_return;
    // The reload comes first: when it fails nothing below has happened.
    if (recarga) {
        auto tarefa = recarga(central);
        co_await tarefa;
    }

    TPlano inicio = TComandosPush::inicioCompleto();
    auto tarefa = comecar(central, ultimaEtapa, true, std::move(inicio));
    co_await tarefa;
}

QCoro::Task<> TEnvioConfiguracao::iniciarSaidas(std::shared_ptr<Tcentral> central)
{
    if (!central)
        co_return;
    TPlano inicio = TComandosPush::inicioSaidas();
    auto tarefa = comecar(central, 1, false, std::move(inicio));
    co_await tarefa;
}

QCoro::Task<> TEnvioConfiguracao::comecar(std::shared_ptr<Tcentral> central, int objetivo, bool desconectada,
                                         TPlano inicio)
{
    central_ = central;
    link_.setCentral(central);
    ++geracao_;
    ++geracaoPush_;
    concluida_ = false;
    terminado_ = false;
    resultado_.reset();
    avisos_.clear();
    tentativas_.clear();
    central->step = 1;
    central->objetivo = objetivo;
    if (desconectada)
        central->conectado = false;
    recalcularRestante();
    emit progresso(central->step, central->objetivo, restanteMs_);

    const quint64 g = geracao_;
    const quint64 push = geracaoPush_;
    try {
        auto tarefa = executar(std::move(inicio));
        co_await tarefa;
    } catch (const std::exception& e) {
        if (push == geracaoPush_ && !terminado_)
            falhar(TResultadoPush::Motivo::Erro, QStringLiteral("Erro no envio: ") + QString::fromUtf8(e.what()),
                   QStringLiteral("início do envio"));
        co_return;
    }
    if (g == geracao_ && !executando_ && !central->conectado && !terminado_) {
        emit aguardandoConexao();
        agendarReenvio();
    }
}

// ---------------------------------------------------------------- connections

void TEnvioConfiguracao::onConectou(const QString& ip)
{
    const auto c = central_;
    if (!c || ip != c->IP)
        return;
    c->conectado = true;
    ++geracao_;
    if (c->step < 1 || terminado_)
        return; // no push was started for this central, or it has ended
    if (executando_)
        return; // the run going on serves this connection too
    iniciarExecucao();
}

void TEnvioConfiguracao::onDesconectou(const QString& ip)
{
    const auto c = central_;
    if (!c || ip != c->IP)
        return;
    c->conectado = false;
    ++quedas_;
}

void TEnvioConfiguracao::iniciarExecucao()
{
    auto run = envia_configuracao(); // runs to its end on the event loop
    (void)run;
}

void TEnvioConfiguracao::agendarReenvio()
{
    if (reenvioMs_ <= 0 || !central_)
        return;
    const quint64 g = geracao_;
    relogio_.after(reenvioMs_, this, [this, g]() {
        if (g != geracao_ || !central_ || central_->conectado || executando_ || concluida_ || terminado_)
            return;
        try {
            link_.solicitaConexao(central_->IP);
        } catch (const std::exception& e) {
            falhar(TResultadoPush::Motivo::Erro, QStringLiteral("Erro no envio: ") + QString::fromUtf8(e.what()),
                   QStringLiteral("pedido de conexão à central %1").arg(central_->IP));
            return;
        }
        agendarReenvio();
    });
}

void TEnvioConfiguracao::recalcularRestante()
{
    if (!central_ || concluida_ || terminado_ || central_->step < 1) {
        restanteMs_ = 0;
        return;
    }
    restanteMs_ = TComandosPush::pausasDasEtapas(*central_, central_->step, central_->objetivo);
}

// ---------------------------------------------------------------- the run

QCoro::Task<> TEnvioConfiguracao::envia_configuracao()
{
    const auto c = central_;
    if (!c || executando_ || terminado_)
        co_return;
    executando_ = true;
    const quint64 inicio = geracaoPush_;
    bool finalOk = false;
    bool acabou = false;
    std::optional<TResultadoPush> falha;
    try {
        for (int n = 1; n <= ultimaEtapa && inicio == geracaoPush_; ++n) {
            if (!(c->step == n && c->objetivo >= c->step && c->conectado))
                continue;
            for (;;) {
                // A central that keeps dropping the connection never lets the push end.
                if (!concluida_ && ++tentativas_[n] > limiteTentativas_) {
                    falha = TResultadoPush::falha(
                        TResultadoPush::Motivo::TentativasEsgotadas,
                        QStringLiteral("A central %1 interrompeu a conexão %2 vezes na etapa %3 de %4; o envio foi "
                                       "cancelado.")
                            .arg(c->IP)
                            .arg(limiteTentativas_)
                            .arg(n)
                            .arg(c->objetivo),
                        QStringLiteral("limite de %1 tentativas por etapa").arg(limiteTentativas_), n, c->objetivo);
                    break;
                }
                quedasNaEtapa_ = quedas_;
                finalOk = false;
                emit etapaIniciada(n, c->objetivo);
                restanteMs_ = TComandosPush::pausasDasEtapas(*c, n, c->objetivo);
                emit progresso(n, c->objetivo, restanteMs_);

                TPlano plano = TComandosPush::etapa(n, *c, true);
                auto tarefa = executarPlano(std::move(plano), c, inicio, true);
                co_await tarefa;
                if (inicio != geracaoPush_)
                    break;
                const bool caiu = quedas_ != quedasNaEtapa_;
                if (n != 8 && c->conectado && !caiu && c->step < c->objetivo)
                    ++c->step;
                if (n == c->objetivo && !caiu && c->step == c->objetivo)
                    finalOk = true;
                // Reconnected while the stage ran: its start went nowhere, run it again.
                if (caiu && c->conectado && c->step == n)
                    continue;
                break;
            }
            if (falha)
                break;
        }
        if (!falha && inicio == geracaoPush_ && finalOk && c->step == c->objetivo) {
            TPlano fim = TComandosPush::fim();
            auto tarefa = executarPlano(std::move(fim), c, inicio, false);
            co_await tarefa;
            if (inicio == geracaoPush_) {
                concluida_ = true;
                restanteMs_ = 0;
                acabou = true;
            }
        }
    } catch (const std::exception& e) {
        debug(QStringLiteral("Erro no envio: ") + QString::fromUtf8(e.what()));
        falha = TResultadoPush::falha(TResultadoPush::Motivo::Erro,
                                      QStringLiteral("Erro no envio: ") + QString::fromUtf8(e.what()),
                                      QStringLiteral("etapa %1 de %2").arg(c->step).arg(c->objetivo), c->step,
                                      c->objetivo);
    }
    executando_ = false;
    if (falha && inicio == geracaoPush_ && !terminado_) {
        falhar(falha->motivo, falha->erro, falha->detalhe);
        co_return;
    }
    if (acabou && inicio == geracaoPush_) {
        emit progresso(c->step, c->objetivo, 0);
        resultado_ = TResultadoPush::concluidoCom(avisos_, c->step, c->objetivo);
        emit terminou(*resultado_);
        emit concluido(); // last: a receiver may end the program
        co_return;
    }

    if (inicio != geracaoPush_) {
        // A new push was started meanwhile: its connection may already be open.
        if (central_ && central_->conectado && central_->step >= 1 && !terminado_)
            iniciarExecucao();
        co_return;
    }
    if (terminado_)
        co_return;
    if (!concluida_ || c->step != c->objetivo) {
        recalcularRestante();
        emit progresso(c->step, c->objetivo, restanteMs_);
        if (!c->conectado) {
            emit aguardandoConexao();
            agendarReenvio();
        }
    }
}

void TEnvioConfiguracao::falhar(TResultadoPush::Motivo motivo, const QString& erro, const QString& detalhe)
{
    const auto c = central_;
    if (!c || terminado_)
        return;
    terminado_ = true;
    ++geracao_;
    ++geracaoPush_; // a run still going stops at its next step
    restanteMs_ = 0;
    debug(erro + (detalhe.isEmpty() ? QString() : QStringLiteral(" (") + detalhe + QLatin1Char(')')));
    encerrarLigacao();
    resultado_ = TResultadoPush::falha(motivo, erro, detalhe, c->step, c->objetivo);
    emit terminou(*resultado_);
}

void TEnvioConfiguracao::encerrarLigacao()
{
    const auto c = central_;
    if (!c)
        return;
    // Out of configuration mode, then the connection closed; a send that
    // fails now changes nothing more.
    try {
        if (c->conectado) {
            debug(QStringLiteral("EXITCONFIG"));
            link_.solicitaDesConexao(c->IP);
        }
        link_.encerrarConexao(c->IP);
    } catch (const std::exception& e) {
        debug(QStringLiteral("Erro ao encerrar a conexão: ") + QString::fromUtf8(e.what()));
    }
}

QCoro::Task<> TEnvioConfiguracao::interromper(int limiteMs)
{
    const auto c = central_;
    if (!c || !emAndamento())
        co_return;
    QPointer<TEnvioConfiguracao> self(this);
    falhar(TResultadoPush::Motivo::Interrompido, QStringLiteral("Envio interrompido."),
           QStringLiteral("interrompido na etapa %1 de %2").arg(c->step).arg(c->objetivo));
    // Until the connection has really closed ("EXITCONFIG" has left).
    constexpr int passo = 20;
    for (int esperado = 0; self && c->conectado && esperado < limiteMs; esperado += passo) {
        // Never resumed once the push object is gone.
        auto espera = relogio_.pause(passo, this);
        co_await espera;
    }
}

QCoro::Task<> TEnvioConfiguracao::executar(TPlano plano)
{
    const auto c = central_;
    if (!c)
        co_return;
    auto tarefa = executarPlano(std::move(plano), c, geracaoPush_, false);
    co_await tarefa;
}

QCoro::Task<> TEnvioConfiguracao::executarPlano(TPlano plano, std::shared_ptr<Tcentral> c, quint64 push, bool contar)
{
    for (const TPasso& p : plano) {
        if (push != geracaoPush_)
            co_return; // superseded by a new push, or ended
        auto tarefa = executarPasso(p, c, contar);
        co_await tarefa;
    }
}

QCoro::Task<> TEnvioConfiguracao::pausa(int ms, bool contar)
{
    // Never resumed once the push object is gone.
    auto espera = relogio_.pause(ms, this);
    co_await espera;
    if (contar) {
        restanteMs_ = qMax<qint64>(0, restanteMs_ - ms);
        if (central_)
            emit progresso(central_->step, central_->objetivo, restanteMs_);
    }
}

void TEnvioConfiguracao::debug(const QString& texto)
{
    qCDebug(lcPush).noquote() << texto;
    emit linhaDebug(texto);
}

QCoro::Task<> TEnvioConfiguracao::executarPasso(const TPasso& p, std::shared_ptr<Tcentral> c, bool contar)
{
    using T = TPasso::Tipo;
    const QString ip = c->IP;
    switch (p.tipo) {
    case T::TextoGeral:
        emit TextoGeral(p.texto);
        break;
    case T::TextoEspecifico:
        emit TextoEspecifico(p.texto);
        break;
    case T::Debug:
        debug(p.texto);
        break;
    case T::Aviso:
        debug(QStringLiteral("Aviso: ") + p.texto);
        if (!avisos_.contains(p.texto)) // a stage run again raises its warnings again
            avisos_ << p.texto;
        emit aviso(p.texto);
        break;
    case T::LinhaTCP:
        debug(p.texto);
        link_.sendLine(ip, p.texto);
        break;
    case T::TextoUDP:
        debug(p.texto);
        link_.sendText(ip, p.texto);
        break;
    case T::Quadro:
        debug(p.descrever());
        link_.sendDatagram(ip, p.dados, p.secreto);
        break;
    case T::Relogio: {
        const QByteArray frame = quadroRelogio(agora_());
        debug(TPasso::quadro(frame, QStringLiteral("relógio")).descrever());
        link_.sendDatagram(ip, frame, false);
        break;
    }
    case T::Pausa: {
        auto tarefa = pausa(p.ms, contar);
        co_await tarefa;
        break;
    }
    case T::SolicitaConexao:
        debug(QStringLiteral("GET CONFIG DATA TCP"));
        link_.solicitaConexao(ip);
        break;
    case T::SolicitaSeAguardando:
        if (!c->conectado && !executando_) {
            debug(QStringLiteral("GET CONFIG DATA TCP"));
            link_.solicitaConexao(ip);
        }
        break;
    case T::SolicitaDesConexao:
        debug(QStringLiteral("EXITCONFIG"));
        link_.solicitaDesConexao(ip);
        break;
    case T::HabilitaServidor:
        link_.habilitaServidorTCP();
        break;
    case T::DesabilitaServidor:
        link_.desabilitaServidorTCP();
        break;
    case T::Reconexao:
        // The forced reconnection before the scenes; the stage's own advance.
        if (c->conectado && quedas_ == quedasNaEtapa_ && c->step < c->objetivo) {
            ++c->step;
            debug(QStringLiteral("EXITCONFIG"));
            link_.solicitaDesConexao(ip);
            auto tarefa = pausa(PausasPush::reconexao, contar);
            co_await tarefa;
            c->conectado = false;
            debug(QStringLiteral("GET CONFIG DATA TCP"));
            link_.solicitaConexao(c->IP);
        }
        break;
    }
}
