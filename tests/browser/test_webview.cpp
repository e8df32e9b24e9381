// The browser's page and view on the real engine, pages from a loopback
// server: loading and progress, the program page and its icon, permission
// bars, mouse records, new windows and certificate decisions.
#include "browser/browsersymbole.h"
#include "browser/featurepermissionbar.h"
#include "browser/popupwindow.h"
#include "browser/webpage.h"
#include "browser/webview.h"
#include "tests/browser/test_webview_seiten.h"
#include "tests/support/boxantworten.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QWebEngineCertificateError>
#include "tests/support/qtry_gtest.h"

using orvesta::test::CSeitenServer;

namespace {

// Exercises the browser's view and page on the real engine, with HTML served by CSeitenServer on
// the loopback interface. Tests that load pages wait for the engine's asynchronous results through
// signal spies or warte, often taking the title set here as the sign of arrival; others emit page
// signals or send events by hand and need no server. Profiles are declared before the views whose
// pages use them, so that they outlive those pages. Pop-ups are found among the top-level windows
// and held by QPointer, because they delete themselves on closing. The window opener and the
// message handler are global and are reset by the tests that set them.
QByteArray seite(const QByteArray& titel, const QByteArray& rumpf = QByteArray())
{
    return "<html><head><title>" + titel + "</title></head><body>" + rumpf + "</body></html>";
}

// Makes certificateError callable from a test, so that errors can be handed in directly without a
// server that has a bad certificate.
class OffeneSeite : public WebPage {
public:
    using WebPage::certificateError;
    using WebPage::WebPage;
};

// Hidden windows are included too, so a pop-up counts from its creation and until its deletion,
// not just while it is on screen.
template <class T>
QList<T*> fenster()
{
    QList<T*> liste;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = qobject_cast<T*>(w)) liste << t;
    return liste;
}

// A shown view with a program page on profil that loads url.
std::unique_ptr<WebView> zeige_mit_seite(QWebEngineProfile& profil, const QUrl& url)
{
    auto view = std::make_unique<WebView>();
    // The page is set before the load, so the load and any window it opens go through WebPage and
    // profil instead of the engine's default page.
    view->setze_page(new WebPage(&profil, view.get()));
    view->show();
    view->lade_url(url);
    return view;
}

// Runs the event loop in small steps until bedingung holds or 30 s passed.
template <class F>
bool warte(F bedingung)
{
    QDeadlineTimer frist(30000);
    while (!bedingung()) {
        if (frist.hasExpired()) return false;
        QTest::qWait(20);
    }
    return true;
}

// The one pop-up window once it shows titel.
QPointer<PopupWindow> warte_auf_popup(const QString& titel)
{
    // Exactly one pop-up must exist; one left over from an earlier test would make the count 2 and
    // end in a null result.
    if (!warte([] { return fenster<PopupWindow>().size() == 1; })) return nullptr;
    QPointer<PopupWindow> popup = fenster<PopupWindow>().first();
    // The outcome is not passed on: a pop-up that vanishes ends the wait and is returned as null,
    // and one whose title never matches is returned as it is. Callers therefore check the pointer
    // and then the title.
    warte([&] { return !popup || popup->windowTitle() == titel; });
    return popup;
}

}  // namespace

TEST(WebView, LaedtEineSeiteUndSetztDenFortschrittZurueck)
{
    CSeitenServer server;
    server.setze("/eins", seite("Eins"));
    server.setze("/zwei", seite("Zwei"));
    WebView view;
    view.resize(400, 300);
    view.show();
    EXPECT_EQ(view.gib_fortschritt(), 0);
    EXPECT_TRUE(view.gib_url().isEmpty());
    EXPECT_TRUE(view.gib_statustext().isEmpty());
    // A fresh view runs on the engine's default page, which is not a WebPage, so the result is
    // null.
    EXPECT_EQ(view.gib_webpage(), nullptr);

    // The spies are set up before the load so that no early signal is missed.
    QSignalSpy fertig(&view, &QWebEngineView::loadFinished);
    QSignalSpy zurueck(&view, &WebView::backwardAvailable);
    QSignalSpy fortschritt(&view, &QWebEngineView::loadProgress);
    const QUrl eins = server.url(QStringLiteral("/eins"));
    view.lade_url(eins);
    // The address is already the requested one while the load is still under way.
    EXPECT_EQ(view.gib_url(), eins);
    ASSERT_TRUE(fertig.wait(30000));
    // The title may arrive after loadFinished, hence a wait of its own.
    QTRY_COMPARE_WITH_TIMEOUT(view.title(), QStringLiteral("Eins"), 10000);
    EXPECT_EQ(view.gib_url(), eins);
    // Progress is back at 0 after the load, and the next check makes sure that it was reported in
    // between.
    EXPECT_EQ(view.gib_fortschritt(), 0);
    EXPECT_GT(fortschritt.count(), 0);
    ASSERT_GE(zurueck.count(), 1);
    // The first page has nothing to go back to; after the second load the last report has to be
    // true.
    EXPECT_FALSE(zurueck.last().at(0).toBool());

    view.lade_url(server.url(QStringLiteral("/zwei")));
    QTRY_COMPARE_WITH_TIMEOUT(view.title(), QStringLiteral("Zwei"), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!zurueck.isEmpty() && zurueck.last().at(0).toBool(), 10000);
}

TEST(WebView, NeueProgrammseiteErsetztDieAlteUndLiefertDasStandardsymbol)
{
    QWebEngineProfile profil;
    WebView view;
    QPointer<WebPage> alt = new WebPage(&profil, &view);
    view.setze_page(alt);
    auto* neu = new WebPage(&profil, &view);
    view.setze_page(neu);
    EXPECT_EQ(view.page(), neu);
    EXPECT_EQ(view.gib_webpage(), neu);
    // Replacing a program page deletes the old one, and the wait allows for a deletion deferred to
    // the event loop.
    QTRY_VERIFY_WITH_TIMEOUT(alt.isNull(), 2000);

    QSignalSpy symbole(&view, &QWebEngineView::iconChanged);
    // The signal is emitted by hand with a null icon, and the view must pass on the standard icon
    // in its place.
    emit neu->iconChanged(QIcon());
    ASSERT_EQ(symbole.count(), 1);
    const QIcon standard = symbole.at(0).at(0).value<QIcon>();
    ASSERT_FALSE(standard.isNull());
    // QIcon has no comparison, so both icons are rendered at the same size and their images
    // compared.
    EXPECT_EQ(standard.pixmap(16, 16).toImage(), browser_standard_icon().pixmap(16, 16).toImage());

    QPixmap rot(16, 16);
    rot.fill(Qt::red);
    emit neu->iconChanged(QIcon(rot));
    ASSERT_EQ(symbole.count(), 2);
    // A real icon goes through unreplaced; one pixel of the all-red picture is enough to tell.
    EXPECT_EQ(symbole.at(1).at(0).value<QIcon>().pixmap(16, 16).toImage().pixelColor(3, 3), QColor(Qt::red));
}

TEST(WebView, JedeBerechtigungsfrageBekommtEineLeisteBisZumNaechstenLaden)
{
    QWebEngineProfile profil;
    WebView view;
    view.resize(800, 400);
    auto* page = new WebPage(&profil, &view);
    view.setze_page(page);
    const QUrl herkunft(QStringLiteral("https://karte.example"));
    // Emitting the signals directly needs neither a page nor a network, and the bars must exist as
    // soon as the calls return.
    emit page->featurePermissionRequested(herkunft, QWebEnginePage::Geolocation);
    emit page->featurePermissionRequested(herkunft, QWebEnginePage::Notifications);
    const QList<FeaturePermissionBar*> leisten = view.findChildren<FeaturePermissionBar*>();
    // The second question adds a bar and does not replace the first.
    ASSERT_EQ(leisten.size(), 2);
    EXPECT_TRUE(leisten.at(0)->isVisible() || !view.isVisible());
    QPointer<FeaturePermissionBar> erste = leisten.at(0), zweite = leisten.at(1);
    emit page->loadStarted();
    QTRY_VERIFY_WITH_TIMEOUT(erste.isNull() && zweite.isNull(), 2000);

    // A view on the engine's default page asks nothing.
    WebView ohne;
    emit ohne.page()->featurePermissionRequested(herkunft, QWebEnginePage::Geolocation);
    EXPECT_TRUE(ohne.findChildren<FeaturePermissionBar*>().isEmpty());
}

TEST(WebView, MausdruckWirdInDerProgrammseiteGemerkt)
{
    QWebEngineProfile profil;
    WebView view;
    auto* page = new WebPage(&profil, &view);
    view.setze_page(page);
    // The middle button triggers the event while the left one is held as well. The page must
    // record the whole set of held buttons, so the check below expects both.
    QMouseEvent druck(QEvent::MouseButtonPress, QPointF(5, 5), Qt::MiddleButton, Qt::MiddleButton | Qt::LeftButton,
                      Qt::ControlModifier);
    QApplication::sendEvent(&view, &druck);
    EXPECT_EQ(page->gib_maustasten(), Qt::MiddleButton | Qt::LeftButton);
    EXPECT_EQ(page->gib_tastenmodifikatoren(), Qt::ControlModifier);
    QMouseEvent los(QEvent::MouseButtonRelease, QPointF(5, 5), Qt::MiddleButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&view, &los);

    WebView ohne;
    // Without a program page there is nowhere to record the buttons; the view must still take both
    // events.
    QApplication::sendEvent(&ohne, &druck);
    QApplication::sendEvent(&ohne, &los);
    EXPECT_EQ(ohne.gib_webpage(), nullptr);
}

TEST(WebView, MittelklickFolgtNurEinerAdresseMitSchema)
{
    // The refused texts have no scheme, are empty, have an unclosed bracket in the host or carry a
    // script, whatever its capitals. All of them give an empty address, whose text equals a null
    // QString.
    const std::vector<std::pair<QString, QString>> faelle = {
        {QStringLiteral("https://example.org/a?b=1"), QStringLiteral("https://example.org/a?b=1")},
        {QStringLiteral("file:///tmp/x.html"), QStringLiteral("file:///tmp/x.html")},
        {QStringLiteral("example.org/ohne"), QString()},
        {QString(), QString()},
        {QStringLiteral("http://[::1"), QString()},
        {QStringLiteral("javascript:alert(1)"), QString()},
        {QStringLiteral("JavaScript:alert(1)"), QString()},
    };
    for (const auto& [text, ziel] : faelle)
        EXPECT_EQ(WebView::auswahl_als_adresse(text).toString(), ziel) << text.toStdString();
}

TEST(WebView, DialogfensterFolgtAdresseUndTitelUndSchliesstAufWunschDerSeite)
{
    CSeitenServer server;
    // The size in the third argument makes the engine ask for a dialog window instead of a tab.
    // The pop-up's page closes itself after 1.5 s, which leaves time for the checks before it
    // goes.
    server.setze("/oeffner", seite("Oeffner", "<script>window.open('/popup', 'p', 'width=320,height=240');</script>"));
    server.setze("/popup", seite("Kleines Fenster", "<script>setTimeout(function() { window.close(); }, 1500);</script>"));
    QWebEngineProfile profil;
    const auto view = zeige_mit_seite(profil, server.url(QStringLiteral("/oeffner")));
    QPointer<PopupWindow> popup = warte_auf_popup(QStringLiteral("Kleines Fenster"));
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->testAttribute(Qt::WA_DeleteOnClose));
    // The pop-up shares the opener's profile and with it cookies and other session data.
    EXPECT_EQ(popup->gib_page()->profile(), &profil);
    EXPECT_EQ(popup->windowTitle(), QStringLiteral("Kleines Fenster"));
    EXPECT_EQ(popup->findChild<QLineEdit*>()->text(), server.url(QStringLiteral("/popup")).toDisplayString());
    // The test never closes the window: the page's own window.close must do so, and
    // WA_DeleteOnClose then deletes it.
    QTRY_VERIFY_WITH_TIMEOUT(popup.isNull(), 30000);
}

TEST(WebView, TabWuenscheGehenAnDenFensteroeffner)
{
    CSeitenServer server;
    // Without a size the same call asks for a tab.
    server.setze("/oeffner", seite("Oeffner", "<script>window.open('/ziel');</script>"));
    server.setze("/ziel", seite("Ziel"));
    QWebEngineProfile profil;
    QList<QWebEnginePage::WebWindowType> arten;
    std::unique_ptr<WebView> tab;
    // The callback supplies the view that takes the new page, while tab keeps ownership. It refers
    // to tab and arten by reference, so it must be taken back before these locals end.
    WebPage::setze_fenster_oeffner([&](WebPage* quelle, QWebEnginePage::WebWindowType art) {
        arten << art;
        tab = std::make_unique<WebView>();
        tab->setze_page(new WebPage(quelle->profile(), tab.get()));
        return tab.get();
    });
    EXPECT_TRUE(WebPage::ist_fenster_oeffner_gesetzt());
    {
        // The inner scope destroys this opener view, so the second half starts from a fresh one.
        const auto view = zeige_mit_seite(profil, server.url(QStringLiteral("/oeffner")));
        QTRY_VERIFY_WITH_TIMEOUT(tab && tab->title() == QStringLiteral("Ziel"), 30000);
    }
    // Taken back before the first ASSERT, which could otherwise leave the function with a callback
    // that refers to dead locals.
    WebPage::setze_fenster_oeffner(nullptr);
    ASSERT_EQ(arten.size(), 1);
    EXPECT_EQ(arten.first(), QWebEnginePage::WebBrowserTab);
    EXPECT_TRUE(fenster<PopupWindow>().isEmpty());
    tab.reset();

    // Without the tabbed browser the tab opens in a pop-up window.
    EXPECT_FALSE(WebPage::ist_fenster_oeffner_gesetzt());
    const auto view = zeige_mit_seite(profil, server.url(QStringLiteral("/oeffner")));
    QPointer<PopupWindow> popup = warte_auf_popup(QStringLiteral("Ziel"));
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->windowTitle(), QStringLiteral("Ziel"));
    popup->close();
    QTRY_VERIFY_WITH_TIMEOUT(popup.isNull(), 5000);
}

TEST(WebView, ZertifikatsfehlerFragtOderWeistAb)
{
    QWebEngineProfile profil;
    WebView view;
    auto* page = new OffeneSeite(&profil, &view);
    view.setze_page(page);
    const QUrl adresse(QStringLiteral("https://selbst.example/"));
    orvesta::test::CBoxAntworten boxen;

    // Sets the button that answers the following message boxes. The result of certificateError is
    // then the user's decision: true goes on despite the error.
    boxen.setze_knopf(QStringLiteral("&Yes"));
    EXPECT_TRUE(page->certificateError(QWebEngineCertificateError(-202, adresse, true, QStringLiteral("Unbekannte Stelle"))));
    boxen.setze_knopf(QStringLiteral("&No"));
    EXPECT_FALSE(page->certificateError(QWebEngineCertificateError(-202, adresse, true, QStringLiteral("Unbekannte Stelle"))));
    // One box per call, with the error's description as text and the address as title.
    ASSERT_EQ(boxen.texte().size(), 2);
    EXPECT_EQ(boxen.texte().at(0), QStringLiteral("Unbekannte Stelle"));
    EXPECT_EQ(boxen.titel().at(0), adresse.toDisplayString());

    // Not overridable: told, never passed, even with Yes at hand.
    boxen.setze_knopf(QStringLiteral("&Yes"));
    EXPECT_FALSE(page->certificateError(QWebEngineCertificateError(-200, adresse, false, QStringLiteral("Widerrufen"))));
    // The count rises from 2 to 3, so the user is informed even though there is nothing to decide.
    ASSERT_EQ(boxen.texte().size(), 3);
    EXPECT_EQ(boxen.titel().at(2), QStringLiteral("Certificate Error"));
    EXPECT_EQ(boxen.texte().at(2), QStringLiteral("Widerrufen"));
}

TEST(WebView, KontextmenueEinesLinks)
{
    CSeitenServer server;
    // The large block-level link makes sure that a click at 20, 25 lands on it.
    server.setze("/links", seite("Links", "<a id='l' href='/ziel' style='display:block;font-size:40px'>Ziel</a>"));
    QWebEngineProfile profil;
    WebView view;
    view.setze_page(new WebPage(&profil, &view));
    view.resize(400, 300);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QSignalSpy fertig(&view, &QWebEngineView::loadFinished);
    view.lade_url(server.url(QStringLiteral("/links")));
    ASSERT_TRUE(fertig.wait(30000));
    // The engine draws and takes input in a child widget reached as the focus proxy; a click sent
    // to the view itself would miss the page.
    QWidget* ziel = view.focusProxy();
    ASSERT_TRUE(ziel);
    QMenu* menue = nullptr;
    // The engine may not answer clicks right after loading. Each click is followed by up to 20
    // looks 50 ms apart, about one second, and there are at most 20 clicks.
    for (int versuch = 0; versuch < 20 && !menue; ++versuch) {
        QTest::mouseClick(ziel, Qt::RightButton, Qt::NoModifier, QPoint(20, 25));
        for (int i = 0; i < 20 && !menue; ++i) {
            QTest::qWait(50);
            menue = view.findChild<QMenu*>();
        }
    }
    ASSERT_TRUE(menue);
    QList<QAction*> aktionen = menue->actions();
    // pageAction returns the same object for the same action on every call, so pointers can be
    // compared. The null entry stands for the separator.
    const QList<QAction*> erwartet = {view.pageAction(QWebEnginePage::OpenLinkInThisWindow),
                                      view.pageAction(QWebEnginePage::OpenLinkInNewWindow),
                                      view.pageAction(QWebEnginePage::OpenLinkInNewBackgroundTab),
                                      nullptr,
                                      view.pageAction(QWebEnginePage::DownloadLinkToDisk),
                                      view.pageAction(QWebEnginePage::CopyLinkToClipboard),
                                      view.pageAction(QWebEnginePage::SavePage)};
    ASSERT_EQ(aktionen.size(), erwartet.size());
    for (int i = 0; i < erwartet.size(); ++i) {
        if (erwartet.at(i))
            EXPECT_EQ(aktionen.at(i), erwartet.at(i)) << i;
        else
            EXPECT_TRUE(aktionen.at(i)->isSeparator()) << i;
    }
    EXPECT_TRUE(menue->testAttribute(Qt::WA_DeleteOnClose));
    menue->close();
}

namespace {

QStringList* gmeldungen = nullptr;

// Keeps info messages and drops the rest while it is installed. The pointer above links it to the
// test's list.
void sammle_meldung(QtMsgType art, const QMessageLogContext&, const QString& text)
{
    if (gmeldungen && art == QtInfoMsg) *gmeldungen << text;
}

}  // namespace

TEST(WebView, BeendeterRenderprozessWirdGemeldetUndNeuGeladen)
{
    CSeitenServer server;
    server.setze("/seite", seite("Seite"));
    WebView view;
    view.show();
    QSignalSpy fertig(&view, &QWebEngineView::loadFinished);
    view.lade_url(server.url(QStringLiteral("/seite")));
    ASSERT_TRUE(fertig.wait(30000));
    QStringList meldungen;
    gmeldungen = &meldungen;
    const QtMessageHandler vorher = qInstallMessageHandler(sammle_meldung);
    QSignalSpy beendet(&view, &QWebEngineView::renderProcessTerminated);
    QSignalSpy gestartet(&view, &QWebEngineView::loadStarted);
    // This special address of the engine ends the render process on purpose.
    view.load(QUrl(QStringLiteral("chrome://kill")));
    const bool ende = warte([&] { return !beendet.isEmpty(); });
    // Skips the second wait of up to 30 s if the process never ended. Both outcomes are stored
    // first, so that the handler and the pointer are reset before an ASSERT can leave the
    // function.
    const bool neu = ende && warte([&] { return !gestartet.isEmpty(); });
    qInstallMessageHandler(vorher);
    gmeldungen = nullptr;
    ASSERT_TRUE(ende);
    EXPECT_TRUE(neu);
    // Must be fatal, because first() below is not allowed on an empty list.
    ASSERT_FALSE(meldungen.isEmpty());
    EXPECT_TRUE(meldungen.first().startsWith(QStringLiteral("Render process exited with code"))) << meldungen.first().toStdString();
    // How the end of the process is classified can vary, so three endings are accepted.
    EXPECT_TRUE(meldungen.first().endsWith(QStringLiteral("(killed)")) || meldungen.first().endsWith(QStringLiteral("(crashed)")) ||
                meldungen.first().endsWith(QStringLiteral("(abnormal exit)")))
        << meldungen.first().toStdString();
}
