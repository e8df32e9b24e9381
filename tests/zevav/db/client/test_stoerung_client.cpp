// The fault operations of the desktop program in client mode: lock, release,
// create, save and delete through the server, and the desktop deletion
// whose delete step the server carries out.
#include "tests/zevav/db/client/lokale_datenbank.h"
#include "tests/zevav/db/client/testdienste.h"

#include "zevav/db/client_registrierung.h"
#include "zevav/db/datenschnittstelle_hooks.h"
#include "zevav/db/stoerung_sperre.h"
#include "zevav/db/stoerung_zugriff.h"
#include "zevav/db/zevav_fassade.h"

#include "zevav/model/cstoerung.h"
#include "zevav/model/registrierung_strom.h"

#include "foundation/core/sessionvars.h"
#include "foundation/steuer/einstellungswerte.h"

#include "o2_ux_zevav.pb.h"

#include <functional>

namespace {

// Gives a record the look of one read from the database. For dbid 7 the text is "S-7", the last
// change was by berta in 2021, and both turn up again in boxes and requests. The write protection
// is off, so a protection found later comes from the call under test. A dbid of -1 stands for a
// record not yet stored.
void fuelle(CStoerung& st, int dbid)
{
    st.setze_o(CQString("S-%1").arg(dbid));
    st.setze_iddatenbank(dbid);
    st.setze_userletzteaenderung(CQString("berta"));
    st.setze_zeitletzteaenderung(CZeitVDN(2021));
    st.setze_schreibschutz(false);
}

// The errmsg is set even for the default text, so the answer carries an empty text explicitly.
// fehler must not be null, because a string is built from it.
o2_zevav::MLockStoerungAntwort sperrantwort(bool gelockt, bool modifiziert, const char* fehler = "")
{
    o2_zevav::MLockStoerungAntwort a;
    a.set_islocked(gelockt);
    a.set_modified(modifiziert);
    a.set_errmsg(fehler);
    return a;
}

using StoerungClient = ClientTest;
using StoerungClientMitDatenbank = ClientMitDatenbank;

// The fixture has an open database of its own; the lock must go to the server nevertheless.
TEST_F(StoerungClientMitDatenbank, SperreGehtZumServerAuchMitEigenerDatenbank)
{
    dienste().antworte("lockStoerung", sperrantwort(true, false, "von berta gesperrt"));
    // Both flags start opposite to the answer, so the checks prove that they were written.
    bool gelockt = false;
    bool modifiziert = true;
    EXPECT_EQ(CImport::lockStoerung(7, gelockt, modifiziert), "von berta gesperrt");
    EXPECT_TRUE(gelockt);
    EXPECT_FALSE(modifiziert);
    EXPECT_EQ(dienste().letzte_anfrage<o2_zevav::MLockStoerungAnfrage>("lockStoerung").dbid(), 7);

    // Without an answer the flags stay as the caller set them.
    dienste().scheitere("lockStoerung");
    // The two rounds start with (false, true) and (true, false). A call that sets fixed values or
    // swaps the flags fails in at least one of them.
    for (bool vorher : {false, true}) {
        gelockt = vorher;
        modifiziert = !vorher;
        EXPECT_EQ(CImport::lockStoerung(8, gelockt, modifiziert), KEINE_ANTWORT_VOM_SERVER);
        EXPECT_EQ(gelockt, vorher);
        EXPECT_EQ(modifiziert, !vorher);
    }
    // One answered call and two failed ones: attempts without an answer are counted too, and none
    // is repeated.
    EXPECT_EQ(dienste().anzahl("lockStoerung"), 3);
}

TEST_F(StoerungClient, SperreUndFreigabeMitDerIdDesDatensatzes)
{
    CStoerung st;
    fuelle(st, 12);
    dienste().antworte("lockStoerung", sperrantwort(false, true));
    bool gelockt = true;
    bool modifiziert = false;
    // This variant takes the record instead of the id; the 12 in the request has to come from it.
    EXPECT_EQ(CImport::o2_client_lockStoerung(st, gelockt, modifiziert), CQString());
    EXPECT_FALSE(gelockt);
    EXPECT_TRUE(modifiziert);
    EXPECT_EQ(dienste().letzte_anfrage<o2_zevav::MLockStoerungAnfrage>("lockStoerung").dbid(), 12);

    o2_zevav::MLoescheLockStoerungAntwort frei;
    frei.set_errmsg("gesperrt von carl");
    dienste().antworte("loescheLockStoerung", frei);
    EXPECT_EQ(CImport::o2_client_loescheLockStoerung(st), "gesperrt von carl");
    // Locking and releasing use the same request type and differ in the method name.
    EXPECT_EQ(dienste().letzte_anfrage<o2_zevav::MLockStoerungAnfrage>("loescheLockStoerung").dbid(), 12);

    // A record never stored is not sent.
    CStoerung neu;
    // With -1 there is no row to lock. The call returns a text of its own, and the count of lock
    // calls stays at the 1 from above.
    fuelle(neu, -1);
    EXPECT_FALSE(CImport::o2_client_lockStoerung(neu, gelockt, modifiziert).isEmpty());
    EXPECT_EQ(dienste().anzahl("lockStoerung"), 1);
}

TEST_F(StoerungClient, AnlegenSpeichernLoeschenGebenDenTextDesServers)
{
    CStoerung st;
    fuelle(st, 42);
    o2_zevav::MNeueStoeAntwort neu;
    neu.set_errmsg("Jahr abgeschlossen");
    dienste().antworte("neueStoerung", neu);
    EXPECT_EQ(CImport::o2_client_neueStoerung(st), "Jahr abgeschlossen");
    const auto n = dienste().letzte_anfrage<o2_zevav::MNeueStoeAnfrage>("neueStoerung");
    EXPECT_EQ(n.b().fo(), "S-42");
    EXPECT_EQ(n.st().fiddatenbank(), 42);
    // A refused creation leaves the id in the record alone.
    EXPECT_EQ(st.gib_iddatenbank(), 42);

    // Stored: the fault takes the server's id.
    o2_zevav::MNeueStoeAntwort gespeichert;
    gespeichert.set_dbid(77);
    dienste().antworte("neueStoerung", gespeichert);
    // An empty text means stored, and now the id changes from 42 to 77.
    EXPECT_EQ(CImport::o2_client_neueStoerung(st), "");
    EXPECT_EQ(st.gib_iddatenbank(), 77);

    // The rounds turn the three arguments round together: false, -1, true and then true, 41,
    // false. Mixed-up flags cannot pass both.
    for (const bool ja : {false, true}) {
        SCOPED_TRACE(ja);
        o2_zevav::MSchreibeStoeAntwort geschrieben;
        // In the first round errmsg is not set at all, which must reach the caller as an empty
        // text.
        if (ja)
            geschrieben.set_errmsg("Keine Schreibberechtigung");
        dienste().antworte("SchreibeStoerung", geschrieben);
        EXPECT_EQ(CImport::o2_client_SchreibeStoerung(st, ja, ja ? 41 : -1, !ja),
                  ja ? CQString("Keine Schreibberechtigung") : CQString());
        const auto s = dienste().letzte_anfrage<o2_zevav::MSchreibeStoeAnfrage>("SchreibeStoerung");
        EXPECT_EQ(s.strukturupdate(), ja);
        EXPECT_EQ(s.stiddb(), ja ? 41 : -1);
        EXPECT_EQ(s.unlock(), !ja);
        // Still "S-42", although the id is 77 by now: fuelle derived the text once and nothing
        // ties it to the id afterwards.
        EXPECT_EQ(s.b().fo(), "S-42");
    }

    o2_zevav::MLoescheStoerungAntwort geloescht;
    geloescht.set_errmsg("loescheStoerung::Störung bereits gelockt");
    dienste().antworte("loescheStoerung", geloescht);
    // The deletion takes id and time of the last change, not the record, so both are checked in
    // the request along with the lock flag.
    EXPECT_EQ(CImport::o2_client_loescheStoerung(42, CZeitVDN(2021), true),
              "loescheStoerung::Störung bereits gelockt");
    const auto l = dienste().letzte_anfrage<o2_zevav::MLoescheStoerungAnfrage>("loescheStoerung");
    EXPECT_EQ(l.dbid(), 42);
    EXPECT_EQ(l.zeitletzteaenderung().fjahr(), 2021);
    EXPECT_TRUE(l.mitlockmechanismus());

    dienste().scheitere("neueStoerung");
    dienste().scheitere("loescheStoerung");
    // Without an answer the text is the fixed one and not the server's earlier refusal.
    EXPECT_EQ(CImport::o2_client_neueStoerung(st), KEINE_ANTWORT_VOM_SERVER);
    EXPECT_EQ(CImport::o2_client_loescheStoerung(42, CZeitVDN(2021), false), KEINE_ANTWORT_VOM_SERVER);
}

TEST_F(StoerungClient, VersorgungsunterbrechungenBeiBedarfVomServer)
{
    registriere_zevav_client();
    registriere_strom_einstellungen();
    // Switched off, the supply interruptions are not read together with the faults, so the
    // function has to fetch them from the server by the fault's id.
    setze_einstellung_wert("/Privat/Einlesen-VU", false);
    CStoerung st;
    fuelle(st, 33);
    o2_zevav::MReadVUAntwort antwort;
    antwort.set_errmsg("keine Stufen");
    dienste().antworte("readVU", antwort);
    EXPECT_EQ(CImport::lese_vu_bei_bedarf(st), "keine Stufen");
    EXPECT_EQ(dienste().letzte_anfrage<o2_zevav::MReadVUAnfrage>("readVU").dbid(), 33);

    // Read with the faults: nothing is asked.
    setze_einstellung_wert("/Privat/Einlesen-VU", true);
    EXPECT_EQ(CImport::lese_vu_bei_bedarf(st), CQString());
    // Still the one call from the first part: with the setting on, the empty text comes without a
    // question to the server.
    EXPECT_EQ(dienste().anzahl("readVU"), 1);
}

// The desktop deletion: the lock through the server, the refusals with
// their boxes, and the delete step carried out by the server while the
// session holds the lock.
TEST_F(StoerungClientMitDatenbank, DesktopLoeschungLoeschtUeberDenServer)
{
    const CQString gelockt_text("loescheStoerung::Störung bereits gelockt");
    const CQString modifiziert_text("loescheStoerung::Störung wurde modifiziert");
    // The name is the record's last editor as set by fuelle; the lock answer prepared here carries
    // no name.
    const QString box_gelockt = QStringLiteral("Die Störung wird bereits BEARBEITET von 'berta' !");
    const QString box_modifiziert = QStringLiteral("Die Störung wurde seit dem letzten Lesen von 'berta' bearbeitet !");
    // A case names the prepared answers and what must follow. A release is expected in exactly the
    // two cases where the lock was obtained and the deletion then failed. A refused lock leaves
    // nothing to release, and neither does a successful deletion.
    const struct {
        const char* fall;
        bool mit_sperrpruefung;
        // A function, because the answers have to be prepared after the reset at the start of the
        // round.
        std::function<void(CTestDienste&)> antworten;
        CQString ergebnis;
        QStringList boxen;
        int loeschungen;
        int freigaben;
    } faelle[] = {
        {"gelockt", true, [](CTestDienste& d) { d.antworte("lockStoerung", sperrantwort(true, false)); },
         gelockt_text, {box_gelockt}, 0, 0},
        {"modifiziert", true, [](CTestDienste& d) { d.antworte("lockStoerung", sperrantwort(false, true)); },
         modifiziert_text, {box_modifiziert}, 0, 0},
        {"beides", true, [](CTestDienste& d) { d.antworte("lockStoerung", sperrantwort(true, true)); },
         modifiziert_text, {box_gelockt, box_modifiziert}, 0, 0},
        {"Sperre scheitert", true,
         [](CTestDienste& d) { d.antworte("lockStoerung", sperrantwort(false, false, "Fehler beim Zugriff")); },
         CQString("Fehler beim Zugriff"), {}, 0, 0},
        {"frei", true, [](CTestDienste& d) { d.antworte("lockStoerung", sperrantwort(false, false)); },
         CQString(), {}, 1, 0},
        {"Loeschen scheitert", true,
         [](CTestDienste& d) {
             // The lock is granted and the deletion refused: one delete call, then one release, so
             // the fault does not stay locked.
             d.antworte("lockStoerung", sperrantwort(false, false));
             o2_zevav::MLoescheStoerungAntwort a;
             a.set_errmsg("Keine Schreibberechtigung für Störung S-7");
             d.antworte("loescheStoerung", a);
         },
         CQString("Keine Schreibberechtigung für Störung S-7"), {}, 1, 1},
        {"Loeschen ohne Antwort", true,
         [](CTestDienste& d) {
             // A lost answer is treated like a refusal: the lock is released and the fixed text
             // returned.
             d.antworte("lockStoerung", sperrantwort(false, false));
             d.scheitere("loescheStoerung");
         },
         CQString(KEINE_ANTWORT_VOM_SERVER), {}, 1, 1},
        {"ohne Sperrpruefung", false, [](CTestDienste&) {}, CQString(), {}, 1, 0},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        // Calls, answers and boxes of the previous case have to go first, since the counts below
        // are per case.
        dienste().zuruecksetzen();
        fboxen.leere();
        fall.antworten(dienste());
        // A new record per round, because a successful deletion leaves the old one
        // write-protected.
        CStoerung st;
        fuelle(st, 7);
        EXPECT_EQ(CImport::loescheStoerung(st, fall.mit_sperrpruefung), fall.ergebnis);
        // The order counts as well. In the case "beides" the box about the lock comes first and
        // the one about the modification second, while the returned text is that of the
        // modification.
        EXPECT_EQ(fboxen.texte(), fall.boxen);
        EXPECT_EQ(dienste().anzahl("lockStoerung"), fall.mit_sperrpruefung ? 1 : 0);
        // Fatal, because the block below reads a request that exists only if the call was made.
        ASSERT_EQ(dienste().anzahl("loescheStoerung"), fall.loeschungen);
        if (fall.loeschungen > 0) {
            const auto a = dienste().letzte_anfrage<o2_zevav::MLoescheStoerungAnfrage>("loescheStoerung");
            EXPECT_EQ(a.dbid(), 7);
            // The server is told not to lock again: where a lock is wanted, the separate call
            // before has already fetched it.
            EXPECT_FALSE(a.mitlockmechanismus());
            EXPECT_EQ(a.zeitletzteaenderung().fjahr(), 2021);
        }
        ASSERT_EQ(dienste().anzahl("loescheLockStoerung"), fall.freigaben);
        if (fall.freigaben > 0) {
            EXPECT_EQ(dienste().letzte_anfrage<o2_zevav::MLockStoerungAnfrage>("loescheLockStoerung").dbid(), 7);
        }
        // Deleted: the record is read-only in memory.
        EXPECT_EQ(st.ist_schreibgeschuetzt(), fall.loeschungen > 0 && fall.ergebnis.isEmpty());
    }
}

TEST_F(StoerungClientMitDatenbank, DesktopLoeschungOhneServerAufDerEigenenVerbindung)
{
    // The set-up's own calls are not of interest.
    dienste().zuruecksetzen();
    // Never stored: nothing to delete anywhere.
    CStoerung neu;
    // The id -1 ends the deletion early, with an empty text and without a call.
    fuelle(neu, -1);
    EXPECT_EQ(CImport::loescheStoerung(neu, false), CQString());
    // Without a server (mode 0) the program's own connection deletes.
    CSessionVars::gib_instanz().setze_modus_wert(0);
    CStoerung st;
    fuelle(st, 7);
    // The result is left open on purpose of this check: what counts is that no request goes out.
    CImport::loescheStoerung(st, false);
    // Reports each recorded call by name, so a failure tells which method was asked. The list
    // covers both deletions, as nothing was reset between them.
    for (const auto& aufruf : dienste().gib_aufrufe())
        ADD_FAILURE() << aufruf.methode;
}

}  // namespace
