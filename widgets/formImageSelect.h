// Icon chooser: a borderless box "Selecionar ícone" with every remote-control
// button icon in a grid (7 columns of 60-pixel cells, filled column by
// column), each named after its icon for screen readers. A click on an icon
// (or Enter on it) gives it to the IR button tile that opened the box.
// "Cancelar", Escape or a click outside leave without a choice; either way
// the tile is marked modified.
#pragma once

#include <QDialog>
#include <QPointer>

#include "model/EstruturaDeDados.h"

class QFrame;
class QListWidget;
class QListWidgetItem;
class TImage;
class TPanelIR;

class TfrmSelectIcon : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSelectIcon(QWidget* parent = nullptr);

    QFrame* PanelControls = nullptr;
    QListWidget* ListBox1 = nullptr;
    TImage* ButtonCancelar = nullptr;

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
    void mousePressEvent(QMouseEvent*) override;

private:
    void FormActivate();
    void aoFechar(int result);

    const TImageListIcon* FLista = nullptr;
    QPointer<TPanelIR> FPanel;
};
