// Version check and update of the base tables, the small table operations.
#include "zevav/db/datenbank_version.h"

#include "foundation/core/sessionvars.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/gui/covmisc.h"
#include "tests/users/db/bv_logsammler.h"
#include "tests/zevav/db/zevav_basisbeschreibung.h"
#include "tests/zevav/db/zevav_testdatenbank.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/datenbank_allg.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/stromglobal.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

using orvesta::test::CBVLogSammler;
using orvesta::test::CBVTextLog;
using orvesta::test::CZevavTestDatenbank;

namespace {

// Checks how the base tables are created, checked against the program's version 11 and updated, on
// SQLite and on MariaDB. A test prepares t_allg, mostly through alte_datenbank(), runs one of the
// check functions and compares the tables, the version records and the log. The version last read
// is remembered outside the table, so it has to be reset or read again whenever a test changes the
// records behind it. The last test covers the answers without a database object.
class Version : public orvesta::test::CZevavBasisTest {
protected:
    void SetUp() override
    {
        falte_pruefung = CIDataBase::ist_automatische_tabellenpruefung();
        // Switched on before the base class sets up its database and restored only after that is
        // torn down, so the whole life of the database sees one value.
        CIDataBase::setze_automatische_tabellenpruefung(true);
        CZevavBasisTest::SetUp();
    }
    void TearDown() override
    {
        CZevavBasisTest::TearDown();
        CIDataBase::setze_automatische_tabellenpruefung(falte_pruefung);
        setze_service_flag(false);
    }
    QStringList versionstexte() const
    {
        QStringList texte;
        for (const auto& z : fdb->zeilen(QStringLiteral("SELECT text FROM t_allg WHERE rtyp='V' ORDER BY stid")))
            texte << z[0];
        return texte;
    }
    // Table 0 holding one version record of the given text.
    void alte_datenbank(const QString& text)
    {
        // These functions return true on failure, hence ASSERT_FALSE. The same holds for
        // lese_version_allg() below.
        ASSERT_FALSE(erzeuge_tabelle(edbt_allg));
        ASSERT_FALSE(insert_record_allg(CQString("V"), CQString(text)));
        // -1 discards the remembered version, so the next check reads the record just written.
        setze_gespeicherte_db_version(-1);
    }

    bool falte_pruefung = false;
};

TEST_P(Version, LeereDatenbankBekommtTabellenUndVersion)
{
    CBVLogSammler log;
    // True means that tables are missing. After the check has created them the same call gives
    // false.
    EXPECT_TRUE(pruefe_fehlende_tabellen(true));
    QStringList liste;
    EXPECT_TRUE(pruefe_zevav_tabellen_teil1(&liste));
    for (const char* t : {"t_allg", "t_stoe", "t_fehl", "t_vu", "t_netze"})
        EXPECT_TRUE(fdb->hat_tabelle(QLatin1String(t))) << t;
    EXPECT_EQ(versionstexte(), QStringList{"00011 BETA"});
    // The number is taken from the front of the version text: "00011 BETA" gives 11.
    EXPECT_EQ(gib_db_version(), 11);
    EXPECT_FALSE(log.enthaelt(QStringLiteral("Datenbank-Version veraltet")));
    EXPECT_FALSE(pruefe_fehlende_tabellen(true));
    EXPECT_EQ(pruefe_db_version(0), 0);
    EXPECT_EQ(pruefe_stoerungsdaten_version(false), 0);
}

TEST_P(Version, UpdateNurMitRechtImServicemodus)
{
    alte_datenbank(QStringLiteral("00010 BETA"));
    setze_mit_benutzerverwaltung(true);
    // Service mode alone is not enough. Without the admin right the version record stays at 10,
    // yet the check succeeds and still creates the missing t_netze.
    orvesta::test::CZevavSitzung::setze_admin(false);
    setze_service_flag(true);
    EXPECT_TRUE(pruefe_zevav_tabellen_teil1(nullptr));
    EXPECT_EQ(versionstexte(), QStringList{"00010 BETA"});
    EXPECT_TRUE(fdb->hat_tabelle(QStringLiteral("t_netze")));

    orvesta::test::CZevavSitzung::setze_admin(true);
    CBVLogSammler log;
    EXPECT_TRUE(pruefe_zevav_tabellen_teil1(nullptr));
    orvesta::test::CZevavSitzung::setze_admin(false);
    // The update adds a record and keeps the old one, so t_allg holds the history of versions.
    EXPECT_EQ(versionstexte(),
              (QStringList{"00010 BETA", "00011 BETA Orvesta verwendet Oracle-SEQUENCE"}));
    EXPECT_TRUE(log.enthaelt(
        QStringLiteral("Datenbank-Version veraltet ( ist:10 soll:11 ) - Versuche Update der Tabellenstruktur"),
        400));
    EXPECT_TRUE(log.enthaelt(QStringLiteral("Versionsinformation Datenbank aktualisiert."), 400));
}

TEST_P(Version, StoerungsdatenVersion)
{
    // Below version 5 the data need an update, and the customer version decides which reason is
    // logged: version 2 gives the UX_VERSORGU text with 4 and the Prüfstatus text with 0. Versions
    // 5 and 11 give 0 and log nothing.
    const struct {
        const char* text;
        unsigned kundenversion;
        int ergebnis;
        const char* grund;
    } faelle[] = {{"00002 BETA", 4, -1, "-> Tabelle UX_VERSORGU muss aktualisiert werden !"},
                  {"00002 BETA", 0, -1, "-> Prüfstatus muss aktualisiert werden !"},
                  {"00003 BETA", 4, -1, "-> Tabelle UX_VERSORGU muss aktualisiert werden !"},
                  {"00005 BETA", 0, 0, nullptr},
                  {"00011 BETA", 4, 0, nullptr}};
    alte_datenbank(QStringLiteral("00001 BETA"));
    for (const auto& fall : faelle) {
        // Each row adds its record to those already there. The rows are in ascending order of
        // version, so the record just added is also the highest; keep that order when adding
        // cases.
        ASSERT_FALSE(insert_record_allg(CQString("V"), CQString(fall.text)));
        // The argument true forces a new read; the version remembered from the previous row would
        // otherwise be checked.
        ASSERT_FALSE(lese_version_allg(true));
        setze_kundenversion(fall.kundenversion);
        CBVLogSammler log;
        EXPECT_EQ(pruefe_stoerungsdaten_version(false), fall.ergebnis) << fall.text;
        if (fall.grund) {
            EXPECT_TRUE(log.enthaelt(QString::fromUtf8(fall.grund), 400)) << log.alles().toStdString();
            EXPECT_TRUE(log.enthaelt(QStringLiteral("Datenbank-Update NICHT ausgeführt."), 300));
        } else {
            EXPECT_TRUE(log.zeilen().isEmpty()) << log.alles().toStdString();
        }
    }
    // A version that cannot be read counts as 1.
    fdb->sql(QStringLiteral("DROP TABLE t_allg"));
    ASSERT_TRUE(lese_version_allg(true));
    EXPECT_EQ(pruefe_stoerungsdaten_version(false), -1);
}

TEST_P(Version, OhneAutomatischePruefung)
{
    // With the automatic check off, part 1 reports success without creating anything, so its true
    // does not prove that the tables exist.
    CIDataBase::setze_automatische_tabellenpruefung(false);
    EXPECT_TRUE(pruefe_zevav_tabellen_teil1(nullptr));
    EXPECT_FALSE(fdb->hat_tabelle(QStringLiteral("t_allg")));
    // The table does not exist, yet the first call says it does because checking is off. Passing
    // true as the second argument asks the database regardless.
    EXPECT_TRUE(tabelle_existiert(edbt_stoe, false));
    EXPECT_FALSE(tabelle_existiert(edbt_stoe, true));
}

TEST_P(Version, BasistabellenNeuUndImSkript)
{
    {
        CBVTextLog skript;
        // Given a script, the function writes its statements there and leaves the database alone:
        // five tables, four indexes and one version record, but no t_allg afterwards.
        EXPECT_TRUE(erzeuge_basistabellen(false, &skript));
        const QStringList z = skript.zeilen();
        EXPECT_EQ(z.filter(QRegularExpression(QStringLiteral("^CREATE TABLE "))).size(), 5)
            << z.join('\n').toStdString();
        EXPECT_EQ(z.filter(QRegularExpression(QStringLiteral("^CREATE INDEX "))).size(), 4);
        EXPECT_EQ(z.filter(QRegularExpression(QStringLiteral("^INSERT INTO t_allg"))).size(), 1);
        EXPECT_FALSE(fdb->hat_tabelle(QStringLiteral("t_allg")));
    }
    // Forgets the version again, so that the real run starts like the first one and not from what
    // the script run left behind.
    setze_gespeicherte_db_version(-1);
    EXPECT_TRUE(erzeuge_basistabellen(false, nullptr));
    EXPECT_TRUE(fdb->hat_tabelle(QStringLiteral("t_vu")));
    const auto records = fdb->zeilen(QStringLiteral("SELECT rtyp,text FROM t_allg ORDER BY stid"));
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0], (QStringList{"V", "00011 BETA"}));
    // The real run adds a second record of type C noting the new tables; the script contained only
    // the version insert.
    EXPECT_EQ(records[1], (QStringList{"C", "Tabelle(n) neu angelegt"}));
    // Nothing is missing: nothing created, no further record.
    EXPECT_TRUE(erzeuge_basistabellen(false, nullptr));
    EXPECT_EQ(fdb->zeilen(QStringLiteral("SELECT stid FROM t_allg")).size(), 2u);
}

// A general table whose version cannot be read, and a database of a newer
// program, are not used: nothing is dropped, created or completed.
TEST_P(Version, UnlesbareOderNeuereVersionWirdNichtVerwendet)
{
    // The table lacks the text column that holds the version, so reading it must fail although the
    // table exists and has a row.
    ASSERT_TRUE(fdb->sql(QStringLiteral("CREATE TABLE t_allg (stid INTEGER, rtyp VARCHAR(1))")));
    ASSERT_TRUE(fdb->sql(QStringLiteral("INSERT INTO t_allg (stid, rtyp) VALUES (1, 'C')")));
    {
        CBVLogSammler log;
        EXPECT_FALSE(pruefe_zevav_tabellen_teil1(nullptr));
        EXPECT_TRUE(log.enthaelt(QStringLiteral("Datenbank-Version nicht lesbar - Tabelle 't_allg' wird "
                                                "nicht verändert")));
    }
    EXPECT_EQ(fdb->zeilen(QStringLiteral("SELECT stid FROM t_allg")).size(), 1u);
    EXPECT_FALSE(fdb->hat_tabelle(QStringLiteral("t_netze")));

    // alte_datenbank() creates t_allg itself, so the unreadable one has to go first.
    ASSERT_TRUE(fdb->sql(QStringLiteral("DROP TABLE t_allg")));
    alte_datenbank(QStringLiteral("00012 BETA"));
    CBVLogSammler log;
    // 12 is above the program's 11. The check refuses the database before creating tables, which
    // the missing t_netze confirms.
    EXPECT_FALSE(pruefe_zevav_tabellen_teil1(nullptr));
    EXPECT_TRUE(log.enthaelt(QStringLiteral(
        "Datenbank-Version 12 ist neuer als die Programmversion 11 - Datenbank wird nicht verwendet")));
    EXPECT_EQ(versionstexte(), QStringList{"00012 BETA"});
    EXPECT_FALSE(fdb->hat_tabelle(QStringLiteral("t_netze")));
}

// A base table that its check cannot complete keeps its rows.
TEST_P(Version, UnpassendeTabelleBehaeltIhreZeilen)
{
    // A column that no database can add to a table with a primary key.
    QString beschreibung = QString::fromUtf8(orvesta::test::kZevavBasisbeschreibung);
    // Adds vunum to the description as a primary key, while the table created below already has
    // vuid as its key. The check therefore finds a missing column that it cannot add.
    beschreibung.replace(QStringLiteral("edbt_vu;;edbv_stid;i;Stoerung;stid\n"),
                         QStringLiteral("edbt_vu;;edbv_stid;i;Stoerung;stid\n"
                                        "edbt_vu;;edbv_vunum;i;Nummer;vunum;INT PRIMARY KEY\n"));
    // The old database is released first; assigning directly would build the new one while the old
    // one still exists.
    fdb.reset();
    fdb = std::make_unique<CZevavTestDatenbank>(GetParam(), beschreibung);
    ASSERT_TRUE(fdb->ist_bereit()) << fdb->gib_fehler().toStdString();
    ASSERT_TRUE(fdb->sql(QStringLiteral("CREATE TABLE t_vu (vuid INTEGER PRIMARY KEY, stid INTEGER)")));
    ASSERT_TRUE(fdb->sql(QStringLiteral("INSERT INTO t_vu (vuid, stid) VALUES (5, 7)")));
    CBVLogSammler log;
    // One unsuitable table makes the result false but does not stop the run: t_netze, checked at
    // the end, is still created.
    EXPECT_FALSE(erzeuge_basistabellen(false, nullptr));
    EXPECT_TRUE(log.enthaelt(
        QStringLiteral("Tabelle 't_vu' entspricht nicht ihrer Beschreibung und wird nicht neu angelegt")));
    // The row (5, 7) shows that t_vu was neither dropped nor created anew.
    EXPECT_EQ(fdb->zeilen(QStringLiteral("SELECT vuid, stid FROM t_vu")),
              (std::vector<QStringList>{{"5", "7"}}));
    EXPECT_TRUE(fdb->hat_tabelle(QStringLiteral("t_netze")));
}

TEST_P(Version, TabelleLoeschen)
{
    ASSERT_FALSE(erzeuge_tabelle(edbt_vu));
    // loesche_tabelle() returns an error text; an empty one means success.
    EXPECT_EQ(loesche_tabelle(CQString("t_vu")), QString());
    EXPECT_FALSE(fdb->hat_tabelle(QStringLiteral("t_vu")));
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, Version,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB),
                         orvesta::test::zevav_art_name);

TEST(VersionOhneObjekt, Antworten)
{
    // The answers below hold only without a database object, so one left open by another test has
    // to stop this test.
    ASSERT_EQ(gib_zevav_datenbank(), nullptr);
    EXPECT_EQ(loesche_tabelle(CQString("t_x")),
              QStringLiteral("Fehler beim Löschen der Tabelle t_x: Datenbankinterface nicht gesetzt"));
    EXPECT_FALSE(pruefe_zevav_tabellen_teil1(nullptr));
    EXPECT_EQ(pruefe_db_version(0), 1);
    // Without a database the functions do not agree on a failure value: this one returns true,
    // part 1 returns false and pruefe_db_version() returns 1.
    EXPECT_TRUE(erzeuge_basistabellen(true, nullptr));
    // False here does not mean that the tables are complete, only that none was reported missing.
    EXPECT_FALSE(pruefe_fehlende_tabellen(true));
}

}  // namespace
