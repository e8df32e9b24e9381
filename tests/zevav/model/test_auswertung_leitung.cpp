/*
 * Checks the two evaluation classes for overhead lines, the plain one and the one for common-mode
 * faults. Both look at the same fault, and the cases show that a common-mode fault goes to the
 * second class while single ones stay with the first. werte_stoerung_aus returns whether the class
 * takes the fault and updates its counters on the way, so the counters are read after the calls.
 * The reference lengths come from the networks whose key matches the instance.
 */
#include "tests/zevav/model/klassen_testhilfe.h"

#include "zevav/model/auswertung_leitung.h"

#include "foundation/core/cfehler.h"

#include <gtest/gtest.h>

namespace {

using namespace klassen_test;

using AuswertungLeitungTest = KlassenTest;

TEST_F(AuswertungLeitungTest, CommonModeTest)
{
    // True needs a first location with the common-mode outage type, a second location, and an
    // overhead line, code 2, in either place. Two cables with code 3 are not enough.
    struct Fall {
        int32_t erste_ausfallart;
        std::vector<int> ltg;
        bool cm;
    } faelle[] = {{COMMON_MODE, {2, 3}, true},  {COMMON_MODE, {3, 2}, true},  {COMMON_MODE, {2}, false},
                  {COMMON_MODE, {3, 3}, false}, {EINFACH, {2, 2}, false},     {COMMON_MODE, {}, false}};
    for (const Fall& f : faelle) {
        CStoerung& st = stoerung();
        // Just the first location gets the outage type of the row; the others are plain single
        // outages.
        for (size_t i = 0; i < f.ltg.size(); ++i) ort(st, f.ltg[i], i == 0 ? f.erste_ausfallart : EINFACH, 1.0);
        EXPECT_EQ(ist_common_mode_freileitung(st), f.cm) << f.ltg.size();
    }
}

TEST_F(AuswertungLeitungTest, WhichClassTakesAFault)
{
    auto* leitung = new CAuswertungLeitung(gib_auswertungsschluessel(2, 2));
    auto* cm = new CAuswertungLeitungCM(gib_auswertungsschluessel(2, 2));
    auto* leitung_hs = new CAuswertungLeitung(gib_auswertungsschluessel(5, 2));

    CStoerung& einfach = stoerung();
    ort(einfach, 2, EINFACH, 1.0);
    CStoerung& common_mode = stoerung();
    // The first location is a cable; the fault still belongs to the common-mode class because the
    // second is an overhead line.
    ort(common_mode, 3, COMMON_MODE, 1.0);
    ort(common_mode, 2, COMMON_MODE, 1.0);
    CStoerung& cm_allein = stoerung();
    ort(cm_allein, 2, COMMON_MODE, 1.0);
    CStoerung& kabel = stoerung();
    ort(kabel, 3, EINFACH, 1.0);

    struct Fall {
        CStoerung* st;
        bool leitung, cm;
    } faelle[] = {{&einfach, true, false}, {&common_mode, false, true}, {&cm_allein, true, false}, {&kabel, false, false}};
    for (const Fall& f : faelle) {
        EXPECT_EQ(leitung->werte_stoerung_aus(*f.st), f.leitung);
        EXPECT_EQ(cm->werte_stoerung_aus(*f.st), f.cm);
        // This instance is keyed to group 5 and therefore takes none of the four faults.
        EXPECT_FALSE(leitung_hs->werte_stoerung_aus(*f.st));
    }
    // The single overhead-line outage; the lone common-mode location counts
    // no outage for the plain class, the common-mode fault one for its class.
    EXPECT_EQ(leitung->fanz_ausfall, 1.0);
    // Two faults are recorded, the single one and the lone common-mode one, although just one of
    // them adds an outage.
    EXPECT_EQ(leitung->fstoerungen.size(), 2u);
    EXPECT_EQ(cm->fanz_ausfall, 1.0);
    EXPECT_EQ(cm->fdauer_ausfall.size(), 1u);
}

TEST_F(AuswertungLeitungTest, FurtherLocationCountedThoughTheFaultIsNotTaken)
{
    auto* leitung = new CAuswertungLeitung(gib_auswertungsschluessel(2, 2));
    CStoerung& st = stoerung();
    st.setze_fehlerart(6);
    // The first location decides whether the fault is taken; a cable here makes the plain class
    // refuse it.
    ort(st, 3, EINFACH, 1.0);
    ort(st, 2, MEHRFACH, 2.0);
    // Must run before the counters are read: the second location is counted during this call even
    // though it returns false.
    EXPECT_FALSE(leitung->werte_stoerung_aus(st));
    EXPECT_EQ(leitung->fanz_folgeorte, 1.0);
    EXPECT_EQ(leitung->fanz_folgeorte_mehrfach, 1.0);
    ASSERT_EQ(leitung->fdauer_folgeorte.size(), 1u);
    // The duration is given as 2.0 and stored in minutes, 2.0 * 60 = 120.
    EXPECT_EQ(leitung->fdauer_folgeorte[0], 120.0);
    EXPECT_TRUE(leitung->fstoerungen.empty());
}

TEST_F(AuswertungLeitungTest, ReferenceLengthsOverMatchingNetworks)
{
    auto* leitung = new CAuswertungLeitung(gib_auswertungsschluessel(2, 2));
    auto* cm = new CAuswertungLeitungCM(gib_auswertungsschluessel(2, 2));
    auto* leitung_1 = new CAuswertungLeitung(gib_auswertungsschluessel(2, 1));
    // Index 0 holds the length for the plain class and index 1 the one for the common-mode class.
    netz(2, 2, "1").ffreileitung.haenge_an(0, 12.5);
    netz(2, 2, "1b").ffreileitung.haenge_an(1, 3.0);
    // Unset treatment: enters every treatment of its group.
    CGGDatensatz& alle = netz(2, NG, "2");
    alle.ffreileitung.haenge_an(0, 7.5);
    alle.ffreileitung.haenge_an(1, 99999999.0);
    netz(2, 1, "3").ffreileitung.haenge_an(0, 100.0);
    // Far larger than the other lengths, so a sum that wrongly crossed into another group would
    // stand out.
    netz(5, 2, "4").ffreileitung.haenge_an(0, 1000.0);
    // 12.5 of the matching treatment plus 7.5 of the network without one.
    EXPECT_EQ(summiere_freileitung(leitung->fschluessel, 0), 20.0);
    // The 99999999.0 adds nothing, which leaves the 3.0.
    EXPECT_EQ(summiere_freileitung(cm->fschluessel, 1), 3.0);
    // 100.0 plus the same 7.5, as the network without a treatment enters here too.
    EXPECT_EQ(summiere_freileitung(leitung_1->fschluessel, 0), 107.5);
    EXPECT_EQ(feld(zeile(*leitung), 36), "    20.0");
    EXPECT_EQ(feld(zeile(*cm), 36), "     3.0");
    EXPECT_EQ(zeile(*leitung).substr(0, 27), " 20;kompensiert;Freileitung");
    EXPECT_EQ(zeile(*cm).substr(0, 30), " 20;kompensiert;Freileitung CM");
    // No length: no row.
    EXPECT_EQ(zeile(CAuswertungLeitungCM(gib_auswertungsschluessel(3, 2))), "");
}

TEST_F(AuswertungLeitungTest, NamesAndIdentifiers)
{
    auto* leitung = new CAuswertungLeitung(gib_auswertungsschluessel(2, 2));
    auto* cm = new CAuswertungLeitungCM(gib_auswertungsschluessel(5, 2));
    EXPECT_EQ(leitung->gib_name(), CQString("Freileitung"));
    EXPECT_EQ(cm->gib_name(), gib_name_freileitung_cm());
    // Four characters of short name and three of voltage: "ALLE" with " 20", "CMFL" with "110".
    EXPECT_EQ(leitung->gib_kennung(), "ALLE 20");
    EXPECT_EQ(cm->gib_kennung(), "CMFL110");
    EXPECT_TRUE(cm->ist_typ(CAuswertungBasis::klassen_id()));
    try {
        // Copying compiles but throws an error that carries the class id; the next line is reached
        // only if the copy succeeds.
        CAuswertungLeitungCM kopie(*cm);
        FAIL() << "copied";
    } catch (const CFehler& f) {
        EXPECT_EQ(f.gib_klasse(), CAuswertungLeitungCM::klassen_id());
        EXPECT_EQ(f.gib_text(), "Copy-Konstruktor ist noch nicht implementiert!");
    }
}

}  // namespace
