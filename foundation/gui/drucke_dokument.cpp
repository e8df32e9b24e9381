/*
 * Prints a text document through either the registered page setup or a printer chosen in the print
 * dialog. drucke_dokument picks the printer, clones the document, computes a body rectangle and a
 * footer anchor in device pixels, and paginates the clone to the body size. It then calls
 * drucke_dokumentseite for each page, which relies on exactly that pagination to find its slice of
 * the clone. The registered page setup is the one piece of shared state; a mutex guards it, and
 * printing holds its own reference to it.
 */
#include "foundation/gui/drucke_dokument.h"

#include "foundation/core/fangen.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/guihilfen.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <cmath>
#include <mutex>

namespace {

struct SEinrichtung {
    std::mutex sperre;
    std::shared_ptr<CDruckSeiteneinrichtung> einrichtung;
};

// The local static is created on first use, so registering works even during the start-up of other
// static objects.
SEinrichtung& einrichtung_ablage()
{
    static SEinrichtung ablage;
    return ablage;
}

QString tr_druck(const char* text) { return QCoreApplication::translate("drucke_dokument", text); }

// Restores the cursor and releases the clone on every way out.
struct SDruckAufraeumen {
    QTextDocument* klon = nullptr;
    bool cursor = false;
    // Pending repaints run while the wait cursor is still set. User input is left in the queue, so
    // clicks made during printing are not handled in the middle of the clean-up.
    ~SDruckAufraeumen()
    {
        if (cursor) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            QGuiApplication::restoreOverrideCursor();
        }
        delete klon;
    }
};

void melde_ohne_drucker(QWidget* eltern, const CQString& meldung)
{
    CQCat::gib_instanz()->error(meldung);
    QMessageBox::warning(eltern, gib_programmname(), meldung, QMessageBox::Ok);
}

}  // namespace

// The swap leaves the previous setup in the parameter, which is handed back. Its last reference
// can therefore not be dropped while the mutex is held.
std::shared_ptr<CDruckSeiteneinrichtung>
setze_druck_seiteneinrichtung(std::shared_ptr<CDruckSeiteneinrichtung> einrichtung)
{
    SEinrichtung& ablage = einrichtung_ablage();
    std::lock_guard<std::mutex> sperre(ablage.sperre);
    ablage.einrichtung.swap(einrichtung);
    return einrichtung;
}

// Returns a copy of the shared pointer, so a setup in use stays alive even if another one is
// registered meanwhile.
std::shared_ptr<CDruckSeiteneinrichtung> gib_druck_seiteneinrichtung()
{
    SEinrichtung& ablage = einrichtung_ablage();
    std::lock_guard<std::mutex> sperre(ablage.sperre);
    return ablage.einrichtung;
}

void drucke_dokument(QTextDocument* dokument, QWidget* eltern, const CQString& titel_arg,
                     int druckerwahl)
{
    if (dokument == nullptr) return;
    const int zeilen = dokument->lineCount();
    if (zeilen <= 0) {
        signalton();
        return;
    }
    CQString titel(eltern != nullptr ? eltern->windowTitle() : QString());
    if (!titel_arg.isEmpty()) titel = titel_arg;

    // The count comes from the document as given, before the clone is laid out for the printer, so
    // it only approximates the printed length. 400 lines print without a question, 401 ask. "Nein"
    // is both default and escape button, so Enter, Escape or closing the box cancels.
    if (zeilen > 400) {
        QMessageBox frage(QMessageBox::Information, gib_programmname(),
                          tr_druck("Die Ausgabe enthält %1 Zeilen !").arg(zeilen) +
                              QStringLiteral("\n") + tr_druck("Wirklich drucken ?"),
                          QMessageBox::NoButton, eltern);
        QPushButton* ja = frage.addButton(tr_druck("Ja"), QMessageBox::YesRole);
        QPushButton* nein = frage.addButton(tr_druck("Nein"), QMessageBox::NoRole);
        frage.setDefaultButton(nein);
        frage.setEscapeButton(nein);
        frage.exec();
        if (frage.clickedButton() != ja) return;
    }

    // Owns the printer of the dialog path alone; drucker is a plain pointer to whichever printer
    // is used. An empty eigener later tells that the page setup supplied it.
    std::unique_ptr<QPrinter> eigener;
    QPrinter* drucker = nullptr;
    bool pdf = false;
    const std::shared_ptr<CDruckSeiteneinrichtung> einrichtung = gib_druck_seiteneinrichtung();
    if (einrichtung && druckerwahl == 1) {
        CQString meldung;
        drucker = einrichtung->gib_drucker(meldung);
        // One retry: the user sees the reason, may correct the page setup, and the printer is
        // requested again. A second failure ends the job.
        if (drucker == nullptr) {
            melde_ohne_drucker(eltern, meldung);
            if (!einrichtung->fuehre_dialog_aus()) return;
            meldung = CQString();
            drucker = einrichtung->gib_drucker(meldung);
            if (drucker == nullptr) {
                melde_ohne_drucker(eltern, meldung);
                return;
            }
        }
        if (!einrichtung->pruefe_pdf_ausgabe(drucker, eltern)) return;
        CQCat::gib_instanz()->info(einrichtung->beschreibe_drucker(drucker));
        pdf = einrichtung->ist_pdf_drucker(drucker);
    } else {
        eigener.reset(new QPrinter(QPrinter::HighResolution));
        auto* dialog = new QPrintDialog(eigener.get(), eltern);
        const int ergebnis = dialog->exec();
        delete dialog;
        if (ergebnis != QDialog::Accepted) return;
        drucker = eigener.get();
    }
    const bool mit_einrichtung = !eigener;

    drucker->setFullPage(true);
    QPainter painter;
    if (!painter.begin(drucker)) return;

    // Declared after painter and eigener, so it is destroyed first: the clone, whose layout refers
    // to the print device, goes before the painter ends and the printer is released.
    SDruckAufraeumen aufraeumen;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    aufraeumen.cursor = true;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    // The call makes sure that the source has a layout before the block formats are read.
    dokument->documentLayout();
    const QString dokumenttitel = dokument->metaInformation(QTextDocument::DocumentTitle);
    if (!dokumenttitel.isEmpty()) drucker->setDocName(dokumenttitel);
    QTextDocument* klon = dokument->clone();
    aufraeumen.klon = klon;
    // clone copies text and character formats, but not the extra formats that a syntax highlighter
    // puts on the block layouts. Both documents have the same block order, so they are walked in
    // step.
    for (QTextBlock quelle = dokument->begin(), ziel = klon->begin();
         quelle.isValid() && ziel.isValid(); quelle = quelle.next(), ziel = ziel.next()) {
        if (quelle.layout() != nullptr && ziel.layout() != nullptr)
            ziel.layout()->setFormats(quelle.layout()->formats());
    }
    // Makes the clone measure its text with the printer's metrics instead of the screen's.
    klon->documentLayout()->setPaintDevice(painter.device());

    const double dpi_x = painter.device()->logicalDpiX();
    const double dpi_y = painter.device()->logicalDpiY();
    const QPageLayout seitenlayout = drucker->pageLayout();
    const QMarginsF min_rand = seitenlayout.minimumMargins();
    // Units other than millimetres are taken as points: a margin of 18 becomes 18 * 25.4 / 72 =
    // 6.35 mm.
    const QMarginsF min_mm =
        seitenlayout.units() == QPageLayout::Millimeter
            ? min_rand
            : QMarginsF(min_rand.left() * 25.4 / 72.0, min_rand.top() * 25.4 / 72.0,
                        min_rand.right() * 25.4 / 72.0, min_rand.bottom() * 25.4 / 72.0);
    // Fixed margins in millimetres for the dialog path; with a page setup they are replaced by the
    // printer's own.
    double links = 20, oben = 20, rechts = 10, unten = 15;
    if (mit_einrichtung) {
        const QMarginsF rand = seitenlayout.margins(QPageLayout::Millimeter);
        links = rand.left();
        oben = rand.top();
        rechts = rand.right();
        unten = rand.bottom();
    }
    const double links_px = links / 25.4 * dpi_x;
    const double rechts_px = rechts / 25.4 * dpi_x;
    const double oben_px = oben / 25.4 * dpi_y;
    const double unten_px = unten / 25.4 * dpi_y;
    auto ganz = [](double wert) { return static_cast<int>(wert); };

    QRectF rumpf;
    const int geraet_breite = painter.device()->width();
    const int geraet_hoehe = painter.device()->height();
    if (!mit_einrichtung) {
        // At 600 dpi the margins 20, 20, 10 and 15 mm truncate to 472, 472, 236 and 354 pixels. A
        // device of 4960 x 7015 then leaves a body of 4252 x 6189.
        rumpf = QRectF(links_px, oben_px, geraet_breite - ganz(links_px) - ganz(rechts_px),
                       geraet_hoehe - ganz(oben_px) - ganz(unten_px));
    } else {
        double x_off = 0;
        double y_off = 0;
        if (pdf) {
            const QRectF seite = drucker->pageRect(QPrinter::DevicePixel);
            x_off = (links - min_mm.left() - seite.x() * 25.4 / dpi_x) / 25.4 * dpi_x;
            y_off = (oben - min_mm.top() - seite.y() * 25.4 / dpi_y) / 25.4 * dpi_y;
        }
        const QRectF papier = drucker->paperRect(QPrinter::DevicePixel);
        rumpf = QRectF(x_off, y_off, papier.width() - links_px - rechts_px,
                       papier.height() - oben_px - unten_px);
    }

    // The anchor is relative to the body's corner, because drucke_dokumentseite moves the origin
    // there. In the dialog path the right edge 4724 less the margin 472 gives the body width 4252,
    // so the page number ends flush with the text.
    double anker_x = ganz(rumpf.right());
    if (!mit_einrichtung || pdf) anker_x -= ganz(links_px);
    double anker_y = 0;
    if (min_mm.bottom() > 0)
        anker_y = ganz(oben_px) + ganz(rumpf.height()) - ganz(min_mm.bottom() / 25.4 * dpi_y);
    else
        anker_y = geraet_hoehe - ganz(oben_px);
    anker_y -= QFontMetrics(painter.font()).height();
    const QRectF anker(anker_x, anker_y, 0, 0);

    // Starts the pagination; pageCount below is meaningful only after this.
    klon->setPageSize(rumpf.size());

    // A printer that makes copies itself gets a single run; otherwise the loops below repeat the
    // output.
    const int k = drucker->supportsMultipleCopies() ? 1 : drucker->copyCount();
    int dokument_kopien = k;
    int seiten_kopien = 1;
    if (drucker->collateCopies()) {
        dokument_kopien = 1;
        seiten_kopien = k;
    }

    int von = drucker->fromPage();
    int bis = drucker->toPage();
    // 0 and 0 mean that no range was chosen. Other ranges are cut to the existing pages: with 5
    // pages, 3 to 9 becomes 3 to 5, while 7 to 9 is empty and prints nothing.
    if (von == 0 && bis == 0) {
        von = 1;
        bis = klon->pageCount();
    }
    von = std::max(von, 1);
    bis = std::min(bis, klon->pageCount());
    if (bis < von) return;
    int schritt = 1;
    // For pages 2 to 5 the loop then runs 5, 4, 3, 2. It ends by comparing with bis for equality,
    // which works in both directions.
    if (drucker->pageOrder() == QPrinter::LastPageFirst) {
        std::swap(von, bis);
        schritt = -1;
    }

    bool erstes = true;
    for (int d = 0; d < dokument_kopien; ++d) {
        for (int seite = von;; seite += schritt) {
            for (int p = 0; p < seiten_kopien; ++p) {
                if (drucker->printerState() == QPrinter::Aborted ||
                    drucker->printerState() == QPrinter::Error)
                    return;
                // begin has already opened the first sheet, so newPage comes before each later
                // page and no blank one is left at the end.
                if (!erstes) drucker->newPage();
                erstes = false;
                drucke_dokumentseite(seite, &painter, klon, rumpf, titel, anker);
            }
            if (seite == bis) break;
        }
    }
}

void drucke_dokumentseite(int seite, QPainter* painter, QTextDocument* klon, const QRectF& rumpf,
                          const CQString& titel, const QRectF& anker)
{
    painter->save();
    // The clone is one tall strip of pages. With a body height of 6189, page 3 starts at 12378;
    // shifting up by that amount brings it to the body's top.
    painter->translate(rumpf.left(), rumpf.top() - (seite - 1) * rumpf.height());
    const QRectF sicht(0, (seite - 1) * rumpf.height(), rumpf.width(), rumpf.height());
    // Keeps lines of neighbouring pages off this sheet; kontext.clip tells the layout the same
    // range.
    painter->setClipRect(sicht);
    QAbstractTextDocumentLayout::PaintContext kontext;
    kontext.clip = sicht;
    kontext.palette.setColor(QPalette::Text, Qt::black);
    klon->documentLayout()->draw(painter, kontext);
    if (anker.y() > 0) {
        // The footer may lie below the body, where the clip would cut it off. The origin is still
        // that of the strip, hence sicht.top() is added to the height.
        painter->setClipping(false);
        painter->setFont(klon->defaultFont());
        const int y = static_cast<int>(std::lround(anker.y() + sicht.top()));
        if (!titel.isEmpty()) painter->drawText(0, y, titel);
        const QString nummer = QString::number(seite);
        // Measured after setFont, so the width fits the font that draws the number and its right
        // end meets the anchor.
        const int x = static_cast<int>(
            std::lround(anker.x() - painter->fontMetrics().horizontalAdvance(nummer)));
        painter->drawText(x, y, nummer);
    }
    painter->restore();
}
