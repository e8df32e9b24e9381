/*
 * Holds the direct XML reader to the behaviour of QXmlSimpleReader by running both over the same
 * text and comparing what their handlers receive. One handler logs the calls with their positions
 * and can stop the reading at a chosen call; the other keeps the strings to show that they outlast
 * the reading. The direct reader returns true if it took the document. If it refuses one, it must
 * do so before the first call, so that the handler is still unused and can go to Qt's reader.
 */
#include "zevav/model/xml_direktleser.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlDefaultHandler>
#include <QXmlInputSource>
#include <QXmlSimpleReader>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

// Qt marks its SAX classes as deprecated; this keeps their use from raising warnings through the
// rest of the file.
QT_WARNING_DISABLE_DEPRECATED

namespace {

// Writes every call with its arguments and position; the call numbered
// ende returns false.
class CProtokollHandler : public QXmlDefaultHandler {
public:
    explicit CProtokollHandler(int ende = -1) : fende(ende) {}
    QString text;

    // ruf asks the locator for the position at each call, so a reader must hand it over before
    // startDocument. This call is neither logged nor counted.
    void setDocumentLocator(QXmlLocator* locator) override { flocator = locator; }
    bool startDocument() override { return ruf(QStringLiteral("SD")); }
    bool endDocument() override { return ruf(QStringLiteral("ED")); }
    bool startElement(const QString& ns, const QString& lokal, const QString& name,
                      const QXmlAttributes& attribute) override
    {
        QString a;
        for (int i = 0; i < attribute.count(); ++i)
            a += QStringLiteral(" [%1|%2|%3=%4]")
                     .arg(attribute.qName(i), attribute.localName(i), attribute.uri(i), roh(attribute.value(i)));
        return ruf(QStringLiteral("SE {%1} %2 %3%4").arg(ns, lokal, name, a));
    }
    bool endElement(const QString& ns, const QString& lokal, const QString& name) override
    {
        return ruf(QStringLiteral("EE {%1} %2 %3").arg(ns, lokal, name));
    }
    bool characters(const QString& t) override { return ruf(QStringLiteral("CH '%1'").arg(roh(t))); }
    bool processingInstruction(const QString& ziel, const QString& daten) override
    {
        return ruf(QStringLiteral("PI %1 '%2'").arg(ziel, roh(daten)));
    }
    bool fatalError(const QXmlParseException& e) override
    {
        text += QStringLiteral("FE %1:%2 %3\n").arg(e.lineNumber()).arg(e.columnNumber()).arg(e.message());
        return false;
    }
    // QXmlSimpleReader asks for this text when a handler returns false and passes it to
    // fatalError, so it ends up in the log as an FE line.
    QString errorString() const override { return QStringLiteral("ended by the handler"); }

private:
    static QString roh(const QString& t)
    {
        QString r;
        // Works on UTF-16 units: a line feed becomes \xa and U+1F600 becomes \xd83d\xde00, so
        // differences in line ends or split pairs show in the log.
        for (const QChar c : t)
            r += c.unicode() < 0x20 || c.unicode() > 0x7e ? QStringLiteral("\\x%1").arg(c.unicode(), 0, 16) : QString(c);
        return r;
    }
    bool ruf(const QString& zeile)
    {
        // Logged before the count is checked, so the call that ends the reading appears as well.
        text += QStringLiteral("%1 @%2:%3\n").arg(zeile).arg(flocator->lineNumber()).arg(flocator->columnNumber());
        return ++fanzahl != fende;
    }
    QXmlLocator* flocator = nullptr;
    int fende;
    int fanzahl = 0;
};

QString mit_qt(const QByteArray& daten, int ende)
{
    // The order matters: setData needs a closed buffer, and the input source can read only from an
    // open one.
    QBuffer puffer;
    puffer.setData(daten);
    puffer.open(QIODevice::ReadOnly);
    QXmlInputSource quelle(&puffer);
    CProtokollHandler h(ende);
    QXmlSimpleReader leser;
    leser.setContentHandler(&h);
    leser.setErrorHandler(&h);
    leser.parse(&quelle);
    return h.text;
}

// Documents the direct reader takes: every call, argument and position as
// QXmlSimpleReader gives them, also when a handler ends the reading early.
TEST(XmlDirektleser, GibtDieAufrufeDesQtLesers)
{
    const char* const dokumente[] = {
        "<a/>",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<a x=\"1\" y='&amp;&#65;'>\r\n  <b>t&lt;x&#x263A;y\r\nz</b>"
        "<c/>\r\n<!-- c -->tx<![CDATA[cd\r\nx]]>\xc3\xbc\xe2\x82\xac<?pi data ?>\r\n</a>\r\n<!--e-->\r\n",
        "<?xml version='1.0' encoding='utf-8' standalone='no' ?>\n<r a=\"x&#9;y\">&amp;<![CDATA[]]>"
        "<![CDATA[q]]>&lt;<x></x><?p?>z</r>",
        "<?xml version=\"1.0\" standalone=\"yes\"?><r>x</r>",
        // Lone CR, LF, line ends inside the text, UTF-16 pairs in the column.
        "<a>\r\n<b>x</b><c>\xf0\x9f\x98\x80z</c>\ry\n<d  k = \"v'\" \t/>\r<e/></a >",
        // White space before the end tag's '>', comments and instructions
        // around the root element.
        "<!-- h --><?app x?>\n<stoerung>\n <netz k=\"&quot;&gt;\"\n>1.5</netz\n>\n</stoerung>\n<?app y?>",
        "<a>&#13;&#10;&#xD;&apos;&quot;&gt;</a>",
        // Names that follow one another differently from before.
        "<r><a/><b/><a/><c/><a/><b/><a/><bc/><a x='1' y='2'/><a y='1' x='2'/><a/><b/>\n <b>\n </b>\n  <c/></r>",
        "<a b=\"&#xFEFF;y\">&#xFEFF;x<c>&#xFEFF;</c></a>",
    };
    for (const char* d : dokumente) {
        // For <a/> the calls are startDocument, startElement, endElement and endDocument, so 1 to
        // 4 stop at each in turn and 6 is never reached. With -1 no call matches.
        for (int ende : {-1, 1, 2, 3, 4, 6}) {
            SCOPED_TRACE(std::string(d) + " / end at call " + std::to_string(ende));
            CProtokollHandler h(ende);
            // True also after the handler has ended the reading: the result says that the document
            // was taken, not that it was read through.
            ASSERT_TRUE(lies_xml_direkt(d, std::strlen(d), h, &h));
            EXPECT_EQ(h.text, mit_qt(QByteArray(d), ende));
        }
    }
}

// Keeps every string it is given and writes them only at the end: the
// reader's strings stay as they were when the reader goes on.
class CSammelHandler : public QXmlDefaultHandler {
public:
    // Names and texts share one list in the order of the calls. A copied QString shares its
    // characters, so a reader that reused the memory behind a string would alter the ones kept
    // here.
    std::vector<QString> texte;
    std::vector<QXmlAttributes> attribute;

    bool startElement(const QString&, const QString&, const QString& name, const QXmlAttributes& a) override
    {
        texte.push_back(name);
        attribute.push_back(a);
        return true;
    }
    bool characters(const QString& t) override
    {
        texte.push_back(t);
        return true;
    }
    QString alles() const
    {
        QString r;
        for (const QString& t : texte) r += t + QLatin1Char('|');
        for (const QXmlAttributes& a : attribute)
            for (int i = 0; i < a.count(); ++i) r += a.qName(i) + QLatin1Char('=') + a.value(i) + QLatin1Char('|');
        return r;
    }
};

TEST(XmlDirektleser, GegebeneTexteBleiben)
{
    const char* const d =
        "<r a=\"eins\" b=\"&amp;zwei&#228;\">\n  <x a=\"\xc3\xa4\xf0\x9f\x98\x80\" b=\"\"/>lang text \xe2\x82\xac"
        "<y a=\"x\">&lt;k&gt;</y>\n  <z>kurz</z><![CDATA[roh]]>\n  <z>l\xc3\xa4nger als kurz</z>\n</r>";
    CSammelHandler direkt;
    ASSERT_TRUE(lies_xml_direkt(d, std::strlen(d), direkt, &direkt));
    QBuffer puffer;
    puffer.setData(QByteArray(d));
    puffer.open(QIODevice::ReadOnly);
    QXmlInputSource quelle(&puffer);
    CSammelHandler qt;
    QXmlSimpleReader leser;
    leser.setContentHandler(&qt);
    leser.setErrorHandler(&qt);
    ASSERT_TRUE(leser.parse(&quelle));
    EXPECT_EQ(direkt.alles(), qt.alles());
    // Two empty results would be equal too, so this shows that the reference holds the text. The
    // bars on both sides show that it came in one call.
    EXPECT_TRUE(qt.alles().contains(QString::fromUtf8("|l\xc3\xa4nger als kurz|"))) << qt.alles().toStdString();
}

// Only the attributes of the name asked for reach the handler; the others
// are still checked.
TEST(XmlDirektleser, NurEinAttribut)
{
    QTemporaryDir verzeichnis;
    const QString pfad = verzeichnis.filePath(QStringLiteral("a.xml"));
    // Opening with WriteOnly empties the file, so each call replaces the content, and f closes on
    // leaving the lambda, before the reader opens the file. A failed ASSERT returns from the
    // lambda only.
    const auto schreibe = [&](const QByteArray& inhalt) {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    };
    // descr and des resemble desc at the start, so only a comparison of the whole name keeps them
    // out.
    schreibe("<r a=\"1\" desc=\"2\"><x desc=\"&amp;\xc3\xa4\" descr=\"3\" des=\"4\"/>t<y a='5'/></r>");
    CSammelHandler direkt;
    ASSERT_TRUE(lies_xml_datei_direkt(pfad, direkt, &direkt, "desc"));
    const QByteArray gefiltert("<r desc=\"2\"><x desc=\"&amp;\xc3\xa4\"/>t<y/></r>");
    QBuffer puffer;
    puffer.setData(gefiltert);
    puffer.open(QIODevice::ReadOnly);
    QXmlInputSource quelle(&puffer);
    CSammelHandler qt;
    QXmlSimpleReader leser;
    leser.setContentHandler(&qt);
    leser.setErrorHandler(&qt);
    ASSERT_TRUE(leser.parse(&quelle));
    EXPECT_EQ(direkt.alles(), qt.alles());
    EXPECT_EQ(direkt.attribute.size(), 3u);

    // The attribute a is not asked for, yet its repetition here and the '<' in its value below
    // must each lead to a refusal.
    schreibe("<r a=\"1\" a=\"2\" desc=\"x\"/>");
    CSammelHandler doppelt;
    EXPECT_FALSE(lies_xml_datei_direkt(pfad, doppelt, &doppelt, "desc"));
    schreibe("<r a=\"<\" desc=\"x\"/>");
    EXPECT_FALSE(lies_xml_datei_direkt(pfad, doppelt, &doppelt, "desc"));
    EXPECT_TRUE(doppelt.texte.empty());
}

// Documents it leaves to QXmlSimpleReader: refused before any call.
TEST(XmlDirektleser, LaesstAndereDokumenteOhneAufrufLiegen)
{
    // A refusal does not mean bad XML: a byte order mark, a namespace prefix or a tab in a value
    // is well-formed and refused all the same, alongside unclosed tags and broken UTF-8. U+FEFF is
    // refused as raw bytes in text, but taken as &#xFEFF; in the first test.
    const char* const dokumente[] = {
        "",
        "   ",
        "\xef\xbb\xbf<a/>",
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a/>",
        "<?xml version=\"1.1\"?><a/>",
        "<?xml version=\"1.0\"encoding=\"UTF-8\"?><a/>",
        "<!DOCTYPE a [<!ENTITY e \"x\">]><a>&e;</a>",
        "<p:a xmlns:p=\"u\"/>",
        "<a xmlns=\"u\"/>",
        "<a b:c=\"1\"/>",
        "<\xc3\xa4/>",
        "<a>\x01</a>",
        "<a>\xc3</a>",
        "<a>\xed\xa0\x80</a>",
        "<a>\xef\xbb\xbf</a>",
        "<a>&#x1F600;</a>",
        "<a>&#0;</a>",
        "<a>&unbekannt;</a>",
        "<a>&amp</a>",
        "<a>]]></a>",
        "<a x=\"1\" x=\"2\"/>",
        "<a x=\"1\"y=\"2\"/>",
        "<a x=\"a\tb\"/>",
        "<a x=\"<\"/>",
        "<a x=1/>",
        "<a><b></a></b>",
        "<a>",
        "<a></a><b/>",
        "<a/>text",
        "text<a/>",
        "<a><!-- x -- y --></a>",
        "<a><!--- x --></a>",
        "<a><?xml version=\"1.0\"?></a>",
        "<a><![CDATA[x</a>",
        " <?xml version=\"1.0\"?><a/>",
    };
    for (const char* d : dokumente) {
        SCOPED_TRACE(d);
        CProtokollHandler h;
        EXPECT_FALSE(lies_xml_direkt(d, std::strlen(d), h, &h));
        EXPECT_TRUE(h.text.isEmpty());
    }
}

TEST(XmlDirektleser, LiestEineDatei)
{
    QTemporaryDir verzeichnis;
    const QString gut = verzeichnis.filePath(QStringLiteral("gut.xml"));
    const QString schlecht = verzeichnis.filePath(QStringLiteral("schlecht.xml"));
    const QByteArray text("<?xml version=\"1.0\"?>\n<a><b>x</b></a>\n");
    // The list needs pairs of one type, hence the QByteArray around "<a>". Each file closes at the
    // end of its turn and is complete before it is read.
    for (const auto& [pfad, inhalt] : {std::pair{gut, text}, std::pair{schlecht, QByteArray("<a>")}}) {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }
    CProtokollHandler h;
    ASSERT_TRUE(lies_xml_datei_direkt(gut, h, &h));
    EXPECT_EQ(h.text, mit_qt(text, -1));
    CProtokollHandler h2;
    EXPECT_FALSE(lies_xml_datei_direkt(schlecht, h2, &h2));
    // A file that cannot be opened gives false just like a refused document, so the result does
    // not tell them apart. Neither call may reach h2, which is why both can share it.
    EXPECT_FALSE(lies_xml_datei_direkt(verzeichnis.filePath(QStringLiteral("fehlt.xml")), h2, &h2));
    EXPECT_TRUE(h2.text.isEmpty());
}

}  // namespace
