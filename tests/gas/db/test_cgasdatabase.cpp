// The gas database object on SQLite and MariaDB: tables from the shipped
// description, nets, odorisation records and faults stored and read back,
// locks contended by two sessions, a fault save that fails leaving the
// stored fault intact, and the destructive maintenance behind the
// administrator right.
#include "gas/db/cgasdatabase.h"

#include "gas/model/cgasnetz.h"
#include "gas/model/cgasschaden.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/cgasversorgungsstufen.h"
#include "gas/model/codorierung.h"
#include "gas/model/gas_bezeichner.h"
#include "tests/gas/db/gas_zwei_sitzungen.h"

#include <gtest/gtest.h>

using orvesta::test::CGasTestAdministrator;
using orvesta::test::CGasZweiSitzungen;

namespace {

// Runs the same cases on SQLite and MariaDB: a record goes in through the database object's
// create, save and lock calls, and the stored cells are then read back directly through the
// fixture. The fixture holds two sessions on one database, so a lock taken in one can be tested
// from the other. A record must be created before it can be saved or locked, because creation
// supplies the id that later calls use. A created row starts out locked, and a releasing save
// clears that lock. The calls report problems as text, with an empty string meaning success. Two
// plain tests at the end use a database object without a connection.
class GasDatenbank : public ::testing::TestWithParam<CGasZweiSitzungen::EArt> {
protected:
    void SetUp() override
    {
        // The MariaDB variant needs access data before its sessions can be built; the cast to void
        // below marks the variable as used.
        if (GetParam() == CGasZweiSitzungen::MariaDB) {
            ORVESTA_BRAUCHT_MARIADB(zugang);
            (void)zugang;
        }
        fdb = std::make_unique<CGasZweiSitzungen>(GetParam());
        // A fatal failure in SetUp keeps the test body from running, so the bodies can use fdb
        // without checking it for null.
        ASSERT_TRUE(fdb->ist_bereit()) << fdb->gib_fehler().toStdString();
    }
    // Resetting an empty pointer does nothing, so this also works when SetUp left before it built
    // the sessions.
    void TearDown() override { fdb.reset(); }

    // Each call builds an equal key, so a key read back by id can be compared with it by value.
    CGasSchluessel schluessel() const { return CGasSchluessel(1, CQString("9870001"), CQString("N-17"), 2023); }

    // A net created and saved with its lock released.
    std::unique_ptr<CGasNetz> gespeichertes_netz()
    {
        auto netz = std::make_unique<CGasNetz>(schluessel());
        netz->setze_ersteller(CQString("anna"));
        netz->setze_aktuellanwender(CQString("anna"));
        netz->setze_aktuelldatum(CZeitVDN(2, 1, 2024, 9, 0, 0, 0));
        // EXPECT is used because the ASSERT macros return without a value and so do not compile in
        // a function that returns a pointer. The save with true comes second, because the row is
        // still locked after its creation.
        EXPECT_EQ(fdb->db().create_in_db(*netz), "");
        EXPECT_EQ(fdb->db().save_in_db(*netz, true), "");
        return netz;
    }

    // Empty until SetUp has run; each test gets its own sessions.
    std::unique_ptr<CGasZweiSitzungen> fdb;
};

TEST_P(GasDatenbank, TabellenAusDerBeschreibungOhneNetzbetreiber)
{
    // A count of 0 shows that the table exists and is empty. A table that is missing answers with
    // a negative number, which is how the operator table is told apart below.
    for (unsigned int t : {e_t_gasnetze, e_t_gasstoerungen, e_t_gasschadensort, e_t_gasversorgu, e_t_gasdocuments,
                           e_t_odorierung})
        EXPECT_EQ(fdb->db().zaehle_tabelle(t), 0) << t;
    // The operator table belongs to the operator catalogue.
    EXPECT_LT(fdb->db().zaehle_tabelle(e_t_gasnetzbetreiber), 0);
    // Nothing left to create: no error.
    EXPECT_FALSE(fdb->db().erzeuge_tabellen(nullptr));
    // The lookup leads from a column id to its table. An id that belongs to no table, such as
    // 12345, gives the undefined id 99999999 instead of an error.
    EXPECT_EQ(fdb->db().gib_gas_tabelle_zu_spalte(e_gv_s_kommentar), static_cast<unsigned int>(e_t_gasversorgu));
    EXPECT_EQ(fdb->db().gib_gas_tabelle_zu_spalte(12345), 99999999u);
    // The opposite direction: the column's name as the database knows it, together with its table,
    // leads back to the column id.
    EXPECT_EQ(fdb->db().gib_gas_spalte_in_tabelle(e_t_gasstoerungen, fdb->spalte(e_t_gasstoerungen, e_gs_s_nummer)),
              static_cast<unsigned int>(e_gs_s_nummer));
}

TEST_P(GasDatenbank, NetzAnlegenSpeichernLesen)
{
    auto netz = std::make_unique<CGasNetz>(schluessel());
    netz->setze_ersteller(CQString("anna"));
    netz->setze_aktuellanwender(CQString("anna"));
    // The id is set by this call, so it is read afterwards and then addresses the row in all the
    // cell checks below.
    ASSERT_EQ(fdb->db().create_in_db(*netz), "");
    ASSERT_GT(netz->gib_id(), 0);
    const int id = netz->gib_id();
    // A new row is born locked by its creator.
    EXPECT_EQ(fdb->wert(e_t_gasnetze, e_gn_b_lock, id), "X");
    // The answer is the name of the lock's holder and not a flag; a free row gives an empty
    // string.
    EXPECT_EQ(fdb->db().ist_netz_gelockt(id), "anna");

    // The text has 300 letters followed by a quote and SQL words. It has to come back unchanged,
    // which fails if the column cuts long texts or if the value is pasted unescaped into the
    // statement.
    const QString kommentar = QString(300, QLatin1Char('k')) + QStringLiteral("'; DROP TABLE x; --");
    netz->setze_kommentar(CQString(kommentar));
    netz->setze_netzname(CQString("Nord'netz"));
    netz->gib_daten().setze_double(e_gn_d_lhastahl, 12.5);
    // 99999999 marks an int as unset. It is set explicitly here to follow the marker through the
    // save and the read.
    netz->gib_daten().setze_int(e_gn_i_anzahl_lv, 99999999);
    ASSERT_EQ(fdb->db().save_in_db(*netz, false), "");
    EXPECT_EQ(fdb->wert(e_t_gasnetze, e_gn_b_lock, id), "X") << "a save without release keeps the lock";
    ASSERT_EQ(fdb->db().save_in_db(*netz, true), "");
    EXPECT_EQ(fdb->wert(e_t_gasnetze, e_gn_b_lock, id), "<NULL>");
    EXPECT_EQ(fdb->wert(e_t_gasnetze, e_gn_i_anzahl_lv, id), "99999999");
    // An unset double is stored differently from an unset int: this value was not entered and its
    // column is NULL, while the int column holds the number 99999999.
    EXPECT_EQ(fdb->wert(e_t_gasnetze, e_gn_d_lhape80, id), "<NULL>");
    EXPECT_EQ(fdb->db().ist_netz_gelockt(id), "");

    // The key differs from the stored one on purpose: if the read filled in the key, the year 1999
    // checked at the end would change. The id alone selects the row.
    CGasNetz gelesen(CGasSchluessel(4, CQString("x"), CQString("y"), 1999));
    gelesen.setze_id(id);
    ASSERT_EQ(fdb->db().read_from_db(gelesen), "");
    EXPECT_EQ(gelesen.gib_kommentar(), kommentar);
    EXPECT_EQ(gelesen.gib_netzname(), "Nord'netz");
    EXPECT_DOUBLE_EQ(gelesen.gib_daten().gib_double(e_gn_d_lhastahl), 12.5);
    // Without the second argument the getter turns the unset marker into 0; with true it returns
    // the marker itself, so callers can tell "unset" from a real 0.
    EXPECT_EQ(gelesen.gib_daten().gib_int(e_gn_i_anzahl_lv), 0);
    // Values never entered come back unset, not as 0.
    EXPECT_EQ(gelesen.gib_daten().gib_int(e_gn_i_anzahl_lv, true), 99999999);
    EXPECT_EQ(gelesen.gib_daten().gib_double(e_gn_d_lhape80, true), 99999999.0);
    EXPECT_TRUE(gelesen.ist_komplett_eingelesen());
    // The key comes with the loader, never from this read.
    EXPECT_EQ(gelesen.gib_schluessel().gib_jahr(), 1999);

    CGasNetz fehlt;
    // An id beyond the one row in the table matches nothing, and the read must report that as an
    // error text instead of leaving an empty net with a success answer.
    fehlt.setze_id(id + 100);
    EXPECT_EQ(fdb->db().read_from_db(fehlt), "Fehler beim Lesen der Netzdaten aus der Datenbank: Keine Daten");
}

TEST_P(GasDatenbank, ZweiSitzungenUmEineNetzsperreNurEineGewinnt)
{
    auto netz = gespeichertes_netz();
    CGasNetz a(schluessel());
    CGasNetz b(schluessel());
    a.setze_id(netz->gib_id());
    b.setze_id(netz->gib_id());
    // Both sessions read before either locks, so both know the same state of the row. The lock
    // call tells by the time of the last change whether a record is out of date.
    ASSERT_EQ(fdb->db(0).read_from_db(a), "");
    ASSERT_EQ(fdb->db(1).read_from_db(b), "");

    // The first flag says that the row is already locked, the second that it was changed since it
    // was read. Both false after the call means that the caller now has the lock.
    bool gelockt_a = false, geaendert_a = false, gelockt_b = false, geaendert_b = false;
    EXPECT_EQ(fdb->db(0).lock_in_db(a, gelockt_a, geaendert_a), "");
    // Losing the lock is not an error: the text stays empty and the flag alone carries the
    // refusal, so a caller has to check both.
    EXPECT_EQ(fdb->db(1).lock_in_db(b, gelockt_b, geaendert_b), "");
    EXPECT_FALSE(gelockt_a || geaendert_a);
    EXPECT_TRUE(gelockt_b);
    EXPECT_EQ(fdb->wert(e_t_gasnetze, e_gn_b_lock, netz->gib_id()), "X");
    EXPECT_EQ(a.gib_aktuellanwender(), "anna");

    // Released by a save, the row carries a newer time than b knows.
    ASSERT_EQ(fdb->db(0).save_in_db(a, true), "");
    EXPECT_EQ(fdb->db(1).lock_in_db(b, gelockt_b, geaendert_b), "");
    EXPECT_FALSE(gelockt_b);
    EXPECT_TRUE(geaendert_b);
    // Although the row was free, the outdated record did not get the lock: the column is still
    // NULL.
    EXPECT_EQ(fdb->wert(e_t_gasnetze, e_gn_b_lock, netz->gib_id()), "<NULL>");
}

TEST_P(GasDatenbank, SperrenZaehlenUndLoesen)
{
    auto netz = std::make_unique<CGasNetz>(schluessel());
    ASSERT_EQ(fdb->db().create_in_db(*netz), "");
    // The start value -1 is no possible count, so the 1 below must have been written by the call.
    // That one lock comes from creating the net.
    int anzahl = -1;
    ASSERT_TRUE(fdb->db().CountLocksNetz(false, anzahl));
    EXPECT_EQ(anzahl, 1);
    // The list of ids is text. One that is not a plain number is refused as a whole, and the count
    // taken afterwards shows that the lock is still there.
    EXPECT_FALSE(fdb->db().DeleteLocksNetz(false, CQString("0 OR 1=1")));
    ASSERT_TRUE(fdb->db().CountLocksNetz(false, anzahl));
    EXPECT_EQ(anzahl, 1);
    ASSERT_TRUE(fdb->db().DeleteLocksNetz(false, CQString::number(netz->gib_id())));
    ASSERT_TRUE(fdb->db().CountLocksNetz(false, anzahl));
    EXPECT_EQ(anzahl, 0);
    // The key is handed over as a raw pointer that the caller has to delete, hence the unique_ptr.
    std::unique_ptr<CGasSchluessel> s(fdb->db().gib_key_zu_id(static_cast<unsigned int>(netz->gib_id())));
    ASSERT_TRUE(s);
    EXPECT_EQ(*s, schluessel());
}

TEST_P(GasDatenbank, OdorierungAnlegenSpeichernLesen)
{
    COdorierung o(schluessel());
    ASSERT_EQ(fdb->db().create_in_db(o), "");
    ASSERT_GT(o.gib_id(), 0);
    EXPECT_EQ(fdb->wert(e_t_odorierung, e_gno_b_lock, o.gib_id()), "X");
    o.setze_kommentar(CQString("Odor"));
    o.gib_daten().setze_double(e_gno_d_gasodor_m1, 7.25);
    // No release flag is passed for this kind of record, and the lock is gone after the save.
    ASSERT_EQ(fdb->db().save_in_db(o), "");
    EXPECT_EQ(fdb->wert(e_t_odorierung, e_gno_b_lock, o.gib_id()), "<NULL>");
    // The count was not entered, so the unset marker is what the column holds, as with nets.
    EXPECT_EQ(fdb->wert(e_t_odorierung, e_gno_i_anzahl_ha, o.gib_id()), "99999999");

    COdorierung gelesen(schluessel());
    gelesen.setze_id(o.gib_id());
    ASSERT_EQ(fdb->db().read_from_db(gelesen), "");
    EXPECT_EQ(gelesen.gib_kommentar(), "Odor");
    EXPECT_DOUBLE_EQ(gelesen.gib_daten().gib_double(e_gno_d_gasodor_m1), 7.25);
    bool gelockt = false, geaendert = false;
    ASSERT_EQ(fdb->db().lock_in_db(gelesen, gelockt, geaendert), "");
    EXPECT_FALSE(gelockt || geaendert);
    // No user was set on either object, so the name of the lock's holder comes from the session.
    EXPECT_EQ(fdb->db().ist_odierung_gelockt(o.gib_id()), "anna");
}

TEST_P(GasDatenbank, StoerungMitUnterdatenUndFehlgeschlagenesSpeichern)
{
    auto netz = gespeichertes_netz();
    CGasStoerung s(schluessel());
    // The fault takes a plain pointer to the net, which the test keeps alive until its end. The
    // fault's row then stores the net's id, so the net needs its id before the fault is created.
    s.setze_netz(netz.get());
    s.setze_nummer(CQString("0815"));
    s.setze_ersteller(CQString("anna"));
    s.setze_aktuellanwender(CQString("anna"));
    ASSERT_EQ(fdb->db().create_in_db(s), "");
    const int id = s.gib_id();
    ASSERT_GT(id, 0);
    EXPECT_EQ(fdb->wert(e_t_gasstoerungen, e_gs_g_netzid, id), QString::number(netz->gib_id()));

    s.gib_daten().setze_string(e_gs_s_a, CQString("A1"));
    s.setze_kommentar(CQString("alt"));
    // The pointer is used again after the first save to change the same damage, so the damage must
    // still belong to the fault then.
    CGasSchaden* schaden = s.neuer_schaden(true);
    ASSERT_TRUE(schaden);
    schaden->setze_string(e_go_s_kommentar, CQString("Riss"));
    CGasVersorgungsstufen* stufe = s.neue_versorgungsstufe(true);
    ASSERT_TRUE(stufe);
    stufe->setze_uint(e_gv_i_lv, 12);
    // One call writes the fault row together with its damages and supply stages, which is what
    // makes the failure further down a test of the whole group.
    ASSERT_EQ(fdb->db().save_in_db(s, true), "");
    EXPECT_EQ(fdb->wert(e_t_gasstoerungen, e_gs_s_a, id), "A1");
    EXPECT_EQ(fdb->wert(e_t_gasstoerungen, e_gs_b_lock, id), "<NULL>");
    ASSERT_EQ(fdb->zeilen(QStringLiteral("SELECT %1 FROM %2").arg(fdb->spalte(e_t_gasschadensort, e_go_s_kommentar),
                                                                  fdb->tabelle(e_t_gasschadensort))).size(), 1u);

    // The stage table is gone: the save fails, and nothing of it stays.
    ASSERT_TRUE(fdb->sql(QStringLiteral("DROP TABLE %1").arg(fdb->tabelle(e_t_gasversorgu))));
    // The fault's field, its comment and its damage all get new values, so a part of the save that
    // stayed would show as B2, neu or Bruch in place of A1, alt or Riss.
    s.gib_daten().setze_string(e_gs_s_a, CQString("B2"));
    s.setze_kommentar(CQString("neu"));
    schaden->setze_string(e_go_s_kommentar, CQString("Bruch"));
    EXPECT_NE(fdb->db().save_in_db(s, true), "");
    EXPECT_EQ(fdb->wert(e_t_gasstoerungen, e_gs_s_a, id), "A1");
    EXPECT_EQ(fdb->wert(e_t_gasstoerungen, e_gs_x_kommentar, id), "alt");
    const auto schaeden = fdb->zeilen(QStringLiteral("SELECT %1 FROM %2").arg(
        fdb->spalte(e_t_gasschadensort, e_go_s_kommentar), fdb->tabelle(e_t_gasschadensort)));
    // One row holding the old text shows both that the damage was not overwritten and that it was
    // neither removed nor written twice.
    ASSERT_EQ(schaeden.size(), 1u);
    EXPECT_EQ(schaeden[0].value(0), "Riss");
}

TEST_P(GasDatenbank, EineNeueStoerungIstVomAnwenderDerSitzungGesperrt)
{
    // Whatever user the record carried before, empty or another name, creation replaces it with
    // the session's user, in the object as well as in the row's lock.
    for (const char* vorher : {"", "berta"}) {
        CGasStoerung s(schluessel());
        s.setze_nummer(CQString("0002"));
        s.setze_aktuellanwender(CQString(vorher));
        ASSERT_EQ(fdb->db().create_in_db(s), "");
        EXPECT_EQ(fdb->db().ist_stoerung_gelockt(static_cast<unsigned int>(s.gib_id())), "anna") << vorher;
        EXPECT_EQ(s.gib_aktuellanwender(), "anna") << vorher;
        // The save ends the lock of this round. The fault itself stays stored, and the second
        // round creates another one with the same number.
        ASSERT_EQ(fdb->db().save_in_db(s, true), "");
        EXPECT_EQ(fdb->db().ist_stoerung_gelockt(static_cast<unsigned int>(s.gib_id())), "") << vorher;
    }
}

TEST_P(GasDatenbank, StoerungssperreZweiSitzungen)
{
    CGasStoerung s(schluessel());
    s.setze_nummer(CQString("0001"));
    ASSERT_EQ(fdb->db().create_in_db(s), "");
    ASSERT_EQ(fdb->db().save_in_db(s, true), "");
    EXPECT_EQ(fdb->wert(e_t_gasstoerungen, e_gs_g_netzid, s.gib_id()), "-1") << "a fault without a net";
    // This second object is not read from the database. The id names the row, and the copied
    // change time makes it count as up to date, so the lock attempt has to answer "locked" and not
    // "changed".
    CGasStoerung b(schluessel());
    b.setze_id(s.gib_id());
    b.setze_aktuelldatum(s.gib_aktuelldatum());
    bool gelockt = false, geaendert = false;
    ASSERT_EQ(fdb->db(0).lock_in_db(s, gelockt, geaendert), "");
    EXPECT_FALSE(gelockt || geaendert);
    ASSERT_EQ(fdb->db(1).lock_in_db(b, gelockt, geaendert), "");
    EXPECT_TRUE(gelockt);
    EXPECT_EQ(fdb->db(1).ist_stoerung_gelockt(static_cast<unsigned int>(s.gib_id())), "anna");
    // Frees the row without writing the record, unlike a save with release.
    ASSERT_EQ(fdb->db().ResetLock(s), "");
    EXPECT_EQ(fdb->db(1).ist_stoerung_gelockt(static_cast<unsigned int>(s.gib_id())), "");
}

TEST_P(GasDatenbank, ZerstoerendeWartungNurMitAdministratorrecht)
{
    // One stored net shows whether a maintenance call changed anything: the count stays 1 after a
    // refusal and drops to 0 after a run.
    auto netz = gespeichertes_netz();
    {
        // The object decides the administrator right for as long as it lives; the block ends it
        // before the next object grants the right.
        CGasTestAdministrator kein_admin(false);
        EXPECT_FALSE(fdb->db().LoescheDaten());
        EXPECT_FALSE(fdb->db().lege_tabellen_neu_an(true));
        EXPECT_EQ(fdb->db().zaehle_tabelle(e_t_gasnetze), 1);
    }
    CGasTestAdministrator admin(true);
    // A table that cannot be dropped is no success.
    ASSERT_TRUE(fdb->sql(QStringLiteral("DROP TABLE %1").arg(fdb->tabelle(e_t_gasdocuments))));
    // The missing documents table makes the drop fail, so the result is false, but the work goes
    // on with the other tables.
    EXPECT_FALSE(fdb->db().lege_tabellen_neu_an(true));
    EXPECT_EQ(fdb->db().zaehle_tabelle(e_t_gasnetze), 0) << "the other tables are made anew";
    // As with complete tables at the start, the answer is false because nothing is left to create.
    EXPECT_FALSE(fdb->db().erzeuge_tabellen(nullptr));
    // A new row is needed because the tables were just made anew; without it the count of 0 at the
    // end would prove nothing.
    auto zweites = gespeichertes_netz();
    // The operator table is missing: false, yet every other table is empty.
    EXPECT_FALSE(fdb->db().LoescheDaten());
    EXPECT_EQ(fdb->db().zaehle_tabelle(e_t_gasnetze), 0);
}

TEST(GasDatenbankOhneVerbindung, AntwortenOhneVerbindung)
{
    CGasDataBase db(nullptr);
    CGasNetz netz;
    // The flags start as true, and the counter below as 7, so the checks show that the calls reset
    // their outputs even when they fail.
    bool gelockt = true, geaendert = true;
    EXPECT_EQ(db.create_in_db(netz), "Datenbank ist nicht verbunden !");
    EXPECT_EQ(db.lock_in_db(netz, gelockt, geaendert), "Datenbank ist nicht verbunden !");
    EXPECT_FALSE(gelockt || geaendert);
    EXPECT_EQ(db.ist_netz_gelockt(1), "");
    int anzahl = 7;
    EXPECT_FALSE(db.CountLocks(false, anzahl));
    EXPECT_EQ(anzahl, 0);
    EXPECT_FALSE(db.LoescheDaten());
    // Names and ids of columns are resolved without a connection.
    EXPECT_EQ(db.gib_id(CQString("e_gn_d_lhastahl")), 516u);
    EXPECT_EQ(db.gib_id_undefiniert(), 99999999u);
    // Clears the global access, so that it cannot point to the local object after the test has
    // ended.
    setze_gas_datenbank_zugriff(nullptr);
}

TEST(GasDatenbankOhneVerbindung, CodespaltenUndAdministrator)
{
    CGasDataBase db(nullptr);
    // The mode is process-wide, so the old value is kept here and put back after the table of
    // cases.
    const int modus = CSessionVars::gib_instanz().gib_modus();
    CSessionVars::gib_instanz().setze_modus_wert(2);
    const struct {
        unsigned int spalte;
        unsigned int version;
        bool code;
    } faelle[] = {{e_gs_s_a, 0, true}, {e_go_s_druck, 0, true}, {e_gs_v_ta, 0, false}, {e_go_s_code2, 0, false},
                  {e_go_s_code2, 24, true}, {e_go_s_code3, 24, false}, {12345, 24, false}};
    // Each case gives a column, a customer version and the expected answer. e_go_s_code2 is the
    // one that depends on the version: false at 0, true at 24. The unknown column 12345 must give
    // false.
    for (const auto& f : faelle) {
        CSessionVars::gib_instanz().setze_int(QStringLiteral("COVmisc/sn_skunden_version"), f.version);
        EXPECT_EQ(db.ist_gas_codespalte(f.spalte), f.code) << f.spalte << " / " << f.version;
    }
    CSessionVars::gib_instanz().setze_int(QStringLiteral("COVmisc/sn_skunden_version"), 0);
    CSessionVars::gib_instanz().setze_modus_wert(modus);
    const bool bv = mit_benutzerverwaltung();
    // With user administration switched off, everyone counts as gas administrator. The earlier
    // setting is put back right after the check.
    setze_mit_benutzerverwaltung(false);
    EXPECT_TRUE(db.ist_gas_administrator());
    setze_mit_benutzerverwaltung(bv);
    {
        CGasTestAdministrator kein_admin(false);
        EXPECT_FALSE(db.ist_gas_administrator());
    }
    setze_gas_datenbank_zugriff(nullptr);
}

// Runs each TEST_P above once per database; the last argument builds the readable suffix of the
// test names.
INSTANTIATE_TEST_SUITE_P(Datenbanken, GasDatenbank,
                         ::testing::Values(CGasZweiSitzungen::SQLite, CGasZweiSitzungen::MariaDB),
                         orvesta::test::gas_sitzungen_art_name);

}  // namespace
