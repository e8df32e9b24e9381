/*
 * Runs the template class against a temporary directory tree and compares its results, the files
 * it writes and its messages. Each test writes its input with schreibe, sets mode, directories or
 * names on fvorlage, calls one step of the class and reads the output back with lies. The tests
 * climb from single variables through logos and the line-wise copy to the whole preparation. The
 * root and document directories are process-wide settings, so they are redirected before each test
 * and put back afterwards.
 */
#include "evaluations/reports/xmlberichtvorlage.h"

#include "tests/support/logmitschnitt.h"

#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/steuer/verzeichnisse.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class XmlBerichtVorlage : public ::testing::Test {
protected:
    // The old directories must be read before the two setters overwrite them, since TearDown has
    // no other source for them. The output directory and the protocol page both lie under
    // "ausgabe", which therefore has to exist before a test writes there.
    void SetUp() override
    {
        ASSERT_TRUE(fverz.isValid());
        falt_root = gib_orvesta_root().absolutePath();
        falt_dokumente = gib_dokumente_dir().absolutePath();
        // mkpath also creates missing parents, so "root/support" yields "root" as well, which is
        // then used as the root directory.
        for (const char* d : {"root/support", "dokumente", "ausgabe"}) QDir(fverz.path()).mkpath(QString::fromLatin1(d));
        setze_orvesta_root(CQString(pfad("root")));
        setze_dokumente_dir(pfad("dokumente"));
        fvorlage.setze_verzeichnisse(pfad("ausgabe"), pfad("ausgabe"));
        fvorlage.setze_protokollseite(pfad("ausgabe/protokoll.html"));
    }
    void TearDown() override
    {
        setze_dokumente_dir(falt_dokumente);
        setze_orvesta_root(CQString(falt_root));
    }
    QString pfad(const QString& relativ) const { return fverz.path() + QLatin1Char('/') + relativ; }
    void schreibe(const QString& relativ, const QByteArray& inhalt) const
    {
        QFile datei(pfad(relativ));
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write(inhalt);
    }
    // A file that can't be opened gives "<fehlt>" instead of an empty array, so a comparison can
    // tell a missing file from an empty one.
    QByteArray lies(const QString& relativ) const
    {
        QFile datei(pfad(relativ));
        return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray("<fehlt>");
    }

    // Removes the whole tree when the fixture is destroyed, which is after TearDown has pointed
    // the global directories elsewhere.
    QTemporaryDir fverz;
    QString falt_root;
    QString falt_dokumente;
    CXmlBerichtVorlage fvorlage;
};

TEST_F(XmlBerichtVorlage, VariablesAreReplacedByTheirValues)
{
    const QString heute = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    struct Fall {
        int modus;
        QString xwdir;
        QString zeile;
        QString erwartet;
    };
    // A name is matched to its full length: "$datumX" stays as it is although "$datum" is known,
    // and so does a lone "$". In mode 0 a path starting with two separators gets backslashes
    // throughout, so "\\server\share/docs" becomes "\\server\share\docs\", while a drive path gets
    // forward slashes. Both end in a separator. In modes 1 and 2 the set directory doesn't show in
    // the result at all.
    const Fall faelle[] = {
        {0, "", "<p>$datum</p>", "<p>" + heute + "</p>"},
        {0, "", "$datum-$datum $datum", heute + "-" + heute + " " + heute},
        {0, "", "a $ b $-c $$", "a $ b $-c $$"},
        {0, "", "$unbekannt und $datumX", "$unbekannt und $datumX"},
        {0, "", "$PFAD/x", pfad("root") + "/x"},
        {0, "", "$IWDIR", gib_arbeitsverzeichnis_dir().absolutePath()},
        {0, "", "$absPath", QDir::current().absolutePath()},
        {0, "", "[$XWDIR]", "[]"},
        {0, "\\\\server\\share/docs", "$XWDIR", "\\\\server\\share\\docs\\"},
        {0, "//server/share", "$XWDIR", "\\\\server\\share\\"},
        {0, "C:\\Daten\\Docs", "$XWDIR", "C:/Daten/Docs/"},
        {1, "C:\\Daten", "$XWDIR", "./."},
        {2, "C:\\Daten", "$XWDIR", "./"},
        {0, "/srv/docs", "$XWDIR$XWDIR", "/srv/docs//srv/docs/"},
    };
    // One fvorlage serves all rows, so mode and directory are set again for each; otherwise a row
    // would inherit the values of the one before.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zeile.toStdString());
        fvorlage.setze_dateireferenz_modus(f.modus);
        fvorlage.setze_xwdir(f.xwdir);
        EXPECT_EQ(fvorlage.ersetze_variablen(f.zeile).toStdString(), f.erwartet.toStdString());
    }
}

TEST_F(XmlBerichtVorlage, LogoNamesAreMatchedWholeAndAttachedOnce)
{
    // The two files differ in content so that the copies checked below can't be mistaken for each
    // other.
    schreibe("dokumente/logo.png", "PNG1");
    schreibe("dokumente/logo2.png", "PNG2");
    // "$LOGO" before "$LOGO2" must not eat the start of the longer name.
    EXPECT_EQ(fvorlage.ersetze_variablen("<img src=\"$LOGO\"/><img src=\"$LOGO2\"/>$LOGO"),
              QStringLiteral("<img src=\"./logo.png\"/><img src=\"./logo2.png\"/>./logo.png"));
    // "$LOGO" occurs twice in the text, yet its file is listed once, in the order of first use.
    EXPECT_EQ(fvorlage.gib_anlagen(), QStringList({"./logo.png", "./logo2.png"}));
    // Copied into the output directory the reference points into.
    EXPECT_EQ(lies("ausgabe/logo.png"), QByteArray("PNG1"));
    EXPECT_EQ(lies("ausgabe/logo2.png"), QByteArray("PNG2"));
}

TEST_F(XmlBerichtVorlage, SecondLogoFallsBackToTheFirstAndHiddenModeUsesADot)
{
    // Only the first logo exists, and under its dotted name. In mode 1 both variables therefore
    // resolve to "./.logo.png", and the shared file appears once among the attachments.
    schreibe("dokumente/.logo.png", "PNG1");
    fvorlage.setze_dateireferenz_modus(1);
    EXPECT_EQ(fvorlage.ersetze_variablen("$LOGO2|$LOGO"), QStringLiteral("./.logo.png|./.logo.png"));
    EXPECT_EQ(fvorlage.gib_anlagen(), QStringList({"./.logo.png"}));
}

TEST_F(XmlBerichtVorlage, MissingLogoGivesTheNotFoundText)
{
    // The expected text goes through the same translation lookup, so the test holds with or
    // without a loaded translator. The text also lands in the attachment list in place of a file
    // name.
    const QString fehlt = QCoreApplication::translate("QObject", "Logo_Datei_nicht_vorhanden");
    EXPECT_EQ(fvorlage.gib_variablenwert("$LOGO2"), fehlt);
    EXPECT_EQ(fvorlage.gib_anlagen(), QStringList({fehlt}));
}

TEST_F(XmlBerichtVorlage, TemplateIsCopiedLineByLineWithVariablesReplaced)
{
    // The last line has no line break, but the copy ends with one: each line is written with its
    // own. The empty line and the unknown "$x" must survive unchanged.
    schreibe("vorlage.xsl", "<a>$XWDIR</a>\nohne Variablen\n\n<b>$ $x</b>");
    fvorlage.setze_xwdir("/srv/d");
    orvesta::test::CLogMitschnitt log;
    ASSERT_TRUE(fvorlage.kopiere_vorlage(pfad("vorlage.xsl"), pfad("ausgabe/.vorlage.xsl")));
    EXPECT_EQ(lies("ausgabe/.vorlage.xsl"), QByteArray("<a>/srv/d/</a>\nohne Variablen\n\n<b>$ $x</b>\n"));
    EXPECT_TRUE(log.zeilen.isEmpty()) << log.zeilen.join('\n').toStdString();
}

TEST_F(XmlBerichtVorlage, UnreadableTemplateOrTargetFailsWithMessages)
{
    // The last field is the path the message must name: the template in the first row, the target
    // in the second.
    struct Fall {
        QString vorlage;
        QString ziel;
        QString genannt;
    };
    schreibe("vorlage.xsl", "x\n");
    const Fall faelle[] = {
        {pfad("fehlt<&>.xsl"), pfad("ausgabe/.k.xsl"), pfad("fehlt<&>.xsl")},
        {pfad("vorlage.xsl"), pfad("nicht/da/.k.xsl"), pfad("nicht/da/.k.xsl")},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.genannt.toStdString());
        // The page is compared as a whole below, so text from the previous row must not be left in
        // it.
        QFile::remove(pfad("ausgabe/protokoll.html"));
        orvesta::test::CLogMitschnitt log;
        EXPECT_FALSE(fvorlage.kopiere_vorlage(f.vorlage, f.ziel));
        const QString meldung = QStringLiteral("Konnte Datei '%1' nicht oeffnen.").arg(f.genannt);
        // The log gets the path as it is, while the page shows "fehlt<&>.xsl" as
        // "fehlt&lt;&amp;&gt;.xsl".
        EXPECT_TRUE(log.zeilen.contains("ERROR|" + meldung)) << log.zeilen.join('\n').toStdString();
        // The page is HTML: the path goes in escaped.
        EXPECT_EQ(QString::fromUtf8(lies("ausgabe/protokoll.html")), meldung.toHtmlEscaped() + "<BR>");
    }
}

TEST_F(XmlBerichtVorlage, UnwritableProtocolPageStillCopiesTheTemplate)
{
    schreibe("vorlage.xsl", "$XWDIR\n");
    fvorlage.setze_xwdir("/d");
    // The folder "nicht/da" doesn't exist, so the page can't be opened. This costs a log entry but
    // must not change the result of the copy.
    fvorlage.setze_protokollseite(pfad("nicht/da/protokoll.html"));
    orvesta::test::CLogMitschnitt log;
    EXPECT_TRUE(fvorlage.kopiere_vorlage(pfad("vorlage.xsl"), pfad("ausgabe/.k.xsl")));
    EXPECT_EQ(lies("ausgabe/.k.xsl"), QByteArray("/d/\n"));
    EXPECT_TRUE(log.zeilen.contains("ERROR|Konnte Ausgabedatei '" + pfad("nicht/da/protokoll.html") + "' nicht oeffnen."));
    // A failed copy is still reported as failed without the page.
    EXPECT_FALSE(fvorlage.kopiere_vorlage(pfad("fehlt.xsl"), pfad("ausgabe/.k.xsl")));
}

TEST_F(XmlBerichtVorlage, PreparationSetsTheFileNames)
{
    schreibe("root/support/bericht.xsl", "<x>$XWDIR</x>\n");
    // Mode 2 turns "$XWDIR" into "./", which is what the copied template is checked for in each
    // row.
    fvorlage.setze_dateireferenz_modus(2);
    struct Fall {
        bool extern_;
        QString xml_name;
        QString xml;
        QString html;
    };
    // An empty name on entry gives dotted names for both files. With a name given, the HTML file
    // loses its dot, and the XML file loses it only with the external browser. The given text
    // itself doesn't survive; the full path replaces it.
    const Fall faelle[] = {
        {false, "", ".abw.xml", ".abw.html"},
        {true, "", ".abw.xml", ".abw.html"},
        {false, "gegeben", ".abw.xml", "abw.html"},
        {true, "gegeben", "abw.xml", "abw.html"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.xml.toStdString() + " " + std::to_string(f.extern_));
        fvorlage.setze_externer_browser(f.extern_);
        QString xml_name = f.xml_name;
        // Starts as the opposite of the expected value, so the check below passes only if the call
        // really wrote to it.
        bool extern_ = !f.extern_;
        // False means success here, the reverse of kopiere_vorlage, which returns true when it
        // worked.
        EXPECT_FALSE(fvorlage.bereite_vorlage_vor(extern_, "abw", "bericht.xsl", xml_name));
        EXPECT_EQ(extern_, f.extern_);
        EXPECT_EQ(xml_name, pfad("ausgabe/") + f.xml);
        EXPECT_EQ(fvorlage.gib_xml_datei(), pfad("ausgabe/") + f.xml);
        EXPECT_EQ(fvorlage.gib_html_datei(), pfad("ausgabe/") + f.html);
        EXPECT_EQ(fvorlage.gib_xsl_datei(), pfad("ausgabe/.bericht.xsl"));
        EXPECT_EQ(lies("ausgabe/.bericht.xsl"), QByteArray("<x>./</x>\n"));
    }
}

TEST_F(XmlBerichtVorlage, MissingTemplateFailsAndShowsTheErrorPage)
{
    QString gezeigt;
    // Stands in for the display of the error page and records which page it was asked to show.
    fvorlage.setze_fehleranzeige([&](const QString& seite) { gezeigt = seite; });
    orvesta::test::CLogMitschnitt log;
    bool extern_ = true;
    QString xml_name;
    EXPECT_TRUE(fvorlage.bereite_vorlage_vor(extern_, "abw", "gibtsnicht.xsl", xml_name));
    EXPECT_EQ(gezeigt, pfad("ausgabe/protokoll.html"));
    // The XML name is filled in even though the preparation failed.
    EXPECT_EQ(xml_name, pfad("ausgabe/.abw.xml"));
    // The message names the dotted target in the output directory, not the template that was
    // looked for.
    const QString meldung = QStringLiteral("Konnte XSL-Vorlage '%1' nicht generieren.").arg(pfad("ausgabe/.gibtsnicht.xsl"));
    EXPECT_TRUE(log.zeilen.contains("ERROR|" + meldung)) << log.zeilen.join('\n').toStdString();
    // Only the end is compared, because other messages may stand on the page before this one.
    EXPECT_TRUE(QString::fromUtf8(lies("ausgabe/protokoll.html")).endsWith(meldung.toHtmlEscaped() + "<BR>"));
}

}  // namespace
