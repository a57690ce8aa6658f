// Shared part of the carousel tiles: the bound record, the name box with its
// commit rules, the verify/delete images, the picture and the cloud-save
// state used by the record bindings.
#pragma once

#include <QPixmap>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

#include <qcoro/qcorotask.h>

#include "model/EstruturaDeDados.h"
#include "widgets/Eventos.h"
#include "widgets/PanelTransparent.h"

class QLineEdit;
class TEdicaoProjeto;
class TImage;

// Tiles are destroyed with deleteLater (TVelAdvScrollBox::FreeComponent):
// the event being handled may be one of the tile's own.
class TPanelItem : public TPanelTransparent {
    Q_OBJECT
public:
    // Children (created by each tile class in its own stacking order).
    QLineEdit* EditNome = nullptr;
    TImage* ImageIcone = nullptr;
    TImage* ImageBotaoValida = nullptr;
    TImage* ImageBotaoExclui = nullptr;
    TImage* ImageFundo = nullptr;

    // Events. Each passes the tile and its Data.
    TReflexiveNotifyEvent excluirClick; // click on the delete image
    TReflexiveNotifyEvent OnSave;       // the tile asks to be saved

    // The editing service the tile saves through and whose registry of
    // unsaved records it reads; set before the record. Without one a save
    // fails (logged, the tile stays modified).
    void setEdicao(TEdicaoProjeto* edicao);
    TEdicaoProjeto* edicao() const;
    // One save of the bound record through the service; answers whether it was stored.
    using Salvamento = std::function<QCoro::Task<bool>(TEdicaoProjeto&)>;

    // Bound record.
    std::shared_ptr<TIdObject> Data() const { return FData; }
    // A record with unsaved changes makes the tile modified.
    void setDataObject(std::shared_ptr<TIdObject> d);

    // Set by the page once the tile is completely set up; bindings save to
    // the cloud only when true.
    bool created() const { return fcreated; }
    void setCreated(bool v) { fcreated = v; }

    // Name: Text writes FName and the name box; TextoEdit is the box's text.
    QString Text() const;
    void setText(const QString& v);
    QString TextoEdit() const;
    void setTextoEdit(const QString& v);

    QString ImageName() const { return FImageName; }
    virtual void setImageName(const QString& v);
    int ImageIndex() const { return FImageIndex; }
    void setImageIndex(int v);
    const TImageListIcon* ImageListIcon() const { return FImageList; }
    void setImageListIcon(const TImageListIcon* list);
    QPixmap ImagemIcone() const;
    void setImagemIcone(const QPixmap& p);

    void ShowVerify();
    void ShowExclude();
    void HideIcon();
    virtual void loadImage() = 0;

    // Unsaved changes (IR and curtain tiles show the save image; a plain
    // tile commits its name again at the next Enter or focus loss).
    bool Modificado() const { return FModificado; }

    // Cloud save of the bound record (used by the bindings).
    bool isSaving() const { return FEstado->saving; }
    // Text of the name box at the moment it received the focus.
    QString textoAoEntrar() const { return FTextEdit; }

    // Name box handlers.
    void EditEnter();
    void EditExit();
    void EditKeyDown(int key);
    void imageBotaoExcluiClick();

signals:
    void saveStarted();
    void saveFinished(bool ok);
    // A save failed; texto is the message to show ("Não foi possível salvar no servidor.").
    void saveFailed(const QString& texto);

public:
    ~TPanelItem() override;

protected:
    explicit TPanelItem(QWidget* parent);
    // Last step of each tile constructor: hide the images, and show the tile
    // when it was created inside a visible parent (controls start visible).
    void concluirCriacao();
    bool eventFilter(QObject* watched, QEvent* e) override;

    // Creates the name box (Tahoma, centred text) and hooks its handlers.
    QLineEdit* criarEditNome(const QRect& geometry);
    // Creates a picture child; a non-empty accessible name makes it a button.
    TImage* criarImagem(const QRect& geometry, const QString& objectName, const QString& decoracao,
                        const QString& accessibleName, bool center, bool stretch, bool proportional);

    // A committed name change (text differs from the text at focus entry).
    virtual void nomeAlterado() = 0;
    // A failed save: keep the tile modified so the user can save again.
    virtual void marcarNaoSalvo();
    // Writes the tile's state into its record without saving (bindings).
    virtual void gravarNoRegistro() {}
    // The user changed the tile: the record takes the change and is marked unsaved.
    void anotarAlteracao();

    // Raises a tile event; answers false when the tile was destroyed by it.
    bool disparar(const TReflexiveNotifyEvent& e);

    // Runs one cloud save through the editing service. While one runs, further
    // requests are held and sent once after it (never two at a time, none
    // lost). A failure (answer 0 or an error) is logged with its detail,
    // calls marcarNaoSalvo, emits saveFailed, leaves the record marked unsaved
    // and is announced by the service.
    void iniciarSalvar(Salvamento op);

    void nomeMudouAcessivel();

    std::shared_ptr<TIdObject> FData;
    int FImageIndex = 0;
    const TImageListIcon* FImageList = nullptr;
    bool fcreated = false;
    bool FModificado = false;
    QString FTextEdit;
    QString FImageName;
    QString FName;
    QPointer<TEdicaoProjeto> FEdicao;

private:
    // Save state shared with the running save, which outlives the tile.
    struct EstadoSalvar {
        Salvamento op;
        QPointer<TEdicaoProjeto> edicao;
        bool saving = false;
        bool pending = false;
    };
    static QCoro::Task<void> executarSalvar(std::shared_ptr<EstadoSalvar> estado, QPointer<TPanelItem> tile);
    std::shared_ptr<EstadoSalvar> FEstado = std::make_shared<EstadoSalvar>();
};

// IR button and curtain tiles: picture arrows over an icon list, the
// clean/modified states and the save image.
class TPanelModificavel : public TPanelItem {
    Q_OBJECT
public:
    TImage* ImageBotaoEsquerda = nullptr;
    TImage* ImageBotaoDireita = nullptr;

    TReflexiveNotifyEvent verificarClick;       // save image clicked, first
    TReflexiveNotifyEvent verificarDepoisClick; // save image clicked, last

    QPixmap ImagemSetaEsquerda() const;
    void setImagemSetaEsquerda(const QPixmap& p);
    QPixmap ImagemSetaDireita() const;
    void setImagemSetaDireita(const QPixmap& p);

    // Writing only stores the name.
    void setImageName(const QString& v) override { FImageName = v; }
    // Picture of the icon list entry at ImageIndex, when the file exists.
    void loadImage() override;

    // Shows the save image and marks unsaved changes (also in the record).
    void modificaIR();
    // When modified: OnSave, clean, hide the images. Otherwise nothing.
    void Salva();

    void imageBotaoEsquerdaClick();
    void imageBotaoDireitaClick();
    void eventVerifyClick();

protected:
    explicit TPanelModificavel(QWidget* parent);
    void nomeAlterado() override { modificaIR(); }
    void marcarNaoSalvo() override;
    void criarSetas();
};
