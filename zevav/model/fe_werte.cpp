// What evaluations, exports and forms ask of a fault location: the basic
// code, the classes, the numbers of the code, validity, the 900 group, the
// code texts, the outage duration, the municipality and the damage slots.
#include "zevav/model/cvdnfehlerort.h"

#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/fe_hilfen.h"
#include "zevav/model/fortcodes.h"
#include "zevav/model/schadencodes.h"
#include "zevav/model/stationsarten.h"

#include "foundation/core/zahlformat.h"
#include "foundation/widgets/czeitvdn.h"
#include "foundation/widgets/zeittexte.h"

#include <QCoreApplication>

#include <cmath>

using namespace fe_hilfen;

namespace {

// Answers questions about a fault location from one of two sources. In variant 23 the characters
// of the catalogue code decide; otherwise mostly the numbers fltg for lines and ft1 to ft3 for
// stations do, or the code built from them. Both paths return the same internal numbers, so
// callers such as the inventory test need not know the variant. The value 99999999 means unknown
// or not applicable and is passed on as a result. The derived class adds the municipality and the
// sums over the damage slots.
bool beginnt_mit(const CQString& k, char c) { return !k.isEmpty() && k.at(0) == QLatin1Char(c); }

// Character at position pos (from 0), or 0.
char zeichen_an(const CQString& k, int pos) { return pos < k.size() ? k.at(pos).toLatin1() : '\0'; }

bool eins_von(int32_t wert, std::initializer_list<int32_t> werte)
{
    for (int32_t w : werte)
        if (w == wert) return true;
    return false;
}

// The texts are looked up in the translation context "QObject", so their entries must be filed
// there.
CQString tr(const char* text) { return CQString(QCoreApplication::translate("QObject", text)); }

}  // namespace

// ---- basic code ----

std::string CFe_base::gib_vdn_grundcode() const
{
    // These two versions use the stored text as it is. For the others it is the last resort, when
    // neither a line kind nor a station type is set.
    if (variante_23() || gib_kundenversion() == 43) return fFE_st;
    // A line kind takes precedence over a station type if both are set.
    if (fltg != NG) return gib_vdn_fort_art(fltg);
    // The order fixes the positions other methods rely on: type at character 0, insulation at 1,
    // element from 2.
    if (ft1 != NG)
        return gib_vdn_fort_stationstyp(ft1) + gib_vdn_fort_stationsisolierung(ft2) +
               gib_vdn_fort_stationselement(ft3);
    return fFE_st;
}

// This group turns the basic code back into its kind number and compares that, so it also works
// when only the stored text is filled and fltg is not. The numbers are internal kinds, not codes:
// 945 is kind 57, for example.
bool CFe_base::ist_grundcode_900() const { return gib_vdn_fort_art(gib_vdn_grundcode()) == 19; }
bool CFe_base::ist_grundcode_910() const { return gib_vdn_fort_art(gib_vdn_grundcode()) == 20; }
bool CFe_base::ist_grundcode_920() const { return gib_vdn_fort_art(gib_vdn_grundcode()) == 22; }
bool CFe_base::ist_grundcode_940() const { return gib_vdn_fort_art(gib_vdn_grundcode()) == 24; }
bool CFe_base::ist_grundcode_945() const { return gib_vdn_fort_art(gib_vdn_grundcode()) == 57; }
bool CFe_base::ist_grundcode_950() const { return gib_vdn_fort_art(gib_vdn_grundcode()) == 25; }
bool CFe_base::ist_grundcode_955() const { return gib_vdn_fort_art(gib_vdn_grundcode()) == 58; }
bool CFe_base::ist_grundcode_960() const { return gib_vdn_fort_art(gib_vdn_grundcode()) == 28; }
bool CFe_base::ist_grundcode_970() const { return gib_vdn_fort_art(gib_vdn_grundcode()) == 56; }

// ---- classes ----

bool CFe_base::ist_fehlerort_000() const
{
    if (variante_23()) return beginnt_mit(gib_katalogcode(), '0');
    return fltg == 1;
}

bool CFe_base::ist_freileitung() const
{
    // Version 43 must be handled first because its leading digits differ: there '3' means cable,
    // while in variant 23 '2' is cable and '3' is switchgear.
    if (gib_kundenversion() == 43) return !fFE_st.empty() && fFE_st[0] == '1';
    if (variante_23()) return beginnt_mit(gib_katalogcode(), '1');
    return fltg == 2;
}

bool CFe_base::ist_kabel() const
{
    if (gib_kundenversion() == 43) return !fFE_st.empty() && fFE_st[0] == '3';
    if (variante_23()) return beginnt_mit(gib_katalogcode(), '2');
    return ist_fort_kabel(fltg);
}

bool CFe_base::ist_schaltanlage() const
{
    if (variante_23()) return beginnt_mit(gib_katalogcode(), '3');
    return ft1 >= 0 && ft1 <= 5;
}

bool CFe_base::ist_ortsnetzstation() const
{
    if (variante_23()) return beginnt_mit(gib_katalogcode(), '4');
    // Types 17 and 18 are left out on purpose of the range, and the bounds also reject 99999999.
    return (ft1 >= 6 && ft1 <= 16) || ft1 == 19 || ft1 == 20;
}

// Kind 46 is listed here and in ist_verteilerfehler, so both answer true for it and the order of
// the questions matters to a caller. Variant 23 knows neither class.
bool CFe_base::ist_hausanschlussfehler() const { return !variante_23() && eins_von(fltg, {18, 46, 47}); }

bool CFe_base::ist_verteilerfehler() const { return !variante_23() && eins_von(fltg, {17, 45, 46}); }

bool CFe_base::ist_sonstiger_fehlerort() const
{
    // Defined as the remainder, so a new class has to be added here too or its locations would
    // also count as other.
    return !ist_fehlerort_000() && !ist_freileitung() && !ist_kabel() && !ist_schaltanlage() &&
           !ist_ortsnetzstation() && !ist_hausanschlussfehler() && !ist_verteilerfehler();
}

// One of the seven classes or none of them: every location.
bool CFe_base::ist_klassifiziert() const { return true; }

// ---- numbers of the code ----

int CFe_base::gib_leitungsart() const
{
    if (!variante_23()) return gib_code_leitungsart();
    const CQString k = gib_katalogcode();
    if (k.isEmpty()) return NG;
    switch (zeichen_an(k, 0)) {
    case '0': return 1;
    case '1': return 2;
    case '2': {
        // Maps the catalogue kinds 11 to 18 onto the cable kinds 4 to 11, and not in sequence: 15
        // becomes 4 and 11 becomes 7. A cable code without a known kind becomes the general kind
        // 3.
        switch (gib_leitungsart_zu_code(k, false)) {
        case 15: return 4;
        case 12: return 5;
        case 13: return 6;
        case 11: return 7;
        case 14: return 8;
        case 16: return 9;
        case 17: return 10;
        case 18: return 11;
        default: return 3;
        }
    }
    case '9': {
        // The third character is needed to separate 940 from 945 and 950 from 955. "945" gives 57,
        // "943" gives 99999999, and a two-character "90" is rejected although its second character
        // would do.
        if (k.size() <= 2) return NG;
        const char z2 = zeichen_an(k, 1), z3 = zeichen_an(k, 2);
        if (z2 == '0') return 19;
        if (z2 == '1') return 20;
        if (z2 == '2') return 22;
        if (z2 == '4' && z3 == '0') return 24;
        if (z2 == '4' && z3 == '5') return 57;
        if (z2 == '5' && z3 == '0') return 25;
        if (z2 == '5' && z3 == '5') return 58;
        if (z2 == '6') return 28;
        if (z2 == '7') return 56;
        return NG;
    }
    // Station codes beginning with 3 or 4 land here; gib_fe_typ takes this result as the sign to
    // look at the station type.
    default: return NG;
    }
}

int CFe_base::gib_stationstyp() const
{
    if (!variante_23()) return gib_vdn_fort_stationstyp(zeichen(gib_vdn_code(), 0));
    const CQString k = gib_katalogcode();
    if (k.isEmpty()) return NG;
    // The switchgear types are tried first and the other stations only if that search finds
    // nothing.
    const int schaltanlage = gib_stationsart_zu_code(k, true, false);
    return schaltanlage != NG ? schaltanlage : gib_stationsart_zu_code(k, false, false);
}

int CFe_base::gib_fe_typ() const
{
    const int anlage = gib_leitungsart();
    // No line kind means a station. Type 9 gives 4; types outside 6 to 16, an unknown one
    // included, give 3.
    if (anlage == NG) {
        const int art = gib_stationstyp();
        return art >= 6 && art <= 16 ? 4 : 3;
    }
    // Cable kinds are a whole group and are sorted out before the switch, which then lists single
    // kinds. Kinds without a case give 0.
    if (ist_fort_kabel(anlage)) return 2;
    switch (anlage) {
    case 2:
    case 54:
    case 55: return 1;
    case 17: return 5;
    case 18: return 6;
    case 25:
    case 26:
    case 27: return 77;
    case 52: return 8;
    case 53: return 9;
    default: return 0;
    }
}

int CFe_base::gib_stationsisolierung() const
{
    // The fixed 2 steers the inventory lookup: station type 6 then gets key 7 there, not 8.
    if (variante_23()) return 2;
    const std::string c = gib_vdn_code();
    return c.size() < 2 ? NG : gib_vdn_fort_stationsisolierung(c.substr(1, 1));
}

int CFe_base::gib_stationselement() const
{
    if (!variante_23()) {
        const std::string c = gib_vdn_grundcode();
        // The first character must be a station type; otherwise the third character of a line code
        // would be misread as an element.
        if (c.size() < 3 || gib_vdn_fort_stationstyp(c.substr(0, 1)) == NG) return NG;
        return gib_vdn_fort_stationselement(c.substr(2, 1));
    }
    const CQString k = gib_katalogcode();
    // Elements exist for codes beginning with 3 or 4 and stand in the fourth character, so shorter
    // codes have none.
    if (!beginnt_mit(k, '3') && !beginnt_mit(k, '4')) return NG;
    if (k.size() <= 3) return NG;
    switch (zeichen_an(k, 3)) {
    case '1': return 0;
    case '3': return 2;
    case '7': return 6;
    case '9': return 8;
    case 'A': return 9;
    case 'B': return 10;
    case 'C': return 11;
    case 'D': return 12;
    case 'E': return 13;
    case 'H': return 9;
    case 'I': return 10;
    case 'F': return 13;
    default: return NG;
    }
}

// ---- station questions ----

bool CFe_base::ist_transformatorfehler() const
{
    // Outside variant 23 ft3 alone decides, without asking for the station class.
    return variante_23() ? gib_stationselement() == 2 : ft3 == 2;
}

bool CFe_base::ist_feldfehler() const
{
    if (!ist_ortsnetzstation() && !ist_schaltanlage()) return false;
    if (variante_23()) {
        const CQString k = gib_katalogcode();
        // The F in the third character marks the bay; which element it is follows in the fourth,
        // read by gib_stationselement.
        return k.size() > 2 && zeichen_an(k, 2) == 'F';
    }
    const std::string c = gib_vdn_code();
    if (gib_vdn_fort_stationstyp(zeichen(c, 0)) == NG) return false;
    const std::string rest = c.size() > 2 ? c.substr(2, 2) : std::string();
    // Elements 9 to 13 are the bay elements; an empty rest from a short code has to fall outside
    // them.
    return eins_von(gib_vdn_fort_stationselement(rest), {9, 10, 11, 12, 13});
}

bool CFe_base::ist_feldfehler_element_9() const { return ist_feldfehler() && gib_stationselement() == 9; }

bool CFe_base::ist_feldfehler_element_10_11() const
{
    if (!ist_feldfehler()) return false;
    const int e = gib_stationselement();
    return e == 10 || e == 11;
}

// ---- validity and the 900 group ----

bool CFe_base::ist_fehlerort_gueltig() const
{
    if (variante_23()) {
        // In variant 23 a code is valid if the built-in catalogue contains exactly this stored
        // text.
        const QString schluessel = als_text(fFE_st);
        for (const CInfoEintrag& e : gib_eingebaute_infobasis("Fehlerort_B").eintraege())
            if (e.fcode == schluessel) return true;
        return false;
    }
    const CStoerung* s = gib_stoerung();
    // Validity depends on the capture mode of the fault; a location without a fault is checked
    // with mode 1.
    return ist_fort_code_gueltig(gib_vdn_code(), s ? s->gib_erfassungsmodus() : 1);
}

bool CFe_base::ist_fehlerort_900er() const
{
    if (variante_23()) return beginnt_mit(gib_katalogcode(), '9');
    return ist_fort_sonderart(gib_code_leitungsart());
}

bool CFe_base::ist_fehlerort_900_940_bis_970() const
{
    if (variante_23()) {
        // The second character decides. A shorter code gives the null character and so false. The
        // groups 910 and 920 are left out in both branches.
        const char z2 = zeichen_an(gib_katalogcode(), 1);
        return z2 == '0' || z2 == '4' || z2 == '5' || z2 == '6';
    }
    return eins_von(fltg, {19, 24, 57, 25, 58, 26, 27, 56, 28});
}

bool CFe_base::ist_schadenfrei_code(bool ab_2020) const
{
    if (variante_23()) {
        const char z2 = zeichen_an(gib_katalogcode(), 1);
        return z2 == '4' || z2 == '5' || z2 == '6';
    }
    const int32_t art = gib_vdn_fort_art(gib_vdn_grundcode());
    // The flag swaps kinds: 25 (950) belongs to the set only without ab_2020, 57 (945) and 58
    // (955) only with it. Variant 23 returned above without looking at the flag.
    if (ab_2020) return eins_von(art, {24, 57, 26, 27, 58, 28, 56});
    return eins_von(art, {24, 25, 26, 27, 28, 56});
}

bool CFe_base::ist_fehlerort_ausgenommen(bool ab_2020) const
{
    if (variante_23()) {
        const char z2 = zeichen_an(gib_katalogcode(), 1);
        return z2 == '4' || z2 == '5' || z2 == '6';
    }
    // The same kinds as in ist_schadenfrei_code, but tested against fltg instead of the basic
    // code. A location with nothing but its stored text filled is therefore not exempt here. Keep
    // the two lists in step when a kind changes.
    if (ab_2020) return eins_von(fltg, {24, 57, 58, 26, 27, 56, 28});
    return eins_von(fltg, {24, 25, 26, 27, 56, 28});
}

// ---- code and display texts ----

std::string CFe_base::gib_ausfallart_code() const { return gib_vdn_ausfallart(fausfallart); }

// Inverse of setze_schadenkennung_code; values above 1 all read as "2".
std::string CFe_base::gib_schadenkennung_code() const
{
    return fschaden == 0 ? "0" : fschaden == 1 ? "1" : "2";
}

CQString CFe_base::gib_schadenkennung_text() const
{
    return fschaden == 0 ? tr("Nein") : fschaden == 1 ? tr("Ja") : tr("Undefiniert");
}

CQString CFe_base::gib_ausdauer_text() const
{
    // The placeholder has to be caught before the bounds below, which would otherwise turn it into
    // a plausible-looking long duration.
    if (fausdauer == 99999999.0 || !std::isfinite(fausdauer)) return CQString();
    // Negative and overlong durations are no valid input; they are bounded.
    const double sekunden = std::min(std::max(fausdauer * 3600.0, 0.0), 4.0e9);
    // The duration is converted from hours to whole seconds first: 2.5 hours become 9000.
    return formatiere_dauer_hhmm(static_cast<unsigned>(runde_int(sekunden)), !ist_zeitformat_standard());
}

void CFe_base::setze_ausdauer(double stunden, bool ohne_pruefung)
{
    // An equal value returns without running the check. NaN equals nothing, so it is stored and
    // checked each time.
    const bool gleich = !std::isnan(stunden) && !std::isnan(fausdauer) && stunden == fausdauer;
    if (gleich) return;
    fausdauer = stunden;
    pruefe_stoerung(ohne_pruefung);
}

// ---- CVDNFehlerort ----

int CVDNFehlerort::gib_kabelklasse() const
{
    const ESpannungsgruppe gruppe = feigentuemer ? feigentuemer->schluessel().spgruppe : E_SPG_NICHT_GESETZT;
    // The leading :: selects the free function; without it the member of the same name would hide
    // it. A location without an owner passes the unset voltage group.
    return ::gib_kabelklasse(gruppe, fnetzgrp);
}

namespace {
bool ist_ns_variante_1(const CStoerung* s) { return gib_kundenversion() == 1 && s && s->ist_niederspannung(); }
}  // namespace

void CVDNFehlerort::setze_gemeinde(const CQString& text)
{
    fgemeinde = text;
    // fgemeinde is written in every case, and low-voltage faults of version 1 get the same text in
    // fzwischenstat, from where gib_gemeinde may take it.
    if (ist_ns_variante_1(gib_stoerung())) fzwischenstat = text;
}

CQString CVDNFehlerort::gib_gemeinde() const
{
    if (ist_ns_variante_1(gib_stoerung())) return gib_teilort();
    return fgemeinde;
}

CQString CVDNFehlerort::gib_teilort() const
{
    const CQString teil1 = gib_zwischenstat_name();
    // The station name takes precedence and fgemeinde is the fallback when it is empty.
    return teil1.isEmpty() ? fgemeinde : teil1;
}

unsigned CVDNFehlerort::gib_anzahl_schaeden(const std::string& code, unsigned baujahr) const
{
    unsigned summe = 0;
    const int art = gib_schaeden_zu_code(code);
    // A count without value adds nothing.
    for (size_t i = 0; i < fschaden_art.size(); ++i) {
        // Year 0 switches the filter off. With counts 2 from 1998 and 3 from 2005 of the same
        // kind, year 0 gives 5 and 2005 gives 3.
        if (baujahr != 0 && fbaujahrschaden[i] != baujahr) continue;
        if (fschaden_art[i] == art && fanzschaden[i] != 99999999u) summe += fanzschaden[i];
    }
    return summe;
}

std::set<unsigned> CVDNFehlerort::gib_baujahre_schaeden(const std::string& code) const
{
    std::set<unsigned> jahre;
    for (size_t i = 0; i < fschaden_art.size(); ++i) {
        // Here a 0 in the slot means no year is known. The set sorts the years and drops
        // duplicates, and an empty code collects them for every kind.
        if (fbaujahrschaden[i] == 0) continue;
        if (code.empty() || fschaden_art[i] == gib_schaeden_zu_code(code)) jahre.insert(fbaujahrschaden[i]);
    }
    return jahre;
}

CQString CVDNFehlerort::gib_schaden_text(int slot, bool mit_katalogtext) const
{
    const QString code = QString::fromStdString(gib_vdn_schaeden(gib_schadenart(slot)));
    QString text = QString::number(gib_anzschaden(slot)) + QLatin1String(" X ");
    if (mit_katalogtext) {
        const CStoerung* s = gib_stoerung();
        const auto netz = s ? s->gib_netz() : nullptr;
        // Without a fault or network the schema A catalogue is used.
        const bool schema_a = !netz || netz->ist_schema_a();
        text += gib_eingebaute_infobasis(schema_a ? "VDN-Schaden_A" : "VDN-Schaden_B").gib_kurztext(CQString(code));
    } else {
        text += code;
    }
    // A count of 3 with year 1998 reads "3 X", then the code or its short text, then "(1998)";
    // year 0 leaves the bracket out.
    if (gib_baujahrschaden(slot) != 0) text += QStringLiteral(" (%1)").arg(gib_baujahrschaden(slot));
    return CQString(text);
}
