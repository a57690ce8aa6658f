#include "wizard/MainEstrutura.h"

#include "wizard/JanelaLog.h"
#include "wizard/Paginas.h"

#include "dialogs/aboutboxfrm.h"
#include "dialogs/mensagemfrm.h"
#include "model/Clock.h"
#include "model/Configuracao.h"
#include "widgets/Image.h"
#include "widgets/OrdemTabulacao.h"
#include "widgets/PanelCarrossel.h"
#include "widgets/PanelItem.h"
#include "widgets/PanelTransparent.h"
#include "widgets/VelAdvScrollBox.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDebug>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QColor kCorJanela(0, 29, 51);

QFont fonteTahoma(int px, bool negrito = false)
{
    QFont f;
    f.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans")});
    f.setPixelSize(px);
    f.setBold(negrito);
    return f;
}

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

// The top band: stretched picture, product logo centred, maker's logo right.
class TPanelTop : public QWidget {
public:
    using QWidget::QWidget;
    QWidget* fundo = nullptr;
    QWidget* logo = nullptr;
    QWidget* marca = nullptr;

protected:
    void resizeEvent(QResizeEvent*) override
    {
        if (fundo)
            fundo->setGeometry(rect());
        if (logo) {
            const QSize s = logo->size();
            logo->move((width() - s.width()) / 2, (height() - s.height()) / 2);
        }
        if (marca)
            marca->move(width() - marca->width() - 8, (height() - marca->height()) / 2);
    }
};

QLabel* rotuloBranco(QWidget* parent, const QString& nome, int px, bool negrito = false)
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

QLineEdit* caixaTexto(QWidget* parent, const QString& nome, QRect geo, bool senha = false)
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

} // namespace

// ---------------------------------------------------------------------------
// Construction

TMainEstrutura::TMainEstrutura(QWidget* parent)
    : QMainWindow(parent), sessao_(std::make_unique<TSessao>(TConfiguracao::current()))
{
    setObjectName(QStringLiteral("MainEstrutura"));
    FormCreate();
}

TMainEstrutura::~TMainEstrutura()
{
    qApp->removeEventFilter(this);
    if (ocupado_ > 0)
        QApplication::restoreOverrideCursor();
    delete janelaLog_;
    delete caixa_;
}

TRio& TMainEstrutura::rio()
{
    return sessao_->rio();
}

void TMainEstrutura::FormCreate()
{
    setWindowTitle(QStringLiteral("Orvik - Software de Configuração"));
    // Every tile's failed save is reported once, here, whatever page it is on.
    connect(&TAvisosSalvar::instance(), &TAvisosSalvar::saveFailed, this,
            [this](const QString& texto) { reportarErro(texto); });
    setFont(fonteTahoma(11));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kCorJanela);
    setPalette(pal);
    setAutoFillBackground(true);
    menuBar()->setObjectName(QStringLiteral("MainMenu1")); // empty main menu
    menuBar()->hide();

    auto* centro = new QWidget(this);
    centro->setObjectName(QStringLiteral("ClientArea"));
    auto* v = new QVBoxLayout(centro);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    setCentralWidget(centro);
    criarTopo();
    v->addWidget(PanelTop);

    PageControl1 = new QTabWidget(centro);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setDocumentMode(true);
    PageControl1->setStyleSheet(QStringLiteral("QTabWidget::pane { border: 0; }"));
    v->addWidget(PageControl1, 1);
    criarPaginas();
    HideTabs();
    PageControl1->setCurrentIndex(PaginaConclusao); // the design's page; the first tick shows the login
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int i) {
        if (i == PaginaLogin)
            TabSheetLoginShow();
        else
            QTimer::singleShot(0, this, [this, i] { focarPagina(i); });
        emit paginaMostrada(i);
    });

    resize(LarguraProjeto, AlturaProjeto);
    sel().current_bancodados = nullptr;
    sessao_->imageList.clear();
    sessao_->imageListCortina.clear();
    connect(sessao_.get(), &TSessao::limparWizard, this, &TMainEstrutura::deletAllOldItens);
    connect(sessao_.get(), &TSessao::serviceCallStarted, this, [this] { mudarOcupado(+1); });
    connect(sessao_.get(), &TSessao::serviceCallFinished, this, [this] { mudarOcupado(-1); });

    criarTimers();
    criarLink();
    criarControladores();

    auto* atalho = new QShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+L")), this);
    atalho->setObjectName(QStringLiteral("AtalhoLog"));
    connect(atalho, &QShortcut::activated, this, &TMainEstrutura::ShowMainClick);
    // Tab and Shift+Tab go round the page shown; installed first, so that the
    // busy filter below sees the keys before it.
    auto* ordem = new TOrdemTabulacao(this, [this]() { return PageControl1->currentWidget(); }, this);
    ordem->setObjectName(QStringLiteral("OrdemTabulacao"));
    qApp->installEventFilter(ordem);
    qApp->installEventFilter(this);
}

void TMainEstrutura::criarTopo()
{
    auto* top = new TPanelTop(centralWidget());
    PanelTop = top;
    PanelTop->setObjectName(QStringLiteral("PanelTop"));
    PanelTop->setFixedHeight(61);
    ImageTop = new TImage(PanelTop);
    ImageTop->setObjectName(QStringLiteral("ImageTop"));
    ImageTop->setStretch(true);
    ImageTop->loadDecoracao(QStringLiteral("topo.png"));
    ImageLogoOrvik = new TImage(PanelTop, QStringLiteral("ImageLogoOrvik"), QStringLiteral("Orvik"));
    ImageLogoOrvik->loadDecoracao(QStringLiteral("logo_orvik.png"));
    ImageLogoOrvik->setCenter(true);
    ImageLogoOrvik->setProportional(true);
    ImageLogoOrvik->resize(ImageLogoOrvik->Picture().isNull() ? QSize(160, 53)
                                                              : ImageLogoOrvik->Picture().size().boundedTo(QSize(400, 57)));
    ImageLogoVelantra = new TImage(PanelTop, QStringLiteral("ImageLogoVelantra"), QStringLiteral("Velantra"));
    ImageLogoVelantra->loadDecoracao(QStringLiteral("logo_velantra.png"));
    ImageLogoVelantra->setCenter(true);
    ImageLogoVelantra->setProportional(true);
    ImageLogoVelantra->resize(105, 53);
    top->fundo = ImageTop;
    top->logo = ImageLogoOrvik;
    top->marca = ImageLogoVelantra;
}

TFramePagina& TMainEstrutura::criarFrame(int pagina, const QString& palavra, const QString& caption)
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
    TFramePagina& f = frames_[size_t(pagina)];
    f.palavra = palavra;
    auto* tab = new TTabSheet;
    tab->setObjectName(QString::fromLatin1(abas[pagina]));
    f.tab = tab;

    f.fundo = new TImage(tab);
    f.fundo->setObjectName(pagina == PaginaLogin ? QStringLiteral("ImageBackground") : QStringLiteral("ImageFundo") + palavra);
    f.fundo->setStretch(true);
    f.fundo->setTransparent(false);
    f.fundo->setColor(kCorJanela);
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

    PageControl1->addTab(tab, caption);
    return f;
}

// Toolbar button: group 0 at the left, 1 in the middle, 2 at the right.
TImage* TMainEstrutura::criarBotao(TFramePagina& f, const QString& nome, const QString& arquivo, const QString& texto)
{
    auto* img = new TImage(f.toolbar, nome, texto);
    img->loadDecoracao(arquivo);
    img->setCenter(true);
    img->setProportional(true);
    img->setFixedSize(160, 56);
    img->setCursor(Qt::PointingHandCursor);
    img->setToolTip(texto);
    img->setFocusPolicy(Qt::TabFocus);
    botoes_.insert(nome, img);
    return img;
}

TImage* TMainEstrutura::botao(const QString& nome) const
{
    return botoes_.value(nome, nullptr);
}

void TMainEstrutura::criarBloco(TFramePagina& f, const QString& tituloTexto, QSize carrosselTam, QSize molduraTam)
{
    const int alturaTitulo = 34;
    auto* grade = new QGridLayout(f.central);
    grade->setContentsMargins(0, 0, 0, 0);
    f.bloco = new QWidget(f.central);
    f.bloco->setObjectName(QStringLiteral("PanelBloco") + f.palavra);
    f.bloco->setFixedSize(molduraTam.width(), alturaTitulo + molduraTam.height());
    grade->setRowStretch(0, 1);
    grade->setRowStretch(2, 2);
    grade->setColumnStretch(0, 1);
    grade->setColumnStretch(2, 1);
    grade->addWidget(f.bloco, 1, 1);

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

void TMainEstrutura::criarPaginas()
{
    const QSize icone(549, 153), moldIcone(576, 168);
    const QSize grande(609, 221), moldGrande(636, 236);

    criarPaginaLogin();

    {
        auto& f = criarFrame(PaginaCentrais, QStringLiteral("Centrais"), QStringLiteral("Centrais"));
        criarBloco(f, QStringLiteral("CENTRAIS DISPONÍVEIS"), icone, moldIcone);
        auto* t = static_cast<QHBoxLayout*>(f.toolbar->layout());
        t->addWidget(criarBotao(f, QStringLiteral("ImageToolCentraisInicio"), QStringLiteral("tool_inicio.png"), QStringLiteral("Início")));
        auto* voltar = criarBotao(f, QStringLiteral("ImageToolCentraisVoltar"), QStringLiteral("tool_voltar.png"), QStringLiteral("Voltar"));
        t->addWidget(voltar);
        t->addStretch(1);
        t->addWidget(criarBotao(f, QStringLiteral("ImageToolCentraisApagar"), QStringLiteral("tool_apagar.png"), QStringLiteral("Apagar")));
        t->addWidget(criarBotao(f, QStringLiteral("ImageToolCentraisReconhecer"), QStringLiteral("tool_reconhecer.png"), QStringLiteral("Reconhecer")));
        t->addStretch(1);
        auto* avancar = criarBotao(f, QStringLiteral("ImageToolCentraisAvancar"), QStringLiteral("tool_avancar.png"), QStringLiteral("Avançar"));
        t->addWidget(avancar);
        // Both hidden and disabled: the centrals page moves on by a click on a central.
        for (auto* b : {voltar, avancar}) {
            b->setEnabled(false);
            b->hide();
        }
        // Keep the toolbar's balance while the two are hidden.
        auto* esq = new QWidget(f.toolbar);
        esq->setFixedWidth(160);
        t->insertWidget(1, esq);
        auto* dir = new QWidget(f.toolbar);
        dir->setFixedWidth(160 + 166);
        t->addWidget(dir);
    }
    {
        auto& f = criarFrame(PaginaDispositivos, QStringLiteral("Dispositivos"), QStringLiteral("Dispositivos"));
        criarBloco(f, QStringLiteral("DISPOSITIVOS DISPONÍVEIS"), icone, moldIcone);
        auto* t = static_cast<QHBoxLayout*>(f.toolbar->layout());
        t->addWidget(criarBotao(f, QStringLiteral("ImageToolDispositivosVoltar"), QStringLiteral("tool_voltar.png"), QStringLiteral("Voltar")));
        t->addStretch(1);
        t->addWidget(criarBotao(f, QStringLiteral("ImageToolDispositivosSalvar"), QStringLiteral("tool_salvar.png"), QStringLiteral("Salvar")));
        t->addWidget(criarBotao(f, QStringLiteral("ImageToolDispositivosApagar"), QStringLiteral("tool_apagar.png"), QStringLiteral("Apagar")));
        t->addWidget(criarBotao(f, QStringLiteral("ImageToolDispositivosAdicionar"), QStringLiteral("tool_adicionar.png"), QStringLiteral("Adicionar")));
        t->addStretch(1);
        t->addWidget(criarBotao(f, QStringLiteral("ImageToolDispositivosAvancar"), QStringLiteral("tool_avancar.png"), QStringLiteral("Avançar")));
    }
    {
        auto& f = criarFrame(PaginaCortinas, QStringLiteral("Cortinas"), QStringLiteral("Cortinas"));
        criarBloco(f, QStringLiteral("CORTINAS CADASTRADAS   -"), grande, moldGrande);
        TextNameCortinas = rotuloBranco(f.painelTitulo, QStringLiteral("TextNameCortinas"), 16, true);
        static_cast<QHBoxLayout*>(f.painelTitulo->layout())->insertSpacing(1, 8);
        static_cast<QHBoxLayout*>(f.painelTitulo->layout())->insertWidget(2, TextNameCortinas, 1, Qt::AlignTop);
        auto* t = static_cast<QHBoxLayout*>(f.toolbar->layout());
        t->addWidget(criarBotao(f, QStringLiteral("ButtonCortinaInicio"), QStringLiteral("tool_inicio.png"), QStringLiteral("Início")));
        t->addWidget(criarBotao(f, QStringLiteral("ButtonCortinaVoltar"), QStringLiteral("tool_voltar.png"), QStringLiteral("Voltar")));
        t->addStretch(1);
        t->addWidget(criarBotao(f, QStringLiteral("ButtonCortinaApagar"), QStringLiteral("tool_apagar.png"), QStringLiteral("Apagar")));
        t->addWidget(criarBotao(f, QStringLiteral("ButtonCortinaAdicionar"), QStringLiteral("tool_adicionar.png"), QStringLiteral("Adicionar")));
        t->addStretch(1);
        t->addWidget(criarBotao(f, QStringLiteral("ButtonCortinaAvancar"), QStringLiteral("tool_avancar.png"), QStringLiteral("Avançar")));
    }
    {
        auto& f = criarFrame(PaginaIAVs, QStringLiteral("IAVs"), QStringLiteral("IAVs"));
        criarBloco(f, QStringLiteral("IR BLASTERS DISPONÍVEIS"), icone, moldIcone);
        auto* t = static_cast<QHBoxLayout*>(f.toolbar->layout());
        t->addWidget(criarBotao(f, QStringLiteral("ImageToolIAVInicio"), QStringLiteral("tool_inicio.png"), QStringLiteral("Início")));
        t->addWidget(criarBotao(f, QStringLiteral("ImageToolIAVVoltar"), QStringLiteral("tool_voltar.png"), QStringLiteral("Voltar")));
        t->addStretch(1);
        t->addWidget(criarBotao(f, QStringLiteral("ImageToolIAVAvancar"), QStringLiteral("tool_avancar.png"), QStringLiteral("Avançar")));
    }
    {
        auto& f = criarFrame(PaginaControles, QStringLiteral("Controles"), QStringLiteral("Controles"));
        criarBloco(f, QStringLiteral("CONTROLES REMOTOS"), icone, moldIcone);
        auto* t = static_cast<QHBoxLayout*>(f.toolbar->layout());
        t->addWidget(criarBotao(f, QStringLiteral("ImageToolControlesInicio"), QStringLiteral("tool_inicio.png"), QStringLiteral("Início")));
        t->addWidget(criarBotao(f, QStringLiteral("ImageToolControlesVoltar"), QStringLiteral("tool_voltar.png"), QStringLiteral("Voltar")));
        t->addStretch(1);
        t->addWidget(criarBotao(f, QStringLiteral("ImageToolControlesApagar"), QStringLiteral("tool_apagar.png"), QStringLiteral("Apagar")));
        t->addWidget(criarBotao(f, QStringLiteral("ImageToolControlesAdicionar"), QStringLiteral("tool_adicionar.png"), QStringLiteral("Adicionar")));
        t->addStretch(1);
        t->addWidget(criarBotao(f, QStringLiteral("ImageToolControlesAvancar"), QStringLiteral("tool_avancar.png"), QStringLiteral("Avançar")));
    }
    {
        auto& f = criarFrame(PaginaIRs, QStringLiteral("IRs"), QStringLiteral("IRs"));
        criarBloco(f, QStringLiteral("BOTÕES DE CONTROLE REMOTO   -"), grande, moldGrande);
        TextNameControle = rotuloBranco(f.painelTitulo, QStringLiteral("TextNameControle"), 16, true);
        static_cast<QHBoxLayout*>(f.painelTitulo->layout())->insertSpacing(1, 8);
        static_cast<QHBoxLayout*>(f.painelTitulo->layout())->insertWidget(2, TextNameControle, 1, Qt::AlignTop);
        auto* t = static_cast<QHBoxLayout*>(f.toolbar->layout());
        t->addWidget(criarBotao(f, QStringLiteral("ImageToolIRsInicio"), QStringLiteral("tool_inicio.png"), QStringLiteral("Início")));
        t->addWidget(criarBotao(f, QStringLiteral("ImageToolIRsVoltar"), QStringLiteral("tool_voltar.png"), QStringLiteral("Voltar")));
        t->addStretch(1);
        t->addWidget(criarBotao(f, QStringLiteral("ImageToolIRsApagar"), QStringLiteral("tool_apagar.png"), QStringLiteral("Apagar")));
        t->addWidget(criarBotao(f, QStringLiteral("ImageToolIRsAdicionar"), QStringLiteral("tool_adicionar.png"), QStringLiteral("Adicionar")));
        t->addStretch(1);
        t->addWidget(criarBotao(f, QStringLiteral("ImageToolIRsAvancar"), QStringLiteral("tool_avancar.png"), QStringLiteral("Avançar")));
    }
    {
        auto& f = criarFrame(PaginaCameras, QStringLiteral("Cameras"), QStringLiteral("TabCameras"));
        criarBloco(f, QStringLiteral("CÂMERAS"), QSize(), moldIcone);
        auto* t = static_cast<QHBoxLayout*>(f.toolbar->layout());
        t->addWidget(criarBotao(f, QStringLiteral("ImageToolCameraInicio"), QStringLiteral("tool_inicio.png"), QStringLiteral("Início")));
        t->addWidget(criarBotao(f, QStringLiteral("ImageToolCameraVoltar"), QStringLiteral("tool_voltar.png"), QStringLiteral("Voltar")));
        t->addStretch(1);
        t->addWidget(criarBotao(f, QStringLiteral("ImageToolCameraAvancar"), QStringLiteral("tool_avancar.png"), QStringLiteral("Avançar")));
    }
    criarPaginaConfiguracoes();
    criarPaginaConclusao();
    criarPaginaCadastro();
}

void TMainEstrutura::criarPaginaLogin()
{
    auto& f = criarFrame(PaginaLogin, QStringLiteral("Login"), QStringLiteral("Login"));
    auto* grade = new QGridLayout(f.central);
    grade->setContentsMargins(0, 0, 0, 0);
    f.bloco = new QWidget(f.central);
    f.bloco->setObjectName(QStringLiteral("PanelBlocoLogin"));
    f.bloco->setFixedSize(420, 260 + 72);
    grade->setRowStretch(0, 1);
    grade->setRowStretch(2, 2);
    grade->setColumnStretch(0, 1);
    grade->setColumnStretch(2, 1);
    grade->addWidget(f.bloco, 1, 1);

    f.moldura = new TImage(f.bloco);
    f.moldura->setObjectName(QStringLiteral("ImageCaixaLogin"));
    f.moldura->setStretch(true);
    f.moldura->loadDecoracao(QStringLiteral("fundo_login.png"));
    f.moldura->setGeometry(0, 0, 420, 260);
    EditUsuario = caixaTexto(f.bloco, QStringLiteral("EditUsuario"), QRect(40, 60, 340, 30));
    EditUsuario->setAccessibleName(QStringLiteral("Usuário"));
    EditSenha = caixaTexto(f.bloco, QStringLiteral("EditSenha"), QRect(40, 136, 340, 30), true);
    EditSenha->setAccessibleName(QStringLiteral("Senha"));
    BotaoLoginPanel = new TImage(f.bloco, QStringLiteral("BotaoLoginPanel"), QStringLiteral("Entrar"));
    BotaoLoginPanel->loadDecoracao(QStringLiteral("tool_entrar.png"));
    BotaoLoginPanel->setCenter(true);
    BotaoLoginPanel->setProportional(true);
    BotaoLoginPanel->setGeometry(130, 272, 160, 56);
    BotaoLoginPanel->setCursor(Qt::PointingHandCursor);
    BotaoLoginPanel->setFocusPolicy(Qt::TabFocus);
    lblValidaLogin = rotuloBranco(f.bloco, QStringLiteral("lblValidaLogin"), 14, true);
    lblValidaLogin->setAlignment(Qt::AlignCenter);
    lblValidaLogin->setWordWrap(true);
    lblValidaLogin->setGeometry(40, 186, 340, 44);
    setTabOrder(EditUsuario, EditSenha);
    setTabOrder(EditSenha, BotaoLoginPanel);

    auto* t = static_cast<QHBoxLayout*>(f.toolbar->layout());
    t->addStretch(1);
    t->addWidget(criarBotao(f, QStringLiteral("ImageToolLoginCadastro"), QStringLiteral("tool_cadastro.png"), QStringLiteral("Cadastre-se")));
    t->addWidget(criarBotao(f, QStringLiteral("ImageToolLoginRecuperar"), QStringLiteral("tool_recuperar.png"), QStringLiteral("Recuperar senha")));
    t->addStretch(1);
}

void TMainEstrutura::criarPaginaConfiguracoes()
{
    auto& f = criarFrame(PaginaConfiguracoes, QStringLiteral("Configuracoes"), QStringLiteral("Configurações"));
    auto* v = new QVBoxLayout(f.central);
    v->setContentsMargins(4, 0, 4, 4);
    PanelCrmConfiguracoes = new QWidget(f.central);
    PanelCrmConfiguracoes->setObjectName(QStringLiteral("PanelCrmConfiguracoes"));
    auto* l = new QVBoxLayout(PanelCrmConfiguracoes);
    l->setContentsMargins(0, 0, 0, 0);
    v->addWidget(PanelCrmConfiguracoes);
    auto* t = static_cast<QHBoxLayout*>(f.toolbar->layout());
    t->addWidget(criarBotao(f, QStringLiteral("ImageToolConfiguracaoVoltar"), QStringLiteral("tool_voltar.png"), QStringLiteral("Voltar")));
    t->addStretch(1);
    t->addWidget(criarBotao(f, QStringLiteral("ImageToolConfiguracaoInicio"), QStringLiteral("tool_acessar_site.png"), QStringLiteral("Acessar site")));
    t->addStretch(1);
    t->addWidget(criarBotao(f, QStringLiteral("ImageToolConfiguracaoAvancar"), QStringLiteral("tool_avancar.png"), QStringLiteral("Avançar")));
}

void TMainEstrutura::criarPaginaConclusao()
{
    auto& f = criarFrame(PaginaConclusao, QStringLiteral("Conclusao"), QStringLiteral("Conclusão"));
    auto* grade = new QGridLayout(f.central);
    grade->setContentsMargins(0, 0, 0, 0);
    f.bloco = new QWidget(f.central);
    f.bloco->setObjectName(QStringLiteral("PanelBlocoConclusao"));
    f.bloco->setFixedSize(551, 153);
    grade->setRowStretch(0, 1);
    grade->setRowStretch(2, 2);
    grade->setColumnStretch(0, 1);
    grade->setColumnStretch(2, 1);
    grade->addWidget(f.bloco, 1, 1);
    ImageEnvioConclusao = new TImage(f.bloco);
    ImageEnvioConclusao->setObjectName(QStringLiteral("ImageEnvioConclusao"));
    ImageEnvioConclusao->setStretch(true);
    ImageEnvioConclusao->loadDecoracao(QStringLiteral("envio_conclusao.png"));
    ImageEnvioConclusao->setGeometry(0, 0, 551, 153);
    TextEnvioGeral = rotuloBranco(f.bloco, QStringLiteral("TextEnvioGeral"), 19, true);
    TextEnvioGeral->setAlignment(Qt::AlignCenter);
    TextEnvioGeral->setWordWrap(true);
    TextEnvioGeral->setGeometry(20, 20, 511, 113);
    auto* t = static_cast<QHBoxLayout*>(f.toolbar->layout());
    t->addWidget(criarBotao(f, QStringLiteral("Image43"), QStringLiteral("tool_inicio.png"), QStringLiteral("Início")));
    t->addWidget(criarBotao(f, QStringLiteral("Image42"), QStringLiteral("tool_voltar.png"), QStringLiteral("Voltar")));
    t->addStretch(1);
    auto* enviar = criarBotao(f, QStringLiteral("Image41"), QStringLiteral("tool_enviar.png"), QStringLiteral("Enviar configurações"));
    enviar->setFixedSize(220, 56);
    t->addWidget(enviar);
}

void TMainEstrutura::criarPaginaCadastro()
{
    auto& f = criarFrame(PaginaCadastro, QStringLiteral("Cadastro"), QStringLiteral("Cadastro"));
    auto* grade = new QGridLayout(f.central);
    grade->setContentsMargins(0, 0, 0, 0);
    f.bloco = new QWidget(f.central);
    f.bloco->setObjectName(QStringLiteral("PanelBlocoCadastro"));
    grade->setRowStretch(0, 1);
    grade->setRowStretch(2, 2);
    grade->setColumnStretch(0, 1);
    grade->setColumnStretch(2, 1);
    grade->addWidget(f.bloco, 1, 1);

    // The background picture labels the boxes (assets/README.md gives the grid).
    f.bloco->setFixedSize(880, 260);
    f.moldura = new TImage(f.bloco);
    f.moldura->setObjectName(QStringLiteral("ImageFormCadastro"));
    f.moldura->setStretch(true);
    f.moldura->loadDecoracao(QStringLiteral("fundo_cadastro.png"));
    f.moldura->setGeometry(0, 0, 880, 260);
    auto box = [](int linha, int coluna, int colunas = 1) {
        return QRect(16 + 216 * coluna, 38 + 60 * linha, colunas == 1 ? 200 : 416, 26);
    };
    // Tab order follows the form's table.
    EditCadastroUsuario = caixaTexto(f.bloco, QStringLiteral("EditCadastroUsuario"), box(0, 0));
    EditCadastroEndEndereco = caixaTexto(f.bloco, QStringLiteral("EditCadastroEndEndereco"), box(0, 1, 2));
    EditCadastroEndNumero = caixaTexto(f.bloco, QStringLiteral("EditCadastroEndNumero"), box(0, 3));
    EditCadastroNome = caixaTexto(f.bloco, QStringLiteral("EditCadastroNome"), box(1, 0));
    EditCadastroEndComplemento = caixaTexto(f.bloco, QStringLiteral("EditCadastroEndComplemento"), box(1, 1));
    EditCadastroEndBairro = caixaTexto(f.bloco, QStringLiteral("EditCadastroEndBairro"), box(1, 2));
    EditCadastroEndCep = caixaTexto(f.bloco, QStringLiteral("EditCadastroEndCep"), box(1, 3));
    EditCadastroSenha = caixaTexto(f.bloco, QStringLiteral("EditCadastroSenha"), box(2, 0), true);
    EditCadastroSenhaConfirma = caixaTexto(f.bloco, QStringLiteral("EditCadastroSenhaConfirma"), box(2, 1), true);
    EditCadastroEndCidade = caixaTexto(f.bloco, QStringLiteral("EditCadastroEndCidade"), box(2, 2));
    EditCadastroEndUF = caixaTexto(f.bloco, QStringLiteral("EditCadastroEndUF"), box(2, 3));
    EditCadastroEmail = caixaTexto(f.bloco, QStringLiteral("EditCadastroEmail"), box(3, 0, 2));
    const QList<QLineEdit*> ordem = {EditCadastroUsuario, EditCadastroEndEndereco, EditCadastroEndNumero,
                                     EditCadastroNome, EditCadastroEndComplemento, EditCadastroEndBairro,
                                     EditCadastroEndCep, EditCadastroSenha, EditCadastroSenhaConfirma,
                                     EditCadastroEndCidade, EditCadastroEndUF, EditCadastroEmail};
    const QStringList nomes = {QStringLiteral("Nome de cadastro"), QStringLiteral("Endereço"), QStringLiteral("Número"),
                               QStringLiteral("Usuário"), QStringLiteral("Complemento"), QStringLiteral("Bairro"),
                               QStringLiteral("CEP"), QStringLiteral("Senha"), QStringLiteral("Confirmar senha"),
                               QStringLiteral("Cidade"), QStringLiteral("UF"), QStringLiteral("E-mail")};
    for (int i = 0; i < ordem.size(); ++i) {
        ordem[i]->setAccessibleName(nomes[i]);
        if (i > 0)
            setTabOrder(ordem[i - 1], ordem[i]);
    }
    LabelError = rotuloBranco(f.bloco, QStringLiteral("LabelError"), 13, true);
    LabelError->setWordWrap(true);
    LabelError->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    LabelError->setGeometry(448, 206, 416, 44);

    auto* t = static_cast<QHBoxLayout*>(f.toolbar->layout());
    t->addWidget(criarBotao(f, QStringLiteral("Image68"), QStringLiteral("tool_voltar.png"), QStringLiteral("Voltar")));
    t->addStretch(1);
    t->addWidget(criarBotao(f, QStringLiteral("Image67"), QStringLiteral("tool_cadastrar.png"), QStringLiteral("Cadastrar")));
    t->addStretch(1);
    t->addWidget(criarBotao(f, QStringLiteral("Image69"), QStringLiteral("tool_sair.png"), QStringLiteral("Sair")));
}

void TMainEstrutura::criarTimers()
{
    auto timer = [this](const char* nome, int ms, bool ativo) {
        auto* t = new QTimer(this);
        t->setObjectName(QString::fromLatin1(nome));
        t->setInterval(ms);
        if (ativo)
            t->start();
        return t;
    };
    TimerInicioLogin = timer("TimerInicioLogin", 1, true);
    TimerCentralProcess = timer("TimerCentralProcess", 50, false);
    TimerDispositivoProcess = timer("TimerDispositivoProcess", 50, false);
    TimerControleProcess = timer("TimerControleProcess", 50, false);
    TimerCanaisProcess = timer("TimerCanaisProcess", 50, false);
    TimerReconhecerCentrais = timer("TimerReconhecerCentrais", 1000, false);
    TimerReconhecerDispositivos = timer("TimerReconhecerDispositivos", 1000, false);
    connect(TimerInicioLogin, &QTimer::timeout, this, &TMainEstrutura::TimerInicioLoginTimer);
    connect(TimerCentralProcess, &QTimer::timeout, this,
            [this] { TimerProcessTimer(TimerCentralProcess, &TMainEstrutura::makeScrollBoxCentrais); });
    connect(TimerDispositivoProcess, &QTimer::timeout, this,
            [this] { TimerProcessTimer(TimerDispositivoProcess, &TMainEstrutura::makeScrollBoxDispositivos); });
    connect(TimerControleProcess, &QTimer::timeout, this,
            [this] { TimerProcessTimer(TimerControleProcess, &TMainEstrutura::makeScrollBoxIAVs); });
    connect(TimerCanaisProcess, &QTimer::timeout, this,
            [this] { TimerProcessTimer(TimerCanaisProcess, &TMainEstrutura::makeScrollBoxIAVsCanais); });
    connect(TimerReconhecerCentrais, &QTimer::timeout, this, &TMainEstrutura::TimerReconhecerCentraisTimer);
    connect(TimerReconhecerDispositivos, &QTimer::timeout, this, &TMainEstrutura::TimerReconhecerDispositivosTimer);
}

void TMainEstrutura::criarControladores()
{
    paginaLogin_ = std::make_unique<TPaginaLogin>(*this);
    paginaCentrais_ = std::make_unique<TPaginaCentrais>(*this);
    paginaDispositivos_ = std::make_unique<TPaginaDispositivos>(*this);
    paginaCortinas_ = std::make_unique<TPaginaCortinas>(*this);
    paginaIAVs_ = std::make_unique<TPaginaIAVs>(*this);
    paginaCameras_ = std::make_unique<TPaginaCameras>(*this);
    paginaConfiguracoes_ = std::make_unique<TPaginaConfiguracoes>(*this);
    paginaConclusao_ = std::make_unique<TPaginaConclusao>(*this);
    paginaCadastro_ = std::make_unique<TPaginaCadastro>(*this);
}

// ---------------------------------------------------------------------------
// Timers and repaint

void TMainEstrutura::TimerInicioLoginTimer()
{
    TimerInicioLogin->stop();
    goToLogin();
}

void TMainEstrutura::TimerProcessTimer(QTimer* t, void (TMainEstrutura::*rebuild)())
{
    t->stop();
    (this->*rebuild)();
    sel().ptodelete = nullptr;
}

void TMainEstrutura::TimerReconhecerCentraisTimer()
{
    TimerReconhecerCentrais->stop();
    if (aoReconhecerCentrais)
        executarJa(QStringLiteral("TimerReconhecerCentrais"), aoReconhecerCentrais);
}

void TMainEstrutura::TimerReconhecerDispositivosTimer()
{
    TimerReconhecerDispositivos->stop();
    makeScrollBoxDispositivos();
}

void TMainEstrutura::AtualizaTela()
{
    if (atualizaPendente_)
        return;
    atualizaPendente_ = true;
    QMetaObject::invokeMethod(this, &TMainEstrutura::AtualizaTelaExterno, Qt::QueuedConnection);
}

void TMainEstrutura::AtualizaTelaExterno()
{
    atualizaPendente_ = false;
    ++repinturas_;
    update();
    if (isVisible())
        repaint();
}

void TMainEstrutura::showEvent(QShowEvent* ev)
{
    QMainWindow::showEvent(ev);
    AtualizaTela();
}

void TMainEstrutura::closeEvent(QCloseEvent* ev)
{
    if (ocupado_ > 0) {
        fecharPendente_ = true;
        ev->ignore();
        return;
    }
    // A push under way is ended cleanly first (the page asks).
    if (paginaConclusao_ && !paginaConclusao_->podeFechar()) {
        ev->ignore();
        return;
    }
    QMainWindow::closeEvent(ev);
}

void TMainEstrutura::resizeEvent(QResizeEvent* ev)
{
    QMainWindow::resizeEvent(ev);
    AtualizaTela();
}

// ---------------------------------------------------------------------------
// Navigation

int TMainEstrutura::paginaAtual() const
{
    return PageControl1->currentIndex();
}

void TMainEstrutura::GoToPage(int indice)
{
    if (indice < 0 || indice >= PageControl1->count())
        return;
    PageControl1->setCurrentIndex(indice);
}

void TMainEstrutura::goToLogin() { GoToPage(PageControl1->indexOf(frame(PaginaLogin).tab)); }
void TMainEstrutura::goToCentral() { GoToPage(PageControl1->indexOf(frame(PaginaCentrais).tab)); }
void TMainEstrutura::goToDispositivo() { GoToPage(PageControl1->indexOf(frame(PaginaDispositivos).tab)); }
void TMainEstrutura::goToCortina() { GoToPage(PageControl1->indexOf(frame(PaginaCortinas).tab)); }
void TMainEstrutura::goToIAV() { GoToPage(PageControl1->indexOf(frame(PaginaIAVs).tab)); }
void TMainEstrutura::goToCanal() { GoToPage(PageControl1->indexOf(frame(PaginaControles).tab)); }
void TMainEstrutura::goToIR() { GoToPage(PageControl1->indexOf(frame(PaginaIRs).tab)); }
void TMainEstrutura::goToCamera() { GoToPage(PageControl1->indexOf(frame(PaginaCameras).tab)); }
void TMainEstrutura::goToConfiguracao() { GoToPage(PageControl1->indexOf(frame(PaginaConfiguracoes).tab)); }
void TMainEstrutura::goToConcluir() { GoToPage(PageControl1->indexOf(frame(PaginaConclusao).tab)); }
void TMainEstrutura::ShowCadastro() { GoToPage(PageControl1->indexOf(frame(PaginaCadastro).tab)); }

void TMainEstrutura::NextPageButtonClick()
{
    const int n = PageControl1->count();
    GoToPage((paginaAtual() + 1) % n);
}

void TMainEstrutura::PreviousPageButtonClick()
{
    const int n = PageControl1->count();
    GoToPage((paginaAtual() + n - 1) % n);
}

void TMainEstrutura::tab_prev()
{
    GoToPage(paginaAtual() - 1);
}

void TMainEstrutura::ConfiguracaoClick()
{
    goToConfiguracao();
    TextoGeral(QString());
}

void TMainEstrutura::TextoGeral(const QString& texto)
{
    TextEnvioGeral->setText(texto);
    TextEnvioGeral->repaint();
}

void TMainEstrutura::HideTabs()
{
    PageControl1->tabBar()->hide();
    update();
}

void TMainEstrutura::TabSheetLoginShow()
{
    EditUsuario->setFocus(Qt::OtherFocusReason);
}

void TMainEstrutura::focarPagina(int pagina)
{
    // The keyboard starts on the page shown: its first tile, else its first control.
    // (Qt's own move of the focus off the page hidden lands on any control.)
    if (paginaAtual() != pagina)
        return;
    TFramePagina& f = frame(pagina);
    QList<QWidget*> controles;
    if (f.carrossel)
        controles = TOrdemTabulacao::controles(f.carrossel->ScrollBoxCarrossel);
    if (controles.isEmpty())
        controles = TOrdemTabulacao::controles(f.tab);
    if (!controles.isEmpty())
        controles.first()->setFocus(Qt::OtherFocusReason);
}

void TMainEstrutura::ImageToolIRsAvancarClick()
{
    executar(QStringLiteral("ImageToolIRsAvancar"), [this]() -> QCoro::Task<> {
        auto tarefa = paginaIAVs().SalvarItensIR();
        const bool salvos = co_await tarefa;
        // A button that could not be saved keeps the user here, its tile marked, to retry.
        if (salvos)
            NextPageButtonClick();
    });
}

void TMainEstrutura::SairProgramaClick()
{
    QCoreApplication::quit();
}

void TMainEstrutura::ShowMainClick()
{
    if (!janelaLog_)
        janelaLog_ = new TJanelaLog(link_);
    janelaLog_->show();
    janelaLog_->raise();
    janelaLog_->activateWindow();
}

void TMainEstrutura::Som()
{
    QApplication::beep();
    TClock::instance().after(300, this, [] { QApplication::beep(); });
}

// ---------------------------------------------------------------------------
// Busy state, wait box, error report

TMainEstrutura::Ocupado::Ocupado(TMainEstrutura* w) : w_(w)
{
    if (w_)
        w_->mudarOcupado(+1);
}

TMainEstrutura::Ocupado::~Ocupado()
{
    if (w_)
        w_->mudarOcupado(-1);
}

void TMainEstrutura::mudarOcupado(int delta)
{
    const bool antes = ocupado_ > 0;
    ocupado_ = std::max(0, ocupado_ + delta);
    const bool agora = ocupado_ > 0;
    if (antes == agora)
        return;
    if (agora)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
    emit ocupadoMudou(agora);
    if (!agora && fecharPendente_) {
        fecharPendente_ = false;
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    }
}

bool TMainEstrutura::eventFilter(QObject* obj, QEvent* ev)
{
    if (ocupado_ > 0 && obj->isWidgetType()) {
        switch (ev->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
        case QEvent::Shortcut:
        case QEvent::ShortcutOverride: {
            auto* w = static_cast<QWidget*>(obj);
            if (w->window() == this)
                return true; // no second action while one runs
            break;
        }
        default:
            break;
        }
    }
    return QMainWindow::eventFilter(obj, ev);
}

bool TMainEstrutura::executar(const QString& nome, std::function<QCoro::Task<>()> acao)
{
    if (ocupado()) {
        qInfo().noquote() << "ignorado enquanto outra ação está em curso:" << nome;
        return false;
    }
    [](QPointer<TMainEstrutura> w, QString nome, std::function<QCoro::Task<>()> acao) -> QCoro::Task<> {
        Ocupado o(w.data());
        try {
            auto tarefa = acao();
            co_await tarefa;
        } catch (const CloudError& e) {
            if (w) {
                w->fecharEspera();
                w->reportarErro(e.mensagem, nome + QStringLiteral(": ") + e.detalhe);
            }
        } catch (const std::exception& e) {
            if (w) {
                w->fecharEspera();
                w->reportarErro(QString::fromLocal8Bit(e.what()), nome);
            }
        } catch (...) {
            if (w) {
                w->fecharEspera();
                w->reportarErro(QStringLiteral("Ocorreu um erro inesperado."), nome);
            }
        }
    }(QPointer<TMainEstrutura>(this), nome, std::move(acao));
    return true;
}

void TMainEstrutura::executarJa(const QString& nome, const std::function<void()>& acao)
{
    try {
        acao();
    } catch (const CloudError& e) {
        reportarErro(e.mensagem, nome + QStringLiteral(": ") + e.detalhe);
    } catch (const std::exception& e) {
        reportarErro(QString::fromLocal8Bit(e.what()), nome);
    } catch (...) {
        reportarErro(QStringLiteral("Ocorreu um erro inesperado."), nome);
    }
}

void TMainEstrutura::mostrarEspera(const QString& texto)
{
    textoEspera_ = texto;
    esperaVisivel_ = true;
    mostrarCaixaEspera(texto);
}

void TMainEstrutura::fecharEspera()
{
    if (!esperaVisivel_)
        return;
    esperaVisivel_ = false;
    fecharCaixaEspera();
}

void TMainEstrutura::reportarErro(const QString& mensagem, const QString& detalhe)
{
    qWarning().noquote() << "Erro:" << mensagem << (detalhe.isEmpty() ? QString() : QStringLiteral("|") + detalhe);
    mostrarMensagem(mensagem, QStringLiteral("Orvik"));
}

void TMainEstrutura::mostrarMensagem(const QString& texto, const QString& titulo)
{
    ultimaMensagem_ = texto;
    if (!caixa_) {
        caixa_ = new TfrmMensagem(this);
        caixa_->setAttribute(Qt::WA_DeleteOnClose);
    }
    caixa_->setMensagem(texto, titulo.isEmpty() ? QStringLiteral("Orvik") : titulo);
    caixa_->abrir();
}

void TMainEstrutura::mostrarCaixaEspera(const QString& texto)
{
    frmAbout()->ShowFormNotModal(texto);
}

void TMainEstrutura::fecharCaixaEspera()
{
    frmAbout()->CloseForm();
}
