// Centrals page (page 1): the centrals carousel, discovery, deletion marks.
#pragma once

#include "wizard/Pagina.h"

class TCentralGatewayIconPanel;

class TPaginaCentrais : public TPagina {
    Q_OBJECT
public:
    explicit TPaginaCentrais(TMainEstrutura& w);

    // Click on a central's tile: selects it and opens the devices page.
    void ScrollBoxCentraisItensOnClick(QObject* Sender, std::shared_ptr<Tcentral> Data);
    void ApagarCentralsClick();
    void removeSelectedCentral();
    void ReconhecerCentrais();
    // First discovery after a login (TimerReconhecerCentrais).
    void TimerReconhecerCentraisTimer();
    // Extra handlers of a new tile (called by makeScrollBoxCentrais).
    void anexarPainel(TCentralGatewayIconPanel* painel, const std::shared_ptr<Tcentral>& central);
};
