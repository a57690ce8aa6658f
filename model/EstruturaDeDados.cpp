#include "model/EstruturaDeDados.h"

int TIdObject::synctype()
{
    if (id < 0) {
        id = -id;
        return 3;
    }
    return id == 0 ? 1 : 2;
}

int TabelaCentral::getIndexByMac(const QString& mac) const
{
    for (int i = 0; i < Count(); ++i)
        if (at(i) && at(i)->mac == mac)
            return i;
    return -1;
}

std::shared_ptr<Ticone> TabelaIcones::findById(int id) const
{
    for (const auto& icon : *this)
        if (icon && icon->id == id)
            return icon;
    return nullptr;
}

int TabelaDispositivos::getIndexByMac(int mac) const { return indexByIntMac(*this, mac); }

int TabelaIAVs::getIndexByMac(int mac) const { return indexByIntMac(*this, mac); }

int TImageListIcon::getIndexById(int id) const
{
    for (int i = 0; i < int(size()); ++i)
        if (at(i) && at(i)->ID == id)
            return i;
    return 0;
}
