// Icon chooser: a borderless box with every remote-control button icon in a
// grid (7 columns of 60-pixel cells, filled column by column). A click on an
// icon gives it to the IR button tile that opened the box. Escape or a click
// outside leaves without a choice; either way the tile is marked modified.
#pragma once

#include <QDialog>
#include <QPointer>

#include "model/EstruturaDeDados.h"

class QFrame;
class QListWidget;
class QListWidgetItem;
class TPanelIR;

class TfrmSelectIcon : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSelectIcon(QWidget* parent = nullptr);

    QFrame* PanelControls = nullptr;
    QListWidget* ListBox1 = nullptr;

    // Shows the box (window-modal, asynchronous) for the tile; the result
    // arrives through finished(int): 1 when an icon was chosen.
    void abrir(TPanelIR* painel, const TImageListIcon* lista);

    const TImageListIcon* listaIcone() const { return FLista; }
    void setListaIcone(const TImageListIcon* lista) { FLista = lista; }
    TPanelIR* firpanel() const { return FPanel; }
    void setFirpanel(TPanelIR* p) { FPanel = p; }
    QString Diretorio() const;

    // Fills the list with the icons whose files exist.
    void loadImage();
    // Gives the icon at position indice of the list to the tile; closes with 1.
    void selecionaIconeClick(int indice);
    void ListBox1Click();

    // Positions of listaIcone shown, in list order.
    QList<int> posicoesMostradas() const;

protected:
    void showEvent(QShowEvent*) override;
    void paintEvent(QPaintEvent*) override;

private:
    void FormActivate();
    void aoFechar(int result);

    const TImageListIcon* FLista = nullptr;
    QPointer<TPanelIR> FPanel;
};
