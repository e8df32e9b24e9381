// The SQL services of the sewage database page: the listing of the
// creation statements (with and without connection) and the script run,
// which executes exactly the previewed statements and needs the
// administrator right.
#include "abwasser/cawdbsetting.h"
#include "abwasser/cawsqlthread.h"

#include "sektor/csektorsqlskript.h"
#include "tests/abwasser/test_aw_verbindung_hilfen.h"
#include "tests/sektor/sektor_sqltests.h"
#include "tests/support/boxantworten.h"

#include "foundation/gui/covmisc.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

namespace orvesta::test {
namespace {

// Runs the shared SQL cases for the sewage sector as well; the cases below add what is checked on
// a real connection.
INSTANTIATE_TYPED_TEST_SUITE_P(AW, SektorSql, SAWSeitenSektor);

class AWSql : public ::testing::Test {
protected:
    // The question and the right check are static hooks, and some of the lambdas set below refer
    // to local variables of their case. Left in place, they would point to variables that no
    // longer exist.
    void TearDown() override
    {
        CSektorSqlSkript::setze_frage(CSektorSqlSkript::FFrage());
        CSektorSqlSkript::setze_adminpruefung(std::function<bool()>());
    }
    // Members are built in this order and destroyed in reverse, so the working directory exists
    // before the database helper and is removed after it.
    TempArbeitsverzeichnis fverz;
    CAWVerbindungsDb fdb{EAWArt::SQLite};
};

TEST_F(AWSql, DasSkriptFuehrtGenauDieGezeigtenBefehleAus)
{
    ASSERT_TRUE(verbinde_aw_datenbank());
    const QString pfad = fverz.qpfad(QStringLiteral("skript.sql"));
    // The lines are chosen to mislead a simple splitter: both comment forms, blanks around a
    // statement, a semicolon inside the text 'a;b' and a column whose name begins with commit.
    schreibe_datei(pfad.toStdString(),
                   "-- Kommentar\n"
                   "# auch\n"
                   "CREATE TABLE aw_probe (id INTEGER, commit_datum TEXT);\n"
                   "  INSERT INTO aw_probe (id, commit_datum) VALUES (1, 'a;b');  \n"
                   "COMMIT;\n");
    QString gezeigt;
    // The hook stands in for the question to the user. It keeps the preview for comparison, and
    // true means consent.
    CSektorSqlSkript::setze_frage([&](const QString& vorschau) {
        gezeigt = vorschau;
        return true;
    });
    CSektorSqlSkript::setze_adminpruefung([] { return true; });
    CAWDbSetting seite;
    const QString bericht = seite.ausfuehrenSQLScript(pfad);
    EXPECT_EQ(gezeigt, QStringLiteral("SQL:CREATE TABLE aw_probe (id INTEGER, commit_datum TEXT)\n"
                                      "SQL:INSERT INTO aw_probe (id, commit_datum) VALUES (1, 'a;b')\n"));
    // The report lists the same two statements as the preview, in the same order. The comments and
    // the final COMMIT appear in neither.
    EXPECT_EQ(bericht, QStringLiteral("Ausgeführt:CREATE TABLE aw_probe (id INTEGER, commit_datum TEXT)\n"
                                      "Ausgeführt:INSERT INTO aw_probe (id, commit_datum) VALUES (1, 'a;b')\n"));
    QSqlQuery q(gib_aw_db_verbindung()->gib_qsqldatabase());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT commit_datum FROM aw_probe")) && q.next());
    // Reading the value back shows that the text reached the table whole and was not cut at its
    // semicolon.
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("a;b"));
}

TEST_F(AWSql, AbgelehntesOderUnerlaubtesSkriptAendertNichts)
{
    ASSERT_TRUE(verbinde_aw_datenbank());
    const QString pfad = fverz.qpfad(QStringLiteral("skript.sql"));
    schreibe_datei(pfad.toStdString(), "CREATE TABLE aw_probe (id INTEGER);\n");
    int gefragt = 0;
    CSektorSqlSkript::setze_frage([&](const QString&) {
        ++gefragt;
        return false;
    });
    CSektorSqlSkript::setze_adminpruefung([] { return true; });
    CAWDbSetting seite;
    // A declined question ends the run with an empty report, unlike a missing right, which gives a
    // message.
    EXPECT_TRUE(QString(seite.ausfuehrenSQLScript(pfad)).isEmpty());
    EXPECT_EQ(gefragt, 1);
    CSektorSqlSkript::setze_adminpruefung([] { return false; });
    EXPECT_TRUE(QString(seite.ausfuehrenSQLScript(pfad)).contains(QStringLiteral("Administrator")));
    // The counter stays at 1 because the right is checked before the question; without it no
    // preview is offered.
    EXPECT_EQ(gefragt, 1);
    QSqlQuery q(gib_aw_db_verbindung()->gib_qsqldatabase());
    // The query is expected to fail: the table exists only if one of the two runs executed the
    // script.
    EXPECT_FALSE(q.exec(QStringLiteral("SELECT COUNT(*) FROM aw_probe")));
}

// Deleting all data and rebuilding the tables on both databases, each after
// its question, by an administrator in service mode.
class AWWartung : public AWVerbindungTest {};

TEST_P(AWWartung, LoeschenUndNeuaufbauNachDerFrage)
{
    ASSERT_TRUE(verbinde_aw_datenbank());
    CAWDataBase* db = gib_aw_datenbank();
    const QString netze = db->gib_tabellenname(e_t_AWnetze);
    // Returns -1 when the query fails, so the zero expected after the rebuild also proves that the
    // table exists again.
    const auto zeilen = [&] {
        QSqlQuery q(gib_aw_db_verbindung()->gib_qsqldatabase());
        return q.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(netze)) && q.next() ? q.value(0).toInt() : -1;
    };
    // ASSERT_TRUE needs a function without a return value and leaves only this lambda, not the
    // case. The fixed id 7 can be used again because the first row has been deleted by then.
    const auto fuege_ein = [&] {
        QSqlQuery q(gib_aw_db_verbindung()->gib_qsqldatabase());
        ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO %1 (%2,%3) VALUES (7,2024)")
                               .arg(netze, db->gib_spaltenname(e_t_AWnetze, e_an_r_id),
                                    db->gib_spaltenname(e_t_AWnetze, e_an_i_jahr))));
    };
    fuege_ein();
    setze_service_flag(true);
    CAWTestAdministrator admin(true);
    CAWDbSetting seite;
    {
        // Each action gets its own collector, so the texts of the second one start again at index
        // 0.
        CBoxAntworten boxen;
        boxen.antworte(QStringLiteral("Ja"));
        seite.clearaktion_slot();
    }
    EXPECT_EQ(zeilen(), 0);
    fuege_ein();
    {
        CBoxAntworten boxen;
        boxen.antworte(QStringLiteral("&Yes"));
        seite.slotCreateTables();
        // Index 0 is the question and index 1 the report. value() gives an empty string if the
        // report is missing, so the comparison fails and the collected texts are printed.
        EXPECT_EQ(boxen.texte().value(1), QStringLiteral("Tabellen der Abwasser-Datenbank wurden gelöscht und neu angelegt."))
            << boxen.texte().join(QLatin1Char('|')).toStdString();
    }
    EXPECT_EQ(zeilen(), 0);
    // Rebuilding the tables must not cost the connection.
    EXPECT_TRUE(ist_aw_db_verbunden());
    setze_service_flag(false);
}

// Each case of AWWartung runs once per database kind, and aw_art_name supplies the readable part
// of the test name.
INSTANTIATE_TEST_SUITE_P(AW, AWWartung, ::testing::Values(EAWArt::SQLite, EAWArt::MariaDB), aw_art_name);

}  // namespace
}  // namespace orvesta::test
