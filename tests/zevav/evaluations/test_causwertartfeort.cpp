// Outage kind by fault location: rows per outage kind, columns per
// location kind, the first-location rule, planned and low-voltage faults,
// scheme A, force majeure, the SEQ rows, related counts, and the same rows
// on the server.
#include "zevav/evaluations/causwertartfeort.h"

#include "lokal_server_testhilfe.h"
#include "statistik_testhilfe.h"

#include "zevav/evaluations/katalog_einstellungen.h"
#include "zevav/evaluations/katalog_zeilentexte.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace {

using namespace statistik_test;

constexpr int MS = 2;  // 20 kV
constexpr int NS = 0;

class ArtFEort : public Statistik {
protected:
    std::unique_ptr<CAuswertArtFEort> auswertung(bool nur_erster = true, bool seq = false, const char* evu = "Alle")
    {
        auto a = std::make_unique<CAuswertArtFEort>(nullptr, CQString());
        a->setze_jahr(2016);
        a->setze_auswerteevu(CQString(evu));
        a->setze_auswertespg(20);
        setze_einstellung(*a, 24, nur_erster);
        setze_einstellung(*a, 0, seq);
        // Relevance is not what these tests are about.
        setze_einstellung(*a, 114, false);
        return a;
    }

    static double wert(const CAuswertungen& a, int spg, int ausfallart, int id)
    {
        return zelle(a, [&](const CASchluessel& k) { return k.spgruppe == spg && k.upar3 == ausfallart; }, id);
    }
};

TEST(ArtFEortZeilen, AusfallartDesFehlerorts)
{
    struct Fall {
        const char* code;
        int ohne_regel;
        int mit_regel;
    };
    const Fall faelle[] = {
        {"0", 0, 0},  {"1", 1, 1},  {"2", 2, 2},  {"4", 3, 3},  {"U", 4, 4},  {"8", 5, 5}, {"F", 6, 6},
        {"5", 7, 10}, {"6", 8, 10}, {"7", 9, 10}, {"9", 10, 10}, {"Z", -1, -1}, {"", -1, -1},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(CAuswertArtFEort::gib_ausfallart_zeile(f.code, false), f.ohne_regel) << f.code;
        EXPECT_EQ(CAuswertArtFEort::gib_ausfallart_zeile(f.code, true), f.mit_regel) << f.code;
    }
}

// One fault, locations of outage kinds 1, 1 and U: without the first-location
// rule 2 in "Einfachausfall Schutz" and 1 in "Unverz. Handausschaltung";
// with it only the first location.
TEST_F(ArtFEort, ErsterFehlerortOderAlle)
{
    auto n = netz(MS);
    fehler(n, 1, {{FREILEITUNG, "1"}, {FREILEITUNG, "1"}, {KABEL, "U"}});

    auto alle = auswertung(false);
    ASSERT_TRUE(alle->werte_aus(false));
    EXPECT_EQ(alle->num_of_rows, 2);
    EXPECT_DOUBLE_EQ(wert(*alle, MS, 1, 10), 2);
    EXPECT_DOUBLE_EQ(wert(*alle, MS, 4, 10), 1);

    auto erster = auswertung(true);
    ASSERT_TRUE(erster->werte_aus(false));
    EXPECT_EQ(erster->num_of_rows, 1);
    EXPECT_DOUBLE_EQ(wert(*erster, MS, 1, 10), 1);
}

// Which location-kind columns a location counts in.
TEST_F(ArtFEort, SpaltenJeFehlerortart)
{
    struct Fall {
        const char* name;
        int spg;
        int anlass;
        SOrt ort;
        std::set<int> zaehlt;
    };
    // abs. columns: 3 line, 4 cable, 5 Uw/Ss, 249 Uw oT, 250 Uw Trafo, 6 ONS,
    // 253 ONS oT, 254 ONS Trafo, 8 Trafo, 9 other, 10 all
    const std::vector<int> spalten = {3, 4, 5, 249, 250, 6, 253, 254, 8, 9, 10};
    const Fall faelle[] = {
        {"switchgear with transformer, MS", MS, 1, UW_TRAFO, {5, 250, 8, 10}},
        {"switchgear with transformer, NS", NS, 1, UW_TRAFO, {250, 8, 9, 10}},
        {"switchgear, MS", MS, 1, UW, {5, 249, 10}},
        {"local station with transformer", MS, 1, ONS_TRAFO, {6, 254, 8, 10}},
        {"cable", MS, 1, KABEL, {4, 10}},
        {"other location, unplanned", MS, 1, SONSTIGER, {9, 10}},
        {"other location, planned outage", MS, 45, SONSTIGER, {10}},
    };
    for (const Fall& f : faelle) {
        leere();
        fehler(netz(f.spg), f.anlass, {{f.ort, "1"}});
        auto a = auswertung();
        nur_spalten(*a, spalten);
        ASSERT_TRUE(a->werte_aus(false)) << f.name;
        for (int id : spalten)
            EXPECT_DOUBLE_EQ(wert(*a, f.spg, 1, id), f.zaehlt.count(id) ? 1.0 : 0.0) << f.name << " column " << id;
    }
}

// Scheme A networks, faults without network and faults the force-majeure
// rule drops are not counted; a location without outage kind has no row.
TEST_F(ArtFEort, AusgeschlosseneStoerungen)
{
    fehler(netz(MS), 1, {{FREILEITUNG, "1"}});
    fehler(netz(MS, 2016, 0), 1, {{FREILEITUNG, "1"}});                 // scheme A
    fehler(netz(MS), 1, {{FREILEITUNG, "1"}}, 2).setze_gg(nullptr);     // no network
    fehler(netz(MS), 1, {{FREILEITUNG, "1"}}, 3);                       // force majeure
    fehler(netz(MS), 1, {{FREILEITUNG, ""}});                           // no outage kind

    auto a = auswertung();
    ASSERT_TRUE(a->werte_aus(false));
    EXPECT_DOUBLE_EQ(wert(*a, MS, 1, 10), 2);

    setze_einstellung(*a, 51, true, gib_einstellungs_text(52));
    ASSERT_TRUE(a->werte_aus(false));
    EXPECT_DOUBLE_EQ(wert(*a, MS, 1, 10), 1);

    setze_einstellung(*a, 51, true, gib_einstellungs_text(156));
    ASSERT_TRUE(a->werte_aus(false));
    EXPECT_DOUBLE_EQ(wert(*a, MS, 1, 10), 1);
}

// SEQ: every outage kind of the list for the group, 7 to 9 only without the
// first-location rule; a first location of kind 5 counts in "Sonstige
// Ausfallart". Rows read SEQ, voltage, outage-kind text, values.
TEST_F(ArtFEort, SeqZeilen)
{
    fehler(netz(MS), 1, {{FREILEITUNG, "5"}});
    auto a = auswertung(true, true);
    nur_spalten(*a, {10});
    ASSERT_TRUE(a->werte_aus(false));
    std::set<int> arten;
    for (const auto& [k, werte] : a->erg)
        if (k.spgruppe == MS) arten.insert(k.upar3);
    EXPECT_EQ(arten, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 10}));
    EXPECT_DOUBLE_EQ(wert(*a, MS, 10, 10), 1);
    EXPECT_FALSE(a->bilde_summen());

    const std::vector<QStringList> zeilen = orvesta::test::zeilen_als_text(*a);
    bool gefunden = false;
    for (const QStringList& z : zeilen)
        if (z.value(2) == QString(gib_ausfallart_zeilentext(10)) && z.value(3) == QLatin1String("1")) gefunden = true;
    EXPECT_TRUE(gefunden) << zeilen.size();

    auto alle = auswertung(false, true);
    nur_spalten(*alle, {10});
    ASSERT_TRUE(alle->werte_aus(false));
    EXPECT_DOUBLE_EQ(wert(*alle, MS, 7, 10), 1);
    EXPECT_NE(wert(*alle, MS, 9, 10), OHNE + 1) << "row 9 exists";
}

// 4 overhead-line locations against 200 km of single line: 2 per 100 km;
// the network-value column shows the 200.
TEST_F(ArtFEort, BezogenAufDieNetzgroesse)
{
    auto n = netz(MS);
    n->addiere_vdn_freileitungwert(0, 200);
    for (int i = 0; i < 4; ++i) fehler(n, 1, {{FREILEITUNG, "1"}});
    auto a = auswertung(true, false, "0100");
    nur_spalten(*a, {32, 33, 242});
    ASSERT_TRUE(a->werte_aus(false));
    EXPECT_DOUBLE_EQ(wert(*a, MS, 1, 32), 2);
    EXPECT_DOUBLE_EQ(wert(*a, MS, 1, 242), 200);
    EXPECT_DOUBLE_EQ(wert(*a, MS, 1, 33), OHNE) << "no cable in the network";
}

TEST_F(ArtFEort, AbbruchAntwortetFalsch)
{
    fehler(netz(MS), 1, {{FREILEITUNG, "1"}});
    auto a = auswertung();
    a->fabbruch = true;
    EXPECT_FALSE(a->werte_aus(false));
    EXPECT_EQ(a->num_of_rows, 0);
}

TEST_F(ArtFEort, LokalWieAmServer)
{
    auto n = netz(MS);
    n->addiere_vdn_freileitungwert(0, 50);
    fehler(n, 1, {{FREILEITUNG, "1"}, {KABEL, "U"}});
    fehler(netz(NS), 45, {{UW_TRAFO, "2"}});
    const auto r = orvesta::test::rechne_lokal_und_am_server([this] {
        std::unique_ptr<CAuswertungen> a = auswertung(false, true);
        return a;
    });
    EXPECT_FALSE(r.lokal.empty());
    EXPECT_EQ(r.lokal, r.server);
}

}  // namespace

namespace {

TEST(ArtFEortSpalten, UeberschriftGenauigkeitSumme)
{
    CAuswertArtFEort a(nullptr, CQString());
    struct Fall {
        int id;
        const char* kopf;
        int genauigkeit;
        bool summe;
    };
    const Fall faelle[] = {
        {32, "FE Freileitung\nbez.", 3, false},
        {10, "Alle Fehlerorte", 0, true},
        {280, "Alle FE %", 2, false},
        {0, "SKL [km]", 0, false},
    };
    statistik_test::nur_spalten(a, {0, 10, 32, 280});
    ASSERT_EQ(a.erg_col, 4);
    for (const Fall& f : faelle) {
        int i = -1;
        for (int c = 0; c < a.erg_col; ++c)
            if (a.erg_typ[c] == f.id) i = c;
        ASSERT_GE(i, 0) << f.id;
        EXPECT_EQ(QString(a.gib_aktive_ueberschrift(i)), QString::fromUtf8(f.kopf)) << f.id;
        EXPECT_EQ(a.gib_aktives_format(i), f.genauigkeit) << f.id;
        EXPECT_EQ(a.ist_summierbar(i), f.summe) << f.id;
    }
    EXPECT_EQ(QString(a.gib_aktive_ueberschrift(4)), QStringLiteral("???"));
    EXPECT_EQ(a.gib_aktives_format(-1), 0);
    EXPECT_EQ(a.erg_all, 41);
    a.setze_summiere(false);
    EXPECT_FALSE(a.ist_summierbar(1));
}

}  // namespace

namespace {

using namespace statistik_test;

// Percentages only with SEQ: 1 cable of 2 locations is 50 %; without SEQ
// the percentage column keeps the count.
TEST_F(ArtFEort, ProzentNurMitSeq)
{
    fehler(netz(MS), 1, {{KABEL, "1"}, {FREILEITUNG, "1"}});
    for (bool seq : {false, true}) {
        auto a = auswertung(false, seq);
        nur_spalten(*a, {10, 270, 280});
        ASSERT_TRUE(a->werte_aus(false));
        EXPECT_DOUBLE_EQ(wert(*a, MS, 1, 270), seq ? 50 : 1) << seq;
        EXPECT_DOUBLE_EQ(wert(*a, MS, 1, 280), seq ? 100 : 2) << seq;
    }
}

}  // namespace

namespace {

// A fault whose location holds an outage kind that does not decode is
// logged and left out; the run goes on with the next fault.
TEST_F(ArtFEort, FehlerhafteStoerungWirdUebersprungen)
{
    auto n = netz(MS);
    CStoerung& kaputt = fehler(n, 1, {{FREILEITUNG, "1"}});
    kaputt.gib_fehlerorte().front()->setze_ausfallart(12345);
    fehler(n, 1, {{FREILEITUNG, "1"}});
    auto a = auswertung();
    ASSERT_TRUE(a->werte_aus(false));
    EXPECT_DOUBLE_EQ(wert(*a, MS, 1, 10), 1);
}

}  // namespace

namespace {

// "nur FNN relevant" leaves out a fault that is not VDN-relevant; "nicht
// FNN relevant" keeps only that one.
TEST_F(ArtFEort, NurRelevanteStoerungen)
{
    auto n = netz(MS);
    fehler(n, 1, {{FREILEITUNG, "1"}});
    fehler(n, 1, {{FREILEITUNG, "1"}, {KABEL, "1"}}).setze_vdnrelevant(false);
    struct Fall {
        bool an;
        unsigned wahl;
        double erwartet;
    };
    for (const Fall& f : {Fall{false, 114, 2}, Fall{true, 114, 1}, Fall{true, 115, 1}}) {
        auto a = auswertung();
        setze_einstellung(*a, 114, f.an, gib_einstellungs_text(f.wahl));
        ASSERT_TRUE(a->werte_aus(false));
        EXPECT_DOUBLE_EQ(wert(*a, MS, 1, 10), f.erwartet) << f.an << f.wahl;
    }
}

}  // namespace
