/*
 * Runs complete XML documents from memory through Qt's SAX reader into CXmlParser and checks what
 * the import leaves behind. The first fixture covers networks: a finished network enters the
 * network list and is handed to the import service, which the fixture replaces by a collector. The
 * second covers structure files, whose results are read from CStrukturen. Both also compare the
 * log lines and the static counters of CXmlParser. Log, service and conflict mode are shared by
 * the whole process, so whatever a test sets there has to be undone before the next one.
 */
#include "tests/zevav/model/netzsammlung_testhilfe.h"
#include "tests/zevav/model/struktur_testhilfe.h"

#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/netzliste.h"
#include "zevav/model/xmlparser.h"

#include "foundation/core/sessionvars.h"
#include "users/db/sperrejahre.h"

#include <gtest/gtest.h>

#include <QXmlInputSource>
#include <QXmlSimpleReader>

#include <algorithm>
#include <string>

// Qt marks its SAX classes as deprecated; this silences the warnings for the rest of the file.
QT_WARNING_DISABLE_DEPRECATED

using infobasis_test::Sammler;

namespace {

// The element name as the readers see it.
class Parser : public CXmlParser {
public:
    // Writes the name exactly as given, without lowercasing it, so the tag checks can be called
    // without parsing a document.
    void setze_tag(const char* name) { ftag = CQString(name); }
};

// The parser serves as content handler and error handler at once. The result is false when the
// reader stops on an error, not when a network is skipped.
bool parse(CXmlParser& p, const std::string& xml)
{
    QXmlInputSource quelle;
    quelle.setData(QString::fromStdString(xml));
    QXmlSimpleReader leser;
    leser.setContentHandler(&p);
    leser.setErrorHandler(&p);
    p.bereite_vor(&quelle, CQString());
    const bool ok = leser.parse(&quelle);
    // quelle ends with this function, so the parser is given null in its place before returning.
    p.bereite_vor(nullptr, CQString());
    return ok;
}

class XmlNetzimport : public netz_test::SammlungTest {
protected:
    XmlNetzimport()
    {
        CXmlParser::setze_import_protokoll(&flog);
        // The empty string returned here means that the service accepted the network; a non-empty
        // one is a refusal and its text is logged.
        gib_xml_import_dienste().import_netz = [this](const CNetzZeiger& n) {
            fgesendet.push_back(n);
            return CQString();
        };
        fparser.setze_netzdaten(true);
    }
    ~XmlNetzimport() override
    {
        // The installed function captures this, so it must be gone before the fixture is. The same
        // holds for the log, which is a member too.
        gib_xml_import_dienste() = SXmlImportDienste();
        CXmlParser::setze_import_protokoll(nullptr);
        setze_oesterreich(foesterreich);
    }

    // A network file of the version word with the network elements inside
    // one "Netz".
    bool lies_netz(const char* version, const std::string& innen, const std::string& danach = std::string())
    {
        // The year comes before the networks, which is why the keys built by schluessel() need
        // none. The text in danach follows the closed "Netz" but is still inside "Netzdaten", the
        // place for further or virtual networks.
        return parse(fparser, std::string("<FNN-Daten><Version>") + version +
                                  "</Version><Netzdaten><Berichtsjahr>2016</Berichtsjahr><Netz>" + innen +
                                  "</Netz>" + danach + "</Netzdaten></FNN-Daten>");
    }
    // These four elements complete a key once the file has given the year. The operator number
    // "12" is stored padded to four digits, as "0012".
    static std::string schluessel(const char* nummer = "7")
    {
        return std::string("<Netzbetreibernummer>12</Netzbetreibernummer><Spannungsgruppe>2</Spannungsgruppe>"
                           "<Netzart>1</Netzart><Netznummer>") +
               nummer + "</Netznummer>";
    }
    // Null when nothing or more than one network was sent, or when the one sent is not a
    // CGGDatensatz, so one ASSERT_TRUE covers count and type.
    std::shared_ptr<CGGDatensatz> einziges_netz() const
    {
        if (fgesendet.size() != 1) return nullptr;
        return std::dynamic_pointer_cast<CGGDatensatz>(fgesendet.front());
    }

    Sammler flog;
    Parser fparser;
    std::vector<CNetzZeiger> fgesendet;
    // Initialised before the constructor body runs, so it holds the setting from before the test
    // for the destructor to restore.
    const bool foesterreich = ist_oesterreich();
};

TEST_F(XmlNetzimport, NetzMitWertenWirdGesendet)
{
    ASSERT_TRUE(lies_netz("FNN-2016-01-A",
                          schluessel() +
                              "<Netzname>Nord</Netzname><Userersteaenderung>fremd</Userersteaenderung>"
                              "<Zeitletzteaenderung>01.01.2001 00:00:00</Zeitletzteaenderung>"
                              "<Betriebsstuetzpunkt>B</Betriebsstuetzpunkt><Email>e@x</Email>"
                              "<Nennspannung>20,250</Nennspannung><Letztverbraucher>10</Letztverbraucher>"
                              "<Netzkunden>12</Netzkunden><Skl_Kabel_PE>1.5</Skl_Kabel_PE>"
                              "<Skl_Kabel_PE>2</Skl_Kabel_PE><Ortsnetzstationen>25</Ortsnetzstationen>"
                              "<Summe_Schaltanlagen>2</Summe_Schaltanlagen>"
                              "<Umspannwerke_Schaltstationen>3</Umspannwerke_Schaltstationen>"
                              "<Trenn_Lasttrennschalter>3</Trenn_Lasttrennschalter>"
                              "<Trenn_Trennschalter>4</Trenn_Trennschalter>"
                              "<Felder_Maststationen>6</Felder_Maststationen>"
                              "<Anzahl_Netze>2.0</Anzahl_Netze><Bemerkungen>frei</Bemerkungen>"));
    const auto netz = einziges_netz();
    ASSERT_TRUE(netz);
    EXPECT_EQ(netz->schluessel.evunummer, QStringLiteral("0012"));
    EXPECT_EQ(netz->schluessel.netz_nr, QStringLiteral("7"));
    EXPECT_EQ(netz->schluessel.jahr, 2016u);
    EXPECT_EQ(netz->gib_beschreibung(), QStringLiteral("Nord"));
    // "Betriebsstuetzpunkt" and "Email" fill the same field, and the later element wins: "B" is
    // replaced by "e@x".
    EXPECT_EQ(netz->gib_betriebsstuetzpunkt(), QStringLiteral("e@x"));
    // The stamps are the importing user's, not the file's.
    EXPECT_EQ(netz->gib_userersteaenderung(), gib_infobasis_anwender());
    EXPECT_NE(netz->gib_zeitletzteaenderung().gib_jahr(), 2001);
    // The decimal comma of our own exports, three places: not a group separator.
    EXPECT_EQ(netz->gib_vdn_netzwert(0), 20.25);
    // "Netzkunden" sets this value while "Letztverbraucher" adds to it. Here 10 is read first and
    // then replaced by 12; the next test has the opposite order.
    EXPECT_EQ(netz->gib_vdn_netzwert(2), 12.0);
    // Repeated cable elements are added up: 1.5 + 2 = 3.5.
    EXPECT_EQ(netz->gib_vdn_kabelisolierungwert(1), 3.5);
    EXPECT_EQ(netz->gib_vdn_stationstypwert(17), 25.0);
    // Two different elements share this station type: 2 from "Summe_Schaltanlagen" and 3 from
    // "Umspannwerke_Schaltstationen".
    EXPECT_EQ(netz->gib_vdn_stationstypwert(18), 5.0);
    // Both kinds of switch are summed here, 3 + 4, unless customer version 23 is set.
    EXPECT_EQ(netz->gib_vdn_trennschalterwert(1), 7.0);
    EXPECT_EQ(netz->gib_vdn_feldwert(1, 15), 6.0);
    EXPECT_EQ(netz->gib_vdn_schutzwert(4), 0.0);
    EXPECT_EQ(netz->gib_kommentar(), QStringLiteral("frei"));
    EXPECT_EQ(netz->gib_protokollaktion(), 5);
    EXPECT_EQ(netz->gib_schema(), 0u);
    EXPECT_EQ(CXmlParser::fanz_importiert, 1);
    EXPECT_EQ(CXmlParser::fanz_ueberlesen, 0);
    EXPECT_EQ(flog.zaehle(QStringLiteral("importiert: Netz ")), 1);
    // "Anzahl_Netze" takes whole numbers, so even "2.0" is refused and logged, without stopping
    // the import.
    EXPECT_EQ(flog.zaehle(QStringLiteral("Fehler bei Umwandlung von String in int: 2.0")), 1);
    // The list must hold the very object that was sent, and hold it once.
    EXPECT_EQ(std::count(gib_netzliste().begin(), gib_netzliste().end(), fgesendet.front()), 1);
    EXPECT_FALSE(fparser.gib_netz());
}

TEST_F(XmlNetzimport, ReihenfolgeVonNetzkundenUndLetztverbrauchern)
{
    // The 12 is set first and the 10 is then added, giving 22 where the order of the previous test
    // gave 12.
    ASSERT_TRUE(lies_netz("FNN-2016-01-A",
                          schluessel() + "<Netzkunden>12</Netzkunden><Letztverbraucher>10</Letztverbraucher>"));
    ASSERT_TRUE(einziges_netz());
    EXPECT_EQ(einziges_netz()->gib_vdn_netzwert(2), 22.0);
}

TEST_F(XmlNetzimport, TrennschalterDerKundenversion23)
{
    // This version keeps the two kinds of switch apart, so 3 and 4 land in separate values instead
    // of the sum 7.
    kunde(23);
    ASSERT_TRUE(lies_netz("FNN-2016-01-A", schluessel() + "<Trenn_Lasttrennschalter>3</Trenn_Lasttrennschalter>"
                                                          "<Trenn_Trennschalter>4</Trenn_Trennschalter>"));
    ASSERT_TRUE(einziges_netz());
    EXPECT_EQ(einziges_netz()->gib_vdn_trennschalterwert(0), 3.0);
    EXPECT_EQ(einziges_netz()->gib_vdn_trennschalterwert(1), 4.0);
}

TEST_F(XmlNetzimport, OrtsnetzstationenNachGruppierungOhneWert)
{
    // The same element directly under "Netz" stores 25 in station type 17. Inside the grouping
    // element, which has nothing but white space as its own text, the number must not arrive
    // there.
    ASSERT_TRUE(lies_netz("FNN-2016-01-A", schluessel() + "<Umspannwerke>\n <Ortsnetzstationen>25</Ortsnetzstationen>"
                                                          "</Umspannwerke>"));
    ASSERT_TRUE(einziges_netz());
    EXPECT_NE(einziges_netz()->gib_vdn_stationstypwert(17), 25.0);
}

TEST_F(XmlNetzimport, ErfassungsmodusNachVarianteUndMerkmal)
{
    // The expected modes follow from the version and a marker: the FNN variants start at 0 and the
    // XUEV ones at 2, and a neutral-point treatment of 2 under variant B adds 1, so XUEV gives 2 +
    // 1 = 3. An explicit "Erfassungsmodus" of OB gives 3 even for an FNN file.
    const struct {
        const char* version;
        const char* zusatz;
        bool oesterreich;
        uint32_t schema;
    } faelle[] = {
        {"FNN-2016-01-B", "", false, 0},
        {"FNN-2016-01-B", "<Sternpunktbehandlung>2</Sternpunktbehandlung>", false, 1},
        {"FNN-2016-01-A", "<ES_Erfassung>2</ES_Erfassung>", false, 1},
        {"FNN-2016-01-A", "<ES_Erfassung>2</ES_Erfassung>", true, 3},
        {"XUEV-2015-01-B", "", false, 2},
        {"XUEV-2015-01-B", "<Sternpunktbehandlung>2</Sternpunktbehandlung>", false, 3},
        {"XUEV-2015-01-A", "", false, 2},
        {"FNN-2016-01-A", "", false, 0},
        {"FNN-2016-01-B", "<Erfassungsmodus>OB</Erfassungsmodus>", false, 3},
        // The own format keeps the mode its start gave.
        {"FNN-2016-01-Zel", "", false, 0},
    };
    int n = 0;
    for (const auto& f : faelle) {
        setze_oesterreich(f.oesterreich);
        // Cleared per row because einziges_netz() accepts exactly one entry. The network number
        // also changes with each row, so no row conflicts with a network left in the list by an
        // earlier one.
        fgesendet.clear();
        ASSERT_TRUE(lies_netz(f.version, schluessel(std::to_string(++n).c_str()) + f.zusatz)) << f.version;
        ASSERT_TRUE(einziges_netz()) << f.version << f.zusatz;
        EXPECT_EQ(einziges_netz()->gib_schema(), f.schema) << f.version << f.zusatz << f.oesterreich;
    }
}

TEST_F(XmlNetzimport, UnvollstaendigerSchluesselWirdNichtImportiert)
{
    // Network kind and number are missing. The document still parses, but the network is counted
    // as skipped and must not stay in the list.
    ASSERT_TRUE(lies_netz("FNN-2016-01-A",
                          "<Netzbetreibernummer>12</Netzbetreibernummer><Spannungsgruppe>2</Spannungsgruppe>"));
    EXPECT_TRUE(fgesendet.empty());
    EXPECT_EQ(CXmlParser::fanz_ueberlesen, 1);
    EXPECT_EQ(CXmlParser::fanz_importiert, 0);
    EXPECT_EQ(flog.zaehle(QStringLiteral("Nicht importiert (Unvollst")), 1);
    EXPECT_TRUE(gib_netzliste().empty());
}

// Renaming that finds no free number up to 100 characters skips the
// network: it is neither sent nor counted as imported, and only the stored
// network keeps the key.
TEST_F(XmlNetzimport, UmbenennenOhneFreieNummerUeberliestDasNetz)
{
    ASSERT_TRUE(lies_netz("FNN-2016-01-A", schluessel("4711")));
    ASSERT_EQ(fgesendet.size(), 1u);
    const CNetzZeiger alt = fgesendet.front();
    const CSchluessel k = alt->gib_schluessel_wert();
    // Occupies each name that renaming could try, from "Z4711" with 5 characters to the one with
    // 100, which makes 96 networks. Each round changes a fresh copy, so k keeps the original key
    // for the comparison at the end.
    for (QString nr = QStringLiteral("Z4711"); nr.size() <= 100; nr.prepend(QLatin1Char('Z'))) {
        CSchluessel z = k;
        z.netz_nr = CQString(nr);
        ASSERT_TRUE(CGGDatensaetze::neuesNetz(z));
    }
    const std::size_t netze = gib_netzliste().size();
    // The first import already sent a network and wrote to the log; without clearing both, the
    // checks below would count it too.
    fgesendet.clear();
    flog.zeilen.clear();
    CXmlParser::setze_netz_konflikt_modus(1);
    const bool ok = lies_netz("FNN-2016-01-A", schluessel("4711") + "<Netzname>zweites</Netzname>");
    // The conflict mode is static and is reset before the assertion, so a failed parse cannot
    // carry it into other tests.
    CXmlParser::setze_netz_konflikt_modus(0);
    ASSERT_TRUE(ok);
    EXPECT_TRUE(fgesendet.empty());
    // The first import sent one network, so the 0 here also shows that the counters start anew
    // with each document.
    EXPECT_EQ(CXmlParser::fanz_importiert, 0);
    EXPECT_EQ(CXmlParser::fanz_ueberlesen, 1);
    EXPECT_EQ(CXmlParser::fanz_umbenannt, 0);
    // The text searched for begins after the umlaut, so the check does not depend on how the log
    // writes that letter.
    EXPECT_EQ(flog.zaehle(QStringLiteral("berlesen: bereits vorhanden")), 1);
    EXPECT_EQ(gib_netzliste().size(), netze);
    EXPECT_EQ(std::count_if(gib_netzliste().begin(), gib_netzliste().end(),
                            [&](const CNetzZeiger& n) { return n && n->gib_schluessel_wert() == k; }),
              1);
    ASSERT_TRUE(std::dynamic_pointer_cast<CGGDatensatz>(alt));
    // The stored network came without a name; "zweites" here would mean that the conflicting one
    // had overwritten it.
    EXPECT_EQ(std::dynamic_pointer_cast<CGGDatensatz>(alt)->gib_beschreibung(), QString());
    EXPECT_FALSE(fparser.gib_netz());
}

// A network the data service refuses is logged, counted as skipped and
// taken out of the list; the next one is imported.
TEST_F(XmlNetzimport, VomDatendienstAbgewiesenesNetz)
{
    gib_xml_import_dienste().import_netz = [this](const CNetzZeiger& n) {
        fgesendet.push_back(n);
        // Number 7 gets a refusal text and number 8 the empty string for success. Both calls are
        // recorded, so fgesendet counts attempts, not imports.
        return n->gib_schluessel_wert().netz_nr == QLatin1String("7") ? CQString("Keine Schreibberechtigung für Netz 7")
                                                                      : CQString();
    };
    ASSERT_TRUE(lies_netz("FNN-2016-01-A", schluessel("7"), "<Netz>" + schluessel("8") + "</Netz>"));
    EXPECT_EQ(fgesendet.size(), 2u);
    EXPECT_EQ(CXmlParser::fanz_importiert, 1);
    EXPECT_EQ(CXmlParser::fanz_ueberlesen, 1);
    EXPECT_EQ(flog.zaehle(QStringLiteral("Keine Schreibberechtigung f")), 1);
    EXPECT_EQ(flog.zaehle(QStringLiteral("importiert: Netz ")), 1);
    ASSERT_EQ(gib_netzliste().size(), 1u);
    EXPECT_EQ(gib_netzliste().front()->gib_schluessel_wert().netz_nr, QStringLiteral("8"));
}

TEST_F(XmlNetzimport, GesperrtesJahrDerKundenversion2)
{
    // 2016 is the year that lies_netz() writes into its documents.
    setze_sperrejahre({2016});
    kunde(2);
    const bool ok = lies_netz("FNN-2016-01-A", schluessel());
    kunde(3);
    // Other customer versions do not lock.
    const bool ok3 = lies_netz("FNN-2016-01-A", schluessel("8"));
    // The lock is cleared ahead of the assertions, because a failing one leaves the test at once
    // and would keep the year locked.
    setze_sperrejahre({});
    ASSERT_TRUE(ok && ok3);
    EXPECT_EQ(flog.zaehle(QStringLiteral("Eingabesperre! Das Jahr 2016 ist gesperrt.")), 1);
    // A locked year is reported twice: by the lock message and then as an incomplete key, which is
    // how the network gets skipped.
    EXPECT_EQ(flog.zaehle(QStringLiteral("Nicht importiert (Unvollst")), 1);
    ASSERT_EQ(fgesendet.size(), 1u);
    EXPECT_EQ(fgesendet.front()->gib_schluessel_wert().netz_nr, QStringLiteral("8"));
    ASSERT_EQ(gib_netzliste().size(), 1u);
}

TEST_F(XmlNetzimport, FalscheSpannungsgruppeLaesstSchluessel)
{
    // The second voltage group is unreadable and leaves the 2 already stored. The name after it
    // shows that reading goes on.
    ASSERT_TRUE(lies_netz("FNN-2016-01-A", schluessel() + "<Spannungsgruppe>X</Spannungsgruppe>"
                                                          "<Netzname>weiter</Netzname>"));
    ASSERT_TRUE(einziges_netz());
    EXPECT_EQ(static_cast<int>(einziges_netz()->schluessel.spgruppe), 2);
    EXPECT_EQ(einziges_netz()->gib_beschreibung(), QStringLiteral("weiter"));
}

TEST_F(XmlNetzimport, EinspeisendesNetz)
{
    // Key elements inside "Einspeisendes_Netz" describe the feeding network and must not touch the
    // network's own key. The first "Jahr" stands outside it and does not replace the reporting
    // year 2016; the 2015 inside is taken over.
    ASSERT_TRUE(lies_netz("FNN-2016-01-A",
                          "<Jahr>1999</Jahr>" + schluessel() +
                              "<Einspeisendes_Netz><Netzbetreibernummer>13</Netzbetreibernummer>"
                              "<Spannungsgruppe>3</Spannungsgruppe><Netznummer>8</Netznummer><Jahr>2015</Jahr>"
                              "</Einspeisendes_Netz><Netznummer>9</Netznummer>"));
    const auto netz = einziges_netz();
    ASSERT_TRUE(netz);
    // Neither the 8 of the feeding network nor the later 9 replaces the network's own number.
    EXPECT_EQ(netz->schluessel.netz_nr, QStringLiteral("7"));
    EXPECT_EQ(netz->schluessel.jahr, 2016u);
    const CSchluessel e = netz->gib_keyeinspeisenetz();
    EXPECT_EQ(e.evunummer, QStringLiteral("0013"));
    EXPECT_EQ(static_cast<int>(e.spgruppe), 3);
    EXPECT_EQ(e.jahr, 2015u);
    // Taken over at the end of the feeding network, before the later number.
    EXPECT_EQ(e.netz_nr, QStringLiteral("8"));
}

TEST_F(XmlNetzimport, KomponentenNurInOaUndOb)
{
    const std::string komponenten = "<Komponenten><K00>1</K00><K12>7</K12><K42>3</K42></Komponenten>";
    // The first network keeps the mode given by the version, while the second one switches to mode
    // A. The "K12" ahead of the networks belongs to none of them and must not show up in the
    // components.
    ASSERT_TRUE(parse(fparser, "<FNN-Daten><Version>XUEV-2015-01-A</Version><Netzdaten><Berichtsjahr>2016"
                               "</Berichtsjahr><K12>5</K12><Netz>" +
                                   schluessel() + komponenten + "</Netz><Netz>" + schluessel("8") +
                                   "<Erfassungsmodus>A</Erfassungsmodus>" + komponenten +
                                   "</Netz></Netzdaten></FNN-Daten>"));
    ASSERT_EQ(fgesendet.size(), 2u);
    auto oa = std::dynamic_pointer_cast<CGGDatensatz>(fgesendet[0]);
    auto a = std::dynamic_pointer_cast<CGGDatensatz>(fgesendet[1]);
    // The positions checked fit three columns per row: K12 is 1 * 3 + 2 = 5 and K42 is 4 * 3 + 2 =
    // 14, the last of the 15. Components not given stay 0.
    ASSERT_EQ(oa->fkomponenten.size(), 15u);
    EXPECT_EQ(oa->fkomponenten[0], 1);
    EXPECT_EQ(oa->fkomponenten[5], 7);
    EXPECT_EQ(oa->fkomponenten[14], 3);
    EXPECT_EQ(oa->fkomponenten[1], 0);
    // The components also feed the customer count as their sum: 1 + 7 + 3 = 11.
    EXPECT_EQ(oa->gib_vdn_netzwert(2), 11.0);
    EXPECT_TRUE(a->fkomponenten.empty());
}

TEST_F(XmlNetzimport, VirtuellesNetzUnterMutternetz)
{
    const std::string mutter = "<Netzbetreibernummer>12</Netzbetreibernummer><Spannungsgruppe>2</Spannungsgruppe>"
                               "<Netzart>1</Netzart><Netznummer>7</Netznummer>";
    // A virtual network finds its mother by repeating her key. V1 does so; V2 names operator 99,
    // has no such mother and is not created.
    ASSERT_TRUE(lies_netz("FNN-2016-01-A", mutter,
                          "<Virtuelles_Netz>" + mutter +
                              "<Netznummer_virtuell>V1</Netznummer_virtuell><Netzname_virtuell>Teil</Netzname_virtuell>"
                              "</Virtuelles_Netz><Virtuelles_Netz><Netzbetreibernummer>99</Netzbetreibernummer>"
                              "<Netznummer_virtuell>V2</Netznummer_virtuell></Virtuelles_Netz>"));
    ASSERT_TRUE(einziges_netz());
    const auto virtuell = gib_virtuelles_netz(einziges_netz()->schluessel, CQString("V1"));
    ASSERT_TRUE(virtuell);
    EXPECT_EQ(virtuell->gib_mutternetz(), einziges_netz());
    EXPECT_EQ(virtuell->gib_beschreibung(), QStringLiteral("Teil"));
    EXPECT_FALSE(gib_virtuelles_netz(einziges_netz()->schluessel, CQString("V2")));
    // The network itself and V1 are both counted.
    EXPECT_EQ(CXmlParser::fanz_importiert, 2);
    EXPECT_EQ(flog.zaehle(QStringLiteral("importiert: Virtuelles Netz")), 1);
}

TEST_F(XmlNetzimport, BemerkungAusItems)
{
    // The items are joined with a line break, and the white space between their tags does not
    // enter the text.
    ASSERT_TRUE(lies_netz("FNN-2016-01-A", schluessel() + "<Bemerkungen>\n<item>eins</item>\n<item>zwei</item>"
                                                          "</Bemerkungen>"));
    ASSERT_TRUE(einziges_netz());
    EXPECT_EQ(einziges_netz()->gib_kommentar(), QStringLiteral("eins\nzwei"));
}

TEST_F(XmlNetzimport, TextMitZeichenreferenz)
{
    // A SAX reader may deliver the text of one element in several pieces, for instance around a
    // character reference. The parser has to join them before converting: "1", "." and "5" must
    // become 1.5.
    ASSERT_TRUE(lies_netz("FNN-2016-01-A", schluessel() + "<Netzname>Nord &amp; S&#252;d</Netzname>"
                                                          "<Skl_Kabel_VPE>1&#46;5</Skl_Kabel_VPE>"));
    ASSERT_TRUE(einziges_netz());
    EXPECT_EQ(einziges_netz()->gib_beschreibung(), QStringLiteral("Nord & Süd"));
    EXPECT_EQ(einziges_netz()->gib_vdn_kabelisolierungwert(2), 1.5);
}

TEST_F(XmlNetzimport, GueltigeNetztags)
{
    // The check answers true for foreign names, so accepted ones give false. An empty name counts
    // as accepted.
    for (const char* name : {"", "fnn-daten", "vdn_daten", "xuev-daten", "netz", "k42", "einsp_name", "email",
                             "trenn_lasttrennschalter", "netzkunden", "felder_umspannwerke-schaltstationen",
                             "sonstige_netzkuppeltransformatoren_bemessungsscheinleistung", "fahrwagenanlage"}) {
        fparser.setze_tag(name);
        EXPECT_FALSE(fparser.ist_kein_netztag()) << name;
    }
    // "k43" lies just past the accepted "k42", and "Netz" fails because names are compared in
    // lower case. "netzgebiet" and "jhl_ms" belong to structure files.
    for (const char* name : {"k43", "stoerung", "Netz", "netzgebiet", "jhl_ms"}) {
        fparser.setze_tag(name);
        EXPECT_TRUE(fparser.ist_kein_netztag()) << name;
    }
}

// ---- structure files ----

class XmlStrukturimport : public struktur_test::StrukturTest {
protected:
    XmlStrukturimport()
    {
        CSessionVars::gib_instanz().setze_modus_wert(1);
        CXmlParser::setze_import_protokoll(&flog);
        // Chooses the structure reading that goes with the "Strukturdaten" section written by
        // lies().
        fparser.setze_strukturdaten(true);
    }
    ~XmlStrukturimport() override
    {
        CXmlParser::setze_import_protokoll(nullptr);
        CXmlParser::setze_netz_konflikt_modus(0);
    }
    bool lies(const std::string& innen)
    {
        // Unlike lies_netz(), this adds no reporting year, so a test has to supply one for a
        // complete key.
        return parse(fparser, "<FNN-Daten><Version>FNN-2016-01-A</Version><Strukturdaten>" + innen +
                                  "</Strukturdaten></FNN-Daten>");
    }
    Sammler flog;
    Parser fparser;
};

TEST_F(XmlStrukturimport, NetzgebietMitWerten)
{
    ASSERT_TRUE(lies("<JHL_MS>9</JHL_MS><Berichtsjahr>2016</Berichtsjahr><Netzgebiet><Allgemeine_Angaben>"
                     "<Netzbetreibernummer>12</Netzbetreibernummer><Netzgebietsnummer>3</Netzgebietsnummer>"
                     "<Userersteaenderung>fremd</Userersteaenderung>"
                     "<Zeitersteaenderung>01.01.2001 00:00:00</Zeitersteaenderung>"
                     "<Bemerkungen>\n<item>a</item><item>b</item></Bemerkungen></Allgemeine_Angaben>"
                     "<Betrachtetes_Netzgebiet><JHL_MS>12.5</JHL_MS><Anschlusspunkte_MS>1.0</Anschlusspunkte_MS>"
                     "<Anschlusspunkte_NS>40</Anschlusspunkte_NS><Anschlusspunkte_NS>41</Anschlusspunkte_NS>"
                     "</Betrachtetes_Netzgebiet></Netzgebiet>"));
    ASSERT_EQ(CStrukturen::gib_anzahl(), 1);
    const CStruktur* s = CStrukturen::gib_strukturen()[0];
    EXPECT_EQ(s->gib_schluessel().evunummer, QStringLiteral("0012"));
    EXPECT_EQ(s->gib_schluessel().netz_nr, QStringLiteral("3"));
    EXPECT_EQ(s->gib_schluessel().jahr, 2016u);
    // The data field keeps the operator number as written, "12", while the key holds the padded
    // "0012".
    EXPECT_EQ(s->gib_string(edbk_s_evunummer), QStringLiteral("12"));
    EXPECT_EQ(s->gib_string(edbk_s_netz_nr), QStringLiteral("3"));
    EXPECT_EQ(s->gib_uint(edbk_i_jahr, true), 2016);
    // The 9 at the start of the document stands before any area and must not count.
    EXPECT_EQ(s->gib_double(edbk_d_hoechstlast_ms, true), 12.5);
    // "1.0" is not a whole number, so the field stays 0 and the log names the element with its
    // position.
    EXPECT_EQ(s->gib_uint(edbk_i_anschlusspkt_ms, true), 0);
    // A repeated element replaces the earlier value here, 40 by 41, whereas the cable lengths of a
    // network are summed.
    EXPECT_EQ(s->gib_uint(edbk_i_anschlusspkt_ns, true), 41);
    EXPECT_EQ(s->gib_string(edbk_s_kommentar), QStringLiteral("a\nb"));
    EXPECT_EQ(s->gib_string(edbk_s_crenam), gib_infobasis_anwender());
    EXPECT_NE(s->gib_zeit(edbk_v_credat).gib_jahr(), 2001);
    EXPECT_EQ(s->gib_marke(), 17);
    EXPECT_EQ(CXmlParser::fanz_importiert, 1);
    EXPECT_EQ(flog.zaehle(QStringLiteral("importiert: Netzgebiet 3")), 1);
    EXPECT_EQ(flog.zaehle(QStringLiteral("Datenfeld: anschlusspunkte_ms (Zeile 2, Spalte")), 1);
    EXPECT_EQ(fparser.gib_struktur(), nullptr);
}

TEST_F(XmlStrukturimport, OhneNummernUndMitNeuemJahr)
{
    ASSERT_TRUE(lies("<Berichtsjahr>2016</Berichtsjahr><Netzgebiet><Netzbetreibernummer>815</Netzbetreibernummer>"
                     "<Berichtsjahr>2017</Berichtsjahr><Bemerkungen>frei</Bemerkungen></Netzgebiet>"));
    ASSERT_EQ(CStrukturen::gib_anzahl(), 1);
    const CStruktur* s = CStrukturen::gib_strukturen()[0];
    // Without an area number the import uses 99, in the key and in the data field alike.
    EXPECT_EQ(s->gib_schluessel().netz_nr, QStringLiteral("99"));
    EXPECT_EQ(s->gib_string(edbk_s_netz_nr), QStringLiteral("99"));
    // A reporting year inside the area overrides the 2016 given ahead of it.
    EXPECT_EQ(s->gib_schluessel().jahr, 2017u);
    EXPECT_EQ(s->gib_uint(edbk_i_jahr, true), 2017);
    EXPECT_EQ(s->gib_string(edbk_s_kommentar), QStringLiteral("frei"));
}

TEST_F(XmlStrukturimport, UnvollstaendigWirdEntfernt)
{
    // Operator number and year are both missing, so no complete key can be formed. The log then
    // calls the area UNBEKANNT although its number 4 was read.
    ASSERT_TRUE(lies("<Netzgebiet><Netzgebietsnummer>4</Netzgebietsnummer></Netzgebiet>"));
    EXPECT_EQ(CStrukturen::gib_anzahl(), 0);
    EXPECT_EQ(CXmlParser::fanz_ueberlesen, 1);
    // The line reaches the log as HTML.
    EXPECT_EQ(flog.zaehle(QStringLiteral("Nicht importiert (Unvollst")), 1);
    EXPECT_EQ(flog.zaehle(QStringLiteral("Netzgebiet UNBEKANNT")), 1);
}

TEST_F(XmlStrukturimport, FalscheVersionUndFalschesJahr)
{
    // An unknown version is logged but does not stop the import. The unreadable second year is
    // logged as well and leaves 2016 in force.
    ASSERT_TRUE(parse(fparser, "<FNN-Daten><Version>FNN-2099-01-Q</Version><Strukturdaten>"
                               "<Berichtsjahr>2016</Berichtsjahr><Berichtsjahr>zwei</Berichtsjahr><Netzgebiet>"
                               "<Netzbetreibernummer>1</Netzbetreibernummer></Netzgebiet></Strukturdaten></FNN-Daten>"));
    EXPECT_EQ(flog.zaehle(QStringLiteral("Falsche Versionsnummer FNN-2099-01-Q")), 1);
    EXPECT_EQ(flog.zaehle(QStringLiteral("Berichtsjahr nicht auswertbar zwei")), 1);
    ASSERT_EQ(CStrukturen::gib_anzahl(), 1);
    EXPECT_EQ(CStrukturen::gib_strukturen()[0]->gib_schluessel().jahr, 2016u);
}

TEST_F(XmlStrukturimport, GleicherSchluesselImKonfliktmodus0)
{
    // Ends inside the open "JHL_MS", so both uses share one key and differ just in the value
    // appended.
    const std::string gebiet = "<Netzgebiet><Netzbetreibernummer>5</Netzbetreibernummer>"
                               "<Netzgebietsnummer>3</Netzgebietsnummer><JHL_MS>";
    ASSERT_TRUE(lies("<Berichtsjahr>2016</Berichtsjahr>" + gebiet + "1</JHL_MS></Netzgebiet>" + gebiet +
                     "2</JHL_MS></Netzgebiet>"));
    ASSERT_EQ(CStrukturen::gib_anzahl(), 1);
    // In conflict mode 0 the structure stored first wins: the value stays 1.0 and the second area
    // is counted as skipped.
    EXPECT_EQ(CStrukturen::gib_strukturen()[0]->gib_double(edbk_d_hoechstlast_ms, true), 1.0);
    EXPECT_EQ(CXmlParser::fanz_importiert, 1);
    EXPECT_EQ(CXmlParser::fanz_ueberlesen, 1);
    EXPECT_EQ(flog.zaehle(QStringLiteral("Struktur 2016 0005  3 ist bereits vorhanden !")), 1);
    // The lookup takes the operator number in its padded form.
    EXPECT_EQ(CStrukturen::suche_struktur_evu(2016, CQString("0005"), CQString("3")), CStrukturen::gib_strukturen()[0]);
}

TEST_F(XmlStrukturimport, GueltigeStrukturtags)
{
    for (const char* name : {"", "fnn-daten", "status", "netzgebiet", "abgabe_ms", "betrachtetes_netzgebiet",
                             "jhl_ns_aufns", "skl_kabel_offen_betriebene_ms-abgaenge", "datenbankid"}) {
        fparser.setze_tag(name);
        EXPECT_FALSE(fparser.ist_kein_strukturtag()) << name;
    }
    // The two other root names pass the network check but not this one, while "fnn-daten" is
    // accepted by both. Upper case is refused here too.
    for (const char* name : {"vdn_daten", "xuev-daten", "netznummer", "JHL_MS", "foo"}) {
        fparser.setze_tag(name);
        EXPECT_TRUE(fparser.ist_kein_strukturtag()) << name;
    }
}

}  // namespace
