/*
 * Checks printer definitions stored as text rows, the printer lists built from them, and the
 * printing of a finished PDF through a printer that writes PDF again. For the last part the tests
 * make a PDF with one colour per page, print it, and read the page order back as a string of
 * letters such as "RGB". The fixture keeps one printer at a time and the three-page source PDF.
 */
#include "foundation/core/io/cqiozeileexcel.h"
#include "foundation/shell/cprinter.h"

#include "tests/support/testhilfen.h"

#include <gtest/gtest.h>

#include <poppler-qt5.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>

#include <memory>

namespace {

CQIOZeileExcel zeile(const QString& text)
{
    // The separator is set on the class and not on the row object, so it must be in place before
    // the row is read.
    CQIOZeileExcel::setze_trennzeichen(';');
    CQIOZeileExcel z;
    z.lese_zeile(CQString(text), true);
    return z;
}

// A PDF whose pages are filled with these colours, one page each.
QByteArray farbige_pdf(const QList<QColor>& farben)
{
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    QPdfWriter schreiber(&puffer);
    schreiber.setPageSize(QPageSize(QPageSize::A4));
    // At 72 dpi one unit is a point. A4 is about 595 x 842 points, so the square of 2000 covers
    // the page.
    schreiber.setResolution(72);
    QPainter maler(&schreiber);
    for (int i = 0; i < farben.size(); ++i) {
        // The painter begins on a first page, so a new one is needed only between colours;
        // otherwise the page count would be off by one.
        if (i > 0) schreiber.newPage();
        maler.fillRect(QRect(0, 0, 2000, 2000), farben[i]);
    }
    // The PDF is complete only after end(); the buffer must not be read before.
    maler.end();
    return daten;
}

// Letter of the dominant colour in the middle of each page of the file.
QString seitenfarben(const QString& datei)
{
    std::unique_ptr<Poppler::Document> dok(Poppler::Document::load(datei));
    if (!dok) return QStringLiteral("?");
    QString ergebnis;
    for (int i = 0; i < dok->numPages(); ++i) {
        std::unique_ptr<Poppler::Page> seite(dok->page(i));
        // 20 dpi gives about 165 x 234 pixels for A4, which is enough as only the centre pixel
        // counts.
        const QImage bild = seite->renderToImage(20, 20);
        const QColor c = bild.pixelColor(bild.width() / 2, bild.height() / 2);
        // The wide limits allow for small colour shifts in rendering; a page that fits no colour
        // shows up as "-".
        if (c.red() > 200 && c.green() < 80 && c.blue() < 80) ergebnis += QLatin1Char('R');
        else if (c.green() > 100 && c.red() < 80 && c.blue() < 80) ergebnis += QLatin1Char('G');
        else if (c.blue() > 200 && c.red() < 80 && c.green() < 80) ergebnis += QLatin1Char('B');
        else ergebnis += QLatin1Char('-');
    }
    return ergebnis;
}

class PdfDruck : public orvesta::test::ImTempVerzeichnis {
protected:
    // The fixture owns the returned printer, and the next call destroys it. The file name is set
    // last because setze_pdf_ausgabe() puts in "zzz.pdf" itself.
    CPrinter* dateidrucker(const QString& name)
    {
        fdrucker = std::make_unique<CPrinter>(QPrinter::ScreenResolution);
        fdrucker->setze_pdf_ausgabe();
        fdrucker->setze_definition(zeile(QStringLiteral("PDFDatei;1;0;1;10;10;10;10;")));
        fdrucker->setOutputFileName(fverz.qpfad(name));
        return fdrucker.get();
    }
    std::unique_ptr<CPrinter> fdrucker;
    const QByteArray fpdf = farbige_pdf({Qt::red, Qt::green, Qt::blue});
};

}  // namespace

TEST(CPrinterDefinition, WendetGespeicherteZeileAn)
{
    CPrinter drucker;
    drucker.setze_pdf_ausgabe();
    // The fields are name, default flag, page size as QPageSize number (5 is A0), orientation (1
    // portrait, 0 landscape) and the margins left, right, top, bottom in mm.
    ASSERT_TRUE(drucker.setze_definition(zeile(QStringLiteral("PDFDatei;1;5;0;12.5;10;20;7;"))));
    EXPECT_TRUE(drucker.ist_default());
    EXPECT_EQ(drucker.pageLayout().pageSize().id(), QPageSize::A0);
    EXPECT_EQ(drucker.pageLayout().orientation(), QPageLayout::Landscape);
    const QMarginsF r = drucker.pageLayout().margins(QPageLayout::Millimeter);
    EXPECT_NEAR(r.left(), 12.5, 0.01);
    EXPECT_NEAR(r.right(), 10, 0.01);
    EXPECT_NEAR(r.top(), 20, 0.01);
    EXPECT_NEAR(r.bottom(), 7, 0.01);
    EXPECT_TRUE(drucker.gib_fehlertext().isEmpty());
    // Writing the definition gives back the row that was read, so saving and loading do not change
    // it.
    EXPECT_EQ(drucker.gib_definitionszeile(), QStringLiteral("PDFDatei;1;5;0;12.5;10;20;7;"));
}

TEST(CPrinterDefinition, UngueltigeFelderGebenA4UndQuerformat)
{
    struct Fall {
        const char* text;
        bool standard;
        // A flag "ja" counts as not set, while " 1 " with blanks counts as 1. A page size that is
        // no number becomes A4, and orientation 2 becomes landscape.
        QPageLayout::Orientation ausrichtung;
    } faelle[] = {
        {"PDFDatei;ja;abc;2;0;0;0;0;", false, QPageLayout::Landscape},
        {"PDFDatei;1;0;1;0;0;0;0", true, QPageLayout::Portrait},  // no final ";"
        {"PDFDatei; 1 ;x;1;0;0;0;0;", true, QPageLayout::Portrait},
    };
    for (const Fall& f : faelle) {
        CPrinter drucker;
        drucker.setze_pdf_ausgabe();
        // Starts from A3, so that A4 afterwards must come from the definition.
        drucker.setPageSize(QPageSize(QPageSize::A3));
        EXPECT_TRUE(drucker.setze_definition(zeile(QString::fromUtf8(f.text)))) << f.text;
        EXPECT_EQ(drucker.ist_default(), f.standard) << f.text;
        EXPECT_EQ(drucker.pageLayout().pageSize().id(), QPageSize::A4) << f.text;
        EXPECT_EQ(drucker.pageLayout().orientation(), f.ausrichtung) << f.text;
    }
}

TEST(CPrinterDefinition, DateidruckerStandardzeile)
{
    CPrinter drucker;
    drucker.setze_pdf_ausgabe();
    EXPECT_TRUE(drucker.ist_dateidrucker());
    EXPECT_EQ(drucker.outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(drucker.outputFileName(), QStringLiteral("zzz.pdf"));
    EXPECT_EQ(drucker.gib_anzeigename(), QStringLiteral("PDFDatei"));
    drucker.setze_default(true);
    drucker.setPageSize(QPageSize(QPageSize::A4));
    drucker.setPageOrientation(QPageLayout::Portrait);
    // QMarginsF takes left, top, right, bottom, but the row has left, right, top, bottom: 10, 20,
    // 10, 20 is written as 10;10;20;20.
    drucker.setPageMargins(QMarginsF(10, 20, 10, 20), QPageLayout::Millimeter);
    EXPECT_EQ(drucker.gib_definitionszeile(), QStringLiteral("PDFDatei;1;0;1;10;10;20;20;"));
    // The number is padded to two digits, so 1 gives "drucker01".
    EXPECT_EQ(gib_druckerschluessel(1), QStringLiteral("/Privat/Drucker/drucker01"));
    EXPECT_EQ(gib_druckerschluessel(20), QStringLiteral("/Privat/Drucker/drucker20"));
}

TEST(CPrinterDefinition, ZuGrosseRaenderMeldenFehler)
{
    CPrinter drucker;
    drucker.setze_pdf_ausgabe();
    // Left and right margins of 500 mm each cannot fit on A4, which is 210 mm wide.
    EXPECT_FALSE(drucker.setze_definition(zeile(QStringLiteral("PDFDatei;0;0;1;500;500;10;10;"))));
    EXPECT_EQ(drucker.gib_fehlertext(),
              QStringLiteral("Drucker 'PDFDatei': Seitenränder konnten nicht gesetzt werden (500;500;10;10)"));
    // The next apply starts with an empty message.
    EXPECT_TRUE(drucker.setze_definition(zeile(QStringLiteral("PDFDatei;0;0;1;5;5;5;5;"))));
    EXPECT_TRUE(drucker.gib_fehlertext().isEmpty());
}

TEST(Druckerliste, BautAusGespeichertenZeilen)
{
    const QStringList zeilen{QStringLiteral("PDFDatei;0;0;1;10;10;10;10"),  // no final ";"
                             QStringLiteral("PDFDatei;1;0;1;10;10;10"),     // seven fields
                             QStringLiteral("Gibt es nicht;1;0;1;10;10;10;10;"), QString(),
                             QStringLiteral("PDFDatei;1;9;0;1;2;3;4;")};
    // Of the five rows the first and the last give a printer. The row with seven fields, the
    // unknown name and the empty row are skipped without an error.
    const QList<CPrinter*> liste = baue_druckerliste(zeilen);
    ASSERT_EQ(liste.size(), 2);  // no test against duplicates
    EXPECT_FALSE(liste[0]->ist_default());
    EXPECT_TRUE(liste[1]->ist_default());
    EXPECT_EQ(liste[1]->pageLayout().pageSize().id(), QPageSize::A5);
    EXPECT_TRUE(liste[0]->ist_dateidrucker());
    // The returned list does not own its printers, so the caller deletes them.
    qDeleteAll(liste);
}

TEST(Druckerliste, ListeHaeltNamenEindeutig)
{
    CDruckerListe liste;
    auto* pdf = new CPrinter;
    pdf->setze_pdf_ausgabe();
    auto* zweiter = new CPrinter;
    zweiter->setze_pdf_ausgabe();
    auto* datei = new CPrinter;
    datei->setOutputFileName(QStringLiteral("/tmp/x.ps"));
    EXPECT_EQ(liste.fuege_drucker_hinzu(pdf), nullptr);
    // Null means the printer was taken. If the name is already in the list, the printer holding it
    // is returned and the new one stays with the caller, hence the delete.
    EXPECT_EQ(liste.fuege_drucker_hinzu(zweiter), pdf);
    delete zweiter;
    EXPECT_EQ(liste.fuege_drucker_hinzu(datei), nullptr);
    EXPECT_EQ(liste.gib_anzahl(), 2);
    EXPECT_EQ(liste.suche_drucker(CQString("/tmp/x.ps")), datei);

    EXPECT_EQ(liste.setze_default_drucker(CQString("/tmp/x.ps")), datei);
    EXPECT_TRUE(datei->ist_default());
    EXPECT_FALSE(pdf->ist_default());
    // An unknown name must leave the present default as it is, not clear it.
    EXPECT_EQ(liste.setze_default_drucker(CQString("fehlt")), nullptr);
    EXPECT_TRUE(datei->ist_default());

    // The file printer (empty system printer name as well) stays.
    EXPECT_EQ(liste.entferne_drucker(CQString()), datei);
    ASSERT_EQ(liste.gib_anzahl(), 1);
    EXPECT_EQ(liste.gib_liste().first(), pdf);
    liste.loesche_alle(true);
    EXPECT_EQ(liste.gib_anzahl(), 0);
}

TEST_F(PdfDruck, SeitenfolgeKopienUndBereich)
{
    struct Fall {
        const char* name;
        // 0 and 0 mean all pages. An end past the last page is cut: 2 to 10 of three pages prints
        // pages 2 and 3, "GB".
        int von, bis;
        bool rueckwaerts;
        int kopien;
        bool sortiert;
        const char* erwartet;
    } faelle[] = {
        {"alle", 0, 0, false, 1, false, "RGB"},
        {"rueckwaerts", 0, 0, true, 1, false, "BGR"},
        {"sortiert", 0, 0, false, 2, true, "RGBRGB"},
        {"unsortiert", 0, 0, false, 2, false, "RRGGBB"},
        {"bereich", 2, 10, false, 1, false, "GB"},
        {"bereich_rueck", 2, 3, true, 1, false, "BG"},
    };
    for (const Fall& f : faelle) {
        CPrinter* drucker = dateidrucker(QString::fromLatin1(f.name) + QStringLiteral(".pdf"));
        drucker->setFromTo(f.von, f.bis);
        drucker->setPageOrder(f.rueckwaerts ? QPrinter::LastPageFirst : QPrinter::FirstPageFirst);
        drucker->setCopyCount(f.kopien);
        drucker->setCollateCopies(f.sortiert);
        // The printer makes no copies by itself, so drucke_pdf() has to repeat the pages: collated
        // "RGBRGB", otherwise "RRGGBB".
        ASSERT_FALSE(drucker->supportsMultipleCopies());
        EXPECT_TRUE(drucker->drucke_pdf(fpdf)) << f.name;
        EXPECT_EQ(seitenfarben(drucker->outputFileName()), QString::fromLatin1(f.erwartet)) << f.name;
    }
}

TEST_F(PdfDruck, SeiteFuelltZielrechteckMitRaendern)
{
    CPrinter* drucker = dateidrucker(QStringLiteral("rand.pdf"));
    // Replaces the 10 mm margins from dateidrucker(); only the left one is wide, so a shift to the
    // right can be measured.
    drucker->setze_definition(zeile(QStringLiteral("PDFDatei;1;0;1;40;10;10;10;")));
    ASSERT_TRUE(drucker->drucke_pdf(farbige_pdf({Qt::red})));
    std::unique_ptr<Poppler::Document> dok(Poppler::Document::load(drucker->outputFileName()));
    ASSERT_TRUE(dok);
    std::unique_ptr<Poppler::Page> seite(dok->page(0));
    const QImage bild = seite->renderToImage(72, 72);  // 1 pt per pixel
    // Left margin 40 mm = 113 pt stays white, the printable area is red.
    EXPECT_EQ(bild.pixelColor(50, bild.height() / 2), QColor(Qt::white));
    EXPECT_GT(bild.pixelColor(130, bild.height() / 2).red(), 240);
    EXPECT_LT(bild.pixelColor(130, bild.height() / 2).green(), 40);
}

TEST_F(PdfDruck, FehlerFaelle)
{
    CPrinter* drucker = dateidrucker(QStringLiteral("leer.pdf"));
    EXPECT_FALSE(drucker->drucke_pdf(QByteArray()));
    // Input without pages must be refused before the output file is created.
    EXPECT_FALSE(QFile::exists(drucker->outputFileName()));
    EXPECT_FALSE(drucker->drucke_pdf(QByteArray("kein pdf")));

    // A printer that cannot begin: output into a missing folder.
    drucker = dateidrucker(QStringLiteral("fehlt/x.pdf"));
    EXPECT_FALSE(drucker->drucke_pdf(fpdf));
}

TEST(CPrinterAusgabedatei, OhneEinstellungAbgebrochen)
{
    // "zzz.pdf" is a relative name, so a file written by mistake would land in this temporary
    // folder.
    orvesta::test::TempArbeitsverzeichnis verz;
    CPrinter normal;
    // A printer that is not a PDF printer needs no file name, so the call succeeds without asking.
    EXPECT_TRUE(normal.waehle_pdf_ausgabedatei(nullptr));
    CPrinter pdf;
    pdf.setze_pdf_ausgabe();
    EXPECT_FALSE(pdf.waehle_pdf_ausgabedatei(nullptr));
    EXPECT_EQ(pdf.outputFileName(), QStringLiteral("zzz.pdf"));
}
