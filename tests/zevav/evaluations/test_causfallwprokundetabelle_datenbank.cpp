// DISQUAL availability figures over networks and faults read from the
// SQLite test database the way the program loads them.
#include "zevav/evaluations/causfallwprokundetabelle.h"

#include "tests/zevav/evaluations/auswertung_datenbank_testhilfe.h"

#include "zevav/db/netze_laden.h"
#include "zevav/db/stoerung_speichern.h"
#include "zevav/db/stoerungsliste_laden.h"
#include "zevav/model/netzliste.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using orvesta::test::CLeseLog;
using orvesta::test::CZevavTestDatenbank;

// The tests run once for each kind of database named at the end of the file.
class VerfuegbarkeitDatenbank : public orvesta::test::CAuswertungsDatenbank {};

TEST_P(VerfuegbarkeitDatenbank, GeladeneNetzeUndStoerungenJeKunde)
{
    // Two medium-voltage networks (10 MVA each) of 1000 and 500 customers;
    // one fault each of 140 minutes (5 March 2024 06:10 to 08:30) with 200
    // and 50 interrupted customers.
    for (const auto& [nr, kunden, unterbrochen] : {std::tuple{"N1", 1000.0, 200u}, {"N2", 500.0, 50u}}) {
        auto netz = CGGDatensaetze::neuesNetz(schluessel(QString::fromLatin1(nr)));
        netz->setze_schema(0);
        netz->setze_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN, kunden);
        // Method "a" divides by customers, so the power does not enter the expected figures. It is
        // still needed, because waehle_auswertnetze drops a medium-voltage network without power
        // under "a".
        netz->setze_vdn_scheinleistungwert(E_VDN_SL_NETZTRAFOS, 10.0);
        ASSERT_EQ(CImport::schreibeNeuesNetz(netz, false), CQString());
        CStoerung* st = neue_stoerung(netz, QStringLiteral("%1-1").arg(QString::fromLatin1(nr)));
        st->setze_pruefstatus_vdn(1);
        CVersorgungsstufen* vu = st->gib_versorgungsstufen().front();
        vu->setze_anz_unterbr_kunden_direkt(unterbrochen);
        // 200 * 140 = 28000 and 50 * 140 = 7000 customer-minutes, together the 35000 of the sum
        // row.
        vu->setze_ausgef_kundenmin(unterbrochen * 140.0);
        ASSERT_EQ(CImport::speichereNeueStoerungPrivat(*st, false, true), CQString());
    }
    // Empties the lists in memory, so that everything below can only come from the database.
    leere_stoerungsliste();
    leere_netze();
    CLeseLog log;
    // The networks are read before the faults that belong to them.
    CImport::ImpDBNetz(&log);
    CImport::ImpDBStoerung(&log);
    ASSERT_EQ(gib_alle_stoerungen().size(), 2u);

    std::vector<std::shared_ptr<CGGDatensatz>> netze = gib_netze_des_jahres(2024);
    ASSERT_EQ(netze.size(), 2u);
    // In the wizard's order, N1 first.
    std::sort(netze.begin(), netze.end(),
              [](const auto& x, const auto& y) { return x->gib_name() < y->gib_name(); });
    SVerfuegbarkeitsauftrag a;
    a.netze = waehle_auswertnetze(netze, CQString("a"));
    a.von = CZeitVDN(1, 1, 2024, 0, 0, 0, 0);
    a.bis = CZeitVDN(31, 12, 2024, 23, 59, 59, 0);
    a.methode = CQString("a");
    const auto zeilen = berechne_verfuegbarkeit(a);
    ASSERT_EQ(zeilen.size(), 3u);
    // A whole year: Hu = interrupted / customers, Qu = customer-minutes /
    // customers, Tu = customer-minutes / interrupted.
    struct SErwartet {
        const char* nummer;
        double hu, qu, tu;
    };
    const SErwartet erwartet[] = {
        {"N1", 0.2, 28.0, 140.0},
        {"N2", 0.1, 14.0, 140.0},
        {"Summe", 250.0 / 1500, 35000.0 / 1500, 140.0},
    };
    // The sum row pools both networks: 250 / 1500 is about 0.167, whereas the mean of 0.2 and 0.1
    // would be 0.15. Tu stays at 140 because both faults last equally long.
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(zeilen[i].netznummer, erwartet[i].nummer) << i;
        EXPECT_NEAR(zeilen[i].hu, erwartet[i].hu, 1e-9) << i;
        EXPECT_NEAR(zeilen[i].qu, erwartet[i].qu, 1e-9) << i;
        EXPECT_NEAR(zeilen[i].tu, erwartet[i].tu, 1e-9) << i;
    }
}

// A further kind of database is added to this list; the test body stays the same.
INSTANTIATE_TEST_SUITE_P(Datenbanken, VerfuegbarkeitDatenbank, ::testing::Values(CZevavTestDatenbank::SQLite),
                         orvesta::test::zevav_art_name);

}  // namespace
