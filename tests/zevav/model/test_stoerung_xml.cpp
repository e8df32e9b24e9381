/*
 * Covers the XML export of faults (standard, anonymous and single-fault form), the selection of
 * what is exported, the handling of errors and cancellation, and the rewriting of tags in a
 * finished document. Tests create networks with neu() and faults with stoerung(), which enters
 * them in the global list that the exports read; the written file is then compared through text(),
 * or reduced to years and fault numbers by folge(). The customer number, the decimal separator,
 * the flag for empty values, the interface source and the fault list are global, so the fixture
 * resets them after each test. The tag tests at the end use a fixture of their own and work
 * without faults.
 */
#include "tests/zevav/model/infobasis_testhilfe.h"
#include "tests/zevav/model/netzsammlung_testhilfe.h"
#include "zevav/model/cdateninterface.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/stoerung_xml.h"

#include "foundation/core/cfehler.h"
#include "foundation/gui/ccbaselog.h"
#include "foundation/steuer/cqfehler.h"
#include "foundation/steuer/dezimaltrennzeichen.h"
#include "foundation/widgets/cxmlschreiber.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QXmlInputSource>

// The SAX input source of the fault import.
QT_WARNING_DISABLE_DEPRECATED

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using netz_test::fehler_von;
using netz_test::SammlungTest;
using netz_test::schluessel;

namespace {

// Log that raises a cancellation from inside the progress report and remembers the announced
// total; text lines are dropped.
class TestLog : public CCBaseLog {
public:
    TestLog() : CCBaseLog(nullptr) {}
    void thread_beendet() override {}
    void setze_fortschritt(const unsigned int& schritt) override
    {
        // The cancellation is set while the exporter reports its step, so it takes effect only if
        // the exporter checks the log after that call. With 0 the log does not cancel.
        if (abbruch_bei != 0 && schritt == abbruch_bei) setze_abbruch();
    }
    void setze_gesamtschritte(const unsigned int& anzahl) override { gesamt = anzahl; }
    void neue_textzeile(const CQString&, int) override {}

    unsigned abbruch_bei = 0;
    unsigned gesamt = 0;
};

// Interface that supports feature 1 alone, and that only while stationserfassung is true; a test
// can switch it off between two exports.
class Schnittstelle : public CDatenInterface {
public:
    bool unterstuetzt(int merkmal) override { return merkmal == 1 && stationserfassung; }
    bool stationserfassung = true;
};

class StoerungXml : public SammlungTest {
protected:
    // The collector has to be registered before the test body runs, otherwise zaehle() would miss
    // the messages of the exports.
    StoerungXml() { fsammler.melde_an_loggruppen(); }
    ~StoerungXml() override
    {
        // The sources set by the tests capture a local Schnittstelle by reference, which no longer
        // exists at this point, so the function must be replaced.
        setze_auswertungs_daten_interface_quelle(FDatenInterfaceQuelle());
        setze_dezimal_trennzeichen(ftrennzeichen);
        CXmlSchreiber::setze_leere_werte_schreiben(true);
        // The global list holds raw pointers to faults owned by fstoerungen. That member is
        // destroyed after this body, so the list has to be emptied first to leave no dangling
        // pointers.
        gib_alle_stoerungen().clear();
        kunde(0);
    }

    // Creates the network through CGGDatensaetze and then sets its schema. Callers may ignore the
    // result: KopfbuchstabeUndModus19 does so, and the networks still affect the export.
    static std::shared_ptr<CGGDatensatz> neu(int spg, const char* evu, const char* nr, uint32_t jahr, uint32_t schema)
    {
        auto n = CGGDatensaetze::neuesNetz(schluessel(spg, evu, nr, jahr));
        n->fschema = schema;
        return n;
    }

    // Builds a fault, links it to the network if there is one and enters it in the global list.
    // Mode and voltage group go into the constructor; the rest of the key follows through
    // setze_schluessel.
    CStoerung* stoerung(const std::shared_ptr<CGGDatensatz>& netz, const char* fo, int modus = 0,
                        bool relevant = true)
    {
        // Without a network the fault gets a fixed key of operator 1234 and year 2020, which
        // matches the year and operator most exports here ask for.
        const CSchluessel k = netz ? netz->schluessel : schluessel(1, "1234", "N1", 2020);
        auto st = std::make_unique<CStoerung>(modus, static_cast<int>(k.spgruppe));
        st->setze_schluessel(k);
        st->setze_o(CQString(fo));
        st->setze_vdnrelevant(relevant);
        // The same database number and user names go into all faults, so that the own format can
        // be seen to write them and AnonymExakt can search for them as leaks.
        st->setze_iddatenbank(4242);
        st->setze_userersteaenderung(CQString("Erika Muster"));
        st->setze_userletzteaenderung(CQString("Max Mustermann"));
        if (netz) st->setze_gg(netz);
        // The list gets the raw pointer and fstoerungen the ownership. Growth of the vector moves
        // the unique_ptr objects but not the faults, so pointers handed out earlier remain valid.
        gib_alle_stoerungen().push_back(st.get());
        fstoerungen.push_back(std::move(st));
        return fstoerungen.back().get();
    }

    CQString datei(const char* name = "stoerungen.xml") const
    {
        return CQString(fverz.qpfad(QString::fromLatin1(name)));
    }
    // LF line ends, without the lines of the export time.
    std::string text(const char* name = "stoerungen.xml") const
    {
        return netz_test::ohne_exportzeit(orvesta::test::lese_datei(fverz.pfad(name)));
    }
    // "Jyyyy" per report year and the fault numbers, in file order.
    std::vector<std::string> folge(const char* name = "stoerungen.xml") const
    {
        std::vector<std::string> ergebnis;
        std::istringstream ein(text(name));
        std::string zeile;
        while (std::getline(ein, zeile)) {
            // The year has two spellings: plain in most forms, with the attribute kurz in the
            // short form of a single fault. Both lead to the same prefix J.
            for (const auto& [tag, praefix] : {std::pair<std::string, std::string>{"<Berichtsjahr>", "J"},
                                                {"<Berichtsjahr kurz=", "J"},
                                                {"<Stoerungsnummer_O>", ""}}) {
                const auto a = zeile.find(tag);
                if (a == std::string::npos) continue;
                // Searching for the closing bracket from the start of the tag also skips an
                // attribute: <Berichtsjahr kurz="24">2024</Berichtsjahr> becomes J2024.
                const auto b = zeile.find('>', a) + 1;
                ergebnis.push_back(praefix + zeile.substr(b, zeile.find('<', b) - b));
            }
        }
        return ergebnis;
    }
    static std::string version(const std::string& text)
    {
        const auto a = text.find("<Version>");
        if (a == std::string::npos) return "";
        // 9 is the length of the opening Version tag, so the result is the text between the two
        // tags; without the element the result is empty.
        return text.substr(a + 9, text.find("</Version>", a) - a - 9);
    }
    static std::string wurzel(const std::string& text)
    {
        // The root name starts after the four characters found here, which end with its opening
        // bracket. The match relies on the LF line ends that text() delivers.
        const auto a = text.find("?>\n<") + 4;
        return text.substr(a, text.find('>', a) - a);
    }

    std::vector<std::unique_ptr<CStoerung>> fstoerungen;
    infobasis_test::Sammler fsammler;
    // Read when the fixture is constructed, before a test can change the separator, so that the
    // destructor can put it back.
    const char ftrennzeichen = gib_dezimal_trennzeichen();
};

const char* const KOPF = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

// ---- the three forms ----

TEST_F(StoerungXml, StandardformExakt)
{
    auto n = neu(1, "1234", "N1", 2020, E_SCHEMA_FNN_A);
    stoerung(n, "F1");
    // Not relevant, so the standard form leaves it out; together with the high voltage fault below
    // that makes one written fault out of three.
    stoerung(n, "F2", 0, false);
    auto hs = neu(5, "1234", "H1", 2020, E_SCHEMA_FNN_A);
    stoerung(hs, "H-A");  // capture mode A in high voltage: not relevant
    EXPECT_EQ(exportiere_stoerungen_xml(datei(), 2020, CQString("1234"), 0, CQString(), nullptr), 1);
    // The whole file is compared, so an additional element fails as well. Database number and user
    // names do not belong to this form, and unset values are omitted, while the two empty group
    // elements are kept.
    EXPECT_EQ(text(), std::string(KOPF) +
                          "<FNN-Daten>\n"
                          "  <Version>FNN-2020-01-A</Version>\n"
                          "  <Stoerungsdaten>\n"
                          "    <Berichtsjahr>2020</Berichtsjahr>\n"
                          "    <Stoerung>\n"
                          "      <Organisationsinformationen>\n"
                          "        <Netzbetreibernummer_XN>1234</Netzbetreibernummer_XN>\n"
                          "        <Netznummer_N>N1</Netznummer_N>\n"
                          "        <Stoerungsnummer_O>F1</Stoerungsnummer_O>\n"
                          "      </Organisationsinformationen>\n"
                          "      <Netzbeschreibung>\n"
                          "        <Spannungsgruppe_XU>1</Spannungsgruppe_XU>\n"
                          "        <Netzart_XL>3</Netzart_XL>\n"
                          "      </Netzbeschreibung>\n"
                          "      <Stoerungseintritt>\n"
                          "        <Hoehere_Gewalt_HG>0</Hoehere_Gewalt_HG>\n"
                          "      </Stoerungseintritt>\n"
                          "      <Fehlerorte_Stoerungsverlauf>\n"
                          "      </Fehlerorte_Stoerungsverlauf>\n"
                          "      <Spannungseinbrueche>\n"
                          "      </Spannungseinbrueche>\n"
                          "    </Stoerung>\n"
                          "  </Stoerungsdaten>\n"
                          "</FNN-Daten>\n");
    // The flag is static in CXmlSchreiber; an export that leaves it switched off would change what
    // later writers produce.
    EXPECT_TRUE(CXmlSchreiber::leere_werte_schreiben());
    EXPECT_EQ(fsammler.zaehle(QStringLiteral("Exportieren in Datei ") + datei()), 1);
}

TEST_F(StoerungXml, VollformWirdUnbedingtGeschrieben)
{
    auto n = neu(1, "1234", "N1", 2020, E_SCHEMA_FNN_A);
    stoerung(n, "F1");
    stoerung(n, "F2", 0, false);
    // Mode 10 also writes the fault that is not relevant, so both are counted, and the version
    // ends in ZEL instead of the schema letter.
    EXPECT_EQ(exportiere_stoerungen_xml(datei(), 2020, CQString("1234"), 10, CQString(), nullptr), 2);
    EXPECT_EQ(folge(), (std::vector<std::string>{"J2020", "F1", "F2"}));
    EXPECT_EQ(version(text()), "FNN-2020-01-ZEL");
}

TEST_F(StoerungXml, AnonymExakt)
{
    // Five faults are set up and two remain: F2 is not relevant, H-A is a mode A fault in high
    // voltage and ALT belongs to 2019.
    auto n = neu(1, "1234", "N1", 2020, E_SCHEMA_FNN_A);
    stoerung(n, "F1");
    stoerung(n, "F2", 0, false);
    stoerung(neu(1, "5678", "N2", 2020, E_SCHEMA_FNN_B), "F3", 1);
    stoerung(neu(5, "1234", "H1", 2020, E_SCHEMA_FNN_A), "H-A");
    stoerung(neu(1, "1234", "N1", 2019, E_SCHEMA_FNN_A), "ALT");
    // No operator is passed, so the faults of 1234 and 5678 end up in the same file.
    EXPECT_EQ(exportiere_anonym_xml(datei(), 2020), 2);
    const std::string t = text();
    // Identifying fields are replaced: the operator is 9998 for both, and the fault numbers are
    // counted from 1. The network number repeats values of the network description below it, as
    // 1_32_2 goes with 1, 3, 2 and 2, and 1_3 with 1 and 3. The version carries no schema letter,
    // since the two networks have different ones.
    EXPECT_EQ(t, std::string(KOPF) +
                     "<FNN-Daten>\n"
                     "  <Version>FNN-2020-01-</Version>\n"
                     "  <Stoerungsdaten>\n"
                     "    <Berichtsjahr>2020</Berichtsjahr>\n"
                     "    <Stoerung>\n"
                     "      <Organisationsinformationen>\n"
                     "        <Netzbetreibernummer_XN>9998</Netzbetreibernummer_XN>\n"
                     "        <Netznummer_N>1_32_2</Netznummer_N>\n"
                     "        <Stoerungsnummer_O>1</Stoerungsnummer_O>\n"
                     "      </Organisationsinformationen>\n"
                     "      <Netzbeschreibung>\n"
                     "        <Spannungsgruppe_XU>1</Spannungsgruppe_XU>\n"
                     "        <Netzart_XL>3</Netzart_XL>\n"
                     "        <Sternpunktbehandlung_XS>2</Sternpunktbehandlung_XS>\n"
                     "        <ES_Erfassung_XE>2</ES_Erfassung_XE>\n"
                     "      </Netzbeschreibung>\n"
                     "      <Stoerungseintritt>\n"
                     "        <Hoehere_Gewalt_HG>0</Hoehere_Gewalt_HG>\n"
                     "        <Versorgungsunterbrechung_RE>0</Versorgungsunterbrechung_RE>\n"
                     "      </Stoerungseintritt>\n"
                     "      <Fehlerorte_Stoerungsverlauf>\n"
                     "      </Fehlerorte_Stoerungsverlauf>\n"
                     "      <Spannungseinbrueche>\n"
                     "      </Spannungseinbrueche>\n"
                     "    </Stoerung>\n"
                     "    <Stoerung>\n"
                     "      <Organisationsinformationen>\n"
                     "        <Netzbetreibernummer_XN>9998</Netzbetreibernummer_XN>\n"
                     "        <Netznummer_N>1_3</Netznummer_N>\n"
                     "        <Stoerungsnummer_O>2</Stoerungsnummer_O>\n"
                     "      </Organisationsinformationen>\n"
                     "      <Netzbeschreibung>\n"
                     "        <Spannungsgruppe_XU>1</Spannungsgruppe_XU>\n"
                     "        <Netzart_XL>3</Netzart_XL>\n"
                     "      </Netzbeschreibung>\n"
                     "      <Stoerungseintritt>\n"
                     "        <Hoehere_Gewalt_HG>0</Hoehere_Gewalt_HG>\n"
                     "      </Stoerungseintritt>\n"
                     "      <Fehlerorte_Stoerungsverlauf>\n"
                     "      </Fehlerorte_Stoerungsverlauf>\n"
                     "      <Spannungseinbrueche>\n"
                     "      </Spannungseinbrueche>\n"
                     "    </Stoerung>\n"
                     "  </Stoerungsdaten>\n"
                     "</FNN-Daten>\n");
    // Searches for the original values directly, including the path of the output directory, so
    // that a leak is named even if the expected text above is changed later.
    for (const std::string& geheim : {std::string("Erika"), std::string("Mustermann"), std::string("4242"),
                                      std::string("F1"), std::string("F3"), fverz.pfad()})
        EXPECT_EQ(t.find(geheim), std::string::npos) << geheim;
    EXPECT_NE(t.find("</FNN-Daten>"), std::string::npos);
}

TEST_F(StoerungXml, AnonymOhneStoerungenSchreibtDasJahr)
{
    // With no fault to export, the year heading comes from the argument. The selective export
    // differs: AuswahlTabelle expects no year at all for 2022.
    EXPECT_EQ(exportiere_anonym_xml(datei(), 2021), 0);
    EXPECT_EQ(folge(), std::vector<std::string>{"J2021"});
}

TEST_F(StoerungXml, EinzelneStoerungKurz)
{
    Schnittstelle schnittstelle;
    // The export asks this function for the interface, and the station elements appear only if the
    // interface reports support for them.
    setze_auswertungs_daten_interface_quelle([&schnittstelle] { return &schnittstelle; });
    auto n = neu(0, "1234", "N1", 2024, E_SCHEMA_FNN_A);
    CStoerung* st = stoerung(n, "F1");
    // The last argument selects the short form. It has the root VDN-Daten, the year with its kurz
    // attribute, text attributes beside the codes, the status fields, and the database number and
    // user names that the standard form leaves out.
    EXPECT_EQ(st->exportiere_stoerung_xml(datei(), CQString("bericht.xsl"), true), 1);
    EXPECT_EQ(text(), std::string(KOPF) +
                          "<VDN-Daten>\n"
                          "  <Version>FNN-2024-01-ZEL</Version>\n"
                          "  <Stoerungsdaten>\n"
                          "    <kundenversion>0</kundenversion>\n"
                          "    <Berichtsjahr kurz=\"24\">2024</Berichtsjahr>\n"
                          "    <VU_Stationserfassung>Ja</VU_Stationserfassung>\n"
                          "    <VU_statid>Station</VU_statid>\n"
                          "    <Stoerung>\n"
                          "      <Organisationsinformationen>\n"
                          "        <Netzbetreibernummer_XN>1234</Netzbetreibernummer_XN>\n"
                          "        <Netznummer_N>N1</Netznummer_N>\n"
                          "        <Stoerungsnummer_O>F1</Stoerungsnummer_O>\n"
                          "        <DatenbankID>4242</DatenbankID>\n"
                          "        <Userersteaenderung text=\"\">Erika Muster</Userersteaenderung>\n"
                          "        <Userletzteaenderung text=\"\">Max Mustermann</Userletzteaenderung>\n"
                          "        <Status>Ungeprüft</Status>\n"
                          "        <abgeschlossen text=\"Nein\">Nein</abgeschlossen>\n"
                          "        <vdnrelevant text=\"Ja\">Ja</vdnrelevant>\n"
                          "        <bnarelevant text=\"Nein\">Nein</bnarelevant>\n"
                          "        <VU_gruppiert_nach_Stationen text=\"Ja\">Ja</VU_gruppiert_nach_Stationen>\n"
                          "      </Organisationsinformationen>\n"
                          "      <Netzbeschreibung>\n"
                          "        <Spannungsgruppe_XU text=\"\">0</Spannungsgruppe_XU>\n"
                          "        <Netzart_XL text=\"\">3</Netzart_XL>\n"
                          "        <Spannungsgruppe code=\"NS\">NS</Spannungsgruppe>\n"
                          "        <Erfassungsmodus>A</Erfassungsmodus>\n"
                          "      </Netzbeschreibung>\n"
                          "      <Stoerungseintritt>\n"
                          "        <Hoehere_Gewalt_HG text=\"\">0</Hoehere_Gewalt_HG>\n"
                          "      </Stoerungseintritt>\n"
                          "      <Fehlerorte_Stoerungsverlauf>\n"
                          "      </Fehlerorte_Stoerungsverlauf>\n"
                          "      <Spannungseinbrueche>\n"
                          "      </Spannungseinbrueche>\n"
                          "    </Stoerung>\n"
                          "  </Stoerungsdaten>\n"
                          "</VDN-Daten>\n");
    EXPECT_TRUE(CXmlSchreiber::leere_werte_schreiben());
}

// The station headings depend on the voltage level: group 2 gets Stationsname and a second
// heading, group 6 only Station.
TEST_F(StoerungXml, EinzelneStoerungStationstexteNachSpannungsebene)
{
    Schnittstelle schnittstelle;
    setze_auswertungs_daten_interface_quelle([&schnittstelle] { return &schnittstelle; });
    CStoerung* ms = stoerung(neu(2, "1234", "M1", 2024, E_SCHEMA_FNN_A), "M");
    ms->exportiere_stoerung_xml(datei(), CQString(), true);
    // The second heading contains a real line break, which has to survive in the file.
    EXPECT_NE(text().find("<VU_statid>Stationsname</VU_statid>\n    <VU_statnam>Ausgef.\nLeitung</VU_statnam>"),
              std::string::npos)
        << text();
    CStoerung* hs = stoerung(neu(6, "1234", "H1", 2024, E_SCHEMA_FNN_B), "H", 1);
    hs->exportiere_stoerung_xml(datei(), CQString(), true);
    EXPECT_NE(text().find("<VU_statid>Station</VU_statid>\n    <Stoerung>"), std::string::npos) << text();

    // The source returns a pointer to this same object, so the change applies to the next export
    // without setting the source again.
    schnittstelle.stationserfassung = false;
    ms->exportiere_stoerung_xml(datei(), CQString(), true);
    // The prefix covers both VU_statid and VU_statnam; VU_Stationserfassung has a capital S and
    // needs a search of its own.
    EXPECT_EQ(text().find("<VU_stat"), std::string::npos);
    EXPECT_EQ(text().find("<VU_Stationserfassung"), std::string::npos);
}

TEST_F(StoerungXml, EinzelneStoerungLang)
{
    Schnittstelle schnittstelle;
    setze_auswertungs_daten_interface_quelle([&schnittstelle] { return &schnittstelle; });
    CStoerung* st = stoerung(neu(1, "1234", "N1", 2016, E_SCHEMA_OE_A), "F1", 2);
    // The long form takes its root from the network, here the Austrian one. It writes the plain
    // year directly followed by the fault, so the station elements are missing even though the
    // interface supports them.
    EXPECT_EQ(st->exportiere_stoerung_xml(datei(), CQString(), false), 1);
    const std::string t = text();
    EXPECT_EQ(wurzel(t), "XUEV-Daten");
    EXPECT_NE(t.find("<Berichtsjahr>2016</Berichtsjahr>\n    <Stoerung>"), std::string::npos) << t;
    EXPECT_EQ(folge(), (std::vector<std::string>{"J2016", "F1"}));
}

// ---- selection ----

TEST_F(StoerungXml, AuswahlTabelle)
{
    auto a20 = neu(1, "1234", "A20", 2020, E_SCHEMA_FNN_A);
    auto b20 = neu(2, "5678", "B20", 2020, E_SCHEMA_FNN_B);
    auto oe20 = neu(1, "1234", "OE20", 2020, E_SCHEMA_OE_A);
    auto ns20 = neu(0, "1234", "NS20", 2020, E_SCHEMA_OE_B);
    auto a21 = neu(1, "1234", "A21", 2021, E_SCHEMA_FNN_A);
    // The fault of 2021 enters the list first, yet the expected files begin with 2020, so the
    // years must be sorted by the export and not taken in list order.
    stoerung(a21, "a21");
    stoerung(a20, "a20");
    stoerung(b20, "b20", 1);
    stoerung(oe20, "oe20", 2);
    stoerung(ns20, "ns20", 3);
    struct Fall {
        unsigned jahr;
        const char* evu;
        unsigned modus;
        const char* schema;
        std::vector<std::string> erwartet;
    };
    // Year 0 selects all years, and operator 0000 or an empty operator selects all operators. Mode
    // 0 takes the FNN networks and mode 1 the Austrian one of medium voltage, whereas modes 10, 11
    // and 20 mix both kinds. A schema letter filters across both: A in mode 10 keeps a20, oe20 and
    // a21. A year without faults yields no year heading.
    const std::vector<Fall> faelle = {
        {2020, "1234", 0, "", {"J2020", "a20"}},
        {2020, "0000", 0, "", {"J2020", "a20", "b20"}},
        {2020, "0000", 0, "B", {"J2020", "b20"}},
        {2020, "1234", 1, "", {"J2020", "oe20"}},
        {2020, "1234", 11, "", {"J2020", "a20", "oe20", "ns20"}},
        {0, "", 10, "", {"J2020", "a20", "b20", "oe20", "ns20", "J2021", "a21"}},
        {0, "", 10, "A", {"J2020", "a20", "oe20", "J2021", "a21"}},
        {0, "1234", 20, "", {"J2020", "a20", "oe20", "ns20", "J2021", "a21"}},
        {2021, "1234", 0, "", {"J2021", "a21"}},
        {2022, "1234", 0, "", {}},
    };
    for (const Fall& f : faelle) {
        // All cases write to the same file, so folge() sees just the last export.
        exportiere_stoerungen_xml(datei(), f.jahr, CQString(f.evu), f.modus, CQString(f.schema), nullptr);
        EXPECT_EQ(folge(), f.erwartet) << f.jahr << " " << f.evu << " " << f.modus << " " << f.schema;
    }
}

TEST_F(StoerungXml, KopfbuchstabeUndModus19)
{
    // The letter in the version comes from the networks, not from faults, as this test creates
    // none.
    neu(1, "1234", "A", 2020, E_SCHEMA_FNN_A);
    exportiere_stoerungen_xml(datei(), 2020, CQString("1234"), 0, CQString(), nullptr);
    EXPECT_EQ(version(text()), "FNN-2020-01-A");
    neu(1, "9999", "B", 2020, E_SCHEMA_FNN_B);  // another operator
    exportiere_stoerungen_xml(datei(), 2020, CQString("1234"), 0, CQString(), nullptr);
    EXPECT_EQ(version(text()), "FNN-2020-01-A");
    // As soon as the operator has one network of schema B in that year, B wins over A, even in
    // another voltage group.
    neu(2, "1234", "B", 2020, E_SCHEMA_FNN_B);
    exportiere_stoerungen_xml(datei(), 2020, CQString("1234"), 0, CQString(), nullptr);
    EXPECT_EQ(version(text()), "FNN-2020-01-B");

    // Mode 19 becomes 10 (root of the own format) without an Austrian
    // network, 11 (the Austrian root) with one.
    exportiere_stoerungen_xml(datei(), 2020, CQString("1234"), 19, CQString(), nullptr);
    EXPECT_EQ(wurzel(text()), "VDN-Daten");
    // The Austrian network belongs to 2019 while 2020 is exported, so the choice of the root does
    // not depend on the report year.
    neu(1, "1234", "OE", 2019, E_SCHEMA_OE_A);
    exportiere_stoerungen_xml(datei(), 2020, CQString("1234"), 19, CQString(), nullptr);
    EXPECT_EQ(wurzel(text()), "XUEV-Daten");
}

TEST_F(StoerungXml, LeereWerteAbModus20)
{
    // The unset nominal voltage is written (empty) only with the write-all
    // flag of modes 20 and 21.
    stoerung(neu(1, "1234", "N1", 2020, E_SCHEMA_FNN_A), "F1");
    // 19 is included because it is turned into 10 before the export and must therefore leave empty
    // values out, although it is next to 20.
    for (unsigned modus : {10u, 19u, 20u, 21u}) {
        exportiere_stoerungen_xml(datei(), 2020, CQString("1234"), modus, CQString(), nullptr);
        // The tag is searched without its closing bracket so that it is also found with attributes
        // or as an empty element.
        EXPECT_EQ(text().find("<Nennspannung") != std::string::npos, modus >= 20) << modus;
    }
    EXPECT_TRUE(CXmlSchreiber::leere_werte_schreiben());
}

TEST_F(StoerungXml, Kundenversion27StoerungenOhneNetz)
{
    // With this customer number, faults without a network are exported too, but only in mode 11;
    // mode 10 drops OHNE again.
    kunde(27);
    stoerung(neu(1, "1234", "N1", 2020, E_SCHEMA_OE_A), "F1", 2);
    stoerung(nullptr, "OHNE");
    EXPECT_EQ(exportiere_stoerungen_xml(datei(), 2020, CQString("1234"), 11, CQString(), nullptr), 2);
    EXPECT_EQ(folge(), (std::vector<std::string>{"J2020", "F1", "OHNE"}));
    EXPECT_EQ(exportiere_stoerungen_xml(datei(), 2020, CQString("1234"), 10, CQString(), nullptr), 1);
    EXPECT_EQ(folge(), (std::vector<std::string>{"J2020", "F1"}));
}

TEST_F(StoerungXml, AbbruchSchliesstDieDatei)
{
    auto n = neu(1, "1234", "N1", 2020, E_SCHEMA_FNN_A);
    stoerung(n, "F1");
    stoerung(neu(1, "1234", "N2", 2020, E_SCHEMA_FNN_A), "F2");
    TestLog log;
    // Step 2 is reported before the second fault is written, so F1 is in the file and F2 is not.
    log.abbruch_bei = 2;
    EXPECT_EQ(exportiere_stoerungen_xml(datei(), 2020, CQString("1234"), 0, CQString(), &log), 1);
    EXPECT_EQ(log.gesamt, 2u);
    // A cancelled export still has to close its elements; the result is a shorter but complete
    // document, and the return value counts what was written.
    EXPECT_EQ(folge(), (std::vector<std::string>{"J2020", "F1"}));
    EXPECT_NE(text().find("</FNN-Daten>"), std::string::npos);

    // A cancellation during the head-letter walk: nothing is opened.
    EXPECT_EQ(exportiere_stoerungen_xml(datei("nie.xml"), 2020, CQString("1234"), 0, CQString(), &log), 0);
    // A name of its own is needed for this check, because the first export has already created
    // stoerungen.xml.
    EXPECT_FALSE(QFileInfo::exists(datei("nie.xml")));
}

// ---- errors ----

TEST_F(StoerungXml, UebersprungeneStoerungWirdNichtGezaehlt)
{
    // Customer version 3 leaves a fault without effect and of fault type 12
    // out of the FNN/VDN form from 2005 on: it is neither written nor
    // counted there; the own format writes it.
    kunde(3);
    auto n = neu(1, "1234", "N1", 2005, E_SCHEMA_FNN_A);
    stoerung(n, "F1");
    CStoerung* ohne = stoerung(n, "F2");
    // Both conditions are set, since the rule asks for effect 0 together with fault type 12.
    ohne->setze_auswirkung(0);
    ohne->setze_fehlerart(12);
    // The return value has to count written faults and not selected ones; the skipped F2 must not
    // appear in it.
    EXPECT_EQ(exportiere_stoerungen_xml(datei(), 2005, CQString("1234"), 0, CQString(), nullptr), 1);
    EXPECT_EQ(folge(), (std::vector<std::string>{"J2005", "F1"}));
    EXPECT_EQ(exportiere_anonym_xml(datei(), 2005), 1);
    EXPECT_EQ(exportiere_stoerungen_xml(datei(), 2005, CQString("1234"), 10, CQString(), nullptr), 2);
    EXPECT_EQ(folge(), (std::vector<std::string>{"J2005", "F1", "F2"}));
}

TEST_F(StoerungXml, KurzelementeNurDesJahresUndBetreibers)
{
    kunde(27);
    stoerung(neu(1, "1234", "N1", 2020, E_SCHEMA_OE_A), "F1", 2);
    CStoerung* eigen = stoerung(nullptr, "OHNE");
    // Without a network the key of the fault itself decides. This one has the requested year and
    // operator and is exported; the network number X, for which no network was created, does not
    // matter.
    eigen->schluessel() = schluessel(1, "1234", "X", 2020);
    // These two faults deviate in one part of the key each, the year here and the operator in the
    // next line, so each filter is tested separately.
    stoerung(nullptr, "JAHR")->schluessel() = schluessel(1, "1234", "X", 2019);
    stoerung(nullptr, "EVU")->schluessel() = schluessel(1, "5678", "X", 2020);
    EXPECT_EQ(exportiere_stoerungen_xml(datei(), 2020, CQString("1234"), 11, CQString(), nullptr), 2);
    EXPECT_EQ(folge(), (std::vector<std::string>{"J2020", "F1", "OHNE"}));
}

TEST_F(StoerungXml, DateifehlerWerfen)
{
    auto n = neu(1, "1234", "N1", 2020, E_SCHEMA_FNN_A);
    CStoerung* st = stoerung(n, "F1");
    // The directory fehlt does not exist, so the file cannot be opened for writing.
    const CQString pfad(fverz.qpfad(QStringLiteral("fehlt/x.xml")));
    // The three exports run through the same checks, and the error has to name the function that
    // was called.
    const std::vector<std::pair<const char*, std::function<void(const CQString&)>>> aufrufe_ = {
        {"exportiere_stoerungen_xml",
         [](const CQString& p) { exportiere_stoerungen_xml(p, 2020, CQString("1234"), 0, CQString(), nullptr); }},
        {"exportiere_anonym_xml", [](const CQString& p) { exportiere_anonym_xml(p, 2020); }},
        {"exportiere_stoerung_xml", [st](const CQString& p) { st->exportiere_stoerung_xml(p, CQString(), false); }},
    };
    for (const auto& [methode, aufruf] : aufrufe_) {
        const CQFehler f = fehler_von([&] { aufruf(pfad); });
        EXPECT_EQ(f.gib_typ(), E_FATALER_FEHLER);
        EXPECT_EQ(f.gib_methode(), CQString(methode));
        EXPECT_EQ(f.gib_text(), CQString(QStringLiteral("Kann Datei '%1' nicht zum Schreiben oeffnen").arg(pfad)));
        // The flag for empty values has to be restored on the way out through an exception as
        // well, not just after a normal return.
        EXPECT_TRUE(CXmlSchreiber::leere_werte_schreiben());
        // On Linux /dev/full can be opened, but writing to it fails for lack of space. That
        // reaches the errors after a successful open; where the device is absent the step is
        // skipped.
        if (QFileInfo::exists(QStringLiteral("/dev/full"))) {
            const CQFehler voll = fehler_von([&] { aufruf(CQString("/dev/full")); });
            EXPECT_EQ(voll.gib_methode(), CQString(methode));
            EXPECT_TRUE(CXmlSchreiber::leere_werte_schreiben());
        }
    }
}

TEST_F(StoerungXml, AttributHelfer)
{
    // Each helper yields an attribute list with exactly one name and value; a truth value becomes
    // Ja or Nein.
    EXPECT_EQ(gib_attribut_text(CQString("text"), CQString("Kabel")), (CXmlAttribute{{CQString("text"), CQString("Kabel")}}));
    EXPECT_EQ(gib_attribut_ja_nein(CQString("a"), true), (CXmlAttribute{{CQString("a"), CQString("Ja")}}));
    EXPECT_EQ(gib_attribut_ja_nein(CQString("a"), false), (CXmlAttribute{{CQString("a"), CQString("Nein")}}));
}

// ---- anonymising ----

TEST_F(StoerungXml, AnonymisierenXml)
{
    // An empty string means success, also when there was nothing to write. The number of faults
    // appears only in the log, where the umlaut is an HTML entity.
    EXPECT_EQ(anonymisiere_stoerungen(datei(), 2020, false), CQString());
    EXPECT_EQ(fsammler.zaehle(QStringLiteral("Anonymisieren in ") + datei() + QStringLiteral(": 0 St&ouml;rung(en)")), 1);
    stoerung(neu(1, "1234", "N1", 2020, E_SCHEMA_FNN_A), "F1");
    EXPECT_EQ(anonymisiere_stoerungen(datei(), 2020, false), CQString());
    EXPECT_EQ(fsammler.zaehle(QStringLiteral("Anonymisieren in ") + datei() + QStringLiteral(": 1 St&ouml;rung(en)")), 1);
}

TEST_F(StoerungXml, AnonymisierenFehler)
{
    const CQString pfad(fverz.qpfad(QStringLiteral("fehlt/anonym.xml")));
    // The exception of the export does not reach the caller here. It becomes the returned text,
    // and the log receives both the cause and a summary with the file name.
    EXPECT_EQ(anonymisiere_stoerungen(pfad, 2020, false), CQString("Anonymisieren der Störungsdaten fehlerhaft"));
    EXPECT_EQ(fsammler.zaehle(QStringLiteral("Kann Datei '%1' nicht zum Schreiben oeffnen").arg(pfad)), 1);
    EXPECT_EQ(fsammler.zaehle(QStringLiteral("Anonymisieren der St&ouml;rungsdaten in Datei %1 fehlerhaft").arg(pfad)), 1);
    // The success message must not appear after a failure.
    EXPECT_EQ(fsammler.zaehle(QStringLiteral("Anonymisieren in ")), 0);
}

TEST_F(StoerungXml, AnonymisierenBinaer)
{
    EXPECT_EQ(anonymisiere_stoerungen(datei("a.dat"), 2020, true), CQString());
    EXPECT_TRUE(QFileInfo::exists(datei("a.dat")));
    EXPECT_EQ(fsammler.zaehle(QStringLiteral("Anonymisieren in ") + datei("a.dat")), 1);

    const CQString pfad(fverz.qpfad(QStringLiteral("fehlt/b.dat")));
    EXPECT_EQ(anonymisiere_stoerungen(pfad, 2020, true), CQString("Anonymisieren der Störungsdaten fehlerhaft"));
    // The binary branch words its error with a final exclamation mark, unlike the XML branch, so
    // the two texts cannot be shared.
    EXPECT_EQ(fsammler.zaehle(QStringLiteral("Kann Datei '%1' nicht zum Schreiben oeffnen!").arg(pfad)), 1);
    EXPECT_EQ(fsammler.zaehle(QStringLiteral("Anonymisieren der St&ouml;rungsdaten in Datei ") + pfad), 1);
    EXPECT_FALSE(QFileInfo::exists(pfad));
}

// ---- customer tag rewriting ----

std::string verschachtelt(int tiefe)
{
    std::string t;
    // Opens all elements before closing them, which makes the depth equal to the argument with the
    // root included: 2 gives <e><e></e></e>.
    for (int i = 0; i < tiefe; ++i) t += "<e>";
    for (int i = 0; i < tiefe; ++i) t += "</e>";
    return t;
}

class XmlTags : public orvesta::test::ImTempVerzeichnis {
protected:
    // Writes the input to a file, lets schreibe_xml_tags_um fill the input source from it and
    // returns what an XML reader would get from that source.
    std::string um(const std::string& xml, const std::vector<std::pair<CQString, CQString>>& namen,
                   const std::vector<CQString>& weg)
    {
        orvesta::test::schreibe_datei(fverz.pfad("k.xml"), xml);
        QXmlInputSource quelle;
        schreibe_xml_tags_um(quelle, CQString(fverz.qpfad(QStringLiteral("k.xml"))), namen, weg);
        return quelle.data().toStdString();
    }
};

TEST_F(XmlTags, UmbenennenUndEntfernen)
{
    struct Fall {
        std::string ein;
        std::vector<std::pair<CQString, CQString>> namen;
        std::vector<CQString> weg;
        std::string aus;
    };
    using P = std::pair<CQString, CQString>;
    // Renames run one pair after the other over the whole document, each on the result of the one
    // before, and removals follow last. The swap depends on this order: T moves to Platzhalter, K
    // takes the freed name, N takes the name of K, and Platzhalter is then removed together with
    // T. In the root case the inner r becomes s and is removed as s.
    const std::vector<Fall> faelle = {
        // a -> b, then b -> c: every a becomes c; the root stays.
        {"<a><a>1</a><x><a/></x><b>2</b></a>",
         {P(CQString("a"), CQString("b")), P(CQString("b"), CQString("c"))},
         {},
         "<a>\n <c>1</c>\n <x>\n  <c/>\n </x>\n <c>2</c>\n</a>\n"},
        // The customer swap of station key and station text.
        {"<r><droenmel_stationtext>T</droenmel_stationtext><Kennung_Stationen>K</Kennung_Stationen>"
         "<Name_Trafo>N</Name_Trafo></r>",
         {P(CQString("droenmel_stationtext"), CQString("Platzhalter")),
          P(CQString("Kennung_Stationen"), CQString("droenmel_stationtext")),
          P(CQString("Name_Trafo"), CQString("Kennung_Stationen"))},
         {CQString("Platzhalter")},
         "<r>\n <droenmel_stationtext>K</droenmel_stationtext>\n <Kennung_Stationen>N</Kennung_Stationen>\n</r>\n"},
        // Nested removal: the inner one goes with the outer one.
        {"<r><Titel>t<FIS>f</FIS></Titel><FIS>g</FIS><y>1</y></r>",
         {},
         {CQString("Titel"), CQString("FIS"), CQString("fehlt")},
         "<r>\n <y>1</y>\n</r>\n"},
        // The root itself is neither renamed nor removed.
        {"<r><r>i</r></r>", {P(CQString("r"), CQString("s"))}, {CQString("s")}, "<r/>\n"},
        // Malformed input gives the empty document.
        {"<r><offen></r>", {}, {}, ""},
        // So does nesting beyond the limit; at the limit it is read.
        {verschachtelt(MAX_XML_TIEFE + 1), {}, {}, ""},
    };
    for (const Fall& f : faelle) EXPECT_EQ(um(f.ein, f.namen, f.weg), f.aus) << f.ein;
}

// Counterpart to the last table case: exactly at the limit the document is still read, one level
// deeper it comes back empty.
TEST_F(XmlTags, TiefeBisZurGrenze) { EXPECT_NE(um(verschachtelt(MAX_XML_TIEFE), {}, {}), ""); }

TEST_F(XmlTags, FehlendeDateiGibtLeeresDokument)
{
    QXmlInputSource quelle;
    // The source is filled beforehand, so that the empty result proves the old content was
    // replaced and not just left unset.
    quelle.setData(QStringLiteral("<alt/>"));
    schreibe_xml_tags_um(quelle, CQString(fverz.qpfad(QStringLiteral("fehlt.xml"))), {}, {CQString("a")});
    EXPECT_EQ(quelle.data(), QString());
}

}  // namespace
