// Fault statistics 1 over networks and faults read from the SQLite test
// database the way the program loads them.
#include "zevav/evaluations/causwertstoe1.h"

#include "tests/zevav/evaluations/auswertung_datenbank_testhilfe.h"

#include "zevav/db/netze_laden.h"
#include "zevav/db/stoerung_speichern.h"
#include "zevav/db/stoerungsliste_laden.h"
#include "zevav/evaluations/covsdateninterface.h"
#include "zevav/model/cdateninterface.h"

#include <gtest/gtest.h>

namespace {

using orvesta::test::CLeseLog;
using orvesta::test::CZevavTestDatenbank;

class Stoe1Datenbank : public orvesta::test::CAuswertungsDatenbank {};

TEST_P(Stoe1Datenbank, GeladeneStoerungenJe100km)
{
    // Two networks of scheme A: 120 km and 30 km of cable.
    for (const auto& [nr, km] : {std::pair{"N1", 120.0}, {"N2", 30.0}}) {
        auto netz = CGGDatensaetze::neuesNetz(schluessel(QString::fromLatin1(nr)));
        netz->setze_schema(0);
        netz->setze_vdn_netzwert(E_VDN_NETZ_SKL_KABEL, km);
        ASSERT_EQ(CImport::schreibeNeuesNetz(netz, false), CQString());
        // Faults with one cable location (cause 3) each: 3 in N1, 1 in N2.
        const int anzahl = QString::fromLatin1(nr) == QLatin1String("N1") ? 3 : 1;
        for (int i = 0; i < anzahl; ++i) {
            CStoerung* st = neue_stoerung(netz, QStringLiteral("%1-%2").arg(QString::fromLatin1(nr)).arg(i));
            st->gib_fehlerorte().front()->setze_vdn_code("030", true);
            ASSERT_EQ(CImport::speichereNeueStoerungPrivat(*st, false, true), CQString());
        }
    }
    // Everything read again from the database.
    leere_stoerungsliste();
    leere_netze();
    CLeseLog log;
    CImport::ImpDBNetz(&log);
    CImport::ImpDBStoerung(&log);
    ASSERT_EQ(gib_alle_stoerungen().size(), 4u);

    CAuswertStoe1 a;
    a.setze_jahr(2024);
    a.setze_auswerteevu(CQString("Alle"));
    a.setze_auswertespg(20);
    for (int i = 0; i < a.num_of_settings; ++i)
        if (a.gib_filterkennung(i) == 114) a.setze_filter_gewaehlt(i, false);
    // Grouped by network number.
    for (int i = 0; i < a.erg_all; ++i) {
        const int id = a.ergall[i].first;
        a.ergall[i].second = id == 0 || id == 2 || id == 4 || id == 31 || id == 33;
    }
    a.baue_aktive_varianten();
    ASSERT_TRUE(a.werte_aus(false));
    // One row over both networks: 4 faults on 150 km, 4 * 100 / 150.
    ASSERT_EQ(a.erg.size(), 1u);
    const std::vector<double>& z = a.erg.begin()->second;
    ASSERT_EQ(z.size(), 5u);
    EXPECT_DOUBLE_EQ(z[0], 150.0);
    EXPECT_DOUBLE_EQ(z[1], 4.0);
    EXPECT_DOUBLE_EQ(z[2], 4.0);
    EXPECT_NEAR(z[3], 4 * 100.0 / 150.0, 1e-9);
    EXPECT_NEAR(z[4], 4 * 100.0 / 150.0, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, Stoe1Datenbank, ::testing::Values(CZevavTestDatenbank::SQLite),
                         orvesta::test::zevav_art_name);

}  // namespace
