// A signal to wait on from a coroutine (co_await qCoro(&aviso, &TAviso::pronto))
// when the awaited event is the end of several calls.
#pragma once

#include <QObject>

class TAviso : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    void pronto();
};
