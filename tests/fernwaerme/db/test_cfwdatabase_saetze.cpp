// Networks and faults through the district-heating database object: create,
// save, read, lock (two sessions: race and stale change), documents,
// deletion, the refusals of saves and deletes that do not hold the lock,
// existence queries, on SQLite and MariaDB.
#include "fernwaerme/db/cfwdatabase.h"
#include "fernwaerme/model/cfwdokument.h"
#include "fernwaerme/model/cfwnetz.h"
#include "fernwaerme/model/cfwstoerung.h"
#include "tests/fernwaerme/db/fw_zwei_sitzungen.h"

#include <gtest/gtest.h>

#include <memory>

namespace orvesta::test {
namespace {

// Takes networks and faults through their life in the database and checks each step in the tables
// themselves. A created record is locked for the acting user, save_in_db keeps or releases that
// lock by its second argument, and lock_in_db takes it again. db(0) and db(1) are two sessions,
// while setze_anwender sets the acting user for both, so a test switches the user before it acts
// through the other session. Saving, reading, locking and deleting report success as an empty
// text.
class FWSaetze : public FWDbTest {
protected:
    // A stored network of anna's, locked by her.
    std::unique_ptr<CFWNetz> neues_netz(const char* evu = "E'1", const char* nummer = "N1")
    {
        // The default company key contains an apostrophe, so even plain tests send one through the
        // queries.
        auto netz = std::make_unique<CFWNetz>(CFWSchluessel(CQString(evu), CQString(nummer), 2024));
        netz->setze_ersteller(CQString("anna"));
        netz->setze_erstelldatum(CZeitVDN(1, 2, 2024, 10, 0, 0, 0));
        netz->setze_aktuelldatum(CZeitVDN(1, 2, 2024, 10, 0, 0, 0));
        // Creating gives the record its id and its lock. EXPECT stands here because a fatal
        // assertion cannot be used in a function that returns a value.
        EXPECT_EQ(QString(db().create_in_db(*netz)), QString());
        return netz;
    }
    // Without a network the fault gets an empty key. The network is passed as a plain pointer, and
    // the tests declare it before the fault so that it outlives it.
    std::unique_ptr<CFWStoerung> neue_stoerung(CFWNetz* netz, const char* nummer = "00001")
    {
        auto s = std::make_unique<CFWStoerung>(netz ? netz->gib_schluessel() : CFWSchluessel());
        if (netz)
            s->setze_netz(netz);
        s->setze_nummer(CQString(nummer));
        s->setze_jahr(2024);
        s->setze_ersteller(CQString("anna"));
        s->setze_erstelldatum(CZeitVDN(2, 2, 2024, 8, 0, 0, 0));
        s->setze_aktuelldatum(CZeitVDN(2, 2, 2024, 8, 0, 0, 0));
        EXPECT_EQ(QString(db().create_in_db(*s)), QString());
        return s;
    }
    // The two lists belong together by position: texte[i] describes namen[i].
    static void dokumente(CFWStoerung& s, const QStringList& namen, const QStringList& texte)
    {
        s.gib_dokumentdaten()->setze_stringliste(e_fd_l_document, namen);
        s.gib_dokumentdaten()->setze_stringliste(e_fd_l_docdesc, texte);
    }
    // Reads the column straight from the table, so a check sees what was stored and not what the
    // object holds. SQL NULL comes back as the text <NULL>.
    QString netzwert(unsigned int spalte, int id) const { return fs->wert(e_t_FWnetze, spalte, id); }
    QString wert(unsigned int spalte, int id) const { return fs->wert(e_t_FWstoerungen, spalte, id); }
};

TEST_P(FWSaetze, NetzAnlegenSpeichernLesen)
{
    auto netz = neues_netz();
    ASSERT_GT(netz->gib_id(), 0);
    const int id = netz->gib_id();
    EXPECT_EQ(netzwert(e_fn_b_lock, id), QStringLiteral("X"));
    EXPECT_EQ(netzwert(e_fn_s_aktuellanwender, id), QStringLiteral("anna"));
    EXPECT_EQ(netzwert(e_fn_s_evunr, id), QStringLiteral("E'1"));
    EXPECT_EQ(netzwert(e_fn_i_jahr, id), QStringLiteral("2024"));
    EXPECT_EQ(netzwert(e_fn_s_netzname, id), QStringLiteral("<NULL>"));

    netz->setze_netzname(CQString("Heizwerk Süd"));
    netz->setze_kommentar(CQString("Bemerkung\nzweite Zeile"));
    // The record's key columns are never rewritten by a save.
    netz->setze_string(e_fn_s_evunr, CQString("ANDERS"));
    // Saves while the object holds a changed company key; the table still has E'1 afterwards.
    EXPECT_EQ(QString(db().save_in_db(*netz, false)), QString());
    EXPECT_EQ(netzwert(e_fn_b_lock, id), QStringLiteral("X"));  // kept without release
    // The second argument decides about the lock: true writes the record and frees its lock, false
    // writes and keeps it.
    EXPECT_EQ(QString(db().save_in_db(*netz, true)), QString());
    EXPECT_EQ(netzwert(e_fn_b_lock, id), QStringLiteral("<NULL>"));
    EXPECT_EQ(netzwert(e_fn_s_netzname, id), QStringLiteral("Heizwerk Süd"));
    EXPECT_EQ(netzwert(e_fn_s_evunr, id), QStringLiteral("E'1"));

    CFWNetz gelesen(netz->gib_schluessel());
    gelesen.setze_id(id);
    // Reading through the second session shows that the save was committed and not just visible to
    // its own connection.
    EXPECT_EQ(QString(db(1).read_from_db(gelesen)), QString());
    EXPECT_EQ(QString(gelesen.gib_kommentar()), QStringLiteral("Bemerkung\nzweite Zeile"));
    EXPECT_EQ(QString(gelesen.gib_ersteller()), QStringLiteral("anna"));
    // The lock column is NULL by now, so the protection comes from the reading itself: a record
    // just read may not be changed until it is locked.
    EXPECT_TRUE(gelesen.ist_schreibgeschuetzt());
    EXPECT_TRUE(gelesen.ist_geladen());

    CFWNetz fehlt(netz->gib_schluessel());
    // No row has this id. The message then ends in "Keine Daten", and the object must not count as
    // loaded.
    fehlt.setze_id(4711);
    EXPECT_EQ(QString(db().read_from_db(fehlt)),
              QStringLiteral("Fehler beim Lesen der Netzdaten aus der Datenbank: Keine Daten"));
    EXPECT_FALSE(fehlt.ist_geladen());
}

TEST_P(FWSaetze, UngesetzteZahlWirdAlsUngesetztGeschrieben)
{
    auto netz = neues_netz();
    // 99999999 is the value of a number that was not set. It is written to the table as it is,
    // whereas the unset user id further down becomes NULL.
    ASSERT_EQ(netz->gib_int(e_fn_i_pstatus), 99999999);
    ASSERT_EQ(QString(db().save_in_db(*netz, true)), QString());
    EXPECT_EQ(netzwert(e_fn_i_pstatus, netz->gib_id()), QStringLiteral("99999999"));
    // The id column is rewritten with the record's own id, the year not at all.
    EXPECT_EQ(netzwert(e_fn_i_jahr, netz->gib_id()), QStringLiteral("2024"));
    EXPECT_EQ(netzwert(e_fn_g_anwenderid, netz->gib_id()), QStringLiteral("<NULL>"));
}

TEST_P(FWSaetze, StoerungMitDokumentenHinUndZurueck)
{
    auto netz = neues_netz();
    auto s = neue_stoerung(netz.get());
    const int id = s->gib_id();
    ASSERT_GT(id, 0);
    EXPECT_EQ(wert(e_fs_b_lock, id), QStringLiteral("X"));
    // The row refers to its network by the network's id, not by the parts of its key.
    EXPECT_EQ(wert(e_fs_g_netzid, id), QString::number(netz->gib_id()));

    s->setze_string(e_fs_s_meld_ort, CQString("Köln"));
    // The 30 digits come back as 20. SQLite does not enforce column lengths, so the cut cannot be
    // left to the database.
    s->setze_string(e_fs_s_meld_hausnr, CQString(QString(30, QLatin1Char('7'))));  // column of 20
    // Quotes and SQL words in the text have to be stored as data, unchanged.
    s->setze_string(e_fs_s_stoer_strasse, CQString("Am 'Ring'; DROP TABLE x"));
    s->setze_zeit(e_fs_v_meld_zeit, CZeitVDN(3, 2, 2024, 9, 15, 0, 0));
    s->setze_kommentartext(CQString("Meldetext\n<ZEL-EOB>\nBemerkung 'mit' Zeichen"));
    // The second document has no description and is stored with NULL there, which the count of 1
    // below confirms.
    dokumente(*s, {QStringLiteral("a.pdf"), QStringLiteral("b'.pdf"), QStringLiteral("c.pdf")},
              {QStringLiteral("Eins"), QString(), QStringLiteral("Drei")});
    EXPECT_EQ(QString(db().save_in_db(*s, true)), QString());
    EXPECT_EQ(wert(e_fs_b_lock, id), QStringLiteral("<NULL>"));
    EXPECT_EQ(wert(e_fs_s_meld_hausnr, id), QString(20, QLatin1Char('7')));
    EXPECT_EQ(wert(e_fs_s_stoer_strasse, id), QStringLiteral("Am 'Ring'; DROP TABLE x"));
    EXPECT_EQ(wert(e_fs_v_wl_um3, id), QStringLiteral("<NULL>"));
    EXPECT_EQ(fs->zaehle(e_t_FWdocuments), 3);
    EXPECT_EQ(fs->zaehle(e_t_FWdocuments,
                         QStringLiteral("WHERE %1 IS NULL").arg(fs->spalte(e_t_FWdocuments, e_fd_l_docdesc))),
              1);

    CFWStoerung gelesen(netz->gib_schluessel());
    gelesen.setze_id(id);
    // This single call also loads the fault's documents; the lists checked below need no further
    // read.
    EXPECT_EQ(QString(db(1).lese_stoerung(gelesen)), QString());
    EXPECT_EQ(QString(gelesen.gib_string(e_fs_s_meld_ort)), QStringLiteral("Köln"));
    EXPECT_EQ(QString(gelesen.gib_kommentartext()), QStringLiteral("Meldetext\n<ZEL-EOB>\nBemerkung 'mit' Zeichen"));
    EXPECT_EQ(gelesen.gib_meldezeit().gib_qdatetime(), QDateTime(QDate(2024, 2, 3), QTime(9, 15)));
    const QStringList namen = gelesen.gib_dokumentdaten()->gib_stringliste(e_fd_l_document);
    const QStringList texte = gelesen.gib_dokumentdaten()->gib_stringliste(e_fd_l_docdesc);
    ASSERT_EQ(namen.size(), 3);
    const QStringList erwartet{QStringLiteral("a.pdf"), QStringLiteral("b'.pdf"), QStringLiteral("c.pdf")};
    for (int i = 0; i < 3; ++i) {
        // The rows may come back in any order, so each name is looked up first. If c.pdf came
        // first, j would be 2 and the expected description "Drei".
        const int j = erwartet.indexOf(namen.at(i));
        ASSERT_GE(j, 0);
        EXPECT_EQ(texte.at(i), (QStringList{QStringLiteral("Eins"), QString(), QStringLiteral("Drei")}).at(j));
    }
    EXPECT_TRUE(gelesen.ist_schreibgeschuetzt());
    // The protection does not stem from a lock in the table: the row is free, but this object does
    // not hold it.
    EXPECT_FALSE(gelesen.gib_bool(e_fs_b_lock));
    EXPECT_TRUE(gelesen.ist_geladen());

    // A second save replaces the documents; rows of another owner stay.
    ASSERT_TRUE(fs->sql(QStringLiteral("INSERT INTO %1 (%2,%3,%4,%5) VALUES (900,%6,3,'fremd.pdf')")
                            .arg(fs->tabelle(e_t_FWdocuments), fs->spalte(e_t_FWdocuments, e_fd_r_id),
                                 fs->spalte(e_t_FWdocuments, e_fd_g_stid), fs->spalte(e_t_FWdocuments, e_fd_i_obtyp),
                                 fs->spalte(e_t_FWdocuments, e_fd_l_document))
                            .arg(id)));
    // The save above released the lock, so it is taken again before the next one. The returned
    // text reports database errors; the two flags tell why a lock was not granted: gesperrt when
    // the row is already locked, geaendert when it was changed since it was read.
    bool gesperrt = false;
    bool geaendert = false;
    ASSERT_EQ(QString(db().lock_in_db(*s, gesperrt, geaendert)), QString());
    dokumente(*s, {QStringLiteral("d.pdf")}, {QStringLiteral("Vier")});
    EXPECT_EQ(QString(db().save_in_db(*s, true)), QString());
    // Three old documents are gone, one is new, and the inserted row stays. That row has the same
    // fault id but object type 3, so the id alone must not decide what is replaced.
    EXPECT_EQ(fs->zaehle(e_t_FWdocuments), 2);
    CFWStoerung nochmal(netz->gib_schluessel());
    nochmal.setze_id(id);
    ASSERT_EQ(QString(db().read_documents_db(nochmal)), QString());
    // Reading is limited in the same way: fremd.pdf does not appear among the fault's documents.
    EXPECT_EQ(nochmal.gib_dokumentdaten()->gib_stringliste(e_fd_l_document), QStringList{QStringLiteral("d.pdf")});
}

TEST_P(FWSaetze, DokumentfehlerNimmtDieGanzeSicherungZurueck)
{
    auto netz = neues_netz();
    auto s = neue_stoerung(netz.get());
    s->setze_string(e_fs_s_meld_ort, CQString("Köln"));
    // Saved without release, because the second save below needs the lock still held.
    ASSERT_EQ(QString(db().save_in_db(*s, false)), QString());
    // Without this table the documents part of the next save has to fail.
    ASSERT_TRUE(fs->sql(QStringLiteral("DROP TABLE %1").arg(fs->tabelle(e_t_FWdocuments))));
    s->setze_string(e_fs_s_meld_ort, CQString("Bonn"));
    s->setze_kommentartext(CQString("neu"));
    // The save runs as one unit. The new place, the comment and the requested release of the lock
    // are undone together, so the row is left as the first save wrote it.
    EXPECT_FALSE(QString(db().save_in_db(*s, true)).isEmpty());
    EXPECT_EQ(wert(e_fs_s_meld_ort, s->gib_id()), QStringLiteral("Köln"));
    EXPECT_EQ(wert(e_fs_x_kommentar, s->gib_id()), QStringLiteral("<NULL>"));
    EXPECT_EQ(wert(e_fs_b_lock, s->gib_id()), QStringLiteral("X"));
}

TEST_P(FWSaetze, LesenOhneZeileOderMitFehlerMarkiertNichtsAlsGeladen)
{
    auto netz = neues_netz();
    CFWStoerung s(netz->gib_schluessel());
    s.setze_id(777);
    // A missing row and a failed query give different texts: the "Keine Daten" ending appears just
    // for the missing row.
    EXPECT_EQ(QString(db().gib_dbstoerungen(s)),
              QStringLiteral("Fehler beim Lesen der Fernwärmedaten aus der Datenbank: Keine Daten"));
    EXPECT_FALSE(s.ist_geladen());
    ASSERT_TRUE(fs->sql(QStringLiteral("DROP TABLE %1").arg(fs->tabelle(e_t_FWstoerungen))));
    EXPECT_EQ(QString(db().gib_dbstoerungen(s)), QStringLiteral("Fehler beim Lesen der Fernwärmedaten aus der Datenbank"));
    EXPECT_FALSE(s.ist_geladen());
    // Both flags start as true to show that lock_in_db sets them to false even when the query
    // fails.
    bool gesperrt = true;
    bool geaendert = true;
    EXPECT_EQ(QString(db().lock_in_db(s, gesperrt, geaendert)),
              QStringLiteral("Fehler beim Lesen der Fernwärmedaten aus der Datenbank"));
    EXPECT_FALSE(gesperrt || geaendert);
}

TEST_P(FWSaetze, ZweiSitzungenUmEineSperre)
{
    auto netz = neues_netz();
    auto s = neue_stoerung(netz.get());
    // Released here so that both sessions start from a free row.
    ASSERT_EQ(QString(db().save_in_db(*s, true)), QString());
    // Both sessions read the free fault.
    CFWStoerung a(netz->gib_schluessel());
    CFWStoerung b(netz->gib_schluessel());
    a.setze_id(s->gib_id());
    b.setze_id(s->gib_id());
    // Both objects now carry the same change stamp, which lock_in_db later compares with the row.
    ASSERT_EQ(QString(db(0).gib_dbstoerungen(a)), QString());
    ASSERT_EQ(QString(db(1).gib_dbstoerungen(b)), QString());

    bool gesperrt = false;
    bool geaendert = false;
    EXPECT_EQ(QString(db(0).lock_in_db(a, gesperrt, geaendert)), QString());
    EXPECT_FALSE(gesperrt);
    EXPECT_FALSE(geaendert);
    EXPECT_EQ(wert(e_fs_s_aktuellanwender, s->gib_id()), QStringLiteral("anna"));

    setze_anwender(CQString("bert"));
    // Not getting the lock is no database error: the text stays empty and gesperrt carries the
    // refusal.
    EXPECT_EQ(QString(db(1).lock_in_db(b, gesperrt, geaendert)), QString());
    EXPECT_TRUE(gesperrt);
    // Bert may neither save nor delete anna's fault.
    b.setze_string(e_fs_s_meld_ort, CQString("Bonn"));
    // Save, delete and moving the fault to another network each check the lock on their own; the
    // next checks show that lock, network id and row are untouched.
    EXPECT_FALSE(QString(db(1).save_in_db(b, true)).isEmpty());
    EXPECT_FALSE(QString(db(1).delete_in_db(b)).isEmpty());
    EXPECT_FALSE(QString(db(1).save_in_db_netzid(b, 4711)).isEmpty());
    EXPECT_EQ(wert(e_fs_b_lock, s->gib_id()), QStringLiteral("X"));
    EXPECT_EQ(wert(e_fs_g_netzid, s->gib_id()), QString::number(netz->gib_id()));
    EXPECT_EQ(fs->zaehle(e_t_FWstoerungen), 1);

    // Anna saves with release: her change stamp is new, bert's is stale.
    setze_anwender(CQString("anna"));
    // The new stamp, 5 May 2025 12:00:01, differs from the one of 2 February 2024 that b read
    // earlier.
    a.setze_aktuelldatum(CZeitVDN(5, 5, 2025, 12, 0, 1, 0));
    EXPECT_EQ(QString(db(0).save_in_db(a, true)), QString());
    setze_anwender(CQString("bert"));
    // The row is free now, but b's stamp is out of date. Locking it would let bert overwrite
    // anna's change with old data, so the lock is not taken and the column stays NULL.
    EXPECT_EQ(QString(db(1).lock_in_db(b, gesperrt, geaendert)), QString());
    EXPECT_FALSE(gesperrt);
    EXPECT_TRUE(geaendert);
    EXPECT_EQ(wert(e_fs_b_lock, s->gib_id()), QStringLiteral("<NULL>"));
    // Read again, he gets it.
    ASSERT_EQ(QString(db(1).gib_dbstoerungen(b)), QString());
    // The fresh read brought the current stamp into b, so stamp and row agree and the lock is
    // granted.
    EXPECT_EQ(QString(db(1).lock_in_db(b, gesperrt, geaendert)), QString());
    EXPECT_FALSE(gesperrt || geaendert);
    EXPECT_EQ(wert(e_fs_s_aktuellanwender, s->gib_id()), QStringLiteral("bert"));
    b.setze_string(e_fs_s_meld_ort, CQString("Bonn"));
    EXPECT_EQ(QString(db(1).save_in_db(b, true)), QString());
    EXPECT_EQ(wert(e_fs_s_meld_ort, s->gib_id()), QStringLiteral("Bonn"));
    // The acting user is shared state, so it is put back to anna, whose name the helpers use.
    setze_anwender(CQString("anna"));
}

TEST_P(FWSaetze, EigeneSperreGiltAlsGesperrt)
{
    auto netz = neues_netz();
    bool gesperrt = false;
    bool geaendert = false;
    // Creating has already locked the network for anna. A second request by the same user is
    // answered like one for a foreign lock, so it cannot be used to ask whether one holds the
    // lock.
    EXPECT_EQ(QString(db().lock_in_db(*netz, gesperrt, geaendert)), QString());
    EXPECT_TRUE(gesperrt);
    EXPECT_FALSE(geaendert);
}

TEST_P(FWSaetze, VerwaisteSperreWirdFreigegebenUndNeuGenommen)
{
    auto netz = neues_netz();
    auto s = neue_stoerung(netz.get());
    // Anna's program ended without releasing: the locks stand.
    setze_anwender(CQString("bert"));
    int anzahl = -1;
    {
        // The braces limit how long the administrator setting holds, so each part of the test runs
        // with its own.
        CSektorTestAdministrator admin(true);
        // With true just the locks of the acting user count. Bert has none; with false anna's lock
        // is found.
        EXPECT_TRUE(db(1).CountLocks(true, anzahl));
        EXPECT_EQ(anzahl, 0);
        EXPECT_TRUE(db(1).CountLocks(false, anzahl));
        EXPECT_EQ(anzahl, 1);
        EXPECT_TRUE(db(1).CountLocksNetz(false, anzahl));
        EXPECT_EQ(anzahl, 1);
        // Finding nothing to release is a success, and anna's lock stays.
        EXPECT_TRUE(db(1).DeleteLocksStoerung(true, CQString()));  // his own: none
        EXPECT_EQ(wert(e_fs_b_lock, s->gib_id()), QStringLiteral("X"));
    }
    {
        // Other users' locks only with the administrator right.
        CSektorTestAdministrator ohne(false);
        // Without the right the call returns false and leaves the lock standing.
        EXPECT_FALSE(db(1).DeleteLocksStoerung(false, CQString(QString::number(s->gib_id()))));
        EXPECT_EQ(wert(e_fs_b_lock, s->gib_id()), QStringLiteral("X"));
    }
    {
        CSektorTestAdministrator admin(true);
        // The ids are passed as text; here it is the one id of the fault.
        EXPECT_TRUE(db(1).DeleteLocksStoerung(false, CQString(QString::number(s->gib_id()))));
        EXPECT_EQ(wert(e_fs_b_lock, s->gib_id()), QStringLiteral("<NULL>"));
        // After a release the user column still names the last holder, so the lock column alone
        // tells whether a row is locked.
        EXPECT_EQ(wert(e_fs_s_aktuellanwender, s->gib_id()), QStringLiteral("anna"));  // holder stays
        // Text that is no plain id is refused as a whole, even for an administrator, and the
        // network's lock stays.
        EXPECT_FALSE(db(1).DeleteLocksNetz(false, CQString("1 OR 1=1")));
        EXPECT_EQ(netzwert(e_fn_b_lock, netz->gib_id()), QStringLiteral("X"));
    }

    CFWStoerung b(netz->gib_schluessel());
    b.setze_id(s->gib_id());
    // Read after the release, so that b has the row's current state before it asks for the lock.
    ASSERT_EQ(QString(db(1).gib_dbstoerungen(b)), QString());
    bool gesperrt = false;
    bool geaendert = false;
    EXPECT_EQ(QString(db(1).lock_in_db(b, gesperrt, geaendert)), QString());
    EXPECT_FALSE(gesperrt || geaendert);
    EXPECT_EQ(wert(e_fs_s_aktuellanwender, s->gib_id()), QStringLiteral("bert"));
    setze_anwender(CQString("anna"));
}

TEST_P(FWSaetze, EigeneSperrenEinesNamensMitApostroph)
{
    // The name is o'ne\il. An apostrophe ends an SQL text, and a backslash is by default an escape
    // character in MariaDB but not in SQLite, so the name has to be found again on both.
    setze_anwender(CQString("o'ne\\il"));
    auto netz = neues_netz();
    auto s = neue_stoerung(netz.get());
    int anzahl = -1;
    EXPECT_TRUE(db().CountLocks(true, anzahl));
    // The helpers still enter anna as creator, yet the lock counts as the acting user's own. The
    // network is locked too but is not part of this count, which covers faults.
    EXPECT_EQ(anzahl, 1);
    EXPECT_TRUE(db().DeleteLocksStoerung(true, CQString()));
    EXPECT_TRUE(db().DeleteLocksNetz(true, CQString()));
    EXPECT_TRUE(db().CountLocks(false, anzahl));
    EXPECT_EQ(anzahl, 0);
    EXPECT_TRUE(db().CountLocksNetz(false, anzahl));
    EXPECT_EQ(anzahl, 0);
    setze_anwender(CQString("anna"));
}

TEST_P(FWSaetze, LoeschenEinerStoerungMitDokumentenUndEinesNetzes)
{
    auto netz = neues_netz();
    auto s = neue_stoerung(netz.get());
    dokumente(*s, {QStringLiteral("x.pdf")}, {QStringLiteral("X")});
    ASSERT_EQ(QString(db().save_in_db(*s, true)), QString());
    auto zweite = neue_stoerung(netz.get(), "00002");
    dokumente(*zweite, {QStringLiteral("y.pdf")}, {QStringLiteral("Y")});
    // This fault keeps anna's lock, while the first fault and the network are released. The
    // refusal and the deletions below rest on that difference.
    ASSERT_EQ(QString(db().save_in_db(*zweite, false)), QString());
    ASSERT_EQ(QString(db().save_in_db(*netz, true)), QString());

    // Someone else holds the second fault: neither its row nor its
    // documents go.
    setze_anwender(CQString("bert"));
    // The refusal has to come before anything is removed, so both counts stay at 2.
    EXPECT_FALSE(QString(db(1).delete_in_db(*zweite)).isEmpty());
    EXPECT_EQ(fs->zaehle(e_t_FWstoerungen), 2);
    EXPECT_EQ(fs->zaehle(e_t_FWdocuments), 2);
    setze_anwender(CQString("anna"));

    // Deleting a network leaves its faults.
    EXPECT_EQ(QString(db().delete_in_db(*netz)), QString());
    // Anna released the network before, and the delete still went through: a free row may be
    // deleted, one locked by someone else may not.
    EXPECT_EQ(fs->zaehle(e_t_FWnetze), 0);
    EXPECT_EQ(fs->zaehle(e_t_FWstoerungen), 2);

    // The documents of a fault are found by their link column, not the
    // documents' own ids.
    EXPECT_EQ(QString(db().delete_in_db(*s)), QString());
    EXPECT_EQ(fs->zaehle(e_t_FWstoerungen), 1);
    // One document went with its fault, and the second fault's document stayed.
    EXPECT_EQ(fs->zaehle(e_t_FWdocuments), 1);
    // A fault no longer there: success.
    EXPECT_EQ(QString(db().delete_in_db(*s)), QString());
    // A fault's id does not reach the network table.
    EXPECT_FALSE(QString(db().delete_table_db(*zweite, e_t_FWnetze)).isEmpty());
    // Takes away the table that deleting a fault also needs, so the next delete fails partway.
    ASSERT_TRUE(fs->sql(QStringLiteral("DROP TABLE %1").arg(fs->tabelle(e_t_FWdocuments))));
    // The text names the table that failed, with its full name in the database.
    const QString text = db().delete_in_db(*zweite);
    EXPECT_TRUE(text.startsWith(QStringLiteral("Fehler beim Löschen der Daten aus der Datenbanktabelle '%1'<BR>")
                                    .arg(fs->tabelle(e_t_FWdocuments))))
        << text.toStdString();
    // Documents and row go together: the row stays.
    EXPECT_EQ(fs->zaehle(e_t_FWstoerungen), 1);
}

TEST_P(FWSaetze, ExistenzUndSchluessel)
{
    // The number is N\1 with one backslash. The lookup of N1 below must fail, which it would not
    // if the database swallowed the backslash.
    auto netz = neues_netz("E'1", "N\\1");
    auto anderes = neues_netz("E2", "N2");
    // Two faults carry the same number in different networks; a number is looked up together with
    // its network's key.
    auto s = neue_stoerung(netz.get(), "A-9'");
    auto t = neue_stoerung(anderes.get(), "A-9'");

    // This object has the key but no stored id, so it can be found by the key alone.
    CFWNetz neu(CFWSchluessel(CQString("E'1"), CQString("N\\1"), 2024));
    EXPECT_TRUE(db().istNetzVorhanden(neu));
    EXPECT_TRUE(db().istNetzVorhanden(*netz));
    EXPECT_FALSE(db().istNetzVorhanden(CFWSchluessel(CQString("E'1"), CQString("N1"), 2024)));
    EXPECT_EQ(db().gib_netzid(netz->gib_schluessel()), netz->gib_id());
    // 99999999 is also the answer of gib_netzid when no network fits.
    EXPECT_EQ(db().gib_netzid(CFWSchluessel(CQString("X"), CQString("Y"), 2024)), 99999999);
    // This overload searches by year and company key and returns the id together with the network
    // number. Without a match it gives 99999999 and an empty number.
    auto paar = db().gib_netzid(2024, CQString("E2"));
    EXPECT_EQ(paar.first, anderes->gib_id());
    EXPECT_EQ(QString(paar.second), QStringLiteral("N2"));
    paar = db().gib_netzid(2023, CQString("E2"));
    EXPECT_EQ(paar.first, 99999999);
    EXPECT_TRUE(QString(paar.second).isEmpty());

    CFWStoerung gleich(netz->gib_schluessel());
    gleich.setze_nummer(CQString("A-9'"));
    EXPECT_TRUE(db().istStoerungVorhanden(gleich));
    EXPECT_TRUE(db().istStoerungVorhanden(*s));
    EXPECT_FALSE(db().istStoerungVorhanden(netz->gib_schluessel(), CQString("A-10")));
    // An incomplete network key or an empty fault number finds nothing, rather than matching more
    // rows.
    EXPECT_FALSE(db().istStoerungVorhanden(CFWSchluessel(CQString("E'1"), CQString(""), 2024), CQString("A-9'")));
    EXPECT_FALSE(db().istStoerungVorhanden(netz->gib_schluessel(), CQString()));
    EXPECT_FALSE(db().istStoerungVorhanden(2024, CQString("A-9'")));  // the year comes with the first save
    // The helper already set the year on the object, but creating the row did not write it; after
    // this save the search by year finds the fault.
    ASSERT_EQ(QString(db().save_in_db(*s, true)), QString());
    EXPECT_TRUE(db().istStoerungVorhanden(2024, CQString("A-9'")));

    auto schluessel = db().gib_key_zu_id(netz->gib_id());
    ASSERT_TRUE(schluessel);
    EXPECT_EQ(QString(schluessel->gib_netz_nr()), QStringLiteral("N\\1"));
    EXPECT_EQ(QString(schluessel->gib_evunr()), QStringLiteral("E'1"));
    EXPECT_EQ(schluessel->gib_jahr(), 2024u);
    // An unknown id gives an empty result that tests as false, so callers have to check it before
    // use.
    EXPECT_FALSE(db().gib_key_zu_id(4711));

    // A failed query is told apart from "not there".
    ASSERT_TRUE(fs->sql(QStringLiteral("DROP TABLE %1").arg(fs->tabelle(e_t_FWstoerungen))));
    bool fehler = false;
    // The return value is false in both cases; the optional flag tells a failed query from a
    // missing row.
    EXPECT_FALSE(db().istStoerungVorhanden(netz->gib_schluessel(), CQString("A-9'"), &fehler));
    EXPECT_TRUE(fehler);
    EXPECT_FALSE(db().istStoerungVorhanden(2024, CQString("A-9'"), &fehler));
    EXPECT_TRUE(fehler);
    ASSERT_TRUE(fs->sql(QStringLiteral("DROP TABLE %1").arg(fs->tabelle(e_t_FWnetze))));
    EXPECT_FALSE(db().istNetzVorhanden(neu, &fehler));
    EXPECT_TRUE(fehler);
    // gib_netzid takes no such flag here: a failed query and an unknown key both give 99999999.
    EXPECT_EQ(db().gib_netzid(netz->gib_schluessel()), 99999999);
    EXPECT_FALSE(db().istStoerungVorhanden(netz->gib_schluessel(), CQString("A-9'"), &fehler));
    EXPECT_TRUE(fehler);
}

TEST_P(FWSaetze, ZuletztVergebeneNummerNachErstellzeit)
{
    // The latest creation time decides, not the order of the texts, by which A-9 would come after
    // A-10. Z-1 was created later still, in March 2024, but its row belongs to the year 2023, so
    // 2024 yields A-10.
    ASSERT_TRUE(fs->stoerung(1, 5, 2024, QStringLiteral("A-9"), QString(), QString(), QStringLiteral("2024-01-01 10:00:00")));
    ASSERT_TRUE(fs->stoerung(2, 5, 2024, QStringLiteral("A-10"), QString(), QString(), QStringLiteral("2024-01-02 10:00:00")));
    ASSERT_TRUE(fs->stoerung(3, 5, 2023, QStringLiteral("Z-1"), QString(), QString(), QStringLiteral("2024-03-01 10:00:00")));
    EXPECT_EQ(QString(db().gib_zuletzt_vergebene_stoerungsnummer(2024)), QStringLiteral("A-10"));
    // A year without faults gives an empty number.
    EXPECT_EQ(QString(db().gib_zuletzt_vergebene_stoerungsnummer(2022)), QString());
}

// TEST_P bodies run through an instantiation, so without this line the tests above would not be
// executed.
FW_DB_TESTS(FWSaetze);

}  // namespace
}  // namespace orvesta::test
