// Carousel: a left arrow, a right arrow, an optional background picture and,
// between the arrows, the item area (ScrollBoxCarrossel) that holds the tiles.
// Pages create the tiles with ScrollBoxCarrossel as parent and place them side
// by side from left 0; an arrow click scrolls the area by one tile, and so
// does a turn of the mouse wheel. From the keyboard, Left / Right move the
// focus to the same control of the previous / next tile, Page Up / Page Down
// by a page of tiles, Home / End to the first / last tile; the area follows
// the focus so that the focused tile shows whole.
#pragma once

#include <QColor>
#include <QList>
#include <QPixmap>

#include "model/EstruturaDeDados.h"
#include "widgets/Eventos.h"
#include "widgets/PanelTransparent.h"

class TImage;
class TVelAdvScrollBox;

enum TOrientacao { PHorizontal = 0, PVertical = 1 };

class TPanelCarrossel : public TPanelTransparent {
    Q_OBJECT
public:
    explicit TPanelCarrossel(QWidget* parent = nullptr);
    ~TPanelCarrossel() override;

    TImage* ArrowLeft = nullptr;
    TImage* ArrowRight = nullptr;
    TVelAdvScrollBox* ScrollBoxCarrossel = nullptr;

    TObjetos& Objetos() { return FObjetos; }
    const TObjetos& Objetos() const { return FObjetos; }
    void setObjetos(const TObjetos& o) { FObjetos = o; }

    TOrientacao Orientacao() const { return FOrientacao; }
    void setOrientacao(TOrientacao v);

    TNotifyEvent OnForEach() const { return FOnForEach; }
    void setOnForEach(TNotifyEvent e) { FOnForEach = std::move(e); }

    QList<QObject*> listaComponentes() const { return FLista; }
    void setLista(const QList<QObject*>& lista);

    QPixmap getBackgroundImage() const;
    void setBackgroundImage(const QPixmap& p);
    QPixmap getCarouselArrowLeft() const;
    void setCarouselArrowLeft(const QPixmap& p);
    QPixmap getCarouselArrowRight() const;
    void setCarouselArrowRight(const QPixmap& p);

    // Stored only: the item area keeps the colour it got at construction.
    QColor Cor() const { return FColor; }
    void setCor(const QColor& c) { FColor = c; }

    QString DIRETORIO() const;

    // Scroll back / forward by one item.
    void arrowLeftClick(QObject* Sender = nullptr);
    void arrowRightClick(QObject* Sender = nullptr);
    // After the page removed the old tiles and before it adds new ones.
    void ResetScroll();
    // Lays the children out for the current size now (automatic on resize
    // and show; a hidden widget gets its resize events only when shown).
    void sincronizarLayout();
    // Scrolls so that the tile at this position shows whole.
    void mostrarItem(int indice);
    // Tiles that show whole at a time (at least 1).
    int itensPorPagina() const;
    // Position of the tile holding w (-1 when w is not in a tile).
    int indiceDoItem(const QWidget* w) const;

protected:
    void resizeEvent(QResizeEvent*) override;
    void showEvent(QShowEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void wheelEvent(QWheelEvent*) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // Keys and wheel from the tiles and the arrows; true when used.
    bool teclaNavegacao(QKeyEvent* e);
    bool roda(QWheelEvent* e);
    // Moves the focus to the tile at this position (same control when it has one).
    void focarItem(int indice, const QWidget* de);
    int passo() const;
    void carrosselHorizontal();
    void layoutChildren();
    void scrollBy(int direction);

    TImage* FBackgroundImage = nullptr;
    TObjetos FObjetos;
    TOrientacao FOrientacao = PHorizontal;
    QList<QObject*> FLista;
    TNotifyEvent FOnForEach;
    QColor FColor;
    int FLeftWidth = 0;
    int FRightWidth = 0;
    QSize FTamanhoLayout;
    int FRodaResto = 0;
};
