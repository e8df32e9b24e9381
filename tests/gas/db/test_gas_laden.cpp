// Filtered loading of gas nets and faults: the session's read rights decide
// which records are handed out, and the net filter restricts them.
#include "tests/gas/db/gas_abfrage_datenbank.h"

#include "gas/model/cgasnetz.h"
#include "gas/model/cgasnetze.h"
#include "gas/model/cgasschluessel.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/registrierung_gas.h"

#include "foundation/core/sessionvars.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "users/rechte/caclright.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

using namespace orvesta::test;

namespace {

// The server's answers: read on the listed nets, write on none.
class CLeseRechte : public CRechteAnfragen {
public:
    // The returned true says that the question was answered; the right itself comes back through
    // the reference. Here it is no right for any net.
    bool gib_netz_recht(int32_t, int32_t, int32_t& recht) override
    {
        recht = ACL_KEIN;
        return true;
    }
    // Looks the net up in the set at the time of the call, so a test can change the rights between
    // two loads.
    bool bdarf_lesen(int32_t netz, bool& darf) override
    {
        darf = lesbar.count(netz) > 0;
        return true;
    }
    bool bdarf_nschreiben(int32_t, bool& darf) override
    {
        darf = false;
        return true;
    }
    // Faults may be written on net 1 although nets may not be written at all. This difference lets
    // a test check that the two rights are not mixed up.
    bool bdarf_sschreiben(int32_t netz, bool& darf) override
    {
        darf = netz == 1;
        return true;
    }
    bool aclright_ngruppe_vorhanden(int32_t, int32_t& anzahl) override
    {
        anzahl = 0;
        return true;
    }
    // Ids of the readable nets. It starts empty, so a test that sets nothing gets no records.
    std::set<int> lesbar;
};

class GasLaden : public GasAbfrageTest {
protected:
    void SetUp() override
    {
        GasAbfrageTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        CSessionVars::gib_instanz().setze_modus_wert(2);
        frechte = std::make_shared<CLeseRechte>();
        // The fixture keeps a pointer to the same object that the loading code asks, so changes to
        // its set take effect at once.
        fvorher = setze_rechte_anfragen(frechte);
        // Both filters live in session variables, so they are switched off here to keep earlier
        // values from hiding records.
        gib_sv_gasnetzfilter_gasnetzfilter_aktiv().setze_wert(E_NEIN);
        gib_sv_gasfilter_filter_aktiv().setze_wert(E_NEIN);
        // The three nets differ in what the tests select by: net 1 is from 2021, nets 2 and 3 are
        // from 2023, and net 3 has another operator.
        ASSERT_TRUE(fdb->netz(1, 2021, "0012", "N1", "2"));
        ASSERT_TRUE(fdb->netz(2, 2023, "0012", "N2", "2"));
        ASSERT_TRUE(fdb->netz(3, 2023, "0047", "N3", "1"));
    }
    void TearDown() override
    {
        setze_rechte_anfragen(fvorher);
        CSessionVars::gib_instanz().setze_modus_wert(0);
        // The filter values would otherwise stay in the session and restrict what the next test
        // loads.
        gib_sv_gasnetzfilter_gasnetzfilter_aktiv().setze_wert(E_NEIN);
        gib_sv_gasnetzfilter_gasnetzfilter_typ().setze_wert(0);
        gib_sv_gasnetzfilter_netze().setze_qwert(CQString(""));
        gib_sv_gasnetzfilter_jahre().setze_qwert(CQString(""));
        GasAbfrageTest::TearDown();
    }

    // Collects the ids of the loaded nets. The nets come as raw pointers that the caller owns, so
    // each is deleted once its id is taken. A null key means no restriction to one net.
    std::set<int> netz_ids(const CGasSchluessel* schluessel = nullptr)
    {
        std::set<int> ids;
        for (CGasNetz* n : db().gib_dbnetze(nullptr, schluessel)) {
            ids.insert(n->gib_id());
            delete n;
        }
        return ids;
    }

    std::shared_ptr<CLeseRechte> frechte;
    std::shared_ptr<CRechteAnfragen> fvorher;
};

TEST_P(GasLaden, NetzeOhneLeserechtFehlen)
{
    // All three nets are stored, so the missing net 2 can come from the read right alone.
    frechte->lesbar = {1, 3};
    EXPECT_EQ(netz_ids(), (std::set<int>{1, 3}));
    frechte->lesbar = {};
    EXPECT_TRUE(netz_ids().empty());
}

TEST_P(GasLaden, NetzKopfwerteUndRechte)
{
    frechte->lesbar = {1};
    std::vector<CGasNetz*> netze = db().gib_dbnetze(nullptr, nullptr);
    // The size is checked with ASSERT because front() on an empty vector is undefined. The
    // unique_ptr then takes over the net.
    ASSERT_EQ(netze.size(), 1u);
    std::unique_ptr<CGasNetz> netz(netze.front());
    EXPECT_EQ(netz->gib_schluessel().gib_jahr(), 2021);
    EXPECT_EQ(netz->gib_schluessel().gib_druckstufe(), 2);
    EXPECT_EQ(netz->gib_schluessel().gib_evunummer().toStdString(), "0012");
    EXPECT_EQ(netz->gib_netzname().toStdString(), "Netz 1");
    // The rights are taken over while loading: no write right on the net, but one on the faults of
    // net 1.
    EXPECT_FALSE(netz->hat_netz_schreibrecht());
    EXPECT_TRUE(netz->hat_stoerung_schreibrecht());
}

TEST_P(GasLaden, NetzfilterNachIdsOderJahren)
{
    frechte->lesbar = {1, 2, 3};
    gib_sv_gasnetzfilter_gasnetzfilter_aktiv().setze_wert(E_JA);
    // Entries that are empty or not a number are dropped, so "2;x;;3" selects nets 2 and 3.
    gib_sv_gasnetzfilter_netze().setze_qwert(CQString("2;x;;3"));
    gib_sv_gasnetzfilter_jahre().setze_qwert(CQString("2021"));
    // Both lists are filled, and the type decides which one counts: 1 takes the ids, 0 takes the
    // years, where 2021 leaves net 1.
    gib_sv_gasnetzfilter_gasnetzfilter_typ().setze_wert(1);
    EXPECT_EQ(netz_ids(), (std::set<int>{2, 3}));
    gib_sv_gasnetzfilter_gasnetzfilter_typ().setze_wert(0);
    EXPECT_EQ(netz_ids(), (std::set<int>{1}));
    // An active filter with an empty list lets nothing through; it does not mean "no restriction".
    gib_sv_gasnetzfilter_netze().setze_qwert(CQString(""));
    gib_sv_gasnetzfilter_gasnetzfilter_typ().setze_wert(1);
    EXPECT_TRUE(netz_ids().empty());
    // Filter off: the lists do not count.
    gib_sv_gasnetzfilter_gasnetzfilter_aktiv().setze_wert(E_NEIN);
    EXPECT_EQ(netz_ids().size(), 3u);
}

TEST_P(GasLaden, SchluesselMitAnfuehrungszeichen)
{
    frechte->lesbar = {1, 2, 3, 4};
    ASSERT_TRUE(fdb->netz(4, 2023, "O'H", "N'4", "1"));
    // The quotes in operator and net number must reach the query as data. Net 4 is readable and is
    // the one that matches the key.
    const CGasSchluessel s(1, CQString("O'H"), CQString("N'4"), 2023);
    EXPECT_EQ(netz_ids(&s), (std::set<int>{4}));
}

TEST_P(GasLaden, StoerungenNachLeserechtUndJahresfilter)
{
    ASSERT_TRUE(fdb->stoerung(10, 1, 2021, "0012", "A1"));
    ASSERT_TRUE(fdb->stoerung(11, 2, 2023, "0012", "A2"));
    ASSERT_TRUE(fdb->stoerung(12, 3, 2023, "0047", "A3"));
    // A fault follows the read right of its net: A3 belongs to net 3 and is left out.
    frechte->lesbar = {1, 2};
    std::set<CQString> nummern;
    for (CGasStoerung* s : db().gib_dbstoerungen(nullptr, nullptr, CQString())) {
        nummern.insert(s->gib_nummer());
        delete s;
    }
    EXPECT_EQ(nummern, (std::set<CQString>{CQString("A1"), CQString("A2")}));
    gib_sv_gasnetzfilter_gasnetzfilter_aktiv().setze_wert(E_JA);
    gib_sv_gasnetzfilter_gasnetzfilter_typ().setze_wert(2);
    // Rights and filter apply together. A1 is from 2021 and drops out, A3 has a matching year but
    // an unreadable net, and 2025 matches nothing, so A2 remains.
    gib_sv_gasnetzfilter_jahre().setze_qwert(CQString("2023;2025"));
    nummern.clear();
    for (CGasStoerung* s : db().gib_dbstoerungen(nullptr, nullptr, CQString())) {
        nummern.insert(s->gib_nummer());
        delete s;
    }
    EXPECT_EQ(nummern, (std::set<CQString>{CQString("A2")}));
}

TEST_P(GasLaden, StoerungOhneGeladenesNetzWirdMeldung)
{
    frechte->lesbar = {2};
    ASSERT_TRUE(fdb->stoerung(20, 2, 2023, "0012", "B1"));
    std::vector<CGasStoerung*> liste = db().gib_dbstoerungen(nullptr, nullptr, CQString());
    ASSERT_EQ(liste.size(), 1u);
    std::unique_ptr<CGasStoerung> s(liste.front());
    // No net object was loaded, so the fault gets a substitute key: pressure level 99 and the
    // message text as net number. Year and id still come from the stored row.
    EXPECT_EQ(s->gib_schluessel().gib_druckstufe(), 99);
    EXPECT_EQ(s->gib_schluessel().gib_netznummer(), gib_text_meldung());
    EXPECT_EQ(s->gib_schluessel().gib_jahr(), 2023);
    EXPECT_EQ(s->gib_id(), 20);
    // Net 2 has no fault write right, so the fault must not be writable either.
    EXPECT_FALSE(s->hat_schreibrecht());
}

// Runs each loading case on both databases.
INSTANTIATE_TEST_SUITE_P(Datenbanken, GasLaden,
                         ::testing::Values(CGasAbfrageDatenbank::SQLite, CGasAbfrageDatenbank::MariaDB), gas_abfrage_art_name);

}  // namespace
