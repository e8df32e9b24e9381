/*
 * Maintains a two-way link between a record and the item showing it, so that either may be
 * destroyed first. Each destructor clears the other side's pointer, and relinking detaches former
 * partners before the new pair is set.
 */
#include "wasser/model/cwasseriteminterface.h"

CWasserListViewItemInterface::~CWasserListViewItemInterface()
{
    if (fdatensatz)
        fdatensatz->loese_link(this);
}

void CWasserListViewItemInterface::aktualisiere(void*) {}

void CWasserListViewItemInterface::status_geaendert(int) {}

void CWasserListViewItemInterface::pruefergebnis_geaendert(const std::map<int, bool>&) {}

void CWasserListViewItemInterface::daten_geaendert() {}

CWasserItemInterface::~CWasserItemInterface()
{
    loese_betrachter(flistviewitem);
    flistviewitem = nullptr;
}

void CWasserItemInterface::setze_listviewitem(CWasserListViewItemInterface* item)
{
    if (flistviewitem && flistviewitem != item)
        loese_betrachter(flistviewitem);
    flistviewitem = item;
    if (!item)
        return;
    // Without this, the item's former record would keep pointing to an item that now shows
    // another.
    if (item->fdatensatz && item->fdatensatz != this)
        item->fdatensatz->loese_link(item);
    item->fdatensatz = this;
}

void CWasserItemInterface::loese_link(CWasserListViewItemInterface* betrachter)
{
    if (flistviewitem == betrachter)
        flistviewitem = nullptr;
}

void CWasserItemInterface::loese_betrachter(CWasserListViewItemInterface* betrachter)
{
    // An observer that has moved on to another record keeps its link.
    if (betrachter && betrachter->fdatensatz == this)
        betrachter->fdatensatz = nullptr;
}
