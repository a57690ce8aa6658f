#include "wizard/PaginaCentrais.h"

#include "widgets/GatewayPanels.h"

TPaginaCentrais::TPaginaCentrais(TMainEstrutura& w) : TPagina(w)
{
    ligar(QStringLiteral("ImageToolCentraisInicio"), [this] { w_.ToLoginOnClick(); });
    ligar(QStringLiteral("ImageToolCentraisApagar"), [this] { ApagarCentralsClick(); });
    ligar(QStringLiteral("ImageToolCentraisReconhecer"), [this] { ReconhecerCentrais(); });
    // ImageToolCentraisAvancar / ImageToolCentraisVoltar stay hidden and disabled.
    w_.aoReconhecerCentrais = [this] { TimerReconhecerCentraisTimer(); };
}

void TPaginaCentrais::ScrollBoxCentraisItensOnClick(QObject*, std::shared_ptr<Tcentral> Data)
{
    // TODO: reload the central's devices and IR blasters from the cloud service.
    w_.sel().old_central = w_.sel().current_central;
    w_.sel().current_central = Data;
    w_.makeScrollBoxDispositivos();
    w_.sel().old_central = nullptr;
    w_.goToDispositivo();
}

void TPaginaCentrais::ApagarCentralsClick()
{
    removeSelectedCentral();
}

void TPaginaCentrais::removeSelectedCentral()
{
    for (QWidget* p : w_.paineis(PaginaCentrais))
        if (auto* t = qobject_cast<TPanelItem*>(p))
            t->ShowExclude();
}

void TPaginaCentrais::ReconhecerCentrais()
{
    // TODO: discovery on the LAN, then the carousel rebuild.
}

void TPaginaCentrais::TimerReconhecerCentraisTimer()
{
    // TODO: first discovery after the login, with the timed box "Procurando Centrais".
}

void TPaginaCentrais::anexarPainel(TCentralGatewayIconPanel*, const std::shared_ptr<Tcentral>&)
{
}
