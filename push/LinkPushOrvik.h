// The push's link on top of the program's LAN link.
#pragma once

#include "push/LinkPush.h"

class TMainOrvik;

class TLinkPushOrvik : public TLinkPush {
    Q_OBJECT
public:
    explicit TLinkPushOrvik(TMainOrvik& link, QObject* parent = nullptr);

    TMainOrvik& link() { return link_; }

    void setCentral(const std::shared_ptr<Tcentral>& central) override;
    void sendLine(const QString& ip, const QString& text) override;
    void sendText(const QString& ip, const QString& text) override;
    void sendDatagram(const QString& ip, const QByteArray& frame, bool secret = false) override;
    void solicitaConexao(const QString& ip) override;
    void solicitaDesConexao(const QString& ip) override;
    void habilitaServidorTCP() override;
    void desabilitaServidorTCP() override;

private:
    TMainOrvik& link_;
};
