/*
 * Translates the text codes that classify a fault into internal numbers and back, and sorts those
 * numbers into groups. Both directions search small constant tables from the top, the first match
 * deciding. Reading treats unknown text differently by field: force majeure and effect warn by
 * exception or log, cause and fault type quietly give 99999999, interruption and voltage dip
 * throw. Writing a number outside the table throws, except for the fault type, which gives an
 * empty text. The group tests compare the numbers, not the codes, so a renumbered or added row
 * must be checked against them.
 */
#include "zevav/model/stoerungscodes.h"

#include "zevav/model/cinfobasis.h"
#include "zevav/model/infobasis_einstellungen.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/ci18n.h"
#include "foundation/steuer/meldung.h"

namespace {

// "Not given". The tables apart from FEHLERART carry it as a row with an empty code, so writing it
// gives an empty text instead of an exception.
constexpr int NICHT_GESETZT = 99999999;

// One row of a code table. A number occurs once per table, but a code may occur twice, as "G9"
// does in ANLASS. The code must not be null, since the search compares it with a std::string.
struct SCode {
    int wert;
    const char* code;
    // Null: the value has no name.
    const char* name = nullptr;
};

std::string kerntext(const std::string& text) { return uebersetze(CString(text), funktion_klasse()).als_std_string(); }

// Marked as not returning so that code_streng can end with this call and name_streng can use its
// pointer after it.
[[noreturn]] void nicht_beruecksichtigt(const char* funktion)
{
    throw CFehler(E_PROGRAMMIERFEHLER, funktion_klasse(), funktion, kerntext("Aufzaehlungstyp nicht beruecksichigt"));
}

// "%1 ist unzulaessige Kennung bei <feld>", translated, %1 the code.
std::string unzulaessig(const std::string& code, const char* feld)
{
    // The field is part of the text looked up for translation and the code is filled in
    // afterwards, so one translated text per field serves whatever code was read.
    CString text = uebersetze(CString(std::string("%1 ist unzulaessige Kennung bei ") + feld), funktion_klasse());
    text.arg(CString(code));
    return text.als_std_string();
}

// An inadmissible code: thrown as a warning when melden is set, else
// logged as one; the result is 99999999.
int unzulaessig_melden(const std::string& code, bool melden, const char* funktion, const char* feld)
{
    const std::string text = unzulaessig(code, feld);
    // The exception leaves before the log call, so with melden set nothing is logged here and the
    // caller has to handle the warning.
    if (melden) throw CFehler(E_WARNUNG, funktion_klasse(), funktion, text);
    protokolliere_meldung(E_WARNUNG, funktion_klasse(), CQString(funktion), CQString(text));
    return NICHT_GESETZT;
}

// The result points into a constant table and stays valid; null means that the number has no row.
template <size_t N>
const SCode* finde_wert(const SCode (&tabelle)[N], int wert)
{
    for (const SCode& c : tabelle)
        if (c.wert == wert) return &c;
    return nullptr;
}

// The comparison is exact, with upper and lower case kept apart: "g1" does not find "G1". Where a
// code occurs twice, the later row is reached by its number alone.
template <size_t N>
const SCode* finde_code(const SCode (&tabelle)[N], const std::string& code)
{
    for (const SCode& c : tabelle)
        if (code == c.code) return &c;
    return nullptr;
}

// The code of a value; a value outside the table throws.
template <size_t N>
std::string code_streng(const SCode (&tabelle)[N], int wert, const char* funktion)
{
    if (const SCode* c = finde_wert(tabelle, wert)) return c->code;
    nicht_beruecksichtigt(funktion);
}

// Stricter than code_streng, as a row without a name throws too: effect 30 has the code "B1", but
// asking for its name ends in the exception.
template <size_t N>
std::string name_streng(const SCode (&tabelle)[N], int wert, const char* funktion)
{
    const SCode* c = finde_wert(tabelle, wert);
    if (!c || !c->name) nicht_beruecksichtigt(funktion);
    return c->name;
}

// The codes repeat the numbers, with a gap from 5 to 8. Writing a number from the gap throws, and
// reading such a code is reported as inadmissible.
const SCode HG[] = {{0, "0", "Keine Höhere Gewalt"},
                    {1, "1", "Höhere Gewalt"},
                    {2, "2", "Sturm/Orkan"},
                    {3, "3", "Behördliche Anordnung"},
                    {4, "4", "Außergewöhnliches Hochwasser"},
                    {9, "9", "Sonstiges"},
                    {NICHT_GESETZT, "", "Keine Angabe Höhere Gewalt"}};

// In reading order: the first equal code gives the value.
const SCode ANLASS[] = {
    {0, "00", "kein_erkennbarer_anlass"},
    {1, "10", "atmosphaerische_einwirkung"},
    {2, "11", "atmosphaerische_einwirkung_gewitter"},
    {3, "12", "atmosphaerische_einwirkung_sturm"},
    {4, "13", "atmosphaerische_einwirkung_zusatzlast"},
    {5, "14", "atmosphaerische_einwirkung_fremdschicht"},
    {6, "15", "atmosphaerische_einwirkung_feuchtigkeit"},
    {7, "16", "atmosphaerische_einwirkung_kaelte"},
    {8, "17", "atmosphaerische_einwirkung_hitze"},
    {9, "18", "atmosphaerische_einwirkung_seiltanzen"},
    {10, "19", "atmosphaerische_einwirkung_sonstige"},
    {11, "25", "hoehere_gewalt_erdrutsch_felssturz"},
    {12, "28", "hoehere_gewalt_lawinen"},
    {13, "20", "fremde_einwirkung"},
    {14, "21", "fremde_einwirkung_personen"},
    {15, "22", "fremde_einwirkung_tiere_ausser_voegel"},
    {16, "23", "fremde_einwirkung_baeume"},
    {17, "24", "fremde_einwirkung_erd_u_baggerarbeiten"},
    {18, "27", "fremde_einwirkung_brand"},
    {19, "29", "fremde_einwirkung_sonstige"},
    {20, "2A", "fremde_einwirkung_voegel"},
    {21, "2B", "fremde_einwirkung_kraenefahrzeuge"},
    {22, "2C", "fremde_einwirkung_flugobjekte"},
    {23, "2F", "fremde_einwirkung_baumfaellung"},
    {24, "30", "betaetigung_von_schalteinricht_mit_mech_versagen"},
    {25, "40", "sonstiges_schalten_von_betriebsmitteln"},
    {26, "50", "fehlbedienung"},
    {27, "51", "fehlbedienung_verwechselung_lastrenn_erdung"},
    {28, "52", "fehlbedienung_schalten_im_falschen_feld"},
    {29, "53", "fehlbedienung_schalten_auf_erde"},
    {30, "54", "fehlbedienung_erdung_spannungsf_anlagenteile"},
    {31, "55", "fehlbedienung_schaltauftrag_schaltreihenfolge"},
    {32, "56", "fehlbedienung_arbeiten_sekundaereinr"},
    {33, "60", "ueberlastung_von_betriebsmitteln"},
    {34, "70", "hilfseinrichtungen"},
    {35, "72", "hilfseinrichtungen_schutzeinrichtungen"},
    {36, "73", "hilfseinrichtungen_schutzeinrichtungen"},
    {37, "74", "hilfseinrichtungen_rundsteueranlagen"},
    {38, "81", "hilfseinrichtungen_steuereinrrechnerfernwirk"},
    {39, "82", "hilfseinrichtungen_hilfsspannungsversorgung"},
    {40, "89", "hilfseinrichtungen_zentrale_druckluftanlage"},
    {41, "90", "rueckwirkungen"},
    {42, "91", "rueckwirkungen_aus_eigenen_netzen"},
    {43, "92", "rueckwirkungen_aus_kraftwerken"},
    {44, "96", "rueckwirkungen_aus_fremden_netzen"},
    {45, "G0", "gepl_ausschaltungen_ohne_information"},
    {46, "G1", "gepl_ausschaltungen_mit_information"},
    {47, "G2", "gepl_ausschaltungen_nach_absprache"},
    {48, "G3", "gepl_ausschaltungen_ohne_unterscheidung"},
    {49, "G4", "gepl_ausschaltungen_zaehlerwechsel"},
    {50, "A00"},
    {52, "A01"},
    {53, "A02"},
    {54, "A03"},
    {55, "A04"},
    {56, "A05"},
    {57, "A06"},
    {58, "A07"},
    {59, "A08"},
    {60, "A09"},
    {61, "A10"},
    {62, "57", "fehlbedienung_auschalten_betriebsm"},
    {63, "58", "fehlbedienung_sonstig"},
    {64, "01", "kein_erkennbarer_anlass_nicht_feststellbar"},
    {65, "02", "kein_erkennbarer_anlass_innerer_bmdefekt"},
    {66, "03", "verschmutzung"},
    {67, "A11"},
    {68, "A12"},
    {69, "A13"},
    {72, "A14"},
    {75, "G5", "gepl_ausschaltungen_instandhaltung"},
    {76, "G6", "gepl_ausschaltungen_netzerweiterung"},
    {77, "G7", "gepl_ausschaltungen_eeg_massnahmen"},
    {78, "G8", "gepl_ausschaltungen_massnahmen_dritter"},
    {79, "G9", "gepl_ausschaltungen_sonstiges"},
    {80, "61", "ueberlastung_einpolig_durch_eeg"},
    {81, "62", "ueberlastung_mehrpolig_durch_eeg"},
    {82, "63", "ueberlastung_einpolig_sonstig"},
    {83, "64", "ueberlastung_mehrploig_sonstig"},
    {84, "97", "rueckwirkungen_aus_kundenanlage"},
    {86, "94", "rueckwirkungen_aus_fremden_netz_der_allg_versorgung"},
    {87, "95", "rueckwirkungen_aus_letztverbraucheranlage"},
    {90, "G9", "gepl_schaltungen_ohne_vu"},
    {NICHT_GESETZT, "", "keine_angabe_des_stoerungsanlasses"}};

// The numbers do not follow the codes throughout: 28 is "98" and 29 is "97". From 30 on the rows
// have a code but no name. The names of 0 to 29 end in a blank, which is returned with them.
const SCode AUSWIRKUNG[] = {
    {0, "11", "ohne_ausschaltung_eines_betriebsmittels_ohne_vu_bei_erdschluessen_selbsterloeschend "},
    {1, "21", "aussch_d_schutz_erfolgr_ku_awe_ohne_vu "},
    {2, "22", "aussch_d_schutz_erfolgl_ku_awe_mit_erfolgr_sof_einsch_v_hand_ohne_vu "},
    {3, "23", "aussch_d_schutz_erfolgl_ku_mit_erfolgr_automat_einsch_ohne_vu "},
    {4, "24", "aussch_d_schutz_erfolgl_ku_awe_mit_erfolgl_sof_einsch_v_hand_ohne_vu "},
    {5, "25", "aussch_d_schutz_erfolgl_ku_mit_erfolgl_automat_einsch_ohne_vu "},
    {6, "26", "aussch_d_schutz_erfolgl_ku_awe_ohne_sof_einsch_ohne_vu "},
    {7, "32", "aussch_d_schutz_erfolgl_ku_awe_mit_erfolgr_sof_einsch_v_hand_mit_vu "},
    {8, "33", "aussch_d_schutz_erfolgl_ku_mit_erfolgr_automat_einsch_mit_vu "},
    {9, "34", "aussch_d_schutz_erfolgl_ku_awe_mit_erfolgl_sof_einsch_v_hand_mit_vu "},
    {10, "35", "aussch_d_schutz_erfolgl_ku_mit_erfolgl_automat_einsch_mit_vu "},
    {11, "36", "aussch_d_schutz_erfolgl_ku_awe_ohne_sof_einsch_mit_vu "},
    {12, "42", "aussch_d_schutz_ohne_ku_awe_mit_erfolgr_sof_einsch_v_hand_ohne_vu "},
    {13, "44", "aussch_d_schutz_ohne_ku_awe_mit_erfolgl_sof_einsch_v_hand_ohne_vu "},
    {14, "46", "aussch_d_schutz_ohne_ku_awe_ohne_sof_einsch_ohne_vu "},
    {15, "52", "aussch_d_schutz_ohne_ku_awe_mit_erfolgr_sof_einsch_v_hand_mit_vu "},
    {16, "54", "aussch_d_schutz_ohne_ku_awe_mit_erfolgl_sof_einsch_v_hand_mit_vu "},
    {17, "56", "aussch_d_schutz_ohne_ku_awe_ohne_sof_einsch_mit_vu "},
    {18, "62", "aussch_v_hand_mit_erfolgr_sof_einsch_ohne_vu "},
    {19, "64", "aussch_v_hand_ohne_sof_einsch_ohne_vu "},
    {20, "72", "aussch_v_hand_mit_erfolgr_sof_einsch_mit_vu "},
    {21, "74", "aussch_v_hand_ohne_sof_einsch_mit_vu "},
    {22, "82", "durchschmelzen_v_hh_sicherg_sof_ersatz_erfolgr_ohne_vu "},
    {23, "83", "durchschmelzen_v_hh_sicherg_sof_ersatz_erfolgl_ohne_vu "},
    {24, "84", "durchschmelzen_v_hh_sicherg_ohne_sof_ersatz_ohne_vu "},
    {25, "92", "durchschmelzen_v_hh_sicherg_sof_ersatz_erfolgr_mit_vu "},
    {26, "93", "durchschmelzen_v_hh_sicherg_sof_ersatz_erfolgl_mit_vu "},
    {27, "94", "durchschmelzen_v_hh_sicherg_ohne_sof_ersatz_mit_vu "},
    {28, "98", "fehlende_bzw_nicht_ausreichende_spannung_mit_vu "},
    {29, "97", "spannungseinbruch_mit_vu "},
    {30, "B1"}, {31, "B2"}, {32, "B4"}, {33, "B6"}, {34, "B9"},
    {35, "L1"}, {36, "L2"}, {37, "L4"}, {38, "L6"}, {39, "L9"},
    {40, "C1"}, {41, "C2"}, {42, "C4"}, {43, "C6"}, {44, "C9"},
    {45, "F1"}, {46, "F2"}, {47, "F4"}, {48, "F6"}, {49, "F9"},
    {50, "X1"}, {51, "X2"}, {52, "X4"}, {53, "X6"}, {54, "X9"},
    {NICHT_GESETZT, "", "keine_angabe_der_stoerungsauswirkung"}};

// Has no row for 99999999. Both directions of gib_vdn_fehlerart handle the failed search
// themselves, so a fault type not given is written as an empty text.
const SCode FEHLERART[] = {{0, "11"},  {1, "12"},  {2, "13"},  {3, "19"},  {4, "20"},  {5, "30"},
                           {6, "40"},  {7, "50"},  {8, "60"},  {9, "69"},  {10, "71"}, {11, "72"},
                           {12, "73"}, {13, "74"}, {14, "80"}, {15, "81"}, {16, "91"}};

// The number is the position, not the code: code "11" is 2 and code "41" is 12.
const SCode UNTERBRECHUNG[] = {{0, "0"},   {1, "1"},   {2, "11"},  {3, "12"},  {4, "21"},
                               {5, "22"},  {6, "23"},  {7, "24"},  {8, "25"},  {9, "31"},
                               {10, "32"}, {11, "33"}, {12, "41"}, {13, "51"}, {NICHT_GESETZT, ""}};

const SCode SPANNUNGSEINBRUCH[] = {{0, "0"}, {1, "1"}, {NICHT_GESETZT, ""}};

// Reading where the empty text is "not given" and any other unknown text
// throws (FATALER FEHLER).
template <size_t N>
int lies_streng(const SCode (&tabelle)[N], const std::string& code, const char* funktion, const char* feld)
{
    // The empty text needs no special case as long as the table has a row with an empty code; for
    // a table without one it would throw.
    if (const SCode* c = finde_code(tabelle, code)) return c->wert;
    throw CFehler(E_FATALER_FEHLER, funktion_klasse(), funktion, unzulaessig(code, feld));
}

}  // namespace

// ---- force majeure ----

EVDNHoehereGewalt gib_vdn_hg(const std::string& code, bool melden)
{
    // An empty code reads as 0 and does not reach the row with the empty code. A written 99999999
    // therefore comes back as 0; ist_hoehere_gewalt_kennung treats both alike.
    if (code.empty()) return 0;
    if (const SCode* c = finde_code(HG, code)) return c->wert;
    return unzulaessig_melden(code, melden, "gib_vdn_hg", "Höhere Gewalt");
}

std::string gib_vdn_hg(EVDNHoehereGewalt wert) { return code_streng(HG, wert, "gib_vdn_hg"); }

std::string gib_name_hg(EVDNHoehereGewalt wert) { return name_streng(HG, wert, "gib_name_hg"); }

bool ist_hoehere_gewalt_kennung(EVDNHoehereGewalt wert) { return wert != 0 && wert != NICHT_GESETZT; }

// ---- cause ----

EVDNStoerungsanlass gib_vdn_stoerungsanlass(const std::string& code)
{
    // Codes beginning with "A" are not read although ANLASS has rows for them. Those rows serve
    // the writing direction: 50 is written as "A00", but "A00" is read as 99999999. The test for
    // empty must come first, before the first character is looked at.
    if (code.empty() || code[0] == 'A') return NICHT_GESETZT;
    // "G9" stands in the table twice, and the search would stop at 79. The customer version
    // decides here instead: version 24 gets 90, which is not in the planned group, the others get
    // 79, which is.
    if (code == "G9") return gib_kundenversion() == 24 ? 90 : 79;
    const SCode* c = finde_code(ANLASS, code);
    return c ? c->wert : NICHT_GESETZT;
}

std::string gib_vdn_stoerungsanlass(EVDNStoerungsanlass wert)
{
    return code_streng(ANLASS, wert, "gib_vdn_stoerungsanlass");
}

std::string gib_name_stoerungsanlass(EVDNStoerungsanlass wert)
{
    const SCode* c = finde_wert(ANLASS, wert);
    // Besides unknown numbers this catches the rows without a name, such as 50 ("A00"). Callers
    // that want to show a cause of that kind must use its code.
    if (!c || !c->name)
        throw CFehler(E_PROGRAMMIERFEHLER, funktion_klasse(), "gib_name_stoerungsanlass",
                      "Aufzaehlungstyp nicht beruecksichigt");
    return c->name;
}

// The result is true or an exception, never false, so a caller must catch instead of testing.
// Without the standard catalogue a missing catalogue ends in the same exception as a code that is
// not in it.
bool ist_stoerungsanlass(const std::string& code, bool standardkatalog, bool modus_passend, bool ab_2006)
{
    if (standardkatalog) {
        gib_vdn_stoerungsanlass(code);
        return true;
    }
    const char* name = modus_passend ? (ab_2006 ? "Stoerungsanlass_A_2006" : "Stoerungsanlass_A")
                                     : (ab_2006 ? "Stoerungsanlass_B_2006" : "Stoerungsanlass_B");
    if (const CInfoBasis* katalog = finde_infobasis(CQString(name))) {
        // Decoded byte by byte as Latin-1, once before the loop, for a comparison with the whole
        // key of the entry.
        const QString schluessel = QString::fromLatin1(code.data(), static_cast<int>(code.size()));
        for (const CInfoEintrag& e : katalog->eintraege())
            if (e.fcode == schluessel) return true;
    }
    throw CFehler(E_FATALER_FEHLER, funktion_klasse(), "ist_stoerungsanlass", unzulaessig(code, "Stoerungsanlass"));
}

// The ranges of this group of tests are table numbers: 64 to 66 are the codes "01" to "03", which
// stand far from "00" in ANLASS.
bool ist_anlass_kein_erkennbarer(EVDNStoerungsanlass w) { return w == 0 || (w >= 64 && w <= 66); }
// Includes 11 and 12, the codes "25" and "28", whose names speak of landslide and avalanche.
bool ist_anlass_atmosphaerisch(EVDNStoerungsanlass w) { return w >= 1 && w <= 12; }
bool ist_anlass_fremde_einwirkung(EVDNStoerungsanlass w) { return w >= 13 && w <= 23; }
bool ist_anlass_fehlbedienung(EVDNStoerungsanlass w) { return (w >= 26 && w <= 32) || w == 62 || w == 63; }
bool ist_anlass_ueberlastung(EVDNStoerungsanlass w) { return w == 33 || (w >= 80 && w <= 83); }
bool ist_anlass_hilfseinrichtung(EVDNStoerungsanlass w) { return w >= 34 && w <= 40; }
bool ist_anlass_rueckwirkung(EVDNStoerungsanlass w)
{
    return (w >= 41 && w <= 44) || w == 84 || w == 86 || w == 87;
}
// The codes "G0" to "G4" and "G5" to "G9" in two blocks. 90 shares the code "G9" but is not
// included.
bool ist_anlass_geplant(EVDNStoerungsanlass w) { return (w >= 45 && w <= 49) || (w >= 75 && w <= 79); }
bool ist_anlass_gepl_schaltung_ohne_vu(EVDNStoerungsanlass w) { return w == 90; }
// The plain opposite of planned, so it also holds for 90 and for 99999999; a caller that needs a
// known cause must check for that first.
bool ist_anlass_ungeplant(EVDNStoerungsanlass w) { return !ist_anlass_geplant(w); }
// Operating errors and overload are not excluded, so 26 and 33 give true here as well as in their
// own tests. The same goes for 90 and 99999999. The groups therefore do not split the causes
// without overlap.
bool ist_anlass_sonstiger(EVDNStoerungsanlass w)
{
    return !ist_anlass_kein_erkennbarer(w) && !ist_anlass_atmosphaerisch(w) && !ist_anlass_fremde_einwirkung(w) &&
           !ist_anlass_hilfseinrichtung(w) && !ist_anlass_rueckwirkung(w) && !ist_anlass_geplant(w);
}

// ---- effect ----

EVDNStoerungsauswirkung gib_vdn_stoerungsauswirkung(const std::string& code, bool melden)
{
    // "0" and "1" have no row in AUSWIRKUNG. Taken as not given here, they cause neither the
    // warning nor the log entry that other unknown codes do.
    if (code.empty() || code == "0" || code == "1") return NICHT_GESETZT;
    if (const SCode* c = finde_code(AUSWIRKUNG, code)) return c->wert;
    return unzulaessig_melden(code, melden, "gib_vdn_stoerungsauswirkung", "Stoerungsauswirkung");
}

std::string gib_vdn_stoerungsauswirkung(EVDNStoerungsauswirkung wert)
{
    return code_streng(AUSWIRKUNG, wert, "gib_vdn_stoerungsauswirkung");
}

std::string gib_name_stoerungsauswirkung(EVDNStoerungsauswirkung wert)
{
    return name_streng(AUSWIRKUNG, wert, "gib_name_stoerungsauswirkung");
}

bool ist_auswirkung_erfolgreiche_ku(EVDNStoerungsauswirkung w) { return w == 1; }
bool ist_auswirkung_erfolglose_ku(EVDNStoerungsauswirkung w) { return w >= 2 && w <= 11; }
bool ist_auswirkung_ohne_ku(EVDNStoerungsauswirkung w) { return w >= 12 && w <= 17; }
// Covers exactly the three tests above: 1, then 2 to 11, then 12 to 17. A change to one of those
// ranges must be matched here.
bool ist_auswirkung_schutzausschaltung(EVDNStoerungsauswirkung w) { return w >= 1 && w <= 17; }
bool ist_auswirkung_handausschaltung(EVDNStoerungsauswirkung w) { return w >= 18 && w <= 21; }
bool ist_auswirkung_sicherungsfall(EVDNStoerungsauswirkung w) { return w >= 22 && w <= 27; }
bool ist_auswirkung_automatisch_behoben(EVDNStoerungsauswirkung w) { return w == 1 || w == 3; }
bool ist_auswirkung_ohne_ausschaltung(EVDNStoerungsauswirkung w) { return w == 0 || w == 28 || w == 29; }
// Not the opposite of ist_auswirkung_ohne_vu. The numbers 0, 1, 3, 28, 29, 45 to 54 and 99999999
// give false in both, so false here does not mean that the other test holds.
bool ist_auswirkung_mit_vu(EVDNStoerungsauswirkung w)
{
    return (w >= 7 && w <= 11) || (w >= 15 && w <= 17) || w == 20 || w == 21 || (w >= 25 && w <= 27) ||
           (w >= 30 && w <= 44);
}
bool ist_auswirkung_ohne_vu(EVDNStoerungsauswirkung w)
{
    return w == 2 || (w >= 4 && w <= 6) || (w >= 12 && w <= 14) || w == 18 || w == 19 || (w >= 22 && w <= 24);
}
bool ist_auswirkung_erfolgreich_eingeschaltet(EVDNStoerungsauswirkung w)
{
    // The first ten are the rows whose names contain a successful switching on or replacement. The
    // rest are the codes ending in 1 or 2 of the "B", "L" and "C" rows; the "F" and "X" rows are
    // not included. Number 1 is missing and has its own test, ist_auswirkung_erfolgreiche_ku.
    switch (w) {
    case 2: case 3: case 7: case 8: case 12: case 15: case 18: case 20: case 22: case 25: case 30: case 31:
    case 35: case 36: case 40: case 41:
        return true;
    default:
        return false;
    }
}

// ---- fault type ----

EVDNFehlerart gib_vdn_fehlerart(const std::string& code)
{
    // Neither an unknown nor an empty code is reported; both give 99999999 without a log entry.
    const SCode* c = finde_code(FEHLERART, code);
    return c ? c->wert : NICHT_GESETZT;
}

std::string gib_vdn_fehlerart(EVDNFehlerart wert)
{
    const SCode* c = finde_wert(FEHLERART, wert);
    return c ? c->code : std::string();
}

// The names of these tests speak of codes, the comparisons use table numbers: 0 to 4 are the codes
// "11", "12", "13", "19" and "20". 99999999 lies outside all the ranges and gives false
// throughout.
bool ist_fehlerart_11_bis_20(EVDNFehlerart w) { return w >= 0 && w <= 4; }
bool ist_fehlerart_11_bis_30(EVDNFehlerart w) { return w >= 0 && w <= 5; }
bool ist_fehlerart_40(EVDNFehlerart w) { return w == 6; }
bool ist_fehlerart_11_bis_20_oder_40(EVDNFehlerart w) { return ist_fehlerart_11_bis_20(w) || w == 6; }
// 5 to 9 are the codes "30", "40", "50", "60" and "69", so 6 passes here and in ist_fehlerart_40.
bool ist_fehlerart_30_bis_69(EVDNFehlerart w) { return w >= 5 && w <= 9; }
bool ist_fehlerart_50_bis_69(EVDNFehlerart w) { return w >= 7 && w <= 9; }
bool ist_fehlerart_71_bis_74(EVDNFehlerart w) { return w >= 10 && w <= 13; }
bool ist_fehlerart_80_bis_91(EVDNFehlerart w) { return w >= 14 && w <= 16; }

// ---- interruption and voltage dip ----

EVDNUnterbrechung gib_vdn_unterbrechung(const std::string& code)
{
    return lies_streng(UNTERBRECHUNG, code, "gib_vdn_unterbrechung", "Versorgungsunterbrechung");
}

std::string gib_vdn_unterbrechung(EVDNUnterbrechung wert)
{
    return code_streng(UNTERBRECHUNG, wert, "gib_vdn_unterbrechung");
}

// An empty code is read as 99999999 and so counts like code "1"; code "0" gives false.
bool ist_unterbrechung_1_oder_ohne(EVDNUnterbrechung w) { return w == 1 || w == NICHT_GESETZT; }

EVDNSpannungseinbruch gib_spannungseinbruch(const std::string& code)
{
    return lies_streng(SPANNUNGSEINBRUCH, code, "gib_spannungseinbruch", "Spannungseinbruch");
}

std::string gib_spannungseinbruch(EVDNSpannungseinbruch wert)
{
    return code_streng(SPANNUNGSEINBRUCH, wert, "gib_spannungseinbruch");
}

bool ist_spannungseinbruch_1_oder_ohne(EVDNSpannungseinbruch w) { return w == 1 || w == NICHT_GESETZT; }
