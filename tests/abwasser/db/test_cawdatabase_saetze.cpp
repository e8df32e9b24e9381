// Networks and faults through the sewage database object: create, save,
// read, lock (two sessions: race and stale change), documents, deletion
// and the refusals of saves and deletes that do not hold the lock, on
// SQLite and MariaDB.
#include "abwasser/db/cawdatabase.h"
#include "abwasser/model/cawdokument.h"
#include "abwasser/model/cawnetz.h"
#include "abwasser/model/cawstoerung.h"
#include "tests/abwasser/db/aw_zwei_sitzungen.h"

#include <gtest/gtest.h>

#include <memory>

namespace orvesta::test {
namespace {

// Records from both helpers come back locked for the current user, because create_in_db sets the
// lock mark. A test that needs a free row must first save with release, that is with true as the
// second argument.
class AWSaetze : public AWDbTest {
protected:
    // A stored network of anna's, released.
    std::unique_ptr<CAWNetz> neues_netz(const char* evu = "E'1", const char* nummer = "N1")
    {
        // The default key contains an apostrophe, so each statement that uses it also checks the
        // quoting.
        auto netz = std::make_unique<CAWNetz>(CAWSchluessel(CQString(evu), CQString(nummer), 2024));
        netz->setze_ersteller(CQString("anna"));
        netz->setze_erstelldatum(CZeitVDN(1, 2, 2024, 10, 0, 0, 0));
        netz->setze_aktuelldatum(CZeitVDN(1, 2, 2024, 10, 0, 0, 0));
        // The record calls report success as an empty text and failure as a message. EXPECT is
        // used because ASSERT cannot stand in a function that returns a value.
        EXPECT_EQ(QString(db().create_in_db(*netz)), QString());
        return netz;
    }
    std::unique_ptr<CAWStoerung> neue_stoerung(CAWNetz* netz, const char* nummer = "00001")
    {
        // Without a network the fault gets an empty key. With one, the fault also receives the
        // pointer; the tests declare the network first, so it outlives the fault.
        auto s = std::make_unique<CAWStoerung>(netz ? netz->gib_schluessel() : CAWSchluessel());
        if (netz)
            s->setze_netz(netz);
        s->setze_nummer(CQString(nummer));
        s->setze_jahr(2024);
        s->setze_ersteller(CQString("anna"));
        s->setze_erstelldatum(CZeitVDN(2, 2, 2024, 8, 0, 0, 0));
        s->setze_aktuelldatum(CZeitVDN(2, 2, 2024, 8, 0, 0, 0));
        // Creating writes only part of the fault. The year set above, for example, is not found in
        // the row until the first save_in_db.
        EXPECT_EQ(QString(db().create_in_db(*s)), QString());
        return s;
    }
    // The reader shows a database NULL as the text <NULL>, which keeps it apart from an empty
    // string.
    QString netzwert(unsigned int spalte, int id) const { return fs->wert(e_t_AWnetze, spalte, id); }
    QString wert(unsigned int spalte, int id) const { return fs->wert(e_t_AWstoerungen, spalte, id); }
};

TEST_P(AWSaetze, NetzAnlegenSpeichernLesen)
{
    auto netz = neues_netz();
    ASSERT_GT(netz->gib_id(), 0);
    // Creating a network locks it at once and records the creator as holder, so the saves below
    // need no lock_in_db.
    EXPECT_EQ(netzwert(e_an_b_lock, netz->gib_id()), QStringLiteral("X"));
    EXPECT_EQ(netzwert(e_an_s_aktuellanwender, netz->gib_id()), QStringLiteral("anna"));
    EXPECT_EQ(netzwert(e_an_s_evunr, netz->gib_id()), QStringLiteral("E'1"));
    EXPECT_EQ(netzwert(e_an_i_jahr, netz->gib_id()), QStringLiteral("2024"));
    EXPECT_EQ(netzwert(e_an_s_netzname, netz->gib_id()), QStringLiteral("<NULL>"));

    netz->setze_name(CQString("Kläranlage Süd"));
    netz->setze_kommentar(CQString("Bemerkung\nzweite Zeile"));
    // The second argument decides about the lock: false stores and keeps it, true stores and gives
    // it back.
    EXPECT_EQ(QString(db().save_in_db(*netz, false)), QString());
    EXPECT_EQ(netzwert(e_an_b_lock, netz->gib_id()), QStringLiteral("X"));  // kept without release
    EXPECT_EQ(QString(db().save_in_db(*netz, true)), QString());
    EXPECT_EQ(netzwert(e_an_b_lock, netz->gib_id()), QStringLiteral("<NULL>"));
    EXPECT_EQ(netzwert(e_an_s_netzname, netz->gib_id()), QStringLiteral("Kläranlage Süd"));

    CAWNetz gelesen(netz->gib_schluessel());
    gelesen.setze_id(netz->gib_id());
    // Reading through the second session shows that the save is visible outside the connection
    // that made it.
    EXPECT_EQ(QString(db(1).read_from_db(gelesen)), QString());
    EXPECT_EQ(QString(gelesen.gib_kommentar()), QStringLiteral("Bemerkung\nzweite Zeile"));
    EXPECT_EQ(QString(gelesen.gib_ersteller()), QStringLiteral("anna"));
    // Reading does not grant the right to change: the object stays write-protected although the
    // row is free.
    EXPECT_TRUE(gelesen.ist_schreibgeschuetzt());
    EXPECT_TRUE(gelesen.ist_gelesen());

    CAWNetz fehlt(netz->gib_schluessel());
    // The key is a valid one but the id has no row, and the read fails. The look-up therefore goes
    // by id, not by key.
    fehlt.setze_id(4711);
    EXPECT_EQ(QString(db().read_from_db(fehlt)),
              QStringLiteral("Fehler beim Lesen der Netzdaten aus der Datenbank: Keine Daten"));
    EXPECT_FALSE(fehlt.ist_gelesen());
}

TEST_P(AWSaetze, StoerungMitDokumentenHinUndZurueck)
{
    auto netz = neues_netz();
    auto s = neue_stoerung(netz.get());
    const int id = s->gib_id();
    ASSERT_GT(id, 0);
    EXPECT_EQ(wert(e_as_b_lock, id), QStringLiteral("X"));
    EXPECT_EQ(wert(e_as_g_netzid, id), QString::number(netz->gib_id()));
    EXPECT_EQ(wert(e_as_s_meld_ort, id), QStringLiteral("<NULL>"));  // written by the first save

    s->setze_string(e_as_s_meld_ort, CQString("Köln"));
    // Thirty characters are set and twenty are expected. SQLite does not enforce a column length,
    // so the cut has to happen in the program on both databases.
    s->setze_string(e_as_s_meld_hausnr, CQString(QString(30, QLatin1Char('7'))));  // column of 20
    s->setze_zeit(e_as_v_meld_zeit, CZeitVDN(3, 2, 2024, 9, 15, 0, 0));
    s->setze_bool(e_as_b_abgeschlossen, false);
    s->setze_langtext(CQString("Kommentar 'mit' Zeichen"));
    s->gib_dokument().setze_liste(e_ad_l_document, {QStringLiteral("a.pdf"), QStringLiteral("b.pdf"), QStringLiteral("c.pdf")});
    // Names and descriptions are parallel lists: the entry at index 1 says that b.pdf has no
    // description. The empty text is stored as NULL, which the count below finds once.
    s->gib_dokument().setze_liste(e_ad_l_docdesc, {QStringLiteral("Eins"), QString(), QStringLiteral("Drei")});
    EXPECT_EQ(QString(db().save_in_db(*s, true)), QString());
    EXPECT_EQ(wert(e_as_b_lock, id), QStringLiteral("<NULL>"));
    EXPECT_EQ(wert(e_as_s_meld_hausnr, id), QString(20, QLatin1Char('7')));
    EXPECT_EQ(wert(e_as_v_wl_um3, id), QStringLiteral("<NULL>"));
    // A value set to false is stored as 0, whereas the value above that was never set stays NULL.
    EXPECT_EQ(wert(e_as_b_abgeschlossen, id), QStringLiteral("0"));
    EXPECT_EQ(fs->zaehle(e_t_AWdocuments), 3);
    EXPECT_EQ(fs->zaehle(e_t_AWdocuments, QStringLiteral("WHERE %1 IS NULL").arg(fs->spalte(e_t_AWdocuments, e_ad_l_docdesc))), 1);

    CAWStoerung gelesen(netz->gib_schluessel());
    gelesen.setze_id(id);
    EXPECT_EQ(QString(db(1).read_from_db(gelesen)), QString());
    EXPECT_EQ(QString(gelesen.gib_string(e_as_s_meld_ort)), QStringLiteral("Köln"));
    EXPECT_EQ(QString(gelesen.gib_langtext()), QStringLiteral("Kommentar 'mit' Zeichen"));
    // CZeitVDN takes day before month: 3, 2, 2024 is 3 February.
    EXPECT_EQ(gelesen.gib_meldezeitpunkt().gib_qdatetime(), QDateTime(QDate(2024, 2, 3), QTime(9, 15)));
    QStringList namen = gelesen.gib_dokument().gib_liste(e_ad_l_document);
    QStringList texte = gelesen.gib_dokument().gib_liste(e_ad_l_docdesc);
    ASSERT_EQ(namen.size(), 3);
    for (int i = 0; i < 3; ++i) {
        // The documents may come back in any order, so the name gives the index of the expected
        // description. If b.pdf comes first, j is 1 and the description must be empty.
        const int j = QStringList({QStringLiteral("a.pdf"), QStringLiteral("b.pdf"), QStringLiteral("c.pdf")}).indexOf(namen.at(i));
        // Must stop here for an unknown name, because at(-1) below would be out of range.
        ASSERT_GE(j, 0);
        EXPECT_EQ(texte.at(i), (QStringList{QStringLiteral("Eins"), QString(), QStringLiteral("Drei")}).at(j));
    }
    EXPECT_TRUE(gelesen.ist_schreibgeschuetzt());
    EXPECT_FALSE(gelesen.gib_bool(e_as_b_lock));
    EXPECT_TRUE(gelesen.ist_gelesen());

    // A second save replaces the documents; other faults' rows stay.
    ASSERT_TRUE(fs->sql(QStringLiteral("INSERT INTO %1 (%2,%3,%4,%5) VALUES (900,%6,2,'fremd.pdf')")
                            .arg(fs->tabelle(e_t_AWdocuments), fs->spalte(e_t_AWdocuments, e_ad_r_id),
                                 fs->spalte(e_t_AWdocuments, e_ad_g_stid), fs->spalte(e_t_AWdocuments, e_ad_i_obtyp),
                                 fs->spalte(e_t_AWdocuments, e_ad_l_document))
                            .arg(id + 100)));
    bool gelockt = false;
    bool geaendert = false;
    // The previous save released the lock, so it has to be taken again before saving. No new read
    // is needed, since the object still carries the change stamp it saved itself.
    ASSERT_EQ(QString(db().lock_in_db(*s, gelockt, geaendert)), QString());
    s->gib_dokument().setze_liste(e_ad_l_document, {QStringLiteral("d.pdf")});
    s->gib_dokument().setze_liste(e_ad_l_docdesc, {QStringLiteral("Vier")});
    EXPECT_EQ(QString(db().save_in_db(*s, true)), QString());
    // The three old rows are gone, d.pdf is new and the row of the other fault, id + 100, remains:
    // two in all.
    EXPECT_EQ(fs->zaehle(e_t_AWdocuments), 2);
}

// A save covers the fault row and its documents in one unit. When the document part fails, the
// values, the comment and the release of the lock must all be undone.
TEST_P(AWSaetze, DokumentfehlerNimmtDieGanzeSicherungZurueck)
{
    auto netz = neues_netz();
    auto s = neue_stoerung(netz.get());
    s->setze_string(e_as_s_meld_ort, CQString("Köln"));
    // Saved without release so that the failing save below still holds the lock and gets as far as
    // the documents.
    ASSERT_EQ(QString(db().save_in_db(*s, false)), QString());
    // The fault has no documents, yet the save must fail: it touches the documents table even for
    // an empty list.
    ASSERT_TRUE(fs->sql(QStringLiteral("DROP TABLE %1").arg(fs->tabelle(e_t_AWdocuments))));
    s->setze_string(e_as_s_meld_ort, CQString("Bonn"));
    s->setze_langtext(CQString("neu"));
    EXPECT_FALSE(QString(db().save_in_db(*s, true)).isEmpty());
    EXPECT_EQ(wert(e_as_s_meld_ort, s->gib_id()), QStringLiteral("Köln"));
    EXPECT_EQ(wert(e_as_x_kommentar, s->gib_id()), QStringLiteral("<NULL>"));
    // The failed save asked for release, but the lock stands, so the user can try again.
    EXPECT_EQ(wert(e_as_b_lock, s->gib_id()), QStringLiteral("X"));
}

TEST_P(AWSaetze, LesenOhneZeileOderMitFehlerMarkiertNichtsAlsGelesen)
{
    auto netz = neues_netz();
    CAWStoerung s(netz->gib_schluessel());
    s.setze_id(777);
    // A missing row and a failed query give different messages: only the first ends in "Keine
    // Daten". Neither may mark the object as read.
    EXPECT_EQ(QString(db().read_from_db(s)),
              QStringLiteral("Fehler beim Lesen der Abwasserdaten aus der Datenbank: Keine Daten"));
    EXPECT_FALSE(s.ist_gelesen());
    ASSERT_TRUE(fs->sql(QStringLiteral("DROP TABLE %1").arg(fs->tabelle(e_t_AWstoerungen))));
    EXPECT_EQ(QString(db().read_from_db(s)), QStringLiteral("Fehler beim Lesen der Abwasserdaten aus der Datenbank"));
    EXPECT_FALSE(s.ist_gelesen());
}

TEST_P(AWSaetze, ZweiSitzungenUmEineSperre)
{
    auto netz = neues_netz();
    auto s = neue_stoerung(netz.get());
    ASSERT_EQ(QString(db().save_in_db(*s, true)), QString());
    // Both sessions read the free fault.
    CAWStoerung a(netz->gib_schluessel());
    CAWStoerung b(netz->gib_schluessel());
    a.setze_id(s->gib_id());
    b.setze_id(s->gib_id());
    // Both objects take the same change stamp before anyone locks; the check for stale data
    // further down depends on this.
    ASSERT_EQ(QString(db(0).read_from_db(a)), QString());
    ASSERT_EQ(QString(db(1).read_from_db(b)), QString());

    bool gelockt = false;
    bool geaendert = false;
    // The outcome comes in three parts: the text reports a database error, gelockt an existing
    // lock and geaendert a newer row. The lock has been obtained only if the text is empty and
    // both flags are false.
    EXPECT_EQ(QString(db(0).lock_in_db(a, gelockt, geaendert)), QString());
    EXPECT_FALSE(gelockt);
    EXPECT_FALSE(geaendert);
    EXPECT_EQ(wert(e_as_s_aktuellanwender, s->gib_id()), QStringLiteral("anna"));

    // The current user is separate from the session, so it has to be switched before each call
    // that is meant to be bert's.
    setze_anwender(CQString("bert"));
    // Finding the row locked is a normal answer, not an error: the text stays empty and gelockt is
    // true.
    EXPECT_EQ(QString(db(1).lock_in_db(b, gelockt, geaendert)), QString());
    EXPECT_TRUE(gelockt);
    // Bert may neither save nor delete anna's fault.
    b.setze_string(e_as_s_meld_ort, CQString("Bonn"));
    // Save and delete check the holder themselves and do not rely on the caller having looked at
    // gelockt. The row and anna's lock must come through unchanged.
    EXPECT_FALSE(QString(db(1).save_in_db(b, true)).isEmpty());
    EXPECT_FALSE(QString(db(1).delete_from_db(b)).isEmpty());
    EXPECT_EQ(wert(e_as_b_lock, s->gib_id()), QStringLiteral("X"));
    EXPECT_EQ(fs->zaehle(e_t_AWstoerungen), 1);

    // Anna saves with release: her change stamp is new, bert's is stale.
    setze_anwender(CQString("anna"));
    // The caller sets the new stamp before saving. Bert's object still carries the one of 2
    // February 2024, and this difference is what his next lock attempt detects.
    a.setze_aktuelldatum(CZeitVDN(5, 5, 2025, 12, 0, 1, 0));
    EXPECT_EQ(QString(db(0).save_in_db(a, true)), QString());
    setze_anwender(CQString("bert"));
    EXPECT_EQ(QString(db(1).lock_in_db(b, gelockt, geaendert)), QString());
    // The row is free but newer than bert's copy, so no lock is taken and the mark stays NULL.
    // Otherwise he could overwrite anna's save with old values.
    EXPECT_FALSE(gelockt);
    EXPECT_TRUE(geaendert);
    EXPECT_EQ(wert(e_as_b_lock, s->gib_id()), QStringLiteral("<NULL>"));
    // Read again, he gets it.
    ASSERT_EQ(QString(db(1).read_from_db(b)), QString());
    EXPECT_EQ(QString(db(1).lock_in_db(b, gelockt, geaendert)), QString());
    EXPECT_FALSE(gelockt || geaendert);
    EXPECT_EQ(wert(e_as_s_aktuellanwender, s->gib_id()), QStringLiteral("bert"));
    b.setze_string(e_as_s_meld_ort, CQString("Bonn"));
    EXPECT_EQ(QString(db(1).save_in_db(b, true)), QString());
    EXPECT_EQ(wert(e_as_s_meld_ort, s->gib_id()), QStringLiteral("Bonn"));
    // Puts back the user name that other tests expect as creator and holder.
    setze_anwender(CQString("anna"));
}

TEST_P(AWSaetze, EigeneSperreGiltAlsGesperrt)
{
    auto netz = neues_netz();
    bool gelockt = false;
    bool geaendert = false;
    // The lock does not nest. The network is already locked by its creation, and a second request
    // by the same user is answered like one for a foreign lock.
    EXPECT_EQ(QString(db().lock_in_db(*netz, gelockt, geaendert)), QString());
    EXPECT_TRUE(gelockt);
    EXPECT_FALSE(geaendert);
}

TEST_P(AWSaetze, VerwaisteSperreWirdFreigegebenUndNeuGenommen)
{
    auto netz = neues_netz();
    auto s = neue_stoerung(netz.get());
    // Anna's program ended without releasing: the lock stands.
    setze_anwender(CQString("bert"));
    // Starts at -1 so that a count that was never written cannot pass for zero.
    int anzahl = -1;
    // The first argument narrows the count to the current user. Bert holds nothing, while counting
    // everyone finds anna's one fault; her network lock is counted by CountLocksNetz alone.
    EXPECT_TRUE(db(1).CountLocks(true, anzahl));
    EXPECT_EQ(anzahl, 0);
    EXPECT_TRUE(db(1).CountLocks(false, anzahl));
    EXPECT_EQ(anzahl, 1);
    EXPECT_TRUE(db(1).CountLocksNetz(false, anzahl));
    EXPECT_EQ(anzahl, 1);
    EXPECT_TRUE(db(1).DeleteLocksStoerung(true, CQString()));  // his own: none
    EXPECT_EQ(wert(e_as_b_lock, s->gib_id()), QStringLiteral("X"));
    // With false and an id, a lock held by someone else is released too. It affects faults only,
    // so the network's lock stays.
    EXPECT_TRUE(db(1).DeleteLocksStoerung(false, CQString(QString::number(s->gib_id()))));
    EXPECT_EQ(wert(e_as_b_lock, s->gib_id()), QStringLiteral("<NULL>"));
    EXPECT_EQ(netzwert(e_an_b_lock, netz->gib_id()), QStringLiteral("X"));
    // The argument must be a list of ids. Any other text is refused with false and no lock is
    // touched; used as a condition, this one would match every row.
    EXPECT_FALSE(db(1).DeleteLocksNetz(false, CQString("1 OR 1=1")));
    EXPECT_EQ(netzwert(e_an_b_lock, netz->gib_id()), QStringLiteral("X"));

    CAWStoerung b(netz->gib_schluessel());
    b.setze_id(s->gib_id());
    ASSERT_EQ(QString(db(1).read_from_db(b)), QString());
    bool gelockt = false;
    bool geaendert = false;
    // Releasing the lock left bert's copy current, so he gets the fault at once and replaces anna
    // as the recorded holder.
    EXPECT_EQ(QString(db(1).lock_in_db(b, gelockt, geaendert)), QString());
    EXPECT_FALSE(gelockt || geaendert);
    EXPECT_EQ(wert(e_as_s_aktuellanwender, s->gib_id()), QStringLiteral("bert"));
    setze_anwender(CQString("anna"));
}

TEST_P(AWSaetze, EigeneSperrenEinesNamensMitApostroph)
{
    // Set before the records are created, so the apostrophe passes through storing the holder as
    // well as through counting and deleting by name.
    setze_anwender(CQString("o'neil"));
    auto netz = neues_netz();
    auto s = neue_stoerung(netz.get());
    int anzahl = -1;
    EXPECT_TRUE(db().CountLocks(true, anzahl));
    EXPECT_EQ(anzahl, 1);
    EXPECT_TRUE(db().DeleteLocksStoerung(true, CQString()));
    EXPECT_TRUE(db().DeleteLocksNetz(true, CQString()));
    // Counting for everyone shows that the rows were really released and not merely missed by the
    // search for the name.
    EXPECT_TRUE(db().CountLocks(false, anzahl));
    EXPECT_EQ(anzahl, 0);
    EXPECT_TRUE(db().CountLocksNetz(false, anzahl));
    EXPECT_EQ(anzahl, 0);
    setze_anwender(CQString("anna"));
}

TEST_P(AWSaetze, LoeschenEinerStoerungMitDokumentenUndEinesNetzes)
{
    auto netz = neues_netz();
    auto s = neue_stoerung(netz.get());
    s->gib_dokument().setze_liste(e_ad_l_document, {QStringLiteral("x.pdf")});
    s->gib_dokument().setze_liste(e_ad_l_docdesc, {QStringLiteral("X")});
    ASSERT_EQ(QString(db().save_in_db(*s, true)), QString());
    // This fault is not saved, so it stays locked; deleting the network must not depend on the
    // state of its faults.
    auto zweite = neue_stoerung(netz.get(), "00002");
    ASSERT_EQ(QString(db().save_in_db(*netz, true)), QString());

    // Deleting a network leaves its faults.
    EXPECT_EQ(QString(db().delete_from_db(*netz)), QString());
    EXPECT_EQ(fs->zaehle(e_t_AWnetze), 0);
    EXPECT_EQ(fs->zaehle(e_t_AWstoerungen), 2);

    EXPECT_EQ(QString(db().delete_from_db(*s)), QString());
    EXPECT_EQ(fs->zaehle(e_t_AWstoerungen), 1);
    // The document belonged to the deleted fault and has to go with it, or its row would point to
    // nothing.
    EXPECT_EQ(fs->zaehle(e_t_AWdocuments), 0);
    // A fault no longer there: success.
    EXPECT_EQ(QString(db().delete_from_db(*s)), QString());
    // A fault's id does not reach the network table.
    EXPECT_FALSE(QString(db().delete_table_db(*zweite, e_t_AWnetze)).isEmpty());
}

TEST_P(AWSaetze, ExistenzUndSchluessel)
{
    // The number is N, backslash, 1. MariaDB by default reads a backslash in a literal as an
    // escape sign, SQLite does not, so the quoting has to suit the database.
    auto netz = neues_netz("E'1", "N\\1");
    auto anderes = neues_netz("E2", "N2");
    // The same fault number is used in both networks, so that a search by number alone would not
    // be enough to tell them apart.
    auto s = neue_stoerung(netz.get(), "A-9");
    auto t = neue_stoerung(anderes.get(), "A-9");

    CAWNetz neu(CAWSchluessel(CQString("E'1"), CQString("N\\1"), 2024));
    EXPECT_TRUE(db().istNetzVorhanden(neu));
    // Counter-check for the backslash: if it were lost on the way, N\1 would turn into N1 and this
    // key would be found.
    EXPECT_FALSE(db().istNetzVorhanden(CAWSchluessel(CQString("E'1"), CQString("N1"), 2024)));
    EXPECT_EQ(db().gib_netzid(netz->gib_schluessel()), netz->gib_id());
    // An unknown key yields this fixed number, not zero or a negative value; callers have to
    // compare with it before using the id.
    EXPECT_EQ(db().gib_netzid(CAWSchluessel(CQString("X"), CQString("Y"), 2024)), 99999999);
    // This overload searches by year and first key part and returns the id together with the
    // network number.
    auto paar = db().gib_netzid(2024, CQString("E2"));
    EXPECT_EQ(paar.first, anderes->gib_id());
    EXPECT_EQ(QString(paar.second), QStringLiteral("N2"));

    CAWStoerung gleich(netz->gib_schluessel());
    gleich.setze_nummer(CQString("A-9"));
    EXPECT_TRUE(db().istStoerungVorhanden(gleich));
    EXPECT_FALSE(db().istStoerungVorhanden(netz->gib_schluessel(), CQString("A-10")));
    // An incomplete key must not match: the empty network number does not act as a wildcard.
    EXPECT_FALSE(db().istStoerungVorhanden(CAWSchluessel(CQString("E'1"), CQString(""), 2024), CQString("A-9")));
    EXPECT_FALSE(db().istStoerungVorhanden(2024, CQString("A-9")));  // the year comes with the first save
    ASSERT_EQ(QString(db().save_in_db(*s, true)), QString());
    EXPECT_TRUE(db().istStoerungVorhanden(2024, CQString("A-9")));

    auto schluessel = db().gib_key_zu_id(netz->gib_id());
    ASSERT_TRUE(schluessel);
    EXPECT_EQ(QString(schluessel->gib_netz_nr()), QStringLiteral("N\\1"));
    // An unknown id gives an empty result, which has to be tested before it is dereferenced.
    EXPECT_FALSE(db().gib_key_zu_id(4711));

    // A failed look-up is told apart from "not there".
    ASSERT_TRUE(fs->sql(QStringLiteral("DROP TABLE %1").arg(fs->tabelle(e_t_AWstoerungen))));
    bool fehler = false;
    // False alone can mean absent or not determined. The optional pointer separates the two, so a
    // caller about to assign a number can stop on an error and avoid a duplicate.
    EXPECT_FALSE(db().istStoerungVorhanden(netz->gib_schluessel(), CQString("A-9"), &fehler));
    EXPECT_TRUE(fehler);
    ASSERT_TRUE(fs->sql(QStringLiteral("DROP TABLE %1").arg(fs->tabelle(e_t_AWnetze))));
    EXPECT_FALSE(db().istNetzVorhanden(neu, &fehler));
    EXPECT_TRUE(fehler);
    EXPECT_FALSE(db().istStoerungVorhanden(netz->gib_schluessel(), CQString("A-9"), &fehler));
    EXPECT_TRUE(fehler);
}

TEST_P(AWSaetze, ZuletztVergebeneNummerNachErstellzeit)
{
    ASSERT_TRUE(fs->stoerung(1, 5, 2024, QStringLiteral("A-9"), QString(), QString(), QStringLiteral("2024-01-01 10:00:00")));
    // As text A-10 sorts before A-9, but it was created a day later. The creation time decides, so
    // A-10 is the last number of 2024.
    ASSERT_TRUE(fs->stoerung(2, 5, 2024, QStringLiteral("A-10"), QString(), QString(), QStringLiteral("2024-01-02 10:00:00")));
    // Created last of all, but its year column says 2023. It would win if the search went by
    // creation time without the year.
    ASSERT_TRUE(fs->stoerung(3, 5, 2023, QStringLiteral("Z-1"), QString(), QString(), QStringLiteral("2024-03-01 10:00:00")));
    EXPECT_EQ(QString(db().gib_zuletzt_vergebene_stoerungsnummer(2024)), QStringLiteral("A-10"));
    // A year without faults gives an empty text, not an error.
    EXPECT_EQ(QString(db().gib_zuletzt_vergebene_stoerungsnummer(2022)), QString());
}

// Both databases are needed here because they differ in escape rules and length checks, which the
// key and column tests depend on.
INSTANTIATE_TEST_SUITE_P(Datenbanken, AWSaetze,
                         ::testing::Values(CAWZweiSitzungen::SQLite, CAWZweiSitzungen::MariaDB),
                         aw_sitzungen_art_name);

}  // namespace
}  // namespace orvesta::test
