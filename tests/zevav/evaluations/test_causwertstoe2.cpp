// Fault statistics 2: duration classes (an unknown duration passes none),
// the DISQUAL cause rows with their totals, outage-type categories, counts
// per network inventory, shares of the total row, desktop against server.
#include "zevav/evaluations/causwertstoe2.h"

#include "lokal_server_testhilfe.h"
#include "stoe_testhilfe.h"

#include "zevav/evaluations/katalog_einstellungen.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace stoe_test;

class Stoe2 : public StoeTest {};

std::unique_ptr<CAuswertStoe2> stoe2(std::initializer_list<int> ids) { return neue_auswertung<CAuswertStoe2>(ids); }

TEST_F(Stoe2, NeueAuswertung)
{
    CAuswertStoe2 a;
    EXPECT_EQ(a.erg_all, 51);
    EXPECT_EQ(a.erg_typ, (QVector<int>{32, 33, 34, 35, 36, 359, 38, 39}));
}

TEST(Stoe2Dauer, UnbekannteDauerBestehtKeineKlasse)
{
    const uint32_t ohne = 99999999;
    struct Fall {
        uint32_t dauer;
        int32_t klasse;
        bool passt;
    };
    const Fall faelle[] = {
        {181, 4, true},  {180, 4, false}, {180, 3, true}, {1, 0, false},   {2, 0, true},
        {60, 1, true},   {61, 2, true},   {300, 5, true}, {301, 6, true},  {300, 6, false},
        {ohne, 0, false}, {ohne, 2, false}, {ohne, 4, false}, {ohne, 6, false}, {ohne, 1, false},
        {ohne, 3, false}, {ohne, 5, false}, {100, 7, false},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(CAuswertStoe2::passt_dauerklasse(f.dauer, f.klasse), f.passt) << f.dauer << " " << f.klasse;
}

TEST_F(Stoe2, DauerklasseImLauf)
{
    auto n = netz("1", 100, 50);
    fehler(n, {1, 1, 2, {"030"}, 181});
    fehler(n, {1, 1, 2, {"030"}, 180});
    // Interruption with unknown end: its duration is not known.
    fehler(n, {1, 1, 2, {"030"}, -2});
    // Without supply interruption.
    fehler(n, {1, 0, 2, {"030"}, -1});
    struct Fall {
        unsigned text;
        double erwartet;
    };
    // "VU>3Min" keeps 181 s only; "VU>1s" and "VU>5Min" do not take the
    // unknown duration; "VU<=3Min" takes 180 s.
    const Fall faelle[] = {{54, 1}, {53, 2}, {66, 1}, {68, kOhne}};
    for (const Fall& f : faelle) {
        auto a = stoe2({2});
        setze_einstellung(*a, 15, true, gib_einstellungs_text(f.text));
        ASSERT_TRUE(a->werte_aus(false));
        const double n_stoerungen = a->erg.empty() ? kOhne : a->erg.begin()->second[0];
        EXPECT_EQ(n_stoerungen, f.erwartet) << f.text;
    }
}

// Rows of a run by cause category (upar) → first column.
std::map<int, double> nach_anlass(const CAuswertungen& a)
{
    std::map<int, double> m;
    for (const auto& [k, z] : a.erg) m[k.upar] = z[0];
    return m;
}

TEST_F(Stoe2, AnlasszeilenMitSummen)
{
    auto n = netz("1", 100, 50);
    // Storm (cause 3, stochastic) and a planned interruption (cause 45).
    fehler(n, {3, 1, 2, {"030"}});
    fehler(n, {45, 1, 2, {"030"}});
    {
        auto a = stoe2({2});
        setze_variation(*a, 10, true);
        ASSERT_TRUE(a->werte_aus(false));
        // 1 atmospheric, 55 planned, 56 "VU gesamt", 54 "Sto. Störung Gesamt".
        EXPECT_EQ(nach_anlass(*a), (std::map<int, double>{{1, 1}, {54, 1}, {55, 1}, {56, 2}}));
    }
    {
        auto a = stoe2({2});
        setze_variation(*a, 10, true);
        setze_einstellung(*a, 28, true);
        ASSERT_TRUE(a->werte_aus(false));
        EXPECT_EQ(nach_anlass(*a), (std::map<int, double>{{1, 1}, {54, 1}}));
    }
}

TEST_F(Stoe2, AusfallartKategorien)
{
    struct Fall {
        const char* code;
        bool nur_erster;
        int kategorie;
    };
    const Fall faelle[] = {{"0", true, 0}, {"4", true, 3}, {"U", false, 4}, {"F", true, 6}, {"5", false, 7},
                           {"5", true, 10}, {"7", false, 9}, {"9", false, 10}, {"Z", false, -1}, {"", true, -1}};
    for (const Fall& f : faelle)
        EXPECT_EQ(CAuswertStoe2::gib_ausfallart_kategorie(CQString(f.code), f.nur_erster), f.kategorie) << f.code;
}

TEST_F(Stoe2, KabelJe100kmUndErsterFehlerort)
{
    // 60 km of cable, 3 faults with a cable location (one only as second).
    auto n = netz("1", 40, 60);
    fehler(n, {1, 1, 2, {"030"}});
    fehler(n, {1, 1, 2, {"030"}});
    fehler(n, {1, 1, 2, {"010", "030"}});
    {
        auto a = stoe2({4, 33, 243, 0});
        setze_einstellung(*a, 24, false);
        ASSERT_TRUE(a->werte_aus(false));
        ASSERT_EQ(a->erg.size(), 1u);
        const std::vector<double>& z = a->erg.begin()->second;
        EXPECT_EQ(zelle(*a, z, 4), 3);
        EXPECT_NEAR(zelle(*a, z, 33), 5.0, 1e-9) << "3 per 60 km cable";
        EXPECT_EQ(zelle(*a, z, 243), 60);
        EXPECT_EQ(zelle(*a, z, 0), 100);
    }
    {
        // Only the first location: 2 cable faults.
        auto a = stoe2({4, 3});
        ASSERT_TRUE(a->werte_aus(false));
        const std::vector<double>& z = a->erg.begin()->second;
        EXPECT_EQ(zelle(*a, z, 4), 2);
        EXPECT_EQ(zelle(*a, z, 3), 1);
    }
}

TEST_F(Stoe2, ProzentDerSummenzeileMitSeq)
{
    auto n = netz("1", 40, 60);
    // 10 faults of cause 3: 4 on cable, 6 on overhead line.
    for (int i = 0; i < 4; ++i) fehler(n, {3, 1, 2, {"030"}});
    for (int i = 0; i < 6; ++i) fehler(n, {3, 1, 2, {"010"}});
    auto a = stoe2({10, 270});
    setze_variation(*a, 10, true);
    setze_einstellung(*a, 0, true);
    ASSERT_TRUE(a->werte_aus(false));
    // The rows the faults reached: atmospheric, VU total, stochastic total,
    // each 10 locations and 4 of 10 = 40 % on cable.
    std::map<int, std::pair<double, double>> gezaehlt;
    for (const auto& [k, z] : a->erg)
        if (z[0] != kOhne) gezaehlt[k.upar] = {z[0], z[1]};
    const std::map<int, std::pair<double, double>> soll = {{1, {10, 40}}, {54, {10, 40}}, {56, {10, 40}}};
    EXPECT_EQ(gezaehlt, soll);
    // Rows made in advance that no fault reached stay without value.
    for (const auto& [k, z] : a->erg)
        if (k.upar == 13) EXPECT_EQ(z[0], kOhne);
}

TEST_F(Stoe2, AbbruchAntwortetFalse)
{
    auto n = netz("1", 40, 60);
    fehler(n, {3, 1, 2, {"030"}});
    auto a = stoe2({2});
    a->fabbruch = true;
    EXPECT_FALSE(a->werte_aus(false));
}

TEST_F(Stoe2, LokalGleichServer)
{
    auto n = netz("1", 40, 60);
    fehler(n, {3, 1, 2, {"030"}});
    fehler(n, {45, 1, 2, {"010"}});
    auto n2 = netz("2", 10, 0, 3);
    fehler(n2, {13, 1, 2, {"010"}});
    const auto r = orvesta::test::rechne_lokal_und_am_server([] {
        std::unique_ptr<CAuswertungen> a = stoe2({2, 3, 4, 32, 33, 242, 243});
        setze_variation(*a, 10, true);
        return a;
    });
    ASSERT_GE(r.lokal.size(), 4u);
    EXPECT_EQ(r.lokal, r.server);
}

}  // namespace

namespace {

using namespace stoe_test;

class Stoe2Varianten : public StoeTest {};

TEST_F(Stoe2Varianten, AngebotJeKundenversion)
{
    struct Fall {
        unsigned version;
        int angeboten;
        std::vector<unsigned> einstellungen;
        bool mit_woche;
        bool seq_an;
    };
    const Fall faelle[] = {
        {0, 51, {114, 1, 15, 24, 28, 29, 51, 0, 148}, true, false},
        {23, 37, {114, 1, 15, 24, 28, 29, 51, 0, 148}, true, false},
        {92, 51, {1, 15, 24, 28, 29, 51, 0}, false, false},
        {79, 51, {114, 1, 15, 24, 28, 29, 51, 0, 148}, true, true},
    };
    for (const Fall& f : faelle) {
        setze_kundenversion(f.version);
        CAuswertStoe2 a;
        EXPECT_EQ(a.erg_all, f.angeboten) << f.version;
        std::vector<unsigned> ids;
        for (int i = 0; i < a.num_of_settings; ++i) {
            ids.push_back(a.gib_filterkennung(i));
            if (a.gib_filterkennung(i) == 0) EXPECT_EQ(a.ist_filter_gewaehlt(i), f.seq_an) << f.version;
        }
        EXPECT_EQ(ids, f.einstellungen) << f.version;
        bool woche = false;
        for (int i = 0; i < a.num_of_variation; ++i) woche = woche || a.gib_variationskennung(i) == 26;
        EXPECT_EQ(woche, f.mit_woche) << f.version;
    }
    // Customer version 23: "VU>1s" first, "VU>3Min" after "VU<=3Min".
    setze_kundenversion(23);
    CAuswertStoe2 a;
    for (int i = 0; i < a.num_of_settings; ++i)
        if (a.gib_filterkennung(i) == 15)
            EXPECT_EQ(a.gib_filterliste(i), (QStringList{"VU>1s", "VU<=1Min", "VU>1Min", "VU<=3Min", "VU>3Min",
                                                         "VU<=5Min", "VU>5Min"}));
}

}  // namespace
