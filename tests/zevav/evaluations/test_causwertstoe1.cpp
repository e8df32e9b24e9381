// Fault statistics 1: columns of a new evaluation, a worked example per
// 100 km of circuit length, the force-majeure choice, cancel, the request.
#include "zevav/evaluations/causwertstoe1.h"

#include "lokal_server_testhilfe.h"
#include "stoe_testhilfe.h"

#include "zevav/bna/bna_dienste.h"
#include "zevav/evaluations/katalog_einstellungen.h"

#include "o2_zevav_auswertung.pb.h"

#include <gtest/gtest.h>

namespace {

using namespace stoe_test;

class Stoe1 : public StoeTest {};

// FNN relevance is not what these tests are about.
std::unique_ptr<CAuswertStoe1> stoe1(std::initializer_list<int> ids) { return neue_auswertung<CAuswertStoe1>(ids); }

TEST_F(Stoe1, NeueAuswertungZeigtSechsSpalten)
{
    CAuswertStoe1 a;
    EXPECT_EQ(a.erg_all, 42);
    EXPECT_EQ(a.erg_typ, (QVector<int>{2, 31, 11, 12, 15, 16}));
    EXPECT_EQ(a.gib_aktive_ueberschrift(6), QStringLiteral("???"));
    EXPECT_EQ(a.gib_aktives_format(-1), 0);
    EXPECT_FALSE(a.ist_summierbar(6));
}

TEST_F(Stoe1, BeispielJe100km)
{
    // 100 km overhead line + 50 km cable = 150 km circuit length.
    auto n = netz("1", 100, 50);
    // F1: first location cable, second overhead line; interruption, trip.
    fehler(n, {1, 1, 2, {"030", "010"}});
    // F2: overhead line; no interruption (code 0), successful reclose.
    fehler(n, {1, 0, 1, {"010"}});
    // F3: no location; no interruption, no trip.
    fehler(n, {1, 0, 0, {}});
    // Not linked to a network: counted nowhere.
    fehler(nullptr, {1, 1, 2, {"030"}});
    auto a = stoe1({0, 2, 174, 3, 4, 31, 32, 33, 11, 12, 15, 16, 41});
    ASSERT_TRUE(a->werte_aus(false));
    ASSERT_EQ(a->erg.size(), 1u);
    const std::vector<double>& z = a->erg.begin()->second;
    const double b = 100.0 / 150.0;
    const std::pair<int, double> soll[] = {
        {0, 150}, {2, 3}, {174, 3},  // SKL, faults, locations 2 + 1 + 0
        {3, 1},   {4, 1},            // first locations: F2 overhead, F1 cable
        {31, 3 * b}, {32, b}, {33, b},
        {11, 1}, {12, 1}, {15, 1}, {16, 1},  // with VU F1, trip F1, AWE F2, without trip F3
        {41, b},
    };
    for (const auto& [id, w] : soll) EXPECT_NEAR(zelle(*a, z, id), w, 1e-9) << id;
    EXPECT_EQ(a->num_of_rows, 1);
}

TEST_F(Stoe1, OhneStromkreislaengeKeinBezug)
{
    auto n = netz("1", 0, 0);
    fehler(n, {1, 0, 1, {"010"}});
    auto a = stoe1({0, 2, 31, 41});
    ASSERT_TRUE(a->werte_aus(false));
    ASSERT_EQ(a->erg.size(), 1u);
    const std::vector<double>& z = a->erg.begin()->second;
    EXPECT_EQ(zelle(*a, z, 0), 0.0);
    EXPECT_EQ(zelle(*a, z, 2), 1.0);
    EXPECT_EQ(zelle(*a, z, 31), kOhne);
    EXPECT_EQ(zelle(*a, z, 41), kOhne);
}

TEST_F(Stoe1, NullAusZeigtKeinenBezug)
{
    auto n = netz("1", 100, 50);
    fehler(n, {1, 0, 1, {"010"}});
    auto a = stoe1({2, 31, 41});
    ASSERT_TRUE(a->werte_aus(false));
    const std::vector<double>& z = a->erg.begin()->second;
    EXPECT_NEAR(zelle(*a, z, 31), 100.0 / 150.0, 1e-9);
    EXPECT_EQ(zelle(*a, z, 41), kOhne) << "no fault with trip";
}

TEST_F(Stoe1, HoehereGewaltNachGewaehltemText)
{
    auto n = netz("1", 100, 0);
    fehler(n, {1, 1, 2, {"010"}, 600, 0});
    fehler(n, {1, 1, 2, {"010"}, 600, 2});
    fehler(n, {1, 1, 2, {"010"}, 600, 3});
    struct Fall {
        unsigned text;
        bool angehakt;
        double erwartet;
    };
    // 51 all, 155 only code 2 ("Sturm"), 156 only code 3, whether ticked or not.
    const Fall faelle[] = {{51, false, 3}, {155, false, 1}, {155, true, 1}, {156, true, 1}};
    for (const Fall& f : faelle) {
        auto a = stoe1({2});
        setze_einstellung(*a, 51, f.angehakt, gib_einstellungs_text(f.text));
        ASSERT_TRUE(a->werte_aus(false));
        ASSERT_EQ(a->erg.size(), 1u) << f.text;
        EXPECT_EQ(a->erg.begin()->second[0], f.erwartet) << f.text;
    }
}

TEST_F(Stoe1, KeineStoerungenKeineZeilen)
{
    netz("1", 100, 0);
    auto a = stoe1({2});
    EXPECT_TRUE(a->werte_aus(false));
    EXPECT_TRUE(a->erg.empty());
    EXPECT_EQ(a->num_of_rows, 0);
}

TEST_F(Stoe1, AbbruchAntwortetFalse)
{
    auto n = netz("1", 100, 0);
    fehler(n, {1, 1, 2, {"010"}});
    auto a = stoe1({2});
    a->fabbruch = true;
    EXPECT_FALSE(a->werte_aus(false));
    EXPECT_EQ(a->num_of_rows, 0);
}

TEST_F(Stoe1, AnfrageAndererArtWirdNichtGelesen)
{
    CAuswertStoe1 a;
    o2_zevav::MAuswertungAnfrage anfrage;
    a.rpcSerialize(&anfrage);
    EXPECT_EQ(anfrage.speziell_case(), o2_zevav::MAuswertungAnfrage::kStoerungen);
    o2_zevav::MAuswertungAntwort antwort;
    antwort.mutable_anfrage()->mutable_netz();
    antwort.mutable_anfrage()->mutable_auswertung()->set_anlass_typ(33);
    a.anlass_typ = 10;
    a.rpcDeserialize(antwort);
    EXPECT_EQ(a.anlass_typ, 10) << "a request of another case changes nothing";

    // A column the evaluation does not offer, or a row of another width,
    // is refused as well.
    for (int fall = 0; fall < 2; ++fall) {
        o2_zevav::MAuswertungAntwort falsch;
        falsch.mutable_anfrage()->mutable_stoerungen();
        a.rpcSerialize(falsch.mutable_anfrage());
        falsch.mutable_anfrage()->mutable_auswertung()->set_anlass_typ(33);
        if (fall == 0) {
            falsch.mutable_anfrage()->mutable_basis()->add_erg_typ(366);
        } else {
            auto* zeile = falsch.mutable_anfrage()->mutable_auswertung()->add_erg();
            zeile->add_values(1.0);
        }
        a.rpcDeserialize(falsch);
        EXPECT_EQ(a.anlass_typ, 10) << fall;
    }
}

TEST_F(Stoe1, LokalGleichServer)
{
    auto n = netz("1", 100, 50);
    fehler(n, {1, 1, 2, {"030", "010"}});
    fehler(n, {3, 0, 1, {"010"}});
    auto n2 = netz("2", 20, 0, 3);
    fehler(n2, {3, 1, 2, {"010"}});
    const auto r = orvesta::test::rechne_lokal_und_am_server([] {
        std::unique_ptr<CAuswertungen> a = stoe1({0, 2, 3, 4, 31, 32, 11, 12});
        setze_variation(*a, 10, true);
        return a;
    });
    ASSERT_EQ(r.lokal.size(), 3u);
    EXPECT_EQ(r.lokal, r.server);
}

}  // namespace

namespace {

using namespace stoe_test;

class Stoe1Varianten : public StoeTest {};

std::vector<unsigned> einstellungen(const CAuswertungen& a)
{
    std::vector<unsigned> ids;
    for (int i = 0; i < a.num_of_settings; ++i) ids.push_back(const_cast<CAuswertungen&>(a).gib_filterkennung(i));
    return ids;
}

std::vector<unsigned> variationen(const CAuswertungen& a)
{
    std::vector<unsigned> ids;
    for (int i = 0; i < a.num_of_variation; ++i) ids.push_back(const_cast<CAuswertungen&>(a).gib_variationskennung(i));
    return ids;
}

TEST_F(Stoe1Varianten, EinstellungenUndVariationenJeKundenversion)
{
    struct Fall {
        unsigned version;
        std::vector<unsigned> einstellungen;
        std::vector<unsigned> variationen;
    };
    const Fall faelle[] = {
        {0, {114, 1, 17, 51}, {2, 26, 1, 3, 6, 7, 10, 33, 11, 12, 15}},
        // Analysis variants: no FNN relevance, no time slice.
        {91, {1, 17, 51}, {2, 1, 3, 6, 7, 10, 33, 11, 12, 15}},
        // Austrian: the VUV cause instead of the BNetzA one.
        {4, {114, 1, 17, 51}, {2, 26, 1, 3, 6, 7, 10, 32, 11, 12, 15}},
        // Austrian version 25 offers both.
        {25, {114, 1, 17, 51}, {2, 26, 1, 3, 6, 7, 10, 32, 33, 11, 12, 15}},
    };
    for (const Fall& f : faelle) {
        setze_kundenversion(f.version);
        CAuswertStoe1 a;
        EXPECT_EQ(einstellungen(a), f.einstellungen) << f.version;
        EXPECT_EQ(variationen(a), f.variationen) << f.version;
    }
}

TEST_F(Stoe1Varianten, BNetzAAnlassGewinntBeiBeidenAnlaessen)
{
    auto n = netz("1", 100, 0);
    // Cause 3 (storm): BNetzA category 800 (atmospheric).
    CStoerung& st = fehler(n, {3, 1, 2, {"010"}});
    auto a = std::make_unique<CAuswertStoe1>();
    a->setze_jahr(2023);
    a->setze_auswerteevu(CQString("Alle"));
    a->setze_auswertespg(20);
    setze_einstellung(*a, 114, false);
    setze_variation(*a, 10, true);
    setze_variation(*a, 33, true);
    ASSERT_TRUE(a->werte_aus(false));
    ASSERT_EQ(a->erg.size(), 1u);
    EXPECT_EQ(a->erg.begin()->first.upar, static_cast<int32_t>(gib_bna_anlass_nr(st)));
    EXPECT_NE(a->erg.begin()->first.upar, 3);
}

}  // namespace
