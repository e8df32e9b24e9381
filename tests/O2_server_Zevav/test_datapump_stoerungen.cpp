// The data pump's fault operations on SQLite and MariaDB: replies, error
// texts, the answers without reply, the locks as the rows hold them, and
// the fault in memory after failed and successful writes.
#include "tests/O2_server_Zevav/datapump_testhilfen.h"

#include "foundation/einstellungen/anmeldung.h"
#include "zevav/db/datensatzsperren.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/stoerungszeile_nachricht.h"

#include <gtest/gtest.h>

using orvesta::test::CZevavTestDatenbank;

namespace {

// The constructor only hands a database name to the base. The tests below are written for a
// parameter, the database kind, and use the pump fpumpe, the session right frecht and helpers such
// as netz(), stoerung(), wert() and sql() that come with the base and its header. A test that
// changes frecht must therefore mind the calls after it.
class DataPumpStoerungen : public orvesta::test::CDataPumpTest {
protected:
    DataPumpStoerungen() : CDataPumpTest("orv_pumpe_st") {}
};

TEST_P(DataPumpStoerungen, GibStoerungAusDemSpeicherOderKeineAntwort)
{
    const auto n = netz("N1");
    // st points at the record that the pump itself serves, so the expected values can be read from
    // it instead of being written out a second time.
    CStoerung* st = stoerung(n, QStringLiteral("G1"));
    o2_zevav::CStoerungAnfrage anfrage;
    anfrage.set_stid(st->gib_iddatenbank());
    o2_zevav::CStoerungAntwort antwort;
    ASSERT_TRUE(fpumpe.stoerung(anfrage, antwort));
    EXPECT_EQ(antwort.stid(), st->gib_iddatenbank());
    EXPECT_EQ(antwort.nummer(), "G1");
    EXPECT_EQ(antwort.b().fo(), "G1");
    EXPECT_EQ(antwort.st().fiddatenbank(), st->gib_iddatenbank());
    ASSERT_TRUE(antwort.has_gg());
    EXPECT_EQ(antwort.gg().b().fiddatenbank(), n->fiddatenbank);
    EXPECT_EQ(antwort.gg().b().schluessel().netz_nr(), "N1");

    // The only fault of this test has the id of st, so that id plus 50 names none. An unknown id
    // is answered by the return value false, not by an error text, and -1 is treated the same way.
    anfrage.set_stid(st->gib_iddatenbank() + 50);
    o2_zevav::CStoerungAntwort keine;
    EXPECT_FALSE(fpumpe.stoerung(anfrage, keine));
    anfrage.set_stid(-1);
    EXPECT_FALSE(fpumpe.stoerung(anfrage, keine));
}

TEST_P(DataPumpStoerungen, LeseEineStoerungMitZeitSperreUndNetz)
{
    const auto n = netz("N1");
    CStoerung* st = stoerung(n, QStringLiteral("L1"));
    // The id and the time of the last change are copied out while st is still valid. After
    // vergiss_stoerungen() the test no longer touches st, and the read below has to get the fault
    // from its row.
    const int id = st->gib_iddatenbank();
    const CZeitVDN zeit = st->gib_zeitletzteaenderung();
    vergiss_stoerungen();

    o2_zevav::MLeseEineStoerungAnfrage anfrage;
    anfrage.set_dbid(id);
    {
        // Without a time: changed.
        o2_zevav::MLeseEineStoerungAntwort antwort;
        ASSERT_TRUE(fpumpe.LeseEineStoerung(anfrage, antwort));
        EXPECT_TRUE(antwort.ok());
        EXPECT_TRUE(antwort.modified());
        EXPECT_FALSE(antwort.islocked());
        EXPECT_TRUE(antwort.errmsg().empty());
        EXPECT_EQ(antwort.stoer().b().fo(), "L1");
        EXPECT_TRUE(antwort.stoer().st().fschreibrechte());
        EXPECT_EQ(antwort.netz().b().fiddatenbank(), n->fiddatenbank);
    }
    {
        // A session that may only read gets the fault without write right.
        frecht = 0;
        o2_zevav::MLeseEineStoerungAntwort antwort;
        ASSERT_TRUE(fpumpe.LeseEineStoerung(anfrage, antwort));
        // The right is put back before the check, because a failed EXPECT does not leave the test
        // and the locking read further down has to run with 5 again.
        frecht = 5;
        EXPECT_FALSE(antwort.stoer().st().fschreibrechte());
    }
    // The read fault is in memory once, and answers gibStoerung now.
    EXPECT_EQ(anzahl_im_speicher(id), 1);
    o2_zevav::CStoerungAnfrage frage;
    frage.set_stid(id);
    o2_zevav::CStoerungAntwort gefunden;
    EXPECT_TRUE(fpumpe.stoerung(frage, gefunden));

    // The same request now also carries the time at which the fault was last changed. As it equals
    // the time of the row, the reply says not modified, whereas the request without a time was
    // answered with modified. The lock asked for here is taken all the same, in the name of the
    // session user.
    zeit.schreibe_message(*anfrage.mutable_zeitletzteaenderung());
    anfrage.set_setlock(true);
    {
        o2_zevav::MLeseEineStoerungAntwort antwort;
        ASSERT_TRUE(fpumpe.LeseEineStoerung(anfrage, antwort));
        EXPECT_FALSE(antwort.modified());
        EXPECT_EQ(wert(id, "sperre"), QStringLiteral("X"));
        EXPECT_EQ(wert(id, "namelock"), QStringLiteral("anna"));
    }
    // Three successful reads of the same id have gone by; each must refresh the one record in
    // memory, as a second one would make the count 2.
    EXPECT_EQ(anzahl_im_speicher(id), 1);

    anfrage.set_dbid(id + 40);
    o2_zevav::MLeseEineStoerungAntwort fehlt;
    // Unlike stoerung(), this call fills an error text although it returns false, so a caller can
    // show the reason.
    EXPECT_FALSE(fpumpe.LeseEineStoerung(anfrage, fehlt));
    EXPECT_FALSE(fehlt.ok());
    EXPECT_EQ(fehlt.errmsg(), "Störung nicht gelesen");
}

TEST_P(DataPumpStoerungen, LockStoerungWieDieZeileEsSagt)
{
    const auto n = netz("N1");
    // The fault is in memory as soon as the helper returns. lockStoerung() depends on that, as the
    // ids at the end of this test show: without a record in memory it answers with a text.
    CStoerung* st = stoerung(n, QStringLiteral("S1"));
    const int id = st->gib_iddatenbank();
    o2_zevav::MLockStoerungAnfrage anfrage;
    anfrage.set_dbid(id);

    o2_zevav::MLockStoerungAntwort frei;
    ASSERT_TRUE(fpumpe.lockStoerung(anfrage, frei));
    EXPECT_EQ(frei.dbid(), id);
    // islocked tells whether the row was already held when the call came, not whether the session
    // holds the lock now. Here it is false although the call has just taken the lock, which the
    // namelock column proves.
    EXPECT_FALSE(frei.islocked());
    EXPECT_FALSE(frei.modified());
    EXPECT_EQ(frei.errmsg(), "");
    EXPECT_EQ(wert(id, "namelock"), QStringLiteral("anna"));

    // Again by the holder: locked, like for anybody.
    o2_zevav::MLockStoerungAntwort nochmal;
    ASSERT_TRUE(fpumpe.lockStoerung(anfrage, nochmal));
    EXPECT_TRUE(nochmal.islocked());

    // Another user's lock: reported, the holder stays; the release is
    // refused for the session.
    sperre_fuer(id, "bert");
    o2_zevav::MLockStoerungAntwort fremd;
    ASSERT_TRUE(fpumpe.lockStoerung(anfrage, fremd));
    EXPECT_TRUE(fremd.islocked());
    // A foreign lock is reported through the flag alone and the text stays empty. The release
    // below works the other way round: its refusal is visible only in errmsg.
    EXPECT_EQ(fremd.errmsg(), "");
    o2_zevav::MLoescheLockStoerungAntwort freigabe;
    // Taking and releasing a lock use the same request message, so the id set at the top serves
    // both.
    ASSERT_TRUE(fpumpe.loescheLockStoerung(anfrage, freigabe));
    EXPECT_FALSE(freigabe.errmsg().empty());
    EXPECT_EQ(wert(id, "namelock"), QStringLiteral("bert"));

    // Changed in the database since it was loaded: no lock taken.
    sql(QStringLiteral("UPDATE ux_stoerungen SET sperre=NULL, namelock=NULL, aenderung=%1 WHERE stid=%2")
            .arg(CIDataBase::gib_zeit_literal(CZeitVDN(1, 1, 2020, 1, 2, 3, 0)))
            .arg(id));
    // The statement above has emptied the lock columns, so only the difference between the time in
    // the row and the time in memory can keep the lock from being taken.
    o2_zevav::MLockStoerungAntwort geaendert;
    ASSERT_TRUE(fpumpe.lockStoerung(anfrage, geaendert));
    EXPECT_TRUE(geaendert.modified());
    EXPECT_FALSE(geaendert.islocked());
    // wert() gives an SQL null as the text "NULL". A row that no longer exists reads "-", as the
    // test for deleting shows.
    EXPECT_EQ(wert(id, "sperre"), QStringLiteral("NULL"));

    // Ids without a fault in memory: texts, no row touched.
    anfrage.set_dbid(id + 30);
    o2_zevav::MLockStoerungAntwort unbekannt;
    // An unknown id still returns true here, with the reason in errmsg. Callers of the lock
    // operations must look at the text and not only at the return value.
    ASSERT_TRUE(fpumpe.lockStoerung(anfrage, unbekannt));
    EXPECT_EQ(unbekannt.errmsg(), "Störung nicht gefunden");
    o2_zevav::MLoescheLockStoerungAntwort unbekannt_frei;
    ASSERT_TRUE(fpumpe.loescheLockStoerung(anfrage, unbekannt_frei));
    EXPECT_EQ(unbekannt_frei.errmsg(), "Störung nicht gefunden");
}

TEST_P(DataPumpStoerungen, SchreibenOhneIdUnbekanntOderAbgelehntLaesstDenSpeicher)
{
    const auto n = netz("N1");
    CStoerung* st = stoerung(n, QStringLiteral("W1"));
    const int id = st->gib_iddatenbank();
    // The edit is made in a copy. st points at the record in the pump's memory, so a change seen
    // through st can only come from a write that the pump accepted.
    CStoerung geaendert(*st);
    geaendert.setze_o(CQString("W1-neu"));

    // One row is an id to send and the exact texts expected from SchreibeStoerung() and
    // SyncStoerung() for it.
    struct SFall {
        int id;
        const char* schreibe;
        const char* sync;
    };
    const QString unbekannt = QString::number(id + 9);
    // There are two forms of refusal. With 0 or -1 the text names the id, with the number directly
    // followed by "nicht"; a positive id that no fault has, such as id + 9, gets the text without
    // a number. The comparison is exact, so a change to the wording on the server has to be
    // repeated here.
    const SFall faelle[] = {
        {0, "CDataPump::SchreibeStoerung(): Störung dbid = 0nicht gefunden",
         "CDataPump::SyncStoerung(): Störung dbid = 0nicht gefunden"},
        {-1, "CDataPump::SchreibeStoerung(): Störung dbid = -1nicht gefunden",
         "CDataPump::SyncStoerung(): Störung dbid = -1nicht gefunden"},
        {id + 9, "CDataPump::SchreibeStoerung(): Störung nicht gefunden",
         "CDataPump::SyncStoerung(): Störung nicht gefunden"},
    };
    for (const SFall& fall : faelle) {
        // The loop changes the id of the shared copy. It has to be set back to the real id after
        // the loop, or the writes below would also end at the lookup and never reach the lock.
        geaendert.setze_iddatenbank(fall.id);
        o2_zevav::MSchreibeStoeAnfrage schreibe;
        setze_stoerung(schreibe, geaendert);
        schreibe.set_unlock(true);
        o2_zevav::MSchreibeStoeAntwort a;
        // Both operations return true even when they refuse; the outcome is in errmsg alone.
        ASSERT_TRUE(fpumpe.SchreibeStoerung(schreibe, a));
        EXPECT_EQ(a.errmsg(), fall.schreibe);
        o2_zevav::MSyncStoeAnfrage sync;
        setze_stoerung(sync, geaendert);
        o2_zevav::MSyncStoeAntwort b;
        ASSERT_TRUE(fpumpe.SyncStoerung(sync, b));
        EXPECT_EQ(b.errmsg(), fall.sync);
    }

    // Held by another user: the write is refused and the fault in memory
    // keeps its content.
    geaendert.setze_iddatenbank(id);
    // From here on the id is right again, so the lock of "bert" is the one thing that stands
    // against the write.
    sperre_fuer(id, "bert");
    o2_zevav::MSchreibeStoeAnfrage schreibe;
    setze_stoerung(schreibe, geaendert);
    // Asks for the lock to be released together with the write. The last check of this test relies
    // on it when it expects an empty sperre column.
    schreibe.set_unlock(true);
    o2_zevav::MSchreibeStoeAntwort abgelehnt;
    ASSERT_TRUE(fpumpe.SchreibeStoerung(schreibe, abgelehnt));
    EXPECT_FALSE(abgelehnt.errmsg().empty());
    // Memory and row are checked separately: a write that changed the record first and then failed
    // on the row would leave the two apart.
    EXPECT_EQ(st->gib_o(), CQString("W1"));
    EXPECT_EQ(wert(id, "nummer"), QStringLiteral("W1"));
    o2_zevav::MSyncStoeAnfrage sync;
    setze_stoerung(sync, geaendert);
    o2_zevav::MSyncStoeAntwort sync_abgelehnt;
    ASSERT_TRUE(fpumpe.SyncStoerung(sync, sync_abgelehnt));
    EXPECT_FALSE(sync_abgelehnt.errmsg().empty());
    EXPECT_EQ(st->gib_o(), CQString("W1"));
    // The refused calls must also leave the lock itself alone, even though the write had asked for
    // a release.
    EXPECT_EQ(wert(id, "namelock"), QStringLiteral("bert"));

    // Free: written, in memory and in the row, and released.
    sql(QStringLiteral("UPDATE ux_stoerungen SET sperre=NULL, namelock=NULL WHERE stid=%1").arg(id));
    o2_zevav::MSchreibeStoeAntwort ok;
    // This is the very request that was refused above. Nothing but the lock in the row has changed
    // in between, so success here shows that the refusal came from the lock.
    ASSERT_TRUE(fpumpe.SchreibeStoerung(schreibe, ok));
    EXPECT_EQ(ok.errmsg(), "");
    // st is not fetched again, so the write has to update the record in place; replacing it by a
    // new object would leave this pointer without a target.
    EXPECT_EQ(st->gib_o(), CQString("W1-neu"));
    EXPECT_EQ(wert(id, "nummer"), QStringLiteral("W1-neu"));
    EXPECT_EQ(wert(id, "sperre"), QStringLiteral("NULL"));
}

TEST_P(DataPumpStoerungen, NeueStoerungGibtIdUndBleibtImSpeicher)
{
    const auto n = netz("N1");
    CStoerung vorlage(0, 2);
    // The new fault names its network through the key of N1. The server has to find the network
    // from it, which the comparison with n further down confirms.
    vorlage.setze_schluessel(n->schluessel);
    vorlage.setze_o(CQString("NEU1"));
    vorlage.setze_ta(CZeitVDN(5, 3, 2024, 6, 7, 8, 0));
    // An id claimed by the client does not decide the row.
    vorlage.setze_iddatenbank(4711);
    o2_zevav::MNeueStoeAnfrage anfrage;
    setze_stoerung(anfrage, vorlage);
    // The number of rows is taken before the first attempt, since both the accepted and the
    // refused one are measured against it.
    const size_t vorher = anzahl_stoerungen();
    o2_zevav::MNeueStoeAntwort antwort;
    ASSERT_TRUE(fpumpe.neueStoerung(anfrage, antwort));
    ASSERT_EQ(antwort.errmsg(), "");
    const int id = antwort.dbid();
    ASSERT_GT(id, 0);
    EXPECT_NE(id, 4711);
    EXPECT_EQ(anzahl_stoerungen(), vorher + 1);
    EXPECT_EQ(wert(id, "nummer"), QStringLiteral("NEU1"));
    // A new fault comes back already locked for the session that created it, so the client can go
    // on editing without a separate lock request.
    EXPECT_EQ(wert(id, "sperre"), QStringLiteral("X"));
    EXPECT_EQ(wert(id, "namelock"), QStringLiteral("anna"));

    CStoerung* behalten = fpumpe.finde_stoerung(id);
    ASSERT_NE(behalten, nullptr);
    // Compares with n itself, so the kept fault must be linked to the network that is already in
    // memory and not to a copy of it.
    EXPECT_EQ(behalten->gib_gg(), n);
    // A later read refreshes that record rather than adding one.
    o2_zevav::MLeseEineStoerungAnfrage lies;
    lies.set_dbid(id);
    o2_zevav::MLeseEineStoerungAntwort gelesen;
    ASSERT_TRUE(fpumpe.LeseEineStoerung(lies, gelesen));
    EXPECT_EQ(anzahl_im_speicher(id), 1);

    // Refused (no network of that key anywhere, so no write right): no id,
    // nothing kept.
    const size_t im_speicher = gib_alle_stoerungen().size();
    CSchluessel ohne_netz = n->schluessel;
    ohne_netz.netz_nr = CQString("N77");
    vorlage.setze_schluessel(ohne_netz);
    o2_zevav::MNeueStoeAnfrage ohne;
    setze_stoerung(ohne, vorlage);
    // The network id is overwritten as well, so that the server can find a network neither by the
    // key N77 nor by an id left in the message.
    ohne.mutable_b()->set_netzid(-1);
    o2_zevav::MNeueStoeAntwort abgelehnt;
    ASSERT_TRUE(fpumpe.neueStoerung(ohne, abgelehnt));
    EXPECT_FALSE(abgelehnt.errmsg().empty());
    // A refused fault is answered with the id -1, which cannot be mistaken for a row, since the
    // ids given out are above 0.
    EXPECT_EQ(abgelehnt.dbid(), -1);
    EXPECT_EQ(gib_alle_stoerungen().size(), im_speicher);
    // The one extra row is the fault accepted at the start; the refused one has added none.
    EXPECT_EQ(anzahl_stoerungen(), vorher + 1);
}

// Document lists beyond the bounds are refused before anything is written:
// a new fault gets no row, a stored one keeps its documents.
TEST_P(DataPumpStoerungen, DokumentlisteUeberDenGrenzenAbgelehnt)
{
    const auto n = netz("N1");
    CStoerung* st = stoerung(n, QStringLiteral("DOK1"));
    const int id = st->gib_iddatenbank();
    // Builds a list of distinct names and uses it for both halves of the pair. The prefix adds to
    // the length: dokumente(3, 10) gives D0_, D1_ and D2_, each followed by ten x, so 13
    // characters per name.
    const auto dokumente = [](int anzahl, int laenge) {
        QStringList namen;
        for (int i = 0; i < anzahl; ++i)
            namen << QStringLiteral("D%1_").arg(i) + QString(laenge, QLatin1Char('x'));
        return std::make_pair(namen, namen);
    };
    // The rows try an ordinary list, one document too many, a text that is too long and a list of
    // exactly the permitted number. The last row also shows that a full list passes and that the
    // fault can still be written after two refusals.
    const struct {
        int anzahl;
        int laenge;
        bool angenommen;
    } faelle[] = {{3, 10, true}, {MAX_DOKUMENTE_JE_STOERUNG + 1, 1, false}, {2, MAX_DOKUMENTTEXT_LAENGE + 1, false},
                  {MAX_DOKUMENTE_JE_STOERUNG, 1, true}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.anzahl << " " << f.laenge);
        CStoerung geaendert(*st);
        geaendert.setze_dokumente(dokumente(f.anzahl, f.laenge));
        // Marks the documents as loaded, so that they go out with the message.
        geaendert.setze_dokumente_gelesen(true);
        geaendert.setze_iddatenbank(id);
        o2_zevav::MSchreibeStoeAnfrage schreibe;
        setze_stoerung(schreibe, geaendert);
        // Guards the test itself: if the documents were not sent, the refusals expected below
        // could not come from the list.
        ASSERT_TRUE(schreibe.st().fdokumente_gesendet());
        o2_zevav::MSchreibeStoeAntwort a;
        ASSERT_TRUE(fpumpe.SchreibeStoerung(schreibe, a));
        EXPECT_EQ(a.errmsg().empty(), f.angenommen) << a.errmsg();
        // For an accepted list the size is read through st, which shows that the write has brought
        // the documents into memory. It must be the number sent, also when the previous list had
        // another length.
        if (f.angenommen) EXPECT_EQ(st->gib_dokumente().first.size(), f.anzahl);

        // Counted anew in each pass because accepted passes add a row: the first and the last pass
        // add one each, the two in the middle none.
        const size_t vorher = anzahl_stoerungen();
        CStoerung neu(0, 2);
        neu.setze_schluessel(n->schluessel);
        neu.setze_o(CQString("DOK-NEU"));
        neu.setze_ta(CZeitVDN(5, 3, 2024, 6, 7, 8, 0));
        neu.setze_dokumente(dokumente(f.anzahl, f.laenge));
        o2_zevav::MNeueStoeAnfrage anfrage;
        setze_stoerung(anfrage, neu);
        o2_zevav::MNeueStoeAntwort antwort;
        ASSERT_TRUE(fpumpe.neueStoerung(anfrage, antwort));
        EXPECT_EQ(antwort.errmsg().empty(), f.angenommen) << antwort.errmsg();
        EXPECT_EQ(anzahl_stoerungen(), vorher + (f.angenommen ? 1 : 0));
    }
    EXPECT_EQ(wert(id, "nummer"), QStringLiteral("DOK1"));
}

TEST_P(DataPumpStoerungen, VorhandeneStoerungMitNummerImNetz)
{
    const auto n = netz("N1");
    CStoerung* einzige = stoerung(n, QStringLiteral("V1"));
    // This request lives through the whole test and gathers keys on the way: first the network
    // only, then the fault as well. Later blocks copy it and change the copy.
    o2_zevav::MGibVorhStoerAnfrage anfrage;
    anfrage.set_nummer("V1");
    n->schluessel.schreibe_in_nachricht(*anfrage.mutable_nschluessel());
    {
        o2_zevav::MGibVorhStoerAntwort antwort;
        ASSERT_TRUE(fpumpe.gib_vorhandene_stoerung(anfrage, antwort));
        ASSERT_TRUE(antwort.has_stoer());
        EXPECT_EQ(antwort.stoer().st().fiddatenbank(), einzige->gib_iddatenbank());
    }
    // Naming that fault itself: no other one.
    einzige->schluessel().schreibe_in_nachricht(*anfrage.mutable_sschluessel());
    {
        o2_zevav::MGibVorhStoerAntwort antwort;
        ASSERT_TRUE(fpumpe.gib_vorhandene_stoerung(anfrage, antwort));
        EXPECT_FALSE(antwort.has_stoer());
    }
    // Renamed through a save: found under the new number only.
    CStoerung umbenannt(*einzige);
    umbenannt.setze_o(CQString("V2"));
    umbenannt.setze_iddatenbank(einzige->gib_iddatenbank());
    o2_zevav::MSchreibeStoeAnfrage schreibe;
    setze_stoerung(schreibe, umbenannt);
    schreibe.set_unlock(true);
    o2_zevav::MSchreibeStoeAntwort geschrieben;
    // The rename goes through the pump on purpose, as the search has to follow the number that a
    // save has put into the record.
    ASSERT_TRUE(fpumpe.SchreibeStoerung(schreibe, geschrieben));
    ASSERT_EQ(geschrieben.errmsg(), "");
    for (const char* nummer : {"V1", "V2"}) {
        o2_zevav::MGibVorhStoerAnfrage a = anfrage;
        // The copied request still names the fault itself. Without clearing that key the fault
        // would be left out of the search, and V2 would find nothing either.
        a.clear_sschluessel();
        a.set_nummer(nummer);
        o2_zevav::MGibVorhStoerAntwort antwort;
        ASSERT_TRUE(fpumpe.gib_vorhandene_stoerung(a, antwort));
        EXPECT_EQ(antwort.has_stoer(), std::string(nummer) == "V2") << nummer;
    }

    // Unknown network or fault key: empty.
    CSchluessel anderes = n->schluessel;
    anderes.netz_nr = CQString("N9");
    // The first pass puts N9 into the network key and the second into the fault key, while the
    // other key stays as set above. An unknown key is no error: the call returns true and the
    // reply simply has no fault.
    for (bool netz_fehlt : {true, false}) {
        o2_zevav::MGibVorhStoerAnfrage a = anfrage;
        if (netz_fehlt)
            anderes.schreibe_in_nachricht(*a.mutable_nschluessel());
        else
            anderes.schreibe_in_nachricht(*a.mutable_sschluessel());
        o2_zevav::MGibVorhStoerAntwort antwort;
        ASSERT_TRUE(fpumpe.gib_vorhandene_stoerung(a, antwort));
        EXPECT_FALSE(antwort.has_stoer());
    }
}

TEST_P(DataPumpStoerungen, VerknuepfenMitDemNetzDesSchluessels)
{
    const auto n1 = netz("N1");
    const auto n2 = netz("N2");
    CStoerung* st = stoerung(n1, QStringLiteral("K1"));
    o2_zevav::MVerknuepfeStoeAnfrage anfrage;
    // The fault is named by its own key and the target network by a second one; no database id is
    // involved.
    st->schluessel().schreibe_in_nachricht(*anfrage.mutable_sschluessel());
    n2->schluessel.schreibe_in_nachricht(*anfrage.mutable_nschluessel());
    o2_zevav::MVerknuepfeStoeAntwort antwort;
    ASSERT_TRUE(fpumpe.verknuepfe_stoerung_mit_gg(anfrage, antwort));
    // The link is checked in memory: the fault was created in N1 and must now point at the very
    // record of N2.
    EXPECT_EQ(st->gib_gg(), n2);
    EXPECT_FALSE(antwort.has_errmsg());

    // Changing the network number to X7 makes a key that belongs to no fault. The request then
    // asks for N1, so a fault that was found by mistake would show by leaving N2.
    CSchluessel fremd = st->schluessel();
    fremd.netz_nr = CQString("X7");
    fremd.schreibe_in_nachricht(*anfrage.mutable_sschluessel());
    n1->schluessel.schreibe_in_nachricht(*anfrage.mutable_nschluessel());
    ASSERT_TRUE(fpumpe.verknuepfe_stoerung_mit_gg(anfrage, antwort));
    EXPECT_EQ(st->gib_gg(), n2);
}

TEST_P(DataPumpStoerungen, LoeschenUndVersorgungsunterbrechungenNeuLesen)
{
    const auto n = netz("N1");
    // The last argument gives the fault two supply steps, the number expected after the read
    // below.
    CStoerung* st = stoerung(n, QStringLiteral("D1"), 2);
    const int id = st->gib_iddatenbank();

    o2_zevav::MReadVUAnfrage vu;
    vu.set_dbid(id);
    o2_zevav::MReadVUAntwort vu_antwort;
    ASSERT_TRUE(fpumpe.readVU(vu, vu_antwort));
    EXPECT_FALSE(vu_antwort.has_errmsg());
    // The reply carries no steps, only a possible error. What was read lands in the fault in
    // memory, so the result has to be looked up through st.
    EXPECT_EQ(st->gib_versorgungsstufen().size(), 2u);
    vu.set_dbid(id + 5);
    ASSERT_TRUE(fpumpe.readVU(vu, vu_antwort));
    EXPECT_EQ(vu_antwort.errmsg(), QStringLiteral("CDataPump::readVU(): Störung dbid = %1nicht gefunden")
                                       .arg(id + 5)
                                       .toStdString());

    o2_zevav::MLoescheStoerungAnfrage loesche;
    loesche.set_dbid(0);
    o2_zevav::MLoescheStoerungAntwort ohne_id;
    ASSERT_TRUE(fpumpe.loescheStoerung(loesche, ohne_id));
    // The id 0 is refused with the same form of text as in the write operations, while the call
    // itself returns true.
    EXPECT_EQ(ohne_id.errmsg(), "CDataPump::loescheStoerung(): Störung dbid = 0nicht gefunden");

    // Locked by another user: stays.
    sperre_fuer(id, "bert");
    loesche.set_dbid(id);
    o2_zevav::MLoescheStoerungAntwort gesperrt;
    ASSERT_TRUE(fpumpe.loescheStoerung(loesche, gesperrt));
    // The refusal must leave the row in place; the same request succeeds below once the lock is
    // gone.
    EXPECT_FALSE(gesperrt.errmsg().empty());
    EXPECT_EQ(wert(id, "nummer"), QStringLiteral("D1"));

    sql(QStringLiteral("UPDATE ux_stoerungen SET sperre=NULL, namelock=NULL WHERE stid=%1").arg(id));
    // From this deletion on the checks use the id alone. The record leaves the memory with the
    // row, so st must no longer be followed.
    o2_zevav::MLoescheStoerungAntwort geloescht;
    ASSERT_TRUE(fpumpe.loescheStoerung(loesche, geloescht));
    EXPECT_FALSE(geloescht.has_errmsg()) << geloescht.errmsg();
    EXPECT_EQ(wert(id, "nummer"), QStringLiteral("-"));
    // The memory follows: the deleted fault is served no more.
    EXPECT_EQ(anzahl_im_speicher(id), 0);
    o2_zevav::CStoerungAnfrage gib;
    gib.set_stid(id);
    o2_zevav::CStoerungAntwort gegeben;
    EXPECT_FALSE(fpumpe.stoerung(gib, gegeben));
    // The reply to an id that is not served stays untouched, so the field still has its default 0.
    EXPECT_EQ(gegeben.stid(), 0);
    o2_zevav::MReadVUAntwort nach_loeschen;
    ASSERT_TRUE(fpumpe.readVU(vu, nach_loeschen));
    EXPECT_TRUE(nach_loeschen.has_errmsg());
}

// An administrator's removal of another user's lock, for each record kind
// the request names: refused for a session that is no administrator by the
// user table (the lock stays), done for one that is.
TEST_P(DataPumpStoerungen, VerwaltungEntferntFremdeSperreJederSatzart)
{
    const auto n = netz("N1");
    // Only the id is needed here, since the locks are set and read directly in the tables and the
    // lock kinds share one id field in the request.
    const int stid = stoerung(n, QStringLiteral("V1"))->gib_iddatenbank();
    const int netzid = n->fiddatenbank;
    const int rid = 77;
    // The structure row is written straight into its table under a freely chosen id. This table
    // keeps the holder of the lock in user_letzte_aenderung and has no part in the helpers used
    // for faults.
    ASSERT_TRUE(sql(QStringLiteral("INSERT INTO ux_struktur (rid,jahr,evunummer,netz_nr,sperre,user_letzte_aenderung) "
                                   "VALUES (%1,2024,'10042','N1','X','bert')")
                        .arg(rid)));
    // Returns the first two columns of the first row, joined by a slash, so one text shows lock
    // and holder together: a null lock and the holder anna give "NULL/anna". An empty text stays
    // empty, and a query without a row gives "-". EXPECT is used because ASSERT cannot stand in a
    // function that returns a value.
    const auto zeile = [](const QString& abfrage) {
        QSqlQuery q(CIDataBase::gib_datenbank()->gib_qsqldatabase());
        EXPECT_TRUE(q.exec(abfrage)) << abfrage.toStdString();
        if (!q.next()) return QStringLiteral("-");
        const auto w = [&](int i) { return q.value(i).isNull() ? QStringLiteral("NULL") : q.value(i).toString(); };
        return w(0) + QLatin1Char('/') + w(1);
    };
    // One row holds everything that differs between the tables: the statement that sets the
    // foreign lock, the query that reads it back and the state expected after the removal.
    struct SFall {
        EEntsperrart art;
        int id;
        QString sperren;
        QString lesen;
        const char* frei;  // lock/user after the removal
    };
    // The kinds end differently. For a fault or a network the lock becomes null and the name of
    // the administrator takes the place of the holder; for a structure the lock becomes an empty
    // text and the user null, which reads "/NULL".
    const SFall faelle[] = {
        {EEntsperrart::stoerung, stid,
         QStringLiteral("UPDATE ux_stoerungen SET sperre='X', namelock='bert' WHERE stid=%1").arg(stid),
         QStringLiteral("SELECT sperre, namelock FROM ux_stoerungen WHERE stid=%1").arg(stid), "NULL/anna"},
        {EEntsperrart::netz, netzid,
         QStringLiteral("UPDATE ux_netze SET sperre='X', namelock='bert' WHERE netzid=%1").arg(netzid),
         QStringLiteral("SELECT sperre, namelock FROM ux_netze WHERE netzid=%1").arg(netzid), "NULL/anna"},
        {EEntsperrart::struktur, rid,
         QStringLiteral("UPDATE ux_struktur SET sperre='X', user_letzte_aenderung='bert' WHERE rid=%1").arg(rid),
         QStringLiteral("SELECT sperre, user_letzte_aenderung FROM ux_struktur WHERE rid=%1").arg(rid), "/NULL"},
    };
    // Switches the user administration on for the rest of the test. The destructor switches it off
    // again even when a failed ASSERT leaves the test early, so the setting cannot reach the tests
    // that follow.
    struct SMitBenutzerverwaltung {
        SMitBenutzerverwaltung() { setze_mit_benutzerverwaltung(true); }
        ~SMitBenutzerverwaltung() { setze_mit_benutzerverwaltung(false); }
    } bv;
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(int(fall.art));
        ASSERT_TRUE(sql(fall.sperren));
        o2_zevav::MLockStoerungAnfrage anfrage;
        anfrage.set_dbid(fall.id);
        anfrage.set_verwaltung(true);
        // The kind decides which table the id belongs to. Together with the administration flag it
        // turns an ordinary release, which is refused for a foreign lock, into a removal.
        anfrage.set_sperrart(int(fall.art));

        // The refused attempt has to come first, as it leaves the lock in place for the removal
        // that follows with the same request.
        frecht = 3;
        o2_zevav::MLoescheLockStoerungAntwort abgelehnt;
        ASSERT_TRUE(fpumpe.loescheLockStoerung(anfrage, abgelehnt));
        EXPECT_EQ(abgelehnt.errmsg(), "Funktion nur für Administratoren verfügbar.");
        EXPECT_EQ(zeile(fall.lesen), QStringLiteral("X/bert"));

        // The right 5 also stays in force after the loop, so the refusals at the end of the test
        // do not come from a missing right.
        frecht = 5;
        o2_zevav::MLoescheLockStoerungAntwort entfernt;
        ASSERT_TRUE(fpumpe.loescheLockStoerung(anfrage, entfernt));
        EXPECT_EQ(entfernt.errmsg(), "");
        EXPECT_EQ(zeile(fall.lesen), QString::fromUtf8(fall.frei));
    }

    // A kind the server does not know, or a negative id, removes nothing.
    ASSERT_TRUE(sql(faelle[1].sperren));
    // Each pair has one wrong half: the unknown kind 9 with the id of a real network, then the
    // kind of networks with the id -1. Both must be answered with a text and leave the lock set
    // just above.
    for (const auto& [art, id] : {std::pair<int, int>{9, netzid}, {int(EEntsperrart::netz), -1}}) {
        o2_zevav::MLockStoerungAnfrage anfrage;
        anfrage.set_dbid(id);
        anfrage.set_verwaltung(true);
        anfrage.set_sperrart(art);
        o2_zevav::MLoescheLockStoerungAntwort nichts;
        ASSERT_TRUE(fpumpe.loescheLockStoerung(anfrage, nichts));
        EXPECT_FALSE(nichts.errmsg().empty()) << art;
    }
    EXPECT_EQ(zeile(faelle[1].lesen), QStringLiteral("X/bert"));
}

// Runs each test of the suite once per database kind, with the kind in the name of the test.
INSTANTIATE_TEST_SUITE_P(Datenbanken, DataPumpStoerungen,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB),
                         orvesta::test::zevav_art_name);

}  // namespace
