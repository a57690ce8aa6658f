// Scroll box whose background is its parent's picture (it shows what lies
// beneath), with an optional one-pixel border and scroll notifications.
// Controls created with the box as parent (through TPanelTransparent's
// constructor, or addComponent) are its components, in creation order; they
// are placed by their position inside the item area (scroll position 0 =
// item area's left edge).
#pragma once

#include <QColor>
#include <QList>
#include <QPointer>
#include <QScrollArea>

class TVelAdvScrollBox : public QScrollArea {
    Q_OBJECT
public:
    enum TBorderStyle { bsNone, bsSingle };

    explicit TVelAdvScrollBox(QWidget* parent = nullptr);
    ~TVelAdvScrollBox() override;

    // The item area (the widget that holds the components).
    QWidget* content() const { return FContent; }

    // Components: owned controls in creation order.
    int ComponentCount() const;
    QWidget* Components(int index) const;
    QList<QWidget*> components() const;
    // Adds a control created elsewhere (reparents it into the item area).
    void addComponent(QWidget* w);
    // Takes the control out of the components and hides it (the caller then
    // destroys it, with deleteLater when inside one of its own events).
    void RemoveComponent(QWidget* w);
    // RemoveComponent, then deleteLater.
    void FreeComponent(QWidget* w);

    // Horizontal scroll position (clamped to 0 ... range - visible width).
    int HorzPosition() const;
    void setHorzPosition(int pos);
    int HorzMaximum() const;
    int HorzIncrement() const;
    void setHorzIncrement(int inc);
    // Scroll range: right edge of the rightmost visible component.
    int HorzRange() const;
    // Recomputes the item area's size from the components now.
    void updateRange();
    // On: the item area is widened so that its end position shows whole
    // items (items side by side, all as wide as the first one).
    bool fimEmItensInteiros() const { return FItensInteiros; }
    void setFimEmItensInteiros(bool v);

    QColor BorderColor() const { return FBorderColor; }
    void SetBorderColor(const QColor& c);
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void setBorderStyle(TBorderStyle s);
    bool Ctl3D() const { return FCtl3D; }
    void setCtl3D(bool v);
    // True when the one-pixel border is drawn (single border, 3-D look off).
    bool bordaVisivel() const { return FBorderStyle == bsSingle && !FCtl3D; }

    // Colour given at construction; never shows (the background is the parent's).
    QColor Color() const { return FColor; }
    void setColor(const QColor& c) { FColor = c; }

    QString Version() const { return GetVersion(); }
    void SetVersion(const QString&) {}
    static QString GetVersion();

signals:
    void OnHScroll();
    void OnVScroll();
    void OnHScrollEnd();
    void OnVScrollEnd();

protected:
    bool event(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void scheduleRange();
    void applyMargins();

    QWidget* FContent = nullptr;
    QList<QPointer<QWidget>> FComponents;
    QColor FBorderColor = QColor(192, 192, 192);
    QColor FColor;
    TBorderStyle FBorderStyle = bsNone;
    bool FCtl3D = false;
    bool FItensInteiros = false;
    bool FAtualizando = false;
};
