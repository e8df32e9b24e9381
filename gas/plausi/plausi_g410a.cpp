// The DVGW G 410 (A) fault rules, their guidance of the fault's sub-form
// fields, and the gas odour rules.
#include "gas/plausi/gas_plausi.h"
#include "gas/plausi/plausi_hilfen.h"
#include "gas/plausi/plausi_schema_hilfen.h"

#include "gas/model/cgasmisc.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/gas_bezeichner.h"

#include "foundation/gui/covmisc.h"
#include "foundation/widgets/czeitvdn.h"

#include <cmath>

using namespace gas_plausi;
using namespace plausi_feld;

namespace {

// Shared by the code test and the text of R030, so both use the same catalogue.
const CQString MOP("MOP");

// A number column read raw is set when it is neither unset nor 0.
bool ist_gesetzt(int wert) { return wert != 0 && !ist_unbelegt(wert); }
// A stored 0 counts as not entered, just like the unset mark, so the range checks in
// pruefe_leitung skip it.
bool ist_gesetzt(double wert) { return wert != 0.0 && !ist_unbelegt(wert); }

// The fault's view of its location classes.
struct SOrt {
    bool leitung;  // L
    bool l1;
    bool l2;
    // The line locations that are neither l1 nor l2. Its initialiser reads leitung, l1 and l2, and
    // members are initialised in declaration order, so it must stay declared after these three.
    bool l3;
    bool kunde;    // K
    bool anlage;   // A

    // Asks the fault once, so the guidance and the rules of one run decide by the same location
    // classes.
    explicit SOrt(const CGasStoerung& s)
        : leitung(s.ist_stoerort_12389()), l1(s.ist_stoerort_1_8()), l2(s.ist_stoerort_2_9()),
          l3(leitung && !l1 && !l2), kunde(s.ist_stoerort_4_5()), anlage(s.ist_stoerort_zweistellig())
    {
    }
};

// The guided field of a column, null without guidance or link.
class CFuehrung {
public:
    // Holds only a reference, so the fault must outlive the object. Without guidance each column
    // yields null, and the fuehre calls still run with that null pointer; callers need no test of
    // their own.
    CFuehrung(const CGasStoerung& s, bool an) : fs(s), fan(an) {}
    CEingabeInterface* operator()(int spalte) const { return fan ? fs.gib_eingabe(spalte) : nullptr; }
    // Mandatory, unlocked and restricted to the codes.
    void fuehre(int spalte, uint32_t pflicht_schluessel, uint32_t sperr_schluessel, uint32_t code_schluessel,
                const CEingabeAuswahl& erlaubt) const
    {
        CEingabeInterface* e = (*this)(spalte);
        verlange_oder_sperre(e, true, pflicht_schluessel, sperr_schluessel);
        setze_auswahl(e, code_schluessel, erlaubt);
    }
    void fuehre(int spalte, uint32_t pflicht_schluessel, uint32_t sperr_schluessel) const
    {
        verlange_oder_sperre((*this)(spalte), true, pflicht_schluessel, sperr_schluessel);
    }

private:
    const CGasStoerung& fs;
    bool fan;
};

// U1 and U2: event kind and fault location inputs.
void fuehre_ereignis_und_ort(const CGasStoerung& s, const CFuehrung& f, const SOrt& ort)
{
    // Ten event kinds are offered at each location. Line and plant locations add 50, customer
    // locations add 30 and 40, and a location of no class adds all three, since nothing narrows
    // the choice yet.
    CEingabeAuswahl arten = codes({"92", "99", "10", "15", "14", "91", "13", "12", "11", "93"});
    if (ort.leitung || ort.anlage) {
        arten.insert(CQString("50"));
    } else if (ort.kunde) {
        arten.insert(CQString("30"));
        arten.insert(CQString("40"));
    } else {
        for (const char* c : {"30", "40", "50"}) arten.insert(CQString(c));
    }
    f.fuehre(e_gs_s_ua, 223, 224, 1223, arten);

    CEingabeInterface* stoerort = f(e_gs_s_stoerort);
    // The event kind decides the location input: an empty kind or 99 locks it with the entry 99,
    // kind 93 locks it with 98, and any other kind makes it a mandatory input.
    const CQString art = s.gib_string(e_gs_s_ua);
    if (art.isEmpty() || art == QLatin1String("99")) {
        setze_sperre(stoerort, 1221);
        setze_pflichteintrag(stoerort, 1222, "99");
    } else if (art == QLatin1String("93")) {
        setze_sperre(stoerort, 1221);
        setze_pflichteintrag(stoerort, 1222, "98");
    } else {
        verlange_oder_sperre(stoerort, true, 1230, 1231);
    }
}

// U3: the fault locations a known event kind allows.
void fuehre_stoerortliste(const CGasStoerung& s, const CFuehrung& f)
{
    const CQString art = s.gib_string(e_gs_s_ua);
    // A kind unknown to the catalogue is reported as R016 and gives no basis for a list. For 99
    // and 93 fuehre_ereignis_und_ort has just locked the location to a fixed entry, and the fuehre
    // call below would make it an open mandatory input again.
    if (!im_katalog(s.gib_unfallartkatalog_name(), art) || ist_einer(art, {"99", "93"})) return;
    CEingabeAuswahl orte = codes({"i", "1", "12", "11", "15", "16", "4", "a", "8", "31", "2", "3", "9", "60", "30",
                                  "50", "5", "21", "22", "23", "40", "70", "80", "98"});
    // Pressure stages 4 and 5 lose the locations 11, 15 and 16; other stages keep the full list.
    const int stufe = s.gib_schluessel().gib_druckstufe();
    if (stufe == 4 || stufe == 5)
        for (const char* c : {"11", "15", "16"}) orte.erase(CQString(c));
    f.fuehre(e_gs_s_stoerort, 1210, 1211, 1, orte);
}

// U4: the object fields of a line location.
void fuehre_leitung(const CFuehrung& f, const SOrt& ort)
{
    // The lists must stay in step with the tables in pruefe_mop_bereich and pruefe_dn_bereich. A
    // code offered here without a row for the same location class could be chosen by the user and
    // would then fail with R003 or R006 as soon as a number is entered.
    CEingabeAuswahl mop;
    CEingabeAuswahl dn;
    CEingabeAuswahl material;
    if (ort.l1) {
        mop = codes({"0", "1", "2"});
        dn = codes({"1", "2", "4"});
        material = codes({"1", "2", "3", "4", "6", "25", "12"});
    } else if (ort.l2) {
        mop = codes({"0", "1", "2", "3"});
        dn = codes({"6", "7", "8", "9", "10", "11"});
        material = codes({"1", "2", "3", "4", "6", "7", "8", "9", "10", "11", "13", "14", "12"});
    } else {
        mop = codes({"4", "5", "6", "7", "8", "9", "10", "11", "12", "13"});
        dn = codes({"6", "7", "8", "9", "10", "11", "12"});
        material = codes({"7", "8", "9", "10", "11", "99"});
    }
    f.fuehre(e_gs_s_mop, 101, 102, 1101, mop);
    f.fuehre(e_gs_s_dn, 103, 104, 1103, dn);
    f.fuehre(e_gs_s_bjahr, 105, 106);
    f.fuehre(e_gs_s_material, 107, 108, 1107, material);
    f.fuehre(e_gs_s_eursache, 109, 110, 1111, codes({"4", "13", "11", "7", "8", "10", "99"}));
    f.fuehre(e_gs_s_erstmeldung, 111, 112);
    f.fuehre(e_gs_s_ua, 113, 114, 1113, codes({"92", "99", "10", "15", "14", "91", "13", "12", "11", "93"}));
    f.fuehre(e_gs_s_leckage, 115, 116);
    f.fuehre(e_gs_s_bauteil, 117, 118);
}

// R030: the MOP code is too low for the pressure stage.
bool ist_mop_zu_niedrig(int stufe, const CQString& mop)
{
    // From stage 2 to 5 the lowest code that passes is the stage less one: stage 4 rejects 0, 1
    // and 2 and accepts 3. Stages outside that span are not checked.
    switch (stufe) {
    case 2: return ist_einer(mop, {"0"});
    case 3: return ist_einer(mop, {"0", "1"});
    case 4: return ist_einer(mop, {"0", "1", "2"});
    case 5: return ist_einer(mop, {"0", "1", "2", "3"});
    default: return false;
    }
}

// The MOP range check: empty when the value fits its code, else the rule.
const char* pruefe_mop_bereich(const CQString& mop, double v, const SOrt& ort)
{
    // Lower bounds are exclusive and upper ones inclusive, so a border value belongs to the lower
    // code: 5 fits code 2 but gives R002 with code 3, while 5.1 fits code 3.
    struct SZeile {
        const char* code;
        int klasse;  // 0 L1 or L2, 2 L2, 3 L3
        double von;  // exclusive; below every value for the first
        double bis;  // inclusive; above every value for the last
    };
    static const SZeile zeilen[] = {
        {"0", 0, -HUGE_VAL, 0.1}, {"1", 0, 0.1, 1},    {"2", 0, 1, 5},        {"3", 2, 5, 16},
        {"4", 3, 16, 25},         {"5", 3, 25, 35},    {"6", 3, 35, 45},      {"7", 3, 45, 55},
        {"8", 3, 55, 65},         {"9", 3, 65, 75},    {"10", 3, 75, 85},     {"11", 3, 85, 95},
        {"12", 3, 95, 100},       {"13", 3, 100, HUGE_VAL},
    };
    for (const SZeile& z : zeilen) {
        if (mop != QLatin1String(z.code)) continue;
        const bool passt = z.klasse == 0 ? (ort.l1 || ort.l2) : z.klasse == 2 ? ort.l2 : ort.l3;
        // Each code has one row, so a row of the wrong location class ends in R003 whatever the
        // value is. Code 4 at an l2 location is such a case.
        if (!passt) continue;
        return v > z.von && v <= z.bis ? nullptr : "R002";
    }
    return "R003";
}

// The DN range check.
const char* pruefe_dn_bereich(const CQString& dn, int d, bool erste_gruppe, const SOrt& ort)
{
    // Codes 1, 2 and 4 serve l1 alone and the rest serve the other line locations, with 12 kept
    // for l3. Materials of the first group have wider limits in some rows: with code 6 a diameter
    // of 105 passes for them (up to 110) but gives R005 for other materials (up to 100).
    struct SZeile {
        const char* code;
        bool l1;
        int von;      // exclusive
        int bis;      // inclusive
        int von_m;    // the same for materials of the first group
        int bis_m;
        bool nur_l3;
    };
    constexpr int min = -2147483647;
    constexpr int max = 2147483647;
    static const SZeile zeilen[] = {
        {"1", true, min, 25, min, 25, false},       {"2", true, 25, 50, 25, 50, false},
        {"4", true, 50, max, 50, max, false},       {"6", false, min, 100, min, 110, false},
        {"7", false, 100, 200, 110, 225, false},    {"8", false, 200, 350, 225, 355, false},
        {"9", false, 350, 500, 355, 500, false},    {"10", false, 500, 700, 500, 700, false},
        {"11", false, 700, 1000, 700, 1000, false}, {"12", false, 1000, max, 1000, max, true},
    };
    for (const SZeile& z : zeilen) {
        if (dn != QLatin1String(z.code) || z.l1 != ort.l1 || (z.nur_l3 && !ort.l3)) continue;
        const int von = erste_gruppe ? z.von_m : z.von;
        const int bis = erste_gruppe ? z.bis_m : z.bis;
        return d > von && d <= bis ? nullptr : "R005";
    }
    // Code 99 has no row, so any diameter entered beside it is a mismatch of value and code, R005.
    // Other codes get here when no row suits the location, R006.
    return dn == QLatin1String("99") ? "R005" : "R006";
}

// The construction-year check.
const char* pruefe_baujahr(const CQString& code, int jahr)
{
    // Code 1 is open downwards; codes 2 to 12 cover ten years each from 1920 on. Code 5 starts at
    // 1920 + 10 * 3 = 1950 and accepts 1950 to 1959; code 12 ends with 2029.
    if (code == QLatin1String("1")) return jahr < 1920 ? nullptr : "R009";
    for (int c = 2; c <= 12; ++c) {
        if (code != QString::number(c)) continue;
        const int von = 1920 + 10 * (c - 2);
        return jahr >= von && jahr <= von + 9 ? nullptr : "R009";
    }
    // As with the diameter, 99 stands for no span of years, so a year entered beside it gives
    // R009; a code without a span gives R010.
    return code == QLatin1String("99") ? "R009" : "R010";
}

// The rules by location class, one method for each class, with the guidance of the fields they
// read. It keeps references to the fault and the guidance, so both must live longer; plausi_g410a
// therefore creates them first.
class CG410aPruefung : public CRegelmelder {
public:
    CG410aPruefung(CGasStoerung& s, CQString& text, const CFuehrung& f) : CRegelmelder(text), fs(s), ff(f) {}

    // Tests for a code the catalogue knows, not just for an entry, so a filled column with an
    // unknown code is reported too.
    void fehlt_in(const char* katalog, int spalte, const char* code)
    {
        melde_wenn(!im_katalog(CQString(katalog), fs.gib_string(spalte)), code);
    }

    // Pressure, diameter and construction year follow one pattern: a code outside its catalogue
    // gives the rule for the missing code, and only a known code is compared with the number
    // beside it. A number that is unset or 0 is no fault here.
    void pruefe_leitung(const SOrt& ort)
    {
        fuehre_leitung(ff, ort);
        const int stufe = fs.gib_schluessel().gib_druckstufe();
        const CQString mop = fs.gib_string(e_gs_s_mop);
        if (im_katalog(MOP, mop)) {
            // Independent of the range check below, so one code can bring two entries: code 1 at
            // stage 4 with 0.05 at an l1 location gives R030 and R002.
            if (ist_mop_zu_niedrig(stufe, mop))
                melde("R030", {katalogtext(MOP, mop), CGasmisc::gib_druckstufe_text(stufe)});
            const double v = fs.gib_double(e_gs_d_mop, true);
            // Without this test the unset mark 99999999 would be measured as a pressure and would
            // even pass for code 13, which is open upwards.
            if (ist_gesetzt(v))
                if (const char* regel = pruefe_mop_bereich(mop, v, ort)) melde(regel);
        } else {
            melde("R001");
        }
        const CQString dn = fs.gib_string(e_gs_s_dn);
        if (im_katalog(CQString("Nominaldurchmesser"), dn)) {
            const int d = fs.gib_uint(e_gs_i_dn, true);
            if (ist_gesetzt(d))
                if (const char* regel = pruefe_dn_bereich(dn, d, fs.ist_material_1_6_14(), ort)) melde(regel);
        } else {
            melde("R004");
        }
        fehlt_in("Material", e_gs_s_material, "R007");
        // At l1 locations neither the construction-year code nor the year itself is checked.
        if (!ort.l1) {
            const CQString baujahr = fs.gib_string(e_gs_s_bjahr);
            if (im_katalog(CQString("Baujahr"), baujahr)) {
                const int jahr = fs.gib_uint(e_gs_i_ubj, true);
                if (ist_gesetzt(jahr))
                    if (const char* regel = pruefe_baujahr(baujahr, jahr)) melde(regel);
            } else {
                melde("R008");
            }
        }
        fehlt_in("Ereignisursache", e_gs_s_eursache, "R011");
        fehlt_in("Erstmeldung", e_gs_s_erstmeldung, "R013");
        fehlt_in("Leckagegroesse", e_gs_s_leckage, "R014");
        fehlt_in("Bauteil", e_gs_s_bauteil, "R015");
    }

    // Unlike the line rules, these demand the numbers themselves. For R018 and R019 a 0 counts as
    // given, because only the unset mark is tested.
    void pruefe_kundenanlage()
    {
        ff.fuehre(e_gs_s_uav, 201, 202, 1201, codes({"2", "3", "4"}));
        ff.fuehre(e_gs_s_ua, 213, 214, 1213, codes({"92", "99", "91", "15", "13", "12", "11", "30", "40", "93"}));
        ff.fuehre(e_gs_s_komp_kunde_hausart, 207, 208);
        ff.fuehre(e_gs_s_uus, 209, 210);
        const int baujahr = fs.gib_uint(e_gs_i_ubj, true);
        // The unset mark is larger than any year, so the comparison alone would let a missing year
        // pass.
        melde_wenn(ist_unbelegt(baujahr) || baujahr < 1859, "R017");
        melde_wenn(ist_unbelegt(fs.gib_uint(e_gs_i_uva, true)), "R018");
        melde_wenn(ist_unbelegt(fs.gib_uint(e_gs_i_uta, true)), "R019");
        if (fs.hat_dvgw_schadensangaben()) {
            const double ugs = fs.gib_double(e_gs_d_ugs, true);
            // Rounded to whole numbers first: 0.4 becomes 0 and is reported, 0.5 becomes 1 and
            // passes.
            melde_wenn(ist_unbelegt(ugs) || std::round(ugs) == 0.0, "R020");
        }
        melde_wenn(fs.gib_zeit(e_gs_v_ta).ist_ungueltig(), "R021");
        fehlt_in("Versorgungsart", e_gs_s_uav, "R022");
        fehlt_in("Gebaeudeart", e_gs_s_komp_kunde_hausart, "R023");
        fehlt_in("Unfallursache_K", e_gs_s_uus, "R011");
        // The year in the fault's key picks the catalogue: 2016 still uses Anlagenart_K, 2017
        // already Anlagenteile.
        fehlt_in(fs.gib_schluessel().gib_jahr() > 2016 ? "Anlagenteile" : "Anlagenart_K", e_gs_s_uar, "R024");
    }

    void pruefe_anlage()
    {
        ff.fuehre(e_gs_s_eursache, 109, 110, 1111,
                  codes({"1", "2", "3", "4", "5", "6", "9", "8", "7", "11", "12", "10", "99"}));
        ff.fuehre(e_gs_s_ua, 705, 706, 1713,
                  codes({"92", "99", "10", "15", "14", "91", "13", "12", "11", "50", "93"}));
        fehlt_in("Ereignisursache", e_gs_s_eursache, "R011");
        CEingabeInterface* armatur = ff(e_gs_s_komp_armaturgr);
        // This field is guided only; no rule of this method reports it when empty. Location 31
        // narrows its choice to the single code 2.
        verlange_oder_sperre(armatur, true, 3705, 3706);
        if (fs.gib_string(e_gs_s_stoerort) == QLatin1String("31")) setze_auswahl(armatur, 3713, codes({"2"}));
        melde_wenn(ist_unbelegt(fs.gib_uint(e_gs_i_uva, true)), "R018");
        melde_wenn(ist_unbelegt(fs.gib_uint(e_gs_i_uta, true)), "R019");
        melde_wenn(ist_unbelegt(fs.gib_uint(e_gs_i_utea, true)), "R026");
    }

private:
    CGasStoerung& fs;
    const CFuehrung& ff;
};

} // namespace

// Odour reports are checked in each customer version, other faults only in version 1. Such other
// faults can get G01 and G03 but not G02.
bool plausi_gasgeruch(CGasStoerung& stoerung, CQString& text)
{
    const bool geruch = stoerung.ist_gasgeruch();
    const bool version_1 = gib_ovmisc_kundenversion() == 1;
    if (!geruch && !version_1) return true;
    // The excluded event kinds free odour reports only; in version 1 a fault that is no odour
    // report goes on to the rules.
    if (geruch && stoerung.ist_ausgeschlossene_unfallart(CQString(), true)) return true;
    CRegelmelder m(text);
    const QString leck = stoerung.gib_string(e_gs_s_undichtigkeit).toLower();
    m.melde_wenn(leck != QLatin1String("ja") && leck != QLatin1String("nein"), "G01");
    // The sub-net is asked of odour reports only.
    m.melde_wenn(geruch && stoerung.gib_string(e_gs_s_teilnetz_nr).isEmpty(), "G02");
    const double spuerwert = stoerung.gib_double(e_gs_d_spuerwert, true);
    // A "nein" contradicts a measured value above 0.0001. The unset mark must be ruled out first,
    // since it is far above that limit.
    m.melde_wenn(leck == QLatin1String("nein") && !ist_unbelegt(spuerwert) && spuerwert > 0.0001, "G03");
    return m.bestanden;
}

// Runs the odour rules, then the rules for each fault, then those of the location class. Findings
// are collected, not stopped at the first. The flag fuehrung only reaches the input fields through
// f; the rules run either way.
bool plausi_g410a(CGasStoerung& stoerung, CQString& text, bool, bool fuehrung)
{
    CGasStoerung& s = stoerung;
    const CFuehrung f(s, fuehrung);
    CG410aPruefung p(s, text, f);
    // An assignment, so it must come before the first report through p: placed later, it would
    // overwrite a failure already noted.
    p.bestanden = plausi_gasgeruch(s, text);

    // Both steps come before the first guiding call and are done even when fuehrung is false.
    uebernimm_schreibschutz(s);
    loesche_feldmarkierungen(s);

    // The one rule here that names catalogue A itself.
    if (s.gib_nummer().isEmpty()) p.melde("BNA3", {}, katalog_a);
    const SOrt ort(s);
    fuehre_ereignis_und_ort(s, f, ort);

    const int jahr = s.gib_schluessel().gib_jahr();
    const CZeitVDN beginn = s.gib_zeit(e_gs_v_ta);
    // An invalid start is passed over here; R021 reports it for customer locations. A start in
    // January 2024 under a key of 2023 gives R036 with both values in the text.
    if (!beginn.ist_ungueltig() && beginn.gib_jahr() != jahr)
        p.melde("R036", {QString::fromStdString(beginn.gib_datum_zeit_text(true, true, false)), QString::number(jahr)});

    const bool relevant = s.gib_bool(e_gs_b_DVGWrelevant);
    // These four event kinds must not be marked as relevant to the DVGW. Kind 92 also forbids
    // location 98, whether the fault is relevant or not.
    if (s.ist_unfallart_92(CQString(), true)) {
        p.melde_wenn(relevant, "R032");
        p.melde_wenn(s.ist_stoerort_98(), "R037");
    } else if (s.ist_unfallart_99(CQString(), true)) {
        p.melde_wenn(relevant, "R033");
    } else if (s.ist_unfallart_91(CQString(), true)) {
        p.melde_wenn(relevant, "R034");
    } else if (s.ist_unfallart_93(CQString(), true)) {
        p.melde_wenn(relevant, "R035");
    }
    // Has to stand before the return below, which ends the run for each fault without a net.
    p.melde_wenn(s.gib_ereigniskategorie(CQString(), CQString()) != 0 && relevant && !s.gib_netz(), "R038");
    p.melde_wenn(!im_katalog(s.gib_unfallartkatalog_name(), s.gib_string(e_gs_s_ua)), "R016");
    p.melde_wenn(s.ist_stoerort_leer(), "R031");
    fuehre_stoerortliste(s, f);

    // The location rules apply only to relevant faults with a net; others return with the findings
    // made so far.
    if (!s.gib_netz() || !relevant) return p.bestanden;

    if (ort.leitung) {
        p.pruefe_leitung(ort);
    } else if (ort.kunde) {
        p.pruefe_kundenanlage();
    } else if (ort.anlage) {
        p.pruefe_anlage();
    } else {
        // A location of no class has no rules of its own, so the event kind is offered with 30, 40
        // and 50 together.
        f.fuehre(e_gs_s_ua, 213, 214, 1213,
                 codes({"92", "99", "10", "15", "14", "91", "13", "12", "11", "30", "40", "50", "93"}));
    }

    // The faults that need a contact person; for them the columns decide.
    if (s.ist_dvgw_relevant_g410a()) {
        p.melde_wenn(s.gib_ansprechpartner_name().isEmpty(), "R028");
        p.melde_wenn(s.gib_ansprechpartner_telefon().isEmpty(), "R029");
    }
    return p.bestanden;
}
