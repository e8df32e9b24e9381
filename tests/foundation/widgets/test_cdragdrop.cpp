/*
 * Checks how dropped files, mails and attachments turn into file paths. A drop runs in fixed
 * steps: the drag enter event decides whether the data is accepted, the drop event takes it, and
 * then action_dropXMLFile() and action_dropFile() fetch the XML files and the others, whose paths
 * the getters return. Files from a file manager keep their path, while mail contents are first
 * written to the temporary folder. Outlook items without contents go through a replaceable mail
 * bridge, for which a recording one stands in. The remaining tests cover the descriptor that lists
 * file names and the cleaning of such names.
 */
#include "foundation/widgets/cdragdrop.h"

#include "tests/support/testhilfen.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QRegularExpression>
#include <QUrl>

#include <memory>
#include <vector>

namespace {

// Temporary files of the drops go into a folder of the test.
class DragDrop : public orvesta::test::ImTempVerzeichnis {
protected:
    void SetUp() override
    {
        falt_tmp = qgetenv("TMPDIR");
        // The path is relative, so the working directory has to be the folder behind fverz;
        // otherwise the next line names a different one.
        QDir().mkdir("tmp");
        ftmp = QDir(fverz.qpfad("tmp")).absolutePath();
        // Qt takes its temporary folder from TMPDIR on Unix, which sends the files written by a
        // drop into the test's folder.
        qputenv("TMPDIR", ftmp.toUtf8());
    }
    void TearDown() override
    {
        // qgetenv() gives an empty result for a variable that is not set, so in that case it is
        // removed again.
        if (falt_tmp.isEmpty()) qunsetenv("TMPDIR");
        else qputenv("TMPDIR", falt_tmp);
    }

    QString datei(const QString& name, const QByteArray& inhalt = "x")
    {
        orvesta::test::schreibe_datei(fverz.pfad(name.toStdString()), inhalt.toStdString());
        return fverz.qpfad(name);
    }

    static std::unique_ptr<QMimeData> dateien(const QStringList& pfade)
    {
        auto daten = std::make_unique<QMimeData>();
        QList<QUrl> urls;
        for (const QString& p : pfade) urls << QUrl::fromLocalFile(p);
        daten->setUrls(urls);
        return daten;
    }

    static bool betrete(CDragDrop& dd, const QMimeData* daten)
    {
        // The event only points to the data, so the caller has to keep it alive through the call.
        QDragEnterEvent ereignis(QPoint(1, 1), Qt::CopyAction, daten, Qt::LeftButton,
                                 Qt::NoModifier);
        return dd.action_dragEnterEvent(&ereignis);
    }

    static bool lasse_fallen(CDragDrop& dd, const QMimeData* daten)
    {
        QDropEvent ereignis(QPointF(1, 1), Qt::CopyAction, daten, Qt::LeftButton, Qt::NoModifier);
        return dd.action_dropEvent(&ereignis);
    }

    QStringList temporaere_dateien() const
    {
        // Hidden files are listed too, so a stray temporary file cannot go unnoticed.
        return QDir(ftmp).entryList(QDir::Files | QDir::Hidden);
    }

    QString ftmp;
    QByteArray falt_tmp;
};

TEST_F(DragDrop, XmlAusDemDateimanager)
{
    const QString xml = datei("Netz.XML");
    CDragDrop dd;
    dd.setze_xml_drop(true);
    auto daten = dateien({xml});
    ASSERT_TRUE(betrete(dd, daten.get()));
    EXPECT_TRUE(dd.gib_bFileName());
    ASSERT_TRUE(lasse_fallen(dd, daten.get()));
    // The XML file belongs to the other list, so nothing is left to fetch here.
    EXPECT_FALSE(dd.action_dropFile());
    ASSERT_TRUE(dd.action_dropXMLFile());
    EXPECT_EQ(dd.gib_xml_dateien(), QStringList{xml});
    EXPECT_FALSE(dd.gib_bFileContents());
    // The dropped file is used where it is, without a temporary copy.
    EXPECT_TRUE(temporaere_dateien().isEmpty());
}

TEST_F(DragDrop, EndungenDerDateiDrops)
{
    const QString txt = datei("liste.txt");
    struct Fall {
        bool xml;
        bool datei;
        QStringList endungen;
        bool angenommen;
    };
    // One matching ending in the list is enough, and an empty list lets every ending through. With
    // XML drops alone a text file is refused.
    for (const Fall& f : std::vector<Fall>{{true, false, {}, false},
                                           {false, true, {"pdf"}, false},
                                           {false, true, {"pdf", "txt"}, true},
                                           {true, true, {}, true}}) {
        CDragDrop dd;
        dd.setze_xml_drop(f.xml);
        dd.setze_datei_drop(f.datei);
        dd.setze_endungen(f.endungen);
        auto daten = dateien({txt});
        EXPECT_EQ(betrete(dd, daten.get()), f.angenommen) << f.endungen.join(",").toStdString();
    }
    CDragDrop beide;
    beide.setze_xml_drop(true);
    beide.setze_datei_drop(true);
    const QString xml = datei("a.xml");
    // A mixed drop is split: the XML file goes to one list and the text file to the other.
    auto daten = dateien({xml, txt});
    ASSERT_TRUE(betrete(beide, daten.get()));
    ASSERT_TRUE(lasse_fallen(beide, daten.get()));
    ASSERT_TRUE(beide.action_dropXMLFile());
    EXPECT_EQ(beide.gib_xml_dateien(), QStringList{xml});
    ASSERT_TRUE(beide.action_dropFile());
    EXPECT_EQ(beide.gib_dateien(), QStringList{txt});
}

TEST_F(DragDrop, ZweiterDragWartetAufAbholung)
{
    const QString xml = datei("a.xml");
    CDragDrop dd;
    dd.setze_xml_drop(true);
    auto daten = dateien({xml});
    ASSERT_TRUE(betrete(dd, daten.get()));
    ASSERT_TRUE(lasse_fallen(dd, daten.get()));
    // The first drop has not been fetched yet; a new drag would overwrite it and is refused until
    // action_dropXMLFile() has run.
    EXPECT_FALSE(betrete(dd, daten.get()));
    EXPECT_TRUE(dd.action_dropXMLFile());
    EXPECT_TRUE(betrete(dd, daten.get()));
}

// The subject holds both kinds of slash and continues on a second line, and the body looks like
// XML, which must not make the mail an XML file.
const QByteArray mail =
    "From: leitstelle@example.org\r\nSubject: Netz/Stoerung ..\\14.05.\r\n"
    " Nachtrag\r\nContent-Type: text/plain\r\n\r\n<?xml version=\"1.0\"?><a/>\r\n";

TEST_F(DragDrop, MailWirdEmlDatei)
{
    CDragDrop dd;
    dd.setze_xml_drop(true);
    dd.setze_datei_drop(true);
    QMimeData daten;
    daten.setData(MIME_MAIL, mail);
    ASSERT_TRUE(betrete(dd, &daten));
    EXPECT_TRUE(dd.gib_bFileContents());
    ASSERT_TRUE(lasse_fallen(dd, &daten));
    EXPECT_FALSE(dd.action_dropXMLFile());
    ASSERT_TRUE(dd.action_dropFile());
    ASSERT_EQ(dd.gib_dateien().size(), 1);
    const QFileInfo info(dd.gib_dateien().first());
    EXPECT_EQ(info.absolutePath(), ftmp);
    // Both slashes become underscores and the folded line is joined with one blank. The six free
    // characters are the unique part of the temporary name.
    EXPECT_TRUE(QRegularExpression("^Netz_Stoerung .._14.05. Nachtrag_.{6}\\.eml$")
                    .match(info.fileName())
                    .hasMatch())
        << info.fileName().toStdString();
    // The mail is written byte for byte, including its CRLF line ends.
    EXPECT_EQ(QByteArray::fromStdString(orvesta::test::lese_datei(info.filePath().toStdString())),
              mail);
    EXPECT_TRUE(dd.gib_bFileContents());

    // a mail is no XML file: with XML drops alone it is refused
    CDragDrop nur_xml;
    nur_xml.setze_xml_drop(true);
    EXPECT_FALSE(betrete(nur_xml, &daten));
}

TEST_F(DragDrop, MozillaAnlageWirdKopiert)
{
    const QString xml = datei("Netz.XML", "<?xml version=\"1.0\"?><netz/>\n");
    const QString pdf = datei("bericht.pdf");
    auto daten = dateien({xml, pdf});
    // This format beside the file URLs marks the drop as coming from a mail program, so the file
    // is copied instead of used in place.
    daten->setData(MIME_MOZILLA_URL, "imap://server/INBOX");
    CDragDrop dd;
    dd.setze_xml_drop(true);
    dd.setze_datei_drop(true);
    ASSERT_TRUE(betrete(dd, daten.get()));
    ASSERT_TRUE(lasse_fallen(dd, daten.get()));
    // Only the XML attachment comes through; the PDF beside it is not delivered.
    EXPECT_FALSE(dd.action_dropFile());
    ASSERT_TRUE(dd.action_dropXMLFile());
    ASSERT_EQ(dd.gib_xml_dateien().size(), 1);
    const QFileInfo kopie(dd.gib_xml_dateien().first());
    // The copy has its name and ending in lower case, followed by an underscore and a unique part.
    EXPECT_TRUE(kopie.fileName().startsWith("netz_")) << kopie.fileName().toStdString();
    EXPECT_TRUE(kopie.fileName().endsWith(".xml"));
    EXPECT_EQ(kopie.absolutePath(), ftmp);
    EXPECT_EQ(orvesta::test::lese_datei(kopie.filePath().toStdString()),
              "<?xml version=\"1.0\"?><netz/>\n");
    EXPECT_TRUE(dd.gib_bFileContents());
}

// Notes its calls as "folder|name" and reports success without writing a file, so the paths it
// returns are only names.
class AufzeichnendeAblage : public CMailAblage {
public:
    QStringList speichere_explorer_msg(const QString& verzeichnis, const QString& name) override
    {
        explorer << verzeichnis + "|" + name;
        return {verzeichnis + "/Betreff.msg"};
    }
    bool speichere_anlage_msg(const QString& verzeichnis, const QString& name) override
    {
        anlagen << verzeichnis + "|" + name;
        return true;
    }
    QStringList explorer;
    QStringList anlagen;
};

TEST_F(DragDrop, OhneInhaltFragtDieMailablage)
{
    AufzeichnendeAblage ablage;
    // The bridge is a local object, so the global pointer to it must be replaced before the test
    // ends.
    CMailAblage* alt = setze_mail_ablage(&ablage);

    // Outlook items: the mail program once per drop
    QMimeData mails;
    mails.setData(MIME_OUTLOOK_FILECONTENTS, QByteArray());
    mails.setData(MIME_QT_FILEGROUPDESCRIPTOR,
                  CQWinMime::baue_deskriptor({"Eins.msg", "Zwei.msg"}));
    // The drag context is what sets mail items apart from the attachments below, which lack it and
    // are saved by name.
    mails.setData(MIME_QT_DRAGCONTEXT, "x");
    CDragDrop dd;
    dd.setze_datei_drop(true);
    ASSERT_TRUE(betrete(dd, &mails));
    ASSERT_TRUE(lasse_fallen(dd, &mails));
    ASSERT_TRUE(dd.action_dropFile());
    // Two items, but one call: the mail program saves its whole selection at once.
    EXPECT_EQ(ablage.explorer, QStringList{ftmp + "|wurst"});
    EXPECT_EQ(dd.gib_dateien(), QStringList{ftmp + "/Betreff.msg"});

    // attached mails by name; only ".msg", and only the plain name
    QMimeData anlagen;
    anlagen.setData(MIME_OUTLOOK_FILECONTENTS, QByteArray());
    anlagen.setData(MIME_QT_FILEGROUPDESCRIPTOR,
                    CQWinMime::baue_deskriptor({"..\\..\\x.msg", "Y.MSG"}));
    CDragDrop dd2;
    dd2.setze_datei_drop(true);
    ASSERT_TRUE(betrete(dd2, &anlagen));
    ASSERT_TRUE(lasse_fallen(dd2, &anlagen));
    ASSERT_TRUE(dd2.action_dropFile());
    // The folders in front of x.msg are dropped, and Y.MSG is left out because the ending is
    // compared with its case.
    EXPECT_EQ(ablage.anlagen, QStringList{ftmp + "|x.msg"});
    EXPECT_EQ(dd2.gib_dateien(), QStringList{ftmp + "/x.msg"});

    // without a mail bridge nothing is saved
    setze_mail_ablage(nullptr);
    CDragDrop dd3;
    dd3.setze_datei_drop(true);
    ASSERT_TRUE(betrete(dd3, &mails));
    ASSERT_TRUE(lasse_fallen(dd3, &mails));
    // Without a bridge the drop is still accepted; only the fetching comes back empty-handed.
    EXPECT_FALSE(dd3.action_dropFile());
    setze_mail_ablage(alt);
}

TEST(CQWinMime, NummerierungUndDeskriptor)
{
    CQWinMime* mime = CQWinMime::gib_instanz();
    QMimeData daten;
    daten.setData(MIME_MAIL, "Subject: Test\r\n\r\nText");
    EXPECT_EQ(mime->mimeForFormat(MIME_MAIL), MIME_OUTLOOK_FILECONTENTS);
    EXPECT_EQ(mime->mimeForFormat("text/plain"), "");
    EXPECT_TRUE(mime->canConvertToMime(MIME_OUTLOOK_RENPRIVATEITEM, &daten));
    EXPECT_FALSE(mime->canConvertFromMime(MIME_MAIL, &daten));
    EXPECT_TRUE(mime->formatsForMime(MIME_MAIL, &daten).isEmpty());

    const QByteArray deskriptor = mime->lese_format(&daten, MIME_QT_FILEGROUPDESCRIPTOR);
    // Four bytes for the count and 332 for the single entry. The name starts 72 bytes into the
    // entry, and the length 9 includes the null at the end of "Test.eml".
    ASSERT_EQ(deskriptor.size(), 4 + 332);
    EXPECT_EQ(deskriptor.mid(4 + 72, 9), QByteArray("Test.eml\0", 9));
    EXPECT_EQ(mime->lese_format(&daten, MIME_OUTLOOK_FILECONTENTS), "Subject: Test\r\n\r\nText");
    // Each read of the contents moves on to the next element. There is only one, so the second
    // read is empty and the count starts again at 0, after which the contents can be read once
    // more. Reading the descriptor also sets it back to 0.
    EXPECT_TRUE(mime->lese_format(&daten, MIME_OUTLOOK_FILECONTENTS).isEmpty());
    EXPECT_EQ(mime->gib_naechstes_element(), 0);
    EXPECT_FALSE(mime->lese_format(&daten, MIME_OUTLOOK_FILECONTENTS).isEmpty());
    mime->lese_format(&daten, MIME_QT_FILEGROUPDESCRIPTOR);
    EXPECT_EQ(mime->gib_naechstes_element(), 0);

    EXPECT_EQ(CQWinMime::mail_name("X: y\r\n\r\n"), "mail.eml");
    // Slashes become underscores and the dots in front are removed, so "../../.bashrc" ends up as
    // a plain visible file name.
    EXPECT_EQ(CQWinMime::mail_name("Subject: ../../.bashrc\r\n\r\n"), "_.._.bashrc.eml");
}

TEST(CQWinMime, DeskriptorMitZuWenigDaten)
{
    QByteArray deskriptor = CQWinMime::baue_deskriptor({"a.xml", "b.pdf", "c.txt"});
    EXPECT_EQ(CQWinMime::lese_deskriptor(deskriptor), (QStringList{"a.xml", "b.pdf", "c.txt"}));
    // Three entries take 4 + 3 * 332 = 1000 bytes. 900 remain, so the third entry, which starts at
    // 668, is incomplete and is dropped as a whole.
    deskriptor.chop(100);  // the last name field is cut
    EXPECT_EQ(CQWinMime::lese_deskriptor(deskriptor), (QStringList{"a.xml", "b.pdf"}));
    QByteArray riesig = deskriptor;
    // Makes the little-endian count 2147483647. The reader has to go by the bytes present and
    // still find two entries.
    riesig[0] = '\xff';
    riesig[1] = '\xff';
    riesig[2] = '\xff';
    riesig[3] = '\x7f';
    EXPECT_EQ(CQWinMime::lese_deskriptor(riesig).size(), 2);
    EXPECT_TRUE(CQWinMime::lese_deskriptor("abcd").isEmpty());
}

TEST(DropNamen, NurDerDateiname)
{
    struct Fall {
        const char* name;
        const char* sicher;
    };
    // Backslashes separate folders on every platform, control characters are removed, and a name
    // whose last part is ".." becomes empty.
    for (const Fall& f : std::vector<Fall>{{"bericht.pdf", "bericht.pdf"},
                                           {"..\\..\\evil.xml", "evil.xml"},
                                           {"/etc/passwd", "passwd"},
                                           {"a/../..", ""},
                                           {"..", ""},
                                           {"Zeile\nzwei.txt", "Zeilezwei.txt"}}) {
        EXPECT_EQ(sicherer_dateiname(QString::fromUtf8(f.name)), QString::fromUtf8(f.sicher))
            << f.name;
    }
    // The path is resolved before the comparison, so ".." cannot lead out. A folder that merely
    // begins with the same letters, such as /tmp/xy, is not inside, nor is the folder itself.
    EXPECT_TRUE(liegt_in_verzeichnis("/tmp/x/a_XXXXXX.xml", "/tmp/x"));
    EXPECT_FALSE(liegt_in_verzeichnis("/tmp/x/../y.xml", "/tmp/x"));
    EXPECT_FALSE(liegt_in_verzeichnis("/tmp/xy/a.xml", "/tmp/x"));
    EXPECT_FALSE(liegt_in_verzeichnis("/tmp/x/", "/tmp/x"));
}

}  // namespace
