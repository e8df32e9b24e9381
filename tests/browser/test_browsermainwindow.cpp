// The tabbed browser's main window: its state bytes with and without tabs,
// the default state of new windows, the bars' toggles, title, zoom, the
// close question, the history menus, PDF printing and the menus.
#include "browser/browsermainwindow.h"

#include "browser/bookmarkstoolbar.h"
#include "browser/browserapplication.h"
#include "browser/printtopdfdialog.h"
#include "browser/settingsdialog.h"
#include "browser/tabwidget.h"
#include "browser/webview.h"
#include "tests/browser/test_dialoge_hilfen.h"
#include "tests/browser/test_downloadhilfen.h"
#include "tests/browser/test_webview_seiten.h"
#include "tests/support/boxantworten.h"
#include "tests/support/modalantwort.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QFile>
#include <QInputDialog>
#include <QPushButton>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QSettings>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QWebEngineHistory>

#include <memory>

using orvesta::test::CBoxAntworten;
using orvesta::test::CSeitenServer;

namespace {

// The title is also the page's only text, so a search for a different word finds nothing.
QByteArray seite(const QByteArray& titel)
{
    return "<html><head><title>" + titel + "</title></head><body>" + titel + "</body></html>";
}

// The condition is tested before the clock, so one that already holds returns true without
// waiting, and one that comes true during the last 20 ms still counts. QTest::qWait() keeps the
// event loop running; without it page loads and timers would make no progress.
template <class F>
bool warte(F bedingung, int ms = 30000)
{
    QDeadlineTimer frist(ms);
    while (!bedingung()) {
        if (frist.hasExpired()) return false;
        QTest::qWait(20);
    }
    return true;
}

// Serves a page titled name under "/name", loads it in the current tab and
// waits for its title.
bool lade(BrowserMainWindow& w, CSeitenServer& server, const QByteArray& name)
{
    // The page must be on the server before the load starts.
    server.setze("/" + name, seite(name));
    w.loadPage(server.url(QStringLiteral("/") + QString::fromLatin1(name)).toString());
    // Only the title is compared, so the name must differ from the title already showing, or the
    // wait ends before the new page has arrived. The view is tested for null first, as a window
    // may have no current tab.
    return warte([&] { return w.currentView() && w.currentView()->title() == QString::fromLatin1(name); });
}

// The head of a window state, field by field. Four 32-bit numbers, three flags of one byte and the
// 32-bit length of the tab bytes make 16 + 3 + 4 = 23 bytes, the size that the tests expect of a
// state without tabs.
struct SZustand {
    qint32 marke = 0, version = 0, breite = 0, hoehe = 0;
    bool navigation = false, lesezeichen = false, status = false;
    quint32 tablaenge = 0;
};

// The fields must be read in the order in which they were written. QDataStream writes a QSize as
// two 32-bit numbers, width first, so they can be read here one by one.
SZustand zerlege(const QByteArray& daten)
{
    QDataStream s(daten);
    SZustand z;
    s >> z.marke >> z.version >> z.breite >> z.hoehe >> z.navigation >> z.lesezeichen >> z.status >> z.tablaenge;
    return z;
}

// Builds a head with all three bars hidden and no tab bytes. New windows show their bars, so a
// test can see from them whether the head was applied. The null array is written as the length
// 0xFFFFFFFF with nothing after it.
QByteArray zustand(qint32 marke, qint32 version, QSize groesse)
{
    QByteArray daten;
    QDataStream s(&daten, QIODevice::WriteOnly);
    s << marke << version << groesse << false << false << false << QByteArray();
    return daten;
}

// Both texts must match exactly, including the ampersands of the shortcuts. Only direct entries of
// a top-level menu are searched, not submenus; without a match the result is null.
QAction* eintrag(QMainWindow& w, const QString& menue, const QString& text)
{
    for (QAction* m : w.menuBar()->actions()) {
        if (!m->menu() || m->text() != menue) continue;
        for (QAction* a : m->menu()->actions())
            if (a->text() == text) return a;
    }
    return nullptr;
}

// Windows that a test holds as local variables are gone before TearDown() runs, so it has to deal
// only with those made on the heap or by the application.
class BrowserMainWindowTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // The windows are collected first because deleting one changes the list of top-level
        // widgets. Should deleting one window take another with it, its QPointer turns null, and
        // deleting null does nothing.
        QList<QPointer<BrowserMainWindow>> offen;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<BrowserMainWindow*>(w)) offen << f;
        for (const QPointer<BrowserMainWindow>& f : offen) delete f.data();
        QApplication::processEvents();
    }

    browsertest::EigeneEinstellungen feinstellungen;
};

}  // namespace

TEST_F(BrowserMainWindowTest, ZustandOhneTabsHat23Bytes)
{
    // The window is never shown, yet the flags below are true. They stand for bars that are not
    // hidden; isVisible() would be false for all of them here.
    BrowserMainWindow w;
    w.resize(700, 500);
    const QByteArray daten = w.saveWindowState(false);
    ASSERT_EQ(daten.size(), 23);
    const SZustand z = zerlege(daten);
    EXPECT_EQ(z.marke, 186);
    EXPECT_EQ(z.version, 2);
    EXPECT_EQ(z.breite, 700);
    EXPECT_EQ(z.hoehe, 500);
    EXPECT_TRUE(z.navigation);
    EXPECT_TRUE(z.lesezeichen);
    EXPECT_TRUE(z.status);
    // A null QByteArray is streamed as this length, which sets it apart from an empty one with
    // length 0.
    EXPECT_EQ(z.tablaenge, 0xFFFFFFFFu);

    // With tabs the tab widget's own bytes follow their length.
    const QByteArray mit_tabs = w.saveWindowState(true);
    const QByteArray tabs = w.tabs()->saveTabs();
    // With tabs the head stays the same 23 bytes, but its last four now hold the real length, and
    // the tab widget's bytes start at offset 23.
    EXPECT_EQ(zerlege(mit_tabs).tablaenge, static_cast<quint32>(tabs.size()));
    EXPECT_EQ(mit_tabs.mid(23), tabs);
}

TEST_F(BrowserMainWindowTest, LeistenSchalterUndZustandImNaechstenFenster)
{
    BrowserMainWindow w;
    w.show();
    // The text names what the next trigger will do, so a visible bar reads "Hide".
    EXPECT_EQ(w.gib_toolbar_schalter()->text(), QStringLiteral("Hide Toolbar"));
    EXPECT_EQ(w.gib_lesezeichenleiste_schalter()->text(), QStringLiteral("Hide Bookmarks bar"));
    EXPECT_EQ(w.gib_statusleiste_schalter()->text(), QStringLiteral("Hide Status Bar"));

    w.gib_toolbar_schalter()->trigger();
    w.gib_statusleiste_schalter()->trigger();
    EXPECT_TRUE(w.gib_navigationsleiste()->isHidden());
    EXPECT_TRUE(w.statusBar()->isHidden());
    EXPECT_EQ(w.gib_toolbar_schalter()->text(), QStringLiteral("Show Toolbar"));
    EXPECT_EQ(w.gib_statusleiste_schalter()->text(), QStringLiteral("Show Status Bar"));
    // The status bar is switched back on while the other two bars end up hidden. The flags false,
    // false, true then also show that the bars are not mixed up in the stored state.
    w.gib_statusleiste_schalter()->trigger();
    EXPECT_FALSE(w.statusBar()->isHidden());
    EXPECT_EQ(w.gib_statusleiste_schalter()->text(), QStringLiteral("Hide Status Bar"));
    w.gib_lesezeichenleiste_schalter()->trigger();
    EXPECT_EQ(w.gib_lesezeichenleiste_schalter()->text(), QStringLiteral("Show Bookmarks bar"));

    const SZustand z = zerlege(w.saveWindowState(false));
    EXPECT_FALSE(z.navigation);
    EXPECT_FALSE(z.lesezeichen);
    EXPECT_TRUE(z.status);

    // save() keeps the window's state as the default of new windows.
    w.resize(640, 480);
    // The slot is called by its name through the meta object, which returns false if there is no
    // such slot; the ASSERT stops the test in that case.
    ASSERT_TRUE(QMetaObject::invokeMethod(&w, "save"));
    // 23 bytes mean that the default holds the head alone, so a new window does not take over the
    // tabs of the old one.
    EXPECT_EQ(QSettings().value(QStringLiteral("BrowserMainWindow/defaultState")).toByteArray().size(), 23);
    // The constructor itself applies the stored default; the test makes no restore call.
    BrowserMainWindow neu;
    EXPECT_TRUE(neu.gib_navigationsleiste()->isHidden());
    EXPECT_TRUE(neu.gib_lesezeichenleiste()->isHidden());
    EXPECT_FALSE(neu.statusBar()->isHidden());
    EXPECT_EQ(neu.gib_toolbar_schalter()->text(), QStringLiteral("Show Toolbar"));
    EXPECT_EQ(neu.gib_lesezeichenleiste_schalter()->text(), QStringLiteral("Show Bookmarks bar"));
    EXPECT_EQ(neu.size(), QSize(640, 480));
    // Restored without tabs: the one tab of the construction.
    EXPECT_EQ(neu.tabs()->count(), 1);
}

// Each bad head carries a different size and hidden bars, so even a partly applied one would show
// in the window.
TEST_F(BrowserMainWindowTest, FremderKopfWirdGanzIgnoriert)
{
    const struct {
        const char* fall;
        QByteArray daten;
    } faelle[] = {
        {"leer", QByteArray()},
        {"version 1", zustand(186, 1, QSize(300, 200))},
        {"version 3", zustand(186, 3, QSize(300, 200))},
        {"marke", zustand(187, 2, QSize(300, 200))},
    };
    BrowserMainWindow w;
    w.resize(800, 600);
    for (const auto& f : faelle) {
        EXPECT_FALSE(w.restoreWindowState(f.daten)) << f.fall;
        EXPECT_EQ(w.size(), QSize(800, 600)) << f.fall;
        EXPECT_FALSE(w.gib_navigationsleiste()->isHidden()) << f.fall;
        EXPECT_EQ(w.gib_toolbar_schalter()->text(), QStringLiteral("Hide Toolbar")) << f.fall;
    }
    // A good head is applied, even when the tab state is missing.
    EXPECT_FALSE(w.restoreWindowState(zustand(186, 2, QSize(300, 200))));
    EXPECT_EQ(w.size(), QSize(300, 200));
    EXPECT_TRUE(w.gib_navigationsleiste()->isHidden());
}

TEST_F(BrowserMainWindowTest, ZustandMitTabsStelltDieTabsWiederHer)
{
    CSeitenServer server;
    server.setze("/a", seite("A"));
    server.setze("/b", seite("B"));
    BrowserMainWindow w;
    w.show();
    w.loadPage(server.url(QStringLiteral("/a")).toString());
    // The new tab becomes the current one, so the next loadPage() fills it and leaves the first
    // tab on page A.
    w.tabs()->newTab();
    w.loadPage(server.url(QStringLiteral("/b")).toString());
    ASSERT_TRUE(warte([&] { return w.tabs()->count() == 2 && w.currentView()->title() == QLatin1String("B"); }));
    // The first tab is made current before saving. Otherwise a restore that simply ended on its
    // last tab would pass the index check as well.
    w.tabs()->setCurrentIndex(0);

    const QByteArray daten = w.saveWindowState(true);
    BrowserMainWindow neu;
    neu.show();
    EXPECT_TRUE(neu.restoreWindowState(daten));
    // The restored tabs replace the one from the construction; had they been added to it, there
    // would be three.
    ASSERT_EQ(neu.tabs()->count(), 2);
    EXPECT_EQ(neu.tabs()->currentIndex(), 0);
    ASSERT_TRUE(warte([&] { return neu.tabs()->webViewAt(1)->title() == QLatin1String("B"); }));
    EXPECT_EQ(neu.tabs()->webViewAt(0)->gib_url(), server.url(QStringLiteral("/a")));
}

TEST_F(BrowserMainWindowTest, FenstertitelAusSeiteUndProgramm)
{
    // The application name belongs to the whole process, so it is kept here and put back at the
    // end of the test.
    const QString name = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(QStringLiteral("Demo"));
    BrowserMainWindow w;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Demo"));
    ASSERT_TRUE(QMetaObject::invokeMethod(&w, "slotUpdateWindowTitle", Q_ARG(QString, QStringLiteral("Start"))));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Start - Demo"));
    // An empty page title drops the separator too, leaving the bare program name instead of " -
    // Demo".
    ASSERT_TRUE(QMetaObject::invokeMethod(&w, "slotUpdateWindowTitle", Q_ARG(QString, QString())));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Demo"));
    QCoreApplication::setApplicationName(name);
}

TEST_F(BrowserMainWindowTest, ZoomUndStartseiteOhneEinstellung)
{
    BrowserMainWindow w;
    w.show();
    ASSERT_NE(w.currentView(), nullptr);
    // Each step changes the factor by 0.1: three steps in give 1.3 and one step out gives 1.2. The
    // sums are compared with a tolerance because 0.1 has no exact binary form.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(QMetaObject::invokeMethod(&w, "slotViewZoomIn"));
    EXPECT_NEAR(w.currentView()->zoomFactor(), 1.3, 1e-6);
    ASSERT_TRUE(QMetaObject::invokeMethod(&w, "slotViewZoomOut"));
    EXPECT_NEAR(w.currentView()->zoomFactor(), 1.2, 1e-6);
    ASSERT_TRUE(QMetaObject::invokeMethod(&w, "slotViewResetZoom"));
    // The reset sets the factor itself instead of stepping back, so the exact comparison holds.
    EXPECT_DOUBLE_EQ(w.currentView()->zoomFactor(), 1.0);

    w.slotHome();
    // Without a stored home page no load should begin, and there is no event to wait for. The
    // short wait gives an unwanted load time to show in the address.
    QTest::qWait(100);
    EXPECT_TRUE(w.currentView()->gib_url().isEmpty());
    EXPECT_EQ(w.tabs()->count(), 1);
}

TEST_F(BrowserMainWindowTest, SchliessenFragtNurBeiMehrerenTabs)
{
    CBoxAntworten boxen;
    // Closing may delete the window, so it lives on the heap, and the QPointer shows whether it
    // still exists.
    QPointer<BrowserMainWindow> w = new BrowserMainWindow;
    w->show();
    w->tabs()->newTab();
    w->tabs()->newTab();
    ASSERT_EQ(w->tabs()->count(), 3);

    // The answer has to be ready before close() is called, because the question appears inside
    // that call.
    boxen.antworte(QStringLiteral("&No"));
    EXPECT_FALSE(w->close());
    ASSERT_EQ(boxen.texte().size(), 1);
    EXPECT_EQ(boxen.texte().first(),
              QStringLiteral("Are you sure you want to close the window?  There are 3 tabs open"));
    // Pending events run before the check, so a deletion wrongly queued by the refused close has a
    // chance to show.
    QApplication::processEvents();
    ASSERT_FALSE(w.isNull());
    EXPECT_EQ(w->tabs()->count(), 3);

    // Clears the recorded text, so that the empty list checked below speaks for the second window
    // alone.
    boxen.leere();
    QPointer<BrowserMainWindow> einzeln = new BrowserMainWindow;
    einzeln->show();
    EXPECT_TRUE(einzeln->close());
    EXPECT_TRUE(boxen.texte().isEmpty());
    // The window deletes itself once it has closed, but not within close(), hence the wait.
    EXPECT_TRUE(warte([&] { return einzeln.isNull(); }, 5000));
}

TEST_F(BrowserMainWindowTest, VerlaufsmenuesZurueckUndVor)
{
    CSeitenServer server;
    BrowserMainWindow w;
    w.show();
    for (const char* s : {"A", "B", "C", "D", "E"}) ASSERT_TRUE(lade(w, server, s)) << s;
    QWebEngineHistory* verlauf = w.currentView()->history();
    // Five loads fill history positions 0 to 4, so position 2 is page C, with two pages on either
    // side. Going there is asynchronous, and the title shows when it is done.
    verlauf->goToItem(verlauf->itemAt(2));
    ASSERT_TRUE(warte([&] { return w.currentView()->title() == QLatin1String("C"); }));

    QMenu* zurueck = nullptr;
    QMenu* vor = nullptr;
    for (QAction* a : w.gib_navigationsleiste()->actions()) {
        if (a->text() == QLatin1String("Back")) zurueck = a->menu();
        if (a->text() == QLatin1String("Forward")) vor = a->menu();
    }
    ASSERT_NE(zurueck, nullptr);
    ASSERT_NE(vor, nullptr);

    // The menu is opened again before each reading, since the entries depend on the current
    // position in the history.
    browser_test::oeffne(zurueck);
    // The nearest page comes first in both menus: from C, back lists B then A, and forward lists D
    // then E.
    EXPECT_EQ(browser_test::beschreibung(zurueck), (QStringList{"B", "A"}));
    browser_test::oeffne(vor);
    EXPECT_EQ(browser_test::beschreibung(vor), (QStringList{"D", "E"}));

    // The signal is sent by hand in place of a click. Entry 1 of the forward menu is E, a jump of
    // two pages at once.
    emit vor->triggered(vor->actions().at(1));
    ASSERT_TRUE(warte([&] { return w.currentView()->title() == QLatin1String("E"); }));
    browser_test::oeffne(zurueck);
    ASSERT_EQ(browser_test::beschreibung(zurueck), (QStringList{"D", "C", "B", "A"}));
    // From E the back menu holds D, C, B, A, so entry 3 leads four pages back to A.
    emit zurueck->triggered(zurueck->actions().at(3));
    ASSERT_TRUE(warte([&] { return w.currentView()->title() == QLatin1String("A"); }));
    browser_test::oeffne(vor);
    emit vor->triggered(vor->actions().at(0));
    ASSERT_TRUE(warte([&] { return w.currentView()->title() == QLatin1String("B"); }));
}

TEST_F(BrowserMainWindowTest, PdfDruckEinerNachDemAnderen)
{
    CSeitenServer server;
    BrowserMainWindow w;
    w.show();
    ASSERT_TRUE(lade(w, server, "Druck"));

    const QString ziel = QDir::current().absoluteFilePath(QStringLiteral("printout.pdf"));
    // A file left by an earlier run would satisfy the check for the finished PDF.
    QFile::remove(ziel);
    int dialoge = 0;
    QTimer annehmen;
    // The slot does not return while its dialog is open, so the test cannot accept it from the
    // next statement. The timer fires in the dialog's own event loop and accepts it from there.
    QObject::connect(&annehmen, &QTimer::timeout, [&] {
        for (auto* d : w.findChildren<PrintToPdfDialog*>())
            if (d->isVisible()) {
                ++dialoge;
                EXPECT_EQ(d->windowTitle(), QStringLiteral("Print to PDF"));
                EXPECT_EQ(d->filePath(), ziel);
                d->accept();
            }
    });
    annehmen.start(10);

    ASSERT_TRUE(QMetaObject::invokeMethod(&w, "slotFilePrintToPDF"));
    EXPECT_EQ(dialoge, 1);
    // Printing goes on after the slot has returned; the pending mark lasts until the result
    // arrives.
    EXPECT_TRUE(w.ist_pdf_druck_offen());
    // While the first is pending a second print does not start.
    ASSERT_TRUE(QMetaObject::invokeMethod(&w, "slotFilePrintToPDF"));
    EXPECT_EQ(dialoge, 1);
    // The file may be opened only once the print is no longer pending, since it is written when
    // the result comes in.
    ASSERT_TRUE(warte([&] { return !w.ist_pdf_druck_offen(); }));
    QFile pdf(ziel);
    ASSERT_TRUE(pdf.open(QFile::ReadOnly));
    EXPECT_TRUE(pdf.read(4) == "%PDF");
    pdf.close();

    // An empty result ends the pending print without writing.
    QFile::remove(ziel);
    ASSERT_TRUE(QMetaObject::invokeMethod(&w, "slotFilePrintToPDF"));
    EXPECT_EQ(dialoge, 2);
    // The empty result is delivered by hand and takes the place of the one the engine still owes.
    ASSERT_TRUE(QMetaObject::invokeMethod(&w, "slotHandlePdfPrinted", Q_ARG(QByteArray, QByteArray())));
    EXPECT_FALSE(w.ist_pdf_druck_offen());
    // Leaves time for the engine's own result to arrive late; it must not create the file after
    // the print was ended.
    QTest::qWait(500);
    EXPECT_FALSE(QFile::exists(ziel));
}

TEST_F(BrowserMainWindowTest, MenuesUndBildschirmfoto)
{
    BrowserMainWindow w;
    w.resize(900, 600);
    w.show();
    QStringList menues;
    for (QAction* m : w.menuBar()->actions()) menues << m->text();
    EXPECT_EQ(menues, (QStringList{"&File", "&Edit", "&View", "&Bookmarks", "&Window", "Hilfe"}));
    // The entry must be known to exist before its shortcut is read, as eintrag() returns null when
    // it finds nothing.
    ASSERT_NE(eintrag(w, QStringLiteral("&View"), QStringLiteral("Page S&ource")), nullptr);
    EXPECT_EQ(eintrag(w, QStringLiteral("&View"), QStringLiteral("Page S&ource"))->shortcut(),
              QKeySequence(QStringLiteral("Ctrl+Alt+U")));
    EXPECT_EQ(eintrag(w, QStringLiteral("&Edit"), QStringLiteral("&Preferences"))->shortcut(),
              QKeySequence(QStringLiteral("Ctrl+,")));
    EXPECT_NE(eintrag(w, QStringLiteral("&File"), QStringLiteral("Private &Browsing...")), nullptr);

    QMenu* fenster = nullptr;
    for (QAction* m : w.menuBar()->actions())
        if (m->text() == QLatin1String("&Window")) fenster = m->menu();
    ASSERT_NE(fenster, nullptr);
    const QStringList eintraege = browser_test::beschreibung(fenster);
    // Only the first five entries are fixed; others may follow them, so the test asks for at least
    // five and compares that part.
    ASSERT_GE(eintraege.size(), 5);
    EXPECT_EQ(eintraege.mid(0, 5),
              (QStringList{w.tabs()->nextTabAction()->text(), w.tabs()->previousTabAction()->text(), "|",
                           "Downloads", "|"}));
    browser_test::bildschirmfoto(&w, QStringLiteral("browser_hauptfenster.png"));
}

TEST_F(BrowserMainWindowTest, PrivatesSurfenAbgelehntBleibtAus)
{
    CBoxAntworten boxen;
    // The answer is prepared first because the box opens inside trigger().
    boxen.antworte(QStringLiteral("&Cancel"));
    BrowserMainWindow w;
    QAction* privat = eintrag(w, QStringLiteral("&File"), QStringLiteral("Private &Browsing..."));
    ASSERT_NE(privat, nullptr);
    privat->trigger();
    ASSERT_EQ(boxen.texte().size(), 1);
    EXPECT_TRUE(boxen.texte().first().startsWith(
        QStringLiteral("<b>Are you sure you want to turn on private browsing?</b><br><br>")));
    EXPECT_FALSE(BrowserApplication::isPrivateBrowsing());
    // Qt flips a checkable action before its slots run, so declining the question has to take the
    // check mark back.
    EXPECT_FALSE(privat->isChecked());
}

TEST_F(BrowserMainWindowTest, EinstellungenNehmenDieAktuelleSeiteAlsStartseite)
{
    CSeitenServer server;
    BrowserMainWindow w;
    w.show();
    ASSERT_TRUE(lade(w, server, "Start"));

    // The dialog is not modal, so the call returns while it is open and the test can go on to
    // click in it.
    ASSERT_TRUE(QMetaObject::invokeMethod(&w, "slotPreferences"));
    auto* dialog = w.findChild<SettingsDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->isModal());
    // The click fills the line edit with the address of the page in the window's current tab,
    // which is why the page had to be loaded first.
    dialog->findChild<QPushButton*>(QStringLiteral("setHomeToCurrentPageButton"))->click();
    EXPECT_EQ(dialog->findChild<QLineEdit*>(QStringLiteral("homeLineEdit"))->text(),
              server.url(QStringLiteral("/Start")).toString());
}

TEST_F(BrowserMainWindowTest, SucheOhneTrefferMeldetSichInDerStatusleiste)
{
    CSeitenServer server;
    BrowserMainWindow w;
    w.show();
    ASSERT_TRUE(lade(w, server, "Text"));

    // The handler is registered before the slot is called, because the slot waits in the dialog
    // until it is answered.
    orvesta::test::beim_zeigen<QInputDialog>([](QInputDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Find"));
        EXPECT_EQ(d.labelText(), QStringLiteral("Text:"));
        d.setTextValue(QStringLiteral("gibtsnicht"));
        d.accept();
    });
    ASSERT_TRUE(QMetaObject::invokeMethod(&w, "slotEditFind"));
    // The text is remembered when the search starts, whether or not the page contains it.
    EXPECT_EQ(w.gib_letzten_suchtext(), QStringLiteral("gibtsnicht"));
    // The engine reports the result of a search later, so the message is not there yet when the
    // slot returns.
    EXPECT_TRUE(warte([&] { return w.statusBar()->currentMessage() == QLatin1String("\"gibtsnicht\" not found."); }));

    // The next Find offers the last text.
    orvesta::test::beim_zeigen<QInputDialog>(
        [](QInputDialog& d) { EXPECT_EQ(d.textValue(), QStringLiteral("gibtsnicht")); }, true);
    // This time the handler only reads the offered text and enters none, and the remembered text
    // stays as it was.
    ASSERT_TRUE(QMetaObject::invokeMethod(&w, "slotEditFind"));
    EXPECT_EQ(w.gib_letzten_suchtext(), QStringLiteral("gibtsnicht"));
}
