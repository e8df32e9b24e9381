// Query wrapper, statement adaptation, statement and row logging, error codes
// and the SQL fragments of the kinds.

#include "foundation/db/ccdatabase.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "tests/foundation/db/aufzeichnungstreiber.h"
#include "tests/foundation/db/dbtesthilfen.h"
#include "tests/support/testhilfen.h"

#include <QSqlError>

#include <gtest/gtest.h>

using orvesta::test::aufzeichnung;
using orvesta::test::CAufzeichnungsTreiberRegistrierung;
using orvesta::test::CLogSammler;
using orvesta::test::CTestDienste;
using orvesta::test::DbZeiger;

namespace {

// Callers register the recording driver under its Qt name before calling this. The debug level is
// set before opening, and the same text serves as the second and third constructor arguments.
DbZeiger offen_mit(const char* treiber, const char* name, int debug = 0)
{
    DbZeiger db(new CCDataBase(CQString(treiber), CQString(name), CQString(name), false));
    db->setze_datenbankname(CQString("db"));
    db->setze_sql_debug(debug);
    QString fehler;
    // The ASSERT macros need a function that returns void, so a failed open is only reported here
    // and the connection is handed back anyway.
    EXPECT_TRUE(db->oeffne_datenbank(fehler, 400, false)) << fehler.toStdString();
    // Whatever the recorder noted while opening is dropped, so a test that expects exactly one
    // statement counts only its own.
    aufzeichnung().anweisungen.clear();
    aufzeichnung().vorbereitet.clear();
    return db;
}

class Abfrage : public orvesta::test::ImTempVerzeichnis {};

}  // namespace

// Compares the same inputs on two kinds, neither of which is opened: the adaptation depends on the
// driver name alone.
TEST_F(Abfrage, OracleVerliertNurDasLetzteSemikolon)
{
    CCDataBase oracle(CQString("QOCI"), CQString("o"), CQString("anpassung_o"), false);
    CCDataBase sqlite(CQString("QSQLITE"), CQString("s"), CQString("anpassung_s"), false);
    // Oracle loses one semicolon at most, so "a;;" becomes "a;". A lone ";" stays as it is and is
    // not turned into an empty statement. SQLite returns each input unchanged.
    const std::pair<const char*, const char*> faelle[] = {
        {"SELECT 1 FROM dual;", "SELECT 1 FROM dual"}, {"a;;", "a;"}, {";", ";"}, {"", ""}, {"a", "a"}};
    for (const auto& [ein, aus] : faelle) {
        EXPECT_EQ(oracle.passe_sql_an(CQString(ein)), QString(aus)) << ein;
        EXPECT_EQ(sqlite.passe_sql_an(CQString(ein)), QString(ein)) << ein;
    }
    QSqlDatabase::removeDatabase("anpassung_o");
    QSqlDatabase::removeDatabase("anpassung_s");
}

TEST_F(Abfrage, AusfuehrungJeArt)
{
    CTestDienste dienste;
    // qt is the name the recorder registers under, treiber the name the connection gets. They
    // differ for QTDS7, which runs on Qt's QODBC driver.
    struct Fall {
        const char* qt;
        const char* treiber;
        bool vorbereitet;
        bool vorwaerts;
    } faelle[] = {
        {"QMYSQL", "QMYSQL", false, false},
        {"QSQLITE", "QSQLITE", true, false},
        {"QOCI", "QOCI", true, true},
        {"QODBC", "QTDS7", true, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.treiber);
        // Declared before the connection and the queries, so it is destroyed after them and the
        // driver outlives its users in each round.
        CAufzeichnungsTreiberRegistrierung treiber(f.qt);
        auto db = offen_mit(f.treiber, "ausfuehrung");
        dienste.forward_only = true;
        CSqlAbfrage a(CQString("SELECT 1"), db.get(), true);
        EXPECT_TRUE(a.isActive());
        ASSERT_EQ(aufzeichnung().anweisungen.size(), 1);
        // Plain text without bound values goes to MySQL directly, while the other three kinds
        // prepare it first.
        EXPECT_EQ(aufzeichnung().anweisungen[0].vorbereitet, f.vorbereitet);
        // The service setting and the constructor's third argument are both on here, yet MySQL and
        // SQLite still give a scrollable query.
        EXPECT_EQ(a.isForwardOnly(), f.vorwaerts);
        EXPECT_EQ(a.gib_sql(), QString("SELECT 1"));

        // Switched off on the open connection: b passes true as a did and is no longer forward
        // only, so the setting is not fixed when the connection opens.
        dienste.forward_only = false;
        CSqlAbfrage b(CQString("SELECT 2"), db.get(), true);
        EXPECT_FALSE(b.isForwardOnly());
        CSqlAbfrage c(CQString("SELECT 3"), db.get(), false);
        EXPECT_FALSE(c.isForwardOnly());

        // An empty statement: nothing is prepared, run or logged.
        aufzeichnung().anweisungen.clear();
        aufzeichnung().vorbereitet.clear();
        // Statements are logged from level 1 on, so at the default level 0 an empty log would
        // prove nothing.
        db->setze_sql_debug(3);
        CLogSammler log;
        CSqlAbfrage leer(CQString(""), db.get(), true);
        EXPECT_FALSE(leer.isActive());
        EXPECT_TRUE(aufzeichnung().anweisungen.isEmpty());
        EXPECT_TRUE(aufzeichnung().vorbereitet.isEmpty());
        EXPECT_TRUE(log.zeilen().empty());
    }
}

// Follows one secret value along two paths: the driver must receive it unchanged, while the log
// may show only its mask. Bound values also force preparation on MySQL, where plain text runs
// directly.
TEST_F(Abfrage, GebundeneWerteWerdenVorbereitetUndGebunden)
{
    CAufzeichnungsTreiberRegistrierung treiber("QMYSQL");
    auto db = offen_mit("QMYSQL", "gebunden", 1);
    CSqlFelder f;
    // The column is marked as secret before its name and value are appended. That mark is what
    // turns the password into '****' in the log line below.
    f.setze_geheime_spalte(CQString("kennwort"));
    schreibe_feld_int(true, f, CQString("id"), 7);
    f.haenge_spalte_an(CQString("kennwort"));
    // Passes three forms of one value: the placeholder for the SQL text, the raw value to bind and
    // a quoted literal.
    haenge_wert_an(true, f, CQString("?"), QString("Str3ng!"), CQString("'Str3ng!'"));
    CLogSammler log;
    // Both lists start with a separator, which mid(1) cuts off: ",id,kennwort" becomes
    // "id,kennwort" and ",?,?" becomes "?,?".
    CSqlAbfrage a(CQString("INSERT INTO nutzer (" + f.spalten().mid(1) + ") VALUES (" + f.werte().mid(1) + ")"),
                  f, db.get());
    EXPECT_TRUE(a.isActive());
    ASSERT_EQ(aufzeichnung().anweisungen.size(), 1);
    // This reference points into the recorder's list. Use it only until the next statement is
    // recorded, as a growing list may move its entries.
    const auto& anweisung = aufzeichnung().anweisungen[0];
    EXPECT_TRUE(anweisung.vorbereitet);  // also on MySQL
    EXPECT_EQ(anweisung.sql, QString("INSERT INTO nutzer (id,kennwort) VALUES (?,?)"));
    EXPECT_EQ(anweisung.werte, (QVariantList{7, QString("Str3ng!")}));
    EXPECT_TRUE(log.enthaelt("INSERT INTO nutzer (id,kennwort) VALUES (7,'****')")) << log.alles().toStdString();
    EXPECT_FALSE(log.alles().contains("Str3ng!"));

    // Prepared by hand and run twice with other values.
    CSqlAbfrage b(db.get());
    ASSERT_TRUE(b.prepare(CQString("UPDATE nutzer SET name=? WHERE id=?")));
    for (int id : {1, 2}) {
        // A fresh field list per run, filled in the order of the placeholders: name first, then
        // id.
        CSqlFelder w;
        w.binde(QString("n%1").arg(id));
        w.binde(id);
        b.binde_werte(w);
        EXPECT_TRUE(b.exec());
    }
    // The second binding must replace the first. Left-over values would show up here as n1 or as
    // more than two entries.
    EXPECT_EQ(aufzeichnung().anweisungen.last().werte, (QVariantList{QString("n2"), 2}));
}

TEST_F(Abfrage, ProtokollJeDebugstufe)
{
    CAufzeichnungsTreiberRegistrierung treiber("QSQLITE");
    // One canned row with two columns, returned for statements that begin with SELECT. It holds
    // for all three rounds of the loop.
    aufzeichnung().antworte("SELECT", {{"a<b", 2}});
    for (int stufe : {0, 1, 2}) {
        SCOPED_TRACE(stufe);
        auto db = offen_mit("QSQLITE", "protokoll", stufe);
        CLogSammler log;
        CSqlAbfrage a(CQString("SELECT x FROM t WHERE y < 3"), db.get());
        // The query must stand on a row before that row can be logged, as its values are read from
        // the current record.
        ASSERT_TRUE(a.next());
        // The second argument is the number of columns and each value is followed by ": :", so two
        // columns give "a<b: :2: :". With false as the last argument the row appears only from
        // level 2 on.
        db->protokolliere_sql_zeile(a, 2, false);
        EXPECT_EQ(log.enthaelt("SELECT x FROM t WHERE y &lt; 3"), stufe >= 1);
        EXPECT_EQ(log.enthaelt("a<b: :2: :"), stufe >= 2);
        log.leere();
        // With true the row is logged at each level, even 0. One column gives "a<b: :".
        db->protokolliere_sql_zeile(a, 1, true);
        ASSERT_EQ(log.zeilen().size(), 1u);
        EXPECT_EQ(log.zeilen()[0].second, QString("a<b: :"));
        EXPECT_EQ(log.zeilen()[0].first, 600);
    }
}

TEST_F(Abfrage, Fehlercode)
{
    CAufzeichnungsTreiberRegistrierung treiber("QOCI");
    // Failures are registered by the start of the statement, so the rest of the text, such as
    // ".nextval FROM dual;", need not be repeated.
    aufzeichnung().scheitere("SELECT \"X_SEQ\"", "ORA-02289: sequence does not exist");
    aufzeichnung().scheitere("SELECT kurz", "x");
    aufzeichnung().scheitere("SELECT ohne", "kein Doppelpunkt");
    auto db = offen_mit("QOCI", "fehlercode");
    CSqlAbfrage a(CQString("SELECT \"X_SEQ\".nextval FROM dual;"), db.get());
    EXPECT_FALSE(a.isActive());
    // The constructor applies the Oracle adaptation itself: the recorded text has lost its
    // semicolon. A failed statement is recorded too.
    EXPECT_EQ(aufzeichnung().anweisungen.last().sql, QString("SELECT \"X_SEQ\".nextval FROM dual"));
    // The code is the part of the driver's message before the colon: "ORA-02289: sequence does not
    // exist" gives "ORA-02289".
    EXPECT_EQ(db->gib_fehlercode(a), QString("ORA-02289"));
    CSqlAbfrage b(CQString("SELECT kurz"), db.get());
    // The one-character message "x" yields no code, just like the successful query d. An empty
    // code therefore does not prove success; isActive() tells that.
    EXPECT_EQ(db->gib_fehlercode(b), QString());
    CSqlAbfrage c(CQString("SELECT ohne"), db.get());
    // Without a colon the whole message is returned.
    EXPECT_EQ(db->gib_fehlercode(c), QString("kein Doppelpunkt"));
    CSqlAbfrage d(CQString("SELECT gut"), db.get());
    EXPECT_EQ(db->gib_fehlercode(d), QString());
}

// The row limits are not interchangeable in position: TOP follows SELECT, ROWNUM is a condition
// for WHERE, and LIMIT ends the statement. An unknown driver name gives an empty limit but still
// the common SUBSTR and Is Null forms.
TEST_F(Abfrage, FragmenteJeArt)
{
    struct Fall {
        const char* treiber;
        const char* substr;
        const char* isnull;
        const char* limit;
    } faelle[] = {
        {"QODBCM", "MID", "IsNull(a)", "TOP 10"},
        {"QOCI", "SUBSTR", "(a Is Null)", "(ROWNUM <= 10)"},
        {"QMYSQL", "SUBSTR", "(a Is Null)", "LIMIT 10"},
        {"QSQLITE", "SUBSTR", "(a Is Null)", "LIMIT 10"},
        {"QODBC", "SUBSTR", "(a Is Null)", "TOP 10"},
        {"QTDS7", "SUBSTR", "(a Is Null)", "TOP 10"},
        {"xyz", "SUBSTR", "(a Is Null)", ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.treiber);
        // Lives for one round only, so the next kind can reuse the same connection name.
        CCDataBase db(CQString(f.treiber), CQString("f"), CQString("fragmente"), false);
        EXPECT_EQ(db.gib_substr_funktion(), QString(f.substr));
        EXPECT_EQ(db.gib_ist_null(CQString("a")), QString(f.isnull));
        EXPECT_EQ(db.gib_zeilenlimit(10), QString(f.limit));
    }
    QSqlDatabase::removeDatabase("fragmente");
}

TEST_F(Abfrage, OhneVerbindungsobjektAufStandardverbindung)
{
    // Added without a name, this becomes Qt's default connection, which a query built without a
    // connection object falls back to.
    QSqlDatabase standard = QSqlDatabase::addDatabase("QSQLITE");
    standard.setDatabaseName(":memory:");
    ASSERT_TRUE(standard.open());
    {
        // The inner scope ends the query before the connection is removed below; Qt expects no
        // query to be in use at that point.
        CSqlAbfrage a;
        EXPECT_EQ(a.gib_verbindung(), nullptr);
        ASSERT_TRUE(a.prepare(CQString("SELECT 41+1;")));
        ASSERT_TRUE(a.exec());
        ASSERT_TRUE(a.next());
        EXPECT_EQ(a.value(0).toInt(), 42);
    }
    // Releases the last handle, since removeDatabase() warns while a copy of the connection still
    // exists.
    standard = QSqlDatabase();
    QSqlDatabase::removeDatabase(QSqlDatabase::defaultConnection);
}
