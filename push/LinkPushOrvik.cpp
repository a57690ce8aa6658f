#include "push/LinkPushOrvik.h"

#include "lan/Main_Form.h"

TLinkPushOrvik::TLinkPushOrvik(TMainOrvik& link, QObject* parent, bool centralAtual)
    : TLinkPush(parent), link_(link), centralAtual_(centralAtual)
{
    connect(&link_, &TMainOrvik::conexaoPronta, this, &TLinkPushOrvik::aoConectar);
    connect(&link_, &TMainOrvik::conexaoFechada, this, &TLinkPushOrvik::aoFechar);
}

QString TLinkPushOrvik::ipDaCentral() const
{
    const auto c = central_.lock();
    return c ? c->IP : QString();
}

void TLinkPushOrvik::setCentral(const std::shared_ptr<Tcentral>& central)
{
    if (central_.lock() != central)
        conexao_ = 0;
    central_ = central;
    if (centralAtual_)
        link_.setCentralAtual(central);
}

void TLinkPushOrvik::aoConectar(const QString& ip, quint64 conexao)
{
    const auto c = central_.lock();
    if (!c || c->IP.isEmpty() || ip != c->IP)
        return;
    // While the push holds an open connection, another one from the same
    // address is not the push's (a push that waits for the central takes it).
    if (conexao_ != 0 && link_.conexaoAberta(conexao_) && conexao != conexao_ && c->conectado) {
        link_.log(QStringLiteral("Envio: outra conexão de %1 ignorada; o envio continua na conexão aberta").arg(ip));
        return;
    }
    conexao_ = conexao;
    emit conectou(ip);
}

void TLinkPushOrvik::aoFechar(const QString& ip, quint64 conexao)
{
    if (conexao == 0 || conexao != conexao_)
        return;
    conexao_ = 0;
    if (const auto c = central_.lock(); c && c->IP == ip)
        c->conectado = false;
    emit desconectou(ip);
}

void TLinkPushOrvik::sendLine(const QString& ip, const QString& text)
{
    if (conexao_ == 0 || ip != ipDaCentral())
        return; // no connection: dropped silently
    link_.escreverLinha(conexao_, text);
}

void TLinkPushOrvik::sendText(const QString& ip, const QString& text) { link_.EnviaTextoUDP(text, ip); }

void TLinkPushOrvik::sendDatagram(const QString& ip, const QByteArray& frame, bool secret)
{
    (void)secret; // the link logs a frame's length only
    link_.DoSend(frame, int(frame.size()), int(frame.size()), ip);
}

void TLinkPushOrvik::solicitaConexao(const QString& ip)
{
    link_.log(QStringLiteral("Solicitando Conexão"));
    link_.EnviaTextoUDP(QStringLiteral("GET CONFIG DATA TCP"), ip);
}

void TLinkPushOrvik::solicitaDesConexao(const QString& ip) { sendLine(ip, QStringLiteral("EXITCONFIG")); }

void TLinkPushOrvik::encerrarConexao(const QString& ip)
{
    if (conexao_ != 0 && ip == ipDaCentral())
        link_.fecharConexao(conexao_);
}

void TLinkPushOrvik::habilitaServidorTCP() { link_.HabilitaServidorTCP(); }

void TLinkPushOrvik::desabilitaServidorTCP() { link_.DesHabilitaServidorTCP(); }
