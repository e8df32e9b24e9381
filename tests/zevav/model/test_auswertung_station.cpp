/*
 * Checks the evaluation of faults in station bays and on busbars. Each fault is offered to several
 * objects at once, because their kinds overlap and one fault may count in more than one of them.
 * Further tests follow the bay numbers from the network data into the output row, and check names,
 * identifiers and the order in which the creation functions fill the registry.
 */
#include "tests/zevav/model/klassen_testhilfe.h"

#include "zevav/model/auswertung_station.h"

#include <gtest/gtest.h>

namespace {

using namespace klassen_test;

using AuswertungStationTest = KlassenTest;

TEST_F(AuswertungStationTest, StationBaysByKindAndInsulation)
{
    const int arten[] = {9, 10, 12, 13, 14};
    std::vector<CAuswertungSFONS*> sf;
    for (int art : arten) sf.push_back(new CAuswertungSFONS(gib_auswertungsschluessel(2, 2), art));
    auto* ss = new CAuswertungSS(gib_auswertungsschluessel(2, 2), 25);
    struct Fall {
        // The three values describe the station location. First value 13 is taken by kinds 12 and
        // 13 if the second is 2, but by kind 12 alone if it is 3.
        int ft1, ft2, ft3;
        std::vector<int> sf_arten;
        // True only for third value 0 together with a known first value; a location with NG in
        // both places is refused.
        bool ss;
    } faelle[] = {{13, 3, 10, {12}, false},        {13, 2, 12, {12, 13}, false}, {10, NG, 9, {9}, false},
                  {10, 2, 11, {9, 10}, false},     {12, 3, 13, {12, 14}, false}, {14, 3, 8, {}, false},
                  {12, 2, 0, {}, true},            {1, NG, 0, {}, true},         {NG, NG, 0, {}, false}};
    for (const Fall& f : faelle) {
        CStoerung& st = stoerung();
        station(st, f.ft1, f.ft2, f.ft3);
        for (size_t i = 0; i < sf.size(); ++i) {
            // Works out the expected answer for each of the five objects, so wrong acceptance
            // fails as well as wrong refusal.
            const bool nimmt = std::find(f.sf_arten.begin(), f.sf_arten.end(), arten[i]) != f.sf_arten.end();
            EXPECT_EQ(sf[i]->werte_stoerung_aus(st), nimmt) << f.ft1 << " " << f.ft2 << " " << f.ft3 << " " << arten[i];
        }
        EXPECT_EQ(ss->werte_stoerung_aus(st), f.ss) << f.ft1 << " " << f.ft3;
    }
    // Two rows of the table are accepted by this one object, and its counter runs on across the
    // loop.
    EXPECT_EQ(ss->fanz_ausfall, 2.0);
}

TEST_F(AuswertungStationTest, BayNumbersOfTheKind)
{
    auto* kompakt = new CAuswertungSFONS(gib_auswertungsschluessel(2, 2), 12);
    auto* ss = new CAuswertungSS(gib_auswertungsschluessel(2, 2), 25);
    CGGDatensatz& n = netz(2, 2);
    n.ffelder.haenge_an({1, 12}, 14.0);
    // Kind 12 accepts faults of kind 13, but its bay number does not include them: the row shows
    // 14, not 23.
    n.ffelder.haenge_an({1, 13}, 9.0);
    n.ffelder.haenge_an({1, 25}, 40.0);
    // A network with star point NG counts for star point 2 as well, giving 40 + 2 = 42.
    netz(2, NG, "2").ffelder.haenge_an({1, 25}, 2.0);
    EXPECT_EQ(feld(zeile(*kompakt), 36), "    14.0");
    EXPECT_EQ(feld(zeile(*ss), 36), "    42.0");
    EXPECT_EQ(feld(zeile(*ss), 32), "");
    EXPECT_EQ(feld(zeile(*ss), 61), "");
    // No bays and no faults of kind 15, so no row is written. The temporary leaves the registry at
    // the end of the statement.
    EXPECT_EQ(zeile(CAuswertungSFONS(gib_auswertungsschluessel(2, 2), 15)), "");
}

TEST_F(AuswertungStationTest, NamesIdentifiersAndCreation)
{
    struct Fall {
        bool ss;
        int art;
        const char* name;
        const char* kennung;
    } faelle[] = {{false, 15, "Maststation SF", "MAST 20"},
                  {false, 5, "Ringkabelfeld SF", " 20"},
                  {false, 0, "Sonstige Schaltanlage SF", " 20"},
                  {true, 25, "alle Stationen und Schaltanlagen SS", "ALLE 20"},
                  {true, 0, "Sonstige Schaltanlage SS", "SASO 20"},
                  {true, 5, " SS", " 20"}};
    for (const Fall& f : faelle) {
        const CSchluessel s = gib_auswertungsschluessel(2, 2);
        // The constructor also enters the object in the registry; destroying it here at the end of
        // each pass takes it out again. Otherwise the count of 12 below would not hold.
        std::unique_ptr<CAuswertungBasis> a;
        if (f.ss)
            a.reset(new CAuswertungSS(s, f.art));
        else
            a.reset(new CAuswertungSFONS(s, f.art));
        EXPECT_EQ(a->gib_name().toStdString(), f.name);
        EXPECT_EQ(a->gib_kennung(), f.kennung);
    }
    // Voltage group is the outer loop, then star point, then kind: 2 * 2 * 2 = 8 objects, followed
    // by 2 * 2 = 4 from the next call.
    erzeuge_stationsfelder({6, 7}, {1, 2}, {0, 3});
    erzeuge_sammelschienen(25, {1, 5}, {2, 4});
    const auto& r = gib_auswertungsklassen();
    ASSERT_EQ(r.size(), 12u);
    const int erwartet[12][3] = {{1, 0, 6}, {1, 0, 7}, {1, 3, 6}, {1, 3, 7}, {2, 0, 6},  {2, 0, 7},
                                 {2, 3, 6}, {2, 3, 7}, {1, 2, 25}, {1, 4, 25}, {5, 2, 25}, {5, 4, 25}};
    for (size_t i = 0; i < r.size(); ++i) {
        const auto* sf = dynamic_cast<const CAuswertungSFONS*>(r[i].get());
        const auto* ss = dynamic_cast<const CAuswertungSS*>(r[i].get());
        // Must stop the test on failure, since the kind check below dereferences ss whenever sf is
        // null.
        ASSERT_TRUE(i < 8 ? sf != nullptr : ss != nullptr) << i;
        EXPECT_EQ(static_cast<int>(r[i]->fschluessel.spgruppe), erwartet[i][0]) << i;
        EXPECT_EQ(static_cast<int>(r[i]->fschluessel.sternpunkt), erwartet[i][1]) << i;
        EXPECT_EQ(sf ? sf->fanlagenart : ss->fanlagenart, erwartet[i][2]) << i;
    }
}

}  // namespace
