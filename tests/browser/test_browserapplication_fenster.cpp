// The browser's application level with main windows: the window list, the
// stored session and its restore, private browsing across the windows and
// their tabs, pages that open tabs, the user style sheet in the profile.
#include "browser/browserapplication.h"
#include "browser/browsermainwindow.h"
#include "browser/downloadmanager.h"
#include "browser/editviews.h"
#include "browser/tabwidget.h"
#include "browser/toolbarsearch.h"
#include "browser/webpage.h"
#include "browser/webview.h"
#include "tests/browser/test_dialoge_hilfen.h"
#include "tests/browser/test_downloadhilfen.h"
#include "tests/browser/test_webview_seiten.h"

#include <gtest/gtest.h>

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEngineProfile>
#include <QWebEngineScriptCollection>

using orvesta::test::CSeitenServer;
using orvesta::test::warte_bis;

namespace {

// Neither argument is escaped: the body goes in as markup, which is how the window.open test gets
// its script into a page.
QByteArray seite(const QByteArray& titel, const QByteArray& rumpf = QByteArray())
{
    return "<html><head><title>" + titel + "</title></head><body>" + rumpf + "</body></html>";
}

// A fresh QSettings object reads the key at each call, so the result is what storeSession() last
// wrote. A missing key gives an empty array.
QByteArray gespeicherte_sitzung()
{
    return QSettings().value(QStringLiteral("sessions/lastSession")).toByteArray();
}

// The tests share the application's static state: the list of windows and the private browsing
// switch. SetUp() insists on an empty list and TearDown() restores both, because counts and
// positions in the list are compared exactly.
class BrowserFensterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each page carries its own path as title, so the tab texts tell which page a tab has
        // loaded.
        for (const char* name : {"a", "b", "c"}) fserver.setze(QByteArray("/") + name, seite(name));
        ASSERT_TRUE(BrowserApplication::openMainWindows().isEmpty());
    }
    void TearDown() override
    {
        // Switched off while the windows still exist, so that their tabs can go back to the
        // default profile before they are deleted.
        BrowserApplication::setPrivateBrowsing(false);
        // newMainWindow() leaves its windows to the test. A window that a test has deleted is no
        // longer in this list, so none is deleted twice.
        for (BrowserMainWindow* fenster : BrowserApplication::openMainWindows()) delete fenster;
        // Objects given to deleteLater() would otherwise wait for a running event loop; sending
        // the deferred deletions here ends them before the next test starts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QUrl url(const char* name) const { return fserver.url(QStringLiteral("/") + QLatin1String(name)); }

    // A new window whose tabs show the named pages.
    BrowserMainWindow* fenster_mit(const QList<const char*>& namen)
    {
        // A new window already has one tab, so the first page goes there and newTab() is called
        // for the others: {"a", "b"} gives two tabs, not three. The loads are only started; the
        // caller must wait for the titles.
        BrowserMainWindow* fenster = BrowserApplication::newMainWindow();
        TabWidget* tabs = fenster->tabs();
        for (int i = 0; i < namen.size(); ++i) {
            WebView* view = i == 0 ? tabs->currentWebView() : tabs->newTab();
            view->lade_url(url(namen[i]));
        }
        return fenster;
    }

    // Lists the tab texts from left to right. They follow the page titles, so comparing this list
    // checks both the order of the tabs and that their pages have arrived.
    static QStringList titel(BrowserMainWindow* fenster)
    {
        QStringList liste;
        for (int i = 0; i < fenster->tabs()->count(); ++i) liste << fenster->tabs()->tabText(i);
        return liste;
    }

    // Members are destroyed in reverse order and after TearDown(), so the server and these
    // settings outlast the windows deleted there.
    browsertest::EigeneEinstellungen feinstellungen;
    CSeitenServer fserver;
};

}  // namespace

TEST_F(BrowserFensterTest, NeueFensterStehenVornGeschlosseneFallenHeraus)
{
    // SetUp() has made sure that no window is open, so this call has to create one.
    BrowserMainWindow* erstes = BrowserApplication::frontMainWindow();
    ASSERT_NE(erstes, nullptr) << "a window is opened when none is";
    EXPECT_TRUE(erstes->isVisible());
    BrowserMainWindow* zweites = BrowserApplication::newMainWindow();
    // The newest window stands first in the list; the session test below relies on the same order.
    EXPECT_EQ(BrowserApplication::openMainWindows(), (QList<BrowserMainWindow*>{zweites, erstes}));
    EXPECT_EQ(BrowserApplication::frontMainWindow(), zweites);
    EXPECT_EQ(BrowserApplication::gib_hauptfenster(), zweites);
    delete zweites;
    EXPECT_EQ(BrowserApplication::openMainWindows(), QList<BrowserMainWindow*>{erstes});
}

TEST_F(BrowserFensterTest, SitzungKommtInDasLeereFensterUndInNeue)
{
    BrowserMainWindow* eins = fenster_mit({"a", "b"});
    BrowserMainWindow* zwei = fenster_mit({"c"});
    // The session is stored only after the titles have arrived, so the tabs hold their pages when
    // their state is read.
    ASSERT_TRUE(warte_bis([&] { return titel(eins) == QStringList{"a", "b"} && titel(zwei) == QStringList{"c"}; }));
    BrowserApplication::storeSession();
    const QByteArray sitzung = gespeicherte_sitzung();
    const QList<QByteArray> saetze = BrowserApplication::lies_sitzung(sitzung);
    ASSERT_EQ(saetze.size(), 2);
    // Each record starts with the window state's mark: 186 as a big-endian 32-bit number is the
    // bytes 00 00 00 ba.
    for (const QByteArray& satz : saetze) EXPECT_EQ(satz.left(4).toHex(), QByteArray("000000ba"));
    delete eins;
    delete zwei;

    // One window with one empty tab takes the first record (the newest).
    BrowserMainWindow* leer = BrowserApplication::newMainWindow();
    // The records run from the newest window to the oldest, so "c" comes first and fills the empty
    // window. The record with "a" and "b" gets a window of its own, which makes two windows and
    // not three.
    BrowserApplication::restoreSession(sitzung);
    const QList<BrowserMainWindow*> offen = BrowserApplication::openMainWindows();
    ASSERT_EQ(offen.size(), 2);
    // The window opened for the second record was put in front, which moves the reused one to the
    // end of the list.
    EXPECT_EQ(offen.last(), leer);
    EXPECT_TRUE(warte_bis([&] { return titel(leer) == QStringList{"c"} && titel(offen.first()) == QStringList{"a", "b"}; }))
        << titel(leer).join(',').toStdString() << " / " << titel(offen.first()).join(',').toStdString();
}

TEST_F(BrowserFensterTest, PrivatesSurfenInAllenFensternUndNichtsGemerkt)
{
    BrowserMainWindow* fenster = fenster_mit({"a"});
    QSignalSpy umgeschaltet(BrowserApplication::zustand(), &BrowserZustand::privateBrowsingChanged);
    // This stores one window as the reference value. Its page need not have loaded, since the
    // bytes are only compared with a later reading.
    BrowserApplication::storeSession();
    const QByteArray vorher = gespeicherte_sitzung();

    BrowserApplication::setPrivateBrowsing(true);
    // Setting the same value again changes nothing and sends no second signal; hence the count of
    // 1 below.
    BrowserApplication::setPrivateBrowsing(true);
    ASSERT_EQ(umgeschaltet.count(), 1);
    EXPECT_TRUE(umgeschaltet.at(0).at(0).toBool());
    QWebEngineProfile* privat = BrowserApplication::gib_privates_profil();
    ASSERT_NE(privat, nullptr);
    EXPECT_TRUE(privat->isOffTheRecord());
    // The tab that was open before the switch must use the private profile too, not just tabs made
    // afterwards. The pointers are compared, so it has to be the one shared profile.
    EXPECT_EQ(fenster->tabs()->currentWebView()->page()->profile(), privat);
    EXPECT_EQ(fenster->tabs()->newTab()->page()->profile(), privat);
    BrowserMainWindow* neues = BrowserApplication::newMainWindow();
    EXPECT_EQ(neues->tabs()->currentWebView()->page()->profile(), privat) << "a new window browses privately too";

    // Neither the session, nor closed tabs, nor searches are kept.
    fenster->tabs()->closeTab(1);
    EXPECT_TRUE(fenster->tabs()->gib_geschlossene().isEmpty());
    BrowserApplication::storeSession();
    // A second window has been opened since the reference was stored, so a session written now
    // would have different bytes.
    EXPECT_EQ(gespeicherte_sitzung(), vorher);
    ToolbarSearch suche;
    suche.gib_lineedit()->setText(QStringLiteral("geheim"));
    QSignalSpy gesucht(&suche, &ToolbarSearch::search);
    suche.searchNow();
    // The search itself still runs and sends its signal; only its entry in the list of recent
    // searches is left out.
    EXPECT_EQ(gesucht.count(), 1);
    EXPECT_TRUE(suche.gib_letzte_suchen().isEmpty());

    // This closes the window's remaining tab, so there may be no current view afterwards. The loop
    // below therefore tests the view for null before using its page.
    fenster->tabs()->closeTab(0);
    BrowserApplication::setPrivateBrowsing(false);
    EXPECT_EQ(umgeschaltet.count(), 2);
    // The profile object outlives the switch, so pointers to it stay valid while private browsing
    // is off.
    EXPECT_EQ(BrowserApplication::gib_privates_profil(), privat) << "the profile stays";
    for (BrowserMainWindow* f : BrowserApplication::openMainWindows()) {
        EXPECT_EQ(f->tabs()->gib_profil(), QWebEngineProfile::defaultProfile());
        EXPECT_TRUE(f->gib_letzten_suchtext().isEmpty());
        EXPECT_TRUE(f->tabs()->gib_geschlossene().isEmpty());
        if (WebView* view = f->tabs()->currentWebView())
            EXPECT_EQ(view->page()->profile(), QWebEngineProfile::defaultProfile());
    }
}

TEST_F(BrowserFensterTest, FensterOeffnenDerSeiteGibtEinenNeuenTab)
{
    WebPage::FFensterOeffner vorher;
    // The opener is set on the class and not on one page, so it applies to pages created later as
    // well, such as the one in the window below.
    WebPage::setze_fenster_oeffner(&BrowserApplication::oeffne_fenster);
    // The script runs while the page is being parsed and needs no click. The address is encoded so
    // that it can stand inside the quoted script text.
    fserver.setze("/oeffner", seite("oeffner", "<script>window.open('" + url("b").toEncoded() + "');</script>"));
    BrowserMainWindow* fenster = BrowserApplication::newMainWindow();
    fenster->tabs()->currentWebView()->lade_url(fserver.url(QStringLiteral("/oeffner")));
    EXPECT_TRUE(warte_bis([&] { return titel(fenster) == QStringList{"oeffner", "b"}; }))
        << titel(fenster).join(',').toStdString();
    // The page's request became a tab in the window it came from; no second window was opened.
    EXPECT_EQ(BrowserApplication::openMainWindows().size(), 1);
    WebPage::setze_fenster_oeffner(vorher);
}

TEST_F(BrowserFensterTest, StilvorlageEinmalImProfil)
{
    // A profile of the test's own keeps the scripts out of the default profile, which the whole
    // process shares.
    QWebEngineProfile profil;
    BrowserApplication::injectUserStyleSheet(&profil, QStringLiteral("p { color: red }"), nullptr);
    BrowserApplication::injectUserStyleSheet(&profil, QStringLiteral("p { color: blue }"), nullptr);
    const QList<QWebEngineScript> skripte = profil.scripts()->findScripts(QStringLiteral("userStyleSheet"));
    // The script is kept under a fixed name, and a second injection replaces the first. Two
    // scripts here would apply both sheets, red and blue, one over the other.
    ASSERT_EQ(skripte.size(), 1);
    EXPECT_TRUE(skripte.first().sourceCode().contains(QStringLiteral("blue")));
    EXPECT_EQ(skripte.first().injectionPoint(), QWebEngineScript::DocumentReady);
    // The application world keeps the script's variables apart from those of the page. worldId()
    // returns a quint32, so the enum value is cast for the comparison.
    EXPECT_EQ(skripte.first().worldId(), quint32(QWebEngineScript::ApplicationWorld));
    EXPECT_TRUE(skripte.first().runsOnSubFrames());
}

TEST_F(BrowserFensterTest, EinstellungenAnwendenOeffnetEinFenster)
{
    QSettings().setValue(QStringLiteral("websettings/userStyleSheet"), QStringLiteral("body { color: rgb(7, 8, 9) }"));
    BrowserApplication::applyWebSettings();
    // No window was open before, so applying the settings opened this one.
    EXPECT_EQ(BrowserApplication::openMainWindows().size(), 1);
    const QList<QWebEngineScript> skripte =
        QWebEngineProfile::defaultProfile()->scripts()->findScripts(QStringLiteral("userStyleSheet"));
    ASSERT_EQ(skripte.size(), 1);
    EXPECT_TRUE(skripte.first().sourceCode().contains(QStringLiteral("rgb(7, 8, 9)")));
    // The default profile lives on after the test, and the script would colour the pages of the
    // tests that follow.
    QWebEngineProfile::defaultProfile()->scripts()->remove(skripte.first());
}

TEST_F(BrowserFensterTest, BildschirmfotoEinesFenstersMitZweiTabs)
{
    BrowserMainWindow* fenster = fenster_mit({"a", "b"});
    fenster->resize(900, 600);
    ASSERT_TRUE(warte_bis([&] { return titel(fenster) == QStringList{"a", "b"}; }));
    // A title can arrive before the page has been painted, so the picture is taken a little later.
    QTest::qWait(1000);
    browser_test::bildschirmfoto(fenster, QStringLiteral("browser_hauptfenster_zwei_tabs.png"));
}

TEST_F(BrowserFensterTest, DownloadsBeimPrivatenSurfenBleibenNichtInDerListe)
{
    QTemporaryDir ablage;
    QSettings().setValue(QStringLiteral("downloadmanager/downloadDirectory"), ablage.path());
    // The attachment header makes the engine download the answer instead of showing it, and its
    // file name decides the name looked for below.
    fserver.setze("/datei", [](const orvesta::test::SAnfrage&) {
        const QByteArray rumpf(4096, 'p');
        return "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Disposition: attachment; "
               "filename=\"privat.bin\"\r\nContent-Length: " +
               QByteArray::number(rumpf.size()) + "\r\nConnection: close\r\n\r\n" + rumpf;
    });
    BrowserMainWindow* fenster = fenster_mit({"a"});
    ASSERT_TRUE(warte_bis([&] { return titel(fenster) == QStringList{"a"}; }));
    // Switching gives the tab a page of the private profile. The page must therefore be fetched
    // after this line, as the download call below does.
    BrowserApplication::setPrivateBrowsing(true);
    DownloadManager* downloads = BrowserApplication::sharedDownloadManager();
    // The download manager is shared and may already hold rows, so the test compares with this
    // count and not with zero.
    const int vorher = downloads->downloadsView->model()->rowCount();

    fenster->tabs()->currentWebView()->page()->download(url("datei"));
    // A file that does not exist yet has size 0, so this waits through the start of the download
    // until all 4096 bytes are written.
    ASSERT_TRUE(warte_bis([&] { return QFileInfo(ablage.filePath(QStringLiteral("privat.bin"))).size() == 4096; }));
    EXPECT_TRUE(warte_bis([&] { return downloads->downloadsView->model()->rowCount() == vorher; }, 5000))
        << "a finished private download leaves the list";
}

TEST_F(BrowserFensterTest, DoppelklickNebenDieTabsOeffnetEinenTab)
{
    BrowserMainWindow* fenster = fenster_mit({"a"});
    // At 900 pixels the bar leaves free room to the right of its single tab, which the first
    // double click needs.
    fenster->resize(900, 600);
    TabWidget* tabs = fenster->tabs();
    QTest::qWait(50);
    QTabBar* leiste = tabs->tabBar();
    // Five pixels from the right edge at half height; tabAt() returning -1 confirms that no tab
    // lies there.
    const QPoint frei(leiste->width() - 5, leiste->height() / 2);
    ASSERT_EQ(leiste->tabAt(frei), -1);
    QTest::mouseDClick(leiste, Qt::LeftButton, Qt::NoModifier, frei);
    EXPECT_EQ(tabs->count(), 2);
    QTest::mouseDClick(leiste, Qt::LeftButton, Qt::NoModifier, leiste->tabRect(0).center());
    EXPECT_EQ(tabs->count(), 2) << "a double click on a tab opens none";
}
