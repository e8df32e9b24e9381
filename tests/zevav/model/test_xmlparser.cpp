#include "tests/zevav/model/stoerung_testhilfe.h"

#include "zevav/model/xmlparser.h"

#include <gtest/gtest.h>

#include <QXmlInputSource>
#include <QXmlSimpleReader>

#include <string>

QT_WARNING_DISABLE_DEPRECATED

namespace {

class XmlParserTest : public stoerung_test::StoerungTest {
protected:
    ~XmlParserTest() override
    {
        gib_xml_import_dienste() = SXmlImportDienste();
        CXmlParser::setze_import_protokoll(nullptr);
    }

    // Runs the reader over the text; the parser keeps what is left open.
    static bool parse(CXmlParser& p, const std::string& xml)
    {
        QXmlInputSource quelle;
        quelle.setData(QString::fromStdString(xml));
        QXmlSimpleReader leser;
        leser.setContentHandler(&p);
        leser.setErrorHandler(&p);
        p.bereite_vor(&quelle, CQString());
        const bool ok = leser.parse(&quelle);
        p.bereite_vor(nullptr, CQString());
        return ok;
    }
};

TEST_F(XmlParserTest, Versionswoerter)
{
    const struct {
        const char* wort;
        bool bekannt;
        int variante;
    } faelle[] = {
        {"VDN-2004-01-A", true, 0},          {"FNN-2024-01-A", true, 0},          {"VDN-2006-01-B", true, 1},
        {"FNN-2024-01-B", true, 1},          {"XUEV-2005-01-A", true, 2},         {"XUEV-2015-01-B", true, 3},
        {"FNN-2020-01-Zel", true, 99999999}, {"XUEV-2015-01-Zel", true, 99999999}, {"FNN-2024-01-Zel", false, 0},
        {"fnn-2013-01-a", false, 0},         {"FNN-2013-01-A ", false, 0},        {"", false, 0},
    };
    for (const auto& f : faelle) {
        CXmlParser p;
        ASSERT_TRUE(p.pruefe_version(CQString("XUEV-2005-01-B")));
        EXPECT_EQ(p.pruefe_version(CQString(f.wort)), f.bekannt) << f.wort;
        // A rejected word leaves the variant as it was.
        EXPECT_EQ(p.gib_variante(), f.bekannt ? f.variante : 3) << f.wort;
    }
    CXmlParser p;
    EXPECT_TRUE(p.pruefe_version(CQString(QString::fromUtf8("XÜV-2004-01-Zel"))));
    EXPECT_EQ(p.gib_variante(), 2);
    EXPECT_FALSE(p.pruefe_version(CQString("XUV-2004-01-Zel")));
}

TEST_F(XmlParserTest, JaUndZeichenEntfernen)
{
    for (const char* ja : {"Ja", "ja", "JA", "1"}) EXPECT_TRUE(CXmlParser::ist_ja(CQString(ja))) << ja;
    for (const char* nein : {"Nein", "jA", "", "2", " 1"}) EXPECT_FALSE(CXmlParser::ist_ja(CQString(nein))) << nein;
    CQString t("a\x11" "b\x11");
    EXPECT_EQ(CXmlParser::entferne_zeichen(t, QChar(0x11)), CQString("ab"));
    EXPECT_EQ(t, CQString("ab"));
}

TEST_F(XmlParserTest, OffeneStoerungBekommtIdDesDatendienstes)
{
    int aufrufe = 0;
    gib_xml_import_dienste().import_init_stoerung = [&](CSt_base&, int id) {
        ++aufrufe;
        EXPECT_EQ(id, -1);
        return std::make_pair(17, CQString());
    };
    CXmlParser p;
    CXmlParser::fanz_importiert = 5;
    EXPECT_FALSE(parse(p, "<VDN-Daten><Stoerungsdaten><Stoerung><Meldung>"));
    ASSERT_NE(p.gib_stoerung(), nullptr);
    EXPECT_EQ(aufrufe, 1);
    EXPECT_EQ(p.gib_stoerung()->gib_iddatenbank(), 17);
    EXPECT_EQ(p.gib_stoerung()->gib_userersteaenderung(), gib_infobasis_anwender());
    EXPECT_TRUE(p.gib_stoerung()->ist_datengelesen());
    EXPECT_FALSE(p.gib_stoerung()->ist_schreibgeschuetzt());
    EXPECT_EQ(CXmlParser::fanz_importiert, 0);
}

TEST_F(XmlParserTest, OhneDatendienstKeineId)
{
    CXmlParser p;
    EXPECT_FALSE(parse(p, "<FNN-Daten><Stoerung>"));
    ASSERT_NE(p.gib_stoerung(), nullptr);
    EXPECT_EQ(p.gib_stoerung()->gib_iddatenbank(), -1);
}

TEST_F(XmlParserTest, TiefeBegrenzt)
{
    CXmlParser p;
    std::string xml;
    for (int i = 0; i < 5000; ++i) xml += "<a>";
    EXPECT_FALSE(parse(p, xml));
    EXPECT_LE(p.gib_tiefe(), 4096);
}

}  // namespace
