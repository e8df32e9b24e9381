/*
 * Checks the helpers for the sector's XML exchange in both directions. Small tests cover splitting
 * text into lines, finding columns by name and cutting a document name out of a path. The writing
 * tests fill a record of a six-column table, write it through CSektorXmlDatei and search the
 * finished file as text. The reading tests feed small files to a probe parser that notes each text
 * and the error state of each record. Tests that touch files run in a temporary directory, hence
 * the bare file names.
 */
#include "sektor/csektorxml.h"

#include "foundation/db/cdbdaten.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/steuer/cqfehler.h"
#include "tests/support/testhilfen.h"

#include <QFile>
#include <QXmlInputSource>
#include <QXmlSimpleReader>

#include <gtest/gtest.h>

// The SAX classes of Qt used here are marked as deprecated and would raise warnings.
QT_WARNING_DISABLE_DEPRECATED

namespace {

// Columns: 1 id (r), 2 flag, 3 number, 4 text "Name", 5 text "name" (the
// same name in other letters), 6 date.
std::unique_ptr<CDBTabelle> tabelle()
{
    auto t = std::make_unique<CDBTabelle>();
    const std::vector<std::tuple<unsigned, const char*, const char*>> spalten = {
        {1, "r", "r_id"}, {2, "b", "b_an"}, {3, "d", "d_wert"}, {4, "s", "Name"}, {5, "s", "name"}, {6, "v", "v_zeit"}};
    for (const auto& s : spalten) {
        // The column has to exist before its type and name can be set under its number.
        t->neue_spalte(std::get<0>(s), CQString("e"));
        t->setze_datentyp(std::get<0>(s), QString::fromLatin1(std::get<1>(s)));
        t->setze_spaltenname(std::get<0>(s), CQString(std::get<2>(s)));
    }
    return t;
}

// Gives an empty text if the file cannot be opened, so the searches in the tests fail without a
// crash.
QString lies(const QString& datei)
{
    QFile f(datei);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

struct CSektorXmlParserZugang : CSektorXmlParser {
    static CQString dokumentname(const char* pfad, const char* praefix)
    {
        return gib_dokumentname(CQString(pfad), CQString(praefix));
    }
};

}  // namespace

// Both "\r\n" and "\n\r" count as one line end, so "a\n\rb" has two lines. A line end at the very
// end yields one more empty line, and an empty text is one empty line.
TEST(SektorXml, ZeilenNachZeilenende)
{
    const std::vector<std::pair<QString, QStringList>> faelle = {
        {"a\r\nb\n", {"a", "b", ""}},   {"a\n\rb", {"a", "b"}}, {"a\r\n\r\nc", {"a", "", "c"}},
        {"a\r\nb\n\nc", {"a", "b", "", "c"}}, {"", {""}}};
    for (const auto& f : faelle) EXPECT_EQ(teile_sektor_zeilen(f.first), f.second) << f.first.toStdString();
}

// Columns 4 and 5 are the same name once case is ignored, and the lower number wins. A name not
// found gives 99999999, as does an index built without a table.
TEST(SektorXml, SpaltenindexOhneGrossKleinErsteSpalteGewinnt)
{
    const auto t = tabelle();
    const CSektorSpaltenIndex index(t.get());
    EXPECT_EQ(index.suche("name"), 4u);
    EXPECT_EQ(index.suche("NAME"), 4u);
    EXPECT_EQ(index.suche("v_zeit"), 6u);
    EXPECT_EQ(index.suche("fehlt"), 99999999u);
    EXPECT_EQ(CSektorSpaltenIndex().suche("name"), 99999999u);
}

// Cuts at both kinds of slash first, then removes the prefix: "../../Gas_1_x.pdf" becomes
// "Gas_1_x.pdf" and then "x.pdf". A name without the prefix stays as it is.
TEST(SektorXml, DokumentnameOhnePfadUndPraefix)
{
    EXPECT_EQ(CSektorXmlParserZugang::dokumentname("C:\\a\\b\\Gas_1_x.pdf", "Gas_1_"), CQString("x.pdf"));
    EXPECT_EQ(CSektorXmlParserZugang::dokumentname("../../Gas_1_x.pdf", "Gas_1_"), CQString("x.pdf"));
    EXPECT_EQ(CSektorXmlParserZugang::dokumentname("kurz", "Gas_1_"), CQString("kurz"));
}

class SektorDatei : public orvesta::test::ImTempVerzeichnis {};

TEST_F(SektorDatei, SpaltenNachArtMitLfUndKomma)
{
    const auto t = tabelle();
    CDBDaten daten(t.get());
    daten.setze_bool(2, true);
    daten.setze_double(3, 2.5);
    daten.setze_string(4, CQString("a & b"));
    // An integer of 0 is left out of the file, so "r_id" must not appear below.
    daten.setze_int(1, 0);
    SSektorXmlRahmen rahmen;
    rahmen.abschnitt = CQString("Netzdaten");
    // This number decides the root element, here "ABWASSER-Daten".
    rahmen.sparte = 4;
    {
        CSektorXmlDatei datei(CQString("a.xml"), rahmen, CQString("exportiere_xml"));
        datei.gib_schreiber().oeffne_element(CQString("Netzdaten"), CQString("Netz"));
        SSektorXmlSpaltenregeln regeln;
        // Column 5 would otherwise write a second element that differs from "Name" only in case.
        regeln.ausser = {5};
        regeln.dezimalzeichen = QLatin1Char(',');
        schreibe_sektor_spalten(datei.gib_schreiber(), daten, regeln);
        // The file is complete only after this call, so the text is read after the block.
        EXPECT_TRUE(datei.beende());
    }
    const QString text = lies("a.xml");
    EXPECT_FALSE(text.contains('\r'));
    EXPECT_TRUE(text.contains("<ABWASSER-Daten>"));
    // Kinds in order: flag, number, integer (0 left out), text.
    const int b = text.indexOf("<b_an>1</b_an>");
    const int d = text.indexOf("<d_wert>2,5</d_wert>");
    const int s = text.indexOf("<Name>a &amp; b</Name>");
    // A missing element has index -1, so the chain of comparisons checks presence as well as
    // order.
    EXPECT_TRUE(b > 0 && b < d && d < s) << text.toStdString();
    EXPECT_FALSE(text.contains("r_id"));
    EXPECT_FALSE(text.contains("<name>"));
}

TEST_F(SektorDatei, UnschreibbareDateiWirft)
{
    SSektorXmlRahmen rahmen;
    // The constructor itself has to throw, and the error carries the method name that the caller
    // passed in.
    try {
        CSektorXmlDatei datei(CQString("fehlt/a.xml"), rahmen, CQString("exportiere_xml"));
        FAIL() << "no error";
    } catch (const CQFehler& f) {
        EXPECT_EQ(f.gib_methode(), CQString("exportiere_xml"));
        EXPECT_EQ(f.gib_text(), CQString("Kann Datei 'fehlt/a.xml' nicht zum Schreiben oeffnen"));
    }
}

namespace {

// Takes the element texts whole and raises on the element "fehler".
class CProbeParser : public CSektorXmlParser {
public:
    bool startElement(const QString& ns, const QString& lokal, const QString& q, const QXmlAttributes& a) override
    {
        // Takes the text before this tag first, so that it is not mixed with the text of the new
        // element.
        nimm();
        CXmlBasisHandler::startElement(ns, lokal, q, a);
        // Starts each record without an error; otherwise the third record would inherit the mark
        // of the second.
        if (felement == QLatin1String("satz")) beginne_datensatz();
        // An error thrown inside fuehre_aus marks the record instead of ending the parse, which is
        // why the reader still returns true.
        fuehre_aus([this] {
            if (felement == QLatin1String("fehler")) throw CQFehler(E_EINGABEFEHLER, CQString("kaputt"));
        });
        if (felement == QLatin1String("satz")) fehler_im_satz = false;
        return true;
    }
    bool endElement(const QString& ns, const QString& lokal, const QString& q) override
    {
        nimm();
        CXmlBasisHandler::endElement(ns, lokal, q);
        // Asks for lokal, not felement: the end of an inner element has already emptied felement
        // by the time the record closes.
        if (lokal == QLatin1String("satz")) fehlerhafte << ist_datensatz_fehlerhaft();
        felement = CQString();
        return true;
    }
    void nimm()
    {
        if (hat_zeichen()) texte << nimm_zeichen();
    }
    QStringList texte;
    QList<bool> fehlerhafte;
    bool fehler_im_satz = false;
};

}  // namespace

TEST_F(SektorDatei, LeserNimmtTextGanzUndMerktFehlerDesSatzes)
{
    QFile f("p.xml");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // A SAX reader may deliver a text in several pieces around entities. The parser has to join
    // them, so "A &amp; B &lt;&#65;&gt;" must arrive as the single text "A & B <A>".
    f.write("<r><satz><t>A &amp; B &lt;&#65;&gt;</t></satz><satz><fehler/></satz><satz/></r>");
    f.close();
    CProbeParser parser;
    CQString fehler;
    EXPECT_TRUE(lese_sektor_xml(CQString("p.xml"), parser, &fehler));
    EXPECT_TRUE(parser.texte.contains("A & B <A>"));
    EXPECT_EQ(parser.fehlerhafte, (QList<bool>{false, true, false}));
}

TEST_F(SektorDatei, NichtWohlgeformtNenntDieStelle)
{
    QFile f("p.xml");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<r>\n<satz>\n</r>");
    f.close();
    CProbeParser parser;
    CQString fehler;
    EXPECT_FALSE(lese_sektor_xml(CQString("p.xml"), parser, &fehler));
    EXPECT_TRUE(fehler.contains("Zeile 3")) << fehler.toStdString();
    EXPECT_FALSE(lese_sektor_xml(CQString("fehlt.xml"), parser, &fehler));
    EXPECT_TRUE(fehler.contains("fehlt.xml"));
}
