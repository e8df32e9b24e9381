/*
 * Checks the XML of the supply interruption stages of a fault and of the elements that follow
 * them. Tests create stages with type, begin and end, fill in quantities and run the section
 * writer; many then filter the output to the element names of interest, so a missing element shows
 * up as well as a wrong one. Expected quantities often follow from value times duration. Voltage
 * level, mode, network year and customer version select the element names. Text source, documents
 * folder, customer version and time format live outside the fault, so they have to be set before
 * writing, and the fixture clears the first two afterwards.
 */
#include "tests/zevav/model/eintrag_testhilfe.h"
#include "tests/zevav/model/stoerung_xml_testhilfe.h"
#include "zevav/model/cdateninterface.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/spannungseinbruch.h"
#include "zevav/model/stoerung_xmlwerte.h"

#include <gtest/gtest.h>

#include <QDir>

#include <algorithm>
#include <string>
#include <vector>

using stoerung_xml_test::XmlAbschnittTest;
using Zeilen = std::vector<std::string>;

namespace {

// Stands in for the external data source and answers by field number. Fields 225 to 229 feed the
// Ext_Stationen element: 225 its content, 226 and 228 the attributes uwid and uwnam, 227 and 229
// abgid and abgnam. Field 124 becomes the text attribute of vu_dauer. Other fields give an empty
// text. The content of 225 is a public member so that a test can empty it while the remaining
// fields keep answering.
class Schnittstelle : public CDatenInterface {
public:
    CQString gib_stufentext(int feld) override
    {
        switch (feld) {
        case 124: return CQString("1:30");
        case 225: return ext;
        case 226: return CQString("UW7");
        case 227: return CQString("A3");
        case 228: return CQString("Nord");
        case 229: return CQString("Abgang 3");
        default: return CQString();
        }
    }
    CQString ext{"Ext 12"};
};

class StufenXml : public XmlAbschnittTest {
protected:
    // Source and documents folder are process-wide and would leak into the next test. The source
    // is the more urgent one: it holds a pointer to an object local to a test body, which is
    // already gone when this destructor runs.
    ~StufenXml() override
    {
        setze_auswertungs_daten_interface_quelle(FDatenInterfaceQuelle());
        CInfoBasis::setze_dokumentenordner(CQString());
    }

    Zeilen stufen(const CStoerung& st)
    {
        return zeilen(st, true, {"Versorgungsunterbrechungen"}, schreibe_stoerung_versorgungsstufen);
    }
    // The lambda keeps the bare pointer, so the object has to outlive every writing done under
    // this source. With nullptr a source is still installed, but it delivers no interface.
    void schnittstelle(Schnittstelle* s)
    {
        setze_auswertungs_daten_interface_quelle([s]() -> CDatenInterface* { return s; });
    }
};

// Stages are numbered by begin, then by end, not in the order they were added. C and D share 9:00
// to 9:30 and keep their order of creation, B starts with them but ends later at 10:30, and A
// starts last at 10:00 despite being added first.
TEST_F(StufenXml, StufenNachBeginnUndEndeGezaehlt)
{
    auto st = stoerung(2, 1);
    stufe(*st, 0, 10, 0, 0, 11, 0, 0)->setze_sttext(CQString("A"));
    stufe(*st, 0, 9, 0, 0, 10, 30, 0)->setze_sttext(CQString("B"));
    stufe(*st, 0, 9, 0, 0, 9, 30, 0)->setze_sttext(CQString("C"));
    stufe(*st, 0, 9, 0, 0, 9, 30, 0)->setze_sttext(CQString("D"));
    EXPECT_EQ(nur(stufen(*st), {"Nummer", "Name_Stationen"}),
              (Zeilen{"<Nummer>1</Nummer>", "<Name_Stationen>C</Name_Stationen>", "<Nummer>2</Nummer>",
                      "<Name_Stationen>D</Name_Stationen>", "<Nummer>3</Nummer>",
                      "<Name_Stationen>B</Name_Stationen>", "<Nummer>4</Nummer>",
                      "<Name_Stationen>A</Name_Stationen>"}));
}

TEST_F(StufenXml, MittelspannungSchema2013GanzeStufe)
{
    auto st = stoerung(2, 1);
    CVersorgungsstufen* vu = stufe(*st, 0, 10, 0, 0, 11, 30, 0);
    vu->setze_unterbr_scheinleistung_direkt(0.63);
    vu->setze_ausgef_mvamin(56.7);
    // The customer count is set but has no line in the expected output: this combination of
    // voltage, mode and stage type reports transformer capacity instead. As the whole section is
    // compared, an added customer element would fail the test.
    vu->setze_anz_unterbr_kunden_direkt(120);
    vu->setze_stkennung(CQString("K1"));
    vu->setze_sttext(CQString("Station 1"));
    vu->setze_gemeinde(CQString("Au"));
    vu->setze_uw(CQString("UW"));
    vu->setze_abgang(CQString("F2"));
    vu->setze_kundenname(CQString("Meier"));
    vu->setze_vdnrelevant(false);
    // The interruption from 10:00 to 11:30 appears as 1,500 hours and as 90 minutes. The MVAmin
    // figure was set by hand but agrees with capacity times duration, 0.63 * 90 = 56.7.
    EXPECT_EQ(stufen(*st),
              (Zeilen{"<Versorgungsunterbrechungen>",
                      "<Versorgungsstufe>",
                      "<Nummer>1</Nummer>",
                      "<VU_Beginn_TVA>05.03.2023 10:00:00</VU_Beginn_TVA>",
                      "<VU_Ende_TVE>05.03.2023 11:30:00</VU_Ende_TVE>",
                      "<vu_beginn>10:00</vu_beginn>",
                      "<vu_ende>11:30</vu_ende>",
                      "<vu_dauer>1,500</vu_dauer>",
                      "<vu_dauer_in_min>90</vu_dauer_in_min>",
                      "<VUTyp text=\"ONS-Trafo\">0</VUTyp>",
                      "<Unterbrochene_Bemessungsscheinleistung_Ortsnetztransformatoren_RN2>0,630</"
                      "Unterbrochene_Bemessungsscheinleistung_Ortsnetztransformatoren_RN2>",
                      "<Unterbrochene_MVAmin_Ortsnetztransformatoren_RO2>56,700</"
                      "Unterbrochene_MVAmin_Ortsnetztransformatoren_RO2>",
                      "<Kennung_Stationen>K1</Kennung_Stationen>",
                      "<Name_Stationen>Station 1</Name_Stationen>",
                      "<vu_gemeinde>Au</vu_gemeinde>",
                      "<vu_uw>UW</vu_uw>",
                      "<vu_abgang>F2</vu_abgang>",
                      "<kundenname>Meier</kundenname>",
                      "<vu_vdnrelevant text=\"Nein\">Nein</vu_vdnrelevant>",
                      "</Versorgungsstufe>",
                      "</Versorgungsunterbrechungen>"}));
    // The section leaves the switch as it found it.
    EXPECT_FALSE(CXmlSchreiber::leere_werte_schreiben());
}

TEST_F(StufenXml, StufeOhneEndeUndDauerTexte)
{
    struct Fall {
        unsigned zeitformat;
        int ende_sekunde;  // -1: no end
        Zeilen erwartet;
    };
    // A missing end drops VU_Ende_TVE, while vu_ende and both durations are still written with
    // zeros. In time format 0 the minutes are rounded, so 89 seconds give 1 and 90 seconds give 2,
    // yet the clock time vu_ende is cut to 10:01 in both rows. Formats 1 and 2 show seconds and
    // the duration as 1:30, and format 2 adds milliseconds to the two full timestamps. The
    // duration in hours stays the same: 89/3600 and 90/3600 both print as 0,025.
    const std::vector<Fall> faelle = {
        {0, -1,
         {"<VU_Beginn_TVA>05.03.2023 10:00:00</VU_Beginn_TVA>", "<vu_beginn>10:00</vu_beginn>",
          "<vu_ende>00:00</vu_ende>", "<vu_dauer>0,000</vu_dauer>", "<vu_dauer_in_min>0</vu_dauer_in_min>"}},
        {0, 29,
         {"<VU_Beginn_TVA>05.03.2023 10:00:00</VU_Beginn_TVA>", "<VU_Ende_TVE>05.03.2023 10:01:29</VU_Ende_TVE>",
          "<vu_beginn>10:00</vu_beginn>", "<vu_ende>10:01</vu_ende>", "<vu_dauer>0,025</vu_dauer>",
          "<vu_dauer_in_min>1</vu_dauer_in_min>"}},
        {0, 30,
         {"<VU_Beginn_TVA>05.03.2023 10:00:00</VU_Beginn_TVA>", "<VU_Ende_TVE>05.03.2023 10:01:30</VU_Ende_TVE>",
          "<vu_beginn>10:00</vu_beginn>", "<vu_ende>10:01</vu_ende>", "<vu_dauer>0,025</vu_dauer>",
          "<vu_dauer_in_min>2</vu_dauer_in_min>"}},
        {1, 30,
         {"<VU_Beginn_TVA>05.03.2023 10:00:00</VU_Beginn_TVA>", "<VU_Ende_TVE>05.03.2023 10:01:30</VU_Ende_TVE>",
          "<vu_beginn>10:00:00</vu_beginn>", "<vu_ende>10:01:30</vu_ende>", "<vu_dauer>0,025</vu_dauer>",
          "<vu_dauer_in_min>1:30</vu_dauer_in_min>"}},
        {2, 30,
         {"<VU_Beginn_TVA>05.03.2023 10:00:00.000</VU_Beginn_TVA>",
          "<VU_Ende_TVE>05.03.2023 10:01:30.000</VU_Ende_TVE>", "<vu_beginn>10:00:00</vu_beginn>",
          "<vu_ende>10:01:30</vu_ende>", "<vu_dauer>0,025</vu_dauer>", "<vu_dauer_in_min>1:30</vu_dauer_in_min>"}},
    };
    for (const Fall& f : faelle) {
        // The time format is a shared setting reached through a reference, so it takes effect for
        // the output of this pass without being handed to the fault.
        gib_sv_zeitformat().setze_wert(f.zeitformat);
        auto st = stoerung(2, 1);
        // The helper needs an end time in any case, so the row without an end first gets 10:01:00
        // and then has it replaced by a default-constructed time.
        CVersorgungsstufen* vu = stufe(*st, 0, 10, 0, 0, 10, 1, f.ende_sekunde < 0 ? 0 : f.ende_sekunde);
        if (f.ende_sekunde < 0) vu->setze_ende_direkt(CZeitVDN());
        EXPECT_EQ(nur(stufen(*st), {"VU_Beginn_TVA", "VU_Ende_TVE", "vu_beginn", "vu_ende", "vu_dauer",
                                    "vu_dauer_in_min"}),
                  f.erwartet)
            << f.zeitformat << " " << f.ende_sekunde;
    }
}

TEST_F(StufenXml, MurvaskOhneSchemaStationenNurEinmal)
{
    kunde(2);
    // Network year 2004 selects the older element names, without the transformer or final consumer
    // wording used by the newer scheme.
    auto st = stoerung(2, 1, 2004);
    CVersorgungsstufen* vu = stufe(*st, 0, 10, 0, 0, 11, 0, 0);
    vu->setze_anz_unterbr_stationen_direkt(4);
    vu->setze_unterbr_scheinleistung_direkt(2.0);
    // An explicit zero differs from an unset value: the count is written as 0, whereas the
    // customer minutes next to it stay as an empty element.
    vu->setze_anz_unterbr_kunden_direkt(0);
    vu->setze_droenmel_station_text_direkt(CQString("T9"));
    vu->setze_abgang(CQString("F2"));
    vu->setze_kundenname(CQString("Meier"));
    vu->setze_gemeindeschluessel(CQString("0815"));
    const Zeilen z = stufen(*st);
    // Customer version 2 has an element of its own for the interrupted stations, with the same
    // name as the general one. The count makes sure that the two do not both appear.
    EXPECT_EQ(anzahl(z, "Unterbrochene_Stationen_RN4"), 1u);
    // The minute values are derived from the one-hour stage: 2.0 * 60 = 120 for the capacity and 4
    // * 60 = 240 for the stations. The customer elements reuse other fields: zusatzid holds the
    // feeder, vu_typ the customer name and kennung_trafo the municipality key.
    EXPECT_EQ(nur(z, {"Unterbrochene_Bemessungsscheinleistung_RN2", "Unterbrochene_MVAmin_RO2",
                      "Unterbrochene_Stationen_RN4", "Unterbrochene_StationsMinuten_RO4", "Unterbrochene_Kunden_RT",
                      "Unterbrochene_KundenMinuten_RO3", "zusatzid2", "zusatzid", "vu_typ", "kennung_trafo"}),
              (Zeilen{"<Unterbrochene_Bemessungsscheinleistung_RN2>2,000</Unterbrochene_Bemessungsscheinleistung_RN2>",
                      "<Unterbrochene_MVAmin_RO2>120,000</Unterbrochene_MVAmin_RO2>",
                      "<Unterbrochene_Stationen_RN4>4</Unterbrochene_Stationen_RN4>",
                      "<Unterbrochene_StationsMinuten_RO4>240,000</Unterbrochene_StationsMinuten_RO4>",
                      "<Unterbrochene_Kunden_RT>0</Unterbrochene_Kunden_RT>",
                      "<Unterbrochene_KundenMinuten_RO3></Unterbrochene_KundenMinuten_RO3>",
                      "<zusatzid2>T9</zusatzid2>", "<zusatzid>F2</zusatzid>", "<vu_typ>Meier</vu_typ>",
                      "<kennung_trafo>0815</kennung_trafo>"}));

    // Under scheme 2013 the row without stations leaves it to the customer
    // element.
    auto neu = stoerung(2, 1);
    stufe(*neu, 0, 10, 0, 0, 11, 0, 0)->setze_anz_unterbr_stationen_direkt(4);
    EXPECT_EQ(nur(stufen(*neu), {"Unterbrochene_Stationen_RN4"}),
              (Zeilen{"<Unterbrochene_Stationen_RN4>4</Unterbrochene_Stationen_RN4>"}));
}

TEST_F(StufenXml, NiederspannungWerteNachSchemaUndTyp)
{
    struct Fall {
        int modus;
        uint32_t netzjahr;
        int typ;
        Zeilen erwartet;
    };
    // All rows use 7 customers for one hour, hence 420 customer minutes. The stage type picks the
    // name pair, and type 3 gives none. Network year 2004 switches to the older customer names and
    // 2008 is already back to the final consumer names, while mode 3 uses the customer names even
    // for 2023.
    const std::vector<Fall> faelle = {
        {1, 0, 0,
         {"<Unterbrochene_Letztverbraucher_RT>7</Unterbrochene_Letztverbraucher_RT>",
          "<Unterbrochene_LetztverbraucherMinuten_RO3>420,000</Unterbrochene_LetztverbraucherMinuten_RO3>"}},
        {1, 0, 2,
         {"<Unterbrochene_Letztverbraucher_Weiterverteiler_RN6>7</Unterbrochene_Letztverbraucher_Weiterverteiler_RN6>",
          "<Unterbrochene_LetztverbraucherMinuten_Weiterverteiler_RO6>420,000</"
          "Unterbrochene_LetztverbraucherMinuten_Weiterverteiler_RO6>"}},
        {1, 0, 3, {}},
        {1, 0, 4,
         {"<Unterbrochene_Letztverbraucherabgaenge_RNA>7</Unterbrochene_Letztverbraucherabgaenge_RNA>",
          "<Unterbrochene_LetztverbraucherabgaengeMinuten_ROA>420,000</"
          "Unterbrochene_LetztverbraucherabgaengeMinuten_ROA>"}},
        {1, 2004, 0,
         {"<Unterbrochene_Kunden_RT>7</Unterbrochene_Kunden_RT>",
          "<Unterbrochene_KundenMinuten_RO3>420,000</Unterbrochene_KundenMinuten_RO3>"}},
        {1, 2008, 0,
         {"<Unterbrochene_Letztverbraucher_RT>7</Unterbrochene_Letztverbraucher_RT>",
          "<Unterbrochene_LetztverbraucherMinuten_RO3>420,000</Unterbrochene_LetztverbraucherMinuten_RO3>"}},
        {3, 2023, 0,
         {"<Unterbrochene_Kunden_RT>7</Unterbrochene_Kunden_RT>",
          "<Unterbrochene_KundenMinuten_RO3>420,000</Unterbrochene_KundenMinuten_RO3>"}},
    };
    // The filter covers the name pairs of all rows, not just the expected one. That way a stage
    // written under two schemes at once would fail, and the empty row for type 3 really means that
    // none of these elements appeared.
    const std::vector<std::string> namen = {
        "Unterbrochene_Letztverbraucher_RT", "Unterbrochene_LetztverbraucherMinuten_RO3",
        "Unterbrochene_Letztverbraucher_Weiterverteiler_RN6", "Unterbrochene_LetztverbraucherMinuten_Weiterverteiler_RO6",
        "Unterbrochene_Letztverbraucherabgaenge_RNA", "Unterbrochene_LetztverbraucherabgaengeMinuten_ROA",
        "Unterbrochene_Kunden_RT", "Unterbrochene_KundenMinuten_RO3"};
    for (const Fall& f : faelle) {
        auto st = stoerung(0, f.modus, f.netzjahr);
        stufe(*st, f.typ, 10, 0, 0, 11, 0, 0)->setze_anz_unterbr_kunden_direkt(7);
        EXPECT_EQ(nur(stufen(*st), namen), f.erwartet) << f.modus << " " << f.netzjahr << " " << f.typ;
    }
}

TEST_F(StufenXml, HochspannungWerteUndWerkslast)
{
    struct Fall {
        int modus;
        uint32_t netzjahr;
        int typ;
        Zeilen erwartet;
    };
    // Type 1 reports customer transformers, type 3 in mode 4 reports generation, and year 2004
    // falls back to the plain RN1 and RO1 names. With 5.0 over 60 minutes the energy figure is
    // 300. The 2008 row expects none of the filtered names for type 2, not even the redistributor
    // element RN8.
    const std::vector<Fall> faelle = {
        {1, 0, 1,
         {"<Unterbrochene_Wirkleistung_Letztverbrauchertransformatoren_RN5>5,000</"
          "Unterbrochene_Wirkleistung_Letztverbrauchertransformatoren_RN5>",
          "<Unterbrochene_MWmin_Letztverbrauchertransformatoren_RO5>300,000</"
          "Unterbrochene_MWmin_Letztverbrauchertransformatoren_RO5>"}},
        {1, 2008, 2, {}},
        {1, 2004, 0,
         {"<Unterbrochene_Wirkleistung_RN1>5,000</Unterbrochene_Wirkleistung_RN1>",
          "<Unterbrochene_MWmin_RO1>300,000</Unterbrochene_MWmin_RO1>"}},
        {4, 0, 3,
         {"<Unterbrochene_Wirkleistung_Erzeugung_RN6>5,000</Unterbrochene_Wirkleistung_Erzeugung_RN6>",
          "<Unterbrochene_MWmin_Erzeugung_RO6>300,000</Unterbrochene_MWmin_Erzeugung_RO6>",
          "<Werkslast_vor_Stoerung_RW0>1,250</Werkslast_vor_Stoerung_RW0>"}},
    };
    for (const Fall& f : faelle) {
        auto st = stoerung(5, f.modus, f.netzjahr);
        CVersorgungsstufen* vu = stufe(*st, f.typ, 10, 0, 0, 11, 0, 0);
        vu->setze_unterbr_wirkleistung_direkt(5.0);
        // The plant load is set in each row, but only the row with mode 4 expects it. The other
        // rows thereby check that it stays out of their output.
        vu->setze_werkslast(1.25);
        EXPECT_EQ(nur(stufen(*st), {"Unterbrochene_Wirkleistung_Letztverbrauchertransformatoren_RN5",
                                    "Unterbrochene_MWmin_Letztverbrauchertransformatoren_RO5",
                                    "Unterbrochene_Wirkleistung_Weiterverteiler_RN8", "Unterbrochene_Wirkleistung_RN1",
                                    "Unterbrochene_MWmin_RO1", "Unterbrochene_Wirkleistung_Erzeugung_RN6",
                                    "Unterbrochene_MWmin_Erzeugung_RO6", "Werkslast_vor_Stoerung_RW0"}),
                  f.erwartet)
            << f.modus << " " << f.netzjahr << " " << f.typ;
    }
}

TEST_F(StufenXml, OesterreichKundengruppenUndNetzbetreiber)
{
    struct Fall {
        int spg;
        int typ;
        size_t gruppen;
    };
    // Customer groups are expected only for voltage level 2 together with stage type 0. The other
    // two rows change one of these at a time, so each condition is checked alone.
    for (const Fall& f : std::vector<Fall>{{2, 0, 16}, {6, 0, 0}, {2, 1, 0}}) {
        auto st = stoerung(f.spg, 2, 2023);
        CVersorgungsstufen* vu = stufe(*st, f.typ, 10, 0, 0, 11, 0, 0);
        vu->setze_energie(3.5);
        // One value is set per group and on opposite sides: a count for class 0 and minutes for
        // class 1, the latter as an explicit zero. This allows the check below to tell an unset
        // value from a zero.
        vu->setze_kundenklasse(0, 12);
        vu->setze_kundenklasse_min(1, 0.0);
        vu->setze_betroffene_nb(CQString("10042;;10043"));
        const Zeilen z = stufen(*st);
        size_t gruppen = 0;
        // rfind with position 0 tests for a prefix. Element and value share one line, so an
        // element counts once, and the minute elements are included because their names begin the
        // same way.
        for (const std::string& zeile : z) gruppen += zeile.rfind("<unterbrochene_kunden_", 0) == 0 ? 1 : 0;
        EXPECT_EQ(gruppen, f.gruppen) << f.spg << " " << f.typ;
        EXPECT_EQ(nur(z, {"Unterbrochene_Energie"}), (Zeilen{"<Unterbrochene_Energie>3,500</Unterbrochene_Energie>"}));
        EXPECT_EQ(anzahl(z, "VUTyp"), 0u);
        // The expected text is looked up with the same function as in the program, so the test
        // does not depend on the wording of the catalogue. What it pins down is the splitting at
        // ";;" and the joining with "; " in the attribute, while the element content keeps the raw
        // list.
        const std::string text = (gib_vdnmisc_text(CQString("10042"), false) + QStringLiteral("; ") +
                                  gib_vdnmisc_text(CQString("10043"), false))
                                     .toStdString();
        EXPECT_EQ(nur(z, {"betroffene_netzbetreiber"}),
                  (Zeilen{"<betroffene_netzbetreiber text=\"" + text + "\">10042;;10043</betroffene_netzbetreiber>"}));
        // The remaining check needs the group elements, which the rows with zero groups do not
        // have.
        if (f.gruppen == 0) continue;
        // The twelve customers of the first group do not lead to computed minutes, although the
        // stage lasts an hour: the minutes element stays empty. The zero minutes of the second
        // group come out as 0,000, beside an empty count.
        EXPECT_EQ(nur(z, {"unterbrochene_kunden_staedtisch", "unterbrochene_kunden_intermediaer",
                          "unterbrochene_kunden_staedtisch_minuten", "unterbrochene_kunden_intermediaer_minuten"}),
                  (Zeilen{"<unterbrochene_kunden_staedtisch>12</unterbrochene_kunden_staedtisch>",
                          "<unterbrochene_kunden_intermediaer></unterbrochene_kunden_intermediaer>",
                          "<unterbrochene_kunden_staedtisch_minuten></unterbrochene_kunden_staedtisch_minuten>",
                          "<unterbrochene_kunden_intermediaer_minuten>0,000</unterbrochene_kunden_intermediaer_minuten>"}));
    }
}

TEST_F(StufenXml, OesterreichTrafoKennzeichen)
{
    auto st = stoerung(2, 2, 2023);
    // Both stages have the same times, so they are written in the order of creation and the
    // expected lines can be matched to them. Type 1 gives "Ja" for the transformer, type 0 "Nein";
    // the flag for calculated customers is set the opposite way round so that the two cannot be
    // confused.
    stufe(*st, 1, 10, 0, 0, 11, 0, 0)->setze_anz_unterbr_kunden_berechnet(false);
    stufe(*st, 0, 10, 0, 0, 11, 0, 0)->setze_anz_unterbr_kunden_berechnet(true);
    EXPECT_EQ(nur(stufen(*st), {"MS_MS_Transformator_MST", "Anz_Unterbrochene_Kunden_berechnet"}),
              (Zeilen{"<MS_MS_Transformator_MST>Ja</MS_MS_Transformator_MST>",
                      "<Anz_Unterbrochene_Kunden_berechnet>Nein</Anz_Unterbrochene_Kunden_berechnet>",
                      "<MS_MS_Transformator_MST>Nein</MS_MS_Transformator_MST>",
                      "<Anz_Unterbrochene_Kunden_berechnet>Ja</Anz_Unterbrochene_Kunden_berechnet>"}));
    // At low voltage neither element is written at all, not even with "Nein".
    auto ns = stoerung(0, 2, 2023);
    stufe(*ns, 0, 10, 0, 0, 11, 0, 0);
    EXPECT_EQ(nur(stufen(*ns), {"MS_MS_Transformator_MST", "Anz_Unterbrochene_Kunden_berechnet"}), Zeilen{});
}

TEST_F(StufenXml, KundenblockDerStationen)
{
    Schnittstelle daten;
    struct Fall {
        unsigned kundenversion;
        bool mit_schnittstelle;
        Zeilen erwartet;
    };
    // Rows differ in what they do with the same field values. Version 28 swaps the two station
    // fields: N goes into sap_techn_platz and K into Name_Stationen. Version 17 writes the station
    // text as tp_sap_pm. Version 24 writes its extra elements even when they are empty or zero.
    // Versions 1 and 43 share the municipality key, but only 1 adds vu_spg. In version 23 area 1
    // becomes the code S with the text Suburb.
    const std::vector<Fall> faelle = {
        {3, false, {"<Kennung_Stationen>K</Kennung_Stationen>", "<Name_Stationen>N</Name_Stationen>",
                    "<droenmel_stationtext>T</droenmel_stationtext>"}},
        {28, false, {"<sap_techn_platz>N</sap_techn_platz>", "<Name_Stationen>K</Name_Stationen>",
                     "<droenmel_stationtext>T</droenmel_stationtext>"}},
        {17, false, {"<Kennung_Stationen>K</Kennung_Stationen>", "<Name_Stationen>N</Name_Stationen>",
                     "<tp_sap_pm>T</tp_sap_pm>"}},
        {24, false, {"<Kennung_Stationen>K</Kennung_Stationen>", "<Name_Stationen>N</Name_Stationen>",
                     "<droenmel_stationtext>T</droenmel_stationtext>", "<vu_g3e_fid>0</vu_g3e_fid>",
                     "<vu_nls_vuid></vu_nls_vuid>", "<vu_schaltnr></vu_schaltnr>"}},
        {1, false, {"<Kennung_Stationen>K</Kennung_Stationen>", "<Name_Stationen>N</Name_Stationen>",
                    "<droenmel_stationtext>T</droenmel_stationtext>",
                    "<vu_gemeindeschluessel>0815</vu_gemeindeschluessel>", "<vu_spg>20,000</vu_spg>"}},
        {43, false, {"<Kennung_Stationen>K</Kennung_Stationen>", "<Name_Stationen>N</Name_Stationen>",
                     "<droenmel_stationtext>T</droenmel_stationtext>",
                     "<vu_gemeindeschluessel>0815</vu_gemeindeschluessel>"}},
        {16, false, {"<Kennung_Stationen>K</Kennung_Stationen>", "<Name_Stationen>N</Name_Stationen>",
                     "<droenmel_stationtext>T</droenmel_stationtext>"}},
        {22, true, {"<Kennung_Stationen>K</Kennung_Stationen>", "<Name_Stationen>N</Name_Stationen>",
                    "<droenmel_stationtext>T</droenmel_stationtext>",
                    "<Ext_Stationen abgid=\"A3\" abgnam=\"Abgang 3\" uwid=\"UW7\" uwnam=\"Nord\">Ext 12</Ext_Stationen>"}},
        {23, false, {"<Kennung_Stationen>K</Kennung_Stationen>", "<Name_Stationen>N</Name_Stationen>",
                     "<droenmel_stationtext>T</droenmel_stationtext>",
                     "<vu_tyvok_area text=\"Suburb\">S</vu_tyvok_area>"}},
    };
    for (const Fall& f : faelle) {
        kunde(f.kundenversion);
        // Rows without an interface install a source that yields nullptr, so the writer has to
        // cope with that. It also replaces the source left by the preceding pass.
        schnittstelle(f.mit_schnittstelle ? &daten : nullptr);
        auto st = stoerung(2, 1);
        CVersorgungsstufen* vu = stufe(*st, 0, 10, 0, 0, 11, 0, 0);
        vu->setze_stkennung(CQString("K"));
        vu->setze_sttext(CQString("N"));
        vu->setze_droenmel_station_text_direkt(CQString("T"));
        vu->setze_gemeindeschluessel(CQString("0815"));
        vu->setze_int0(0);
        vu->setze_double0(20.0);
        vu->setze_area(1);
        const Zeilen z = stufen(*st);
        // The filter names the alternatives of all versions, including a second spelling of the
        // station text, so an element belonging to another version would show up as a surplus
        // line.
        EXPECT_EQ(nur(z, {"Kennung_Stationen", "sap_techn_platz", "Name_Stationen", "droenmel_stationtext",
                          "Droenmel_Stationtext", "tp_sap_pm", "vu_g3e_fid", "vu_nls_vuid", "vu_schaltnr",
                          "vu_gemeindeschluessel", "vu_spg", "kennung_trafo", "Ext_Stationen", "vu_tyvok_area"}),
                  f.erwartet)
            << f.kundenversion;
    }
    // An empty external station text gives no element.
    kunde(16);
    // Only the station text is emptied; the ids and names for the attributes are still delivered.
    // The element has to vanish as a whole rather than remain with attributes and no content.
    daten.ext = CQString();
    schnittstelle(&daten);
    auto st = stoerung(2, 1);
    stufe(*st, 0, 10, 0, 0, 11, 0, 0);
    const Zeilen z = stufen(*st);
    EXPECT_EQ(anzahl(z, "Ext_Stationen"), 0u);
    // The attribute shows the text of the interface, not the computed duration: the stage lasts
    // one hour, giving 1,000, while the interface answers 1:30.
    EXPECT_EQ(nur(z, {"vu_dauer"}), (Zeilen{"<vu_dauer text=\"1:30\">1,000</vu_dauer>"}));
}

TEST_F(StufenXml, OhneStufenUndImFnnFormularNichts)
{
    auto st = stoerung(2, 1);
    const Zeilen leer = {"<Versorgungsunterbrechungen>", "</Versorgungsunterbrechungen>"};
    // Without stages the group itself remains, empty.
    EXPECT_EQ(stufen(*st), leer);
    // The stage is added before the second check so that the empty result comes from the form and
    // not from a fault without stages.
    stufe(*st, 0, 10, 0, 0, 11, 0, 0);
    EXPECT_EQ(zeilen(*st, false, {"Versorgungsunterbrechungen"}, schreibe_stoerung_versorgungsstufen), leer);
}

// ---- closing elements ----

constexpr const char* OFFEN = "<Versorgungsunterbrechungen>";
constexpr const char* OFFEN2 = "<Versorgungsstufe>";

class AbschlussXml : public StufenXml {
protected:
    // Opens both the section and a stage before calling the writer, because the writer has to
    // close them itself: in the expected output the following sections stand beside the
    // interruptions, not inside a stage.
    Zeilen abschluss(const CStoerung& st, bool eigen)
    {
        return zeilen(st, eigen, {"Versorgungsunterbrechungen", "Versorgungsstufe"}, schreibe_stoerung_stationen);
    }
};

TEST_F(AbschlussXml, SpannungseinbruecheAuchOhneEinbruch)
{
    auto st = stoerung(2, 1);
    const Zeilen erwartet = {"<Versorgungsunterbrechungen>", "<Versorgungsstufe>", "<Nummer>1</Nummer>", "</Versorgungsstufe>", "</Versorgungsunterbrechungen>",
                             "<Spannungseinbrueche>", "</Spannungseinbrueche>"};
    // The number is written into the open stage first, to show that content already there is kept
    // and that the closing tags come after it.
    const Zeilen z = zeilen(*st, true, {"Versorgungsunterbrechungen", "Versorgungsstufe"}, [](SStoerungXml& x) {
        x.schreiber.schreibe_element_int_wenn_wert(CQString("Nummer"), 1);
        schreibe_stoerung_stationen(x);
    });
    EXPECT_EQ(z, erwartet);
    // Protection data of customer version 33 in the own format only.
    kunde(33);
    EXPECT_EQ(abschluss(*st, true), (Zeilen{OFFEN, OFFEN2, "</Versorgungsstufe>", "</Versorgungsunterbrechungen>", "<Schutzdaten>",
                                            "</Schutzdaten>", "<Spannungseinbrueche>", "</Spannungseinbrueche>"}));
    EXPECT_EQ(abschluss(*st, false), (Zeilen{OFFEN, OFFEN2, "</Versorgungsstufe>", "</Versorgungsunterbrechungen>",
                                             "<Spannungseinbrueche>", "</Spannungseinbrueche>"}));
    // Each protection record of the fault inside "Schutzdaten".
    st->neuer_schutz();
    st->neuer_schutz();
    const Zeilen mit_schutz = abschluss(*st, true);
    const auto von = std::find(mit_schutz.begin(), mit_schutz.end(), "<Schutzdaten>");
    const auto bis = std::find(mit_schutz.begin(), mit_schutz.end(), "</Schutzdaten>");
    // The count below needs a valid range. If a tag were missing, std::count could run past the
    // end, so the test has to stop here instead of carrying on as with EXPECT.
    ASSERT_TRUE(von != mit_schutz.end() && bis != mit_schutz.end());
    // The comparison is on whole lines, so the enclosing "<Schutzdaten>" at the start of the range
    // is not counted as a record.
    EXPECT_EQ(std::count(von, bis, "<Schutz>"), 2);
}

TEST_F(AbschlussXml, DokumenteNurAusDemDokumentordner)
{
    const QString ordner = QString::fromStdString(fverz.pfad("dok"));
    QDir().mkpath(ordner);
    auto st = stoerung(2, 1);
    st->setze_o(CQString("17"));
    // Two parallel lists, file names and descriptions, matched by position. The first name carries
    // a path on purpose: only "bericht.pdf" may reach the output, appended to the prefix of folder
    // and fault. The second checks that the type is put in lower case while the file name keeps
    // its spelling.
    st->setze_dokumente({QStringList{"../../etc/bericht.pdf", "foto.JPG"}, QStringList{"Bericht", "Foto"}});
    const std::string praefix = (ordner + "/2023_10042_2_1_17_").toStdString();

    // Without a documents folder no document is listed.
    EXPECT_EQ(anzahl(abschluss(*st, true), "doc"), 0u);

    CInfoBasis::setze_dokumentenordner(CQString(ordner));
    // The test creates the folder but no files in it, so the listing is built from the names
    // alone. Without a voltage dip the document group sits directly inside "Spannungseinbrueche".
    EXPECT_EQ(abschluss(*st, true),
              (Zeilen{OFFEN, OFFEN2, "</Versorgungsstufe>", "</Versorgungsunterbrechungen>", "<Spannungseinbrueche>", "<documents>",
                      "<doc desc=\"Bericht\" type=\"pdf\">file://" + praefix + "bericht.pdf</doc>",
                      "<doc desc=\"Foto\" type=\"jpg\">file://" + praefix + "foto.JPG</doc>", "</documents>",
                      "</Spannungseinbrueche>"}));
    // The FNN/VDN form carries no documents.
    EXPECT_EQ(anzahl(abschluss(*st, false), "documents"), 0u);
    // A fault number that climbs out of the folder is not followed.
    st->setze_o(CQString("/../../../x"));
    EXPECT_EQ(anzahl(abschluss(*st, true), "doc"), 0u);
}

TEST_F(AbschlussXml, DokumenteImLetztenSpannungseinbruch)
{
    const eintrag_test::Beschreibung beschreibung;
    const QString ordner = QString::fromStdString(fverz.pfad("dok"));
    CInfoBasis::setze_dokumentenordner(CQString(ordner));
    auto st = stoerung(2, 1);
    st->setze_dokumente({QStringList{"a.pdf"}, QStringList{"A"}});
    // Two dips are needed to distinguish the last one from the first. The later one is created
    // first, but the check looks only at the nesting, not at the times.
    st->neuer_spgeinbruch()->initialisiere(CZeitVDN(5, 3, 2023, 11, 0, 0, 0));
    st->neuer_spgeinbruch()->initialisiere(CZeitVDN(5, 3, 2023, 10, 0, 0, 0));
    Zeilen z = abschluss(*st, true);
    // Drops the closing tags of the stage so that the comparison starts at the dips.
    z.erase(z.begin(), std::find(z.begin(), z.end(), std::string("<Spannungseinbrueche>")));
    Zeilen struktur;
    // Keeps only the opening and closing tags of the dip groups and of the document group. The
    // details of a dip and the single doc lines are left out, since only the nesting matters here.
    // The prefix "<Spannungseinbr" fits both the enclosing group and a single dip.
    for (const std::string& zeile : z)
        if (zeile.rfind("<Spannungseinbr", 0) == 0 || zeile.rfind("</Spannungseinbr", 0) == 0 ||
            zeile.rfind("<documents", 0) == 0 || zeile.rfind("</documents", 0) == 0)
            struktur.push_back(zeile);
    // The document group goes into the last dip, which is still open.
    EXPECT_EQ(struktur, (Zeilen{"<Spannungseinbrueche>", "<Spannungseinbruch>", "</Spannungseinbruch>",
                                "<Spannungseinbruch>", "<documents>", "</documents>", "</Spannungseinbruch>",
                                "</Spannungseinbrueche>"}));
}

}  // namespace
