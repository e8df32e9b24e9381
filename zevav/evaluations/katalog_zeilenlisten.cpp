/*
 * Chooses which rows a statistic gets for each differentiation and at which position each code is
 * placed. Where ist_nicht_variante_23() holds, causes and fault locations come from fixed lists;
 * otherwise they are read from the key catalogues. Lists and position tables are separate sources,
 * and their orders differ in places, so a new fixed code needs an entry in both.
 */
#include "zevav/evaluations/katalog_zeilenlisten.h"

#include "zevav/model/cinfobasis.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/vdncodes.h"

#include "foundation/gui/covmisc.h"

#include <cstring>
#include <utility>

namespace {

using Paar = std::pair<int, uint32_t>;

// Scans for the code and returns the position of the first match, so a code listed twice would use
// its first entry. The caller decides through sonst what an unlisted code yields.
template <size_t N>
uint32_t position(const Paar (&tabelle)[N], int code, uint32_t sonst)
{
    for (const Paar& p : tabelle)
        if (p.first == code) return p.second;
    return sonst;
}

void haenge_an(std::vector<int>& liste, std::initializer_list<int> codes)
{
    liste.insert(liste.end(), codes.begin(), codes.end());
}

// Answers null if the catalogue is not found, which callers test before looping. The pointer
// refers to the catalogue's own entries, so it must not be deleted.
const CInfoEintraege* eintraege(const char* name)
{
    const CInfoBasis* katalog = finde_infobasis(CQString(name));
    return katalog ? &katalog->eintraege() : nullptr;
}

// Entries whose code starts with '#' get no row of their own but still count when entries are
// numbered.
bool ist_gruppe(const CQString& code) { return code.startsWith(QLatin1Char('#')); }

constexpr Paar ANLASSGRUPPEN[] = {{0, 1},  {1, 2},  {13, 3}, {53, 4},  {34, 5},  {41, 6},
                                  {50, 7}, {51, 8}, {52, 9}, {54, 10}, {55, 11}, {56, 12}};

// Several codes may share a position: 66 sits with 0 at 1, and 80 to 83 sit with 33 at 24. Codes
// 11, 12 and 23 are absent because their rows are created for Austria only.
constexpr Paar ANLAESSE_DEUTSCH[] = {
    {0, 1},   {1, 2},   {2, 3},   {3, 4},   {4, 5},   {5, 6},   {6, 7},   {7, 8},   {8, 9},
    {9, 10},  {10, 11}, {13, 12}, {14, 13}, {20, 14}, {15, 15}, {16, 16}, {17, 17}, {18, 18},
    {21, 19}, {22, 20}, {19, 21}, {60, 22}, {26, 23}, {33, 24}, {34, 25}, {35, 26}, {59, 27},
    {41, 28}, {42, 29}, {43, 30}, {44, 31}, {57, 32}, {58, 33}, {84, 34}, {86, 35}, {87, 36},
    {66, 1},  {80, 24}, {81, 24}, {82, 24}, {83, 24}};

// Lists only codes whose position differs from the code. Code 26 is left out on purpose: the
// fallback gives 26, which fits between 60 at 25 and 33 at 27.
constexpr Paar ANLAESSE_25[] = {{0, 31},  {2, 3},   {3, 4},   {4, 5},   {13, 14}, {33, 27},
                                {44, 34}, {55, 49}, {57, 50}, {58, 51}, {59, 30}, {60, 25},
                                {70, 11}, {71, 40}, {86, 41}, {87, 42}};

// Codes 0 to 14 are computed in gib_anlass_position, so this table starts at 15. Code 20 takes 16,
// directly after 14 at 15, which pushes 15 to 17.
constexpr Paar ANLAESSE_OESTERREICH[] = {
    {15, 17}, {16, 18}, {17, 20}, {18, 21}, {19, 24}, {20, 16}, {21, 22}, {22, 23},
    {23, 19}, {33, 27}, {34, 28}, {35, 29}, {41, 31}, {42, 32}, {43, 33}, {44, 34},
    {57, 35}, {58, 36}, {59, 30}, {60, 25}, {84, 37}, {86, 38}, {87, 39}};

// Pairs such as 3 and 8 or 2 and 7 share a position, matching their identical row texts.
constexpr Paar AUSWIRKUNGEN[] = {{0, 1},   {57, 2},  {1, 3},   {3, 4},   {8, 4},   {2, 5},
                                 {7, 5},   {4, 6},   {9, 6},   {5, 7},   {10, 7},  {6, 8},
                                 {11, 8},  {12, 9},  {15, 9},  {13, 10}, {16, 10}, {14, 11},
                                 {17, 11}, {58, 12}, {18, 13}, {19, 14}, {59, 15}, {28, 16},
                                 {55, 17}, {56, 18}};

constexpr Paar FEHLERARTEN[] = {{17, 1}, {18, 2},  {7, 3},   {8, 4},   {9, 5},   {19, 6},
                                {10, 7}, {11, 8},  {12, 9},  {13, 10}, {20, 11}, {14, 12},
                                {16, 13}, {21, 14}, {22, 15}, {15, 16}};

struct SOrtPosition {
    const char* code;
    uint32_t position;
};

// The underscore is part of the code, not a wildcard. Positions have gaps, for example 31 to 43,
// and "006" and "970" share 50.
constexpr SOrtPosition FEHLERORTE[] = {
    {"000", 1},  {"010", 2},  {"005", 3},  {"03A", 4},  {"03B", 5},  {"03C", 6},  {"03D", 7},
    {"03E", 8},  {"03F", 9},  {"03G", 10}, {"03H", 11}, {"001", 12}, {"20_", 13}, {"50_", 14},
    {"60_", 15}, {"73_", 16}, {"17_", 17}, {"2_3", 18}, {"002", 19}, {"M0_", 20}, {"K0_", 21},
    {"K3_", 22}, {"G0_", 23}, {"G3_", 24}, {"E0_", 25}, {"E3_", 26}, {"T7_", 27}, {"M_3", 28},
    {"004", 29}, {"007", 30}, {"940", 44}, {"950", 45}, {"951", 46}, {"952", 47}, {"960", 48},
    {"003", 49}, {"006", 50}, {"970", 50}, {"008", 60}, {"009", 90}};

}  // namespace

std::vector<int> gib_anlassgruppen_zeilen(const unsigned& spannungsgruppe, const bool& ohne_vu_summen)
{
    // The catalogue-based variant has no cause groups, so the single causes serve instead and
    // neither parameter influences the result.
    if (!ist_nicht_variante_23()) return gib_anlass_zeilen(false);
    std::vector<int> liste{0, 1, 13, 53, 34};
    // Level 10 gets the single row 41, other levels the three rows 50, 51 and 52. All four have
    // their own positions, 6 to 9, so they cannot collide.
    if (gib_spannungsebene_zu_gruppe(spannungsgruppe, 0) == 10)
        liste.push_back(41);
    else
        haenge_an(liste, {50, 51, 52});
    if (!ohne_vu_summen) haenge_an(liste, {54, 55, 56});
    return liste;
}

uint32_t gib_anlassgruppe_position(const int& code)
{
    return position(ANLASSGRUPPEN, code, KEINE_ZEILENPOSITION);
}

std::vector<int> gib_anlass_zeilen(const bool& ohne_vu_summen)
{
    // Tested before everything else, so this list applies whatever the variant checks say, and the
    // flag has no influence on it.
    if (gib_ovmisc_kundenversion() == 25) return {2, 3, 4, 70, 13, 60, 26, 33, 59, 0, 71, 44, 55, 57};
    std::vector<int> liste;
    if (ist_nicht_variante_23()) {
        const bool oesterreich = ist_oesterreich_variante();
        haenge_an(liste, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        if (oesterreich) haenge_an(liste, {11, 12});
        haenge_an(liste, {13, 14, 20, 15, 16});
        if (oesterreich) liste.push_back(23);
        haenge_an(liste, {17, 18, 21, 22, 19, 60, 26, 33, 34, 35, 59, 41, 42, 43, 44, 84});
        if (!ohne_vu_summen) haenge_an(liste, {54, 55});
        haenge_an(liste, {57, 58});
        return liste;
    }
    if (const CInfoEintraege* e = eintraege("Stoerungsanlass_B")) {
        int nummer = 0;
        for (const CInfoEintrag& eintrag : *e) {
            // Counts before the group test, so groups use up a number: entries "#1", "11", "#2",
            // "21" give rows 2 and 4. The list holds these numbers, not the catalogue codes.
            ++nummer;
            if (!ist_gruppe(eintrag.fcode)) liste.push_back(nummer);
        }
    }
    return liste;
}

uint32_t gib_anlass_position(const int& code)
{
    const uint32_t selbst = static_cast<uint32_t>(code);
    if (gib_ovmisc_kundenversion() == 25) return position(ANLAESSE_25, code, selbst);
    if (ist_oesterreich_variante()) {
        // Shifts by one because positions start at 1: code 0 gives 1 and code 14 gives 15.
        if (code >= 0 && code <= 14) return selbst + 1;
        return position(ANLAESSE_OESTERREICH, code, selbst);
    }
    return position(ANLAESSE_DEUTSCH, code, KEINE_ZEILENPOSITION);
}

std::vector<int> gib_auswirkung_zeilen()
{
    std::vector<int> liste{0, 57, 1, 2, 3, 4, 5};
    // Customer version 23 gets no row for code 6; the position table keeps its entry, so the other
    // positions do not shift.
    if (gib_ovmisc_kundenversion() != 23) liste.push_back(6);
    haenge_an(liste, {12, 13, 14, 58, 18, 19, 59, 28, 55, 56});
    return liste;
}

uint32_t gib_auswirkung_position(const int& code)
{
    return position(AUSWIRKUNGEN, code, KEINE_ZEILENPOSITION);
}

std::vector<int> gib_fehlerart_zeilen() { return {17, 18, 7, 8, 9, 19, 10, 11, 12, 13, 20, 14, 15, 16, 21, 22}; }

uint32_t gib_fehlerart_position(const int& code)
{
    return position(FEHLERARTEN, code, KEINE_ZEILENPOSITION);
}

// The short form keeps the nine summary codes and drops the detail rows beneath them. In the
// catalogue branch kurz has no effect, and an unknown catalogue gives an empty list.
std::vector<CQString> gib_fehlerort_zeilen(const bool& kurz)
{
    std::vector<CQString> liste;
    const auto an = [&liste](std::initializer_list<const char*> codes) {
        for (const char* c : codes) liste.emplace_back(c);
    };
    if (ist_nicht_variante_23()) {
        an({"000", "010", "005"});
        if (!kurz) an({"03A", "03B", "03C", "03D", "03E", "03F", "03G", "03H"});
        an({"001"});
        if (!kurz) an({"20_", "50_", "60_", "73_", "17_", "2_3"});
        an({"002"});
        if (!kurz) an({"M0_", "K0_", "K3_", "G0_", "G3_", "E0_", "E3_", "T7_", "M_3", "004"});
        an({"007", "003", "006", "008"});
        if (!kurz) an({"009"});
        return liste;
    }
    if (const CInfoEintraege* e = eintraege("Fehlerort_B"))
        for (const CInfoEintrag& eintrag : *e)
            if (!ist_gruppe(eintrag.fcode)) liste.push_back(eintrag.fcode);
    return liste;
}

uint32_t gib_fehlerort_position(const CQString& code)
{
    if (ist_nicht_variante_23()) {
        // The comparison below needs the whole text to be equal, so "03" does not match "03A".
        const QByteArray text = code.toLatin1();
        for (const SOrtPosition& p : FEHLERORTE)
            if (text == p.code) return p.position;
        return KEINE_ZEILENPOSITION;
    }
    if (const CInfoEintraege* e = eintraege("Fehlerort_B")) {
        uint32_t nummer = 0;
        for (const CInfoEintrag& eintrag : *e) {
            // Groups are counted here too, so an entry's number is its place in the full catalogue
            // and not its place in the list of rows.
            ++nummer;
            if (eintrag.fcode == code) return nummer;
        }
    }
    return KEINE_ZEILENPOSITION;
}

std::vector<int> gib_ausfallart_zeilen(const bool& mit_7_bis_9)
{
    std::vector<int> liste{0, 1, 2, 3, 4, 5, 6};
    if (mit_7_bis_9) haenge_an(liste, {7, 8, 9});
    liste.push_back(10);
    return liste;
}

uint32_t gib_ausfallart_position(const int& code)
{
    // Codes 0 to 10 map to 1 to 11 whether or not rows 7 to 9 were created, so code 10 stays at 11
    // and leaves a gap.
    return code >= 0 && code <= 10 ? static_cast<uint32_t>(code) + 1 : KEINE_ZEILENPOSITION;
}

std::vector<int> gib_ausdauer_zeilen() { return {1, 2, 3, 4, 5}; }
