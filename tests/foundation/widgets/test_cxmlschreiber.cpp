/*
 * Writes small XML documents through CXmlSchreiber into a file in a temporary directory and
 * compares the bytes read back. The fixture opens the file; schlicht builds a bare writer and
 * bericht one that also writes root, version and object element; inhalt destroys the writer,
 * closes the file and returns its contents. A test that needs a second document therefore has to
 * open the file again first. Some settings are global or static, and the fixture's destructor
 * resets them. CPruefDienste supplies the program data and configuration that the report header
 * and the number format ask for.
 */
#include "foundation/steuer/cqiodatei.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/widgets/cxmlschreiber.h"
#include "foundation/widgets/czeitvdn.h"

#include "tests/foundation/widgets/tabellenhilfen.h"
#include "tests/support/testhilfen.h"

#include <QTextCodec>
#include <QUrl>
#include <QXmlStreamReader>

#include <memory>

using orvesta::test::ImTempVerzeichnis;
using orvesta::test::lese_datei;
using orvesta::test::schreibe_datei;

namespace {

// Registers itself for its own lifetime. The destructor sets nullptr and not a former provider, so
// two of these must not overlap. The tests create it before the writer, whose header uses the
// program data.
class CPruefDienste : public CXmlSchreiberDienste {
public:
    CPruefDienste() { setze_xml_schreiber_dienste(this); }
    ~CPruefDienste() override { setze_xml_schreiber_dienste(nullptr); }
    QVariant gib_konfigurationswert(const CQString& schluessel) override
    {
        // Other keys yield an invalid QVariant, meaning no value configured. kommastellen is
        // itself invalid until a test sets it.
        return schluessel == QLatin1String("Zevav/XMLexport_Kommastellen") ? kommastellen : QVariant();
    }
    CQString gib_programmkennung() override { return CQString("PRG 1.2.3.4"); }
    QStringList gib_programmversion_teile() override { return teile; }

    QVariant kommastellen;
    QStringList teile{"7", "1", "0", "42"};
};

class XmlSchreiber : public ImTempVerzeichnis {
protected:
    XmlSchreiber() : fpfad(fverz.pfad("aus.xml")), fdatei(CQString(fpfad))
    {
        // The third argument switches text mode on, in which a line feed reaches the file as CR
        // LF. The expected texts with "\r\n" throughout rely on it.
        fdatei.oeffne(false, true, true, false, true);
        CXmlSchreiber::setze_leere_werte_schreiben(true);
    }
    ~XmlSchreiber() override
    {
        // These settings outlive the fixture, so a value changed by one test would otherwise alter
        // the output of the next.
        CXmlSchreiber::setze_leere_werte_schreiben(true);
        gib_sv_url_resolve_xml().setze_wert(E_NEIN);
        gib_sv_methode_xml_bericht().setze_wert(2u);
    }

    // Closes the file and returns its bytes.
    std::string inhalt()
    {
        // The writer has to go first, because its destructor may still write a line end and needs
        // the open file. Closing then makes sure everything is on disk before reading. References
        // returned by schlicht or bericht are dangling after this.
        fschreiber.reset();
        fdatei.schliesse();
        return lese_datei(fpfad);
    }

    CXmlSchreiber& schlicht(bool mit_attributen = false)
    {
        // make_unique builds the new writer before the old one is destroyed, and the old
        // destructor may still write into the same file. Call inhalt() and open the file again
        // before asking for another writer. A null codec gives UTF-8.
        fschreiber = std::make_unique<CXmlSchreiber>(fdatei, nullptr, CQString(), mit_attributen);
        return *fschreiber;
    }

    CXmlSchreiber& bericht(unsigned formatart, unsigned jahr, int sparte, const char* variante,
                           const char* objekt = "")
    {
        // The fixed 3 is the value that later appears as <kundenversion>. The stylesheet name is
        // passed in every case, but whether it is written depends on the services and on the
        // report method.
        fschreiber = std::make_unique<CXmlSchreiber>(fdatei, nullptr, formatart, jahr, CQString("s.xsl"),
                                                     CQString(objekt), sparte, 3, CQString(variante));
        return *fschreiber;
    }

    // The order matters: fdatei is built from fpfad, and as members are destroyed in reverse,
    // fschreiber goes while its file still exists.
    std::string fpfad;
    CQIODatei fdatei;
    std::unique_ptr<CXmlSchreiber> fschreiber;
};

const char* const kopf = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";

// Root name and "Version" text of a document.
std::pair<std::string, std::string> wurzel_und_version(const std::string& xml)
{
    QXmlStreamReader leser(QByteArray::fromStdString(xml));
    std::string wurzel;
    std::string version;
    // atEnd() also becomes true on a parse error, so broken XML ends the loop and yields whatever
    // was found up to there.
    while (!leser.atEnd()) {
        leser.readNext();
        if (!leser.isStartElement())
            continue;
        // The first start element is the root. Later ones are looked at just for "Version", at
        // whatever depth; if there were several, the last would win.
        if (wurzel.empty())
            wurzel = leser.name().toString().toStdString();
        else if (leser.name() == QLatin1String("Version"))
            version = leser.readElementText().toStdString();
    }
    return {wurzel, version};
}

}  // namespace

TEST_F(XmlSchreiber, SchlichterKopf)
{
    CXmlSchreiber& schreiber = schlicht();
    // The living writer can be reached through the class. Once inhalt() has destroyed it, the
    // pointer has to be null again and not dangling.
    EXPECT_EQ(CXmlSchreiber::gib_aktuellen(), &schreiber);
    schreiber.schliesse_alle();
    EXPECT_EQ(inhalt(), kopf);
    EXPECT_EQ(CXmlSchreiber::gib_aktuellen(), nullptr);
}

TEST_F(XmlSchreiber, KodierungUndStylesheet)
{
    // The encoding named in the declaration comes from the codec, and the text is converted with
    // it: "ä" must arrive as the single byte E4. A bare writer puts out its stylesheet line
    // without any services registered.
    fschreiber = std::make_unique<CXmlSchreiber>(fdatei, QTextCodec::codecForName("ISO-8859-1"),
                                                 CQString("x.xsl"), false);
    fschreiber->oeffne_element(CQString(), CQString("a"));
    fschreiber->schreibe_element(CQString("b"), CQString("ä"));
    fschreiber->schliesse_alle();
    EXPECT_EQ(inhalt(), "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n"
                        "<?xml-stylesheet type=\"text/xsl\" href=\"./x.xsl\"?>\r\n"
                        "<a>\r\n  <b>\xE4</b>\r\n</a>\r\n");
}

TEST_F(XmlSchreiber, StromKopfFnn2013)
{
    CPruefDienste dienste;
    gib_sv_methode_xml_bericht().setze_wert(2u);
    // Constructing the report already writes root, version and the object element, so the next
    // element lands inside <Stoerungsdaten>. The version text joins the year and the variant "A".
    CXmlSchreiber& schreiber = bericht(0, 2013, 0, "A", "Stoerungsdaten");
    schreiber.schreibe_element(CQString("nr"), CQString("1"));
    schreiber.schliesse_alle();
    // The first 38 characters of kopf are the declaration without its line end.
    EXPECT_EQ(inhalt(), std::string(kopf).substr(0, 38) + "\r\n" +
                            "<?xml-stylesheet type=\"text/xsl\" href=\"./s.xsl\"?>\r\n"
                            "<!-- PRG 1.2.3.4 -->\r\n"
                            "<FNN-Daten>\r\n"
                            "  <Version>FNN-2013-01-A</Version>\r\n"
                            "  <Stoerungsdaten>\r\n"
                            "    <nr>1</nr>\r\n"
                            "  </Stoerungsdaten>\r\n"
                            "</FNN-Daten>\r\n");
}

TEST_F(XmlSchreiber, VersionstexteUndWurzeln)
{
    // For sparte 0 and art 0 the year picks the version, and several years share one: 2005 gives
    // VDN-2004, 2012 gives VDN-2006, 2019 gives FNN-2016. The variant is appended for 2012 but
    // dropped for 2019. The rows with sparte 1 to 4 carry the fixed version 2012 despite the year
    // 2013. With sparte 7 the variant forms the whole tail: "ZEL" plus "-2015-11-Menge".
    struct Fall {
        unsigned art;
        unsigned jahr;
        int sparte;
        const char* variante;
        const char* wurzel;
        const char* version;
    } faelle[] = {
        {0, 2005, 0, "", "VDN-Daten", "VDN-2004-01-"},
        {0, 2012, 0, "B", "VDN-Daten", "VDN-2006-01-B"},
        {0, 2019, 0, "C", "FNN-Daten", "FNN-2016-01-"},
        {0, 2024, 0, "", "FNN-Daten", "FNN-2024-01-"},
        {10, 2020, 0, "A", "VDN-Daten", "FNN-2020-01-ZEL"},
        {1, 2013, 0, "", "XUEV-Daten", "XUEV-2015-01-"},
        {0, 2013, 1, "", "GAS-Daten", "GAS-2012-01-ZEL"},
        {3, 2013, 1, "", "GAS_OE-Daten", "GAS_OE-2012-01-ZEL"},
        {10, 2013, 2, "", "WASSER_Daten", "WASSER-2012-01-ZEL"},
        {0, 2013, 3, "", "FERNWAERME-Daten", "FERNWAERME-2012-01-ZEL"},
        {0, 2013, 4, "", "ABWASSER-Daten", "ABWASSER-2012-01-ZEL"},
        {10, 2013, 7, "-2015-11-Menge", "ZEL_XML", "ZEL-2015-11-Menge"},
    };
    for (const Fall& fall : faelle) {
        // inhalt() closed the file in the previous pass. In the first pass the call meets the file
        // the fixture has already opened.
        fdatei.oeffne(false, true, true, false, true);
        bericht(fall.art, fall.jahr, fall.sparte, fall.variante).schliesse_alle();
        const auto ergebnis = wurzel_und_version(inhalt());
        EXPECT_EQ(ergebnis.first, fall.wurzel) << fall.art << " " << fall.jahr << " " << fall.sparte;
        EXPECT_EQ(ergebnis.second, fall.version) << fall.art << " " << fall.jahr << " " << fall.sparte;
    }
}

TEST_F(XmlSchreiber, EigenformatSchreibtVersionsblockUndDatum)
{
    CPruefDienste dienste;
    // Method 1 replaces the stylesheet line by a version block, filled from the four parts in
    // CPruefDienste, and starts the object element with date and time.
    gib_sv_methode_xml_bericht().setze_wert(1u);
    bericht(10, 2020, 0, "", "Netzdaten").schliesse_alle();
    const std::string xml = inhalt();
    EXPECT_EQ(xml.find("xml-stylesheet"), std::string::npos);
    // The comparison stops at the opening <datum> tag, and for the time just the tag is looked
    // for, since the contents are not fixed by the test.
    EXPECT_NE(xml.find("<VDN-Daten>\r\n  <OrvestaVersion>\r\n    <version1>7</version1>\r\n"
                       "    <version2>1</version2>\r\n    <version3>0</version3>\r\n"
                       "    <version4>42</version4>\r\n  </OrvestaVersion>\r\n"
                       "  <Version>FNN-2020-01-ZEL</Version>\r\n  <Netzdaten>\r\n    <datum>"),
              std::string::npos)
        << xml;
    EXPECT_NE(xml.find("<kundenversion>3</kundenversion>"), std::string::npos);
    EXPECT_NE(xml.find("    <uhrzeit>"), std::string::npos);
}

TEST_F(XmlSchreiber, OhneDiensteKeinStylesheetUndKeinKommentar)
{
    // The same kind of call as in StromKopfFnn2013, but with no services registered: "s.xsl" is
    // passed and still no stylesheet line appears, nor the program comment.
    bericht(0, 2013, 0, "").schliesse_alle();
    const std::string xml = inhalt();
    EXPECT_EQ(xml, std::string(kopf).substr(0, 38) + "\r\n<FNN-Daten>\r\n  <Version>FNN-2013-01-</Version>\r\n</FNN-Daten>\r\n");
}

TEST_F(XmlSchreiber, MaskierungUndUnzulaessigeZeichen)
{
    CXmlSchreiber& schreiber = schlicht(true);
    // Given as z, a, but expected as a, z: attributes come out sorted by name. In attribute and
    // text alike the apostrophe stays as it is, while quote, "<" and "&" are escaped.
    CXmlAttribute attribute{{CQString("z"), CQString("2")}, {CQString("a"), CQString("x\"<&'")}};
    schreiber.oeffne_element(CQString(), CQString("r"));
    schreiber.schreibe_element(CQString("t"), CQString("a<b&\"c'>"), attribute);
    // The literal is split because a hex escape takes in every hex digit that follows, so "\x01b"
    // would be a single character. XML 1.0 forbids U+0001 even in escaped form, so the writer has
    // to drop it.
    schreiber.schreibe_element(CQString("s"), CQString(QStringLiteral("a\x01" "b")));
    schreiber.schreibe_element(CQString("leer"), CQString());
    schreiber.schliesse_alle();
    const std::string xml = inhalt();
    EXPECT_NE(xml.find("<t a=\"x&quot;&lt;&amp;'\" z=\"2\">a&lt;b&amp;&quot;c'&gt;</t>"), std::string::npos)
        << xml;
    EXPECT_NE(xml.find("<s>ab</s>"), std::string::npos);
    EXPECT_NE(xml.find("<leer></leer>"), std::string::npos);

    // Reading the document back with a real parser shows that the escaping can be undone exactly
    // and that the document is well formed.
    QXmlStreamReader leser(QByteArray::fromStdString(xml));
    while (!leser.atEnd()) {
        leser.readNext();
        if (leser.isStartElement() && leser.name() == QLatin1String("t")) {
            EXPECT_EQ(leser.attributes().value("a").toString().toStdString(), "x\"<&'");
            EXPECT_EQ(leser.readElementText().toStdString(), "a<b&\"c'>");
        }
    }
    EXPECT_FALSE(leser.hasError()) << leser.errorString().toStdString();
}

TEST_F(XmlSchreiber, AttributeNurWennEingeschaltet)
{
    CXmlSchreiber& schreiber = schlicht(false);
    // With attributes switched off in the constructor, both ways of passing them are ignored
    // without an error.
    schreiber.oeffne_element(CQString(), CQString("r"), {{CQString("a"), CQString("1")}});
    schreiber.schreibe_element(CQString("t"), CQString("x"), {{CQString("a"), CQString("1")}});
    schreiber.schliesse_alle();
    EXPECT_EQ(inhalt(), std::string(kopf) + "<r>\r\n  <t>x</t>\r\n</r>\r\n");
}

TEST_F(XmlSchreiber, OeffnenSchliesstBisZumElternelement)
{
    CXmlSchreiber& schreiber = schlicht();
    schreiber.oeffne_element(CQString(), CQString("a"));
    schreiber.oeffne_element(CQString("a"), CQString("b"));
    schreiber.oeffne_element(CQString("b"), CQString("c"));
    // The first argument names the parent. Open are a, b and c, so c and b are closed until a is
    // innermost, and d becomes a sibling of b.
    schreiber.oeffne_element(CQString("a"), CQString("d"));
    // "x" is not open anywhere, so everything is closed, a included, and e starts again at the top
    // level.
    schreiber.oeffne_element(CQString("x"), CQString("e"));
    // An empty name opens nothing. The call just closes down to the given parent, which tests
    // elsewhere use to get back to a known level.
    schreiber.oeffne_element(CQString("e"), CQString());
    schreiber.schliesse_alle();
    EXPECT_EQ(inhalt(), std::string(kopf) +
                            "<a>\r\n  <b>\r\n    <c>\r\n    </c>\r\n  </b>\r\n  <d>\r\n  </d>\r\n"
                            "</a>\r\n<e>\r\n</e>\r\n");
}

TEST_F(XmlSchreiber, GanzzahlenUndSchalter)
{
    // schalter decides what happens to an element without a value: written empty or left out. 0
    // counts as no value unless null_schreiben is set, and 99999999 gives the same result as 0.
    struct Fall {
        bool schalter;
        int wert;
        bool null_schreiben;
        const char* erwartet;
    } faelle[] = {
        {false, 0, false, ""},
        {false, 0, true, "<i>0</i>"},
        {true, 0, false, "<i></i>"},
        {false, 99999999, false, ""},
        {true, 99999999, false, "<i></i>"},
        {false, 5, false, "<i>5</i>"},
    };
    for (const Fall& fall : faelle) {
        fdatei.oeffne(false, true, true, false, true);
        CXmlSchreiber& schreiber = schlicht();
        // The switch is static and is read when an element is written, so setting it after the
        // writer was built still takes effect.
        CXmlSchreiber::setze_leere_werte_schreiben(fall.schalter);
        schreiber.schreibe_element_int(CQString("i"), fall.wert, CXmlAttribute(), fall.null_schreiben);
        EXPECT_EQ(CXmlSchreiber::leere_werte_schreiben(), fall.schalter);
        schreiber.schliesse_alle();
        // A skipped element must not leave an empty line behind either.
        const std::string erwartet = *fall.erwartet ? std::string(fall.erwartet) + "\r\n" : "";
        EXPECT_EQ(inhalt(), std::string(kopf) + erwartet) << fall.schalter << " " << fall.wert;
    }

    fdatei.oeffne(false, true, true, false, true);
    CXmlSchreiber& schreiber = schlicht();
    CXmlSchreiber::setze_leere_werte_schreiben(false);
    // With empty values switched off, the "immer" variant still writes 0 for 99999999, while the
    // "wenn_wert" variant leaves out a 0. So <b> is absent from the expected text.
    schreiber.schreibe_element_int_immer(CQString("a"), 99999999);
    schreiber.schreibe_element_int_wenn_wert(CQString("b"), 0);
    schreiber.schreibe_element_bool(CQString("c"), true);
    schreiber.schreibe_element_ja_nein(CQString("d"), false);
    schreiber.schreibe_element_01(CQString("e"), true);
    schreiber.schliesse_alle();
    EXPECT_EQ(inhalt(), std::string(kopf) + "<a>0</a>\r\n<c>true</c>\r\n<d>Nein</d>\r\n<e>1</e>\r\n");
}

TEST_F(XmlSchreiber, ZahlenJeSparte)
{
    CXmlSchreiber::setze_leere_werte_schreiben(false);
    bericht(0, 2013, 0, "");
    // Sparte 0 uses a decimal comma. With two places 1.5 becomes "1,50"; without a given number of
    // places 2.25 becomes "2,250". The 0.0 in b is dropped because empty values are off, whereas
    // the "null" variant writes 99999999.0 as "0,0".
    fschreiber->schreibe_element_double(CQString("a"), 1.5, CXmlAttribute(), 2);
    fschreiber->schreibe_element_double(CQString("b"), 0.0, CXmlAttribute(), 2);
    fschreiber->schreibe_element_double(CQString("c"), 2.25);
    fschreiber->schreibe_element_double_null(CQString("d"), 99999999.0, CXmlAttribute(), 1);
    const std::string strom = inhalt();
    EXPECT_NE(strom.find("<a>1,50</a>\r\n  <c>2,250</c>\r\n  <d>0,0</d>"), std::string::npos) << strom;

    fdatei.oeffne(false, true, true, false, true);
    CPruefDienste dienste;
    // The configured single decimal replaces the default of three: 2.26 becomes "2,3". An explicit
    // 0 does not mean no decimals but falls back to the configured number, hence "1,5".
    dienste.kommastellen = QVariant(1);
    bericht(0, 2013, 0, "");
    fschreiber->schreibe_element_double(CQString("c"), 2.26);
    fschreiber->schreibe_element_double(CQString("g"), 1.5, CXmlAttribute(), 0);
    EXPECT_NE(inhalt().find("<c>2,3</c>\r\n  <g>1,5</g>"), std::string::npos);

    fdatei.oeffne(false, true, true, false, true);
    CXmlSchreiber::setze_leere_werte_schreiben(true);
    // Sparte 1 uses a decimal point. The services are still registered, yet the explicit 2 wins
    // over the configured 1 and gives "1.50". With empty values on, 0.0 leaves an empty element.
    bericht(0, 2013, 1, "");
    fschreiber->schreibe_element_double(CQString("a"), 1.5, CXmlAttribute(), 2);
    fschreiber->schreibe_element_double(CQString("b"), 0.0, CXmlAttribute(), 2);
    EXPECT_NE(inhalt().find("<a>1.50</a>\r\n  <b></b>"), std::string::npos);
}

TEST_F(XmlSchreiber, ZeitElemente)
{
    CXmlSchreiber& schreiber = schlicht();
    // The arguments run day, month, year, then hour, minute, second, so this is 5 March 2024,
    // 07:08:09.
    const CZeitVDN zeit(5, 3, 2024, 7, 8, 9, 0);
    schreiber.schreibe_element_zeit(CQString("a"), zeit);
    schreiber.schreibe_element_iso_zeit(CQString("b"), zeit);
    schreiber.schreibe_element_uhrzeit(CQString("c"), zeit);
    // An unset time and the year 3001 leave no element at all, not even an empty one, although the
    // fixture has empty values switched on.
    schreiber.schreibe_element_zeit(CQString("x"), CZeitVDN());
    schreiber.schreibe_element_iso_zeit(CQString("y"), CZeitVDN(1, 1, 3001, 0, 0, 0, 0));
    schreiber.schreibe_element_uhrzeit(CQString("z"), CZeitVDN());
    schreiber.schliesse_alle();
    EXPECT_EQ(inhalt(), std::string(kopf) +
                            "<a>05.03.2024 07:08:09</a>\r\n<b>2024-03-05T07:08:09</b>\r\n<c>07:08</c>\r\n");
}

TEST_F(XmlSchreiber, MehrzeiligOhneUndMitLinks)
{
    CXmlSchreiber& schreiber = schlicht(true);
    const CXmlAttribute attribute{{CQString("k"), CQString("v")}};
    schreiber.oeffne_element(CQString(), CQString("r"));
    // The text is split at line ends and the blank line in the middle is kept as an empty <item>.
    // The attributes go to the items, not to the enclosing element. The empty text in the next
    // call writes nothing.
    schreiber.schreibe_mehrzeilig(CQString("text"), CQString("a\r\n\r\nb"), attribute);
    schreiber.schreibe_mehrzeilig(CQString("leer"), CQString());
    // The setting is read per call, so the same writer can change its layout halfway through a
    // document.
    gib_sv_url_resolve_xml().setze_wert(E_JA);
    // With links resolved, a line becomes a <zeile> of parts: "Siehe " and the address share the
    // first part, the remaining " jetzt" gets its own. The final line feed opens a second, empty
    // line.
    schreiber.schreibe_mehrzeilig(CQString("link"), CQString("Siehe http://x.de/a jetzt\n"), attribute);
    // Checks that the nested parts were closed completely: the element has to stand directly under
    // r again.
    schreiber.schreibe_element(CQString("danach"), CQString("1"));
    schreiber.schliesse_alle();
    EXPECT_EQ(inhalt(),
              std::string(kopf) +
                  "<r>\r\n"
                  "  <text>\r\n"
                  "    <item k=\"v\">a</item>\r\n    <item k=\"v\"></item>\r\n    <item k=\"v\">b</item>\r\n"
                  "  </text>\r\n"
                  "  <link>\r\n"
                  "    <zeile>\r\n"
                  "      <part>\r\n"
                  "        <itemp k=\"v\">Siehe </itemp>\r\n"
                  "        <url k=\"v\">http://x.de/a</url>\r\n"
                  "      </part>\r\n"
                  "      <part>\r\n"
                  "        <itemp k=\"v\"> jetzt</itemp>\r\n"
                  "      </part>\r\n"
                  "    </zeile>\r\n"
                  "    <zeile>\r\n"
                  "      <part>\r\n"
                  "        <itemp k=\"v\"></itemp>\r\n"
                  "      </part>\r\n"
                  "    </zeile>\r\n"
                  "  </link>\r\n"
                  "  <danach>1</danach>\r\n"
                  "</r>\r\n");
}

TEST_F(XmlSchreiber, DokumenteTypenUndLinks)
{
    CXmlSchreiber& schreiber = schlicht(true);
    schreiber.oeffne_element(CQString(), CQString("r"));
    // The file name is the prefix, an underscore and the last path component, so
    // "..\..\geheim.pdf" turns into p_geheim.pdf inside the given directory. The type is the
    // extension in lower case, or "unknown" if there is none. There are three files but two
    // descriptions, so the third gets an empty one.
    EXPECT_TRUE(schreiber.schreibe_dokumente(CQString("C:\\doc"), CQString("p"),
                                             {"a.TXT", "ohne", "..\\..\\geheim.pdf"},
                                             {"Bericht", "B"}));
    // Goes back to r first, so that the second <Dokumente> stands beside the first and not inside
    // it.
    schreiber.oeffne_element(CQString("r"), CQString());
    schreiber.schreibe_dokumente(CQString("\\\\srv\\ablage"), CQString("p"), {"x.doc"}, {"D"});
    schreiber.schliesse_alle();
    const std::string xml = inhalt();
    EXPECT_NE(xml.find("<Dokumente>\r\n"
                       "    <doc desc=\"Bericht\" type=\"txt\">file:///C:/doc/p_a.TXT</doc>\r\n"
                       "    <doc desc=\"B\" type=\"unknown\">file:///C:/doc/p_ohne</doc>\r\n"
                       "    <doc desc=\"\" type=\"pdf\">file:///C:/doc/p_geheim.pdf</doc>\r\n"
                       "  </Dokumente>\r\n"
                       "  <Dokumente>\r\n"
                       "    <doc desc=\"D\" type=\"doc\">file:///srv/ablage/p_x.doc</doc>\r\n"),
              std::string::npos)
        << xml;
}

TEST_F(XmlSchreiber, DokumenteEingebettetUndAusserhalbAbgewiesen)
{
    // The writer takes the types it may embed from the stylesheet's txt_list variable, so the
    // stylesheet has to exist as a real file here.
    schreibe_datei(fverz.pfad("stil.xsl"),
                   "<?xml version=\"1.0\"?>\n<xsl:stylesheet version=\"1.0\" "
                   "xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">\n"
                   "<xsl:variable name=\"txt_list\">txt log</xsl:variable>\n</xsl:stylesheet>\n");
    QDir().mkpath(fverz.qpfad("ablage"));
    schreibe_datei(fverz.pfad("ablage/7_notiz.txt"), "erste <Zeile>\nzweite\n");
    // Lies one level above ablage, exactly where the prefix "../7" together with "geheim.txt"
    // would lead.
    schreibe_datei(fverz.pfad("7_geheim.txt"), "geheim\n");

    fschreiber = std::make_unique<CXmlSchreiber>(fdatei, nullptr, 10u, 2020u,
                                                 CQString(fverz.pfad("stil.xsl")), CQString("Daten"), 1,
                                                 0, CQString());
    const CQString ablage(fverz.pfad("ablage"));
    // notiz.txt exists and is embedded, with its link moved to the dname attribute. fehlt.txt does
    // not exist and stays a plain link. "../notiz.txt" loses its directory part and so yields the
    // same file as the first entry.
    fschreiber->schreibe_dokumente(ablage, CQString("7"), {"notiz.txt", "fehlt.txt", "../notiz.txt"},
                                   {"N", "F", "W"});
    fschreiber->schreibe_dokumente(ablage, CQString("../7"), {"geheim.txt"}, {"G"});
    fschreiber->schliesse_alle();
    const std::string xml = inhalt();
    // A file URL without host: "file://" and the absolute path.
    ASSERT_EQ(fverz.pfad("ablage").front(), '/');
    const std::string link = "file://" + fverz.pfad("ablage/7_notiz.txt");
    EXPECT_EQ(QUrl(QString::fromStdString(link)).host(), QString());
    // The content is escaped and split into one <item> per line; the line feed at the end of the
    // file does not add an empty item.
    EXPECT_NE(xml.find("<doc desc=\"N\" dname=\"" + link + "\" type=\"txt\">\r\n"
                       "        <item>erste &lt;Zeile&gt;</item>\r\n"
                       "        <item>zweite</item>\r\n"
                       "      </doc>\r\n"
                       "      <doc desc=\"F\" type=\"txt\">file://" + fverz.pfad("ablage/7_fehlt.txt") +
                       "</doc>\r\n"
                       "      <doc desc=\"W\" dname=\"" + link + "\" type=\"txt\">\r\n"),
              std::string::npos)
        << xml;
    // Looks for the bare word, so neither the file's content nor a link containing its name may
    // appear.
    EXPECT_EQ(xml.find("geheim"), std::string::npos) << xml;
}

TEST_F(XmlSchreiber, DestruktorBeendetNurDieZeile)
{
    {
        CXmlSchreiber& schreiber = schlicht();
        schreiber.oeffne_element(CQString(), CQString("a"));
        schreiber.schliesse_alle();
        EXPECT_TRUE(schreiber.ist_beendet());
    }
    // The block above does not destroy the writer, since fschreiber owns it; inhalt() does. After
    // schliesse_alle the destructor has nothing left to add.
    EXPECT_EQ(inhalt(), std::string(kopf) + "<a>\r\n</a>\r\n");

    fdatei.oeffne(false, true, true, false, true);
    CXmlSchreiber& schreiber = schlicht();
    schreiber.oeffne_element(CQString(), CQString("a"));
    schreiber.schreibe_kommentar(CQString("k <roh>"));
    // Without schliesse_alle the destructor adds a line end, hence the blank line, but leaves <a>
    // open. Comment text goes out unescaped and without indentation.
    EXPECT_EQ(inhalt(), std::string(kopf) + "<a>\r\n<!-- k <roh> -->\r\n\r\n");
}

TEST_F(XmlSchreiber, OhneTextmodusSetztDerSchreiberDasCr)
{
    fdatei.schliesse();
    // The file is already open in text mode from the fixture, so it is closed and opened again
    // with the third argument false.
    fdatei.oeffne(false, true, false, false, true);
    bericht(0, 2013, 0, "").schliesse_alle();
    // The declaration ends in a bare line feed here, because that one depends on the file's text
    // mode. The line ends after the elements are written as CR LF by the writer itself.
    EXPECT_EQ(inhalt(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<FNN-Daten>\r\n"
                        "  <Version>FNN-2013-01-</Version>\r\n</FNN-Daten>\r\n");
}

// A line feed inside a text: CR LF in text mode, kept without it; the
// writer's own line ends are CR LF in both, also with deep indentation.
TEST_F(XmlSchreiber, ZeilenendenImTextJeModus)
{
    for (const bool textmodus : {true, false}) {
        SCOPED_TRACE(textmodus);
        fdatei.schliesse();
        fdatei.oeffne(false, true, textmodus, false, true);
        CXmlSchreiber& schreiber = schlicht();
        schreiber.oeffne_element(CQString(), CQString("a"));
        schreiber.oeffne_element(CQString("a"), CQString("b"));
        schreiber.schreibe_element(CQString("c"), CQString("x\ny"));
        schreiber.oeffne_element(CQString("a"), CQString("d"));
        schreiber.schreibe_element(CQString("e"), CQString("z"));
        schreiber.schliesse_alle();
        const std::string text = inhalt();
        const std::string lf = textmodus ? "\r\n" : "\n";
        // Compared from "<a>" on, since the end of the declaration line differs between the two
        // modes.
        EXPECT_EQ(text.substr(text.find("<a>")), "<a>\r\n  <b>\r\n    <c>x" + lf +
                                                     "y</c>\r\n  </b>\r\n  <d>\r\n    <e>z</e>\r\n  </d>\r\n</a>\r\n");
    }
}

// The ISO time text at the ends of the valid years and of the parts.
TEST_F(XmlSchreiber, IsoZeitAnDenRaendern)
{
    // Year 1 and the last day of 3000 are the outermost dates tested as valid; the year 3001 is
    // refused in ZeitElemente. The 999 at the end must not show up or round the seconds up.
    const CZeitVDN zeiten[] = {CZeitVDN(1, 1, 1, 0, 0, 0, 0), CZeitVDN(31, 12, 3000, 23, 59, 59, 999),
                               CZeitVDN(9, 10, 999, 10, 9, 1, 0), CZeitVDN(29, 2, 2024, 12, 30, 0, 0)};
    CXmlSchreiber& schreiber = schlicht();
    std::string erwartet = kopf;
    for (const CZeitVDN& zeit : zeiten) {
        schreiber.schreibe_element_iso_zeit(CQString("t"), zeit);
        // The expected text is built from the getters, so this checks padding and order, not the
        // getters themselves. The literal comparison at the end pins year 1 as "0001"
        // independently of them.
        erwartet += QString::asprintf("<t>%04d-%02d-%02dT%02d:%02d:%02d</t>\r\n", zeit.gib_jahr(), zeit.gib_monat(),
                                      zeit.gib_tag(), zeit.gib_stunde(), zeit.gib_minute(), zeit.gib_sekunde())
                        .toStdString();
    }
    schreiber.schliesse_alle();
    EXPECT_EQ(inhalt(), erwartet);
    EXPECT_NE(erwartet.find("<t>0001-01-01T00:00:00</t>"), std::string::npos);
}
