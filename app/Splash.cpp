#include "app/Splash.h"

#include "model/Configuracao.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>

namespace {

// Black is the see-through colour of the splash artwork.
QPixmap semPreto(const QString& arquivo)
{
    QImage img(arquivo);
    if (img.isNull())
        return {};
    img = img.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y) {
        auto* linha = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if ((linha[x] & 0x00ffffffu) == 0)
                linha[x] = 0;
    }
    return QPixmap::fromImage(img);
}

} // namespace

TSplashScreen::TSplashScreen(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("SplashScreen"));
    setWindowTitle(QStringLiteral("SplashScreen"));
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(Largura, Altura);
    imagem_ = semPreto(QDir(orvikDataDir(QStringLiteral("images"))).filePath(QStringLiteral("splash.png")));
    if (const QScreen* tela = QGuiApplication::primaryScreen()) {
        const QRect r = tela->availableGeometry();
        move(r.center() - QPoint(Largura / 2, Altura / 2));
    }
}

void TSplashScreen::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (imagem_.isNull())
        return;
    const QSize s = imagem_.size().scaled(size(), Qt::KeepAspectRatio);
    const QRect alvo(QPoint((width() - s.width()) / 2, (height() - s.height()) / 2), s);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(alvo, imagem_);
}

void TSplashScreen::mousePressEvent(QMouseEvent*)
{
    close();
}
