// The SQL services of the sewage database page: the listing of the
// creation statements (with and without connection) and the script run,
// which executes exactly the previewed statements and needs the
// administrator right.
#include "abwasser/cawdbsetting.h"
#include "abwasser/cawsqlthread.h"

#include "sektor/csektorsqlskript.h"
#include "tests/abwasser/test_aw_verbindung_hilfen.h"
#include "tests/support/boxantworten.h"

#include "foundation/gui/covmisc.h"

#include <QApplication>
#include <QSqlQuery>
#include <QTextBrowser>
#include <QTimer>

#include <gtest/gtest.h>

namespace orvesta::test {
namespace {

// The listing through the page's button: the modal window is read once
// the job is done and closed.
QString liste_sql()
{
    CAWDbSetting seite;
    QString text;
    QString titel;
    QTimer leser;
    QObject::connect(&leser, &QTimer::timeout, [&] {
        auto* fenster = qobject_cast<CAWSQLThread*>(QApplication::activeModalWidget());
        if (!fenster)
            return;
        const QString inhalt = fenster->gib_form().ftextbroser->toPlainText();
        if (!inhalt.contains(QStringLiteral("Vorgang beendet")))
            return;
        text = inhalt;
        titel = fenster->windowTitle();
        fenster->done(0);
    });
    leser.start(20);
    seite.slotShow_SQL();
    EXPECT_EQ(titel, QStringLiteral("SQL Befehle"));
    return text;
}

class AWSql : public ::testing::Test {
protected:
    void TearDown() override
    {
        CSektorSqlSkript::setze_frage(CSektorSqlSkript::FFrage());
        CSektorSqlSkript::setze_adminpruefung(std::function<bool()>());
    }
    TempArbeitsverzeichnis fverz;
    CAWVerbindungsDb fdb{EAWArt::SQLite};
};

TEST_F(AWSql, DieListeNenntAlleTabellenVerbundenUndOhneVerbindung)
{
    ASSERT_TRUE(verbinde_aw_datenbank());
    const QString verbunden = liste_sql();
    EXPECT_TRUE(verbunden.contains(QStringLiteral("-- REM SQL Befehle zum Erzeugen der Orvesta Abwasser-Tabellen")))
        << verbunden.toStdString();
    for (unsigned int t : {e_t_AWnetze, e_t_AWstoerungen, e_t_AWdocuments})
        EXPECT_TRUE(verbunden.contains(QStringLiteral("CREATE TABLE %1").arg(gib_aw_datenbank()->gib_tabellenname(t))))
            << t;
    trenne_aw_datenbank();

    // Without connection: a temporary one for the listing, none afterwards,
    // the database object kept.
    CAWDataBase* db = gib_aw_datenbank();
    const QString getrennt = liste_sql();
    EXPECT_TRUE(getrennt.contains(QStringLiteral("CREATE TABLE %1").arg(db->gib_tabellenname(e_t_AWnetze))))
        << getrennt.toStdString();
    EXPECT_EQ(gib_aw_db_verbindung(), nullptr);
    EXPECT_EQ(gib_aw_datenbank(), db);
    EXPECT_EQ(db->gib_verbindung(), nullptr);
}

TEST_F(AWSql, DasSkriptFuehrtGenauDieGezeigtenBefehleAus)
{
    ASSERT_TRUE(verbinde_aw_datenbank());
    const QString pfad = fverz.qpfad(QStringLiteral("skript.sql"));
    schreibe_datei(pfad.toStdString(),
                   "-- Kommentar\n"
                   "# auch\n"
                   "CREATE TABLE aw_probe (id INTEGER, commit_datum TEXT);\n"
                   "  INSERT INTO aw_probe (id, commit_datum) VALUES (1, 'a;b');  \n"
                   "COMMIT;\n");
    QString gezeigt;
    CSektorSqlSkript::setze_frage([&](const QString& vorschau) {
        gezeigt = vorschau;
        return true;
    });
    CSektorSqlSkript::setze_adminpruefung([] { return true; });
    CAWDbSetting seite;
    const QString bericht = seite.ausfuehrenSQLScript(pfad);
    EXPECT_EQ(gezeigt, QStringLiteral("SQL:CREATE TABLE aw_probe (id INTEGER, commit_datum TEXT)\n"
                                      "SQL:INSERT INTO aw_probe (id, commit_datum) VALUES (1, 'a;b')\n"));
    EXPECT_EQ(bericht, QStringLiteral("Ausgeführt:CREATE TABLE aw_probe (id INTEGER, commit_datum TEXT)\n"
                                      "Ausgeführt:INSERT INTO aw_probe (id, commit_datum) VALUES (1, 'a;b')\n"));
    QSqlQuery q(gib_aw_db_verbindung()->gib_qsqldatabase());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT commit_datum FROM aw_probe")) && q.next());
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
    EXPECT_TRUE(QString(seite.ausfuehrenSQLScript(pfad)).isEmpty());
    EXPECT_EQ(gefragt, 1);
    CSektorSqlSkript::setze_adminpruefung([] { return false; });
    EXPECT_TRUE(QString(seite.ausfuehrenSQLScript(pfad)).contains(QStringLiteral("Administrator")));
    EXPECT_EQ(gefragt, 1);
    QSqlQuery q(gib_aw_db_verbindung()->gib_qsqldatabase());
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
    const auto zeilen = [&] {
        QSqlQuery q(gib_aw_db_verbindung()->gib_qsqldatabase());
        return q.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(netze)) && q.next() ? q.value(0).toInt() : -1;
    };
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
        EXPECT_EQ(boxen.texte().value(1), QStringLiteral("Tabellen der Abwasser-Datenbank wurden gelöscht und neu angelegt."))
            << boxen.texte().join(QLatin1Char('|')).toStdString();
    }
    EXPECT_EQ(zeilen(), 0);
    EXPECT_TRUE(ist_aw_db_verbunden());
    setze_service_flag(false);
}

INSTANTIATE_TEST_SUITE_P(AW, AWWartung, ::testing::Values(EAWArt::SQLite, EAWArt::MariaDB), aw_art_name);

}  // namespace
}  // namespace orvesta::test
