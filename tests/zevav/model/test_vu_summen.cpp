/*
 * Compares the sums over a fault's supply stages (power, customers, stations, minute values, net
 * duration, fee loss) with hand-worked values and, in places, with a second way of computing them.
 * Stages are added to a fault one by one; gib_unterbrechungspausen then finds the pauses between
 * them, and gib_vu_summenwert adds the largest value of each period between pauses, or every stage
 * when grouped. NGD and NG stand for a result that cannot be determined, which several sums also
 * give for a total of zero. Stage values are often powers of two or ten, so that a total tells
 * which stages went into it.
 */
#include "tests/zevav/model/vu_summen_testhilfe.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/vdnnetzwerte.h"
#include "zevav/model/vu_auswahl.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <functional>

namespace {

using namespace vu_summen_test;

class VuSummenTest : public SummenTest {
protected:
    // Quantity 0 is the active power. The pauses are taken for the same selection as the sum, so
    // that both look at the same stages.
    double mw(const CStoerung& st, bool gruppiert, int auswahl = 0)
    {
        return st.gib_vu_summenwert(0, st.gib_unterbrechungspausen(0, auswahl), gruppiert, 0, auswahl);
    }
};

TEST_F(VuSummenTest, PeriodsTakeTheLargestValueAndPausesSeparateThem)
{
    struct Fall {
        const char* was;
        std::vector<std::tuple<const char*, const char*, double>> stufen;
        double perioden;
        double gruppiert;
    };
    // In a period the unset marker beats any real value, so 4 MW beside it are lost and the period
    // gives NGD; the grouped sum skips the marker and keeps 4. A whole period that is unset adds
    // nothing to the others, which leaves 3. A total of 0 by periods turns into NGD, but stays 0
    // when grouped. Three periods give 2+4+8, grouped 1+2+4+8.
    const Fall faelle[] = {
        {"overlap", {{"10:00", "11:00", 5}, {"10:30", "11:30", 3}}, 5, 8},
        {"pause", {{"10:00", "10:30", 5}, {"11:00", "11:30", 3}}, 8, 8},
        {"undeterminable in a period", {{"10:00", "11:00", NGD}, {"10:30", "11:30", 4}}, NGD, 4},
        {"undeterminable beside a period", {{"10:00", "11:00", NGD}, {"10:30", "11:30", 4}, {"12:00", "12:10", 3}}, 3, 7},
        {"all zero", {{"10:00", "10:30", 0}, {"11:00", "11:30", 0}}, NGD, 0},
        {"nothing determinable", {{"10:00", "10:30", NGD}}, NGD, NGD},
        {"three periods", {{"10:00", "10:10", 1}, {"10:05", "10:20", 2}, {"11:00", "11:10", 4}, {"12:00", "12:10", 8}},
         14, 15},
    };
    for (const Fall& f : faelle) {
        CStoerung& st = fall();
        for (const auto& s : f.stufen) vu(st, std::get<0>(s), std::get<1>(s), 0, std::get<2>(s));
        EXPECT_EQ(mw(st, false), f.perioden) << f.was;
        EXPECT_EQ(mw(st, true), f.gruppiert) << f.was;
    }
}

// Up to 16 stages the sums and the net duration take arrays, beyond that
// the maps; both give what the pause map and the engine give, and both
// follow a changed stage time.
TEST_F(VuSummenTest, FewAndManyStagesSumAndLastAlike)
{
    // 16 and 17 lie on either side of the switch from arrays to maps.
    for (const int n : {3, 16, 17, 20}) {
        CStoerung& st = fall();
        // Runs of three overlapping stages with a pause after each run.
        for (int k = 0; k < n; ++k) {
            // Stages start 10 minutes apart and last 12, so neighbours overlap by 2. Every third
            // stage adds 15 minutes: the first run covers 0 to 32 and the next one starts at 45.
            // With 20 stages the last ends at 12:52, within the day.
            const int von = k * 10 + (k / 3) * 15;
            char b[16], e[16];
            std::snprintf(b, sizeof b, "%02d:%02d", 8 + von / 60, von % 60);
            std::snprintf(e, sizeof e, "%02d:%02d", 8 + (von + 12) / 60, (von + 12) % 60);
            // Halves and quarters are exact in binary, so the totals can be compared with
            // EXPECT_EQ whatever the order of adding.
            vu(st, b, e, 0, k + 1.5).setze_unterbr_scheinleistung_direkt(k + 0.25);
        }
        // Each shortcut is held against its longer way: the power sums against the engine with its
        // pause map, the net duration against the span from begin to net end.
        const auto pruefe = [&](const char* was) {
            SCOPED_TRACE(std::to_string(n) + " stages, " + was);
            EXPECT_EQ(st.gib_vu_wirkleistung(0, 0), mw(st, false));
            EXPECT_EQ(st.gib_vu_summe(0, 0),
                      st.gib_vu_summenwert(1, st.gib_unterbrechungspausen(0, 0), false, 0, 0));
            EXPECT_EQ(st.gib_vu_gesamtdauer(0, 0),
                      vu_auswahl::sekunden_oder_ng(st.gib_vu_beginn(0, 0), st.gib_vu_ende_netto(0, 0)));
        };
        pruefe("as made");
        const double vorher = st.gib_vu_wirkleistung(0, 0);
        const unsigned dauer = st.gib_vu_gesamtdauer(0, 0);
        // The last stage moved to overlap the one before: one pause less.
        CVersorgungsstufen& letzte = *st.gib_versorgungsstufen().back();
        CZeitVDN beginn = st.gib_versorgungsstufen()[static_cast<size_t>(n - 2)]->gib_beginn_direkt();
        letzte.setze_beginn_direkt(beginn);
        beginn.addiere_sekunden(60);
        letzte.setze_ende_direkt(beginn);
        pruefe("last stage moved");
        EXPECT_NE(st.gib_vu_gesamtdauer(0, 0), dauer);
        // Only 16 stages leave the last one in a run of its own. Its 16.5 MW were added to the
        // 15.5 of the run before; after the move the larger of the two counts alone. In the other
        // sizes the last stage already held the maximum of its run, so the sum stays.
        if (n % 3 == 1) {
            EXPECT_NE(st.gib_vu_wirkleistung(0, 0), vorher);
        }
    }
}

TEST_F(VuSummenTest, EngineWeightsSelection8)
{
    CStoerung& st = fall();
    vu(st, "10:00", "10:30", 0, 6);
    vu(st, "11:00", "11:30", 1, 4);
    EXPECT_EQ(mw(st, false, 8), 10.0);
    // Half of 6+4 is 5 for periods and groups alike, and only for selection 8; 9 and 7 keep the
    // full 10. A weight of zero makes the sum NGD, not 0.
    halbes_gewicht(st);
    EXPECT_EQ(mw(st, false, 8), 5.0);
    EXPECT_EQ(mw(st, true, 8), 5.0);
    EXPECT_EQ(mw(st, false, 9), 10.0);
    kein_gewicht(st);
    EXPECT_EQ(mw(st, false, 8), NGD);
    EXPECT_EQ(mw(st, false, 7), 10.0);
}

TEST_F(VuSummenTest, AreaFilterAndCallersList)
{
    CStoerung& st = fall();
    vu(st, "10:00", "10:30", 0, 1).setze_area(1);
    vu(st, "11:00", "11:30", 0, 2).setze_area(2);
    CVersorgungsstufen& c = vu(st, "12:00", "12:30", 0, 4);
    c.setze_area(1);
    const CStoerung::Unterbrechungspausen p = st.gib_unterbrechungspausen(0, 0);
    // The values 1, 2 and 4 name their stages: area 1 gives 1+4, area 2 gives 2. Area 0 is a
    // filter like the others and matches no stage. An empty list stands for the stages of the
    // fault.
    EXPECT_EQ(st.gib_vu_summenwert(0, p, false, 0, 0, {}, 1), 5.0);
    EXPECT_EQ(st.gib_vu_summenwert(0, p, false, 0, 0, {}, 2), 2.0);
    EXPECT_EQ(st.gib_vu_summenwert(0, p, false, 0, 0, {}, 0), NGD);
    // With a caller's list only its stages are added, even though the pauses come from the whole
    // fault.
    EXPECT_EQ(st.gib_vu_summenwert(0, p, false, 0, 0, {&c}), 4.0);
}

TEST_F(VuSummenTest, QuantitiesOfTheEngine)
{
    CStoerung& st = fall(0);
    CVersorgungsstufen& a = vu(st, "10:00", "10:30", 0, 1);
    CVersorgungsstufen& b = vu(st, "11:00", "11:30", 0, 2);
    a.setze_anz_unterbr_kunden_direkt(10);
    a.setze_anz_unterbr_stationen_direkt(2);
    a.setze_energie(1.5);
    b.setze_anz_unterbr_kunden_direkt(99999999);
    b.setze_anz_unterbr_stationen_direkt(3);
    // Class k holds k+1, so a quantity that reads the neighbouring class would show. The engine
    // numbers the classes from 5 on, after power, apparent power, customers, stations and energy.
    for (int k = 0; k < CVersorgungsstufen::ANZAHL_KLASSEN; ++k) a.setze_kundenklasse(k, k + 1);
    const CStoerung::Unterbrechungspausen p = st.gib_unterbrechungspausen(0, 0);
    EXPECT_EQ(st.gib_vu_summenwert(0, p, true, 0, 0), 3.0);
    EXPECT_EQ(st.gib_vu_summenwert(2, p, true, 0, 0), 10.0);  // the unset count is no term
    EXPECT_EQ(st.gib_vu_summenwert(3, p, true, 0, 0), 5.0);
    EXPECT_EQ(st.gib_vu_summenwert(4, p, true, 0, 0), 1.5);
    for (int k = 0; k < CVersorgungsstufen::ANZAHL_KLASSEN; ++k)
        EXPECT_EQ(st.gib_vu_summenwert(5 + k, p, true, 0, 0), k + 1.0) << k;
    // Just outside the known quantities on both sides: the answer is NGD, not a wrong field.
    for (int menge : {-1, 13}) EXPECT_EQ(st.gib_vu_summenwert(menge, p, true, 0, 0), NGD);
}

TEST_F(VuSummenTest, DuplicateStationsCountOnceAndStayRelevant)
{
    einstellung("/Orvesta/Unterbrocheneenergie", true);
    // The first two stages share station text and code and so count as one station; the third has
    // no key of its own. Without duplicates the sum is 2+5, because the first of the pair stays
    // and its 3 MVA partner drops out.
    const auto drei = [this](CStoerung& st) {
        for (double mva : {2.0, 3.0, 5.0}) {
            CVersorgungsstufen& v = vu(st, "10:00", "10:30");
            v.setze_unterbr_scheinleistung_direkt(mva);
        }
        st.gib_versorgungsstufen()[0]->setze_sttext(CQString("T1"));
        st.gib_versorgungsstufen()[0]->setze_stkennung(CQString("K"));
        st.gib_versorgungsstufen()[1]->setze_sttext(CQString("T1"));
        st.gib_versorgungsstufen()[1]->setze_stkennung(CQString("K"));
    };
    CStoerung& st = fall();
    drei(st);
    const CStoerung::Unterbrechungspausen p;
    ASSERT_EQ(st.gib_vu_summenwert(1, p, true, 0, 0), 10.0);
    {
        // A check run reads the setting once: a change counts from the next run.
        const vu_auswahl::CPruefLauf lauf;
        // This first call inside the run fixes the setting for the run's lifetime, so switching it
        // on below has no effect until the block ends.
        EXPECT_EQ(st.gib_vu_summenwert(1, p, true, 0, 0), 10.0);
        einstellung("/Orvesta/DSO Auswertung", true);
        EXPECT_EQ(st.gib_vu_summenwert(1, p, true, 0, 0), 10.0);
    }
    {
        const vu_auswahl::CPruefLauf lauf;
        EXPECT_EQ(st.gib_vu_summenwert(1, p, true, 0, 0), 7.0);
    }
    EXPECT_EQ(st.gib_vu_summenwert(1, p, true, 0, 0), 7.0);
    EXPECT_EQ(st.gib_vu_summenwert(0, p, true, 0, 0), NGD);  // only the apparent power
    for (CVersorgungsstufen* v : st.gib_versorgungsstufen()) EXPECT_TRUE(v->ist_vdnrelevant());

    // An early way out restores them too.
    auto n = netz(st, 0);
    st.setze_gg(n);
    // The industrial network ends the sum for selection 9 with NGD. The stages must still be
    // relevant afterwards, or the next sum would miss them.
    n->addiere_vdn_netzwert(E_VDN_NETZ_INDUSTRIENETZ, 1);
    EXPECT_EQ(st.gib_vu_summenwert(1, p, true, 0, 9), NGD);
    for (CVersorgungsstufen* v : st.gib_versorgungsstufen()) EXPECT_TRUE(v->ist_vdnrelevant());
    EXPECT_EQ(st.gib_vu_summenwert(1, p, true, 0, 0), 7.0);

    // Empty station keys never exclude.
    CStoerung& leer = fall();
    drei(leer);
    for (CVersorgungsstufen* v : leer.gib_versorgungsstufen()) {
        v->setze_sttext(CQString(""));
        v->setze_stkennung(CQString(""));
    }
    EXPECT_EQ(leer.gib_vu_summenwert(1, p, true, 0, 0), 10.0);
}

// Stages of type 0 (5 MW, 10:00-11:00), 1 (3 MW, 10:30-11:30), 2 (2 MW,
// 10:15-10:45) and 3 (16 MW, 10:00-10:10).
class VuArtenTest : public VuSummenTest {
protected:
    CStoerung& arten(uint32_t jahr, int modus = 0, int spg = 2)
    {
        CStoerung& st = fall(spg, jahr, modus);
        // The four stages form one period from 10:00 to 11:30, so without a split by type the
        // largest value, 16, is the whole sum.
        vu(st, "10:00", "11:00", 0, 5).setze_unterbr_scheinleistung_direkt(5);
        vu(st, "10:30", "11:30", 1, 3).setze_unterbr_scheinleistung_direkt(3);
        vu(st, "10:15", "10:45", 2, 2).setze_unterbr_scheinleistung_direkt(2);
        vu(st, "10:00", "10:10", 3, 16).setze_unterbr_scheinleistung_direkt(16);
        int kunden = 10;
        // Customers grow tenfold from stage to stage, 10 to 10000, and stations from 1 to 1000, so
        // each digit of a total stands for one type. This relies on the stages being stored in the
        // order they were made.
        for (CVersorgungsstufen* v : st.gib_versorgungsstufen()) {
            v->setze_anz_unterbr_kunden_direkt(kunden);
            v->setze_anz_unterbr_stationen_direkt(kunden / 10);
            kunden *= 10;
        }
        return st;
    }
};

TEST_F(VuArtenTest, SplitByStageKind)
{
    einstellung("/Orvesta/Unterbrocheneenergie", true);
    struct Fall {
        const char* was;
        uint32_t jahr;
        int modus;
        bool gruppiert;
        int auswahl;
        double mw;
        double mva;
        unsigned kunden;
    };
    // In 2004 and in mode OA all types share one period, and the maximum of 16 wins. From the 2006
    // rows on, types 0, 1 and 2 are summed apart: 5+3+2 makes 10, and type 3 is left out.
    // Selection 9 takes 5+3 for the power, but adds the 2 of type 2 for the MVA. Grouped sums add
    // all four stages to 26, or 5+3 for selection 9.
    const Fall faelle[] = {
        {"2004: one period", 2004, 0, false, 0, 16, 16, 10000},
        {"2006: kinds 1 to 3", 2006, 0, false, 0, 10, 10, 10 + 100 + 1000},
        {"2006, selection 9: kind 3 only for the MVA", 2006, 0, false, 9, 8, 10, 110},
        {"2006, selection 1", 2006, 0, false, 1, 5, 5, 10},
        {"grouped", 2006, 0, true, 0, 26, 26, 11110},
        {"grouped, selection 9", 2006, 0, true, 9, 8, 8, 110},
        {"mode OA", 2006, 2, false, 0, 16, 16, 10000},
    };
    for (const Fall& f : faelle) {
        CStoerung& st = arten(f.jahr, f.modus);
        st.setze_vu_gruppiert(f.gruppiert);
        EXPECT_EQ(st.gib_vu_wirkleistung(0, f.auswahl), f.mw) << f.was;
        EXPECT_EQ(st.gib_vu_summe(0, f.auswahl), f.mva) << f.was;
        EXPECT_EQ(st.gib_vu_anzahl(0, f.auswahl), f.kunden) << f.was;
    }
    // Low voltage: customers are never split, stations are.
    CStoerung& ns = arten(2006, 0, 0);
    // The unsplit count is the maximum over all four types, 10000, while the stations add up
    // 1+10+100.
    EXPECT_EQ(ns.gib_vu_anzahl(0, 0), 10000u);
    EXPECT_EQ(ns.gib_vu_stationen(0, 0), 111u);
}

TEST_F(VuArtenTest, ThirdKindNeedsTheModeRule)
{
    CStoerung& st = arten(2012);
    auto n = netz(st, 0);
    st.setze_gg(n);  // a network of 2012: rule 2013 does not hold
    // Without the third kind the power is 5+3 and the stations are 1+10. Taking the network away
    // brings back the 2 MW and the 100 stations of type 2.
    EXPECT_EQ(st.gib_vu_wirkleistung(0, 0), 8.0);
    EXPECT_EQ(st.gib_vu_stationen(0, 0), 11u);
    st.setze_gg(nullptr);
    EXPECT_EQ(st.gib_vu_wirkleistung(0, 0), 10.0);
    EXPECT_EQ(st.gib_vu_stationen(0, 0), 111u);
}

TEST_F(VuSummenTest, CountsAreRoundedAndUnsetPartsAreNoTerms)
{
    CStoerung& st = fall(2, 2004);
    vu(st, "10:00", "10:30").setze_anz_unterbr_kunden_direkt(25);
    halbes_gewicht(st);
    EXPECT_EQ(st.gib_vu_anzahl(0, 8), 12u);  // 12.5 + 0.1, truncated
    EXPECT_EQ(st.gib_vu_anzahl(0, 0), 25u);

    CStoerung& teile = fall(2, 2016);
    // The part of type 0 is unset and adds nothing, so the 7 of type 1 remain instead of the
    // marker swallowing them.
    vu(teile, "10:00", "10:30", 0).setze_anz_unterbr_kunden_direkt(99999999);
    vu(teile, "10:00", "10:30", 1).setze_anz_unterbr_kunden_direkt(7);
    EXPECT_EQ(teile.gib_vu_anzahl(0, 0), 7u);
    teile.gib_versorgungsstufen()[1]->setze_anz_unterbr_kunden_direkt(0);
    EXPECT_EQ(teile.gib_vu_anzahl(0, 0), NG);  // a total of 0
    EXPECT_EQ(teile.gib_vu_stationen(0, 0), NG);
}

TEST_F(VuSummenTest, DirectSumsSkipUnsetValuesAndTakeTheWeight)
{
    einstellung("/Orvesta/Unterbrocheneenergie", true);
    struct Summe {
        const char* was;
        std::function<void(CVersorgungsstufen&, double)> setze;
        std::function<double(const CStoerung&, int)> gib;
    };
    // Pairs each setter with the sum that reads it, so all minute values go through the same steps
    // below.
    const Summe summen[] = {
        {"mwmin", [](CVersorgungsstufen& v, double w) { v.setze_ausgef_mwmin(w); },
         [](const CStoerung& st, int a) { return st.gib_vu_mwmin(0, a); }},
        {"mvamin", [](CVersorgungsstufen& v, double w) { v.setze_ausgef_mvamin(w); },
         [](const CStoerung& st, int a) { return st.gib_vu_wert(0, a); }},
        {"kundenmin", [](CVersorgungsstufen& v, double w) { v.setze_ausgef_kundenmin(w); },
         [](const CStoerung& st, int a) { return st.gib_vu_wert_gefiltert(0, a); }},
        {"stationenmin", [](CVersorgungsstufen& v, double w) { v.setze_ausgef_stationenmin(w); },
         [](const CStoerung& st, int a) { return st.gib_vu_stationenmin(0, a); }},
        {"group 7", [](CVersorgungsstufen& v, double w) { v.setze_rt_r_l_min(w); },
         [](const CStoerung& st, int a) { return st.gib_vu_kundengruppe_minuten(7, 0, a); }},
        {"group 12", [](CVersorgungsstufen& v, double w) { v.setze_rt_k_s_min(w); },
         [](const CStoerung& st, int a) { return st.gib_vu_kundengruppe_minuten(12, 0, a); }},
    };
    for (const Summe& s : summen) {
        CStoerung& st = fall();
        CVersorgungsstufen& a = vu(st, "10:00", "10:30");
        CVersorgungsstufen& b = vu(st, "10:10", "10:40");
        s.setze(a, 10);
        s.setze(b, 99999999.0);
        // MW-minutes that are unset give 0 for a stage without power instead of being skipped. The
        // step that expects NGD when nothing is set therefore does not run for them.
        if (std::string(s.was) == "mwmin") {
            EXPECT_EQ(s.gib(st, 0), 10.0 + 0.0) << s.was;  // no power: 0 minutes
        } else {
            EXPECT_EQ(s.gib(st, 0), 10.0) << s.was;
            s.setze(a, 99999999.0);
            EXPECT_EQ(s.gib(st, 0), NGD) << s.was;
            s.setze(a, 10);
        }
        // With 10 and 6 the sum is 16, halved to 8 by selection 8 only. A weight of zero ends in
        // NGD.
        s.setze(b, 6);
        EXPECT_EQ(s.gib(st, 8), 16.0) << s.was;
        halbes_gewicht(st);
        EXPECT_EQ(s.gib(st, 8), 8.0) << s.was;
        EXPECT_EQ(s.gib(st, 9), 16.0) << s.was;
        stoerung_test::setze_geplant(st, false);
        kein_gewicht(st);
        EXPECT_EQ(s.gib(st, 8), NGD) << s.was;
    }
    CStoerung& st = fall();
    vu(st, "10:00", "10:30").setze_rt_r_s_min(3);
    // Groups run from 5 to 12, the numbers the engine uses for the classes; both neighbours give
    // NGD.
    for (int gruppe : {4, 13}) EXPECT_EQ(st.gib_vu_kundengruppe_minuten(gruppe, 0, 0), NGD);
    EXPECT_EQ(st.gib_vu_kundengruppe_minuten(5, 0, 0), 3.0);
}

// A caller's list may mix the stages of two faults: each stage is classed by
// the span of its own fault (A 30 min, B 2 min), in either order.
TEST_F(VuSummenTest, StagesOfTwoFaultsAreClassedByTheirOwnFaultsSpan)
{
    CStoerung& a = fall();
    CStoerung& b = fall();
    CVersorgungsstufen& a1 = vu(a, "10:00", "10:20", 0, 1);
    CVersorgungsstufen& a2 = vu(a, "10:10", "10:30", 0, 100);
    CVersorgungsstufen& b1 = vu(b, "10:00", "10:02", 0, 10);
    a1.setze_ausgef_mvamin(1);
    a2.setze_ausgef_mvamin(100);
    b1.setze_ausgef_mvamin(10);
    // Class 6 takes the stages of A, class 5 the one of B, and class 2 takes both. With 1 and 100
    // for A and 10 for B, 101 means both stages of A, and 110 means b1 and a2. A span kept from
    // the first stage of the list would fail in one of the two orders.
    const struct {
        std::vector<CVersorgungsstufen*> liste;
        int klasse;
        double summe;
    } faelle[] = {
        {{&a1, &b1, &a2}, 6, 101}, {{&b1, &a1, &a2}, 6, 101}, {{&b1, &a1}, 6, 1}, {{&a1, &b1}, 6, 1},
        {{&a1, &b1}, 5, 10},       {{&b1, &a2}, 5, 10},       {{&b1, &a2}, 2, 110},
    };
    for (const auto& f : faelle) {
        std::string was;
        for (const CVersorgungsstufen* v : f.liste) was += v == &b1 ? "b " : "a ";
        was += std::to_string(f.klasse);
        EXPECT_EQ(a.gib_vu_wert(f.klasse, 0, f.liste), f.summe) << was;
        // The engine must class the stages in the same way; being grouped, it needs no pauses.
        EXPECT_EQ(a.gib_vu_summenwert(0, {}, true, f.klasse, 0, f.liste), f.summe) << was;
    }
}

// The place of a stage by begin, then end (equal times in stored order, a
// missing time first) as the sorted list of the fault gives it.
TEST_F(VuSummenTest, StagePlacesAsTheSortedListGivesThem)
{
    // In the third list the stage from 09:00 is first, 10:00 to 10:30 second, and the two equal
    // ones follow as 3 and 4 in stored order. The places in list order are thus 3, 2, 4, 1.
    const std::vector<std::vector<std::pair<const char*, const char*>>> faelle = {
        {{"10:00", "11:00"}},
        {{"11:00", "12:00"}, {"10:00", "10:30"}, {"10:30", "11:00"}},
        {{"10:00", "11:00"}, {"10:00", "10:30"}, {"10:00", "11:00"}, {"09:00", "13:00"}},
        {{"10:00", "11:00"}, {nullptr, nullptr}, {"10:00", nullptr}, {nullptr, "09:00"}, {"10:00", "11:00"}},
        {{"10:00", "10:00"}, {"10:00", "10:00"}, {"10:00", "10:00"}},
    };
    for (size_t i = 0; i < faelle.size(); ++i) {
        CStoerung& st = fall();
        std::vector<CVersorgungsstufen*> stufen;
        for (const auto& z : faelle[i]) {
            const std::string tag = "01.02.2016 ";
            const std::string von = z.first ? tag + z.first + ":00" : std::string();
            const std::string bis = z.second ? tag + z.second + ":00" : std::string();
            stufen.push_back(&stufe(st, z.first ? von.c_str() : nullptr, z.second ? bis.c_str() : nullptr));
        }
        std::vector<unsigned> soll;
        std::vector<unsigned> ist;
        // Built only after all stages of the fault have been added, so that it can place each of
        // them.
        const vu_auswahl::CStufenplaetze plaetze(st);
        for (const CVersorgungsstufen* v : stufen) {
            soll.push_back(st.gib_versorgungsstufe_sortiert_position(v));
            ist.push_back(plaetze.gib_position(*v));
        }
        EXPECT_EQ(ist, soll) << i;
    }
    CStoerung& leer = fall();
    CStoerung& andere = fall();
    const CVersorgungsstufen& fremd = vu(andere, "10:00", "11:00");
    // A stage of another fault has two answers: 0xFFFFFFFF if the fault has no stages, and 0 as
    // soon as it has one. Places of its own stages start at 1, so 0 is never a real place.
    EXPECT_EQ(vu_auswahl::CStufenplaetze(leer).gib_position(fremd), 0xFFFFFFFFu);
    EXPECT_EQ(vu_auswahl::CStufenplaetze(leer).gib_position(fremd), leer.gib_versorgungsstufe_sortiert_position(&fremd));
    vu(leer, "09:00", "09:30");
    EXPECT_EQ(vu_auswahl::CStufenplaetze(leer).gib_position(fremd), 0u);
    EXPECT_EQ(vu_auswahl::CStufenplaetze(leer).gib_nummer(fremd), 0);
    EXPECT_EQ(vu_auswahl::CStufenplaetze(andere).gib_position(fremd), 1u);
    EXPECT_EQ(vu_auswahl::CStufenplaetze(andere).gib_nummer(fremd), 1);
}

TEST_F(VuSummenTest, CustomerMinutesByArea)
{
    CStoerung& st = fall();
    CVersorgungsstufen& a = vu(st, "10:00", "10:30");
    a.setze_ausgef_kundenmin(10);
    a.setze_area(1);
    CVersorgungsstufen& b = vu(st, "10:00", "10:30");
    b.setze_ausgef_kundenmin(20);
    b.setze_area(2);
    EXPECT_EQ(st.gib_vu_wert_gefiltert(0, 0), 30.0);
    EXPECT_EQ(st.gib_vu_wert_gefiltert(0, 0, {}, 2), 20.0);
    // List and area both apply: the only stage in the list has area 1, so nothing is left for area
    // 2.
    EXPECT_EQ(st.gib_vu_wert_gefiltert(0, 0, {&a}, 2), NGD);
}

TEST_F(VuSummenTest, NetworkCheckOfAustrianType1Stages)
{
    einstellung("/Orvesta/Unterbrocheneenergie", true);
    CStoerung& st = fall(1, 2016, 2);
    CVersorgungsstufen& v = vu(st, "10:00", "10:30", 1, 4);
    v.setze_ausgef_mvamin(10);
    v.setze_unterbr_scheinleistung_direkt(4);
    // Taken before the network is linked, to show that the NGD below comes from the network and
    // not from the stage.
    const CStoerung::Unterbrechungspausen p;
    // Without a network record the stage is taken.
    EXPECT_EQ(st.gib_vu_wert(0, 0), 10.0);
    EXPECT_EQ(st.gib_vu_summenwert(0, p, true, 0, 0), 4.0);
    // A network of group 1 sets neither flag of its stage-count check.
    st.setze_gg(netz(st, 2));
    EXPECT_EQ(st.gib_vu_wert(0, 0), NGD);
    EXPECT_EQ(st.gib_vu_summenwert(0, p, true, 0, 0), NGD);
    EXPECT_EQ(st.gib_vu_wert(0, 2), 10.0);  // only selection 0 asks
    EXPECT_NE(st.gib_vu_mwmin(0, 0), NGD);  // MW-minutes never ask
}

TEST_F(VuSummenTest, AffectedOperatorsAndPlainSums)
{
    CStoerung& st = fall();
    // Selection 0 leaves out the empty text and the operator of the type 1 stage, which gives
    // "A;B". Selection 3 finds only the type 2 stage, and selection 5 none.
    const char* texte[] = {"A", "", "B", "C"};
    const int typen[] = {0, 0, 2, 1};
    for (int i = 0; i < 4; ++i) vu(st, "10:00", "10:30", typen[i]).setze_betroffene_nb(CQString(texte[i]));
    EXPECT_EQ(QString(st.gib_vu_betroffene_nb(0, 0)), QString("A;B"));
    EXPECT_EQ(QString(st.gib_vu_betroffene_nb(0, 3)), QString("B"));
    EXPECT_TRUE(QString(st.gib_vu_betroffene_nb(0, 5)).isEmpty());

    CStoerung& s = fall();
    struct Stufe {
        int typ;
        double mw;
        uint32_t kunden;
    };
    // Only the two type 0 stages add something: 2+1 MW and 5+7 customers. Type 1 is left out
    // although it has values, type 2 holds zeros, and type 4 is unset.
    for (const Stufe& x : {Stufe{0, 2, 5}, Stufe{1, 4, 50}, Stufe{2, 0, 0}, Stufe{4, NGD, 99999999}, Stufe{0, 1, 7}}) {
        CVersorgungsstufen& v = vu(s, "10:00", "10:30", x.typ, x.mw);
        v.setze_anz_unterbr_kunden_direkt(x.kunden);
        v.setze_anz_unterbr_stationen_direkt(x.kunden);
        v.setze_vdnrelevant(false);  // not asked
    }
    EXPECT_EQ(s.gib_wirkleistung_summe({}), 3.0);
    EXPECT_EQ(s.gib_kunden_summe({}), 12u);
    EXPECT_EQ(s.gib_stationen_summe({}), 12u);
    // The type 1 stage alone gives NGD despite its 4 MW, and the zero count of the type 2 stage
    // below gives NG.
    EXPECT_EQ(s.gib_wirkleistung_summe({s.gib_versorgungsstufen()[1]}), NGD);
    EXPECT_EQ(s.gib_kunden_summe({s.gib_versorgungsstufen()[2]}), NG);
}

class VuNetzentgeltverlustTest : public SummenTest {
protected:
    VuNetzentgeltverlustTest() : ffaktoren(CInfoBasis::gib_netzentgeltfaktoren()) { kunde(3); }
    ~VuNetzentgeltverlustTest() override { CInfoBasis::setze_netzentgeltfaktoren(ffaktoren); }
    // A fault with one low-voltage stage of 240 s and 600 customer-minutes.
    CStoerung& ns()
    {
        CStoerung& st = fall(0);
        // At 240 s the stage is longer than the 180 s that count as short, so a test that expects
        // a loss can start from it.
        vu(st, "10:00", "10:04").setze_ausgef_kundenmin(600);
        return st;
    }
    std::map<CQString, double> ffaktoren;
};

TEST_F(VuNetzentgeltverlustTest, LowVoltageCustomerMinutesTimesTheFactor)
{
    CStoerung& st = ns();
    EXPECT_NEAR(st.gib_netzentgeltverlust(), 600 * 0.19, 1e-9);
    halbes_gewicht(st);
    EXPECT_NEAR(st.gib_netzentgeltverlust(), 300 * 0.19, 1e-9);
    // Short stages (at most 180 s) and kinds 3 and 4 are not counted.
    CStoerung& kurz = fall(0);
    vu(kurz, "10:00", "10:03").setze_ausgef_kundenmin(600);
    EXPECT_EQ(kurz.gib_netzentgeltverlust(), 0.0);
    CStoerung& art3 = fall(0);
    vu(art3, "10:00", "10:04", 2).setze_ausgef_kundenmin(600);
    EXPECT_EQ(art3.gib_netzentgeltverlust(), 0.0);
}

TEST_F(VuNetzentgeltverlustTest, ExcludedFaults)
{
    struct Fall {
        const char* was;
        void (*aendere)(CStoerung&);
    };
    const Fall faelle[] = {
        {"force majeure", [](CStoerung& st) { st.setze_hg(1); }},
        {"cause 49", [](CStoerung& st) { st.setze_anlass_nr(49); }},
        {"feedback location", [](CStoerung& st) { st.neuer_fehlerort(true)->setze_ltg(26); }},
        {"no relevant stage", [](CStoerung& st) { st.gib_versorgungsstufen()[0]->setze_vdnrelevant(false); }},
        {"high voltage", [](CStoerung& st) { st.schluessel().spgruppe = static_cast<ESpannungsgruppe>(5); }},
    };
    // A fresh fault for each entry, shown to have a loss first, so that the changes do not add up
    // and the zero belongs to the named one.
    for (const Fall& f : faelle) {
        CStoerung& st = ns();
        ASSERT_GT(st.gib_netzentgeltverlust(), 0.0) << f.was;
        f.aendere(st);
        EXPECT_EQ(st.gib_netzentgeltverlust(), 0.0) << f.was;
    }
    // Set after the loop, since its force majeure entry expects 0 while the setting is off.
    einstellung("/Orvesta/Zevav/netzentgeltberechnen_bei_HG", true);
    CStoerung& hg = ns();
    hg.setze_hg(1);
    EXPECT_NEAR(hg.gib_netzentgeltverlust(), 600 * 0.19, 1e-9);
}

TEST_F(VuNetzentgeltverlustTest, MediumVoltageUsesTheOperatorsFactor)
{
    einstellung("/Orvesta/Unterbrocheneenergie", true);
    CStoerung& st = fall(2);
    CVersorgungsstufen& v = vu(st, "10:00", "10:04", 1);
    v.setze_unterbr_scheinleistung_direkt(1);
    v.setze_ausgef_mvamin(10);
    EXPECT_EQ(st.gib_netzentgeltverlust(), 0.0);  // no factor for the operator
    // One factor for the year 2016 and operator 100; the loss is then 10 times 3.0 times 0.19, or
    // 5.7.
    CInfoBasis::setze_netzentgeltfaktoren({{gib_netzentgelt_schluessel(2016, CQString("100")), 3.0}});
    EXPECT_NEAR(st.gib_netzentgeltverlust(), 10 * 3.0 * 0.19, 1e-9);
    // The factor is still set, but with neither MVA-minutes nor apparent power there is no amount
    // to multiply.
    v.setze_ausgef_mvamin(99999999.0);
    v.setze_unterbr_scheinleistung_direkt(99999999.0);
    EXPECT_EQ(st.gib_netzentgeltverlust(), 0.0);
}

}  // namespace

// Reclosure and trip counts: the fault's own count, else the set counts of
// its locations; version 5 keeps three trip counts per location.
TEST_F(VuSummenTest, ReclosureAndTripCountsFallBackToTheLocations)
{
    struct Fall {
        unsigned kundenversion;
        unsigned eigene;
        std::vector<std::array<int32_t, 4>> orte;  // int0..int3
        int awe;
        int ausloesungen;
    };
    const int N = 99999999;
    // An own count of 4 wins over the locations. Without one, reclosures add int0 and trips add
    // int1: 2+1 and 3+0, with the unset location skipped and the 7 in int2 ignored. Totals of 0
    // and faults without locations give the unset value. Version 5 also adds int2 and int3 to the
    // trips, so 1+2 makes 3 with int3 unset.
    const Fall faelle[] = {
        {0, 4, {{2, 3, 0, 0}}, 4, 4},
        {0, static_cast<unsigned>(N), {{2, 3, 7, 0}, {N, N, 0, 0}, {1, 0, 0, 0}}, 3, 3},
        {0, static_cast<unsigned>(N), {{N, N, 0, 0}, {0, 0, 0, 0}}, N, N},
        {0, static_cast<unsigned>(N), {}, N, N},
        {5, static_cast<unsigned>(N), {{1, 1, 2, N}, {N, N, N, N}}, 1, 3},
    };
    for (const Fall& f : faelle) {
        kunde(f.kundenversion);
        CStoerung& st = fall();
        st.setze_anzahl_awe(f.eigene);
        st.setze_anzahl_ausloesungen(f.eigene);
        for (const auto& werte : f.orte) {
            // The raw pointer goes into the fault's own list and is not deleted here.
            CVDNFehlerort* fe = new CVDNFehlerort(&st);
            fe->setze_int0(werte[0]);
            fe->setze_int1(werte[1]);
            fe->setze_int2(werte[2]);
            fe->setze_int3(werte[3]);
            st.gib_fehlerorte().push_back(fe);
        }
        EXPECT_EQ(st.gib_anzahl_awe(), f.awe) << f.kundenversion << " " << f.orte.size();
        EXPECT_EQ(st.gib_anzahl_ausloesungen(), f.ausloesungen) << f.kundenversion << " " << f.orte.size();
    }
}
