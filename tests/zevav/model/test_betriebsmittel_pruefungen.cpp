/*
 * Checks the small predicates that the evaluations use to filter faults: matching of station kinds
 * and cable types, and recognition of protection events. No evaluation object is needed; the fault
 * and its locations are built and passed straight to the functions. The tables include near
 * misses, where one changed value must flip the answer.
 */
#include "tests/zevav/model/klassen_testhilfe.h"

#include "zevav/model/betriebsmittel_pruefungen.h"

#include <gtest/gtest.h>

namespace {

using namespace klassen_test;

using BetriebsmittelPruefungenTest = KlassenTest;

TEST(PasstAnlagenart, GroupsAndFamiliesInEitherOrder)
{
    struct Fall {
        int a;
        int b;
        // Matching is not transitive: 6 fits 7 and 8, yet 7 does not fit 8; 12 fits 14, but 13
        // does not. Comparing a family number would therefore give wrong results. 25 fits 16 and 0
        // but not NG.
        bool passt;
    } faelle[] = {{13, 13, true}, {NG, NG, true},  {25, NG, false}, {NG, 6, false}, {25, 0, true},
                  {16, 25, true}, {21, 2, true},   {2, 21, true},   {21, 3, false}, {22, 3, true},
                  {24, 5, true},  {24, 22, true},  {24, 6, false},  {23, 6, true},  {23, 16, true},
                  {23, 5, false}, {6, 7, true},    {8, 6, true},    {6, 10, false}, {9, 11, true},
                  {12, 14, true}, {13, 14, false}, {7, 8, false},   {23, 24, false}};
    // Pairs are tested as listed, so the other order needs its own row, as 21 and 2 have.
    for (const Fall& f : faelle) EXPECT_EQ(passt_anlagenart(f.a, f.b), f.passt) << f.a << " " << f.b;
}

TEST(PasstKabeltyp, EqualOrNine)
{
    EXPECT_TRUE(passt_kabeltyp(2, 2));
    // 9 fits any other type here, on either side.
    EXPECT_TRUE(passt_kabeltyp(9, 4));
    EXPECT_TRUE(passt_kabeltyp(4, 9));
    EXPECT_FALSE(passt_kabeltyp(2, 1));
}

TEST_F(BetriebsmittelPruefungenTest, ComponentAndProtectionLocation)
{
    CStoerung& st = stoerung();
    CVDNFehlerort& ls = station(st, 1, 2, 9);
    CVDNFehlerort& feld = station(st, 1, 2, 10);
    CVDNFehlerort& schutz = ort(st, 20, EINFACH, 1.0);
    // A location outside a station has no component, so gib_komponente returns NG for it.
    CVDNFehlerort& leitung = ort(st, 2, EINFACH, 1.0);
    EXPECT_EQ(gib_komponente(ls), 9);
    EXPECT_EQ(gib_komponente(feld), 10);
    EXPECT_EQ(gib_komponente(leitung), NG);
    EXPECT_TRUE(ist_schutzfehlerort(schutz));
    EXPECT_FALSE(ist_schutzfehlerort(ls));
    EXPECT_FALSE(ist_schutzfehlerort(leitung));
}

TEST_F(BetriebsmittelPruefungenTest, ProtectionEventsOfAFault)
{
    struct Fall {
        const char* name;
        // Where the outage kind sits decides the result: a breaker failure at the protection and
        // one at the breaker set different flags, and an over-function at the breaker sets none.
        int32_t ausfall_schutz;   // outage kind of a protection location, 0: none
        int32_t ausfall_ls;       // outage kind of a circuit-breaker location, 0: none
        // 35 is needed for a spontaneous opening but not enough: the same single outage with 34
        // fails, and so does 35 combined with another outage kind.
        int anlass;
        bool ls_versager, schutz_ls_versager, ueberfunktion, spontan;
    } faelle[] = {
        {"failure at the protection", LS_VERSAGER, 0, 35, false, true, false, false},
        {"failure at the breaker", 0, LS_VERSAGER, 35, true, false, false, false},
        {"over-function", UEBERFUNKTION, 0, 35, false, false, true, false},
        {"over-function at the breaker", 0, UEBERFUNKTION, 35, false, false, false, false},
        {"spontaneous opening", EINFACH, 0, 35, false, false, false, true},
        {"single outage, other cause", EINFACH, 0, 34, false, false, false, false},
        {"no location", 0, 0, 35, false, false, false, false},
    };
    for (const Fall& f : faelle) {
        CStoerung& st = stoerung();
        stoerung_test::setze_erstanlass(st, f.anlass);
        // 0 adds no location, so the last row tests a fault with an empty location list.
        if (f.ausfall_schutz) ort(st, 20, f.ausfall_schutz, 1.0);
        if (f.ausfall_ls) station(st, 1, 2, 9, f.ausfall_ls);
        EXPECT_EQ(hat_ls_versager(st), f.ls_versager) << f.name;
        EXPECT_EQ(ist_schutz_ls_versager(st), f.schutz_ls_versager) << f.name;
        EXPECT_EQ(ist_schutzueberfunktion(st), f.ueberfunktion) << f.name;
        EXPECT_EQ(ist_spontane_ls_oeffnung(st), f.spontan) << f.name;
    }
}

TEST_F(BetriebsmittelPruefungenTest, SpontaneousOpeningLooksAtTheFirstLocationOnly)
{
    CStoerung& st = stoerung();
    stoerung_test::setze_erstanlass(st, 35);
    // The line location comes first and hides the protection location behind it, which would
    // qualify with cause 35 if it stood in front.
    ort(st, 2, EINFACH, 1.0);
    ort(st, 20, EINFACH, 1.0);
    EXPECT_FALSE(ist_spontane_ls_oeffnung(st));
    // A later protection location still counts for the outage tests.
    ort(st, 20, LS_VERSAGER, 1.0);
    EXPECT_TRUE(ist_schutz_ls_versager(st));
}

}  // namespace
