/*
 * Turns the yearly odorisation records into result rows. The constructor offers the columns, fixes
 * where the status ids start and lets the base build the choice lists. auswerten has the base
 * prepare the run and hands its sequence flag to berechne_ergebnis, which forms a key per record
 * and merges the cells into fzellen through a CZeilensammler. The base delivers the rows from
 * there, and zeige_maske goes the way back from a shown row to its record.
 */
#include "gas/evaluations/cgasauswertodorierung.h"

#include "gas/cux_gas.h"
#include "gas/evaluations/cgasauswertnetz_zellen.h"
#include "gas/gas_registrierung.h"
#include "gas/model/cgasdatenbankzugriff.h"
#include "gas/model/cgasmisc.h"
#include "gas/model/codorierung.h"
#include "gas/model/codorierungen.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/registrierung_gas.h"

#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/widgets/guihilfen.h"

ORV_KLASSE_DEF(CGasAuswertOdorierung, CGasAuswertNetzBasis)

using namespace gas_netzzellen;

namespace {

// The 112 selectable columns of the odorisation table, in the order offered.
QVector<CBasisAuswertungen::Ergebnis> odorierung_spalten()
{
    // The appends add up to 7 + 1 + 7 * 11 + 26 + 1 = 112. An odorant's ids are basis + o, so the
    // third one (o = 2) gets 716, 723, 730 and so on.
    QVector<CBasisAuswertungen::Ergebnis> spalten;
    for (int id : {15, 703, 704, 705, 706, 707, 712}) spalten.append({id, false});
    spalten.append({static_cast<int>(e_gno_i_anzahl_ha), true});
    // Per odorant: used, period from and to, min, mean, max and dosing of
    // the first series, then of the second.
    for (int o = 0; o < 7; ++o)
        for (int basis : {714, 721, 728, 735, 742, 749, 778, 756, 763, 770, 785}) spalten.append({basis + o, false});
    // Measuring points and measurements, then own and service-provider
    // measurements (Scentinel E has none of these two).
    for (int id = 792; id <= 817; ++id) spalten.append({id, false});
    spalten.append({static_cast<int>(e_gno_x_kommentar), false});
    return spalten;
}

}  // namespace

CGasAuswertOdorierung::CGasAuswertOdorierung(QObject* parent, const CQString& name) : CGasAuswertNetzBasis(parent, name)
{
    setze_auswertungsnummer(NUMMER);
    ergall = odorierung_spalten();
    erg_all = ergall.size();
    // Starting one above the highest catalogue number keeps status ids and catalogue ids apart.
    // The distance from the start is the check kind: a highest number of 900 would give the start
    // 901 and the column 902 for kind 1.
    fstatusspalten_start = static_cast<int>(gib_hoechste_ergebnisnummer()) + 1;
    if (ist_plausi_klasse_aktiv(1)) {
        ergall.append({fstatusspalten_start + 1, true});
        erg_all = ergall.size();
    }
    // Has to come last, as it derives the shown columns from the finished ergall.
    baue_auswahl(false);
}

CGasAuswertOdorierung::~CGasAuswertOdorierung() = default;

bool CGasAuswertOdorierung::auswerten(int*) { return berechne_ergebnis(bereite_lauf_vor()); }

bool CGasAuswertOdorierung::berechne_ergebnis(bool seq)
{
    const bool je_netz = ffiltersatz.fnetznr.isEmpty();
    const CDBTabelle* tabelle = gas_netzzellen::gib_odorierung_tabelle();
    fzellen.clear();
    fzeile = fzellen.end();
    num_of_rows = 0;
    // The collector keeps iterators into fzellen, so the map is emptied before it is created and
    // changed only through it during the loop.
    CZeilensammler sammler(fzellen);
    for (COdorierung* odorierung : COdorierungen::gib_alle()) {
        // An abort ends only the loop: the rows merged so far stay and are counted, and the result
        // is still true.
        if (fabbruch) break;
        bool zaehlt = false;
        CGasAuswertSchluessel k;
        k = gib_satz_zeilenschluessel(k, odorierung, zaehlt);
        if (!zaehlt) continue;
        if (seq) k.fzeilennr = gib_zeilennummer(k);
        sammler.fuege_hinzu(k, odorierung_zellen(*odorierung, erg_typ,
                                                 static_cast<unsigned>(fstatusspalten_start), je_netz, tabelle));
    }
    num_of_rows = static_cast<int>(fzellen.size());
    fzeile = fzellen.end();
    return true;
}

CQString CGasAuswertOdorierung::lese_konfiguration() { return gib_sv_gas_auswertkonf_odorierung().gib_qwert(); }

void CGasAuswertOdorierung::schreibe_konfiguration(CQString text)
{
    gib_sv_gas_auswertkonf_odorierung().setze_qwert(text);
}

CQString CGasAuswertOdorierung::gib_text_maske() { return tr("Maske des Netzes aufschalten"); }

void CGasAuswertOdorierung::zeige_maske(int zeile)
{
    const SZeilennetz z = lies_zeilennetz(*this, zeile);
    // Exactly the row's record: a row over several nets names none.
    COdorierung* odorierung = nullptr;
    // Without a year there is no search; odorierung stays null and only the signal sounds.
    if (z.jahr > 0) {
        for (COdorierung* o : COdorierungen::gib_liste_jahr_evu(static_cast<unsigned>(z.jahr), z.evu)) {
            if (o->gib_schluessel().gib_netznummer() == z.netznr) {
                odorierung = o;
                break;
            }
        }
    }
    CUX_Gas* modul = gib_gas_modul();
    if (!odorierung || !modul) {
        signalton();
        return;
    }
    modul->zeige_odorierung(odorierung, false);
}
