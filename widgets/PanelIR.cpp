#include "widgets/PanelIR.h"

#include <QLineEdit>

#include "widgets/Image.h"

TPanelIR::TPanelIR(QWidget* AOwner) : TPanelModificavel(AOwner)
{
    setGeometry(25, 10, 179, 218);
    ImageFundo = criarImagem(QRect(0, 0, 179, 218), QStringLiteral("ImageFundo"), QStringLiteral("ir_panel_back.png"),
                             QString(), true, true, false);
    EditNome = criarEditNome(QRect(32, 111, 117, 26));
    criarSetas();
    ImageIcone = criarImagem(QRect(55, 24, 64, 67), QStringLiteral("ImageIcone"), QString(),
                             QStringLiteral("Escolher ícone"), false, false, true);
    ImageBotaoAprender = criarImagem(QRect(22, 142, 140, 29), QStringLiteral("ImageBotaoAprender"),
                                     QStringLiteral("imgaprender.png"), QStringLiteral("Aprender"), true, false,
                                     false);
    ImageBotaoBanco = criarImagem(QRect(22, 173, 140, 29), QStringLiteral("ImageBotaoBanco"),
                                  QStringLiteral("imgbanco_de_dados.png"), QStringLiteral("Banco de dados"), true,
                                  false, false);
    ImageBotaoValida = criarImagem(QRect(146, 0, 33, 33), QStringLiteral("ImageBotaoValida"),
                                   QStringLiteral("save.png"), QStringLiteral("Salvar"), true, false, false);
    ImageBotaoExclui = criarImagem(QRect(146, 0, 33, 33), QStringLiteral("ImageBotaoExclui"),
                                   QStringLiteral("icon_exclude.png"), QStringLiteral("Excluir"), true, false, false);
    connect(ImageIcone, &TImage::OnDblClick, this, [this]() { eventIconClick(); });
    connect(ImageBotaoAprender, &TImage::OnClick, this, [this]() { eventLearnButtonClick(); });
    connect(ImageBotaoBanco, &TImage::OnClick, this, [this]() { eventDBButtonClick(); });
    connect(ImageBotaoValida, &TImage::OnClick, this, [this]() { eventVerifyClick(); });
    connect(ImageBotaoExclui, &TImage::OnClick, this, [this]() { imageBotaoExcluiClick(); });
    concluirCriacao();
}

void TPanelIR::eventLearnButtonClick()
{
    modificaIR();
    disparar(OnLearnButtonClick);
}

void TPanelIR::eventDBButtonClick()
{
    modificaIR();
    disparar(OnDBButtonClick);
}

void TPanelIR::eventIconClick()
{
    if (!disparar(OnIconClick))
        return;
    modificaIR();
}
