/*
 * Checks how an SQL script file is split into statements and then run against SQLite and MariaDB.
 * A test writes its script into the working directory and passes the path to ausfuehrenSQLScript,
 * which shows the statements to a question callback and runs them after a yes. The callback is
 * installed by the fixture and shares the answer, the number of questions and the last preview
 * with the tests. What ran is judged by the ids in t_skript, the returned text and the log.
 * Callbacks and session values are global, so they must be taken back before the objects they
 * refer to are gone.
 */
#include "zevav/db/sqlskript.h"

#include "foundation/core/sessionvars.h"
#include "foundation/steuer/cqfehler.h"
#include "tests/users/db/bv_logsammler.h"
#include "tests/zevav/db/zevav_basisbeschreibung.h"
#include "users/db/cbvdatabase.h"
#include "users/rechte/caclright.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

using orvesta::test::CBVLogSammler;
using orvesta::test::CZevavSitzung;
using orvesta::test::CZevavTestDatenbank;

namespace {

TEST(SqlSkriptZerlegen, Zeilenregeln)
{
    struct Fall {
        const char* name;
        QStringList zeilen;
        std::vector<std::pair<int, QString>> befehle;
    };
    const std::vector<Fall> faelle = {
        {"leer", {}, {}},
        {"nur Kommentare", {"-- a", "", "  --b  "}, {}},
        {"Zeilennummer über Kommentare und Leerzeilen", {"-- a", "-- b", "", "  SELECT 1;  "}, {{4, "SELECT 1;"}}},
        {"drei Zeilen mit einem Blank verbunden", {"SELECT a,", "   b  ", "FROM t;", "SELECT 2;"},
         {{3, "SELECT a, b FROM t;"}, {4, "SELECT 2;"}}},
        {"Kommentar und Leerzeile mitten im Befehl", {"INSERT INTO t (id)", "-- Wert", "", "VALUES (1);"},
         {{4, "INSERT INTO t (id) VALUES (1);"}}},
        {"letzter Befehl ohne Semikolon", {"SELECT 1;", "SELECT", "2", "", "-- Ende"},
         {{1, "SELECT 1;"}, {3, "SELECT 2"}}},
        {"Kommentarzeichen nur am Zeilenanfang", {"SELECT '--';"}, {{1, "SELECT '--';"}}},
    };
    for (const Fall& fall : faelle) {
        const auto befehle = CImport::zerlege_sql_skript(fall.zeilen);
        // Must stop the test on a mismatch, since the loop below uses one index for both lists.
        ASSERT_EQ(befehle.size(), fall.befehle.size()) << fall.name;
        for (size_t i = 0; i < befehle.size(); ++i) {
            EXPECT_EQ(befehle[i].zeile, fall.befehle[i].first) << fall.name;
            EXPECT_EQ(QString(befehle[i].text), fall.befehle[i].second) << fall.name;
        }
    }
}

// Adds the table t_skript and a scripted answer to the base fixture, so no test waits for a real
// user.
class SqlSkript : public orvesta::test::CZevavBasisTest {
protected:
    void SetUp() override
    {
        CZevavBasisTest::SetUp();
        // A failed ASSERT in the base SetUp returns from that function alone, so the failure has
        // to be asked for here before fdb is used.
        if (HasFatalFailure())
            return;
        const bool maria = GetParam() == CZevavTestDatenbank::MariaDB;
        // InnoDB is named explicitly because the transaction test needs an engine that can roll
        // back.
        ASSERT_TRUE(fdb->sql(maria ? QStringLiteral("CREATE TABLE t_skript (id INTEGER) ENGINE=InnoDB")
                                   : QStringLiteral("CREATE TABLE t_skript (id INTEGER)")));
        // The callback holds this. It notes what it was shown, counts the call and gives back the
        // answer the test has set.
        CImport::setze_sql_skript_frage([this](const CQString& vorschau) {
            fvorschau = vorschau;
            ++ffragen;
            return fantwort;
        });
    }
    void TearDown() override
    {
        // Removed first, so that the global callback does not keep a pointer to a destroyed
        // fixture.
        CImport::setze_sql_skript_frage({});
        CZevavBasisTest::TearDown();
    }

    // The QFile is closed when the function returns, so the whole script is on disk before it is
    // run.
    CQString datei(const QString& inhalt, const QString& name = QStringLiteral("wartung.sql")) const
    {
        const QString pfad = QDir::current().absoluteFilePath(name);
        QFile f(pfad);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Text));
        f.write(inhalt.toUtf8());
        return CQString(pfad);
    }
    CQString lauf(const QString& inhalt) { return CImport::ausfuehrenSQLScript(datei(inhalt)); }
    // Sorted by id, so the comparison does not depend on the order in which the database returns
    // rows.
    QStringList ids() const
    {
        QStringList r;
        for (const QStringList& z : fdb->zeilen(QStringLiteral("SELECT id FROM t_skript ORDER BY id")))
            r << z[0];
        return r;
    }

    bool fantwort = true;
    int ffragen = 0;
    CQString fvorschau;
};

TEST_P(SqlSkript, ZeigtBefehleUndLaeuftNurNachJa)
{
    const QString skript = QStringLiteral("-- Wartung\n  INSERT INTO t_skript (id)\n-- Wert\n\nVALUES (1);\n"
                                          "INSERT INTO t_skript (id) VALUES (2)\n");
    // Declining also returns an empty text; that nothing ran shows in the empty table, not in the
    // result.
    fantwort = false;
    EXPECT_TRUE(lauf(skript).isEmpty());
    // The preview drops comments, blank lines and indentation but keeps the line breaks inside a
    // statement, unlike the joined text in error messages.
    EXPECT_EQ(fvorschau, CQString("INSERT INTO t_skript (id)\nVALUES (1);\nINSERT INTO t_skript (id) VALUES (2)\n"));
    EXPECT_TRUE(ids().isEmpty());

    fantwort = true;
    CBVLogSammler log;
    // A comment inside a statement and a last statement without ";" both run.
    EXPECT_EQ(lauf(skript), CQString());
    EXPECT_EQ(ids(), (QStringList{"1", "2"}));
    EXPECT_TRUE(log.enthaelt(QStringLiteral("2 von 2 Befehlen ausgeführt")));

    // The question is put for an empty script too: fvorschau still held the earlier preview and is
    // changed by the callback alone.
    EXPECT_EQ(lauf(QString()), CQString());
    EXPECT_EQ(fvorschau, CQString());
}

TEST_P(SqlSkript, FehlerNenntZeileUndBeendetDenLauf)
{
    CBVLogSammler log;
    const CQString ergebnis = lauf(QStringLiteral("INSERT INTO t_skript (id) VALUES (1);\n-- a\n-- b\n\n"
                                                  "INSERT INTO t_fehlt (id) VALUES (2);\n"
                                                  "INSERT INTO t_skript (id) VALUES (3);\n"));
    EXPECT_TRUE(ergebnis.contains(QStringLiteral("Fehler: Zeile 5: INSERT INTO t_fehlt (id) VALUES (2);")))
        << ergebnis.toStdString();
    EXPECT_TRUE(ergebnis.endsWith(QStringLiteral("<br>")));
    EXPECT_EQ(ids(), (QStringList{"1"}));
    EXPECT_TRUE(log.enthaelt(QStringLiteral("ausfuehrenSQLScript")));
    EXPECT_TRUE(log.enthaelt(QStringLiteral("1 von 3 Befehlen ausgeführt")));

    // A statement over several lines is reported with its last line, 3, and its parts joined by
    // blanks.
    const CQString mehrzeilig = lauf(QStringLiteral("SELECT nix\nFROM\nt_fehlt;\n"));
    EXPECT_TRUE(mehrzeilig.contains(QStringLiteral("Fehler: Zeile 3: SELECT nix FROM t_fehlt;")))
        << mehrzeilig.toStdString();
}

TEST_P(SqlSkript, TransaktionenDesSkripts)
{
    CBVLogSammler log;
    // Lower case opens, "commit work" closes.
    EXPECT_EQ(lauf(QStringLiteral("start transaction;\nINSERT INTO t_skript (id) VALUES (1);\ncommit work;\n")),
              CQString());
    EXPECT_EQ(ids(), (QStringList{"1"}));

    // A failure inside the transaction undoes only what ran since it began.
    const CQString fehler = lauf(QStringLiteral("INSERT INTO t_skript (id) VALUES (2);\nSTART TRANSACTION;\n"
                                                "INSERT INTO t_skript (id) VALUES (3);\n"
                                                "INSERT INTO t_fehlt (id) VALUES (4);\nCOMMIT;\n"));
    EXPECT_TRUE(fehler.contains(QStringLiteral("Fehler: Zeile 4:"))) << fehler.toStdString();
    // Id 1 is from the run before and id 2 was written ahead of START TRANSACTION; id 3 is rolled
    // back.
    EXPECT_EQ(ids(), (QStringList{"1", "2"}));
    // Statements that were undone do not count as executed: of START TRANSACTION and the INSERTs
    // of 2 and 3, only the INSERT of 2 remains.
    EXPECT_TRUE(log.enthaelt(QStringLiteral("1 von 5 Befehlen ausgeführt")));

    // Not left open on the shared connection at the end.
    const CQString offen = lauf(QStringLiteral("START TRANSACTION;\nINSERT INTO t_skript (id) VALUES (5);\n"));
    EXPECT_TRUE(offen.contains(QStringLiteral("Transaktion ohne COMMIT"))) << offen.toStdString();
    EXPECT_EQ(ids(), (QStringList{"1", "2"}));
    // SQLite refuses to begin a transaction inside an open one, so success shows there that the
    // script left none behind. The rollback frees the connection again.
    EXPECT_TRUE(fdb->verbindung()->gib_qsqldatabase().transaction());
    EXPECT_TRUE(fdb->verbindung()->gib_qsqldatabase().rollback());
}

TEST_P(SqlSkript, NurFuerAdministratoren)
{
    const QString skript = QStringLiteral("INSERT INTO t_skript (id) VALUES (1);\n");
    // Captured by reference, so each case can change the level without installing a new source.
    int32_t recht = 3;
    setze_sitzungsrechte_quelle([&recht] {
        SSitzungsrechte r;
        r.recht_stufe = recht;
        return r;
    });
    setze_mit_benutzerverwaltung(true);
    struct Fall {
        const char* name;
        int modus;
        bool admin_wert;
        int32_t stufe;
        bool laeuft;
    };
    // Inside the server only the rights of the user table count, never the
    // session value.
    for (const Fall& fall : {Fall{"ohne Modus", 0, true, 5, false}, Fall{"Client ohne Recht", 2, false, 5, false},
                             Fall{"Server, Sitzungswert gesetzt", 1, true, 3, false},
                             Fall{"Client, Administrator", 2, true, 3, true},
                             Fall{"Server, Administrator", 1, false, 5, true}}) {
        // In mode 2 the session value decides: true with level 3 runs, false with level 5 does
        // not. In mode 1 the level decides: 5 runs, while 3 is refused in spite of the session
        // value. Mode 0 is refused even with both set.
        CSessionVars::gib_instanz().setze_modus_wert(fall.modus);
        CZevavSitzung::setze_admin(fall.admin_wert);
        recht = fall.stufe;
        ffragen = 0;
        // Emptied for each case, so one row afterwards belongs to this run.
        fdb->sql(QStringLiteral("DELETE FROM t_skript"));
        const CQString ergebnis = lauf(skript);
        EXPECT_EQ(ergebnis.isEmpty(), fall.laeuft) << fall.name << ": " << ergebnis.toStdString();
        // A refused user is not even asked.
        EXPECT_EQ(ffragen, fall.laeuft ? 1 : 0) << fall.name;
        EXPECT_EQ(ids().size(), fall.laeuft ? 1 : 0) << fall.name;
    }
    CZevavSitzung::setze_admin(false);
    // The source refers to the local recht and must be gone before this function returns.
    setze_sitzungsrechte_quelle({});
    CSessionVars::gib_instanz().setze_modus_wert(2);
}

TEST_P(SqlSkript, NurLesbareSqlDateien)
{
    // Valid SQL under another extension, so the name is the sole reason for refusing it.
    const CQString falsch = datei(QStringLiteral("INSERT INTO t_skript (id) VALUES (1);\n"), QStringLiteral("w.txt"));
    QDir::current().mkdir(QStringLiteral("ordner.sql"));
    // Four unusable paths: empty, missing, wrong extension, and a directory whose name ends in
    // .sql.
    for (const CQString& pfad : {CQString(), CQString(QDir::current().absoluteFilePath("fehlt.sql")), falsch,
                                 CQString(QDir::current().absoluteFilePath("ordner.sql"))}) {
        try {
            CImport::ausfuehrenSQLScript(pfad);
            // Reached when nothing was thrown. Unlike a failing statement, an unusable file is
            // reported by exception and not by the returned text.
            ADD_FAILURE() << "kein Fehler für " << pfad.toStdString();
        } catch (const CQFehler& f) {
            EXPECT_EQ(f.gib_typ(), E_FATALER_FEHLER);
        }
    }
    EXPECT_EQ(ffragen, 0);
    EXPECT_TRUE(ids().isEmpty());
}

// The splitting test is not part of this suite and runs once.
INSTANTIATE_TEST_SUITE_P(Datenbanken, SqlSkript,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB),
                         orvesta::test::zevav_art_name);

}  // namespace
