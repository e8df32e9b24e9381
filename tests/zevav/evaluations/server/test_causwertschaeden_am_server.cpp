// The damage-count evaluation of a desktop in client mode, computed by a
// kora_server process from the faults stored in its database: the rows
// equal those computed locally.
#include "tests/zevav/evaluations/server/am_kora_server_testhilfe.h"
#include "tests/O2_server_Zevav/prozess/kora_testserver.h"
#include "tests/zevav/entry/server/am_server_testhilfe.h"
#include "tests/zevav/evaluations/lokal_server_testhilfe.h"

#include "evaluations/cserverauswertungadapter.h"
#include "zevav/db/auswertung_fassade.h"
#include "zevav/evaluations/causwertschaeden.h"
#include "zevav/model/ca_stanlass.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/netzliste.h"
#include "zevav/model/schadencodes.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using orvesta::test::CKoraProzess;
using orvesta::test::warte_auf_bereitschaft;

// Both sides: all operators and voltages, the columns of the codes 001 and
// 120, rows per year of construction.
std::unique_ptr<CAuswertSchaeden> erzeuge()
{
    // Each call gives a fresh object with the same settings, so the local run and the run through
    // the server differ only in where the rows are computed. The caller owns it.
    auto a = std::make_unique<CAuswertSchaeden>();
    a->auswerteevu = CQString("Alle");
    a->auswertejahr = 0;
    a->auswertespg = 20;
    a->erg_typ = {501, 620};
    // Follows the size of erg_typ, so it has to be set again whenever a code is added to or taken
    // from the list above.
    a->erg_col = a->erg_typ.size();
    // Filters and variations are found by their identifier, not by position, so a change in their
    // order does not alter what is switched here.
    for (int i = 0; i < a->num_of_settings; ++i)
        if (a->gib_filterkennung(i) == 114) a->setze_filter_gewaehlt(i, false);
    for (int i = 0; i < a->num_of_variation; ++i)
        if (a->gib_variationskennung(i) == 35) a->setze_variation_gewaehlt(i, true);
    return a;
}

// One medium-voltage network of 2024 with two faults: 001 two items of 1985
// and three of 1990, 120 one item of 1990.
class SchaedenAmServer : public orvesta::test::KoraServer {
protected:
    // Stores the records, computes the local rows while the faults are still in memory, then
    // empties the lists.
    void lege_netz_und_stoerung_an() override
    {
        const int32_t recht = 5;
        orvesta::test::CStromServermodus modus(recht);
        setze_mit_datenbank(true);
        gib_netzliste().clear();
        CSchluessel k;
        k.jahr = 2024;
        k.evunummer = CQString("10042");
        k.netz_nr = CQString("M1");
        k.spgruppe = static_cast<ESpannungsgruppe>(2);
        k.netzart = static_cast<ENetzart>(2);
        k.sternpunkt = static_cast<ESternpunkt>(2);
        k.erdschluss = static_cast<EErdschlusserfassung>(1);
        auto netz = std::dynamic_pointer_cast<CGGDatensatz>(CGGDatensaetze::neuesNetz(k));
        ASSERT_TRUE(netz);
        netz->setze_schema(0);
        EXPECT_EQ(CImport::schreibeNeuesNetz(netz, false), CQString());
        struct SEintrag {
            const char* code;
            uint32_t anzahl;
            uint32_t jahr;
        };
        // The year 1990 occurs in both faults, so its row is only right if the counts are added up
        // across faults: 120 comes from the first, 001 from the second.
        const std::vector<std::vector<SEintrag>> faelle = {{{"001", 2, 1985}, {"120", 1, 1990}}, {{"001", 3, 1990}}};
        int nummer = 0;
        for (const std::vector<SEintrag>& eintraege : faelle) {
            auto* st = new CStoerung(0, 2);
            st->setze_schluessel(k);
            st->setze_gg(netz);
            st->setze_o(CQString("S-%1").arg(++nummer));
            st->setze_ta(CZeitVDN(CQString("01.02.2024 10:00:00")));
            st->setze_anlass_nr(1);
            st->gib_anlass1()->setze_anlass(1);
            CVDNFehlerort* fe = st->neuer_fehlerort(true);
            fe->setze_vdn_code("030", true);
            int slot = 0;
            for (const SEintrag& e : eintraege) {
                // Raised before use, so the damage slots count from 1: the first fault fills slots
                // 1 and 2, the second only slot 1.
                ++slot;
                fe->setze_schadenart(slot, gib_schaeden_zu_code(e.code));
                fe->setze_anzschaden(slot, e.anzahl);
                fe->setze_baujahrschaden(slot, e.jahr);
            }
            gib_alle_stoerungen().push_back(st);
            bool behalten = false;
            EXPECT_EQ(CImport::speichereNeueStoerungPrivat(*st, false, behalten), CQString());
        }
        // Has to run before the clean-up below, since it works on the faults and the network held
        // in memory.
        auto lokal = erzeuge();
        EXPECT_TRUE(lokal->werte_aus(false));
        flokal = orvesta::test::zeilen_als_text(*lokal);
        netz.reset();
        // The loop runs over a copy of the list, so deleting a fault cannot disturb it even if the
        // list changes meanwhile. The list owns its faults through plain pointers, hence the
        // explicit delete before clear().
        for (CStoerung* st : std::vector<CStoerung*>(gib_alle_stoerungen())) delete st;
        gib_alle_stoerungen().clear();
        fstoerung_id = 1;
        setze_mit_datenbank(false);
        gib_netzliste().clear();
    }
    void TearDown() override
    {
        gib_netzliste().clear();
        orvesta::test::KoraServer::TearDown();
    }
    // Filled while the records are stored; the expected rows for the server's answer.
    std::vector<QStringList> flokal;
};

TEST_F(SchaedenAmServer, ZeilenDesServersWieLokal)
{
    // 1985: 2 of 001; 1990: 3 of 001 and 1 of 120.
    const QString spg = gib_spannung_text(static_cast<ESpannungsgruppe>(2));
    const std::vector<QStringList> erwartet = {{spg, "1985", "2", "0"}, {spg, "1990", "3", "1"}};
    // The local rows are checked against counts worked out by hand first. Otherwise two empty or
    // equally wrong results would pass the comparison below.
    ASSERT_EQ(flokal, erwartet);
    orvesta::test::vergleiche_am_kora_server(fverz.qpfad(), "pc-schaeden", erzeuge, flokal);
}

}  // namespace
