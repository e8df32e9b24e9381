/*
 * Checks which elements a customer version adds to the fault location group of the XML. A test
 * picks the customer version, builds a fault with its locations, fills fields and has the section
 * written inside two open groups. The resulting lines are mostly compared as a whole with a framed
 * expectation, so order and absence count as much as content. Customer version and the write-all
 * switch are held outside the fault object and have to be set before the section is written.
 */
#include "tests/zevav/model/stoerung_xml_testhilfe.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/stoerung_xmlwerte.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using stoerung_xml_test::XmlAbschnittTest;
using Zeilen = std::vector<std::string>;

namespace {

const Zeilen OFFEN = {"<Fehlerorte_Stoerungsverlauf>", "<Fehlerort>"};
const Zeilen ZU = {"</Fehlerort>", "</Fehlerorte_Stoerungsverlauf>"};

// Puts the expected inner lines between the two enclosing groups. An empty list yields just the
// four frame lines, which is how the tests state that the writer adds nothing.
Zeilen rahmen(const Zeilen& innen)
{
    Zeilen z = OFFEN;
    z.insert(z.end(), innen.begin(), innen.end());
    z.insert(z.end(), ZU.begin(), ZU.end());
    return z;
}

class KundenFehlerortXml : public XmlAbschnittTest {
protected:
    // The group names passed here have to match OFFEN and ZU, or comparisons against rahmen() fail
    // on the frame alone. The lambda binds the location because the writer takes it as a second
    // argument, while the helper hands over just the XML context.
    Zeilen block(const CStoerung& st, const CVDNFehlerort& fe, bool eigen = true)
    {
        return zeilen(st, eigen, {"Fehlerorte_Stoerungsverlauf", "Fehlerort"},
                      [&fe](SStoerungXml& x) { schreibe_stoerung_kunden_fehlerort(x, fe); });
    }
};

TEST_F(KundenFehlerortXml, PelmoraAlleSchalterImmer)
{
    kunde(1);
    auto st = stoerung(2, 1);
    CVDNFehlerort* fe = st->neuer_fehlerort(true);
    fe->setze_uwsw(CQString("UW"));
    fe->setze_gemeinde(CQString("Au"));
    // Two of the fifteen switches are set. The other thirteen still have to appear as "Nein"
    // instead of being left out, and fe_awe closes the run although it is set before the list is
    // written.
    fe->setze_phase_l1(true);
    fe->setze_schutz_awe(true);
    fe->setze_schutz_fehlerorter(CQString("F"));
    const Zeilen flags = {"<fe_phase_l1>Ja</fe_phase_l1>",         "<fe_phase_l2>Nein</fe_phase_l2>",
                          "<fe_phase_l3>Nein</fe_phase_l3>",       "<fe_phase_n>Nein</fe_phase_n>",
                          "<fe_diffschutz>Nein</fe_diffschutz>",   "<fe_ssschutz>Nein</fe_ssschutz>",
                          "<fe_buchholz>Nein</fe_buchholz>",       "<fe_ueberstr>Nein</fe_ueberstr>",
                          "<fe_aus>Nein</fe_aus>",                 "<fe_t1>Nein</fe_t1>",
                          "<fe_zwang>Nein</fe_zwang>",             "<fe_ueber>Nein</fe_ueber>",
                          "<fe_usausl>Nein</fe_usausl>",           "<fe_erflprobesch>Nein</fe_erflprobesch>",
                          "<fe_awe>Ja</fe_awe>"};
    Zeilen erwartet = {"<fe_uwsw>UW</fe_uwsw>", "<fe_gemeinde>Au</fe_gemeinde>"};
    erwartet.insert(erwartet.end(), flags.begin(), flags.end());
    erwartet.push_back("<fe_fehlerorter>F</fe_fehlerorter>");
    EXPECT_EQ(block(*st, *fe), rahmen(erwartet));

    // The impedance is written as "fe_spg"; unset only under the write-all
    // switch, then empty.
    CXmlSchreiber::setze_leere_werte_schreiben(true);
    EXPECT_EQ(nur(block(*st, *fe), {"fe_spg"}), (Zeilen{"<fe_spg></fe_spg>"}));
    fe->setze_impedanz(1.5);
    // Asking for "fe_impedanz" as well proves that no element of that name is written beside
    // "fe_spg". The value 1.5 comes out with a decimal comma and three places.
    EXPECT_EQ(nur(block(*st, *fe), {"fe_spg", "fe_impedanz"}), (Zeilen{"<fe_spg>1,500</fe_spg>"}));

    // Low voltage: the municipality is the first part of the intermediate
    // station.
    auto ns = stoerung(0, 1);
    CVDNFehlerort* nfe = ns->neuer_fehlerort(true);
    // The tab separates the parts: "Oberau\tZ7" gives "Oberau". No municipality is set on this
    // location, so the text can come from the intermediate station alone.
    nfe->setze_zwischenstat(CQString("Oberau\tZ7"));
    EXPECT_EQ(nur(block(*ns, *nfe), {"fe_gemeinde"}), (Zeilen{"<fe_gemeinde>Oberau</fe_gemeinde>"}));
}

TEST_F(KundenFehlerortXml, MurvaskSchaedenUndGemeinde)
{
    kunde(2);
    struct Fall {
        int spg;
        int modus;
        Zeilen erwartet;
    };
    // Both rows fill the location with identical values, so the differences come from the fault.
    // The first row takes fe_stkabk and fe_stknam from the municipality and its key (Au, 0815) and
    // adds the damage element; the second takes them from the station fields (ABK, NAM) and leaves
    // the damage out.
    const std::vector<Fall> faelle = {
        {0, 0,
         {"<Schaeden_EI text=\"Ja\">1</Schaeden_EI>", "<fe_uwsw>UW</fe_uwsw>", "<fe_stkabk>Au</fe_stkabk>",
          "<fe_stknam>0815</fe_stknam>", "<fe_ort>Ort</fe_ort>", "<fe_strategie>1</fe_strategie>"}},
        {2, 3,
         {"<fe_uwsw>UW</fe_uwsw>", "<fe_stkabk>ABK</fe_stkabk>", "<fe_stknam>NAM</fe_stknam>",
          "<fe_ort>Ort</fe_ort>", "<fe_strategie>1</fe_strategie>"}},
    };
    for (const Fall& f : faelle) {
        auto st = stoerung(f.spg, f.modus);
        CVDNFehlerort* fe = st->neuer_fehlerort(true);
        fe->setze_uwsw(CQString("UW"));
        fe->setze_gemeinde(CQString("Au"));
        fe->setze_gemeindeschluessel(CQString("0815"));
        fe->setze_stkabk(CQString("ABK"));
        fe->setze_stknam(CQString("NAM"));
        fe->setze_ort(CQString("Ort"));
        fe->setze_strategie(true);
        fe->setze_schaden(1);
        EXPECT_EQ(block(*st, *fe), rahmen(f.erwartet)) << f.spg << " " << f.modus;
    }
}

TEST_F(KundenFehlerortXml, DroenmelNachUmspannwerksangabe)
{
    kunde(3);
    auto st = stoerung(2, 1);
    CVDNFehlerort* fe = st->neuer_fehlerort(true);
    fe->setze_stknam(CQString("S"));
    fe->setze_betriebsmittelkenn(CQString("BM1"));
    fe->setze_int0(2);
    // Without a substation the operating equipment id is written as the location name. The 2 from
    // setze_int0 is held back until a substation is set.
    EXPECT_EQ(block(*st, *fe), rahmen({"<fe_feldnamen12>S</fe_feldnamen12>", "<fe_generalanregung>0</fe_generalanregung>",
                                       "<Name_Fehlerort>BM1</Name_Fehlerort>"}));
    // Setting the substation changes the set of elements, not just one value: fe_anz_awe and the
    // eight switches appear, and Name_Fehlerort disappears although the equipment id is still set.
    // Unset switches read "0" here, not "Nein" as under customer version 1.
    fe->setze_uwsw(CQString("UW"));
    EXPECT_EQ(block(*st, *fe),
              rahmen({"<fe_feldnamen1>UW</fe_feldnamen1>", "<fe_feldnamen12>S</fe_feldnamen12>",
                      "<fe_generalanregung>0</fe_generalanregung>", "<fe_anz_awe>2</fe_anz_awe>",
                      "<fe_phase_l1>0</fe_phase_l1>", "<fe_phase_l2>0</fe_phase_l2>", "<fe_phase_l3>0</fe_phase_l3>",
                      "<fe_phase_n>0</fe_phase_n>", "<fe_diffschutz>0</fe_diffschutz>", "<fe_ssschutz>0</fe_ssschutz>",
                      "<fe_buchholz>0</fe_buchholz>", "<fe_ueberstr>0</fe_ueberstr>"}));
}

TEST_F(KundenFehlerortXml, ZaehlerUndBloeckeOhneInhalt)
{
    struct Fall {
        unsigned kundenversion;
        int spg;
        bool leere_werte;
        Zeilen erwartet;
    };
    const std::vector<Fall> faelle = {
        {24, 2, false, {"<fe_uwsw>UW</fe_uwsw>"}},
        {24, 2, true,
         {"<fe_uwsw>UW</fe_uwsw>", "<fe_mast></fe_mast>", "<fe_mast1></fe_mast1>", "<fe_mast2></fe_mast2>",
          "<fe_kbaujahr></fe_kbaujahr>", "<fe_G3E_FID></fe_G3E_FID>"}},
        {5, 0, false, {}},
        {5, 2, false, {"<fe_uwsw>UW</fe_uwsw>", "<fe_phase_l1>0</fe_phase_l1>", "<fe_phase_l2>0</fe_phase_l2>",
                       "<fe_phase_l3>0</fe_phase_l3>", "<fe_phase_n>0</fe_phase_n>"}},
        {43, 2, false, {}},
        {0, 2, false, {}},
        {36, 2, false, {"<fe_uwsw>UW</fe_uwsw>"}},
    };
    for (const Fall& f : faelle) {
        kunde(f.kundenversion);
        // The switch is static and outlives the row, so it is set in each pass. Otherwise the true
        // of the second row would carry over and add empty elements to the rows after it.
        CXmlSchreiber::setze_leere_werte_schreiben(f.leere_werte);
        auto st = stoerung(f.spg, 1);
        CVDNFehlerort* fe = st->neuer_fehlerort(true);
        fe->setze_uwsw(CQString("UW"));
        EXPECT_EQ(block(*st, *fe), rahmen(f.erwartet)) << f.kundenversion << " " << f.spg << " " << f.leere_werte;
    }
}

TEST_F(KundenFehlerortXml, WintroskNurMitStoercode3)
{
    kunde(43);
    auto st = stoerung(2, 1);
    CVDNFehlerort* fe = st->neuer_fehlerort(true);
    fe->setze_netzgrp(CQString("N2XSY"));
    // The code is compared as a whole: "03B" contains a 3 but writes nothing, whereas "3" releases
    // the network group that was set all along.
    fe->setze_fe_st_direkt("03B");
    EXPECT_EQ(block(*st, *fe), rahmen({}));
    fe->setze_fe_st_direkt("3");
    EXPECT_EQ(block(*st, *fe), rahmen({"<fe_netzgrp>N2XSY</fe_netzgrp>"}));
}

TEST_F(KundenFehlerortXml, FnnFormularOhneBlock)
{
    for (unsigned kv : {1u, 2u, 3u, 20u, 24u}) {
        kunde(kv);
        auto st = stoerung(2, 0);
        CVDNFehlerort* fe = st->neuer_fehlerort(true);
        // A filled substation makes the check meaningful, since customer version 24, for one,
        // writes it in the own format.
        fe->setze_uwsw(CQString("UW"));
        EXPECT_EQ(block(*st, *fe, false), rahmen({})) << kv;
    }
}

TEST_F(KundenFehlerortXml, OhneOrtAngabeDerLetzteOrt)
{
    kunde(20);
    auto st = stoerung(2, 1);
    // The section writer gets no location here and has to choose one itself. Both carry a
    // substation, so the output shows which was taken and that the first is not written in
    // addition.
    st->neuer_fehlerort(true)->setze_uwsw(CQString("erster"));
    st->neuer_fehlerort(true)->setze_uwsw(CQString("letzter"));
    EXPECT_EQ(zeilen(*st, true, {"Fehlerorte_Stoerungsverlauf", "Fehlerort"}, schreibe_stoerung_kunden_fehlerorte),
              rahmen({"<fe_uwsw>letzter</fe_uwsw>"}));
}

}  // namespace
