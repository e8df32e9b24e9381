/*
 * Shows an HTML report in a widget and sends it by mail. The constructor settles the view for
 * good: one web view, one text page, or two text pages in tabs; the other methods find out which
 * by testing the page pointers. A report normally travels through schreibe_ausgabedatei into a
 * file in the working directory, which the view then loads, and fausgabedatei remembers page 1 for
 * the mail. starte_mail gathers that file, or else the content of the view, with subject, title
 * and attachments. A printed PDF joins the attachments before the mail starts.
 */
#include "evaluations/cgbrowser.h"

#include "evaluations/cgbrowserex.h"
#include "evaluations/cgbrowserweb.h"
#include "evaluations/cgmail.h"
#include "foundation/core/fangen.h"
#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/einstellung.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/sprachcode.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTabWidget>
#include <QTextStream>
#include <QUrl>
#include <QVBoxLayout>

ORV_KLASSE_DEF(CGBrowser, CObjekt)

namespace {

// The default applies when the setting cannot be read as a number; a stored 0 is a valid margin
// and is kept.
float lies_rand(const char* schluessel, float vorgabe)
{
    bool ok = false;
    const double wert = gib_einstellung(CQString(schluessel)).toDouble(&ok);
    return ok ? static_cast<float>(wert) : vorgabe;
}

// The report name as a file name inside the working directory.
QString bereinige_name(const CQString& name)
{
    QString basis = name;
    // Dots and slashes become underscores too, so the name cannot lead into another directory:
    // "Gas/2020.1" gives "Gas_2020_1". Names differing only in such characters end up in the same
    // file.
    for (QChar& z : basis)
        if (!z.isLetterOrNumber() && z != QLatin1Char('-') && z != QLatin1Char('_') && z != QLatin1Char(' '))
            z = QLatin1Char('_');
    return basis;
}

}  // namespace

// Only a real boolean counts. A text "true" or a number 1 would pass toBool as well, but is
// refused by the type test.
bool ist_webansicht_eingestellt(const QVariant& einstellung)
{
    return einstellung.type() == QVariant::Bool && einstellung.toBool();
}

CGBrowser::CGBrowser(QWidget* eltern, const CQString& name, const bool& zweiseitig)
    : CWidget(eltern, name, Qt::WindowFlags())
{
    // Closing the window deletes the object, so it must be created with new, and no pointer to it
    // may be used after closing.
    setAttribute(Qt::WA_DeleteOnClose);
    frand_oben = lies_rand("/Privat/Print/margin_top", 1.0f);
    frand_unten = lies_rand("/Privat/Print/margin_bot", 1.0f);
    frand_links = lies_rand("/Privat/Print/margin_left", 0.8f);
    frand_rechts = lies_rand("/Privat/Print/margin_right", 0.8f);
    fzweiseitig = zweiseitig;
    // Two pages rule out the web view, whatever the setting says; it is read only for a single
    // page.
    fwebansicht = !zweiseitig &&
                  ist_webansicht_eingestellt(gib_einstellung(CQString("/Allgemein/HTML_Viewer_verwende_QWebEngineView")));

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    QWidget* seite = nullptr;
    if (fwebansicht) {
        fwebseite = new CGBrowserWeb(this);
        // This connection is matched by name at run time: after renaming the signal or the slot
        // the code would still compile, but the PDF would no longer be shown.
        connect(fwebseite, SIGNAL(pdfFertig()), this, SLOT(zeigePDFSlot()));
        seite = fwebseite;
    } else {
        fseite1 = new CGBrowserEx(this);
        connect(fseite1, &QTextBrowser::anchorClicked, this, &CGBrowser::anchorClickedSlot);
        seite = fseite1;
    }
    // With two pages seite is the text page fseite1, since the web view is ruled out above. The
    // order of the tabs matters: entferne_seite2 removes index 1.
    if (zweiseitig) {
        fseite2 = new CGBrowserEx(this);
        fseite2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        ftabwidget = new QTabWidget(this);
        ftabwidget->setObjectName(QStringLiteral("tabWidget2"));
        ftabwidget->setGeometry(0, 25, 660, 420);
        ftabwidget->addTab(seite, tr("Seite 1"));
        ftabwidget->addTab(fseite2, tr("Seite 2"));
        layout->addWidget(ftabwidget);
        connect(fseite2, &QTextBrowser::anchorClicked, this, &CGBrowser::anchorClickedSlot2);
    } else {
        seite->show();
        layout->addWidget(seite);
    }
    // Noted once; the output files of this window go to this directory from then on.
    farbeitsverzeichnis = CQString(gib_arbeitsverzeichnis_dir().absolutePath());
    seite->setFocus();
}

CGBrowser::~CGBrowser()
{
    // The pages are deleted here, ahead of the base class; a deleted child leaves its parent's
    // list, so Qt does not delete it a second time.
    delete fseite2;
    fseite2 = nullptr;
    delete fseite1;
    fseite1 = nullptr;
    delete fwebseite;
    fwebseite = nullptr;
}

void CGBrowser::setze_seitenraender(float oben, float unten, float links, float rechts)
{
    frand_oben = oben;
    frand_unten = unten;
    frand_links = links;
    frand_rechts = rechts;
}

bool CGBrowser::schreibe_ausgabedatei(const CQString& html, const CQString& name, const bool& zweite_seite)
{
    // The name "Gas/Wasser" gives ".Gas_Wasser.html" for page 1 and ".Gas_Wasser2.html" for page
    // 2; an empty name gives ".browser.html". A later report of the same name overwrites the file.
    const QString datei = QLatin1Char('.') + (name.isEmpty() ? QStringLiteral("browser") : bereinige_name(name)) +
                          (zweite_seite ? QStringLiteral("2") : QString()) + QStringLiteral(".html");
    const CQString pfad(QString(farbeitsverzeichnis) + QLatin1Char('/') + datei);
    // The output file stays page 1's: the mail takes it as the report and
    // page 2 as its second part.
    if (!zweite_seite) fausgabedatei = pfad;
    const QString sprache = gib_sprache();
    if (sprache != QLatin1String("de") && sprache != QLatin1String("en")) {
        // No file in this mode: the text goes into the view directly.
        if (fseite1) {
            if (!zweite_seite) fseite1->zeige_quelle(pfad, false);
            if (zweite_seite) {
                if (fseite2) fseite2->append(html);
            } else {
                // append adds to the text already on the page, so the source has to be set before
                // it.
                fseite1->append(html);
            }
        } else if (fwebseite && !zweite_seite) {
            fwebseite->setHtml(html);
        }
        return true;
    }
    QFile ausgabe(pfad);
    if (!ausgabe.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        CQCat::gib_instanz()->error(CQString(tr("Konnte Ausgabedatei '%1' nicht oeffnen.").arg(pfad)));
        return false;
    }
    {
        // The stream gets a block of its own so that its buffer is flushed into the file while
        // that is still open. The views load the file only after it is closed, and so find it
        // complete.
        QTextStream strom(&ausgabe);
        // File and declared character set must agree, and the codec has to be set before the first
        // output. Without the declaration the stream's default encoding stays.
        if (html.contains(QLatin1String("charset=utf-8"), Qt::CaseInsensitive)) strom.setCodec("UTF-8");
        strom << html;
    }
    ausgabe.close();
    if (zweite_seite) {
        if (fseite2) fseite2->zeige_quelle(pfad, true);
    } else {
        if (fseite1) fseite1->zeige_quelle(pfad, false);
        if (fwebseite) fwebseite->zeige_quelle(pfad);
    }
    return true;
}

void CGBrowser::zeige_quelle(const CQString& quelle)
{
    // An empty source leaves the view as it is and only forgets the output file; the next mail
    // then takes its content from the view.
    if (quelle.isEmpty()) {
        fausgabedatei = CQString();
        return;
    }
    if (fseite1) fseite1->zeige_quelle(quelle, false);
    else if (fwebseite) fwebseite->zeige_quelle(quelle);
}

void CGBrowser::entferne_seite2()
{
    // removeTab takes the page out of the tabs but does not delete it: starte_mail can still read
    // its text, and the destructor frees it.
    if (ftabwidget && fseite2) ftabwidget->removeTab(1);
}

void CGBrowser::setze_drucke_nach_laden()
{
    if (fwebseite) fwebseite->setze_drucke_nach_laden();
}

void CGBrowser::vorwaerts()
{
    if (fseite1) fseite1->forward();
    else if (fwebseite) fwebseite->forward();
}

void CGBrowser::zurueck()
{
    if (fseite1) fseite1->backward();
    else if (fwebseite) fwebseite->back();
}

void CGBrowser::startseite()
{
    // Has an effect only in the web view, as do neu_laden and setze_drucke_nach_laden; with text
    // pages the call does nothing.
    if (fwebseite) fwebseite->zeige_quelle_neu();
}

void CGBrowser::neu_laden()
{
    if (fwebseite) fwebseite->reload();
}

void CGBrowser::sende_mail()
{
    // The check stands apart from starte_mail, which slotHandlePdfPrinted calls directly without
    // it.
    if (!CGMail::pruefe_mailversand(true)) return;
    starte_mail();
}

void CGBrowser::starte_mail()
{
    // A fresh object for each mail, so nothing is left over from the one before. As a member it
    // outlives this method, until the next mail or the end of the window.
    fmail = std::make_unique<CGMail>();
    // With an output file only its path is handed over; without one the view supplies both its
    // source and its current HTML.
    if (fausgabedatei.isEmpty()) {
        if (fseite1) {
            fmail->setze_berichtsdatei(fseite1->gib_quelle(), false);
            fmail->setze_inhalt(CQString(fseite1->toHtml()));
        } else if (fwebseite) {
            fmail->setze_berichtsdatei(fwebseite->gib_quelle(), false);
            fmail->setze_inhalt(fwebseite->gib_html());
        }
    } else {
        fmail->setze_berichtsdatei(fausgabedatei, true);
    }
    fmail->setze_anlagen(fanlagen);
    fmail->setze_link_modus(flink_modus);
    fmail->setze_betreff(fbetreff);
    fmail->setze_titel(ftitel);
    // The second page has no file path in the mail; its text is taken from the view.
    if (fzweiseitig && fseite1 && fseite2) fmail->setze_html_teil(CQString(fseite2->toHtml()));
    fmail->sende_bericht();
}

void CGBrowser::highlightedSlot(CQString) {}

void CGBrowser::anchorClickedSlot(const QUrl& url)
{
    if (url.isEmpty() || !fseite1) return;
    const QString titel = fseite1->documentTitle();
    setWindowTitle(titel.isNull() ? url.toString() : titel);
    fseite1->zeige_quelle(CQString(url.toString()), false);
}

void CGBrowser::anchorClickedSlot2(const QUrl& url)
{
    // Page 2 follows its links on its own and, unlike page 1, leaves the window title alone.
    if (url.isEmpty() || !fseite2) return;
    fseite2->zeige_quelle(CQString(url.toString()), false);
}

void CGBrowser::slotHandlePdfPrinted(QByteArray daten)
{
    // fpdfanlage is both the target path and the sign that a mail is waiting for the PDF. It is
    // cleared once the file is attached, so further data arriving without a new path is ignored
    // and starts no second mail.
    if (daten.isEmpty() || fpdfanlage.isEmpty()) return;
    QFile datei(fpdfanlage);
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
    datei.write(daten);
    datei.close();
    fanlagen.append(fpdfanlage);
    fpdfanlage = CQString();
    starte_mail();
}

void CGBrowser::zeigePDFSlot()
{
    QString pfad = QString(farbeitsverzeichnis) + QStringLiteral("/.zeigePDF.pdf");
    // The web view names its own PDF file; the fixed name in the working directory serves only the
    // text pages.
    if (fwebseite) pfad = fwebseite->gib_pdfdatei();
    if (oeffne_dokument(CQString(pfad))) return;
    // Reached only when the document could not be opened. The reader setting merely selects the
    // message: none configured, or the configured one named in the warning.
    const CQString leser = gib_text_einstellung("/Privat/pdfReader");
    if (leser.isEmpty()) {
        CQMessageBox::information(gib_hauptwidget(), gib_programmname(),
                                  CQString(tr("Kein PDF Viewer spezifiziert !") + QLatin1Char('\n') +
                                           tr("Oder der PDF Viewer ist nicht mit der Endung 'pdf' verknüpft.") +
                                           QLatin1Char('\n') + tr("Bitte verwenden Sie den Eigenschaften-Dialog.") +
                                           QLatin1Char('\n')));
    } else {
        CQMessageBox::warning(gib_hauptwidget(), gib_programmname(),
                              CQString(tr("Der PDF Viewer") + QStringLiteral("\n\n") + QString(leser) +
                                       QStringLiteral("\n\n") + tr("konnte nicht gestartet werden !") +
                                       QLatin1Char('\n') +
                                       tr("Bitte prüfen Sie, ob das Programm am angegebenen Ort existiert.")));
    }
}
