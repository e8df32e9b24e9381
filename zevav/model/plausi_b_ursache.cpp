/*
 * Checks whether cause, first fault location, effect and fault type of a disturbance agree, and
 * steers the entry fields to match. One entry function goes from the cause to the location and its
 * Ausfallart, the other from the effect to interruption, fault type and feedback voltage. Most
 * rules work in pairs: a value forces, limits or locks another field, and a contradicting entry is
 * reported through the shared SPlausiB. Each restriction carries a reason number, under which a
 * later run withdraws it when the condition no longer holds. Setting and withdrawing must
 * therefore use the same number.
 */
#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/fortcodes.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/plausi_b_nach_stufen.h"
#include "zevav/model/stoerungscodes.h"

using namespace plausi_b;
using namespace plausi_feld;

namespace {

// The causes that stand for a feedback from another network or plant.
bool ist_rueckwirkungsanlass(int anlass) { return eins_von(anlass, {42, 43, 84, 86, 87, 44}); }
// Unlike the list above, this one lacks causes 86 and 87. It serves the rules that apply before
// 2006.
bool ist_anlass_42_43_84_44(int anlass) { return eins_von(anlass, {42, 43, 84, 44}); }

// The number at the start of the feedback voltage code; -1 without code, 0
// for a letter.
int rueckwirkung_zahl(const std::string& code)
{
    // Reading stops at the first character that is not a digit: "5b" gives 5, "b" gives 0. The -1
    // keeps a missing code apart from a letter.
    if (code.empty()) return -1;
    int zahl = 0;
    for (char c : code) {
        if (c < '0' || c > '9') break;
        zahl = zahl * 10 + (c - '0');
    }
    return zahl;
}

void oe_regel(SPlausiB& p, const char* code)
{
    p.melde(E_REGELWERK_OB, code);
}

// True from 2014 on in recording modes 2 and 3, when a feedback cause other than 42 names no
// network operator. It is asked both with and without a fault location.
bool oe_ohne_netzbetreiber(const SPlausiB& p)
{
    const CStoerung& st = p.stoerung;
    return st.ist_erfassungsmodus_2_oder_3() && st.gib_jahr() > 2013 && ist_rueckwirkung(st) &&
           st.gib_anlass() != 42 && st.gib_hr_NB().isEmpty();
}

// Feedback causes demand certain Ausfallart codes, unless the effect is 0, 1 or 3 or no code is
// entered. From 2005 on "F" and "4" are accepted, before that only "F". A missing time counts as
// the older case.
void pruefe_r103(SPlausiB& p, const CVDNFehlerort& l1)
{
    const CStoerung& st = p.stoerung;
    const std::string art = l1.gib_ausfallart_code();
    if (!ist_rueckwirkungsanlass(st.gib_anlass()) || eins_von(st.gib_auswirkung(), {0, 1, 3}) || art.empty())
        return;
    const bool neu = !st.gib_ta().ist_ungueltig() && st.gib_ta().gib_jahr() > 2004;
    if (neu && art != "F" && art != "4") p.melde(E_REGELWERK_B, p.ab_2020 ? "R103B" : "R103");
    if (!neu && art != "F") p.melde(E_REGELWERK_B, p.ab_2020 ? "R103B" : "B103");
}

// Compares the feedback voltage with the disturbance's own level at location 940: 1 to 4 is
// medium, 5 high, 6 and above extra-high voltage. Cause 42 must not name the own level, other
// causes must not name a foreign one. At medium voltage, code "3" with cause 42 gives R145, and
// code "5" with cause 44 gives R146.
void pruefe_r145(SPlausiB& p, const CVDNFehlerort& l1)
{
    const CStoerung& st = p.stoerung;
    if (!l1.ist_fehlerort_940()) return;
    const int v = rueckwirkung_zahl(st.gib_hr_code());
    const bool ms = st.ist_mittelspannung();
    // Without a network both upper levels are false, and only the medium-voltage part of the rule
    // can apply.
    const bool hs = p.netz && p.netz->ist_hochspannung();
    const bool hoes = p.netz && p.netz->ist_hoechstspannung();
    const bool passend = (ms && v >= 1 && v <= 4) || (hs && v == 5) || (hoes && v >= 6);
    if (passend && st.gib_anlass() == 42) p.melde(E_REGELWERK_B, "R145");
    const bool fremd = (ms && (v == 0 || v > 4)) || (hs && v != 5) || (hoes && v < 6);
    if (st.gib_anlass() != 42 && fremd) p.melde(E_REGELWERK_B, "R146");
}

// Takes the place of the whole location check in variant 23. It mainly withdraws restrictions that
// the general path sets under the same numbers, so none of them stays behind on the fields.
void pruefe_variante_23(SPlausiB& p, CVDNFehlerort& l1)
{
    if (p.niederspannung_schluessel) {
        setze_sperre(l1.feingabe_ausfallart, 242);
        if (!l1.gib_ausfallart_code().empty()) p.melde(E_REGELWERK_B, "RZ42");
    }
    loesche_auswahl(l1.feingabe_fehlerort, 276);
    loesche_auswahl(l1.feingabe_fehlerort, 278);
    if (!ist_rueckwirkung(p.stoerung)) {
        loesche_pflichteintrag(l1.feingabe_fehlerort, 280);
        loesche_pflichteintrag(l1.feingabe_fehlerort, 282);
        loesche_pflichteintrag(l1.feingabe_fehlerort, 284);
    }
}

// A cause that demands one location code: the code is forced and a
// location with another code is reported; other causes outside group R
// withdraw the forced code.
void erzwinge_code(SPlausiB& p, CVDNFehlerort& l1, bool anlass, uint32_t grund, const char* code, bool passt,
                   const char* regel, bool mit_ausfallart)
{
    // The code only fills the field; whether the present location fits is decided by the caller
    // through passt. An empty location is not reported, as the forced entry already asks for it.
    if (anlass) {
        setze_pflichteintrag(l1.feingabe_fehlerort, grund, code);
        if (mit_ausfallart) loesche_sperre(l1.feingabe_ausfallart, 2109);
        if (!l1.gib_vdn_code().empty() && !passt) p.melde(E_REGELWERK_B, regel);
    } else if (!ist_rueckwirkung(p.stoerung)) {
        loesche_pflichteintrag(l1.feingabe_fehlerort, grund);
    }
}

}  // namespace

// Leads from the cause to the first fault location and back. Variant 23 and a missing location
// leave early; the rest runs through the causes in turn, first what a cause demands of the
// location, then what the location demands of the cause.
void pruefe_b_ursache_erster_fehlerort(SPlausiB& p)
{
    CStoerung& st = p.stoerung;
    CVDNFehlerort* erster = st.gib_erster_fehlerort();
    if (!ist_nicht_variante_23()) {
        if (erster) pruefe_variante_23(p, *erster);
        return;
    }
    if (!erster) {
        // With no location there is no line type to choose a message by, so the general OE5 is
        // used.
        if (oe_ohne_netzbetreiber(p)) oe_regel(p, "OE5");
        return;
    }
    CVDNFehlerort& l1 = *erster;
    const int anlass = st.gib_anlass();
    const int auswirkung = st.gib_auswirkung();
    // The rules from location back to cause need an entered cause. Without this test a cause that
    // is still empty would be reported as a wrong one.
    const bool mit_text = !gib_anlass_text(st).isEmpty();
    const bool code = !l1.gib_vdn_code().empty();
    const std::string art = l1.gib_ausfallart_code();
    const bool oe = st.ist_erfassungsmodus_2_oder_3();

    if (p.niederspannung_schluessel && !st.ist_schema_i()) {
        setze_sperre(l1.feingabe_ausfallart, 242);
        if (!art.empty()) p.melde(E_REGELWERK_B, "RZ42");
    }

    // Cause 35 leaves a choice of two locations, so the field gets a selection instead of one
    // forced code.
    if (anlass == 35) {
        setze_auswahl(l1.feingabe_fehlerort, 276, {CQString("910"), CQString("940")});
        if (code && !l1.ist_fehlerort_910() && !l1.ist_fehlerort_940()) p.melde(E_REGELWERK_B, "R60A");
    } else {
        loesche_auswahl(l1.feingabe_fehlerort, 276);
    }
    if (l1.ist_fehlerort_910() && mit_text && anlass != 35) p.melde(E_REGELWERK_B, "R61A");

    const bool anlass_36_40 = anlass >= 36 && anlass <= 40;
    if (anlass_36_40) {
        setze_auswahl(l1.feingabe_fehlerort, 278, {CQString("920"), CQString("940")});
        // Forward and reverse rules can both apply: cause 37 at location 910 gives R62 here and
        // has already given R61A above, because 910 belongs to cause 35.
        if (code && !l1.ist_fehlerort_920() && !l1.ist_fehlerort_940()) p.melde(E_REGELWERK_B, "R62");
    } else {
        loesche_auswahl(l1.feingabe_fehlerort, 278);
    }
    if (l1.ist_fehlerort_920() && mit_text && !anlass_36_40) p.melde(E_REGELWERK_B, "R63");

    erzwinge_code(p, l1, anlass == 42, 280, "940", l1.ist_fehlerort_940(), "R64", true);
    // Only before 2006 does location 940 demand cause 42 in return.
    if (!p.ab_2006 && l1.ist_fehlerort_940() && mit_text && anlass != 42) p.melde(E_REGELWERK_B, "R65");
    erzwinge_code(p, l1, anlass == 43, 282, "960", l1.ist_fehlerort_960(), "R66", true);
    if (l1.ist_fehlerort_960() && mit_text && anlass != 43) p.melde(E_REGELWERK_B, "R67");

    if (st.ist_schema_i()) {
        // Both directions use the code I143, but only one message can appear, since one needs
        // cause 84 and the other excludes it.
        erzwinge_code(p, l1, anlass == 84, 292, "970", l1.ist_fehlerort_970(), "I143", false);
        if (l1.ist_fehlerort_970() && mit_text && anlass != 84) p.melde(E_REGELWERK_B, "I143");
    }

    if (oe) {
        if (anlass == 44) {
            // The Ausfallart is locked under reason 2109 for these three effects and released for
            // the others. The calls for causes 42 and 43 above release the same reason.
            if (eins_von(auswirkung, {0, 1, 3}))
                setze_sperre(l1.feingabe_ausfallart, 2109);
            else
                loesche_sperre(l1.feingabe_ausfallart, 2109);
            // In these modes cause 44 is not tied to a single location code; two kinds of location
            // are accepted, found through their number.
            const int nummer = gib_vdn_fort_art(l1.gib_vdn_code());
            if (code && nummer != 26 && nummer != 27) p.melde(E_REGELWERK_B, "R68");
        }
    } else if (p.ab_2020) {
        // From 2020 on causes 86 and 87 each force their own location, while before that cause 44
        // forces 950.
        erzwinge_code(p, l1, anlass == 86, 584, "945", l1.ist_fehlerort_945(), "R185", false);
        erzwinge_code(p, l1, anlass == 87, 684, "955", l1.ist_fehlerort_955(), "R187", false);
    } else {
        erzwinge_code(p, l1, anlass == 44, 284, "950", l1.ist_fehlerort_950(), "R68A", true);
    }

    if (st.ist_schema_i()) {
        if (anlass == 44 && st.gib_hr_NB().isEmpty()) p.melde(E_REGELWERK_B, "I142");
    } else if (oe_ohne_netzbetreiber(p)) {
        const int fltg = l1.gib_ltg();
        // The number of the location picks the message: 25 and 26 give OE2, 27 gives OE3, 28 gives
        // OE4, and anything else OE5.
        oe_regel(p, fltg == 25 || fltg == 26 ? "OE2" : fltg == 27 ? "OE3" : fltg == 28 ? "OE4" : "OE5");
    }

    if (p.ab_2020) {
        if (l1.ist_fehlerort_945() && mit_text && anlass != 86) p.melde(E_REGELWERK_B, "R186");
        if (l1.ist_fehlerort_955() && mit_text && anlass != 87) p.melde(E_REGELWERK_B, "R188");
    } else {
        // Before 2020 locations 950 and 955 both point back to cause 44; from 2020 on 955 belongs
        // to cause 87, as tested above.
        if ((l1.ist_fehlerort_950() || l1.ist_fehlerort_955()) && mit_text && anlass != 44)
            p.melde(E_REGELWERK_B, "R69");
        if ((l1.gib_ltg() == 26 || l1.gib_ltg() == 27) && mit_text && anlass != 44) p.melde(E_REGELWERK_B, "R69A");
    }

    // Fault type 12 is tied to location 900 here and to an overload cause by R79 in the second
    // function.
    if (st.gib_fehlerart() == 12) {
        setze_pflichteintrag(l1.feingabe_fehlerort, 296, "900");
        if (code && !l1.ist_fehlerort_900()) p.melde(E_REGELWERK_B, "R80");
    } else {
        loesche_pflichteintrag(l1.feingabe_fehlerort, 296);
    }

    if (ist_code(art, {"5", "6", "7"})) p.melde(E_REGELWERK_B, "R95");

    if (l1.ist_fehlerort_910() && !p.niederspannung_schluessel) {
        if (!eins_von(auswirkung, {0, 1, 3})) {
            // Location 910 allows only Ausfallart "1" once the effect is outside 0, 1 and 3; an
            // entered "2" gives R97.
            setze_pflichteintrag(l1.feingabe_ausfallart, 2113, "1");
            if (!art.empty() && art != "1") p.melde(E_REGELWERK_B, "R97");
        }
    } else {
        loesche_pflichteintrag(l1.feingabe_ausfallart, 2113);
    }

    // The counterpart to pruefe_r103: there the cause demands an Ausfallart, here the "F" demands
    // one of the four causes.
    if (!p.ab_2006 && art == "F" && !ist_anlass_42_43_84_44(anlass)) p.melde(E_REGELWERK_B, "R102");
    if (st.gib_fehlerart() == 15 && !st.ist_schema_i()) p.melde(E_REGELWERK_B, "R189");
    if (!p.niederspannung_schluessel) pruefe_r103(p, l1);
    if (p.ab_2006) pruefe_r145(p, l1);
}

// Follows the effect to the fields that depend on it, then checks the fault type against star
// point, locations, cause and year. The first location may be missing, so it is tested before use.
void pruefe_b_auswirkung_fehlerart(SPlausiB& p)
{
    CStoerung& st = p.stoerung;
    const unsigned kunde = gib_kundenversion();
    const int anlass = st.gib_anlass();
    const int auswirkung = st.gib_auswirkung();
    const int fehlerart = st.gib_fehlerart();
    const bool fehlerart_code = !st.gib_fehlerart_code().empty();
    const CVDNFehlerort* l1 = st.gib_erster_fehlerort();
    const size_t orte = st.gib_fehlerorte().size();
    // False without a location, so from 2006 on effect 28 and fault type 11 are also reported when
    // no location has been entered.
    const bool rueckwirkung_l1 = l1 && l1->ist_fehlerort_ausgenommen(p.ab_2020);

    if (!p.niederspannung_schluessel) {
        const bool hr = !st.gib_hr_code().empty();
        if (!p.ab_2006) {
            const bool pflicht = anlass == 42 || anlass == 44;
            // Required or locked, there is nothing between: a missing code is reported in the
            // first case, an existing one in the second.
            verlange_oder_sperre(st.feingabe_rueckwirkung, pflicht, 286, 286);
            if (pflicht && !hr) p.melde(E_REGELWERK_B, "R70");
            if (!pflicht && hr) p.melde(E_REGELWERK_B, "R71");
        } else if (l1) {
            // From 2006 on the location decides instead of the cause, so without a location the
            // field is left as it is. Number 56 is exempt in both variants.
            const bool x = (ist_nicht_variante_23() ? ist_fort_rueckwirkung(l1->gib_ltg()) : rueckwirkung_l1) &&
                           l1->gib_ltg() != 56;
            verlange_oder_sperre(st.feingabe_rueckwirkung, x, 286, 286);
            if (!hr && x) p.melde(E_REGELWERK_B, "R70A");
            if (hr && !x) p.melde(E_REGELWERK_B, "R71A");
        }
    }

    // Decides which effects rule out an interruption. Effect 3 with an interruption gives R72 for
    // customer version 10 outside modes 2 and 3, but passes for version 23, where only effect 0
    // counts.
    const bool y = kunde != 23 && !st.ist_erfassungsmodus_2_oder_3() ? eins_von(auswirkung, {0, 1, 3})
                                                                      : auswirkung == 0;
    if (y) {
        // A planned disturbance does not get the forced 0, but a contradicting answer is still
        // reported.
        if (!ist_geplant(st)) setze_pflichteintrag(st.feingabe_unterbrechung, 288, "0");
        if (!st.gib_unterbrechung_code().empty() && st.gib_unterbrechung() == 1) p.melde(E_REGELWERK_B, "R72");
    } else {
        loesche_pflichteintrag(st.feingabe_unterbrechung, 288);
    }

    if (auswirkung == 28) {
        // The field takes the entry code, the test below the internal number: "80" goes with 14,
        // and "81" with 15 further down.
        setze_pflichteintrag(st.feingabe_fehlerart, 289, "80");
        if (fehlerart_code && fehlerart != 14) p.melde(E_REGELWERK_B, "R73");
    } else {
        loesche_pflichteintrag(st.feingabe_fehlerart, 289);
    }
    if (auswirkung == 29) {
        setze_pflichteintrag(st.feingabe_fehlerart, 589, "81");
        if (fehlerart_code && fehlerart != 15) p.melde(E_REGELWERK_I, "RI10");
    } else {
        // The separate reason number matters, as both effects act on the same field. With effect
        // 28 this call withdraws only 589 and leaves the entry just forced under 289.
        loesche_pflichteintrag(st.feingabe_fehlerart, 589);
    }

    if (p.ab_2006) {
        if (auswirkung == 28 && !rueckwirkung_l1) p.melde(E_REGELWERK_B, p.ab_2020 ? "R74B" : "R74A");
    } else if (auswirkung == 28 && !ist_anlass_42_43_84_44(anlass)) {
        p.melde(E_REGELWERK_B, "R74");
    }

    if (kunde == 23) {
        const bool ohne_code = !l1 || l1->gib_vdn_code().empty();
        // The effects 30 to 54 repeat in steps of five. The last of each five needs two locations,
        // the other four need a location code; effect 36 without one gives TYVOK03.
        if (eins_von(auswirkung, {34, 39, 44, 49, 54}) && orte < 2) p.melde(E_REGELWERK_B, "TYVOK01");
        if (eins_von(auswirkung, {30, 35, 40, 45, 50}) && ohne_code) p.melde(E_REGELWERK_B, "TYVOK02");
        if (eins_von(auswirkung, {31, 36, 41, 46, 51}) && ohne_code) p.melde(E_REGELWERK_B, "TYVOK03");
        if (eins_von(auswirkung, {32, 37, 42, 47, 52}) && ohne_code) p.melde(E_REGELWERK_B, "TYVOK04");
        if (eins_von(auswirkung, {33, 38, 43, 48, 53}) && ohne_code) p.melde(E_REGELWERK_B, "TYVOK05");
    }

    // The fault types the star-point treatment allows (built only for an
    // entry form to restrict).
    const std::string sternpunkt = st.schluessel().gib_vdn_sternpunkt_text();
    const bool reduziert = (kunde == 10 || kunde == 20) && st.ist_reduzierte_auswahlliste();
    // Builds the selection from a fixed list, leaving out "73" for feedback causes and "81"
    // outside scheme I. If both apply, the eleven codes for star point "3" shrink to nine.
    auto auswahl = [&](std::initializer_list<const char*> codes) {
        CEingabeAuswahl erlaubt;
        for (const char* c : codes) {
            if (std::string(c) == "73" && ist_rueckwirkung(st)) continue;
            if (std::string(c) == "81" && !st.ist_schema_i()) continue;
            erlaubt.insert(CQString(c));
        }
        return erlaubt;
    };
    auto textauswahl = [] {
        // The set is kept in a local variable so that both iterators come from the same object.
        const std::set<CQString> texte = gib_eingebaute_infobasis("Fehlerart").gib_red_codes();
        return CEingabeAuswahl(texte.begin(), texte.end());
    };
    if (sternpunkt == "3") {
        if (reduziert)
            setze_auswahl(st.feingabe_fehlerart, 55557, textauswahl());
        else if (st.feingabe_fehlerart)
            setze_auswahl(st.feingabe_fehlerart, 11111,
                          auswahl({"30", "50", "60", "69", "71", "72", "73", "74", "80", "81", "91"}));
        // Reported whether or not there is an entry field, so the rule also works without a form.
        if (fehlerart_code && eins_von(fehlerart, {0, 1, 2, 3, 4, 6})) p.melde(E_REGELWERK_B, "R75");
    } else {
        loesche_auswahl(st.feingabe_fehlerart, 11111);
    }
    // Star point "4" gets neither of the two fixed lists; a missing or other text falls under this
    // one. It offers 11, 12, 13, 19, 20 and 40 in place of the "30" above.
    if (sternpunkt != "3" && sternpunkt != "4") {
        if (reduziert)
            setze_auswahl(st.feingabe_fehlerart, 55558, textauswahl());
        else if (st.feingabe_fehlerart)
            setze_auswahl(st.feingabe_fehlerart, 11112,
                          auswahl({"11", "12", "20", "13", "19", "40", "50", "60", "69", "71", "72", "73", "74",
                                   "80", "81", "91"}));
        if (fehlerart_code && fehlerart == 5) p.melde(E_REGELWERK_B, "R76");
    } else {
        loesche_auswahl(st.feingabe_fehlerart, 11112);
    }

    if (fehlerart == 6 && orte < 2) p.melde(E_REGELWERK_B, "R77");
    if (p.ab_2006) {
        if (fehlerart == 11 && !rueckwirkung_l1) p.melde(E_REGELWERK_B, p.ab_2020 ? "R78B" : "R78A");
    } else if (fehlerart == 11 && !ist_anlass_42_43_84_44(anlass)) {
        p.melde(E_REGELWERK_B, "R78");
    }

    const QString anlass_text = gib_anlass_text(st);
    // Variant 23 recognises the overload by the text of the cause instead of its number.
    const bool ueberlastung =
        ist_nicht_variante_23() ? ist_anlass_ueberlastung(anlass) : anlass_text == QLatin1String("312");
    if (fehlerart == 12 && !anlass_text.isEmpty() && !ueberlastung) p.melde(E_REGELWERK_B, "R79");
    // The reverse of R73: effect 28 demands fault type 14, but type 14 is also accepted with four
    // other effects.
    if (fehlerart == 14 && !eins_von(auswirkung, {28, 29, 12, 13, 14})) p.melde(E_REGELWERK_B, "R114");

    if (st.ist_schema_i() && auswirkung != 0) {
        if (fehlerart == 15 && !st.gib_unterbrechung_code().empty() && st.gib_unterbrechung() == 1)
            p.melde(E_REGELWERK_I, "RI13");
        // Either the fault type or the effect is enough to force the voltage dip, whereas the
        // forced 0 for the interruption below depends on fault type 15 alone. That 0 has its own
        // reason, 461, so withdrawing 288 above does not remove it.
        if (fehlerart == 15 || auswirkung == 29)
            setze_pflichteintrag(st.feingabe_spannungseinbruch, 561, "1");
        else
            loesche_pflichteintrag(st.feingabe_spannungseinbruch, 561);
        if (fehlerart == 15)
            setze_pflichteintrag(st.feingabe_unterbrechung, 461, "0");
        else
            loesche_pflichteintrag(st.feingabe_unterbrechung, 461);
    }

    const CZeitVDN& ta = st.gib_ta();
    if (!ta.ist_ungueltig() && auswirkung == 0 && kunde != 3) {
        const int jahr = ta.gib_jahr();
        // The two periods do not overlap, and before 2005 neither rule applies. Fault type 8 with
        // effect 0 is reported in 2010 but passes in 2007, where only types 10 to 13 are excluded.
        if (jahr > 2008 && eins_von(fehlerart, {5, 7, 8, 9, 10, 11, 12, 13})) p.melde(E_REGELWERK_B, "R115");
        if (jahr >= 2005 && jahr <= 2008 && eins_von(fehlerart, {10, 11, 12, 13})) p.melde(E_REGELWERK_B, "B115");
    }
    // An interruption needs at least one supply stage. This has to be tested on the disturbance,
    // since rules run per stage have nothing to run on when the list is empty.
    if (st.gib_unterbrechung() == 1 && st.gib_versorgungsstufen().empty()) p.melde(E_REGELWERK_B, "I128");
}
