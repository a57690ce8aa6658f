#include "dialogs/CaixaBase.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>

#include <QCoreApplication>
#include <QTimer>

TShape::TShape(QWidget* parent, const QColor& pen, int penWidth) : QWidget(parent), FPen(pen), FPenWidth(penWidth)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TShape::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int w = FPenWidth;
    // The pen lies inside the shape's rectangle.
    p.fillRect(0, 0, width(), w, FPen);
    p.fillRect(0, height() - w, width(), w, FPen);
    p.fillRect(0, 0, w, height(), FPen);
    p.fillRect(width() - w, 0, w, height(), FPen);
}

QColor TCaixaBase::corPainel() { return QColor(6, 91, 121); }

QFont TCaixaBase::fonte(int px, bool bold)
{
    QFont f;
    f.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans")});
    f.setPixelSize(px);
    f.setBold(bold);
    return f;
}

QLabel* TCaixaBase::novoTexto(QWidget* parent, const QString& objectName, int px, bool wrap)
{
    auto* l = new QLabel(parent);
    l->setObjectName(objectName);
    l->setFont(fonte(px));
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    l->setWordWrap(wrap);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(pal);
    return l;
}

TCaixaBase::TCaixaBase(QWidget* parent, int width, int height, int penWidth)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setFixedSize(width, height);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, corPainel());
    setPalette(pal);

    PanelControls = new QWidget(this);
    PanelControls->setObjectName(QStringLiteral("PanelControls"));
    PanelControls->setGeometry(3, 3, width - 6, height - 6);
    PanelControls->setAutoFillBackground(true);
    PanelControls->setPalette(pal);

    // Created last so that the frame line lies over the panel's edge.
    fundo = new TShape(this, Qt::white, penWidth);
    fundo->setObjectName(QStringLiteral("fundo"));
    fundo->setGeometry(0, 0, width, height);
    fundo->raise();
}

TCaixaBase::~TCaixaBase()
{
    if (FEspera)
        concluir(std::move(FEspera), mrCancel);
}

void TCaixaBase::concluir(std::shared_ptr<Espera> e, int resultado)
{
    e->resultado = resultado;
    QTimer::singleShot(0, QCoreApplication::instance(), [e]() {
        auto aguardando = std::move(e->aguardando);
        e->aguardando.clear();
        for (auto h : aguardando)
            h.resume();
    });
}

QCoro::Task<int> TCaixaBase::mostrarModal()
{
    if (!FEspera) {
        if (isVisible())
            hide(); // the modality of a shown window cannot change
        FEspera = std::make_shared<Espera>();
        FModal = true;
        setWindowModality(Qt::ApplicationModal);
        setResult(mrNone);
        show();
        raise();
        activateWindow();
    }
    // A second modal request while one waits shares its result.
    // Named, not a temporary inside the co_await: g++ 12 destroys such a
    // temporary twice, which releases the shared state once too often.
    Aguardar espera{FEspera};
    const int r = co_await espera;
    co_return r;
}

void TCaixaBase::mostrarNaoModal()
{
    if (isVisible()) {
        raise();
        return; // a modal showing stays modal
    }
    FModal = false;
    setWindowModality(Qt::NonModal);
    setResult(mrNone);
    show();
    raise();
}

void TCaixaBase::fechar(int resultado)
{
    if (!isVisible())
        return;
    FModal = false;
    FUltimo = resultado;
    setResult(resultado);
    hide();
    if (FEspera)
        concluir(std::move(FEspera), resultado);
    emit fechado(resultado);
}

void TCaixaBase::showEvent(QShowEvent* e)
{
    centralizar();
    QDialog::showEvent(e);
    update();
}

void TCaixaBase::reject() { cancelar(); }

void TCaixaBase::cancelar() { fechar(mrCancel); }

void TCaixaBase::centralizar()
{
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s)
        return;
    const QRect area = s->availableGeometry();
    move(area.center() - QPoint(width() / 2, height() / 2));
}
