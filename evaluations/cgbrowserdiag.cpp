// The report window: tool bar of print, save, mail and navigation actions,
// the report browser widget and a status bar; new windows cascade over the
// main widget.
#include "evaluations/cgbrowser.h"

#include "browser/zeige_url.h"
#include "evaluations/cgbrowserex.h"
#include "evaluations/cgbrowserweb.h"
#include "foundation/core/fangen.h"
#include "foundation/gui/ccbaselog.h"
#include "foundation/gui/causwahlanzahl.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/caction.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/cprinter.h"
#include "foundation/shell/cseiteeinrichtenwidget.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/widgets/pixmaps.h"
#include "users/verwaltung/benannte_bilder.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QProgressBar>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

namespace {

// Counter shared by all report windows. positioniere raises it, and closing or destroying a
// counted window lowers it.
int& anzahl_berichtsfenster()
{
    static int anzahl = 0;
    return anzahl;
}

}  // namespace

void registriere_berichtsbetrachter()
{
    // Builds a one-page window for the test print. Closing the window deletes it, so the returned
    // pointer is valid only until then.
    setze_testdruck_fenster_fabrik([](QWidget* eltern, const QString& titel, const QString& datei) -> QObject* {
        auto* fenster = new CGBrowserDiag(eltern, CQString(titel), false, {}, false);
        fenster->setAttribute(Qt::WA_DeleteOnClose);
        // Set after construction, because the constructor calls languageChange, which writes the
        // title "Bericht".
        fenster->setWindowTitle(titel);
        CGBrowser* browser = fenster->gib_browser();
        // The request to print must be in place before the source is set, since the next line
        // starts the loading it waits for.
        browser->setze_drucke_nach_laden();
        browser->zeige_quelle(CQString(datei));
        fenster->setze_mail_sichtbar(false);
        fenster->show();
        return fenster;
    });
    // The job protocol: read now, since the file goes with the job's window;
    // the viewer keeps its own copy as its output file.
    setze_protokollanzeige_hook([](QWidget* eltern, const CQString& name, const CQString& datei,
                                   const CQString& titel) {
        // One-page window that deletes itself when closed; name serves both as object name and as
        // name of the output file.
        auto* fenster = new CGBrowserDiag(eltern, name, false, {}, false);
        fenster->setAttribute(Qt::WA_DeleteOnClose);
        const QString text = lies_protokolltext(datei);
        // Names the charset in the text itself, so that umlauts of the protocol are read as UTF-8.
        const QString kopf = QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\n");
        fenster->schreibe_ausgabedatei(CQString(kopf + text), name);
        fenster->setWindowTitle(titel);
        fenster->show();
    });
}

int CGBrowserDiag::gib_anzahl_berichtsfenster() { return anzahl_berichtsfenster(); }
// Takes any number, even a negative one; positioniere raises a negative count to 0 before using
// it.
void CGBrowserDiag::setze_anzahl_berichtsfenster(int anzahl) { anzahl_berichtsfenster() = anzahl; }

// Creates the browser first, since the choice between web and rich text decides which actions
// exist. Then come tool bars, layout and signal connections. Title, size and position are set
// last, as positioniere needs the final size.
CGBrowserDiag::CGBrowserDiag(QWidget* eltern, const CQString& name, bool spaet_positionieren, Qt::WindowFlags flags,
                             bool zweiseitig)
    : CDialog(eltern, name, flags), fspaet_positionieren(spaet_positionieren), fzweiseitig(zweiseitig)
{
    if (!name.isEmpty()) setObjectName(name);
    flayout = new QGridLayout(this);
    flayout->setSpacing(0);
    flayout->setContentsMargins(0, 0, 0, 0);
    fstatusleiste = new QStatusBar(this);
    fwerkzeugleiste = new QToolBar(this);
    fwerkzeugleiste->setObjectName(QStringLiteral("toolbar"));
    fwerkzeugleiste->setMovable(false);
    fwerkzeugleiste->setIconSize(QSize(16, 16));

    fbrowser = new CGBrowser(this, CQString("fbrowser"), fzweiseitig);
    // From here on, web stands for a window without page 1: it gets reload, home and PDF display,
    // but no saving as text.
    const bool web = fbrowser->verwendet_webansicht();

    if (!fzweiseitig) {
        fdrucken = new CAction(gib_icon_print(), tr("Drucken auf Defaultdrucker"), this);
        connect(fdrucken, &QAction::triggered, this, &CGBrowserDiag::print0Slot);
        // The tool tip is filled once, when the window opens. It names the default printer, or
        // shows the message that gib_standarddrucker leaves in meldung when there is no printer.
        if (CSeiteEinrichtenWidget* einrichtung = CAmisc::gib_instanz()->gib_seiteneinrichtung()) {
            CQString meldung;
            if (CPrinter* drucker = einrichtung->gib_standarddrucker(meldung)) {
                fdrucken->setToolTip(drucker->ist_dateidrucker()
                                         ? tr("Ausgabe in '%1'").arg(drucker->gib_anzeigename())
                                         : tr("Drucken auf Drucker '%1'").arg(drucker->gib_anzeigename()));
            } else {
                fdrucken->setToolTip(meldung);
            }
        }
        fwerkzeugleiste->addAction(fdrucken);
        // In this customer version a second print button offers the way through drucker_dlgSlot.
        // The button has no slot of its own and only opens its menu.
        if (gib_ovmisc_kundenversion() == 20) {
            fmenue = new QMenu(this);
            CAction* auswahl = new CAction(tr("Drucken mit Auswahl"), this);
            connect(auswahl, &QAction::triggered, this, &CGBrowserDiag::drucker_dlgSlot);
            fmenue->addAction(auswahl);
            fdrucken_auswahl = new CAction(gib_icon_print(), tr("Drucken mit Auswahl ..."), this);
            fdrucken_auswahl->setMenu(fmenue);
            fwerkzeugleiste->addAction(fdrucken_auswahl);
            // A tool bar creates the button for an action itself, so it can be fetched only after
            // addAction.
            if (auto* knopf = qobject_cast<QToolButton*>(fwerkzeugleiste->widgetForAction(fdrucken_auswahl)))
                knopf->setPopupMode(QToolButton::InstantPopup);
        }
    } else {
        auto* gruppe = new QActionGroup(this);
        // The group merely collects the three print commands for the menu; they are no choice of
        // one out of three.
        gruppe->setExclusive(false);
        fdrucken_alles = new CAction(tr("Drucken alles"), gruppe);
        fdrucken_seite1 = new CAction(tr("Drucken Seite 1"), gruppe);
        fdrucken_seite2 = new CAction(tr("Drucken Seite 2"), gruppe);
        connect(fdrucken_alles, &QAction::triggered, this, &CGBrowserDiag::print0Slot);
        connect(fdrucken_seite1, &QAction::triggered, this, &CGBrowserDiag::print1Slot);
        connect(fdrucken_seite2, &QAction::triggered, this, &CGBrowserDiag::print2Slot);
        fmenue = new QMenu(this);
        fmenue->addActions(gruppe->actions());
        // In a two-page window this action only opens the menu. It gets a print slot of its own
        // when setze_einseitig takes the menu away.
        fdrucken = new CAction(gib_icon_print(), tr("Drucken"), this);
        fdrucken->setMenu(fmenue);
        fwerkzeugleiste->addAction(fdrucken);
        if (auto* knopf = qobject_cast<QToolButton*>(fwerkzeugleiste->widgetForAction(fdrucken)))
            knopf->setPopupMode(QToolButton::InstantPopup);
    }

    // fmenue is used again for the save menu. A print menu created above stays attached to its
    // action and is still owned by the window.
    fmenue = new QMenu(this);
    if (!web) {
        fspeichern_text = new CAction(tr("Speichern als Text"), this);
        fspeichern_text->setToolTip(tr("Speichern unter... als Text"));
        connect(fspeichern_text, &QAction::triggered, this, &CGBrowserDiag::saveAsTextSlot);
        fmenue->addAction(fspeichern_text);
    }
    fspeichern_html = new CAction(tr("Speichern als HTML"), this);
    fspeichern_html->setToolTip(tr("Speichern unter... als HTML"));
    connect(fspeichern_html, &QAction::triggered, this, &CGBrowserDiag::saveAsHTMLSlot);
    fmenue->addAction(fspeichern_html);
    fspeichern_pdf = new CAction(gib_icon(CQString("exportpdf"), false), tr("Speichern als PDF"), this);
    fspeichern_pdf->setToolTip(tr("Speichern unter... als PDF"));
    connect(fspeichern_pdf, &QAction::triggered, this, &CGBrowserDiag::saveAsPDFSlot);
    fmenue->addAction(fspeichern_pdf);
    fspeichern_unter = new CAction(gib_icon_filesaveas(), tr("Speichern unter..."), this);
    fspeichern_unter->setMenu(fmenue);
    fwerkzeugleiste->addAction(fspeichern_unter);
    if (auto* knopf = qobject_cast<QToolButton*>(fwerkzeugleiste->widgetForAction(fspeichern_unter)))
        knopf->setPopupMode(QToolButton::InstantPopup);

    fmailen = new CAction(gib_icon(CQString("mail")), tr("Mailen"), this);
    fmailen->setWhatsThis(tr("Bericht per eMail senden"));
    connect(fmailen, &QAction::triggered, this, &CGBrowserDiag::domailSlot);
    fwerkzeugleiste->addAction(fmailen);
    fwerkzeugleiste->addSeparator();

    // These three pointers stay null in a rich-text window, so code that touches them must test
    // them first, as setHomeAvailableSlot does.
    if (web) {
        fpdf_zeigen = new CAction(QIcon(QStringLiteral(":/Orvesta_common/images/textedit/zoomin.png")),
                                  tr("PDF zeigen (um zu Drucken)"), this);
        fpdf_zeigen->setToolTip(tr("als PDF speichern und dann PDF anzeigen (Viewer aufschalten)"));
        connect(fpdf_zeigen, &QAction::triggered, this, &CGBrowserDiag::zeigePDFSlot);
        fwerkzeugleiste->addAction(fpdf_zeigen);
        fneu_laden = new CAction(style()->standardIcon(QStyle::SP_BrowserReload), tr("Aktuelle Seite neu laden"), this);
        connect(fneu_laden, &QAction::triggered, this, &CGBrowserDiag::refreshSlot);
        fwerkzeugleiste->addAction(fneu_laden);
        fhome = new CAction(QIcon(QStringLiteral(":/Orvesta_common/images/default/home_22.png")), tr("Home"), this);
        fhome->setToolTip(tr("Zurück zur Startseite"));
        // Stays off until the web view reports through homeAvailable that there is a way back to
        // the start.
        fhome->setEnabled(false);
        connect(fhome, &QAction::triggered, this, &CGBrowserDiag::homeSlot);
        fwerkzeugleiste->addAction(fhome);
    }

    fzurueck = new CAction(gib_icon(CQString("leftarrow")), tr("Zurück"), this);
    fzurueck->setWhatsThis(tr("Zurück (Alt+Links)"));
    connect(fzurueck, &QAction::triggered, this, &CGBrowserDiag::backwardSlot);
    fwerkzeugleiste->addAction(fzurueck);
    fvorwaerts = new CAction(gib_icon(CQString("rightarrow")), tr("Vorwärts"), this);
    fvorwaerts->setWhatsThis(tr("Vorwärts (Alt+Rechts)"));
    connect(fvorwaerts, &QAction::triggered, this, &CGBrowserDiag::forwardSlot);
    fwerkzeugleiste->addAction(fvorwaerts);

    // A tool bar of its own keeps the Ok button at the right edge, however many actions stand on
    // the left.
    auto* schliessleiste = new QToolBar(this);
    schliessleiste->setObjectName(QStringLiteral("toolbar"));
    schliessleiste->setMovable(false);
    schliessleiste->setIconSize(QSize(16, 16));
    fok = new CAction(gib_icon(CQString("exit")), tr("Ok"), this);
    fok->setToolTip(tr("Fenster schliessen"));
    fok->setWhatsThis(tr("Fenster schliessen"));
    // Ends in closeEvent, like closing the window through its frame.
    connect(fok, &QAction::triggered, this, &QDialog::close);
    schliessleiste->addAction(fok);

    flayout->addWidget(fwerkzeugleiste, 0, 0);
    flayout->addWidget(schliessleiste, 0, 1, Qt::AlignRight);
    fbrowser->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Spans both columns below the two tool bars; with the only stretch factor in the grid, this
    // row takes the extra height.
    flayout->addWidget(fbrowser, 1, 0, 1, 2);
    flayout->setRowStretch(1, 1);
    fstatusleiste->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    flayout->addWidget(fstatusleiste, 3, 0, 1, 2);

    // The arrows follow the signals of the view in use. Without a page 1 they start switched off
    // and wait for the web view to report a history.
    if (CGBrowserEx* seite1 = fbrowser->gib_seite1()) {
        connect(seite1, &QTextBrowser::backwardAvailable, this, &CGBrowserDiag::setBackwardAvailableSlot);
        connect(seite1, &QTextBrowser::forwardAvailable, this, &CGBrowserDiag::setForwardAvailableSlot);
    } else {
        fzurueck->setEnabled(false);
        fvorwaerts->setEnabled(false);
        if (CGBrowserWeb* webseite = fbrowser->gib_webseite()) {
            connect(webseite, &CGBrowserWeb::backwardAvailable, this, &CGBrowserDiag::setBackwardAvailableSlot);
            connect(webseite, &CGBrowserWeb::forwardAvailable, this, &CGBrowserDiag::setForwardAvailableSlot);
            connect(webseite, &CGBrowserWeb::homeAvailable, this, &CGBrowserDiag::setHomeAvailableSlot);
        }
    }
    QStatusBar* leiste = fstatusleiste;
    // The lambdas hold the status bar itself. An empty link, sent when the mouse leaves it, clears
    // the message.
    auto zeige_link = [leiste](const QString& link) { leiste->showMessage(link); };
    // Either page may be null: both in a web window, page 2 in a one-page window.
    for (CGBrowserEx* seite : {fbrowser->gib_seite1(), fbrowser->gib_seite2()})
        if (seite)
            connect(seite, QOverload<const QUrl&>::of(&QTextBrowser::highlighted), this,
                    [leiste](const QUrl& link) { leiste->showMessage(link.toString()); });
    if (CGBrowserWeb* webseite = fbrowser->gib_webseite()) {
        connect(webseite, &CGBrowserWeb::linkHovered, this, zeige_link);
        // Exists only for the web view and appears while a page loads; see slotLoadProgress.
        ffortschritt = new QProgressBar(this);
        ffortschritt->hide();
        fstatusleiste->addPermanentWidget(ffortschritt);
        connect(webseite, &CGBrowserWeb::loadProgressSignal, this, &CGBrowserDiag::slotLoadProgress);
    }

    // During construction this calls the version of this class, even if a derived class overrides
    // the slot. It needs fok, which therefore has to exist by now.
    languageChange();
    const QSize minimum = minimumSizeHint();
    // At least 600 by 450 pixels, or more when the tool bars need it.
    resize(qMax(600, minimum.width()), qMax(450, minimum.height()));
    // Does nothing when the caller asked to place the window later; the window is then not counted
    // either.
    positioniere(false);
}

// Covers windows destroyed without being closed. After closeEvent fgezaehlt is false, so the same
// window is not subtracted twice.
CGBrowserDiag::~CGBrowserDiag()
{
    if (fgezaehlt) {
        --anzahl_berichtsfenster();
        fgezaehlt = false;
    }
}

// Sets the general title again, so a title given by the caller has to be set after this call.
void CGBrowserDiag::languageChange()
{
    fok->setText(tr("Ok"));
    setWindowTitle(tr("Bericht"));
}

// Gives false when the window was closed and its browser is gone.
bool CGBrowserDiag::schreibe_ausgabedatei(const CQString& html, const CQString& name, bool zweite_seite)
{
    return fbrowser && fbrowser->schreibe_ausgabedatei(html, name, zweite_seite);
}

// Takes a place in the cascade: each window already counted moves the start point by 20 pixels
// right and down. With the main widget at (100, 50) the start is (100, 130), and the third window
// gets (140, 170).
void CGBrowserDiag::positioniere(bool erzwingen)
{
    if (fspaet_positionieren && !erzwingen) return;
    int& anzahl = anzahl_berichtsfenster();
    if (anzahl < 0) anzahl = 0;
    // A window placed again gives its earlier count back first.
    if (fgezaehlt) --anzahl;
    // Giving back the own count can lead below zero if the counter was set to 0 in the meantime,
    // hence the lower limit.
    const int n = qMax(0, anzahl);
    ++anzahl;
    fgezaehlt = true;
    QWidget* haupt = gib_hauptwidget();
    QPoint punkt;
    int breite = 0;
    int hoehe = 0;
    if (haupt) {
        const QRect rahmen = haupt->geometry();
        // QRect's right and bottom are the last pixels inside, so a main widget 1600 wide gives
        // 1599 here.
        breite = rahmen.right() - rahmen.left();
        hoehe = rahmen.bottom() - rahmen.top();
        punkt = haupt->pos() + QPoint(0, 80);
    }
    for (int i = 0; i < n; ++i) {
        punkt += QPoint(20, 20);
        // A step that would pass the main widget's size goes back to (0, 0), and later steps count
        // on from there. For a height limit of 999 and a window 450 high, y = 550 is the first
        // value to do so. Without a main widget both limits are 0 and every step ends at (0, 0).
        if (punkt.x() + width() > breite || punkt.y() + height() > hoehe) punkt = QPoint(0, 0);
    }
    fposition = punkt;
    // The first window is not moved; fposition still holds its computed point.
    if (n <= 0) return;
    // A visible maximized window is hidden first, so that it reappears in normal size at the new
    // place instead of jumping there.
    if (isMaximized() && !isHidden()) {
        hide();
        move(punkt);
        showNormal();
    } else {
        move(punkt);
    }
}

// Can only hide the action; true changes nothing, so a hidden action stays hidden.
void CGBrowserDiag::setze_mail_sichtbar(bool sichtbar)
{
    if (!sichtbar) fmailen->setVisible(false);
}

// Turns the menu button into a plain print button and removes page 2 from the browser. Must be
// called before the window is closed, as it uses the browser without a test.
void CGBrowserDiag::setze_einseitig()
{
    if (!fzweiseitig) return;
    fdrucken->setMenu(nullptr);
    // fzweiseitig stays true, so a second call gets here again; the unique connection keeps one
    // click from printing twice.
    connect(fdrucken, &QAction::triggered, this, &CGBrowserDiag::print0Slot, Qt::UniqueConnection);
    // The instant popup belonged to the menu. In this mode a click triggers the action itself.
    if (auto* knopf = qobject_cast<QToolButton*>(fwerkzeugleiste->widgetForAction(fdrucken)))
        knopf->setPopupMode(QToolButton::DelayedPopup);
    fbrowser->entferne_seite2();
}

bool CGBrowserDiag::oeffne_url(const QString& url, bool ist_url) { return zeige_url(url, ist_url); }

// Makes the chosen printer the test printer of a new page setup, asks for the number of copies and
// prints the whole report. index counts from 0, whereas the message counts from 1: index 3 is
// reported as printer no. 4.
void CGBrowserDiag::drucke_auf_drucker(int index)
{
    QList<CPrinter*> liste = lese_druckerliste();
    if (index < 0 || index >= liste.size()) {
        // The list's printers belong to this method, so they are freed on this path as well.
        qDeleteAll(liste);
        CQMessageBox::warning(this, gib_programmname(),
                              CQString(tr("Der Drucker Nr. %1 ist nicht eingerichtet.").arg(index + 1)));
        return;
    }
    // Taking the chosen printer out of the list first saves it from qDeleteAll in the next line.
    CPrinter* drucker = liste.takeAt(index);
    qDeleteAll(liste);
    auto* einrichtung = new CSeiteEinrichtenWidget(gib_mdi_bereich());
    CAmisc::gib_instanz()->setze_seiteneinrichtung(einrichtung);
    einrichtung->setze_testdrucker(drucker);
    // Created with late positioning, so this hidden helper window takes no place in the cascade
    // and does not raise the counter.
    auto* testfenster = new CGBrowserDiag(gib_hauptwidget(), CQString("Testdruck"), true, {}, false);
    testfenster->hide();
    einrichtung->setze_testfenster(testfenster);

    int kopien = 1;
    // A printer that writes to a file is not asked about; it gets one copy.
    if (!drucker->ist_dateidrucker()) {
        CAuswahlAnzahl frage(this);
        frage.textLabel->setText(tr("Bitte wählen Sie die Anzahl der Kopien aus."));
        frage.anzahl->setText(QStringLiteral("1"));
        if (frage.exec() != QDialog::Accepted) {
            CQMessageBox::warning(this, gib_programmname(), CQString(tr("Abbruch der Druckausgabe!")));
            return;
        }
        bool ok = false;
        kopien = frage.anzahl->text().toInt(&ok);
        // Text that is no number, 0 and negative numbers all end the print here.
        if (!ok || kopien < 1) {
            CQMessageBox::warning(this, gib_programmname(),
                                  CQString(tr("Abbruch der Druckausgabe, da Fehler bei Angabe der Anzahl!")));
            return;
        }
    }
    drucker->setCopyCount(kopien);
    fbrowser->drucke(0);
}

// Gives the cascade place back and deletes the browser at once, even if the window object lives
// on. For that reason the slots below test fbrowser before using it.
void CGBrowserDiag::closeEvent(QCloseEvent* ereignis)
{
    if (fgezaehlt) {
        --anzahl_berichtsfenster();
        fgezaehlt = false;
    }
    if (fbrowser) {
        CGBrowser* browser = fbrowser;
        // Cleared before the delete, so that a slot reached while the browser is being destroyed
        // finds null and not a half-destroyed object.
        fbrowser = nullptr;
        delete browser;
    }
    // Goes straight to QWidget and so passes over the close handling of the dialog classes in
    // between.
    QWidget::closeEvent(ereignis);
}

// Prints everything. It serves the button of a one-page window, the first menu entry of a two-page
// one, and the button left by setze_einseitig.
void CGBrowserDiag::print0Slot()
{
    if (fbrowser) fbrowser->drucke(0);
}

void CGBrowserDiag::print1Slot()
{
    if (fbrowser) fbrowser->drucke(1);
}

void CGBrowserDiag::print2Slot()
{
    if (fbrowser) fbrowser->drucke(2);
}

// The empty source makes the browser forget its output file before the mail is started; the order
// of the two calls matters for that.
void CGBrowserDiag::domailSlot()
{
    if (!fbrowser) return;
    fbrowser->zeige_quelle(CQString());
    fbrowser->sende_mail();
}

// The first argument in this and the next three slots is the format: 0 text, 1 HTML, 2 PDF.
void CGBrowserDiag::saveAsTextSlot()
{
    if (fbrowser) fbrowser->speichern_unter(0, false);
}

void CGBrowserDiag::saveAsHTMLSlot()
{
    if (fbrowser) fbrowser->speichern_unter(1, false);
}

void CGBrowserDiag::saveAsPDFSlot()
{
    if (fbrowser) fbrowser->speichern_unter(2, false);
}

// Same format as saveAsPDFSlot, but with zeigen set the target is the fixed file in the working
// directory and no file dialog appears.
void CGBrowserDiag::zeigePDFSlot()
{
    if (fbrowser) fbrowser->speichern_unter(2, true);
}

void CGBrowserDiag::drucker_dlgSlot()
{
    // Without the web page the rich-text print has its own dialog.
    if (!fbrowser) return;
    if (CGBrowserWeb* webseite = fbrowser->gib_webseite()) webseite->drucke_mit_dialog();
    else fbrowser->drucke(0);
}

// Each slot stands for a fixed place in the printer list, counted from 0. A place beyond the end
// of the list leads to the warning in drucke_auf_drucker.
void CGBrowserDiag::drucker0Slot() { drucke_auf_drucker(0); }
void CGBrowserDiag::drucker1Slot() { drucke_auf_drucker(1); }
void CGBrowserDiag::drucker2Slot() { drucke_auf_drucker(2); }
void CGBrowserDiag::drucker3Slot() { drucke_auf_drucker(3); }
void CGBrowserDiag::drucker4Slot() { drucke_auf_drucker(4); }
void CGBrowserDiag::drucker5Slot() { drucke_auf_drucker(5); }
void CGBrowserDiag::drucker6Slot() { drucke_auf_drucker(6); }
void CGBrowserDiag::drucker7Slot() { drucke_auf_drucker(7); }
void CGBrowserDiag::drucker8Slot() { drucke_auf_drucker(8); }
void CGBrowserDiag::drucker9Slot() { drucke_auf_drucker(9); }
void CGBrowserDiag::drucker10Slot() { drucke_auf_drucker(10); }

// Reload, home, back and forward only pass the request on; the browser decides which view carries
// it out.
void CGBrowserDiag::refreshSlot()
{
    if (fbrowser) fbrowser->neu_laden();
}

void CGBrowserDiag::homeSlot()
{
    if (fbrowser) fbrowser->startseite();
}

void CGBrowserDiag::backwardSlot()
{
    if (fbrowser) fbrowser->zurueck();
}

void CGBrowserDiag::forwardSlot()
{
    if (fbrowser) fbrowser->vorwaerts();
}

// Connected to the rich-text page or the web view, whichever the window has, so the arrow shows
// the state of that view's history.
void CGBrowserDiag::setBackwardAvailableSlot(bool verfuegbar) { fzurueck->setEnabled(verfuegbar); }

void CGBrowserDiag::setForwardAvailableSlot(bool verfuegbar) { fvorwaerts->setEnabled(verfuegbar); }

// Home on the one side, saving and mailing on the other, are never enabled together: once the view
// has left its start page, the report can be saved or mailed only after going back.
void CGBrowserDiag::setHomeAvailableSlot(bool verfuegbar)
{
    if (fhome) fhome->setEnabled(verfuegbar);
    fspeichern_unter->setEnabled(!verfuegbar);
    fmailen->setEnabled(!verfuegbar);
}

// Shows the bar for values from 1 to 99, so 40 is displayed as it is. 0, 100 and values outside
// that range hide it and reset it for the next load.
void CGBrowserDiag::slotLoadProgress(int wert)
{
    if (!ffortschritt) return;
    if (wert >= 1 && wert <= 99) {
        ffortschritt->show();
        ffortschritt->setValue(wert);
    } else {
        ffortschritt->hide();
        ffortschritt->setRange(0, 100);
        ffortschritt->reset();
    }
}
