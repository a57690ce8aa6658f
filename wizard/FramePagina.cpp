#include "wizard/FramePagina.h"

#include "widgets/Image.h"
#include "widgets/PanelCarrossel.h"
#include "widgets/PanelTransparent.h"
#include "widgets/VelAdvScrollBox.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// A page of the page control: the background picture and the transparent
// panel both cover the whole page.
class TTabSheet : public QWidget {
public:
    using QWidget::QWidget;
    QWidget* fundo = nullptr;
    QWidget* geral = nullptr;

protected:
    void resizeEvent(QResizeEvent*) override
    {
        if (fundo)
            fundo->setGeometry(rect());
        if (geral)
            geral->setGeometry(rect());
    }
};

} // namespace

namespace construcao {

const QColor corJanela(0, 29, 51);

QFont fonteTahoma(int px, bool negrito)
{
    QFont f;
    f.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans")});
    f.setPixelSize(px);
    f.setBold(negrito);
    return f;
}

QLabel* rotuloBranco(QWidget* parent, const QString& nome, int px, bool negrito)
{
    auto* l = new QLabel(parent);
    l->setObjectName(nome);
    l->setFont(fonteTahoma(px, negrito));
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(p);
    l->setAttribute(Qt::WA_TranslucentBackground);
    return l;
}

QLineEdit* caixaTexto(QWidget* parent, const QString& nome, QRect geo, bool senha)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(nome);
    e->setGeometry(geo);
    e->setFont(fonteTahoma(13));
    e->setAccessibleName(nome);
    if (senha)
        e->setEchoMode(QLineEdit::Password);
    e->setStyleSheet(QStringLiteral(
        "QLineEdit { background: white; color: rgb(0,29,51); border: 1px solid rgb(6,91,121);"
        " border-radius: 3px; padding: 1px 6px; }"
        "QLineEdit:focus { border: 2px solid rgb(0,170,200); }"));
    return e;
}

void criarFrame(TFramePagina& f, int pagina, const QString& palavra, const QString& legenda)
{
    static const char* const abas[NumPaginas] = {
        "TabSheetLogin", "TabSheetCentrais", "TabSheetDispositivos", "TabCortinas", "TabSheetIAV",
        "TabSheetControles", "TabSheetIR", "TabCameras", "TabSheetConfiguracoes", "TabSheetConclusao",
        "TabCadastro"};
    // What a screen reader says for each page's step header: the title it
    // shows and the step of the six it marks.
    static const char* const titulos[NumPaginas] = {
        "Login", "Centrais", "Dispositivos", "Cortinas", "IR Blasters", "Controles remotos",
        "Botões de controle remoto", "Câmeras", "Configurações", "Conclusão", "Cadastro"};
    static const int etapas[NumPaginas] = {1, 2, 3, 3, 3, 3, 3, 4, 5, 6, 1};
    static const char* const cabecalhos[NumPaginas] = {
        "nav_login.png", "nav_centrais.png", "nav_dispositivos.png", "nav_cortinas.png", "nav_iavs.png",
        "nav_controles.png", "nav_irs.png", "nav_cameras.png", "nav_configuracoes.png",
        "nav_conclusao.png", "nav_cadastro.png"};
    f.indice = pagina;
    f.palavra = palavra;
    f.legenda = legenda;
    auto* tab = new TTabSheet;
    tab->setObjectName(QString::fromLatin1(abas[pagina]));
    f.tab = tab;

    f.fundo = new TImage(tab);
    f.fundo->setObjectName(pagina == PaginaLogin ? QStringLiteral("ImageBackground") : QStringLiteral("ImageFundo") + palavra);
    f.fundo->setStretch(true);
    f.fundo->setTransparent(false);
    f.fundo->setColor(corJanela);
    f.fundo->loadDecoracao(QStringLiteral("fundo_pagina.png"));
    tab->fundo = f.fundo;

    f.geral = new TPanelTransparent(tab);
    f.geral->setObjectName(QStringLiteral("PanelGeral") + palavra);
    tab->geral = f.geral;
    auto* v = new QVBoxLayout(f.geral);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);

    f.nav = new QWidget(f.geral);
    f.nav->setObjectName(QStringLiteral("PanelNav") + palavra);
    f.nav->setFixedHeight(130);
    auto* navL = new QHBoxLayout(f.nav);
    navL->setContentsMargins(8, 10, 8, 10);
    f.imagemNav = new TImage(f.nav);
    f.imagemNav->setObjectName(QStringLiteral("ImageNav") + palavra);
    f.imagemNav->setCenter(true);
    f.imagemNav->setProportional(true);
    f.imagemNav->loadDecoracao(QString::fromLatin1(cabecalhos[pagina]));
    f.imagemNav->setAccessibleName(QString::fromUtf8(titulos[pagina]));
    f.imagemNav->setAccessibleDescription(QStringLiteral("Etapa %1 de 6").arg(etapas[pagina]));
    f.imagemNav->setProperty("cabecalho", true);
    navL->addWidget(f.imagemNav);
    v->addWidget(f.nav);

    f.body = new QWidget(f.geral);
    f.body->setObjectName(QStringLiteral("PanelBody") + palavra);
    auto* b = new QVBoxLayout(f.body);
    b->setContentsMargins(0, 0, 0, 0);
    b->setSpacing(0);
    f.central = new QWidget(f.body);
    f.central->setObjectName(QStringLiteral("PanelCentral") + palavra);
    b->addWidget(f.central, 1);
    f.toolbar = new QWidget(f.body);
    f.toolbar->setObjectName(QStringLiteral("PanelToolbar") + palavra);
    f.toolbar->setFixedHeight(56);
    auto* t = new QHBoxLayout(f.toolbar);
    t->setContentsMargins(12, 0, 12, 0);
    t->setSpacing(6);
    b->addWidget(f.toolbar);
    v->addWidget(f.body, 1);
}

TImage* criarBotao(TFramePagina& f, const QString& nome, const QString& arquivo, const QString& texto)
{
    auto* img = new TImage(f.toolbar, nome, texto);
    img->loadDecoracao(arquivo);
    img->setCenter(true);
    img->setProportional(true);
    img->setFixedSize(160, 56);
    img->setCursor(Qt::PointingHandCursor);
    img->setToolTip(texto);
    img->setFocusPolicy(Qt::TabFocus);
    return img;
}

QWidget* criarBlocoSimples(TFramePagina& f, const QString& nome, QSize tam)
{
    auto* grade = new QGridLayout(f.central);
    grade->setContentsMargins(0, 0, 0, 0);
    f.bloco = new QWidget(f.central);
    f.bloco->setObjectName(nome);
    f.bloco->setFixedSize(tam);
    grade->setRowStretch(0, 1);
    grade->setRowStretch(2, 2);
    grade->setColumnStretch(0, 1);
    grade->setColumnStretch(2, 1);
    grade->addWidget(f.bloco, 1, 1);
    return f.bloco;
}

void criarBloco(TFramePagina& f, const QString& tituloTexto, QSize carrosselTam, QSize molduraTam)
{
    const int alturaTitulo = 34;
    criarBlocoSimples(f, QStringLiteral("PanelBloco") + f.palavra,
                      QSize(molduraTam.width(), alturaTitulo + molduraTam.height()));

    f.painelTitulo = new QWidget(f.bloco);
    f.painelTitulo->setObjectName(QStringLiteral("PanelTitulo") + f.palavra);
    f.painelTitulo->setGeometry(0, 0, molduraTam.width(), alturaTitulo);
    auto* h = new QHBoxLayout(f.painelTitulo);
    h->setContentsMargins(4, 2, 4, 0);
    h->setSpacing(0);
    f.titulo = rotuloBranco(f.painelTitulo, QStringLiteral("LabelTitulo") + f.palavra, 16, true);
    f.titulo->setText(tituloTexto);
    f.titulo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    h->addWidget(f.titulo, 0, Qt::AlignTop);

    f.moldura = new TImage(f.bloco);
    f.moldura->setObjectName(QStringLiteral("ImageCarrossel") + f.palavra);
    f.moldura->setStretch(true);
    f.moldura->loadDecoracao(QStringLiteral("moldura_carrossel.png"));
    f.moldura->setGeometry(0, alturaTitulo, molduraTam.width(), molduraTam.height());

    if (carrosselTam.isEmpty())
        return;
    f.carrossel = new TPanelCarrossel(f.bloco);
    f.carrossel->setObjectName(QStringLiteral("PanelCarrossel") + f.palavra);
    f.carrossel->setGeometry((molduraTam.width() - carrosselTam.width()) / 2,
                             alturaTitulo + (molduraTam.height() - carrosselTam.height()) / 2,
                             carrosselTam.width(), carrosselTam.height());
    f.carrossel->setOrientacao(PHorizontal);
    f.carrossel->setCor(Qt::white);
    f.carrossel->ScrollBoxCarrossel->setObjectName(QStringLiteral("ScrollBoxCarrossel") + f.palavra);
    // The item area shows the frame beneath (QScrollArea::setWidget turns filling on).
    f.carrossel->ScrollBoxCarrossel->content()->setAutoFillBackground(false);
    f.carrossel->raise();
}

} // namespace construcao
