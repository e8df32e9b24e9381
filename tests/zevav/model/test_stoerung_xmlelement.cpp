/*
 * Exports faults to XML files in a test directory and compares the text read back, in the
 * program's own format, in the FNN/VDN form and in the anonymous collection; the short element,
 * the export count and the BNetzA relevance are checked as well. A test usually makes a network
 * with neu, a fault with stoerung and stages with stufe, then reads the result through element and
 * wert. Customer number, data interface source, decimal sign, write-all flag and the list of all
 * faults are global, so the fixture's destructor resets them. Loops that build a fault per case
 * empty the networks in between, because the cases reuse network numbers.
 */
#include "tests/zevav/model/netzsammlung_testhilfe.h"
#include "zevav/model/cdateninterface.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/ca_stanlass.h"
#include "zevav/model/netzxml_datei.h"
#include "zevav/model/stoerung_xml.h"

#include "foundation/steuer/cqiodatei.h"

#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/steuer/dezimaltrennzeichen.h"
#include "foundation/widgets/cxmlschreiber.h"
#include "foundation/widgets/czeitvdn.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <clocale>
#include <memory>
#include <string>
#include <vector>

using netz_test::SammlungTest;
using netz_test::schluessel;

namespace {

// Answers each text query with F and the number of the queried field, for example F109. A test can
// thus tell from the exported text which field the exporter asked for, and the anonymous test can
// search for leaked texts.
class Daten : public CDatenInterface {
public:
    CQString gib_stoerungstext(int feld) override { return CQString(QStringLiteral("F%1").arg(feld)); }
};

CZeitVDN zeit(int j, int mo, int t, int h, int mi, int s = 0)
{
    return CZeitVDN(QDateTime(QDate(j, mo, t), QTime(h, mi, s)));
}

// Owns the faults of a test through fstoerungen, while the global list holds plain pointers to
// them. Whoever destroys a fault early must first take it out of that list, as BnaRelevanz does.
class StoerungXmlElement : public SammlungTest {
protected:
    // Runs before the members are destroyed, so the global list drops its pointers while the
    // faults still exist. The source is reset because tests install a lambda that refers to a
    // Daten object on their own stack.
    ~StoerungXmlElement() override
    {
        setze_auswertungs_daten_interface_quelle(FDatenInterfaceQuelle());
        setze_dezimal_trennzeichen(ftrennzeichen);
        CXmlSchreiber::setze_leere_werte_schreiben(true);
        gib_alle_stoerungen().clear();
        kunde(0);
    }

    static std::shared_ptr<CGGDatensatz> neu(int spg, const char* nr, uint32_t jahr, uint32_t schema)
    {
        auto n = CGGDatensaetze::neuesNetz(schluessel(spg, "1234", nr, jahr));
        n->fschema = schema;
        return n;
    }

    // Fills a fault with values that later checks look for, such as the database number 4242 and
    // the user erika. Without a network the key falls back to N1 of 2020 and no network is
    // attached; VirtuellesNetz then sets both itself.
    CStoerung* stoerung(const std::shared_ptr<CGGDatensatz>& netz, const char* fo, int modus)
    {
        const CSchluessel k = netz ? netz->schluessel : schluessel(1, "1234", "N1", 2020);
        auto st = std::make_unique<CStoerung>(modus, static_cast<int>(k.spgruppe));
        st->setze_schluessel(k);
        st->setze_o(CQString(fo));
        st->setze_vdnrelevant(true);
        st->setze_iddatenbank(4242);
        st->setze_userersteaenderung(CQString("erika"));
        st->setze_userletzteaenderung(CQString("max"));
        st->setze_zeitletzteaenderung(zeit(2021, 2, 3, 4, 5, 6));
        if (netz) st->setze_gg(netz);
        // The raw pointer has to be taken before the move empties st. It stays valid when
        // fstoerungen grows, because the vector moves the owning pointers and not the faults.
        gib_alle_stoerungen().push_back(st.get());
        fstoerungen.push_back(std::move(st));
        return fstoerungen.back().get();
    }

    // Sets customers and MVA on each stage, even when they are 0. The own format can show 0
    // customers as 0, but it shows 0.0 MVA as an empty element. The stage is returned so that a
    // test can change it further, as BnaRelevanz does with the relevance.
    static CVersorgungsstufen* stufe(CStoerung& st, int typ, const CZeitVDN& von, const CZeitVDN& bis, unsigned kunden,
                                     double mva)
    {
        CVersorgungsstufen* vu = st.neue_versorgungsstufe(true);
        vu->setze_vutyp(typ);
        vu->setze_vdnrelevant(true);
        vu->setze_beginn_direkt(von);
        vu->setze_ende_direkt(bis);
        vu->setze_anz_unterbr_kunden_direkt(kunden);
        vu->setze_unterbr_scheinleistung_direkt(mva);
        return vu;
    }

    // The "Stoerung" element of the fault's own file (own format or the
    // FNN/VDN form), LF line ends.
    std::string element(CStoerung& st, bool eigen)
    {
        // Each call exports again into the same file name; the text is read into a string at once,
        // so the results of several calls can be held side by side. The export time is removed
        // because it would differ between runs.
        const CQString datei(fverz.qpfad(QStringLiteral("st.xml")));
        st.exportiere_stoerung_xml(datei, CQString(), eigen);
        return ausschnitt(netz_test::ohne_exportzeit(orvesta::test::lese_datei(fverz.pfad("st.xml"))));
    }
    static std::string ausschnitt(const std::string& t)
    {
        // The four leading blanks belong to the search, so an element at a smaller depth does not
        // start the cut. No match gives an empty string, which Auslassregeln uses as the sign of
        // an omitted fault. The cut runs to the end of the enclosing element and would include
        // further faults.
        const auto a = t.find("    <Stoerung>");
        if (a == std::string::npos) return "";
        return t.substr(a, t.find("  </Stoerungsdaten>") - a);
    }
    // The text of the first element of that name, "-" when there is none.
    static std::string wert(const std::string& t, const std::string& name)
    {
        auto a = t.find("<" + name + ">");
        // The second search is for elements with attributes. Searching for the bare name without a
        // closing bracket or blank would also hit longer names: Fehlerort would find
        // Fehlerort_Schluessel.
        if (a == std::string::npos) a = t.find("<" + name + " ");
        if (a == std::string::npos) return "-";
        const auto b = t.find('>', a) + 1;
        // b stands just behind the closing bracket, so b - 2 is the character before it; a slash
        // there marks an element closed in its own tag, whose text is empty.
        if (t[b - 2] == '/') return "";
        // The text ends at the next opening bracket. An element with children therefore yields
        // just the line break and indentation before the first child, so for such names the
        // comparison with the dash is the useful one.
        return t.substr(b, t.find('<', b) - b);
    }

    std::vector<std::unique_ptr<CStoerung>> fstoerungen;
    const char ftrennzeichen = gib_dezimal_trennzeichen();
};

// A scheme-B fault with onset, feedback, remarks with a blank line, one
// location and one stage.
CStoerung* beispiel(CStoerung* st, CVersorgungsstufen* (*stufe)(CStoerung&, int, const CZeitVDN&, const CZeitVDN&,
                                                                  unsigned, double))
{
    // stufe arrives as a function pointer because it is a protected member of the fixture, which
    // this free function could not access. The tests pass it from inside the derived class, where
    // access is allowed.
    st->setze_ta(zeit(2020, 3, 4, 10, 11, 12));
    st->setze_hr(2);
    // The empty middle line must vanish in the own format: two items are expected, not three.
    st->setze_bemerkung(CQString("Zeile 1\n\nZeile 2"));
    CVDNFehlerort* fe = st->neuer_fehlerort(true);
    fe->setze_ausdauer_direkt(1.5);
    fe->setze_anzschaden(1, 2);
    fe->setze_betriebsmittelkenn(CQString("K1"));
    stufe(*st, 0, zeit(2020, 3, 4, 10, 11), zeit(2020, 3, 4, 11, 11), 12, 0.0);
    return st;
}

// Compares the whole element as text, so order, indentation and attributes are all fixed,
// including elements that stay empty. Durations are in hours: 10:11 to 11:11 is 1,000, with the 60
// minutes in a separate element. Zeitersteaenderung is never set by the fixture and must be
// missing altogether, while the sums without a value are written empty.
TEST_F(StoerungXmlElement, EigenformatExakt)
{
    CStoerung* st = beispiel(stoerung(neu(1, "N1", 2020, E_SCHEMA_FNN_B), "F1", 1), &stufe);
    EXPECT_EQ(element(*st, true),
              "    <Stoerung>\n"
              "      <Organisationsinformationen>\n"
              "        <Netzbetreibernummer_XN>1234</Netzbetreibernummer_XN>\n"
              "        <Netznummer_N>N1</Netznummer_N>\n"
              "        <Stoerungsnummer_O>F1</Stoerungsnummer_O>\n"
              "        <DatenbankID>4242</DatenbankID>\n"
              "        <Userersteaenderung>erika</Userersteaenderung>\n"
              "        <Userletzteaenderung>max</Userletzteaenderung>\n"
              "        <Zeitletzteaenderung datum=\"03.02.2021\" zeit=\"04:05\">03.02.2021 04:05:06</Zeitletzteaenderung>\n"
              "        <Status>Ungeprüft</Status>\n"
              "        <abgeschlossen text=\"Nein\">Nein</abgeschlossen>\n"
              "        <vdnrelevant text=\"Ja\">Ja</vdnrelevant>\n"
              "        <bnarelevant text=\"Ja\">Ja</bnarelevant>\n"
              "        <VU_gruppiert_nach_Stationen text=\"Ja\">Ja</VU_gruppiert_nach_Stationen>\n"
              "      </Organisationsinformationen>\n"
              "      <Netzbeschreibung>\n"
              "        <Spannungsgruppe_XU text=\"\">1</Spannungsgruppe_XU>\n"
              "        <Netzart_XL text=\"\">3</Netzart_XL>\n"
              "        <Sternpunktbehandlung_XS text=\"\">2</Sternpunktbehandlung_XS>\n"
              "        <ES_Erfassung_XE text=\"\">2</ES_Erfassung_XE>\n"
              "        <Spannungsgruppe code=\"MS\">MS</Spannungsgruppe>\n"
              "        <Erfassungsmodus>B</Erfassungsmodus>\n"
              "      </Netzbeschreibung>\n"
              "      <Stoerungseintritt>\n"
              "        <Stoerungsbeginn_TA wochentag=\"Mittwoch\">04.03.2020 10:11:12</Stoerungsbeginn_TA>\n"
              "        <Hoehere_Gewalt_HG text=\"\">0</Hoehere_Gewalt_HG>\n"
              "        <Versorgungsunterbrechung_RE text=\"Nein\">0</Versorgungsunterbrechung_RE>\n"
              "        <Rueckwirkung_HR text=\"\">2</Rueckwirkung_HR>\n"
              "      </Stoerungseintritt>\n"
              "      <Bemerkungen>\n"
              "        <item>Zeile 1</item>\n"
              "        <item>Zeile 2</item>\n"
              "      </Bemerkungen>\n"
              "      <Fehlerorte_Stoerungsverlauf>\n"
              "        <anz_fe>1</anz_fe>\n"
              "        <Fehlerort>\n"
              "          <Nummer>1</Nummer>\n"
              "          <Aus_Dauer_ED text=\"1:30\">1,500</Aus_Dauer_ED>\n"
              "          <Schaeden_EI text=\"Undefiniert\">2</Schaeden_EI>\n"
              "          <Fehlerort_Schluessel>K1</Fehlerort_Schluessel>\n"
              "          <Fehlerort_Schaden>\n"
              "            <Fehlerort_Anzahl_erfasster_Schaeden>2</Fehlerort_Anzahl_erfasster_Schaeden>\n"
              "          </Fehlerort_Schaden>\n"
              "        </Fehlerort>\n"
              "      </Fehlerorte_Stoerungsverlauf>\n"
              "      <Versorgungsunterbrechungen>\n"
              "        <anz_vu>1</anz_vu>\n"
              "        <vu_ausfallzeitbeginn>04.03.2020 10:11:00</vu_ausfallzeitbeginn>\n"
              "        <vu_ausfallzeitende>04.03.2020 11:11:00</vu_ausfallzeitende>\n"
              "        <sdauer>1,000</sdauer>\n"
              "        <vu_sum_unterb_sr_netz></vu_sum_unterb_sr_netz>\n"
              "        <vu_sum_unterb_mvamin_netz></vu_sum_unterb_mvamin_netz>\n"
              "        <vu_sum_unterb_sr_kunden></vu_sum_unterb_sr_kunden>\n"
              "        <vu_sum_unterb_mvamin_kunden></vu_sum_unterb_mvamin_kunden>\n"
              "        <vu_sum_unterb_sr_wv></vu_sum_unterb_sr_wv>\n"
              "        <vu_sum_unterb_mvamin_wv></vu_sum_unterb_mvamin_wv>\n"
              "        <Versorgungsstufe>\n"
              "          <Nummer>1</Nummer>\n"
              "          <VU_Beginn_TVA>04.03.2020 10:11:00</VU_Beginn_TVA>\n"
              "          <VU_Ende_TVE>04.03.2020 11:11:00</VU_Ende_TVE>\n"
              "          <vu_beginn>10:11</vu_beginn>\n"
              "          <vu_ende>11:11</vu_ende>\n"
              "          <vu_dauer>1,000</vu_dauer>\n"
              "          <vu_dauer_in_min>60</vu_dauer_in_min>\n"
              "          <VUTyp text=\"ONS-Trafo\">0</VUTyp>\n"
              "          <Unterbrochene_Bemessungsscheinleistung_Ortsnetztransformatoren_RN2></Unterbrochene_Bemessungsscheinleistung_Ortsnetztransformatoren_RN2>\n"
              "          <Unterbrochene_MVAmin_Ortsnetztransformatoren_RO2></Unterbrochene_MVAmin_Ortsnetztransformatoren_RO2>\n"
              "          <vu_vdnrelevant text=\"Ja\">Ja</vu_vdnrelevant>\n"
              "        </Versorgungsstufe>\n"
              "      </Versorgungsunterbrechungen>\n"
              "      <Spannungseinbrueche>\n"
              "      </Spannungseinbrueche>\n"
              "    </Stoerung>\n");
    // The sums switch the write-all flag on only for their own part.
    EXPECT_EQ(wert(element(*st, true), "Zeitersteaenderung"), "-");
}

// The same fault as in the own format, reduced: database number, users, relevance, remarks, text
// attributes and the single stages are gone. What remains of the stage is one set of values, with
// the duration now in minutes: 60,000 where the own format writes 1,000 for one hour.
TEST_F(StoerungXmlElement, FnnFormExakt)
{
    CStoerung* st = beispiel(stoerung(neu(1, "N1", 2020, E_SCHEMA_FNN_B), "F1", 1), &stufe);
    EXPECT_EQ(element(*st, false),
              "    <Stoerung>\n"
              "      <Organisationsinformationen>\n"
              "        <Netzbetreibernummer_XN>1234</Netzbetreibernummer_XN>\n"
              "        <Netznummer_N>N1</Netznummer_N>\n"
              "        <Stoerungsnummer_O>F1</Stoerungsnummer_O>\n"
              "      </Organisationsinformationen>\n"
              "      <Netzbeschreibung>\n"
              "        <Spannungsgruppe_XU>1</Spannungsgruppe_XU>\n"
              "        <Netzart_XL>3</Netzart_XL>\n"
              "        <Sternpunktbehandlung_XS>2</Sternpunktbehandlung_XS>\n"
              "        <ES_Erfassung_XE>2</ES_Erfassung_XE>\n"
              "      </Netzbeschreibung>\n"
              "      <Stoerungseintritt>\n"
              "        <Stoerungsbeginn_TA>04.03.2020 10:11:12</Stoerungsbeginn_TA>\n"
              "        <Hoehere_Gewalt_HG>0</Hoehere_Gewalt_HG>\n"
              "        <Versorgungsunterbrechung_RE>0</Versorgungsunterbrechung_RE>\n"
              "        <Rueckwirkung_HR>2</Rueckwirkung_HR>\n"
              "      </Stoerungseintritt>\n"
              "      <Fehlerorte_Stoerungsverlauf>\n"
              "        <Fehlerort>\n"
              "          <Aus_Dauer_ED>1,500</Aus_Dauer_ED>\n"
              "          <Schaeden_EI>2</Schaeden_EI>\n"
              "        </Fehlerort>\n"
              "      </Fehlerorte_Stoerungsverlauf>\n"
              "      <Versorgungsunterbrechungen>\n"
              "        <VU_Beginn_TVA>04.03.2020 10:11:00</VU_Beginn_TVA>\n"
              "        <VU_Dauer_TVU>60,000</VU_Dauer_TVU>\n"
              "        <Unterbrochene_Bemessungsscheinleistung_Letztverbrauchertransformatoren_RN4>0,0</Unterbrochene_Bemessungsscheinleistung_Letztverbrauchertransformatoren_RN4>\n"
              "        <Unterbrochene_MVAmin_Letztverbrauchertransformatoren_RO4>0,0</Unterbrochene_MVAmin_Letztverbrauchertransformatoren_RO4>\n"
              "        <Unterbrochene_Bemessungsscheinleistung_Weiterverteiler_RN7>0,0</Unterbrochene_Bemessungsscheinleistung_Weiterverteiler_RN7>\n"
              "        <Unterbrochene_MVAmin_Weiterverteiler_RO7>0,0</Unterbrochene_MVAmin_Weiterverteiler_RO7>\n"
              "      </Versorgungsunterbrechungen>\n"
              "      <Spannungseinbrueche>\n"
              "      </Spannungseinbrueche>\n"
              "    </Stoerung>\n");
}

TEST_F(StoerungXmlElement, AnonymOhneKennungen)
{
    Daten daten;
    setze_auswertungs_daten_interface_quelle([&daten] { return &daten; });
    CStoerung* b = stoerung(neu(1, "N1", 2021, E_SCHEMA_FNN_B), "GEHEIM1", 1);
    b->setze_ta(zeit(2021, 3, 14, 15, 9, 26));
    b->setze_hg(1);
    b->setze_naturkatastrophe(CQString("Sturm Xaver"));
    b->gib_dokumente() = {QStringList{fverz.qpfad(QStringLiteral("a.pdf"))}, QStringList{QStringLiteral("D")}};
    CStoerung* a = stoerung(neu(7, "H1", 2021, E_SCHEMA_FNN_B), "GEHEIM2", 1);
    a->setze_ta(zeit(2021, 5, 1, 1, 2, 3));
    EXPECT_EQ(exportiere_anonym_xml(CQString(fverz.qpfad(QStringLiteral("a.xml"))), 2021), 2);
    const std::string t = netz_test::ohne_exportzeit(orvesta::test::lese_datei(fverz.pfad("a.xml")));
    // The onset of 14 March 15:09:26 becomes midnight on 1 January of the same year, and the storm
    // text entered above gives way to a general wording.
    EXPECT_EQ(wert(t, "Stoerungsbeginn_TA"), "01.01.2021 00:00:00");
    EXPECT_EQ(wert(t, "Erlaeuterung_Hoehere_Gewalt_HGE"), "Höhere Gewalt");
    EXPECT_NE(t.find("<Netznummer_N>1_32_2<"), std::string::npos) << t;
    EXPECT_NE(t.find("<Netznummer_N>7_32_2<"), std::string::npos) << t;
    const auto zweite = t.find("<Stoerungsnummer_O>2<");
    ASSERT_NE(zweite, std::string::npos) << t;
    EXPECT_NE(t.find("<Netzbetreibernummer_XN>9996<"), std::string::npos) << t;
    EXPECT_NE(t.find("<Stoerungsnummer_O>1<"), std::string::npos);
    // These values were put into the faults or their surroundings above, so a hit means that one
    // got through. F1 catches interface texts such as F109 and F111, text= the attributes that
    // carry them, and the directory path the attached document.
    for (const std::string& geheim : {std::string("erika"), std::string("max"), std::string("4242"),
                                      std::string("GEHEIM"), std::string("Sturm"), std::string("F1"), fverz.pfad(),
                                      std::string("text=")})
        EXPECT_EQ(t.find(geheim), std::string::npos) << geheim;
}

TEST_F(StoerungXmlElement, Auslassregeln)
{
    struct Fall {
        unsigned kunde;
        uint32_t jahr;
        bool relevant;
        int auswirkung;
        int fehlerart;
        bool fnn;
        bool eigen;
    };
    // Customer 3 leaves faults of kinds 10 and 12 out of the FNN/VDN form in 2005. Changing one
    // condition brings the fault back: kind 14, effect 1, the year 2004 or customer 5. A fault
    // that is not VDN-relevant is left out for customer 0 as well. The own format writes all of
    // these cases.
    const std::vector<Fall> faelle = {
        {0, 2020, true, 0, 12, true, true},   {0, 2020, false, 0, 12, false, true},
        {3, 2005, true, 0, 12, false, true},  {3, 2005, true, 0, 10, false, true},
        {3, 2005, true, 0, 14, true, true},   {3, 2005, true, 1, 12, true, true},
        {3, 2004, true, 0, 12, true, true},   {5, 2005, true, 0, 12, true, true},
    };
    for (const Fall& f : faelle) {
        kunde(f.kunde);
        CStoerung* st = stoerung(neu(1, "N1", f.jahr, E_SCHEMA_FNN_B), "F1", 1);
        st->setze_vdnrelevant(f.relevant);
        st->setze_auswirkung(f.auswirkung);
        st->setze_fehlerart(f.fehlerart);
        EXPECT_EQ(st->wird_xml_geschrieben(false), f.fnn) << f.kunde << " " << f.jahr << " " << f.fehlerart;
        EXPECT_EQ(!element(*st, false).empty(), f.fnn) << f.kunde << " " << f.jahr << " " << f.fehlerart;
        EXPECT_EQ(!element(*st, true).empty(), f.eigen);
        // The next case creates network N1 again, so the present one has to go first.
        leere_netze();
    }
    // A fault of capture mode A in a high-voltage group is not relevant.
    CStoerung* hs = stoerung(neu(5, "H1", 2020, E_SCHEMA_FNN_A), "H", 0);
    EXPECT_EQ(element(*hs, false), "");
    EXPECT_EQ(wert(element(*hs, true), "vdnrelevant"), "-");
    EXPECT_EQ(wert(element(*hs, true), "Fehlerorte_Stoerungsverlauf"), "-");
}

TEST_F(StoerungXmlElement, VirtuellesNetz)
{
    auto mutter = neu(1, "M1", 2020, E_SCHEMA_FNN_B);
    auto virt = std::make_shared<CGGDatensatzVirtuell>(mutter->schluessel, CQString("V1"), CQString("virtuell"));
    virt->setze_mutternetz(mutter);
    virt->fschema = E_SCHEMA_FNN_B;
    CStoerung* st = stoerung(nullptr, "F9", 1);
    CSchluessel k = mutter->schluessel;
    // The fault carries a copy of the mother's key with the number changed to V1, so it belongs to
    // the virtual network while the rest of the key stays the same.
    k.netz_nr = CQString("V1");
    st->setze_schluessel(k);
    st->setze_gg(virt);
    const std::string fnn = element(*st, false);
    // The FNN/VDN form books the fault on the mother network M1 and puts V1 in front of the fault
    // number, so F9 of V1 stays apart from an F9 of M1. The own format keeps V1 and F9 in their
    // separate elements.
    EXPECT_EQ(wert(fnn, "Netznummer_N"), "M1");
    EXPECT_EQ(wert(fnn, "Stoerungsnummer_O"), "V1 F9");
    const std::string eigen = element(*st, true);
    EXPECT_EQ(wert(eigen, "Netznummer_N"), "V1");
    EXPECT_EQ(wert(eigen, "Stoerungsnummer_O"), "F9");
}

TEST_F(StoerungXmlElement, BenutzerUndKundenbloecke)
{
    Daten daten;
    struct Fall {
        unsigned kunde;
        bool mit_daten;
        std::string user;
        std::string zeile;
    };
    // Customer 2 has a fixed text attribute ANON_USER, and without a data interface the user name
    // itself is replaced by it too. Customer 0 takes the attribute from field 109 of the
    // interface, or writes no attribute when there is no interface.
    const std::vector<Fall> faelle = {
        {2, false, "ANON_USER", "<Userersteaenderung text=\"ANON_USER\">ANON_USER</Userersteaenderung>"},
        {2, true, "erika", "<Userersteaenderung text=\"ANON_USER\">erika</Userersteaenderung>"},
        {0, true, "erika", "<Userersteaenderung text=\"F109\">erika</Userersteaenderung>"},
        {0, false, "erika", "<Userersteaenderung>erika</Userersteaenderung>"},
    };
    for (const Fall& f : faelle) {
        kunde(f.kunde);
        setze_auswertungs_daten_interface_quelle(f.mit_daten ? FDatenInterfaceQuelle([&daten] { return &daten; })
                                                             : FDatenInterfaceQuelle());
        CStoerung* st = stoerung(neu(1, "N1", 2020, E_SCHEMA_FNN_B), "F1", 1);
        const std::string t = element(*st, true);
        EXPECT_EQ(wert(t, "Userersteaenderung"), f.user);
        EXPECT_NE(t.find(f.zeile), std::string::npos) << t;
        EXPECT_EQ(wert(t, "gruppeusererst"), f.mit_daten ? "F111" : "-");
        EXPECT_EQ(wert(element(*st, false), "Userersteaenderung"), "-");
        leere_netze();
    }
    // Customer version 2: the earth-fault block after the network
    // description, own format only.
    kunde(2);
    CStoerung* st = stoerung(neu(1, "N1", 2020, E_SCHEMA_FNN_B), "F1", 1);
    // One of the three flags is set, and the block must show Ja in murvask_l2 alone. The searched
    // text runs from the end of the network description to the start of the onset, so it also
    // fixes the position of the block.
    st->setze_vadrol2(true);
    const std::string t = element(*st, true);
    EXPECT_NE(t.find("      </Netzbeschreibung>\n      <Erdschlusserfassung>\n"
                     "        <murvask_l1>Nein</murvask_l1>\n        <murvask_l2>Ja</murvask_l2>\n"
                     "        <murvask_l3>Nein</murvask_l3>\n      </Erdschlusserfassung>\n      <Stoerungseintritt>"),
              std::string::npos)
        << t;
    EXPECT_EQ(element(*st, false).find("Erdschlusserfassung"), std::string::npos);
}

TEST_F(StoerungXmlElement, AnlassFaltung)
{
    struct Fall {
        unsigned kunde;
        int modus;
        bool eigen;
        const char* code;
        const char* erwartet;
    };
    // Folding replaces the last digit by 0, for example 57 by 50, and touches the FNN/VDN form
    // only. For customer 3 it depends on mode and code: 23 stays in mode 1 but becomes 20 in mode
    // 0, while 07 becomes 00 in mode 1. The code of customer 0 passes unchanged.
    const std::vector<Fall> faelle = {
        {17, 0, false, "13", "10"}, {17, 0, true, "13", "13"}, {20, 0, false, "01", "00"},
        {2, 1, false, "57", "50"},  {2, 1, true, "57", "57"},  {3, 1, false, "23", "23"},
        {3, 0, false, "23", "20"},  {3, 1, false, "07", "00"}, {43, 1, false, "61", "60"},
        {0, 0, false, "13", "13"},
    };
    for (const Fall& f : faelle) {
        kunde(f.kunde);
        CStoerung* st = stoerung(neu(1, "N1", 2020, f.modus == 1 ? E_SCHEMA_FNN_B : E_SCHEMA_FNN_A), "F1", f.modus);
        st->gib_anlass1()->setze_text(f.code);
        EXPECT_EQ(wert(element(*st, f.eigen), "Stoerungsanlass_A"), f.erwartet)
            << f.kunde << " " << f.modus << " " << f.eigen << " " << f.code;
        leere_netze();
    }
}

TEST_F(StoerungXmlElement, FehlerortCodes)
{
    struct Fall {
        unsigned kunde;
        const char* code;
        const char* fnn;
    };
    // Some customers' location codes are mapped for the FNN/VDN form: customer 2 turns V01 into
    // V00 and RSE into H00, customer 16 turns 031 into 03H and 012 into 010. H03 and 03A pass
    // unchanged for the same customers, and 031 does so for customer 0. The own format keeps the
    // entered code.
    const std::vector<Fall> faelle = {
        {2, "V01", "V00"}, {2, "RSE", "H00"}, {2, "H03", "H03"}, {16, "031", "03H"},
        {16, "03A", "03A"}, {16, "012", "010"}, {43, "1AB", "010"}, {0, "031", "031"},
    };
    for (const Fall& f : faelle) {
        kunde(f.kunde);
        CStoerung* st = stoerung(neu(1, "N1", 2020, E_SCHEMA_FNN_B), "F1", 1);
        st->neuer_fehlerort(true)->setze_fe_st_direkt(f.code);
        EXPECT_EQ(wert(element(*st, false), "Fehlerort_E"), f.fnn) << f.kunde << " " << f.code;
        EXPECT_EQ(wert(element(*st, true), "Fehlerort_E"), f.code) << f.kunde << " " << f.code;
        leere_netze();
    }
}

TEST_F(StoerungXmlElement, NurErsterFehlerortImSchemaA)
{
    // The first pair spells out its type because the braced second one offers nothing to deduce
    // the list's element type from. Three locations are entered in both rounds; schema A writes
    // one of them, schema B all three.
    for (const auto& [schema, anzahl] : {std::pair<uint32_t, int>{E_SCHEMA_FNN_A, 1}, {E_SCHEMA_FNN_B, 3}}) {
        CStoerung* st = stoerung(neu(1, "N1", 2020, schema), "F1", schema == E_SCHEMA_FNN_A ? 0 : 1);
        for (int i = 0; i < 3; ++i) st->neuer_fehlerort(true);
        const std::string fnn = element(*st, false);
        int n = 0;
        // The closing bracket in the search text keeps the enclosing Fehlerorte_Stoerungsverlauf
        // and child names such as Fehlerort_E out of the count. p + 1 moves past the current hit,
        // or find would return it for ever.
        for (auto p = fnn.find("<Fehlerort>"); p != std::string::npos; p = fnn.find("<Fehlerort>", p + 1)) ++n;
        EXPECT_EQ(n, anzahl) << schema;
        leere_netze();
    }
    // A switching failure has no fault-location code.
    CStoerung* sv = stoerung(neu(1, "N1", 2020, E_SCHEMA_FNN_B), "F1", 1);
    sv->setze_schaltversager(true);
    sv->neuer_fehlerort(true)->setze_betriebsmittel(CQString("Trafo 1"));
    EXPECT_EQ(wert(element(*sv, true), "fe_gbetriebsmittel"), "Trafo 1");
    EXPECT_EQ(wert(element(*sv, true), "Fehlerort_E"), "-");
}

TEST_F(StoerungXmlElement, SummenEigenformatModusA)
{
    // Capture mode A, medium voltage, 2010, no mode rule: exactly these
    // sums, each written even when empty; 0 customers as "0".
    CStoerung* st = stoerung(neu(1, "N1", 2010, E_SCHEMA_FNN_A), "F1", 0);
    // 30 minutes are 0,500 hours, and 2.5 MVA over them give 75,000 MVA minutes, in the sum and in
    // the stage alike. The two sums ending in _wv, which the mode 1 example has, are absent in
    // this mode.
    stufe(*st, 0, zeit(2010, 3, 4, 10, 0), zeit(2010, 3, 4, 10, 30), 0, 2.5);
    const std::string t = element(*st, true);
    const auto a = t.find("      <Versorgungsunterbrechungen>");
    ASSERT_NE(a, std::string::npos) << t;
    EXPECT_EQ(t.substr(a),
              "      <Versorgungsunterbrechungen>\n"
              "        <anz_vu>1</anz_vu>\n"
              "        <vu_ausfallzeitbeginn>04.03.2010 10:00:00</vu_ausfallzeitbeginn>\n"
              "        <vu_ausfallzeitende>04.03.2010 10:30:00</vu_ausfallzeitende>\n"
              "        <sdauer>0,500</sdauer>\n"
              "        <vu_sum_unterb_sr_netz>2,500</vu_sum_unterb_sr_netz>\n"
              "        <vu_sum_unterb_mvamin_netz>75,000</vu_sum_unterb_mvamin_netz>\n"
              "        <vu_sum_unterb_sr_kunden></vu_sum_unterb_sr_kunden>\n"
              "        <vu_sum_unterb_mvamin_kunden></vu_sum_unterb_mvamin_kunden>\n"
              "        <Versorgungsstufe>\n"
              "          <Nummer>1</Nummer>\n"
              "          <VU_Beginn_TVA>04.03.2010 10:00:00</VU_Beginn_TVA>\n"
              "          <VU_Ende_TVE>04.03.2010 10:30:00</VU_Ende_TVE>\n"
              "          <vu_beginn>10:00</vu_beginn>\n"
              "          <vu_ende>10:30</vu_ende>\n"
              "          <vu_dauer>0,500</vu_dauer>\n"
              "          <vu_dauer_in_min>30</vu_dauer_in_min>\n"
              "          <VUTyp text=\"ONS-Trafo\">0</VUTyp>\n"
              "          <Unterbrochene_Bemessungsscheinleistung_Ortsnetztransformatoren_RN2>2,500</Unterbrochene_Bemessungsscheinleistung_Ortsnetztransformatoren_RN2>\n"
              "          <Unterbrochene_MVAmin_Ortsnetztransformatoren_RO2>75,000</Unterbrochene_MVAmin_Ortsnetztransformatoren_RO2>\n"
              "          <Unterbrochene_Letztverbraucher_RT>0</Unterbrochene_Letztverbraucher_RT>\n"
              "          <Unterbrochene_LetztverbraucherMinuten_RO3></Unterbrochene_LetztverbraucherMinuten_RO3>\n"
              "          <vu_vdnrelevant text=\"Ja\">Ja</vu_vdnrelevant>\n"
              "        </Versorgungsstufe>\n"
              "      </Versorgungsunterbrechungen>\n"
              "      <Spannungseinbrueche>\n"
              "      </Spannungseinbrueche>\n"
              "    </Stoerung>\n");
    // Without stages there is no interruption element.
    CStoerung* ohne = stoerung(neu(1, "N2", 2010, E_SCHEMA_FNN_A), "F2", 0);
    EXPECT_EQ(wert(element(*ohne, true), "Versorgungsunterbrechungen"), "-");
    EXPECT_TRUE(CXmlSchreiber::leere_werte_schreiben());
}

TEST_F(StoerungXmlElement, OeTrafoblockBeendetDieStoerung)
{
    CStoerung* st = stoerung(neu(1, "N1", 2020, E_SCHEMA_OE_B), "F1", 3);
    stufe(*st, 1, zeit(2020, 3, 4, 10, 0), zeit(2020, 3, 4, 11, 0), 0, 0.0);
    const std::string nur_trafo = element(*st, false);
    EXPECT_EQ(wert(nur_trafo, "MS_MS_Transformator_MST"), "Ja");
    EXPECT_EQ(wert(nur_trafo, "Unterbrochene_Kunden_RT"), "0");
    EXPECT_EQ(wert(nur_trafo, "VU_Beginn_TVA"), "04.03.2020 10:00:00");
    int n = 0;
    for (auto p = nur_trafo.find("<Versorgungsunterbrechungen>"); p != std::string::npos;
         p = nur_trafo.find("<Versorgungsunterbrechungen>", p + 1))
        ++n;
    EXPECT_EQ(n, 1);
    // Added to the same fault, the type 0 stage brings a second block beside the transformer one,
    // so the count goes from 1 to 2.
    stufe(*st, 0, zeit(2020, 3, 4, 10, 0), zeit(2020, 3, 4, 11, 0), 5, 0.0);
    const std::string beide = element(*st, false);
    n = 0;
    for (auto p = beide.find("<Versorgungsunterbrechungen>"); p != std::string::npos;
         p = beide.find("<Versorgungsunterbrechungen>", p + 1))
        ++n;
    EXPECT_EQ(n, 2);
    // The own format writes the Austrian sums, with the category values.
    const std::string eigen = element(*st, true);
    EXPECT_EQ(wert(eigen, "vu_sum_unterb_kunden"), "5");
    // An empty string here means that the element is written without a value; a missing element
    // would give the dash. The category was not set in either stage.
    EXPECT_EQ(wert(eigen, "vu_sum_unterbrochene_kunden_staedtisch"), "");
    // No transformer block in the sums: the flag stands in the stages only.
    EXPECT_EQ(wert(eigen.substr(0, eigen.find("<Versorgungsstufe>")), "MS_MS_Transformator_MST"), "-");
}

TEST_F(StoerungXmlElement, ZahlenUnabhaengigVomGebietsschema)
{
    // A default-constructed QLocale takes over the current default, so it has to be made before
    // setDefault and can restore that default at the end.
    const QLocale vorher;
    QLocale::setDefault(QLocale(QLocale::English));
    std::setlocale(LC_NUMERIC, "C");
    // With the point set in Qt, in the C library and in the program's own setting, the export must
    // still write the comma: 1,500 for the 1.5 hours. The fixture's destructor restores this sign.
    setze_dezimal_trennzeichen('.');
    CStoerung* st = beispiel(stoerung(neu(1, "N1", 2020, E_SCHEMA_FNN_B), "F1", 1), &stufe);
    EXPECT_EQ(wert(element(*st, true), "Aus_Dauer_ED"), "1,500");
    QLocale::setDefault(vorher);
}

TEST_F(StoerungXmlElement, MillisekundenNurImEigenformat)
{
    // The time format is a global setting that this fixture's destructor does not restore, so the
    // test saves it and writes it back at its end. The checks use EXPECT rather than ASSERT, so a
    // failed one does not skip that last line.
    const unsigned vorher = gib_sv_zeitformat().gib_wert();
    gib_sv_zeitformat().setze_wert(2);
    kunde(11);
    CStoerung* st = stoerung(neu(1, "N1", 2020, E_SCHEMA_FNN_B), "F1", 1);
    st->setze_ta(zeit(2020, 3, 4, 10, 11, 12));
    st->setze_te(zeit(2020, 3, 4, 12, 0, 0));
    const std::string eigen = element(*st, true);
    EXPECT_NE(eigen.find("<Stoerungsbeginn_TA wochentag=\"Mittwoch\">04.03.2020 10:11:12.000</Stoerungsbeginn_TA>"),
              std::string::npos)
        << eigen;
    // The customer-11 times carry no milliseconds; the FNN/VDN form none.
    EXPECT_NE(eigen.find("<Stoerungsende>04.03.2020 12:00:00</Stoerungsende>"), std::string::npos) << eigen;
    EXPECT_EQ(wert(element(*st, false), "Stoerungsbeginn_TA"), "04.03.2020 10:11:12");
    gib_sv_zeitformat().setze_wert(vorher);
}

TEST_F(StoerungXmlElement, KurzelementExakt)
{
    Daten daten;
    setze_auswertungs_daten_interface_quelle([&daten] { return &daten; });
    CStoerung* st = stoerung(nullptr, "F1", 2);
    st->setze_bemerkung(CQString("eins\n\nzwei"));
    st->setze_closed(true);
    const CQString datei(fverz.qpfad(QStringLiteral("k.xml")));
    CQIODatei d(datei);
    oeffne_netz_schreibdatei(d, "test");
    {
        // schreibe_stoerung_xml_kurz takes no writer as argument, so x has to exist around the
        // call. schliesse_alle closes the elements that are still open, and the inner block then
        // ends the life of x before the file is closed and read.
        CXmlSchreiber x(d, nullptr, 11, 2020, CQString(), CQString("Stoerungsdaten"), 0, 27, CQString());
        st->schreibe_stoerung_xml_kurz();
        x.schliesse_alle();
    }
    schliesse_netz_schreibdatei(d, "test");
    EXPECT_EQ(ausschnitt(netz_test::ohne_exportzeit(orvesta::test::lese_datei(fverz.pfad("k.xml")))),
              "    <Stoerung>\n"
              "      <Organisationsinformationen>\n"
              "        <Netzbetreibernummer_XN>1234</Netzbetreibernummer_XN>\n"
              "        <Netznummer_N>N1</Netznummer_N>\n"
              "        <Stoerungsnummer_O>F1</Stoerungsnummer_O>\n"
              "        <DatenbankID>4242</DatenbankID>\n"
              "        <Userersteaenderung text=\"F109\">erika</Userersteaenderung>\n"
              "        <Userletzteaenderung text=\"F112\">max</Userletzteaenderung>\n"
              "        <Zeitletzteaenderung>03.02.2021 04:05:06</Zeitletzteaenderung>\n"
              "        <abgeschlossen text=\"Ja\">Ja</abgeschlossen>\n"
              "        <gruppeusererst>F111</gruppeusererst>\n"
              "        <Bemerkungen>\n"
              "          <item>eins</item>\n"
              "          <item>zwei</item>\n"
              "        </Bemerkungen>\n"
              "      </Organisationsinformationen>\n"
              "    </Stoerung>\n");
}

TEST_F(StoerungXmlElement, ZaehleExportstoerungen)
{
    auto a = neu(1, "A", 2020, E_SCHEMA_FNN_A);
    auto oe = neu(1, "O", 2020, E_SCHEMA_OE_A);
    auto anderer = CGGDatensaetze::neuesNetz(schluessel(1, "5678", "X", 2020));
    anderer->fschema = E_SCHEMA_FNN_A;
    stoerung(a, "a1", 0);
    stoerung(a, "a2", 0)->setze_vdnrelevant(false);
    CStoerung* oe1 = stoerung(oe, "o1", 2);
    stufe(*oe1, 0, zeit(2020, 1, 2, 3, 4), zeit(2020, 1, 2, 4, 4), 3, 0.0);
    CStoerung* oe2 = stoerung(oe, "o2", 2);
    stufe(*oe2, 0, zeit(2020, 1, 2, 3, 4), zeit(2020, 1, 2, 4, 4), 3, 0.0);
    oe2->setze_naturkatastrophe(CQString("Hochwasser"));
    stoerung(anderer, "x1", 0);
    struct Fall {
        const char* evu;
        int modus;
        int erwartet;
    };
    // Mode 0 counts a1 for 1234, as a2 is not relevant; an empty operator adds x1 of operator
    // 5678. Mode 1 counts the Austrian o1 and o2, mode 10 just o2 with its natural disaster, and
    // mode -1 takes both groups, so 3 for 1234. Mode 5 and the absent operator 9999 give 0.
    const std::vector<Fall> faelle = {{"1234", 0, 1}, {"", 0, 2}, {"1234", 1, 2}, {"1234", 10, 1},
                                      {"1234", -1, 3}, {"1234", 5, 0}, {"9999", 0, 0}};
    for (const Fall& f : faelle)
        EXPECT_EQ(zaehle_exportstoerungen(2020, CQString(f.evu), f.modus), f.erwartet) << f.evu << " " << f.modus;
    // A reportable faulty fault makes the count -1; an unreportable one
    // does not.
    fstoerungen[1]->setze_pruefstatus_vdn(2);
    EXPECT_EQ(zaehle_exportstoerungen(2020, CQString("1234"), 0), 1);
    // Marking o1 faulty spoils the mode 1 count, which includes it, but leaves mode 10 at 1, as
    // that mode counts o2 alone. The fault marked before it by index 1 is a2, the second one
    // created.
    oe1->setze_pruefstatus_vdn(2);
    EXPECT_EQ(zaehle_exportstoerungen(2020, CQString("1234"), 10), 1);
    EXPECT_EQ(zaehle_exportstoerungen(2020, CQString("1234"), 1), -1);
}

}  // namespace

// BNetzA relevance: VDN-relevant, more than three minutes (rounded) and a
// relevant stage of type 0 or 1.
TEST_F(StoerungXmlElement, BnaRelevanz)
{
    struct Fall {
        bool vdnrelevant;
        int sekunden;
        int typ;
        bool stufe_relevant;
        bool erwartet;
    };
    // Rounding to whole minutes decides near the limit: 209 seconds are 3.48 minutes and round to
    // 3, which is not more than three, while 211 seconds are 3.52 and round to 4. The other rows
    // that expect false each break one condition: stage type 2, a stage that is not relevant, or a
    // fault that is not relevant.
    const Fall faelle[] = {
        {true, 240, 0, true, true},   {true, 240, 1, true, true},  {true, 240, 2, true, false},
        {true, 240, 0, false, false}, {true, 209, 0, true, false}, {true, 211, 0, true, true},
        {false, 600, 0, true, false},
    };
    for (const Fall& f : faelle) {
        CStoerung* st = stoerung(neu(1, "N1", 2020, E_SCHEMA_FNN_B), "F1", 1);
        st->setze_vdnrelevant(f.vdnrelevant);
        const CZeitVDN von = zeit(2020, 3, 4, 10, 0);
        CZeitVDN bis = von;
        bis.addiere_sekunden(f.sekunden);
        stufe(*st, f.typ, von, bis, 5, 1.0)->setze_vdnrelevant(f.stufe_relevant);
        EXPECT_EQ(st->ist_bnarelevant(), f.erwartet) << f.sekunden << " " << f.typ;
        leere_netze();
        // The global list must be emptied before fstoerungen destroys the faults, or it would
        // carry dangling pointers into the next round.
        gib_alle_stoerungen().clear();
        fstoerungen.clear();
    }
}
