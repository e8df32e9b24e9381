/*
 * Turns stored printer lines into QPrinter objects and back, keeps such printers in a list without
 * duplicate display names, and prints a PDF from memory by painting page images. The lines come
 * from numbered settings slots; baue_druckerliste splits them and applies each to a new printer,
 * and gib_definitionszeile writes the same field order again. The display name links a stored
 * line, a list entry and an installed printer. For the PDF printer, waehle_pdf_ausgabedatei
 * belongs before drucke_pdf, because starting the painter opens the output file.
 */
#include "foundation/shell/cprinter.h"

#include "foundation/core/io/cqiozeileexcel.h"
#include <QMimeData>  // before cfiledialog.h, which uses it
#include "foundation/shell/cfiledialog.h"
#include "foundation/shell/einstellung.h"
#include "foundation/shell/widgethilfen.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqstringsteuer.h"

#include <poppler-qt5.h>

#include <QImage>
#include <QPainter>
#include <QPrinterInfo>

#include <memory>

namespace {

constexpr double MM_PRO_ZOLL = 25.4;

CQString feld(const CQIOZeileExcel& zeile, unsigned index)
{
    return zeile.gib_element(index);
}

}  // namespace

CQString gib_mm_text(double wert)
{
    return CQString(QString::number(wert, 'g', -1));
}

// Padding to two digits gives drucker03 for slot 3 and drucker12 for slot 12. Registration and
// reading both build their keys here, so a changed form would lose touch with lines already
// stored.
CQString gib_druckerschluessel(int slot)
{
    return CQString(QStringLiteral("/Privat/Drucker/drucker%1").arg(slot, 2, 10, QLatin1Char('0')));
}

// The initialiser of a local static runs exactly once, so no key is registered twice. Until this
// has run, waehle_pdf_ausgabedatei can find its variable missing and then reports an error.
void registriere_druckereinstellungen()
{
    // Built once and never destroyed: settings are read up to program end.
    static const bool fertig = [] {
        for (int slot = 1; slot <= MAX_DRUCKER; ++slot)
            new CQStringSteuer(gib_druckerschluessel(slot), std::string(), CLIENT_AND_SERVER, CQString(), false);
        new CQStringSteuer(CQString("/Privat/Print/pdfausgabedatei"), std::string(), CLIENT_AND_SERVER, CQString(),
                           false);
        return true;
    }();
    (void)fertig;
}

// ---------------------------------------------------------------------------
// CPrinter

CPrinter::CPrinter(QPrinter::PrinterMode modus) : QPrinter(modus) {}

CPrinter::CPrinter(const QPrinterInfo& info, QPrinter::PrinterMode modus) : QPrinter(info, modus) {}

CPrinter::~CPrinter() = default;

// Also marks the PDF printer in stored lines: gib_definitionszeile writes this name and
// baue_druckerliste compares with it, so both sides must keep using this function.
CQString CPrinter::gib_pdf_name()
{
    return CQString(QObject::tr("PDFDatei"));
}

CQString CPrinter::gib_anzeigename() const
{
    if (fdateidrucker) return gib_pdf_name();
    const QString name = printerName();
    return CQString(name.isEmpty() ? outputFileName() : name);
}

// The flag changes the display name at once. Call this before adding the printer to a
// CDruckerListe, which checks names only on insertion.
void CPrinter::setze_pdf_ausgabe()
{
    fdateidrucker = true;
    setOutputFormat(QPrinter::PdfFormat);
    setOutputFileName(QStringLiteral("zzz.pdf"));
}

// Page size comes first because QPrinter checks margins against the current page. A refused size
// leaves a message but does not stop the rest; refused margins overwrite that message and give
// false.
bool CPrinter::setze_definition(const CQIOZeileExcel& zeile)
{
    ffehlertext = CQString();
    const CQString name = feld(zeile, 0);
    fdefault = feld(zeile, 1) == QLatin1String("1");

    const CQString groesse_text = feld(zeile, 2);
    bool ok = false;
    int id = groesse_text.toInt(&ok, 10);
    // Text that is no number falls back to id 0, which is A4 in Qt 5.
    if (!ok) id = 0;
    const QPageSize groesse(static_cast<QPageSize::PageSizeId>(id));
    if (!setPageSize(groesse)) {
        ffehlertext = CQString(QStringLiteral("Drucker '%1': Seitengröße konnte nicht gesetzt werden (%2 %3)")
                                   .arg(name, groesse.name(), groesse_text));
    }

    // Only a readable 1 means portrait; 0, other numbers and unreadable text all give landscape.
    setPageOrientation(feld(zeile, 3).toInt(&ok, 10) == 1 && ok ? QPageLayout::Portrait
                                                                 : QPageLayout::Landscape);

    const double links = feld(zeile, 4).toDouble();
    const double rechts = feld(zeile, 5).toDouble();
    const double oben = feld(zeile, 6).toDouble();
    const double unten = feld(zeile, 7).toDouble();
    // The line stores left, right, top, bottom, but QMarginsF takes left, top, right, bottom.
    // Stored values 10;10;20;20 therefore become QMarginsF(10, 20, 10, 20).
    if (!setPageMargins(QMarginsF(links, oben, rechts, unten), QPageLayout::Millimeter)) {
        ffehlertext = CQString(QStringLiteral("Drucker '%1': Seitenränder konnten nicht gesetzt werden (%2;%3;%4;%5)")
                                   .arg(name, gib_mm_text(links), gib_mm_text(rechts),
                                        gib_mm_text(oben), gib_mm_text(unten)));
        return false;
    }
    return true;
}

// Field order and codes must match setze_definition. The extra semicolon after the join closes the
// last field like the others.
CQString CPrinter::gib_definitionszeile() const
{
    const QMarginsF r = pageLayout().margins(QPageLayout::Millimeter);
    const QStringList felder{gib_anzeigename(),
                             fdefault ? QStringLiteral("1") : QStringLiteral("0"),
                             QString::number(static_cast<int>(pageLayout().pageSize().id())),
                             pageLayout().orientation() == QPageLayout::Portrait ? QStringLiteral("1")
                                                                                 : QStringLiteral("0"),
                             gib_mm_text(r.left()),
                             gib_mm_text(r.right()),
                             gib_mm_text(r.top()),
                             gib_mm_text(r.bottom())};
    return CQString(felder.join(QLatin1Char(';')) + QLatin1Char(';'));
}

bool CPrinter::waehle_pdf_ausgabedatei(QWidget* eltern)
{
    if (!fdateidrucker) return true;
    const CQString schluessel(QStringLiteral("/Privat/Print/pdfausgabedatei"));
    CQStringSteuer* variable = gib_qstring_steuer(schluessel);
    if (!variable) {
        CQCat::gib_instanz()->error(
            CQString(QStringLiteral("Interner Fehler: Steuervariable '%1' nicht definiert !!").arg(schluessel)));
        return false;
    }
    // A file chosen earlier on this printer wins over the stored one, which only fills an empty
    // member.
    if (fausgabedatei.isEmpty()) fausgabedatei = variable->gib_qwert();
    const QString datei =
        CFileDialog::waehle_datei(eltern, variable, QObject::tr("PDF Ausgabe"), QObject::tr("pdfdatei"),
                                  QStringLiteral(".pdf"), QObject::tr("PDF Ausgabe"), true, true);
    // On cancel the printer keeps its previous output file name.
    if (datei.isEmpty()) return false;
    fausgabedatei = CQString(datei);
    setze_einstellung(schluessel, fausgabedatei);
    setOutputFileName(datei);
    return true;
}

// Every page is rendered to an image of the target size and painted. Any page that cannot be
// rendered, and an aborted or failed print job, stops the loops and gives false; pages painted
// before that stay in the job.
bool CPrinter::drucke_pdf(const QByteArray& daten)
{
    if (daten.isEmpty()) return false;

    QPainter maler;
    if (!maler.begin(this)) {
        CQCat::gib_instanz()->error(
            CQString(QStringLiteral("Verbindung zu Drucker '%1' fehlgeschlagen. Ist Ausgabedatei noch geöffnet?")
                         .arg(gib_anzeigename())));
        return false;
    }

    // Target rectangle in device pixels from the margins in millimetres.
    QPageLayout layout = pageLayout();
    // Works on a copy of the layout, so the printer keeps its own units while margins and minimum
    // margins are read in millimetres.
    layout.setUnits(QPageLayout::Millimeter);
    const QMarginsF rand = layout.margins();
    const QMarginsF minimum = layout.minimumMargins();
    const double dpi_x = maler.device()->logicalDpiX();
    const double dpi_y = maler.device()->logicalDpiY();
    // Millimetres divided by 25.4 are inches, times dpi are pixels: a margin of 10 mm at 96 dpi is
    // about 37.8 pixels.
    const double lp = rand.left() / MM_PRO_ZOLL * dpi_x;
    const double rp = rand.right() / MM_PRO_ZOLL * dpi_x;
    const double tp = rand.top() / MM_PRO_ZOLL * dpi_y;
    const double bp = rand.bottom() / MM_PRO_ZOLL * dpi_y;
    double off_x = 0;
    double off_y = 0;
    // Without a minimum margin on the left or top, the distance from the painter's origin is
    // worked out from the page rectangle. With a left margin of 10 mm and a minimum of 0, a page
    // rectangle starting at 10 mm needs no offset, one starting at 0 needs 10 mm.
    if (minimum.left() <= 0 || minimum.top() <= 0) {
        const QRectF seite_mm = pageRect(QPrinter::Millimeter);
        off_x = (rand.left() - minimum.left() - seite_mm.x()) / MM_PRO_ZOLL * dpi_x;
        off_y = (rand.top() - minimum.top() - seite_mm.y()) / MM_PRO_ZOLL * dpi_y;
    }
    const QRectF papier = paperRect(QPrinter::DevicePixel);
    const QRectF ziel(off_x, off_y, papier.width() - lp - rp, papier.height() - tp - bp);
    // A dialog printer gets an image the size of its page rectangle, painted at the origin; the
    // others get one the size of ziel.
    const QSize bildgroesse =
        fdruckdialog ? pageRect(QPrinter::DevicePixel).size().toSize() : ziel.size().toSize();

    std::unique_ptr<Poppler::Document> dokument(Poppler::Document::loadFromData(daten));
    int seitenzahl = 0;
    if (dokument && !dokument->isLocked()) {
        dokument->setRenderHint(Poppler::Document::Antialiasing, true);
        dokument->setRenderHint(Poppler::Document::TextAntialiasing, true);
        seitenzahl = dokument->numPages();
    }
    // White image of the given size with the page scaled to fill it; null
    // for an invalid document or index.
    auto rendere = [&](int index) -> QImage {
        if (!dokument || index < 0 || index >= seitenzahl || bildgroesse.isEmpty()) return QImage();
        std::unique_ptr<Poppler::Page> seite(dokument->page(index));
        if (!seite) return QImage();
        const QSizeF pt = seite->pageSizeF();
        if (pt.width() <= 0 || pt.height() <= 0) return QImage();
        // PDF points are 1/72 inch, so this resolution makes the page fill the image: 595 points
        // onto 1190 pixels needs 144 dpi. Width and height are scaled separately, so the page is
        // stretched if the proportions differ.
        QImage roh = seite->renderToImage(72.0 * bildgroesse.width() / pt.width(),
                                          72.0 * bildgroesse.height() / pt.height());
        if (roh.isNull()) return QImage();
        QImage bild(bildgroesse, QImage::Format_RGB32);
        bild.fill(Qt::white);
        QPainter p(&bild);
        p.drawImage(QRect(QPoint(0, 0), bildgroesse), roh);
        return bild;
    };

    int erste = fromPage();
    int letzte = toPage();
    // QPrinter reports 0 for both ends when no range was set, which means the whole document.
    if (erste == 0 && letzte == 0) {
        erste = 1;
        letzte = seitenzahl;
    }
    erste = std::max(1, erste);
    // With no readable pages, or a range starting behind the last page, the first call of rendere
    // gets an invalid index and returns a null image, so printing ends with false.
    letzte = std::min(seitenzahl, letzte);
    int schritt = 1;
    if (pageOrder() == QPrinter::LastPageFirst) {
        std::swap(erste, letzte);
        schritt = -1;
    }

    // Collated: whole document copies (1,2,3,1,2,3); otherwise each page
    // repeated (1,1,2,2,3,3).
    int seitenkopien = 1;
    // A printer that multiplies copies itself gets the pages once; otherwise the loops below
    // repeat them.
    int dokumentkopien = supportsMultipleCopies() ? 1 : std::max(1, copyCount());
    if (!collateCopies()) {
        seitenkopien = dokumentkopien;
        dokumentkopien = 1;
    }

    bool ok = true;
    for (int kopie = 0; ok && kopie < dokumentkopien; ++kopie) {
        // QPainter::begin already provides the first page, so newPage is called only between two
        // images. Three pages in two copies make six images and five calls, collated or not.
        if (kopie > 0) newPage();
        int seite = erste;
        while (ok) {
            for (int k = 0; k < seitenkopien; ++k) {
                // Checked before each image, so a cancelled job does not render further pages.
                if (printerState() == QPrinter::Aborted || printerState() == QPrinter::Error) {
                    ok = false;
                    break;
                }
                const QImage bild = rendere(seite - 1);
                if (bild.isNull()) {
                    ok = false;
                    break;
                }
                if (fdruckdialog)
                    maler.drawImage(QRectF(0, 0, bild.width(), bild.height()), bild);
                else
                    maler.drawImage(ziel, bild);
                if (k + 1 < seitenkopien) newPage();
            }
            if (!ok || seite == letzte) break;
            seite += schritt;
            newPage();
        }
    }
    // Reached after a failure too, so the job is closed in either case.
    maler.end();
    return ok;
}

// ---------------------------------------------------------------------------
// CDruckerListe

CDruckerListe::CDruckerListe(QObject* eltern) : QObject(eltern) {}

CDruckerListe::~CDruckerListe() = default;

// A non-null result means that drucker was not taken over and still belongs to the caller.
CPrinter* CDruckerListe::fuege_drucker_hinzu(CPrinter* drucker)
{
    if (!drucker) return nullptr;
    if (CPrinter* vorhanden = suche_drucker(drucker->gib_anzeigename())) return vorhanden;
    fliste.append(drucker);
    return nullptr;
}

// With false the printers live on and pointers handed out stay usable; with true all of them
// become invalid.
void CDruckerListe::loesche_alle(bool loeschen)
{
    if (loeschen) qDeleteAll(fliste);
    fliste.clear();
}

// Rebuilds the list from a copy, because entries cannot be removed from fliste while it is being
// walked. The remaining printers keep their order.
CPrinter* CDruckerListe::entferne_drucker(const CQString& name)
{
    const QList<CPrinter*> kopie = fliste;
    fliste.clear();
    CPrinter* entfernt = nullptr;
    for (CPrinter* drucker : kopie) {
        if (!drucker->ist_dateidrucker() && drucker->printerName() == name) {
            delete drucker;
            entfernt = drucker;
        } else if (fuege_drucker_hinzu(drucker)) {
            delete drucker;  // cannot happen: names were unique
        }
    }
    return entfernt;
}

CPrinter* CDruckerListe::suche_drucker(const CQString& name) const
{
    for (CPrinter* drucker : fliste)
        if (drucker->gib_anzeigename() == name) return drucker;
    return nullptr;
}

// The search comes before any flag is touched, so an unknown name does not leave the list without
// its default.
CPrinter* CDruckerListe::setze_default_drucker(const CQString& name)
{
    CPrinter* gefunden = suche_drucker(name);
    if (!gefunden) return nullptr;
    for (CPrinter* drucker : fliste) drucker->setze_default(drucker == gefunden);
    return gefunden;
}

// ---------------------------------------------------------------------------
// Stored definitions

QStringList lese_druckerzeilen()
{
    QStringList zeilen;
    for (int slot = 1; slot <= MAX_DRUCKER; ++slot)
        zeilen << gib_einstellung(gib_druckerschluessel(slot), true).toString();
    return zeilen;
}

// Two lines with the same name give two printers here; duplicates are turned away only by
// CDruckerListe::fuege_drucker_hinzu.
QList<CPrinter*> baue_druckerliste(const QStringList& zeilen)
{
    CQIOZeileExcel::setze_trennzeichen(';');
    const QList<QPrinterInfo> installiert = QPrinterInfo::availablePrinters();
    QList<CPrinter*> liste;
    auto anwenden = [](CPrinter* drucker, const CQIOZeileExcel& zeile) {
        // A printer whose margins were refused stays in the result with a warning. A refused page
        // size alone gives no warning here, only the text in gib_fehlertext.
        if (!drucker->setze_definition(zeile)) CQCat::gib_instanz()->warn(drucker->gib_fehlertext());
    };
    for (const QString& text : zeilen) {
        CQIOZeileExcel zeile;
        zeile.lese_zeile(CQString(text), true);
        if (zeile.gib_anzahl() < 8) continue;
        const CQString name = zeile.gib_element(0);
        if (name == CPrinter::gib_pdf_name()) {
            // The PDF printer needs no installed counterpart, so it is built before the search
            // through the system's printers.
            auto* drucker = new CPrinter(QPrinter::ScreenResolution);
            drucker->setze_pdf_ausgabe();
            liste.append(drucker);
            anwenden(drucker, zeile);
            continue;
        }
        // A stored printer that is not installed on this machine matches nothing and is left out
        // without a message.
        for (const QPrinterInfo& info : installiert) {
            if (info.printerName() != name) continue;
            auto* drucker = new CPrinter(info, QPrinter::ScreenResolution);
            liste.append(drucker);
            anwenden(drucker, zeile);
        }
    }
    return liste;
}

QList<CPrinter*> lese_druckerliste()
{
    setze_wartecursor(true, false);
    const QList<CPrinter*> liste = baue_druckerliste(lese_druckerzeilen());
    setze_wartecursor(false, false);
    return liste;
}
