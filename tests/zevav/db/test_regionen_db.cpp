// Regions and sites in the electricity database: write and read back, the
// record lock, deleting with the region's sites, the bulk reads and the
// lookups, on SQLite and MariaDB.
#include "tests/zevav/db/strom_datenbanktest.h"

#include "foundation/gui/ccbaselog.h"
#include "zevav/db/regionen_db.h"
#include "zevav/model/regionen.h"
#include "zevav/model/standorte.h"
#include "zevav/model/stromglobal.h"

using namespace orvesta::test;

namespace {

// Records what the bulk reads report through CCBaseLog so that a test can compare it afterwards.
// The end-of-thread call is ignored.
class TestLog : public CCBaseLog {
public:
    TestLog() : CCBaseLog(nullptr) {}
    void thread_beendet() override {}
    // Steps are appended, not overwritten, so order and repeats stay visible: the site load in
    // EinlesenBeimLaden is checked as 0, 1, 2, 2.
    void setze_fortschritt(const unsigned int& schritt) override { schritte.push_back(schritt); }
    void setze_gesamtschritte(const unsigned int& anzahl) override { gesamt = anzahl; }
    // The second argument is dropped; the tests compare the text alone.
    void neue_textzeile(const CQString& text, int) override { zeilen << text; }

    unsigned gesamt = 0;
    std::vector<unsigned> schritte;
    QStringList zeilen;
};

// Fixture for the tests below. The record lists and the usage setting are global, not members, so
// SetUp and TearDown have to bring them to a known state around each test.
class RegionenDb : public CStromDatenbankTest {
protected:
    RegionenDb() : CStromDatenbankTest("orv_regionen") {}

    void SetUp() override
    {
        CStromDatenbankTest::SetUp();
        // Without fbereit neither the setting nor the lists are touched, and TearDown tests the
        // same flag, so the two stay paired. The return leaves this SetUp only; it does not by
        // itself skip the test body.
        if (!fbereit)
            return;
        // With 2, a site belongs to a region and is found through it; with 1 there are sites only.
        // Tests that need 1 switch in mid-test and rely on TearDown to reset the value.
        setze_standort_region_verwendung(2);
        leere_listen();
    }
    void TearDown() override
    {
        if (fbereit) {
            leere_listen();
            setze_standort_region_verwendung(0);
        }
        CStromDatenbankTest::TearDown();
    }

    static void leere_listen()
    {
        // Sites go first because each can point to its region through fregion; in the other order
        // they would for a moment refer to regions already removed.
        CStandorte::loesche_alle();
        CRegionen::loesche_alle();
    }

    // "%R" the region table, "%S" the site table.
    static QString ersetze(QString sql)
    {
        // The text is a by-value copy, so replacing in place leaves the caller's string alone.
        // Callers fill in their numbers with arg() first; that touches only %1, %2 and so on, so
        // %R and %S survive until here.
        return sql.replace(QStringLiteral("%R"), CIDataBase::gib_tabellenname(E_T_REGION))
            .replace(QStringLiteral("%S"), CIDataBase::gib_tabellenname(E_T_STANDORT));
    }
    // Runs a statement directly on the application's connection, past the lock, stamp and rights
    // checks of CImport. The tests use it to put a row into the state another user would leave
    // behind.
    static bool sql(const QString& text)
    {
        return fuehre_test_sql_aus(CIDataBase::gib_datenbank()->gib_qsqldatabase(), ersetze(text));
    }
    // The rows as texts, "NULL" for a NULL value.
    static std::vector<QStringList> zeilen(const QString& text)
    {
        return lese_test_zeilen(CIDataBase::gib_datenbank()->gib_qsqldatabase(), ersetze(text));
    }
    // Gives the lock mark and the last user of a region row, or an empty list if the id has no
    // row. Calling front() on the result therefore needs an existing row. A lock of NULL and one
    // of '' come back as different texts.
    static QStringList sperre_region(int id)
    {
        const auto z = zeilen(QStringLiteral("SELECT sperre, letzter_benutzer FROM %R WHERE id=%1").arg(id));
        return z.empty() ? QStringList() : z.front();
    }

    // A stored region of the list.
    static CRegion* gespeichert(const char* key, const char* name = "Nord", const char* nr = "10042")
    {
        // The record is made in the global list and stays there, so callers do not delete it
        // unless loescheRegion has taken it out. The checks are EXPECT because gtest's ASSERT
        // macros cannot be used in a function that returns a value.
        CRegion* r = CRegionen::neueRegion(CQString(nr), CQString(key), CQString(name));
        EXPECT_NE(r, nullptr);
        r->fkommentar = CQString("Bemerkung");
        EXPECT_EQ(CImport::SchreibeRegion(r), CQString());
        return r;
    }
    // Makes a site in the global list and stores it. The region must already be stored under usage
    // 2; under usage 1 it may be null, and the operator number identifies the site together with
    // the key.
    static CStandort* standort(CRegion* region, const char* key, const char* nr = "10042")
    {
        CStandort* s = CStandorte::neuerStandort(region, CQString(nr), CQString(key), CQString("Werk"));
        EXPECT_NE(s, nullptr);
        EXPECT_EQ(CImport::SchreibeStandort(s), CQString());
        return s;
    }
};

TEST_P(RegionenDb, SchreibenUndZurueckLesen)
{
    CRegion* r = gespeichert("R1");
    // An id of -1 marks a record that has not been stored, so any value from 0 up shows that the
    // save gave it one.
    ASSERT_GE(r->fid, 0);
    const auto z = zeilen(QStringLiteral("SELECT evunummer, schluessel, name, ersteller, letzter_benutzer, sperre, "
                                         "coment FROM %R WHERE id=%1")
                              .arg(r->fid));
    ASSERT_EQ(z.size(), 1u);
    EXPECT_EQ(z[0], (QStringList{"10042", "R1", "Nord", "anna", "anna", "NULL", "Bemerkung"}));
    EXPECT_EQ(CImport::gibRegionID(CQString("10042"), CQString("R1")), r->fid);
    EXPECT_EQ(CImport::gibRegionID(CQString("10042"), CQString("R2")), -1);
    // The quotes and the OR are part of the key being looked for. Taken as a plain value it
    // matches no row, hence -1; read as SQL the condition would hold for the stored row too.
    EXPECT_EQ(CImport::gibRegionID(CQString("10042"), CQString("R1') OR ('1'='1")), -1);
    EXPECT_TRUE(CImport::istRegionVorhanden(r));
    EXPECT_TRUE(CImport::istRegionVorhanden(CQString("10042"), CQString("R1")));

    // A second new record with that identity is refused, its id stays -1.
    CRegion doppelt(CQString("10042"), CQString("R1"), CQString("Zweit"));
    EXPECT_EQ(CImport::SchreibeRegion(&doppelt),
              CQString("Regiondatensatz 'Zweit' konnte nicht in die DB gespeichert werden da bereits vorhanden"));
    EXPECT_EQ(doppelt.fid, -1);
    EXPECT_EQ(zeilen(QStringLiteral("SELECT id FROM %R")).size(), 1u);

    // Read into an empty list: the record is made and filled.
    const int id = r->fid;
    leere_listen();
    // Both flags start as the opposite of what is expected, so the checks below show that the call
    // really set them.
    bool gelockt = true, geaendert = false;
    EXPECT_EQ(CImport::LeseRegion(CQString("10042"), CQString("R1"), CZeitVDN(), false, gelockt, geaendert),
              CQString());
    CRegion* gelesen = CRegionen::gib_region(CQString("10042"), CQString("R1"));
    ASSERT_NE(gelesen, nullptr);
    EXPECT_EQ(gelesen->fid, id);
    EXPECT_EQ(gelesen->gib_name(), CQString("Nord"));
    EXPECT_EQ(gelesen->fkommentar, CQString("Bemerkung"));
    EXPECT_FALSE(gelockt);
    EXPECT_TRUE(geaendert);
    EXPECT_EQ(sperre_region(id), (QStringList{"NULL", "anna"}));

    // An update keeps the id and writes the change.
    gelesen->fdaten->setze_string(E_D_S_REGION_NAME, CQString("Süd"));
    EXPECT_EQ(CImport::SchreibeRegion(gelesen), CQString());
    EXPECT_EQ(zeilen(QStringLiteral("SELECT name FROM %R WHERE id=%1").arg(id)),
              (std::vector<QStringList>{{"Süd"}}));

    // No row: empty answer, the flags as given.
    gelockt = true;
    geaendert = true;
    EXPECT_EQ(CImport::LeseRegion(CQString("10042"), CQString("R9"), CZeitVDN(), true, gelockt, geaendert),
              CQString());
    EXPECT_TRUE(gelockt && geaendert);
    EXPECT_EQ(CRegionen::gib_region(CQString("10042"), CQString("R9")), nullptr);
}

TEST_P(RegionenDb, LockPruefungUndSperre)
{
    CRegion* r = gespeichert("R1");
    const int id = r->fid;
    // One starting state of the row with what lockRegion must answer: the two flags and, in
    // danach, the lock mark and last user afterwards.
    struct SFall {
        const char* name;
        const char* vorher;  // SET part before the call, empty: free row
        bool gelockt, geaendert;
        QStringList danach;
    };
    // A lock held by the current user counts as locked just like a foreign one. In the last case
    // the row's stamp of 2001 is older than the one just read and still counts as changed, so a
    // difference is enough, it need not be newer. A changed row is not locked: the mark stays
    // NULL.
    const std::vector<SFall> faelle = {
        {"frei", "", false, false, {"X", "anna"}},
        {"fremd", "sperre='X', letzter_benutzer='bert'", true, false, {"X", "bert"}},
        {"eigen", "sperre='X', letzter_benutzer='anna'", true, false, {"X", "anna"}},
        {"geaendert", "aenderungsdatum='2001-01-01 00:00:00', letzter_benutzer='bert'", false, true,
         {"NULL", "bert"}},
    };
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // Each case starts from a free row, because the one before may have left a lock or another
        // user in it.
        ASSERT_TRUE(sql(QStringLiteral("UPDATE %R SET sperre=NULL, letzter_benutzer='anna' WHERE id=%1").arg(id)));
        bool gelockt = false, geaendert = false;
        // Reading again brings the stamp in r, the listed record, into line with the row. Only the
        // statement of the case itself can then make the row look changed.
        ASSERT_EQ(CImport::LeseRegion(CQString("10042"), CQString("R1"), CZeitVDN(), false, gelockt, geaendert),
                  CQString());
        // The free case has no SET part, and an UPDATE with an empty one would be invalid SQL.
        if (*fall.vorher) {
            ASSERT_TRUE(sql(QStringLiteral("UPDATE %R SET %1 WHERE id=%2").arg(fall.vorher).arg(id)));
        }
        EXPECT_EQ(CImport::lockRegion(r, gelockt, geaendert), CQString());
        EXPECT_EQ(gelockt, fall.gelockt);
        EXPECT_EQ(geaendert, fall.geaendert);
        EXPECT_EQ(sperre_region(id), fall.danach);
    }

    // The holder's name; free rows and unstored records have none.
    ASSERT_TRUE(sql(QStringLiteral("UPDATE %R SET sperre='X', letzter_benutzer='bert' WHERE id=%1").arg(id)));
    EXPECT_EQ(CImport::gibRegionGelockt(id), CQString("bert"));
    EXPECT_EQ(CImport::gibRegionGelockt(r), CQString("bert"));
    CRegion neu(CQString("10042"), CQString("RN"), CQString("Neu"));
    EXPECT_EQ(CImport::gibRegionGelockt(&neu), CQString());

    // Another user's lock is neither taken over, nor released, nor written.
    EXPECT_NE(CImport::setzeLockRegion(r), CQString());
    EXPECT_NE(CImport::entlockeRegion(id), CQString());
    EXPECT_EQ(CImport::SchreibeRegion(r), CQString("Die Region wird noch BEARBEITET von 'bert'"));
    EXPECT_EQ(sperre_region(id), (QStringList{"X", "bert"}));

    // Own lock: unlock leaves '' and no user, the stamp stays.
    ASSERT_TRUE(sql(QStringLiteral("UPDATE %R SET sperre='X', letzter_benutzer='anna' WHERE id=%1").arg(id)));
    // The stamp decides whether a record counts as changed since it was read. If unlocking altered
    // it, records read earlier would be reported as changed though no data was.
    const auto stempel = zeilen(QStringLiteral("SELECT aenderungsdatum FROM %R WHERE id=%1").arg(id));
    EXPECT_EQ(CImport::entlockeRegion(id), CQString());
    EXPECT_EQ(sperre_region(id), (QStringList{"", "NULL"}));
    EXPECT_EQ(zeilen(QStringLiteral("SELECT aenderungsdatum FROM %R WHERE id=%1").arg(id)), stempel);
    // A lock mark of '' counts as free, the same as NULL.
    EXPECT_EQ(CImport::gibRegionGelockt(id), CQString());

    // Lock, then save: the read record's lock value is false, the save frees.
    bool gelockt = false, geaendert = false;
    // With true as the fourth argument the read also takes the lock; the second read passes false
    // and reports the lock it finds, even though it is the user's own. Unlike bert's lock above,
    // this one does not stop the save, which sets the mark to NULL, whereas entlockeRegion leaves
    // ''.
    ASSERT_EQ(CImport::LeseRegion(CQString("10042"), CQString("R1"), CZeitVDN(), true, gelockt, geaendert),
              CQString());
    EXPECT_EQ(sperre_region(id), (QStringList{"X", "anna"}));
    ASSERT_EQ(CImport::LeseRegion(CQString("10042"), CQString("R1"), CZeitVDN(), false, gelockt, geaendert),
              CQString());
    EXPECT_TRUE(gelockt);
    EXPECT_FALSE(r->fdaten->gib_bool(E_D_B_REGION_LOCK));
    EXPECT_EQ(CImport::SchreibeRegion(r), CQString());
    EXPECT_EQ(sperre_region(id).front(), QStringLiteral("NULL"));

    // An id without row: the lock statement runs and answers empty.
    CRegion ohne_zeile(CQString("10042"), CQString("RX"), CQString("X"));
    // The table holds a single region here, so its id plus 1000 cannot exist.
    ohne_zeile.setze_id(id + 1000);
    EXPECT_EQ(CImport::lockRegion(&ohne_zeile, gelockt, geaendert), CQString());
    // gelockt was still true from the read above, so lockRegion resets the flags even without a
    // row. LeseRegion differs: with no row it leaves them as passed in.
    EXPECT_FALSE(gelockt || geaendert);
}

TEST_P(RegionenDb, LoeschenMitStandorten)
{
    CRegion* r = gespeichert("R1");
    CRegion* andere = gespeichert("R2", "Ost");
    const int id = r->fid;
    CStandort* s1 = standort(r, "S1");
    CStandort* s2 = standort(r, "S2");
    // Same operator number and key as s1, yet accepted as a separate site: under usage 2 the
    // region is part of a site's identity.
    CStandort* fremd = standort(andere, "S1");
    // In the site table rid is the site's own id; the id of its region is in idregion.
    ASSERT_EQ(zeilen(QStringLiteral("SELECT rid FROM %S")).size(), 3u);

    // Locked by another user: refused, nothing deleted.
    ASSERT_TRUE(sql(QStringLiteral("UPDATE %R SET sperre='X', letzter_benutzer='bert' WHERE id=%1").arg(id)));
    EXPECT_EQ(CImport::loescheRegion(r), CQString("Die Region wird noch BEARBEITET von 'bert'"));
    EXPECT_EQ(zeilen(QStringLiteral("SELECT id FROM %R")).size(), 2u);

    // Changed since read: names the current user, the row stays locked.
    ASSERT_TRUE(sql(QStringLiteral("UPDATE %R SET sperre=NULL, aenderungsdatum='2001-01-01 00:00:00' WHERE id=%1")
                        .arg(id)));
    // Row and record get fixed, different stamps, 2001 and 2020, so the change is detected
    // whatever the time of the test run.
    r->fdaten->setze_zeit(E_D_V_REGION_LOCKZEIT, CZeitVDN(1, 1, 2020, 0, 0, 0, 0));
    // The row still named bert as last user, since only the lock was cleared. The delete takes the
    // lock first and so writes anna, and that is the name the message shows.
    EXPECT_EQ(CImport::loescheRegion(r), CQString("Die Region wurde seit dem letzten Lesen von 'anna' bearbeitet !"));
    EXPECT_EQ(sperre_region(id), (QStringList{"X", "anna"}));
    EXPECT_TRUE(r->ist_in_bearbeitung());
    // Locked by the current user too, the row counts as being edited.
    EXPECT_EQ(CImport::loescheRegion(r), CQString("Die Region wird noch BEARBEITET von 'anna'"));
    // The refused delete kept its lock, so a further attempt needs this unlock first. The change
    // is not reported again: the next delete gets as far as the sites without a new read of r.
    EXPECT_EQ(CImport::entlockeRegion(id), CQString());

    // A site of the region held by another user stops the delete.
    ASSERT_TRUE(sql(QStringLiteral("UPDATE %S SET sperre='X', letzter_benutzer='bert' WHERE rid=%1").arg(s2->fid)));
    EXPECT_EQ(CImport::loescheRegion(r), CQString("Der Standort wird noch BEARBEITET von 'bert'"));
    EXPECT_EQ(zeilen(QStringLiteral("SELECT id FROM %R")).size(), 2u);
    // S1 was free but is still there too: one locked site keeps the region and all its sites.
    EXPECT_EQ(zeilen(QStringLiteral("SELECT rid FROM %S")).size(), 3u);
    EXPECT_EQ(sperre_region(id).front(), QStringLiteral(""));  // the lock it took is released

    // Deleted with its sites; the other region's site stays.
    ASSERT_TRUE(sql(QStringLiteral("UPDATE %S SET sperre=NULL WHERE rid=%1").arg(s2->fid)));
    EXPECT_EQ(CImport::loescheRegion(r), CQString());
    EXPECT_EQ(zeilen(QStringLiteral("SELECT id FROM %R")), (std::vector<QStringList>{{QString::number(andere->fid)}}));
    EXPECT_EQ(zeilen(QStringLiteral("SELECT rid FROM %S")), (std::vector<QStringList>{{QString::number(fremd->fid)}}));
    EXPECT_EQ(CRegionen::gib_region(CQString("10042"), CQString("R1")), nullptr);
    EXPECT_EQ(CStandorte::gib_standort_zu_id(s1->fid), nullptr);
    EXPECT_EQ(CStandorte::gib_standort_zu_id(s2->fid), nullptr);
    EXPECT_NE(CStandorte::gib_standort_zu_id(fremd->fid), nullptr);
    // loescheRegion takes the records out of the lists but does not free them, so the test does,
    // and only after their ids were used in the lookups above. andere and fremd are still listed
    // and are left to TearDown.
    delete s1;
    delete s2;
    delete r;

    // Never stored: nothing deleted, the record stays in the list.
    CRegion* neu = CRegionen::neueRegion(CQString("10042"), CQString("R3"), CQString("Neu"));
    // An empty answer means no error, not that a row was deleted; the record has no id and nothing
    // happens to it.
    EXPECT_EQ(CImport::loescheRegion(neu), CQString());
    EXPECT_EQ(CRegionen::gib_region(CQString("10042"), CQString("R3")), neu);
}

TEST_P(RegionenDb, FehlgeschlagenesSchreibenHinterlaesstNichts)
{
    CRegion* alt = gespeichert("R1");
    // The comment cannot be written any more: the whole save is undone.
    ASSERT_TRUE(sql(QStringLiteral("ALTER TABLE %R RENAME COLUMN coment TO coment_alt")));
    CRegion* r = CRegionen::neueRegion(CQString("10042"), CQString("R2"), CQString("Ost"));
    r->fkommentar = CQString("Text");
    EXPECT_NE(CImport::SchreibeRegion(r), CQString());
    // Both copies of the id, the member and the one in the data fields, must be back at -1.
    // Otherwise the record would pass for a stored one and a later save would look for a row that
    // does not exist.
    EXPECT_EQ(r->fid, -1);
    EXPECT_EQ(r->fdaten->gib_int(E_D_I_REGION_ID, true), -1);
    EXPECT_EQ(zeilen(QStringLiteral("SELECT id FROM %R")), (std::vector<QStringList>{{QString::number(alt->fid)}}));

    // An existing record: its row keeps the old values.
    alt->fdaten->setze_string(E_D_S_REGION_NAME, CQString("Anders"));
    EXPECT_NE(CImport::SchreibeRegion(alt), CQString());
    EXPECT_EQ(zeilen(QStringLiteral("SELECT name FROM %R")), (std::vector<QStringList>{{"Nord"}}));
    // The checks since the first rename are EXPECT, so the column gets its name back even when one
    // of them fails.
    ASSERT_TRUE(sql(QStringLiteral("ALTER TABLE %R RENAME COLUMN coment_alt TO coment")));
}

TEST_P(RegionenDb, OhneSchreibrechtWirdNichtsGeschrieben)
{
    // Stored while the user still has the right; after the next lines SchreibeRegion would refuse
    // it.
    CRegion* r = gespeichert("R1");
    frecht = 0;
    // The right is lowered in both places, the fixture's own value and the source the session
    // asks, so that neither still grants writing.
    setze_sitzungsrechte_quelle([] {
        SSitzungsrechte s;
        s.recht_stufe = 0;
        return s;
    });
    r->fdaten->setze_string(E_D_S_REGION_NAME, CQString("Anders"));
    const CQString kein_recht("Keine Berechtigung zum Ändern der Regionendaten");
    EXPECT_EQ(CImport::SchreibeRegion(r), kein_recht);
    EXPECT_EQ(CImport::setzeLockRegion(r), kein_recht);
    EXPECT_EQ(CImport::loescheRegion(r), kein_recht);
    CRegion neu(CQString("10042"), CQString("R2"), CQString("Neu"));
    EXPECT_EQ(CImport::SchreibeRegion(&neu), kein_recht);
    // One row with the old name and no lock covers all four refusals: no update, no lock left
    // behind, no delete and no insert.
    EXPECT_EQ(zeilen(QStringLiteral("SELECT name, sperre FROM %R")), (std::vector<QStringList>{{"Nord", "NULL"}}));
}

TEST_P(RegionenDb, StandorteNachVerwendung)
{
    CRegion* r = gespeichert("R1");
    CStandort* s = standort(r, "S1");
    EXPECT_EQ(zeilen(QStringLiteral("SELECT idregion, evunummer, schluessel FROM %S WHERE rid=%1").arg(s->fid)),
              (std::vector<QStringList>{{QString::number(r->fid), "10042", "S1"}}));
    // Under usage 2 region and key are enough, and the operator number may be empty. The next
    // check is the reverse: number and key without a region find nothing, although the row holds
    // both.
    EXPECT_EQ(CImport::gibStandortID(r, CQString(), CQString("S1")), s->fid);
    EXPECT_EQ(CImport::gibStandortID(nullptr, CQString("10042"), CQString("S1")), -1);
    EXPECT_TRUE(CImport::istStandortVorhanden(s));

    bool gelockt = false, geaendert = false;
    // Both reads ask for the lock but are refused because of the region. The query after them
    // shows that the stored site was not locked on the way.
    EXPECT_EQ(CImport::LeseStandort(nullptr, CQString("10042"), CQString("S1"), CZeitVDN(), true, gelockt, geaendert),
              CQString("Region nicht vorhanden !"));
    CRegion ohne_id(CQString("10042"), CQString("RX"), CQString("X"));
    EXPECT_EQ(CImport::LeseStandort(&ohne_id, CQString(), CQString("S1"), CZeitVDN(), true, gelockt, geaendert),
              CQString("ID der Region nicht vorhanden !"));
    EXPECT_EQ(zeilen(QStringLiteral("SELECT sperre FROM %S")), (std::vector<QStringList>{{"NULL"}}));

    // No site is stored without a stored region; a region saved after the
    // site was made gives its id.
    CStandort ohne_region(CQString("10042"), CQString("S5"), CQString("Lose"));
    EXPECT_EQ(CImport::SchreibeStandort(&ohne_region), CQString("Region nicht vorhanden !"));
    CRegion* spaet = CRegionen::neueRegion(CQString("10042"), CQString("R7"), CQString("Spät"));
    // The site keeps a pointer to the region, not a copy of its id. The first save fails while
    // spaet has no id; once spaet is stored, the same site can be saved unchanged and gets the new
    // id as idregion.
    CStandort* vorher = CStandorte::neuerStandort(spaet, CQString(), CQString("S6"), CQString("Werk"));
    EXPECT_EQ(CImport::SchreibeStandort(vorher), CQString("ID der Region nicht vorhanden !"));
    EXPECT_EQ(zeilen(QStringLiteral("SELECT rid FROM %S")).size(), 1u);
    ASSERT_EQ(CImport::SchreibeRegion(spaet), CQString());
    EXPECT_EQ(CImport::SchreibeStandort(vorher), CQString());
    EXPECT_EQ(zeilen(QStringLiteral("SELECT idregion FROM %S WHERE rid=%1").arg(vorher->fid)),
              (std::vector<QStringList>{{QString::number(spaet->fid)}}));

    // Locking and unlocking a site.
    EXPECT_EQ(CImport::lockStandort(s, gelockt, geaendert), CQString());
    EXPECT_EQ(CImport::gibStandortGelockt(s), CQString("anna"));
    EXPECT_EQ(CImport::entlockeStandort(s->fid), CQString());
    EXPECT_EQ(CImport::gibStandortGelockt(s->fid), CQString());

    // Sites only: identified by operator number.
    setze_standort_region_verwendung(1);
    // S1 already exists under number 10042; with 20077 it is a different site, and the same pair a
    // second time is refused as a duplicate.
    CStandort* direkt = standort(nullptr, "S1", "20077");
    EXPECT_EQ(CImport::gibStandortID(nullptr, CQString("20077"), CQString("S1")), direkt->fid);
    CStandort doppelt(CQString("20077"), CQString("S1"), CQString("Zweit"));
    EXPECT_EQ(CImport::SchreibeStandort(&doppelt),
              CQString("Standortdatensatz 'Zweit' konnte nicht in die DB gespeichert werden da bereits vorhanden"));
    EXPECT_EQ(CImport::loescheStandort(direkt), CQString());
    EXPECT_EQ(CImport::gibStandortID(nullptr, CQString("20077"), CQString("S1")), -1);
    // As with regions, the deleted record is out of the list but not freed.
    delete direkt;
}

TEST_P(RegionenDb, EinlesenBeimLaden)
{
    CRegion* r = gespeichert("R1");
    gespeichert("R2", "Ost");
    standort(r, "S1");
    standort(r, "S2");
    // Here rid is the id of region R1, copied before the list is emptied, not a site id as in the
    // column of that name.
    const int rid = r->fid;
    // A site whose region is not in the list.
    ASSERT_TRUE(sql(QStringLiteral("INSERT INTO %S (rid, idregion, evunummer, schluessel) VALUES (900, 777, '10042', "
                                   "'S9')")));
    leere_listen();

    // Sites only: no regions.
    setze_standort_region_verwendung(1);
    // The log may be null. Two regions are in the table, so the empty list comes from the usage
    // setting alone.
    CImport::ImpDBRegion(nullptr);
    EXPECT_EQ(CRegionen::gib_anzahl(), 0);

    setze_standort_region_verwendung(2);
    TestLog log;
    CImport::ImpDBRegion(&log);
    EXPECT_EQ(CRegionen::gib_anzahl(), 2);
    EXPECT_EQ(log.gesamt, 100u);
    EXPECT_EQ(log.zeilen, QStringList{"Regionsdaten einlesen  ..."});
    CRegion* gelesen = CRegionen::gib_region_zu_id(rid);
    ASSERT_NE(gelesen, nullptr);
    EXPECT_EQ(gelesen->fkommentar, CQString("Bemerkung"));

    TestLog slog;
    // Regions have to be loaded first, because sites are attached to the records in the region
    // list. Of the three site rows, the one with idregion 777 finds no region and is left out,
    // which gives two.
    CImport::ImpDBStandort(&slog);
    EXPECT_EQ(CStandorte::gib_anzahl(), 2);
    EXPECT_EQ(slog.schritte, (std::vector<unsigned>{0, 1, 2, 2}));
    for (CStandort* s : CStandorte::gib_liste()) {
        // Both sites were stored under R1, so they must point to the very record the region load
        // put into the list, not to another one with equal data.
        EXPECT_EQ(s->fregion, gelesen);
        EXPECT_EQ(s->fdaten->gib_string(E_D_S_STANDORT_NETZBETREIBER), CQString("10042"));
    }
}

TEST_P(RegionenDb, OhneDatenbank)
{
    // From here on only the lists in memory can be used. Each call must answer with a text, -1 or
    // false instead of failing on the missing connection.
    schliesse_zevav_datenbank();
    // Laid out by the built-in description.
    CRegion* r = CRegionen::neueRegion(CQString("10042"), CQString("R1"), CQString("Nord"));
    const CQString nicht("Datenbank NICHT verbunden !");
    bool gelockt = false, geaendert = false;
    EXPECT_EQ(CImport::LeseRegion(CQString("10042"), CQString("R1"), CZeitVDN(), true, gelockt, geaendert), nicht);
    EXPECT_EQ(CImport::SchreibeRegion(r), nicht);
    EXPECT_EQ(CImport::lockRegion(r, gelockt, geaendert), nicht);
    EXPECT_EQ(CImport::loescheRegion(r), nicht);
    // speichereRegion words the failure itself and names the region, so its text differs from the
    // one the other calls share.
    EXPECT_EQ(CImport::speichereRegion(r),
              CQString("Fehler beim Speichern in die Datenbank Region Nord: Datenbank nicht verbunden!"));
    EXPECT_EQ(CImport::gibRegionID(CQString("10042"), CQString("R1")), -1);
    EXPECT_FALSE(CImport::istRegionVorhanden(r));
    CImport::ImpDBRegion(nullptr);
    // The bulk read returns without a connection and leaves the list alone: the one record made
    // above is neither removed nor doubled.
    EXPECT_EQ(CRegionen::gib_anzahl(), 1);
}

// Each test runs once per database kind, so the SQL in the tests has to be valid in both dialects.
// zevav_art_name supplies the name suffix that tells the runs apart.
INSTANTIATE_TEST_SUITE_P(Datenbanken, RegionenDb,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB),
                         zevav_art_name);

}  // namespace
