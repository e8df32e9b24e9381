// Connecting and disconnecting the user-management database, on SQLite and
// on MariaDB.
#include "tests/users/bvsetting/bvtestumgebung.h"

#include "foundation/core/sessionvars.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/steuer/einstellungswerte.h"
#include "users/anmeldung/cacluser.h"
#include "users/anmeldung/cuserman.h"
#include "users/bvsetting/cdbbvsetting.h"
#include "users/db/cbvdatabase.h"

#include <QFile>
#include <QThread>

#include <memory>

namespace bvtest {
namespace {

using BvVerbindung = CBvUmgebung;

// Takes one empty database through the full cycle: connect and create the tables, disconnect,
// connect again. frekorder is not cleared in between, so its count of 1 after the second connect
// means that no further box appeared.
TEST_P(BvVerbindung, ErsteVerbindungMitTabellenpruefungLegtTabellenAnUndGelingt)
{
    // The switch is static state of CBVDataBase and has to be set before connecting. The next test
    // leaves it out, and there the first attempt on an empty database returns false.
    CBVDataBase::setze_automatische_tabellenpruefung(true);
    ASSERT_TRUE(verbinde_bv_datenbank(false)) << gib_bv_verbindungsfehler().toStdString();
    EXPECT_TRUE(gib_bv_verbindungsfehler().isEmpty());
    EXPECT_TRUE(ist_bv_datenbank_offen());
    EXPECT_TRUE(log_enthaelt("Datenbanktabellen sind erzeugt worden."));
    EXPECT_TRUE(log_enthaelt("Verbindung zur Datenbank aufgebaut (Benutzerverwaltung)"));
    // The missing-tables notice was shown once.
    EXPECT_EQ(frekorder.meldungen.size(), 1u);
    // zeilen() returns -1 when it cannot count, so 0 shows that the protocol table exists and is
    // empty.
    EXPECT_EQ(zeilen(gib_bv_datenbank()->gib_tabellenname(e_t_protokoll)), 0);

    // Disconnect, then connect again without restarting.
    CSessionVars::gib_instanz().setze_modus_wert(2);
    // A right is set before disconnecting; otherwise the KEIN_RECHT check below could pass just
    // because nobody had been given one.
    CUserMan::setze_my_right(5);
    trenne_bv_datenbank();
    EXPECT_EQ(gib_bv_datenbank(), nullptr);
    EXPECT_FALSE(ist_bv_datenbank_offen());
    EXPECT_EQ(CUserMan::gib_my_right(), KEIN_RECHT);
    EXPECT_FALSE(CBVDataBase::ist_anwenderliste_gelesen());

    ASSERT_TRUE(verbinde_bv_datenbank(false)) << gib_bv_verbindungsfehler().toStdString();
    EXPECT_TRUE(ist_bv_datenbank_offen());
    EXPECT_EQ(frekorder.meldungen.size(), 1u) << "no notice for complete tables";
}

// A failed connect can leave an object behind: the database was reached, only its structure was
// rejected. A non-null gib_bv_datenbank() therefore does not mean connected;
// ist_bv_datenbank_offen() has to be asked as well.
TEST_P(BvVerbindung, OhneTabellenpruefungScheitertErsteVerbindungUndBehaeltDasObjekt)
{
    ASSERT_FALSE(verbinde_bv_datenbank(false));
    EXPECT_EQ(gib_bv_verbindungsfehler(), CQString("Datenbank Tabellenstruktur fehlerhaft"));
    EXPECT_TRUE(frekorder.enthaelt("Anwenderverwaltung"));
    CBVDataBase* objekt = gib_bv_datenbank();
    ASSERT_NE(objekt, nullptr) << "the object stays with a closed connection";
    EXPECT_FALSE(ist_bv_datenbank_offen());

    // The tables were created by the first attempt: the next one succeeds
    // and reuses the object.
    ASSERT_TRUE(verbinde_bv_datenbank(false)) << gib_bv_verbindungsfehler().toStdString();
    EXPECT_EQ(gib_bv_datenbank(), objekt);
    EXPECT_TRUE(ist_bv_datenbank_offen());
}

TEST_P(BvVerbindung, FehlendeSpalteWirdBeimVerbindenErgaenzt)
{
    CBVDataBase::setze_automatische_tabellenpruefung(true);
    ASSERT_TRUE(verbinde_bv_datenbank(false));
    // Both names are copied while the object exists, because after trenne_bv_datenbank()
    // gib_bv_datenbank() returns null and they could not be asked for.
    const QString tabelle = gib_bv_datenbank()->gib_tabellenname(e_t_protokoll);
    const QString spalte = gib_bv_datenbank()->gib_spaltenname(e_t_protokoll, e_pr_s_status);
    trenne_bv_datenbank();
    // fuehre_aus() uses its own access to the database, so the column can be dropped while the
    // user management is disconnected. In the SQL, %1 is the table and %2 the column, also where
    // %2 comes first.
    ASSERT_TRUE(fuehre_aus(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(tabelle, spalte)));
    // The SELECT serves as a probe for the column. It has to fail here, so that its success at the
    // end can only be due to the connect in between.
    ASSERT_FALSE(fuehre_aus(QStringLiteral("SELECT %2 FROM %1").arg(tabelle, spalte)));

    // The table check adds the column again (the connection layer re-checks
    // after adding and reports only what is still missing).
    ASSERT_TRUE(verbinde_bv_datenbank(true)) << gib_bv_verbindungsfehler().toStdString();
    EXPECT_TRUE(log_enthaelt(QStringLiteral("Anlegen der Spalte '%1' in Tabelle '%2'").arg(spalte, tabelle)));
    EXPECT_TRUE(fuehre_aus(QStringLiteral("SELECT %2 FROM %1").arg(tabelle, spalte)));
}

TEST_P(BvVerbindung, TrennenOhneObjektMeldetNurImLog)
{
    // This test never connects, so there is no object to remove; the call has to cope with that
    // and leave just a log line.
    trenne_bv_datenbank();
    EXPECT_TRUE(log_enthaelt("Datenbank nicht verbunden!"));
    EXPECT_EQ(gib_bv_datenbank(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, BvVerbindung,
                         ::testing::Values(EDatenbank::SQLite, EDatenbank::MariaDB),
                         name_der_datenbank);

// Failures before a database is reached.
class BvVerbindungsfehler : public CBvUmgebung {};

TEST_P(BvVerbindungsfehler, FehlenderHostBeiMySql)
{
    // Replaces the SQLite driver set up by the fixture. The empty host is rejected before an
    // object is created, so the test needs no MySQL server.
    setze_einstellung_wert("/BV-DB/DB-Treiber", "QMYSQL");
    setze_einstellung_wert("/BV-DB/DB-Host", "");
    EXPECT_FALSE(verbinde_bv_datenbank(false));
    EXPECT_EQ(gib_bv_verbindungsfehler(), CQString("Fehlende Angabe für Datenbank Host"));
    EXPECT_EQ(gib_bv_datenbank(), nullptr);
}

TEST_P(BvVerbindungsfehler, DatenbankNichtZuOeffnenHinterlaesstKeinObjekt)
{
    // SQLite creates a missing file but no missing folders, so opening this path fails. Unlike a
    // faulty table structure, this failure leaves no object.
    setze_sqlite_einstellungen(fverz.qpfad("fehlt/nicht/da.sqlite"));
    EXPECT_FALSE(verbinde_bv_datenbank(false));
    EXPECT_FALSE(gib_bv_verbindungsfehler().isEmpty());
    EXPECT_EQ(gib_bv_datenbank(), nullptr);
    EXPECT_FALSE(ist_bv_datenbank_offen());
}

TEST_P(BvVerbindungsfehler, SslEinstellungenErreichenDieVerbindung)
{
    const QString ca = fverz.qpfad("ca.pem");
    QFile datei(ca);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    // One header line is enough, since the test only follows the path from the setting to the
    // CCDataBase; the connection itself runs on SQLite, which uses no certificate.
    datei.write("-----BEGIN CERTIFICATE-----\n");
    datei.close();
    setze_einstellung_wert("/BV-DB/DB-SSL-CA", CQString(ca));
    CBVDataBase::setze_automatische_tabellenpruefung(true);
    ASSERT_TRUE(verbinde_bv_datenbank(false));
    EXPECT_EQ(gib_bv_datenbank()->gib_ccdb()->gib_ssl_ca(), CQString(ca));
}

TEST_P(BvVerbindungsfehler, NeueEinstellungenErreichenAuchDieArbeitsthreads)
{
    // The first connection fails (tables just created): the object stays.
    ASSERT_FALSE(verbinde_bv_datenbank(false));
    ASSERT_NE(gib_bv_datenbank(), nullptr);

    // The page then points at another database and connects again.
    const QString zweite = fverz.qpfad("zweite.sqlite");
    // The object left by the failed attempt was made with the first file name, so the reconnect
    // has to pass the new settings on to an existing object.
    setze_sqlite_einstellungen(zweite);
    CBVDataBase::setze_automatische_tabellenpruefung(true);
    ASSERT_TRUE(verbinde_bv_datenbank(false)) << gib_bv_verbindungsfehler().toStdString();
    EXPECT_EQ(gib_bv_datenbank()->gib_ccdb()->gib_datenbankname(), CQString(zweite));

    // A worker thread's connection reaches the same database.
    CQString im_thread;
    // gib_ccdb() is called inside the lambda so that it runs on the worker thread; calling it
    // outside would only examine the main thread's connection again.
    std::unique_ptr<QThread> arbeiter(QThread::create([&im_thread]() {
        if (CCDataBase* db = gib_bv_datenbank()->gib_ccdb()) im_thread = db->gib_datenbankname();
    }));
    arbeiter->start();
    // im_thread is written by the worker without a lock, so it may be read only once wait() has
    // confirmed that the thread ended.
    ASSERT_TRUE(arbeiter->wait(30000));
    EXPECT_EQ(im_thread, CQString(zweite));
}

INSTANTIATE_TEST_SUITE_P(Nur, BvVerbindungsfehler, ::testing::Values(EDatenbank::SQLite),
                         name_der_datenbank);

}  // namespace
}  // namespace bvtest
