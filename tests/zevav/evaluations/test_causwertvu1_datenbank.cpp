/*
 * Checks the evaluation on data that has made the whole way through the database. A fault is built
 * and saved, the lists in memory are emptied, and the import must bring the fault back before the
 * figures are computed. The test is parameterised by the kind of database and is instantiated for
 * SQLite.
 */
#include "tests/zevav/db/stoerungsliste_testdatenbank.h"
#include "zevav/db/datenbank_laden.h"
#include "zevav/db/stoerung_speichern.h"
#include "zevav/evaluations/causwertvu1.h"
#include "zevav/model/cst_base.h"
#include "zevav/model/cversorgungsstufen.h"

#include <gtest/gtest.h>

using namespace orvesta::test;

namespace {

class VU1Datenbank : public CListenDatenbank {};

// A 20 kV network of 2024 and its fault with the stages 06:10-08:30 (140
// min) and 09:00-09:20 (20 min), stored, then loaded as the program loads
// the database: one fault, two stages, mean 80 min.
TEST_P(VU1Datenbank, BeispielAusDerGeladenenDatenbank)
{
    ASSERT_TRUE(fbereit);
    auto netz = gespeichertes_netz(QStringLiteral("N1"));
    CStoerung* st = neue_stoerung(netz, QStringLiteral("2024-001"));
    CVersorgungsstufen* zweite = st->neue_versorgungsstufe(true);
    zweite->setze_beginn(CZeitVDN(5, 3, 2024, 9, 0, 0, 0), true, false);
    zweite->setze_ende(CZeitVDN(5, 3, 2024, 9, 20, 0, 0), true);
    ASSERT_EQ(CImport::speichereNeueStoerungPrivat(*st, false, true), CQString());
    // Without this step the fault still held in memory could satisfy the checks although the
    // import had read nothing.
    raeume_auf();
    ASSERT_TRUE(gib_alle_stoerungen().empty());

    bool keine_netze_als_fehler = false;
    CImport::ImportDB(nullptr, keine_netze_als_fehler);
    ASSERT_FALSE(gib_alle_stoerungen().empty() && gib_alle_stoerungsbasen().empty());

    CAuswertVU1 a;
    a.setze_jahr(2024);
    a.setze_auswerteevu(CQString("Alle"));
    a.setze_auswertespg(20);
    // The entry is found by its id, so its position among the settings may change.
    for (int i = 0; i < a.num_of_settings; ++i)
        if (a.gib_filterkennung(i) == 114) a.setze_filter_gewaehlt(i, false);
    ASSERT_TRUE(a.berechne());
    ASSERT_EQ(a.num_of_rows, 1);
    ASSERT_TRUE(a.erste_zeile());
    QStringList zeile;
    for (const QVariant& v : a.value_vector) zeile << v.toString();
    // The mean is taken over the stages: (140 + 20) / 2 = 80. Cells are compared as text, so the
    // blank in front of 20 counts.
    EXPECT_EQ(zeile, (QStringList{" 20", "1", "2", "80"}));
}

INSTANTIATE_TEST_SUITE_P(Datenbank, VU1Datenbank, ::testing::Values(CZevavTestDatenbank::SQLite),
                         [](const ::testing::TestParamInfo<CZevavTestDatenbank::EArt>&) {
                             return std::string("SQLite");
                         });

}  // namespace
