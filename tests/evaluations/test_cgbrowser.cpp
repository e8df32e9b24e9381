// The report viewer: page files, direct mode, the printed frame of each
// window, the print preparation, framed printing into a PDF (page numbers,
// copies, ranges, a failed print), the text and HTML exports, the mail guard
// and the report window with its actions and cascade.
#include "evaluations/cgbrowser.h"

#include "browser/zeige_url.h"

#include "evaluations/cgbrowserex.h"
#include "evaluations/cgmail.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/sprachcode.h"
#include "foundation/steuer/umgebung.h"
#include "foundation/shell/einstellung.h"
#include "foundation/shell/registrierung_anwendung.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/registrierung.h"
#include "foundation/steuer/verzeichnisse.h"
#include "tests/evaluations/dateidialog_antwort.h"
#include "tests/evaluations/kundenversion_testhilfe.h"
#include "tests/support/boxantworten.h"
#include "tests/support/formpruefung.h"
#include "tests/support/logmitschnitt.h"
#include "tests/support/mailattrappe.h"
#include "tests/support/testhilfen.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QPrinter>
#include <QTabWidget>
#include <QTextCodec>
#include <QThread>
#include <QToolBar>
#include <QUrl>

#include <poppler-qt5.h>

#include <memory>

using namespace orvesta::test;

namespace {

// A page with n printed pages: "Inhalt 1" ... "Inhalt n".
QString seiten(int n, const QString& praefix = QStringLiteral("Inhalt"))
{
    // Each paragraph but the last forces a page break after it. A break after the last one could
    // add a blank page at the end and upset the page counts.
    QString html = QStringLiteral("<html><body>");
    for (int i = 1; i <= n; ++i)
        html += QStringLiteral("<p%1>%2 %3</p>")
                    .arg(i < n ? QStringLiteral(" style=\"page-break-after:always\"") : QString(), praefix)
                    .arg(i);
    return html + QStringLiteral("</body></html>");
}

// The text of every page of a PDF file.
QStringList pdf_seiten(const QString& datei)
{
    QStringList texte;
    std::unique_ptr<Poppler::Document> pdf(Poppler::Document::load(datei));
    // A PDF that was not written or cannot be read gives an empty list, so the comparison in the
    // test fails instead of a null pointer being used.
    if (!pdf) return texte;
    for (int i = 0; i < pdf->numPages(); ++i) {
        std::unique_ptr<Poppler::Page> seite(pdf->page(i));
        // An empty rectangle asks Poppler for the text of the whole page. simplified() turns line
        // breaks and runs of blanks into single blanks, so that a search for "Eins 1" does not
        // depend on the layout.
        texte << seite->text(QRectF()).simplified();
    }
    return texte;
}

// The page number each page of the PDF carries in its footer box.
QList<int> fussnummern(const QStringList& texte)
{
    QList<int> nummern;
    for (const QString& t : texte) {
        // The last match is taken because report text may contain the same word earlier. It also
        // matches inside "EVU-Seite: 2", so both kinds of footer are read alike.
        const int pos = t.lastIndexOf(QStringLiteral("Seite: "));
        // The label is 7 characters long; the number runs from there to the next blank. A page
        // without the label gives -1, which differs from any real page number.
        nummern << (pos < 0 ? -1 : t.mid(pos + 7).section(QLatin1Char(' '), 0, 0).toInt());
    }
    return nummern;
}

// Fixture for the viewer tests. It moves the working directory into the test's temporary
// directory, so page files land there, and sets German, on which both the file output and the
// expected texts depend.
class Browser : public ImTempVerzeichnis {
protected:
    // The old directory is read in the initialiser list, before the body replaces it.
    Browser() : falt(gib_arbeitsverzeichnis_dir().absolutePath())
    {
        setze_arbeitsverzeichnis(CQString(fverz.qpfad()));
        setze_sprache(CQString("de"));
    }
    ~Browser() override
    {
        // Puts back state that outlives a viewer: working directory, print dialog, mail flag and
        // language. Being in the destructor, it also runs when an ASSERT ends a test early, so a
        // test that blocks mailing or switches to French does not affect the next one.
        setze_arbeitsverzeichnis(CQString(falt));
        CGBrowser::setze_druckdialog({});
        CGMail::setze_versand_beendet(true);
        setze_sprache(CQString("de"));
    }
    // Print dialogs answer with a PDF file and these settings.
    void drucke_in_pdf(const QString& datei, int kopien = 1, bool sortiert = false, int von = 0, int bis = 0)
    {
        // The settings are captured by value because the function is called later, from drucke(),
        // when the arguments here are long gone. Returning true stands for an accepted dialog. The
        // range 0 to 0 is Qt's way of saying all pages.
        CGBrowser::setze_druckdialog([=](QPrinter& d, QWidget*) {
            d.setOutputFormat(QPrinter::PdfFormat);
            d.setOutputFileName(datei);
            d.setCopyCount(kopien);
            d.setCollateCopies(sortiert);
            d.setFromTo(von, bis);
            return true;
        });
    }
    QString falt;
};

// File names start with a dot, and page 2 gets a 2 before the ending. An empty name becomes
// browser. In the last case dots, slashes and brackets each turn into an underscore, while blanks,
// digits and ä stay, so the name cannot lead out of the working directory.
TEST_F(Browser, SchreibtSeitenInsArbeitsverzeichnis)
{
    struct Fall {
        const char* name;
        bool zweite;
        const char* datei;
    };
    const Fall faelle[] = {{"stoerungsbericht", false, ".stoerungsbericht.html"},
                           {"stoerungsbericht", true, ".stoerungsbericht2.html"},
                           {"", false, ".browser.html"},
                           {"", true, ".browser2.html"},
                           {"../Netz 20 kV/(ä)", false, ".___Netz 20 kV__ä_.html"}};
    for (const Fall& f : faelle) {
        CGBrowser b(nullptr, CQString("fbrowser"), true);
        const QString html = QStringLiteral("<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; "
                                            "CHARSET=UTF-8\"></head><body><p>Störung ä</p></body></html>");
        ASSERT_TRUE(b.schreibe_ausgabedatei(CQString(html), CQString(f.name), f.zweite));
        // gib_ausgabedatei() refers to page 1; writing page 2 alone leaves it empty.
        EXPECT_EQ(QString(b.gib_ausgabedatei()), f.zweite ? QString() : fverz.qpfad(QString::fromUtf8(f.datei)));
        // The file must hold the text unchanged as UTF-8, umlauts included.
        EXPECT_EQ(QString::fromStdString(lese_datei(fverz.pfad(f.datei))), html) << f.datei;
        CGBrowserEx* seite = f.zweite ? b.gib_seite2() : b.gib_seite1();
        EXPECT_TRUE(seite->toPlainText().contains(QStringLiteral("Störung ä"))) << f.datei;
    }
}

TEST_F(Browser, NichtSchreibbareSeiteWirdProtokolliert)
{
    // A directory with the name of the page file makes opening it for writing fail whatever rights
    // the user has.
    QDir().mkpath(fverz.qpfad(QStringLiteral(".bericht.html")));
    CLogMitschnitt log;
    CGBrowser b(nullptr, CQString("fbrowser"), false);
    EXPECT_FALSE(b.schreibe_ausgabedatei(CQString("<p>x</p>"), CQString("bericht")));
    // One failed write gives one log line, at error level, and the page shows nothing.
    ASSERT_EQ(log.zeilen.filter(QStringLiteral("Konnte Ausgabedatei")).size(), 1);
    EXPECT_TRUE(log.zeilen.filter(QStringLiteral("Konnte Ausgabedatei")).front().startsWith(QStringLiteral("ERROR|")));
    EXPECT_TRUE(b.gib_seite1()->toPlainText().isEmpty());
}

TEST_F(Browser, AndereSpracheZeigtDenTextOhneDatei)
{
    // In French the pages are shown directly from the text: the calls still report success, but
    // neither page file may appear.
    setze_sprache(CQString("fr"));
    CGBrowser b(nullptr, CQString("fbrowser"), true);
    EXPECT_TRUE(b.schreibe_ausgabedatei(CQString("<p>Seite eins</p>"), CQString("bericht")));
    EXPECT_TRUE(b.schreibe_ausgabedatei(CQString("<p>Seite zwei</p>"), CQString("bericht"), true));
    EXPECT_FALSE(QFile::exists(fverz.qpfad(QStringLiteral(".bericht.html"))));
    EXPECT_FALSE(QFile::exists(fverz.qpfad(QStringLiteral(".bericht2.html"))));
    EXPECT_TRUE(b.gib_seite1()->toPlainText().contains(QStringLiteral("Seite eins")));
    EXPECT_TRUE(b.gib_seite2()->toPlainText().contains(QStringLiteral("Seite zwei")));
}

TEST_F(Browser, LeereQuelleVergisstNurDieAusgabedatei)
{
    CGBrowser b(nullptr, CQString("fbrowser"), false);
    ASSERT_TRUE(b.schreibe_ausgabedatei(CQString("<p>Bericht</p>"), CQString("bericht")));
    // An empty source clears the remembered file name but leaves the page as displayed, so the
    // text is still there afterwards.
    b.zeige_quelle(CQString());
    EXPECT_TRUE(b.gib_ausgabedatei().isEmpty());
    EXPECT_TRUE(b.gib_seite1()->toPlainText().contains(QStringLiteral("Bericht")));
}

TEST_F(Browser, ZweiseitigHatReiterUndNieDieWebansicht)
{
    // The third argument asks for two pages. Such a viewer has a tab widget and does not use the
    // web view; removing page 2 leaves the widget with one tab.
    CGBrowser b(nullptr, CQString("fbrowser"), true);
    EXPECT_FALSE(b.verwendet_webansicht());
    ASSERT_NE(b.gib_tabwidget(), nullptr);
    EXPECT_EQ(b.gib_tabwidget()->objectName(), QStringLiteral("tabWidget2"));
    ASSERT_EQ(b.gib_tabwidget()->count(), 2);
    EXPECT_EQ(b.gib_tabwidget()->tabText(0), QStringLiteral("Seite 1"));
    EXPECT_EQ(b.gib_tabwidget()->tabText(1), QStringLiteral("Seite 2"));
    b.entferne_seite2();
    EXPECT_EQ(b.gib_tabwidget()->count(), 1);
}

// A later window must not change the frame of an earlier one.
TEST_F(Browser, JedesFensterBehaeltSeinenRahmen)
{
    // The order matters. The second window is built after the first was changed, so if they shared
    // the values, either the first would lose Meier or the second would show it in place of the
    // default kvoma.
    CGBrowser erster(nullptr, CQString("fbrowser"), true);
    erster.setze_kopfzelle(CQString("Meier"));
    erster.setze_stoerungsmeldung();
    CGBrowser zweiter(nullptr, CQString("fbrowser"), true);
    const QString rahmen1 = erster.gib_rahmentabelle(1, 1);
    EXPECT_TRUE(rahmen1.contains(QStringLiteral(">Meier</td>")));
    EXPECT_TRUE(rahmen1.contains(QStringLiteral("Störungsmeldung gedruckt am:")));
    const QString rahmen2 = zweiter.gib_rahmentabelle(1, 1);
    EXPECT_TRUE(rahmen2.contains(QStringLiteral(">kvoma</td>")));
    EXPECT_TRUE(rahmen2.contains(QStringLiteral("Bericht gedruckt am:")));
}

TEST_F(Browser, RahmentabelleDerSeite)
{
    CGBrowser b(nullptr, CQString("fbrowser"), true);
    // The header cell is plain text: its tags and the ampersand must come out as entities,
    // otherwise they would act as markup in the printed frame.
    b.setze_kopfzelle(CQString("<b>A&B</b>"));
    const QString art1 = b.gib_rahmentabelle(1, 3);
    EXPECT_TRUE(art1.startsWith(QStringLiteral(
        "<table border=3 width=100% bordercolor=#000000 cellpadding=0 cellspacing=0 >\n<tr bgcolor=#ffffff>\n")));
    EXPECT_TRUE(art1.contains(QStringLiteral("<td width=15% align=center>&lt;b&gt;A&amp;B&lt;/b&gt;</td>\n")));
    EXPECT_TRUE(art1.contains(QStringLiteral(" Uhr</td>\n")));
    EXPECT_TRUE(art1.endsWith(QStringLiteral("<td width=15% align=center>Seite: 3</td>\n</tr>\n</table>\n")));
    // The first argument picks the kind of frame, the second the page number. Kind 2 has a
    // non-breaking space in the middle cell where kind 1 prints the date line, and its number is
    // labelled EVU-Seite.
    const QString art2 = b.gib_rahmentabelle(2, 2);
    EXPECT_TRUE(art2.contains(QStringLiteral("<td width=70% align=center>&#160;</td>\n")));
    EXPECT_TRUE(art2.contains(QStringLiteral("<td width=15% align=center>EVU-Seite: 2</td>\n")));
}

TEST_F(Browser, DruckvorbereitungEntferntHintergruendeUndWeissesSchwarz)
{
    struct Fall {
        const char* html;
        const char* erwartet;
    };
    // Upper and lower case are treated alike. Removing bgcolor leaves the blank before it, hence
    // "<td >". A value whose closing quote is absent stays as it is, since its end cannot be
    // found. White text becomes black because it would vanish on paper without its background. The
    // background-color without a final semicolon is left alone.
    const Fall faelle[] = {
        {"<td BGCOLOR=\"#FF0000\">x</td>", "<td >x</td>"},
        {"<tr bgcolor=\"red\"><td bgcolor=\"blue\">y</td></tr>", "<tr ><td >y</td></tr>"},
        {"<td bgcolor=\"red>offen", "<td bgcolor=\"red>offen"},
        {"<font color=\"#ffffff\">w</font>", "<font color=\"#000000\">w</font>"},
        {"<p style=\"Background-Color:#123456;color:#FFFFFF;\">s</p>", "<p style=\"color:#000000;\">s</p>"},
        {"<p style=\"background-color:red\">t</p>", "<p style=\"background-color:red\">t</p>"},
        {"<table border=\"1\">", "<table border=\"1\">"},
    };
    CGBrowser b(nullptr, CQString("fbrowser"), true);
    for (const Fall& f : faelle)
        EXPECT_EQ(QString(b.bereite_druckhtml_vor(CQString(QString::fromUtf8(f.html)))), QString::fromUtf8(f.erwartet))
            << f.html;
}

// Mode 0 prints both pages, 1 the first and 2 the second. With three and two printed sheets, mode
// 0 numbers them 1 to 5 across both; mode 2 alone starts again at 1.
TEST_F(Browser, RahmendruckNummeriertBeideSeitenFortlaufend)
{
    CGBrowser b(nullptr, CQString("fbrowser"), true);
    // Different prefixes show from which page the first printed sheet came; the numbers alone
    // would not tell modes 1 and 2 apart by source.
    ASSERT_TRUE(b.schreibe_ausgabedatei(CQString(seiten(3, QStringLiteral("Eins"))), CQString("bericht")));
    ASSERT_TRUE(b.schreibe_ausgabedatei(CQString(seiten(2, QStringLiteral("Zwei"))), CQString("bericht"), true));
    struct Fall {
        int modus;
        QList<int> nummern;
        const char* erste;
    };
    const Fall faelle[] = {{0, {1, 2, 3, 4, 5}, "Eins 1"}, {1, {1, 2, 3}, "Eins 1"}, {2, {1, 2}, "Zwei 1"}};
    for (const Fall& f : faelle) {
        // Each mode gets its own file, so a print that wrote nothing cannot pass on the output of
        // the mode before.
        const QString pdf = fverz.qpfad(QStringLiteral("druck%1.pdf").arg(f.modus));
        drucke_in_pdf(pdf);
        b.drucke(f.modus);
        const QStringList texte = pdf_seiten(pdf);
        EXPECT_EQ(fussnummern(texte), f.nummern) << f.modus;
        ASSERT_FALSE(texte.isEmpty());
        EXPECT_TRUE(texte.front().contains(QString::fromLatin1(f.erste))) << texte.front().toStdString();
        EXPECT_TRUE(texte.front().contains(QStringLiteral("Bericht gedruckt am:")));
    }
}

TEST_F(Browser, KundenversionDreiZaehltSeiteZweiNeu)
{
    // Declared before the viewer and kept to the end, so version 3 applies while the window is
    // built and while it prints.
    KundenversionFuerTest kunde(3);
    CGBrowser b(nullptr, CQString("fbrowser"), true);
    ASSERT_TRUE(b.schreibe_ausgabedatei(CQString(seiten(3)), CQString("bericht")));
    ASSERT_TRUE(b.schreibe_ausgabedatei(CQString(seiten(2)), CQString("bericht"), true));
    const QString pdf = fverz.qpfad(QStringLiteral("druck.pdf"));
    drucke_in_pdf(pdf);
    b.drucke(0);
    const QStringList texte = pdf_seiten(pdf);
    // Three sheets of page 1 are followed by page 2 starting at 1 again; the fifth sheet therefore
    // reads EVU-Seite: 2 and not 5.
    EXPECT_EQ(fussnummern(texte), QList<int>({1, 2, 3, 1, 2}));
    ASSERT_EQ(texte.size(), 5);
    EXPECT_TRUE(texte[4].contains(QStringLiteral("EVU-Seite: 2")));
}

TEST_F(Browser, LeereZweiteSeiteDrucktNurSeiteEins)
{
    CGBrowser b(nullptr, CQString("fbrowser"), true);
    ASSERT_TRUE(b.schreibe_ausgabedatei(CQString(seiten(2)), CQString("bericht")));
    // An empty second page must not add a sheet with nothing but a frame, so two numbered sheets
    // are expected in all.
    ASSERT_TRUE(b.schreibe_ausgabedatei(CQString(), CQString("bericht"), true));
    const QString pdf = fverz.qpfad(QStringLiteral("druck.pdf"));
    drucke_in_pdf(pdf);
    b.drucke(0);
    EXPECT_EQ(fussnummern(pdf_seiten(pdf)), QList<int>({1, 2}));
}

// Collated copies repeat the whole set, uncollated ones each page.
TEST_F(Browser, KopienUndSeitenbereich)
{
    CGBrowser b(nullptr, CQString("fbrowser"), true);
    struct Fall {
        int seitenzahl;
        int kopien;
        bool sortiert;
        int von;
        int bis;
        QList<int> nummern;
    };
    // With two sheets and two copies, collated gives 1, 2, 1, 2 and uncollated 1, 1, 2, 2. In the
    // last case the range 2 to 99 is cut to the three sheets that exist, and those printed keep
    // their numbers 2 and 3 instead of counting from 1.
    const Fall faelle[] = {{2, 2, true, 0, 0, {1, 2, 1, 2}},
                           {2, 2, false, 0, 0, {1, 1, 2, 2}},
                           {3, 1, false, 2, 99, {2, 3}}};
    int i = 0;
    for (const Fall& f : faelle) {
        // The same viewer is used for all cases, so writing page 1 again must fully replace the
        // previous content, also when the number of sheets changes.
        ASSERT_TRUE(b.schreibe_ausgabedatei(CQString(seiten(f.seitenzahl)), CQString("bericht")));
        const QString pdf = fverz.qpfad(QStringLiteral("kopien%1.pdf").arg(++i));
        drucke_in_pdf(pdf, f.kopien, f.sortiert, f.von, f.bis);
        b.drucke(1);
        EXPECT_EQ(fussnummern(pdf_seiten(pdf)), f.nummern) << i;
    }
}

TEST_F(Browser, FehlgeschlagenerDruckBlockiertKeinenSpaeteren)
{
    CGBrowser b(nullptr, CQString("fbrowser"), true);
    ASSERT_TRUE(b.schreibe_ausgabedatei(CQString(seiten(2)), CQString("bericht")));
    CLogMitschnitt log;
    // The directory fehlt does not exist, so the PDF cannot be opened and the print fails at its
    // start.
    drucke_in_pdf(fverz.qpfad(QStringLiteral("fehlt/druck.pdf")));
    b.drucke(0);
    // The failure must take the wait cursor back and log a single error line.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(log.zeilen.filter(QStringLiteral("ERROR|")).size(), 1) << log.zeilen.join('\n').toStdString();

    const QString pdf = fverz.qpfad(QStringLiteral("druck.pdf"));
    drucke_in_pdf(pdf);
    // The same viewer prints again, which shows that the failed run left no busy state behind.
    b.drucke(0);
    EXPECT_EQ(fussnummern(pdf_seiten(pdf)), QList<int>({1, 2}));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(Browser, AbgebrochenerDruckdialogDrucktNichts)
{
    CGBrowser b(nullptr, CQString("fbrowser"), true);
    ASSERT_TRUE(b.schreibe_ausgabedatei(CQString(seiten(1)), CQString("bericht")));
    // Returning false stands for a cancelled dialog. No output file is set here; what the test
    // checks is that no override cursor remains.
    CGBrowser::setze_druckdialog([](QPrinter&, QWidget*) { return false; });
    b.drucke(0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// A one-page viewer prints the document as it is: the two sheets stay two and carry no frame line
// with the print date.
TEST_F(Browser, EinseitigerBerichtDrucktOhneRahmen)
{
    CGBrowser b(nullptr, CQString("fbrowser"), false);
    ASSERT_TRUE(b.schreibe_ausgabedatei(CQString(seiten(2)), CQString("bericht")));
    const QString pdf = fverz.qpfad(QStringLiteral("einfach.pdf"));
    drucke_in_pdf(pdf);
    b.drucke(0);
    const QStringList texte = pdf_seiten(pdf);
    ASSERT_EQ(texte.size(), 2);
    EXPECT_FALSE(texte.front().contains(QStringLiteral("gedruckt am")));
}

TEST_F(Browser, TextexportBehaeltZeilenumbrueche)
{
    CGBrowser b(nullptr, CQString("fbrowser"), true);
    ASSERT_TRUE(b.schreibe_ausgabedatei(CQString("<p>Zeile 1</p><p>Zeile 2<br>Zeile 3</p>"), CQString("bericht")));
    ASSERT_TRUE(b.schreibe_ausgabedatei(CQString("<p>Seite 2</p>"), CQString("bericht"), true));
    b.setze_dateiname(CQString(fverz.qpfad(QStringLiteral("bericht.txt"))));
    // The file name was set before, so the export has its target. The first argument selects the
    // format; in these tests 0 is text, 1 HTML and 2 PDF.
    b.speichern_unter(0, false);
    const std::vector<std::string> zeilen = lese_zeilen(fverz.pfad("bericht.txt"));
    // Stops here if lines are lacking, before they are read by index. Paragraph ends and br both
    // become one line break, and page 2 follows page 1 without a blank line.
    ASSERT_GE(zeilen.size(), 4u);
    EXPECT_EQ(zeilen[0], "Zeile 1");
    EXPECT_EQ(zeilen[1], "Zeile 2");
    EXPECT_EQ(zeilen[2], "Zeile 3");
    EXPECT_EQ(zeilen[3], "Seite 2");
}

// An attachment from another directory is copied beside the exported page and its link becomes
// relative. The plan already lies in the target directory, so source and target are the same file,
// and it must survive with its content.
TEST_F(Browser, HtmlexportSchreibtVerweiseUmUndKopiertAnlagen)
{
    QDir().mkpath(fverz.qpfad(QStringLiteral("anlagen")));
    QDir().mkpath(fverz.qpfad(QStringLiteral("ziel")));
    schreibe_datei(fverz.pfad("anlagen/foto.png"), "FOTO");
    schreibe_datei(fverz.pfad("ziel/plan.pdf"), "PLAN");
    const QString foto = fverz.qpfad(QStringLiteral("anlagen/foto.png"));
    const QString plan = fverz.qpfad(QStringLiteral("ziel/plan.pdf"));
    CGBrowser b(nullptr, CQString("fbrowser"), false);
    // One link has the file: prefix and the other a bare path, as the two forms a report may
    // contain.
    ASSERT_TRUE(b.schreibe_ausgabedatei(
        CQString(QStringLiteral("<p><img src=\"file:%1\"><a href=\"%2\">Plan</a></p>").arg(foto, plan)),
        CQString("bericht")));
    b.setze_anlagen({foto, plan});
    b.setze_dateiname(CQString(fverz.qpfad(QStringLiteral("ziel/bericht.html"))));
    b.speichern_unter(1, false);
    const QString html = QString::fromStdString(lese_datei(fverz.pfad("ziel/bericht.html")));
    EXPECT_TRUE(html.contains(QStringLiteral("./foto.png"))) << html.toStdString();
    // The old absolute path must be gone, as the page would otherwise still depend on the original
    // location.
    EXPECT_FALSE(html.contains(foto));
    EXPECT_EQ(lese_datei(fverz.pfad("ziel/foto.png")), "FOTO");
    EXPECT_EQ(lese_datei(fverz.pfad("ziel/plan.pdf")), "PLAN");
}

TEST_F(Browser, GemerkterExportpfadBekommtDieEndung)
{
    registriere_anwendung_einstellungen();
    struct Fall {
        const char* gemerkt;
        const char* danach;
    };
    const Fall faelle[] = {{"x/bericht.pdf", "x/bericht.html"}, {"x/bericht.html", "x/bericht.html"}};
    CGBrowser b(nullptr, CQString("fbrowser"), false);
    ASSERT_TRUE(b.schreibe_ausgabedatei(CQString("<p>x</p>"), CQString("bericht")));
    // The remembered path may come from an export in another format. Its ending is replaced,
    // bericht.pdf becoming bericht.html, and a fitting ending is not added twice.
    for (const Fall& f : faelle) {
        ASSERT_TRUE(setze_einstellung_wert("/Privat/Dirs/ExpHTML", CQString(fverz.qpfad(f.gemerkt))));
        // Created inside the loop, so each case starts counting its dialogs at zero. value(0)
        // gives an empty text if no dialog appeared, which fails the comparison instead of reading
        // past the end.
        CDateidialogAntwort dialog;
        b.speichern_unter(1, false);
        EXPECT_EQ(dialog.anzahl(), 1);
        EXPECT_EQ(dialog.titel().value(0), QStringLiteral("Speichern unter"));
        EXPECT_EQ(dialog.filter().value(0), QStringLiteral("Berichte (*.html)"));
        EXPECT_EQ(QString(gib_text_einstellung("/Privat/Dirs/ExpHTML")).toStdString(), fverz.pfad(f.danach));
    }
    // The setting is cleared so that its path, which lies in this test's temporary directory, is
    // not offered to later tests.
    setze_einstellung_wert("/Privat/Dirs/ExpHTML", CQString());
}

TEST_F(Browser, SpeichernUeberschreibtNurNachFrage)
{
    registriere_anwendung_einstellungen();
    schreibe_datei(fverz.pfad("alt.html"), "ALT");
    CGBrowser b(nullptr, CQString("fbrowser"), false);
    ASSERT_TRUE(b.schreibe_ausgabedatei(CQString("<p>neu</p>"), CQString("bericht")));
    struct Fall {
        const char* antwort;
        bool ueberschrieben;
    };
    // Nein comes first on purpose: the file must still hold ALT when the second case asks again.
    // Ja then replaces it.
    for (const Fall& f : {Fall{"Nein", false}, Fall{"Ja", true}}) {
        CDateidialogAntwort dialog;
        // The name is chosen without an ending while alt.html exists. The question must still
        // come, so the ending has to be added before the check whether the file is there.
        dialog.waehle(fverz.qpfad(QStringLiteral("alt")));
        CBoxAntworten boxen;
        boxen.antworte(QString::fromUtf8(f.antwort));
        b.speichern_unter(1, false);
        ASSERT_EQ(boxen.texte().size(), 1) << f.antwort;
        EXPECT_TRUE(boxen.texte()[0].startsWith(QStringLiteral("Die Datei ")));
        EXPECT_EQ(lese_datei(fverz.pfad("alt.html")) != "ALT", f.ueberschrieben) << f.antwort;
    }
    setze_einstellung_wert("/Privat/Dirs/ExpHTML", CQString());
}

TEST_F(Browser, PdfexportZweiseitig)
{
    CGBrowser b(nullptr, CQString("fbrowser"), true);
    ASSERT_TRUE(b.schreibe_ausgabedatei(CQString("<p>Vorne</p>"), CQString("bericht")));
    ASSERT_TRUE(b.schreibe_ausgabedatei(CQString("<p>Hinten</p>"), CQString("bericht"), true));
    const QString pdf = fverz.qpfad(QStringLiteral("bericht.pdf"));
    b.setze_dateiname(CQString(pdf));
    // Both pages go into one PDF. The texts of all sheets are joined, as the test does not care on
    // which sheet each one lands.
    b.speichern_unter(2, false);
    const QString text = pdf_seiten(pdf).join(QLatin1Char(' '));
    EXPECT_TRUE(text.contains(QStringLiteral("Vorne")));
    EXPECT_TRUE(text.contains(QStringLiteral("Hinten")));
}

// The mail's report is page 1, its second part page 2.
TEST_F(Browser, MailNimmtBeideSeiten)
{
    registriere_anwendung_einstellungen();
    const QString wurzel = gib_orvesta_root().absolutePath();
    setze_orvesta_root(CQString(fverz.qpfad()));
    CBoxAntworten boxen;
    {
        CMailAttrappe mailer(fverz.qpfad());
        CGBrowser b(nullptr, CQString("fbrowser"), true);
        ASSERT_TRUE(b.schreibe_ausgabedatei(CQString("<p>Seite eins</p>"), CQString("stoerungsbericht")));
        ASSERT_TRUE(b.schreibe_ausgabedatei(CQString("<p>Seite zwei</p>"), CQString("stoerungsbericht"), true));
        b.setze_betreff(CQString("Störung 4711"));
        b.sende_mail();
        // Comparing the whole list also proves that a single mail was handed over.
        ASSERT_EQ(mailer.betreffe, QStringList{QStringLiteral("Störung 4711")});
        ASSERT_NE(b.gib_mail(), nullptr);
        EXPECT_FALSE(b.gib_mail()->gib_fehler());
        QStringList anlagen;
        // The text handed to the mailer has lines ending in CR LF. Lines that start with a slash
        // and name an existing file are taken as attachments; the others are skipped.
        for (const QString& zeile : mailer.schnittstellen[0].split(QStringLiteral("\r\n")))
            if (zeile.startsWith(QLatin1Char('/')) && QFile::exists(zeile)) anlagen << zeile;
        ASSERT_EQ(anlagen.size(), 2) << mailer.schnittstellen[0].toStdString();
        // The order counts: the report from page 1 is the first attachment, page 2 the second.
        EXPECT_NE(lese_datei(anlagen[0].toStdString()).find("Seite eins"), std::string::npos);
        EXPECT_NE(lese_datei(anlagen[1].toStdString()).find("Seite zwei"), std::string::npos);
    }
    setze_orvesta_root(CQString(wurzel));
}

TEST_F(Browser, MailWaehrendEinesVersandsWirdAbgelehnt)
{
    CBoxAntworten boxen;
    // Pretends that a mail is still being sent. sende_mail() must then refuse before it creates a
    // mail object, so gib_mail() stays null. The fixture's destructor sets the flag back.
    CGMail::setze_versand_beendet(false);
    CGBrowser b(nullptr, CQString("fbrowser"), false);
    ASSERT_TRUE(b.schreibe_ausgabedatei(CQString("<p>x</p>"), CQString("bericht")));
    b.sende_mail();
    EXPECT_EQ(b.gib_mail(), nullptr);
    QCoreApplication::processEvents();
}

// The browser program gets the target as its one argument, never a shell.
TEST_F(Browser, BrowserprogrammBekommtDasZielAlsEinArgument)
{
    registriere_foundation_einstellungen();
    const QString programm = fverz.qpfad(QStringLiteral("browser"));
    // The script writes the number of its arguments and the first one to a temporary file, then
    // renames it. The rename happens within one directory, so the waiting loop below never sees a
    // half-written aufruf.txt.
    schreibe_datei(programm.toStdString(),
                   "#!/bin/sh\nd=$(dirname \"$0\")\nprintf '%s\\n' \"$#\" \"$1\" > \"$d/aufruf.tmp\"\n"
                   "mv \"$d/aufruf.tmp\" \"$d/aufruf.txt\"\n");
    // Without the execute right the script could not be started as a program.
    QFile::setPermissions(programm, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_TRUE(setze_einstellung_wert("/Privat/surfPane", CQString(programm)));
    // The ampersand and the $(...) part mean something to a shell, which would cut the address and
    // create the file boese. Reaching the script unchanged as its single argument, with no such
    // file, shows that none was involved.
    const QString ziel = QStringLiteral("https://example.org/?a=1&b=$(touch %1)").arg(fverz.qpfad("boese"));
    EXPECT_TRUE(zeige_url(ziel, true));
    QElapsedTimer uhr;
    // The script runs as a process of its own, so its result is awaited, for up to five seconds.
    // If it never comes, the comparison below fails.
    uhr.start();
    while (!QFile::exists(fverz.qpfad("aufruf.txt")) && uhr.elapsed() < 5000) QThread::msleep(10);
    setze_einstellung_wert("/Privat/surfPane", CQString());
    EXPECT_EQ(lese_zeilen(fverz.pfad("aufruf.txt")), (std::vector<std::string>{"1", ziel.toStdString()}));
    EXPECT_FALSE(QFile::exists(fverz.qpfad("boese")));
}

// Adds a main widget of known place and size for the report windows. Their cascade depends on a
// counter shared by all windows, so it is set to 0 before and after each test.
class BerichtFenster : public Browser {
protected:
    void SetUp() override
    {
        CGBrowserDiag::setze_anzahl_berichtsfenster(0);
        fhaupt.setGeometry(100, 100, 1000, 800);
        setze_hauptwidget(&fhaupt);
    }
    void TearDown() override
    {
        // The pointer is withdrawn while fhaupt still exists; the member is destroyed only after
        // TearDown, so no dangling pointer stays registered.
        setze_hauptwidget(nullptr);
        CGBrowserDiag::setze_anzahl_berichtsfenster(0);
    }
    static QStringList texte(const QList<QAction*>& aktionen)
    {
        QStringList t;
        // Separators are actions too, but carry no text of interest, so they are left out of the
        // comparison.
        for (QAction* a : aktionen)
            if (!a->isSeparator()) t << a->text();
        return t;
    }
    QWidget fhaupt;
};

TEST_F(BerichtFenster, AktionenNachSeitenzahl)
{
    CGBrowserDiag einseitig(nullptr, CQString("bericht"), true);
    auto* leiste = einseitig.findChild<QToolBar*>(QStringLiteral("toolbar"));
    ASSERT_NE(leiste, nullptr);
    EXPECT_EQ(texte(leiste->actions()), QStringList({"Drucken auf Defaultdrucker", "Speichern unter...", "Mailen",
                                                     "Zurück", "Vorwärts"}));
    EXPECT_EQ(einseitig.windowTitle(), QStringLiteral("Bericht"));

    // The last argument makes the window two-page. Printing and saving then offer menus, as the
    // user has to choose a page or a format; for a single page they act directly.
    CGBrowserDiag zweiseitig(nullptr, CQString("bericht"), true, {}, true);
    leiste = zweiseitig.findChild<QToolBar*>(QStringLiteral("toolbar"));
    QAction* drucken = leiste->actions().front();
    EXPECT_EQ(drucken->text(), QStringLiteral("Drucken"));
    ASSERT_NE(drucken->menu(), nullptr);
    EXPECT_EQ(texte(drucken->menu()->actions()), QStringList({"Drucken alles", "Drucken Seite 1", "Drucken Seite 2"}));
    QAction* speichern = leiste->actions().at(1);
    ASSERT_NE(speichern->menu(), nullptr);
    EXPECT_EQ(texte(speichern->menu()->actions()),
              QStringList({"Speichern als Text", "Speichern als HTML", "Speichern als PDF"}));
    // Going back to one page also takes the print menu away, since its choices of page no longer
    // make sense, and removes the second tab.
    zweiseitig.setze_einseitig();
    EXPECT_EQ(drucken->menu(), nullptr);
    EXPECT_EQ(zweiseitig.gib_browser()->gib_tabwidget()->count(), 1);
}

TEST_F(BerichtFenster, KundenvarianteZwanzigDrucktAuchMitAuswahl)
{
    std::unique_ptr<CGBrowserDiag> fenster;
    {
        // Version 20 is in force only while the window is being built. The extra print action must
        // still be there afterwards, so the toolbar is settled in the constructor.
        KundenversionFuerTest kunde(20);
        fenster = std::make_unique<CGBrowserDiag>(nullptr, CQString("bericht"), true);
    }
    CGBrowserDiag& d = *fenster;
    auto* leiste = d.findChild<QToolBar*>(QStringLiteral("toolbar"));
    const QStringList aktionen = texte(leiste->actions());
    ASSERT_GE(aktionen.size(), 2);
    EXPECT_EQ(aktionen.mid(0, 2), QStringList({"Drucken auf Defaultdrucker", "Drucken mit Auswahl ..."}));
    EXPECT_EQ(texte(leiste->actions().at(1)->menu()->actions()), QStringList({"Drucken mit Auswahl"}));
}

TEST_F(BerichtFenster, FehlenderListendruckerDrucktNichts)
{
    registriere_anwendung_einstellungen();
    bool gedruckt = false;
    // Records whether printing got as far as the dialog; the assignment also yields the true that
    // would accept it.
    CGBrowser::setze_druckdialog([&gedruckt](QPrinter&, QWidget*) { return gedruckt = true; });
    CGBrowserDiag d(nullptr, CQString("bericht"), true);
    CBoxAntworten boxen;
    // No list printer has been set up, so the call must end with one message box and never reach
    // the print dialog.
    d.drucke_auf_drucker(10);
    EXPECT_FALSE(gedruckt);
    EXPECT_EQ(boxen.texte().size(), 1);
}

TEST_F(BerichtFenster, MailAktionLaesstSichAusblenden)
{
    CGBrowserDiag d(nullptr, CQString("bericht"), true);
    auto* leiste = d.findChild<QToolBar*>(QStringLiteral("toolbar"));
    QAction* mail = nullptr;
    for (QAction* a : leiste->actions())
        if (a->text() == QStringLiteral("Mailen")) mail = a;
    ASSERT_NE(mail, nullptr);
    // Shown explicitly first, so the test does not depend on the initial state and sees both
    // directions work.
    d.setze_mail_sichtbar(true);
    EXPECT_TRUE(mail->isVisible());
    d.setze_mail_sichtbar(false);
    EXPECT_FALSE(mail->isVisible());
}

TEST_F(BerichtFenster, KaskadeUeberDemHauptfenster)
{
    auto erster = std::make_unique<CGBrowserDiag>(nullptr, CQString("eins"));
    const QPoint start = erster->pos();
    auto zweiter = std::make_unique<CGBrowserDiag>(nullptr, CQString("zwei"));
    EXPECT_EQ(erster->pos(), start);
    // The offset grows with the number of windows already open: with one it is (20, 100) and with
    // two (40, 120), so each step adds 20 both ways.
    EXPECT_EQ(zweiter->gib_position(), fhaupt.pos() + QPoint(20, 100));
    auto dritter = std::make_unique<CGBrowserDiag>(nullptr, CQString("drei"));
    EXPECT_EQ(dritter->gib_position(), fhaupt.pos() + QPoint(40, 120));
    EXPECT_EQ(CGBrowserDiag::gib_anzahl_berichtsfenster(), 3);

    // A closed window gives its step back.
    dritter->close();
    // Closing is enough to free the place; the window object itself still exists, though its
    // viewer is gone. The fourth window therefore gets the place the third one had.
    EXPECT_EQ(CGBrowserDiag::gib_anzahl_berichtsfenster(), 2);
    EXPECT_EQ(dritter->gib_browser(), nullptr);
    auto vierter = std::make_unique<CGBrowserDiag>(nullptr, CQString("vier"));
    EXPECT_EQ(vierter->gib_position(), fhaupt.pos() + QPoint(40, 120));

    // Placing a window again does not count it twice.
    vierter->positioniere(true);
    // The window is already counted, so a second call must leave both the counter and its own
    // place alone.
    EXPECT_EQ(CGBrowserDiag::gib_anzahl_berichtsfenster(), 3);
    EXPECT_EQ(vierter->gib_position(), fhaupt.pos() + QPoint(40, 120));

    // Beyond the main widget the cascade restarts at (0, 0).
    fhaupt.setGeometry(100, 100, 700, 600);
    auto fuenfter = std::make_unique<CGBrowserDiag>(nullptr, CQString("fuenf"));
    // By the same steps the offset would have been (60, 140) from the main widget, or (160, 240)
    // on the screen, which no longer fits after shrinking. The expected point is absolute, not
    // relative to fhaupt.
    EXPECT_EQ(fuenfter->gib_position(), QPoint(40, 40));
}

TEST_F(BerichtFenster, SpaetePlatzierungZaehltErstBeimPositionieren)
{
    // With the third argument true the constructor neither places nor counts the window.
    // positioniere(false) does not count it either; the counter changes with positioniere(true).
    CGBrowserDiag d(nullptr, CQString("spaet"), true);
    EXPECT_EQ(CGBrowserDiag::gib_anzahl_berichtsfenster(), 0);
    d.positioniere(false);
    EXPECT_EQ(CGBrowserDiag::gib_anzahl_berichtsfenster(), 0);
    d.positioniere(true);
    EXPECT_EQ(CGBrowserDiag::gib_anzahl_berichtsfenster(), 1);
}

TEST_F(BerichtFenster, TextePassenUndBildschirmfoto)
{
    const QString ablage = QStringLiteral(ORVESTA_TEST_ARTEFAKTE);
    // Creates parent directories as well and accepts a directory that is already there, so
    // repeated runs work.
    QDir().mkpath(ablage);
    const QString bericht = QStringLiteral(
        "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\"></head><body>"
        "<h2>Störungsbericht 4711</h2><table border=\"1\" cellpadding=\"4\">"
        "<tr><td bgcolor=\"#dddddd\"><b>Beginn</b></td><td>05.03.2024 09:07</td></tr>"
        "<tr><td bgcolor=\"#dddddd\"><b>Netz</b></td><td>20 kV Umspannwerk Nord</td></tr>"
        "<tr><td bgcolor=\"#dddddd\"><b>Ursache</b></td><td>Kabelfehler durch Bagger</td></tr>"
        "</table><p>Versorgung nach 42 Minuten wiederhergestellt.</p></body></html>");
    {
        // The one-page window lives in a block of its own and is gone before the two-page one is
        // built.
        CGBrowserDiag d(nullptr, CQString("stoerungsbericht"), true);
        ASSERT_TRUE(d.schreibe_ausgabedatei(CQString(bericht), CQString("stoerungsbericht")));
        EXPECT_TRUE(pruefe_texte_passen(&d));
        d.show();
        // grab() renders the widget itself, not the screen, so other windows cannot cover it.
        // save() gives false if the image could not be written, which fails the test.
        EXPECT_TRUE(d.grab().save(ablage + QStringLiteral("/berichtsbetrachter.png")));
    }
    CGBrowserDiag d(nullptr, CQString("stoerungsbericht"), true, {}, true);
    ASSERT_TRUE(d.schreibe_ausgabedatei(CQString(bericht), CQString("stoerungsbericht")));
    ASSERT_TRUE(d.schreibe_ausgabedatei(CQString("<p>Seite 2: Maßnahmen</p>"), CQString("stoerungsbericht"), true));
    EXPECT_TRUE(pruefe_texte_passen(&d));
    d.show();
    EXPECT_TRUE(d.grab().save(ablage + QStringLiteral("/berichtsbetrachter_zweiseitig.png")));
}

}  // namespace
