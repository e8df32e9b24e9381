// The job dialog of evaluations: how a job ends with and without errors,
// the progress bar of 110 steps, and the worker's stored values.

#include "evaluations/cbauswthread.h"

#include "foundation/widgets/guihilfen.h"
#include "tests/evaluations/testsektor.h"
#include "tests/support/formpruefung.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QProgressBar>
#include <QTest>
#include <QTextEdit>

#include <functional>

using namespace orvesta::test;

namespace {

// A worker that writes what the test asks into its log.
class CSchreibThread : public CBAuswWorkThread {
public:
    // No evaluation is passed on, as the work comes entirely from the given function.
    CSchreibThread(CQLogBase* log, int jobtyp, std::function<void(CQLogBase*)> arbeit)
        : CBAuswWorkThread(log, jobtyp, nullptr), farbeit(std::move(arbeit))
    {
    }

protected:
    void run() override
    {
        // Calling an empty std::function would throw inside the thread, and the function needs a
        // log to write to.
        if (farbeit && fausgabe) farbeit(fausgabe);
    }

private:
    std::function<void(CQLogBase*)> farbeit;
};

class AuswJobdialog : public ::testing::Test {
protected:
    // The signal tone is redirected to a counter, which makes it testable and keeps the run
    // silent.
    void SetUp() override { falte_toene = setze_signalton_ausgabe([this] { ++ftoene; }); }
    void TearDown() override
    {
        // The dialog may have deleted itself already, in which case the QPointer is null. It goes
        // before the old tone output returns, because the counter belongs to this fixture.
        if (fdialog) delete fdialog.data();
        setze_signalton_ausgabe(falte_toene);
    }
    // Prepares the job, runs the worker in the shown dialog and waits for
    // the log's poll to end it.
    void laufe(bool ohne_balken, std::function<void(CQLogBase*)> arbeit, bool vorbereiten = true)
    {
        fdialog = new CBAuswThread(nullptr, CQString("Testjob"), false);
        fdialog->setWindowTitle(QStringLiteral("Prüfung der Testdaten"));
        fdialog->neue_titelzeile(CQString("Prüfung aller Testdaten"));
        // Left out on request to show how a dialog behaves that was never prepared for a job.
        if (vorbereiten) fdialog->bereite_job_vor(3, ohne_balken);
        fdialog->show();
        fdialog->starte_thread(new CSchreibThread(fdialog, 3, std::move(arbeit)));
        // The event loop has to run while waiting, or the dialog could not notice the end of its
        // worker. A dialog that has deleted itself also counts as finished, so the null test comes
        // before the access.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !fdialog || fdialog->gib_thread() == nullptr; }, 20000));
        QCoreApplication::processEvents();
    }
    QString text() const { return fdialog->ftextview->toPlainText(); }

    QPointer<CBAuswThread> fdialog;
    int ftoene = 0;
    std::function<void()> falte_toene;
};

TEST_F(AuswJobdialog, OhneFehlerBleibtOffenMitSchlusszeileUndVollemBalken)
{
    laufe(false, [](CQLogBase* log) {
        log->schreibe_zeile(CQString("Zeile 1 geprüft"), 0);
        log->schreibe_zeile(CQString("Zeile 2 geprüft"), 0);
    });
    ASSERT_FALSE(fdialog.isNull());
    EXPECT_TRUE(fdialog->isVisible());
    EXPECT_EQ(fdialog->fjobtyp, 3);
    const QStringList zeilen = text().split(QLatin1Char('\n'));
    // The closing line comes after everything the worker wrote, so it has to be the last one.
    EXPECT_EQ(zeilen.last(), QStringLiteral("- Vorgang beendet -")) << text().toStdString();
    EXPECT_TRUE(zeilen.contains(QStringLiteral("Zeile 2 geprüft")));
    EXPECT_EQ(fdialog->fprogressbar->maximum(), 110);
    // The worker reports no progress at all; the end of the job alone fills the bar.
    EXPECT_EQ(fdialog->fprogressbar->value(), 110);
    EXPECT_TRUE(fdialog->fprogressbar->isVisible());
    EXPECT_EQ(ftoene, 0);
    pruefe_texte_passen(fdialog);
    // Saving a picture does not create missing directories, so the target is made first.
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE));
    const QString bild = QStringLiteral(ORVESTA_TEST_ARTEFAKTE) + QStringLiteral("/auswertung_jobdialog.png");
    EXPECT_TRUE(fdialog->grab().save(bild)) << bild.toStdString();
}

TEST_F(AuswJobdialog, FehlerzeileWarntMitSignaltonOhneSchlusszeile)
{
    // Level 2 marks the line as an error, where the lines with 0 above do not. One such line is
    // enough for the warning and a single tone in place of the closing line, and the bar is still
    // filled.
    laufe(false, [](CQLogBase* log) { log->schreibe_zeile(CQString("Satz 7 unlesbar"), 2); });
    ASSERT_FALSE(fdialog.isNull());
    EXPECT_TRUE(fdialog->isVisible());
    EXPECT_FALSE(text().contains(QStringLiteral("Vorgang beendet"))) << text().toStdString();
    EXPECT_TRUE(text().contains(QStringLiteral("ACHTUNG - Es sind Fehler aufgetreten !"))) << text().toStdString();
    EXPECT_EQ(ftoene, 1);
    EXPECT_EQ(fdialog->fprogressbar->value(), 110);
}

TEST_F(AuswJobdialog, OhneBalkenVerstecktDochMaximum110)
{
    // Progress may be reported while the bar is hidden, and its range stays at 110.
    laufe(true, [](CQLogBase* log) { log->setze_fortschritt(30u); });
    ASSERT_FALSE(fdialog.isNull());
    EXPECT_FALSE(fdialog->fprogressbar->isVisible());
    EXPECT_EQ(fdialog->fprogressbar->maximum(), 110);
    EXPECT_TRUE(text().endsWith(QStringLiteral("- Vorgang beendet -"))) << text().toStdString();
}

TEST_F(AuswJobdialog, UnvorbereitetSchliesstSichOhneFehlerSelbst)
{
    laufe(false, [](CQLogBase* log) { log->schreibe_zeile(CQString("fertig"), 0); }, false);
    // Objects released with deleteLater go only when their DeferredDelete event is delivered,
    // which processEvents does not do here. The dialog passes if it is gone or merely hidden.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(fdialog.isNull() || !fdialog->isVisible());
}

TEST(AuswWorkThread, BehaeltLogJobtypUndAuswertungUndLaeuftLeer)
{
    CBAuswThread dialog(nullptr, CQString(), false);
    CTestAuswertung auswertung;
    // Declared after the dialog and the evaluation, so the thread is destroyed before the objects
    // it points to. It must have finished by then, which the wait below ensures.
    CBAuswWorkThread thread(&dialog, AUSWJOB_TABELLE, &auswertung);
    EXPECT_EQ(thread.fausgabe, &dialog);
    EXPECT_EQ(thread.fjobtyp, 5);
    EXPECT_EQ(thread.fauswertung, &auswertung);
    // Without a parent the thread is not owned by the dialog, although it writes to it.
    EXPECT_EQ(thread.parent(), nullptr);
    thread.start();
    EXPECT_TRUE(thread.wait(5000));
    // Giving an evaluation to the worker does not give it to the dialog, which has its own
    // pointer.
    EXPECT_EQ(dialog.fauswertung, nullptr);
    EXPECT_EQ(dialog.fprotokoll, nullptr);
    dialog.setze_auswertung(&auswertung);
    EXPECT_EQ(dialog.fauswertung, &auswertung);
}

// The sector's job action (type 3) writes into the dialog; its error line
// ends the job with the warning.
TEST_F(AuswJobdialog, JobaktionDesSektorsImDialog)
{
    // The run without an error has to come first, because the tone counter is not reset between
    // rounds: it is 0 after the first and 1 after the second.
    for (bool fehler : {false, true}) {
        SCOPED_TRACE(fehler ? "mit Fehler" : "ohne Fehler");
        CTestAuswertung auswertung;
        // Set before the job starts, since the worker reads the evaluation from its own thread.
        auswertung.fjobfehler = fehler;
        fdialog = new CTestAuswThread(nullptr, CQString(), false);
        fdialog->setze_auswertung(&auswertung);
        static_cast<CTestAuswThread*>(fdialog.data())->starte_job(AUSWJOB_AKTION, false, false);
        ASSERT_TRUE(QTest::qWaitFor([this] { return fdialog->gib_thread() == nullptr; }, 20000));
        QCoreApplication::processEvents();
        EXPECT_EQ(fdialog->windowTitle(), QStringLiteral("Testjob 3"));
        EXPECT_TRUE(text().contains(QStringLiteral("Netz 03 geprüft"))) << text().toStdString();
        EXPECT_EQ(text().endsWith(QStringLiteral("- Vorgang beendet -")), !fehler) << text().toStdString();
        EXPECT_EQ(text().contains(QStringLiteral("ACHTUNG - Es sind Fehler aufgetreten !")), fehler);
        EXPECT_EQ(ftoene, fehler ? 1 : 0);
        // Frees this round's dialog before its evaluation goes out of scope. The QPointer becomes
        // null, so TearDown does not delete it again.
        delete fdialog.data();
    }
}

// A worker without evaluation returns at once.
TEST(AuswWorkThread, OhneAuswertungNichts)
{
    CBAuswThread dialog(nullptr, CQString(), false);
    CTestAuswWorkThread thread(&dialog, AUSWJOB_AKTION, nullptr);
    thread.start();
    EXPECT_TRUE(thread.wait(5000));
    // Delivers anything the worker might have queued for the dialog, so that an empty text really
    // means nothing was written.
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialog.ftextview->toPlainText().isEmpty());
}

}  // namespace
