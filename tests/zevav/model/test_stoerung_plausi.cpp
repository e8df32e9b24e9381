/*
 * Tests the plausibility run of a CStoerung: which check classes it runs, what it records in the
 * status map, whom it tells, and how far runs may nest. Classes come from the setting
 * "/Orvesta/plausi_classes"; key 0 of the map belongs to the VDN check, the other keys to the
 * classes. Rules, setting and the VU flag are global, so the fixture sets them up before each test
 * and puts setting and flag back afterwards.
 */
#include "tests/zevav/model/stoerung_testhilfe.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cstoerungen.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/infobasis_einstellungen.h"

#include "foundation/shell/ccthread.h"
#include "foundation/steuer/einstellungswerte.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

// Keeps every result it is shown, so the size of the vector tells how often the view was told.
struct Ansicht : CStoerungsAnsicht {
    std::vector<std::map<int, bool>> ergebnisse;
    void zeige_pruefstatus(int, bool) override {}
    void zeige_pruefergebnis(const std::map<int, bool>& e) override { ergebnisse.push_back(e); }
};

class PlausiTest : public stoerung_test::StoerungTest {
protected:
    // The comma operator calls gib_plausiklassen() first and drops its result; fklassen takes the
    // setting as it stands after that call, for the destructor to restore.
    PlausiTest() : fklassen((gib_plausiklassen(), gib_text_einstellung("/Orvesta/plausi_classes")))
    {
        CStoerungen::leere();
        CStoerungen::importiere_regeln(datei("a.inf", "S07;Stufe %1 ueberlappt\n"), CQString(), CQString(), false);
        setze_vu_merker(true);
    }
    ~PlausiTest() override
    {
        CStoerungen::leere();
        setze_vu_merker(fvu_merker);
        setze_einstellung_wert("/Orvesta/plausi_classes", fklassen);
    }
    static void klassen(const char* text) { setze_einstellung_wert("/Orvesta/plausi_classes", CQString(text)); }
    // A fault that fails the VDN check (two overlapping stages) and the
    // text of that failure.
    static void ueberlappend(CStoerung& st)
    {
        st.setze_vu_gruppiert(false);
        // The stages last from 10:00 to 12:00 and from 11:00 to 13:00, so they share the hour from
        // 11:00.
        for (int stunde : {10, 11}) {
            CVersorgungsstufen* vu = st.neue_versorgungsstufe(true);
            vu->setze_beginn_direkt(CZeitVDN(1, 3, 2023, stunde, 0, 0, 0));
            vu->setze_ende_direkt(CZeitVDN(1, 3, 2023, stunde + 2, 0, 0, 0));
        }
    }
    // The imported rule text with %1 replaced by the stage number 1. The doubled backslashes stand
    // for a literal backslash and n, not for line breaks.
    static QString vdn_text() { return QStringLiteral("S07 : Stufe 1 ueberlappt\\n\\n"); }

    CQString fklassen;
    // Initialised before the constructor body runs, so it holds the flag from before
    // setze_vu_merker(true).
    bool fvu_merker = ist_vu_merker();
    std::vector<int> flaeufe;
};

// No check runs without a network: the fault stays unchecked and keeps
// what earlier runs recorded.
TEST_F(PlausiTest, WithoutNetworkNothingIsRecorded)
{
    CStoerung st(1, 2);
    ueberlappend(st);
    Ansicht a;
    st.setze_ansicht(&a);
    const std::map<int, bool> vorher = st.gib_pruefstatus_vek();
    CQString m;
    const std::map<int, bool> e = st.pruefe_plausibilitaet(m, true);
    EXPECT_EQ(e, vorher);
    EXPECT_EQ(st.gib_pruefstatus_vek(), vorher);
    EXPECT_EQ(st.gib_pruefstatus_vdn(), 0);
    EXPECT_EQ(gib_pruefstatus_text(st.gib_pruefstatus_vdn()), QStringLiteral("Ungeprüft"));
    EXPECT_TRUE(m.isEmpty());
    // The view is told exactly once, although nothing was checked.
    ASSERT_EQ(a.ergebnisse.size(), 1u);
    EXPECT_EQ(a.ergebnisse[0], e);

    // Second case: records and status of an earlier run are there, and a run without network
    // returns them and leaves them alone.
    st.gib_pruefstatus_vek() = {{0, false}, {2, true}};
    st.setze_pruefstatus(2, true);
    EXPECT_EQ(st.pruefe_plausibilitaet(m, false), (std::map<int, bool>{{0, false}, {2, true}}));
    EXPECT_EQ(st.gib_pruefstatus_vdn(), 2);
}

// Utility rules of customer version 24 and statistics rules fail on a
// medium-voltage fault with an empty fault location and a stage, in a
// network without installed power.
TEST_F(PlausiTest, ClassesOfTheSettingRunOnceInOrder)
{
    kunde(24);
    CStoerung st(1, 2);
    st.setze_gg(netz(1, 1, 2020));
    st.neuer_fehlerort(true);
    ueberlappend(st);
    // Starts from an empty map, so that the entries compared below come from this run.
    st.gib_pruefstatus_vek().clear();
    CQString m("");
    klassen("");
    st.pruefe_plausibilitaet(m, true);
    EXPECT_TRUE(QString(m).startsWith(vdn_text())) << QString(m).toStdString();
    EXPECT_EQ(QString(m).count(QStringLiteral("RS03 : ")), 0);
    EXPECT_EQ(st.gib_pruefstatus_vek(), (std::map<int, bool>{{0, false}}));
    EXPECT_EQ(st.gib_pruefstatus_vdn(), 2);

    m = CQString("");
    // Class 2 is listed twice and ahead of class 1. The checks below expect one run of each, with
    // RS05 before Stat16, so the order in the setting does not decide.
    klassen("2;2;1");
    const std::map<int, bool> e = st.pruefe_plausibilitaet(m, false);
    EXPECT_EQ(e, (std::map<int, bool>{{0, false}, {1, false}, {2, false}}));
    EXPECT_EQ(e, st.gib_pruefstatus_vek());
    const QString text = m;
    EXPECT_TRUE(text.startsWith(vdn_text()));
    EXPECT_LT(text.indexOf(vdn_text()), text.indexOf(QStringLiteral("RS03 : ")));
    EXPECT_EQ(text.count(QStringLiteral("RS03 : ")), 1);
    // Listed twice, run once: as many statistics messages as one run gives.
    CQString einmal("");
    klassen("2");
    st.pruefe_plausibilitaet(einmal, false);
    EXPECT_GT(QString(einmal).count(QStringLiteral("Stat16 : ")), 0);
    EXPECT_EQ(text.count(QStringLiteral("Stat16 : ")), QString(einmal).count(QStringLiteral("Stat16 : ")));
    EXPECT_LT(text.indexOf(QStringLiteral("RS05 : ")), text.indexOf(QStringLiteral("Stat16 : ")));

    // Class 3 is not run for customer version 12; class 3 alone records it.
    kunde(12);
    klassen("3");
    st.gib_pruefstatus_vek().clear();
    st.pruefe_plausibilitaet(m, false);
    EXPECT_EQ(st.gib_pruefstatus_vek(), (std::map<int, bool>{{0, false}}));
    kunde(0);
    st.pruefe_plausibilitaet(m, false);
    // Class 3 now runs and passes. A missing key therefore means not run, while false means
    // failed.
    EXPECT_EQ(st.gib_pruefstatus_vek(), (std::map<int, bool>{{0, false}, {3, true}}));
}

// Never started here; the mere existence of the thread object is what keeps the view from being
// told.
class Arbeiter : public CCThread {
protected:
    void run() override {}
};

TEST_F(PlausiTest, ViewsNotToldWhileAWorkerExists)
{
    CStoerung st(1, 2);
    Ansicht a;
    st.setze_ansicht(&a);
    CQString m;
    {
        Arbeiter w;
        st.pruefe_plausibilitaet(m, false);
    }
    EXPECT_TRUE(a.ergebnisse.empty());
    EXPECT_EQ(st.gib_pruefstatus_vdn(), 0);
}

// Each run ends by telling the observer, which starts the next run.
struct Verschachtler : CStoerungsBeobachter {
    CStoerung* st = nullptr;
    CQString text;
    std::vector<int> tiefen;
    std::vector<bool> ergebnisse;
    void zeige_pruefstatus(int) override {}
    void zeige_pruefergebnis(const std::map<int, bool>&) override
    {
        // The depth is noted before the nested run and its result after it, so tiefen fills from
        // the outermost run inwards and ergebnisse from the innermost outwards.
        tiefen.push_back(st->gib_pruefungstiefe());
        ergebnisse.push_back(st->pruefe_plausibilitaet_begrenzt(text));
    }
};

TEST_F(PlausiTest, NestedRunsAreLimitedToNine)
{
    CStoerung st(1, 2);
    st.setze_gg(netz(1, 1, 2020));
    klassen("");
    Verschachtler v;
    v.st = &st;
    st.setze_beobachter(&v);
    EXPECT_TRUE(st.pruefe_plausibilitaet_begrenzt(v.text));
    EXPECT_EQ(v.tiefen, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // The innermost (tenth) run is refused first.
    EXPECT_EQ(v.ergebnisse, (std::vector<bool>{false, true, true, true, true, true, true, true, true}));
    // Each run has taken back its own step, so the next one can start from depth 0.
    EXPECT_EQ(st.gib_pruefungstiefe(), 0);
    // v is declared after st and is destroyed first, so the fault must let go of it here.
    st.setze_beobachter(nullptr);
}

// The switches form a string of three characters in which 1 means off: statistics first, zuvkenn
// second, evu third. Turning evu off gives "001", then statistics off "101", then evu on "100".
TEST_F(PlausiTest, SwitchOffFlags)
{
    CStoerung st(1, 2);
    for (int k : {0, 1, 2, 3, 4}) EXPECT_TRUE(st.ist_zusatzplausi_aktiv(k));
    st.setze_plausi_evu_aktiv(true);
    // Switching on what is not off leaves the empty string empty.
    EXPECT_EQ(QString(st.gib_keine_plausi()), QString());
    st.setze_plausi_evu_aktiv(false);
    EXPECT_EQ(QString(st.gib_keine_plausi()), QStringLiteral("001"));
    EXPECT_FALSE(st.ist_plausi_evu_aktiv());
    EXPECT_TRUE(st.ist_plausi_statistik_aktiv());
    st.setze_plausi_statistik_aktiv(false);
    EXPECT_EQ(QString(st.gib_keine_plausi()), QStringLiteral("101"));
    EXPECT_FALSE(st.ist_plausi_statistik_aktiv());
    st.setze_plausi_evu_aktiv(true);
    EXPECT_EQ(QString(st.gib_keine_plausi()), QStringLiteral("100"));
    st.setze_plausi_zuvkenn_aktiv(false);
    EXPECT_EQ(QString(st.gib_keine_plausi()), QStringLiteral("110"));
    EXPECT_FALSE(st.ist_plausi_zuvkenn_aktiv());
    st.setze_keine_plausi(CQString("01"));
    // The two-character string switches off none of these kinds, even though it contains a 1.
    for (int k : {1, 2, 3}) EXPECT_TRUE(st.ist_zusatzplausi_aktiv(k));
    st.setze_keine_plausi(CQString("x"));
    st.setze_plausi_evu_aktiv(false);
    // A string that is too short is filled up to the third place: "x" gets a blank and then the 1,
    // while the first character stays.
    EXPECT_EQ(QString(st.gib_keine_plausi()), QStringLiteral("x 1"));
}

}  // namespace
