// Sessions on an electricity database (SQLite and MariaDB): a session's end
// releases the record locks its user holds, unless another session of the
// user still lives; the start releases the locks of earlier runs; each
// session gets its database session.

#include "O2_server_Zevav/cdatapump.h"

#include "tests/zevav/db/strom_datenbanktest.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/einstellungen/anmeldung.h"
#include "users/anmeldung/anmeldung_server.h"
#include "zevav/db/netz_persistenz.h"
#include "zevav/db/stoerungsspalten.h"

#include <QSqlError>
#include <QSqlQuery>

using namespace orvesta::test;
using namespace stoe_spalte;

namespace {

// Checks on a real database which record locks are released when sessions end or the server
// starts, and that sessions get their own database session. SetUp writes locked faults and
// networks directly by SQL, and sessions are put straight into the pump's map, so no gRPC server
// is needed. The tests then call the pump and read back which ids are still locked. fbereit tells
// whether the database is usable and guards every test as well as SetUp.
class StromSessionDb : public CStromDatenbankTest {
protected:
    StromSessionDb() : CStromDatenbankTest("orv_srvsperren") {}

    void SetUp() override
    {
        CStromDatenbankTest::SetUp();
        // Returning here does not stop the test body from running, so each test asks fbereit
        // again.
        if (!fbereit) return;
        setze_mit_benutzerverwaltung(false);
        // Faults and networks get the same three ids: anna holds 1 and 3, bernd holds 2. All
        // expected lists below follow from this.
        for (const auto& [id, halter] : {std::pair<int, const char*>{1, "anna"}, {2, "bernd"}, {3, "anna"}}) {
            fuege_ein(CIDataBase::gib_tabellenname(edbt_stoe), CIDataBase::gib_spaltenname_stoe(edbs_stid),
                      CIDataBase::gib_spaltenname_stoe(edbs_lock), CIDataBase::gib_spaltenname_stoe(edbs_namelock),
                      id, halter);
            fuege_ein(CIDataBase::gib_tabellenname(edbt_netze), CIDataBase::gib_spaltenname_netze(edbn_netzid),
                      CIDataBase::gib_spaltenname_netze(edbn_lock), CIDataBase::gib_spaltenname_netze(edbn_namelock),
                      id, halter);
        }
    }
    void TearDown() override
    {
        // The pump goes first, while the database it works on is still there.
        fpumpe.reset();
        CStromDatenbankTest::TearDown();
    }
    static void fuege_ein(const QString& tabelle, const QString& id_spalte, const QString& lock, const QString& name,
                          int id, const char* halter)
    {
        QSqlQuery q(CIDataBase::gib_datenbank()->gib_qsqldatabase());
        // Table and column names cannot be bound as SQL parameters and are put into the text; the
        // id and the holder are bound.
        q.prepare(QStringLiteral("INSERT INTO %1 (%2, %3, %4) VALUES (?, 'X', ?)").arg(tabelle, id_spalte, lock, name));
        q.addBindValue(id);
        q.addBindValue(QString::fromLatin1(halter));
        // ASSERT needs a function returning void, and on failure it leaves just this helper, not
        // the SetUp that called it.
        ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    }
    // The ids still locked, in the fault and the network table.
    static QString gesperrt(unsigned tabelle)
    {
        // Every value other than edbt_netze is read as the fault table.
        const bool netze = tabelle == edbt_netze;
        const QString id = netze ? CIDataBase::gib_spaltenname_netze(edbn_netzid)
                                 : CIDataBase::gib_spaltenname_stoe(edbs_stid);
        const QString lock = netze ? CIDataBase::gib_spaltenname_netze(edbn_lock)
                                   : CIDataBase::gib_spaltenname_stoe(edbs_lock);
        QSqlQuery q(CIDataBase::gib_datenbank()->gib_qsqldatabase());
        // EXPECT because the function returns a string, where ASSERT would not compile. ORDER BY
        // keeps the joined list comparable as text.
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT %1 FROM %2 WHERE %3='X' ORDER BY %1")
                               .arg(id, CIDataBase::gib_tabellenname(tabelle), lock)))
            << q.lastError().text().toStdString();
        QStringList ids;
        while (q.next()) ids << q.value(0).toString();
        // Gives for example 1,2,3, or an empty string when no row is locked.
        return ids.join(',');
    }
    // Enters a session in the pump without makeSession. The map key and fsession_id hold the same
    // id, and the user name is what links the session to its locks.
    std::string session(const char* anwender)
    {
        const std::string id = erzeuge_session_id().toStdString();
        CSessionDaten s{QString::fromLatin1(anwender)};
        s.fsession_id = QString::fromStdString(id);
        fpumpe->fsessions.emplace(id, s);
        return id;
    }
    std::unique_ptr<CDataPump> fpumpe = std::make_unique<CDataPump>();
};

TEST_P(StromSessionDb, SessionendeGibtDieSperrenDesAnwendersFrei)
{
    if (!fbereit) return;
    const std::string anna1 = session("anna");
    const std::string anna2 = session("anna");
    const std::string bernd = session("bernd");
    // Another session of anna lives: her locks stay.
    fpumpe->beende_session(anna1);
    // Locks belong to the user and not to a session: with anna2 alive, ending anna1 releases
    // nothing.
    EXPECT_EQ(gesperrt(edbt_stoe), "1,2,3");
    EXPECT_EQ(gesperrt(edbt_netze), "1,2,3");
    fpumpe->beende_session(anna2);
    // Now anna's last session is gone and rows 1 and 3 are free in both tables; bernd's row 2 is
    // untouched.
    EXPECT_EQ(gesperrt(edbt_stoe), "2");
    EXPECT_EQ(gesperrt(edbt_netze), "2");
    // At shutdown every live session ends the same way.
    fpumpe->beende_alle_sessions();
    // The remaining lock was bernd's, whose session was the only one left.
    EXPECT_EQ(gesperrt(edbt_stoe), "");
    EXPECT_EQ(gesperrt(edbt_netze), "");
    EXPECT_TRUE(fpumpe->fsessions.empty());
    (void)bernd;
}

TEST_P(StromSessionDb, StartGibtDieSperrenFruehererLaeufeFrei)
{
    if (!fbereit) return;
    // A session row with its global lock, as a killed run leaves it.
    CIDataBase* db = gib_zevav_datenbank();
    ASSERT_NE(db, nullptr);
    int nummer = 0;
    // Fills nummer with the number of the new row, which the UPDATE below uses to find it.
    ASSERT_TRUE(db->make_session(nummer, CQString("anna")));
    const CDBDatenstruktur* struktur = db->gib_datenstruktur();
    const CDBTabelle* sitzungen = struktur->gib_tabelle(ei_t_session);
    QSqlQuery q(CIDataBase::gib_datenbank()->gib_qsqldatabase());
    // The lock is set by plain SQL, so no live session of the pump stands behind it.
    q.prepare(QStringLiteral("UPDATE %1 SET %2='X' WHERE %3=?")
                  .arg(struktur->gib_tabellenname(ei_t_session), sitzungen->gib_spaltenname(ei_d_b_selock),
                       sitzungen->gib_spaltenname(ei_d_i_serid)));
    q.addBindValue(nummer);
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    // Shows that the global lock is really seen as held; otherwise its absence after the release
    // would prove nothing.
    ASSERT_EQ(db->gib_global_lock(), QStringLiteral("anna"));

    // Static, so it needs no pump and no session. It frees the locks of both users as well as the
    // global one.
    CDataPump::gib_sperren_frueherer_laeufe_frei();
    EXPECT_EQ(gesperrt(edbt_stoe), "");
    EXPECT_EQ(gesperrt(edbt_netze), "");
    EXPECT_EQ(db->gib_global_lock(), QString());
    // A second start finds nothing to release.
    CDataPump::gib_sperren_frueherer_laeufe_frei();
    EXPECT_EQ(gesperrt(edbt_stoe), "");
}

TEST_P(StromSessionDb, DatenbanksessionJeSession)
{
    if (!fbereit) return;
    const std::string anna = session("anna");
    const std::string bernd = session("bernd");
    uint32_t nummern[2] = {};
    int i = 0;
    for (const std::string& id : {anna, bernd}) {
        // The request names no session; the pump serves the one whose id stands in fsession_id.
        fpumpe->fsession_id = id;
        o2_login::MMakeDBSessionAntwort a;
        EXPECT_TRUE(fpumpe->makeDBSession(o2_login::MMakeDBSessionAnfrage(), a));
        // The number in the reply must also be stored in the session, so that client and server
        // mean the same database session.
        EXPECT_EQ(static_cast<uint32_t>(fpumpe->fsessions.at(id).fdb_session), a.session_id());
        nummern[i++] = a.session_id();
    }
    EXPECT_NE(nummern[0], nummern[1]);
    fpumpe->fsession_id = "unbekannt";
    o2_login::MMakeDBSessionAntwort ohne;
    // Set to 5 beforehand to show that the failing call writes 0 and does not leave the old number
    // in the reply.
    ohne.set_session_id(5);
    EXPECT_FALSE(fpumpe->makeDBSession(o2_login::MMakeDBSessionAnfrage(), ohne));
    EXPECT_EQ(ohne.session_id(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, StromSessionDb,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB),
                         zevav_art_name);

}  // namespace
