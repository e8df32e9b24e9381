/*
 * Checks how numbers for fault kinds, station parts, outage kinds and causes are written as code
 * text, read back and named. The overloads that take a number write the code, those that take a
 * string read it. Blank or unknown input leads to a special number or to an error, depending on
 * the table. Reading a kind also depends on the customer and the entry mode, so the fixture sets
 * both first and puts the mode back afterwards.
 */
#include "tests/zevav/model/codes_testhilfe.h"
#include "tests/zevav/model/infobasis_testhilfe.h"
#include "tests/zevav/model/verfeinerung_testhilfe.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/erfassungsmodus.h"
#include "zevav/model/fortcodes.h"

#include "foundation/core/cfehler.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Returned for blank or unknown codes and written as blanks or an empty text. Not every table uses
// it: unknown causes read as 100000000, which in the Ausfallart table is a regular value, so the
// two markers must not be mixed.
constexpr int NG = 99999999;

using codes_test::fehler;

class FortCodeTest : public verfeinerung_test::SitzungsTest {
protected:
    // The old mode is saved in the initialiser, before the body overwrites it; the destructor puts
    // it back so that other tests do not run in mode 1 or 4.
    FortCodeTest() : fmodus(gib_erfassungsmodus())
    {
        kunde(0);
        setze_erfassungsmodus(1);
    }
    ~FortCodeTest() override { setze_erfassungsmodus(fmodus); }
    unsigned fmodus;
};


}  // namespace

TEST_F(FortCodeTest, ArtHinUndZurueck)
{
    // Every kind with a code reads back, the station kinds 29 to 36 included.
    for (int w = 1; w <= 58; ++w) {
        const std::string code = gib_vdn_fort_art(w);
        const bool ohne = (w >= 12 && w <= 16) || w == 21 || w == 37;
        EXPECT_EQ(code == "???", ohne) << w;
        if (!ohne) EXPECT_EQ(gib_vdn_fort_art(code), w) << code;
    }
    EXPECT_EQ(gib_vdn_fort_art(std::string("006")), 34);
    EXPECT_EQ(gib_vdn_fort_art(34), "006");
    EXPECT_EQ(gib_vdn_fort_art(36), "008");
    EXPECT_EQ(gib_vdn_fort_art(NG), "   ");
    EXPECT_EQ(gib_vdn_fort_art(-1), "???");
    EXPECT_EQ(gib_vdn_fort_art(std::string("   ")), NG);
    EXPECT_EQ(gib_vdn_fort_art(std::string("???")), NG);
}

TEST_F(FortCodeTest, KurzformenNachKundenversionUndModus)
{
    struct Fall {
        unsigned kunde;
        unsigned modus;
        const char* code;
        int art;
    };
    // The same code can read differently: "3B2" is 5 for customer 1 in mode 1, NG for customers 0,
    // 16 and 24 in that mode, and 5 for customer 0 in mode 4. "01X" and "03X" follow separate
    // rules, as customer 0 in mode 4 reads the first but not the second.
    const Fall faelle[] = {
        {0, 1, "03B", 5},   {16, 1, "03B", 5},  {2, 1, "03B", 5},   {0, 1, "3B2", NG},  {1, 1, "3B2", 5},
        {2, 1, "3H2", 11},  {17, 1, "3X2", 3},  {20, 1, "3", 3},    {0, 4, "3B2", 5},   {0, 4, "3I1", 3},
        {16, 1, "3B2", NG}, {24, 1, "3B2", NG}, {1, 1, "01X", 2},   {16, 1, "01X", 2},  {0, 1, "01X", NG},
        {16, 1, "03X", 3},  {2, 1, "03X", NG},  {0, 4, "03X", NG},  {0, 4, "01X", 2},   {16, 1, "3B2", NG},
    };
    for (const Fall& f : faelle) {
        kunde(f.kunde);
        setze_erfassungsmodus(f.modus);
        EXPECT_EQ(gib_vdn_fort_art(std::string(f.code)), f.art) << f.kunde << " " << f.modus << " " << f.code;
    }
}

TEST_F(FortCodeTest, NamenDerArten)
{
    const std::string stationsfehler = "Stationsfehler";
    // Stationsfehler is the answer for station kinds and equally for numbers without a code, for
    // NG and for negative ones. No error is raised, so the name does not prove that the number is
    // valid.
    for (int w : {29, 36, 49, 55, 12, 21, 37, NG, -3}) EXPECT_EQ(gib_name_fort_art(w), stationsfehler) << w;
    EXPECT_EQ(gib_name_fort_art(48), "has");
    EXPECT_EQ(gib_name_fort_art(1), "fehlerort_nicht_bekannt");
    EXPECT_EQ(gib_name_fort_art(27), "rueckwirkung_aus_sonstigem_fremden_netz_bzw_kundenanlage");
    EXPECT_EQ(gib_name_fort_art(58), "rueckwirkung_aus_letztverbraucheranlage");
}

TEST_F(FortCodeTest, StationsteileUndKundencode)
{
    struct Fall {
        // The rows below wrap the functions in lambdas because they are overloaded, and a
        // std::function cannot choose between overloads by name.
        std::function<std::string(int)> schreibe;
        std::function<int(const std::string&)> lies;
        std::vector<std::pair<int, char>> tabelle;
        const char* funktion;
        const char* meldung;
        int fremd;
    };
    const std::vector<Fall> faelle = {
        {[](int w) { return gib_vdn_fort_stationstyp(w); }, [](const std::string& c) { return gib_vdn_fort_stationstyp(c); },
         {{0, '1'}, {1, '2'}, {2, '5'}, {3, '6'}, {4, '7'}, {5, '8'}, {6, 'E'}, {9, 'G'}, {12, 'K'}, {15, 'M'}, {16, 'T'}},
         "gib_vdn_fort_stationstyp", "Nicht definierter Stationsfehler", 7},
        {[](int w) { return gib_vdn_fort_stationsisolierung(w); },
         [](const std::string& c) { return gib_vdn_fort_stationsisolierung(c); },
         {{2, '0'}, {3, '3'}, {4, '7'}, {5, '8'}, {6, '9'}},
         "gib_vdn_fort_stationsisolierung", "Nicht definierter Stationsfehler", 0},
        {[](int w) { return gib_vdn_fort_murvask(w); }, [](const std::string& c) { return gib_vdn_fort_murvask(c); },
         {{1, '1'},  {8, '8'},  {9, 'A'},  {13, 'E'}, {14, 'G'}, {15, 'I'}, {16, 'K'},
          {17, 'L'}, {18, 'P'}, {19, '9'}, {20, 'J'}, {21, 'Q'}, {22, 'M'}},
         "gib_vdn_fort_murvask", "Nicht definierter Murvask-Fehlerort", 0},
    };
    for (const Fall& f : faelle) {
        for (const auto& [wert, zeichen] : f.tabelle) {
            EXPECT_EQ(f.schreibe(wert), std::string(1, zeichen)) << f.funktion << " " << wert;
            EXPECT_EQ(f.lies(std::string(1, zeichen)), wert) << f.funktion << " " << zeichen;
        }
        EXPECT_EQ(f.schreibe(NG), " ");
        // Reading is lenient where writing is strict: empty, too long or unknown text gives NG,
        // while an unknown number raises an error with the function's own name and message.
        for (const char* c : {" ", "", "11", "x"}) EXPECT_EQ(f.lies(c), NG) << f.funktion << " '" << c << "'";
        EXPECT_EQ(fehler([&f] { f.schreibe(f.fremd); }),
                  std::to_string(E_PROGRAMMIERFEHLER) + "|" + f.funktion + "|" + f.meldung);
    }
}

TEST_F(FortCodeTest, Stationselement)
{
    // The index is the number. The characters 5, 6 and 8 occur twice, at 4, 5 and 7 and again at
    // 17, 18 and 19, so the later ones do not survive the round trip: 17 writes "5", which reads
    // as 4.
    const char zeichen[] = "123456789ABCDE0FG568IS";
    for (int w = 0; w < 22; ++w) EXPECT_EQ(gib_vdn_fort_stationselement(w), std::string(1, zeichen[w])) << w;
    // Shared characters read as the first value.
    EXPECT_EQ(gib_vdn_fort_stationselement(std::string("5")), 4);
    EXPECT_EQ(gib_vdn_fort_stationselement(std::string("6")), 5);
    EXPECT_EQ(gib_vdn_fort_stationselement(std::string("8")), 7);
    EXPECT_EQ(gib_vdn_fort_stationselement(std::string("0")), 14);
    EXPECT_EQ(gib_vdn_fort_stationselement(std::string("S")), 21);
    EXPECT_EQ(gib_vdn_fort_stationselement(std::string("H")), NG);
    EXPECT_EQ(gib_vdn_fort_stationselement(17), "5");
    EXPECT_EQ(gib_vdn_fort_stationselement(NG), " ");
    EXPECT_EQ(fehler([] { gib_vdn_fort_stationselement(22); }),
              std::to_string(E_PROGRAMMIERFEHLER) + "|gib_vdn_fort_stationselement|Nicht definierter Stationsfehler");
    EXPECT_EQ(gib_name_fort_stationselement(NG), "kein Stationsfehler3");
    EXPECT_EQ(gib_name_fort_stationselement(20), "I");
    EXPECT_EQ(gib_name_fort_stationselement(14), "Überspannungsableiter");
    EXPECT_EQ(gib_name_fort_stationselement(11), "Feld Trennschalter/Lasttrennschalter, sammelschienenseitig");
    EXPECT_EQ(gib_name_fort_stationselement(19), "Fahrwagenanlage");
    for (int w : {22, -1})
        EXPECT_EQ(fehler([w] { gib_name_fort_stationselement(w); }),
                  std::to_string(E_PROGRAMMIERFEHLER) + "|gib_name_fort_stationselement|Kein Stationsfehler");
}

TEST_F(FortCodeTest, PasstStationstyp)
{
    struct Fall {
        int a, b;
        bool passt;
    };
    // The match is not plain equality: 6 and 7 fit, 7 and 8 do not. Some numbers fit several
    // others, as 24 does with 22 and 2 but not with 6. NG fits itself but not 25, although 25 fits
    // 0.
    const Fall faelle[] = {{6, 7, true},   {7, 6, true},   {7, 8, false},  {25, NG, false}, {NG, NG, true},
                           {24, 22, true}, {22, 24, true}, {24, 2, true},  {24, 6, false},  {23, 16, true},
                           {23, 5, false}, {21, 2, true},  {21, 3, false}, {22, 3, true},   {9, 11, true},
                           {12, 14, true}, {12, 15, false}, {25, 0, true}, {0, 0, true},    {0, 1, false}};
    for (const Fall& f : faelle) EXPECT_EQ(passt_stationstyp(f.a, f.b), f.passt) << f.a << " " << f.b;
}

TEST_F(FortCodeTest, Gruppen)
{
    // Runs past both ends, so the edges of each range are checked from outside too. The last two
    // checks take the same counter as a station element, not as a fault kind.
    for (int w = -1; w <= 60; ++w) {
        EXPECT_EQ(ist_fort_kabel(w), w >= 3 && w <= 11) << w;
        const bool rueck = (w >= 24 && w <= 28) || (w >= 56 && w <= 58);
        EXPECT_EQ(ist_fort_rueckwirkung(w), rueck) << w;
        EXPECT_EQ(ist_fort_sonderart(w), rueck || w == 19 || w == 20 || w == 22 || w == 23) << w;
        EXPECT_EQ(ist_stationselement_abgangsseitig(w), w == 10 || w == 12) << w;
        EXPECT_EQ(ist_stationselement_sammelschienenseitig(w), w == 11 || w == 13) << w;
    }
    EXPECT_FALSE(ist_fort_kabel(NG));
    EXPECT_FALSE(ist_fort_sonderart(NG));
}

TEST_F(FortCodeTest, CodeGueltig)
{
    for (int modus : {0, 1, 2, 3, 4, 7}) {
        EXPECT_TRUE(ist_fort_code_gueltig("010", modus)) << modus;
        EXPECT_FALSE(ist_fort_code_gueltig("0100", modus)) << modus;
        EXPECT_FALSE(ist_fort_code_gueltig("01", modus)) << modus;
    }
    struct Fall {
        const char* katalog;
        int modus;
    };
    // The mode picks the catalogue: 0 and 2 use Fehlerort_A, 4 uses Fehlerort_I, and 1, 3 and even
    // 9 use Fehlerort_B.
    for (const Fall& f : {Fall{"Fehlerort_A", 0}, Fall{"Fehlerort_A", 2}, Fall{"Fehlerort_I", 4},
                          Fall{"Fehlerort_B", 1}, Fall{"Fehlerort_B", 3}, Fall{"Fehlerort_B", 9}}) {
        CInfoBasis& k = gib_eingebaute_infobasis(f.katalog);
        // A copy, because the catalogue is shared and setze_eintraege replaces its content. EXPECT
        // checks go on after a failure, so the restoring call below is still reached.
        const CInfoEintraege alt = k.gib_eintraege();
        CInfoEintrag e;
        e.fcode = CQString("Q#1");
        e.fkurztext = CQString("#nur intern");
        k.setze_eintraege({e});
        EXPECT_TRUE(ist_fort_code_gueltig("Q#1", f.modus)) << f.katalog << f.modus;
        EXPECT_FALSE(ist_fort_code_gueltig("Q#2", f.modus)) << f.katalog << f.modus;
        k.setze_eintraege(alt);
        // The code is invalid again right after the restore, so the lookup has to follow the
        // current entries and must not keep old results.
        EXPECT_FALSE(ist_fort_code_gueltig("Q#1", f.modus)) << f.katalog << f.modus;
    }
}

TEST_F(FortCodeTest, AusfallartCodesUndNamen)
{
    struct Fall {
        int wert;
        const char* code;
        const char* name;
    };
    // The code is not the number minus 100000000: 3 is skipped, so 100000003 writes "4". The
    // trailing blanks in some names are part of the result.
    const Fall faelle[] = {{100000000, "0", "erfolgreiche_awe "},
                           {100000001, "1", "einfachausfall "},
                           {100000002, "2", "common_mode_ausfall "},
                           {100000003, "4", "mehrfacherdschluss_mit_mehrfachausfall "},
                           {100000004, "5", "schutzueberfunktion_als_folgeausfall"},
                           {100000005, "6", "leistungsschalterversager_als_folgeausfall"},
                           {100000006, "7", "determinierter_folgeausfall"},
                           {100000007, "8", "verzoegerte_handausschaltung "},
                           {100000008, "9", "sonstiger_ausfall "},
                           {100000009, "U", "unverzoegerte_handausschaltung"},
                           {100000010, "F", "ausfall_im_fremdnetz_oder_im_nichtbetrachteten_eigennetz "}};
    for (const Fall& f : faelle) {
        EXPECT_EQ(gib_vdn_ausfallart(f.wert), f.code);
        EXPECT_EQ(gib_vdn_ausfallart(std::string(f.code)), f.wert);
        EXPECT_EQ(gib_name_ausfallart(f.wert), f.name);
        EXPECT_EQ(ist_ausfallart_handausschaltung(f.wert), f.wert == 100000007 || f.wert == 100000009);
    }
    // 100000011 is written and read as Z but has no name, so gib_name_ausfallart raises an error
    // for it.
    EXPECT_EQ(gib_vdn_ausfallart(100000011), "Z");
    EXPECT_EQ(gib_vdn_ausfallart(std::string("Z")), 100000011);
    EXPECT_EQ(gib_vdn_ausfallart(NG), "");
    EXPECT_EQ(gib_vdn_ausfallart(std::string()), NG);
    EXPECT_EQ(gib_name_ausfallart(NG), "keine_angabe ");
    const std::string nicht = std::to_string(E_PROGRAMMIERFEHLER);
    for (int w : {100000011, 100000012, 99999998, 0})
        EXPECT_EQ(fehler([w] { gib_name_ausfallart(w); }), nicht + "|gib_name_ausfallart|Aufzaehlungstyp nicht beruecksichigt");
    for (int w : {100000012, 0, -1})
        EXPECT_EQ(fehler([w] { gib_vdn_ausfallart(w); }), nicht + "|gib_vdn_ausfallart|Aufzaehlungstyp nicht beruecksichigt");
    // Unlike with the station codes, an unknown character here is a fatal error and not NG; case
    // and blanks count, while empty text still gives NG.
    for (const char* c : {"3", "u", " 1"})
        EXPECT_EQ(fehler([c] { gib_vdn_ausfallart(std::string(c)); }),
                  std::to_string(E_FATALER_FEHLER) + "|gib_vdn_ausfallart|" + c + " ist unzulaessige Kennung bei Ausfallart");
}

TEST_F(FortCodeTest, UrsacheAmFehlerort)
{
    const char* const codes[] = {"00", "11", "12", "13", "20", "30", "41", "42", "43",
                                 "44", "51", "52", "61", "62", "70", "80", "90"};
    for (int w = 0; w < 17; ++w) {
        EXPECT_EQ(gib_vdn_fort_ursache(w), codes[w]);
        EXPECT_EQ(gib_vdn_fort_ursache(std::string(codes[w])), w);
    }
    // Unknown causes read as 100000000, not as NG, and writing that, NG or a number outside 0 to
    // 16 gives an empty text without an error.
    for (const char* c : {"", "45", "0", "00 "}) EXPECT_EQ(gib_vdn_fort_ursache(std::string(c)), 100000000) << c;
    for (int w : {100000000, NG, -1, 17}) EXPECT_EQ(gib_vdn_fort_ursache(w), "") << w;
}
