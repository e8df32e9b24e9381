// The damage collection: refreshing the loaded-damage list (also from a
// worker thread) and selecting from it.

#include "tests/damage/schaden_db_testhilfen.h"

#include <QThread>

using namespace schaden_test;

namespace {

using Schadenssammlung = SchadenDatenbank;

// An empty network text gives an incomplete key, an empty number a key that stands for the whole
// network.
CSchadenSchluessel schluessel(const char* netz, const char* nummer)
{
    return CSchadenSchluessel{netzschluessel(netz), CQString(nummer)};
}

// Refreshing has to add what is missing and must leave loaded records alone, because they may hold
// changes that are not saved yet.
TEST_P(Schadenssammlung, AktualisierenLaedtNurNeue)
{
    neuer_schaden(fnetz5, "1");
    neuer_schaden(fnetz6, "1");
    // Only the list in memory is emptied; the rows stay in the database and are what the refresh
    // finds.
    CSchaeden::loesche_alle_schaeden();

    update_schaeden(nullptr);
    ASSERT_EQ(CSchaeden::gib_liste().size(), 2u);
    const CSchadenSchluessel n5 = schluessel("N5", "1");
    CSchaden* geladen = *gib_schaeden(&n5, false).begin();
    geladen->setze_string(e_d_s_komponente, CQString("im Speicher"));
    // Memory and database now differ on purpose. Had the refresh read the record again, the text
    // from the database would show up.
    ASSERT_TRUE(sql(QStringLiteral("UPDATE %1 SET %2='in der Datenbank'").arg(tabelle(0), spalte(0, e_d_s_komponente))));

    // A second run adds nothing and keeps what is in memory.
    update_schaeden(nullptr);
    EXPECT_EQ(CSchaeden::gib_liste().size(), 2u);
    EXPECT_EQ(geladen->gib_string(e_d_s_komponente), CQString("im Speicher"));
    const CSchadenSchluessel n6 = schluessel("N6", "1");
    // The same holds for a refresh limited to one key whose damage is already loaded.
    update_schaeden(&n6);
    EXPECT_EQ(CSchaeden::gib_liste().size(), 2u);
}

TEST_P(Schadenssammlung, AuswahlNachSchluesselUndNetz)
{
    neuer_schaden(fnetz5, "1");
    neuer_schaden(fnetz5, "2");
    neuer_schaden(fnetz6, "1");

    struct SFall {
        CSchadenSchluessel schluessel;
        size_t anzahl;
    };
    CSchadenSchluessel unvollstaendig = schluessel("", "1");
    // Network N5 alone selects its two damages, N5 with number 2 one, and N6 has no number 2. A
    // key without a network does not filter, not even by its number, and gives all three.
    const SFall faelle[] = {{schluessel("N5", ""), 2}, {schluessel("N5", "2"), 1}, {schluessel("N6", "2"), 0},
                            {unvollstaendig, 3}};
    for (const SFall& f : faelle)
        EXPECT_EQ(gib_schaeden(&f.schluessel, false).size(), f.anzahl) << f.schluessel.schluessel.netz_nr.toStdString();
    EXPECT_EQ(gib_schaeden(nullptr, false).size(), 3u);

    EXPECT_EQ(gib_schaeden_zum_netz(fnetz5->schluessel).size(), 2u);
    EXPECT_EQ(gib_schaeden_zum_netz(std::shared_ptr<CGGDatensatzBasis>(fnetz6)).size(), 1u);
    // Here the incomplete key gives nothing, unlike in gib_schaeden above, where it selects
    // everything.
    EXPECT_TRUE(gib_schaeden_zum_netz(unvollstaendig.schluessel).empty());
}

// The last number is the one created last, not the highest: number 3 is a day younger than 7 and
// wins. Once its creation time is invalid it no longer counts, and 7 is the last.
TEST_P(Schadenssammlung, LetzteNummerUndFreieNummer)
{
    const CSchadenSchluessel netz5 = schluessel("N5", "");
    EXPECT_EQ(gib_letzte_schadennr(&netz5, false), CQString());
    CSchaden* a = neuer_schaden(fnetz5, "7");
    CSchaden* b = neuer_schaden(fnetz5, "3");
    a->setze_erstellzeit(CZeitVDN(1, 1, 2024, 10, 0, 0, 0));
    b->setze_erstellzeit(CZeitVDN(2, 1, 2024, 10, 0, 0, 0));
    EXPECT_EQ(gib_letzte_schadennr(&netz5, false), CQString("3"));
    b->setze_erstellzeit(CZeitVDN());
    EXPECT_EQ(gib_letzte_schadennr(&netz5, false), CQString("7"));

    EXPECT_FALSE(ist_schadennr_frei(CQString("7"), &netz5));
    EXPECT_TRUE(ist_schadennr_frei(CQString("8"), &netz5));
    const CSchadenSchluessel netz6 = schluessel("N6", "");
    // Numbers are taken per network, so the 7 used in N5 is still free in N6.
    EXPECT_TRUE(ist_schadennr_frei(CQString("7"), &netz6));
}

TEST_P(Schadenssammlung, LadenAufEinemArbeitsthread)
{
    neuer_schaden(fnetz5, "1");
    neuer_schaden(fnetz6, "1");
    CSchaeden::loesche_alle_schaeden();
    // Remembered in order to see that loading on another thread does not replace the connection of
    // this one.
    CCDataBase* eigene = fdb->gib_verbindung();

    QThread* thread = QThread::create([] { update_schaeden(nullptr); });
    thread->start();
    // The wait must succeed before the thread object is deleted, as Qt does not allow deleting a
    // QThread that is still running.
    ASSERT_TRUE(thread->wait(30000));
    delete thread;

    EXPECT_EQ(CSchaeden::gib_liste().size(), 2u);
    // The object's own connection stayed in place and usable.
    EXPECT_EQ(fdb->gib_verbindung(), eigene);
    EXPECT_TRUE(eigene->ist_offen());
    const std::vector<CSchaden*> gelesen = fdb->gib_dbevents(nullptr);
    EXPECT_EQ(gelesen.size(), 2u);
    // These records were read apart from the loaded list, so the test has to delete them itself.
    for (CSchaden* s : gelesen) delete s;
}

TEST_P(Schadenssammlung, DetailsAufEinemArbeitsthread)
{
    // The damage is saved only after its measure and remarks are set, so that both are in the
    // database for the later reading.
    CSchaden* neu = neuer_schaden(fnetz5, "1", false);
    neu->setze_string(e_d_s_massn, CQString("M7"));
    neu->setze_bemerkungen(CQString("Bemerkung"));
    ASSERT_EQ(fdb->save_in_db(*neu, true), CQString());
    CSchaeden::loesche_alle_schaeden();
    update_schaeden(nullptr);
    ASSERT_EQ(CSchaeden::gib_liste().size(), 1u);
    const CSchaden* geladen = CSchaeden::gib_liste().front();

    std::unique_ptr<CSchaden> details;
    // The preset text would remain if the thread function never ran, so the check for an empty
    // error below also proves that it did.
    CQString fehler("nicht gelaufen");
    // The function writes to local variables by reference, so they may be read only after the wait
    // below.
    QThread* thread = QThread::create([&] { details = gib_schadenssatz_dienste().lies_details(*geladen, fehler); });
    thread->start();
    ASSERT_TRUE(thread->wait(30000));
    delete thread;

    EXPECT_EQ(fehler, CQString());
    ASSERT_TRUE(details);
    EXPECT_TRUE(details->ist_geladen());
    EXPECT_EQ(details->gib_string(e_d_s_massn), CQString("M7"));
    EXPECT_EQ(details->gib_bemerkungen(), CQString("Bemerkung"));
    EXPECT_EQ(details->gib_nummer(), CQString("1"));
    // The listed damage itself stays as it was.
    EXPECT_FALSE(geladen->ist_geladen());
    EXPECT_EQ(geladen->gib_string(e_d_s_massn), CQString());
}

TEST(SchadenssammlungOhneDatenbank, MeldetFehlendeVerbindung)
{
    // The precondition of this test: no database is registered, so the refresh has nothing to read
    // from and must simply return.
    ASSERT_EQ(gib_schadensdatenbank(), nullptr);
    update_schaeden(nullptr);
    EXPECT_TRUE(CSchaeden::gib_liste().empty());
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, Schadenssammlung,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB),
                         orvesta::test::zevav_art_name);

}  // namespace
