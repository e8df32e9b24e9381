// The district-heating network and fault lists: network filter, read and
// write rights, faults without a loaded network, the number selection and
// the fault filter's time window; and the lock lists in a table view.
#include "fernwaerme/db/cfwdatabase.h"
#include "fernwaerme/db/fw_filtereinstellungen.h"
#include "fernwaerme/model/cfwnetz.h"
#include "fernwaerme/model/cfwnetze.h"
#include "fernwaerme/model/cfwstoerung.h"
#include "foundation/core/sessionvars.h"
#include "foundation/db/sqltexte.h"
#include "foundation/shell/cqtableview.h"
#include "tests/fernwaerme/db/fw_zwei_sitzungen.h"
#include "users/rechte/caclright.h"

#include <gtest/gtest.h>

#include <QDate>

#include <memory>
#include <set>

namespace orvesta::test {
namespace {

// The server's answers: read on the listed networks, network write on
// network 2, fault write on network 1.
class CFWLeseRechte : public CRechteAnfragen {
public:
    // Here and below, the comma expression fills the out parameter and then returns true. The
    // answer is therefore in the parameter, not in the return value.
    bool gib_netz_recht(int32_t, int32_t, int32_t& recht) override { return (recht = ACL_KEIN), true; }
    // Looks the network up at each call, so a test can withdraw a right midway by changing the
    // set.
    bool bdarf_lesen(int32_t netz, bool& darf) override { return (darf = lesbar.count(netz) > 0), true; }
    bool bdarf_nschreiben(int32_t netz, bool& darf) override { return (darf = netz == 2), true; }
    bool bdarf_sschreiben(int32_t netz, bool& darf) override { return (darf = netz == 1), true; }
    bool aclright_ngruppe_vorhanden(int32_t, int32_t& anzahl) override { return (anzahl = 0), true; }
    // Network 3 is missing on purpose. ACL_KEIN is the entry that lets faults without a network be
    // read.
    std::set<int> lesbar{1, 2, ACL_KEIN};
};

// Takes over the raw pointers of a list and deletes the objects when it goes out of scope. Used as
// a temporary, it lives until the end of the full expression, so a size or a set of ids can still
// be read from it.
template <typename T>
struct SBesitz {
    explicit SBesitz(std::vector<T*> v)
    {
        for (T* p : v)
            liste.emplace_back(p);
    }
    std::vector<std::unique_ptr<T>> liste;
};

// Leaves the two time bounds as they are; the test that selects kind 1 sets both of them itself.
void setze_filter_zurueck()
{
    setze_fw_filter_aktiv(true);
    setze_fw_filter_auswahlart(0);
    setze_fw_filter_monate(3);
    setze_fw_filter_zukuenftige(true);
    setze_fw_netzfilter_aktiv(false);
    setze_fw_netzfilter_netze(QString());
}

// Stores three networks and four faults for each test. Faults 11, 12 and 13 belong to networks 1,
// 2 and 3, and fault 14 has network id -1, a report without a network. Network 2 and fault 12 are
// locked by bert.
class FWListen : public FWDbTest {
protected:
    void SetUp() override
    {
        FWDbTest::SetUp();
        // A fatal failure or skip in the base leaves just the base's SetUp, so it has to be asked
        // for here before the database is used.
        if (HasFatalFailure() || IsSkipped())
            return;
        CSessionVars::gib_instanz().setze_modus_wert(2);
        frechte = std::make_shared<CFWLeseRechte>();
        // The former rights object is kept so that TearDown can put it back.
        fvorher = setze_rechte_anfragen(frechte);
        setze_filter_zurueck();
        ASSERT_TRUE(fs->netz(1, 2024, QStringLiteral("E1"), QStringLiteral("N1")));
        ASSERT_TRUE(fs->netz(2, 2024, QStringLiteral("E1"), QStringLiteral("N2"), QStringLiteral("X"),
                             QStringLiteral("bert")));
        // This network is not in the readable set, so neither it nor its fault 13 may turn up in a
        // list.
        ASSERT_TRUE(fs->netz(3, 2024, QStringLiteral("E2"), QStringLiteral("N3")));
        ASSERT_TRUE(fs->stoerung(11, 1, 2024, QStringLiteral("00001")));
        ASSERT_TRUE(fs->stoerung(12, 2, 2024, QStringLiteral("00001"), QStringLiteral("X"), QStringLiteral("bert")));
        ASSERT_TRUE(fs->stoerung(13, 3, 2024, QStringLiteral("00002")));
        // The apostrophe in the number checks that it survives being used in a query.
        ASSERT_TRUE(fs->stoerung(14, -1, 2024, QStringLiteral("0'3")));
    }
    void TearDown() override
    {
        // The collection is static and would otherwise carry a loaded network into the next test.
        CFWNetze::loesche_alle();
        // frechte is empty when SetUp stopped early; fvorher then holds nothing worth restoring.
        if (frechte)
            setze_rechte_anfragen(fvorher);
        CSessionVars::gib_instanz().setze_modus_wert(0);
        setze_filter_zurueck();
        FWDbTest::TearDown();
    }
    // Reduces the list to a set of ids, so the order of the rows plays no part in the comparisons.
    static std::set<int> ids(const std::vector<std::unique_ptr<CFWStoerung>>& liste)
    {
        std::set<int> ergebnis;
        for (const auto& s : liste)
            ergebnis.insert(s->gib_id());
        return ergebnis;
    }
    std::set<int> stoerungen(const CFWSchluessel* schluessel = nullptr, const char* nummer = "")
    {
        // The temporary owner deletes the faults at the end of this statement, after ids has
        // copied out the numbers.
        return ids(SBesitz<CFWStoerung>(db().gib_dbstoerungen(schluessel, CQString(nummer))).liste);
    }
    void setze_meldezeit(int id, const QString& zeit)
    {
        // The first arg call replaces %1 to %4 in one pass, the second puts the id into the
        // remaining %5.
        ASSERT_TRUE(fs->sql(QStringLiteral("UPDATE %1 SET %2='%3' WHERE %4=%5")
                                .arg(fs->tabelle(e_t_FWstoerungen), fs->spalte(e_t_FWstoerungen, e_fs_v_meld_zeit),
                                     zeit, fs->spalte(e_t_FWstoerungen, e_fs_r_id))
                                .arg(id)));
    }
    // The network of id 1 loaded into the collection.
    CFWNetz* lade_netz_1()
    {
        CFWNetz* netz = CFWNetze::neuesNetz(CFWSchluessel(CQString("E1"), CQString("N1"), 2024));
        // Fault rows refer to their network by id, so without this the loaded network would not be
        // matched to fault 11.
        netz->setze_id(1);
        return netz;
    }

    // Kept under its concrete type so that tests can change lesbar while the object is installed.
    std::shared_ptr<CFWLeseRechte> frechte;
    std::shared_ptr<CRechteAnfragen> fvorher;
};

TEST_P(FWListen, NetzeNachLeserechtMitSchreibrechten)
{
    SBesitz<CFWNetz> netze(db().gib_dbnetze(nullptr));
    ASSERT_EQ(netze.liste.size(), 2u);
    for (const auto& n : netze.liste) {
        EXPECT_NE(n->gib_id(), 3);
        // The two write rights are separate: network 2 may be changed itself, and for network 1
        // its faults may be.
        EXPECT_EQ(n->darf_nschreiben(), n->gib_id() == 2);
        EXPECT_EQ(n->darf_sschreiben(), n->gib_id() == 1);
        EXPECT_EQ(n->gib_jahr(), 2024u);
        EXPECT_EQ(QString(n->gib_schluessel().gib_evunr()), QStringLiteral("E1"));
    }
    // A key selects its network only; an incomplete key without number all.
    const CFWSchluessel n2(CQString("E1"), CQString("N2"), 2024);
    SBesitz<CFWNetz> eins(db().gib_dbnetze(&n2));
    ASSERT_EQ(eins.liste.size(), 1u);
    EXPECT_EQ(eins.liste.front()->gib_id(), 2);
    // With an empty number and year 0 the key does not narrow the list, and both readable networks
    // come back.
    const CFWSchluessel leer(CQString("E1"), CQString(), 0);
    EXPECT_EQ(SBesitz<CFWNetz>(db().gib_dbnetze(&leer)).liste.size(), 2u);
}

TEST_P(FWListen, NetzfilterEinLeerLaesstNichtsDurch)
{
    setze_fw_netzfilter_aktiv(true);
    setze_fw_netzfilter_netze(QString());
    EXPECT_TRUE(SBesitz<CFWNetz>(db().gib_dbnetze(nullptr)).liste.empty());
    EXPECT_TRUE(stoerungen().empty());
    // The ids are separated by semicolons. Network 3 passes this filter but not the read right,
    // which leaves network 2.
    setze_fw_netzfilter_netze(QStringLiteral("2;3;"));
    SBesitz<CFWNetz> netze(db().gib_dbnetze(nullptr));
    ASSERT_EQ(netze.liste.size(), 1u);
    EXPECT_EQ(netze.liste.front()->gib_id(), 2);
    // Reports (no network) do not pass an active network filter.
    EXPECT_EQ(stoerungen(), (std::set<int>{12}));
    setze_fw_netzfilter_aktiv(false);
    EXPECT_EQ(SBesitz<CFWNetz>(db().gib_dbnetze(nullptr)).liste.size(), 2u);
}

TEST_P(FWListen, StoerungenMitNetzRechtenUndMeldeschluessel)
{
    CFWNetz* netz = lade_netz_1();
    SBesitz<CFWStoerung> liste(db().gib_dbstoerungen(nullptr, CQString()));
    // Fault 13 is missing because its network 3 is not readable.
    EXPECT_EQ(ids(liste.liste), (std::set<int>{11, 12, 14}));
    for (const auto& s : liste.liste) {
        switch (s->gib_id()) {
        case 11:
            EXPECT_EQ(s->gib_netz(), netz);
            EXPECT_TRUE(s->darf_sschreiben());
            EXPECT_FALSE(s->ist_schreibgeschuetzt());
            break;
        case 12:
            // Network 2 is readable but not loaded into the collection, so the fault has no
            // network object and carries the report key instead.
            EXPECT_EQ(s->gib_netz(), nullptr);
            EXPECT_EQ(QString(s->gib_schluessel().gib_evunr()), QStringLiteral(" Meldung"));
            EXPECT_EQ(s->gib_schluessel().gib_jahr(), 2024u);  // the row's year
            EXPECT_FALSE(s->darf_sschreiben());
            EXPECT_TRUE(s->ist_schreibgeschuetzt());  // locked in the database
            EXPECT_EQ(QString(s->gib_aktuellanwender()), QStringLiteral("bert"));
            break;
        case 14:
            EXPECT_TRUE(s->darf_sschreiben());
            EXPECT_EQ(QString(s->gib_nummer()), QStringLiteral("0'3"));
            break;
        }
    }
    // Without the right on reports they are left out.
    frechte->lesbar.erase(ACL_KEIN);
    EXPECT_EQ(stoerungen(), (std::set<int>{11, 12}));
}

TEST_P(FWListen, NummerMitSchluesselOhneZeitfenster)
{
    CFWNetz* netz = lade_netz_1();
    setze_fw_filter_aktiv(true);
    setze_fw_filter_auswahlart(1);
    // The window covers one day in January 2000, in which none of the faults falls. A result that
    // still has rows therefore did not use it.
    setze_fw_filter_zeit_von(CZeitVDN(1, 1, 2000, 0, 0, 0, 0));
    setze_fw_filter_zeit_bis(CZeitVDN(2, 1, 2000, 0, 0, 0, 0));
    // Within the loaded network only; the window plays no part.
    EXPECT_EQ(stoerungen(&netz->gib_schluessel(), "00001"), (std::set<int>{11}));
    // A network not loaded: that number in every network.
    const CFWSchluessel fremd(CQString("E9"), CQString("N9"), 2024);
    // Faults 11 and 12 share the number 00001 in different networks, so both are found.
    EXPECT_EQ(stoerungen(&fremd, "00001"), (std::set<int>{11, 12}));
    EXPECT_EQ(stoerungen(&fremd, "0'3"), (std::set<int>{14}));
    // The window applies to the whole list.
    EXPECT_TRUE(stoerungen().empty());
    setze_fw_filter_aktiv(false);
    EXPECT_EQ(stoerungen(), (std::set<int>{11, 12, 14}));
}

TEST_P(FWListen, ZeitfensterMitUndOhneZukuenftige)
{
    const QDate heute = QDate::currentDate();
    // Dates are counted from today so that the result does not depend on the day of the run. With
    // 3 months, fault 11 at one month back is inside and fault 12 at two years back outside. Fault
    // 14, three days ahead, depends on the setting for future times.
    setze_meldezeit(11, heute.addMonths(-1).toString(QStringLiteral("yyyy-MM-dd 10:00:00")));
    setze_meldezeit(12, heute.addYears(-2).toString(QStringLiteral("yyyy-MM-dd 10:00:00")));
    setze_meldezeit(14, heute.addDays(3).toString(QStringLiteral("yyyy-MM-dd 10:00:00")));
    setze_fw_filter_aktiv(true);
    setze_fw_filter_auswahlart(2);
    setze_fw_filter_monate(3);
    setze_fw_filter_zukuenftige(true);
    EXPECT_EQ(stoerungen(), (std::set<int>{11, 14}));
    setze_fw_filter_zukuenftige(false);
    EXPECT_EQ(stoerungen(), (std::set<int>{11}));
    CSqlFelder werte;
    // The condition starts with AND so that it can be appended to an existing WHERE clause.
    const QString bedingung = db().gib_zeitfilter_bedingung(true, werte);
    EXPECT_TRUE(bedingung.startsWith(QStringLiteral(" AND ( ")));
    EXPECT_TRUE(bedingung.contains(QStringLiteral("BETWEEN")));
    // The program's object answers the same.
    CSqlFelder andere;
    EXPECT_EQ(QString(gib_fw_zeitfilter_bedingung(true, andere)), bedingung);
    setze_fw_filter_auswahlart(0);
    // Selection kind 0 means no time window, hence no condition at all.
    EXPECT_TRUE(QString(db().gib_zeitfilter_bedingung(false, werte)).isEmpty());
}

TEST_P(FWListen, FehlendeTabelleGibtLeereListen)
{
    // With its table gone, a list query has to end in an empty list.
    ASSERT_TRUE(fs->sql(QStringLiteral("DROP TABLE %1").arg(fs->tabelle(e_t_FWstoerungen))));
    ASSERT_TRUE(fs->sql(QStringLiteral("DROP TABLE %1").arg(fs->tabelle(e_t_FWnetze))));
    EXPECT_TRUE(SBesitz<CFWNetz>(db().gib_dbnetze(nullptr)).liste.empty());
    EXPECT_TRUE(stoerungen().empty());
}

TEST_P(FWListen, SperrlistenInDerTabelle)
{
    CQTableView netze(nullptr, 6);
    EXPECT_TRUE(db().ListLocksNetz(&netze, {}));
    // Of the three networks, 2 is the one stored with a lock.
    ASSERT_EQ(netze.model()->rowCount(), 1);
    EXPECT_EQ(netze.model()->index(0, 0).data().toInt(), 2);
    EXPECT_EQ(netze.model()->index(0, 1).data().toString(), QStringLiteral("bert"));
    EXPECT_EQ(netze.model()->index(0, 5).data().toString(), QStringLiteral("N2"));

    // Network 77 does not exist. The locked fault must be listed all the same, with an empty
    // network number.
    ASSERT_TRUE(fs->stoerung(15, 77, 2024, QStringLiteral("00009"), QStringLiteral("X"), QStringLiteral("carl")));
    CQTableView liste(nullptr, 7);
    EXPECT_TRUE(db().ListLocksStoerung(&liste, {}));
    ASSERT_EQ(liste.model()->rowCount(), 2);
    for (int r = 0; r < 2; ++r) {
        const int id = liste.model()->index(r, 0).data().toInt();
        // The expectation is chosen by id, because the order of the two rows is not fixed.
        EXPECT_EQ(liste.model()->index(r, 5).data().toString(), id == 12 ? QStringLiteral("N2") : QString());
        EXPECT_EQ(liste.model()->index(r, 6).data().toString(),
                  id == 12 ? QStringLiteral("00001") : QStringLiteral("00009"));
    }
}

FW_DB_TESTS(FWListen);

}  // namespace
}  // namespace orvesta::test
