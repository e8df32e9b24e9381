// Record identifiers and long-text writes.

#include "foundation/db/ccdatabase.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/oracleumlaute.h"
#include "foundation/db/sqltexte.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "tests/foundation/db/aufzeichnungstreiber.h"
#include "tests/foundation/db/dbtesthilfen.h"
#include "tests/foundation/db/schema_testhilfen.h"
#include "tests/support/testhilfen.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QSqlError>

namespace {

using orvesta::test::aufzeichnung;
using orvesta::test::CAufzeichnungsTreiberRegistrierung;
using orvesta::test::CLogSammler;
using orvesta::test::CTestDienste;
using orvesta::test::DbZeiger;

// On SQL Server NeuerDatensatz computes the id as maximum plus one and writes the placeholder row
// itself. The recorded maximum 41 gives 42, the same 42 is bound to the INSERT, and einfuegen
// turns false because no insert is left for the caller.
TEST(DatensatzText, SqlServerHoechsteIdPlusEins)
{
    SAufgezeichnet db("QTDS7", "QODBC", "ds_mssql");
    // An answer is a list of rows, each a list of column values, so the inner braces hold one row
    // with one column.
    aufzeichnung().antworte("SELECT max(id) FROM t;", {{41}});
    int id = 0;
    bool einfuegen = true;
    EXPECT_EQ(db->NeuerDatensatz(CQString("t"), CQString("id"), id, einfuegen), QString());
    EXPECT_EQ(id, 42);
    EXPECT_FALSE(einfuegen);
    ASSERT_EQ(ausgefuehrt(), QStringList({"SELECT max(id) FROM t;", "INSERT INTO t (id) VALUES (?);"}));
    EXPECT_EQ(aufzeichnung().anweisungen.last().werte, QVariantList({42}));
    EXPECT_FALSE(db->hat_automatische_id(CQString("t")));

    // The caller's last id is never handed out again.
    id = 42;
    // The recorded maximum is still 41, because the INSERT went to a recording driver and changed
    // no table. Maximum plus one would be 42 again, which equals the id passed in, so the result
    // moves on to 43. The id parameter is therefore input as well as output.
    EXPECT_EQ(db->NewRecordId(CQString("t"), CQString("id"), id), QString());
    EXPECT_EQ(id, 43);
}

TEST(DatensatzText, FehlerBeimMaximum)
{
    SAufgezeichnet db("QTDS7", "QODBC", "ds_mssql_fehler");
    aufzeichnung().scheitere("SELECT max(id)", "Invalid object name");
    int id = 5;
    bool einfuegen = true;
    EXPECT_EQ(db->NeuerDatensatz(CQString("t"), CQString("id"), id, einfuegen),
              QString("Fehler beim Zugriff auf Datenbanktabelle"));
    // After a failed maximum both output parameters keep what the caller put in, so a caller has
    // to look at the returned text before using the id.
    EXPECT_EQ(id, 5);
    EXPECT_TRUE(einfuegen);  // not set
    // The INSERT is not attempted once the maximum cannot be read.
    EXPECT_EQ(ausgefuehrt().size(), 1);
}

// Oracle draws the id from a sequence whose quoted name is the upper-case table name plus _SEQ. No
// row is written on this path: einfuegen goes from false to true, which hands the INSERT to the
// caller, the reverse of the SQL Server path.
TEST(DatensatzText, OracleAusDerSequenz)
{
    SAufgezeichnet db("QOCI8", "QOCI", "ds_ora");
    aufzeichnung().antworte("SELECT \"STOERUNG_SEQ\".nextval FROM dual", {{7}});
    int id = 0;
    bool einfuegen = false;
    EXPECT_EQ(db->NeuerDatensatz(CQString("stoerung"), CQString("id"), id, einfuegen), QString());
    EXPECT_EQ(id, 7);
    EXPECT_TRUE(einfuegen);
    EXPECT_EQ(ausgefuehrt(), QStringList({"SELECT \"STOERUNG_SEQ\".nextval FROM dual"}));
    EXPECT_TRUE(db->hat_automatische_id(CQString("stoerung")));
}

// No answer is registered here, so the sequence query succeeds but yields no row. That case has
// its own message naming the table, distinct from the text for a failed statement.
TEST(DatensatzText, OracleOhneZeile)
{
    SAufgezeichnet db("QOCI8", "QOCI", "ds_ora_leer");
    int id = 0;
    EXPECT_EQ(db->NewRecordId(CQString("t"), CQString("id"), id),
              QString("Tabelle t: Neue Record-ID kann nicht ermittelt werden"));
}

// This overload of NewRecordId takes a complete SELECT in place of a key column and returns the
// value as text. Its return value cannot carry an error: an empty string stands for both "no row"
// and "not Oracle", and the log tells the reason in the first case.
TEST(DatensatzText, StoerungsnummerNurFuerOracle)
{
    SAufgezeichnet ora("QOCI8", "QOCI", "ds_nummer_ora");
    aufzeichnung().antworte("SELECT nummer", {{QString("4711")}});
    EXPECT_EQ(ora->NewRecordId(CQString("t"), CQString("SELECT nummer FROM x")), QString("4711"));

    CLogSammler log;
    EXPECT_EQ(ora->NewRecordId(CQString("t"), CQString("SELECT leer FROM x")), QString());
    EXPECT_TRUE(log.enthaelt("Tabelle t: Störungsnummer aus SQL-Statement kann nicht ermittelt werden"));

    // The record is expected to start afresh with this connection: the two Oracle statements above
    // must not show up in the check that SQL Server ran nothing.
    SAufgezeichnet mssql("QTDS7", "QODBC", "ds_nummer_mssql");
    EXPECT_EQ(mssql->NewRecordId(CQString("t"), CQString("SELECT nummer FROM x")), QString());
    EXPECT_TRUE(ausgefuehrt().isEmpty());
}

// The memo limit cuts a long text before it is bound. The call still returns no error when it
// cuts, so the log line and the gekuerzt flag are the signs of lost text: 5000 letters against a
// limit of 4000 leave 4000.
TEST(DatensatzText, LangtextGrenzenSqlServer)
{
    CTestDienste dienste;
    SAufgezeichnet db("QTDS7", "QODBC", "ds_blob_mssql");
    const QString lang(5000, QChar('a'));
    dienste.settings["Mssql/MemoLimit"] = 4000;
    bool gekuerzt = false;
    {
        // The collector lives in its own block, so the message looked for belongs to this one
        // write.
        CLogSammler log;
        EXPECT_EQ(db->update_blob(CQString(lang), CQString("t"), CQString("txt"), CQString("id"), 9,
                                  &gekuerzt),
                  QString());
        EXPECT_TRUE(log.enthaelt("Text des Datenfeldes txt in t (Id 9) auf 4000 Zeichen gekürzt"))
            << log.alles().toStdString();
    }
    EXPECT_TRUE(gekuerzt);
    // Text and id travel as bound values in the order of the placeholders; the statement text
    // stays the same whatever is written.
    ASSERT_EQ(ausgefuehrt(), QStringList({"UPDATE t SET txt=? WHERE id=?"}));
    EXPECT_EQ(aufzeichnung().anweisungen.last().werte,
              QVariantList({QString(4000, QChar('a')), 9}));

    // Exactly at the limit: whole.
    db->update_blob(CQString(QString(4000, QChar('a'))), CQString("t"), CQString("txt"),
                    CQString("id"), 9, &gekuerzt);
    // The flag was left true by the write before, so a write that cuts nothing has to reset it to
    // false.
    EXPECT_FALSE(gekuerzt);
    EXPECT_EQ(aufzeichnung().anweisungen.last().werte.first().toString().size(), 4000);

    // A character outside the BMP at the limit is left out whole.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    // Qt counts UTF-16 units, and this character takes two. With 3999 letters in front, the text
    // has 4001 units, and a plain cut at 4000 would leave half a surrogate pair at the end; the
    // cut moves back to 3999.
    ASSERT_EQ(emoji.size(), 2);
    db->update_blob(CQString(QString(3999, QChar('a')) + emoji), CQString("t"), CQString("txt"),
                    CQString("id"), 9, &gekuerzt);
    EXPECT_TRUE(gekuerzt);
    EXPECT_EQ(aufzeichnung().anweisungen.last().werte.first().toString(), QString(3999, QChar('a')));

    // The new setting takes effect on the connection already in use, so the limit must not be kept
    // from the first write. Zero means no limit at all, not a limit of zero characters.
    dienste.settings["Mssql/MemoLimit"] = 0;
    db->update_blob(CQString(lang), CQString("t"), CQString("txt"), CQString("id"), 9, &gekuerzt);
    EXPECT_FALSE(gekuerzt);
    EXPECT_EQ(aufzeichnung().anweisungen.last().werte.first().toString().size(), 5000);
}

// The replacement switch is global state that outlives a test. TearDown puts it back to E_NEIN
// also after a failed assertion, so a test that turned it on cannot change what later tests write.
class OracleUmlaute : public ::testing::Test {
protected:
    void TearDown() override { gib_sv_oracle_umlaute_ersetzen().setze_wert(E_NEIN); }
    // The one bound text of the last statement.
    static QString geschrieben() { return aufzeichnung().anweisungen.last().werte.first().toString(); }
};

// Two conditions must hold for the replacement: the switch is on and the connection is not marked
// as Oracle 8. The same word is written with the switch off, with it on, and with it on but the
// connection marked, and the middle case alone changes the text.
TEST_F(OracleUmlaute, ErsetzungNurMitSchalterUndUnicodeTreiber)
{
    SAufgezeichnet db("QOCI8", "QOCI", "ds_ora_umlaute");
    ASSERT_FALSE(db->ist_oracle8());
    const CQString strasse(QString::fromUtf8("Straße"));

    db->update_blob(strasse, CQString("t"), CQString("txt"), CQString("id"), 1);
    EXPECT_EQ(geschrieben(), QString::fromUtf8("Straße"));

    gib_sv_oracle_umlaute_ersetzen().setze_wert(E_JA);
    ASSERT_TRUE(ist_oracle_umlaute_ersetzen());
    db->update_blob(strasse, CQString("t"), CQString("txt"), CQString("id"), 1);
    // The UTF-8 bytes of ß are C3 and 9F. Each is written as the character that Windows-1252 gives
    // that byte, U+00C3 and U+0178, so six characters become seven.
    EXPECT_EQ(geschrieben(), QString("Stra") + QChar(0x00C3) + QChar(0x0178) + "e");
    EXPECT_EQ(geschrieben().size(), 7);
    // repariere_utf8_text is the inverse used for reading: what was written must come back as the
    // original word.
    EXPECT_EQ(repariere_utf8_text(CQString(geschrieben())), strasse);

    // The euro sign matters here because it takes three UTF-8 bytes where the umlauts take two,
    // and the trailing " x" is plain ASCII that has to pass unchanged. The round trip is checked,
    // not the written form.
    const CQString alle(QString::fromUtf8("äöüÄÖÜß´§²³µ€ x"));
    db->update_blob(alle, CQString("t"), CQString("txt"), CQString("id"), 1);
    EXPECT_EQ(repariere_utf8_text(CQString(geschrieben())), alle);

    // The switch is still on at this point, so it is the Oracle 8 mark that stops the replacement.
    db->setze_oracle8(true);
    db->update_blob(strasse, CQString("t"), CQString("txt"), CQString("id"), 1);
    EXPECT_EQ(geschrieben(), QString::fromUtf8("Straße"));
}

// The limit of 2000 applies to the text after the replacement. Counted before it, the first text
// has exactly 2000 characters and would seem to fit, although 2003 would be sent.
TEST_F(OracleUmlaute, VarcharGrenzeNachDerErsetzung)
{
    CTestDienste dienste;
    dienste.settings["Oracle/LOBtype"] = "VARCHAR";
    SAufgezeichnet db("QOCI8", "QOCI", "ds_ora_varchar");
    gib_sv_oracle_umlaute_ersetzen().setze_wert(E_JA);
    // 1997 letters and three ß: 2003 characters after the replacement. The
    // second ß would be split at 2000: the cut comes before it.
    const CQString text(QString(1997, QChar('a')) + QString::fromUtf8("ßßß"));
    bool gekuerzt = false;
    db->update_blob(text, CQString("t"), CQString("txt"), CQString("id"), 1, &gekuerzt);
    EXPECT_TRUE(gekuerzt);
    // One character below the limit: 1997 letters plus the two characters of the first ß. A cut at
    // exactly 2000 would keep half of the second ß, which could not be turned back when read.
    EXPECT_EQ(geschrieben().size(), 1999);
    EXPECT_EQ(repariere_utf8_text(CQString(geschrieben())),
              QString(1997, QChar('a')) + QString::fromUtf8("ß"));

    // 1998 letters and one ß: exactly 2000, nothing cut.
    db->update_blob(CQString(QString(1998, QChar('a')) + QString::fromUtf8("ß")), CQString("t"),
                    CQString("txt"), CQString("id"), 1, &gekuerzt);
    EXPECT_FALSE(gekuerzt);
    EXPECT_EQ(geschrieben().size(), 2000);
}

// ---------------------------------------------------------------------------
// Real back ends

class DatensatzBackend : public orvesta::test::ImTempVerzeichnis,
                         public ::testing::WithParamInterface<int> {
protected:
    const char* name() const { return GetParam() == eMySQL ? "ds_my" : "ds_lite"; }
    // The id column has no automatic numbering, so NeuerDatensatz takes the path of maximum plus
    // one on both back ends. Dropping first makes the helper usable on a database that still holds
    // the table from an earlier run.
    void neu(CCDataBase* db, const char* tabelle)
    {
        CSqlAbfrage(CQString(QString("DROP TABLE IF EXISTS %1;").arg(tabelle)), db);
        CSqlAbfrage anlegen(
            CQString(QString("CREATE TABLE %1 (id INT PRIMARY KEY, txt TEXT);").arg(tabelle)), db);
        // A failing ASSERT leaves this helper but not the test that called it; the test goes on
        // and fails further down.
        ASSERT_TRUE(anlegen.isActive()) << anlegen.lastError().text().toStdString();
    }
    // A missing row returns a marker text instead of an empty QVariant. Otherwise it would look
    // like a stored NULL, and the isNull check after writing an empty text would pass with no row
    // there.
    QVariant lies(CCDataBase* db, const char* tabelle, int id)
    {
        CSqlFelder f;
        f.binde(id);
        CSqlAbfrage abfrage(CQString(QString("SELECT txt FROM %1 WHERE id = ?;").arg(tabelle)), f, db);
        return abfrage.next() ? abfrage.value(0) : QVariant(QStringLiteral("<keine Zeile>"));
    }
};

TEST_P(DatensatzBackend, NeueIdsUndPlatzhalterzeile)
{
    ORVESTA_BACKEND(db, GetParam(), name());
    neu(db.get(), "ds_ids");

    int id = 0;
    bool einfuegen = true;
    EXPECT_EQ(db->NeuerDatensatz(CQString("ds_ids"), CQString("id"), id, einfuegen), QString());
    EXPECT_EQ(id, 1);  // empty table: NULL read as 0
    EXPECT_FALSE(einfuegen);

    // The row 41 makes a gap after id 1, so the next id shows that the maximum counts and not the
    // number of rows. The id is set back to 0 first because the passed-in value takes part in the
    // result.
    CSqlAbfrage(CQString("INSERT INTO ds_ids (id) VALUES (41);"), db.get());
    id = 0;
    EXPECT_EQ(db->NeuerDatensatz(CQString("ds_ids"), CQString("id"), id, einfuegen), QString());
    EXPECT_EQ(id, 42);
    // NeuerDatensatz has already inserted the row, which is why einfuegen is false and the caller
    // has an UPDATE to do, not an INSERT.
    EXPECT_EQ(db->gib_anzahl_records(CQString("ds_ids"), false, CQString("WHERE id = ?"), {42}), 1);

    // The maximum is 42 and would give 43, which the caller already has, so 44 comes out.
    // NewRecordId reserves nothing in the table.
    id = 43;
    EXPECT_EQ(db->NewRecordId(CQString("ds_ids"), CQString("id"), id), QString());
    EXPECT_EQ(id, 44);

    // Invalid names never reach the statement.
    CLogSammler log;
    // A refused name yields the same text as a failed database access, so a caller cannot tell the
    // two apart by the return value.
    EXPECT_EQ(db->NeuerDatensatz(CQString("ds_ids; DROP TABLE ds_ids"), CQString("id"), id, einfuegen),
              QString("Fehler beim Zugriff auf Datenbanktabelle"));
    // The three rows are 1, 41 and 42. The count shows both that the table survived and that
    // NewRecordId wrote no row for 44.
    EXPECT_EQ(db->gib_anzahl_records(CQString("ds_ids"), false, CQString()), 3);
}

TEST_P(DatensatzBackend, LangtextSchreiben)
{
    ORVESTA_BACKEND(db, GetParam(), name());
    neu(db.get(), "ds_blob");
    CSqlAbfrage(CQString("INSERT INTO ds_blob (id, txt) VALUES (1, 'alt');"), db.get());

    // The third text holds an apostrophe, a backslash, a double quote and a statement of its own.
    // It comes back unchanged because the value is bound and not pasted into the SQL.
    const std::vector<QString> texte = {
        "x", "ab", QString::fromUtf8("O'Neil \\ \"; DROP TABLE ds_blob; -- äß€"), QString(3000, 'z')};
    for (const QString& text : texte) {
        EXPECT_EQ(db->update_blob(CQString(text), CQString("ds_blob"), CQString("txt"),
                                  CQString("id"), 1),
                  QString());
        EXPECT_EQ(lies(db.get(), "ds_blob", 1).toString(), text) << text.left(20).toStdString();
    }
    EXPECT_EQ(db->update_blob(CQString(""), CQString("ds_blob"), CQString("txt"), CQString("id"), 1),
              QString());
    // An empty text is stored as NULL, so a reader of the column cannot tell a text that was
    // emptied from one that was never set.
    EXPECT_TRUE(lies(db.get(), "ds_blob", 1).isNull());

    CLogSammler log;
    // The two failures have different texts: a well-formed but unknown column fails in
    // preparation, while a name that is no identifier gives the update message.
    EXPECT_EQ(db->update_blob(CQString("abc"), CQString("ds_blob"), CQString("gibtsnicht"),
                              CQString("id"), 1),
              QString("Fehler bei Vorbereitung des Datenfeldes gibtsnicht in ds_blob"));
    EXPECT_EQ(db->update_blob(CQString("abc"), CQString("ds_blob"), CQString("txt'"), CQString("id"), 1),
              QString("Fehler beim Update des Datenfeldes txt' in ds_blob"));
}

// The id and long-text statements are prepared once per connection and run
// again with new values; a closed and reopened connection, or a table
// dropped under them, prepares them anew.
TEST_P(DatensatzBackend, AnweisungenBleibenVorbereitet)
{
    ORVESTA_BACKEND(db, GetParam(), name());
    neu(db.get(), "ds_wieder");
    // Starting from id 0 leaves the table's maximum as the sole source of the result. Because each
    // call also inserts its row, repeated calls count up without any further setup.
    const auto neue_id = [&] {
        int id = 0;
        bool einfuegen = true;
        EXPECT_EQ(db->NeuerDatensatz(CQString("ds_wieder"), CQString("id"), id, einfuegen), QString());
        return id;
    };
    // The counter is compared with this starting value, so preparations made while the connection
    // and table were set up do not matter.
    const int vorher = db->gib_anzahl_vorbereitungen();
    EXPECT_EQ(neue_id(), 1);
    EXPECT_EQ(db->gib_anzahl_vorbereitungen(), vorher + 2);  // SELECT max, INSERT
    for (int erwartet : {2, 3, 4})
        EXPECT_EQ(neue_id(), erwartet);
    for (const char* text : {"eins", "zwei"})
        EXPECT_EQ(db->update_blob(CQString(text), CQString("ds_wieder"), CQString("txt"), CQString("id"), 3),
                  QString());
    EXPECT_EQ(lies(db.get(), "ds_wieder", 3).toString(), QString("zwei"));
    // Four new ids and two long-text writes cost three preparations: SELECT max, INSERT and
    // UPDATE. The query run by lies in between does not raise the counter.
    EXPECT_EQ(db->gib_anzahl_vorbereitungen(), vorher + 3);

    // Closed behind the object's back and opened again.
    db->gib_qsqldatabase().close();
    // Statements prepared on the closed connection cannot be run any more. The ids going on at 5
    // show that they were prepared again and that the rows are still there.
    ASSERT_TRUE(db->pruefe_verbindung(true, QString()));
    EXPECT_EQ(neue_id(), 5);
    EXPECT_EQ(db->update_blob(CQString("drei"), CQString("ds_wieder"), CQString("txt"), CQString("id"), 5),
              QString());
    EXPECT_EQ(lies(db.get(), "ds_wieder", 5).toString(), QString("drei"));

    // A table gone fails the statement; a new one of that name takes it.
    CLogSammler log;
    CSqlAbfrage(CQString("DROP TABLE ds_wieder;"), db.get());
    int id = 0;
    bool einfuegen = true;
    // The kept statement refers to a table that no longer exists; the failure comes back as the
    // usual error text.
    EXPECT_EQ(db->NeuerDatensatz(CQString("ds_wieder"), CQString("id"), id, einfuegen),
              QString("Fehler beim Zugriff auf Datenbanktabelle"));
    neu(db.get(), "ds_wieder");
    EXPECT_EQ(neue_id(), 1);
    // One row means that the INSERT, too, works on the new table after the failure, not just the
    // SELECT that delivered id 1.
    EXPECT_EQ(db->gib_anzahl_records(CQString("ds_wieder"), false, CQString()), 1);
}

// Inside the scope an SQLite connection binds and runs the statement through
// its own handle and stores what the Qt path stores; a failed run changes
// nothing and leaves the report to the Qt path. Other kinds, and statements
// outside the scope, take the Qt path.
TEST_P(DatensatzBackend, DirekteAnweisungen)
{
    ORVESTA_BACKEND(db, GetParam(), name());
    // Both back ends run the same calls; this flag turns the expected answer of fuehre_direkt_aus
    // from true to false.
    const bool sqlite = GetParam() == eSQLite;
    CSqlAbfrage(CQString("DROP TABLE IF EXISTS ds_direkt;"), db.get());
    // In SQLite w has no declared type, so a value keeps the storage class it was bound with. A
    // TEXT column would turn numbers into text and hide a difference between the two paths. In
    // each row weg tells which path wrote it, 1 for Qt and 2 for the direct one, and n is the
    // index of the value.
    CSqlAbfrage anlegen(CQString(sqlite ? "CREATE TABLE ds_direkt (weg INT, n INT, w, PRIMARY KEY (weg, n));"
                                        : "CREATE TABLE ds_direkt (weg INT, n INT, w TEXT, PRIMARY KEY (weg, n));"),
                        db.get());
    ASSERT_TRUE(anlegen.isActive()) << anlegen.lastError().text().toStdString();
    // The list covers the kinds of QVariant that need separate handling: a null variant, a null
    // string and an empty string, 4000000000, which does not fit a signed 32-bit integer, a
    // negative number beyond 32 bits, bytes with a zero inside, and times with milliseconds.
    std::vector<QVariant> werte = {
        QVariant(),
        QVariant(QString()),
        QVariant(QString("")),
        QVariant(QString::fromUtf8("äöü € 'x' \"y\"")),
        QVariant(42),
        QVariant(true),
        QVariant(2.5),
        QVariant(4000000000u),
        QVariant(-(static_cast<qlonglong>(1) << 40)),
        QVariant(static_cast<qulonglong>(7)),
        QVariant(QByteArray("a\0b", 3)),
        QVariant(QDateTime(QDate(2024, 3, 5), QTime(6, 7, 8, 9))),
        QVariant(QDate(2024, 3, 5)),
        QVariant(QTime(6, 7, 8, 9)),
    };
    if (sqlite) {
        werte.insert(werte.end(), {
            // SQLite: UTF-16 edges (the last one- and two-byte and the first
            // three-byte characters), a pair of surrogates, a lone one, an
            // inner NUL, a byte-order mark first, and a long text.
            QVariant(QString::fromUtf16(u"\x7f\x80\u07ff\u0800\uffff")),
            QVariant(QString::fromUtf8("Stufe \xF0\x9F\x98\x80 Ende")),
            QVariant(QString(QChar(0xD800)) + QStringLiteral("x")),
            QVariant(QString::fromUtf16(u"a\0b", 3)),
            QVariant(QString::fromUtf16(u"\ufeffBOM")),
            QVariant(QString(3000, QChar(0x00e4))),
            QVariant(QStringLiteral("kurz")),
        });
    }
    const int anzahl = static_cast<int>(werte.size());
    const CQString sql("INSERT INTO ds_direkt (weg, n, w) VALUES (?, ?, ?);");
    // The order of binding must follow the column list of the INSERT, because the placeholders
    // have no names.
    const auto felder = [](int weg, int n, const QVariant& w) {
        CSqlFelder f;
        f.binde(QVariant(weg));
        f.binde(QVariant(n));
        f.binde(w);
        return f;
    };
    // No CDirekteAnweisungen object exists yet, so the call declines on SQLite as well. A false
    // result means the caller still has to run the statement the other way.
    EXPECT_FALSE(db->fuehre_direkt_aus(sql, felder(0, 0, QVariant(1)), nullptr));
    {
        // The direct path is open for as long as this object lives, and its destructor at the end
        // of the block closes it again.
        const CDirekteAnweisungen direkt(db.get());
        for (int n = 0; n < anzahl; ++n) {
            SCOPED_TRACE(n);
            CSqlAbfrage* abfrage = nullptr;
            ASSERT_TRUE(db->fuehre_vorbereitet_aus(sql, felder(1, n, werte[n]), abfrage));
            // The start value -1 shows whether the count was written: a run on SQLite sets it to 1
            // changed row, a declined call leaves it alone.
            int geaendert = -1;
            EXPECT_EQ(db->fuehre_direkt_aus(sql, felder(2, n, werte[n]), &geaendert), sqlite);
            EXPECT_EQ(geaendert, sqlite ? 1 : -1);
        }
        if (sqlite) {
            // A row that is there already: not written, the Qt path reports it.
            EXPECT_FALSE(db->fuehre_direkt_aus(sql, felder(2, 0, QVariant(9)), nullptr));
            CLogSammler log;
            CSqlAbfrage* abfrage = nullptr;
            // The same insert through Qt fails too, but it hands back the query object, and that
            // carries the error. This is why the direct path may stay silent about its own
            // failure.
            EXPECT_FALSE(db->fuehre_vorbereitet_aus(sql, felder(2, 0, QVariant(9)), abfrage));
            ASSERT_NE(abfrage, nullptr);
            EXPECT_TRUE(abfrage->lastError().isValid());
        }
        // Too few values.
        CSqlFelder zwei;
        zwei.binde(QVariant(5));
        zwei.binde(QVariant(0));
        // Two values for three placeholders are refused before anything is stored; weg 5 must have
        // no row at the end.
        EXPECT_FALSE(db->fuehre_direkt_aus(sql, zwei, nullptr));
        // Reopened within the scope: prepared anew on the new handle.
        db->schliesse_datenbank();
        ASSERT_TRUE(db->pruefe_verbindung(true, QString()));
        EXPECT_EQ(db->fuehre_direkt_aus(sql, felder(3, 0, QVariant(5)), nullptr), sqlite);
    }
    // The scope has ended, so the call declines again even though the statement ran directly a
    // moment ago.
    EXPECT_FALSE(db->fuehre_direkt_aus(sql, felder(4, 0, QVariant(1)), nullptr));
    if (!sqlite)
        return;
    // A query that fails yields -1, which cannot be mistaken for a count of no rows.
    const auto zaehle = [&](const char* bedingung) {
        CSqlAbfrage q(CQString(QString("SELECT count(*) FROM ds_direkt WHERE %1;").arg(bedingung)), db.get());
        return q.next() ? q.value(0).toInt() : -1;
    };
    EXPECT_EQ(zaehle("weg = 2"), anzahl);
    // The rejected duplicate tried to put 9 into this row; it must still hold the NULL from the
    // first write.
    EXPECT_EQ(zaehle("weg = 2 AND n = 0 AND w IS NULL"), 1);
    // These are the calls that had to decline: before the scope, after it, and with too few
    // values.
    EXPECT_EQ(zaehle("weg IN (0, 4, 5)"), 0);
    EXPECT_EQ(zaehle("weg = 3"), 1);
    // The join pairs the Qt row and the direct row of the same value. typeof compares the storage
    // class, and quote makes the content visible: it shows bytes as hexadecimal digits and turns
    // NULL into the word NULL, where joining a bare NULL with || would make the whole expression
    // NULL.
    CSqlAbfrage vergleich(CQString("SELECT a.n, typeof(a.w) || ':' || quote(a.w), typeof(b.w) || ':' || quote(b.w) "
                                   "FROM ds_direkt a JOIN ds_direkt b ON a.n = b.n "
                                   "WHERE a.weg = 1 AND b.weg = 2 ORDER BY a.n;"),
                          db.get());
    int zeilen = 0;
    while (vergleich.next()) {
        ++zeilen;
        EXPECT_EQ(vergleich.value(2).toString(), vergleich.value(1).toString()) << vergleich.value(0).toInt();
    }
    // Without this count the loop would also pass if the join returned no rows.
    EXPECT_EQ(zeilen, anzahl);
}

// Several texts of one statement keep their own values, also when a longer
// or shorter text takes a place in the next run.
TEST(DatensatzDirekt, TexteEinerAnweisungBleibenGetrennt)
{
    ORVESTA_BACKEND(db, eSQLite, "ds_lite");
    CSqlAbfrage(CQString("DROP TABLE IF EXISTS ds_texte;"), db.get());
    CSqlAbfrage anlegen(CQString("CREATE TABLE ds_texte (weg INT, n INT, a TEXT, b TEXT, c TEXT);"), db.get());
    ASSERT_TRUE(anlegen.isActive()) << anlegen.lastError().text().toStdString();
    // Five hundred units in UTF-16 become 1500 bytes in UTF-8, so a size taken from the number of
    // characters would be too small.
    const QString lang(500, QChar(0x20ac));
    // The rows are arranged so that a place changes its length from run to run. The first text
    // goes from "eins" to 1500 bytes, then to "x", to "ä" and to a null string; leftovers of an
    // earlier run would show up in a later one.
    const struct {
        QString a, b, c;
    } faelle[] = {
        {QStringLiteral("eins"), QStringLiteral("zwei"), QStringLiteral("drei")},
        {lang, QStringLiteral("b"), lang + QStringLiteral("c")},
        {QStringLiteral("x"), lang, QString()},
        {QString::fromUtf8("ä"), QString(), QString::fromUtf8("\xF0\x9F\x98\x80")},
        {QString(), QStringLiteral("y"), QStringLiteral("z")},
    };
    const CQString sql("INSERT INTO ds_texte (weg, n, a, b, c) VALUES (?, ?, ?, ?, ?);");
    const auto felder = [](int weg, int n, const QString& a, const QString& b, const QString& c) {
        CSqlFelder f;
        f.binde(QVariant(weg));
        f.binde(QVariant(n));
        for (const QString* t : {&a, &b, &c})
            f.binde(QVariant(*t));
        return f;
    };
    {
        const CDirekteAnweisungen direkt(db.get());
        int n = 0;
        for (const auto& f : faelle) {
            SCOPED_TRACE(n);
            CSqlAbfrage* abfrage = nullptr;
            ASSERT_TRUE(db->fuehre_vorbereitet_aus(sql, felder(1, n, f.a, f.b, f.c), abfrage));
            EXPECT_TRUE(db->fuehre_direkt_aus(sql, felder(2, n, f.a, f.b, f.c), nullptr));
            ++n;
        }
    }
    // quote puts apostrophes around each text, so the joined string also reveals a text that
    // slipped into the neighbouring column.
    CSqlAbfrage vergleich(CQString("SELECT a.n, quote(a.a) || quote(a.b) || quote(a.c), "
                                   "quote(b.a) || quote(b.b) || quote(b.c) "
                                   "FROM ds_texte a JOIN ds_texte b ON a.n = b.n "
                                   "WHERE a.weg = 1 AND b.weg = 2 ORDER BY a.n;"),
                          db.get());
    int zeilen = 0;
    while (vergleich.next()) {
        ++zeilen;
        EXPECT_EQ(vergleich.value(2).toString(), vergleich.value(1).toString()) << vergleich.value(0).toInt();
    }
    EXPECT_EQ(zeilen, static_cast<int>(std::size(faelle)));
}

// Each TEST_P of the fixture runs once per back end. The lambda supplies the suffix of the test
// name, which GoogleTest requires to be unique and free of special characters.
INSTANTIATE_TEST_SUITE_P(Backends, DatensatzBackend, ::testing::Values(eSQLite, eMySQL),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == eMySQL ? "MariaDB" : "SQLite");
                         });

// MariaDB: ids of AUTO_INCREMENT tables come from the database.
TEST(DatensatzMariaDB, AutoIncrementUndPlatzhalter)
{
    ORVESTA_BACKEND(db, eMySQL, "ds_auto");
    CSqlAbfrage(CQString("DROP TABLE IF EXISTS ds_auto;"), db.get());
    CSqlAbfrage(CQString("DROP TABLE IF EXISTS ds_nur_id;"), db.get());
    CSqlAbfrage(CQString("CREATE TABLE ds_auto (id INT AUTO_INCREMENT PRIMARY KEY, name VARCHAR(10));"),
                db.get());
    CSqlAbfrage(CQString("CREATE TABLE ds_nur_id (id INT AUTO_INCREMENT PRIMARY KEY);"), db.get());
    // This map names, for a table, the column that the placeholder row is inserted with, since the
    // id itself is left to the database.
    db->gib_dummyspalten()["ds_auto"] = "name";
    db->gib_dummyspalten()["ds_nur_id"] = "xxxx";

    int id = 0;
    bool einfuegen = true;
    EXPECT_TRUE(db->hat_automatische_id(CQString("ds_auto")));
    EXPECT_EQ(db->NeuerDatensatz(CQString("ds_auto"), CQString("id"), id, einfuegen), QString());
    EXPECT_EQ(id, 1);
    EXPECT_FALSE(einfuegen);
    EXPECT_EQ(db->NeuerDatensatz(CQString("ds_auto"), CQString("id"), id, einfuegen), QString());
    EXPECT_EQ(id, 2);

    // The placeholder "xxxx" is no column: nothing runs, the error is reported.
    CLogSammler log;
    id = 0;
    einfuegen = true;
    EXPECT_EQ(db->NeuerDatensatz(CQString("ds_nur_id"), CQString("id"), id, einfuegen),
              QString("Fehler beim Anlegen eines Datensatzes"));
    // The id stays as it was, but einfuegen is false even after this error. That differs from a
    // failed maximum, where the flag is left untouched, so the flag alone does not tell whether a
    // row exists.
    EXPECT_EQ(id, 0);
    EXPECT_FALSE(einfuegen);
    EXPECT_FALSE(log.enthaelt("xxxx"));  // no statement with it, no SQL error
    EXPECT_TRUE(log.enthaelt("ds_nur_id"));
    EXPECT_EQ(db->gib_anzahl_records(CQString("ds_nur_id"), false, CQString()), 0);

    CSqlAbfrage(CQString("DROP TABLE ds_auto;"), db.get());
    CSqlAbfrage(CQString("DROP TABLE ds_nur_id;"), db.get());
}

}  // namespace
