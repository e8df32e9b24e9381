/*
 * Manages browser tabs as two parallel sequences: the pages of the tab widget and the address
 * fields in flineedits, where the same index means the same tab. newTab, closeTab and moveTab
 * change both, and the other methods rely on the match. Signals from views and pages update tab
 * texts and icons, while hover, progress, download and full screen signals are connected for the
 * current tab and switched over in currentChanged. The first tab starts as a plain placeholder
 * widget, which webViewAt replaces with a real view on demand. Closing normally goes through the
 * page first: requestCloseTab asks, and windowCloseRequested then leads to closeTab.
 */
#include "browser/tabwidget.h"

#include "browser/browserapplication.h"
#include "browser/browsersymbole.h"
#include "browser/downloadmanager.h"
#include "browser/fullscreennotification.h"
#include "browser/savepagedialog.h"
#include "browser/tabbar.h"
#include "browser/urllineedit.h"
#include "browser/webactionmapper.h"
#include "browser/webpage.h"
#include "browser/webview.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QStackedWidget>
#include <QWebEngineDownloadItem>
#include <QWebEngineProfile>

namespace {

// saveTabs writes marker and version ahead of the data, and restoreTabs refuses anything that
// differs, so a changed layout needs a new version.
constexpr qint32 TAB_MARKER = 0xaa;
constexpr qint32 TAB_VERSION = 1;

// A list that cannot be read completely counts as empty; a count beyond
// what the bytes can hold is not believed.
QStringList lies_adressen(QDataStream& stream)
{
    quint32 anzahl = 0;
    stream >> anzahl;
    QStringList adressen;
    if (stream.status() != QDataStream::Ok) return adressen;
    const qint64 rest = stream.device()->bytesAvailable();
    // Each stored string takes at least its 4-byte length, so 12 remaining bytes can hold at most
    // 3 strings. The check stops a damaged count before the loop starts.
    if (static_cast<qint64>(anzahl) > rest / 4) return adressen;
    for (quint32 i = 0; i < anzahl; ++i) {
        QString adresse;
        stream >> adresse;
        if (stream.status() != QDataStream::Ok) return QStringList();
        adressen.append(adresse);
    }
    return adressen;
}

}  // namespace

static void registriere_tabsymbole()
{
    // Q_INIT_RESOURCE declares an external function and therefore must stand in a function outside
    // any namespace.
    Q_INIT_RESOURCE(tabwidget);
}

static void stelle_tabsymbole_bereit()
{
    // The static initialiser runs once per process, however many tab widgets are made; the comma
    // operator calls both functions in order and then yields true.
    static const bool bereit = (stelle_browsersymbole_bereit(), registriere_tabsymbole(), true);
    (void)bereit;
}

TabWidget::TabWidget(QWidget* parent)
    : QTabWidget(parent),
      frecently_closed_tabs_action(nullptr),
      ftabbar(new TabBar(this)),
      fprofile(QWebEngineProfile::defaultProfile())
{
    stelle_tabsymbole_bereit();
    setElideMode(Qt::ElideRight);

    connect(ftabbar, qOverload<>(&TabBar::newTab), this, [this] { newTab(); });
    connect(ftabbar, qOverload<int>(&TabBar::closeTab), this, &TabWidget::requestCloseTab);
    connect(ftabbar, qOverload<int>(&TabBar::cloneTab), this, &TabWidget::cloneTab);
    connect(ftabbar, qOverload<int>(&TabBar::closeOtherTabs), this, &TabWidget::closeOtherTabs);
    connect(ftabbar, qOverload<int>(&TabBar::reloadTab), this, &TabWidget::reloadTab);
    connect(ftabbar, &TabBar::reloadAllTabs, this, &TabWidget::reloadAllTabs);
    connect(ftabbar, &QTabBar::tabMoved, this, &TabWidget::moveTab);
    connect(ftabbar, &QTabBar::tabBarDoubleClicked, this, &TabWidget::handleTabBarDoubleClicked);
    connect(ftabbar, qOverload<int, bool>(&TabBar::muteTab), this, &TabWidget::setAudioMutedForTab);
    // QTabWidget requires its tab bar to be replaced before the first tab is added.
    setTabBar(ftabbar);
    setDocumentMode(true);

    fnew_tab_action = new QAction(QIcon(QStringLiteral(":addtab.png")), tr("New &Tab"), this);
    fnew_tab_action->setShortcuts(QKeySequence::AddTab);
    fnew_tab_action->setIconVisibleInMenu(false);
    // The lambda drops the checked flag of triggered. Connected directly, its false would arrive
    // as makeCurrent and the new tab would open in the background.
    connect(fnew_tab_action, &QAction::triggered, this, [this] { newTab(); });

    fclose_tab_action = new QAction(QIcon(QStringLiteral(":closetab.png")), tr("&Close Tab"), this);
    fclose_tab_action->setShortcuts(QKeySequence::Close);
    fclose_tab_action->setIconVisibleInMenu(false);
    // The lambda matters here too: a checked flag of false would become index 0 and close the
    // first tab instead of the current one.
    connect(fclose_tab_action, &QAction::triggered, this, [this] { requestCloseTab(); });

    fnext_tab_action = new QAction(tr("Show Next Tab"), this);
    fnext_tab_action->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_BraceRight),
                                    QKeySequence(Qt::CTRL | Qt::Key_PageDown),
                                    QKeySequence(Qt::CTRL | Qt::Key_BracketRight),
                                    QKeySequence(Qt::CTRL | Qt::Key_Less)});
    connect(fnext_tab_action, &QAction::triggered, this, &TabWidget::nextTab);

    fprevious_tab_action = new QAction(tr("Show Previous Tab"), this);
    fprevious_tab_action->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_BraceLeft),
                                        QKeySequence(Qt::CTRL | Qt::Key_PageUp),
                                        QKeySequence(Qt::CTRL | Qt::Key_BracketLeft),
                                        QKeySequence(Qt::CTRL | Qt::Key_Greater)});
    connect(fprevious_tab_action, &QAction::triggered, this, &TabWidget::previousTab);

    frecently_closed_tabs_menu = new QMenu(this);
    connect(frecently_closed_tabs_menu, &QMenu::aboutToShow, this, &TabWidget::aboutToShowRecentTabsMenu);
    connect(frecently_closed_tabs_menu, &QMenu::triggered, this, &TabWidget::aboutToShowRecentTriggeredAction);
    frecently_closed_tabs_action = new QAction(tr("Recently Closed Tabs"), this);
    frecently_closed_tabs_action->setMenu(frecently_closed_tabs_menu);
    // Stays disabled until closeTab records a first address.
    frecently_closed_tabs_action->setEnabled(false);

    connect(this, &QTabWidget::currentChanged, this, &TabWidget::currentChanged);
    flineedits = new QStackedWidget(this);
}

TabWidget::~TabWidget()
{
    // The full screen view is created without a parent, so nothing else deletes it if the widget
    // goes away during full screen; deleting null does nothing.
    delete ffullscreen_view;
}

void TabWidget::clearTabHistory()
{
    frecently_closed_tabs.clear();
    for (int i = 0; i < flineedits->count(); ++i) {
        QLineEdit* feld = lineEditAt(i);
        // Setting the same text again looks pointless, but setText clears the field's undo
        // history, where earlier input would otherwise survive.
        if (feld) feld->setText(feld->text());
    }
}

QWidget* TabWidget::lineEditStack() const
{
    return flineedits;
}

QLineEdit* TabWidget::currentLineEdit() const
{
    return lineEditAt(flineedits->currentIndex());
}

WebView* TabWidget::currentWebView() const
{
    return webViewAt(currentIndex());
}

QLineEdit* TabWidget::lineEditAt(int index) const
{
    auto* feld = qobject_cast<UrlLineEdit*>(flineedits->widget(index));
    return feld ? feld->gib_lineedit() : nullptr;
}

// Although const, this can change the tabs: asking for index 0 while the placeholder is the sole
// tab swaps in a real view. Callers that must leave a placeholder alone use widget(index) with a
// cast instead. An index out of range gives null.
WebView* TabWidget::webViewAt(int index) const
{
    QWidget* seite = widget(index);
    if (auto* view = qobject_cast<WebView*>(seite)) return view;
    if (seite && count() == 1 && index == 0) {
        // The placeholder becomes a real tab the first time its view is
        // needed.
        auto* self = const_cast<TabWidget*>(this);
        self->setUpdatesEnabled(false);
        // The real tab must be added before the placeholder is closed. That way count() goes from
        // 1 to 2 and back to 1: newTab does not make another placeholder, closeTab does not emit
        // lastTabClosed, and nested calls to webViewAt see two tabs and do not start a second
        // swap.
        self->newTab(true);
        self->closeTab(0);
        self->setUpdatesEnabled(true);
        return qobject_cast<WebView*>(widget(currentIndex()));
    }
    return nullptr;
}

int TabWidget::webViewIndex(QWidget* view) const
{
    // A view already taken out of the tabs but not yet deleted also gives -1, so its late signals
    // are ignored by the slots that look it up here.
    return view ? indexOf(view) : -1;
}

void TabWidget::addMappedWebAction(QAction* action, QWebEnginePage::WebAction webAction)
{
    if (!action) return;
    // connectPage goes through this list when a page is made, so an action added later is not
    // passed to the watchChildAction call for existing pages.
    factions.append(new WebActionMapper(action, webAction, this));
}

// Returns null when there was no tab yet, because then a placeholder is made; makeCurrent has no
// effect in that case and tabsChanged is not emitted. Otherwise the new tab goes to the end and
// its view is returned.
WebView* TabWidget::newTab(bool makeCurrent)
{
    auto* adressfeld = new UrlLineEdit;
    QLineEdit* zeile = adressfeld->gib_lineedit();
    connect(zeile, &QLineEdit::returnPressed, this, &TabWidget::lineEditReturnPressed);
    // Field and page are both appended, which gives them the same index. The field comes first so
    // that it exists when currentChanged runs.
    flineedits->addWidget(adressfeld);
    flineedits->setSizePolicy(zeile->sizePolicy());

    // The first tab is a cheap placeholder until its view is needed.
    if (count() == 0) {
        auto* platzhalter = new QWidget;
        QPalette p = platzhalter->palette();
        p.setColor(QPalette::Window, palette().color(QPalette::Base));
        platzhalter->setPalette(p);
        platzhalter->setAutoFillBackground(true);
        // Adding the first tab makes it current and emits currentChanged. The slot would call
        // webViewAt(0) and turn the placeholder into a real tab at once, so it is disconnected for
        // this one call.
        disconnect(this, &QTabWidget::currentChanged, this, &TabWidget::currentChanged);
        addTab(platzhalter, tr("(Untitled)"));
        connect(this, &QTabWidget::currentChanged, this, &TabWidget::currentChanged);
        return nullptr;
    }

    auto* view = new WebView;
    auto* page = new WebPage(fprofile, view);
    view->setze_page(page);
    adressfeld->setze_webview(view);
    connect(view, &QWebEngineView::loadStarted, this, &TabWidget::webViewLoadStarted);
    connect(view, &QWebEngineView::iconChanged, this, &TabWidget::webViewIconChanged);
    connect(view, &QWebEngineView::titleChanged, this, &TabWidget::webViewTitleChanged);
    connect(page, &QWebEnginePage::audioMutedChanged, this, &TabWidget::webPageMutedOrAudibleChanged);
    connect(page, &QWebEnginePage::recentlyAudibleChanged, this, &TabWidget::webPageMutedOrAudibleChanged);
    connect(view, &QWebEngineView::urlChanged, this, &TabWidget::webViewUrlChanged);
    // A page without an icon reports none: the loading icon must not stay.
    connect(view, &QWebEngineView::loadFinished, this, [this, view] {
        // The index is looked up when loading ends, since the tab may have been moved or closed by
        // then.
        const int index = webViewIndex(view);
        if (index != -1 && view->icon().isNull()) setTabIcon(index, BrowserApplication::fallbackIcon());
    });

    addTab(view, tr("(Untitled)"));
    if (makeCurrent) setCurrentWidget(view);
    connectPage(page);
    emit tabsChanged();
    return view;
}

// Holds the connections that a page needs even in the background, such as its wish to be closed.
// Each page made by newTab or applyProfile has to pass through here once.
void TabWidget::connectPage(QWebEnginePage* page)
{
    connect(page, &QWebEnginePage::windowCloseRequested, this, &TabWidget::windowCloseRequested);
    connect(page, &QWebEnginePage::geometryChangeRequested, this, &TabWidget::geometryChangeRequested);
    for (WebActionMapper* mapper : qAsConst(factions)) mapper->watchChildAction(page->action(mapper->mappedWebAction()));
}

// Connects or disconnects the signals that are passed on for the current tab only. It works on
// view->page() and that page's profile, so disconnecting must happen while the view still has the
// page it was connected with.
void TabWidget::verbinde_ansicht(WebView* view, bool verbinden)
{
    QWebEnginePage* page = view->page();
    if (verbinden) {
        // Unique: a download must reach the list once, whatever tab went before.
        connect(page, &QWebEnginePage::linkHovered, this, &TabWidget::linkHovered, Qt::UniqueConnection);
        connect(view, &QWebEngineView::loadProgress, this, &TabWidget::loadProgress, Qt::UniqueConnection);
        connect(page->profile(), &QWebEngineProfile::downloadRequested, this, &TabWidget::downloadRequested,
                Qt::UniqueConnection);
        connect(page, &QWebEnginePage::fullScreenRequested, this, &TabWidget::fullScreenRequested,
                Qt::UniqueConnection);
    } else {
        disconnect(page, &QWebEnginePage::linkHovered, this, &TabWidget::linkHovered);
        disconnect(view, &QWebEngineView::loadProgress, this, &TabWidget::loadProgress);
        disconnect(page->profile(), &QWebEngineProfile::downloadRequested, this, &TabWidget::downloadRequested);
        disconnect(page, &QWebEnginePage::fullScreenRequested, this, &TabWidget::fullScreenRequested);
    }
}

void TabWidget::currentChanged(int index)
{
    // Index -1, reported when the last tab is gone, gives no view and ends here.
    WebView* view = webViewAt(index);
    if (!view) return;

    // flineedits still shows the field of the tab that was current before, so its index leads to
    // the old view; it must not be switched until both views are handled. Disconnecting before
    // connecting also leaves the right result when both are the same view.
    if (WebView* vorher = webViewAt(flineedits->currentIndex())) verbinde_ansicht(vorher, false);
    verbinde_ansicht(view, true);

    for (WebActionMapper* mapper : qAsConst(factions)) mapper->setCurrentPage(view->page());

    emit setCurrentTitle(view->title());
    flineedits->setCurrentIndex(index);
    // Progress was not passed on while the tab was in the background, so the view's stored values
    // are sent now to bring the window up to date.
    emit loadProgress(view->gib_fortschritt());
    emit showStatusBarMessage(view->gib_statustext());
    // A tab without an address puts the focus in its address field, ready for typing; otherwise
    // the page gets it.
    if (view->gib_url().isEmpty())
        flineedits->currentWidget()->setFocus();
    else
        view->setFocus();
}

void TabWidget::loadUrlInCurrentTab(const QUrl& url)
{
    if (WebView* view = currentWebView()) {
        view->lade_url(url);
        view->setFocus();
    }
}

void TabWidget::cloneTab(int index)
{
    if (index < 0) index = currentIndex();
    if (index < 0 || index >= count()) return;
    // This call may turn a lone placeholder into a real tab. The copy takes over the address, not
    // the page's history, and opens at the end without becoming current.
    WebView* quelle = webViewAt(index);
    const QUrl adresse = quelle ? quelle->gib_url() : QUrl();
    WebView* kopie = newTab(false);
    if (kopie && quelle) kopie->setUrl(adresse);
}

void TabWidget::requestCloseTab(int index)
{
    if (index < 0) index = currentIndex();
    if (index < 0 || index >= count()) return;
    // Only asks the page, whose unload handler may let the user stay. If the page agrees, it emits
    // windowCloseRequested, and that slot removes the tab.
    if (WebView* view = webViewAt(index)) view->page()->triggerAction(QWebEnginePage::RequestClose);
}

void TabWidget::windowCloseRequested()
{
    auto* page = qobject_cast<WebPage*>(sender());
    if (!page) return;
    auto* view = qobject_cast<WebView*>(page->view());
    const int index = webViewIndex(view);
    if (index >= 0) closeTab(index);
}

void TabWidget::closeOtherTabs(int index)
{
    if (index == -1) return;
    // Closing from the end downwards keeps the positions still to be visited unchanged. With five
    // tabs and index 2 it closes 4 and 3, then 1 and 0. The tabs are removed directly, without
    // asking their pages.
    for (int i = count() - 1; i > index; --i) closeTab(i);
    for (int i = index - 1; i >= 0; --i) closeTab(i);
}

void TabWidget::closeTab(int index)
{
    if (index < 0 || index >= count()) return;

    bool hatte_fokus = false;
    if (WebView* view = webViewAt(index)) {
        // A lone placeholder may just have been replaced by tab 0.
        index = webViewIndex(view);
        hatte_fokus = view->hasFocus();
        // Addresses are recorded only while the default profile is in use; tabs closed under
        // another profile leave no entry. The newest goes to the front and the oldest drops out
        // beyond MAX_GESCHLOSSENE.
        if (fprofile == QWebEngineProfile::defaultProfile()) {
            frecently_closed_tabs_action->setEnabled(true);
            frecently_closed_tabs.prepend(view->gib_url());
            while (frecently_closed_tabs.size() > MAX_GESCHLOSSENE) frecently_closed_tabs.removeLast();
        }
    }

    QWidget* adressfeld = flineedits->widget(index);
    // The field is removed before the page, because removeTab can emit currentChanged, and that
    // slot needs matching indexes in both sequences.
    flineedits->removeWidget(adressfeld);
    adressfeld->deleteLater();
    QWidget* seite = widget(index);
    removeTab(index);
    // removeTab does not delete the page widget. Deletion is deferred because this may run inside
    // a signal sent by the very page being closed.
    seite->deleteLater();

    emit tabsChanged();
    if (hatte_fokus && count() > 0) {
        if (WebView* view = currentWebView()) view->setFocus();
    }
    if (count() == 0) emit lastTabClosed();
}

void TabWidget::reloadTab(int index)
{
    if (index < 0) index = currentIndex();
    if (index < 0 || index >= count()) return;
    // The cast on widget(index) skips a placeholder, whereas webViewAt would turn it into a real
    // tab just to reload it.
    if (auto* view = qobject_cast<WebView*>(widget(index))) view->reload();
}

void TabWidget::reloadAllTabs()
{
    for (int i = 0; i < count(); ++i) {
        if (auto* view = qobject_cast<WebView*>(widget(i))) view->reload();
    }
}

void TabWidget::nextTab()
{
    if (count() == 0) return;
    int next = currentIndex() + 1;
    // Wraps around: with three tabs, index 2 is followed by 0, and previousTab goes from 0 to 2.
    if (next == count()) next = 0;
    setCurrentIndex(next);
}

void TabWidget::previousTab()
{
    if (count() == 0) return;
    int next = currentIndex() - 1;
    if (next < 0) next = count() - 1;
    setCurrentIndex(next);
}

void TabWidget::setAudioMutedForTab(int index, bool mute)
{
    if (index < 0) index = currentIndex();
    if (index < 0 || index >= count()) return;
    // The tab text is not touched here; the page reports the change through audioMutedChanged, and
    // webPageMutedOrAudibleChanged updates it.
    if (auto* view = qobject_cast<WebView*>(widget(index))) view->page()->setAudioMuted(mute);
}

void TabWidget::aboutToShowRecentTabsMenu()
{
    // The menu is rebuilt each time it opens. The actions belong to the menu, so clear also
    // deletes those of the last time.
    frecently_closed_tabs_menu->clear();
    for (const QUrl& url : qAsConst(frecently_closed_tabs)) {
        auto* action = new QAction(frecently_closed_tabs_menu);
        // aboutToShowRecentTriggeredAction loads this address, not the displayed text.
        action->setData(url);
        action->setIcon(BrowserApplication::iconForUrl(url));
        action->setText(url.toString());
        frecently_closed_tabs_menu->addAction(action);
    }
}

void TabWidget::aboutToShowRecentTriggeredAction(QAction* action)
{
    if (action) loadUrlInCurrentTab(action->data().toUrl());
}

void TabWidget::downloadRequested(QWebEngineDownloadItem* download)
{
    // A known save format means that a whole page is being saved, so the user picks format and
    // target first. Cancelling returns before the download is handed to the manager or accepted.
    if (download->savePageFormat() != QWebEngineDownloadItem::UnknownSaveFormat) {
        SavePageDialog dialog(this, download->savePageFormat(),
                              QDir(download->downloadDirectory()).filePath(download->downloadFileName()));
        if (dialog.exec() != QDialog::Accepted) return;
        download->setSavePageFormat(dialog.pageFormat());
        const QFileInfo ziel(dialog.filePath());
        // Directory and name have to be set before accept. The chosen path is split for this:
        // /tmp/page.html becomes /tmp and page.html.
        download->setDownloadDirectory(ziel.path());
        download->setDownloadFileName(ziel.fileName());
    }
    BrowserApplication::sharedDownloadManager()->download(download);
    download->accept();
}

void TabWidget::webViewLoadStarted()
{
    const int index = webViewIndex(qobject_cast<WebView*>(sender()));
    // The loading icon stays until the view reports an icon or the loadFinished handler from
    // newTab puts in the fallback.
    if (index != -1) setTabIcon(index, QIcon(QStringLiteral(":loading.gif")));
}

void TabWidget::webViewIconChanged(const QIcon& icon)
{
    const int index = webViewIndex(qobject_cast<WebView*>(sender()));
    if (index != -1) setTabIcon(index, icon);
}

void TabWidget::webViewTitleChanged(const QString& title)
{
    const int index = webViewIndex(qobject_cast<WebView*>(sender()));
    if (index == -1) return;
    setTabText(index, title);
    if (currentIndex() == index) emit setCurrentTitle(title);
}

void TabWidget::webViewUrlChanged(const QUrl& url)
{
    const int index = webViewIndex(qobject_cast<WebView*>(sender()));
    // TabBar reads this tab data when an address is dragged out.
    if (index != -1) ftabbar->setTabData(index, url);
    emit tabsChanged();
}

void TabWidget::webPageMutedOrAudibleChanged()
{
    auto* page = qobject_cast<QWebEnginePage*>(sender());
    if (!page) return;
    auto* view = qobject_cast<WebView*>(page->view());
    const int index = webViewIndex(view);
    if (index == -1) return;
    // The text is built afresh from the view's title, so suffixes do not pile up over repeated
    // changes. Muted takes precedence over audible.
    QString titel = view->title();
    if (page->isAudioMuted())
        titel += tr(" (muted)");
    else if (page->recentlyAudible())
        titel += tr(" (audible)");
    setTabText(index, titel);
}

void TabWidget::lineEditReturnPressed()
{
    auto* zeile = qobject_cast<QLineEdit*>(sender());
    if (!zeile) return;
    emit loadPage(zeile->text());
    // Checked after loadPage, whose receivers may have switched tabs; the focus moves to the page
    // only if the field still belongs to the current tab.
    if (zeile == currentLineEdit()) {
        if (WebView* view = currentWebView()) view->setFocus();
    }
}

void TabWidget::moveTab(int fromIndex, int toIndex)
{
    QWidget* feld = flineedits->widget(fromIndex);
    if (!feld) return;
    flineedits->removeWidget(feld);
    // QTabWidget reorders its own pages, and the fields have to follow. After the removal toIndex
    // is already the final position: moving A from 0 to 2 in A B C leaves B C, and inserting at 2
    // gives B C A.
    flineedits->insertWidget(toIndex, feld);
}

bool TabWidget::ist_frei_in_tableiste(const QPoint& position) const
{
    // True for the empty space beside the tab bar: no child widget lies there, and the point is
    // above the bar's lower edge. With a bar at y 0 and height 30, y 29 counts and 30 does not.
    return !childAt(position) && position.y() < ftabbar->y() + ftabbar->height();
}

void TabWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (ist_frei_in_tableiste(event->pos())) {
        newTab();
        return;
    }
    QTabWidget::mouseDoubleClickEvent(event);
}

void TabWidget::handleTabBarDoubleClicked(int index)
{
    // Index -1 means a double click on an empty part of the bar itself; clicks beside the bar
    // arrive in mouseDoubleClickEvent.
    if (index == -1) newTab();
}

void TabWidget::contextMenuEvent(QContextMenuEvent* event)
{
    if (!childAt(event->pos())) {
        ftabbar->contextMenuRequested(event->pos());
        return;
    }
    QTabWidget::contextMenuEvent(event);
}

void TabWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::MiddleButton || !ist_frei_in_tableiste(event->pos())) return;
    const QUrl url = QUrl(QApplication::clipboard()->text(QClipboard::Selection), QUrl::TolerantMode);
    // Selected text such as a single word can be a valid relative QUrl, so a scheme is required
    // before it counts as an address.
    if (url.isEmpty() || !url.isValid() || url.scheme().isEmpty()) return;
    if (WebView* view = newTab()) view->setUrl(url);
}

void TabWidget::fullScreenRequested(QWebEngineFullScreenRequest request)
{
    auto* page = qobject_cast<WebPage*>(sender());
    if (!page) return;
    if (request.toggleOn()) {
        if (!ffullscreen_view) {
            ffullscreen_view = new QWebEngineView;
            ffullscreen_notification = new FullScreenNotification(ffullscreen_view);
            auto* verlassen = new QAction(ffullscreen_view);
            verlassen->setShortcut(Qt::Key_Escape);
            // The page can be destroyed while the full screen view is still open, so the action
            // holds a guarded pointer. Escape only asks the page to leave; the page then sends a
            // request with toggleOn false, and the lower part of this method cleans up.
            QPointer<WebPage> seite = page;
            connect(verlassen, &QAction::triggered, ffullscreen_view, [seite] {
                if (seite) seite->triggerAction(QWebEnginePage::ExitFullScreen);
            });
            ffullscreen_view->addAction(verlassen);
        }
        page->setView(ffullscreen_view);
        request.accept();
        ffullscreen_view->showFullScreen();
        ffullscreen_view->raise();
        ffullscreen_notification->showNotice();
        return;
    }
    if (!ffullscreen_view) return;
    // The page returns to the current tab's view before the full screen view is deleted.
    if (WebView* view = webViewAt(flineedits->currentIndex())) page->setView(view);
    request.accept();
    delete ffullscreen_view;
    // A null pointer stands for not being in full screen, and it makes the next request build a
    // new view and notification.
    ffullscreen_view = nullptr;
    ffullscreen_notification = nullptr;
    QWidget* fenster = window();
    fenster->hide();
    fenster->show();
}

void TabWidget::applyProfile(QWebEngineProfile* profile)
{
    fprofile = profile;
    for (int i = 0; i < count(); ++i) {
        auto* view = qobject_cast<WebView*>(widget(i));
        if (!view) continue;
        // The address has to be read before the view gets its new page; it is all that is carried
        // over. Placeholders are skipped and use fprofile once they become real tabs.
        const QUrl adresse = view->page()->url();
        // The current tab's profile connections move with its page.
        const bool aktuell = i == currentIndex();
        // Must come before setze_page: afterwards view->page() would be the new page, and the old
        // page and profile would stay connected.
        if (aktuell) verbinde_ansicht(view, false);
        auto* page = new WebPage(fprofile, view);
        // Only page signals need connecting again. The view stays the same object, so the
        // connections newTab made on it remain.
        connect(page, &QWebEnginePage::audioMutedChanged, this, &TabWidget::webPageMutedOrAudibleChanged);
        connect(page, &QWebEnginePage::recentlyAudibleChanged, this, &TabWidget::webPageMutedOrAudibleChanged);
        connectPage(page);
        page->load(adresse);
        view->setze_page(page);
        if (aktuell) {
            verbinde_ansicht(view, true);
            for (WebActionMapper* mapper : qAsConst(factions)) mapper->setCurrentPage(page);
        }
    }
}

QByteArray TabWidget::saveTabs() const
{
    QByteArray daten;
    QDataStream stream(&daten, QIODevice::WriteOnly);
    QStringList adressen;
    for (int i = 0; i < count(); ++i) {
        auto* view = qobject_cast<WebView*>(widget(i));
        // An empty address is an empty text; a placeholder a null one.
        QString adresse = view ? view->gib_url().toString() : QString();
        if (view && adresse.isNull()) adresse = QLatin1String("");
        adressen.append(adresse);
    }
    // restoreTabs reads the same types in the same order. The index is cast to qint32 so that
    // writer and reader agree on its width.
    stream << TAB_MARKER << TAB_VERSION << adressen << static_cast<qint32>(currentIndex());
    return daten;
}

bool TabWidget::restoreTabs(const QByteArray& state)
{
    if (state.isEmpty()) return false;
    QByteArray kopie = state;
    QDataStream stream(&kopie, QIODevice::ReadOnly);
    qint32 marker = 0;
    qint32 version = 0;
    stream >> marker >> version;
    if (stream.status() != QDataStream::Ok || marker != TAB_MARKER || version != TAB_VERSION) return false;

    const QStringList adressen = lies_adressen(stream);
    for (int i = 0; i < adressen.size(); ++i) {
        // The first address goes to the tab that is already current. For each further one newTab
        // makes its tab current first, because loadPage addresses the current tab; three addresses
        // thus add two tabs.
        if (i != 0) newTab();
        emit loadPage(adressen.at(i));
    }
    qint32 aktuell = 0;
    stream >> aktuell;
    // An index outside the existing tabs is ignored by setCurrentIndex, and the current tab stays
    // as it is.
    setCurrentIndex(aktuell);
    return true;
}
