// Runs of the test sector's evaluation through control, job thread, the
// server's evaluation route, result model and window: the filled table,
// cancel, the start modes, the synchronous path and its errors, the
// unattended run, sorting and the row actions.

#include "evaluations/cbasisauswertungcontrol.h"

#include "evaluations/auto/cautoauswertlauf.h"
#include "evaluations/auto/cbasisauswertkonf.h"
#include "evaluations/cbasisauswertungeinstellungen.h"
#include "evaluations/cexceldialog.h"
#include "foundation/gui/ccbaselog.h"
#include "foundation/gui/ccdateilog.h"
#include "foundation/gui/ccmessagebox.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/cqexcel.h"
#include "foundation/shell/cqexceldatei.h"
#include "foundation/shell/registrierung_anwendung.h"
#include "foundation/shell/widgethilfen.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/ctable.h"
#include "tests/evaluations/auswertungsserver.h"
#include "tests/evaluations/testsektor.h"
#include "tests/support/boxantworten.h"
#include "tests/support/formpruefung.h"
#include "tests/support/testhilfen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTimer>

#include <memory>
#include <utility>
#include <vector>

using namespace orvesta::test;

namespace {

// Closes every program message box (CCMessageBox) shown while it lives and
// keeps its title line and text.
class CCBoxSchliesser {
public:
    // The timer fires from whichever event loop is running, so a box that blocks its caller in a
    // loop of its own is still found and closed. The object must exist before the box opens and
    // its thread must process events.
    CCBoxSchliesser()
    {
        QObject::connect(&ftimer, &QTimer::timeout, [this]() {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<CCMessageBox*>(w);
                // The property marks boxes already handled. Without it, a box that is still
                // visible at a later tick would be recorded again and the counts in the tests
                // would be off.
                if (!box || !box->isVisible() || box->property("test_geschlossen").toBool()) continue;
                box->setProperty("test_geschlossen", true);
                // A box without a title label adds an empty string, so the three lists stay
                // equally long and one index means the same box in each.
                ftitel << (box->ftitel ? box->ftitel->text() : QString());
                fkoepfe << box->windowTitle();
                ftexte << box->gib_form().ftextbroser->toPlainText();
                // Closing comes last, because the texts are read from the widgets of the box.
                box->close();
            }
        });
        ftimer.start(5);
    }
    // ftitel holds the title line inside the box, fkoepfe the window title and ftexte the plain
    // text of the browser, in the order the boxes were closed.
    QStringList ftitel;
    QStringList fkoepfe;
    QStringList ftexte;

private:
    QTimer ftimer;
};

// The main MDI area of the runs. It lives as long as the program: the
// program's misc object keeps the area it found at its first use.
QMdiArea* gib_test_mdi()
{
    // The static is set up at the first call, when the QApplication has to exist already. The area
    // is not deleted anywhere here, so later tests get the same one.
    static QMdiArea* mdi = [] {
        auto* m = new QMdiArea();
        m->resize(1000, 800);
        m->show();
        return m;
    }();
    return mdi;
}

// Puts the test sector in place of the program's evaluation interface and resets the program-wide
// state a run touches. Tests with a table of cases call TearDown and SetUp themselves between
// cases, so the two must work as a pair any number of times within one test.
class AuswertungsLauf : public ImTempVerzeichnis {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(CAuswertungsTestserver::gib_instanz().ist_gestartet())
            << CAuswertungsTestserver::gib_instanz().gib_fehler();
        registriere_testauswertung();
        setze_testsektor_haken_zurueck();
        // The interface in use so far is kept before it is replaced, since TearDown has to put it
        // back.
        falter = gib_aw_interface();
        setze_aw_interface(&fsektor);
        fmdi = gib_test_mdi();
        setze_mdi_bereich(fmdi);
        // The unattended-run object is shared by the whole program. A log or continue flag left by
        // an earlier test would change how the next run behaves.
        gib_autoauswertlauf().faktives_log = nullptr;
        gib_autoauswertlauf().fweiter = false;
        registriere_anwendung_einstellungen();
        registriere_excel_ausgabe();
        // The unattended test points this workbook setting at a file in its temporary directory;
        // TearDown restores the value read here.
        fmappe_vorher = CExcelDialog::gib_excelbook_einstellung(CQString("zevav"));
        gib_angebotene_auswertungen() = {kTestAuswertungTyp};
    }
    void TearDown() override
    {
        // The control goes first, while the evaluation it is bound to still exists; deleting it
        // also ends a run that is still going on. If a test has already deleted it, the QPointer
        // is null and the delete does nothing.
        delete fcontrol.data();
        delete fauswertung;
        fauswertung = nullptr;
        fmdi->closeAllSubWindows();
        // Deletions requested with deleteLater wait for an event loop. They are carried out here,
        // before the MDI area and the interface are taken away.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        setze_mdi_bereich(nullptr);
        setze_aw_interface(falter);
        gib_autoauswertlauf().faktives_log = nullptr;
        gib_autoauswertlauf().fweiter = false;
        setze_testsektor_haken_zurueck();
        CExcelDialog::setze_excelbook_einstellung(fmappe_vorher, CQString("zevav"));
        gib_angebotene_auswertungen().clear();
        // A wait cursor left on by a test that broke off would make the cursor checks of the next
        // test fail.
        if (ist_wartecursor_an()) setze_wartecursor(false, false);
    }
    // Evaluation and control bound to each other.
    void baue(bool automatisch = false, int zeilen = 3)
    {
        fauswertung = new CTestAuswertung();
        // The number of rows travels as text in a filter value: baue(false, 3) leads to three data
        // rows and, with the sum row, a table of four.
        fauswertung->setze_filterwert(CQString(QString::number(zeilen)), true, kKennungZeilen);
        fcontrol = new CTestAuswertungControl(nullptr, CQString(), automatisch);
        // The binding needs both directions: the evaluation learns its control here, and the
        // control learns the evaluation and its type in the next call.
        fauswertung->setze_steuerung(fcontrol);
        fcontrol->setze_auswertung(fauswertung, kTestAuswertungTyp);
    }
    bool warte_auf_ende(int ms = 20000)
    {
        // qWaitFor processes events while it waits, which the end of a threaded run needs to reach
        // the control. Without a thread the condition holds at once, so the call also fits
        // synchronous runs and starts that compute nothing. The control must still exist.
        return QTest::qWaitFor([this] { return fcontrol->fthread == nullptr; }, ms);
    }
    CBasisAuswertungPresentation* fenster() { return fcontrol->gib_auswertungspresentation(); }
    CTable* tabelle() { return fenster()->gib_tabelle(); }
    QString zelle(int r, int s)
    {
        // A missing item reads like an empty cell, so a check for an empty string covers rows that
        // were never filled as well as rows with blank text.
        QTableWidgetItem* item = tabelle()->item(r, s);
        return item ? item->text() : QString();
    }
    QStringList spalte(int s, int zeilen)
    {
        // Counts from the top row. Asking for one row more than there are data rows includes the
        // sum row.
        QStringList l;
        for (int r = 0; r < zeilen; ++r) l << zelle(r, s);
        return l;
    }
    QString knopftext() { return fenster()->frefreshButton->text(); }
    // The refresh button's red text of an outdated table.
    bool ist_veraltet()
    {
        QPushButton* knopf = fenster()->frefreshButton;
        // The outdated state is read from the colour alone; the caption is the same for a current
        // and an outdated table.
        return knopf->palette().color(knopf->foregroundRole()) == QColor(Qt::red);
    }

    CTestAWInterface fsektor;
    // The interface to restore; it belongs to the program and is not deleted here.
    CBasisAWInterface* falter = nullptr;
    CQString fmappe_vorher;
    QMdiArea* fmdi = nullptr;
    CTestAuswertung* fauswertung = nullptr;
    // A QPointer, because some tests delete the control themselves and then check that it is gone.
    QPointer<CTestAuswertungControl> fcontrol;
};

TEST_F(AuswertungsLauf, LaufAufDemThreadFuelltDieTabelle)
{
    baue(false, 3);
    ASSERT_NE(fenster(), nullptr);
    ASSERT_TRUE(fcontrol->starte_auswertung(0));
    // No event is processed between the start and these checks, so they see the run in progress:
    // thread set, timer active and the button offering to cancel.
    EXPECT_NE(fcontrol->fthread, nullptr);
    EXPECT_EQ(fcontrol->fstartmodus, 0);
    EXPECT_TRUE(fcontrol->ftimer->isActive());
    EXPECT_EQ(fcontrol->ftimer->interval(), 200);
    EXPECT_EQ(knopftext(), QStringLiteral("Abbruch Aktualisierung"));
    ASSERT_TRUE(warte_auf_ende());
    EXPECT_FALSE(fcontrol->ftimer->isActive());
    EXPECT_FALSE(ist_wartecursor_an());
    EXPECT_EQ(testsektor_haken().gerechnet.load(), 1);
    EXPECT_EQ(knopftext(), QStringLiteral("Tabelle aktualisieren"));
    // Three rows and the sum row.
    ASSERT_EQ(fcontrol->fabstraktion->fmodell.gibAnzahlReihen(), 4);
    ASSERT_NE(tabelle(), nullptr);
    ASSERT_EQ(tabelle()->rowCount(), 4);
    ASSERT_EQ(tabelle()->columnCount(), 3);
    EXPECT_EQ(spalte(0, 3), (QStringList{"Netz 01", "Netz 02", "Netz 03"}));
    // The fourth value is the sum row: 0 + 20 + 40 = 60.
    EXPECT_EQ(spalte(1, 4), (QStringList{"0", "20", "40", "60"}));
    EXPECT_EQ(tabelle()->horizontalHeaderItem(2)->text(), QStringLiteral("Dauer"));
    // The protocol file of the run is there and closed.
    ASSERT_NE(fauswertung->fprotokoll, nullptr);
    EXPECT_FALSE(fauswertung->fprotokoll->ist_offen());

    pruefe_texte_passen(fenster());
    // Saving an image does not create missing directories, so the path is made first.
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE));
    const QString bild = QStringLiteral(ORVESTA_TEST_ARTEFAKTE) + QStringLiteral("/auswertung_ergebnis.png");
    EXPECT_TRUE(fenster()->grab().save(bild)) << bild.toStdString();
}

TEST_F(AuswertungsLauf, AbbruchMittenImLaufStopptBinnenEinerSekunde)
{
    baue(false, 40);
    // The delay stretches the run, so that the click below falls between the first rows and the
    // last.
    testsektor_haken().verzoegerung_ms = 50;
    ASSERT_TRUE(fcontrol->starte_auswertung(0));
    // The counter is raised while the run goes on and polled here. Three rows read prove that the
    // filling has begun, so this is a cancel in the middle and not one before the first row.
    ASSERT_TRUE(QTest::qWaitFor([] { return testsektor_haken().gelesene_zeilen.load() >= 3; }, 20000));
    QElapsedTimer uhr;
    // The clock starts right before the click, so the wait for the first rows does not count
    // towards the second allowed.
    uhr.start();
    // The refresh button reads as cancel while the run goes on.
    fenster()->frefreshButton->click();
    // The click sets the flag directly; no events are processed before this check.
    EXPECT_TRUE(fauswertung->fabbruch.load());
    ASSERT_TRUE(warte_auf_ende());
    EXPECT_LT(uhr.elapsed(), 1000);
    // Read after the end of the run, when the number no longer changes. Staying below 40 shows
    // that the run stopped early and did not just finish quickly.
    const int gelesen = testsektor_haken().gelesene_zeilen.load();
    EXPECT_LT(gelesen, 40);
    // The rows the filling did not reach stay empty; the table is outdated.
    ASSERT_NE(tabelle(), nullptr);
    EXPECT_EQ(zelle(0, 0), QStringLiteral("Netz 01"));
    // With 3 rows read, rows 0 to 2 may be filled and row 4 is checked, one row beyond the next
    // one due.
    EXPECT_EQ(zelle(gelesen + 1, 0), QString());
    EXPECT_EQ(knopftext(), QStringLiteral("Tabelle aktualisieren"));
    // A partly filled table must not be exported, so both export buttons stay off after a cancel.
    EXPECT_FALSE(fenster()->fcsvButton->isEnabled());
    EXPECT_FALSE(fenster()->fexcelButton->isEnabled());
    EXPECT_TRUE(ist_veraltet());
    EXPECT_FALSE(ist_wartecursor_an());
}

TEST_F(AuswertungsLauf, AbbruchVorDerErstenZeileLaesstDieTabelleLeer)
{
    baue(false, 5);
    ASSERT_TRUE(fcontrol->starte_auswertung(0));
    ASSERT_TRUE(warte_auf_ende());
    ASSERT_NE(tabelle(), nullptr);
    ASSERT_EQ(tabelle()->rowCount(), 6);
    // The flag is set before the start and the start does not clear it. The second run therefore
    // still computes, which brings the counter to 2, but fills no row, and the six rows of the
    // first run are gone.
    fauswertung->fabbruch = true;
    ASSERT_TRUE(fcontrol->starte_auswertung(0));
    ASSERT_TRUE(warte_auf_ende());
    EXPECT_EQ(testsektor_haken().gerechnet.load(), 2);
    EXPECT_EQ(tabelle()->rowCount(), 0);
    EXPECT_FALSE(fenster()->fcsvButton->isEnabled());
    EXPECT_TRUE(ist_veraltet());
}

// Mode 1 opens without computing unless the sector builds automatically;
// a type that is not computed on a thread is computed here in every mode.
TEST_F(AuswertungsLauf, StartmodiUndSektorfragen)
{
    // rechnet says whether the sector computes at all, mit_thread whether a thread exists right
    // after the start, and veraltet whether the button ends up red.
    struct SFall {
        const char* name;
        int modus;
        bool aufbau;
        bool synchron;
        bool rechnet;
        bool mit_thread;
        bool veraltet;
    };
    // The last case differs from the second: both compute in mode 1, but without a thread the
    // table is filled and still marked as outdated.
    const SFall faelle[] = {
        {"Modus 1 ohne Aufbau", 1, false, false, false, false, true},
        {"Modus 1 mit Aufbau", 1, true, false, true, true, false},
        {"Modus 0", 0, false, false, true, true, false},
        {"Modus 2 synchron", 2, false, false, true, false, false},
        {"Modus 3 auf dem Thread", 3, false, false, true, true, false},
        {"Modus 0 ohne Thread", 0, false, true, true, false, false},
        {"Modus 1 ohne Thread", 1, false, true, true, false, true},
    };
    for (const SFall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The framework has already called SetUp once, so each case first takes the old state down
        // and then builds its own. The counters then start from zero and the expected number of
        // computations is 0 or 1.
        TearDown();
        SetUp();
        fsektor.faufbau = f.aufbau;
        // fsektor is the same object in all cases and nothing here takes the type out of fsynchron
        // again, so cases that expect a thread must stand before the synchronous ones.
        if (f.synchron) fsektor.fsynchron.insert(kTestAuswertungTyp);
        baue(false, 2);
        ASSERT_TRUE(fcontrol->starte_auswertung(f.modus));
        EXPECT_EQ(fcontrol->fthread != nullptr, f.mit_thread);
        ASSERT_TRUE(warte_auf_ende());
        EXPECT_EQ(testsektor_haken().gerechnet.load(), f.rechnet ? 1 : 0);
        ASSERT_NE(tabelle(), nullptr);
        // Two data rows and the sum row make 3; a start that does not compute leaves the table
        // without rows.
        EXPECT_EQ(tabelle()->rowCount(), f.rechnet ? 3 : 0);
        EXPECT_EQ(ist_veraltet(), f.veraltet);
        EXPECT_EQ(knopftext(), QStringLiteral("Tabelle aktualisieren"));
        EXPECT_FALSE(ist_wartecursor_an());
    }
}

TEST_F(AuswertungsLauf, FehlerImSynchronenStartMeldetUndLaesstDieTabelle)
{
    fsektor.fsynchron.insert(kTestAuswertungTyp);
    baue(false, 2);
    ASSERT_TRUE(fcontrol->starte_auswertung(0));
    // The first start succeeds and fills the table, so that there is something the failing second
    // start could destroy.
    ASSERT_NE(tabelle(), nullptr);
    ASSERT_EQ(tabelle()->rowCount(), 3);
    testsektor_haken().wirft = true;
    // Must exist before the start, because a synchronous run reports its error before
    // starte_auswertung returns.
    CBoxAntworten boxen;
    EXPECT_FALSE(fcontrol->starte_auswertung(2));
    EXPECT_EQ(boxen.texte(), QStringList{QStringLiteral("Fehler bei der Auswertung.")});
    EXPECT_EQ(boxen.titel(), QStringList{QStringLiteral("Fehler")});
    // The three rows of the first start are still there: a failed run does not clear the old
    // result.
    EXPECT_EQ(tabelle()->rowCount(), 3);
    EXPECT_EQ(zelle(1, 0), QStringLiteral("Netz 02"));
    EXPECT_FALSE(ist_wartecursor_an());
}

// Unattended, the same error is only logged: nobody is there to answer.
TEST_F(AuswertungsLauf, FehlerImSynchronenAutomatischenStartOhneDialog)
{
    fsektor.fsynchron.insert(kTestAuswertungTyp);
    baue(true, 2);
    testsektor_haken().wirft = true;
    CBoxAntworten boxen;
    EXPECT_FALSE(fcontrol->starte_auswertung(3));
    // Gives a box that would only open from the event loop time to appear before its absence is
    // checked.
    QTest::qWait(30);
    EXPECT_TRUE(boxen.texte().isEmpty());
    EXPECT_FALSE(ist_wartecursor_an());
}

TEST_F(AuswertungsLauf, FehlerAufDemThreadWirdNurProtokolliert)
{
    baue(false, 2);
    testsektor_haken().wirft = true;
    CBoxAntworten boxen;
    // The start succeeds although the computation throws: the error arises on the thread, too late
    // for the return value. A synchronous start returns false in the same situation.
    ASSERT_TRUE(fcontrol->starte_auswertung(0));
    ASSERT_TRUE(warte_auf_ende());
    QTest::qWait(50);
    EXPECT_TRUE(boxen.texte().isEmpty());
    // The button must leave its cancel caption after an error too, otherwise no new run could be
    // started from it.
    EXPECT_EQ(knopftext(), QStringLiteral("Tabelle aktualisieren"));
}

TEST_F(AuswertungsLauf, FehlerImProtokollZeigtEsNachDemLauf)
{
    baue(false, 2);
    // Created before the run, because the box opens while the end of the run is being handled and
    // has to be closed from there.
    CCBoxSchliesser schliesser;
    testsektor_haken().meldet_fehler = true;
    ASSERT_TRUE(fcontrol->starte_auswertung(0));
    ASSERT_TRUE(warte_auf_ende());
    EXPECT_EQ(schliesser.ftitel, QStringList{QStringLiteral("Auswertung")});
    EXPECT_EQ(schliesser.fkoepfe, QStringList{QStringLiteral("Orvesta")});
    // The box shows the run's protocol file.
    ASSERT_EQ(schliesser.ftexte.size(), 1);
    EXPECT_TRUE(schliesser.ftexte[0].contains(QStringLiteral("Netz 02 ohne Daten"))) << schliesser.ftexte[0].toStdString();
    // The table is shown after the box.
    ASSERT_NE(tabelle(), nullptr);
    EXPECT_EQ(tabelle()->rowCount(), 3);
}

TEST_F(AuswertungsLauf, OhneProtokollfehlerKeineMeldung)
{
    baue(false, 2);
    CCBoxSchliesser schliesser;
    ASSERT_TRUE(fcontrol->starte_auswertung(0));
    ASSERT_TRUE(warte_auf_ende());
    // Thirty milliseconds are about six ticks of the closer's 5 ms timer, enough to catch a box
    // that opens late.
    QTest::qWait(30);
    EXPECT_TRUE(schliesser.ftitel.isEmpty());
}

// An unattended run: no dialog, the empty-result warning to the job's log
// only, the export, the continue flag unless cancelled, the end signals.
TEST_F(AuswertungsLauf, AutomatischerLaufOhneDialog)
{
    // warnung is the expected entry in the job's log, weiter the expected continue flag after the
    // run.
    struct SFall {
        const char* name;
        int zeilen;
        bool abgebrochen;
        bool warnung;
        bool weiter;
    };
    // The first and the last case both have no rows and both log the warning; only the cancelled
    // job keeps the continue flag from being set.
    const SFall faelle[] = {
        {"leer", 0, false, true, true},
        {"mit Zeilen", 2, false, false, true},
        {"Job abgebrochen", 0, true, true, false},
    };
    for (const SFall& f : faelle) {
        SCOPED_TRACE(f.name);
        TearDown();
        SetUp();
        const QString mappe = fverz.qpfad(QStringLiteral("auto_%1.xlsx").arg(f.zeilen));
        CExcelDialog::setze_excelbook_einstellung(CQString(mappe), CQString("zevav"));
        // Confirms that the setting was taken, since the export is later looked for in exactly
        // this file.
        ASSERT_EQ(CExcelDialog::gib_excelbook_einstellung(CQString("zevav")), mappe);
        CTestJobLog joblog;
        // The job is cancelled before the start, so this case covers a run that begins under a
        // cancelled job.
        if (f.abgebrochen) joblog.setze_abbruch();
        gib_autoauswertlauf().faktives_log = &joblog;
        baue(true, f.zeilen);
        auto konf = std::make_unique<CBasisAuswertKonf>(1, CQString("Testkonf"), CQString("Testblatt"));
        // The evaluation gets a plain pointer while the unique_ptr keeps ownership, so the pointer
        // has to be cleared again before the case ends.
        fauswertung->fkonfiguration = konf.get();
        CBoxAntworten boxen;
        CCBoxSchliesser schliesser;
        QSignalSpy ende(fcontrol.data(), &CBasisAuswertungControl::auswertung_signal);
        ASSERT_TRUE(fcontrol->starte_mit_optionen(true, true));
        // Starting with computing switched on amounts to mode 0, the same as a direct start.
        EXPECT_EQ(fcontrol->fstartmodus, 0);
        ASSERT_TRUE(warte_auf_ende());
        QTest::qWait(30);
        EXPECT_TRUE(boxen.texte().isEmpty()) << boxen.texte().join('|').toStdString();
        EXPECT_TRUE(schliesser.ftitel.isEmpty());
        EXPECT_FALSE(fenster()->isVisible());
        EXPECT_EQ(joblog.enthaelt(QStringLiteral("ACHTUNG: Die Auswertung ergibt keine Ergebnisse!")), f.warnung);
        EXPECT_EQ(gib_autoauswertlauf().fweiter.load(), f.weiter);
        // The signal must come exactly once and carry -1 instead of an evaluation type.
        ASSERT_EQ(ende.count(), 1);
        EXPECT_EQ(ende.at(0).at(0).toInt(), -1);
        EXPECT_EQ(fauswertung->fbeendet, 1);
        // Unattended runs keep no protocol file of their own.
        EXPECT_EQ(fauswertung->fprotokoll, nullptr);
        // The table went to the configuration's sheet, empty or not.
        std::vector<CQExcelDatei::CBlatt> blaetter;
        QString fehler;
        ASSERT_TRUE(CQExcelDatei::lese_mappe(mappe, blaetter, fehler)) << fehler.toStdString();
        QStringList namen;
        for (const auto& b : blaetter) {
            namen << b.name;
            // The sheet is expected under the configuration's first text, "Testkonf", not under
            // "Testblatt". Its content is only checked when the run had rows.
            if (b.name == QStringLiteral("Testkonf") && f.zeilen > 0) {
                const auto zelle = b.zellen.find({2, 1});
                // Stops the test before a missing cell would be read through the end iterator.
                ASSERT_NE(zelle, b.zellen.end());
                EXPECT_EQ(zelle->second.wert.toString(), QStringLiteral("Netz 01"));
            }
        }
        EXPECT_TRUE(namen.contains(QStringLiteral("Testkonf"))) << namen.join('|').toStdString();
        // The evaluation lives on until the next TearDown, but konf and joblog end with this pass
        // of the loop. Both pointers are cleared so that neither outlives its object.
        fauswertung->fkonfiguration = nullptr;
        gib_autoauswertlauf().faktives_log = nullptr;
    }
}

TEST_F(AuswertungsLauf, JobabbruchWirdInDieAuswertungUebernommen)
{
    CTestJobLog joblog;
    gib_autoauswertlauf().faktives_log = &joblog;
    baue(true, 40);
    testsektor_haken().verzoegerung_ms = 50;
    ASSERT_TRUE(fcontrol->starte_mit_optionen(false, true));
    ASSERT_TRUE(QTest::qWaitFor([] { return testsektor_haken().gelesene_zeilen.load() >= 2; }, 20000));
    // Only the job's log is told to cancel. The control has to notice this during the run and pass
    // it on to the evaluation, whose own flag is checked below.
    joblog.setze_abbruch();
    QElapsedTimer uhr;
    uhr.start();
    ASSERT_TRUE(warte_auf_ende());
    EXPECT_LT(uhr.elapsed(), 1000);
    EXPECT_TRUE(fauswertung->fabbruch.load());
    // A cancelled job must not let the sequence of unattended evaluations go on.
    EXPECT_FALSE(gib_autoauswertlauf().fweiter.load());
}

TEST_F(AuswertungsLauf, JobdialogMitTabellenjobZeigtDasErgebnis)
{
    baue(false, 3);
    // Mode 1 opens the window without computing, so the rows seen later can only come from the
    // dialog's job.
    ASSERT_TRUE(fcontrol->starte_auswertung(1));
    ASSERT_NE(tabelle(), nullptr);
    EXPECT_EQ(tabelle()->rowCount(), 0);
    fcontrol->fabstraktion->setze_auswertung(fauswertung);
    // The dialog runs its own thread beside the control's. The QPointer keeps the final delete
    // harmless if the dialog is already gone by then.
    QPointer<CTestAuswThread> dialog = new CTestAuswThread(nullptr, CQString(), false);
    dialog->setze_auswertung(fauswertung);
    dialog->starte_job(AUSWJOB_TABELLE, true, false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->gib_thread() == nullptr; }, 20000));
    // Delivers what the finished job has queued for the window before the table is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(tabelle()->rowCount(), 4);
    EXPECT_EQ(knopftext(), QStringLiteral("Tabelle aktualisieren"));
    EXPECT_TRUE(fenster()->fcsvButton->isEnabled());
    EXPECT_FALSE(ist_veraltet());
    EXPECT_TRUE(dialog->ftextview->toPlainText().endsWith(QStringLiteral("- Vorgang beendet -")))
        << dialog->ftextview->toPlainText().toStdString();
    delete dialog.data();
}

TEST_F(AuswertungsLauf, KopfklickSortiertAufUndDannAbsteigend)
{
    baue(false, 5);
    ASSERT_TRUE(fcontrol->starte_auswertung(0));
    ASSERT_TRUE(warte_auf_ende());
    ASSERT_NE(tabelle(), nullptr);
    // Anzahl of rows 0..4: 0, 20, 40, 10, 30; the sum row stays last.
    EXPECT_EQ(spalte(1, 6), (QStringList{"0", "20", "40", "10", "30", "100"}));
    // The slot is called directly in place of a mouse click on the header. The first call for a
    // column sorts upwards, and the sum of 100 stays last although it is the largest value.
    fenster()->tableHeaderClicked_slot(1);
    EXPECT_EQ(spalte(1, 6), (QStringList{"0", "10", "20", "30", "40", "100"}));
    // Whole rows move, not just the sorted column: the value 10 belongs to the fourth row, so its
    // name now stands second.
    EXPECT_EQ(spalte(0, 2), (QStringList{"Netz 01", "Netz 04"}));
    fenster()->tableHeaderClicked_slot(1);
    EXPECT_EQ(spalte(1, 6), (QStringList{"40", "30", "20", "10", "0", "100"}));
    // A different column starts upwards again, even though the last sort went downwards.
    fenster()->tableHeaderClicked_slot(0);
    EXPECT_EQ(spalte(0, 5), (QStringList{"Netz 01", "Netz 02", "Netz 03", "Netz 04", "Netz 05"}));
    // Drawing has to be switched on again after sorting, otherwise the window would keep showing
    // the old order.
    EXPECT_TRUE(tabelle()->updatesEnabled());
    EXPECT_FALSE(ist_wartecursor_an());
}

// The window's row signals reach the evaluation value by value; the
// force-majeure flag goes through without its guard.
TEST_F(AuswertungsLauf, ZeilenaktionenReichenJedenWertWeiter)
{
    baue(false, 2);
    CBasisAuswertungPresentation* f = fenster();
    ASSERT_NE(f, nullptr);
    using Signal = void (CBasisAuswertungPresentation::*)(int);
    // signal is a pointer to the window's signal, aktion the name under which the evaluation
    // records the call, and ohne_wache marks the action that gets through even when actions are
    // not allowed.
    struct SFall {
        Signal signal;
        const char* aktion;
        bool ohne_wache;
    };
    const SFall faelle[] = {
        {&CBasisAuswertungPresentation::event_rmb_zeile_signal, "loeschen", false},
        {&CBasisAuswertungPresentation::event_move_zeile_signal, "verschieben", false},
        {&CBasisAuswertungPresentation::event_setHG_zeile_signal, "hg", true},
        {&CBasisAuswertungPresentation::event_BearbeitungAbgeschlossen_zeile_signal, "abgeschlossen", false},
        {&CBasisAuswertungPresentation::event_in_zeile_signal, "maske", false},
    };
    // Negative numbers and zero are included to show that the values pass unchanged, in order and
    // without being filtered.
    const QVector<int> stapel = {-3, 0, 2, 5, -1};
    for (bool erlaubt : {true, false}) {
        for (const SFall& fall : faelle) {
            SCOPED_TRACE(std::string(fall.aktion) + (erlaubt ? " erlaubt" : " gesperrt"));
            fauswertung->fmit_aktionen = erlaubt;
            fauswertung->faufrufe.clear();
            // Calling a signal through its member pointer emits it. The record is compared right
            // after the loop, so the calls must arrive directly and not through the event queue.
            for (int wert : stapel) (f->*fall.signal)(wert);
            QVector<QPair<QString, int>> erwartet;
            // Without permission the expected list stays empty, except for the action that has no
            // guard.
            if (erlaubt || fall.ohne_wache)
                for (int wert : stapel) erwartet.append({QString::fromLatin1(fall.aktion), wert});
            EXPECT_EQ(fauswertung->faufrufe, erwartet);
        }
        fauswertung->faufrufe.clear();
        // This request carries no row value, so it is counted apart: one call when allowed, none
        // when not.
        emit f->event_action_request();
        EXPECT_EQ(fauswertung->faufrufe.size(), erlaubt ? 1 : 0);
    }
}

TEST_F(AuswertungsLauf, AktualisierenUndSchliessenDesFensters)
{
    baue(false, 2);
    QSignalSpy wahl(fcontrol.data(), &CBasisAuswertungControl::auswertung_signal);
    // The choice made in the window is passed on by the control with the type unchanged.
    emit fenster()->auswertung_signal(kTestAuswertungTyp);
    ASSERT_EQ(wahl.count(), 1);
    EXPECT_EQ(wahl.at(0).at(0).toInt(), kTestAuswertungTyp);
    emit fenster()->tableaktualisieren_signal();
    // The refresh signal starts a run on a thread, just like a direct start in mode 0.
    EXPECT_NE(fcontrol->fthread, nullptr);
    ASSERT_TRUE(warte_auf_ende());
    EXPECT_EQ(testsektor_haken().gerechnet.load(), 1);
    EXPECT_TRUE(fcontrol->ist_presentation(fenster()));
    EXPECT_FALSE(fcontrol->ist_presentation(fcontrol.data()));
    fenster()->close();
    // Carries out deletions requested by the closing window, so the checks below see the state
    // after them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // One signal came from the choice, so exactly one more is allowed here, and it must carry -1.
    ASSERT_EQ(wahl.count(), 2);
    EXPECT_EQ(wahl.at(1).at(0).toInt(), -1);
    // The window goes with its parent, the main MDI area, when that goes
    // first: the control does not delete it a second time.
    delete fenster();
    EXPECT_EQ(fcontrol->gib_presentation(), nullptr);
    delete fcontrol.data();
    EXPECT_TRUE(fcontrol.isNull());
}

// The control goes while its computation runs (the evaluation owning it is
// deleted): the run is cancelled and waited for, nothing is left behind.
TEST_F(AuswertungsLauf, ControlWaehrendDesLaufsGeloescht)
{
    baue(false, 40);
    testsektor_haken().verzoegerung_ms = 50;
    ASSERT_TRUE(fcontrol->starte_auswertung(0));
    ASSERT_TRUE(QTest::qWaitFor([] { return testsektor_haken().gelesene_zeilen.load() >= 2; }, 20000));
    QElapsedTimer uhr;
    uhr.start();
    // The destructor has to wait for the thread, which still uses the evaluation. The time limit
    // shows that it cancels the run instead of letting all 40 rows go through.
    delete fcontrol.data();
    EXPECT_LT(uhr.elapsed(), 1000);
    EXPECT_TRUE(fcontrol.isNull());
    EXPECT_FALSE(ist_wartecursor_an());
}

// The stored-configuration starter: the evaluation chosen in the panel's
// combo box, with or without computing, with or without the panel.
TEST_F(AuswertungsLauf, StartMitOptionenUndZeigen)
{
    struct SFall {
        const char* name;
        bool mit_einstellungen;
        bool berechnen;
        bool panel_versteckt;
        // signale counts the control_signal emissions: two when the settings panel is shown, one
        // without it.
        int signale;
        int gerechnet;
    };
    const SFall faelle[] = {
        {"mit Einstellungen, rechnet", true, true, false, 2, 1},
        {"ohne Einstellungen, rechnet nicht", false, false, true, 1, 0},
    };
    for (const SFall& f : faelle) {
        SCOPED_TRACE(f.name);
        TearDown();
        SetUp();
        baue(false, 2);
        QSignalSpy signale(fcontrol.data(), &CBasisAuswertungControl::control_signal);
        ASSERT_TRUE(fcontrol->starte_mit_optionen(f.mit_einstellungen, f.berechnen));
        ASSERT_TRUE(warte_auf_ende());
        // Computing maps to mode 0 and not computing to mode 1, which opens the window with an
        // empty, outdated table.
        EXPECT_EQ(fcontrol->fstartmodus, f.berechnen ? 0 : 1);
        EXPECT_EQ(testsektor_haken().gerechnet.load(), f.gerechnet);
        EXPECT_TRUE(fenster()->isVisible());
        EXPECT_EQ(fenster()->gib_einstellungen()->isHidden(), f.panel_versteckt);
        EXPECT_EQ(fenster()->gib_auswertungscombo()->currentText(), QStringLiteral("Testauswertung"));
        EXPECT_EQ(signale.count(), f.signale);
        EXPECT_EQ(ist_veraltet(), !f.berechnen);
    }

    // zeige_und_starte: false when the start fails, the window then stays
    // as it was.
    TearDown();
    SetUp();
    // Only a synchronous run knows its error before the start returns; on a thread the start would
    // report success and zeige_und_starte could not return false.
    fsektor.fsynchron.insert(kTestAuswertungTyp);
    baue(false, 2);
    testsektor_haken().wirft = true;
    CBoxAntworten boxen;
    QSignalSpy signale(fcontrol.data(), &CBasisAuswertungControl::control_signal);
    EXPECT_FALSE(fcontrol->zeige_und_starte());
    // The signal belongs to showing the window, so a failed start must not send it.
    EXPECT_EQ(signale.count(), 0);
    EXPECT_EQ(boxen.texte(), QStringList{QStringLiteral("Fehler bei der Auswertung.")});
    testsektor_haken().wirft = false;
    // The same control is used again, which shows that a failed start does not block the next one.
    // The spy then counts 1 in total.
    EXPECT_TRUE(fcontrol->zeige_und_starte());
    EXPECT_EQ(signale.count(), 1);
    EXPECT_TRUE(fenster()->isVisible());
    EXPECT_EQ(tabelle()->rowCount(), 3);
}

}  // namespace
