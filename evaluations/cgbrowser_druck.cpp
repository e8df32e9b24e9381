// Printing of the report pages (simple or framed with page numbers and the
// footer box) and saving them as text, HTML or PDF.
#include "evaluations/cgbrowser.h"

#include "evaluations/cgbrowserex.h"
#include "evaluations/cgbrowserweb.h"
#include "foundation/core/fangen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/cfiledialog.h"
#include "foundation/shell/einstellung.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqiodatei.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/verzeichnisse.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QTextFrame>
#include <QTextStream>

namespace {

// Replacement for the print dialog, shared by all CGBrowser objects. It starts empty, and the
// reference lets setze_druckdialog exchange it in place.
CGBrowser::FDruckdialog& druckdialog()
{
    static CGBrowser::FDruckdialog dialog;
    return dialog;
}

// Decides two things for this customer version: page numbers restart with each document
// (drucke_seitenfolge), and the footer switches to art 2 (drucke_seite).
bool ist_droenmel() { return gib_kundenversion_name(gib_ovmisc_kundenversion()) == CQString("xku_3_droenmel"); }

// The wait cursor of a framed print, restored exactly once.
class CDruckCursor {
public:
    // Qt stacks override cursors, so each constructor call needs exactly one restore in the
    // destructor.
    CDruckCursor()
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // Lets the new cursor appear before the long print work, while clicks and keys wait until
        // later.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    ~CDruckCursor() { QApplication::restoreOverrideCursor(); }
    // A copy would restore the cursor a second time and take away an override set by other code.
    CDruckCursor(const CDruckCursor&) = delete;
    CDruckCursor& operator=(const CDruckCursor&) = delete;
};

// Removes every occurrence of anfang (any letter case) up to and including
// the next ende, searching from the end; stops where no ende follows.
void entferne_von_hinten(QString& text, const QString& anfang, QChar ende)
{
    // For lastIndexOf, -1 means a search from the last character.
    int von = -1;
    while (true) {
        const int pos = text.lastIndexOf(anfang, von, Qt::CaseInsensitive);
        if (pos < 0) return;
        const int schluss = text.indexOf(ende, pos + anfang.size());
        if (schluss < 0) return;
        // For <td bgcolor="red">, pos is 4 and schluss is 16, so 13 characters go and <td >
        // remains. Text before pos keeps its positions, which is why the search runs backwards.
        text.remove(pos, schluss - pos + 1);
        // Without this return, von would become -1 and the search would begin again at the end of
        // the text.
        if (pos == 0) return;
        von = pos - 1;
    }
}

// The footer box is on by default: only a value that reads as the number 0 turns it off. A missing
// or non-numeric setting makes toInt fail, and that counts as on.
bool fusszeilenkasten_an()
{
    bool ok = false;
    const int wert = gib_einstellung(CQString("/Privat/Print/fusszeile")).toInt(&ok);
    return !ok || wert != 0;
}

}  // namespace

// Hands back the previous function so that the caller can put it in again later. An empty function
// brings QPrintDialog back, because fuehre_druckdialog_aus tests for it.
CGBrowser::FDruckdialog CGBrowser::setze_druckdialog(FDruckdialog dialog)
{
    FDruckdialog alt = std::move(druckdialog());
    druckdialog() = std::move(dialog);
    return alt;
}

bool CGBrowser::fuehre_druckdialog_aus(QPrinter& drucker, QWidget* eltern)
{
    if (druckdialog()) return druckdialog()(drucker, eltern);
    QPrintDialog dialog(&drucker, eltern);
    return dialog.exec() == QDialog::Accepted;
}

// Picks one of three ways: two-page reports go through the framed print, a web view prints itself,
// and a one-page rich-text report uses Qt's own print. Only the framed print looks at modus.
void CGBrowser::drucke(const int& modus)
{
    if (fzweiseitig || !fseite1) {
        if (fseite1) drucke_seiten(fseite1, fseite2, modus);
        else if (fwebseite) fwebseite->drucke();
        return;
    }
    QPrinter drucker(QPrinter::HighResolution);
    if (!fuehre_druckdialog_aus(drucker, this)) return;
    // Margins are kept in centimetres and Qt gets millimetres, in the order left, top, right,
    // bottom: 0.8 becomes 8 mm. Being set after the dialog, they replace margins chosen there.
    drucker.setPageMargins(QMarginsF(frand_links * 10.0, frand_oben * 10.0, frand_rechts * 10.0, frand_unten * 10.0),
                           QPageLayout::Millimeter);
    fseite1->print(&drucker);
}

// Prints both pages as one job with a single painter, so that page numbers can run on from page 1
// to page 2. seite1 must exist unless modus is 2; seite2 may be null.
void CGBrowser::drucke_seiten(CGBrowserEx* seite1, CGBrowserEx* seite2, int modus)
{
    QPrinter drucker(QPrinter::HighResolution);
    // With the full page as drawing area, the margins come only from the root frame that
    // drucke_seitenfolge sets up.
    drucker.setFullPage(true);
    const bool mit_seite1 = modus != 2;
    // An empty page 2 counts as no page 2. With modus 2 nothing is then left to print, and the
    // method ends before the dialog opens.
    const CQString text2 = seite2 && modus != 1 ? seite2->lies_quelltext() : CQString();
    const bool mit_seite2 = !text2.isEmpty();
    if (!mit_seite1 && !mit_seite2) return;
    if (!fuehre_druckdialog_aus(drucker, gib_hauptwidget())) return;
    QPainter maler;
    if (!maler.begin(&drucker)) {
        CQCat::gib_instanz()->error(
            CQString(tr("Verbindung zu Drucker '%1' fehlgeschlagen.").arg(drucker.printerName())));
        return;
    }
    CDruckCursor cursor;
    // Number of the last page printed so far; drucke_seitenfolge adds it to its own page numbers
    // and moves it on.
    int versatz = 0;
    if (mit_seite1) {
        if (!drucke_dokument(maler, drucker, seite1->lies_quelltext(), versatz, mit_seite2)) return;
        // drucke_seitenfolge asks for no new page before its first one, so the change from page 1
        // to page 2 has to be made here.
        if (mit_seite2) drucker.newPage();
    }
    if (mit_seite2) drucke_dokument(maler, drucker, text2, versatz, mit_seite2);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Lays the prepared HTML out in a helper browser, so the page on screen keeps its own layout and
// colours. flayout points into this helper's document and is valid only until the method returns.
bool CGBrowser::drucke_dokument(QPainter& maler, QPrinter& drucker, const CQString& html, int& versatz,
                                bool seite2_folgt)
{
    QTextBrowser hilfe;
    hilfe.setOpenExternalLinks(true);
    hilfe.append(bereite_druckhtml_vor(html));
    return drucke_seitenfolge(maler, drucker, *hilfe.document(), versatz, seite2_folgt);
}

// Fits the document to the paper, then prints the chosen range with copies and order. False means
// that the printer was aborted or reported an error; an empty range is no failure and gives true.
bool CGBrowser::drucke_seitenfolge(QPainter& maler, QPrinter& drucker, QTextDocument& dokument, int& versatz,
                                   bool seite2_folgt)
{
    const bool kasten = fzweiseitig && fusszeilenkasten_an();
    const int dpi = maler.device()->logicalDpiY();
    // Height kept for the footer in device pixels. The box takes the lower margin: 1.0 cm at 1200
    // dpi is 1.0 / 2.54 * 1200 = 472. A bare number takes the font's ascent plus 5 points.
    ffuss_hoehe = kasten ? int(frand_unten / 2.54 * dpi)
                         : int(QFontMetrics(dokument.defaultFont(), &drucker).ascent() + dpi * 5 / 72.0);
    const QRectF seite = drucker.pageRect(QPrinter::DevicePixel);
    const int w = int(seite.width());
    const int h = int(seite.height());
    flayout = dokument.documentLayout();
    // Fonts must be measured at the printer's resolution before the page size is set in the same
    // pixels; otherwise line and page breaks would not fit the paper.
    flayout->setPaintDevice(&drucker);
    dokument.setPageSize(QSizeF(w, h));

    frand_oben_px = int(frand_oben / 2.54 * dpi);
    // The factor is one centimetre in inches, so the text ends 1 cm above the top of the footer
    // area. At 1200 dpi with the box this gives 472 + 472 = 944 pixels.
    frand_unten_px = int(0.39370078740157477 * dpi) + ffuss_hoehe;
    frand_links_px = int(frand_links / 2.54 * dpi);
    frand_rechts_px = int(frand_rechts / 2.54 * dpi);
    QTextFrameFormat rahmen = dokument.rootFrame()->frameFormat();
    rahmen.setTopMargin(frand_oben_px);
    rahmen.setBottomMargin(frand_unten_px);
    rahmen.setLeftMargin(frand_links_px);
    rahmen.setRightMargin(frand_rechts_px);
    dokument.rootFrame()->setFrameFormat(rahmen);

    // Counted only now, since paper size and frame margins both change the number of pages.
    const int seiten = dokument.pageCount();
    int von = drucker.fromPage();
    int bis = drucker.toPage();
    // Qt reports 0 and 0 when no range was chosen, which means all pages.
    if (von == 0 && bis == 0) {
        von = 1;
        bis = seiten;
    }
    // Limits the range to pages that exist: 2 to 9 of 5 pages becomes 2 to 5, while 7 to 9 leaves
    // nothing and ends the method with versatz unchanged.
    von = qMax(1, von);
    bis = qMin(seiten, bis);
    if (bis < von) return true;

    // x is the left edge of the box, or the right edge at which a bare number ends. drucke_seite
    // has to make the same choice to read it correctly.
    ffuss_position = QPoint(kasten ? frand_links_px : w - frand_rechts_px, h - ffuss_hoehe);

    // Collated copies repeat the whole range, uncollated ones each page.
    const int kopien = drucker.supportsMultipleCopies() ? 1 : qMax(1, drucker.copyCount());
    const bool sortiert = drucker.collateCopies();
    const int durchlaeufe = sortiert ? kopien : 1;
    const int je_seite = sortiert ? 1 : kopien;
    const bool rueckwaerts = drucker.pageOrder() == QPrinter::LastPageFirst;

    bool erste = true;
    for (int lauf = 0; lauf < durchlaeufe; ++lauf) {
        for (int i = 0; i <= bis - von; ++i) {
            // For the range 2 to 4 this gives 2, 3, 4, or 4, 3, 2 when the last page comes first.
            const int p = rueckwaerts ? bis - i : von + i;
            for (int k = 0; k < je_seite; ++k) {
                // Pending events are handled before the printer state is tested, once for every
                // sheet, so a stop takes effect between two pages.
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                if (drucker.printerState() == QPrinter::Aborted || drucker.printerState() == QPrinter::Error)
                    return false;
                // A new page is requested before each sheet except the first, which leaves no
                // blank sheet at the end.
                if (!erste) drucker.newPage();
                erste = false;
                drucke_seite(maler, dokument, p, versatz + p, seite2_folgt);
            }
        }
    }
    // After pages 1 to 3 the next document starts with number 4. For the special customer version
    // it starts with 1 again.
    versatz = ist_droenmel() ? 0 : versatz + bis;
    return true;
}

// Draws one page and its footer. seite counts within the document and selects the part to draw,
// while nummer is the number printed in the footer.
void CGBrowser::drucke_seite(QPainter& maler, QTextDocument& dokument, int seite, int nummer, bool seite2_folgt)
{
    const QSizeF groesse = dokument.pageSize();
    const qreal w = groesse.width();
    const qreal h = groesse.height();
    maler.save();
    // The layout stacks all pages in one tall column. With h = 14000, page 3 covers 28000 to
    // 42000, so the painter moves up by 28000 and clips to that strip.
    maler.translate(0, -(seite - 1) * h);
    const QRectF ansicht(0, (seite - 1) * h, w, h);
    maler.setClipRect(ansicht);
    QAbstractTextDocumentLayout::PaintContext kontext;
    kontext.clip = ansicht;
    // The default palette follows the application's colours, so text without a colour of its own
    // is set to black for paper.
    kontext.palette.setColor(QPalette::Text, Qt::black);
    flayout->draw(&maler, kontext);

    if (!ffuss_position.isNull()) {
        // The footer is no part of the document flow and is drawn without the page's clip.
        maler.setClipping(false);
        maler.setFont(dokument.defaultFont());
        // The painter is still shifted, so the page's top is added: a footer at 13528 on page 3 of
        // the example is drawn at 41528.
        const int y = qRound(ffuss_position.y() + ansicht.top());
        // Must match the choice of kasten in drucke_seitenfolge, because the meaning of
        // ffuss_position depends on it.
        if (fzweiseitig && fusszeilenkasten_an()) {
            const int x = qRound(qreal(ffuss_position.x()));
            // seite2_folgt is also true while page 2 itself is printed, so both documents of such
            // a print get the same kind of footer.
            const int art = seite2_folgt && ist_droenmel() ? 2 : 1;
            QTextDocument fuss;
            // Gives the small footer document the same resolution as the page, so that its font
            // size fits the report.
            fuss.documentLayout()->setPaintDevice(maler.device());
            fuss.setHtml(gib_rahmentabelle(art, nummer));
            QTextFrameFormat format = fuss.rootFrame()->frameFormat();
            // Without the default document margin the table starts exactly at the translated
            // point.
            format.setMargin(0);
            fuss.rootFrame()->setFrameFormat(format);
            // The table is 100% wide, so this width makes it reach from the left to the right
            // margin: 9900 - 377 - 377 = 9146 pixels.
            fuss.setTextWidth(w - ffuss_position.x() - frand_rechts_px);
            maler.save();
            maler.translate(x, y);
            QAbstractTextDocumentLayout::PaintContext fusskontext;
            fusskontext.clip = QRectF(0, 0, w, h);
            fusskontext.palette.setColor(QPalette::Text, Qt::black);
            fuss.documentLayout()->draw(&maler, fusskontext);
            maler.restore();
        } else {
            const QString zahl = QString::number(nummer);
            const QFontMetrics metrik(dokument.defaultFont(), maler.device());
            // Subtracting the text width makes numbers of any length end at the right margin.
            maler.drawText(QPointF(ffuss_position.x() - metrik.horizontalAdvance(zahl), y), zahl);
        }
    }
    maler.restore();
}

// Builds a one-row table of 15, 70 and 15 percent: frame text, middle and page number. The frame
// text is escaped since it goes into HTML. art 2 leaves the middle blank; any other value puts the
// print time there.
CQString CGBrowser::gib_rahmentabelle(int art, int seite) const
{
    const QString erste = fkopfzelle.isEmpty() ? QStringLiteral("kvoma") : QString(fkopfzelle).toHtmlEscaped();
    QString mitte;
    QString rechts;
    if (art == 2) {
        mitte = QStringLiteral("&#160;");
        rechts = tr("EVU-Seite:") + QLatin1Char(' ') + QString::number(seite);
    } else {
        mitte = (fstoerungsmeldung ? tr("Störungsmeldung gedruckt am:") : tr("Bericht gedruckt am:")) +
                QLatin1Char(' ') + QDateTime::currentDateTime().toString(QStringLiteral("d.M.yyyy hh:mm")) +
                QLatin1Char(' ') + tr("Uhr");
        rechts = tr("Seite:") + QLatin1Char(' ') + QString::number(seite);
    }
    QString text;
    text += QStringLiteral("<table border=3 width=100% bordercolor=#000000 cellpadding=0 cellspacing=0 >\n");
    text += QStringLiteral("<tr bgcolor=#ffffff>\n");
    text += QStringLiteral("<td width=15% align=center>") + erste + QStringLiteral("</td>\n");
    text += QStringLiteral("<td width=70% align=center>") + mitte + QStringLiteral("</td>\n");
    text += QStringLiteral("<td width=15% align=center>") + rechts + QStringLiteral("</td>\n");
    text += QStringLiteral("</tr>\n");
    text += QStringLiteral("</table>\n");
    return CQString(text);
}

// Once coloured backgrounds are gone, white text would vanish on paper. The style
// background-color:#336699;color:#ffffff; thus becomes color:#000000;.
CQString CGBrowser::bereite_druckhtml_vor(const CQString& html) const
{
    QString text = html;
    entferne_von_hinten(text, QStringLiteral("bgcolor=\""), QLatin1Char('"'));
    text.replace(QStringLiteral(" color=\"#FFFFFF\""), QStringLiteral(" color=\"#000000\""), Qt::CaseInsensitive);
    entferne_von_hinten(text, QStringLiteral("background-color:"), QLatin1Char(';'));
    text.replace(QStringLiteral("color:#ffffff;"), QStringLiteral("color:#000000;"), Qt::CaseInsensitive);
    if (gib_ovmisc_kundenversion() == 2) text.replace(QStringLiteral("border=\"1\""), QStringLiteral("border=\"2\""));
    const QString relativ = gib_logo_url(QString(), false, false, true);
    const QString absolut = gib_logo_url(QString(), false, false, false);
    // The test for "./" also keeps out an empty relativ, which replace would otherwise match
    // between all characters.
    if (relativ.startsWith(QLatin1String("./")) && relativ != absolut) text.replace(relativ, absolut);
    return CQString(text);
}

// Any seite other than 2 means page 1, taken from the rich-text view or else from the web view. A
// page that does not exist gives an empty text.
CQString CGBrowser::gib_seitenhtml(int seite) const
{
    if (seite == 2) return fseite2 ? CQString(fseite2->toHtml()) : CQString();
    if (fseite1) return CQString(fseite1->toHtml());
    if (fwebseite) return fwebseite->gib_html();
    return CQString();
}

CQString CGBrowser::gib_seitentext(int seite) const
{
    if (seite == 2) return fseite2 ? CQString(fseite2->toPlainText()) : CQString();
    if (fseite1) return CQString(fseite1->toPlainText());
    if (fwebseite) return fwebseite->gib_text();
    return CQString();
}

// Finds the target first and then writes the format. The target is a fixed file in the working
// directory for a PDF to be shown, else the preset file name, else the user's choice in the file
// dialog.
void CGBrowser::speichern_unter(int format, const bool& zeigen)
{
    const QString endung =
        format == 0 ? QStringLiteral(".txt") : format == 1 ? QStringLiteral(".html") : QStringLiteral(".pdf");
    const bool pdf_zeigen = format == 2 && zeigen;
    QString ziel;
    if (pdf_zeigen) {
        const QString ordner = gib_arbeitsverzeichnis_dir().absolutePath();
        ziel = ordner + (ordner.isEmpty() ? QString() : QStringLiteral("/")) + QStringLiteral(".zeigePDF.pdf");
    } else if (!fdateiname.isEmpty()) {
        ziel = fdateiname;
    } else {
        CQStringSteuer* gemerkt = gib_qstring_steuer(CQString("/Privat/Dirs/ExpHTML"));
        const QString pfad = gemerkt ? QString(gemerkt->gib_qwert()) : QString();
        if (!pfad.isEmpty()) {
            const QFileInfo info(pfad);
            // The suffix is compared in lower case, so ".HTML" already fits ".html". A path
            // without a suffix never fits and is always completed.
            const QString alte = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix().toLower();
            if (alte != endung) {
                const QString ordner = info.isDir() ? pfad : info.path();
                // The dialog is offered a name of the right type: /a/liste.txt becomes
                // /a/liste.html, and the directory /a becomes /a/bericht.html.
                const QString neu = info.isDir() ? ordner + QStringLiteral("/bericht") + endung
                                                 : ordner + QLatin1Char('/') + info.completeBaseName() + endung;
                gemerkt->setze_qwert(CQString(neu));
            }
        }
        ziel = CFileDialog::waehle_datei(this, gemerkt, tr("Berichte"), QStringLiteral("bericht"), endung,
                                         tr("Speichern unter"), true, true);
        // An empty name means the dialog was cancelled.
        if (ziel.isEmpty()) return;
    }

    if (format == 2) {
        speichere_pdf(CQString(ziel), zeigen);
        return;
    }
    if (format == 1) {
        // Attachments are copied only after the HTML file was written, as they belong beside it.
        if (!schreibe_html_datei(CQString(ziel))) return;
        const QString zielordner = QFileInfo(ziel).path();
        for (const QString& anlage : fanlagen) {
            if (anlage.isEmpty()) continue;
            const QFileInfo info(anlage);
            const QString name = info.fileName();
            QString quelle = anlage;
            // A bare file name has the path "." and is looked up in the report's working
            // directory.
            if (info.path() == QLatin1String(".")) quelle = QString(farbeitsverzeichnis) + QLatin1Char('/') + name;
            const QString kopie = zielordner + QLatin1Char('/') + name;
            // Saving into the attachment's own directory makes source and copy the same file; the
            // remove below would then delete the original.
            if (QFileInfo(quelle).absoluteFilePath() == QFileInfo(kopie).absoluteFilePath()) continue;
            // QFile::copy does not overwrite, so an older copy has to go first.
            QFile::remove(kopie);
            if (!QFile::copy(quelle, kopie))
                CQCat::gib_instanz()->warn(CQString(tr("Anlage '%1' nicht kopiert.").arg(quelle)));
        }
        return;
    }
    // The page's plain text keeps its line breaks.
    QString text = gib_seitentext(1);
    if (fzweiseitig) text += gib_seitentext(2);
    QTextDocument dokument;
    dokument.setPlainText(text);
    QTextDocumentWriter schreiber(ziel);
    schreiber.setFormat("plaintext");
    if (!schreiber.write(&dokument))
        CQCat::gib_instanz()->error(CQString(tr("Konnte Ausgabedatei '%1' nicht oeffnen.").arg(ziel)));
}

// Writes page 1 and, for two-page reports, page 2 into one file. With link mode 0 or 2, attachment
// paths in page 1 turn into "./name", which fits the copies that speichern_unter puts beside the
// file.
bool CGBrowser::schreibe_html_datei(const CQString& datei)
{
    QString text = gib_seitenhtml(1);
    if (flink_modus == 0 || flink_modus == 2) {
        for (const QString& anlage : fanlagen) {
            if (anlage.isEmpty()) continue;
            const QString relativ = QStringLiteral("./") + QFileInfo(anlage).fileName();
            QString vorwaerts = anlage;
            vorwaerts.replace(QLatin1Char('\\'), QLatin1Char('/'));
            // The form with "file:" is replaced first; if the bare path went first, "file:" would
            // stay in front of the relative name.
            text.replace(QStringLiteral("file:") + vorwaerts, relativ);
            text.replace(vorwaerts, relativ);
        }
    }
    if (fzweiseitig && fseite2) text += fseite2->toHtml();
    CQIODatei ausgabe(datei);
    if (!ausgabe.oeffne(false, true, true, false, true)) {
        CQCat::gib_instanz()->error(CQString(tr("Konnte Ausgabedatei '%1' nicht oeffnen.").arg(datei)));
        return false;
    }
    ausgabe.schreibe_utf8_bom(false);
    *ausgabe.gib_stream() << text << '\n';
    ausgabe.schliesse();
    return true;
}

// The web view writes its own PDF with an A4 layout and no margins. Rich text goes through Qt's
// print with the report margins, so the footer of the framed print does not appear.
void CGBrowser::speichere_pdf(const CQString& datei, const bool& zeigen)
{
    if (fwebseite) {
        const QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                 QPageLayout::Point);
        fwebseite->speichere_pdf(datei, zeigen, layout);
        return;
    }
    if (!fseite1) return;
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(datei);
    drucker.setPageMargins(QMarginsF(frand_links * 10.0, frand_oben * 10.0, frand_rechts * 10.0, frand_unten * 10.0),
                           QPageLayout::Millimeter);
    if (!fzweiseitig || !fseite2) {
        fseite1->print(&drucker);
        return;
    }
    // Two pages are joined in a helper document, because each print call on the printer would be a
    // job of its own writing to the same file.
    QTextBrowser hilfe;
    hilfe.setOpenExternalLinks(true);
    hilfe.setHtml(fseite1->toHtml());
    hilfe.append(fseite2->toHtml());
    hilfe.print(&drucker);
}
