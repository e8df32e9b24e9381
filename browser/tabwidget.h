// The tab area of a browser window: one web view per tab, one address field
// per tab in a stack for the navigation bar, the window's tab actions, the
// recently closed tabs, the tab state, page full screen and the downloads.
#pragma once

#include <QByteArray>
#include <QList>
#include <QTabWidget>
#include <QUrl>
#include <QWebEngineFullScreenRequest>
#include <QWebEnginePage>

class FullScreenNotification;
class QAction;
class QIcon;
class QLineEdit;
class QMenu;
class QStackedWidget;
class QWebEngineDownloadItem;
class QWebEngineProfile;
class QWebEngineView;
class TabBar;
class WebActionMapper;
class WebView;

class TabWidget : public QTabWidget {
    Q_OBJECT
signals:
    // The address field's text on Return, and each restored address; the
    // window loads it in the current tab.
    void loadPage(const QString& url);
    void tabsChanged();
    void lastTabClosed();
    void setCurrentTitle(const QString& url);
    void showStatusBarMessage(const QString& message);
    void linkHovered(const QString& link);
    void loadProgress(int progress);
    void geometryChangeRequested(const QRect& geometry);
    void menuBarVisibilityChangeRequested(bool visible);
    void statusBarVisibilityChangeRequested(bool visible);
    void toolBarVisibilityChangeRequested(bool visible);

public:
    // Recently closed addresses kept.
    static constexpr int MAX_GESCHLOSSENE = 9;

    explicit TabWidget(QWidget* parent = nullptr);
    ~TabWidget() override;

    void clearTabHistory();

    QAction* newTabAction() const { return fnew_tab_action; }
    QAction* closeTabAction() const { return fclose_tab_action; }
    QAction* recentlyClosedTabsAction() const { return frecently_closed_tabs_action; }
    QAction* nextTabAction() const { return fnext_tab_action; }
    QAction* previousTabAction() const { return fprevious_tab_action; }

    QWidget* lineEditStack() const;
    QLineEdit* currentLineEdit() const;
    // The current tab's view; a lone placeholder tab becomes a real one.
    WebView* currentWebView() const;
    WebView* webViewAt(int index) const;
    QLineEdit* lineEditAt(int index) const;
    int webViewIndex(QWidget* view) const;
    TabBar* gib_tabbar() const { return ftabbar; }

    // Keeps action in step with that web action of the current page.
    void addMappedWebAction(QAction* action, QWebEnginePage::WebAction webAction);

    QByteArray saveTabs() const;
    // False for empty data or an unknown marker or version.
    bool restoreTabs(const QByteArray& state);

    // New pages are made in profile; every open tab gets a new page in it.
    void applyProfile(QWebEngineProfile* profile);
    QWebEngineProfile* gib_profil() const { return fprofile; }

    // Newest first.
    const QList<QUrl>& gib_geschlossene() const { return frecently_closed_tabs; }
    QMenu* gib_geschlossene_menu() const { return frecently_closed_tabs_menu; }
    // The view a page shows in full screen, or none.
    QWebEngineView* gib_vollbildansicht() const { return ffullscreen_view; }

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

public slots:
    void loadUrlInCurrentTab(const QUrl& url);
    WebView* newTab(bool makeCurrent = true);
    void cloneTab(int index = -1);
    void requestCloseTab(int index = -1);
    void closeTab(int index);
    void closeOtherTabs(int index);
    void reloadTab(int index = -1);
    void reloadAllTabs();
    void nextTab();
    void previousTab();
    void setAudioMutedForTab(int index, bool mute);

private slots:
    void currentChanged(int index);
    void aboutToShowRecentTabsMenu();
    void aboutToShowRecentTriggeredAction(QAction* action);
    void downloadRequested(QWebEngineDownloadItem* download);
    void webViewLoadStarted();
    void webViewIconChanged(const QIcon& icon);
    void webViewTitleChanged(const QString& title);
    void webViewUrlChanged(const QUrl& url);
    void lineEditReturnPressed();
    void windowCloseRequested();
    void moveTab(int fromIndex, int toIndex);
    void fullScreenRequested(QWebEngineFullScreenRequest request);
    void handleTabBarDoubleClicked(int index);
    void webPageMutedOrAudibleChanged();

private:
    void connectPage(QWebEnginePage* page);
    void verbinde_ansicht(WebView* view, bool verbinden);
    bool ist_frei_in_tableiste(const QPoint& position) const;

    QAction* frecently_closed_tabs_action = nullptr;
    QAction* fnew_tab_action = nullptr;
    QAction* fclose_tab_action = nullptr;
    QAction* fnext_tab_action = nullptr;
    QAction* fprevious_tab_action = nullptr;
    QMenu* frecently_closed_tabs_menu = nullptr;
    QList<QUrl> frecently_closed_tabs;
    QList<WebActionMapper*> factions;
    QStackedWidget* flineedits = nullptr;
    TabBar* ftabbar = nullptr;
    QWebEngineProfile* fprofile = nullptr;
    QWebEngineView* ffullscreen_view = nullptr;
    FullScreenNotification* ffullscreen_notification = nullptr;
};
