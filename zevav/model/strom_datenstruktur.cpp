/*
 * Asks the registered service at each call and keeps no copy, so a description registered later
 * takes effect at once; hat_tabelle keeps unknown identifiers from reaching gib_tabelle.
 */
#include "zevav/model/strom_datenstruktur.h"

#include "zevav/model/netzxml_element.h"

#include "foundation/db/cdbdatenstruktur.h"

const CDBDatenstruktur* gib_db_datenstruktur()
{
    const SNetzXmlDienste& dienste = gib_netzxml_dienste();
    return dienste.datenstruktur ? dienste.datenstruktur() : nullptr;
}

const CDBTabelle* gib_db_tabelle(unsigned tabelle)
{
    const CDBDatenstruktur* struktur = gib_db_datenstruktur();
    if (!struktur || !struktur->hat_tabelle(tabelle)) return nullptr;
    return struktur->gib_tabelle(tabelle);
}
