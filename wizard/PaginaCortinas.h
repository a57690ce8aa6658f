// Curtains page (page 3): the curtains of one curtain module.
#pragma once

#include "wizard/Pagina.h"

class QLabel;
class TCortinaPanel;

class TPaginaCortinas : public TPagina {
    Q_OBJECT
public:
    // RTS motor test commands.
    static constexpr int ComandoAbre = 250;
    static constexpr int ComandoFecha = 251;
    static constexpr int ComandoPara = 252;

    TPaginaCortinas(const TServicosPagina& s, QObject* parent);

    int paginaSeguinte(int) const override { return PaginaCameras; }
    int paginaAnterior(int) const override { return PaginaDispositivos; }
    void limpar() override;
    // The curtain module's name in the title (TextNameCortinas).
    void mostrarNome(const QString& nome);
    // The carousel of the selected curtain module's curtains.
    void makeScrollBoxCortinas();
    // The delete control of a curtain's tile.
    QCoro::Task<> ApagaItemCortina(std::shared_ptr<Tcargas> c);

    void AdicionarCortinaClick();
    QCoro::Task<> addNewCortina();
    // Lowest RTS address 1..15 that no load of the current module uses; 0 when all are taken.
    int GetCortinaMACID() const;
    void RemoveSelectedCortinasClick();
    void removeSelectedCortina();
    void CortinaAbre(QObject* Sender, const std::shared_ptr<TIdObject>& Data);
    void CortinaPara(QObject* Sender, const std::shared_ptr<TIdObject>& Data);
    void CortinaFecha(QObject* Sender, const std::shared_ptr<TIdObject>& Data);
    // Open, stop, close, verify and icon handlers of a new tile (makeScrollBoxCortinas).
    void ligarPainel(TCortinaPanel* painel);

private:
    void criarControles();
    QLabel* TextNameCortinas = nullptr;
    void testar(const std::shared_ptr<TIdObject>& Data, int comando);
};
