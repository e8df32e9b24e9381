/*
 * Creates the complete set of evaluation classes and checks its size, its composition and its
 * order, then sends one fault through distribution and output. Creation fills a shared list that
 * the distribution and the result writer both walk, so the position of an instance also fixes
 * where its row appears. The second test sets the network quantities directly and needs no
 * accumulation step before the fault is distributed.
 */
#include "tests/zevav/model/klassen_testhilfe.h"

#include "zevav/model/auswertung_kabel.h"
#include "zevav/model/auswertung_leitung.h"
#include "zevav/model/auswertung_schaltfeld.h"
#include "zevav/model/auswertung_schutz.h"
#include "zevav/model/auswertung_station.h"
#include "zevav/model/auswertung_trafo.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace klassen_test;

using StatistikErzeugungTest = KlassenTest;

// Counts by the id an instance reports and not by dynamic_cast, so an instance of a derived class
// with its own id is not counted for its base.
template <class K>
size_t anzahl()
{
    size_t n = 0;
    for (const auto& a : gib_auswertungsklassen())
        if (a->gib_klassen_id() == K::klassen_id()) ++n;
    return n;
}

TEST_F(StatistikErzeugungTest, EveryClassInCreationOrder)
{
    erzeuge_auswertungsklassen();
    const auto& r = gib_auswertungsklassen();
    // The counts below add up to exactly 1113, so no instance of a further class can slip in
    // unnoticed. The assertion also guards the fixed indices used further down.
    ASSERT_EQ(r.size(), 1113u);
    EXPECT_EQ(anzahl<CAuswertungLeitung>(), 30u);
    EXPECT_EQ(anzahl<CAuswertungLeitungCM>(), 30u);
    EXPECT_EQ(anzahl<CAuswertungKabel>(), 30u);
    EXPECT_EQ(anzahl<CAuswertungKabelMS>(), 240u);
    EXPECT_EQ(anzahl<CAuswertungTrafo>(), 30u);
    EXPECT_EQ(anzahl<CAuswertungTrafoONS>(), 165u);
    EXPECT_EQ(anzahl<CAuswertungSS>(), 30u);
    EXPECT_EQ(anzahl<CAuswertungSFONS>(), 165u);
    EXPECT_EQ(anzahl<CAuswertungSchaltfeld>(), 210u);
    EXPECT_EQ(anzahl<CAuswertungSchaltfeldHS>(), 150u);
    EXPECT_EQ(anzahl<CAuswertungSchutz>(), 33u);
    // The first of each step, and the order within the line step.
    const std::pair<size_t, KlassenId> anfaenge[] = {
        {0, CAuswertungLeitung::klassen_id()},   {30, CAuswertungLeitungCM::klassen_id()},
        {60, CAuswertungKabel::klassen_id()},    {90, CAuswertungKabelMS::klassen_id()},
        {330, CAuswertungTrafo::klassen_id()},   {360, CAuswertungTrafoONS::klassen_id()},
        {525, CAuswertungSS::klassen_id()},      {555, CAuswertungSFONS::klassen_id()},
        {720, CAuswertungSchutz::klassen_id()},  {721, CAuswertungSchaltfeld::klassen_id()},
        {960, CAuswertungSchutz::klassen_id()},  {961, CAuswertungSchaltfeldHS::klassen_id()}};
    for (const auto& [i, id] : anfaenge) EXPECT_EQ(r[i]->gib_klassen_id(), id) << i;
    EXPECT_EQ(static_cast<int>(r[5]->fschluessel.spgruppe), 2);
    EXPECT_EQ(static_cast<int>(r[5]->fschluessel.sternpunkt), 0);
    // The cast to a reference throws if the instance has another type, which fails the test
    // instead of reading a wrong object.
    EXPECT_EQ(dynamic_cast<const CAuswertungTrafoONS&>(*r[360]).fanlagenart, 15);
    EXPECT_EQ(dynamic_cast<const CAuswertungTrafoONS&>(*r[361]).fanlagenart, 6);
    EXPECT_EQ(static_cast<int>(r[960]->fschluessel.spgruppe), 5);
    EXPECT_EQ(static_cast<int>(r[960]->fschluessel.sternpunkt), NG);
}

TEST_F(StatistikErzeugungTest, OneFaultThroughTheRun)
{
    erzeuge_auswertungsklassen();
    CGGDatensatz& n = netz(2, 2);
    // 10.0 and 20.0 are the reference quantities of the line and cable rows. Slot 8 of the cable
    // insulation is the total that accumulation would otherwise fill.
    n.ffreileitung.haenge_an(0, 10.0);
    n.fkabelisolierung.haenge_an(8, 20.0);
    CStoerung& st = stoerung(2, 2);
    ort(st, 2, EINFACH, 1.5);
    verteile_stoerung(st);
    EXPECT_TRUE(gib_nicht_behandelte_stoerungen().empty());
    std::map<KlassenId, size_t> genommen;
    // Summed over the instances of a class, a 1 means that just one of the 30 line instances took
    // the fault. An id that is missing from the map reads as 0.
    for (const auto& a : gib_auswertungsklassen()) genommen[a->gib_klassen_id()] += a->fstoerungen.size();
    EXPECT_EQ(genommen[CAuswertungLeitung::klassen_id()], 1u);
    EXPECT_EQ(genommen[CAuswertungKabel::klassen_id()], 0u);
    EXPECT_EQ(genommen[CAuswertungSchaltfeld::klassen_id()], 0u);
    std::ostringstream os;
    schreibe_ergebnis(os);
    // Only the two instances with a reference quantity write a row.
    const std::string text = os.str();
    const size_t ende = text.find('\n');
    ASSERT_NE(ende, std::string::npos);
    const std::string leitung = text.substr(0, ende + 1);
    const std::string kabel = text.substr(ende + 1);
    EXPECT_EQ(leitung.substr(0, 27), " 20;kompensiert;Freileitung");
    // One fault over the quantity 10.0 gives the rate 0.1.
    EXPECT_EQ(feld(leitung, 8), " 0.100000");
    EXPECT_EQ(feld(leitung, 37), "1");
    EXPECT_EQ(feld(leitung, 49), "1");
    // The cable row is written although no fault reached it: a reference quantity is enough. It
    // comes second because its class is created after the line class.
    EXPECT_EQ(kabel.substr(0, 28), " 20;kompensiert;Kabel (alle)");
    EXPECT_EQ(feld(kabel, 36), "    20.0");
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2);
}

}  // namespace
