// The water database object: identifier numbering, the description with
// the DVGW tags, table set-up and check, the SQL script, emptying and
// re-creating tables, row counts, and how the part rows are split into
// statements, on SQLite and MariaDB.
#include "wasser/db/cwasserdatabase.h"
#include "wasser/db/wasser_db_intern.h"

#include "foundation/db/cdbtabelle.h"
#include "foundation/steuer/meldung.h"
#include "tests/support/logmitschnitt.h"
#include "tests/sektor/sektor_skriptzeilen.h"
#include "tests/wasser/db/wasser_zwei_sitzungen.h"

#include <gtest/gtest.h>

#include <numeric>

namespace orvesta::test {
namespace {

using CSkript = CSektorSkriptzeilen;

// QFile::copy refuses to overwrite, so an old target is removed first. The target follows the
// current directory, so a test sets up its temporary working directory before it calls this. A
// missing source gives false.
bool kopiere(const char* name)
{
    const QString ziel = QDir::current().absoluteFilePath(QString::fromLatin1(name));
    QFile::remove(ziel);
    return QFile::copy(QStringLiteral(ORVESTA_SUPPORT_QUELLE "/") + QString::fromLatin1(name), ziel);
}

// Name lookup needs neither a connection nor a loaded description: the object is built on nullptr
// and nothing is read first.
TEST(WasserDatenbankobjekt, BezeichnerUndUndefiniert)
{
    CWasserDataBase db(nullptr);
    // The expected numbers are literals, so a shift in the numbering shows here even if the
    // constants move with it. An unknown name and the empty one both give 99999999, the same value
    // gib_undefiniert returns.
    const std::pair<const char*, unsigned int> faelle[] = {
        {"e_t_wassernetze", 0}, {"e_wn3_g_netzid", 900}, {"e_wo_s_su", 302}, {"e_t_FWnetze", 99999999}, {"", 99999999},
    };
    for (const auto& [name, nummer] : faelle)
        EXPECT_EQ(db.gib_enumerator(CQString(name)), nummer) << name;
    EXPECT_EQ(db.gib_undefiniert(), 99999999u);
}

TEST(WasserDatenbankobjekt, BeschreibungMitDenDVGWTags)
{
    // Stands first, because kopiere writes into the current directory and the description is then
    // read from there.
    TempArbeitsverzeichnis verz;
    CWasserSitzungenMisc misc;
    setze_db_misc_daten(&misc);
    ASSERT_TRUE(kopiere("wasser_data.inf"));
    ASSERT_TRUE(kopiere("wasser_dvgwtags.inf"));
    {
        // The block ends the object's life before the test does, so that the two checks after it
        // can see that the program-wide pointers are withdrawn.
        CWasserDataBase db(nullptr);
        ASSERT_TRUE(db.lese_datenbankbeschreibung());
        ASSERT_NE(db.gib_datenstruktur(), nullptr);
        EXPECT_EQ(db.gib_datenstruktur()->gib_tabellen().size(), 10u);
        EXPECT_EQ(QString(db.gib_dvgw_tags().gib_tag(e_wn1_i_grauguss1s)), QStringLiteral("gg_1_s"));
        // The object's description and tags are the program's.
        EXPECT_EQ(gib_wasser_datenbank_zugriff(), &db);
        EXPECT_EQ(QString(gib_dvgw_tag(e_wn1_i_a_pe_Xg)), QStringLiteral("ha_pe_x_g"));
        // The table decides what comes back: for this one it is the column name without its
        // prefix, for the DVGW table on the next line it is the tag pe_1_s.
        EXPECT_EQ(QString(gib_dvgw_tag_oder_spalte(e_t_wassernetzeopt1, e_wn2_i_pe11s)), QStringLiteral("i_pe11s"));
        EXPECT_EQ(QString(gib_dvgw_tag_oder_spalte(e_t_wassernetzedvgw, e_wn1_i_pe1s)), QStringLiteral("pe_1_s"));
        // The reverse direction: a tag in capitals leads back to its column number.
        EXPECT_EQ(gib_spalte_zu_dvgw_tag(QStringLiteral("W13FZ_F_GG1")), static_cast<unsigned int>(e_wn13fz_d_f_gg1));
        EXPECT_EQ(gib_spalte_zu_name(e_t_wasserstoerungen, QStringLiteral("s_meld_plz")),
                  static_cast<unsigned int>(e_ws_s_meld_plz));
        EXPECT_EQ(gib_tabelle_zu_spalte(e_wn2_i_pe11s), static_cast<unsigned int>(e_t_wassernetzeopt1));
    }
    EXPECT_EQ(gib_wasser_datenbank_zugriff(), nullptr);
    EXPECT_EQ(gib_wasser_dvgw_tags(), nullptr);
    // misc lives on this test's stack, so the registered pointer is taken back while it is still
    // valid.
    setze_db_misc_daten(nullptr);
}

// Nothing is copied into the working directory here, so both description files are absent.
TEST(WasserDatenbankobjekt, OhneDateienScheitertDasLadenUndDieTagsFehlen)
{
    TempArbeitsverzeichnis verz;
    // Set up before the load, because the attempt on the tag file can only be seen in the log
    // lines.
    CLogMitschnitt log;
    CWasserDataBase db(nullptr);
    EXPECT_FALSE(db.lese_datenbankbeschreibung());
    EXPECT_EQ(db.gib_datenstruktur(), nullptr);
    // The tag file is tried all the same.
    EXPECT_FALSE(log.zeilen.filter(QStringLiteral("TAG-Beschreibung-Datei 'wasser_dvgwtags.inf'")).isEmpty())
        << log.zeilen.join(QLatin1Char('\n')).toStdString();
    // False is also what a run without problems returns, as the tests on a connected database
    // show. The value alone therefore does not tell that tables exist.
    EXPECT_FALSE(db.pruefe_und_erzeuge_tabellen(nullptr));
    EXPECT_FALSE(db.pruefe_alle_tabellen(nullptr));
    // -1 means that no count was possible; an existing empty table gives 0.
    EXPECT_EQ(db.gib_anzahl_datensaetze(e_t_wassernetze), -1);
    EXPECT_FALSE(pruefe_wasser_verbindung(false));
}

TEST(WasserDatenbankobjekt, SkriptOhneVerbindungUndBeschreibungNurRahmen)
{
    TempArbeitsverzeichnis verz;
    CWasserDataBase db(nullptr);
    CSkript skript;
    // Without a connection the frame is three lines: the title and two bare REM lines. The line
    // naming the kind of database and the CREATE statements do not appear.
    db.zeige_sql_skript(&skript, CQString("Titel"));
    EXPECT_EQ(skript.zeilen, (QStringList{QStringLiteral("-- REM Titel"), QStringLiteral("-- REM"),
                                          QStringLiteral("-- REM")}));
    EXPECT_FALSE(db.LoescheDaten());
    EXPECT_FALSE(db.erzeuge_tabellen(true));
}

// Splitting columns into statements needs only the table description, so this fixture loads the
// file and works without a database.
class WasserTeile : public ::testing::Test {
protected:
    void SetUp() override
    {
        setze_db_misc_daten(&fmisc);
        ASSERT_TRUE(kopiere("wasser_data.inf"));
        ASSERT_TRUE(fdb.lese_datenbankbeschreibung());
    }
    // Runs before the members are destroyed, so the registered pointer never outlives fmisc.
    void TearDown() override { setze_db_misc_daten(nullptr); }
    static std::vector<size_t> groessen(const wasser_db::Teile& teile)
    {
        std::vector<size_t> g;
        for (const auto& teil : teile)
            g.push_back(teil.size());
        return g;
    }
    // Every column of the table but key and link, each exactly once.
    void pruefe_vollstaendig(unsigned int tabelle, unsigned int id, unsigned int link, const wasser_db::Teile& teile)
    {
        // All parts are joined and compared with the wanted list as sorted vectors. A column that
        // is missing, or that stands in two parts, makes them differ.
        std::vector<unsigned int> alle;
        for (const auto& teil : teile)
            alle.insert(alle.end(), teil.begin(), teil.end());
        std::sort(alle.begin(), alle.end());
        std::vector<unsigned int> soll;
        for (unsigned int spalte : gib_wasser_spalten(tabelle))
            if (spalte != id && spalte != link)
                soll.push_back(spalte);
        std::sort(soll.begin(), soll.end());
        EXPECT_EQ(alle, soll) << tabelle;
    }

    // Declared first, so it is constructed before the other members and destroyed after them.
    TempArbeitsverzeichnis fverz;
    CWasserSitzungenMisc fmisc;
    CWasserDataBase fdb{nullptr};
};

TEST_F(WasserTeile, ZeilenWerdenInAnweisungenMitBegrenzterSpaltenzahlGeschrieben)
{
    // Each case carries its own split function and the expected size of each part. The sizes add
    // up to the columns without key and link: 98 + 100 + 7 = 205 of 207, and 124 + 56 = 180 of
    // 182.
    const struct {
        unsigned int tabelle;
        unsigned int id;
        unsigned int link;
        wasser_db::Teile (*teile)(const CDBTabelle*, unsigned int, unsigned int);
        std::vector<size_t> groessen;
    } faelle[] = {
        // Integer positions 1-100, 101-200, 201-207 without key and link.
        {e_t_wassernetzedvgw, e_wn1_r_id, e_wn1_g_netzid, wasser_db::gib_dvgw_teile, {98, 100, 7}},
        // 1 + 17 + 100 counted columns fit one statement.
        {e_t_wassernetzedvgw_13, e_wn13_r_id, e_wn13_g_netzid, wasser_db::gib_dvgw13_teile, {117}},
        // 126 decimals, then the other 14.
        {e_t_wassernetzedvgw_13fz, e_wn13fz_r_id, e_wn13fz_g_netzid, wasser_db::gib_dvgw13_teile, {126, 14}},
        // Integer positions 1-126 (key and link among them), then 127-182.
        {e_t_wassernetzeopt1, e_wn2_r_id, e_wn2_g_netzid, wasser_db::gib_opt_teile, {124, 56}},
        {e_t_wassernetzeopt2, e_wn3_r_id, e_wn3_g_netzid, wasser_db::gib_opt_teile, {80}},
    };
    // The two checks complement each other: the sizes show a shifted boundary, the completeness
    // check shows a column swapped for another while the sizes still fit.
    for (const auto& f : faelle) {
        const wasser_db::Teile teile = f.teile(fdb.gib_tabelle(f.tabelle), f.id, f.link);
        EXPECT_EQ(groessen(teile), f.groessen) << f.tabelle;
        pruefe_vollstaendig(f.tabelle, f.id, f.link, teile);
    }
}

class WasserTabellen : public WasserDbTest {};

TEST_P(WasserTabellen, ZehnTabellenMitAllenSpaltenAngelegt)
{
    // The loop relies on the table numbers being consecutive from the first constant to the last.
    // Each table is counted twice, by the fixture and by the object under test.
    for (unsigned int t = e_t_wassernetze; t <= e_t_wassernetzedvgw_13fz; ++t) {
        EXPECT_EQ(fs->zaehle(t), 0) << t;
        EXPECT_EQ(db().gib_anzahl_datensaetze(t), 0) << t;
    }
    EXPECT_TRUE(pruefe_wasser_verbindung(false));
    // A second run finds them all and has no problem.
    EXPECT_FALSE(db().pruefe_und_erzeuge_tabellen(nullptr));
    setze_wasser_db_autotest(true);
    // The old entry shows that a check with autotest on empties the list before it reports.
    QStringList meldungen{QStringLiteral("alt")};
    EXPECT_TRUE(db().pruefe_alle_tabellen(&meldungen));
    EXPECT_TRUE(meldungen.isEmpty());
    setze_wasser_db_autotest(false);
    // The row is written through the fixture and counted by the second session.
    ASSERT_TRUE(fs->netz(3, 2024, QStringLiteral("E1"), QStringLiteral("N1")));
    EXPECT_EQ(db(1).gib_anzahl_datensaetze(e_t_wassernetze), 1);
}

TEST_P(WasserTabellen, PruefungOhneAutotestUndNachEinemFehlerAlleTabellen)
{
    // The first and the last table of the number range are dropped, so a check that stopped at its
    // first finding would miss the second one.
    ASSERT_TRUE(fs->sql(QStringLiteral("DROP TABLE %1").arg(fs->tabelle(e_t_wassernetze))));
    ASSERT_TRUE(fs->sql(QStringLiteral("DROP TABLE %1").arg(fs->tabelle(e_t_wassernetzedvgw_13fz))));
    EXPECT_EQ(db().gib_anzahl_datensaetze(e_t_wassernetze), -1);
    // With autotest off the check returns true despite two missing tables and leaves the list
    // untouched, old entry included.
    setze_wasser_db_autotest(false);
    QStringList meldungen{QStringLiteral("alt")};
    EXPECT_TRUE(db().pruefe_alle_tabellen(&meldungen));
    EXPECT_EQ(meldungen, QStringList{QStringLiteral("alt")});
    setze_wasser_db_autotest(true);
    EXPECT_FALSE(db().pruefe_alle_tabellen(&meldungen));
    setze_wasser_db_autotest(false);
    const QString text = meldungen.join(QLatin1Char('\n'));
    EXPECT_TRUE(text.contains(fs->tabelle(e_t_wassernetze))) << text.toStdString();
    EXPECT_TRUE(text.contains(fs->tabelle(e_t_wassernetzedvgw_13fz))) << text.toStdString();
    // The missing ones are created again.
    EXPECT_FALSE(db().pruefe_und_erzeuge_tabellen(nullptr));
    EXPECT_EQ(fs->zaehle(e_t_wassernetzedvgw_13fz), 0);
}

TEST_P(WasserTabellen, SkriptSchreibtUndAendertNichts)
{
    // One table is taken away so that a script run that really created tables would be noticed:
    // the count at the end must still be -1.
    ASSERT_TRUE(fs->sql(QStringLiteral("DROP TABLE %1").arg(fs->tabelle(e_t_wasserversorgu))));
    CSkript skript;
    db().zeige_sql_skript(&skript, CQString("SQL Befehle zum Erzeugen der Orvesta Wasser-Tabellen"));
    // Guards the indexed access below. Three header lines and two closing ones leave at least one
    // line for the statements.
    ASSERT_GE(skript.zeilen.size(), 6);
    EXPECT_EQ(skript.zeilen.at(0), QStringLiteral("-- REM SQL Befehle zum Erzeugen der Orvesta Wasser-Tabellen"));
    EXPECT_TRUE(skript.zeilen.at(1).startsWith(QStringLiteral("-- REM Art der Datenbank: ")));
    EXPECT_EQ(skript.zeilen.at(2), QStringLiteral("-- REM"));
    EXPECT_EQ(skript.zeilen.mid(skript.zeilen.size() - 2),
              (QStringList{QStringLiteral("-- REM"), QStringLiteral("-- REM")}));
    const QString text = skript.zeilen.join(QLatin1Char('\n'));
    // Existing tables are scripted as well, not just the dropped one.
    for (unsigned int t = e_t_wassernetze; t <= e_t_wassernetzedvgw_13fz; ++t)
        EXPECT_TRUE(text.contains(QStringLiteral("CREATE TABLE %1").arg(fs->tabelle(t)))) << t;
    EXPECT_TRUE(text.contains(fs->spalte(e_t_wassernetzedvgw_13fz, e_wn13fz_d_f_sonst0_r)));
    EXPECT_EQ(fs->zaehle(e_t_wasserversorgu), -1);
}

TEST_P(WasserTabellen, LoescheDatenUndNeuAnlegenNurMitAdministratorrecht)
{
    ASSERT_TRUE(fs->netz(1, 2024, QStringLiteral("E1"), QStringLiteral("N1")));
    ASSERT_TRUE(fs->stoerung(5, 1, 2024, QStringLiteral("00001")));
    {
        // The right holds for this block. Both calls must be refused without it, and the rows must
        // survive.
        CSektorTestAdministrator ohne(false);
        EXPECT_FALSE(db().LoescheDaten());
        EXPECT_FALSE(db().erzeuge_tabellen(true));
        EXPECT_EQ(fs->zaehle(e_t_wassernetze), 1);
        EXPECT_EQ(fs->zaehle(e_t_wasserstoerungen), 1);
    }
    CSektorTestAdministrator mit(true);
    // Complete tables stay without alle.
    EXPECT_TRUE(db().erzeuge_tabellen(false));
    EXPECT_EQ(fs->zaehle(e_t_wassernetze), 1);
    EXPECT_TRUE(db().LoescheDaten());
    // 0 rather than -1: the tables are emptied, not dropped.
    for (unsigned int t = e_t_wassernetze; t <= e_t_wassernetzedvgw_13fz; ++t)
        EXPECT_EQ(fs->zaehle(t), 0) << t;
    // A fresh row is needed, since LoescheDaten has just emptied everything and a count of 0 after
    // erzeuge_tabellen(true) would otherwise prove nothing.
    ASSERT_TRUE(fs->netz(2, 2024, QStringLiteral("E1"), QStringLiteral("N2")));
    EXPECT_TRUE(db().erzeuge_tabellen(true));
    EXPECT_EQ(fs->zaehle(e_t_wassernetze), 0);
}

// Instantiates the suite for the databases; TEST_P bodies do not run without it.
WASSER_DB_TESTS(WasserTabellen);

}  // namespace
}  // namespace orvesta::test
