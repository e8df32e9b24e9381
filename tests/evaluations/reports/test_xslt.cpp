/*
 * Runs XML files through XSLT style sheets with transformiere_xslt and checks the returned HTML
 * together with the errors logged on the way. Input comes from the kept test data, from the
 * shipped style sheets in "support", or from small XML files written to a temporary directory. The
 * function reports failure through an empty result and log lines, so the tests start a
 * CLogMitschnitt before the call they watch and filter its lines with fehlerzeilen.
 */
#include "evaluations/reports/xslt.h"

#include "tests/support/logmitschnitt.h"
#include "tests/support/testhilfen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString daten(const QString& name)
{
    return QString::fromStdString(
        orvesta::test::quellpfad(std::string("tests/evaluations/reports/daten/") + name.toStdString()));
}

// An unreadable file gives a null string, so a missing expectation file shows up as a mismatch
// with the HTML.
QString lies(const QString& pfad)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(datei.readAll());
}

// Keeps the order of logging, which the tests rely on when they look at the first and last error.
// The prefix is six characters long, so "ERROR|abc" becomes "abc".
QStringList fehlerzeilen(const orvesta::test::CLogMitschnitt& log)
{
    QStringList ergebnis;
    for (const QString& zeile : log.zeilen)
        if (zeile.startsWith(QStringLiteral("ERROR|"))) ergebnis << zeile.mid(6);
    return ergebnis;
}

}  // namespace

TEST(XsltTransformation, KeptXmlAndStylesheetGiveExpectedHtml)
{
    orvesta::test::CLogMitschnitt log;
    const QString html = transformiere_xslt(daten("bericht.xml"), daten("bericht.xsl"));
    // Both sides are trimmed, so a line break at the end of the kept file doesn't matter;
    // whitespace inside still does.
    EXPECT_EQ(html.trimmed().toStdString(), lies(daten("bericht.html")).trimmed().toStdString());
    // Both empty style elements closed, the one with content untouched.
    EXPECT_EQ(html.count(QStringLiteral("/* CSS */")), 2);
    EXPECT_TRUE(html.contains(QStringLiteral("<style type=\"text/css\">p{}</style>")));
    EXPECT_TRUE(fehlerzeilen(log).isEmpty()) << fehlerzeilen(log).join('\n').toStdString();
}

TEST(XsltTransformation, BrokenOrMissingStylesheetGivesEmptyResultAndNamesTheFile)
{
    // One sheet is present but faulty, the other doesn't exist. Both must end the same way: empty
    // result, engine message first, then the line naming the sheet.
    for (const QString& xsl : {daten("kaputt.xsl"), daten("fehlt.xsl")}) {
        SCOPED_TRACE(xsl.toStdString());
        orvesta::test::CLogMitschnitt log;
        EXPECT_TRUE(transformiere_xslt(daten("bericht.xml"), xsl).isEmpty());
        const QStringList fehler = fehlerzeilen(log);
        // Has to stop the test here, because last() must not be called on an empty list.
        ASSERT_FALSE(fehler.isEmpty());
        EXPECT_EQ(fehler.last(), QStringLiteral("XSLT: Fehler bei Ausführung von %1").arg(xsl));
        // The engine's own message came first, with the source location.
        ASSERT_GE(fehler.size(), 2) << fehler.join('\n').toStdString();
        EXPECT_TRUE(fehler.first().contains(QStringLiteral(" Datei: ")));
        EXPECT_TRUE(fehler.first().contains(QStringLiteral(" Zeile: ")));
    }
}

TEST(XsltTransformation, UnreadableXmlIsLoggedAndTheStylesheetStillRuns)
{
    // The null string stands for no input path at all; its message then has nothing between the
    // two spaces around the placeholder.
    for (const QString& xml : {daten("fehlt.xml"), QString()}) {
        SCOPED_TRACE(xml.toStdString());
        orvesta::test::CLogMitschnitt log;
        transformiere_xslt(xml, daten("ohne_fokus.xsl"));
        const QStringList fehler = fehlerzeilen(log);
        EXPECT_TRUE(fehler.contains(QStringLiteral("XSLT: Eingabe %1 nicht lesbar").arg(xml)))
            << fehler.join('\n').toStdString();
    }
}

// The shipped style sheet of the BNetzA files shows an answer's values
// under their names, without the SOAP envelope.
TEST(XsltTransformation, BnaSenderStylesheetShowsTheAnswersValues)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString xml = ordner.filePath(QStringLiteral("Webclient_Response.xml"));
    QFile datei(xml);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
                "<RueckgabeStatusResponse xmlns=\"http://www.bundesnetzagentur.de/\"><RueckgabeStatusResult>"
                "<Meldungscode>0</Meldungscode><Status>Übertragung vollständig</Status>"
                "<Daten><AnzahlUnterbrechungen>12</AnzahlUnterbrechungen></Daten>"
                "</RueckgabeStatusResult></RueckgabeStatusResponse></soap:Body></soap:Envelope>\n");
    // Closing flushes the buffered text to disk. The transformation opens the file by its name and
    // could otherwise read it empty or cut short.
    datei.close();
    orvesta::test::CLogMitschnitt log;
    const QString html = transformiere_xslt(
        xml, QString::fromStdString(orvesta::test::quellpfad("support/bna_sender.xsl")));
    EXPECT_TRUE(fehlerzeilen(log).isEmpty()) << fehlerzeilen(log).join('\n').toStdString();
    // The literals hold UTF-8 bytes, so they are decoded explicitly before the search; the umlauts
    // in the status text would not match otherwise. The headings prove that element names become
    // labels, and "12" that the nested values are reached too.
    for (const char* teil : {"RueckgabeStatusResult", "<th>Status</th>", "Übertragung vollständig",
                             "<th>AnzahlUnterbrechungen</th>", "<td>12</td>", "charset=utf-8"})
        EXPECT_TRUE(html.contains(QString::fromUtf8(teil))) << teil << "\n" << html.toStdString();
    // The envelope's element name must not leak into the page, although it is the root of the
    // input.
    EXPECT_FALSE(html.contains(QStringLiteral("Envelope")));
}

// Runs the same input through the same sheet twice, so the parameter is the sole difference
// between the two results.
TEST(XsltTransformation, BoundParameterReachesTheStylesheetAndAnUnboundOneKeepsItsDefault)
{
    QTemporaryDir verz;
    ASSERT_TRUE(verz.isValid());
    const QString xml = verz.filePath(QStringLiteral("b.xml"));
    QFile x(xml);
    ASSERT_TRUE(x.open(QIODevice::WriteOnly));
    x.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?><WASSER_Daten><a>1</a></WASSER_Daten>\n");
    // As above, the text must be on disk before the file is opened by name.
    x.close();
    // The shipped water fault report names its editor.
    const QString xsl = QString::fromStdString(orvesta::test::quellpfad("support/wasserstoerung.xsl"));
    // Without a binding the name must be absent. This shows that it comes neither from the sheet
    // nor from the XML, so finding it in the second run proves that the parameter arrived.
    EXPECT_FALSE(transformiere_xslt(xml, xsl).contains(QStringLiteral("Jana Jäger")));
    const QString html = transformiere_xslt(xml, xsl, {{QStringLiteral("bearbeiter"), QStringLiteral("Jana Jäger")}});
    EXPECT_TRUE(html.contains(QStringLiteral("Jana Jäger"))) << html.toStdString();
}
