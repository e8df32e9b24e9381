// Class 0 of a gas fault in the German variants: the BNetzA rules.
#include "gas/plausi/gas_plausi.h"
#include "gas/plausi/plausi_bna_stufen.h"
#include "gas/plausi/plausi_hilfen.h"

#include "gas/model/cgasinfobasis.h"
#include "gas/model/cgasnetz.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/cgasversorgungsstufen.h"
#include "gas/model/gas_bezeichner.h"

#include "foundation/gui/covmisc.h"
#include "zevav/model/ceingabeinterface.h"

using namespace gas_plausi;

namespace {

// The cause list that BNA8, BNA21, BNA22, BNA76 and BNA81 name.
QString anlassliste() { return gib_ovmisc_kundenversion() == 1 ? QStringLiteral("90") : QStringLiteral("91, 92, 93"); }

// Running verdict of one check. ok starts true and melde only ever clears it, so one failed rule
// decides the result while the remaining rules still run and report.
struct SBnaPruefung {
    CGasStoerung& st;
    CQString& text;
    bool ok = true;

    // The cause list goes into the message as one argument, for example the single string "91, 92,
    // 93", not as three.
    void melde(const char* code, bool mit_anlassliste = false)
    {
        ok = false;
        melde_stoerungsregel(text, katalog_a, code,
                             mit_anlassliste ? QStringList{anlassliste()} : QStringList{});
    }
};

// One relevant stage is enough; a fault without stages yields false.
bool hat_relevante_stufe(const CGasStoerung& st)
{
    for (const CGasVersorgungsstufen* stufe : st.gib_versorgungsstufen())
        if (stufe->ist_relevant()) return true;
    return false;
}

// Guidance of the effect, interruption and accident fields (years before
// the G 410 (A) scheme).
void fuehre_felder(const CGasStoerung& st, const CQString& anlass)
{
    CEingabeInterface* auswirkung = st.gib_eingabe(e_gs_s_b);
    CEingabeInterface* unterbrechung = st.gib_eingabe(e_gs_s_re);
    CEingabeInterface* unfall = st.gib_eingabe(e_gs_s_us);
    const bool geplant = anlass.startsWith(QLatin1Char('G'));
    const bool ohne = anlass == QLatin1String("99");
    // Each number set in this branch is removed in the other one and vice versa, so a changed
    // cause undoes the earlier guidance. Going from "99" to "30" lifts lock 202 and mandatory
    // entry 231 and sets free input 201. A new number needs its counterpart in both branches.
    if (!geplant && !ohne) {
        if (auswirkung) {
            auswirkung->setze_freie_eingabe(210);
            auswirkung->entferne_sperre(211);
        }
        if (unterbrechung) {
            unterbrechung->setze_freie_eingabe(201);
            unterbrechung->entferne_sperre(202);
            unterbrechung->entferne_pflichteintrag(231);
        }
        if (unfall) {
            unfall->setze_freie_eingabe(203);
            unfall->entferne_sperre(204);
            unfall->entferne_pflichteintrag(241);
        }
        return;
    }
    if (auswirkung) {
        auswirkung->setze_sperre(211);
        auswirkung->entferne_freie_eingabe(210);
    }
    if (unterbrechung) {
        unterbrechung->setze_sperre(202);
        unterbrechung->entferne_freie_eingabe(201);
        // A planned cause demands "1" here and cause "99" demands "0", the same values that
        // plausi_bna writes to the field. The accident field below gets "0" in both cases.
        unterbrechung->setze_pflichteintrag(231, geplant ? CQString("1") : CQString("0"));
    }
    if (unfall) {
        unfall->setze_sperre(204);
        unfall->entferne_freie_eingabe(203);
        unfall->setze_pflichteintrag(241, CQString("0"));
    }
}

// Stage rules of the full path; every stage is judged afresh.
void pruefe_stufen(SBnaPruefung& p)
{
    CGasStoerung& st = p.st;
    const bool schema_b = st.ist_erfassungsmodus_b();
    const int jahr = st.gib_schluessel().gib_jahr();
    const int druckstufe = st.gib_schluessel().gib_druckstufe();
    const CZeitVDN ta = st.gib_zeit(e_gs_v_ta);
    const CGasNetz* netz = st.gib_netz();
    // The begin is compared with the fault's begin only under schema B. The closing false means
    // that an end without a begin reports BNA65 alone and not BNA64 as well.
    const SStufenzeitregeln regeln{"BNA65", "BNA62", schema_b ? "BNA63" : nullptr, "BNA66", "BNA64", "BNA74", false};
    for (CGasVersorgungsstufen* stufe : st.gib_versorgungsstufen()) {
        // Reset before the relevance test, so a stage that is no longer relevant also loses the
        // mark of an earlier run.
        stufe->setze_plausibel(true);
        if (!stufe->ist_relevant()) continue;
        // Fails the fault and marks the stage; a plain p.melde fails the fault only.
        const auto fehler = [&](const char* code, bool mit_anlassliste = false) {
            p.melde(code, mit_anlassliste);
            stufe->setze_plausibel(false);
        };
        const int kg = stufe->gib_uint_roh(e_gv_i_kg);
        const int lv = stufe->gib_uint_roh(e_gv_i_lv);
        const bool lv_gesetzt = !ist_unbelegt(lv);
        if (ist_unbelegt(kg)) fehler("BNA69");
        // An unset lv reports BNA71 here and BNA67 further down, whereas an lv of 0 reports BNA71
        // alone.
        if (kg == 1 && (!lv_gesetzt || lv == 0)) fehler("BNA71");
        // Compared only when the net exists and its count is set: with a count of 100 an lv of 120
        // reports BNA73, an lv of 100 passes.
        if (kg == 1 && lv_gesetzt && lv != 0 && netz) {
            const int anzahl = netz->gib_int(e_gn_i_anzahl_lv);
            if (!ist_unbelegt(anzahl) && anzahl < lv) fehler("BNA73");
        }
        if (kg == 2) {
            // An unset value counts as 0, so one nonzero value of the two is enough to pass.
            const auto wert = [&](int spalte) {
                const double w = stufe->gib_zahl_roh(spalte);
                return ist_unbelegt(w) ? 0.0 : w;
            };
            if (wert(e_gv_i_leistung_lv) == 0.0 && wert(e_gv_i_leistung_nb) == 0.0) {
                fehler("BNA70");
                fehler("BNA68");
            }
            if (druckstufe == 0 || druckstufe == 1) fehler("BNA72");
        }
        if (!ist_unbelegt(kg) && kg != 1 && kg != 2) fehler("BNA69");
        // BNA74 arrives through the second callback, so a stage lasting 525600 minutes fails the
        // fault but stays plausible itself; 525599 minutes pass.
        pruefe_stufenzeiten(*stufe, jahr, ta, regeln, fehler, [&](const char* code) { p.melde(code); });
        if (kg == 1 && !lv_gesetzt) fehler("BNA67");
        if (st.ist_anlass_9x_ohne_99() && stufe->gib_string(e_gv_s_ETSO_EIC).isEmpty()) fehler("BNA76", true);
    }
}

}  // namespace

bool plausi_bna(CGasStoerung& stoerung, CQString& text, bool benachrichtigen)
{
    // Leaves before anything is stored: the result of class 0 and the status keep their previous
    // values.
    if (stoerung.hat_kein_netz()) return true;
    // Has to run before the write protection is read in the next line, since both beschreibbar and
    // fuehren depend on it.
    uebernimm_schreibschutz(stoerung);
    const bool beschreibbar = !stoerung.ist_schreibgeschuetzt();
    const bool fuehren = beschreibbar && benachrichtigen;
    SBnaPruefung p{stoerung, text};
    const bool hat_stufe = hat_relevante_stufe(stoerung);
    const CQString anlass = stoerung.gib_string(e_gs_s_a);

    // A fault that is not relevant must have neither a relevant stage nor a cause other than "99";
    // an empty cause passes here, though it reports BNA5 on the full path.
    if (!stoerung.gib_bool(e_gs_b_BNArelevant)) {
        loesche_feldmarkierungen(stoerung);
        if (hat_stufe) p.melde("BNA30");
        if (!anlass.isEmpty() && anlass != QLatin1String("99")) p.melde("BNA32");
        if (fuehren) stoerung.setze_pstatus(p.ok ? 1 : 2, false);
        stoerung.setze_plausi_ergebnis(0, p.ok);
        return p.ok;
    }

    const bool frueh = !stoerung.ist_ab_g410a();
    const bool schema_b = stoerung.ist_erfassungsmodus_b();
    const bool geplant = anlass.startsWith(QLatin1Char('G'));
    const bool ohne = anlass == QLatin1String("99");

    loesche_feldmarkierungen(stoerung);
    if (stoerung.gib_nummer().isEmpty()) p.melde("BNA3");
    if (geplant) {
        if (!hat_stufe) p.melde("BNA84");
        // The entered value is judged before the next line overwrites it with "1"; the other way
        // round BNA85 could not fire on a writable fault. The write does not depend on
        // benachrichtigen, so a silent check changes the field too.
        if (frueh && schema_b && stoerung.gib_string(e_gs_s_re) != QLatin1String("1")) p.melde("BNA85");
        if (frueh && beschreibbar) stoerung.setze_string(e_gs_s_re, CQString("1"));
    }
    if (ohne) {
        if (hat_stufe || (frueh && schema_b && stoerung.gib_string(e_gs_s_re) != QLatin1String("0")))
            p.melde("BNA83");
        if (frueh && beschreibbar) stoerung.setze_string(e_gs_s_re, CQString("0"));
    }
    if (anlass.isEmpty()) {
        p.melde("BNA5");
    } else {
        const CGasInfoBasis* katalog = stoerung.gib_anlasskatalog();
        // A missing catalogue counts like an unknown cause.
        if (!katalog || !katalog->ist_text1_vorhanden(anlass)) p.melde("BNA6");
    }
    if (fuehren)
        if (CEingabeInterface* feld = stoerung.gib_eingabe(e_gs_s_a)) feld->setze_freie_eingabe(100);

    const bool bemerkung_leer = stoerung.gib_string(e_gs_s_ae).isEmpty();
    // The remark is forbidden outside the causes this test names; for those inside, the next rules
    // demand it.
    if (!stoerung.ist_anlass_30_g6_9x() && !bemerkung_leer) p.melde("BNA21", true);
    if (stoerung.ist_anlass_30() && bemerkung_leer) p.melde("BNA80");
    if (stoerung.ist_anlass_9x_ohne_99() && bemerkung_leer) p.melde("BNA81", true);
    // G6 leaves the remark for the grouping of a collective report.
    if (anlass == QLatin1String("G6") && bemerkung_leer) p.melde("BNA82");

    const bool hoehere_gewalt = stoerung.ist_hoehere_gewalt();
    const bool begruendung_leer = stoerung.gib_string(e_gs_s_hge).isEmpty();
    const bool kv1 = gib_ovmisc_kundenversion() == 1;
    // Outside these causes neither the flag nor the reason may be set, and both messages can
    // appear together. Inside them the two belong together: both set or both empty passes, and one
    // alone reports BNA9 or BNA23, or the B variant for customer version 1.
    if (!stoerung.ist_anlass_20_30_80_9x()) {
        if (hoehere_gewalt) p.melde("BNA8", true);
        if (!begruendung_leer) p.melde("BNA22", true);
    } else {
        if (hoehere_gewalt && begruendung_leer) p.melde(kv1 ? "BNA9B" : "BNA9");
        if (!hoehere_gewalt && !begruendung_leer) p.melde(kv1 ? "BNA23B" : "BNA23");
    }
    if (frueh && fuehren) fuehre_felder(stoerung, anlass);

    pruefe_stufen(p);

    // Read afresh because the cause rules above may have written it. A planned fault with a stage
    // and an entered "0" reports BNA85 and, when writable, now holds "1" and skips BNA61; when
    // write-protected it reports both.
    const CQString re = stoerung.gib_string(e_gs_s_re);
    if (schema_b && frueh && hat_stufe && re != QLatin1String("1")) p.melde("BNA61");
    if (schema_b && frueh && !hat_stufe && re != QLatin1String("0")) p.melde("BNA60");
    if (!frueh && !hat_stufe) p.melde("BNA31");

    // Stored even for a silent or write-protected check; only the status below needs fuehren. Both
    // must follow the last rule, as p.ok is final only here.
    stoerung.setze_plausi_ergebnis(0, p.ok);
    if (fuehren) stoerung.setze_pstatus(p.ok ? 1 : 2, true);
    return p.ok;
}
