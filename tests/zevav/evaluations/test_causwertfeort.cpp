// Fault-location statistics: what a new evaluation offers, the counts and
// outage durations per fault-location code of worked examples, the location
// and damage selections, the SEQ layout with its group, sum and "Ereignisse"
// rows, the shares, the request case and local against server.
#include "zevav/evaluations/causwertfeort.h"

#include "fehlerstatistik_testhilfe.h"
#include "lokal_server_testhilfe.h"

#include "O2_protos/o2_zevav_auswertung.pb.h"
#include "foundation/steuer/einstellungswerte.h"
#include "zevav/evaluations/katalog_einstellungen.h"
#include "zevav/evaluations/katalog_variablen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace fehlerstatistik_test;

namespace {

// The code the evaluation reads from a location built like the fixture's.
CQString code_von(const SOrt& o)
{
    CVDNFehlerort fe(nullptr);
    fe.setze_ltg(o.ltg);
    fe.setze_t1(o.art);
    fe.setze_t2(o.art == NG ? NG : 2);
    fe.setze_t3(o.element);
    return CQString(QString::fromLatin1(fe.gib_vdn_code().c_str()));
}

struct SZeile {
    std::vector<double> werte;
    bool operator==(const SZeile& o) const { return werte == o.werte; }
};

class FEort : public Fehlerstatistik {
protected:
    std::unique_ptr<CAuswertFEort> feort(const std::vector<int>& typen)
    {
        auto a = auswertung<CAuswertFEort>();
        spalten(*a, typen);
        return a;
    }
    // Code → the cells of the types asked, for the rows that hold a value.
    static std::map<QString, std::vector<double>> zeilen(const CAuswertFEort& a, const std::vector<int>& typen)
    {
        std::map<QString, std::vector<double>> z;
        for (const auto& [k, werte] : a.erg) {
            std::vector<double> auswahl;
            bool etwas = false;
            for (int t : typen) {
                auswahl.push_back(zelle(a, werte, t));
                if (auswahl.back() != OHNE) etwas = true;
            }
            if (etwas) z[QString(k.spar)] = auswahl;
        }
        return z;
    }
};

bool enthaelt(const std::vector<unsigned>& ids, unsigned id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

}  // namespace

TEST_F(FEort, AngeboteJeKundenversion)
{
    struct Fall {
        unsigned version;
        int angeboten;
        std::vector<int> aktiv;
        bool fe_code, seq, fnn, woche;
        int hg_eintraege;
    };
    const std::vector<int> standard = {11, 14, 15, 16, 2};
    const Fall faelle[] = {
        {0, 28, standard, false, false, true, true, 5},
        {9, 28, {40, 43, 44, 45, 31, 543, 263, 266, 267, 268, 262}, true, true, true, true, 5},
        {23, 20, standard, false, false, true, true, 5},
        {91, 28, standard, false, false, false, false, 5},
        {4, 28, standard, false, false, true, true, 2},
    };
    for (const Fall& f : faelle) {
        setze_kundenversion(f.version);
        setze_nicht_variante_23(f.version != 23);
        CAuswertFEort a(nullptr, CQString());
        EXPECT_EQ(a.erg_all, f.angeboten) << f.version;
        EXPECT_EQ(aktive(a), f.aktiv) << f.version;
        const std::vector<unsigned> e = einstellungs_ids(a);
        EXPECT_EQ(enthaelt(e, 25), f.fe_code) << f.version;
        EXPECT_EQ(enthaelt(e, 114), f.fnn) << f.version;
        EXPECT_EQ(enthaelt(variations_ids(a), 26), f.woche) << f.version;
        for (int i = 0; i < a.num_of_settings; ++i) {
            if (a.gib_filterkennung(i) == 0) {
                EXPECT_EQ(a.ist_filter_gewaehlt(i), f.seq) << f.version;
            }
            if (a.gib_filterkennung(i) == 51) {
                EXPECT_EQ(a.gib_filterliste(i).size(), 1 + f.hg_eintraege) << f.version;
            }
        }
        EXPECT_EQ(a.gib_ergebnisueberschrift(f.angeboten), CQString("???"));
        EXPECT_EQ(a.gib_aktive_ueberschrift(a.erg_col), CQString("???"));
        EXPECT_EQ(a.gib_aktives_format(-1), 0);
    }
    setze_nicht_variante_23(true);
}

// Network "0100", 20 kV, 100 km of overhead line. Faults of 2017:
//   f1 VU, trip:       cable 2.0 h, cable 0 h, overhead line 4.0 h
//   f2 no VU, reclose: cable 5.0 h
//   f3 VU, trip:       local substation, no duration
// Cable row: 3 locations (f1 twice, f2) → "Störungen gesamt" 3, "mit VU" 2,
// "erfolgr. AWE" 1; durations 2.0 and 5.0 (0 is none) → min 2, max 5,
// median 5 (element 1 of 2). Overhead: 1, 1, 0; 4/4/4. Substation: 1, 1,
// 0; no duration, so no value (not 0 h). Per 100 km of circuit length: 3,
// 1, 1. Shares of all 5 counted locations: 60, 20, 20 %.
TEST_F(FEort, GerechnetesBeispielJeFehlerort)
{
    auto n = netz("0100", 100);
    fehler(n, {1, 2, 1, 5, 600, {kabel(2.0), kabel(0), freileitung(4.0)}});
    fehler(n, {0, 1, 7, 5, 0, {kabel(5.0)}});
    fehler(n, {1, 2, 1, 5, 600, {ons()}});
    fehler(nullptr, {1, 2, 1, 5, 600, {kabel(1.0)}});
    fehler(n, {1, 2, 1, 5, 600, {}});

    const std::vector<int> typen = {2, 11, 15, 540, 541, 542, 0, 543, 262};
    auto a = feort(typen);
    ASSERT_TRUE(a->berechne());
    const std::map<QString, std::vector<double>> soll = {
        {code_von(kabel()), {3, 2, 1, 2, 5, 5, 100, 3, 60}},
        {code_von(freileitung()), {1, 1, 0, 4, 4, 4, 100, 1, 20}},
        {code_von(ons()), {1, 1, 0, OHNE, OHNE, OHNE, 100, 1, 20}},
    };
    EXPECT_EQ(zeilen(*a, typen), soll);
    EXPECT_EQ(a->num_of_rows, 3);
    EXPECT_TRUE(a->bildesummen);
}

TEST_F(FEort, DauerMedian)
{
    const struct {
        std::vector<double> dauern;
        double minimum, maximum, median;
    } faelle[] = {
        {{3.0}, 3, 3, 3},
        {{1.0, 2.0, 3.0}, 1, 3, 2},
        {{3.0, 1.0, 2.0, 4.0}, 1, 4, 3},
        {{0, 1.5}, 1.5, 1.5, 1.5},
    };
    for (const auto& f : faelle) {
        leere();
        auto n = netz("0100", 100);
        for (double d : f.dauern) fehler(n, {1, 2, 1, 5, 600, {kabel(d)}});
        auto a = feort({540, 541, 542});
        ASSERT_TRUE(a->berechne());
        ASSERT_EQ(a->erg.size(), 1u);
        const std::vector<double>& z = a->erg.begin()->second;
        EXPECT_DOUBLE_EQ(zelle(*a, z, 540), f.minimum) << f.dauern.size();
        EXPECT_DOUBLE_EQ(zelle(*a, z, 541), f.maximum) << f.dauern.size();
        EXPECT_DOUBLE_EQ(zelle(*a, z, 542), f.median) << f.dauern.size();
    }
}

// A fault with cable, overhead line, cable: the selections of setting 24
// and the damage filter of setting 26 (the second location has damage).
TEST_F(FEort, FehlerortAuswahlUndSchaden)
{
    const struct {
        const char* name;
        unsigned einstellung;
        unsigned text;
        bool knopf;
        double kabel, leitung;
    } faelle[] = {
        {"alle", 0, 0, false, 2, 1},
        {"nur 1.", 24, 24, false, 1, OHNE},
        {"nicht 1.", 24, 163, false, 1, 1},
        {"mit Schaden", 26, 0, false, OHNE, 1},
        {"ohne Schaden", 26, 0, true, 2, OHNE},
    };
    for (const auto& f : faelle) {
        leere();
        auto n = netz("0100", 100);
        SOrt mit = freileitung();
        mit.schaden = 1;
        fehler(n, {1, 2, 1, 5, 600, {kabel(), mit, kabel()}});
        auto a = feort({2});
        if (f.einstellung != 0) {
            einstellung(*a, f.einstellung, true, f.text ? gib_einstellungs_text(f.text) : CQString());
            if (f.knopf)
                for (int i = 0; i < a->num_of_settings; ++i)
                    if (a->gib_filterkennung(i) == 26) a->setze_filter_zeigt_wert(i, true);
        }
        ASSERT_TRUE(a->berechne());
        std::map<QString, std::vector<double>> z = zeilen(*a, {2});
        const double k = z.count(code_von(kabel())) ? z[code_von(kabel())][0] : OHNE;
        const double l = z.count(code_von(freileitung())) ? z[code_von(freileitung())][0] : OHNE;
        EXPECT_DOUBLE_EQ(k, f.kabel) << f.name;
        EXPECT_DOUBLE_EQ(l, f.leitung) << f.name;
    }
}

// SEQ layout: the cable location counts in its row, in "005" and "008"; the
// overhead line in its row and "008"; with "ohne Tr bei UW/ONS" the local
// substation transformer in its row and "008" only. "008" keeps the
// durations of all its locations (2, 4 and 6 h), "005" those of the cable.
// "Ereignisse" (009) copies "008"; the shares are shares of it.
TEST_F(FEort, SeqLayout)
{
    auto n = netz("0100", 100);
    fehler(n, {1, 2, 1, 5, 600, {kabel(2.0)}});
    fehler(n, {1, 2, 1, 5, 600, {freileitung(4.0)}});
    fehler(n, {0, 1, 1, 5, 0, {ons(2, 6.0)}});
    const std::vector<int> typen = {2, 11, 540, 541, 542, 262};
    auto a = feort(typen);
    einstellung(*a, 1, true, gib_einstellungs_text(2));
    einstellung(*a, 0, true);
    einstellung(*a, 34, true);
    ASSERT_TRUE(a->berechne());
    std::map<QString, std::vector<double>> z = zeilen(*a, typen);
    ASSERT_TRUE(z.count("008"));
    EXPECT_EQ(z["008"], (std::vector<double>{3, 2, 2, 6, 4, 100}));
    EXPECT_EQ(z["009"], (std::vector<double>{3, 2, 2, 6, 4, 3}));
    EXPECT_EQ(z["005"], (std::vector<double>{1, 1, 2, 2, 2, 100.0 / 3}));
    EXPECT_EQ(z.count("002"), 0u);
    EXPECT_FALSE(a->bildesummen);
    // The row walk names the rows by their catalogue texts.
    const int spalte = a->var_typ.indexOf(13);
    ASSERT_GE(spalte, 0);
    QStringList texte;
    for (const QStringList& zeile : orvesta::test::zeilen_als_text(*a)) texte << zeile.value(spalte);
    EXPECT_TRUE(texte.contains(QStringLiteral("Summe alle FE")));
    EXPECT_TRUE(texte.contains(QStringLiteral("Ereignisse")));
    EXPECT_FALSE(texte.contains(QString()));
    // Every code row of the layout is there.
    int zeilen_008 = 0;
    for (const auto& e : a->erg)
        if (e.first.spar == QLatin1String("000")) ++zeilen_008;
    EXPECT_GE(zeilen_008, 1);
}

TEST_F(FEort, SeqNurInDerStoerungsstatistik)
{
    auto n = netz("0100", 100);
    fehler(n, {1, 2, 1, 5, 600, {kabel()}});
    auto a = feort({2});
    einstellung(*a, 0, true);
    einstellung(*a, 1, true, gib_einstellungs_text(1));
    ASSERT_TRUE(a->berechne());
    EXPECT_FALSE(a->ist_filter_kennung_gewaehlt(0));
    EXPECT_EQ(a->erg.size(), 1u);
    EXPECT_TRUE(a->bildesummen);
}

// In a network of capture scheme A the codes "179" and "T79" count as "17A"
// and "T7A"; in scheme B they stay.
TEST_F(FEort, Kennziffern179UndT79)
{
    for (uint32_t schema : {0u, 1u}) {
        leere();
        auto n = netz("0100", 100, 2, schema);
        SOrt a179;
        a179.code = "179";
        SOrt t79;
        t79.code = "T79";
        fehler(n, {1, 2, 1, 5, 600, {a179, t79}});
        auto a = feort({2});
        ASSERT_TRUE(a->berechne());
        std::set<QString> codes;
        for (const auto& e : a->erg) codes.insert(e.first.spar);
        const std::set<QString> soll = schema == 0 ? std::set<QString>{"17A", "T7A"} : std::set<QString>{"179", "T79"};
        EXPECT_EQ(codes, soll) << schema;
    }
}

// A location whose code cannot be built throws; that fault is logged and
// skipped, the next one is counted.
TEST_F(FEort, FehlerEinerStoerungBeendetDenLaufNicht)
{
    auto n = netz("0100", 100);
    fehler(n, {1, 2, 1, 5, 600, {SOrt{NG, 4711, 0}}});
    fehler(n, {1, 2, 1, 5, 600, {kabel()}});
    auto a = feort({2});
    ASSERT_TRUE(a->berechne());
    EXPECT_EQ(zeilen(*a, {2}), (std::map<QString, std::vector<double>>{{code_von(kabel()), {1}}}));
}

TEST_F(FEort, AnfrageAndererArtAendertNichts)
{
    auto a = feort({2});
    a->erg[CASchluessel()] = {7};
    a->num_of_rows = 1;
    o2_zevav::MAuswertungAntwort antwort;
    antwort.mutable_anfrage()->mutable_stoerungen();
    a->rpcDeserialize(antwort);
    EXPECT_EQ(a->erg.size(), 1u);
    EXPECT_EQ(a->num_of_rows, 1);

    o2_zevav::MAuswertungAnfrage anfrage;
    a->rpcSerialize(&anfrage);
    EXPECT_EQ(anfrage.speziell_case(), o2_zevav::MAuswertungAnfrage::kFeort);
}

// Grouped by month: faults of March and May in rows 3 and 5.
TEST_F(FEort, Zeitraster)
{
    auto n = netz("0100", 100);
    fehler(n, {1, 2, 1, 5, 600, {kabel()}});
    fehler(n, {1, 2, 1, 5, 600, {kabel()}}).setze_ta(CZeitVDN(CQString("20.05.2017 08:00")));
    fehler(n, {1, 2, 1, 5, 600, {kabel()}}).setze_ta(CZeitVDN(CQString("21.05.2017 08:00")));
    auto a = feort({2});
    variation(*a, 26, true, gib_variablen_text(27));
    ASSERT_TRUE(a->berechne());
    std::map<int, double> monate;
    for (const auto& [k, z] : a->erg) monate[k.stime] = zelle(*a, z, 2);
    EXPECT_EQ(monate, (std::map<int, double>{{3, 1}, {5, 2}}));
}

// SEQ by month: the shares of each month relate to that month's
// "Ereignisse" row. March: one cable location, in its row, "005" and
// "008": 100 % each. May: cable and overhead line; cable row, "005" and
// overhead row 50 % each, "008" 100 %.
TEST_F(FEort, SeqAnteileJeZeitraum)
{
    auto n = netz("0100", 100);
    fehler(n, {1, 2, 1, 5, 600, {kabel()}});
    fehler(n, {1, 2, 1, 5, 600, {kabel(), freileitung()}}).setze_ta(CZeitVDN(CQString("20.05.2017 08:00")));
    auto a = feort({2, 262});
    einstellung(*a, 1, true, gib_einstellungs_text(2));
    einstellung(*a, 0, true);
    variation(*a, 26, true, gib_variablen_text(27));
    ASSERT_TRUE(a->berechne());
    std::map<int, double> anteile;
    for (const auto& [k, z] : a->erg)
        if (zelle(*a, z, 2) != OHNE && k.spar != QLatin1String("009")) anteile[k.stime] += zelle(*a, z, 262);
    EXPECT_EQ(anteile, (std::map<int, double>{{3, 300}, {5, 250}}));
}

TEST_F(FEort, KonfigurationImEigenenSchluessel)
{
    CAuswertFEort a(nullptr, CQString());
    const CQString vorher = a.lese_konfiguration();
    a.schreibe_konfiguration(CQString("FEort-Test"));
    EXPECT_EQ(gib_text_einstellung("/Privat/Auswertung/Konfiguration/FEort"), CQString("FEort-Test"));
    EXPECT_EQ(a.lese_konfiguration(), CQString("FEort-Test"));
    a.schreibe_konfiguration(vorher);
}

// A request whose column list holds an unknown type and a count beyond its
// list is read and computed without harm.
TEST_F(FEort, AnfrageMitFremdenSpaltenRechnet)
{
    auto n = netz("0100", 100);
    fehler(n, {1, 2, 1, 5, 600, {kabel(2.0)}});
    auto client = feort({2});
    o2_zevav::MAuswertungAntwort antwort;
    client->rpcSerialize(antwort.mutable_anfrage());
    o2_zevav::MBasisAuswertungen* b = antwort.mutable_anfrage()->mutable_basis();
    b->clear_erg_typ();
    b->add_erg_typ(4711);
    b->add_erg_typ(2);
    b->set_erg_col(9);
    CAuswertFEort server(nullptr, CQString());
    server.rpcDeserialize(antwort);
    EXPECT_EQ(server.erg_col, 2);
    ASSERT_TRUE(server.berechne());
    ASSERT_EQ(server.erg.size(), 1u);
    EXPECT_EQ(server.erg.begin()->second, (std::vector<double>{0, 1}));
}

TEST_F(FEort, AbgebrochenFalsch)
{
    auto n = netz("0100", 100);
    fehler(n, {1, 2, 1, 5, 600, {kabel()}});
    auto a = feort({2});
    a->fabbruch = true;
    EXPECT_FALSE(a->berechne());
    EXPECT_EQ(a->num_of_rows, 0);
}

TEST_F(FEort, LokalUndAmServerGleich)
{
    auto n = netz("0100", 100);
    fehler(n, {1, 2, 1, 5, 600, {kabel(2.0), kabel(0), freileitung(4.0)}});
    fehler(n, {0, 1, 7, 5, 0, {kabel(5.0)}});
    for (bool seq : {false, true}) {
        const auto r = orvesta::test::rechne_lokal_und_am_server([this, seq] {
            auto a = feort({2, 11, 540, 541, 542, 0, 543, 262});
            if (seq) {
                einstellung(*a, 1, true, gib_einstellungs_text(2));
                einstellung(*a, 0, true);
            }
            return std::unique_ptr<CAuswertungen>(a.release());
        });
        EXPECT_FALSE(r.lokal.empty()) << seq;
        EXPECT_EQ(r.lokal, r.server) << seq;
    }
}
