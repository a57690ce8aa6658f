// The outcome of a project edit: done, or failed with the service's error.
#pragma once

#include "cloud/CloudError.h"

#include <optional>
#include <utility>

class TResultado {
public:
    TResultado() = default; // done
    static TResultado feito() { return TResultado(); }
    static TResultado falhou(CloudError e)
    {
        TResultado r;
        r.erro_.emplace(std::move(e));
        return r;
    }

    bool ok() const { return !erro_; }
    explicit operator bool() const { return ok(); }
    // Only when failed.
    const CloudError& erro() const { return *erro_; }
    // The error's text for the user; empty when done.
    QString mensagem() const { return erro_ ? erro_->mensagem : QString(); }

private:
    std::optional<CloudError> erro_;
};
