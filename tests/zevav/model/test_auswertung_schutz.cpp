/*
 * Feeds faults to the protection evaluation and checks its event counters, then checks the key
 * figures derived from them. The first test goes through werte_stoerung_aus; the key figure tests
 * set the counters directly and supply only the networks that act as divisors. Objects made with
 * new belong to the class registry, so the tests hold plain pointers and delete nothing.
 */
#include "tests/zevav/model/klassen_testhilfe.h"

#include "zevav/model/auswertung_schutz.h"

#include <gtest/gtest.h>

namespace {

using namespace klassen_test;

using AuswertungSchutzTest = KlassenTest;

TEST_F(AuswertungSchutzTest, OneCounterPerFaultInOrder)
{
    auto* schutz = new CAuswertungSchutz(gib_auswertungsschluessel(2, 2));
    struct Fall {
        const char* name;
        // Locations are added in this order. With a breaker failure and an over-function in one
        // fault, only the failure is counted, whichever comes first.
        std::vector<int32_t> schutzorte;  // outage kinds of protection locations
        int anlass;
        bool genommen;
        // Running totals after the case, not increments, because one object sees the whole table:
        // the first counter goes 1, 2 and then stays at 2.
        int unter, ueber, spontan;
    } faelle[] = {
        {"failure and over-function", {LS_VERSAGER, UEBERFUNKTION}, 1, true, 1, 0, 0},
        {"over-function before failure", {UEBERFUNKTION, LS_VERSAGER}, 1, true, 2, 0, 0},
        {"over-function", {UEBERFUNKTION}, 1, true, 2, 1, 0},
        {"spontaneous opening", {EINFACH}, 35, true, 2, 1, 1},
        {"nothing", {EINFACH}, 1, false, 2, 1, 1},
    };
    size_t genommen = 0;
    for (const Fall& f : faelle) {
        CStoerung& st = stoerung();
        stoerung_test::setze_erstanlass(st, f.anlass);
        for (int32_t a : f.schutzorte) ort(st, 20, a, 1.0);
        EXPECT_EQ(schutz->werte_stoerung_aus(st), f.genommen) << f.name;
        if (f.genommen) ++genommen;
        EXPECT_EQ(schutz->gib_anzahl_schutzunterfunktion(), f.unter) << f.name;
        EXPECT_EQ(schutz->gib_anzahl_schutzueberfunktion(), f.ueber) << f.name;
        EXPECT_EQ(schutz->gib_anzahl_spontane_ls_oeffnung(), f.spontan) << f.name;
        // Only a taken fault reaches the counting routine.
        EXPECT_EQ(schutz->fstoerungen.size(), genommen) << f.name;
    }
    // The fault's key starts with 5, the object's with 2, so even a breaker failure is refused and
    // the counter stays at 2.
    CStoerung& fremd = stoerung(5, 2);
    ort(fremd, 20, LS_VERSAGER, 1.0);
    EXPECT_FALSE(schutz->werte_stoerung_aus(fremd));
    EXPECT_EQ(schutz->gib_anzahl_schutzunterfunktion(), 2);
}

TEST_F(AuswertungSchutzTest, KeyFiguresDoubledAtHighVoltage)
{
    struct Fall {
        int spgruppe;
        // The two networks add up to 20 + 10 = 30. Group 2 gives 3 / 30 = 0.1; group 5 doubles the
        // divisor, 3 / 60 = 0.05. The six over-functions give twice that.
        double unter;
    } faelle[] = {{5, 0.05}, {2, 0.1}};
    for (const Fall& f : faelle) {
        leere_lauf();
        auto* schutz = new CAuswertungSchutz(gib_auswertungsschluessel(f.spgruppe, 2));
        schutz->fanzahl_schutzunterfunktion = 3;
        schutz->fanzahl_schutzueberfunktion = 6;
        schutz->fanzahl_spontane_ls_oeffnung = 3;
        kumuliertes_netz(netz_test::schluessel(f.spgruppe, "1", "1", 2016, 2), {{0, 20.0}});
        kumuliertes_netz(netz_test::schluessel(f.spgruppe, "1", "2", 2016, 2), {{0, 10.0}, {0, 99999999.0}});
        netz(f.spgruppe, 2, "3").fleistungsschalter.haenge_an(8, 12.0);
        // 99999999 marks an unset value and must be skipped; the breaker sum stays 12 and the rate
        // is 3 / 12 = 0.25 for both groups.
        netz(f.spgruppe, 2, "4").fleistungsschalter.haenge_an(8, 99999999.0);
        EXPECT_DOUBLE_EQ(schutz->gib_wahrscheinlichkeit_schutzunterfunktion(), f.unter);
        EXPECT_DOUBLE_EQ(schutz->gib_wahrscheinlichkeit_schutzueberfunktion(), 2 * f.unter);
        // Per breaker, never doubled.
        EXPECT_DOUBLE_EQ(schutz->gib_haeufigkeit_spontane_ls_oeffnung(), 0.25);
    }
}

TEST_F(AuswertungSchutzTest, NoDivisorGivesNoValue)
{
    auto* schutz = new CAuswertungSchutz(gib_auswertungsschluessel(5, 2));
    schutz->fanzahl_schutzunterfunktion = 3;
    // A breaker number of 0 and no cumulated network leave both kinds of divisor at zero. The
    // result is then KEIN_WERT, even with three events counted.
    netz(5, 2).fleistungsschalter.haenge_an(8, 0.0);
    EXPECT_EQ(schutz->gib_wahrscheinlichkeit_schutzunterfunktion(), CAuswertungSchutz::KEIN_WERT);
    EXPECT_EQ(schutz->gib_wahrscheinlichkeit_schutzueberfunktion(), CAuswertungSchutz::KEIN_WERT);
    EXPECT_EQ(schutz->gib_haeufigkeit_spontane_ls_oeffnung(), CAuswertungSchutz::KEIN_WERT);
}

TEST_F(AuswertungSchutzTest, NameWritesNoRow)
{
    auto* schutz = new CAuswertungSchutz(gib_auswertungsschluessel(2, 2));
    // Without a star point the name keeps its trailing blank after the voltage.
    auto* alle = new CAuswertungSchutz(gib_auswertungsschluessel(5, NG));
    EXPECT_EQ(schutz->gib_name().toStdString(), "Schutz  20 kompensiert");
    EXPECT_EQ(alle->gib_name().toStdString(), "Schutz 110 ");
    EXPECT_EQ(schutz->gib_kennung(), "");
    // Relevant faults without a reference quantity make the base class throw; here the row just
    // stays empty.
    schutz->fanz_relevant = 2;
    EXPECT_EQ(zeile(*schutz), "");
}

TEST_F(AuswertungSchutzTest, SwitchgearSumsCompareTheWholeKey)
{
    // NG as star point takes in networks of any star point, here 1 and 3, so the bays add up to 7
    // + 3 = 10.
    const CSchluessel s = gib_auswertungsschluessel(5, NG);
    CGGDatensatz& a = netz(5, 1, "1");
    a.ffelder.haenge_an({1, 24}, 7.0);
    // Shares only the second half of the key pair; the 100 would show up in the sum if the first
    // half were ignored.
    a.ffelder.haenge_an({2, 24}, 100.0);
    a.ftrennschalter.haenge_an(1, 5.0);
    a.ftrennschalter.haenge_an(2, 50.0);
    CGGDatensatz& b = netz(5, 3, "2");
    b.ffelder.haenge_an({1, 24}, 3.0);
    b.ftrennschalter.haenge_an(1, 99999999.0);
    // Another voltage group, which the NG star point does not let in.
    netz(6, 1, "3").ffelder.haenge_an({1, 24}, 1000.0);
    EXPECT_EQ(summiere_feldanzahl(s, {1, 24}), 10.0);
    EXPECT_EQ(summiere_feldanzahl(s, {1, 23}), 0.0);
    EXPECT_EQ(summiere_trennschalter(s, 1), 5.0);
    EXPECT_EQ(summiere_leistungsschalter(s, 8), 0.0);
}

}  // namespace
