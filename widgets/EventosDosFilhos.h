// Events of a child widget that change the area it covers in its parent.
#pragma once

#include <QEvent>

// Moved, resized, shown or hidden: the parent recomputes what depends on the
// area its children cover.
inline bool mudaAreaDoFilho(const QEvent* e)
{
    switch (e->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
        return true;
    default:
        return false;
    }
}
