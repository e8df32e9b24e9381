// The scheme-B rules after the location loop: cause and first location,
// effect and fault type, force majeure and outage-type mix, and the
// scheme-I voltage-dip rules.
#include "tests/zevav/model/plausi_b_testhilfe.h"
#include "zevav/model/plausi_b_nach_stufen.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using plausi_b_test::codes;
using plausi_b_test::Feld;

namespace {

// Cases build a fault with a scheme number, voltage level and year, give it a cause by its
// catalogue index and add locations, then compare the rule codes read back from the message text.
// A Feld attached to a feingabe pointer records what the check does to that input field: mandatory
// state, lock, forced entry or restricted selection, each kept under a number. The assertions must
// query the same number the rule uses, or they look at an untouched slot.
class PlausiBSchlussTest : public plausi_b_test::PlausiBTest {
protected:
    // The codes of the text that begin with the prefix.
    static QStringList mit(const QString& text, const char* prefix)
    {
        // The prefix is joined into the pattern unescaped, so it is read as regular-expression
        // syntax; plain letters such as "OE" or "RI" are fine. The anchor keeps out codes that
        // merely contain these letters further on.
        QStringList c = codes(text).filter(QRegularExpression(QStringLiteral("^") + prefix));
        return c;
    }
};

}  // namespace

TEST_F(PlausiBSchlussTest, FeedbackCauseForcesItsLocationCode)
{
    CStoerung& st = stoerung(1, 2, 2015);
    anlass(st, 42);  // "91"
    st.setze_auswirkung(5);
    // Location 910 differs from the 940 this cause forces, and outage type "1" is set as well, so
    // the run has something to report and both R64 and R61A are expected.
    CVDNFehlerort& l1 = ort(st, "910", "1");
    Feld fehlerort, ausfallart;
    l1.feingabe_fehlerort = &fehlerort;
    l1.feingabe_ausfallart = &ausfallart;
    // The lock is set before the run, so its absence afterwards proves that the check released it.
    // Without this line the last assertion would hold even if the check never touched the lock.
    ausfallart.setze_sperre(2109);
    const QStringList c = codes(pruefe(st));
    EXPECT_TRUE(c.contains("R64"));
    EXPECT_TRUE(c.contains("R61A"));
    EXPECT_EQ(fehlerort.eintrag(280), QString("940"));
    EXPECT_FALSE(ausfallart.gesperrt(2109));

    // Another feedback cause keeps the forced code, a cause outside group R
    // withdraws it.
    anlass(st, 43);
    // The same Feld stays attached through all three runs, so its state carries over. Cause 43
    // adds 960 under 282 while 940 under 280 still stands; the run with cause 26 then has to take
    // back both, not just the latest.
    pruefe(st);
    EXPECT_EQ(fehlerort.eintrag(280), QString("940"));
    EXPECT_EQ(fehlerort.eintrag(282), QString("960"));
    anlass(st, 26);
    pruefe(st);
    EXPECT_EQ(fehlerort.eintrag(280), QString("-"));
    EXPECT_EQ(fehlerort.eintrag(282), QString("-"));
}

TEST_F(PlausiBSchlussTest, CustomerInstallationCauseBySchemeAndYear)
{
    struct Fall {
        int modus;
        unsigned jahr;
        const char* code;
        bool r68;
        bool r68a;
        const char* erzwungen;
    };
    // In 2015 scheme number 3 accepts 951 and 952 but reports 950 with R68, while scheme number 1
    // wants 950 and reports 010 with R68A. By 2021 scheme number 1 lets 010 pass and forces
    // nothing. The "-" in the last column is what the field yields when no code is forced.
    for (const Fall& f : {Fall{3, 2015, "951", false, false, "-"}, Fall{3, 2015, "952", false, false, "-"},
                          Fall{3, 2015, "950", true, false, "-"}, Fall{1, 2021, "010", false, false, "-"},
                          Fall{1, 2015, "010", false, true, "950"}, Fall{1, 2015, "950", false, false, "950"}}) {
        CStoerung& st = stoerung(f.modus, 2, f.jahr);
        anlass(st, 44);  // "96"
        st.setze_auswirkung(5);
        st.setze_hr_NB(CQString("X"));
        CVDNFehlerort& l1 = ort(st, f.code, "4");
        Feld fehlerort;
        l1.feingabe_fehlerort = &fehlerort;
        const QStringList c = codes(pruefe(st));
        EXPECT_EQ(c.contains("R68"), f.r68) << f.modus << f.code;
        EXPECT_EQ(c.contains("R68A"), f.r68a) << f.modus << f.code;
        // The entry is checked apart from the messages: with 950 already at the location nothing
        // is reported, yet 950 is still forced under 284.
        EXPECT_EQ(fehlerort.eintrag(284), QString(f.erzwungen)) << f.modus << f.code;
    }
}

TEST_F(PlausiBSchlussTest, AustrianFeedbackWithoutOperatorByFirstLocation)
{
    struct Fall {
        const char* code;  // nullptr: no location
        const char* regel;
    };
    // The first location picks the rule: 952 gives OE3, 951 gives OE2 and 960 gives OE4. A missing
    // location and the unrelated code 010 both end at OE5, the fallback.
    for (const Fall& f : {Fall{nullptr, "OE5"}, Fall{"952", "OE3"}, Fall{"951", "OE2"}, Fall{"960", "OE4"},
                          Fall{"010", "OE5"}}) {
        CStoerung& st = stoerung(3, 2, 2014);
        anlass(st, 43);  // "92"
        if (f.code) ort(st, f.code, "4");
        QString text = pruefe(st);
        // Comparing the whole list, not just membership, shows that exactly one of the OE rules
        // answers and that the fallback does not come on top of a specific one.
        EXPECT_EQ(mit(text, "OE"), QStringList{f.regel}) << (f.code ? f.code : "-");
        EXPECT_TRUE(text.contains(QString(f.regel) + " : x")) << f.regel;
        // The operator is the one thing changed between the two runs of the same fault, so the
        // message can have vanished for no other reason.
        st.setze_hr_NB(CQString("12345"));
        EXPECT_TRUE(mit(pruefe(st), "OE").isEmpty());
    }
    // With no operator and no location the year 2014 gives OE5, but 2013 gives nothing, so the OE
    // rules start with 2014.
    CStoerung& frueh = stoerung(3, 2, 2013);
    anlass(frueh, 43);
    EXPECT_TRUE(mit(pruefe(frueh), "OE").isEmpty());
}

TEST_F(PlausiBSchlussTest, FeedbackOutageTypeByBeginYear)
{
    struct Fall {
        unsigned jahr;
        const char* beginn;
        const char* art;
        const char* regel;  // "" none
    };
    // Two years matter here, that of the fault and that of its begin. Type "4" with a begin in
    // 2003 gives B103 for 2015 but R103B for 2021. With a begin in 2005 type "4" is right and "1"
    // is reported as R103. Type "F" passes with the early begin.
    for (const Fall& f : {Fall{2015, "01.03.2003 10:00:00", "4", "B103"},
                          Fall{2021, "01.03.2003 10:00:00", "4", "R103B"},
                          Fall{2015, "01.03.2005 10:00:00", "4", ""}, Fall{2015, "01.03.2005 10:00:00", "1", "R103"},
                          Fall{2015, "01.03.2003 10:00:00", "F", ""}}) {
        CStoerung& st = stoerung(1, 2, f.jahr);
        anlass(st, 42);
        st.setze_auswirkung(5);
        st.setze_ta(CZeitVDN(f.beginn));
        ort(st, "940", f.art);
        const QStringList c = codes(pruefe(st));
        // Three exact alternatives are needed: a prefix such as "^R103" would miss B103, and an
        // open end would let longer codes into the comparison.
        const QStringList r103 = c.filter(QRegularExpression("^(R103|R103B|B103)$"));
        // The first character decides the expectation: an empty string starts with the terminating
        // zero and so stands for an empty list. A table entry must therefore be "" and not
        // nullptr, which would be dereferenced here.
        EXPECT_EQ(r103, *f.regel ? QStringList{f.regel} : QStringList{}) << f.beginn << f.art;
    }
}

TEST_F(PlausiBSchlussTest, FeedbackVoltageOnLocation940)
{
    struct Fall {
        int hr;
        int anlass;
        const char* regel;
    };
    // Feedback cause 42 goes with the value 6 and cause 26 with 3. The crossed pairs are the
    // reported ones: 42 with 3 gives R145, 26 with 6 gives R146.
    for (const Fall& f : {Fall{3, 42, "R145"}, Fall{3, 26, ""}, Fall{6, 42, ""}, Fall{6, 26, "R146"}}) {
        CStoerung& st = stoerung(1, 2, 2015);
        anlass(st, f.anlass);
        st.setze_auswirkung(5);
        st.setze_hr(f.hr);
        ort(st, "940", "4");
        const QStringList c = codes(pruefe(st)).filter(QRegularExpression("^R14[56]$"));
        EXPECT_EQ(c, *f.regel ? QStringList{f.regel} : QStringList{}) << f.hr << " " << f.anlass;
    }
}

TEST_F(PlausiBSchlussTest, AlternativeCatalogueOnlyCleansTheFirstLocation)
{
    kunde(23);
    setze_nicht_variante_23(false);
    CStoerung& st = stoerung(1, 0, 2015);
    anlass(st, 42);
    st.setze_auswirkung(5);
    // Cause 42 with location 910 is the pair that gives R64 and forces 940 in
    // FeedbackCauseForcesItsLocationCode. Under the alternative catalogue the same input must
    // yield RZ42 and none of those location rules.
    CVDNFehlerort& l1 = ort(st, "910", "4");
    Feld fehlerort, ausfallart;
    l1.feingabe_fehlerort = &fehlerort;
    l1.feingabe_ausfallart = &ausfallart;
    fehlerort.setze_pflichteintrag(280, CQString("940"));
    // The restriction is planted before the run, so finding the selection under 276 empty
    // afterwards shows that the check removed it.
    fehlerort.setze_auswahlbeschraenkung(276, {CQString("910")});
    const QStringList c = codes(pruefe(st));
    EXPECT_TRUE(c.contains("RZ42"));
    EXPECT_TRUE(ausfallart.gesperrt(242));
    EXPECT_TRUE(fehlerort.auswahl(276).isEmpty());
    // The loop is a negative test over whatever was reported: no location rule (R6...), no
    // outage-type rule (R103..., B103) and no voltage rule (R14...) may appear, while other codes
    // are left open.
    for (const QString& code : c) {
        EXPECT_FALSE(code.startsWith("R6")) << code.toStdString();
        EXPECT_FALSE(code.startsWith("R103") || code == "B103" || code.startsWith("R14")) << code.toStdString();
    }
}

TEST_F(PlausiBSchlussTest, FeedbackVoltageFieldBeforeAndFrom2006)
{
    struct Fall {
        unsigned jahr;
        int anlass;
        const char* code;  // nullptr: no location
        int hr;
        const char* regel;
        bool pflicht;
    };
    // In 2005 the cause decides: feedback cause 42 makes the field mandatory, cause 26 locks it.
    // In 2010 the location decides instead: 940 makes it mandatory even with cause 26, while 970
    // and 010 lock it even with cause 42. Each row therefore breaks one of the two conditions on
    // purpose.
    for (const Fall& f : {Fall{2005, 42, "010", 99999999, "R70", true}, Fall{2005, 26, "010", 3, "R71", false},
                          Fall{2010, 26, "940", 99999999, "R70A", true}, Fall{2010, 42, "970", 3, "R71A", false},
                          Fall{2010, 42, "010", 3, "R71A", false}}) {
        CStoerung& st = stoerung(1, 2, f.jahr);
        anlass(st, f.anlass);
        st.setze_auswirkung(5);
        st.setze_hr(f.hr);
        if (f.code) ort(st, f.code, "4");
        Feld rueckwirkung;
        st.feingabe_rueckwirkung = &rueckwirkung;
        const QStringList c = codes(pruefe(st)).filter(QRegularExpression("^R7[01]A?$"));
        EXPECT_EQ(c, QStringList{f.regel}) << f.jahr << " " << f.regel;
        EXPECT_EQ(rueckwirkung.pflicht(286), f.pflicht) << f.regel;
        // Mandatory and locked exclude each other under number 286, so one flag of the table
        // covers both states.
        EXPECT_EQ(rueckwirkung.gesperrt(286), !f.pflicht) << f.regel;
    }
    // The 2010 row with cause 42, value 3 and location 010 gives R71A. With no location, and the
    // effect left unset, none of the four codes may appear.
    CStoerung& ohne = stoerung(1, 2, 2010);
    anlass(ohne, 42);
    ohne.setze_hr(3);
    EXPECT_TRUE(codes(pruefe(ohne)).filter(QRegularExpression("^R7[01]A?$")).isEmpty());
}

TEST_F(PlausiBSchlussTest, EffectForcesTheFaultTypeAndWithdrawsIt)
{
    setze_infobasis_kundenversion(0);
    CStoerung& st = stoerung(4, 2, 2015);
    anlass(st, 26);
    // Effect "98" demands fault type "80", so the "73" set below it is wrong and gives R73. The
    // setters take catalogue indexes, while the forced entries are compared as catalogue codes.
    st.setze_auswirkung(28);  // "98"
    st.setze_fehlerart(12);   // "73"
    ort(st, "010", "4");
    Feld fehlerart;
    st.feingabe_fehlerart = &fehlerart;
    EXPECT_TRUE(codes(pruefe(st)).contains("R73"));
    EXPECT_EQ(fehlerart.eintrag(289), QString("80"));
    // Resetting the effect must do two things: silence R73 and withdraw the "80" from the field
    // that is still attached from the first run.
    st.setze_auswirkung(0);
    EXPECT_FALSE(codes(pruefe(st)).contains("R73"));
    EXPECT_EQ(fehlerart.eintrag(289), QString("-"));

    // Effect "97" works through other numbers: it forces "81" under 589, not 289, and also sets
    // the voltage-dip field to "1" under 561.
    st.setze_auswirkung(29);  // "97"
    st.setze_fehlerart(11);   // "72"
    Feld einbruch;
    st.feingabe_spannungseinbruch = &einbruch;
    const QString text = pruefe(st);
    EXPECT_TRUE(codes(text).contains("RI10"));
    EXPECT_EQ(fehlerart.eintrag(589), QString("81"));
    EXPECT_EQ(einbruch.eintrag(561), QString("1"));
}

TEST_F(PlausiBSchlussTest, StarPointRestrictsTheFaultTypes)
{
    struct Fall {
        int sternpunkt;
        int fehlerart;
        const char* regel;
        bool s3;
        bool s;
    };
    // Star point 3 rejects fault type 1 with R75 and offers selection 11111; star point 2 rejects
    // type 5 with R76 and offers selection 11112. Star point 4 accepts both types and restricts
    // nothing, which is why it appears twice.
    for (const Fall& f : {Fall{3, 1, "R75", true, false}, Fall{4, 1, "", false, false}, Fall{4, 5, "", false, false},
                          Fall{2, 5, "R76", false, true}}) {
        CStoerung& st = stoerung(1, 2, 2015, f.sternpunkt);
        anlass(st, 42);
        st.setze_auswirkung(5);
        st.setze_fehlerart(f.fehlerart);
        ort(st, "940", "4");
        Feld fehlerart;
        st.feingabe_fehlerart = &fehlerart;
        const QStringList c = codes(pruefe(st)).filter(QRegularExpression("^R7[56]$"));
        EXPECT_EQ(c, *f.regel ? QStringList{f.regel} : QStringList{}) << f.sternpunkt << " " << f.fehlerart;
        EXPECT_EQ(!fehlerart.auswahl(11111).isEmpty(), f.s3);
        EXPECT_EQ(!fehlerart.auswahl(11112).isEmpty(), f.s);
        // A feedback cause outside scheme I offers neither "73" nor "81".
        if (f.s3) {
            // The extra parentheses are needed because the preprocessor would otherwise split the
            // braced list at its commas into separate macro arguments. The comparison covers the
            // order of the offered codes too.
            EXPECT_EQ(fehlerart.auswahl(11111), (QStringList{"30", "50", "60", "69", "71", "72", "74", "80", "91"}));
        }
    }
}

TEST_F(PlausiBSchlussTest, FaultTypeRulesByLocationsAndBeginYear)
{
    for (int orte : {1, 2}) {
        CStoerung& st = stoerung(1, 2, 2015);
        anlass(st, 26);
        st.setze_auswirkung(5);
        st.setze_fehlerart(6);  // "40"
        for (int i = 0; i < orte; ++i) ort(st, "010", "4");
        // Fault type "40" is reported with a single location and accepted with two; the locations
        // are otherwise identical, so their number alone decides.
        EXPECT_EQ(codes(pruefe(st)).contains("R77"), orte == 1) << orte;
    }
    struct Fall {
        const char* beginn;
        int fehlerart;
        const char* regel;
    };
    // The fault year stays 2015 in all three rows. Type 5 passes with a begin in 2007 and gives
    // R115 with one in 2009, whereas type 10 is reported as B115 for the 2007 begin.
    for (const Fall& f : {Fall{"01.03.2007 10:00:00", 5, ""}, Fall{"01.03.2009 10:00:00", 5, "R115"},
                          Fall{"01.03.2007 10:00:00", 10, "B115"}}) {
        CStoerung& st = stoerung(1, 2, 2015);
        anlass(st, 26);
        st.setze_auswirkung(0);  // "11"
        st.setze_fehlerart(f.fehlerart);
        st.setze_ta(CZeitVDN(f.beginn));
        const QStringList c = codes(pruefe(st)).filter(QRegularExpression("^B?R?115$"));
        EXPECT_EQ(c, *f.regel ? QStringList{f.regel} : QStringList{}) << f.beginn;
    }
}

TEST_F(PlausiBSchlussTest, ForceMajeureNotAdmissibleForTheCause)
{
    struct Fall {
        unsigned jahr;
        int anlass;
        const char* regel;
    };
    // Cause 26 is refused in all three years, but the code follows the year: R129 for 2008, R129A
    // for 2012, R129B for 2014. Cause 14 is admissible and gives none of them.
    for (const Fall& f : {Fall{2014, 26, "R129B"}, Fall{2012, 26, "R129A"}, Fall{2008, 26, "R129"},
                          Fall{2014, 14, ""}}) {
        CStoerung& st = stoerung(1, 2, f.jahr);
        anlass(st, f.anlass);
        st.setze_hg(1);
        st.setze_naturkatastrophe(CQString("Sturm"));
        Feld hg;
        st.feingabe_hoehere_gewalt = &hg;
        const QStringList c = codes(pruefe(st)).filter(QRegularExpression("^R129"));
        EXPECT_EQ(c, *f.regel ? QStringList{f.regel} : QStringList{}) << f.jahr;
        // The field state is compared for the 2014 rows alone. There the refused cause 26 locks
        // the field, and the admissible cause 14 makes it mandatory instead.
        if (f.jahr > 2012) {
            EXPECT_EQ(hg.pflicht(826), !*f.regel);
            EXPECT_EQ(hg.gesperrt(826), *f.regel != 0);
        }
    }
}

TEST_F(PlausiBSchlussTest, NaturalCatastropheTextOfCustomerVersionOne)
{
    struct Fall {
        unsigned kunde;
        const char* text;
        bool i141;
    };
    // For customer version 1 a text that stops right after five digits and a colon counts as
    // unfinished, as does an empty one. "Ort 12345: Sturm" passes because something follows, "Ort:
    // x:" because there are no digits before the colon, and "123456:" because there are six.
    // Customer version 0 objects to the empty text but takes "Ort 12345:".
    for (const Fall& f : {Fall{1, "Ort 12345:", true}, Fall{1, "Ort 12345: Sturm", false}, Fall{1, "Ort: x:", false},
                          Fall{1, "123456:", false}, Fall{1, "", true}, Fall{0, "", true},
                          Fall{0, "Ort 12345:", false}}) {
        kunde(f.kunde);
        CStoerung& st = stoerung(1, 2, 2016);
        anlass(st, 14);
        st.setze_hg(1);
        st.setze_naturkatastrophe(CQString(f.text));
        EXPECT_EQ(codes(pruefe(st)).contains("I141"), f.i141) << f.kunde << " " << f.text;
    }
}

TEST_F(PlausiBSchlussTest, OutageTypeMixOverAllLocations)
{
    struct Fall {
        unsigned jahr;
        int auswirkung;
        std::vector<const char*> arten;
        const char* regel;
        bool meldet;
    };
    // The rules look at all locations together. For effect 18 the types "0" and "1" give R156
    // until an "F" joins them; for effect 2 it takes a "5" to avoid R155, so having no location
    // fails too; for effect 5 R154 needs all types to be "9", and one "0" lifts it. The 2007 and
    // 2010 rows show years in which R156 and R157 do not yet apply.
    const std::vector<Fall> faelle{
        {2007, 18, {"0", "1"}, "R156", false}, {2015, 18, {"0", "1"}, "R156", true},
        {2015, 18, {"0", "1", "F"}, "R156", false}, {2015, 19, {"0"}, "R156", true},
        {2015, 2, {"0", "9"}, "R155", true},
        {2015, 2, {}, "R155", true}, {2015, 2, {"0", "5"}, "R155", false},
        {2015, 5, {"9", "9"}, "R154", true}, {2015, 5, {"9", "0"}, "R154", false},
        {2015, 1, {"1"}, "R157", true}, {2010, 1, {"1"}, "R157", false},
    };
    for (const Fall& f : faelle) {
        CStoerung& st = stoerung(1, 2, f.jahr);
        anlass(st, 1);
        st.setze_auswirkung(f.auswirkung);
        for (const char* a : f.arten) ort(st, "010", a);
        EXPECT_EQ(codes(pruefe(st)).contains(f.regel), f.meldet) << f.jahr << " " << f.regel << f.arten.size();
    }
    // A maloperation cause skips R154, R156 and R157.
    CStoerung& st = stoerung(1, 2, 2015);
    anlass(st, 26);
    st.setze_auswirkung(18);
    ort(st, "010", "0");
    EXPECT_FALSE(codes(pruefe(st)).contains("R156"));
}

TEST_F(PlausiBSchlussTest, PlannedCauseG0RemovedFrom2006)
{
    for (unsigned jahr : {2005u, 2006u}) {
        CStoerung& st = stoerung(1, 2, jahr);
        anlass(st, 45);  // "G0"
        st.setze_auswirkung(5);
        const QString text = pruefe(st);
        // The comma matters: it finds G0 as an item in the list of admissible groups, not as a
        // mere mention elsewhere in the text.
        EXPECT_EQ(text.contains("G0,"), jahr == 2005) << jahr;
        EXPECT_EQ(codes(text).contains("S04"), jahr == 2006);
        if (jahr == 2006) {
            // The doubled backslashes stand for a literal backslash and n in the text, not for
            // line breaks.
            EXPECT_TRUE(text.contains("R40 : g= G1, G2, G3\\n\\n"));
        }
    }
}

TEST_F(PlausiBSchlussTest, CustomerVersionTwoLocksTheCauseFieldOfPlannedFaults)
{
    kunde(2);
    for (int a : {47, 26}) {
        CStoerung& st = stoerung(1, 2, 2015);
        anlass(st, a);
        CVDNFehlerort& mit_code = ort(st, "010", "");
        CVDNFehlerort& ohne_code = ort(st, "", "");
        Feld f1, f2;
        mit_code.feingabe_fehlerursache = &f1;
        ohne_code.feingabe_fehlerursache = &f2;
        pruefe(st);
        // Lock and mandatory entry use different numbers, 2001 and 2002, and exactly one of them
        // is set: planned cause 47 locks the field, cause 26 demands an entry.
        EXPECT_EQ(f1.gesperrt(2001), a == 47);
        EXPECT_EQ(f1.pflicht(2002), a != 47);
        // A location without a code must be left alone entirely, so no lock and no entry of any
        // number may be present, whichever cause is set.
        EXPECT_TRUE(f2.gib_sperren().empty() && f2.gib_freie_eingaben().empty());
    }
}

TEST_F(PlausiBSchlussTest, VoltageDipFlagOfSchemeI)
{
    struct Fall {
        int flag;
        int fehlerart;
        int auswirkung;
        QStringList regeln;
    };
    // A flag of 99999999 gives RI01, and flag 1 with fault type 5 gives RI02. Flag 0 with fault
    // type 15 is reported as RI12 for effect 1 but passes for effect 0.
    for (const Fall& f : {Fall{99999999, 5, 5, {"RI01"}}, Fall{1, 5, 5, {"RI02"}}, Fall{0, 15, 1, {"RI12"}},
                          Fall{0, 15, 0, {}}}) {
        CStoerung& st = stoerung(4, 2, 2015);
        anlass(st, 26);
        st.setze_spannungseinbruch(f.flag);
        st.setze_fehlerart(f.fehlerart);
        st.setze_auswirkung(f.auswirkung);
        ort(st, "010", "4");
        Feld einbruch;
        st.feingabe_spannungseinbruch = &einbruch;
        // The second filter narrows the scheme-I codes to RI0x and RI12, so that others such as
        // RI10, which depends on the effect, cannot disturb the comparison.
        const QStringList c = mit(pruefe(st), "RI").filter(QRegularExpression("^RI(0|12)"));
        EXPECT_EQ(c, f.regeln) << f.flag << " " << f.fehlerart << " " << f.auswirkung;
        EXPECT_TRUE(einbruch.pflicht(1237));
        EXPECT_EQ(einbruch.eintrag(2237), QString("-"));
    }
    // A planned cause turns the expectation round: the field gets "0" under 2237, where the
    // unplanned faults above leave "-".
    CStoerung& geplant = stoerung(4, 2, 2015);
    anlass(geplant, 47);
    Feld einbruch;
    geplant.feingabe_spannungseinbruch = &einbruch;
    pruefe(geplant);
    EXPECT_EQ(einbruch.eintrag(2237), QString("0"));
    // Outside scheme I nothing is asked.
    CStoerung& b = stoerung(1, 2, 2015);
    EXPECT_TRUE(mit(pruefe(b), "RI").isEmpty());
}

TEST_F(PlausiBSchlussTest, VoltageDipValuesByFlagAndVoltageLevel)
{
    SEinbruchWerte leer;
    SEinbruchWerte voll;
    voll.beginn = CZeitVDN("01.03.2015 10:00:00");
    voll.dauer = 120;
    // A residual voltage of 0.0 is a valid measurement: this full set must pass without a message
    // for flag 1.
    voll.restspannung = 0.0;
    voll.werkslast = 2.5;
    voll.werkslastausfall = 1.0;
    voll.abgaenge = 3;
    voll.abgaenge_netz = 4;
    // The copy keeps begin, residual voltage and the other loads, so the three zeros below are the
    // sole difference from the full set.
    SEinbruchWerte nullen = voll;
    nullen.dauer = 0;
    nullen.werkslast = 0.0;
    nullen.abgaenge = 0;
    struct Fall {
        int flag;
        int spgruppe;
        const SEinbruchWerte* d;
        QStringList regeln;
    };
    // With flag 1 the values are required: level 2 adds RI08 and RI09 to the common codes, level 0
    // adds RI14 and RI15 instead. With flag 0 they are unwanted, so the empty set passes and the
    // full one gives RI04 and RI06. Zeroed values count as not given both ways: they bring RI05
    // for flag 1, and for flag 0 they make RI06 disappear.
    for (const Fall& f : {Fall{1, 2, &leer, {"RI03", "RI05", "RI07", "RI08", "RI09"}},
                          Fall{1, 0, &leer, {"RI03", "RI05", "RI07", "RI14", "RI15"}}, Fall{1, 2, &voll, {}},
                          Fall{1, 0, &nullen, {"RI05", "RI14"}}, Fall{1, 2, &nullen, {"RI05", "RI08"}},
                          Fall{0, 2, &leer, {}}, Fall{0, 2, &voll, {"RI04", "RI06"}}, Fall{0, 2, &nullen, {"RI04"}}}) {
        CStoerung& st = stoerung(4, f.spgruppe, 2015);
        st.setze_spannungseinbruch(f.flag);
        CQString text;
        SPlausiB p(st, text, false);
        // The rule function is called directly on its own context, without the rest of the check,
        // so the text holds its messages alone and can be compared as a whole list.
        pruefe_b_einbruch_werte(p, *f.d);
        EXPECT_EQ(codes(text), f.regeln) << f.flag << " " << f.spgruppe;
        // The result flag has to agree with the text: true when nothing was reported, false as
        // soon as one code was.
        EXPECT_EQ(p.ergebnis, f.regeln.isEmpty());
    }
}
