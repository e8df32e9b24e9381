// The XML report view: transformation into the kept HTML, the directives of
// the XML, page margins from the stylesheet, storing under the output
// directory, the mail hand-over, the external browser and the protocol page.
#include "evaluations/reports/cgxmlbericht.h"

#include "evaluations/cgbrowser.h"
#include "evaluations/cgmail.h"

#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/gui/cprozess.h"
#include "foundation/gui/cprozessthread.h"
#include "foundation/shell/registrierung_anwendung.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/sprachcode.h"
#include "foundation/steuer/umgebung.h"
#include "foundation/steuer/verzeichnisse.h"
#include "tests/support/formpruefung.h"
#include "tests/support/logmitschnitt.h"
#include "tests/support/modalantwort.h"
#include "tests/support/testhilfen.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QTextBrowser>
#include <QTextCodec>
#include <QUrl>

using namespace orvesta::test;

namespace {

// Builds the path of a kept fixture file in the source tree. These files are read as they are;
// whatever a test changes is written to the temporary folder instead.
QString daten(const QString& name)
{
    return QString::fromStdString(quellpfad(std::string("tests/evaluations/reports/daten/") + name.toStdString()));
}

// A file that cannot be opened yields the text <fehlt> rather than an empty string, so a missing
// output differs from an empty one and cannot match expected report text.
QString lies(const QString& pfad)
{
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? QString::fromUtf8(datei.readAll()) : QStringLiteral("<fehlt>");
}

// Replaces the file's content as UTF-8. ASSERT_TRUE needs a function returning void, and on
// failure it leaves this helper while the calling test carries on.
void schreibe(const QString& pfad, const QString& text)
{
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate)) << pfad.toStdString();
    datei.write(text.toUtf8());
}

// Receives the URLs the desktop would open.
class CUrlFaenger : public QObject {
    Q_OBJECT
public:
    // URLs in order of arrival; a test that runs several cases has to clear the list between them.
    QList<QUrl> urls;
public slots:
    // QDesktopServices invokes this by its name as a string, so it has to stay a slot taking one
    // QUrl, and renaming it means changing the registration in SetUp too.
    void oeffne(const QUrl& url) { urls << url; }
};

// Writes nothing; its start is observed through CGMail's starter.
const char* const STANDIN = "#!/bin/sh\nexit 0\n";

// One recorded program start: what would have been run and with which argument list. The recording
// starters keep these instead of launching a process.
struct Start {
    QString programm;
    QStringList argumente;
};

// Points the process-wide settings, directories and starters at a temporary folder and at
// recorders. Much of this is static state shared by the whole test program, so what SetUp replaces
// has to be given back in TearDown, or later tests would run against a fixture that is gone.
class XmlBerichtAnsicht : public ImTempVerzeichnis {
protected:
    void SetUp() override
    {
        registriere_anwendung_einstellungen();
        erzeuge_allgemeine_einstellungen();
        // The old directory has to be read before the next line replaces it; TearDown goes back to
        // it.
        falt = gib_arbeitsverzeichnis_dir().absolutePath();
        setze_arbeitsverzeichnis(CQString(fverz.qpfad()));
        setze_orvesta_root(CQString(fverz.qpfad()));
        setze_sprache(CQString("de"));
        falter_name = gib_anwendungsname();
        setze_anwendungsname(CQString("Orvesta"));
        // The number is an index into gib_methodenliste(): 2 is Qt WebEngine, the built-in viewer,
        // and 3 is the external browser. Tests that need 3 set it themselves.
        CGXmlBericht::setze_methode(2);
        setze_einstellung_wert("/Privat/surfPane", "");
        // Three different profiles make the chosen mail kind visible: the profile written to the
        // mail interface file tells which of the kinds 0, 1 and 2 was used.
        setze_einstellung_wert("/Privat/MapiProfil", "P0");
        setze_einstellung_wert("/Privat/MapiProfilPresse", "P1");
        setze_einstellung_wert("/Privat/MapiProfilDULVEM", "P2");
        setze_einstellung_wert("/Privat/MapiTo", "a@example.org");
        schreibe_datei(fverz.pfad("MailBridge"), STANDIN);
        QFile::setPermissions(fverz.qpfad("MailBridge"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The recorder reports success without running anything. The setter hands back the
        // previous starter, which TearDown needs; the lambda captures this fixture and must not
        // stay installed after it.
        falter_mailstarter = CGMail::setze_starter([this](CProzess& p) {
            fmailstarts.push_back({p.gib_programm(), p.gib_argumente()});
            return true;
        });
        // Works like the mail recorder, but its result follows fstart_gelingt, so a test can play
        // a browser that fails to start.
        falter_starter = CGXmlBericht::setze_programmstarter([this](const QString& p, const QStringList& a) {
            fstarts.push_back({p, a});
            return fstart_gelingt;
        });
        // Local files opened through the desktop services end up in ffaenger instead of a real
        // application. The handler object has to live for as long as it is registered.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &ffaenger, "oeffne");
        QDir().mkpath(fverz.qpfad("ausgabe"));
        // A copy of the stylesheet in the temporary folder, from which the margin test derives its
        // variants without touching the kept file.
        schreibe(fverz.qpfad("bericht.xsl"), lies(daten("bericht.xsl")));
    }
    void TearDown() override
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        // The viewers are collected first and deleted afterwards, so the list of top-level widgets
        // is not walked while it changes. QPointer covers a window that disappears along with an
        // earlier one: it becomes null, and deleting null does nothing.
        QList<QPointer<QWidget>> fenster;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<CGBrowserDiag*>(w)) fenster << w;
        for (const QPointer<QWidget>& w : fenster) delete w.data();
        // Pending events are handled while the recorders are still installed, so a late start
        // would still be recorded and not executed.
        QApplication::processEvents();
        CGXmlBericht::setze_programmstarter(falter_starter);
        CGMail::setze_starter(falter_mailstarter);
        // The flag is static and may have been left changed by a test that started a mail.
        CGMail::setze_versand_beendet(true);
        CGXmlBericht::setze_methode(2);
        setze_orvesta_root(CQString());
        setze_arbeitsverzeichnis(CQString(falt));
        setze_anwendungsname(falter_name);
    }
    // An XML report with the given directive elements.
    QString xml(const QString& direktiven, const QString& name = QStringLiteral("bericht.xml"))
    {
        const QString pfad = fverz.qpfad(name);
        // The directives go in unescaped between the title and the rows, so callers can pass whole
        // elements and must escape text themselves. The rows Leitung A and Leitung B are what the
        // tests look for in the generated HTML.
        schreibe(pfad, QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<bericht><titel>Störung 4711</titel>") +
                           direktiven +
                           QStringLiteral("<zeile wert=\"10\">Leitung A</zeile><zeile wert=\"20\">Leitung B</zeile></bericht>\n"));
        return pfad;
    }
    // The view has no parent and deletes itself on close. Tests therefore own it, through a
    // unique_ptr where it is not expected to close, or through a QPointer with an explicit delete,
    // which also copes with a view that is already gone.
    CGXmlBericht* neue_ansicht(const QString& name = QStringLiteral("Bericht"))
    {
        auto* b = new CGXmlBericht(nullptr, CQString(name));
        // The transformed report is written to this file, and the tests read the result back from
        // here.
        b->setze_htmldatei(CQString(fverz.qpfad(".bericht.html")));
        return b;
    }
    QString protokoll(const CGXmlBericht& b) const { return lies(b.gib_protokollseite()); }
    // Finds the viewer's mail action by its visible label and gives nullptr when there is none. A
    // forbidden mail action still exists but is hidden, so callers check its visibility as well.
    static QAction* mailaktion(CGBrowserDiag* fenster)
    {
        for (QAction* a : fenster->findChildren<QAction*>())
            if (a->text() == QLatin1String("Mailen")) return a;
        return nullptr;
    }

    // State found by SetUp and put back by TearDown: working directory, application name and the
    // two starters.
    QString falt;
    CQString falter_name;
    CGMail::FStarter falter_mailstarter;
    CGXmlBericht::FProgrammstarter falter_starter;
    // Starts recorded for mails and for the external browser, kept apart so that a test can show
    // one happened and the other did not.
    std::vector<Start> fmailstarts;
    std::vector<Start> fstarts;
    bool fstart_gelingt = true;
    CUrlFaenger ffaenger;
};

}  // namespace

// Constructs the view with and without a name. Old content is placed in the protocol page first,
// so the check against the bare page heading shows that construction replaces the page and does
// not append to it.
TEST_F(XmlBerichtAnsicht, ConstructionSetsNamesDirectoriesAndAFreshProtocolPage)
{
    schreibe(fverz.qpfad(".fehler_GXmlBericht.html"), QStringLiteral("alter Inhalt"));
    struct Fall {
        QString name;
        unsigned methode;
        QString titel, mailtext, objektname;
        int verweismodus;
    };
    // Without a name the title becomes XML-Bericht and the object name the class name, while mail
    // text and subject stay empty. With a name, all four take it. The last column is the link
    // mode: 0 in the row with method 2 and 1 in the row with method 3.
    const Fall faelle[] = {
        {"", 2, "XML-Bericht", "", "CGXmlBericht", 0},
        {"Netzbericht", 3, "Netzbericht", "Netzbericht", "Netzbericht", 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name.toStdString());
        CGXmlBericht::setze_methode(f.methode);
        CGXmlBericht b(nullptr, CQString(f.name));
        EXPECT_EQ(QString(b.gib_titel()), f.titel);
        EXPECT_EQ(QString(b.gib_mailtext()), f.mailtext);
        EXPECT_EQ(QString(b.gib_betreff()), f.mailtext);
        EXPECT_EQ(b.objectName(), f.objektname);
        EXPECT_EQ(b.gib_verweismodus(), f.verweismodus);
        EXPECT_TRUE(b.testAttribute(Qt::WA_DeleteOnClose));
        // Both directories are reported with a trailing slash, although the working directory was
        // set without adding one.
        EXPECT_EQ(QString(b.gib_basisverzeichnis()), fverz.qpfad() + "/");
        EXPECT_EQ(QString(b.gib_ausgabeverzeichnis()), fverz.qpfad() + "/");
        EXPECT_EQ(QString(b.gib_protokollseite()), fverz.qpfad(".fehler_GXmlBericht.html"));
        EXPECT_EQ(protokoll(b).trimmed(), QString(CGXmlBericht::gib_protokollkopf()));
        EXPECT_TRUE(b.ist_typ(CGXmlBericht::klassen_id()));
    }
    EXPECT_EQ(QString(CGXmlBericht::gib_protokollkopf()), "<h1><U>Prozess-Protokoll</U></h1><br />");
    EXPECT_EQ(CGXmlBericht::gib_methodenliste(),
              (QStringList{"undefiniert", "", "Qt WebEngine", "Ext. Surfpane"}));
    // The method is static, so the two queries can be checked without an instance, and they answer
    // for views created earlier as well.
    CGXmlBericht::setze_methode(3);
    EXPECT_TRUE(CGXmlBericht::ist_browser_methode());
    EXPECT_FALSE(ist_methode_xml_bericht_2());
    CGXmlBericht::setze_methode(2);
    EXPECT_TRUE(ist_methode_xml_bericht_2());
}

// Runs the kept XML through the stylesheet and compares the result with a kept HTML file. An
// intended change to the stylesheet or the transformation therefore needs a new bericht.html among
// the fixtures.
TEST_F(XmlBerichtAnsicht, TransformedReportMatchesTheKeptHtmlAndIsShownInTheViewer)
{
    QPointer<CGXmlBericht> b = neue_ansicht();
    ASSERT_TRUE(b->zeige_bericht(CQString(fverz.qpfad("bericht.xsl")), CQString(daten("bericht.xml")), false));
    // Trimmed on both sides, so that a final line break does not decide the comparison.
    EXPECT_EQ(lies(fverz.qpfad(".bericht.html")).trimmed(), lies(daten("bericht.html")).trimmed());
    CGBrowserDiag* fenster = b->gib_berichtsfenster();
    ASSERT_TRUE(fenster);
    EXPECT_TRUE(fenster->isVisible());
    EXPECT_EQ(fenster->windowTitle(), "Bericht");
    EXPECT_TRUE(mailaktion(fenster) && mailaktion(fenster)->isVisible());
    EXPECT_EQ(QString(fenster->gib_browser()->gib_betreff()), "Bericht");
    // The mail action is offered, but showing a report does not send anything by itself.
    EXPECT_TRUE(fmailstarts.empty());
    // The WebEngine method keeps the view alive with its viewer.
    QApplication::processEvents();
    // A view that had closed itself would have been noticed by the QPointer, which would then be
    // null.
    EXPECT_TRUE(b);
    QApplication::processEvents();
    fenster->resize(700, 500);
    const QString ablage = QStringLiteral(ORVESTA_TEST_ARTEFAKTE);
    QDir().mkpath(ablage);
    // Keeps a picture of the viewer among the test artefacts. It is not compared with a reference;
    // the test merely requires that it can be saved.
    EXPECT_TRUE(fenster->grab().save(ablage + QStringLiteral("/xmlbericht.png")));
    EXPECT_TRUE(pruefe_texte_passen(fenster));
    delete b.data();
}

// Covers how the directives in the XML and the caller's force flag together decide what happens to
// a finished report: action mode 0 shows it, 1 stores it and 2 mails it.
TEST_F(XmlBerichtAnsicht, DirectivesChooseShowStoreOrMail)
{
    struct Fall {
        const char* name;
        QString direktiven;
        bool erzwungen;
        int modus;     // action mode after the call
        bool gemailt;  // a mail was started
        bool erlaubt;  // the viewer's mail action stays
    };
    // The force flag outranks both the requested action and the ban: with kopieren, or with
    // senden_an set to nein, a forced call still ends in mode 2 with one mail. Unforced, nein
    // turns a requested mail into mode 0, so the report is shown without its mail action. If an
    // action is given twice, the last one counts: kopieren followed by senden_an mails.
    const Fall faelle[] = {
        {"nichts", "", false, 0, false, true},
        {"kopieren ohne Speicherort zeigt", "<automatische_aktion>kopieren</automatische_aktion>", false, 0, false, true},
        {"kopieren mit Speicherort", "<speicherort>ab.html</speicherort><automatische_aktion>kopieren</automatische_aktion>",
         false, 1, false, true},
        {"senden_an mailt", "<automatische_aktion>senden_an</automatische_aktion>", false, 2, true, true},
        {"unbekannte Aktion zeigt", "<automatische_aktion>drucken</automatische_aktion>", false, 0, false, true},
        {"erzwungen schlägt kopieren",
         "<speicherort>ab.html</speicherort><automatische_aktion>kopieren</automatische_aktion>", true, 2, true, true},
        {"nein verbirgt die Mailaktion", "<senden_an>nein</senden_an>", false, 0, false, false},
        {"nein hält die eigene Mail auf",
         "<senden_an>nein</senden_an><automatische_aktion>senden_an_presse</automatische_aktion>", false, 0, false,
         false},
        {"erzwungen mailt trotz nein", "<senden_an>nein</senden_an>", true, 2, true, false},
        {"spätere Angabe gewinnt",
         "<automatische_aktion>kopieren</automatische_aktion><automatische_aktion>senden_an</automatische_aktion>",
         false, 2, true, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        fmailstarts.clear();
        // Each row starts from the state of a finished mail, since the flag is static and an
        // earlier row may have started one.
        CGMail::setze_versand_beendet(true);
        // Removed so that a row expecting a stored file cannot pass on the file of an earlier row.
        QFile::remove(fverz.qpfad("ab.html"));
        QPointer<CGXmlBericht> b = neue_ansicht();
        EXPECT_TRUE(b->zeige_bericht(CQString(fverz.qpfad("bericht.xsl")), CQString(xml(f.direktiven)), f.erzwungen));
        EXPECT_EQ(b->gib_aktionsmodus(), f.modus);
        EXPECT_EQ(b->ist_mail_erlaubt(), f.erlaubt);
        EXPECT_EQ(fmailstarts.size(), f.gemailt ? 1u : 0u);
        EXPECT_EQ(b->gib_mail() != nullptr, f.gemailt);
        if (f.modus == 0) {
            ASSERT_TRUE(b->gib_berichtsfenster());
            EXPECT_TRUE(b->gib_berichtsfenster()->isVisible());
            // The action has to exist in either case; a ban shows in its visibility, not in its
            // absence.
            ASSERT_TRUE(mailaktion(b->gib_berichtsfenster()));
            EXPECT_EQ(mailaktion(b->gib_berichtsfenster())->isVisible(), f.erlaubt);
        }
        if (f.modus == 1) {
            // No output directory is set in this test, so the relative name is resolved against
            // the default, the temporary folder itself.
            EXPECT_TRUE(lies(fverz.qpfad("ab.html")).contains("Leitung B"));
            EXPECT_FALSE(b->gib_berichtsfenster() && b->gib_berichtsfenster()->isVisible());
        }
        delete b.data();
    }
}

// Checks where a report may be stored. A place outside the output directory is refused, an
// existing file is replaced after a confirmed question, and after a refusal the report is shown
// rather than lost.
TEST_F(XmlBerichtAnsicht, StoragePlaceStaysUnderTheOutputDirectoryAndIsNotOverwrittenUnasked)
{
    schreibe(fverz.qpfad("ausgabe/da.html"), QStringLiteral("alt"));
    QDir().mkpath(fverz.qpfad("ausgabe/ordner"));
    struct Fall {
        const char* name;
        QString speicherort;
        int antwort;  // answer to the overwrite question, 0 none expected
        QString gespeichert;  // relative to the temporary folder, empty: nothing stored
    };
    // With ausgabe as output directory, neu.html becomes ausgabe/neu.html. The name ordner is an
    // existing directory, so the report goes into it under its own file name, .bericht.html. The
    // path ../draussen.html would land beside ausgabe and is refused, as is an absolute path
    // outside, while an absolute path below ausgabe is accepted.
    const Fall faelle[] = {
        {"relativ", "neu.html", 0, "ausgabe/neu.html"},
        {"Unterordner als Ordner", "ordner", 0, "ausgabe/ordner/.bericht.html"},
        {"ausserhalb mit ..", "../draussen.html", 0, ""},
        {"absolut ausserhalb", fverz.qpfad("draussen2.html"), 0, ""},
        {"absolut darunter", fverz.qpfad("ausgabe/abs.html"), 0, "ausgabe/abs.html"},
        {"vorhanden, abgelehnt", "da.html", QMessageBox::No, ""},
        {"vorhanden, bestätigt", "da.html", QMessageBox::Yes, "ausgabe/da.html"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        CLogMitschnitt log;
        bool gefragt = false;
        // The answer has to be prepared before the report is run, because the question is modal
        // and the call does not return until it is closed.
        if (f.antwort)
            beim_zeigen<QMessageBox>([&](QMessageBox& box) {
                gefragt = true;
                box.button(QMessageBox::StandardButton(f.antwort))->click();
            });
        QPointer<CGXmlBericht> b = neue_ansicht();
        b->setze_ausgabeverzeichnis(CQString(fverz.qpfad("ausgabe")));
        // The place is escaped because it becomes element text in the XML, where a temporary path
        // containing an ampersand would otherwise break the document.
        b->zeige_bericht(CQString(fverz.qpfad("bericht.xsl")),
                         CQString(xml("<speicherort>" + f.speicherort.toHtmlEscaped() +
                                      "</speicherort><automatische_aktion>kopieren</automatische_aktion>")),
                         false);
        // Holds in both directions: a question must appear for the existing file, and none may
        // appear for the other places.
        EXPECT_EQ(gefragt, f.antwort != 0);
        if (f.gespeichert.isEmpty()) {
            EXPECT_FALSE(QFile::exists(fverz.qpfad("draussen.html")));
            EXPECT_FALSE(QFile::exists(fverz.qpfad("draussen2.html")));
            if (f.antwort) EXPECT_EQ(lies(fverz.qpfad("ausgabe/da.html")), "alt");
            // Refused: the report is shown instead.
            ASSERT_TRUE(b->gib_berichtsfenster());
            EXPECT_TRUE(b->gib_berichtsfenster()->isVisible());
            EXPECT_TRUE(protokoll(*b).contains("nicht nach"));
        } else {
            EXPECT_TRUE(lies(fverz.qpfad(f.gespeichert)).contains("Leitung A")) << f.gespeichert.toStdString();
        }
        delete b.data();
        // The confirmed row overwrites this file, so its old content is put back to keep the rows
        // independent of their order.
        schreibe(fverz.qpfad("ausgabe/da.html"), QStringLiteral("alt"));
    }
}

// The margins come from the @page rule in the stylesheet. Whatever the rule leaves out, or gives
// in a form that is not understood, is taken from the print settings.
TEST_F(XmlBerichtAnsicht, PageMarginsComeFromTheStylesheetsOwnPageRule)
{
    // The fallbacks differ from the values used in the rules, so each result shows whether it came
    // from the stylesheet or from the settings.
    setze_einstellung_wert("/Privat/Print/margin_top", 1.0);
    setze_einstellung_wert("/Privat/Print/margin_bot", 1.0);
    setze_einstellung_wert("/Privat/Print/margin_left", 0.8);
    setze_einstellung_wert("/Privat/Print/margin_right", 0.8);
    const QString xsl = lies(fverz.qpfad("bericht.xsl"));
    struct Fall {
        const char* name;
        QString css;
        bool regel;
        float oben, unten, links, rechts;
    };
    // A decimal comma is not accepted: for margin-left: 1,5cm the left margin stays at 0.8, while
    // the top margin from the same rule becomes 2. Margins in a later body rule are ignored, and a
    // rule inside an HTML comment counts as absent. An empty @page rule does count as a rule, yet
    // all four values are the fallbacks.
    const Fall faelle[] = {
        {"keine Regel", "", false, 1.0f, 1.0f, 0.8f, 0.8f},
        {"oben 2, links mit Komma", "@page { margin-top: 2cm; margin-left: 1,5cm }", true, 2.0f, 1.0f, 0.8f, 0.8f},
        {"alle vier", "@page { MARGIN-TOP:3cm;margin-bottom:2.5cm;margin-left:1cm;margin-right:0.5cm; }", true, 3.0f,
         2.5f, 1.0f, 0.5f},
        {"spätere Regeln bleiben draussen", "@page { margin-top: 2cm } body { margin-left: 5cm; margin-right: 4cm }",
         true, 2.0f, 1.0f, 0.8f, 0.8f},
        {"auskommentiert", "<!-- @page { margin-top: 9cm } -->", false, 1.0f, 1.0f, 0.8f, 0.8f},
        {"leere Regel", "@page { }", true, 1.0f, 1.0f, 0.8f, 0.8f},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        QString text = xsl;
        // The rule is placed after this exact style element. If the element is altered in the kept
        // stylesheet, the replacement finds nothing and the rows that expect a rule fail.
        text.replace(QStringLiteral("<style type=\"text/css\">p{}</style>"),
                     QStringLiteral("<style type=\"text/css\">p{}</style>") + f.css);
        schreibe(fverz.qpfad("raender.xsl"), text);
        QPointer<CGXmlBericht> b = neue_ansicht();
        b->zeige_bericht(CQString(fverz.qpfad("raender.xsl")), CQString(xml("")), false);
        EXPECT_EQ(b->hat_seitenraender(), f.regel);
        // The order is top, bottom, left, right, not the clockwise order of the CSS shorthand.
        const float* r = b->gib_raender();
        EXPECT_FLOAT_EQ(r[0], f.oben);
        EXPECT_FLOAT_EQ(r[1], f.unten);
        EXPECT_FLOAT_EQ(r[2], f.links);
        EXPECT_FLOAT_EQ(r[3], f.rechts);
        delete b.data();
    }
}

TEST_F(XmlBerichtAnsicht, EmptyReportIsReportedNotShownEmpty)
{
    // A stylesheet that produces nothing, and one that does not compile.
    schreibe(fverz.qpfad("leer.xsl"),
             "<?xml version=\"1.0\"?><xsl:stylesheet version=\"2.0\" "
             "xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\"><xsl:template match=\"/\"/></xsl:stylesheet>");
    // The first stylesheet is valid but yields no output, the second cannot be compiled. Both have
    // to end the same way: false, a visible error window and no viewer.
    for (const QString& xsl : {fverz.qpfad("leer.xsl"), daten("kaputt.xsl")}) {
        SCOPED_TRACE(xsl.toStdString());
        CGMail::setze_versand_beendet(true);
        CLogMitschnitt log;
        QPointer<CGXmlBericht> b = neue_ansicht();
        // The XML asks for an automatic mail, so the empty list of mail starts shows that the
        // emptiness check comes before the action.
        EXPECT_FALSE(b->zeige_bericht(CQString(xsl), CQString(xml("<automatische_aktion>senden_an</automatische_aktion>")), false));
        EXPECT_TRUE(fmailstarts.empty());
        EXPECT_FALSE(b->gib_berichtsfenster());
        ASSERT_TRUE(b->gib_fehlerfenster());
        EXPECT_TRUE(b->gib_fehlerfenster()->isVisible());
        EXPECT_TRUE(protokoll(*b).contains("ist leer"));
        EXPECT_TRUE(log.zeilen.filter("ist leer").size() == 1);
        // The error report closes the view.
        QApplication::processEvents();
        // The view is removed through a deferred delete, which processEvents does not deliver when
        // called outside a running event loop. Without this explicit delivery the pointer could
        // still be set.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(b);
    }
}

// Calls the action step directly, without a transformation, so the HTML file has to be written
// beforehand. The kind of mail is then read back from the profile in the interface file.
TEST_F(XmlBerichtAnsicht, AutomaticMailTakesTheKindFromTheDirectives)
{
    schreibe(fverz.qpfad(".bericht.html"), "<html><body>Bericht</body></html>");
    struct Fall {
        CBerichtDirektiven direktiven;
        int art;
        QString profil;
    };
    // The directives are pairs of name and value, and the name matters: senden_an_presse under
    // andere is ignored and gives kind 0 with P0, while under automatische_aktion it gives kind 1
    // with P1. An unknown value falls back to kind 0.
    const Fall faelle[] = {
        {{}, 0, "P0"},
        {{{CQString("andere"), CQString("senden_an_presse")}}, 0, "P0"},
        {{{CQString("automatische_aktion"), CQString("senden_an_presse")}}, 1, "P1"},
        {{{CQString("automatische_aktion"), CQString("senden_an_dulvem")}}, 2, "P2"},
        {{{CQString("automatische_aktion"), CQString("irgendwas")}}, 0, "P0"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.art);
        fmailstarts.clear();
        CGMail::setze_versand_beendet(true);
        // Without this, a case that wrote no interface file could be judged by the previous one.
        QFile::remove(fverz.qpfad(".mapi.txt"));
        std::unique_ptr<CGXmlBericht> b(neue_ansicht());
        EXPECT_TRUE(b->fuehre_aktion_aus(CQString(fverz.qpfad(".bericht.html")), f.direktiven));
        EXPECT_EQ(b->gib_aktionsmodus(), 2);
        EXPECT_EQ(b->gib_mailart(), f.art);
        ASSERT_EQ(fmailstarts.size(), 1u);
        const QString schnittstelle =
            QTextCodec::codecForName("Windows-1252")->toUnicode(lies(fverz.qpfad(".mapi.txt")).toLatin1());
        // The profile is the first line of the interface file, whose lines end in CR LF.
        EXPECT_EQ(schnittstelle.section("\r\n", 0, 0), f.profil);
        CGMail::setze_versand_beendet(true);
    }
    // The mail modes run from 11 to 14 in the order of the table; for i = 13 the entry at index 2,
    // smtp_beginn_ext, must give 13.
    for (int i = 11; i <= 14; ++i) {
        static const char* const AKTION[] = {"smtp_beginn", "smtp_ende", "smtp_beginn_ext", "smtp_ende_ext"};
        EXPECT_EQ(CGXmlBericht::gib_mailmodus(CQString(AKTION[i - 11])), i);
    }
}

TEST_F(XmlBerichtAnsicht, MailRelaySignalCarriesTheMailsOutcome)
{
    std::unique_ptr<CGXmlBericht> b(neue_ansicht());
    QSignalSpy spy(b.get(), &CGXmlBericht::mailrelay_signal);
    // With no mail created yet there is no outcome to pass on, so the slot must stay silent.
    b->mailrelay_slot();
    EXPECT_EQ(spy.count(), 0);
    schreibe(fverz.qpfad(".bericht.html"), "<html><body>Bericht</body></html>");
    b->fuehre_aktion_aus(CQString(fverz.qpfad(".bericht.html")), {});
    ASSERT_TRUE(b->gib_mail());
    // The mail's own signal is raised by hand. The view has to be connected to it and answer with
    // one signal carrying the mail's error state.
    emit b->gib_mail()->mailrelay_signal();
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toBool(), b->gib_mail()->gib_fehler());
}

// With method 3 the report goes to the configured browser, or to the desktop handler when none is
// configured. A failed start must return false and open the error window.
TEST_F(XmlBerichtAnsicht, ExternalBrowserIsStartedWithoutAShell)
{
    CGXmlBericht::setze_methode(3);
    struct Fall {
        const char* name;
        const char* browser;
        bool gelingt;
    };
    const Fall faelle[] = {{"eingetragen", "firefox", true}, {"Start scheitert", "firefox", false},
                           {"keiner eingetragen", "", true}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        fstarts.clear();
        ffaenger.urls.clear();
        fstart_gelingt = f.gelingt;
        setze_einstellung_wert("/Privat/surfPane", f.browser);
        CLogMitschnitt log;
        QPointer<CGXmlBericht> b = neue_ansicht();
        const bool ok = b->zeige_bericht(CQString(fverz.qpfad("bericht.xsl")), CQString(xml("")), false);
        EXPECT_EQ(ok, f.gelingt);
        const QUrl url = QUrl::fromLocalFile(fverz.qpfad(".bericht.html"));
        if (*f.browser) {
            ASSERT_EQ(fstarts.size(), 1u);
            EXPECT_EQ(fstarts[0].programm, "firefox");
            // The URL is passed as one separate argument, so blanks or special characters in the
            // path are not interpreted on the way to the program.
            EXPECT_EQ(fstarts[0].argumente, QStringList{url.toString()});
            EXPECT_TRUE(ffaenger.urls.isEmpty());
        } else {
            EXPECT_TRUE(fstarts.empty());
            EXPECT_EQ(ffaenger.urls, QList<QUrl>{url});
            // Falling back to the desktop handler is logged once, with the name of the missing
            // setting.
            EXPECT_EQ(log.zeilen.filter("Surfpane").size(), 1);
        }
        EXPECT_EQ(b->gib_fehlerfenster() != nullptr, !f.gelingt);
        // The HTML file is written before the browser is started, so it exists even when the start
        // fails.
        EXPECT_TRUE(lies(fverz.qpfad(".bericht.html")).contains("Leitung A"));
        delete b.data();
    }
}

// The force flag leads to a mail with the external method too, and no browser is started. The
// interface file must then name the stylesheet as well as the attachment set by the caller.
TEST_F(XmlBerichtAnsicht, MailFromTheExternalBrowserMethodCarriesTheStylesheet)
{
    CGXmlBericht::setze_methode(3);
    std::unique_ptr<CGXmlBericht> b(neue_ansicht());
    // Only the path is handed over here; the file itself has to exist by the time the report is
    // run.
    b->setze_anlagen({fverz.qpfad("anlage.txt")});
    schreibe(fverz.qpfad("anlage.txt"), "x");
    EXPECT_TRUE(b->zeige_bericht(CQString(fverz.qpfad("bericht.xsl")), CQString(xml("")), true));
    EXPECT_TRUE(fstarts.empty());
    ASSERT_EQ(fmailstarts.size(), 1u);
    const QString schnittstelle = lies(fverz.qpfad(".mapi.txt"));
    EXPECT_TRUE(schnittstelle.contains(fverz.qpfad("bericht.xsl"))) << schnittstelle.toStdString();
    EXPECT_TRUE(schnittstelle.contains(fverz.qpfad("anlage.txt")));
}

// Opening a file externally also switches the view to a protocol page and title of their own; a
// failed export then writes its messages to that page and opens the error window.
TEST_F(XmlBerichtAnsicht, FilesAreOpenedWithTheDesktopHandlerAndFailuresEscapedOnTheProtocol)
{
    QPointer<CGXmlBericht> b = neue_ansicht();
    EXPECT_TRUE(b->zeige_html_extern(CQString(fverz.qpfad("x.html"))));
    EXPECT_EQ(ffaenger.urls, QList<QUrl>{QUrl::fromLocalFile(fverz.qpfad("x.html"))});
    EXPECT_EQ(QString(b->gib_protokollseite()), fverz.qpfad(".fehler_explore_html.html"));
    EXPECT_EQ(b->gib_titel(), CQString("Anzeige HTML"));
    EXPECT_FALSE(b->gib_fehlerfenster());

    b->beende_export(false, true);
    const QString seite = protokoll(*b);
    EXPECT_TRUE(seite.contains("Fehler beim Export in <BR>"));
    EXPECT_TRUE(seite.contains("Konnte XML-Bericht '' nicht generieren.<BR>"));
    ASSERT_TRUE(b->gib_fehlerfenster());
    delete b.data();

    // A path with markup is written escaped.
    QPointer<CGXmlBericht> c = neue_ansicht();
    // The file name contains a tag and the file does not exist. The protocol is an HTML page, so
    // the name has to appear as &lt;b&gt;fehlt.html; unescaped, it would be read as markup and
    // vanish from the message.
    c->setze_htmldatei(CQString(fverz.qpfad("<b>fehlt.html")));
    c->prozessfertigSlot();
    const QString text = protokoll(*c);
    EXPECT_TRUE(text.contains("'&lt;b&gt;fehlt.html' wurde erzeugt")) << text.toStdString();
    EXPECT_FALSE(text.contains("<b>fehlt"));
    delete c.data();
}

// A file may be left under a percent-encoded name. When the process has finished, it is moved to
// the plain name and shown: %20 stands for the blank and %C3%BC for the two UTF-8 bytes of ü.
TEST_F(XmlBerichtAnsicht, FinishedProcessMovesTheEncodedFileName)
{
    schreibe(fverz.qpfad("Bericht%20%C3%BCber.html"), "<html><body>verschoben</body></html>");
    QPointer<CGXmlBericht> b = neue_ansicht();
    b->setze_htmldatei(CQString(fverz.qpfad("Bericht über.html")));
    b->prozessfertigSlot();
    EXPECT_EQ(lies(fverz.qpfad("Bericht über.html")), "<html><body>verschoben</body></html>");
    EXPECT_FALSE(QFile::exists(fverz.qpfad("Bericht%20%C3%BCber.html")));
    ASSERT_TRUE(b->gib_berichtsfenster());
    EXPECT_TRUE(b->gib_berichtsfenster()->isVisible());
    delete b.data();
}

#include "test_cgxmlbericht.moc"
