// The water network and fault lists (network filter, read and write rights,
// faults without a loaded network, the number selection, a key that names no
// loaded network, the fault filter's time window) and the existence, id and
// numbering queries, on SQLite and MariaDB.
#include "foundation/core/sessionvars.h"
#include "tests/wasser/db/wasser_zwei_sitzungen.h"
#include "users/rechte/caclright.h"
#include "wasser/db/cwasserdatabase.h"
#include "wasser/db/wasser_filtereinstellungen.h"
#include "wasser/model/cwassernetz.h"
#include "wasser/model/cwassernetze.h"
#include "wasser/model/cwasserstoerung.h"

#include <gtest/gtest.h>

#include <QDate>

#include <memory>
#include <set>

namespace orvesta::test {
namespace {

// The server's answers: read on the listed networks, network write on
// network 2, fault write on network 1.
class CWasserLeseRechte : public CRechteAnfragen {
public:
    // Each answer goes out through the reference while the comma operator makes the function
    // return true, so the database layer sees a query that worked and a right that was given or
    // refused, never a failed query.
    bool gib_netz_recht(int32_t, int32_t, int32_t& recht) override { return (recht = ACL_KEIN), true; }
    bool bdarf_lesen(int32_t netz, bool& darf) override { return (darf = lesbar.count(netz) > 0), true; }
    bool bdarf_nschreiben(int32_t netz, bool& darf) override { return (darf = netz == 2), true; }
    bool bdarf_sschreiben(int32_t netz, bool& darf) override { return (darf = netz == 1), true; }
    bool aclright_ngruppe_vorhanden(int32_t, int32_t& anzahl) override { return (anzahl = 0), true; }
    // Tests change this set while the fixture is running. Network 3 is left out on purpose, which
    // hides network 3 and its fault 13. The ACL_KEIN entry decides about faults without a network:
    // once it is erased, fault 14 disappears from the list.
    std::set<int> lesbar{1, 2, 4, ACL_KEIN};
};

// Takes over the raw pointers a list query returns, so the objects are deleted when the returned
// vector goes, also when an ASSERT leaves the test early. The pointers must have no other owner;
// objects held by the CWasserNetze collection must not be passed in.
template <typename T>
std::vector<std::unique_ptr<T>> besitz(std::vector<T*> v)
{
    std::vector<std::unique_ptr<T>> liste;
    for (T* p : v)
        liste.emplace_back(p);
    return liste;
}

// Puts the filter settings into a state that hides nothing. The setters work on shared settings
// and not on an object, so SetUp and TearDown both call this; otherwise one test's filter would
// thin out the lists of the next. The from and to bounds are not reset: they count for selection
// kind 1, and the test using that kind sets both.
void setze_filter_zurueck()
{
    setze_wasserfilter_aktiv(true);
    // Kind 0 does not restrict, even with the filter switched on in the line above.
    setze_wasserfilter_auswahlart(0);
    setze_wasserfilter_monate(3);
    setze_wasserfilter_zukuenftige(true);
    setze_wassernetzfilter_aktiv(false);
    setze_wassernetzfilter_netze(QString());
}

// Each test starts from the same four networks and four faults. Networks 1 and 4 share the number
// N1 and differ in operator, networks 1 and 2 share the operator, and faults 11 and 12 share the
// number 00001 in different networks. A query that drops one part of its key therefore returns a
// wrong id instead of passing by luck.
class WasserListenDb : public WasserDbTest {
protected:
    void SetUp() override
    {
        WasserDbTest::SetUp();
        // A fatal failure or a skip in the base SetUp leaves just that function, so it has to be
        // asked for here before fs is used.
        if (HasFatalFailure() || IsSkipped())
            return;
        CSessionVars::gib_instanz().setze_modus_wert(2);
        frechte = std::make_shared<CWasserLeseRechte>();
        // The call hands back the answers that were in place; TearDown puts them back.
        fvorher = setze_rechte_anfragen(frechte);
        setze_filter_zurueck();
        ASSERT_TRUE(fs->netz(1, 2024, QStringLiteral("E1"), QStringLiteral("N1")));
        // Network 2 and fault 12 are stored with the mark X and the user bert. The fault list must
        // then report fault 12 as write protected and name bert.
        ASSERT_TRUE(fs->netz(2, 2024, QStringLiteral("E1"), QStringLiteral("N2"), QStringLiteral("X"),
                             QStringLiteral("bert")));
        ASSERT_TRUE(fs->netz(3, 2024, QStringLiteral("E2"), QStringLiteral("N3")));
        // The quote in the operator makes a query fail or miss the row if the key is put into the
        // SQL text unescaped.
        ASSERT_TRUE(fs->netz(4, 2024, QStringLiteral("E'4"), QStringLiteral("N1")));
        // Networks 1 and 4 get a pressure level; 2 and 3 stay without one, which the searches with
        // an unset level rely on.
        druckstufe(1, QStringLiteral("9"));
        druckstufe(4, QStringLiteral("3"));
        ASSERT_TRUE(fs->stoerung(11, 1, 2024, QStringLiteral("00001")));
        ASSERT_TRUE(fs->stoerung(12, 2, 2024, QStringLiteral("00001"), QStringLiteral("X"), QStringLiteral("bert")));
        ASSERT_TRUE(fs->stoerung(13, 3, 2024, QStringLiteral("00002")));
        // Network id -1: a fault that belongs to no network. Its number holds a quote as well.
        ASSERT_TRUE(fs->stoerung(14, -1, 2024, QStringLiteral("0'3")));
    }
    // Runs also when SetUp returned early. frechte is set right before the answers are swapped, so
    // an empty frechte means nothing was replaced and nothing may be put back.
    void TearDown() override
    {
        CWasserNetze::loesche_alle();
        if (frechte)
            setze_rechte_anfragen(fvorher);
        CSessionVars::gib_instanz().setze_modus_wert(0);
        setze_filter_zurueck();
        WasserDbTest::TearDown();
    }
    // Writes the level as raw text, past the model classes. The first arg call fills %1 to %4 and
    // the second puts the id into %5, giving for example SET level='9' WHERE id=1. The text lands
    // between quotes as it is, so it must not contain one. A failing ASSERT ends this helper but
    // not the calling test.
    void druckstufe(int netz, const QString& text)
    {
        ASSERT_TRUE(fs->sql(QStringLiteral("UPDATE %1 SET %2='%3' WHERE %4=%5")
                                .arg(fs->tabelle(e_t_wassernetze), fs->spalte(e_t_wassernetze, e_wn_s_druckstufe),
                                     text, fs->spalte(e_t_wassernetze, e_wn_r_id))
                                .arg(netz)));
    }
    // Sets the report time that the fault filter's window compares. The database text is in the
    // order year-month-day, whereas the filter's bounds are given as day.month.year.
    void setze_meldezeit(int id, const QString& zeit)
    {
        ASSERT_TRUE(fs->sql(QStringLiteral("UPDATE %1 SET %2='%3' WHERE %4=%5")
                                .arg(fs->tabelle(e_t_wasserstoerungen),
                                     fs->spalte(e_t_wasserstoerungen, e_ws_v_meld_zeit), zeit,
                                     fs->spalte(e_t_wasserstoerungen, e_ws_r_id))
                                .arg(id)));
    }
    // Gives the ids of the faults a query returns, and deletes the fault objects before it
    // returns. As a set it says nothing about order, and a fault listed twice would not show. The
    // defaults ask for every network, no number, and the window applied.
    std::set<int> stoerungen(const CWasserSchluessel* schluessel = nullptr, const char* nummer = "",
                             bool zeitfenster = true)
    {
        std::set<int> ids;
        for (const auto& s : besitz(db().gib_dbstoerungen(schluessel, CQString(nummer), zeitfenster)))
            ids.insert(s->gib_db_id());
        return ids;
    }
    // The network of id 1 loaded into the collection.
    CWasserNetz* lade_netz_1()
    {
        // The key repeats row 1, with level 99 because the stored "9" is read as 99. The id is not
        // part of the key and has to be set separately to tie the object to the row. The
        // collection keeps the object until TearDown empties it, so callers must not delete the
        // pointer.
        CWasserNetz* netz = CWasserNetze::neuesNetz(CWasserSchluessel(99, CQString("E1"), CQString("N1"), 2024));
        netz->setze_id(1);
        return netz;
    }

    // Kept with its concrete type so that a test can change lesbar after the object has been
    // installed.
    std::shared_ptr<CWasserLeseRechte> frechte;
    // The answers in place before SetUp, held so that they outlive the exchange.
    std::shared_ptr<CRechteAnfragen> fvorher;
};

TEST_P(WasserListenDb, NetzeNachLeserechtMitSchreibrechtenUndSchluesselAusDerZeile)
{
    const auto netze = besitz(db().gib_dbnetze(nullptr));
    ASSERT_EQ(netze.size(), 3u);  // network 3 not readable
    for (const auto& n : netze) {
        // Comparing with the condition checks both directions: network 2 must be writable and
        // networks 1 and 4 must not. The next line does the same for the fault right and network
        // 1.
        EXPECT_EQ(n->darf_netz_schreiben(), n->gib_id() == 2);
        EXPECT_EQ(n->darf_stoerung_schreiben(), n->gib_id() == 1);
        if (n->gib_id() == 1)
            EXPECT_EQ(n->gib_schluessel().gib_druckstufe(), 99);  // "9"
        if (n->gib_id() == 2)
            EXPECT_EQ(n->gib_schluessel().gib_druckstufe(), 99999999);  // none stored
    }

    // A key: operator with a quote, its own pressure level; an unset level
    // finds only rows without one.
    CWasserSchluessel mit_stufe(3, CQString("E'4"), CQString("N1"), 2024);
    // Network 1 has the same number and year, so operator and level 3 have to pick out network 4.
    const auto vier = besitz(db().gib_dbnetze(&mit_stufe));
    ASSERT_EQ(vier.size(), 1u);
    EXPECT_EQ(vier[0]->gib_id(), 4);
    CWasserSchluessel ohne_stufe(99999999, CQString("E1"), CQString("N2"), 2024);
    const auto zwei = besitz(db().gib_dbnetze(&ohne_stufe));
    ASSERT_EQ(zwei.size(), 1u);
    EXPECT_EQ(zwei[0]->gib_id(), 2);

    // The filter list holds ids, each closed by a semicolon. Networks 1 and 4 are readable but not
    // listed, so they drop out.
    setze_wassernetzfilter_aktiv(true);
    setze_wassernetzfilter_netze(QStringLiteral("2;"));
    const auto gefiltert = besitz(db().gib_dbnetze(nullptr));
    ASSERT_EQ(gefiltert.size(), 1u);
    EXPECT_EQ(gefiltert[0]->gib_id(), 2);
    // An active filter with an empty list shows no network; it does not count as "no filter".
    setze_wassernetzfilter_netze(QString());
    EXPECT_TRUE(besitz(db().gib_dbnetze(nullptr)).empty());
}

TEST_P(WasserListenDb, StoerungenMitNetzRechtenUndMeldeschluessel)
{
    // With network 1 alone in memory, fault 11 must point to this very object, while fault 12
    // belongs to a readable network that is not loaded and has to be listed all the same.
    CWasserNetz* netz = lade_netz_1();
    const auto liste = besitz(db().gib_dbstoerungen(nullptr, CQString(), true));
    std::set<int> ids;
    for (const auto& s : liste) {
        ids.insert(s->gib_db_id());
        if (s->gib_db_id() == 11) {
            EXPECT_EQ(s->gib_netz(), netz);
            EXPECT_TRUE(s->darf_schreiben());
        }
        // Two separate reasons stand against writing: the fault right is given for network 1 only,
        // and the row carries the mark of user bert.
        if (s->gib_db_id() == 12) {
            EXPECT_FALSE(s->darf_schreiben());
            EXPECT_TRUE(s->ist_schreibgeschuetzt());
            EXPECT_EQ(QString(s->gib_aktuellanwender()), QStringLiteral("bert"));
        }
        // Without a network the key's network number is the text " Meldung", with its leading
        // space. The fault is writable although the fake grants the fault right for network 1
        // alone.
        if (s->gib_db_id() == 14) {
            EXPECT_EQ(QString(s->gib_schluessel().gib_netz_nr()), QStringLiteral(" Meldung"));
            EXPECT_TRUE(s->darf_schreiben());
            EXPECT_EQ(QString(s->gib_nummer()), QStringLiteral("0'3"));
        }
    }
    // Fault 13 is missing because its network 3 is not readable.
    EXPECT_EQ(ids, (std::set<int>{11, 12, 14}));
    // Faults without a network are checked under ACL_KEIN, so taking away that one entry removes
    // fault 14 and leaves 11 and 12.
    frechte->lesbar.erase(ACL_KEIN);
    EXPECT_EQ(stoerungen(), (std::set<int>{11, 12}));
}

TEST_P(WasserListenDb, SchluesselNummerUndEinNichtGeladenesNetz)
{
    lade_netz_1();
    const CWasserSchluessel eins(99, CQString("E1"), CQString("N1"), 2024);
    // The key names the loaded network 1, so the result is limited to its faults.
    EXPECT_EQ(stoerungen(&eins), (std::set<int>{11}));
    EXPECT_EQ(stoerungen(&eins, "00001"), (std::set<int>{11}));
    // 00002 does exist, as fault 13 in network 3, but a loaded network's key keeps the search
    // inside that network.
    EXPECT_TRUE(stoerungen(&eins, "00002").empty());
    // The network of the key is not loaded: with a number that number in
    // every network, without one no fault at all (not every fault).
    const CWasserSchluessel zwei(99999999, CQString("E1"), CQString("N2"), 2024);
    EXPECT_EQ(stoerungen(&zwei, "00001"), (std::set<int>{11, 12}));
    EXPECT_TRUE(stoerungen(&zwei).empty());
    // Switching the window off changes nothing, so the empty result comes from the network that is
    // not loaded and not from the time filter.
    EXPECT_TRUE(stoerungen(&zwei, "", false).empty());
}

TEST_P(WasserListenDb, ZeitfensterNurOhneNummerUndWennGewuenscht)
{
    // The times put fault 11 inside the range of 2024 set below and fault 12 sixteen years before
    // it. Fault 14 keeps the report time it was stored with and falls out of the window too.
    setze_meldezeit(11, QStringLiteral("2024-03-01 10:00:00"));
    setze_meldezeit(12, QStringLiteral("2008-01-01 00:00:00"));
    // Kind 1 is the range with a stored start and end.
    setze_wasserfilter_auswahlart(1);
    setze_wasserfilter_von(QStringLiteral("01.01.2024 00:00:00"));
    setze_wasserfilter_bis(QStringLiteral("31.12.2024 23:59:59"));
    EXPECT_EQ(stoerungen(), (std::set<int>{11}));
    // With the last argument false the stored filter is ignored and the readable faults are back;
    // 13 stays hidden by the read right.
    EXPECT_EQ(stoerungen(nullptr, "", false), (std::set<int>{11, 12, 14}));
    lade_netz_1();
    const CWasserSchluessel eins(99, CQString("E1"), CQString("N1"), 2024);
    EXPECT_EQ(stoerungen(&eins), (std::set<int>{11}));
    // One year before the range starts: the window now empties the list even for a key, until a
    // number is given as well.
    setze_meldezeit(11, QStringLiteral("2023-03-01 10:00:00"));
    EXPECT_TRUE(stoerungen(&eins).empty());
    EXPECT_EQ(stoerungen(&eins, "00001"), (std::set<int>{11}));  // a number: never the window

    // Recent months with future faults: only the lower bound, exclusive.
    setze_wasserfilter_auswahlart(2);
    setze_wasserfilter_monate(1);
    // A year ahead of today lies above the window's lower bound on whatever day the test runs. The
    // digits in the format are copied literally, so the text ends in 10:00:00.
    setze_meldezeit(11, QDate::currentDate().addYears(1).toString(QStringLiteral("yyyy-MM-dd 10:00:00")));
    EXPECT_EQ(stoerungen(), (std::set<int>{11}));
    // Now the window also has an upper end, so the fault dated next year drops out and nothing is
    // left.
    setze_wasserfilter_zukuenftige(false);
    EXPECT_TRUE(stoerungen().empty());
}

TEST_P(WasserListenDb, ExistenzUndIdAbfragen)
{
    CWasserNetz gespeichert(CWasserSchluessel(0, CQString("X"), CQString("Y"), 1999));
    // Network 3 is not in the readable set and is still found: the existence query does not depend
    // on the read right.
    gespeichert.setze_id(3);  // by id, whatever the key says
    EXPECT_TRUE(db().istNetzVorhanden(gespeichert));
    CWasserNetz neu(CWasserSchluessel(99999999, CQString("E'4"), CQString("N1"), 2024));
    EXPECT_TRUE(db().istNetzVorhanden(neu));  // id -1: by key, any level

    // One key and the id expected for it; 99999999 stands for "no such network".
    struct SFall {
        int stufe;
        const char* evu;
        const char* netz;
        int jahr;
        int id;
    };
    const SFall faelle[] = {
        {99999999, "E1", "N1", 2024, 1}, {99, "E1", "N1", 2024, 1}, {3, "E'4", "N1", 2024, 4},
        {99999999, "E1", "N1", 0, 99999999}, {99999999, "E9", "N1", 2024, 99999999},
    };
    // gib_netzid compares the key's level with the stored text as it stands, so the row must hold
    // "99" for a key with level 99. An unset level matches any stored one here, unlike in
    // gib_dbnetze, where it finds rows without a level.
    druckstufe(1, QStringLiteral("99"));
    for (const SFall& f : faelle) {
        const CWasserSchluessel k(f.stufe, CQString(f.evu), CQString(f.netz), f.jahr);
        EXPECT_EQ(db().gib_netzid(k), f.id) << f.evu << " " << f.stufe << " " << f.jahr;
        // The existence query by key has to agree with the id query for every case in the table.
        EXPECT_EQ(db().istNetzVorhanden(k), f.id != 99999999) << f.evu;
    }
    // Back to "9": the list would read this as 99, but the id query looks for "99" and finds
    // nothing.
    druckstufe(1, QStringLiteral("9"));
    EXPECT_EQ(db().gib_netzid(CWasserSchluessel(99, CQString("E1"), CQString("N1"), 2024)), 99999999);

    // This overload searches by year, operator and level text and returns id and network number
    // together. Network 1 has the same year and operator but a level, so an empty text must pick
    // network 2.
    const auto paar = db().gib_netzid(2024, CQString("E1"), CQString());
    EXPECT_EQ(paar.first, 2);  // the level stored empty (NULL)
    EXPECT_EQ(QString(paar.second), QStringLiteral("N2"));
    EXPECT_EQ(db().gib_netzid(2024, CQString("E1"), CQString("5")).first, 99999999);

    // Faults: by id, by key and number; the same number elsewhere is not it.
    const CWasserSchluessel eins(99999999, CQString("E1"), CQString("N1"), 2024);
    EXPECT_TRUE(db().istStoerungVorhanden(eins, CQString("00001")));
    EXPECT_FALSE(db().istStoerungVorhanden(eins, CQString("00002")));
    // An empty network number is compared like any other value and does not stand for "any
    // network".
    EXPECT_FALSE(db().istStoerungVorhanden(CWasserSchluessel(99999999, CQString("E1"), CQString(""), 2024),
                                           CQString("00001")));
    // The year's numbers over every network.
    EXPECT_TRUE(db().istStoerungsnummerVorhanden(2024, CQString("00001")));
    EXPECT_FALSE(db().istStoerungsnummerVorhanden(2023, CQString("00001")));
    EXPECT_TRUE(db().istStoerungsnummerVorhanden(2024, CQString("00002")));  // another network's
    EXPECT_FALSE(db().istStoerungsnummerVorhanden(2024, CQString("09999")));
    CWasserStoerung ohne_id(eins);
    ohne_id.setze_nummer(CQString("00001"));
    EXPECT_TRUE(db().istStoerungVorhanden(ohne_id));
    CWasserStoerung geloescht(eins);
    // Once an id is set it decides alone; no row has the id 4711.
    geloescht.setze_id(4711);
    EXPECT_FALSE(db().istStoerungVorhanden(geloescht));

    // A failed query is not "not there".
    bool fehler = false;
    // The optional flag separates the two meanings of false: here the query ran and found no row,
    // so it stays false. After the table is dropped the same call must set it.
    EXPECT_FALSE(db().istStoerungVorhanden(geloescht, &fehler));
    EXPECT_FALSE(fehler);
    ASSERT_TRUE(fs->sql(QStringLiteral("DROP TABLE %1").arg(fs->tabelle(e_t_wasserstoerungen))));
    EXPECT_FALSE(db().istStoerungVorhanden(geloescht, &fehler));
    EXPECT_TRUE(fehler);
    // Cleared so that the next query has to set the flag itself.
    fehler = false;
    EXPECT_FALSE(db().istStoerungsnummerVorhanden(2024, CQString("00001"), &fehler));
    EXPECT_TRUE(fehler);
    ASSERT_TRUE(fs->sql(QStringLiteral("DROP TABLE %1").arg(fs->tabelle(e_t_wassernetze))));
    EXPECT_FALSE(db().istNetzVorhanden(neu, &fehler));
    EXPECT_TRUE(fehler);
    EXPECT_FALSE(db().istStoerungVorhanden(eins, CQString("00001"), &fehler));
    EXPECT_TRUE(fehler);
}

TEST_P(WasserListenDb, ZuletztVergebeneNummerNachErstellzeit)
{
    // ASSERT_TRUE needs a function returning void, which this lambda is; on failure it leaves the
    // lambda and not the test.
    const auto erstellt = [&](int id, const char* zeit) {
        ASSERT_TRUE(fs->sql(QStringLiteral("UPDATE %1 SET %2='%3' WHERE %4=%5")
                                .arg(fs->tabelle(e_t_wasserstoerungen),
                                     fs->spalte(e_t_wasserstoerungen, e_ws_v_erstelldatum), QString::fromLatin1(zeit),
                                     fs->spalte(e_t_wasserstoerungen, e_ws_r_id))
                                .arg(id)));
    };
    erstellt(11, "2024-01-01 10:00:00");
    erstellt(13, "2024-05-01 10:00:00");
    erstellt(14, "2024-03-01 10:00:00");
    // Fault 13 has the latest creation time, May, ahead of 14 in March and 11 in January. The
    // highest id, 14, must not win, and the search covers every network, even the unreadable
    // network 3.
    EXPECT_EQ(QString(db().gib_zuletzt_vergebene_stoerungsnummer(2024)), QStringLiteral("00002"));
    // A year without faults gives an empty number.
    EXPECT_EQ(QString(db().gib_zuletzt_vergebene_stoerungsnummer(2023)), QString());
}

TEST_P(WasserListenDb, FehlendeTabelleGibtLeereListen)
{
    ASSERT_TRUE(fs->sql(QStringLiteral("DROP TABLE %1").arg(fs->tabelle(e_t_wasserstoerungen))));
    ASSERT_TRUE(fs->sql(QStringLiteral("DROP TABLE %1").arg(fs->tabelle(e_t_wassernetze))));
    // The list queries have no error flag: a failed query looks like an empty list to the caller.
    EXPECT_TRUE(besitz(db().gib_dbnetze(nullptr)).empty());
    EXPECT_TRUE(stoerungen().empty());
}

// A TEST_P suite runs nothing until it is instantiated; the parameter is the kind of database.
WASSER_DB_TESTS(WasserListenDb);

TEST(WasserAbfragenOhneVerbindung, AntwortenOhneDatenbank)
{
    CWasserDataBase db(nullptr);
    const CWasserSchluessel k(99999999, CQString("E1"), CQString("N1"), 2024);
    // Without a connection this overload answers 0, not the 99999999 that means "not found", while
    // the overload with a level text in the next line does answer 99999999. Callers have to test
    // for the value that fits the overload.
    EXPECT_EQ(db.gib_netzid(k), 0);
    EXPECT_EQ(db.gib_netzid(2024, CQString("E1"), CQString()).first, 99999999);
    EXPECT_FALSE(db.istNetzVorhanden(k));
    EXPECT_FALSE(db.istStoerungVorhanden(k, CQString("1")));
    EXPECT_EQ(QString(db.gib_zuletzt_vergebene_stoerungsnummer(2024)), QString());
    EXPECT_TRUE(db.gib_dbnetze(nullptr).empty());
    EXPECT_TRUE(db.gib_dbstoerungen(nullptr, CQString(), true).empty());
}

}  // namespace
}  // namespace orvesta::test
