// SIGINT and SIGTERM as a Qt signal, for as long as this object lives: the
// command ends its work cleanly instead of dying. The previous handlers come
// back when it is destroyed. One at a time.
#pragma once

#include <QObject>

class QSocketNotifier;

class TSinaisParada : public QObject {
    Q_OBJECT
public:
    explicit TSinaisParada(QObject* parent = nullptr);
    ~TSinaisParada() override;
    // The first signal received (0: none).
    int recebido() const { return recebido_; }

signals:
    void parar(int sinal);

private:
    QSocketNotifier* notificador_ = nullptr;
    int recebido_ = 0;
};
