// Check and creation of the extension tables, the column check, the
// fallback for the old column name 'schema' and the creation script.

#include "zevav/db/cidatabase.h"

#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbtabelle.h"
#include "tests/users/db/bv_logsammler.h"
#include "tests/zevav/db/zevav_testdatenbank.h"

#include <gtest/gtest.h>

#include <QSqlRecord>

using orvesta::test::CBoxSchliesser;
using orvesta::test::CBVLogSammler;
using orvesta::test::CBVMeldungen;
using orvesta::test::CBVTestMiscDaten;
using orvesta::test::CBVTextLog;
using orvesta::test::CZevavKunde;
using orvesta::test::CZevavTestDatenbank;

namespace {

// A table's name stands only on its first line; the following lines repeat the table constant and
// leave the name empty. The column with type r is the record ID. Both t_stoe and t_netze describe
// a schema column, which the tests of the old column name rely on.
const char* const kBasis = R"(versionsnummer;004
edbt_allg;t_allg;edba_stid;r;ID;stid
edbt_allg;;edba_rtyp;s;Typ;rtyp;;1
edbt_allg;;edba_date;u;Datum;datum
edbt_allg;;edba_string;s;Text;text;;255
edbt_stoe;t_stoe;edbs_stid;r;ID;stid
edbt_stoe;;edbs_schema;s;Schema;schema_bez;;10
edbt_netze;t_netze;edbn_netzid;r;ID;netzid
edbt_netze;;edbn_schema;s;Schema;schema_netz;;10
)";
// The order of these three lines is also the column order that the tests expect in the created
// table.
const char* const kDokumente = R"(ei_t_documents;t_dokumente;ei_d_i_dorid;r;ID;dorid
ei_t_documents;;ei_d_i_doevrid;g;Stoerung;doevrid
ei_t_documents;;ei_d_l_docdesc;s;Beschreibung;docdesc;;255
)";
const char* const kSitzungen = R"(ei_t_session;t_sitzung;ei_d_i_serid;r;ID;serid
ei_t_session;;ei_d_s_seuser;s;Anwender;seuser;;40
)";

// Each test runs once per database kind and has to call BEREITE before it touches db(), because
// the database is built there and not in SetUp. The description is the base text plus the lines a
// test adds.
class Tabellenpruefung : public ::testing::TestWithParam<CZevavTestDatenbank::EArt> {
protected:
    // The object over a fresh database with the base description and the
    // given extension lines; true when it is ready (false: skipped).
    bool bereite(const QString& erweiterung, unsigned kundenversion = 0)
    {
        // A MariaDB run without access data is no failure. The flag lets the macro tell this case
        // from a database that could not be set up.
        if (GetParam() == CZevavTestDatenbank::MariaDB && !orvesta::test::mariadb_zugang()) {
            fohne_server = true;
            return false;
        }
        // The customer is put in place before the database is built and goes away after it, so
        // that the set-up already runs under the wanted customer version.
        fkunde = std::make_unique<CZevavKunde>(kundenversion);
        fdb = std::make_unique<CZevavTestDatenbank>(GetParam(),
                                                    QString::fromUtf8(kBasis) + erweiterung);
        EXPECT_TRUE(fdb->ist_bereit()) << fdb->gib_fehler().toStdString();
        // After the set-up, which may register the shell's services.
        fmeldungen = std::make_unique<CBVMeldungen>();
        return fdb->ist_bereit();
    }
    void TearDown() override
    {
        // Released in the reverse order of creation. Resetting an empty pointer does nothing, so
        // this may run several times, which the test over the customer versions makes use of.
        fmeldungen.reset();
        fdb.reset();
        fkunde.reset();
    }
    CIDataBase* db() const { return fdb->db(); }
    // Names are lowered so that the comparison does not depend on how a database reports case. The
    // order is that of the table, and a missing table gives an empty list.
    QStringList spalten(const QString& tabelle) const
    {
        const QSqlRecord r = fdb->verbindung()->gib_qsqldatabase().record(tabelle);
        QStringList namen;
        for (int i = 0; i < r.count(); ++i)
            namen << r.fieldName(i).toLower();
        return namen;
    }
    // The general-records table, created from its description.
    void lege_allg_an() const
    {
        const CDBTabelle* t = db()->gib_datenstruktur()->gib_tabelle(edbt_allg);
        ASSERT_TRUE(fdb->verbindung()->TabelleAnlegen(CQString("t_allg"), t, nullptr, CQString(), true));
        ASSERT_TRUE(fdb->verbindung()->pruefe_tabelle(CQString("t_allg"), t, nullptr, nullptr));
    }

    // Declared first, so the working folder is set up before the other members and destroyed after
    // them.
    orvesta::test::TempArbeitsverzeichnis fverz;
    CBVTestMiscDaten fmisc;
    CBoxSchliesser fboxen;
    std::unique_ptr<CBVMeldungen> fmeldungen;
    std::unique_ptr<CZevavKunde> fkunde;
    std::unique_ptr<CZevavTestDatenbank> fdb;
    bool fohne_server = false;
};

// This is a macro because the skip and the return must leave the test body itself. When the set-up
// failed for another reason, bereite() has already recorded the failure and a plain return is
// enough.
#define BEREITE(...)                                           \
    if (!bereite(__VA_ARGS__)) {                               \
        if (fohne_server) GTEST_SKIP() << "kein MariaDB-Server"; \
        return;                                                \
    }

// The first argument is an optional script log, the second allows creation and the third asks for
// tables to be made anew. The result is true when something is still missing, so false after this
// run means that the table was created.
TEST_P(Tabellenpruefung, LegtFehlendeTabelleAnUndVermerktEs)
{
    BEREITE(QString::fromUtf8(kDokumente));
    // The history entry goes into t_allg, so that table has to exist before the check runs.
    lege_allg_an();
    EXPECT_FALSE(db()->pruefe_zevav_tabellen(nullptr, true, false));
    EXPECT_TRUE(fdb->hat_tabelle("t_dokumente"));
    EXPECT_EQ(spalten("t_dokumente"), (QStringList{"dorid", "doevrid", "docdesc"}));
    EXPECT_TRUE(fmeldungen->kritisch.isEmpty());
    // The history line needs the writer of the general records.
    if (insert_record_allg(CQString("C"), CQString("Probe")))
        GTEST_SKIP() << "general records not written in this build";
    const auto zeilen = fdb->zeilen("SELECT rtyp, text FROM t_allg ORDER BY stid");
    ASSERT_FALSE(zeilen.empty());
    // The probe record is written after the check, so ordering by stid is meant to keep the
    // history line in front of it.
    EXPECT_EQ(zeilen.front(), (QStringList{"C", "00011 Tabelle 't_dokumente' anlegen"}));
}

// With creation switched off, the missing table leads to log lines, one critical message and the
// result true. After a creating run the same check returns false, and the message count stays at
// 1.
TEST_P(Tabellenpruefung, OhneAnlegenWirdFehlendeTabelleGemeldet)
{
    BEREITE(QString::fromUtf8(kDokumente));
    CBVLogSammler log;
    EXPECT_TRUE(db()->pruefe_zevav_tabellen(nullptr, false, false));
    EXPECT_FALSE(fdb->hat_tabelle("t_dokumente"));
    EXPECT_TRUE(log.enthaelt("Fehlende Tabelle 't_dokumente'", 300)) << log.alles().toStdString();
    EXPECT_TRUE(log.enthaelt("Fehlende Orvesta Datenbank Tabellen (Zevav)!", 300));
    ASSERT_EQ(fmeldungen->kritisch.size(), 1);
    // Present now: nothing is missing.
    ASSERT_FALSE(db()->pruefe_zevav_tabellen(nullptr, true, false));
    EXPECT_FALSE(db()->pruefe_zevav_tabellen(nullptr, false, false));
    EXPECT_EQ(fmeldungen->kritisch.size(), 1);
}

// The fault table is only looked at. While it is missing the result stays true even with creation
// allowed, and once it exists its row 5 survives a run that makes the other tables anew.
TEST_P(Tabellenpruefung, StoerungstabelleWirdNieAngelegtOderGeloescht)
{
    BEREITE(QStringLiteral("e_t_stoerungen;t_stoe;e_ss_s_meld_text;s;Meldung;meld_text;;255\n"));
    EXPECT_TRUE(db()->pruefe_zevav_tabellen(nullptr, true, false));
    EXPECT_FALSE(fdb->hat_tabelle("t_stoe"));

    ASSERT_TRUE(fdb->sql("CREATE TABLE t_stoe (stid INTEGER)"));
    ASSERT_TRUE(fdb->sql("INSERT INTO t_stoe (stid) VALUES (5)"));
    EXPECT_FALSE(db()->pruefe_zevav_tabellen(nullptr, true, false));
    EXPECT_FALSE(db()->pruefe_zevav_tabellen(nullptr, true, true));
    EXPECT_EQ(fdb->zeilen("SELECT stid FROM t_stoe"), (std::vector<QStringList>{{"5"}}));
}

// Making anew must lose the inserted row but give back the same three columns in the same order.
TEST_P(Tabellenpruefung, NeuAnlegenLeertDieTabellen)
{
    BEREITE(QString::fromUtf8(kDokumente));
    ASSERT_FALSE(db()->pruefe_zevav_tabellen(nullptr, true, false));
    ASSERT_TRUE(fdb->sql("INSERT INTO t_dokumente (dorid, docdesc) VALUES (1, 'a')"));
    EXPECT_FALSE(db()->pruefe_zevav_tabellen(nullptr, true, true));
    EXPECT_TRUE(fdb->zeilen("SELECT dorid FROM t_dokumente").empty());
    EXPECT_EQ(spalten("t_dokumente"), (QStringList{"dorid", "doevrid", "docdesc"}));
}

// t_region has no column of type r. The check reports it, leaves it out and still goes on to
// create t_dokumente, while the result true tells that not everything is in place.
TEST_P(Tabellenpruefung, TabelleOhneRecordId)
{
    BEREITE(QStringLiteral("e_t_region;t_region;ei_d_s_seuser;s;Name;name;;40\n") +
            QString::fromUtf8(kDokumente));
    CBVLogSammler log;
    EXPECT_TRUE(db()->pruefe_zevav_tabellen(nullptr, true, false));
    EXPECT_TRUE(log.enthaelt("Tabelle 't_region' fehlende Definition für die Spalte mit der Record-ID",
                             300));
    EXPECT_FALSE(fdb->hat_tabelle("t_region"));
    EXPECT_TRUE(fdb->hat_tabelle("t_dokumente"));
}

// One customer version and whether t_struktur and t_texthg are expected under it.
struct SVarianteFall {
    const char* name;
    unsigned version;
    bool mit_struktur;
};

TEST_P(Tabellenpruefung, OesterreichOhneStrukturUndTexte)
{
    const QString erweiterung =
        QStringLiteral("e_t_struktur;t_struktur;edbk_stid;r;ID;stid\n"
                       "e_t_texthg;t_texthg;ei_hg_i_rid;r;ID;rid\n") +
        QString::fromUtf8(kDokumente);
    // Version 22 does without both tables, yet the check must return false there too: a table that
    // is left out on purpose does not count as missing. Versions 25 and 0 create them.
    for (const SVarianteFall& fall : {SVarianteFall{"22", 22, false}, SVarianteFall{"25", 25, true},
                                      SVarianteFall{"0", 0, true}}) {
        // Each version needs its own customer and a fresh database, so the fixture is torn down by
        // hand. On the first pass there is nothing to release, and the framework calls TearDown
        // once more at the end.
        TearDown();
        BEREITE(erweiterung, fall.version);
        EXPECT_FALSE(db()->pruefe_zevav_tabellen(nullptr, true, false)) << fall.name;
        EXPECT_TRUE(fdb->hat_tabelle("t_dokumente")) << fall.name;
        EXPECT_EQ(fdb->hat_tabelle("t_struktur"), fall.mit_struktur) << fall.name;
        EXPECT_EQ(fdb->hat_tabelle("t_texthg"), fall.mit_struktur) << fall.name;
    }
}

// The database has only the old name 'schema', so the lookup must switch from the described
// 'schema_bez' to it. Numbers 157 and 70 address the schema columns of t_stoe and t_netze.
TEST_P(Tabellenpruefung, AlterSpaltennameSchema)
{
    BEREITE(QString());
    ASSERT_TRUE(fdb->sql("CREATE TABLE t_stoe (stid INTEGER, schema VARCHAR(10))"));
    CBVLogSammler log;
    db()->pruefe_spalte_schema();
    const CDBTabelle* stoe = db()->gib_datenstruktur()->gib_tabelle(edbt_stoe);
    // The switch has to show both in the table description and in the static lookup. The name for
    // t_netze stays as described.
    EXPECT_EQ(stoe->gib_spaltenname(157), CQString("schema"));
    EXPECT_EQ(CIDataBase::gib_spaltenname_stoe(157), CQString("schema"));
    EXPECT_EQ(CIDataBase::gib_spaltenname_netze(70), CQString("schema_netz"));
    EXPECT_EQ(log.zeilen(400),
              QStringList{QStringLiteral(
                  "In Ihrer Stromdatenbank Tabelle 't_stoe' verwenden Sie noch den Spaltennamen "
                  "'schema'! Sie sollten die Spalte 'schema' umbenennen in 'schema_bez'.")});
}

// When both columns exist the described name wins, and no advice to rename is logged.
TEST_P(Tabellenpruefung, SchemaBleibtWennBeideSpaltenDaSind)
{
    BEREITE(QString());
    ASSERT_TRUE(fdb->sql("CREATE TABLE t_stoe (stid INTEGER, schema VARCHAR(10), schema_bez VARCHAR(10))"));
    CBVLogSammler log;
    db()->pruefe_spalte_schema();
    EXPECT_EQ(CIDataBase::gib_spaltenname_stoe(157), CQString("schema_bez"));
    EXPECT_TRUE(log.zeilen(400).isEmpty());
}

// Given a script log, the check writes its statements there and runs none of them. Even with
// creation and making anew requested, t_dokumente stays absent and t_sitzung keeps its single
// column.
TEST_P(Tabellenpruefung, SkriptAendertDieDatenbankNicht)
{
    BEREITE(QString::fromUtf8(kDokumente) + QString::fromUtf8(kSitzungen));
    ASSERT_TRUE(fdb->sql("CREATE TABLE t_sitzung (serid INTEGER)"));
    CBVTextLog skript;
    EXPECT_TRUE(db()->pruefe_zevav_tabellen(&skript, true, true));
    EXPECT_FALSE(fdb->hat_tabelle("t_dokumente"));
    EXPECT_EQ(spalten("t_sitzung"), QStringList{"serid"});
    const QStringList zeilen = skript.zeilen();
    // Both start at -1 for "not found" and keep the first hit. Requiring sitzung > dokumente >= 0
    // proves that both statements exist and follow the order of the description.
    int dokumente = -1, sitzung = -1;
    for (int i = 0; i < zeilen.size(); ++i) {
        if (dokumente < 0 && zeilen[i].contains("CREATE TABLE t_dokumente"))
            dokumente = i;
        if (sitzung < 0 && zeilen[i].contains("CREATE TABLE t_sitzung"))
            sitzung = i;
    }
    EXPECT_GE(dokumente, 0) << zeilen.join("\n").toStdString();
    EXPECT_GT(sitzung, dokumente) << zeilen.join("\n").toStdString();
    EXPECT_TRUE(fmeldungen->kritisch.isEmpty());
}

// The script has three head lines and two closing lines, with the statements between them.
TEST_P(Tabellenpruefung, SqlSkriptMitKopf)
{
    BEREITE(QString::fromUtf8(kDokumente));
    CBVTextLog skript;
    db()->schreibe_sql_skript(&skript, CQString("Zevav Tabellen"));
    const QStringList zeilen = skript.zeilen();
    // Three head lines, at least one statement and two closing lines make 6, which also keeps the
    // index accesses below within range.
    ASSERT_GE(zeilen.size(), 6);
    EXPECT_EQ(zeilen[0], QStringLiteral("-- REM Zevav Tabellen"));
    EXPECT_TRUE(zeilen[1].startsWith(QStringLiteral("-- REM Typ der Datenbank: "))) << zeilen[1].toStdString();
    EXPECT_EQ(zeilen[2], QStringLiteral("-- REM"));
    EXPECT_TRUE(zeilen[3].contains("t_dokumente"));
    EXPECT_EQ(zeilen[zeilen.size() - 2], QStringLiteral("-- REM"));
    EXPECT_EQ(zeilen.back(), QStringLiteral("-- REM"));
    EXPECT_FALSE(fdb->hat_tabelle("t_dokumente"));
}

// Here true means that all is well, the opposite of pruefe_zevav_tabellen. With the automatic
// check switched off the result is true and the list keeps its old entry; switched on, the list is
// replaced and not appended to.
TEST_P(Tabellenpruefung, SpaltenpruefungTeil2)
{
    BEREITE(QString::fromUtf8(kDokumente) +
            QStringLiteral("e_t_netzbetreiber;t_betreiber;sort_i_rid;r;ID;rid\n"));
    QStringList liste{QStringLiteral("alt")};
    CIDataBase::setze_automatische_tabellenpruefung(false);
    EXPECT_TRUE(db()->pruefe_zevav_tabellen_teil2(&liste));
    EXPECT_EQ(liste, QStringList{QStringLiteral("alt")});

    CIDataBase::setze_automatische_tabellenpruefung(true);
    CBVLogSammler log;
    EXPECT_FALSE(db()->pruefe_zevav_tabellen_teil2(&liste));
    EXPECT_EQ(liste, QStringList{QStringLiteral("Fehlende Tabelle: 't_dokumente'")});
    EXPECT_TRUE(log.enthaelt("Prüfen der Datenbank Tabellen (Zevav Teil 2)", 400));

    // A missing column is added; the operators' table is not checked.
    ASSERT_TRUE(fdb->sql("CREATE TABLE t_dokumente (dorid INTEGER)"));
    // t_dokumente now exists with dorid alone. The check adds doevrid and docdesc and returns
    // true, although t_betreiber is described and absent.
    EXPECT_TRUE(db()->pruefe_zevav_tabellen_teil2(&liste));
    EXPECT_TRUE(liste.isEmpty()) << liste.join("|").toStdString();
    EXPECT_EQ(spalten("t_dokumente"), (QStringList{"dorid", "doevrid", "docdesc"}));
    EXPECT_FALSE(fdb->hat_tabelle("t_betreiber"));
    // The switch is static and would otherwise stay on for the tests that follow in the same
    // process.
    CIDataBase::setze_automatische_tabellenpruefung(false);
}

// Both calls return false, and the list tells them apart: a table without a description leaves it
// empty, a described table that is absent adds a line.
TEST_P(Tabellenpruefung, EinzelneTabelle)
{
    BEREITE(QString::fromUtf8(kDokumente));
    QStringList liste;
    EXPECT_FALSE(db()->pruefe_tabelle(ei_t_session, &liste, nullptr));
    EXPECT_TRUE(liste.isEmpty());
    EXPECT_FALSE(db()->pruefe_tabelle(ei_t_documents, &liste, nullptr));
    EXPECT_EQ(liste, QStringList{QStringLiteral("Fehlende Tabelle: 't_dokumente'")});
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, Tabellenpruefung,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB),
                         orvesta::test::zevav_art_name);

}  // namespace
