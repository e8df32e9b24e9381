// The sewage database object: identifier table, table creation, the SQL
// script, deleting all data and re-creating tables, on SQLite and MariaDB.
#include "abwasser/db/cawdatabase.h"
#include "foundation/steuer/meldung.h"
#include "tests/abwasser/db/aw_zwei_sitzungen.h"
#include "tests/sektor/sektor_skriptzeilen.h"

#include <gtest/gtest.h>

namespace orvesta::test {
namespace {

using CSkript = CSektorSkriptzeilen;

// The lookup distinguishes upper and lower case: e_t_AWnetze gives 0, while E_T_AWNETZE gives
// 99999999. Because 0 is the number of a real table, an unknown name must be told by 99999999 and
// not by 0.
TEST(AWBezeichner, NamenUndNummern)
{
    const struct {
        const char* name;
        unsigned int nummer;
    } faelle[] = {
        {"e_t_AWnetze", 0},          {"e_t_AWdocuments", 2},     {"e_as_v_wl_um8", 147},
        {"e_as_v_wl_um7", 145},      {"e_as_s_wl_an9", 138},     {"e_as_s_stoer_ortsteil", 129},
        {"e_ad_l_docdesc", 393},     {"e_an_x_kommentar", 99},   {"e_as_s_evunr", 99999999},
        {"E_T_AWNETZE", 99999999},   {"e_as_s_netz_nr", 99999999}, {"", 99999999},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(CAWDataBase::gib_enum(CQString(f.name)), f.nummer) << f.name;
}

class AWTabellen : public AWDbTest {};

TEST_P(AWTabellen, DreiTabellenMitAllenSpaltenAngelegt)
{
    // zaehle gives -1 for a missing table, so 0 shows both that the table exists and that it has
    // no rows.
    for (unsigned int t : {e_t_AWnetze, e_t_AWstoerungen, e_t_AWdocuments})
        EXPECT_EQ(fs->zaehle(t), 0) << t;
    // A second run finds them all and fails nothing.
    EXPECT_FALSE(db().lege_tabellen_an(nullptr));
    // The check does its work only while this switch is on. The list starts with an old entry, so
    // an empty list afterwards proves that the check clears it first.
    setze_aw_db_autotest(true);
    QStringList fehler{QStringLiteral("alt")};
    EXPECT_TRUE(db().pruefe_datenbanktabellen(&fehler));
    EXPECT_TRUE(fehler.isEmpty());
    setze_aw_db_autotest(false);
}

// One database with a missing table is checked twice. With the switch off the result is true and
// the list keeps its old entry; with it on the same state fails and is reported.
TEST_P(AWTabellen, OhneAutotestWirdNichtsGeprueft)
{
    setze_aw_db_autotest(false);
    ASSERT_TRUE(fs->sql(QStringLiteral("DROP TABLE %1").arg(fs->tabelle(e_t_AWdocuments))));
    QStringList fehler{QStringLiteral("alt")};
    EXPECT_TRUE(db().pruefe_datenbanktabellen(&fehler));
    EXPECT_EQ(fehler, QStringList{QStringLiteral("alt")});
    setze_aw_db_autotest(true);
    EXPECT_FALSE(db().pruefe_datenbanktabellen(&fehler));
    EXPECT_FALSE(fehler.isEmpty());
    setze_aw_db_autotest(false);
}

TEST_P(AWTabellen, SkriptSchreibtUndAendertNichts)
{
    ASSERT_TRUE(fs->sql(QStringLiteral("DROP TABLE %1").arg(fs->tabelle(e_t_AWdocuments))));
    CSkript skript;
    db().zeige_sql_befehle(&skript, CQString("SQL Befehle zum Erzeugen der Orvesta Abwasser-Tabellen"));
    // This must stop the test when it fails, because the fixed positions below would otherwise
    // reach past the end of the script.
    ASSERT_GE(skript.zeilen.size(), 6);
    EXPECT_EQ(skript.zeilen.at(0), QStringLiteral("-- REM SQL Befehle zum Erzeugen der Orvesta Abwasser-Tabellen"));
    EXPECT_TRUE(skript.zeilen.at(1).startsWith(QStringLiteral("-- REM Kind of data base: ")));
    EXPECT_EQ(skript.zeilen.at(2), QStringLiteral("-- REM"));
    EXPECT_EQ(skript.zeilen.mid(skript.zeilen.size() - 2), (QStringList{QStringLiteral("-- REM"), QStringLiteral("-- REM")}));
    const QString text = skript.zeilen.join(QLatin1Char('\n'));
    // The script names all three tables, although only e_t_AWdocuments was dropped, so it does not
    // depend on what the database already holds.
    for (unsigned int t : {e_t_AWnetze, e_t_AWstoerungen, e_t_AWdocuments})
        EXPECT_TRUE(text.contains(QStringLiteral("CREATE TABLE %1").arg(fs->tabelle(t)))) << t;
    EXPECT_TRUE(text.contains(QStringLiteral("ALTER TABLE %1 ADD %2")
                                  .arg(fs->tabelle(e_t_AWstoerungen), fs->spalte(e_t_AWstoerungen, e_as_v_wl_um8))));
    // Nothing ran: the dropped table is still missing.
    EXPECT_EQ(fs->zaehle(e_t_AWdocuments), -1);
}

TEST(AWTabellenOhneVerbindung, SkriptOhneBeschreibungNurRahmen)
{
    // Without a connection the script shrinks to the title and two closing lines; even the line
    // with the kind of data base is left out.
    TempArbeitsverzeichnis verz;
    CAWDataBase db(nullptr);
    CSkript skript;
    db.zeige_sql_befehle(&skript, CQString("Titel"));
    EXPECT_EQ(skript.zeilen, (QStringList{QStringLiteral("-- REM Titel"), QStringLiteral("-- REM"),
                                          QStringLiteral("-- REM")}));
    // A false from lege_tabellen_an does not by itself mean failure: the connected run that finds
    // all its tables returns false as well.
    EXPECT_FALSE(db.lege_tabellen_an(nullptr));
    EXPECT_FALSE(db.LoescheDaten());
    EXPECT_FALSE(db.erzeuge_tabellen(true));
}

TEST_P(AWTabellen, LoescheDatenNurMitAdministratorrecht)
{
    ASSERT_TRUE(fs->netz(1, 2024, QStringLiteral("E1"), QStringLiteral("N1")));
    ASSERT_TRUE(fs->stoerung(5, 1, 2024, QStringLiteral("00001")));
    {
        // The inner block ends the life of this object before the one with the right is created,
        // so the two never overlap.
        CAWTestAdministrator ohne(false);
        EXPECT_FALSE(db().LoescheDaten());
        EXPECT_FALSE(db().erzeuge_tabellen(true));
        EXPECT_EQ(fs->zaehle(e_t_AWnetze), 1);
        EXPECT_EQ(fs->zaehle(e_t_AWstoerungen), 1);
    }
    CAWTestAdministrator mit(true);
    EXPECT_TRUE(db().LoescheDaten());
    for (unsigned int t : {e_t_AWnetze, e_t_AWstoerungen, e_t_AWdocuments})
        EXPECT_EQ(fs->zaehle(t), 0) << t;
}

TEST_P(AWTabellen, NeuAnlegenAllerTabellenLeertSie)
{
    ASSERT_TRUE(fs->netz(1, 2024, QStringLiteral("E1"), QStringLiteral("N1")));
    CAWTestAdministrator mit(true);
    EXPECT_TRUE(db().erzeuge_tabellen(false));
    // With false, a complete table keeps its row; only the call with true empties it, and the
    // insert at the end shows that the new table can be used.
    EXPECT_EQ(fs->zaehle(e_t_AWnetze), 1);  // complete tables stay
    EXPECT_TRUE(db().erzeuge_tabellen(true));
    EXPECT_EQ(fs->zaehle(e_t_AWnetze), 0);
    EXPECT_TRUE(fs->netz(2, 2024, QStringLiteral("E1"), QStringLiteral("N2")));
}

// Each TEST_P case of AWTabellen runs once on SQLite and once on MariaDB; the plain TEST cases
// above run once and need neither.
INSTANTIATE_TEST_SUITE_P(Datenbanken, AWTabellen,
                         ::testing::Values(CAWZweiSitzungen::SQLite, CAWZweiSitzungen::MariaDB),
                         aw_sitzungen_art_name);

}  // namespace
}  // namespace orvesta::test
