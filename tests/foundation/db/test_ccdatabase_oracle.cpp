// SQL that the table check, table creation, table removal and record ids
// send to Oracle and SQL Server (recording driver; no such server here).

#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbtabelle.h"
#include "tests/foundation/db/schema_testhilfen.h"

#include <gtest/gtest.h>

namespace {

using orvesta::test::aufzeichnung;
using orvesta::test::CLogSammler;

// This error decides how the code goes on: a missing sequence is created and asked again, while
// any other error used here is reported and ends the call.
const char* const kKeineSequenz = "ORA-02289: sequence does not exist";

// The text must match character by character, including the doubled spaces, since the recorded
// statements are compared as whole strings. The start value is the maximum of the key column plus
// one.
QString sequenz_anlegen(int start)
{
    return QString("CREATE SEQUENCE \"STOERUNG_SEQ\" MINVALUE 1 MAXVALUE "
                   "999999999999999999999999999 INCREMENT BY 1 START WITH %1 CACHE 20 NOORDER  "
                   "NOCYCLE")
        .arg(start);
}

// id (r) and name (s).
void fuelle(CDBTabelle& t)
{
    // The three calls for a column belong together through its number. The length is passed as
    // text; type "s" with "40" later becomes VARCHAR(40).
    t.neue_spalte(1, CQString("id"));
    t.setze_datentyp(1, "r");
    t.setze_spaltendaten(1, CQString("id"), CQString(), CQString());
    t.neue_spalte(2, CQString("name"));
    t.setze_datentyp(2, "s");
    t.setze_spaltendaten(2, CQString("name"), CQString(), CQString("40"));
}

// ExistTable also looks after the sequence. Both spellings of the name fail, the maximum 10 leads
// to a sequence starting at 11, and the new one is then checked like an existing one: it delivers
// 11, which is above 10, so it stays. The key column is not passed and comes from the table
// description.
TEST(OracleSequenz, FehlendeSequenzWirdNachMaximumAngelegt)
{
    SAufgezeichnet db("QOCI8", "QOCI", "ora_exist_neu");
    auto& a = aufzeichnung();
    a.antworte("SELECT count(*)", {{3}});
    // The failure applies once. The second query for the same name gets the answer 11 registered
    // below, as if the sequence had been created in between.
    a.scheitere_einmal("SELECT \"STOERUNG_SEQ\"", kKeineSequenz);
    a.scheitere_einmal("SELECT \"stoerung_SEQ\"", kKeineSequenz);
    a.antworte("SELECT \"STOERUNG_SEQ\"", {{11}});
    a.antworte("SELECT max(id)", {{10}});
    CDBTabelle t;
    fuelle(t);
    EXPECT_TRUE(db->ExistTable(CQString("stoerung"), &t, CQString()));
    EXPECT_EQ(ausgefuehrt(),
              QStringList({"SELECT count(*) AS count FROM stoerung",
                           "SELECT \"STOERUNG_SEQ\".nextval FROM dual",
                           "SELECT \"stoerung_SEQ\".nextval FROM dual",
                           "SELECT max(id) FROM STOERUNG", sequenz_anlegen(11),
                           "SELECT \"STOERUNG_SEQ\".nextval FROM dual",
                           "SELECT max(id) FROM STOERUNG"}));
}

// A sequence that delivers 5 while the table already holds 10 would hand out ids in use. It is
// dropped and created again with start 11. Here the key column is given by name and no table
// description is needed.
TEST(OracleSequenz, ZurueckgebliebeneSequenzWirdErneuert)
{
    SAufgezeichnet db("QOCI8", "QOCI", "ora_exist_alt");
    auto& a = aufzeichnung();
    a.antworte("SELECT count(*)", {{0}});
    a.antworte("SELECT \"STOERUNG_SEQ\"", {{5}});
    a.antworte("SELECT max(id)", {{10}});
    EXPECT_TRUE(db->ExistTable(CQString("STOERUNG"), nullptr, CQString("id")));
    EXPECT_EQ(ausgefuehrt(), QStringList({"SELECT count(*) AS count FROM STOERUNG",
                                          "SELECT \"STOERUNG_SEQ\".nextval FROM dual",
                                          "SELECT max(id) FROM STOERUNG",
                                          "drop SEQUENCE \"STOERUNG_SEQ\"", sequenz_anlegen(11)}));

    // A sequence ahead of the maximum stays; each call draws one value.
    a.anweisungen.clear();
    // Statements and answers are both cleared: the filters below must see this call alone, and the
    // sequence must now deliver 12 instead of 5.
    a.antworten.clear();
    a.antworte("SELECT count(*)", {{0}});
    a.antworte("SELECT \"STOERUNG_SEQ\"", {{12}});
    a.antworte("SELECT max(id)", {{10}});
    EXPECT_TRUE(db->ExistTable(CQString("STOERUNG"), nullptr, CQString("id")));
    // The word SEQUENCE occurs in the statements for dropping and creating but not in the query,
    // whose name ends in _SEQ; no hit means that neither ran.
    EXPECT_EQ(ausgefuehrt().filter("SEQUENCE").size(), 0);
    EXPECT_EQ(ausgefuehrt().filter("nextval").size(), 1);
}

TEST(OracleSequenz, TabelleFehltOderOhneSchluessel)
{
    SAufgezeichnet db("QOCI8", "QOCI", "ora_exist_fehlt");
    aufzeichnung().scheitere("SELECT count(*)", "ORA-00942: table or view does not exist");
    CLogSammler log;
    // A failing count is how a missing table shows itself here, so it is an ordinary answer and
    // not an error for the log.
    EXPECT_FALSE(db->ExistTable(CQString("stoerung"), nullptr, CQString("id")));
    EXPECT_FALSE(log.enthaelt("SQL-Fehler"));  // the count asks quietly

    aufzeichnung().antworten.clear();
    aufzeichnung().anweisungen.clear();
    aufzeichnung().antworte("SELECT count(*)", {{1}});
    EXPECT_TRUE(db->ExistTable(CQString("stoerung"), nullptr, CQString()));
    EXPECT_EQ(ausgefuehrt().size(), 1);  // no key column: no sequence upkeep
}

// NeuerDatensatz repairs a missing sequence on its own: both spellings fail, the maximum 41 gives
// start 42, and the repeated query delivers 42 as the new id. The row itself is still the caller's
// to insert.
TEST(OracleSequenz, NeuerDatensatzLegtSequenzAn)
{
    SAufgezeichnet db("QOCI8", "QOCI", "ora_neu");
    auto& a = aufzeichnung();
    a.scheitere_einmal("SELECT \"STOERUNG_SEQ\"", kKeineSequenz);
    a.scheitere_einmal("SELECT \"stoerung_SEQ\"", kKeineSequenz);
    a.antworte("SELECT \"STOERUNG_SEQ\"", {{42}});
    a.antworte("SELECT max(id)", {{41}});
    int id = 0;
    bool einfuegen = false;
    EXPECT_EQ(db->NeuerDatensatz(CQString("stoerung"), CQString("id"), id, einfuegen), QString());
    EXPECT_EQ(id, 42);
    EXPECT_TRUE(einfuegen);
    EXPECT_EQ(ausgefuehrt(), QStringList({"SELECT \"STOERUNG_SEQ\".nextval FROM dual",
                                          "SELECT \"stoerung_SEQ\".nextval FROM dual",
                                          "SELECT max(id) FROM stoerung", sequenz_anlegen(42),
                                          "SELECT \"STOERUNG_SEQ\".nextval FROM dual"}));
    EXPECT_EQ(ausgefuehrt().filter("INSERT").size(), 0);
}

// Missing rights do not count as a missing sequence. The second spelling is not tried and nothing
// is created; the caller gets the error text and keeps its id 3.
TEST(OracleSequenz, AndererFehlerWirdGemeldet)
{
    SAufgezeichnet db("QOCI8", "QOCI", "ora_neu_fehler");
    aufzeichnung().scheitere("SELECT \"T_SEQ\"", "ORA-01031: insufficient privileges");
    CLogSammler log;
    int id = 3;
    EXPECT_EQ(db->NewRecordId(CQString("t"), CQString("id"), id),
              QString("Fehler beim Zugriff auf Datenbanktabelle"));
    EXPECT_EQ(id, 3);
    EXPECT_TRUE(log.enthaelt("NewRecordId: Fehler beim Zugriff auf Tabelle t"));
    EXPECT_EQ(ausgefuehrt().size(), 1);
}

// The new table gets its key column alone, although the description has two columns; the others
// are added by pruefe_tabelle. The sequence starts at the maximum 0 plus one.
TEST(OracleTabelle, AnlegenMitSequenzAbMaximum)
{
    SAufgezeichnet db("QOCI8", "QOCI", "ora_anlegen");
    aufzeichnung().antworte("SELECT max(id)", {{0}});
    CDBTabelle t;
    fuelle(t);
    EXPECT_TRUE(db->TabelleAnlegen(CQString("stoerung"), &t, nullptr, CQString(), true));
    // Statements that are run on Oracle carry no closing semicolon, because its client interface
    // rejects one.
    EXPECT_EQ(ausgefuehrt(), QStringList({"CREATE TABLE stoerung (id INT)",
                                          "ALTER TABLE stoerung ADD PRIMARY KEY (id)",
                                          "SELECT max(id) FROM stoerung", sequenz_anlegen(1)}));
}

TEST(OracleTabelle, LoeschenMitZeilenUndSequenz)
{
    SAufgezeichnet db("QOCI8", "QOCI", "ora_loeschen");
    aufzeichnung().antworte("SELECT count(*)", {{2}});
    // With two rows counted, the table is emptied before it is dropped, and the sequence goes
    // last.
    EXPECT_EQ(db->DeleteTable(CQString("stoerung")), QString());
    EXPECT_EQ(ausgefuehrt(), QStringList({"SELECT count(*) AS count FROM stoerung",
                                          "DELETE FROM stoerung", "DROP TABLE stoerung",
                                          "drop SEQUENCE \"STOERUNG_SEQ\""}));

    aufzeichnung().anweisungen.clear();
    aufzeichnung().scheitere("DROP TABLE", "ORA-00942: table or view does not exist");
    EXPECT_EQ(db->DeleteTable(CQString("leer")), QString("Fehler beim Löschen der Tabelle 'leer'"));
    // After a failed DROP TABLE the sequence is kept, as the table may still be there and need it.
    EXPECT_EQ(ausgefuehrt().filter("SEQUENCE").size(), 0);
}

// pruefe_tabelle works in two passes: the first adds missing columns, the second reads the columns
// again and reports what is still missing. An error in the list thus means that adding did not
// help.
TEST(SqlServerTabelle, PruefungFuegtFehlendeSpaltenHinzu)
{
    SAufgezeichnet db("QTDS7", "QODBC", "mssql_pruefe");
    auto& a = aufzeichnung();
    // Table and column are reported in capitals but described in small letters, so the match has
    // to ignore case; otherwise id would be added a second time.
    a.tabellen = QStringList({"T_PRUEF"});
    a.spalten["t_pruef"] = QStringList({"ID"});
    CDBTabelle t;
    fuelle(t);
    QStringList fehler;
    // The driver keeps reporting the old columns: the second pass names the
    // column that the first pass tried to add.
    EXPECT_FALSE(db->pruefe_tabelle(CQString("t_pruef"), &t, &fehler, nullptr));
    EXPECT_EQ(ausgefuehrt(), QStringList({"ALTER TABLE t_pruef ADD name VARCHAR(40) NULL;"}));
    EXPECT_EQ(fehler, QStringList({"Fehler: In Tabelle 't_pruef' fehlende Spalte 'name'"}));

    a.spalten["t_pruef"] = QStringList({"ID", "Name"});
    a.anweisungen.clear();
    fehler.clear();
    EXPECT_TRUE(db->pruefe_tabelle(CQString("t_pruef"), &t, &fehler, nullptr));
    EXPECT_TRUE(ausgefuehrt().isEmpty());
    EXPECT_TRUE(db->hat_spalte(CQString("t_pruef"), CQString("NAME")));

    // A missing table is reported and not created, so creating it is a step of its own.
    EXPECT_FALSE(db->pruefe_tabelle(CQString("t_anders"), &t, &fehler, nullptr));
    EXPECT_EQ(fehler, QStringList({"Fehlende Tabelle: 't_anders'"}));
}

TEST(SqlServerTabelle, AnlegenUndLangtextspalte)
{
    orvesta::test::CTestDienste dienste;
    dienste.settings["Mssql/MemoLimit"] = 4000;
    SAufgezeichnet db("QTDS7", "QODBC", "mssql_anlegen");
    EXPECT_TRUE(db->TabelleAnlegen(CQString("t"), nullptr, nullptr, CQString("id"), true));
    EXPECT_TRUE(db->add_column(CQString("t"), CQString("txt"), CQString("x"), 0, nullptr));
    // The order is required by SQL Server, which accepts no primary key on a column that allows
    // NULL: the column is made NOT NULL first. The type code "x" comes out as TEXT.
    EXPECT_EQ(ausgefuehrt(),
              QStringList({"CREATE TABLE t (id INT);", "ALTER TABLE t ALTER COLUMN id INT NOT NULL;",
                           "ALTER TABLE t ADD PRIMARY KEY (id);", "ALTER TABLE t ADD txt TEXT NULL;"}));
}

}  // namespace
