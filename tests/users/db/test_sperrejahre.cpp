// Locked report years and their table, on SQLite and MariaDB.

#include "users/db/sperrejahre.h"

#include "tests/users/db/bv_logsammler.h"
#include "tests/users/db/bv_testdatenbank.h"
#include "users/db/cbvdatabase.h"

#include <gtest/gtest.h>

#include <QSqlQuery>

using orvesta::test::CBVLogSammler;
using orvesta::test::CBVTestDatenbank;

namespace {

// Runs once per database kind. The set of locked years and the unknown flag are held outside the
// fixture, so both are reset before and after a test; otherwise years locked here would show up in
// the next one.
class Sperrjahre : public ::testing::TestWithParam<CBVTestDatenbank::EArt> {
protected:
    void SetUp() override
    {
        if (GetParam() == CBVTestDatenbank::MariaDB) {
            ORVESTA_BRAUCHT_MARIADB(zugang);
            (void)zugang;
        }
        setze_sperrejahre({});
        setze_sperrejahre_unbekannt(false);
        fdb = std::make_unique<CBVTestDatenbank>(GetParam(), false);
        ASSERT_TRUE(fdb->ist_bereit()) << fdb->gib_fehler().toStdString();
    }
    void TearDown() override
    {
        // Destroying the object leaves no user-management database behind, which
        // SperrjahreOhneDatenbank asserts as its precondition.
        fdb.reset();
        setze_sperrejahre({});
        setze_sperrejahre_unbekannt(false);
    }

    // Reads the rows with a query of its own, past lese_sperrejahre(), so that writes are checked
    // against the table itself. A failing SELECT is recorded as a failure and gives an empty set.
    CSperrjahre tabelle() const
    {
        CSperrjahre jahre;
        QSqlQuery q(fdb->db()->gib_qsqldatabase());
        EXPECT_TRUE(q.exec("SELECT jahr FROM ux_sperrejahre"));
        while (q.next())
            jahre.insert(q.value(0).toUInt());
        return jahre;
    }

    std::unique_ptr<CBVTestDatenbank> fdb;
};

}  // namespace

// A missing database is not a read error: reading and loading succeed with no years, so 2020 stays
// open. Only writing returns false, and none of this is logged.
TEST(SperrjahreOhneDatenbank, LeerUndNichtsGeschrieben)
{
    ASSERT_EQ(gib_bv_datenbank(), nullptr);
    CBVLogSammler log;
    bool ok = false;
    EXPECT_TRUE(lese_sperrejahre(&ok).empty());
    EXPECT_TRUE(ok);
    EXPECT_FALSE(schreibe_sperrejahre({2020}));
    EXPECT_TRUE(log.zeilen(300).isEmpty()) << log.alles().toStdString();
    EXPECT_TRUE(lade_sperrejahre(2));
    EXPECT_FALSE(ist_jahr_gesperrt(2020));
}

TEST(SperrjahreMenge, KopieUndErsetzen)
{
    setze_sperrejahre({2021, 2019});
    CSperrjahre kopie = gib_sperrejahre();
    // 2030 goes only into the local copy; the shared set must still hold 2019 and 2021.
    kopie.insert(2030);
    EXPECT_EQ(gib_sperrejahre(), CSperrjahre({2019, 2021}));
    EXPECT_TRUE(ist_jahr_gesperrt(2019));
    EXPECT_FALSE(ist_jahr_gesperrt(2020));
    // There is no fixture here to reset the shared set, so the test empties it itself.
    setze_sperrejahre({});
}

TEST_P(Sperrjahre, TabelleFehltNochSchreibenLegtSieAn)
{
    bool ok = false;
    EXPECT_TRUE(lese_sperrejahre(&ok).empty());
    // A table that does not exist yet counts as read and empty, unlike an existing table whose
    // column cannot be read.
    EXPECT_TRUE(ok);
    EXPECT_TRUE(lade_sperrejahre(2));
    EXPECT_FALSE(sind_sperrejahre_unbekannt());

    EXPECT_TRUE(schreibe_sperrejahre({2021, 2019}));
    EXPECT_EQ(tabelle(), CSperrjahre({2019, 2021}));
    EXPECT_EQ(lese_sperrejahre(&ok), CSperrjahre({2019, 2021}));
    EXPECT_TRUE(ok);

    // Writing replaces; an empty set empties the table.
    EXPECT_TRUE(schreibe_sperrejahre({2022}));
    EXPECT_EQ(tabelle(), CSperrjahre({2022}));
    EXPECT_TRUE(schreibe_sperrejahre({}));
    EXPECT_TRUE(tabelle().empty());
}

TEST_P(Sperrjahre, DoppelteJahreUndKundenversion)
{
    // Created by hand without a key, so that 2018 can be stored twice. The three rows collapse to
    // the set 2016, 2018.
    fdb->sql("CREATE TABLE ux_sperrejahre (jahr INT)");
    fdb->sql("INSERT INTO ux_sperrejahre (jahr) VALUES (2018)");
    fdb->sql("INSERT INTO ux_sperrejahre (jahr) VALUES (2018)");
    fdb->sql("INSERT INTO ux_sperrejahre (jahr) VALUES (2016)");
    EXPECT_TRUE(lade_sperrejahre(2));
    EXPECT_EQ(gib_sperrejahre(), CSperrjahre({2016, 2018}));
    EXPECT_TRUE(ist_jahr_gesperrt(2018));
    // Any other customer version locks nothing.
    EXPECT_TRUE(lade_sperrejahre(1));
    // The second load replaces the years of the first, although their rows are still in the table.
    EXPECT_TRUE(gib_sperrejahre().empty());
    EXPECT_FALSE(ist_jahr_gesperrt(2018));
}

// A table that cannot be read must not unlock every year, and the set that
// is then empty must not be written over the table.
TEST_P(Sperrjahre, LesefehlerSperrtAllesUndVerweigertSchreiben)
{
    // The column is not called jahr, which makes reading fail while table and connection are
    // intact.
    fdb->sql("CREATE TABLE ux_sperrejahre (jahreszahl INT)");
    fdb->sql("INSERT INTO ux_sperrejahre (jahreszahl) VALUES (2017)");
    CBVLogSammler log;
    // Starts as true, so the check below proves that the reader itself sets it to false.
    bool ok = true;
    EXPECT_TRUE(lese_sperrejahre(&ok).empty());
    EXPECT_FALSE(ok);
    EXPECT_TRUE(log.enthaelt("Fehler beim Lesen der Tabelle ux_sperrejahre aus der Datenbank", 300));

    EXPECT_FALSE(lade_sperrejahre(2));
    EXPECT_TRUE(sind_sperrejahre_unbekannt());
    // 1999 is in no row and 2017 is in one; both count as locked while the years are unknown.
    EXPECT_TRUE(ist_jahr_gesperrt(1999));
    EXPECT_TRUE(ist_jahr_gesperrt(2017));
    // Taking a year over on the tab keeps the state unknown.
    setze_sperrejahre({2030});
    EXPECT_TRUE(ist_jahr_gesperrt(2031));
    EXPECT_FALSE(schreibe_sperrejahre({2030}));

    // tabelle() selects jahr, which this table lacks, hence the separate query.
    QSqlQuery q(fdb->db()->gib_qsqldatabase());
    ASSERT_TRUE(q.exec("SELECT jahreszahl FROM ux_sperrejahre"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 2017);
}

// DELETE and INSERTs are one transaction: a failing year leaves the old rows.
TEST_P(Sperrjahre, SchreibfehlerLaesstAlteZeilen)
{
    // The CHECK accepts 2020 and refuses 4000, so one write carries a good and a bad year.
    // Afterwards 2015 must be back and 2020 must not have slipped in.
    fdb->sql("CREATE TABLE ux_sperrejahre (jahr INT CHECK (jahr < 3000))");
    fdb->sql("INSERT INTO ux_sperrejahre (jahr) VALUES (2015)");
    ASSERT_TRUE(lade_sperrejahre(2));
    CBVLogSammler log;
    EXPECT_FALSE(schreibe_sperrejahre({2020, 4000}));
    EXPECT_TRUE(log.enthaelt("Fehler beim Schreiben auf Tabelle ux_sperrejahre!", 300))
        << log.alles().toStdString();
    EXPECT_EQ(tabelle(), CSperrjahre({2015}));
    // A valid write straight afterwards shows that the failed one left no open transaction in the
    // way.
    EXPECT_TRUE(schreibe_sperrejahre({2020}));
    EXPECT_EQ(tabelle(), CSperrjahre({2020}));
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, Sperrjahre,
                         ::testing::Values(CBVTestDatenbank::SQLite, CBVTestDatenbank::MariaDB),
                         orvesta::test::bv_art_name);
