// The tabbed browser's top-level window: menus, navigation and bookmarks
// bars, the tab widget and a status bar; its state (size, bars, tabs) as
// bytes for the session and the default state of new windows.
#pragma once

#include <QIcon>
#include <QMainWindow>
#include <QPointer>
#include <QUrl>

class AutoSaver;
class BookmarksToolBar;
class ChaseWidget;
class QAction;
class QMenu;
class TabWidget;
class ToolbarSearch;
class WebView;

class BrowserMainWindow : public QMainWindow {
    Q_OBJECT
public:
    // Marker and version at the head of a window state.
    static constexpr qint32 FENSTERZUSTAND_MARKE = 0xBA;
    static constexpr qint32 FENSTERZUSTAND_VERSION = 2;

    explicit BrowserMainWindow(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~BrowserMainWindow() override;

    QSize sizeHint() const override;

    TabWidget* tabs() const { return ftab_widget; }
    // The current tab's view; none while the first tab is a placeholder.
    WebView* currentView() const;
    TabWidget* gib_tabwidget() const { return tabs(); }
    WebView* gib_aktuellen_tab() const { return currentView(); }

    QByteArray saveWindowState(bool withTabs = true) const;
    // False, and nothing changed, for a state of another marker or version;
    // else the tab widget's verdict on the tab state.
    bool restoreWindowState(const QByteArray& state);

    // The text of the last accepted Find; cleared by the application when
    // private browsing ends.
    QString gib_letzten_suchtext() const { return flast_search; }
    void loesche_letzten_suchtext() { flast_search.clear(); }

    // The View menu's toggles of the navigation, bookmarks and status bars.
    QAction* gib_toolbar_schalter() const { return fview_toolbar; }
    QAction* gib_lesezeichenleiste_schalter() const { return fview_bookmarks_bar; }
    QAction* gib_statusleiste_schalter() const { return fview_statusbar; }
    QToolBar* gib_navigationsleiste() const { return fnavigation_bar; }
    BookmarksToolBar* gib_lesezeichenleiste() const { return fbookmarks_toolbar; }
    // True while a PDF print waits for its bytes.
    bool ist_pdf_druck_offen() const { return !fprinter_output.isEmpty(); }

public slots:
    void loadPage(const QString& url);
    void slotHome();

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    void save();

    void slotLoadProgress(int progress);
    void slotUpdateStatusbar(const QString& string);
    void slotUpdateWindowTitle(const QString& title = QString());

    void loadUrl(const QUrl& url);
    void slotPreferences();

    void slotFileNew();
    void slotFileOpen();
    void slotFilePrintPreview();
    void slotFilePrint();
    void slotFilePrintToPDF();
    void slotPrivateBrowsing();
    void slotFileSaveAs();
    void slotEditFind();
    void slotEditFindNext();
    void slotEditFindPrevious();
    void slotShowBookmarksDialog();
    void slotAddBookmark();
    void slotViewZoomIn();
    void slotViewZoomOut();
    void slotViewResetZoom();
    void slotViewToolbar();
    void slotViewBookmarksBar();
    void slotViewStatusbar();
    void slotViewPageSource();
    void slotViewFullScreen(bool enable);
    void slotToggleInspector(bool enable);

    void slotAboutApplication();
    void slotDownloadManager();
    void slotSelectLineEdit();

    void slotAboutToShowBackMenu();
    void slotAboutToShowForwardMenu();
    void slotAboutToShowWindowMenu();
    void slotOpenActionUrl(QAction* action);
    void slotShowWindow();
    void slotSwapFocus();
    void slotHandlePdfPrinted(const QByteArray& result);

    void geometryChangeRequested(const QRect& geometry);
    void updateToolbarActionText(bool visible);
    void updateBookmarksToolbarActionText(bool visible);

    void runScriptOnOpenViews(const QString& source);

private:
    void loadDefaultWindowState();
    void buildMenus();
    void buildNavigationBar();
    void updateStatusBarActionText(bool visible);
    // Hides a shown bar or shows a hidden one, with its toggle's text.
    void schalte_leiste(QWidget* leiste, void (BrowserMainWindow::*zeige_text)(bool));
    void reportFindResult(bool found);

    QToolBar* fnavigation_bar = nullptr;
    ToolbarSearch* ftoolbar_search = nullptr;
    BookmarksToolBar* fbookmarks_toolbar = nullptr;
    ChaseWidget* fchase_widget = nullptr;
    TabWidget* ftab_widget = nullptr;
    AutoSaver* fauto_saver = nullptr;

    QAction* fhistory_back = nullptr;
    QMenu* fhistory_back_menu = nullptr;
    QAction* fhistory_forward = nullptr;
    QMenu* fhistory_forward_menu = nullptr;
    QMenu* fwindow_menu = nullptr;

    QAction* fstop = nullptr;
    QAction* freload = nullptr;
    QAction* fstop_reload = nullptr;
    QAction* fview_toolbar = nullptr;
    QAction* fview_bookmarks_bar = nullptr;
    QAction* fview_statusbar = nullptr;
    QAction* fadd_bookmark = nullptr;
    QAction* fprivate_browsing = nullptr;

    QIcon freload_icon;
    QIcon fstop_icon;

    QString flast_search;
    QString fprinter_output;
};
