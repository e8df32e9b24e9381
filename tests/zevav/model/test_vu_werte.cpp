/*
 * Checks the values a supply stage derives from its entries, its fault and the network data:
 * durations and their classes, estimated customers and apparent power, lost minutes, position, and
 * the effects of the setters. Most tests create a fault with mode, voltage group and year, add
 * network values where an estimate needs them, then add stages and ask the getters. An entered
 * value generally wins over a derived one, and a special number marks what cannot be determined.
 * Settings, the customer number and the network list are shared between cases, so tests reset them
 * before the next question. The counter fpruefungen shows whether a setter ran the check.
 */
#include "tests/zevav/model/vu_testhilfe.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/vdnnetzwerte.h"
#include "zevav/model/vu_auswahl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// Marks a count that is not set. It is an ordinary number, so a calculation has to test for it
// first: 30 minutes times this count would look like a real result.
constexpr uint32_t NG = 99999999;
// The same marker for powers and minutes; a double holds it exactly, so the tests can compare it
// with EXPECT_EQ.
constexpr double NGD = 99999999.0;

class VuWerteTest : public vu_test::VuTest {
protected:
    // Austrian scheme A (mode 2), medium voltage, the network of the
    // example: N = 1000, ONS = 50, S6 = 40, S7 = 10.
    CVersorgungsstufen& oe_ms_stufe(int spg = E_SPG_20KV)
    {
        CStoerung& st = stoerung(2, spg, 2016);
        // Kept in the fixture so that a test can alter the network after the stage has been built;
        // the estimates are then asked again from the changed data.
        fnetz = netz(st, 2);
        // The fraction does not show in the result: 3 x 1000.7 x 40 / 50 / 50 is 48.03, and the
        // estimate is a whole number, 48.
        fnetz->addiere_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN, 1000.7);
        fnetz->addiere_vdn_stationstypwert(E_VDN_ST_ORTSNETZSTATIONEN, 50);
        fnetz->addiere_vdn_scheinleistungwert(E_VDN_SL_NETZTRAFOS_04, 40);
        fnetz->addiere_vdn_scheinleistungwert(E_VDN_SL_NETZTRAFOS_10, 10);
        CVersorgungsstufen& vu = stufe(st, "01.02.2016 10:00:00", "01.02.2016 10:30:00");
        // The estimate is used when the count is marked as calculated; with the mark off, a
        // missing count stays missing.
        vu.setze_anz_unterbr_kunden_berechnet(true);
        vu.setze_anz_unterbr_stationen_direkt(3);
        return vu;
    }
    // Refers to the network of the latest oe_ms_stufe call and is null before it. The shared
    // ownership keeps the object alive after the network list has been cleared.
    std::shared_ptr<CGGDatensatz> fnetz;
};

// Classes 1, 3 and 5 have upper limits of 60, 180 and 300 seconds that include the limit itself;
// 2, 4 and 6 begin one second later. Class 0 holds from 2 seconds on. A stage is therefore in
// several classes at once: 181 seconds gives 0, 2, 4 and 5.
TEST_F(VuWerteTest, DurationClassesAtTheirBoundaries)
{
    struct Fall {
        const char* ende;
        uint32_t sekunden;
        std::vector<int> klassen;  // classes that hold
    };
    const char* beginn = "01.02.2020 10:00:00";
    for (const Fall& f : {Fall{"01.02.2020 10:00:01", 1, {1, 3, 5}}, Fall{"01.02.2020 10:00:02", 2, {0, 1, 3, 5}},
                          Fall{"01.02.2020 10:01:00", 60, {0, 1, 3, 5}}, Fall{"01.02.2020 10:01:01", 61, {0, 2, 3, 5}},
                          Fall{"01.02.2020 10:03:00", 180, {0, 2, 3, 5}}, Fall{"01.02.2020 10:03:01", 181, {0, 2, 4, 5}},
                          Fall{"01.02.2020 10:05:00", 300, {0, 2, 4, 5}}, Fall{"01.02.2020 10:05:01", 301, {0, 2, 4, 6}}}) {
        // The duration comes from the stage's own times, so no fault is needed.
        CVersorgungsstufen vu(nullptr);
        vu.setze_beginn_direkt(CZeitVDN(beginn));
        vu.setze_ende_direkt(CZeitVDN(f.ende));
        EXPECT_EQ(vu.gib_dauer_sekunden(), f.sekunden) << f.ende;
        // -1 and 7 lie just outside the classes and must give false for each duration.
        for (int k = -1; k <= 7; ++k) {
            const bool soll = std::find(f.klassen.begin(), f.klassen.end(), k) != f.klassen.end();
            EXPECT_EQ(vu.ist_dauer_in_klasse(k), soll) << f.ende << " class " << k;
        }
    }
    // End before begin, or a time missing: 0 seconds and in no class.
    for (const char* ende : {"01.02.2020 09:59:00", static_cast<const char*>(nullptr)}) {
        CVersorgungsstufen vu(nullptr);
        vu.setze_beginn_direkt(CZeitVDN(beginn));
        // With a null text the end is left unset, which covers the second of the two cases.
        if (ende) vu.setze_ende_direkt(CZeitVDN(ende));
        EXPECT_EQ(vu.gib_dauer_sekunden(), 0u);
        // Zero seconds would satisfy the upper limits of classes 1, 3 and 5 by arithmetic alone,
        // so a missing duration has to be excluded explicitly.
        for (int k : {0, 1, 3, 5}) EXPECT_FALSE(vu.ist_dauer_in_klasse(k));
    }
}

TEST_F(VuWerteTest, RelevantDurationIsTheSpanOfTheVdnRelevantStages)
{
    CStoerung& st = stoerung(0, 1, 2020);
    CVersorgungsstufen& a = stufe(st, "01.02.2020 10:00:00", "01.02.2020 10:01:00");
    CVersorgungsstufen& b = stufe(st, "01.02.2020 10:02:00", "01.02.2020 10:04:00");
    // Three hours long and outside the span of the others. If it counted, the span would be 10800
    // seconds and class 6 would hold.
    CVersorgungsstufen& aus = stufe(st, "01.02.2020 09:00:00", "01.02.2020 12:00:00");
    aus.setze_vdnrelevant(false);
    // 10:00 to 10:04: 240 s, also for the stage of 60 s; the stage that is
    // not VDN-relevant widens nothing but is asked the same.
    for (CVersorgungsstufen* v : {&a, &b, &aus}) {
        EXPECT_TRUE(v->ist_dauer_relevant(4));
        EXPECT_FALSE(v->ist_dauer_relevant(6));
    }
    // With the setting on, each stage is judged by its own duration: 60 seconds for the first, so
    // class 1 and not 4, and three hours for the last one, so class 6.
    einstellung("/Orvesta/Disqualgrenze VUStufe", true);
    EXPECT_FALSE(a.ist_dauer_relevant(4));
    EXPECT_TRUE(a.ist_dauer_relevant(1));
    EXPECT_TRUE(aus.ist_dauer_relevant(6));
    einstellung("/Orvesta/Disqualgrenze VUStufe", false);
    // An hour long by its own times, but without a fault there are no stages to form a span, so
    // the answer is false even for class 0.
    CVersorgungsstufen ohne(nullptr);
    ohne.setze_beginn_direkt(CZeitVDN("01.02.2020 10:00:00"));
    ohne.setze_ende_direkt(CZeitVDN("01.02.2020 11:00:00"));
    EXPECT_FALSE(ohne.ist_dauer_relevant(0));
    // A stage without an end has no relevant duration, although its fault still has complete
    // stages that span 240 seconds.
    CVersorgungsstufen& ohne_ende = stufe(st, "01.02.2020 10:00:00", nullptr);
    EXPECT_FALSE(ohne_ende.ist_dauer_relevant(0));
}

// Within one check run the seconds are remembered by the stage times and the
// setting is read once: a changed time counts at once, a changed setting from
// the next run on; a nested run shares the outer one.
TEST_F(VuWerteTest, CheckRunFollowsChangedTimesAndTheSettingOfTheNextRun)
{
    CStoerung& st = stoerung(0, 1, 2020);
    CVersorgungsstufen& a = stufe(st, "01.02.2020 10:00:00", "01.02.2020 10:01:00");
    CVersorgungsstufen& b = stufe(st, "01.02.2020 10:02:00", "01.02.2020 10:04:00");
    {
        // The run lasts as long as this object, so the enclosing braces set its extent.
        const vu_auswahl::CPruefLauf lauf;
        // This first question fixes the setting for the run. It also works out the span of 240
        // seconds that the following changes must not leave behind as a stale answer.
        EXPECT_TRUE(a.ist_dauer_relevant(4));
        EXPECT_EQ(b.gib_dauer_sekunden(), 120u);
        b.setze_ende_direkt(CZeitVDN("01.02.2020 10:02:30"));
        // 10:00 to 10:02:30 is 150 s.
        EXPECT_FALSE(a.ist_dauer_relevant(4));
        EXPECT_TRUE(a.ist_dauer_relevant(2));
        EXPECT_EQ(b.gib_dauer_sekunden(), 30u);
        // Back to times already seen in this run: the answers must be those of the first questions
        // and not those of the span in between.
        b.setze_ende_direkt(CZeitVDN("01.02.2020 10:04:00"));
        EXPECT_TRUE(a.ist_dauer_relevant(4));
        EXPECT_EQ(b.gib_dauer_sekunden(), 120u);
        // More spans than it remembers, then the first ones again.
        for (int m = 10; m < 30; ++m) {
            b.setze_ende_direkt(CZeitVDN("01.02.2020 10:" + std::to_string(m) + ":00"));
            EXPECT_EQ(b.gib_dauer_sekunden(), static_cast<uint32_t>((m - 2) * 60)) << m;
        }
        b.setze_ende_direkt(CZeitVDN("01.02.2020 10:04:00"));
        EXPECT_EQ(b.gib_dauer_sekunden(), 120u);
        // Changed in the middle of the run. By the stage's own 60 seconds class 4 would be false,
        // so the true answers that follow show that the old setting is still in force.
        einstellung("/Orvesta/Disqualgrenze VUStufe", true);
        // Read at the run's first question: still the span.
        EXPECT_TRUE(a.ist_dauer_relevant(4));
        {
            // If the nested run read the setting anew, the next answer would turn false.
            const vu_auswahl::CPruefLauf innen;
            EXPECT_TRUE(a.ist_dauer_relevant(4));
        }
    }
    {
        // A run started after the previous one has ended reads the setting again and now judges
        // the stage by its own 60 seconds.
        const vu_auswahl::CPruefLauf lauf;
        EXPECT_FALSE(a.ist_dauer_relevant(4));
        EXPECT_TRUE(a.ist_dauer_relevant(1));
    }
    // Outside a run nothing is held back: the change of the setting between these two questions
    // takes effect at once.
    EXPECT_FALSE(a.ist_dauer_relevant(4));
    einstellung("/Orvesta/Disqualgrenze VUStufe", false);
    EXPECT_TRUE(a.ist_dauer_relevant(4));
}

// A stage counts when it is relevant and its fault's year is 2013 or later; 2012 is rejected. Type
// 1 counts at low and high voltage but not at group 2.
TEST_F(VuWerteTest, CountingInterruptionByYearLevelAndType)
{
    struct Fall {
        int spg;
        uint32_t jahr;
        int typ;
        bool relevant;
        bool zaehlt;
    };
    for (const Fall& f : {Fall{0, 2013, 0, true, true}, Fall{0, 2012, 0, true, false}, Fall{0, 2013, 0, false, false},
                          Fall{2, 2013, 1, true, false}, Fall{0, 2013, 1, true, true}, Fall{5, 2013, 1, true, true}}) {
        CStoerung& st = stoerung(0, f.spg, f.jahr);
        // The stage dates stay in 2013 for each case, also for the fault of 2012, so it is the
        // fault's year that decides.
        CVersorgungsstufen& vu = stufe(st, "01.02.2013 10:00:00", "01.02.2013 10:02:00");
        vu.setze_vutyp(f.typ);
        vu.setze_vdnrelevant(f.relevant);
        EXPECT_EQ(vu.ist_zaehlende_unterbrechung(), f.zaehlt) << f.spg << " " << f.jahr << " " << f.typ;
    }
    // Long enough to be an interruption, but without a fault there is neither a year nor a voltage
    // group to judge by.
    CVersorgungsstufen ohne(nullptr);
    ohne.setze_beginn_direkt(CZeitVDN("01.02.2013 10:00:00"));
    ohne.setze_ende_direkt(CZeitVDN("01.02.2013 11:00:00"));
    EXPECT_FALSE(ohne.ist_zaehlende_unterbrechung());
}

TEST_F(VuWerteTest, CustomerEstimateOfTheAustrianMediumVoltageExample)
{
    CVersorgungsstufen& vu = oe_ms_stufe();
    // 3 x 1000 x 40 / (10 + 40) / 50 = 48.
    EXPECT_EQ(vu.gib_anz_unterbr_kunden_geregelt(), 48u);
    // An entered count of zero is treated like a missing one, so the estimate still applies.
    vu.setze_anz_unterbr_kunden_direkt(0);
    EXPECT_EQ(vu.gib_anz_unterbr_kunden_geregelt(), 48u);
    // A positive entry replaces the estimate.
    vu.setze_anz_unterbr_kunden_direkt(12);
    EXPECT_EQ(vu.gib_anz_unterbr_kunden_geregelt(), 12u);
    vu.setze_anz_unterbr_kunden_direkt(NG);
    // The lost customer-minutes use the estimate as well: 30 minutes x 48 = 1440.
    EXPECT_DOUBLE_EQ(vu.gib_ausgef_kundenmin(), 30.0 * 48);
    vu.setze_anz_unterbr_kunden_berechnet(false);
    EXPECT_EQ(vu.gib_anz_unterbr_kunden_geregelt(), NG);
    vu.setze_anz_unterbr_kunden_berechnet(true);
    // For a stage of type 1 no estimate is made, even with the calculated mark on.
    vu.setze_vutyp(1);
    EXPECT_EQ(vu.gib_anz_unterbr_kunden_geregelt(), NG);
}

// Each case takes away one input of the estimate. The result must then be the not-set number and
// not zero, because zero would read as "nobody was interrupted". A recorded customer number of 0
// is treated in the same way.
TEST_F(VuWerteTest, CustomerEstimateNotDeterminable)
{
    struct Fall {
        const char* was;
        // Plain function pointers are enough here because the lambdas capture nothing.
        void (*aendere)(CGGDatensatz&, CVersorgungsstufen&);
        uint32_t erwartet;
    };
    const Fall faelle[] = {
        {"no stations", [](CGGDatensatz&, CVersorgungsstufen& v) { v.setze_anz_unterbr_stationen_direkt(NG); }, NG},
        {"no customers recorded", [](CGGDatensatz& n, CVersorgungsstufen&) { n.setze_vdn_netzwert(2, NGD); }, NG},
        {"no customers", [](CGGDatensatz& n, CVersorgungsstufen&) { n.setze_vdn_netzwert(2, 0); }, NG},
        {"no local stations", [](CGGDatensatz& n, CVersorgungsstufen&) { n.loesche_vdn_stationstypwerte(); }, NG},
        {"no 0.4 kV power", [](CGGDatensatz& n, CVersorgungsstufen&) { n.loesche_vdn_scheinleistungwerte(); }, NG},
        // S7 not recorded is no term: 3 x 1000 / 50 = 60.
        {"no 10 kV power",
         [](CGGDatensatz& n, CVersorgungsstufen&) {
             // Removal clears both recorded powers, so the 0.4 kV value has to be added again to
             // leave the 10 kV value as the single one missing.
             n.loesche_vdn_scheinleistungwerte();
             n.addiere_vdn_scheinleistungwert(E_VDN_SL_NETZTRAFOS_04, 40);
         },
         60},
        {"no network", [](CGGDatensatz&, CVersorgungsstufen&) { gib_netzliste().clear(); }, NG},
    };
    for (const Fall& f : faelle) {
        CVersorgungsstufen& vu = oe_ms_stufe();
        // The case that clears the network list is still given a valid object, since fnetz shares
        // its ownership.
        f.aendere(*fnetz, vu);
        EXPECT_EQ(vu.gib_anz_unterbr_kunden_geregelt(), f.erwartet) << f.was;
        // A count that cannot be determined gives minutes that are not set, never the marker
        // multiplied by 30. For the count of 60 the result is 1800.
        EXPECT_EQ(vu.gib_ausgef_kundenmin(), f.erwartet == NG ? NGD : 30.0 * f.erwartet) << f.was;
        // The next case builds its own network; one left over from this case could answer in its
        // place.
        gib_netzliste().clear();
    }
}

TEST_F(VuWerteTest, CustomerEstimateOfOtherLevelsAndSchemes)
{
    // 30 kV: A = S7 + S8 = 10 + 30: 3 x 1000 x 40 / 80 / 50 = 30.
    CVersorgungsstufen& ms30 = oe_ms_stufe(E_SPG_30KV);
    // The 30 kV level also takes in the transformers from 20 kV. At the default level the estimate
    // was 48; the larger total lowers the share of the 0.4 kV power from 40 / 50 to 40 / 80.
    fnetz->addiere_vdn_scheinleistungwert(E_VDN_SL_NETZTRAFOS_20, 30);
    EXPECT_EQ(ms30.gib_anz_unterbr_kunden_geregelt(), 30u);

    // High voltage: S / SA x N = 3 / 8 x 1000 = 375.
    CStoerung& hs = stoerung(3, E_SPG_110KV, 2016);
    auto n = netz(hs, 3);
    n->addiere_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN, 1000);
    // No transformer power is recorded for this network; at high voltage the ratio of stations is
    // enough.
    n->addiere_vdn_stationstypwert(0, 8);
    CVersorgungsstufen& h = stufe(hs, "01.02.2016 10:00:00", "01.02.2016 10:30:00");
    h.setze_anz_unterbr_kunden_berechnet(true);
    h.setze_anz_unterbr_stationen_direkt(3);
    EXPECT_EQ(h.gib_anz_unterbr_kunden_geregelt(), 375u);

    // Low voltage in an Austrian scheme, and every fault outside them, keep
    // the entered count, also when it is not set.
    for (int modus : {2, 0, 1, 4}) {
        // Mode 2 is tested at low voltage because its medium voltage would be estimated; the other
        // modes are tested at medium voltage to show that the level alone does not bring an
        // estimate.
        CStoerung& st = stoerung(modus, modus == 2 ? 0 : 2, 2016);
        netz(st, modus)->addiere_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN, 1000);
        CVersorgungsstufen& vu = stufe(st, "01.02.2016 10:00:00", "01.02.2016 10:30:00");
        // The calculated mark and the station count are both present, so a missing estimate can
        // only come from the mode or the level.
        vu.setze_anz_unterbr_kunden_berechnet(true);
        vu.setze_anz_unterbr_stationen_direkt(3);
        EXPECT_EQ(vu.gib_anz_unterbr_kunden_geregelt(), NG) << modus;
        vu.setze_anz_unterbr_kunden_direkt(7);
        EXPECT_EQ(vu.gib_anz_unterbr_kunden_geregelt(), 7u) << modus;
    }
    CVersorgungsstufen ohne(nullptr);
    ohne.setze_anz_unterbr_kunden_direkt(7);
    // Without a fault the result is 0: neither the entered 7 nor the not-set number.
    EXPECT_EQ(ohne.gib_anz_unterbr_kunden_geregelt(), 0u);
}

TEST_F(VuWerteTest, CustomerEstimateFromPower)
{
    // With this setting on, the estimate uses the interrupted power in place of the stations,
    // which would have given 48.
    einstellung("/Orvesta/Netzbenutzererfassung durch Leistung", true);
    CVersorgungsstufen& vu = oe_ms_stufe();
    // P0 of the Austrian 20 kV network: S13 + S6 + S7 = 0 + 40 + 10.
    vu.setze_unterbr_scheinleistung_direkt(5.0);
    EXPECT_EQ(vu.gib_anz_unterbr_kunden_geregelt(), 100u);  // 5 / 50 x 1000
    vu.setze_unterbr_scheinleistung_direkt(NGD);
    // Without an entered power there is no falling back to the three stations: the count is not
    // set.
    EXPECT_EQ(vu.gib_anz_unterbr_kunden_geregelt(), NG);
}

TEST_F(VuWerteTest, ApparentPowerEnteredOrFromStations)
{
    einstellung("/Orvesta/Unterbrocheneenergie", false);
    struct Fall {
        uint32_t jahr;
        int typ;
        double erwartet;
    };
    // S5 = 20, S13 = 6, ONS = 10, KS = 4; scheme A with the setting off:
    // ST = ONS + KS = 14. Two stations.
    for (const Fall& f : {Fall{2005, 0, 2 * 26.0 / 14}, Fall{2006, 0, 2 * 20.0 / 10}, Fall{2006, 1, 2 * 6.0 / 4}}) {
        gib_netzliste().clear();
        CStoerung& st = stoerung(0, 2, f.jahr);
        auto n = netz(st, 0);
        n->addiere_vdn_scheinleistungwert(E_VDN_SL_NETZTRAFOS, 20);
        n->addiere_vdn_scheinleistungwert(E_VDN_SL_KUNDENTRAFOS, 6);
        n->addiere_vdn_stationstypwert(E_VDN_ST_ORTSNETZSTATIONEN, 10);
        n->addiere_vdn_stationstypwert(E_VDN_ST_KUNDENSTATIONEN, 4);
        // The first stage has stations and no power, which makes the fault count stations. This
        // applies to its other stages too.
        CVersorgungsstufen& erste = stufe(st, "01.02.2006 10:00:00", "01.02.2006 10:30:00");
        erste.setze_anz_unterbr_stationen_direkt(2);
        erste.setze_vutyp(f.typ);
        CVersorgungsstufen& zweite = stufe(st, "01.02.2006 10:00:00", "01.02.2006 10:06:00");
        // This entered power must not come back from the getter, because the fault estimates its
        // powers from stations.
        zweite.setze_unterbr_scheinleistung_direkt(9.0);
        zweite.setze_vutyp(f.typ);
        EXPECT_FALSE(st.ist_mva_erfassung());
        EXPECT_DOUBLE_EQ(erste.gib_unterbr_scheinleistung(), f.erwartet) << f.jahr << " " << f.typ;
        EXPECT_DOUBLE_EQ(erste.gib_ausgef_mvamin(), 30.0 * f.erwartet) << f.jahr << " " << f.typ;
        // The second stage has no stations: nothing to estimate from.
        EXPECT_EQ(zweite.gib_unterbr_scheinleistung(), NGD);
        EXPECT_EQ(zweite.gib_ausgef_mvamin(), NGD);
        // Lost station-minutes entered: scaled by R / C.
        zweite.setze_ausgef_stationenmin(12.0);
        // The entered 12 station-minutes are multiplied by the power per station. For 2006 and
        // type 0 that is 12 x 20 / 10 = 24, without the stage having a station count.
        EXPECT_DOUBLE_EQ(zweite.gib_ausgef_mvamin(), 12.0 * f.erwartet / 2);
    }
    // Not-set rated power of the network transformers is no term.
    gib_netzliste().clear();
    CStoerung& alt = stoerung(0, 2, 2005);
    auto n = netz(alt, 0);
    n->addiere_vdn_scheinleistungwert(E_VDN_SL_KUNDENTRAFOS, 6);
    n->addiere_vdn_stationstypwert(E_VDN_ST_ORTSNETZSTATIONEN, 3);
    CVersorgungsstufen& a = stufe(alt, "01.02.2005 10:00:00", "01.02.2005 10:30:00");
    a.setze_anz_unterbr_stationen_direkt(1);
    // With the network transformers not recorded, the customer transformers alone are left: 1 x 6
    // / 3 = 2.
    EXPECT_DOUBLE_EQ(a.gib_unterbr_scheinleistung(), 2.0);
    // With no power recorded the estimate is not set; counting it as zero would claim that no
    // power was lost.
    n->loesche_vdn_scheinleistungwerte();
    EXPECT_EQ(a.gib_unterbr_scheinleistung(), NGD);
    EXPECT_EQ(a.gib_ausgef_mvamin(), NGD);
    // The opposite gap: power but no stations. The divisor is missing, so the result is not set
    // instead of a division by zero.
    n->loesche_vdn_stationstypwerte();
    n->addiere_vdn_scheinleistungwert(E_VDN_SL_KUNDENTRAFOS, 6);
    EXPECT_EQ(a.gib_unterbr_scheinleistung(), NGD);

    // First stage with power and without stations: every stage as entered.
    CStoerung& st = stoerung(0, 2, 2016);
    netz(st, 0)->addiere_vdn_stationstypwert(E_VDN_ST_ORTSNETZSTATIONEN, 10);
    CVersorgungsstufen& erste = stufe(st, "01.02.2016 10:00:00", "01.02.2016 10:30:00");
    // Power without stations in the first stage turns the whole fault to capture by power.
    erste.setze_unterbr_scheinleistung_direkt(4.0);
    CVersorgungsstufen& zweite = stufe(st, "01.02.2016 10:00:00", "01.02.2016 10:06:00");
    zweite.setze_anz_unterbr_stationen_direkt(2);
    EXPECT_TRUE(st.ist_mva_erfassung());
    EXPECT_EQ(erste.gib_unterbr_scheinleistung(), 4.0);
    EXPECT_DOUBLE_EQ(erste.gib_ausgef_mvamin(), 120.0);
    // The second stage has two stations, but in this capture they are not turned into a power, so
    // both its power and its minutes stay not set.
    EXPECT_EQ(zweite.gib_unterbr_scheinleistung(), NGD);
    EXPECT_EQ(zweite.gib_ausgef_mvamin(), NGD);
    // Entered MVA-minutes replace the derived 4 x 30 = 120.
    erste.setze_ausgef_mvamin(7.0);
    EXPECT_EQ(erste.gib_ausgef_mvamin(), 7.0);
    CVersorgungsstufen ohne(nullptr);
    ohne.setze_unterbr_scheinleistung_direkt(4.0);
    EXPECT_EQ(ohne.gib_unterbr_scheinleistung(), NGD);
    EXPECT_EQ(ohne.gib_ausgef_mvamin(), NGD);
}

// Modes 2 and 3 capture apparent power with the setting off and customer number 0. Modes 0 and 1
// do so here for the customer numbers 2 and 20, and mode 1 also through the setting.
TEST_F(VuWerteTest, ApparentPowerCaptureByScheme)
{
    einstellung("/Orvesta/Unterbrocheneenergie", false);
    struct Fall {
        int modus;
        unsigned kunde;
        bool erwartet;
    };
    for (const Fall& f : {Fall{2, 0, true}, Fall{3, 0, true}, Fall{0, 2, true}, Fall{1, 20, true}, Fall{0, 0, false},
                          Fall{4, 0, false}}) {
        kunde(f.kunde);
        CStoerung& st = stoerung(f.modus, 2, 2016);
        EXPECT_EQ(st.ist_mva_erfassung(), f.erwartet) << f.modus << " " << f.kunde;
    }
    // Back to a neutral customer number, so that the setting alone can cause the last result.
    kunde(0);
    einstellung("/Orvesta/Unterbrocheneenergie", true);
    EXPECT_TRUE(stoerung(1, 2, 2016).ist_mva_erfassung());
}

TEST_F(VuWerteTest, LostMinutes)
{
    CStoerung& st = stoerung(1, 0, 2016);
    CVersorgungsstufen& vu = stufe(st, "01.02.2016 10:00:00", "01.02.2016 10:10:00");
    // Missing input is not treated alike: without a power the MW-minutes are 0, while
    // customer-minutes and station-minutes are not set.
    EXPECT_EQ(vu.gib_ausgef_mwmin(), 0.0);
    EXPECT_EQ(vu.gib_ausgef_kundenmin(), NGD);
    EXPECT_EQ(vu.gib_ausgef_stationenmin(), NGD);
    vu.setze_unterbr_wirkleistung_direkt(1.5);
    vu.setze_anz_unterbr_kunden_direkt(4);
    vu.setze_anz_unterbr_stationen_direkt(2);
    // Each value is multiplied by the 10 minutes of the stage: 1.5 gives 15, 4 customers give 40,
    // 2 stations give 20.
    EXPECT_DOUBLE_EQ(vu.gib_ausgef_mwmin(), 15.0);
    EXPECT_DOUBLE_EQ(vu.gib_ausgef_kundenmin(), 40.0);
    EXPECT_DOUBLE_EQ(vu.gib_ausgef_stationenmin(), 20.0);
    // Once entered, the minutes are returned as they are, whatever the count and the duration
    // would give.
    vu.setze_ausgef_mwmin(3.0);
    vu.setze_ausgef_kundenmin(5.0);
    vu.setze_ausgef_stationenmin(6.0);
    EXPECT_EQ(vu.gib_ausgef_mwmin(), 3.0);
    EXPECT_EQ(vu.gib_ausgef_kundenmin(), 5.0);
    EXPECT_EQ(vu.gib_ausgef_stationenmin(), 6.0);
    CVersorgungsstufen& ohne_ende = stufe(st, "01.02.2016 10:00:00", nullptr);
    ohne_ende.setze_unterbr_wirkleistung_direkt(1.5);
    // Without an end the duration is 0, and so are the MW-minutes, even though a power is entered.
    EXPECT_EQ(ohne_ende.gib_ausgef_mwmin(), 0.0);
}

TEST_F(VuWerteTest, StageTypePredicates)
{
    struct Fall {
        int modus;
        int typ;
        bool netztrafo, lv_trafo, weiterverteiler, lv_abgang;
    };
    // In modes 0, 1 and 4 the type decides which one predicate holds. In modes 2 and 3 a stage
    // counts as a network transformer although its type is 1 or 4.
    for (const Fall& f : {Fall{0, 0, true, false, false, false}, Fall{1, 1, false, true, false, false},
                          Fall{4, 2, false, false, true, false}, Fall{0, 4, false, false, false, true},
                          Fall{2, 1, true, false, false, false}, Fall{3, 4, true, false, false, false}}) {
        CStoerung& st = stoerung(f.modus, 2, 2016);
        CVersorgungsstufen& vu = stufe(st, nullptr, nullptr);
        vu.setze_vutyp(f.typ);
        EXPECT_EQ(vu.ist_netztrafo_stufe(), f.netztrafo) << f.modus << " " << f.typ;
        EXPECT_EQ(vu.ist_letztverbraucher_trafo(), f.lv_trafo) << f.modus << " " << f.typ;
        EXPECT_EQ(vu.ist_weiterverteiler(), f.weiterverteiler) << f.modus << " " << f.typ;
        EXPECT_EQ(vu.ist_lv_abgang(), f.lv_abgang) << f.modus << " " << f.typ;
    }
    CVersorgungsstufen ohne(nullptr);
    ohne.setze_vutyp(1);
    // Without a fault no mode can override the type, so type 1 has its plain meaning.
    EXPECT_TRUE(ohne.ist_letztverbraucher_trafo());
    EXPECT_FALSE(ohne.ist_naturkatastrophe());
    CStoerung& oe = stoerung(2, 2, 2016);
    CVersorgungsstufen& vu = stufe(oe, nullptr, nullptr);
    EXPECT_FALSE(vu.ist_naturkatastrophe());
    oe.setze_naturkatastrophe(CQString("Hochwasser"));
    EXPECT_TRUE(vu.ist_naturkatastrophe());
    // The same text as in the mode 2 fault, but under mode 0 it does not make the stage a natural
    // disaster.
    CStoerung& a = stoerung(0, 2, 2016);
    a.setze_naturkatastrophe(CQString("Hochwasser"));
    EXPECT_FALSE(stufe(a, nullptr, nullptr).ist_naturkatastrophe());

    // Starts from a type that neither call below produces, so the results show that the standard
    // type was really set.
    vu.setze_vutyp(3);
    vu.setze_vutyp_standard(true);
    EXPECT_EQ(vu.gib_vutyp(), 1);
    vu.setze_vutyp_standard(false);
    EXPECT_EQ(vu.gib_vutyp(), 0);
    CStoerung& ns = stoerung(0, 0, 2016);
    CVersorgungsstufen& n = stufe(ns, nullptr, nullptr);
    // At low voltage the standard type is 0 even when true is passed; at medium voltage the same
    // call gave 1.
    n.setze_vutyp_standard(true);
    EXPECT_EQ(n.gib_vutyp(), 0);
}

TEST_F(VuWerteTest, PowerAndCountSettersRunTheCheckOnlyOnAChange)
{
    CStoerung& st = stoerung(1, 2, 2016);
    CVersorgungsstufen& vu = stufe(st, "01.02.2016 10:00:00", "01.02.2016 10:10:00");
    // A negative power is stored as not set. The check still runs, although the stored value was
    // not set before as well.
    vu.setze_unterbr_wirkleistung(-5, false);
    EXPECT_EQ(vu.gib_unterbr_wirkleistung_direkt(), NGD);
    EXPECT_EQ(fpruefungen, 1);
    vu.setze_unterbr_wirkleistung(2.5, false);
    EXPECT_EQ(fpruefungen, 2);
    vu.setze_unterbr_wirkleistung(2.5, false);  // unchanged: no check
    EXPECT_EQ(fpruefungen, 2);
    // With true as the second argument the new value is stored but the check does not run, so the
    // counter stays at 2. The given zero ends up as not set.
    vu.setze_unterbr_wirkleistung(0, true);
    EXPECT_EQ(vu.gib_unterbr_wirkleistung_direkt(), NGD);
    EXPECT_EQ(fpruefungen, 2);

    vu.setze_unterbr_scheinleistung(3.0, false);
    EXPECT_EQ(vu.gib_unterbr_scheinleistung_direkt(), 3.0);
    EXPECT_EQ(fpruefungen, 3);
    vu.setze_unterbr_scheinleistung(3.0, false);
    EXPECT_EQ(fpruefungen, 3);
    // The negative value removes the stored 3.0, and this change runs the check again.
    vu.setze_unterbr_scheinleistung(-1.0, false);
    EXPECT_EQ(vu.gib_unterbr_scheinleistung_direkt(), NGD);
    EXPECT_EQ(fpruefungen, 4);

    vu.setze_anz_unterbr_stationen(4, false);
    // The repeated call brings the value already stored, so the two calls together add one check.
    vu.setze_anz_unterbr_stationen(4, false);
    EXPECT_EQ(vu.gib_anz_unterbr_stationen_direkt(), 4u);
    EXPECT_EQ(fpruefungen, 5);
    vu.setze_anz_unterbr_kunden(9, false);
    vu.setze_anz_unterbr_kunden(9, false);
    EXPECT_EQ(fpruefungen, 6);
    // A count can be taken back to not set; with true this also happens without a check.
    vu.setze_anz_unterbr_kunden(NG, true);
    EXPECT_EQ(vu.gib_anz_unterbr_kunden_direkt(), NG);
    EXPECT_EQ(fpruefungen, 6);
}

TEST_F(VuWerteTest, EnteringTheEstimatedValueStoresIt)
{
    CVersorgungsstufen& vu = oe_ms_stufe();
    ASSERT_EQ(vu.gib_anz_unterbr_kunden_geregelt(), 48u);
    // Entering 48 changes nothing in what the getter returns, but it must be stored. The setter
    // therefore has to compare with the entered count, not with the estimated one.
    vu.setze_anz_unterbr_kunden(48, false);
    EXPECT_EQ(vu.gib_anz_unterbr_kunden_direkt(), 48u);
    EXPECT_EQ(fpruefungen, 1);
    // The entry stays when the network changes.
    fnetz->setze_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN, 2000);
    // With 2000 customers the estimate would be 96; the result of 48 proves that the entry is
    // used.
    EXPECT_EQ(vu.gib_anz_unterbr_kunden_geregelt(), 48u);

    einstellung("/Orvesta/Unterbrocheneenergie", false);
    // The network of the first half must not supply values for the fault that follows.
    gib_netzliste().clear();
    CStoerung& st = stoerung(0, 2, 2016);
    auto n = netz(st, 0);
    n->addiere_vdn_scheinleistungwert(E_VDN_SL_NETZTRAFOS, 20);
    n->addiere_vdn_stationstypwert(E_VDN_ST_ORTSNETZSTATIONEN, 10);
    CVersorgungsstufen& s = stufe(st, "01.02.2016 10:00:00", "01.02.2016 10:10:00");
    s.setze_anz_unterbr_stationen_direkt(2);
    ASSERT_DOUBLE_EQ(s.gib_unterbr_scheinleistung(), 4.0);
    // The same rule for the power: 2 x 20 / 10 = 4 is already shown as an estimate, and entering
    // 4.0 must still store it.
    s.setze_unterbr_scheinleistung(4.0, true);
    EXPECT_EQ(s.gib_unterbr_scheinleistung_direkt(), 4.0);
}

TEST_F(VuWerteTest, BeginMovesTheEndAlong)
{
    CStoerung& st = stoerung(1, 2, 2016);
    CVersorgungsstufen& vu = stufe(st, "01.02.2016 08:00:00", nullptr);
    CZeitVDN ende("01.02.2016 09:30:00");
    // Milliseconds are easily lost when an end is computed from whole seconds, so the test gives
    // the end some and expects them back.
    ende.setze_millisek(250);
    vu.setze_ende_direkt(ende);
    // The third argument moves the end along and keeps the duration: the begin goes from 08:00 to
    // 11:00, so the end goes from 09:30 to 12:30.
    vu.setze_beginn(CZeitVDN("01.02.2016 11:00:00"), true, true);
    CZeitVDN soll("01.02.2016 12:30:00");
    soll.setze_millisek(250);
    EXPECT_TRUE(vu.gib_ende_direkt() == soll);
    EXPECT_EQ(vu.gib_ende_direkt().gib_millisek(), 250);
    EXPECT_EQ(fpruefungen, 1);  // the end is set with the check
    // Without the third argument the end stays at 12:30, although it now lies before the begin of
    // 13:00.
    vu.setze_beginn(CZeitVDN("01.02.2016 13:00:00"), true, false);
    EXPECT_EQ(vu.gib_ende_direkt().gib_stunde(), 12);

    CVersorgungsstufen& ohne_ende = stufe(st, "01.02.2016 08:00:00", nullptr);
    // With no end there is no duration to keep, so the end becomes the new begin.
    ohne_ende.setze_beginn(CZeitVDN("01.02.2016 11:00:00"), true, true);
    EXPECT_TRUE(ohne_ende.gib_ende_direkt() == CZeitVDN("01.02.2016 11:00:00"));
    // The end lies an hour before the begin. Keeping that difference would give 10:00; the end is
    // set to the new begin instead.
    CVersorgungsstufen& rueckwaerts = stufe(st, "01.02.2016 08:00:00", "01.02.2016 07:00:00");
    rueckwaerts.setze_beginn(CZeitVDN("01.02.2016 11:00:00"), true, true);
    EXPECT_TRUE(rueckwaerts.gib_ende_direkt() == CZeitVDN("01.02.2016 11:00:00"));
}

TEST_F(VuWerteTest, FaultBeginFollowsItsStagesUnderSchemeA)
{
    struct Fall {
        int modus;
        unsigned kunde;
        const char* neu;
        const char* erwartet;
    };
    // Under modes 0 and 2 the fault's begin follows its single stage, earlier as well as later.
    // With customer number 11 a later stage leaves it at 07:00, and under mode 1 even an earlier
    // stage does.
    for (const Fall& f : {Fall{0, 0, "01.02.2016 06:30:00", "01.02.2016 06:30:00"},
                          Fall{0, 0, "01.02.2016 08:00:00", "01.02.2016 08:00:00"},
                          Fall{2, 0, "01.02.2016 08:00:00", "01.02.2016 08:00:00"},
                          Fall{0, 11, "01.02.2016 08:00:00", "01.02.2016 07:00:00"},
                          Fall{1, 0, "01.02.2016 06:30:00", "01.02.2016 07:00:00"}}) {
        kunde(f.kunde);
        CStoerung& st = stoerung(f.modus, 2, 2016);
        st.setze_ta(CZeitVDN("01.02.2016 07:00:00"));
        CVersorgungsstufen& vu = stufe(st, "01.02.2016 07:00:00", "01.02.2016 09:00:00");
        // The counter runs on through the cases, so each case compares with its own starting
        // value.
        const int vorher = fpruefungen;
        vu.setze_beginn(CZeitVDN(f.neu), false, false);
        EXPECT_EQ(fpruefungen, vorher + 1);
        EXPECT_TRUE(st.gib_ta() == CZeitVDN(f.erwartet)) << f.modus << " " << f.kunde << " " << f.neu;
    }
    kunde(0);
    CStoerung& st = stoerung(0, 2, 2016);
    CVersorgungsstufen& vu = stufe(st, nullptr, nullptr);
    // The stage had no times until now; its first begin also becomes that of the fault.
    vu.setze_beginn(CZeitVDN("01.02.2016 05:00:00"), true, false);
    EXPECT_TRUE(st.gib_ta() == CZeitVDN("01.02.2016 05:00:00"));
    // An earlier relevant stage keeps the fault's begin.
    stufe(st, "01.02.2016 04:00:00", "01.02.2016 06:00:00");
    vu.setze_ende_direkt(CZeitVDN("01.02.2016 09:00:00"));
    vu.setze_beginn(CZeitVDN("01.02.2016 05:30:00"), true, false);
    // The edited stage begins at 05:30, but the fault takes the earliest of its relevant stages
    // and so goes from 05:00 back to 04:00.
    EXPECT_TRUE(st.gib_ta() == CZeitVDN("01.02.2016 04:00:00"));
}

TEST_F(VuWerteTest, ClassCountsAndMinutes)
{
    struct Fall {
        uint32_t jahr;
        int32_t erwartet;
    };
    // In a fault of 2015 a class count given as not set is stored as 0; in one of 2014 it stays
    // not set.
    for (const Fall& f : {Fall{2015, 0}, Fall{2014, 99999999}}) {
        CStoerung& st = stoerung(3, 0, f.jahr);
        CVersorgungsstufen& vu = stufe(st, nullptr, nullptr);
        vu.setze_rt_k_h(99999999);
        EXPECT_EQ(vu.gib_rt_k_h(), f.erwartet) << f.jahr;
    }
    // Without a fault there is no year to apply, so the number is kept as given.
    CVersorgungsstufen ohne(nullptr);
    ohne.setze_rt_r_s(99999999);
    EXPECT_EQ(ohne.gib_rt_r_s(), 99999999);

    CStoerung& st = stoerung(3, 0, 2016);
    CVersorgungsstufen& vu = stufe(st, "01.02.2016 10:00:00", "01.02.2016 10:10:00");
    // The named setters, in class order.
    vu.setze_rt_r_s(1);
    vu.setze_rt_r_i(2);
    vu.setze_rt_r_l(3);
    vu.setze_rt_k_e(4);
    vu.setze_rt_k_h(5);
    vu.setze_rt_k_g(6);
    vu.setze_rt_k_l(7);
    vu.setze_rt_k_s(8);
    for (int k = 0; k < CVersorgungsstufen::ANZAHL_KLASSEN; ++k) EXPECT_EQ(vu.gib_kundenklasse(k), k + 1);
    vu.setze_kundenklasse(7, 99999999);
    // The class minutes are not worked out on reading: this call has to follow a change of counts,
    // times or type.
    vu.berechne_rt_minuten();
    for (int k = 0; k < 7; ++k) EXPECT_DOUBLE_EQ(vu.gib_kundenklasse_min(k), 10.0 * (k + 1)) << k;
    EXPECT_EQ(vu.gib_kundenklasse_min(7), NGD);  // a count not set has no minutes
    // For type 1 the new calculation must also clear the minutes stored by the previous one, not
    // just skip them.
    vu.setze_vutyp(1);
    vu.berechne_rt_minuten();
    for (int k = 0; k < CVersorgungsstufen::ANZAHL_KLASSEN; ++k) EXPECT_EQ(vu.gib_kundenklasse_min(k), NGD);
}

TEST_F(VuWerteTest, PositionAndNeighbours)
{
    CStoerung& st = stoerung(1, 2, 2016);
    // The latest stage is created first, so that the order of creation and the order in time
    // differ. The number follows the times, the previous stage follows the creation.
    CVersorgungsstufen& c = stufe(st, "01.02.2016 12:00:00", "01.02.2016 13:00:00");
    CVersorgungsstufen& a = stufe(st, "01.02.2016 10:00:00", "01.02.2016 11:00:00");
    CVersorgungsstufen& a2 = stufe(st, "01.02.2016 10:00:00", "01.02.2016 11:00:00");
    CVersorgungsstufen& b = stufe(st, "01.02.2016 10:00:00", "01.02.2016 11:30:00");
    EXPECT_EQ(a.gib_stufennummer(), 1);
    // This stage has the same times and values as the one before it. It gets 0 instead of a place,
    // and the count goes on with 2 for the next.
    EXPECT_EQ(a2.gib_stufennummer(), 0);
    EXPECT_EQ(b.gib_stufennummer(), 2);
    EXPECT_EQ(c.gib_stufennummer(), 3);
    EXPECT_EQ(c.gib_vorherige_stufe(), nullptr);
    EXPECT_EQ(a.gib_vorherige_stufe(), &c);
    EXPECT_EQ(b.gib_vorherige_stufe(), &a2);
    // The search returns the first equal stage, so a duplicate leads to its earlier twin, and a
    // stage without one leads to itself.
    EXPECT_EQ(a2.finde_gleiche_stufe(), &a);
    EXPECT_EQ(a.finde_gleiche_stufe(), &a);
    EXPECT_EQ(c.finde_gleiche_stufe(), &c);
    // Without a fault there is no list to look in: the number is 0 and both lookups give null.
    CVersorgungsstufen ohne(nullptr);
    EXPECT_EQ(ohne.gib_stufennummer(), 0);
    EXPECT_EQ(ohne.gib_vorherige_stufe(), nullptr);
    EXPECT_EQ(ohne.finde_gleiche_stufe(), nullptr);
}

TEST_F(VuWerteTest, EmptyStage)
{
    CVersorgungsstufen vu(nullptr);
    EXPECT_TRUE(vu.ist_werte_leer());
    EXPECT_TRUE(vu.ist_leer());
    vu.setze_ausgef_mwmin(5.0);  // the minutes play no part
    EXPECT_TRUE(vu.ist_leer());
    struct Fall {
        const char* was;
        void (*aendere)(CVersorgungsstufen&);
        bool werte_leer;
    };
    // An entered zero is a value, so counts of 0 make a stage not empty. Texts leave
    // ist_werte_leer true but still make ist_leer false.
    const Fall faelle[] = {
        {"begin", [](CVersorgungsstufen& v) { v.setze_beginn_direkt(CZeitVDN("01.02.2016 10:00:00")); }, false},
        {"end", [](CVersorgungsstufen& v) { v.setze_ende_direkt(CZeitVDN("01.02.2016 10:00:00")); }, false},
        {"power", [](CVersorgungsstufen& v) { v.setze_unterbr_wirkleistung_direkt(1); }, false},
        {"apparent", [](CVersorgungsstufen& v) { v.setze_unterbr_scheinleistung_direkt(1); }, false},
        {"customers", [](CVersorgungsstufen& v) { v.setze_anz_unterbr_kunden_direkt(0); }, false},
        {"stations", [](CVersorgungsstufen& v) { v.setze_anz_unterbr_stationen_direkt(0); }, false},
        {"uw", [](CVersorgungsstufen& v) { v.setze_uw(CQString("UW")); }, true},
        {"municipality key", [](CVersorgungsstufen& v) { v.setze_gemeindeschluessel(CQString("1")); }, true},
        {"customer name", [](CVersorgungsstufen& v) { v.setze_lv_name(CQString("M")); }, true},
    };
    for (const Fall& f : faelle) {
        // Each case starts with a new stage, so that a single attribute is responsible for the
        // result.
        CVersorgungsstufen v(nullptr);
        f.aendere(v);
        EXPECT_EQ(v.ist_werte_leer(), f.werte_leer) << f.was;
        EXPECT_FALSE(v.ist_leer()) << f.was;
    }
}

}  // namespace
