// The fault-location correction on faults and networks loaded from an
// electricity database the way the server loads them: a scheme B network
// whose cables are recorded only as "other" cables and its fault with a
// mass-cable location, written with the program's own writers, read back
// by the loaders, then listed with the proposed code.
#include "zevav/evaluations/causwert_k_netz_fe.h"

#include "tests/zevav/db/strom_datenbanktest.h"
#include "tests/zevav/evaluations/lokal_server_testhilfe.h"

#include "zevav/db/netz_persistenz.h"
#include "zevav/db/netze_laden.h"
#include "zevav/db/stoerung_speichern.h"
#include "zevav/db/stoerungsliste_laden.h"
#include "zevav/evaluations/covsdateninterface.h"
#include "zevav/evaluations/katalog_netzwerte.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/netzliste.h"

namespace {

using orvesta::test::CZevavTestDatenbank;

// Sends one scheme B network and one fault through the database and evaluates what comes back. The
// test writes both with the program's writers, empties the lists in memory, loads them again and
// runs CAuswert_k_netz_fe on the loaded objects. Database mode is on for writing and loading and
// off for the evaluation, which gets its data interface from fdaten.
class KNetzFeDatenbank : public orvesta::test::CStromDatenbankTest {
protected:
    KNetzFeDatenbank() : CStromDatenbankTest("orv_knetzfe") {}
    void SetUp() override
    {
        CStromDatenbankTest::SetUp();
        // Without a usable database the source stays unset; the test then stops at its own check
        // of fbereit.
        if (!fbereit) return;
        setze_auswertungs_daten_interface_quelle([this]() -> CDatenInterface* { return &fdaten; });
    }
    void TearDown() override
    {
        // The source lambda captures this fixture, so it is removed before the fixture goes away.
        setze_auswertungs_daten_interface_quelle(nullptr);
        CStromDatenbankTest::TearDown();
    }
    COVSDatenInterface fdaten;
};

TEST_P(KNetzFeDatenbank, GeladeneStoerungMitMassekabelBekommt03H)
{
    ASSERT_TRUE(fbereit);
    setze_mit_datenbank(true);
    {
        // The inner block ends the life of this network pointer before the lists are emptied, so
        // the later checks see loaded objects only.
        const auto netz = CGGDatensaetze::neuesNetz(schluessel("B1", 1));
        ASSERT_TRUE(netz);
        netz->setze_schema(1);
        netz->addiere_vdn_kabelisolierungwert(gib_netzwert_index(18u), 4.0);
        // The writers answer with an error text; an empty one means success. The network is stored
        // before the fault that refers to it.
        ASSERT_EQ(CImport::schreibeNeuesNetz(netz, false), CQString());
        auto* st = new CStoerung(1, 2);
        st->setze_schluessel(netz->schluessel);
        st->setze_gg(netz);
        st->setze_o(CQString("F-1"));
        st->setze_ta(CZeitVDN(5, 3, 2024, 6, 7, 8, 0));
        st->setze_vdnrelevant(true);
        st->neuer_fehlerort(true)->setze_ltg(4);
        gib_alle_stoerungen().push_back(st);
        bool behalten = false;
        ASSERT_EQ(CImport::speichereNeueStoerungPrivat(*st, false, behalten), CQString());
    }
    raeume_auf();
    ASSERT_TRUE(gib_alle_stoerungen().empty());

    // Networks are loaded first, so that the fault can be attached to its network; the check of
    // gib_gg() below depends on it.
    CImport::ImpDBNetz(nullptr);
    CImport::ImpDBStoerung(nullptr);
    setze_mit_datenbank(false);
    ASSERT_EQ(gib_netzliste().size(), 1u);
    ASSERT_EQ(gib_alle_stoerungen().size(), 1u);
    CStoerung* gelesen = gib_alle_stoerungen().front();
    ASSERT_TRUE(gelesen->gib_gg());
    ASSERT_EQ(gelesen->gib_fehlerorte().size(), 1u);
    const QString alt = QString::fromStdString(gelesen->gib_fehlerorte()[0]->gib_vdn_code());

    auto a = std::make_unique<CAuswert_k_netz_fe>();
    a->setze_auswerteevu(CQString("Alle"));
    a->auswertespg = 20;
    a->setze_jahr(2024);
    ASSERT_TRUE(a->werte_aus(false));
    const auto zeilen = orvesta::test::zeilen_als_text(*a);
    ASSERT_EQ(zeilen.size(), 1u);
    // Cell 3 is compared with itself and so left open, while every other cell is fixed.
    EXPECT_EQ(zeilen[0], (QStringList{"2024", "10042", "B1", zeilen[0][3], "F-1", "1", alt, "03H"}));
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, KNetzFeDatenbank, ::testing::Values(CZevavTestDatenbank::SQLite),
                         orvesta::test::zevav_art_name);

}  // namespace
