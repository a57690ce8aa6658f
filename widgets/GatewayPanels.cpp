#include "widgets/GatewayPanels.h"

#include "model/Selecao.h"
#include "project/EdicaoProjeto.h"

namespace {

// The icon catalogue: the record's database, else the one the service's
// selection shows.
const TabelaIcones* catalogo(const TPanelItem* panel, const std::shared_ptr<TBancoDados>& db)
{
    if (db)
        return &db->licones;
    if (TEdicaoProjeto* e = panel->edicao())
        if (const auto atual = e->sel().current_bancodados)
            return &atual->licones;
    return nullptr;
}

// The tile's save: the record through the editing service.
template <class T>
TPanelItem::Salvamento salvarRegistro(std::shared_ptr<T> rec)
{
    return [rec](TEdicaoProjeto& e) { return e.salvarDoPainel(rec); };
}

std::shared_ptr<TBancoDados> bancoDe(const Tcentral* c) { return c ? c->bancodados_pai.lock() : nullptr; }

template <class Panel>
void mostrarIcone(Panel* panel, const TabelaIcones* icones, int iconesId)
{
    if (!icones)
        return;
    if (const auto icon = icones->findById(iconesId))
        panel->setImageName(icon->arquivo);
}

// icones_id from the icon list entry at the tile's ImageIndex.
int iconeDaLista(const TPanelItem* panel, int atual)
{
    const TImageListIcon* lista = panel->ImageListIcon();
    const int i = panel->ImageIndex();
    if (!lista || i < 0 || i >= lista->Count() || !lista->at(i))
        return atual;
    return lista->at(i)->ID;
}

// Every binding saves when its tile asks to.
template <class Panel>
void ligarSalvar(Panel* panel)
{
    panel->OnSave = [panel](QObject* s, const std::shared_ptr<TIdObject>& d) { panel->toSave(s, d); };
}

// Binds the record to the tile and shows its name; false when there is none.
template <class Panel, class T>
bool preencher(Panel* panel, const std::shared_ptr<T>& rec)
{
    panel->setDataObject(rec);
    if (!rec)
        return false;
    panel->setText(rec->nome);
    return true;
}

// Writes the tile's name (and, with ComIcone, the picture chosen from its icon
// list) back into the record; the record when it is to be saved now, that is
// once the tile is created.
template <bool ComIcone = false, class Panel>
auto gravar(Panel* panel) -> decltype(panel->getData())
{
    const auto rec = panel->getData();
    if (!rec)
        return nullptr;
    rec->nome = panel->Text();
    if constexpr (ComIcone)
        rec->icones_id = iconeDaLista(panel, rec->icones_id);
    return panel->created() ? rec : nullptr;
}
} // namespace

// --- centrals ---------------------------------------------------------------

TCentralGatewayIconPanel::TCentralGatewayIconPanel(QWidget* AOwner) : TPanelIcon(AOwner)
{
    ligarSalvar(this);
}

std::shared_ptr<Tcentral> TCentralGatewayIconPanel::getData() const
{
    return std::dynamic_pointer_cast<Tcentral>(FData);
}

void TCentralGatewayIconPanel::setData(std::shared_ptr<Tcentral> rec)
{
    if (!preencher(this, rec))
        return;
    mostrarIcone(this, catalogo(this, bancoDe(rec.get())), rec->icones_id);
}

void TCentralGatewayIconPanel::toSave(QObject*, const std::shared_ptr<TIdObject>&)
{
    if (const auto rec = gravar(this))
        iniciarSalvar(salvarRegistro(rec));
}

// --- devices ----------------------------------------------------------------

TDispositivoGatewayIconPanel::TDispositivoGatewayIconPanel(QWidget* AOwner) : TPanelIcon(AOwner)
{
    ligarSalvar(this);
}

std::shared_ptr<Tdispositivos> TDispositivoGatewayIconPanel::getData() const
{
    return std::dynamic_pointer_cast<Tdispositivos>(FData);
}

void TDispositivoGatewayIconPanel::setData(std::shared_ptr<Tdispositivos> rec)
{
    if (!preencher(this, rec))
        return;
    const auto central = rec->central_pai.lock();
    mostrarIcone(this, catalogo(this, bancoDe(central.get())), rec->icones_id);
}

void TDispositivoGatewayIconPanel::toSave(QObject*, const std::shared_ptr<TIdObject>&)
{
    if (const auto rec = gravar(this))
        iniciarSalvar(salvarRegistro(rec));
}

// --- IR blasters --------------------------------------------------------------

TIAVsGatewayIconPanel::TIAVsGatewayIconPanel(QWidget* AOwner) : TPanelIcon(AOwner)
{
    ligarSalvar(this);
}

std::shared_ptr<Tiavs> TIAVsGatewayIconPanel::getData() const { return std::dynamic_pointer_cast<Tiavs>(FData); }

void TIAVsGatewayIconPanel::setData(std::shared_ptr<Tiavs> rec)
{
    preencher(this, rec);
}

void TIAVsGatewayIconPanel::toSave(QObject*, const std::shared_ptr<TIdObject>&)
{
    if (const auto rec = gravar(this))
        iniciarSalvar(salvarRegistro(rec));
}

// --- IR channels ----------------------------------------------------------------

TIAVsCanaisGatewayIconPanel::TIAVsCanaisGatewayIconPanel(QWidget* AOwner) : TPanelIcon(AOwner)
{
    ligarSalvar(this);
}

std::shared_ptr<Tiavscanais> TIAVsCanaisGatewayIconPanel::getData() const
{
    return std::dynamic_pointer_cast<Tiavscanais>(FData);
}

void TIAVsCanaisGatewayIconPanel::setData(std::shared_ptr<Tiavscanais> rec)
{
    if (!preencher(this, rec))
        return;
    const auto iav = rec->iav_pai.lock();
    const auto central = iav ? iav->central_pai.lock() : nullptr;
    mostrarIcone(this, catalogo(this, bancoDe(central.get())), rec->icones_id);
}

void TIAVsCanaisGatewayIconPanel::toSave(QObject*, const std::shared_ptr<TIdObject>&)
{
    if (const auto rec = gravar(this))
        iniciarSalvar(salvarRegistro(rec));
}

// --- IR buttons ---------------------------------------------------------------

TIAVsCanaisIRsGatewayIRPanel::TIAVsCanaisIRsGatewayIRPanel(QWidget* AOwner) : TPanelIR(AOwner)
{
    ligarSalvar(this);
}

std::shared_ptr<Tiavsirs> TIAVsCanaisIRsGatewayIRPanel::getData() const
{
    return std::dynamic_pointer_cast<Tiavsirs>(FData);
}

void TIAVsCanaisIRsGatewayIRPanel::setData(std::shared_ptr<Tiavsirs> rec)
{
    preencher(this, rec);
}

void TIAVsCanaisIRsGatewayIRPanel::gravarNoRegistro() { gravar<true>(this); }

void TIAVsCanaisIRsGatewayIRPanel::toSave(QObject*, const std::shared_ptr<TIdObject>&)
{
    if (const auto rec = gravar<true>(this))
        iniciarSalvar(salvarRegistro(rec));
}

// --- curtains ---------------------------------------------------------------------

TCortinaPanel::TCortinaPanel(QWidget* AOwner) : TPanelCortina(AOwner)
{
    ligarSalvar(this);
}

std::shared_ptr<Tcargas> TCortinaPanel::getData() const { return std::dynamic_pointer_cast<Tcargas>(FData); }

void TCortinaPanel::setData(std::shared_ptr<Tcargas> rec)
{
    if (!preencher(this, rec))
        return;
    setEndereco(rec->mac);
}

void TCortinaPanel::gravarNoRegistro() { gravar<true>(this); }

void TCortinaPanel::toSave(QObject*, const std::shared_ptr<TIdObject>&)
{
    if (const auto rec = gravar<true>(this))
        iniciarSalvar(salvarRegistro(rec));
}
