// The electricity job dialog: titles and progress bar per job type, and the
// worker's dispatch (a job that needs an evaluation ends at once without).
#include "zevav/evaluations/causwthread.h"

#include "foundation/widgets/guihilfen.h"
#include "tests/support/formpruefung.h"
#include "tests/zevav/evaluations/fabrik_testhilfe.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QLabel>
#include <QProgressBar>
#include <QTest>
#include <QTextEdit>
#include <QThread>

#include <atomic>

using orvesta::test::pruefe_texte_passen;

namespace {

// Records where its action ran.
class CAktionsAuswertung : public orvesta::test::CProbeAuswertung {
public:
    CAktionsAuswertung() : CProbeAuswertung(15) {}
    // The override notes the thread it is called on by comparing the current thread with the one
    // qApp lives in, which is the GUI thread here. The counter shows both that the action ran and
    // that it ran no more than once.
    void fuehre_aktion_aus() override
    {
        ++aktionen;
        im_gui_thread = QThread::currentThread() == qApp->thread();
    }
    // Both values are atomic because the action writes them from the worker thread while the test
    // reads them from the GUI thread.
    std::atomic<int> aktionen{0};
    // Starts as true so that a test expecting false fails when the action has never run.
    std::atomic<bool> im_gui_thread{true};
};

class AuswJob : public ::testing::Test {
protected:
    // Job ends may sound a signal tone, so the output is swapped for an empty function. The
    // previous one is kept in falte_toene and has to go back in TearDown, because the setting
    // outlives the single test.
    void SetUp() override { falte_toene = setze_signalton_ausgabe([] {}); }
    void TearDown() override
    {
        // The QPointer turns null when the dialog is destroyed elsewhere, so a dialog that has
        // already gone is not deleted twice.
        if (fdialog) delete fdialog.data();
        setze_signalton_ausgabe(falte_toene);
    }
    // Runs one job to its end. The evaluation must be set before starte_arbeit(), because the job
    // works with it. A failed ASSERT in here leaves only this helper, not the test that called it,
    // so callers that use fdialog afterwards must allow for null.
    void laufe(int typ, CBasisAuswertungen* auswertung = nullptr)
    {
        fdialog = new CAuswThread(nullptr, CQString(), false);
        if (auswertung) fdialog->setze_auswertung(auswertung);
        fdialog->show();
        fdialog->starte_arbeit(typ);
        // qWaitFor keeps the event loop turning, so events from the worker still reach the dialog.
        // The wait ends when the dialog has dropped its thread or is itself gone, and fails after
        // 20 seconds.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !fdialog || fdialog->gib_thread() == nullptr; }, 20000));
        // Handles events still pending after the thread has ended, so the text and widgets are up
        // to date when the caller reads them.
        QCoreApplication::processEvents();
    }
    QString text() const { return fdialog->ftextview->toPlainText(); }

    QPointer<CAuswThread> fdialog;
    std::function<void()> falte_toene;
};

TEST_F(AuswJob, TitelUndBalkenJeJobtyp)
{
    struct Fall {
        int typ;
        const char* fenster;  // empty: the dialog's title stays
        const char* zeile;
        bool balken;
    } faelle[] = {
        {0, "Prüfbericht Störungen", "Störungen im Arbeitsspeicher prüfen", true},
        {1, "Löschen fehlerhafte Störungen", "Löschen fehlerhafte Störungen", false},
        {2, "Prüfbericht Netze", "Prüfbericht aller Netze", true},
        {3, "action_thread", "Auswertungsspezifische Aktion", false},
        {4, "Prüfbericht Fehlerorte", "Prüfbericht Grundgesamtheit aller Fehlerorte", true},
        {5, "", "", false},
        {9, "", "", false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.typ);
        // Every case starts with a fresh dialog, so no title or bar state carries over from the
        // case before. The last dialog is left to TearDown.
        if (fdialog) delete fdialog.data();
        laufe(f.typ);
        // laufe() also counts a vanished dialog as finished, so this check has to come before the
        // first access through fdialog.
        ASSERT_FALSE(fdialog.isNull());
        EXPECT_EQ(fdialog->fjobtyp, f.typ);
        EXPECT_TRUE(fdialog->isVisible());
        // For types 5 and 9 the first character is the terminating zero, so the title comparison
        // is skipped; the bar and the end line are still checked.
        if (*f.fenster) EXPECT_EQ(fdialog->windowTitle(), QString::fromUtf8(f.fenster));
        ASSERT_NE(fdialog->ftitel, nullptr);
        if (*f.zeile) EXPECT_EQ(fdialog->ftitel->text(), QString::fromUtf8(f.zeile));
        // isVisible() can be true only while the dialog itself is shown, which laufe() sees to.
        // Types 0, 2 and 4 show the bar.
        EXPECT_EQ(fdialog->fprogressbar->isVisible(), f.balken);
        EXPECT_EQ(fdialog->fprogressbar->maximum(), 110);
        // The job is over: the dialog stays open with its end line.
        EXPECT_TRUE(text().contains(QStringLiteral("Vorgang beendet")) ||
                    text().contains(QStringLiteral("ACHTUNG - Es sind Fehler aufgetreten !")))
            << text().toStdString();
        if (f.typ == 3) pruefe_texte_passen(fdialog);
    }
}

TEST_F(AuswJob, AktionLaeuftImArbeitsthreadMitDerAuswertung)
{
    CAktionsAuswertung auswertung;
    laufe(AUSWJOB_AKTION, &auswertung);
    EXPECT_EQ(auswertung.aktionen.load(), 1);
    EXPECT_FALSE(auswertung.im_gui_thread.load());
    EXPECT_TRUE(text().contains(QStringLiteral("- Vorgang beendet -"))) << text().toStdString();
}

TEST_F(AuswJob, OhneAuswertungEndetDieAktionSofort)
{
    // Without a second argument no evaluation is set. The dialog still takes the title of type 3
    // and writes its normal end line; only the action is left out.
    laufe(AUSWJOB_AKTION);
    EXPECT_EQ(fdialog->windowTitle(), QStringLiteral("action_thread"));
    EXPECT_FALSE(fdialog->fprogressbar->isVisible());
    EXPECT_TRUE(text().contains(QStringLiteral("- Vorgang beendet -"))) << text().toStdString();
}

TEST(CAuswWorkThread, SpeichertSeineWerte)
{
    // The log and the evaluation are declared before the thread, so they are destroyed after it
    // and its pointers stay valid for its whole life.
    orvesta::test::CStromJobLog log;
    CAktionsAuswertung auswertung;
    CAuswWorkThread t(&log, 7, &auswertung);
    EXPECT_EQ(t.fjobtyp, 7);
    EXPECT_EQ(t.fauswertung, &auswertung);
    EXPECT_EQ(t.fausgabe, &log);
    EXPECT_FALSE(t.isRunning());
    // An unknown type does nothing.
    t.start();
    // Only after wait() has returned true is the worker finished, so the log can be read here
    // without a race.
    ASSERT_TRUE(t.wait(10000));
    EXPECT_EQ(auswertung.aktionen.load(), 0);
    EXPECT_TRUE(log.zeilen.isEmpty());
}

}  // namespace
