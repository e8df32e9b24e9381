/*
 * Runs the plausibility checks over the loaded gas faults and collects their findings as rows. A
 * run first turns the chosen filters into two conditions, then goes through the faults, completes
 * those read only in part, drops what the selection or the conditions exclude, and passes the
 * findings to the base class. That class asks gib_zelle for the remaining cells, which also runs
 * single check classes for the status columns. Opening and deleting start from a shown row and
 * look up its fault by net number, operator, year and fault number.
 */
#include "gas/evaluations/cgasauswertplausi_stoe.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/meldung.h"
#include "gas/db/cgasdatabase.h"
#include "gas/model/cgasmisc.h"
#include "gas/model/cgasnetz.h"
#include "gas/model/cgasnetzbetreiberdata.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/registrierung_gas.h"
#include "gas/plausi/gas_plausi.h"

#include <QCoreApplication>

ORV_KLASSE_DEF(CGasAuswertPlausi_Stoe, CGasAuswertPlausiBasis)

namespace {

CQString tr_(const char* text) { return CQString(QCoreApplication::translate("CGasAuswertPlausi_Stoe", text)); }

// Whether the check class passed, run on a scratch text; null for a class
// without a fault check.
QVariant regelwerk_status(CGasStoerung& st, int regelwerk)
{
    // The findings written here are thrown away; only the return value of the check becomes the
    // cell.
    CQString text;
    switch (regelwerk) {
    case 0: return plausi_bna(st, text, false);
    // No guiding of the form's inputs: this runs on the worker thread.
    case 1: return plausi_dvgw(st, text, false, true, false);
    case 2: return plausi_meldung(st, text);
    case 3: return plausi_evu(st, text);
    case 4: return plausi_statistik(st, text);
    default: return QVariant();
    }
}

}  // namespace

CGasAuswertPlausi_Stoe::CGasAuswertPlausi_Stoe(QObject* parent, const CQString& name)
    : CGasAuswertPlausiBasis(parent, name)
{
    setze_auswertungsnummer(NUMMER);
    floeschstatus = 0;
    std::vector<int> ids{CGasmisc::evall_evuname, e_gn_s_netzname, e_gs_b_DVGWrelevant, e_gs_b_BNArelevant};
    std::vector<int> gezeigt{CGasmisc::evall_serrtxt};
    // Customer version 1 gets two more columns, shown by default. The finding text is appended
    // after them, so it stays last in the catalogue.
    if (gib_ovmisc_kundenversion() == 1) {
        ids.insert(ids.end(), {e_gs_s_KC, e_gs_v_meld_zeit});
        gezeigt.insert(gezeigt.end(), {e_gs_s_KC, e_gs_v_meld_zeit});
    }
    ids.push_back(CGasmisc::evall_serrtxt);
    uebernimm_spalten(ids, gezeigt, true);

    loesche_auswahl_zwei();
    // Both filters have two entries, whose texts sit at the id and the id after it: 89 offers
    // texts 89 and 90, 91 offers 91 and 92. auswerten compares with the same texts to tell the
    // entries apart.
    for (int id : {89, 91}) {
        setze_auswahl_zwei(CGasmisc::gib_settingtext(id), false, id, 4, tr_("nur"), CQString());
        fuege_filtereintrag_an(CGasmisc::gib_settingtext(id + 1), id);
    }
    std::vector<SVariation> variationen{{2, false, false}, {1, true, true}, {5, true, true}};
    // Added between 5 and 6 because the groupings are offered in the order of this list.
    if (!ist_oesterreich_variante()) variationen.push_back({4, true, true});
    variationen.push_back({6, true, true});
    baue_variationen(variationen);
}

CGasAuswertPlausi_Stoe::~CGasAuswertPlausi_Stoe() = default;

CQString CGasAuswertPlausi_Stoe::lade_stoerung(CGasStoerung& st)
{
    CGasDataBase* db = gib_gas_datenbank();
    return db ? db->gib_dbstoerungen(st) : tr_("Fehler beim Lesen der Gasdaten aus der Datenbank");
}

bool CGasAuswertPlausi_Stoe::auswerten(int*)
{
    // -1 no condition, else the flag the fault must have.
    int bna = -1;
    int dvgw = -1;
    for (int i = 0; i < num_of_settings; ++i) {
        const unsigned kennung = gib_filterkennung(i);
        if ((kennung != 89 && kennung != 91) || !ist_filter_gewaehlt(i)) continue;
        const CQString wert = gib_filterwert(i);
        // Refers to the condition of the filter at hand: text 89 sets bna to 1, text 90 sets it to
        // 0, and another value leaves it as it was.
        int& bedingung = kennung == 89 ? bna : dvgw;
        if (wert == CGasmisc::gib_settingtext(static_cast<int>(kennung))) bedingung = 1;
        else if (wert == CGasmisc::gib_settingtext(static_cast<int>(kennung) + 1)) bedingung = 0;
    }
    starte_lauf(true);
    const std::vector<int> spalten = gib_gezeigte_spalten();
    for (CGasStoerung* st : CGasStoerung::geladene_stoerungen()) {
        if (fabbruch) break;
        if (!st) continue;
        bool in_auswahl = true;
        CGasAuswertSchluessel k;
        k = gib_zeilenschluessel_schema(k, st->gib_schluessel(), false, in_auswahl);
        k.fnetznr = st->gib_netznummer();
        k.ftext = st->gib_nummer();
        // Has to come before the conditions and checks below, which read the fault's fields. A
        // failed load is logged and costs only this fault; the run goes on with the next.
        if (!st->ist_komplett_eingelesen()) {
            const CQString fehler = lade_stoerung(*st);
            if (!fehler.isEmpty()) {
                protokolliere_meldung(E_SYNTAXFEHLER, gib_klassen_id(), CQString("auswerten"), fehler);
                zeige_protokollfenster();
                continue;
            }
        }
        if (!in_auswahl) continue;
        // With bna at 0 the right side is false, so a fault with the flag set is skipped and one
        // without it stays. At -1 the flag is not looked at.
        if (bna >= 0 && st->gib_bool(e_gs_b_BNArelevant) != (bna == 1)) continue;
        if (dvgw >= 0 && st->gib_bool(e_gs_b_DVGWrelevant) != (dvgw == 1)) continue;
        CQString text;
        pruefe_plausibilitaet(*st, text, false);
        // Three columns can advance the finding number here. With all three shown, the first
        // finding of the run gets number 3 and the second 6, so the numbers rise but are not
        // consecutive.
        fuege_befunde_ein(k, zerlege_befunde(text), spalten, [this, st](int id) { return gib_zelle(*st, id); },
                          {e_gs_s_KC, e_gs_v_meld_zeit});
    }
    beende_lauf();
    return true;
}

QVariant CGasAuswertPlausi_Stoe::gib_zelle(CGasStoerung& st, int id)
{
    // The distance from fspalten_basis is the check class: 5003 minus 5001 gives 2, which runs
    // plausi_meldung.
    if (id >= fspalten_basis) return regelwerk_status(st, id - fspalten_basis);
    switch (id) {
    case CGasmisc::evall_evuname: return QString(CGasNetzBetreiberData::gib_netzbetreibername(st.gib_evunummer()));
    // A fault without a net gets an empty name; the test keeps the null pointer from being used.
    case e_gn_s_netzname: return st.gib_netz() ? QString(st.gib_netz()->gib_string(e_gn_s_netzname)) : QString();
    case e_gs_b_DVGWrelevant:
    case e_gs_b_BNArelevant: return QString(st.gib_bool(id) ? tr_("ja") : tr_("nein"));
    case e_gs_s_KC: return QString(st.gib_string(e_gs_s_KC));
    case e_gs_v_meld_zeit: return st.gib_zeit(e_gs_v_meld_zeit).gib_qdatetime();
    default: return QVariant();
    }
}

CQString CGasAuswertPlausi_Stoe::lese_konfiguration() { return gib_sv_gas_auswertkonf_plausistoerung().gib_qwert(); }

void CGasAuswertPlausi_Stoe::schreibe_konfiguration(CQString text)
{
    gib_sv_gas_auswertkonf_plausistoerung().setze_qwert(text);
}

CGasStoerung* CGasAuswertPlausi_Stoe::finde_zeilenstoerung(int zeile)
{
    const SGasZeilenidentitaet z = lies_zeilenidentitaet(zeile);
    return CGasStoerung::gib_stoerung(z.netznr, z.evu, z.jahr, z.nummer);
}

void CGasAuswertPlausi_Stoe::zeige_maske(int zeile) { oeffne(finde_zeilenstoerung(zeile)); }

void CGasAuswertPlausi_Stoe::loesche_zeile(int zeile)
{
    // The callback uses the same lookup as zeige_maske, so a row leads to the same fault for
    // opening and for deleting.
    loesche_markierte(
        zeile, [this](int z) { return finde_zeilenstoerung(z); }, &CGasAuswertListenaktionen::loesche_ueber_modul);
}
