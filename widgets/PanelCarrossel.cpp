#include "widgets/PanelCarrossel.h"

#include <QApplication>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QScrollBar>
#include <QWheelEvent>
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

    ScrollBoxCarrossel->setFimEmItensInteiros(true);
    // Keys the tiles leave unused and the wheel reach the carousel through the item area.
    ScrollBoxCarrossel->viewport()->installEventFilter(this);
    ScrollBoxCarrossel->installEventFilter(this);

    connect(ArrowLeft, &TImage::OnClick, this, [this]() { arrowLeftClick(ArrowLeft); });
    connect(ArrowRight, &TImage::OnClick, this, [this]() { arrowRightClick(ArrowRight); });
    // A tile reached with Tab comes into view.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* agora) {
        const int i = indiceDoItem(agora);
        if (i >= 0)
            mostrarItem(i);
    });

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

int TPanelCarrossel::passo() const
{
    const QWidget* primeiro = ScrollBoxCarrossel->Components(0);
    return primeiro ? primeiro->width() : 0;
}

int TPanelCarrossel::itensPorPagina() const
{
    const int p = passo();
    return p > 0 ? qMax(1, ScrollBoxCarrossel->viewport()->width() / p) : 1;
}

int TPanelCarrossel::indiceDoItem(const QWidget* w) const
{
    if (!w)
        return -1;
    const QWidget* area = ScrollBoxCarrossel->content();
    while (w && w->parentWidget() != area)
        w = w->parentWidget();
    return w ? int(ScrollBoxCarrossel->components().indexOf(const_cast<QWidget*>(w))) : -1;
}

void TPanelCarrossel::mostrarItem(int indice)
{
    sincronizarLayout();
    TVelAdvScrollBox* box = ScrollBoxCarrossel;
    QWidget* item = box->Components(indice);
    const int p = passo();
    if (!item || p <= 0)
        return;
    box->updateRange();
    const int pos = box->HorzPosition();
    const int visivel = box->viewport()->width();
    if (item->x() < pos)
        box->setHorzPosition(item->x() / p * p);
    else if (item->x() + item->width() > pos + visivel)
        box->setHorzPosition((item->x() + item->width() - visivel + p - 1) / p * p);
}

void TPanelCarrossel::focarItem(int indice, const QWidget* de)
{
    QWidget* item = ScrollBoxCarrossel->Components(indice);
    if (!item)
        return;
    QWidget* alvo = nullptr;
    const QString nome = de ? de->objectName() : QString();
    const auto candidatos = item->findChildren<QWidget*>();
    for (QWidget* c : candidatos) {
        if (!c->isVisibleTo(item) || !c->isEnabled() || !(c->focusPolicy() & Qt::TabFocus))
            continue;
        if (!nome.isEmpty() && c->objectName() == nome) {
            alvo = c;
            break;
        }
        if (!alvo)
            alvo = c;
    }
    mostrarItem(indice);
    if (alvo)
        alvo->setFocus(Qt::OtherFocusReason);
}

bool TPanelCarrossel::teclaNavegacao(QKeyEvent* e)
{
    if ((e->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    const int n = ScrollBoxCarrossel->ComponentCount();
    QWidget* foco = QApplication::focusWidget();
    const int atual = indiceDoItem(foco);
    int alvo = -1;
    switch (e->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right: {
        const int d = e->key() == Qt::Key_Left ? -1 : +1;
        if (atual < 0) {
            scrollBy(d); // on the arrows: scroll
            return true;
        }
        alvo = atual + d;
        break;
    }
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        const int d = e->key() == Qt::Key_PageUp ? -1 : +1;
        const int pagina = itensPorPagina();
        if (atual < 0) {
            for (int i = 0; i < pagina; ++i)
                scrollBy(d);
            return true;
        }
        alvo = qBound(0, atual + d * pagina, n - 1);
        break;
    }
    case Qt::Key_Home:
        alvo = 0;
        break;
    case Qt::Key_End:
        alvo = n - 1;
        break;
    default:
        return false;
    }
    if (alvo >= 0 && alvo < n && alvo != atual)
        focarItem(alvo, foco);
    return true; // at either end the focus stays, and the key goes no further
}

bool TPanelCarrossel::roda(QWheelEvent* e)
{
    const QPoint d = e->angleDelta();
    const int delta = qAbs(d.y()) >= qAbs(d.x()) ? d.y() : -d.x();
    FRodaResto += delta;
    while (FRodaResto >= 120) {
        FRodaResto -= 120;
        scrollBy(-1);
    }
    while (FRodaResto <= -120) {
        FRodaResto += 120;
        scrollBy(+1);
    }
    return true;
}

void TPanelCarrossel::keyPressEvent(QKeyEvent* e)
{
    if (teclaNavegacao(e))
        e->accept();
    else
        TPanelTransparent::keyPressEvent(e);
}

void TPanelCarrossel::wheelEvent(QWheelEvent* e)
{
    roda(e);
    e->accept();
}

bool TPanelCarrossel::eventFilter(QObject* watched, QEvent* e)
{
    if (ScrollBoxCarrossel && (watched == ScrollBoxCarrossel->viewport() || watched == ScrollBoxCarrossel)) {
        if (e->type() == QEvent::KeyPress && teclaNavegacao(static_cast<QKeyEvent*>(e)))
            return true;
        if (e->type() == QEvent::Wheel && roda(static_cast<QWheelEvent*>(e)))
            return true;
    }
    return TPanelTransparent::eventFilter(watched, e);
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
