/*
 * Connects the shared sector filter dialog to district heating. Its overrides read and write the
 * switch and the network list through the settings functions, fetch the rows to choose from and
 * pass changes on to the CUX_FW module. The table query is static, so it also works without a
 * dialog.
 */
#include "fernwaerme/navigation/cfwnetzfilter.h"

#include "fernwaerme/cfwthread.h"
#include "fernwaerme/cux_fw.h"
#include "fernwaerme/db/cfwdatabase.h"
#include "fernwaerme/db/fw_filtereinstellungen.h"
#include "fernwaerme/model/fw_bezeichner.h"

namespace {

// The local static creates the record on the first call; later calls return the same id.
KlassenId netzfilter_klasse()
{
    static const KlassenId record = orv_erzeuge_record("CFWNetzfilter");
    return record;
}

}  // namespace

CFWNetzfilter::CFWNetzfilter(QWidget* eltern, const QString&)
    : CSektorNetzfilter(eltern, {"ui_FWNetzfilter", "ui_FWNetzfilter", "CFWNetzfilter"})
{
    // Called in this constructor's body, because virtual calls made from the base constructor
    // would not yet reach the overrides of this class.
    fuelle();
}

CFWNetzfilter::~CFWNetzfilter() = default;

bool CFWNetzfilter::gib_netz_liste(std::set<CQString>& zeilen, bool alle, std::set<int>& ids)
{
    CFWDataBase* db = gib_fw_datenbank();
    SSektorNetzlisteSpalten namen;
    // Without a database object the names stay empty and a null connection is passed on, so the
    // shared function still runs and can build its rows from ids.
    if (db) {
        namen.tabelle = db->gib_tabellenname(e_t_FWnetze);
        const unsigned int spalten[] = {e_fn_r_id, e_fn_i_jahr, e_fn_s_evunr, e_fn_s_netz_nr, e_fn_s_netzname};
        // Position i in spalten fills position i in namen.spalten, so the order id, year,
        // operator, number, name must be kept.
        for (int i = 0; i < 5; ++i) namen.spalten[i] = db->gib_spaltenname(e_t_FWnetze, spalten[i]);
    }
    return gib_sektor_netz_liste(db ? db->gib_verbindung() : nullptr, namen, netzfilter_klasse(), "CFWNetzfilter",
                                 zeilen, alle, ids);
}

std::set<int> CFWNetzfilter::gib_netz_ids() { return gib_fw_netzfilter_ids(); }

bool CFWNetzfilter::lies_aktiv() const { return gib_fw_netzfilter_aktiv(); }

void CFWNetzfilter::schreibe_aktiv(bool aktiv) { setze_fw_netzfilter_aktiv(aktiv); }

QString CFWNetzfilter::lies_liste() const { return gib_fw_netzfilter_netze(); }

void CFWNetzfilter::schreibe_liste(const QString& liste) { setze_fw_netzfilter_netze(liste); }

bool CFWNetzfilter::lies_netze(std::set<CQString>& zeilen, bool alle, std::set<int>& ids)
{
    return gib_netz_liste(zeilen, alle, ids);
}

void CFWNetzfilter::datenabgleich()
{
    if (CUX_FW* modul = CUX_FW::gib_instanz()) modul->SlotDatenabgleich();
}

void CFWNetzfilter::filterstatus()
{
    if (CUX_FW* modul = CUX_FW::gib_instanz()) modul->SlotNetzFilterStatus();
}
