// The sewage network and fault lists: network filter, read and write
// rights, faults without a loaded network, the number selection and the
// fault filter's time range; and the lock lists in a table view.
#include "abwasser/db/aw_filtereinstellungen.h"
#include "abwasser/db/cawdatabase.h"
#include "abwasser/model/cawnetz.h"
#include "abwasser/model/cawnetze.h"
#include "abwasser/model/cawstoerung.h"
#include "foundation/db/sqltexte.h"
#include "foundation/shell/cqtableview.h"
#include "tests/abwasser/db/aw_zwei_sitzungen.h"
#include "users/rechte/caclright.h"

#include <gtest/gtest.h>

#include <QDate>

#include <memory>
#include <set>

namespace orvesta::test {
namespace {

// The server's answers: read on the listed networks, network write on
// none, fault write on network 1.
class CAWLeseRechte : public CRechteAnfragen {
public:
    // Each override here fills the reference argument and then returns true through the comma
    // operator. A refusal therefore shows only in recht or darf, never in the return value.
    bool gib_netz_recht(int32_t, int32_t, int32_t& recht) override { return (recht = ACL_KEIN), true; }
    bool bdarf_lesen(int32_t netz, bool& darf) override { return (darf = lesbar.count(netz) > 0), true; }
    bool bdarf_nschreiben(int32_t, bool& darf) override { return (darf = false), true; }
    bool bdarf_sschreiben(int32_t netz, bool& darf) override { return (darf = netz == 1), true; }
    bool aclright_ngruppe_vorhanden(int32_t, int32_t& anzahl) override { return (anzahl = 0), true; }
    // Network 3 is missing on purpose: it is stored in SetUp but may not be read, so a list that
    // skips the read check shows itself by returning it.
    std::set<int> lesbar{1, 2, ACL_KEIN};
};

// Takes over the raw pointers returned by the list calls and deletes them with itself. As a
// temporary it lives to the end of the full expression, long enough for ids() or size() to look at
// its liste.
template <typename T>
struct SBesitz {
    // emplace_back is needed because the unique_ptr constructor from a raw pointer is explicit;
    // push_back(p) would not compile.
    explicit SBesitz(std::vector<T*> v) { for (T* p : v) liste.emplace_back(p); }
    std::vector<std::unique_ptr<T>> liste;
};

class AWListen : public AWDbTest {
protected:
    void SetUp() override
    {
        AWDbTest::SetUp();
        // A fatal failure or a skip in the base SetUp leaves only that function, so without this
        // check the code below would run on a fixture that is not ready.
        if (HasFatalFailure() || IsSkipped())
            return;
        CSessionVars::gib_instanz().setze_modus_wert(2);
        frechte = std::make_shared<CAWLeseRechte>();
        // The previous rights object is kept because the replacement outlives the single test;
        // TearDown puts it back.
        fvorher = setze_rechte_anfragen(frechte);
        setze_aw_netzfilter_aktiv(false);
        setze_aw_stoerungsfilter_aktiv(false);
        // Each network gets one fault: 11 in 1, 12 in 2, 13 in 3, while 14 has the network id -1.
        // Faults 11 and 12 share the number 00001, which the number selection test relies on.
        // Network 2 and fault 12 are locked by bert.
        ASSERT_TRUE(fs->netz(1, 2024, QStringLiteral("E1"), QStringLiteral("N1")));
        ASSERT_TRUE(fs->netz(2, 2024, QStringLiteral("E1"), QStringLiteral("N2"), QStringLiteral("X"),
                             QStringLiteral("bert")));
        ASSERT_TRUE(fs->netz(3, 2024, QStringLiteral("E2"), QStringLiteral("N3")));
        ASSERT_TRUE(fs->stoerung(11, 1, 2024, QStringLiteral("00001")));
        ASSERT_TRUE(fs->stoerung(12, 2, 2024, QStringLiteral("00001"), QStringLiteral("X"), QStringLiteral("bert")));
        ASSERT_TRUE(fs->stoerung(13, 3, 2024, QStringLiteral("00002")));
        ASSERT_TRUE(fs->stoerung(14, -1, 2024, QStringLiteral("00003")));
    }
    void TearDown() override
    {
        // The tests add networks to a static list. If it were not emptied, a later test that
        // expects a fault without a loaded network would still find one.
        CAWNetze::loesche_alle_netze();
        setze_rechte_anfragen(fvorher);
        CSessionVars::gib_instanz().setze_modus_wert(0);
        setze_aw_netzfilter_aktiv(false);
        setze_aw_netzfilter_text(QString());
        setze_aw_stoerungsfilter_aktiv(false);
        AWDbTest::TearDown();
    }
    // Returning a set makes the comparisons independent of the order of the rows; a repeated id
    // counts once.
    std::set<int> ids(const std::vector<std::unique_ptr<CAWStoerung>>& liste)
    {
        std::set<int> ergebnis;
        for (const auto& s : liste)
            ergebnis.insert(s->gib_id());
        return ergebnis;
    }
    void setze_meldezeit(int id, const QString& zeit)
    {
        // The first arg call replaces %1 to %4 in one pass and takes strings only, so the number
        // for %5 needs a second call.
        ASSERT_TRUE(fs->sql(QStringLiteral("UPDATE %1 SET %2='%3' WHERE %4=%5")
                                .arg(fs->tabelle(e_t_AWstoerungen), fs->spalte(e_t_AWstoerungen, e_as_v_meld_zeit), zeit,
                                     fs->spalte(e_t_AWstoerungen, e_as_r_id))
                                .arg(id)));
    }

    std::shared_ptr<CAWLeseRechte> frechte;
    std::shared_ptr<CRechteAnfragen> fvorher;
};

TEST_P(AWListen, NetzeNachLeserechtMitSchreibrechten)
{
    SBesitz<CAWNetz> netze(db().gib_dbnetze());
    ASSERT_EQ(netze.liste.size(), 2u);
    for (const auto& n : netze.liste) {
        EXPECT_NE(n->gib_id(), 3);
        EXPECT_FALSE(n->darf_netzdaten_schreiben());
        // Networks 1 and 2 both pass the read check, but only 1 gets the right to write faults;
        // the right to write network data is refused for both.
        EXPECT_EQ(n->darf_stoerungen_schreiben(), n->gib_id() == 1);
        EXPECT_EQ(n->gib_jahr(), 2024u);
    }
}

TEST_P(AWListen, NetzfilterEinLeerLaesstNichtsDurch)
{
    // An active filter with an empty text means no network, not every network. It also removes
    // fault 14, which belongs to none.
    setze_aw_netzfilter_aktiv(true);
    setze_aw_netzfilter_text(QString());
    EXPECT_TRUE(SBesitz<CAWNetz>(db().gib_dbnetze()).liste.empty());
    EXPECT_TRUE(SBesitz<CAWStoerung>(db().gib_dbstoerungen(nullptr, CQString())).liste.empty());
    // Filter and read right both have to agree: 2 and 3 are selected, 3 is not readable, so 2
    // remains and with it fault 12.
    setze_aw_netzfilter_text(QStringLiteral("2;3;"));
    SBesitz<CAWNetz> netze(db().gib_dbnetze());
    ASSERT_EQ(netze.liste.size(), 1u);
    EXPECT_EQ(netze.liste.front()->gib_id(), 2);
    EXPECT_EQ(ids(SBesitz<CAWStoerung>(db().gib_dbstoerungen(nullptr, CQString())).liste), (std::set<int>{12}));
    // The text still reads 2;3; but has no effect once the filter is switched off.
    setze_aw_netzfilter_aktiv(false);
    EXPECT_EQ(SBesitz<CAWNetz>(db().gib_dbnetze()).liste.size(), 2u);
}

TEST_P(AWListen, StoerungenMitNetzRechtenUndPlatzhalter)
{
    auto* netz = new CAWNetz(CAWSchluessel(CQString("E1"), CQString("N1"), 2024));
    // The id ties this object to the stored row 1, so that fault 11 can be linked to it.
    netz->setze_id(1);
    CAWNetze::fuege_netz_an(netz);
    SBesitz<CAWStoerung> liste(db().gib_dbstoerungen(nullptr, CQString()));
    // Fault 13 is dropped with the unreadable network 3, while 14 stays although its network id is
    // -1.
    EXPECT_EQ(ids(liste.liste), (std::set<int>{11, 12, 14}));
    for (const auto& s : liste.liste) {
        switch (s->gib_id()) {
        case 11:
            // Compares addresses: the fault must point to the loaded object itself, not to an
            // equal copy.
            EXPECT_EQ(s->gib_netz(), netz);
            EXPECT_TRUE(s->darf_schreiben());
            EXPECT_FALSE(s->ist_schreibgeschuetzt());
            break;
        case 12:
            // Network 2 is stored but not loaded, so the fault has no network object and its key
            // carries a placeholder, with a leading blank, instead of the real number.
            EXPECT_EQ(s->gib_netz(), nullptr);
            EXPECT_EQ(QString(s->gib_schluessel().gib_evunr()), QStringLiteral(" Meldung"));
            EXPECT_EQ(s->gib_schluessel().gib_jahr(), 2024u);  // the row's year
            EXPECT_FALSE(s->darf_schreiben());
            EXPECT_TRUE(s->ist_schreibgeschuetzt());  // locked in the database
            EXPECT_EQ(QString(s->gib_aktuellanwender()), QStringLiteral("bert"));
            break;
        // bdarf_sschreiben would answer no for -1, yet a fault without a network is expected to be
        // writable.
        case 14: EXPECT_TRUE(s->darf_schreiben()); break;
        }
        EXPECT_EQ(QString(s->gib_nummer()).isEmpty(), false);
    }
}

TEST_P(AWListen, NummerMitSchluesselOhneZeitbereich)
{
    auto* netz = new CAWNetz(CAWSchluessel(CQString("E1"), CQString("N1"), 2024));
    netz->setze_id(1);
    CAWNetze::fuege_netz_an(netz);
    setze_aw_stoerungsfilter_aktiv(true);
    setze_aw_stoerungsfilter_auswahlart(1);
    // The range runs from 1 to 2 January 2000, day before month, and matches none of the faults.
    // Any hit below proves that the range was left out.
    setze_aw_stoerungsfilter_von(CZeitVDN(1, 1, 2000, 0, 0, 0, 0));
    setze_aw_stoerungsfilter_bis(CZeitVDN(2, 1, 2000, 0, 0, 0, 0));
    // Within the loaded network only; the range plays no part.
    EXPECT_EQ(ids(SBesitz<CAWStoerung>(db().gib_dbstoerungen(&netz->gib_schluessel(), CQString("00001"))).liste),
              (std::set<int>{11}));
    // A network not loaded: that number in every network.
    const CAWSchluessel fremd(CQString("E9"), CQString("N9"), 2024);
    // Faults 13 and 14 carry other numbers, so the number alone picks 11 and 12.
    EXPECT_EQ(ids(SBesitz<CAWStoerung>(db().gib_dbstoerungen(&fremd, CQString("00001"))).liste),
              (std::set<int>{11, 12}));
    // The range applies to the whole list.
    EXPECT_TRUE(SBesitz<CAWStoerung>(db().gib_dbstoerungen(nullptr, CQString())).liste.empty());
}

TEST_P(AWListen, ZeitfensterMitUndOhneZukuenftige)
{
    // The times are set relative to today because the window moves with the current date; fixed
    // dates would drop out of it after a while.
    const QDate heute = QDate::currentDate();
    setze_meldezeit(11, heute.addMonths(-1).toString(QStringLiteral("yyyy-MM-dd 10:00:00")));
    setze_meldezeit(12, heute.addYears(-2).toString(QStringLiteral("yyyy-MM-dd 10:00:00")));
    setze_meldezeit(14, heute.addDays(3).toString(QStringLiteral("yyyy-MM-dd 10:00:00")));
    setze_aw_stoerungsfilter_aktiv(true);
    setze_aw_stoerungsfilter_auswahlart(2);
    // With three months, fault 11 at one month back is inside and 12 at two years back is outside.
    // Fault 14, three days ahead, depends on the switch for future times alone.
    setze_aw_stoerungsfilter_monate(3);
    setze_aw_stoerungsfilter_zukuenftige(true);
    EXPECT_EQ(ids(SBesitz<CAWStoerung>(db().gib_dbstoerungen(nullptr, CQString())).liste), (std::set<int>{11, 14}));
    setze_aw_stoerungsfilter_zukuenftige(false);
    EXPECT_EQ(ids(SBesitz<CAWStoerung>(db().gib_dbstoerungen(nullptr, CQString())).liste), (std::set<int>{11}));
    CSqlFelder werte;
    const QString bedingung = db().gib_zeitbereich_bedingung(true, werte);
    // The text starts with AND, so it can only be appended to a condition that already exists.
    EXPECT_TRUE(bedingung.startsWith(QStringLiteral(" AND ( ")));
    EXPECT_TRUE(bedingung.contains(QStringLiteral("BETWEEN")));
    // Selection kind 0 yields no condition at all, even though the filter is still active.
    setze_aw_stoerungsfilter_auswahlart(0);
    EXPECT_TRUE(QString(db().gib_zeitbereich_bedingung(false, werte)).isEmpty());
}

TEST_P(AWListen, SperrlistenInDerTabelle)
{
    CQTableView netze(nullptr, 6);
    EXPECT_TRUE(db().ListLocksNetz(&netze, {}));
    // Only network 2 was stored with a lock mark, hence one row.
    ASSERT_EQ(netze.model()->rowCount(), 1);
    EXPECT_EQ(netze.model()->index(0, 0).data().toInt(), 2);
    EXPECT_EQ(netze.model()->index(0, 1).data().toString(), QStringLiteral("bert"));
    EXPECT_EQ(netze.model()->index(0, 5).data().toString(), QStringLiteral("N2"));

    // Network 77 has no row of its own. The fault must still be listed, with an empty network
    // number, or its lock would stay unseen.
    ASSERT_TRUE(fs->stoerung(15, 77, 2024, QStringLiteral("00009"), QStringLiteral("X"), QStringLiteral("carl")));
    CQTableView stoerungen(nullptr, 7);
    EXPECT_TRUE(db().ListLocksStoerung(&stoerungen, {}));
    ASSERT_EQ(stoerungen.model()->rowCount(), 2);
    for (int r = 0; r < 2; ++r) {
        // The row order is not assumed: the id in column 0 decides whether the values of 12 or of
        // 15 are expected.
        const int id = stoerungen.model()->index(r, 0).data().toInt();
        EXPECT_EQ(stoerungen.model()->index(r, 5).data().toString(), id == 12 ? QStringLiteral("N2") : QString());
        EXPECT_EQ(stoerungen.model()->index(r, 6).data().toString(),
                  id == 12 ? QStringLiteral("00001") : QStringLiteral("00009"));
    }
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, AWListen,
                         ::testing::Values(CAWZweiSitzungen::SQLite, CAWZweiSitzungen::MariaDB),
                         aw_sitzungen_art_name);

}  // namespace
}  // namespace orvesta::test
