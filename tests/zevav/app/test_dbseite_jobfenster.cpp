// The job windows of the electricity database page: the table SQL and the
// check of all faults, their worker on a connection of its own.

#include "zevav/app/dbseite_jobfenster.h"

#include "foundation/db/ccdatabase.h"
#include "foundation/widgets/guihilfen.h"
#include "tests/support/formpruefung.h"
#include "tests/zevav/app/dbseite_testhilfen.h"
#include "zevav/app/einstellungen_pruefstatus.h"

#include <QDir>
#include <QKeyEvent>
#include <QPointer>
#include <QRegularExpression>
#include <QProgressBar>
#include <QSqlQuery>
#include <QTest>
#include <QTextEdit>
#include <QThread>

#include <atomic>

using namespace orvesta::test;

namespace {

// Fixture for the job window CSQLThread, whose work runs in a thread of its own. A test sets the
// hooks the job calls, laufe() starts it and waits until the thread is gone, and the test then
// reads the window's text. Signal tones are counted instead of played. The hooks are process-wide
// and are reset in TearDown().
class DbSeiteJobfenster : public KernDatenbank {
protected:
    void SetUp() override
    {
        KernDatenbank::SetUp();
        // The base SetUp() may skip the test or fail. Either leaves only that function, so the
        // rest here has to be skipped as well.
        if (IsSkipped() || HasFatalFailure()) return;
        falte_toene = setze_signalton_ausgabe([this] { ++ftoene; });
    }
    void TearDown() override
    {
        // The window may already have deleted itself after closing. The QPointer is null then,
        // which prevents a second deletion.
        if (ffenster) delete ffenster.data();
        setze_pruefstatus_dienste_zurueck();
        setze_schaden_tabellen_sql(nullptr);
        setze_signalton_ausgabe(falte_toene);
        KernDatenbank::TearDown();
    }
    // Starts the job in a shown window and waits for its end.
    void laufe(int modus)
    {
        ffenster = new CSQLThread(nullptr, CQString(), 0);
        ffenster->starte_vorgang(modus);
        ffenster->show();
        // gib_thread() becoming null marks the end of the job. The window is checked first, as it
        // could vanish during the wait.
        ASSERT_TRUE(QTest::qWaitFor([this] { return ffenster && ffenster->gib_thread() == nullptr; }, 30000));
        // Events still queued when the job ended are handled now, before the test reads the text.
        QCoreApplication::processEvents();
    }
    QStringList zeilen() const { return ffenster->ftextview->toPlainText().split(QLatin1Char('\n')); }

    QPointer<CSQLThread> ffenster;
    int ftoene = 0;
    std::function<void()> falte_toene;
};

TEST_P(DbSeiteJobfenster, TabellenSqlMitSchadensteilUndSchlusszeile)
{
    // Stands in for the damage part: a heading built from the title it is given and one statement,
    // which can be found again in the output.
    setze_schaden_tabellen_sql([](CCBaseLog* log, const CQString& titel) {
        log->neue_textzeile(CQString("-- REM ") + titel, 0);
        log->neue_textzeile(CQString("CREATE TABLE e_schaeden (id INT);"), 0);
    });
    laufe(0);
    EXPECT_EQ(ffenster->windowTitle(), QStringLiteral("SQL Befehle"));
    EXPECT_EQ(ffenster->ftitel->text(), QStringLiteral("SQL Befehle zum Erzeugen der Orvesta Tabellen"));
    EXPECT_FALSE(ffenster->fprogressbar->isVisible());
    EXPECT_EQ(ffenster->fprogressbar->maximum(), 110);
    const QStringList z = zeilen();
    ASSERT_GE(z.size(), 5) << z.join('\n').toStdString();
    EXPECT_EQ(z[0], QStringLiteral("-- REM SQL Befehle zum Erzeugen der Orvesta Tabellen"));
    // The word boundary keeps longer names such as t_stoe_x out, since an underscore counts as
    // part of the word.
    const int stoe = z.indexOf(QRegularExpression(QStringLiteral("^CREATE TABLE t_stoe\\b.*")));
    const int schaden = z.indexOf(QStringLiteral("-- REM SQL-Befehle Schadenserfassung"));
    EXPECT_GT(stoe, 0) << z.join('\n').toStdString();
    // The damage part has to follow the fault tables, and its statement comes directly after its
    // heading.
    EXPECT_GT(schaden, stoe);
    EXPECT_EQ(z.value(schaden + 1), QStringLiteral("CREATE TABLE e_schaeden (id INT);"));
    EXPECT_EQ(z.last(), QStringLiteral("-- REM - Vorgang beendet -"));
    EXPECT_TRUE(ffenster->isVisible());
    EXPECT_EQ(ftoene, 0);
    // The worker's connection went with it.
    EXPECT_EQ(db()->gib_anzahl_thread_verbindungen(), 0);
    pruefe_texte_passen(ffenster);
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE));
    const QString bild = QStringLiteral(ORVESTA_TEST_ARTEFAKTE) + QStringLiteral("/sql_jobfenster.png");
    EXPECT_TRUE(ffenster->grab().save(bild)) << bild.toStdString();
}

TEST_P(DbSeiteJobfenster, OhneSchadenserfassungEineHinweiszeile)
{
    laufe(0);
    const QStringList z = zeilen();
    const int schaden = z.indexOf(QStringLiteral("-- REM SQL-Befehle Schadenserfassung"));
    ASSERT_GT(schaden, 0) << z.join('\n').toStdString();
    // Without the hook the heading stays and a remark takes the place of the statements. It begins
    // with "-- REM", so the text remains usable as SQL, and the run still counts as successful.
    EXPECT_EQ(z.value(schaden + 1), QString::fromUtf8("-- REM Schadenserfassung nicht verfügbar"));
    EXPECT_EQ(z.last(), QStringLiteral("-- REM - Vorgang beendet -"));
}

TEST_P(DbSeiteJobfenster, PruefungLaeuftAufEigenerVerbindung)
{
    QThread* thread = nullptr;
    CCDataBase* verbindung = nullptr;
    bool liest = false;
    CCDataBase* gui = db()->gib_verbindung();
    // The hook runs in the worker thread and writes to the test's local variables. laufe() returns
    // only after the thread has ended, so reading them afterwards needs no lock.
    gib_pruefstatus_dienste().ist_datenbank_offen = [&] {
        thread = QThread::currentThread();
        verbindung = CIDataBase::gib_datenbank();
        // A Qt database connection may be used only in the thread that created it. The query is
        // therefore tried only if the worker has one of its own and not that of the interface.
        if (verbindung && verbindung != gui) {
            QSqlQuery abfrage(verbindung->gib_qsqldatabase());
            liest = abfrage.exec(QStringLiteral("SELECT count(*) FROM t_stoe")) && abfrage.next();
        }
        return true;
    };
    laufe(1);
    EXPECT_EQ(ffenster->windowTitle(), QString::fromUtf8("Prüfe Störungen"));
    EXPECT_EQ(ffenster->ftitel->text(), QString::fromUtf8("Prüfstatus aller Störungen aktualisieren"));
    EXPECT_NE(thread, QCoreApplication::instance()->thread());
    EXPECT_NE(verbindung, nullptr);
    EXPECT_NE(verbindung, gui);
    EXPECT_TRUE(liest);
    EXPECT_EQ(db()->gib_anzahl_thread_verbindungen(), 0);
    const QStringList z = zeilen();
    // The check writes its closing line without the SQL remark sign that the table job puts before
    // it.
    EXPECT_EQ(z.last(), QStringLiteral("- Vorgang beendet -")) << z.join('\n').toStdString();
    EXPECT_TRUE(z.contains(QString::fromUtf8("KEINE Störungen vorhanden !")));
    EXPECT_TRUE(ffenster->isVisible());
}

TEST_P(DbSeiteJobfenster, FehlerzeileOhneSchlusszeileMitSignalton)
{
    setze_schaden_tabellen_sql([](CCBaseLog* log, const CQString&) {
        // Level 2 marks the line as an error. One such line replaces the closing line with the
        // warning and gives exactly one signal tone.
        log->schreibe_zeile(CQString("Testfehler im Lauf"), 2);
    });
    laufe(0);
    const QString text = ffenster->ftextview->toPlainText();
    EXPECT_FALSE(text.contains(QStringLiteral("Vorgang beendet"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("ACHTUNG - Es sind Fehler aufgetreten !"))) << text.toStdString();
    EXPECT_EQ(ftoene, 1);
    EXPECT_TRUE(ffenster->isVisible());
}

TEST_P(DbSeiteJobfenster, SchliessenWaehrendDesLaufsAbgelehnt)
{
    // Two flags shared with the worker, hence atomic: one reports that the job has begun, the
    // other lets it go on.
    std::atomic<bool> begonnen{false};
    std::atomic<bool> frei{false};
    // The worker is held here until the test releases it, so the attempts to close surely fall
    // within the run.
    gib_pruefstatus_dienste().ist_datenbank_offen = [&] {
        begonnen = true;
        while (!frei) QThread::msleep(5);
        return false;
    };
    ffenster = new CSQLThread(nullptr, CQString(), 0);
    ffenster->starte_vorgang(1);
    ffenster->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return begonnen.load(); }, 10000));
    // Closing and the Escape key are two separate ways out. Each is refused with one tone, which
    // makes two.
    ffenster->close();
    QTest::keyClick(ffenster, Qt::Key_Escape);
    QCoreApplication::processEvents();
    // processEvents() does not carry out deferred deletions here, so they are sent explicitly. A
    // window that had accepted the closing would be gone by the next line.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(ffenster.isNull());
    EXPECT_TRUE(ffenster->isVisible());
    EXPECT_EQ(ftoene, 2);
    frei = true;
    ASSERT_TRUE(QTest::qWaitFor([this] { return ffenster->gib_thread() == nullptr; }, 10000));
    // With the thread ended the same call is accepted, and the window deletes itself.
    ffenster->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(ffenster.isNull());
}

// Each test runs once per database kind, and zevav_art_name puts the kind into the test's name.
INSTANTIATE_TEST_SUITE_P(Datenbanken, DbSeiteJobfenster,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB),
                         zevav_art_name);

}  // namespace
