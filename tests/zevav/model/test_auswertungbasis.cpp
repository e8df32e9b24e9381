/*
 * Checks what the evaluation base class provides to its subclasses: registration, row label,
 * network sums, the fault filter hook and the output row. Small test subclasses stand in for real
 * evaluations and pass in the class name and reference quantity. A constructed object belongs to
 * the global registry, so pointers are valid only until it is deleted or the registry is cleared.
 */
#include "tests/zevav/model/auswertung_testhilfe.h"

#include "foundation/core/cfehler.h"
#include "foundation/steuer/cqfehler.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using namespace auswertung_test;

using AuswertungBasisTest = AuswertungTest;

TEST_F(AuswertungBasisTest, ConstructionRegistersAndDeletionLeavesTheRegistry)
{
    auto* a = new CTestAuswertung(gib_auswertungsschluessel(2, 1), 2);
    auto* b = new CTestAuswertung(gib_auswertungsschluessel(5, 2), 2);
    ASSERT_EQ(gib_auswertungsklassen().size(), 2u);
    // The registry keeps construction order and owns the objects.
    EXPECT_EQ(gib_auswertungsklassen()[0].get(), a);
    EXPECT_EQ(gib_auswertungsklassen()[1].get(), b);
    EXPECT_EQ(a->fanz_ausfall, 0.0);
    EXPECT_TRUE(a->fdauer_gesamt.empty());
    EXPECT_TRUE(a->ist_typ(CAuswertungBasis::klassen_id()));
    EXPECT_EQ(a->gib_basistyp(), CBasis::klassen_id());
    // Deleting directly is allowed: the object takes itself out of the registry, so clearing it
    // later does not delete it a second time.
    delete a;
    ASSERT_EQ(gib_auswertungsklassen().size(), 1u);
    EXPECT_EQ(gib_auswertungsklassen()[0].get(), b);
    loesche_auswertungsklassen();
    EXPECT_TRUE(gib_auswertungsklassen().empty());
}

TEST_F(AuswertungBasisTest, CopyIsRefused)
{
    auto* a = new CTestAuswertung(gib_auswertungsschluessel(2, 1), 2);
    try {
        // The copy constructor throws, and the failed copy must not leave an entry behind; the
        // registry still holds one object afterwards.
        CTestAuswertung kopie(*a);
        FAIL() << "copied";
    } catch (const CFehler& f) {
        EXPECT_EQ(f.gib_typ(), E_PROGRAMMIERFEHLER);
        EXPECT_EQ(f.gib_methode(), "Copy-Konstruktor");
    }
    EXPECT_EQ(gib_auswertungsklassen().size(), 1u);
}

TEST_F(AuswertungBasisTest, RowLabel)
{
    struct Fall {
        int spgruppe;
        int sternpunkt;
        const char* kopf;
    } faelle[] = {{5, 2, "110;kompensiert;Testklasse"},
                  {1, 0, " 10;keine Angabe;Testklasse"},
                  {7, 4, "380;kompensiert mit kurzzeitiger Erdung;Testklasse"},
                  {2, 99999999, " 20;;Testklasse"},
                  {3, 9, " 30;??;Testklasse"}};
    for (const Fall& f : faelle) {
        auto* a = new CTestAuswertung(gib_auswertungsschluessel(f.spgruppe, f.sternpunkt), 2);
        EXPECT_EQ(a->gib_zeilenkopf(), f.kopf);
    }
}

TEST_F(AuswertungBasisTest, NetworkSumSkipsOtherKeysAndUnsetValues)
{
    auto* a = new CTestAuswertung(gib_auswertungsschluessel(2, 2), 2);
    kumuliertes_netz(netz_test::schluessel(2, "1", "1", 2016, 2), {{2, 3.0}, {4, 1.0}});
    // An unset star point in the network matches the requested 2, so entry 2 sums to 3 + 5 = 8.
    // Its unset entry 4 is skipped, which leaves the 1 of the first network.
    kumuliertes_netz(netz_test::schluessel(2, "1", "2", 2016, 99999999), {{2, 5.0}, {4, 99999999.0}});
    kumuliertes_netz(netz_test::schluessel(2, "1", "3", 2016, 1), {{2, 7.0}, {4, 1.0}});
    kumuliertes_netz(netz_test::schluessel(1, "1", "4", 2016, 2), {{2, 11.0}});
    EXPECT_EQ(a->summiere_netzwert(a->fschluessel, 2), 8.0);
    EXPECT_EQ(a->summiere_netzwert(a->fschluessel, 4), 1.0);
    // An entry that no network has sums to 0 instead of raising an error; the same holds for a key
    // without networks.
    EXPECT_EQ(a->summiere_netzwert(a->fschluessel, 0), 0.0);
    EXPECT_EQ(a->summiere_netzwert(gib_auswertungsschluessel(6, 2), 2), 0.0);
}

TEST_F(AuswertungBasisTest, BaseFilterThrows)
{
    // This subclass does not override ist_fehlerort, and the base version throws, so a forgotten
    // filter cannot pass as a class without faults.
    auto* a = new COhneFilter(gib_auswertungsschluessel(2, 2));
    CStoerung& st = stoerung();
    st.setze_fehlerart(6);
    ort(st, 2, 100000005, 1.0);
    ort(st, 2, 100000005, 1.0);
    try {
        a->werte_stoerung_aus(st);
        FAIL() << "no error";
    } catch (const CFehler& f) {
        EXPECT_EQ(f.gib_typ(), E_FATALER_FEHLER);
        EXPECT_EQ(f.gib_methode(), "ist_fehlerort");
        EXPECT_EQ(f.gib_text(), "Methode ist nicht ueberladen");
    }
}

TEST_F(AuswertungBasisTest, FreshInstanceWritesTheRowOfNoFaults)
{
    auto* a = new CTestAuswertung(gib_auswertungsschluessel(5, 2), 2, "Freileitung", 12.5);
    std::ostringstream os;
    a->ausgabe(os);
    // The 12.5 is the reference quantity from the constructor; the other figures after the label
    // are zero or empty. Blanks and decimals are part of the comparison, so a changed number
    // format fails here.
    const std::string erwartet =
        "110;kompensiert;Freileitung;;;;; 0.000000;;;;;;; 0.000000;;; 0.000000;;; 0.000000; 0.000000;;;; 0.000000;;;;;;"
        ";;;;    12.5;0;;;0;;;0;0;0;0;0;;0;0;0;  0.000;0;0;    0.;  0.000;  0.000;0;  0.000;  0.000;;;;\n";
    EXPECT_EQ(os.str(), erwartet);
    // Readers of the row address fields by position, so empty ones count too.
    EXPECT_EQ(felder(os.str()).size(), 64u);
}

TEST_F(AuswertungBasisTest, NoReferenceQuantity)
{
    // Without a reference quantity the outcome depends on the faults: none means no row, while any
    // counted fault is an error because no rate can be formed.
    auto* a = new CTestAuswertung(gib_auswertungsschluessel(5, 2), 2, "Freileitung", 0.0);
    std::ostringstream os;
    a->ausgabe(os);
    EXPECT_EQ(os.str(), "");
    a->fanz_relevant = 3;
    try {
        a->ausgabe(os);
        FAIL() << "no error";
    } catch (const CQFehler& f) {
        EXPECT_EQ(f.gib_text(), "Keine Grundgesamtheit bei 3 Stoerungen");
    }
    // The error comes before the first character is written, so no partial row is left in the
    // stream.
    EXPECT_EQ(os.str(), "");
}

}  // namespace
