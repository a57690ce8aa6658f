// A TRio that records every call and answers from a script.
#pragma once

#include "cloud/CloudError.h"
#include "model/Rio.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariantList>

#include <functional>

class FakeRio : public TRio {
public:
    struct Call {
        QString operation;
        QVariantList args;
    };
    QList<Call> calls;
    // Answer of each call; when absent, defaultAnswer. A throwing function
    // simulates a service failure.
    std::function<int(const Call&)> answer;
    int defaultAnswer = 1;
    TLoginState login;

    QCoro::Task<int> callInt(const QString& operation, QVariantList args) override
    {
        calls.append({operation, args});
        co_return answer ? answer(calls.last()) : defaultAnswer;
    }
    const TLoginState& loginState() const override { return login; }
};
