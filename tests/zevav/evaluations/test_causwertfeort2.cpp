// Fault locations by cause: rows per location code, columns per cause
// class, the first-location and damage rules, scheme-A codes, the
// statistics layout with its group and total rows, related counts, and the
// same rows on the server.
#include "zevav/evaluations/causwertfeort2.h"

#include "lokal_server_testhilfe.h"
#include "statistik_testhilfe.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

using namespace statistik_test;

constexpr int MS = 2;

// Network sizes by network value instead of the network statistics.
class CFEort2MitBestand : public CAuswertFEort2 {
public:
    std::map<int32_t, double> bestand;
    double gib_netzwert(const CASchluessel&, int32_t id) override
    {
        const auto it = bestand.find(id);
        return it == bestand.end() ? 0 : it->second;
    }
};

class FEort2 : public Statistik {
protected:
    template <typename T = CAuswertFEort2>
    std::unique_ptr<T> auswertung(bool nur_erster = true)
    {
        auto a = std::make_unique<T>();
        a->setze_jahr(2016);
        a->setze_auswerteevu(CQString("Alle"));
        a->setze_auswertespg(20);
        setze_einstellung(*a, 114, false);
        setze_einstellung(*a, 24, nur_erster);
        return a;
    }
    static double wert(const CAuswertungen& a, const char* code, int id, int spg = MS)
    {
        return zelle(a, [&](const CASchluessel& k) { return k.spgruppe == spg && k.spar == QLatin1String(code); }, id);
    }
};

// A first location that the damage filter rejects still ends the fault's
// locations; without the first-location rule each location counts.
TEST_F(FEort2, ErsterFehlerortUndSchaden)
{
    fehler(netz(MS), 1, {{KABEL, "1", 2}, {KABEL, "1", 1}, {FREILEITUNG, "1", 1}});
    struct Fall {
        const char* name;
        bool nur_erster;
        bool schadenfilter;
        bool ohne_schaden;
        double kabel;
        double freileitung;
    };
    const Fall faelle[] = {
        {"first location, no filter", true, false, false, 1, OHNE + 1},
        {"first location rejected by 'nur mit Schaden'", true, true, false, OHNE + 1, OHNE + 1},
        {"every location with damage", false, true, false, 1, 1},
        {"every location without damage", false, true, true, 1, OHNE + 1},
        {"every location", false, false, false, 2, 1},
    };
    for (const Fall& f : faelle) {
        auto a = auswertung(f.nur_erster);
        setze_einstellung(*a, 26, f.schadenfilter);
        a->setze_filter_zeigt_wert(einstellung(*a, 26), f.ohne_schaden);
        ASSERT_TRUE(a->werte_aus(false)) << f.name;
        EXPECT_DOUBLE_EQ(wert(*a, "030", 2), f.kabel) << f.name;
        EXPECT_DOUBLE_EQ(wert(*a, "010", 2), f.freileitung) << f.name;
    }
}

// The cause columns: cause 1 is atmospheric (472), cause 45 planned (480).
TEST_F(FEort2, Anlassklassen)
{
    fehler(netz(MS), 1, {{KABEL}});
    fehler(netz(MS), 45, {{KABEL}});
    fehler(netz(MS), 0, {{FREILEITUNG}});
    auto a = auswertung();
    nur_spalten(*a, {471, 472, 480, 2});
    ASSERT_TRUE(a->werte_aus(false));
    EXPECT_EQ(a->num_of_rows, 2);
    EXPECT_DOUBLE_EQ(wert(*a, "030", 472), 1);
    EXPECT_DOUBLE_EQ(wert(*a, "030", 480), 1);
    EXPECT_DOUBLE_EQ(wert(*a, "030", 471), 0);
    EXPECT_DOUBLE_EQ(wert(*a, "030", 2), 2);
    EXPECT_DOUBLE_EQ(wert(*a, "010", 471), 1);
    EXPECT_TRUE(a->bilde_summen());
}

// Codes 179 and T79 of a scheme-A network become 17A and T7A and relate to
// the network values 95 and 94; other networks keep their codes. A related
// cell of count 0 and a row without network size stay empty.
TEST_F(FEort2, SchemaACodesUndBezug)
{
    fehler(netz(MS, 2016, 0), 1, {{{}, "1", 2, "179"}, {{}, "1", 2, "T79"}});
    fehler(netz(MS, 2016, 1), 1, {{{}, "1", 2, "179"}, {FREILEITUNG}, {KABEL}});
    auto a = auswertung<CFEort2MitBestand>(false);
    a->bestand = {{95, 4}, {94, 5}, {9, 50}, {2, 0}};
    nur_spalten(*a, {1, 472, 481, 482});
    ASSERT_TRUE(a->werte_aus(false));
    EXPECT_DOUBLE_EQ(wert(*a, "17A", 482), 25);
    EXPECT_DOUBLE_EQ(wert(*a, "T7A", 482), 20);
    EXPECT_DOUBLE_EQ(wert(*a, "17A", 1), 4);
    EXPECT_DOUBLE_EQ(wert(*a, "179", 472), 1) << "scheme B keeps its code";
    EXPECT_DOUBLE_EQ(wert(*a, "010", 1), 50);
    EXPECT_DOUBLE_EQ(wert(*a, "010", 482), 2) << "1 per 50 km: 2 per 100 km";
    EXPECT_DOUBLE_EQ(wert(*a, "010", 481), OHNE) << "count 0";
    EXPECT_DOUBLE_EQ(wert(*a, "010", 472), 1) << "absolute columns stay counts";
    EXPECT_DOUBLE_EQ(wert(*a, "030", 1), 0);
    EXPECT_DOUBLE_EQ(wert(*a, "030", 482), OHNE) << "no cable in the network";
}

// Statistics layout: a cable location adds to its table row, "005" and
// "008"; a local-station transformer with "ohne Tr bei UW/ONS" only to its
// row and "008"; "009" repeats the counts of "008" with zeros empty; every
// table row is there, and there is no total row.
TEST_F(FEort2, Statistiktabelle)
{
    fehler(netz(MS), 1, {{KABEL}, {ONS_TRAFO}});
    auto a = auswertung(false);
    setze_einstellung(*a, 0, true);
    setze_einstellung(*a, 34, true);
    nur_spalten(*a, {471, 472});
    ASSERT_TRUE(a->werte_aus(false));
    EXPECT_DOUBLE_EQ(wert(*a, "03H", 472), 1);
    EXPECT_DOUBLE_EQ(wert(*a, "005", 472), 1);
    EXPECT_DOUBLE_EQ(wert(*a, "M_3", 472), 1);
    EXPECT_DOUBLE_EQ(wert(*a, "002", 472), OHNE);
    EXPECT_DOUBLE_EQ(wert(*a, "008", 472), 2);
    EXPECT_DOUBLE_EQ(wert(*a, "009", 472), 2);
    EXPECT_DOUBLE_EQ(wert(*a, "008", 471), 0);
    EXPECT_DOUBLE_EQ(wert(*a, "009", 471), OHNE);
    EXPECT_FALSE(a->bilde_summen());
    // Every table row for each voltage group, also one without faults; in
    // table order: seq rises with the table position.
    std::map<int32_t, int> je_gruppe;
    int64_t vorher = -1;
    for (const auto& [k, werte] : a->erg) {
        ++je_gruppe[k.spgruppe];
        EXPECT_GT(k.seq, vorher) << QString(k.spar).toStdString();
        vorher = k.seq;
    }
    EXPECT_EQ(je_gruppe[MS], 34);
    EXPECT_EQ(je_gruppe[0], 34);
    EXPECT_NE(wert(*a, "008", 472, 0), OHNE + 1) << "the LV group without faults has its rows";
    const auto zeilen = orvesta::test::zeilen_als_text(*a);
    ASSERT_FALSE(zeilen.empty());
    EXPECT_TRUE(zeilen.back().contains(QString(CAuswertFEort2::gib_zeilentext(CQString("009")))));
}

TEST_F(FEort2, AbbruchAntwortetFalsch)
{
    fehler(netz(MS), 1, {{KABEL}});
    auto a = auswertung();
    a->fabbruch = true;
    EXPECT_FALSE(a->werte_aus(false));
    EXPECT_EQ(a->num_of_rows, 0);
}

TEST_F(FEort2, LokalWieAmServer)
{
    fehler(netz(MS), 1, {{KABEL}, {ONS_TRAFO}});
    fehler(netz(MS, 2016, 0), 45, {{{}, "1", 2, "179"}});
    for (bool seq : {false, true}) {
        const auto r = orvesta::test::rechne_lokal_und_am_server([this, seq] {
            std::unique_ptr<CAuswertungen> a = auswertung(false);
            setze_einstellung(*a, 0, seq);
            return a;
        });
        EXPECT_FALSE(r.lokal.empty());
        EXPECT_EQ(r.lokal, r.server) << seq;
    }
}

}  // namespace

namespace {

// Through the run's own network statistics: 1 overhead-line location of a
// network with 50 km of single line is 2 per 100 km.
TEST_F(FEort2, BezugAusDerNetzstatistik)
{
    auto n = netz(MS);
    n->addiere_vdn_freileitungwert(0, 50);
    fehler(n, 1, {{FREILEITUNG}});
    auto a = auswertung();
    nur_spalten(*a, {1, 482});
    ASSERT_TRUE(a->werte_aus(false));
    EXPECT_DOUBLE_EQ(wert(*a, "010", 1), 50);
    EXPECT_DOUBLE_EQ(wert(*a, "010", 482), 2);
}

}  // namespace
