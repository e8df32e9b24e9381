// The load behind its log dialog: the file mode with the binary data files,
// the database's operator table on every load, the dialog's end (closed,
// kept open with errors, cancelled, batch) and the toolbars after a load.
#include "zevav/app/cux_zevav.h"
#include "zevav/app/start_workthread.h"

#include "tests/support/testhilfen.h"
#include "tests/users/db/bv_logsammler.h"
#include "tests/zevav/app/modul_testhilfen.h"
#include "tests/zevav/app/start_testhilfen.h"
#include "tests/zevav/db/strom_datenbanktest.h"

#include "zevav/db/netzbetreiber_db.h"
#include "zevav/model/netzbetreiber.h"
#include "zevav/model/registrierung_strom.h"
#include "zevav/model/stoerung_binaer.h"
#include "zevav/model/stromglobal.h"
#include "foundation/db/dbdienste.h"
#include "foundation/gui/cbatchlauf.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/cqmenu.h"
#include "foundation/shell/registrierung_anwendung.h"
#include "users/anmeldung/cuserman.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QStatusBar>
#include <QTextEdit>
#include <QThread>
#include <QTimer>

#include <memory>
#include <string>

using namespace orvesta::test;

namespace {

// "Zevav/ohneDatenbank" of the configuration file, the rest as before.
class COhneDatenbankDienste : public CDBDienste {
public:
    // The installed services are fetched in the initialiser list, before the body installs this
    // object. Fetched afterwards, falt would point at this object and each forwarded call would
    // recurse without end.
    explicit COhneDatenbankDienste(bool erlaubt) : falt(&gib_db_dienste()), ferlaubt(erlaubt)
    {
        setze_db_dienste(this);
    }
    // Puts the earlier services back so that no pointer to a destroyed object stays installed. If
    // the remembered pointer is this object itself, null is set instead. Nested objects of this
    // kind have to go in reverse order of their creation.
    ~COhneDatenbankDienste() override { setze_db_dienste(falt == this ? nullptr : falt); }
    QVariant gib_settings_wert(const CQString& schluessel) override
    {
        // Only this one key is answered here; the others go to the services found at construction,
        // so the values laid down by a test's environment stay in force.
        if (schluessel == QLatin1String("Zevav/ohneDatenbank")) return ferlaubt;
        return falt->gib_settings_wert(schluessel);
    }
    QVariant gib_einstellung(const CQString& schluessel, bool als_text) override
    {
        return falt->gib_einstellung(schluessel, als_text);
    }

private:
    // Not owned: the services found at construction must outlive this object.
    CDBDienste* falt;
    bool ferlaubt;
};

// A copy of what the dialog showed at the end. lauf deletes the dialog before it returns, so a
// test can only look at these values.
struct SLauf {
    QString text;
    QString titel;
    bool geschlossen = false;
    int maximum = 0;
    int wert = 0;
};

// Starts the dialog, lets the GUI thread serve the worker until it is done
// and runs the end at once.
SLauf lauf(int modus, const std::function<void(CWorkThread&)>& vorher = nullptr)
{
    // The pointer turns null if the dialog is destroyed elsewhere, which makes the delete at the
    // end harmless in that case.
    QPointer<CWorkThread> dialog = new CWorkThread();
    // A finished load closes the dialog; kept here (not deleted on close)
    // so that its texts can be read whenever the deferred delete would run.
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    // The dialog must be shown before the load, because "closed" is read further down as "not
    // visible". A dialog that was never shown would count as closed.
    dialog->show();
    dialog->starte(modus);
    // The hook runs after starte and before the first events are served, so it acts on a load that
    // is already started. The cancel test relies on this.
    if (vorher) vorher(*dialog);
    QElapsedTimer uhr;
    uhr.start();
    // Ends when there is no thread, when the thread has finished or after 30 seconds. The limit
    // keeps a stuck worker from hanging the whole test run.
    while (dialog->gib_thread() && !dialog->gib_thread()->isFinished() && uhr.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // The thread is asked for again because the events served in the loop may already have dealt
    // with the end and dropped it.
    if (dialog->gib_thread()) dialog->pruefe_thread();
    // Event type 0 means all types. Calls still queued for the dialog are delivered here, so that
    // the last lines are in the text before it is copied.
    QCoreApplication::sendPostedEvents(dialog, 0);
    SLauf a;
    a.text = dialog->ftextview->toPlainText();
    a.titel = dialog->windowTitle();
    a.geschlossen = !dialog->isVisible();
    a.maximum = dialog->fprogressbar->maximum();
    a.wert = dialog->fprogressbar->value();
    // With delete-on-close switched off, the dialog belongs to this function and has to be freed
    // here.
    delete dialog.data();
    return a;
}

// The program root in ordner with empty rule files in its support folder.
void lege_regeldateien_an(const QString& ordner)
{
    setze_orvesta_root(CQString(ordner));
    QDir(ordner).mkpath(QStringLiteral("support"));
    // Empty files are enough for the loads that are expected to close the dialog.
    // RegeldateienNachKundenversion removes two of them again and shows what a missing one does:
    // an error line and a dialog that stays open.
    for (const char* name : {"vdn_regelwerk_netzdaten_a.inf", "vdn_regelwerk_netzdaten_b.inf",
                             "vdn_regelwerk_strukturdaten.inf", "vdn_regelwerk_stoerdaten_a.inf",
                             "vdn_regelwerk_stoerdaten_b.inf", "vdn_regelwerk_stoerdaten_i.inf"})
        schreibe_datei((ordner + QStringLiteral("/support/") + QLatin1String(name)).toStdString(), "");
}

// A fault file with the version text and no record.
std::string stoerungsdatei(const char* version)
{
    // The lengths are given explicitly because the text contains zero bytes; without the 4, the
    // first part would end after one byte. With "00015" the result is 4 + 5 + 4 = 13 bytes.
    return std::string("\x05\0\0\0", 4) + version + std::string(4, '\0');
}

// Fixture for loads without an open database. SetUp chooses the file mode, where netz.dat and
// stoerungen.dat are read. Tests that want a plain load without binary files switch the driver to
// "QSQLITE" and the connection off.
class Laden : public ImTempVerzeichnis {
protected:
    // Runs once, before the first fixture object exists. The members of that object already
    // install services of their own, so SetUp would be too late for the basic registrations.
    static void SetUpTestSuite()
    {
        registriere_start_einstellungen();
        // Before the services of a test are laid over them.
        registriere_shell_dienste();
    }
    void SetUp() override
    {
        // Set before the customer version, which is a session value in this mode.
        CSessionVars::gib_instanz().setze_modus_wert(2);
        setze_infobasis_kundenversion(0);
        setze_arbeitsverzeichnis(CQString(fverz.qpfad()));
        // Driver "NODB" together with the connection switched on selects the binary data files as
        // the source.
        fumgebung.text("/Database/DB-Treiber", QStringLiteral("NODB"));
        fumgebung.janein("/Privat/DB-Verbindung", true);
        fumgebung.zahl("/Database/binaer", 0);
        // The batch state is shared by all tests. A batch flag left on would close dialogs that a
        // test expects to stay open after an error.
        gib_batchlauf().setze_batch(false);
        gib_batchlauf().markiere_fehler(false, QString());
        // Operators as if read before, empty rule files: the load itself is
        // looked at.
        setze_netzbetreiber_geladen(true);
        lege_regeldateien_an(fverz.qpfad());
    }
    void TearDown() override
    {
        CStromServermodus::raeume_auf();
        // BatchSchliesstAuchNachFehlerUndMarkiert ends with the batch flag on and an error marked;
        // both are taken back here for the tests that follow.
        gib_batchlauf().setze_batch(false);
        gib_batchlauf().markiere_fehler(false, QString());
    }

    // The order of the members counts. They are built downwards and destroyed upwards, so fohne_db
    // is laid over the services after fumgebung exists and is removed before fumgebung goes.
    CStartUmgebung fumgebung;
    COhneDatenbankDienste fohne_db{true};
    // Collects the texts of the message boxes, which the tests ask for with texte().
    CBoxSchliesser fboxen;
    // Collects the log lines. The tests look them up by text and priority: errors are expected
    // with 300, progress lines with 600.
    CBVLogSammler flog;
};

TEST_F(Laden, DateimodusOhneDatenbankLiestBeideDateien)
{
    schreibe_datei(fverz.pfad("netz.dat"), "netz");
    schreibe_datei(fverz.pfad("stoerungen.dat"), stoerungsdatei("00015"));
    // Starts from 0 so that the right of 5 found after the load must have been set by the load.
    CUserMan::setze_my_right(0);

    const SLauf a = lauf(0);
    EXPECT_TRUE(a.text.contains(QString::fromUtf8("Einlesen binäre Netzdaten...")));
    EXPECT_TRUE(a.text.contains(QString::fromUtf8("Einlesen binäre Störungsdaten...")));
    // With "/Database/binaer" 0 this message appears although both files are read and the dialog
    // closes; it does not count as an error.
    EXPECT_TRUE(fboxen.texte().contains("Importiere binaer nicht moeglich."));
    EXPECT_TRUE(flog.enthaelt("Netzdaten eingelesen", 600));
    EXPECT_TRUE(flog.enthaelt("Stoerungen eingelesen", 600)) << flog.alles().toStdString();
    EXPECT_EQ(a.maximum, 110);
    EXPECT_TRUE(a.geschlossen);
    EXPECT_EQ(CUserMan::gib_my_right(), 5);
    EXPECT_FALSE(a.text.contains("O2 BETA")) << a.text.toStdString();
}

TEST_F(Laden, FehlendeNetzdateiMeldetUndLiestStoerungenDennoch)
{
    // Only the fault file is written. The network file is read first, so this shows that its
    // failure does not stop the step after it.
    schreibe_datei(fverz.pfad("stoerungen.dat"), stoerungsdatei("00015"));
    const SLauf a = lauf(0);
    EXPECT_TRUE(flog.enthaelt("Fehler beim Lesen aus netz.dat", 300)) << flog.alles().toStdString();
    EXPECT_TRUE(flog.enthaelt("Datei " + fverz.qpfad("netz.dat") + " nicht gefunden !"));
    EXPECT_TRUE(flog.enthaelt("Stoerungen eingelesen", 600));
    // The error keeps the dialog open for reading.
    EXPECT_FALSE(a.geschlossen);
    EXPECT_TRUE(flog.enthaelt("ACHTUNG - Es sind Fehler aufgetreten !", 300));
}

TEST_F(Laden, VersionDerStoerungsdatei)
{
    // The network file is present in each case, so the version of the fault file is the only thing
    // that changes.
    schreibe_datei(fverz.pfad("netz.dat"), "netz");
    // Both edges of the accepted range with their outer neighbours: 00002 and 00015 are read,
    // 00001 and 00016 are refused.
    const std::pair<const char*, bool> faelle[] = {
        {"00001", false}, {"00002", true}, {"00015", true}, {"00016", false}};
    for (const auto& [version, gut] : faelle) {
        SCOPED_TRACE(version);
        // A new collector for each case. In flog the success line of 00002 would still be found
        // when 00016 is checked.
        CBVLogSammler log;
        schreibe_datei(fverz.pfad("stoerungen.dat"), stoerungsdatei(version));
        lauf(0);
        EXPECT_EQ(log.enthaelt("Stoerungen eingelesen", 600), gut);
        // Success and error line exclude each other: for 00016, gut is false, so the first must be
        // missing and the second present.
        EXPECT_EQ(log.enthaelt("Fehler beim Lesen aus stoerungen.dat", 300), !gut);
    }
}

TEST_F(Laden, ErfolgSchliesstDenDialogUndZeigtBereit)
{
    QStatusBar leiste;
    setze_statusleiste(&leiste);
    // A database driver with the connection switched off is neither file mode nor database mode.
    // The load skips both sources, which is why no "binäre" line may appear below.
    fumgebung.text("/Database/DB-Treiber", QStringLiteral("QSQLITE"));
    fumgebung.janein("/Privat/DB-Verbindung", false);
    const SLauf a = lauf(0);
    EXPECT_EQ(leiste.currentMessage(), "Bereit");
    // The status bar is a local object, so the registered pointer is withdrawn before the bar goes
    // out of scope.
    setze_statusleiste(nullptr);
    EXPECT_TRUE(a.geschlossen) << a.text.toStdString();
    EXPECT_TRUE(a.text.contains("- Vorgang beendet -"));
    EXPECT_FALSE(a.text.contains(QString::fromUtf8("binäre")));
    // The bar ends at its maximum, which is 110 and not 100.
    EXPECT_EQ(a.wert, 110);
    EXPECT_TRUE(a.titel.endsWith(" - Initialisierung"));
    EXPECT_FALSE(CWorkThread::wurde_abgebrochen());
    EXPECT_TRUE(flog.enthaelt("Belegter Arbeitsspeicher (kB):", 600));
}

// Customer version 23 reads no "_a" rule file; the others need it.
TEST_F(Laden, RegeldateienNachKundenversion)
{
    fumgebung.text("/Database/DB-Treiber", QStringLiteral("QSQLITE"));
    fumgebung.janein("/Privat/DB-Verbindung", false);
    // Takes away two of the files laid down by SetUp; the "_b" and "_i" files stay, so an error
    // can only come from the "_a" files.
    QFile::remove(fverz.qpfad("support/vdn_regelwerk_netzdaten_a.inf"));
    QFile::remove(fverz.qpfad("support/vdn_regelwerk_stoerdaten_a.inf"));
    for (const unsigned version : {23u, 0u}) {
        SCOPED_TRACE(version);
        CBVLogSammler log;
        setze_infobasis_kundenversion(version);
        const SLauf a = lauf(0);
        // For 23 this is false: no error line, the success line is there and the dialog closes.
        // For 0 it is true and each of these expectations turns round.
        const bool fehlt = version != 23u;
        EXPECT_EQ(log.enthaelt("Fehler beim Lesen der Regelwerk Netzdaten-Dateien", 300), fehlt);
        EXPECT_EQ(log.enthaelt(QString::fromUtf8("Fehler beim Lesen der Regelwerk Störungsdaten-Dateien"), 300), fehlt);
        EXPECT_EQ(log.enthaelt("Regelwerk Netzdaten eingelesen", 600), !fehlt);
        EXPECT_EQ(a.geschlossen, !fehlt);
    }
}

// The customer list files of the system folder, each only for its
// customer versions; a reader's complaint is an error line.
TEST_F(Laden, KundenlistenDesSystemordners)
{
    fumgebung.text("/Database/DB-Treiber", QStringLiteral("QSQLITE"));
    fumgebung.janein("/Privat/DB-Verbindung", false);
    // The folder stays empty at first. The line that announces a list appears in the dialog even
    // when its file is missing, so the announcements are enough to tell which lists a version asks
    // for.
    QDir(fverz.qpfad()).mkpath("system");
    struct SFall {
        unsigned version;
        std::vector<const char*> zeilen;
    };
    // Each version with the lines it must show. Version 0 shows none of the customer lists.
    const SFall faelle[] = {
        {2, {"Einlesen Firmen...", "Einlesen Regionalzentren..."}},
        {20, {"Einlesen Firmen...", QT_TRANSLATE_NOOP("", "Einlesen Auswahlinfo für Formulare...")}},
        {3, {"Einlesen Umsetztabelle..."}},
        {0, {}},
    };
    // The lines that are also checked for absence. The form selection line of version 20 is not
    // among them, so it is only checked where it is expected.
    const char* alle[] = {"Einlesen Firmen...", "Einlesen Regionalzentren...", "Einlesen Umsetztabelle..."};
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(fall.version);
        setze_infobasis_kundenversion(fall.version);
        const SLauf a = lauf(0);
        for (const char* z : fall.zeilen) EXPECT_TRUE(a.text.contains(QString::fromUtf8(z))) << z;
        for (const char* z : alle) {
            // Becomes true if the line is listed for this version. For version 2 the first two
            // lines are expected and the conversion table is not; for version 3 it is the other
            // way round.
            bool erwartet = false;
            // Comparing through QString compares the characters; two const char pointers would
            // compare addresses.
            for (const char* e : fall.zeilen) erwartet = erwartet || QString(e) == z;
            EXPECT_EQ(a.text.contains(z), erwartet) << z;
        }
    }
    // A file that is there is read without complaint.
    schreibe_datei(fverz.pfad("system/stationsnamen.csv"), "");
    // Created after the earlier loads, so the success line can only come from the load below.
    CBVLogSammler log;
    setze_infobasis_kundenversion(3);
    lauf(0);
    EXPECT_TRUE(log.enthaelt("Umsetztabelle eingelesen", 600)) << log.alles().toStdString();
}

// The module's load command runs the dialog modally; without errors it
// closes by itself. The dock's tabs are adapted in SCADA-only mode.
TEST_F(Laden, DatenEinlesenLaeuftModal)
{
    fumgebung.text("/Database/DB-Treiber", QStringLiteral("QSQLITE"));
    fumgebung.janein("/Privat/DB-Verbindung", false);
    QStatusBar leiste;
    setze_statusleiste(&leiste);
    CTestHauptfenster fenster;
    CUX_Zevav modul(&fenster, &fenster, false);
    int tabs = 0;
    // Counts the calls instead of changing any tabs.
    gib_zevav_anbindung().entferne_scada_tabs = [&tabs](CDockAuswahl*) { ++tabs; };
    // Only a pointer that is not null is needed, as the hook above ignores its argument. The
    // window is no CDockAuswahl, so nothing may use it as one.
    modul.fdock = reinterpret_cast<CDockAuswahl*>(&fenster);
    // A dialog left open would block the test: closed after a while.
    QTimer notbremse;
    // Fires inside the event loop of the modal dialog, the only place where code of this test can
    // still run while daten_einlesen waits.
    QObject::connect(&notbremse, &QTimer::timeout, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<CWorkThread*>(w) && w->isVisible()) w->close();
    });
    notbremse.start(20000);
    modul.daten_einlesen();
    notbremse.stop();
    EXPECT_EQ(leiste.currentMessage(), "Bereit");
    // An ordinary load leaves the dock's tabs alone; the count rises only in the second part.
    EXPECT_EQ(tabs, 0);
    EXPECT_FALSE(flog.enthaelt("ACHTUNG"));
    // The dialog closed and deleted itself; the module keeps no dangling
    // pointer to it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A dialog that was merely hidden would still be among the top-level widgets, so this tells
    // deleting from closing.
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_FALSE(qobject_cast<CWorkThread*>(w));
    EXPECT_FALSE(modul.fworkthread);

    // SCADA-only in the control-system batch: no dialog, the tabs adapted.
    setze_infobasis_kundenversion(23);
    fumgebung.janein("/Privat/TYVOK_SCADA_only", true);
    // The import mode is global, so it is switched on for this one call and off again directly
    // after it.
    setze_nlsimport_modus(true);
    modul.daten_einlesen();
    setze_nlsimport_modus(false);
    setze_statusleiste(nullptr);
    EXPECT_FALSE(modul.fworkthread);
    EXPECT_EQ(tabs, 1);
    // The pointer is cleared before the module is destroyed, so that its destructor finds no dock.
    modul.fdock = nullptr;
}

TEST_F(Laden, AbbruchEndetMitHinweisOhneVollenFortschritt)
{
    fumgebung.text("/Database/DB-Treiber", QStringLiteral("QSQLITE"));
    fumgebung.janein("/Privat/DB-Verbindung", false);
    // Cancels straight after the start, before lauf serves the first events.
    const SLauf a = lauf(0, [](CWorkThread& d) { d.abbrechen(); });
    // The flag belongs to the class and not to the dialog, so it can still be read after lauf has
    // deleted the dialog.
    EXPECT_TRUE(CWorkThread::wurde_abgebrochen());
    EXPECT_TRUE(a.text.contains("- Vorgang wurde abgebrochen !! -"));
    EXPECT_FALSE(a.text.contains("- Vorgang beendet -"));
    // A cancelled load leaves the dialog open so that the notice can be read.
    EXPECT_FALSE(a.geschlossen);
    EXPECT_LT(a.wert, 110);
    // The next dialog starts uncancelled.
    CWorkThread neu;
    EXPECT_FALSE(CWorkThread::wurde_abgebrochen());
}

TEST_F(Laden, BatchSchliesstAuchNachFehlerUndMarkiert)
{
    // No data file is written, so the load fails in file mode. Outside a batch the dialog would
    // stay open, as in FehlendeNetzdateiMeldetUndLiestStoerungenDennoch; here it closes and the
    // failure is kept as a mark.
    gib_batchlauf().setze_batch(true);
    const SLauf a = lauf(0);
    EXPECT_TRUE(a.geschlossen);
    EXPECT_TRUE(gib_batchlauf().hat_fehler());
}

// A configured database that is not open: no binary file is read even with
// "/Database/binaer" 1; three steps.
TEST_F(Laden, DatenbankNichtOffenLiestKeineBinaerdatei)
{
    fumgebung.text("/Database/DB-Treiber", QStringLiteral("QSQLITE"));
    fumgebung.zahl("/Database/binaer", 1);
    // Both snapshot files are present and readable, so their absence from the text shows that the
    // load did not try them, not that it failed on them.
    schreibe_datei(fverz.pfad("netz_db.dat"), "netz");
    schreibe_datei(fverz.pfad("stoerungen_db.dat"), stoerungsdatei("00015"));
    CWorkThread* dialog = nullptr;
    const SLauf a = lauf(0, [&](CWorkThread& d) { dialog = &d; });
    (void)dialog;
    EXPECT_FALSE(a.text.contains(QString::fromUtf8("binäre"))) << a.text.toStdString();
    EXPECT_TRUE(a.text.contains("O2 BETA KEIN Einlesen Datenbank"));
}

TEST_F(Laden, ToolbarsNachGespeichertemZustand)
{
    CTestHauptfenster fenster;
    CUX_Zevav modul(&fenster, &fenster, false);
    modul.ftoolbar_netz = new CQToolBar(CQString("Netz"), CQString("tb_netz"), 4, CQString(), &fenster);
    modul.ftoolbar_stoe = new CQToolBar(CQString("Stoe"), CQString("tb_stoe"), 4, CQString(), &fenster);
    // A child widget only counts as visible when its window is shown; without this, both toolbars
    // would report false in every check.
    fenster.show();
    const auto sichtbar = [&] {
        return std::make_pair(modul.ftoolbar_netz->isVisible(), modul.ftoolbar_stoe->isVisible());
    };
    // The saved text is a row of name and value pairs. Value 0 hides tb_netz, while "1-4" shows
    // tb_stoe.
    fumgebung.text("/Privat/ToolbarEingeblendet", "tb_netz;0;tb_stoe;1-4;");
    modul.aktualisiere_toolbars();
    EXPECT_EQ(sichtbar(), std::make_pair(false, true));
    // Nothing saved: the default "-1" shows every toolbar.
    fumgebung.text("/Privat/ToolbarEingeblendet", QString());
    modul.aktualisiere_toolbars();
    EXPECT_EQ(sichtbar(), std::make_pair(true, true));
    // The FNN evaluation variants keep what is shown.
    modul.ftoolbar_stoe->hide();
    setze_infobasis_kundenversion(91);
    // The saved state is the opposite of what is shown. If it were applied, the result would be
    // false and true; the expected true and false proves that nothing was touched.
    fumgebung.text("/Privat/ToolbarEingeblendet", "tb_netz;0;tb_stoe;1;");
    modul.aktualisiere_toolbars();
    EXPECT_EQ(sichtbar(), std::make_pair(true, false));
}

// The operator table of the electricity database is read on every load, the
// operator file only on the first.
class LadenMitDatenbank : public CStromDatenbankTest {
protected:
    LadenMitDatenbank() : CStromDatenbankTest("orv_start_laden") {}
    void SetUp() override
    {
        CStromDatenbankTest::SetUp();
        // Without a usable database the environment is not set up. Returning here does not stop
        // the test body, so each test asks fbereit again before it uses fumgebung.
        if (!fbereit) return;
        fumgebung.emplace();
        fumgebung->text("/Database/DB-Treiber", QStringLiteral("QSQLITE"));
        fumgebung->janein("/Privat/DB-Verbindung", true);
        fumgebung->zahl("/Database/binaer", 0);
        setze_arbeitsverzeichnis(CQString(fverz.qpfad()));
        setze_netzbetreiber_geladen(true);
        lege_regeldateien_an(fverz.qpfad());
    }
    void TearDown() override
    {
        // Taken down in the reverse order of SetUp, before the database goes. Resetting is
        // harmless if SetUp returned early and the optional is still empty.
        fumgebung.reset();
        CStromDatenbankTest::TearDown();
    }
    // An operator with a name made from its number, so "0100" becomes "Netz 0100"; the remaining
    // values are the same for each operator.
    static CNetzBetreiberData betreiber(const char* nummer)
    {
        return CNetzBetreiberData(CQString(nummer), CQString("Netz ") + CQString(nummer), CQString(), CQString(),
                                  CQString(), CQString("BY"), CQString(), CQString(), CQString("BNA"), CQString("1"));
    }
    // Optional because it must be built after the base class has set up its database; a plain
    // member would be built before SetUp runs.
    std::optional<CStartUmgebung> fumgebung;
    CBVLogSammler flog;
};

TEST_P(LadenMitDatenbank, BetreibertabelleBeiJedemLaden)
{
    if (!fbereit) return;
    // An empty text means that the record was written; otherwise the assertion prints the returned
    // message.
    ASSERT_EQ(CImport::SchreibeNetzbetreiber(betreiber("0100")), CQString());
    // Makes the next load the first one, which also reads the operator file. That load sets the
    // flag, so the second one below skips the file.
    setze_netzbetreiber_geladen(false);
    const SLauf erster = lauf(0);
    EXPECT_TRUE(erster.text.contains("Einlesen Netzbetreiber..."));
    EXPECT_TRUE(CNetzBetreiberData::namen().count(CQString("0100")));

    // Written after the first load. Its name can only be known at the end if the second load read
    // the table again.
    ASSERT_EQ(CImport::SchreibeNetzbetreiber(betreiber("0200")), CQString());
    const SLauf zweiter = lauf(0);
    EXPECT_FALSE(zweiter.text.contains("Einlesen Netzbetreiber..."));
    EXPECT_TRUE(CNetzBetreiberData::namen().count(CQString("0200")));
    EXPECT_TRUE(zweiter.text.contains("O2 BETA KEIN Einlesen Datenbank"));
}

// Database open and "/Database/binaer" 1: the snapshot files are read.
TEST_P(LadenMitDatenbank, SchnappschussBeiOffenerDatenbank)
{
    if (!fbereit) return;
    // This fixture has no such member, unlike Laden, so the setting is allowed here for the length
    // of the test.
    COhneDatenbankDienste ohne_db(true);
    CBoxSchliesser boxen;
    fumgebung->zahl("/Database/binaer", 1);
    schreibe_datei(fverz.pfad("netz_db.dat"), "netz");
    schreibe_datei(fverz.pfad("stoerungen_db.dat"), stoerungsdatei("00015"));
    const SLauf a = lauf(0);
    EXPECT_TRUE(a.text.contains(QString::fromUtf8("Einlesen binäre Störungsdaten..."))) << a.text.toStdString();
    EXPECT_TRUE(flog.enthaelt("Stoerungen eingelesen", 600));
    EXPECT_FALSE(flog.enthaelt("Fehler beim Lesen aus"));
}

// A snapshot that cannot be read leaves no half-loaded data behind.
TEST_P(LadenMitDatenbank, GescheiterterSchnappschussVerwirftDieDaten)
{
    if (!fbereit) return;
    COhneDatenbankDienste ohne_db(true);
    CBoxSchliesser boxen;
    fumgebung->zahl("/Database/binaer", 1);
    // Only the fault file is written; the missing netz_db.dat makes the snapshot fail.
    schreibe_datei(fverz.pfad("stoerungen_db.dat"), stoerungsdatei("00015"));
    // One record is put in beforehand. Without it the list would be empty anyway and the check
    // below would prove nothing.
    gib_netzliste().push_back(std::make_shared<CGGDatensatz>());
    const SLauf a = lauf(0);
    EXPECT_TRUE(flog.enthaelt("Fehler beim Lesen aus netz_db.dat", 300));
    EXPECT_TRUE(gib_netzliste().empty());
    EXPECT_TRUE(a.text.contains("O2 BETA KEIN Einlesen Datenbank"));
    EXPECT_FALSE(a.geschlossen);
}

INSTANTIATE_TEST_SUITE_P(SQLite, LadenMitDatenbank, ::testing::Values(CZevavTestDatenbank::SQLite), zevav_art_name);

}  // namespace
