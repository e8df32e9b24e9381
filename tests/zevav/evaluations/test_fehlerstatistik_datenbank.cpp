// Fault statistics 3 and the fault-location statistics over networks and
// faults stored in the SQLite test database and read back into memory the
// way the program loads them.
#include "zevav/evaluations/causwertfeort.h"
#include "zevav/evaluations/causwertstoe3.h"

#include "fehlerstatistik_testhilfe.h"

#include "tests/zevav/db/stoerungsliste_testdatenbank.h"
#include "zevav/db/netze_laden.h"
#include "zevav/db/stoerung_speichern.h"
#include "zevav/db/stoerungsliste_laden.h"

#include <gtest/gtest.h>

namespace {

using orvesta::test::CLeseLog;
using orvesta::test::CZevavTestDatenbank;

class FehlerstatistikDatenbank : public orvesta::test::CListenDatenbank {
protected:
    // Network "N1" of 2024 (20 kV, scheme A, 200 km of overhead line) with three
    // faults: cable location with VU and trip; cable and overhead line, no
    // VU, successful reclose; overhead line with VU and trip.
    void SetUp() override
    {
        CListenDatenbank::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        auto netz = CGGDatensaetze::neuesNetz(schluessel(QStringLiteral("N1")));
        // Capture scheme A: the interruption code is stored.
        netz->setze_schema(0);
        netz->addiere_vdn_freileitungwert(0, 200);
        ASSERT_EQ(CImport::schreibeNeuesNetz(netz, false), CQString());
        const struct {
            const char* nummer;
            int unterbrechung, auswirkung;
            std::vector<int> orte;
        } faelle[] = {
            {"F1", 1, 2, {3}},
            {"F2", 0, 1, {3, 2}},
            {"F3", 1, 2, {2}},
        };
        for (const auto& f : faelle) {
            auto* st = new CStoerung(0, 2);
            st->setze_schluessel(netz->schluessel);
            st->setze_gg(netz);
            st->setze_o(CQString(f.nummer));
            st->setze_ta(CZeitVDN(5, 3, 2024, 6, 7, 8, 0));
            st->setze_anlass_nr(3);
            st->setze_unterbrechung(f.unterbrechung);
            st->setze_auswirkung(f.auswirkung);
            st->setze_fehlerart(1);
            for (int ltg : f.orte) st->neuer_fehlerort(true)->setze_ltg(ltg);
            st->setze_schreibschutz(false);
            gib_alle_stoerungen().push_back(st);
            ASSERT_EQ(CImport::speichereNeueStoerungPrivat(*st, false, true), CQString());
        }
        // Everything read back from the database.
        raeume_auf();
        CLeseLog log;
        CImport::ImpDBNetz(&log);
        CImport::ImpDBStoerung(&log);
        ASSERT_EQ(gib_alle_stoerungen().size(), 3u) << log.meldungen.join('\n').toStdString();
    }

    template <typename A>
    std::unique_ptr<A> auswertung(const std::vector<int>& typen)
    {
        auto a = std::make_unique<A>(nullptr, CQString());
        a->setze_jahr(2024);
        a->setze_auswerteevu(CQString("Alle"));
        a->setze_auswertespg(20);
        fehlerstatistik_test::spalten(*a, typen);
        return a;
    }
};

// All three faults in one row: 3 faults, 2 with VU, 2 trips, 1 reclose;
// first locations: cable F1 and F2 = 2; per 100 km of 200 km: 1.5 and 1.
TEST_P(FehlerstatistikDatenbank, Stoe3)
{
    auto a = auswertung<CAuswertStoe3>({0, 2, 11, 12, 15, 4, 31, 33});
    ASSERT_TRUE(a->berechne());
    ASSERT_EQ(a->erg.size(), 1u);
    const std::vector<double>& z = a->erg.begin()->second;
    const std::pair<int, double> soll[] = {{0, 200}, {2, 3}, {11, 2}, {12, 2}, {15, 1}, {4, 2}, {31, 1.5}, {33, 1}};
    for (const auto& [typ, wert] : soll) EXPECT_DOUBLE_EQ(fehlerstatistik_test::zelle(*a, z, typ), wert) << typ;
}

// Per location: cable F1, F2 → 2 faults, 1 with VU; overhead line F2, F3 →
// 2, 1; each per 100 km of circuit length 1.
TEST_P(FehlerstatistikDatenbank, FEort)
{
    auto a = auswertung<CAuswertFEort>({2, 11, 543});
    ASSERT_TRUE(a->berechne());
    ASSERT_EQ(a->erg.size(), 2u);
    for (const auto& [k, z] : a->erg) {
        EXPECT_DOUBLE_EQ(fehlerstatistik_test::zelle(*a, z, 2), 2) << k.spar.toStdString();
        EXPECT_DOUBLE_EQ(fehlerstatistik_test::zelle(*a, z, 11), 1) << k.spar.toStdString();
        EXPECT_DOUBLE_EQ(fehlerstatistik_test::zelle(*a, z, 543), 1) << k.spar.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, FehlerstatistikDatenbank, ::testing::Values(CZevavTestDatenbank::SQLite),
                         orvesta::test::zevav_art_name);

}  // namespace
