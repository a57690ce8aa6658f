// The push's link on top of the program's LAN link.
//
// The push writes to one connection of the central: the first that becomes
// ready while it holds none (or waits for the central). When that one closes
// the push sees a drop,
// whatever other connections from the central's address are still open; a
// later connection from that address becomes the push's connection.
#pragma once

#include "push/LinkPush.h"

class TMainOrvik;

class TLinkPushOrvik : public TLinkPush {
    Q_OBJECT
public:
    // centralAtual: the pushed central also becomes the link's current
    // central (the window and a single push); several pushes side by side
    // each keep their own central only.
    explicit TLinkPushOrvik(TMainOrvik& link, QObject* parent = nullptr, bool centralAtual = true);

    TMainOrvik& link() { return link_; }
    // The push's connection (0: none open).
    quint64 conexao() const { return conexao_; }

    void setCentral(const std::shared_ptr<Tcentral>& central) override;
    void sendLine(const QString& ip, const QString& text) override;
    void sendText(const QString& ip, const QString& text) override;
    void sendDatagram(const QString& ip, const QByteArray& frame, bool secret = false) override;
    void solicitaConexao(const QString& ip) override;
    void solicitaDesConexao(const QString& ip) override;
    void encerrarConexao(const QString& ip) override;
    void habilitaServidorTCP() override;
    void desabilitaServidorTCP() override;

private:
    void aoConectar(const QString& ip, quint64 conexao);
    void aoFechar(const QString& ip, quint64 conexao);
    QString ipDaCentral() const;

    TMainOrvik& link_;
    bool centralAtual_;
    std::weak_ptr<Tcentral> central_;
    quint64 conexao_ = 0;
};
