// The one error type of the cloud client: service unreachable, HTTP error,
// SOAP fault, time-out, or a table that cannot be read.
#pragma once

#include <QString>

#include <stdexcept>

class CloudError : public std::runtime_error {
public:
    enum class Kind {
        Unreachable, // no connection, DNS, TLS
        Http,        // HTTP status other than 200 without a fault
        Fault,       // SOAP fault answered by the service
        Timeout,     // no answer within the time-out
        BadTable,    // malformed XML or a bad value in a table
        BadAnswer,   // an answer that is not what the operation returns
        Cancelled,   // aborted by its caller (TCancelamento)
    };

    CloudError(Kind kind, QString mensagem, QString detalhe = {})
        : std::runtime_error(mensagem.toStdString()), kind(kind),
          mensagem(std::move(mensagem)), detalhe(std::move(detalhe))
    {
    }

    Kind kind;
    QString mensagem; // Portuguese text for the user
    QString detalhe;  // technical detail for the log (never a password)
};
