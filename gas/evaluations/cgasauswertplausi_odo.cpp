/*
 * Checks the odorisation records held in memory and gives a row to each finding. The run builds
 * the row key of a record, lets the plausibility check write its findings into one text, and hands
 * that text, split up, to the base class, which fills the rows. Opening the form goes the other
 * way: year, operator and net number are read from a shown row and the record is searched for
 * again.
 */
#include "gas/evaluations/cgasauswertplausi_odo.h"

#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/widgets/guihilfen.h"
#include "gas/cux_gas.h"
#include "gas/gas_registrierung.h"
#include "gas/model/cgasmisc.h"
#include "gas/model/codorierung.h"
#include "gas/model/codorierungen.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/registrierung_gas.h"
#include "gas/plausi/gas_plausi.h"

ORV_KLASSE_DEF(CGasAuswertPlausi_Odo, CGasAuswertPlausiBasis)

CGasAuswertPlausi_Odo::CGasAuswertPlausi_Odo(QObject* parent, const CQString& name)
    : CGasAuswertPlausiBasis(parent, name)
{
    setze_auswertungsnummer(NUMMER);
    // Both columns are offered, but only the finding text is shown by default; false leaves out
    // the status columns of the check classes.
    uebernimm_spalten({e_gno_s_netzname, CGasmisc::evall_serrtxt}, {CGasmisc::evall_serrtxt}, false);
    loesche_auswahl_zwei();
    baue_variationen({{2, false, true}, {1, true, true}, {5, true, true}});
}

CGasAuswertPlausi_Odo::~CGasAuswertPlausi_Odo() = default;

bool CGasAuswertPlausi_Odo::auswerten(int*)
{
    starte_lauf(false);
    const std::vector<int> spalten = gib_gezeigte_spalten();
    for (COdorierung* odorierung : COdorierungen::gib_alle()) {
        // An abort only ends the loop: beende_lauf still runs, so the row count matches the rows
        // collected so far.
        if (fabbruch) break;
        if (!odorierung) continue;
        bool zaehlt = false;
        CGasAuswertSchluessel k;
        k = gib_satz_zeilenschluessel(k, odorierung, zaehlt);
        if (!zaehlt) continue;
        CQString text;
        pruefe_plausibilitaet(*odorierung, text);
        // The finding text is filled in by fuege_befunde_ein itself, so the callback has to know
        // only the net name.
        fuege_befunde_ein(k, zerlege_befunde(text), spalten, [odorierung](int id) -> QVariant {
            if (id == e_gno_s_netzname) return QString(odorierung->gib_string(e_gno_s_netzname));
            return QVariant();
        });
    }
    beende_lauf();
    return true;
}

CQString CGasAuswertPlausi_Odo::lese_konfiguration() { return gib_sv_gas_auswertkonf_plausiodo().gib_qwert(); }

void CGasAuswertPlausi_Odo::schreibe_konfiguration(CQString text) { gib_sv_gas_auswertkonf_plausiodo().setze_qwert(text); }

CQString CGasAuswertPlausi_Odo::gib_text_maske() { return tr("Maske des Netzes aufschalten"); }

COdorierung* CGasAuswertPlausi_Odo::finde_zeilenodorierung(int zeile)
{
    const SGasZeilenidentitaet z = lies_zeilenidentitaet(zeile);
    // A negative year would become a huge one in the unsigned cast below.
    if (z.jahr <= 0) return nullptr;
    for (COdorierung* o : COdorierungen::gib_liste_jahr_evu(static_cast<unsigned>(z.jahr), z.evu))
        if (o && (z.netznr.isEmpty() || o->gib_schluessel().gib_netznummer() == z.netznr)) return o;
    return nullptr;
}

void CGasAuswertPlausi_Odo::zeige_maske(int zeile)
{
    COdorierung* odorierung = finde_zeilenodorierung(zeile);
    CUX_Gas* modul = gib_gas_modul();
    if (!odorierung || !modul) {
        signalton();
        return;
    }
    modul->zeige_odorierung(odorierung, false);
}
