// The net and fault collections loaded from a gas database: readable nets
// taken over with their details, faults added once per net.
#include "tests/gas/db/gas_abfrage_datenbank.h"

#include "gas/model/cgasnetz.h"
#include "gas/model/cgasnetze.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/cgasstoerungen.h"
#include "gas/model/registrierung_gas.h"

#include "foundation/core/sessionvars.h"

#include <gtest/gtest.h>

using namespace orvesta::test;

namespace {

// Loads nets and faults from a real gas database into the static collections and counts what
// arrives. SetUp stores two nets of one operator and year plus one fault on each, after switching
// mode, rights and filters to known values. The collections and these settings are shared by the
// whole process, so TearDown empties the former and puts mode and rights back.
class GasSammlungenDb : public GasAbfrageTest {
protected:
    void SetUp() override
    {
        GasAbfrageTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        fmodus = CSessionVars::gib_instanz().gib_modus();
        CSessionVars::gib_instanz().setze_modus_wert(2);
        // The call installs the new rights object and hands back the previous one, which is kept
        // for TearDown.
        fvorher = setze_rechte_anfragen(std::make_shared<CGasAlleRechte>());
        gib_sv_gasnetzfilter_gasnetzfilter_aktiv().setze_wert(E_NEIN);
        gib_sv_gasfilter_filter_aktiv().setze_wert(E_NEIN);
        // The nets differ in number and pressure stage (2 and 4), so the sort test can tell which
        // part of the key decides: by number alone N1 would come first.
        ASSERT_TRUE(fdb->netz(1, 2022, "0012", "N1", "2"));
        ASSERT_TRUE(fdb->netz(2, 2022, "0012", "N2", "4"));
        ASSERT_TRUE(fdb->stoerung(1, 1, 2022, "0012", "S1"));
        ASSERT_TRUE(fdb->stoerung(2, 2, 2022, "0012", "S2"));
    }
    void TearDown() override
    {
        CGasStoerung::loesche_alle_stoerungen();
        CGasNetze::loesche_alle();
        setze_rechte_anfragen(fvorher);
        CSessionVars::gib_instanz().setze_modus_wert(fmodus);
        GasAbfrageTest::TearDown();
    }
    std::shared_ptr<CRechteAnfragen> fvorher;
    int fmodus = 0;
};

TEST_P(GasSammlungenDb, NetzeGeladenUndIndiziert)
{
    CGasNetze::lese_netze();
    ASSERT_EQ(CGasNetze::gib_anzahl(), 2);
    // Key order: pressure stage 4 before 2.
    const std::vector<CGasNetz*> sortiert = CGasNetze::gib_netze_sortiert();
    EXPECT_EQ(sortiert.front()->gib_nummer().toStdString(), "N2");
    EXPECT_NE(CGasNetze::gib_netz_jahr_evu_nr(2022, CQString("0012"), CQString("N1")), nullptr);
    EXPECT_EQ(CGasNetze::gib_jahre(), std::set<int>{2022});
    // A second load takes no net twice.
    CGasNetze::lese_netze();
    EXPECT_EQ(CGasNetze::gib_anzahl(), 2);
}

TEST_P(GasSammlungenDb, StoerungenGeladen)
{
    // No net is loaded beforehand; reading the faults does not depend on an earlier lese_netze.
    CGasStoerungen::lese_stoerungen();
    EXPECT_EQ(CGasStoerung::geladene_stoerungen().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, GasSammlungenDb,
                         ::testing::Values(CGasAbfrageDatenbank::SQLite, CGasAbfrageDatenbank::MariaDB), gas_abfrage_art_name);

}  // namespace
