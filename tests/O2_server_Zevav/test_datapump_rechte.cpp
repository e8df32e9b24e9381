// The data pump's fault calls as a session of group 3 whose rights rows the
// administration writes into the rights table: what each call answers
// without right, with the read right and with the fault write right on the
// fault's network; a move needs the write right on both networks; a right
// changed in the table counts at the next call; who created and changed a
// fault, and when, is the server's word.
#include "tests/O2_server_Zevav/datapump_testhilfen.h"
#include "tests/users/db/bv_testdatenbank.h"

#include "foundation/einstellungen/anmeldung.h"
#include "foundation/gui/covmisc.h"
#include "users/rechte/caclright.h"

#include <gtest/gtest.h>

#include <QDateTime>

using orvesta::test::CZevavTestDatenbank;

namespace {

class DataPumpRechte : public orvesta::test::CDataPumpTest {
protected:
    DataPumpRechte() : CDataPumpTest("orv_pumpe_recht") {}

    void SetUp() override
    {
        // The base comes first and may skip the test or fail. An ASSERT in it ends just that
        // function, so both states are asked for before the user database is set up.
        CDataPumpTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        fbv = std::make_unique<orvesta::test::CBVTestDatenbank>();
        ASSERT_TRUE(fbv->ist_bereit()) << fbv->gib_fehler().toStdString();
    }
    void TearDown() override
    {
        // The user database goes before the base cleans up, the reverse of the order in SetUp.
        // After a skipped SetUp the pointer is null, and reset does nothing.
        fbv.reset();
        CDataPumpTest::TearDown();
    }

    // From here on the calls come from a user of group 3 without a global
    // right.
    static void als_gruppe_3()
    {
        // The source is a function, so the new rights take effect with the calls that follow. The
        // tests store their networks and faults before this switch, under the rights of the base
        // fixture.
        setze_sitzungsrechte_quelle([] { return SSitzungsrechte{3, ACL_KEIN}; });
    }
    // The group's row on the network as the administration writes it; no
    // letter: no row.
    void recht(int netz_id, const char* kennung)
    {
        // Deleting first keeps one row per group and network at most, whatever the test wrote
        // before. A null kennung stops after the delete and thus takes the right away.
        ASSERT_TRUE(fbv->sql(QStringLiteral("DELETE FROM ux_rechte WHERE gruppen_id=3 AND netz_id=%1").arg(netz_id)));
        if (kennung) {
            ASSERT_TRUE(fbv->sql(QStringLiteral("INSERT INTO ux_rechte (gruppen_id, netz_id, typ, recht) "
                                                "VALUES (3, %1, 0, '%2')")
                                     .arg(netz_id)
                                     .arg(QLatin1String(kennung))));
        }
    }

    o2_zevav::MLeseEineStoerungAntwort lese(int id)
    {
        o2_zevav::MLeseEineStoerungAnfrage anfrage;
        anfrage.set_dbid(id);
        o2_zevav::MLeseEineStoerungAntwort antwort;
        // The call's result goes into fantwort because the function hands back the message. It
        // belongs to the latest call of lese.
        fantwort = fpumpe.LeseEineStoerung(anfrage, antwort);
        return antwort;
    }
    // Returns whether the call itself worked and puts the refusal text into fehler. A refused move
    // is true with a text, a permitted one true with an empty text.
    bool verknuepfe(const CStoerung& st, const CNetzZeiger& ziel, std::string& fehler)
    {
        o2_zevav::MVerknuepfeStoeAnfrage anfrage;
        st.schluessel().schreibe_in_nachricht(*anfrage.mutable_sschluessel());
        ziel->schluessel.schreibe_in_nachricht(*anfrage.mutable_nschluessel());
        o2_zevav::MVerknuepfeStoeAntwort antwort;
        const bool ja = fpumpe.verknuepfe_stoerung_mit_gg(anfrage, antwort);
        fehler = antwort.errmsg();
        return ja;
    }
    // The second import step for the row id with the fault's data under
    // the network.
    std::string importiere(int id, const CStoerung& st, const CGGDatensatzBasis& netz)
    {
        o2_zevav::MImportXMLStoerAnfrage anfrage;
        anfrage.set_dbid(id);
        setze_stoerung(*anfrage.mutable_stoer(), st);
        basis_in_message(netz, *anfrage.mutable_ggb());
        o2_zevav::MImportXMLStoerAntwort antwort;
        // A refusal comes as text in the answer, so the call has to be true in either case and the
        // text is what callers check.
        EXPECT_TRUE(fpumpe.importXMLStoer(anfrage, antwort));
        return antwort.errmsg();
    }

    // The fault read afresh from the database and locked by the session.
    void lese_gesperrt(int id, o2_zevav::MLeseEineStoerungAntwort& gelesen)
    {
        leere_stoerungsliste();
        o2_zevav::MLeseEineStoerungAnfrage lesen;
        lesen.set_dbid(id);
        lesen.set_setlock(true);
        // Failed checks leave just this helper; callers wrap it in ASSERT_NO_FATAL_FAILURE so that
        // the test stops too.
        ASSERT_TRUE(fpumpe.LeseEineStoerung(lesen, gelesen));
        ASSERT_TRUE(gelesen.ok()) << gelesen.errmsg();
    }

    static QDateTime zeitwert(int id, const char* spalte)
    {
        QSqlQuery q(CIDataBase::gib_datenbank()->gib_qsqldatabase());
        EXPECT_TRUE(q.exec(
            QStringLiteral("SELECT %1 FROM ux_stoerungen WHERE stid=%2").arg(QLatin1String(spalte)).arg(id)));
        return q.next() ? CIDataBase::gib_sql_datetime(q.value(0)) : QDateTime();
    }

    std::unique_ptr<orvesta::test::CBVTestDatenbank> fbv;
    bool fantwort = false;
};

TEST_P(DataPumpRechte, JederAufrufPrueftDasRechtAufDemNetzDerStoerung)
{
    const auto n = netz("N1");
    const int id = stoerung(n, QStringLiteral("R1"))->gib_iddatenbank();
    als_gruppe_3();

    // The rights letters and what they open: without a row nothing, R and N read, S reads and
    // writes. The rest of the loop derives its expectations from these two flags.
    const struct {
        const char* kennung;
        bool lesen;
        bool schreiben;
    } faelle[] = {{nullptr, false, false}, {"R", true, false}, {"N", true, false}, {"S", true, true}};
    for (const auto& f : faelle) {
        const std::string fall = f.kennung ? f.kennung : "kein Recht";
        // Changed in the table between two calls of the same session.
        recht(n->fiddatenbank, f.kennung);
        // Each case starts with a free lock and an empty verursacher, so a value found below was
        // written in that same round.
        sql(QStringLiteral("UPDATE ux_stoerungen SET sperre=NULL, namelock=NULL, verursacher=NULL WHERE stid=%1")
                .arg(id));

        const o2_zevav::MLeseEineStoerungAntwort gelesen = lese(id);
        EXPECT_EQ(fantwort, f.lesen) << fall;
        EXPECT_EQ(gelesen.ok(), f.lesen) << fall;
        EXPECT_EQ(gelesen.has_stoer(), f.lesen) << fall;
        EXPECT_EQ(gelesen.has_netz(), f.lesen) << fall;
        // The client is told of the write right in this flag. Without the read right the answer
        // has no fault, and the default message gives false.
        EXPECT_EQ(gelesen.stoer().st().fschreibrechte(), f.schreiben) << fall;

        // The lock is a write.
        o2_zevav::MLockStoerungAnfrage sperre;
        sperre.set_dbid(id);
        o2_zevav::MLockStoerungAntwort gesperrt;
        ASSERT_TRUE(fpumpe.lockStoerung(sperre, gesperrt));
        // The read right alone is not enough: for R the answer has an error text and sperre stays
        // NULL, for S the row gets X.
        EXPECT_EQ(gesperrt.errmsg().empty(), f.schreiben) << fall;
        EXPECT_EQ(wert(id, "sperre"), f.schreiben ? QStringLiteral("X") : QStringLiteral("NULL")) << fall;

        o2_zevav::CStoerungAnfrage frage;
        frage.set_stid(id);
        o2_zevav::CStoerungAntwort gegeben;
        // This call returns false without the read right, while gib_vorhandene_stoerung below
        // returns true and leaves the fault out.
        EXPECT_EQ(fpumpe.stoerung(frage, gegeben), f.lesen) << fall;
        EXPECT_EQ(gegeben.has_st(), f.lesen) << fall;

        o2_zevav::MGibVorhStoerAnfrage vorhanden;
        vorhanden.set_nummer("R1");
        n->schluessel.schreibe_in_nachricht(*vorhanden.mutable_nschluessel());
        o2_zevav::MGibVorhStoerAntwort gefunden;
        ASSERT_TRUE(fpumpe.gib_vorhandene_stoerung(vorhanden, gefunden));
        EXPECT_EQ(gefunden.has_stoer(), f.lesen) << fall;

        o2_zevav::MSchreibeStoeAnfrage schreibe;
        // The record is taken from the server's own list, whatever the group's right. So a
        // complete write request can be sent even in the case in which the group may not read the
        // fault.
        const CStoerung* im_speicher = fpumpe.finde_stoerung(id);
        ASSERT_TRUE(im_speicher);
        setze_stoerung(schreibe, *im_speicher);
        schreibe.mutable_st()->set_fverursacher("geaendert");
        schreibe.set_stiddb(id);
        schreibe.set_unlock(true);
        o2_zevav::MSchreibeStoeAntwort geschrieben;
        // The call is true for each case; a refusal shows in errmsg. The value in the row is
        // checked as well, so a message without effect, or an effect without message, would be
        // found.
        ASSERT_TRUE(fpumpe.SchreibeStoerung(schreibe, geschrieben));
        EXPECT_EQ(geschrieben.errmsg().empty(), f.schreiben) << fall << " " << geschrieben.errmsg();
        EXPECT_EQ(wert(id, "verursacher"), f.schreiben ? QStringLiteral("geaendert") : QStringLiteral("NULL"))
            << fall;
    }
}

TEST_P(DataPumpRechte, VerschiebenBrauchtDasSchreibrechtAufBeidenNetzen)
{
    const auto n1 = netz("N1");
    const auto n2 = netz("N2");
    CStoerung* st = stoerung(n1, QStringLiteral("V1"));
    const int id = st->gib_iddatenbank();
    als_gruppe_3();

    // One side with S is not enough: the pairs leave out the right on the source or on the target
    // in turn. The permitted pair stands last.
    const struct {
        const char* von;
        const char* nach;
        bool erlaubt;
    } faelle[] = {{"S", nullptr, false}, {"S", "R", false}, {"R", "S", false}, {nullptr, "S", false},
                  {"S", "S", true}};
    for (const auto& f : faelle) {
        const std::string fall = std::string(f.von ? f.von : "-") + "/" + (f.nach ? f.nach : "-");
        recht(n1->fiddatenbank, f.von);
        recht(n2->fiddatenbank, f.nach);
        st->setze_gg(n1);
        std::string fehler;
        ASSERT_TRUE(verknuepfe(*st, n2, fehler));
        EXPECT_EQ(fehler.empty(), f.erlaubt) << fall;
        EXPECT_EQ(st->gib_gg(), f.erlaubt ? n2 : n1) << fall;

        // The import's second step on the row stored under N1, naming N2.
        sql(QStringLiteral("UPDATE ux_stoerungen SET sperre=NULL, namelock=NULL, netzid=%1, verursacher=NULL "
                           "WHERE stid=%2")
                .arg(n1->fiddatenbank)
                .arg(id));
        // The import brings its own fault record with the key of N2, while the row with this id
        // lies under N1. Source and target are thus both known, and the same two rights are needed
        // as for the link call.
        CStoerung neu(0, 2);
        neu.setze_schluessel(n2->schluessel);
        neu.setze_o(CQString("V1"));
        neu.setze_verursacher(CQString("importiert"));
        fehler = importiere(id, neu, *n2);
        EXPECT_EQ(fehler.empty(), f.erlaubt) << fall << " " << fehler;
        // After a permitted import the row carries the id of N2, otherwise still that of N1;
        // verursacher shows whether the rest of the data was written.
        EXPECT_EQ(wert(id, "netzid"), QString::number(f.erlaubt ? n2->fiddatenbank : n1->fiddatenbank)) << fall;
        EXPECT_EQ(wert(id, "verursacher"), f.erlaubt ? QStringLiteral("importiert") : QStringLiteral("NULL"))
            << fall;
    }
    // A row that is not there is not written.
    CStoerung neu(0, 2);
    neu.setze_schluessel(n1->schluessel);
    neu.setze_o(CQString("V9"));
    // id + 70 names no row. The answer is an error text, and no row is made: wert returns "-" for
    // a missing row, not "NULL".
    EXPECT_FALSE(importiere(id + 70, neu, *n1).empty());
    EXPECT_EQ(wert(id + 70, "nummer"), QStringLiteral("-"));
}

// A delete is refused without the fault write right, and for a completed
// fault without the network right, whatever the desktop checked.
TEST_P(DataPumpRechte, LoeschenPrueftSchreibrechtUndAbschluss)
{
    const auto n = netz("N1");
    CStoerung* st = stoerung(n, QStringLiteral("L1"));
    const int id = st->gib_iddatenbank();
    als_gruppe_3();
    // The case that deletes comes last because the others need the fault. With S and a completed
    // fault the write right is there and the delete is refused nevertheless.
    const struct {
        const char* kennung;
        bool abgeschlossen;
        bool geloescht;
    } faelle[] = {{nullptr, false, false}, {"R", false, false}, {"N", false, false}, {"S", true, false},
                  {"S", false, true}};
    for (const auto& f : faelle) {
        const std::string fall = std::string(f.kennung ? f.kennung : "-") + (f.abgeschlossen ? " abgeschlossen" : "");
        recht(n->fiddatenbank, f.kennung);
        CStoerung* im_speicher = fpumpe.finde_stoerung(id);
        ASSERT_TRUE(im_speicher) << fall;
        // The closed state is set on the record in memory, not in the row; the check has to see it
        // there.
        im_speicher->setze_closed(f.abgeschlossen);
        o2_zevav::MLoescheStoerungAnfrage anfrage;
        anfrage.set_dbid(id);
        // Without the lock mechanism a lock cannot be the reason for a refusal; what is left is
        // the right or the closed state.
        anfrage.set_mitlockmechanismus(false);
        o2_zevav::MLoescheStoerungAntwort antwort;
        ASSERT_TRUE(fpumpe.loescheStoerung(anfrage, antwort));
        EXPECT_EQ(antwort.errmsg().empty(), f.geloescht) << fall << " " << antwort.errmsg();
        EXPECT_EQ(wert(id, "nummer"), f.geloescht ? QStringLiteral("-") : QStringLiteral("L1")) << fall;
    }
}

// What a request says of creator, editor, lock holder and times counts for
// nothing: the session's user and the server's clock are written.
TEST_P(DataPumpRechte, ErstellerBearbeiterUndZeitenSindDieDesServers)
{
    const auto n = netz("N1");
    // Two seconds of room on both sides, for a column may keep whole seconds: 10:00:05.7 stored as
    // 10:00:05 would otherwise lie before the start of the test.
    const QDateTime vorher = QDateTime::currentDateTime().addSecs(-2);
    // Lies years outside the window that ist_jetzt accepts, so a time taken over from the request
    // is noticed.
    const CZeitVDN frueher(1, 1, 2001, 1, 2, 3, 0);
    const auto faelsche = [&](CStoerung& s) {
        s.setze_userersteaenderung(CQString("mallory"));
        s.setze_zeitersteaenderung(frueher);
        s.setze_userletzteaenderung(CQString("bert"));
        s.setze_zeitletzteaenderung(frueher);
    };
    const auto ist_jetzt = [&](int id, const char* spalte) {
        const QDateTime z = zeitwert(id, spalte);
        return z.isValid() && z >= vorher && z <= QDateTime::currentDateTime().addSecs(2);
    };

    // New, by the desktop and by the import's first step.
    int id = -1;
    {
        CStoerung neu(0, 2);
        neu.setze_schluessel(n->schluessel);
        neu.setze_o(CQString("Z1"));
        faelsche(neu);
        o2_zevav::MNeueStoeAnfrage anfrage;
        setze_stoerung(anfrage, neu);
        o2_zevav::MNeueStoeAntwort antwort;
        ASSERT_TRUE(fpumpe.neueStoerung(anfrage, antwort));
        ASSERT_TRUE(antwort.errmsg().empty()) << antwort.errmsg();
        id = antwort.dbid();
        o2_zevav::MImportXMLInitStoerAnfrage erster;
        // The same record with its false details serves the import too. It gets the number Z2,
        // because Z1 is already stored under this network.
        neu.setze_o(CQString("Z2"));
        setze_stoerung(*erster.mutable_stoer(), neu);
        o2_zevav::MImportXMLInitStoerAntwort importiert;
        ASSERT_TRUE(fpumpe.importXMLInitStoer(erster, importiert));
        ASSERT_TRUE(importiert.errmsg().empty()) << importiert.errmsg();
        for (int neue_id : {id, importiert.dbid()}) {
            EXPECT_EQ(wert(neue_id, "crenam"), QStringLiteral("anna")) << neue_id;
            EXPECT_EQ(wert(neue_id, "namelock"), QStringLiteral("anna")) << neue_id;
            EXPECT_TRUE(ist_jetzt(neue_id, "credat")) << wert(neue_id, "credat").toStdString();
            EXPECT_TRUE(ist_jetzt(neue_id, "aenderung")) << wert(neue_id, "aenderung").toStdString();
        }

        // The import's second step keeps the stored creator.
        sql(QStringLiteral("UPDATE ux_stoerungen SET crenam='carla', sperre=NULL WHERE stid=%1")
                .arg(importiert.dbid()));
        // carla has just been written as creator. She is neither the session's user nor named in
        // the request, so finding her again proves that the stored value was kept.
        neu.setze_verursacher(CQString("zweiter Schritt"));
        EXPECT_EQ(importiere(importiert.dbid(), neu, *n), "");
        EXPECT_EQ(wert(importiert.dbid(), "verursacher"), QStringLiteral("zweiter Schritt"));
        EXPECT_EQ(wert(importiert.dbid(), "crenam"), QStringLiteral("carla"));
        EXPECT_EQ(wert(importiert.dbid(), "namelock"), QStringLiteral("anna"));
        EXPECT_TRUE(ist_jetzt(importiert.dbid(), "aenderung"));
    }

    // A save, with and without the structure update, by the lock holder.
    sql(QStringLiteral("UPDATE ux_stoerungen SET crenam='carla', credat=NULL WHERE stid=%1").arg(id));
    o2_zevav::MLeseEineStoerungAntwort gelesen;
    ASSERT_NO_FATAL_FAILURE(lese_gesperrt(id, gelesen));
    EXPECT_EQ(wert(id, "namelock"), QStringLiteral("anna"));
    for (bool strukturupdate : {true, false}) {
        o2_zevav::MSchreibeStoeAnfrage anfrage;
        *anfrage.mutable_b() = gelesen.stoer().b();
        *anfrage.mutable_st() = gelesen.stoer().st();
        anfrage.mutable_st()->set_fuserersteaenderung("mallory");
        anfrage.mutable_st()->set_fuserletzteaenderung("bert");
        frueher.schreibe_message(*anfrage.mutable_st()->mutable_fzeitersteaenderung());
        frueher.schreibe_message(*anfrage.mutable_st()->mutable_fzeitletzteaenderung());
        anfrage.set_strukturupdate(strukturupdate);
        anfrage.set_stiddb(id);
        // The lock is kept, so that the second pass can save again without reading anew.
        anfrage.set_unlock(false);
        o2_zevav::MSchreibeStoeAntwort antwort;
        ASSERT_TRUE(fpumpe.SchreibeStoerung(anfrage, antwort));
        EXPECT_EQ(antwort.errmsg(), "") << strukturupdate;
        EXPECT_EQ(wert(id, "sperre"), QStringLiteral("X")) << strukturupdate;
        EXPECT_EQ(wert(id, "namelock"), QStringLiteral("anna")) << strukturupdate;
        EXPECT_EQ(wert(id, "crenam"), QStringLiteral("carla")) << strukturupdate;
        // An empty creation time stays empty: the save fills it neither from the request nor from
        // the clock, while aenderung moves to now.
        EXPECT_EQ(wert(id, "credat"), QStringLiteral("NULL")) << strukturupdate;
        EXPECT_TRUE(ist_jetzt(id, "aenderung")) << strukturupdate << " " << wert(id, "aenderung").toStdString();
    }
}

// A save whose message names another network (key and network id) keeps
// the fault where it is stored: only the link call moves it, with its rights.
TEST_P(DataPumpRechte, SpeichernVerschiebtDieStoerungNicht)
{
    const auto n1 = netz("N1");
    const auto n2 = netz("N2");
    int id = -1;
    {
        CStoerung neu(0, 2);
        neu.setze_schluessel(n1->schluessel);
        neu.setze_o(CQString("S1"));
        o2_zevav::MNeueStoeAnfrage anfrage;
        setze_stoerung(anfrage, neu);
        o2_zevav::MNeueStoeAntwort antwort;
        ASSERT_TRUE(fpumpe.neueStoerung(anfrage, antwort));
        ASSERT_TRUE(antwort.errmsg().empty()) << antwort.errmsg();
        id = antwort.dbid();
    }
    const QString netzid = wert(id, "netzid");
    o2_zevav::MLeseEineStoerungAntwort gelesen;
    ASSERT_NO_FATAL_FAILURE(lese_gesperrt(id, gelesen));

    o2_zevav::MSchreibeStoeAnfrage anfrage;
    *anfrage.mutable_b() = gelesen.stoer().b();
    *anfrage.mutable_st() = gelesen.stoer().st();
    // Key and network id both point to N2, so neither of the two may be used as the place to
    // store.
    n2->schluessel.schreibe_in_nachricht(*anfrage.mutable_b()->mutable_fschluessel());
    anfrage.mutable_b()->set_netzid(n2->gib_iddatenbank());
    // A real change beside the false network shows that the save was carried out and not just
    // refused.
    anfrage.mutable_st()->set_fverursacher("gespeichert");
    anfrage.set_stiddb(id);
    o2_zevav::MSchreibeStoeAntwort antwort;
    ASSERT_TRUE(fpumpe.SchreibeStoerung(anfrage, antwort));
    EXPECT_EQ(antwort.errmsg(), "");
    EXPECT_EQ(wert(id, "verursacher"), QStringLiteral("gespeichert"));
    EXPECT_EQ(wert(id, "netzid"), netzid);
    EXPECT_EQ(wert(id, "netz_nr"), n1->schluessel.netz_nr);
    EXPECT_EQ(wert(id, "evunummer"), n1->schluessel.evunummer);
}

// A save whose key names another operator with the same network number:
// refused without the write right on the stored network; with it the fault
// keeps its stored operator, also when the user may write faults of the
// other operator's network.
TEST_P(DataPumpRechte, SpeichernWechseltDenNetzbetreiberNicht)
{
    const auto n1 = netz("N1");
    // The same key as that of N1 except for the operator: the two differ in evunummer alone, 10042
    // against 20001.
    CSchluessel anderer = schluessel("N1");
    anderer.evunummer = CQString("20001");
    const auto fremd = CGGDatensaetze::neuesNetz(anderer);
    ASSERT_EQ(CImport::schreibeNeuesNetz(fremd, false), CQString());
    const int id = stoerung(n1, QStringLiteral("B1"))->gib_iddatenbank();
    als_gruppe_3();
    // The right on the other operator's network stays for the whole loop. A check against the
    // network named in the request would therefore pass in each case, and the refusals for no row
    // and for R show that the stored network decides.
    recht(fremd->fiddatenbank, "S");

    const struct {
        const char* recht;
        bool geschrieben;
    } faelle[] = {{nullptr, false}, {"R", false}, {"S", true}};
    for (const auto& f : faelle) {
        const std::string fall = f.recht ? f.recht : "-";
        recht(n1->fiddatenbank, f.recht);
        o2_zevav::MLockStoerungAnfrage sperre;
        sperre.set_dbid(id);
        o2_zevav::MLockStoerungAntwort gesperrt;
        ASSERT_TRUE(fpumpe.lockStoerung(sperre, gesperrt));
        const CStoerung* im_speicher = fpumpe.finde_stoerung(id);
        ASSERT_TRUE(im_speicher);
        o2_zevav::MSchreibeStoeAnfrage anfrage;
        setze_stoerung(anfrage, *im_speicher);
        // The key is copied and changed for the message alone; the record in memory keeps 10042,
        // which the last check of the loop relies on.
        CSchluessel k = im_speicher->gib_schluessel();
        k.evunummer = CQString("20001");
        k.schreibe_in_nachricht(*anfrage.mutable_b()->mutable_fschluessel());
        anfrage.mutable_st()->set_fverursacher("verschoben");
        anfrage.set_stiddb(id);
        anfrage.set_unlock(true);
        o2_zevav::MSchreibeStoeAntwort antwort;
        ASSERT_TRUE(fpumpe.SchreibeStoerung(anfrage, antwort));
        EXPECT_EQ(antwort.errmsg().empty(), f.geschrieben) << fall << " " << antwort.errmsg();
        EXPECT_EQ(wert(id, "verursacher"), f.geschrieben ? QStringLiteral("verschoben") : QStringLiteral("NULL"))
            << fall;
        EXPECT_EQ(wert(id, "evunummer"), QStringLiteral("10042")) << fall;
        EXPECT_EQ(wert(id, "netzid"), QString::number(n1->fiddatenbank)) << fall;
        EXPECT_EQ(fpumpe.finde_stoerung(id)->gib_schluessel().evunummer, CQString("10042")) << fall;
    }
}

// The use in the Q-element (stored in customer version 1) is changed only by
// an administrator; another user's save keeps the stored flag, whatever the
// request says.
TEST_P(DataPumpRechte, NurAdministratorAendertQElementVerwendung)
{
    const unsigned kunde = gib_ovmisc_kundenversion();
    setze_kundenversion(1);
    // Puts the customer version back and switches the user administration off when the test ends.
    // As a destructor does this, it also happens when an ASSERT leaves the test early.
    struct SZurueck {
        unsigned k;
        SZurueck(unsigned kunde) : k(kunde) { setze_mit_benutzerverwaltung(true); }
        ~SZurueck()
        {
            setze_kundenversion(k);
            setze_mit_benutzerverwaltung(false);
        }
    } zurueck{kunde};
    const auto n1 = netz("N1");
    const int id = stoerung(n1, QStringLiteral("Q1"))->gib_iddatenbank();
    recht(n1->fiddatenbank, "S");
    // The user without a global right comes first: his save leaves the flag true, which the check
    // in the next round needs. Level 5 counts as administrator and clears it.
    const struct {
        int stufe;
        bool gespeichert;
    } faelle[] = {{ACL_KEIN, true}, {5, false}};
    for (const auto& f : faelle) {
        // stufe is copied into the function, because f ends with the round and the rights source
        // may be asked later.
        setze_sitzungsrechte_quelle([stufe = f.stufe] { return SSitzungsrechte{3, stufe}; });
        o2_zevav::MLockStoerungAnfrage sperre;
        sperre.set_dbid(id);
        o2_zevav::MLockStoerungAntwort gesperrt;
        ASSERT_TRUE(fpumpe.lockStoerung(sperre, gesperrt));
        const CStoerung* im_speicher = fpumpe.finde_stoerung(id);
        ASSERT_TRUE(im_speicher);
        ASSERT_TRUE(im_speicher->ist_hg_verwendet()) << f.stufe;
        o2_zevav::MSchreibeStoeAnfrage anfrage;
        setze_stoerung(anfrage, *im_speicher);
        anfrage.mutable_st()->set_fhg_verwendet(false);
        anfrage.set_stiddb(id);
        anfrage.set_unlock(true);
        o2_zevav::MSchreibeStoeAntwort antwort;
        ASSERT_TRUE(fpumpe.SchreibeStoerung(anfrage, antwort));
        // Neither save is refused. For the ordinary user the change of this one flag is dropped
        // without an error text.
        EXPECT_EQ(antwort.errmsg(), "") << f.stufe;
        EXPECT_EQ(fpumpe.finde_stoerung(id)->ist_hg_verwendet(), f.gespeichert) << f.stufe;
        // Checked in memory first; with the list emptied, the next read has to come from the row,
        // so both places are covered.
        leere_stoerungsliste();
        const o2_zevav::MLeseEineStoerungAntwort gelesen = lese(id);
        ASSERT_TRUE(gelesen.ok()) << gelesen.errmsg();
        EXPECT_EQ(gelesen.stoer().st().fhg_verwendet(), f.gespeichert) << f.stufe;
    }
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, DataPumpRechte,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB),
                         orvesta::test::zevav_art_name);

}  // namespace
