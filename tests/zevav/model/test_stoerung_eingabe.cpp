#include "tests/zevav/model/eingabe_testhilfe.h"
#include "tests/zevav/model/stoerung_testhilfe.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"

#include "foundation/steuer/einstellungswerte.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <string>

namespace {

using eingabe_test::Feld;

CEingabeAuswahl menge(std::initializer_list<const char*> codes)
{
    CEingabeAuswahl m;
    for (const char* c : codes) m.insert(CQString(c));
    return m;
}

// The codes stored under the key; empty when the key is absent.
CEingabeAuswahl unter(const Feld& f, uint32_t schluessel)
{
    const auto& b = f.gib_auswahlbeschraenkungen();
    const auto it = b.find(schluessel);
    return it == b.end() ? CEingabeAuswahl() : it->second;
}

class AuswahllistenTest : public stoerung_test::StoerungTest {
protected:
    AuswahllistenTest() : fgvu(gib_ebool_einstellung("/Orvesta/detallierteBehandlungGVU"))
    {
        gvu(true);
        CInfoBasis& orte = verfeinerung_test::katalog(QStringLiteral("Fehlerort_A"));
        falte_orte = orte.gib_eintraege();
        CInfoEintraege neu;
        for (const char* c : {"V00", "H00", "111", "S10", "S20", "T10"}) {
            CInfoEintrag e;
            e.fcode = CQString(c);
            neu.push_back(e);
        }
        orte.setze_eintraege(neu);
        falte_red = orte.gib_red_codes();
    }
    ~AuswahllistenTest() override
    {
        verfeinerung_test::katalog(QStringLiteral("Fehlerort_A")).setze_eintraege(falte_orte);
        setze_einstellung_wert("/Orvesta/detallierteBehandlungGVU", fgvu);
    }
    static void gvu(bool an) { setze_einstellung_wert("/Orvesta/detallierteBehandlungGVU", an ? E_JA : E_NEIN); }

    // A fault with its cause, effect and one location's slots attached.
    CVDNFehlerort* haenge_an(CStoerung& st)
    {
        st.feingabe_anlass = &fanlass;
        st.feingabe_auswirkung = &fauswirkung;
        st.feingabe_rueckwirkung = &frueckwirkung;
        CVDNFehlerort* fe = st.neuer_fehlerort(true);
        fe->feingabe_fehlerort = &fort;
        fe->feingabe_fehlerursache = &fursache;
        return fe;
    }

    EBool fgvu;
    CInfoEintraege falte_orte;
    std::set<CQString> falte_red;
    Feld fanlass, fauswirkung, frueckwirkung, fort, fursache;
};

TEST_F(AuswahllistenTest, ModeALowVoltageKeepsLocationsAndOffersG4)
{
    CStoerung st(0, 0);
    haenge_an(st);
    fort.setze_auswahlbeschraenkung(7, menge({"111"}));
    st.aktualisiere_auswahllisten();
    EXPECT_EQ(unter(fort, 7), menge({"111"}));
    EXPECT_EQ(unter(fanlass, 80010).count(CQString("G4")), 1u);
}

TEST_F(AuswahllistenTest, ModeACauseSetWithoutNetwork)
{
    CStoerung st(0, 2);
    haenge_an(st);
    fanlass.setze_auswahlbeschraenkung(5, menge({"99"}));
    st.aktualisiere_auswahllisten();
    EXPECT_EQ(fanlass.gib_auswahlbeschraenkungen().size(), 1u);
    EXPECT_EQ(unter(fanlass, 80010),
              menge({"00", "10", "20", "30", "40", "50", "60", "70", "90", "G5", "G6", "G7", "G8", "G9"}));
    // Medium voltage: the locations lose "V00" and "H00".
    EXPECT_EQ(unter(fort, 71101), menge({"111", "S10", "S20", "T10"}));
    gvu(false);
    st.aktualisiere_auswahllisten();
    EXPECT_EQ(unter(fanlass, 80010), menge({"00", "10", "20", "30", "40", "50", "60", "70", "90", "G3"}));
    // Customer version 1 restricts the effect.
    kunde(1);
    st.aktualisiere_auswahllisten();
    EXPECT_EQ(unter(fauswirkung, 80110), menge({"82", "83", "84"}));
    EXPECT_EQ(unter(fanlass, 80010).count(CQString("23")), 0u);
    EXPECT_EQ(unter(fanlass, 80010).count(CQString("2A")), 1u);
}

TEST_F(AuswahllistenTest, StreetLightingOfCustomerVersion20)
{
    verfeinerung_test::katalog(QStringLiteral("Fehlerort_A")).fuege_red_code_hinzu(CQString("S10"));
    verfeinerung_test::katalog(QStringLiteral("Fehlerort_A")).fuege_red_code_hinzu(CQString("111"));
    kunde(20);
    CStoerung st(0, 2);
    haenge_an(st);
    st.setze_netzbereich(CQString(QStringLiteral("Straßenbeleuchtung")));
    st.aktualisiere_auswahllisten();
    EXPECT_EQ(fort.gib_auswahlbeschraenkungen().size(), 1u);
    EXPECT_EQ(unter(fort, 15555), menge({"S10", "111"}));
    st.setze_netzbereich(CQString("Ortsnetz"));
    st.aktualisiere_auswahllisten();
    EXPECT_EQ(unter(fort, 15555), menge({"V00", "H00", "111", "S20", "T10"}));
}

TEST_F(AuswahllistenTest, ReducedListOverridesInModeB)
{
    CInfoBasis& anlass = verfeinerung_test::katalog(QStringLiteral("Stoerungsanlass_B_2006"));
    anlass.fuege_red_code_hinzu(CQString("10"));
    kunde(10);
    CStoerung st(1, 2);
    haenge_an(st);
    st.setze_reduzierte_auswahlliste(true);
    st.aktualisiere_auswahllisten();
    EXPECT_EQ(fanlass.gib_auswahlbeschraenkungen().begin()->first, 55555u);
    EXPECT_EQ(unter(fanlass, 55555).count(CQString("10")), 1u);
    EXPECT_EQ(unter(fanlass, 80010).count(CQString("94")), 1u);
    EXPECT_TRUE(fauswirkung.gib_auswahlbeschraenkungen().count(55556));
}

TEST_F(AuswahllistenTest, ModeOBWithoutNetworkClearsEffect)
{
    CStoerung st(3, 2);
    haenge_an(st);
    fauswirkung.setze_auswahlbeschraenkung(9, menge({"11"}));
    fort.setze_auswahlbeschraenkung(9, menge({"111"}));
    st.aktualisiere_auswahllisten();
    EXPECT_TRUE(fauswirkung.gib_auswahlbeschraenkungen().empty());
    EXPECT_TRUE(fort.gib_auswahlbeschraenkungen().empty());
    // A high-voltage network adds the effect list.
    st.setze_gg(netz(1, 1, 2020, 5));
    st.aktualisiere_auswahllisten();
    EXPECT_EQ(unter(fauswirkung, 80011).size(), 13u);
    CStoerung i(4, 2);
    i.feingabe_anlass = &fanlass;
    i.aktualisiere_auswahllisten();
    EXPECT_EQ(unter(fanlass, 80010).count(CQString("81")), 1u);
    EXPECT_EQ(unter(fanlass, 80010).count(CQString("97")), 1u);
}

TEST_F(AuswahllistenTest, CustomerVersion2Causes)
{
    kunde(2);
    CStoerung st(1, 2);
    haenge_an(st);
    st.aktualisiere_auswahllisten();
    EXPECT_EQ(unter(fursache, 80000).size(), 13u);
    EXPECT_EQ(unter(fanlass, 80010).count(CQString("55")), 1u);
    EXPECT_EQ(unter(fanlass, 80010).count(CQString("6A")), 1u);
}

TEST_F(AuswahllistenTest, DetachedSlotsChangeNothing)
{
    CStoerung st(1, 2);
    CVDNFehlerort* fe = haenge_an(st);
    Feld dip;
    st.feingabe_spannungseinbruch = &dip;
    st.loese_eingabeschnittstellen();
    EXPECT_EQ(st.feingabe_anlass, nullptr);
    EXPECT_EQ(fe->feingabe_fehlerort, nullptr);
    EXPECT_EQ(st.feingabe_spannungseinbruch, &dip);
    st.aktualisiere_auswahllisten();
    for (const Feld* f : {&fanlass, &fauswirkung, &frueckwirkung, &fort, &fursache})
        EXPECT_TRUE(f->gib_auswahlbeschraenkungen().empty());
}

}  // namespace
