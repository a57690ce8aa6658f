#include "widgets/PanelCarrossel.h"

#include <QResizeEvent>
#include <QtMath>

#include "widgets/Image.h"
#include "widgets/Imagens.h"
#include "widgets/VelAdvScrollBox.h"

namespace {
// Widths of the arrow pictures stored with the pages; used when the
// picture files are missing so that the arrows stay clickable.
constexpr int kLarguraSetaPadrao = 23;
constexpr int kPasso = 16;
} // namespace

TPanelCarrossel::TPanelCarrossel(QWidget* parent) : TPanelTransparent(parent)
{
    setCaption(QString());
    resize(width(), 270);
    FColor = QColor(8, 43, 58);
    carrosselHorizontal();
}

TPanelCarrossel::~TPanelCarrossel() = default;

QString TPanelCarrossel::DIRETORIO() const { return TImagens::pastaImagens() + QLatin1Char('/'); }

void TPanelCarrossel::carrosselHorizontal()
{
    FBackgroundImage = new TImage(this);
    FBackgroundImage->setObjectName(QStringLiteral("BackgroundImage"));
    FBackgroundImage->setTransparent(true);
    FBackgroundImage->setStretch(true);

    ArrowLeft = new TImage(this, QStringLiteral("ArrowLeft"), QStringLiteral("Anterior"));
    const QPixmap esq = TImagens::decoracao(QStringLiteral("setaEsquerda.png"));
    ArrowLeft->setPicture(esq);
    FLeftWidth = esq.isNull() ? kLarguraSetaPadrao : qRound(esq.deviceIndependentSize().width());
    ArrowLeft->setCenter(true);

    ArrowRight = new TImage(this, QStringLiteral("ArrowRight"), QStringLiteral("Próximo"));
    const QPixmap dir = TImagens::decoracao(QStringLiteral("setaDireita.png"));
    ArrowRight->setPicture(dir);
    FRightWidth = dir.isNull() ? kLarguraSetaPadrao : qRound(dir.deviceIndependentSize().width());
    ArrowRight->setCenter(true);

    ScrollBoxCarrossel = new TVelAdvScrollBox(this);
    ScrollBoxCarrossel->setObjectName(QStringLiteral("ScrollBoxCarrossel"));
    ScrollBoxCarrossel->setBorderStyle(TVelAdvScrollBox::bsNone);
    ScrollBoxCarrossel->setColor(FColor);

    connect(ArrowLeft, &TImage::OnClick, this, [this]() { arrowLeftClick(ArrowLeft); });
    connect(ArrowRight, &TImage::OnClick, this, [this]() { arrowRightClick(ArrowRight); });

    layoutChildren();
    update();
}

void TPanelCarrossel::sincronizarLayout()
{
    if (size() != FTamanhoLayout)
        layoutChildren();
}

void TPanelCarrossel::showEvent(QShowEvent* e)
{
    TPanelTransparent::showEvent(e);
    sincronizarLayout();
}

void TPanelCarrossel::layoutChildren()
{
    FTamanhoLayout = size();
    const int w = width();
    const int h = height();
    FBackgroundImage->setGeometry(0, 0, w, h);
    ArrowLeft->setGeometry(0, 0, FLeftWidth, h);
    ArrowRight->setGeometry(w - FRightWidth, 0, FRightWidth, h);
    // Item area: 6 px after the left arrow, 7 px before the right one; 276 px
    // high, its middle kept at 148/270 of the carousel's height.
    const int meio = qRound(148.0 * h / 270.0);
    ScrollBoxCarrossel->setGeometry(FLeftWidth + 6, meio - 138, qMax(0, w - FLeftWidth - 6 - FRightWidth - 7), 276);
}

void TPanelCarrossel::resizeEvent(QResizeEvent* e)
{
    TPanelTransparent::resizeEvent(e);
    if (ScrollBoxCarrossel)
        layoutChildren();
}

void TPanelCarrossel::setOrientacao(TOrientacao v)
{
    FOrientacao = v;
    const int w = width();
    const int h = height();
    if ((v == PVertical && h < w) || (v == PHorizontal && w < h)) {
        resize(h, w);
        sincronizarLayout();
    }
}

void TPanelCarrossel::setLista(const QList<QObject*>& lista)
{
    FLista = lista;
    if (FOnForEach)
        FOnForEach(ScrollBoxCarrossel);
}

QPixmap TPanelCarrossel::getBackgroundImage() const { return FBackgroundImage->Picture(); }
void TPanelCarrossel::setBackgroundImage(const QPixmap& p) { FBackgroundImage->setPicture(p); }
QPixmap TPanelCarrossel::getCarouselArrowLeft() const { return ArrowLeft->Picture(); }
void TPanelCarrossel::setCarouselArrowLeft(const QPixmap& p) { ArrowLeft->setPicture(p); }
QPixmap TPanelCarrossel::getCarouselArrowRight() const { return ArrowRight->Picture(); }
void TPanelCarrossel::setCarouselArrowRight(const QPixmap& p) { ArrowRight->setPicture(p); }

void TPanelCarrossel::scrollBy(int direction)
{
    sincronizarLayout();
    TVelAdvScrollBox* box = ScrollBoxCarrossel;
    box->updateRange();
    if (box->ComponentCount() == 0)
        return;
    const int step = box->Components(0)->width();
    if (step <= 0)
        return;
    box->setHorzIncrement(kPasso);
    const int pos = box->HorzPosition();
    if (pos % step != 0) {
        // Snap to the item edge in the direction of the click, and stop.
        box->setHorzPosition(direction > 0 ? (pos / step + 1) * step : (pos / step) * step);
        return;
    }
    const int incrementos = (step + kPasso - 1) / kPasso;
    for (int i = 0; i < incrementos; ++i)
        box->setHorzPosition(box->HorzPosition() + direction * kPasso);
}

void TPanelCarrossel::arrowLeftClick(QObject*) { scrollBy(-1); }
void TPanelCarrossel::arrowRightClick(QObject*) { scrollBy(+1); }

void TPanelCarrossel::ResetScroll()
{
    sincronizarLayout();
    ScrollBoxCarrossel->updateRange();
    if (ScrollBoxCarrossel->ComponentCount() == 0)
        ScrollBoxCarrossel->setHorzPosition(0);
    ScrollBoxCarrossel->viewport()->update();
    update();
}
