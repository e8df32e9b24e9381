// The reply handler: which element texts it keeps, that it takes only the
// text before a child, the last of several, no trimming, and a fresh start
// for each document; a malformed document leaves nothing through lese().
#include "gas/bna/gasbnastructureparser.h"

#include <gtest/gtest.h>

// XML texts are fed to one handler in two ways, and the texts it kept are compared. The table of
// cases attaches the handler to a plain QXmlSimpleReader, and the other tests mostly call lese(),
// which also reports success and empties the results on failure. The handler keeps its results
// between calls, so several tests reuse one parser to see what a new document clears. The reader
// class is deprecated in Qt, so that warning is switched off from here to the matching pop at the
// end.
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
#include <QXmlSimpleReader>

namespace {

// One document with the two texts expected from it, given as UTF-8. The name becomes part of the
// test's name, so it must be unique and may hold only letters, digits and underscores.
struct SFall {
    const char* name;
    const char* xml;
    const char* funktion;
    const char* pdf;
};

class ParserFall : public ::testing::TestWithParam<SFall> {};

// Parsed as the callers do: the handler as content handler of a reader.
TEST_P(ParserFall, NimmtDieErkanntenTexte)
{
    const SFall& f = GetParam();
    GasBNAStructureParser parser;
    QXmlInputSource quelle;
    quelle.setData(QByteArray(f.xml));
    QXmlSimpleReader leser;
    // The reader only borrows the handler, which therefore has to outlive the parse.
    leser.setContentHandler(&parser);
    ASSERT_TRUE(leser.parse(&quelle, false));
    EXPECT_EQ(QString(parser.gib_funktion()), QString::fromUtf8(f.funktion));
    EXPECT_EQ(QString(parser.gib_pdf_ergebnis()), QString::fromUtf8(f.pdf));
}

// Some cases go beyond the plain ones. An empty element after a filled one does not erase the
// earlier text ("leer_danach"). Names must match in case and carry no prefix. Three different PDF
// elements feed the same result, so a later one replaces an earlier one even under another name,
// and its text is handed out as it stands in the document, not decoded.
INSTANTIATE_TEST_SUITE_P(
    Dokumente, ParserFall,
    ::testing::Values(
        SFall{"ohne", "<Antwort><Meldung>x</Meldung></Antwort>", "", ""},
        SFall{"funktion", "<Antwort>\n  <Funktion>DatenSenden</Funktion>\n</Antwort>", "DatenSenden", ""},
        SFall{"zweimal", "<A><Funktion>ErgebnisPruefung</Funktion><Funktion>DatenInvalidieren</Funktion></A>",
              "DatenInvalidieren", ""},
        SFall{"leer_danach", "<A><Funktion>DatenSenden</Funktion><Funktion></Funktion></A>", "DatenSenden", ""},
        SFall{"nur_leer", "<A><Funktion/></A>", "", ""},
        SFall{"gross_klein", "<A><funktion>a</funktion><FUNKTION>b</FUNKTION></A>", "", ""},
        SFall{"praefix",
              "<A xmlns:n=\"urn:x\"><n:Funktion>a</n:Funktion><n:LeseEreignisKundenanlagePdfResult>b"
              "</n:LeseEreignisKundenanlagePdfResult></A>",
              "", ""},
        SFall{"kind", "<A><Funktion>vor<b>innen</b>nach</Funktion></A>", "vor", ""},
        SFall{"leerraum", "<A><Funktion>  Daten Senden \n</Funktion></A>", "  Daten Senden \n", ""},
        SFall{"pdf_spaeteres",
              "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><R>"
              "<LeseEreignisHausanschlussPdfResult>SGF1cw==</LeseEreignisHausanschlussPdfResult>"
              "<LeseEreignisKundenanlagePdfResult>S3VuZGU=</LeseEreignisKundenanlagePdfResult>"
              "</R></s:Body></s:Envelope>",
              "", "S3VuZGU="},
        SFall{"pdf_anlage", "<R><LeseEreignisGasTechnischeAnlagePdfResult>QQ==</LeseEreignisGasTechnischeAnlagePdfResult></R>",
              "", "QQ=="}),
    [](const ::testing::TestParamInfo<SFall>& info) { return std::string(info.param.name); });

TEST(GasBNAStructureParser, ZweitesDokumentBeginntLeer)
{
    GasBNAStructureParser parser;
    ASSERT_TRUE(parser.lese("<A><Funktion>DatenSenden</Funktion>"
                            "<LeseEreignisKundenanlagePdfResult>QQ==</LeseEreignisKundenanlagePdfResult></A>"));
    EXPECT_EQ(QString(parser.gib_funktion()), QStringLiteral("DatenSenden"));
    // This document contains neither element, so empty results can only come from the reset at its
    // start.
    ASSERT_TRUE(parser.lese("<A><Meldung>nichts</Meldung></A>"));
    EXPECT_TRUE(parser.gib_funktion().isEmpty());
    EXPECT_TRUE(parser.gib_pdf_ergebnis().isEmpty());
}

TEST(GasBNAStructureParser, FehlerhaftesDokumentGibtNichtsHeraus)
{
    GasBNAStructureParser parser;
    // The element is complete before the error in both texts, so the handler has already taken its
    // value when parsing fails. The third input in the loop is no data at all.
    const QByteArray abgebrochen = "<A><Funktion>DatenSenden</Funktion><B>";
    const QByteArray falsch = "<A><Funktion>DatenSenden</Funktion></B>";
    for (const QByteArray& daten : {abgebrochen, falsch, QByteArray()}) {
        // A good document goes first in each pass, so that there is a value to lose. Otherwise an
        // empty result would prove nothing.
        ASSERT_TRUE(parser.lese("<A><Funktion>alt</Funktion></A>"));
        EXPECT_FALSE(parser.lese(daten)) << daten.constData();
        EXPECT_TRUE(parser.gib_funktion().isEmpty()) << daten.constData();
    }
    // The reader alone keeps what came before the error: lese() drops it.
    QXmlInputSource quelle;
    quelle.setData(falsch);
    QXmlSimpleReader leser;
    leser.setContentHandler(&parser);
    EXPECT_FALSE(leser.parse(&quelle, false));
    EXPECT_EQ(QString(parser.gib_funktion()), QStringLiteral("DatenSenden"));
}

TEST(GasBNAStructureParser, LiestUtf8UndLatin1NachDeklaration)
{
    GasBNAStructureParser parser;
    ASSERT_TRUE(parser.lese(QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><A><Funktion>Prüfung</Funktion></A>")));
    EXPECT_EQ(QString(parser.gib_funktion()), QStringLiteral("Prüfung"));
    // The literal is split after \xfc because the "f" that follows is itself a hex digit and would
    // be read as part of the escape. The byte is ü in Latin-1, and the declared encoding turns it
    // into the same text as the UTF-8 document above.
    ASSERT_TRUE(parser.lese(QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><A><Funktion>Pr\xfc" "fung</Funktion></A>")));
    EXPECT_EQ(QString(parser.gib_funktion()), QStringLiteral("Prüfung"));
}

}  // namespace

QT_WARNING_POP
