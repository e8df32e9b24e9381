// Fault statistics 3: what a new evaluation offers per customer version,
// the counts per effect class, fault type and first fault location of
// worked examples, related per 100 km of circuit length, the duration
// classes and fault kinds, the SEQ rows, the shares and the run that goes
// on past a fault that throws.
#include "zevav/evaluations/causwertstoe3.h"

#include "fehlerstatistik_testhilfe.h"
#include "lokal_server_testhilfe.h"

#include "evaluations/spaltenbeschreibung.h"
#include "foundation/steuer/einstellungswerte.h"
#include "zevav/evaluations/katalog_einstellungen.h"
#include "zevav/evaluations/katalog_variablen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace fehlerstatistik_test;

namespace {

class Stoe3 : public Fehlerstatistik {
protected:
    std::unique_ptr<CAuswertStoe3> stoe3(const std::vector<int>& typen)
    {
        auto a = auswertung<CAuswertStoe3>();
        spalten(*a, typen);
        return a;
    }
    // The only row of a run without groupings.
    static const std::vector<double>& einzige(const CAuswertStoe3& a)
    {
        EXPECT_EQ(a.erg.size(), 1u);
        static const std::vector<double> leer;
        return a.erg.empty() ? leer : a.erg.begin()->second;
    }
};

bool enthaelt(const std::vector<unsigned>& ids, unsigned id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

}  // namespace

TEST_F(Stoe3, NeuAngelegtMitSiebenSpaltenUndTiteln)
{
    CAuswertStoe3 a(nullptr, CQString());
    EXPECT_EQ(CAuswertStoe3::klassen_id()->gib_name(), "Orvesta.CAuswertStoe3");
    EXPECT_TRUE(a.ist_typ(CAuswertungen::klassen_id()));
    EXPECT_EQ(a.erg_all, 65);
    EXPECT_EQ(aktive(a), (std::vector<int>{34, 35, 40, 41, 44, 45, 31}));
    EXPECT_EQ(a.gib_ergebnisueberschrift(65), CQString("???"));
    EXPECT_EQ(a.gib_ergebnisueberschrift(-1), CQString("???"));
    EXPECT_EQ(a.gib_aktive_ueberschrift(7), CQString("???"));
    if (gib_spaltenueberschrift(0, 4, 0).isEmpty()) {
        EXPECT_EQ(a.gib_ergebnisueberschrift(0), CQString("SKL [km]"));
    }
    EXPECT_EQ(a.gib_aktives_format(0), 3);
    EXPECT_EQ(a.gib_aktives_format(7), 0);

    // Active in offer order: 0, 262, 2, 31.
    spalten(a, {0, 2, 31, 262});
    ASSERT_EQ(aktive(a), (std::vector<int>{0, 262, 2, 31}));
    const bool summiert[] = {false, false, true, false};
    const int format[] = {0, 2, 0, 3};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(a.ist_summierbar(i), summiert[i]) << i;
        EXPECT_EQ(a.gib_aktives_format(i), format[i]) << i;
    }
    a.setze_summiere(false);
    EXPECT_FALSE(a.ist_summierbar(1));
    EXPECT_FALSE(a.ist_summierbar(-1));
}

TEST_F(Stoe3, AngeboteJeKundenversion)
{
    struct Fall {
        unsigned version;
        unsigned erste_einstellung;
        bool woche, vuv, bnetza;
        int hg_eintraege;
        bool seq;
    };
    const Fall faelle[] = {
        {0, 114, true, false, true, 5, false},  {91, 1, false, false, true, 5, false},
        {4, 114, true, true, false, 2, false},  {25, 114, true, true, true, 5, false},
        {9, 114, true, false, true, 5, true},   {79, 114, true, true, false, 2, true},
    };
    for (const Fall& f : faelle) {
        setze_kundenversion(f.version);
        CAuswertStoe3 a(nullptr, CQString());
        const std::vector<unsigned> e = einstellungs_ids(a);
        const std::vector<unsigned> v = variations_ids(a);
        ASSERT_FALSE(e.empty());
        EXPECT_EQ(e.front(), f.erste_einstellung) << f.version;
        EXPECT_EQ(enthaelt(v, 26), f.woche) << f.version;
        EXPECT_EQ(enthaelt(v, 32), f.vuv) << f.version;
        EXPECT_EQ(enthaelt(v, 33), f.bnetza) << f.version;
        EXPECT_EQ(a.erg_all, 65) << f.version;
        for (int i = 0; i < a.num_of_settings; ++i) {
            if (a.gib_filterkennung(i) == 51) {
                EXPECT_EQ(a.gib_filterliste(i).size(), 1 + f.hg_eintraege) << f.version;
            }
            if (a.gib_filterkennung(i) == 0) {
                EXPECT_EQ(a.ist_filter_gewaehlt(i), f.seq) << f.version;
            }
            // An entry the run would not apply is not offered.
            if (a.gib_filterkennung(i) == 17) {
                EXPECT_FALSE(a.gib_filterliste(i).contains(gib_einstellungs_text(125))) << f.version;
            }
        }
    }
}

// Network "0100": 20 kV, 250 km of overhead line. Five faults of 2017:
//   f1 VU (code 1), trip (effect 2), earth fault (type 1), first location cable
//   f2 no VU (code 0), successful reclose (1), multi-pole (7), overhead line
//   f3 no VU, trip (2), further type (14), cable
//   f4 no VU, no trip (0), earth short circuit (5), no location
//   f5 VU not set, effect 29, double earth fault (6), substation
// Counts: all 5; VU f1 f5 = 2; trip f1 f3 = 2; trip+VU f1 = 1; trip w/o VU f3
// = 1; AWE f2 = 1; no trip f4 = 1 (f5 has VU); earth faults f1 f5 = 2;
// multi-pole 1; further 1; EKS 1; first location cable 2.
// Per 100 km: all 5 * 100 / 250 = 2; VU 0.8; cable locations 0.8.
TEST_F(Stoe3, GerechnetesBeispielOhneGruppierung)
{
    auto n = netz("0100", 250);
    fehler(n, {1, 2, 1, 5, 600, {kabel()}});
    fehler(n, {0, 1, 7, 5, 0, {freileitung()}});
    fehler(n, {0, 2, 14, 5, 0, {kabel()}});
    fehler(n, {0, 0, 5, 5, 0, {}});
    fehler(n, {NG, 29, 6, 5, 600, {uw()}});
    // Not linked: counts nowhere.
    fehler(nullptr, {1, 2, 1, 5, 600, {kabel()}});

    auto a = stoe3({0, 2, 11, 12, 13, 14, 15, 16, 24, 27, 28, 30, 364, 4, 31, 40, 33});
    ASSERT_TRUE(a->berechne());
    const std::vector<double>& z = einzige(*a);
    const struct {
        int typ;
        double wert;
    } soll[] = {{0, 250},  {2, 5},  {11, 2},  {12, 2},  {13, 1},   {14, 1},  {15, 1},  {16, 1},  {24, 2},
                {27, 1},   {28, 1}, {30, 1},  {364, 1}, {4, 2},    {31, 2},  {40, 0.8}, {33, 0.8}};
    for (const auto& s : soll) EXPECT_DOUBLE_EQ(zelle(*a, z, s.typ), s.wert) << s.typ;
    EXPECT_EQ(a->num_of_rows, 1);
}

TEST_F(Stoe3, OhneStromkreislaengeKeinBezug)
{
    auto n = netz("0100", 0);
    fehler(n, {1, 2, 1, 5, 600, {kabel()}});
    auto a = stoe3({0, 2, 31});
    ASSERT_TRUE(a->berechne());
    const std::vector<double>& z = einzige(*a);
    EXPECT_DOUBLE_EQ(zelle(*a, z, 2), 1);
    EXPECT_DOUBLE_EQ(zelle(*a, z, 31), OHNE);
}

// Interruptions of 30 s, 120 s and 240 s, one of unknown duration (code 1
// without stages) and one without interruption.
TEST_F(Stoe3, DauerklassenUnbekannteDauerFaelltDurch)
{
    auto n = netz("0100", 100);
    for (int s : {30, 120, 240}) fehler(n, {1, 2, 1, 5, s, {}});
    fehler(n, {1, 2, 1, 5, 0, {}});
    fehler(n, {0, 2, 1, 5, 0, {}});
    const struct {
        unsigned text;
        double anzahl;
    } faelle[] = {{53, 3}, {64, 1}, {65, 2}, {66, 2}, {54, 1}, {67, 3}, {68, 0}};
    for (const auto& f : faelle) {
        auto a = stoe3({2});
        einstellung(*a, 15, true, gib_einstellungs_text(f.text));
        ASSERT_TRUE(a->berechne());
        const double n_faelle = a->erg.empty() ? 0 : zelle(*a, a->erg.begin()->second, 2);
        EXPECT_DOUBLE_EQ(n_faelle, f.anzahl) << gib_einstellungs_text(f.text).toStdString();
    }
}

// Planned (cause 45) with VU; unplanned with VU and earth fault; unplanned
// with VU, no earth fault; unplanned without VU and earth fault; unplanned
// without VU, no earth fault.
TEST_F(Stoe3, Stoerungsarten)
{
    auto n = netz("0100", 100);
    fehler(n, {1, 2, 1, 45, 600, {}});
    fehler(n, {1, 2, 1, 5, 600, {}});
    fehler(n, {1, 2, 7, 5, 600, {}});
    fehler(n, {0, 2, 1, 5, 0, {}});
    fehler(n, {0, 2, 7, 5, 0, {}});
    const struct {
        unsigned text;
        double anzahl;
    } faelle[] = {{18, 2}, {17, 1}, {28, 4}, {118, 2}, {119, 1}, {120, 1}};
    for (const auto& f : faelle) {
        auto a = stoe3({2});
        einstellung(*a, 17, true, gib_einstellungs_text(f.text));
        ASSERT_TRUE(a->berechne());
        ASSERT_FALSE(a->erg.empty());
        EXPECT_DOUBLE_EQ(zelle(*a, a->erg.begin()->second, 2), f.anzahl) << gib_einstellungs_text(f.text).toStdString();
    }
}

// Networks with star points 1 isolated, 2 compensated, 3 low-resistance
// and 4, the last with full earth-fault capture (2); one fault each.
TEST_F(Stoe3, SternpunktUndErdschlusserfassung)
{
    const char* evu[] = {"0101", "0102", "0103", "0104"};
    for (int stp = 1; stp <= 4; ++stp) {
        auto n = netz(evu[stp - 1], 100, 2, 1, stp, stp == 4 ? 2 : 1);
        fehler(n, {1, 2, 1, 5, 600, {}});
    }
    const struct {
        unsigned einstellung;
        unsigned text;
        double anzahl;
    } faelle[] = {{3, 9, 3}, {3, 7, 1}, {10, 0, 1}};
    for (const auto& f : faelle) {
        auto a = stoe3({2});
        einstellung(*a, f.einstellung, true, f.text ? gib_einstellungs_text(f.text) : CQString());
        ASSERT_TRUE(a->berechne());
        double summe = 0;
        for (const auto& [k, z] : a->erg) summe += zelle(*a, z, 2);
        EXPECT_DOUBLE_EQ(summe, f.anzahl) << f.einstellung << " " << f.text;
    }
}

// Faults without force majeure, with code 2 (storm) and code 3; the modes
// of setting 51.
TEST_F(Stoe3, HoehereGewalt)
{
    auto n = netz("0100", 100);
    for (int hg : {0, 2, 3}) fehler(n, {1, 2, 1, 5, 600, {}}).setze_hg(hg);
    const struct {
        unsigned text;
        double anzahl;
    } faelle[] = {{51, 3}, {52, 1}, {143, 2}, {155, 1}, {156, 1}, {157, OHNE}};
    for (const auto& f : faelle) {
        auto a = stoe3({2});
        einstellung(*a, 51, false, gib_einstellungs_text(f.text));
        ASSERT_TRUE(a->berechne());
        const double anzahl = a->erg.empty() ? OHNE : zelle(*a, a->erg.begin()->second, 2);
        EXPECT_DOUBLE_EQ(anzahl, f.anzahl) << gib_einstellungs_text(f.text).toStdString();
    }
}

// The FNN relevance (checked at start) keeps the relevant faults only.
TEST_F(Stoe3, NurFnnRelevante)
{
    auto n = netz("0100", 100);
    fehler(n, {1, 2, 1, 5, 600, {}}).setze_vdnrelevant(true);
    fehler(n, {1, 2, 1, 5, 600, {}}).setze_vdnrelevant(false);
    for (bool an : {true, false}) {
        auto a = stoe3({2});
        einstellung(*a, 114, an);
        ASSERT_TRUE(a->berechne());
        ASSERT_EQ(a->erg.size(), 1u);
        EXPECT_DOUBLE_EQ(zelle(*a, a->erg.begin()->second, 2), an ? 1 : 2) << an;
    }
}

// SEQ with the cause grouped: cause 5 counts in its row, in "Summe" (57) and
// in "Atmosphärische Einwirkung" (1); cause 1, itself that category, once
// in row 1. The "Ereignisse" row (58) copies "Summe" and is not related to
// the circuit length: Summe 2 faults on 200 km = 1 per 100 km.
TEST_F(Stoe3, SeqUrsachenzeilen)
{
    auto n = netz("0100", 200);
    fehler(n, {1, 2, 1, 5, 600, {}});
    fehler(n, {1, 2, 1, 1, 600, {}});
    auto a = stoe3({2, 31});
    einstellung(*a, 0, true);
    variation(*a, 10, true);
    ASSERT_TRUE(a->berechne());
    std::map<int, std::pair<double, double>> zeilen;
    for (const auto& [k, z] : a->erg)
        if (zelle(*a, z, 2) != OHNE) zeilen[k.upar] = {zelle(*a, z, 2), zelle(*a, z, 31)};
    const std::map<int, std::pair<double, double>> soll = {
        {1, {2, 1}}, {5, {1, 0.5}}, {57, {2, 1}}, {58, {2, 2}}};
    EXPECT_EQ(zeilen, soll);
    EXPECT_FALSE(a->bildesummen);
    EXPECT_GT(a->num_of_rows, 4);
    // Every row names its cause.
    const int spalte = a->var_typ.indexOf(10);
    ASSERT_GE(spalte, 0);
    for (const QStringList& zeile : orvesta::test::zeilen_als_text(*a)) EXPECT_FALSE(zeile.value(spalte).isEmpty());
}

// SEQ grouped by effect (a trip, effect 2: its row, "Summe" 55, category 57
// "Ausschaltung d. Schutz", "Ereignisse" 56) and by fault type (multi-pole
// 7: its row, "Summe" 21, category 18 "Mehrpolige Fehler", "Ereignisse" 22).
TEST_F(Stoe3, SeqAuswirkungUndFehlerart)
{
    auto n = netz("0100", 100);
    fehler(n, {1, 2, 7, 5, 600, {}});
    const struct {
        unsigned variation;
        int32_t CASchluessel::*feld;
        std::set<int> zeilen;
    } faelle[] = {{11, &CASchluessel::upar1, {2, 55, 56, 57}}, {12, &CASchluessel::upar2, {7, 18, 21, 22}}};
    for (const auto& f : faelle) {
        auto a = stoe3({2});
        einstellung(*a, 0, true);
        variation(*a, f.variation, true);
        ASSERT_TRUE(a->berechne());
        std::set<int> gezaehlt;
        for (const auto& [k, z] : a->erg)
            if (zelle(*a, z, 2) == 1) gezaehlt.insert(k.*f.feld);
        EXPECT_EQ(gezaehlt, f.zeilen) << f.variation;
    }
}

// Grouped by fault type without SEQ: the "%" columns are shares of the
// group's total (3 faults with VU: 2 earth faults, 1 multi-pole).
TEST_F(Stoe3, ProzentspaltenSindAnteile)
{
    auto n = netz("0100", 100);
    fehler(n, {1, 2, 1, 5, 600, {}});
    fehler(n, {1, 2, 2, 5, 600, {}});
    fehler(n, {1, 2, 7, 5, 600, {}});
    auto a = stoe3({11, 263});
    variation(*a, 12, true);
    ASSERT_TRUE(a->berechne());
    std::map<int, std::pair<double, double>> zeilen;
    for (const auto& [k, z] : a->erg) zeilen[k.upar2] = {zelle(*a, z, 11), zelle(*a, z, 263)};
    const std::map<int, std::pair<double, double>> soll = {{17, {2, 200.0 / 3}}, {7, {1, 100.0 / 3}}};
    ASSERT_EQ(zeilen.size(), 2u);
    EXPECT_DOUBLE_EQ(zeilen[17].second, soll.at(17).second);
    EXPECT_DOUBLE_EQ(zeilen[7].second, soll.at(7).second);
    EXPECT_DOUBLE_EQ(zeilen[17].first, 2);
}

// Outage type grouped: a first location whose outage type has no code
// throws; that fault is logged and skipped, the others are counted.
TEST_F(Stoe3, FehlerEinerStoerungBeendetDenLaufNicht)
{
    auto n = netz("0100", 100);
    CStoerung& kaputt = fehler(n, {1, 2, 1, 5, 600, {kabel()}});
    kaputt.gib_fehlerorte().front()->setze_ausfallart(4711);
    fehler(n, {1, 2, 1, 5, 600, {kabel()}}).gib_fehlerorte().front()->setze_ausfallart(100000003);
    fehler(n, {1, 2, 1, 5, 600, {}});
    auto a = stoe3({2});
    variation(*a, 15, true);
    ASSERT_TRUE(a->berechne());
    double summe = 0;
    for (const auto& [k, z] : a->erg) summe += zelle(*a, z, 2) == OHNE ? 0 : zelle(*a, z, 2);
    EXPECT_DOUBLE_EQ(summe, 2);
}

TEST_F(Stoe3, KonfigurationImEigenenSchluessel)
{
    CAuswertStoe3 a(nullptr, CQString());
    const CQString vorher = a.lese_konfiguration();
    a.schreibe_konfiguration(CQString("Stoe3-Test"));
    EXPECT_EQ(gib_text_einstellung("/Privat/Auswertung/Konfiguration/Stoe3"), CQString("Stoe3-Test"));
    EXPECT_EQ(a.lese_konfiguration(), CQString("Stoe3-Test"));
    a.schreibe_konfiguration(vorher);
}

TEST_F(Stoe3, AbgebrochenFalsch)
{
    auto n = netz("0100", 100);
    fehler(n, {1, 2, 1, 5, 600, {}});
    auto a = stoe3({2});
    a->fabbruch = true;
    EXPECT_FALSE(a->berechne());
    EXPECT_EQ(a->num_of_rows, 0);
}

TEST_F(Stoe3, LokalUndAmServerGleich)
{
    auto n = netz("0100", 250);
    auto m = netz("0200", 50, 0);
    fehler(n, {1, 2, 1, 5, 600, {kabel()}});
    fehler(n, {0, 1, 7, 13, 0, {freileitung()}});
    fehler(m, {1, 2, 14, 5, 600, {kabel()}});
    const auto r = orvesta::test::rechne_lokal_und_am_server([this] {
        auto a = stoe3({0, 2, 11, 12, 31, 40, 263});
        variation(*a, 12, true);
        return std::unique_ptr<CAuswertungen>(a.release());
    });
    EXPECT_FALSE(r.lokal.empty());
    EXPECT_EQ(r.lokal, r.server);
}
