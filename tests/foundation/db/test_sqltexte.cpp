// Statement builder with bound values, the SQL error report and the UTF-8
// repair.

#include "foundation/core/cfehler.h"
#include "foundation/core/zahlformat.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "foundation/steuer/dezimaltrennzeichen.h"
#include "tests/foundation/db/dbtesthilfen.h"
#include "tests/support/testhilfen.h"

#include <QSqlError>
#include <QTextCodec>

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

using orvesta::test::CLogSammler;

TEST(Statementbau, InsertUndUpdateMitPlatzhaltern)
{
    // Insert mode fills two parallel lists, the columns and the values. Every entry brings its own
    // leading comma, so whoever builds a statement cuts the first one off with mid(1).
    CSqlFelder insert;
    schreibe_feld_int(true, insert, CQString("A"), 5);
    schreibe_feld_bool(true, insert, CQString("B"), true);
    EXPECT_EQ(insert.spalten(), QString(",A,B"));
    EXPECT_EQ(insert.werte(), QString(",?,?"));
    // The boolean is bound as the string "1", so it shows in quotes, while the integer shows bare.
    EXPECT_EQ(insert.gib_anzeigetext(insert.werte()), QString(",5,'1'"));
    EXPECT_EQ(insert.gib_werteliste(), (QVariantList{5, QString("1")}));

    // Update mode puts the placeholder next to its column, as in "A=?", and leaves the value list
    // empty. The display text is therefore made from spalten() here.
    CSqlFelder update;
    schreibe_feld_int(false, update, CQString("A"), 5);
    schreibe_feld_bool(false, update, CQString("B"), true);
    EXPECT_EQ(update.spalten(), QString(",A=?,B=?"));
    EXPECT_TRUE(update.werte().isEmpty());
    EXPECT_EQ(update.gib_anzeigetext(update.spalten()), QString(",A=5,B='1'"));
}

TEST(Statementbau, FeldschreiberJeWert)
{
    // The cases fix which inputs turn into NULL. 99999999 means empty for the double and uint
    // writers, unless the uint writer gets true as its last argument; the int writer knows no such
    // marker and binds it as a number. For bool3, 0 and 1 are values and 5 becomes NULL.
    struct Fall {
        const char* name;
        std::function<void(CSqlFelder&)> schreibe;
        const char* gezeigt;  // what the value shows as
        // False means that NULL stands in the statement text itself and nothing is bound, so the
        // number of values stays equal to the number of "?".
        bool gebunden;
    } faelle[] = {
        {"bool false", [](CSqlFelder& f) { schreibe_feld_bool(true, f, CQString("c"), false); }, "'0'", true},
        {"bool3 1", [](CSqlFelder& f) { schreibe_feld_bool3(true, f, CQString("c"), 1); }, "'1'", true},
        {"bool3 0", [](CSqlFelder& f) { schreibe_feld_bool3(true, f, CQString("c"), 0); }, "'0'", true},
        {"bool3 5", [](CSqlFelder& f) { schreibe_feld_bool3(true, f, CQString("c"), 5); }, "NULL", false},
        {"double leer", [](CSqlFelder& f) { schreibe_feld_double(true, f, CQString("c"), 99999999.0); }, "NULL", false},
        {"double klein", [](CSqlFelder& f) { schreibe_feld_double(true, f, CQString("c"), 0.0005); }, "5.000000E-04", true},
        {"double", [](CSqlFelder& f) { schreibe_feld_double(true, f, CQString("c"), -12.5); }, "-12.500000", true},
        {"double null", [](CSqlFelder& f) { schreibe_feld_double(true, f, CQString("c"), 0.0); }, "0.000000", true},
        {"uint leer", [](CSqlFelder& f) { schreibe_feld_uint(true, f, CQString("c"), 99999999u); }, "NULL", false},
        {"uint als Zahl", [](CSqlFelder& f) { schreibe_feld_uint(true, f, CQString("c"), 99999999u, true); }, "99999999", true},
        {"uint", [](CSqlFelder& f) { schreibe_feld_uint(true, f, CQString("c"), 7u); }, "7", true},
        {"int leer", [](CSqlFelder& f) { schreibe_feld_int(true, f, CQString("c"), 99999999); }, "99999999", true},
        {"x ja", [](CSqlFelder& f) { schreibe_feld_x(true, f, CQString("c"), true); }, "'X'", true},
        {"x nein", [](CSqlFelder& f) { schreibe_feld_x(true, f, CQString("c"), false); }, "NULL", false},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        CSqlFelder f;
        fall.schreibe(f);
        EXPECT_EQ(f.spalten(), QString(",c"));
        EXPECT_EQ(f.werte(), QString(fall.gebunden ? ",?" : ",NULL"));
        EXPECT_EQ(f.gib_anzahl(), fall.gebunden ? 1 : 0);
        EXPECT_EQ(f.gib_anzeigetext(f.werte()), QString(",") + fall.gezeigt);
    }
}

// The bound number is the one its shown text reads as, the text printf's
// with six places (exponential below 0.001).
TEST(Statementbau, DoubleGebundenWieGezeigt)
{
    const struct {
        // The notation depends on the value before rounding: 0.00099999995 is below 0.001 and so
        // shows as 1.000000E-03, although it rounds to 0.001.
        double wert;
        const char* gezeigt;
    } faelle[] = {
        {0.1, "0.100000"},
        {2.0000005, "2.000001"},
        {1234.5678904999, "1234.567890"},
        {-0.0004999996, "-4.999996E-04"},
        {0.00099999995, "1.000000E-03"},
        {1e-300, "1.000000E-300"},
        {-0.0, "-0.000000"},
        {123456789012.25, "123456789012.250000"},
        {1e50, "100000000000000007629769841091887003294964970946560.000000"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.gezeigt);
        CSqlFelder f;
        schreibe_feld_double(true, f, CQString("c"), fall.wert);
        EXPECT_EQ(f.gib_anzeigetext(f.werte()), QString(",") + fall.gezeigt);
        // Stops the test here if nothing was bound, because at(0) needs a non-empty list.
        ASSERT_EQ(f.gib_werteliste().size(), 1);
        const double gebunden = f.gib_werteliste().at(0).toDouble();
        // Compares with the parsed text, not with the input: 2.0000005 is bound as 2.000001, so
        // the database gets exactly the number that the display text shows.
        EXPECT_EQ(gebunden, QString(fall.gezeigt).toDouble());
        // -0.0 == 0.0 holds in C++, so the comparison above would not notice a lost sign.
        EXPECT_EQ(std::signbit(gebunden), std::signbit(fall.wert));
    }
    // Past 1e50 and not finite: bound as ftoa's replacement text reads.
    for (const double wert : {2e50, std::numeric_limits<double>::infinity()}) {
        CSqlFelder f;
        schreibe_feld_double(true, f, CQString("c"), wert);
        const QString text = QString::fromStdString(ftoa(wert, 0, 6, 2, 0.0, "0.0", 0, 0));
        const double gebunden = f.gib_werteliste().at(0).toDouble();
        const double erwartet = text.toDouble();
        // NaN is unequal to itself, so the case where both sides are NaN needs its own test.
        EXPECT_TRUE(gebunden == erwartet || (std::isnan(gebunden) && std::isnan(erwartet)));
    }
}

TEST(Statementbau, DoubleMitPunktAuchBeiKomma)
{
    // Asks for a comma as decimal separator. In SQL text a comma would split 2,25 into two values,
    // so number and text must keep the point.
    CDezimaltrennzeichenWechsel komma(',');
    CSqlFelder f;
    schreibe_feld_double(true, f, CQString("d"), 2.25);
    EXPECT_EQ(f.gib_anzeigetext(f.werte()), QString(",2.250000"));
    EXPECT_DOUBLE_EQ(f.gib_werteliste().at(0).toDouble(), 2.25);
    EXPECT_EQ(gib_dezimal_trennzeichen(), '.');  // the separator stays "."
}

TEST(Statementbau, AnzeigetextUndGeheimeSpalten)
{
    CSqlFelder f;
    f.setze_geheime_spalte(CQString("kennwort"));
    f.haenge_spalte_an(CQString("name"));
    // The call gets no column name; the value belongs to the column added just before it. That is
    // how the value after "kennwort" gets masked and the one after "name" does not.
    haenge_wert_an(true, f, CQString("?"), QString("O'Neil"), gib_sql_literal(QString("O'Neil")));
    f.haenge_spalte_an(CQString("kennwort"));
    haenge_wert_an(true, f, CQString("?"), QString("s3cret"), CQString("'s3cret'"));
    // Binds a value without a column, as a WHERE condition needs it. It comes third and so fills
    // the third placeholder.
    f.binde(42);
    // The quoted '?' is no placeholder and uses up no value, so "id=?" gets 42. The "--" has no
    // such effect: a placeholder behind it is still replaced.
    const CQString sql("INSERT INTO t (name,kennwort) VALUES (?,?) -- '?' bleibt; id=?");
    EXPECT_EQ(f.gib_anzeigetext(sql),
              QString("INSERT INTO t (name,kennwort) VALUES ('O''Neil','****') -- '?' bleibt; id=42"));
    // The last argument lifts the masking; the one before it is the index of the first value to
    // use.
    EXPECT_TRUE(f.gib_anzeigetext(sql, 0, true).contains("'s3cret'"));
    // Starting at index 2 only 42 is left: x takes it, and y finds no further value and keeps its
    // "?".
    EXPECT_EQ(f.gib_anzeigetext(CQString("x=? y=?"), 2), QString("x=42 y=?"));
    EXPECT_TRUE(f.hat_geheime_werte());
    EXPECT_EQ(f.gib_literale(), (QStringList{"'O''Neil'", "'****'", "42"}));
    // With the flag set each backslash is doubled, for databases such as MySQL that by default
    // read it as an escape character inside a literal.
    EXPECT_EQ(gib_sql_literal(QString("a\\b"), true), QString("'a\\\\b'"));
    // An invalid QVariant becomes the bare word NULL, without quotes.
    EXPECT_EQ(gib_sql_literal(QVariant()), QString("NULL"));
    f.leere();
    EXPECT_EQ(f.gib_anzahl(), 0);
    EXPECT_TRUE(f.spalten().isEmpty());
}

class SqlFehler : public orvesta::test::ImTempVerzeichnis {};

TEST_F(SqlFehler, DreiZeilenMitMaskiertemBefehl)
{
    QSqlDatabase::addDatabase("QSQLITE", "sqlfehler").setDatabaseName(":memory:");
    {
        // QSqlDatabase::database() opens the connection while fetching it, so no open() is needed.
        // The handle and the queries live in this inner block because removeDatabase() below
        // expects that nothing uses the connection any more.
        QSqlDatabase db = QSqlDatabase::database("sqlfehler");
        QSqlQuery q(db);
        EXPECT_FALSE(q.exec("SELECT * FROM fehlt WHERE a < 3"));
        CLogSammler log;
        zeige_sql_fehler(q, CQString("SELECT * FROM fehlt WHERE a < 3"), funktion_klasse(),
                         CQString("lies"), CQString("fehlt"));
        EXPECT_TRUE(log.enthaelt("SQL-Fehler: no such table: fehlt")) << log.alles().toStdString();
        // The log holds HTML, so the "<" of the statement arrives as "&lt;".
        EXPECT_TRUE(log.enthaelt("SQL-Befehl: SELECT * FROM fehlt WHERE a &lt; 3"));
        EXPECT_TRUE(log.enthaelt("lies: Fehler beim Zugriff auf Tabelle fehlt"));

        // Without an error text and without a row: "???"; secret values hidden.
        log.leere();
        // This query was never executed, so its lastError() carries no text.
        QSqlQuery leer(db);
        CSqlFelder werte;
        werte.setze_geheime_spalte(CQString("pw"));
        werte.haenge_spalte_an(CQString("pw"));
        haenge_wert_an(false, werte, CQString("?"), QString("geheim"), CQString("'geheim'"));
        // In update mode spalten() is ",pw=?". mid(3) drops ",pw" and leaves "=?", which gives
        // "UPDATE t SET pw=?" with one bound value for the one placeholder.
        zeige_sql_fehler(leer, CQString("UPDATE t SET pw") + werte.spalten().mid(3), werte,
                         funktion_klasse(), CQString("schreibe"), CQString("t"));
        EXPECT_TRUE(log.enthaelt("SQL-Fehler: ???"));
        EXPECT_TRUE(log.enthaelt("SQL-Befehl: UPDATE t SET pw='****'")) << log.alles().toStdString();
        EXPECT_FALSE(log.enthaelt("geheim"));
    }
    QSqlDatabase::removeDatabase("sqlfehler");
}

// Values that would break a statement built from literals arrive unchanged.
class GebundeneWerte : public orvesta::test::ImTempVerzeichnis,
                       public ::testing::WithParamInterface<int> {};

TEST_P(GebundeneWerte, InsertUndUpdateAufEchterDatenbank)
{
    ORVESTA_BACKEND(db, GetParam(), "gebunden" + QString::number(GetParam()));
    // The parameter in the table name keeps the backends from using the same table name.
    const QString tabelle = "t_gebunden_" + QString::number(GetParam());
    // Constructing a CSqlAbfrage already runs the statement. The result is ignored here, since
    // this only clears away a table left by an earlier run.
    CSqlAbfrage(CQString("DROP TABLE IF EXISTS " + tabelle), db.get());
    CSqlAbfrage anlegen(CQString("CREATE TABLE " + tabelle
                                 + " (id INT, txt VARCHAR(100), wert DOUBLE, flag CHAR(1), x CHAR(1))"),
                        db.get());
    ASSERT_TRUE(anlegen.isActive()) << anlegen.lastError().text().toStdString();

    // Pasted between quotes, the first apostrophe would end the literal, and on MariaDB the
    // backslash would also change the meaning of the quote after it. The text can only come back
    // unchanged if it travels as a bound value.
    const QString boese = "O'Neil\\'); DROP TABLE " + tabelle + "; --";
    CSqlFelder f;
    schreibe_feld_int(true, f, CQString("id"), 1);
    f.haenge_spalte_an(CQString("txt"));
    haenge_wert_an(true, f, CQString("?"), boese, gib_sql_literal(boese));
    schreibe_feld_double(true, f, CQString("wert"), 0.0005);
    schreibe_feld_bool(true, f, CQString("flag"), true);
    schreibe_feld_x(true, f, CQString("x"), false);
    // Without their first comma the lists read "id,txt,wert,flag,x" and "?,?,?,?,NULL": five
    // columns but four bound values, because x is false.
    const CQString insert("INSERT INTO " + tabelle + " (" + f.spalten().mid(1) + ") VALUES ("
                          + f.werte().mid(1) + ")");
    CSqlAbfrage einfuegen(insert, f, db.get());
    ASSERT_TRUE(einfuegen.isActive()) << einfuegen.lastError().text().toStdString();

    CSqlFelder u;
    schreibe_feld_double(false, u, CQString("wert"), 99999999.0);
    schreibe_feld_x(false, u, CQString("x"), true);
    // Must come after the field writers, since values fill placeholders in order. "wert" became
    // NULL and binds nothing, so "X" goes to x and 1 to the id of the WHERE clause.
    u.binde(1);
    CSqlAbfrage aendern(CQString("UPDATE " + tabelle + " SET " + u.spalten().mid(1) + " WHERE id=?"),
                        u, db.get());
    ASSERT_TRUE(aendern.isActive()) << aendern.lastError().text().toStdString();

    CSqlAbfrage lesen(CQString("SELECT txt, wert, flag, x FROM " + tabelle), db.get());
    // value() can only be read once next() has moved onto a row.
    ASSERT_TRUE(lesen.next()) << lesen.lastError().text().toStdString();
    EXPECT_EQ(lesen.value(0).toString(), boese);
    // The insert had stored 0.0005, so NULL here proves that the update reached the row.
    EXPECT_TRUE(lesen.value(1).isNull());
    EXPECT_EQ(lesen.value(2).toString(), QString("1"));
    EXPECT_EQ(lesen.value(3).toString(), QString("X"));
    CSqlAbfrage(CQString("DROP TABLE " + tabelle), db.get());
}

INSTANTIATE_TEST_SUITE_P(Backends, GebundeneWerte, ::testing::Values(int(eSQLite), int(eMySQL)),
                         [](const auto& info) { return info.param == eMySQL ? "MariaDB" : "SQLite"; });

TEST(Utf8Reparatur, BeispielUndUnveraenderteTexte)
{
    // UTF-8 bytes read as Windows-1252: ü is C3 BC and turns into U+00C3 U+00BC. ß is C3 9F, and
    // byte 9F is U+0178 in that code page, hence the odd last character.
    const QString kaputt = QString("Gr") + QChar(0x00C3) + QChar(0x00BC) + QChar(0x00C3)
                           + QChar(0x0178) + "e";
    EXPECT_EQ(repariere_utf8_text(CQString(kaputt)), QString("Grüße"));
    EXPECT_EQ(repariere_utf8_text(CQString("Strasse 1 <ok>")), QString("Strasse 1 <ok>"));
    EXPECT_EQ(repariere_utf8_text(CQString()), QString());
    // A marker character at the very end is kept.
    EXPECT_EQ(repariere_utf8_text(CQString(QString("ab") + QChar(0x00C3))),
              QString("ab") + QChar(0x00C3));
    // U+00E2 U+201A stands for the bytes E2 82, the first two of the three that make up "€". For
    // this cut-off sequence the first character is dropped and the second stays.
    EXPECT_EQ(repariere_utf8_text(CQString(QString("x") + QChar(0x00E2) + QChar(0x201A))),
              QString("x") + QChar(0x201A));
}

TEST(Utf8Reparatur, UmkehrDerOracleErsetzung)
{
    QTextCodec* cp1252 = QTextCodec::codecForName("Windows-1252");
    // The loop calls through this pointer, so a Qt build without the codec has to stop the test
    // here.
    ASSERT_NE(cp1252, nullptr);
    // All of these take two bytes in UTF-8 except "€", which takes three, so both sequence lengths
    // are covered.
    const QString zeichen = QString::fromUtf8("äöüÄÖÜß´§²³µ€");
    for (const QChar c : zeichen) {
        // Damages the character the way a wrong reading would: "€" is E2 82 AC and comes out as
        // the three characters "â‚¬".
        const QString gelesen = cp1252->toUnicode(QString(c).toUtf8());
        // The letters around it show that the repair takes neither too few nor too many
        // characters.
        EXPECT_EQ(repariere_utf8_text(CQString("a" + gelesen + "b")), "a" + QString(c) + "b")
            << QString(c).toStdString();
    }
}
