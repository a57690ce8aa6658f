// Devices page (page 2): the devices carousel, registration, outputs push.
#pragma once

#include "wizard/Pagina.h"

class TDispositivoGatewayIconPanel;

class TPaginaDispositivos : public TPagina {
    Q_OBJECT
public:
    explicit TPaginaDispositivos(TMainEstrutura& w);

    // Click on a device: an IR blaster (type 4) opens page 5, a curtain module
    // (type 10) page 3; other types do nothing.
    void ScrollBoxDispositivosItensOnClick(QObject* Sender, std::shared_ptr<Tdispositivos> Data);
    void ApagarDispositivoClick();
    void removeSelectedDispositivo();
    void AdicionarDispositivosClick();
    void SalvarDispositivosClick();
    void anexarPainel(TDispositivoGatewayIconPanel* painel, const std::shared_ptr<Tdispositivos>& d);
};
