// The district-heating export and import jobs: new records stored in the
// database after an import, twins and the summary, the exchange round trip
// through the jobs, an import that reads nothing, the job window with its
// end line and the SQL script runner.
#include "fernwaerme/cfwimport.h"
#include "fernwaerme/cfwiothread.h"

#include "tests/sektor/sektor_jobfenstertests.h"
#include "tests/sektor/sektor_joblog.h"
#include "tests/fernwaerme/db/fw_zwei_sitzungen.h"

#include "fernwaerme/fw_verbindung.h"
#include "fernwaerme/model/cfwnetz.h"
#include "fernwaerme/model/cfwnetze.h"
#include "fernwaerme/model/cfwschluessel.h"
#include "fernwaerme/model/cfwstoerung.h"
#include "sektor/csektorsqlskript.h"

#include "foundation/gui/logformen.h"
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

class FWJobs : public FWDbTest {
protected:
    void SetUp() override
    {
        FWDbTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        setze_fw_db_verbindung(fs->verbindung(0));
    }
    void TearDown() override
    {
        CFWImport::setze_ausfuehrung({});
        CSektorSqlSkript::setze_frage({});
        CSektorSqlSkript::setze_adminpruefung({});
        CFWStoerung::loesche_alle();
        CFWNetze::loesche_alle();
        setze_fw_db_verbindung(nullptr);
        FWDbTest::TearDown();
    }
    static CFWNetz* netz(const QString& nummer, unsigned jahr = 2024)
    {
        CFWNetz* n = CFWNetze::neuesNetz(CFWSchluessel(CQString("0815"), CQString(nummer), jahr));
        n->setze_uint(e_fn_i_jahr, jahr);
        return n;
    }
    static CFWStoerung* stoerung(CFWNetz* n, const char* nummer)
    {
        auto* s = new CFWStoerung(n->gib_schluessel());
        haenge_stoerung_an(s);
        s->setze_netz(n);
        s->setze_nummer(CQString(nummer));
        s->setze_jahr(static_cast<int>(n->gib_jahr()));
        return s;
    }
    static QString datei(const char* name) { return QDir::current().absoluteFilePath(QString::fromLatin1(name)); }
};

TEST_P(FWJobs, NurNeueNetzeKommenInDieDatenbankVorhandeneSindFehler)
{
    CFWNetz* geladen = netz(QStringLiteral("N0"));
    geladen->setze_id(5);
    CFWNetz* neu = netz(QStringLiteral("N1"));
    netz(QStringLiteral("N2"));
    ASSERT_TRUE(fs->netz(70, 2024, QStringLiteral("0815"), QStringLiteral("N2")));

    CJobLog log;
    CFWImport::ExpDBNetz(&log);
    EXPECT_EQ(geladen->gib_id(), 5);
    EXPECT_GT(neu->gib_id(), 0);
    EXPECT_NE(neu->gib_id(), 70);
    EXPECT_EQ(fs->wert(e_t_FWnetze, e_fn_b_lock, neu->gib_id()), QStringLiteral("<NULL>"));
    EXPECT_TRUE(log.enthaelt("Fehler beim Export - Netz '2024 0815 N2' bereits in DB!")) << log.text().toStdString();
    EXPECT_TRUE(log.enthaelt("Export in DB: 1 Netz(e) Fehler: 1")) << log.text().toStdString();
    EXPECT_FALSE(log.ist_fehlerfrei());
    EXPECT_EQ(fs->zaehle(e_t_FWnetze), 2);
}

TEST_P(FWJobs, AbbruchSpeichertKeineWeiterenSaetze)
{
    netz(QStringLiteral("N1"));
    netz(QStringLiteral("N2"));
    CJobLog log;
    log.abbruch = true;
    CFWImport::ExpDBNetz(&log);
    EXPECT_TRUE(log.enthaelt("- Vorgang wurde abgebrochen !! -")) << log.text().toStdString();
    EXPECT_TRUE(log.enthaelt("Export in DB: 0 Netz(e)")) << log.text().toStdString();
    EXPECT_EQ(fs->zaehle(e_t_FWnetze), 0);
}

TEST_P(FWJobs, OhneVerbindungWirdNichtsGespeichert)
{
    netz(QStringLiteral("N1"));
    setze_fw_db_verbindung(nullptr);
    for (void (*job)(CQLogBase*) : {&CFWImport::ExpDBNetz, &CFWImport::ExpDBStoerung}) {
        CJobLog log;
        job(&log);
        EXPECT_TRUE(log.enthaelt("Datenbank NICHT verbunden !")) << log.text().toStdString();
        EXPECT_FALSE(log.ist_fehlerfrei());
    }
    EXPECT_EQ(fs->zaehle(e_t_FWnetze), 0);
}

TEST_P(FWJobs, EinImportOhneGelesenenSatzBeruehrtDieDatenbankNicht)
{
    const QString leer = datei("leer.xml");
    CJobLog export_log;
    CFWIOThread::fuehre_aus(FWVORGANG_EXP_NETZ_ZEL, leer, 0, &export_log);
    EXPECT_TRUE(export_log.enthaelt("Export in XML-Netzdatei: 0 Netz(e)")) << export_log.text().toStdString();
    netz(QStringLiteral("N1"));
    CJobLog log;
    CFWIOThread::fuehre_aus(FWVORGANG_IMP_NETZ, leer, 0, &log);
    EXPECT_TRUE(log.enthaelt("Import aus XML-Netzdatei - gelesen: 0 Netz(e) - überlesen: 0 Netz(e)"))
        << log.text().toStdString();
    EXPECT_FALSE(log.enthaelt("Export Netze in DB"));
    EXPECT_TRUE(log.ist_offen_halten());
    EXPECT_EQ(fs->zaehle(e_t_FWnetze), 0);
}

TEST_P(FWJobs, NetzeUndStoerungenKommenUeberDieJobsInDieDatenbank)
{
    CFWNetz* n = netz(QStringLiteral("N1"));
    n->setze_netzname(CQString("Südstadt"));
    CFWStoerung* s = stoerung(n, "00001");
    s->setze_meldetext(CQString("Leck"));
    const QString netze = datei("netze.xml");
    const QString stoerungen = datei("stoerungen.xml");
    CJobLog export_log;
    CFWIOThread::fuehre_aus(FWVORGANG_EXP_NETZ_ZEL, netze, 0, &export_log);
    CFWIOThread::fuehre_aus(FWVORGANG_EXP_STOERUNG, stoerungen, 2024, &export_log);
    EXPECT_TRUE(export_log.enthaelt("Export in XML-Netzdatei: 1 Netz(e)")) << export_log.text().toStdString();
    EXPECT_TRUE(export_log.enthaelt("Export in XML-Störungsdatei: 1 Störung(en)")) << export_log.text().toStdString();
    CFWStoerung::loesche_alle();
    CFWNetze::loesche_alle();

    CJobLog log;
    CFWIOThread::fuehre_aus(FWVORGANG_IMP_NETZ, netze, 0, &log);
    CFWIOThread::fuehre_aus(FWVORGANG_IMP_STOERUNG, stoerungen, 0, &log);
    EXPECT_TRUE(log.enthaelt("Export Netze in DB ...")) << log.text().toStdString();
    EXPECT_TRUE(log.enthaelt("Export in DB: 1 Netz(e)")) << log.text().toStdString();
    EXPECT_TRUE(log.enthaelt("Export in DB: 1 Störung(en)")) << log.text().toStdString();
    EXPECT_TRUE(log.ist_fehlerfrei()) << log.text().toStdString();
    CFWNetz* zurueck = suche_fw_netz(2024, CQString("0815"), CQString("N1"));
    ASSERT_NE(zurueck, nullptr);
    EXPECT_EQ(QString(zurueck->gib_netzname()), QString::fromUtf8("Südstadt"));
    EXPECT_GT(zurueck->gib_id(), 0);
    ASSERT_EQ(CFWStoerung::gib_stoerungsliste().size(), 1u);
    EXPECT_GT(CFWStoerung::gib_stoerungsliste().front()->gib_id(), 0);
    EXPECT_EQ(fs->zaehle(e_t_FWnetze), 1);
    EXPECT_EQ(fs->zaehle(e_t_FWstoerungen), 1);

    // The same files again: the records are in memory, nothing more is stored.
    CJobLog zweiter;
    CFWIOThread::fuehre_aus(FWVORGANG_IMP_NETZ, netze, 0, &zweiter);
    EXPECT_TRUE(zweiter.enthaelt("gelesen: 0 Netz(e) - überlesen: 1 Netz(e)")) << zweiter.text().toStdString();
    EXPECT_EQ(fs->zaehle(e_t_FWnetze), 1);
}

TEST_P(FWJobs, NichtSchreibbareExportdateiWirdGemeldet)
{
    CJobLog log;
    CFWImport::ExpNetz(&log, datei("fehlt/ordner/x.xml"), 0, true);
    EXPECT_FALSE(log.enthaelt("Export in XML-Netzdatei"));
    EXPECT_TRUE(log.ist_offen_halten());
    EXPECT_EQ(log.schritte.back(), 100u);
}

// The whole job in its window: the worker on its thread, the window kept
// open with its end line; a failing job ends with the warning.
TEST_P(FWJobs, DasJobfensterBleibtOffenUndNenntDasEnde)
{
    netz(QStringLiteral("N1"));
    const QString ziel = datei("job.xml");
    struct {
        QString text, titel;
    } ergebnis[2];
    int lauf = 0;
    CFWImport::setze_ausfuehrung([&](CFWImportThread& fenster) {
        QElapsedTimer uhr;
        uhr.start();
        QTextBrowser* browser = fenster.gib_form().ftextbroser;
        while (!browser->toPlainText().contains(QStringLiteral("Vorgang")) &&
               !browser->toPlainText().contains(QStringLiteral("ACHTUNG")) && uhr.elapsed() < 10000)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        QApplication::processEvents();
        ergebnis[lauf].text = browser->toPlainText();
        ergebnis[lauf].titel = fenster.windowTitle();
        if (lauf == 1) {
            QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/fernwaerme"));
            EXPECT_TRUE(fenster.grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/fernwaerme/fernwaerme_import.png")));
        }
        fenster.close();
        ++lauf;
    });
    CFWImport::exportiere_netze(ziel, 0, true);
    CFWImport::importiere_netze(ziel);
    ASSERT_EQ(lauf, 2);
    EXPECT_EQ(ergebnis[0].titel, QStringLiteral("Orvesta - Netze exportieren (ZEL-Tauschformat)"));
    EXPECT_TRUE(ergebnis[0].text.contains(QStringLiteral("Export in XML-Netzdatei: 1 Netz(e)")))
        << ergebnis[0].text.toStdString();
    EXPECT_TRUE(ergebnis[0].text.contains(QStringLiteral("- Vorgang beendet -"))) << ergebnis[0].text.toStdString();
    // The network is in memory: skipped on reading, nothing stored.
    EXPECT_EQ(ergebnis[1].titel, QStringLiteral("Orvesta - XML Netze einlesen"));
    EXPECT_TRUE(ergebnis[1].text.contains(QStringLiteral("überlesen: 1 Netz(e)"))) << ergebnis[1].text.toStdString();
}

TEST_P(FWJobs, SqlSkriptNurVerbundenUndNachZustimmung)
{
    const QString skript = datei("skript.sql");
    schreibe_datei(skript.toStdString(),
                   "-- Kommentar\nUPDATE " + fs->tabelle(e_t_FWnetze).toStdString() + " SET " +
                       fs->spalte(e_t_FWnetze, e_fn_s_netzname).toStdString() + "='X';\ncommit;\n");
    ASSERT_TRUE(fs->netz(70, 2024, QStringLiteral("0815"), QStringLiteral("N1")));
    CSektorSqlSkript::setze_adminpruefung([] { return true; });
    QString vorschau;
    CSektorSqlSkript::setze_frage([&](const QString& text) {
        vorschau = text;
        return false;
    });
    EXPECT_TRUE(QString(CFWImport::ausfuehrenSQLScript(skript)).isEmpty());
    EXPECT_TRUE(vorschau.contains(QStringLiteral("UPDATE"))) << vorschau.toStdString();
    EXPECT_EQ(fs->wert(e_t_FWnetze, e_fn_s_netzname, 70), QStringLiteral("<NULL>"));

    CSektorSqlSkript::setze_frage([](const QString&) { return true; });
    EXPECT_FALSE(QString(CFWImport::ausfuehrenSQLScript(skript)).isEmpty());
    EXPECT_EQ(fs->wert(e_t_FWnetze, e_fn_s_netzname, 70), QStringLiteral("X"));

    setze_fw_db_verbindung(nullptr);
    gib_fw_datenbank()->setze_verbindung(nullptr);
    EXPECT_EQ(QString(CFWImport::ausfuehrenSQLScript(skript)), QStringLiteral("Datenbank ist nicht verbunden !"));
    gib_fw_datenbank()->setze_verbindung(fs->verbindung(0));
}

FW_DB_TESTS(FWJobs);

// The end of both job windows (see sektor_jobfenstertests.h).
struct SFWJobfenster {
    using Dialog = CFWImportThread;
    using Widget = CFWImportThreadW;
};

INSTANTIATE_TYPED_TEST_SUITE_P(FW, SektorJobfenster, SFWJobfenster);

}  // namespace
}  // namespace orvesta::test
