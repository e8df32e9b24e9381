/*
 * Holds the closing rules: force majeure, the mix of outage types over all locations, the cause
 * fields of the locations and the voltage dips of scheme I. Customer version and year decide which
 * groups run. The force-majeure step also edits the collected text by taking out "G0,", so it has
 * to follow the rules whose messages may contain it.
 */
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/plausi_b_nach_stufen.h"
#include "zevav/model/cstoerungen.h"

using namespace plausi_b;
using namespace plausi_feld;

namespace {

bool ohne_ausfallart(const CStoerung& st, std::initializer_list<const char*> codes)
{
    // Also true for a fault without locations, so the rules that demand a type report such a fault
    // too.
    return zaehle_ausfallarten(st, codes) == 0;
}

// A place name that ends right after the postal code and its colon.
bool ist_unvollstaendiger_ortstext(const QString& text)
{
    const int doppelpunkt = text.indexOf(QLatin1Char(':'));
    // For an empty text both indexOf and size - 1 give -1, so the test for >= 0 is needed to keep
    // them from matching. In "12345: Ort" the colon is at 5 and the last index is 9, so the text
    // counts as complete.
    return enthaelt_postleitzahl(text) && doppelpunkt >= 0 && doppelpunkt == text.size() - 1;
}

void pruefe_hoehere_gewalt(SPlausiB& p)
{
    CStoerung& st = p.stoerung;
    const bool zulaessig = st.ist_hoehere_gewalt_zulaessig();
    if (st.ist_hoehere_gewalt()) {
        if (!zulaessig) p.melde(E_REGELWERK_B, p.modusregel ? "R129B" : p.ab_2012 ? "R129A" : "R129");
        const QString text = st.gib_naturkatastrophe();
        if (text.isEmpty() ||
            (gib_kundenversion() == 1 && st.gib_jahr() > 2015 && ist_unvollstaendiger_ortstext(text)))
            p.melde(E_REGELWERK_B, "I141");
    }
    if (st.gib_anlass() == 45) p.melde(E_REGELWERK_B, "S04");
    // Without the mode rule the constraints of this field are left untouched.
    if (p.modusregel) verlange_oder_sperre(st.feingabe_hoehere_gewalt, zulaessig, 826, 826);
}

void pruefe_ausfallarten(SPlausiB& p)
{
    const CStoerung& st = p.stoerung;
    const int auswirkung = st.gib_auswirkung();
    if (!ist_fehlbedienung(st)) {
        const int orte = static_cast<int>(st.gib_fehlerorte().size());
        // Without the test for orte > 0, a fault with no locations would match as 0 == 0.
        if (orte > 0 && zaehle_ausfallarten(st, {"9"}) == orte) p.melde(E_REGELWERK_B, "R154");
        if ((auswirkung == 18 || auswirkung == 19) && ohne_ausfallart(st, {"2", "U", "8", "F"}))
            p.melde(E_REGELWERK_B, "R156");
        if (p.ab_2012 && (auswirkung == 1 || auswirkung == 3) && ohne_ausfallart(st, {"0"}))
            p.melde(E_REGELWERK_B, "R157");
    }
    // This rule stands outside the block above, so a maloperation is not exempt from it.
    if (eins_von(auswirkung, {2, 4, 5, 6, 12, 13, 14}) && ohne_ausfallart(st, {"1", "2", "4", "5", "F"}))
        p.melde(E_REGELWERK_B, "R155");
}

void pruefe_ursachenfelder(SPlausiB& p)
{
    const bool geplant = ist_geplant(p.stoerung);
    for (CVDNFehlerort* fe : p.stoerung.gib_fehlerorte()) {
        // A location without a code is neither asked for a cause nor locked.
        if (fe && !fe->gib_vdn_code().empty()) verlange_oder_sperre(fe->feingabe_fehlerursache, !geplant, 2002, 2001);
    }
}

// Zero and the not-given mark count alike: a dip duration of 0 breaks RI05 with flag 1 and passes
// RI06 with flag 0.
bool ist_null_oder_fehlt(int wert) { return wert == 0 || wert == NG; }
bool ist_null_oder_fehlt(double wert) { return wert == 0.0 || wert == 99999999.0; }

}  // namespace

void pruefe_b_hoehere_gewalt_ausfallarten(SPlausiB& p)
{
    if (ist_nicht_variante_23()) {
        if (p.ab_2006) pruefe_hoehere_gewalt(p);
        // The first year these rules apply to is 2008.
        if (p.stoerung.gib_jahr() > 2007) pruefe_ausfallarten(p);
        if (gib_kundenversion() == 2 && p.ab_2006) pruefe_ursachenfelder(p);
    }
    // The planned cause G0 is no cause group of its own from 2006 on. The
    // search first: remove sets up a matcher even when nothing is there.
    const QString g0 = QStringLiteral("G0,");
    if (ist_nicht_variante_23() && p.ab_2006 && p.text.contains(g0, Qt::CaseSensitive))
        p.text.remove(g0, Qt::CaseSensitive);
}

void pruefe_b_spannungseinbruch(SPlausiB& p)
{
    CStoerung& st = p.stoerung;
    if (ist_geplant(st)) {
        setze_pflichteintrag(st.feingabe_spannungseinbruch, 2237, "0");
    } else {
        loesche_pflichteintrag(st.feingabe_spannungseinbruch, 2237);
        setze_pflicht(st.feingabe_spannungseinbruch, 1237);
    }
    if (st.gib_spannungseinbruch_code().empty()) p.melde(E_REGELWERK_I, "RI01");
    const int flag = st.gib_spannungseinbruch();
    if (flag == 1) {
        if (st.gib_spannungseinbrueche().empty()) p.melde(E_REGELWERK_I, "RI02");
    } else if ((st.gib_fehlerart() == 15 || st.gib_auswirkung() == 29) && st.gib_auswirkung() != 0) {
        // Effect 0 lifts the demand: fault type 15 passes with effect 0 but is reported with
        // effect 5.
        p.melde(E_REGELWERK_I, "RI12");
    }
    // An empty flag has already been reported as RI01, and without it neither set of dip rules
    // applies.
    if (st.gib_spannungseinbruch_code().empty()) return;
    for (const CSpannungseinbruch* d : st.gib_spannungseinbrueche())
        if (d) pruefe_b_einbruch_werte(p, gib_einbruch_werte(*d));
}

void pruefe_b_einbruch_werte(SPlausiB& p, const SEinbruchWerte& d)
{
    const CStoerung& st = p.stoerung;
    const int flag = st.gib_spannungseinbruch();
    // Flag 1 demands the values, flag 0 forbids begin and duration, and any other flag leaves the
    // dip unjudged.
    if (flag == 1) {
        if (d.beginn.ist_ungueltig()) p.melde(E_REGELWERK_I, "RI03");
        if (ist_null_oder_fehlt(d.dauer)) p.melde(E_REGELWERK_I, "RI05");
        // A residual voltage of 0 is a real reading, so only the mark counts as missing.
        if (d.restspannung == 99999999.0) p.melde(E_REGELWERK_I, "RI07");
        if (st.ist_niederspannung()) {
            if (ist_null_oder_fehlt(d.abgaenge)) p.melde(E_REGELWERK_I, "RI14");
            if (ist_null_oder_fehlt(d.abgaenge_netz)) p.melde(E_REGELWERK_I, "RI15");
        } else {
            if (ist_null_oder_fehlt(d.werkslast)) p.melde(E_REGELWERK_I, "RI08");
            if (ist_null_oder_fehlt(d.werkslastausfall)) p.melde(E_REGELWERK_I, "RI09");
        }
    } else if (flag == 0) {
        if (!d.beginn.ist_ungueltig()) p.melde(E_REGELWERK_I, "RI04");
        if (!ist_null_oder_fehlt(d.dauer)) p.melde(E_REGELWERK_I, "RI06");
    }
}
