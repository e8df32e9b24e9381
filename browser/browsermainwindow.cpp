/*
 * Builds the browser's main window round a tab widget, with menus, a navigation bar, a bookmarks
 * bar and a status bar, whose slots act on the current tab. Addresses from the search field, file
 * dialog or home setting pass through loadUrl into that tab, while the tab widget's signals come
 * back as title, status text and progress. The window's state is packed into one byte array, used
 * for the session and for the default state alike. Results that arrive later, such as a PDF or a
 * page's source, come in callbacks that first check whether their target still exists.
 */
#include "browser/browsermainwindow.h"

#include "browser/autosaver.h"
#include "browser/bookmarksdialog.h"
#include "browser/bookmarksmanager.h"
#include "browser/bookmarksmenu.h"
#include "browser/bookmarksmodel.h"
#include "browser/bookmarkstoolbar.h"
#include "browser/addbookmarkdialog.h"
#include "browser/browserapplication.h"
#include "browser/chasewidget.h"
#include "browser/downloadmanager.h"
#include "browser/printtopdfdialog.h"
#include "browser/settingsdialog.h"
#include "browser/tabwidget.h"
#include "browser/toolbarsearch.h"
#include "browser/webview.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDataStream>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWebEngineHistory>
#include <QWebEnginePage>

// The library registers its pictures by hand.
static void registriere_fenstersymbole()
{
    // The macro declares a function outside any namespace, so it has to stand in a plain function
    // at file level.
    Q_INIT_RESOURCE(browsermainwindow);
}

// The static's initialiser runs once per process, at the first window. The constructor calls this
// before buildMenus, which loads an icon from these resources.
static void stelle_fenstersymbole_bereit()
{
    static const bool bereit = (registriere_fenstersymbole(), true);
    (void)bereit;
}

BrowserMainWindow::BrowserMainWindow(QWidget* parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags), ftab_widget(new TabWidget(this)), fauto_saver(new AutoSaver(this))
{
    stelle_fenstersymbole_bereit();
    setToolButtonStyle(Qt::ToolButtonFollowStyle);
    setAttribute(Qt::WA_DeleteOnClose, true);
    statusBar()->setSizeGripEnabled(true);
    // The order matters: buildMenus makes the Back and Forward actions that buildNavigationBar
    // puts into the bar. Both need the tab widget, which the initialiser list has made by then.
    buildMenus();
    buildNavigationBar();

    auto* mitte = new QWidget(this);
    BookmarksModel* lesezeichen = BrowserApplication::bookmarksManager()->itemModel();
    fbookmarks_toolbar = new BookmarksToolBar(lesezeichen, this);
    connect(fbookmarks_toolbar, &BookmarksToolBar::openUrl, ftab_widget, &TabWidget::loadUrlInCurrentTab);
    connect(fbookmarks_toolbar->toggleViewAction(), &QAction::toggled, this,
            &BrowserMainWindow::updateBookmarksToolbarActionText);
    auto* layout = new QVBoxLayout;
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ftab_widget);
    mitte->setLayout(layout);
    setCentralWidget(mitte);
    // The break puts the bookmarks bar on a row of its own below the navigation bar.
    addToolBarBreak();
    addToolBar(fbookmarks_toolbar);

    connect(ftab_widget, &TabWidget::loadPage, this, &BrowserMainWindow::loadPage);
    connect(ftab_widget, &TabWidget::setCurrentTitle, this, &BrowserMainWindow::slotUpdateWindowTitle);
    // Page messages are shown without a time limit and stay until the next one;
    // slotUpdateStatusbar's own messages run out.
    connect(ftab_widget, &TabWidget::showStatusBarMessage, statusBar(),
            [this](const QString& text) { statusBar()->showMessage(text); });
    connect(ftab_widget, &TabWidget::linkHovered, statusBar(),
            [this](const QString& text) { statusBar()->showMessage(text); });
    connect(ftab_widget, &TabWidget::loadProgress, this, &BrowserMainWindow::slotLoadProgress);
    connect(ftab_widget, &TabWidget::tabsChanged, fauto_saver, &AutoSaver::changeOccurred);
    connect(ftab_widget, &TabWidget::geometryChangeRequested, this, &BrowserMainWindow::geometryChangeRequested);
    connect(ftab_widget, &TabWidget::menuBarVisibilityChangeRequested, menuBar(), &QMenuBar::setVisible);
    connect(ftab_widget, &TabWidget::statusBarVisibilityChangeRequested, statusBar(), &QStatusBar::setVisible);
    connect(ftab_widget, &TabWidget::toolBarVisibilityChangeRequested, fnavigation_bar, &QToolBar::setVisible);
    connect(ftab_widget, &TabWidget::toolBarVisibilityChangeRequested, fbookmarks_toolbar, &QToolBar::setVisible);
    // Keeps the window from standing without a tab.
    connect(ftab_widget, &TabWidget::lastTabClosed, ftab_widget, [this] { ftab_widget->newTab(); });

    slotUpdateWindowTitle();
    // Comes after both bars exist, as restoring shows or hides them. The default state is saved
    // without tabs, so the first tab is opened separately after it.
    loadDefaultWindowState();
    ftab_widget->newTab();

    // Takes the icon size from the address line's height, so that the icons do not make the bar
    // taller than its text field.
    const int hoehe = ftab_widget->lineEditStack()->sizeHint().height();
    fnavigation_bar->setIconSize(QSize(hoehe, hoehe));
}

BrowserMainWindow::~BrowserMainWindow()
{
    // Runs while the bars and the tab widget still exist: Qt deletes the child widgets after this
    // body, so their state can still be read here.
    fauto_saver->changeOccurred();
    fauto_saver->saveNowIfPending();
}

QSize BrowserMainWindow::sizeHint() const
{
    const QScreen* bildschirm = QGuiApplication::primaryScreen();
    if (!bildschirm) return QMainWindow::sizeHint();
    // Nine tenths of the primary screen each way: 1920 by 1080 gives 1728 by 972. Without a screen
    // Qt's own hint is used.
    return bildschirm->geometry().size() * qreal(0.9);
}

WebView* BrowserMainWindow::currentView() const
{
    return ftab_widget->currentWebView();
}

void BrowserMainWindow::save()
{
    // Writes two things: the session with the tabs of all open windows, which is skipped during
    // private browsing, and this window's state without tabs, which is stored in either case.
    BrowserApplication::storeSession();

    QSettings settings;
    settings.beginGroup(QStringLiteral("BrowserMainWindow"));
    settings.setValue(QStringLiteral("defaultState"), saveWindowState(false));
    settings.endGroup();
}

QByteArray BrowserMainWindow::saveWindowState(bool withTabs) const
{
    QByteArray daten;
    QDataStream stream(&daten, QIODevice::WriteOnly);
    // The order of the fields is the format, and restoreWindowState reads them in the same order.
    // Marker and version are read back as qint32. A change to the fields needs a new version
    // number, since restoring accepts only an exact match.
    stream << FENSTERZUSTAND_MARKE << FENSTERZUSTAND_VERSION;
    stream << size();
    // Asks isHidden and not isVisible: a bar inside a window that is not on the screen is not
    // visible, though nobody hid it, and would be stored as switched off.
    stream << !fnavigation_bar->isHidden();
    stream << !fbookmarks_toolbar->isHidden();
    stream << !statusBar()->isHidden();
    // The last field is written even without tabs, as an empty array, so that both kinds of state
    // have the same layout.
    if (withTabs)
        stream << ftab_widget->saveTabs();
    else
        stream << QByteArray();
    return daten;
}

bool BrowserMainWindow::restoreWindowState(const QByteArray& state)
{
    QByteArray daten = state;
    QDataStream stream(&daten, QIODevice::ReadOnly);
    // Empty bytes are the normal case at the first start. Here and after a wrong marker or version
    // the method returns before anything in the window has changed.
    if (stream.atEnd()) return false;

    qint32 marke = 0;
    qint32 version = 0;
    stream >> marke >> version;
    if (marke != FENSTERZUSTAND_MARKE || version != FENSTERZUSTAND_VERSION) return false;

    QSize groesse;
    bool navigationsleiste = false;
    bool lesezeichenleiste = false;
    bool statusleiste = false;
    QByteArray tabzustand;
    stream >> groesse >> navigationsleiste >> lesezeichenleiste >> statusleiste >> tabzustand;

    resize(groesse);

    fnavigation_bar->setVisible(navigationsleiste);
    // The View entries' texts are set directly. The toggled signals behind two of them fire only
    // on a change, and the status bar has no such signal connected.
    updateToolbarActionText(navigationsleiste);

    fbookmarks_toolbar->setVisible(lesezeichenleiste);
    updateBookmarksToolbarActionText(lesezeichenleiste);

    statusBar()->setVisible(statusleiste);
    updateStatusBarActionText(statusleiste);

    // The result is the tab widget's answer; size and bars have been applied by then, whatever it
    // says.
    return ftab_widget->restoreTabs(tabzustand);
}

void BrowserMainWindow::loadDefaultWindowState()
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("BrowserMainWindow"));
    const QByteArray daten = settings.value(QStringLiteral("defaultState")).toByteArray();
    settings.endGroup();
    // Without a stored value the array is empty, and the window keeps the layout the constructor
    // gave it.
    restoreWindowState(daten);
}

void BrowserMainWindow::buildMenus()
{
    BookmarksManager* lesezeichen = BrowserApplication::bookmarksManager();

    // File
    QMenu* datei = menuBar()->addMenu(tr("&File"));
    datei->addAction(tr("&New Window"), this, &BrowserMainWindow::slotFileNew, QKeySequence::New);
    datei->addAction(ftab_widget->newTabAction());
    datei->addAction(tr("&Open File..."), this, &BrowserMainWindow::slotFileOpen, QKeySequence::Open);
    datei->addAction(tr("Open &Location..."), this, &BrowserMainWindow::slotSelectLineEdit,
                     QKeySequence(Qt::ControlModifier + Qt::Key_L));
    datei->addSeparator();
    datei->addAction(ftab_widget->closeTabAction());
    datei->addSeparator();
    datei->addAction(tr("&Import Bookmarks..."), lesezeichen, &BookmarksManager::importBookmarks);
    datei->addAction(tr("&Export Bookmarks..."), lesezeichen, &BookmarksManager::exportBookmarks);
    datei->addSeparator();
    datei->addAction(tr("&Print to PDF..."), this, &BrowserMainWindow::slotFilePrintToPDF);
    datei->addSeparator();
    fprivate_browsing = datei->addAction(tr("Private &Browsing..."), this, &BrowserMainWindow::slotPrivateBrowsing);
    fprivate_browsing->setCheckable(true);
    fprivate_browsing->setChecked(BrowserApplication::isPrivateBrowsing());
    // The state is shared by all windows, so a switch made in one also sets the tick in the
    // others. With the action as receiver, the connection ends together with the window.
    connect(BrowserApplication::zustand(), &BrowserZustand::privateBrowsingChanged, fprivate_browsing,
            &QAction::setChecked);
    datei->addSeparator();
    // Closes this window only, by way of closeEvent and its question about open tabs.
    datei->addAction(tr("&Quit"), this, &QWidget::close, QKeySequence(Qt::ControlModifier + Qt::Key_Q));

    // Edit
    QMenu* bearbeiten = menuBar()->addMenu(tr("&Edit"));
    // One row per entry: a text marked for translation here and translated in the loop below, the
    // platform's standard shortcut, and the page action to run. A row without text becomes a
    // separator.
    const struct {
        const char* text;
        QKeySequence::StandardKey taste;
        QWebEnginePage::WebAction aktion;
    } seitenaktionen[] = {
        {QT_TR_NOOP("&Undo"), QKeySequence::Undo, QWebEnginePage::Undo},
        {QT_TR_NOOP("&Redo"), QKeySequence::Redo, QWebEnginePage::Redo},
        {nullptr, QKeySequence::UnknownKey, QWebEnginePage::NoWebAction},
        {QT_TR_NOOP("Cu&t"), QKeySequence::Cut, QWebEnginePage::Cut},
        {QT_TR_NOOP("&Copy"), QKeySequence::Copy, QWebEnginePage::Copy},
        {QT_TR_NOOP("&Paste"), QKeySequence::Paste, QWebEnginePage::Paste},
    };
    for (const auto& eintrag : seitenaktionen) {
        if (!eintrag.text) {
            bearbeiten->addSeparator();
            continue;
        }
        QAction* aktion = bearbeiten->addAction(tr(eintrag.text));
        aktion->setShortcuts(eintrag.taste);
        ftab_widget->addMappedWebAction(aktion, eintrag.aktion);
    }
    bearbeiten->addSeparator();
    bearbeiten->addAction(tr("&Find"), this, &BrowserMainWindow::slotEditFind)->setShortcuts(QKeySequence::Find);
    bearbeiten->addAction(tr("&Find Next"), this, &BrowserMainWindow::slotEditFindNext)
        ->setShortcuts(QKeySequence::FindNext);
    bearbeiten->addAction(tr("&Find Previous"), this, &BrowserMainWindow::slotEditFindPrevious)
        ->setShortcuts(QKeySequence::FindPrevious);
    bearbeiten->addSeparator();
    bearbeiten->addAction(tr("&Preferences"), this, &BrowserMainWindow::slotPreferences, QKeySequence(tr("Ctrl+,")));

    // View
    QMenu* ansicht = menuBar()->addMenu(tr("&View"));
    fview_bookmarks_bar = new QAction(this);
    // The action has to exist before its text is set. The value true matches bars that start out
    // visible; restoreWindowState corrects it from the stored state.
    updateBookmarksToolbarActionText(true);
    fview_bookmarks_bar->setShortcut(QKeySequence(tr("Shift+Ctrl+B")));
    connect(fview_bookmarks_bar, &QAction::triggered, this, &BrowserMainWindow::slotViewBookmarksBar);
    ansicht->addAction(fview_bookmarks_bar);

    fview_toolbar = new QAction(this);
    updateToolbarActionText(true);
    fview_toolbar->setShortcut(QKeySequence(tr("Ctrl+|")));
    connect(fview_toolbar, &QAction::triggered, this, &BrowserMainWindow::slotViewToolbar);
    ansicht->addAction(fview_toolbar);

    fview_statusbar = new QAction(this);
    updateStatusBarActionText(true);
    fview_statusbar->setShortcut(QKeySequence(tr("Ctrl+/")));
    connect(fview_statusbar, &QAction::triggered, this, &BrowserMainWindow::slotViewStatusbar);
    ansicht->addAction(fview_statusbar);

    ansicht->addSeparator();

    // fstop and freload also serve the navigation bar: slotLoadProgress connects its single
    // stop-or-reload button to one or the other.
    fstop = ansicht->addAction(tr("&Stop"));
    fstop->setShortcuts({QKeySequence(Qt::ControlModifier + Qt::Key_Period), QKeySequence(Qt::Key_Escape)});
    ftab_widget->addMappedWebAction(fstop, QWebEnginePage::Stop);

    freload = ansicht->addAction(tr("Reload Page"));
    freload->setShortcuts(QKeySequence::Refresh);
    ftab_widget->addMappedWebAction(freload, QWebEnginePage::Reload);

    ansicht->addAction(tr("Zoom &In"), this, &BrowserMainWindow::slotViewZoomIn,
                       QKeySequence(Qt::ControlModifier + Qt::Key_Plus));
    ansicht->addAction(tr("Zoom &Out"), this, &BrowserMainWindow::slotViewZoomOut,
                       QKeySequence(Qt::ControlModifier + Qt::Key_Minus));
    ansicht->addAction(tr("Reset &Zoom"), this, &BrowserMainWindow::slotViewResetZoom,
                       QKeySequence(Qt::ControlModifier + Qt::Key_0));

    ansicht->addSeparator();
    ansicht->addAction(tr("Page S&ource"), this, &BrowserMainWindow::slotViewPageSource,
                       QKeySequence(tr("Ctrl+Alt+U")));
    // Checkable, so that triggered passes the new tick on as slotViewFullScreen's argument.
    QAction* vollbild = ansicht->addAction(tr("&Full Screen"), this, &BrowserMainWindow::slotViewFullScreen,
                                           QKeySequence(Qt::Key_F11));
    vollbild->setCheckable(true);

    // Bookmarks
    fadd_bookmark = new QAction(QIcon(QStringLiteral(":addbookmark.png")), tr("Add Bookmark..."), this);
    fadd_bookmark->setIconVisibleInMenu(false);
    fadd_bookmark->setShortcut(QKeySequence(Qt::ControlModifier + Qt::Key_D));
    connect(fadd_bookmark, &QAction::triggered, this, &BrowserMainWindow::slotAddBookmark);
    auto* lesezeichenmenue = new BookmarksMenu(this, lesezeichen);
    lesezeichenmenue->setTitle(tr("&Bookmarks"));
    connect(lesezeichenmenue, &BookmarksMenu::openUrl, ftab_widget, &TabWidget::loadUrlInCurrentTab);
    // hovered is overloaded; this picks the form that carries a text, which goes to the status bar
    // for two seconds.
    connect(lesezeichenmenue, QOverload<const QString&>::of(&ModelMenu::hovered), this, &BrowserMainWindow::slotUpdateStatusbar);
    lesezeichenmenue->setLeadingActions({fadd_bookmark});
    menuBar()->addMenu(lesezeichenmenue);

    // Window
    fwindow_menu = menuBar()->addMenu(tr("&Window"));
    connect(fwindow_menu, &QMenu::aboutToShow, this, &BrowserMainWindow::slotAboutToShowWindowMenu);
    // Filled once now, so that the shortcuts of its entries work before the menu is first opened.
    // This window is not in the list yet; the next opening adds it.
    slotAboutToShowWindowMenu();

    // Help
    QMenu* hilfe = menuBar()->addMenu(tr("Hilfe"));
    hilfe->addAction(tr("Über %1").arg(QCoreApplication::applicationName()), this,
                     &BrowserMainWindow::slotAboutApplication);
    hilfe->addAction(tr("Über Qt"), qApp, &QApplication::aboutQt);

    auto* fokus = new QShortcut(QKeySequence(Qt::Key_F6), this);
    connect(fokus, &QShortcut::activated, this, &BrowserMainWindow::slotSwapFocus);
    auto* suche = new QShortcut(QKeySequence(QStringLiteral("/")), this);
    connect(suche, &QShortcut::activated, this, &BrowserMainWindow::slotEditFind);

    // Back and Forward stand in no menu. Made here with their shortcuts, they get icons and
    // history menus in buildNavigationBar.
    fhistory_back = new QAction(tr("Back"), this);
    ftab_widget->addMappedWebAction(fhistory_back, QWebEnginePage::Back);
    fhistory_back->setShortcuts(QKeySequence::Back);
    fhistory_back->setIconVisibleInMenu(false);

    fhistory_forward = new QAction(tr("Forward"), this);
    ftab_widget->addMappedWebAction(fhistory_forward, QWebEnginePage::Forward);
    fhistory_forward->setShortcuts(QKeySequence::Forward);
    fhistory_forward->setIconVisibleInMenu(false);
}

void BrowserMainWindow::buildNavigationBar()
{
    // Makes fnavigation_bar, which saveWindowState, the View menu and the constructor's later
    // connections use. It needs the actions of buildMenus, so it cannot run first.
    fnavigation_bar = addToolBar(tr("Navigation"));
    connect(fnavigation_bar->toggleViewAction(), &QAction::toggled, this,
            &BrowserMainWindow::updateToolbarActionText);

    fhistory_back->setIcon(style()->standardIcon(QStyle::SP_ArrowBack, nullptr, this));
    fhistory_back_menu = new QMenu(this);
    // With a menu set, the button offers a drop-down beside its plain click. The menu stays empty
    // until aboutToShow, which fills it from the current tab's history.
    fhistory_back->setMenu(fhistory_back_menu);
    connect(fhistory_back_menu, &QMenu::aboutToShow, this, &BrowserMainWindow::slotAboutToShowBackMenu);
    connect(fhistory_back_menu, &QMenu::triggered, this, &BrowserMainWindow::slotOpenActionUrl);
    fnavigation_bar->addAction(fhistory_back);

    fhistory_forward->setIcon(style()->standardIcon(QStyle::SP_ArrowForward, nullptr, this));
    fhistory_forward_menu = new QMenu(this);
    fhistory_forward->setMenu(fhistory_forward_menu);
    connect(fhistory_forward_menu, &QMenu::aboutToShow, this, &BrowserMainWindow::slotAboutToShowForwardMenu);
    connect(fhistory_forward_menu, &QMenu::triggered, this, &BrowserMainWindow::slotOpenActionUrl);
    fnavigation_bar->addAction(fhistory_forward);

    // Gets no target here; slotLoadProgress connects it to fstop or freload according to the state
    // of the page.
    fstop_reload = new QAction(this);
    freload_icon = style()->standardIcon(QStyle::SP_BrowserReload);
    fstop_reload->setIcon(freload_icon);
    fnavigation_bar->addAction(fstop_reload);

    fnavigation_bar->addWidget(ftab_widget->lineEditStack());

    ftoolbar_search = new ToolbarSearch(fnavigation_bar);
    fnavigation_bar->addWidget(ftoolbar_search);
    connect(ftoolbar_search, &ToolbarSearch::search, this, &BrowserMainWindow::loadUrl);

    fchase_widget = new ChaseWidget(this, QPixmap(), false);
    fnavigation_bar->addWidget(fchase_widget);
}

void BrowserMainWindow::loadPage(const QString& page)
{
    // fromUserInput completes what was typed: a host name without a scheme gets http, and an
    // absolute path becomes a file URL, which slotFileOpen uses. Empty text gives an invalid URL,
    // which loadUrl ignores.
    loadUrl(QUrl::fromUserInput(page));
}

void BrowserMainWindow::slotHome()
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("MainWindow"));
    const QString home = settings.value(QStringLiteral("home"), QString()).toString();
    settings.endGroup();
    // Without a home page in the settings the text is empty, nothing is loaded, and the tab stays
    // as it is.
    loadPage(home);
}

void BrowserMainWindow::slotLoadProgress(int progress)
{
    // From 1 to 99 a page counts as loading; 0, 100 and anything outside mean that it is idle.
    if (progress > 0 && progress < 100) {
        fchase_widget->setSpinning(true);
        // The other target is taken off first, or one click would both reload and stop. Progress
        // comes many times per page, say 10, 40 and 80, and UniqueConnection keeps the repeats
        // from connecting fstop three times.
        disconnect(fstop_reload, &QAction::triggered, freload, &QAction::trigger);
        if (fstop_icon.isNull()) fstop_icon = style()->standardIcon(QStyle::SP_BrowserStop);
        fstop_reload->setIcon(fstop_icon);
        connect(fstop_reload, &QAction::triggered, fstop, &QAction::trigger, Qt::UniqueConnection);
        fstop_reload->setToolTip(tr("Stop loading the current page"));
    } else {
        fchase_widget->setSpinning(false);
        disconnect(fstop_reload, &QAction::triggered, fstop, &QAction::trigger);
        fstop_reload->setIcon(freload_icon);
        connect(fstop_reload, &QAction::triggered, freload, &QAction::trigger, Qt::UniqueConnection);
        fstop_reload->setToolTip(tr("Reload the current page"));
    }
}

void BrowserMainWindow::slotUpdateStatusbar(const QString& string)
{
    // The time is in milliseconds, so the message goes after two seconds.
    statusBar()->showMessage(string, 2000);
}

void BrowserMainWindow::slotUpdateWindowTitle(const QString& title)
{
    // A page without a title, and the constructor's call without an argument, leave just the
    // program's name.
    if (title.isEmpty())
        setWindowTitle(QCoreApplication::applicationName());
    else
        setWindowTitle(tr("%1 - %2", "Seiten Titel und Browser Name")
                           .arg(title)
                           .arg(QCoreApplication::applicationName()));
}

void BrowserMainWindow::loadUrl(const QUrl& url)
{
    // Checked before the address line is touched, so an invalid address changes neither the line
    // nor the page.
    if (!currentView() || !url.isValid()) return;
    // The address line shows the encoded form at once, without waiting for the page to answer.
    if (QLineEdit* adresse = ftab_widget->currentLineEdit())
        adresse->setText(QString::fromUtf8(url.toEncoded()));
    ftab_widget->loadUrlInCurrentTab(url);
}

void BrowserMainWindow::slotPreferences()
{
    // Shown without blocking, so the dialog must outlive this method; it is on the heap and the
    // window is its parent.
    auto* dialog = new SettingsDialog(this);
    dialog->show();
}

void BrowserMainWindow::slotFileNew()
{
    BrowserApplication::newMainWindow();
    // newMainWindow puts its window at the head of the list, so the front window is the one just
    // made, and the home page loads there and not in this window.
    if (BrowserMainWindow* fenster = BrowserApplication::frontMainWindow()) fenster->slotHome();
}

void BrowserMainWindow::slotFileOpen()
{
    const QString datei = QFileDialog::getOpenFileName(
        this, tr("Open Web Resource"), QString(),
        tr("Web Resources (*.html *.htm *.svg *.png *.gif *.svgz);;All files (*.*)"));
    // An empty name means that the dialog was cancelled.
    if (datei.isEmpty()) return;
    loadPage(datei);
}

// The view prints nothing to a printer: no preview, no printing.
void BrowserMainWindow::slotFilePrintPreview()
{
}

void BrowserMainWindow::slotFilePrint()
{
}

void BrowserMainWindow::slotFilePrintToPDF()
{
    // fprinter_output is the target path and the busy mark in one: while it is filled, a print job
    // is running and a second one is not started.
    if (!currentView() || !fprinter_output.isEmpty()) return;

    auto* dialog = new PrintToPdfDialog(QFileInfo(QStringLiteral("printout.pdf")).absoluteFilePath(), this);
    dialog->setWindowTitle(tr("Print to PDF"));
    if (dialog->exec() != QDialog::Accepted || dialog->filePath().isEmpty()) return;
    // Asked again after exec: its event loop lets tabs change or close while the dialog is open,
    // so the view found before may be gone.
    WebView* view = currentView();
    if (!view) return;

    fprinter_output = dialog->filePath();
    // The PDF arrives after this method has returned. The QPointer turns null if the window has
    // been deleted by then, and the data is dropped.
    QPointer<BrowserMainWindow> fenster(this);
    view->page()->printToPdf(
        [fenster](const QByteArray& daten) {
            if (fenster) fenster->slotHandlePdfPrinted(daten);
        },
        dialog->pageLayout());
}

void BrowserMainWindow::slotHandlePdfPrinted(const QByteArray& result)
{
    const QString ziel = fprinter_output;
    // Cleared before any return, so that a failed job, which delivers empty data, does not block
    // later printing. The path is copied first, as the rest still needs it.
    fprinter_output.clear();
    if (result.isEmpty()) return;
    QFile datei(ziel);
    if (!datei.open(QFile::WriteOnly | QFile::Truncate)) return;
    datei.write(result);
    datei.close();
}

void BrowserMainWindow::slotPrivateBrowsing()
{
    // The switch concerns the whole browser and all its windows, not just this one. Turning it off
    // asks nothing; turning it on needs an Ok.
    if (BrowserApplication::isPrivateBrowsing()) {
        BrowserApplication::setPrivateBrowsing(false);
    } else {
        const QString titel = tr("Are you sure you want to turn on private browsing?");
        const QString text =
            tr("<b>%1</b><br><br>This action will reload all open tabs.<br>When private browsing in turned on, "
               "webpages are not added to the history, items are automatically removed from the Downloads "
               "window, new cookies are not stored, current cookies can't be accessed, site icons wont be "
               "stored, session wont be saved,  and searches are not added to the pop-up menu in the Google "
               "search box.  Until you close the window, you can still click the Back and Forward buttons to "
               "return to the webpages you have opened.")
                .arg(titel);
        if (QMessageBox::question(this, QString(), text, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok) ==
            QMessageBox::Ok)
            BrowserApplication::setPrivateBrowsing(true);
    }
    // The entry ticks itself when chosen: it shows the state as it is.
    fprivate_browsing->setChecked(BrowserApplication::isPrivateBrowsing());
}

void BrowserMainWindow::slotFileSaveAs()
{
}

void BrowserMainWindow::slotEditFind()
{
    if (!currentView()) return;
    bool ok = false;
    // The last search text is offered again. Cancelling or an empty entry leaves it as it was for
    // Find Next and Find Previous.
    const QString text = QInputDialog::getText(this, tr("Find"), tr("Text:"), QLineEdit::Normal, flast_search, &ok);
    if (!ok || text.isEmpty()) return;
    flast_search = text;
    // The dialog ran an event loop, so the current view is looked up again. The search answers
    // later through a callback, which the QPointer guards against a deleted window.
    WebView* view = currentView();
    if (!view) return;
    QPointer<BrowserMainWindow> fenster(this);
    view->findText(flast_search, QWebEnginePage::FindFlags(), [fenster](bool gefunden) {
        if (fenster) fenster->reportFindResult(gefunden);
    });
}

void BrowserMainWindow::reportFindResult(bool found)
{
    // Only a miss is reported; a hit shows itself in the page.
    if (!found) slotUpdateStatusbar(tr("\"%1\" not found.").arg(flast_search));
}

void BrowserMainWindow::slotEditFindNext()
{
    // Uses the text slotEditFind kept. No callback is passed, so a search that finds nothing
    // further gives no message.
    if (WebView* view = currentView()) view->findText(flast_search);
}

void BrowserMainWindow::slotEditFindPrevious()
{
    if (WebView* view = currentView()) view->findText(flast_search, QWebEnginePage::FindBackward);
}

void BrowserMainWindow::slotShowBookmarksDialog()
{
    auto* dialog = new BookmarksDialog(this, BrowserApplication::bookmarksManager());
    // The dialog stays open beside the window, and an entry chosen in it loads in whichever tab is
    // current at that moment.
    connect(dialog, &BookmarksDialog::openUrl, ftab_widget, &TabWidget::loadUrlInCurrentTab);
    dialog->show();
}

void BrowserMainWindow::slotAddBookmark()
{
    WebView* view = currentView();
    if (!view) return;
    // Address and title are read before the dialog starts, so a page that moves on meanwhile does
    // not change what is offered. The dialog blocks until closed and can therefore live on the
    // stack.
    AddBookmarkDialog dialog(view->gib_url().toString(), view->title(), nullptr,
                             BrowserApplication::bookmarksManager());
    dialog.exec();
}

void BrowserMainWindow::slotViewZoomIn()
{
    // The step is added, not multiplied: 1.0 becomes 1.1 and then 1.2. No limit is checked here;
    // that is left to the view.
    if (WebView* view = currentView()) view->setZoomFactor(view->zoomFactor() + 0.1);
}

void BrowserMainWindow::slotViewZoomOut()
{
    if (WebView* view = currentView()) view->setZoomFactor(view->zoomFactor() - 0.1);
}

void BrowserMainWindow::slotViewResetZoom()
{
    if (WebView* view = currentView()) view->setZoomFactor(1.0);
}

void BrowserMainWindow::schalte_leiste(QWidget* leiste, void (BrowserMainWindow::*zeige_text)(bool))
{
    // Remembered first, because both the text and the choice below need the state from before the
    // switch. A visible bar gets its "Show" text and is closed, which merely hides it, so a later
    // show brings the same bar back.
    const bool sichtbar = leiste->isVisible();
    (this->*zeige_text)(!sichtbar);
    if (sichtbar)
        leiste->close();
    else
        leiste->show();
    // A switched bar is part of the stored window state, so the auto-saver is told, as it is for
    // changed tabs.
    fauto_saver->changeOccurred();
}

void BrowserMainWindow::slotViewToolbar()
{
    schalte_leiste(fnavigation_bar, &BrowserMainWindow::updateToolbarActionText);
}

void BrowserMainWindow::slotViewBookmarksBar()
{
    schalte_leiste(fbookmarks_toolbar, &BrowserMainWindow::updateBookmarksToolbarActionText);
}

void BrowserMainWindow::slotViewStatusbar()
{
    schalte_leiste(statusBar(), &BrowserMainWindow::updateStatusBarActionText);
}

void BrowserMainWindow::updateToolbarActionText(bool visible)
{
    // The text names what a click will do, not the present state: a visible bar gives "Hide
    // Toolbar". buildMenus calls this before the bar exists, so it may touch nothing but the
    // action. The two methods below follow the same rule.
    fview_toolbar->setText(!visible ? tr("Show Toolbar") : tr("Hide Toolbar"));
}

void BrowserMainWindow::updateBookmarksToolbarActionText(bool visible)
{
    fview_bookmarks_bar->setText(!visible ? tr("Show Bookmarks bar") : tr("Hide Bookmarks bar"));
}

void BrowserMainWindow::updateStatusBarActionText(bool visible)
{
    fview_statusbar->setText(!visible ? tr("Show Status Bar") : tr("Hide Status Bar"));
}

void BrowserMainWindow::slotViewPageSource()
{
    WebView* view = currentView();
    if (!view) return;
    // A window of its own without a parent, so nothing but WA_DeleteOnClose frees it. It may
    // outlive this main window.
    auto* quelltext = new QPlainTextEdit;
    quelltext->setWindowTitle(tr("Page Source of %1").arg(view->title()));
    quelltext->setMinimumWidth(640);
    quelltext->setAttribute(Qt::WA_DeleteOnClose);
    quelltext->show();
    // The HTML comes later, and the text window stands empty until then. If the user closes it
    // first, the pointer is null and the text is dropped.
    QPointer<QPlainTextEdit> ziel(quelltext);
    view->page()->toHtml([ziel](const QString& html) {
        if (ziel) ziel->setPlainText(html);
    });
}

void BrowserMainWindow::slotViewFullScreen(bool enable)
{
    if (enable)
        showFullScreen();
    else if (isMinimized())
        showMinimized();
    else if (isMaximized())
        showMaximized();
    else
        showNormal();
}

void BrowserMainWindow::slotToggleInspector(bool)
{
}

void BrowserMainWindow::slotAboutApplication()
{
    QMessageBox::about(this, tr("Über %1").arg(QStringLiteral("SurfPane")), BrowserApplication::aboutText());
}

void BrowserMainWindow::slotDownloadManager()
{
    // The first call makes the manager if there is none yet, or takes CSurfPaneApp's.
    BrowserApplication::sharedDownloadManager()->show();
}

void BrowserMainWindow::slotSelectLineEdit()
{
    QLineEdit* adresse = ftab_widget->currentLineEdit();
    if (!adresse) return;
    adresse->selectAll();
    adresse->setFocus();
}

void BrowserMainWindow::slotAboutToShowBackMenu()
{
    // The entries have the menu as parent, so clear deletes them. Refilling at each opening makes
    // the menu fit the tab that is current now.
    fhistory_back_menu->clear();
    WebView* view = currentView();
    if (!view) return;
    QWebEngineHistory* verlauf = view->history();
    const QList<QWebEngineHistoryItem> eintraege = verlauf->backItems(verlauf->count());
    // backItems lists the oldest page first; going backwards puts the latest one at the top.
    for (int i = eintraege.size() - 1; i >= 0; --i) {
        const QWebEngineHistoryItem& eintrag = eintraege.at(i);
        auto* aktion = new QAction(fhistory_back_menu);
        // The data is the number of steps back, as a negative number. With three entries, i = 2
        // gives -1 for the page just left and i = 0 gives -3 for the oldest.
        aktion->setData(-1 * (eintraege.size() - i));
        aktion->setIcon(BrowserApplication::iconForUrl(eintrag.originalUrl()));
        aktion->setText(eintrag.title());
        fhistory_back_menu->addAction(aktion);
    }
}

void BrowserMainWindow::slotAboutToShowForwardMenu()
{
    fhistory_forward_menu->clear();
    WebView* view = currentView();
    if (!view) return;
    QWebEngineHistory* verlauf = view->history();
    const int anzahl = verlauf->count();
    const QList<QWebEngineHistoryItem> eintraege = verlauf->forwardItems(anzahl);
    for (int i = 0; i < eintraege.size(); ++i) {
        const QWebEngineHistoryItem& eintrag = eintraege.at(i);
        auto* aktion = new QAction(fhistory_forward_menu);
        // Positive numbers mean forward, counted down from the history's length. With five items
        // and two ahead of the current one, the next page gets 5 and the one after it 4. The
        // current item is part of the length, so the value cannot fall to 0.
        aktion->setData(anzahl - i);
        aktion->setIcon(BrowserApplication::iconForUrl(eintrag.originalUrl()));
        aktion->setText(eintrag.title());
        fhistory_forward_menu->addAction(aktion);
    }
}

void BrowserMainWindow::slotOpenActionUrl(QAction* action)
{
    WebView* view = currentView();
    if (!view || !action) return;
    // The sign tells which menu the entry came from; 0, as for an action without data, does
    // nothing.
    const int schritte = action->data().toInt();
    QWebEngineHistory* verlauf = view->history();
    if (schritte < 0) {
        // For -2 this fetches the last two pages visited; the first of them is the older one, two
        // steps back.
        const QList<QWebEngineHistoryItem> zurueck = verlauf->backItems(-schritte);
        if (!zurueck.isEmpty()) verlauf->goToItem(zurueck.first());
    } else if (schritte > 0) {
        // Undoes the forward menu's numbering. With five items, 5 gives 5 - 5 + 1 = 1 and 4 gives
        // 2, and the last item of a list that long is the page wanted.
        const QList<QWebEngineHistoryItem> vor = verlauf->forwardItems(verlauf->count() - schritte + 1);
        if (!vor.isEmpty()) verlauf->goToItem(vor.last());
    }
}

void BrowserMainWindow::slotAboutToShowWindowMenu()
{
    // Deletes the entries made for this menu, while the two tab actions belong to the tab widget
    // and survive to be added again.
    fwindow_menu->clear();
    fwindow_menu->addAction(ftab_widget->nextTabAction());
    fwindow_menu->addAction(ftab_widget->previousTabAction());
    fwindow_menu->addSeparator();
    fwindow_menu->addAction(tr("Downloads"), this, &BrowserMainWindow::slotDownloadManager,
                            QKeySequence(tr("Alt+Ctrl+L", "Download Manager")));
    fwindow_menu->addSeparator();

    const QList<BrowserMainWindow*> fenster = BrowserApplication::openMainWindows();
    for (int i = 0; i < fenster.size(); ++i) {
        BrowserMainWindow* w = fenster.at(i);
        QAction* aktion = fwindow_menu->addAction(w->windowTitle(), this, &BrowserMainWindow::slotShowWindow);
        // The entry keeps the window's place in the list, not a pointer. slotShowWindow looks it
        // up in a fresh list, so both must use the order of openMainWindows.
        aktion->setData(i);
        aktion->setCheckable(true);
        if (w == this) aktion->setChecked(true);
    }
}

void BrowserMainWindow::slotShowWindow()
{
    // Works only as a slot called by a menu entry; on a direct call there is no sender and nothing
    // happens.
    auto* aktion = qobject_cast<QAction*>(sender());
    if (!aktion) return;
    bool ok = false;
    const int index = aktion->data().toInt(&ok);
    if (!ok) return;
    const QList<BrowserMainWindow*> fenster = BrowserApplication::openMainWindows();
    // A window may have gone since the menu was filled, so the place is checked against the list
    // as it is now.
    if (index < 0 || index >= fenster.size()) return;
    BrowserMainWindow* w = fenster.at(index);
    w->activateWindow();
    if (WebView* view = w->currentView()) view->setFocus();
}

void BrowserMainWindow::slotSwapFocus()
{
    WebView* view = currentView();
    // If the page has the focus it moves to the address line; from anywhere else in the window it
    // goes to the page.
    if (view && view->hasFocus()) {
        if (QLineEdit* adresse = ftab_widget->currentLineEdit()) adresse->setFocus();
    } else if (view) {
        view->setFocus();
    }
}

void BrowserMainWindow::geometryChangeRequested(const QRect& geometry)
{
    setGeometry(geometry);
}

void BrowserMainWindow::runScriptOnOpenViews(const QString& source)
{
    // Called by name from injectUserStyleSheet to restyle pages already loaded. The script runs in
    // another script world than the profile's copy, but both see the same document and so reuse
    // one style element. Tabs without a view are passed over.
    for (int i = 0; i < ftab_widget->count(); ++i)
        if (WebView* view = ftab_widget->webViewAt(i)) view->page()->runJavaScript(source);
}

void BrowserMainWindow::closeEvent(QCloseEvent* event)
{
    const int anzahl = ftab_widget->count();
    // A single tab closes without a question. With more, No is the preselected answer, and
    // ignoring the event keeps the window and its tabs open.
    if (anzahl > 1) {
        const int antwort = QMessageBox::warning(
            this, QString(), tr("Are you sure you want to close the window?  There are %1 tabs open").arg(anzahl),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (antwort == QMessageBox::No) {
            event->ignore();
            return;
        }
    }
    event->accept();
    deleteLater();
}
