// The tabbed browser's application level: the list of main windows, the
// stored session, private browsing with its off-the-record profile, the web
// settings applied to the engine, the shared download and bookmarks
// managers and the opener of new tabs and windows for pages.
//
// No program constructs a BrowserApplication: inside the desktop program
// the browser runs beside the program's own application object, with
// CSurfPaneApp as the browser's application object. All state therefore
// lives in one process-wide BrowserZustand, and every operation is a static
// member that works with or without a BrowserApplication.
#pragma once

#include <QApplication>
#include <QByteArray>
#include <QIcon>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QUrl>
#include <QWebEnginePage>

class BookmarksManager;
class BrowserMainWindow;
class DownloadManager;
class QWebEngineProfile;
class WebPage;
class WebView;

// The process-wide state of the tabbed browser; made on first use, gone
// when the program quits (windows first, then the managers and profile).
class BrowserZustand : public QObject {
    Q_OBJECT
signals:
    void privateBrowsingChanged(bool privateBrowsing);

public:
    static BrowserZustand* gib_instanz();
    ~BrowserZustand() override;

private:
    friend class BrowserApplication;
    BrowserZustand();

    // The BrowserMainWindows, newest first.
    QList<QPointer<QMainWindow>> ffenster;
    // "sessions"/"lastSession" as it was when the state was made.
    QByteArray fletzte_sitzung;
    QWebEngineProfile* fprivates_profil = nullptr;
    bool fprivat = false;
    QIcon fstandard_icon;
    QPointer<DownloadManager> fdownloadmanager;
    bool feigener_downloadmanager = false;
    BookmarksManager* fbookmarksmanager = nullptr;
};

class BrowserApplication : public QApplication {
    Q_OBJECT
public:
    BrowserApplication(int& argc, char** argv);
    ~BrowserApplication() override;

    // CSurfPaneApp when it exists, else the process's application object.
    static QObject* current();
    // Emits privateBrowsingChanged.
    static BrowserZustand* zustand() { return BrowserZustand::gib_instanz(); }

    // CSurfPaneApp's manager when that exists, else one of our own.
    static DownloadManager* sharedDownloadManager();
    static BookmarksManager* sharedBookmarksManager();
    static BookmarksManager* bookmarksManager() { return sharedBookmarksManager(); }

    // After the settings dialog saved: CSurfPaneApp's settings load when it
    // exists, else applyWebSettings.
    static void reapplyWebSettings();
    // Engine settings, default profile, proxy and the user style sheet
    // (which needs a main window: one is opened when none is).
    static void applyWebSettings();
    // The user style sheet in every page of profile from now on, and at
    // once in the open tabs of window (may be none).
    static void injectUserStyleSheet(QWebEngineProfile* profile, const QString& styleSheet,
                                     BrowserMainWindow* window);
    // The script that puts styleSheet into a page; the text is a JSON
    // string inside it, so no character of it ends the script's string.
    static QString userStyleSheetScript(const QString& styleSheet);

    static QString aboutText();

    static BrowserMainWindow* newMainWindow();
    // The newest open window; a new one when none is open.
    static BrowserMainWindow* frontMainWindow();
    static BrowserMainWindow* gib_hauptfenster() { return frontMainWindow(); }
    // Newest first.
    static QList<BrowserMainWindow*> openMainWindows();
    static void dropClosedWindows();

    static QIcon fallbackIcon();
    static QIcon gib_standard_icon() { return fallbackIcon(); }
    static QIcon iconForUrl(const QUrl& url);

    static bool isPrivateBrowsing();
    static bool ist_privat() { return isPrivateBrowsing(); }
    static void setPrivateBrowsing(bool privateBrowsing);
    // The off-the-record profile; none before private browsing was on.
    static QWebEngineProfile* gib_privates_profil();

    // The open windows with their tabs into "sessions"/"lastSession";
    // nothing while private browsing is on.
    static void storeSession();
    // The session read when the browser started, into the open window
    // when that is one with a single empty tab, else into new windows.
    static void restoreLastSession();
    static void restoreSession(const QByteArray& sitzung);
    // The stored session's bytes: window count, then one record per window
    // (a null record is written with the length 0xFFFFFFFF).
    static QByteArray schreibe_sitzung(const QList<QByteArray>& fenster);
    // The records of a stored session; stops at the end of the bytes.
    static QList<QByteArray> lies_sitzung(const QByteArray& sitzung);

    static void openUrl(const QUrl& url);

    // The opener of tabs and windows that pages ask for (WebPage's window
    // opener): a tab in the page's main window or the front one, or a new
    // main window.
    static WebView* oeffne_fenster(WebPage* quelle, QWebEnginePage::WebWindowType art);
};
