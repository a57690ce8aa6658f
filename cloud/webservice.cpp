#include "cloud/webservice.h"

#include "cloud/Operacoes.h"
#include "model/Configuracao.h"

orvikvelantraPortType::orvikvelantraPortType(THTTPRIO* rio, std::unique_ptr<THTTPRIO> owned)
    : owned_(std::move(owned)), rio_(rio ? rio : owned_.get())
{
}

// The per-operation methods are generated (webservice_metodos.cpp).

std::unique_ptr<orvikvelantraPortType> GetorvikvelantraPortType(bool UseWSDL, const QString& Addr, THTTPRIO* HTTPRIO)
{
    std::unique_ptr<THTTPRIO> owned;
    if (!HTTPRIO) {
        owned = std::make_unique<THTTPRIO>(TConfiguracao::current().server);
        owned->setCaFile(TConfiguracao::current().caFile);
        HTTPRIO = owned.get();
    }
    if (!Addr.isEmpty()) {
        if (UseWSDL)
            HTTPRIO->setWsdlUrl(QUrl(Addr));
        else
            HTTPRIO->setEndpoint(QUrl(Addr));
    } else if (!UseWSDL) {
        HTTPRIO->setEndpoint(HTTPRIO->serviceUrl());
    }
    return std::make_unique<orvikvelantraPortType>(HTTPRIO, std::move(owned));
}
