// A container that draws nothing of its own: what lies beneath shows through,
// and a click on its empty area reaches what lies beneath. Its children
// (pictures, labels, edit boxes, other controls) take their own clicks; a
// child TPanelTransparent takes clicks only where its own children lie.
#pragma once

#include <QRegion>
#include <QWidget>

class TPanelTransparent : public QWidget {
    Q_OBJECT
public:
    enum TBorderStyle { bsNone, bsSingle };
    enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };

    // A TVelAdvScrollBox given as parent places the panel in its item area.
    explicit TPanelTransparent(QWidget* parent = nullptr);
    ~TPanelTransparent() override;

    // Caption (not shown unless ShowCaption).
    QString Caption() const { return FCaption; }
    void setCaption(const QString& c);
    bool ShowCaption() const { return FShowCaption; }
    void setShowCaption(bool v);
    Qt::Alignment Alignment() const { return FAlignment; }
    void setAlignment(Qt::Alignment a);

    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void setBorderStyle(TBorderStyle s);
    int BorderWidth() const { return FBorderWidth; }
    void setBorderWidth(int w);
    TBevelCut BevelInner() const { return FBevelInner; }
    void setBevelInner(TBevelCut b);
    TBevelCut BevelOuter() const { return FBevelOuter; }
    void setBevelOuter(TBevelCut b);
    int BevelWidth() const { return FBevelWidth; }
    void setBevelWidth(int w);
    bool FullRepaint() const { return FFullRepaint; }
    void setFullRepaint(bool v) { FFullRepaint = v; }
    bool Locked() const { return FLocked; }
    void setLocked(bool v) { FLocked = v; }
    bool ParentBackground() const { return FParentBackground; }
    void SetParentBackground(bool v);

    // Client area: the panel shrunk by the border width and by the bevel
    // width once for each bevel that is not none.
    QRect AdjustClientRect() const;

    // Region (own coordinates) where the panel takes clicks: the union of its
    // visible children (a child panel contributes its own hit region).
    QRegion hitRegion() const { return FHit; }
    // Recomputes the hit region now (normally automatic).
    void updateHitRegion();
    // On (default): clicks on the empty area pass to what lies beneath (the
    // panel is masked to its children). Off: an ordinary container without a
    // mask (e.g. around content that renders through the GPU).
    bool cliquesPassam() const { return FCliquesPassam; }
    void setCliquesPassam(bool v);

    // The scroll-box item area when parent is a TVelAdvScrollBox, else parent.
    static QWidget* hostFor(QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;
    void childEvent(QChildEvent*) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void resizeEvent(QResizeEvent*) override;

private:
    void scheduleHit();
    void watch(QWidget* w);

    Qt::Alignment FAlignment = Qt::AlignCenter;
    bool FAutoSizeDocking = false;
    TBevelCut FBevelInner = bvNone;
    TBevelCut FBevelOuter = bvNone;
    int FBevelWidth = 1;
    int FBorderWidth = 0;
    TBorderStyle FBorderStyle = bsNone;
    bool FFullRepaint = true;
    bool FLocked = false;
    bool FParentBackgroundSet = false;
    bool FParentBackground = true;
    bool FShowCaption = false;
    QString FCaption;
    QRegion FHit;
    bool FCliquesPassam = true;
};
