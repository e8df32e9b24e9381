// Administration actions on the electricity database.
#include "zevav/db/datenbank_verwaltung.h"

#include "foundation/core/sessionvars.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/gui/covmisc.h"
#include "tests/users/db/bv_logsammler.h"
#include "tests/zevav/db/zevav_basisbeschreibung.h"
#include "tests/zevav/db/zevav_testdatenbank.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/datenbank_allg.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/stromglobal.h"

#include <gtest/gtest.h>

using orvesta::test::CBVLogSammler;
using orvesta::test::CZevavTestDatenbank;

namespace {

// Empties, probes and tries to copy a small filled electricity database and checks what is left in
// its tables, once for SQLite and once for MariaDB. SetUp creates four tables and puts one row
// into three of them; edbt_fehl is left out, so a test that needs the complete set creates it
// itself. The tests call the administration functions, which work on the connected database
// without being handed it, and look at the effect through anzahl, the records in t_allg and the
// log. The last test uses no fixture and calls the same functions with no database connected.
class Verwaltung : public orvesta::test::CZevavBasisTest {
protected:
    void SetUp() override
    {
        CZevavBasisTest::SetUp();
        // A fatal failure in the base SetUp only leaves that function, so without this check the
        // statements below would run on a database that did not come up.
        if (HasFatalFailure())
            return;
        // A false result counts as success here, the reverse of LoescheDaten and the other
        // actions.
        for (unsigned int t : {edbt_allg, edbt_stoe, edbt_vu, edbt_netze})
            ASSERT_FALSE(erzeuge_tabelle(t));
        // The rows refer to each other: fault 1 lies in network 2, and the t_vu row names fault 1.
        // t_allg stays empty, so a record found there later was written by the action under test.
        fdb->sql(QStringLiteral("INSERT INTO t_stoe (stid,netzid,nummer) VALUES (1,2,3)"));
        fdb->sql(QStringLiteral("INSERT INTO t_vu (vuid,stid) VALUES (1,1)"));
        fdb->sql(QStringLiteral("INSERT INTO t_netze (netzid,jahr) VALUES (2,2024)"));
    }
    size_t anzahl(const char* tabelle) const
    {
        return fdb->zeilen(QStringLiteral("SELECT * FROM %1").arg(QLatin1String(tabelle))).size();
    }
};

TEST_P(Verwaltung, LoescheDatenTrotzFehlenderTabelle)
{
    CBVLogSammler log;
    // t_fehl does not exist: the others are emptied all the same.
    EXPECT_FALSE(LoescheDaten());
    EXPECT_EQ(anzahl("t_stoe"), 0u);
    EXPECT_EQ(anzahl("t_vu"), 0u);
    EXPECT_EQ(anzahl("t_netze"), 0u);
    EXPECT_TRUE(log.enthaelt(QStringLiteral("emptyTabelle"), 300));
    // The record of the deletion is written even though the run as a whole returned false.
    const auto records = fdb->zeilen(QStringLiteral("SELECT rtyp,text FROM t_allg"));
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0][0], QStringLiteral("D"));
    EXPECT_EQ(records[0][1], QStringLiteral("Daten gelöscht von %1").arg(gib_anwender()));
    // With the absent table created the same call succeeds, so the false above came from t_fehl
    // alone.
    ASSERT_FALSE(erzeuge_tabelle(edbt_fehl));
    EXPECT_TRUE(LoescheDaten());
}

TEST_P(Verwaltung, OhneAdministratorrechtBleibtAlles)
{
    setze_mit_benutzerverwaltung(true);
    orvesta::test::CZevavSitzung::setze_admin(false);
    // The set of tables is complete here, so the refusal cannot come from an absent table as in
    // the test above.
    ASSERT_FALSE(erzeuge_tabelle(edbt_fehl));
    EXPECT_FALSE(LoescheDaten());
    EXPECT_FALSE(emptyTabelle(edbt_stoe));
    EXPECT_FALSE(teste_null_werte());
    EXPECT_FALSE(kopiere_datenbank());
    EXPECT_EQ(anzahl("t_stoe"), 1u);
    EXPECT_EQ(anzahl("t_netze"), 1u);
    // A refused call leaves no deletion record either.
    EXPECT_EQ(anzahl("t_allg"), 0u);
    // The right is given back for one call only: the same emptyTabelle now works, so it was the
    // right that decided.
    orvesta::test::CZevavSitzung::setze_admin(true);
    EXPECT_TRUE(emptyTabelle(edbt_stoe));
    orvesta::test::CZevavSitzung::setze_admin(false);
    EXPECT_EQ(anzahl("t_stoe"), 0u);
}

TEST_P(Verwaltung, NullProbeZweimal)
{
    // The result itself is not fixed, only that a second run gives the same one.
    const bool erstes = teste_null_werte();
    // Ten rows after the first run and ten, not twenty, after the second: the probe starts its
    // table afresh each time.
    EXPECT_EQ(anzahl("ux_ztest"), 10u);
    EXPECT_EQ(fdb->zeilen(QStringLiteral("SELECT zcol2,zcol3 FROM ux_ztest WHERE zcol1=9"))[0],
              (QStringList{"NULL", "NULL"}));
    EXPECT_EQ(teste_null_werte(), erstes);
    EXPECT_EQ(anzahl("ux_ztest"), 10u);
}

// Copying is not available: nothing changes and it does not report success.
TEST_P(Verwaltung, KopierenAendertNichts)
{
    EXPECT_FALSE(kopiere_datenbank());
    EXPECT_EQ(anzahl("t_stoe"), 1u);
    EXPECT_EQ(anzahl("t_allg"), 0u);
}

// The rows of the faults' and networks' own tables are emptied with them;
// other tables keep theirs.
TEST_P(Verwaltung, LoescheDatenLeertAbhaengigeTabellen)
{
    // Each description line holds the table id, table name, column id, type, label and column
    // name; the further lines of a table leave the name empty.
    QString beschreibung = QString::fromUtf8(orvesta::test::kZevavBasisbeschreibung);
    beschreibung += QStringLiteral(
        "e_t_auftraege;t_auftraege;ei_at_i_rid;r;ID;rid\n"
        "e_t_auftraege;;ei_at_i_storid;i;Stoerung;stid\n"
        "e_t_netz_komponenten;t_nek;nek_i_rid;r;ID;rid\n"
        "e_t_netz_komponenten;;nek_i_nid;i;Netz;nid\n"
        "e_t_region;t_region;reg_i_id;r;ID;id\n");
    // Released first, because make_unique builds the new database before the assignment would
    // destroy the old one, and both would exist at once.
    fdb.reset();
    fdb = std::make_unique<CZevavTestDatenbank>(GetParam(), beschreibung);
    ASSERT_TRUE(fdb->ist_bereit()) << fdb->gib_fehler().toStdString();
    // edbt_fehl is created as well, otherwise LoescheDaten would return false.
    for (unsigned int t : {edbt_allg, edbt_stoe, edbt_fehl, edbt_vu, edbt_netze, e_t_auftraege,
                           e_t_netz_komponenten, e_t_region})
        ASSERT_FALSE(erzeuge_tabelle(t));
    ASSERT_TRUE(fdb->sql(QStringLiteral("INSERT INTO t_auftraege (rid,stid) VALUES (1,1)")));
    ASSERT_TRUE(fdb->sql(QStringLiteral("INSERT INTO t_nek (rid,nid) VALUES (1,2)")));
    // This row has no column that links it to a fault or a network, so it has to survive.
    ASSERT_TRUE(fdb->sql(QStringLiteral("INSERT INTO t_region (id) VALUES (4)")));
    EXPECT_TRUE(LoescheDaten());
    EXPECT_EQ(anzahl("t_auftraege"), 0u);
    EXPECT_EQ(anzahl("t_nek"), 0u);
    EXPECT_EQ(anzahl("t_region"), 1u);
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, Verwaltung,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB),
                         orvesta::test::zevav_art_name);

TEST(VerwaltungOhneDatenbank, MeldetUndScheitert)
{
    CBVLogSammler log;
    EXPECT_FALSE(LoescheDaten());
    EXPECT_FALSE(kopiere_datenbank());
    EXPECT_FALSE(teste_null_werte());
    // Three refused calls, but the message is expected only twice in all.
    EXPECT_EQ(log.zeilen(300).filter(QStringLiteral("Datenbank NICHT verbunden !")).size(), 2);
}

}  // namespace
