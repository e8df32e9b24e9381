// The data pump's network operations on SQLite and MariaDB: networks read
// from the database into memory without duplicates, read rights, the
// network read with lock, creating, writing and deleting, and the write
// lock held by the session's user.
#include "tests/O2_server_Zevav/datapump_testhilfen.h"

#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/netzliste.h"
#include "zevav/db/transaktion.h"

#include <gtest/gtest.h>

using orvesta::test::CZevavTestDatenbank;

namespace {

class DataPumpNetze : public orvesta::test::CDataPumpTest {
protected:
    DataPumpNetze() : CDataPumpTest("orv_pumpe_netz") {}

    static o2_zevav::MNetzAnfrageSchluessel nach_schluessel(const CSchluessel& k)
    {
        o2_zevav::MNetzAnfrageSchluessel a;
        k.schreibe_in_nachricht(*a.mutable_schluessel());
        return a;
    }
    // Counts the loaded records with this database id and skips null entries: 0 means not loaded,
    // 1 is right, 2 would be a duplicate.
    static int im_speicher(int id)
    {
        int n = 0;
        for (const CNetzZeiger& netz : gib_netzliste())
            if (netz && netz->fiddatenbank == id)
                ++n;
        return n;
    }
};

TEST_P(DataPumpNetze, NetzAusDerDatenbankInDenSpeicherOhneDoppelte)
{
    // Id and key are kept first, because leere_netze empties the memory while the row stays in the
    // table. That is the starting point for the reads.
    const int id = netz("N1")->fiddatenbank;
    const CSchluessel k = schluessel("N1");
    leere_netze();

    // Not loaded: istNetzVorhanden does not read, the key lookup does.
    o2_zevav::MIstNetzVorhandenAntwort vor;
    ASSERT_TRUE(fpumpe.istNetzVorhanden(nach_schluessel(k), vor));
    EXPECT_FALSE(vor.vor());
    o2_zevav::MNetzAntwort per_schluessel;
    ASSERT_TRUE(fpumpe.gibNetzViaSchluessel(nach_schluessel(k), per_schluessel));
    EXPECT_FALSE(per_schluessel.has_errmsg()) << per_schluessel.errmsg();
    EXPECT_EQ(per_schluessel.b().fiddatenbank(), id);
    ASSERT_TRUE(fpumpe.istNetzVorhanden(nach_schluessel(k), vor));
    EXPECT_TRUE(vor.vor());

    // By id: read again each time, the row's change reaches the answer and
    // the loaded record is refreshed in place.
    sql(QStringLiteral("UPDATE ux_netze SET beschr='neu' WHERE netzid=%1").arg(id));
    // One pass would not show a duplicate: a second read that appended a record in place of
    // refreshing it would make im_speicher return 2.
    for (int mal = 0; mal < 2; ++mal) {
        o2_zevav::CNetzAnfrage anfrage;
        anfrage.set_dbid(id);
        o2_zevav::MNetzAntwort antwort;
        ASSERT_TRUE(fpumpe.netz(anfrage, antwort));
        EXPECT_EQ(antwort.b().fbeschr(), "neu");
        EXPECT_EQ(im_speicher(id), 1);
    }

    o2_zevav::CNetzAnfrage fehlt;
    // id + 20 lies beyond the one network stored here. netz and gibNetzViaSchluessel report a
    // missing network by returning false.
    fehlt.set_dbid(id + 20);
    o2_zevav::MNetzAntwort keine;
    EXPECT_FALSE(fpumpe.netz(fehlt, keine));
    EXPECT_FALSE(fpumpe.gibNetzViaSchluessel(nach_schluessel(schluessel("N9")), keine));

    o2_zevav::MGibDatensatzBasisAnfrage basis;
    k.schreibe_in_nachricht(*basis.mutable_schluessel());
    o2_zevav::MGibDatensatzBasisAntwort b;
    ASSERT_TRUE(fpumpe.gib_datensatz_basis(basis, b));
    EXPECT_TRUE(b.found());
    EXPECT_EQ(b.b().fiddatenbank(), id);
}

TEST_P(DataPumpNetze, VirtuellesNetzUndFehlendeLeserechteOhneAntwort)
{
    const auto n = netz("N1");
    auto virtuell = CGGDatensaetze::neuesVirtNetz(n->schluessel, CQString("V1"), CQString("virtuell"));
    ASSERT_TRUE(virtuell);
    // The virtual network gets an id by hand, so it can be found in memory by 900 though no row
    // was written for it. The call has to refuse it all the same.
    virtuell->fiddatenbank = 900;
    o2_zevav::CNetzAnfrage anfrage;
    anfrage.set_dbid(900);
    o2_zevav::MNetzAntwort keine;
    EXPECT_FALSE(fpumpe.netz(anfrage, keine));

    // A session that may read no network gets none of the loaded one.
    frecht = 6;
    // The changed frecht counts from the next call on, with the same session. The record is still
    // in memory, so a refusal here comes from the right and not from a missing network.
    anfrage.set_dbid(n->fiddatenbank);
    EXPECT_FALSE(fpumpe.netz(anfrage, keine));
    EXPECT_FALSE(fpumpe.gibNetzViaSchluessel(nach_schluessel(n->schluessel), keine));
    o2_zevav::MGibDatensatzBasisAnfrage basis;
    n->schluessel.schreibe_in_nachricht(*basis.mutable_schluessel());
    o2_zevav::MGibDatensatzBasisAntwort b;
    ASSERT_TRUE(fpumpe.gib_datensatz_basis(basis, b));
    EXPECT_FALSE(b.found());
    EXPECT_FALSE(b.has_b());
    // With the old right the unchanged request succeeds, which shows that the right alone caused
    // the refusals.
    frecht = 5;
    EXPECT_TRUE(fpumpe.netz(anfrage, keine));
}

TEST_P(DataPumpNetze, LeseNetzZaehltUndSperrtGibNetzID)
{
    const auto n = netz("N1");
    const int id = n->fiddatenbank;
    // The row starts without a lock, so the X found later was set by LeseNetz.
    sql(QStringLiteral("UPDATE ux_netze SET sperre=NULL, namelock=NULL WHERE netzid=%1").arg(id));

    o2_zevav::MLeseNetzAnfrage anfrage;
    // No row for a key is no error: the call is true, and both the count and fehler_db_netze are
    // 0.
    schluessel("N7").schreibe_in_nachricht(*anfrage.mutable_schluessel());
    o2_zevav::MLeseNetzAntwort leer;
    ASSERT_TRUE(fpumpe.LeseNetz(anfrage, leer));
    EXPECT_EQ(leer.zahl_netze(), 0);
    EXPECT_EQ(leer.fehler_db_netze(), 0);

    n->schluessel.schreibe_in_nachricht(*anfrage.mutable_schluessel());
    // The request is used again with the key overwritten. setlock makes the read take the write
    // lock as well, which the X in the row shows.
    anfrage.set_setlock(true);
    o2_zevav::MLeseNetzAntwort antwort;
    ASSERT_TRUE(fpumpe.LeseNetz(anfrage, antwort));
    EXPECT_EQ(antwort.zahl_netze(), 1);
    EXPECT_EQ(antwort.errmsg(), "");
    EXPECT_TRUE(antwort.modified());
    EXPECT_EQ(netzwert(id, "sperre"), QStringLiteral("X"));
    EXPECT_EQ(im_speicher(id), 1);

    o2_zevav::MGibNetzAnfrage frage;
    n->schluessel.schreibe_in_nachricht(*frage.mutable_schluessel());
    o2_zevav::MGibNetzAntwort nr;
    ASSERT_TRUE(fpumpe.gibNetzID(frage, nr));
    EXPECT_EQ(nr.netzid(), id);
    // For an unknown key gibNetzID returns true and -1, where the calls that hand out a network
    // return false.
    schluessel("N7").schreibe_in_nachricht(*frage.mutable_schluessel());
    ASSERT_TRUE(fpumpe.gibNetzID(frage, nr));
    EXPECT_EQ(nr.netzid(), -1);
}

TEST_P(DataPumpNetze, AnlegenUndSchreibenAendernDenSpeicherNicht)
{
    const auto n = netz("N1");
    const int id = n->fiddatenbank;
    const size_t geladen = gib_netzliste().size();

    CGGDatensatz neu;
    neu.setze_schluessel(schluessel("N2"));
    neu.fbeschr = CQString("zwei");
    // A claimed id does not name the new row.
    neu.fiddatenbank = id;
    for (bool privat : {false, true}) {
        o2_zevav::MNeuesNetzAnfrage anfrage;
        setze_netz(anfrage, neu);
        // The first pass has stored N2, so the second one changes the number in its message to N3;
        // neu itself stays as it is. block asks for the new row to be locked from the start,
        // checked below through sperre.
        if (privat) {
            anfrage.mutable_b()->mutable_schluessel()->set_netz_nr("N3");
            anfrage.set_block(true);
        }
        o2_zevav::MNeuesNetzAntwort antwort;
        ASSERT_TRUE(privat ? fpumpe.neuesNetzPrivat(anfrage, antwort) : fpumpe.neuesNetz(anfrage, antwort));
        EXPECT_FALSE(antwort.has_errmsg()) << antwort.errmsg();
    }
    EXPECT_EQ(gib_netzliste().size(), geladen);
    EXPECT_NE(netzwert(id, "beschr"), QStringLiteral("zwei"));
    o2_zevav::MGibNetzAnfrage frage;
    schluessel("N3").schreibe_in_nachricht(*frage.mutable_schluessel());
    o2_zevav::MGibNetzAntwort nr;
    ASSERT_TRUE(fpumpe.gibNetzID(frage, nr));
    ASSERT_GT(nr.netzid(), id);
    EXPECT_EQ(netzwert(nr.netzid(), "sperre"), QStringLiteral("X"));

    // Writing the loaded network: the row changes, the record in memory
    // only with the next read.
    CGGDatensatz geaendert(*std::dynamic_pointer_cast<CGGDatensatz>(n));
    // The change is made on a copy, so that row and loaded record can be told apart: the row gets
    // the new text, n keeps the old one.
    geaendert.fbeschr = CQString("anders");
    o2_zevav::MSchreibeNetzAnfrage schreibe;
    setze_netz(schreibe, geaendert);
    // unlock gives the lock back with the write: sperre is NULL afterwards, not X.
    schreibe.set_unlock(true);
    o2_zevav::MSchreibeNetzAntwort geschrieben;
    ASSERT_TRUE(fpumpe.SchreibeNetzPrivat(schreibe, geschrieben));
    EXPECT_FALSE(geschrieben.has_errmsg()) << geschrieben.errmsg();
    EXPECT_EQ(netzwert(id, "beschr"), QStringLiteral("anders"));
    EXPECT_EQ(netzwert(id, "sperre"), QStringLiteral("NULL"));
    EXPECT_NE(n->fbeschr, CQString("anders"));

    // Held by another user: refused.
    sql(QStringLiteral("UPDATE ux_netze SET sperre='X', namelock='bert' WHERE netzid=%1").arg(id));
    geaendert.fbeschr = CQString("von anna");
    setze_netz(schreibe, geaendert);
    // A refused write is still a true call; the reason stands in errmsg, and the row keeps the
    // text of the write before.
    ASSERT_TRUE(fpumpe.SchreibeNetzPrivat(schreibe, geschrieben));
    EXPECT_FALSE(geschrieben.errmsg().empty());
    EXPECT_EQ(netzwert(id, "beschr"), QStringLiteral("anders"));
}

TEST_P(DataPumpNetze, LoeschenEntferntZeileUndLaesstGesperrteStehen)
{
    const int frei = netz("N1")->fiddatenbank;
    const int gesperrt = netz("N2")->fiddatenbank;
    // Both lock states are set straight in the table, so the test does not depend on how netz
    // leaves a new row.
    sql(QStringLiteral("UPDATE ux_netze SET sperre=NULL, namelock=NULL WHERE netzid=%1").arg(frei));
    sql(QStringLiteral("UPDATE ux_netze SET sperre='X', namelock='bert' WHERE netzid=%1").arg(gesperrt));

    o2_zevav::MLoescheNetzAnfrage anfrage;
    anfrage.set_dbid(gesperrt);
    o2_zevav::MLoescheNetzAntwort abgelehnt;
    ASSERT_TRUE(fpumpe.loescheNetz(anfrage, abgelehnt));
    EXPECT_FALSE(abgelehnt.errmsg().empty());
    EXPECT_EQ(netzwert(gesperrt, "netz_nr"), QStringLiteral("N2"));

    anfrage.set_dbid(frei);
    o2_zevav::MLoescheNetzAntwort geloescht;
    ASSERT_TRUE(fpumpe.loescheNetz(anfrage, geloescht));
    EXPECT_FALSE(geloescht.has_errmsg()) << geloescht.errmsg();
    // netzwert returns "-" when there is no row and "NULL" for an empty column, so this proves the
    // row is gone.
    EXPECT_EQ(netzwert(frei, "netz_nr"), QStringLiteral("-"));
    // Neither the refused nor the successful delete may leave a transaction open; later statements
    // on this connection would otherwise belong to it.
    EXPECT_EQ(CTransaktion::gib_tiefe(CIDataBase::gib_datenbank()), 0);
}

TEST_P(DataPumpNetze, LoeschenOhneRechteLoeschenBringtDieZeileZurueck)
{
    orvesta::test::CBVTestDatenbank bv;
    ASSERT_TRUE(bv.ist_bereit()) << bv.gib_fehler().toStdString();
    const int id = netz("N1")->fiddatenbank;
    sql(QStringLiteral("UPDATE ux_netze SET sperre=NULL, namelock=NULL WHERE netzid=%1").arg(id));
    ASSERT_TRUE(bv.sql(QStringLiteral("INSERT INTO ux_rechte (gruppen_id, netz_id, typ, recht) VALUES (3, %1, 0, '1')")
                           .arg(id)));
    // The rights rows cannot be deleted: the network row stays too.
    ASSERT_TRUE(bv.sql(QStringLiteral("ALTER TABLE ux_rechte RENAME TO ux_rechte_weg")));
    // With the rights table renamed, deleting the rights rows fails. Network row and rights rows
    // go together or not at all, so the network has to be there again after the call.
    o2_zevav::MLoescheNetzAnfrage anfrage;
    anfrage.set_dbid(id);
    o2_zevav::MLoescheNetzAntwort fehler;
    ASSERT_TRUE(fpumpe.loescheNetz(anfrage, fehler));
    EXPECT_FALSE(fehler.errmsg().empty());
    EXPECT_EQ(netzwert(id, "netz_nr"), QStringLiteral("N1"));

    ASSERT_TRUE(bv.sql(QStringLiteral("ALTER TABLE ux_rechte_weg RENAME TO ux_rechte")));
    o2_zevav::MLoescheNetzAntwort ok;
    ASSERT_TRUE(fpumpe.loescheNetz(anfrage, ok));
    EXPECT_FALSE(ok.has_errmsg()) << ok.errmsg();
    EXPECT_EQ(netzwert(id, "netz_nr"), QStringLiteral("-"));
    // The repeated delete takes the rights row along; none stays behind without its network.
    EXPECT_TRUE(bv.zeilen(QStringLiteral("SELECT id FROM ux_rechte")).empty());
}

TEST_P(DataPumpNetze, SchreibberechtigungLiestUndNimmtDieSperreFuerDieSitzung)
{
    const int id = netz("N1")->fiddatenbank;
    sql(QStringLiteral("UPDATE ux_netze SET sperre=NULL, namelock=NULL WHERE netzid=%1").arg(id));

    o2_zevav::MSchreibbNetzAnfrage anfrage;
    anfrage.set_dbid(id);
    anfrage.set_namelock("mallory");
    {
        // modus is not set: the state is read and no lock is tried. trylock_success is then
        // absent, which differs from an attempt that failed.
        o2_zevav::MSchreibbNetzAntwort nur_lesen;
        ASSERT_TRUE(fpumpe.schreibberechtigungNetz(anfrage, nur_lesen));
        EXPECT_TRUE(nur_lesen.found());
        EXPECT_FALSE(nur_lesen.lock());
        EXPECT_FALSE(nur_lesen.has_trylock_success());
        EXPECT_EQ(netzwert(id, "sperre"), QStringLiteral("NULL"));
    }
    anfrage.set_modus(true);
    {
        o2_zevav::MSchreibbNetzAntwort genommen;
        ASSERT_TRUE(fpumpe.schreibberechtigungNetz(anfrage, genommen));
        EXPECT_TRUE(genommen.found());
        EXPECT_TRUE(genommen.trylock_success());
        EXPECT_FALSE(genommen.has_errmsg());
        // The session's user holds it, not the name the client sent.
        EXPECT_EQ(netzwert(id, "sperre"), QStringLiteral("X"));
        EXPECT_EQ(netzwert(id, "namelock"), QStringLiteral("anna"));
    }
    {
        // Already locked, also by the same user: not taken again.
        o2_zevav::MSchreibbNetzAntwort wieder;
        // The lock knows no second taking by its holder: lock is true, the attempt is false, and
        // namelock tells who has it.
        ASSERT_TRUE(fpumpe.schreibberechtigungNetz(anfrage, wieder));
        EXPECT_TRUE(wieder.found());
        EXPECT_TRUE(wieder.lock());
        EXPECT_FALSE(wieder.trylock_success());
        EXPECT_EQ(wieder.namelock(), "anna");
    }
    {
        // Without the write right the free network is not locked.
        sql(QStringLiteral("UPDATE ux_netze SET sperre=NULL, namelock=NULL WHERE netzid=%1").arg(id));
        // The right is lowered for this one call and put back before the checks. The lock columns
        // were cleared first, so the refusal cannot come from a lock.
        frecht = 0;
        o2_zevav::MSchreibbNetzAntwort ohne_recht;
        ASSERT_TRUE(fpumpe.schreibberechtigungNetz(anfrage, ohne_recht));
        frecht = 5;
        EXPECT_FALSE(ohne_recht.trylock_success());
        EXPECT_FALSE(ohne_recht.errmsg().empty());
        EXPECT_EQ(netzwert(id, "sperre"), QStringLiteral("NULL"));
    }
    anfrage.set_dbid(id + 40);
    o2_zevav::MSchreibbNetzAntwort fehlt;
    // modus is still set, but without a row there is nothing to lock; the call is true and says so
    // with found and a text.
    ASSERT_TRUE(fpumpe.schreibberechtigungNetz(anfrage, fehlt));
    EXPECT_FALSE(fehlt.found());
    EXPECT_EQ(fehlt.errmsg(), "Netz nicht gefunden");
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, DataPumpNetze,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB),
                         orvesta::test::zevav_art_name);

}  // namespace
