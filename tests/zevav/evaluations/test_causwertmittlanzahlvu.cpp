// Mean interruption count: the stage rows of a worked example, the stage
// set shared by counts and means, numeric row order, the row key, unset
// values, the cause-kind filter, cancel, desktop and server alike.
#include "zevav/evaluations/causwertmittlanzahlvu.h"

#include "lokal_server_testhilfe.h"
#include "stoe_testhilfe.h"

#include "zevav/evaluations/auswertung_fabrik.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"

#include <gtest/gtest.h>

namespace {

using namespace stoe_test;

// The members are filled by position from brace lists, so their order is part of every worked
// example below; trailing members left out keep their defaults.
struct SStufe {
    int beginn = 0;  // seconds after 08:00
    int dauer = 600;
    uint32_t kunden = 10;
    bool relevant = true;
};

class MittlAnzahlVU : public StoeTest {
protected:
    // A fault of the network with the given stages (no stage of its own).
    CStoerung& fall(const std::shared_ptr<CGGDatensatz>& n, std::initializer_list<SStufe> stufen, int anlass = 1)
    {
        CStoerung& st = fehler(n, {anlass, 1, 2, {}, -1});
        for (const SStufe& s : stufen) {
            CVersorgungsstufen* vu = st.neue_versorgungsstufe(true);
            CZeitVDN t(1, 3, 2023, 8, 0, 0, 0);
            t.addiere_sekunden(s.beginn);
            vu->setze_beginn_direkt(t);
            // t already stands at the stage's start, so the duration is added to that: {100, 120,
            // 30} runs from 08:01:40 to 08:03:40.
            t.addiere_sekunden(s.dauer);
            vu->setze_ende_direkt(t);
            vu->setze_anz_unterbr_kunden_direkt(s.kunden);
            vu->setze_vdnrelevant(s.relevant);
        }
        return st;
    }
    static std::unique_ptr<CAuswertMittlAnzahlVU> auswertung()
    {
        // The order of these ids is the column order the tests rely on: 0 is the stage number, 1
        // the count, 2 the mean duration in minutes, 3 the mean number of customers.
        return neue_auswertung<CAuswertMittlAnzahlVU>({559, 558, 560, 548});
    }
    // Column c of every row, as the row walk gives it.
    static std::vector<QVariant> spalte(CAuswertMittlAnzahlVU& a, int c)
    {
        std::vector<QVariant> werte;
        // The first call already fills value_vector with row one, hence the do-while below; a
        // result without rows gives an empty vector.
        if (a.num_of_rows <= 0 || !a.erste_zeile()) return werte;
        do werte.push_back(a.value_vector.value(c));
        while (a.naechste_zeile());
        return werte;
    }
};

TEST_F(MittlAnzahlVU, NeueAuswertung)
{
    CAuswertMittlAnzahlVU a;
    EXPECT_EQ(a.erg_all, 13);
    EXPECT_EQ(a.erg_typ, (QVector<int>{559, 558}));
    // Only two columns are active at the start, so index 5 lies past the end and gets the
    // placeholder heading; -1 below is the same check at the lower end.
    EXPECT_EQ(a.gib_aktive_ueberschrift(5), QStringLiteral("???"));
    EXPECT_EQ(a.gib_aktives_format(-1), 0);
    std::vector<unsigned> ids;
    for (int i = 0; i < a.num_of_settings; ++i) ids.push_back(a.gib_filterkennung(i));
    // Compared as a vector, so the order in which the settings are offered counts as well as the
    // set of ids.
    EXPECT_EQ(ids, (std::vector<unsigned>{114, 165, 166, 17, 144, 53, 51, 48, 47, 44, 45, 46}));
    std::unique_ptr<CAuswertungen> erzeugt(erzeuge_auswertung(46));
    EXPECT_NE(dynamic_cast<CAuswertMittlAnzahlVU*>(erzeugt.get()), nullptr);
}

TEST_F(MittlAnzahlVU, DreiFaelleGebenStufenzahlenUndMittel)
{
    auto n = netz("1", 10, 0);
    // Stage 1 occurs in all three faults, stage 2 in two and stage 3 in one. Their mean seconds
    // are (600 + 60 + 300) / 3 = 320, (120 + 60) / 2 = 90 and 59; their mean customers (10 + 20 +
    // 30) / 3 = 20, (30 + 50) / 2 = 40 and 40.
    fall(n, {{0, 600, 10}});
    fall(n, {{0, 60, 20}, {100, 120, 30}, {300, 59, 40}});
    fall(n, {{0, 300, 30}, {400, 60, 50}});
    auto a = auswertung();
    ASSERT_TRUE(a->werte_aus(false));
    ASSERT_EQ(a->num_of_rows, 3);
    EXPECT_EQ(spalte(*a, 0), (std::vector<QVariant>{1, 2, 3}));
    EXPECT_EQ(spalte(*a, 1), (std::vector<QVariant>{3u, 2u, 1u}));
    const std::vector<QVariant> dauer = spalte(*a, 2);
    ASSERT_EQ(dauer.size(), 3u);
    // Dividing by 60.0 keeps the fraction: the 59 seconds of stage 3 must come out as 0.98
    // minutes, not be cut to 0.
    EXPECT_DOUBLE_EQ(dauer[0].toDouble(), 320 / 60.0);
    EXPECT_DOUBLE_EQ(dauer[1].toDouble(), 90 / 60.0);
    EXPECT_DOUBLE_EQ(dauer[2].toDouble(), 59 / 60.0);
    const std::vector<QVariant> kunden = spalte(*a, 3);
    EXPECT_DOUBLE_EQ(kunden[0].toDouble(), 20.0);
    EXPECT_DOUBLE_EQ(kunden[1].toDouble(), 40.0);
    EXPECT_DOUBLE_EQ(kunden[2].toDouble(), 40.0);
}

// Counts and means use the same stages: a stage that is not relevant
// neither counts nor enters a mean (its position is taken by the next).
TEST_F(MittlAnzahlVU, NichtRelevanteStufeZaehltNirgends)
{
    auto n = netz("1", 10, 0);
    fall(n, {{0, 60, 10}, {100, 60, 1000, false}, {200, 120, 30}});
    fall(n, {{0, 60, 20}, {100, 60, 50}, {200, 60, 70}});
    auto a = auswertung();
    ASSERT_TRUE(a->werte_aus(false));
    // The first fault is left with 10 and 30 customers as its stages 1 and 2. Stage 2 therefore
    // averages (30 + 50) / 2 = 40; with the 1000 still in place it would be 525, and stage 3 would
    // count 2.
    EXPECT_EQ(spalte(*a, 1), (std::vector<QVariant>{2u, 2u, 1u}));
    const std::vector<QVariant> kunden = spalte(*a, 3);
    ASSERT_EQ(kunden.size(), 3u);
    EXPECT_DOUBLE_EQ(kunden[1].toDouble(), 40.0);
    EXPECT_DOUBLE_EQ(kunden[2].toDouble(), 70.0);
}

// Stage 10 follows stage 9, not stage 1.
TEST_F(MittlAnzahlVU, ZeilenNachStufennummer)
{
    auto n = netz("1", 10, 0);
    CStoerung& st = fall(n, {});
    // Eleven stages are needed to tell the orders apart: sorted as text, the rows would run 1, 10,
    // 11, 2. The starts lie 100 seconds apart and each stage lasts 60, so none overlap.
    for (int i = 0; i < 11; ++i) {
        CVersorgungsstufen* vu = st.neue_versorgungsstufe(true);
        CZeitVDN t(1, 3, 2023, 8, 0, 0, 0);
        t.addiere_sekunden(i * 100);
        vu->setze_beginn_direkt(t);
        t.addiere_sekunden(60);
        vu->setze_ende_direkt(t);
    }
    auto a = auswertung();
    ASSERT_TRUE(a->werte_aus(false));
    std::vector<QVariant> soll;
    for (int i = 1; i <= 11; ++i) soll.push_back(i);
    EXPECT_EQ(spalte(*a, 0), soll);
}

// The rows do not carry the operator of whichever fault came last.
TEST_F(MittlAnzahlVU, ZeilenschluesselOhneLetztenFall)
{
    fall(netz("1", 10, 0, 2, 2023, "0100"), {{0, 60, 10}});
    fall(netz("2", 10, 0, 2, 2023, "0200"), {{0, 60, 10}});
    auto a = auswertung();
    // Variations are looked up by their id because their position in the list is not fixed by the
    // test.
    for (int i = 0; i < a->num_of_variation; ++i)
        if (a->gib_variationskennung(i) == 1) a->setze_variation_gewaehlt(i, true);
    ASSERT_TRUE(a->werte_aus(false));
    // Both faults fall into one row although their operators differ, so its key must not name the
    // operator of the second one. The year is common to both and stays in the key.
    ASSERT_EQ(a->ergv.size(), 1u);
    EXPECT_NE(a->ergv.begin()->first.evunummer, CQString("0200"));
    EXPECT_EQ(a->ergv.begin()->first.jahr, 2023u);
}

TEST_F(MittlAnzahlVU, UngesetzteKundenWederSummeNochTeiler)
{
    auto n = netz("1", 10, 0);
    fall(n, {{0, 60, 30}});
    // 99999999 marks an unset customer count. Taken as a number it would push the mean to about 50
    // million, and taken as 0 it would halve it to 15.
    fall(n, {{0, 60, 99999999u}});
    auto a = auswertung();
    ASSERT_TRUE(a->werte_aus(false));
    const std::vector<QVariant> kunden = spalte(*a, 3);
    ASSERT_EQ(kunden.size(), 1u);
    EXPECT_DOUBLE_EQ(kunden[0].toDouble(), 30.0);
}

TEST_F(MittlAnzahlVU, StoerungsartFilter)
{
    auto n = netz("1", 10, 0);
    fall(n, {{0, 60, 10}}, 1);
    // This fault has two stages and the other only one, so the counts show which of them passed
    // the filter: {1, 1} is this one alone, {1} the other, {2, 1} both.
    fall(n, {{0, 60, 10}, {100, 60, 10}}, 46);
    const struct {
        bool aktiv;
        const char* text;
        std::vector<QVariant> anzahl;
    } faelle[] = {
        {false, "nur GVU", {2u, 1u}},
        {true, "nur GVU", {1u, 1u}},
        {true, "nur stochastisch", {1u}},
    };
    for (const auto& f : faelle) {
        auto a = auswertung();
        setze_einstellung(*a, 17, f.aktiv, CQString(f.text));
        ASSERT_TRUE(a->werte_aus(false));
        EXPECT_EQ(spalte(*a, 1), f.anzahl) << f.aktiv << f.text;
    }
}

TEST_F(MittlAnzahlVU, KeinFallGibtKeineZeilen)
{
    auto a = auswertung();
    // An empty result is still a successful run; false is kept for the cancelled one, as the next
    // test shows.
    ASSERT_TRUE(a->werte_aus(false));
    EXPECT_EQ(a->num_of_rows, 0);
    EXPECT_TRUE(a->ergv.empty());
    EXPECT_FALSE(a->erste_zeile());
}

TEST_F(MittlAnzahlVU, AbbruchGibtFalsch)
{
    fall(netz("1", 10, 0), {{0, 60, 10}});
    auto a = auswertung();
    // Set before the run starts, so werte_aus must respect a flag that is already there and not
    // clear it on entry.
    a->fabbruch = true;
    EXPECT_FALSE(a->werte_aus(false));
    EXPECT_TRUE(a->ergv.empty());
}

TEST_F(MittlAnzahlVU, LokalGleichServer)
{
    auto n = netz("1", 10, 0);
    fall(n, {{0, 600, 10}});
    fall(n, {{0, 60, 20}, {100, 120, 30}});
    const auto r = orvesta::test::rechne_lokal_und_am_server(
        [] { return std::unique_ptr<CAuswertungen>(auswertung().release()); });
    // Guards the comparison below, which two empty results would also pass.
    ASSERT_EQ(r.lokal.size(), 2u);
    EXPECT_EQ(r.lokal, r.server);
}

}  // namespace

#include "zevav/evaluations/causwertmittlanzahlvu_anbindung.h"

#include <QDialog>

namespace {

class MittlAnzahlVUFilter : public ::testing::Test {
protected:
    // The hooks are shared state outside the fixture, and the dialog hook captures locals of the
    // test by reference. Resetting them here, which also happens after a failed check, keeps later
    // tests from calling into a dead frame.
    ~MittlAnzahlVUFilter() override { gib_mittlanzahlvu_anbindung() = {}; }
};

TEST_F(MittlAnzahlVUFilter, DialogSetztOderLaesst)
{
    gib_mittlanzahlvu_anbindung().abzweige = [] {
        return QList<CStufenEintrag>{{CQString("20 kV"), CQString("UW Nord"), CQString("A1")}};
    };
    const struct {
        int ergebnis;
        const char* uw;
    } faelle[] = {{QDialog::Rejected, "alt"}, {QDialog::Accepted, ""}};
    for (const auto& f : faelle) {
        CAuswertMittlAnzahlVU a;
        // Both filters start with a visible value, so that keeping it and clearing it can be told
        // apart.
        a.setze_filter_uw(CQString("alt"));
        a.setze_filter_abzweig(CQString("alt"));
        bool gelaufen = false;
        // Stands in for the modal dialog: it leaves the selection untouched and returns only the
        // result code. It is set anew in each pass because it refers to that pass's gelaufen and
        // f.
        gib_mittlanzahlvu_anbindung().fuehre_dialog_aus = [&](CAuswahl_mit_Stufe&) {
            gelaufen = true;
            return f.ergebnis;
        };
        a.filteraktion();
        // Without this check the rejected case would also pass if the dialog had never been
        // opened, since the filters stay "alt" either way.
        EXPECT_TRUE(gelaufen);
        // Accepted with no substation or feeder chosen clears both filters.
        EXPECT_EQ(a.suchUW, CQString(f.uw)) << f.ergebnis;
        EXPECT_EQ(a.suchAbzweig, CQString(f.uw)) << f.ergebnis;
    }
}

}  // namespace
