#include "push/LinkPushSimulado.h"

#include "lan/FuncoesOrvik.h"
#include "push/EnvioConfiguracao.h"

#include <QPointer>
#include <QTimer>

namespace {
QString hex(const QByteArray& d, int mascararDe)
{
    QStringList partes;
    for (int i = 0; i < d.size(); ++i)
        partes << (mascararDe >= 0 && i >= mascararDe
                       ? QStringLiteral("**")
                       : QStringLiteral("%1").arg(quint8(d[i]), 2, 16, QLatin1Char('0')).toUpper());
    return partes.join(QLatin1Char(' '));
}
} // namespace

TLinkPushSimulado::TLinkPushSimulado(QObject* parent) : TLinkPush(parent) {}

void TLinkPushSimulado::gravar(const QString& linha)
{
    transcricao << linha;
    if (aoGravar)
        aoGravar(linha);
}

void TLinkPushSimulado::enviar(const QString& linha)
{
    if (antesDeEnviar)
        antesDeEnviar(linha);
    gravar(linha);
}

void TLinkPushSimulado::conectar()
{
    if (!servidor_) {
        pendente_ = true; // a central can only connect once the listener is up
        return;
    }
    QTimer::singleShot(0, this, [this]() {
        ++conexoes_;
        gravar(QStringLiteral("conexão"));
        emit conectou(ip_);
    });
}

void TLinkPushSimulado::desconectar()
{
    QTimer::singleShot(0, this, [this]() {
        while (conexoes_ > 0) {
            --conexoes_;
            gravar(QStringLiteral("desconexão"));
            emit desconectou(ip_);
        }
    });
}

void TLinkPushSimulado::acompanhar(TEnvioConfiguracao& envio, bool detalhes, bool avisos)
{
    connect(&envio, &TEnvioConfiguracao::TextoGeral, this,
            [this](const QString& t) { gravar(QStringLiteral("texto: ") + t); });
    if (detalhes)
        connect(&envio, &TEnvioConfiguracao::TextoEspecifico, this,
                [this](const QString& t) { gravar(QStringLiteral("detalhe: ") + t); });
    if (avisos)
        connect(&envio, &TEnvioConfiguracao::aviso, this,
                [this](const QString& t) { gravar(QStringLiteral("aviso: ") + t); });
}

void TLinkPushSimulado::setCentral(const std::shared_ptr<Tcentral>& central)
{
    if (central)
        ip_ = central->IP;
}

void TLinkPushSimulado::sendLine(const QString& ip, const QString& text)
{
    ip_ = ip;
    const QString linha = trimControle(text);
    if (conexoes_ == 0) {
        enviar(QStringLiteral("tcp perdida: ") + linha);
        return;
    }
    enviar(QStringLiteral("tcp: ") + linha);
    ++linhas_;
    if (linha == QLatin1String("EXITCONFIG") && saiComExitconfig)
        desconectar();
    else if (quedaAposLinha > 0 && linhas_ == quedaAposLinha) {
        quedaAposLinha = -1;
        desconectar();
    }
}

void TLinkPushSimulado::sendText(const QString& ip, const QString& text)
{
    ip_ = ip;
    enviar(QStringLiteral("udp: \"") + text + QLatin1Char('"'));
}

void TLinkPushSimulado::sendDatagram(const QString& ip, const QByteArray& frame, bool secret)
{
    ip_ = ip;
    enviar(QStringLiteral("quadro: ") + hex(frame, secret && !mostrarSenhas ? 6 : -1));
}

void TLinkPushSimulado::solicitaConexao(const QString& ip)
{
    ip_ = ip;
    enviar(QStringLiteral("udp: \"GET CONFIG DATA TCP\""));
    if (conectaAoSolicitar)
        conectar();
}

void TLinkPushSimulado::solicitaDesConexao(const QString& ip) { sendLine(ip, QStringLiteral("EXITCONFIG")); }

void TLinkPushSimulado::encerrarConexao(const QString& ip)
{
    (void)ip;
    if (conexoes_ > 0)
        desconectar();
}

void TLinkPushSimulado::habilitaServidorTCP()
{
    gravar(QStringLiteral("servidor TCP: habilitado"));
    servidor_ = true;
    if (pendente_) {
        pendente_ = false;
        conectar();
    }
}

void TLinkPushSimulado::desabilitaServidorTCP() { gravar(QStringLiteral("servidor TCP: liberado")); }

TRelogioGravador::TRelogioGravador(std::function<void(int ms)> aoPausar, QObject* parent)
    : TClock(parent), aoPausar_(std::move(aoPausar))
{
}

void TRelogioGravador::after(int ms, QObject* ctx, std::function<void()> fn)
{
    if (aoPausar_)
        aoPausar_(ms);
    const qint64 vence = agora_ + qMax(0, ms);
    QPointer<QObject> guarda(ctx);
    const bool temCtx = ctx != nullptr;
    QTimer::singleShot(0, this, [this, vence, guarda, temCtx, fn = std::move(fn)]() {
        agora_ = qMax(agora_, vence);
        if (temCtx && !guarda)
            return;
        fn();
    });
}
