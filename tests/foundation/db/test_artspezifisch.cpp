// Oracle sequences, SQLite's synchronous mode and MySQL AUTO_INCREMENT ids.

#include "foundation/db/ccdatabase.h"
#include "foundation/db/csqlabfrage.h"
#include "tests/foundation/db/aufzeichnungstreiber.h"
#include "tests/foundation/db/dbtesthilfen.h"
#include "tests/support/testhilfen.h"

#include <QSqlError>

#include <gtest/gtest.h>

using orvesta::test::aufzeichnung;
using orvesta::test::CAufzeichnungsTreiberRegistrierung;
using orvesta::test::CLogSammler;
using orvesta::test::CTestLog;
using orvesta::test::DbZeiger;

namespace {

// The tests take two routes: the recording driver, where the exact SQL text of a call or its
// absence is compared, and real back ends, where the values read back count. On the recording
// driver the registration comes first, then an open connection with an emptied record, then the
// call under test. The real SQLite and MySQL connections carry the same methods through changes of
// state, such as a mode that is set and read again or a counter that moves on with each new
// record.
class Artspezifisch : public orvesta::test::ImTempVerzeichnis {};

// Needs the recording driver registered under the Qt name beforehand. The record is emptied after
// the open, so a caller sees just the statements of its own calls. A failed open is reported as a
// test failure, but the connection is still returned.
DbZeiger aufgezeichnet(const char* treiber, const char* name)
{
    DbZeiger db(new CCDataBase(CQString(treiber), CQString(name), CQString(name), false));
    db->setze_datenbankname(CQString("db"));
    QString fehler;
    EXPECT_TRUE(db->oeffne_datenbank(fehler, 400, false)) << fehler.toStdString();
    aufzeichnung().anweisungen.clear();
    return db;
}

// The statement runs in the constructor of the query, so isActive() already tells whether it
// worked. A failure is recorded without ending the test, so later cleanup statements still run.
bool fuehre(CCDataBase* db, const QString& sql)
{
    CSqlAbfrage a(CQString(sql), db);
    EXPECT_TRUE(a.isActive()) << sql.toStdString() << ": " << a.lastError().text().toStdString();
    return a.isActive();
}

}  // namespace

TEST_F(Artspezifisch, OracleSequenzen)
{
    // Declared before db on purpose: locals are destroyed in reverse order, so the connection goes
    // before the driver it uses.
    CAufzeichnungsTreiberRegistrierung treiber("QOCI");
    auto db = aufgezeichnet("QOCI", "sequenz");
    const QString anlegen = "CREATE SEQUENCE \"STOERUNG_SEQ\" MINVALUE 1 MAXVALUE "
                            "999999999999999999999999999 INCREMENT BY 1 START WITH 1 CACHE 20 "
                            "NOORDER  NOCYCLE";
    CLogSammler log;
    // An empty return means success, and a null log object means that the statement is executed.
    EXPECT_EQ(db->oracle_create_sequence(CQString("STOERUNG"), 1, nullptr), QString());
    EXPECT_EQ(aufzeichnung().ausgefuehrt(), QStringList{anlegen});
    EXPECT_TRUE(log.enthaelt("Sequenz 'STOERUNG_SEQ' angelegt."));
    EXPECT_EQ(db->oracle_drop_sequence(CQString("STOERUNG"), nullptr), QString());
    EXPECT_EQ(aufzeichnung().ausgefuehrt().last(), QString("drop SEQUENCE \"STOERUNG_SEQ\""));
    EXPECT_TRUE(log.enthaelt("Sequenz 'STOERUNG_SEQ' gelöscht."));

    // With a log object nothing runs; the log gets the statement as it is.
    aufzeichnung().anweisungen.clear();
    CTestLog zeilen;
    EXPECT_EQ(db->oracle_create_sequence(CQString("STOERUNG"), 1, &zeilen), QString());
    EXPECT_EQ(db->oracle_drop_sequence(CQString("STOERUNG"), &zeilen), QString());
    EXPECT_TRUE(aufzeichnung().anweisungen.isEmpty());
    // The log object gets the same text as the driver, with a semicolon added, one entry for each
    // call.
    EXPECT_EQ(zeilen.zeilen, (QStringList{anlegen + ";", "drop SEQUENCE \"STOERUNG_SEQ\";"}));
    EXPECT_EQ(zeilen.arten, (QList<int>{0, 0}));

    // The caller gets the general message alone; the table concerned is named in the log.
    aufzeichnung().scheitere("CREATE SEQUENCE", "ORA-00955: name is already used");
    EXPECT_EQ(db->oracle_create_sequence(CQString("STOERUNG"), 5, nullptr),
              QString("Fehler beim Zugriff auf Datenbank"));
    EXPECT_TRUE(log.enthaelt("oracle_create_sequence: Fehler beim Zugriff auf Tabelle STOERUNG"));

    // A name that is no plain identifier never reaches the SQL text.
    aufzeichnung().anweisungen.clear();
    // The double quote would end the quoted sequence name, and the rest would then count as SQL.
    // The call must therefore fail before anything is sent, with the same text as a database
    // error.
    EXPECT_EQ(db->oracle_create_sequence(CQString("X\" CACHE 1; DROP"), 1, nullptr),
              QString("Fehler beim Zugriff auf Datenbank"));
    EXPECT_TRUE(aufzeichnung().anweisungen.isEmpty());
}

TEST_F(Artspezifisch, SqliteSynchronous)
{
    std::string grund;
    auto db = orvesta::test::oeffne_backend(eSQLite, "synchron", &grund, 2);
    ASSERT_TRUE(db) << grund;
    CLogSammler log;
    // 2 is FULL, SQLite's usual default; the calls below go to 0 (OFF) and 1 (NORMAL). Reading the
    // mode also logs the journal mode, "delete" for a new database.
    EXPECT_EQ(db->sglite_gib_synchronous(), 2);
    EXPECT_TRUE(log.enthaelt("PRAGMA journal_mode;"));
    EXPECT_TRUE(log.enthaelt("delete: :"));
    db->sglite_setze_synchronous(0);
    EXPECT_EQ(db->sglite_gib_synchronous(), 0);
    db->sglite_setze_synchronous(1);
    EXPECT_EQ(db->sglite_gib_synchronous(), 1);
    EXPECT_TRUE(log.enthaelt("PRAGMA synchronous = 1;"));
    EXPECT_TRUE(log.enthaelt("PRAGMA journal_mode = DELETE;"));
    EXPECT_FALSE(log.enthaelt("SQL-Fehler"));
}

TEST_F(Artspezifisch, SynchronousNurFuerSqlite)
{
    CAufzeichnungsTreiberRegistrierung treiber("QMYSQL");
    auto db = aufgezeichnet("QMYSQL", "synchron_mysql");
    // On another kind the getter answers -1, which cannot be mistaken for mode 0, and the setter
    // does nothing.
    EXPECT_EQ(db->sglite_gib_synchronous(), -1);
    db->sglite_setze_synchronous(0);
    EXPECT_TRUE(aufzeichnung().anweisungen.isEmpty());
}

TEST_F(Artspezifisch, PlatzhalterspalteWirdNieEingefuegt)
{
    CAufzeichnungsTreiberRegistrierung treiber("QMYSQL");
    auto db = aufgezeichnet("QMYSQL", "platzhalter");
    CLogSammler log;
    int id = 17;
    bool einfuegen = true;
    // "xxxx" is what gib_dummyspalte gives for a table with no column besides its id, as dv_c
    // shows below. It is no real column, so the call is refused before any SQL: id keeps its 17,
    // while einfuegen is reset even on this failure.
    EXPECT_EQ(db->mysql_NeuerDatensatz(CQString("t"), CQString("xxxx"), id, einfuegen),
              QString("Fehler beim Anlegen eines Datensatzes"));
    EXPECT_EQ(id, 17);
    EXPECT_FALSE(einfuegen);
    EXPECT_TRUE(aufzeichnung().anweisungen.isEmpty());
    EXPECT_TRUE(log.enthaelt("Tabelle t: keine Spalte"));

    EXPECT_EQ(db->mysql_NeuerDatensatz(CQString("t; DROP TABLE x"), CQString("name"), id, einfuegen),
              QString("Fehler beim Anlegen eines Datensatzes"));
    EXPECT_TRUE(aufzeichnung().anweisungen.isEmpty());

    // The INSERT worked but no id came back.
    aufzeichnung().antworte("SELECT LAST_INSERT_ID", {});
    // Unlike the refusals above, this call got as far as the INSERT, so the old id is overwritten:
    // 17 becomes -1. NULL goes into the dummy column and the server assigns the id, which the
    // second statement then asks for.
    EXPECT_EQ(db->mysql_NeuerDatensatz(CQString("t"), CQString("name"), id, einfuegen),
              QString("Fehler beim Anlegen eines Datensatzes"));
    EXPECT_EQ(id, -1);
    EXPECT_EQ(aufzeichnung().ausgefuehrt(),
              (QStringList{"INSERT INTO t (name) VALUES (NULL);", "SELECT LAST_INSERT_ID();"}));
}

class MariaDb : public orvesta::test::ImTempVerzeichnis {};

TEST_F(MariaDb, NeuerDatensatzUndDummyspalten)
{
    ORVESTA_BACKEND(db, eMySQL, "autoinc");
    // Tables left by an aborted run would make the CREATE statements fail.
    for (const char* t : {"dv_a", "dv_b", "dv_c", "dv_d"}) fuehre(db.get(), QString("DROP TABLE IF EXISTS %1").arg(t));
    fuehre(db.get(), "CREATE TABLE dv_a (id INT AUTO_INCREMENT PRIMARY KEY, name VARCHAR(20))");
    fuehre(db.get(), "CREATE TABLE dv_b (id INT PRIMARY KEY, name VARCHAR(20))");
    fuehre(db.get(), "CREATE TABLE dv_c (id INT AUTO_INCREMENT PRIMARY KEY)");
    fuehre(db.get(), "CREATE TABLE dv_d (id INT AUTO_INCREMENT PRIMARY KEY, wert INT) AUTO_INCREMENT=57");

    CLogSammler log;
    // Fills the dummy columns that gib_dummyspalte looks up. dv_b has no AUTO_INCREMENT and gets
    // an empty name; dv_c has one but no other column and gets the placeholder.
    ASSERT_TRUE(db->mysql_load_info_auto_increment());
    EXPECT_EQ(db->gib_dummyspalte(CQString("dv_a")), QString("name"));
    EXPECT_EQ(db->gib_dummyspalte(CQString("dv_b")), QString());
    EXPECT_EQ(db->gib_dummyspalte(CQString("dv_c")), QString("xxxx"));
    EXPECT_EQ(db->gib_dummyspalte(CQString("dv_d")), QString("wert"));
    EXPECT_TRUE(log.enthaelt("Tabelle 'dv_a': AUTO_INCREMENT id - Dummy name"));

    int id = 0;
    bool einfuegen = true;
    EXPECT_EQ(db->mysql_NeuerDatensatz(CQString("dv_a"), CQString("name"), id, einfuegen), QString());
    EXPECT_EQ(id, 1);
    EXPECT_FALSE(einfuegen);
    // einfuegen is already false here and a record is still created, so the flag is a result and
    // not a condition of the call.
    EXPECT_EQ(db->mysql_NeuerDatensatz(CQString("dv_a"), CQString("name"), id, einfuegen), QString());
    EXPECT_EQ(id, 2);
    EXPECT_EQ(db->mysql_NeuerDatensatz(CQString("dv_fehlt"), CQString("name"), id, einfuegen),
              QString("Fehler beim Anlegen eines Datensatzes"));
    // The INSERT itself failed, so id keeps the value of the last success; -1 is seen when the
    // INSERT worked and the id is missing.
    EXPECT_EQ(id, 2);
    EXPECT_TRUE(log.enthaelt("mysql_NeuerDatensatz: Fehler beim Zugriff auf Tabelle dv_fehlt"));

    // The older servers' way only takes tables whose counter stands at 1.
    db->setze_mysql_hauptversion(4);
    // The new version takes effect in the lookup with this reload. dv_a has had two inserts and
    // drops out although it was listed before; dv_c is still empty, so its counter is 1 and it
    // stays; dv_d began at 57 and drops out.
    ASSERT_TRUE(db->mysql_load_info_auto_increment());
    EXPECT_EQ(db->gib_dummyspalte(CQString("dv_a")), QString());  // counter 3 now
    EXPECT_EQ(db->gib_dummyspalte(CQString("dv_c")), QString("xxxx"));
    EXPECT_EQ(db->gib_dummyspalte(CQString("dv_d")), QString());

    for (const char* t : {"dv_a", "dv_b", "dv_c", "dv_d"}) fuehre(db.get(), QString("DROP TABLE %1").arg(t));
}
