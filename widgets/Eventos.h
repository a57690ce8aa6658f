// Event types of the visual components.
#pragma once

#include <QObject>

#include <functional>
#include <memory>

class TIdObject;

// Plain notification: the control that raised it.
using TNotifyEvent = std::function<void(QObject* Sender)>;

// Tile notification: the tile that raised it and the record bound to it
// (null when the tile has no record). Handlers cast Data to the record class
// (std::dynamic_pointer_cast<Tcentral>(Data)).
using TReflexiveNotifyEvent = std::function<void(QObject* Sender, const std::shared_ptr<TIdObject>& Data)>;
