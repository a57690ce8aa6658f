#include "wizard/PaginaIAVs.h"

#include "wizard/Carrosseis.h"

#include <QHBoxLayout>
#include <QLineEdit>

#include "ir/ui/FluxoIR.h"
#include "model/NomesPadrao.h"
#include "model/Temporizador.h"
#include "project/Alocacao.h"
#include "project/EdicaoProjeto.h"
#include "widgets/Image.h"
#include "widgets/GatewayPanels.h"
#include "widgets/PanelCarrossel.h"
#include "widgets/VelAdvScrollBox.h"
#include "widgets/formImageSelect.h"

#include <QLabel>

#include <qcoro/qcorosignal.h>

namespace {
const QString kComunicando = QStringLiteral("Comunicando com o servidor. Aguarde.");

// Counts running tile saves down to zero.
class TEsperaSalvar : public QObject {
    Q_OBJECT
public:
    int restantes = 0;
    void menosUm()
    {
        if (--restantes == 0)
            emit zerou();
    }
signals:
    void zerou();
};

} // namespace

const QString TPaginaIAVs::TextoSalvandoBotoes = QStringLiteral("Salvando botões modificados no servidor. Aguarde.");

TPaginaIAVs::TPaginaIAVs(const TServicosPagina& s, QObject* parent) : TPagina(s, parent)
{
    criarControles();
    ligar(QStringLiteral("ImageToolIAVInicio"), [this] { nav().irPara(PaginaDispositivos); });
    ligar(QStringLiteral("ImageToolIAVVoltar"), [this] { nav().voltar(); });
    ligar(QStringLiteral("ImageToolIAVAvancar"), [this] { nav().avancar(); });

    ligar(QStringLiteral("ImageToolControlesInicio"), [this] { nav().irPara(PaginaDispositivos); });
    ligar(QStringLiteral("ImageToolControlesVoltar"), [this] { nav().voltar(); });
    ligar(QStringLiteral("ImageToolControlesApagar"), [this] { RemoveSelectedCanalClick(); });
    ligarAcao(QStringLiteral("ImageToolControlesAdicionar"), [this] { return addNewCanal(); });
    ligar(QStringLiteral("ImageToolControlesAvancar"), [this] { nav().avancar(); });

    // Every way out of page 6 saves the modified buttons first.
    ligarAcao(QStringLiteral("ImageToolIRsInicio"),
              [this] { return sairDosIRs([this] { nav().irPara(PaginaDispositivos); }); });
    ligarAcao(QStringLiteral("ImageToolIRsVoltar"), [this] { return sairDosIRs([this] { nav().voltar(); }); });
    ligar(QStringLiteral("ImageToolIRsApagar"), [this] { RemoveSelectedIRClick(); });
    ligarAcao(QStringLiteral("ImageToolIRsAdicionar"), [this] { return addNewIR(); });
    ligar(QStringLiteral("ImageToolIRsAvancar"), [this] { ImageToolIRsAvancarClick(); });

    // The IR dialogs and the icon chooser: created once, reused.
    QWidget* dono = janela();
    fluxo_ = new TFluxoIR(link(), sel(), relogio(), dono);
    fluxo_->setObjectName(QStringLiteral("FluxoIR"));
    fluxo_->setListaIcones(&sessao().imageList);
    fluxo_->mensagem = [this](const QString& m) { mostrarMensagem(m, QStringLiteral("Orvik")); };
    selectIcon_ = new TfrmSelectIcon(dono);

    TimerControleProcess = new TTemporizador(relogio(), QStringLiteral("TimerControleProcess"), 50, true, this);
    connect(TimerControleProcess, &TTemporizador::timeout, this, [this] {
        TimerControleProcess->stop();
        makeScrollBoxIAVs();
        sel().ptodelete = nullptr;
    });
    TimerCanaisProcess = new TTemporizador(relogio(), QStringLiteral("TimerCanaisProcess"), 50, true, this);
    connect(TimerCanaisProcess, &TTemporizador::timeout, this, [this] {
        TimerCanaisProcess->stop();
        makeScrollBoxIAVsCanais();
        sel().ptodelete = nullptr;
    });
}

void TPaginaIAVs::criarControles()
{
    const QSize icone(549, 153), moldIcone(576, 168);
    {
        auto& f = criarFrame(PaginaIAVs, QStringLiteral("IAVs"), QStringLiteral("IAVs"));
        construcao::criarBloco(f, QStringLiteral("IR BLASTERS DISPONÍVEIS"), icone, moldIcone);
        auto* t = static_cast<QHBoxLayout*>(f.toolbar->layout());
        t->addWidget(criarBotao(f, QStringLiteral("ImageToolIAVInicio"), QStringLiteral("tool_inicio.png"), QStringLiteral("Início")));
        t->addWidget(criarBotao(f, QStringLiteral("ImageToolIAVVoltar"), QStringLiteral("tool_voltar.png"), QStringLiteral("Voltar")));
        t->addStretch(1);
        t->addWidget(criarBotao(f, QStringLiteral("ImageToolIAVAvancar"), QStringLiteral("tool_avancar.png"), QStringLiteral("Avançar")));
    }
    {
        auto& f = criarFrame(PaginaControles, QStringLiteral("Controles"), QStringLiteral("Controles"));
        construcao::criarBloco(f, QStringLiteral("CONTROLES REMOTOS"), icone, moldIcone);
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
        construcao::criarBloco(f, QStringLiteral("BOTÕES DE CONTROLE REMOTO   -"), QSize(609, 221), QSize(636, 236));
        TextNameControle = construcao::rotuloBranco(f.painelTitulo, QStringLiteral("TextNameControle"), 16, true);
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
}

int TPaginaIAVs::paginaAnterior(int pagina) const
{
    // The channels page goes back to the devices (the channels open from there).
    return pagina == PaginaControles ? int(PaginaDispositivos) : TPagina::paginaAnterior(pagina);
}

void TPaginaIAVs::limpar()
{
    for (int pagina : {PaginaIRs, PaginaControles, PaginaIAVs}) {
        carrosseis::destruirPaineis(carrossel(pagina));
        carrossel(pagina)->ResetScroll();
    }
    TextNameControle->clear();
}

void TPaginaIAVs::ImageToolIRsAvancarClick()
{
    executar(QStringLiteral("ImageToolIRsAvancar"), [this]() -> QCoro::Task<> {
        auto tarefa = SalvarItensIR();
        const bool salvos = co_await tarefa;
        // A button that could not be saved keeps the user here, its tile marked, to retry.
        if (salvos)
            nav().proxima();
    });
}

// ---------------------------------------------------------------------------
// Carousels

void TPaginaIAVs::makeScrollBoxIAVs()
{
    auto& s = sel();
    carrosseis::reconstruir<Tiavs, TIAVsGatewayIconPanel>(
        carrossel(PaginaIAVs), s, edicao(), s.current_central, s.old_central,
        [](Tcentral& c) -> TabelaIAVs& { return c.liavs; }, 57,
        [this](TIAVsGatewayIconPanel* p, const std::shared_ptr<Tiavs>&) {
            carrosseis::figuraDecoracao(p, QStringLiteral("blaster.png"));
            p->OnClick = [this](QObject* sender, const std::shared_ptr<TIdObject>& data) {
                auto iav = std::dynamic_pointer_cast<Tiavs>(data);
                executarJa(QStringLiteral("ScrollBoxIAVsOnClick"), [this, sender, iav] { ScrollBoxIAVsOnClick(sender, iav); });
            };
            p->excluirClick = [this](QObject*, const std::shared_ptr<TIdObject>& data) {
                auto iav = std::dynamic_pointer_cast<Tiavs>(data);
                executar(QStringLiteral("ApagaItemControle"), [this, iav] { return ApagaItemControle(iav); });
            };
        });
    emit repintar();
}

void TPaginaIAVs::makeScrollBoxIAVsCanais()
{
    auto& s = sel();
    carrosseis::reconstruir<Tiavscanais, TIAVsCanaisGatewayIconPanel>(
        carrossel(PaginaControles), s, edicao(), s.current_iav, s.old_iav,
        [](Tiavs& v) -> TabelaIAVsCanais& { return v.liavscanais; }, 57,
        [this](TIAVsCanaisGatewayIconPanel* p, const std::shared_ptr<Tiavscanais>& c) {
            const QString arq = carrosseis::arquivoIcone(sel(), c->icones_id);
            if (!arq.isEmpty())
                p->setImageName(arq);
            p->OnClick = [this](QObject* sender, const std::shared_ptr<TIdObject>& data) {
                auto canal = std::dynamic_pointer_cast<Tiavscanais>(data);
                executarJa(QStringLiteral("ScrollBoxIAVsCanaisOnClick"),
                           [this, sender, canal] { ScrollBoxIAVsCanaisOnClick(sender, canal); });
            };
            p->excluirClick = [this](QObject*, const std::shared_ptr<TIdObject>& data) {
                auto canal = std::dynamic_pointer_cast<Tiavscanais>(data);
                executar(QStringLiteral("ApagaItemCanal"), [this, canal] { return ApagaItemCanal(canal); });
            };
        });
    emit repintar();
}

void TPaginaIAVs::makeScrollBoxIAVsCanaisIRs()
{
    auto& s = sel();
    carrosseis::reconstruir<Tiavsirs, TIAVsCanaisIRsGatewayIRPanel>(
        carrossel(PaginaIRs), s, edicao(), s.current_canal, s.old_canal,
        [](Tiavscanais& c) -> TabelaIAVsIRs& { return c.liavsirs; }, 18,
        [this](TIAVsCanaisIRsGatewayIRPanel* p, const std::shared_ptr<Tiavsirs>& ir) {
            p->setImageListIcon(&sessao().imageList);
            p->setImageIndex(sessao().imageList.getIndexById(ir->icones_id));
            p->loadImage();
            p->excluirClick = [this](QObject*, const std::shared_ptr<TIdObject>& data) {
                auto botao = std::dynamic_pointer_cast<Tiavsirs>(data);
                executar(QStringLiteral("ApagaItemIR"), [this, botao] { return ApagaItemIR(botao); });
            };
            ligarPainel(p);
        });
    emit repintar();
}

// ---------------------------------------------------------------------------
// Deletion

QCoro::Task<> TPaginaIAVs::ApagaItemControle(std::shared_ptr<Tiavs> v)
{
    if (!v)
        co_return;
    auto& s = sel();
    s.old_central = s.current_central;
    mostrarEspera(textoSalvando);
    carrosseis::destruirPaineis(carrossel(PaginaIAVs));
    s.current_central = v->central_pai.lock();
    auto tarefa = edicao().apagarIAV(v);
    const TResultado r = co_await tarefa;
    TimerControleProcess->start();
    fecharEspera();
    reportarErros({r.mensagem()});
}

QCoro::Task<> TPaginaIAVs::ApagaItemCanal(std::shared_ptr<Tiavscanais> c)
{
    if (!c)
        co_return;
    auto& s = sel();
    s.old_iav = s.current_iav;
    mostrarEspera(textoSalvando);
    carrosseis::destruirPaineis(carrossel(PaginaControles));
    s.current_iav = c->iav_pai.lock();
    auto tarefa = edicao().apagarCanal(c);
    const TResultado r = co_await tarefa;
    makeScrollBoxIAVsCanais();
    TimerCanaisProcess->start();
    fecharEspera();
    reportarErros({r.mensagem()});
}

QCoro::Task<> TPaginaIAVs::ApagaItemIR(std::shared_ptr<Tiavsirs> ir)
{
    if (!ir)
        co_return;
    auto& s = sel();
    s.old_canal = s.current_canal;
    mostrarEspera(textoSalvando);
    carrosseis::destruirPaineis(carrossel(PaginaIRs));
    s.current_canal = ir->iav_canal_pai.lock();
    auto tarefa = edicao().apagarIR(ir);
    const TResultado r = co_await tarefa;
    makeScrollBoxIAVsCanaisIRs();
    fecharEspera();
    reportarErros({r.mensagem()});
}

TPaginaIAVs::~TPaginaIAVs() = default;

// ---------------------------------------------------------------------------
// Opening

void TPaginaIAVs::ScrollBoxIAVsOnClick(QObject*, std::shared_ptr<Tiavs> Data)
{
    sel().old_iav = sel().current_iav;
    sel().current_iav = Data;
    makeScrollBoxIAVsCanais();
    sel().old_iav = nullptr;
    nav().irPara(PaginaControles);
}

void TPaginaIAVs::ScrollBoxIAVsCanaisOnClick(QObject*, std::shared_ptr<Tiavscanais> Data)
{
    auto& s = sel();
    s.old_canal = s.current_canal;
    mostrarEspera(kComunicando);
    s.current_canal = Data;
    // The channel's blaster is the one whose keys new buttons share.
    if (Data)
        if (auto v = Data->iav_pai.lock())
            s.current_iav = v;
    makeScrollBoxIAVsCanaisIRs();
    TextNameControle->setText(Data ? Data->nome : QString());
    s.old_canal = nullptr;
    nav().irPara(PaginaIRs);
    fecharEspera();
}

// ---------------------------------------------------------------------------
// Adding

void TPaginaIAVs::soltarPaineis(int pagina)
{
    TPanelCarrossel* car = carrossel(pagina);
    if (!car)
        return;
    for (QWidget* p : car->ScrollBoxCarrossel->components()) {
        if (auto* item = qobject_cast<TPanelItem*>(p)) {
            const auto rec = item->Data();
            if (auto* c = dynamic_cast<Tiavscanais*>(rec.get()))
                c->carousel_item = nullptr;
            else if (auto* i = dynamic_cast<Tiavsirs*>(rec.get()))
                i->carousel_item = nullptr;
        }
        car->ScrollBoxCarrossel->FreeComponent(p);
    }
}

void TPaginaIAVs::AdicionarCanaisClick()
{
    executar(QStringLiteral("AdicionarCanaisClick"), [this] { return addNewCanal(); });
}

QCoro::Task<> TPaginaIAVs::addNewCanal()
{
    auto& s = sel();
    const auto iav = s.current_iav;
    if (!iav)
        co_return;
    s.old_iav = iav;
    mostrarEspera(textoSalvando);
    soltarPaineis(PaginaControles);
    // Not stored, the channel stays marked unsaved: opening it saves it again.
    auto tarefa = edicao().incluirCanal(iav);
    const TInclusao<Tiavscanais> novo = co_await tarefa;
    makeScrollBoxIAVsCanais();
    fecharEspera();
    if (!novo.resultado)
        mostrarMensagem(novo.resultado.mensagem(), QStringLiteral("Orvik"));
}

void TPaginaIAVs::AdicionarIRClick()
{
    executar(QStringLiteral("AdicionarIRClick"), [this] { return addNewIR(); });
}

QCoro::Task<> TPaginaIAVs::addNewIR()
{
    auto& s = sel();
    const auto canal = s.current_canal;
    if (!canal)
        co_return;
    mostrarEspera(textoSalvando);
    s.old_canal = canal;
    // Not stored, the button stays visibly unsaved (its save picture shown):
    // the save picture and every way out of the page insert it again.
    auto tarefa = edicao().incluirIR(canal, blasterAtual());
    const TInclusao<Tiavsirs> novo = co_await tarefa;
    makeScrollBoxIAVsCanaisIRs();
    fecharEspera();
    if (!novo.resultado)
        mostrarMensagem(novo.resultado.mensagem(), QStringLiteral("Orvik"));
}

int TPaginaIAVs::GetIRID(const Tiavs* iav)
{
    return TAlocacao::teclaIR(iav);
}

std::shared_ptr<Tiavs> TPaginaIAVs::blasterAtual() const
{
    const auto& s = sel();
    std::shared_ptr<Tiavs> iav = s.current_iav;
    if (!iav && s.current_canal)
        iav = s.current_canal->iav_pai.lock();
    return iav;
}

int TPaginaIAVs::GetIRID() const
{
    return GetIRID(blasterAtual().get());
}

// ---------------------------------------------------------------------------
// Delete marks

void TPaginaIAVs::RemoveSelectedCanalClick() { removeSelectedCanal(); }

void TPaginaIAVs::removeSelectedCanal()
{
    for (QWidget* p : paineis(PaginaControles))
        if (auto* t = qobject_cast<TPanelItem*>(p))
            t->ShowExclude();
}

void TPaginaIAVs::RemoveSelectedIRClick() { removeSelectedIR(); }

void TPaginaIAVs::removeSelectedIR()
{
    for (QWidget* p : paineis(PaginaIRs))
        if (auto* t = qobject_cast<TPanelItem*>(p))
            t->ShowExclude();
}

// ---------------------------------------------------------------------------
// Saving the buttons

QCoro::Task<bool> TPaginaIAVs::SalvarItensIR()
{
    QList<QPointer<TPanelModificavel>> tiles;
    for (QWidget* p : paineis(PaginaIRs)) {
        auto* t = qobject_cast<TPanelModificavel*>(p);
        if (!t)
            continue;
        // A name still being typed is part of the button: commit it first (the
        // toolbar pictures take no focus, so the box has not lost it yet).
        if (t->EditNome && t->EditNome->hasFocus()) {
            t->EditExit();
            t->EditEnter();
        }
        if (t->Modificado())
            tiles << t;
    }
    if (tiles.isEmpty())
        co_return true;
    mostrarEspera(TextoSalvandoBotoes);
    TEsperaSalvar espera;
    auto falhou = std::make_shared<bool>(false);
    for (const auto& t : tiles) {
        if (!t)
            continue;
        t->Salva();
        if (t && t->isSaving()) {
            ++espera.restantes;
            auto* e = &espera;
            // One count per tile: its save ends, or the tile goes first.
            auto fim = std::make_shared<bool>(false);
            auto menos = [e, fim] {
                if (!*fim) {
                    *fim = true;
                    e->menosUm();
                }
            };
            connect(t, &TPanelItem::saveFinished, &espera, [menos, falhou](bool ok) {
                if (!ok)
                    *falhou = true;
                menos();
            });
            connect(t, &QObject::destroyed, &espera, menos);
        } else if (t && t->Modificado()) {
            *falhou = true; // refused at once (no service client, no record)
        }
    }
    if (espera.restantes > 0) {
        auto zerou = qCoro(&espera, &TEsperaSalvar::zerou);
        co_await zerou;
    }
    fecharEspera();
    co_return !*falhou;
}

QCoro::Task<> TPaginaIAVs::sairDosIRs(std::function<void()> destino)
{
    auto tarefa = SalvarItensIR();
    const bool salvos = co_await tarefa;
    // A button that could not be saved keeps the user here, its tile marked, to retry.
    if (salvos && destino)
        destino();
}

// ---------------------------------------------------------------------------
// Tiles

void TPaginaIAVs::ligarPainel(TIAVsCanaisIRsGatewayIRPanel* painel)
{
    painel->OnLearnButtonClick = [this](QObject* s, const std::shared_ptr<TIdObject>& d) { aprenderCodigoIr(s, d); };
    painel->OnDBButtonClick = [this](QObject* s, const std::shared_ptr<TIdObject>& d) { bancodadosCodigoIr(s, d); };
    painel->verificarClick = [this](QObject* s, const std::shared_ptr<TIdObject>& d) { VerificarIROnClick(s, d); };
    painel->verificarDepoisClick = [this](QObject* s, const std::shared_ptr<TIdObject>& d) {
        VerificarIRDepoisOnClick(s, d);
    };
    painel->OnIconClick = [this](QObject* s, const std::shared_ptr<TIdObject>& d) { painelIcones(s, d); };
}

void TPaginaIAVs::aprenderCodigoIr(QObject*, const std::shared_ptr<TIdObject>& Data)
{
    auto ir = std::dynamic_pointer_cast<Tiavsirs>(Data);
    if (!ir)
        return;
    executar(QStringLiteral("aprenderCodigoIr"), [this, ir]() -> QCoro::Task<> {
        auto t = fluxo_->aprenderCodigoIr(ir);
        co_await t;
    });
}

void TPaginaIAVs::bancodadosCodigoIr(QObject*, const std::shared_ptr<TIdObject>& Data)
{
    auto ir = std::dynamic_pointer_cast<Tiavsirs>(Data);
    if (!ir)
        return;
    executar(QStringLiteral("bancodadosCodigoIr"), [this, ir]() -> QCoro::Task<> {
        auto t = fluxo_->bancodadosCodigoIr(ir);
        co_await t;
    });
}

void TPaginaIAVs::VerificarIROnClick(QObject*, const std::shared_ptr<TIdObject>&) { mostrarEspera(textoSalvando); }

void TPaginaIAVs::VerificarIRDepoisOnClick(QObject*, const std::shared_ptr<TIdObject>&) { fecharEspera(); }

void TPaginaIAVs::painelIcones(QObject*, const std::shared_ptr<TIdObject>& Data)
{
    auto ir = std::dynamic_pointer_cast<Tiavsirs>(Data);
    if (!ir || !selectIcon_)
        return;
    auto* painel = qobject_cast<TPanelIR*>(ir->carousel_item.data());
    if (!painel)
        return;
    selectIcon_->abrir(painel, &sessao().imageList);
}

#include "PaginaIAVs.moc"
