/*
 * Checks how a BNetzA additional-data record is written to an XML file and read back, and how the
 * file's name and the field length limits are determined. The reading and writing tests work in
 * the fixture's temporary directory, with files made by schreibe_BNADatei or from raw text, and
 * compare the bytes, the record read back and the error text. The others cover the configured
 * path, the name built from three parts and the limits taken from orvesta.conf.
 */
#include "zevav/model/bna_zusatzdaten.h"

#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "tests/support/testhilfen.h"
#include "zevav/model/registrierung_strom.h"

#include <QDir>
#include <QLocale>

#include <gtest/gtest.h>

#include <string>

using orvesta::test::lese_datei;
using orvesta::test::schreibe_datei;

namespace {

class BnaZusatzdaten : public orvesta::test::ImTempVerzeichnis {
protected:
    void TearDown() override
    {
        // QLocale::setDefault acts on the whole process; without the reset a German default from
        // one test would reach the next.
        QLocale::setDefault(QLocale::c());
        setze_bna_datei(CQString(""));
    }
    CQString pfad(const char* name) const { return CQString(fverz.qpfad(QString::fromLatin1(name))); }
    // Returns the text between the first opening and the first closing tag of that name. With the
    // name "a" and the content "12" the tags start at 0 and 5 and the opening one is 3 long, so 5
    // - 0 - 3 = 2 characters are taken from position 3.
    static std::string element(const std::string& inhalt, const std::string& name)
    {
        const std::string auf = "<" + name + ">";
        const auto a = inhalt.find(auf);
        const auto e = inhalt.find("</" + name + ">");
        if (a == std::string::npos || e == std::string::npos) return "<fehlt>";
        return inhalt.substr(a + auf.size(), e - a - auf.size());
    }
    CBNAZusatzdaten fdaten;
};

}  // namespace

TEST_F(BnaZusatzdaten, DateiHatDieFesteFormUndUtf8)
{
    CBNAZusatzSatz satz;
    satz.Betriebsnummer = CQString("123");
    satz.Kontrollnummer = CQString("K1");
    satz.Kommentar = CQString("Ä");
    satz.Zusatzkommentar = CQString("B");
    satz.Massnahmen = CQString("M");
    satz.Nichtverfuegbarkeit = 12.5;
    ASSERT_TRUE(fdaten.schreibe_BNADatei(pfad("z.xml"), satz));
    // The umlaut is expected as the two UTF-8 bytes C3 84. The literal is split after them because
    // B is a hexadecimal digit and would otherwise be read as part of the escape. Kommentar and
    // Zusatzkommentar share one element, joined without a separator.
    EXPECT_EQ(lese_datei(fverz.pfad("z.xml")),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<VDN-Daten>\n"
              " <Version>VDN-2006-01</Version>\n"
              " <Zusatzdaten>\n"
              "  <Betriebsnummer>123</Betriebsnummer>\n"
              "  <Kontrollnummer>K1</Kontrollnummer>\n"
              "  <Kommentar>\xC3\x84"
              "B</Kommentar>\n"
              "  <Massnahmen>M</Massnahmen>\n"
              "  <Nichtverfuegbarkeit>12.5</Nichtverfuegbarkeit>\n"
              " </Zusatzdaten>\n"
              "</VDN-Daten>\n\n");

    // The file has no separate element for the additional comment, so the joined text comes back
    // in Kommentar and Zusatzkommentar stays empty.
    const CBNAZusatzSatz gelesen = fdaten.lese_BNADatei(pfad("z.xml"));
    EXPECT_EQ(gelesen.Kommentar, QStringLiteral("ÄB"));
    EXPECT_TRUE(gelesen.Zusatzkommentar.isEmpty());
}

// The value and the texts come back as written whatever the locale, and a
// file in the German form reads the same.
TEST_F(BnaZusatzdaten, RundlaufInDeutscherUndCUmgebung)
{
    // gelesen differs from wert where the written form loses digits: 3.14159265 is stored as
    // 3.14159 and 0.00001 as 0. Large values appear without exponent or group separators, so 1e7
    // becomes 10000000.
    const struct {
        double wert;
        const char* geschrieben;
        double gelesen;
    } zahlen[] = {
        {12.5, "12.5", 12.5},       {0.0, "0", 0.0},         {1234567.0, "1234567", 1234567.0},
        {1e7, "10000000", 1e7},     {0.00001, "0", 0.0},     {3.14159265, "3.14159", 3.14159},
        {-2.25, "-2.25", -2.25},    {123456.0, "123456", 123456.0},
    };
    // Markup characters, quotes, line breaks, umlauts and surrounding blanks must survive, as must
    // a text made of blanks alone.
    const QString texte[] = {QString(), QStringLiteral("a < b & c > d \"e\" 'f'"),
                             QStringLiteral("Zeile 1\nZeile 2\n\nÜbel äöüß"), QStringLiteral("  rund  "),
                             QStringLiteral("   ")};
    // The German locale has the comma as decimal sign, so number formatting that followed the
    // default locale would change the file.
    for (const QLocale& umgebung : {QLocale::c(), QLocale(QLocale::German, QLocale::Germany)}) {
        QLocale::setDefault(umgebung);
        for (const auto& z : zahlen)
            for (const QString& text : texte) {
                SCOPED_TRACE(umgebung.name().toStdString() + " " + z.geschrieben + " " + text.toStdString());
                CBNAZusatzSatz satz;
                satz.Betriebsnummer = CQString(text);
                satz.Kontrollnummer = CQString(text);
                satz.Kommentar = CQString(text);
                satz.Massnahmen = CQString(text);
                satz.Nichtverfuegbarkeit = z.wert;
                ASSERT_TRUE(fdaten.schreibe_BNADatei(pfad("r.xml"), satz));
                // The raw text is checked too, because a locale error made in both writing and
                // reading would cancel out in the round trip.
                EXPECT_EQ(element(lese_datei(fverz.pfad("r.xml")), "Nichtverfuegbarkeit"), z.geschrieben);
                CQString fehler;
                const CBNAZusatzSatz g = fdaten.lese_BNADatei(pfad("r.xml"), fehler);
                EXPECT_TRUE(fehler.isEmpty()) << fehler.toStdString();
                EXPECT_EQ(g.Betriebsnummer, text);
                EXPECT_EQ(g.Kontrollnummer, text);
                EXPECT_EQ(g.Kommentar, text);
                EXPECT_EQ(g.Massnahmen, text);
                EXPECT_DOUBLE_EQ(g.Nichtverfuegbarkeit, z.gelesen);
            }
        // Comma and point both work as decimal sign, whatever the locale: "1,234" is 1.234, not
        // 1234. Surrounding blanks are ignored. A number with both signs, such as "1.234,5", gives
        // 0, like text that is no number.
        const struct {
            const char* text;
            double wert;
        } lesen[] = {{"12,5", 12.5}, {"12.5", 12.5}, {" 7,25 ", 7.25}, {"1,234", 1.234},
                     {"1.234,5", 0.0}, {"abc", 0.0}, {"", 0.0}};
        for (const auto& l : lesen) {
            SCOPED_TRACE(umgebung.name().toStdString() + " lesen " + l.text);
            schreibe_datei(fverz.pfad("l.xml"), std::string("<VDN-Daten><Nichtverfuegbarkeit>") + l.text +
                                                    "</Nichtverfuegbarkeit></VDN-Daten>");
            EXPECT_DOUBLE_EQ(fdaten.lese_BNADatei(pfad("l.xml")).Nichtverfuegbarkeit, l.wert);
        }
    }
}

TEST_F(BnaZusatzdaten, ElementeAnAndererStelleWerdenGelesen)
{
    // Elements are found by name, in another order and at another depth: Betriebsnummer lies two
    // levels deeper than Massnahmen.
    schreibe_datei(fverz.pfad("a.xml"),
                   "<VDN-Daten><Massnahmen>M</Massnahmen><x><y><Betriebsnummer>9</Betriebsnummer></y></x>"
                   "<Kommentar/><Nichtverfuegbarkeit>4</Nichtverfuegbarkeit></VDN-Daten>");
    CQString fehler;
    const CBNAZusatzSatz s = fdaten.lese_BNADatei(pfad("a.xml"), fehler);
    EXPECT_EQ(s.Betriebsnummer, QStringLiteral("9"));
    EXPECT_EQ(s.Massnahmen, QStringLiteral("M"));
    EXPECT_TRUE(s.Kontrollnummer.isEmpty());
    EXPECT_DOUBLE_EQ(s.Nichtverfuegbarkeit, 4.0);
    EXPECT_NE(fehler.indexOf(QStringLiteral("fehlt: Kontrollnummer")), -1) << fehler.toStdString();
}

// A bad file is reported with its reason, keeps what could be read, stays
// on disk as it was, and is not replaced when it is no additional-data file.
TEST_F(BnaZusatzdaten, FehlerhafteDateienMeldenIhrenGrund)
{
    // ersetzbar is true where the path is free or the root is VDN-Daten, even with fields missing.
    // Text that is not well-formed XML and a file with another root are refused, even when a
    // Betriebsnummer could be read from them.
    const struct {
        const char* name;
        const char* inhalt;  // null: no file
        const char* grund;
        const char* betriebsnummer;
        bool ersetzbar;
    } faelle[] = {
        {"fehlt.xml", nullptr, "kann nicht zum Lesen geöffnet werden", "", true},
        {"text.xml", "das ist kein XML", "keine gültige XML-Datei", "", false},
        {"abgebrochen.xml", "<VDN-Daten><Betriebsnummer>5</Betriebsnummer><Kontroll", "keine gültige XML-Datei",
         "5", false},
        {"wurzel.xml",
         "<Bericht><Betriebsnummer>7</Betriebsnummer><Kontrollnummer/><Kommentar/><Massnahmen/>"
         "<Nichtverfuegbarkeit/></Bericht>",
         "Wurzelelement 'Bericht' statt 'VDN-Daten'", "7", false},
        {"luecke.xml", "<VDN-Daten><Betriebsnummer>8</Betriebsnummer><Kommentar>k</Kommentar></VDN-Daten>",
         "fehlt: Kontrollnummer, Massnahmen, Nichtverfuegbarkeit", "8", true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        if (f.inhalt) schreibe_datei(fverz.pfad(f.name), f.inhalt);
        CQString fehler;
        const CBNAZusatzSatz s = fdaten.lese_BNADatei(pfad(f.name), fehler);
        EXPECT_NE(fehler.indexOf(QString::fromUtf8(f.grund)), -1) << fehler.toStdString();
        EXPECT_NE(fehler.indexOf(pfad(f.name)), -1) << fehler.toStdString();
        EXPECT_EQ(s.Betriebsnummer.toStdString(), f.betriebsnummer);
        if (f.inhalt) {
            EXPECT_EQ(lese_datei(fverz.pfad(f.name)), f.inhalt);
        }
        CQString grund;
        // The reason is filled exactly when replacement is refused, so a caller can go by either
        // one.
        EXPECT_EQ(CBNAZusatzdaten::darf_ersetzen(pfad(f.name), grund), f.ersetzbar) << grund.toStdString();
        EXPECT_EQ(grund.isEmpty(), f.ersetzbar);
    }
}

TEST_F(BnaZusatzdaten, SchreibenErsetztDieAlteDateiGanz)
{
    // The old content is longer than the new document, so a write without truncation would leave a
    // tail of x characters behind.
    schreibe_datei(fverz.pfad("alt.xml"), std::string(5000, 'x'));
    ASSERT_TRUE(fdaten.schreibe_BNADatei(pfad("alt.xml"), CBNAZusatzSatz()));
    const std::string inhalt = lese_datei(fverz.pfad("alt.xml"));
    EXPECT_EQ(inhalt.find("xx"), std::string::npos);
    EXPECT_EQ(inhalt.substr(inhalt.size() - 14), "</VDN-Daten>\n\n");
    CQString fehler;
    fdaten.lese_BNADatei(pfad("alt.xml"), fehler);
    EXPECT_TRUE(fehler.isEmpty()) << fehler.toStdString();

    // Missing directories are not created: the write returns false and leaves no file.
    EXPECT_FALSE(fdaten.schreibe_BNADatei(pfad("gibt/es/nicht.xml"), CBNAZusatzSatz()));
    EXPECT_FALSE(QFileInfo::exists(pfad("gibt/es/nicht.xml")));
}

TEST_F(BnaZusatzdaten, DateinameDerSettingWirdErgaenzt)
{
    // The extension .xml is added before the path is stored, so the setting and both queries show
    // the full name. With true the query also appends a note when the file does not exist; that
    // result is for display and no usable path.
    fdaten.setze_BNADatei(pfad("eigene"));
    EXPECT_EQ(fdaten.gib_BNADatei(false), pfad("eigene.xml"));
    EXPECT_EQ(fdaten.gib_BNADatei(true), pfad("eigene.xml") + QStringLiteral(" -- Die Datei existiert nicht !"));
    EXPECT_EQ(gib_sv_privat_bnadatei().gib_qwert(), pfad("eigene.xml"));
}

TEST_F(BnaZusatzdaten, NameAusJahrBetriebUndNetzbereichBleibtImOrdner)
{
    CQString datei, fehler;
    ASSERT_TRUE(CBNAZusatzdaten::bilde_BNA_Zusatzdatei(CQString(fverz.qpfad()), CQString("2022"),
                                                       CQString("1234"), CQString("Süd-Ost_1"), datei, fehler));
    EXPECT_EQ(datei, fverz.qpfad(QStringLiteral("2022_1234_Süd-Ost_1_zusatz.xml")));
    EXPECT_TRUE(fehler.isEmpty());

    const char* falsch[] = {"", "..", "../x", "a/b", "a\\b", "a b", "a.b", "/etc", "x\n", "a*"};
    for (const char* teil : falsch)
        for (int stelle = 0; stelle < 3; ++stelle) {
            SCOPED_TRACE(std::string(teil) + " an Stelle " + std::to_string(stelle));
            // Starts from three valid parts, so a refusal can come only from the one replaced at
            // stelle.
            CQString teile[3] = {CQString("2022"), CQString("1234"), CQString("1")};
            teile[stelle] = CQString(teil);
            EXPECT_FALSE(CBNAZusatzdaten::bilde_BNA_Zusatzdatei(CQString(fverz.qpfad()), teile[0], teile[1],
                                                                teile[2], datei, fehler));
            // datei held the path of the successful call before the loop; a refusal must clear it
            // so that no caller goes on with a stale name.
            EXPECT_TRUE(datei.isEmpty());
            EXPECT_NE(fehler.indexOf(QStringLiteral("erlaubt sind nur Buchstaben, Ziffern, '_' und '-'")), -1)
                << fehler.toStdString();
        }
    EXPECT_FALSE(CBNAZusatzdaten::bilde_BNA_Zusatzdatei(CQString(), CQString("2022"), CQString("1"),
                                                        CQString("1"), datei, fehler));
    EXPECT_FALSE(fehler.isEmpty());
}

TEST_F(BnaZusatzdaten, FehlendeHoechstlaengeBegrenztNicht)
{
    // A key without a value counts as no limit, whereas the 0 further down is a real limit and
    // must stay distinct from nullopt.
    schreibe_datei(fverz.pfad("orvesta.conf"), "[BNetzA]\nZevav\\BNetzA_VSU_1_9_max=40\n"
                                               "Zevav\\BNetzA_VSU_1_11_1_max=\n");
    lese_konfiguration();
    EXPECT_EQ(CBNAZusatzdaten::gib_max_kommentar(), std::optional<int>(40));
    EXPECT_EQ(CBNAZusatzdaten::gib_max_massnahmen(), std::nullopt);
    schreibe_datei(fverz.pfad("orvesta.conf"), "[BNetzA]\nZevav\\BNetzA_VSU_1_11_1_max=0\n");
    lese_konfiguration();
    // The second file no longer has the key for Kommentar and the earlier 40 is gone: reading the
    // configuration again replaces the old values instead of adding to them.
    EXPECT_EQ(CBNAZusatzdaten::gib_max_kommentar(), std::nullopt);
    EXPECT_EQ(CBNAZusatzdaten::gib_max_massnahmen(), std::optional<int>(0));
}
