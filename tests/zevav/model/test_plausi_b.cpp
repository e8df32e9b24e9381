// The scheme B/OB/I check: its frame and the fault-level rules before the
// stage loop.
#include "tests/zevav/model/plausi_b_rahmen_testhilfe.h"
#include "zevav/model/cvdnfehlerort.h"

#include <gtest/gtest.h>

namespace {

using plausi_b_rahmen_test::Feld;
using plausi_b_rahmen_test::m;
using plausi_b_rahmen_test::PlausiBRahmenBasis;

// Runs the fault check on small hand-built faults and compares what it leaves behind: the return
// value, the collected text in ftext, the status fields and the marks set on attached form fields.
// A typical test takes a fault from fall(), changes the fields one rule reads, calls pruefe() and
// compares ftext with messages built by m(). Comparing the complete text means that an additional
// message or a different order fails as well. The value 99999999 stands for an empty field
// throughout. Customer number and settings influence which rules apply, so loops that vary them
// set them again for each row before checking.
class PlausiBRahmenTest : public PlausiBRahmenBasis {};

// Calls plausi_vdn_b directly with its own text instead of going through pruefe(). The empty
// interruption would add R16 if the rules ran, so the unchanged "vorher" and the unchanged status
// 2 together show that the check returned before touching either.
TEST_F(PlausiBRahmenTest, WithoutNetworkNothingRuns)
{
    CStoerung& st = stoerung(1, 2, 2023);
    st.setze_unterbrechung(99999999);
    st.setze_pruefstatus_vdn(2);
    CQString text("vorher");
    EXPECT_TRUE(plausi_vdn_b(st, text, false));
    EXPECT_EQ(QString(text), QStringLiteral("vorher"));
    EXPECT_EQ(st.gib_pruefstatus_vdn(), 2);
}

TEST_F(PlausiBRahmenTest, CleanFaultPasses)
{
    // Baseline for medium voltage (group 2): a ten-minute stage with apparent power and a customer
    // count yields no message. Group 5 tests enter active power instead.
    CStoerung& st = fall(1, 2, 2023, 1);
    CVersorgungsstufen& v = vu(st, "10:00:00", "10:10:00");
    v.setze_unterbr_scheinleistung_direkt(2);
    v.setze_anz_unterbr_kunden_direkt(100);
    EXPECT_TRUE(pruefe(st)) << QString(ftext).toStdString();
    EXPECT_EQ(QString(ftext), QString());
    EXPECT_TRUE(v.ist_status());
}

// A fault that is not relevant, or is a switching failure, is passed without running the rules and
// gets status 1. Customer version 2 lifts this for irrelevant faults but not for switching
// failures, which is why both appear with and without it.
TEST_F(PlausiBRahmenTest, GuardOfIrrelevantFaultsAndSwitchingFailures)
{
    struct Fall {
        const char* was;
        bool relevant;
        bool schaltversager;
        unsigned kunde;
        // Expected outcome: true means the rules run, so the check fails with R16 and the status
        // stays 0.
        bool laeuft;
    };
    const Fall faelle[] = {
        {"not relevant", false, false, 0, false},
        {"not relevant, customer version 2", false, false, 2, true},
        {"switching failure", true, true, 0, false},
        {"switching failure, customer version 2", true, true, 2, false},
    };
    for (const Fall& f : faelle) {
        kunde(f.kunde);
        CStoerung& st = fall(1, 2, 2023, 1);
        st.setze_unterbrechung(99999999);  // R16 when the rules run
        st.setze_vdnrelevant(f.relevant);
        st.setze_schaltversager(f.schaltversager);
        // Starts from 0 so that a 1 afterwards must have been written by the guard during this
        // run.
        st.setze_pruefstatus_vdn(0);
        EXPECT_EQ(pruefe(st), !f.laeuft) << f.was;
        EXPECT_EQ(QString(ftext), f.laeuft ? m("R16") : QString()) << f.was;
        EXPECT_EQ(st.gib_pruefstatus_vdn(), f.laeuft ? 0 : 1) << f.was;
    }
}

// Counterpart to the guard test: the irrelevant fault still passes, but with global write
// protection on, its status stays 2 instead of being set to 1.
TEST_F(PlausiBRahmenTest, GuardDoesNotForceTheStatusOfAProtectedRun)
{
    CStoerung& st = fall(1, 2, 2023, 1);
    st.setze_vdnrelevant(false);
    st.setze_pruefstatus_vdn(2);
    setze_stoerung_schreibschutz_global(true);
    EXPECT_TRUE(pruefe(st));
    EXPECT_EQ(st.gib_pruefstatus_vdn(), 2);
}

// Numbers follow the start time while messages follow the stored order. By time, aus (10:01) is 1,
// frueh_1 is 2, frueh_2 is 3 and spaet (11:00) is 4. Stored order is spaet, frueh_1, frueh_2, so
// the text names 4, 2, 3. The irrelevant stage aus uses up number 1 without producing a message;
// skipping it while numbering would shift the others.
TEST_F(PlausiBRahmenTest, StagesAreNamedByTimeOrderAndEqualTimesKeepStoredOrder)
{
    CStoerung& st = fall(1, 5, 2023, 1);
    CVersorgungsstufen& spaet = vu(st, "11:00:00", "11:00:00");
    CVersorgungsstufen& frueh_1 = vu(st, "10:05:00", "10:05:00");
    CVersorgungsstufen& frueh_2 = vu(st, "10:05:00", "10:05:00");
    CVersorgungsstufen& aus = vu(st, "10:01:00", "10:01:00");
    aus.setze_vdnrelevant(false);
    for (CVersorgungsstufen* v : {&spaet, &frueh_1, &frueh_2}) v->setze_unterbr_wirkleistung_direkt(1);
    // Set to false beforehand so that the final check proves the run itself puts an irrelevant
    // stage back to true.
    aus.setze_status(false);
    EXPECT_FALSE(pruefe(st));
    // Zero-length stages: R118, R130 and S00 name the stage.
    const auto stufe = [](const char* nr) { return m("R118", {nr}) + m("R130", {nr}) + m("S00", {nr}); };
    EXPECT_EQ(QString(ftext), stufe("4") + stufe("2") + stufe("3"));
    EXPECT_FALSE(spaet.ist_status());
    EXPECT_FALSE(frueh_2.ist_status());
    EXPECT_TRUE(aus.ist_status());
}

TEST_F(PlausiBRahmenTest, WriteProtectionIsAppliedAgainAtTheEnd)
{
    for (bool geschuetzt : {false, true}) {
        CStoerung& st = fall(1, 5, 2023, 1);
        st.setze_schreibstatus(!geschuetzt);
        // The global flag starts at the opposite of what is expected. It can match afterwards only
        // if the run derives it from the fault's own write status: a writable fault ends with
        // protection off, a read-only one with protection on.
        setze_stoerung_schreibschutz_global(!geschuetzt);
        pruefe(st);
        EXPECT_EQ(ist_stoerung_schreibschutz_global(), geschuetzt);
        EXPECT_EQ(st.ist_schreibgeschuetzt(), geschuetzt);
    }
}

TEST_F(PlausiBRahmenTest, FaultWithoutStagesRunsNoStageRule)
{
    CStoerung& st = fall(1, 5, 2023, 1);
    EXPECT_TRUE(pruefe(st)) << QString(ftext).toStdString();
}

class PlausiBKatalogTest : public PlausiBRahmenBasis {};

// Setters for cause, effect and fault type take an index, whereas the message shows the catalogue
// code: cause index 2 is reported as "11", index 10 as "19", effect index 1 as "21". Feedback is
// reported with the number that was set. Each failing row leaves the other optional fields empty,
// so exactly one message can be expected.
TEST_F(PlausiBKatalogTest, CodesOutsideTheirCatalogues)
{
    struct Fall {
        const char* was;
        int anlass;
        int auswirkung;
        int fehlerart;
        int hr;
        QString erwartet;
    };
    const Fall faelle[] = {
        {"all valid", 1, 0, 0, 5, QString()},
        {"cause 11", 2, 99999999, 99999999, 99999999, m("KZ01", {"11"})},
        {"cause 19 is a group", 10, 99999999, 99999999, 99999999, m("KZ01", {"19"})},
        {"effect 21", 1, 1, 99999999, 99999999, m("KZ02", {"21"})},
        {"fault type 13", 1, 99999999, 2, 99999999, m("KZ03", {"13"})},
        {"feedback 3", 1, 99999999, 99999999, 3, m("KZ04", {"3"})},
    };
    for (const Fall& f : faelle) {
        CStoerung& st = fall(1, 5, 2023, 1);
        st.setze_anlass_nr(f.anlass);
        st.setze_auswirkung(f.auswirkung);
        st.setze_fehlerart(f.fehlerart);
        st.setze_hr(f.hr);
        EXPECT_EQ(pruefe(st), f.erwartet.isEmpty()) << f.was;
        EXPECT_EQ(QString(ftext), f.erwartet) << f.was;
    }
}

// Index 10 is the group code "19" rejected in the previous test. The listed customer versions
// accept it; version 3 is the control that still reports it. In the loop just the absence of KZ01
// is checked, so other messages of those versions do not matter here.
TEST_F(PlausiBKatalogTest, LenientCustomerVersionsAcceptAGroupCode)
{
    for (unsigned k : {1u, 2u, 17u, 43u}) {
        kunde(k);
        CStoerung& st = fall(1, 5, 2023, 1);
        st.setze_anlass_nr(10);
        pruefe(st);
        EXPECT_FALSE(QString(ftext).contains(QStringLiteral("KZ01"))) << k;
    }
    kunde(3);
    CStoerung& st = fall(1, 5, 2023, 1);
    st.setze_anlass_nr(10);
    pruefe(st);
    EXPECT_EQ(QString(ftext), m("KZ01", {"19"}));
}

// Two different KZ01 messages are told apart: the plain one for a text missing from the catalogue,
// and the one with 'a' for a planned group that does not belong to the rule year. "G2" is fine in
// 2010 but gets the second one in 2023, while "G" gets the first one and no second.
TEST_F(PlausiBKatalogTest, PlannedCauseGroupsOfTheRuleYear)
{
    struct Fall {
        const char* text;
        uint32_t jahr;
        bool meldung;
    };
    // 2010: "G0, G1, G2, G3"; 2023: "G3" to "G9".
    const Fall faelle[] = {{"G2", 2010, false}, {"G2", 2023, true}, {"G3", 2010, false},
                           {"G3", 2023, false}, {"G", 2023, false}, {"G7", 2023, false}};
    for (const Fall& f : faelle) {
        CStoerung& st = fall(1, 5, f.jahr, 1);
        st.gib_anlass1()->setze_text(f.text);
        einstellung("/Orvesta/detallierteBehandlungGVU", false);  // no R178 for "G3"
        pruefe(st);
        QString erwartet;
        if (QString(f.text) == QStringLiteral("G")) erwartet = m("KZ01", {"G"});  // not in the catalogue
        if (f.meldung) erwartet += m("KZ01", {f.text}, 'a');
        EXPECT_EQ(QString(ftext), erwartet) << f.text << " " << f.jahr;
    }
}

TEST_F(PlausiBKatalogTest, KeyPartsInterruptionAndCause)
{
    {
        // With every part empty the messages come in a fixed order, interruption first, then the
        // key parts, then the cause. Reordering the rules breaks this comparison.
        CStoerung& st = fall(1, 5, 2023, 1);
        st.setze_unterbrechung(99999999);
        st.schluessel().netzart = E_NETZART_NICHT_GESETZT;
        st.schluessel().sternpunkt = E_STERNPUNKT_NICHT_GESETZT;
        st.schluessel().erdschluss = E_ERDSCHLUSS_NICHT_GESETZT;
        st.setze_anlass_nr(99999999);
        EXPECT_FALSE(pruefe(st));
        EXPECT_EQ(QString(ftext), m("R16") + m("R26") + m("R27") + m("R28") + m("R30"));
    }
    {
        // A low-voltage key needs neither star point nor earth-fault
        // capture (scheme I: none of the low-voltage field rules).
        CStoerung& st = fall(4, 0, 2023, 4);
        st.setze_unterbrechung(0);
        EXPECT_TRUE(pruefe(st)) << QString(ftext).toStdString();
    }
    {
        // A cause is entered here, yet R30 appears just as it does for an empty one, in addition
        // to the catalogue message KZ01. R25 belongs to the missing voltage group.
        CStoerung& st = fall(1, 5, 2023, 1);
        st.schluessel().spgruppe = E_SPG_NICHT_GESETZT;
        st.setze_anlass_nr(64);  // "01": no cause
        pruefe(st);
        EXPECT_EQ(QString(ftext), m("KZ01", {"01"}) + m("R25") + m("R30"));
    }
}

// Fault type 12 is cleared for cause index 42 alone among the rows. The first and last rows differ
// only in the cause index, and the text is "10" in each row, so the decision hangs on the index
// and not on the text.
TEST_F(PlausiBKatalogTest, CauseFieldRequiredAndFeedbackCauseLosesFaultType12)
{
    struct Fall {
        int anlass;
        int fehlerart;
        bool schreibgeschuetzt;
        int danach;
    };
    // A write-protected fault keeps its fault type.
    const Fall faelle[] = {{42, 12, false, 99999999}, {42, 12, true, 12}, {41, 11, false, 11}, {1, 12, false, 12}};
    for (const Fall& f : faelle) {
        CStoerung& st = fall(1, 5, 2023, 1);
        Feld anlass;
        Feld fehlerart;
        st.feingabe_anlass = &anlass;
        st.feingabe_fehlerart = &fehlerart;
        st.setze_anlass_nr(f.anlass);
        st.gib_anlass1()->setze_text("10");
        st.setze_fehlerart(f.fehlerart);
        st.setze_schreibstatus(!f.schreibgeschuetzt);
        pruefe(st);
        EXPECT_EQ(st.gib_fehlerart(), f.danach) << f.anlass;
        EXPECT_EQ(QString(ftext), QString()) << f.anlass;
        EXPECT_TRUE(CEingabeInterface::enthaelt(230, anlass.gib_freie_eingaben()));
        const bool leer = f.danach == 99999999;
        // Clearing also leaves a required entry under key 9230 whose value is a single blank.
        // Where the fault type is kept, including the write-protected row, no such entry may
        // exist.
        EXPECT_EQ(fehlerart.gib_pflichteintraege().count(9230), leer ? 1u : 0u) << f.anlass;
        if (leer) {
            EXPECT_EQ(QString(fehlerart.gib_pflichteintraege().at(9230)), QStringLiteral(" "));
        }
        // The fields are locals of the loop body, so the fault must let go of their addresses
        // before they are destroyed.
        st.feingabe_anlass = nullptr;
        st.feingabe_fehlerart = nullptr;
    }
}

class PlausiBBeginnTest : public PlausiBRahmenBasis {};

// A begin on 31 December 2022 lies outside network year 2023 and gives R113, an empty begin gives
// R29. At low voltage the same date gives RZ34 instead, because there the begin has to stay empty.
TEST_F(PlausiBBeginnTest, BeginAgainstNetworkYearAndHighVoltageFuseEffects)
{
    {
        CStoerung& st = fall(1, 2, 2023, 1);
        st.setze_ta(CZeitVDN(31, 12, 2022, 23, 0, 0, 0));
        pruefe(st);
        EXPECT_EQ(QString(ftext), m("R113"));
    }
    {
        CStoerung& st = fall(1, 2, 2023, 1);
        st.setze_ta(CZeitVDN());
        pruefe(st);
        EXPECT_EQ(QString(ftext), m("R29"));
    }
    {
        // The same begin at low voltage: the begin must not be given.
        CStoerung& st = fall(1, 0, 2023, 1);
        st.setze_unterbrechung(99999999);
        st.setze_ta(CZeitVDN(31, 12, 2022, 23, 0, 0, 0));
        pruefe(st);
        EXPECT_EQ(QString(ftext), m("R16") + m("RZ34"));
    }
    struct Fall {
        int auswirkung;
        int spg;
        uint32_t jahr;
        bool r117;
    };
    // The first row triggers R117; each of the others changes a single value (voltage group, year,
    // effect) and loses the message. This shows that the three conditions are needed together.
    const Fall faelle[] = {{22, 5, 2023, true}, {22, 2, 2023, false}, {22, 5, 2005, false}, {0, 5, 2023, false}};
    for (const Fall& f : faelle) {
        CStoerung& st = fall(1, f.spg, f.jahr, 1);
        st.setze_auswirkung(f.auswirkung);
        pruefe(st);
        EXPECT_EQ(QString(ftext).contains(QStringLiteral("R117")), f.r117) << f.auswirkung << " " << f.spg;
    }
}

// First run: every field that must stay empty is filled, so the whole series of RZ messages
// appears in rule order and the four attached fields are locked. Second run: the same fault is
// emptied and the RZ messages vanish.
TEST_F(PlausiBBeginnTest, LowVoltageSchemeBKeepsItsFieldsEmptyAndLocked)
{
    CStoerung& st = fall(1, 0, 2023, 1);
    st.schluessel().sternpunkt = E_STERNPUNKT_ISOLIERT;
    st.schluessel().erdschluss = E_ERDSCHLUSS_KEINE;
    st.setze_ta(CZeitVDN(1, 2, 2023, 10, 0, 0, 0));
    st.setze_auswirkung(0);
    st.setze_fehlerart(0);
    st.setze_hr(5);
    Feld auswirkung, fehlerart, unterbrechung, rueckwirkung;
    st.feingabe_auswirkung = &auswirkung;
    st.feingabe_fehlerart = &fehlerart;
    st.feingabe_unterbrechung = &unterbrechung;
    st.feingabe_rueckwirkung = &rueckwirkung;
    // The location adds a duration and a damage flag, two values that also have to be empty here.
    CVDNFehlerort& fe = *st.neuer_fehlerort(true);
    fe.setze_ausdauer_direkt(5);
    fe.setze_schaden(1);
    EXPECT_FALSE(pruefe(st));
    EXPECT_EQ(QString(ftext), m("RZ32") + m("RZ33") + m("RZ34") + m("RZ35") + m("RZ36") + m("RZ37") + m("RZ38") +
                                  m("RZ40") + m("RZ43") + m("RZ44"));
    EXPECT_TRUE(CEingabeInterface::enthaelt(235, auswirkung.gib_sperren()));
    EXPECT_TRUE(CEingabeInterface::enthaelt(236, fehlerart.gib_sperren()));
    EXPECT_TRUE(CEingabeInterface::enthaelt(237, unterbrechung.gib_sperren()));
    EXPECT_TRUE(CEingabeInterface::enthaelt(238, rueckwirkung.gib_sperren()));
    st.feingabe_auswirkung = st.feingabe_fehlerart = st.feingabe_unterbrechung = st.feingabe_rueckwirkung = nullptr;

    // One location shown in a form, damage indicator at its default.
    Feld ort;
    fe.feingabe_fehlerort = &ort;
    fe.setze_ausdauer_direkt(99999999.0);
    // 2 is the default of the damage flag and counts as not entered, whereas the 1 from the first
    // run counted as an entry.
    fe.setze_schaden(2);
    st.setze_unterbrechung(99999999);
    st.setze_auswirkung(99999999);
    st.setze_fehlerart(99999999);
    st.setze_hr(99999999);
    st.setze_ta(CZeitVDN());
    st.schluessel().sternpunkt = E_STERNPUNKT_NICHT_GESETZT;
    st.schluessel().erdschluss = E_ERDSCHLUSS_NICHT_GESETZT;
    pruefe(st);
    EXPECT_EQ(QString(ftext), m("R16"));
    fe.feingabe_fehlerort = nullptr;
}

TEST_F(PlausiBBeginnTest, LowVoltageSchemeIHasNoneOfTheFieldRules)
{
    // Star point, earth-fault value, begin, effect and damage flag are filled much as in the
    // scheme B test, yet mode 4 reports nothing. The second location stays as it was created.
    CStoerung& st = fall(4, 0, 2023, 4);
    st.schluessel().sternpunkt = E_STERNPUNKT_ISOLIERT;
    st.setze_ta(CZeitVDN(1, 2, 2023, 10, 0, 0, 0));
    st.setze_auswirkung(0);
    st.neuer_fehlerort(true)->setze_schaden(1);
    st.neuer_fehlerort(true);
    EXPECT_TRUE(pruefe(st)) << QString(ftext).toStdString();
}

// The setting decides which cause is objected to: index 48 gives R178 when it is on, index 77
// gives ZEL178 when it is off, and index 49 passes either way. Customer 9 suppresses the first
// message and customer 1 the second. A nullptr in the table means no message.
TEST_F(PlausiBBeginnTest, PlannedInterruptionGroupsBySetting)
{
    struct Fall {
        int anlass;
        bool detailliert;
        unsigned kunde;
        const char* erwartet;
    };
    const Fall faelle[] = {
        {48, true, 0, "R178"},  {48, false, 0, nullptr}, {77, false, 0, "ZEL178"}, {77, true, 0, nullptr},
        {49, true, 0, nullptr}, {49, false, 0, nullptr}, {48, true, 9, nullptr},   {77, false, 1, nullptr},
    };
    for (const Fall& f : faelle) {
        kunde(f.kunde);
        einstellung("/Orvesta/detallierteBehandlungGVU", f.detailliert);
        CStoerung& st = fall(1, 5, 2023, 1);
        st.setze_anlass_nr(f.anlass);
        pruefe(st);
        EXPECT_EQ(QString(ftext), f.erwartet ? m(f.erwartet) : QString()) << f.anlass << " " << f.kunde;
    }
    // Before the mode rule the groups are not checked.
    einstellung("/Orvesta/detallierteBehandlungGVU", true);
    CStoerung& st = fall(1, 5, 2012, 1);
    st.setze_anlass_nr(48);
    pruefe(st);
    EXPECT_EQ(QString(ftext), QString());
}

// Lost energy is compared with power times duration, and the message code depends on voltage group
// and stage type. The MW row with 60.6 pins down the rounding to 3600 s: with the raw 3598 s the
// limit would be about 60.57, or 60.58 with the extra 0.01, and the row would be reported.
TEST_F(PlausiBBeginnTest, LostEnergyAgainstPowerAndTotalDuration)
{
    struct Fall {
        int spg;
        int typ;
        double minuten;
        const char* erwartet;
    };
    // 3598 s: limit (1 + 0.01) x 3600 / 60 = 60.6 (MW: + 0.01).
    const Fall faelle[] = {
        {2, 0, 60.5, nullptr}, {2, 0, 60.7, "R179"}, {2, 2, 60.7, "R181"},
        {5, 0, 60.6, nullptr}, {5, 0, 60.7, "R182"}, {5, 1, 60.7, "R183"},
    };
    for (const Fall& f : faelle) {
        CStoerung& st = fall(1, f.spg, 2023, 1);
        CVersorgungsstufen& v = vu(st, "10:00:00", "10:59:58", f.typ);
        if (f.spg == 2) {
            v.setze_unterbr_scheinleistung_direkt(1);
            v.setze_ausgef_mvamin(f.minuten);
            v.setze_anz_unterbr_kunden_direkt(10);
        } else {
            v.setze_unterbr_wirkleistung_direkt(1);
            v.setze_ausgef_mwmin(f.minuten);
        }
        pruefe(st);
        EXPECT_EQ(QString(ftext), f.erwartet ? m(f.erwartet) : QString()) << f.spg << " " << f.minuten;
    }
    // Without VDN-relevant stages the duration is not known.
    CStoerung& st = fall(1, 2, 2023, 1);
    CVersorgungsstufen& v = vu(st, "10:00:00", "10:59:58");
    v.setze_unterbr_scheinleistung_direkt(1);
    // 500 is far beyond the 60.6 limit, so silence here comes from the missing duration and not
    // from a plausible value.
    v.setze_ausgef_mvamin(500);
    v.setze_vdnrelevant(false);
    pruefe(st);
    EXPECT_EQ(QString(ftext), QString());
}

}  // namespace
