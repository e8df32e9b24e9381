// The service groups of customer version 1: reading the service table, the
// lookups by id and customer-centre name, and a refill while another thread
// reads the list.
#include "tests/zevav/db/strom_datenbanktest.h"

#include "users/rechte/caclgroup.h"
#include "zevav/db/servicegruppen.h"

#include <atomic>
#include <thread>

using namespace orvesta::test;

namespace {

// Starts each test with groups 7 and 8 known and the service table empty. A test writes rows with
// zeile(), loads them with lese_gruppen() and then asks the lookups, which answer from the loaded
// list and not from the table.
class Servicegruppen : public CStromDatenbankTest {
protected:
    Servicegruppen() : CStromDatenbankTest("orv_service") {}

    void SetUp() override
    {
        CStromDatenbankTest::SetUp();
        // Returning here does not stop the test body, so each test checks fbereit again.
        if (!fbereit) return;
        CAclGroup::loesche_gruppenliste();
        fuege_gruppe_hinzu(7, CQString("Nord"));
        fuege_gruppe_hinzu(8, CQString("Süd"));
        // The tests expect exact record counts, so rows already in the table have to go.
        ASSERT_TRUE(sql(QStringLiteral("DELETE FROM %1").arg(tabelle())));
    }
    void TearDown() override
    {
        // The service groups live outside the fixture and SetUp does not clear them; records left
        // here would reach the next test.
        loesche_servicegruppen();
        CAclGroup::loesche_gruppenliste();
        CStromDatenbankTest::TearDown();
    }
    static QString tabelle() { return CIDataBase::gib_tabellenname(edbt_vadro_service); }
    static bool sql(const QString& text)
    {
        return fuehre_test_sql_aus(CIDataBase::gib_datenbank()->gib_qsqldatabase(), text);
    }
    static bool zeile(int id, int gruppe, const QString& kc)
    {
        // kc goes between the quotes unchanged, so pass names without an apostrophe.
        return sql(QStringLiteral("INSERT INTO %1 (stid, ggid, servicegrp) VALUES (%2, %3, '%4')")
                       .arg(tabelle())
                       .arg(id)
                       .arg(gruppe)
                       .arg(kc));
    }
};

TEST_P(Servicegruppen, LiestNachNamenGeordnetMitSchaltleitung)
{
    if (!fbereit) return;
    ASSERT_TRUE(zeile(1, 7, QStringLiteral("Zentrum")));
    ASSERT_TRUE(zeile(2, 8, QStringLiteral("Altstadt")));
    ASSERT_TRUE(zeile(3, 99, QStringLiteral("Hafen")));
    EXPECT_EQ(lese_gruppen(), 3);
    const auto liste = gib_servicegruppenliste();
    ASSERT_EQ(liste->size(), 3u);
    // The rows went in as Zentrum, Altstadt, Hafen and come out sorted by name, so index 2 is the
    // record with id 1.
    EXPECT_EQ((*liste)[0]->gib_kc(), CQString("Altstadt"));
    EXPECT_EQ((*liste)[0]->gib_schaltleitung(), CQString("Süd"));
    EXPECT_EQ((*liste)[1]->gib_kc(), CQString("Hafen"));
    EXPECT_EQ((*liste)[2]->gib_id(), 1);
    EXPECT_EQ((*liste)[2]->gib_gruppen_id(), 7);
    // A group id that names no group: no switching-centre name.
    EXPECT_TRUE((*liste)[1]->gib_schaltleitung().isEmpty());
    EXPECT_TRUE(gib_schaltleitung(3).isEmpty());
    EXPECT_EQ(gib_schaltleitung(1), CQString("Nord"));
    // Three outcomes without a group name: id 3 is listed but its group 99 is unknown, which gives
    // empty text; 17 is not in the list and comes back as its digits; -1 gives empty text.
    EXPECT_EQ(gib_schaltleitung(17), CQString("17"));
    EXPECT_TRUE(gib_schaltleitung(-1).isEmpty());

    // A refill replaces the list.
    ASSERT_TRUE(sql(QStringLiteral("DELETE FROM %1 WHERE stid=2").arg(tabelle())));
    EXPECT_EQ(lese_gruppen(), 2);
    EXPECT_EQ(gib_servicegruppenliste()->size(), 2u);
    // The earlier snapshot stays as it was.
    EXPECT_EQ(liste->size(), 3u);
}

TEST_P(Servicegruppen, SchluesseltextUndKcAbfragen)
{
    if (!fbereit) return;
    ASSERT_TRUE(zeile(4, 7, QStringLiteral("Mitte")));
    ASSERT_TRUE(zeile(5, 8, QStringLiteral("Mitte")));
    ASSERT_TRUE(zeile(6, 8, QStringLiteral("Ost")));
    ASSERT_EQ(lese_gruppen(), 3);

    // -1 and -2 have fixed texts, a listed id gives its customer-centre name, and an unlisted id
    // such as 17 gives its digits.
    const std::vector<std::pair<int, const char*>> texte{
        {-1, ""}, {-2, "???"}, {6, "Ost"}, {4, "Mitte"}, {17, "17"}};
    for (const auto& [id, text] : texte) EXPECT_EQ(gib_schluesseltext(id), CQString(text)) << id;

    EXPECT_EQ(gib_gruppen_id_zu_kc(CQString("Mitte")), 7);
    // Ids 4 and 5 share the name Mitte. The single lookup above returns one group, 7, while this
    // one returns both.
    EXPECT_EQ(gib_gruppen_ids_zu_kc(CQString("Mitte")), (QList<int>{7, 8}));
    EXPECT_EQ(gib_gruppen_id_zu_kc(CQString()), -1);
    EXPECT_TRUE(gib_gruppen_ids_zu_kc(CQString()).isEmpty());
    EXPECT_EQ(gib_gruppen_id_zu_kc(CQString("mitte")), -1);

    // The empty name counts as known. Other names must match exactly: case, a missing letter or a
    // trailing blank makes them unknown.
    const std::vector<std::pair<const char*, bool>> bekannt{
        {"", true}, {"Ost", true}, {"ost", false}, {"Os", false}, {"Ost ", false}};
    for (const auto& [name, erwartet] : bekannt)
        EXPECT_EQ(ist_bekanntes_kc(CQString(name)), erwartet) << name;
}

TEST_P(Servicegruppen, FehlendeTabelleGibtNull)
{
    if (!fbereit) return;
    // Puts a record in memory first, so that the empty list below shows that a failed read drops
    // old records too.
    erzeuge_servicegruppe(1, 7, CQString("Nord"), CQString("Alt"));
    ASSERT_TRUE(sql(QStringLiteral("DROP TABLE %1").arg(tabelle())));
    EXPECT_EQ(lese_gruppen(), 0);
    EXPECT_TRUE(gib_servicegruppenliste()->empty());
    EXPECT_EQ(gib_schluesseltext(1), CQString("1"));
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, Servicegruppen,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB),
                         zevav_art_name);

TEST(ServicegruppenOhneDatenbank, ZahlenAlsText)
{
    // Without this, a connection left open by an earlier test would let lese_gruppen() query a
    // table.
    ASSERT_EQ(gib_zevav_datenbank(), nullptr);
    erzeuge_servicegruppe(5, 1, CQString("A"), CQString("B"));
    EXPECT_EQ(lese_gruppen(), 0);
    EXPECT_TRUE(gib_servicegruppenliste()->empty());
    EXPECT_EQ(gib_schluesseltext(5), CQString("5"));
    EXPECT_EQ(gib_schaltleitung(5), CQString("5"));
    EXPECT_TRUE(ist_bekanntes_kc(CQString()));
    EXPECT_FALSE(ist_bekanntes_kc(CQString("B")));
}

// A worker refills the list while the GUI thread walks it: every walk sees
// one whole list, and no record goes while it is read.
TEST(ServicegruppenNebenlaeufig, NachfuellenWaehrendGelesenWird)
{
    std::atomic<bool> fertig{false};
    std::thread arbeiter([&fertig] {
        // The round number is both group id and part of the name, so the reader can tell which
        // refill a record comes from.
        for (int runde = 0; runde < 300; ++runde) {
            loesche_servicegruppen();
            for (int i = 0; i < 20; ++i)
                erzeuge_servicegruppe(i, runde, CQString(QStringLiteral("Gruppe %1").arg(runde)),
                                      CQString(QStringLiteral("KC %1").arg(i)));
        }
        fertig = true;
    });
    int gelesen = 0;
    while (!fertig) {
        // The snapshot has to stay in scope for the whole walk, since the worker clears and
        // refills the list meanwhile.
        const auto liste = gib_servicegruppenliste();
        const size_t anzahl = liste->size();
        int runde = -1;
        for (const auto& satz : *liste) {
            if (runde < 0) runde = satz->gib_gruppen_id();
            // One refill's records only, and readable to the end.
            EXPECT_EQ(satz->gib_gruppen_id(), runde);
            EXPECT_EQ(satz->gib_schaltleitung(), CQString(QStringLiteral("Gruppe %1").arg(runde)));
        }
        // The size is compared with the first reading and not with 20, because a snapshot taken
        // during a refill may hold fewer records.
        EXPECT_EQ(liste->size(), anzahl);
        // The result is not needed; the call runs a lookup against the refill.
        gib_schluesseltext(3);
        ++gelesen;
    }
    // Destroying a thread that was not joined would end the program.
    arbeiter.join();
    loesche_servicegruppen();
    // Fails if the worker was done before the first walk, when nothing would have been tested.
    EXPECT_GT(gelesen, 0);
}

}  // namespace
