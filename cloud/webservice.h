// The cloud service's port type: one asynchronous method per operation, in
// the service's declaration order, generated at build time from the table of
// operations (cloud/Operacoes.cpp). Every method throws CloudError on failure.
#pragma once

#include "cloud/HTTPRIO.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>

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
// address) is the endpoint. HTTPRIO: the client to use; a new one on the
// configured server when null.
std::unique_ptr<orvikvelantraPortType> GetorvikvelantraPortType(bool UseWSDL = true, const QString& Addr = {},
                                                                THTTPRIO* HTTPRIO = nullptr);
