#include "widgets/PanelCortina.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>

#include "widgets/Image.h"

TPanelCortina::TPanelCortina(QWidget* AOwner) : TPanelModificavel(AOwner)
{
    setGeometry(25, 10, 179, 218);
    ImageFundo = criarImagem(QRect(0, 0, 179, 218), QStringLiteral("ImageFundo"), QStringLiteral("ir_panel_back.png"),
                             QString(), true, true, false);
    EditNome = criarEditNome(QRect(32, 111, 117, 26));
    criarSetas();
    ImageIcone = criarImagem(QRect(55, 24, 64, 67), QStringLiteral("ImageIcone"), QString(), QString(), false, false,
                             true);
    ImageBotaoAbre = criarImagem(QRect(11, 142, 40, 60), QStringLiteral("ImageBotaoAbre"),
                                 QStringLiteral("curtain_left_off.png"), QStringLiteral("Abrir"), true, false, true);
    ImageBotaoFecha = criarImagem(QRect(127, 142, 40, 60), QStringLiteral("ImageBotaoFecha"),
                                  QStringLiteral("curtain_right_off.png"), QStringLiteral("Fechar"), true, false,
                                  true);
    ImageBotaoBanco = criarImagem(QRect(51, 142, 76, 60), QStringLiteral("ImageBotaoBanco"),
                                  QStringLiteral("curtain_stop_off.png"), QStringLiteral("Parar"), true, false, true);
    ImageBotaoValida = criarImagem(QRect(146, 0, 33, 33), QStringLiteral("ImageBotaoValida"),
                                   QStringLiteral("save.png"), QStringLiteral("Salvar"), true, false, false);
    ImageBotaoExclui = criarImagem(QRect(146, 0, 33, 33), QStringLiteral("ImageBotaoExclui"),
                                   QStringLiteral("icon_exclude.png"), QStringLiteral("Excluir"), true, false, false);
    ImageSetasEndereco = criarImagem(QRect(0, 0, 33, 33), QStringLiteral("ImageSetasEndereco"),
                                     QStringLiteral("arrows.png"), QString(), false, false, false);
    LabelSetasEndereco = new QLabel(this);
    LabelSetasEndereco->setObjectName(QStringLiteral("LabelSetasEndereco"));
    LabelSetasEndereco->setAlignment(Qt::AlignCenter);
    LabelSetasEndereco->setAttribute(Qt::WA_TranslucentBackground);
    LabelSetasEndereco->setAutoFillBackground(false);
    QPalette pal = LabelSetasEndereco->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    LabelSetasEndereco->setPalette(pal);
    QFont f = LabelSetasEndereco->font();
    f.setPointSize(9);
    LabelSetasEndereco->setFont(f);
    LabelSetasEndereco->setGeometry(13, 9, 11, 11);
    LabelSetasEndereco->setText(QStringLiteral("10"));
    LabelSetasEndereco->setAccessibleDescription(QStringLiteral("Endereço"));

    connect(ImageBotaoAbre, &TImage::OnClick, this, [this]() { eventLearnButtonClick(); });
    connect(ImageBotaoBanco, &TImage::OnClick, this, [this]() { eventDBButtonClick(); });
    connect(ImageBotaoFecha, &TImage::OnClick, this, [this]() { eventFechaButtonClick(); });
    connect(ImageBotaoValida, &TImage::OnClick, this, [this]() { eventVerifyClick(); });
    connect(ImageBotaoExclui, &TImage::OnClick, this, [this]() { imageBotaoExcluiClick(); });
    setEndereco(10);
    concluirCriacao();
}

int TPanelCortina::getEndereco() const { return LabelSetasEndereco->text().toInt(); }

void TPanelCortina::setEndereco(int v)
{
    LabelSetasEndereco->setText(QString::number(v));
    // The badge's label is centred on the same point as an 11 x 11 label at
    // (13, 9), widened so that longer numbers stay readable.
    const QFontMetrics fm(LabelSetasEndereco->font());
    const int w = qMax(11, fm.horizontalAdvance(LabelSetasEndereco->text()) + 2);
    const int h = qMax(11, fm.height());
    LabelSetasEndereco->setGeometry(13 + 11 / 2 - w / 2, 9 + 11 / 2 - h / 2, w, h);
    LabelSetasEndereco->repaint();
}

void TPanelCortina::eventLearnButtonClick() { disparar(OnAbrirButtonClick); }
void TPanelCortina::eventDBButtonClick() { disparar(OnPararButtonClick); }
void TPanelCortina::eventFechaButtonClick() { disparar(OnFecharButtonClick); }
