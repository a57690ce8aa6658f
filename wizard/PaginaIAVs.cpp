#include "wizard/PaginaIAVs.h"

#include <QLineEdit>

#include "cloud/CloudError.h"
#include "ir/ui/FluxoIR.h"
#include "model/NomesPadrao.h"
#include "project/Alocacao.h"
#include "project/EdicaoProjeto.h"
#include "widgets/GatewayPanels.h"
#include "widgets/PanelCarrossel.h"
#include "widgets/VelAdvScrollBox.h"
#include "widgets/formImageSelect.h"

#include <QLabel>

#include <qcoro/qcorosignal.h>

namespace {
const QString kSalvando = QStringLiteral("Salvando no servidor. Aguarde.");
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

TPaginaIAVs::TPaginaIAVs(TMainEstrutura& w) : TPagina(w)
{
    ligar(QStringLiteral("ImageToolIAVInicio"), [this] { w_.goDispositivos(); });
    ligar(QStringLiteral("ImageToolIAVVoltar"), [this] { w_.PreviousPageButtonClick(); });
    ligar(QStringLiteral("ImageToolIAVAvancar"), [this] { w_.goCameras(); });

    ligar(QStringLiteral("ImageToolControlesInicio"), [this] { w_.goDispositivos(); });
    ligar(QStringLiteral("ImageToolControlesVoltar"), [this] { w_.goDispositivos(); });
    ligar(QStringLiteral("ImageToolControlesApagar"), [this] { RemoveSelectedCanalClick(); });
    ligarAcao(QStringLiteral("ImageToolControlesAdicionar"), [this] { return addNewCanal(); });
    ligar(QStringLiteral("ImageToolControlesAvancar"), [this] { w_.goCameras(); });

    // Every way out of page 6 saves the modified buttons first.
    ligarAcao(QStringLiteral("ImageToolIRsInicio"), [this] { return sairDosIRs([this] { w_.goDispositivos(); }); });
    ligarAcao(QStringLiteral("ImageToolIRsVoltar"),
              [this] { return sairDosIRs([this] { w_.PreviousPageButtonClick(); }); });
    ligar(QStringLiteral("ImageToolIRsApagar"), [this] { RemoveSelectedIRClick(); });
    ligarAcao(QStringLiteral("ImageToolIRsAdicionar"), [this] { return addNewIR(); });
    ligar(QStringLiteral("ImageToolIRsAvancar"), [this] { w_.ImageToolIRsAvancarClick(); });

    // The IR dialogs and the icon chooser: created once, reused.
    fluxo_ = new TFluxoIR(w_.link(), w_.sel(), &w_);
    fluxo_->setObjectName(QStringLiteral("FluxoIR"));
    fluxo_->setListaIcones(&w_.sessao().imageList);
    fluxo_->mensagem = [this](const QString& m) { w_.mostrarMensagem(m, QStringLiteral("Orvik")); };
    selectIcon_ = new TfrmSelectIcon(&w_);
}

TPaginaIAVs::~TPaginaIAVs() = default;

// ---------------------------------------------------------------------------
// Opening

void TPaginaIAVs::ScrollBoxIAVsOnClick(QObject*, std::shared_ptr<Tiavs> Data)
{
    w_.sel().old_iav = w_.sel().current_iav;
    w_.sel().current_iav = Data;
    w_.makeScrollBoxIAVsCanais();
    w_.sel().old_iav = nullptr;
    w_.goToCanal();
}

void TPaginaIAVs::ScrollBoxIAVsCanaisOnClick(QObject*, std::shared_ptr<Tiavscanais> Data)
{
    auto& s = w_.sel();
    s.old_canal = s.current_canal;
    w_.mostrarEspera(kComunicando);
    s.current_canal = Data;
    // The channel's blaster is the one whose keys new buttons share.
    if (Data)
        if (auto v = Data->iav_pai.lock())
            s.current_iav = v;
    w_.makeScrollBoxIAVsCanaisIRs();
    if (w_.TextNameControle)
        w_.TextNameControle->setText(Data ? Data->nome : QString());
    s.old_canal = nullptr;
    w_.goToIR();
    w_.fecharEspera();
}

// ---------------------------------------------------------------------------
// Adding

void TPaginaIAVs::soltarPaineis(int pagina)
{
    TPanelCarrossel* car = w_.carrossel(pagina);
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
    w_.executar(QStringLiteral("AdicionarCanaisClick"), [this] { return addNewCanal(); });
}

QCoro::Task<> TPaginaIAVs::addNewCanal()
{
    auto& s = w_.sel();
    const auto iav = s.current_iav;
    if (!iav)
        co_return;
    s.old_iav = iav;
    w_.mostrarEspera(kSalvando);
    soltarPaineis(PaginaControles);
    // Not stored, the channel stays marked unsaved: opening it saves it again.
    auto tarefa = w_.edicao().incluirCanal(iav);
    const TInclusao<Tiavscanais> novo = co_await tarefa;
    w_.makeScrollBoxIAVsCanais();
    w_.fecharEspera();
    if (!novo.resultado)
        w_.mostrarMensagem(novo.resultado.mensagem(), QStringLiteral("Orvik"));
}

void TPaginaIAVs::AdicionarIRClick()
{
    w_.executar(QStringLiteral("AdicionarIRClick"), [this] { return addNewIR(); });
}

QCoro::Task<> TPaginaIAVs::addNewIR()
{
    auto& s = w_.sel();
    const auto canal = s.current_canal;
    if (!canal)
        co_return;
    w_.mostrarEspera(kSalvando);
    s.old_canal = canal;
    // Not stored, the button stays visibly unsaved (its save picture shown):
    // the save picture and every way out of the page insert it again.
    auto tarefa = w_.edicao().incluirIR(canal, blasterAtual());
    const TInclusao<Tiavsirs> novo = co_await tarefa;
    w_.makeScrollBoxIAVsCanaisIRs();
    w_.fecharEspera();
    if (!novo.resultado)
        w_.mostrarMensagem(novo.resultado.mensagem(), QStringLiteral("Orvik"));
}

int TPaginaIAVs::GetIRID(const Tiavs* iav)
{
    return TAlocacao::teclaIR(iav);
}

std::shared_ptr<Tiavs> TPaginaIAVs::blasterAtual() const
{
    const auto& s = w_.sel();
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
    for (QWidget* p : w_.paineis(PaginaControles))
        if (auto* t = qobject_cast<TPanelItem*>(p))
            t->ShowExclude();
}

void TPaginaIAVs::RemoveSelectedIRClick() { removeSelectedIR(); }

void TPaginaIAVs::removeSelectedIR()
{
    for (QWidget* p : w_.paineis(PaginaIRs))
        if (auto* t = qobject_cast<TPanelItem*>(p))
            t->ShowExclude();
}

void TPaginaIAVs::RemoveSelectedIAVClick() { removeSelectedIAV(); }

void TPaginaIAVs::removeSelectedIAV()
{
    for (QWidget* p : w_.paineis(PaginaIAVs))
        if (auto* t = qobject_cast<TPanelItem*>(p))
            t->ShowExclude();
}

// ---------------------------------------------------------------------------
// Saving the buttons

QCoro::Task<bool> TPaginaIAVs::SalvarItensIR()
{
    QList<QPointer<TPanelModificavel>> tiles;
    for (QWidget* p : w_.paineis(PaginaIRs)) {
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
    w_.mostrarEspera(TextoSalvandoBotoes);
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
    w_.fecharEspera();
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

void TPaginaIAVs::anexarPainel(TIAVsGatewayIconPanel*, const std::shared_ptr<Tiavs>&)
{
}

void TPaginaIAVs::anexarPainel(TIAVsCanaisGatewayIconPanel*, const std::shared_ptr<Tiavscanais>&)
{
}

void TPaginaIAVs::anexarPainel(TIAVsCanaisIRsGatewayIRPanel* painel, const std::shared_ptr<Tiavsirs>&)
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
    w_.executar(QStringLiteral("aprenderCodigoIr"), [this, ir]() -> QCoro::Task<> {
        auto t = fluxo_->aprenderCodigoIr(ir);
        co_await t;
    });
}

void TPaginaIAVs::bancodadosCodigoIr(QObject*, const std::shared_ptr<TIdObject>& Data)
{
    auto ir = std::dynamic_pointer_cast<Tiavsirs>(Data);
    if (!ir)
        return;
    w_.executar(QStringLiteral("bancodadosCodigoIr"), [this, ir]() -> QCoro::Task<> {
        auto t = fluxo_->bancodadosCodigoIr(ir);
        co_await t;
    });
}

void TPaginaIAVs::VerificarIROnClick(QObject*, const std::shared_ptr<TIdObject>&) { w_.mostrarEspera(kSalvando); }

void TPaginaIAVs::VerificarIRDepoisOnClick(QObject*, const std::shared_ptr<TIdObject>&) { w_.fecharEspera(); }

void TPaginaIAVs::painelIcones(QObject*, const std::shared_ptr<TIdObject>& Data)
{
    auto ir = std::dynamic_pointer_cast<Tiavsirs>(Data);
    if (!ir || !selectIcon_)
        return;
    auto* painel = qobject_cast<TPanelIR*>(ir->carousel_item.data());
    if (!painel)
        return;
    selectIcon_->abrir(painel, &w_.sessao().imageList);
}

#include "PaginaIAVs.moc"
