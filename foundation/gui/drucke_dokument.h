// Printing of a QTextDocument page by page with a footer line (title left,
// page number right).
#pragma once

#include <QRectF>

#include <memory>

class CQString;
class QPainter;
class QPrinter;
class QTextDocument;
class QWidget;

// The application's page setup as the printing needs it; registered by the
// page-setup dialog. Without one, printing always goes through the print
// dialog.
class CDruckSeiteneinrichtung {
public:
    virtual ~CDruckSeiteneinrichtung() = default;
    // The configured printer (not owned), or null with a message.
    virtual QPrinter* gib_drucker(CQString& meldung) = 0;
    // Runs the page-setup dialog modally; true when accepted.
    virtual bool fuehre_dialog_aus() = 0;
    // False when the printer writes PDF and the output-file question was
    // cancelled.
    virtual bool pruefe_pdf_ausgabe(QPrinter* drucker, QWidget* eltern) = 0;
    // One-line description with the margins, for the log.
    virtual CQString beschreibe_drucker(QPrinter* drucker) = 0;
    virtual bool ist_pdf_drucker(QPrinter* drucker) = 0;
};

// Registers the page setup (null: none); the previous one is returned.
std::shared_ptr<CDruckSeiteneinrichtung>
setze_druck_seiteneinrichtung(std::shared_ptr<CDruckSeiteneinrichtung> einrichtung);
std::shared_ptr<CDruckSeiteneinrichtung> gib_druck_seiteneinrichtung();

// druckerwahl 1: the page-setup printer without the print dialog; any other
// value: the print dialog. The document itself is not changed.
void drucke_dokument(QTextDocument* dokument, QWidget* eltern, const CQString& titel,
                     int druckerwahl);
// Paints page (from 1) of the clone into body, with the footer at anker.
void drucke_dokumentseite(int seite, QPainter* painter, QTextDocument* klon, const QRectF& rumpf,
                          const CQString& titel, const QRectF& anker);
