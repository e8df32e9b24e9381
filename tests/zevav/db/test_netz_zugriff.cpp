// Network id and key lookups, the lock holder, the server's single-network
// read and the delete with its lock test, on SQLite and MariaDB.
#include "tests/zevav/db/netz_zugriff_testhilfen.h"

#include "foundation/steuer/einstellungswerte.h"
#include "zevav/db/netz_lesen.h"
#include "zevav/db/netz_zugriff.h"
#include "zevav/db/zevav_fassade.h"
#include "zevav/db/netzfilter.h"
#include "zevav/db/schadennummern.h"
#include "zevav/db/stoerung_abfragen.h"

using namespace orvesta::test;

namespace {

// Each test saves networks through the helpers, empties the in-memory store where a real read is
// wanted, calls CImport, and then checks its answer, the store and the table. Calls that report by
// text return an empty string on success. The tests share global state: the access mode, the
// user's right in frecht, the store and the virtual-as-real setting. Reads and deletes reach the
// table in mode 1; modes 0 and 2 serve to show that nothing happens.
class NetzZugriff : public CNetzDbTest {
protected:
    void TearDown() override
    {
        // VirtuellesNetzMitMutter turns this global setting on. Resetting it here also covers a
        // failed ASSERT, which leaves the test body early and would otherwise carry the setting
        // into later tests.
        setze_einstellung_wert("/Database/Netze_Virtuell_in_Real", false);
        CNetzDbTest::TearDown();
    }

    // Returns the error text, empty on success. A lock held by someone else is no error: it shows
    // only in islocked, so callers have to look at both. modified depends on zeit, the time of the
    // caller's own copy.
    CQString lies(const CSchluessel& k, bool setlock, bool& islocked, bool& modified,
                  const CZeitVDN& zeit = CZeitVDN())
    {
        return CImport::o2_server_LeseNetz(k, zeit, setlock, islocked, modified);
    }
    // Qt's MySQL driver can report the number of rows in a result, its SQLite driver cannot. The
    // error text for a read without a match differs accordingly.
    bool kennt_groesse() const { return GetParam() == CZevavTestDatenbank::MariaDB; }
};

TEST_P(NetzZugriff, GibNetzIDNachSchluessel)
{
    const int a = gespeichert("N1", 2)->fiddatenbank;
    const int b = gespeichert("N1", 3)->fiddatenbank;
    const int c = gespeichert("N2", 2)->fiddatenbank;
    EXPECT_EQ(CImport::gibNetzID(schluessel("N1", 2)), a);
    EXPECT_EQ(CImport::gibNetzID(schluessel("N1", 3)), b);
    EXPECT_EQ(CImport::gibNetzID(schluessel("N2", 2)), c);
    // Each miss changes one part of a key that would otherwise match: the group, the network
    // number, then the year.
    EXPECT_EQ(CImport::gibNetzID(schluessel("N2", 4)), -1);
    EXPECT_EQ(CImport::gibNetzID(schluessel("N3", 2)), -1);
    EXPECT_EQ(CImport::gibNetzID(schluessel("N1", 2, 2023)), -1);
    // Without voltage group every group matches; one of the rows is taken.
    const int ohne = CImport::gibNetzID(schluessel("N1", 99999999));
    // Two rows fit and the test assumes no order between them, so either id is right.
    EXPECT_TRUE(ohne == a || ohne == b) << ohne;
    // A quote in the key is a value, not SQL.
    EXPECT_EQ(CImport::gibNetzID(schluessel("N1') OR ('1'='1", 2)), -1);

    // Mode 0: no answer; the client's stand-in facade gives none either.
    for (int modus : {0, 2}) {
        CSessionVars::gib_instanz().setze_modus_wert(modus);
        EXPECT_EQ(CImport::gibNetzID(schluessel("N1", 2)), -1) << modus;
    }
}

TEST_P(NetzZugriff, SchluesselUndEinspeisenetzZurId)
{
    auto ms = gespeichert("MS");
    auto ns = gespeichert("NS", 0);
    // QString::arg fills the lowest place marker first, so %1 and %2 take the two ids, while %T
    // and the higher column numbers stay in the text for sql(). The row of NS now names MS as its
    // infeed, so the lookup below leads from the feeding network to the fed one.
    ASSERT_TRUE(sql(QStringLiteral("UPDATE %T SET %156=%1, %77='N', %78='3', %80='9', %81='2' WHERE %63=%2")
                        .arg(ms->fiddatenbank)
                        .arg(ns->fiddatenbank)));
    EXPECT_EQ(CImport::gibNetzIDMitEinspeisenetz(ms->fiddatenbank), ns->fiddatenbank);
    EXPECT_EQ(CImport::gibNetzIDMitEinspeisenetz(ns->fiddatenbank), -1);
    EXPECT_EQ(CImport::gibNetzIDMitEinspeisenetz(0), -1);

    // Loaded: the store's key, whatever the table holds.
    EXPECT_EQ(CImport::gibSchluesselZuNetzID(ns->fiddatenbank).spgruppe, ns->schluessel.spgruppe);
    leere_netze();
    // With the store empty the key has to be built from the row. The texts written above come back
    // as the model's numeric codes, not as the stored letters and digits.
    const CSchluessel k = CImport::gibSchluesselZuNetzID(ns->fiddatenbank);
    EXPECT_EQ(k.jahr, 2024u);
    EXPECT_EQ(k.evunummer, CQString("10042"));
    EXPECT_EQ(k.netz_nr, CQString("NS"));
    EXPECT_EQ(static_cast<int>(k.spgruppe), 23);
    EXPECT_EQ(static_cast<int>(k.netzart), 2);
    EXPECT_EQ(static_cast<int>(k.erdschluss), 99999999);
    EXPECT_EQ(static_cast<int>(k.erdseil), 1);

    ASSERT_TRUE(sql(QStringLiteral("UPDATE %T SET %77=NULL WHERE %63=%1").arg(ns->fiddatenbank)));
    // A NULL column gives 99999999, the same value that means "no voltage group" in a search key.
    EXPECT_EQ(static_cast<int>(CImport::gibSchluesselZuNetzID(ns->fiddatenbank).spgruppe), 99999999);
    // There is no error text here: an id without a row is recognised by a key whose year is 0.
    EXPECT_EQ(CImport::gibSchluesselZuNetzID(0).jahr, 0u);
    EXPECT_EQ(CImport::gibSchluesselZuNetzID(987654).jahr, 0u);
}

TEST_P(NetzZugriff, SperrhalterNurBeiGesetzterSperre)
{
    const int id = gespeichert("N1")->fiddatenbank;
    ASSERT_TRUE(sql(QStringLiteral("UPDATE %T SET %66='bob' WHERE %63=%1").arg(id)));
    // A name in the holder column is not yet a lock, since a saved and unlocked row keeps its
    // user's name too. Only the 'X' in %65 makes the holder count.
    EXPECT_EQ(CImport::ist_netz_gelockt(id), CQString());
    ASSERT_TRUE(sql(QStringLiteral("UPDATE %T SET %65='X' WHERE %63=%1").arg(id)));
    EXPECT_EQ(CImport::ist_netz_gelockt(id), CQString("bob"));
    EXPECT_EQ(CImport::ist_netz_gelockt(id + 1), CQString());

    auto neu = CGGDatensaetze::neuesNetz(schluessel("NEU"));
    // A record that was never saved has no row to carry the lock, so locking is refused with a
    // text.
    EXPECT_EQ(CImport::lockNetz(neu), CQString("Netz nicht in Datenbank !"));
}

TEST_P(NetzZugriff, LesenMitSperreUndAenderung)
{
    auto netz = gespeichert("N1");
    const int id = netz->fiddatenbank;
    // Kept from the saved record, so that the first read compares equal times and reports no
    // change.
    const CZeitVDN gespeicherte_zeit = netz->fzeitletzteaenderung;
    leere_netze();

    bool islocked = false;
    bool modified = false;
    // One call does three things: it loads the network, compares the times and writes the lock for
    // the current user.
    ASSERT_EQ(lies(schluessel("N1"), true, islocked, modified, gespeicherte_zeit), CQString());
    EXPECT_FALSE(islocked);
    EXPECT_FALSE(modified);
    EXPECT_EQ(sperre(id), (QStringList{"X", "anna"}));
    EXPECT_TRUE(gib_netz_zu_id(id));

    // The own lock is not another user's.
    islocked = modified = false;
    // The caller's time is now older than the stored one, so modified turns true. The lock from
    // the read above is still set, but belongs to the same user.
    ASSERT_EQ(lies(schluessel("N1"), true, islocked, modified, CZeitVDN(1, 1, 2020, 0, 0, 0, 0)), CQString());
    EXPECT_FALSE(islocked);
    EXPECT_TRUE(modified);

    // Another user's lock stays and is told.
    ASSERT_TRUE(sql(QStringLiteral("UPDATE %T SET %66='bob' WHERE %63=%1").arg(id)));
    islocked = false;
    // The read succeeds although the lock was refused, so an empty error text does not mean that
    // the caller holds the lock.
    ASSERT_EQ(lies(schluessel("N1"), true, islocked, modified), CQString());
    EXPECT_TRUE(islocked);
    EXPECT_EQ(sperre(id), (QStringList{"X", "bob"}));
}

TEST_P(NetzZugriff, LesenNachIdOderTeilschluessel)
{
    const int a = gespeichert("A")->fiddatenbank;
    const int b = gespeichert("B")->fiddatenbank;
    leere_netze();
    bool islocked = false;
    bool modified = false;
    CSchluessel per_id;
    // A key that holds nothing but a number in evunummer is read as a database id. With b as that
    // number only B may be loaded.
    per_id.evunummer = CQString(QString::number(b));
    ASSERT_EQ(lies(per_id, false, islocked, modified), CQString());
    EXPECT_TRUE(gib_netz_zu_id(b));
    EXPECT_FALSE(gib_netz_zu_id(a));

    // Text that is no number cannot serve as an id, so no row is found.
    CSchluessel keine_zahl;
    keine_zahl.evunummer = CQString("abc");
    EXPECT_EQ(lies(keine_zahl, false, islocked, modified),
              kennt_groesse() ? CQString("Fehler: Netz in DB nicht vorhanden !")
                              : CQString("Fehler: Netz in DB nicht vorhanden (ggf. keine Leserechte) !"));

    // Without network number every network of the year and operator.
    leere_netze();
    CSchluessel alle = schluessel("");
    ASSERT_EQ(lies(alle, false, islocked, modified), CQString());
    EXPECT_TRUE(gib_netz_zu_id(a));
    EXPECT_TRUE(gib_netz_zu_id(b));

    // The second form reads by id, whatever the key.
    leere_netze();
    // Id and key contradict each other on purpose: A is loaded, B is not.
    ASSERT_EQ(CImport::o2_server_LeseNetz(a, schluessel("B"), CZeitVDN(), false, islocked, modified),
              CQString());
    EXPECT_TRUE(gib_netz_zu_id(a));
    EXPECT_FALSE(gib_netz_zu_id(b));
}

TEST_P(NetzZugriff, OhneLeserechtWirdNichtsGelesen)
{
    const int id = gespeichert("N1")->fiddatenbank;
    leere_netze();
    // The right is withdrawn only after saving, since the row has to exist for the refusal to mean
    // anything.
    frecht = ACL_KEIN;
    bool islocked = false;
    bool modified = false;
    EXPECT_EQ(lies(schluessel("N1"), true, islocked, modified),
              CQString("Fehler: Netz in DB nicht vorhanden (ggf. keine Leserechte) !"));
    EXPECT_FALSE(gib_netz_zu_id(id));
    // A lock was asked for, yet the row is as the save left it: no 'X', and the name is the saving
    // user's.
    EXPECT_EQ(sperre(id), (QStringList{"NULL", "anna"}));
}

TEST_P(NetzZugriff, VirtuellesNetzMitMutter)
{
    auto mutter = gespeichert("M");
    auto virtuell = CGGDatensaetze::erzeuge_virtuelles_netz(mutter, CQString("V1"), CQString("virtuell"));
    // The virtual network refers to its mother by id, so the mother has to be saved first.
    ASSERT_EQ(CImport::schreibeNeuesNetz(virtuell, false), CQString());
    const int mid = mutter->fiddatenbank;
    const int vid = virtuell->fiddatenbank;
    leere_netze();

    bool islocked = false;
    bool modified = false;
    CSchluessel vk = schluessel("V1");
    // Only the virtual network is asked for, but it depends on its mother, so the read brings both
    // into the store.
    ASSERT_EQ(lies(vk, false, islocked, modified), CQString());
    ASSERT_TRUE(gib_netz_zu_id(mid));
    ASSERT_TRUE(gib_netz_zu_id(vid));
    EXPECT_TRUE(std::dynamic_pointer_cast<CGGDatensatzVirtuell>(gib_netz_zu_id(vid)));

    // As real: read alone.
    leere_netze();
    setze_einstellung_wert("/Database/Netze_Virtuell_in_Real", true);
    ASSERT_EQ(lies(vk, false, islocked, modified), CQString());
    EXPECT_TRUE(gib_netz_zu_id(vid));
    EXPECT_FALSE(gib_netz_zu_id(mid));

    // A mother that is not in the table.
    setze_einstellung_wert("/Database/Netze_Virtuell_in_Real", false);
    leere_netze();
    // Points the mother column at an id that no row has.
    ASSERT_TRUE(sql(QStringLiteral("UPDATE %T SET %71=9999 WHERE %63=%1").arg(vid)));
    const CQString fehler = lies(vk, false, islocked, modified);
    EXPECT_TRUE(fehler.startsWith(QStringLiteral("Mutternetz mit ID 9999 kann NICHT aus Datenbank gelesen werden: ")))
        << fehler.toStdString();
    // A virtual network without its mother must not stay behind in the store.
    EXPECT_FALSE(gib_netz_zu_id(vid));
}

TEST_P(NetzZugriff, LoeschenImServerPrueftDieSperre)
{
    auto frei = gespeichert("FREI");
    auto eigen = gespeichert("EIGEN");
    auto fremd = gespeichert("FREMD");
    auto ohne_zeile = CGGDatensaetze::neuesNetz(schluessel("NEU"));
    // The own lock is taken through the normal call, the foreign one written straight into the
    // row, as the test runs as a single user.
    ASSERT_EQ(CImport::lockNetz(eigen), CQString());
    ASSERT_TRUE(sql(QStringLiteral("UPDATE %T SET %65='X', %66='bob' WHERE %63=%1").arg(fremd->fiddatenbank)));

    EXPECT_EQ(CImport::loescheNetz(frei), CQString());
    EXPECT_EQ(CImport::loescheNetz(eigen), CQString());
    EXPECT_EQ(CImport::loescheNetz(fremd), CQString("Das Netz wird noch BEARBEITET von 'bob'"));
    // NEU was never saved, so there is nothing to delete and that counts as success. FREI below
    // was saved once, and there the missing row is an error.
    EXPECT_EQ(CImport::loescheNetz(ohne_zeile), CQString());
    EXPECT_EQ(zeilen(QStringLiteral("SELECT %63 FROM %T")),
              (std::vector<QStringList>{{QString::number(fremd->fiddatenbank)}}));

    // A row that is gone is an error; so is a missing write right.
    EXPECT_EQ(CImport::loescheNetz(frei), CQString("Fehler: Netz FREI in DB nicht gefunden"));
    // The lock is lifted first, so that the refusal can only come from the missing right.
    ASSERT_TRUE(sql(QStringLiteral("UPDATE %T SET %65=NULL WHERE %63=%1").arg(fremd->fiddatenbank)));
    frecht = ACL_KEIN;
    EXPECT_NE(CImport::loescheNetz(fremd), CQString());
    EXPECT_EQ(anzahl_zeilen(), 1);
}

TEST_P(NetzZugriff, LoeschenOhneServerLaesstDieZeile)
{
    auto netz = gespeichert("N1");
    CSessionVars::gib_instanz().setze_modus_wert(0);
    EXPECT_EQ(CImport::loescheNetz(netz), CQString("Zugriffsmodus nicht gesetzt"));
    // The client's stand-in facade gives no answer.
    CSessionVars::gib_instanz().setze_modus_wert(2);
    EXPECT_EQ(CImport::loescheNetz(netz), CQString(KEINE_ANTWORT_VOM_SERVER));
    CSessionVars::gib_instanz().setze_modus_wert(1);
    EXPECT_EQ(anzahl_zeilen(), 1);
    // The row is not only still there but also unlocked: neither failed delete left a lock behind.
    EXPECT_EQ(sperre(netz->fiddatenbank), (QStringList{"NULL", "anna"}));
}

TEST_P(NetzZugriff, ErzeugenSperrtNurReale)
{
    auto real = CGGDatensaetze::neuesNetz(schluessel("R"));
    real->fschema = 1;
    ASSERT_EQ(CImport::erzeugeNetz(real), CQString());
    // Built from the real network after that one was stored, as it becomes the mother.
    auto virtuell = CGGDatensaetze::erzeuge_virtuelles_netz(real, CQString("V"), CQString("v"));
    ASSERT_EQ(CImport::erzeugeNetz(virtuell), CQString());
    EXPECT_EQ(sperre(real->fiddatenbank).value(0), QStringLiteral("X"));
    EXPECT_EQ(sperre(virtuell->fiddatenbank).value(0), QStringLiteral("NULL"));

    // Saved and released through the wrapper.
    ASSERT_EQ(CImport::SchreibeNetz(real, false, true), CQString());
    EXPECT_EQ(sperre(real->fiddatenbank).value(0), QStringLiteral("NULL"));
}

// An Austrian full network's component values go with its save, one row
// per network; the server's read gives them back and the delete takes them.
TEST_P(NetzZugriff, SchreibenMitKomponenten)
{
    setze_kundenversion(5);
    // Gives the first, second and fifteenth value of a network's row: k42 holds index 14, not 42.
    // No row gives an empty list.
    const auto komponenten = [](int id) {
        return zeilen(QStringLiteral("SELECT k00, k01, k42 FROM ux_netz_komponenten WHERE nid=%1").arg(id));
    };
    std::vector<int32_t> werte(15);
    for (int i = 0; i < 15; ++i)
        werte[i] = 10 + i;
    struct SFall {
        const char* nr;
        uint32_t schema;
        size_t anzahl;
        bool mit_zeile;
    };
    // A row is expected for schema 2 or 3 with at least 15 values. A sixteenth value does no harm,
    // 14 are too few, and schema 1 gets no row even with 15.
    for (const SFall& f : {SFall{"OE", 3, 15, true}, SFall{"OE2", 2, 16, true}, SFall{"KURZ", 3, 14, false},
                           SFall{"DE", 1, 15, false}}) {
        auto netz = gespeichert(f.nr);
        netz->fschema = f.schema;
        netz->fkomponenten.assign(f.anzahl, 7);
        // The limit keeps the copy inside the 14 values of KURZ. For OE2 the sixteenth value stays
        // 7 and must not show up in the row. The values run from 10 to 24, hence "10", "11", "24".
        std::copy(werte.begin(), werte.begin() + std::min<size_t>(15, f.anzahl), netz->fkomponenten.begin());
        ASSERT_EQ(CImport::SchreibeNetz(netz, false, true), CQString()) << f.nr;
        const std::vector<QStringList> erwartet =
            f.mit_zeile ? std::vector<QStringList>{{"10", "11", "24"}} : std::vector<QStringList>{};
        EXPECT_EQ(komponenten(netz->fiddatenbank), erwartet) << f.nr;
    }

    auto netz = std::dynamic_pointer_cast<CGGDatensatz>(gib_netzdaten_zu_schluessel(schluessel("OE")));
    ASSERT_NE(netz, nullptr);
    // 99999999 means "no value" and has to be stored as NULL.
    werte[1] = 99999999;
    werte[14] = 5;
    netz->fkomponenten = werte;
    ASSERT_EQ(CImport::SchreibeNetz(netz, false, true), CQString());
    // Still a single row: saving again replaces the values instead of adding a second row.
    EXPECT_EQ(komponenten(netz->fiddatenbank), (std::vector<QStringList>{{"10", "NULL", "5"}}));

    // Read again, the record carries what is stored, not what it held.
    netz->fkomponenten.assign(15, 1);
    bool gesperrt = false;
    bool geaendert = false;
    ASSERT_EQ(lies(netz->schluessel, false, gesperrt, geaendert), CQString());
    // The way through the table is not symmetric: 99999999 was saved as NULL and comes back as 0.
    werte[1] = 0;
    EXPECT_EQ(netz->gib_komponenten(false), werte);

    ASSERT_EQ(CImport::loescheNetz(netz), CQString());
    EXPECT_TRUE(komponenten(netz->fiddatenbank).empty());
}

// Runs every TEST_P above once per database kind; GetParam() in kennt_groesse() is one of these
// two values.
INSTANTIATE_TEST_SUITE_P(Datenbanken, NetzZugriff,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB),
                         zevav_art_name);

}  // namespace
