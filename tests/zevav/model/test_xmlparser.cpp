/*
 * Runs small fault files through CXmlParser and checks the faults, counters and log lines that
 * result. Most tests load a network with netz(), often add a stored fault with vorhanden(), choose
 * an import mode, build XML text with datei() or datei_mit(), and hand it to parse(). Results are
 * read back from static members of CXmlParser, from the list of loaded faults and from the log
 * lines collected in fsammler. Because this state outlives a single parser, the fixture resets it,
 * and tests that loop over cases clear what they need between rounds. The XmlElementname tests
 * stand apart and check name comparison and lookup without a parser.
 */
#include "tests/zevav/model/stoerung_testhilfe.h"

#include "zevav/model/xmlparser.h"

#include <gtest/gtest.h>

#include "tests/zevav/model/infobasis_testhilfe.h"
#include "zevav/model/cdateninterface.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/netzliste.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/stoerung_xmlimport.h"
#include "zevav/model/xml_direktleser.h"
#include "zevav/model/xmlparser_werte.h"
#include "foundation/widgets/czeitvdn.h"

#include <QFile>
#include <QTextDocument>
#include <QXmlInputSource>
#include <QXmlSimpleReader>

#include <string>

// Qt marks the SAX classes used here, such as QXmlSimpleReader and QXmlInputSource, as deprecated;
// without this their use would raise warnings.
QT_WARNING_DISABLE_DEPRECATED

namespace {

// The data service's status of a fault read: the id of the stored fault
// with that number.
class CStatusInterface : public CDatenInterface {
public:
    // Ignores which fault is asked about, so a test has to set the id that fits its one stored
    // fault through mit_status().
    int gib_Dbid(CSt_base*) override { return fid; }
    // -1 stands for a fault the data service does not know; the tests use it for cases without a
    // stored fault.
    int fid = -1;
};

// Fixture that owns the stored faults it creates and puts the program-wide import state back
// afterwards. Tests talk to the parser through parse() and look at the outcome through einzige()
// and zaehle().
class XmlParserTest : public stoerung_test::StoerungTest {
protected:
    // Starts from an empty network list and import mode 1, in which a fault whose number is
    // already taken is renamed. Tests that need another rule set the mode themselves.
    XmlParserTest()
    {
        leere_netze();
        // From here on log lines end up in fsammler.zeilen, which zaehle() searches.
        fsammler.melde_an_loggruppen();
        setze_mode_stoerungs_import(1);
    }
    // Undoes what a test left in program-wide state, so that the next test does not see it.
    ~XmlParserTest() override
    {
        // The services a test installs are lambdas that capture its local variables by reference.
        // Those variables are gone by now, so the lambdas must not stay registered.
        gib_xml_import_dienste() = SXmlImportDienste();
        // The source set by mit_status() returns the address of fstatus, which dies with this
        // object.
        setze_auswertungs_daten_interface_quelle(FDatenInterfaceQuelle());
        CXmlParser::setze_import_protokoll(nullptr);
        CXmlParser::leere_importierte_stoerungen();
        // Frees what is still listed here. A fault that the import destroyed or took over must
        // have been removed from fvorhanden by the test, or it would be freed a second time.
        for (CStoerung* s : fvorhanden) delete s;
        leere_netze();
        // fmodus holds the mode that was in force before the constructor body chose mode 1.
        setze_mode_stoerungs_import(fmodus);
    }

    // The network 2020 / "10042" / "1" / voltage group 2 in the loaded list.
    std::shared_ptr<CGGDatensatz> netz(bool schreibrechte = true)
    {
        auto n = netz_test::geladen(netz_test::schluessel(2, "10042", "1", 2020), 1);
        // Without write permission the import refuses the network's faults, so the default grants
        // it and AbweisungenOhneNetzRechteNummer passes false.
        n->setze_sschreibrechte(schreibrechte);
        return n;
    }
    // A stored fault of the network with that number.
    CStoerung* vorhanden(const std::shared_ptr<CGGDatensatz>& n, const char* nummer, int id)
    {
        // The raw pointer goes into two lists: the program's loaded faults, where the import looks
        // for a fault of the same number, and fvorhanden, which frees it at the end.
        auto* s = new CStoerung();
        s->setze_schluessel(n->schluessel);
        s->setze_o(CQString(nummer));
        // The tests pass ids such as 55 so that a taken-over id can be told from -1, which a new
        // fault has, and from 17, which the test services hand out.
        s->setze_iddatenbank(id);
        s->setze_gg(n);
        gib_alle_stoerungen().push_back(s);
        fvorhanden.push_back(s);
        return s;
    }
    // A fault file of 2020 with the records.
    static std::string datei_mit(const std::string& saetze, const char* version = "FNN-2020-01-Zel")
    {
        // The reporting year stands once in the head, ahead of the records. Together with the
        // network description of a record it gives the full network key.
        return std::string("<VDN-Daten><Version>") + version +
               "</Version><Stoerungsdaten><Berichtsjahr>2020</Berichtsjahr>" + saetze +
               "</Stoerungsdaten></VDN-Daten>";
    }
    // Operator 10042, network 1 and voltage group 2 match the key used by netz(); with the year
    // 2020 from the file head the record finds that network. Changing one place without the other
    // makes the import refuse the faults.
    static constexpr const char* kNetzbeschreibung =
        "<Netzbeschreibung><Netzbetreibernummer_XN>10042</Netzbetreibernummer_XN>"
        "<Netznummer_N>1</Netznummer_N><Spannungsgruppe_XU>2</Spannungsgruppe_XU></Netzbeschreibung>";
    // A fault file of 2020 with the record's inner elements.
    static std::string datei(const std::string& innen, const char* version = "FNN-2020-01-Zel")
    {
        // Puts the network description first, so a fault number inside innen is read only after
        // the network is known. satz() gives the opposite order, and some import modes are tested
        // with both.
        return datei_mit("<Stoerung>" + std::string(kNetzbeschreibung) + innen + "</Stoerung>", version);
    }
    // A record with its number ahead of the network description, as the
    // export writes it.
    static std::string satz(const char* nummer, const std::string& innen = std::string())
    {
        return std::string("<Stoerung><Organisationsinformationen><Stoerungsnummer_O>") + nummer +
               "</Stoerungsnummer_O></Organisationsinformationen>" + kNetzbeschreibung + innen + "</Stoerung>";
    }
    // Log lines (as plain text) that contain the text.
    int zaehle(const QString& teil) const
    {
        // Counts lines, not occurrences: contains() adds 0 or 1 for a line, however often the text
        // stands in it.
        int n = 0;
        for (const auto& z : fsammler.zeilen) {
            QTextDocument d;
            // The collected lines carry HTML markup. Going through QTextDocument removes tags and
            // resolves entities, so a searched text is not broken up by formatting.
            d.setHtml(z.first);
            n += d.toPlainText().contains(teil);
        }
        return n;
    }
    CStoerung* einzige() const
    {
        // Null for an empty list as well as for several faults, so a check against nullptr also
        // catches a fault imported twice.
        return CXmlParser::gimportierte_stoerungen.size() == 1 ? CXmlParser::gimportierte_stoerungen[0] : nullptr;
    }

    // The data service knows the stored fault of that id.
    void mit_status(int id)
    {
        // Sets the id before installing the source. The lambda captures this object, so a later
        // call with another id takes effect in the same fstatus.
        fstatus.fid = id;
        setze_auswertungs_daten_interface_quelle([this]() -> CDatenInterface* { return &fstatus; });
    }

    // Collects the log lines of the import; tests clear zeilen between rounds so that counts refer
    // to one run.
    infobasis_test::Sammler fsammler;
    CStatusInterface fstatus;
    // Owning list of the faults made by vorhanden(), in order of creation.
    std::vector<CStoerung*> fvorhanden;
    // The initializer runs before the constructor body, so this is the mode found on entry and not
    // the mode 1 set there.
    const unsigned fmodus = gib_mode_stoerungs_import();

    // Runs the reader over the text; the parser keeps what is left open.
    static bool parse(CXmlParser& p, const std::string& xml)
    {
        // The text is handed over as an already decoded string. Tests that depend on the encoding
        // declaration open a file instead.
        QXmlInputSource quelle;
        quelle.setData(QString::fromStdString(xml));
        QXmlSimpleReader leser;
        leser.setContentHandler(&p);
        // The parser object serves as content handler and as error handler, so syntax errors reach
        // it as well.
        leser.setErrorHandler(&p);
        // The parser learns its input source before reading starts. The empty file name stands for
        // input that does not come from a file.
        p.bereite_vor(&quelle, CQString());
        // Gives false when the text ends with elements still open. Several tests cut the text off
        // on purpose, so that the unfinished fault stays reachable through gib_stoerung().
        const bool ok = leser.parse(&quelle);
        // quelle is a local variable while p lives on in the caller, so the parser must not keep a
        // pointer to it.
        p.bereite_vor(nullptr, CQString());
        return ok;
    }
};

// The variant depends on the prefix and the ending. VDN and FNN with A or B give 0 or 1, XUEV with
// A or B gives 2 or 3, and Zel or ZEL gives 99999999. Other spellings, a trailing blank and the
// empty word are rejected.
TEST_F(XmlParserTest, Versionswoerter)
{
    const struct {
        const char* wort;
        bool bekannt;
        int variante;
    } faelle[] = {
        {"VDN-2004-01-A", true, 0},          {"FNN-2024-01-A", true, 0},          {"VDN-2006-01-B", true, 1},
        {"FNN-2024-01-B", true, 1},          {"XUEV-2005-01-A", true, 2},         {"XUEV-2015-01-B", true, 3},
        {"FNN-2020-01-Zel", true, 99999999}, {"XUEV-2015-01-Zel", true, 99999999}, {"FNN-2024-01-Zel", true, 99999999},
        {"FNN-2013-01-ZEL", true, 99999999}, {"FNN-2024-01-ZEL", true, 99999999}, {"FNN-2013-01-zel", false, 0},
        {"fnn-2013-01-a", false, 0},         {"FNN-2013-01-A ", false, 0},        {"", false, 0},
    };
    for (const auto& f : faelle) {
        CXmlParser p;
        // Brings the variant to 3 first. A rejected word then has to leave 3 behind, which could
        // not be told from an untouched parser if the starting value were 0.
        ASSERT_TRUE(p.pruefe_version(CQString("XUEV-2005-01-B")));
        EXPECT_EQ(p.pruefe_version(CQString(f.wort)), f.bekannt) << f.wort;
        // A rejected word leaves the variant as it was.
        EXPECT_EQ(p.gib_variante(), f.bekannt ? f.variante : 3) << f.wort;
    }
    // With a real umlaut the prefix XÜV is accepted and gives variant 2 despite the ending Zel;
    // XUV without the umlaut is rejected.
    CXmlParser p;
    EXPECT_TRUE(p.pruefe_version(CQString(QString::fromUtf8("XÜV-2004-01-Zel"))));
    EXPECT_EQ(p.gib_variante(), 2);
    EXPECT_FALSE(p.pruefe_version(CQString("XUV-2004-01-Zel")));
}

// Element names against literal texts: the same answers as QString's own
// comparison with a UTF-8 text.
TEST(XmlElementname, WieQStringVergleich)
{
    // Pairs that tempt a fast comparison to go wrong: one character too many or too few, a
    // difference only at the start or the end, and non-ASCII text. In UTF-8 "störung" takes 8
    // bytes, as many as "stoerung", but is only 7 characters long, so equal byte counts prove
    // nothing.
    const struct {
        const char* name;
        const char* text;
    } faelle[] = {
        {"stoerung", "stoerung"}, {"stoerung", "stoerun"},  {"stoerun", "stoerung"}, {"", ""},
        {"", "a"},                {"a", ""},                {"stoerunh", "stoerung"}, {"störung", "störung"},
        {"stoerung", "störung"},  {"störung", "stoerung"}, {"xä", "xa"},            {"ab€", "ab€"},
        {"abc", "xbc"},           {"abc", "abd"},           {"xa", "xä"},            {"ab", "ab€"},
    };
    for (const auto& f : faelle) {
        const QString name = QString::fromUtf8(f.name);
        // QString's own operator== is the yardstick, so the table needs no expected column.
        EXPECT_EQ(ist_elementname(name, f.text), name == f.text) << f.name << " / " << f.text;
        CQString element(name);
        // CElementname reads the string it was built on; the later tests change that string and go
        // on using the same tag.
        const CElementname tag(element);
        EXPECT_EQ(tag == f.text, name == f.text) << f.name << " / " << f.text;
        EXPECT_EQ(tag != f.text, name != f.text) << f.name << " / " << f.text;
    }
    // A length that ends the text early, as for a literal with a NUL.
    EXPECT_TRUE(ist_elementname(QStringLiteral("ab"), "abc", 2));
    EXPECT_FALSE(ist_elementname(QStringLiteral("abc"), "abc", 2));
}

// Facts kept per name string: each name gets its own answer, also while
// strings of other names come and go (their storage is used again) and
// when the string of the current name changes in place.
bool endet_gerade(const QString& name) { return (name.back().unicode() - '0') % 2 == 0; }
// Skips the four letters of "name" and tests the number: "name42" leaves 42, which is divisible by
// 3.
bool drittel(const QString& name) { return name.mid(4).toInt() % 3 == 0; }

// Two facts with different rules, even and divisible by three, are asked for the same names, so an
// answer kept for the wrong name or the wrong fact shows up at once.
TEST(XmlElementname, MerkmaleJeNamenstext)
{
    CQString element;
    const CElementname tag(element);
    // Three rounds over 1500 names, the second one backwards, so that names return in another
    // order and meet answers remembered earlier.
    for (int runde = 0; runde < 3; ++runde) {
        for (int i = 0; i < 1500; ++i) {
            const int nr = runde == 1 ? 1499 - i : i;
            // Assigning a new string releases the old one, whose memory may be used again for a
            // later name. An answer tied to the address alone would then be wrong.
            element = CQString(QStringLiteral("name%1").arg(nr));
            ASSERT_EQ(tag.hat(CElementname::KOPFTAG, endet_gerade), nr % 2 == 0) << nr;
            ASSERT_EQ(tag.hat(CElementname::NETZTAG, drittel), nr % 3 == 0) << nr;
            // Asks for the first fact again after the second one, to show that keeping NETZTAG did
            // not disturb KOPFTAG.
            ASSERT_EQ(tag.hat(CElementname::KOPFTAG, endet_gerade), nr % 2 == 0) << nr;
        }
    }
    element = CQString("name4");
    EXPECT_TRUE(tag.hat(CElementname::KOPFTAG, endet_gerade));
    // Changes the text in place: "name4" becomes "name41", whose last digit is odd, so the fact
    // just remembered must not be reused.
    element.append(QLatin1Char('1'));
    EXPECT_FALSE(tag.hat(CElementname::KOPFTAG, endet_gerade));
    element.chop(1);
    // After chop(1) the name is "name4" again and now becomes "name42". It has the same length as
    // "name41" but is even, and 42 is divisible by 3, so both facts hold.
    element.append(QLatin1Char('2'));
    EXPECT_TRUE(tag.hat(CElementname::KOPFTAG, endet_gerade));
    EXPECT_TRUE(tag.hat(CElementname::NETZTAG, drittel));
}

// The number of a name: its place in the readers' table, -1 for any other
// spelling; strings of names come and go in between.
TEST(XmlElementname, NummerJeNamenstext)
{
    CQString element;
    const CElementname tag(element);
    for (int runde = 0; runde < 2; ++runde) {
        // For each table entry the exact name must give its index, while the upper-case form and
        // the name with an added x must give -1. Asking for the exact name once more shows that
        // the misses in between left nothing behind.
        for (int i = 0; i < xmlparser_namen::ANZAHL; ++i) {
            const std::string_view n = xmlparser_namen::NAMEN[i];
            const QString name = QString::fromLatin1(n.data(), static_cast<int>(n.size()));
            element = CQString(name);
            ASSERT_EQ(tag.nummer(), i) << n;
            element = CQString(name.toUpper());
            ASSERT_EQ(tag.nummer(), -1) << n;
            element = CQString(name + QLatin1Char('x'));
            ASSERT_EQ(tag.nummer(), -1) << n;
            element = CQString(name);
            ASSERT_EQ(tag.nummer(), i) << n;
        }
    }
    // A null string has no entry either and must not be taken for one.
    element = CQString();
    EXPECT_EQ(tag.nummer(), -1);
    // xn() stands here as a template argument, so it has to be computable at compile time. For a
    // word outside the table it gives -1 and not an error.
    EXPECT_EQ(kXml<xn("stoerung")>, xn("stoerung"));
    EXPECT_EQ(xn("unbekannt"), -1);
}

// The same fault file through the direct reader and through Qt's reader:
// the same faults with the same values, and the same messages with the
// same positions.
TEST_F(XmlParserTest, DirektleserUndQtLeserGebenDasselbe)
{
    // The records name this network; without it both runs would only log refusals and compare no
    // faults.
    netz();
    std::string stoerungen;
    // The numbers contain an entity and multi-byte characters, so decoding is compared in a value
    // that also appears in messages. The literal is split before the 2 because that digit would
    // otherwise be read as part of the hex escape.
    for (const char* nummer : {"A&amp;1", "B\xc3\xbc\xe2\x82\xac" "2"}) {
        // The record mixes constructs in which two readers easily differ: CRLF line ends, entities
        // in text and attributes, a character reference, CDATA, empty attributes, nested item
        // lines and an unknown element that is logged.
        stoerungen += std::string("<Stoerung>\r\n <Organisationsinformationen>\r\n"
                                  "  <Netzbetreibernummer_XN>10042</Netzbetreibernummer_XN>\r\n"
                                  "  <Netznummer_N>1</Netznummer_N>\r\n  <Stoerungsnummer_O>") +
                      nummer +
                      "</Stoerungsnummer_O>\r\n"
                      "  <abgeschlossen text=\"Ja\">Ja</abgeschlossen>\r\n </Organisationsinformationen>\r\n"
                      " <Netzbeschreibung><Spannungsgruppe_XU text=\"\">2</Spannungsgruppe_XU>"
                      "<Netzart_XL>3</Netzart_XL></Netzbeschreibung>\r\n"
                      " <Stoerungseintritt><Stoerungsbeginn_TA wochentag=\"Montag\">05.08.2020 08:20:00"
                      "</Stoerungsbeginn_TA><Stoerungsanlass_A>12</Stoerungsanlass_A>"
                      "<Fehlerart_C>12</Fehlerart_C><Kommentar_KO>k &lt;1&gt; <![CDATA[<roh>]]> &#228;</Kommentar_KO>"
                      "</Stoerungseintritt>\r\n"
                      " <Bemerkungen>\r\n  <item>Kabel \xc3\xa4 &amp; Muffe</item>\r\n  <item>zwei</item>\r\n"
                      " </Bemerkungen>\r\n <Unbekannt a=\"1\">x</Unbekannt>\r\n"
                      " <Documents>\r\n  <doc desc=\"Plan &quot;A&quot;\">C:\\ablage\\plan.pdf</doc></Documents>\r\n"
                      " <Fehlerorte_Stoerungsverlauf><Fehlerort><Fehlerort_E text=\"\">03C</Fehlerort_E>"
                      "<Aus_Dauer_ED>0,500</Aus_Dauer_ED><Fehlerort_Klartext>Kabel K0;;</Fehlerort_Klartext>"
                      "<Schaeden_EI>x</Schaeden_EI></Fehlerort></Fehlerorte_Stoerungsverlauf>\r\n"
                      " <Versorgungsunterbrechungen>\r\n  <Versorgungsstufe>\r\n"
                      "   <VU_Beginn_TVA>05.08.2020 08:22:00</VU_Beginn_TVA>\r\n"
                      "   <VU_Ende_TVE>05.08.2020 09:15:00</VU_Ende_TVE>\r\n"
                      "   <Unterbrochene_Bemessungsscheinleistung_Ortsnetztransformatoren_RN2>0,350"
                      "</Unterbrochene_Bemessungsscheinleistung_Ortsnetztransformatoren_RN2>\r\n"
                      "   <Unterbrochene_Kunden_RT>12</Unterbrochene_Kunden_RT>"
                      "<Kennung_Stationen>ST1</Kennung_Stationen><Name_Stationen>Station \xc3\x9f</Name_Stationen>\r\n"
                      "  </Versorgungsstufe>\r\n </Versorgungsunterbrechungen>\r\n</Stoerung>\r\n";
    }
    const std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<VDN-Daten><Version>FNN-2020-01-A"
                            "</Version>\r\n<Stoerungsdaten><Berichtsjahr>2020</Berichtsjahr>\r\n" +
                            stoerungen + "</Stoerungsdaten></VDN-Daten>\r\n";
    const std::string pfad = fverz.pfad("direkt.xml");
    orvesta::test::schreibe_datei(pfad, xml);
    const QString qpfad = QString::fromStdString(pfad);

    // Turns the imported faults, their fault locations, supply stages and log lines into one text,
    // so that a single comparison covers values, order and messages. It reads the current static
    // list and therefore has to run before the next import.
    const auto beschreibe = [this] {
        QString t;
        for (const CStoerung* s : CXmlParser::gimportierte_stoerungen) {
            auto& st = const_cast<CStoerung&>(*s);
            // Passing all nine texts in one arg() call replaces the markers in a single pass, so a
            // percent sign inside a value is not taken for a marker.
            t += QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9\n")
                     .arg(st.gib_o(), st.schluessel().evunummer, st.schluessel().netz_nr, st.gib_bemerkung(),
                          st.gib_kommentar_ko(),
                          QString::fromStdString(st.gib_ta().gib_datum_zeit_text(true, true, false)),
                          QString::fromStdString(st.gib_anlass_text()), st.gib_dokumente().first.join(QLatin1Char(',')),
                          st.gib_dokumente().second.join(QLatin1Char(',')));
            for (const CVDNFehlerort* fo : st.gib_fehlerorte())
                t += QStringLiteral(" FO %1|%2|%3\n")
                         .arg(fo->fbetriebsmittelname)
                         .arg(fo->gib_ausdauer())
                         .arg(QString::fromStdString(fo->gib_vdn_code()));
            for (const CVersorgungsstufen* v : st.gib_versorgungsstufen())
                t += QStringLiteral(" VU %1|%2|%3|%4|%5|%6\n")
                         .arg(QString::fromStdString(v->gib_beginn_direkt().gib_datum_zeit_text(true, true, false)),
                              QString::fromStdString(v->gib_ende_direkt().gib_datum_zeit_text(true, true, false)),
                              v->gib_sttext(), v->gib_stkennung())
                         .arg(v->gib_unterbr_scheinleistung_direkt())
                         .arg(v->gib_anz_unterbr_kunden_direkt());
        }
        // Adds the lines with their markup, unlike zaehle(), so differences in formatting count
        // too.
        for (const auto& z : fsammler.zeilen) t += z.first + QLatin1Char('\n');
        return t;
    };

    // The direct reader takes the file.
    QXmlDefaultHandler nur_lesen;
    // A refusal must stop the test here, since the comparison below is about two readers only if
    // this one accepts the file.
    ASSERT_TRUE(lies_xml_datei_direkt(qpfad, nur_lesen, &nur_lesen));
    // The import's own run over the file, then Qt's reader over the same
    // file as an input source.
    SStoerungXmlLeseauftrag auftrag;
    auftrag.datei = CQString(qpfad);
    const SStoerungXmlLesung direkt = lies_stoerungen_xml(auftrag);
    const QString mit_direktleser = beschreibe();
    // Otherwise the second description would also contain the messages of the first run and could
    // never match.
    fsammler.zeilen.clear();

    QFile datei(qpfad);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    QXmlInputSource quelle(&datei);
    // The same request now also carries an input source, which is the only difference between the
    // two runs.
    auftrag.quelle = &quelle;
    const SStoerungXmlLesung qt = lies_stoerungen_xml(auftrag);
    const QString mit_qt = beschreibe();

    // Two and not four: the second run starts with an empty list and does not add to the first
    // one's faults.
    EXPECT_EQ(CXmlParser::gimportierte_stoerungen.size(), 2u);
    EXPECT_TRUE(direkt.zaehler == qt.zaehler);
    EXPECT_EQ(qt.zaehler.gelesen, 2);
    // Equal descriptions could also both be poor, so three details are checked by content: decoded
    // characters with item lines joined by a line break, the description of the document, and the
    // message about the unknown element.
    EXPECT_TRUE(mit_qt.contains(QString::fromUtf8("B\xc3\xbc\xe2\x82\xac" "2|10042|1|Kabel \xc3\xa4 & Muffe\nzwei|")))
        << mit_qt.toStdString();
    EXPECT_TRUE(mit_qt.contains(QStringLiteral("|Plan \"A\"\n"))) << mit_qt.toStdString();
    EXPECT_TRUE(mit_qt.contains(QStringLiteral("Falscher Tag"))) << mit_qt.toStdString();
    EXPECT_EQ(mit_direktleser, mit_qt);
}

TEST_F(XmlParserTest, JaUndZeichenEntfernen)
{
    // Four spellings count as yes. "jA" and " 1" do not, so the check neither ignores case in
    // general nor trims blanks.
    for (const char* ja : {"Ja", "ja", "JA", "1"}) EXPECT_TRUE(CXmlParser::ist_ja(CQString(ja))) << ja;
    for (const char* nein : {"Nein", "jA", "", "2", " 1"}) EXPECT_FALSE(CXmlParser::ist_ja(CQString(nein))) << nein;
    // The literal is split after \x11 because b is a hex digit and would be drawn into the escape.
    // The function changes its argument and also returns the result, so both are checked.
    CQString t("a\x11" "b\x11");
    EXPECT_EQ(CXmlParser::entferne_zeichen(t, QChar(0x11)), CQString("ab"));
    EXPECT_EQ(t, CQString("ab"));
}

TEST_F(XmlParserTest, OffeneStoerungOhneIdDesDatendienstes)
{
    int aufrufe = 0;
    // Would hand out id 17 if it were called. The text breaks off inside the fault, before it is
    // handed over, so no row may be requested yet and the id stays -1.
    gib_xml_import_dienste().import_init_stoerung = [&](CSt_base&, int) {
        ++aufrufe;
        return std::make_pair(17, CQString());
    };
    CXmlParser p;
    // A leftover from an earlier import; starting to read must set the counter back to 0.
    CXmlParser::fanz_importiert = 5;
    EXPECT_FALSE(parse(p, "<VDN-Daten><Stoerungsdaten><Stoerung><Meldung>"));
    ASSERT_NE(p.gib_stoerung(), nullptr);
    EXPECT_EQ(aufrufe, 0);
    EXPECT_EQ(p.gib_stoerung()->gib_iddatenbank(), -1);
    EXPECT_EQ(p.gib_stoerung()->gib_userersteaenderung(), gib_infobasis_anwender());
    EXPECT_TRUE(p.gib_stoerung()->ist_datengelesen());
    EXPECT_FALSE(p.gib_stoerung()->ist_schreibgeschuetzt());
    EXPECT_EQ(CXmlParser::fanz_importiert, 0);
}

// The data service gives a row only to a fault handed on as new; one that
// overwrites or is merged into the stored fault goes to that one's row, a
// skipped one to none. A refused row leaves the fault skipped and unsent.
TEST_F(XmlParserTest, ZeileDesDatendienstesNurFuerNeueStoerung)
{
    // Each row gives the mode, whether fault A is stored already, and an error with which the
    // service refuses a row. The expected values are the number of requests for a row, the id
    // under which the fault is sent and the number of imported faults.
    const struct {
        int modus;
        bool vorhanden;
        const char* init_fehler;
        int init_aufrufe;
        int gesendet_an;  // -2: not sent
        int importiert;
    } faelle[] = {
        {1, false, nullptr, 1, 17, 1},  // new
        {1, true, nullptr, 1, 17, 1},   // renamed: new
        {2, true, nullptr, 0, 55, 1},   // overwritten
        {3, true, nullptr, 0, 55, 1},   // merged
        {5, true, nullptr, 0, 55, 1},   // supplemented
        {0, true, nullptr, 0, -2, 0},   // skipped as already present
        {1, false, "Tabellen gelockt", 1, -2, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.modus << (f.vorhanden ? " vorhanden" : "")
                                        << (f.init_fehler ? " abgewiesen" : ""));
        CXmlParser::leere_importierte_stoerungen();
        leere_netze();
        for (CStoerung* s : fvorhanden) delete s;
        fvorhanden.clear();
        const auto n = netz();
        if (f.vorhanden) vorhanden(n, "A", 55);
        // Keeps the data service's answer in step with the loaded list, with id 55 if A is stored
        // and -1 if not.
        mit_status(f.vorhanden ? 55 : -1);
        setze_mode_stoerungs_import(static_cast<unsigned>(f.modus));
        int init_aufrufe = 0;
        // Returns the id of the new row and an error text. 17 with an empty text grants the row,
        // -1 with a text refuses it. The fault number must be known by then, because the request
        // is made for a finished fault.
        gib_xml_import_dienste().import_init_stoerung = [&](CSt_base& s, int id) {
            ++init_aufrufe;
            EXPECT_EQ(id, -1);
            EXPECT_FALSE(s.gib_o().isEmpty());
            return f.init_fehler ? std::make_pair(-1, CQString(f.init_fehler)) : std::make_pair(17, CQString());
        };
        int gesendet_an = -2;
        gib_xml_import_dienste().import_stoerung = [&](int dbid, CSt_base& s, const CNetzZeiger&) {
            // Still -2 on entry, so a second hand-over of the same fault would fail here.
            EXPECT_EQ(gesendet_an, -2);
            // The id passed along and the id in the fault have to agree, whether it is the new 17
            // or the stored 55.
            EXPECT_EQ(dynamic_cast<CStoerung&>(s).gib_iddatenbank(), dbid);
            gesendet_an = dbid;
            return CQString();
        };
        fsammler.zeilen.clear();
        CXmlParser p;
        ASSERT_TRUE(parse(p, datei_mit(satz("A", "<Bemerkungen>neu</Bemerkungen>"))));
        EXPECT_EQ(init_aufrufe, f.init_aufrufe);
        EXPECT_EQ(gesendet_an, f.gesendet_an);
        EXPECT_EQ(CXmlParser::fanz_importiert, f.importiert);
        // The file holds one record, which counts either as imported or as skipped, so the two
        // counters add up to 1.
        EXPECT_EQ(CXmlParser::fanz_ueberlesen, 1 - f.importiert);
        EXPECT_EQ(CXmlParser::gimportierte_stoerungen.size(), static_cast<size_t>(f.importiert));
        if (f.init_fehler) {
            EXPECT_EQ(zaehle(QString::fromUtf8(f.init_fehler)), 1);
        }
        // Overwriting, merging and supplementing took the stored fault out
        // of the loaded list.
        if (f.modus == 2 || f.modus == 3 || f.modus == 5) fvorhanden.clear();
    }
}

TEST_F(XmlParserTest, OhneDatendienstKeineId)
{
    CXmlParser p;
    // FNN-Daten is used as the root element here in place of VDN-Daten, and an open fault still
    // appears.
    EXPECT_FALSE(parse(p, "<FNN-Daten><Stoerung>"));
    ASSERT_NE(p.gib_stoerung(), nullptr);
    EXPECT_EQ(p.gib_stoerung()->gib_iddatenbank(), -1);
}

TEST_F(XmlParserTest, TiefeBegrenzt)
{
    CXmlParser p;
    std::string xml;
    // 5000 open elements exceed the limit of 4096. The false result would also come from the
    // missing end tags, so the depth check is what shows that reading stopped early.
    for (int i = 0; i < 5000; ++i) xml += "<a>";
    EXPECT_FALSE(parse(p, xml));
    EXPECT_LE(p.gib_tiefe(), 4096);
}

TEST_F(XmlParserTest, NeueStoerungWirdUebergeben)
{
    const auto n = netz();
    int gesendet = 0;
    // No service for new rows is installed in this test, so the fault arrives with id -1. The
    // network is passed along as the very object that netz() loaded.
    gib_xml_import_dienste().import_stoerung = [&](int dbid, CSt_base&, const CNetzZeiger& halter) {
        ++gesendet;
        EXPECT_EQ(dbid, -1);
        EXPECT_EQ(halter, n);
        return CQString();
    };
    CXmlParser p;
    // The blanks around A1 must be trimmed. User, time and DatenbankId in the file carry values
    // that differ from the importer's own, to show that they are not taken over.
    ASSERT_TRUE(parse(p, datei("<Stoerungsnummer_O> A1 </Stoerungsnummer_O><Bemerkungen>kurz</Bemerkungen>"
                               "<UserErsteAenderung>fremd</UserErsteAenderung>"
                               "<ZeitErsteAenderung>01.01.2000 00:00:00</ZeitErsteAenderung><DatenbankId>7</DatenbankId>")));
    EXPECT_EQ(CXmlParser::fanz_importiert, 1);
    EXPECT_EQ(CXmlParser::fanz_ueberlesen, 0);
    EXPECT_EQ(gesendet, 1);
    CStoerung* s = einzige();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->gib_o(), CQString("A1"));
    EXPECT_EQ(s->gib_bemerkung(), CQString("kurz"));
    EXPECT_EQ(s->gib_gg(), n);
    EXPECT_EQ(s->gib_iddatenbank(), -1);
    EXPECT_EQ(s->gib_protokollaktion(), 4);
    // The importing user stamps the fault, not the file.
    EXPECT_EQ(s->gib_userersteaenderung(), gib_infobasis_anwender());
    EXPECT_NE(s->gib_zeitersteaenderung().gib_jahr(), 2000);
    EXPECT_EQ(zaehle(QStringLiteral("Störung A1 importiert - Netz: ")), 1);
    // The finished fault has moved to the list of imported faults, and the parser no longer holds
    // one.
    EXPECT_EQ(p.gib_stoerung(), nullptr);
}

TEST_F(XmlParserTest, AbweisungenOhneNetzRechteNummer)
{
    // Each row breaks one condition: network not loaded, no write permission, empty fault number,
    // or a delete mark in mode 1, which does not allow deleting.
    const struct {
        bool mit_netz;
        bool rechte;
        const char* innen;
        const char* zeile;
    } faelle[] = {
        {false, true, "<Stoerungsnummer_O>A</Stoerungsnummer_O>", "Störung A: Netz "},
        {true, false, "<Stoerungsnummer_O>A</Stoerungsnummer_O>", "Störung A: keine Schreibrechte im Netz "},
        {true, true, "<Stoerungsnummer_O></Stoerungsnummer_O>", "Störung überlesen da Störungsnummer fehlt im Netz "},
        {true, true, "<Stoerungsnummer_O>A</Stoerungsnummer_O><St_Delete>Ja</St_Delete>",
         "übergehen: Löschen in der Datenbank ist nicht zugelassen"},
    };
    for (const auto& f : faelle) {
        leere_netze();
        if (f.mit_netz) netz(f.rechte);
        fsammler.zeilen.clear();
        CXmlParser p;
        // Reading still succeeds: a refused record is logged and counted as skipped but does not
        // abort the file.
        ASSERT_TRUE(parse(p, datei(f.innen)));
        EXPECT_EQ(CXmlParser::fanz_importiert, 0) << f.zeile;
        EXPECT_EQ(CXmlParser::fanz_ueberlesen, 1) << f.zeile;
        EXPECT_TRUE(CXmlParser::gimportierte_stoerungen.empty()) << f.zeile;
        EXPECT_EQ(zaehle(QString::fromUtf8(f.zeile)), 1) << f.zeile;
    }
}

TEST_F(XmlParserTest, VorhandeneStoerungNachModus)
{
    // Modes 1, 2 and 4 are paired with 11, 12 and 14, which treat an existing fault the same way;
    // that is why the checks below use modus % 10.
    const struct {
        int modus;
        const char* zeile;
        int importiert;
        const char* nummer;
        int id;
    } faelle[] = {
        {1, "Störung umbenennen:: A -> AZZ", 1, "AZZ", -1},
        {11, "Störung umbenennen:: A -> AZZ", 1, "AZZ", -1},
        {2, "Störung A überschreiben: bereits vorhanden im Netz ", 1, "A", 55},
        {12, "Störung A überschreiben: bereits vorhanden im Netz ", 1, "A", 55},
        {4, "Störung A überlesen: bereits vorhanden im Netz ", 0, "", 0},
        {14, "Störung A überlesen: bereits vorhanden im Netz ", 0, "", 0},
    };
    for (const auto& f : faelle) {
        leere_netze();
        for (CStoerung* s : fvorhanden) delete s;
        fvorhanden.clear();
        const auto n = netz();
        vorhanden(n, "A", 55);
        // Occupies the first alternative name as well. Renaming adds Z until the number is free,
        // so A goes past AZ and becomes AZZ.
        vorhanden(n, "AZ", 56);
        setze_mode_stoerungs_import(static_cast<unsigned>(f.modus));
        fsammler.zeilen.clear();
        CXmlParser p;
        ASSERT_TRUE(parse(p, datei("<Stoerungsnummer_O>A</Stoerungsnummer_O><Bemerkungen>neu</Bemerkungen>")));
        EXPECT_EQ(CXmlParser::fanz_importiert, f.importiert) << f.modus;
        EXPECT_EQ(zaehle(QString::fromUtf8(f.zeile)), 1) << f.modus;
        if (f.importiert == 0) {
            EXPECT_EQ(CXmlParser::fanz_ueberlesen, 1) << f.modus;
            continue;
        }
        // The loop does not empty the imported list itself, so this also shows that a new run
        // starts with an empty one.
        CStoerung* s = einzige();
        ASSERT_NE(s, nullptr) << f.modus;
        EXPECT_EQ(s->gib_o(), CQString(f.nummer)) << f.modus;
        // Never the file's id: a new fault has none, an overwriting one the
        // old one's, so that saving it updates the stored fault.
        EXPECT_EQ(s->gib_iddatenbank(), f.id) << f.modus;
        EXPECT_EQ(CXmlParser::fanz_umbenannt, f.modus % 10 == 1 ? 1 : 0) << f.modus;
        EXPECT_EQ(CXmlParser::fanz_ueberschrieben, f.modus % 10 == 2 ? 1 : 0) << f.modus;
        // An overwritten fault leaves the loaded list and is destroyed.
        if (f.modus % 10 == 2) {
            // Only AZ, the second stored fault, is left. The pointer to A is dangling by now and
            // is dropped from fvorhanden without being used.
            EXPECT_EQ(gib_alle_stoerungen(), (std::vector<CStoerung*>{fvorhanden[1]}));
            fvorhanden.erase(fvorhanden.begin());
        }
    }
}

// Modes 3 and 13 merge alike: the stored fault is loaded at the end of the
// network description, keeps its id and takes the file's values and lists.
TEST_F(XmlParserTest, MischenInModus3Und13)
{
    for (int modus : {3, 13}) {
        SCOPED_TRACE(modus);
        CXmlParser::leere_importierte_stoerungen();
        leere_netze();
        for (CStoerung* s : fvorhanden) delete s;
        fvorhanden.clear();
        const auto n = netz();
        CStoerung* alt = vorhanden(n, "A", 55);
        mit_status(55);
        // The remark occurs in the file and must be replaced. The text set through
        // setze_leitsystem() does not occur there and must survive the merge.
        alt->setze_bemerkung(CQString("alt"));
        alt->setze_leitsystem(CQString("LS"));
        // Two fault locations are stored and the file brings one. The expected size of 1 shows
        // that the list is replaced; appending would give 3.
        alt->neuer_fehlerort(true);
        alt->neuer_fehlerort(true);
        setze_mode_stoerungs_import(static_cast<unsigned>(modus));
        fsammler.zeilen.clear();
        CXmlParser p;
        // satz() puts the number ahead of the network description, so the stored fault can be
        // found as soon as that description ends.
        ASSERT_TRUE(parse(p, datei_mit(satz("A", "<Bemerkungen>neu</Bemerkungen><Fehlerorte_Stoerungsverlauf>"
                                                 "<Fehlerort/></Fehlerorte_Stoerungsverlauf>"))));
        EXPECT_EQ(CXmlParser::fanz_importiert, 1);
        EXPECT_EQ(CXmlParser::fanz_ueberlesen, 0);
        EXPECT_EQ(CXmlParser::fanz_ueberschrieben, 1);
        EXPECT_EQ(zaehle(QStringLiteral("Störung A mischen: bereits vorhanden im Netz ")), 1);
        // Compares pointers: merging continues with the stored object itself and does not copy it
        // into a new one.
        ASSERT_EQ(einzige(), alt);
        // The merged fault is the stored one: saving it updates that row.
        fvorhanden.erase(fvorhanden.begin());
        EXPECT_EQ(alt->gib_iddatenbank(), 55);
        EXPECT_EQ(alt->gib_bemerkung(), CQString("neu"));
        EXPECT_EQ(alt->gib_leitsystem(), CQString("LS"));
        EXPECT_EQ(alt->gib_fehlerorte().size(), 1u);
        EXPECT_TRUE(gib_alle_stoerungen().empty());
    }
}

// Overwriting (2) and merging (3) give the imported fault the stored
// fault's id whether the fault number stands before or after the network
// description, so that saving it updates that fault instead of adding a
// second one of the same number.
TEST_F(XmlParserTest, UeberschreibenUndMischenBehaltenIdInBeidenReihenfolgen)
{
    for (int modus : {2, 3}) {
        for (bool nummer_vorn : {true, false}) {
            SCOPED_TRACE(testing::Message() << "Modus " << modus << (nummer_vorn ? ", Nummer vorn" : ", Nummer hinten"));
            CXmlParser::leere_importierte_stoerungen();
            leere_netze();
            for (CStoerung* st : fvorhanden) delete st;
            fvorhanden.clear();
            const auto n = netz();
            vorhanden(n, "A", 55);
            mit_status(55);
            setze_mode_stoerungs_import(static_cast<unsigned>(modus));
            CXmlParser p;
            const std::string innen = "<Bemerkungen>neu</Bemerkungen>";
            // The same content in both orders. With the number last, the stored fault can be
            // recognised only after the network description is complete.
            ASSERT_TRUE(parse(p, nummer_vorn ? datei_mit(satz("A", innen))
                                             : datei("<Stoerungsnummer_O>A</Stoerungsnummer_O>" + innen)));
            EXPECT_EQ(CXmlParser::fanz_importiert, 1);
            EXPECT_EQ(CXmlParser::fanz_ueberschrieben, 1);
            CStoerung* s = einzige();
            ASSERT_NE(s, nullptr);
            EXPECT_EQ(s->gib_o(), CQString("A"));
            EXPECT_EQ(s->gib_iddatenbank(), 55);
            EXPECT_EQ(s->gib_bemerkung(), CQString("neu"));
            // The stored fault is no longer among the loaded ones: the
            // imported fault takes its place.
            EXPECT_TRUE(gib_alle_stoerungen().empty());
            // Taken over or destroyed either way.
            fvorhanden.clear();
        }
    }
}

// A fault the data service refuses is logged and counted as skipped, not
// as imported, renamed, overwritten or checked, and is not among the
// imported faults; the next fault is taken as usual.
TEST_F(XmlParserTest, VomDatendienstAbgewieseneStoerung)
{
    const struct {
        int modus;
        const char* vorhanden;
    } faelle[] = {{1, nullptr}, {1, "A"}, {2, "A"}, {3, "A"}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.modus << (f.vorhanden ? " vorhanden" : ""));
        CXmlParser::leere_importierte_stoerungen();
        leere_netze();
        for (CStoerung* s : fvorhanden) delete s;
        fvorhanden.clear();
        const auto n = netz();
        if (f.vorhanden) vorhanden(n, f.vorhanden, 55);
        mit_status(f.vorhanden ? 55 : -1);
        setze_mode_stoerungs_import(static_cast<unsigned>(f.modus));
        int gesendet = 0;
        // Refuses by first letter, not by the full number, because in mode 1 with A already stored
        // the fault arrives renamed to AZ and must be refused too.
        gib_xml_import_dienste().import_stoerung = [&](int, CSt_base& s, const CNetzZeiger&) {
            ++gesendet;
            return s.gib_o().startsWith(QLatin1Char('A')) ? CQString("Keine Schreibberechtigung für Störung A")
                                                          : CQString();
        };
        fsammler.zeilen.clear();
        CXmlParser p;
        ASSERT_TRUE(parse(p, datei_mit(satz("A") + satz("B"))));
        // The refusal of the first fault does not keep the second one from being offered.
        EXPECT_EQ(gesendet, 2);
        EXPECT_EQ(zaehle(QStringLiteral("Keine Schreibberechtigung für Störung A")), 1);
        EXPECT_EQ(CXmlParser::fanz_importiert, 1);
        EXPECT_EQ(CXmlParser::fanz_ueberlesen, 1);
        // The fault was renamed or had replaced a stored one before it was refused, but these
        // counters cover accepted faults only.
        EXPECT_EQ(CXmlParser::fanz_umbenannt, 0);
        EXPECT_EQ(CXmlParser::fanz_ueberschrieben, 0);
        // Whether B passes the check does not matter here; the sum shows that one fault was
        // checked and that the refused one is not counted.
        EXPECT_EQ(CXmlParser::fanz_pruefung_ok + CXmlParser::fanz_pruefung_fehler, 1);
        ASSERT_NE(einzige(), nullptr);
        EXPECT_EQ(einzige()->gib_o(), CQString("B"));
        // The refused fault took the stored one out of the loaded list.
        if (f.modus >= 2) fvorhanden.clear();
    }
}

TEST_F(XmlParserTest, LoeschmarkeMitErlaubnis)
{
    const auto n = netz();
    vorhanden(n, "A", 55);
    // Mode 12 accepts the delete mark that mode 1 rejects. The import passes the fault on with the
    // mark set, and the fault appears among the imported ones.
    setze_mode_stoerungs_import(12);
    CXmlParser p;
    ASSERT_TRUE(parse(p, datei("<Stoerungsnummer_O>A</Stoerungsnummer_O><St_Delete>Ja</St_Delete>")));
    EXPECT_EQ(zaehle(QString::fromUtf8("Störung A soll gelöscht werden")), 1);
    CStoerung* s = einzige();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->ist_b_delete());
}

TEST_F(XmlParserTest, MehrzeiligeTexteUndDokumente)
{
    netz();
    CXmlParser p;
    // The empty zeile element stands for a blank line, hence the double line break in the expected
    // text. Directories are cut off at backslashes and slashes alike, as is the leading
    // 2020_10042_2_1_A_ made of year, operator, voltage group, network and fault number. The
    // document without a description is left out.
    ASSERT_TRUE(parse(p, datei("<Stoerungsnummer_O>A</Stoerungsnummer_O>"
                               "<Bemerkungen>\n<item>eins</item><item>zwei</item><zeile/><item>drei</item></Bemerkungen>"
                               "<Meldetext>\n<item>m</item></Meldetext>"
                               "<Documents>\n<doc desc=\"Plan\">C:\\ablage\\2020_10042_2_1_A_plan.pdf</doc>"
                               "<doc>ohne.pdf</doc><doc desc=\"x\">../../2020_10042_2_1_A_etc.txt</doc></Documents>")));
    CStoerung* s = einzige();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->gib_bemerkung(), CQString("eins\nzwei\n\ndrei"));
    EXPECT_EQ(s->gib_leitsystem(), CQString("m"));
    EXPECT_EQ(s->gib_dokumente().first, (QStringList{QStringLiteral("plan.pdf"), QStringLiteral("etc.txt")}));
    EXPECT_EQ(s->gib_dokumente().second, (QStringList{QStringLiteral("Plan"), QStringLiteral("x")}));
}

TEST_F(XmlParserTest, Betreibernummer)
{
    // Numbers shorter than four digits are filled up with zeros after trimming, so " 42" gives
    // "0042". Longer numbers, text and a plain 0 stay as they are.
    const struct {
        const char* text;
        const char* nummer;
    } faelle[] = {{"42", "0042"}, {" 42", "0042"}, {"12345", "12345"}, {"abc", "abc"}, {"0", "0"}};
    for (const auto& f : faelle) {
        CXmlParser p;
        // The missing end tags keep the fault open, so its key can be read from the parser without
        // a network being loaded.
        EXPECT_FALSE(parse(p, std::string("<VDN-Daten><Stoerung><Netzbetreibernummer_XN>") + f.text +
                                  "</Netzbetreibernummer_XN>"));
        ASSERT_NE(p.gib_stoerung(), nullptr);
        EXPECT_EQ(p.gib_stoerung()->schluessel().evunummer, CQString(f.nummer)) << f.text;
    }
}

TEST_F(XmlParserTest, FalscheVersionWirdGemeldetUndWeitergelesen)
{
    netz();
    CXmlParser p;
    // A well-formed but unknown version word costs one log line; the rest of the file is read and
    // the fault imported as usual.
    ASSERT_TRUE(parse(p, datei("<Stoerungsnummer_O>A</Stoerungsnummer_O>", "FNN-2030-01-Zel")));
    EXPECT_EQ(zaehle(QStringLiteral("Falsche Versionsnummer FNN-2030-01-Zel")), 1);
    EXPECT_EQ(CXmlParser::fanz_importiert, 1);
}

TEST_F(XmlParserTest, RueckwirkungM)
{
    // The letter M is turned into a number that depends on the voltage group read before it: 0
    // gives 1, 3 gives 5 and 6 gives 7. With an empty group the value is 99999999.
    const struct {
        const char* spg;
        int hr;
    } faelle[] = {{"0", 1}, {"3", 5}, {"6", 7}, {"", 99999999}};
    for (const auto& f : faelle) {
        CXmlParser p;
        EXPECT_FALSE(parse(p, std::string("<VDN-Daten><Stoerung><Spannungsgruppe_XU>") + f.spg +
                                  "</Spannungsgruppe_XU><Rueckwirkung_HR>M</Rueckwirkung_HR>"));
        ASSERT_NE(p.gib_stoerung(), nullptr);
        EXPECT_EQ(p.gib_stoerung()->gib_hr(), f.hr) << f.spg;
    }
}

TEST_F(XmlParserTest, SteuerzeichenNurBeiIso88591KleinEntfernt)
{
    // Only the lower-case spelling iso-8859-1 leads to the characters 0x11 and 0x13 being removed.
    // The upper-case form keeps them, although XML treats encoding names without regard to case.
    const struct {
        const char* encoding;
        const char* nummer;
    } faelle[] = {{"iso-8859-1", "AB"}, {"ISO-8859-1", "A\x11" "B\x13"}, {"UTF-8", "A\x11" "B\x13"}};
    for (const auto& f : faelle) {
        const std::string xml = std::string("<?xml version=\"1.0\" encoding=\"") + f.encoding +
                                "\"?>\n<VDN-Daten><Stoerung><Stoerungsnummer_O>A&#x11;B&#x13;</Stoerungsnummer_O>";
        // Written to a file because the encoding declaration matters here, whereas parse() hands
        // over decoded text.
        orvesta::test::schreibe_datei("t.xml", xml);
        QFile datei(QStringLiteral("t.xml"));
        ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
        QXmlInputSource quelle(&datei);
        QXmlSimpleReader leser;
        CXmlParser p;
        leser.setContentHandler(&p);
        p.bereite_vor(&quelle, CQString("t.xml"));
        // The result is not checked: the text ends with open elements, and only the fault still
        // held by the parser is of interest.
        leser.parse(&quelle);
        ASSERT_NE(p.gib_stoerung(), nullptr) << f.encoding;
        EXPECT_EQ(p.gib_stoerung()->gib_o(), CQString(f.nummer)) << f.encoding;
    }
}

TEST_F(XmlParserTest, UnterdatensaetzeBegrenzt)
{
    netz();
    std::string orte;
    // Three more than allowed. The import keeps exactly the maximum and logs the excess once, not
    // once for each extra element.
    for (int i = 0; i < CXmlParser::MAX_UNTERDATENSAETZE + 3; ++i) orte += "<Fehlerort/>";
    CXmlParser p;
    ASSERT_TRUE(parse(p, datei("<Stoerungsnummer_O>A</Stoerungsnummer_O>" + orte)));
    CStoerung* s = einzige();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(static_cast<int>(s->gib_fehlerorte().size()), CXmlParser::MAX_UNTERDATENSAETZE);
    EXPECT_EQ(zaehle(QStringLiteral("weitere werden überlesen")), 1);
}

// The handler with its current network open to the test.
class NetzParser : public CXmlParser {
public:
    using CXmlParser::fnetz;
};

TEST_F(XmlParserTest, NetzKonfliktNachModus)
{
    // Mode 0 drops the new network, 1 renames it and 2 lets it replace the old one.
    for (int modus : {0, 1, 2}) {
        leere_netze();
        CXmlParser::setze_netz_konflikt_modus(modus);
        const CSchluessel k = netz_test::schluessel(2, "10042", "4711", 2020);
        auto alt = CGGDatensaetze::neuesNetz(k);
        ASSERT_TRUE(alt);
        alt->setze_iddatenbank(31);
        CSchluessel kz = k;
        // Occupies the first alternative number, so that renaming 4711 has to go on from Z4711 to
        // ZZ4711.
        kz.netz_nr = CQString("Z4711");
        CGGDatensaetze::neuesNetz(kz);
        auto neu = CGGDatensaetze::neuesNetz(netz_test::schluessel(2, "10042", "neu", 2020));
        NetzParser p;
        p.setze_netzdaten(true);
        // No reader runs in this test, so the start of the document is signalled by hand before
        // the parser gets its current network.
        p.startDocument();
        p.fnetz = neu;
        // Gives the new network the key that alt already has, which is what sets off the conflict
        // handling.
        p.setze_netzschluessel(k);
        const auto& liste = gib_netzliste();
        const bool neu_da = std::find(liste.begin(), liste.end(), CNetzZeiger(neu)) != liste.end();
        const bool alt_da = std::find(liste.begin(), liste.end(), CNetzZeiger(alt)) != liste.end();
        switch (modus) {
        case 0:
            EXPECT_EQ(CXmlParser::fanz_ueberlesen, 1);
            EXPECT_FALSE(neu_da);
            // The parser has to let go of the dropped network as well, not just take it off the
            // list.
            EXPECT_FALSE(p.fnetz);
            break;
        case 1:
            EXPECT_EQ(CXmlParser::fanz_umbenannt, 1);
            EXPECT_EQ(neu->gib_schluessel_wert().netz_nr, CQString("ZZ4711"));
            EXPECT_TRUE(neu_da);
            EXPECT_TRUE(alt_da);
            break;
        default:
            EXPECT_EQ(CXmlParser::fanz_ueberschrieben, 1);
            EXPECT_FALSE(alt_da);
            EXPECT_TRUE(neu_da);
            // The replacing network takes over the stored id 31 along with the key, much as an
            // overwriting fault takes over the id of the old one.
            EXPECT_EQ(neu->gib_iddatenbank(), 31);
            EXPECT_EQ(neu->gib_schluessel_wert(), k);
        }
    }
    // This mode is static and the fixture's destructor does not reset it, so the test itself has
    // to restore it for later tests.
    CXmlParser::setze_netz_konflikt_modus(0);
}

}  // namespace
