// What every carousel rebuild of the pages shares: tearing the tiles down
// and building one tile per record side by side.
#pragma once

#include "model/EstruturaDeDados.h"
#include "model/Selecao.h"
#include "widgets/PanelCarrossel.h"
#include "widgets/VelAdvScrollBox.h"

#include <QString>

#include <memory>

class TEdicaoProjeto;
class TPanelIcon;

namespace carrosseis {

// Clears the record's reference to its tile, whatever the record class.
void soltarPainel(TIdObject* rec);
// Takes every tile out of the carousel and destroys it (deferred: the tile
// may be the one whose event is running).
void destruirPaineis(TPanelCarrossel* car);
// The icon file of a record's icon id in the current icon list.
QString arquivoIcone(const TSelecao& sel, int icones_id);
// A decoration picture as the tile's icon.
void figuraDecoracao(TPanelIcon* p, const QString& nome);

template <class Rec, class Lista>
void soltarLista(Lista& lista)
{
    for (const auto& rec : lista)
        if (rec && rec->carousel_item) {
            if (auto* w = qobject_cast<QWidget*>(rec->carousel_item.data()))
                w->deleteLater();
            rec->carousel_item = nullptr;
        }
}

// The common rebuild: teardown, scroll reset, removal of the record being
// deleted, one tile per record side by side, each given the editing service
// it saves through.
template <class Rec, class Painel, class Pai, class Lista, class Configura>
void reconstruir(TPanelCarrossel* car, TSelecao& sel, TEdicaoProjeto& edicao, const std::shared_ptr<Pai>& atual,
                 const std::shared_ptr<Pai>& antigo, Lista lista, int top, Configura configura)
{
    // Every tile of the carousel goes, also when no old parent was given
    // (a refresh of the same parent must not leave stale tiles behind).
    if (antigo)
        soltarLista<Rec>(lista(*antigo));
    destruirPaineis(car);
    car->ResetScroll();
    if (auto* alvo = dynamic_cast<Rec*>(sel.ptodelete.get())) {
        if (antigo)
            lista(*antigo).removeRecord(alvo);
        if (atual)
            lista(*atual).removeRecord(alvo);
    }
    if (atual) {
        int x = 0;
        const auto registros = lista(*atual); // handlers may change the table
        for (const std::shared_ptr<Rec>& rec : registros) {
            if (!rec)
                continue;
            auto* p = new Painel(car->ScrollBoxCarrossel);
            p->setEdicao(&edicao); // before the record: its unsaved mark shows
            p->setData(rec);
            p->move(x, top);
            x += p->width();
            p->setCaption(QString());
            configura(p, rec);
            rec->carousel_item = p;
            p->setCreated(true);
            p->show();
        }
        car->ScrollBoxCarrossel->updateRange();
    }
}

} // namespace carrosseis
