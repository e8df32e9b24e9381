// Single-row writes and deletes of faults' sub-records, the generic lookup
// and delete, and the network component values, on SQLite and MariaDB.
#include "tests/zevav/db/stoerungsliste_testdatenbank.h"

#include "tests/users/db/bv_logsammler.h"
#include "tests/zevav/db/unterdaten_testdatenbank.h"
#include "foundation/einstellungen/anmeldung.h"
#include "zevav/db/auftraege_db.h"
#include "zevav/db/einbrueche_db.h"
#include "zevav/db/einzelsaetze_db.h"
#include "zevav/db/struktur_db.h"
#include "zevav/model/auftrag.h"
#include "zevav/model/schutz.h"
#include "zevav/model/spannungseinbruch.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <functional>

namespace {

using orvesta::test::CBVLogSammler;
using orvesta::test::CProtokollfensterZaehler;
using orvesta::test::CZevavTestDatenbank;

// Writes and deletes single rows that hang on a fault or a network: the protection check, orders,
// protection data, voltage dips and the component values, along with the generic integer lookup.
// satz builds a fault object of the network stored by SetUp, and stoerung inserts a fault row,
// with or without a lock holder. The two are independent, so a test can use an object whose row is
// absent or locked by somebody else. sql and zeilen work on the connection of the global database
// to prepare and inspect rows. The current user is anna, so a lock held by bob is a foreign one.
class Einzelsaetze : public orvesta::test::CListenDatenbank {
protected:
    void SetUp() override
    {
        CListenDatenbank::SetUp();
        // If the base skipped or failed there is no database to store the network in.
        if (IsSkipped() || HasFatalFailure())
            return;
        fnetz = gespeichertes_netz(QStringLiteral("N1"));
    }
    void TearDown() override
    {
        // The network is let go before the base tears down, and user administration is switched
        // off so that it does not carry over into later tests.
        fnetz.reset();
        setze_mit_benutzerverwaltung(false);
        CListenDatenbank::TearDown();
    }
    // A fault of the network with the id (not in the fault list).
    std::unique_ptr<CStoerung> satz(int stid) const
    {
        auto s = std::make_unique<CStoerung>(0, 2);
        s->setze_schluessel(fnetz->schluessel);
        s->setze_gg(fnetz);
        // Only the object gets the id; no row is written, and none needs to exist.
        s->setze_iddatenbank(stid);
        return s;
    }
    std::shared_ptr<CGGDatensatz> fnetz;

    // A failing ASSERT in here leaves only this helper; the calling test goes on.
    static void sql(const QString& text)
    {
        QSqlQuery q(CIDataBase::gib_datenbank()->gib_qsqldatabase());
        ASSERT_TRUE(q.exec(text)) << text.toStdString() << ": " << q.lastError().text().toStdString();
    }
    // The caller states how many columns the SELECT has. The values stay QVariants, so a test can
    // ask isNull instead of comparing texts.
    static std::vector<QVariantList> zeilen(const QString& text, int spalten)
    {
        QSqlQuery q(CIDataBase::gib_datenbank()->gib_qsqldatabase());
        // ASSERT cannot be used in a function that returns a value, so a failed query is noted and
        // gives an empty result.
        EXPECT_TRUE(q.exec(text)) << text.toStdString();
        std::vector<QVariantList> ergebnis;
        while (q.next()) {
            QVariantList z;
            for (int i = 0; i < spalten; ++i)
                z << q.value(i);
            ergebnis.push_back(z);
        }
        return ergebnis;
    }
    // A fault row; sperre/namelock NULL for empty texts.
    static void stoerung(int stid, const char* halter = nullptr)
    {
        sql(halter ? QStringLiteral("INSERT INTO ux_stoerungen (stid,sperre,namelock) VALUES (%1,'X','%2')")
                         .arg(stid)
                         .arg(QString::fromUtf8(halter))
                   : QStringLiteral("INSERT INTO ux_stoerungen (stid) VALUES (%1)").arg(stid));
    }
};

TEST_P(Einzelsaetze, SchutzpruefungSchreibtNurIhreSpalten)
{
    ASSERT_TRUE(fbereit);
    stoerung(5);
    // An old time is put in, so the NULL checked below must have been written by the call.
    sql(QStringLiteral("UPDATE ux_stoerungen SET zeitpruefung='2020-01-02 03:04:05' WHERE stid=5"));
    auto st = satz(5);
    CStoerung& s = *st;
    s.setze_userpruefung(CQString("O'Neil"));
    CBVLogSammler log;
    EXPECT_EQ(CImport::SchreibeSchutzPruefung(s), CQString()) << log.alles().toStdString();
    auto z = zeilen(QStringLiteral("SELECT userpruefung,zeitpruefung,sperre FROM ux_stoerungen WHERE stid=5"), 3);
    ASSERT_EQ(z.size(), 1u);
    EXPECT_EQ(z[0][0].toString(), QStringLiteral("O'Neil"));
    // The object has no time of check yet, and that overwrites the stored 2020 value with NULL.
    EXPECT_TRUE(z[0][1].isNull());
    // The row was unlocked before, and the write leaves no lock behind.
    EXPECT_TRUE(z[0][2].isNull());

    const QDateTime zeit(QDate(2024, 6, 7), QTime(8, 9, 10));
    s.setze_zeitpruefung(CZeitVDN(zeit));
    EXPECT_EQ(CImport::SchreibeSchutzPruefung(s), CQString());
    z = zeilen(QStringLiteral("SELECT zeitpruefung FROM ux_stoerungen WHERE stid=5"), 1);
    EXPECT_EQ(z[0][0].toDateTime(), zeit);
}

TEST_P(Einzelsaetze, SchutzpruefungAchtetDieSperre)
{
    ASSERT_TRUE(fbereit);
    // Fault 5 is locked by another user, fault 6 by the current one; only the foreign lock stops
    // the write.
    stoerung(5, "bob");
    stoerung(6, "anna");
    auto st = satz(5);
    CStoerung& s = *st;
    s.setze_userpruefung(CQString("anna"));
    // The refusal names the holder of the lock, and the column below is still NULL.
    EXPECT_TRUE(CImport::SchreibeSchutzPruefung(s).contains("bob"));
    EXPECT_TRUE(zeilen(QStringLiteral("SELECT userpruefung FROM ux_stoerungen WHERE stid=5"), 1)[0][0].isNull());
    s.setze_iddatenbank(6);
    EXPECT_EQ(CImport::SchreibeSchutzPruefung(s), CQString());
    s.setze_iddatenbank(7);
    // Fault 7 has no row. A write that reaches no row is reported as an error.
    EXPECT_FALSE(CImport::SchreibeSchutzPruefung(s).isEmpty());
}

// The three deletes of one record of a fault.
struct SLoeschart {
    const char* name;
    const char* tabelle;
    // Deletes the record with the given row id on behalf of the given fault.
    std::function<void(CStoerung&, int id)> loesche;
};


// Each function builds a temporary record attached to the fault and sets nothing but the row id.
// The same id can thus be tried with the owning fault and with another one.
const SLoeschart kArten[] = {
    {"Auftrag", "ux_auftraege",
     [](CStoerung& s, int id) {
         CAuftrag a(&s);
         a.setze_int(CImport::ei_at_i_rid, id);
         CImport::loesche_auftrag(a);
     }},
    {"Schutz", "ux_schutzdaten",
     [](CStoerung& s, int id) {
         CSchutz r(&s);
         r.setze_int(CImport::ei_sz_i_rid, id);
         CImport::loesche_schutz(r);
     }},
    {"Einbruch", "ux_spannungseinbrueche",
     [](CStoerung& s, int id) {
         CSpannungseinbruch e(&s);
         e.gib_daten().setze_int(CImport::se_i_rid, id);
         CImport::loesche_spannungseinbrueche(e);
     }},
};

TEST_P(Einzelsaetze, UnterzeileNurDerEigenenStoerung)
{
    ASSERT_TRUE(fbereit);
    stoerung(5);
    stoerung(6);
    stoerung(7, "bob");
    // Each table gets the same four rows: 1 and 3 of fault 5, 2 of fault 6, and 4 of fault 7,
    // which bob has locked.
    for (const SLoeschart& art : kArten) {
        SCOPED_TRACE(art.name);
        const QString t = QString::fromLatin1(art.tabelle);
        for (const char* werte : {"(1,5)", "(2,6)", "(3,5)", "(4,7)"})
            sql(QStringLiteral("INSERT INTO %1 (rid,stid) VALUES %2").arg(t, QString::fromLatin1(werte)));
        auto s = satz(5);
        // Never stored: no statement.
        art.loesche(*s, -1);
        art.loesche(*s, 1);
        // The row of that id belongs to another fault.
        art.loesche(*s, 2);
        // Rows 2, 3 and 4 are left. Only row 1 was both asked for and owned by fault 5; row 3
        // shows that the other rows of the same fault are not taken along.
        const auto rest = zeilen(QStringLiteral("SELECT rid,stid FROM %1 ORDER BY rid").arg(t), 2);
        ASSERT_EQ(rest.size(), 3u);
        EXPECT_EQ(rest[0][0].toInt(), 2);
        EXPECT_EQ(rest[1][0].toInt(), 3);
        // The fault is bob's: its rows stay.
        CBVLogSammler log;
        // Row 4 does belong to fault 7, so only the lock can keep it.
        auto fremd = satz(7);
        art.loesche(*fremd, 4);
        EXPECT_EQ(zeilen(QStringLiteral("SELECT rid FROM %1 WHERE stid=7").arg(t), 1).size(), 1u);
        EXPECT_TRUE(log.enthaelt(QStringLiteral("bob"), 300)) << log.alles().toStdString();
    }
}

TEST_P(Einzelsaetze, IntWertUndLoeschenNachSchluessel)
{
    ASSERT_TRUE(fbereit);
    sql(QStringLiteral("INSERT INTO ux_netz_komponenten (rid,nid,k00) VALUES (1,40,NULL)"));
    sql(QStringLiteral("INSERT INTO ux_netz_komponenten (rid,nid,k00) VALUES (2,41,8)"));
    sql(QStringLiteral("INSERT INTO ux_netz_komponenten (rid,nid,k00) VALUES (3,41,9)"));
    // A NULL in an existing row reads as 0, while -1 below means that no row was found.
    EXPECT_EQ(CImport::gib_int_wert(e_t_netz_komponenten, nek_i_k00, nek_i_nid, 40), 0);
    EXPECT_EQ(CImport::gib_int_wert(e_t_netz_komponenten, nek_i_k00, nek_i_rid, 2), 8);
    EXPECT_EQ(CImport::gib_int_wert(e_t_netz_komponenten, nek_i_k00, nek_i_nid, 42), -1);
    // Both rows with nid 41 go in one call, which leaves the row of network 40.
    CImport::delete_record_fromtable(e_t_netz_komponenten, nek_i_nid, 41);
    EXPECT_EQ(zeilen(QStringLiteral("SELECT rid FROM ux_netz_komponenten"), 1).size(), 1u);
    CImport::loesche_komponenten(40);
    // The second call finds nothing left to delete and has to pass without effect.
    CImport::loesche_komponenten(40);
    EXPECT_TRUE(zeilen(QStringLiteral("SELECT rid FROM ux_netz_komponenten"), 1).empty());
}

TEST_P(Einzelsaetze, KomponentenAnlegenUndAendern)
{
    ASSERT_TRUE(fbereit);
    std::vector<int32_t> werte;
    for (int i = 0; i < 15; ++i)
        werte.push_back(i + 1);
    // Fourteen values are one too few: nothing is written, not even the values that are there.
    CImport::schreibe_komponenten(40, std::vector<int32_t>(werte.begin(), werte.begin() + 14));
    EXPECT_TRUE(zeilen(QStringLiteral("SELECT rid FROM ux_netz_komponenten"), 1).empty());

    // Too large for its column: k01 is stored as NULL and reads back as 0, while the other
    // fourteen values are kept.
    werte[1] = 99999999;
    CImport::schreibe_komponenten(40, werte);
    EXPECT_EQ(CImport::lese_komponenten(40),
              (std::vector<int32_t>{1, 0, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    auto z = zeilen(QStringLiteral("SELECT rid,k01 FROM ux_netz_komponenten WHERE nid=40"), 2);
    ASSERT_EQ(z.size(), 1u);
    EXPECT_TRUE(z[0][1].isNull());
    // Kept to show that the next write changes this row and does not replace it by a new one.
    const int rid = z[0][0].toInt();

    werte[1] = 2;
    // The last of the fifteen values belongs to column k42: the column numbers do not follow the
    // index throughout.
    werte[14] = 77;
    CImport::schreibe_komponenten(40, werte);
    z = zeilen(QStringLiteral("SELECT rid,k01,k42 FROM ux_netz_komponenten"), 3);
    ASSERT_EQ(z.size(), 1u);
    EXPECT_EQ(z[0][0].toInt(), rid);
    EXPECT_EQ(z[0][1].toInt(), 2);
    EXPECT_EQ(z[0][2].toInt(), 77);
}

TEST_P(Einzelsaetze, KomponentenFehlerLaesstKeineZeile)
{
    ASSERT_TRUE(fbereit);
    // Without the column of the last value the write cannot be completed.
    sql(QStringLiteral("ALTER TABLE ux_netz_komponenten DROP COLUMN k42"));
    CBVLogSammler log;
    CProtokollfensterZaehler fenster;
    CImport::schreibe_komponenten(40, std::vector<int32_t>(15, 1));
    EXPECT_TRUE(log.enthaelt(QStringLiteral("Record für Komponenten mit ID"), 300)) << log.alles().toStdString();
    EXPECT_EQ(fenster.fanzahl, 1);
    // No partly filled row may stay behind after the failure.
    EXPECT_TRUE(zeilen(QStringLiteral("SELECT rid FROM ux_netz_komponenten"), 1).empty());
}

TEST_P(Einzelsaetze, AuftragstatusFehlerWirdGezeigt)
{
    ASSERT_TRUE(fbereit);
    // A fault that is not stored cannot be saved as a change.
    auto st = satz(4711);
    CStoerung& s = *st;
    CBVLogSammler log;
    CProtokollfensterZaehler fenster;
    CImport::schreibe_auftragstatus(s);
    // The current user is entered in the object although the save fails.
    EXPECT_EQ(s.gib_userletzteaenderung(), CQString("anna"));
    EXPECT_TRUE(log.enthaelt(QStringLiteral("schreibe_auftragstatus::Fehler beim Schreiben in DB"), 300));
    // Only a lower bound: how often the window is shown for this failure is not fixed.
    EXPECT_GE(fenster.fanzahl, 1);
    EXPECT_TRUE(fboxen.texte().contains(QStringLiteral("Fehler beim Schreiben in DB")));
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, Einzelsaetze,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB),
                         orvesta::test::zevav_art_name);

TEST(EinzelsaetzeOhneDatenbank, NichtsGeschieht)
{
    // The calls below use the global database. If an earlier test had left one open, they would
    // work on it, so the test stops here.
    ASSERT_EQ(gib_zevav_datenbank(), nullptr);
    CStoerung s;
    EXPECT_EQ(CImport::SchreibeSchutzPruefung(s), CQString("Datenbank NICHT verbunden !"));
    EXPECT_EQ(CImport::gib_int_wert(e_t_netz_komponenten, nek_i_k00, nek_i_nid, 1), -1);
    // Neither this call nor the next returns anything to check; the test only requires that they
    // come back without a connection.
    CImport::delete_record_fromtable(e_t_netz_komponenten, nek_i_nid, 1);
    CImport::schreibe_komponenten(1, std::vector<int32_t>(15, 1));
}

}  // namespace
