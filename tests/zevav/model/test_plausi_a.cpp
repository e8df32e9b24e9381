/*
 * Exercises plausi_vdn_a by breaking single details of an otherwise clean fault and comparing the
 * complete message text, so a missing, extra or reordered message fails a case. Tables of cases go
 * through laufe, which builds the fault, applies the change, runs the check and also compares the
 * returned bool. Tests that look at entry fields, the check status or several runs on one fault
 * build it by hand and call the check themselves. Customer version, settings and write protection
 * have to be set before the check runs, because it reads them from shared surroundings rather than
 * from its arguments.
 */
#include "tests/zevav/model/eingabe_testhilfe.h"
#include "tests/zevav/model/plausi_testhilfe.h"
#include "zevav/model/fortcodes.h"
#include "zevav/model/plausi_vdn.h"
#include "zevav/model/stoerungsliste.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using plausi_test::PlausiTest;

// Adds the call wrapper, the table runner and two shortcuts to the shared fixture. The outcome of
// a check is split: the text is returned by pruefe, the bool is left in fergebnis.
class PlausiATest : public PlausiTest {
protected:
    // Starts with an empty text on each call, so messages of an earlier check cannot leak into the
    // next comparison. fergebnis is overwritten as well and has to be read before pruefe is called
    // again.
    QString pruefe(CStoerung& st, bool eindeutig = false)
    {
        CQString text{QLatin1String("")};
        fergebnis = plausi_vdn_a(st, text, eindeutig);
        return text;
    }
    // One table row. The expected messages are joined in list order, and an empty list also means
    // that the check must return true. The last three members are positional in the tables: a tail
    // of "2, 2012" means voltage group 2 and year 2012, and a row that needs modus must spell out
    // the two before it.
    struct Fall {
        const char* name;
        std::function<void(CStoerung&)> aendere;
        std::vector<QString> erwartet;
        int spgruppe = 2;
        uint32_t jahr = 2023;
        int modus = 0;
    };
    // Each case on a fresh clean fault: the whole output text.
    void laufe(const std::vector<Fall>& faelle, bool eindeutig = false)
    {
        for (const Fall& f : faelle) {
            CStoerung& st = sauber(f.modus, f.spgruppe, f.jahr, f.modus == 2 ? 2 : 0);
            // An empty function is allowed and leaves the fault clean; calling it without this
            // test would throw std::bad_function_call.
            if (f.aendere) f.aendere(st);
            QString erwartet;
            for (const QString& m : f.erwartet) erwartet += m;
            // EXPECT rather than ASSERT lets the remaining rows run after a mismatch, and the name
            // tells which row failed. This statement must stay ahead of the next one, which reads
            // the result that pruefe stores here.
            EXPECT_EQ(pruefe(st, eindeutig).toStdString(), erwartet.toStdString()) << f.name;
            EXPECT_EQ(fergebnis, f.erwartet.empty()) << f.name;
        }
    }
    // Changes the first location in place, so the fault must still have one; front() on an empty
    // list is undefined.
    static void ort(CStoerung& st, const char* code) { st.gib_fehlerorte().front()->setze_vdn_code(code, true); }
    // Needs at least one stage, like ort needs a location. It returns a reference, so changes act
    // directly on the fault's own stage.
    static CVersorgungsstufen& vu(CStoerung& st) { return *st.gib_versorgungsstufen().front(); }

    bool fergebnis = true;
};

// Inserted into expected messages for years from 2013; spaces and commas count, since texts are
// compared character by character.
const QString AB_2013 = QStringLiteral("G3, G4, G5, G6, G7, G8, G9");
const QString BIS_2012 = QStringLiteral("G0, G1, G2, G3, G4");

}  // namespace

// Baseline for the tables: if a clean fault reported anything here, the extra text would also
// upset rows built on the same voltage group.
TEST_F(PlausiATest, CleanFaultPasses)
{
    for (int spgruppe : {0, 2}) {
        CStoerung& st = sauber(0, spgruppe);
        EXPECT_EQ(pruefe(st), QString()) << spgruppe;
        EXPECT_TRUE(fergebnis);
        EXPECT_TRUE(st.gib_versorgungsstufen().front()->ist_status());
    }
}

// The stage gets an invalid end on purpose, which would produce R60 and R77 if the stage rules
// ran. The text is prefilled to show that the caller's content survives, including its "G0,", the
// piece that the group list loses for years before 2013.
TEST_F(PlausiATest, WithoutNetworkNothingRuns)
{
    CStoerung& st = sauber();
    st.setze_gg(nullptr);
    st.gib_versorgungsstufen().front()->setze_ende_direkt(CZeitVDN());
    CQString text(QStringLiteral("vorher G0,"));
    EXPECT_TRUE(plausi_vdn_a(st, text, true));
    EXPECT_EQ(QString(text), QStringLiteral("vorher G0,"));
    EXPECT_EQ(st.gib_pruefstatus_vdn(), 0);
}

// Two ways to skip the rules with different statuses: the switching failure ends with 1 despite
// its invalid end, while the irrelevant fault stays at 0 because the program is write-protected
// during its check.
TEST_F(PlausiATest, SwitchingFailureAndNotRelevantGetStatusOneUnforced)
{
    CStoerung& versager = sauber();
    versager.setze_schaltversager(true);
    versager.gib_versorgungsstufen().front()->setze_ende_direkt(CZeitVDN());
    EXPECT_EQ(pruefe(versager), QString());
    EXPECT_TRUE(fergebnis);
    EXPECT_EQ(versager.gib_pruefstatus_vdn(), 1);
    CStoerung& irrelevant = sauber();
    irrelevant.setze_vdnrelevant(false);
    setze_programm_schreibgeschuetzt(true);
    EXPECT_EQ(pruefe(irrelevant), QString());
    EXPECT_EQ(irrelevant.gib_pruefstatus_vdn(), 0);
    setze_programm_schreibgeschuetzt(false);
    // Customer version 2 checks it.
    kunde(2);
    // Gives the fault something to report, as it was clean until now. The assertions below show
    // that it is really checked under this customer version although it is still marked as not
    // relevant.
    irrelevant.gib_versorgungsstufen().front()->setze_ende_direkt(CZeitVDN());
    EXPECT_NE(pruefe(irrelevant), QString());
    EXPECT_FALSE(fergebnis);
}

// G1 is missing from the list from 2013, so 2023 yields KZ01, while in 2012 it is accepted and R43
// remains. G5 is the reverse: KZ01 in 2012, ZEL96 in 2023. Removing "G0," from "G0, G1, G2, G3,
// G4" leaves a leading blank, which the expected text must keep.
TEST_F(PlausiATest, CatalogueKeyAndCauseRules)
{
    laufe({
        {"no cause", [](CStoerung& st) { anlass(st, 99999999); }, {msg("R18")}},
        {"cause not in the catalogue", [](CStoerung& st) { anlass(st, 3); }, {msg("KZ01", "12")}},
        {"no network type", [](CStoerung& st) { st.schluessel().netzart = static_cast<ENetzart>(99999999); },
         {msg("R17")}},
        // Planned causes: a location code is not allowed (R43).
        {"G1 outside the groups from 2013", [](CStoerung& st) { anlass(st, 46); },
         {msg("KZ01", "G1"), msg("R43", AB_2013)}},
        {"G4 is in both group lists", [](CStoerung& st) { anlass(st, 49); }, {msg("R73"), msg("R43", AB_2013)}},
        // Planned switching G5 to G9 without the detailed handling.
        {"G5 from 2013", [](CStoerung& st) { anlass(st, 75); }, {msg("ZEL96"), msg("R43", AB_2013)}},
        {"G5 before 2013", [](CStoerung& st) { anlass(st, 75); },
         {msg("KZ01", "G5"), msg("R43", QStringLiteral(" G1, G2, G3, G4"))}, 2, 2012},
        // Before 2013 the group list in the message loses its "G0,".
        {"G1 before 2013", [](CStoerung& st) { anlass(st, 46); }, {msg("R43", QStringLiteral(" G1, G2, G3, G4"))},
         2, 2012},
    });
}

TEST_F(PlausiATest, DetailedPlannedSwitchingHandling)
{
    // Must precede laufe, which runs the checks. With the setting on, G5 loses the ZEL96 it gets
    // in the catalogue test and keeps R43.
    setze_einstellung_wert("/Orvesta/detallierteBehandlungGVU", true);
    laufe({
        {"G3", [](CStoerung& st) { anlass(st, 48); }, {msg("R96"), msg("R43", AB_2013)}},
        {"G5", [](CStoerung& st) { anlass(st, 75); }, {msg("R43", AB_2013)}},
    });
}

// The year selects the rule variant: location 940 without a code gives R45B in 2023 but R45 in
// 2015, and code 3 without a feedback location gives R47B in 2023 but R47 in 2005.
TEST_F(PlausiATest, FeedbackOriginRules)
{
    laufe({
        {"feedback code, no feedback location", [](CStoerung& st) { st.setze_hr(3); }, {msg("R47B")}},
        {"feedback location without code", [](CStoerung& st) { ort(st, "940"); }, {msg("R45B")}},
        {"feedback location without code before 2020", [](CStoerung& st) { ort(st, "940"); }, {msg("R45")}, 2,
         2015},
        {"feedback location with code", [](CStoerung& st) {
             // Location and code together satisfy both sides: the code alone would give R47B, the
             // location alone R45B.
             ort(st, "940");
             st.setze_hr(3);
         },
         {}},
        // Feedback code "K" counts as voltage 0.
        {"940 with code K, other cause", [](CStoerung& st) {
             // Differs from the passing row above just in the code: 3 is accepted with this
             // location and cause, 24 brings R72.
             ort(st, "940");
             st.setze_hr(24);
         },
         {msg("R72")}},
        {"feedback cause, location 010", [](CStoerung& st) { anlass(st, 41); }, {msg("R46B")}},
        {"feedback cause, location 910", [](CStoerung& st) {
             anlass(st, 41);
             ort(st, "910");
         },
         {msg("R46B"), msg("R50")}},
        {"auxiliary cause, location 910", [](CStoerung& st) {
             anlass(st, 34);
             ort(st, "910");
         },
         {}},
        {"auxiliary cause, location 010", [](CStoerung& st) { anlass(st, 34); }, {msg("R49")}},
        // Without the 2006 rules.
        {"feedback cause, no code, before 2006", [](CStoerung& st) {
             anlass(st, 41);
             ort(st, "940");
         },
         {msg("R45A")}, 2, 2005},
        {"code without feedback cause, before 2006", [](CStoerung& st) { st.setze_hr(3); }, {msg("R47")}, 2, 2005},
        {"feedback location, other cause, before 2006", [](CStoerung& st) { ort(st, "951"); }, {msg("R48")}, 2,
         2005},
        // 951 is a feedback location, but not one of the R48 list.
        {"951 from 2006", [](CStoerung& st) { ort(st, "951"); }, {msg("R45B")}},
        {"950 from 2006, other cause", [](CStoerung& st) { ort(st, "950"); }, {msg("R45"), msg("R48A")}, 2, 2015},
    });
}

TEST_F(PlausiATest, LowVoltageFeedbackLocksTheOriginField)
{
    CStoerung& st = sauber(0, 0);
    st.setze_hr(3);
    eingabe_test::Feld feld;
    st.feingabe_rueckwirkung = &feld;
    EXPECT_EQ(pruefe(st), msg("R26"));
    EXPECT_EQ(feld.gib_sperren(), (CEingabeSchluesselMenge{126}));
    // feld is a local object while the fault lives outside this function, so the pointer is
    // cleared before it would dangle.
    st.feingabe_rueckwirkung = nullptr;
}

// Runs three checks on one fault with the same field objects. The expectations also show that a
// later check replaces the field state: 134 is released by the first, gone after the second, and
// back after the third, when the lock 133 has disappeared.
TEST_F(PlausiATest, EntryFieldsOfCauseOriginAndLocation)
{
    CStoerung& st = sauber();
    eingabe_test::Feld anlass_feld;
    eingabe_test::Feld rw_feld;
    eingabe_test::Feld ort_feld;
    st.feingabe_anlass = &anlass_feld;
    st.feingabe_rueckwirkung = &rw_feld;
    CVDNFehlerort& fe = *st.gib_fehlerorte().front();
    fe.feingabe_fehlerort = &ort_feld;
    anlass(st, 41);
    ort(st, "940");
    st.setze_hr(5);
    EXPECT_EQ(pruefe(st), QString());
    EXPECT_EQ(anlass_feld.gib_freie_eingaben(), (CEingabeSchluesselMenge{130}));
    EXPECT_EQ(rw_feld.gib_freie_eingaben(), (CEingabeSchluesselMenge{135}));
    EXPECT_TRUE(rw_feld.gib_sperren().empty());
    // Guards the at() lookup that follows, which needs the key to be present.
    ASSERT_EQ(ort_feld.gib_auswahlbeschraenkungen().count(10000), 1u);
    EXPECT_EQ(ort_feld.gib_auswahlbeschraenkungen().at(10000),
              (CEingabeAuswahl{CQString("940"), CQString("945"), CQString("955"), CQString("960")}));
    EXPECT_EQ(ort_feld.gib_freie_eingaben(), (CEingabeSchluesselMenge{134}));
    // A planned cause locks the location field; customer version 24 keeps
    // it required and reports no R43.
    anlass(st, 46);
    // Location and feedback code are put back along with the cause; otherwise feedback rules could
    // add their messages to the two expected for G1.
    ort(st, "010");
    st.setze_hr(99999999);
    EXPECT_EQ(pruefe(st), msg("KZ01", "G1") + msg("R43", AB_2013));
    EXPECT_EQ(ort_feld.gib_sperren(), (CEingabeSchluesselMenge{133}));
    EXPECT_TRUE(ort_feld.gib_freie_eingaben().empty());
    kunde(24);
    EXPECT_EQ(pruefe(st), msg("KZ01", "G1"));
    EXPECT_EQ(ort_feld.gib_freie_eingaben(), (CEingabeSchluesselMenge{134}));
    EXPECT_TRUE(ort_feld.gib_sperren().empty());
    st.feingabe_anlass = nullptr;
    st.feingabe_rueckwirkung = nullptr;
    fe.feingabe_fehlerort = nullptr;
}

TEST_F(PlausiATest, UniquenessStagesAndForceMajeure)
{
    CStoerung& erste = sauber();
    CStoerung& zweite = sauber();
    // Makes the two faults collide, so both must exist at the same time. R42 depends on the
    // eindeutig argument: the same fault passes when it is false.
    zweite.setze_o(erste.gib_o());
    EXPECT_EQ(pruefe(zweite, true), msg("R42"));
    EXPECT_EQ(pruefe(zweite, false), QString());
    laufe({
        {"no stages", [](CStoerung& st) { st.entferne_versorgungsstufe(&vu(st), true); }, {msg("S00")}},
        {"force majeure not allowed for the cause", [](CStoerung& st) { st.setze_hg(3); },
         {msg("R65B"), msg("R70A")}},
        {"force majeure allowed, with text", [](CStoerung& st) {
             // Cause and text together remove both messages of the preceding row, R65B and R70A.
             anlass(st, 1);
             st.setze_hg(3);
             st.setze_naturkatastrophe(CQString("Sturm"));
         },
         {}},
        {"force majeure before 2013", [](CStoerung& st) { st.setze_hoehere_gewalt(true); },
         {msg("R65A"), msg("R70")}, 2, 2012},
    });
}

// A location without a code gives R44 ahead of R12A, a missing location just R12A. The KZ14 text
// is fetched from gib_vdn_fort_ursache, so the expectation follows the catalogue instead of a
// copied string.
TEST_F(PlausiATest, LocationRules)
{
    laufe({
        {"no location", [](CStoerung& st) { st.entferne_fehlerort(st.gib_fehlerorte().front(), true); },
         {msg("R12A")}},
        {"location without code", [](CStoerung& st) { ort(st, ""); }, {msg("R44", AB_2013), msg("R12A")}},
        {"code not in the catalogue", [](CStoerung& st) { ort(st, "030"); }, {msg("R12", "030")}},
        {"medium voltage with V00", [](CStoerung& st) { ort(st, "V00"); }, {msg("R12", "V00"), msg("R51")}},
        {"location cause not in the catalogue", [](CStoerung& st) { st.gib_fehlerorte().front()->setze_ursache(2); },
         {msg("KZ14", QString::fromStdString(gib_vdn_fort_ursache(2)))}},
    });
}

// The line end in the messages is a literal backslash followed by n, twice, not a newline
// character. The R24 row is assembled from pieces because the note sits between the message and
// that line end, with its %1 left unfilled.
TEST_F(PlausiATest, StageRulesMediumVoltage)
{
    laufe({
        // An invalid end: once from the time rules, once for the duration 0;
        // the minutes are then 0 while the power is set.
        {"no end", [](CStoerung& st) { vu(st).setze_ende_direkt(CZeitVDN()); },
         {msg("R60", "1"), msg("R60", "1"), msg("R77", "1")}},
        {"begin equals end", [](CStoerung& st) { vu(st).setze_ende_direkt(vu(st).gib_beginn_direkt()); },
         {msg("S01", "1"), msg("R60", "1"), msg("R77", "1")}},
        // No apparent power: the message of R24 without its line end, the
        // power-capture note, then the line end.
        {"no apparent power", [](CStoerung& st) { vu(st).setze_unterbr_scheinleistung_direkt(99999999.0); },
         {QStringLiteral("R24 : R24-Text 1"), QStringLiteral("H00-Text %1"), QStringLiteral("\\n\\n"),
          msg("R25", "1")}},
        {"stage ends a second before it begins, before 2006", [](CStoerung& st) {
             // The end is derived from the stage's own begin, so the duration is exactly minus one
             // second whatever begin the clean fault has.
             CZeitVDN ende = vu(st).gib_beginn_direkt();
             ende.addiere_sekunden(-1);
             vu(st).setze_ende_direkt(ende);
         },
         {msg("R25A", "1"), msg("R53", "1")}, 2, 2005},
        {"first stage in another year", [](CStoerung& st) {
             vu(st).setze_beginn_direkt(CZeitVDN(31, 12, 2022, 23, 0, 0, 0));
         },
         {msg("R54", "1")}},
    });
}

TEST_F(PlausiATest, StageRulesLowVoltage)
{
    laufe({
        {"no customers", [](CStoerung& st) { vu(st).setze_anz_unterbr_kunden_direkt(0); },
         {msg("R22", "1"), msg("R23", "1")}, 0},
    });
    // Apparent power on a low-voltage stage is cleared unless the fault is
    // write-protected; the message comes either way.
    CStoerung& offen = sauber(0, 0);
    // Makes the fault writable. Without this call, as for geschuetzt below, the value 0.5 stays in
    // place and R29 follows R28.
    offen.setze_schreibstatus(true);
    vu(offen).setze_unterbr_scheinleistung_direkt(0.5);
    EXPECT_EQ(pruefe(offen), msg("R28", "1"));
    // 99999999.0 is the "no apparent power" value also used in the medium-voltage table, so the
    // check has emptied the field rather than set it to zero.
    EXPECT_EQ(vu(offen).gib_unterbr_scheinleistung_direkt(), 99999999.0);
    EXPECT_FALSE(vu(offen).ist_status());
    CStoerung& geschuetzt = sauber(0, 0);
    vu(geschuetzt).setze_unterbr_scheinleistung_direkt(0.5);
    EXPECT_EQ(pruefe(geschuetzt), msg("R28", "1") + msg("R29", "1"));
    EXPECT_EQ(vu(geschuetzt).gib_unterbr_scheinleistung_direkt(), 0.5);
}

TEST_F(PlausiATest, PlannedLowVoltageStageAtTheEndOfTheYear)
{
    // Builds the change for a G4 stage of one hour from a given begin. The location code is
    // emptied because planned causes must not have one (R43). 600 customer-minutes over 60 minutes
    // need ten customers to stay within the limit of R97.
    auto g4 = [](const CZeitVDN& beginn) {
        // Captures the begin by value: the reference parameter refers to a temporary that no
        // longer exists when laufe calls the function.
        return [beginn](CStoerung& st) {
            anlass(st, 49);
            ort(st, "");
            vu(st).setze_beginn_direkt(beginn);
            CZeitVDN ende = beginn;
            ende.addiere_sekunden(3600);
            vu(st).setze_ende_direkt(ende);
            vu(st).setze_ausgef_kundenmin(600.0);
        };
    };
    // The limit is exact to the second: a begin at 00:00:00 on 31 December passes, 00:00:01 gives
    // R74.
    laufe({
        {"31 December 00:00", g4(CZeitVDN(31, 12, 2013, 0, 0, 0, 0)), {}, 0, 2013},
        {"one second later", g4(CZeitVDN(31, 12, 2013, 0, 0, 1, 0)), {msg("R74")}, 0, 2013},
    });
}

TEST_F(PlausiATest, HighVoltageWithoutRelevantStage)
{
    // Has to be set before laufe, since the checks run inside it.
    kunde(2);
    laufe({
        {"no relevant stage", [](CStoerung& st) { vu(st).setze_vdnrelevant(false); }, {msg("BNA05")}, 5},
        {"no power", [](CStoerung& st) { vu(st).setze_unterbr_wirkleistung_direkt(0); },
         {msg("BNA01", "72,5 kV"), msg("BNA03", "72,5 kV")}, 5},
    });
}

// Power times duration is 120 MVA-minutes here: 121 is reported, while 120.005 is accepted as
// rounding.
TEST_F(PlausiATest, DurationRules)
{
    laufe({
        {"more MVA-minutes than power times duration", [](CStoerung& st) { vu(st).setze_ausgef_mvamin(121.0); },
         {msg("R99")}},
        {"within the rounding", [](CStoerung& st) { vu(st).setze_ausgef_mvamin(120.005); }, {}},
        {"more customer-minutes than customers times duration",
         [](CStoerung& st) { vu(st).setze_ausgef_kundenmin(601.0); }, {msg("R97")}, 0},
        {"type 2 stage", [](CStoerung& st) {
             // The amount is the same 121 as in the first row; the stage type alone turns R99 into
             // R101.
             vu(st).setze_vutyp_2();
             vu(st).setze_ausgef_mvamin(121.0);
         },
         {msg("R101")}},
    });
}

TEST_F(PlausiATest, AustrianScheme)
{
    // Sets customers and stations first and then applies the row's own change, so a row can
    // override them, as the one with 0 stations does. A null argument becomes an empty function
    // and is skipped; the wrapper itself is still called and sets the two counts.
    auto oa = [](const std::function<void(CStoerung&)>& aendere) {
        return [aendere](CStoerung& st) {
            vu(st).setze_anz_unterbr_kunden_direkt(10);
            vu(st).setze_anz_unterbr_stationen_direkt(5);
            if (aendere) aendere(st);
        };
    };
    // Every stage also goes through the Austrian stage check, which reports
    // the stage's missing customer classes (V01 of the Austrian set B).
    const QString v01 = QStringLiteral("V01 : V01-OB 1\\n\\n");
    // v01 comes from the stage check and ends most rows, but in the last one R48 follows it, so
    // that location rule reports after the stages.
    laufe({
        {"no customer classes", oa(nullptr), {v01}, 2, 2023, 2},
        {"power without minutes", oa([](CStoerung& st) {
             vu(st).setze_unterbr_scheinleistung_direkt(0.5);
             vu(st).setze_ausgef_mvamin(0);
         }),
         {msg("R25M", "36 kV", 2), v01}, 2, 2023, 2},
        {"no stations", oa([](CStoerung& st) { vu(st).setze_anz_unterbr_stationen_direkt(0); }), {msg("S03", "%1", 3), v01},
         2, 2023, 2},
        {"feedback cause, operator missing, location 951", oa([](CStoerung& st) {
             anlass(st, 41);
             ort(st, "951");
             st.setze_hr(3);
         }),
         {msg("OE2", "%1", 3), v01}, 2, 2023, 2},
        {"feedback cause without code, only location 960", oa([](CStoerung& st) {
             // Here the operator is set, so OE2 from the preceding row does not appear, and
             // location 960 is accepted without a feedback code.
             anlass(st, 41);
             ort(st, "960");
             st.setze_hr_NB(CQString("Netz Ost"));
         }),
         {v01}, 2, 2023, 2},
        {"feedback location, other cause", oa([](CStoerung& st) { ort(st, "951"); }), {v01, msg("R48", "%1", 2)}, 2, 2023,
         2},
    });
}
