/*
 * Translates fault-location kinds, station parts, outage kinds and causes between internal numbers
 * and short text codes, and gives names for some of them. Constant tables hold the pairs, and most
 * functions search one of them in one direction or the other. Groups of values are tested by
 * number ranges, so the numbers in the tables and the ranges must be changed together. Failures
 * are reported differently: some lookups return a marker value or blank text, others throw
 * CFehler. Only the reading of fault-location codes, and the validity check built on it, depends
 * on the customer version and the capture mode.
 */
#include "zevav/model/fortcodes.h"

#include "zevav/model/cinfobasis.h"
#include "zevav/model/infobasis_einstellungen.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/ci18n.h"

#include <iterator>

namespace {

// Marks "no value" for fault-location kinds, station parts and outage kinds. The list builder in
// filterkodierung compares with the same number written out.
constexpr int NG = 99999999;

// The number is stored in each row because the values have gaps (12 to 16, 21 and 37 are unused),
// so a row's position says nothing about its value.
struct SArt {
    int wert;
    // Null: written as "???" and never read.
    const char* code;
    // Null: the name is "Stationsfehler".
    const char* name;
};

// Several functions rely on runs of these numbers: 3 to 11 are the cables, 24 to 28 and 56 to 58
// the feedback kinds. "03A" to "03H" must stay on 4 to 11 in letter order, since gib_vdn_fort_art
// computes the value from the letter. A null name marks rows that are shown as station faults.
const SArt ARTEN[] = {
    {1, "000", "fehlerort_nicht_bekannt"},
    {2, "010", "freileitung"},
    {3, "030", "kabel"},
    {4, "03A", "papierisoliertes_kabel"},
    {5, "03B", "pe_kabel"},
    {6, "03C", "vpe_kabel"},
    {7, "03D", "sonstige_kunststoffkabel"},
    {8, "03E", "oelkabel"},
    {9, "03F", "gasaussendruckkabel"},
    {10, "03G", "gasinnendruckkabel"},
    {11, "03H", "sonstige_kabel"},
    {17, "V00", "nsverteiler"},
    {18, "H00", "hausanschluss"},
    {19, "900", "fehlerort_nicht_im_betrachteten_netz"},
    {20, "910", "schutzeinrichtungen_bei_schutzfehlfunktion"},
    {22, "920", "steuer_leit_und_fernwirktechnik"},
    {23, "930", "fehlbedienung"},
    {24, "940", "rueckwirkung_aus_eigenem_getrennt_erfassten_netz"},
    {25, "950", "rueckwirkung_aus_fremdem_netz"},
    {26, "951", "rueckwirkung_aus_fremden_vorgelagerten_netz"},
    {27, "952", "rueckwirkung_aus_sonstigem_fremden_netz_bzw_kundenanlage"},
    {28, "960", "rueckwirkung_aus_kraftwerk"},
    {29, "001", nullptr},
    {30, "002", nullptr},
    {31, "003", nullptr},
    {32, "004", nullptr},
    {33, "005", nullptr},
    {34, "006", nullptr},
    {35, "007", nullptr},
    {36, "008", nullptr},
    {38, "S01", "strassenbeleuchtung_mast"},
    {39, "S02", "strassenbeleuchtung_leuchtenkoerper"},
    {40, "S03", "strassenbeleuchtung_sicherung_hellux"},
    {41, "S04", "strassenbeleuchtung_sicherung_station"},
    {42, "S05", "strassenbeleuchtung_sonstiges"},
    {43, "RSE", "rundsteuerempfaenger"},
    {44, "Z00", "zaehler"},
    {45, "V01", "kabelverteiler"},
    {46, "V02", "unterverteiler"},
    {47, "H01", "has_zaehler"},
    {48, "H02", "has"},
    {49, "H03", nullptr},
    {50, "011", nullptr},
    {51, "012", nullptr},
    {52, "01A", nullptr},
    {53, "01B", nullptr},
    {54, "01C", nullptr},
    {55, "01D", nullptr},
    {56, "970", "rueckwirkung_aus_kundenanlage"},
    {57, "945", "rueckwirkung_aus_fremden_netz_der_allg_versorgung"},
    {58, "955", "rueckwirkung_aus_letztverbraucheranlage"},
};

struct SZeichen {
    int wert;
    char zeichen;
};

// Holds the main types only. The subtypes known to enthaelt_stationstyp, such as 7 and 8 under 6,
// have no character, so converting one of them to text throws.
const SZeichen STATIONSTYP[] = {{0, '1'}, {1, '2'}, {2, '5'},  {3, '6'},  {4, '7'},  {5, '8'},
                                {6, 'E'}, {9, 'G'}, {12, 'K'}, {15, 'M'}, {16, 'T'}};
const SZeichen ISOLIERUNG[] = {{2, '0'}, {3, '3'}, {4, '7'}, {5, '8'}, {6, '9'}};
// Some characters occur twice: "5" for 4 and 17, "6" for 5 and 18, "8" for 7 and 19. Reading takes
// the first match, so 17 is written as "5" and comes back as 4. The order of the rows therefore
// matters.
const SZeichen ELEMENT[] = {{0, '1'},  {1, '2'},  {2, '3'},  {3, '4'},  {4, '5'},  {5, '6'},  {6, '7'},  {7, '8'},
                            {8, '9'},  {9, 'A'},  {10, 'B'}, {11, 'C'}, {12, 'D'}, {13, 'E'}, {14, '0'}, {15, 'F'},
                            {16, 'G'}, {17, '5'}, {18, '6'}, {19, '8'}, {20, 'I'}, {21, 'S'}};
// Starts at 1, so 0 is not a valid value here. Each character occurs once, which makes the
// conversion reversible.
const SZeichen MURVASK[] = {{1, '1'},  {2, '2'},  {3, '3'},  {4, '4'},  {5, '5'},  {6, '6'},  {7, '7'},  {8, '8'},
                            {9, 'A'},  {10, 'B'}, {11, 'C'}, {12, 'D'}, {13, 'E'}, {14, 'G'}, {15, 'I'}, {16, 'K'},
                            {17, 'L'}, {18, 'P'}, {19, '9'}, {20, 'J'}, {21, 'Q'}, {22, 'M'}};

// Indexed directly by the element number, so the order is fixed and the 22 names must cover the
// same values 0 to 21 as ELEMENT. Entries 10 to 13 are also the ones tested by
// ist_stationselement_abgangsseitig and its counterpart.
const char* const ELEMENTNAMEN[] = {"Sammelschiene",
                                    "Feld",
                                    "Transformator",
                                    "Kondensator",
                                    "am Sternpunkt angeschl. Bm",
                                    "an Tertiaerwick. angeschl. Bm",
                                    "Leitung innerhalb der Station",
                                    "Kabelendverschluss",
                                    "keine Angabe",
                                    "Feld Leistungsschalter",
                                    "Feld Trennschalter/Lasttrennschalter, abgangsseitig",
                                    "Feld Trennschalter/Lasttrennschalter, sammelschienenseitig",
                                    "Feld Sonstiges (Wandler usw.), abgangsseitig",
                                    "Feld Sonstiges (Wandler usw.), sammelschienenseitig",
                                    "Überspannungsableiter",
                                    "Durchführung",
                                    "Gebäudeschaden",
                                    "Muffe innerhalb der Station",
                                    "Endverschluss innerhalb der Station",
                                    "Fahrwagenanlage",
                                    "I",
                                    "S"};

std::string kerntext(const char* text) { return uebersetze(CString(text), funktion_klasse()).als_std_string(); }

// Writing direction: a value missing from the table throws with the given text. Callers pass the
// finished message, so it is built on each call, even when no error occurs.
template <size_t N>
std::string zeichen_zu(const SZeichen (&tabelle)[N], int wert, const char* funktion, const std::string& fehler)
{
    // A blank keeps the part's one-character place when there is no value.
    if (wert == NG) return " ";
    for (const SZeichen& z : tabelle)
        if (z.wert == wert) return std::string(1, z.zeichen);
    throw CFehler(E_PROGRAMMIERFEHLER, funktion_klasse(), funktion, fehler);
}

template <size_t N>
int wert_zu(const SZeichen (&tabelle)[N], const std::string& zeichen)
{
    // Reading never throws: empty, longer or unknown text gives NG. The blank written for NG is in
    // none of the tables, so it also reads back as NG.
    if (zeichen.size() != 1) return NG;
    for (const SZeichen& z : tabelle)
        if (z.zeichen == zeichen[0]) return z.wert;
    return NG;
}

const char* const STATIONSFEHLER = "Nicht definierter Stationsfehler";

// Starting rfind at position 0 allows a match only at the very beginning, so the rest of the text
// is not searched.
bool beginnt_mit(const std::string& text, const char* anfang) { return text.rfind(anfang, 0) == 0; }

struct SAusfallart {
    const char* code;
    const char* name;
};

// Values from 100000000 on, in order.
const SAusfallart AUSFALLARTEN[] = {{"0", "erfolgreiche_awe "},
                                    {"1", "einfachausfall "},
                                    {"2", "common_mode_ausfall "},
                                    {"4", "mehrfacherdschluss_mit_mehrfachausfall "},
                                    {"5", "schutzueberfunktion_als_folgeausfall"},
                                    {"6", "leistungsschalterversager_als_folgeausfall"},
                                    {"7", "determinierter_folgeausfall"},
                                    {"8", "verzoegerte_handausschaltung "},
                                    {"9", "sonstiger_ausfall "},
                                    {"U", "unverzoegerte_handausschaltung"},
                                    {"F", "ausfall_im_fremdnetz_oder_im_nichtbetrachteten_eigennetz "},
                                    {"Z", nullptr}};
// An outage value is this base plus the row's position in AUSFALLARTEN: "4" is in row 3 and has
// the value 100000003. Inserting or moving rows would change the meaning of existing values; new
// ones can only go at the end.
constexpr int AUSFALLART_BASIS = 100000000;

const SAusfallart* finde_ausfallart(int ausfallart)
{
    const int i = ausfallart - AUSFALLART_BASIS;
    // NG is one below the base and so gives null here; callers that accept NG must test for it
    // beforehand.
    if (ausfallart < AUSFALLART_BASIS || i >= static_cast<int>(std::size(AUSFALLARTEN))) return nullptr;
    return &AUSFALLARTEN[i];
}

// Being noreturn lets callers such as gib_vdn_ausfallart end with this call instead of a return
// statement.
[[noreturn]] void nicht_beruecksichtigt(const char* funktion)
{
    throw CFehler(E_PROGRAMMIERFEHLER, funktion_klasse(), funktion, kerntext("Aufzaehlungstyp nicht beruecksichigt"));
}

// The position is the value: "00" is 0 and "90" is 16. Reordering would change what existing
// numbers mean.
const char* const URSACHEN[] = {"00", "11", "12", "13", "20", "30", "41", "42", "43",
                                "44", "51", "52", "61", "62", "70", "80", "90"};

}  // namespace

// ---- fault-location kind ----

std::string gib_vdn_fort_art(EVDNFOrtArt fltg)
{
    // Three blanks match the width of the three-character codes and read back as NG.
    if (fltg == NG) return "   ";
    for (const SArt& a : ARTEN)
        if (a.wert == fltg) return a.code;
    return "???";
}

EVDNFOrtArt gib_vdn_fort_art(const std::string& code)
{
    // The exact match comes first so that listed codes keep their own value: "011" gives 50,
    // although the prefix rule below would make it 2.
    for (const SArt& a : ARTEN)
        if (code == a.code) return a.wert;
    const unsigned v = gib_kundenversion();
    // In these versions, or in the capture mode tested here, unlisted codes are sorted by their
    // beginning: "013" counts as 2, the overhead line.
    if (v == 1 || v == 2 || v == 17 || v == 20 || ist_erfassungsmodus_i()) {
        if (beginnt_mit(code, "01")) return 2;
        if (beginnt_mit(code, "3")) {
            // Short cable codes without the leading zero: "3C" gives 4 + 2 = 6, the same as "03C".
            // With another or no second character it is the general cable kind 3.
            if (code.size() > 1 && code[1] >= 'A' && code[1] <= 'H') return 4 + (code[1] - 'A');
            return 3;
        }
    } else if (v == 16) {
        // Version 16 knows the full prefixes only: "03Z" gives 3, while "3C" stays unknown.
        if (beginnt_mit(code, "01")) return 2;
        if (beginnt_mit(code, "03")) return 3;
    }
    return NG;
}

std::string gib_name_fort_art(EVDNFOrtArt fltg)
{
    // Kinds without a name, unknown numbers and NG all fall through to the same station-fault
    // text, so this function never fails on a value.
    for (const SArt& a : ARTEN)
        if (a.wert == fltg && a.name) return a.name;
    return kerntext("Stationsfehler");
}

// ---- station parts and customer location code ----

std::string gib_vdn_fort_stationstyp(int32_t ft1)
{
    return zeichen_zu(STATIONSTYP, ft1, "gib_vdn_fort_stationstyp", kerntext(STATIONSFEHLER));
}

std::string gib_vdn_fort_stationsisolierung(EVDNFOrtStationsisolierung ft2)
{
    return zeichen_zu(ISOLIERUNG, ft2, "gib_vdn_fort_stationsisolierung", kerntext(STATIONSFEHLER));
}

std::string gib_vdn_fort_stationselement(int32_t ft3)
{
    return zeichen_zu(ELEMENT, ft3, "gib_vdn_fort_stationselement", kerntext(STATIONSFEHLER));
}

std::string gib_vdn_fort_murvask(EVDNFOrtMurvask ft4)
{
    return zeichen_zu(MURVASK, ft4, "gib_vdn_fort_murvask", "Nicht definierter Murvask-Fehlerort");
}

int32_t gib_vdn_fort_stationstyp(const std::string& zeichen) { return wert_zu(STATIONSTYP, zeichen); }
EVDNFOrtStationsisolierung gib_vdn_fort_stationsisolierung(const std::string& zeichen)
{
    return wert_zu(ISOLIERUNG, zeichen);
}
int32_t gib_vdn_fort_stationselement(const std::string& zeichen) { return wert_zu(ELEMENT, zeichen); }
EVDNFOrtMurvask gib_vdn_fort_murvask(const std::string& zeichen) { return wert_zu(MURVASK, zeichen); }

std::string gib_name_fort_stationselement(int32_t ft3)
{
    // Has to come before the range check, which would throw for NG.
    if (ft3 == NG) return "kein Stationsfehler3";
    if (ft3 < 0 || ft3 >= static_cast<int>(std::size(ELEMENTNAMEN)))
        throw CFehler(E_PROGRAMMIERFEHLER, funktion_klasse(), "gib_name_fort_stationselement", "Kein Stationsfehler");
    return ELEMENTNAMEN[ft3];
}

namespace {

// x is a selection group or main type that contains y.
bool enthaelt_stationstyp(int x, int y)
{
    // 21 to 25 are selection groups, while 6, 9 and 12 are main types with two subtypes each.
    // Group 24 also lists 21 and 22, because their members 2 and 3 lie within its range 0 to 5.
    switch (x) {
    case 25: return true;
    case 21: return y == 2;
    case 22: return y == 3;
    case 24: return (y >= 0 && y <= 5) || y == 21 || y == 22;
    case 23: return y >= 6 && y <= 16;
    case 6: return y == 7 || y == 8;
    case 9: return y == 10 || y == 11;
    case 12: return y == 13 || y == 14;
    default: return false;
    }
}

}  // namespace

// Symmetric, so it does not matter which side is the group: 23 and 7 match in either order, as do
// 6 and 7, but the sibling subtypes 7 and 8 do not.
bool passt_stationstyp(int32_t a, int32_t b)
{
    if (a == b) return true;
    // After the equality test, NG matches only itself; without this line group 25 would match it
    // too.
    if (a == NG || b == NG) return false;
    return enthaelt_stationstyp(a, b) || enthaelt_stationstyp(b, a);
}

// ---- groups ----

bool ist_fort_kabel(EVDNFOrtArt fltg) { return fltg >= 3 && fltg <= 11; }

// Two ranges, because the feedback kinds "970", "945" and "955" have the numbers 56 to 58, apart
// from the others.
bool ist_fort_rueckwirkung(EVDNFOrtArt fltg) { return (fltg >= 24 && fltg <= 28) || (fltg >= 56 && fltg <= 58); }

bool ist_fort_sonderart(EVDNFOrtArt fltg)
{
    return fltg == 19 || fltg == 20 || fltg == 22 || fltg == 23 || ist_fort_rueckwirkung(fltg);
}

bool ist_stationselement_abgangsseitig(int32_t ft3) { return ft3 == 10 || ft3 == 12; }
bool ist_stationselement_sammelschienenseitig(int32_t ft3) { return ft3 == 11 || ft3 == 13; }

const char* gib_fort_katalogname(int erfassungsmodus)
{
    // Any mode other than 0, 2 and 4 leads to scheme B.
    if (erfassungsmodus == 4) return "Fehlerort_I";
    if (erfassungsmodus == 0 || erfassungsmodus == 2) return "Fehlerort_A";
    return "Fehlerort_B";
}

bool ist_fort_code_gueltig(const std::string& code, int erfassungsmodus)
{
    // Must come first, since gib_vdn_fort_art accepts shorter text such as "3C" in some versions.
    if (code.size() != 3) return false;
    // The built-in catalogue is searched only for codes that have no kind of their own, so a
    // listed code is valid whatever the capture mode.
    if (gib_vdn_fort_art(code) != NG) return true;
    const QString schluessel = QString::fromLatin1(code.data(), static_cast<int>(code.size()));
    for (const CInfoEintrag& e : gib_eingebaute_infobasis(gib_fort_katalogname(erfassungsmodus)).eintraege())
        if (e.fcode == schluessel) return true;
    return false;
}

// ---- outage kind ----

std::string gib_vdn_ausfallart(EVDNAusfallart ausfallart)
{
    if (ausfallart == NG) return std::string();
    if (const SAusfallart* a = finde_ausfallart(ausfallart)) return a->code;
    nicht_beruecksichtigt("gib_vdn_ausfallart");
}

// Empty text means no value and mirrors the empty string written for NG. An unknown code throws
// and names the code in the message, unlike the fault-location lookups, which return NG.
EVDNAusfallart gib_vdn_ausfallart(const std::string& code)
{
    if (code.empty()) return NG;
    for (size_t i = 0; i < std::size(AUSFALLARTEN); ++i)
        if (code == AUSFALLARTEN[i].code) return AUSFALLART_BASIS + static_cast<int>(i);
    CString text = uebersetze(CString("%1 ist unzulaessige Kennung bei Ausfallart"), funktion_klasse());
    text.arg(CString(code));
    throw CFehler(E_FATALER_FEHLER, funktion_klasse(), "gib_vdn_ausfallart", text.als_std_string());
}

std::string gib_name_ausfallart(EVDNAusfallart ausfallart)
{
    if (ausfallart == NG) return "keine_angabe ";
    const SAusfallart* a = finde_ausfallart(ausfallart);
    // A value can have a code but no name: 100000011 is written as "Z", yet asking for its name
    // throws.
    if (!a || !a->name) nicht_beruecksichtigt("gib_name_ausfallart");
    return a->name;
}

bool ist_ausfallart_handausschaltung(EVDNAusfallart ausfallart)
{
    // Rows 7 and 9 of AUSFALLARTEN, the codes "8" and "U": the delayed and the undelayed manual
    // switch-off.
    return ausfallart == 100000007 || ausfallart == 100000009;
}

// ---- fault-location cause ----

std::string gib_vdn_fort_ursache(EVDNFOrtUrsache ursache)
{
    // Out-of-range numbers give empty text instead of an exception.
    if (ursache >= 0 && ursache < static_cast<int>(std::size(URSACHEN))) return URSACHEN[ursache];
    return std::string();
}

EVDNFOrtUrsache gib_vdn_fort_ursache(const std::string& code)
{
    for (size_t i = 0; i < std::size(URSACHEN); ++i)
        if (code == URSACHEN[i]) return static_cast<int>(i);
    // The marker for an unknown or empty cause is 100000000, not NG, so callers must test for this
    // number. It lies outside the table and is written back as empty text.
    return 100000000;
}
