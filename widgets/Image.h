// Picture control: shows a picture stretched, centred and/or proportional, and
// reports clicks. Used by the tiles, the carousels and the pages' toolbar
// buttons. A picture button carries its words as its accessible name; once
// something reacts to its clicks it takes the focus from the keyboard (Tab),
// shows a focus ring and acts on Enter and Space.
#pragma once

#include <QPixmap>
#include <QWidget>

class TImage : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool Stretch READ Stretch WRITE setStretch)
    Q_PROPERTY(bool Center READ Center WRITE setCenter)
    Q_PROPERTY(bool Proportional READ Proportional WRITE setProportional)
    Q_PROPERTY(bool Transparent READ Transparent WRITE setTransparent)
public:
    explicit TImage(QWidget* parent = nullptr);
    // Picture button: objectName, accessible name (its words) in one go.
    TImage(QWidget* parent, const QString& objectName, const QString& accessibleName);

    QPixmap Picture() const { return FPicture; }
    void setPicture(const QPixmap& p);
    // Loads a decoration picture from the images folder (empty when missing).
    void loadDecoracao(const QString& nome);

    bool Stretch() const { return FStretch; }
    void setStretch(bool v);
    bool Center() const { return FCenter; }
    void setCenter(bool v);
    bool Proportional() const { return FProportional; }
    void setProportional(bool v);
    // Transparent: the parent shows through where the picture has no pixels;
    // otherwise the background colour fills the control first.
    bool Transparent() const { return FTransparent; }
    void setTransparent(bool v);
    QColor Color() const { return FColor; }
    void setColor(const QColor& c);

    // Where the picture is drawn inside the control (empty without picture).
    QRect pictureRect() const;

    // Presses the picture as a click would (keyboard and accessibility): a
    // picture that only reacts to double clicks gets a double click.
    void click();
    // True when something reacts to its clicks (it is then a button).
    bool temAcao() const;

    QSize sizeHint() const override;

    // Colour of the keyboard focus ring (the artwork's amber accent).
    static QColor corFoco();

signals:
    void OnClick();
    void OnDblClick();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void focusInEvent(QFocusEvent*) override;
    void focusOutEvent(QFocusEvent*) override;
    void connectNotify(const QMetaMethod& signal) override;

private:
    QPixmap FPicture;
    QColor FColor;
    bool FStretch = false;
    bool FCenter = false;
    bool FProportional = false;
    bool FTransparent = true;
    bool FPressed = false;
    bool FAfterDouble = false;
};
