// Centrals page (page 1): the centrals carousel, discovery, deletion marks.
#pragma once

#include "lan/Descoberta.h"
#include "wizard/Pagina.h"

#include <QList>

class TCentralGatewayIconPanel;
class TTemporizador;

class TPaginaCentrais : public TPagina {
    Q_OBJECT
public:
    static const QString textoProcurando; // "Procurando Centrais"
    static constexpr int tempoProcurandoMs = 3000;

    TPaginaCentrais(const TServicosPagina& s, QObject* parent);

    void limpar() override;
    // After a login: the carousel of the project's centrals and, a tick later
    // (TimerReconhecerCentrais), the first discovery with its timed box.
    void aposLogin();
    // The carousel of the current project's centrals.
    void makeScrollBoxCentrais();
    // The delete control of a central's tile.
    QCoro::Task<> ApagaItemCentral(std::shared_ptr<Tcentral> c);

    // Click on a central's tile: selects it, reloads its devices and IR
    // blasters from the cloud service and opens the devices page.
    void ScrollBoxCentraisItensOnClick(QObject* Sender, std::shared_ptr<Tcentral> Data);
    QCoro::Task<> selecionarCentral(std::shared_ptr<Tcentral> central);
    void ApagarCentralsClick();
    void removeSelectedCentral();
    // Discovery pass, then the carousel at once (all marks gone until the answers come).
    void ReconhecerCentrais();
    // First discovery after a login (TimerReconhecerCentrais), with the timed box.
    void TimerReconhecerCentraisTimer();
    QCoro::Task<> reconhecerComEspera();

    // A discovery answer (any order, any time): queued and matched one at a
    // time, so that two answers of a new central never insert it twice.
    // Ignored while no project is loaded.
    void addNewCentral(const TRespostaCentral& resposta);
    // Adds or updates the central, saves it and rebuilds the carousel.
    QCoro::Task<> add_New_Central(TRespostaCentral resposta);
    // Answers queued or being matched.
    int respostasPendentes() const { return int(fila_.size()) + (processando_ ? 1 : 0); }

signals:
    void centralCasada(const std::shared_ptr<Tcentral>& central, bool nova, bool salva);

private:
    void criarControles();
    QCoro::Task<> processarFila();
    TTemporizador* TimerCentralProcess = nullptr;     // 50 ms: the rebuild after a deletion
    TTemporizador* TimerReconhecerCentrais = nullptr; // 1000 ms: the first discovery after a login
    QList<TRespostaCentral> fila_;
    bool processando_ = false;
};
