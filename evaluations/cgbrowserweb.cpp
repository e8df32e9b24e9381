/*
 * Shows reports in a web engine view with its own profile, and turns the loaded page into HTML,
 * plain text, PDF files or print jobs. Page text and PDF data arrive asynchronously, so work is
 * split into a request and a later slot. An export runs from the finished load through the HTML
 * text to the PDF file and ends with pdfFertig. A print job selects a printer, requests PDF data
 * and hands it over; fdrucker stays set throughout and thereby refuses a second job. Print paths
 * that have set fdrucker end in slotHandlePagePrinted, which releases it.
 */
#include "evaluations/cgbrowserweb.h"

#include "foundation/core/fangen.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/cprinter.h"
#include "foundation/shell/cseiteeinrichtenwidget.h"
#include "foundation/steuer/cqcat.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMouseEvent>
#include <QPageSize>
#include <QPointer>
#include <QPrintDialog>
#include <QTemporaryFile>
#include <QTextEdit>
#include <QTextStream>
#include <QTimer>
#include <QWebEngineCertificateError>
#include <QWebEngineContextMenuData>
#include <QWebEngineHistory>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>
#include <QWheelEvent>

namespace {

// Only marked for translation here; the lookup happens in tr() when the warning is shown. The
// context must match the class name, or tr() would not find the text.
const char* const DRUCK_AKTIV = QT_TRANSLATE_NOOP("CGBrowserWeb", "Es ist noch eine Druckausgabe aktiv.\n- Bitte warten -");

bool ist_lokales_schema(const QString& schema)
{
    return schema == QLatin1String("file") || schema == QLatin1String("data") ||
           schema == QLatin1String("qrc") || schema == QLatin1String("blob");
}

// A page shown from a local file loads no sub-resources from elsewhere;
// navigation itself (a followed link) stays allowed.
class CLokaleInhalte : public QWebEngineUrlRequestInterceptor {
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    void interceptRequest(QWebEngineUrlRequestInfo& info) override
    {
        if (info.resourceType() == QWebEngineUrlRequestInfo::ResourceTypeMainFrame) return;
        const QUrl seite = info.firstPartyUrl();
        if (!seite.isLocalFile()) return;
        if (!ist_lokales_schema(info.requestUrl().scheme().toLower())) info.block(true);
    }
};

// Certificate errors are logged and never ignored.
class CBerichtSeite : public QWebEnginePage {
public:
    using QWebEnginePage::QWebEnginePage;

protected:
    bool certificateError(const QWebEngineCertificateError& fehler) override
    {
        CQCat::gib_instanz()->error(CQString(QStringLiteral("SSL: %1 (%2)")
                                                 .arg(fehler.errorDescription(), fehler.url().toString())));
        return false;
    }
};

// Gives null while no CAmisc instance exists; drucke then returns without a message, and
// slotHandlePagePrinted only releases the printer.
CSeiteEinrichtenWidget* seiteneinrichtung()
{
    return CAmisc::gib_instanz() ? CAmisc::gib_instanz()->gib_seiteneinrichtung() : nullptr;
}

void warne(const QString& text)
{
    CQMessageBox::warning(gib_hauptwidget(), gib_programmname(), CQString(text));
}

}  // namespace

CGBrowserWeb::CGBrowserWeb(QWidget* eltern) : QWebEngineView(eltern)
{
    // An own profile without storage, so that nothing of a report view
    // reaches other web pages of the program and the filter stays here.
    fprofil = new QWebEngineProfile(this);
    // The profile is the interceptor's parent and deletes it.
    fprofil->setUrlRequestInterceptor(new CLokaleInhalte(fprofil));
    setPage(new CBerichtSeite(fprofil, this));
    fseite = page();
    QWebEngineSettings* einstellungen = fseite->settings();
    einstellungen->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    einstellungen->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    // Reports may load images and style sheets lying beside them as files.
    einstellungen->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    einstellungen->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    einstellungen->setAttribute(QWebEngineSettings::AutoLoadIconsForPage, false);

    connect(this, SIGNAL(loadProgress(int)), this, SLOT(setProgress(int)));
    // The signal and the slot share the name loadFinished. The string form keeps them apart,
    // whereas a member pointer to CGBrowserWeb::loadFinished would name the slot.
    connect(this, SIGNAL(loadFinished(bool)), this, SLOT(loadFinished(bool)));
    connect(this, SIGNAL(urlChanged(const QUrl&)), this, SLOT(urlChangedSlot(const QUrl)));
    connect(fseite, SIGNAL(linkHovered(const QString&)), this, SIGNAL(linkHovered(const QString&)));
    connect(fseite, &QWebEnginePage::renderProcessTerminated, this,
            &CGBrowserWeb::renderProcessTerminatedSlot);
}

// The profile is a child of the view and would be deleted only later, by the base class
// destructors. The explicit delete here puts the page first.
CGBrowserWeb::~CGBrowserWeb()
{
    // The page goes before its profile.
    delete fseite;
    fseite = nullptr;
}

// A4 upright is about 595 by 842 points; with zero margins the whole sheet is available to the
// page content.
QPageLayout CGBrowserWeb::gib_seitenlayout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                       QPageLayout::Point, QMarginsF(0, 0, 0, 0));
}

void CGBrowserWeb::zeige_quelle(const CQString& quelle)
{
    fquelle = quelle;
    if (quelle.isEmpty()) return;
    const bool lokal = quelle.left(5) == QLatin1String("file:") && !quelle.contains(QLatin1Char('?')) &&
                       !quelle.contains(QLatin1Char('&'));
    // A "file:" name is already a URL; made into a file URL once more it
    // would name a file "file:..." and never load.
    const QUrl url = lokal ? QUrl(quelle, QUrl::TolerantMode) : QUrl::fromUserInput(quelle);
    fquelle = CQString(url.toLocalFile());
    if (fquelle.isEmpty()) fquelle = quelle;
    fhome_url = url;
    load(url);
    setFocus();
}

void CGBrowserWeb::zeige_quelle_neu()
{
    // The copy is needed because zeige_quelle takes a reference and overwrites fquelle. Without
    // it, a web address would be lost when toLocalFile() returns an empty string, as the fallback
    // would then copy the emptied field onto itself.
    if (!fquelle.isEmpty()) zeige_quelle(CQString(fquelle));
}

void CGBrowserWeb::lade_als_dateien(const CQString& quelle, const CQString& pdfdatei,
                                    const CQString& htmldatei)
{
    // A unique connection keeps repeated calls from running the export several times per load. The
    // connection and both target names are in place before loading starts, since the slots read
    // them when the load finishes.
    connect(this, SIGNAL(loadFinished(bool)), this, SLOT(printLoadFinishedSlot(bool)),
            Qt::UniqueConnection);
    fpdfdatei = pdfdatei;
    fhtmldatei = htmldatei;
    zeige_quelle(quelle);
}

// Takes the bare slot name without parentheses. It must belong to a method known to the
// meta-object system that accepts a QByteArray, because the call is resolved only at run time. The
// name is copied since the callback runs after this method has returned, and the QPointer makes a
// late answer harmless once the view is gone.
void CGBrowserWeb::fordere_pdf_an(const char* slot)
{
    QPointer<CGBrowserWeb> ich(this);
    const QByteArray name(slot);
    fseite->printToPdf(
        [ich, name](const QByteArray& daten) {
            if (ich) QMetaObject::invokeMethod(ich.data(), name.constData(), Q_ARG(QByteArray, daten));
        },
        gib_seitenlayout());
}

// With temporaer set, datei is not used: the data comes back in memory and slotHandlePdfPrinted
// writes it to a temporary file, then emits pdfFertig. Otherwise the web engine writes datei
// itself and that slot is not involved.
void CGBrowserWeb::speichere_pdf(const QString& datei, bool temporaer, const QPageLayout& layout)
{
    ftemp_pdf = temporaer;
    if (temporaer) {
        QPointer<CGBrowserWeb> ich(this);
        fseite->printToPdf(
            [ich](const QByteArray& daten) {
                if (ich) ich->slotHandlePdfPrinted(daten);
            },
            layout);
    } else {
        fseite->printToPdf(datei, layout);
    }
}

void CGBrowserWeb::setze_drucke_nach_laden() { fdrucke_nach_laden = true; }

CQString CGBrowserWeb::gib_html() const { return CQString(fhtml); }

// Converts the HTML stored by the last toHtml answer, so the result is empty until a first page
// has been delivered. The QTextEdit is never shown and serves only as a converter.
CQString CGBrowserWeb::gib_text() const
{
    QTextEdit* edit = new QTextEdit();
    edit->setReadOnly(true);
    edit->setHtml(fhtml);
    const CQString text(edit->toPlainText());
    delete edit;
    return text;
}

// Before the first load the view has no URL, so the requested one stands in.
QUrl CGBrowserWeb::gib_aktuelle_url() const
{
    const QUrl aktuell = url();
    return aktuell.isEmpty() ? fhome_url : aktuell;
}

void CGBrowserWeb::setProgress(int progress)
{
    fprogress = progress;
    emit loadProgressSignal(progress);
}

void CGBrowserWeb::loadFinished(bool success)
{
    if (success && fprogress != 100)
        qWarning() << "Received finished signal while progress is still:" << fprogress
                   << "Url:" << gib_aktuelle_url();
    // Reset for the next load, so that its completion check does not see an old 100.
    fprogress = 0;
    emit backwardAvailable(history()->canGoBack());
    emit forwardAvailable(history()->canGoForward());
    const QString pfad = gib_aktuelle_url().toLocalFile();
    // Home is offered once the user has left the report: with /r/a.html as fquelle, following a
    // link to /r/b.html emits true, and returning emits false. Case is disregarded.
    emit homeAvailable(QString::compare(fquelle, pfad, Qt::CaseInsensitive) != 0);
    QPointer<CGBrowserWeb> ich(this);
    // Until this answer arrives, fhtml still holds the text of the previous page.
    fseite->toHtml([ich](const QString& html) {
        if (ich) ich->loadHTML(html);
    });
    if (fdrucke_nach_laden) {
        // Cleared before printing because drucke can open dialogs, whose event loops may deliver
        // another finished load; that one must not print again.
        fdrucke_nach_laden = false;
        drucke();
    }
}

void CGBrowserWeb::loadHTML(const QString& ainhalt) { fhtml = ainhalt; }

void CGBrowserWeb::urlChangedSlot(const QUrl) {}

void CGBrowserWeb::printLoadFinishedSlot(bool)
{
    QPointer<CGBrowserWeb> ich(this);
    fseite->toHtml([ich](const QString& html) {
        if (ich) ich->slotloadHTML(html);
    });
}

// Second step of the export. If the HTML file cannot be opened, only that file is skipped and the
// PDF is still requested. ftemp_pdf is cleared so that slotHandlePdfPrinted writes to fpdfdatei.
void CGBrowserWeb::slotloadHTML(const QString& ainhalt)
{
    fhtml = ainhalt;
    if (!fhtmldatei.isEmpty()) {
        QFile datei(fhtmldatei);
        if (datei.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
            QTextStream strom(&datei);
            strom << ainhalt;
        }
    }
    ftemp_pdf = false;
    fordere_pdf_an("slotHandlePdfPrinted");
}

void CGBrowserWeb::drucke()
{
    if (fdrucker) {
        warne(tr(DRUCK_AKTIV));
        return;
    }
    CSeiteEinrichtenWidget* einrichtung = seiteneinrichtung();
    if (!einrichtung) return;
    CQString meldung;
    // The test printer takes precedence over the standard printer. If neither is available, the
    // setup dialog is offered once and only the standard printer is tried again.
    CPrinter* drucker = einrichtung->gib_testdrucker(meldung);
    if (!drucker) drucker = einrichtung->gib_standarddrucker(meldung);
    if (!drucker) {
        CQCat::gib_instanz()->error(meldung);
        warne(meldung);
        if (einrichtung->exec() != QDialog::Accepted) return;
        meldung = CQString();
        drucker = einrichtung->gib_standarddrucker(meldung);
        if (!drucker) {
            CQCat::gib_instanz()->error(meldung);
            warne(meldung);
            return;
        }
    }
    // Set before the output file is chosen, so that cancelling can go through
    // slotHandlePagePrinted, which reports the end to the page setup only while fdrucker is set.
    fdrucker = drucker;
    if (!drucker->waehle_pdf_ausgabedatei(gib_hauptwidget())) {
        slotHandlePagePrinted(false);
        return;
    }
    CQCat::gib_instanz()->info(einrichtung->beschreibe_drucker(drucker, true));
    fordere_pdf_an("slotHandlePdfTmpPrinted");
}

void CGBrowserWeb::drucke_mit_dialog()
{
    if (fdrucker) {
        warne(tr(DRUCK_AKTIV));
        return;
    }
    // This printer is owned by the view because it must outlive this method: the PDF data arrives
    // later. In drucke, fdrucker points to a printer obtained from the page setup instead.
    feigener_drucker.reset(new CPrinter(QPrinter::ScreenResolution));
    feigener_drucker->setze_dialogdrucker(true);
    fdrucker = feigener_drucker.get();
    QPrintDialog* dialog = new QPrintDialog(fdrucker, gib_hauptwidget());
    dialog->setWindowTitle(tr("Bericht drucken"));
    const bool angenommen = dialog->exec() == QDialog::Accepted;
    delete dialog;
    if (angenommen)
        fordere_pdf_an("slotHandlePdfTmpPrinted");
    else
        slotHandlePagePrinted(false);
}

void CGBrowserWeb::slotHandlePdfTmpPrinted(const QByteArray& daten)
{
    if (!fdrucker) return;  // the print ended meanwhile
    // Empty data ends the print as failed, so that later prints are not refused.
    if (daten.isEmpty()) {
        CQCat::gib_instanz()->error(CQString(tr("Die Seite konnte nicht als PDF aufbereitet werden.")));
        slotHandlePagePrinted(false);
        return;
    }
    ftemp_pdf = false;
    bool ok = false;
    // fdrucker is held as a more general type, so the cast is needed to reach drucke_pdf; a failed
    // cast counts as a failed print.
    if (CPrinter* drucker = dynamic_cast<CPrinter*>(fdrucker)) ok = drucker->drucke_pdf(daten);
    slotHandlePagePrinted(ok);
}

// Common end of both print methods, also after a cancelled dialog. A message appears only on
// success, and the copy count is added from two copies upwards. fdrucker is still set while the
// message is open, so a new print is refused until it has been closed.
void CGBrowserWeb::slotHandlePagePrinted(bool astatus)
{
    CSeiteEinrichtenWidget* einrichtung = seiteneinrichtung();
    if (fdrucker && einrichtung) {
        if (astatus) {
            CPrinter* drucker = dynamic_cast<CPrinter*>(fdrucker);
            QString text;
            if (drucker && drucker->ist_dateidrucker()) {
                text = tr("PDF erstellt: '%1'").arg(fdrucker->outputFileName());
            } else {
                text = tr("Druckauftrag auf '%1' veranlasst.").arg(einrichtung->beschreibe_drucker(drucker, true));
                if (fdrucker->copyCount() > 1) text += tr("\nAnzahl Kopien: %1").arg(fdrucker->copyCount());
            }
            CQMessageBox::information(gib_hauptwidget(), gib_programmname(), CQString(text), QMessageBox::Ok);
        }
        einrichtung->testdruck_beendet();
    }
    // The pointer is cleared before the owned printer is deleted, so it never refers to a
    // destroyed object.
    fdrucker = nullptr;
    feigener_drucker.reset();
}

void CGBrowserWeb::slotHandlePdfPrinted(const QByteArray& daten)
{
    // Without data no file is written and pdfFertig is not emitted.
    if (daten.isEmpty()) return;
    if (ftemp_pdf) {
        ftemp_pdf = false;
        QTemporaryFile temp(QDir::tempPath() + QDir::separator() + QStringLiteral("tmp_ZEL_XXXXXX.pdf"));
        // The file has to survive the local object, because its name is passed on in fpdfdatei.
        // The random part of the name is fixed by open(), so fileName() is read after it.
        temp.setAutoRemove(false);
        if (!temp.open()) return;
        fpdfdatei = CQString(temp.fileName());
        temp.write(daten);
        temp.close();
    } else {
        QFile datei(fpdfdatei);
        if (!datei.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
        datei.write(daten);
        datei.close();
    }
    // Emitted after closing, so receivers find the file already flushed.
    emit pdfFertig();
}

void CGBrowserWeb::renderProcessTerminatedSlot(QWebEnginePage::RenderProcessTerminationStatus status,
                                               int code)
{
    QString text;
    switch (status) {
    case QWebEnginePage::NormalTerminationStatus: text = QStringLiteral("(normal exit)"); break;
    case QWebEnginePage::AbnormalTerminationStatus: text = QStringLiteral("(abnormal exit)"); break;
    case QWebEnginePage::CrashedTerminationStatus: text = QStringLiteral("(crashed)"); break;
    case QWebEnginePage::KilledTerminationStatus: text = QStringLiteral("(killed)"); break;
    }
    qInfo() << "Render process exited with code" << code << text;
    // The reload waits until this signal handler has returned. With the view as context object, it
    // is dropped if the view is destroyed first.
    QTimer::singleShot(0, this, [this]() { reload(); });
}

// A link under the pointer takes precedence over selected text; navigation is offered only when
// there is neither. popup() returns at once, so the menu lives on the heap and deletes itself on
// closing.
void CGBrowserWeb::contextMenuEvent(QContextMenuEvent* ereignis)
{
    QMenu* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QWebEngineContextMenuData& daten = fseite->contextMenuData();
    if (daten.isValid() && daten.linkUrl().isValid()) {
        menu->addAction(fseite->action(QWebEnginePage::OpenLinkInThisWindow));
        menu->addAction(fseite->action(QWebEnginePage::CopyLinkToClipboard));
    } else if (selectedText().isEmpty()) {
        QAction* zurueck = menu->addAction(QIcon::fromTheme(QStringLiteral("go-previous")), tr("Zurück"));
        connect(zurueck, &QAction::triggered, this, &QWebEngineView::back);
        zurueck->setEnabled(history()->canGoBack());
        QAction* vor = menu->addAction(QIcon::fromTheme(QStringLiteral("go-next")), tr("Vorwärts"));
        connect(vor, &QAction::triggered, this, &QWebEngineView::forward);
        vor->setEnabled(history()->canGoForward());
    } else {
        menu->addAction(fseite->action(QWebEnginePage::Copy));
    }
    menu->popup(ereignis->globalPos());
}

void CGBrowserWeb::mousePressEvent(QMouseEvent* ereignis)
{
    // Remembered for the release event, whose buttons() no longer contains the button just let go.
    fmaustasten = ereignis->buttons();
    QWidget::mousePressEvent(ereignis);
}

void CGBrowserWeb::mouseReleaseEvent(QMouseEvent* ereignis)
{
    QWidget::mouseReleaseEvent(ereignis);
    if (ereignis->isAccepted() || !(fmaustasten & Qt::MiddleButton)) return;
    // A middle click opens the address held in the mouse selection. Text without a scheme, such as
    // a plain word, is not opened, and platforms without such a selection supply an empty text.
    const QUrl ziel(QApplication::clipboard()->text(QClipboard::Selection));
    if (!ziel.isEmpty() && ziel.isValid() && !ziel.scheme().isEmpty()) setUrl(ziel);
}

void CGBrowserWeb::wheelEvent(QWheelEvent* ereignis) { QWidget::wheelEvent(ereignis); }
