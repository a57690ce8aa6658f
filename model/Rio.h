// The cloud client as the record saves see it (implemented in cloud/).
#pragma once

#include <QString>
#include <QVariantList>

#include <qcoro/qcorotask.h>

// Login state of the running program: set by each login attempt.
struct TLoginState {
    QString Nome_Usuario;
    QString Senha_Usuario;
    int Id_Usuario = 0; // 0 when not logged in
};

class TRio {
public:
    virtual ~TRio() = default;
    // Calls one sync_* operation with its arguments in the operation's order
    // (ints and strings); answers the service's integer. Throws on failure.
    virtual QCoro::Task<int> callInt(const QString& operation, QVariantList args) = 0;
    virtual const TLoginState& loginState() const = 0;
};
