#include "widgets/GatewayPanels.h"

#include <stdexcept>

#include "model/Rio.h"

namespace {
TRio* g_rio = nullptr;
const TabelaIcones* g_icones = nullptr;

// Saves one record; the coroutine owns its copy of the record.
template <class T>
QCoro::Task<int> salvarRegistro(std::shared_ptr<T> rec)
{
    TRio* rio = TGatewayContexto::rio();
    if (!rio || !rec)
        throw std::runtime_error("no service client");
    co_return co_await rec->sync(*rio);
}

const TabelaIcones* catalogo(const std::shared_ptr<TBancoDados>& db)
{
    if (db)
        return &db->licones;
    return g_icones;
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
} // namespace

void TGatewayContexto::setRio(TRio* rio) { g_rio = rio; }
TRio* TGatewayContexto::rio() { return g_rio; }
void TGatewayContexto::setIcones(const TabelaIcones* icones) { g_icones = icones; }
const TabelaIcones* TGatewayContexto::icones() { return g_icones; }

// --- centrals ---------------------------------------------------------------

TCentralGatewayIconPanel::TCentralGatewayIconPanel(QWidget* AOwner) : TPanelIcon(AOwner)
{
    OnSave = [this](QObject* s, const std::shared_ptr<TIdObject>& d) { toSave(s, d); };
}

std::shared_ptr<Tcentral> TCentralGatewayIconPanel::getData() const
{
    return std::dynamic_pointer_cast<Tcentral>(FData);
}

void TCentralGatewayIconPanel::setData(std::shared_ptr<Tcentral> rec)
{
    setDataObject(rec);
    if (!rec)
        return;
    setText(rec->nome);
    mostrarIcone(this, catalogo(bancoDe(rec.get())), rec->icones_id);
}

void TCentralGatewayIconPanel::toSave(QObject*, const std::shared_ptr<TIdObject>&)
{
    const auto rec = getData();
    if (!rec)
        return;
    rec->nome = Text();
    if (created())
        iniciarSalvar([rec]() { return salvarRegistro(rec); });
}

// --- devices ----------------------------------------------------------------

TDispositivoGatewayIconPanel::TDispositivoGatewayIconPanel(QWidget* AOwner) : TPanelIcon(AOwner)
{
    OnSave = [this](QObject* s, const std::shared_ptr<TIdObject>& d) { toSave(s, d); };
}

std::shared_ptr<Tdispositivos> TDispositivoGatewayIconPanel::getData() const
{
    return std::dynamic_pointer_cast<Tdispositivos>(FData);
}

void TDispositivoGatewayIconPanel::setData(std::shared_ptr<Tdispositivos> rec)
{
    setDataObject(rec);
    if (!rec)
        return;
    setText(rec->nome);
    const auto central = rec->central_pai.lock();
    mostrarIcone(this, catalogo(bancoDe(central.get())), rec->icones_id);
}

void TDispositivoGatewayIconPanel::toSave(QObject*, const std::shared_ptr<TIdObject>&)
{
    const auto rec = getData();
    if (!rec)
        return;
    rec->nome = Text();
    if (created())
        iniciarSalvar([rec]() { return salvarRegistro(rec); });
}

// --- IR blasters --------------------------------------------------------------

TIAVsGatewayIconPanel::TIAVsGatewayIconPanel(QWidget* AOwner) : TPanelIcon(AOwner)
{
    OnSave = [this](QObject* s, const std::shared_ptr<TIdObject>& d) { toSave(s, d); };
}

std::shared_ptr<Tiavs> TIAVsGatewayIconPanel::getData() const { return std::dynamic_pointer_cast<Tiavs>(FData); }

void TIAVsGatewayIconPanel::setData(std::shared_ptr<Tiavs> rec)
{
    setDataObject(rec);
    if (rec)
        setText(rec->nome);
}

void TIAVsGatewayIconPanel::toSave(QObject*, const std::shared_ptr<TIdObject>&)
{
    const auto rec = getData();
    if (!rec)
        return;
    rec->nome = Text();
    if (created())
        iniciarSalvar([rec]() { return salvarRegistro(rec); });
}

// --- IR channels ----------------------------------------------------------------

TIAVsCanaisGatewayIconPanel::TIAVsCanaisGatewayIconPanel(QWidget* AOwner) : TPanelIcon(AOwner)
{
    OnSave = [this](QObject* s, const std::shared_ptr<TIdObject>& d) { toSave(s, d); };
}

std::shared_ptr<Tiavscanais> TIAVsCanaisGatewayIconPanel::getData() const
{
    return std::dynamic_pointer_cast<Tiavscanais>(FData);
}

void TIAVsCanaisGatewayIconPanel::setData(std::shared_ptr<Tiavscanais> rec)
{
    setDataObject(rec);
    if (!rec)
        return;
    setText(rec->nome);
    const auto iav = rec->iav_pai.lock();
    const auto central = iav ? iav->central_pai.lock() : nullptr;
    mostrarIcone(this, catalogo(bancoDe(central.get())), rec->icones_id);
}

void TIAVsCanaisGatewayIconPanel::toSave(QObject*, const std::shared_ptr<TIdObject>&)
{
    const auto rec = getData();
    if (!rec)
        return;
    rec->nome = Text();
    if (created())
        iniciarSalvar([rec]() { return salvarRegistro(rec); });
}

// --- IR buttons ---------------------------------------------------------------

TIAVsCanaisIRsGatewayIRPanel::TIAVsCanaisIRsGatewayIRPanel(QWidget* AOwner) : TPanelIR(AOwner)
{
    OnSave = [this](QObject* s, const std::shared_ptr<TIdObject>& d) { toSave(s, d); };
}

std::shared_ptr<Tiavsirs> TIAVsCanaisIRsGatewayIRPanel::getData() const
{
    return std::dynamic_pointer_cast<Tiavsirs>(FData);
}

void TIAVsCanaisIRsGatewayIRPanel::setData(std::shared_ptr<Tiavsirs> rec)
{
    setDataObject(rec);
    if (rec)
        setText(rec->nome);
}

void TIAVsCanaisIRsGatewayIRPanel::toSave(QObject*, const std::shared_ptr<TIdObject>&)
{
    const auto rec = getData();
    if (!rec)
        return;
    rec->nome = Text();
    rec->icones_id = iconeDaLista(this, rec->icones_id);
    if (created())
        iniciarSalvar([rec]() { return salvarRegistro(rec); });
}

// --- curtains ---------------------------------------------------------------------

TCortinaPanel::TCortinaPanel(QWidget* AOwner) : TPanelCortina(AOwner)
{
    OnSave = [this](QObject* s, const std::shared_ptr<TIdObject>& d) { toSave(s, d); };
}

std::shared_ptr<Tcargas> TCortinaPanel::getData() const { return std::dynamic_pointer_cast<Tcargas>(FData); }

void TCortinaPanel::setData(std::shared_ptr<Tcargas> rec)
{
    setDataObject(rec);
    if (!rec)
        return;
    setText(rec->nome);
    setEndereco(rec->mac);
}

void TCortinaPanel::toSave(QObject*, const std::shared_ptr<TIdObject>&)
{
    const auto rec = getData();
    if (!rec)
        return;
    rec->nome = Text();
    rec->icones_id = iconeDaLista(this, rec->icones_id);
    if (created())
        iniciarSalvar([rec]() { return salvarRegistro(rec); });
}
