// The import/export jobs offscreen: each set-up's titles, step count and the
// values its worker hands to the registered operation; the end summary
// (success, warnings, errors in the window or the protocol, cancelling,
// batch mode); codes without an operation; the starters.
#include "zevav/db/importstarter.h"
#include "zevav/db/importthread.h"
#include "zevav/model/stromglobal.h"

#include "foundation/core/cfehler.h"
#include "foundation/gui/cbatchlauf.h"
#include "foundation/gui/ccdateilog.h"
#include "foundation/shell/registrierung_anwendung.h"
#include "foundation/steuer/cqfehler.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/verzeichnisse.h"
#include "tests/support/testhilfen.h"
#include "tests/users/db/bv_logsammler.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QTextEdit>
#include <QThread>
#include <QTimer>

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

// What the operation of a job received.
struct SEmpfangen {
    // Zero means that no operation ran: the recording operations are registered from code 1
    // upwards, so a reset record that still holds 0 proves that nothing was called.
    int vorgang = 0;
    CQString datei;
    unsigned jahr = 0;
    CQString auswahl;
    unsigned format = 0;
    int schalter = 0;
    // Only the presence of the protocol is noted, because the pointer itself is of use only while
    // the job runs.
    bool mit_protokoll = false;
};

// How one job ended.
struct SAbschluss {
    // The window's text after the end summary, so it holds both the lines of the job and the
    // closing lines.
    QString text;
    // Taken from the window's visibility after the summary: true when the summary closed it, false
    // when it was left open for the user to read.
    bool geschlossen = false;
    QString titel;
    QString titelzeile;
    int maximum = 0;
    int wert = 0;
    // The step count the window reports for the set-up. It is kept apart from the bar's maximum
    // because a job may set its own total while it runs.
    int schritte = 0;
    // Stays empty when the window has no protocol, which is how the tests tell the two kinds of
    // job apart.
    QString protokollpfad;
};

// The literals hold umlauts, so the part is converted from UTF-8 explicitly before the search.
bool enthaelt(const QString& text, const char* teil)
{
    return text.contains(QString::fromUtf8(teil));
}

// The operation table, batch state, settings, network hook and working directory are global to the
// process. Each test therefore starts from an empty table and known values, and TearDown puts back
// what other tests in the same process rely on.
class ImportJobs : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, because SetUp and the tests write a setting by
    // its key.
    static void SetUpTestSuite() { registriere_anwendung_einstellungen(); }

    void SetUp() override
    {
        // Protocol files depend on the working directory, so it is pointed at the fixture's
        // temporary folder before a job can open one.
        setze_arbeitsverzeichnis_global(fverz.qpfad());
        // This must come before the table is emptied, or the saved entries would be null and
        // TearDown would restore nothing. The range reaches past the codes 1 to 38 that the tests
        // fill, so codes at the edges are put back too.
        for (int code = -1; code <= 40; ++code) fgesichert[code] = CImport::gib_vorgang(code);
        // From here on a job can reach only what the test itself registers. No real import or
        // export runs by accident.
        leere_tabelle();
        // Batch mode changes whether a window closes, and an old error mark would falsify the
        // batch test, so both are cleared.
        gib_batchlauf().setze_batch(false);
        gib_batchlauf().markiere_fehler(false, QString());
        setze_einstellung_wert("/Orvesta/CSV-Aufl. Kennzeichen", false);
    }

    void TearDown() override
    {
        // The operations that registered at start-up come back for the
        // tests that follow in this process.
        for (const auto& [code, funktion] : fgesichert) CImport::registriere_vorgang(code, funktion);
        gib_batchlauf().setze_batch(false);
        gib_batchlauf().markiere_fehler(false, QString());
        // A test may install a hook that refers to one of its local counters. The hook has to go
        // before another test could call it with that counter gone.
        setze_netzaktionen_hook(nullptr);
        setze_einstellung_wert("/Orvesta/CSV-Aufl. Kennzeichen", false);
        // The temporary folder belongs to the fixture and goes with it, so the global path must
        // not keep pointing there.
        setze_arbeitsverzeichnis_global(QString());
    }

    // Covers the same range as the backup in SetUp. If one range grows, the other has to grow with
    // it, or entries would be lost for later tests.
    static void leere_tabelle()
    {
        for (int code = -1; code <= 40; ++code) CImport::registriere_vorgang(code, nullptr);
    }

    // Every code records what it received and then runs verhalten.
    void registriere_alle(std::function<void(SVorgangsAufruf&)> verhalten = nullptr)
    {
        // Codes 0 and 39 are left out, so a job that ends up there does not find a recorder.
        for (int code = 1; code <= 38; ++code)
            CImport::registriere_vorgang(code, [this, code, verhalten](SVorgangsAufruf& a) {
                // This runs on the worker thread without a lock. The tests read the record only
                // after the job has ended, which is what makes the plain member sufficient.
                fempfangen = SEmpfangen{code,     a.datei,  a.jahr,
                                        a.auswahl, a.format, a.schalter,
                                        a.protokoll != nullptr};
                // Called after the record is filled, so the received values are kept even when the
                // behaviour throws or cancels.
                if (verhalten) verhalten(a);
            });
    }

    // Sets the job up, waits for its worker and runs the end summary at
    // once instead of at the next tick of the window.
    SAbschluss lauf(const std::function<void(CImportThread&)>& einrichtung)
    {
        // A guarded pointer, because the window may delete itself once it is closed. The pointer
        // then turns null and the clean-up at the end can tell.
        QPointer<CImportThread> fenster = new CImportThread();
        fenster->show();
        einrichtung(*fenster);
        // The wait blocks the main thread, so nothing the worker posts to the window is handled
        // meanwhile. Those events are delivered by the call that follows.
        if (QThread* t = fenster->gib_thread()) t->wait();
        // what the window's event loop would have shown meanwhile
        QCoreApplication::sendPostedEvents(fenster, 0);
        // The path is copied before the summary runs, so the result does not depend on what the
        // window does with the protocol afterwards.
        CCDateiLog* protokoll = fenster->gib_protokoll();
        SAbschluss a;
        if (protokoll) a.protokollpfad = protokoll->gib_pfad();
        // Evaluates the finished worker: it writes the closing lines, moves the bar and decides
        // whether the window closes. Calling it before the wait would meet a job that is still
        // running.
        fenster->pruefe_thread();
        // The summary can post events of its own, so these are delivered before the window is
        // read.
        QCoreApplication::sendPostedEvents(fenster, 0);
        a.text = fenster->ftextview->toPlainText();
        // This and the other reads have to come before the deferred deletions below, after which
        // the window may no longer exist.
        a.geschlossen = !fenster->isVisible();
        a.titel = fenster->windowTitle();
        a.titelzeile = fenster->ftitel->text();
        a.maximum = fenster->fprogressbar->maximum();
        a.wert = fenster->fprogressbar->value();
        a.schritte = fenster->gib_schrittzahl();
        // Carries out deletions that were only scheduled, since no event loop runs here to do it.
        // A window that scheduled its own deletion is destroyed at this point.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Reached with a live pointer only when the window was not destroyed above, for example
        // when it stayed open after an error. Deleting without this check could free it twice.
        if (fenster) delete fenster.data();
        return a;
    }

    // Each test gets a new fixture object and so its own folder, and protocol files of one test
    // cannot be seen by the next.
    orvesta::test::TempArbeitsverzeichnis fverz;
    // Filled by the recording operations through the captured fixture. It is not cleared between
    // jobs, so a test that runs several jobs and needs a fresh record resets it itself.
    SEmpfangen fempfangen;
    // Holds the table as it was before the test, null entries included, so that codes which were
    // empty become empty again.
    std::map<int, CVorgangsFunktion> fgesichert;
};

// ---------------------------------------------------------------------------
// Set-ups

TEST_F(ImportJobs, EinrichtungenSetzenTitelUndRufenIhrenVorgang)
{
    // Without a behaviour every operation returns at once and cleanly, so each job in the table
    // must end in success and a closed window.
    registriere_alle();
    // One row is one call of a set-up together with all that must come out of it. A new set-up
    // needs a row here, with the code it is expected to run.
    struct Fall {
        const char* name;
        std::function<void(CImportThread&)> einrichtung;
        int vorgang;
        const char* titel;
        // The heading inside the window, which often differs from the window title: the CSV
        // set-ups name the schema in the title only.
        const char* titelzeile;
        // Zero stands for a set-up without a fixed step count. For these rows the bar's maximum
        // and value are not compared.
        int schritte;
        const char* datei;
        unsigned jahr;
        const char* auswahl;
        unsigned format;
        int schalter;
        // Expected on both sides: the operation receives a protocol, and the window can name its
        // path.
        bool protokoll;
    };
    // Some set-ups choose the code by format. Networks in format 0 or 9 run operation 12, in
    // format 10 or 12 operation 5; faults in format 1 run 13 and in format 19 run 6. Formats 9 and
    // 12 have no title text, so only the prefix "Orvesta - " remains, but the job still runs.
    // Flags arrive as numbers: copying networks with true gives switch 1, while exporting damages
    // with true gives format 1. Set-ups without a file pass the word "leer" or an empty name, as
    // their rows show.
    const Fall faelle[] = {
        {"db_einlesen", [](CImportThread& f) { f.db_einlesen(); }, 1,
         "Orvesta - Datenbank einlesen", "DB einlesen", 110, "", 0, "", 0, 0, false},
        {"db_speichern", [](CImportThread& f) { f.db_speichern(); }, 2,
         "Orvesta - Datenbank speichern", "DB speichern", 0, "", 0, "", 0, 0, false},
        {"netze_xml", [](CImportThread& f) { f.netze_xml_einlesen(CQString("n.xml")); }, 3,
         "Orvesta - XML Netze einlesen", "Netze aus XML-Datei einlesen", 110, "n.xml", 0, "", 0, 0,
         false},
        {"stoerungen_xml", [](CImportThread& f) { f.stoerungen_xml_einlesen(CQString("s.xml")); }, 4,
         "Orvesta - Störungen aus XML-Datei einlesen", "Störungen aus XML-Datei einlesen", 0, "s.xml",
         0, "", 0, 0, true},
        {"netze_fnn", [](CImportThread& f) { f.netze_exportieren(CQString("a"), 2024, 0, CQString("E1")); },
         12, "Orvesta - Netze exportieren (FNN-Format)", "Netze exportieren (FNN-Format)", 110, "a",
         2024, "E1", 0, 0, false},
        {"netze_format_9", [](CImportThread& f) { f.netze_exportieren(CQString("a"), 2024, 9, CQString()); },
         12, "Orvesta - ", "", 110, "a", 2024, "", 9, 0, false},
        {"netze_tausch", [](CImportThread& f) { f.netze_exportieren(CQString("a"), 2023, 10, CQString()); },
         5, "Orvesta - Netze exportieren (Zel-Tauschformat)", "Netze exportieren (Zel-Tauschformat)",
         110, "a", 2023, "", 10, 0, false},
        {"netze_format_12", [](CImportThread& f) { f.netze_exportieren(CQString("a"), 2023, 12, CQString()); },
         5, "Orvesta - ", "", 110, "a", 2023, "", 12, 0, false},
        {"stoerungen_oe", [](CImportThread& f) { f.stoerungen_exportieren(CQString("b"), 2022, 1, CQString("E2")); },
         13, "Orvesta - Störungen exportieren (OE-Format)", "Störungen exportieren (OE-Format)", 110,
         "b", 2022, "E2", 1, 0, false},
        {"stoerungen_19", [](CImportThread& f) { f.stoerungen_exportieren(CQString("b"), 2022, 19, CQString()); },
         6, "Orvesta - Störungen exportieren (Zel-Tauschformat)",
         "Störungen exportieren (Zel-Tauschformat)", 110, "b", 2022, "", 19, 0, false},
        {"stoerungen_csv", [](CImportThread& f) { f.stoerungen_csv_exportieren(CQString("c.csv"), 1); }, 7,
         "Orvesta - Störungen FNN Schema B in CSV-Datei exportieren", "Störungen in CSV-Datei exportieren",
         110, "c.csv", 0, "", 1, 0, false},
        {"fehlerorte_csv", [](CImportThread& f) { f.fehlerorte_csv_exportieren(CQString("c.csv"), 3); }, 8,
         "Orvesta - Fehlerorte Schema B in CSV-Datei exportieren", "Fehlerorte in CSV-Datei exportieren",
         110, "c.csv", 0, "", 3, 0, false},
        {"vu_csv", [](CImportThread& f) { f.versorgungsstufen_csv_exportieren(CQString("c.csv"), 99999999); },
         9, "Orvesta - Versorgungsstufen keine Angabe in CSV-Datei exportieren",
         "Versorgungsstufen in CSV-Datei exportieren", 110, "c.csv", 0, "", 99999999, 0, false},
        {"netze_binaer", [](CImportThread& f) { f.netze_binaer_einlesen(CQString("n.bin")); }, 14,
         "Orvesta - binäre Netze einlesen", "Binäre Netze einlesen", 110, "n.bin", 0, "", 0, 0, true},
        {"stoerungen_binaer", [](CImportThread& f) { f.stoerungen_binaer_einlesen(CQString("s.bin")); }, 15,
         "Orvesta - binäre Störungen einlesen", "Binäre Störungen einlesen", 110, "s.bin", 0, "", 0, 0,
         true},
        {"vadro_stromkreise", [](CImportThread& f) { f.vadro_stromkreise_importieren(CQString("v.xls")); },
         18, "Orvesta - Stromkreisdaten importieren", "VADRO Stromkreisdaten aus Excel importieren", 110,
         "v.xls", 0, "", 0, 0, false},
        {"vadro_gebiet", [](CImportThread& f) { f.vadro_gebietsservice_importieren(CQString("v.xls")); }, 19,
         "Orvesta - Mitarbeiter Gebietsservice importieren",
         "VADRO Mitarbeiter Gebietsservice aus Excel importieren", 110, "v.xls", 0, "", 0, 0, false},
        {"csv", [](CImportThread& f) { f.csv_exportieren(CQString("c.csv"), 4); }, 20,
         "Orvesta - Störungen Schema I in CSV-Datei exportieren", "Export in CSV-Datei", 110, "c.csv", 0,
         "", 4, 0, false},
        {"netze_kopieren", [](CImportThread& f) { f.netze_kopieren(2024, true); }, 21,
         "Orvesta - Netze kopieren", "Kopiere Netze von 2023 nach 2024", 110, "leer", 2024, "", 0, 1,
         false},
        {"schaltversager", [](CImportThread& f) { f.schaltversager_csv_exportieren(CQString("s.csv")); }, 22,
         "Orvesta - Schaltversager in CSV-Datei exportieren", "Schaltversager in CSV-Datei exportieren",
         110, "s.csv", 0, "", 0, 0, false},
        {"sap", [](CImportThread& f) { f.sap_ns_stoerungen_einlesen(CQString("sap")); }, 23,
         "Orvesta - SAP Niederspannungs-Störungen einlesen", "SAP Niederspannungs-Störungen einlesen", 110,
         "sap", 0, "", 0, 0, false},
        {"anonymisieren_3", [](CImportThread& f) { f.anonymisieren(CQString("x"), 2021u, 3); }, 24,
         "Netze anonymisieren (FNN-Format)", "Netze anonymisieren (FNN-Format)", 110, "x", 2021, "", 0, 3,
         false},
        {"vadro_ms", [](CImportThread& f) { f.vadro_ms_trafos_importieren(CQString("v")); }, 25,
         "Orvesta - MS-Transformatordaten importieren", "VADRO MS-Transformatordaten aus Excel importieren",
         110, "v", 0, "", 0, 0, false},
        {"vadro_stationen", [](CImportThread& f) { f.vadro_stationen_importieren(CQString("v")); }, 26,
         "Orvesta - Stationsdaten importieren", "VADRO Stationsdaten aus Excel importieren", 110, "v", 0, "",
         0, 0, false},
        {"vadro_hs", [](CImportThread& f) { f.vadro_hs_trafos_importieren(CQString("v")); }, 27,
         "Orvesta - HS-Transformatordaten importieren", "VADRO HS-Transformatordaten aus Excel importieren",
         110, "v", 0, "", 0, 0, false},
        {"fnn", [](CImportThread& f) { f.netze_stoerungen_fnn_exportieren(CQString("d"), 2020, CQString("E3")); },
         28, "Orvesta - Netze und Störungen exportieren (FNN-Format)",
         "Netze und Störungen exportieren (FNN-Format)", 110, "d", 2020, "E3", 0, 0, false},
        {"schaeden_export", [](CImportThread& f) { f.schaeden_exportieren(CQString("d"), 2020, true, CQString()); },
         29, "Orvesta - Schäden exportieren (Zel-Tauschformat)", "Schäden exportieren (Zel-Tauschformat)",
         110, "d", 2020, "", 1, 0, false},
        {"schaeden_export_fnn",
         [](CImportThread& f) { f.schaeden_exportieren(CQString("d"), 2020, false, CQString()); }, 29,
         "Orvesta - Schäden exportieren (Zel-Tauschformat)", "Schäden exportieren (Zel-Tauschformat)", 110,
         "d", 2020, "", 0, 0, false},
        {"schaeden_einlesen", [](CImportThread& f) { f.schaeden_einlesen(CQString("d")); }, 30,
         "Orvesta - Schäden einlesen", "Schäden aus XML-Datei einlesen", 110, "d", 0, "", 0, 0, false},
        {"stoerungen_excel", [](CImportThread& f) { f.stoerungen_excel_einlesen(CQString("e")); }, 31,
         "Orvesta - Störungen aus Excel-Datei einlesen", "Störungen aus Excel-Datei einlesen", 110, "e", 0,
         "", 0, 0, false},
        {"strukturen_export",
         [](CImportThread& f) { f.strukturen_exportieren(CQString("s"), 2019, 1, CQString("E4")); }, 32,
         "Orvesta - Strukturdaten exportieren (FNN-Format)", "Strukturdaten exportieren (FNN-Format)", 110,
         "s", 2019, "E4", 1, 0, false},
        {"strukturen_xml", [](CImportThread& f) { f.strukturen_xml_einlesen(CQString("s")); }, 33,
         "Orvesta - XML Strukturdatensätze einlesen", "Strukturdatensätze aus XML-Datei einlesen", 110, "s",
         0, "", 0, 0, false},
        {"jahr_loeschen", [](CImportThread& f) { f.stoerungen_jahr_loeschen(2018); }, 34,
         "Störungen in Datenbank löschen", "Alle Störungen des Jahres 2018 in der Datenbank löschen.", 110,
         "leer", 2018, "", 0, 0, false},
        {"netze_excel", [](CImportThread& f) { f.netze_excel_einlesen(CQString("e")); }, 35,
         "Orvesta - Netze aus Excel-Datei einlesen", "Netze aus Excel-Datei einlesen", 110, "e", 0, "", 0, 0,
         false},
        {"anwender_export", [](CImportThread& f) { f.anwenderverwaltung_exportieren(CQString("a")); }, 36,
         "Orvesta - Anwenderverwaltung exportieren", "Anwenderverwaltung exportieren", 110, "a", 0, "", 0, 0,
         false},
        {"anwender_einlesen", [](CImportThread& f) { f.anwenderverwaltung_einlesen(CQString("a")); }, 37,
         "Orvesta - Anwenderverwaltung einlesen", "Anwenderverwaltung aus XML-Datei einlesen", 110, "a", 0,
         "", 0, 0, false},
        {"psi", [](CImportThread& f) { f.psi_stoerungen_einlesen(CQString("p")); }, 38,
         "Orvesta - PSIcommand Störungen einlesen", "PSIcommand Störungen einlesen", 110, "p", 0, "", 0, 0,
         false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Without this reset a set-up that starts nothing would still show the code of the row
        // before.
        fempfangen = SEmpfangen();
        // The whole job runs here, from set-up to closing summary, before the first comparison.
        const SAbschluss a = lauf(f.einrichtung);
        EXPECT_EQ(fempfangen.vorgang, f.vorgang);
        EXPECT_EQ(a.titel, QString::fromUtf8(f.titel));
        EXPECT_EQ(a.titelzeile, QString::fromUtf8(f.titelzeile));
        EXPECT_EQ(a.schritte, f.schritte);
        if (f.schritte > 0) {
            EXPECT_EQ(a.maximum, f.schritte);
            // The operations report no progress themselves, so a full bar shows that the summary
            // moved it to the end, for example to 110 of 110.
            EXPECT_EQ(a.wert, f.schritte);
        }
        EXPECT_EQ(fempfangen.datei, CQString(f.datei));
        EXPECT_EQ(fempfangen.jahr, f.jahr);
        EXPECT_EQ(fempfangen.auswahl, CQString(f.auswahl));
        EXPECT_EQ(fempfangen.format, f.format);
        EXPECT_EQ(fempfangen.schalter, f.schalter);
        EXPECT_EQ(fempfangen.mit_protokoll, f.protokoll);
        // The path must agree with what the operation saw. A protocol that is opened but not
        // handed on, or the reverse, fails one of these two checks.
        EXPECT_EQ(!a.protokollpfad.isEmpty(), f.protokoll);
        EXPECT_TRUE(enthaelt(a.text, "- Vorgang beendet -")) << a.text.toStdString();
        // A clean job outside batch mode closes its own window, so nobody has to confirm a
        // success.
        EXPECT_TRUE(a.geschlossen);
    }
}

TEST_F(ImportJobs, KennzeichenAufloesungImTitelDerCsvExporte)
{
    registriere_alle();
    // SetUp and TearDown both switch this off again, so the longer titles cannot leak into other
    // tests.
    setze_einstellung_wert("/Orvesta/CSV-Aufl. Kennzeichen", true);
    // If the setting did not arrive, all the title comparisons below would mislead. The test
    // therefore stops here.
    ASSERT_TRUE(ist_csv_aufl_kennzeichen());
    // The suffix is expected for faults, fault locations and failed switching, but not for the
    // supply levels, although the setting is on for all four. The schema also depends on the
    // set-up: format 0 is Schema A for faults but Schema B for fault locations.
    struct Fall {
        std::function<void(CImportThread&)> einrichtung;
        const char* titel;
    } faelle[] = {
        {[](CImportThread& f) { f.stoerungen_csv_exportieren(CQString("c"), 0); },
         "Orvesta - Störungen FNN Schema A in CSV-Datei exportieren mit Auflösung Kennzeichen"},
        {[](CImportThread& f) { f.fehlerorte_csv_exportieren(CQString("c"), 0); },
         "Orvesta - Fehlerorte Schema B in CSV-Datei exportieren mit Auflösung Kennzeichen"},
        {[](CImportThread& f) { f.versorgungsstufen_csv_exportieren(CQString("c"), 2); },
         "Orvesta - Versorgungsstufen OE Schema A in CSV-Datei exportieren"},
        {[](CImportThread& f) { f.schaltversager_csv_exportieren(CQString("c")); },
         "Orvesta - Schaltversager in CSV-Datei exportieren mit Auflösung Kennzeichen"},
    };
    // Only the title matters here; codes and values are covered by the table of set-ups.
    for (const Fall& f : faelle) EXPECT_EQ(lauf(f.einrichtung).titel, QString::fromUtf8(f.titel));
}

TEST_F(ImportJobs, AnonymisierenUnbekannterArtLaesstTitelUnveraendert)
{
    registriere_alle();
    const SAbschluss a = lauf([](CImportThread& f) {
        // A known text is set first, so that an untouched title can be told from one that was set
        // to something empty.
        f.setWindowTitle("vorher");
        f.anonymisieren(CQString("x"), 2021u, 5);
    });
    // Kind 3 sets its own title, while kind 5 has none and leaves the window as it was.
    EXPECT_EQ(a.titel, "vorher");
    EXPECT_EQ(fempfangen.vorgang, 24);
    // The unknown kind is still passed on as it is. Whether it makes sense is left to the
    // operation, not to the set-up.
    EXPECT_EQ(fempfangen.schalter, 5);
}

// ---------------------------------------------------------------------------
// Codes without an operation

TEST_F(ImportJobs, VorgangOhneFunktionEndetMitFehlerNieAlsErfolg)
{
    // Two messages are told apart: a known code with an empty slot is reported as not available,
    // while a code the worker does not know is reported with its number. The last three rows hand
    // a worker straight to the window, because no set-up leads to those codes.
    struct Fall {
        const char* name;
        std::function<void(CImportThread&)> einrichtung;
        const char* zeile;
    } faelle[] = {
        {"ohne Funktion", [](CImportThread& f) { f.db_einlesen(); }, "nicht verfügbar"},
        {"Code 10", [](CImportThread& f) { f.starte_thread(new CIOThread(&f, 10, CQString())); },
         "Unbekannter Vorgang 10"},
        {"Code 17", [](CImportThread& f) { f.starte_thread(new CIOThread(&f, 17, CQString())); },
         "Unbekannter Vorgang 17"},
        {"Code 39", [](CImportThread& f) { f.starte_thread(new CIOThread(&f, 39, CQString())); },
         "Unbekannter Vorgang 39"},
    };
    // Code 10 stays unknown even when something registered under it.
    CImport::registriere_vorgang(10, [](SVorgangsAufruf&) {});
    // The table was emptied in SetUp, so the first row finds nothing under code 1.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const SAbschluss a = lauf(f.einrichtung);
        EXPECT_TRUE(enthaelt(a.text, f.zeile)) << a.text.toStdString();
        EXPECT_TRUE(enthaelt(a.text, "ACHTUNG - Es sind Fehler aufgetreten !"));
        // Nothing was done, so the line that reports a finished job must be absent. Otherwise a
        // user could take the missing operation for a success.
        EXPECT_FALSE(enthaelt(a.text, "- Vorgang beendet -"));
        // The window stays open, so the reason can be read.
        EXPECT_FALSE(a.geschlossen);
    }
}

TEST_F(ImportJobs, WorkerOhneLogUndOhneFunktionStuerztNicht)
{
    // There is neither a log nor a registered operation, so the report about the missing operation
    // has no target. The worker must cope with that and end normally.
    CIOThread worker(nullptr, VORGANG_NETZE_XML, CQString("x"));
    worker.start();
    // The limit of five seconds turns a hanging worker into a failed test. The wait is also needed
    // because a QThread must not be destroyed while it still runs.
    EXPECT_TRUE(worker.wait(5000));
}

// ---------------------------------------------------------------------------
// End summary

TEST_F(ImportJobs, AbschlussNachDemVerlaufDesVorgangs)
{
    // The expected endings follow one rule: an error gives the warning line instead of the
    // finished line, a warning keeps the finished line, and only a job with neither closes its
    // window. In each row exactly one of the two closing lines is expected.
    struct Fall {
        const char* name;
        std::function<void(SVorgangsAufruf&)> verhalten;
        bool beendet;
        bool achtung;
        // False also for a clean job that asked for the window to be kept open, so this cannot be
        // derived from the other two flags.
        bool geschlossen;
        // Null skips the check; otherwise the text must reach the window, whichever way the
        // operation reported it.
        const char* zeile;
    } faelle[] = {
        {"sauber", [](SVorgangsAufruf&) {}, true, false, true, nullptr},
        {"Warnung", [](SVorgangsAufruf& a) { a.log->schreibe_zeile(CQString("vorsicht"), 1); }, true, false,
         false, "vorsicht"},
        {"offen gehalten", [](SVorgangsAufruf& a) { a.log->setze_offen_halten(); }, true, false, false,
         nullptr},
        {"Fehlerzeile", [](SVorgangsAufruf& a) { a.log->schreibe_zeile(CQString("kaputt"), 2); }, false,
         true, false, "kaputt"},
        {"zentrale Meldung ohne Ziel",
         [](SVorgangsAufruf&) {
             // No log is passed, yet the message must appear in the window and count as an error.
             // Code deep inside an import can therefore report without knowing the job's log.
             protokolliere_meldung(E_EINGABEFEHLER, nullptr, CQString("op"), CQString("zentral falsch"));
         },
         false, true, false, "zentral falsch"},
        {"zentrale Warnung an das Log",
         [](SVorgangsAufruf& a) {
             // Here the log is named as the target. The severity decides the ending, so a warning
             // keeps the window open without making the job fail.
             protokolliere_meldung(E_WARNUNG, nullptr, CQString("op"), CQString("zentral warn"), a.log);
         },
         true, false, false, "zentral warn"},
        {"Fehlerausnahme",
         [](SVorgangsAufruf&) {
             // The worker has to catch this itself, because an exception that leaves a thread
             // would end the program. The severity inside the exception decides: a syntax error
             // fails the job, while the warning thrown further below does not.
             throw CQFehler(E_SYNTAXFEHLER, nullptr, CQString("op"), CQString("geworfen"));
         },
         false, true, false, "geworfen"},
        {"Fehlerausnahme des Kerns",
         [](SVorgangsAufruf&) { throw CFehler(E_FATALER_FEHLER, nullptr, "op", "kern kaputt"); }, false,
         true, false, "kern kaputt"},
        {"Warnungsausnahme",
         [](SVorgangsAufruf&) { throw CQFehler(E_WARNUNG, nullptr, CQString("op"), CQString("halb schlimm")); },
         true, false, false, "halb schlimm"},
        {"fremde Ausnahme", [](SVorgangsAufruf&) { throw std::runtime_error("weg"); }, false, true, false,
         "Fehler beim Import/Export"},
        {"Fortschritt hinter dem Ende",
         [](SVorgangsAufruf& a) {
             // The operation reports step 50 of 10. The bar must stay within its range, and the
             // overshoot does not count as an error.
             a.log->setze_gesamtschritte(10u);
             a.log->setze_fortschritt(50u);
         },
         true, false, true, nullptr},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Registering again replaces the operations of the row before, so each row runs with its
        // own behaviour only.
        registriere_alle(f.verhalten);
        // This job has no protocol, so the ending depends on the window's log alone.
        const SAbschluss a = lauf([](CImportThread& w) { w.netze_xml_einlesen(CQString("n.xml")); });
        EXPECT_EQ(enthaelt(a.text, "- Vorgang beendet -"), f.beendet) << a.text.toStdString();
        EXPECT_EQ(enthaelt(a.text, "ACHTUNG - Es sind Fehler aufgetreten !"), f.achtung);
        // Neither an error nor an exception may be presented as a cancelled job.
        EXPECT_FALSE(enthaelt(a.text, "abgebrochen"));
        EXPECT_EQ(a.geschlossen, f.geschlossen);
        if (f.zeile) EXPECT_TRUE(enthaelt(a.text, f.zeile));
        EXPECT_LE(a.wert, a.maximum);
        EXPECT_FALSE(ist_vorgang_abgebrochen());
    }
}

TEST_F(ImportJobs, AusnahmeSchreibtFehlerzeileInsProgrammlog)
{
    // The collector has to exist before the job starts, or it would miss the line written when the
    // exception is caught.
    orvesta::test::CBVLogSammler programmlog;
    registriere_alle([](SVorgangsAufruf&) {
        throw CQFehler(E_EINGABEFEHLER, nullptr, CQString("op"), CQString("Datei unlesbar"));
    });
    const SAbschluss a = lauf([](CImportThread& w) { w.schaeden_einlesen(CQString("s.xml")); });
    // The program log receives the general line about the failed job, while the window shows the
    // text of the exception itself. Both are needed: one for the later search, one for the user.
    EXPECT_TRUE(programmlog.enthaelt("Fehler beim Import/Export", 300)) << programmlog.alles().toStdString();
    EXPECT_TRUE(enthaelt(a.text, "Datei unlesbar"));
    EXPECT_TRUE(enthaelt(a.text, "ACHTUNG - Es sind Fehler aufgetreten !"));
}

TEST_F(ImportJobs, AbgebrochenerVorgang)
{
    struct Fall {
        const char* name;
        std::function<void(SVorgangsAufruf&)> verhalten;
        // Cancelling and errors are independent: an error written before the cancel still brings
        // the warning line, next to the line about the cancel.
        bool achtung;
    } faelle[] = {
        // the user's cancel request, noticed by the operation's poll
        {"ohne Fehler",
         [](SVorgangsAufruf& a) {
             a.log->setze_gesamtschritte(100u);
             a.log->setze_fortschritt(1u);
             static_cast<CCBaseLog*>(a.log)->abbrechen();
             // Cancelling does not stop the thread by force. The operation has to ask the log and
             // return by itself, and leaving here is what keeps the line "weiter" out of the
             // window.
             if (a.log->ist_abgebrochen()) return;
             a.log->schreibe_zeile(CQString("weiter"), 0);
         },
         false},
        {"mit Fehler vorher",
         [](SVorgangsAufruf& a) {
             // The error comes first, so the test shows that a later cancel does not wipe it out.
             a.log->schreibe_zeile(CQString("kaputt"), 2);
             static_cast<CCBaseLog*>(a.log)->abbrechen();
         },
         true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        registriere_alle(f.verhalten);
        const SAbschluss a = lauf([](CImportThread& w) { w.netze_xml_einlesen(CQString("n.xml")); });
        EXPECT_TRUE(enthaelt(a.text, "- Vorgang wurde abgebrochen !! -")) << a.text.toStdString();
        EXPECT_FALSE(enthaelt(a.text, "weiter"));
        // A cancelled job did not finish, so the finished line must be missing even when there was
        // no error.
        EXPECT_FALSE(enthaelt(a.text, "- Vorgang beendet -"));
        EXPECT_EQ(enthaelt(a.text, "ACHTUNG - Es sind Fehler aufgetreten !"), f.achtung);
        // The window stays open in both rows, so the user sees that the job was cut short.
        EXPECT_FALSE(a.geschlossen);
        // The flag outlives the window, which lets a caller ask for it after the window has gone.
        EXPECT_TRUE(ist_vorgang_abgebrochen());
        // The bar must not be moved to the end as it is after success. In the first row the job
        // stopped after step 1 of 100.
        EXPECT_LT(a.wert, a.maximum);
    }
    // A new window starts with the flag cleared.
    CImportThread* neu = new CImportThread();
    // Creating the window is enough to clear the flag left by the last row; no job has to be
    // started.
    EXPECT_FALSE(ist_vorgang_abgebrochen());
    delete neu;
}

TEST_F(ImportJobs, ProtokollDateiEntscheidetMit)
{
    // The job has two places for errors and warnings, and the summary must weigh both. An error
    // found only in the protocol fails the job, and a warning found only there keeps the window
    // open.
    struct Fall {
        const char* name;
        std::function<void(SVorgangsAufruf&)> verhalten;
        const char* protokollzeile;  // null: no line about the protocol
        bool achtung;
        bool beendet;
        bool geschlossen;
    } faelle[] = {
        {"sauber", [](SVorgangsAufruf&) {}, nullptr, false, true, true},
        {"Fehler nur im Protokoll",
         [](SVorgangsAufruf& a) { a.protokoll->schreibe_zeile(CQString("Satz 3 falsch"), 2); },
         "- Achtung Fehler siehe Vorgangsprotokoll -", true, false, false},
        {"Warnung nur im Protokoll",
         [](SVorgangsAufruf& a) { a.protokoll->schreibe_zeile(CQString("Satz 4 fraglich"), 1); },
         "- Achtung Warnungen siehe Vorgangsprotokoll -", false, true, false},
        {"Fehler im Fenster, Warnung im Protokoll",
         [](SVorgangsAufruf& a) {
             // The window already shows an error, so the summary does not add a pointer to the
             // mere warning in the protocol.
             a.protokoll->schreibe_zeile(CQString("Satz 4 fraglich"), 1);
             a.log->schreibe_zeile(CQString("kaputt"), 2);
         },
         nullptr, true, false, false},
        {"Warnung im Fenster, Protokoll sauber",
         [](SVorgangsAufruf& a) { a.log->schreibe_zeile(CQString("vorsicht"), 1); }, nullptr, false, true,
         false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        registriere_alle(f.verhalten);
        const SAbschluss a = lauf([](CImportThread& w) { w.netze_binaer_einlesen(CQString("n.bin")); });
        // Without a path the search for it in brackets below would be meaningless, so the test
        // stops here.
        ASSERT_FALSE(a.protokollpfad.isEmpty());
        // Searches for the part that both protocol lines share, so an unexpected line is noticed
        // whether it speaks of errors or of warnings.
        EXPECT_EQ(enthaelt(a.text, "siehe Vorgangsprotokoll"), f.protokollzeile != nullptr)
            << a.text.toStdString();
        if (f.protokollzeile) {
            EXPECT_TRUE(enthaelt(a.text, f.protokollzeile));
            // The line must name the file, as the user needs the path to look up what the window
            // leaves out.
            EXPECT_TRUE(a.text.contains(QStringLiteral("(%1)").arg(a.protokollpfad)));
        } else {
            EXPECT_FALSE(a.text.contains(QStringLiteral("(%1)").arg(a.protokollpfad)));
        }
        EXPECT_EQ(enthaelt(a.text, "ACHTUNG - Es sind Fehler aufgetreten !"), f.achtung);
        EXPECT_EQ(enthaelt(a.text, "- Vorgang beendet -"), f.beendet);
        EXPECT_EQ(a.geschlossen, f.geschlossen);
    }
}

TEST_F(ImportJobs, OhneOeffnbaresProtokollLaeuftDerVorgangOhne)
{
    // Points to a folder below others that do not exist, so the protocol file cannot be created
    // there.
    setze_arbeitsverzeichnis_global(fverz.qpfad("fehlt/nicht/da"));
    registriere_alle();
    const SAbschluss a = lauf([](CImportThread& w) { w.stoerungen_binaer_einlesen(CQString("s.bin")); });
    EXPECT_TRUE(a.protokollpfad.isEmpty());
    // The job must run all the same; a protocol that cannot be opened does not hold it up.
    EXPECT_EQ(fempfangen.vorgang, 15);
    // An operation that normally gets a protocol can therefore be called with null, and has to
    // check the pointer before it writes.
    EXPECT_FALSE(fempfangen.mit_protokoll);
    // The missing protocol is not treated as an error of the job.
    EXPECT_TRUE(enthaelt(a.text, "- Vorgang beendet -"));
}

TEST_F(ImportJobs, ImBatchSchliesstJedesFensterUndFehlerMarkierenDenLauf)
{
    // In batch mode nobody is there to close a window, so even a failed job must not leave one
    // open. The result is passed on through the error mark instead.
    gib_batchlauf().setze_batch(true);
    struct Fall {
        const char* name;
        std::function<void(SVorgangsAufruf&)> verhalten;
        bool fehler;
    } faelle[] = {
        {"sauber", [](SVorgangsAufruf&) {}, false},
        {"offen gehalten mit Warnung",
         [](SVorgangsAufruf& a) {
             // Each of these two calls alone keeps the window open outside batch mode. Here both
             // together must not.
             a.log->setze_offen_halten();
             a.log->schreibe_zeile(CQString("vorsicht"), 1);
         },
         false},
        {"Fehler", [](SVorgangsAufruf& a) { a.log->schreibe_zeile(CQString("kaputt"), 2); }, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The mark belongs to the whole run and not to one job, so it is cleared for each row to
        // show that row's own effect.
        gib_batchlauf().markiere_fehler(false, QString());
        registriere_alle(f.verhalten);
        const SAbschluss a = lauf([](CImportThread& w) { w.netze_xml_einlesen(CQString("n.xml")); });
        EXPECT_TRUE(a.geschlossen);
        // Only errors set the mark. The row with a warning leaves it unset, so warnings do not
        // make a batch run fail.
        EXPECT_EQ(gib_batchlauf().hat_fehler(), f.fehler);
    }
}

TEST_F(ImportJobs, VorgangsmeldungGehtInsLogUndInDenLaufbericht)
{
    CBatchLauf& batch = gib_batchlauf();
    // The file name has to be set before the report is opened. It lies in the temporary folder, so
    // nothing remains after the test.
    batch.setze_protokolldatei(fverz.qpfad("lauf.html"));
    batch.oeffne_laufprotokoll();
    // If the report did not open, the file read below would be missing or empty, and the failure
    // would point to the wrong place.
    ASSERT_TRUE(batch.ist_offen());
    registriere_alle([](SVorgangsAufruf& a) {
        // One call has to reach two targets: the log of the job's window and the report of the
        // whole run.
        CImport::protokolliere_vorgangsmeldung(E_INFO, nullptr, CQString("ImpNetzVDN"),
                                               CQString("17 Netze gelesen"), a.log);
    });
    const SAbschluss a = lauf([](CImportThread& w) { w.netze_xml_einlesen(CQString("n.xml")); });
    // The report is closed before it is read, so that buffered output is in the file.
    batch.schliesse_laufprotokoll();
    // The batch object outlives this test and TearDown does not reset the file name, so it is
    // cleared here.
    batch.setze_protokolldatei(QString());
    EXPECT_TRUE(enthaelt(a.text, "17 Netze gelesen"));
    const std::string bericht = orvesta::test::lese_datei(fverz.pfad("lauf.html"));
    // The message is expected as a table row of its own, so the search includes the tags around
    // the text.
    EXPECT_NE(bericht.find("<tr><td>17 Netze gelesen</td></tr>"), std::string::npos) << bericht;
}

// ---------------------------------------------------------------------------
// Starters

// Closes the modal job window once its job has ended, as the user would.
class CFensterSchliesser {
public:
    // The starters block in a modal window, so the test cannot close it in line. The timer still
    // fires, because the modal window runs an event loop of its own.
    CFensterSchliesser()
    {
        QObject::connect(&ftimer, &QTimer::timeout, [] {
            // The cast gives null when no modal window is open or when it is one of another class,
            // and the tick then does nothing.
            auto* f = qobject_cast<CImportThread*>(QApplication::activeModalWidget());
            // A window that still has its thread is left alone, since its job or the summary is
            // not over yet. Closing earlier would falsify what the test observes.
            if (f && !f->gib_thread()) f->close();
        });
        // The timer repeats, because one test opens several windows in turn and each has to be
        // closed.
        ftimer.start(20);
    }

private:
    // As a member it stops together with the object, so no later window is closed by a forgotten
    // tick.
    QTimer ftimer;
};

TEST_F(ImportJobs, DatenbankLadenMeldetAbbruch)
{
    int netzaktionen = 0;
    // The hook refers to the local counter, which is valid only during this test; TearDown removes
    // the hook.
    setze_netzaktionen_hook([&] { ++netzaktionen; });
    // This must exist before the first starter is called, or a window left open after an error or
    // a cancel would block the test for good.
    CFensterSchliesser schliesser;
    struct Fall {
        const char* name;
        std::function<void(SVorgangsAufruf&)> verhalten;
        // The starter's return value says only whether the load was cancelled. A load that ended
        // with errors gives false, just like a clean one.
        bool abgebrochen;
    } faelle[] = {
        {"sauber", [](SVorgangsAufruf&) {}, false},
        {"mit Fehlern", [](SVorgangsAufruf& a) { a.log->schreibe_zeile(CQString("kaputt"), 2); }, false},
        {"abgebrochen", [](SVorgangsAufruf& a) { static_cast<CCBaseLog*>(a.log)->abbrechen(); }, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        registriere_alle(f.verhalten);
        fempfangen = SEmpfangen();
        EXPECT_EQ(starte_db_einlesen(), f.abgebrochen);
        // Confirms that the database load really ran, so that a result of false does not merely
        // mean that nothing happened.
        EXPECT_EQ(fempfangen.vorgang, 1);
    }
    // One call for each of the three loads, so the hook also runs after a load with errors and
    // after a cancelled one.
    EXPECT_EQ(netzaktionen, 3);
}

TEST_F(ImportJobs, StarterReichenIhreWerteWeiter)
{
    CFensterSchliesser schliesser;
    registriere_alle();
    // The other value of the flag from the table of set-ups: false must arrive as switch 0.
    starte_netze_kopieren(2030, false);
    EXPECT_EQ(fempfangen.vorgang, 21);
    EXPECT_EQ(fempfangen.jahr, 2030u);
    EXPECT_EQ(fempfangen.schalter, 0);
    // Format 11 has to lead to operation 6, as format 19 does, while format 1 leads to 13. This
    // shows that the starter hands the format on unchanged.
    starte_stoerungen_exportieren(CQString("f.xml"), 2029, 11, CQString("E9"));
    EXPECT_EQ(fempfangen.vorgang, 6);
    EXPECT_EQ(fempfangen.datei, CQString("f.xml"));
    EXPECT_EQ(fempfangen.auswahl, CQString("E9"));
    EXPECT_EQ(fempfangen.format, 11u);
    // a starter whose code has no operation returns after its window closed
    leere_tabelle();
    // The record still holds the export above, so it is cleared to make the final comparison
    // meaningful.
    fempfangen = SEmpfangen();
    starte_anwenderverwaltung_einlesen(CQString("a.xml"));
    EXPECT_EQ(fempfangen.vorgang, 0);
}

}  // namespace
