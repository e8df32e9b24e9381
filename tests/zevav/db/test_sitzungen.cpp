// Sessions, the global lock and the removal of a session's helper rows.

#include "tests/zevav/db/kerntabellen_testhilfen.h"

#include "foundation/db/ccdatabase.h"

using orvesta::test::CBVLogSammler;
using orvesta::test::CZevavTestDatenbank;
using orvesta::test::setze_sitzung;

namespace {

// Drives the session functions through db() and checks their effect on t_sitzung. Two settings
// decide what a call does: the current session id picks the row that counts as the own one, and
// the current user name is used for the log text and for releases by user. Tests therefore switch
// both when they change from one user to another.
class Sitzungen : public orvesta::test::KernDatenbank {
protected:
    void TearDown() override
    {
        // The session id outlives the single test, so it is set back to 0 before the base class
        // takes the database down. Without a ready database this step is left out.
        if (fdb && fdb->ist_bereit())
            setze_sitzung(db(), 0);
        KernDatenbank::TearDown();
    }
    int neue_sitzung(const char* anwender)
    {
        // The preset -5 makes an id that was not filled in stand out from the real ones, which
        // start at 1.
        int id = -5;
        // EXPECT and not ASSERT, because a fatal gtest assertion can only be used in a function
        // returning void.
        EXPECT_TRUE(db()->make_session(id, CQString(anwender)));
        return id;
    }
    // One entry per session in the order of serid, so the first entry belongs to the session
    // created first. A free session shows as the text NULL and a locked one as X.
    QStringList sperren() const
    {
        return spalte(QStringLiteral("SELECT selock FROM t_sitzung ORDER BY serid"));
    }
};

TEST_P(Sitzungen, AnlegenKuerztDenNamenUndEntfernenLoeschtNurDieEigene)
{
    EXPECT_EQ(neue_sitzung("anna"), 1);
    EXPECT_EQ(neue_sitzung("bertholdine"), 2);
    EXPECT_EQ(neue_sitzung(""), 3);
    const auto zeilen =
        fdb->zeilen(QStringLiteral("SELECT serid, seuser, selock FROM t_sitzung ORDER BY serid"));
    ASSERT_EQ(zeilen.size(), 3u);
    EXPECT_EQ(zeilen[0], QStringList({"1", "anna", "NULL"}));
    // The user name is cut to eight characters: bertholdine becomes berthold. An empty name is
    // stored as NULL, as the next row shows.
    EXPECT_EQ(zeilen[1], QStringList({"2", "berthold", "NULL"}));
    EXPECT_EQ(zeilen[2], QStringList({"3", "NULL", "NULL"}));
    EXPECT_EQ(spalte(QStringLiteral("SELECT count(*) FROM t_sitzung WHERE setime IS NULL")),
              QStringList{"0"});

    ASSERT_TRUE(setze_sitzung(db(), 2));
    EXPECT_EQ(CIDataBase::gib_session_id(), 2);
    // Deletes the row of the current session, here 2, and then resets the session id to 0. Rows 1
    // and 3 stay.
    EXPECT_TRUE(db()->remove_session());
    EXPECT_EQ(CIDataBase::gib_session_id(), 0);
    EXPECT_EQ(spalte(QStringLiteral("SELECT serid FROM t_sitzung ORDER BY serid")),
              QStringList({"1", "3"}));
}

TEST_P(Sitzungen, GlobalerLockDerEigenenSitzung)
{
    const int anna = neue_sitzung("anna");
    const int bert = neue_sitzung("bert");

    // Without a session nothing is touched.
    EXPECT_FALSE(db()->global_lock(true, false, false));
    EXPECT_FALSE(db()->global_lock(false, false, false));
    EXPECT_EQ(sperren(), QStringList({"NULL", "NULL"}));
    // An empty string is the answer for "no lock set".
    EXPECT_EQ(db()->gib_global_lock(), CQString());

    ASSERT_TRUE(setze_sitzung(db(), bert));
    setze_anwender(CQString("bert"));
    // bert locks first and anna second. The list below still reads "anna, bert", so it does not
    // follow the order of locking.
    EXPECT_TRUE(db()->global_lock(true, false, false));
    ASSERT_TRUE(setze_sitzung(db(), anna));
    setze_anwender(CQString("anna"));
    CBVLogSammler log;
    // setzen wins over alle: only the own lock is set.
    EXPECT_TRUE(db()->global_lock(true, false, true));
    EXPECT_TRUE(log.enthaelt("Datenbank global gelockt von anna", 600)) << log.alles().toStdString();
    EXPECT_EQ(sperren(), QStringList({"X", "X"}));
    EXPECT_EQ(db()->gib_global_lock(), CQString("anna, bert"));

    // All three false: the own lock is removed.
    EXPECT_TRUE(db()->global_lock(false, false, false));
    EXPECT_TRUE(log.enthaelt("Globaler Datenbank Lock entfernt von anna", 600));
    // Only row 1 changes. bert's lock outlives anna's release and is still reported.
    EXPECT_EQ(sperren(), QStringList({"NULL", "X"}));
    EXPECT_EQ(db()->gib_global_lock(), CQString("bert"));
}

TEST_P(Sitzungen, LocksNachBenutzerOderAlle)
{
    // anna has two sessions with bert's between them, so a release by user must clear rows 1 and 3
    // and leave row 2.
    const int ids[] = {neue_sitzung("anna"), neue_sitzung("bert"), neue_sitzung("anna")};
    const char* namen[] = {"anna", "bert", "anna"};
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(setze_sitzung(db(), ids[i]));
        setze_anwender(CQString(namen[i]));
        ASSERT_TRUE(db()->global_lock(true, false, false));
    }
    // Setting a lock and removing the own one need a session; a release by user name or of all
    // locks works with session id 0 as well.
    ASSERT_TRUE(setze_sitzung(db(), 0));
    setze_anwender(CQString("anna"));
    CBVLogSammler log;
    // The rows are chosen by the current user name, which is why anna's two locks go while bert's
    // stays.
    EXPECT_TRUE(db()->global_lock(false, true, false));
    EXPECT_TRUE(log.enthaelt("Globale Datenbank Locks für anna entfernt von anna", 400));
    EXPECT_EQ(sperren(), QStringList({"NULL", "X", "NULL"}));
    // Both flags: alle takes precedence.
    EXPECT_TRUE(db()->global_lock(false, true, true));
    EXPECT_TRUE(log.enthaelt("Globale Datenbank Locks entfernt von anna", 400));
    EXPECT_EQ(sperren(), QStringList({"NULL", "NULL", "NULL"}));
}

TEST_P(Sitzungen, BenutzernameWirdGebunden)
{
    neue_sitzung("o'x");
    ASSERT_TRUE(setze_sitzung(db(), 1));
    setze_anwender(CQString("o'x"));
    ASSERT_TRUE(db()->global_lock(true, false, false));
    // Pasted into the statement, this name would make the condition true for each row and clear
    // the lock. As a bound value it is compared as plain text and matches no row, so X stays.
    setze_anwender(CQString("' OR 1=1 --"));
    // A release that finds no matching row still counts as success.
    EXPECT_TRUE(db()->global_lock(false, true, false));
    EXPECT_EQ(sperren(), QStringList({"X"}));
    setze_anwender(CQString("o'x"));
    EXPECT_TRUE(db()->global_lock(false, true, false));
    EXPECT_EQ(sperren(), QStringList({"NULL"}));
}

TEST_P(Sitzungen, VerloreneEigeneZeileIstKeinErfolg)
{
    // No row has serid 7, so the update changes nothing. Setting the own lock reports that as a
    // failure, otherwise the caller would believe it holds a lock that is stored nowhere.
    ASSERT_TRUE(setze_sitzung(db(), 7));
    CBVLogSammler log;
    EXPECT_FALSE(db()->global_lock(true, false, false));
    EXPECT_EQ(db()->gib_global_lock(), CQString());
}

TEST_P(Sitzungen, UnlesbarerLockZaehltAlsGesetzt)
{
    ASSERT_TRUE(fdb->sql(QStringLiteral("DROP TABLE t_sitzung")));
    CBVLogSammler log;
    // Since an empty string means "not locked", a failed read has to return some text. Callers
    // then see the database as locked and do not go ahead.
    EXPECT_FALSE(db()->gib_global_lock().isEmpty());
    EXPECT_TRUE(log.enthaelt("Fehlern beim Lesen der Session Locks aus der Datenbank", 300));
    EXPECT_TRUE(log.enthaelt("gib_global_lock: Fehler beim Zugriff auf Tabelle t_sitzung", 300))
        << log.alles().toStdString();

    fdb->verbindung()->schliesse_datenbank();
    // A closed connection has its own text, again not empty, so it also reads as locked.
    EXPECT_EQ(db()->gib_global_lock(), CQString("Datenbank NICHT verbunden !"));
    EXPECT_FALSE(db()->remove_session());
}

TEST_P(Sitzungen, HtmlTabelleDerSitzungen)
{
    const QString kopf = QStringLiteral(
        "<table cellpadding=\"4\" cellspacing=\"2\" border=\"1\">\n"
        "<tr bgcolor=\"#ffffff\"><th><b>Session</b></th><th><b>User</b></th><th><b>Login</b>"
        "</th><th><b>Lock</b></th></tr>\n");
    // Without sessions the table still comes with its head row and closing tag.
    EXPECT_EQ(QString(db()->gib_tab_aktive_sitzungen(false)), kopf + "</table>\n");

    // The rows are written directly to get fixed ids and a name with characters that HTML must
    // escape. Row 4 is locked and row 5 is not.
    ASSERT_TRUE(fdb->sql(QStringLiteral("INSERT INTO t_sitzung VALUES "
                                        "(4, '<b>x&', '2026-03-01 10:11:12', 'X'), "
                                        "(5, 'bert', '2026-03-02 10:11:12', NULL)")));
    // With true only locked sessions are listed, so bert is missing here and appears in the call
    // with false below.
    const QString tabelle = db()->gib_tab_aktive_sitzungen(true);
    // Start and end are checked separately; the login time between them is left open.
    EXPECT_TRUE(tabelle.startsWith(kopf + "<tr bgcolor=\"#ffffff\"><td>4</td><td>&lt;b&gt;x&amp;"
                                          "</td><td>"))
        << tabelle.toStdString();
    EXPECT_TRUE(tabelle.endsWith("</td><td>X</td></tr>\n</table>\n")) << tabelle.toStdString();
    EXPECT_FALSE(tabelle.contains("bert"));
    EXPECT_TRUE(QString(db()->gib_tab_aktive_sitzungen(false)).contains("<td>bert</td>"));
}

TEST_P(Sitzungen, SitzungszeilenEinerHilfstabelle)
{
    ASSERT_TRUE(fdb->sql(
        QStringLiteral("INSERT INTO t_tmp_netz VALUES (3, 10), (3, 11), (4, 12), (0, 13)")));
    ASSERT_TRUE(setze_sitzung(db(), 3));
    // Deletes the rows whose ne_iiid equals the current session. Session 3 owns 10 and 11, so 12
    // and 13 remain; with session 4 below, 12 goes too.
    EXPECT_TRUE(db()->loesche_sitzungszeilen(CQString("t_tmp_netz"), CQString("ne_iiid"), false));
    EXPECT_EQ(spalte(QStringLiteral("SELECT ne_neid FROM t_tmp_netz ORDER BY ne_neid")),
              QStringList({"12", "13"}));
    ASSERT_TRUE(setze_sitzung(db(), 4));
    EXPECT_TRUE(
        db()->o2_server_clear_session_table(CQString("t_tmp_netz"), CQString("ne_iiid")));
    EXPECT_EQ(spalte(QStringLiteral("SELECT ne_neid FROM t_tmp_netz")), QStringList({"13"}));

    CBVLogSammler log;
    // A table name cannot be bound as a parameter, so the name itself has to be refused when it is
    // more than an identifier. The check for t_stoe at the end shows that the second statement did
    // not run.
    EXPECT_FALSE(db()->loesche_sitzungszeilen(CQString("t_tmp_netz; DROP TABLE t_stoe"),
                                              CQString("ne_iiid"), true));
    EXPECT_FALSE(db()->o2_server_clear_session_table(CQString("t_fehlt"), CQString("ne_iiid")));
    EXPECT_TRUE(log.enthaelt("o2_server_clear_session_table: Fehler beim Zugriff auf Tabelle t_fehlt", 300));
    // Without a column name and with the last argument true, the rows go whatever their session:
    // 13 belongs to session 0 and is deleted while session 4 is current.
    EXPECT_TRUE(db()->loesche_sitzungszeilen(CQString("t_tmp_netz"), CQString(), true));
    EXPECT_TRUE(spalte(QStringLiteral("SELECT ne_neid FROM t_tmp_netz")).isEmpty());
    EXPECT_TRUE(fdb->hat_tabelle(QStringLiteral("t_stoe")));
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, Sitzungen,
                         ::testing::Values(CZevavTestDatenbank::SQLite,
                                           CZevavTestDatenbank::MariaDB),
                         orvesta::test::zevav_art_name);

// SQLite: the synchronous level read when the lock was set comes back when it
// is removed, also when the lock was set again while held.
class SitzungenSqlite : public Sitzungen {};

TEST_P(SitzungenSqlite, SynchronousStufeZurueck)
{
    CCDataBase* v = fdb->verbindung();
    // The lock works with level 0, so a start at 1 makes both the change and the return visible.
    v->sglite_setze_synchronous(1);
    neue_sitzung("anna");
    ASSERT_TRUE(setze_sitzung(db(), 1));
    CBVLogSammler log;
    ASSERT_TRUE(db()->global_lock(true, false, false));
    EXPECT_TRUE(log.enthaelt("Datenbank global gelockt von anna (1)", 600)) << log.alles().toStdString();
    EXPECT_EQ(v->sglite_gib_synchronous(), 0);
    ASSERT_TRUE(db()->global_lock(false, false, false));
    EXPECT_EQ(v->sglite_gib_synchronous(), 1);

    ASSERT_TRUE(db()->global_lock(true, false, false));
    // At this second call the level is already 0. If it were remembered anew, the release would
    // return 0 instead of 1.
    ASSERT_TRUE(db()->global_lock(true, false, false));
    EXPECT_EQ(v->sglite_gib_synchronous(), 0);
    ASSERT_TRUE(db()->global_lock(false, false, false));
    EXPECT_EQ(v->sglite_gib_synchronous(), 1);
}

// SQLite: the lock raises a smaller page cache for the bulk write (64 MiB)
// and gives the value before back when it is removed; a larger one stays.
TEST_P(SitzungenSqlite, SeitencacheFuerDenLockUndZurueck)
{
    CCDataBase* v = fdb->verbindung();
    neue_sitzung("anna");
    ASSERT_TRUE(setze_sitzung(db(), 1));
    // The cases given in pages are worked out for 4 KiB pages, so the page size is checked first.
    ASSERT_EQ(spalte(QStringLiteral("PRAGMA page_size")), QStringList{"4096"});
    // SQLite reads a negative cache size as KiB and a positive one as pages, so the two must be
    // converted before they are compared with 65536 KiB. 500 pages are 2000 KiB and get raised;
    // 20000 pages are 80000 KiB and keep their value, still in pages.
    const struct {
        int vorher;
        int waehrend;
    } faelle[] = {
        {-2000, -65536},       // SQLite's default, in KiB
        {500, -65536},         // 500 pages of 4 KiB
        {-100000, -100000},    // larger already
        {20000, 20000},        // 80000 KiB in pages
        {-65536, -65536},      // exactly the size
    };
    for (const auto& f : faelle) {
        // Names the failing case by its starting value.
        SCOPED_TRACE(f.vorher);
        v->sqlite_setze_cache_size(f.vorher);
        ASSERT_EQ(v->sqlite_gib_cache_size(), f.vorher);
        ASSERT_TRUE(db()->global_lock(true, false, false));
        EXPECT_EQ(v->sqlite_gib_cache_size(), f.waehrend);
        // Set again while held: the value to give back stays the first one.
        ASSERT_TRUE(db()->global_lock(true, false, false));
        ASSERT_TRUE(db()->global_lock(false, false, false));
        // The value returns in its own unit: 500 comes back as 500 pages and not as -2000.
        EXPECT_EQ(v->sqlite_gib_cache_size(), f.vorher);
        // A release without a raise leaves the cache alone.
        v->sqlite_setze_cache_size(-3000);
        ASSERT_TRUE(db()->global_lock(false, false, false));
        EXPECT_EQ(v->sqlite_gib_cache_size(), -3000);
    }
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, SitzungenSqlite,
                         ::testing::Values(CZevavTestDatenbank::SQLite),
                         orvesta::test::zevav_art_name);

}  // namespace
