// The automatic run through its dialog: steps posted to the main widget,
// evaluations started through the installed start, log lines, summary,
// cancel, batch mode, and the run going on when a start fails.

#include "evaluations/auto/causwertungsstart.h"
#include "evaluations/auto/cautoauswertlauf.h"
#include "evaluations/auto/cbasisauswertevent.h"
#include "evaluations/auto/cbasisauswertkonf.h"
#include "evaluations/auto/cbasisauswertthread.h"
#include "foundation/gui/cbatchlauf.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/umgebung.h"
#include "foundation/widgets/guihilfen.h"
#include "tests/support/formpruefung.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QRegularExpression>
#include <QSet>
#include <QStatusBar>
#include <QTextBrowser>
#include <QTimer>

#include <functional>

namespace {

// The main window's part: runs the step of each run event.
class CSchrittFenster : public QWidget {
protected:
    // Events reach this widget through Qt's event loop, so a step runs there and not at the place
    // that posted it. Other event types and steps of 0 or less are ignored.
    void customEvent(QEvent* ereignis) override
    {
        if (auto* e = dynamic_cast<CBasisAuswertEvent*>(ereignis))
            if (e->gib_schritt() > 0) fuehre_auswertungsschritt_aus(e->gib_schritt());
    }
};

// A sector: takes each configuration, refuses the names in fablehnen, and
// ends each started evaluation soon unless its name is in fhaengt.
class CTestStart : public CAuswertungsStart {
public:
    // Owns konf from the call on: it is deleted whether the start is accepted or refused, so the
    // name has to be copied first. The call is recorded as name, year, operator, zeigen as 0 or 1,
    // and modus, for example "A 2024 10001 0 3".
    bool starte_auswertung(CBasisAuswertKonf* konf, int jahr, CQString evu, bool zeigen, const bool&, const bool&,
                           const int& modus) override
    {
        const QString name = konf->gib_name();
        faufrufe << QStringLiteral("%1 %2 %3 %4 %5").arg(name).arg(jahr).arg(evu).arg(zeigen).arg(modus);
        delete konf;
        if (fablehnen.contains(name)) return false;
        // The end of the evaluation is faked by a timer, so it comes after this call has returned
        // true. A name in fhaengt gets no timer, so nothing here sets fweiter for it and the run
        // stays at that evaluation.
        if (!fhaengt.contains(name))
            QTimer::singleShot(20, [] {
                // After 20 ms the run may be over, which shows as a null log, or cancelled. In
                // both cases fweiter stays untouched, so a late timer cannot push on a run that no
                // longer waits for it.
                CCBaseLog* log = gib_autoauswertlauf().faktives_log.load();
                if (log && !log->gib_abbruch()) gib_autoauswertlauf().fweiter = true;
            });
        return true;
    }
    QStringList faufrufe;
    QSet<QString> fablehnen;
    QSet<QString> fhaengt;
};

// The objects are plain pointers without an owner here. CTestStart deletes those it is handed, so
// a list must not be used again after its run.
QList<CBasisAuswertKonf*> konfigurationen(const QStringList& namen)
{
    QList<CBasisAuswertKonf*> k;
    for (const QString& n : namen) k << new CBasisAuswertKonf(1, CQString(n), CQString("Blatt " + n));
    return k;
}

// What a run left behind. A maximum of -1 means that no poll ever saw the dialog;
// selbst_geschlossen starts as true and turns false only when the poll has to close the dialog
// itself.
struct SLauf {
    QString text;
    int maximum = -1;
    int toene = 0;
    bool selbst_geschlossen = true;
};

class AutoAuswertLauf : public ::testing::Test {
protected:
    // The globals are pointed at members of this fixture, and the tone output captures this, so
    // TearDown has to undo them before the fixture is destroyed.
    void SetUp() override
    {
        setze_hauptwidget(&ffenster);
        setze_statusleiste(&fstatus);
        setze_auswertungsstart(&fstart);
        falte_ausgabe = setze_signalton_ausgabe([this] { ++ftoene; });
        setze_signalton_an(true);
    }
    void TearDown() override
    {
        setze_auswertungsstart(nullptr);
        setze_signalton_ausgabe(falte_ausgabe);
        setze_statusleiste(nullptr);
        setze_hauptwidget(nullptr);
        // Batch mode and its error mark are global too; left set, they would carry over into the
        // next test, whose dialog would then close by itself.
        gib_batchlauf().setze_batch(false);
        gib_batchlauf().markiere_fehler(false, QString());
    }

    // Runs the list; waehrend sees the dialog at every poll. An open dialog
    // is read and closed once its run has ended; after 10 s it is cancelled.
    SLauf lasse_laufen(const QList<CBasisAuswertKonf*>& k,
                       std::function<void(CBasisAuswertThread&)> waehrend = {})
    {
        SLauf lauf;
        ftoene = 0;
        QElapsedTimer uhr;
        uhr.start();
        QTimer poll;
        // The dialog is modal, so the test function is held in starte_auto_auswertung while this
        // timer goes on firing in the dialog's event loop. That is how the running dialog can be
        // watched and operated from the same thread.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* d = qobject_cast<CBasisAuswertThread*>(QApplication::activeModalWidget());
            if (!d) return;
            lauf.text = d->gib_form().ftextbroser->toPlainText();
            lauf.maximum = d->gib_form().fprogressbar->maximum();
            if (waehrend) waehrend(*d);
            // Both conditions are needed: the run no longer has an active log, and the dialog no
            // longer holds its worker thread. Closing earlier would cut into a run that is still
            // winding up.
            if (!gib_autoauswertlauf().faktives_log.load() && !d->gib_thread()) {
                // The summary lines are posted to the dialog.
                QCoreApplication::sendPostedEvents(d);
                // Read again, because the text taken at the start of this poll may lack the
                // summary lines that were delivered just now.
                lauf.text = d->gib_form().ftextbroser->toPlainText();
                if (fbild) {
                    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(d));
                    const QString ablage = QStringLiteral(ORVESTA_TEST_ARTEFAKTE);
                    QDir().mkpath(ablage);
                    EXPECT_TRUE(d->grab().save(ablage + QStringLiteral("/autoauswertlauf.png")));
                }
                lauf.selbst_geschlossen = false;
                d->close();
            } else if (uhr.elapsed() > 10000) {
                // Keeps a stuck run from blocking the whole test program: the cancel ends the run,
                // and a later poll then closes the dialog.
                d->abbrechen();
            }
        });
        poll.start(10);
        starte_auto_auswertung(2024, CQString("10001"), k);
        // Taken after the dialog has gone, so tones sounded at the very end of the run are counted
        // as well.
        lauf.toene = ftoene;
        return lauf;
    }

    CSchrittFenster ffenster;
    QStatusBar fstatus;
    CTestStart fstart;
    std::function<void()> falte_ausgabe;
    int ftoene = 0;
    bool fbild = false;
};

int zaehle(const QString& text, const QString& teil) { return text.count(teil); }

TEST_F(AutoAuswertLauf, ZweiAuswertungenNacheinander)
{
    // Only this test has the dialog's texts checked for fit and its picture stored.
    fbild = true;
    const SLauf lauf = lasse_laufen(konfigurationen({"A", "B"}));
    EXPECT_EQ(fstart.faufrufe, (QStringList{"A 2024 10001 0 3", "B 2024 10001 0 3"}));
    const QString& t = lauf.text;
    const int start_a = t.indexOf("Starte Auswertung 'A' um ");
    const int start_b = t.indexOf("Starte Auswertung 'B' um ");
    const int summe = t.indexOf("2 Auswertung(en) für 2024 ausgeführt");
    ASSERT_GE(start_a, 0) << t.toStdString();
    EXPECT_LT(start_a, start_b);
    EXPECT_LT(start_b, summe);
    // With both end lines present, the first "Auswertung nach " belongs to A. Its place before the
    // start line of B shows that B waited for A to end.
    EXPECT_EQ(zaehle(t, " s abgeschlossen"), 2);
    EXPECT_LT(t.indexOf("Auswertung nach "), start_b);
    // The seconds may be padded with blanks and have a decimal comma with two digits, as in
    // "Auswertung nach  0,02 s abgeschlossen".
    EXPECT_TRUE(t.contains(QRegularExpression("Auswertung nach +\\d+,\\d\\d s abgeschlossen")));
    EXPECT_TRUE(t.trimmed().endsWith("Automatische Auswertung beendet"));
    EXPECT_FALSE(t.contains("Fehler"));
    EXPECT_EQ(lauf.maximum, 2);
    EXPECT_EQ(lauf.toene, 0);
    // Interactive: the dialog stays open for the user.
    EXPECT_FALSE(lauf.selbst_geschlossen);
    EXPECT_TRUE(gib_autoauswertlauf().falle_ausgefuehrt);
    EXPECT_EQ(fstatus.currentMessage(), "Automatische Auswertung beendet");
}

TEST_F(AutoAuswertLauf, AbgelehnterStartLaeuftWeiter)
{
    // The sector refuses A without asking for the next step itself: the run
    // must not wait for a cancel.
    fstart.fablehnen = {"A"};
    const SLauf lauf = lasse_laufen(konfigurationen({"A", "B"}));
    EXPECT_EQ(fstart.faufrufe.size(), 2);
    // A refused start gives one error line, yet it still counts in the summary: A refused and B
    // run make "2 Auswertung(en)".
    EXPECT_EQ(zaehle(lauf.text, "Fehler bei der Auswertung"), 1);
    EXPECT_LT(lauf.text.indexOf("Fehler bei der Auswertung"), lauf.text.indexOf("Starte Auswertung 'B'"));
    EXPECT_TRUE(lauf.text.contains("2 Auswertung(en) für 2024 ausgeführt"));
    // An error line: a tone instead of the final line.
    EXPECT_FALSE(lauf.text.contains("Automatische Auswertung beendet"));
    EXPECT_EQ(lauf.toene, 1);
}

TEST_F(AutoAuswertLauf, OhneSektorEndetDerLauf)
{
    // Replaces the start installed by SetUp. Without one, a configuration is treated like a
    // refused start, so three configurations give three error lines and the run still reaches its
    // summary.
    setze_auswertungsstart(nullptr);
    const SLauf lauf = lasse_laufen(konfigurationen({"A", "B", "C"}));
    EXPECT_EQ(zaehle(lauf.text, "Fehler bei der Auswertung"), 3);
    EXPECT_TRUE(lauf.text.contains("3 Auswertung(en) für 2024 ausgeführt"));
}

TEST_F(AutoAuswertLauf, LeereListe)
{
    // With nothing to run, no start is called and no end line appears, but the summary with 0 and
    // the final line are still written.
    const SLauf lauf = lasse_laufen({});
    EXPECT_TRUE(fstart.faufrufe.isEmpty());
    EXPECT_TRUE(lauf.text.contains("0 Auswertung(en) für 2024 ausgeführt"));
    EXPECT_TRUE(lauf.text.trimmed().endsWith("Automatische Auswertung beendet"));
    EXPECT_FALSE(lauf.text.contains("abgeschlossen"));
}

TEST_F(AutoAuswertLauf, AbbruchWaehrendEinerAuswertung)
{
    struct SFall {
        int haengt;  // 1-based position of the evaluation that does not end
        int anzahl;
        const char* status;
    };
    // The status depends on what the cancel cuts off: stopped at 2 or 4 of 5, evaluations are left
    // over and the status speaks of errors; stopped at 5 of 5, none is left and the normal text
    // appears.
    const SFall faelle[] = {
        {2, 5, "Automatische Auswertung mit Fehlern beendet"},
        {4, 5, "Automatische Auswertung mit Fehlern beendet"},
        {5, 5, "Automatische Auswertung beendet"},
    };
    for (const SFall& f : faelle) {
        SCOPED_TRACE(f.haengt);
        fstart.faufrufe.clear();
        const QStringList namen{"A", "B", "C", "D", "E"};
        // The position is 1-based and the list 0-based: haengt 2 picks index 1, so "B" hangs after
        // "A" has ended normally.
        fstart.fhaengt = {namen.at(f.haengt - 1)};
        qint64 abbruch_ms = -1;
        QElapsedTimer uhr;
        const SLauf lauf = lasse_laufen(konfigurationen(namen), [&](CBasisAuswertThread& d) {
            // abbruch_ms doubles as the state: -1 means not yet cancelled, 0 cancelled and
            // waiting, above 0 the measured time. This way the cancel is sent once, at the first
            // poll that sees the hanging evaluation started.
            if (abbruch_ms < 0 && fstart.faufrufe.size() == f.haengt) {
                uhr.start();
                abbruch_ms = 0;
                d.abbrechen();
            } else if (abbruch_ms == 0 && !gib_autoauswertlauf().faktives_log.load()) {
                abbruch_ms = uhr.elapsed();
            }
        });
        // Nothing is started after the cancel, and the evaluation that was cut off is itself
        // counted: haengt 2 gives two calls and "2 Auswertung(en)".
        EXPECT_EQ(fstart.faufrufe.size(), f.haengt);
        EXPECT_TRUE(lauf.text.contains(QStringLiteral("%1 Auswertung(en) für 2024 ausgeführt").arg(f.haengt)))
            << lauf.text.toStdString();
        EXPECT_TRUE(lauf.text.contains("- Vorgang wurde abgebrochen !! -"));
        EXPECT_EQ(fstatus.currentMessage(), QString::fromUtf8(f.status));
        // The worker ends within a second of the request.
        EXPECT_GE(abbruch_ms, 0);
        EXPECT_LT(abbruch_ms, 1000);
    }
}

TEST_F(AutoAuswertLauf, StapelbetriebSchliesstSelbstUndMarkiertFehler)
{
    gib_batchlauf().setze_batch(true);
    SLauf lauf = lasse_laufen(konfigurationen({"A"}));
    // Still true means that the poll never had to close the dialog, so it went away on its own.
    EXPECT_TRUE(lauf.selbst_geschlossen);
    EXPECT_FALSE(gib_batchlauf().hat_fehler());

    // The second run shows the other side: a single refused start among two is enough to set the
    // error mark, and the dialog closes by itself all the same.
    fstart.fablehnen = {"A"};
    lauf = lasse_laufen(konfigurationen({"A", "B"}));
    EXPECT_TRUE(lauf.selbst_geschlossen);
    EXPECT_TRUE(gib_batchlauf().hat_fehler());
}

TEST_F(AutoAuswertLauf, DoppeltUebergebeneKonfigurationLaeuftEinmal)
{
    QList<CBasisAuswertKonf*> k = konfigurationen({"A", "B"});
    // The list becomes A, A, B with the same pointer twice. As the start deletes what it is given,
    // running the second A would use a deleted object, so the run has to drop the repeat; the
    // summary then counts 2.
    k.insert(1, k.at(0));
    const SLauf lauf = lasse_laufen(k);
    EXPECT_EQ(fstart.faufrufe, (QStringList{"A 2024 10001 0 3", "B 2024 10001 0 3"}));
    EXPECT_TRUE(lauf.text.contains("2 Auswertung(en) für 2024 ausgeführt"));
}

TEST_F(AutoAuswertLauf, SpaeterSchrittNachDemLaufTutNichts)
{
    lasse_laufen(konfigurationen({"A"}));
    fstart.faufrufe.clear();
    // An event posted during the run may be delivered after its end. By then the configuration has
    // been deleted by the start, so the step must find no run and call nothing.
    fuehre_auswertungsschritt_aus(1);
    EXPECT_TRUE(fstart.faufrufe.isEmpty());
}

}  // namespace
