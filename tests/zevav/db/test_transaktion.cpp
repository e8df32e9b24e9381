/*
 * Checks that nested transaction objects on one connection act as a single transaction, on SQLite
 * and on MariaDB. The fixture creates a database with the table t_tx for each test; rows are
 * written through the same connection that the transactions use and are counted after the blocks
 * have ended. Confirming an inner object only passes the decision outwards, while one left
 * unconfirmed spoils the whole nest until its outermost object is gone.
 */
#include "tests/zevav/db/zevav_testdatenbank.h"
#include "zevav/db/transaktion.h"

#include <gtest/gtest.h>

using orvesta::test::CZevavTestDatenbank;

namespace {

const char* const kBeschreibung = "versionsnummer;004\n";

class Transaktion : public ::testing::TestWithParam<CZevavTestDatenbank::EArt> {
protected:
    void SetUp() override
    {
        if (GetParam() == CZevavTestDatenbank::MariaDB) {
            ORVESTA_BRAUCHT_MARIADB(zugang);
            (void)zugang;
        }
        fdb = std::make_unique<CZevavTestDatenbank>(GetParam(), QString::fromUtf8(kBeschreibung));
        ASSERT_TRUE(fdb->ist_bereit()) << fdb->gib_fehler().toStdString();
        const bool maria = GetParam() == CZevavTestDatenbank::MariaDB;
        // The engine is named explicitly because a MariaDB table in a non-transactional engine
        // would keep its rows after a rollback.
        ASSERT_TRUE(fdb->sql(maria ? QStringLiteral("CREATE TABLE t_tx (id INTEGER) ENGINE=InnoDB")
                                   : QStringLiteral("CREATE TABLE t_tx (id INTEGER)")));
    }
    void TearDown() override { fdb.reset(); }

    bool zeile(int id) const
    {
        return fdb->sql(QStringLiteral("INSERT INTO t_tx (id) VALUES (%1)").arg(id));
    }
    size_t anzahl() const { return fdb->zeilen(QStringLiteral("SELECT id FROM t_tx")).size(); }

    orvesta::test::TempArbeitsverzeichnis fverz;
    orvesta::test::CZevavKunde fkunde{0};
    orvesta::test::CBVTestMiscDaten fmisc;
    orvesta::test::CBoxSchliesser fboxen;
    // As the last member it is destroyed first, while the helpers above still exist.
    std::unique_ptr<CZevavTestDatenbank> fdb;
};

TEST_P(Transaktion, InnereTeileBestaetigtDieAeussereSchreibt)
{
    CCDataBase* v = fdb->verbindung();
    {
        // The block ends the outer object before the depth and the rows are checked.
        CTransaktion aussen(v);
        ASSERT_TRUE(aussen.ist_offen());
        for (int i = 0; i < 3; ++i) {
            CTransaktion innen(v);
            // The depth is 2 in every round, since each inner object is destroyed before the next
            // one opens.
            EXPECT_EQ(CTransaktion::gib_tiefe(v), 2);
            ASSERT_TRUE(zeile(i));
            EXPECT_TRUE(innen.bestaetige());
        }
        EXPECT_TRUE(aussen.bestaetige());
    }
    EXPECT_EQ(CTransaktion::gib_tiefe(v), 0);
    EXPECT_EQ(anzahl(), 3u);
}

TEST_P(Transaktion, UnbestaetigterTeilVerwirftAlles)
{
    CCDataBase* v = fdb->verbindung();
    {
        CTransaktion aussen(v);
        ASSERT_TRUE(zeile(1));
        {
            CTransaktion innen(v);
            ASSERT_TRUE(zeile(2));
        }  // not confirmed
        EXPECT_FALSE(aussen.ist_offen());
        EXPECT_FALSE(aussen.bestaetige());
        // An object opened while the spoiled outer one still lives does not start afresh; it is
        // closed from the beginning.
        CTransaktion spaet(v);
        EXPECT_FALSE(spaet.ist_offen());
    }
    // Row 1 is lost as well, although it was written by the outer part before the inner one began.
    EXPECT_EQ(anzahl(), 0u);
    // The connection takes a new transaction afterwards.
    CTransaktion neu(v);
    ASSERT_TRUE(neu.ist_offen());
    ASSERT_TRUE(zeile(7));
    EXPECT_TRUE(neu.bestaetige());
    EXPECT_EQ(anzahl(), 1u);
}

TEST(TransaktionOhneVerbindung, TutNichts)
{
    // A null connection is allowed: the object is simply never open and cannot be confirmed.
    CTransaktion t(nullptr);
    EXPECT_FALSE(t.ist_offen());
    EXPECT_FALSE(t.bestaetige());
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, Transaktion,
                         ::testing::Values(CZevavTestDatenbank::SQLite,
                                           CZevavTestDatenbank::MariaDB),
                         orvesta::test::zevav_art_name);

}  // namespace
