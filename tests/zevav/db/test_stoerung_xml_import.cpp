// The fault XML import job: its lines by import mode and counts, the
// failed read, the window kept open, the wait cursor and the end event;
// and on SQLite and MariaDB which modes save over a stored fault.
#include "tests/zevav/db/job_testlog.h"
#include "tests/zevav/db/stoerungsliste_testdatenbank.h"

#include "zevav/db/datenschnittstelle_hooks.h"
#include "zevav/db/importthread.h"
#include "zevav/db/stoerung_speichern.h"
#include "zevav/db/stoerung_xml_import.h"
#include "zevav/db/stoerung_zugriff.h"
#include "zevav/model/cdateninterface.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/stoerung_xml.h"
#include "zevav/model/stoerung_xmlimport.h"
#include "zevav/model/xmlparser.h"

#include "foundation/core/sessionvars.h"
#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/gui/cbatchlauf.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqfehler.h"
#include "foundation/steuer/einstellungswerte.h"
#include "tests/support/testhilfen.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSqlRecord>

#include <optional>

namespace {

using orvesta::test::CEreignisFaenger;
using orvesta::test::CJobTestLog;
using orvesta::test::CTestShell;

// The reader answers these counts, or throws when wirft is set.
struct SLeser {
    SStoerungImport zaehler;
    bool wirft = false;
};

// Replaces the job's XML reader with a lambda that ignores the order it gets and never opens the
// file. The struct is captured by value, so callers may pass a temporary such as `{f.z, false}`; a
// captured reference would dangle by the time the job calls the reader. The replacement lasts
// beyond the test, so each fixture that uses it takes it out again in TearDown.
void setze_leser(const SLeser& l)
{
    setze_stoerung_xml_leser([l](const SStoerungXmlLeseauftrag&) {
        // The exception takes the place of the whole result, so the counts in the struct have no
        // effect when this flag is set. The last text is what the failed-read test looks for in
        // the log.
        if (l.wirft)
            throw CQFehler(E_EINGABEFEHLER, nullptr, CQString("lies"), CQString("Datei beschädigt"));
        SStoerungXmlLesung lesung;
        lesung.zaehler = l.zaehler;
        return lesung;
    });
}

// All six arguments are plain ints, so swapped ones still compile. zaehler(5, 1, 2, 3, 5, 0) means
// 5 read, 1 skipped, 2 merged, 3 renumbered, 5 checked as good and 0 as faulty.
SStoerungImport zaehler(int gelesen, int ueberlesen, int gemischt, int umbenannt, int ok, int fehlerhaft)
{
    SStoerungImport z;
    z.gelesen = gelesen;
    z.uebersprungen = ueberlesen;
    z.zusammengefuehrt = gemischt;
    z.neu_nummeriert = umbenannt;
    z.pruefung_ok = ok;
    z.pruefung_fehler = fehlerhaft;
    return z;
}

// Records the end events.
struct SEnde {
    CQString datei;
    int teil = -1;
    QThread* thread = nullptr;
};

class StoerungXmlImportJob : public orvesta::test::ImTempVerzeichnis {
protected:
    void SetUp() override
    {
        // The session mode belongs to a process-wide singleton. Its old value is kept here so that
        // TearDown can put it back for the tests that follow.
        fmodus = CSessionVars::gib_instanz().gib_modus();
        CSessionVars::gib_instanz().setze_modus_wert(1);
        fdatei = CQString(fverz.qpfad(QStringLiteral("stoerungen.xml")));
        orvesta::test::schreibe_datei(fdatei.toStdString(), "<FNN-Daten/>\n");
        // Events of other types fall through the cast and are dropped. The three values are copied
        // out at once, so the list does not depend on how long the event object lives.
        fhaupt.bei_ereignis = [this](QEvent* e) {
            if (auto* ende = dynamic_cast<CImportStoeXMLEvent*>(e))
                fenden.push_back({ende->fdatei, ende->fteil, ende->fthread});
        };
    }
    void TearDown() override
    {
        // The reader, the import mode, the customer version and the batch flag are not members of
        // the fixture and would carry over into the next test. They go back to fixed values, while
        // the session mode returns to the one saved in SetUp.
        setze_stoerung_xml_leser({});
        setze_mode_stoerungs_import(0);
        setze_amisc_kundenversion(0);
        gib_batchlauf().setze_batch(false);
        CSessionVars::gib_instanz().setze_modus_wert(fmodus);
    }

    // The job's own lines up to the save (the reader's are left out).
    static QStringList eigene_zeilen(const CJobTestLog& log)
    {
        // Keeps only the line kinds that the expectations list, in log order, and stops at the
        // first line starting with "Export von ", where the save begins. A blank line of the job
        // is a single space, not an empty string, and counts as a line of its own.
        QStringList zeilen;
        for (const QString& z : log.texte()) {
            if (z.startsWith(QLatin1String("Export von ")))
                break;
            if (z == QLatin1String(" ") || z.startsWith(QLatin1String("Import aus "))
                || z.startsWith(QLatin1String("von den gelesenen"))
                || z.startsWith(QLatin1String("Fehler beim Import")))
                zeilen << z;
        }
        return zeilen;
    }
    // Delivers the posted events synchronously on the calling thread. No event loop runs in these
    // tests, so the recorded end events and cursor changes are looked at only after this call.
    void verteile_ereignisse() { QCoreApplication::sendPostedEvents(); }

    CQString fdatei;
    // Must stay declared before the shell below, which takes its address while being constructed.
    // Members are destroyed in reverse order, so the shell also goes first.
    CEreignisFaenger fhaupt;
    CTestShell fshell{&fhaupt};
    std::vector<SEnde> fenden;
    int fmodus = 0;
};

const QString kSummeLeer = QStringLiteral(
    "Import aus XML-Störungsdatei - gelesen: 0 Störung(en)  - überlesen: 0 Störung(en)");

TEST_F(StoerungXmlImportJob, ZeilenNachModusUndZaehlern)
{
    const QString summe = QStringLiteral(
        "Import aus XML-Störungsdatei - gelesen: 5 Störung(en)  - überlesen: 1 Störung(en)");
    const QString pruefung_ok = QStringLiteral(
        "von den gelesenen Störung(en): Prüfung Ok: 5 Störung(en) - Fehlerhaft :0 Störung(en)");
    const QString pruefung_fehler = QStringLiteral(
        "von den gelesenen Störung(en): Prüfung Ok: 3 Störung(en) - Fehlerhaft :2 Störung(en)");
    // Builds the line that names the effect of the mode: n = 3 with "umbenannt" gives "von den
    // gelesenen Störung(en): 3 Störung(en)  - umbenannt". The two spaces before the dash are part
    // of the expected text.
    const auto modus = [](int n, const char* art) {
        return QStringLiteral("von den gelesenen Störung(en): %1 Störung(en)  - ").arg(n) + QString::fromUtf8(art);
    };
    struct Fall {
        const char* name;
        unsigned modus;
        SStoerungImport z;
        QStringList zeilen;
        // -1 means that no check line is expected and its level is not tested. Otherwise it is 0
        // when every fault passed the check and 1 when some were faulty.
        int pruefungslevel;  // of the check line
    };
    // The merged and renumbered counts differ on purpose, so the number in the mode line shows
    // which one was used: mode 1 reports the renumbered faults, modes 2, 3 and 4 the merged ones.
    // With (5, 1, 4, 3, 5, 0) in mode 2 the line must say 4, not 3. Modes 0 and 5 write no such
    // line, and neither does mode 1 when its count is 0.
    const Fall faelle[] = {
        {"leere Datei", 1, zaehler(0, 0, 0, 0, 0, 0), {" ", kSummeLeer}, -1},
        {"umbenannt", 1, zaehler(5, 1, 2, 3, 5, 0),
         {" ", summe, " ", pruefung_ok, " ", modus(3, "umbenannt"), " "}, 0},
        {"nichts umbenannt", 1, zaehler(5, 1, 2, 0, 5, 0), {" ", summe, " ", pruefung_ok, " "}, 0},
        {"überschrieben", 2, zaehler(5, 1, 4, 3, 5, 0),
         {" ", summe, " ", pruefung_ok, " ", modus(4, "überschrieben"), " "}, 0},
        {"gemischt 3", 3, zaehler(5, 1, 2, 3, 5, 0),
         {" ", summe, " ", pruefung_ok, " ", modus(2, "gemischt"), " "}, 0},
        {"gemischt 4", 4, zaehler(5, 1, 2, 3, 5, 0),
         {" ", summe, " ", pruefung_ok, " ", modus(2, "gemischt"), " "}, 0},
        {"Modus 0", 0, zaehler(5, 1, 2, 3, 5, 0), {" ", summe, " ", pruefung_ok, " "}, 0},
        {"Modus 5", 5, zaehler(5, 1, 2, 3, 5, 0), {" ", summe, " ", pruefung_ok, " "}, 0},
        {"fehlerhafte", 0, zaehler(5, 1, 0, 0, 3, 2), {" ", summe, " ", pruefung_fehler, " "}, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        setze_mode_stoerungs_import(f.modus);
        setze_leser({f.z, false});
        CJobTestLog log;
        CImportStoeXML(&log, nullptr, fdatei);
        EXPECT_EQ(eigene_zeilen(log), f.zeilen);
        // The expected -1 is the answer for a line that is not in the log: the empty file writes
        // the summary with zeros instead of this one.
        EXPECT_EQ(log.level(summe), f.z.gelesen > 0 ? 0 : -1);
        // The expected lists have a fixed layout: blank, summary, blank, check line at index 3,
        // blank, then the mode line at index 5 and a last blank. The empty file's list ends after
        // the summary, so index 3 may be used only when a check level is given.
        if (f.pruefungslevel >= 0) {
            EXPECT_EQ(log.level(f.zeilen[3]), f.pruefungslevel);
        }
        // Only the lists with a mode line have seven entries; without one they end after five. The
        // size therefore guards the access to index 5.
        if (f.zeilen.size() > 6) {
            EXPECT_EQ(log.level(f.zeilen[5]), 1);
        }
        // faults read are saved, an empty file saves nothing
        EXPECT_EQ(log.hat_teil(QStringLiteral("Export von ")), f.z.gelesen > 0);
        EXPECT_TRUE(log.ist_fehlerfrei());
        EXPECT_TRUE(log.ist_offen_halten());
    }
    // The events of all passes are delivered together here, so the list must hold exactly one end
    // event per case, the empty file included.
    verteile_ereignisse();
    ASSERT_EQ(fenden.size(), std::size(faelle));
    for (const SEnde& e : fenden) {
        EXPECT_TRUE(e.datei.isEmpty());
        EXPECT_EQ(e.teil, 0);
        EXPECT_EQ(e.thread, nullptr);
    }
}

TEST_F(StoerungXmlImportJob, BeschaedigteDateiMeldetFehlerUndEndeTrotzdem)
{
    // The counts are zero and irrelevant, since the reader throws before it can return them.
    setze_leser({zaehler(0, 0, 0, 0, 0, 0), true});
    CJobTestLog log;
    CImportStoeXML(&log, nullptr, fdatei);
    // The failure is logged at level 2, above the 0 and 1 of the ordinary lines. Neither the
    // summary nor the save may follow it, because there is no result to report or store.
    EXPECT_EQ(log.level(QStringLiteral("Fehler beim Import aus XML-Störungsdatei")), 2);
    EXPECT_TRUE(log.hat_teil(QStringLiteral("Datei beschädigt")));
    EXPECT_FALSE(log.hat_teil(QStringLiteral("Import aus XML-Störungsdatei - gelesen")));
    EXPECT_FALSE(log.hat_teil(QStringLiteral("Export von ")));
    EXPECT_FALSE(log.ist_fehlerfrei());
    // The end event is still due after the exception: exactly one, with the same part number 0 as
    // after a successful import.
    verteile_ereignisse();
    ASSERT_EQ(fenden.size(), 1u);
    EXPECT_EQ(fenden[0].teil, 0);
}

TEST_F(StoerungXmlImportJob, FensterBleibtNurAusserhalbDesBatchlaufsOffen)
{
    setze_leser({zaehler(0, 0, 0, 0, 0, 0), false});
    // Each pass has its own log, so the hold-open flag set in the first pass cannot show up in the
    // second. The batch flag stays on after the loop and is switched off in TearDown.
    for (bool batch : {false, true}) {
        gib_batchlauf().setze_batch(batch);
        CJobTestLog log;
        CImportStoeXML(&log, nullptr, fdatei);
        EXPECT_EQ(log.ist_offen_halten(), !batch) << batch;
    }
}

// Operation code 4 of the job frame, on a worker thread: the wait cursor
// goes off on the GUI thread, without the arrow.
TEST_F(StoerungXmlImportJob, AlsVorgangImArbeitsthread)
{
    setze_leser({zaehler(0, 0, 0, 0, 0, 0), false});
    CJobTestLog log;
    auto* worker = new CIOThread(&log, VORGANG_STOERUNGEN_XML, fdatei, 0, nullptr);
    worker->start();
    // Blocks the main thread for up to 20 seconds, during which it delivers no events. The worker
    // may be deleted only after it has finished, so a timeout ends the test before the delete
    // below.
    ASSERT_TRUE(worker->wait(20000));
    delete worker;
    EXPECT_TRUE(log.hat(kSummeLeer));
    // The worker is done, yet no cursor change has arrived: the request is still waiting in the
    // event queue. This shows that the worker did not touch the cursor from its own thread; the
    // change appears once the events are delivered.
    EXPECT_TRUE(fshell.cursor.empty());
    verteile_ereignisse();
    ASSERT_EQ(fshell.cursor.size(), 1u);
    EXPECT_FALSE(fshell.cursor[0].an);
    EXPECT_FALSE(fshell.cursor[0].pfeil);
    EXPECT_EQ(fshell.cursor[0].thread, QCoreApplication::instance()->thread());
    EXPECT_EQ(fenden.size(), 1u);
}

TEST(StoerungXmlImportJobModus, UeberschreibtNachModusUndKundenversion)
{
    // Runs to 6 to cover a mode beyond those with a rule. Mode 5 depends on the customer version
    // and overwrites for 2 only; 17 makes sure that not just any nonzero version counts.
    for (unsigned modus = 0; modus <= 6; ++modus)
        for (unsigned version : {0u, 2u, 17u}) {
            const bool erwartet = modus == 2 || modus == 3 || modus == 4 || (modus == 5 && version == 2);
            EXPECT_EQ(CImport::ist_import_ueberschreibend(modus, version), erwartet) << modus << " " << version;
        }
}

// ---------------------------------------------------------------------------
// The save into the database

class StoerungXmlImportJobDb : public orvesta::test::CListenDatenbank {
protected:
    void SetUp() override
    {
        CListenDatenbank::SetUp();
        // A skip or a fatal failure in the base class only returns from the base SetUp, not from
        // this one. Without this check the code below would go on without a usable database.
        if (IsSkipped() || HasFatalFailure())
            return;
        fdatei = CQString(fverz.qpfad(QStringLiteral("stoerungen.xml")));
        orvesta::test::schreibe_datei(fdatei.toStdString(), "<FNN-Daten/>\n");
        // The reader only claims one fault read and creates none. What the job then saves are the
        // faults the test itself has made with neue_stoerung.
        SStoerungImport z;
        z.gelesen = 1;
        z.pruefung_ok = 1;
        setze_leser({z, false});
    }
    void TearDown() override
    {
        setze_stoerung_xml_leser({});
        setze_mode_stoerungs_import(0);
        setze_amisc_kundenversion(0);
        // Delivers the events the job has posted before the base class clears up, so that none is
        // left over for the next test.
        QCoreApplication::sendPostedEvents();
        CListenDatenbank::TearDown();
    }
    CQString fdatei;
};

// The fault read again from a file is the one stored: only the overwriting
// modes save it over the stored row; the others report it as an error.
TEST_P(StoerungXmlImportJobDb, GespeicherteStoerungNurInUeberschreibendenModi)
{
    auto netz = gespeichertes_netz(QStringLiteral("N1"));
    CStoerung* st = neue_stoerung(netz, QStringLiteral("X-1"));
    // Stores the fault once before the loop, so that every import below meets a row that already
    // exists.
    ASSERT_EQ(CImport::speichereNeueStoerungPrivat(*st, false, true), CQString());
    const struct {
        unsigned modus;
        unsigned kundenversion;
        bool ueberschreibt;
    } faelle[] = {{0, 0, false}, {1, 0, false}, {2, 0, true}, {3, 0, true},
                  {4, 0, true},  {5, 0, false}, {5, 2, true}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.modus << " / " << f.kundenversion);
        setze_mode_stoerungs_import(f.modus);
        setze_amisc_kundenversion(f.kundenversion);
        // The remark is different in each pass, so finding it in the table proves that this very
        // pass wrote the row. After a refused save the row still has an older remark: in the pass
        // 5 / 0 it is the "modus 4 version 0" of the pass before.
        const CQString bemerkung(QStringLiteral("modus %1 version %2").arg(f.modus).arg(f.kundenversion));
        st->setze_schreibschutz(false);
        st->setze_bemerkung(bemerkung);
        CJobTestLog log;
        CImportStoeXML(&log, nullptr, fdatei);
        EXPECT_EQ(log.ist_fehlerfrei(), f.ueberschreibt) << log.texte().join('\n').toStdString();
        EXPECT_EQ(log.hat_teil(QStringLiteral("bereits in DB!")), !f.ueberschreibt);
        // The count is 1 in both outcomes: an overwriting save updates the row, a refused one
        // leaves it, and neither may add a second.
        EXPECT_EQ(zaehle(QStringLiteral("SELECT count(*) FROM ux_stoerungen")), 1);
        // The pattern becomes for example 'modus 2 version 0%', which matches remarks that begin
        // with the text of this pass.
        EXPECT_EQ(zaehle(QStringLiteral("SELECT count(*) FROM ux_stoerungen WHERE coment LIKE '%1%'")
                             .arg(bemerkung)),
                  f.ueberschreibt ? 1 : 0);
    }
}

// A stored fault read again from a file in the overwriting mode 2 or the
// merging mode 3 keeps its row: saving it updates that row and adds no
// second fault with the same number.
TEST_P(StoerungXmlImportJobDb, UeberschriebeneStoerungBehaeltIhreZeile)
{
    // The evaluation data interface answers the stored id from the database.
    struct CDbStatus : CDatenInterface {
        // Looks the id up in the database for faults; any other object gets -99.
        int gib_Dbid(CSt_base* s) override
        {
            auto* st = dynamic_cast<CStoerung*>(s);
            return st ? CImport::gib_Dbid(*st) : -99;
        }
    } status;
    setze_auswertungs_daten_interface_quelle([&status]() -> CDatenInterface* { return &status; });
    // Declared after the status object and so destroyed before it: the source that refers to the
    // local object is removed while that object still exists. As a destructor it also runs when an
    // ASSERT leaves the test early.
    struct SOhneStatus {
        ~SOhneStatus() { setze_auswertungs_daten_interface_quelle(FDatenInterfaceQuelle()); }
    } ohne_status;
    auto netz = gespeichertes_netz(QStringLiteral("N1"));
    netz->setze_sschreibrechte(true);
    // Each pass stores one new fault under its own number, so the table must hold 1 row after mode
    // 2 and 2 rows after mode 3. One more would mean that the file's fault was inserted rather
    // than updated.
    int gespeichert = 0;
    for (unsigned modus : {2u, 3u}) {
        SCOPED_TRACE(modus);
        const QString nummer = QStringLiteral("U-%1").arg(modus);
        CStoerung* st = neue_stoerung(netz, nummer);
        ASSERT_EQ(CImport::speichereNeueStoerungPrivat(*st, false, true), CQString());
        ++gespeichert;
        const int id = st->gib_iddatenbank();
        ASSERT_GT(id, 0);
        setze_mode_stoerungs_import(modus);
        // The file names the same network and fault number as the stored row, but carries the
        // remark "aus Datei". That remark can reach the table only if the fault read from the file
        // is saved.
        orvesta::test::schreibe_datei(
            fdatei.toStdString(),
            "<VDN-Daten><Version>FNN-2020-01-Zel</Version><Stoerungsdaten><Berichtsjahr>2024</Berichtsjahr>"
            "<Stoerung><Organisationsinformationen><Netzbetreibernummer_XN>10042</Netzbetreibernummer_XN>"
            "<Netznummer_N>N1</Netznummer_N><Stoerungsnummer_O>" +
                nummer.toStdString() +
                "</Stoerungsnummer_O></Organisationsinformationen><Netzbeschreibung>"
                "<Spannungsgruppe_XU>2</Spannungsgruppe_XU></Netzbeschreibung>"
                "<Bemerkungen>aus Datei</Bemerkungen></Stoerung></Stoerungsdaten></VDN-Daten>\n");
        SStoerungXmlLeseauftrag auftrag;
        auftrag.datei = fdatei;
        // Calls the real reader directly, past the replacement that SetUp installed for the job.
        EXPECT_EQ(lies_stoerungen_xml(auftrag).zaehler.gelesen, 1);
        ASSERT_EQ(CXmlParser::gimportierte_stoerungen.size(), 1u);
        CStoerung* gelesen = CXmlParser::gimportierte_stoerungen.front();
        // The fault from the file must already have the id of the stored row, because that id is
        // passed to the save below as the row to write.
        EXPECT_EQ(gelesen->gib_iddatenbank(), id);
        EXPECT_EQ(CImport::o2_server_SchreibeStoerung(*gelesen, false, gelesen->gib_iddatenbank(), true),
                  CQString());
        EXPECT_EQ(zaehle(QStringLiteral("SELECT count(*) FROM ux_stoerungen")), gespeichert);
        EXPECT_EQ(zaehle(QStringLiteral("SELECT count(*) FROM ux_stoerungen WHERE stid = %1 AND coment = 'aus Datei'")
                             .arg(id)),
                  1);
        // The parser's list is static. It is emptied so that the next pass starts without the
        // fault of this one and can again expect exactly one entry.
        CXmlParser::leere_importierte_stoerungen();
    }
}

// "/Privat/Import_Bearbeiter" on keeps the last editor the file gave the
// fault; off makes the session user its last editor.
TEST_P(StoerungXmlImportJobDb, BearbeiterNachEinstellung)
{
    erzeuge_allgemeine_einstellungen();
    auto netz = gespeichertes_netz(QStringLiteral("N1"));
    for (EBool wert : {E_JA, E_NEIN}) {
        SCOPED_TRACE(wert == E_JA);
        ASSERT_TRUE(setze_einstellung_wert("/Privat/Import_Bearbeiter", wert));
        // Each pass takes a new fault, B-1 and then B-2. The save can change the last editor on
        // the object itself, so reusing the first fault would mix the results of the two settings.
        CStoerung* st = neue_stoerung(netz, QStringLiteral("B-%1").arg(wert == E_JA ? 1 : 2));
        st->setze_userletzteaenderung(CQString("bert"));
        CJobTestLog log;
        CImportStoeXML(&log, nullptr, fdatei);
        EXPECT_TRUE(log.ist_fehlerfrei()) << log.texte().join('\n').toStdString();
        EXPECT_GT(st->gib_iddatenbank(), 0);
        // The file's editor "bert" stays when the setting is on; when it is off the save replaces
        // him with the session user "anna". The value is read from the object, not from the table.
        EXPECT_EQ(st->gib_userletzteaenderung(), CQString(wert == E_JA ? "bert" : "anna"));
    }
    // The last pass leaves the setting off, so it is switched on again here.
    setze_einstellung_wert("/Privat/Import_Bearbeiter", E_JA);
}

// ---------------------------------------------------------------------------
// A real file through the job: the faults read are saved in batches while
// the file is read, and freed once stored.

class StoerungXmlImportJobDatei : public orvesta::test::CListenDatenbank {
protected:
    static constexpr int kStoerungen = 5;

    void SetUp() override
    {
        CListenDatenbank::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        fgroesse = CXmlParser::gstapel_groesse;
        fdatei = CQString(fverz.qpfad(QStringLiteral("stoerungen.xml")));
        // The file of the system's own writer, the faults out of memory
        // again.
        auto n1 = gespeichertes_netz(QStringLiteral("N1"));
        auto n2 = gespeichertes_netz(QStringLiteral("N2"));
        // Spreads the faults over both networks: X-0, X-2 and X-4 go to N1, X-1 and X-3 to N2.
        // Five is odd, so batches of 2 leave an incomplete last one.
        for (int i = 0; i < kStoerungen; ++i) {
            CStoerung* st = neue_stoerung(i % 2 ? n2 : n1, QStringLiteral("X-%1").arg(i));
            st->setze_bemerkung(CQString(QStringLiteral("Bemerkung %1").arg(i)));
            st->neue_versorgungsstufe(true);
        }
        ASSERT_EQ(exportiere_stoerungen_xml(fdatei, 2024, CQString("10042"), 10, CQString(), nullptr), kStoerungen);
        // The swap leaves the global list empty before the first fault is deleted, so the loop
        // runs over a local copy and no pointer to a deleted fault stays in the global list. From
        // here on the faults exist only in the XML file.
        std::vector<CStoerung*> alle;
        alle.swap(gib_alle_stoerungen());
        for (CStoerung* st : alle)
            delete st;
    }
    void TearDown() override
    {
        CXmlParser::gstapel_groesse = fgroesse;
        CXmlParser::leere_importierte_stoerungen();
        CListenDatenbank::TearDown();
    }

    // Every row of the fault tables, in key order; the stamps of the save
    // are the clock's and left out.
    static QStringList zeilen()
    {
        QStringList alle;
        for (unsigned int t : {unsigned(edbt_stoe), unsigned(edbt_fehl), unsigned(edbt_vu)}) {
            QSqlQuery q(CIDataBase::gib_datenbank()->gib_qsqldatabase());
            EXPECT_TRUE(q.exec(QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(CIDataBase::gib_tabellenname(t))));
            while (q.next()) {
                QStringList werte;
                for (int i = 0; i < q.record().count(); ++i) {
                    const QString name = q.record().fieldName(i).toLower();
                    // A time stamp becomes an empty string instead of being left out, so every row
                    // keeps its number of fields. The names are compared in lower case, so the
                    // spelling a database driver returns does not matter.
                    werte << (name == QLatin1String("aenderung") || name == QLatin1String("credat") ? QString()
                                                                                                   : q.value(i).toString());
                }
                alle << werte.join('|');
            }
        }
        return alle;
    }
    // The job's lines without the export's time.
    static QStringList ohne_zeit(const CJobTestLog& log)
    {
        QStringList zeilen = log.texte();
        // Matches a time at the end of a line only, as in " ( 0.12 sek)", with optional spaces
        // after the bracket and a point or comma in the number. The rest of the line is kept for
        // the comparison.
        static const QRegularExpression zeit(QStringLiteral(" \\( *[0-9.,]+ sek\\)$"));
        for (QString& z : zeilen)
            z.remove(zeit);
        return zeilen;
    }

    CQString fdatei;
    std::size_t fgroesse = 0;
};

// Batches of 2 give the rows, counts and lines of one save of all faults.
TEST_P(StoerungXmlImportJobDatei, StapelGebenDieZeilenEinesGanzenSpeicherns)
{
    struct SErgebnis {
        QStringList zeilen;
        QStringList log;
    };
    const auto importiere = [&](std::size_t groesse) {
        // Each run must start from empty tables, as the rows are compared with their ids. The
        // faults of the previous run are deleted here, those in the other two tables at the end of
        // that run. This has to come before the counters are reset, because MariaDB does not set a
        // counter below the ids still in use.
        EXPECT_TRUE(fuehre_aus(QStringLiteral("DELETE FROM ux_stoerungen")));
        // Both runs count their ids from 1 (MariaDB keeps its counters
        // after a DELETE).
        if (CIDataBase::gib_datenbank()->gib_qsqldatabase().driverName() == QLatin1String("QMYSQL"))
            for (unsigned int t : {unsigned(edbt_stoe), unsigned(edbt_fehl), unsigned(edbt_vu)})
                EXPECT_TRUE(fuehre_aus(
                    QStringLiteral("ALTER TABLE %1 AUTO_INCREMENT = 1").arg(CIDataBase::gib_tabellenname(t))));
        CXmlParser::gstapel_groesse = groesse;
        CJobTestLog log;
        CImportStoeXML(&log, nullptr, fdatei);
        // What was stored has left memory.
        EXPECT_TRUE(CXmlParser::gimportierte_stoerungen.empty());
        // The rows are read before the two tables are cleared below; the other way round the
        // result would lack their content.
        SErgebnis e{zeilen(), ohne_zeit(log)};
        for (unsigned int t : {unsigned(edbt_fehl), unsigned(edbt_vu)})
            EXPECT_TRUE(fuehre_aus(QStringLiteral("DELETE FROM %1").arg(CIDataBase::gib_tabellenname(t))));
        return e;
    };
    // A batch size of 1000 is far above the 5 faults in the file, so this run saves them all at
    // once and serves as the reference. The second run splits the same file into 2, 2 and 1.
    const SErgebnis ganz = importiere(1000);
    const SErgebnis stapel = importiere(2);
    // 20 rows over the three tables, four for each fault. The fixed number also keeps the
    // comparison below from passing on two empty results.
    EXPECT_EQ(ganz.zeilen.size(), 3 * kStoerungen + kStoerungen);
    EXPECT_TRUE(ganz.log.contains(QStringLiteral("Export von %1 Störungen").arg(kStoerungen))) << ganz.log.join('\n').toStdString();
    EXPECT_TRUE(ganz.log.contains(QStringLiteral("Export in DB: %1 Störung(en)").arg(kStoerungen)));
    EXPECT_EQ(stapel.zeilen, ganz.zeilen);
    EXPECT_EQ(stapel.log, ganz.log);
}

// The reader hands its faults on in batches and frees those stored before
// it reads on: the list never holds more than a batch.
TEST_P(StoerungXmlImportJobDatei, ListeHaeltHoechstensEinenStapel)
{
    CXmlParser::gstapel_groesse = 2;
    // Both lists are declared outside the block because they are checked after the save object has
    // gone.
    std::vector<std::size_t> stapel;
    std::vector<std::size_t> danach;
    {
        // Creating this object installs the sink that stores a batch. It must therefore exist
        // before the sink is fetched and wrapped below.
        CImport::CImportStapel speicher(nullptr, nullptr, false, true);
        const CXmlParser::FStapelSenke senke = CXmlParser::gstapel_senke;
        CXmlParser::gstapel_senke = [&](const std::vector<CStoerung*>& teil) {
            // The size is noted before the call, since the original sink stores the faults and
            // frees them. The second list then records what is left in memory.
            stapel.push_back(teil.size());
            senke(teil);
            danach.push_back(CXmlParser::gimportierte_stoerungen.size());
        };
        SStoerungXmlLeseauftrag auftrag;
        auftrag.datei = fdatei;
        EXPECT_EQ(lies_stoerungen_xml(auftrag).zaehler.gelesen, kStoerungen);
        // Closes the save; without this call the rows counted below would not be there, as the
        // next test shows.
        EXPECT_TRUE(speicher.beende());
    }
    // Five faults in batches of 2 arrive as 2, 2 and 1, so the incomplete rest is handed on at the
    // end of the file too. After each batch the list is empty.
    EXPECT_EQ(stapel, (std::vector<std::size_t>{2, 2, 1}));
    EXPECT_EQ(danach, (std::vector<std::size_t>{0, 0, 0}));
    EXPECT_EQ(zaehle(QStringLiteral("SELECT count(*) FROM ux_stoerungen")), kStoerungen);
    // The sink is gone together with the save object, although the test had put its own wrapper in
    // its place. That matters because the wrapper refers to local variables of the block.
    EXPECT_FALSE(CXmlParser::gstapel_senke);
}

// A save that is not closed leaves nothing in the database.
TEST_P(StoerungXmlImportJobDatei, OhneAbschlussBleibtNichtsGespeichert)
{
    CXmlParser::gstapel_groesse = 2;
    {
        // Same steps as in the test before, but the object is destroyed without beende(). The
        // batch size of 2 means that several batches have been handed over by then, and these must
        // disappear as well.
        CImport::CImportStapel speicher(nullptr, nullptr, false, true);
        SStoerungXmlLeseauftrag auftrag;
        auftrag.datei = fdatei;
        EXPECT_EQ(lies_stoerungen_xml(auftrag).zaehler.gelesen, kStoerungen);
    }
    EXPECT_EQ(zaehle(QStringLiteral("SELECT count(*) FROM ux_stoerungen")), 0);
}

// Runs each TEST_P of this fixture once on SQLite and once on MariaDB; the last argument supplies
// the name suffix that tells the two apart in the test output.
INSTANTIATE_TEST_SUITE_P(Datenbanken, StoerungXmlImportJobDatei,
                         testing::Values(orvesta::test::CZevavTestDatenbank::SQLite,
                                         orvesta::test::CZevavTestDatenbank::MariaDB),
                         orvesta::test::zevav_art_name);

INSTANTIATE_TEST_SUITE_P(Datenbanken, StoerungXmlImportJobDb,
                         testing::Values(orvesta::test::CZevavTestDatenbank::SQLite,
                                         orvesta::test::CZevavTestDatenbank::MariaDB),
                         orvesta::test::zevav_art_name);

}  // namespace
