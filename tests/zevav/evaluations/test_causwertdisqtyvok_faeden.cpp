// Reliability indices of customer version 23 over many faults: the same
// figures for any number of threads, and stage times changed between runs
// count in the next run.
#include "zevav/evaluations/causwertdisqtyvok.h"

#include "auswertung_testdaten.h"

#include "zevav/model/vdnnetzwerte.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using auswertung_test::AuswertungTestdaten;
using auswertung_test::netzschluessel;

class DisqTYVOKFaeden : public AuswertungTestdaten {
protected:
    std::shared_ptr<CGGDatensatz> netz(const char* nr, double kunden, double sr)
    {
        auto n = CGGDatensaetze::neuesNetz(netzschluessel(2, "0100", nr, 2023));
        EXPECT_TRUE(n);
        n->setze_schema(1);
        n->setze_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN, kunden);
        n->setze_vdn_scheinleistungwert(E_VDN_SL_NETZTRAFOS, sr);
        fnetze.push_back(n);
        return n;
    }
    // One stage of sekunden from 1 March 2023 08:00; customer-minutes and
    // MVA-minutes left to the stage (duration x customers / MVA).
    CVersorgungsstufen& unterbrechung(const std::shared_ptr<CGGDatensatz>& n, int sekunden, uint32_t kunden,
                                      double mva, int gebiet)
    {
        CStoerung* st = unterbrechungsstoerung(n);
        CVersorgungsstufen* vu = st->neue_versorgungsstufe(true);
        CZeitVDN beginn(1, 3, 2023, 8, 0, 0, 0);
        vu->setze_beginn_direkt(beginn);
        beginn.addiere_sekunden(sekunden);
        vu->setze_ende_direkt(beginn);
        vu->setze_anz_unterbr_kunden_direkt(kunden);
        vu->setze_unterbr_scheinleistung_direkt(mva);
        vu->setze_area(gebiet);
        return *vu;
    }
};

std::unique_ptr<CAuswertDisqTYVOK> tyvok(bool gebiet, int threads)
{
    auto a = std::make_unique<CAuswertDisqTYVOK>();
    a->setze_jahr(2023);
    a->setze_auswerteevu(CQString("Alle"));
    a->setze_auswertespg(20);
    for (int i = 0; i < a->erg_all; ++i) a->ergall[i].second = true;
    a->baue_aktive_varianten();
    for (int i = 0; i < a->num_of_variation; ++i)
        if (a->gib_variationskennung(i) == 23) a->setze_variation_gewaehlt(i, gebiet);
    a->setze_hoechste_threadzahl(threads);
    return a;
}

std::vector<std::vector<double>> werte(CAuswertungen& a)
{
    std::vector<std::vector<double>> zeilen;
    if (!a.erste_zeile()) return zeilen;
    do {
        std::vector<double> z;
        for (int c = a.var_col; c < static_cast<int>(a.value_vector.size()); ++c)
            z.push_back(a.value_vector[c].toDouble());
        zeilen.push_back(z);
    } while (a.naechste_zeile());
    return zeilen;
}

// Far more faults than one block of the walk, with durations, customers and
// MVA whose sums round: 1, 3 and 8 threads give the same bits, and SAIFI and
// SAIDI of the 1-minute row are those of a plain loop.
TEST_F(DisqTYVOKFaeden, GleicheZahlenBeiJederThreadzahl)
{
    auto n = netz("1", 100000, 400);
    constexpr int kFaelle = 10000;
    double kunden_lang = 0;
    double minuten_lang = 0;
    for (int i = 0; i < kFaelle; ++i) {
        const int sekunden = 7 + (i * 37) % 900;
        const uint32_t kunden = 1 + static_cast<uint32_t>((i * 13) % 97);
        unterbrechung(n, sekunden, kunden, 0.1 + (i % 7) * 0.13, i % 3);
        if (sekunden > 60) {
            kunden_lang += kunden;
            minuten_lang += sekunden / 60.0 * kunden;
        }
    }
    for (bool gebiet : {false, true}) {
        std::vector<std::vector<double>> erste;
        for (int threads : {1, 3, 8}) {
            auto a = tyvok(gebiet, threads);
            ASSERT_TRUE(a->werte_aus(false));
            // Three blocks of faults: no more threads than blocks.
            EXPECT_EQ(a->gib_threadzahl(), std::min(threads, 3));
            const auto z = werte(*a);
            ASSERT_EQ(z.size(), gebiet ? 9u : 3u);
            if (erste.empty()) {
                erste = z;
                continue;
            }
            for (size_t r = 0; r < z.size(); ++r)
                for (size_t c = 0; c < z[r].size(); ++c)
                    EXPECT_EQ(z[r][c], erste[r][c]) << "threads " << threads << " row " << r << " column " << c;
        }
        if (!gebiet) {
            // Columns MAIFI, SAIFI, SAIDI, ...; one whole year: factor 1.
            EXPECT_NEAR(erste[0][1], kunden_lang / 100000, 1e-12);
            EXPECT_NEAR(erste[0][2], minuten_lang / 100000, 1e-9);
        }
    }
}

// A stage end moved after a run, by the setter or the plain store: the next
// run reads the new duration (a momentary 45 s becomes 400 s and counts
// as sustained for all three thresholds, SAIDI 50 x 400/60 / 1000).
TEST_F(DisqTYVOKFaeden, SpaeterGesetzteZeitZaehlt)
{
    auto n = netz("1", 1000, 50);
    CVersorgungsstufen& vu = unterbrechung(n, 45, 50, 1, 0);
    for (bool direkt : {false, true}) {
        vu.setze_ende(CZeitVDN(1, 3, 2023, 8, 0, 45, 0), true);
        auto a = tyvok(false, 0);
        ASSERT_TRUE(a->werte_aus(false));
        for (const auto& z : werte(*a)) {
            EXPECT_DOUBLE_EQ(z[0], 0.05) << "MAIFI";
            EXPECT_DOUBLE_EQ(z[1], 0.0) << "SAIFI";
        }
        const CZeitVDN ende(1, 3, 2023, 8, 6, 40, 0);
        if (direkt)
            vu.setze_ende_direkt(ende);
        else
            vu.setze_ende(ende, true);
        ASSERT_TRUE(a->werte_aus(false));
        const auto zeilen = werte(*a);
        ASSERT_EQ(zeilen.size(), 3u);
        for (const auto& z : zeilen) {
            EXPECT_DOUBLE_EQ(z[0], 0.0) << "MAIFI";
            EXPECT_DOUBLE_EQ(z[1], 0.05) << "SAIFI";
            EXPECT_NEAR(z[2], 50 * 400 / 60.0 / 1000, 1e-12) << "SAIDI";
            EXPECT_NEAR(z[3], 400 / 60.0, 1e-12) << "CAIDI";
        }
    }
}

}  // namespace
