/*
 * Tests reading XML through CXmlBasisHandler and through CXmlInfoLeser, which looks up texts by
 * key. A handler is prepared with source and file name, then passed to Qt's reader as content and
 * error handler; its callbacks supply element names, line numbers and depth. While it reads, the
 * decimal separator of its thread is a comma, and the previous one returns at the end of the
 * document or, after a failed parse, with the handler's destruction. Errors arrive at a log object
 * that has to exist before the code that reports them. The nesting limit is a shared setting, so a
 * test that lowers it has to restore it.
 */
#include "foundation/steuer/cqstring.h"
#include "foundation/steuer/cxmlbasishandler.h"
#include "foundation/steuer/cxmlinfo.h"
#include "foundation/steuer/dezimaltrennzeichen.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/meldung.h"
#include "foundation/steuer/registrierung.h"
#include "tests/support/testhilfen.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLocale>

// QXmlSimpleReader is deprecated in Qt 5, so the warnings stay off from here to the matching pop
// at the end.
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
#include <QXmlSimpleReader>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using orvesta::test::schreibe_datei;

namespace {

// Keeps what the log calls deliver, as plain text or as HTML.
class Faenger : public CQLogBase {
public:
    // No test hands a Faenger to anybody: constructing one is enough to receive the log lines, and
    // it does so for as long as it lives.
    explicit Faenger(bool html) : fhtml(html) {}
    void setze_fortschritt(const unsigned int&) override {}
    using CQLogBase::schreibe_zeile;
    // The using line above keeps the base's other overloads callable, which this override would
    // hide.
    void schreibe_zeile(const CQString& text, const int& level) override
    {
        zeilen.push_back({text, level});
    }
    void setze_text(const CQString&) override {}
    void schreibe_titelzeile(const CQString&) override {}
    void setze_titeldaten(const CQString&) override {}
    bool versteht_html() const override { return fhtml; }

    bool enthaelt(const QString& teil) const
    {
        for (const auto& z : zeilen)
            if (z.first.contains(teil)) return true;
        return false;
    }
    std::vector<std::pair<QString, int>> zeilen;

private:
    bool fhtml;
};

// A reader's handler: keeps element names and parses through Qt's reader.
class Leser : public CXmlBasisHandler {
public:
    bool startElement(const QString& ns, const QString& lokal, const QString& q,
                      const QXmlAttributes& atts) override
    {
        // The base goes first, since it sets felement, the name in lower case, and may refuse the
        // element. Returning false makes Qt stop parsing, and the refused element is not recorded.
        if (!CXmlBasisHandler::startElement(ns, lokal, q, atts)) return false;
        elemente.push_back(felement);
        zeilen.push_back(gib_zeilennummer());
        trenner_beim_lesen = gib_dezimal_trennzeichen();
        return true;
    }
    bool parse(const QString& datei)
    {
        QFile f(datei);
        if (!f.open(QIODevice::ReadOnly)) return false;
        QXmlInputSource quelle(&f);
        // Must come before parse: it gives the handler the source and the file name, from which it
        // finds the encoding.
        bereite_vor(&quelle, CQString(datei));
        QXmlSimpleReader leser;
        leser.setContentHandler(this);
        // Without this, parse errors would not reach the handler and nothing would be logged. A
        // false result means either a parse error or a file that could not be opened.
        leser.setErrorHandler(this);
        return leser.parse(&quelle);
    }
    std::vector<QString> elemente;
    std::vector<int> zeilen;
    char trenner_beim_lesen = 0;
};

class XmlTest : public orvesta::test::ImTempVerzeichnis {
protected:
    // Separator and default locale outlive a test and would change number parsing in the next one.
    void TearDown() override
    {
        setze_dezimal_trennzeichen('.');
        QLocale::setDefault(QLocale::c());
    }
    QString datei(const char* name, const std::string& inhalt)
    {
        schreibe_datei(fverz.pfad(name), inhalt);
        return fverz.qpfad(name);
    }
};

}  // namespace

TEST_F(XmlTest, EncodingAusDerDeklaration)
{
    struct Fall { const char* name; const char* inhalt; const char* encoding; };
    const Fall faelle[] = {
        {"a.xml", "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?><a/>", "iso-8859-1"},
        {"b.xml", "<?xml version='1.0' encoding='UTF-8' ?>\n<a/>", "UTF-8"},
        {"c.xml", "<a encoding=\"x\"/>", ""},
        {"d.xml", "<?xml version=\"1.0\"?><a encoding=\"x\"/>", ""},
        {"e.xml", "<?xml version=\"1.0\" encoding=utf-8?><a/>", ""},
        {"f.xml", "<?xml version=\"1.0\" encoding=\"abc>", "abc>"},
    };
    // The encoding is taken from the XML declaration, not from an attribute of the same name on an
    // element, as in c.xml and d.xml. Without quotes it stays empty; with an unclosed quote the
    // rest of the text is taken, "abc>". The source has no data here, so the answer must come from
    // the named file.
    for (const Fall& f : faelle) {
        Leser h;
        QXmlInputSource quelle;
        h.bereite_vor(&quelle, CQString(datei(f.name, f.inhalt)));
        EXPECT_EQ(h.gib_encoding(), QString(f.encoding)) << f.inhalt;
        EXPECT_EQ(h.gib_quelle(), &quelle);
    }
    Leser h;
    // A null source, a missing file and an empty name are tolerated and leave the encoding empty.
    h.bereite_vor(nullptr, CQString(fverz.qpfad("fehlt.xml")));
    EXPECT_TRUE(h.gib_encoding().isEmpty());
    h.bereite_vor(nullptr, CQString());
    EXPECT_TRUE(h.gib_encoding().isEmpty());
}

TEST_F(XmlTest, GibDouble)
{
    Leser h;
    struct Fall { const char* text; double wert; };
    // Point and comma both count as the decimal separator, but a text with both, like "1.2,5", is
    // no number and gives 0, as does plain text.
    const Fall c_faelle[] = {{"1.5", 1.5}, {"1,5", 1.5}, {"-2", -2.0}, {"", 0.0},
                             {"abc", 0.0}, {"1.2,5", 0.0}, {"12,250", 12.25}};
    for (const Fall& f : c_faelle) EXPECT_DOUBLE_EQ(h.gib_double(CQString(f.text)), f.wert) << f.text;

    // The German locale must not change the result: "1.250" stays 1.25 and does not become 1250
    // through a thousands separator.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const Fall de_faelle[] = {{"1,5", 1.5}, {"1.5", 1.5}, {"1,5x", 0.0}, {"12,250", 12.25},
                              {"1.250", 1.25}};
    for (const Fall& f : de_faelle) EXPECT_DOUBLE_EQ(h.gib_double(CQString(f.text)), f.wert) << f.text;
}

TEST_F(XmlTest, GibInt)
{
    Faenger text(false);
    Leser h;
    // Empty means not set and is silent; a text that is no number gives 0 and a log line. The
    // check for no lines sits between the two for that reason.
    EXPECT_EQ(h.gib_int(CQString("")), 99999999);
    EXPECT_EQ(h.gib_int(CQString(" 42")), 42);
    EXPECT_TRUE(text.zeilen.empty());
    EXPECT_EQ(h.gib_int(CQString("12a")), 0);
    EXPECT_TRUE(text.enthaelt("Fehler bei Umwandlung von String in int: 12a"));
}

TEST_F(XmlTest, ElementeUndPosition)
{
    Leser h;
    EXPECT_EQ(h.gib_zeilennummer(), 0);
    EXPECT_EQ(h.gib_spaltennummer(), 0);
    EXPECT_TRUE(h.parse(datei("a.xml", "<?xml version=\"1.0\"?>\n<Wurzel>\n  <Kind A=\"1\"/>\n</Wurzel>\n")));
    EXPECT_EQ(h.elemente, (std::vector<QString>{"wurzel", "kind"}));
    EXPECT_EQ(h.zeilen, (std::vector<int>{2, 3}));
}

TEST_F(XmlTest, KommaWaehrendDesLesensDanachDasVorige)
{
    setze_dezimal_trennzeichen('.');
    {
        Leser h;
        // Construction alone switches to the comma, before anything is parsed.
        EXPECT_EQ(gib_dezimal_trennzeichen(), ',');
        EXPECT_TRUE(h.parse(datei("a.xml", "<a><b/></a>")));
        EXPECT_EQ(h.trenner_beim_lesen, ',');
        // The end of the document has restored the point although the handler still lives; its
        // destruction afterwards must not switch a second time.
        EXPECT_EQ(gib_dezimal_trennzeichen(), '.');
    }
    EXPECT_EQ(gib_dezimal_trennzeichen(), '.');
}

TEST_F(XmlTest, ParseFehlerWirdProtokolliertUndTrennzeichenZurueckgestellt)
{
    Faenger html(true);
    setze_dezimal_trennzeichen(',');
    {
        Leser h;
        // Created after the handler and so destroyed before it; the two switches are undone in
        // reverse order and the comma from before the block returns.
        CDezimaltrennzeichenWechsel innen('.');
        EXPECT_FALSE(h.parse(datei("kaputt.xml", "<a>\n<b></a>")));
        // Both start tags come before the mismatched end tag and are therefore recorded.
        EXPECT_EQ(h.elemente, (std::vector<QString>{"a", "b"}));
    }
    // Neither the handler nor the inner switch is active any more.
    EXPECT_EQ(gib_dezimal_trennzeichen(), ',');
    setze_dezimal_trennzeichen('.');
    {
        auto h = std::make_unique<Leser>();
        h->parse(datei("kaputt.xml", "<a>\n<b></a>"));
        EXPECT_EQ(gib_dezimal_trennzeichen(), ',');  // no document end
    }
    EXPECT_EQ(gib_dezimal_trennzeichen(), '.');

    // This one log object was alive during both parses and thus holds their messages.
    ASSERT_FALSE(html.zeilen.empty());
    EXPECT_TRUE(html.enthaelt("Parse error at line 2, column")) << html.zeilen[0].first.toStdString();
    EXPECT_EQ(html.zeilen[0].second, 2);
    EXPECT_FALSE(html.enthaelt("FEHLER"));
}

TEST_F(XmlTest, LeserImThreadLaesstAnderenThreadInRuhe)
{
    const QString pfad = datei("a.xml", "<a><b/></a>");
    char im_thread = 0;
    // The separator belongs to a thread: the handler in the second thread reads with a comma while
    // this thread keeps its point. The second half checks the opposite direction. The join comes
    // before the results are read, so there is no race.
    std::thread([&] {
        Leser h;
        h.parse(pfad);
        im_thread = h.trenner_beim_lesen;
    }).join();
    EXPECT_EQ(im_thread, ',');
    EXPECT_EQ(gib_dezimal_trennzeichen(), '.');
    Leser hier;
    char anderer = 0;
    std::thread([&] { anderer = gib_dezimal_trennzeichen(); }).join();
    EXPECT_EQ(anderer, '.');
    EXPECT_EQ(gib_dezimal_trennzeichen(), ',');
}

TEST_F(XmlTest, XmlInfoSchluessel)
{
    const QString pfad = datei("v.xsl",
        "<?xml version=\"1.0\"?>\n"
        "<xsl:stylesheet xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\" version=\"1.0\">\n"
        "<xsl:variable name=\"txt_list\">Liste</xsl:variable>\n"
        "<xsl:variable name=\"txt_kopf\">Kopf &amp; Fuss</xsl:variable>\n"
        "<wert art=\"a b\">eins</wert><wert art=\"c\">zwei</wert>\n"
        "<Titel>T</Titel>\n"
        "</xsl:stylesheet>\n");
    CXmlInfoLeser leser{CQString(pfad)};
    // A key is an element name, optionally followed by an attribute and its value, with any number
    // of blanks between them. The value may itself contain blanks, as in "a b". Element names
    // respect case, so "titel" finds nothing. "wert art" without a value matches both elements and
    // the last one wins, giving "c".
    const std::vector<CQString> werte = leser.lies({CQString("xsl:variable name txt_list"),
                                                    CQString("xsl:variable  name   txt_kopf"),
                                                    CQString("Titel"), CQString("titel"),
                                                    CQString("wert art"), CQString("wert art a b"),
                                                    CQString("fehlt")});
    const std::vector<QString> erwartet = {"Liste", "Kopf & Fuss", "T", "", "c", "eins", ""};
    ASSERT_EQ(werte.size(), erwartet.size());
    for (std::size_t i = 0; i < werte.size(); ++i) EXPECT_EQ(werte[i], erwartet[i]) << i;

    // A second read gives one value per key again.
    EXPECT_EQ(leser.lies({CQString("Titel")}), (std::vector<CQString>{CQString("T")}));
}

TEST_F(XmlTest, XmlInfoMehrfachUndFehlendeDatei)
{
    const QString pfad = datei("m.xml", "<a><w>1</w><x>-</x><w>2</w><w>3</w></a>");
    CXmlInfoLeser einfach{CQString(pfad)};
    EXPECT_EQ(einfach.lies({CQString("w")}), (std::vector<CQString>{CQString("3")}));

    CXmlInfoLeser mehrfach{CQString(pfad)};
    // Now the matches are joined in document order, also when other elements lie between them. A
    // single match gets no separator.
    mehrfach.setze_mehrfach(true);
    mehrfach.setze_trenner(CQString(";"));
    EXPECT_EQ(mehrfach.lies({CQString("w"), CQString("x")}),
              (std::vector<CQString>{CQString("1;2;3"), CQString("-")}));

    // A missing file still gives one empty text per key, so callers may index the result without
    // checking.
    CXmlInfoLeser fehlt{CQString(fverz.qpfad("fehlt.xml"))};
    EXPECT_EQ(fehlt.lies({CQString("a"), CQString("b")}), (std::vector<CQString>{CQString(), CQString()}));
    // The parse fails at the wrong end tag, but what was read up to there is kept, so the answer
    // is the second text.
    CXmlInfoLeser kaputt{CQString(datei("k.xml", "<a><w>1</w><w>2</x>"))};
    EXPECT_EQ(kaputt.lies({CQString("w")}), (std::vector<CQString>{CQString("2")}));
}

namespace {

// n elements nested in each other around <w>innen</w>.
std::string verschachtelt(int n)
{
    std::string text = "<?xml version=\"1.0\"?>\n";
    for (int i = 0; i < n; ++i) text += "<e>";
    text += "<w>innen</w>";
    for (int i = 0; i < n; ++i) text += "</e>";
    return text;
}

}  // namespace

TEST_F(XmlTest, TiefeVerschachtelungIstEingabefehler)
{
    Faenger log(true);
    // 30 000 levels used to overflow the reader's stack.
    CXmlInfoLeser tief{CQString(datei("tief.xml", verschachtelt(30000)))};
    EXPECT_EQ(tief.lies({CQString("w")}), (std::vector<CQString>{CQString()}));
    EXPECT_TRUE(log.enthaelt("XML-Datei zu tief verschachtelt: mehr als 256 Ebenen (Zeile 2"));

    // 255 elements around <w>: 256 levels read; one more is refused.
    CXmlInfoLeser grenze{CQString(datei("grenze.xml", verschachtelt(255)))};
    EXPECT_EQ(grenze.lies({CQString("w")}), (std::vector<CQString>{CQString("innen")}));
    CXmlInfoLeser darueber{CQString(datei("darueber.xml", verschachtelt(256)))};
    EXPECT_EQ(darueber.lies({CQString("w")}), (std::vector<CQString>{CQString()}));

    // The setting decides; its own handler reports through the reader's
    // error handler as well.
    ASSERT_TRUE(setze_einstellung_wert("/Allgemein/limit_xml_tiefe", 3u));
    log.zeilen.clear();
    Leser leser;
    EXPECT_FALSE(leser.parse(datei("vier.xml", verschachtelt(3))));
    EXPECT_TRUE(leser.parse(datei("drei.xml", verschachtelt(2))));
    // Closing the elements has counted the depth back down, so the handler does not carry levels
    // over from the refused file before.
    EXPECT_EQ(leser.gib_tiefe(), 0);
    // The setting is shared by later readers and outlives the test, so the limit goes back to 256
    // before the remaining checks.
    gib_sv_limit_xml_tiefe().setze_wert(256u);
    EXPECT_TRUE(log.enthaelt("mehr als 3 Ebenen"));
    EXPECT_TRUE(log.enthaelt("Parse error at line 2"));
}

TEST_F(XmlTest, XmlInfoFuegtVieleTexteLinearZusammen)
{
    // 300 000 texts: joined by copying the value each time, this took
    // about a minute.
    std::string text = "<a>";
    for (int i = 0; i < 300000; ++i) text += "<w>0123456789</w>";
    text += "</a>";
    CXmlInfoLeser leser{CQString(datei("viele.xml", text))};
    leser.setze_mehrfach(true);
    leser.setze_trenner(CQString(";"));
    const auto beginn = std::chrono::steady_clock::now();
    const std::vector<CQString> werte = leser.lies({CQString("w")});
    const auto dauer = std::chrono::steady_clock::now() - beginn;
    ASSERT_EQ(werte.size(), 1u);
    // Ten characters per text plus a separator between neighbours: 300000 * 11 - 1 = 3299999, so
    // no separator follows the last text.
    EXPECT_EQ(werte[0].size(), 300000 * 11 - 1);
    EXPECT_TRUE(werte[0].startsWith(QLatin1String("0123456789;0123456789;")));
    // The bound is wide on purpose: it leaves room for slow machines and still catches a time that
    // grows with the square of the number of texts.
    EXPECT_LT(dauer, std::chrono::seconds(10));
}

QT_WARNING_POP
