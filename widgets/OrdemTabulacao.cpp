#include "widgets/OrdemTabulacao.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <algorithm>

namespace {

bool alcancavel(const QWidget* w, const QWidget* raiz)
{
    return w->isEnabled() && w->isVisibleTo(raiz) && (w->focusPolicy() & Qt::TabFocus)
        && !w->testAttribute(Qt::WA_TransparentForMouseEvents);
}

// The controls of w's subtree, in reading order (empty when none).
void coletar(QWidget* w, const QWidget* raiz, QList<QWidget*>& out)
{
    struct Filho {
        QWidget* w;
        QRect g;
        QList<QWidget*> controles;
    };
    QList<Filho> filhos;
    for (QObject* o : w->children()) {
        auto* c = qobject_cast<QWidget*>(o);
        if (!c || c->isWindow() || !c->isVisibleTo(raiz))
            continue;
        Filho f{c, c->geometry(), {}};
        if (alcancavel(c, raiz))
            f.controles.append(c);
        else
            coletar(c, raiz, f.controles);
        if (!f.controles.isEmpty())
            filhos.append(f);
    }
    std::stable_sort(filhos.begin(), filhos.end(), [](const Filho& a, const Filho& b) { return a.g.top() < b.g.top(); });
    // Rows: a child whose middle lies within the current row's height joins it.
    QList<QList<Filho>> linhas;
    int topo = 0, base = 0;
    for (const Filho& f : filhos) {
        const int meio = f.g.center().y();
        if (linhas.isEmpty() || meio < topo || meio >= base) {
            linhas.append(QList<Filho>());
            topo = f.g.top();
            base = f.g.bottom() + 1;
        } else {
            base = std::max(base, f.g.bottom() + 1);
        }
        linhas.last().append(f);
    }
    for (auto& linha : linhas) {
        std::stable_sort(linha.begin(), linha.end(), [](const Filho& a, const Filho& b) { return a.g.left() < b.g.left(); });
        for (const Filho& f : linha)
            out += f.controles;
    }
}

} // namespace

TOrdemTabulacao::TOrdemTabulacao(QWidget* janela, std::function<QWidget*()> pagina, QObject* parent)
    : QObject(parent), FJanela(janela), FPagina(std::move(pagina))
{
}

QList<QWidget*> TOrdemTabulacao::controles(QWidget* raiz)
{
    QList<QWidget*> out;
    if (raiz)
        coletar(raiz, raiz, out);
    return out;
}

bool TOrdemTabulacao::avancar(bool paraTras)
{
    QWidget* pagina = FPagina ? FPagina() : nullptr;
    const QList<QWidget*> lista = controles(pagina);
    if (lista.isEmpty())
        return false;
    const QWidget* foco = QApplication::focusWidget();
    int atual = -1;
    for (int i = 0; i < lista.size() && foco; ++i)
        if (lista[i] == foco || lista[i]->isAncestorOf(foco)) {
            atual = i;
            break;
        }
    const int n = int(lista.size());
    int alvo;
    if (atual < 0)
        alvo = paraTras ? n - 1 : 0;
    else
        alvo = (atual + (paraTras ? n - 1 : 1)) % n;
    lista[alvo]->setFocus(paraTras ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    return true;
}

bool TOrdemTabulacao::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() != QEvent::KeyPress || !watched->isWidgetType() || !FJanela)
        return QObject::eventFilter(watched, e);
    auto* k = static_cast<QKeyEvent*>(e);
    const Qt::KeyboardModifiers m = k->modifiers() & ~Qt::KeypadModifier;
    const bool tab = k->key() == Qt::Key_Tab && m == Qt::NoModifier;
    const bool backtab = (k->key() == Qt::Key_Backtab || k->key() == Qt::Key_Tab) && m == Qt::ShiftModifier;
    if (!tab && !backtab)
        return QObject::eventFilter(watched, e);
    auto* w = static_cast<QWidget*>(watched);
    if (w->window() != FJanela || QApplication::activePopupWidget())
        return QObject::eventFilter(watched, e);
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != FJanela)
        return QObject::eventFilter(watched, e);
    return avancar(backtab) || QObject::eventFilter(watched, e);
}
