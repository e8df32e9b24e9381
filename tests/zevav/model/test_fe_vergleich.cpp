/*
 * Checks two ways of comparing fault locations: ist_gleich, which answers yes or no, and
 * protokolliere_aenderungen, which writes the differences into the history of the fault. Both
 * tests run over tables in which a copy of a filled location is set against one altered by a small
 * function. The two do not look at the same attributes: the municipality key is logged but does
 * not affect equality, while strategy and equipment affect equality but are not logged. An
 * attribute added to one of them thus needs its own decision for the other.
 */
#include "tests/zevav/model/fe_testhilfe.h"
#include "tests/zevav/model/historie_testhilfe.h"
#include "zevav/model/cvdnfehlerort.h"


#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using fe_test::NG;

using historie_test::Zeile;
using historie_test::zeilen;

using Aenderung = std::function<void(CVDNFehlerort&)>;

// Provides the common starting values and the user whose name the history entries are expected to
// carry.
class FeVergleichTest : public fe_test::FeTest {
protected:
    // The old values in both tables come from here, such as duration 12, damage 0 and place "Ort".
    // A change here has to be followed in the expected rows.
    static void fuelle(CVDNFehlerort& fe)
    {
        fe.setze_vdn_code("M01", true);
        fe.setze_ausfallart(100000001);
        fe.setze_ursache(1);
        fe.setze_ausdauer_direkt(12.0);
        fe.setze_schaden(0);
        fe.setze_schadenart_direkt(1, 5);
        fe.setze_anzschaden_direkt(1, 2);
        fe.setze_uwsw(CQString("UW"));
        fe.setze_ort(CQString("Ort"));
        fe.setze_strasse(CQString("Weg 1"));
        fe.setze_gemeinde(CQString("Teil"));
        fe.setze_gemeindeschluessel(CQString("0815"));
        fe.setze_betriebsmittelkenn(CQString("SAP-1"));
    }

    historie_test::Anwender fanwender{"Erika"};
};

TEST_F(FeVergleichTest, EqualityByAttribute)
{
    // name appears only in the failure message. aendere is applied to one of two equal locations,
    // and gleich is the answer expected in both directions.
    struct Fall {
        const char* name;
        Aenderung aendere;
        bool gleich;
    };
    // For the damage only 1 against another value makes a difference, so 0, 2 and 7 are equal.
    // Durations have a tolerance: 12 and 12.00005 are equal, 12 and 12.0002 are not. A duration of
    // 99999999 differs from 12 like an ordinary number.
    const std::vector<Fall> faelle = {
        {"nothing", [](CVDNFehlerort&) {}, true},
        {"damage 0 and 2", [](CVDNFehlerort& f) { f.setze_schaden(2); }, true},
        {"damage 0 and 7", [](CVDNFehlerort& f) { f.setze_schaden(7); }, true},
        {"damage 0 and 1", [](CVDNFehlerort& f) { f.setze_schaden(1); }, false},
        {"duration +0.00005", [](CVDNFehlerort& f) { f.setze_ausdauer_direkt(12.00005); }, true},
        {"duration +0.0002", [](CVDNFehlerort& f) { f.setze_ausdauer_direkt(12.0002); }, false},
        {"duration not set", [](CVDNFehlerort& f) { f.setze_ausdauer_direkt(99999999.0); }, false},
        {"municipality key", [](CVDNFehlerort& f) { f.setze_gemeindeschluessel(CQString("x")); }, true},
        {"sub-place", [](CVDNFehlerort& f) { f.fgemeinde = CQString("anders"); }, true},
        {"postal code, impedance, phase, int0",
         [](CVDNFehlerort& f) {
             // Seven attributes change at once and the locations are still equal, so none of them
             // takes part in the comparison. If this row fails, split it to find the one that
             // does.
             f.setze_plz(CQString("12345"));
             f.setze_impedanz(3.0);
             f.setze_phase_l1(true);
             f.setze_int0(4);
             f.setze_meldnum(CQString("M"));
             f.setze_ltgtyp(CQString("NA2XS2Y"));
             f.setze_baujahrschaden_direkt(1, 1990);
         },
         true},
        {"line", [](CVDNFehlerort& f) { f.setze_ltg(3); }, false},
        {"t1", [](CVDNFehlerort& f) { f.setze_t1(9); }, false},
        {"t2", [](CVDNFehlerort& f) { f.setze_t2(9); }, false},
        {"t3", [](CVDNFehlerort& f) { f.setze_t3(9); }, false},
        {"t4", [](CVDNFehlerort& f) { f.setze_t4(9); }, false},
        {"outage type", [](CVDNFehlerort& f) { f.setze_ausfallart(100000002); }, false},
        {"cause", [](CVDNFehlerort& f) { f.setze_ursache(2); }, false},
        {"damage kind slot 3", [](CVDNFehlerort& f) { f.setze_schadenart_direkt(3, 1); }, false},
        {"damage count slot 5", [](CVDNFehlerort& f) { f.setze_anzschaden_direkt(5, 1); }, false},
        {"strategy", [](CVDNFehlerort& f) { f.setze_strategie(true); }, false},
        {"equipment", [](CVDNFehlerort& f) { f.setze_betriebsmittel(CQString("x")); }, false},
        {"event cause", [](CVDNFehlerort& f) { f.setze_ereignisursache(CQString("x")); }, false},
        {"site", [](CVDNFehlerort& f) { f.setze_betriebsstelle(CQString("x")); }, false},
        {"equipment id case", [](CVDNFehlerort& f) { f.setze_betriebsmittelkenn(CQString("sap-1")); }, false},
        {"equipment name", [](CVDNFehlerort& f) { f.setze_betriebsmittelname(CQString("x")); }, false},
        {"substation", [](CVDNFehlerort& f) { f.setze_uwsw(CQString("x")); }, false},
        {"network group", [](CVDNFehlerort& f) { f.setze_netzgrp(CQString("x")); }, false},
        {"short name", [](CVDNFehlerort& f) { f.setze_stkabk(CQString("x")); }, false},
        {"long name", [](CVDNFehlerort& f) { f.setze_stknam(CQString("x")); }, false},
        {"station 1", [](CVDNFehlerort& f) { f.setze_zwischenstat(CQString("x")); }, false},
        {"station 2", [](CVDNFehlerort& f) { f.setze_undstat(CQString("x")); }, false},
        {"place", [](CVDNFehlerort& f) { f.setze_ort(CQString("x")); }, false},
        {"street", [](CVDNFehlerort& f) { f.setze_strasse(CQString("x")); }, false},
    };
    CStoerung& st = stoerung(1);
    for (const Fall& f : faelle) {
        CVDNFehlerort a(&st);
        fuelle(a);
        // The copy carries the values of a, so the function applied next is the only source of a
        // difference.
        CVDNFehlerort b(&st, a);
        f.aendere(b);
        EXPECT_EQ(a.ist_gleich(b), f.gleich) << f.name;
        // Asked the other way round as well, because the damage rule and the tolerance must not
        // depend on which side is called.
        EXPECT_EQ(b.ist_gleich(a), f.gleich) << f.name;
    }
    // Base comparison: damage 1 against any other value, duration tolerance.
    CFe_base x(&st), y(&st);
    // The base class is tested directly, as its comparison could deviate from that of the derived
    // class without the table noticing.
    x.setze_schaden(1);
    y.setze_schaden(2);
    EXPECT_FALSE(x.ist_gleich(y));
    // The damage is now 0 against 2 and the durations lie 0.00005 apart; both pass as equal, and
    // the line number set afterwards breaks it.
    x.setze_schaden(0);
    y.setze_ausdauer_direkt(0.00005);
    x.setze_ausdauer_direkt(0.0);
    EXPECT_TRUE(x.ist_gleich(y));
    y.setze_ltg(1);
    EXPECT_FALSE(x.ist_gleich(y));
}

TEST_F(FeVergleichTest, ChangeEntries)
{
    // erwartet lists the history rows in their exact order, with label, old value and new value as
    // text. An empty list means that nothing may be logged.
    struct Fall {
        const char* name;
        Aenderung aendere;
        std::vector<Zeile> erwartet;
    };
    // NaN compares unequal even to itself, so it tests a path that ordinary numbers cannot reach.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Logging has no tolerance: 12.00005 gives an entry although both sides print as "12". Values
    // appear in short form, so 99999999 reads "1e+08". Damage 9 is logged as "2", since values
    // other than 0 and 1 share that code. The starting damage is 0 in these rows too.
    const std::vector<Fall> faelle = {
        {"nothing", [](CVDNFehlerort&) {}, {}},
        {"damage 0 to 2", [](CVDNFehlerort& f) { f.setze_schaden(2); }, {{"FO 2:Schaden EI", "0", "2"}}},
        {"damage 2 to 9 (same text)", [](CVDNFehlerort& f) { f.setze_schaden(9); }, {{"FO 2:Schaden EI", "0", "2"}}},
        {"duration within tolerance", [](CVDNFehlerort& f) { f.setze_ausdauer_direkt(12.00005); },
         {{"FO 2:Ausdauer ED", "12", "12"}}},
        {"duration not set", [](CVDNFehlerort& f) { f.setze_ausdauer_direkt(99999999.0); },
         {{"FO 2:Ausdauer ED", "12", "1e+08"}}},
        {"duration NaN", [nan](CVDNFehlerort& f) { f.setze_ausdauer_direkt(nan); }, {{"FO 2:Ausdauer ED", "12", "nan"}}},
        {"outage type and cause", [](CVDNFehlerort& f) {
             // Entries hold codes and not the stored numbers: outage types 100000001 and 100000002
             // appear as "1" and "2", causes 1 and 2 as "11" and "12".
             f.setze_ausfallart(100000002);
             f.setze_ursache(2);
         },
         {{"FO 2:Ausfallart RAB", "1", "2"}, {"FO 2:Fehlerursache", "11", "12"}}},
        {"street and place", [](CVDNFehlerort& f) {
             // The street is set first, yet the place comes first in the expected rows: the order
             // belongs to the logging method, not to the sequence of changes.
             f.setze_strasse(CQString("Weg 2"));
             f.setze_ort(CQString("Dorf"));
         },
         {{"FO 2:Ort", "Ort", "Dorf"}, {"FO 2:Strasse", "Weg 1", "Weg 2"}}},
        {"municipality key and sub-place", [](CVDNFehlerort& f) {
             f.setze_gemeindeschluessel(CQString("4711"));
             f.setze_gemeinde(CQString("Unterdorf"));
         },
         {{"FO 2:Teilort", "Teil", "Unterdorf"}, {"FO 2:Gemeindeschlüssel", "0815", "4711"}}},
        {"texts", [](CVDNFehlerort& f) {
             // Clearing a text is a change too and is logged with an empty new value.
             f.setze_betriebsmittelkenn(CQString(""));
             f.setze_uwsw(CQString("UW2"));
             f.setze_netzgrp(CQString("N"));
             f.setze_stkabk(CQString("A"));
             f.setze_stknam(CQString("B"));
             f.setze_zwischenstat(CQString("C"));
             f.setze_undstat(CQString("D"));
             // This setter and the two after it cause no row in the expected list, although the
             // same attributes make ist_gleich answer false.
             f.setze_betriebsmittel(CQString("not reported"));
             f.setze_strategie(true);
             f.setze_schadenart_direkt(2, 3);
         },
         {{"FO 2:Schaden-Nr. SAP", "SAP-1", ""},
          {"FO 2:UW bzw. Stationsabgang", "UW", "UW2"},
          {"FO 2:Netzgruppe bzw. Stationsname", "", "N"},
          {"FO 2:STK-Abkuerzung bzw. Stationskennung", "", "A"},
          {"FO 2:STK-Bezeichnung bzw. Stationsname", "", "B"},
          {"FO 2:SStation1", "", "C"},
          {"FO 2:Station2", "", "D"}}},
    };
    for (const Fall& f : faelle) {
        // Drops the faults of the round before, so that the history of the new one starts empty.
        // References into the old fault must not be used past this point.
        fstoerungen.clear();
        CStoerung& st = stoerung(1);
        // The location is created through the fault, so it has a fault whose history can take the
        // entries.
        CVDNFehlerort& fe = *st.neuer_fehlerort(true);
        fuelle(fe);
        // The state before the change has to be copied now; after aendere it could no longer be
        // recovered for the comparison.
        CVDNFehlerort vorher(&st, fe);
        f.aendere(fe);
        // Called on the changed location with the old state as argument. The number 2 becomes the
        // prefix "FO 2:" of the labels.
        fe.protokolliere_aenderungen(vorher, 2);
        EXPECT_EQ(zeilen(st.gib_historie()), f.erwartet) << f.name;
        // The entries go straight into the history, and nothing is left in the list of noted
        // entries.
        EXPECT_TRUE(st.gib_historie_vorgemerkt().empty());
        for (const auto& e : st.gib_historie()) {
            // Entries of one call share a single time stamp, so they can be recognised as
            // belonging together.
            EXPECT_EQ(e.fdatum, st.gib_historie().front().fdatum);
            EXPECT_EQ(e.fdatum.size(), 19);
            EXPECT_EQ(e.fanwender, CQString("Erika"));
        }
    }
}

TEST_F(FeVergleichTest, LocationCodeAndSubPlaceOfVariant1)
{
    CStoerung& st = stoerung(1);
    CVDNFehlerort& fe = *st.neuer_fehlerort(true);
    fuelle(fe);
    CVDNFehlerort vorher(&st, fe);
    // Picks a line number that differs from the present one, whatever code fuelle sets: 2 if it is
    // 1, otherwise 1.
    fe.setze_ltg(fe.gib_ltg() == 1 ? 2 : 1);
    // Without a changed code there would be nothing to log, so the test stops if the setup fails
    // to produce one.
    ASSERT_NE(fe.gib_vdn_code(), vorher.gib_vdn_code());
    fe.protokolliere_aenderungen(vorher, 1);
    ASSERT_EQ(st.gib_historie().size(), 1u);
    EXPECT_EQ(st.gib_historie()[0].fattribut, CQString("FO 1:Fehlerort E"));
    // Several numbers make up a location code, but the change is logged as one entry with the
    // whole old and new code.
    EXPECT_EQ(st.gib_historie()[0].falter_wert.toStdString(), vorher.gib_vdn_code());
    EXPECT_EQ(st.gib_historie()[0].fneuer_wert.toStdString(), fe.gib_vdn_code());

    // Customer variant 1 at low voltage: the sub-place is part 1 of the
    // first station text.
    kunde(1);
    CStoerung& ns = stoerung(1, 0);
    CVDNFehlerort& a = *ns.neuer_fehlerort(true);
    // Written to the field directly, because with customer 1 at low voltage setze_gemeinde would
    // fill the first station text as well.
    a.fgemeinde = CQString("Alt");
    // With an empty station text the sub-place falls back to fgemeinde, which gives the old value
    // "Alt".
    a.setze_zwischenstat(CQString(""));
    CVDNFehlerort a_vorher(&ns, a);
    // The tab separates the parts of the station text. Part 1, "Neu", now counts as sub-place, so
    // one setter leads to two entries while fgemeinde still holds "Alt".
    a.setze_zwischenstat(CQString("Neu\tK1"));
    a.protokolliere_aenderungen(a_vorher, 1);
    const std::vector<Zeile> soll = {{"FO 1:SStation1", "", "Neu\tK1"}, {"FO 1:Teilort", "Alt", "Neu"}};
    EXPECT_EQ(zeilen(ns.gib_historie()), soll);

    // A location of no fault records nothing.
    CVDNFehlerort frei(std::string(""));
    frei.setze_ort(CQString("x"));
    // fe belongs to a fault, but it is only the old state here; the call must not write into that
    // fault's history, which keeps its single entry.
    frei.protokolliere_aenderungen(fe, 1);
    EXPECT_EQ(st.gib_historie().size(), 1u);
}

}  // namespace
