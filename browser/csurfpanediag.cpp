/*
 * Builds a browser window around one web view. The constructor first ensures the application
 * object, then creates the menus, then the view, and finally binds the menu actions to the view's
 * page through the mappers. Addresses from the start call, the file dialog and the address window
 * all end in loadUrl. Closing deletes the view while the window object still exists, which is why
 * so much of the code tests fview. Page source, PDF data and search results arrive asynchronously,
 * so their callbacks hold a QPointer to the target instead of a plain pointer.
 */
#include "browser/csurfpanediag.h"

#include "browser/authdialoge.h"
#include "browser/browserinfo.h"
#include "browser/csurfpaneapp.h"
#include "browser/downloadmanager.h"
#include "browser/printtopdfdialog.h"
#include "browser/savepagedialog.h"
#include "browser/settingsdialog.h"
#include "browser/urllineedit.h"
#include "browser/webactionmapper.h"
#include "browser/webview.h"
#include "foundation/core/fangen.h"

#include <QApplication>
#include <QAuthenticator>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QSettings>
#include <QShortcut>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QWebEngineDownloadItem>
#include <QWebEngineProfile>

namespace {

const char* const FENSTERSYMBOL = ":/Orvesta_common/images/orvesta.png";

// Added to or subtracted from the zoom factor, so one step in from 1.0 gives 1.1.
constexpr qreal ZOOMSCHRITT = 0.1;

// The engine's reading of typed input; relative paths of existing files
// against the working directory.
QUrl als_eingabe(const QString& text) { return QUrl::fromUserInput(text, QDir::currentPath()); }

// "file:" followed by the file's path, with or without "//".
QUrl als_dateiadresse(const QString& adresse)
{
    QString pfad = QUrl(adresse, QUrl::TolerantMode).toLocalFile();
    // Cuts off the five characters of "file:" when QUrl finds no local path in the address.
    if (pfad.isEmpty()) pfad = adresse.mid(5);
    return QUrl::fromLocalFile(QFileInfo(pfad).absoluteFilePath());
}

// expandedTo takes the larger value in each dimension: 600x60 against a minimum hint of 200x80
// gives 600x80.
QSize mindestens(QWidget* widget, const QSize& groesse) { return groesse.expandedTo(widget->minimumSizeHint()); }

}  // namespace

// Without a parent this is a window of its own. CSurfPaneDiag holds it as a member, so it is
// destroyed with the browser window and not by Qt's parent mechanism.
CUrlEingabe::CUrlEingabe() : QWidget(nullptr)
{
    setWindowTitle(tr("lade URL..."));
    auto* raster = new QGridLayout(this);
    raster->addWidget(new QLabel(tr("URL"), this), 0, 0);
    flineedit = new UrlLineEdit(this);
    raster->addWidget(flineedit, 0, 1);
    // Measured only after the line edit is in the grid, because the minimum size comes from the
    // layout.
    resize(mindestens(this, QSize(600, 60)));
    connect(flineedit->gib_lineedit(), &QLineEdit::returnPressed, this, &CUrlEingabe::lineEditReturnPressed);
    hide();
}

void CUrlEingabe::lineEditReturnPressed()
{
    // The text goes out as typed, even when empty; loadPage interprets it and loadUrl drops it if
    // no valid URL results.
    emit loadPageSig(flineedit->gib_lineedit()->text());
    hide();
}

CSurfPaneDiag::CSurfPaneDiag(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags)
{
    // Only the side effect matters: the first window creates the object, which queues the loading
    // of the settings and hooks into the program's end.
    CSurfPaneApp::gib_instanz(true);

    setWindowIcon(QIcon(QLatin1String(FENSTERSYMBOL)));
    flayout = new QGridLayout(this);
    flayout->setSpacing(0);
    flayout->setContentsMargins(0, 0, 0, 0);
    ftoolbar = new QToolBar(tr("toolbar"), this);
    ftoolbar->setMovable(false);
    // Must run before the availability signals are connected, since it creates fback and fforward,
    // which their slots use without a test. It also fills fmapper, whose entries get their page
    // from binde_mapper further down.
    baue_menues();

    fview = new WebView(this);
    QSizePolicy politik(QSizePolicy::Expanding, QSizePolicy::Expanding);
    politik.setHorizontalStretch(1);
    politik.setVerticalStretch(1);
    fview->setSizePolicy(politik);
    // Row 0 holds the tool bar, row 1 the view and row 3 the status bar; row 2 stays empty.
    flayout->addWidget(fview, 1, 0, 1, 2);

    // This binding has to be undone before the view is destroyed; closeEvent and the destructor
    // both do so.
    furleingabe.gib_lineedit()->setze_webview(fview);
    furleingabe.setWindowIcon(windowIcon());
    connect(&furleingabe, &CUrlEingabe::loadPageSig, this, &CSurfPaneDiag::loadPage);

    connect(fview, &WebView::backwardAvailable, this, &CSurfPaneDiag::setBackwardAvailableSlot);
    connect(fview, &WebView::forwardAvailable, this, &CSurfPaneDiag::setForwardAvailableSlot);
    connect(fview, &QWebEngineView::urlChanged, this, &CSurfPaneDiag::webViewUrlChanged);

    fstatusbar = new QStatusBar(this);
    flayout->addWidget(ftoolbar, 0, 0);
    // No entry goes to the extension menu.
    ftoolbar->setMinimumWidth(ftoolbar->sizeHint().width());
    fstatusbar->setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed));
    flayout->addWidget(fstatusbar, 3, 0, 1, 2);

    QWebEnginePage* seite = fview->page();
    connect(seite, &QWebEnginePage::linkHovered, this, &CSurfPaneDiag::showMessageSlot);

    fprogress = new QProgressBar(this);
    fprogress->hide();
    // A permanent widget is not covered by temporary messages, so the progress stays visible while
    // hovered links are shown.
    fstatusbar->addPermanentWidget(fprogress);
    connect(fview, &QWebEngineView::loadProgress, this, &CSurfPaneDiag::LoadProgressSlot);

    connect(seite->profile(), &QWebEngineProfile::downloadRequested, this, &CSurfPaneDiag::downloadRequested);

    resize(mindestens(this, QSize(800, 600)));
    binde_mapper();

    connect(seite, &QWebEnginePage::authenticationRequired, this, &CSurfPaneDiag::authenticationRequired);
    connect(seite, &QWebEnginePage::proxyAuthenticationRequired, this, &CSurfPaneDiag::proxyAuthenticationRequired);
}

// After a close the view is already gone and this changes nothing more; it matters for a window
// destroyed without a close event. Members are destroyed before the base class deletes its child
// widgets, so furleingabe goes first and fview after it.
CSurfPaneDiag::~CSurfPaneDiag()
{
    // The address bar must not outlive its view unbound.
    furleingabe.gib_lineedit()->setze_webview(nullptr);
}

// Ties a menu action to one of the page's own actions and returns the same action. The web action
// travels as int because the header does not include QWebEnginePage, and is cast back here. The
// mapper is kept in fmapper so that binde_mapper can give it a page later.
QAction* CSurfPaneDiag::spiegele(QAction* aktion, int web_aktion)
{
    fmapper.append(new WebActionMapper(aktion, static_cast<QWebEnginePage::WebAction>(web_aktion), this));
    return aktion;
}

void CSurfPaneDiag::baue_menues()
{
    // Turns a menu into a tool bar entry. The button can be looked up only after addAction has
    // created it. InstantPopup opens the menu on a plain click; by default a tool button would
    // show it only after being held down.
    auto eintrag = [this](const QString& titel, QMenu* menue) {
        auto* aktion = new QAction(titel, this);
        aktion->setMenu(menue);
        ftoolbar->addAction(aktion);
        if (menue)
            if (auto* knopf = qobject_cast<QToolButton*>(ftoolbar->widgetForAction(aktion)))
                knopf->setPopupMode(QToolButton::InstantPopup);
        return aktion;
    };

    auto* datei = new QMenu(this);
    datei->addAction(tr("Neues Fenster"), this, &CSurfPaneDiag::slotFileNew);
    datei->addAction(tr("lade Datei..."), this, &CSurfPaneDiag::slotFileOpen);
    datei->addAction(tr("lade URL..."), this, &CSurfPaneDiag::slotSelectLineEdit);
    datei->addSeparator();
    datei->addAction(tr("Speichern als PDF..."), this, &CSurfPaneDiag::slotFilePrintToPDF);
    datei->addSeparator();
    datei->addAction(tr("Beenden"), this, &QWidget::close);
    eintrag(tr("Datei"), datei);

    auto* bearbeiten = new QMenu(this);
    QAction* kopieren = bearbeiten->addAction(tr("Kopieren"));
    // Given a standard key, setShortcuts takes all the bindings the platform defines for it, not
    // just the first.
    kopieren->setShortcuts(QKeySequence::Copy);
    spiegele(kopieren, QWebEnginePage::Copy);
    bearbeiten->addSeparator();
    QAction* suchen = bearbeiten->addAction(tr("Suchen"), this, &CSurfPaneDiag::slotEditFind);
    suchen->setShortcuts(QKeySequence::Find);
    // The slash needs a shortcut object of its own, since the action's list has just been filled
    // with the platform's keys.
    new QShortcut(QKeySequence(QStringLiteral("/")), this, this, &CSurfPaneDiag::slotEditFind);
    bearbeiten->addAction(tr("Suchen weiter"), this, &CSurfPaneDiag::slotEditFindNext)
        ->setShortcuts(QKeySequence::FindNext);
    bearbeiten->addAction(tr("Suchen zurück"), this, &CSurfPaneDiag::slotEditFindPrevious)
        ->setShortcuts(QKeySequence::FindPrevious);
    bearbeiten->addSeparator();
    bearbeiten->addAction(tr("Einstellungen"), this, &CSurfPaneDiag::slotPreferences);
    eintrag(tr("Bearbeiten"), bearbeiten);

    auto* ansicht = new QMenu(this);
    fstop = ansicht->addAction(tr("Stop"));
    // While Stop is enabled it claims Escape, which a QDialog would by default answer by rejecting
    // itself.
    fstop->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Period), QKeySequence(Qt::Key_Escape)});
    spiegele(fstop, QWebEnginePage::Stop);
    freload = ansicht->addAction(tr("Seite neu laden"));
    freload->setShortcuts(QKeySequence::Refresh);
    spiegele(freload, QWebEnginePage::Reload);
    ansicht->addAction(tr("Zoom &In"), this, &CSurfPaneDiag::slotViewZoomIn)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Plus));
    ansicht->addAction(tr("Zoom &Out"), this, &CSurfPaneDiag::slotViewZoomOut)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    ansicht->addAction(tr("Reset &Zoom"), this, &CSurfPaneDiag::slotViewResetZoom)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    ansicht->addSeparator();
    ansicht->addAction(tr("Seiten Quelltext anzeigen"), this, &CSurfPaneDiag::slotViewPageSource);
    ansicht->addSeparator();
    ansicht->addAction(tr("Downloads"), this, &CSurfPaneDiag::slotDownloadManager);
    eintrag(tr("Ansicht"), ansicht);

    // The history entries: a menu under "Chronik", so that their shortcuts work.
    auto* chronik = new QMenu(this);
    fback = chronik->addAction(tr("Zurück"));
    fback->setShortcuts(QKeySequence::Back);
    // Hides the icon in menus only; a tool bar showing the same action may still display it.
    fback->setIconVisibleInMenu(false);
    spiegele(fback, QWebEnginePage::Back);
    fforward = chronik->addAction(tr("Vorwärts"));
    fforward->setShortcuts(QKeySequence::Forward);
    fforward->setIconVisibleInMenu(false);
    spiegele(fforward, QWebEnginePage::Forward);
    QAction* startseite = chronik->addAction(tr("Startseite"), this, &CSurfPaneDiag::slotHome);
    startseite->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H));
    fchronik = {fback, fforward, startseite};
    eintrag(tr("Chronik"), chronik);

    auto* hilfe = new QMenu(this);
    hilfe->addAction(tr("Über SurfPane"), this, &CSurfPaneDiag::slotAboutApplication);
    hilfe->addAction(tr("Über Qt"), qApp, &QApplication::aboutQt);
    eintrag(tr("Hilfe"), hilfe);

    // Shortcuts of menu entries act in the whole window.
    for (QMenu* menue : {datei, bearbeiten, ansicht, chronik, hilfe}) addActions(menue->actions());
}

// Points every mapper at the view's page, or at null once the view is gone. closeEvent relies on
// the null case to detach the mappers before the page is destroyed.
void CSurfPaneDiag::binde_mapper()
{
    for (WebActionMapper* mapper : fmapper) mapper->setCurrentPage(fview ? fview->page() : nullptr);
}

void CSurfPaneDiag::oeffne_adresse(const QString& adresse)
{
    fstartadresse = adresse;
    const bool dateiadresse = adresse.startsWith(QLatin1String("file:")) && !adresse.contains(QLatin1Char('?')) &&
                              !adresse.contains(QLatin1Char('&'));
    const QUrl url = dateiadresse ? als_dateiadresse(adresse) : als_eingabe(adresse);
    // A local file is remembered by its path. A web address has no local path, so the text is kept
    // as given; slotHome can pass either form to loadPage.
    fstartadresse = url.toLocalFile();
    if (fstartadresse.isEmpty()) fstartadresse = adresse;
    loadUrl(url);
}

// Does nothing after the window was closed or for an invalid URL, so the page and title stay as
// they were.
void CSurfPaneDiag::loadUrl(const QUrl& url)
{
    if (!fview || !url.isValid()) return;
    fview->lade_url(url);
    fview->setFocus();
    // toDisplayString leaves out a password contained in the address, so none appears in the
    // title.
    setWindowTitle(url.toDisplayString());
}

void CSurfPaneDiag::loadPage(const QString& url) { loadUrl(als_eingabe(url)); }

void CSurfPaneDiag::slotHome()
{
    QSettings einstellungen;
    QString heim = einstellungen.value(QStringLiteral("MainWindow/home")).toString();
    // The window's own start address wins over the stored home page. With neither set, the empty
    // text yields an invalid URL and nothing is loaded.
    if (!fstartadresse.isEmpty()) heim = fstartadresse;
    loadPage(heim);
}

// The new window has no start address, so its slotHome loads the stored home page even if this
// window was opened with an address.
void CSurfPaneDiag::slotFileNew()
{
    auto* fenster = new CSurfPaneDiag(nullptr, Qt::WindowFlags());
    fenster->slotHome();
    fenster->show();
}

void CSurfPaneDiag::slotFileOpen()
{
    const QString datei = QFileDialog::getOpenFileName(
        this, tr("Open Web Resource"), QString(),
        tr("Web Resources (*.html *.htm *.xml *.svg *.png *.gif *.svgz);;All files (*.*)"));
    if (!datei.isEmpty()) loadPage(datei);
}

void CSurfPaneDiag::slotSelectLineEdit()
{
    furleingabe.show();
    QLineEdit* zeile = furleingabe.gib_lineedit()->gib_lineedit();
    // With the old address selected, typing replaces it at once.
    zeile->selectAll();
    zeile->setFocus();
}

// Both 0 and 100 hide the bar: the sequence 0, 35, 100 shows it only at 35. The reset clears the
// old value so that the next load does not begin with it.
void CSurfPaneDiag::LoadProgressSlot(int progress)
{
    if (progress > 0 && progress < 100) {
        fprogress->setVisible(true);
        fprogress->setValue(progress);
    } else {
        fprogress->setVisible(false);
        fprogress->setRange(0, 100);
        fprogress->reset();
    }
}

void CSurfPaneDiag::showMessageSlot(const QString& text)
{
    // The page reports an empty text when the pointer leaves a link, which removes the message
    // again.
    if (text.isEmpty()) fstatusbar->clearMessage();
    else fstatusbar->showMessage(text);
}

void CSurfPaneDiag::webViewUrlChanged(const QUrl&) { binde_mapper(); }

void CSurfPaneDiag::setBackwardAvailableSlot(bool available) { fback->setEnabled(available); }

void CSurfPaneDiag::setForwardAvailableSlot(bool available) { fforward->setEnabled(available); }

void CSurfPaneDiag::slotEditFind()
{
    if (!fview) return;
    bool ok = false;
    const QString text = QInputDialog::getText(this, tr("Suchen"), tr("Text:"), QLineEdit::Normal, fsuchtext, &ok);
    // The input dialog runs its own event loop, in which this window can be closed, so fview is
    // tested a second time.
    if (!ok || text.isEmpty() || !fview) return;
    fsuchtext = text;
    // The result comes later, possibly after the window was destroyed; the QPointer is then null
    // and the callback returns.
    QPointer<CSurfPaneDiag> fenster(this);
    fview->findText(text, QWebEnginePage::FindFlags(), [fenster, text](bool gefunden) {
        if (gefunden || !fenster) return;
        fenster->fstatusbar->showMessage(tr("\"%1\" nicht gefunden.").arg(text));
        // Without a stored term, searching on in either direction does nothing until a new text is
        // entered.
        fenster->fsuchtext.clear();
    });
}

void CSurfPaneDiag::slotEditFindNext()
{
    // The term is empty before the first search and after one without a hit.
    if (fsuchtext.isEmpty() || !fview) return;
    fview->findText(fsuchtext);
}

void CSurfPaneDiag::slotEditFindPrevious()
{
    if (fsuchtext.isEmpty() || !fview) return;
    fview->findText(fsuchtext, QWebEnginePage::FindBackward);
}

void CSurfPaneDiag::slotViewZoomIn()
{
    if (fview) fview->setZoomFactor(fview->zoomFactor() + ZOOMSCHRITT);
}

void CSurfPaneDiag::slotViewZoomOut()
{
    if (fview) fview->setZoomFactor(fview->zoomFactor() - ZOOMSCHRITT);
}

void CSurfPaneDiag::slotViewResetZoom()
{
    if (fview) fview->setZoomFactor(1.0);
}

void CSurfPaneDiag::slotViewPageSource()
{
    if (!fview) return;
    // The editor has no parent and deletes itself on closing, so it can outlive this window. It
    // appears empty and is filled when toHtml delivers the text.
    auto* editor = new QPlainTextEdit;
    editor->setWindowTitle(tr("Quelltext von %1").arg(windowTitle()));
    editor->setMinimumWidth(640);
    editor->setAttribute(Qt::WA_DeleteOnClose);
    editor->show();
    // The editor may be closed before the text arrives.
    QPointer<QPlainTextEdit> ziel(editor);
    fview->page()->toHtml([ziel](const QString& html) {
        if (ziel) ziel->setPlainText(html);
    });
}

void CSurfPaneDiag::slotFilePrintToPDF()
{
    if (!fview) return;
    PrintToPdfDialog dialog(QFileInfo(QStringLiteral("printout.pdf")).absoluteFilePath(), this);
    dialog.setWindowTitle(tr("Speichern als PDF"));
    if (dialog.exec() != QDialog::Accepted || dialog.filePath().isEmpty() || !fview) return;
    // The callback receives only the data, so the path waits in this field for
    // slotHandlePdfPrinted.
    fpdfdatei = dialog.filePath();
    QPointer<CSurfPaneDiag> fenster(this);
    fview->page()->printToPdf(
        [fenster](const QByteArray& daten) {
            if (fenster) fenster->slotHandlePdfPrinted(daten);
        },
        dialog.pageLayout());
}

// Uses up the path stored by slotFilePrintToPDF: it is cleared whether or not the file could be
// opened, so a further call without a new print writes nothing. Empty data returns before the file
// is opened, which keeps an existing file from being truncated.
void CSurfPaneDiag::slotHandlePdfPrinted(const QByteArray& data)
{
    if (data.isEmpty() || fpdfdatei.isEmpty()) return;
    QFile datei(fpdfdatei);
    const bool offen = datei.open(QIODevice::WriteOnly | QIODevice::Truncate);
    fpdfdatei.clear();
    if (!offen) return;
    datei.write(data);
    datei.close();
}

void CSurfPaneDiag::slotPreferences()
{
    // show returns at once, so the dialog must live on the heap and delete itself when closed.
    auto* dialog = new SettingsDialog(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
}

void CSurfPaneDiag::slotDownloadManager() { CSurfPaneApp::gib_downloadmanager()->show(); }

void CSurfPaneDiag::downloadRequested(QWebEngineDownloadItem* download)
{
    // Every window listens to the shared profile: the window of the
    // requesting page takes the request, and only while it is open.
    if (!download || !fview || download->state() != QWebEngineDownloadItem::DownloadRequested) return;
    // A request without a page passes in every window. The first slot to run takes it, and accept
    // changes its state, so the check above turns the other windows away.
    if (download->page() && download->page() != fview->page()) return;
    // A known save format means that a whole page is being saved. Format and path must be set
    // before accept; on cancel the request is never accepted and nothing is stored.
    if (download->savePageFormat() != QWebEngineDownloadItem::UnknownSaveFormat) {
        SavePageDialog dialog(this, download->savePageFormat(), download->path());
        if (dialog.exec() != QDialog::Accepted) return;
        download->setSavePageFormat(dialog.pageFormat());
        download->setPath(dialog.filePath());
    }
    DownloadManager* manager = CSurfPaneApp::gib_downloadmanager();
    // The manager gets the item while it is still only requested; accept then starts the transfer.
    manager->download(download);
    download->accept();
    manager->show();
}

void CSurfPaneDiag::slotAboutApplication()
{
    QMessageBox::about(this, tr("Über %1").arg(QStringLiteral("SurfPane")), browser_infotext());
}

void CSurfPaneDiag::authenticationRequired(const QUrl& requestUrl, QAuthenticator* auth)
{
    // Realm and address come from outside and the text is rich text, so both are escaped.
    // Otherwise a realm such as <b>x</b> would be rendered as markup.
    const QString intro = tr("<qt>Benutzername und Kennwort eingeben für \"%1\" at %2</qt>")
                              .arg(auth->realm().toHtmlEscaped(), requestUrl.toString().toHtmlEscaped());
    frage_anmeldung(gib_hauptwidget(), EAnmeldeform::seite, intro, auth);
}

void CSurfPaneDiag::proxyAuthenticationRequired(const QUrl&, QAuthenticator* auth, const QString& proxyHost)
{
    const QString intro = tr("<qt>Verbinden zu Proxy \"%1\" verwenden:</qt>").arg(proxyHost.toHtmlEscaped());
    frage_anmeldung(gib_hauptwidget(), EAnmeldeform::proxy, intro, auth);
}

// Takes the view down on the first close; a second close finds fview null and goes straight to
// QDialog.
void CSurfPaneDiag::closeEvent(QCloseEvent* event)
{
    // Frees the page and its engine resources at once.
    if (fview) {
        // The order counts: the address line lets go of the view, fview is cleared so that
        // binde_mapper hands null to the mappers, and only then is the view deleted.
        furleingabe.gib_lineedit()->setze_webview(nullptr);
        WebView* view = fview;
        fview = nullptr;
        binde_mapper();
        delete view;
    }
    QDialog::closeEvent(event);
}
