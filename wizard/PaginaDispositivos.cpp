#include "wizard/PaginaDispositivos.h"

#include "widgets/GatewayPanels.h"

TPaginaDispositivos::TPaginaDispositivos(TMainEstrutura& w) : TPagina(w)
{
    ligar(QStringLiteral("ImageToolDispositivosVoltar"), [this] { w_.PreviousPageButtonClick(); });
    ligar(QStringLiteral("ImageToolDispositivosSalvar"), [this] { SalvarDispositivosClick(); });
    ligar(QStringLiteral("ImageToolDispositivosApagar"), [this] { ApagarDispositivoClick(); });
    ligar(QStringLiteral("ImageToolDispositivosAdicionar"), [this] { AdicionarDispositivosClick(); });
    ligar(QStringLiteral("ImageToolDispositivosAvancar"), [this] { w_.goCameras(); });
}

void TPaginaDispositivos::ScrollBoxDispositivosItensOnClick(QObject*, std::shared_ptr<Tdispositivos> Data)
{
    // TODO: select the device, its IR blaster / "REGISTER RTS", the carousel rebuilds.
    if (!Data)
        return;
    if (Data->tipo == 4)
        w_.goToCanal();
    else if (Data->tipo == 10)
        w_.goToCortina();
}

void TPaginaDispositivos::ApagarDispositivoClick()
{
    removeSelectedDispositivo();
}

void TPaginaDispositivos::removeSelectedDispositivo()
{
    for (QWidget* p : w_.paineis(PaginaDispositivos))
        if (auto* t = qobject_cast<TPanelItem*>(p))
            t->ShowExclude();
}

void TPaginaDispositivos::AdicionarDispositivosClick()
{
    // TODO: device registration on the LAN.
}

void TPaginaDispositivos::SalvarDispositivosClick()
{
    // TODO: outputs-only push.
}

void TPaginaDispositivos::anexarPainel(TDispositivoGatewayIconPanel*, const std::shared_ptr<Tdispositivos>&)
{
}
