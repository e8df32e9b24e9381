/*
 * Writes structure records to XML and reads them back, covering the exact text of the export, the
 * values taken from a file and the counts and log messages of an import. Exports go to a file
 * whose content is compared as text, and imports come from such a file or from a string in memory.
 * There is a standard form for one year and an exchange form in which each record carries its own
 * year and stamps. An import returns two numbers: the records it kept and the finished ones it had
 * to refuse or drop. Records, their keys, the decimal separator, the user and the Austria flag are
 * shared state, so tests that read twice clear the collection in between.
 */
#include "tests/zevav/model/netzsammlung_testhilfe.h"
#include "tests/zevav/model/struktur_testhilfe.h"

#include "zevav/model/infobasis_einstellungen.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/sessionvars.h"

#include <gtest/gtest.h>

#include <QBuffer>

#include <string>

using infobasis_test::Sammler;
using struktur_test::schluessel;
using struktur_test::StrukturTest;

namespace {

class StrukturXml : public StrukturTest {
protected:
    // Session values (user, Austria flag) need a session mode.
    StrukturXml() { CSessionVars::gib_instanz().setze_modus_wert(1); }
    // The user and the Austria flag outlive a single test, so whatever a test set is undone here,
    // also after a failed assertion.
    ~StrukturXml() override
    {
        setze_oesterreich(foesterreich);
        setze_infobasis_anwender(fanwender);
    }

    // The file with LF line ends and without the export-time lines.
    std::string text(const char* name = "s.xml") const { return netz_test::ohne_exportzeit(lies(name)); }

    // Reads XML from memory and returns the pair of kept and not kept records.
    static std::pair<int, int> lies_text(const std::string& xml, CQLogBase* log = nullptr)
    {
        QByteArray daten = QByteArray::fromStdString(xml);
        // The buffer works on the byte array without owning it, so the array is declared first and
        // outlives it.
        QBuffer puffer(&daten);
        puffer.open(QIODevice::ReadOnly);
        return lies_struktur_xml(puffer, log);
    }

    // Both values are read when the fixture is constructed, before a test body can change them.
    const bool foesterreich = ist_oesterreich();
    const CQString fanwender = gib_infobasis_anwender();
};

// Gives the text from the first opening tag to the end of its line, without indentation or line
// break, or an empty string if the element is missing. With no line break behind it the length
// becomes huge and substr cuts it to the rest of the text.
std::string zeile(const std::string& text, const std::string& element)
{
    const auto anfang = text.find("<" + element + ">");
    if (anfang == std::string::npos) return "";
    const auto ende = text.find('\n', anfang);
    return text.substr(anfang, ende - anfang);
}

bool enthaelt(const std::string& text, const std::string& teil) { return text.find(teil) != std::string::npos; }

const char* const KOPF = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

// ---- writing ----

TEST_F(StrukturXml, StandardexportExakt)
{
    CStruktur* s = CStrukturen::neueStruktur(schluessel("0815", "3", 2016));
    s->setze_double(edbk_d_flaeche_ms, 12.5);
    // An explicit 0 is treated like a missing value: neither this column nor the whole number set
    // to 0 below gets an element in the standard form.
    s->setze_double(edbk_d_flaeche_ns, 0.0);
    s->setze_uint(edbk_i_lv_ms, 7);
    s->setze_uint(edbk_i_lv_ns_nach_nb, 0);
    // The net name has no element in the standard form, so it must not turn up in the expected
    // text.
    s->setze_string(edbk_s_netz_name, CQString("Nord"));
    // This record belongs to another year and must be left out, which is why the export returns 1.
    CStrukturen::neueStruktur(schluessel("0815", "4", 2015));
    EXPECT_EQ(CStrukturen::exportiere_xml(pfad("s.xml"), 2016, false), 1);
    // Decimals are written with a comma and three places, 12.5 as 12,500. The block
    // Nachgelagerte_NB appears although it has no content.
    EXPECT_EQ(text(), std::string(KOPF) +
                          "<FNN-Daten>\n"
                          "  <Version>FNN-2016-01-A</Version>\n"
                          "  <Strukturdaten>\n"
                          "    <Berichtsjahr>2016</Berichtsjahr>\n"
                          "    <Netzgebiet>\n"
                          "      <Allgemeine_Angaben>\n"
                          "        <Netzbetreibernummer>0815</Netzbetreibernummer>\n"
                          "        <Netzbetreibername>0815</Netzbetreibername>\n"
                          "        <Netzgebietsnummer>3</Netzgebietsnummer>\n"
                          "      </Allgemeine_Angaben>\n"
                          "      <Betrachtetes_Netzgebiet>\n"
                          "        <Geografische_Flaeche_MS>12,500</Geografische_Flaeche_MS>\n"
                          "        <Eigene_MS-Letztverbraucher>7</Eigene_MS-Letztverbraucher>\n"
                          "      </Betrachtetes_Netzgebiet>\n"
                          "      <Nachgelagerte_NB>\n"
                          "      </Nachgelagerte_NB>\n"
                          "    </Netzgebiet>\n"
                          "  </Strukturdaten>\n"
                          "</FNN-Daten>\n");
    // The switch for empty values is static and shared by the writers, so it must be on after an
    // export that left empty values out.
    EXPECT_TRUE(CXmlSchreiber::leere_werte_schreiben());
}

TEST_F(StrukturXml, KopfNachJahrUndForm)
{
    struct SFall {
        uint32_t jahr;
        bool tausch;
        const char* wurzel;
        const char* version;
    };
    // No record exists, so only the head is written. Up to 2012 the old root and a fixed version
    // apply, from 2013 the version contains the year; the exchange form combines the old root with
    // a version of its own.
    for (const SFall& f : {SFall{2012, false, "<VDN-Daten>", "VDN-2006-01-A"},
                           SFall{2013, false, "<FNN-Daten>", "FNN-2013-01-A"},
                           SFall{2024, false, "<FNN-Daten>", "FNN-2024-01-A"},
                           SFall{2013, true, "<VDN-Daten>", "FNN-2013-01-ZEL"}}) {
        SCOPED_TRACE(f.jahr);
        CStrukturen::exportiere_xml(pfad("s.xml"), f.jahr, f.tausch);
        const std::string t = text();
        EXPECT_TRUE(enthaelt(t, f.wurzel));
        EXPECT_EQ(zeile(t, "Version"), std::string("<Version>") + f.version + "</Version>");
        // The exchange form has no year in its head, and without records there is no other place
        // where one could appear.
        EXPECT_EQ(enthaelt(t, "<Berichtsjahr>"), !f.tausch);
    }
}

TEST_F(StrukturXml, AbgabeUndAufnahmeNurVor2016)
{
    CStruktur* alt = CStrukturen::neueStruktur(schluessel("0815", "1", 2015));
    alt->setze_double(edbk_d_auf_hoechstlast_nt_ms, 3);
    CStrukturen::neueStruktur(schluessel("0815", "2", 2016));
    // Year 0 exports the records of all years, here 2015 and 2016.
    EXPECT_EQ(CStrukturen::exportiere_xml(pfad("s.xml"), 0, true), 2);
    const std::string t = text();
    // The text is cut at the second record's net number. The four blocks follow the general data,
    // so each one found before the cut belongs to the record of 2015.
    const auto zweiter = t.find("<Netzgebietsnummer>2<");
    ASSERT_NE(zweiter, std::string::npos);
    const std::string erster_teil = t.substr(0, zweiter);
    for (const char* block : {"Abgabe_MS", "Aufnahme_MS", "Abgabe_NS", "Aufnahme_NS"}) {
        EXPECT_TRUE(enthaelt(erster_teil, std::string("<") + block + ">")) << block;
        EXPECT_FALSE(enthaelt(t.substr(zweiter), std::string("<") + block + ">")) << block;
    }
    // A block without values is still written as an opening and a closing tag.
    EXPECT_TRUE(enthaelt(erster_teil, "      <Abgabe_MS>\n      </Abgabe_MS>\n"));
    EXPECT_TRUE(enthaelt(erster_teil, "<JHL_MS_AufMS>3,000</JHL_MS_AufMS>"));
}

TEST_F(StrukturXml, TauschformatMitStempelnUndBemerkungen)
{
    CStruktur* s = CStrukturen::neueStruktur(schluessel("0815", "3", 2016));
    // The text ends with a line break, so splitting it gives four lines, the second and the last
    // of them empty. Each becomes an item, which keeps empty lines through an export and import.
    s->setze_string(edbk_s_kommentar, CQString("a & <b>\n\nc \"d\"\n"));
    s->setze_string(edbk_s_crenam, CQString("meier"));
    s->setze_zeit(edbk_v_credat, CZeitVDN(5, 3, 2016, 7, 8, 9, 0));
    // The value is not 0 but rounds to 0,000 at three places; the element is written all the same.
    s->setze_double(edbk_d_anteil_fern, 0.0004);
    s->setze_bnanummer(CQString("10001"));
    EXPECT_EQ(CStrukturen::exportiere_xml(pfad("s.xml"), 0, true), 1);
    const std::string t = text();
    EXPECT_EQ(zeile(t, "Berichtsjahr"), "<Berichtsjahr>2016</Berichtsjahr>");
    // A record that has no database number yet is written with -1.
    EXPECT_EQ(zeile(t, "DatenbankID"), "<DatenbankID>-1</DatenbankID>");
    // The record was never checked, so it has no status to write.
    EXPECT_FALSE(enthaelt(t, "<Status>"));
    EXPECT_EQ(zeile(t, "Userersteaenderung"), "<Userersteaenderung>meier</Userersteaenderung>");
    EXPECT_EQ(zeile(t, "Zeitersteaenderung"), "<Zeitersteaenderung>05.03.2016 07:08:09</Zeitersteaenderung>");
    EXPECT_EQ(zeile(t, "BNANetzbetreibernummer"), "<BNANetzbetreibernummer>10001</BNANetzbetreibernummer>");
    EXPECT_EQ(zeile(t, "Anteil_fernsteuerbare_MS-Stationen"),
              "<Anteil_fernsteuerbare_MS-Stationen>0,000</Anteil_fernsteuerbare_MS-Stationen>");
    EXPECT_TRUE(enthaelt(t, "      <Bemerkungen>\n"
                            "        <item>a &amp; &lt;b&gt;</item>\n"
                            "        <item></item>\n"
                            "        <item>c &quot;d&quot;</item>\n"
                            "        <item></item>\n"
                            "      </Bemerkungen>\n"));
}

TEST_F(StrukturXml, DezimaltrennzeichenBleibtNachDemExport)
{
    // The point is chosen because the export itself needs the comma. The separator is a global
    // setting, and a changed one would affect later number formatting elsewhere.
    setze_dezimal_trennzeichen('.');
    CStrukturen::neueStruktur(schluessel("0815", "3", 2016))->setze_double(edbk_d_flaeche_ms, 1.5);
    CStrukturen::exportiere_xml(pfad("s.xml"), 2016, false);
    EXPECT_EQ(gib_dezimal_trennzeichen(), '.');
    EXPECT_TRUE(enthaelt(text(), "<Geografische_Flaeche_MS>1,500</Geografische_Flaeche_MS>"));
    // The export of a single record switches the separator on its own path, so it is tested
    // separately.
    CStrukturen::gib_strukturen().front()->exportiere_xml(pfad("e.xml"), CQString(), true);
    EXPECT_EQ(gib_dezimal_trennzeichen(), '.');
}

TEST_F(StrukturXml, EinzelexportInVerbandsformUndTauschform)
{
    CStruktur* s = CStrukturen::neueStruktur(schluessel("0815", "3", 2014));
    // The last argument picks the form: false gives a root and version used only for single
    // exports, true gives the same head as the exchange form of the whole collection.
    EXPECT_TRUE(s->exportiere_xml(pfad("e.xml"), CQString("struktur.xsl"), false));
    std::string t = text("e.xml");
    EXPECT_TRUE(enthaelt(t, "<XUEV-Daten>"));
    EXPECT_EQ(zeile(t, "Version"), "<Version>XUEV-2015-01-A</Version>");
    EXPECT_FALSE(enthaelt(t, "<DatenbankID>"));
    // The same file is written again, so the text read next shows that the former content was
    // replaced.
    EXPECT_TRUE(s->exportiere_xml(pfad("e.xml"), CQString("struktur.xsl"), true));
    t = text("e.xml");
    EXPECT_TRUE(enthaelt(t, "<VDN-Daten>"));
    EXPECT_EQ(zeile(t, "Version"), "<Version>FNN-2013-01-ZEL</Version>");
    EXPECT_TRUE(enthaelt(t, "<DatenbankID>-1</DatenbankID>"));
}

TEST_F(StrukturXml, NichtBeschreibbareDateiWirft)
{
    CStrukturen::neueStruktur(schluessel("0815", "3", 2014));
    // The folder in this path does not exist, so the file cannot be opened for writing.
    const CQString ziel = pfad("fehlt/s.xml");
    // The first pass exports through the collection, the second through the record; both must fail
    // with the same error.
    for (int einzeln = 0; einzeln < 2; ++einzeln) {
        const CQFehler f = netz_test::fehler_von([&] {
            if (einzeln)
                CStrukturen::gib_strukturen().front()->exportiere_xml(ziel, CQString(), true);
            else
                CStrukturen::exportiere_xml(ziel, 2014, false);
        });
        EXPECT_EQ(f.gib_typ(), E_FATALER_FEHLER);
        EXPECT_EQ(f.gib_methode(), QStringLiteral("exportiere_xml"));
        EXPECT_EQ(f.gib_text(), QStringLiteral("Kann Datei '%1' nicht zum Schreiben oeffnen").arg(ziel));
    }
    // The current writer is reachable through a static pointer. After the exception it must be
    // empty, or it would refer to a writer that is gone.
    EXPECT_EQ(CXmlSchreiber::gib_aktuellen(), nullptr);
}

// ---- reading ----

TEST_F(StrukturXml, TauschdateiHinUndZurueck)
{
    // This name differs from the creator set below, so the stamps show whether they come from the
    // file or from the import.
    setze_infobasis_anwender(CQString("importeur"));
    CStruktur* a = CStrukturen::neueStruktur(schluessel("0815", "3", 2014));
    // The database number and the status are set only to show that an import does not take them
    // over.
    a->setze_iddatenbank(77);
    a->setze_status(1, true);
    a->setze_double(edbk_d_flaeche_ms, 12.25);
    // The value passes the thousand on purpose: a thousands separator in the export would make the
    // number unreadable on import and turn it into 0.
    a->setze_double(edbk_d_ab_lvmin_nt_ns, 1234.5);
    a->setze_uint(edbk_i_auf_lv_nt_ns, 31);
    a->setze_string(edbk_s_netz_name, CQString("Nord & Süd"));
    a->setze_string(edbk_s_kommentar, CQString("a\n\nb"));
    a->setze_string(edbk_s_crenam, CQString("meier"));
    a->setze_zeit(edbk_v_credat, CZeitVDN(1, 2, 2003, 4, 5, 6, 0));
    CStruktur* b = CStrukturen::neueStruktur(schluessel("0999", "1", 2017));
    b->setze_uint(edbk_i_anschlusspkt_ms, 5);
    ASSERT_EQ(CStrukturen::exportiere_xml(pfad("s.xml"), 0, true), 2);
    // The records must go first, as their keys would otherwise block the import of the same areas.
    CStrukturen::loesche_alle();

    Sammler log;
    const auto ergebnis = CStrukturen::importiere_xml(pfad("s.xml"), &log);
    EXPECT_EQ(ergebnis, std::make_pair(2, 0));
    EXPECT_EQ(log.zaehle(QStringLiteral("Falsche Versionsnummer")), 0);
    EXPECT_EQ(log.zaehle(QStringLiteral("Falscher Tag")), 0);
    EXPECT_EQ(log.zaehle(QStringLiteral("importiert: Netzgebiet 3")), 1);
    ASSERT_EQ(CStrukturen::gib_anzahl(), 2);

    const CStruktur* x = CStrukturen::gib_strukturen()[0];
    EXPECT_EQ(x->gib_schluessel(), schluessel("0815", "3", 2014));
    EXPECT_EQ(x->gib_uint(edbk_i_jahr, true), 2014);
    // An imported record counts as new: no database number, no check result and not yet saved,
    // whatever the file says.
    EXPECT_EQ(x->gib_iddatenbank(), -1);
    EXPECT_EQ(x->gib_uint(edbk_r_rid, true), -1);
    EXPECT_EQ(x->gib_uint(edbk_i_status, true), 99999999);
    EXPECT_TRUE(x->ist_ungesichert());
    EXPECT_EQ(x->gib_marke(), 17);
    EXPECT_EQ(x->gib_double(edbk_d_flaeche_ms, true), 12.25);
    EXPECT_EQ(x->gib_double(edbk_d_ab_lvmin_nt_ns, true), 1234.5);
    EXPECT_EQ(x->gib_uint(edbk_i_auf_lv_nt_ns, true), 31);
    EXPECT_EQ(x->gib_string(edbk_s_netz_name), QStringLiteral("Nord & Süd"));
    EXPECT_EQ(x->gib_string(edbk_s_kommentar), QStringLiteral("a\n\nb"));
    EXPECT_EQ(x->gib_string(edbk_s_evunummer), QStringLiteral("0815"));
    // The importing user and the clock are the stamps.
    EXPECT_EQ(x->gib_string(edbk_s_crenam), QStringLiteral("importeur"));
    EXPECT_EQ(x->gib_string(edbk_s_user_letzte_aenderung), QStringLiteral("importeur"));
    // Only the year is compared, since the exact moment of the import is not known here.
    EXPECT_EQ(x->gib_zeit(edbk_v_credat).gib_jahr(), QDate::currentDate().year());
    EXPECT_EQ(CStrukturen::gib_strukturen()[1]->gib_schluessel(), schluessel("0999", "1", 2017));
    EXPECT_EQ(CStrukturen::gib_strukturen()[1]->gib_uint(edbk_i_anschlusspkt_ms, true), 5);
    EXPECT_EQ(CStrukturen::gib_letztes_jahr(), 2017u);
    // The import enters its keys like neueStruktur does, so a second record with this key is
    // refused.
    EXPECT_THROW(CStrukturen::neueStruktur(schluessel("0815", "3", 2014)), CQFehler);
}

TEST_F(StrukturXml, StandarddateiMitBerichtsjahrUndFehlendenNummern)
{
    // The first area lacks a net number, the second lacks the operator number, and the third has a
    // leading blank in it and an unknown element.
    const std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<FNN-Daten><Version>FNN-2016-01-A</Version><Strukturdaten>\n"
        "<Berichtsjahr>2016</Berichtsjahr>\n"
        "<Netzgebiet><Allgemeine_Angaben><Netzbetreibernummer>815</Netzbetreibernummer></Allgemeine_Angaben>"
        "<Betrachtetes_Netzgebiet><JHL_MS>1.5</JHL_MS><JHL_NS>2,5</JHL_NS>"
        "<Eigene_MS-Letztverbraucher>x</Eigene_MS-Letztverbraucher></Betrachtetes_Netzgebiet></Netzgebiet>\n"
        "<Netzgebiet><Allgemeine_Angaben><Netzgebietsnummer>4</Netzgebietsnummer></Allgemeine_Angaben></Netzgebiet>\n"
        "<Netzgebiet><Allgemeine_Angaben><Netzbetreibernummer> 12</Netzbetreibernummer>"
        "<Netzgebietsnummer>5</Netzgebietsnummer></Allgemeine_Angaben><foo/></Netzgebiet>\n"
        "</Strukturdaten></FNN-Daten>\n";
    Sammler log;
    // Only the missing operator number costs a record. The missing net number, the unreadable
    // figure and the unknown element are tolerated.
    EXPECT_EQ(lies_text(xml, &log), std::make_pair(2, 1));
    ASSERT_EQ(CStrukturen::gib_anzahl(), 2);
    const CStruktur* a = CStrukturen::gib_strukturen()[0];
    // The key holds the operator number padded to four digits, while the column below keeps 815 as
    // it stood in the file. A missing net number becomes 99 in both.
    EXPECT_EQ(a->gib_schluessel(), schluessel("0815", "99", 2016));
    EXPECT_EQ(a->gib_string(edbk_s_evunummer), QStringLiteral("815"));
    EXPECT_EQ(a->gib_string(edbk_s_netz_nr), QStringLiteral("99"));
    EXPECT_EQ(a->gib_uint(edbk_i_jahr, true), 2016);
    // A point and a comma are both accepted as decimal separator.
    EXPECT_EQ(a->gib_double(edbk_d_hoechstlast_ms, true), 1.5);
    EXPECT_EQ(a->gib_double(edbk_d_hoechstlast_ns, true), 2.5);
    // The unreadable x gives 0 and a log message with the field name in lower case and the line,
    // which is the fourth line of the text.
    EXPECT_EQ(a->gib_uint(edbk_i_lv_ms, true), 0);
    EXPECT_EQ(log.zaehle(QStringLiteral("Datenfeld: eigene_ms-letztverbraucher (Zeile 4")), 1);
    // The refused area leaves no gap, so the third area of the file is the second record.
    EXPECT_EQ(CStrukturen::gib_strukturen()[1]->gib_schluessel(), schluessel("0012", "5", 2016));
    // Logged with the import's log as its target: shown there once.
    EXPECT_EQ(log.zaehle(QStringLiteral("Netzgebiet UNBEKANNT")), 1);
    EXPECT_EQ(log.zaehle(QStringLiteral("Falscher Tag: foo")), 1);
}

TEST_F(StrukturXml, BetreibernummerOesterreichUnveraendert)
{
    // None of the areas has a net number, so all three get 99 and differ only in the operator
    // number.
    const std::string xml = "<FNN-Daten><Strukturdaten><Berichtsjahr>2016</Berichtsjahr><Netzgebiet>"
                            "<Netzbetreibernummer>815</Netzbetreibernummer></Netzgebiet>"
                            "<Netzgebiet><Netzbetreibernummer>0</Netzbetreibernummer></Netzgebiet>"
                            "<Netzgebiet><Netzbetreibernummer>-5</Netzbetreibernummer></Netzgebiet>"
                            "</Strukturdaten></FNN-Daten>";
    setze_oesterreich(true);
    EXPECT_EQ(lies_text(xml), std::make_pair(3, 0));
    EXPECT_EQ(CStrukturen::gib_strukturen()[0]->gib_schluessel().evunummer, QStringLiteral("815"));
    // The keys of 0 and -5 come out the same in both passes, so without clearing them the second
    // read would refuse those areas as duplicates.
    CStrukturen::loesche_alle();
    setze_oesterreich(false);
    EXPECT_EQ(lies_text(xml), std::make_pair(3, 0));
    // Outside Austria a positive number is padded to four digits; 0 and negative numbers stay as
    // they are.
    EXPECT_EQ(CStrukturen::gib_strukturen()[0]->gib_schluessel().evunummer, QStringLiteral("0815"));
    EXPECT_EQ(CStrukturen::gib_strukturen()[1]->gib_schluessel().evunummer, QStringLiteral("0"));
    EXPECT_EQ(CStrukturen::gib_strukturen()[2]->gib_schluessel().evunummer, QStringLiteral("-5"));
}

TEST_F(StrukturXml, JahrJeSatzUndFalscheAngaben)
{
    // The first area carries a year, a database number, a status and a user of its own; the head
    // has an unknown version and a year that is no number.
    const std::string xml = "<VDN-Daten><Version>FNN-2099-01-Q</Version><Strukturdaten>"
                            "<Berichtsjahr>zwei</Berichtsjahr>"
                            "<Netzgebiet><Allgemeine_Angaben><Netzbetreibernummer>1</Netzbetreibernummer>"
                            "<Berichtsjahr>2014</Berichtsjahr><DatenbankID>9</DatenbankID><Status>1</Status>"
                            "<Userersteaenderung>fremd</Userersteaenderung></Allgemeine_Angaben></Netzgebiet>"
                            "<Netzgebiet><Allgemeine_Angaben><Netzbetreibernummer>2</Netzbetreibernummer>"
                            "</Allgemeine_Angaben></Netzgebiet>"
                            "</Strukturdaten></VDN-Daten>";
    Sammler log;
    // Neither the version nor the unreadable year stops the import; both are only logged.
    EXPECT_EQ(lies_text(xml, &log), std::make_pair(2, 0));
    EXPECT_EQ(log.zaehle(QStringLiteral("Falsche Versionsnummer FNN-2099-01-Q")), 1);
    EXPECT_EQ(log.zaehle(QStringLiteral("Berichtsjahr nicht auswertbar zwei")), 1);
    const CStruktur* a = CStrukturen::gib_strukturen()[0];
    EXPECT_EQ(a->gib_jahr(), 2014u);
    // Of the four values in the first area only the year is used. The rest describes the record in
    // the database it came from.
    EXPECT_EQ(a->gib_iddatenbank(), -1);
    EXPECT_EQ(a->gib_uint(edbk_i_status, true), 99999999);
    EXPECT_NE(a->gib_string(edbk_s_crenam), QStringLiteral("fremd"));
    // The year read last is the current year of the next record.
    EXPECT_EQ(CStrukturen::gib_strukturen()[1]->gib_jahr(), 2014u);
}

TEST_F(StrukturXml, BemerkungenAusItems)
{
    const std::string xml = "<VDN-Daten><Strukturdaten><Berichtsjahr>2016</Berichtsjahr><Netzgebiet>"
                            "<Netzbetreibernummer>1</Netzbetreibernummer>"
                            "<Bemerkungen>\n  <item>a</item>\n  <item></item>\n  <item>b</item>\n</Bemerkungen>"
                            "</Netzgebiet><Netzgebiet><Netzbetreibernummer>2</Netzbetreibernummer>"
                            "<Bemerkungen>frei</Bemerkungen></Netzgebiet>"
                            // Items without white space before them are items all the same.
                            "<Netzgebiet><Netzbetreibernummer>3</Netzbetreibernummer>"
                            "<Bemerkungen><item>x</item><item>y</item></Bemerkungen></Netzgebiet>"
                            "<Netzgebiet><Netzbetreibernummer>4</Netzbetreibernummer>"
                            "<Bemerkungen>frei<item>z</item></Bemerkungen></Netzgebiet>"
                            "</Strukturdaten></VDN-Daten>";
    // The items are joined with line breaks, so an empty item becomes an empty line.
    EXPECT_EQ(lies_text(xml), std::make_pair(4, 0));
    EXPECT_EQ(CStrukturen::gib_strukturen()[0]->gib_string(edbk_s_kommentar), QStringLiteral("a\n\nb"));
    EXPECT_EQ(CStrukturen::gib_strukturen()[1]->gib_string(edbk_s_kommentar), QStringLiteral("frei"));
    EXPECT_EQ(CStrukturen::gib_strukturen()[2]->gib_string(edbk_s_kommentar), QStringLiteral("x\ny"));
    // Text that stands before the first item wins, and the item after it is ignored.
    EXPECT_EQ(CStrukturen::gib_strukturen()[3]->gib_string(edbk_s_kommentar), QStringLiteral("frei"));
}

TEST_F(StrukturXml, UnlesbareWerteGebenNull)
{
    struct SFall {
        const char* element;
        const char* text;
        unsigned spalte;
        double wert;
        // Compared with the number of log messages, so true means exactly one and false means
        // none.
        bool gemeldet;
    };
    // One decimal separator and blanks around the number are fine; a thousands separator, inf and
    // nan are not. Whole numbers allow no decimal places, and 99999999999 is beyond the 32-bit
    // limit of 2147483647. A negative number is taken as it is.
    const SFall faelle[] = {
        {"JHL_MS", "12,250", edbk_d_hoechstlast_ms, 12.25, false},
        {"JHL_MS", " 1.5 ", edbk_d_hoechstlast_ms, 1.5, false},
        {"JHL_MS", "1.234,5", edbk_d_hoechstlast_ms, 0, true},
        {"JHL_MS", "inf", edbk_d_hoechstlast_ms, 0, true},
        {"JHL_MS", "nan", edbk_d_hoechstlast_ms, 0, true},
        {"Anschlusspunkte_MS", "1.0", edbk_i_anschlusspkt_ms, 0, true},
        {"Anschlusspunkte_MS", "99999999999", edbk_i_anschlusspkt_ms, 0, true},
        {"Anschlusspunkte_MS", "-3", edbk_i_anschlusspkt_ms, -3, false},
    };
    for (const SFall& f : faelle) {
        SCOPED_TRACE(f.text);
        // Each case uses the same key, so the record of the case before has to go.
        CStrukturen::loesche_alle();
        const std::string xml = std::string("<FNN-Daten><Strukturdaten><Berichtsjahr>2016</Berichtsjahr><Netzgebiet>"
                                            "<Netzbetreibernummer>1</Netzbetreibernummer><") +
                                f.element + ">" + f.text + "</" + f.element +
                                "></Netzgebiet></Strukturdaten></FNN-Daten>";
        Sammler log;
        // An unreadable value never costs the record, only the field becomes 0.
        ASSERT_EQ(lies_text(xml, &log), std::make_pair(1, 0));
        const CStruktur* s = CStrukturen::gib_strukturen()[0];
        if (f.spalte == edbk_i_anschlusspkt_ms)
            EXPECT_EQ(s->gib_uint(f.spalte, true), static_cast<int>(f.wert));
        else
            EXPECT_EQ(s->gib_double(f.spalte, true), f.wert);
        EXPECT_EQ(log.zaehle(QStringLiteral("Datenfeld: ") + QString::fromLatin1(f.element).toLower()), f.gemeldet);
    }
}

TEST_F(StrukturXml, BerichtsjahrAusserhalbDesSchluessels)
{
    // The key holds the year as an unsigned 32-bit number: -1 does not fit, and 4294967296 is 2 to
    // the power of 32 and would wrap to 0. 99999999 is also what an unset whole number reads as.
    for (const char* jahr : {"-1", "99999999", "4294967296"}) {
        SCOPED_TRACE(jahr);
        CStrukturen::loesche_alle();
        const std::string xml = std::string("<FNN-Daten><Strukturdaten><Berichtsjahr>2016</Berichtsjahr><Netzgebiet>"
                                            "<Netzbetreibernummer>1</Netzbetreibernummer><Berichtsjahr>") +
                                jahr + "</Berichtsjahr></Netzgebiet></Strukturdaten></FNN-Daten>";
        Sammler log;
        ASSERT_EQ(lies_text(xml, &log), std::make_pair(1, 0));
        EXPECT_EQ(log.zaehle(QStringLiteral("Berichtsjahr nicht auswertbar %1").arg(QLatin1String(jahr))), 1);
        // The year from the head stays in force, and the key and the column must agree on it.
        EXPECT_EQ(CStrukturen::gib_strukturen()[0]->gib_jahr(), 2016u);
        EXPECT_EQ(CStrukturen::gib_strukturen()[0]->gib_uint(edbk_i_jahr, true), 2016);
    }
}

TEST_F(StrukturXml, HoechstensHunderttausendNetzgebiete)
{
    // This record was there before the import and has to survive its failure.
    CStrukturen::neueStruktur(schluessel("0815", "3", 2016));
    std::string xml = "<FNN-Daten><Strukturdaten><Berichtsjahr>2016</Berichtsjahr>";
    // The loop goes one past the limit, and the net numbers make each key unique, so only the
    // limit can stop the import.
    for (int i = 1; i <= MAX_STRUKTUREN_JE_DATEI + 1; ++i)
        xml += "<Netzgebiet><Netzbetreibernummer>1</Netzbetreibernummer><Netzgebietsnummer>" + std::to_string(i) +
               "</Netzgebietsnummer></Netzgebiet>";
    xml += "</Strukturdaten></FNN-Daten>";
    Sammler log;
    // All areas up to the limit were read, the one beyond it ends the file.
    EXPECT_EQ(lies_text(xml, &log), std::make_pair(0, MAX_STRUKTUREN_JE_DATEI));
    // Each area is reported as imported when it ends. The messages remain, although the records
    // are removed afterwards.
    EXPECT_EQ(log.zaehle(QStringLiteral("importiert: Netzgebiet")), MAX_STRUKTUREN_JE_DATEI);
    // The limit stands here as text, so a change of the constant needs a change of this message
    // too.
    EXPECT_EQ(log.zaehle(QStringLiteral("Mehr als 100000 Netzgebiete in der Datei")), 1);
    EXPECT_EQ(log.zaehle(QStringLiteral("keine Struktur eingelesen")), 1);
    ASSERT_EQ(CStrukturen::gib_anzahl(), 1);
    EXPECT_EQ(CStrukturen::gib_strukturen()[0]->gib_schluessel(), schluessel("0815", "3", 2016));
    // The key belonged to the first area of the file. It must be free again once the records are
    // dropped.
    EXPECT_NO_THROW(CStrukturen::neueStruktur(schluessel("0001", "1", 2016)));
}

TEST_F(StrukturXml, UnbeendeteNetzgebieteWerdenEntfernt)
{
    // The lower-case tag starts a record, but its end does not complete it, so both records are
    // still open when the file ends.
    const std::string xml = "<VDN-Daten><Strukturdaten><Berichtsjahr>2016</Berichtsjahr>"
                            "<netzgebiet><Netzbetreibernummer>1</Netzbetreibernummer></netzgebiet>"
                            "<netzgebiet><Netzbetreibernummer>2</Netzbetreibernummer></netzgebiet>"
                            "</Strukturdaten></VDN-Daten>";
    Sammler log;
    // Unfinished records count neither as kept nor as refused; they are removed and only show up
    // in the log.
    EXPECT_EQ(lies_text(xml, &log), std::make_pair(0, 0));
    EXPECT_EQ(CStrukturen::gib_anzahl(), 0);
    EXPECT_EQ(log.zaehle(QStringLiteral("Struktur 2016 0001  99 unvollst")), 1);
    EXPECT_EQ(log.zaehle(QStringLiteral("Struktur 2016 0002  99 unvollst")), 1);
    EXPECT_EQ(log.zaehle(QStringLiteral("Fehlerhafte Datei mit dem Standardbrowser")), 2);
}

TEST_F(StrukturXml, ZweiterSatzGleichenSchluesselsWirdNichtHinzugefuegt)
{
    CStruktur* vorhanden = CStrukturen::neueStruktur(schluessel("0815", "3", 2016));
    vorhanden->setze_double(edbk_d_flaeche_ms, 1);
    // The first area repeats a key of the collection, the third repeats a key from the file
    // itself.
    const std::string xml = "<FNN-Daten><Strukturdaten><Berichtsjahr>2016</Berichtsjahr>"
                            "<Netzgebiet><Netzbetreibernummer>0815</Netzbetreibernummer>"
                            "<Netzgebietsnummer>3</Netzgebietsnummer><Geografische_Flaeche_MS>2</Geografische_Flaeche_MS>"
                            "</Netzgebiet>"
                            "<Netzgebiet><Netzbetreibernummer>0815</Netzbetreibernummer>"
                            "<Netzgebietsnummer>4</Netzgebietsnummer></Netzgebiet>"
                            "<Netzgebiet><Netzbetreibernummer>0815</Netzbetreibernummer>"
                            "<Netzgebietsnummer>4</Netzgebietsnummer></Netzgebiet>"
                            "</Strukturdaten></FNN-Daten>";
    Sammler log;
    // Only the first area with net 4 is new; the other two are refused and counted.
    EXPECT_EQ(lies_text(xml, &log), std::make_pair(1, 2));
    ASSERT_EQ(CStrukturen::gib_anzahl(), 2);
    // The same object with its old area of 1 shows that the import neither replaces nor changes a
    // record that exists.
    EXPECT_EQ(CStrukturen::gib_strukturen()[0], vorhanden);
    EXPECT_EQ(vorhanden->gib_double(edbk_d_flaeche_ms, true), 1.0);
    EXPECT_EQ(CStrukturen::gib_strukturen()[1]->gib_schluessel().netz_nr, QStringLiteral("4"));
    EXPECT_EQ(log.zaehle(QStringLiteral("Struktur 2016 0815  3 ist bereits vorhanden !")), 1);
    EXPECT_EQ(log.zaehle(QStringLiteral("Struktur 2016 0815  4 ist bereits vorhanden !")), 1);
}

TEST_F(StrukturXml, FehlerhafteDateiLiestNichtsEin)
{
    CStrukturen::neueStruktur(schluessel("0815", "3", 2016));
    // Two areas are complete, and the text breaks off in the middle of a closing tag of the third.
    const std::string abgebrochen = "<FNN-Daten><Strukturdaten><Berichtsjahr>2016</Berichtsjahr>"
                                    "<Netzgebiet><Netzbetreibernummer>1</Netzbetreibernummer></Netzgebiet>"
                                    "<Netzgebiet><Netzbetreibernummer>2</Netzbetreibernummer></Netzgebiet>"
                                    "<Netzgebiet><Netzbetreibernummer>3</Netz";
    Sammler log;
    // The import is all or nothing: the two finished records are dropped again, and the unfinished
    // third is not counted.
    EXPECT_EQ(lies_text(abgebrochen, &log), std::make_pair(0, 2));
    EXPECT_EQ(CStrukturen::gib_anzahl(), 1);
    EXPECT_EQ(log.zaehle(QStringLiteral("keine Struktur eingelesen")), 1);
    // The dropped record's key is free again. The record made here stays, which is why the count
    // further down is 2.
    EXPECT_NO_THROW(CStrukturen::neueStruktur(schluessel("0001", "99", 2016)));

    // Nesting beyond the reader's depth limit ends the reading.
    std::string tief = "<FNN-Daten><Strukturdaten><Netzgebiet><Netzbetreibernummer>4</Netzbetreibernummer>"
                       "</Netzgebiet>";
    // The area before the nesting is complete, so it is dropped and counted as one when the reader
    // gives up.
    for (int i = 0; i < 300; ++i) tief += "<a>";
    for (int i = 0; i < 300; ++i) tief += "</a>";
    tief += "</Strukturdaten></FNN-Daten>";
    EXPECT_EQ(lies_text(tief, &log), std::make_pair(0, 1));
    EXPECT_EQ(CStrukturen::gib_anzahl(), 2);
    EXPECT_GE(log.zaehle(QStringLiteral("zu tief verschachtelt")), 1);
}

TEST_F(StrukturXml, FehlendeDateiGibtNichts)
{
    Sammler log;
    // A file that cannot be opened gives two zeros and no exception, unlike a failed export. No
    // log is passed in, yet the collector still receives the message.
    EXPECT_EQ(CStrukturen::importiere_xml(pfad("fehlt.xml"), nullptr), std::make_pair(0, 0));
    EXPECT_EQ(log.zaehle(QStringLiteral("Importiere Strukturdatens")), 1);
    EXPECT_EQ(CStrukturen::gib_anzahl(), 0);
}

}  // namespace
