#include "widgets/PanelItem.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionFrame>


#include "project/EdicaoProjeto.h"
#include "widgets/Image.h"
#include "widgets/Imagens.h"

Q_LOGGING_CATEGORY(lcSalvar, "orvik.widgets.salvar")

namespace {
// Name box: while it does not have the focus, a name longer than the box is
// shown elided in the middle (its start and its end stay readable, so two
// similar names never look the same); with the focus it is an ordinary box.
class TEditNome : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

    bool cabe() const
    {
        return fontMetrics().horizontalAdvance(text()) <= areaTexto().width();
    }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        if (hasFocus() || cabe()) {
            QLineEdit::paintEvent(e);
            return;
        }
        QPainter p(this);
        QStyleOptionFrame opt;
        initStyleOption(&opt);
        style()->drawPrimitive(QStyle::PE_PanelLineEdit, &opt, &p, this);
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
        const QRect r = areaTexto();
        p.drawText(r, Qt::AlignCenter, fontMetrics().elidedText(text(), Qt::ElideMiddle, r.width()));
    }

private:
    QRect areaTexto() const
    {
        QStyleOptionFrame opt;
        initStyleOption(&opt);
        const QMargins m = textMargins();
        // The box keeps two pixels on each side of its text.
        return style()->subElementRect(QStyle::SE_LineEditContents, &opt, this).marginsRemoved(m).adjusted(2, 0, -2, 0);
    }
};

// A tile is a group named after its record for assistive technology.
QAccessibleInterface* tileFactory(const QString& key, QObject* object)
{
    if (key == QLatin1String("TPanelItem") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Grouping);
    return nullptr;
}
} // namespace

TPanelItem::TPanelItem(QWidget* parent) : TPanelTransparent(parent)
{
    static const bool instalada = [] {
        QAccessible::installFactory(tileFactory);
        return true;
    }();
    Q_UNUSED(instalada);
    setCaption(QString());
}

TPanelItem::~TPanelItem()
{
    if (EditNome)
        EditNome->removeEventFilter(this);
}

void TPanelItem::setEdicao(TEdicaoProjeto* edicao) { FEdicao = edicao; }

TEdicaoProjeto* TPanelItem::edicao() const { return FEdicao.data(); }

void TPanelItem::setDataObject(std::shared_ptr<TIdObject> d)
{
    FData = std::move(d);
    if (FEdicao && FEdicao->pendentes().pendente(FData.get()))
        marcarNaoSalvo();
}

void TPanelItem::anotarAlteracao()
{
    gravarNoRegistro();
    if (FEdicao)
        FEdicao->pendentes().marcar(FData);
}

void TPanelItem::concluirCriacao()
{
    if (EditNome)
        EditNome->raise(); // the name box lies above the pictures
    HideIcon();
    if (parentWidget() && parentWidget()->isVisible())
        show();
}

QLineEdit* TPanelItem::criarEditNome(const QRect& geometry)
{
    auto* e = new TEditNome(this);
    e->setObjectName(QStringLiteral("EditNome"));
    e->setGeometry(geometry);
    e->setAlignment(Qt::AlignCenter);
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(11);
    e->setFont(f);
    e->setAccessibleName(QStringLiteral("Nome"));
    e->installEventFilter(this);
    // A name longer than the box stays readable in the tooltip.
    connect(e, &QLineEdit::textChanged, this, [this, e](const QString& t) {
        e->setToolTip(t);
        setToolTip(t);
        nomeMudouAcessivel();
    });
    return e;
}

TImage* TPanelItem::criarImagem(const QRect& geometry, const QString& objectName, const QString& decoracao,
                                const QString& accessibleName, bool center, bool stretch, bool proportional)
{
    auto* img = new TImage(this, objectName, accessibleName);
    img->setGeometry(geometry);
    img->setCenter(center);
    img->setStretch(stretch);
    img->setProportional(proportional);
    img->setTransparent(true);
    if (!decoracao.isEmpty())
        img->loadDecoracao(decoracao);
    return img;
}

bool TPanelItem::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == EditNome && EditNome) {
        switch (e->type()) {
        case QEvent::FocusIn:
            EditEnter();
            break;
        case QEvent::FocusOut:
            EditExit();
            break;
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(e)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
                EditKeyDown(13);
            break;
        }
        default:
            break;
        }
    }
    return TPanelTransparent::eventFilter(watched, e);
}

QString TPanelItem::Text() const { return EditNome ? EditNome->text() : FName; }

void TPanelItem::setText(const QString& v)
{
    FName = v;
    if (EditNome) {
        EditNome->setText(v);
        EditNome->setCursorPosition(0); // a long name shows its beginning
    }
}

QString TPanelItem::TextoEdit() const { return EditNome ? EditNome->text() : QString(); }

void TPanelItem::setTextoEdit(const QString& v)
{
    if (EditNome) {
        EditNome->setText(v);
        EditNome->setCursorPosition(0);
    }
}

void TPanelItem::nomeMudouAcessivel()
{
    // The tile reads as its whole name, however the name box shows it.
    setAccessibleName(Text());
    // A plain tile's picture selects the record: screen readers name it by the record.
    if (ImageIcone && ImageIcone->property("nomeDoRegistro").toBool())
        ImageIcone->setAccessibleName(Text());
}

void TPanelItem::setImageName(const QString& v)
{
    FImageName = v;
    loadImage();
}

void TPanelItem::setImageIndex(int v)
{
    FImageIndex = v;
    loadImage();
}

void TPanelItem::setImageListIcon(const TImageListIcon* list)
{
    FImageList = list;
    loadImage();
}

QPixmap TPanelItem::ImagemIcone() const { return ImageIcone ? ImageIcone->Picture() : QPixmap(); }

void TPanelItem::setImagemIcone(const QPixmap& p)
{
    if (ImageIcone)
        ImageIcone->setPicture(p);
}

void TPanelItem::ShowVerify()
{
    if (ImageBotaoValida)
        ImageBotaoValida->show();
}

void TPanelItem::ShowExclude()
{
    if (ImageBotaoExclui)
        ImageBotaoExclui->show();
}

void TPanelItem::HideIcon()
{
    if (ImageBotaoValida)
        ImageBotaoValida->hide();
    if (ImageBotaoExclui)
        ImageBotaoExclui->hide();
}

void TPanelItem::EditEnter() { FTextEdit = TextoEdit(); }

void TPanelItem::EditExit()
{
    // Also commits again after a failed save, so the user can retry.
    if (TextoEdit() != FTextEdit || FModificado)
        nomeAlterado();
}

void TPanelItem::EditKeyDown(int key)
{
    if (key == 13)
        EditExit();
}

void TPanelItem::imageBotaoExcluiClick() { disparar(excluirClick); }

bool TPanelItem::disparar(const TReflexiveNotifyEvent& e)
{
    QPointer<TPanelItem> self(this);
    if (e) {
        const std::shared_ptr<TIdObject> data = FData; // kept alive during the handler
        e(this, data);
    }
    return !self.isNull();
}

void TPanelItem::marcarNaoSalvo() { FModificado = true; }

void TPanelItem::iniciarSalvar(Salvamento op)
{
    FEstado->op = std::move(op);
    FEstado->edicao = FEdicao;
    if (FEstado->saving) {
        FEstado->pending = true; // sent once the running save has ended
        return;
    }
    executarSalvar(FEstado, QPointer<TPanelItem>(this));
}

QCoro::Task<void> TPanelItem::executarSalvar(std::shared_ptr<EstadoSalvar> estado, QPointer<TPanelItem> tile)
{
    estado->saving = true;
    if (tile)
        emit tile->saveStarted();
    bool ok = false;
    do {
        estado->pending = false;
        const auto op = estado->op;
        QPointer<TEdicaoProjeto> edicao = estado->edicao;
        if (!edicao || !op) {
            qCWarning(lcSalvar).noquote() << "save failed: no service client to save with";
            ok = false;
            break;
        }
        auto tarefa = op(*edicao);
        ok = co_await tarefa;
    } while (ok && estado->pending);
    estado->saving = false;
    estado->pending = false;

    const QString texto = QString::fromUtf8(kTextoFalhaSalvar);
    if (tile) {
        if (!ok)
            tile->marcarNaoSalvo();
        emit tile->saveFinished(ok);
        if (!ok && tile)
            emit tile->saveFailed(texto);
    }
    if (!ok && estado->edicao)
        estado->edicao->avisarFalhaAoSalvar(texto);
}

// ---------------------------------------------------------------------------

TPanelModificavel::TPanelModificavel(QWidget* parent) : TPanelItem(parent)
{
    // A save that failed leaves the tile modified: its save picture shows again for the retry.
    connect(this, &TPanelItem::saveFailed, this, [this]() { ShowVerify(); });
}

void TPanelModificavel::criarSetas()
{
    ImageBotaoEsquerda = criarImagem(QRect(30, 24, 22, 65), QStringLiteral("ImageBotaoEsquerda"),
                                     QStringLiteral("setaEsquerda.png"), QStringLiteral("Ícone anterior"), true,
                                     false, true);
    ImageBotaoDireita = criarImagem(QRect(122, 24, 24, 65), QStringLiteral("ImageBotaoDireita"),
                                    QStringLiteral("setaDireita.png"), QStringLiteral("Próximo ícone"), true, false,
                                    true);
    connect(ImageBotaoEsquerda, &TImage::OnClick, this, [this]() { imageBotaoEsquerdaClick(); });
    connect(ImageBotaoDireita, &TImage::OnClick, this, [this]() { imageBotaoDireitaClick(); });
}

QPixmap TPanelModificavel::ImagemSetaEsquerda() const { return ImageBotaoEsquerda->Picture(); }
void TPanelModificavel::setImagemSetaEsquerda(const QPixmap& p) { ImageBotaoEsquerda->setPicture(p); }
QPixmap TPanelModificavel::ImagemSetaDireita() const { return ImageBotaoDireita->Picture(); }
void TPanelModificavel::setImagemSetaDireita(const QPixmap& p) { ImageBotaoDireita->setPicture(p); }

void TPanelModificavel::loadImage()
{
    if (!FImageList || FImageList->isEmpty() || FImageIndex < 0 || FImageIndex >= FImageList->Count())
        return;
    const auto& item = FImageList->at(FImageIndex);
    if (!item)
        return;
    if (TImagens::existeIcone(item->Name))
        setImagemIcone(TImagens::icone(item->Name));
}

void TPanelModificavel::marcarNaoSalvo()
{
    ShowVerify();
    FModificado = true;
}

void TPanelModificavel::modificaIR()
{
    marcarNaoSalvo();
    anotarAlteracao();
}

void TPanelModificavel::Salva()
{
    if (!FModificado)
        return;
    // Clean first: a save that fails marks the tile modified again.
    FModificado = false;
    HideIcon();
    disparar(OnSave);
}

void TPanelModificavel::imageBotaoDireitaClick()
{
    if (!FImageList || FImageList->isEmpty())
        return;
    const int count = FImageList->Count();
    int i = FImageIndex + 1;
    if (i >= count)
        i = FImageList->Cicle ? 0 : count - 1;
    FImageIndex = i;
    loadImage();
    modificaIR();
}

void TPanelModificavel::imageBotaoEsquerdaClick()
{
    if (!FImageList || FImageList->isEmpty())
        return;
    const int count = FImageList->Count();
    int i = FImageIndex - 1;
    if (i < 0)
        i = FImageList->Cicle ? count - 1 : 0;
    FImageIndex = i;
    loadImage();
    modificaIR();
}

void TPanelModificavel::eventVerifyClick()
{
    if (!disparar(verificarClick))
        return;
    HideIcon();
    QPointer<TPanelModificavel> self(this);
    Salva();
    if (!self)
        return;
    disparar(verificarDepoisClick);
}
