// Splash window shown while the windows of the program are created.
#pragma once

#include <QPixmap>
#include <QWidget>

class TSplashScreen : public QWidget {
    Q_OBJECT
public:
    static constexpr int Largura = 646;
    static constexpr int Altura = 488;

    explicit TSplashScreen(QWidget* parent = nullptr);
    // The picture as drawn: black pixels made see-through.
    const QPixmap& imagem() const { return imagem_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override; // Image1Click: closes the splash

private:
    QPixmap imagem_;
};
