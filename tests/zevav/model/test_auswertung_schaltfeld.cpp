/*
 * Checks the evaluation of switchgear bays, both the seven general groups and the high-voltage
 * variant with its two groups. Each instance holds a pointer to a protection instance, whose
 * counters feed the key figures in its output row, and the network data supply the divisors. The
 * tests follow faults into the groups, then set counters by hand to check the rows, and finally
 * compare names and the order in which instances are created.
 */
#include "tests/zevav/model/klassen_testhilfe.h"

#include "zevav/model/auswertung_schaltfeld.h"
#include "zevav/model/auswertung_schutz.h"

#include <gtest/gtest.h>

namespace {

using namespace klassen_test;

using AuswertungSchaltfeldTest = KlassenTest;

std::vector<CAuswertungSchaltfeld*> sieben_gruppen(int spgruppe, int sternpunkt, CAuswertungSchutz* schutz)
{
    std::vector<CAuswertungSchaltfeld*> gruppen;
    // The position in the list equals the group number; all seven share one protection instance
    // and installation kind 25.
    for (int g = 0; g < 7; ++g)
        gruppen.push_back(new CAuswertungSchaltfeld(gib_auswertungsschluessel(spgruppe, sternpunkt), 25, schutz, g));
    return gruppen;
}

TEST_F(AuswertungSchaltfeldTest, EveryGroupTakesTheFaultOnlyItsOwnCountIt)
{
    auto* schutz = new CAuswertungSchutz(gib_auswertungsschluessel(2, 2));
    const auto gruppen = sieben_gruppen(2, 2, schutz);
    // Codes 9 to 13 count in their own groups 0 to 4. In addition 10 and 12 count in group 5, and
    // 9, 11 and 13 in group 6. An unset first level or another code counts nowhere.
    struct Fall {
        int ft1;
        int ft3;
        std::vector<int> zaehlen;
    } faelle[] = {{1, 9, {0, 6}},  {1, 10, {1, 5}}, {6, 11, {2, 6}}, {1, 12, {3, 5}},
                  {16, 13, {4, 6}}, {NG, 10, {}},    {1, 2, {}}};
    for (const Fall& f : faelle) {
        std::vector<size_t> vorher;
        // The instances live through all rows, so growth is measured against the size before each
        // fault.
        for (auto* g : gruppen) vorher.push_back(g->fstoerungen.size());
        CStoerung& st = stoerung();
        station(st, f.ft1, 2, f.ft3);
        for (size_t g = 0; g < gruppen.size(); ++g) {
            // True means that the fault belongs to the key and has a location; whether the group
            // counts it shows only in fstoerungen.
            EXPECT_TRUE(gruppen[g]->werte_stoerung_aus(st)) << f.ft3 << " " << g;
            const bool zaehlt = std::find(f.zaehlen.begin(), f.zaehlen.end(), static_cast<int>(g)) != f.zaehlen.end();
            EXPECT_EQ(gruppen[g]->fstoerungen.size(), vorher[g] + (zaehlt ? 1 : 0)) << f.ft3 << " " << g;
        }
    }
    // The first of these faults has no location, the second has treatment 1 instead of 2; both are
    // refused.
    CStoerung& ohne_ort = stoerung();
    CStoerung& fremd = stoerung(2, 1);
    station(fremd, 1, 2, 10);
    for (auto* g : gruppen) {
        EXPECT_FALSE(g->werte_stoerung_aus(ohne_ort));
        EXPECT_FALSE(g->werte_stoerung_aus(fremd));
    }
}

TEST_F(AuswertungSchaltfeldTest, BreakerFailureCountedByEveryInstanceThatTakesTheFault)
{
    auto* schutz = new CAuswertungSchutz(gib_auswertungsschluessel(5, NG));
    const auto gruppen = sieben_gruppen(5, 2, schutz);
    auto* hs = new CAuswertungSchaltfeldHS(gib_auswertungsschluessel(5, 2), 3, schutz, 1);
    CStoerung& st = stoerung(5, 2);
    station(st, 1, 2, 12);
    // The breaker failure sits at the second location, so it must be found beyond the first.
    station(st, 1, 2, 9, LS_VERSAGER);
    for (auto* g : gruppen) {
        EXPECT_TRUE(g->werte_stoerung_aus(st));
        // Counted in all seven groups, whatever bay group the location belongs to.
        EXPECT_EQ(g->fanzahl_ls_versager, 1u);
    }
    EXPECT_TRUE(hs->werte_stoerung_aus(st));
    EXPECT_EQ(hs->fanzahl_ls_versager, 1u);
    // The instance is for installation kind 3 while both locations have kind 1, so it counts the
    // breaker failure but records no fault.
    EXPECT_TRUE(hs->fstoerungen.empty());
}

TEST_F(AuswertungSchaltfeldTest, RowsWithProtectionKeyFigures)
{
    auto* schutz = new CAuswertungSchutz(gib_auswertungsschluessel(6, 2));
    // The counters are set directly, so the rows can be checked without evaluating a fault.
    schutz->fanzahl_schutzunterfunktion = 2;
    schutz->fanzahl_schutzueberfunktion = 1;
    schutz->fanzahl_spontane_ls_oeffnung = 5;
    const auto gruppen = sieben_gruppen(6, 2, schutz);
    gruppen[0]->fanzahl_ls_versager = 4;
    // The same count as in group 0, to show that group 3 prints no key figures even when it has
    // one.
    gruppen[3]->fanzahl_ls_versager = 4;
    CGGDatensatz& n = netz(6, 2);
    n.fschutz.haenge_an(0, 50.0);
    n.fleistungsschalter.haenge_an(8, 10.0);
    n.ftrennschalter.haenge_an(1, 8.0);
    n.ffelder.haenge_an({1, 23}, 3.0);
    n.ffelder.haenge_an({1, 24}, 4.0);
    const std::string ls = zeile(*gruppen[0]);
    // x4, x3, x2 = 4 / (50 * 2), x1; then the counts c4 to c1.
    const char* kennzahlen[] = {" 0.010000", " 0.020000", " 0.040000", " 0.500000"};
    // Over-functions 1, under-functions 2, breaker failures 4 and spontaneous openings 5. The
    // first three are divided by 50 * 2 = 100, the last by the 10 breakers, which gives 0.5.
    const char* anzahlen[] = {"1", "2", "4", "5"};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(feld(ls, 32 + i), kennzahlen[i]) << i;
        EXPECT_EQ(feld(ls, 61 + i), anzahlen[i]) << i;
    }
    EXPECT_EQ(feld(ls, 36), "    10.0");
    EXPECT_EQ(ls.substr(0, 41), "220;kompensiert;alle Stationen und Schalt");
    const std::string sonst = zeile(*gruppen[3]);
    // The reference of group 3 is the sum of the two bay counts, 3.0 + 4.0.
    EXPECT_EQ(feld(sonst, 36), "     7.0");
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(feld(sonst, 32 + i), "") << i;
        EXPECT_EQ(feld(sonst, 61 + i), "") << i;
    }
    // Group 1 takes its reference from the disconnectors instead.
    EXPECT_EQ(feld(zeile(*gruppen[1]), 36), "     8.0");
    // Empty key figures still occupy their columns, so the row keeps its full 64 fields.
    EXPECT_EQ(felder(sonst).size(), 64u);
}

TEST_F(AuswertungSchaltfeldTest, KeyFigureWithoutDivisorStaysEmpty)
{
    auto* schutz = new CAuswertungSchutz(gib_auswertungsschluessel(5, NG));
    schutz->fanzahl_schutzunterfunktion = 2;
    auto* ls = new CAuswertungSchaltfeld(gib_auswertungsschluessel(5, 2), 25, schutz, 0);
    auto* hs = new CAuswertungSchaltfeldHS(gib_auswertungsschluessel(5, 2), 2, schutz, 0);
    // Failures are present in both instances, so an empty rate below is due to the missing divisor
    // and not to a zero count.
    ls->fanzahl_ls_versager = 3;
    hs->fanzahl_ls_versager = 3;
    // No fault counters and no switchgear total.
    CGGDatensatz& n = netz(5, 2);
    n.fleistungsschalter.haenge_an(8, 10.0);
    n.ffelder.haenge_an({1, 2}, 6.0);
    // Must be taken before the breakers are set to 0 below, since a row uses the network data at
    // the time of the call.
    const std::string zeile_ls = zeile(*ls);
    // Without breakers the spontaneous openings have no rate either.
    n.fleistungsschalter.setze(8, 0.0);
    const std::string zeile_hs = zeile(*hs);
    for (const std::string& z : {zeile_ls, zeile_hs}) {
        // A division by zero would show up as inf or nan in the text.
        EXPECT_EQ(z.find("inf"), std::string::npos) << z;
        EXPECT_EQ(z.find("nan"), std::string::npos) << z;
        EXPECT_EQ(felder(z).size(), 64u);
        EXPECT_EQ(feld(z, 32), "");
        EXPECT_EQ(feld(z, 33), "");
        EXPECT_EQ(feld(z, 34), "");
        // The counts are printed although their rates are empty.
        EXPECT_EQ(feld(z, 62), "2");
        EXPECT_EQ(feld(z, 63), "3");
        EXPECT_EQ(z.back(), '\n');
    }
    // Zero openings over 10 breakers are a real rate of 0; without breakers the next check expects
    // an empty field.
    EXPECT_EQ(feld(zeile_ls, 35), " 0.000000");
    EXPECT_EQ(feld(zeile_hs, 35), "");
    EXPECT_EQ(feld(zeile_hs, 36), "     6.0");
}

TEST_F(AuswertungSchaltfeldTest, HighVoltageBreakerFailureReference)
{
    auto* schutz = new CAuswertungSchutz(gib_auswertungsschluessel(5, NG));
    auto* hs = new CAuswertungSchaltfeldHS(gib_auswertungsschluessel(5, 2), 2, schutz, 1);
    hs->fanzahl_ls_versager = 2;
    CGGDatensatz& n = netz(5, 2);
    // The protection count is scaled by the share of this switchgear in the bays, 6 of 30, which
    // yields the divisor worked out below.
    n.fschutz.haenge_an(1, 20.0);
    n.ffelder.haenge_an({1, 2}, 6.0);
    n.ffelder.haenge_an({1, 24}, 30.0);
    // K = 20 * 6 / 30 * 2 = 8.
    const std::string z = zeile(*hs);
    // Two breaker failures divided by the 8 give 0.25.
    EXPECT_EQ(feld(z, 34), " 0.250000");
    EXPECT_EQ(feld(z, 63), "2");
    EXPECT_EQ(feld(z, 36), "     6.0");
    EXPECT_EQ(z.substr(0, 49), "110;kompensiert;Innenraumschaltanlage offen SF ss");
}

TEST_F(AuswertungSchaltfeldTest, BayGroupsOfHighVoltageSwitchgear)
{
    // The protection pointer may be null here, because just the location test is called and no row
    // is written.
    auto* ab = new CAuswertungSchaltfeldHS(gib_auswertungsschluessel(5, 2), 2, nullptr, 0);
    auto* ss = new CAuswertungSchaltfeldHS(gib_auswertungsschluessel(5, 2), 2, nullptr, 1);
    // Codes 10 and 12 belong to group 0, codes 11 and 13 to group 1. Code 9 fits neither, and a
    // first level other than the instance's kind 2 excludes the location.
    struct Fall {
        int ft1, ft3;
        bool ab, ss;
    } faelle[] = {{2, 10, true, false}, {2, 12, true, false}, {2, 11, false, true}, {2, 13, false, true},
                  {2, 9, false, false}, {3, 10, false, false}};
    for (const Fall& f : faelle) {
        CStoerung& st = stoerung(5, 2);
        const CVDNFehlerort& fe = station(st, f.ft1, 2, f.ft3);
        EXPECT_EQ(ab->ist_fehlerort(fe), f.ab) << f.ft1 << " " << f.ft3;
        EXPECT_EQ(ss->ist_fehlerort(fe), f.ss) << f.ft1 << " " << f.ft3;
    }
}

TEST_F(AuswertungSchaltfeldTest, NamesAndIdentifiers)
{
    // The same installation kind can read differently in the two classes: kind 7 has a name in the
    // general one, but in the high-voltage one nothing precedes " SF ab". Kinds without a short
    // name give an identifier of just the voltage.
    struct Fall {
        bool hs;
        int art, gruppe;
        const char* name;
        const char* kennung;
    } faelle[] = {{false, 25, 0, "alle Stationen und Schaltanlagen LS", "ALLE110"},
                  {false, 25, 6, "alle Stationen und Schaltanlagen Feld ss", "ALLE110"},
                  {false, 4, 1, "Schaltanlage TR ab", "IRIG110"},
                  {false, 0, 2, "Sonstige Schaltanlage TR ss", "110"},
                  {false, 7, 3, "Einbaustation luftisoliert Sonst ab", "EISL110"},
                  {true, 2, 1, "Innenraumschaltanlage offen SF ss", "IROF110"},
                  {true, 4, 0, "Innenraumschaltanlage isoliergekapselt SF ab", "IRIG110"},
                  {true, 5, 0, "Ringkabelfeld SF ab", "110"},
                  {true, 7, 0, " SF ab", "110"},
                  {true, 0, 1, "Sonstige Schaltanlage SF ss", "110"},
                  {true, 25, 1, "alle Stationen und Schaltanlagen SF ss", "ALLE110"}};
    for (const Fall& f : faelle) {
        const CSchluessel s = gib_auswertungsschluessel(5, 2);
        // Held through the base class, so that one pair of checks serves both classes.
        std::unique_ptr<CAuswertungBasis> a;
        if (f.hs)
            a.reset(new CAuswertungSchaltfeldHS(s, f.art, nullptr, f.gruppe));
        else
            a.reset(new CAuswertungSchaltfeld(s, f.art, nullptr, f.gruppe));
        EXPECT_EQ(a->gib_name().toStdString(), f.name);
        EXPECT_EQ(a->gib_kennung(), f.kennung);
    }
}

TEST_F(AuswertungSchaltfeldTest, CreationWithProtectionInstances)
{
    erzeuge_schaltfelder({2, 5}, {0, 1}, true);
    const auto& r = gib_auswertungsklassen();
    // Two groups times two treatments make four blocks, each with one protection instance and
    // seven bay groups: 4 * 8 = 32.
    ASSERT_EQ(r.size(), 32u);
    for (size_t block = 0; block < 4; ++block) {
        const auto* schutz = dynamic_cast<const CAuswertungSchutz*>(r[block * 8].get());
        ASSERT_NE(schutz, nullptr);
        // The group changes after two blocks and the treatment with every block, so block 2 is
        // group 5 with treatment 0.
        EXPECT_EQ(static_cast<int>(schutz->fschluessel.spgruppe), block < 2 ? 2 : 5);
        EXPECT_EQ(static_cast<int>(schutz->fschluessel.sternpunkt), static_cast<int>(block % 2));
        for (int g = 0; g < 7; ++g) {
            const auto* sf = dynamic_cast<const CAuswertungSchaltfeld*>(r[block * 8 + 1 + static_cast<size_t>(g)].get());
            ASSERT_NE(sf, nullptr);
            EXPECT_EQ(sf->fgruppe, g);
            EXPECT_EQ(sf->fanlagenart, 25);
            // The bays must point to the protection instance of their own block, not to that of
            // another treatment.
            EXPECT_EQ(sf->fschutz, schutz);
            EXPECT_EQ(sf->fschluessel.sternpunkt, schutz->fschluessel.sternpunkt);
        }
    }
    // Pointers taken from the old instances must not be used from here on; r is a reference and
    // shows the newly created ones.
    loesche_auswertungsklassen();
    erzeuge_schaltfelder_hs({0, 1}, {5}, {0, 1}, false);
    // One protection instance plus 2 treatments * 2 kinds * 2 groups = 9.
    ASSERT_EQ(r.size(), 9u);
    const auto* schutz = dynamic_cast<const CAuswertungSchutz*>(r[0].get());
    ASSERT_NE(schutz, nullptr);
    // With false there is one protection instance without a treatment, which the bays of both
    // treatments share.
    EXPECT_EQ(static_cast<int>(schutz->fschluessel.sternpunkt), NG);
    // Treatment, installation kind and bay group, with the group changing fastest.
    const int erwartet[8][3] = {{0, 0, 0}, {0, 0, 1}, {0, 1, 0}, {0, 1, 1}, {1, 0, 0}, {1, 0, 1}, {1, 1, 0}, {1, 1, 1}};
    for (size_t i = 0; i < 8; ++i) {
        // Shifted by one because the protection instance stands in front.
        const auto* hs = dynamic_cast<const CAuswertungSchaltfeldHS*>(r[i + 1].get());
        ASSERT_NE(hs, nullptr);
        EXPECT_EQ(static_cast<int>(hs->fschluessel.sternpunkt), erwartet[i][0]);
        EXPECT_EQ(hs->fanlagenart, erwartet[i][1]);
        EXPECT_EQ(hs->fgruppe, erwartet[i][2]);
        EXPECT_EQ(hs->fschutz, schutz);
    }
}

}  // namespace
