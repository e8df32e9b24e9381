// Loading nets and faults into the collections through the database access:
// the logic of taking over, skipping and completing, over an access that
// hands out prepared records.
#include "gas/model/cgasnetz.h"
#include "gas/model/cgasnetze.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/cgasstoerungen.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/registrierung_gas.h"

#include "tests/gas/model/gas_testzugriff.h"

#include <gtest/gtest.h>

namespace {

// Connected; hands out the prepared nets and faults once and counts the
// detail reads.
class CLadeZugriff : public orvesta::test::CGasTestZugriff {
public:
    bool ist_gas_datenbank_verbunden(bool) const override { return true; }
    std::vector<CGasNetz*> gib_dbnetze(CQLogBase*, const CGasSchluessel*) override
    {
        std::vector<CGasNetz*> netze;
        // The swap leaves the member empty, so a second read in the same test gets no records and
        // no pointer is handed out twice.
        netze.swap(fnetze);
        return netze;
    }
    std::vector<CGasStoerung*> gib_dbstoerungen(CQLogBase*, const CGasSchluessel*, const CQString&) override
    {
        std::vector<CGasStoerung*> stoerungen;
        stoerungen.swap(fstoerungen);
        return stoerungen;
    }
    CQString read_from_db(CGasNetz& netz) override
    {
        ++fnetz_details;
        netz.setze_komplett_eingelesen(true);
        return CQString();
    }
    CQString read_from_db(CGasStoerung& stoerung) override
    {
        ++fstoerung_details;
        stoerung.setze_komplett_eingelesen(true);
        return CQString();
    }

    std::vector<CGasNetz*> fnetze;
    std::vector<CGasStoerung*> fstoerungen;
    int fnetz_details = 0;
    int fstoerung_details = 0;
};

// Level, operator and year are fixed, so two keys made here differ only in their net number.
CGasSchluessel schluessel(const char* nr) { return CGasSchluessel(4, CQString("E1"), CQString(nr), 2022); }

class GasLaden : public ::testing::Test {
protected:
    // The setting is global and one test switches it off, so its value is kept here and put back
    // in TearDown. The first two tests expect detail reads without setting it, so they depend on
    // the value found at the start.
    void SetUp() override { falles = gib_sv_gas_db_alleseinlesenbeiverbindungdb().gib_wert(); }
    void TearDown() override
    {
        // Faults go first because a fault can hold a pointer to its net.
        CGasStoerung::loesche_alle_stoerungen();
        CGasNetze::loesche_alle();
        gib_sv_gas_db_alleseinlesenbeiverbindungdb().setze_wert(falles);
    }
    CLadeZugriff fzugriff;
    EBool falles = E_JA;
};

TEST_F(GasLaden, NetzeAngehaengtVorhandeneUebergangenDetailsGelesen)
{
    // This net is marked complete beforehand. Of the two records offered, 00001 is already present
    // and only 00002 is appended, which gives two nets and a single detail read.
    CGasNetz* vorhanden = CGasNetze::neuesNetz(schluessel("00001"));
    vorhanden->setze_komplett_eingelesen(true);
    fzugriff.fnetze = {new CGasNetz(schluessel("00001")), new CGasNetz(schluessel("00002"))};
    CGasNetze::lese_netze();
    ASSERT_EQ(CGasNetze::gib_anzahl(), 2);
    // The same object must still be in front: the record with the known key neither replaces it
    // nor moves it.
    EXPECT_EQ(CGasNetze::gib_netzliste().front(), vorhanden);
    EXPECT_EQ(CGasNetze::gib_netzliste().back()->gib_nummer(), QString("00002"));
    // Indexed: the loaded net is found in key order.
    EXPECT_EQ(CGasNetze::gib_netze_sortiert().size(), 2u);
    EXPECT_EQ(fzugriff.fnetz_details, 1);
}

TEST_F(GasLaden, GeschluesselteStoerungslastUebergehtGeladeneNetze)
{
    auto* geladen = new CGasStoerung(schluessel("00001"));
    geladen->setze_komplett_eingelesen(true);
    CGasStoerung::fuege_geladene_stoerung_hinzu(geladen);
    fzugriff.fstoerungen = {new CGasStoerung(schluessel("00001")), new CGasStoerung(schluessel("00002"))};
    const CGasSchluessel filter = schluessel("00002");
    // The access above ignores the key it is given and returns both records, so it is the
    // collection that drops 00001. What remains is the fault loaded before plus the one for 00002,
    // with one detail read.
    CGasStoerungen::lese_stoerungen(nullptr, &filter);
    ASSERT_EQ(CGasStoerung::geladene_stoerungen().size(), 2u);
    EXPECT_EQ(CGasStoerung::geladene_stoerungen().back()->gib_netznummer(), QString("00002"));
    EXPECT_EQ(fzugriff.fstoerung_details, 1);
}

TEST_F(GasLaden, OhneAllesEinlesenBleibenDetailsUngelesen)
{
    gib_sv_gas_db_alleseinlesenbeiverbindungdb().setze_wert(E_NEIN);
    // Both faults carry the same net key, so this also shows that an equal key alone does not make
    // the unfiltered load drop a fault.
    fzugriff.fstoerungen = {new CGasStoerung(schluessel("00001")), new CGasStoerung(schluessel("00001"))};
    // Without a key both are taken.
    CGasStoerungen::lese_stoerungen();
    EXPECT_EQ(CGasStoerung::geladene_stoerungen().size(), 2u);
    EXPECT_EQ(fzugriff.fstoerung_details, 0);
}

}  // namespace
