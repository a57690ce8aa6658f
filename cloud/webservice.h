// The cloud service's port type: one asynchronous method per operation, in
// the service's declaration order, generated at build time from the table of
// operations (cloud/Operacoes.cpp). Every method throws CloudError on failure.
#pragma once

#include "cloud/HTTPRIO.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>

struct TConfiguracao;

class orvikvelantraPortType {
public:
    // Calls go through rio; owned is set when the port made its own client.
    explicit orvikvelantraPortType(THTTPRIO* rio, std::unique_ptr<THTTPRIO> owned = {});
    THTTPRIO& rio() { return *rio_; }
    // QCoro::Task<QString|int> <operation>(<its parameters, in call order>);
#include "cloud/webservice_metodos.h"

private:
    std::unique_ptr<THTTPRIO> owned_;
    THTTPRIO* rio_;
};

// The port of the service. UseWSDL: the endpoint is read from the WSDL (Addr,
// or the client's WSDL address when empty); otherwise Addr (or the service
// address) is the endpoint. HTTPRIO: the client to use.
std::unique_ptr<orvikvelantraPortType> GetorvikvelantraPortType(bool UseWSDL, const QString& Addr, THTTPRIO& HTTPRIO);
// The same on a new client of its own, on cfg's server (and CA file).
std::unique_ptr<orvikvelantraPortType> GetorvikvelantraPortType(const TConfiguracao& cfg, bool UseWSDL = true,
                                                                const QString& Addr = {});
