// A worked example of the network statistics over networks written to the
// SQLite test database and loaded back into memory by the program's loader.
#include "tests/zevav/db/strom_datenbanktest.h"

#include "zevav/db/netz_persistenz.h"
#include "zevav/db/netze_laden.h"
#include "zevav/evaluations/causwertnetz.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/netzliste.h"
#include "zevav/model/vdnnetzwerte.h"

#include <gtest/gtest.h>

namespace {

using orvesta::test::CZevavTestDatenbank;

// The test writes networks to the database, empties the list in memory and lets the loader fill it
// again, so the sums at the end hold only if writing, loading and evaluating agree. The kind of
// database is the test parameter.
class NetzstatistikDatenbank : public orvesta::test::CStromDatenbankTest {
protected:
    NetzstatistikDatenbank() : CStromDatenbankTest("orv_netzstatistik") {}
};

// Two networks of 2024, operator "10042", 20 kV, saved and loaded again:
//   circuits = (8 + 2.5) overhead + (1.5 + 3) cable = 15, cable 4.5,
//   customers 120 + 80 = 200, local transformer power 630 + 400 = 1030.
TEST_P(NetzstatistikDatenbank, GeladeneNetzeErgebenDieSummen)
{
    struct SNetz {
        const char* nr;
        double freileitung;
        double kabel;
        double kunden;
        double leistung;
    };
    for (const SNetz& s : {SNetz{"N1", 8, 1.5, 120, 630}, SNetz{"N2", 2.5, 3, 80, 400}}) {
        auto n = CGGDatensaetze::neuesNetz(schluessel(s.nr, 1));
        ASSERT_TRUE(n);
        n->fschema = 1;
        n->setze_vdn_freileitungwert(0, s.freileitung);
        n->setze_vdn_kabelisolierungwert(2, s.kabel);
        n->setze_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN, s.kunden);
        n->setze_vdn_scheinleistungwert(E_VDN_SL_NETZTRAFOS, s.leistung);
        ASSERT_EQ(CImport::schreibeNeuesNetz(n, false), CQString());
    }
    // Empties the list in memory before loading, so the two networks counted afterwards come from
    // the database and not from the objects made in the loop.
    leere_netze();
    ASSERT_TRUE(gib_netzliste().empty());
    CImport::ImpDBNetz(nullptr);
    ASSERT_EQ(gib_netzliste().size(), 2u);

    CAuswertNetz a;
    a.setze_jahr(2024);
    a.setze_auswerteevu(CQString("10042"));
    a.setze_auswertespg(20);
    // The cells of a result row follow the order of these column ids, so z[3] belongs to id 9.
    // erg_col has to match the new length.
    a.erg_typ = QVector<int>({0, 1, 2, 9, 7, 23});
    a.erg_col = a.erg_typ.size();
    ASSERT_TRUE(a.werte_aus(false));
    ASSERT_EQ(a.num_of_rows, 1);
    const std::vector<QVariant>& z = a.ergv.begin()->second;
    EXPECT_EQ(z[0].toInt(), 2);
    EXPECT_DOUBLE_EQ(z[1].toDouble(), 15.0);
    EXPECT_DOUBLE_EQ(z[2].toDouble(), 4.5);
    // Overhead line alone: 8 + 2.5 = 10.5, which with the 4.5 of cable gives the 15 in z[1].
    EXPECT_DOUBLE_EQ(z[3].toDouble(), 10.5);
    EXPECT_DOUBLE_EQ(z[4].toDouble(), 200.0);
    EXPECT_DOUBLE_EQ(z[5].toDouble(), 1030.0);
}

// A TEST_P body runs only for the values listed here, so another kind of database needs its own
// entry.
INSTANTIATE_TEST_SUITE_P(Datenbanken, NetzstatistikDatenbank, ::testing::Values(CZevavTestDatenbank::SQLite),
                         orvesta::test::zevav_art_name);

}  // namespace
