// The sewage import and export jobs: storing imported records in the
// database, the Excel/CSV job's checks of its description, the exchange
// round trip and the job window's end line.
#include "abwasser/cawjobs.h"

#include "tests/sektor/sektor_joblog.h"
#include "tests/abwasser/db/aw_zwei_sitzungen.h"

#include "abwasser/aw_verbindung.h"
#include "abwasser/model/aw_bezeichner.h"
#include "abwasser/model/cawnetz.h"
#include "abwasser/model/cawnetze.h"
#include "abwasser/model/cawschluessel.h"
#include "abwasser/model/cawstoerung.h"

#include "foundation/gui/logformen.h"
#include "foundation/shell/registrierung_anwendung.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/meldung.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace orvesta::test {
namespace {

// The lines joined as written.
class CJobLog : public CSektorJobLog {
public:
    QString text() const { return zeilen.join(QLatin1Char('\n')); }
    // Searches the joined text, so a search text may also span two lines. Umlauts have to be
    // spelled as the job writes them, in several messages as an HTML entity such as &ouml;.
    bool enthaelt(const char* t) const { return text().contains(QString::fromUtf8(t)); }
};

// Calls the import and export jobs directly on the test's thread, except for the last test, which
// goes through the job window. Records are made in memory with netz(), a job runs with a CJobLog,
// and the test then compares the log text, the ids given to the records and the rows in the
// tables.
class AWJobs : public AWDbTest {
protected:
    void SetUp() override
    {
        AWDbTest::SetUp();
        // The base may have failed or skipped, and then there is no session to make the
        // process-wide connection from.
        if (HasFatalFailure() || IsSkipped()) return;
        setze_aw_db_verbindung(fs->verbindung(0));
    }
    void TearDown() override
    {
        // A callback set by a test refers to that test's local variables, so it must not stay
        // registered after the test.
        setze_awjob_ausfuehrung({});
        CAWStoerung::loesche_alle_stoerungen();
        CAWNetze::loesche_alle_netze();
        setze_aw_db_verbindung(nullptr);
        AWDbTest::TearDown();
    }
    // Adds a network to the collection only. It has no row yet, which makes it a candidate for the
    // store job until it gets an id.
    CAWNetz* netz(const QString& nummer, unsigned jahr = 2024)
    {
        return CAWNetze::neuesNetz(CAWSchluessel(CQString("0815"), CQString(nummer), jahr));
    }
};

// N0 already has an id and is left alone, N1 is new and gets stored, and N2 clashes with an
// existing row and counts as an error. The summary therefore names one network and one error.
TEST_P(AWJobs, NurUngespeicherteNetzeKommenInDieDatenbankVorhandeneSindFehler)
{
    CAWNetz* geladen = netz(QStringLiteral("N0"));
    geladen->setze_id(5);
    CAWNetz* neu = netz(QStringLiteral("N1"));
    netz(QStringLiteral("N2"));
    ASSERT_TRUE(fs->netz(70, 2024, QStringLiteral("0815"), QStringLiteral("N2")));

    CJobLog log;
    CAWIOThread::ExpDBNetz(&log);
    EXPECT_EQ(geladen->gib_id(), 5);
    EXPECT_GT(neu->gib_id(), 0);
    EXPECT_NE(neu->gib_id(), 70);
    // The job releases each record after storing it, so no lock may remain on the new row.
    EXPECT_EQ(fs->wert(e_t_AWnetze, e_an_b_lock, neu->gib_id()), QStringLiteral("<NULL>"));
    EXPECT_TRUE(log.enthaelt("Fehler beim Export - Netz '2024 0815  N2' bereits in DB!")) << log.text().toStdString();
    EXPECT_TRUE(log.enthaelt("Export in DB: 1 Netz(e) Fehler: 1")) << log.text().toStdString();
    EXPECT_FALSE(log.ist_fehlerfrei());
    // The inserted row 70 and the new N1. N0 has an id but never had a row, and the job does not
    // create one for it.
    EXPECT_EQ(fs->zaehle(e_t_AWnetze), 2);
}

// The progress takes one step per network and does not stop at 100: after 101 it starts again at
// 1.
TEST_P(AWJobs, DerFortschrittLaeuftBis101UndBeginntWiederBei1)
{
    // Three digits with leading zeros give the distinct numbers N000 to N149.
    for (int i = 0; i < 150; ++i) netz(QStringLiteral("N%1").arg(i, 3, 10, QLatin1Char('0')));
    CJobLog log;
    CAWIOThread::ExpDBNetz(&log);
    EXPECT_TRUE(log.enthaelt("Export in DB: 150 Netz(e)")) << log.text().toStdString();
    // The expected steps for 150 networks: a 0 at the start, 1 to 101 for the first 101 networks,
    // 1 to 49 for the other 49, and a closing 100.
    std::vector<unsigned> erwartet{0};
    for (unsigned s = 1; s <= 101; ++s) erwartet.push_back(s);
    for (unsigned s = 1; s <= 49; ++s) erwartet.push_back(s);
    erwartet.push_back(100);
    EXPECT_EQ(log.schritte, erwartet);
}

TEST_P(AWJobs, ImportierteStoerungenWerdenGespeichertUndFreigegeben)
{
    CAWNetz* n = netz(QStringLiteral("N1"));
    // The network is stored first, so the job has only the fault left to store and the fault's
    // network already has a row.
    ASSERT_TRUE(gib_aw_datenbank()->create_in_db(*n).isEmpty());
    auto* s = new CAWStoerung(n->gib_schluessel());
    s->setze_nummer(CQString("00001"));
    s->setze_netz(n);
    CAWStoerung::fuege_stoerung_an(s);
    CJobLog log;
    CAWIOThread::ExpDBStoerung(&log);
    EXPECT_GT(s->gib_id(), 0);
    EXPECT_TRUE(log.enthaelt("Export in DB: 1 St&ouml;rung(en)")) << log.text().toStdString();
    // As with networks, the fault must not stay locked once the job has stored it.
    EXPECT_EQ(fs->wert(e_t_AWstoerungen, e_as_b_lock, s->gib_id()), QStringLiteral("<NULL>"));
    // A second run finds nothing unsaved.
    CJobLog zweiter;
    CAWIOThread::ExpDBStoerung(&zweiter);
    EXPECT_TRUE(zweiter.enthaelt("Export in DB: 0 St&ouml;rung(en)")) << zweiter.text().toStdString();
    EXPECT_EQ(fs->zaehle(e_t_AWstoerungen), 1);
}

// The export of an empty collection provides a valid file with no record in it. Importing that
// file must not start the database step, yet the window is asked to stay open so that the result
// can be read.
TEST_P(AWJobs, EinImportOhneGelesenenSatzBeruehrtDieDatenbankNicht)
{
    const QString datei = QDir::current().absoluteFilePath(QStringLiteral("leer.xml"));
    CJobLog export_log;
    CAWIOThread::fuehre_aus(AWVORGANG_EXP_NETZ_ZEL, datei, 0, CQString(), &export_log);
    EXPECT_TRUE(export_log.enthaelt("Export in XML-Netzdatei: 0 Netz(e)")) << export_log.text().toStdString();
    CJobLog log;
    CAWIOThread::fuehre_aus(AWVORGANG_IMP_NETZ, datei, 0, CQString(), &log);
    EXPECT_TRUE(log.enthaelt("gelesen: 0 Netz(e)")) << log.text().toStdString();
    EXPECT_FALSE(log.enthaelt("Export Netze in DB"));
    EXPECT_TRUE(log.ist_offen_halten());
}

// Sends one network through the exchange file and back. The umlaut in its name shows that the text
// encoding survives both directions.
TEST_P(AWJobs, DerNetzaustauschKommtInDieDatenbankZurueck)
{
    CAWNetz* n = netz(QStringLiteral("N1"));
    n->setze_netzname(CQString("Südstadt"));
    const QString datei = QDir::current().absoluteFilePath(QStringLiteral("netze.xml"));
    CJobLog export_log;
    CAWIOThread::fuehre_aus(AWVORGANG_EXP_NETZ_ZEL, datei, 0, CQString(), &export_log);
    EXPECT_TRUE(export_log.enthaelt("Export in XML-Netzdatei: 1 Netz(e)")) << export_log.text().toStdString();
    // Empties the collection so that the search below can only find what the import has read. n
    // must not be used after this line.
    CAWNetze::loesche_alle_netze();

    CJobLog log;
    CAWIOThread::fuehre_aus(AWVORGANG_IMP_NETZ, datei, 0, CQString(), &log);
    EXPECT_TRUE(log.enthaelt("Export Netze in DB ...")) << log.text().toStdString();
    EXPECT_TRUE(log.enthaelt("Export in DB: 1 Netz(e)")) << log.text().toStdString();
    CAWNetz* zurueck = CAWNetze::suche_netz(2024, CQString("0815"), CQString("N1"));
    ASSERT_NE(zurueck, nullptr);
    EXPECT_EQ(QString(zurueck->gib_netzname()), QStringLiteral("Südstadt"));
    EXPECT_EQ(fs->zaehle(e_t_AWnetze), 1);
    EXPECT_TRUE(log.ist_fehlerfrei()) << log.text().toStdString();
}

// Both cases must end before the database step. Without a description the column check is not
// reached; with an incomplete one the check names the missing column.
TEST_P(AWJobs, DerExcelImportPrueftBeschreibungUndSchluesselspalten)
{
    registriere_anwendung_einstellungen();
    const CQString vorher = gib_text_einstellung("/Orvesta/KonfigAWimport");
    const QString daten = QDir::current().absoluteFilePath(QStringLiteral("daten.csv"));
    schreibe_datei(daten.toStdString(), "Jahr;EVU;Netz;Nr\n2024;0815;N1;7\n");
    // beschreibung is the content of the description file, erwartet must appear in the log, and
    // nicht must not. The second description also lacks e_as_s_nummer, but its absence from the
    // log shows that the check stops at the first missing column, e_as_s_evunr.
    const struct {
        const char* beschreibung;  // null: no setting
        const char* erwartet;
        const char* nicht;
    } faelle[] = {
        {nullptr, "Ohne diese Datei ist ein Import aus einer Excel/CSV-Datei nicht m&ouml;glich!", "Definition von"},
        {"Jahr;e_as_i_jahr\nNetz;e_as_s_netz_nr\n", "Fehler : Definition von e_as_s_evunr fehlt", "e_as_s_nummer"},
    };
    for (const auto& f : faelle) {
        // Adds the expected text to each failure message, so that it is clear which case failed.
        SCOPED_TRACE(f.erwartet);
        if (f.beschreibung) {
            const QString pfad = QDir::current().absoluteFilePath(QStringLiteral("import.data"));
            schreibe_datei(pfad.toStdString(), f.beschreibung);
            setze_einstellung_wert("/Orvesta/KonfigAWimport", pfad.toStdString());
        } else {
            setze_einstellung_wert("/Orvesta/KonfigAWimport", std::string());
        }
        CJobLog log;
        CAWIOThread::ImpStoerungExcel(&log, daten);
        EXPECT_TRUE(log.enthaelt(f.erwartet)) << log.text().toStdString();
        EXPECT_FALSE(log.enthaelt(f.nicht)) << log.text().toStdString();
        EXPECT_FALSE(log.ist_fehlerfrei());
        EXPECT_FALSE(log.enthaelt("Export St&ouml;rungen in DB"));
    }
    EXPECT_FALSE(erzeuge_importkonfiguration(true, daten, nullptr));
    // The setting is process-wide, so the value read at the start is put back.
    setze_einstellung_wert("/Orvesta/KonfigAWimport", vorher);
}

// The whole job in its window: the worker on its thread, the window kept
// open with its end line.
TEST_P(AWJobs, DasJobfensterBleibtOffenUndNenntDasEnde)
{
    netz(QStringLiteral("N1"));
    QString text, titel;
    // Replaces the way the job window is run: the callback gets the window, waits for the job and
    // closes it, so no user is needed.
    setze_awjob_ausfuehrung([&](CAWImportThread& fenster) {
        QElapsedTimer uhr;
        uhr.start();
        // The event loop has to keep running, or the worker's lines might never reach the window.
        // After ten seconds the loop gives up, so a stuck job leads to a failed expectation and
        // not to an endless test.
        while (!fenster.gib_form().ftextbroser->toPlainText().contains(QStringLiteral("Vorgang")) && uhr.elapsed() < 10000)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        // Text and title are copied into the test's variables before the window closes; the checks
        // after exp_netz_dialog use only these copies.
        text = fenster.gib_form().ftextbroser->toPlainText();
        titel = fenster.windowTitle();
        fenster.close();
    });
    exp_netz_dialog(QDir::current().absoluteFilePath(QStringLiteral("job.xml")), 0, true, CQString());
    EXPECT_EQ(titel, QStringLiteral("Orvesta - Netze exportieren (ZEL-Tauschformat)"));
    EXPECT_TRUE(text.contains(QStringLiteral("Export in XML-Netzdatei: 1 Netz(e)"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("- Vorgang beendet -"))) << text.toStdString();
}

// The second instance of each test needs a MariaDB; the name function marks which database a
// result belongs to.
INSTANTIATE_TEST_SUITE_P(Datenbanken, AWJobs,
                         ::testing::Values(CAWZweiSitzungen::SQLite, CAWZweiSitzungen::MariaDB),
                         aw_sitzungen_art_name);

}  // namespace
}  // namespace orvesta::test
