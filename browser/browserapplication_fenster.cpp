// The operations of the browser's application level that work on its main
// windows.
#include "browser/browserapplication.h"

#include "browser/browsermainwindow.h"
#include "browser/csurfpaneapp.h"
#include "browser/tabwidget.h"
#include "browser/webpage.h"
#include "browser/webview.h"

#include <QSettings>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>

namespace {

// The name under which injectUserStyleSheet finds its earlier script again in a profile.
const QString STIL_SKRIPT = QStringLiteral("userStyleSheet");

// The list is declared with QMainWindow; the unchecked cast holds because newMainWindow puts
// BrowserMainWindows into it.
BrowserMainWindow* als_hauptfenster(QMainWindow* fenster)
{
    return static_cast<BrowserMainWindow*>(fenster);
}

// The main window that shows the page, or the front one.
BrowserMainWindow* hauptfenster_von(QWebEnginePage* seite)
{
    // A page may have no view, or its view may sit in a window of another kind; the cast then
    // gives null and the front window is used.
    if (seite && seite->view()) {
        if (auto* fenster = qobject_cast<BrowserMainWindow*>(seite->view()->window())) return fenster;
    }
    return BrowserApplication::frontMainWindow();
}

}  // namespace

BrowserMainWindow* BrowserApplication::newMainWindow()
{
    auto* fenster = new BrowserMainWindow;
    // A window opened during private browsing browses privately, too.
    if (isPrivateBrowsing()) fenster->tabs()->applyProfile(gib_privates_profil());
    // The window's constructor has already opened a first tab, so the profile above reaches that
    // one too. Prepending keeps the list newest first, which frontMainWindow relies on.
    BrowserZustand::gib_instanz()->ffenster.prepend(fenster);
    fenster->show();
    return fenster;
}

void BrowserApplication::dropClosedWindows()
{
    QList<QPointer<QMainWindow>>& liste = BrowserZustand::gib_instanz()->ffenster;
    // Goes backwards, so that a removal does not shift entries still to be checked. An entry turns
    // null when its window is deleted, so a closed window waiting for its deferred deletion still
    // counts as open.
    for (int i = liste.size() - 1; i >= 0; --i) {
        if (liste.at(i).isNull()) liste.removeAt(i);
    }
}

QList<BrowserMainWindow*> BrowserApplication::openMainWindows()
{
    dropClosedWindows();
    QList<BrowserMainWindow*> liste;
    for (const QPointer<QMainWindow>& fenster : qAsConst(BrowserZustand::gib_instanz()->ffenster))
        liste.append(als_hauptfenster(fenster.data()));
    return liste;
}

BrowserMainWindow* BrowserApplication::frontMainWindow()
{
    dropClosedWindows();
    BrowserZustand* zustand = BrowserZustand::gib_instanz();
    // "Front" means the newest window, not the one with the focus. The result is never null, but
    // the call may open a window.
    if (zustand->ffenster.isEmpty()) return newMainWindow();
    return als_hauptfenster(zustand->ffenster.first().data());
}

void BrowserApplication::setPrivateBrowsing(bool privateBrowsing)
{
    BrowserZustand* zustand = BrowserZustand::gib_instanz();
    // Setting the same value again reloads nothing and sends no signal.
    if (zustand->fprivat == privateBrowsing) return;
    zustand->fprivat = privateBrowsing;
    if (privateBrowsing) {
        // A profile made without a storage name is off the record. It is made at the first switch
        // and used again by later ones; the state object owns it.
        if (!zustand->fprivates_profil) zustand->fprivates_profil = new QWebEngineProfile(zustand);
        for (BrowserMainWindow* fenster : openMainWindows()) fenster->tabs()->applyProfile(zustand->fprivates_profil);
    } else {
        for (BrowserMainWindow* fenster : openMainWindows()) {
            fenster->tabs()->applyProfile(QWebEngineProfile::defaultProfile());
            fenster->loesche_letzten_suchtext();
            fenster->tabs()->clearTabHistory();
        }
    }
    // Sent last, so that receivers find the flag and the open windows' profiles already switched.
    emit zustand->privateBrowsingChanged(privateBrowsing);
}

void BrowserApplication::storeSession()
{
    // The session stored before private browsing began stays in the settings untouched.
    if (isPrivateBrowsing()) return;
    QList<QByteArray> fenster;
    for (BrowserMainWindow* f : openMainWindows()) fenster.append(f->saveWindowState(true));
    QSettings settings;
    settings.beginGroup(QStringLiteral("sessions"));
    settings.setValue(QStringLiteral("lastSession"), schreibe_sitzung(fenster));
    settings.endGroup();
}

void BrowserApplication::restoreLastSession()
{
    restoreSession(BrowserZustand::gib_instanz()->fletzte_sitzung);
}

void BrowserApplication::restoreSession(const QByteArray& sitzung)
{
    for (const QByteArray& zustand : lies_sitzung(sitzung)) {
        BrowserMainWindow* fenster = nullptr;
        // Asked anew for each record. With one blank window and two records, the first fills that
        // window; once it shows a page, the second record gets a window of its own.
        const QList<BrowserMainWindow*> offen = openMainWindows();
        if (offen.size() == 1 && offen.first()->tabs()->count() == 1) {
            // A window with one empty tab takes the first record.
            auto* view = qobject_cast<WebView*>(offen.first()->tabs()->widget(0));
            if (!view || view->gib_url().isEmpty()) fenster = offen.first();
        }
        if (!fenster) fenster = newMainWindow();
        // A null or unreadable record is refused, and the window then keeps its default state.
        fenster->restoreWindowState(zustand);
    }
}

void BrowserApplication::openUrl(const QUrl& url)
{
    frontMainWindow()->loadPage(url.toString());
}

void BrowserApplication::reapplyWebSettings()
{
    if (CSurfPaneApp* eingebettet = CSurfPaneApp::gib_instanz(false))
        eingebettet->lade_einstellungen();
    else
        applyWebSettings();
}

void BrowserApplication::applyWebSettings()
{
    CSurfPaneApp::wende_einstellungen_an();
    QSettings settings;
    const QString stil = settings.value(QStringLiteral("websettings/userStyleSheet")).toString();
    injectUserStyleSheet(QWebEngineProfile::defaultProfile(), stil, frontMainWindow());
}

void BrowserApplication::injectUserStyleSheet(QWebEngineProfile* profile, const QString& styleSheet,
                                              BrowserMainWindow* window)
{
    QWebEngineScriptCollection* skripte = profile->scripts();
    const QList<QWebEngineScript> gefunden = skripte->findScripts(STIL_SKRIPT);
    QWebEngineScript skript;
    if (!gefunden.isEmpty()) {
        skript = gefunden.first();
        // The old scripts go before the new one comes, as the collection would otherwise run both.
        // The first one found is reused with its settings; only its source changes.
        for (const QWebEngineScript& alt : gefunden) skripte->remove(alt);
    } else {
        skript.setName(STIL_SKRIPT);
        skript.setInjectionPoint(QWebEngineScript::DocumentReady);
        skript.setRunsOnSubFrames(true);
        skript.setWorldId(QWebEngineScript::ApplicationWorld);
    }
    const QString quelltext = userStyleSheetScript(styleSheet);
    // An empty style sheet still gets a script, which empties the style element that an earlier
    // one filled.
    skript.setSourceCode(quelltext);
    skripte->insert(skript);
    // The profile's script works on pages loaded from now on; this call serves the open ones. It
    // is queued and finds the slot by name, so runScriptOnOpenViews must keep its name and its
    // single QString.
    if (window) QMetaObject::invokeMethod(window, "runScriptOnOpenViews", Qt::QueuedConnection, Q_ARG(QString, quelltext));
}

WebView* BrowserApplication::oeffne_fenster(WebPage* quelle, QWebEnginePage::WebWindowType art)
{
    // Only WebBrowserWindow gets a new main window, whose constructor has already made the tab
    // returned here. Tabs, background tabs and dialogs all go into an existing tab bar; newTab
    // gets false for the background kind.
    if (art == QWebEnginePage::WebBrowserWindow) return newMainWindow()->tabs()->currentWebView();
    TabWidget* tabs = hauptfenster_von(quelle)->tabs();
    if (WebView* view = tabs->newTab(art != QWebEnginePage::WebBrowserBackgroundTab)) return view;
    // The tab widget had no tab: its placeholder becomes the page's tab.
    return tabs->currentWebView();
}
