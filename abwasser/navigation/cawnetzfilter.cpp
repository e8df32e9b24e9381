/*
 * Ties the general network filter dialog to the sewage settings, the sewage database and the
 * module's slots. The overrides read and write the switch and the list text directly in the
 * settings, while gib_netz_liste is static and so can deliver the rows without a dialog.
 */
#include "abwasser/navigation/cawnetzfilter.h"

#include "abwasser/aw_registrierung.h"
#include "abwasser/cawthread.h"
#include "abwasser/cux_aw.h"
#include "abwasser/db/aw_filtereinstellungen.h"
#include "abwasser/db/cawdatabase.h"
#include "abwasser/model/aw_bezeichner.h"

namespace {

KlassenId netzfilter_klasse()
{
    // The local static creates the record on the first call, and later calls reuse it.
    static const KlassenId record = orv_erzeuge_record("CAWNetzfilter");
    return record;
}

}  // namespace

std::set<CQString> CAWNetzfilter::gib_netz_liste(bool alle, std::set<int>& ids, bool* gelesen)
{
    CAWDataBase* db = gib_aw_datenbank();
    SSektorNetzlisteSpalten namen;
    if (db) {
        namen.tabelle = db->gib_tabellenname(e_t_AWnetze);
        // The order fixes which column lands in which slot of namen.spalten, and the loop bound 5
        // must match the length of this array.
        const unsigned int spalten[] = {e_an_r_id, e_an_i_jahr, e_an_s_evunr, e_an_s_netz_nr, e_an_s_netzname};
        for (int i = 0; i < 5; ++i) namen.spalten[i] = db->gib_spaltenname(e_t_AWnetze, spalten[i]);
    }
    std::set<CQString> zeilen;
    const bool ok = gib_sektor_netz_liste(db ? db->gib_verbindung() : nullptr, namen, netzfilter_klasse(), "CAWNetzfilter",
                                          zeilen, alle, ids);
    if (gelesen) *gelesen = ok;
    return zeilen;
}

CAWNetzfilter::CAWNetzfilter(QWidget* eltern, const char*)
    : CSektorNetzfilter(eltern, {"ui_AWNetzfilter", "ui_AWNetzfilter", "CAWNetzfilter"})
{
    // Overrides of this class are reachable only after the base constructor has finished, so the
    // filling starts here.
    fuelle();
}

CAWNetzfilter::~CAWNetzfilter() = default;

bool CAWNetzfilter::lies_aktiv() const { return ist_aw_netzfilter_aktiv(); }

void CAWNetzfilter::schreibe_aktiv(bool aktiv) { setze_aw_netzfilter_aktiv(aktiv); }

QString CAWNetzfilter::lies_liste() const { return gib_aw_netzfilter_text(); }

void CAWNetzfilter::schreibe_liste(const QString& liste) { setze_aw_netzfilter_text(liste); }

bool CAWNetzfilter::lies_netze(std::set<CQString>& zeilen, bool alle, std::set<int>& ids)
{
    bool gelesen = false;
    zeilen = gib_netz_liste(alle, ids, &gelesen);
    return gelesen;
}

void CAWNetzfilter::datenabgleich()
{
    // Without a module the request is silently dropped.
    if (CUX_AW* modul = gib_aw_modul()) modul->SlotDatenabgleich();
}

void CAWNetzfilter::filterstatus()
{
    if (CUX_AW* modul = gib_aw_modul()) modul->SlotNetzFilterStatus();
}
