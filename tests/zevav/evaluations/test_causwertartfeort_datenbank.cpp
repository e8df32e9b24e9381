// Outage kind by fault location over faults and networks read from an
// electricity database the way the program loads them.
#include "zevav/evaluations/causwertartfeort.h"

#include "tests/zevav/db/strom_datenbanktest.h"

#include "zevav/db/datenbank_laden.h"
#include "zevav/db/netz_persistenz.h"
#include "zevav/db/stoerung_speichern.h"
#include "zevav/model/ca_stanlass.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/netzliste.h"
#include "zevav/model/regionen.h"
#include "zevav/model/standorte.h"
#include "zevav/model/struktur.h"

#include <gtest/gtest.h>

#include <optional>

using namespace orvesta::test;

namespace {

class ArtFEortDatenbank : public CStromDatenbankTest {
protected:
    ArtFEortDatenbank() : CStromDatenbankTest("orv_artfeort") {}

    void SetUp() override
    {
        CStromDatenbankTest::SetUp();
        if (!fbereit) return;
        fbv.emplace(CBVTestDatenbank::SQLite);
        ASSERT_TRUE(fbv->ist_bereit());
        leere_speicher();
    }
    void TearDown() override
    {
        if (fbereit) leere_speicher();
        fbv.reset();
        CStromDatenbankTest::TearDown();
    }
    static void leere_speicher()
    {
        raeume_auf();
        CStrukturen::loesche_alle();
        CStandorte::loesche_alle();
        CRegionen::loesche_alle();
    }

    // A stored fault of the network with locations of (line kind, outage kind).
    static void stoerung(const std::shared_ptr<CGGDatensatz>& n, const char* nummer,
                         std::vector<std::pair<int, const char*>> orte)
    {
        auto* st = new CStoerung(1, static_cast<int>(n->schluessel.spgruppe));
        st->setze_schluessel(n->schluessel);
        st->setze_gg(n);
        st->setze_o(CQString(nummer));
        st->setze_anlass_nr(1);
        st->gib_anlass1()->setze_anlass(1);
        st->setze_ta(CZeitVDN(5, 3, 2024, 6, 7, 8, 0));
        for (const auto& [ltg, art] : orte) {
            CVDNFehlerort* fe = st->neuer_fehlerort(true);
            fe->setze_ltg(ltg);
            fe->setze_ausfallart_code(art, true);
        }
        gib_alle_stoerungen().push_back(st);
        ASSERT_EQ(CImport::speichereNeueStoerungPrivat(*st, false, true), CQString());
    }

    std::optional<CBVTestDatenbank> fbv;
};

// Stored: a network of scheme B with two faults (overhead line "1" and
// "U", cable "1") and a network of scheme A with one fault. Read back, the
// evaluation counts 2 locations in "Einfachausfall Schutz" (1 overhead
// line, 1 cable) and 1 in "Unverz. Handausschaltung"; scheme A is left out.
TEST_P(ArtFEortDatenbank, GeleseneStoerungen)
{
    ASSERT_TRUE(fbereit);
    auto b = CGGDatensaetze::neuesNetz(schluessel("B", 1));
    ASSERT_TRUE(b);
    b->fschema = 1;
    ASSERT_EQ(CImport::schreibeNeuesNetz(b, false), CQString());
    auto a = CGGDatensaetze::neuesNetz(schluessel("A", 0));
    ASSERT_TRUE(a);
    a->fschema = 0;
    ASSERT_EQ(CImport::schreibeNeuesNetz(a, false), CQString());
    stoerung(b, "S1", {{2, "1"}, {2, "U"}});
    stoerung(b, "S2", {{3, "1"}});
    stoerung(a, "S3", {{2, "1"}});
    leere_speicher();
    ASSERT_TRUE(gib_alle_stoerungen().empty());

    bool als_fehler = false;
    CImport::ImportDB(nullptr, als_fehler);
    ASSERT_EQ(gib_alle_stoerungen().size(), 3u);

    CAuswertArtFEort e;
    e.setze_jahr(2024);
    e.setze_auswerteevu(CQString("10042"));
    e.setze_auswertespg(20);
    for (int i = 0; i < e.num_of_settings; ++i) {
        if (e.gib_filterkennung(i) == 24) e.setze_filter_gewaehlt(i, false);
        if (e.gib_filterkennung(i) == 114) e.setze_filter_gewaehlt(i, false);
    }
    for (int i = 0; i < e.erg_all; ++i) {
        const unsigned id = e.gib_ergebnisnummer(i);
        e.setze_ergebnis_aktiv(i, id == 3 || id == 4 || id == 10);
    }
    e.baue_aktive_varianten();
    ASSERT_TRUE(e.werte_aus(false));
    ASSERT_EQ(e.num_of_rows, 2);
    std::map<int, std::vector<double>> zeilen;
    for (const auto& [k, werte] : e.erg) zeilen[k.upar3] = werte;
    // Columns in declared order: FE Freileitung, FE Kabel, Alle Fehlerorte.
    EXPECT_EQ(zeilen[1], (std::vector<double>{1, 1, 2}));
    EXPECT_EQ(zeilen[4], (std::vector<double>{1, 0, 1}));
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, ArtFEortDatenbank, ::testing::Values(CZevavTestDatenbank::SQLite),
                         zevav_art_name);

}  // namespace
