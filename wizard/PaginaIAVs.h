// IR blasters (page 4), remote-control channels (page 5) and IR buttons
// (page 6): opening a blaster and a channel, adding channels and buttons
// (key numbers shared by the channels of a blaster), saving the modified
// buttons, and the IR button tiles' learn, database, save and icon actions.
#pragma once

#include "wizard/Pagina.h"

#include "project/Alocacao.h"

#include <QPointer>

class QLabel;
class TFluxoIR;
class TTemporizador;
class TfrmSelectIcon;
class TIAVsGatewayIconPanel;
class TIAVsCanaisGatewayIconPanel;
class TIAVsCanaisIRsGatewayIRPanel;

class TPaginaIAVs : public TPagina {
    Q_OBJECT
public:
    // Keys a blaster stores codes under; a full blaster gives KeyCheia.
    static constexpr int KeyMaxima = TAlocacao::TeclaMaxima;
    static constexpr int KeyCheia = TAlocacao::TeclaCheia;

    TPaginaIAVs(const TServicosPagina& s, QObject* parent);
    ~TPaginaIAVs() override;

    int paginaSeguinte(int) const override { return PaginaCameras; }
    int paginaAnterior(int pagina) const override;
    void limpar() override;

    // The carousels of the three pages: the central's blasters, the blaster's
    // channels, the channel's IR buttons.
    void makeScrollBoxIAVs();
    void makeScrollBoxIAVsCanais();
    void makeScrollBoxIAVsCanaisIRs();
    // The delete controls of the tiles.
    QCoro::Task<> ApagaItemControle(std::shared_ptr<Tiavs> v);
    QCoro::Task<> ApagaItemCanal(std::shared_ptr<Tiavscanais> c);
    QCoro::Task<> ApagaItemIR(std::shared_ptr<Tiavsirs> ir);
    // Avançar of the IR buttons page: saves the buttons, then Next.
    void ImageToolIRsAvancarClick();

    void ScrollBoxIAVsOnClick(QObject* Sender, std::shared_ptr<Tiavs> Data);
    void ScrollBoxIAVsCanaisOnClick(QObject* Sender, std::shared_ptr<Tiavscanais> Data);
    void AdicionarCanaisClick();
    QCoro::Task<> addNewCanal();
    void RemoveSelectedCanalClick();
    void removeSelectedCanal();
    void AdicionarIRClick();
    QCoro::Task<> addNewIR();
    void RemoveSelectedIRClick();
    void removeSelectedIR();
    // Saves the modified IR buttons of the carousel (leaving page 6 forward)
    // and waits for their saves to end.
    // Answers false when a button could not be saved (its tile stays modified).
    QCoro::Task<bool> SalvarItensIR();
    // Saves the modified buttons, then goes to destino; stays when one failed.
    QCoro::Task<> sairDosIRs(std::function<void()> destino);

    // Lowest key 1-48 no button of the blaster uses, over all its channels; 49 when full.
    static int GetIRID(const Tiavs* iav);
    int GetIRID() const;
    // The blaster whose keys a new button shares: the open one, else the channel's.
    std::shared_ptr<Tiavs> blasterAtual() const;

    // IR button tile handlers.
    void aprenderCodigoIr(QObject* Sender, const std::shared_ptr<TIdObject>& Data);
    void bancodadosCodigoIr(QObject* Sender, const std::shared_ptr<TIdObject>& Data);
    void VerificarIROnClick(QObject* Sender, const std::shared_ptr<TIdObject>& Data);
    void VerificarIRDepoisOnClick(QObject* Sender, const std::shared_ptr<TIdObject>& Data);
    void painelIcones(QObject* Sender, const std::shared_ptr<TIdObject>& Data);

    TFluxoIR& fluxoIR() { return *fluxo_; }
    TfrmSelectIcon* frmSelectIcon() const { return selectIcon_; }

    // Learn, database, verify, verify-later and icon handlers of an IR button tile.
    void ligarPainel(TIAVsCanaisIRsGatewayIRPanel* painel);

    static const QString TextoSalvandoBotoes; // "Salvando botões modificados no servidor. Aguarde."

private:
    void criarControles();
    // Destroys the tiles of a carousel page (first step of a rebuild).
    void soltarPaineis(int pagina);

    TFluxoIR* fluxo_ = nullptr;
    TfrmSelectIcon* selectIcon_ = nullptr; // child of the window
    QLabel* TextNameControle = nullptr;
    TTemporizador* TimerControleProcess = nullptr; // 50 ms: the rebuilds after a deletion
    TTemporizador* TimerCanaisProcess = nullptr;   // 50 ms
};
