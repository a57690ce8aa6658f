#include "widgets/formImageSelect.h"

#include <QFrame>
#include <QGuiApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "widgets/Image.h"
#include "widgets/Imagens.h"
#include "widgets/PanelIR.h"

namespace {
const QColor kCor(6, 92, 121);
constexpr int kAlturaItem = 60;
constexpr int kColunas = 7;
constexpr int kFaixaBotao = 34; // under the grid (five rows and its scroll bar): "Cancelar"

class TIconeDelegate : public QStyledItemDelegate {
public:
    TIconeDelegate(TfrmSelectIcon* form, QObject* parent) : QStyledItemDelegate(parent), form_(form) {}

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool selected = option.state & QStyle::State_Selected;
        p->fillRect(option.rect, selected ? option.palette.highlight() : QBrush(kCor));
        const bool foco = option.state & QStyle::State_HasFocus;
        const TImageListIcon* lista = form_->listaIcone();
        const int pos = index.data(Qt::DisplayRole).toString().toInt();
        if (!lista || pos < 0 || pos >= lista->Count() || !lista->at(pos))
            return;
        const QPixmap pix = TImagens::icone(lista->at(pos)->Arquivo);
        if (!pix.isNull()) {
            p->setRenderHint(QPainter::SmoothPixmapTransform);
            p->drawPixmap(option.rect, pix);
        }
        if (foco) {
            p->setRenderHint(QPainter::Antialiasing);
            p->setPen(QPen(TImage::corFoco(), 2));
            p->setBrush(Qt::NoBrush);
            p->drawRoundedRect(QRectF(option.rect).adjusted(1.5, 1.5, -1.5, -1.5), 5, 5);
        }
    }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        return {form_->ListBox1->viewport()->width() / kColunas, kAlturaItem};
    }

private:
    TfrmSelectIcon* form_;
};
} // namespace

// A dialog window, not a popup: screen readers list dialogs, not popups.
TfrmSelectIcon::TfrmSelectIcon(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmSelectIcon"));
    setWindowTitle(QStringLiteral("Selecionar ícone"));
    setAccessibleName(QStringLiteral("Selecionar ícone"));
    setFixedSize(420, 360);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kCor);
    setPalette(pal);
    setAutoFillBackground(true);

    PanelControls = new QFrame(this);
    PanelControls->setObjectName(QStringLiteral("PanelControls"));
    PanelControls->setGeometry(3, 3, 414, 354);
    PanelControls->setAutoFillBackground(true);
    PanelControls->setPalette(pal);

    ListBox1 = new QListWidget(PanelControls);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setAccessibleName(QStringLiteral("Ícones"));
    ListBox1->setGeometry(0, 0, 414, 354 - kFaixaBotao);
    ListBox1->setFrameShape(QFrame::NoFrame);
    ListBox1->setViewMode(QListView::ListMode);
    ListBox1->setFlow(QListView::TopToBottom);
    ListBox1->setWrapping(true);
    ListBox1->setResizeMode(QListView::Adjust);
    ListBox1->setUniformItemSizes(true);
    ListBox1->setSpacing(0);
    ListBox1->setGridSize(QSize(414 / kColunas, kAlturaItem));
    ListBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ListBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    QPalette lp = ListBox1->palette();
    lp.setColor(QPalette::Base, kCor);
    ListBox1->setPalette(lp);
    ListBox1->setItemDelegate(new TIconeDelegate(this, ListBox1));
    connect(ListBox1, &QListWidget::itemClicked, this, [this]() { ListBox1Click(); });
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this]() { ListBox1Click(); });
    connect(ListBox1, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        // Enter on the icon with the focus chooses it.
        if (item)
            item->setSelected(true);
        ListBox1Click();
    });

    ButtonCancelar = new TImage(PanelControls, QStringLiteral("ButtonCancelar"), QStringLiteral("Cancelar"));
    ButtonCancelar->loadDecoracao(QStringLiteral("dlg_cancelar.png"));
    ButtonCancelar->setCenter(true);
    ButtonCancelar->setTransparent(true);
    ButtonCancelar->setCursor(Qt::PointingHandCursor);
    ButtonCancelar->setFocusPolicy(Qt::StrongFocus);
    ButtonCancelar->setGeometry((414 - 150) / 2, 354 - kFaixaBotao, 150, kFaixaBotao);
    ButtonCancelar->setToolTip(QStringLiteral("Cancelar (Esc)"));
    connect(ButtonCancelar, &TImage::OnClick, this, [this]() { reject(); });
    setTabOrder(ListBox1, ButtonCancelar);
    connect(this, &QDialog::finished, this, [this](int r) { aoFechar(r); });
}

QString TfrmSelectIcon::Diretorio() const { return TImagens::pastaIcones() + QLatin1Char('/'); }

void TfrmSelectIcon::abrir(TPanelIR* painel, const TImageListIcon* lista)
{
    FPanel = painel;
    FLista = lista;
    open();
}

void TfrmSelectIcon::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Centred on the screen.
    if (QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
    FormActivate();
    // The keyboard starts on the first icon (not chosen until Enter or a click).
    if (ListBox1->count() > 0)
        ListBox1->selectionModel()->setCurrentIndex(ListBox1->model()->index(0, 0), QItemSelectionModel::NoUpdate);
    ListBox1->setFocus();
}

void TfrmSelectIcon::FormActivate() { loadImage(); }

void TfrmSelectIcon::loadImage()
{
    ListBox1->clear();
    if (!FLista)
        return;
    for (int i = 0; i < FLista->Count(); ++i) {
        const auto& item = FLista->at(i);
        if (!item || !TImagens::existeIcone(item->Arquivo))
            continue;
        auto* li = new QListWidgetItem(QString::number(i), ListBox1);
        li->setData(Qt::AccessibleTextRole, item->Name.isEmpty() ? item->Arquivo : item->Name);
        li->setData(Qt::ToolTipRole, item->Name);
    }
}

QList<int> TfrmSelectIcon::posicoesMostradas() const
{
    QList<int> out;
    for (int i = 0; i < ListBox1->count(); ++i)
        out.append(ListBox1->item(i)->text().toInt());
    return out;
}

void TfrmSelectIcon::ListBox1Click()
{
    QListWidgetItem* item = ListBox1->currentItem();
    if (!item || !item->isSelected())
        return; // nothing selected: the box stays open
    selecionaIconeClick(item->text().toInt());
}

void TfrmSelectIcon::selecionaIconeClick(int indice)
{
    if (FLista && indice >= 0 && indice < FLista->Count() && FLista->at(indice)) {
        if (FPanel) {
            const auto data = FPanel->Data();
            if (auto ir = std::dynamic_pointer_cast<Tiavsirs>(data))
                ir->icones_id = FLista->at(indice)->ID;
            else if (auto carga = std::dynamic_pointer_cast<TCargaBase>(data))
                carga->icones_id = FLista->at(indice)->ID;
            FPanel->setImageIndex(indice);
        }
    }
    done(1);
}

void TfrmSelectIcon::aoFechar(int)
{
    // Chosen or not, the tile has to be saved by the user.
    if (FPanel)
        FPanel->modificaIR();
}

void TfrmSelectIcon::mousePressEvent(QMouseEvent* e)
{
    // A click outside the box leaves it without a choice.
    if (!rect().contains(e->position().toPoint())) {
        e->accept();
        reject();
        return;
    }
    QDialog::mousePressEvent(e);
}

void TfrmSelectIcon::paintEvent(QPaintEvent* e)
{
    QDialog::paintEvent(e);
    QPainter p(this);
    p.setPen(QPen(Qt::white, 2));
    p.drawRect(rect().adjusted(1, 1, -1, -1));
}
