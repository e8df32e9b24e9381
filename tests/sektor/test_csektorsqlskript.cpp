/*
 * Checks how a sector SQL script is cut into statements and how those statements are run. The
 * first test needs no database and compares the splitter's output with a table of cases. The
 * others share a fixture that runs each case on SQLite and on MariaDB: it opens a named
 * connection, creates a table with the single row 1='alt' and installs two callbacks, one for the
 * administrator check and one for the user's consent. Tests set the fixture's flags, run a script,
 * then compare the result and read the table back. The callbacks are static in CSektorSqlSkript,
 * so TearDown has to reset them.
 */
#include "sektor/csektorsqlskript.h"

#include "foundation/einstellungen/anmeldung.h"
#include "tests/support/testhilfen.h"
#include "users/anmeldung/cuserman.h"

#include <QSqlDatabase>
#include <QRegularExpression>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <string>

namespace {

// Flattens the statements to "line:text|", so one string comparison covers count, order, line
// number and text.
std::string texte(const std::vector<SSektorSqlBefehl>& befehle)
{
    std::string s;
    for (const auto& b : befehle) s += std::to_string(b.zeile) + ":" + b.text.toStdString() + "|";
    return s;
}

TEST(SektorSqlZerlegung, KommentareTexteUndTransaktionsbefehle)
{
    struct Fall {
        const char* skript;
        const char* erwartet;
    };
    const Fall faelle[] = {
        {"", ""},
        {"-- nur Kommentar\n  ! alt\n# auch\n\n", ""},
        {"SELECT 1;SELECT 2", "1:SELECT 1|1:SELECT 2|"},
        // A statement may span lines; ";" in texts and names does not end it.
        {"\nUPDATE t\n SET a = 'x;y'\n WHERE b = \"c;d\";", "2:UPDATE t\n SET a = 'x;y'\n WHERE b = \"c;d\"|"},
        // "commit" inside a name or a text is not a statement.
        {"UPDATE commit_log SET txt = 'commit';\nCOMMIT;\ncommit work ;", "1:UPDATE commit_log SET txt = 'commit'|"},
        {"START TRANSACTION;\nINSERT INTO t VALUES (1);\nBEGIN;ROLLBACK;", "2:INSERT INTO t VALUES (1)|"},
        {"INSERT INTO t VALUES ('It''s;', 'a\\';b');", "1:INSERT INTO t VALUES ('It''s;', 'a\\';b')|"},
        {"SELECT 1 /* ; */ -- ;\n, 2;", "1:SELECT 1   \n, 2|"},
        {"SELECT `a;b` FROM t", "1:SELECT `a;b` FROM t|"},
        // An unclosed text runs to the end: one statement that will fail.
        {"UPDATE t SET a = 'offen;\nDELETE FROM t;", "1:UPDATE t SET a = 'offen;\nDELETE FROM t;|"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(texte(zerlege_sektor_sql_skript(QString::fromUtf8(f.skript))), f.erwartet) << f.skript;
}

// The runner on SQLite and on the private MariaDB.
class SektorSqlSkript : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        // Qt keeps connections under their names, so each database kind gets its own.
        fname = QStringLiteral("sektorsqlskript_") + GetParam();
        // Tests run side by side on the shared server: a table of their own.
        ftabelle = QStringLiteral("sk_") +
                   QString::fromUtf8(::testing::UnitTest::GetInstance()->current_test_info()->name())
                       .replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")), QStringLiteral("_"));
        if (std::string(GetParam()) == "mariadb") {
            ORVESTA_BRAUCHT_MARIADB(zugang);
            (void)zugang;
            std::string fehler;
            // A failed ASSERT in SetUp skips the test body, but TearDown still runs and must cope
            // with a half-built fixture.
            ASSERT_TRUE(orvesta::test::oeffne_mariadb(fname, &fehler)) << fehler;
        } else {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), fname);
            db.setDatabaseName(fverz.qpfad(QStringLiteral("skript.sqlite")));
            ASSERT_TRUE(db.open());
        }
        QSqlQuery q(db());
        // A run that was aborted may have left the table behind on the server; without the DROP
        // the CREATE below would fail.
        q.exec(t(QStringLiteral("DROP TABLE IF EXISTS sektor_skript")));
        ASSERT_TRUE(q.exec(t(QStringLiteral("CREATE TABLE sektor_skript (id INTEGER, txt VARCHAR(40))"))));
        ASSERT_TRUE(q.exec(t(QStringLiteral("INSERT INTO sektor_skript VALUES (1, 'alt')"))));
        // The callbacks capture the fixture and read its flags when called, so a test can change
        // fadmin or fja after SetUp.
        CSektorSqlSkript::setze_adminpruefung([this] { return fadmin; });
        CSektorSqlSkript::setze_frage([this](const QString& vorschau) {
            // Keeping the preview also records that the question was asked: an empty fvorschau
            // means it was not.
            fvorschau = vorschau;
            return fja;
        });
    }
    void TearDown() override
    {
        // Both callbacks hold a pointer to this fixture, which is destroyed after the test; left
        // in place they would dangle.
        CSektorSqlSkript::setze_adminpruefung({});
        CSektorSqlSkript::setze_frage({});
        // The connection may be absent if SetUp stopped early.
        if (QSqlDatabase::contains(fname)) {
            {
                // The inner block ends the query's life before the connection is closed and
                // removed. Qt warns and breaks the remaining queries if a connection is removed
                // while still in use.
                QSqlQuery q(db());
                q.exec(t(QStringLiteral("DROP TABLE IF EXISTS sektor_skript")));
            }
            QSqlDatabase::database(fname).close();
        }
        QSqlDatabase::removeDatabase(fname);
    }
    // The "false" keeps Qt from opening a closed connection on its own, so a failed open stays
    // visible.
    QSqlDatabase db() const { return QSqlDatabase::database(fname, false); }
    // The SQL text with the test's table in place of "sektor_skript".
    QString t(const QString& sql) const { return QString(sql).replace(QStringLiteral("sektor_skript"), ftabelle); }
    // Gives the table as "id=txt;" per row, sorted by id, so that the order does not depend on the
    // database.
    std::string inhalt() const
    {
        QSqlQuery q(db());
        q.exec(t(QStringLiteral("SELECT id, txt FROM sektor_skript ORDER BY id")));
        std::string s;
        while (q.next()) s += q.value(0).toString().toStdString() + "=" + q.value(1).toString().toStdString() + ";";
        return s;
    }

    orvesta::test::TempArbeitsverzeichnis fverz;
    QString fname;
    QString ftabelle;
    bool fadmin = true;
    bool fja = true;
    QString fvorschau;
};

// The script holds two statements to run: the comment and COMMIT drop out, while the "commit;"
// inside the text neither splits nor removes the UPDATE. The preview shows exactly the statements
// that will run.
TEST_P(SektorSqlSkript, AllesInEinerTransaktion)
{
    const CSektorSqlSkript skript(QStringLiteral("Gas"));
    const auto e = skript.fuehre_text_aus(
        t(QStringLiteral("-- Pflege\nUPDATE sektor_skript SET txt = 'commit;neu' WHERE id = 1;\n"
                         "INSERT INTO sektor_skript VALUES (2, 'zwei');\nCOMMIT;")),
        db());
    EXPECT_TRUE(e.ausgefuehrt) << e.bericht.toStdString();
    EXPECT_EQ(e.anzahl, 2);
    EXPECT_EQ(fvorschau, t(QStringLiteral("SQL:UPDATE sektor_skript SET txt = 'commit;neu' WHERE id = 1\n"
                                          "SQL:INSERT INTO sektor_skript VALUES (2, 'zwei')\n")));
    EXPECT_TRUE(e.bericht.startsWith(QStringLiteral("Ausgeführt:UPDATE")));
    EXPECT_EQ(inhalt(), "1=commit;neu;2=zwei;");
}

// The first two statements succeed before the third hits a missing table, so finding only "1=alt;"
// shows that they were rolled back. CREATE TABLE names no engine, so on MariaDB this relies on a
// default engine with transactions.
TEST_P(SektorSqlSkript, FehlerNimmtAllesZurueck)
{
    const CSektorSqlSkript skript(QStringLiteral("Gas"));
    const auto e = skript.fuehre_text_aus(t(QStringLiteral("UPDATE sektor_skript SET txt = 'weg';\n"
                                                           "INSERT INTO sektor_skript VALUES (3, 'drei');\n"
                                                           "INSERT INTO gibt_es_nicht VALUES (1);\n"
                                                           "DELETE FROM sektor_skript;")),
                                          db());
    EXPECT_FALSE(e.ausgefuehrt);
    EXPECT_EQ(e.fehlerzeile, 3);
    EXPECT_TRUE(e.bericht.contains(QStringLiteral("Fehler:INSERT INTO gibt_es_nicht")));
    EXPECT_EQ(inhalt(), "1=alt;");
}

TEST_P(SektorSqlSkript, OhneAdministratorUndOhneZustimmungNichts)
{
    const CSektorSqlSkript skript(QStringLiteral("Gas"));
    fadmin = false;
    auto e = skript.fuehre_text_aus(t(QStringLiteral("DELETE FROM sektor_skript;")), db());
    EXPECT_FALSE(e.ausgefuehrt);
    EXPECT_TRUE(e.bericht.contains(QStringLiteral("nur von einem Administrator")));
    EXPECT_TRUE(fvorschau.isEmpty()) << "a non-administrator is not even asked";
    // The file way checks the right before it reads anything.
    e = skript.fuehre_aus(fverz.qpfad(QStringLiteral("gibt_es_nicht.sql")), nullptr);
    // The file does not exist, so a message about the right, not about the file, shows which check
    // comes first.
    EXPECT_TRUE(e.bericht.contains(QStringLiteral("nur von einem Administrator")));

    fadmin = true;
    fja = false;
    e = skript.fuehre_text_aus(t(QStringLiteral("DELETE FROM sektor_skript;")), db());
    EXPECT_FALSE(e.ausgefuehrt);
    // Declining is no error: unlike the refusal above, it leaves the report empty.
    EXPECT_TRUE(e.bericht.isEmpty());
    EXPECT_EQ(inhalt(), "1=alt;");
}

// Without a replaced check the session decides: with user administration a
// user without the administrator right is refused.
TEST_P(SektorSqlSkript, BenutzerverwaltungOhneAdminrechtWirdAbgewiesen)
{
    // An empty function takes away the replacement from SetUp, so the real session check is used.
    CSektorSqlSkript::setze_adminpruefung({});
    const bool vorher = mit_benutzerverwaltung();
    setze_mit_benutzerverwaltung(true);
    CUserMan::setze_b_admin(false);
    const auto e = CSektorSqlSkript(QStringLiteral("Gas")).fuehre_text_aus(t(QStringLiteral("DELETE FROM sektor_skript;")), db());
    // Put back before the expectations, as the setting is global and other tests in the process
    // read it.
    setze_mit_benutzerverwaltung(vorher);
    EXPECT_FALSE(e.ausgefuehrt);
    EXPECT_TRUE(fvorschau.isEmpty());
    EXPECT_EQ(inhalt(), "1=alt;");
}

// The position in this list is the index in the test names: 0 is SQLite, 1 is MariaDB.
INSTANTIATE_TEST_SUITE_P(Datenbanken, SektorSqlSkript, ::testing::Values("sqlite", "mariadb"));

}  // namespace
