// Record level, format code and totals flag of the shared result columns,
// the key-figure properties and the search-column lists.
#include "zevav/evaluations/katalog_spalteneigenschaften.h"

#include "zevav/evaluations/katalog_wertspalten.h"

#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/widgets/czeitvdn.h"
#include "zevav/model/registrierung_strom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Returned as the level of an id that has none, and passed to gib_suchspalten to ask for the text
// columns of all levels.
constexpr int NG = 99999999;

// Keeps the database driver and the time format the format codes read.
class KatalogSpalten : public ::testing::Test {
protected:
    // The initialisers save both settings before the body overwrites them, so each test starts
    // with "QSQLITE" and time format 0.
    KatalogSpalten()
        : ftreiber(gib_sv_database_db_treiber().gib_wert()), fzeitformat(gib_sv_zeitformat().gib_wert())
    {
        datenbank("QSQLITE", 0);
    }
    // Puts the saved settings back, so a test that calls datenbank() with other values does not
    // affect the tests that run after it.
    ~KatalogSpalten() override
    {
        gib_sv_database_db_treiber().setze_wert(ftreiber);
        gib_sv_zeitformat().setze_wert(fzeitformat);
    }
    // Sets driver and time format together because some format codes depend on both: columns 99,
    // 210 and 211 change only for an Oracle driver combined with time format 2.
    static void datenbank(const char* treiber, unsigned zeitformat)
    {
        gib_sv_database_db_treiber().setze_wert(treiber);
        gib_sv_zeitformat().setze_wert(zeitformat);
    }
    std::string ftreiber;
    unsigned fzeitformat;
};

// Counts instead of searching for a single hit, so an id listed twice is still simply contained.
bool enthaelt(const std::vector<int>& liste, int id) { return std::count(liste.begin(), liste.end(), id) > 0; }

TEST_F(KatalogSpalten, DatensatzebeneAnDenBereichsgrenzen)
{
    struct Fall {
        int id;
        int ebene;
    };
    // The ids sit on both sides of a change of level: 2 gives 0 and 3 gives 1, 10 gives 1 and 11
    // gives 0, 52 gives 0, 53 gives NG and 54 gives 3. Negative ids and NG itself must give NG as
    // well.
    const Fall faelle[] = {
        {0, 0},     {2, 0},     {3, 1},     {10, 1},    {11, 0},     {18, NG},   {24, 0},    {31, 0},
        {32, 1},    {39, 1},    {40, 0},    {52, 0},    {53, NG},    {54, 3},    {58, 3},    {59, NG},
        {60, 3},    {82, 3},    {83, 0},    {105, NG},  {106, 0},    {107, 0},   {165, 0},   {170, 0},
        {175, NG},  {182, NG},  {202, NG},  {206, 0},   {210, 2},    {224, 2},   {231, 2},   {242, NG},
        {257, 1},   {258, 1},   {259, 0},   {296, 1},   {357, 3},    {402, 2},   {405, 1},   {406, 0},
        {526, 1},   {527, 3},   {565, 1},   {566, 0},   {567, 0},    {568, 1},   {569, NG},  {1000, NG},
        {1001, 1},  {1003, 1},  {1004, NG}, {-1, NG},   {NG, NG},
    };
    for (const Fall& f : faelle) EXPECT_EQ(gib_datensatzebene(f.id), f.ebene) << f.id;
}

TEST_F(KatalogSpalten, FormatcodesUndSummen)
{
    struct Fall {
        int id;
        int format;
        bool summe;
    };
    // Unknown ids such as -5 and 2000 fall back to format 0 with the totals flag set, just like
    // the gaps 18 and 53. The flag does not follow from the format: 83 and 379 both have code -1,
    // yet only 83 is flagged.
    const Fall faelle[] = {
        {0, 0, false},     {1, 3, false},    {2, 0, true},     {18, 0, true},    {53, 0, true},
        {31, 3, false},    {52, 3, false},   {56, 2, false},   {57, 6, false},   {83, -1, true},
        {84, 0, true},     {99, -2, true},   {110, -2, true},  {122, 2, true},   {230, 2, true},
        {231, 4, true},    {242, 0, true},   {257, 4, true},   {262, 2, false},  {280, 2, false},
        {281, 0, true},    {292, 2, false},  {293, -1, true},  {357, 6, false},  {379, -1, false},
        {397, -1, false},  {469, 3, true},   {471, 0, false},  {490, 3, false},  {491, -1, true},
        {543, 3, false},   {561, 6, true},   {562, 3, false},  {564, 3, false},  {565, -1, true},
        {568, -1, true},   {1001, -1, true}, {1002, 0, true},  {1003, -1, true}, {-5, 0, true},
        {2000, 0, true},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(gib_wert_nachkommastellen(f.id), f.format) << f.id;
        EXPECT_EQ(ist_summenspalte_wert(f.id), f.summe) << f.id;
        // The number is the id itself, also for ids outside the catalogue, such as -5.
        EXPECT_EQ(gib_wertnummer(f.id), f.id);
    }
}

// The properties agree with the column keys: statistics shares and related
// values are never summed, reliability values are network values, the
// fault-location list columns read a fault location.
TEST_F(KatalogSpalten, EigenschaftenPassenZuDenSchluesseln)
{
    // Ids without a key give "?VAR?", which matches none of the prefixes below, so the gaps in the
    // numbering drop out by themselves.
    for (int id = 0; id <= WERTSPALTE_MAX; ++id) {
        const QString schluessel = gib_spalten_schluessel(id);
        if (schluessel.startsWith(QLatin1String("evals_")) &&
            (schluessel.endsWith(QLatin1String("_p")) || schluessel.endsWith(QLatin1String("_b"))))
            EXPECT_FALSE(ist_summenspalte_wert(id)) << schluessel.toStdString();
        // Columns of this family may lack a level altogether; where they have one it must be 3.
        if (schluessel.startsWith(QLatin1String("evald_")) && gib_datensatzebene(id) != NG)
            EXPECT_EQ(gib_datensatzebene(id), 3) << schluessel.toStdString();
        // Unlike the check above, NG is not let through here: a column with this prefix must have
        // level 1. ADD_FAILURE does not end the test, so one run lists every column that deviates.
        if (schluessel.startsWith(QLatin1String("evall_f")) && gib_datensatzebene(id) != 1)
            ADD_FAILURE() << "nicht Fehlerort: " << schluessel.toStdString() << " " << gib_datensatzebene(id);
    }
    struct Fall {
        int id;
        const char* schluessel;
        int ebene;
        int format;
    };
    // A missing key does not imply a missing level: 106, 165 and 170 have no key but level 0,
    // while 18 and 53 have neither. 242 is the reverse, with a key but no level.
    const Fall faelle[] = {
        {18, "?VAR?", NG, 0},  {53, "?VAR?", NG, 0},  {106, "?VAR?", 0, 0},
        {165, "?VAR?", 0, 0},  {170, "?VAR?", 0, 0},  {242, "evals_einfachleitung", NG, 0},
        {1001, "evall_fhuvantoktyp", 1, -1}, {1002, "evall_fhuvantokjahr", 1, 0},
        {1003, "evall_fhuvantoktausch", 1, -1},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(QString(gib_spalten_schluessel(f.id)), QString::fromLatin1(f.schluessel)) << f.id;
        EXPECT_EQ(gib_datensatzebene(f.id), f.ebene) << f.id;
        EXPECT_EQ(gib_wert_nachkommastellen(f.id), f.format) << f.id;
    }
}

TEST_F(KatalogSpalten, ZeitenNachDatenbankUndZeitformat)
{
    struct Fall {
        const char* treiber;
        unsigned zeitformat;
        int zeit;   // 99, 210 and 211
        int dauer;  // 402, 405, 406 and 560
    };
    // The duration columns depend on the time format alone, 0 for format 0 and 3 for formats 1 and
    // 2. The time columns are dates (-2) and turn into text (-1) only for QOCI or QOCI8 with
    // format 2.
    const Fall faelle[] = {
        {"QSQLITE", 0, -2, 0}, {"QSQLITE", 1, -2, 3}, {"QSQLITE", 2, -2, 3},
        {"QOCI", 0, -2, 0},    {"QOCI", 2, -1, 3},    {"QOCI8", 2, -1, 3},
    };
    for (const Fall& f : faelle) {
        datenbank(f.treiber, f.zeitformat);
        for (int id : {99, 210, 211}) EXPECT_EQ(gib_wert_nachkommastellen(id), f.zeit) << f.treiber << " " << id;
        for (int id : {402, 405, 406, 560}) EXPECT_EQ(gib_wert_nachkommastellen(id), f.dauer) << id;
        // The other date columns stay dates.
        for (int id : {110, 113, 155, 302, 319, 401}) EXPECT_EQ(gib_wert_nachkommastellen(id), -2) << id;
        // Fetched again after each switch because the list follows the current format codes: with
        // QOCI and format 2 column 99 has code -1 and must be listed, with QSQLITE and format 2 it
        // has -2 and must not.
        const std::vector<int> suche = gib_suchspalten(NG);
        for (int id : {99, 210, 211}) EXPECT_EQ(enthaelt(suche, id), f.zeit == -1) << f.treiber << " " << id;
    }
}

TEST_F(KatalogSpalten, KenngroessenEigenschaften)
{
    // Runs one number past each end of 0 to 47, so -1 and 48 cover the unknown figures, which get
    // NG, their own number and no decimal places.
    for (int id = -1; id <= 48; ++id) {
        EXPECT_EQ(gib_kenngroesse_datensatzebene(id), NG);
        EXPECT_EQ(gib_kenngroesse_nummer(id), id);
        int stellen = 0;
        if (id >= 0 && id <= 14) stellen = 6;
        // Single ids, not a range: 26 lies between two of them and stays at 0.
        if (id == 18 || id == 23 || id == 24 || id == 25 || id == 27 || id == 28) stellen = 4;
        EXPECT_EQ(gib_kenngroesse_nachkommastellen(id), stellen) << id;
    }
}

TEST_F(KatalogSpalten, SuchspaltenAllerTextspalten)
{
    const std::vector<int> suche = gib_suchspalten(NG);
    // Stops the test on an empty list, for which back() and end() - 1 below would be undefined.
    ASSERT_FALSE(suche.empty());
    EXPECT_EQ(suche.back(), 84);
    // 84 is appended after the ascending ids, so the last entry is left out of the order check.
    EXPECT_TRUE(std::is_sorted(suche.begin(), suche.end() - 1));
    std::vector<int> texte;
    // The expected list is rebuilt from the format codes. Stopping at 568 leaves out 1001 and
    // 1003, which have code -1 but are not search columns; 84 has format 0, so the loop misses it
    // and it is added by hand.
    for (int id = 0; id <= 568; ++id)
        if (gib_wert_nachkommastellen(id) == -1) texte.push_back(id);
    texte.push_back(84);
    EXPECT_EQ(suche, texte);
    for (int id : {1001, 1002, 1003, 99, 1}) EXPECT_FALSE(enthaelt(suche, id)) << id;
    for (int id : {83, 90, 379, 397, 568}) EXPECT_TRUE(enthaelt(suche, id)) << id;
}

TEST_F(KatalogSpalten, SuchspaltenDerListenebenen)
{
    // These ten ids open the list of each level tested below, in exactly this order.
    const std::vector<int> gemeinsam = {92, 93, 414, 90, 459, 84, 109, 111, 112, 301};
    struct Fall {
        uint32_t ebene;
        size_t anzahl;
        std::vector<int> danach;  // the entries following the common ones
    };
    // The count includes the ten common ids. For level 3 it is 10 + 2, so the list is checked
    // completely; for level 0 only the five ids after the common ones are compared. 99999998 lies
    // one below NG and is treated as an unknown level with the common ids only, not as a request
    // for all text columns.
    const Fall faelle[] = {
        {0, 68, {389, 115, 114, 103, 492}},
        {1, 30, {178, 568, 258, 184, 185}},
        {2, 28, {221, 222, 223, 404, 345}},
        {3, 12, {221, 222}},
        {4, 10, {}},
        {99999998u, 10, {}},
    };
    for (const Fall& f : faelle) {
        const std::vector<int> liste = gib_suchspalten(f.ebene);
        // Must stop the test on a wrong size: the comparisons below walk the list without checking
        // its end and start as far in as position 10.
        ASSERT_EQ(liste.size(), f.anzahl) << f.ebene;
        EXPECT_TRUE(std::equal(gemeinsam.begin(), gemeinsam.end(), liste.begin())) << f.ebene;
        EXPECT_TRUE(std::equal(f.danach.begin(), f.danach.end(), liste.begin() + 10)) << f.ebene;
    }
    const std::vector<int> stoerung = gib_suchspalten(0);
    // 158 and 159 appear twice in this list, and the 68 entries expected above include the
    // repeats, so removing duplicates would change the count.
    EXPECT_EQ(std::count(stoerung.begin(), stoerung.end(), 158), 2);
    EXPECT_EQ(std::count(stoerung.begin(), stoerung.end(), 159), 2);
    EXPECT_EQ(stoerung.back(), 185);
    EXPECT_EQ(gib_suchspalten(1).back(), 547);
    EXPECT_EQ(gib_suchspalten(2).back(), 315);
}

}  // namespace
