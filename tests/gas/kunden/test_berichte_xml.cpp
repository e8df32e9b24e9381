// The gas XML reports: file names per report, the template by edition, the
// stylesheet reference by report method, failures on the error page, the
// report with actions by its tags, the tag XML and the customer mail state.
#include "tests/gas/kunden/berichte_testhilfen.h"

#include "gas/model/codorierung.h"
#include "gas/model/gas_bezeichner.h"

#include "evaluations/reports/berichtstags.h"
#include "foundation/steuer/cqfehler.h"
#include "tests/support/logmitschnitt.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

using namespace gas_berichte_test;

namespace {

// Runs the gas reports through CGasXmlBericht and checks the files they leave, the windows, the
// mail fields and the log. A test first puts the templates in place and sets the edition or report
// method, then calls one of the zeige functions and looks for output files, whose names start with
// a dot. The report is held in a QPointer because it can delete itself, as it does after the
// customer mail has ended; tests that use it after showing check the pointer first, and the
// closing delete does nothing if the object has already gone.
class GasXmlBericht : public GasBerichtTest {};

// The stylesheet reference the XML file carries: "./" + name, or none.
QString verweis(const QString& xml)
{
    QFile datei(xml);
    // "?" keeps an unreadable file apart from a file without a reference, which gives an empty
    // string.
    if (!datei.open(QIODevice::ReadOnly)) return QStringLiteral("?");
    const QString text = QString::fromUtf8(datei.readAll());
    const int a = text.indexOf(QStringLiteral("href=\""));
    if (a < 0) return QString();
    // The six characters of href=" are skipped. With the attribute at position 0 and the value
    // "./.gasnetz.xsl", the closing quote is at 20 and the 14 characters from 6 on are returned.
    const int e = text.indexOf(QLatin1Char('"'), a + 6);
    return text.mid(a + 6, e - a - 6);
}

TEST_F(GasXmlBericht, StoerungsberichtNamenAusDerVorlage)
{
    vorlage("gasstoerung.xsl", "arbeitsbericht_gasstoerung.xsl");
    QPointer<CGasXmlBericht> b = bericht();
    // The second argument names the template and the third the title. The names of the copy, the
    // XML and the HTML file all come from the template name: a dot in front, and the last four
    // characters exchanged for the new ending.
    b->zeige_stoerungsbericht(stoerung("F1"), CQString("arbeitsbericht_gasstoerung.xsl"), CQString("Arbeitsbericht"));
    EXPECT_TRUE(gibt(".arbeitsbericht_gasstoerung.xsl"));
    EXPECT_TRUE(gibt(".arbeitsbericht_gasstoerung.xml"));
    ASSERT_TRUE(b);
    EXPECT_EQ(QString(b->gib_htmldatei()), pfad(QStringLiteral(".arbeitsbericht_gasstoerung.html")));
    EXPECT_TRUE(gibt(".arbeitsbericht_gasstoerung.html"));
    EXPECT_EQ(QString(b->gib_titel()), QStringLiteral("Arbeitsbericht"));
    ASSERT_TRUE(b->gib_berichtsfenster());
    EXPECT_EQ(b->gib_berichtsfenster()->windowTitle(), QStringLiteral("Arbeitsbericht"));
    // The window is deleted while the report still exists, then the report itself.
    delete b->gib_berichtsfenster();
    delete b;

    // A name without ".xsl" loses its last four characters all the same.
    vorlage("gasstoerung.xsl", "berichtneu");
    b = bericht();
    b->zeige_stoerungsbericht(stoerung("F2"), CQString("berichtneu"), CQString());
    EXPECT_TRUE(gibt(".berichtneu"));
    // "berichtneu" has ten letters; without the last four "berich" is left.
    EXPECT_TRUE(gibt(".berich.xml"));
    delete b;
}

TEST_F(GasXmlBericht, VorlageNachAusgabe)
{
    // Both fault templates are present in each round, so the edition alone decides which one is
    // copied.
    vorlage("gasstoerung.xsl");
    vorlage("gasstoerung_oesterreich.xsl");
    vorlage("gasnetz.xsl");
    struct Fall {
        unsigned version;
        const char* stoerung;
        const char* stoerung_xml;
    } const faelle[] = {{24, ".gasstoerung_oesterreich.xsl", ".gasstoerung_oesterreich.xml"},
                        {1, ".gasstoerung.xsl", ".gasstoerung.xml"}};
    for (const Fall& f : faelle) {
        // Removes the output of the round before, which would otherwise satisfy the checks of this
        // one. Names with a leading dot count as hidden on Unix, so entryList leaves them out
        // unless QDir::Hidden is given.
        for (const QString& n : QDir(fordner.path()).entryList(QDir::Hidden | QDir::Files))
            if (n.startsWith(QLatin1Char('.'))) QFile::remove(pfad(n));
        setze_kundenversion(f.version);
        QPointer<CGasXmlBericht> b = bericht();
        // With an empty template name and title the report picks both itself: the template by
        // edition, the title "Störungsbericht" in either edition.
        b->zeige_stoerungsbericht(stoerung("F3"), CQString(), CQString());
        EXPECT_TRUE(gibt(f.stoerung)) << f.version;
        EXPECT_TRUE(gibt(f.stoerung_xml)) << f.version;
        EXPECT_EQ(QString(b->gib_titel()), QStringLiteral("Störungsbericht"));
        delete b;

        // The odorisation report keeps "gasnetz.xsl" in every edition.
        COdorierung odorierung(CGasSchluessel(99, CQString("4711"), CQString("07"), 2023));
        b = bericht();
        b->zeige_odorierungsbericht(odorierung);
        EXPECT_TRUE(gibt(".gasnetz.xsl")) << f.version;
        EXPECT_TRUE(gibt(".odorierungbericht.xml")) << f.version;
        ASSERT_TRUE(b);
        EXPECT_EQ(QString(b->gib_htmldatei()), pfad(QStringLiteral(".odorierungberich.html")));
        EXPECT_EQ(QString(b->gib_titel()), QStringLiteral("Bericht zur Odorierung"));
        delete b;
    }
}

// The writer's services, without which it writes no stylesheet reference.
class CXmlDienste : public CXmlSchreiberDienste {
public:
    // The object registers itself for as long as it lives, and the destructor sets the services
    // back to null. There can be only one at a time, and it has to outlive the reports that write
    // XML.
    CXmlDienste() { setze_xml_schreiber_dienste(this); }
    ~CXmlDienste() override { setze_xml_schreiber_dienste(nullptr); }
    QVariant gib_konfigurationswert(const CQString&) override { return QVariant(); }
    CQString gib_programmkennung() override { return CQString("PRG 1.0.0.0"); }
    QStringList gib_programmversion_teile() override { return {"1", "0", "0", "0"}; }
};

// Method 0: the network XML names no stylesheet, the fault XML its copy;
// method 2: both.
TEST_F(GasXmlBericht, StylesheetVerweisNachBerichtsmethode)
{
    // Declared outside the loop so that the services stay registered for both methods.
    CXmlDienste dienste;
    vorlage("gasstoerung.xsl");
    vorlage("gasnetz.xsl");
    CGasNetz* n = netz();
    for (unsigned methode : {0u, 2u}) {
        // Set before the report is made, so that the whole run works with this method.
        gib_sv_methode_xml_bericht().setze_wert(methode);
        QPointer<CGasXmlBericht> b = bericht();
        b->zeige_netzbericht(*n);
        EXPECT_EQ(verweis(pfad(QStringLiteral(".gasnetzbericht.xml"))),
                  methode == 2 ? QStringLiteral("./.gasnetz.xsl") : QString())
            << methode;
        delete b;
        b = bericht();
        b->zeige_stoerungsbericht(stoerung("F4", n), CQString(), CQString());
        EXPECT_EQ(verweis(pfad(QStringLiteral(".gasstoerung.xml"))), QStringLiteral("./.gasstoerung.xsl")) << methode;
        delete b;
        // Closes the browser windows of this round before the next one opens its own.
        schliesse_fenster<CGBrowserDiag>();
    }
}

TEST_F(GasXmlBericht, FehlendeVorlageAufDerFehlerseite)
{
    // No template is put in place here, so making the copy is the step that fails.
    orvesta::test::CLogMitschnitt log;
    QPointer<CGasXmlBericht> b = bericht();
    b->zeige_netzbericht(*netz());
    // The message names the dotted copy that could not be made, not the template it was to come
    // from.
    const QString kopie = pfad(QStringLiteral(".gasnetz.xsl"));
    EXPECT_TRUE(log.zeilen.contains(QStringLiteral("ERROR|Konnte XSL-Vorlage '%1' nicht generieren.").arg(kopie)))
        << log.zeilen.join('\n').toStdString();
    // The report stops at the failed copy and writes no XML after it.
    EXPECT_FALSE(gibt(".gasnetzbericht.xml"));
    QFile seite(pfad(QStringLiteral(".fehler_GXmlBericht.html")));
    ASSERT_TRUE(seite.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(seite.readAll()).contains(QStringLiteral("nicht generieren.<BR>")));
    ASSERT_TRUE(b);
    // The report object survives the failure and holds the window with the error page, so the test
    // deletes both.
    EXPECT_TRUE(b->gib_fehlerfenster());
    delete b->gib_fehlerfenster();
    delete b;
}

// A template name from a caller never reaches a file outside the support
// folders.
TEST_F(GasXmlBericht, VorlagennameMitPfadAbgelehnt)
{
    QTemporaryDir anderswo;
    // A real stylesheet is copied there, so that its content gives no cause for the refusal; what
    // differs is the path in the name.
    QFile::copy(QStringLiteral(ORVESTA_SUPPORT_QUELLE "/gasstoerung.xsl"), anderswo.filePath("fremd.xsl"));
    orvesta::test::CLogMitschnitt log;
    QPointer<CGasXmlBericht> b = bericht();
    b->zeige_stoerungsbericht(stoerung("F5"), CQString(anderswo.filePath("fremd.xsl")), CQString());
    bool abgelehnt = false;
    // Any one log line is enough, and just the start of the message is compared.
    for (const QString& z : log.zeilen) abgelehnt |= z.contains(QStringLiteral("Konnte XSL-Vorlage"));
    EXPECT_TRUE(abgelehnt);
    delete b;
}

TEST_F(GasXmlBericht, SendenAnSchreibtDieStoerungUndSendet)
{
    vorlage("gasstoerung.xsl");
    QPointer<CGasXmlBericht> b = bericht();
    // The directive pair "automatische_aktion" = "senden_an" selects sending. The template name
    // stays empty, and the fourth argument is the mail text, which is taken over unchanged.
    b->zeige_bericht_mit_aktionen(stoerung("F6", netz()),
                                  {{CQString("automatische_aktion"), CQString("senden_an")}}, CQString(),
                                  CQString("Mein Text"), CQString());
    EXPECT_TRUE(gibt(".stoerungsbericht.xml"));
    // This action writes the fault itself and not the tags; the press mail below does the
    // opposite.
    EXPECT_FALSE(gibt(".bericht.xml"));
    ASSERT_TRUE(b);
    EXPECT_EQ(QString(b->gib_mailtext()), QStringLiteral("Mein Text"));
    // The send flag: the report went to the mailer, not to a viewer.
    EXPECT_TRUE(b->gib_mail());
    EXPECT_FALSE(b->gib_berichtsfenster());
    // The mail kind stays at none although the report is sent, so gib_mail and the mail kind have
    // to be asked separately.
    EXPECT_EQ(b->gib_gas_mailart(), CGasXmlBericht::MAIL_KEINE);
    delete b;
}

TEST_F(GasXmlBericht, PresseSchreibtDieTags)
{
    vorlage("gasstoerung.xsl");
    orvesta::test::CLogMitschnitt log;
    QPointer<CGasXmlBericht> b = bericht();
    // "<item>" separates list entries. A separator at the end opens no further entry, so
    // "a<item>b<item>" gives a and b, while one at the start leaves an empty first entry:
    // "<item>x" gives "" and x.
    const CBerichtDirektiven tags{{CQString("automatische_aktion"), CQString("senden_an_presse")},
                                  {CQString("liste"), CQString("a<item>b<item>")},
                                  {CQString("vorne"), CQString("<item>x")},
                                  {CQString("text"), CQString("x <&> y")},
                                  {CQString("kein name"), CQString("z")}};
    b->zeige_bericht_mit_aktionen(stoerung("F7", netz()), tags, CQString(), CQString(), CQString());
    ASSERT_TRUE(b);
    EXPECT_EQ(b->gib_gas_mailart(), CGasXmlBericht::MAIL_PRESSE);
    EXPECT_FALSE(gibt(".stoerungsbericht.xml"));
    const auto xml = lies_xml(pfad(QStringLiteral(".bericht.xml")));
    EXPECT_EQ(xml.count(QStringLiteral("!")), 0u) << alle(xml, "!").join(' ').toStdString();
    EXPECT_EQ(alle(xml, "VDN-Daten/Version"), QStringList{"VDN-2006-01-"});
    EXPECT_EQ(alle(xml, "VDN-Daten/Stoerungsdaten/automatische_aktion"), QStringList{"senden_an_presse"});
    EXPECT_EQ(alle(xml, "VDN-Daten/Stoerungsdaten/liste/item"), (QStringList{"a", "b"}));
    EXPECT_EQ(alle(xml, "VDN-Daten/Stoerungsdaten/vorne/item"), (QStringList{"", "x"}));
    // The value is read back through an XML reader, so it matches only if "<", "&" and ">" were
    // escaped when written.
    EXPECT_EQ(alle(xml, "VDN-Daten/Stoerungsdaten/text"), QStringList{"x <&> y"});
    // A key that is no element name would break the file: left out.
    bool gemeldet = false;
    for (const QString& z : log.zeilen) gemeldet |= z.contains(QStringLiteral("kein name"));
    EXPECT_TRUE(gemeldet);
    delete b;
}

TEST_F(GasXmlBericht, TagExportInNichtSchreibbareDateiWirft)
{
    QPointer<CGasXmlBericht> b = bericht();
    // The folder "fehlt" does not exist, so the file can't be opened. The caller gets an exception
    // and not just a log entry.
    EXPECT_THROW(b->exportiere_tags_xml({}, CQString(pfad(QStringLiteral("fehlt/x.xml"))), CQString()), CQFehler);
    delete b;
}

// Customer version 24: the customer mail writes no file, and its start is
// recorded as failed until the mail could start.
TEST_F(GasXmlBericht, KundenmailOhneDateienMitStatus)
{
    setze_kundenversion(24);
    schreibe("sbeginn_gasmailbody.txt", "$BETREFF[Beginn $e_gs_s_nummer]\nStörung $e_gs_s_nummer\n");
    CGasNetz* n = netz();
    for (bool gelingt : {true, false}) {
        fmailer.gelingt = gelingt;
        CGasStoerung* s = stoerung("F8", n);
        QPointer<CGasXmlBericht> b = bericht();
        // "huvanto_aktion" names the file with the mail body. "dummy" is passed as the template
        // name to show that no copy of it is made in this case.
        b->zeige_bericht_mit_aktionen(s,
                                      {{CQString("automatische_aktion"), CQString("smtp_beginn")},
                                       {CQString("huvanto_aktion"), CQString("sbeginn_gasmailbody.txt")}},
                                      CQString("dummy"), CQString(), CQString());
        EXPECT_FALSE(gibt(".bericht.xml"));
        EXPECT_FALSE(gibt(".stoerungsbericht.xml"));
        EXPECT_FALSE(gibt(".dummy"));
        ASSERT_TRUE(b);
        EXPECT_EQ(b->gib_gas_mailart(), CGasXmlBericht::MAIL_SMTP_BEGINN);
        // The status is the same whether or not the start worked; the difference is recorded in
        // the fault's column below.
        EXPECT_EQ(b->gib_mailstatus(), CGasXmlBericht::STATUS_GESTARTET);
        EXPECT_EQ(QString(s->gib_string(e_gs_s_email_beginn)),
                  gelingt ? QStringLiteral("Mailversand gestartet") : QStringLiteral("Start Mailversand fehlgeschlagen"));
        EXPECT_EQ(QString(b->gib_betreff()), QStringLiteral("Beginn F8"));
        EXPECT_EQ(QString(b->gib_mailtext()), QStringLiteral("Störung F8\n"));

        // The end arrives through the base's signal.
        emit b->mailrelay_signal(true);
        EXPECT_EQ(b->gib_mailstatus(), CGasXmlBericht::STATUS_BEENDET);
        // The true in the signal means failure, and the end text replaces the start text in the
        // same column.
        EXPECT_EQ(QString(s->gib_string(e_gs_s_email_beginn)), QStringLiteral("- fehlgeschlagen -"));
        // Its report object goes once the mail has ended.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // deleteLater takes effect only when its event is handled. No event loop runs here, so the
        // event is sent by name, and the QPointer then turns null.
        EXPECT_TRUE(b.isNull());
        delete b;
        // This state is static and outlives the report, so it is set back before the next round.
        CGMail::setze_versand_beendet(true);
    }
}

TEST_F(GasXmlBericht, MailstatusNurFuerKundenversion24)
{
    CGasStoerung* s = stoerung("F9");
    setze_kundenversion(1);
    QPointer<CGasXmlBericht> b = bericht();
    // The second argument tells a start (true) from an end (false). In edition 1 even an end
    // leaves the status alone.
    b->mailrelay_slot(false, false);
    EXPECT_EQ(b->gib_mailstatus(), CGasXmlBericht::STATUS_KEIN);

    setze_kundenversion(24);
    // A start while no mail was announced changes nothing; an end always
    // finishes, also without a fault.
    b->mailrelay_slot(false, true);
    EXPECT_EQ(b->gib_mailstatus(), CGasXmlBericht::STATUS_KEIN);
    b->mailrelay_slot(false, false);
    EXPECT_EQ(b->gib_mailstatus(), CGasXmlBericht::STATUS_BEENDET);
    // The fault was never handed to this report, so the end has nothing to write to.
    EXPECT_TRUE(QString(s->gib_string(e_gs_s_email_ende)).isEmpty());
    delete b;
}

}  // namespace
