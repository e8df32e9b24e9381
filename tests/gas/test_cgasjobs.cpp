/*
 * Checks how gas records are transferred into the database and how the import and export jobs
 * around that behave. The first tests call the rule for a single record and the summary directly,
 * with lambdas and plain counts in place of a database. The later ones run whole jobs through
 * CGasIOThread with a recording log, and the last one goes through the dialog and its worker
 * thread. Results are judged mainly by the lines a job writes. The odorization records sit in a
 * global list, which the fixture empties after each test.
 */
#include "gas/cgasjobs.h"

#include "gas/model/codorierungen.h"
#include "gas/model/codorierung.h"
#include "tests/gas/model/gas_testzugriff.h"
#include "tests/support/testhilfen.h"

#include "gas/db/gas_importbeschreibung.h"

#include "foundation/shell/registrierung_anwendung.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/meldung.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// Keeps the lines of both line-writing calls in order of arrival. Progress, titles and setze_text
// are dropped, so enthaelt cannot find anything sent that way.
class CJobLog : public CQLogBase {
public:
    void setze_fortschritt(const unsigned int&) override {}
    void schreibe_zeile(const CQString& text, const int&) override { fzeilen.append(text); }
    void neue_textzeile(const CQString& text, int) override { fzeilen.append(text); }
    void setze_text(const CQString&) override {}
    void schreibe_titelzeile(const CQString&) override {}
    void setze_titeldaten(const CQString&) override {}
    // Lines are joined with a newline, so a search text has to lie within one line. The argument
    // is read as UTF-8.
    bool enthaelt(const char* text) const { return fzeilen.join('\n').contains(QString::fromUtf8(text)); }
    QStringList fzeilen;
};

// One record as the transfer sees it, with what happened to it.
struct SFall {
    const char* name;
    bool ueberschreiben;
    int gefunden;         // row id of the key, 99999999 none
    const char* halter;   // lock holder of the row
    const char* anlegen;  // error text of creating
    const char* sichern;  // error text of saving
    int exportiert, fehler;
    // Tells whether saving was called, not whether it worked: the case "sichern" has true here
    // together with one error.
    bool gespeichert;
    // Null skips the message check for the case.
    const char* meldung;
};

TEST(GasUebertragung, RegelnJeSatz)
{
    // Example "gesperrt": key found at row 12, overwriting allowed, but the holder is "meier".
    // Nothing is saved, one error is counted, and the lock text gets the record name for %1 and
    // the holder for %2.
    const SFall faelle[] = {
        {"neu", false, 99999999, "", "", "", 1, 0, true, nullptr},
        {"vorhanden", false, 12, "", "", "", 0, 1, false, "Fehler beim Export - Netz 'vorhanden' bereits in DB!"},
        {"ueberschreiben", true, 12, "", "", "", 1, 0, true, nullptr},
        // A row another user holds is not overwritten: an error.
        {"gesperrt", true, 12, "meier", "", "", 0, 1, false, "ExpNetz003: Netz gesperrt ist gelockt von meier"},
        {"anlegen", false, 99999999, "", "kein Platz", "", 0, 1, false, "kein Platz"},
        // A failed save is an error and not exported.
        {"sichern", false, 99999999, "", "", "Verbindung weg", 0, 1, true, nullptr},
    };
    const SGasUebertragungsTexte texte{"Netz", "Netz(e)", "ExpNetz003: Netz %1 ist gelockt von %2"};
    for (const SFall& f : faelle) {
        CJobLog log;
        int id = -1;
        bool gespeichert = false;
        SGasUebertragung satz;
        satz.name = QString::fromUtf8(f.name);
        satz.suche_id = [&] { return f.gefunden; };
        satz.setze_id = [&](int neu) { id = neu; };
        satz.gelockt_von = [&](int) { return QString::fromUtf8(f.halter); };
        satz.lege_an = [&] {
            // Differs from the 12 used for existing rows, so a record created anew instead of
            // overwritten fails the id check at the end of the loop.
            id = 99;
            return QString::fromUtf8(f.anlegen);
        };
        satz.speichere = [&] {
            gespeichert = true;
            return QString::fromUtf8(f.sichern);
        };
        // Result and log are new for each case, so the counters stand for this one record.
        SGasUebertragungsErgebnis ergebnis;
        uebertrage_satz(satz, f.ueberschreiben, texte, &log, ergebnis);
        EXPECT_EQ(ergebnis.exportiert, f.exportiert) << f.name;
        EXPECT_EQ(ergebnis.fehler, f.fehler) << f.name;
        EXPECT_EQ(gespeichert, f.gespeichert) << f.name;
        // The log's own error state has to agree with the counter, also where no message text is
        // expected, as for a failed save.
        EXPECT_EQ(log.ist_fehlerfrei(), f.fehler == 0) << f.name;
        if (f.meldung) EXPECT_TRUE(log.enthaelt(f.meldung)) << f.name << ": " << log.fzeilen.join('|').toStdString();
        if (f.gefunden == 12 && f.ueberschreiben) EXPECT_EQ(id, 12) << f.name;
    }
}

TEST(GasUebertragung, Zusammenfassung)
{
    const SGasUebertragungsTexte texte{"Odorierung", "Odorierung(en)", QString()};
    CJobLog log;
    // The braces fill exported and failed in this order, so {2, 1} below becomes "2 Odorierung(en)
    // Fehler: 1".
    melde_uebertragung({3, 0}, texte, &log);
    melde_uebertragung({2, 1}, texte, &log);
    EXPECT_TRUE(log.enthaelt("Export in DB: 3 Odorierung(en)"));
    EXPECT_TRUE(log.enthaelt("Export in DB: 2 Odorierung(en) Fehler: 1"));
}

class GasJobs : public orvesta::test::ImTempVerzeichnis {
protected:
    // The list outlives the test, and a leftover record would change the counts the next job
    // reports.
    void TearDown() override { COdorierungen::loesche_alle(); }
    orvesta::test::CGasTestZugriff fzugriff;
};

// Without a connected database an import writes its result line and no
// transfer follows; a transfer started anyway says so.
TEST_F(GasJobs, OhneDatenbankNurDieErgebniszeile)
{
    // The one record to export; it accounts for the 1 in the result line and for the file the
    // import reads afterwards.
    COdorierungen::neueOdorierung(CGasSchluessel(99, CQString("1"), CQString("A"), 2020));
    const QString datei = fverz.qpfad(QStringLiteral("o.xml"));
    CJobLog export_log;
    CGasIOThread::fuehre_aus(GASVORGANG_EXP_ODORIERUNG, datei, &export_log);
    EXPECT_TRUE(export_log.enthaelt("Export in XML-Odorierungsdatensatz: 1 Odorierung(en)"))
        << export_log.fzeilen.join('|').toStdString();
    // Emptied so that the import does not meet a record with the same key; 1 read and 0 passed
    // over are expected.
    COdorierungen::loesche_alle();

    CJobLog log;
    CGasIOThread::fuehre_aus(GASVORGANG_IMP_ODORIERUNG, datei, &log);
    // The log window shows the umlaut as an HTML entity.
    EXPECT_TRUE(log.enthaelt("Import aus XML-Odorierungsdatei - gelesen: 1 Odorierung(en)  - &uuml;berlesen: 0 Odorierung(en)"))
        << log.fzeilen.join('|').toStdString();
    EXPECT_FALSE(log.enthaelt("Export Odorierungen in DB"));
    EXPECT_TRUE(log.ist_offen_halten());

    CJobLog db_log;
    // Starts the transfer by hand, since the import above did not go on to it without a database.
    CGasIOThread::ExpDBOdorierung(&db_log);
    EXPECT_TRUE(db_log.enthaelt("Datenbank NICHT verbunden !")) << db_log.fzeilen.join(QLatin1Char(0x7c)).toStdString();
}

// The Excel/CSV job takes the description named by the setting, refuses one
// without the key columns, and leaves none behind.
TEST_F(GasJobs, ExcelImportNimmtDieBeschreibungDerEinstellung)
{
    // Comes before the first access to the import setting, which is read on the next line and
    // changed for each case.
    registriere_anwendung_einstellungen();
    const CQString vorher = gib_text_einstellung("/Orvesta/KonfigGasimport");
    const QString daten = fverz.qpfad(QStringLiteral("daten.csv"));
    orvesta::test::schreibe_datei(fverz.pfad("daten.csv"), "Jahr;EVU;Netz;Nr\n2024;0012;N1;7\n");
    struct SFallExcel {
        const char* beschreibung;  // null: no setting
        const char* erwartet;
    };
    // The second description lacks only e_gs_s_nummer and is refused by that name. The third adds
    // it and gets as far as the result line, which reports 0 read although the CSV holds one data
    // row.
    const SFallExcel faelle[] = {
        {nullptr, "Fehler : Beschreibungsdatei fehlt"},
        {"Jahr;e_gn_i_jahr\nEVU;e_gn_s_evunr\nNetz;e_gn_s_netz_nr\n", "Fehler : Definition von e_gs_s_nummer fehlt"},
        {"Jahr;e_gn_i_jahr\nEVU;e_gn_s_evunr\nNetz;e_gn_s_netz_nr\nNr;e_gs_s_nummer\n", "Import aus CSV/Excel-St&ouml;rungsdatei - gelesen: 0"},
    };
    for (const SFallExcel& f : faelle) {
        SCOPED_TRACE(f.erwartet);
        if (f.beschreibung) {
            orvesta::test::schreibe_datei(fverz.pfad("import.inf"), f.beschreibung);
            setze_einstellung_wert("/Orvesta/KonfigGasimport", fverz.qpfad(QStringLiteral("import.inf")).toStdString());
        } else {
            // Written for the null case too, so the outcome does not depend on a path left by an
            // earlier pass or by the environment.
            setze_einstellung_wert("/Orvesta/KonfigGasimport", std::string());
        }
        CJobLog log;
        CGasIOThread::ImpStoerungExcel(daten, &log);
        EXPECT_TRUE(log.enthaelt(f.erwartet)) << log.fzeilen.join('|').toStdString();
        // The description is reachable globally, so it has to be gone after the refused cases as
        // well as after the accepted one.
        EXPECT_EQ(gib_gas_importbeschreibung(), nullptr);
    }
    // The setting lives longer than the test, so the earlier value goes back.
    setze_einstellung_wert("/Orvesta/KonfigGasimport", vorher);
}

TEST_F(GasJobs, SapImportOhneDienstIstNichtVerfuegbar)
{
    CJobLog log;
    CGasIOThread::fuehre_aus(GASVORGANG_IMP_STOERUNG_SAP, fverz.qpfad(QStringLiteral("sap.xlsx")), &log);
    // Without the service the job ends with an error before any count of records is written, and
    // it must not leave the global lock set.
    EXPECT_FALSE(log.ist_fehlerfrei());
    EXPECT_FALSE(log.enthaelt("gelesen:"));
    EXPECT_FALSE(ist_global_gelockt());
}

}  // namespace

#include "foundation/gui/logformen.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProgressBar>
#include <QTextBrowser>

namespace {

// The whole job: dialog, worker on its thread, end summary; the dialog
// stays open for the user and its bar is full.
TEST_F(GasJobs, ExportJobImDialog)
{
    COdorierungen::neueOdorierung(CGasSchluessel(99, CQString("1"), CQString("A"), 2020));
    const QString datei = fverz.qpfad(QStringLiteral("job.xml"));
    QString titel, text;
    // Neither start value is 110, so the test fails if the hook below never runs.
    int balken = -1, maximum = -2;
    // The hook receives the job's dialog and plays the user's part. It captures local variables by
    // reference, so it has to be removed again before they go out of scope.
    setze_gasjob_ausfuehrung([&](CGasImportThread& dialog) {
        QElapsedTimer uhr;
        uhr.start();
        // Processing events here lets the worker's output reach the dialog. The wait ends with the
        // closing line or after 10 seconds, so a stuck job fails the expectations instead of
        // hanging the run.
        while (!dialog.gib_form().ftextbroser->toPlainText().contains(QStringLiteral("Vorgang")) && uhr.elapsed() < 10000)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        // The values are copied before close(), because the expectations run after the start
        // function has returned and cannot rely on the dialog then.
        titel = dialog.windowTitle();
        text = dialog.gib_form().ftextbroser->toPlainText();
        balken = dialog.gib_form().fprogressbar->value();
        maximum = dialog.gib_form().fprogressbar->maximum();
        dialog.close();
    });
    starte_export_odorierungen(datei);
    setze_gasjob_ausfuehrung({});
    EXPECT_EQ(titel, QStringLiteral("Orvesta - Odorierungen exportieren (Zel-Tauschformat)"));
    EXPECT_TRUE(text.contains(QStringLiteral("Export in XML-Odorierungsdatensatz: 1 Odorierung(en)"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("- Vorgang beendet -"))) << text.toStdString();
    EXPECT_EQ(maximum, 110);
    EXPECT_EQ(balken, 110);
    EXPECT_FALSE(CGasImportThread::ist_abgebrochen_letzter());
    EXPECT_TRUE(QFileInfo::exists(datei));
}

}  // namespace
