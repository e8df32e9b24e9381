/*
 * Runs the schema rules over one year's networks, optionally for one operator and one schema
 * group, and returns how many passed, or -1 at the first failure, leaving later networks
 * unchecked.
 */
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/netzliste.h"
#include "zevav/model/netzpruefung.h"

#include <QString>

int CGGDatensaetze::pruefe_netze(uint32_t jahr, const CQString& evunummer, int auswahl)
{
    int anzahl = 0;
    for (const std::shared_ptr<CGGDatensatz>& netz : gib_netze_des_jahres(jahr)) {
        if (!evunummer.isEmpty() && netz->schluessel.evunummer != evunummer) continue;
        const bool oe = netz->ist_oe_schema();
        if (!(auswahl < 0 || (auswahl == 0 && !oe) || (auswahl == 1 && oe))) continue;
        QString text;
        if (!pruefe_netz(netz, text)) return -1;
        ++anzahl;
    }
    return anzahl;
}
