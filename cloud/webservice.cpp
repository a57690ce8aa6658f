#include "cloud/webservice.h"

#include "cloud/Operacoes.h"
#include "model/Configuracao.h"

orvikvelantraPortType::orvikvelantraPortType(THTTPRIO* rio, std::unique_ptr<THTTPRIO> owned)
    : owned_(std::move(owned)), rio_(rio ? rio : owned_.get())
{
}

// The per-operation methods are generated (webservice_metodos.cpp).

namespace {

std::unique_ptr<orvikvelantraPortType> porta(bool UseWSDL, const QString& Addr, THTTPRIO& HTTPRIO,
                                             std::unique_ptr<THTTPRIO> owned)
{
    if (!Addr.isEmpty()) {
        if (UseWSDL)
            HTTPRIO.setWsdlUrl(QUrl(Addr));
        else
            HTTPRIO.setEndpoint(QUrl(Addr));
    } else if (!UseWSDL) {
        HTTPRIO.setEndpoint(HTTPRIO.serviceUrl());
    }
    return std::make_unique<orvikvelantraPortType>(&HTTPRIO, std::move(owned));
}

} // namespace

std::unique_ptr<orvikvelantraPortType> GetorvikvelantraPortType(bool UseWSDL, const QString& Addr, THTTPRIO& HTTPRIO)
{
    return porta(UseWSDL, Addr, HTTPRIO, nullptr);
}

std::unique_ptr<orvikvelantraPortType> GetorvikvelantraPortType(const TConfiguracao& cfg, bool UseWSDL,
                                                                const QString& Addr)
{
    auto owned = std::make_unique<THTTPRIO>(cfg.server);
    owned->setCaFile(cfg.caFile);
    THTTPRIO& rio = *owned;
    return porta(UseWSDL, Addr, rio, std::move(owned));
}
