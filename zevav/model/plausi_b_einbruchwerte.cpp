/*
 * Copies the columns the dip rules read out of one voltage dip into a plain struct, so that
 * pruefe_b_einbruch_werte judges values and never needs the record.
 */
#include "zevav/model/plausi_b_nach_stufen.h"

#include "zevav/model/spannungseinbruch.h"

SEinbruchWerte gib_einbruch_werte(const CSpannungseinbruch& einbruch)
{
    SEinbruchWerte w;
    w.beginn = einbruch.gib_zeit(CSpannungseinbruch::SPALTE_BEGINN);
    // An int holds 99999999 without loss, so the later comparison with NG still works.
    w.dauer = einbruch.gib_uint(CSpannungseinbruch::SPALTE_DAUER, true);
    w.restspannung = einbruch.gib_double(CSpannungseinbruch::SPALTE_RESTSPANNUNG, true);
    w.werkslast = einbruch.gib_double(CSpannungseinbruch::SPALTE_WERKSLAST, true);
    w.werkslastausfall = einbruch.gib_double(CSpannungseinbruch::SPALTE_WERKSLASTAUSFALL, true);
    w.abgaenge = einbruch.gib_uint(CSpannungseinbruch::SPALTE_LV_ABGAENGE, true);
    w.abgaenge_netz = einbruch.gib_uint(CSpannungseinbruch::SPALTE_LV_ABGAENGE_NETZ, true);
    return w;
}
