#include "tests/zevav/model/betreiber_testhilfe.h"
#include "tests/zevav/model/netz_testhilfe.h"
#include "zevav/model/netznummern.h"

#include "foundation/core/sessionvars.h"
#include "foundation/steuer/cqfehler.h"

#include <gtest/gtest.h>

using netz_test::geladen;
using netz_test::NetzTest;
using netz_test::schluessel;

namespace {

std::shared_ptr<CGGDatensatz> erstellt(const char* nr, int tag, const char* evu = "10001", uint32_t jahr = 2021,
                                       uint32_t schema = 1, int spg = 1)
{
    auto n = geladen(schluessel(spg, evu, nr, jahr), schema);
    n->fzeitersteaenderung = CZeitVDN(tag, 1, 2021, 12, 0, 0, 0);
    return n;
}

// The server's collection, and the operator list with "20002" of class "w"
// and "10001" of class "s".
class Summennetze : public NetzTest {
protected:
    Summennetze() { betreiber_test::leere_betreibertabellen(); }
    ~Summennetze() override { betreiber_test::leere_betreibertabellen(); }

    static void mit_sammlung()
    {
        CSessionVars::gib_instanz().setze_modus_wert(1);
        betreiber_test::trage_betreiber_ein("20002", "Weiterverteiler", "w");
        betreiber_test::trage_betreiber_ein("10001", "Stadtwerk", "s");
    }
};

}  // namespace

TEST_F(NetzTest, ErsteNetznummer)
{
    const CSchluessel k = schluessel(1, "10001", "", 2021);
    EXPECT_TRUE(gib_letzte_netznummer(k).isEmpty());
    EXPECT_EQ(gib_neue_netznummer(k), QString("00001"));
    erstellt("00001", 1, "10002");
    erstellt("00001", 1, "10001", 2020);
    EXPECT_EQ(gib_neue_netznummer(k), QString("00001"));
}

TEST_F(NetzTest, VorschlagFolgtDemZuletztErstelltenUndUeberspringtBelegte)
{
    const CSchluessel k = schluessel(1, "10001", "", 2021);
    erstellt("00005", 1);
    erstellt("00001", 2);
    EXPECT_EQ(gib_letzte_netznummer(k), QString("00001"));
    EXPECT_EQ(gib_neue_netznummer(k), QString("00002"));
    erstellt("00002", 1);
    EXPECT_EQ(gib_neue_netznummer(k), QString("00003"));
    // An Austrian low-voltage network does not count as the latest.
    erstellt("XUEV_NS", 9, "10001", 2021, 2, 0);
    EXPECT_EQ(gib_letzte_netznummer(k), QString("00001"));
}

TEST_F(NetzTest, HochzaehlenDerEndziffern)
{
    struct Fall {
        const char* letzte;
        const char* vorschlag;
    };
    const Fall faelle[] = {{"00001", "00002"}, {"N0099", "N0100"}, {"N99", ""}, {"Nord", ""}, {"A9B09", "A9B10"}};
    for (const Fall& f : faelle) {
        leere();
        erstellt(f.letzte, 1);
        EXPECT_EQ(gib_neue_netznummer(schluessel(1, "10001", "", 2021)), QString(f.vorschlag)) << f.letzte;
    }
}

TEST_F(NetzTest, NetznummerFrei)
{
    const CSchluessel k = schluessel(1, "10001", "", 2021);
    auto eigenes = erstellt("00003", 1);
    EXPECT_FALSE(ist_netznummer_frei(CQString("00003"), k, nullptr));
    EXPECT_TRUE(ist_netznummer_frei(CQString("00003"), k, eigenes));
    EXPECT_TRUE(ist_netznummer_frei(CQString("00004"), k, nullptr));
    EXPECT_TRUE(ist_netznummer_frei(CQString("00003"), schluessel(1, "10001", "", 2022), nullptr));
}

TEST_F(Summennetze, SummenBetreiberUndNummern)
{
    mit_sammlung();
    for (const char* evu : {"9996", "9997", "9998"}) EXPECT_TRUE(ist_summen_evu(CQString(evu)));
    EXPECT_FALSE(ist_summen_evu(CQString("9999")));
    auto hoes = erstellt("1", 1, "10001", 2021, 1, 6);
    auto w = erstellt("1", 1, "20002", 2021, 1, 1);
    auto unbekannt = erstellt("1", 1, "30003", 2021, 1, 1);
    EXPECT_EQ(CGGDatensatz::gib_summen_evu(*hoes), QString("9996"));
    EXPECT_EQ(CGGDatensatz::gib_summen_evu(*w), QString("9997"));
    EXPECT_EQ(CGGDatensatz::gib_summen_evu(*unbekannt), QString("9998"));
    betreiber_test::leere_betreibertabellen();
    EXPECT_EQ(CGGDatensatz::gib_summen_evu(*w), QString("9998"));

    auto a30 = erstellt("1", 1, "10001", 2021, 0, 3);
    EXPECT_EQ(CGGDatensatz::gib_summennetz_nummer(*a30), QString("3_3"));
    auto b = erstellt("2", 1, "10001", 2021, 1, 2);
    b->schluessel.sternpunkt = E_STERNPUNKT_NIEDEROHMIG;
    b->schluessel.erdschluss = E_ERDSCHLUSS_VOLLSTAENDIG;
    EXPECT_EQ(CGGDatensatz::gib_summennetz_nummer(*b), QString::fromStdString(
        gib_vdn_spannungsgruppe_code(E_SPG_20KV) + "_3" + "3_" + gib_vdn_erdschluss_code(E_ERDSCHLUSS_KEINE)));
}

TEST_F(Summennetze, SummennetzErzeugenFindenUndAddieren)
{
    auto n1 = erstellt("00001", 1, "10001", 2021, 0, 2);
    // neither server nor client: no network can be created
    CSessionVars::gib_instanz().setze_modus_wert(0);
    EXPECT_EQ(CGGDatensatz::erzeuge_summennetz(n1), nullptr);
    mit_sammlung();
    EXPECT_EQ(CGGDatensatz::gib_summennetz(n1), nullptr);
    auto summe = CGGDatensatz::erzeuge_summennetz(n1);
    ASSERT_NE(summe, nullptr);
    EXPECT_EQ(summe->schluessel.evunummer, QString("9998"));
    EXPECT_EQ(summe->schluessel.netz_nr, CGGDatensatz::gib_summennetz_nummer(*n1));
    EXPECT_EQ(summe->schluessel.jahr, 2021u);
    EXPECT_EQ(summe->fschema, 0u);
    EXPECT_EQ(summe->gib_vdn_netzwert(0), 20);
    EXPECT_EQ(CGGDatensatz::gib_summennetz(n1), summe);
    EXPECT_THROW(CGGDatensatz::erzeuge_summennetz(n1), CQFehler);

    // Adding into a sum network that holds only its rated voltage.
    auto nur_spannung = netz_test::netz(summe->schluessel, 0);
    nur_spannung->addiere_vdn_netzwert(E_VDN_NETZ_NENNSPANNUNG, 20);

    n1->addiere_vdn_netzwert(0, 20);
    n1->addiere_vdn_netzwert(2, 100);
    n1->addiere_vdn_netzwert(4, 99999999);
    n1->addiere_vdn_netzwert(7, 3);
    n1->addiere_vdn_kabelisolierungwert(10, 5);
    n1->addiere_vdn_stationstypwert(26, 2);
    n1->addiere_vdn_stationstypwert(5, 2);
    n1->addiere_vdn_feldwert(1, 5, 2);
    n1->addiere_vdn_feldwert(1, 19, 6);
    nur_spannung->addiere_vdn_netzwert(4, 40);
    CGGDatensatz::addiere_werte(*nur_spannung, *n1);
    CGGDatensatz::addiere_werte(*nur_spannung, *n1);
    EXPECT_EQ(nur_spannung->gib_vdn_netzwert(0), 20);
    EXPECT_EQ(nur_spannung->gib_vdn_netzwert(2), 200);
    EXPECT_EQ(nur_spannung->gib_vdn_netzwert(4), 40);
    EXPECT_EQ(nur_spannung->gib_vdn_netzwert(7), 99999999);
    EXPECT_EQ(nur_spannung->gib_vdn_kabelisolierungwert(10), 99999999);
    EXPECT_EQ(nur_spannung->gib_vdn_stationstypwert(26), 4);
    EXPECT_EQ(nur_spannung->gib_vdn_stationstypwert(5), 99999999);
    EXPECT_EQ(nur_spannung->gib_vdn_feldwert(1, 5), 99999999);
    EXPECT_EQ(nur_spannung->gib_vdn_feldwert(1, 19), 12);
    EXPECT_EQ(nur_spannung->fnetz.eintraege().size(), 3u);
}
