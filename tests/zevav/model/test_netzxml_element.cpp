/*
 * Pins the XML that schreibe_netz_xml produces for one network record, in the standard and the
 * full form, across schemas, years, voltage groups and customer versions. A test builds a record
 * with netz(), adds values and calls the fixture's xml(), which writes a temporary file and
 * returns only the network's element. The result is compared as a whole or searched with hat() and
 * zeile(). Much of what decides the output is global: session mode, operator names, service hooks,
 * catalogues, the empty-value switch and the customer version. Tests set these before writing, and
 * the fixture's destructor puts most of them back.
 */
#include "tests/zevav/model/netz_testhilfe.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cvdnmisc.h"
#include "zevav/model/netzxml_element.h"
#include "zevav/model/stromglobal.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/sessionvars.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/steuer/cqfehler.h"
#include "foundation/steuer/cqiodatei.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/widgets/cxmlschreiber.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <clocale>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using netz_test::netz;
using netz_test::schluessel;

namespace {

// As a record value this must come out like 0: as an empty element when empty values are written,
// otherwise as no element at all. LeereWerteJeNachSchalter and the Industrienetz test rely on it.
const double NG = 99999999.0;

// A catalogue's entries replaced for the test and restored afterwards.
class KatalogEintraege {
public:
    // The old entries are saved in the initializer list, before the body replaces them. This needs
    // fkatalog declared ahead of falt, because members are initialized in the order of their
    // declaration.
    KatalogEintraege(const char* name, const std::vector<std::pair<const char*, const char*>>& codes)
        : fkatalog(verfeinerung_test::katalog(QString::fromUtf8(name))), falt(fkatalog.gib_eintraege())
    {
        // The new list replaces the old one completely instead of extending it, so an empty
        // argument leaves a catalogue without entries. The full-form test uses this to get an
        // empty text attribute.
        CInfoEintraege neu;
        for (const auto& c : codes) {
            CInfoEintrag e;
            e.fcode = CQString(c.first);
            e.fkurztext = CQString(c.second);
            // The long text is the short text, two blanks and the code in brackets: {"1", "10 kV"}
            // becomes "10 kV  (1)".
            e.flangtext = CQString(QString::fromUtf8(c.second) + QStringLiteral("  (") + c.first + ')');
            neu.push_back(e);
        }
        fkatalog.setze_eintraege(neu);
    }
    ~KatalogEintraege() { fkatalog.setze_eintraege(falt); }

private:
    // A reference to the shared catalogue, so the code under test sees the replaced entries for as
    // long as this object lives. The object therefore has to stay in scope until the last write or
    // label lookup that needs it.
    CInfoBasis& fkatalog;
    // A copy by value, independent of what happens to the catalogue in the meantime.
    CInfoEintraege falt;
};

// Brings the global state to a known start before a test and undoes the test's changes afterwards.
// Since this sits in the constructor and destructor, it also runs when a test is skipped or leaves
// early through a failed ASSERT.
class NetzXml : public netz_test::NetzTest {
protected:
    // The current operator names are remembered here, before the body removes them, so that the
    // destructor can hand the same pointer back.
    NetzXml() : fbetreiber(CVDNmisc::gib_instanz()->gib_netzbetreiber_namen())
    {
        // Set anew for each test, because the feeding-network test switches to mode 2. In mode 1
        // that network is looked up in the local collection, in mode 2 through the server service.
        CSessionVars::gib_instanz().setze_modus_wert(1);
        // Without a name map the operator's number is written as its name as well, which is why
        // most expected texts show 1234 in both Netzbetreibernummer and Netzbetreibername.
        CVDNmisc::gib_instanz()->setze_netzbetreiber_namen(nullptr);
    }
    ~NetzXml() override
    {
        // The switch is static and xml() leaves it at the value of its last call, so it has to be
        // reset for whatever runs next.
        CXmlSchreiber::setze_leere_werte_schreiben(true);
        // Drops the hooks a test has installed. Their lambdas capture local variables of the test
        // body by reference, and those are already gone when this destructor runs.
        // Default-constructed services replace them before anything can call them again.
        setze_netzxml_dienste(SNetzXmlDienste());
        setze_netz_server_dienste(SNetzServerDienste());
        leere_netze();
        setze_standort_region_verwendung(0);
        setze_standort_dienste(SStandortDienste());
        // One test points the global setting to a map on its own stack. Putting the saved pointer
        // back keeps later tests from reading that destroyed map.
        CVDNmisc::gib_instanz()->setze_netzbetreiber_namen(fbetreiber);
    }

    // Only the remembered pointer, not owned and not copied; the map itself belongs to whoever set
    // it.
    const CNetzbetreiberMap* fbetreiber;

    // The text below "Netzdaten" from the network's element on, each line
    // without the four blanks of its depth, LF line ends; "" when nothing
    // was written.
    std::string xml(const CNetzZeiger& n, bool voll, bool leer)
    {
        // A null record is allowed and counts as not Austrian; the writer then gets 2020 as the
        // year. This lets a test check that a null record writes nothing.
        const bool oe = n && n->ist_oe_schema();
        // The tens digit stands for the full form and the units digit for an Austrian schema: 0
        // standard, 1 standard Austrian, 10 full, 11 full Austrian.
        const unsigned formatart = (voll ? 10u : 0u) + (oe ? 1u : 0u);
        const std::string pfad = fverz.pfad("netz.xml");
        {
            // The inner block ends the life of the writer first and then of the file, in reverse
            // order of declaration. Both must be gone before the file is read back below, or the
            // text could still be incomplete.
            CQIODatei datei{CQString(pfad)};
            EXPECT_TRUE(datei.oeffne(false, true, true, false, true));
            // schreibe_netz_xml receives no writer as an argument; it finds the one that exists at
            // the time of the call. So x has to live across that call even though nothing passes
            // it on.
            CXmlSchreiber x(datei, nullptr, formatart, n ? n->schluessel.jahr : 2020, CQString(),
                            CQString("Netzdaten"), 0, static_cast<int>(gib_kundenversion()), CQString());
            // Decides what happens to a missing value: true writes the element without content,
            // false leaves it out. The setting outlasts this call.
            CXmlSchreiber::setze_leere_werte_schreiben(leer);
            EXPECT_TRUE(schreibe_netz_xml(n, voll));
            x.schliesse_alle();
        }
        std::istringstream ein(orvesta::test::lese_datei(pfad));
        std::string zeile;
        std::string ergebnis;
        bool drin = false;
        while (std::getline(ein, zeile)) {
            // getline splits at LF only, so a CR from a CRLF line end would stay at the end of the
            // line and break both the comparison below and the expected texts.
            if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
            // The network's element sits one level below Netzdaten. Stopping at this closing line
            // keeps the end of the document out of the result.
            if (zeile == "  </Netzdaten>") break;
            // Compares only at the start of the line, with exactly four blanks. If neither opening
            // line appears, drin stays false and the result is empty, which is how the tests
            // recognise that nothing was written.
            if (zeile.rfind("    <Netz>", 0) == 0 || zeile.rfind("    <Virtuelles_Netz>", 0) == 0) drin = true;
            // Removes four blanks of indentation, so a line with six blanks keeps two. substr
            // would throw on a line shorter than four characters; lines inside the network's
            // element are indented at least that far.
            if (drin) ergebnis += zeile.substr(4) + "\n";
        }
        return ergebnis;
    }

    static bool hat(const std::string& text, const std::string& element)
    {
        // Looks for the name followed by '>' or by a blank, the second for elements with
        // attributes. Without that end mark a search for Letztverbraucher would also hit
        // Letztverbraucher_Weiterverteiler. Closing tags do not match because of their slash.
        return text.find("<" + element + ">") != std::string::npos ||
               text.find("<" + element + " ") != std::string::npos;
    }

    // The line of an element (without indentation); "" when absent.
    static std::string zeile(const std::string& text, const std::string& element)
    {
        std::istringstream ein(text);
        std::string z;
        while (std::getline(ein, z)) {
            // A line of blanks only has no first character to cut at, and substr with npos would
            // throw, so such lines are skipped.
            const auto anfang = z.find_first_not_of(' ');
            if (anfang == std::string::npos) continue;
            z = z.substr(anfang);
            // Returns the first match only. That matters for names that occur twice, such as
            // Ortsnetzstationen, which in the schema OB text is both a value in the general part
            // and the name of a block.
            if (z.rfind("<" + element + ">", 0) == 0 || z.rfind("<" + element + " ", 0) == 0) return z;
        }
        return "";
    }

    // Every key 0 to 30 of every table and every bay type set to 5.
    static void fuelle(CGGDatensatz& n)
    {
        // Each entry of gib_vdn_tabellen() holds a pointer to a table member of the record, so a
        // table added there is filled here without a change. The value 5 is neither 0 nor NG, so
        // it never counts as missing and presence depends on the gates alone.
        for (const SVDNTabelle& t : gib_vdn_tabellen())
            for (int k = 0; k <= 30; ++k) (n.*(t.tabelle)).addiere(k, 5);
        for (int k = 0; k <= 30; ++k) n.addiere_vdn_feldwert(1, k, 5);
    }
};

// ---- exact text of each form ----

TEST_F(NetzXml, StandardformSchemaANiederspannung2010)
{
    // The first key argument is the voltage group, here 0 for low voltage; it comes back as
    // Spannungsgruppe. Decimal values are expected with a comma and three places, so 0.4 becomes
    // 0,400, while counts have no decimals.
    auto n = netz(schluessel(0, "1234", "N1", 2010), E_SCHEMA_FNN_A);
    n->addiere_vdn_netzwert(E_VDN_NETZ_NENNSPANNUNG, 0.4);
    n->addiere_vdn_freileitungwert(E_VDN_FREILEITUNG_SKL, 12.5);
    n->addiere_vdn_netzwert(E_VDN_NETZ_SKL_KABEL, 30);
    n->addiere_vdn_stationstypwert(E_VDN_ST_ORTSNETZSTATIONEN, 40);
    // Set although the expected text has no line for it: in schema A these bays are not written at
    // low voltage. The gate table shows the same element at voltage group 1.
    n->addiere_vdn_feldwert(1, E_VDN_ST_FELDER_UMSPANNWERKE, 9);
    n->addiere_vdn_netzwert(E_VDN_NETZ_HAUSANSCHLUESSE, 900);
    n->addiere_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN, 1200);
    n->addiere_vdn_netzwert(E_VDN_NETZ_NS_VERTEILER, 55);
    // Neither written on its own nor added to Letztverbraucher, which stays at 1200. The separate
    // element starts with 2013, and the sum needs the conditions of the next test.
    n->addiere_vdn_netzwert(E_VDN_NETZ_LETZTVERBRAUCHER_WEITERVERTEILER, 7);
    // The remark must not show up, because the standard form has no Bemerkungen block.
    n->setze_kommentar(CQString("nur im Vollformat"));

    EXPECT_EQ(xml(n, false, true),
              "<Netz>\n"
              "  <Allgemeine_Angaben>\n"
              "    <Netzbetreibernummer>1234</Netzbetreibernummer>\n"
              "    <Netzbetreibername>1234</Netzbetreibername>\n"
              "    <Netzgebietsnummer>1</Netzgebietsnummer>\n"
              "    <Netznummer>N1</Netznummer>\n"
              "    <Nennspannung>0,400</Nennspannung>\n"
              "    <Spannungsgruppe>0</Spannungsgruppe>\n"
              "    <Netzart>3</Netzart>\n"
              "  </Allgemeine_Angaben>\n"
              "  <Netzdaten_A>\n"
              "    <SKL_Freileitung>12,500</SKL_Freileitung>\n"
              "    <SKL_Kabel>30,000</SKL_Kabel>\n"
              "    <Ortsnetzstationen>40</Ortsnetzstationen>\n"
              "    <Hausanschluesse>900</Hausanschluesse>\n"
              "    <Letztverbraucher>1200</Letztverbraucher>\n"
              "    <NS-Verteiler>55</NS-Verteiler>\n"
              "  </Netzdaten_A>\n"
              "</Netz>\n");
}

TEST_F(NetzXml, SummenregelDesJahres2012NurImStandardformat)
{
    // With customer version 1 and year 2012 the standard form folds both customer counts into one
    // element: 1200 + 7 = 1207, with no separate element for the 7. The full form keeps the two
    // values apart.
    kunde(1);
    auto n = netz(schluessel(0, "1234", "N1", 2012), E_SCHEMA_FNN_A);
    n->addiere_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN, 1200);
    n->addiere_vdn_netzwert(E_VDN_NETZ_LETZTVERBRAUCHER_WEITERVERTEILER, 7);

    const std::string standard = xml(n, false, true);
    EXPECT_EQ(zeile(standard, "Letztverbraucher"), "<Letztverbraucher>1207</Letztverbraucher>");
    EXPECT_FALSE(hat(standard, "Letztverbraucher_Weiterverteiler"));
    const std::string voll = xml(n, true, false);
    EXPECT_EQ(zeile(voll, "Letztverbraucher"), "<Letztverbraucher>1200</Letztverbraucher>");
    EXPECT_EQ(zeile(voll, "Letztverbraucher_Weiterverteiler"),
              "<Letztverbraucher_Weiterverteiler>7</Letztverbraucher_Weiterverteiler>");

    // A term that is not set is no term.
    n->loesche_vdn_netzwerte();
    n->addiere_vdn_netzwert(E_VDN_NETZ_LETZTVERBRAUCHER_WEITERVERTEILER, 7);
    EXPECT_EQ(zeile(xml(n, false, true), "Letztverbraucher"), "<Letztverbraucher>7</Letztverbraucher>");
    n->loesche_vdn_netzwerte();
    // With neither term set the sum itself is missing, so the element is written empty and not as
    // 0.
    EXPECT_EQ(zeile(xml(n, false, true), "Letztverbraucher"), "<Letztverbraucher></Letztverbraucher>");
}

TEST_F(NetzXml, XuevFormSchemaOB)
{
    // The Komponenten block takes its element names from a table description, so the test has to
    // supply one with 15 component columns.
    CDBDatenstruktur struktur(CQString(), CQString(), nullptr);
    CDBTabelle* t = struktur.neue_tabelle(27, CQString("netz_komponenten"));
    t->neue_spalte(1, CQString("nk_id"));
    t->setze_datentyp(1, QStringLiteral("r"));
    t->neue_spalte(2, CQString("nk_netz"));
    t->setze_datentyp(2, QStringLiteral("g"));
    for (unsigned i = 1; i <= 15; ++i) {
        t->neue_spalte(10 + i, CQString(QStringLiteral("nk_%1").arg(i)));
        t->setze_datentyp(10 + i, QStringLiteral("i"));
        // This second name, anz_k1 to anz_k15, becomes the element name, not the column name nk_1
        // to nk_15 given above.
        t->setze_spaltenname(10 + i, CQString(QStringLiteral("anz_k%1").arg(i)));
    }
    SNetzXmlDienste d;
    // Captures the local description by reference, so struktur has to outlive the call of xml()
    // below.
    d.datenstruktur = [&struktur] { return &struktur; };
    setze_netzxml_dienste(d);

    auto n = netz(schluessel(1, "1234", "M1", 2015), E_SCHEMA_OE_B);
    // A number set here is written as Netzgebietsnummer, so 77 is expected where tests without it
    // get 1.
    n->setze_BNA_NetzNr(CQString("77"));
    n->addiere_vdn_netzwert(E_VDN_NETZ_NENNSPANNUNG, 10);
    n->addiere_vdn_schutzwert(E_VDN_SCHUTZ_ANZAHL_NETZE, 1);
    n->addiere_vdn_netzwert(E_VDN_NETZ_UEBERTRAGENE_ENERGIE, 250.5);
    n->addiere_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN, 3000);
    // The general part adds up the station counts: 20 + 5 + 2 + 3 = 30 for Ortsnetzstationen, and
    // the 2 open-air installations for Umspannwerke_Schaltstationen. The 3 customer stations count
    // in the sum but have no line of their own.
    n->addiere_vdn_stationstypwert(E_VDN_ST_KOMPAKT_LUFT, 20);
    n->addiere_vdn_stationstypwert(E_VDN_ST_GEBAEUDE_LUFT, 5);
    n->addiere_vdn_stationstypwert(E_VDN_ST_ORTSNETZ_SONSTIGE, 2);
    n->addiere_vdn_stationstypwert(E_VDN_ST_KUNDENSTATIONEN, 3);
    n->addiere_vdn_stationstypwert(E_VDN_ST_FREILUFT_LUFT, 2);
    n->addiere_vdn_feldwert(1, E_VDN_ST_KOMPAKT_LUFT, 40);
    n->addiere_vdn_feldwert(1, E_VDN_ST_FREILUFT_LUFT, 12);
    // Fifteen counts, one for each name in the description. Only the first and the last differ
    // from 0, so with empty values switched off just anz_k1 and anz_k15 remain, which also proves
    // that names and counts stay aligned.
    n->fkomponenten = {5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2};
    n->addiere_vdn_freileitungwert(E_VDN_FREILEITUNG_SKL, 40);
    n->addiere_vdn_kabelisolierungwert(E_VDN_KABEL_VPE, 100);
    n->addiere_vdn_leistungsschalterwert(E_VDN_LS_LEISTUNGSSCHALTER, 30);
    // The 9 is absent from the expected text: Trenn_Lasttrennschalter carries the 60 from the next
    // line. TrennschalterNachKundenversion covers the case in which the two are kept apart.
    n->addiere_vdn_trennschalterwert(E_VDN_TRENN_LASTTRENNSCHALTER, 9);
    n->addiere_vdn_trennschalterwert(E_VDN_TRENN_TRENNSCHALTER, 60);
    n->addiere_vdn_transformatorwert(E_VDN_TRAFO_NETZTRANSFORMATOREN, 25);
    n->addiere_vdn_transformatorwert(E_VDN_TRAFO_KUNDENTRANSFORMATOREN, 4);
    n->addiere_vdn_scheinleistungwert(E_VDN_SL_NETZTRAFOS, 15.75);
    n->addiere_vdn_scheinleistungwert(E_VDN_SL_NETZTRAFOS_10, 15.75);

    EXPECT_EQ(xml(n, false, false),
              "<Netz>\n"
              "  <Allgemeine_Angaben>\n"
              "    <Netzbetreibernummer>1234</Netzbetreibernummer>\n"
              "    <Netzbetreibername>1234</Netzbetreibername>\n"
              "    <Netzgebietsnummer>77</Netzgebietsnummer>\n"
              "    <Netznummer>M1</Netznummer>\n"
              "    <Nennspannung>10,000</Nennspannung>\n"
              "    <Spannungsgruppe>1</Spannungsgruppe>\n"
              "    <Netzart>3</Netzart>\n"
              "    <Sternpunktbehandlung>2</Sternpunktbehandlung>\n"
              "    <ES_Erfassung>2</ES_Erfassung>\n"
              "    <Anzahl_Netze>1</Anzahl_Netze>\n"
              "    <Uebertragene_Energie>250,500</Uebertragene_Energie>\n"
              "    <Netzkunden>3000</Netzkunden>\n"
              "    <Ortsnetzstationen>30</Ortsnetzstationen>\n"
              "    <Umspannwerke_Schaltstationen>2</Umspannwerke_Schaltstationen>\n"
              "  </Allgemeine_Angaben>\n"
              "  <Komponenten>\n"
              "    <anz_k1>5</anz_k1>\n"
              "    <anz_k15>2</anz_k15>\n"
              "  </Komponenten>\n"
              "  <Freileitungen_Kabel>\n"
              "    <SKL_Freileitung>40,000</SKL_Freileitung>\n"
              "    <SKL_Kabel_VPE>100,000</SKL_Kabel_VPE>\n"
              "  </Freileitungen_Kabel>\n"
              "  <Ortsnetzstationen>\n"
              "    <Kompaktstationen_luftisoliert>20</Kompaktstationen_luftisoliert>\n"
              "    <Gebaeudestationen_luftisoliert>5</Gebaeudestationen_luftisoliert>\n"
              "    <Ortsnetzstationen_sonstige>2</Ortsnetzstationen_sonstige>\n"
              "    <Felder_Kompaktstationen_luftisoliert>40</Felder_Kompaktstationen_luftisoliert>\n"
              "  </Ortsnetzstationen>\n"
              "  <Umspannwerke>\n"
              "    <Freiluft_SA_luftisoliert>2</Freiluft_SA_luftisoliert>\n"
              "    <Felder_Freiluft_SA_luftisoliert>12</Felder_Freiluft_SA_luftisoliert>\n"
              "  </Umspannwerke>\n"
              "  <Schaltgeraete>\n"
              "    <Leistungsschalter>30</Leistungsschalter>\n"
              "    <Trenn_Lasttrennschalter>60</Trenn_Lasttrennschalter>\n"
              "  </Schaltgeraete>\n"
              "  <Transformatoren>\n"
              "    <Netztransformatoren>25</Netztransformatoren>\n"
              "    <Kundentransformatoren>4</Kundentransformatoren>\n"
              "    <Netztransformatoren_Bemessungsscheinleistung>15,750</Netztransformatoren_Bemessungsscheinleistung>\n"
              "    <Netztransformatoren_Bemessungsscheinleistung_10>15,750</Netztransformatoren_Bemessungsscheinleistung_10>\n"
              "  </Transformatoren>\n"
              "</Netz>\n");
}

TEST_F(NetzXml, XuevFormSchemaOANiederspannungMitLeerenWerten)
{
    // Unlike schema OB, this schema puts its values into a single Netzdaten_A block, and
    // transferred energy, customers and station counts move there from the general part. With
    // empty values switched on, the two counts never set here appear as empty elements.
    auto n = netz(schluessel(0, "1234", "XUEV_NS_1", 2015), E_SCHEMA_OE_A);
    n->addiere_vdn_netzwert(E_VDN_NETZ_NENNSPANNUNG, 0.4);
    n->addiere_vdn_freileitungwert(E_VDN_FREILEITUNG_SKL, 1.5);
    n->addiere_vdn_netzwert(E_VDN_NETZ_SKL_KABEL, 20);
    n->addiere_vdn_stationstypwert(E_VDN_ST_ORTSNETZSTATIONEN, 12);
    n->addiere_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN, 500);
    n->addiere_vdn_netzwert(E_VDN_NETZ_HAUSANSCHLUESSE, 300);
    // The key has no effect on the expected text: the feeding network belongs to the full form
    // only, as EinspeisendesNetzImVollformatDesSchemasOA checks.
    n->fkeyeinspeisenetz = schluessel(1, "1234", "M1", 2015);

    // Without the table description the component block stays empty.
    EXPECT_EQ(xml(n, false, true),
              "<Netz>\n"
              "  <Allgemeine_Angaben>\n"
              "    <Netzbetreibernummer>1234</Netzbetreibernummer>\n"
              "    <Netzbetreibername>1234</Netzbetreibername>\n"
              "    <Netzgebietsnummer>1</Netzgebietsnummer>\n"
              "    <Netznummer>XUEV_NS_1</Netznummer>\n"
              "    <Nennspannung>0,400</Nennspannung>\n"
              "    <Spannungsgruppe>0</Spannungsgruppe>\n"
              "    <Netzart>3</Netzart>\n"
              "  </Allgemeine_Angaben>\n"
              "  <Komponenten>\n"
              "  </Komponenten>\n"
              "  <Netzdaten_A>\n"
              "    <SKL_Freileitung>1,500</SKL_Freileitung>\n"
              "    <SKL_Kabel>20,000</SKL_Kabel>\n"
              "    <Ortsnetzstationen>12</Ortsnetzstationen>\n"
              "    <Umspannwerke_Schaltstationen></Umspannwerke_Schaltstationen>\n"
              "    <Netzkunden>500</Netzkunden>\n"
              "    <Uebertragene_Energie></Uebertragene_Energie>\n"
              "    <Hausanschluesse>300</Hausanschluesse>\n"
              "  </Netzdaten_A>\n"
              "</Netz>\n");
}

TEST_F(NetzXml, VollformatSchemaBMitAttributenUndBemerkungen)
{
    // Customer version 11 is one for which the full form writes Betriebsstuetzpunkt; with version
    // 24, for instance, the gate table expects Email instead.
    kunde(11);
    // Only the address goes into the global setting, so the map has to live until the last write
    // of this test.
    const CNetzbetreiberMap namen{{CQString("1234"), CQString("Stadtwerke Nord")}};
    CVDNmisc::gib_instanz()->setze_netzbetreiber_namen(&namen);
    // These catalogues supply the text attributes of the full form, looked up by code: voltage
    // group 1 gives text="10 kV". The four objects restore the previous entries at the end of the
    // test.
    KatalogEintraege spg("Spannungsgruppe_DE", {{"1", "10 kV"}});
    KatalogEintraege art("Netzart", {{"3", "Kabelnetz"}});
    KatalogEintraege stp("Sternpunktbehandlung", {{"2", "kompensiert"}});
    // No entry for code 2, which pins the fallback: the attribute is still written, but empty.
    KatalogEintraege es("Erfassung selbsterloeschender Erdschluesse", {});

    auto n = netz(schluessel(1, "1234", "M2", 2014), E_SCHEMA_FNN_B);
    n->fiddatenbank = 42;
    n->setze_userersteaenderung(CQString("anna"));
    // Day, month, year, hour, minute and second come first, so this is expected as 01.02.2014
    // 08:30:00.
    n->setze_zeitersteaenderung(CZeitVDN(1, 2, 2014, 8, 30, 0, 0));
    n->setze_userletzteaenderung(CQString("bert"));
    n->setze_zeitletzteaenderung(CZeitVDN(3, 4, 2014, 9, 15, 30, 0));
    n->setze_beschreibung(CQString("Mitte"));
    n->setze_betriebsstuetzpunkt(CQString("Nord"));
    n->setze_BNA_EVUNr(CQString("10001"));
    // The remark becomes one item for each line, with the CRLF used as separator and not kept in
    // the text.
    n->setze_kommentar(CQString("Zeile a\r\nZeile b"));
    n->addiere_vdn_netzwert(E_VDN_NETZ_NENNSPANNUNG, 10);
    n->addiere_vdn_schutzwert(E_VDN_SCHUTZ_ANZAHL_NETZE, 1);
    n->addiere_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN, 2500);
    n->addiere_vdn_freileitungwert(E_VDN_FREILEITUNG_SKL, 40);
    n->addiere_vdn_kabelisolierungwert(E_VDN_KABEL_PAPIER, 3.25);
    n->addiere_vdn_stationstypwert(E_VDN_ST_MAST, 8);
    // Set but not written: customer version 11 in 2014 is no combination that brings out
    // Kundenstationen, not even in the full form.
    n->addiere_vdn_stationstypwert(E_VDN_ST_KUNDENSTATIONEN, 3);
    n->addiere_vdn_feldwert(1, E_VDN_ST_MAST, 8);
    n->addiere_vdn_stationstypwert(E_VDN_ST_SA_GASISOLIERT, 1);
    n->addiere_vdn_leistungsschalterwert(E_VDN_LS_LEISTUNGSSCHALTER, 12);
    n->addiere_vdn_trennschalterwert(E_VDN_TRENN_TRENNSCHALTER, 30);
    n->addiere_vdn_transformatorwert(E_VDN_TRAFO_NETZTRANSFORMATOREN, 20);
    // Written here as Ortsnetztransformatoren_Bemessungsscheinleistung, whereas the schema OB test
    // gets the same record value as Netztransformatoren_Bemessungsscheinleistung. The element name
    // depends on the schema.
    n->addiere_vdn_scheinleistungwert(E_VDN_SL_NETZTRAFOS, 12.6);
    n->addiere_vdn_scheinleistungwert(E_VDN_SL_KUNDENTRAFOS, 2);
    n->addiere_vdn_scheinleistungwert(E_VDN_SL_WEITERVERTEILER, 1.5);

    EXPECT_EQ(xml(n, true, false),
              "<Netz>\n"
              "  <Allgemeine_Angaben>\n"
              "    <Netzbetreibernummer>1234</Netzbetreibernummer>\n"
              "    <Netzbetreibername>Stadtwerke Nord</Netzbetreibername>\n"
              "    <Netzgebietsnummer>1</Netzgebietsnummer>\n"
              "    <BNANetzbetreibernummer>10001</BNANetzbetreibernummer>\n"
              "    <Netznummer>M2</Netznummer>\n"
              "    <Nennspannung>10,000</Nennspannung>\n"
              "    <Spannungsgruppe text=\"10 kV\">1</Spannungsgruppe>\n"
              "    <Netzart text=\"Kabelnetz\">3</Netzart>\n"
              "    <Erfassungsmodus>B</Erfassungsmodus>\n"
              "    <DatenbankID>42</DatenbankID>\n"
              "    <Userersteaenderung>anna</Userersteaenderung>\n"
              "    <Zeitersteaenderung>01.02.2014 08:30:00</Zeitersteaenderung>\n"
              "    <Userletzteaenderung>bert</Userletzteaenderung>\n"
              "    <Zeitletzteaenderung>03.04.2014 09:15:30</Zeitletzteaenderung>\n"
              "    <Netzname>Mitte</Netzname>\n"
              "    <Betriebsstuetzpunkt>Nord</Betriebsstuetzpunkt>\n"
              "    <Sternpunktbehandlung text=\"kompensiert\">2</Sternpunktbehandlung>\n"
              "    <ES_Erfassung text=\"\">2</ES_Erfassung>\n"
              "    <Anzahl_Netze>1</Anzahl_Netze>\n"
              "    <Letztverbraucher>2500</Letztverbraucher>\n"
              "  </Allgemeine_Angaben>\n"
              "  <Freileitungen_Kabel>\n"
              "    <SKL_Freileitung label=\"Stromkreislänge Freileitungen\">40,000</SKL_Freileitung>\n"
              "    <SKL_Kabel_papierisoliert label=\"Papierisoliertes Kabel\">3,250</SKL_Kabel_papierisoliert>\n"
              "  </Freileitungen_Kabel>\n"
              "  <Ortsnetzstationen>\n"
              "    <Maststationen label=\"Mast\">8</Maststationen>\n"
              "    <Felder_Maststationen>8</Felder_Maststationen>\n"
              "  </Ortsnetzstationen>\n"
              "  <Umspannwerke>\n"
              "    <SA_gasisoliert label=\"Gasisoliert\">1</SA_gasisoliert>\n"
              "  </Umspannwerke>\n"
              "  <Schaltgeraete>\n"
              "    <Leistungsschalter>12</Leistungsschalter>\n"
              "    <Trenn_Lasttrennschalter>30</Trenn_Lasttrennschalter>\n"
              "  </Schaltgeraete>\n"
              "  <Transformatoren>\n"
              "    <Netztransformatoren>20</Netztransformatoren>\n"
              "    <Ortsnetztransformatoren_Bemessungsscheinleistung>12,600</Ortsnetztransformatoren_Bemessungsscheinleistung>\n"
              "    <Letztverbrauchertransformatoren_Bemessungsscheinleistung>2,000</Letztverbrauchertransformatoren_Bemessungsscheinleistung>\n"
              "    <Weiterverteiler_Bemessungsscheinleistung>1,500</Weiterverteiler_Bemessungsscheinleistung>\n"
              "  </Transformatoren>\n"
              "  <Bemerkungen>\n"
              "    <item>Zeile a</item>\n"
              "    <item>Zeile b</item>\n"
              "  </Bemerkungen>\n"
              "</Netz>\n");
}

// ---- virtual networks ----

TEST_F(NetzXml, VirtuellesNetzNurImVollformatUndMitMutter)
{
    auto mutter = netz(schluessel(1, "1234", "M2", 2014), E_SCHEMA_FNN_B);
    auto v = std::make_shared<CGGDatensatzVirtuell>();
    // The virtual network takes over the whole key and differs only in its number, so V7 and the
    // M2 of its parent can be told apart in the output.
    v->schluessel = mutter->schluessel;
    v->schluessel.netz_nr = CQString("V7");
    v->fschema = E_SCHEMA_FNN_B;
    v->setze_beschreibung(CQString("Teilnetz"));

    // Without a parent network nothing is written, even in the full form. After the parent is set,
    // the standard form still stays empty, so both conditions are needed.
    EXPECT_EQ(xml(v, true, false), "");
    v->setze_mutternetz(mutter);
    EXPECT_EQ(xml(v, false, true), "");
    // Netznummer is the parent's M2, while the record's own number and description go into the two
    // elements ending in _virtuell. The element is flat, without the blocks of an ordinary
    // network.
    EXPECT_EQ(xml(v, true, false),
              "<Virtuelles_Netz>\n"
              "  <Netzbetreibernummer>1234</Netzbetreibernummer>\n"
              "  <Netzbetreibername>1234</Netzbetreibername>\n"
              "  <Netznummer>M2</Netznummer>\n"
              "  <Spannungsgruppe>1</Spannungsgruppe>\n"
              "  <Netzart>3</Netzart>\n"
              "  <Sternpunktbehandlung>2</Sternpunktbehandlung>\n"
              "  <ES_Erfassung>2</ES_Erfassung>\n"
              "  <Netznummer_virtuell>V7</Netznummer_virtuell>\n"
              "  <Netzname_virtuell>Teilnetz</Netzname_virtuell>\n"
              "</Virtuelles_Netz>\n");

    // Schema A has no star point and no earth-fault capture, and this holds for virtual networks
    // as well.
    v->fschema = E_SCHEMA_FNN_A;
    const std::string a = xml(v, true, false);
    EXPECT_TRUE(hat(a, "Netznummer_virtuell"));
    EXPECT_FALSE(hat(a, "Sternpunktbehandlung"));
    EXPECT_FALSE(hat(a, "ES_Erfassung"));
}

TEST_F(NetzXml, BasisdatensatzOhneWerteUndFehlenderSchreiberSchreibenNichts)
{
    auto basis = std::make_shared<CGGDatensatzBasis>();
    basis->schluessel = schluessel(1, "1234", "M2", 2014);
    basis->fschema = E_SCHEMA_FNN_B;
    // A base record has a key and a schema but no values, and it is expected to give no element at
    // all.
    EXPECT_EQ(xml(basis, true, false), "");
    EXPECT_EQ(xml(nullptr, true, false), "");
    // Confirms that the writers from the two calls above are gone. Were one still current, the
    // next line would not test the case without a writer.
    ASSERT_EQ(CXmlSchreiber::gib_aktuellen(), nullptr);
    // Having no writer is not treated as an error: the function returns true and does nothing.
    EXPECT_TRUE(schreibe_netz_xml(netz(schluessel(1, "1", "1", 2014), E_SCHEMA_FNN_B), true));
}

// ---- missing values ----

TEST_F(NetzXml, LeereWerteJeNachSchalter)
{
    // One value is tried as a decimal and as an integer, because the two decide separately whether
    // it is missing. An empty string as the expected line means the element must be absent.
    struct Fall {
        double wert;
        bool leer;
        const char* nennspannung;     // decimal; null: not checked
        const char* hausanschluesse;  // integer
    };
    // Integers are cut towards zero: 5.7 gives 5 and -3.9 gives -3, not -4. So 0.4 is a valid
    // decimal, 0,400, but becomes 0 and thus missing as an integer.
    const Fall faelle[] = {
        {5.7, true, "<Nennspannung>5,700</Nennspannung>", "<Hausanschluesse>5</Hausanschluesse>"},
        {5.7, false, "<Nennspannung>5,700</Nennspannung>", "<Hausanschluesse>5</Hausanschluesse>"},
        {0.0, true, "<Nennspannung></Nennspannung>", "<Hausanschluesse></Hausanschluesse>"},
        {0.0, false, "", ""},
        {NG, true, "<Nennspannung></Nennspannung>", "<Hausanschluesse></Hausanschluesse>"},
        {NG, false, "", ""},
        // Truncated to 0, so no value as an integer.
        {0.4, true, "<Nennspannung>0,400</Nennspannung>", "<Hausanschluesse></Hausanschluesse>"},
        {0.4, false, "<Nennspannung>0,400</Nennspannung>", ""},
        // Beyond int: no value, not a wrapped number.
        {1e12, false, nullptr, ""},
        {-3.9, false, "<Nennspannung>-3,900</Nennspannung>", "<Hausanschluesse>-3</Hausanschluesse>"},
    };
    for (const Fall& f : faelle) {
        auto n = netz(schluessel(0, "1234", "N1", 2010), E_SCHEMA_FNN_A);
        n->addiere_vdn_netzwert(E_VDN_NETZ_NENNSPANNUNG, f.wert);
        n->addiere_vdn_netzwert(E_VDN_NETZ_HAUSANSCHLUESSE, f.wert);
        const std::string text = xml(n, false, f.leer);
        // The null pointer marks a case left unchecked. It must not reach the comparison, since
        // comparing a std::string with a null const char* is undefined.
        if (f.nennspannung) {
            EXPECT_EQ(zeile(text, "Nennspannung"), f.nennspannung) << f.wert << " " << f.leer;
        }
        EXPECT_EQ(zeile(text, "Hausanschluesse"), f.hausanschluesse) << f.wert << " " << f.leer;
    }
}

TEST_F(NetzXml, ZahlenUnabhaengigVomGebietsschema)
{
    // A default-constructed QLocale takes on the current default, which is put back below.
    const QLocale qt_vorher;
    // Copied into a string because a later setlocale call may overwrite the buffer behind the
    // returned pointer.
    const std::string c_vorher = setlocale(LC_NUMERIC, nullptr);
    // The condition already switches the C locale when it succeeds. On failure setlocale changes
    // nothing, and QLocale has not been touched yet, so the skip needs no restoring.
    if (!setlocale(LC_NUMERIC, "de_DE.utf8")) GTEST_SKIP() << "no German locale";
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto n = netz(schluessel(0, "1234", "N1", 2010), E_SCHEMA_FNN_A);
    n->addiere_vdn_netzwert(E_VDN_NETZ_NENNSPANNUNG, 1234.5);
    n->addiere_vdn_netzwert(E_VDN_NETZ_HAUSANSCHLUESSE, 1234567);
    const std::string text = xml(n, false, true);
    // Both locales apply to the whole process, so they are put back as soon as the text is there
    // and before any check.
    setlocale(LC_NUMERIC, c_vorher.c_str());
    QLocale::setDefault(qt_vorher);
    // A German locale would group thousands with dots. The expected 1234,500 and 1234567 show that
    // the comma is part of the format and that no grouping slips in.
    EXPECT_EQ(zeile(text, "Nennspannung"), "<Nennspannung>1234,500</Nennspannung>");
    EXPECT_EQ(zeile(text, "Hausanschluesse"), "<Hausanschluesse>1234567</Hausanschluesse>");
}

// ---- gates by year, customer version, schema and form ----

TEST_F(NetzXml, JahresUndKundenversionsSchranken)
{
    // A row asks whether one element is present for a given schema, voltage group (spg), year,
    // customer version (kv) and form; da holds the expected answer.
    struct Fall {
        uint32_t schema;
        int spg;
        uint32_t jahr;
        unsigned kv;
        bool voll;
        const char* element;
        bool da;
    };
    // Many rows form pairs that differ in one input and so pin the exact limit:
    // Letztverbraucher_Weiterverteiler is absent in 2012 and present in 2013. A customer version
    // can open a gate early: NS-Verteiler starts in 2006, but version 23 has it in 2005. When a
    // gate moves, change both rows of its pair.
    const Fall faelle[] = {
        {E_SCHEMA_FNN_A, 0, 2008, 0, false, "Netzgebietsnummer", false},
        {E_SCHEMA_FNN_A, 0, 2009, 0, false, "Netzgebietsnummer", true},
        {E_SCHEMA_FNN_A, 0, 2008, 0, true, "Netzgebietsnummer", true},
        {E_SCHEMA_FNN_A, 0, 2008, 0, false, "BNANetzbetreibernummer", false},
        // Schema A, low voltage: rule 2006 decides between the customer kinds.
        {E_SCHEMA_FNN_A, 0, 2005, 0, false, "Netzkunden", true},
        {E_SCHEMA_FNN_A, 0, 2005, 0, false, "NS-Verteiler", false},
        {E_SCHEMA_FNN_A, 0, 2006, 0, false, "Netzkunden", false},
        {E_SCHEMA_FNN_A, 0, 2006, 0, false, "NS-Verteiler", true},
        {E_SCHEMA_FNN_A, 0, 2005, 23, false, "NS-Verteiler", true},
        {E_SCHEMA_FNN_A, 0, 2012, 0, false, "Letztverbraucher_Weiterverteiler", false},
        {E_SCHEMA_FNN_A, 0, 2013, 0, false, "Letztverbraucher_Weiterverteiler", true},
        {E_SCHEMA_FNN_A, 0, 2012, 1, false, "Letztverbraucher_Weiterverteiler", false},
        {E_SCHEMA_FNN_A, 0, 2012, 1, true, "Letztverbraucher_Weiterverteiler", true},
        {E_SCHEMA_FNN_A, 0, 2012, 0, true, "Letztverbraucher_Weiterverteiler", false},
        {E_SCHEMA_FNN_A, 0, 2012, 0, false, "Felder_Umspannwerke-Schaltstationen", false},
        {E_SCHEMA_FNN_A, 1, 2012, 0, false, "Felder_Umspannwerke-Schaltstationen", true},
        // Schema A, medium voltage.
        {E_SCHEMA_FNN_A, 1, 2012, 0, true, "Letztverbraucher", false},
        {E_SCHEMA_FNN_A, 1, 2012, 0, false, "Ortsnetztransformatoren_Bemessungsscheinleistung", true},
        {E_SCHEMA_FNN_A, 1, 2012, 0, false, "Netzkuppeltransformatoren_Bemessungsscheinleistung", false},
        {E_SCHEMA_FNN_A, 4, 2005, 0, false, "Netztransformatoren_Bemessungsscheinleistung", true},
        {E_SCHEMA_FNN_A, 4, 2012, 0, false, "Ortsnetztransformatoren_Bemessungsscheinleistung", true},
        {E_SCHEMA_FNN_A, 4, 2012, 19, false, "Netzkuppeltransformatoren_Bemessungsscheinleistung", true},
        {E_SCHEMA_FNN_A, 1, 2012, 0, false, "Weiterverteiler_Bemessungsscheinleistung", false},
        {E_SCHEMA_FNN_A, 1, 2013, 0, false, "Weiterverteiler_Bemessungsscheinleistung", true},
        {E_SCHEMA_FNN_A, 1, 2012, 1, true, "Weiterverteiler_Bemessungsscheinleistung", true},
        {E_SCHEMA_FNN_A, 1, 2012, 3, true, "Kundenstationen", true},
        {E_SCHEMA_FNN_A, 1, 2012, 0, true, "Kundenstationen", false},
        {E_SCHEMA_FNN_A, 1, 2012, 3, false, "Kundenstationen", false},
        {E_SCHEMA_OE_A, 1, 2012, 0, false, "Netztransformatoren_Bemessungsscheinleistung_220", true},
        {E_SCHEMA_FNN_A, 1, 2012, 0, false, "Netztransformatoren_Bemessungsscheinleistung_220", false},
        // Schema B and its Austrian variant.
        {E_SCHEMA_FNN_B, 1, 2023, 0, false, "Ortsnetzstationen_fernsteuerbar", false},
        {E_SCHEMA_FNN_B, 1, 2024, 0, false, "Ortsnetzstationen_fernsteuerbar", true},
        {E_SCHEMA_FNN_B, 1, 2023, 23, false, "Ortsnetzstationen_fernsteuerbar", true},
        {E_SCHEMA_OE_B, 1, 2024, 0, false, "Ortsnetzstationen_fernsteuerbar", false},
        {E_SCHEMA_FNN_B, 1, 2020, 1, false, "Trenn_Trennschalter", false},
        {E_SCHEMA_FNN_B, 1, 2020, 23, false, "Trenn_Trennschalter", true},
        {E_SCHEMA_FNN_B, 1, 2020, 0, true, "Kundenstationen", false},
        {E_SCHEMA_FNN_B, 1, 2020, 2, true, "Kundenstationen", true},
        {E_SCHEMA_FNN_B, 1, 2005, 0, true, "Kundenstationen", true},
        {E_SCHEMA_FNN_B, 1, 2005, 0, false, "Kundenstationen", false},
        {E_SCHEMA_FNN_B, 1, 2020, 0, false, "Netzkunden", false},
        {E_SCHEMA_OE_B, 1, 2020, 0, false, "Netzkunden", true},
        {E_SCHEMA_FNN_B, 1, 2020, 0, true, "Letztverbraucher", true},
        {E_SCHEMA_FNN_B, 1, 2005, 0, true, "Netzkunden", true},
        {E_SCHEMA_FNN_B, 1, 2020, 0, true, "Uebertragene_Energie", false},
        {E_SCHEMA_OE_B, 1, 2020, 0, true, "Uebertragene_Energie", true},
        {E_SCHEMA_FNN_B, 1, 2020, 3, true, "Kundentransformatoren", true},
        {E_SCHEMA_FNN_B, 1, 2020, 3, false, "Kundentransformatoren", false},
        {E_SCHEMA_FNN_B, 1, 2005, 0, false, "Kundentransformatoren", true},
        {E_SCHEMA_FNN_B, 1, 2012, 0, false, "Weiterverteiler_Bemessungsscheinleistung", false},
        {E_SCHEMA_FNN_B, 1, 2013, 0, false, "Weiterverteiler_Bemessungsscheinleistung", true},
        {E_SCHEMA_FNN_B, 1, 2012, 1, true, "Weiterverteiler_Bemessungsscheinleistung", true},
        {E_SCHEMA_FNN_B, 1, 2020, 0, false, "Sonstige_Netzkuppeltransformatoren_Bemessungsscheinleistung", false},
        {E_SCHEMA_FNN_B, 5, 2020, 0, false, "Sonstige_Netzkuppeltransformatoren_Bemessungsscheinleistung", true},
        {E_SCHEMA_FNN_B, 1, 2020, 0, true, "Sonstige_Netzkuppeltransformatoren_Bemessungsscheinleistung", true},
        {E_SCHEMA_OE_B, 1, 2020, 0, false, "Netztransformatoren_Bemessungsscheinleistung_04", true},
        {E_SCHEMA_FNN_B, 1, 2020, 0, false, "Netztransformatoren_Bemessungsscheinleistung_04", false},
        {E_SCHEMA_FNN_B, 0, 2020, 0, false, "Letztverbraucher_Weiterverteiler", true},
        {E_SCHEMA_FNN_B, 0, 2012, 1, true, "Letztverbraucher_Weiterverteiler", false},
        {E_SCHEMA_FNN_B, 1, 2020, 0, false, "Hausanschluesse", false},
        // Customer fields of the full form.
        {E_SCHEMA_FNN_B, 1, 2020, 11, true, "Betriebsstuetzpunkt", true},
        {E_SCHEMA_FNN_B, 1, 2020, 11, true, "Email", false},
        {E_SCHEMA_FNN_B, 1, 2020, 24, true, "Email", true},
        {E_SCHEMA_FNN_B, 1, 2020, 24, true, "Betriebsstuetzpunkt", false},
        {E_SCHEMA_FNN_B, 1, 2020, 24, false, "Email", false},
    };
    for (const Fall& f : faelle) {
        kunde(f.kv);
        auto n = netz(schluessel(f.spg, "1234", "N1", f.jahr), f.schema);
        // fuelle() sets only numeric tables, so this text is added by hand. Email is never set;
        // its rows still work because empty values are switched on below.
        n->setze_betriebsstuetzpunkt(CQString("Nord"));
        fuelle(*n);
        // Empty values are always written here, so an absent element means a closed gate and not a
        // missing value.
        const std::string text = xml(n, f.voll, true);
        EXPECT_EQ(hat(text, f.element), f.da) << f.element << " schema " << f.schema << " spg " << f.spg << " "
                                              << f.jahr << " kv " << f.kv << " voll " << f.voll;
    }
}

TEST_F(NetzXml, TrennschalterNachKundenversion)
{
    // Version 23 writes both switch counts separately, 3 and 4. Version 1 has only
    // Trenn_Lasttrennschalter, and that element then carries the 4 of the second value, not the 3
    // and not the sum 7.
    for (unsigned kv : {1u, 23u}) {
        kunde(kv);
        auto n = netz(schluessel(1, "1234", "N1", 2020), E_SCHEMA_FNN_B);
        n->addiere_vdn_trennschalterwert(E_VDN_TRENN_LASTTRENNSCHALTER, 3);
        n->addiere_vdn_trennschalterwert(E_VDN_TRENN_TRENNSCHALTER, 4);
        const std::string text = xml(n, false, true);
        EXPECT_EQ(zeile(text, "Trenn_Lasttrennschalter"),
                  kv == 23 ? "<Trenn_Lasttrennschalter>3</Trenn_Lasttrennschalter>"
                           : "<Trenn_Lasttrennschalter>4</Trenn_Lasttrennschalter>");
        EXPECT_EQ(zeile(text, "Trenn_Trennschalter"), kv == 23 ? "<Trenn_Trennschalter>4</Trenn_Trennschalter>" : "");
    }
}

TEST_F(NetzXml, KuppeltransformatorenUnterDerSummenregel2012)
{
    // The same combination, version 1 and year 2012, as in the customer sum above, here applied to
    // rated power: 40 + 10 = 50 in the standard form. The full form keeps 40 and 10 in separate
    // elements.
    kunde(1);
    auto n = netz(schluessel(5, "1234", "H1", 2012), E_SCHEMA_FNN_B);
    n->addiere_vdn_scheinleistungwert(E_VDN_SL_NETZTRAFOS, 7);
    n->addiere_vdn_scheinleistungwert(E_VDN_SL_NETZKUPPELTRAFOS, 40);
    n->addiere_vdn_scheinleistungwert(E_VDN_SL_WEITERVERTEILER, 10);

    const std::string standard = xml(n, false, true);
    EXPECT_EQ(zeile(standard, "Sonstige_Netzkuppeltransformatoren_Bemessungsscheinleistung"),
              "<Sonstige_Netzkuppeltransformatoren_Bemessungsscheinleistung>50,000"
              "</Sonstige_Netzkuppeltransformatoren_Bemessungsscheinleistung>");
    // Not medium voltage in the standard form: written without value.
    EXPECT_EQ(zeile(standard, "Ortsnetztransformatoren_Bemessungsscheinleistung"),
              "<Ortsnetztransformatoren_Bemessungsscheinleistung></Ortsnetztransformatoren_Bemessungsscheinleistung>");
    EXPECT_FALSE(hat(standard, "Weiterverteiler_Bemessungsscheinleistung"));
    // Labels belong to the full form; the standard form must not contain a single one.
    EXPECT_EQ(standard.find("label="), std::string::npos);

    const std::string voll = xml(n, true, false);
    EXPECT_EQ(zeile(voll, "Sonstige_Netzkuppeltransformatoren_Bemessungsscheinleistung"),
              "<Sonstige_Netzkuppeltransformatoren_Bemessungsscheinleistung>40,000"
              "</Sonstige_Netzkuppeltransformatoren_Bemessungsscheinleistung>");
    EXPECT_EQ(zeile(voll, "Ortsnetztransformatoren_Bemessungsscheinleistung"),
              "<Ortsnetztransformatoren_Bemessungsscheinleistung>7,000</Ortsnetztransformatoren_Bemessungsscheinleistung>");
    EXPECT_EQ(zeile(voll, "Weiterverteiler_Bemessungsscheinleistung"),
              "<Weiterverteiler_Bemessungsscheinleistung>10,000</Weiterverteiler_Bemessungsscheinleistung>");

    // Only the set term counts.
    n->loesche_vdn_scheinleistungwerte();
    n->addiere_vdn_scheinleistungwert(E_VDN_SL_WEITERVERTEILER, 10);
    EXPECT_EQ(zeile(xml(n, false, true), "Sonstige_Netzkuppeltransformatoren_Bemessungsscheinleistung"),
              "<Sonstige_Netzkuppeltransformatoren_Bemessungsscheinleistung>10,000"
              "</Sonstige_Netzkuppeltransformatoren_Bemessungsscheinleistung>");
}

TEST_F(NetzXml, SchemaIErgaenztDieBloecke)
{
    const char* const nur_i[] = {"Endverschluesse", "Muffen", "Ringkabelfelder_sonstige",
                                 "Felder_Ringkabelfelder_sonstige", "Fahrwagenanlage"};
    const char* const bloecke[] = {"<Freileitungen_Kabel>", "<Ortsnetzstationen>", "<Umspannwerke>",
                                   "<Schaltgeraete>", "<Transformatoren>"};
    for (uint32_t schema : {E_SCHEMA_FNN_B, E_SCHEMA_I}) {
        auto n = netz(schluessel(1, "1234", "N1", 2020), schema);
        fuelle(*n);
        const std::string text = xml(n, false, true);
        for (const char* e : nur_i) EXPECT_EQ(hat(text, e), schema == E_SCHEMA_I) << e;
        EXPECT_FALSE(hat(text, "Netzdaten_A"));
        EXPECT_FALSE(hat(text, "Komponenten"));
        // Checks the order of the blocks: the search position starts at the end of the general
        // part, and each block has to begin after the one before it.
        size_t stelle = text.find("</Allgemeine_Angaben>");
        for (const char* b : bloecke) {
            // The line break and exactly two blanks restrict the match to block level, since a
            // name such as Ortsnetzstationen can also be a value deeper in the text.
            const size_t neu = text.find(std::string("\n  ") + b);
            // Has to be an ASSERT: npos is the largest size_t, so a missing block would otherwise
            // pass the comparison below.
            ASSERT_NE(neu, std::string::npos) << b;
            EXPECT_GT(neu, stelle) << b;
            stelle = neu;
        }
    }
}

TEST_F(NetzXml, IndustrienetzImVollformatDesSchemasI)
{
    struct Fall {
        double wert;
        const char* zeile;
    };
    // Only 1 and 2 have a text and are written. Any other value tried here, 3 or NG, leaves the
    // element out instead of writing it without a text.
    const Fall faelle[] = {
        {1, "<Industrienetz text=\"Reines Industrienetz\">1</Industrienetz>"},
        {2, "<Industrienetz text=\"Industrienetz und Öffentliches Netz\">2</Industrienetz>"},
        {3, ""},
        {NG, ""},
    };
    for (const Fall& f : faelle) {
        auto n = netz(schluessel(1, "1234", "N1", 2020), E_SCHEMA_I);
        n->addiere_vdn_netzwert(E_VDN_NETZ_INDUSTRIENETZ, f.wert);
        EXPECT_EQ(zeile(xml(n, true, false), "Industrienetz"), f.zeile) << f.wert;
        // Empty values are switched on, so the missing element proves that the standard form does
        // not know it at all.
        EXPECT_FALSE(hat(xml(n, false, true), "Industrienetz"));
    }
}

// ---- remarks, components, feeding network, site ----

TEST_F(NetzXml, BemerkungenJeZeileEinItem)
{
    // CRLF, LFCR, a single CR and a single LF all separate lines, and empty lines produce no item,
    // including those at the start or end. The three inputs mix these cases and must give the same
    // three items.
    for (const char* text : {"a\r\n\r\nb\nc", "a\n\rb\rc\n", "\r\na\n\nb\r\rc"}) {
        auto n = netz(schluessel(1, "1234", "N1", 2020), E_SCHEMA_FNN_B);
        n->setze_kommentar(CQString(text));
        const std::string x = xml(n, true, false);
        const size_t anfang = x.find("  <Bemerkungen>\n");
        ASSERT_NE(anfang, std::string::npos) << text;
        // Comparing up to the end of the text also pins the remarks as the last block before the
        // closing tag.
        EXPECT_EQ(x.substr(anfang),
                  "  <Bemerkungen>\n"
                  "    <item>a</item>\n"
                  "    <item>b</item>\n"
                  "    <item>c</item>\n"
                  "  </Bemerkungen>\n"
                  "</Netz>\n");
    }
    auto ohne = netz(schluessel(1, "1234", "N1", 2020), E_SCHEMA_FNN_B);
    EXPECT_FALSE(hat(xml(ohne, true, false), "Bemerkungen"));
}

TEST_F(NetzXml, KomponentenNurMitFuenfzehnEintraegen)
{
    CDBDatenstruktur struktur(CQString(), CQString(), nullptr);
    CDBTabelle* t = struktur.neue_tabelle(27, CQString("netz_komponenten"));
    t->neue_spalte(1, CQString("id"));
    t->setze_datentyp(1, QStringLiteral("r"));
    t->neue_spalte(2, CQString("text"));
    t->setze_datentyp(2, QStringLiteral("s"));
    t->neue_spalte(3, CQString("netz"));
    t->setze_datentyp(3, QStringLiteral("g"));
    // One integer column more than needed, to show that the list stops at 15. The three columns
    // before it have other type codes and must not turn into element names.
    for (unsigned i = 1; i <= 16; ++i) {
        t->neue_spalte(10 + i, CQString("k"));
        t->setze_datentyp(10 + i, QStringLiteral("i"));
        t->setze_spaltenname(10 + i, CQString(QStringLiteral("k%1").arg(i)));
    }
    const std::vector<CQString> namen = gib_komponenten_elementnamen(&struktur);
    // An ASSERT, because front() and back() below are undefined on an empty vector.
    ASSERT_EQ(namen.size(), 15u);
    EXPECT_EQ(namen.front(), QStringLiteral("k1"));
    EXPECT_EQ(namen.back(), QStringLiteral("k15"));
    // A missing description and one without the table both give an empty list instead of an error,
    // so the block can then be written without content.
    EXPECT_TRUE(gib_komponenten_elementnamen(nullptr).empty());
    CDBDatenstruktur leer(CQString(), CQString(), nullptr);
    EXPECT_TRUE(gib_komponenten_elementnamen(&leer).empty());

    SNetzXmlDienste d;
    d.datenstruktur = [&struktur] { return &struktur; };
    setze_netzxml_dienste(d);
    auto n = netz(schluessel(1, "1234", "N1", 2020), E_SCHEMA_OE_B);
    // One entry short of 15, although every count is set. Such a list is not matched to the names
    // in part; the full form leaves the block empty.
    n->fkomponenten = std::vector<int32_t>(14, 3);
    // The full form takes the record's own list.
    std::string x = xml(n, true, false);
    EXPECT_NE(x.find("  <Komponenten>\n  </Komponenten>\n"), std::string::npos);
    // The standard form the summed list, padded to 15 zeros.
    x = xml(n, false, true);
    EXPECT_EQ(zeile(x, "k1"), "<k1></k1>");
    EXPECT_EQ(zeile(x, "k15"), "<k15></k15>");
    EXPECT_FALSE(hat(x, "k16"));
    // With exactly 15 entries the full form writes the record's own counts, and the sixteenth
    // column still has no effect.
    n->fkomponenten = std::vector<int32_t>(15, 3);
    x = xml(n, true, false);
    EXPECT_EQ(zeile(x, "k15"), "<k15>3</k15>");
    EXPECT_FALSE(hat(x, "k16"));
    // Schemas outside the Austrian ones have none.
    n->fschema = E_SCHEMA_FNN_B;
    EXPECT_FALSE(hat(xml(n, true, false), "Komponenten"));
}

TEST_F(NetzXml, EinspeisendesNetzImVollformatDesSchemasOA)
{
    auto n = netz(schluessel(0, "1234", "N1", 2015), E_SCHEMA_OE_A);
    EXPECT_FALSE(hat(xml(n, true, false), "Einspeisendes_Netz"));  // no voltage group in the key

    n->fkeyeinspeisenetz = schluessel(1, "1234", "M1", 2015);
    // The key alone is enough for this block. Only the name needs the record itself; if that is
    // not found, a fixed text takes its place and the other elements still come from the key.
    const std::string erwartet_ohne =
        "    <Einspeisendes_Netz>\n"
        "      <Einsp_Name>- nicht gefunden -</Einsp_Name>\n"
        "      <Jahr>2015</Jahr>\n"
        "      <Netzbetreibernummer>1234</Netzbetreibernummer>\n"
        "      <Netznummer>M1</Netznummer>\n"
        "      <Spannungsgruppe>1</Spannungsgruppe>\n"
        "      <Netzart>3</Netzart>\n"
        "      <Sternpunktbehandlung>2</Sternpunktbehandlung>\n"
        "      <ES_Erfassung>2</ES_Erfassung>\n"
        "    </Einspeisendes_Netz>\n";
    EXPECT_NE(xml(n, true, false).find(erwartet_ohne), std::string::npos);
    EXPECT_FALSE(hat(xml(n, false, true), "Einspeisendes_Netz"));

    // Loading the record is not enough to find it: the next write still reports it as not found
    // until aktualisiere_felder() has renewed the index.
    auto mutter = netz_test::geladen(schluessel(1, "1234", "M1", 2015), E_SCHEMA_OE_B);
    mutter->setze_beschreibung(CQString("Haupt"));
    const std::string name = "<Einsp_Name>" + mutter->gib_nr_anzeigetext(4, true).toStdString() + "</Einsp_Name>";
    // Found through the collection's key index.
    EXPECT_NE(xml(n, true, false).find("<Einsp_Name>- nicht gefunden -</Einsp_Name>"), std::string::npos);
    CGGDatensaetze::aktualisiere_felder();
    EXPECT_NE(xml(n, true, false).find(name), std::string::npos);

    // A client asks the server; without the service it finds nothing.
    CSessionVars::gib_instanz().setze_modus_wert(2);
    EXPECT_NE(xml(n, true, false).find("<Einsp_Name>- nicht gefunden -</Einsp_Name>"), std::string::npos);
    // The service records the key it is asked for and returns the loaded record. Both are captured
    // by reference and so have to live until the last write.
    SNetzServerDienste d;
    CSchluessel gefragt;
    d.hole_netz_via_schluessel = [&](const CSchluessel& s) {
        gefragt = s;
        return mutter;
    };
    setze_netz_server_dienste(d);
    // Built again after the change of mode, so that expected and written name come from the same
    // session state.
    const std::string name_client =
        "<Einsp_Name>" + mutter->gib_nr_anzeigetext(4, true).toStdString() + "</Einsp_Name>";
    EXPECT_NE(xml(n, true, false).find(name_client), std::string::npos);
    // The server has to be asked with the unchanged feeding-network key, not with the key of the
    // record being written.
    EXPECT_EQ(gefragt, n->fkeyeinspeisenetz);
}

TEST_F(NetzXml, RegionUndStandortImVollformat)
{
    // Only the addresses matter: the services below ignore their arguments and return fixed texts.
    // Eight-byte alignment lets both halves serve as addresses of objects, one for the site and
    // one for the region.
    alignas(8) static char platz[16];
    SStandortDienste d;
    d.standortname = [](const CStandort&) { return CQString("Standort Eins"); };
    d.standortkey = [](const CStandort&) { return CQString("S1"); };
    d.region = [](const CStandort&) { return reinterpret_cast<CRegion*>(platz + 8); };
    d.regionname = [](const CRegion&) { return CQString("Region Ost"); };
    d.regionkey = [](const CRegion&) { return CQString("R9"); };
    setze_standort_dienste(d);
    auto n = netz(schluessel(1, "1234", "N1", 2020), E_SCHEMA_FNN_B);
    n->setze_standort(reinterpret_cast<CStandort*>(platz));

    // Returns only the text ahead of Netzgebietsnummer, which pins the place of site and region as
    // well as their content. The full form runs without empty values, the standard form with them.
    const auto vor_gebiet = [&](bool voll) {
        const std::string x = xml(n, voll, !voll);
        return x.substr(0, x.find("<Netzgebietsnummer>"));
    };
    EXPECT_EQ(vor_gebiet(true).find("Standort"), std::string::npos);
    // Setting 1 writes the site only, setting 2 writes the region ahead of the site. Before either
    // is set neither appears, although the record already has a site.
    setze_standort_region_verwendung(1);
    EXPECT_NE(vor_gebiet(true).find("    <Standortkennung>S1</Standortkennung>\n"
                                    "    <Standortname>Standort Eins</Standortname>\n"),
              std::string::npos);
    EXPECT_EQ(vor_gebiet(true).find("Region"), std::string::npos);
    EXPECT_EQ(vor_gebiet(false).find("Standort"), std::string::npos);
    setze_standort_region_verwendung(2);
    EXPECT_NE(vor_gebiet(true).find("    <Regionkennung>R9</Regionkennung>\n"
                                    "    <Regionname>Region Ost</Regionname>\n"
                                    "    <Standortkennung>S1</Standortkennung>\n"
                                    "    <Standortname>Standort Eins</Standortname>\n"),
              std::string::npos);
}

// ---- failures ----

TEST_F(NetzXml, FehlerDerCodeumsetzung)
{
    auto n = netz(schluessel(1, "1234", "N1", 2020), E_SCHEMA_FNN_B);
    // A star point outside the known values is an error, but only where it is written: the same
    // record passes under schema A, which omits it.
    n->schluessel.sternpunkt = static_cast<ESternpunkt>(5);
    EXPECT_THROW(xml(n, false, true), CFehler);
    // Schema A does not write the star point.
    n->fschema = E_SCHEMA_FNN_A;
    EXPECT_NO_THROW(xml(n, false, true));

    // Makes the star point valid again, so the exception expected next can only come from the
    // unknown schema.
    n->schluessel.sternpunkt = E_STERNPUNKT_KOMPENSIERT;
    n->fschema = 7;
    // Caught by hand and not with EXPECT_THROW, because type, method name and text of the
    // exception are part of what is checked.
    try {
        xml(n, true, false);
        ADD_FAILURE() << "no exception";
    } catch (const CQFehler& f) {
        EXPECT_EQ(f.gib_typ(), 1);
        EXPECT_EQ(f.gib_methode(), QStringLiteral("gib_erfassungsmodus"));
        EXPECT_EQ(f.gib_text(), QStringLiteral("Fehlerhafter EModus für Erfassungsmodus!"));
    }

    // An unknown voltage group, network type or earth-fault capture.
    n->fschema = E_SCHEMA_FNN_B;
    // Unknown codes are not handled alike. Voltage group and network type lose their element,
    // earth-fault capture is written as "?", and only the star point throws.
    n->schluessel.spgruppe = static_cast<ESpannungsgruppe>(9);
    n->schluessel.netzart = static_cast<ENetzart>(7);
    n->schluessel.erdschluss = static_cast<EErdschlusserfassung>(8);
    const std::string x = xml(n, false, true);
    EXPECT_FALSE(hat(x, "Spannungsgruppe"));
    EXPECT_FALSE(hat(x, "Netzart"));
    EXPECT_EQ(zeile(x, "ES_Erfassung"), "<ES_Erfassung>?</ES_Erfassung>");
}

// ---- labels ----

TEST_F(NetzXml, LabelTexte)
{
    // Built-in texts, read before the test replaces a catalogue. The number is a table key and not
    // an index starting at 0 for each kind.
    EXPECT_EQ(gib_leitungs_label(9), QStringLiteral("Stromkreislänge Freileitungen"));
    EXPECT_EQ(gib_leitungs_label(14), QStringLiteral("ÖL Kabel"));
    EXPECT_EQ(gib_leitungs_label(18), QStringLiteral("Sonstige Kabel"));
    EXPECT_EQ(gib_stations_label(0), QStringLiteral("Sonstige"));
    EXPECT_EQ(gib_stations_label(10), QStringLiteral("Gebäude luftisoliert"));
    EXPECT_EQ(gib_stations_label(26), QStringLiteral("Ortsnetzstationen fernsteuerbar"));

    // Two entries are enough to tell the sources apart: 6 comes from the catalogue straight away,
    // while 13 keeps its built-in text until the customer version is 23.
    KatalogEintraege fo("Fehlerort_B", {{"13", "Kompakt (Katalog)"}, {"6", "Typ sechs"}});
    EXPECT_EQ(gib_stations_label(6), QStringLiteral("Typ sechs"));
    EXPECT_EQ(gib_stations_label(13), QStringLiteral("Kompakt luftisoliert"));
    kunde(23);
    EXPECT_EQ(gib_stations_label(13), QStringLiteral("Kompakt (Katalog)"));
    // Under version 23 a number looked up in the catalogue but not found there gives "?", as 15
    // does here and 12 does for the lines. Numbers 20 and 10 keep their fixed texts although the
    // catalogue lacks them.
    EXPECT_EQ(gib_stations_label(15), QStringLiteral("?"));
    EXPECT_EQ(gib_stations_label(20), QStringLiteral("Kundenstationen"));
    EXPECT_EQ(gib_leitungs_label(10), QStringLiteral("Trassenlänge Mehrfachleitung"));
    EXPECT_EQ(gib_leitungs_label(13), QStringLiteral("Kompakt (Katalog)"));
    EXPECT_EQ(gib_leitungs_label(12), QStringLiteral("?"));
}

}  // namespace
