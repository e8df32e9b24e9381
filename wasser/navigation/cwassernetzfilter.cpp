/*
 * Ties the shared network filter dialog to the water data. The overrides hand the switch and the
 * network list to the stored filter settings, and lies_netze leads to gib_netz_liste, which
 * gathers the table and column names and leaves the reading to gib_sektor_netz_liste.
 */
#include "wasser/navigation/cwassernetzfilter.h"

#include "wasser/cux_wasser.h"
#include "wasser/db/cwasserdatabase.h"
#include "wasser/db/wasser_filtereinstellungen.h"
#include "wasser/model/wasser_bezeichner.h"
#include "wasser/model/wasser_zugriffe.h"

namespace {

KlassenId netzfilter_klasse()
{
    // The static makes the record class once, on the first call; later calls return the same id.
    static const KlassenId record = orv_erzeuge_record("CWasserNetzfilter");
    return record;
}

}  // namespace

CWasserNetzfilter::CWasserNetzfilter(QWidget* eltern, const QString&)
    : CSektorNetzfilter(eltern, {"ui_WasserNetzfilter", "ui_WasserNetzfilter", "CWasserNetzfilter"})
{
    // Called here because the overrides of this class are not yet in effect while the base
    // constructor runs.
    fuelle();
}

CWasserNetzfilter::~CWasserNetzfilter() = default;

bool CWasserNetzfilter::gib_netz_liste(std::set<CQString>& zeilen, bool alle, std::set<int>& ids)
{
    CWasserDataBase* db = gib_wasser_datenbank();
    SSektorNetzlisteSpalten namen;
    if (db) {
        namen.tabelle = db->gib_tabellenname(e_t_wassernetze);
        const unsigned int spalten[] = {e_wn_r_id, e_wn_i_jahr, e_wn_s_evunr, e_wn_s_netz_nr, e_wn_s_netzname};
        // The position in the array carries the meaning: id, year, operator, number, name. Without
        // a database the names stay empty and a null connection is passed on.
        for (int i = 0; i < 5; ++i) namen.spalten[i] = db->gib_spaltenname(e_t_wassernetze, spalten[i]);
    }
    return gib_sektor_netz_liste(db ? db->gib_verbindung() : nullptr, namen, netzfilter_klasse(), "CWasserNetzfilter",
                                 zeilen, alle, ids);
}

bool CWasserNetzfilter::lies_aktiv() const { return ist_netzfilter_aktiv(); }

void CWasserNetzfilter::schreibe_aktiv(bool aktiv) { setze_wassernetzfilter_aktiv(aktiv); }

QString CWasserNetzfilter::lies_liste() const { return gib_wassernetzfilter_netze(); }

void CWasserNetzfilter::schreibe_liste(const QString& liste) { setze_wassernetzfilter_netze(liste); }

bool CWasserNetzfilter::lies_netze(std::set<CQString>& zeilen, bool alle, std::set<int>& ids)
{
    return gib_netz_liste(zeilen, alle, ids);
}

void CWasserNetzfilter::datenabgleich()
{
    // Without a module instance the request is dropped silently.
    if (CUX_Wasser* modul = CUX_Wasser::gib_instanz()) modul->SlotDatenabgleich();
}

void CWasserNetzfilter::filterstatus()
{
    if (CUX_Wasser* modul = CUX_Wasser::gib_instanz()) modul->SlotNetzFilterStatus();
}
