#include "wizard/Carrosseis.h"

#include "widgets/GatewayPanels.h"
#include "widgets/Imagens.h"

namespace carrosseis {

void soltarPainel(TIdObject* rec)
{
    if (!rec)
        return;
    if (auto* c = dynamic_cast<Tcentral*>(rec))
        c->carousel_item = nullptr;
    else if (auto* d = dynamic_cast<Tdispositivos*>(rec))
        d->carousel_item = nullptr;
    else if (auto* v = dynamic_cast<Tiavs*>(rec))
        v->carousel_item = nullptr;
    else if (auto* k = dynamic_cast<Tiavscanais*>(rec))
        k->carousel_item = nullptr;
    else if (auto* i = dynamic_cast<Tiavsirs*>(rec))
        i->carousel_item = nullptr;
    else if (auto* g = dynamic_cast<TCargaBase*>(rec))
        g->carousel_item = nullptr;
}

void destruirPaineis(TPanelCarrossel* car)
{
    if (!car)
        return;
    TVelAdvScrollBox* sb = car->ScrollBoxCarrossel;
    const QList<QWidget*> comps = sb->components();
    for (QWidget* p : comps) {
        if (auto* item = qobject_cast<TPanelItem*>(p))
            soltarPainel(item->Data().get());
        sb->FreeComponent(p);
    }
}

QString arquivoIcone(const TSelecao& sel, int icones_id)
{
    const TabelaIcones* icones = sel.current_listaicones;
    if (!icones && sel.current_bancodados)
        icones = &sel.current_bancodados->licones;
    if (!icones)
        return {};
    auto ic = icones->findById(icones_id);
    return ic ? ic->arquivo : QString();
}

void figuraDecoracao(TPanelIcon* p, const QString& nome)
{
    p->setImageName(nome);
    if (p->ImagemIcone().isNull())
        p->setImagemIcone(TImagens::decoracao(nome));
}

} // namespace carrosseis
