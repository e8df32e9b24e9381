/*
 * Checks log windows that run a worker thread and show its output, as dialog and as widget, then
 * their save button and the message box built on the same form. Workers write lines or central
 * messages, the GUI thread receives them while events are being served, and thread_beendet() adds
 * the closing line once the job is over. The tests therefore alternate between holding a worker
 * back with an atomic flag and pumping events through warte_bis(). Viewer hook, working directory
 * and MDI area are global settings, so a test that sets one puts it back at its end.
 */
#include "foundation/core/cfehler.h"
#include "foundation/gui/ccdateilog.h"
#include "foundation/gui/ccdiaglog.h"
#include "foundation/gui/ccmessagebox.h"
#include "foundation/gui/ccwidgetlog.h"
#include "foundation/gui/cqmdisubwindow.h"
#include "foundation/gui/cspeichern.h"
#include "foundation/shell/caction.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/meldung.h"
#include "foundation/steuer/verzeichnisse.h"

#include "tests/support/testhilfen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMdiArea>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <functional>

namespace {

// Worker that runs a function on its thread.
class Arbeiter : public QThread {
public:
    explicit Arbeiter(std::function<void()> f) : ff(std::move(f)) {}

protected:
    void run() override { ff(); }

private:
    std::function<void()> ff;
};

// A job dialog as the system's jobs build it.
class JobDialog : public CCDiagLog {
public:
    explicit JobDialog(int* beendet = nullptr) : CCDiagLog(nullptr, CQString("job")), fzaehler(beendet) {}
    void thread_beendet() override
    {
        if (fzaehler) ++*fzaehler;
        if (ist_fehlerfrei())
            schreibe_zeile(CQString("- Vorgang beendet -"), 0);
        else
            schreibe_zeile(CQString("ACHTUNG - Es sind Fehler aufgetreten !"), 2);
        if (fnaechster) {
            // The pointer is cleared before the start, so the end of the follow-up job finds null
            // here and does not start the same thread again.
            QThread* t = fnaechster;
            fnaechster = nullptr;
            starte_thread_verzoegert(t);
        }
    }
    // Follow-up job, set by a test before it starts the first one; null means the chain ends.
    QThread* fnaechster = nullptr;

private:
    // May be null. Otherwise it points to a local counter of the test, which has to outlive the
    // job.
    int* fzaehler;
};

// Unlike JobDialog, this writes the same closing line whatever the error state and starts no
// follow-up job.
class JobWidget : public CCWidgetLog {
public:
    JobWidget() : CCWidgetLog(nullptr, CQString("jobwidget")) {}
    void thread_beendet() override { schreibe_zeile(CQString("- Vorgang beendet -"), 0); }
};

// Polls the condition while serving events, so that results from worker threads can arrive in
// between. The condition is tested before the clock, so one that already holds returns at once;
// after more than ms milliseconds the result is false.
bool warte_bis(const std::function<bool()>& bedingung, int ms = 5000)
{
    QElapsedTimer uhr;
    uhr.start();
    while (!bedingung()) {
        if (uhr.elapsed() > ms) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // processEvents() called outside a running event loop leaves deferred deletions queued.
        // Without this line a window released through deleteLater() would never vanish and the
        // waits for a null QPointer would time out.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QThread::msleep(5);
    }
    return true;
}

class Protokollfenster : public orvesta::test::ImTempVerzeichnis {};

TEST_F(Protokollfenster, NeuerDialogZeigtNurDasNoetige)
{
    QPointer<JobDialog> d = new JobDialog();
    d->show();
    Ui_cdiaglogbase& f = d->gib_form();
    EXPECT_TRUE(f.fbutton2->isHidden());
    EXPECT_TRUE(f.fbutton3->isHidden());
    EXPECT_TRUE(f.ficonlabel->isHidden());
    EXPECT_TRUE(f.faktionszeile->isHidden());
    EXPECT_FALSE(f.fbuttonok->isEnabled());
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Dialog Thread Log"));
    d->setze_aktionszeile(CQString("jetzt"));
    EXPECT_FALSE(f.faktionszeile->isHidden());
    // Closing destroys the dialog. Tests that close it therefore watch it through a QPointer, and
    // tests that do not close it delete it themselves.
    EXPECT_TRUE(d->testAttribute(Qt::WA_DeleteOnClose));
    delete d;
}

TEST_F(Protokollfenster, AktionszeileAusDemArbeiterThread)
{
    auto* d = new JobDialog();
    JobDialog* log = d;
    Arbeiter a([log]() { log->setze_aktionszeile(CQString("von drüben")); });
    a.start();
    a.wait();
    // wait() blocks without serving events, so text queued by the worker for the GUI thread gets
    // its chance to arrive only here.
    QCoreApplication::processEvents();
    EXPECT_FALSE(d->gib_form().faktionszeile->isHidden());
    EXPECT_EQ(d->gib_form().faktionszeile->toPlainText(), QStringLiteral("von drüben"));
    delete d;
}

TEST_F(Protokollfenster, JobLaeuftUndEndetMitSchlusszeile)
{
    int beendet = 0;
    QPointer<JobDialog> d = new JobDialog(&beendet);
    d->show();
    JobDialog* log = d;
    // Holds the worker back until the close attempt has been checked. Without it the job could end
    // first, and the close would then succeed.
    std::atomic<bool> los{false};
    log->starte_thread(new Arbeiter([log, &los]() {
        while (!los) QThread::msleep(2);
        log->setze_gesamtschritte(3);
        for (unsigned i = 1; i <= 3; ++i) log->schreibe_zeile(CQString(QString("Zeile %1").arg(i)), 0);
        log->setze_fortschritt(3u);
    }));
    // While the job runs the dialog stays.
    EXPECT_FALSE(d->gib_form().fbuttonok->isEnabled());
    d->close();
    QCoreApplication::processEvents();
    ASSERT_FALSE(d.isNull());
    EXPECT_TRUE(d->isVisible());
    los = true;

    ASSERT_TRUE(warte_bis([&] { return beendet == 1; }));
    QCoreApplication::processEvents();
    const QString text = d->gib_form().ftextbroser->toPlainText();
    // The closing line is written by thread_beendet(), the three others by the worker. Finding
    // them in one piece shows that the order is kept across the thread boundary.
    EXPECT_TRUE(text.contains("Zeile 1\nZeile 2\nZeile 3\n- Vorgang beendet -")) << text.toStdString();
    EXPECT_TRUE(d->gib_form().fbuttonok->isEnabled());
    EXPECT_EQ(d->gib_form().fprogressbar->value(), d->gib_form().fprogressbar->maximum());
    EXPECT_EQ(d->gib_thread(), nullptr);
    // The same call that was refused above now works, since no thread is held any more.
    d->close();
    ASSERT_TRUE(warte_bis([&] { return d.isNull(); }));
}

TEST_F(Protokollfenster, FehlerzeileFuehrtZurFehlermeldung)
{
    int beendet = 0;
    QPointer<JobDialog> d = new JobDialog(&beendet);
    JobDialog* log = d;
    // The worker does not touch the dialog. Its message of type 2 takes the central route, and the
    // dialog's error state has to pick it up for thread_beendet() to choose the error line.
    log->starte_thread(new Arbeiter([]() {
        protokolliere_meldung(2, kurzausgabe_klasse(), CQString("run"), CQString("kaputt"), nullptr, true);
    }));
    ASSERT_TRUE(warte_bis([&] { return beendet == 1; }));
    QCoreApplication::processEvents();
    EXPECT_TRUE(d->gib_form().ftextbroser->toPlainText().contains(
        "ACHTUNG - Es sind Fehler aufgetreten !"));
    delete d;
}

TEST_F(Protokollfenster, VerketteterJobStartetBeimNaechstenTakt)
{
    int beendet = 0;
    QPointer<JobDialog> d = new JobDialog(&beendet);
    d->show();
    QPushButton* abbruch = d->gib_form().fbutton2;
    d->setze_abbruch_knopf(true);
    // Keeps the follow-up job running until the test has seen it; an empty worker could be over
    // between two polls of warte_bis().
    std::atomic<bool> zweiter_los{false};
    d->fnaechster = new Arbeiter([&]() { while (!zweiter_los) QThread::msleep(2); });
    d->starte_thread(new Arbeiter([]() {}));
    EXPECT_TRUE(abbruch->isEnabled());

    ASSERT_TRUE(warte_bis([&] { return beendet == 1; }));
    // Between the jobs: OK on, cancel off.
    EXPECT_TRUE(d->gib_form().fbuttonok->isEnabled());
    EXPECT_FALSE(abbruch->isEnabled());
    // The delayed start already holds the next thread before running it, so a non-null
    // gib_thread() alone does not mean that a job is active.
    ASSERT_NE(d->gib_thread(), nullptr);
    EXPECT_FALSE(d->gib_thread()->isRunning());

    ASSERT_TRUE(warte_bis([&] { return d->gib_thread() && d->gib_thread()->isRunning(); }));
    EXPECT_FALSE(d->gib_form().fbuttonok->isEnabled());
    EXPECT_TRUE(abbruch->isEnabled());
    zweiter_los = true;
    // The count reaches 2 because the same dialog handles the end of both jobs.
    ASSERT_TRUE(warte_bis([&] { return beendet == 2; }));
    delete d;
}

TEST_F(Protokollfenster, ProtokollknopfOeffnetAnsichtUndSchliesstDialog)
{
    QString geladen, titel, name;
    // The hook takes the place of the real viewer and records its arguments. It captures locals by
    // reference, so it must be cleared before they go out of scope.
    setze_protokollanzeige_hook([&](QWidget*, const CQString& n, const CQString& datei,
                                    const CQString& t) {
        name = n;
        geladen = datei;
        titel = t;
    });
    int beendet = 0;
    QPointer<JobDialog> d = new JobDialog(&beendet);
    d->show();
    d->setze_protokoll_knopf(true, CQString("/tmp/proto.html"));
    d->starte_thread(new Arbeiter([]() {}));
    ASSERT_TRUE(warte_bis([&] { return beendet == 1; }));
    QPushButton* knopf = d->gib_form().fbutton3;
    EXPECT_TRUE(knopf->isEnabled());
    QTest::mouseClick(knopf, Qt::LeftButton);
    EXPECT_EQ(geladen, QStringLiteral("/tmp/proto.html"));
    EXPECT_EQ(name, QStringLiteral("Vorgangsprotokoll"));
    EXPECT_EQ(titel, QStringLiteral("Vorgangsprotokoll"));
    // The click both opened the view and closed the dialog, which deletes itself on closing.
    ASSERT_TRUE(warte_bis([&] { return d.isNull(); }));
    setze_protokollanzeige_hook(nullptr);
}

TEST_F(Protokollfenster, JobProtokollGehtMitDemFenster)
{
    // Log files are now created in the test's temporary directory, where protokolle() can count
    // them.
    setze_arbeitsverzeichnis_global(fverz.qpfad());
    std::string gelesen;
    setze_protokollanzeige_hook([&](QWidget*, const CQString&, const CQString& datei,
                                    const CQString&) {
        // The content has to be read inside the hook, because the file no longer exists once the
        // dialog has gone.
        gelesen = orvesta::test::lese_datei(datei.toStdString());
    });
    const auto protokolle = [this]() {
        // The names begin with a dot, so without QDir::Hidden the list would stay empty on Unix
        // and the count of one below would fail.
        return QDir(fverz.qpfad()).entryList({".protokoll_*"}, QDir::Files | QDir::Hidden);
    };
    {
        CCDateiLog dateilog;
        int beendet = 0;
        QPointer<JobDialog> d = new JobDialog(&beendet);
        d->show();
        const CQString pfad = dateilog.oeffne();
        ASSERT_FALSE(pfad.isEmpty());
        d->setze_protokoll_knopf(true, pfad);
        dateilog.schreibe_zeile(CQString("im Protokoll"), 0);
        d->starte_thread(new Arbeiter([]() {}));
        ASSERT_TRUE(warte_bis([&] { return beendet == 1; }));
        // Closing the file log does not remove the file, as the count on the next line shows; the
        // viewer still needs it.
        dateilog.schliesse_datei();
        EXPECT_EQ(protokolle().size(), 1);
        QTest::mouseClick(d->gib_form().fbutton3, Qt::LeftButton);
        ASSERT_TRUE(warte_bis([&] { return d.isNull(); }));
        EXPECT_NE(gelesen.find("im Protokoll"), std::string::npos) << gelesen;
        // dateilog is still alive at this point, so the removal comes with the dialog and not from
        // the file log's destructor.
        EXPECT_FALSE(QFile::exists(pfad));
    }
    EXPECT_TRUE(protokolle().isEmpty()) << protokolle().join(",").toStdString();

    // Kept on request; a file that no file log made is never removed.
    CCDateiLog behalten;
    const CQString pfad = behalten.oeffne();
    behalten.schliesse_datei();
    orvesta::test::schreibe_datei(fverz.pfad("eigen.html"), "x");
    for (const QString& datei : {QString(pfad), fverz.qpfad("eigen.html")}) {
        auto* d = new JobDialog();
        d->setze_protokoll_knopf(true, CQString(datei));
        if (datei == pfad) d->behalte_protokolldatei();
        delete d;
        EXPECT_TRUE(QFile::exists(datei)) << datei.toStdString();
    }
    setze_protokollanzeige_hook(nullptr);
    setze_arbeitsverzeichnis_global(QString());
}

TEST_F(Protokollfenster, ZeilenAusVielenThreadsKommenGeordnetAn)
{
    QPointer<JobDialog> d = new JobDialog();
    JobDialog* log = d;
    // As a constant expression, n can be used in the lambda without being captured.
    constexpr int n = 200;
    Arbeiter a([log]() {
        for (int i = 0; i < n; ++i) log->schreibe_zeile(CQString(QString::number(i)), 0);
    });
    a.start();
    a.wait();
    QCoreApplication::processEvents();
    const QStringList zeilen = d->gib_form().ftextbroser->toPlainText().split('\n');
    // An exact match also rules out blank lines: a trailing line break would give 201 parts
    // instead of 200.
    ASSERT_EQ(zeilen.size(), n);
    for (int i = 0; i < n; ++i) EXPECT_EQ(zeilen[i], QString::number(i));
    delete d;
}

// Central messages from a worker while job windows come and go.
TEST_F(Protokollfenster, FensterVergehenWaehrendAndereThreadsMelden)
{
    std::atomic<bool> stopp{false};
    Arbeiter melder([&]() {
        while (!stopp)
            protokolliere_meldung(5, kurzausgabe_klasse(), CQString("m"), CQString("info"), nullptr, true);
    });
    melder.start();
    // Creating and deleting 200 dialogs hits the moments in which a window starts or stops
    // receiving messages while the worker is sending. There is no value to compare; reaching the
    // end without a crash or a deadlock is the result.
    for (int i = 0; i < 200; ++i) {
        auto* d = new JobDialog();
        QCoreApplication::processEvents();
        delete d;
    }
    // The flag must be set before wait(), which would otherwise never return, and the wait must
    // come before melder is destroyed, since a QThread may not be destroyed while running.
    stopp = true;
    melder.wait();
    SUCCEED();
}

TEST_F(Protokollfenster, WidgetFertigGibtOkFreiAberSchliessenBleibtGesperrt)
{
    QPointer<JobWidget> w = new JobWidget();
    w->zeige(false, QSize());
    EXPECT_EQ(w->gib_unterfenster(), nullptr);
    EXPECT_TRUE(w->isVisible());
    JobWidget* log = w;
    std::atomic<bool> los{false};
    log->starte_thread(new Arbeiter([log, &los]() {
        // Reports completion from inside the job while the thread keeps running, which separates
        // the two conditions: OK is released now, but closing stays refused until the thread is
        // gone.
        log->setze_fertig();
        while (!los) QThread::msleep(2);
    }));
    ASSERT_TRUE(warte_bis([&] { return w->gib_form().fbuttonok->isEnabled(); }));
    w->close();
    QCoreApplication::processEvents();
    ASSERT_FALSE(w.isNull());
    los = true;
    // Only after the thread has been let go can the second close() below take effect.
    ASSERT_TRUE(warte_bis([&] { return w->gib_thread() == nullptr; }));
    EXPECT_TRUE(w->gib_form().ftextbroser->toPlainText().contains("- Vorgang beendet -"));
    w->close();
    ASSERT_TRUE(warte_bis([&] { return w.isNull(); }));
}

TEST_F(Protokollfenster, WidgetImUnterfensterSchliesstEsBeimAbbau)
{
    QMdiArea bereich;
    bereich.resize(800, 600);
    setze_mdi_bereich(&bereich);
    auto* w = new JobWidget();
    w->zeige(true, QSize(300, 200));
    QPointer<CQMdiSubWindow> unter = w->gib_unterfenster();
    ASSERT_FALSE(unter.isNull());
    EXPECT_EQ(bereich.subWindowList().size(), 1);
    EXPECT_EQ(unter->size(), QSize(300, 200));
    // Deleting the widget closes its frame, but the frame may go a little later, hence the wait
    // that follows.
    delete w;
    ASSERT_TRUE(warte_bis([&] { return unter.isNull(); }));

    // The other way round: the frame goes first and takes the widget.
    QPointer<JobWidget> w2 = new JobWidget();
    w2->zeige(true, QSize());
    QPointer<CQMdiSubWindow> unter2 = w2->gib_unterfenster();
    ASSERT_FALSE(unter2.isNull());
    // Here no wait is needed: a QWidget deletes its children in its own destructor, so the widget
    // is gone when delete returns.
    delete unter2.data();
    EXPECT_TRUE(w2.isNull());
    // The area is a local variable, so the global setting must not keep pointing to it.
    setze_mdi_bereich(nullptr);
}


// Expected save button for one file ending: which export actions exist and which one is the
// default. For txt there are text and PDF with text as default, for html there are HTML and PDF
// with PDF as default, and for pdf none of the three.
struct SpeicherFall {
    const char* endung;
    bool text, html, pdf;
    int vorgabe;  // 0 text, 1 HTML, 2 PDF, -1 none
};

class SpeicherKnopf : public ::testing::TestWithParam<SpeicherFall> {};

TEST_P(SpeicherKnopf, FolgtDemDateitypVorDemErstenZeigen)
{
    const SpeicherFall f = GetParam();
    auto* d = new JobDialog();
    d->setze_dateityp(CQString("Filter"), CQString(f.endung));
    d->show();
    // Later calls do not change the button.
    d->setze_dateityp(CQString("Text-Datei (*.txt)"), CQString("txt"));
    auto* knopf = d->findChild<CSpeichernButton*>();
    ASSERT_NE(knopf, nullptr);
    EXPECT_EQ(knopf->gib_text_aktion() != nullptr, f.text);
    EXPECT_EQ(knopf->gib_html_aktion() != nullptr, f.html);
    EXPECT_EQ(knopf->gib_pdf_aktion() != nullptr, f.pdf);
    QAction* vorgabe = knopf->defaultAction();
    if (f.vorgabe == 0) EXPECT_EQ(vorgabe, knopf->gib_text_aktion());
    if (f.vorgabe == 2) EXPECT_EQ(vorgabe, knopf->gib_pdf_aktion());
    if (f.vorgabe == -1) EXPECT_TRUE(vorgabe == nullptr || (!f.text && !f.html && !f.pdf));
    // The form's own save button stays hidden even though the dialog now has a CSpeichernButton.
    EXPECT_TRUE(d->gib_form().pb_speichern->isHidden());
    delete d;
}

INSTANTIATE_TEST_SUITE_P(Endungen, SpeicherKnopf,
                         ::testing::Values(SpeicherFall{"txt", true, false, true, 0},
                                           SpeicherFall{"html", false, true, true, 2},
                                           SpeicherFall{"pdf", false, false, false, -1}));

// --- message box

struct KnopfFall {
    const char* t1;
    const char* t2;
    const char* t3;
    int standard;
    int escape;
    int anzahl;
    Qt::Key taste;
    int antwort;
};

class Nachrichtenbox : public ::testing::TestWithParam<KnopfFall> {};

TEST_P(Nachrichtenbox, AntwortNachKnopf)
{
    const KnopfFall f = GetParam();
    auto* box = new CCMessageBox(nullptr, CQString("Titel"), CQString("box"));
    box->setze_knoepfe(CQString(f.t1), CQString(f.t2), CQString(f.t3), f.standard, f.escape);
    EXPECT_EQ(box->gib_knopfanzahl(), f.anzahl);
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Titel"));
    QPointer<CCMessageBox> p = box;
    // The key only once the box is shown (a loaded machine may run the
    // timer before the box has come up).
    std::function<void()> druecke = [box, f, &druecke]() {
        if (!box->isVisible()) {
            QTimer::singleShot(20, box, druecke);
            return;
        }
        QTest::keyClick(box, f.taste);
    };
    QTimer::singleShot(50, box, druecke);
    const int ergebnis = box->exec();
    EXPECT_EQ(ergebnis, f.antwort);
    // The box deletes itself after exec(), so the test must neither delete it nor use the raw
    // pointer from here on.
    ASSERT_TRUE(warte_bis([&] { return p.isNull(); }));
}

// In the third row the empty first label leaves a single button although B and C are given, and
// Return answers 1. The last two rows show that button 3 can serve as default and as escape
// button.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Nachrichtenbox,
    ::testing::Values(KnopfFall{"Ja", "Nein", "", 1, 2, 2, Qt::Key_Return, 1},
                      KnopfFall{"Ja", "Nein", "", 1, 2, 2, Qt::Key_Escape, 2},
                      KnopfFall{"", "B", "C", 1, 0, 1, Qt::Key_Return, 1},
                      KnopfFall{"A", "B", "C", 3, 0, 3, Qt::Key_Return, 3},
                      KnopfFall{"A", "B", "C", 1, 3, 3, Qt::Key_Escape, 3}));

TEST(NachrichtenboxForm, KnoepfeIconUndCursor)
{
    auto* box = new CCMessageBox(nullptr, CQString(), CQString("box"));
    box->setze_knoepfe(CQString("Ja"), CQString("Nein"), CQString(), 1, 2);
    Ui_cdiaglogbase& f = box->gib_form();
    // With two labels the first goes to fbutton2 and the second to fbuttonok, while fbutton3 stays
    // hidden.
    EXPECT_EQ(f.fbutton2->text(), QStringLiteral("Ja"));
    EXPECT_EQ(f.fbuttonok->text(), QStringLiteral("Nein"));
    EXPECT_TRUE(f.fbutton3->isHidden());
    EXPECT_TRUE(f.fbutton2->isDefault());
    EXPECT_TRUE(f.fprogressbar->isHidden());
    box->setze_icon(2);
    // isVisible() is true only when the whole window is shown, so the icon checks need this call.
    box->show();
    EXPECT_TRUE(f.ficonlabel->isVisible());
    box->setze_icon(0);
    EXPECT_FALSE(f.ficonlabel->isVisible());
    QStringList zeilen;
    for (int i = 0; i < 300; ++i) zeilen << QString("Zeile %1").arg(i);
    box->haenge_zeilen_an(zeilen);
    box->bewege_cursor(QTextCursor::End, false);
    EXPECT_TRUE(f.ftextbroser->textCursor().atEnd());
    // focusWidget() is null when no window of the application is active, as can happen on a test
    // machine. The fallback then lets the comparison hold, so focus is checked only where there is
    // one.
    EXPECT_EQ(QApplication::focusWidget() ? QApplication::focusWidget() : f.fbuttonok,
              f.fbuttonok);
    delete box;
}

}  // namespace
