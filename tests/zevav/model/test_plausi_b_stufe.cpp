// The stage rules of the scheme B/OB/I check: power, energy and customers
// by voltage level, times against the interruption kind, the value groups,
// the order of the stages and the Austrian counts.
#include "tests/zevav/model/plausi_b_rahmen_testhilfe.h"
#include "zevav/model/vu_pruefung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

namespace {

using plausi_b_rahmen_test::m;
using plausi_b_rahmen_test::PlausiBRahmenBasis;
using plausi_b_rahmen_test::TRENNER;

// The limits appear inside expected messages that are mostly compared as whole texts, so spelling,
// decimal comma and blank have to match exactly. Which of the two applies depends on the year of
// the network: 72,5 kV in the 2023 cases, 36 kV in those of 2005.
const char* const GRENZE = "72,5 kV";
const char* const GRENZE_VOR_2006 = "36 kV";
const char* const GRUPPEN_VOR_2013 = "G0, G1, G2, G3";

// Cases set up a fault with one or more stages, run the check and compare the complete ftext, so
// the expected strings fix the order of the messages as well as their presence. For that reason a
// case also fills values it does not test, just to keep other rules quiet. Where the status of a
// stage or its cleared values matter, they are read back from the stage after the run.
class PlausiBStufeTest : public PlausiBRahmenBasis {
protected:
    // A high-voltage fault of 2023 with one ten-minute stage of 1 MW that
    // passes every stage rule.
    CVersorgungsstufen& hs_stufe(CStoerung& st, const char* beginn = "10:00:00", const char* ende = "10:10:00")
    {
        CVersorgungsstufen& v = vu(st, beginn, ende);
        v.setze_unterbr_wirkleistung_direkt(1);
        return v;
    }
};

TEST_F(PlausiBStufeTest, ActivePowerBelowHighVoltageIsClearedWhereEditable)
{
    struct Fall {
        int typ;
        uint32_t jahr;
        const char* code;
        const char* grenze;
    };
    // The code depends on stage type and year: type 0 gives R33 in 2023 and R33A in 2005, and type
    // 2 gives R125. The limit named in the message moves with the year, not with the type.
    const Fall faelle[] = {{0, 2023, "R33", GRENZE}, {2, 2023, "R125", GRENZE}, {0, 2005, "R33A", GRENZE_VOR_2006}};
    for (const Fall& f : faelle) {
        // The counter is shared by the rounds of the loop, so it has to start from zero for the
        // later comparison with 1 to count this round alone.
        fpruefungen = 0;
        CStoerung& st = fall(1, 2, f.jahr, 1);
        CVersorgungsstufen& v = vu(st, "10:00:00", "10:10:00", f.typ);
        v.setze_unterbr_wirkleistung_direkt(2);
        // Apparent power and customers are filled in so that the stage has valid measures; with
        // both at 0 it would also draw RZ51, as MeasuresOfTheInterruptionByVoltageLevel shows.
        v.setze_unterbr_scheinleistung_direkt(2);
        v.setze_anz_unterbr_kunden_direkt(10);
        EXPECT_FALSE(pruefe(st));
        // Without the power the MW-minutes read as 0: no R34.
        EXPECT_EQ(QString(ftext), m(f.code, {"1", f.grenze})) << f.code;
        EXPECT_EQ(v.gib_unterbr_wirkleistung_direkt(), 99999999.0) << f.code;
        EXPECT_EQ(fpruefungen, 1) << f.code;  // the setter checks again
        // Clearing the wrong value does not rescue the stage: it still counts as failed in this
        // run.
        EXPECT_FALSE(v.ist_status());
    }

    // Write-protected: the power stays and gives MW-minutes as well.
    fpruefungen = 0;
    CStoerung& st = fall(1, 2, 2023, 1);
    // Protection turns off the clearing, and with it the second check. The 2 MW stay in place, ten
    // minutes of them yield MW-minutes, and so R34 follows R33.
    st.setze_schreibstatus(false);
    CVersorgungsstufen& v = vu(st, "10:00:00", "10:10:00");
    v.setze_unterbr_wirkleistung_direkt(2);
    v.setze_unterbr_scheinleistung_direkt(2);
    v.setze_anz_unterbr_kunden_direkt(10);
    EXPECT_FALSE(pruefe(st));
    EXPECT_EQ(QString(ftext), m("R33", {"1", GRENZE}) + m("R34", {"1", GRENZE}));
    EXPECT_EQ(v.gib_unterbr_wirkleistung_direkt(), 2.0);
    EXPECT_EQ(fpruefungen, 0);
}

// The limit is taken once per run: the next run names the network's limit as
// it is then.
TEST_F(PlausiBStufeTest, EachRunNamesTheLimitOfTheNetworkAsItIsThen)
{
    CStoerung& st = fall(1, 2, 2023, 1);
    // Without the write protection the first run would clear the power, and the second would find
    // nothing to report a limit for.
    st.setze_schreibstatus(false);
    CVersorgungsstufen& v = vu(st, "10:00:00", "10:10:00");
    v.setze_unterbr_wirkleistung_direkt(2);
    v.setze_unterbr_scheinleistung_direkt(2);
    v.setze_anz_unterbr_kunden_direkt(10);
    EXPECT_FALSE(pruefe(st));
    EXPECT_TRUE(QString(ftext).contains(m("R33", {"1", GRENZE})));
    // The key is copied, changed and handed back through its setter, while fault and stage stay
    // the same objects. A limit remembered from the first run would therefore show up in the
    // second text.
    CSchluessel vor_2006 = st.gib_gg()->schluessel;
    vor_2006.jahr = 2005;
    st.gib_gg()->setze_schluessel(vor_2006);
    EXPECT_FALSE(pruefe(st));
    EXPECT_TRUE(QString(ftext).contains(m("R33A", {"1", GRENZE_VOR_2006}))) << QString(ftext);
    // Finding the new limit is not enough: the old one must be gone from the text altogether,
    // including from messages other than R33A.
    EXPECT_FALSE(QString(ftext).contains(GRENZE)) << QString(ftext);
}

TEST_F(PlausiBStufeTest, ApparentPowerAtLowVoltageIsReportedAndClearedWhereEditable)
{
    // The messages are the same in both rounds and the stage fails in both. Protection decides
    // just whether the 2 MVA and 3 MVA-minutes survive or are replaced by 99999999.
    for (bool geschuetzt : {false, true}) {
        CStoerung& st = fall(4, 0, 2023, 4);
        st.setze_schreibstatus(!geschuetzt);
        CVersorgungsstufen& v = vu(st, "10:00:00", "10:10:00", 4);
        v.setze_anz_unterbr_kunden_direkt(50);
        v.setze_unterbr_scheinleistung_direkt(2);
        v.setze_ausgef_mvamin(3);
        EXPECT_FALSE(pruefe(st)) << geschuetzt;
        EXPECT_EQ(QString(ftext), m("RZ47") + m("RZ48"));
        EXPECT_FALSE(v.ist_status());
        EXPECT_EQ(v.gib_unterbr_scheinleistung_direkt(), geschuetzt ? 2.0 : 99999999.0);
        EXPECT_EQ(v.gib_ausgef_mvamin_direkt(), geschuetzt ? 3.0 : 99999999.0);
    }
}

TEST_F(PlausiBStufeTest, CustomersOfLowVoltageStagesInSchemeI)
{
    struct Fall {
        const char* was;
        int typ;
        int unterbrechung;
        uint32_t kunden;
        double minuten;
        QString erwartet;
    };
    const QStringList nr_1kv{"1", "1 kV"};
    // These two messages come last, after those on customers and minutes, so the rows with
    // interruption 0 append them at the end.
    const QString ohne = m("R131") + m("R82");  // interruption 0 and a duration
    // The stage type selects the set of rules. Zero minutes on a feeder (type 4) give I156 and
    // zero customers give I154, yet -5 minutes pass there, while the same -5 on a network
    // transformer (type 0) give R23. For a redistributor (type 2) missing values are reported with
    // an interruption but accepted without one, where just the two time messages remain.
    const Fall faelle[] = {
        {"feeder, no minutes", 4, 1, 120, 0, m("I156", nr_1kv)},
        {"feeder, nothing", 4, 1, 0, 0, m("I154", nr_1kv) + m("I156", nr_1kv)},
        {"feeder, negative minutes", 4, 1, 120, -5, QString()},
        {"feeder without interruption", 4, 0, 120, 30, m("I155") + m("I157") + ohne},
        {"network transformer, negative minutes", 0, 1, 120, -5, m("R23", {"1"}, 'a')},
        {"network transformer, no customers", 0, 1, 0, 10, m("R22", {"1"}, 'a')},
        {"network transformer without interruption", 0, 0, 5, 10, m("R30", {"1"}, 'a') + m("R31", {"1"}, 'a') + ohne},
        {"redistributor", 2, 1, 99999999, 99999999.0, m("R83", {"1"}, 'a') + m("R84", {"1"}, 'a')},
        {"redistributor without interruption", 2, 0, 99999999, 99999999.0, ohne},
    };
    for (const Fall& f : faelle) {
        CStoerung& st = fall(4, 0, 2023, 4);
        st.setze_unterbrechung(f.unterbrechung);
        CVersorgungsstufen& v = vu(st, "10:00:00", "10:10:00", f.typ);
        v.setze_anz_unterbr_kunden_direkt(f.kunden);
        v.setze_ausgef_kundenmin(f.minuten);
        pruefe(st);
        // An expected QString() is a null string, but Qt treats it as equal to an empty text, so
        // it serves for "no message".
        EXPECT_EQ(QString(ftext), f.erwartet) << f.was;
    }
}

TEST_F(PlausiBStufeTest, ApparentPowerAndMvaMinutesAtHighVoltage)
{
    for (bool geschuetzt : {false, true}) {
        CStoerung& st = fall(1, 5, 2023, 1);
        st.setze_schreibstatus(!geschuetzt);
        CVersorgungsstufen& v = hs_stufe(st);
        v.setze_ausgef_mvamin(3);
        EXPECT_FALSE(pruefe(st));
        EXPECT_EQ(QString(ftext), m("R36", {"1", GRENZE})) << geschuetzt;
        // The message is the same either way; an editable fault loses the 3 MVA-minutes, a
        // protected one keeps them.
        EXPECT_EQ(v.gib_ausgef_mvamin_direkt(), geschuetzt ? 3.0 : 99999999.0);
    }
    // In 2005 it is the apparent power that is reported, with the older limit in the message. The
    // stage type is changed to 2 after the stage has been built, since the helper has no parameter
    // for it.
    CStoerung& st = fall(1, 5, 2005, 1);
    CVersorgungsstufen& v = hs_stufe(st);
    v.setze_unterbr_scheinleistung_direkt(4);
    v.setze_vutyp(2);
    pruefe(st);
    EXPECT_EQ(QString(ftext), m("R35A", {"1", GRENZE_VOR_2006}));
}

TEST_F(PlausiBStufeTest, MeasuresOfTheInterruptionByVoltageLevel)
{
    {
        CStoerung& st = fall(1, 2, 2023, 1);
        CVersorgungsstufen& v = vu(st, "10:00:00", "10:10:00");
        // A zero does not count as a measure: customers and apparent power are both present as 0,
        // and the stage is still reported with RZ51.
        v.setze_anz_unterbr_kunden_direkt(0);
        v.setze_unterbr_scheinleistung_direkt(0);
        pruefe(st);
        EXPECT_EQ(QString(ftext), m("RZ51"));
        // Two interrupted stations are enough to satisfy the rule although the zeros remain. The
        // same stage is checked again, and the empty result also shows that the text of the first
        // run is not carried over.
        v.setze_anz_unterbr_stationen_direkt(2);
        pruefe(st);
        EXPECT_EQ(QString(ftext), QString());
    }
    {
        CStoerung& st = fall(1, 5, 2023, 1);
        // At high voltage the 1 MW from the helper does not make up for a customer count of 0:
        // RK51 is reported, not RZ51.
        hs_stufe(st).setze_anz_unterbr_kunden_direkt(0);
        pruefe(st);
        EXPECT_EQ(QString(ftext), m("RK51"));
    }
}

TEST_F(PlausiBStufeTest, TimesAgainstTheInterruptionKind)
{
    {
        CStoerung& st = fall(1, 5, 2023, 1);
        // The end lies ten minutes before the begin. R118 objects to the times themselves, R130 to
        // an interruption that has no positive duration.
        hs_stufe(st, "10:10:00", "10:00:00");
        pruefe(st);
        EXPECT_EQ(QString(ftext), m("R118", {"1"}) + m("R130", {"1"}));
    }
    {
        CStoerung& st = fall(1, 5, 2023, 1);
        // The reverse conflict: the times are in order, but a ten-minute stage contradicts
        // interruption 0.
        st.setze_unterbrechung(0);
        vu(st, "10:00:00", "10:10:00");
        pruefe(st);
        EXPECT_EQ(QString(ftext), m("R131") + m("R82"));
    }
    {
        // No interruption code: no interruption-code rule.
        CStoerung& st = fall(1, 5, 2023, 1);
        st.setze_unterbrechung(99999999);
        hs_stufe(st, "10:10:00", "10:00:00");
        hs_stufe(st, nullptr, nullptr);
        pruefe(st);
        // Compared with the first block R130 is missing, since it needs an interruption code,
        // while R118 does not. The message for stage 2 comes before that for stage 1, so the order
        // of the text is not the order of the numbers.
        EXPECT_EQ(QString(ftext), m("R16") + m("R118", {"2"}) + m("R118", {"1"}));
    }
}

TEST_F(PlausiBStufeTest, PlannedInterruptionsBefore2006)
{
    const QStringList grenze_gruppen{GRENZE_VOR_2006, GRUPPEN_VOR_2013};
    const QStringList nr_grenze{"1", GRENZE_VOR_2006};
    {
        CStoerung& st = fall(1, 2, 2005, 1);
        st.setze_anlass_nr(46);  // "G1"
        vu(st, "10:00:00", "10:10:00").setze_anz_unterbr_kunden_direkt(10);
        pruefe(st);
        // The fault-wide messages R56 and R57 come first and name limit and groups; those on the
        // single stage follow and name its number and the limit.
        EXPECT_EQ(QString(ftext), m("R56", grenze_gruppen) + m("R57", grenze_gruppen) +
                                      m("R85A", nr_grenze, 'b', false) + QStringLiteral("b%1/%2") + TRENNER +
                                      m("R87A", nr_grenze));
    }
    {
        // Stations and no power on the first stage: no power capture.
        CStoerung& st = fall(1, 2, 2005, 1);
        st.setze_anlass_nr(46);
        CVersorgungsstufen& v = vu(st, "10:00:00", "10:10:00");
        v.setze_anz_unterbr_kunden_direkt(10);
        v.setze_anz_unterbr_stationen_direkt(3);
        pruefe(st);
        // Set against the block before, R56 and R57 are gone together with the bare placeholder
        // text, but R85A and R87A stay: the three stations do not replace what these two ask for.
        EXPECT_EQ(QString(ftext), m("R85A", nr_grenze, 'b', false) + TRENNER + m("R87A", nr_grenze));
    }
    {
        CStoerung& st = fall(1, 5, 2005, 1);
        st.setze_anlass_nr(46);
        // The high-voltage stage has power but no times. The fault-wide messages R54 and R55 name
        // the groups without a limit, and R81 and R83 point to the stage.
        hs_stufe(st, nullptr, nullptr);
        pruefe(st);
        EXPECT_EQ(QString(ftext), m("R54", {GRUPPEN_VOR_2013}) + m("R55", {GRUPPEN_VOR_2013}) + m("R81", {"1"}) +
                                      m("R83", {"1"}));
    }
}

TEST_F(PlausiBStufeTest, ValueGroupsByStageType)
{
    const QStringList nr_grenze{"1", GRENZE};
    {
        // Type 3 has no message of its own, the stage fails all the same.
        CStoerung& st = fall(1, 2, 2023, 1);
        CVersorgungsstufen& v = vu(st, "10:00:00", "10:10:00", 3);
        v.setze_anz_unterbr_kunden_direkt(10);
        EXPECT_FALSE(pruefe(st));
        EXPECT_EQ(QString(ftext), QStringLiteral("b%1/%2") + TRENNER);
        EXPECT_FALSE(v.ist_status());
    }
    {
        CStoerung& st = fall(1, 2, 2023, 1);
        vu(st, "10:00:00", "10:10:00", 4).setze_anz_unterbr_kunden_direkt(10);
        pruefe(st);
        // A stage of type 4 on this medium-voltage fault gets codes of its own, I150 and I152,
        // although customers are given.
        EXPECT_EQ(QString(ftext), m("I150", nr_grenze) + TRENNER + m("I152", nr_grenze));
    }
    {
        // Interruption 0 at low voltage, write-protected: the power stays.
        CStoerung& st = fall(1, 0, 2023, 1);
        st.setze_unterbrechung(0);
        st.setze_schreibstatus(false);
        vu(st, "10:00:00", "10:10:00").setze_unterbr_wirkleistung_direkt(5);
        pruefe(st);
        EXPECT_EQ(QString(ftext), m("RZ37") + m("R33", nr_grenze) + m("R34", nr_grenze) + m("R131") + m("R82") +
                                      m("R90") + m("R92"));
    }
    // With interruption 0 a stage may carry MW-minutes of exactly 0, but 0.5 already gives R92B.
    // The ten-minute duration causes R131 and R82 in both rounds.
    for (double mwmin : {0.0, 0.5}) {
        CStoerung& st = fall(1, 5, 2023, 1);
        st.setze_unterbrechung(0);
        vu(st, "10:00:00", "10:10:00", 1).setze_ausgef_mwmin(mwmin);
        pruefe(st);
        EXPECT_EQ(QString(ftext), m("R131") + m("R82") + (mwmin > 0 ? m("R92B") : QString())) << mwmin;
    }
}

TEST_F(PlausiBStufeTest, CustomerVersion23WithDetailedCustomerCapture)
{
    kunde(23);
    einstellung("/Orvesta/Kundengenaueerfassung", true);
    CStoerung& st = fall(1, 2, 2023, 1);
    // The cause text "10" is set on top of the customer version and the setting. With the three
    // together the messages are TYVOK85 and TYVOK87, which name 24 kV instead of the 72,5 kV
    // limit.
    st.gib_anlass1()->setze_text("10");
    vu(st, "10:00:00", "10:10:00");
    pruefe(st);
    EXPECT_EQ(QString(ftext), m("RZ51") + m("TYVOK85", {"24 kV"}, 'b', false) + TRENNER +
                                  m("TYVOK87", {"24 kV"}, 'b', false) + TRENNER);
}

TEST_F(PlausiBStufeTest, WorksLoadOfHighVoltageStagesInSchemeI)
{
    // A works load of 0 is treated like the empty value 99999999: both give I145, and 5 passes
    // without any message.
    for (double werkslast : {0.0, 99999999.0, 5.0}) {
        CStoerung& st = fall(4, 5, 2023, 4);
        CVersorgungsstufen& v = hs_stufe(st);
        // The type is set explicitly to 0 after building the stage, because the helper leaves it
        // at its default.
        v.setze_vutyp(0);
        v.setze_werkslast(werkslast);
        pruefe(st);
        EXPECT_EQ(QString(ftext), werkslast == 5.0 ? QString() : m("I145", {"1", GRENZE})) << werkslast;
    }
}

TEST_F(PlausiBStufeTest, StageBeginAgainstFaultBeginAndFirstStageYear)
{
    // The two begins lie one second apart around the begin of the fault. At 09:59:59 the stage
    // starts too early and gives R109; 10:00:00 itself is allowed.
    for (const char* beginn : {"09:59:59", "10:00:00"}) {
        CStoerung& st = fall(1, 5, 2023, 1);
        hs_stufe(st, beginn, "10:10:00");
        pruefe(st);
        EXPECT_EQ(QString(ftext), QString(beginn) == QStringLiteral("10:00:00") ? QString() : m("R109", {"1"}));
    }
    CStoerung& st = fall(1, 5, 2023, 1);
    hs_stufe(st);
    // This stage is added second but begins earlier, so the messages call it number 1: stages are
    // numbered by begin and not by creation. Its year also differs from that of the fault, which
    // adds S01 to R109.
    stufe(st, "31.12.2022 10:00:00", "31.12.2022 10:10:00").setze_unterbr_wirkleistung_direkt(1);
    pruefe(st);
    EXPECT_EQ(QString(ftext), m("R109", {"1"}) + m("S01", {"1"}));
}

TEST_F(PlausiBStufeTest, AustrianCustomerAndStationCounts)
{
    struct Fall {
        bool berechnet;
        bool durch_leistung;
        uint32_t stationen;
        QString erwartet;
    };
    // Customers are not set in any row. If they are not calculated, S01 asks for them; if they
    // are, S05 appears, or S04 when they are to be captured through the power. S03 comes on top
    // when stations are missing, for which 0 and 99999999 count alike.
    const Fall faelle[] = {
        {false, false, 0, m("S01", {}, 'o') + m("S03", {}, 'o')},
        {false, false, 4, m("S01", {}, 'o')},
        {true, false, 4, m("S05", {}, 'o') + TRENNER},
        {true, true, 99999999, m("S04", {}, 'o') + TRENNER + m("S03", {}, 'o')},
    };
    // The Austrian stage check's own rule on empty customer classes off.
    const bool summe_0 = ist_summe_kunden_0_erlaubt();
    setze_summe_kunden_0_erlaubt(true);
    for (const Fall& f : faelle) {
        einstellung("/Orvesta/Netzbenutzererfassung durch Leistung", f.durch_leistung);
        CStoerung& st = fall(3, 2, 2023, 3);
        CVersorgungsstufen& v = vu(st, "10:00:00", "10:10:00", 2);
        v.setze_unterbr_scheinleistung_direkt(2);
        v.setze_anz_unterbr_stationen_direkt(f.stationen);
        v.setze_anz_unterbr_kunden_berechnet(f.berechnet);
        EXPECT_FALSE(pruefe(st));
        EXPECT_EQ(QString(ftext), f.erwartet) << f.berechnet << f.durch_leistung << f.stationen;
    }
    // The switch lives outside the fault, so the earlier value is put back for whatever runs next.
    // The loop uses EXPECT macros, which carry on after a failure, so a wrong text does not skip
    // this line; an ASSERT in the loop would.
    setze_summe_kunden_0_erlaubt(summe_0);
}

TEST_F(PlausiBStufeTest, ApparentPowerAndMvaMinutesComeTogetherFrom2008)
{
    struct Fall {
        uint32_t jahr;
        int typ;
        const char* code;
    };
    // The pair rule has one code per stage type, R152 for type 0 and R153 for type 2. The 2007 row
    // uses the same stage and must stay without either.
    const Fall faelle[] = {{2008, 0, "R152"}, {2008, 2, "R153"}, {2007, 0, nullptr}};
    for (const Fall& f : faelle) {
        CStoerung& st = fall(1, 2, f.jahr, 1);
        // No duration: 2 MVA but 0 MVA-minutes.
        CVersorgungsstufen& v = vu(st, "10:00:00", "10:00:00", f.typ);
        v.setze_unterbr_scheinleistung_direkt(2);
        v.setze_anz_unterbr_kunden_direkt(10);
        pruefe(st);
        // Begin and end are equal, so these three messages on the empty duration appear in all
        // rows; the pair rule can only add to them.
        QString erwartet = m("R118", {"1"}) + m("R130", {"1"}) + m("S00", {"1"});
        if (f.code) erwartet += m(f.code, {"1"}) + TRENNER;
        EXPECT_EQ(QString(ftext).toStdString(), erwartet.toStdString()) << f.jahr << " " << f.typ;
        // The stage fails in 2007 as well, on account of its times, so this line says nothing
        // about the pair rule by itself.
        EXPECT_FALSE(v.ist_status());
    }
}

TEST_F(PlausiBStufeTest, AStageFailingOnlyTheAustrianCheckKeepsItsStatus)
{
    CStoerung& st = fall(3, 2, 2023, 3);
    CVersorgungsstufen& v = vu(st, "10:00:00", "10:10:00", 1);
    // Power, stations and customers are all present so that the general stage rules have nothing
    // to say, leaving OE1 as the sole message.
    v.setze_unterbr_scheinleistung_direkt(2);
    v.setze_anz_unterbr_stationen_direkt(3);
    v.setze_anz_unterbr_kunden_direkt(5);
    EXPECT_FALSE(pruefe(st));
    EXPECT_EQ(QString(ftext), m("OE1", {}, 'o'));
    // The overall result is false while the stage status stays true, so callers cannot derive one
    // from the other.
    EXPECT_TRUE(v.ist_status());
}

}  // namespace

namespace {

// Measures the check alone: the fault and its stages are built once before the clock starts, and
// the same fault is then checked three times. The helper returns the time rather than judging it,
// so the test can compare two sizes.
class PlausiBVieleStufen : public PlausiBRahmenBasis {
protected:
    // Seconds of the fastest of three checks of a medium-voltage fault with
    // n ten-minute stages.
    double sekunden(int modus, uint32_t schema, int n)
    {
        CStoerung& st = fall(modus, 2, 2023, schema);
        for (int i = 0; i < n; ++i) {
            CVersorgungsstufen& v = *st.neue_versorgungsstufe(true);
            CZeitVDN beginn(1, 2, 2023, 10, 0, 0, 0);
            // Begins run backwards: with 1000 stages the first starts 1000 minutes after 10:00 and
            // the last one minute after. Creation order is thus the reverse of begin order, so the
            // check cannot profit from stages that already lie sorted. At ten minutes each,
            // neighbouring stages overlap.
            beginn.addiere_sekunden(60 * (n - i));
            CZeitVDN ende = beginn;
            ende.addiere_sekunden(600);
            v.setze_beginn_direkt(beginn);
            v.setze_ende_direkt(ende);
            v.setze_unterbr_scheinleistung_direkt(1);
            v.setze_anz_unterbr_kunden_direkt(10);
        }
        double beste = 0.0;
        for (int lauf = 0; lauf < 3; ++lauf) {
            // Each run writes into a fresh text; otherwise messages of earlier runs would pile up
            // and make the later ones slower.
            CQString text("");
            // The steady clock never jumps back, unlike the wall clock, which may be adjusted
            // during a run.
            const auto anfang = std::chrono::steady_clock::now();
            plausi_vdn(st, text, false);
            const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - anfang).count();
            // The first run has to set the value, because the initial 0.0 would beat any measured
            // time.
            if (lauf == 0 || s < beste) beste = s;
        }
        return beste;
    }
};

// The rules name each stage by its place in begin order and measure the
// gaps between stages: a check of every scheme grows linearly with the
// stages.
TEST_F(PlausiBVieleStufen, CheckTimeGrowsLinearlyWithTheStages)
{
    for (int modus : {0, 1, 2, 3}) {
        // Scheme number and mode are the same value here; the cast only matches the unsigned
        // parameter.
        const uint32_t schema = static_cast<uint32_t>(modus);
        // Small and large measured in turn, the best of each: a burst of
        // load on the machine hits one round, not the ratio.
        double klein = 0.0, gross = 0.0;
        for (int runde = 0; runde < 2; ++runde) {
            const double k = sekunden(modus, schema, 1000);
            const double g = sekunden(modus, schema, 4000);
            klein = runde == 0 ? k : std::min(klein, k);
            gross = runde == 0 ? g : std::min(gross, g);
        }
        // Linear gives 4, quadratic 16.
        EXPECT_LT(gross / klein, 8.0) << modus << ": " << klein << " s for 1000 stages, " << gross << " s for 4000";
    }
}

}  // namespace
