// The water export and import jobs: new records stored in the database
// after an import (twins and failed saves are errors, a cancel stops before
// the next record), an import that reads nothing, the Excel/CSV job's
// checks of its description, the job window with its end line and the SQL
// script runner (administrators only, exactly the statements shown).
#include "wasser/cwasserimport.h"
#include "wasser/cwasseriothread.h"

#include "tests/sektor/sektor_jobfenstertests.h"
#include "tests/sektor/sektor_joblog.h"
#include "tests/support/testhilfen.h"
#include "tests/wasser/db/wasser_zwei_sitzungen.h"

#include "sektor/csektorsqlskript.h"
#include "wasser/model/cwassernetz.h"
#include "wasser/model/cwassernetze.h"
#include "wasser/model/cwasserschluessel.h"
#include "wasser/model/cwasserstoerung.h"
#include "wasser/model/cwasserstoerungen.h"
#include "wasser/wasser_verbindung.h"

#include "foundation/gui/logformen.h"
#include "foundation/shell/registrierung_anwendung.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/meldung.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTextBrowser>
#include <QTextDocumentFragment>

#include <gtest/gtest.h>

namespace orvesta::test {
namespace {

using CJobLog = CSektorJobLog;

// Fixture for the job tests. The jobs take their session and their hooks from process-wide
// settings and work on the networks and faults held in memory, so whatever a test changes there
// must be undone in TearDown or it reaches the next test.
class WasserJobs : public WasserDbTest {
protected:
    void SetUp() override
    {
        WasserDbTest::SetUp();
        // A fatal failure or a skip in the base only leaves the base's SetUp, not this one.
        // Without the check fs would be used although it may not be ready.
        if (HasFatalFailure() || IsSkipped()) return;
        setze_wasser_verbindung(fs->verbindung(0));
    }
    void TearDown() override
    {
        // The hooks outlive the test, and the lambdas set in them capture locals of the test body
        // by reference. They are emptied so that no later test calls into a dead frame.
        CWasserImport::setze_ausfuehrung({});
        CSektorSqlSkript::setze_frage({});
        CSektorSqlSkript::setze_adminpruefung({});
        // Faults go before networks because a fault can point to its network. The connection is
        // unset before the base tears down, so the global pointer no longer names a session of fs.
        CWasserStoerungen::loesche_alle_stoerungen();
        CWasserNetze::loesche_alle();
        setze_wasser_verbindung(nullptr);
        WasserDbTest::TearDown();
    }
    // Creates the network in memory only. It has no database row and no valid id until a job
    // stores it, which is what makes it count as new.
    static CWasserNetz* netz(const QString& nummer, int jahr = 2024)
    {
        return CWasserNetze::neuesNetz(CWasserSchluessel(1, CQString("0815"), CQString(nummer), jahr));
    }
    static QString datei(const char* name) { return QDir::current().absoluteFilePath(QString::fromLatin1(name)); }
};

// Three networks, one for each outcome: N0 already has an id and is passed over, N1 is stored, N2
// meets a row with the same key. That gives the end line with 1 exported and 1 error.
TEST_P(WasserJobs, NurNeueNetzeKommenInDieDatenbankVorhandeneSindFehler)
{
    CWasserNetz* geladen = netz(QStringLiteral("N0"));
    // The id alone marks the network as loaded; no row 5 exists. If the job stored it anyway, the
    // row count at the end would be 3 instead of 2.
    geladen->setze_id(5);
    CWasserNetz* neu = netz(QStringLiteral("N1"));
    CWasserNetz* zwilling = netz(QStringLiteral("N2"));
    ASSERT_TRUE(fs->netz(70, 2024, QStringLiteral("0815"), QStringLiteral("N2")));
    // Gives row 70 the value 1, the same as the first key argument in netz(), so that the row and
    // the N2 in memory agree there too.
    ASSERT_TRUE(fs->sql(QStringLiteral("UPDATE %1 SET %2='1' WHERE %3=70")
                            .arg(fs->tabelle(e_t_wassernetze), fs->spalte(e_t_wassernetze, e_wn_s_druckstufe),
                                 fs->spalte(e_t_wassernetze, e_wn_r_id))));

    CJobLog log;
    CWasserImport::uebertrage_netze_db(&log);
    EXPECT_EQ(geladen->gib_db_id(), 5);
    EXPECT_GT(neu->gib_db_id(), 0);
    EXPECT_NE(neu->gib_db_id(), 70);
    // A rejected twin keeps the id -1 and must not take over the id 70 of the row it collided
    // with.
    EXPECT_EQ(zwilling->gib_db_id(), -1);
    EXPECT_TRUE(log.enthaelt("Fehler beim Export - Netz '2024 0815 N2' bereits in DB!")) << log.text().toStdString();
    EXPECT_TRUE(log.enthaelt("Export in DB: 1 Netz(e) Fehler: 1")) << log.text().toStdString();
    EXPECT_FALSE(log.ist_fehlerfrei());
    // Row 70 and the new N1 make 2.
    EXPECT_EQ(fs->zaehle(e_t_wassernetze), 2);
    // Progress has to reach 100 although one record failed.
    EXPECT_EQ(log.schritte.back(), 100u);
}

TEST_P(WasserJobs, AbbruchSpeichertKeineWeiterenSaetze)
{
    netz(QStringLiteral("N1"));
    netz(QStringLiteral("N2"));
    CJobLog log;
    // The cancel is set before the job starts, so the first record must already be held back. The
    // end line is still written, with a count of 0.
    log.abbruch = true;
    CWasserImport::uebertrage_netze_db(&log);
    EXPECT_TRUE(log.enthaelt("- Vorgang wurde abgebrochen !! -")) << log.text().toStdString();
    EXPECT_TRUE(log.enthaelt("Export in DB: 0 Netz(e)")) << log.text().toStdString();
    EXPECT_EQ(fs->zaehle(e_t_wassernetze), 0);
}

TEST_P(WasserJobs, OhneVerbindungWirdNichtsGespeichert)
{
    netz(QStringLiteral("N1"));
    setze_wasser_verbindung(nullptr);
    // Both jobs have the same signature, so one loop covers them through a function pointer, each
    // with a fresh log. The rows can still be counted afterwards because fs uses its own session,
    // not the global pointer.
    for (void (*job)(CQLogBase*) : {&CWasserImport::uebertrage_netze_db, &CWasserImport::uebertrage_stoerungen_db}) {
        CJobLog log;
        job(&log);
        EXPECT_TRUE(log.enthaelt("Datenbank NICHT verbunden !")) << log.text().toStdString();
        EXPECT_FALSE(log.ist_fehlerfrei());
    }
    EXPECT_EQ(fs->zaehle(e_t_wassernetze), 0);
}

TEST_P(WasserJobs, EinImportOhneGelesenenSatzBeruehrtDieDatenbankNicht)
{
    const QString leer = datei("leer.xml");
    CJobLog export_log;
    // Runs while no network is in memory, which yields a readable file with 0 networks for the
    // import below.
    CWasserIOThread::fuehre_aus(WASSERVORGANG_EXP_NETZ_ZEL, CQString(leer), 0, CQString(), &export_log);
    EXPECT_TRUE(export_log.enthaelt("Export in XML-Netzdatei: 0 Netz(e)")) << export_log.text().toStdString();
    // N1 has no id, so the step that stores new networks would write it. The row count of 0 at the
    // end therefore shows that the import left that step out, not merely that there was nothing to
    // store.
    netz(QStringLiteral("N1"));
    CJobLog log;
    CWasserIOThread::fuehre_aus(WASSERVORGANG_IMP_NETZ, CQString(leer), 0, CQString(), &log);
    EXPECT_TRUE(log.enthaelt("Import aus XML-Netzdatei - gelesen: 0 Netz(e) - überlesen: 0 Netz(e)"))
        << log.text().toStdString();
    EXPECT_FALSE(log.enthaelt("Export Netze in DB"));
    EXPECT_TRUE(log.ist_offen_halten());
    EXPECT_EQ(fs->zaehle(e_t_wassernetze), 0);
}

TEST_P(WasserJobs, NetzeKommenUeberExportUndImportInDieDatenbank)
{
    CWasserNetz* n = netz(QStringLiteral("N1"));
    n->setze_netzname(CQString("Südstadt"));
    const QString netze = datei("netze.xml");
    CJobLog export_log;
    CWasserIOThread::fuehre_aus(WASSERVORGANG_EXP_NETZ_ZEL, CQString(netze), 0, CQString(), &export_log);
    EXPECT_TRUE(export_log.enthaelt("Export in XML-Netzdatei: 1 Netz(e)")) << export_log.text().toStdString();
    // The memory must be empty before the import. A network still present would be counted as
    // skipped and not stored, as the job window test below shows.
    CWasserNetze::loesche_alle();

    CJobLog log;
    CWasserIOThread::fuehre_aus(WASSERVORGANG_IMP_NETZ, CQString(netze), 0, CQString(), &log);
    EXPECT_TRUE(log.enthaelt("Import aus XML-Netzdatei - gelesen: 1 Netz(e) - überlesen: 0 Netz(e)"))
        << log.text().toStdString();
    EXPECT_TRUE(log.enthaelt("Export Netze in DB ...")) << log.text().toStdString();
    EXPECT_TRUE(log.enthaelt("Export in DB: 1 Netz(e)")) << log.text().toStdString();
    EXPECT_TRUE(log.ist_fehlerfrei()) << log.text().toStdString();
    CWasserNetz* zurueck = CWasserNetze::suche_netz(2024, CQString("0815"), CQString("N1"));
    ASSERT_NE(zurueck, nullptr);
    // The umlaut shows that the name survives both writing and reading the XML.
    EXPECT_EQ(QString(zurueck->gib_netzname()), QString::fromUtf8("Südstadt"));
    EXPECT_GT(zurueck->gib_db_id(), 0);
    EXPECT_EQ(fs->zaehle(e_t_wassernetze), 1);
}

TEST_P(WasserJobs, NichtSchreibbareExportdateiWirdGemeldet)
{
    CJobLog log;
    // The folders in the path do not exist, so the file cannot be created. The job must then leave
    // out its count line, keep the window open and still bring progress to 100.
    CWasserImport::exportiere_netze(&log, CQString(datei("fehlt/ordner/x.xml")), 0, CQString(), true);
    EXPECT_FALSE(log.enthaelt("Export in XML-Netzdatei"));
    EXPECT_TRUE(log.ist_offen_halten());
    EXPECT_EQ(log.schritte.back(), 100u);
}

TEST_P(WasserJobs, DerExcelImportPrueftBeschreibungUndSchluesselspalten)
{
    registriere_anwendung_einstellungen();
    // The setting belongs to the whole process, so its old value is written back at the end. The
    // loop uses only EXPECT checks, which do not leave the function, so a failed case does not
    // prevent that.
    const CQString vorher = gib_text_einstellung("/Orvesta/KonfigWasserimport");
    const QString daten = datei("daten.csv");
    // The column titles match the left side of the description lines below, so the failures come
    // from the description and not from the data.
    schreibe_datei(daten.toStdString(), "Jahr;EVU;Netz;Nr\n2024;0815;N1;7\n");
    // Each case names a text that must appear in the log and one that must not. With year,
    // operator and fault number described, the network is the first gap; with the year alone it is
    // the operator, and the network is not mentioned.
    const struct {
        const char* beschreibung;  // null: no setting
        const char* erwartet;
        const char* nicht;
    } faelle[] = {
        {nullptr, "Ohne diese Datei ist ein Import aus einer Excel/CSV-Datei nicht möglich!", "Definition von"},
        // The first identifier missing in the order year, operator, network,
        // fault number is named, and only that one.
        {"Jahr;e_wn_i_jahr\nEVU;e_wn_s_evunr\nNr;e_ws_s_nummer\n", "Fehler : Definition von e_wn_s_netz_nr fehlt",
         "e_ws_s_nummer fehlt"},
        {"Jahr;e_wn_i_jahr\n", "Entweder fehlt die Definition von e_wn_s_evunr in der Konfigurationsdatei",
         "e_wn_s_netz_nr"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.erwartet);
        if (f.beschreibung) {
            const QString pfad = datei("import.data");
            schreibe_datei(pfad.toStdString(), f.beschreibung);
            setze_einstellung_wert("/Orvesta/KonfigWasserimport", pfad.toStdString());
        } else {
            setze_einstellung_wert("/Orvesta/KonfigWasserimport", std::string());
        }
        CJobLog log;
        CWasserImport::importiere_stoerungen_excel(&log, CQString(daten));
        EXPECT_TRUE(log.enthaelt(f.erwartet)) << log.text().toStdString();
        EXPECT_FALSE(log.enthaelt(f.nicht)) << log.text().toStdString();
        EXPECT_FALSE(log.ist_fehlerfrei());
        EXPECT_FALSE(log.enthaelt("Export Störungen in DB"));
    }
    setze_einstellung_wert("/Orvesta/KonfigWasserimport", vorher);
}

// The whole job in its window: the worker on its thread, the window kept
// open with its end line.
TEST_P(WasserJobs, DasJobfensterBleibtOffenUndNenntDasEnde)
{
    netz(QStringLiteral("N1"));
    const QString ziel = datei("job.xml");
    // Indexed by lauf: 0 is the export, 1 the import.
    struct {
        QString text, titel;
    } ergebnis[2];
    int lauf = 0;
    // The hook gets the finished window in place of its normal run and is called once for each
    // job. It captures locals by reference, which holds because both jobs are started and ended
    // inside this test.
    CWasserImport::setze_ausfuehrung([&](CWasserImportThread& fenster) {
        QElapsedTimer uhr;
        uhr.start();
        QTextBrowser* browser = fenster.gib_form().ftextbroser;
        // Events are processed while waiting so that the worker's lines can reach the browser. The
        // wait ends at an end line or a warning, or after 10 seconds, so a stuck job fails the
        // checks below instead of hanging.
        while (!browser->toPlainText().contains(QStringLiteral("Vorgang")) &&
               !browser->toPlainText().contains(QStringLiteral("ACHTUNG")) && uhr.elapsed() < 10000)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        QApplication::processEvents();
        ergebnis[lauf].text = browser->toPlainText();
        ergebnis[lauf].titel = fenster.windowTitle();
        if (lauf == 1) {
            QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/wasser"));
            EXPECT_TRUE(fenster.grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/wasser/wasser_import.png")));
        }
        fenster.close();
        ++lauf;
    });
    CWasserImport::netze_exportieren(CQString(ziel), 0, true, CQString());
    CWasserImport::netze_einlesen(CQString(ziel));
    // Fatal, because with fewer runs the results below would be empty.
    ASSERT_EQ(lauf, 2);
    EXPECT_EQ(ergebnis[0].titel, QStringLiteral("Orvesta - Netze exportieren (ZEL-Tauschformat)"));
    EXPECT_TRUE(ergebnis[0].text.contains(QStringLiteral("Export in XML-Netzdatei: 1 Netz(e)")))
        << ergebnis[0].text.toStdString();
    EXPECT_TRUE(ergebnis[0].text.contains(QStringLiteral("- Vorgang beendet -"))) << ergebnis[0].text.toStdString();
    EXPECT_EQ(ergebnis[1].titel, QStringLiteral("Orvesta - Wasser XML Netze einlesen"));
    // The network is in memory: skipped on reading, nothing stored.
    EXPECT_TRUE(ergebnis[1].text.contains(QStringLiteral("überlesen: 1 Netz(e)"))) << ergebnis[1].text.toStdString();
    EXPECT_FALSE(ergebnis[1].text.contains(QStringLiteral("Export Netze in DB"))) << ergebnis[1].text.toStdString();
}

TEST_P(WasserJobs, SqlSkriptNurNachZustimmungUndOhneCommitAnweisung)
{
    const QString skript = datei("skript.sql");
    const std::string tabelle = fs->tabelle(e_t_wassernetze).toStdString();
    const std::string name = fs->spalte(e_t_wassernetze, e_wn_s_netzname).toStdString();
    // Comments of every kind, a commit of its own and a value holding the
    // word: only the update runs, the word inside the value kept.
    schreibe_datei(skript.toStdString(), "-- Kommentar\n# Kommentar\n! Kommentar\nUPDATE " + tabelle + " SET " + name +
                                             "='Recommit';\ncommit;\n");
    ASSERT_TRUE(fs->netz(70, 2024, QStringLiteral("0815"), QStringLiteral("N1")));
    CSektorSqlSkript::setze_adminpruefung([] { return true; });
    QString vorschau;
    // The question hook keeps the text shown and answers no. The script must then return an empty
    // text and leave the row as it was.
    CSektorSqlSkript::setze_frage([&](const QString& text) {
        vorschau = text;
        return false;
    });
    EXPECT_TRUE(QString(CWasserImport::ausfuehrenSQLScript(CQString(skript))).isEmpty());
    EXPECT_TRUE(vorschau.contains(QStringLiteral("UPDATE"))) << vorschau.toStdString();
    EXPECT_FALSE(vorschau.contains(QStringLiteral("Kommentar"))) << vorschau.toStdString();
    // A null column is reported as the text <NULL>; row 70 was created without a name.
    EXPECT_EQ(fs->wert(e_t_wassernetze, e_wn_s_netzname, 70), QStringLiteral("<NULL>"));

    CSektorSqlSkript::setze_frage([](const QString&) { return true; });
    EXPECT_FALSE(QString(CWasserImport::ausfuehrenSQLScript(CQString(skript))).isEmpty());
    EXPECT_EQ(fs->wert(e_t_wassernetze, e_wn_s_netzname, 70), QStringLiteral("Recommit"));

    // Without the administrator right nothing runs.
    fs->sql(QStringLiteral("UPDATE %1 SET %2=NULL").arg(fs->tabelle(e_t_wassernetze), QString::fromStdString(name)));
    // The question hook still answers yes, so only the administrator check can stop the script
    // here.
    CSektorSqlSkript::setze_adminpruefung([] { return false; });
    CWasserImport::ausfuehrenSQLScript(CQString(skript));
    EXPECT_EQ(fs->wert(e_t_wassernetze, e_wn_s_netzname, 70), QStringLiteral("<NULL>"));

    setze_wasser_verbindung(nullptr);
    // The connection is held in two places, the global pointer and the database object, and both
    // are cleared. The message about the connection comes even though the administrator check
    // still says no.
    gib_wasser_datenbank()->setze_verbindung(nullptr);
    EXPECT_EQ(QString(CWasserImport::ausfuehrenSQLScript(CQString(skript))),
              QStringLiteral("Datenbank ist nicht verbunden !"));
    gib_wasser_datenbank()->setze_verbindung(fs->verbindung(0));
}

WASSER_DB_TESTS(WasserJobs);

TEST(WasserJobvorgang, UnbekannterCodeEndetOhneArbeit)
{
    CJobLog log;
    // The log must stay completely empty: an unknown code may not even report that x.xml cannot be
    // read.
    for (int code : {0, 8, -1})
        CWasserIOThread::fuehre_aus(code, CQString("x.xml"), 0, CQString(), &log);
    EXPECT_TRUE(log.zeilen.isEmpty()) << log.text().toStdString();
    EXPECT_TRUE(log.ist_fehlerfrei());
}

// The end of both job windows (see sektor_jobfenstertests.h).
struct SWasserJobfenster {
    using Dialog = CWasserImportThread;
    using Widget = CWasserImportThreadW;
};

// The test cases themselves come from the shared header; the struct above only supplies the two
// window types they run on.
INSTANTIATE_TYPED_TEST_SUITE_P(Wasser, SektorJobfenster, SWasserJobfenster);

}  // namespace
}  // namespace orvesta::test
