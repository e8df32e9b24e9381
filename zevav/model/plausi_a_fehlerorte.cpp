// The fault-location rules of the scheme A/OA check.
#include "zevav/model/plausi_a.h"

#include "zevav/model/ca_stanlass.h"
#include "zevav/model/ceingabeinterface.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"

#include "foundation/core/cfehler.h"

#include <cstdlib>
#include <string>

namespace {

QString als_text(const std::string& latin1) { return QString::fromLatin1(latin1.c_str()); }

// The location code; a code that cannot be composed is reported as not
// valid under its stored text.
bool gib_ortscode(const CVDNFehlerort& ort, std::string& code)
{
    try {
        code = ort.gib_vdn_code();
        return true;
    } catch (const CFehlerBasis&) {
        code = ort.gib_fe_st();
        return false;
    }
}

// Checks one location against the catalogues, then against cause, feedback code and voltage level.
// The rules are independent, so one location can collect several messages.
void pruefe_ort(SPlausiA& p, CVDNFehlerort& ort, int feedback_spannung, bool hilfseinrichtung)
{
    std::string code;
    const bool zusammengesetzt = gib_ortscode(ort, code);
    const QString t = als_text(code);
    if (!zusammengesetzt) {
        p.melde(0, "R12", {t});
        // With the code emptied the rules below see a location without a code: R43 stays silent,
        // while R44 and R12A can follow R12.
        code.clear();
    } else if (!code.empty()) {
        bool gueltig = ort.ist_fehlerort_gueltig();
        if (gueltig) {
            // The location's own validity is not enough: the code must also be in its catalogue,
            // and a missing catalogue counts as invalid. Customer version 43 passes false to the
            // lookup.
            const CInfoBasis* katalog = ort.gib_fehlerort_katalog();
            gueltig = katalog && katalog->existiert_code(CQString(t), p.kunde != 43);
        }
        if (!gueltig) p.melde(0, "R12", {t});
    }
    const std::string ursache = ort.gib_ursache_code();
    if (!p.anlass_geplant && !ursache.empty() &&
        !gib_eingebaute_infobasis("Fehlerursache").existiert_code(CQString(als_text(ursache)), true))
        p.melde(0, "KZ14", {als_text(ursache)});
    // Under a planned cause the location field is locked and a code in it is reported; customer
    // version 24 keeps the field open.
    const bool geplant_gesperrt = p.anlass_geplant && p.kunde != 24;
    markiere_pflichtfeld(ort.feingabe_fehlerort, !geplant_gesperrt, 134, 133);

    const bool nicht_ns = !p.niederspannung_schluessel;
    const bool rw_anlass = p.anlass_rueckwirkung;
    const bool rw_ort = ort.ist_rueckwirkungscode(p.ab_2020);
    if (geplant_gesperrt && !code.empty()) p.melde(0, "R43", {p.anlassgruppen_text});
    if (p.netzart_pflicht && !p.anlass_geplant && nicht_ns && code.empty()) p.melde(0, "R44", {p.anlassgruppen_text});
    if (!rw_ort && rw_anlass) p.melde(0, p.ab_2020 ? "R46B" : "R46");
    if (!p.ab_2006 && rw_ort && !rw_anlass) p.melde(p.modus == 2 ? 2 : 0, "R48");
    if (p.ab_2006 && !rw_anlass &&
        (ort.ist_fehlerort_950() || ort.ist_fehlerort_945() || ort.ist_fehlerort_955() || ort.ist_fehlerort_960()))
        p.melde(0, p.ab_2020 ? "R48B" : "R48A");
    const bool ort_910_920 = ort.ist_fehlerort_910() || ort.ist_fehlerort_920();
    // An auxiliary equipment cause needs location 910, 920 or 940. The reverse rule below covers
    // 910 and 920 alone, so 940 may stand with other causes.
    if (hilfseinrichtung && !ort_910_920 && !ort.ist_fehlerort_940()) p.melde(0, "R49");
    if (ort_910_920 && !hilfseinrichtung) p.melde(0, "R50");
    if (nicht_ns && ort.gib_ltg() == 17) p.melde(0, "R51");
    if (nicht_ns && ort.gib_ltg() == 18) p.melde(0, "R52");
    if (p.netzart_pflicht && !p.anlass_geplant && code.empty()) p.melde(0, "R12A");
    if (p.ab_2006 && nicht_ns && ort.ist_fehlerort_940()) {
        // Values 1 to 4 must not meet a feedback cause, while 0 and values above 4 need one: "3"
        // with such a cause gives R71, "5" without it R72. A missing code is -1 and triggers
        // neither.
        const int v = feedback_spannung;
        if (v >= 1 && v <= 4 && rw_anlass) p.melde(0, "R71");
        if ((v == 0 || v > 4) && !rw_anlass) p.melde(0, "R72");
    }
    if (p.niederspannung_schluessel && p.ab_2014 && code == "179") p.melde(0, "R102");
}

}  // namespace

void pruefe_a_fehlerorte(SPlausiA& p)
{
    CStoerung& st = p.stoerung;
    // The loop below never runs for an empty list, so the missing location is reported here under
    // the same code that pruefe_ort uses for an empty one.
    if (st.gib_fehlerorte().empty() && p.netzart_pflicht && !p.anlass_geplant) p.melde(0, "R12A");
    // The leading digits of the feedback code; -1 when it is not given.
    const std::string rw_code = st.gib_hr_code();
    // atoi stops at the first character that is not a digit: "3a" gives 3, and a text without
    // leading digits gives 0, which falls under R72.
    const int feedback_spannung = rw_code.empty() ? -1 : std::atoi(rw_code.c_str());
    const CA_StAnlass* anlass = st.gib_anlass1();
    const bool hilfseinrichtung = anlass && anlass->ist_hilfseinrichtung();
    const std::vector<CVDNFehlerort*> orte = st.gib_fehlerorte();
    for (CVDNFehlerort* ort : orte)
        if (ort) pruefe_ort(p, *ort, feedback_spannung, hilfseinrichtung);
}
