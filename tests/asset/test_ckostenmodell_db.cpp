// Storing and reading cost models and their rows on SQLite and MariaDB.
#include "asset/asset_bezeichner.h"
#include "asset/ckostenmodell.h"
#include "tests/asset/asset_testdatenbank.h"
#include "tests/asset/kosten_testhilfen.h"

#include <gtest/gtest.h>

using orvesta::test::CAssetTestDatenbank;
using orvesta::test::CKostenTestKatalog;
using orvesta::test::finde_testzeile;

namespace {

constexpr uint32_t NICHT_GESETZT = 99999999;

// Runs each test once per database kind. Every test opens its own CAssetTestDatenbank, and the
// exact record counts below rely on its tables being empty at the start.
class KostenModellDb : public ::testing::TestWithParam<CAssetTestDatenbank::EArt> {
protected:
    void SetUp() override
    {
        // Checked before the database is opened and only for MariaDB, since SQLite needs no server
        // and its run must not depend on one.
        if (GetParam() == CAssetTestDatenbank::MariaDB) {
            ORVESTA_BRAUCHT_MARIADB(zugang);
            (void)zugang;
        }
        ASSERT_TRUE(fkatalog.ist_bereit());
        fdb = std::make_unique<CAssetTestDatenbank>(GetParam());
        ASSERT_TRUE(fdb->ist_bereit()) << fdb->gib_fehler().toStdString();
    }

    // Table and column names come from fdb, so the hand-written SQL in the tests need not know how
    // either database names them.
    QString daten() const { return fdb->tabelle(e_t_kostendaten); }
    QString modelle() const { return fdb->tabelle(e_t_kostenmodelle); }
    QString d(unsigned int spalte) const { return fdb->spalte(e_t_kostendaten, spalte); }
    QString m(unsigned int spalte) const { return fdb->spalte(e_t_kostenmodelle, spalte); }
    // Fetches the records and counts them in memory, which is enough for the few rows a test
    // stores.
    size_t anzahl(const QString& tabelle) const { return fdb->zeilen(QStringLiteral("SELECT * FROM ") + tabelle).size(); }

    // A model with a cable row (costs), an overhead line row (budget share
    // only) and a substation row replaced by the cable.
    static void fuelle(CKostenModell& k, const char* nummer)
    {
        // The number is passed in because several tests tell their models apart by it, such as K1
        // and K2.
        k.fschluessel.fnetzschluessel.evunummer = CQString("9870001");
        k.fschluessel.fnetzschluessel.netz_nr = CQString(nummer);
        // The quote, the umlaut and the markup characters have to come back unchanged, which shows
        // that the name is neither cut nor re-encoded on its way through SQL.
        k.setze_name(CQString("Netz 'Süd' & <Ost>"));
        k.setze_ersteller(CQString("meier"));
        k.setze_aktuellanwender(CQString("schulz"));
        CKostenZeile* kabel = finde_testzeile(k, 2, 3);
        CKostenZeile* leitung = finde_testzeile(k, 2, 4);
        CKostenZeile* werk = finde_testzeile(k, 2, 1);
        // ASSERT_TRUE returns from this helper only, which is why it has to be void; the calling
        // test goes on.
        ASSERT_TRUE(kabel && leitung && werk);
        // Two decimals on purpose: the database keeps one, so 2.26 has to come back as 2.3.
        kabel->freparatur_schaden = 2.26;
        kabel->freparatur_stoerung = 4.5;
        kabel->ferneuerung = 1234.5;
        kabel->fnutzungsdauer = 40;
        kabel->fmax_stoerungsrate = 0.0005;
        kabel->fanteil_budget = 60.0;
        leitung->fanteil_budget = 40.0;
        werk->ferneuerung = 900.0;
        werk->fumwegfaktor = 1.5;
        // Only the key of the replacement is set. Its id is not known before the cable row is
        // stored and is filled in while saving.
        werk->fersatzkey = kabel->fart.fschluessel;
    }

    CKostenTestKatalog fkatalog;
    std::unique_ptr<CAssetTestDatenbank> fdb;
};

}  // namespace

TEST_P(KostenModellDb, NeuesModellUndZurueckGelesen)
{
    CKostenModell k;
    fuelle(k, "K1");
    ASSERT_TRUE(k.db_create(true)) << k.gib_fehlertext().toStdString();
    ASSERT_GE(k.gib_id(), 0);
    EXPECT_FALSE(k.gib_erstelldatum().ist_ungueltig());
    const CKostenZeile* kabel = finde_testzeile(k, 2, 3);
    const CKostenZeile* werk = finde_testzeile(k, 2, 1);
    EXPECT_GE(kabel->fid, 0);
    // Saving resolves the replacement key to the id just given to the cable row, and updates the
    // row in memory as well as the record.
    EXPECT_EQ(werk->fersatz_id, kabel->fid);
    // Rows without a value are not stored; the overhead line's budget share
    // without costs is.
    EXPECT_EQ(anzahl(daten()), 3u);

    CKostenModell r;
    // This overload returns an error text, so empty means success, the reverse of the bool
    // returned by db_lese without arguments.
    ASSERT_TRUE(r.db_lese(k.gib_id(), true).isEmpty()) << r.gib_fehlertext().toStdString();
    EXPECT_EQ(r.gib_id(), k.gib_id());
    EXPECT_EQ(r.gib_name().toStdString(), "Netz 'Süd' & <Ost>");
    EXPECT_EQ(r.fschluessel.fnetzschluessel.evunummer.toStdString(), "9870001");
    EXPECT_EQ(r.fschluessel.fnetzschluessel.netz_nr.toStdString(), "K1");
    EXPECT_EQ(r.gib_ersteller().toStdString(), "meier");
    EXPECT_EQ(r.gib_aktuellanwender().toStdString(), "schulz");
    EXPECT_FALSE(r.gib_aktuelldatum().ist_ungueltig());
    const CKostenZeile* rk = finde_testzeile(r, 2, 3);
    EXPECT_EQ(rk->fid, kabel->fid);
    // Costs with one decimal place.
    EXPECT_DOUBLE_EQ(rk->freparatur_schaden, 2.3);
    EXPECT_DOUBLE_EQ(rk->freparatur_stoerung, 4.5);
    EXPECT_DOUBLE_EQ(rk->ferneuerung, 1234.5);
    EXPECT_EQ(rk->fnutzungsdauer, 40);
    EXPECT_DOUBLE_EQ(rk->fmax_stoerungsrate, 0.0005);
    EXPECT_DOUBLE_EQ(rk->fanteil_budget, 60.0);
    EXPECT_DOUBLE_EQ(finde_testzeile(r, 2, 4)->fanteil_budget, 40.0);
    EXPECT_DOUBLE_EQ(r.gib_summe_anteil_budget(), 100.0);
    const CKostenZeile* rw = finde_testzeile(r, 2, 1);
    // Reading goes the other way from saving: the stored id finds the cable row, and that row's
    // key is put back into fersatzkey.
    EXPECT_EQ(rw->fersatz_id, rk->fid);
    EXPECT_EQ(rw->fersatzkey.fclass, 3u);
    EXPECT_EQ(rw->fersatzkey.fsubclass, rk->fart.fschluessel.fsubclass);
    const CMengeObject ersatz = r.gib_ersatzobjekt(rw->fart);
    EXPECT_EQ(ersatz.fschluessel.fclass, 3u);
    // Another row keeps its values and its id -1.
    for (int i = 0; i < r.gib_kostentabelle()->gib_anzahl_zeilen(); ++i) {
        const CKostenZeile* z = r.gib_kostentabelle()->gib_zeile(i);
        // The three stored rows are left out by pointer, so the loop sees only rows without a
        // record.
        if (z == rk || z == rw || z == finde_testzeile(r, 2, 4)) continue;
        EXPECT_EQ(z->fid, -1);
    }

    // The header without rows; the newest model.
    CKostenModell ohne;
    EXPECT_TRUE(ohne.db_lese(k.gib_id(), false).isEmpty());
    // The cable row has a record, but with false only the header is read, and its id stays -1.
    EXPECT_EQ(finde_testzeile(ohne, 2, 3)->fid, -1);
    // With a second model stored, reading the newest one has to choose and cannot succeed by
    // accident.
    CKostenModell zweites;
    fuelle(zweites, "K2");
    ASSERT_TRUE(zweites.db_create(true));
    CKostenModell letztes;
    ASSERT_TRUE(letztes.db_lese_letzes());
    EXPECT_EQ(letztes.gib_id(), zweites.gib_id());
    // Like a read with false, db_lese_letzes leaves the rows alone.
    EXPECT_EQ(finde_testzeile(letztes, 2, 3)->fid, -1);
}

TEST_P(KostenModellDb, LesenNachSchluessel)
{
    CKostenModell k;
    fuelle(k, "K7");
    ASSERT_TRUE(k.db_create(true));

    // An empty operator is no condition, so K7 alone is enough, while a wrong operator hides a
    // number that exists. The last number would match every record if it were pasted into the SQL
    // text; taken as a value it names no model.
    struct {
        const char* evu;
        const char* nummer;
        bool gefunden;
    } faelle[] = {{"", "K7", true}, {"9870001", "K7", true}, {"9870002", "K7", false}, {"", "K8", false},
                  {"", "K7' OR '1'='1", false}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.evu) + "/" + f.nummer);
        CKostenModell r;
        r.fschluessel.fnetzschluessel.evunummer = CQString(f.evu);
        r.fschluessel.fnetzschluessel.netz_nr = CQString(f.nummer);
        EXPECT_EQ(r.db_lese(), f.gefunden);
        // Finding nothing by key is a normal result: false and no error text, unlike a read by an
        // id that does not exist.
        EXPECT_TRUE(r.gib_fehlertext().isEmpty());
        if (f.gefunden) {
            EXPECT_EQ(r.gib_id(), k.gib_id());
            // A read by key fetches the rows too, without being asked for them.
            EXPECT_DOUBLE_EQ(finde_testzeile(r, 2, 3)->ferneuerung, 1234.5);
        }
    }
}

TEST_P(KostenModellDb, FehlendeIdUndUngelesenesModell)
{
    CKostenModell k;
    EXPECT_EQ(k.db_lese(42, false).toStdString(), "Kostenmodell mit ID 42 nicht gefunden!");
    // Asking for the rows as well changes the text: it is now the one db_update gives for a model
    // that was never read.
    EXPECT_EQ(k.db_lese(42, true).toStdString(), "Das Objekt wurde nicht aus der Datenbank gelesen !");
    EXPECT_FALSE(k.db_update());
    EXPECT_EQ(k.gib_fehlertext().toStdString(), "Das Objekt wurde nicht aus der Datenbank gelesen !");
    EXPECT_FALSE(k.db_lese_letzes());
    // The text left by db_update above is gone, so a call that merely finds nothing also clears an
    // older error.
    EXPECT_TRUE(k.gib_fehlertext().isEmpty());
}

TEST_P(KostenModellDb, AendernUndLoeschen)
{
    CKostenModell k;
    fuelle(k, "K3");
    ASSERT_TRUE(k.db_create(true));
    CKostenZeile* kabel = finde_testzeile(k, 2, 3);
    const int32_t kabel_id = kabel->fid;
    // A stored row whose costs went back to 0 is still written.
    kabel->freparatur_schaden = kabel->freparatur_stoerung = kabel->ferneuerung = 0.0;
    kabel->fanteil_budget = 0.0;
    kabel->fnutzungsdauer = 0;
    kabel->fmax_stoerungsrate = 0.0;
    k.setze_name(CQString("neu"));
    // With false the model keeps its record: the same row id and still three data records prove an
    // update and not a second insert.
    ASSERT_TRUE(k.db_create(false)) << k.gib_fehlertext().toStdString();
    EXPECT_EQ(kabel->fid, kabel_id);

    CKostenModell r;
    ASSERT_TRUE(r.db_lese(k.gib_id(), true).isEmpty());
    EXPECT_EQ(r.gib_name().toStdString(), "neu");
    // All values of this row are 0 now, yet it is found again under its id. Leaving out empty rows
    // applies only to rows that have no record yet.
    EXPECT_EQ(finde_testzeile(r, 2, 3)->fid, kabel_id);
    EXPECT_EQ(finde_testzeile(r, 2, 3)->ferneuerung, 0.0);
    EXPECT_EQ(anzahl(daten()), 3u);

    // Deleting through r removes the header and its rows and resets the row ids in r; k still
    // holds the old ids in memory.
    ASSERT_TRUE(r.db_loesche()) << r.gib_fehlertext().toStdString();
    EXPECT_EQ(anzahl(modelle()), 0u);
    EXPECT_EQ(anzahl(daten()), 0u);
    EXPECT_EQ(finde_testzeile(r, 2, 3)->fid, -1);
}

TEST_P(KostenModellDb, NullWerteUndErsatzZeilen)
{
    CKostenModell k;
    fuelle(k, "K4");
    ASSERT_TRUE(k.db_create(true));
    const CKostenZeile* kabel = finde_testzeile(k, 2, 3);
    const CKostenZeile* werk = finde_testzeile(k, 2, 1);
    // NULL reals keep the row's value, a NULL useful life reads as 0, a
    // stored replacement 0 as none.
    ASSERT_TRUE(fdb->sql(QStringLiteral("UPDATE %1 SET %2=NULL, %3=NULL WHERE %4=%5")
                             .arg(daten(), d(e_kd_d_erneuerung), d(e_kd_i_nutzungsdauer), d(e_kd_r_id))
                             .arg(kabel->fid)));
    // The id is added by a second arg call, because the overload that fills several places at once
    // takes strings only.
    ASSERT_TRUE(fdb->sql(
        QStringLiteral("UPDATE %1 SET %2=0 WHERE %3=%4").arg(daten(), d(e_kd_g_ersatz), d(e_kd_r_id)).arg(werk->fid)));
    CKostenModell r;
    // Taken before reading and given 5.0: the read has to fill the existing row in place, so the
    // pointer stays good and the 5.0 shows that NULL changed nothing.
    CKostenZeile* rk = finde_testzeile(r, 2, 3);
    rk->ferneuerung = 5.0;
    ASSERT_TRUE(r.db_lese(k.gib_id(), true).isEmpty());
    EXPECT_DOUBLE_EQ(rk->ferneuerung, 5.0);
    EXPECT_EQ(rk->fnutzungsdauer, 0);
    CKostenZeile* rw = finde_testzeile(r, 2, 1);
    EXPECT_EQ(rw->fersatz_id, -1);
    EXPECT_EQ(rw->fersatzkey.fclass, NICHT_GESETZT);

    // A replacement key that names no row: -2 in memory, the first pass's
    // value stays stored, and the next save stores -2, read as none.
    rw->fersatzkey.fclass = 77;
    // Writes only the rows. The record gets the -1 the row had when it was written, and the failed
    // search for class 77 sets -2 in memory afterwards.
    ASSERT_TRUE(r.db_schreibe_kosten());
    EXPECT_EQ(rw->fersatz_id, -2);
    // Queries again on each call, so it shows what is stored and not what rw holds.
    auto ersatz = [&] {
        return fdb->zeilen(QStringLiteral("SELECT %1 FROM %2 WHERE %3=%4")
                               .arg(d(e_kd_g_ersatz), daten(), d(e_kd_r_id))
                               .arg(rw->fid))
            .at(0)
            .at(0);
    };
    EXPECT_EQ(ersatz().toStdString(), "-1");
    ASSERT_TRUE(r.db_schreibe_kosten());
    EXPECT_EQ(ersatz().toStdString(), "-2");
    CKostenModell wieder;
    ASSERT_TRUE(wieder.db_lese(k.gib_id(), true).isEmpty());
    EXPECT_EQ(finde_testzeile(wieder, 2, 1)->fersatz_id, -1);

    // A stored row whose key no row has is ignored on reading and stays.
    ASSERT_TRUE(fdb->sql(QStringLiteral("UPDATE %1 SET %2=88 WHERE %3=%4")
                             .arg(daten(), d(e_kd_e_class), d(e_kd_r_id))
                             .arg(kabel->fid)));
    CKostenModell ohne;
    ASSERT_TRUE(ohne.db_lese(k.gib_id(), true).isEmpty());
    // Records are assigned to rows by their key, not by position: with class 88 stored, the cable
    // row finds nothing and counts as not stored.
    EXPECT_EQ(finde_testzeile(ohne, 2, 3)->fid, -1);
    EXPECT_EQ(anzahl(daten()), 3u);
}

TEST_P(KostenModellDb, MisslungenesSpeichernHinterlaesstNichts)
{
    // Without the data table the rows cannot be written: the model record
    // goes too, and the ids in memory are as before.
    ASSERT_TRUE(fdb->sql(QStringLiteral("DROP TABLE ") + daten()));
    CKostenModell k;
    fuelle(k, "K5");
    EXPECT_FALSE(k.db_create(true));
    EXPECT_FALSE(k.gib_fehlertext().isEmpty());
    EXPECT_EQ(k.gib_id(), -1);
    EXPECT_EQ(finde_testzeile(k, 2, 3)->fid, -1);
    EXPECT_EQ(anzahl(modelle()), 0u);
}

TEST_P(KostenModellDb, JedeZeileZuIhrerZeile)
{
    CKostenModell k;
    k.fschluessel.fnetzschluessel.netz_nr = CQString("ALLE");
    CKostenTableModel* t = k.gib_kostentabelle();
    for (int i = 0; i < t->gib_anzahl_zeilen(); ++i) {
        // Starting at 1.0 keeps every row above 0, row 0 included, so none is left out as empty.
        // Whole numbers are not touched by the rounding to one decimal.
        t->gib_zeile(i)->freparatur_schaden = 1.0 + i;
        t->gib_zeile(i)->fnutzungsdauer = i;
    }
    ASSERT_TRUE(k.db_create(true)) << k.gib_fehlertext().toStdString();
    EXPECT_EQ(anzahl(daten()), static_cast<size_t>(t->gib_anzahl_zeilen()));
    CKostenModell r;
    ASSERT_TRUE(r.db_lese(k.gib_id(), true).isEmpty());
    for (int i = 0; i < t->gib_anzahl_zeilen(); ++i) {
        // Both models build their rows from the same catalogue, so index i means the same row in
        // each.
        const CKostenZeile* z = r.gib_kostentabelle()->gib_zeile(i);
        EXPECT_DOUBLE_EQ(z->freparatur_schaden, 1.0 + i) << i;
        EXPECT_EQ(z->fnutzungsdauer, i) << i;
        EXPECT_EQ(z->fid, t->gib_zeile(i)->fid) << i;
    }
}

// Each test appears once per kind, with the kind in its name through asset_art_name.
INSTANTIATE_TEST_SUITE_P(Datenbanken, KostenModellDb,
                         ::testing::Values(CAssetTestDatenbank::SQLite, CAssetTestDatenbank::MariaDB),
                         orvesta::test::asset_art_name);

TEST(KostenModellOhneDatenbank, MeldetFehlendeDatenbank)
{
    CKostenTestKatalog katalog;
    // The database is set for the whole program, so it is removed explicitly and does not depend
    // on what an earlier test left behind.
    setze_asset_datenbank(nullptr);
    CKostenModell k;
    EXPECT_FALSE(k.db_lese());
    EXPECT_EQ(k.gib_fehlertext().toStdString(), "Datenbank nicht initialisiert !");
    EXPECT_EQ(k.db_lese(3, true).toStdString(), "Datenbank nicht initialisiert !");
    EXPECT_FALSE(k.db_create(true));
    EXPECT_FALSE(k.db_loesche_kosten());
    EXPECT_EQ(k.gib_fehlertext().toStdString(), "Datenbank nicht initialisiert !");
}

TEST(KostenModellKundenversion38, ZurueckGelesenUeberSpannungsebenen)
{
    CKostenTestKatalog katalog;
    // Needed before both models are constructed: their rows must be built for the same customer
    // version, or index i would not match.
    const orvesta::test::CMengeKunde kunde(38);
    CAssetTestDatenbank db(CAssetTestDatenbank::SQLite);
    ASSERT_TRUE(db.ist_bereit()) << db.gib_fehler().toStdString();
    CKostenModell k;
    k.fschluessel.fnetzschluessel.netz_nr = CQString("V38");
    // Every row gets a value of its own; each must come back to its row.
    CKostenTableModel* t = k.gib_kostentabelle();
    ASSERT_GT(t->gib_anzahl_zeilen(), 0);
    for (int i = 0; i < t->gib_anzahl_zeilen(); ++i) t->gib_zeile(i)->ferneuerung = 10.0 + i;
    ASSERT_TRUE(k.db_create(true)) << k.gib_fehlertext().toStdString();
    CKostenModell r;
    ASSERT_TRUE(r.db_lese(k.gib_id(), true).isEmpty());
    // A hard stop, because the loop uses the row count of t to index the rows of r.
    ASSERT_EQ(r.gib_kostentabelle()->gib_anzahl_zeilen(), t->gib_anzahl_zeilen());
    for (int i = 0; i < t->gib_anzahl_zeilen(); ++i) {
        EXPECT_DOUBLE_EQ(r.gib_kostentabelle()->gib_zeile(i)->ferneuerung, 10.0 + i) << i;
        EXPECT_EQ(r.gib_kostentabelle()->gib_zeile(i)->fid, t->gib_zeile(i)->fid) << i;
    }
}
