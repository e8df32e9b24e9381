// The fault CSV export jobs: which files each writes in which order, the
// lines and progress it gives its log, and how a failed file ends the run.
#include "tests/support/testhilfen.h"
#include "tests/users/db/bv_logsammler.h"
#include "tests/zevav/db/vorgang_testlog.h"
#include "tests/zevav/model/netz_testhilfe.h"
#include "zevav/db/importthread.h"
#include "zevav/db/stoerung_csv_export.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/stromglobal.h"

#include "foundation/core/sessionvars.h"
#include "foundation/gui/ccbaselog.h"
#include "foundation/shell/registrierung_anwendung.h"
#include "foundation/steuer/einstellungswerte.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTextDocumentFragment>

#include <functional>
#include <memory>
#include <vector>

namespace {

using TestLog = orvesta::test::CVorgangsTestLog;

// Prepares one network with two faults and the global settings the export jobs read. Since the
// jobs work on global lists, the fixture keeps the old setting and mode and restores them
// afterwards.
class StoerungCsvExport : public ::testing::Test {
protected:
    void SetUp() override
    {
        registriere_anwendung_einstellungen();
        fmodus = CSessionVars::gib_instanz().gib_modus();
        CSessionVars::gib_instanz().setze_modus_wert(1);
        // Read after the settings are registered and before the value is overwritten, so TearDown
        // can put the old one back.
        faufl = ist_csv_aufl_kennzeichen();
        setze_einstellung_wert("/Orvesta/CSV-Aufl. Kennzeichen", false);
        leere_netze();
        // One schema-B fault with a location and a stage, one schema-A fault
        // with a stage.
        auto netz = CGGDatensaetze::neuesNetz(netz_test::schluessel(2, "10042", "N1", 2021));
        netz->fschema = 1;
        // The first constructor argument of a fault is its schema: 1 for B, 0 for A. An export of
        // B thus finds one fault, one location and one stage; an export of A finds one fault and
        // one stage.
        CStoerung* b = stoerung(netz, 1);
        b->neuer_fehlerort(true);
        b->neue_versorgungsstufe(true);
        stoerung(netz, 0)->neue_versorgungsstufe(true);
    }
    void TearDown() override
    {
        // The global list holds plain pointers to faults owned by fstoerungen, so it is emptied
        // before the fixture destroys them.
        gib_alle_stoerungen().clear();
        leere_netze();
        setze_einstellung_wert("/Orvesta/CSV-Aufl. Kennzeichen", faufl);
        CSessionVars::gib_instanz().setze_modus_wert(fmodus);
    }

    // Creates a fault under the network's key and enters it in the global list the exports read.
    // The returned pointer stays valid when fstoerungen grows, because the vector moves the
    // unique_ptrs and not the faults.
    CStoerung* stoerung(const std::shared_ptr<CGGDatensatz>& netz, int modus)
    {
        auto st = std::make_unique<CStoerung>(modus, static_cast<int>(netz->schluessel.spgruppe));
        st->setze_schluessel(netz->schluessel);
        // The size before the insertion numbers the faults: S0, then S1.
        st->setze_o(CQString(QStringLiteral("S%1").arg(fstoerungen.size())));
        st->setze_ta(CZeitVDN(3, 4, 2021, 5, 6, 7, 0));
        st->setze_gg(netz);
        gib_alle_stoerungen().push_back(st.get());
        fstoerungen.push_back(std::move(st));
        return fstoerungen.back().get();
    }

    QString pfad(const char* name) const { return fverz.qpfad(QString::fromLatin1(name)); }
    // Hidden files are listed too, so a temporary file left behind under a dotted name would show
    // up. fehler.txt is left out as it is no export file, and sorting makes the list comparable.
    QStringList dateien() const
    {
        QStringList namen = QDir(fverz.qpfad()).entryList(QDir::Files | QDir::Hidden);
        namen.removeAll(QStringLiteral("fehler.txt"));
        namen.sort();
        return namen;
    }
    // The combined job takes its three paths in one string, separated by tabs, in the order
    // faults, locations, stages.
    CQString drei(const char* s, const char* f, const char* v) const
    {
        return CQString(pfad(s) + QLatin1Char('\t') + pfad(f) + QLatin1Char('\t') + pfad(v));
    }

    orvesta::test::TempArbeitsverzeichnis fverz;
    std::vector<std::unique_ptr<CStoerung>> fstoerungen;
    int fmodus = 0;
    bool faufl = false;
};

// Compares the complete log, the files and the progress for three schemas. Schema 0 writes no
// location file although its path is passed, so it has two steps, 50 and 100, instead of 33, 66
// and 100. No fault matches schema 3, yet its three files are written with counts of 0.
TEST_F(StoerungCsvExport, GemeinsamerExportNachSchema)
{
    struct Fall {
        unsigned schema;
        QStringList zeilen;
        QStringList dateien;
        std::vector<unsigned> eigene_schritte;  // between the writers' own
    };
    const auto ankuendigung = [&](const char* n) { return QStringLiteral("Exportieren in Datei ") + pfad(n); };
    const Fall faelle[] = {
        {0,
         {QStringLiteral("Orvesta - Störungen FNN Schema A in CSV-Datei exportieren"), " ", ankuendigung("s.csv"),
          QStringLiteral("Export in CSV-Störungsdatei: 1 Störung(en)"), " ", ankuendigung("v.csv"),
          "Export in CSV-Versorgunsstufendatei: 1 Versorgunsstufe(n)"},
         {"s.csv", "v.csv"},
         {50, 100}},
        {1,
         {QStringLiteral("Orvesta - Störungen FNN Schema B in CSV-Datei exportieren"), " ", ankuendigung("s.csv"),
          QStringLiteral("Export in CSV-Störungsdatei: 1 Störung(en)"), " ", ankuendigung("f.csv"),
          "Export in CSV-Fehlerortdatei: 1 Fehlerort(e)", " ", ankuendigung("v.csv"),
          "Export in CSV-Versorgunsstufendatei: 1 Versorgunsstufe(n)"},
         {"f.csv", "s.csv", "v.csv"},
         {33, 66, 100}},
        {3,
         {QStringLiteral("Orvesta - Störungen OE Schema B in CSV-Datei exportieren"), " ", ankuendigung("s.csv"),
          QStringLiteral("Export in CSV-Störungsdatei: 0 Störung(en)"), " ", ankuendigung("f.csv"),
          "Export in CSV-Fehlerortdatei: 0 Fehlerort(e)", " ", ankuendigung("v.csv"),
          "Export in CSV-Versorgunsstufendatei: 0 Versorgunsstufe(n)"},
         {"f.csv", "s.csv", "v.csv"},
         {33, 66, 100}},
    };
    for (const Fall& f : faelle) {
        // Removes the files of the previous case, so the list below shows what this run wrote.
        for (const QString& n : dateien()) QFile::remove(fverz.qpfad(n));
        TestLog log;
        CImport::ExpStoerungCSV(&log, drei("s.csv", "f.csv", "v.csv"), f.schema);
        EXPECT_EQ(log.zeilen, f.zeilen) << f.schema;
        EXPECT_EQ(dateien(), f.dateien) << f.schema;
        EXPECT_TRUE(log.ist_fehlerfrei());
        EXPECT_TRUE(log.ist_offen_halten());
        ASSERT_FALSE(log.gesamt.empty());
        // The total is announced as 100, which makes the job's own steps percentages.
        EXPECT_EQ(log.gesamt.front(), 100u);
        // the writers step per network (one here): 1, then the job's own steps
        std::vector<unsigned> eigene;
        // Takes out the writers' steps of 1, which cannot be confused with the job's own 33, 50,
        // 66 or 100.
        for (unsigned s : log.fortschritte)
            if (s != 1) eigene.push_back(s);
        EXPECT_EQ(eigene, f.eigene_schritte) << f.schema;
    }
}

TEST_F(StoerungCsvExport, TitelMitAufloesungKennzeichen)
{
    // TearDown puts the setting back, so the other tests see titles without the suffix.
    setze_einstellung_wert("/Orvesta/CSV-Aufl. Kennzeichen", true);
    TestLog log;
    CImport::ExpStoerungCSV(&log, drei("s.csv", "f.csv", "v.csv"), 1);
    ASSERT_FALSE(log.zeilen.isEmpty());
    EXPECT_EQ(log.zeilen.front(),
              QStringLiteral("Orvesta - Störungen FNN Schema B in CSV-Datei exportieren mit Auflösung Kennzeichen"));
}

// A failed file ends the run as an error: the files before it stay, the
// failed one and those after it are not there, not even partly.
TEST_F(StoerungCsvExport, FehlgeschlageneDateiBeendetDenLauf)
{
    // Without tabs the whole argument is the path of the fault file and the location path is
    // empty, so s.csv is written and the second file fails. A missing folder for the location file
    // ends the same way; one for the fault file leaves nothing at all.
    struct Fall {
        const char* name;
        CQString argument;
        QStringList dateien;
    };
    const Fall faelle[] = {
        {"ohne Tabulatoren", CQString(pfad("s.csv")), {"s.csv"}},
        {"Fehlerortdatei in fehlendem Ordner", drei("s.csv", "fehlt/f.csv", "v.csv"), {"s.csv"}},
        {"Stoerungsdatei in fehlendem Ordner", drei("fehlt/s.csv", "f.csv", "v.csv"), {}},
    };
    for (const Fall& f : faelle) {
        for (const QString& n : dateien()) QFile::remove(fverz.qpfad(n));
        // Created before the run because it collects the messages logged while it exists.
        orvesta::test::CBVLogSammler kategorie;
        TestLog log;
        CImport::ExpStoerungCSV(&log, f.argument, 1);
        EXPECT_EQ(dateien(), f.dateien) << f.name;
        EXPECT_FALSE(log.ist_fehlerfrei()) << f.name;
        // The message speaks of the fault file even when it is the location file that failed.
        EXPECT_TRUE(kategorie.enthaelt(QStringLiteral("Fehler beim Export in CSV-Störungsdatei"), 300)) << f.name;
        EXPECT_FALSE(log.zeilen.join('\n').contains(QStringLiteral("Versorgunsstufendatei"))) << f.name;
        // An error still brings the progress to its end, unlike the abort in the next test.
        EXPECT_EQ(log.fortschritte.back(), 100u) << f.name;
    }
}

// With the abort set before the start, no file is written and the progress does not reach 100, so
// a cancelled run cannot look finished.
TEST_F(StoerungCsvExport, AbbruchLaesstFortschrittStehen)
{
    TestLog log;
    log.setze_abbruch();
    CImport::ExpStoerungCSV(&log, drei("s.csv", "f.csv", "v.csv"), 1);
    EXPECT_TRUE(dateien().isEmpty());
    EXPECT_TRUE(std::find(log.fortschritte.begin(), log.fortschritte.end(), 100u) == log.fortschritte.end());
}

// One single-file job with its count line and its error line. The call is wrapped in a function
// because the jobs differ in their parameters.
struct SEinzel {
    const char* name;
    std::function<void(CCBaseLog*, const CQString&)> aufruf;
    QString zeile;
    const char* fehlerzeile;
};

// The schemas are chosen so that the fixture supplies one record each: B for faults and locations,
// A for stages. The switch failure job takes no schema and counts 0 of the fixture's faults.
// Locations and stages share the error text of the fault file.
std::vector<SEinzel> einzelexporte()
{
    const QString fehler_st = QStringLiteral("Fehler beim Export in CSV-Störungsdatei");
    return {
        {"S", [](CCBaseLog* l, const CQString& d) { CImport::ExpStoerungCSV_S(l, d, 1); },
         QStringLiteral("Export in CSV-Störungsdatei: 1 Störung(en)"), "Fehler beim Export in CSV-Störungsdatei"},
        {"F", [](CCBaseLog* l, const CQString& d) { CImport::ExpStoerungCSV_F(l, d, 1); },
         QStringLiteral("Export in CSV-Fehlerortdatei: 1 Fehlerort(e)"), "Fehler beim Export in CSV-Störungsdatei"},
        {"V", [](CCBaseLog* l, const CQString& d) { CImport::ExpStoerungCSV_V(l, d, 0); },
         QStringLiteral("Export in CSV-Versorgunsstufendatei: 1 Versorgunsstufe(n)"),
         "Fehler beim Export in CSV-Störungsdatei"},
        {"SF", [](CCBaseLog* l, const CQString& d) { CImport::ExpStoerungCSV_SF(l, d); },
         QStringLiteral("Export in CSV-Schaltversagerdatei: 0 Störung(en)"),
         "Fehler beim Export in CSV-Schaltversagerdatei"},
    };
}

// One count line, no title or spacer; the writer runs without the log.
TEST_F(StoerungCsvExport, EinzeldateiZaehlzeile)
{
    for (const SEinzel& e : einzelexporte()) {
        // All jobs write to the same name, so the file of the job before has to go first.
        QFile::remove(pfad("e.csv"));
        TestLog log;
        e.aufruf(&log, CQString(pfad("e.csv")));
        // Compares the whole list, so an additional title or spacer line would fail here.
        EXPECT_EQ(log.zeilen, QStringList{e.zeile}) << e.name;
        EXPECT_EQ(dateien(), QStringList{"e.csv"}) << e.name;
        EXPECT_EQ(log.gesamt, std::vector<unsigned>{100}) << e.name;
        // The job reports one step, from nothing straight to 100; steps of 1 from the writer would
        // show up in this list.
        EXPECT_EQ(log.fortschritte, std::vector<unsigned>{100}) << e.name;
        EXPECT_TRUE(log.ist_offen_halten()) << e.name;
        EXPECT_TRUE(log.ist_fehlerfrei()) << e.name;
    }
}

TEST_F(StoerungCsvExport, EinzeldateiFehlerKeineDatei)
{
    for (const SEinzel& e : einzelexporte()) {
        orvesta::test::CBVLogSammler kategorie;
        TestLog log;
        // The folder fehlt does not exist, so the file cannot be opened.
        e.aufruf(&log, CQString(pfad("fehlt/e.csv")));
        EXPECT_FALSE(log.ist_fehlerfrei()) << e.name;
        EXPECT_TRUE(kategorie.enthaelt(QString::fromUtf8(e.fehlerzeile), 300)) << e.name;
        // The count line belongs to success and must not appear beside an error.
        EXPECT_FALSE(log.zeilen.contains(e.zeile)) << e.name;
        EXPECT_TRUE(dateien().isEmpty()) << e.name;
        // The job must not create the missing folder itself.
        EXPECT_FALSE(QDir(pfad("fehlt")).exists()) << e.name;
    }
}

// The log is optional for all five jobs: with a null pointer they still write their files.
TEST_F(StoerungCsvExport, OhneLogKeinAbsturz)
{
    CImport::ExpStoerungCSV(nullptr, drei("s.csv", "f.csv", "v.csv"), 1);
    // The four single jobs overwrite each other's e.csv, which is why four names remain in all.
    for (const SEinzel& e : einzelexporte()) e.aufruf(nullptr, CQString(pfad("e.csv")));
    EXPECT_EQ(dateien(), (QStringList{"e.csv", "f.csv", "s.csv", "v.csv"}));
}

// The job worker finds the operations under their codes; the schema comes
// from the job's value.
TEST_F(StoerungCsvExport, Vorgangstabelle)
{
    // Enters the jobs in the table the worker looks them up in, so it has to come before the first
    // CIOThread is started.
    CImport::registriere_csv_exporte();
    struct Fall {
        int vorgang;
        CQString datei;
        QStringList dateien;
    };
    // The combined job needs the tab-separated triple, the single ones a plain path.
    const Fall faelle[] = {
        {VORGANG_CSV_EXPORT, drei("s.csv", "f.csv", "v.csv"), {"f.csv", "s.csv", "v.csv"}},
        {VORGANG_STOERUNGEN_CSV, CQString(pfad("e.csv")), {"e.csv"}},
        {VORGANG_FEHLERORTE_CSV, CQString(pfad("e.csv")), {"e.csv"}},
        {VORGANG_VERSORGUNGSSTUFEN_CSV, CQString(pfad("e.csv")), {"e.csv"}},
        {VORGANG_SCHALTVERSAGER_CSV, CQString(pfad("e.csv")), {"e.csv"}},
    };
    for (const Fall& f : faelle) {
        for (const QString& n : dateien()) QFile::remove(fverz.qpfad(n));
        TestLog log;
        // The 1 is the job's value and selects schema B, which the title check below confirms.
        CIOThread worker(&log, f.vorgang, f.datei, 1, nullptr);
        worker.start();
        // Files and log are filled in the worker's thread; they may be read once it has ended.
        worker.wait();
        EXPECT_EQ(dateien(), f.dateien) << f.vorgang;
        EXPECT_TRUE(log.ist_fehlerfrei()) << f.vorgang << log.zeilen.join('\n').toStdString();
        ASSERT_FALSE(log.zeilen.isEmpty()) << f.vorgang;
        // The title line is written by the combined job alone; the single jobs begin with their
        // count line.
        if (f.vorgang == VORGANG_CSV_EXPORT) {
            EXPECT_TRUE(log.zeilen.front().contains(QStringLiteral("FNN Schema B")));
        }
    }
}

}  // namespace
