/*
 * Keeps the mutual pointers between a record and its viewers from dangling, whichever side is
 * destroyed first.
 */
#include "abwasser/model/cawiteminterface.h"

CAWListViewItemInterface::~CAWListViewItemInterface()
{
    if (fdatensatz)
        fdatensatz->loese_link(this);
}

void CAWListViewItemInterface::aktualisiere_anzeige(void*) {}
void CAWListViewItemInterface::pruefstatus_geaendert(int*) {}
void CAWListViewItemInterface::pruefergebnisse_geaendert(std::map<unsigned int, bool>*) {}
void CAWListViewItemInterface::aktualisiere_spalten() {}

CAWItemInterface::~CAWItemInterface()
{
    // Reaches the tree item only; a derived record with further viewers must release those in its
    // own destructor.
    loese_betrachter(baumeintrag);
    baumeintrag = nullptr;
}

void CAWItemInterface::loese_betrachter(CAWListViewItemInterface* betrachter)
{
    // The viewer may meanwhile show another record, whose link must stay.
    if (betrachter && betrachter->fdatensatz == this)
        betrachter->fdatensatz = nullptr;
}

void CAWItemInterface::loese_link(CAWListViewItemInterface* betrachter)
{
    if (baumeintrag == betrachter)
        baumeintrag = nullptr;
}
