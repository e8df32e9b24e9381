/*
 * Builds a fault with supply stages in memory, has schreibe_stoerung_unterbrechungswerte write the
 * interruption values and compares the lines with literal text. Which elements appear depends on
 * the arguments given to stoerung (voltage group, Austrian setting, year) and on the customer
 * number. The stages run on 05.03.2023 with fixed hours, so minute values can be checked by hand
 * as quantity times duration. A value that was never set counts as unknown and is treated
 * differently from a set zero.
 */
#include "tests/zevav/model/stoerung_xml_testhilfe.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using stoerung_xml_test::XmlAbschnittTest;
using Zeilen = std::vector<std::string>;

namespace {

Zeilen gruppe(const Zeilen& innen)
{
    Zeilen z = {"<Versorgungsunterbrechungen>"};
    z.insert(z.end(), innen.begin(), innen.end());
    z.push_back("</Versorgungsunterbrechungen>");
    return z;
}

class UnterbrechungXml : public XmlAbschnittTest {
protected:
    // Fixes the own-format flag of zeilen to false; a test of the own format has to call zeilen
    // directly with true.
    Zeilen werte(const CStoerung& st, bool anonym = false)
    {
        return zeilen(st, false, {"Versorgungsunterbrechungen"}, schreibe_stoerung_unterbrechungswerte, anonym);
    }
};

// Two ways to an empty group: a fault without stages, and a stage with 7 customers written in the
// own format. The stage goes into the same fault, so in the second check the own-format flag, not
// missing data, keeps the values out.
TEST_F(UnterbrechungXml, OhneStufenNichtsUndNichtImEigenformat)
{
    auto st = stoerung(0, 1);
    EXPECT_EQ(werte(*st), gruppe({}));
    stufe(*st, 0, 10, 0, 0, 11, 0, 0)->setze_anz_unterbr_kunden_direkt(7);
    EXPECT_EQ(zeilen(*st, true, {"Versorgungsunterbrechungen"}, schreibe_stoerung_unterbrechungswerte), gruppe({}));
}

TEST_F(UnterbrechungXml, NiederspannungSchema2013)
{
    // Customer minutes are derived, not set: 7 customers times the 60 minutes from 10:00 to 11:00
    // give 420,000. The Weiterverteiler elements have no stage behind them and still appear, as 0
    // for the count and 0,0 for the minutes.
    auto st = stoerung(0, 1);
    stufe(*st, 0, 10, 0, 0, 11, 0, 0)->setze_anz_unterbr_kunden_direkt(7);
    // The switch of the own format does not reach this form.
    CXmlSchreiber::setze_leere_werte_schreiben(true);
    EXPECT_EQ(werte(*st),
              gruppe({"<VU_Beginn_TVA>05.03.2023 10:00:00</VU_Beginn_TVA>", "<VU_Dauer_TVU>60,000</VU_Dauer_TVU>",
                      "<Unterbrochene_Letztverbraucher_RT>7</Unterbrochene_Letztverbraucher_RT>",
                      "<Unterbrochene_LetztverbraucherMinuten_RO3>420,000</Unterbrochene_LetztverbraucherMinuten_RO3>",
                      "<Unterbrochene_Letztverbraucher_Weiterverteiler_RN6>0</"
                      "Unterbrochene_Letztverbraucher_Weiterverteiler_RN6>",
                      "<Unterbrochene_LetztverbraucherMinuten_Weiterverteiler_RO6>0,0</"
                      "Unterbrochene_LetztverbraucherMinuten_Weiterverteiler_RO6>"}));
    EXPECT_TRUE(CXmlSchreiber::leere_werte_schreiben());

    // Zero customers: no element by the integer rule.
    auto null = stoerung(0, 1);
    stufe(*null, 0, 10, 0, 0, 11, 0, 0)->setze_anz_unterbr_kunden_direkt(0);
    EXPECT_EQ(anzahl(werte(*null), "Unterbrochene_Letztverbraucher_RT"), 0u);
}

TEST_F(UnterbrechungXml, HochspannungUnbekannteWirkleistungGibtNullKomma)
{
    auto st = stoerung(5, 1);
    // Stage 0 has 30 MW minutes but no power. The unknown power makes both RN1 and RO1 come out as
    // 0,0, so the known 30 is not reported without its power.
    stufe(*st, 0, 10, 0, 0, 11, 0, 0)->setze_ausgef_mwmin(30.0);
    // For stage type 1 the power alone is set and the minutes follow from it: 4 MW times 60
    // minutes is 240,000. Type 2 has no stage here and gives 0,0 in RN8 and RO8.
    stufe(*st, 1, 10, 0, 0, 11, 0, 0)->setze_unterbr_wirkleistung_direkt(4.0);
    EXPECT_EQ(nur(werte(*st), {"Unterbrochene_Wirkleistung_Netzkuppeltransformatoren_RN1",
                               "Unterbrochene_MWmin_Netzkuppeltransformatoren_RO1",
                               "Unterbrochene_Wirkleistung_Letztverbrauchertransformatoren_RN5",
                               "Unterbrochene_MWmin_Letztverbrauchertransformatoren_RO5",
                               "Unterbrochene_Wirkleistung_Weiterverteiler_RN8",
                               "Unterbrochene_MWmin_Weiterverteiler_RO8"}),
              (Zeilen{"<Unterbrochene_Wirkleistung_Netzkuppeltransformatoren_RN1>0,0</"
                      "Unterbrochene_Wirkleistung_Netzkuppeltransformatoren_RN1>",
                      "<Unterbrochene_MWmin_Netzkuppeltransformatoren_RO1>0,0</"
                      "Unterbrochene_MWmin_Netzkuppeltransformatoren_RO1>",
                      "<Unterbrochene_Wirkleistung_Letztverbrauchertransformatoren_RN5>4,000</"
                      "Unterbrochene_Wirkleistung_Letztverbrauchertransformatoren_RN5>",
                      "<Unterbrochene_MWmin_Letztverbrauchertransformatoren_RO5>240,000</"
                      "Unterbrochene_MWmin_Letztverbrauchertransformatoren_RO5>",
                      "<Unterbrochene_Wirkleistung_Weiterverteiler_RN8>0,0</"
                      "Unterbrochene_Wirkleistung_Weiterverteiler_RN8>",
                      "<Unterbrochene_MWmin_Weiterverteiler_RO8>0,0</Unterbrochene_MWmin_Weiterverteiler_RO8>"}));
}

TEST_F(UnterbrechungXml, Pelmora2012ZaehltWeiterverteilerMit)
{
    kunde(1);
    auto st = stoerung(5, 1, 2012);
    // With customer 1 and the year 2012, types 0 and 2 share RN1 and RO1: 5 MW plus 2 MW is 7,000,
    // and 7 times 60 minutes is 420,000. RN8 and RO8 must then be absent, or the 2 MW would be
    // reported twice.
    stufe(*st, 0, 10, 0, 0, 11, 0, 0)->setze_unterbr_wirkleistung_direkt(5.0);
    stufe(*st, 2, 10, 0, 0, 11, 0, 0)->setze_unterbr_wirkleistung_direkt(2.0);
    const Zeilen z = werte(*st);
    EXPECT_EQ(nur(z, {"Unterbrochene_Wirkleistung_Netzkuppeltransformatoren_RN1",
                      "Unterbrochene_MWmin_Netzkuppeltransformatoren_RO1"}),
              (Zeilen{"<Unterbrochene_Wirkleistung_Netzkuppeltransformatoren_RN1>7,000</"
                      "Unterbrochene_Wirkleistung_Netzkuppeltransformatoren_RN1>",
                      "<Unterbrochene_MWmin_Netzkuppeltransformatoren_RO1>420,000</"
                      "Unterbrochene_MWmin_Netzkuppeltransformatoren_RO1>"}));
    EXPECT_EQ(anzahl(z, "Unterbrochene_Wirkleistung_Weiterverteiler_RN8"), 0u);
    EXPECT_EQ(anzahl(z, "Unterbrochene_MWmin_Weiterverteiler_RO8"), 0u);
}

TEST_F(UnterbrechungXml, AnonymerBeginnNachSchema)
{
    struct Fall {
        uint32_t jahr;
        int anlass;
        bool anonym;
        Zeilen erwartet;
    };
    // In 2023, cause 49 moves the start to 31 December whether or not the output is anonymous; for
    // cause 1 anonymity moves it to 1 January. In 2004 the anonymous start is 1 January even for
    // cause 49. The 2004 form also writes an end, which shifts with the start: 90 minutes after
    // 00:00:00 is 01:30:00.
    const std::vector<Fall> faelle = {
        {2023, 49, true, {"<VU_Beginn_TVA>31.12.2023 00:00:00</VU_Beginn_TVA>"}},
        {2023, 49, false, {"<VU_Beginn_TVA>31.12.2023 00:00:00</VU_Beginn_TVA>"}},
        {2023, 1, true, {"<VU_Beginn_TVA>01.01.2023 00:00:00</VU_Beginn_TVA>"}},
        {2023, 1, false, {"<VU_Beginn_TVA>05.03.2023 10:00:00</VU_Beginn_TVA>"}},
        {2004, 49, true,
         {"<VU_Beginn_TVA>01.01.2004 00:00:00</VU_Beginn_TVA>", "<VU_Ende_TVE>01.01.2004 01:30:00</VU_Ende_TVE>"}},
        {2004, 1, false,
         {"<VU_Beginn_TVA>05.03.2023 10:00:00</VU_Beginn_TVA>", "<VU_Ende_TVE>05.03.2023 11:30:00</VU_Ende_TVE>"}},
    };
    for (const Fall& f : faelle) {
        // The year is passed to the fault alone; the stage keeps its 2023 date, which is why the
        // plain 2004 case still expects 05.03.2023.
        auto st = stoerung(2, 1, f.jahr);
        st->setze_anlass_nr(f.anlass);
        stufe(*st, 0, 10, 0, 0, 11, 30, 0)->setze_unterbr_scheinleistung_direkt(1.0);
        EXPECT_EQ(nur(werte(*st, f.anonym), {"VU_Beginn_TVA", "VU_Ende_TVE"}), f.erwartet)
            << f.jahr << " " << f.anlass << " " << f.anonym;
    }
}

TEST_F(UnterbrechungXml, VorSchema2006Mittelspannung)
{
    auto st = stoerung(2, 1, 2004);
    CVersorgungsstufen* vu = stufe(*st, 0, 10, 0, 0, 11, 0, 0);
    // The year 2004 brings start and end instead of start and duration. 30 MVA minutes match 0.5
    // MVA over 60 minutes. The 9 customers must not show up in this form.
    vu->setze_unterbr_scheinleistung_direkt(0.5);
    vu->setze_ausgef_mvamin(30.0);
    vu->setze_anz_unterbr_kunden_direkt(9);
    EXPECT_EQ(werte(*st),
              gruppe({"<VU_Beginn_TVA>05.03.2023 10:00:00</VU_Beginn_TVA>", "<VU_Ende_TVE>05.03.2023 11:00:00</VU_Ende_TVE>",
                      "<Unterbrochene_Bemessungsscheinleistung_RN2>0,500</Unterbrochene_Bemessungsscheinleistung_RN2>",
                      "<Unterbrochene_MVAmin_RO2>30,000</Unterbrochene_MVAmin_RO2>"}));
}

TEST_F(UnterbrechungXml, OesterreichSummen)
{
    auto st = stoerung(2, 2, 2023);
    CVersorgungsstufen* vu = stufe(*st, 0, 10, 0, 0, 11, 0, 0);
    vu->setze_unterbr_scheinleistung_direkt(0.5);
    vu->setze_ausgef_mvamin(30.0);
    vu->setze_anz_unterbr_stationen_direkt(2);
    // A known zero count is written as 0 here, unlike in the low-voltage form above, which leaves
    // the element out.
    vu->setze_anz_unterbr_kunden_direkt(0);
    // Known customer minutes of zero bring out the transformer flag with Nein but no minutes
    // element of their own. The filter below asks for that element too, so its absence is part of
    // the check.
    vu->setze_ausgef_kundenmin(0.0);
    vu->setze_energie(1.5);
    vu->setze_betroffene_nb(CQString("10042"));
    vu->setze_kundenklasse(0, 3);
    vu->setze_kundenklasse_min(0, 180.0);
    const Zeilen z = werte(*st);
    EXPECT_EQ(nur(z, {"Unterbrochene_Stationen_RN4", "Unterbrochene_StationsMinuten_RO4", "Unterbrochene_Kunden_RT",
                      "Unterbrochene_KundenMinuten_RO3", "MS_MS_Transformator_MST", "Unterbrochene_Energie",
                      "betroffene_netzbetreiber"}),
              (Zeilen{"<Unterbrochene_Stationen_RN4>2</Unterbrochene_Stationen_RN4>",
                      "<Unterbrochene_StationsMinuten_RO4>120,000</Unterbrochene_StationsMinuten_RO4>",
                      "<Unterbrochene_Kunden_RT>0</Unterbrochene_Kunden_RT>",
                      "<MS_MS_Transformator_MST>Nein</MS_MS_Transformator_MST>",
                      "<Unterbrochene_Energie>1,500</Unterbrochene_Energie>",
                      "<betroffene_netzbetreiber>10042</betroffene_netzbetreiber>"}));
    // Counts always (empty when unknown), minutes when known.
    size_t gruppen = 0;
    // Searching with rfind from position 0 can match at the line start alone, so this counts lines
    // by prefix. The minutes lines share the prefix with the counts: 9 is eight counts plus the
    // one minutes line of class 0, the class whose values were set.
    for (const std::string& zeile : z) gruppen += zeile.rfind("<unterbrochene_kunden_", 0) == 0 ? 1 : 0;
    EXPECT_EQ(gruppen, 9u);
    EXPECT_EQ(nur(z, {"unterbrochene_kunden_staedtisch", "unterbrochene_kunden_intermediaer",
                      "unterbrochene_kunden_staedtisch_minuten"}),
              (Zeilen{"<unterbrochene_kunden_staedtisch>3</unterbrochene_kunden_staedtisch>",
                      "<unterbrochene_kunden_intermediaer></unterbrochene_kunden_intermediaer>",
                      "<unterbrochene_kunden_staedtisch_minuten>180,000</unterbrochene_kunden_staedtisch_minuten>"}));

    // Unknown customer minutes: neither the minutes nor the transformer
    // flag; a 380 kV network: no customer groups.
    auto hoch = stoerung(7, 2, 2023);
    stufe(*hoch, 0, 10, 0, 0, 11, 0, 0)->setze_unterbr_wirkleistung_direkt(3.0);
    const Zeilen h = werte(*hoch);
    EXPECT_EQ(anzahl(h, "Unterbrochene_KundenMinuten_RO3"), 0u);
    EXPECT_EQ(anzahl(h, "MS_MS_Transformator_MST"), 0u);
    for (const std::string& zeile : h) EXPECT_NE(zeile.rfind("<unterbrochene_kunden_", 0), 0u) << zeile;
}

}  // namespace
