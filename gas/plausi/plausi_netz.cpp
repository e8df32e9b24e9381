/*
 * Checks one gas net against several rule sets. Each check appends the entry of a violated rule to
 * the caller's text, carries on with the remaining rules and returns true when something was
 * wrong, the opposite of the fault checks, where true means passed. plausi_dvgw_netz is the entry
 * for the DVGW rules: it picks the checks by the net's schema, adds the length comparisons from a
 * certain year on, and alone here writes status and result back to the net. plausi_bna and
 * plausi_statistik leave storing their outcome to the caller.
 */
#include "gas/plausi/gas_plausi.h"
#include "gas/plausi/plausi_hilfen.h"

#include "foundation/gui/covmisc.h"
#include "gas/model/cgasmisc.h"
#include "gas/model/cgasnetz.h"
#include "gas/model/gas_bezeichner.h"

#include <cmath>

using namespace gas_plausi;

namespace {

// Two sums differ when they are more than 0.01 apart.
bool weichen_ab(double a, double b) { return std::fabs(a - b) > 0.01 + 1e-9; }

// The pipeline sum by nominal width over all its columns (the model's sum
// counts the widths above 1000 only above 16 bar).
double summe_ltg_nennweite(const CGasNetz& netz)
{
    // Above 16 bar gib_laenge_dn already holds the widths over 1000, so adding the column again
    // would count it twice. At or below 16 bar, 500 from the model and 3 in the column give 503.
    return netz.gib_laenge_dn() + (netz.ist_ueber_16_bar() ? 0.0 : netz.summe_roh({e_gn_d_ldn1000}));
}

// The two columns are the ends of a range, so the order of the column enum decides which lengths
// are summed.
double summe_ltg_mop(const CGasNetz& netz) { return netz.summe_roh_bereich(e_gn_d_l16_25, e_gn_d_l100); }

qint64 zahl_oder_null(const CQString& text)
{
    // The whole trimmed text must be a decimal number: "12a" gives 0 just like "abc". Both callers
    // treat 0 as out of range, so text that is no number is reported without a rule of its own.
    bool ok = false;
    const qint64 wert = text.trimmed().toLongLong(&ok, 10);
    return ok ? wert : 0;
}

bool fehlt_oder_negativ(const CGasNetz& netz, int spalte)
{
    // Zero passes here, since a length of 0 is a valid entry; an unset value does not.
    const double wert = netz.gib_double(spalte, true);
    return ist_unbelegt(wert) || wert < 0;
}

bool ist_kundenversion_1() { return gib_ovmisc_kundenversion() == 1; }

} // namespace

bool plausi_bna(CGasNetz& netz, CQString& text)
{
    bool fehler = false;
    // Sets fehler and never takes it back, so a later rule that holds cannot hide an earlier
    // violation.
    auto regel = [&](bool verletzt, const char* code) {
        if (!verletzt) return;
        melde_netzregel(text, katalog_a, code);
        fehler = true;
    };
    const CGasSchluessel& schluessel = netz.gib_schluessel();
    const int druckstufe = schluessel.gib_druckstufe();
    // Pressure levels 0 and 1 need neither e_gn_d_leistung nor e_gn_d_kapa_nachgel_nb, so BNA13 to
    // BNA16 stay silent for them.
    const bool mit_leistung = druckstufe != 0 && druckstufe != 1;
    const int anzahl_lv = netz.gib_int(e_gn_i_anzahl_lv);
    const double kapa_vor = netz.gib_double(e_gn_d_kapa_vorgel_nb, true);
    const double leistung = netz.gib_double(e_gn_d_leistung, true);
    const double kapa_nach = netz.gib_double(e_gn_d_kapa_nachgel_nb, true);
    const CQString evunummer = netz.gib_string(e_gn_s_bnaevunummer);
    const CQString bnanummer = netz.gib_string(e_gn_s_bnanummer);

    regel(schluessel.gib_evunummer().isEmpty(), "BNA1");
    regel(schluessel.gib_jahr() < 2004, "BNA3");
    regel(CGasmisc::gib_druckstufe_text(druckstufe).isEmpty(), "BNA4");
    regel(CGasmisc::gib_kz_druckstufe(druckstufe).isEmpty(), "BNA7");
    regel(ist_unbelegt(anzahl_lv), "BNA9");
    regel(anzahl_lv < 0, "BNA10");
    regel(ist_unbelegt(kapa_vor), "BNA11");
    regel(kapa_vor < 0, "BNA12");
    regel(mit_leistung && ist_unbelegt(leistung), "BNA13");
    regel(mit_leistung && leistung < 0, "BNA14");
    regel(mit_leistung && ist_unbelegt(kapa_nach), "BNA15");
    regel(mit_leistung && kapa_nach < 0, "BNA16");
    regel(evunummer.isEmpty(), "BNA17");
    // An empty number is reported by BNA17 alone. A filled one must lie from 12000000 to 12099999,
    // so 12100000 violates BNA19.
    if (!evunummer.isEmpty()) {
        const qint64 wert = zahl_oder_null(evunummer);
        regel(wert < 12000000 || wert > 12099999, "BNA19");
    }
    regel(bnanummer.isEmpty(), "BNA18");
    // The range is 1 to 99 by value: "07" counts as 7 and passes, "0" and "100" do not.
    if (!bnanummer.isEmpty()) {
        const qint64 wert = zahl_oder_null(bnanummer);
        regel(wert <= 0 || wert > 99, "BNA20");
    }
    return fehler;
}

namespace {

// Reports at most one of its two rules. A nominal pressure of 0 is an error, whereas the length
// columns of schema B accept 0. Customer version 1 is exempt from both.
bool pruefe_nenndruck(CGasNetz& netz, CQString& text)
{
    if (ist_kundenversion_1()) return false;
    bool fehler = false;
    const double nenndruck = netz.gib_double(e_gn_d_nenndruck, true);
    if (ist_unbelegt(nenndruck)) {
        melde_netzregel(text, katalog_b, "DVGW5");
        fehler = true;
    } else if (nenndruck <= 0) {
        melde_netzregel(text, katalog_b, "DVGW6");
        fehler = true;
    }
    return fehler;
}

} // namespace

bool plausi_dvgw_schema_a(CGasNetz& netz, CQString& text) { return pruefe_nenndruck(netz, text); }

bool plausi_dvgw_schema_b(CGasNetz& netz, CQString& text)
{
    // DVGW13 to DVGW26 in this column order.
    static const int spalten[] = {e_gn_d_v_stahl1, e_gn_d_v_pe1,       e_gn_d_v_guss1, e_gn_d_v_guss2,
                                  e_gn_d_v_guss3,  e_gn_d_v_grauguss1, e_gn_d_v_pvc1,  e_gn_d_a_stahl1,
                                  e_gn_d_a_pe1,    e_gn_d_a_guss1,     e_gn_d_a_guss2, e_gn_d_a_guss3,
                                  e_gn_d_a_grauguss1, e_gn_d_a_pvc1};
    bool fehler = pruefe_nenndruck(netz, text);
    // The rule number follows from the position in spalten: e_gn_d_v_guss1 at index 2 gives DVGW15
    // and the last column gives DVGW26. Inserting or moving a column shifts the codes of those
    // behind it.
    int code = 13;
    for (int spalte : spalten) {
        if (fehlt_oder_negativ(netz, spalte)) {
            // The code is built at run time, so it is passed as a CQString. That overload looks it
            // up by text and keeps no pointer to the temporary string.
            melde_netzregel(text, katalog_b, CQString(QStringLiteral("DVGW%1").arg(code)));
            fehler = true;
        }
        // Counts columns that passed as well, otherwise the codes would slip after the first good
        // one.
        ++code;
    }
    return fehler;
}

namespace {

// Compares totals of the same pipes broken down in different ways; they must agree within the
// tolerance of weichen_ab.
bool pruefe_g410a_netz(CGasNetz& netz, CQString& text)
{
    bool fehler = false;
    auto melde = [&](const char* code, const QStringList& werte = {}) {
        melde_netzregel(text, katalog_b, code, werte);
        fehler = true;
    };
    const int jahr = netz.gib_schluessel().gib_jahr();
    const int druckstufe = netz.gib_schluessel().gib_druckstufe();
    const double ha_dn = netz.gib_laenge_ha_dn();
    // Levels 4 and 5 skip the house connection sums. For the rest 12.50 against 12.51 still
    // agrees, while 12.52 is reported. The breakdown by construction year is compared from 2017
    // on.
    if (druckstufe != 4 && druckstufe != 5) {
        if (weichen_ab(ha_dn, netz.gib_laenge_ha_werkstoff())) melde("DVGW30");
        if (jahr >= 2017 && weichen_ab(ha_dn, netz.gib_laenge_ha_baujahr())) melde("DVGW37");
    }
    const double ltg_dn = summe_ltg_nennweite(netz);
    // Level 5 brings in the sum by pressure range: the construction years are compared with it
    // rather than with the widths, and it must itself match the widths. Several deviations still
    // give a single entry.
    if (druckstufe != 5) {
        if (weichen_ab(ltg_dn, netz.gib_laenge_werkstoff()) || weichen_ab(ltg_dn, netz.gib_laenge_baujahr()))
            melde("DVGW31");
    } else {
        const double mop = summe_ltg_mop(netz);
        if (weichen_ab(ltg_dn, netz.gib_laenge_werkstoff()) || weichen_ab(mop, netz.gib_laenge_baujahr()) ||
            weichen_ab(mop, ltg_dn))
            melde("DVGW32");
    }
    // Fills %1 and %2 of the rule text, in this order.
    const QStringList dekade = {QStringLiteral("2020-2029"), QString::number(jahr)};
    if (oder_null(netz.gib_double(e_gn_d_l2020_2029, true)) > 0 && jahr < 2020) melde("DVGW36", dekade);
    if (oder_null(netz.gib_double(e_gn_d_lha2020_2029, true)) > 0 && jahr < 2020) melde("DVGW38", dekade);
    return fehler;
}

} // namespace

bool plausi_dvgw_netz(CGasNetz& netz, CQString& text)
{
    bool fehler = false;
    const int schema = erfassungsschema(netz);
    // With a schema value other than these two, neither set of checks runs and fehler stays false
    // up to this point.
    if (schema == schema_a)
        fehler = plausi_dvgw_schema_a(netz, text);
    else if (schema == schema_b)
        fehler = plausi_dvgw_schema_b(netz, text);
    // The call stands left of the "||" so that it runs even when fehler is already set; the other
    // way round its messages would be lost.
    if (netz.gib_schluessel().gib_jahr() >= CGasmisc::gib_formular_startjahr(CQString("DVGW G 410 (A)")))
        fehler = pruefe_g410a_netz(netz, text) || fehler;
    // The status takes 2 for failed and 1 for passed, while the result entry is true for passed,
    // hence the negation.
    netz.setze_pstatus(fehler ? 2 : 1, true);
    netz.setze_plausi_ergebnis(0, !fehler);
    return fehler;
}

bool plausi_statistik(CGasNetz& netz, CQString& text)
{
    bool fehler = false;
    // Each rule here gets the same two values for its placeholders: the net's number and the text
    // of its pressure level.
    const QStringList werte = {netz.gib_nummer(),
                               CGasmisc::gib_druckstufe_text(netz.gib_schluessel().gib_druckstufe(), true)};
    auto regel = [&](bool verletzt, const char* code) {
        if (!verletzt) return;
        melde_netzregel(text, katalog_b, code, werte);
        fehler = true;
    };
    // The limits themselves are still allowed: 1000000 passes and 1000001 is reported.
    regel(netz.gib_int(e_gn_i_anzahl_lv) > 1000000, "Stat01");
    // The cast drops the decimals before comparing, so 10000000.9 still passes.
    regel(static_cast<qint64>(netz.gib_double(e_gn_d_leistung, true)) > 10000000, "Stat02");
    regel(static_cast<qint64>(netz.gib_double(e_gn_d_kapa_vorgel_nb, true)) > 100000000, "Stat03");
    regel(static_cast<qint64>(netz.gib_double(e_gn_d_kapa_nachgel_nb, true)) > 100000000, "Stat04");
    return fehler;
}
