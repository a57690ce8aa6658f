#include "wizard/MainEstrutura.h"

#include "wizard/ExecutorAcoes.h"
#include "wizard/JanelaLog.h"
#include "wizard/Paginas.h"
#include "wizard/RelatorErros.h"

#include "lan/Main_Form.h"
#include "model/Temporizador.h"
#include "project/EdicaoProjeto.h"
#include "widgets/GatewayPanels.h"
#include "widgets/Image.h"
#include "widgets/OrdemTabulacao.h"
#include "widgets/PanelItem.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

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

} // namespace

// ---------------------------------------------------------------------------
// Construction

TMainEstrutura::TMainEstrutura(TContexto& contexto, QWidget* parent) : QMainWindow(parent), contexto_(contexto)
{
    setObjectName(QStringLiteral("MainEstrutura"));
    FormCreate();
}

TMainEstrutura::~TMainEstrutura()
{
    qApp->removeEventFilter(acoes_.get());
    delete janelaLog_;
    paginas_.clear(); // the pages go before the services they use
}

void TMainEstrutura::FormCreate()
{
    setWindowTitle(QStringLiteral("Orvik - Software de Configuração"));
    erros_ = std::make_unique<TRelatorErros>(*this);
    acoes_ = std::make_unique<TExecutorAcoes>(*this, contexto_.sessao, *erros_);
    edicao_ = std::make_unique<TEdicaoProjeto>(contexto_.sessao, contexto_.relogio, this);
    edicao_->setObjectName(QStringLiteral("EdicaoProjeto"));
    // Every tile's failed save is reported once, here, whatever page it is on.
    connect(edicao_.get(), &TEdicaoProjeto::saveFailed, this,
            [this](const QString& texto) { erros_->reportarErro(texto); });
    setFont(construcao::fonteTahoma(11));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, construcao::corJanela);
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
    criarTopo(centro);

    PageControl1 = new QTabWidget(centro);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setDocumentMode(true);
    PageControl1->setStyleSheet(QStringLiteral("QTabWidget::pane { border: 0; }"));
    v->addWidget(PageControl1, 1);
    navegacao_ = std::make_unique<TNavegacao>(*PageControl1);
    navegacao_->setObjectName(QStringLiteral("Navegacao"));

    resize(LarguraProjeto, AlturaProjeto);
    TSessao& sessao = contexto_.sessao;
    sessao.sel.current_bancodados = nullptr;
    sessao.imageList.clear();
    sessao.imageListCortina.clear();
    connect(&sessao, &TSessao::limparWizard, this, &TMainEstrutura::deletAllOldItens);

    TimerInicioLogin = new TTemporizador(contexto_.relogio, QStringLiteral("TimerInicioLogin"), 1, true, this);
    connect(TimerInicioLogin, &TTemporizador::timeout, this, [this] { navegacao_->irPara(PaginaLogin); });
    TimerInicioLogin->start();

    connect(&contexto_.link, &TMainOrvik::erroEnvio, this, [this](const QString& m) { erros_->reportarErro(m); });
    criarPaginas();
    // The design's page; the first tick shows the login.
    navegacao_->iniciar(PaginaConclusao);

    auto* atalho = new QShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+L")), this);
    atalho->setObjectName(QStringLiteral("AtalhoLog"));
    connect(atalho, &QShortcut::activated, this, &TMainEstrutura::ShowMainClick);
    // Tab and Shift+Tab go round the page shown; installed first, so that the
    // busy filter below sees the keys before it.
    auto* ordem = new TOrdemTabulacao(this, [this]() { return PageControl1->currentWidget(); }, this);
    ordem->setObjectName(QStringLiteral("OrdemTabulacao"));
    qApp->installEventFilter(ordem);
    qApp->installEventFilter(acoes_.get());
}

void TMainEstrutura::criarTopo(QWidget* centro)
{
    auto* top = new TPanelTop(centro);
    top->setObjectName(QStringLiteral("PanelTop"));
    top->setFixedHeight(61);
    auto* ImageTop = new TImage(top);
    ImageTop->setObjectName(QStringLiteral("ImageTop"));
    ImageTop->setStretch(true);
    ImageTop->loadDecoracao(QStringLiteral("topo.png"));
    auto* ImageLogoOrvik = new TImage(top, QStringLiteral("ImageLogoOrvik"), QStringLiteral("Orvik"));
    ImageLogoOrvik->loadDecoracao(QStringLiteral("logo_orvik.png"));
    ImageLogoOrvik->setCenter(true);
    ImageLogoOrvik->setProportional(true);
    ImageLogoOrvik->resize(ImageLogoOrvik->Picture().isNull() ? QSize(160, 53)
                                                              : ImageLogoOrvik->Picture().size().boundedTo(QSize(400, 57)));
    auto* ImageLogoVelantra = new TImage(top, QStringLiteral("ImageLogoVelantra"), QStringLiteral("Velantra"));
    ImageLogoVelantra->loadDecoracao(QStringLiteral("logo_velantra.png"));
    ImageLogoVelantra->setCenter(true);
    ImageLogoVelantra->setProportional(true);
    ImageLogoVelantra->resize(105, 53);
    top->fundo = ImageTop;
    top->logo = ImageLogoOrvik;
    top->marca = ImageLogoVelantra;
    static_cast<QVBoxLayout*>(centro->layout())->addWidget(top);
}

void TMainEstrutura::criarPaginas()
{
    // In page order: each page puts its frames on the page control.
    const TServicosPagina s{contexto_, *navegacao_, *acoes_, *erros_, *edicao_};
    paginas_.push_back(std::make_unique<TPaginaLogin>(s, this));
    paginas_.push_back(std::make_unique<TPaginaCentrais>(s, this));
    paginas_.push_back(std::make_unique<TPaginaDispositivos>(s, this));
    paginas_.push_back(std::make_unique<TPaginaCortinas>(s, this));
    paginas_.push_back(std::make_unique<TPaginaIAVs>(s, this)); // blasters, channels, IR buttons
    paginas_.push_back(std::make_unique<TPaginaCameras>(s, this));
    paginas_.push_back(std::make_unique<TPaginaConfiguracoes>(s, this));
    paginas_.push_back(std::make_unique<TPaginaConclusao>(s, this));
    paginas_.push_back(std::make_unique<TPaginaCadastro>(s, this));
    for (const auto& p : paginas_)
        connect(p.get(), &TPagina::repintar, this, &TMainEstrutura::AtualizaTela);
}

void TMainEstrutura::deletAllOldItens()
{
    for (const auto& p : paginas_)
        p->limpar();
}

// ---------------------------------------------------------------------------
// Repaint, close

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

void TMainEstrutura::resizeEvent(QResizeEvent* ev)
{
    QMainWindow::resizeEvent(ev);
    AtualizaTela();
}

void TMainEstrutura::closeEvent(QCloseEvent* ev)
{
    if (!acoes_->podeFechar()) {
        ev->ignore();
        return;
    }
    // A push under way is ended cleanly first (the page asks).
    for (const auto& p : paginas_)
        if (!p->podeFechar()) {
            ev->ignore();
            return;
        }
    QMainWindow::closeEvent(ev);
}

void TMainEstrutura::ShowMainClick()
{
    if (!janelaLog_)
        janelaLog_ = new TJanelaLog(&contexto_.link);
    janelaLog_->show();
    janelaLog_->raise();
    janelaLog_->activateWindow();
}
