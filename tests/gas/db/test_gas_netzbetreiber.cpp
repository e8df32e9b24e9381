// The gas operator table: writing operators, the once-per-run reading into
// the catalogue, and the row count of a missing table.
#include "tests/gas/db/gas_abfrage_datenbank.h"

#include "gas/model/cgasnetzbetreiberdata.h"
#include "tests/users/db/bv_logsammler.h"

#include "foundation/db/cdbtabelle.h"

#include <QFile>
#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace orvesta::test;

namespace {

// Checks two things against SQLite and MariaDB: the operator table with its catalogue, and the SQL
// script listing. The operator tests start without the table and create it themselves where they
// need it. A row written through the database object is then read back through the static maps of
// CGasNetzBetreiberData. Those maps and the read-once flag outlive a single test, so the fixture
// resets them before the body runs.
class GasNetzbetreiber : public GasAbfrageTest {
protected:
    void SetUp() override
    {
        GasAbfrageTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        // The import runs only while this flag is false; left true by an earlier test, it would
        // make ImpDBNetzbetreiber return false at once and the maps would stay empty.
        db().setze_netzbetreiber_gelesen(false);
        CGasNetzBetreiberData::gib_namen().clear();
        CGasNetzBetreiberData::gib_alle().clear();
    }
    void TearDown() override
    {
        CGasNetzBetreiberData::gib_namen().clear();
        CGasNetzBetreiberData::gib_alle().clear();
        GasAbfrageTest::TearDown();
    }
    // Creates the table from its description and then checks it against the same description. A
    // missing description gives false before anything is created, because the conditions are
    // evaluated left to right.
    bool lege_tabelle_an()
    {
        const CDBTabelle* t = db().gib_tabelle(e_t_gasnetzbetreiber);
        const CQString name = db().gib_tabellenname(e_t_gasnetzbetreiber);
        return t && fdb->verbindung()->TabelleAnlegen(name, t, nullptr, t->gib_spaltenname(e_gnb_r_id), true) &&
               fdb->verbindung()->pruefe_tabelle(name, t, nullptr, nullptr);
    }
};

// The table is deliberately not created. The count tells a missing table (-1) from an empty one
// (0), while the emptiness query answers true here as well.
TEST_P(GasNetzbetreiber, FehlendeTabelleZaehltMinusEins)
{
    EXPECT_EQ(db().gib_anzahl_datensaetze(e_t_gasnetzbetreiber), -1);
    EXPECT_TRUE(db().ist_netzbetreiber_tabelle_leer());
    EXPECT_FALSE(db().ImpDBNetzbetreiber(nullptr));
}

TEST_P(GasNetzbetreiber, SchreibenEinfuegenUndAendernMitAnfuehrungszeichen)
{
    ASSERT_TRUE(lege_tabelle_an());
    // The apostrophes in number and name must reach the table as plain text. The empty arguments
    // feed the NULL check below, and "089" comes back later as the fax of the energy authority.
    CGasNetzBetreiberData b(CQString("00'7"), CQString("Werke O'Neil"), CQString("BY"), CQString("089"),
                            CQString(""), CQString(""), CQString(""));
    const CQString fehler = db().SchreibeNetzbetreiber(b);
    ASSERT_TRUE(fehler.isEmpty()) << fehler.toStdString();
    EXPECT_TRUE(db().istNetzbetreiberVorhanden(b));
    b.fname = CQString("Neuer Name");
    // Same number, new name: the second write has to update the row, so the count stays 1.
    ASSERT_TRUE(db().SchreibeNetzbetreiber(b).isEmpty());
    EXPECT_EQ(db().gib_anzahl_datensaetze(e_t_gasnetzbetreiber), 1);
    // Empty texts are stored as NULL.
    EXPECT_EQ(fdb->zaehle(e_t_gasnetzbetreiber,
                          QStringLiteral("WHERE %1 IS NULL").arg(fdb->spalte(e_t_gasnetzbetreiber, e_gnb_s_fax_DVGW))),
              1);
    // Read once per run into the catalogue; the later row of a number wins.
    CGasNetzBetreiberData::gib_namen()[CQString("9999")] = CQString("aus Datei");
    EXPECT_TRUE(db().ImpDBNetzbetreiber(nullptr));
    EXPECT_EQ(CGasNetzBetreiberData::gib_netzbetreibername(CQString("00'7")).toStdString(), "Neuer Name");
    // The import replaces what the catalogue held before, so the entry put in by hand is gone.
    EXPECT_TRUE(CGasNetzBetreiberData::gib_netzbetreibername(CQString("9999")).isEmpty());
    EXPECT_EQ(CGasNetzBetreiberData::gib_fax_energieaufsicht(CQString("00'7")).toStdString(), "089");
    CGasNetzBetreiberData::gib_namen().clear();
    // The names were emptied by hand, so a repeated read would fill them again; false and an empty
    // map show that the table was not read twice.
    EXPECT_FALSE(db().ImpDBNetzbetreiber(nullptr));
    EXPECT_TRUE(CGasNetzBetreiberData::gib_namen().empty());
}

TEST_P(GasNetzbetreiber, OhneVerbindung)
{
    CCDataBase* v = fdb->verbindung();
    db().setze_verbindung(nullptr);
    EXPECT_EQ(db().SchreibeNetzbetreiber(CGasNetzBetreiberData()).toStdString(), "Datenbank NICHT verbunden !");
    EXPECT_EQ(db().gib_anzahl_datensaetze(e_t_gasnetzbetreiber), -1);
    EXPECT_FALSE(db().ImpDBNetzbetreiber(nullptr));
    // The failed attempt still counts as the one read of this run.
    EXPECT_TRUE(CGasDataBase::ist_netzbetreiber_eingelesen());
    db().setze_verbindung(v);
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, GasNetzbetreiber,
                         ::testing::Values(CGasAbfrageDatenbank::SQLite, CGasAbfrageDatenbank::MariaDB), gas_abfrage_art_name);

}  // namespace

namespace {

class GasSqlSkript : public GasAbfrageTest {};

TEST_P(GasSqlSkript, TitelArtStatementsUndKommentare)
{
    CBVTextLog log;
    db().zeige_sql_skript(&log, CQString("SQL Befehle"));
    const QStringList z = log.zeilen();
    // Six is the smallest complete script: three heading lines, one CREATE TABLE and two closing
    // lines. The assertion also protects the indexed accesses below.
    ASSERT_GE(z.size(), 6);
    EXPECT_EQ(z.at(0), QStringLiteral("-- REM SQL Befehle"));
    EXPECT_TRUE(z.at(1).startsWith(QStringLiteral("-- REM Art der Datenbank: "))) << z.at(1).toStdString();
    EXPECT_EQ(z.at(2), QStringLiteral("-- REM"));
    EXPECT_TRUE(z.filter(QStringLiteral("CREATE TABLE"), Qt::CaseInsensitive).size() >= 1);
    EXPECT_EQ(z.at(z.size() - 1), QStringLiteral("-- REM"));
    EXPECT_EQ(z.at(z.size() - 2), QStringLiteral("-- REM"));
}

TEST_P(GasSqlSkript, OhneVerbindungUndBeschreibungDreiZeilen)
{
    CCDataBase* v = fdb->verbindung();
    // The connection is held in two places, globally and in the database object, so both are
    // cleared and later restored.
    setze_gas_verbindung(nullptr);
    db().setze_verbindung(nullptr);
    // With the description file gone too, only the title and the two closing lines remain; the
    // line naming the database kind is dropped.
    ASSERT_TRUE(QFile::remove(QStringLiteral("gas_data.inf")));
    CBVTextLog log;
    db().zeige_sql_skript(&log, CQString("T"));
    EXPECT_EQ(log.zeilen(), (QStringList{"-- REM T", "-- REM", "-- REM"}));
    setze_gas_verbindung(v);
    db().setze_verbindung(v);
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, GasSqlSkript,
                         ::testing::Values(CGasAbfrageDatenbank::SQLite, CGasAbfrageDatenbank::MariaDB),
                         gas_abfrage_art_name);

}  // namespace
