// Lock lists of the electricity administration and the removal of a lock.

#include "zevav/app/verwaltung_sperren.h"

#include "zevav/app/czevav_wartung.h"

#include "tests/zevav/app/verwaltung_testhilfen.h"
#include "zevav/model/vdncodes.h"

#include <QDateTime>

using namespace orvesta::test;
using zevav_sperren::entferne_sperre;
using zevav_sperren::ESperrart;
using zevav_sperren::lade_sperrliste;
using zevav_sperren::protokolliere_entfernung;

namespace {

// Checks the reading of lock lists and the removal of single locks against real tables. SetUp adds
// locked and unlocked rows to the base fixture's database; the tests then fill a table of fw
// through lade_sperrliste, or call entferne_sperre and read the rows back by SQL. entferne_sperre
// returns a text that is empty on success, and protokolliere_entfernung takes that text to choose
// its log line. Removal depends on the administrator right, so a CAdministrator must be alive
// during the call.
class VerwaltungSperren : public VerwaltungsDatenbank {
protected:
    void SetUp() override
    {
        VerwaltungsDatenbank::SetUp();
        // A fatal failure in the base method ends only that method, so it has to be asked for
        // here; otherwise the inserts would run on a database that is not ready.
        if (HasFatalFailure()) return;
        // Networks 1 and 3 are locked while 2 has a NULL lock, so a correct list has two rows out
        // of three.
        ASSERT_TRUE(sql(QStringLiteral(
            "INSERT INTO t_netze VALUES (1, 'X', 'bert', '2024-03-05 14:07:09', 2024, '10042', 'N1', '5'), "
            "(2, NULL, 'carl', '2024-03-06 08:00:00', 2024, '10042', 'N2', '3'), "
            "(3, 'X', 'dora', '2023-12-31 23:59:58', 2023, '10043', 'N3', '7')")));
        ASSERT_TRUE(sql(QStringLiteral(
            "INSERT INTO t_stoe VALUES (11, 'X', 'bert', '2024-04-01 10:11:12', 2024, 'S1', '10042', 'N1', '5'), "
            "(12, NULL, 'carl', '2024-04-02 10:11:12', 2024, 'S2', '10042', 'N1', '5')")));
        ASSERT_TRUE(sql(QStringLiteral(
            "INSERT INTO t_struktur VALUES (21, 'X', 'bert', '2024-05-01 09:00:00', 2024, '10042', 'N1'), "
            "(22, '', 'carl', NULL, 2024, '10042', 'N2')")));
    }
    QStringList netz(int id) const
    {
        // An unknown id gives an empty list. That differs from a row whose columns are NULL, which
        // zeilen delivers as the text "NULL".
        const auto z = fdb->zeilen(QStringLiteral("SELECT nlock, nnamelock FROM t_netze WHERE netzid=%1").arg(id));
        return z.empty() ? QStringList() : z.front();
    }
    CZevav_Wartung fw;
};

TEST_F(VerwaltungSperren, NetzlisteMitWertenStattTexten)
{
    lade_sperrliste(ESperrart::netz, fw.ftabelle_netze);
    ASSERT_EQ(fw.ftabelle_netze->model()->rowCount(), 2);
    const QAbstractItemModel* m = fw.ftabelle_netze->gib_datenmodell();
    // Row order of the item model is the statement's.
    EXPECT_EQ(m->index(0, 0).data(), QVariant(1));
    EXPECT_EQ(m->index(0, 1).data().toString(), QStringLiteral("bert"));
    // The lock time keeps its time of day and seconds, whatever the locale.
    const QVariant zeit = m->index(0, 2).data();
    // The type is checked separately because toDateTime would also convert an ISO string, and the
    // next line alone would accept a time delivered as text.
    EXPECT_EQ(zeit.userType(), QMetaType::QDateTime);
    EXPECT_EQ(zeit.toDateTime(), QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
    EXPECT_EQ(m->index(0, 3).data(), QVariant(2024));
    EXPECT_EQ(m->index(0, 4).data().toString(), QStringLiteral("10042"));
    // The column shows the text belonging to the stored '5', not the code; taking it from
    // gib_spannung_text keeps the wording out of the test.
    EXPECT_EQ(m->index(0, 5).data().toString(), QString(gib_spannung_text(static_cast<ESpannungsgruppe>(5))));
    EXPECT_EQ(m->index(0, 6).data().toString(), QStringLiteral("N1"));
    // Network 2 is not locked, so id 3 follows directly after id 1.
    EXPECT_EQ(m->index(1, 0).data(), QVariant(3));
    EXPECT_TRUE(fboxen.texte().isEmpty()) << fboxen.texte().join('|').toStdString();
}

TEST_F(VerwaltungSperren, KeineSperrenKeineZeilenUndKeineMeldung)
{
    ASSERT_TRUE(sql(QStringLiteral("UPDATE t_stoe SET slock=NULL")));
    // The row put in by hand shows that loading clears the table first: with no locked fault left,
    // the count would otherwise stay at 1.
    fw.ftabelle_stoerungen->fuege_zeile_an({QVariant(99)}, false, false);
    lade_sperrliste(ESperrart::stoerung, fw.ftabelle_stoerungen);
    EXPECT_EQ(fw.ftabelle_stoerungen->model()->rowCount(), 0);
    ASSERT_TRUE(sql(QStringLiteral("DELETE FROM t_netze")));
    lade_sperrliste(ESperrart::netz, fw.ftabelle_netze);
    EXPECT_EQ(fw.ftabelle_netze->model()->rowCount(), 0);
    // An empty result is a normal case and must not raise a message box.
    EXPECT_TRUE(fboxen.texte().isEmpty()) << fboxen.texte().join('|').toStdString();
}

TEST_F(VerwaltungSperren, FehlerhafteSpannungBehaeltDieGelesenenZeilen)
{
    // 'Q' is no readable voltage. Network 1 is read before network 3 fails, so one row remains and
    // the error goes to the log.
    ASSERT_TRUE(sql(QStringLiteral("UPDATE t_netze SET nxu='Q' WHERE netzid=3")));
    CBVLogSammler log;
    lade_sperrliste(ESperrart::netz, fw.ftabelle_netze);
    EXPECT_EQ(fw.ftabelle_netze->model()->rowCount(), 1);
    EXPECT_TRUE(log.enthaelt(QStringLiteral("Fehler beim SQL")));
}

TEST_F(VerwaltungSperren, AdministratorEntferntEineSperre)
{
    CAdministrator admin(true);
    // The stored time may be cut to whole seconds: 10:00:00 for a removal at 10:00:00.9 lies
    // before the start. The second taken off here and the one in the comparison allow for that.
    const QDateTime vorher = QDateTime::currentDateTime().addSecs(-1);
    EXPECT_EQ(entferne_sperre(ESperrart::netz, CQString("1")), CQString());
    // The lock becomes NULL and the name changes from "bert" to "anna", the user set by the base
    // fixture. Network 3 must keep its lock, which shows that only the given id was touched.
    EXPECT_EQ(netz(1), QStringList({"NULL", "anna"}));
    EXPECT_EQ(netz(3), QStringList({"X", "dora"}));
    const QDateTime zeit = QDateTime::fromString(
        spalte(QStringLiteral("SELECT naenderung FROM t_netze WHERE netzid=1")).value(0), Qt::ISODate);
    EXPECT_GE(zeit, vorher.addSecs(-1));

    EXPECT_EQ(entferne_sperre(ESperrart::stoerung, CQString("11")), CQString());
    EXPECT_EQ(spalte(QStringLiteral("SELECT slock FROM t_stoe WHERE stid=11")), QStringList{"NULL"});

    // Structure data: lock and last user emptied (the empty user is stored
    // as NULL), no time.
    EXPECT_EQ(entferne_sperre(ESperrart::struktur, CQString("21")), CQString());
    EXPECT_EQ(fdb->zeilen(QStringLiteral("SELECT klock, kuser, kzeit FROM t_struktur WHERE krid=21")),
              std::vector<QStringList>({{"", "NULL", "2024-05-01 09:00:00"}}));
}

TEST_F(VerwaltungSperren, LeereOderFalscheIdEntferntNichts)
{
    // The right is granted so that a refusal can come only from the id.
    CAdministrator admin(true);
    // Empty, blank, not a number, and a number with a condition behind it. Pasted into a WHERE
    // clause, the last would match every row, so the id has to be refused as a whole.
    for (const char* id : {"", " ", "x", "1 OR 1=1"}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(entferne_sperre(ESperrart::netz, CQString(id)).isEmpty());
        EXPECT_FALSE(entferne_sperre(ESperrart::stoerung, CQString(id)).isEmpty());
    }
    EXPECT_EQ(netz(1), QStringList({"X", "bert"}));
    EXPECT_EQ(netz(3), QStringList({"X", "dora"}));
    EXPECT_EQ(spalte(QStringLiteral("SELECT slock FROM t_stoe WHERE stid=11")), QStringList{"X"});
}

TEST_F(VerwaltungSperren, OhneAdministratorrechtAbgelehnt)
{
    CAdministrator admin(false);
    // Each id belongs to a locked row, so the missing right is the only reason for the refusal.
    for (ESperrart art : {ESperrart::netz, ESperrart::stoerung, ESperrart::struktur})
        EXPECT_EQ(entferne_sperre(art, CQString(art == ESperrart::netz ? "1" : art == ESperrart::stoerung ? "11" : "21")),
                  CQString("Funktion nur für Administratoren verfügbar."));
    // Reading the rows back shows that the refusal came without a change to the data.
    EXPECT_EQ(netz(1), QStringList({"X", "bert"}));
    EXPECT_EQ(spalte(QStringLiteral("SELECT slock FROM t_stoe WHERE stid=11")), QStringList{"X"});
    EXPECT_EQ(spalte(QStringLiteral("SELECT klock FROM t_struktur WHERE krid=21")), QStringList{"X"});
}

TEST_F(VerwaltungSperren, FehlschlagWirdNichtAlsEntferntProtokolliert)
{
    CAdministrator admin(true);
    // With right and id both valid, the missing table makes the statement itself fail.
    ASSERT_TRUE(sql(QStringLiteral("DROP TABLE t_netze")));
    CBVLogSammler log;
    const CQString fehler = entferne_sperre(ESperrart::netz, CQString("1"));
    EXPECT_FALSE(fehler.isEmpty());
    // The non-empty error text selects the "nicht entfernt" line.
    protokolliere_entfernung(ESperrart::netz, CQString("1"), CQString("bert"), fehler);
    // This text is not part of the "nicht entfernt" line, because "nicht" would stand between the
    // bracket and "entfernt"; the two checks therefore tell the outcomes apart.
    EXPECT_FALSE(log.enthaelt(QStringLiteral("Lock Netz (ID=1, gelockt von 'bert') entfernt")));
    EXPECT_TRUE(log.enthaelt(QStringLiteral("Lock Netz (ID=1, gelockt von 'bert') nicht entfernt")));

    CBVLogSammler log2;
    // An empty error text means success. Id and user are logged as handed over; no lock is removed
    // here.
    protokolliere_entfernung(ESperrart::stoerung, CQString("11"), CQString("bert"), CQString());
    EXPECT_TRUE(log2.enthaelt(QStringLiteral("Lock Störung (ID=11, gelockt von 'bert') entfernt")));
}

}  // namespace
