// The district-heating database object: identifier numbering, table set-up
// and check, the SQL script, emptying and re-creating tables, the column
// look-up by physical name, on SQLite and MariaDB.
#include "fernwaerme/db/cfwdatabase.h"
#include "foundation/steuer/meldung.h"
#include "tests/fernwaerme/db/fw_zwei_sitzungen.h"
#include "tests/sektor/sektor_skriptzeilen.h"

#include <gtest/gtest.h>

namespace orvesta::test {
namespace {

using CSkript = CSektorSkriptzeilen;

// The look-up is exact: another letter case, a trailing blank, a foreign prefix or an empty name
// all give the undefined number 99999999. It works on an object without a connection and without a
// loaded description, so the numbering does not depend on either.
TEST(FWBezeichner, NamenUndNummern)
{
    CFWDataBase db(nullptr);
    const struct {
        const char* name;
        unsigned int nummer;
    } faelle[] = {
        {"e_t_FWnetze", 0},        {"e_t_FWstoerungen", 1},       {"e_t_FWdocuments", 2},
        {"e_fs_v_wl_um8", 147},    {"e_fs_v_wl_um7", 145},        {"e_fs_v_wl_um12", 151},
        {"e_fs_s_stoer_plz", 127}, {"e_fd_l_docdesc", 393},       {"e_fn_x_kommentar", 99},
        {"E_T_FWNETZE", 99999999}, {"", 99999999},                {"e_t_AWnetze", 99999999},
        {"e_as_r_id", 99999999},   {"e_fn_s_netz_nr ", 99999999},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(db.gib_enumerator(CQString(f.name)), f.nummer) << f.name;
    EXPECT_EQ(db.gib_undefiniert(), 99999999u);
}

TEST(FWBeschreibung, MitgelieferteDateiBeschreibtAlleBezeichner)
{
    TempArbeitsverzeichnis verz;
    CFWSitzungenMisc misc;
    setze_db_misc_daten(&misc);
    // The copy goes into the temporary working folder because lade_beschreibung looks for the file
    // there; OhneDateiScheitertDasLaden shows the same call failing in an empty folder.
    ASSERT_TRUE(QFile::copy(QStringLiteral(ORVESTA_SUPPORT_QUELLE "/fernwaerme_data.inf"),
                            QDir::current().absoluteFilePath(QStringLiteral("fernwaerme_data.inf"))));
    CFWDataBase db(nullptr);
    ASSERT_TRUE(db.lade_beschreibung());
    for (const auto& [name, nummer] : gib_fw_bezeichner_liste()) {
        // Numbers 0 to 2 stand for the tables themselves and have a table name but no column name.
        if (nummer <= e_t_FWdocuments) {
            EXPECT_FALSE(db.gib_tabellenname(nummer).isEmpty()) << name;
            continue;
        }
        // The number range tells the table of a column. Below 20 are the id columns, so 11 belongs
        // to table 1; then 99 (e_fn_x_kommentar) gives table 0, 127 (e_fs_s_stoer_plz) table 1 and
        // 393 (e_fd_l_docdesc) table 2. A new identifier outside its table's range would be looked
        // up in the wrong table here.
        const unsigned int tabelle = nummer < 20 ? nummer - 10 : nummer < 100 ? 0u : nummer < 390 ? 1u : 2u;
        EXPECT_FALSE(db.gib_spaltenname(tabelle, nummer).isEmpty()) << name;
    }
    // The id column has the number 10 plus the table number, the rule the first branch above
    // relies on.
    for (unsigned int t : {e_t_FWnetze, e_t_FWstoerungen, e_t_FWdocuments})
        EXPECT_EQ(db.gib_tabelle(t)->gib_id_spalte(), 10 + t);
    setze_db_misc_daten(nullptr);
}

// A failed load leaves the structure null, and the table functions then answer false instead of
// working on it. The null argument shows that the error list is optional.
TEST(FWBeschreibung, OhneDateiScheitertDasLaden)
{
    TempArbeitsverzeichnis verz;
    CFWDataBase db(nullptr);
    EXPECT_FALSE(db.lade_beschreibung());
    EXPECT_EQ(db.gib_datenstruktur(), nullptr);
    EXPECT_FALSE(db.erzeuge_fehlende_tabellen(nullptr));
    EXPECT_FALSE(db.pruefe_tabellen(nullptr));
}

TEST(FWVerbindung, OhneDatenbankobjektNichtVerfuegbar)
{
    // No box without melden (a box would block the offscreen test).
    EXPECT_FALSE(pruefe_fw_verbindung(false));
    EXPECT_EQ(gib_fw_spaltenenumerator(e_t_FWnetze, CQString("r_id")), 99999999u);
    EXPECT_FALSE(ist_fw_sonderspalte(e_fs_s_nummer));
}

// Adds nothing to the base fixture; its own name makes these tests a suite that can be
// instantiated separately.
class FWTabellen : public FWDbTest {};

TEST_P(FWTabellen, DreiTabellenMitAllenSpaltenAngelegt)
{
    // zaehle gives -1 for a missing table, as SkriptSchreibtUndAendertNichts shows, so 0 proves
    // both that the table exists and that it is empty.
    for (unsigned int t : {e_t_FWnetze, e_t_FWstoerungen, e_t_FWdocuments})
        EXPECT_EQ(fs->zaehle(t), 0) << t;
    EXPECT_TRUE(pruefe_fw_verbindung(false));
    // A second run finds them all and fails nothing.
    EXPECT_FALSE(db().erzeuge_fehlende_tabellen(nullptr));
    // Without this switch pruefe_tabellen answers true without checking, and the expectations
    // below would prove nothing.
    setze_fw_db_autotest(true);
    // The old entry must be gone afterwards: a check that really runs empties the list first.
    QStringList fehler{QStringLiteral("alt")};
    EXPECT_TRUE(db().pruefe_tabellen(&fehler));
    EXPECT_TRUE(fehler.isEmpty());
    setze_fw_db_autotest(false);
}

TEST_P(FWTabellen, PruefungOhneAutotestUndNachEinemFehlerAlleTabellen)
{
    // The first and the last table are dropped and the middle one stays, so a check that stopped
    // at the first failure would miss FWdocuments.
    ASSERT_TRUE(fs->sql(QStringLiteral("DROP TABLE %1").arg(fs->tabelle(e_t_FWnetze))));
    ASSERT_TRUE(fs->sql(QStringLiteral("DROP TABLE %1").arg(fs->tabelle(e_t_FWdocuments))));
    setze_fw_db_autotest(false);
    QStringList fehler{QStringLiteral("alt")};
    // With the switch off, two missing tables still give true, and the list keeps its old entry. A
    // true result therefore says something about the tables only while the switch is on.
    EXPECT_TRUE(db().pruefe_tabellen(&fehler));
    EXPECT_EQ(fehler, QStringList{QStringLiteral("alt")});
    setze_fw_db_autotest(true);
    EXPECT_FALSE(db().pruefe_tabellen(&fehler));
    setze_fw_db_autotest(false);
    // The first table failing does not stop the check of the last.
    const QString text = fehler.join(QLatin1Char('\n'));
    EXPECT_FALSE(fehler.contains(QStringLiteral("alt")));
    EXPECT_TRUE(text.contains(fs->tabelle(e_t_FWnetze))) << text.toStdString();
    EXPECT_TRUE(text.contains(fs->tabelle(e_t_FWdocuments))) << text.toStdString();
}

TEST_P(FWTabellen, SkriptSchreibtUndAendertNichts)
{
    // One table is missing and two exist, yet the script must hold CREATE TABLE for all three: it
    // does not depend on what the database already contains.
    ASSERT_TRUE(fs->sql(QStringLiteral("DROP TABLE %1").arg(fs->tabelle(e_t_FWdocuments))));
    CSkript skript;
    db().zeige_sql(&skript, CQString("SQL Befehle zum Erzeugen der Orvesta Fernwärme-Tabellen"));
    // Three head lines, two closing lines and at least one line between them make six. The
    // assertion also guards the fixed indexes used below.
    ASSERT_GE(skript.zeilen.size(), 6);
    EXPECT_EQ(skript.zeilen.at(0), QStringLiteral("-- REM SQL Befehle zum Erzeugen der Orvesta Fernwärme-Tabellen"));
    EXPECT_TRUE(skript.zeilen.at(1).startsWith(QStringLiteral("-- REM Art der Datenbank: ")));
    EXPECT_EQ(skript.zeilen.at(2), QStringLiteral("-- REM"));
    EXPECT_EQ(skript.zeilen.mid(skript.zeilen.size() - 2),
              (QStringList{QStringLiteral("-- REM"), QStringLiteral("-- REM")}));
    const QString text = skript.zeilen.join(QLatin1Char('\n'));
    for (unsigned int t : {e_t_FWnetze, e_t_FWstoerungen, e_t_FWdocuments})
        EXPECT_TRUE(text.contains(QStringLiteral("CREATE TABLE %1").arg(fs->tabelle(t)))) << t;
    EXPECT_TRUE(text.contains(fs->spalte(e_t_FWstoerungen, e_fs_v_wl_um12)));
    // Nothing ran: the dropped table is still missing.
    EXPECT_EQ(fs->zaehle(e_t_FWdocuments), -1);
}

// Without a description only the title and the two closing lines remain, with neither the line on
// the kind of database nor a CREATE TABLE. The calls that change tables answer false.
TEST(FWTabellenOhneVerbindung, SkriptOhneBeschreibungNurRahmen)
{
    TempArbeitsverzeichnis verz;
    CFWDataBase db(nullptr);
    CSkript skript;
    db.zeige_sql(&skript, CQString("Titel"));
    EXPECT_EQ(skript.zeilen, (QStringList{QStringLiteral("-- REM Titel"), QStringLiteral("-- REM"),
                                          QStringLiteral("-- REM")}));
    EXPECT_FALSE(db.erzeuge_fehlende_tabellen(nullptr));
    EXPECT_FALSE(db.LoescheDaten());
    EXPECT_FALSE(db.erzeuge_tabellen_neu(true));
}

TEST_P(FWTabellen, LoescheDatenUndNeuAnlegenNurMitAdministratorrecht)
{
    ASSERT_TRUE(fs->netz(1, 2024, QStringLiteral("E1"), QStringLiteral("N1")));
    ASSERT_TRUE(fs->stoerung(5, 1, 2024, QStringLiteral("00001")));
    {
        // The block ends this object before the one with the right is created, so the two never
        // overlap.
        CSektorTestAdministrator ohne(false);
        EXPECT_FALSE(db().LoescheDaten());
        EXPECT_FALSE(db().erzeuge_tabellen_neu(true));
        // The unchanged counts show that the refusal comes before anything is deleted, not halfway
        // through.
        EXPECT_EQ(fs->zaehle(e_t_FWnetze), 1);
        EXPECT_EQ(fs->zaehle(e_t_FWstoerungen), 1);
    }
    CSektorTestAdministrator mit(true);
    // Complete tables stay without alle.
    EXPECT_TRUE(db().erzeuge_tabellen_neu(false));
    EXPECT_EQ(fs->zaehle(e_t_FWnetze), 1);
    EXPECT_TRUE(db().LoescheDaten());
    // A count of 0 rather than -1 means that the rows are gone but the tables are kept.
    for (unsigned int t : {e_t_FWnetze, e_t_FWstoerungen, e_t_FWdocuments})
        EXPECT_EQ(fs->zaehle(t), 0) << t;
    // A new row is needed because the tables are empty by now; otherwise the count of 0 after
    // re-creating them would prove nothing.
    ASSERT_TRUE(fs->netz(2, 2024, QStringLiteral("E1"), QStringLiteral("N2")));
    EXPECT_TRUE(db().erzeuge_tabellen_neu(true));
    EXPECT_EQ(fs->zaehle(e_t_FWnetze), 0);
}

TEST_P(FWTabellen, SpaltenenumeratorNachPhysischemNamen)
{
    const QString name = fs->spalte(e_t_FWstoerungen, e_fs_s_meld_plz);
    EXPECT_EQ(gib_fw_spaltenenumerator(e_t_FWstoerungen, CQString(name)), static_cast<unsigned int>(e_fs_s_meld_plz));
    // Physical names are compared with their case, like the identifiers.
    EXPECT_EQ(gib_fw_spaltenenumerator(e_t_FWstoerungen, CQString(name.toUpper())), 99999999u);
    EXPECT_EQ(gib_fw_spaltenenumerator(e_t_FWnetze, CQString(fs->spalte(e_t_FWnetze, e_fn_r_id))),
              static_cast<unsigned int>(e_fn_r_id));
    // Only tables 0 to 2 exist; another table number gives the undefined number even for a valid
    // column name.
    EXPECT_EQ(gib_fw_spaltenenumerator(7, CQString(name)), 99999999u);
}

FW_DB_TESTS(FWTabellen);

}  // namespace
}  // namespace orvesta::test
