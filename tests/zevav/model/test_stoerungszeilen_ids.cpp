// The ids of a fault's rows in the server's save answer: written for the
// tables the saved message carried, taken into the rows in place only where
// the list fits the fault's rows.
#include "tests/zevav/model/eintrag_testhilfe.h"
#include "tests/zevav/model/stoerung_testhilfe.h"
#include "zevav/model/auftrag.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/spannungseinbruch.h"
#include "zevav/model/stoerungszeile_nachricht.h"

#include "o2_zevav.pb.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class StoerungszeilenIds : public stoerung_test::StoerungTest {
protected:
    // Capture mode 4 (with dips); two job orders, the second stored as 7,
    // and one dip.
    StoerungszeilenIds() : fst(4, 2)
    {
        // The orders differ on purpose: only the second gets a stored id, so a test can tell an id
        // that was kept from one that was taken over.
        fst.neuer_auftrag()->setze_neu();
        fst.neuer_auftrag()->setze_neu();
        fst.gib_auftraege()[1]->setze_int(CAuftrag::SPALTE_ID, 7);
        fst.neuer_spgeinbruch()->initialisiere(CZeitVDN(5, 3, 2024, 6, 0, 0, 0));
    }
    std::vector<int> auftrag_ids()
    {
        std::vector<int> ids;
        for (const CAuftrag* a : fst.gib_auftraege()) ids.push_back(a->gib_int(CAuftrag::SPALTE_ID));
        return ids;
    }
    int einbruch_id() const { return fst.gib_spannungseinbrueche()[0]->gib_uint(CSpannungseinbruch::SPALTE_ID, true); }

    // Declared before fst, so it is constructed first and destroyed last and exists for the whole
    // life of the fault.
    eintrag_test::Beschreibung fbeschreibung;
    CStoerung fst;
};

TEST_F(StoerungszeilenIds, NurPassendeListenWerdenUebernommen)
{
    struct Fall {
        const char* name;
        std::vector<int> auftraege;
        std::vector<int> einbrueche;
        std::vector<int> soll_auftraege;
        int soll_einbruch;
    };
    // Each table is judged on its own: in the third case one id for two orders leaves -1 and 7 as
    // they were, while the dip still takes 12. A list that is too long is left aside as a whole;
    // its first ids are not used.
    const std::vector<Fall> faelle = {
        {"beide passen", {11, 7}, {12}, {11, 7}, 12},
        {"ohne Ids (aelterer Server)", {}, {}, {-1, 7}, -1},
        {"zu wenige Auftraege", {11}, {12}, {-1, 7}, 12},
        {"zu viele Auftraege", {11, 7, 13}, {}, {-1, 7}, -1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // All cases share one fault, so the ids an earlier case may have taken over are put back
        // first.
        fst.gib_auftraege()[0]->setze_int(CAuftrag::SPALTE_ID, -1);
        fst.gib_auftraege()[1]->setze_int(CAuftrag::SPALTE_ID, 7);
        fst.gib_spannungseinbrueche()[0]->setze_uint(CSpannungseinbruch::SPALTE_ID, -1);
        // A copy of the pointer list. Comparing it later compares addresses, so rows replaced by
        // equal new ones would fail too.
        const std::vector<CAuftrag*> vorher = fst.gib_auftraege();
        o2_zevav::MStoerungsZeilenIds ids;
        for (int id : f.auftraege) ids.add_fauftraege(id);
        for (int id : f.einbrueche) ids.add_fspannungseinbrueche(id);
        uebernimm_zeilen_ids(ids, fst);
        EXPECT_EQ(auftrag_ids(), f.soll_auftraege);
        EXPECT_EQ(einbruch_id(), f.soll_einbruch);
        // The same records: the open job-order page keeps its rows.
        EXPECT_EQ(fst.gib_auftraege(), vorher);
    }
}

TEST_F(StoerungszeilenIds, NurGetrageneTabellenInDerAntwort)
{
    fst.gib_auftraege()[0]->setze_int(CAuftrag::SPALTE_ID, 21);
    fst.gib_spannungseinbrueche()[0]->setze_uint(CSpannungseinbruch::SPALTE_ID, 22);
    o2_zevav::MCStoerung gesendet;
    // Only the job orders are marked as sent. The dip already has the id 22, so its absence from
    // the answer comes from the flag and not from a lacking id.
    gesendet.set_fauftraege_gesendet(true);
    o2_zevav::MStoerungsZeilenIds ids;
    schreibe_zeilen_ids(fst, gesendet, ids);
    EXPECT_EQ(std::vector<int>(ids.fauftraege().begin(), ids.fauftraege().end()), (std::vector<int>{21, 7}));
    EXPECT_EQ(ids.fspannungseinbrueche_size(), 0);
    EXPECT_EQ(ids.fschutz_size(), 0);

    gesendet.set_fspannungseinbrueche_gesendet(true);
    // Adding to a repeated field appends, so the message is emptied to judge the second answer
    // alone.
    ids.Clear();
    schreibe_zeilen_ids(fst, gesendet, ids);
    // An ASSERT, because the next line reads element 0, which must exist.
    ASSERT_EQ(ids.fspannungseinbrueche_size(), 1);
    EXPECT_EQ(ids.fspannungseinbrueche(0), 22);
}

}  // namespace
