// Table check and schema changes: column types, existence, counts, creation
// and extension of tables, on SQLite and MariaDB for real and as SQL text for
// the kinds without a server here.

#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "tests/foundation/db/aufzeichnungstreiber.h"
#include "tests/foundation/db/dbtesthilfen.h"
#include "tests/support/testhilfen.h"

#include <gtest/gtest.h>

#include <QSqlError>
#include <QStringList>

namespace {

using orvesta::test::CLogSammler;
using orvesta::test::CTestDienste;
using orvesta::test::CTestLog;
using orvesta::test::DbZeiger;

// The connection is created but not opened, so the tests using this helper need no server. The
// driver name decides which SQL dialect the object speaks.
DbZeiger verbindung(const char* treiber, const char* name)
{
    return DbZeiger(new CCDataBase(CQString(treiber), CQString(name), CQString(name), false));
}

// id (r), name (s, 40), wert (d), text (x), zeit (u); enumerators 1 to 5.
void fuelle(CDBTabelle& t)
{
    // Each entry holds name, type code and length as text; an empty length leaves the type without
    // one of its own.
    const char* zeilen[][3] = {
        {"id", "r", ""}, {"name", "s", "40"}, {"wert", "d", ""}, {"text", "x", ""}, {"zeit", "u", ""}};
    // The array counts from 0 but column numbers start at 1, hence the + 1 in all three calls.
    for (unsigned int i = 0; i < 5; ++i) {
        t.neue_spalte(i + 1, CQString(zeilen[i][0]));
        t.setze_datentyp(i + 1, zeilen[i][1]);
        t.setze_spaltendaten(i + 1, CQString(zeilen[i][0]), CQString(), CQString(zeilen[i][2]));
    }
}

// The same type code gives different SQL words per kind of database: code 4 is DOUBLE PRECISION on
// Oracle, FLOAT on SQL Server and DOUBLE on SQLite. Code 2 has no type and gives an empty name and
// length 0.
TEST(Spaltentypen, JeArt)
{
    CTestDienste dienste;
    // The settings matter for the long-text type: Oracle takes its word from LOBtype, and SQL
    // Server takes the length from MemoLimit.
    dienste.settings["Oracle/LOBtype"] = "CLOB";
    dienste.settings["Mssql/MemoLimit"] = 4000;
    auto mysql = verbindung("QMYSQL", "typ_mysql");
    auto mssql = verbindung("QTDS7", "typ_mssql");
    auto oracle = verbindung("QOCI8", "typ_ora");
    auto access = verbindung("QODBCM", "typ_access");
    auto sqlite = verbindung("QSQLITE", "typ_sqlite");

    EXPECT_EQ(mysql->gib_sqltyp(1), QString("CHAR"));
    EXPECT_EQ(mysql->gib_standardlaenge(1), 1);
    EXPECT_EQ(oracle->gib_sqltyp(4), QString("DOUBLE PRECISION"));
    EXPECT_EQ(mssql->gib_sqltyp(4), QString("FLOAT"));
    EXPECT_EQ(sqlite->gib_sqltyp(4), QString("DOUBLE"));
    for (unsigned int code : {5u, 6u, 8u, 17u})
        EXPECT_EQ(mysql->gib_sqltyp(code), QString("INT"));
    EXPECT_EQ(mysql->gib_sqltyp(18), QString("VARCHAR"));
    EXPECT_EQ(mysql->gib_standardlaenge(11), 255);
    EXPECT_EQ(oracle->gib_sqltyp(20), QString("DATE"));
    EXPECT_EQ(access->gib_sqltyp(21), QString("DATETIME"));
    EXPECT_EQ(mysql->gib_sqltyp(22), QString("TEXT"));
    EXPECT_EQ(access->gib_sqltyp(22), QString("Memo"));
    EXPECT_EQ(oracle->gib_sqltyp(22), QString("CLOB"));
    EXPECT_EQ(mysql->gib_sqltyp(2), QString());
    EXPECT_EQ(mysql->gib_standardlaenge(2), 0);

    EXPECT_EQ(mssql->gib_memolimit(), 4000);
    EXPECT_TRUE(mssql->ist_memolimit());
    EXPECT_EQ(mssql->gib_standardlaenge(22), 4000);
    // -1 stands for a kind of database without a memo limit, while SQL Server without a setting
    // reports 0. Callers should ask ist_memolimit, which is false in both cases.
    EXPECT_EQ(mysql->gib_memolimit(), -1);
    EXPECT_FALSE(mysql->ist_memolimit());

    // A length goes into brackets for CHAR and VARCHAR. Long-text types ignore the one passed in,
    // so Memo with 5 and CLOB with 9 stay bare. SQL Server adds an explicit NULL.
    EXPECT_EQ(mysql->gib_spaltendefinition(CQString("name"), CQString("VARCHAR"), 255),
              QString("name VARCHAR(255)"));
    EXPECT_EQ(mssql->gib_spaltendefinition(CQString("name"), CQString("VARCHAR"), 40),
              QString("name VARCHAR(40) NULL"));
    EXPECT_EQ(sqlite->gib_spaltendefinition(CQString("flag"), CQString("CHAR"), 1),
              QString("flag CHAR(1)"));
    EXPECT_EQ(access->gib_spaltendefinition(CQString("text"), CQString("Memo"), 5),
              QString("text Memo"));
    EXPECT_EQ(oracle->gib_spaltendefinition(CQString("wert"), CQString("DOUBLE PRECISION"), 0),
              QString("wert DOUBLE PRECISION"));
    EXPECT_EQ(mysql->gib_spaltendefinition(CQString("t"), CQString("CLOB"), 9), QString("t CLOB"));
}

TEST(Spaltentypen, OhneKonfiguration)
{
    auto oracle = verbindung("QOCI8", "typ_ora_leer");
    auto mssql = verbindung("QTDS7", "typ_mssql_leer");
    // Oracle has no built-in fallback for the long-text type; without the setting the name is
    // empty.
    EXPECT_EQ(oracle->gib_langtexttyp(), QString());
    EXPECT_EQ(mssql->gib_memolimit(), 0);
    EXPECT_FALSE(mssql->ist_memolimit());
}

// Show-SQL mode: the statements go to the log object and nothing runs.
TEST(SchemaSkript, TabelleAnlegenJeArt)
{
    struct SFall {
        const char* treiber;
        QStringList zeilen;
    };
    // The steps follow what each database permits. SQLite cannot add a primary key later, so it
    // stands in the CREATE. MariaDB demands a key on an AUTO_INCREMENT column, so that change
    // comes last. Oracle gets a sequence instead, which starts at 1 because no maximum is read
    // when nothing runs.
    const SFall faelle[] = {
        {"QSQLITE", {"CREATE TABLE t (id INTEGER PRIMARY KEY);"}},
        {"QMYSQL",
         {"CREATE TABLE t (id INT);", "ALTER TABLE t CHANGE id id INT NOT NULL;",
          "ALTER TABLE t ADD PRIMARY KEY (id);",
          "ALTER TABLE t CHANGE COLUMN id id BIGINT UNSIGNED NOT NULL AUTO_INCREMENT FIRST;"}},
        {"QTDS7",
         {"CREATE TABLE t (id INT);", "ALTER TABLE t ALTER COLUMN id INT NOT NULL;",
          "ALTER TABLE t ADD PRIMARY KEY (id);"}},
        {"QODBCM", {"CREATE TABLE t (id INT);", "ALTER TABLE t ADD PRIMARY KEY (id);"}},
        {"QOCI8",
         {"CREATE TABLE t (id INT);", "ALTER TABLE t ADD PRIMARY KEY (id);",
          "CREATE SEQUENCE \"T_SEQ\" MINVALUE 1 MAXVALUE 999999999999999999999999999 INCREMENT BY "
          "1 START WITH 1 CACHE 20 NOORDER  NOCYCLE;"}},
    };
    int n = 0;
    for (const SFall& fall : faelle) {
        auto db = verbindung(fall.treiber, qPrintable(QString("skript_%1").arg(n++)));
        CDBTabelle t;
        fuelle(t);
        CTestLog log;
        // All five columns are described, but the script creates the key column alone.
        EXPECT_TRUE(db->TabelleAnlegen(CQString("t"), &t, &log, CQString(), true));
        EXPECT_EQ(log.zeilen, fall.zeilen) << fall.treiber;
    }
}

// Five columns are described and four lines appear: id is expected to exist from the creation of
// the table. The result is true without a connection, because in this mode nothing is looked up or
// executed.
TEST(SchemaSkript, PruefeTabelleSchreibtVierAlterZeilen)
{
    CTestDienste dienste;
    dienste.settings["Mssql/MemoLimit"] = 4000;
    auto db = verbindung("QTDS7", "skript_pruefe");
    CDBTabelle t;
    fuelle(t);
    CTestLog log;
    EXPECT_TRUE(db->pruefe_tabelle(CQString("t"), &t, nullptr, &log));
    EXPECT_EQ(log.zeilen, QStringList({"ALTER TABLE t ADD name VARCHAR(40) NULL;",
                                       "ALTER TABLE t ADD wert FLOAT NULL;",
                                       "ALTER TABLE t ADD text TEXT NULL;",
                                       "ALTER TABLE t ADD zeit DATETIME NULL;"}));
}

// Without a column called id, the first described column opens the table with its full type,
// CHAR(1) for "b", and no key is added. The second column is left out here as well.
TEST(SchemaSkript, OhneIdSpalteErsteSpalteVoll)
{
    auto db = verbindung("QMYSQL", "skript_ohne_id");
    CDBTabelle t;
    t.neue_spalte(1, CQString("flag"));
    t.setze_datentyp(1, "b");
    t.setze_spaltendaten(1, CQString("flag"), CQString(), CQString());
    t.neue_spalte(2, CQString("name"));
    t.setze_datentyp(2, "s");
    CTestLog log;
    EXPECT_TRUE(db->TabelleAnlegen(CQString("t"), &t, &log, CQString(), true));
    EXPECT_EQ(log.zeilen, QStringList({"CREATE TABLE t (flag CHAR(1));"}));

    CDBTabelle leer;
    // Three calls lack what a table needs: a column, a name, or both description and key name.
    // They return false and write nothing, so the log still holds its one line.
    EXPECT_FALSE(db->TabelleAnlegen(CQString("t"), &leer, &log, CQString(), true));
    EXPECT_FALSE(db->TabelleAnlegen(CQString(""), &t, &log, CQString(), true));
    EXPECT_FALSE(db->TabelleAnlegen(CQString("t"), nullptr, &log, CQString(), true));
    EXPECT_EQ(log.zeilen.size(), 1);
}

// Long-text types are translated to the word of the target database: "Memo" becomes TEXT on
// MariaDB and "x" becomes the configured CLOB on Oracle, both without the length 9. The index name
// is put together from table and column.
TEST(SchemaSkript, SpaltenUndIndex)
{
    CTestDienste dienste;
    dienste.settings["Oracle/LOBtype"] = "CLOB";
    auto mysql = verbindung("QMYSQL", "skript_spalten");
    auto oracle = verbindung("QOCI8", "skript_spalten_ora");
    CTestLog log;
    EXPECT_TRUE(mysql->add_column(CQString("t"), CQString("lang"), CQString("Memo"), 9, &log));
    EXPECT_TRUE(oracle->add_column(CQString("t"), CQString("lang"), CQString("x"), 9, &log));
    EXPECT_TRUE(mysql->add_column(CQString("t"), CQString("leer"), CQString(""), 0, &log));
    EXPECT_TRUE(mysql->AddIndex(CQString("t"), CQString("name"), &log));
    EXPECT_EQ(log.zeilen, QStringList({"ALTER TABLE t ADD lang TEXT;", "ALTER TABLE t ADD lang CLOB;",
                                       "ALTER TABLE t ADD leer ;",
                                       "CREATE INDEX t_name ON t(name);"}));
}

// Names and types that are no SQL identifiers never reach SQL text.
TEST(SchemaSkript, UngueltigeNamenLaufenNicht)
{
    // The names fail for different reasons: a semicolon, a space, an apostrophe and a leading
    // digit. A column type is checked separately and has its own message, which is why four
    // messages concern names and one a type.
    auto db = verbindung("QMYSQL", "skript_namen");
    CTestLog log;
    CLogSammler sammler;
    EXPECT_FALSE(db->TabelleAnlegen(CQString("t; DROP TABLE x"), nullptr, &log, CQString("id"), true));
    EXPECT_FALSE(db->add_column(CQString("t"), CQString("a b"), CQString("INT"), 0, &log));
    EXPECT_FALSE(db->add_column(CQString("t"), CQString("a"), CQString("INT); DROP TABLE x; --"), 0, &log));
    EXPECT_FALSE(db->AddIndex(CQString("t"), CQString("a'"), &log));
    EXPECT_FALSE(db->AddPrimaryKey(CQString("1t"), CQString("id"), &log));
    EXPECT_TRUE(log.arten.isEmpty());  // no statement reached the log
    EXPECT_EQ(sammler.anzahl("Ungültiger Tabellen- oder Spaltenname"), 4);
    EXPECT_EQ(sammler.anzahl("Ungültiger Spaltentyp"), 1);
}

// Two states give -1 and are told apart in the log: an unknown driver leaves the object without a
// database, and a known one has simply not been opened. Since a count can be 0, callers have to
// test for a negative value and not for zero.
TEST(Schema, ZaehlenOhneVerbindung)
{
    CLogSammler sammler;
    auto unbekannt = verbindung("QXYZ", "zaehlen_unbekannt");
    EXPECT_EQ(unbekannt->gib_anzahl_records(CQString("t"), false, CQString()), -1);
    EXPECT_TRUE(sammler.enthaelt("Datenbank 'zaehlen_unbekannt' NICHT zugeordnet !"));
    auto zu = verbindung("QSQLITE", "zaehlen_zu");
    EXPECT_EQ(zu->gib_anzahl_records(CQString("t"), false, CQString()), -1);
    EXPECT_TRUE(sammler.enthaelt("Datenbank 'zaehlen_zu'  NICHT verbunden !"));
    EXPECT_FALSE(unbekannt->ExistTable(CQString("t"), nullptr, CQString()));
    EXPECT_FALSE(unbekannt->pruefe_tabelle(CQString("t"), nullptr, nullptr, nullptr));
}

// ---------------------------------------------------------------------------
// Real back ends

class SchemaBackend : public orvesta::test::ImTempVerzeichnis,
                      public ::testing::WithParamInterface<int> {
protected:
    const char* name() const { return GetParam() == eMySQL ? "schema_my" : "schema_lite"; }
    // IF EXISTS lets the tests call this both before they start, when leftovers may or may not be
    // there, and at the end.
    void weg(CCDataBase* db, std::initializer_list<const char*> tabellen)
    {
        for (const char* t : tabellen)
            CSqlAbfrage(CQString(QString("DROP TABLE IF EXISTS %1;").arg(t)), db);
    }
};

// One table goes through its whole life, and each step builds on the one before: create with the
// key column, complete the columns, fill, count, empty, drop. Moving a step changes the numbers
// expected later.
TEST_P(SchemaBackend, AnlegenPruefenZaehlenLoeschen)
{
    ORVESTA_BACKEND(db, GetParam(), name());
    weg(db.get(), {"sch_anlage"});
    CDBTabelle t;
    fuelle(t);
    CLogSammler sammler;

    ASSERT_FALSE(db->ExistTable(CQString("sch_anlage"), &t, CQString()));
    QStringList fehler;
    EXPECT_FALSE(db->pruefe_tabelle(CQString("sch_anlage"), &t, &fehler, nullptr));
    EXPECT_EQ(fehler, QStringList({"Fehlende Tabelle: 'sch_anlage'"}));

    ASSERT_TRUE(db->TabelleAnlegen(CQString("sch_anlage"), &t, nullptr, CQString(), true))
        << sammler.alles().toStdString();
    EXPECT_TRUE(sammler.enthaelt("Tabelle 'sch_anlage' angelegt."));
    EXPECT_TRUE(db->ExistTable(CQString("sch_anlage"), &t, CQString()));
    // The name is found regardless of case, and the key column may be named directly in place of a
    // description.
    EXPECT_TRUE(db->ExistTable(CQString("SCH_Anlage"), nullptr, CQString("id")));
    // Creation alone does not bring the described columns; the check that follows adds them.
    EXPECT_FALSE(db->hat_spalte(CQString("sch_anlage"), CQString("name")));

    fehler.clear();
    EXPECT_TRUE(db->pruefe_tabelle(CQString("sch_anlage"), &t, &fehler, nullptr))
        << fehler.join('\n').toStdString() << sammler.alles().toStdString();
    EXPECT_TRUE(fehler.isEmpty());
    for (const char* spalte : {"id", "name", "wert", "text", "zeit", "NAME"})
        EXPECT_TRUE(db->hat_spalte(CQString("sch_anlage"), CQString(spalte))) << spalte;
    // Four of the five columns were added, all but id.
    EXPECT_EQ(sammler.anzahl("Anlegen der Spalte"), 4);

    // A second check finds everything and adds nothing.
    sammler.leere();
    EXPECT_TRUE(db->pruefe_tabelle(CQString("sch_anlage"), &t, &fehler, nullptr));
    EXPECT_EQ(sammler.anzahl("Anlegen der Spalte"), 0);

    EXPECT_EQ(db->gib_anzahl_records(CQString("sch_anlage"), false, CQString()), 0);
    // A value that cannot come from the table shows that the 0 below was really written.
    int maximum = 77;
    EXPECT_EQ(db->MaxRecordId(CQString("sch_anlage"), CQString("id"), maximum), QString());
    EXPECT_EQ(maximum, 0);  // NULL of the empty table

    // The ids are not in ascending order, so the maximum 41 differs from the last row inserted.
    // The apostrophe in one name tests the bound condition further down.
    for (int id : {3, 41, 7}) {
        CSqlFelder f;
        f.binde(id);
        f.binde(id == 41 ? QString("O'Neil") : QString("x"));
        CSqlAbfrage rein(CQString("INSERT INTO sch_anlage (id, name) VALUES (?, ?);"), f, db.get());
        ASSERT_TRUE(rein.isActive()) << rein.lastError().text().toStdString();
    }
    EXPECT_EQ(db->gib_anzahl_records(CQString("sch_anlage"), false, CQString()), 3);
    EXPECT_EQ(db->gib_anzahl_records(CQString("sch_anlage"), false, CQString("WHERE name = ?"),
                                     {QString("O'Neil")}),
              1);
    // 41 and 7 lie above 5, 3 does not.
    EXPECT_EQ(db->gib_anzahl_records(CQString("sch_anlage"), false, CQString("WHERE id > ?"), {5}), 2);
    EXPECT_EQ(db->MaxRecordId(CQString("sch_anlage"), CQString("id"), maximum), QString());
    EXPECT_EQ(maximum, 41);

    // A failing count is reported unless quiet.
    sammler.leere();
    // The quiet flag suppresses the log entry and nothing else; the result is -1 either way.
    EXPECT_EQ(db->gib_anzahl_records(CQString("sch_gibtsnicht"), true, CQString()), -1);
    EXPECT_FALSE(sammler.enthaelt("SQL-Fehler"));
    EXPECT_EQ(db->gib_anzahl_records(CQString("sch_gibtsnicht"), false, CQString()), -1);
    EXPECT_TRUE(sammler.enthaelt("gib_anzahl_records: Fehler beim Zugriff auf Tabelle sch_gibtsnicht"));
    maximum = 5;
    EXPECT_EQ(db->MaxRecordId(CQString("sch_gibtsnicht"), CQString("id"), maximum),
              QString("Fehler beim Zugriff auf Datenbanktabelle"));
    // A failed query leaves the caller's variable alone, unlike an empty table, which sets it to
    // 0.
    EXPECT_EQ(maximum, 5);

    // Two methods empty the table and report in different ways: emptyTabelle returns true or
    // false, ClearTable an error text that is empty on success. Having no rows left to delete is
    // no error, but a missing table is one for both.
    EXPECT_TRUE(db->emptyTabelle(CQString("sch_anlage")));
    EXPECT_EQ(db->gib_anzahl_records(CQString("sch_anlage"), false, CQString()), 0);
    EXPECT_EQ(db->ClearTable(CQString("sch_anlage")), QString());
    EXPECT_EQ(db->DeleteTable(CQString("sch_anlage")), QString());
    EXPECT_FALSE(db->ExistTable(CQString("sch_anlage"), nullptr, CQString()));
    EXPECT_EQ(db->DeleteTable(CQString("sch_anlage")),
              QString("Fehler beim Löschen der Tabelle 'sch_anlage'"));
    EXPECT_EQ(db->ClearTable(CQString("sch_anlage")),
              QString("Fehler beim Leeren der Tabelle 'sch_anlage'"));
    EXPECT_FALSE(db->emptyTabelle(CQString("sch_anlage")));
}

// "_" is a wildcard of LIKE: a table uxatest must not pass for ux_test.
TEST_P(SchemaBackend, ExistTableVergleichtExakt)
{
    ORVESTA_BACKEND(db, GetParam(), name());
    weg(db.get(), {"sch_uxatest", "sch_ux_test"});
    CSqlAbfrage(CQString("CREATE TABLE sch_uxatest (id INT);"), db.get());
    // At this point sch_uxatest exists and sch_ux_test does not. Read as a pattern, the underscore
    // would match the a and report a table that is not there.
    EXPECT_FALSE(db->ExistTable(CQString("sch_ux_test"), nullptr, CQString("id")));
    EXPECT_FALSE(db->ExistTable(CQString("sch_ux%"), nullptr, CQString("id")));
    EXPECT_TRUE(db->ExistTable(CQString("Sch_UxaTest"), nullptr, CQString("id")));
    EXPECT_FALSE(db->ExistTable(CQString("sch_uxatest' OR '1'='1"), nullptr, CQString("id")));
    // Several tables matching a pattern: the exact one counts, not the first.
    weg(db.get(), {"sch_ux0test"});
    CSqlAbfrage(CQString("CREATE TABLE sch_ux0test (id INT);"), db.get());
    CSqlAbfrage(CQString("CREATE TABLE sch_ux_test (id INT);"), db.get());
    // Three tables now fit the pattern, so taking the first hit and comparing its name could miss
    // the right one.
    EXPECT_TRUE(db->ExistTable(CQString("sch_ux_test"), nullptr, CQString("id")));
    weg(db.get(), {"sch_uxatest", "sch_ux0test", "sch_ux_test"});
}

TEST_P(SchemaBackend, FehlendeSpalteNurImZweitenDurchgangGemeldet)
{
    ORVESTA_BACKEND(db, GetParam(), name());
    weg(db.get(), {"sch_pruef"});
    // NAME in capitals satisfies the described name.
    CSqlAbfrage(CQString("CREATE TABLE sch_pruef (id INT, NAME VARCHAR(40));"), db.get());
    CDBTabelle t;
    fuelle(t);
    // "order" is a name, but a reserved word: adding it fails.
    t.neue_spalte(9, CQString("order"));
    // The number 9 leaves a gap after the five columns above, which the check has to cope with.
    t.setze_datentyp(9, "i");
    t.setze_spaltendaten(9, CQString("order"), CQString(), CQString());
    CLogSammler sammler;
    QStringList fehler;
    EXPECT_FALSE(db->pruefe_tabelle(CQString("sch_pruef"), &t, &fehler, nullptr));
    // The columns wert, text and zeit were missing too, but the first pass added them. The list
    // names what remains, and one failure does not stop the other additions.
    EXPECT_EQ(fehler, QStringList({"Fehler: In Tabelle 'sch_pruef' fehlende Spalte 'order'"}));
    // NAME already satisfies the description, so no attempt is made; a second column of that name
    // would be refused by the database.
    EXPECT_EQ(sammler.anzahl("Anlegen der Spalte 'name'"), 0);
    EXPECT_EQ(sammler.anzahl("Anlegen der Spalte 'order'"), 1);
    EXPECT_TRUE(sammler.enthaelt("add_column: Fehler beim Zugriff auf Tabelle sch_pruef"));
    EXPECT_TRUE(db->hat_spalte(CQString("sch_pruef"), CQString("zeit")));
    weg(db.get(), {"sch_pruef"});
}

// SQLite and MariaDB each run the whole fixture, and the suffix shows in the test output which of
// them failed.
INSTANTIATE_TEST_SUITE_P(Backends, SchemaBackend, ::testing::Values(eSQLite, eMySQL),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == eMySQL ? "MariaDB" : "SQLite");
                         });

// MariaDB: the key column gets AUTO_INCREMENT.
TEST(SchemaMariaDB, SchluesselMitAutoIncrement)
{
    ORVESTA_BACKEND(db, eMySQL, "schema_auto");
    CSqlAbfrage(CQString("DROP TABLE IF EXISTS sch_auto;"), db.get());
    // With no description the key name alone is enough to create the table.
    ASSERT_TRUE(db->TabelleAnlegen(CQString("sch_auto"), nullptr, nullptr, CQString("id"), true));
    EXPECT_TRUE(db->add_column(CQString("sch_auto"), CQString("name"), CQString("VARCHAR"), 20, nullptr));
    // The insert leaves out the id on purpose: it succeeds with id 1 because the key column
    // numbers itself.
    CSqlAbfrage rein(CQString("INSERT INTO sch_auto (name) VALUES ('a');"), db.get());
    ASSERT_TRUE(rein.isActive()) << rein.lastError().text().toStdString();
    int maximum = 0;
    EXPECT_EQ(db->MaxRecordId(CQString("sch_auto"), CQString("id"), maximum), QString());
    EXPECT_EQ(maximum, 1);
    EXPECT_TRUE(db->AddIndex(CQString("sch_auto"), CQString("name"), nullptr));
    EXPECT_EQ(db->DeleteTable(CQString("sch_auto")), QString());
}

}  // namespace
