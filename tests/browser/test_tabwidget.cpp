// The tab area of a browser window on the real engine: the placeholder
// first tab, the tab state bytes, recently closed tabs, closing, cloning and
// moving with the address fields in step, tab selection by keys, the tab
// bar's context menu and address drag, muted titles, profiles and saved
// pages.
#include "browser/browserapplication.h"
#include "browser/downloadmanager.h"
#include "browser/editviews.h"
#include "browser/savepagedialog.h"
#include "browser/tabbar.h"
#include "browser/tabwidget.h"
#include "browser/urllineedit.h"
#include "browser/webview.h"
#include "tests/browser/test_dialoge_hilfen.h"
#include "tests/browser/test_downloadhilfen.h"
#include "tests/browser/test_webview_seiten.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDataStream>
#include <QLineEdit>
#include <QMenu>
#include <QShortcut>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWebEngineProfile>

#include <memory>

using orvesta::test::CSeitenServer;
using orvesta::test::warte_bis;

namespace {

// Title and body are both the given name, so a tab's text shows which page has finished loading.
QByteArray seite(const QByteArray& titel)
{
    return "<html><head><title>" + titel + "</title></head><body>" + titel + "</body></html>";
}

// Fixture with a local page server and one TabWidget. oeffne builds the tabs,
// erwarte_im_gleichschritt checks that tabs and address fields still match after an operation, and
// adressen gives the order of the tabs as paths. Loading is asynchronous: tests that depend on a
// title, an icon or a replaced page wait with warte_bis, while the address of a view can be
// compared right after oeffne.
class TabWidgetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Twelve pages, three more than the list of closed tabs keeps, so that its limit can be
        // tested.
        for (const char* name : {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"})
            fserver.setze(QByteArray("/") + name, seite(name));
        ftabs = std::make_unique<TabWidget>();
        ftabs->resize(800, 600);
    }

    QUrl url(const char* name) const { return fserver.url(QStringLiteral("/") + QLatin1String(name)); }

    // count web-view tabs, tab i loading the address of the i-th name.
    void oeffne(const QList<const char*>& namen)
    {
        // The first newTab creates only the placeholder. currentWebView turns it into the view for
        // the first name, so the number of tabs equals the number of names and not one more.
        ftabs->newTab();
        for (int i = 0; i < namen.size(); ++i) {
            WebView* view = i == 0 ? ftabs->currentWebView() : ftabs->newTab();
            ASSERT_NE(view, nullptr);
            view->lade_url(url(namen[i]));
        }
    }

    // Every address field belongs to the view of the tab at its index.
    void erwarte_im_gleichschritt()
    {
        auto* stapel = qobject_cast<QStackedWidget*>(ftabs->lineEditStack());
        // With equal counts, index i is valid in both the field stack and the tab widget in the
        // loop below.
        ASSERT_EQ(stapel->count(), ftabs->count());
        for (int i = 0; i < ftabs->count(); ++i) {
            auto* feld = qobject_cast<UrlLineEdit*>(stapel->widget(i));
            ASSERT_NE(feld, nullptr);
            EXPECT_EQ(feld->gib_webview(), ftabs->widget(i)) << "Tab " << i;
            EXPECT_EQ(ftabs->lineEditAt(i), feld->gib_lineedit());
        }
    }

    QStringList adressen() const
    {
        QStringList liste;
        for (int i = 0; i < ftabs->count(); ++i) {
            auto* view = qobject_cast<WebView*>(ftabs->widget(i));
            // A placeholder tab has no WebView and appears as "-", so positions in the list still
            // match the tab indices.
            liste << (view ? view->gib_url().path() : QStringLiteral("-"));
        }
        return liste;
    }

    // Members are destroyed in reverse order: ftabs goes first, so its pages are gone while the
    // server and the settings still exist.
    browsertest::EigeneEinstellungen feinstellungen;
    CSeitenServer fserver;
    std::unique_ptr<TabWidget> ftabs;
};

}  // namespace

TEST_F(TabWidgetTest, ErsterTabIstPlatzhalterBisSeineAnsichtGebrauchtWird)
{
    EXPECT_EQ(ftabs->newTab(), nullptr);
    ASSERT_EQ(ftabs->count(), 1);
    EXPECT_EQ(qobject_cast<WebView*>(ftabs->widget(0)), nullptr);
    EXPECT_EQ(ftabs->tabText(0), QStringLiteral("(Untitled)"));

    // Asking for the current view replaces the placeholder in its place: the count stays 1 and
    // widget(0) is now the view.
    WebView* view = ftabs->currentWebView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(ftabs->count(), 1);
    EXPECT_EQ(ftabs->widget(0), view);
    erwarte_im_gleichschritt();
    EXPECT_TRUE(ftabs->gib_geschlossene().isEmpty()) << "the placeholder is no closed page";
}

TEST_F(TabWidgetTest, TabzustandHatMarkeVersionAdressenUndAktuellenTab)
{
    ftabs->newTab();  // placeholder, stays inert beside other tabs
    ftabs->newTab()->lade_url(url("a"));
    ftabs->newTab(false);  // no address yet
    ftabs->setCurrentIndex(1);

    // The state is a QDataStream: marker 0xAA, version 1, a string list made of count and strings,
    // and last the index of the current tab. Saved states depend on this order and on these
    // integer widths.
    const QByteArray bytes = ftabs->saveTabs();
    QDataStream stream(bytes);
    qint32 marke = 0, version = 0, aktuell = -1;
    quint32 anzahl = 0, platzhalter_laenge = 0;
    // The length of the first string is read raw, because a null string is written as length
    // 0xFFFFFFFF. This keeps a placeholder distinct from a tab with an empty address, whose length
    // is 0.
    stream >> marke >> version >> anzahl >> platzhalter_laenge;
    EXPECT_EQ(marke, 0xAA);
    EXPECT_EQ(version, 1);
    EXPECT_EQ(anzahl, 3u);
    EXPECT_EQ(platzhalter_laenge, 0xFFFFFFFFu) << "a placeholder is a null string";
    QString erste, leer;
    stream >> erste >> leer >> aktuell;
    EXPECT_EQ(erste, url("a").toString());
    EXPECT_TRUE(leer.isEmpty());
    EXPECT_FALSE(leer.isNull()) << "an empty address has the length 0";
    EXPECT_EQ(aktuell, 1);
    EXPECT_TRUE(stream.atEnd());
}

TEST_F(TabWidgetTest, RestoreTabsLaedtJedeAdresseImDannAktuellenTab)
{
    TabWidget quelle;
    quelle.newTab();
    quelle.currentWebView()->lade_url(url("a"));
    quelle.newTab()->lade_url(url("b"));
    quelle.newTab()->lade_url(url("c"));
    quelle.setCurrentIndex(1);
    const QByteArray zustand = quelle.saveTabs();

    ftabs->newTab();
    // Turns the placeholder into a real view. The first restored address goes into this tab, which
    // is why three addresses end as three tabs and not four.
    ASSERT_NE(ftabs->currentWebView(), nullptr);
    QList<QPair<QString, int>> geladen;
    // Notes the current index at the moment of each signal: whoever handles loadPage loads into
    // the current tab, so each address needs its own tab to be current by then.
    QObject::connect(ftabs.get(), &TabWidget::loadPage, ftabs.get(),
                     [&](const QString& adresse) { geladen.append({adresse, ftabs->currentIndex()}); });

    ASSERT_TRUE(ftabs->restoreTabs(zustand));
    const QList<QPair<QString, int>> erwartet{
        {url("a").toString(), 0}, {url("b").toString(), 1}, {url("c").toString(), 2}};
    EXPECT_EQ(geladen, erwartet);
    EXPECT_EQ(ftabs->count(), 3);
    // After the last address, tab 2 was current; the index saved with the state must be applied at
    // the end.
    EXPECT_EQ(ftabs->currentIndex(), 1);
    erwarte_im_gleichschritt();
}

TEST_F(TabWidgetTest, RestoreTabsLehntLeereUndFremdeZustaendeAb)
{
    ftabs->newTab();
    QSignalSpy geladen(ftabs.get(), &TabWidget::loadPage);
    // Builds a state that is complete apart from the given marker and version, so a refusal can
    // only be due to these two.
    auto zustand = [](qint32 marke, qint32 version) {
        QByteArray bytes;
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        stream << marke << version << QStringList{QStringLiteral("http://a.example/")} << qint32(0);
        return bytes;
    };
    EXPECT_FALSE(ftabs->restoreTabs(QByteArray()));
    EXPECT_FALSE(ftabs->restoreTabs(zustand(0xAB, 1)));
    EXPECT_FALSE(ftabs->restoreTabs(zustand(0xAA, 2)));
    // Three bytes are too few even for the 32-bit marker.
    EXPECT_FALSE(ftabs->restoreTabs(QByteArray::fromHex("000000")));
    EXPECT_EQ(geladen.count(), 0);
    EXPECT_EQ(ftabs->count(), 1);
}

TEST_F(TabWidgetTest, RestoreTabsGlaubtKeinerAnzahlUeberDieBytesHinaus)
{
    ftabs->newTab();
    QSignalSpy geladen(ftabs.get(), &TabWidget::loadPage);
    // The bytes hold one string while the count claims more. With 2 the second string is missing;
    // the huge counts must not lead to a matching allocation either.
    for (quint32 anzahl : {2u, 0x7FFFFFFFu, 0xFFFFFFF0u}) {
        QByteArray bytes;
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        stream << qint32(0xAA) << qint32(1) << anzahl << QStringLiteral("http://a.example/");
        // The result is true because marker and version are right, although nothing is loaded and
        // the tab stays as it was.
        EXPECT_TRUE(ftabs->restoreTabs(bytes)) << anzahl;
    }
    EXPECT_EQ(geladen.count(), 0) << "a list that cannot be read completely restores nothing";
    EXPECT_EQ(ftabs->count(), 1);
}

TEST_F(TabWidgetTest, ZuletztGeschlosseneSindDieNeunNeuestenNeuesteZuerst)
{
    const QList<const char*> namen{"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"};
    oeffne(namen);
    ASSERT_EQ(ftabs->count(), 12);
    EXPECT_FALSE(ftabs->recentlyClosedTabsAction()->isEnabled());
    // Closing index 0 twelve times removes the tabs in the order a to l, so l is the most recent.
    for (int i = 0; i < 12; ++i) ftabs->closeTab(0);

    QStringList erwartet;
    // Indices 11 down to 3 are nine addresses, l to d; the three closed first, a, b and c, have
    // dropped out.
    for (int i = 11; i >= 3; --i) erwartet << url(namen[i]).toString();
    QStringList liste;
    for (const QUrl& u : ftabs->gib_geschlossene()) liste << u.toString();
    EXPECT_EQ(liste, erwartet);
    EXPECT_TRUE(ftabs->recentlyClosedTabsAction()->isEnabled());

    QMenu* menu = ftabs->gib_geschlossene_menu();
    browser_test::oeffne(menu);
    EXPECT_EQ(browser_test::beschreibung(menu), erwartet);

    ftabs->clearTabHistory();
    EXPECT_TRUE(ftabs->gib_geschlossene().isEmpty());
    // Clearing the history empties the list but leaves the action enabled.
    EXPECT_TRUE(ftabs->recentlyClosedTabsAction()->isEnabled());
}

TEST_F(TabWidgetTest, LetzterGeschlossenerTabWirdGemeldet)
{
    oeffne({"a"});
    // The spies are connected after the tabs are opened, so they count only what closing causes.
    // The call with index 5 must emit nothing, which leaves one tabsChanged for the real closing.
    QSignalSpy letzter(ftabs.get(), &TabWidget::lastTabClosed);
    QSignalSpy geaendert(ftabs.get(), &TabWidget::tabsChanged);
    ftabs->closeTab(5);
    EXPECT_EQ(ftabs->count(), 1);
    ftabs->closeTab(0);
    EXPECT_EQ(letzter.count(), 1);
    EXPECT_EQ(geaendert.count(), 1);
    EXPECT_EQ(qobject_cast<QStackedWidget*>(ftabs->lineEditStack())->count(), 0);
}

TEST_F(TabWidgetTest, PrivatesProfilMerktSichKeineGeschlossenenTabs)
{
    // A profile constructed without a storage name is off the record; the assertion makes sure of
    // it, since the empty list of closed tabs depends on it.
    QWebEngineProfile privat;
    ASSERT_TRUE(privat.isOffTheRecord());
    oeffne({"a", "b"});
    ftabs->applyProfile(&privat);
    for (int i = 0; i < 2; ++i) {
        auto* view = qobject_cast<WebView*>(ftabs->widget(i));
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->page()->profile(), &privat);
    }
    // The views get new pages on the new profile, so their addresses have to be loaded again;
    // order and addresses must come out unchanged.
    EXPECT_TRUE(warte_bis([&] { return adressen() == QStringList{"/a", "/b"}; })) << adressen().join(',').toStdString();
    EXPECT_EQ(ftabs->newTab()->page()->profile(), &privat);

    while (ftabs->count() > 0) ftabs->closeTab(0);
    EXPECT_TRUE(ftabs->gib_geschlossene().isEmpty());
    EXPECT_FALSE(ftabs->recentlyClosedTabsAction()->isEnabled());
    // The pages go before their profile.
    ftabs.reset();
    // Objects released with deleteLater wait for the event loop. Sending these events here deletes
    // them before privat goes out of scope at the end of the test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(TabWidgetTest, CloseOtherTabsSchliesstHintenUndVorneOhneZuFragen)
{
    oeffne({"a", "b", "c", "d", "e"});
    // An index outside the tabs closes nothing; without that rule -1 would match no tab and all
    // five would close.
    ftabs->closeOtherTabs(-1);
    EXPECT_EQ(ftabs->count(), 5);
    ftabs->closeOtherTabs(2);
    EXPECT_EQ(adressen(), QStringList{"/c"});
    QStringList geschlossen;
    for (const QUrl& u : ftabs->gib_geschlossene()) geschlossen << u.path();
    // closed 4, 3, 1, 0: the newest first
    EXPECT_EQ(geschlossen, (QStringList{"/a", "/b", "/d", "/e"}));
    erwarte_im_gleichschritt();
}

TEST_F(TabWidgetTest, VerschiebenUndKlonenHaltenDieAdressfelderImGleichschritt)
{
    oeffne({"a", "b", "c"});
    // Moves the tab through the bar, as dragging does: a goes from index 0 to 2, and its address
    // field has to follow.
    ftabs->gib_tabbar()->moveTab(0, 2);
    EXPECT_EQ(adressen(), (QStringList{"/b", "/c", "/a"}));
    erwarte_im_gleichschritt();

    ftabs->setCurrentIndex(1);
    // The clone of tab 0 is appended at index 3 and loads /b on its own, hence the wait before its
    // address is compared.
    ftabs->cloneTab(0);
    EXPECT_EQ(ftabs->count(), 4);
    EXPECT_EQ(ftabs->currentIndex(), 1) << "the clone is not made current";
    EXPECT_TRUE(warte_bis([&] { return adressen().value(3) == QLatin1String("/b"); })) << adressen().join(',').toStdString();
    erwarte_im_gleichschritt();

    // Index 1 is c, so b, a and the cloned b remain.
    ftabs->closeTab(1);
    EXPECT_EQ(adressen(), (QStringList{"/b", "/a", "/b"}));
    erwarte_im_gleichschritt();
    EXPECT_EQ(ftabs->currentLineEdit(), ftabs->lineEditAt(ftabs->currentIndex()));
}

TEST_F(TabWidgetTest, NaechsterUndVorigerTabLaufenUmDenRand)
{
    oeffne({"a", "b", "c"});
    ftabs->setCurrentIndex(2);
    ftabs->nextTab();
    EXPECT_EQ(ftabs->currentIndex(), 0);
    ftabs->previousTab();
    EXPECT_EQ(ftabs->currentIndex(), 2);
    ftabs->previousTab();
    EXPECT_EQ(ftabs->currentIndex(), 1);
}

TEST_F(TabWidgetTest, StrgZifferWaehltDenTabDerZiffer)
{
    oeffne({"a", "b", "c"});
    const QList<QShortcut*>& kuerzel = ftabs->gib_tabbar()->gib_tabkuerzel();
    ASSERT_EQ(kuerzel.size(), 9);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(kuerzel[i]->key(), QKeySequence(QStringLiteral("Ctrl+%1").arg(i + 1)));
        EXPECT_EQ(kuerzel[i]->context(), Qt::WindowShortcut);
    }
    // Emits the shortcut's signal directly, which spares the test an active window and key events.
    // Entry i belongs to Ctrl+(i + 1), so entry 2 selects the third tab.
    emit kuerzel[2]->activated();
    EXPECT_EQ(ftabs->currentIndex(), 2);
    emit kuerzel[0]->activated();
    EXPECT_EQ(ftabs->currentIndex(), 0);
    emit kuerzel[4]->activated();
    EXPECT_EQ(ftabs->currentIndex(), 0) << "Ctrl+5 with three tabs changes nothing";
}

TEST_F(TabWidgetTest, KontextmenueDerTableiste)
{
    oeffne({"a", "b"});
    // The bar gets its final size only when shown, and the positions below are taken from that
    // layout.
    ftabs->show();
    TabBar* leiste = ftabs->gib_tabbar();
    const QPoint frei(leiste->width() - 2, leiste->height() / 2);
    // Makes sure that the point lies beside the tabs; over a tab the longer menu would be built.
    ASSERT_EQ(leiste->tabAt(frei), -1);
    std::unique_ptr<QMenu> leer(leiste->baue_kontextmenue(frei));
    EXPECT_EQ(browser_test::beschreibung(leer.get()), (QStringList{"New &Tab", "|", "Reload All Tabs"}));

    std::unique_ptr<QMenu> menu(leiste->baue_kontextmenue(leiste->tabRect(1).center()));
    EXPECT_EQ(browser_test::beschreibung(menu.get()),
              (QStringList{"New &Tab", "Clone Tab", "|", "&Close Tab", "Close &Other Tabs", "|", "Reload Tab",
                           "Mute tab", "Unmute tab", "Reload All Tabs"}));
    QSignalSpy andere(leiste, qOverload<int>(&TabBar::closeOtherTabs));
    QSignalSpy stumm(leiste, qOverload<int, bool>(&TabBar::muteTab));
    // Separators count as actions: index 4 is "Close &Other Tabs" and index 8 is "Unmute tab". The
    // menu was built over tab 1, so that is the index the signal carries.
    menu->actions().at(4)->trigger();
    menu->actions().at(8)->trigger();
    ASSERT_EQ(andere.count(), 1);
    EXPECT_EQ(andere.at(0).at(0).toInt(), 1);
    ASSERT_EQ(stumm.count(), 1);
    EXPECT_EQ(stumm.at(0).at(1).toBool(), false);
    // The menu's "Close Other Tabs" reaches the tab widget.
    EXPECT_EQ(adressen(), QStringList{"/b"});
}

TEST(TabBar, NurEinGeraderZugNachObenZiehtDieAdresse)
{
    struct Fall {
        int dx, dy;
        bool zieht;
    };
    // Negative dy points upwards. The drag needs more than 10 pixels up and at most 2 sideways:
    // (2, -11) counts, while (3, -11) is too slanted, (0, -10) too short and (0, 11) goes down.
    for (const Fall& f : {Fall{0, -11, true}, Fall{2, -11, true}, Fall{-2, -30, true}, Fall{3, -11, false},
                          Fall{-3, -11, false}, Fall{0, -10, false}, Fall{0, 11, false}, Fall{20, 0, false}})
        EXPECT_EQ(TabBar::ist_adressziehen(f.dx, f.dy), f.zieht) << f.dx << "," << f.dy;
}

TEST_F(TabWidgetTest, StummUndHoerbarImTiteltext)
{
    oeffne({"a", "b"});
    // Waits for the page's title first; otherwise the later comparison could still meet the text
    // shown during loading.
    ASSERT_TRUE(warte_bis([&] { return ftabs->tabText(1) == QLatin1String("b"); })) << ftabs->tabText(1).toStdString();
    ftabs->setCurrentIndex(1);
    // Index -1 stands for the current tab, which the line above has set to 1.
    ftabs->setAudioMutedForTab(-1, true);
    EXPECT_TRUE(warte_bis([&] { return ftabs->tabText(1) == QLatin1String("b (muted)"); }))
        << ftabs->tabText(1).toStdString();
    ftabs->setAudioMutedForTab(1, false);
    EXPECT_TRUE(warte_bis([&] { return ftabs->tabText(1) == QLatin1String("b"); }));
    ftabs->setAudioMutedForTab(7, true);  // out of range: nothing
}

TEST_F(TabWidgetTest, BilderDerTabsSindDa)
{
    // A file missing from the resources gives a null pixmap without any error, so it would
    // otherwise show only as an empty button.
    EXPECT_FALSE(QIcon(QStringLiteral(":addtab.png")).pixmap(16, 16).isNull());
    EXPECT_FALSE(QIcon(QStringLiteral(":loading.gif")).pixmap(16, 16).isNull());
    EXPECT_FALSE(ftabs->newTabAction()->icon().isNull());
    EXPECT_FALSE(ftabs->newTabAction()->isIconVisibleInMenu());
    EXPECT_EQ(ftabs->nextTabAction()->shortcuts().size(), 4);
}

TEST_F(TabWidgetTest, NachDemLadenOhneSeitensymbolKeinLadesymbolMehr)
{
    oeffne({"a"});
    ASSERT_TRUE(warte_bis([&] { return ftabs->tabText(0) == QLatin1String("a"); }));
    // Icons cannot be compared directly; rendering both at 16 by 16 makes their pixels comparable.
    const QImage laden = QIcon(QStringLiteral(":loading.gif")).pixmap(16, 16).toImage();
    EXPECT_TRUE(warte_bis([&] { return ftabs->tabIcon(0).pixmap(16, 16).toImage() != laden; }));
    // The page names no icon of its own, so the tab must end with the general fallback icon.
    EXPECT_EQ(ftabs->tabIcon(0).pixmap(16, 16).toImage(), BrowserApplication::fallbackIcon().pixmap(16, 16).toImage());
}

TEST_F(TabWidgetTest, SeiteSpeichernGehtNurNachDemDialogZuDenDownloads)
{
    oeffne({"a"});
    ASSERT_TRUE(warte_bis([&] { return ftabs->tabText(0) == QLatin1String("a"); }));
    DownloadManager* downloads = BrowserApplication::sharedDownloadManager();
    // The download manager is shared within the process and may already hold entries, so only the
    // difference from this count is checked.
    const int vorher = downloads->downloadsView->model()->rowCount();
    QTemporaryDir ordner;

    const QString ziel = ordner.filePath(QStringLiteral("a.mhtml"));
    bool annehmen = false;
    int dialoge = 0;
    // The timer answers the dialog from the event loop, so it also works while the dialog blocks
    // the code that opened it. An answered dialog is no longer visible and is not counted again.
    QTimer antwort;
    QObject::connect(&antwort, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<SavePageDialog*>(w);
            if (!dialog || !dialog->isVisible()) continue;
            ++dialoge;
            if (auto* pfad = dialog->findChild<QLineEdit*>(QStringLiteral("filePathLineEdit"))) pfad->setText(ziel);
            annehmen ? dialog->accept() : dialog->reject();
        }
    });
    antwort.start(10);

    // The page's own command, as its menu gives it.
    ftabs->currentWebView()->page()->triggerAction(QWebEnginePage::SavePage);
    ASSERT_TRUE(warte_bis([&] { return dialoge == 1; }));
    // Leaves time for a download that would wrongly start after the cancel; checking at once could
    // miss it.
    QTest::qWait(300);
    EXPECT_EQ(downloads->downloadsView->model()->rowCount(), vorher) << "a cancelled save is never listed";
    EXPECT_FALSE(QFile::exists(ziel)) << QFileInfo(ziel).size();

    // The timer's lambda holds this variable by reference, so the next dialog is accepted without
    // a new connection.
    annehmen = true;
    ftabs->currentWebView()->page()->triggerAction(QWebEnginePage::SavePage);
    ASSERT_TRUE(warte_bis([&] { return dialoge == 2; }));
    EXPECT_EQ(downloads->downloadsView->model()->rowCount(), vorher + 1);
    // The entry is listed as soon as the dialog is accepted, but the file is written afterwards,
    // so its size is polled.
    EXPECT_TRUE(warte_bis([&] { return QFileInfo(ziel).size() > 0; }));
}
