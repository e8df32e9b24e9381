/*
 * Runs the rules that follow the stage loop: first those on the fault as a whole, then two groups
 * per location, then cause, effect and force majeure and, for scheme I, the voltage dips. The
 * groups share one SPlausiB, which collects the messages and the result. Besides reporting, they
 * set and release numbered constraints on entry fields, so a run also changes what can be entered.
 */
#include "zevav/model/ca_stanlass.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/plausi_b_nach_stufen.h"

using namespace plausi_feld;

namespace plausi_b {

bool ist_geplant(const CStoerung& st)
{
    // Without a cause entry the fault counts as not planned, so the rules for unplanned faults
    // apply to it.
    const CA_StAnlass* a = st.gib_anlass1();
    return a && a->ist_geplant();
}

bool ist_rueckwirkung(const CStoerung& st)
{
    const CA_StAnlass* a = st.gib_anlass1();
    return a && a->ist_rueckwirkung();
}

bool ist_fehlbedienung(const CStoerung& st)
{
    const CA_StAnlass* a = st.gib_anlass1();
    return a && a->ist_fehlbedienung();
}

QString gib_anlass_text(const CStoerung& st)
{
    const CA_StAnlass* a = st.gib_anlass1();
    return a ? QString::fromStdString(a->gib_text()) : QString();
}

bool ist_code(const std::string& code, std::initializer_list<const char*> codes)
{
    for (const char* c : codes)
        if (code == c) return true;
    return false;
}

int zaehle_ausfallarten(const CStoerung& st, std::initializer_list<const char*> codes)
{
    int n = 0;
    for (const CVDNFehlerort* fe : st.gib_fehlerorte())
        if (fe && ist_code(fe->gib_ausfallart_code(), codes)) ++n;
    return n;
}

}  // namespace plausi_b

using namespace plausi_b;

bool CSt_base::ist_o_eindeutig() const
{
    if (!fgg) return false;
    const CGGDatensatzBasis* netz = fgg.get();
    // Only faults linked to the same network object, compared by address, count as a clash; one
    // hit makes the result false.
    return !finde_in_liste_mit_nummer(fo, this,
                                      [netz](const CStoerung& st) { return st.gib_netz_adresse() == netz; });
}

void pruefe_b_fehlerebene(SPlausiB& p)
{
    CStoerung& st = p.stoerung;
    const bool geplant = ist_geplant(st);
    const QStringList& gruppen = p.anlassgruppen();
    const std::string sternpunkt = st.schluessel().gib_vdn_sternpunkt_text();
    const std::string erdschluss = st.schluessel().gib_vdn_erdschluss_text();
    const bool auswirkung = !st.gib_auswirkung_code().empty();
    const bool fehlerart = !st.gib_fehlerart_code().empty();

    // The flag starts out true and only a relevant stage clears it, so without the empty check a
    // fault with no stages would be reported too.
    if (p.keine_relevante_stufe && !st.gib_versorgungsstufen().empty() && st.gib_unterbrechung() == 1)
        p.melde(E_REGELWERK_B, "S11");
    if (p.mit_netzpruefung && p.netz_basis && !st.ist_o_eindeutig()) p.melde(E_REGELWERK_B, "R37");
    if (sternpunkt == "3" && erdschluss != "1") p.melde(E_REGELWERK_B, "R38");
    // The number 0 counts only with a code present.
    if (erdschluss == "1" && fehlerart && st.gib_fehlerart() == 0) p.melde(E_REGELWERK_B, "R39");

    // Planned sets lock 256 and drops request 257, anything else does the reverse, so neither
    // outlives a changed cause.
    verlange_oder_sperre(st.feingabe_auswirkung, !geplant, 257, 256);
    if (geplant && auswirkung) p.melde(E_REGELWERK_B, "R40", gruppen);
    if (!geplant && !p.niederspannung_schluessel && !auswirkung) p.melde(E_REGELWERK_B, "R41", gruppen);

    verlange_oder_sperre(st.feingabe_fehlerart, !geplant, 259, 258);
    if (geplant && fehlerart) p.melde(E_REGELWERK_B, "R42", gruppen);
    if (!geplant && !p.niederspannung_schluessel && !fehlerart) p.melde(E_REGELWERK_B, "R43", gruppen);

    if (geplant)
        setze_pflichteintrag(st.feingabe_unterbrechung, 261, "1");
    else
        loesche_pflichteintrag(st.feingabe_unterbrechung, 261);
    if (geplant && st.gib_unterbrechung_code() != "1") p.melde(E_REGELWERK_B, "R44", gruppen);
    if (!geplant && !p.niederspannung_schluessel && st.gib_fehlerorte().empty())
        p.melde(E_REGELWERK_B, "R47", gruppen);
}

void pruefe_b_nach_stufen(SPlausiB& p)
{
    pruefe_b_fehlerebene(p);
    for (CVDNFehlerort* fe : p.stoerung.gib_fehlerorte()) {
        if (!fe) continue;
        // The order matters: this group may empty the outage type of an editable fault, and the
        // next one reads the code afresh.
        pruefe_b_fehlerort_codes(p, *fe);
        pruefe_b_fehlerort_ausfallart(p, *fe);
    }
    pruefe_b_ursache_erster_fehlerort(p);
    pruefe_b_auswirkung_fehlerart(p);
    pruefe_b_hoehere_gewalt_ausfallarten(p);
    if (p.stoerung.ist_schema_i()) pruefe_b_spannungseinbruch(p);
}
