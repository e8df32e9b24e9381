// Printer definitions of the program: CPrinter (an installed printer or the
// PDF file printer with page size, orientation and margins), the list
// CDruckerListe, the stored form of a definition ("/Privat/Drucker/druckerNN",
// eight fields each followed by ";") and printing a PDF held in memory.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QList>
#include <QObject>
#include <QPrinter>
#include <QStringList>

class CQIOZeileExcel;
class QByteArray;
class QPrinterInfo;
class QWidget;

// Number of stored printer slots.
constexpr int MAX_DRUCKER = 20;

class CPrinter : public QPrinter {
public:
    explicit CPrinter(QPrinter::PrinterMode modus = QPrinter::ScreenResolution);
    CPrinter(const QPrinterInfo& info, QPrinter::PrinterMode modus = QPrinter::ScreenResolution);
    ~CPrinter() override;

    void setze_default(bool ja) { fdefault = ja; }
    bool ist_default() const { return fdefault; }
    bool ist_dateidrucker() const { return fdateidrucker; }
    void setze_dialogdrucker(bool ja) { fdruckdialog = ja; }
    bool ist_dialogdrucker() const { return fdruckdialog; }
    const CQString& gib_fehlertext() const { return ffehlertext; }
    const CQString& gib_ausgabedatei() const { return fausgabedatei; }

    // Translated "PDFDatei" (context QObject).
    static CQString gib_pdf_name();
    // File printer: the PDF name; else the printer name, or the output file
    // name when that is empty.
    CQString gib_anzeigename() const;

    // Makes this the file printer (PDF output into "zzz.pdf" until chosen).
    void setze_pdf_ausgabe();
    // Applies a split stored line of at least eight fields; true when the
    // margins could be set (a refused page size only leaves its message).
    bool setze_definition(const CQIOZeileExcel& zeile);
    // The stored line of this definition ("name;1;0;1;10;10;20;20;").
    CQString gib_definitionszeile() const;

    // Asks for the PDF output file of the file printer; false when cancelled
    // or the setting is missing; true at once for other printers.
    bool waehle_pdf_ausgabedatei(QWidget* eltern);

    // Renders each page of the PDF into an image and paints it onto this
    // printer (page range, page order, copies and collation honoured).
    // True when every page copy was printed.
    bool drucke_pdf(const QByteArray& daten);

private:
    bool fdefault = false;
    bool fdateidrucker = false;
    bool fdruckdialog = false;
    CQString ffehlertext;
    CQString fausgabedatei;
};

// Shortest general number form (format 'g', precision -1).
CQString gib_mm_text(double wert);

// Key of the stored slot 1..20: "/Privat/Drucker/drucker01" ...
CQString gib_druckerschluessel(int slot);
// Registers the 20 printer slots (texts, empty when unused) and
// "/Privat/Print/pdfausgabedatei" (the last chosen PDF output file); built
// on first call, later calls do nothing.
void registriere_druckereinstellungen();

// The printers of a list in insertion order; no two share a display name.
// The list does not delete its printers unless loesche_alle(true).
class CDruckerListe : public QObject {
    Q_OBJECT
public:
    explicit CDruckerListe(QObject* eltern = nullptr);
    ~CDruckerListe() override;

    // Appends drucker and returns null; with a printer of the same display
    // name already listed, returns that one and leaves the list unchanged
    // (the caller keeps the new one).
    CPrinter* fuege_drucker_hinzu(CPrinter* drucker);
    // Empties the list; with loeschen every printer is deleted.
    void loesche_alle(bool loeschen);
    // Deletes every printer but the file printer whose system printer name
    // equals name; returns the (last) deleted one or null. The returned
    // pointer only identifies it and must not be dereferenced.
    CPrinter* entferne_drucker(const CQString& name);
    // First printer of that display name, or null.
    CPrinter* suche_drucker(const CQString& name) const;
    // Makes the printer of that display name the only default printer;
    // null (flags unchanged) when there is none.
    CPrinter* setze_default_drucker(const CQString& name);
    QList<CPrinter*> gib_liste() const { return fliste; }
    int gib_anzahl() const { return fliste.size(); }

private:
    QList<CPrinter*> fliste;
};

// Printers built from stored lines, in order: lines with fewer than eight
// fields are skipped; "PDFDatei" gives the file printer, any other name one
// printer per installed printer of that name. The caller owns them.
QList<CPrinter*> baue_druckerliste(const QStringList& zeilen);
// The same from the 20 stored slots (wait cursor on meanwhile).
QList<CPrinter*> lese_druckerliste();
// The 20 stored lines (empty text for a missing slot).
QStringList lese_druckerzeilen();
