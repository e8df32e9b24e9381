/*
 * Keeps the pointers between a record and its viewer consistent in both directions, so that
 * whichever is destroyed first leaves no pointer to itself behind.
 */
#include "fernwaerme/model/cfwiteminterface.h"

CFWListViewItemInterface::~CFWListViewItemInterface()
{
    if (fDatensatz)
        fDatensatz->loese_link(this);
}

void CFWListViewItemInterface::aktualisiere() {}

CFWItemInterface::~CFWItemInterface()
{
    loese_betrachter(flistviewitem);
    flistviewitem = nullptr;
}

void CFWItemInterface::setze_listviewitem(CFWListViewItemInterface* item)
{
    if (flistviewitem && flistviewitem != item)
        loese_betrachter(flistviewitem);
    flistviewitem = item;
    if (!item)
        return;
    // The former record must let go before fDatensatz is overwritten, because afterwards nothing
    // leads from the item back to it.
    if (item->fDatensatz && item->fDatensatz != this)
        item->fDatensatz->loese_link(item);
    item->fDatensatz = this;
}

// A viewer that has moved on to another record keeps its link, hence the comparison with this.
void CFWItemInterface::loese_betrachter(CFWListViewItemInterface* betrachter)
{
    if (betrachter && betrachter->fDatensatz == this)
        betrachter->fDatensatz = nullptr;
}

void CFWItemInterface::loese_link(CFWListViewItemInterface* betrachter)
{
    if (flistviewitem == betrachter)
        flistviewitem = nullptr;
}
