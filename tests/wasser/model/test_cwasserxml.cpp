// The water exchange XML: the network writer, and networks and faults written
// and read back by the exchange reader.
#include "wasser/model/cwasserxmlparser.h"

#include "wasser/model/cwasserdokument.h"
#include "wasser/model/cwassernetz.h"
#include "wasser/model/cwassernetze.h"
#include "wasser/model/cwasserschaden.h"
#include "wasser/model/cwasserstoerung.h"
#include "wasser/model/cwasserstoerungen.h"
#include "wasser/model/cwasserversorgungsstufen.h"
#include "wasser/model/registrierung_wasser.h"
#include "wasser/model/wasser_dvgwtags.h"

#include "sektor/csektorxml.h"

#include "foundation/gui/covmisc.h"
#include "foundation/widgets/czeitvdn.h"
#include "tests/support/logmitschnitt.h"
#include "tests/support/testhilfen.h"
#include "tests/wasser/model/wasser_testzugriff.h"

#include <QFile>

#include <gtest/gtest.h>

// Holds down to the QT_WARNING_POP at the end; the two must stay paired, or the setting leaks out
// of this region.
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

namespace {

using orvesta::test::ImTempVerzeichnis;
using orvesta::test::wassermodell::CWasserTestZugriff;

// Gives each test a temporary directory, the table descriptions, the DVGW tags and empty lists of
// faults and networks. Lists and tag pointer are global, so SetUp and TearDown both put them into
// a known state.
class WasserXml : public ImTempVerzeichnis {
protected:
    void SetUp() override
    {
        registriere_wasser_einstellungen();
        ASSERT_TRUE(fbeschreibung.ffehler.isEmpty()) << fbeschreibung.ffehler.toStdString();
        // The directory macro is joined to the file name by literal concatenation, so it must be a
        // string literal itself.
        ftags.lies_datei(QStringLiteral(ORVESTA_SUPPORT_QUELLE "/wasser_dvgwtags.inf"));
        // Only the address is handed over; ftags must live as long as it is set.
        setze_wasser_dvgw_tags(&ftags);
        CWasserStoerungen::loesche_alle_stoerungen();
        CWasserNetze::loesche_alle();
    }
    void TearDown() override
    {
        // Faults are removed before networks, since a fault can point to its network.
        CWasserStoerungen::loesche_alle_stoerungen();
        CWasserNetze::loesche_alle();
        // ftags is destroyed with the fixture; without this reset the global pointer would refer
        // to a dead object.
        setze_wasser_dvgw_tags(nullptr);
    }

    // The level comes last here but first in the key. The network is entered in the list of
    // CWasserNetze, and the pointer is valid only until loesche_alle.
    static CWasserNetz* netz(const char* evunr, const char* nr, int jahr, int stufe = 2)
    {
        return CWasserNetze::neuesNetz(CWasserSchluessel(stufe, CQString(evunr), CQString(nr), jahr));
    }

    QString pfad(const char* name) const { return fverz.qpfad(name); }

    // Opened without text mode, so "\r\n" reaches the checks unchanged. A file that cannot be
    // opened gives an empty text.
    static QString inhalt(const QString& datei)
    {
        QFile f(datei);
        f.open(QIODevice::ReadOnly);
        return QString::fromUtf8(f.readAll());
    }

    // Returns the full path, so the call can stand directly as the argument of lies.
    QString schreibe(const char* name, const std::string& text)
    {
        orvesta::test::schreibe_datei(fverz.pfad(name), text);
        return pfad(name);
    }

    // Parses the file; (imported, not imported).
    static std::pair<int, int> lies(const QString& datei, bool netze, CWasserXmlParser* parser = nullptr)
    {
        // Used when the caller passes no parser. Tests that look at the parser after the run, such
        // as at gib_offenes_netz, bring their own.
        CWasserXmlParser eigener;
        CWasserXmlParser& p = parser ? *parser : eigener;
        // The mode has to be set before reading: true takes networks, false takes faults.
        p.setze_modus(netze);
        CQString fehler;
        lese_sektor_xml(CQString(datei), p, &fehler);
        // The counters are static, so they are asked of the class. They cover a single run:
        // reading the same file twice in NetzHinUndZurueckGleich gives (1, 0) and then (0, 1).
        return {CWasserXmlParser::gib_anzahl_importiert(), CWasserXmlParser::gib_anzahl_nicht_importiert()};
    }

    static int zaehle(const QString& text, const QString& teil) { return text.count(teil); }

    CWasserTestZugriff fbeschreibung;
    CWasserDVGWTags ftags;
};

// Puts the frame of a network file around the given elements. These are inserted unchanged, so a
// test can pass in incomplete or unclosed networks.
std::string netzdatei(const std::string& netze)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<WASSER_Daten>\n<Version>WASSER-2012-01-ZEL</Version>\n"
           "<Netzdaten>\n" +
           netze + "</Netzdaten>\n</WASSER_Daten>\n";
}

// The same frame for faults, without a version element; the reader takes the file all the same.
std::string stoerungsdatei(const std::string& stoerungen)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<WASSER_Daten>\n<Stoerungsdaten>\n" + stoerungen +
           "</Stoerungsdaten>\n</WASSER_Daten>\n";
}

TEST_F(WasserXml, NetzschreiberLaesstUngesetztesWegUndWiederholtKeineAufteilung)
{
    // Year 2012 and level 99 choose the case: the older result block, and no Druckstufe element.
    CWasserNetz* n = netz("EVU1", "N1", 2012, 99);
    n->setze_string(e_wn_s_netzname, CQString("Mitte"));
    n->setze_double(e_wn_d_grauguss11, 3.5);
    n->setze_bool(e_wn_b_optgrauguss, true);
    // The empty middle line must survive as an empty item, which gives three items for two lines
    // with text.
    n->setze_kommentar(CQString("erste\n\ndritte"));
    ASSERT_TRUE(n->exportiere_netz_xml(CQString(pfad("netz.xml")), CQString(), true));
    const QString xml = inhalt(pfad("netz.xml"));
    EXPECT_TRUE(xml.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("\r\n")));
    EXPECT_TRUE(xml.contains(QStringLiteral("WASSER-2012-01-ZEL")));
    EXPECT_FALSE(xml.contains(QStringLiteral("<Nenndruck>")));
    EXPECT_FALSE(xml.contains(QStringLiteral("<Druckstufe")));
    // A network that was never stored carries the id -1, and it is written like any other value.
    EXPECT_TRUE(xml.contains(QStringLiteral("<netz_id>-1</netz_id>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<erfassungsjahr>2012</erfassungsjahr>")));
    // The flag and the result block follow the year: 2012 gives 0 and LeseAWST1Result, 2013 in the
    // next test gives 1 and LeseStrukturResult.
    EXPECT_TRUE(xml.contains(QStringLiteral("<netz_ab2013>0</netz_ab2013>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<LeseAWST1Result>")));
    EXPECT_FALSE(xml.contains(QStringLiteral("<LeseStrukturResult>")));
    // The breakdown length stands once, although its option is set.
    EXPECT_EQ(zaehle(xml, QStringLiteral(">3,5<")), 1) << xml.toStdString();
    EXPECT_EQ(zaehle(xml, QStringLiteral("<item>")), 3);
    EXPECT_TRUE(xml.contains(QStringLiteral("<item></item>")));
}

TEST_F(WasserXml, NetzschreiberAbSchemaBOhne2013WerteUndOhneJahr)
{
    // 2013 is the first year with the newer block, so this tests the boundary right after 2012.
    CWasserNetz* b = netz("EVU1", "N1", 2013, 3);
    b->setze_double(e_wn_d_nenndruck, 0.5);
    ASSERT_TRUE(b->exportiere_netz_xml(CQString(pfad("b.xml")), CQString(), false));
    const QString xml = inhalt(pfad("b.xml"));
    EXPECT_TRUE(xml.contains(QStringLiteral("<LeseStrukturResult>")));
    // Nothing was set for this value, yet it is written as 0, unlike an unset Nenndruck, which is
    // left out in the 2012 test.
    EXPECT_TRUE(xml.contains(QStringLiteral("<STRUK_WASSER_ENDK>0</STRUK_WASSER_ENDK>")));
    EXPECT_FALSE(xml.contains(QStringLiteral("LeseBehaveResult")));
    EXPECT_FALSE(xml.contains(QStringLiteral("LeseAWST1Result")));
    // Decimals are written with a comma: 0.5 becomes "0,5". In the failure text carriage returns
    // are replaced by blanks, since they would overwrite the output on a terminal.
    EXPECT_TRUE(xml.contains(QStringLiteral("<Nenndruck>0,5</Nenndruck>"))) << QString(xml).replace(QLatin1Char(0x0d), QLatin1Char(0x20)).toStdString();
    EXPECT_TRUE(xml.contains(QStringLiteral("<Druckstufe>3</Druckstufe>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<netz_ab2013>1</netz_ab2013>")));

    // Year 0 means no year, and the element is then missing instead of holding 0.
    CWasserNetz* ohne = netz("EVU2", "N2", 0, 1);
    ASSERT_TRUE(ohne->exportiere_netz_xml(CQString(pfad("ohne.xml")), CQString(), false));
    EXPECT_FALSE(inhalt(pfad("ohne.xml")).contains(QStringLiteral("<erfassungsjahr>")));
}

TEST_F(WasserXml, MelderErstOhneDannMitBetriebssummeUndAnschlusssummen)
{
    CWasserNetz* n = netz("EVU1", "N1", 2012, 1);
    n->setze_string(e_wn_s_dvgw_melder, CQString("Frau Melder"));
    n->setze_uint(e_wn_i_anschl_pe_hd, 5);
    // 99999999 marks a number as not given. Added up as a plain number it would swamp the sum;
    // counted as 0 it gives 5 + 0 + 2 = 7.
    n->setze_uint(e_wn_i_anschl_pe_ld, 99999999);
    n->setze_uint(e_wn_i_anschl_pvc, 2);
    // The first half of the test depends on this: the reporter may be missing under the summary's
    // tag only while no summary exists.
    ASSERT_EQ(n->gib_dvgw_summe(), nullptr);
    ASSERT_TRUE(n->exportiere_netz_xml(CQString(pfad("eins.xml")), CQString(), false));
    const QString eins = inhalt(pfad("eins.xml"));
    EXPECT_TRUE(eins.contains(QStringLiteral(">Frau Melder<")));
    // The expected tag is put together from the same lookup that supplies tags or column names, so
    // the test does not depend on the wording of the tag file.
    const QString melder = QStringLiteral("<AWST_") + gib_dvgw_tag_oder_spalte(e_t_wassernetze, e_wn_s_dvgw_melder) + QLatin1Char('>');
    EXPECT_FALSE(eins.contains(melder)) << eins.toStdString();
    // The value not given counts 0 in its group's sum and is written as 0.
    EXPECT_TRUE(eins.contains(QStringLiteral("<GS_LE_AWST2>7</GS_LE_AWST2>")));
    // Writing made the network its summary: now under the summary's tags.
    ASSERT_NE(n->gib_dvgw_summe(), nullptr);
    // The test changes nothing on the network between the two exports; the summary made by the
    // first one is the only difference.
    ASSERT_TRUE(n->exportiere_netz_xml(CQString(pfad("zwei.xml")), CQString(), false));
    const QString zwei = inhalt(pfad("zwei.xml"));
    EXPECT_TRUE(zwei.contains(melder + QStringLiteral("Frau Melder<"))) << zwei.toStdString();
    EXPECT_TRUE(zwei.contains(QStringLiteral(">Frau Melder<")));
}

TEST_F(WasserXml, VerlusteUndMelderUeberstehenDieRundreise)
{
    CWasserNetz* n = netz("EVU1", "N1", 2012, 1);
    n->setze_string(e_wn_s_dvgw_melder, CQString("Frau Melder"));
    n->setze_double(e_wn_d_verluste, 4.25);
    // Builds the summary beforehand, so a single export already writes the reporter under the
    // summary's tags, which the previous test gets only on its second export.
    n->gib_oder_baue_dvgw_summe();
    ASSERT_TRUE(n->exportiere_netz_xml(CQString(pfad("v.xml")), CQString(), false));
    // Needed before reading back, because a network still in memory refuses its twin. The pointer
    // n is invalid from here on.
    CWasserNetze::loesche_alle();
    EXPECT_EQ(lies(pfad("v.xml"), true), std::make_pair(1, 0));
    CWasserNetz* z = CWasserNetze::suche_netz(2012, CQString("EVU1"), CQString("N1"));
    ASSERT_NE(z, nullptr);
    // 4.25 is exact in binary, so an exact comparison after writing and reading is possible.
    EXPECT_EQ(z->gib_double(e_wn_d_verluste, true), 4.25);
    EXPECT_EQ(z->gib_string(e_wn_s_dvgw_melder), CQString("Frau Melder"));
}

TEST_F(WasserXml, NetzdateiImStoerungslaufWarntUndLiefertNichts)
{
    CWasserNetz* n = netz("EVU1", "N1", 2012, 1);
    ASSERT_TRUE(n->exportiere_netz_xml(CQString(pfad("netz.xml")), CQString(), false));
    CWasserNetze::loesche_alle();
    // Must exist before the run whose messages it is to hold.
    orvesta::test::CLogMitschnitt log;
    // Networks met in a fault run count neither as imported nor as refused; the warning is the
    // only trace.
    EXPECT_EQ(lies(pfad("netz.xml"), false), std::make_pair(0, 0));
    // The message names the tag in lower case, although the file spells it Netzdaten.
    EXPECT_TRUE(log.zeilen.join('\n').contains(QStringLiteral("Falscher Tag :netzdaten")));
    EXPECT_TRUE(CWasserStoerungen::gib_alle().empty());
}

TEST_F(WasserXml, NetzHinUndZurueckGleich)
{
    CWasserNetz* n = netz("EVU1", "N1", 2012, 2);
    // Markup characters and an umlaut have to come back unchanged through escaping and UTF-8.
    n->setze_string(e_wn_s_netzname, CQString("Nord <&> Süd"));
    n->setze_double(e_wn_d_grauguss1, 12.5);
    n->setze_double(e_wn_d_lnetz, 1234567.0);
    n->setze_uint(e_wn_i_hausanschluesse, 7);
    n->setze_bool(e_wn_b_optpe, true);
    n->setze_kommentar(CQString("a\n\nb"));
    const QString datei = pfad("rund.xml");
    ASSERT_TRUE(n->exportiere_netz_xml(CQString(datei), CQString(), true));
    CWasserNetze::loesche_alle();

    EXPECT_EQ(lies(datei, true), std::make_pair(1, 0));
    CWasserNetz* z = CWasserNetze::suche_netz(2012, CQString("EVU1"), CQString("N1"));
    ASSERT_NE(z, nullptr);
    // The level is part of the key and is restored from the file as well.
    EXPECT_EQ(z->gib_schluessel().gib_druckstufe(), 2);
    EXPECT_EQ(z->gib_string(e_wn_s_netzname), CQString("Nord <&> Süd"));
    EXPECT_EQ(z->gib_double(e_wn_d_grauguss1, true), 12.5);
    EXPECT_EQ(z->gib_uint(e_wn_i_hausanschluesse, true), 7u);
    EXPECT_TRUE(z->gib_bool(e_wn_b_optpe));
    EXPECT_NE(z->gib_opt1(), nullptr);
    EXPECT_EQ(z->gib_kommentar(), CQString("a\n\nb"));
    // Importing only creates the network in memory; it keeps the id of one that was never stored.
    EXPECT_EQ(z->gib_id(), -1);

    // Read again: the network in memory refuses its twin.
    orvesta::test::CLogMitschnitt log;
    EXPECT_EQ(lies(datei, true), std::make_pair(0, 1));
    EXPECT_TRUE(log.zeilen.join('\n').contains(QStringLiteral("Nicht importiert (Netz bereits vorhanden)")));
    EXPECT_EQ(CWasserNetze::gib_netzliste().size(), 1u);
}

TEST_F(WasserXml, UnvollstaendigeUndOffeneNetzeWerdenEntfernt)
{
    orvesta::test::CLogMitschnitt log;
    // Three networks: the first is closed but has no Netznummer, the second has a full key but no
    // end tag, the third begins inside the second and is complete. Only the third is kept, so the
    // counts are 1 and 2. They hold although the closing tags no longer match from the second
    // network on.
    const QString datei = schreibe("netze.xml", netzdatei("<Netz>\n<Allgemeine_Angaben>\n<erfassungsjahr>2012</erfassungsjahr>\n"
                                                          "<Netzbetreibernummer>E</Netzbetreibernummer>\n</Allgemeine_Angaben>\n</Netz>\n"
                                                          "<Netz>\n<Netzbetreibernummer>E</Netzbetreibernummer>\n<Netznummer>1</Netznummer>\n"
                                                          "<erfassungsjahr>2012</erfassungsjahr>\n"
                                                          "<Netz>\n<Netzbetreibernummer>E</Netzbetreibernummer>\n<Netznummer>2</Netznummer>\n"
                                                          "<erfassungsjahr>2012</erfassungsjahr>\n<s_netzname>zwei</s_netzname>\n</Netz>\n"));
    CWasserXmlParser parser;
    EXPECT_EQ(lies(datei, true, &parser), std::make_pair(1, 2));
    // The dropped network must not remain as the parser's open one, or it would keep a pointer to
    // a removed object.
    EXPECT_EQ(parser.gib_offenes_netz(), nullptr);
    const QString zeilen = log.zeilen.join('\n');
    EXPECT_TRUE(zeilen.contains(QStringLiteral("Nicht importiert (Unvollständiger Schlüssel)")));
    ASSERT_EQ(CWasserNetze::gib_netzliste().size(), 1u);
    EXPECT_EQ(CWasserNetze::gib_netzliste().front()->gib_netznummer(), CQString("2"));
}

TEST_F(WasserXml, StoerungHinUndZurueckMitSchadenStufeTextenUndDokumenten)
{
    CWasserNetz* n = netz("EVU1", "N1", 2012, 2);
    auto* s = new CWasserStoerung(CWasserSchluessel(2, CQString("EVU1"), CQString("N1"), 2012));
    // Announced before it is filled; the list holds the pointer, so the values set afterwards
    // belong to the same fault.
    CWasserStoerungen::melde_stoerung_an(s);
    s->setze_netz(n);
    s->setze_nummer(CQString("00007"));
    s->setze_jahr(2012);
    s->setze_string(e_ws_s_meld_name, CQString("Anrufer"));
    s->setze_bool(e_ws_b_DVGWrelevant, true);
    s->setze_bemerkung(CQString("Zeile 1\nZeile 2"));
    s->setze_meldetext(CQString("Rohrbruch"));
    CWasserSchaden* sch = s->neuer_schaden(true);
    sch->setze_string(e_wo_s_so, CQString("100"));
    sch->setze_string(e_wo_s_su, CQString("10"));
    CWasserVersorgungsstufen* st = s->neue_versorgungsstufe(true);
    // This stage has only a number of consumers and no times, and must still be written and read
    // back.
    st->setze_uint(e_wv_i_lv, 25);
    const QString datei = pfad("stoerung.xml");
    ASSERT_TRUE(s->exportiere_stoerung_xml(CQString(datei), CQString(), true));
    // Only the faults are cleared. The network stays, because a fault is imported only if its
    // network is in memory.
    CWasserStoerungen::loesche_alle_stoerungen();

    orvesta::test::CLogMitschnitt log;
    EXPECT_EQ(lies(datei, false), std::make_pair(1, 0))
        << log.zeilen.join('\n').toStdString() << inhalt(datei).replace(QLatin1Char(0x0d), QLatin1Char(0x20)).toStdString();
    ASSERT_EQ(CWasserStoerungen::gib_alle().size(), 1u);
    CWasserStoerung* z = CWasserStoerungen::gib_alle().front();
    EXPECT_EQ(z->gib_nummer(), CQString("00007"));
    // Compares pointers: the imported fault is attached to the existing network object, not to a
    // copy.
    EXPECT_EQ(z->gib_netz(), n);
    EXPECT_EQ(z->gib_string(e_ws_s_meld_name), CQString("Anrufer"));
    EXPECT_TRUE(z->gib_bool(e_ws_b_DVGWrelevant));
    EXPECT_EQ(z->gib_bemerkung(), CQString("Zeile 1\nZeile 2"));
    EXPECT_EQ(z->gib_meldetext(), CQString("Rohrbruch"));
    ASSERT_EQ(z->gib_schaeden().size(), 1u);
    EXPECT_EQ(z->gib_schaden(1)->gib_string(e_wo_s_so), CQString("100"));
    ASSERT_EQ(z->gib_versorgungsstufen().size(), 1u);
    EXPECT_EQ(z->gib_stufe(1)->gib_uint(e_wv_i_lv), 25u);
}

TEST_F(WasserXml, StoerungsentscheidungenAmEndtag)
{
    netz("E", "N", 2012, 99999999);
    // Leaves the fault and its general part open; each case adds its own elements, and the closing
    // tags follow when the file is written.
    const std::string kopf = "<WasserStoerung>\n<Allgemeine_Angaben>\n<i_jahr>2012</i_jahr>\n";
    struct Fall {
        std::string rumpf;
        const char* meldung;
        int importiert;
    };
    // The four outcomes: a network number that is not loaded is refused; neither number nor level
    // makes the fault a report, which needs no network; a level without a number is an incomplete
    // key; a full key with a loaded network is imported. Cases two and three differ in substance
    // only by the Druckstufe.
    const Fall faelle[] = {
        {"<Netzbetreibernummer>E</Netzbetreibernummer>\n<Netznummer>X</Netznummer>\n<s_nummer>1</s_nummer>\n",
         "Nicht importiert (Netz ist nicht eingelesen)", 0},
        {"<Netzbetreibernummer>E</Netzbetreibernummer>\n<s_nummer>2</s_nummer>\n", "importiert: Meldung", 1},
        {"<Netzbetreibernummer>E</Netzbetreibernummer>\n<Druckstufe>3</Druckstufe>\n<s_nummer>3</s_nummer>\n",
         "Nicht importiert (Unvollständiger Schlüssel)", 0},
        {"<Netzbetreibernummer>E</Netzbetreibernummer>\n<Netznummer>N</Netznummer>\n<s_nummer>4</s_nummer>\n",
         "importiert: Störung", 1},
    };
    for (const Fall& f : faelle) {
        // Created anew in each round, so a message from an earlier case cannot satisfy a later
        // one.
        orvesta::test::CLogMitschnitt log;
        const QString datei = schreibe("fall.xml", stoerungsdatei(kopf + f.rumpf + "</Allgemeine_Angaben>\n</WasserStoerung>\n"));
        EXPECT_EQ(lies(datei, false).first, f.importiert) << f.meldung;
        // The colon in "importiert:" keeps the successful cases from matching a refusal, which
        // reads "Nicht importiert (". The messages contain umlauts, hence the conversion from
        // UTF-8.
        EXPECT_TRUE(log.zeilen.join('\n').contains(QString::fromUtf8(f.meldung)))
            << f.meldung << "\n" << log.zeilen.join('\n').toStdString();
    }
    // The report carries the network number " Meldung".
    bool meldung = false;
    // Searches the whole list, so the check does not depend on the order of the faults.
    for (CWasserStoerung* s : CWasserStoerungen::gib_alle())
        if (s->gib_schluessel().gib_netz_nr() == CQString(" Meldung")) meldung = true;
    EXPECT_TRUE(meldung);
    // The same number again in that year is refused.
    orvesta::test::CLogMitschnitt log;
    // Number 4 is still in the list from the last case, since nothing is cleared between the runs.
    const QString datei = schreibe("doppelt.xml", stoerungsdatei(kopf + "<Netzbetreibernummer>E</Netzbetreibernummer>\n<Netznummer>N</Netznummer>\n<s_nummer>4</s_nummer>\n</Allgemeine_Angaben>\n</WasserStoerung>\n"));
    EXPECT_EQ(lies(datei, false), std::make_pair(0, 1));
    EXPECT_TRUE(log.zeilen.join('\n').contains(QStringLiteral("Nicht importiert (Störung ist bereits vorhanden)")));
}

TEST_F(WasserXml, TexteInStueckenFlagsUndDokumentnamen)
{
    netz("E", "N", 2012, 99999999);
    // The escaped characters can make an XML reader deliver the text of one item in several
    // pieces, which have to be joined, while the two items must stay separate lines.
    const std::string datei_text = stoerungsdatei(
        "<WasserStoerung>\n<Allgemeine_Angaben>\n<i_jahr>2012</i_jahr>\n<Netzbetreibernummer>E</Netzbetreibernummer>\n"
        "<Netznummer>N</Netznummer>\n<s_nummer>9</s_nummer>\n</Allgemeine_Angaben>\n<Daten>\n"
        "<b_dvgwrelevant>Ja</b_dvgwrelevant>\n<b_abgeschlossen>true</b_abgeschlossen>\n</Daten>\n"
        "<Bemerkung><item>a &lt;b&gt; &amp; c</item><item>zwei</item></Bemerkung>\n"
        "<Dokumente>\n<doc desc=\"Plan\">file:///ablage/W_2012_E_N_9_plan.pdf</doc>\n"
        "<doc desc=\"Foto\">file:///ablage/W_2012_X_Y_1_foto.jpg</doc>\n<doc>file:///ablage/ohne.pdf</doc>\n"
        "<doc desc=\"Weg\">file:///ablage/../../etc/passwd</doc>\n</Dokumente>\n</WasserStoerung>\n");
    EXPECT_EQ(lies(schreibe("t.xml", datei_text), false), std::make_pair(1, 0));
    ASSERT_EQ(CWasserStoerungen::gib_alle().size(), 1u);
    CWasserStoerung* s = CWasserStoerungen::gib_alle().front();
    EXPECT_EQ(s->gib_bemerkung(), CQString("a <b> & c\nzwei"));
    EXPECT_TRUE(s->gib_bool(e_ws_b_DVGWrelevant));
    // Only the German "Ja" is shown to set a flag; the word "true" leaves it unset.
    EXPECT_FALSE(s->gib_bool(e_ws_b_abgeschlossen));
    const auto paar = s->gib_dokumente().gib_dokumentliste();
    // The prefix made of the fault's own year, operator, network and number is cut off:
    // W_2012_E_N_9_plan.pdf becomes plan.pdf. The prefix of another fault stays part of the name.
    // Of a path only the last part is kept, so the entry with ".." becomes "passwd". The entry
    // without a description is left out.
    EXPECT_EQ(paar.first, (QStringList{"plan.pdf", "W_2012_X_Y_1_foto.jpg", "passwd"}));
    // The descriptions run parallel to the names, so position i in both lists belongs to the same
    // document.
    EXPECT_EQ(paar.second, (QStringList{"Plan", "Foto", "Weg"}));
}

TEST_F(WasserXml, OffeneStoerungWirdBeimNaechstenStartEntfernt)
{
    netz("E", "N", 2012, 99999999);
    // A fault without its end tag; the percent sign is the only one in the text and is replaced by
    // the number in each copy.
    const std::string eine = "<WasserStoerung>\n<i_jahr>2012</i_jahr>\n<Netzbetreibernummer>E</Netzbetreibernummer>\n"
                             "<Netznummer>N</Netznummer>\n<s_nummer>%</s_nummer>\n";
    std::string erste = eine, zweite = eine;
    erste.replace(erste.find('%'), 1, "1");
    zweite.replace(zweite.find('%'), 1, "2");
    CWasserXmlParser parser;
    // Two start tags but one end tag. The start of fault 2 drops the open fault 1, which counts as
    // not imported, and the end tag completes fault 2: one of each.
    EXPECT_EQ(lies(schreibe("o.xml", stoerungsdatei(erste + zweite + "</WasserStoerung>\n")), false, &parser),
              std::make_pair(1, 1));
    ASSERT_EQ(CWasserStoerungen::gib_alle().size(), 1u);
    EXPECT_EQ(CWasserStoerungen::gib_alle().front()->gib_nummer(), CQString("2"));
}

}  // namespace

// Ends the region opened above and brings the deprecation warnings back to their former setting.
QT_WARNING_POP
