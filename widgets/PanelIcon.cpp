#include "widgets/PanelIcon.h"

#include <QLineEdit>
#include <QPointer>

#include "widgets/Image.h"
#include "widgets/Imagens.h"

TPanelIcon::TPanelIcon(QWidget* AOwner) : TPanelItem(AOwner)
{
    resize(162, 147);
    ImageFundo = criarImagem(QRect(0, 0, 162, 147), QStringLiteral("ImageFundo"),
                             QStringLiteral("icone_fundo_textura.png"), QString(), true, true, false);
    EditNome = criarEditNome(QRect(23, 103, 115, 26));
    ImageIcone = criarImagem(QRect(43, 18, 76, 79), QStringLiteral("ImageIcone"), QString(), QString(), true, false,
                             true);
    ImageIcone->setProperty("nomeDoRegistro", true);
    ImageBotaoValida = criarImagem(QRect(129, 0, 33, 33), QStringLiteral("ImageBotaoValida"),
                                   QStringLiteral("icon_verify.png"), QStringLiteral("Verificado"), true, false,
                                   false);
    ImageBotaoExclui = criarImagem(QRect(129, 0, 33, 33), QStringLiteral("ImageBotaoExclui"),
                                   QStringLiteral("icon_exclude.png"), QStringLiteral("Excluir"), true, false, false);
    connect(ImageIcone, &TImage::OnClick, this, [this]() { eventOnClick(); });
    connect(ImageBotaoExclui, &TImage::OnClick, this, [this]() { imageBotaoExcluiClick(); });
    concluirCriacao();
}

void TPanelIcon::setImageName(const QString& v)
{
    FImageName = v;
    loadImage();
}

void TPanelIcon::loadImage()
{
    if (TImagens::existeIcone(FImageName))
        setImagemIcone(TImagens::icone(FImageName));
}

void TPanelIcon::nomeAlterado()
{
    FModificado = false;
    disparar(OnSave);
}

void TPanelIcon::eventOnClick()
{
    if (!disparar(OnClick))
        return;
    FModificado = false;
    disparar(OnSave);
}
