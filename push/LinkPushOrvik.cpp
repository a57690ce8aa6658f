#include "push/LinkPushOrvik.h"

#include "lan/Main_Form.h"

TLinkPushOrvik::TLinkPushOrvik(TMainOrvik& link, QObject* parent) : TLinkPush(parent), link_(link)
{
    connect(&link_, &TMainOrvik::centralConectada, this, &TLinkPush::conectou);
    connect(&link_, &TMainOrvik::centralDesconectada, this, &TLinkPush::desconectou);
}

void TLinkPushOrvik::setCentral(const std::shared_ptr<Tcentral>& central) { link_.setCentralAtual(central); }

void TLinkPushOrvik::sendLine(const QString& ip, const QString& text) { link_.DirectTCPMessage(ip, text); }

void TLinkPushOrvik::sendText(const QString& ip, const QString& text) { link_.DirectUDPIPMessage(text, ip); }

void TLinkPushOrvik::sendDatagram(const QString& ip, const QByteArray& frame, bool secret)
{
    (void)secret; // the link logs a frame's length only
    link_.EnviaQuadro(frame, ip);
}

void TLinkPushOrvik::solicitaConexao(const QString& ip)
{
    if (ip == link_.ipCentralAtual()) {
        link_.SolicitaConexao();
        return;
    }
    link_.log(QStringLiteral("Solicitando Conexão"));
    link_.DirectUDPIPMessage(QStringLiteral("GET CONFIG DATA TCP"), ip);
}

void TLinkPushOrvik::solicitaDesConexao(const QString& ip)
{
    link_.DirectTCPMessage(ip, QStringLiteral("EXITCONFIG"));
}

void TLinkPushOrvik::habilitaServidorTCP() { link_.HabilitaServidorTCP(); }

void TLinkPushOrvik::desabilitaServidorTCP() { link_.DesHabilitaServidorTCP(); }
