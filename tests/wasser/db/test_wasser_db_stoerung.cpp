// Water faults through the water database object: create, save with stages,
// damages and documents, read back, the all-or-nothing save and delete, the
// refusals without this user's lock, the locks of two sessions and their
// administration, on SQLite and MariaDB.
#include "foundation/shell/cqtableview.h"
#include "tests/wasser/db/wasser_zwei_sitzungen.h"
#include "wasser/db/cwasserdatabase.h"
#include "wasser/model/cwasserdokument.h"
#include "wasser/model/cwassernetz.h"
#include "wasser/model/cwasserschaden.h"
#include "wasser/model/cwasserstoerung.h"
#include "wasser/model/cwasserversorgungsstufen.h"

#include <gtest/gtest.h>

#include <memory>

namespace orvesta::test {
namespace {

// Every test starts with network 5 in the database and a matching object in memory. Faults are
// built in memory with schaden and stufe, written through the database object under test, and then
// checked past it with wert and zeilen_von, so that an error in its own reading cannot hide one in
// its writing. db() and db(1) are two sessions on the same data.
class WasserStoerungDb : public WasserDbTest {
protected:
    void SetUp() override
    {
        WasserDbTest::SetUp();
        // A fatal failure or a skip in the base set-up only leaves that function, so it has to be
        // asked for here before fs is used.
        if (HasFatalFailure() || IsSkipped())
            return;
        ASSERT_TRUE(fs->netz(5, 2024, QStringLiteral("E1"), QStringLiteral("N1")));
        fnetz = std::make_unique<CWasserNetz>(CWasserSchluessel(3, CQString("E1"), CQString("N1"), 2024));
        // The row was inserted past the object, so the id is set by hand to link new faults to it.
        fnetz->setze_id(5);
    }
    // A stored fault of anna's in network 5, locked by her.
    std::unique_ptr<CWasserStoerung> neue_stoerung(const char* nummer = "00001")
    {
        auto s = std::make_unique<CWasserStoerung>(fnetz->gib_schluessel());
        s->setze_netz(fnetz.get());
        s->setze_nummer(CQString(nummer));
        s->setze_jahr(2024);
        s->setze_ersteller(CQString("anna"));
        s->setze_erstelldatum(CZeitVDN(2, 2, 2024, 8, 0, 0, 0));
        s->setze_aktuelldatum(CZeitVDN(2, 2, 2024, 8, 0, 0, 0));
        // An empty text means success. EXPECT is used because the ASSERT macros need a function
        // returning void.
        EXPECT_EQ(QString(db().create_in_db(*s)), QString());
        return s;
    }
    // Changes the object in memory only; the row appears with the next save_in_db.
    static void schaden(CWasserStoerung& s, const char* so, const char* su)
    {
        CWasserSchaden* neu = s.haenge_schaden_an(true);
        neu->setze_string(e_wo_s_so, CQString(so));
        neu->setze_string(e_wo_s_su, CQString(su));
    }
    // An empty end time and kNichtGesetzt are allowed and stand for unset values. e_wv_d_lvmin is
    // deliberately not set, which the round trip test relies on when it counts NULLs.
    static void stufe(CWasserStoerung& s, const CZeitVDN& beginn, const CZeitVDN& ende, int lv)
    {
        CWasserVersorgungsstufen* neu = s.haenge_vustufe_an(true);
        neu->setze_zeit(e_wv_v_tva, beginn);
        neu->setze_zeit(e_wv_v_tve, ende);
        neu->setze_uint(e_wv_i_lv, static_cast<unsigned int>(lv));
        neu->setze_bool(e_wv_b_relevant, true);
    }
    // The fixture answers with marker texts: <NULL> for a NULL column and <keine Zeile> when no
    // row has this id.
    QString wert(unsigned int spalte, int id) const { return fs->wert(e_t_wasserstoerungen, spalte, id); }
    // Counts by the link column alone. For documents this includes rows of another owner kind that
    // carry the same id.
    int zeilen_von(unsigned int tabelle, unsigned int link, int id) const
    {
        return fs->zaehle(tabelle, QStringLiteral("WHERE %1=%2").arg(fs->spalte(tabelle, link)).arg(id));
    }

    std::unique_ptr<CWasserNetz> fnetz;
};

TEST_P(WasserStoerungDb, StoerungMitStufenSchaedenUndDokumentenHinUndZurueck)
{
    auto s = neue_stoerung();
    // The id was assigned by create_in_db; the row is already locked for anna at this point.
    const int id = s->gib_db_id();
    ASSERT_GT(id, 0);
    EXPECT_EQ(wert(e_ws_b_lock, id), QStringLiteral("X"));
    EXPECT_EQ(wert(e_ws_g_netzid, id), QStringLiteral("5"));
    EXPECT_EQ(wert(e_ws_s_aktuellanwender, id), QStringLiteral("anna"));

    s->setze_string(e_ws_s_meld_ort, CQString("Köln"));
    s->setze_string(e_ws_s_meld_plz, CQString("1234567890123"));  // column of 10
    // Quote and semicolon must arrive as plain text: the value is compared unchanged after the
    // save.
    s->setze_string(e_ws_s_stoer_strasse, CQString("Am 'Ring'; DROP TABLE x"));
    s->setze_zeit(e_ws_v_meld_zeit, CZeitVDN(3, 2, 2024, 9, 15, 0, 0));
    s->setze_textblock(CQString("Meldung\n<Zel-EOB>\nBemerkung 'mit' Zeichen"));
    schaden(*s, "R'1", "10");
    // A damage without any code still becomes a row, so two rows are expected below.
    schaden(*s, "", "");
    stufe(*s, CZeitVDN(3, 2, 2024, 9, 15, 0, 0), CZeitVDN(3, 2, 2024, 11, 15, 0, 0), 12);
    // An open stage: no end time and no number. Its end must be stored as NULL.
    stufe(*s, CZeitVDN(3, 2, 2024, 11, 15, 0, 0), CZeitVDN(), static_cast<int>(CSektorDatensatz::kNichtGesetzt));
    // The quote tests the escaping and the 300 characters test the cut: 255 of them are read back.
    s->gib_dokumente().setze_liste_spalte(e_wd_l_document, {QStringLiteral("a.pdf"), QStringLiteral("b'.pdf"),
                                                            QString(300, QLatin1Char('n'))});
    // Shorter than the list of names on purpose: one description for three documents, and still
    // three rows.
    s->gib_dokumente().setze_liste_spalte(e_wd_l_docdesc, {QStringLiteral("Eins")});
    // The second argument releases the lock together with the save, hence the NULL in the lock
    // column next.
    EXPECT_EQ(QString(db().save_in_db(*s, true)), QString());

    EXPECT_EQ(wert(e_ws_b_lock, id), QStringLiteral("<NULL>"));
    EXPECT_EQ(wert(e_ws_s_meld_plz, id), QStringLiteral("1234567890"));
    EXPECT_EQ(wert(e_ws_s_stoer_strasse, id), QStringLiteral("Am 'Ring'; DROP TABLE x"));
    EXPECT_EQ(wert(e_ws_i_kosten, id), QStringLiteral("99999999"));  // unset integer: the number
    EXPECT_EQ(zeilen_von(e_t_wasserschadensort, e_wo_g_stid, id), 2);
    EXPECT_EQ(zeilen_von(e_t_wasserversorgu, e_wv_g_stid, id), 2);
    // Exactly one of the two stages has no end time.
    EXPECT_EQ(fs->zaehle(e_t_wasserversorgu, QStringLiteral("WHERE %1 IS NULL").arg(fs->spalte(e_t_wasserversorgu,
                                                                                                 e_wv_v_tve))),
              1);
    // Neither stage sets this decimal, so both rows hold NULL. Unset decimals thus differ from the
    // unset integer above, which is stored as 99999999.
    EXPECT_EQ(fs->zaehle(e_t_wasserversorgu, QStringLiteral("WHERE %1 IS NULL").arg(fs->spalte(e_t_wasserversorgu,
                                                                                                 e_wv_d_lvmin))),
              2);
    EXPECT_EQ(zeilen_von(e_t_wasserdocuments, e_wd_g_stid, id), 3);

    // Read back in the other session from a list record.
    CWasserStoerung gelesen(fnetz->gib_schluessel());
    // Only key and id are known, as for an entry from a list; everything else has to come from the
    // database.
    gelesen.setze_id(id);
    // This damage must vanish: a full read replaces the list in memory and does not append to it.
    schaden(gelesen, "ALT", "ALT");
    EXPECT_EQ(QString(db(1).gib_dbstoerungen(gelesen)), QString());
    EXPECT_TRUE(gelesen.ist_vollstaendig_gelesen());
    EXPECT_EQ(QString(gelesen.gib_string(e_ws_s_meld_ort)), QStringLiteral("Köln"));
    EXPECT_EQ(QString(gelesen.gib_textblock()), QStringLiteral("Meldung\n<Zel-EOB>\nBemerkung 'mit' Zeichen"));
    EXPECT_EQ(gelesen.gib_meldezeit(), CZeitVDN(3, 2, 2024, 9, 15, 0, 0));
    ASSERT_EQ(gelesen.gib_schaeden().size(), 2u);
    // The order of the rows is not part of the contract, so the codes are collected and sorted;
    // the empty one then comes first.
    QStringList codes;
    for (const CWasserSchaden* sch : gelesen.gib_schaeden()) {
        codes << QString(sch->gib_string(e_wo_s_so));
        EXPECT_GT(sch->gib_id(), 0);
    }
    codes.sort();
    EXPECT_EQ(codes, QStringList({QString(), QStringLiteral("R'1")}));
    ASSERT_EQ(gelesen.gib_versorgungsstufen().size(), 2u);
    // Counted instead of indexed for the same reason. The other stage has no number, so exactly
    // one match is right.
    int mit_lv = 0;
    for (const CWasserVersorgungsstufen* st : gelesen.gib_versorgungsstufen()) {
        EXPECT_EQ(st->gib_double(e_wv_d_lvmin), 99999999.0);  // NULL stays unset
        if (st->gib_uint(e_wv_i_lv) == 12u)
            ++mit_lv;
    }
    EXPECT_EQ(mit_lv, 1);
    const QStringList namen = gelesen.gib_dokumente().gib_liste_spalte(e_wd_l_document);
    ASSERT_EQ(namen.size(), 3);
    EXPECT_TRUE(namen.contains(QStringLiteral("b'.pdf")));
    EXPECT_TRUE(namen.contains(QString(255, QLatin1Char('n'))));
    EXPECT_TRUE(gelesen.gib_dokumente().gib_liste_spalte(e_wd_l_docdesc).contains(QStringLiteral("Eins")));

    // A second save replaces the dependent rows: none left for an empty list.
    bool gesperrt = false;
    bool geaendert = false;
    // The first save released the lock, so it has to be taken again before the next one. The
    // object that did the save does not count as stale, therefore geaendert stays false.
    ASSERT_EQ(QString(db().lock_in_db(*s, gesperrt, geaendert)), QString());
    ASSERT_FALSE(gesperrt || geaendert);
    // Only the damages are emptied. The two stages are still in the object and are expected in the
    // table again after the save.
    s->leere_schaeden();
    EXPECT_EQ(QString(db().save_in_db(*s, false)), QString());
    EXPECT_EQ(zeilen_von(e_t_wasserschadensort, e_wo_g_stid, id), 0);
    EXPECT_EQ(zeilen_von(e_t_wasserversorgu, e_wv_g_stid, id), 2);
    EXPECT_EQ(wert(e_ws_b_lock, id), QStringLiteral("X"));  // kept without release
}

// Main row, damages and documents are all changed before the failing save, so that a part left
// behind in any of these tables would show.
TEST_P(WasserStoerungDb, FehlerEinerAbhaengigenZeileNimmtDieGanzeSicherungZurueck)
{
    auto s = neue_stoerung();
    const int id = s->gib_db_id();
    schaden(*s, "R1", "10");
    s->gib_dokumente().setze_liste_spalte(e_wd_l_document, {QStringLiteral("alt.pdf")});
    // Saved without release, because the second save needs the lock again.
    ASSERT_EQ(QString(db().save_in_db(*s, false)), QString());

    // The stage table is gone: the stages cannot be replaced.
    ASSERT_TRUE(fs->sql(QStringLiteral("DROP TABLE %1").arg(fs->tabelle(e_t_wasserversorgu))));
    s->setze_string(e_ws_s_meld_ort, CQString("Neu"));
    // The damage row from the first save must still be there afterwards, although the object no
    // longer has one.
    s->leere_schaeden();
    s->gib_dokumente().setze_liste_spalte(e_wd_l_document, {QStringLiteral("neu.pdf")});
    // The fault has no stages at all, and the save fails even so: old rows are deleted regardless
    // of whether new ones follow. Release is asked for, but the lock has to stay when the save is
    // undone.
    const QString text = db().save_in_db(*s, true);
    EXPECT_TRUE(text.startsWith(QStringLiteral("Fehler beim Löschen der Daten aus der Datenbanktabelle '")))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("<BR>")));
    // Nothing of the save stayed: row, lock, damages and documents as before.
    EXPECT_EQ(wert(e_ws_s_meld_ort, id), QStringLiteral("<NULL>"));
    EXPECT_EQ(wert(e_ws_b_lock, id), QStringLiteral("X"));
    EXPECT_EQ(zeilen_von(e_t_wasserschadensort, e_wo_g_stid, id), 1);
    // Reads the whole table, which holds just this fault's documents. The old name shows that the
    // old row is back and not merely that the count fits.
    const auto dokumente = fs->zeilen(QStringLiteral("SELECT %1 FROM %2")
                                          .arg(fs->spalte(e_t_wasserdocuments, e_wd_l_document),
                                               fs->tabelle(e_t_wasserdocuments)));
    ASSERT_EQ(dokumente.size(), 1u);
    EXPECT_EQ(dokumente[0].value(0), QStringLiteral("alt.pdf"));
}

TEST_P(WasserStoerungDb, LesenOhneZeileOderMitFehlerMarkiertNichtsAlsGelesen)
{
    CWasserStoerung fehlt(fnetz->gib_schluessel());
    fehlt.setze_id(4711);
    // Put in beforehand to show that an unsuccessful read leaves the lists in memory alone.
    schaden(fehlt, "R1", "10");
    // A missing row has its own ending, ": Keine Daten". The failed statement further down gives
    // the same text without it.
    EXPECT_EQ(QString(db().gib_dbstoerungen(fehlt)),
              QStringLiteral("Fehler beim Lesen der Wasserdaten aus der Datenbank: Keine Daten"));
    EXPECT_FALSE(fehlt.ist_vollstaendig_gelesen());
    EXPECT_EQ(fehlt.gib_schaeden().size(), 1u);

    // A failed main read stops: the dependent reads do not run.
    auto s = neue_stoerung();
    // Without this column the main read fails although the row exists, which separates this case
    // from the missing row.
    ASSERT_TRUE(fs->sql(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2")
                            .arg(fs->tabelle(e_t_wasserstoerungen), fs->spalte(e_t_wasserstoerungen, e_ws_s_meld_ort))));
    CWasserStoerung kaputt(fnetz->gib_schluessel());
    kaputt.setze_id(s->gib_db_id());
    schaden(kaputt, "R1", "10");
    EXPECT_EQ(QString(db().gib_dbstoerungen(kaputt)),
              QStringLiteral("Fehler beim Lesen der Wasserdaten aus der Datenbank"));
    EXPECT_FALSE(kaputt.ist_vollstaendig_gelesen());
    EXPECT_EQ(kaputt.gib_schaeden().size(), 1u);
}

TEST_P(WasserStoerungDb, OhneEigeneSperreWirdNichtsGeschriebenUndNichtsGeloescht)
{
    // bert holds the lock while the session works as anna; the stage row is there to show whether
    // the refused delete took dependent rows along.
    ASSERT_TRUE(fs->stoerung(21, 5, 2024, QStringLiteral("00021"), QStringLiteral("X"), QStringLiteral("bert")));
    ASSERT_TRUE(fs->zeile(e_t_wasserversorgu, {{e_wv_r_id, 1}, {e_wv_g_stid, 21}}));
    CWasserStoerung fremd(fnetz->gib_schluessel());
    // The object is set up by hand and never went through lock_in_db, so only the row itself can
    // tell who holds the lock.
    fremd.setze_id(21);
    fremd.setze_netz(fnetz.get());
    fremd.setze_string(e_ws_s_meld_ort, CQString("Neu"));
    EXPECT_FALSE(QString(db().save_in_db(fremd, true)).isEmpty());
    EXPECT_EQ(wert(e_ws_s_meld_ort, 21), QStringLiteral("<NULL>"));
    EXPECT_EQ(wert(e_ws_b_lock, 21), QStringLiteral("X"));
    // Moving a fault to another network is a write as well and needs the same lock: the link stays
    // 5 and does not become 9.
    EXPECT_FALSE(QString(db().save_in_db_netzid(fremd, 9)).isEmpty());
    EXPECT_EQ(wert(e_ws_g_netzid, 21), QStringLiteral("5"));
    // The delete of bert's fault stops at its row and takes nothing with it.
    EXPECT_FALSE(QString(db().loesche_stoerung(fremd)).isEmpty());
    EXPECT_EQ(wert(e_ws_s_nummer, 21), QStringLiteral("00021"));
    EXPECT_EQ(zeilen_von(e_t_wasserversorgu, e_wv_g_stid, 21), 1);
}

TEST_P(WasserStoerungDb, LoeschenNimmtAlleZeilenDerStoerungAberKeineFremdenDokumente)
{
    auto s = neue_stoerung();
    const int id = s->gib_db_id();
    schaden(*s, "R1", "10");
    stufe(*s, CZeitVDN(3, 2, 2024, 9, 0, 0, 0), CZeitVDN(3, 2, 2024, 10, 0, 0, 0), 3);
    s->gib_dokumente().setze_liste_spalte(e_wd_l_document, {QStringLiteral("a.pdf")});
    // The lock is kept, since both the move to another network and the delete below require it.
    ASSERT_EQ(QString(db().save_in_db(*s, false)), QString());
    EXPECT_EQ(QString(db().save_in_db_netzid(*s, 7)), QString());
    EXPECT_EQ(wert(e_ws_g_netzid, id), QStringLiteral("7"));
    // A document row of another owner kind with the same id.
    ASSERT_TRUE(fs->zeile(e_t_wasserdocuments, {{e_wd_r_id, 900}, {e_wd_g_stid, id}, {e_wd_i_obtyp, 1}}));
    // A second fault that must survive, to show that the delete is limited to one id.
    ASSERT_TRUE(fs->stoerung(22, 5, 2024, QStringLiteral("00022")));

    EXPECT_EQ(QString(db().loesche_stoerung(*s)), QString());
    EXPECT_EQ(wert(e_ws_r_id, id), QStringLiteral("<keine Zeile>"));
    EXPECT_EQ(zeilen_von(e_t_wasserschadensort, e_wo_g_stid, id), 0);
    EXPECT_EQ(zeilen_von(e_t_wasserversorgu, e_wv_g_stid, id), 0);
    // The one row left is that of the other owner kind. The link id alone does not select the
    // documents to delete.
    EXPECT_EQ(zeilen_von(e_t_wasserdocuments, e_wd_g_stid, id), 1);
    EXPECT_EQ(wert(e_ws_s_nummer, 22), QStringLiteral("00022"));
}

// Both sessions read the same unlocked row first and then compete for it, so each acts on a copy
// that says the row is free.
TEST_P(WasserStoerungDb, ZweiSitzungenUmEineFreieZeile)
{
    ASSERT_TRUE(fs->stoerung(31, 5, 2024, QStringLiteral("00031")));
    CWasserStoerung erste(fnetz->gib_schluessel());
    CWasserStoerung zweite(fnetz->gib_schluessel());
    for (CWasserStoerung* s : {&erste, &zweite}) {
        s->setze_id(31);
        s->setze_netz(fnetz.get());
        ASSERT_EQ(QString(db(s == &erste ? 0 : 1).gib_dbstoerungen(*s)), QString());
    }
    // lock_in_db has three outcomes besides success: an error text, gesperrt for a row that is
    // already held, and geaendert for a row changed since it was read. A refusal leaves the text
    // empty, so callers must look at the flags.
    bool gesperrt = false;
    bool geaendert = false;
    EXPECT_EQ(QString(db(0).lock_in_db(erste, gesperrt, geaendert)), QString());
    EXPECT_FALSE(gesperrt || geaendert);
    // A successful lock also updates the user in the object in memory, not only in the row.
    EXPECT_EQ(QString(erste.gib_aktuellanwender()), QStringLiteral("anna"));
    // Both had seen the row free: only one of them holds it.
    EXPECT_EQ(QString(db(1).lock_in_db(zweite, gesperrt, geaendert)), QString());
    EXPECT_TRUE(gesperrt);
    // Also the holder himself is refused a second lock.
    EXPECT_EQ(QString(db(0).lock_in_db(erste, gesperrt, geaendert)), QString());
    EXPECT_TRUE(gesperrt);

    // Saved and released by the first: the second's copy is stale.
    ASSERT_EQ(QString(db(0).save_in_db(erste, true)), QString());
    EXPECT_EQ(QString(db(1).lock_in_db(zweite, gesperrt, geaendert)), QString());
    // The row is free again, yet the stale copy gets no lock. The NULL below confirms that nothing
    // was written, so the second session has to read again first.
    EXPECT_FALSE(gesperrt);
    EXPECT_TRUE(geaendert);
    EXPECT_EQ(wert(e_ws_b_lock, 31), QStringLiteral("<NULL>"));

    // The same for networks.
    CWasserNetz netz_a(fnetz->gib_schluessel());
    CWasserNetz netz_b(fnetz->gib_schluessel());
    netz_a.setze_id(5);
    netz_b.setze_id(5);
    EXPECT_EQ(QString(db(0).lock_in_db(netz_a, gesperrt, geaendert)), QString());
    EXPECT_FALSE(gesperrt || geaendert);
    EXPECT_EQ(QString(db(1).lock_in_db(netz_b, gesperrt, geaendert)), QString());
    EXPECT_TRUE(gesperrt);
    EXPECT_EQ(fs->wert(e_t_wassernetze, e_wn_s_aktuellanwender, 5), QStringLiteral("anna"));

    CWasserStoerung fehlt(fnetz->gib_schluessel());
    // An id without a row is an error text, not a flag. Its ending is written "keine Daten" here,
    // whereas gib_dbstoerungen writes "Keine Daten".
    fehlt.setze_id(4711);
    EXPECT_EQ(QString(db(0).lock_in_db(fehlt, gesperrt, geaendert)),
              QStringLiteral("Fehler beim Lesen der Wasserdaten aus der Datenbank: keine Daten"));
}

TEST_P(WasserStoerungDb, SperrenZaehlenListenUndLoesen)
{
    ASSERT_TRUE(fs->netz(6, 2024, QStringLiteral("E2"), QStringLiteral("N6"), QStringLiteral("X"),
                         QStringLiteral("bert")));
    // There is no WHERE, so networks 5 and 6 both store '9'. The checks below show where this
    // value is passed on as it is and where it turns into 99.
    ASSERT_TRUE(fs->sql(QStringLiteral("UPDATE %1 SET %2='9'").arg(fs->tabelle(e_t_wassernetze),
                                                                   fs->spalte(e_t_wassernetze, e_wn_s_druckstufe))));
    ASSERT_TRUE(fs->stoerung(41, 5, 2024, QStringLiteral("00041"), QStringLiteral("X"), QStringLiteral("anna")));
    // The -1 leaves this fault without a network, so the list has to show it with empty network
    // columns instead of dropping it.
    ASSERT_TRUE(fs->stoerung(42, -1, 2024, QStringLiteral("00042"), QStringLiteral("X"), QStringLiteral("bert")));
    ASSERT_TRUE(fs->stoerung(43, 5, 2024, QStringLiteral("00043")));

    // A start value that no count can give, so the check shows that the result was really written.
    int anzahl = -1;
    // Without user administration every lock counts, also for "own only".
    EXPECT_TRUE(db().CountLocks(true, anzahl));
    EXPECT_EQ(anzahl, 2);
    EXPECT_TRUE(db().CountLocksNetz(false, anzahl));
    EXPECT_EQ(anzahl, 1);

    CQTableView netze(nullptr, 7);
    EXPECT_TRUE(db().ListLocksNetz(&netze, {}));
    ASSERT_EQ(netze.model()->rowCount(), 1);
    EXPECT_EQ(netze.model()->index(0, 0).data().toInt(), 6);
    EXPECT_EQ(netze.model()->index(0, 5).data().toString(), QStringLiteral("9"));  // as stored
    EXPECT_EQ(netze.model()->index(0, 6).data().toString(), QStringLiteral("N6"));

    // Eight columns, one more than for networks: the fault's own number stands in the last.
    CQTableView liste(nullptr, 8);
    EXPECT_TRUE(db().ListLocksStoerung(&liste, {}));
    ASSERT_EQ(liste.model()->rowCount(), 2);
    // The row order is open, so the id in column 0 decides what is expected. 41 lies in network 5
    // and shows 99 and N1, 42 shows neither. The number is built from the id: 41 - 40 = 1 gives
    // 00041.
    for (int r = 0; r < 2; ++r) {
        const int id = liste.model()->index(r, 0).data().toInt();
        EXPECT_EQ(liste.model()->index(r, 5).data().toString(), id == 41 ? QStringLiteral("99") : QString());
        EXPECT_EQ(liste.model()->index(r, 6).data().toString(), id == 41 ? QStringLiteral("N1") : QString());
        EXPECT_EQ(liste.model()->index(r, 7).data().toString(), QStringLiteral("0004%1").arg(id - 40));
    }

    // Own locks go; another user's only with the administrator right.
    EXPECT_TRUE(db().DeleteLocksStoerung(true, CQString()));
    EXPECT_EQ(wert(e_ws_b_lock, 41), QStringLiteral("<NULL>"));
    EXPECT_EQ(wert(e_ws_b_lock, 42), QStringLiteral("X"));
    {
        // Without the right, bert's locks stay, whether one id is named or the text is empty.
        CSektorTestAdministrator admin(false);
        EXPECT_FALSE(db().DeleteLocksStoerung(false, CQString("42")));
        EXPECT_FALSE(db().DeleteLocksNetz(false, CQString()));
    }
    EXPECT_EQ(wert(e_ws_b_lock, 42), QStringLiteral("X"));
    {
        CSektorTestAdministrator admin(true);
        EXPECT_TRUE(db().DeleteLocksStoerung(false, CQString("42")));
        // An empty text sets no limit to certain ids, so the lock on network 6 goes too.
        EXPECT_TRUE(db().DeleteLocksNetz(false, CQString()));
    }
    EXPECT_EQ(wert(e_ws_b_lock, 42), QStringLiteral("<NULL>"));
    EXPECT_EQ(fs->wert(e_t_wassernetze, e_wn_b_lock, 6), QStringLiteral("<NULL>"));
    // Releasing removes the lock mark only; the last user stays in the row.
    EXPECT_EQ(fs->wert(e_t_wassernetze, e_wn_s_aktuellanwender, 6), QStringLiteral("bert"));

    const auto schluessel = db().gib_key_zu_id(5);
    ASSERT_TRUE(schluessel);
    // The stored '9' becomes 99 in the key, while the network list above shows it unchanged.
    EXPECT_EQ(schluessel->gib_druckstufe(), 99);
    EXPECT_EQ(QString(schluessel->gib_evunr()), QStringLiteral("E1"));
    EXPECT_EQ(schluessel->gib_jahr(), 2024u);
    // An unknown id gives an empty result, which is why the caller tests it before use.
    EXPECT_FALSE(db().gib_key_zu_id(4711));
}

TEST_P(WasserStoerungDb, NetzzeilenJeTabelleNachIhrerVerknuepfung)
{
    // One row for each of two networks in the same table: after the delete for network 5 just one
    // may be left.
    ASSERT_TRUE(fs->zeile(e_t_wassernetzeopt1, {{e_wn2_r_id, 1}, {e_wn2_g_netzid, 5}}));
    ASSERT_TRUE(fs->zeile(e_t_wassernetzeopt1, {{e_wn2_r_id, 2}, {e_wn2_g_netzid, 6}}));
    EXPECT_EQ(QString(db().delete_table_db(*fnetz, e_t_wassernetzeopt1)), QString());
    EXPECT_EQ(fs->zaehle(e_t_wassernetzeopt1), 1);
    // The stage table is linked to faults, not to networks, so a delete by network is refused with
    // the error text that names the table.
    EXPECT_EQ(QString(db().delete_table_db(*fnetz, e_t_wasserversorgu)),
              QStringLiteral("Fehler beim Löschen der Daten aus der Datenbanktabelle '%1'<BR>")
                  .arg(fs->tabelle(e_t_wasserversorgu)));
}

// Runs the whole suite above once for each database.
WASSER_DB_TESTS(WasserStoerungDb);

// The texts are compared exactly, because they differ between operations in wording and in the
// space before the exclamation mark. Unifying them would break this test.
TEST(WasserStoerungOhneVerbindung, JedeOperationNenntIhrenText)
{
    CWasserDataBase db(nullptr);
    CWasserStoerung s;
    CWasserNetz n;
    bool gesperrt = true;
    bool geaendert = true;
    EXPECT_EQ(QString(db.create_in_db(s)), QStringLiteral("Datenbank ist nicht verbunden !"));
    EXPECT_EQ(QString(db.gib_dbstoerungen(s)), QStringLiteral("Datenbank ist nicht verbunden!"));
    EXPECT_EQ(QString(db.read_from_db_vustufen(s)), QStringLiteral("Datenbank ist nicht verbunden!"));
    EXPECT_EQ(QString(db.delete_table_db(s, e_t_wasserversorgu)), QStringLiteral("Datenbank nicht verbunden !"));
    EXPECT_EQ(QString(db.lock_in_db(s, gesperrt, geaendert)), QStringLiteral("Datenbank nicht verbunden !"));
    EXPECT_EQ(QString(db.lock_in_db(n, gesperrt, geaendert)), QStringLiteral("Datenbank ist nicht verbunden !"));
    // The 7 shows that a failed count still sets the number to 0, so only the return value tells
    // it from a real zero.
    int anzahl = 7;
    EXPECT_FALSE(db.CountLocks(false, anzahl));
    EXPECT_EQ(anzahl, 0);
    EXPECT_FALSE(db.DeleteLocksNetz(true, CQString()));
    EXPECT_FALSE(db.gib_key_zu_id(1));
}

}  // namespace
}  // namespace orvesta::test
