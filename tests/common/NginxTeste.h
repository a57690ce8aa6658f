// Test helper: nginx on a free loopback port in front of orvik-cloud
// instances, with its own prefix and configuration in a temporary folder
// (no system paths). The limits and the proxying are the shipped ones
// (server/deploy/nginx/orvik-limites.conf, orvik-proxy.conf).
#pragma once

#include <QList>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

class NginxTeste {
public:
    static QString programa(); // "" when nginx is not installed
    ~NginxTeste();

    // Starts nginx passing to the given instance ports; false (see erro()) when it could not.
    bool iniciar(const QList<int>& portas, int processos = 1);
    void parar();
    QString erro() const { return erro_; }
    int porta() const { return porta_; }
    QUrl base() const;
    QUrl servico() const; // the SOAP endpoint through nginx
    // Lines of the access log: "status upstream request_length".
    QStringList registro() const;

private:
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<QProcess> proc_;
    QString erro_;
    int porta_ = 0;
};
