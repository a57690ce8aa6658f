// IR blasters (page 4), remote-control channels (page 5) and IR buttons (page 6).
#pragma once

#include "wizard/Pagina.h"

class TIAVsGatewayIconPanel;
class TIAVsCanaisGatewayIconPanel;
class TIAVsCanaisIRsGatewayIRPanel;

class TPaginaIAVs : public TPagina {
    Q_OBJECT
public:
    explicit TPaginaIAVs(TMainEstrutura& w);

    void ScrollBoxIAVsOnClick(QObject* Sender, std::shared_ptr<Tiavs> Data);
    void ScrollBoxIAVsCanaisOnClick(QObject* Sender, std::shared_ptr<Tiavscanais> Data);
    void AdicionarCanaisClick();
    void RemoveSelectedCanalClick();
    void removeSelectedCanal();
    void AdicionarIRClick();
    void RemoveSelectedIRClick();
    void removeSelectedIR();
    // Saves the modified IR buttons of the carousel (leaving page 6 forward).
    QCoro::Task<> SalvarItensIR();

    void anexarPainel(TIAVsGatewayIconPanel* painel, const std::shared_ptr<Tiavs>& iav);
    void anexarPainel(TIAVsCanaisGatewayIconPanel* painel, const std::shared_ptr<Tiavscanais>& canal);
    // Learn, database, verify, verify-later and icon handlers of an IR button tile.
    void anexarPainel(TIAVsCanaisIRsGatewayIRPanel* painel, const std::shared_ptr<Tiavsirs>& ir);
};
