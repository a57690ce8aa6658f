// Curtains page (page 3): the curtains of one curtain module.
#pragma once

#include "wizard/Pagina.h"

class TCortinaPanel;

class TPaginaCortinas : public TPagina {
    Q_OBJECT
public:
    // RTS motor test commands.
    static constexpr int ComandoAbre = 250;
    static constexpr int ComandoFecha = 251;
    static constexpr int ComandoPara = 252;

    explicit TPaginaCortinas(TMainEstrutura& w);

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
    void anexarPainel(TCortinaPanel* painel, const std::shared_ptr<Tcargas>& carga);

private:
    void testar(const std::shared_ptr<TIdObject>& Data, int comando);
};
