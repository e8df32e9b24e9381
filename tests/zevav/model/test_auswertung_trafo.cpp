/*
 * Checks the two transformer evaluations: one for transformers in general and one bound to a
 * station kind. Faults are offered to both sorts side by side to show where their filters overlap.
 * The reference numbers come from different network tables, and the last test fixes names,
 * identifiers and creation order.
 */
#include "tests/zevav/model/klassen_testhilfe.h"

#include "zevav/model/auswertung_trafo.h"

#include <gtest/gtest.h>

namespace {

using namespace klassen_test;

using AuswertungTrafoTest = KlassenTest;

TEST_F(AuswertungTrafoTest, TransformerLocationsByStationKind)
{
    auto* trafo = new CAuswertungTrafo(gib_auswertungsschluessel(2, 2));
    auto* einbau = new CAuswertungTrafoONS(gib_auswertungsschluessel(2, 2), 6);
    auto* luft = new CAuswertungTrafoONS(gib_auswertungsschluessel(2, 2), 7);
    auto* mast = new CAuswertungTrafoONS(gib_auswertungsschluessel(2, 2), 15);
    struct Fall {
        int ft1;
        // 2 makes the location a transformer location. With 0 even the general evaluation refuses
        // the fault, although the station kind 15 would fit.
        int ft3;
        // Kind 6 also takes faults of 7 and 8, while 7 takes 6 but not 8. An NG station kind
        // reaches the general evaluation only.
        bool trafo, einbau, luft, mast;
    } faelle[] = {{6, 2, true, true, true, false}, {7, 2, true, true, true, false}, {8, 2, true, true, false, false},
                  {15, 2, true, false, false, true}, {NG, 2, true, false, false, false},
                  {15, 0, false, false, false, false}};
    for (const Fall& f : faelle) {
        CStoerung& st = stoerung();
        station(st, f.ft1, NG, f.ft3);
        EXPECT_EQ(trafo->werte_stoerung_aus(st), f.trafo) << f.ft1 << " " << f.ft3;
        EXPECT_EQ(einbau->werte_stoerung_aus(st), f.einbau) << f.ft1 << " " << f.ft3;
        EXPECT_EQ(luft->werte_stoerung_aus(st), f.luft) << f.ft1 << " " << f.ft3;
        EXPECT_EQ(mast->werte_stoerung_aus(st), f.mast) << f.ft1 << " " << f.ft3;
    }
}

TEST_F(AuswertungTrafoTest, ReferenceNumbers)
{
    auto* trafo = new CAuswertungTrafo(gib_auswertungsschluessel(2, 2));
    auto* einbau = new CAuswertungTrafoONS(gib_auswertungsschluessel(2, 2), 6);
    CGGDatensatz& a = netz(2, 2, "1");
    a.ftransformator.haenge_an(8, 17.0);
    // Only entry 8 is the reference number of the general evaluation; this 1000 must not appear in
    // the row.
    a.ftransformator.haenge_an(5, 1000.0);
    a.fstationstyp.haenge_an(6, 9.0);
    a.fstationstyp.haenge_an(7, 4.0);
    CGGDatensatz& b = netz(2, 2, "2");
    // Unset, so the sum stays at 17 instead of being swamped.
    b.ftransformator.haenge_an(8, 99999999.0);
    // Adds to the 9 of the first network: 9 + 3 = 12. The 4 of kind 7 stays out, although faults
    // of kind 7 are accepted.
    b.fstationstyp.haenge_an(6, 3.0);
    EXPECT_EQ(feld(zeile(*trafo), 36), "    17.0");
    // The family total of kind 6 only, no kind matching.
    EXPECT_EQ(feld(zeile(*einbau), 36), "    12.0");
}

TEST_F(AuswertungTrafoTest, NamesIdentifiersAndCreationOrder)
{
    // Kinds are created in the order passed, 15 before 6, not sorted. They form the innermost
    // loop, inside star point and voltage group.
    erzeuge_trafos_ons({15, 6}, {1, 2}, {0, 4});
    const auto& r = gib_auswertungsklassen();
    ASSERT_EQ(r.size(), 8u);
    const int erwartet[8][3] = {{1, 0, 15}, {1, 0, 6}, {1, 4, 15}, {1, 4, 6}, {2, 0, 15}, {2, 0, 6}, {2, 4, 15}, {2, 4, 6}};
    for (size_t i = 0; i < r.size(); ++i) {
        const auto* a = dynamic_cast<const CAuswertungTrafoONS*>(r[i].get());
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(static_cast<int>(a->fschluessel.spgruppe), erwartet[i][0]);
        EXPECT_EQ(static_cast<int>(a->fschluessel.sternpunkt), erwartet[i][1]);
        EXPECT_EQ(a->fanlagenart, erwartet[i][2]);
    }
    // Index 4 is the first object of voltage group 2, with kind 15.
    EXPECT_EQ(r[4]->gib_name().toStdString(), "Maststation Trafo");
    EXPECT_EQ(r[4]->gib_kennung(), "MAST 20");
    // Kinds 5 and 0 have no name or code here, so the text starts with the blank that would
    // separate it.
    EXPECT_EQ(CAuswertungTrafoONS(gib_auswertungsschluessel(2, 2), 5).gib_name().toStdString(), " Trafo");
    EXPECT_EQ(CAuswertungTrafoONS(gib_auswertungsschluessel(2, 2), 0).gib_kennung(), " 20");
    EXPECT_EQ(CAuswertungTrafo(gib_auswertungsschluessel(2, 2)).gib_kennung(), "ALLE 20");
    EXPECT_EQ(CAuswertungTrafo(gib_auswertungsschluessel(2, 2)).gib_name().toStdString(), "Trafo");
}

}  // namespace
