// Value getters of result rows and the date/time, text and NULL writers.

#include "foundation/db/ccdatabase.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "foundation/widgets/czeitvdn.h"
#include "tests/foundation/db/dbtesthilfen.h"
#include "tests/foundation/widgets/zeithilfen.h"
#include "tests/support/testhilfen.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QSqlError>

namespace {

using orvesta::test::DbZeiger;

// A connection of the kind; only its kind matters for these operations.
DbZeiger verbindung(const char* treiber, const char* name)
{
    // Each caller in this file passes its own name, so no two connections built here share one.
    return DbZeiger(new CCDataBase(CQString(treiber), CQString(name), CQString(name), false));
}

// Valid but null, and typed as text. A default QVariant() is invalid instead, so the two can take
// different paths through a getter's checks.
const QVariant kNull = QVariant(QVariant::String);

// A missing value has three answers: the plain getters give 0 or the caller's default, the raw
// ones (roh) the marker 99999999, and gib_int_oder_minus1 gives -1.
TEST(Werte, LeereUndNullWerte)
{
    auto db = verbindung("QSQLITE", "werte_null");
    // The untyped, the text and the integer null must be indistinguishable to the caller.
    for (const QVariant& wert : {QVariant(), kNull, QVariant(QVariant::Int)}) {
        EXPECT_EQ(db->gib_int(wert), 0);
        EXPECT_EQ(db->gib_int_roh(wert), 99999999);
        EXPECT_EQ(db->gib_int_oder_minus1(wert), -1);
        EXPECT_EQ(db->gib_double(wert), 0.0);
        EXPECT_EQ(db->gib_double_roh(wert), 99999999.0);
        // The second argument is the answer for a missing value. Both defaults are tried, since a
        // getter with a fixed result would pass one of the two lines.
        EXPECT_TRUE(db->gib_bool(wert, true));
        EXPECT_FALSE(db->gib_bool(wert, false));
        // The raw form returns a number, not a bool, because it needs a third result beside 0 and
        // 1.
        EXPECT_EQ(db->gib_bool_roh(wert), 99999999);
        EXPECT_FALSE(db->gib_x_flag(wert));
        EXPECT_TRUE(db->gib_zeit(wert) == CZeitVDN());
        EXPECT_TRUE(db->gib_datum_zeit(wert).isNull());
        EXPECT_EQ(db->gib_text(wert), QString());
    }
    // An empty text is no number.
    EXPECT_EQ(db->gib_int_roh(QVariant(QString(""))), 99999999);
    EXPECT_EQ(db->gib_double_roh(QVariant(QString(""))), 99999999.0);
    // Text that is no number counts as missing here, just like a null; the 7 below shows that a
    // real number passes unchanged.
    EXPECT_EQ(db->gib_int_oder_minus1(QVariant(QString("abc"))), -1);
    EXPECT_EQ(db->gib_int_oder_minus1(QVariant(7)), 7);
}

// The same text can be a different value depending on the driver the connection was built with, so
// each conversion is set against a driver that lacks it.
TEST(Werte, ZahlenJeArt)
{
    auto oracle = verbindung("QOCI8", "werte_ora");
    auto mssql = verbindung("QTDS7", "werte_mssql");
    auto access = verbindung("QODBCM", "werte_access");
    auto sqlite = verbindung("QSQLITE", "werte_sqlite");

    // Oracle numbers may arrive with a decimal comma. SQLite does not accept it, so the same
    // "12,5" ends as the marker 99999999 below.
    EXPECT_EQ(oracle->gib_double_roh(QVariant(QString("12,5"))), 12.5);
    // The fraction is cut off towards zero: 12,5 gives 12 and -7,9 gives -7. Rounding would give
    // -8 for the second.
    EXPECT_EQ(oracle->gib_int_roh(QVariant(QString("12,5"))), 12);
    EXPECT_EQ(oracle->gib_int_roh(QVariant(QString("-7,9"))), -7);
    EXPECT_EQ(sqlite->gib_double_roh(QVariant(QString("12,5"))), 99999999.0);

    // On this driver a blank inside the number is skipped, so "1 234.5" reads as 1234.5.
    EXPECT_EQ(mssql->gib_double_roh(QVariant(QString("1 234.5"))), 1234.5);
    // Trailing blanks are removed for QTDS7 only, not for SQLite. The flag below depends on it: "X
    // " counts as set because it is compared after trimming.
    EXPECT_EQ(mssql->gib_text(QVariant(QString("abc   "))), QString("abc"));
    EXPECT_EQ(sqlite->gib_text(QVariant(QString("abc   "))), QString("abc   "));
    EXPECT_TRUE(mssql->gib_x_flag(QVariant(QString("X  "))));

    // With QODBCM the text "0" is a missing value to the raw double getter, but not to the integer
    // getter. gib_double hides the difference, as it gives 0.0 either way. "0.5" shows that a
    // leading zero alone does not trigger this.
    EXPECT_EQ(access->gib_double_roh(QVariant(QString("0"))), 99999999.0);
    EXPECT_EQ(access->gib_double(QVariant(QString("0"))), 0.0);
    EXPECT_EQ(access->gib_int_roh(QVariant(QString("0"))), 0);
    EXPECT_EQ(access->gib_double_roh(QVariant(QString("0.5"))), 0.5);
    EXPECT_EQ(sqlite->gib_double_roh(QVariant(QString("0"))), 0.0);

    EXPECT_EQ(sqlite->gib_int_roh(QVariant(41)), 41);
    // The marker is not told apart from stored data: a column that really holds 99999999 reads as
    // missing, so gib_int gives 0.
    EXPECT_EQ(sqlite->gib_int(QVariant(99999999)), 0);
}

TEST(Werte, BoolUndSperrkennzeichen)
{
    auto db = verbindung("QSQLITE", "werte_bool");
    // This is not the usual rule that any number but zero is true: "2" is false, while "-1", "10"
    // and "100" are true.
    const std::vector<std::pair<const char*, bool>> faelle = {
        {"1", true}, {"-1", true}, {"10", true}, {"100", true},
        {"0", false}, {"2", false}, {"ja", false}, {"", false}};
    for (const auto& f : faelle) {
        // The default passed is the opposite of the expected result, so a getter that falls back
        // to it fails. For "" the default is true and the result still false: empty text is a
        // value here, unlike a null.
        EXPECT_EQ(db->gib_bool(QVariant(QString(f.first)), !f.second), f.second) << f.first;
        // Empty text gives 0 and not 99999999, which differs from gib_int_roh.
        EXPECT_EQ(db->gib_bool_roh(QVariant(QString(f.first))), f.second ? 1 : 0) << f.first;
    }
    EXPECT_TRUE(db->gib_x_flag(QVariant(QString("X"))));
    // The flag is an exact, case-sensitive comparison. "X " fails on SQLite because no blanks are
    // trimmed there.
    EXPECT_FALSE(db->gib_x_flag(QVariant(QString("x"))));
    EXPECT_FALSE(db->gib_x_flag(QVariant(QString("X "))));
}

TEST(Werte, OracleTextWirdRepariert)
{
    auto oracle = verbindung("QOCI8", "werte_ora_text");
    // This is "Grüße" with its UTF-8 bytes taken for Windows-1252 characters: ü is C3 BC, ß is C3
    // 9F, and byte 9F becomes U+0178 in that code page.
    const QString gelesen = QString("Gr") + QChar(0x00C3) + QChar(0x00BC) + QChar(0x00C3)
                            + QChar(0x0178) + "e";
    EXPECT_EQ(oracle->gib_text(QVariant(gelesen)), QString::fromUtf8("Grüße"));
    auto sqlite = verbindung("QSQLITE", "werte_sqlite_text");
    // The repair is tied to the Oracle driver; elsewhere the same characters are legitimate text
    // and must stay.
    EXPECT_EQ(sqlite->gib_text(QVariant(gelesen)), gelesen);
}

TEST(Werte, ZeitLiterale)
{
    // Declared before the connections, so it is destroyed after them at the end of the test.
    auto dienste = std::make_unique<orvesta::test::CTestDienste>();
    auto db = verbindung("QSQLITE", "werte_literal");
    const CZeitVDN zeit(5, 3, 2021, 7, 8, 9, 0);
    // Access gets the month before the day, so 5 March is 03/05, with blanks around the colons.
    EXPECT_EQ(db->gib_zeit_literal(zeit, eAccess), QString("#03/05/2021 07 : 08 : 09#"));
    EXPECT_EQ(db->gib_zeit_literal(zeit, eMySQL), QString("'2021-03-05 07:08:09'"));
    // Without a kind the connection's own is used, here SQLite.
    EXPECT_EQ(db->gib_zeit_literal(zeit), QString("'2021-03-05 07:08:09'"));
    EXPECT_EQ(db->gib_zeit_literal(zeit, eOracle),
              QString("TO_DATE('2021-03-05 07:08:09', 'YYYY-MM-DD HH24:MI:SS')"));
    EXPECT_EQ(db->gib_zeit_literal(zeit, eMSSQL), QString("'2021-03-05 07:08:09'"));
    // An unset time becomes a literal of zeros. The schreibe_feld_zeit writer treats the same
    // value differently and writes NULL.
    EXPECT_EQ(db->gib_zeit_literal(CZeitVDN(), eSQLite), QString("'0000-00-00 00:00:00'"));
    EXPECT_EQ(db->gib_zeit_literal(CZeitVDN(), eAccess), QString("#00/00/0000 00 : 00 : 00#"));

    auto mssql = verbindung("QTDS7", "werte_literal_mssql");
    // The format belongs to the connection and replaces the date part only; the time keeps its
    // form. The eMSSQL literal above has the ISO date because no format was set on that
    // connection.
    mssql->setze_datumsformat(CQString("dd.MM.yyyy"));
    EXPECT_EQ(mssql->gib_zeit_literal(zeit), QString("'05.03.2021 07:08:09'"));
}

TEST(Werte, MaskiereText)
{
    auto mysql = verbindung("QMYSQL", "werte_mask_mysql");
    auto sqlite = verbindung("QSQLITE", "werte_mask_sqlite");
    // MySQL reads a backslash in a string as an escape, so it is doubled along with the quote.
    // SQLite takes it literally, and doubling would change the stored text.
    EXPECT_EQ(mysql->maskiere_text(CQString("O'Neil\\x")), QString("O''Neil\\\\x"));
    EXPECT_EQ(sqlite->maskiere_text(CQString("O'Neil\\x")), QString("O''Neil\\x"));
}

// Each writer adds a placeholder; the value is bound and shown as literal.
TEST(Werte, SchreiberBindenWerte)
{
    auto mysql = verbindung("QMYSQL", "werte_schreib_mysql");
    CSqlFelder f;
    mysql->schreibe_feld_text(true, f, CQString("a"), 0, CQString("O'Neil\\"));
    // The number is the greatest length, with 0 for no limit: "abcdef" with 3 is bound as "abc".
    mysql->schreibe_feld_text(true, f, CQString("b"), 3, CQString("abcdef"));
    // The cut is made on the raw text, so "a'b" with 2 leaves "a'". The quote is doubled only for
    // display; masking before cutting could split the pair.
    mysql->schreibe_feld_text(true, f, CQString("c"), 2, CQString("a'b"));
    mysql->schreibe_feld_text(true, f, CQString("d"), 0, CQString(""));
    mysql->schreibe_feld_null(true, f, CQString("e"));
    EXPECT_EQ(f.spalten(), QString(",a,b,c,d,e"));
    // Five columns but three placeholders: empty text and NULL are written into the SQL itself and
    // bind nothing. The bound values must therefore follow the order of the question marks, not
    // that of the columns.
    EXPECT_EQ(f.werte(), QString(",?,?,?,NULL,NULL"));
    EXPECT_EQ(f.gib_werteliste(), QVariantList({"O'Neil\\", "abc", "a'"}));
    EXPECT_EQ(f.gib_anzeigetext(CQString("VALUES (?,?,?)")),
              QString("VALUES ('O''Neil\\\\','abc','a''')"));

    CSqlFelder u;
    // With false the writer builds assignments for an UPDATE: they all go into the column list,
    // and the value list stays empty.
    mysql->schreibe_feld_null(false, u, CQString("e"));
    mysql->schreibe_feld_text(false, u, CQString("t"), 0, CQString("x"));
    EXPECT_EQ(u.spalten(), QString(",e=NULL,t=?"));
    EXPECT_EQ(u.werte(), QString());
}

TEST(Werte, ZeitSchreiberJeArt)
{
    CZeitVDN zeit;
    // The 250 milliseconds make it visible which driver keeps the fraction.
    zeit.setze_werte(5, 3, 2021, 7, 8, 9, 250);
    struct SFall {
        const char* treiber;
        bool millisek;
        const char* text;
        const char* wert;
    };
    // Only Oracle heeds the millisecond flag, and function and value change together: TO_TIMESTAMP
    // with .250, or TO_DATE without a fraction. The other drivers bind whole seconds even when
    // asked for more.
    const SFall faelle[] = {
        {"QOCI8", true, ",TO_TIMESTAMP(?, 'YYYY-MM-DD HH24:MI:SS.FF3')", "2021-03-05 07:08:09.250"},
        {"QOCI8", false, ",TO_DATE(?, 'YYYY-MM-DD HH24:MI:SS')", "2021-03-05 07:08:09"},
        {"QTDS7", true, ",?", "2021-03-05 07:08:09"},
        {"QODBCM", true, ",?", "2021-03-05 07:08:09"},
        {"QMYSQL", true, ",?", "2021-03-05 07:08:09"},
        {"QSQLITE", true, ",?", "2021-03-05 07:08:09"},
    };
    int n = 0;
    for (const SFall& fall : faelle) {
        auto db = verbindung(fall.treiber, qPrintable(QString("werte_zeit_%1").arg(n++)));
        CSqlFelder f;
        db->schreibe_feld_zeit(true, f, CQString("z"), zeit, fall.millisek);
        EXPECT_EQ(f.werte(), QString(fall.text)) << fall.treiber;
        EXPECT_EQ(f.gib_werteliste(), QVariantList({QString(fall.wert)})) << fall.treiber;
    }
    auto oracle = verbindung("QOCI8", "werte_zeit_anzeige");
    CSqlFelder f;
    oracle->schreibe_feld_zeit(true, f, CQString("z"), zeit, false);
    // The display text also fills a placeholder that stands inside a function call.
    EXPECT_EQ(f.gib_anzeigetext(f.werte()),
              QString(",TO_DATE('2021-03-05 07:08:09', 'YYYY-MM-DD HH24:MI:SS')"));
}

TEST(Werte, ZeitTextWieQtsIsoForm)
{
    auto db = verbindung("QSQLITE", "werte_zeit_iso");
    // The cases sit where hand-made formatting goes wrong: years 5 and 999 need leading zeros, 999
    // milliseconds must be dropped and not rounded up, and year 10000 lies beyond the range of
    // Qt's ISO form.
    const QDateTime zeiten[] = {
        QDateTime(QDate(5, 1, 2), QTime(0, 0, 0)),      QDateTime(QDate(999, 12, 31), QTime(23, 59, 59)),
        QDateTime(QDate(2024, 2, 29), QTime(10, 5, 7)), QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59, 999)),
        QDateTime(QDate(10000, 1, 1), QTime(1, 2, 3)),
    };
    for (const QDateTime& zeit : zeiten) {
        CSqlFelder f;
        db->schreibe_feld_qdatetime(true, f, CQString("z"), zeit, false);
        const QString erwartet =
            zeit.date().toString(Qt::ISODate) + QLatin1Char(' ') + zeit.time().toString(Qt::ISODate);
        EXPECT_EQ(f.gib_werteliste(), QVariantList({erwartet})) << erwartet;
    }
}

// The parts of a day without a change of offset are written as they are;
// around the changes of the clock the value is the local date-time's.
TEST(Werte, ZeitWieIhreOrtszeitAuchAmTagDerUmstellung)
{
    // The cases rely on Central European clock changes: on 31 March 2024 02:00 jumps to 03:00, on
    // 27 October 2024 03:00 goes back to 02:00.
    CBerlinerZeit berlin;
    const CZeitVDN zeiten[] = {
        CZeitVDN(5, 3, 2021, 7, 8, 9, 250), CZeitVDN(31, 12, 2024, 23, 59, 59, 0),
        CZeitVDN(31, 3, 2024, 2, 30, 0, 0),  // in the spring gap
        CZeitVDN(31, 3, 2024, 1, 59, 0, 0),  CZeitVDN(31, 3, 2024, 3, 0, 0, 0),
        CZeitVDN(27, 10, 2024, 2, 30, 0, 0),  // the repeated hour
        CZeitVDN(1, 1, 1, 0, 0, 0, 0),       CZeitVDN(31, 12, 3000, 12, 0, 0, 0),
    };
    int n = 0;
    for (const char* treiber : {"QSQLITE", "QOCI8", "QTDS7"}) {
        auto db = verbindung(treiber, qPrintable(QString("werte_zeit_tag_%1").arg(n++)));
        for (const CZeitVDN& zeit : zeiten) {
            for (bool ms : {false, true}) {
                CSqlFelder ist;
                CSqlFelder soll;
                db->schreibe_feld_zeit(true, ist, CQString("z"), zeit, ms);
                // The reference takes the detour over a QDateTime, which settles times in the gap;
                // the direct writer must produce the same SQL and the same bound value.
                db->schreibe_feld_qdatetime(true, soll, CQString("z"), zeit.gib_qdatetime(), ms);
                const std::string name = std::string(treiber) + " " + zeit.gib_qdatetime().toString().toStdString();
                EXPECT_EQ(ist.werte(), soll.werte()) << name;
                EXPECT_EQ(ist.gib_werteliste(), soll.gib_werteliste()) << name;
            }
        }
    }
    EXPECT_TRUE(CZeitVDN(30, 3, 2024, 2, 30, 0, 0).ist_eindeutige_ortszeit());
    // The answer holds for the whole day: noon exists exactly once on both change days and is
    // still refused. That is stricter than needed, but it sends every time of such a day the
    // general way.
    EXPECT_FALSE(CZeitVDN(31, 3, 2024, 12, 0, 0, 0).ist_eindeutige_ortszeit());
    EXPECT_FALSE(CZeitVDN(27, 10, 2024, 12, 0, 0, 0).ist_eindeutige_ortszeit());
    CZeitVDN dreissigster_februar;
    dreissigster_februar.setze_werte(30, 2, 2024, 12, 0, 0, 0);
    EXPECT_FALSE(dreissigster_februar.ist_eindeutige_ortszeit());
}

// The stored text form is read by hand; every text gives what the general
// reading of its date-time gives.
TEST(Werte, GespeicherteZeittexteWieDieAllgemeineLesung)
{
    CBerlinerZeit berlin;
    auto db = verbindung("QSQLITE", "werte_zeit_text");
    // No results are listed, because the general reading supplies them. The texts cover both
    // stored lengths and near misses: impossible dates, hour 24, the spring gap, a leading blank,
    // a T, missing seconds, a short fraction and a letter among the digits.
    const char* texte[] = {
        "2024-02-29 10:05:07", "2024-02-29 10:05:07.250", "0005-01-02 00:00:00", "9999-12-31 23:59:59.999",
        "2021-02-31 00:00:00", "2024-13-01 00:00:00",     "2024-02-29 24:00:00", "2024-03-31 02:30:00",
        "2024-10-27 02:30:00", " 2024-02-29 10:05:07",    "2024-02-29T10:05:07", "2024-02-29 10:05",
        "2024-02-29 10:05:07.25", "2024-02-29 1a:05:07",  "",
    };
    for (const char* text : texte) {
        const QVariant wert{QString::fromLatin1(text)};
        const QDateTime allgemein = db->gib_datum_zeit(wert);
        const CZeitVDN erwartet = allgemein.isNull() ? CZeitVDN() : CZeitVDN(allgemein);
        EXPECT_TRUE(db->gib_zeit(wert) == erwartet) << text;
        // Compared on its own, so a lost fraction shows whatever the comparison operator takes
        // into account.
        EXPECT_EQ(db->gib_zeit(wert).gib_millisek(), erwartet.gib_millisek()) << text;
    }
}

TEST(Werte, UngueltigeZeitWirdNull)
{
    auto db = verbindung("QSQLITE", "werte_zeit_null");
    CZeitVDN einunddreissigster_februar;
    // setze_werte accepts the impossible date; it only turns into NULL when it is written.
    einunddreissigster_februar.setze_werte(31, 2, 2021, 0, 0, 0, 0);
    CSqlFelder f;
    db->schreibe_feld_zeit(true, f, CQString("a"), einunddreissigster_februar, false);
    db->schreibe_feld_zeit(true, f, CQString("b"), CZeitVDN(), false);
    // Written in UPDATE form into the same fields, so c adds an assignment to the columns and
    // nothing to the values.
    db->schreibe_feld_qdatetime(false, f, CQString("c"), QDateTime(), false);
    EXPECT_EQ(f.werte(), QString(",NULL,NULL"));
    EXPECT_EQ(f.spalten(), QString(",a,b,c=NULL"));
    EXPECT_EQ(f.gib_anzahl(), 0);
}

// Written through the writers and read back through the getters, on both
// real back ends.
class WerteBackend : public orvesta::test::ImTempVerzeichnis,
                     public ::testing::WithParamInterface<int> {};

TEST_P(WerteBackend, RundreiseUeberGebundeneWerte)
{
    ORVESTA_BACKEND(db, GetParam(), GetParam() == eMySQL ? "werte_rund_my" : "werte_rund_lite");
    // The query runs as it is constructed. A table left behind by an aborted run would make the
    // CREATE fail.
    CSqlAbfrage weg(CQString("DROP TABLE IF EXISTS werte_rund;"), db.get());
    CSqlAbfrage anlegen(
        CQString("CREATE TABLE werte_rund (id INT, t VARCHAR(50), z DATETIME, n VARCHAR(10));"),
        db.get());
    ASSERT_TRUE(anlegen.isActive()) << anlegen.lastError().text().toStdString();

    // Quote, backslash, semicolon and comment dashes would each upset a statement built by joining
    // text; bound, they must come back unchanged.
    const CQString text(QString::fromUtf8("O'Neil \\ \"; DROP TABLE werte_rund; -- äß"));
    CSqlFelder f;
    schreibe_feld_int(true, f, CQString("id"), 1);
    db->schreibe_feld_text(true, f, CQString("t"), 0, text);
    db->schreibe_feld_zeit(true, f, CQString("z"), CZeitVDN(5, 3, 2021, 7, 8, 9, 0), false);
    db->schreibe_feld_text(true, f, CQString("n"), 0, CQString(""));
    // Both lists begin with a comma, which mid(1) removes.
    const CQString sql("INSERT INTO werte_rund (" + f.spalten().mid(1) + ") VALUES ("
                       + f.werte().mid(1) + ");");
    CSqlAbfrage einfuegen(sql, f, db.get());
    ASSERT_TRUE(einfuegen.isActive()) << einfuegen.lastError().text().toStdString();

    CSqlAbfrage lesen(CQString("SELECT t, z, n FROM werte_rund WHERE id = 1;"), db.get());
    ASSERT_TRUE(lesen.next());
    EXPECT_EQ(db->gib_text(lesen.value(0)), text);
    const CZeitVDN zeit = db->gib_zeit(lesen.value(1));
    EXPECT_EQ(zeit.gib_tag(), 5);
    EXPECT_EQ(zeit.gib_monat(), 3);
    EXPECT_EQ(zeit.gib_jahr(), 2021);
    EXPECT_EQ(zeit.gib_sekunde(), 9);
    // The empty text was stored as NULL, so it does not come back as an empty string.
    EXPECT_TRUE(lesen.value(2).isNull());
    EXPECT_EQ(db->gib_int_roh(lesen.value(2)), 99999999);
    // Ends the open SELECT first; SQLite refuses to drop a table that is still being read.
    lesen.finish();

    CSqlAbfrage aufraeumen(CQString("DROP TABLE werte_rund;"), db.get());
}

INSTANTIATE_TEST_SUITE_P(Backends, WerteBackend, ::testing::Values(eSQLite, eMySQL),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == eMySQL ? "MariaDB" : "SQLite");
                         });

}  // namespace
