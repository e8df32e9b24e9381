// The MIME mail file: its structure read back by Python's email parser,
// base64 lines, entities, hostile header fields and bad attachments.
#include "evaluations/cemlmail.h"
#include "evaluations/mimetext.h"

#include "foundation/gui/covmisc.h"
#include "tests/support/testhilfen.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

using namespace orvesta::test;

namespace {

// Parses the file strictly and prints its structure as JSON: the headers,
// defects and for every leaf part its type, charset, file name and decoded
// content (base64 of the bytes).
const char* const PARSER = R"(
import base64, email, json, sys
from email import policy
raw = open(sys.argv[1], 'rb').read()
msg = email.message_from_bytes(raw, policy=policy.default)
def defekte(m):
    d = [type(x).__name__ for x in m.defects]
    if m.is_multipart():
        for p in m.iter_parts(): d += defekte(p)
    return d
teile = []
for p in msg.walk():
    if p.is_multipart(): continue
    teile.append({'typ': p.get_content_type(), 'charset': p.get_content_charset() or '',
                  'datei': p.get_filename() or '',
                  'daten': base64.b64encode(p.get_payload(decode=True) or b'').decode()})
print(json.dumps({'subject': str(msg['subject'] or ''), 'from': str(msg['from'] or ''),
                  'to': str(msg['to'] or ''), 'typ': msg.get_content_type(),
                  'anzahl_from': len(msg.get_all('from', [])), 'anzahl_to': len(msg.get_all('to', [])),
                  'defekte': defekte(msg), 'teile': teile}))
)";

// Runs PARSER with python3 -c, so the path arrives in the script as sys.argv[1]. On failure it
// records a test failure and returns an empty object; the caller carries on and its own checks
// then see zeros and empty strings.
QJsonObject lies_mit_python(const QString& pfad)
{
    QProcess p;
    p.start(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromLatin1(PARSER), pfad});
    // waitForFinished also returns false when python3 could not be started, so this one condition
    // covers a missing interpreter, a run longer than 20 seconds and a script that ended with an
    // error code.
    if (!p.waitForFinished(20000) || p.exitCode() != 0) {
        ADD_FAILURE() << "python3: " << p.readAllStandardError().toStdString();
        return {};
    }
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

// Undoes the base64 that PARSER puts around each decoded payload. JSON strings cannot carry
// arbitrary bytes, so the content travels as ASCII, and toLatin1 loses nothing here.
QByteArray daten(const QJsonObject& teil)
{
    return QByteArray::fromBase64(teil.value(QStringLiteral("daten")).toString().toLatin1());
}

// Points the program's working directory at the temporary directory, because the tests pass bare
// names such as "bericht.eml" to schreibe_eml and look for the result there. The working directory
// is shared state, so TearDown puts the old one back for later tests.
class EmlMail : public ImTempVerzeichnis {
protected:
    void SetUp() override
    {
        // Must be read before the next line replaces it, otherwise TearDown would restore the
        // temporary directory.
        falt = gib_arbeitsverzeichnis_dir().absolutePath();
        setze_arbeitsverzeichnis(CQString(fverz.qpfad()));
    }
    void TearDown() override { setze_arbeitsverzeichnis(CQString(falt)); }
    QString falt;
};

}  // namespace

TEST_F(EmlMail, NurTextIstEinTeiligUndQuotedPrintable)
{
    // Each piece of the text strains the encoding: ä needs escaping, the literal "=E4" must become
    // "=3DE4" or it would be read back as ä, and the second line of 13 + 90 = 103 characters
    // exceeds the 76 allowed and needs a soft break.
    const QString text = QStringLiteral("Zeile mit Umlaut ä und =E4 Zeichen\r\nzweite Zeile ") +
                         QString(90, QLatin1Char('x'));
    CEMLMail mail(CQString("leitstelle@example.org"), CQString("netz@example.org"), CQString("Störung 7"),
                  CQString(text));
    const QString pfad = mail.schreibe_eml(CQString("bericht.eml"));
    EXPECT_EQ(pfad, fverz.qpfad("bericht.eml"));
    EXPECT_FALSE(mail.gib_fehler());
    const QByteArray roh = [&] {
        QFile f(pfad);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    EXPECT_FALSE(roh.startsWith("From:\r\n"));
    EXPECT_TRUE(roh.contains("To: netz@example.org\r\n"));
    EXPECT_FALSE(roh.contains("charset=utf8"));
    const QJsonObject m = lies_mit_python(pfad);
    EXPECT_EQ(m.value("defekte").toArray().size(), 0) << QJsonDocument(m).toJson().toStdString();
    // Headers are counted with get_all because a plain lookup of msg['from'] would hide a
    // duplicate.
    EXPECT_EQ(m.value("anzahl_from").toInt(), 1);
    EXPECT_EQ(m.value("anzahl_to").toInt(), 1);
    EXPECT_EQ(m.value("subject").toString(), QStringLiteral("Störung 7"));
    // Without HTML and attachments the message is no container, so walk() in PARSER yields the
    // message itself as the single leaf part.
    EXPECT_EQ(m.value("typ").toString(), QStringLiteral("text/plain"));
    const QJsonArray teile = m.value("teile").toArray();
    ASSERT_EQ(teile.size(), 1);
    EXPECT_EQ(teile[0].toObject().value("charset").toString(), QStringLiteral("iso-8859-1"));
    // The decoded text is the text itself (quoted-printable really applied;
    // the parser gives line ends as LF).
    const QString erwartet = QStringLiteral("Zeile mit Umlaut ä und =E4 Zeichen\nzweite Zeile ") +
                             QString(90, QLatin1Char('x')) + QStringLiteral("\n\n");
    // Decoded as Latin-1 to match the charset checked above, where ä is the single byte E4. The
    // text passed in has no line end of its own; the two at the end of the expected value are
    // added when the mail is written.
    QString gelesen = QString::fromLatin1(daten(teile[0].toObject()));
    gelesen.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    EXPECT_EQ(gelesen.toStdString(), erwartet.toStdString());
}

TEST_F(EmlMail, HtmlUndAnlagenWerdenGelesenWieGeschrieben)
{
    QByteArray binaer;
    // 58 bytes are one more than the 57 that fill a 76 character base64 line. The values wrap at
    // 256, so they include a zero byte (i = 0), a line feed (i = 38: 266 - 256 = 10) and bytes
    // above 127, which any text handling of the attachment would damage.
    for (int i = 0; i < 58; ++i) binaer.append(static_cast<char>(i * 7));
    {
        // The inner block closes the file, and so flushes it, before the mail reads it. The
        // leading dot of the name is expected to be gone in the mail.
        QFile f(fverz.qpfad(".anlage.bin"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(binaer);
    }
    {
        QFile f(fverz.qpfad("Prüfbericht 1.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // 114 bytes are exactly two full base64 lines (2 * 57), the case without padding. The name
        // adds an umlaut and a space to be carried through the file name parameter.
        f.write(QByteArray(114, 'a'));
    }
    CEMLMail mail(CQString("a@example.org"), CQString(""), CQString("Bericht"), CQString("Text"));
    mail.setze_html_text(CQString(QStringLiteral("<p>ö ß § ") + QChar(0x2610) + QStringLiteral(" € x</p>")));
    // Covers a bare name found through the working directory, an empty entry and a full path. The
    // empty entry must neither fail the mail nor create a part, hence four leaf parts below: text,
    // HTML and two attachments.
    mail.setze_anlagen({QStringLiteral(".anlage.bin"), QString(), fverz.qpfad("Prüfbericht 1.txt")});
    const QString pfad = mail.schreibe_eml(CQString("m.eml"));
    ASSERT_FALSE(mail.gib_fehler()) << mail.gib_fehlertext().toStdString();

    const QJsonObject m = lies_mit_python(pfad);
    EXPECT_EQ(m.value("defekte").toArray().size(), 0) << QJsonDocument(m).toJson().toStdString();
    EXPECT_EQ(m.value("typ").toString(), QStringLiteral("multipart/mixed"));
    EXPECT_EQ(m.value("to").toString(), QString());
    const QJsonArray teile = m.value("teile").toArray();
    ASSERT_EQ(teile.size(), 4);
    EXPECT_EQ(teile[0].toObject().value("typ").toString(), QStringLiteral("text/plain"));
    EXPECT_EQ(teile[1].toObject().value("typ").toString(), QStringLiteral("text/html"));
    EXPECT_EQ(teile[1].toObject().value("charset").toString(), QStringLiteral("utf-8"));
    // Characters with a Latin-1 entity are written by name and U+2610 as its decimal number 9744,
    // while the euro sign stays as UTF-8.
    EXPECT_EQ(QString::fromUtf8(daten(teile[1].toObject())),
              QStringLiteral("<p>&ouml; &szlig; &sect; &#9744; € x</p>"));
    EXPECT_EQ(teile[2].toObject().value("datei").toString(), QStringLiteral("anlage.bin"));
    EXPECT_EQ(daten(teile[2].toObject()), binaer);
    EXPECT_EQ(teile[3].toObject().value("datei").toString(), QStringLiteral("Prüfbericht 1.txt"));
    EXPECT_EQ(daten(teile[3].toObject()), QByteArray(114, 'a'));
}

// With HTML but no attachments the outermost type is multipart/alternative instead of
// multipart/mixed. The empty plain text still gets its own part, so two parts are expected.
TEST_F(EmlMail, HtmlOhneAnlagenIstAlternative)
{
    CEMLMail mail(CQString("a@example.org"), CQString("b@example.org"), CQString("B"), CQString(""));
    mail.setze_html_text(CQString("<b>x</b>"));
    const QString pfad = mail.schreibe_eml(CQString("alt.eml"));
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray roh = f.readAll();
    EXPECT_FALSE(roh.contains("000_Part_mailpi"));
    const QJsonObject m = lies_mit_python(pfad);
    EXPECT_EQ(m.value("defekte").toArray().size(), 0) << QJsonDocument(m).toJson().toStdString();
    EXPECT_EQ(m.value("typ").toString(), QStringLiteral("multipart/alternative"));
    EXPECT_EQ(m.value("teile").toArray().size(), 2);
}

TEST(MimeText, Base64ZeilenSindVollstaendigGepolstert)
{
    // Pairs an input length with the expected line lengths without line ends. 57 bytes give 57 / 3
    // * 4 = 76 characters; with 58 the one remaining byte becomes a padded group of 4 on a second
    // line.
    struct Fall {
        int laenge;
        std::vector<int> zeilen;
    };
    for (const Fall& f : std::vector<Fall>{{0, {}}, {1, {4}}, {56, {76}}, {57, {76}}, {58, {76, 4}},
                                           {114, {76, 76}}, {115, {76, 76, 4}}}) {
        const QByteArray ein(f.laenge, 'z');
        const QByteArray aus = mime::base64_zeilen(ein);
        std::vector<int> laengen;
        // Splitting after the last line end leaves an empty piece, which is not counted as a line.
        for (const QByteArray& z : aus.split('\n'))
            if (!z.isEmpty()) laengen.push_back(z.endsWith('\r') ? z.size() - 1 : z.size());
        EXPECT_EQ(laengen, f.zeilen) << f.laenge;
        // Strict decoding returns an empty array on any foreign character. As just CRLF pairs are
        // removed first, a line ended by LF alone fails here, which the length check above would
        // not notice.
        EXPECT_EQ(QByteArray::fromBase64(QByteArray(aus).replace("\r\n", ""), QByteArray::AbortOnBase64DecodingErrors),
                  ein);
    }
}

TEST_F(EmlMail, ZeilenumbruchInKopffeldernWirdAbgelehnt)
{
    // The first case thus starts with an older x.eml already in the target directory.
    QFile alt(fverz.qpfad("x.eml"));
    ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
    alt.write("alt");
    alt.close();
    struct Fall {
        const char* absender;
        const char* empfaenger;
        const char* betreff;
    };
    // A CRLF and a bare LF would each start an additional Bcc header. The double CRLF in the
    // subject would end the header block and turn the rest into body text.
    for (const Fall& f : std::vector<Fall>{{"a@example.org\r\nBcc: x@example.org", "b@example.org", "B"},
                                           {"a@example.org", "b@example.org\nBcc: x@example.org", "B"},
                                           {"a@example.org", "b@example.org", "B\r\n\r\nuntergeschoben"}}) {
        CEMLMail mail(CQString(f.absender), CQString(f.empfaenger), CQString(f.betreff), CQString("T"));
        const QString pfad = mail.schreibe_eml(CQString("x.eml"));
        EXPECT_TRUE(mail.gib_fehler()) << f.betreff;
        EXPECT_FALSE(QFile::exists(pfad));
    }
}

TEST_F(EmlMail, AnlageOhneDateiLehntDieMailAb)
{
    // A directory exists under its name but cannot be read as a file, so testing for existence
    // alone would accept it as an attachment.
    QDir(fverz.qpfad()).mkdir(QStringLiteral("ordner"));
    for (const QString& anlage : {fverz.qpfad("fehlt.pdf"), fverz.qpfad("ordner")}) {
        CEMLMail mail(CQString("a@example.org"), CQString("b@example.org"), CQString("B"), CQString("T"));
        mail.setze_anlagen({anlage});
        const QString pfad = mail.schreibe_eml(CQString("y.eml"));
        EXPECT_TRUE(mail.gib_fehler()) << anlage.toStdString();
        EXPECT_FALSE(QFile::exists(pfad));
    }
}

TEST(EmlMailNamen, AnlagenName)
{
    // One leading dot is dropped. A name that is just "." is kept, since dropping it would leave
    // nothing, and a path without a file name gets "Anlage_" and the number passed in.
    EXPECT_EQ(CEMLMail::gib_anlagenname(3, CQString("/tmp/.bericht.html")), CQString(".bericht.html").mid(1));
    EXPECT_EQ(CEMLMail::gib_anlagenname(3, CQString("/tmp/.")), CQString("."));
    EXPECT_EQ(CEMLMail::gib_anlagenname(4, CQString("/tmp/")), CQString("Anlage_4"));
}

TEST(MimeText, QuotedPrintable)
{
    const QByteArray x74(74, 'x');
    // A space before a line end becomes =20 while an inner tab stays, LF becomes CRLF, and an open
    // last line is closed. 80 characters break after 75, since the "=" fills column 76. In the
    // last case 74 + 3 for "=20" would make 77, so the break comes before the escape.
    const std::vector<std::pair<QByteArray, QByteArray>> faelle = {
        {"a = b", "a =3D b\r\n"},
        {"zeile \r\nweiter\tx\n", "zeile=20\r\nweiter\tx\r\n"},
        {"\xE4\x01", "=E4=01\r\n"},
        {QByteArray(80, 'x'), QByteArray(75, 'x') + "=\r\n" + QByteArray(5, 'x') + "\r\n"},
        {x74 + " ", x74 + "=\r\n=20\r\n"},
    };
    for (const auto& [ein, aus] : faelle) EXPECT_EQ(mime::quoted_printable(ein), aus) << ein.toStdString();
}

TEST(MimeText, KopfzeilenKodierung)
{
    EXPECT_EQ(mime::kodiere_kopf(QStringLiteral("Bericht 7")), QByteArray("Bericht 7"));
    // The seven characters are eight bytes in UTF-8, which give twelve base64 characters; pure
    // ASCII above passes unchanged.
    EXPECT_EQ(mime::kodiere_kopf(QStringLiteral("Störung")), QByteArray("=?utf-8?B?U3TDtnJ1bmc=?="));
    EXPECT_EQ(mime::parameter_wert(QStringLiteral("a\"b.txt")), QByteArray("\"a\\\"b.txt\""));
    // Long texts are folded into encoded words that never split a character.
    const QByteArray lang = mime::kodiere_kopf(QString(40, QChar(0x00E4)));
    // The 40 umlauts are 80 bytes or 108 base64 characters, too many for one encoded word of at
    // most 75. trimmed() removes the CR and the folding space, which do not count towards that
    // limit.
    for (const QByteArray& wort : lang.split('\n')) EXPECT_LE(wort.trimmed().size(), 75);
}
