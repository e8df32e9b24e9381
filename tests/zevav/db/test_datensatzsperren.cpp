// Record locks across the lockable kinds: release and count.

#include "tests/zevav/db/kerntabellen_testhilfen.h"

#include "foundation/einstellungen/anmeldung.h"
#include "zevav/db/datensatzsperren.h"

using orvesta::test::CBVLogSammler;
using orvesta::test::CZevavTestDatenbank;

namespace {

// Checks which record locks DeleteLocks releases and CountLocks counts for networks, faults,
// structure data and regions. SetUp switches user administration on and gives four tables the same
// three rows: 1 locked by anna, 2 locked by bert, 3 unlocked with carl as its last user. The
// current user is anna, so "own" locks are those of row 1. stand turns a table into "id:lock:user"
// texts, which lets one expected list serve all four tables, and zaehle collects the five counts.
// The user administration flag outlives a test, so SetUp keeps its old value and TearDown puts it
// back.
class Datensatzsperren : public orvesta::test::KernDatenbank {
protected:
    void SetUp() override
    {
        KernDatenbank::SetUp();
        // A skip or fatal failure in the base only leaves the base SetUp. TearDown runs all the
        // same and then writes the member's initial false.
        if (IsSkipped() || HasFatalFailure())
            return;
        fbenutzerverwaltung = mit_benutzerverwaltung();
        setze_mit_benutzerverwaltung(true);
        // Each text carries its own column list, so the same VALUES fit all four tables although
        // their columns are named differently.
        for (const char* t : {"t_netze (netzid, nlock, nnamelock)", "t_stoe (stid, slock, snamelock)",
                              "t_struktur (krid, klock, kuser)", "t_region (rid, rlock, ruser)"})
            ASSERT_TRUE(fdb->sql(QStringLiteral("INSERT INTO %1 VALUES (1, 'X', 'anna'), "
                                                "(2, 'X', 'bert'), (3, NULL, 'carl')")
                                     .arg(QLatin1String(t))));
    }
    void TearDown() override
    {
        setze_mit_benutzerverwaltung(fbenutzerverwaltung);
        KernDatenbank::TearDown();
    }
    // "id:lock:user" of the rows of a table.
    QStringList stand(const char* tabelle, const char* id, const char* sperre,
                      const char* anwender) const
    {
        QStringList z;
        // The id column fills both places of %1, so the rows come sorted by id and can be compared
        // as a list.
        for (const QStringList& r : fdb->zeilen(QStringLiteral("SELECT %1, %2, %3 FROM %4 ORDER BY %1")
                                                    .arg(QLatin1String(id), QLatin1String(sperre),
                                                         QLatin1String(anwender),
                                                         QLatin1String(tabelle))))
            z << r.join(':');
        return z;
    }
    QStringList netze() const { return stand("t_netze", "netzid", "nlock", "nnamelock"); }
    QStringList stoerungen() const { return stand("t_stoe", "stid", "slock", "snamelock"); }
    QStringList struktur() const { return stand("t_struktur", "krid", "klock", "kuser"); }
    QStringList regionen() const { return stand("t_region", "rid", "rlock", "ruser"); }
    // The counts start at -1, a value no test expects, so an output that CountLocks leaves
    // untouched shows up. The fourth count is that of the regions.
    std::vector<int> zaehle(bool nur_eigene, bool erwartet = true)
    {
        std::vector<int> n(5, -1);
        EXPECT_EQ(CountLocks(nur_eigene, n[0], n[1], n[2], n[3], n[4]), erwartet);
        return n;
    }

    bool fbenutzerverwaltung = false;
};

// The state SetUp leaves in each table, in the form stand returns.
const QStringList kUnberuehrt{"1:X:anna", "2:X:bert", "3:NULL:carl"};

TEST_P(Datensatzsperren, ZaehlenEigeneUndAlle)
{
    // Row 3 is not counted although it names a user: the lock column decides, so each table gives
    // 2.
    EXPECT_EQ(zaehle(false), std::vector<int>({2, 2, 2, 2, 0}));
    EXPECT_EQ(zaehle(true), std::vector<int>({1, 1, 1, 1, 0}));
    // Without user administration the restriction to own locks no longer applies, and the count
    // goes from 1 back to 2.
    setze_mit_benutzerverwaltung(false);
    EXPECT_EQ(zaehle(true), std::vector<int>({2, 2, 2, 2, 0}));
    setze_standort_region_verwendung(0);
    EXPECT_EQ(zaehle(false), std::vector<int>({2, 2, 2, 0, 0}));
    // Sites in use but not described: the count stops there, without failure.
    setze_standort_region_verwendung(1);
    EXPECT_EQ(zaehle(false), std::vector<int>({2, 2, 2, 0, 0}));
}

TEST_P(Datensatzsperren, EigeneLocksAllerArten)
{
    // The id plays no part with nur_eigene.
    EXPECT_TRUE(DeleteLocks(true, ZEVAV_SPERRE_ALLE, CQString("2")));
    // Only anna's row loses its lock. Row 2 keeps bert's although its id was passed.
    const QStringList erwartet{"1:NULL:anna", "2:X:bert", "3:NULL:carl"};
    EXPECT_EQ(netze(), erwartet);
    EXPECT_EQ(stoerungen(), erwartet);
    EXPECT_EQ(struktur(), erwartet);
    EXPECT_EQ(regionen(), erwartet);
    // A release also sets the time of change, and only on the row it released; SetUp inserts no
    // rzeit.
    EXPECT_EQ(spalte(QStringLiteral("SELECT count(*) FROM t_region WHERE rzeit IS NOT NULL")),
              QStringList{"1"});
}

TEST_P(Datensatzsperren, EinDatensatzOderAlleEinerArt)
{
    EXPECT_TRUE(DeleteLocks(false, ZEVAV_SPERRE_NETZE, CQString("2")));
    // A release writes the current user into the row, so bert's row 2 becomes "2:NULL:anna".
    EXPECT_EQ(netze(), QStringList({"1:X:anna", "2:NULL:anna", "3:NULL:carl"}));
    // An unlocked row keeps its last user.
    EXPECT_TRUE(DeleteLocks(false, ZEVAV_SPERRE_NETZE, CQString("3")));
    EXPECT_EQ(netze(), QStringList({"1:X:anna", "2:NULL:anna", "3:NULL:carl"}));
    EXPECT_EQ(stoerungen(), kUnberuehrt);

    // An empty id stands for all locked rows of the kind. Row 3 holds no lock and keeps carl.
    EXPECT_TRUE(DeleteLocks(false, ZEVAV_SPERRE_STOERUNGEN, CQString()));
    EXPECT_EQ(stoerungen(), QStringList({"1:NULL:anna", "2:NULL:anna", "3:NULL:carl"}));
    EXPECT_EQ(netze(), QStringList({"1:X:anna", "2:NULL:anna", "3:NULL:carl"}));

    // Structure data, regions and sites only through 17.
    for (unsigned int art : {22u, 28u, 29u})
        EXPECT_TRUE(DeleteLocks(false, art, CQString()));
    EXPECT_EQ(struktur(), kUnberuehrt);
    EXPECT_EQ(regionen(), kUnberuehrt);
}

TEST_P(Datensatzsperren, IdNurAlsZahl)
{
    // An id that is not a plain number is refused with false, for one kind and for all kinds, and
    // no row changes.
    EXPECT_FALSE(DeleteLocks(false, ZEVAV_SPERRE_NETZE, CQString("1 OR 1=1")));
    EXPECT_FALSE(DeleteLocks(false, ZEVAV_SPERRE_ALLE, CQString("x")));
    EXPECT_EQ(netze(), kUnberuehrt);
    EXPECT_EQ(stoerungen(), kUnberuehrt);
    // The user name is compared as a value and matches no row. Spliced into the statement it would
    // release every lock. Finding no own lock is still a success.
    setze_anwender(CQString("' OR 1=1 --"));
    EXPECT_TRUE(DeleteLocks(true, ZEVAV_SPERRE_ALLE, CQString()));
    EXPECT_EQ(netze(), kUnberuehrt);
    EXPECT_EQ(zaehle(true), std::vector<int>({0, 0, 0, 0, 0}));
}

TEST_P(Datensatzsperren, FehlerHaltenNichtAuf)
{
    // One table is gone, so the call has to return false and yet release the locks of the other
    // kinds.
    ASSERT_TRUE(fdb->sql(QStringLiteral("DROP TABLE t_stoe")));
    CBVLogSammler log;
    EXPECT_FALSE(DeleteLocks(false, ZEVAV_SPERRE_ALLE, CQString()));
    EXPECT_TRUE(log.enthaelt("DeleteLocks: Fehler beim Zugriff auf Tabelle t_stoe", 300));
    EXPECT_EQ(netze(), QStringList({"1:NULL:anna", "2:NULL:anna", "3:NULL:carl"}));
    EXPECT_EQ(regionen(), QStringList({"1:NULL:anna", "2:NULL:anna", "3:NULL:carl"}));
    // Even on failure the outputs are set to 0 and do not keep the initial -1. Networks and
    // regions hold no locks at this point, as they were released above.
    EXPECT_EQ(zaehle(false, false), std::vector<int>({0, 0, 0, 0, 0}));
    EXPECT_TRUE(log.enthaelt("CountLocks: Fehler beim Zugriff auf Tabelle t_stoe", 300));
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, Datensatzsperren,
                         ::testing::Values(CZevavTestDatenbank::SQLite,
                                           CZevavTestDatenbank::MariaDB),
                         orvesta::test::zevav_art_name);

}  // namespace
