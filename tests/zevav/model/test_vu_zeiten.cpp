/*
 * Checks the times, pauses, durations and weights that a fault derives from its supply stages. The
 * tests take a fault from fall(), add stages with vu() or stufe() and compare the results with
 * tables or with a slower calculation. Loops that add stages take a new fault per turn, because
 * stages left over would change the next result. Where a sum has to show which stages went into
 * it, their powers are powers of two. NG and NGD stand for a duration or a sum that cannot be
 * given.
 */
#include "tests/zevav/model/vu_summen_testhilfe.h"

#include "zevav/model/vu_auswahl.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using namespace vu_summen_test;

class VuZeitenTest : public SummenTest {};

CZeitVDN um(const char* t) { return CZeitVDN((std::string("01.02.2016 ") + t + ":00").c_str()); }

TEST_F(VuZeitenTest, AFaultWithoutStagesHasNoTimes)
{
    CStoerung& st = fall();
    EXPECT_TRUE(st.gib_vu_beginn(0, 0).ist_ungueltig());
    EXPECT_TRUE(st.gib_vu_ende_netto(0, 0).ist_ungueltig());
    EXPECT_TRUE(st.gib_letztes_vu_ende().ist_ungueltig());
    EXPECT_EQ(st.gib_vu_gesamtdauer(0, 0), NG);
    EXPECT_EQ(st.gib_vu_gesamtdauer_liste({}, 0, 0), NG);
    EXPECT_EQ(st.gib_dauer_vutyp_2(0), NG);
    EXPECT_EQ(st.gib_gesamtspanne(), NG);
    EXPECT_TRUE(st.gib_unterbrechungspausen(0, 0).empty());
    EXPECT_FALSE(st.ist_vu_ueber_3_minuten());
    EXPECT_FALSE(st.hat_vutyp_1());
    EXPECT_FALSE(st.hat_vdnrelevante_vu(st.gib_versorgungsstufen()));
}

TEST_F(VuZeitenTest, PausesAndNetDuration)
{
    struct Fall {
        const char* was;
        std::vector<std::pair<const char*, const char*>> stufen;
        CStoerung::Unterbrechungspausen pausen;
        unsigned netto;
    };
    // The net duration runs from the first begin to the last end less the pauses, so overlaps
    // count once. "two gaps" spans 10:00 to 11:00, 3600 s, and loses 600 s and 1200 s, which
    // leaves 1800.
    const Fall faelle[] = {
        {"overlapping", {{"10:00", "10:30"}, {"10:20", "11:00"}}, {}, 3600},
        {"gap", {{"10:00", "10:30"}, {"10:40", "11:00"}}, {{um("10:30"), um("10:40")}}, 3000},
        {"gap, later stage first", {{"10:40", "11:00"}, {"10:00", "10:30"}}, {{um("10:30"), um("10:40")}}, 3000},
        {"same end", {{"10:00", "10:30"}, {"10:10", "10:30"}, {"10:40", "11:00"}}, {{um("10:30"), um("10:40")}}, 3000},
        {"nested", {{"10:00", "11:00"}, {"10:10", "10:20"}, {"11:30", "11:40"}}, {{um("11:00"), um("11:30")}}, 4200},
        {"two gaps, nearest begin",
         {{"10:00", "10:10"}, {"10:50", "11:00"}, {"10:20", "10:30"}},
         {{um("10:10"), um("10:20")}, {um("10:30"), um("10:50")}},
         1800},
        {"touching", {{"10:00", "10:30"}, {"10:30", "11:00"}}, {}, 3600},
    };
    for (const Fall& f : faelle) {
        CStoerung& st = fall();
        for (const auto& s : f.stufen) vu(st, s.first, s.second);
        EXPECT_EQ(st.gib_unterbrechungspausen(0, 0), f.pausen) << f.was;
        EXPECT_EQ(st.gib_vu_gesamtdauer(0, 0), f.netto) << f.was;
        EXPECT_EQ(st.gib_vu_beginn(0, 0), um("10:00")) << f.was;
    }
}

// The pause map by its definition, every stage against every other.
vu_auswahl::Pausen pausen_paarweise(const vu_auswahl::Stufenauswahl& s)
{
    vu_auswahl::Pausen pausen;
    for (size_t i = 0; i < s.size(); ++i) {
        const CZeitVDN& e = s[i]->gib_ende_direkt();
        bool offen = false;
        CZeitVDN naechster;
        for (size_t j = 0; j < s.size(); ++j) {
            if (j == i) continue;
            const CZeitVDN& b = s[j]->gib_beginn_direkt();
            // A begin equal to e counts as running. Otherwise, with stages 10:00 to 10:30, 10:30
            // to 11:00 and 11:10 to 11:20, the first would open a pause from 10:30 to 11:10.
            const bool laeuft = !(e < b) && e < s[j]->gib_ende_direkt();
            // Of stages with the same end only the last may write the entry. For 10:00 to 10:10
            // followed by the backward 10:30 to 10:10, the first would take 10:30 as the next
            // begin; the last finds none, and the map stays empty.
            if (laeuft || (j > i && s[j]->gib_ende_direkt() == e)) {
                offen = false;
                break;
            }
            if (e < b && (!offen || b < naechster)) {
                naechster = b;
                offen = true;
            }
        }
        if (offen) pausen[e] = naechster;
    }
    return pausen;
}

// Stages on a coarse clock, so that begins and ends meet, nest, coincide
// and run backwards; few stages and more than the pairs are compared for.
TEST_F(VuZeitenTest, PausesAsEveryPairOfStagesGivesThem)
{
    // The fixed seed repeats the same stages with the same standard library, so the number printed
    // on a failure identifies the case.
    std::mt19937 zufall(17);
    std::uniform_int_distribution<int> anzahl(1, 40);
    for (int fall_nr = 0; fall_nr < 400; ++fall_nr) {
        CStoerung& st = fall();
        vu_auswahl::Stufenauswahl s;
        const int n = anzahl(zufall);
        // Ten-minute steps from 10:00, about two per stage.
        std::uniform_int_distribution<int> schritt(0, 2 * n + 4);
        const auto uhr = [&] {
            const int minuten = 600 + 10 * schritt(zufall);
            return QString::asprintf("%02d:%02d", minuten / 60, minuten % 60).toStdString();
        };
        // Begin and end are drawn independently, so a stage can run backwards or have no length.
        // The addresses kept in s need the stages to stay in place while others are added.
        for (int i = 0; i < n; ++i) s.push_back(&vu(st, uhr().c_str(), uhr().c_str()));
        EXPECT_EQ(vu_auswahl::gib_pausen(s), pausen_paarweise(s)) << fall_nr;
    }
}

// Stage types 0 to 4, one after the other and ten minutes long each.
class VuAuswahlTest : public VuZeitenTest {
protected:
    CStoerung& fuenf_arten()
    {
        CStoerung& st = fall();
        const char* zeiten[][2] = {{"10:00", "10:10"}, {"10:20", "10:30"}, {"10:40", "10:50"},
                                   {"11:00", "11:10"}, {"11:20", "11:30"}};
        // The type picks the times and the value: type 3 runs from 11:00 to 11:10 with 1 << 3 = 8.
        // Every set of types so has its own sum.
        for (int typ = 0; typ <= 4; ++typ) {
            CVersorgungsstufen& v = vu(st, zeiten[typ][0], zeiten[typ][1], typ, 1 << typ);
            v.setze_ausgef_kundenmin(1 << typ);
        }
        return st;
    }
};

TEST_F(VuAuswahlTest, SelectionTakesTheStageKinds)
{
    struct Fall {
        int auswahl;
        double summe;      // of 2^fvutyp over the selected stages
        double mit_art_4;  // the same where kind 4 is taken for 7 to 9
        const char* beginn;
    };
    // The sums read as sets of types: 3 is types 0 and 1, 24 is types 3 and 4, 27 is all of these.
    // A null begin means that an invalid time is expected.
    const Fall faelle[] = {{0, 31, 31, "10:00"}, {1, 1, 1, "10:00"},   {2, 2, 2, "10:20"},      {3, 4, 4, "10:40"},
                           {4, 24, 24, "11:00"}, {5, NGD, NGD, nullptr}, {6, NGD, NGD, nullptr}, {7, 3, 27, "10:00"},
                           {8, 3, 27, "10:00"},  {9, 3, 27, "10:00"},    {-1, NGD, NGD, nullptr}, {10, NGD, NGD, nullptr}};
    CStoerung& st = fuenf_arten();
    for (const Fall& f : faelle) {
        EXPECT_EQ(st.gib_vu_summenwert(0, {}, true, 0, f.auswahl), f.summe) << f.auswahl;
        EXPECT_EQ(st.gib_vu_wert_gefiltert(0, f.auswahl), f.mit_art_4) << f.auswahl;
        if (f.beginn)
            EXPECT_EQ(st.gib_vu_beginn(0, f.auswahl), um(f.beginn)) << f.auswahl;
        else
            EXPECT_TRUE(st.gib_vu_beginn(0, f.auswahl).ist_ungueltig()) << f.auswahl;
    }
    // Kinds 1 and 2 with the gap 10:10 to 10:20.
    EXPECT_EQ(st.gib_vu_gesamtdauer(0, 9), 1200u);
    // The caller's list takes kind 4 for 9: 10:00 to 11:30 less that gap.
    EXPECT_EQ(st.gib_vu_gesamtdauer_liste(st.gib_versorgungsstufen(), 0, 9), 4800u);
    // The list holds only the stage of type 2, which selection 9 leaves out, so nothing remains to
    // measure.
    EXPECT_EQ(st.gib_vu_gesamtdauer_liste({st.gib_versorgungsstufen()[2]}, 0, 9), NG);
}

TEST_F(VuAuswahlTest, DurationClassesOnTheStageOrOnTheWholeFault)
{
    // Stages of 30, 120, 240 and 400 s with powers 1, 2, 4 and 8.
    const auto vier_stufen = [this]() -> CStoerung& {
        CStoerung& st = fall();
        vu(st, "10:00:00", "10:00:30", 0, 1);
        vu(st, "10:00:00", "10:02:00", 0, 2);
        vu(st, "10:00:00", "10:04:00", 0, 4);
        vu(st, "10:00:00", "10:06:40", 0, 8);
        return st;
    };
    struct Fall {
        int klasse;
        double je_stufe;  // "/Orvesta/Disqualgrenze VUStufe" on
        double fault;     // the fault's span of 400 s decides
    };
    // Classes 1 and 2 part the stages between 30 and 120 s, 3 and 4 between 120 and 240 s, 5 and 6
    // between 240 and 400 s. Per stage, class 3 gives 1 + 2 = 3; by the fault's span a class takes
    // all stages, 15, or none.
    const Fall faelle[] = {{0, 15, 15}, {1, 1, NGD}, {2, 14, 15}, {3, 3, NGD}, {4, 12, 15},
                           {5, 7, NGD}, {6, 8, 15},  {7, NGD, NGD}, {-1, NGD, NGD}};
    CStoerung& st = vier_stufen();
    for (const Fall& f : faelle) EXPECT_EQ(st.gib_vu_summenwert(0, {}, true, f.klasse, 0), f.fault) << f.klasse;
    // The same fault is asked again, so the setting must also take effect after its sums have been
    // read once.
    einstellung("/Orvesta/Disqualgrenze VUStufe", true);
    for (const Fall& f : faelle) {
        EXPECT_EQ(st.gib_vu_summenwert(0, {}, true, f.klasse, 0), f.je_stufe) << f.klasse;
        for (int auswahl : {0, 1, 9}) EXPECT_EQ(st.gib_vu_mwmin(f.klasse, auswahl) == NGD, f.je_stufe == NGD);
    }
    // All stages begin together, so the longest in the class sets the duration: class 4 holds 240
    // and 400 s.
    EXPECT_EQ(st.gib_vu_gesamtdauer(4, 0), 400u);
    EXPECT_EQ(st.gib_vu_gesamtdauer(3, 0), 120u);
    EXPECT_EQ(st.gib_vu_gesamtdauer(1, 0), 30u);
}

TEST_F(VuZeitenTest, StagesWithoutValidTimesOrNotRelevantAreNeverSelected)
{
    CStoerung& st = fall();
    vu(st, "10:00", "10:10", 0, 1);
    vu(st, "11:00", "10:30", 0, 2);  // end before begin
    CVersorgungsstufen& ohne_ende = stufe(st, "01.02.2016 09:00:00", nullptr);
    ohne_ende.setze_unterbr_wirkleistung_direkt(4);
    vu(st, "08:00", "12:00", 0, 8).setze_vdnrelevant(false);
    EXPECT_EQ(st.gib_vu_beginn(0, 0), um("10:00"));
    EXPECT_EQ(st.gib_vu_gesamtdauer(0, 0), 600u);
    EXPECT_EQ(st.gib_vu_summenwert(0, {}, true, 0, 0), 1.0);
    // The span's end is the last end of any stage with valid times.
    EXPECT_EQ(st.gib_letztes_vu_ende(), um("12:00"));
    // Runs from the begin of the selected stage, 10:00, to an end at 12:00 that belongs to a stage
    // never selected.
    EXPECT_EQ(st.gib_gesamtspanne(), 7200u);
    EXPECT_TRUE(st.hat_vdnrelevante_vu(st.gib_versorgungsstufen()));
    EXPECT_FALSE(st.hat_vdnrelevante_vu({st.gib_versorgungsstufen()[3]}));
}

TEST_F(VuZeitenTest, WeightZeroMakesTheDurationsUndeterminable)
{
    CStoerung& st = fall();
    vu(st, "10:00", "10:30");
    kein_gewicht(st);
    // Selections 8 and 9 take the same types, but only 8 is weighted, and weight 0 gives NG
    // instead of 0 s.
    EXPECT_EQ(st.gib_vu_gesamtdauer(0, 8), NG);
    EXPECT_EQ(st.gib_vu_gesamtdauer_liste({}, 0, 8), NG);
    EXPECT_EQ(st.gib_vu_gesamtdauer(0, 9), 1800u);
    // The begin is not weighted.
    EXPECT_EQ(st.gib_vu_beginn(0, 8), um("10:00"));
}

TEST_F(VuZeitenTest, WeightOfSelection8)
{
    struct Fall {
        const char* was;
        unsigned kunde;
        bool hg;
        bool hg_verwendet;
        bool geplant;
        int anlass;
        int fehlerort;
        double gewicht;
    };
    // With customer 1 force majeure counts only if hg_verwendet is set, with customer 0 in either
    // case. Being planned gives 0.5 and prevails over location 24, but not over cause 49, which
    // itself counts only when planned.
    const Fall faelle[] = {
        {"plain", 0, false, true, false, 3, 0, 1.0},
        {"force majeure", 0, true, true, false, 3, 0, 0.0},
        {"force majeure, version 1 without hg", 1, true, false, false, 3, 0, 1.0},
        {"force majeure, version 1", 1, true, true, false, 3, 0, 0.0},
        {"force majeure, version 0 without hg", 0, true, false, false, 3, 0, 0.0},
        {"planned", 0, false, true, true, 3, 0, 0.5},
        {"planned, cause 49", 0, false, true, true, 49, 0, 0.0},
        {"cause 49 not planned", 0, false, true, false, 49, 0, 1.0},
        {"feedback location", 0, false, true, false, 3, 24, 0.0},
        {"feedback location, planned", 0, false, true, true, 3, 24, 0.5},
    };
    for (const Fall& f : faelle) {
        kunde(f.kunde);
        CStoerung& st = fall();
        if (f.hg) st.setze_hg(1);
        st.setze_hg_verwendet(f.hg_verwendet);
        st.setze_anlass_nr(f.anlass);
        stoerung_test::setze_geplant(st, f.geplant);
        if (f.fehlerort) st.neuer_fehlerort(true)->setze_ltg(f.fehlerort);
        EXPECT_EQ(st.gib_gewichtung(8), f.gewicht) << f.was;
        for (int auswahl : {0, 1, 7, 9}) EXPECT_EQ(st.gib_gewichtung(auswahl), 1.0) << f.was;
    }
}

TEST_F(VuZeitenTest, DurationOfType2AndLongInterruptions)
{
    CStoerung& st = fall();
    vu(st, "10:00", "10:02", 0);
    EXPECT_EQ(st.gib_dauer_vutyp_2(0), NG);
    EXPECT_FALSE(st.ist_vu_ueber_3_minuten());
    vu(st, "10:01", "10:03", 2);
    vu(st, "10:02", "10:05", 2);
    vu(st, "09:00", "11:00", 2).setze_vdnrelevant(false);
    // 10:01 to 10:03 and 10:02 to 10:05 join to 10:01 to 10:05, with the shared minute counted
    // once. The stage that is not relevant would have made it 7200.
    EXPECT_EQ(st.gib_dauer_vutyp_2(0), 240u);
    EXPECT_EQ(st.gib_dauer_vutyp_2(1), NG);
    // 10:00 to 10:05 over type 0 and 2: five minutes.
    EXPECT_TRUE(st.ist_vu_ueber_3_minuten());
    st.setze_vdnrelevant(false);
    EXPECT_FALSE(st.ist_vu_ueber_3_minuten());

    struct Fall {
        const char* ende;
        int vutyp;
        bool ueber;
    };
    // The answer changes between 209 and 210 s, as it does when minutes are rounded: 3:29 to 3,
    // 3:30 to 4. Ten minutes of type 2 or 4 alone do not count, though type 2 lengthened the
    // interruption begun by type 0 above.
    for (const Fall& f : {Fall{"10:03:00", 0, false}, Fall{"10:03:29", 1, false}, Fall{"10:03:30", 1, true},
                          Fall{"10:10:00", 2, false}, Fall{"10:10:00", 4, false}}) {
        CStoerung& s = fall();
        vu(s, "10:00:00", f.ende, f.vutyp);
        EXPECT_EQ(s.ist_vu_ueber_3_minuten(), f.ueber) << f.ende << " " << f.vutyp;
        EXPECT_EQ(s.hat_vutyp_1(), f.vutyp == 1);
    }
}

}  // namespace
