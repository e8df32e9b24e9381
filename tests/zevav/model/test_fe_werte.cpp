/*
 * Checks what a fault location derives from its stored numbers and texts: class, line and station
 * numbers, codes, validity, display texts, duration, damage sums and element type. Most tests are
 * tables whose rows give the input and the expected answers. By default the line number and the
 * station numbers t1 to t4 decide; customers 23 and 43 read the stored text instead, so the same
 * questions are asked again after switching. kunde() and variante_23() act on everything that
 * follows in a test, hence the default cases come first.
 */
#include "tests/zevav/model/fe_testhilfe.h"
#include "zevav/model/schadencodes.h"

#include "foundation/core/cfehler.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/widgets/czeitvdn.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

using namespace fe_test;

namespace {

// The time format is a setting outside the location. It is saved on construction and put back on
// destruction, so a test that changes it does not affect later ones, even when it fails.
class FeWerte : public FeTest {
protected:
    FeWerte() : fzeitformat(gib_sv_zeitformat().gib_wert()) {}
    ~FeWerte() override { gib_sv_zeitformat().setze_wert(fzeitformat); }
    unsigned fzeitformat;
};

// The seven classes as a string of 0 and 1: 000, overhead line, cable,
// switchgear, station, house connection, distributor, other.
std::string klassen(const CFe_base& fe)
{
    // The string gets eight characters, one for each call below. Position 7 is the catch-all
    // class, which the test for customer 23 addresses by its index.
    std::string s;
    for (bool b : {fe.ist_fehlerort_000(), fe.ist_freileitung(), fe.ist_kabel(), fe.ist_schaltanlage(),
                   fe.ist_ortsnetzstation(), fe.ist_hausanschlussfehler(), fe.ist_verteilerfehler(),
                   fe.ist_sonstiger_fehlerort()})
        s += b ? '1' : '0';
    return s;
}

}  // namespace

TEST_F(FeWerte, KlassenStandard)
{
    const struct {
        int ltg, t1;
        const char* klassen;
    } faelle[] = {
        {1, NG, "10000000"},  {2, NG, "01000000"},  {3, NG, "00100000"},  {11, NG, "00100000"},
        {12, NG, "00000001"}, {18, NG, "00000100"}, {46, NG, "00000110"}, {47, NG, "00000100"},
        {17, NG, "00000010"}, {45, NG, "00000010"}, {48, NG, "00000001"}, {NG, 0, "00010000"},
        {NG, 5, "00010000"},  {NG, 6, "00001000"},  {NG, 16, "00001000"}, {NG, 19, "00001000"},
        {NG, 20, "00001000"}, {NG, 17, "00000001"}, {NG, NG, "00000001"},
    };
    for (const auto& f : faelle) {
        // The classes need no fault; a null pointer is accepted here.
        CFe_base fe(nullptr);
        fe.setze_ltg(f.ltg);
        fe.setze_t1(f.t1);
        EXPECT_EQ(klassen(fe), f.klassen) << f.ltg << " " << f.t1;
        EXPECT_TRUE(fe.ist_klassifiziert());
    }
    // Customer version 43 reads the first character of the stored text.
    kunde(43);
    CFe_base fe(std::string("3BL"));
    // The line number would say overhead line, but the text starts with "3" and wins, so the
    // location is a cable.
    fe.setze_ltg(2);
    EXPECT_FALSE(fe.ist_freileitung());
    EXPECT_TRUE(fe.ist_kabel());
    fe.setze_fe_st_latin1(CQString("1"));
    EXPECT_TRUE(fe.ist_freileitung());
    EXPECT_FALSE(fe.ist_kabel());
    // With an empty text there is no first character to read; the answer has to be false.
    CFe_base leer(std::string(""));
    EXPECT_FALSE(leer.ist_kabel());
}

TEST_F(FeWerte, KlassenUndZahlenVariante23)
{
    // The stored text is now a key into this table, and the classes and numbers come from the code
    // found there. The location "A", for instance, is treated as "4EFB".
    variante_23({{"A", "4EFB"}, {"B", "4E"}, {"C", "2C"}, {"D", "2X"}, {"E", "941"}, {"F", "31"},
                 {"G", "0"},    {"H", "1"},  {"I", "902"}, {"J", "945"}, {"K", "97"}, {"L", "4E13"},
                 {"M", "31FA"}, {"N", "4M"}, {"O", "971"}});
    const struct {
        const char* schluessel;
        const char* klassen;
        int leitung, typ, element;
        bool feld;
    } faelle[] = {
        {"A", "00001001", NG, 7, 10, true},  {"B", "00001001", NG, 7, NG, false},
        {"C", "00100001", 6, NG, NG, false}, {"D", "00100001", 3, NG, NG, false},
        {"E", "00000001", NG, NG, NG, false}, {"F", "00010001", NG, 0, NG, false},
        {"G", "10000001", 1, NG, NG, false}, {"H", "01000001", 2, NG, NG, false},
        {"I", "00000001", 19, NG, NG, false}, {"J", "00000001", 57, NG, NG, false},
        {"K", "00000001", NG, NG, NG, false}, {"L", "00001001", NG, 7, 2, false},
        {"M", "00010001", NG, 0, 9, true},  {"N", "00001001", NG, 15, NG, false},
        {"O", "00000001", 56, NG, NG, false}, {"fehlt", "00000001", NG, NG, NG, false},
    };
    for (const auto& f : faelle) {
        CVDNFehlerort fe(&stoerung(1));
        fe.setze_ltg(2);
        fe.setze_t1(6);
        fe.setze_fe_st_latin1(CQString(f.schluessel));
        // House connection and distributor never hold; the other class is
        // then true as well, as none of the seven is "other".
        std::string k = klassen(fe);
        k[7] = '1';
        EXPECT_EQ(k, f.klassen) << f.schluessel;
        EXPECT_EQ(fe.gib_leitungsart(), f.leitung) << f.schluessel;
        EXPECT_EQ(fe.gib_stationstyp(), f.typ) << f.schluessel;
        EXPECT_EQ(fe.gib_stationselement(), f.element) << f.schluessel;
        EXPECT_EQ(fe.ist_feldfehler(), f.feld) << f.schluessel;
        // The insulation is 2 for every row, including keys whose code is no station.
        EXPECT_EQ(fe.gib_stationsisolierung(), 2);
    }
    CVDNFehlerort fe(&stoerung(1));
    fe.setze_fe_st_latin1(CQString("A"));
    EXPECT_TRUE(fe.ist_feldfehler_element_10_11());
    EXPECT_FALSE(fe.ist_feldfehler_element_9());
    EXPECT_FALSE(fe.ist_transformatorfehler());
    fe.setze_fe_st_latin1(CQString("L"));
    // "4E13" has element 2, the transformer element, whereas "4EFB" with element 10 is a bay
    // fault.
    EXPECT_TRUE(fe.ist_transformatorfehler());
    fe.setze_fe_st_latin1(CQString("M"));
    EXPECT_TRUE(fe.ist_feldfehler_element_9());
    EXPECT_TRUE(fe.ist_stationselement_9());
    EXPECT_TRUE(fe.ist_fehlerort_gueltig());
    // A key that is missing from the table makes the location invalid, even though its text is not
    // empty.
    fe.setze_fe_st_latin1(CQString("fehlt"));
    EXPECT_FALSE(fe.ist_fehlerort_gueltig());
}

TEST_F(FeWerte, StationenStandard)
{
    // The element in t3 decides on the bay questions: 9, 10 and 13 are bay faults, 0 and 2 are
    // not, and 2 means transformer. Element 13 is a bay fault without belonging to either of the
    // two narrower groups.
    const struct {
        int t1, t2, t3;
        int typ, isolierung, element;
        bool feld, feld_9, feld_10_11, trafo;
    } faelle[] = {
        {15, 2, 0, 15, 2, 0, false, false, false, false}, {6, 2, 9, 6, 2, 9, true, true, false, false},
        {0, 2, 10, 0, 2, 10, true, false, true, false},   {3, 4, 13, 3, 4, 13, true, false, false, false},
        {6, 2, 2, 6, 2, 2, false, false, false, true},    {6, NG, NG, 6, NG, NG, false, false, false, false},
    };
    for (const auto& f : faelle) {
        CFe_base fe(nullptr);
        fe.setze_t1(f.t1);
        fe.setze_t2(f.t2);
        fe.setze_t3(f.t3);
        EXPECT_EQ(fe.gib_stationstyp(), f.typ) << f.t1 << f.t2 << f.t3;
        EXPECT_EQ(fe.gib_stationsisolierung(), f.isolierung) << f.t1 << f.t2 << f.t3;
        EXPECT_EQ(fe.gib_stationselement(), f.element) << f.t1 << f.t2 << f.t3;
        EXPECT_EQ(fe.ist_feldfehler(), f.feld) << f.t1 << f.t2 << f.t3;
        EXPECT_EQ(fe.ist_feldfehler_element_9(), f.feld_9) << f.t1 << f.t2 << f.t3;
        EXPECT_EQ(fe.ist_feldfehler_element_10_11(), f.feld_10_11) << f.t1 << f.t2 << f.t3;
        EXPECT_EQ(fe.ist_transformatorfehler(), f.trafo) << f.t1 << f.t2 << f.t3;
    }
    CFe_base m01(nullptr);
    // Setting the code fills the station numbers, so "M01" is recognised as a station with element
    // 0.
    m01.setze_vdn_code("M01", true);
    EXPECT_TRUE(m01.ist_ortsnetzstation());
    EXPECT_TRUE(m01.ist_stationselement_0());
    EXPECT_FALSE(m01.ist_stationselement_6());
    // A line code has no station numbers.
    CFe_base kabel(nullptr);
    // With a line number set, the station questions answer NG and do not throw.
    kabel.setze_ltg(4);
    EXPECT_EQ(kabel.gib_stationselement(), NG);
    EXPECT_EQ(kabel.gib_stationstyp(), NG);
    EXPECT_EQ(kabel.gib_leitungsart(), 4);
    // A station number outside its table reaches the caller.
    CFe_base falsch(nullptr);
    // 7 is no valid station type. The error comes out of the question for the element, since the
    // code is formed from all station numbers together.
    falsch.setze_t1(7);
    EXPECT_THROW(falsch.gib_stationselement(), CFehler);
}

TEST_F(FeWerte, Grundcode)
{
    kunde(2);
    CVDNFehlerort fe(&stoerung(1));
    fe.setze_ltg(4);
    fe.setze_t4(1);
    // With customer 2 the code takes the short form that includes t4, whereas the basic code keeps
    // the form "03A" without it.
    EXPECT_EQ(fe.gib_vdn_code(), "3A1");
    EXPECT_EQ(fe.gib_vdn_grundcode(), "03A");
    fe.setze_ltg(24);
    EXPECT_TRUE(fe.ist_grundcode_940());
    EXPECT_FALSE(fe.ist_grundcode_945());
    fe.setze_ltg(NG);
    fe.setze_fe_st_latin1(CQString("955"));
    EXPECT_TRUE(fe.ist_grundcode_955());
    // Station numbers take precedence over the stored text "955". t3 is not set, which leaves a
    // blank in third place.
    fe.setze_t1(15);
    fe.setze_t2(2);
    EXPECT_EQ(fe.gib_vdn_grundcode(), "M0 ");
    // Customer version 23 converts the stored text itself.
    variante_23({{"970", "940"}});
    fe.setze_fe_st_latin1(CQString("970"));
    // The table maps "970" to "940", but the question follows the stored text, and the station
    // numbers set before do not matter any more.
    EXPECT_TRUE(fe.ist_grundcode_970());
    EXPECT_FALSE(fe.ist_grundcode_940());
}

TEST_F(FeWerte, Gruppe900UndAusnahmen)
{
    const struct {
        int ltg;
        bool gruppe, g940_970, ab_2020, vor_2020;
    } faelle[] = {
        {19, true, true, false, false}, {20, true, false, false, false}, {23, true, false, false, false},
        {24, true, true, true, true},   {25, true, true, false, true},   {57, true, true, true, false},
        {58, true, true, true, false},  {26, true, true, true, true},    {56, true, true, true, true},
        {28, true, true, true, true},   {2, false, false, false, false}, {NG, false, false, false, false},
    };
    for (const auto& f : faelle) {
        CFe_base fe(nullptr);
        fe.setze_ltg(f.ltg);
        EXPECT_EQ(fe.ist_fehlerort_900er(), f.gruppe) << f.ltg;
        EXPECT_EQ(fe.ist_fehlerort_900_940_bis_970(), f.g940_970) << f.ltg;
        EXPECT_EQ(fe.ist_fehlerort_ausgenommen(true), f.ab_2020) << f.ltg;
        EXPECT_EQ(fe.ist_fehlerort_ausgenommen(false), f.vor_2020) << f.ltg;
        // Must agree with the exemption for true in each row, so a change to one of the two lists
        // shows up here.
        EXPECT_EQ(fe.ist_rueckwirkungscode(true), f.ab_2020) << f.ltg;
    }
    variante_23({{"a", "945"}, {"b", "910"}, {"c", "9"}});
    CFe_base fe(std::string("a"));
    EXPECT_TRUE(fe.ist_fehlerort_900er());
    EXPECT_TRUE(fe.ist_fehlerort_900_940_bis_970());
    EXPECT_TRUE(fe.ist_fehlerort_ausgenommen(false));
    fe.setze_fe_st_latin1(CQString("b"));
    EXPECT_TRUE(fe.ist_fehlerort_900er());
    EXPECT_FALSE(fe.ist_fehlerort_900_940_bis_970());
    EXPECT_FALSE(fe.ist_fehlerort_ausgenommen(true));
    // A code of one character is too short for the range 940 to 970 and must be answered with
    // false.
    fe.setze_fe_st_latin1(CQString("c"));
    EXPECT_FALSE(fe.ist_fehlerort_900_940_bis_970());
}

TEST_F(FeWerte, Gueltigkeit)
{
    // The catalogue is emptied and gets "M01" as its only entry, so the expected answers do not
    // depend on other content.
    fkatalog.setze_eintraege({});
    CInfoEintrag e;
    e.fcode = CQString("M01");
    fkatalog.fuege_eintrag_an(e);
    // "940" is valid without standing in the catalogue. "94" and "9400" show that the whole text
    // has to match, not just its beginning.
    const struct {
        const char* code;
        bool gueltig;
    } faelle[] = {{"940", true}, {"M01", true}, {"XYZ", false}, {"9400", false}, {"", false}, {"94", false}};
    for (const auto& f : faelle) {
        CVDNFehlerort fe(&stoerung(1));
        fe.setze_fe_st_latin1(CQString(f.code));
        EXPECT_EQ(fe.ist_fehlerort_gueltig(), f.gueltig) << f.code;
    }
    // A location without a fault can be validated as well.
    CVDNFehlerort ohne(std::string("M01"));
    EXPECT_TRUE(ohne.ist_fehlerort_gueltig());
}

TEST_F(FeWerte, Texte)
{
    CFe_base fe(nullptr);
    // An outage type that was not set gives an empty code, whereas the unknown number 5 below
    // raises an error.
    EXPECT_EQ(fe.gib_ausfallart_code(), "");
    fe.setze_ausfallart(100000009);
    EXPECT_EQ(fe.gib_ausfallart_code(), "U");
    fe.setze_ausfallart(5);
    EXPECT_THROW(fe.gib_ausfallart_code(), CFehler);
    const struct {
        uint32_t schaden;
        const char* code;
        // Any damage value other than 0 and 1 is shown as undefined, here 2 and 7.
        const char* text;
    } faelle[] = {{0, "0", "Nein"}, {1, "1", "Ja"}, {2, "2", "Undefiniert"}, {7, "2", "Undefiniert"}};
    for (const auto& f : faelle) {
        fe.setze_schaden(f.schaden);
        EXPECT_EQ(fe.gib_schadenkennung_code(), f.code);
        EXPECT_EQ(fe.gib_schadenkennung_text(), QString(f.text));
    }
}

TEST_F(FeWerte, Ausdauer)
{
    // Format 0 shows hours and minutes. It is set explicitly, because the texts below depend on
    // it.
    gib_sv_zeitformat().setze_wert(0);
    const struct {
        double stunden;
        const char* text;
    } faelle[] = {
        {99999999.0, ""}, {1.5, "1:30"}, {30.0 / 3600, "0:01"}, {29.0 / 3600, "0:00"}, {0.0, "0:00"}, {-1.0, "0:00"},
    };
    CFe_base fe(nullptr);
    for (const auto& f : faelle) {
        fe.setze_ausdauer_direkt(f.stunden);
        EXPECT_EQ(fe.gib_ausdauer_text(), QString(f.text)) << f.stunden;
    }
    gib_sv_zeitformat().setze_wert(1);
    // Format 1 adds the seconds, so the 29 seconds appear instead of being rounded away.
    fe.setze_ausdauer_direkt(1.5 + 29.0 / 3600);
    EXPECT_EQ(fe.gib_ausdauer_text(), QString("1:30:29"));

    CVDNFehlerort mit(&stoerung(1));
    mit.setze_ausdauer(2.0, false);
    EXPECT_EQ(mit.gib_ausdauer(), 2.0);
    EXPECT_EQ(fpruefungen, 1);
    // The same duration again is no change and runs no check; the new value 3.0 is held back by
    // true. The count is still 1.
    mit.setze_ausdauer(2.0, false);
    EXPECT_EQ(fpruefungen, 1);
    mit.setze_ausdauer(3.0, true);
    EXPECT_EQ(fpruefungen, 1);
    mit.setze_ausdauer(NAN, false);
    // NaN is not equal to itself, so the second call counts as a change too: 1 plus 2 checks make
    // 3.
    mit.setze_ausdauer(NAN, false);
    EXPECT_EQ(fpruefungen, 3);
}

TEST_F(FeWerte, GemeindeVariante1)
{
    // One fault at low voltage and one in voltage group 1, since the special rule for customer 1
    // applies to the former only.
    CStoerung& ns = stoerung(1, 0);
    CStoerung& ms = stoerung(1, 1);
    kunde(1);
    CVDNFehlerort fe(&ns);
    fe.setze_gemeinde(CQString("Bonn"));
    // The place is written to the first station text as well as to fgemeinde; the latter is
    // confirmed three lines on.
    EXPECT_EQ(fe.fzwischenstat, QString("Bonn"));
    fe.setze_zwischenstat_name(CQString("Beuel"));
    EXPECT_EQ(fe.gib_gemeinde(), QString("Beuel"));
    EXPECT_EQ(fe.fgemeinde, QString("Bonn"));
    // Once the station text is empty, the reading falls back to fgemeinde, which still holds
    // "Bonn".
    fe.setze_zwischenstat(CQString(""));
    EXPECT_EQ(fe.gib_teilort(), QString("Bonn"));
    CVDNFehlerort mittel(&ms);
    mittel.setze_gemeinde(CQString("Bonn"));
    EXPECT_TRUE(mittel.fzwischenstat.isEmpty());
    // In voltage group 1 the two stay apart: the municipality remains "Bonn", and only gib_teilort
    // returns the station name.
    mittel.setze_zwischenstat_name(CQString("Beuel"));
    EXPECT_EQ(mittel.gib_gemeinde(), QString("Bonn"));
    EXPECT_EQ(mittel.gib_teilort(), QString("Beuel"));
    kunde(0);
    fe.setze_gemeinde(CQString("Köln"));
    // For customer 0 the setter leaves the station text alone; it was emptied above and stays
    // empty.
    EXPECT_TRUE(fe.fzwischenstat.isEmpty());
    EXPECT_EQ(fe.gib_gemeinde(), QString("Köln"));
}

TEST_F(FeWerte, Schaeden)
{
    const int k101 = gib_schaeden_zu_code("101");
    const int k364 = gib_schaeden_zu_code("364");
    EXPECT_EQ(k364, 96);
    EXPECT_EQ(gib_schaeden_zu_code("460"), 114);
    EXPECT_EQ(gib_schaeden_zu_code("301a"), 60);
    EXPECT_EQ(gib_vdn_schaeden(178), "919");
    EXPECT_EQ(gib_vdn_schaeden(NG), "  ");
    // 178 is the last kind with a code. Numbers beyond either end throw, while NG is accepted and
    // gives two blanks.
    EXPECT_THROW(gib_vdn_schaeden(179), CFehler);
    EXPECT_THROW(gib_vdn_schaeden(-1), CFehler);

    CVDNFehlerort fe(&stoerung(1));
    fe.setze_schadenart(1, k101);
    fe.setze_anzschaden(1, 2);
    fe.setze_baujahrschaden(1, 1985);
    fe.setze_schadenart(2, k101);
    fe.setze_anzschaden(2, 3);
    fe.setze_baujahrschaden(2, 1990);
    fe.setze_schadenart(3, k364);
    fe.setze_anzschaden(3, 4);
    fe.setze_baujahrschaden(3, 1985);
    // Year 0 stands for any year: slots 1 and 2 hold 2 and 3 pieces of "101", in total 5. With
    // 1985 only the 2 of slot 1 remain.
    EXPECT_EQ(fe.gib_anzahl_schaeden("101", 0), 5u);
    EXPECT_EQ(fe.gib_anzahl_schaeden("101", 1985), 2u);
    EXPECT_EQ(fe.gib_anzahl_schaeden("364", 1990), 0u);
    EXPECT_EQ(fe.gib_anzahl_schaeden("102", 0), 0u);
    // An unknown code matches the slots without a kind.
    fe.setze_anzschaden(5, 7);
    EXPECT_EQ(fe.gib_anzahl_schaeden("xyz", 0), 7u);
    // An empty code collects the years of all kinds. 1985 occurs in two slots and is listed once,
    // and slots without a year add nothing.
    EXPECT_EQ(fe.gib_baujahre_schaeden(""), (std::set<unsigned>{1985, 1990}));
    EXPECT_EQ(fe.gib_baujahre_schaeden("364"), (std::set<unsigned>{1985}));
    EXPECT_EQ(fe.gib_schaden_text(1, false), QString("2 X 101 (1985)"));
    // Year 0 means no year, so the bracket disappears from the text.
    fe.setze_baujahrschaden(1, 0);
    EXPECT_EQ(fe.gib_schaden_text(1, false), QString("2 X 101"));
    // Slot 0 falls to slot 5, which has count 7 and no kind; its code is two blanks, hence the
    // trailing spaces.
    EXPECT_EQ(fe.gib_schaden_text(0, false), QString("7 X   "));
    CInfoBasis& a = gib_eingebaute_infobasis("VDN-Schaden_A");
    // The built-in base is shared, so its entries are kept here and put back at the end of the
    // test. The check in between is an EXPECT and lets the test run on to that line.
    const CInfoEintraege alt = a.gib_eintraege();
    CInfoEintrag e;
    e.fcode = CQString("101");
    e.fkurztext = CQString("Mast");
    a.setze_eintraege({e});
    // With true the short text of the base replaces the code, and the year is still missing
    // because it was set to 0.
    EXPECT_EQ(fe.gib_schaden_text(1, true), QString("2 X Mast"));
    a.setze_eintraege(alt);
}

// GIS element type from the location's installation (line kind) or, for a
// station code, its station type.
TEST_F(FeWerte, ElementtypDesFehlerorts)
{
    const struct {
        int ltg, t1;
        int typ;
    } faelle[] = {
        {2, NG, 1}, {54, NG, 1}, {55, NG, 1}, {3, NG, 2},  {11, NG, 2}, {17, NG, 5}, {18, NG, 6}, {25, NG, 77},
        {27, NG, 77}, {52, NG, 8}, {53, NG, 9}, {1, NG, 0}, {NG, 6, 4}, {NG, 16, 4}, {NG, 5, 3}, {NG, NG, 3},
    };
    for (const auto& f : faelle) {
        CFe_base fe(nullptr);
        fe.setze_ltg(f.ltg);
        fe.setze_t1(f.t1);
        EXPECT_EQ(fe.gib_fe_typ(), f.typ) << f.ltg << " " << f.t1;
    }
}
