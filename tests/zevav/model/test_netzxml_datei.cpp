/*
 * Tests the XML export and import of the network collection with real files, which are read back
 * as text or as a sequence of elements. The number passed as mode selects the form, which decides
 * the root element, the version text, the networks taken and whether empty values appear. Exports
 * report progress to a log and can be cancelled through it, so a log class without a window
 * records what arrives. The fixture puts process-wide settings, such as the writing of empty
 * values, back after each test, since exports change them.
 */
#include "tests/zevav/model/netzsammlung_testhilfe.h"
#include "zevav/model/cvdnmisc.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/netzxml_datei.h"

#include "foundation/core/cfehler.h"
#include "foundation/gui/ccbaselog.h"
#include "foundation/steuer/cqfehler.h"
#include "foundation/steuer/dezimaltrennzeichen.h"
#include "foundation/widgets/cxmlschreiber.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QXmlStreamReader>

#include <algorithm>
#include <functional>
#include <utility>

#include <sstream>
#include <string>
#include <vector>

using netz_test::fehler_von;
using netz_test::SammlungTest;
using netz_test::schluessel;

namespace {

// A job's log window without a window: records steps and lines and cancels
// at a chosen step.
class TestLog : public CCBaseLog {
public:
    TestLog() : CCBaseLog(nullptr) {}
    void thread_beendet() override {}
    // Records the step before it cancels, so the step that triggers the cancel also appears in
    // schritte. With abbruch_bei at 0 nothing is cancelled.
    void setze_fortschritt(const unsigned int& schritt) override
    {
        schritte.push_back(schritt);
        if (abbruch_bei != 0 && schritt == abbruch_bei) setze_abbruch();
    }
    void setze_gesamtschritte(const unsigned int& anzahl) override { gesamt = anzahl; }
    // Puts the kind in front, so that a test compares both in one string: kind 0 with the text abc
    // becomes 0:abc.
    void neue_textzeile(const CQString& text, int art) override
    {
        zeilen.push_back(std::to_string(art) + ":" + text.toStdString());
    }

    unsigned abbruch_bei = 0;
    unsigned gesamt = 0;
    std::vector<unsigned> schritte;
    std::vector<std::string> zeilen;
};

class NetzXmlDatei : public SammlungTest {
protected:
    // Remembers the operator names in use and then works without any. The exports write the
    // operator number in place of the name, which the exact texts below rely on.
    NetzXmlDatei() : fbetreiber(CVDNmisc::gib_instanz()->gib_netzbetreiber_namen())
    {
        CVDNmisc::gib_instanz()->setze_netzbetreiber_namen(nullptr);
    }
    // These settings belong to the process and would otherwise reach the next test. Names and
    // separator return to their earlier values, while the writing of empty values is set to true
    // whatever it was before.
    ~NetzXmlDatei() override
    {
        setze_dezimal_trennzeichen(ftrennzeichen);
        CXmlSchreiber::setze_leere_werte_schreiben(true);
        CVDNmisc::gib_instanz()->setze_netzbetreiber_namen(fbetreiber);
    }

    // Callers may drop the returned pointer: the network is in the collection, and the exports
    // still find it.
    static std::shared_ptr<CGGDatensatz> neu(int spg, const char* evu, const char* nr, uint32_t jahr, uint32_t schema)
    {
        auto n = CGGDatensaetze::neuesNetz(schluessel(spg, evu, nr, jahr));
        n->fschema = schema;
        return n;
    }

    CQString datei(const char* name = "netze.xml") const { return CQString(fverz.qpfad(QString::fromLatin1(name))); }

    // The file with LF line ends and without the lines of the export time.
    std::string text(const char* name = "netze.xml") const
    {
        return netz_test::ohne_exportzeit(orvesta::test::lese_datei(fverz.pfad(name)));
    }

    // Network numbers of the written "Netz" elements and the years of
    // "Berichtsjahr", in file order ("J2020", "N1", ...).
    std::vector<std::string> folge(const char* name = "netze.xml") const
    {
        std::vector<std::string> ergebnis;
        QXmlStreamReader leser(QByteArray::fromStdString(orvesta::test::lese_datei(fverz.pfad(name))));
        // Holds the names of the open elements from the root down, so that an element is
        // recognised by its place and not by its name alone.
        QStringList pfad;
        while (!leser.atEnd()) {
            leser.readNext();
            if (leser.isStartElement()) {
                pfad << leser.name().toString();
                const QString p = pfad.join('/');
                // Compares only the end of the path, because the root element differs by form:
                // FNN-Daten, XUEV-Daten or VDN-Daten.
                if (p.endsWith(QLatin1String("Netzdaten/Berichtsjahr")))
                    ergebnis.push_back("J" + leser.readElementText().toStdString());
                else if (p.endsWith(QLatin1String("Netzdaten/Netz/Allgemeine_Angaben/Netznummer")))
                    ergebnis.push_back(leser.readElementText().toStdString());
                else if (p.endsWith(QLatin1String("Netzdaten/Virtuelles_Netz/Netznummer_virtuell")))
                    ergebnis.push_back("V" + leser.readElementText().toStdString());
                // readElementText stops on the end tag, and the next readNext moves past it, so
                // the branch below does not see it. The name has to be taken off here; otherwise
                // the path would keep growing and later comparisons would fail.
                if (leser.isEndElement()) pfad.removeLast();
            } else if (leser.isEndElement()) {
                pfad.removeLast();
            }
        }
        // A file that breaks off in the middle fails here, so a test that uses folge also checks
        // that the XML is well formed.
        EXPECT_FALSE(leser.hasError()) << leser.errorString().toStdString();
        return ergebnis;
    }

    // The exports are called on this object, while the networks are created through static
    // functions; both work on the same collection.
    CGGDatensaetze fsammlung;
    const CNetzbetreiberMap* fbetreiber;
    // Read while the fixture is constructed, before a test body can change it, and put back by the
    // destructor.
    const char ftrennzeichen = gib_dezimal_trennzeichen();
};

std::string version(const std::string& text)
{
    const auto anfang = text.find("<Version>");
    if (anfang == std::string::npos) return "";
    const auto ende = text.find("</Version>", anfang);
    // The 9 is the length of the opening tag, which is skipped at the start and taken off the
    // length, so that only the text between the tags is returned, such as FNN-2020-01-A.
    return text.substr(anfang + 9, ende - anfang - 9);
}

const char* const KOPF = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

// ---- exact text of the three forms ----

TEST_F(NetzXmlDatei, StandardformExakt)
{
    auto n = neu(0, "1234", "N1", 2020, E_SCHEMA_FNN_A);
    n->addiere_vdn_netzwert(E_VDN_NETZ_NENNSPANNUNG, 0.4);
    n->addiere_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN, 7);
    // The standard form has no place for the description, so this text must not appear in the
    // expected file.
    n->setze_beschreibung(CQString("Stadtnetz"));
    // Set to false on purpose: the standard form still writes empty elements such as SKL_Kabel,
    // and the check at the end finds the switch at true. The export therefore sets it itself and
    // does not keep the caller's value.
    CXmlSchreiber::setze_leere_werte_schreiben(false);
    EXPECT_EQ(fsammlung.exportiere_xml(datei(), 2020, CQString("1234"), 0, CQString(), nullptr), 1);
    EXPECT_EQ(text(), std::string(KOPF) +
                          "<FNN-Daten>\n"
                          "  <Version>FNN-2020-01-A</Version>\n"
                          "  <Netzdaten>\n"
                          "    <Berichtsjahr>2020</Berichtsjahr>\n"
                          "    <Netz>\n"
                          "      <Allgemeine_Angaben>\n"
                          "        <Netzbetreibernummer>1234</Netzbetreibernummer>\n"
                          "        <Netzbetreibername>1234</Netzbetreibername>\n"
                          "        <Netzgebietsnummer>1</Netzgebietsnummer>\n"
                          "        <Netznummer>N1</Netznummer>\n"
                          "        <Nennspannung>0,400</Nennspannung>\n"
                          "        <Spannungsgruppe>0</Spannungsgruppe>\n"
                          "        <Netzart>3</Netzart>\n"
                          "      </Allgemeine_Angaben>\n"
                          "      <Netzdaten_A>\n"
                          "        <SKL_Freileitung></SKL_Freileitung>\n"
                          "        <SKL_Kabel></SKL_Kabel>\n"
                          "        <Ortsnetzstationen></Ortsnetzstationen>\n"
                          "        <Hausanschluesse></Hausanschluesse>\n"
                          "        <Letztverbraucher>7</Letztverbraucher>\n"
                          "        <NS-Verteiler></NS-Verteiler>\n"
                          "        <Letztverbraucher_Weiterverteiler></Letztverbraucher_Weiterverteiler>\n"
                          "      </Netzdaten_A>\n"
                          "    </Netz>\n"
                          "  </Netzdaten>\n"
                          "</FNN-Daten>\n");
    EXPECT_TRUE(CXmlSchreiber::leere_werte_schreiben());
}

TEST_F(NetzXmlDatei, XuevStandardformExakt)
{
    auto n = neu(0, "1234", "XUEV_NS1", 2016, E_SCHEMA_OE_A);
    n->addiere_vdn_netzwert(E_VDN_NETZ_NENNSPANNUNG, 0.4);
    n->addiere_vdn_netzwert(E_VDN_NETZ_HAUSANSCHLUESSE, 12);
    // The year in the version belongs to the form and not to the report: 2016 gives
    // XUEV-2015-01-A. The Komponenten block is written although the network has no component set.
    EXPECT_EQ(fsammlung.exportiere_xml(datei(), 2016, CQString("1234"), 1, CQString(), nullptr), 1);
    EXPECT_EQ(text(), std::string(KOPF) +
                          "<XUEV-Daten>\n"
                          "  <Version>XUEV-2015-01-A</Version>\n"
                          "  <Netzdaten>\n"
                          "    <Berichtsjahr>2016</Berichtsjahr>\n"
                          "    <Netz>\n"
                          "      <Allgemeine_Angaben>\n"
                          "        <Netzbetreibernummer>1234</Netzbetreibernummer>\n"
                          "        <Netzbetreibername>1234</Netzbetreibername>\n"
                          "        <Netzgebietsnummer>1</Netzgebietsnummer>\n"
                          "        <Netznummer>XUEV_NS1</Netznummer>\n"
                          "        <Nennspannung>0,400</Nennspannung>\n"
                          "        <Spannungsgruppe>0</Spannungsgruppe>\n"
                          "        <Netzart>3</Netzart>\n"
                          "      </Allgemeine_Angaben>\n"
                          "      <Komponenten>\n"
                          "      </Komponenten>\n"
                          "      <Netzdaten_A>\n"
                          "        <SKL_Freileitung></SKL_Freileitung>\n"
                          "        <SKL_Kabel></SKL_Kabel>\n"
                          "        <Ortsnetzstationen></Ortsnetzstationen>\n"
                          "        <Umspannwerke_Schaltstationen></Umspannwerke_Schaltstationen>\n"
                          "        <Netzkunden></Netzkunden>\n"
                          "        <Uebertragene_Energie></Uebertragene_Energie>\n"
                          "        <Hausanschluesse>12</Hausanschluesse>\n"
                          "      </Netzdaten_A>\n"
                          "    </Netz>\n"
                          "  </Netzdaten>\n"
                          "</XUEV-Daten>\n");
}

TEST_F(NetzXmlDatei, VollformatExakt)
{
    auto n = neu(0, "1234", "N1", 2020, E_SCHEMA_FNN_A);
    n->addiere_vdn_netzwert(E_VDN_NETZ_NENNSPANNUNG, 0.4);
    n->addiere_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN, 7);
    // The full form leaves out empty values, so Netzdaten_A holds just the one value that was set,
    // where the standard form lists seven elements. It also adds the capture mode and the database
    // id, here -1 because the test assigns none.
    EXPECT_EQ(fsammlung.exportiere_xml(datei(), 2020, CQString(), 10, CQString(), nullptr), 1);
    EXPECT_EQ(text(), std::string(KOPF) +
                          "<VDN-Daten>\n"
                          "  <Version>FNN-2020-01-ZEL</Version>\n"
                          "  <Netzdaten>\n"
                          "    <kundenversion>" + std::to_string(gib_kundenversion()) + "</kundenversion>\n"
                          "    <Berichtsjahr>2020</Berichtsjahr>\n"
                          "    <Netz>\n"
                          "      <Allgemeine_Angaben>\n"
                          "        <Netzbetreibernummer>1234</Netzbetreibernummer>\n"
                          "        <Netzbetreibername>1234</Netzbetreibername>\n"
                          "        <Netzgebietsnummer>1</Netzgebietsnummer>\n"
                          "        <Netznummer>N1</Netznummer>\n"
                          "        <Nennspannung>0,400</Nennspannung>\n"
                          "        <Spannungsgruppe text=\"\">0</Spannungsgruppe>\n"
                          "        <Netzart text=\"\">3</Netzart>\n"
                          "        <Erfassungsmodus>A</Erfassungsmodus>\n"
                          "        <DatenbankID>-1</DatenbankID>\n"
                          "      </Allgemeine_Angaben>\n"
                          "      <Netzdaten_A>\n"
                          "        <Letztverbraucher>7</Letztverbraucher>\n"
                          "      </Netzdaten_A>\n"
                          "    </Netz>\n"
                          "  </Netzdaten>\n"
                          "</VDN-Daten>\n");
    // Writing of empty values is on after the export, although this form omits them.
    EXPECT_TRUE(CXmlSchreiber::leere_werte_schreiben());
}

// ---- which networks are taken ----

TEST_F(NetzXmlDatei, AuswahlDerNetze)
{
    // A1 and B1 are what mode 0 takes for operator 1234 in 2020. The others are each left out for
    // a different reason: H1 for its voltage group, X1 for its operator, O1 for its schema and Y1
    // for its year.
    neu(0, "1234", "A1", 2020, E_SCHEMA_FNN_A);
    neu(1, "1234", "B1", 2020, E_SCHEMA_FNN_B);
    neu(5, "1234", "H1", 2020, E_SCHEMA_FNN_A);
    neu(1, "5678", "X1", 2020, E_SCHEMA_FNN_B);
    neu(1, "1234", "O1", 2020, E_SCHEMA_OE_B);
    neu(1, "1234", "Y1", 2019, E_SCHEMA_FNN_B);
    struct SFall {
        unsigned modus;
        uint32_t jahr;
        const char* evu;
        const char* schema;
        std::vector<std::string> folge;
        const char* version;
    };
    // Operator 0000 takes the networks of all operators, as an empty one does in modes 10 and 12,
    // and year 0 takes all years with a block for each. Mode 10 also writes H1, which mode 0
    // skips. In the rows of modes 0 and 1 the version ends in B once a B network is taken; with A1
    // alone or no network it ends in A.
    const std::vector<SFall> faelle = {
        {0, 2020, "1234", "", {"J2020", "A1", "B1"}, "FNN-2020-01-B"},
        {0, 2020, "1234", "A", {"J2020", "A1"}, "FNN-2020-01-A"},
        {0, 2020, "0000", "B", {"J2020", "B1", "X1"}, "FNN-2020-01-B"},
        {0, 2020, "5678", "", {"J2020", "X1"}, "FNN-2020-01-B"},
        {0, 2018, "1234", "", {}, "FNN-2016-01-A"},
        {1, 2020, "1234", "", {"J2020", "O1"}, "XUEV-2015-01-B"},
        {10, 0, "", "", {"J2019", "Y1", "J2020", "A1", "B1", "H1", "X1", "O1"}, "VDN-2004-01-ZEL"},
        {10, 2020, "1234", "A", {"J2020", "A1", "H1"}, "FNN-2020-01-ZEL"},
        {12, 2019, "", "B", {"J2019", "Y1"}, "XUEV-2015-01-ZEL"},
    };
    for (const SFall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.modus) + " " + std::to_string(f.jahr) + " " + f.evu + " " + f.schema);
        const int anzahl = fsammlung.exportiere_xml(datei(), f.jahr, CQString(f.evu), f.modus, CQString(f.schema),
                                                    nullptr);
        const std::vector<std::string> gelesen = folge();
        EXPECT_EQ(gelesen, f.folge);
        // The return value counts networks, while folge also holds one entry per reporting year.
        // Those are subtracted: 2 for year 0 (2019 and 2020), none for a file without networks,
        // otherwise 1. The row with year 0 has 8 entries and so expects 6.
        EXPECT_EQ(anzahl, static_cast<int>(f.folge.size()) - (f.jahr == 0 ? 2 : f.folge.empty() ? 0 : 1));
        EXPECT_EQ(version(text()), f.version);
    }
}

TEST_F(NetzXmlDatei, Modus19WaehltDenKopfNachDenNetzen)
{
    neu(1, "1234", "B1", 2020, E_SCHEMA_FNN_B);
    fsammlung.exportiere_xml(datei(), 2020, CQString(), 19, CQString(), nullptr);
    EXPECT_EQ(version(text()), "FNN-2020-01-ZEL");
    // Schema A filters out B1, the one network there is, and with nothing left the header becomes
    // the XUEV one. The header thus depends on the networks taken, not on those in the collection.
    fsammlung.exportiere_xml(datei(), 2020, CQString(), 19, CQString("A"), nullptr);
    EXPECT_EQ(version(text()), "XUEV-2015-01-ZEL");
    // One Austrian network among those taken is enough to switch the header of the whole file, and
    // B1 is still written under it.
    neu(0, "1234", "O1", 2020, E_SCHEMA_OE_A);
    EXPECT_EQ(fsammlung.exportiere_xml(datei(), 2020, CQString(), 19, CQString(), nullptr), 2);
    EXPECT_EQ(version(text()), "XUEV-2015-01-ZEL");
    EXPECT_EQ(folge(), (std::vector<std::string>{"J2020", "B1", "O1"}));
}

TEST_F(NetzXmlDatei, XuevNiederspannungVor2015NurAlsSummennetz)
{
    neu(0, "1234", "XUEV_NS1", 2014, E_SCHEMA_OE_B);
    // Year, operator, group and schema equal those of XUEV_NS1, so the number alone keeps this
    // network out of the 2014 file. N3 has an ordinary number as well and is taken in 2015.
    neu(0, "1234", "N2", 2014, E_SCHEMA_OE_B);
    neu(0, "1234", "N3", 2015, E_SCHEMA_OE_B);
    EXPECT_EQ(fsammlung.exportiere_xml(datei(), 2014, CQString("1234"), 1, CQString(), nullptr), 1);
    EXPECT_EQ(folge(), (std::vector<std::string>{"J2014", "XUEV_NS1"}));
    EXPECT_EQ(fsammlung.exportiere_xml(datei(), 2015, CQString("1234"), 1, CQString(), nullptr), 1);
    EXPECT_EQ(folge(), (std::vector<std::string>{"J2015", "N3"}));
}

TEST_F(NetzXmlDatei, VirtuelleNetze)
{
    auto mutter = neu(1, "1234", "M1", 2020, E_SCHEMA_OE_B);
    CGGDatensaetze::neuesVirtNetz(mutter->schluessel, CQString("V1"), CQString("Teil"));
    // The mother key names no network of the collection, so V2 shows up neither in the files nor
    // in the count: the 2 stands for M1 and V1.
    CGGDatensaetze::neuesVirtNetz(schluessel(1, "1234", "FEHLT", 2020), CQString("V2"), CQString("ohne"));
    // Counted but not written in the standard form.
    EXPECT_EQ(fsammlung.exportiere_xml(datei(), 2020, CQString("1234"), 1, CQString(), nullptr), 2);
    EXPECT_EQ(folge(), (std::vector<std::string>{"J2020", "M1"}));
    // Nothing is counted in mode 0, because the mother has an Austrian schema and its virtual
    // network is left out with it.
    EXPECT_EQ(fsammlung.exportiere_xml(datei(), 2020, CQString("1234"), 0, CQString(), nullptr), 0);
    // This mode does write the virtual network, after the full one. The expected VV1 is the number
    // V1 with the V that folge puts in front.
    EXPECT_EQ(fsammlung.exportiere_xml(datei(), 2020, CQString("1234"), 11, CQString(), nullptr), 2);
    EXPECT_EQ(folge(), (std::vector<std::string>{"J2020", "M1", "VV1"}));
}

// ---- log window ----

TEST_F(NetzXmlDatei, AbbruchImSchreibenLaesstDieDateiGeschlossen)
{
    neu(1, "1234", "B1", 2020, E_SCHEMA_FNN_B);
    neu(1, "1234", "B2", 2020, E_SCHEMA_FNN_B);
    neu(1, "1234", "B3", 2020, E_SCHEMA_FNN_B);
    TestLog log;
    // A cancel at step 2 keeps B2 out as well, because the step is reported before its network is
    // written. Only B1 is in the file and in the return value, while the announced total remains
    // 3.
    log.abbruch_bei = 2;
    EXPECT_EQ(fsammlung.exportiere_xml(datei(), 2020, CQString("1234"), 0, CQString("B"), &log), 1);
    EXPECT_EQ(log.gesamt, 3u);
    EXPECT_EQ(log.schritte, (std::vector<unsigned>{1, 2}));
    EXPECT_EQ(folge(), (std::vector<std::string>{"J2020", "B1"}));
    // A cancelled export still closes its open elements, so the root's end tag must be there.
    EXPECT_NE(text().find("</FNN-Daten>"), std::string::npos);
}

TEST_F(NetzXmlDatei, AbbruchVorDemSchreibenLaesstDieDateiUnberuehrt)
{
    neu(1, "1234", "B1", 2020, E_SCHEMA_FNN_B);
    TestLog log;
    // The cancel is already set when the export begins, so the file must not even be opened for
    // writing, which would empty it. Mode 19, which picks its header from the networks, is held to
    // the same rule.
    log.setze_abbruch();
    orvesta::test::schreibe_datei(fverz.pfad("netze.xml"), "alt");
    EXPECT_EQ(fsammlung.exportiere_xml(datei(), 2020, CQString("1234"), 0, CQString(), &log), 0);
    EXPECT_EQ(fsammlung.exportiere_xml(datei(), 2020, CQString(), 19, CQString(), &log), 0);
    EXPECT_EQ(orvesta::test::lese_datei(fverz.pfad("netze.xml")), "alt");
}

// ---- single network and anonymised networks ----

TEST_F(NetzXmlDatei, EinzelnesNetz)
{
    auto n = neu(1, "1234", "O1", 2021, E_SCHEMA_OE_B);
    n->setze_beschreibung(CQString("Ost"));
    // Starts at true, so that the false found after the call can only come from the export. Unlike
    // exportiere_xml, the export of a single network leaves the switch at false.
    CXmlSchreiber::setze_leere_werte_schreiben(true);
    EXPECT_TRUE(fsammlung.exportiere_netz_xml(n, datei(), CQString("netz.xsl"), true));
    const std::string t = text();
    EXPECT_EQ(version(t), "XUEV-2015-01-ZEL");
    EXPECT_NE(t.find("<Netzname>Ost</Netzname>"), std::string::npos);
    EXPECT_EQ(folge(), (std::vector<std::string>{"J2021", "O1"}));
    EXPECT_FALSE(CXmlSchreiber::leere_werte_schreiben());
    // With false as the last argument the description is missing from the file, and the version
    // has nothing after its last hyphen.
    EXPECT_TRUE(fsammlung.exportiere_netz_xml(n, datei(), CQString(), false));
    EXPECT_EQ(version(text()), "XUEV-2015-01-");
    EXPECT_EQ(text().find("Ost"), std::string::npos);
    // A null network is answered with false and not with an exception.
    EXPECT_FALSE(fsammlung.exportiere_netz_xml(nullptr, datei(), CQString(), false));
}

TEST_F(NetzXmlDatei, AnonymeNetzeDesJahres)
{
    // The first two are the ones expected for 2020. N1 is from that year but not an anonymised
    // network, and the fourth is from 2019, so neither is counted.
    neu(1, "9998", "1_3", 2020, E_SCHEMA_FNN_A);
    neu(1, "9996", "6_3", 2020, E_SCHEMA_FNN_A);
    neu(1, "1234", "N1", 2020, E_SCHEMA_FNN_A);
    neu(1, "9997", "1_3", 2019, E_SCHEMA_FNN_A);
    CXmlSchreiber::setze_leere_werte_schreiben(false);
    EXPECT_EQ(fsammlung.exportiere_xml_anonym(datei(), 2020), 2);
    const std::vector<std::string> f = folge();
    // Stops the test on a wrong size, as f[0] must exist for the next line. The order of the two
    // networks is left open.
    ASSERT_EQ(f.size(), 3u);
    EXPECT_EQ(f[0], "J2020");
    EXPECT_TRUE(CXmlSchreiber::leere_werte_schreiben());
    // Without a matching network the year is still written, whereas exportiere_xml writes no year
    // in that case. The version also ends without a letter.
    EXPECT_EQ(fsammlung.exportiere_xml_anonym(datei(), 2018), 0);
    EXPECT_EQ(folge(), (std::vector<std::string>{"J2018"}));
    EXPECT_EQ(version(text()), "FNN-2016-01-");
}

// ---- failures ----

TEST_F(NetzXmlDatei, NichtSchreibbareDatei)
{
    auto n = neu(1, "1234", "B1", 2020, E_SCHEMA_FNN_B);
    // The directory does not exist, so opening the file for writing fails.
    const CQString pfad(fverz.qpfad(QStringLiteral("fehlt/netze.xml")));
    const std::string erwartet = "Kann Datei '" + pfad.toStdString() + "' nicht zum Schreiben oeffnen";
    // The name in each pair is also the method that the error must report. exportiere_xml appears
    // twice, once for the standard form and once for the full form.
    const std::vector<std::pair<const char*, std::function<void()>>> aufrufe = {
        {"exportiere_xml", [&] { fsammlung.exportiere_xml(pfad, 2020, CQString("1234"), 0, CQString(), nullptr); }},
        {"exportiere_xml", [&] { fsammlung.exportiere_xml(pfad, 2020, CQString(), 10, CQString(), nullptr); }},
        {"exportiere_xml_anonym", [&] { fsammlung.exportiere_xml_anonym(pfad, 2020); }},
        {"exportiere_netz_xml", [&] { fsammlung.exportiere_netz_xml(n, pfad, CQString(), true); }},
    };
    for (const auto& aufruf : aufrufe) {
        SCOPED_TRACE(aufruf.first);
        // A successful exportiere_xml or exportiere_xml_anonym ends with the switch at true.
        // Finding it still false after the error shows that a failed opening leaves the caller's
        // setting alone.
        CXmlSchreiber::setze_leere_werte_schreiben(false);
        const CQFehler f = fehler_von(aufruf.second);
        EXPECT_EQ(f.gib_text().toStdString(), erwartet);
        EXPECT_EQ(f.gib_methode().toStdString(), aufruf.first);
        EXPECT_EQ(f.gib_typ(), E_FATALER_FEHLER);
        EXPECT_FALSE(CXmlSchreiber::leere_werte_schreiben());
    }
}

TEST_F(NetzXmlDatei, SchreibfehlerWirdGemeldet)
{
    // This Linux device can be opened, but writing to it fails as on a full disk, so the test
    // reaches the write error and not the open error. The message is nevertheless the same as for
    // a file that cannot be opened. Systems without the device skip the test.
    if (!QFileInfo::exists(QStringLiteral("/dev/full"))) GTEST_SKIP() << "no /dev/full";
    neu(1, "1234", "B1", 2020, E_SCHEMA_FNN_B);
    const CQFehler f = fehler_von(
        [&] { fsammlung.exportiere_xml(CQString("/dev/full"), 2020, CQString("1234"), 0, CQString(), nullptr); });
    EXPECT_EQ(f.gib_text().toStdString(), "Kann Datei '/dev/full' nicht zum Schreiben oeffnen");
}

TEST_F(NetzXmlDatei, UnbekannteSternpunktbehandlungBeendetDenExport)
{
    auto n = neu(1, "1234", "B1", 2020, E_SCHEMA_FNN_B);
    // Set directly in the key through a cast, to give the export a star point it does not know.
    n->schluessel.sternpunkt = static_cast<ESternpunkt>(5);
    EXPECT_THROW(fsammlung.exportiere_xml(datei(), 2020, CQString(), 10, CQString(), nullptr), CFehler);
    // The full form omits empty values, and later exports would inherit that if the switch were
    // not back at true after the exception.
    EXPECT_TRUE(CXmlSchreiber::leere_werte_schreiben());
}

// ---- import ----

TEST_F(NetzXmlDatei, ImportEinerFehlendenDateiLiestNichts)
{
    TestLog log;
    // A missing file does not make the import throw: both counters are 0, and the opening line is
    // the only one logged.
    EXPECT_EQ(fsammlung.importiere_xml(datei(), &log), std::make_pair(0, 0));
    EXPECT_EQ(log.zeilen, (std::vector<std::string>{"0:Importiere Netze aus " + datei().toStdString()}));
    EXPECT_EQ(gib_anzahl_netze(), 0u);
}

TEST_F(NetzXmlDatei, ImportEntferntDasUnvollstaendigeNetz)
{
    const std::string kopf = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<FNN-Daten><Version>FNN-2016-01-B"
                             "</Version><Netzdaten><Berichtsjahr>2020</Berichtsjahr>";
    // Breaks off inside the open Netznummer element, so that each use below supplies its own
    // number and decides whether the network is closed.
    const std::string netz = "<Netz><Netzbetreibernummer>1234</Netzbetreibernummer><Spannungsgruppe>1</Spannungsgruppe>"
                             "<Netzart>1</Netzart><Netznummer>";
    // A complete network, one without key, and one whose end never comes.
    orvesta::test::schreibe_datei(fverz.pfad("netze.xml"), kopf + netz + "B1</Netznummer></Netz>"
                                                           "<Netz><Netzart>1</Netzart></Netz>" + netz + "B2</Netznummer>");
    TestLog log;
    // Neither the element without a key nor the sudden end of the file makes the import throw, and
    // the complete network read before them is kept.
    EXPECT_EQ(fsammlung.importiere_xml(datei(), &log), std::make_pair(1, 1));
    const std::string importiert =
        "0:importiert: Netz " + gib_netztext(schluessel(1, "1234", "B1", 2020), CQString(), 3, false).toStdString();
    EXPECT_EQ(std::count(log.zeilen.begin(), log.zeilen.end(), importiert), 1);
    // The unfinished third network is taken out again.
    EXPECT_EQ(gib_anzahl_netze(), 1u);
    // front() needs an entry, so the test stops here if the list is empty.
    ASSERT_EQ(gib_netzliste().size(), 1u);
    EXPECT_EQ(gib_netzliste().front()->schluessel.netz_nr, QStringLiteral("B1"));
    // The schema is 0 although the version in the header ends in B; the network element itself
    // names no capture mode.
    EXPECT_EQ(gib_netzliste().front()->gib_schema(), 0u);
}

}  // namespace
