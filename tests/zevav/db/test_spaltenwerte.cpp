// The column-value builders through real statements: one INSERT and one
// UPDATE built with them run on SQLite and MariaDB, and the stored values
// are read back.
#include "foundation/db/cdbdaten.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "foundation/widgets/czeitvdn.h"
#include "tests/zevav/db/kerntabellen_testhilfen.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/spaltenwerte.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/meldungsdaten.h"

#include <gtest/gtest.h>

#include <functional>

using orvesta::test::CZevavTestDatenbank;

namespace {

// After the version line, each line describes one column: table id, table name (given on a table's
// first line and empty after that), column id, kind letter, label, column name, an empty field
// and, where present, the width. Both table ids describe the same table, stoerungen. The tests
// rely on the widths: 5 turns "O'Brien" into "O'Bri", and 4 turns "Meyerhof" into "Meye".
const char* const kBeschreibung = R"(versionsnummer;004
edbt_stoe;stoerungen;edbs_stid;r;ID;stid
edbt_stoe;;edbs_nummer;s;Nummer;nummer;;5
edbt_stoe;;edbs_natur;s;Natur;natur
edbt_stoe;;edbs_XU;s;Spannung;xu;;2
edbt_stoe;;edbs_closed;b;Geschlossen;closed
edbt_stoe;;edbs_murvask_zwangslage;s;Zwangslage;zwangslage;;1
edbt_stoe;;edbs_vadroausfall;d;Ausfall;ausfall
edbt_stoe;;edbs_pstatus;i;Status;pstatus
edbt_stoe;;edbs_netzid;i;Netz;netzid
edbt_stoe;;edbs_TA;u;Beginn;ta
edbt_stoe;;edbs_lock;s;Lock;st_lock;;1
e_t_stoerungen;stoerungen;e_ss_v_meld_zeit;u;Meldezeit;meld_zeit
e_t_stoerungen;;e_ss_s_meld_hausnr;b;Gemeldet;meld_flag
e_t_stoerungen;;e_ss_s_meld_name;s;Name;meld_name;;4
)";

// Where kBeschreibung gives a width, the length here equals it. SQLite does not enforce VARCHAR
// lengths, so a value that comes back short there was cut before it reached the table. meld_flag
// is a DOUBLE although its kind letter is b, so it is read back as a number.
const char* const kTabelle =
    "CREATE TABLE stoerungen (stid INT PRIMARY KEY, nummer VARCHAR(5), natur VARCHAR(255), "
    "xu VARCHAR(2), closed VARCHAR(1), zwangslage VARCHAR(1), ausfall DOUBLE PRECISION, "
    "pstatus INT, netzid INT, ta DATETIME, st_lock VARCHAR(1), meld_zeit DATETIME, "
    "meld_flag DOUBLE PRECISION, meld_name VARCHAR(4))";

// Column ids of the data dictionary.
enum : unsigned int {
    // The builders take these ids and look the name up in the description, so kNummer becomes
    // nummer, or nummer2 once setze_spaltenname has changed it.
    kNummer = 161, kNatur = 177, kXU = 164, kClosed = 176, kZwangslage = 221, kAusfall = 189,
    kPstatus = 182, kNetzid = 158, kTA = 169, kLock = 152,
};

// Gives each test a fresh database with an empty stoerungen table, once per database kind. A test
// fills a row through schreibe() and looks at it through wert(), so what is checked is the stored
// value and not the SQL text.
class Spaltenwerte : public ::testing::TestWithParam<CZevavTestDatenbank::EArt> {
protected:
    void SetUp() override
    {
        if (GetParam() == CZevavTestDatenbank::MariaDB) {
            ORVESTA_BRAUCHT_MARIADB(zugang);
            (void)zugang;
        }
        // The description has to be loaded before a builder runs, because the column names and
        // widths come from it. A failed ASSERT here keeps the test body from running.
        fdb = std::make_unique<CZevavTestDatenbank>(GetParam(), QString::fromUtf8(kBeschreibung));
        ASSERT_TRUE(fdb->ist_bereit()) << fdb->gib_fehler().toStdString();
        ASSERT_TRUE(fdb->sql(QString::fromUtf8(kTabelle)));
    }
    // Closes the database while the working directory and the other helper members still exist.
    void TearDown() override { fdb.reset(); }

    // One row written with the builders: INSERT with id 1, or UPDATE of it.
    bool schreibe(bool einfuegen, const std::function<void(bool, CSqlFelder&)>& spalten)
    {
        // Collects column names and values for one statement. For an INSERT the id goes in before
        // the other columns; for an UPDATE it is handed to gib_update_text instead, as the row to
        // change.
        CSqlFelder felder;
        if (einfuegen)
            CIDataBase::beginne_insert(felder, 1);
        spalten(einfuegen, felder);
        // Built after the callback, since the text is put together from what the builders have
        // collected in felder.
        const CQString sql =
            einfuegen ? CIDataBase::gib_insert_text(felder, CQString("stoerungen"), CQString("stid"))
                      : CIDataBase::gib_update_text(felder, CQString("stoerungen"),
                                                    CQString("stid"), 1);
        // The query gets felder as well as the text, because the values belong to the statement. A
        // statement the database refuses leaves the query inactive, and the caller's ASSERT_TRUE
        // then fails.
        CSqlAbfrage abfrage(sql, felder, fdb->verbindung());
        return abfrage.isActive();
    }
    // The stored value, "NULL" for a NULL.
    QString wert(const char* spalte) const
    {
        // arg() replaces both %1 with the column name, which is pasted in as SQL text and so must
        // be a plain column name. A stored string "NULL" would look the same as a real NULL.
        const auto z = fdb->zeilen(
            QStringLiteral("SELECT CASE WHEN %1 IS NULL THEN 'NULL' ELSE %1 END FROM stoerungen "
                           "WHERE stid=1")
                .arg(QLatin1String(spalte)));
        // A missing row gets a text of its own, so it cannot be taken for a NULL or an empty
        // value.
        return z.empty() ? QStringLiteral("<keine Zeile>") : z.front().value(0);
    }

    // Members are destroyed in reverse order, so the working directory, declared first, outlives
    // everything below it.
    orvesta::test::TempArbeitsverzeichnis fverz;
    orvesta::test::CZevavKunde fkunde{0};
    orvesta::test::CBVTestMiscDaten fmisc;
    orvesta::test::CBoxSchliesser fboxen;
    std::unique_ptr<CZevavTestDatenbank> fdb;
};

TEST_P(Spaltenwerte, EinfuegenSchreibtJedeArtNachIhrerRegel)
{
    // 300 characters: 254 times "a", a quote as number 255, then 45 times "b" that must be cut
    // off.
    const QString lang = QString(254, QLatin1Char('a')) + QStringLiteral("'") + QString(45, 'b');
    ASSERT_TRUE(schreibe(true, [&](bool e, CSqlFelder& f) {
        CImport::schreibe_stoe_text(e, f, kNummer, CQString("O'Brien"));
        CImport::schreibe_stoe_text(e, f, kNatur, CQString(lang));
        // The number says whether the key is set, the text is what gets stored; the quote in it
        // must survive as data.
        CImport::schreibe_stoe_schluessel(e, f, kXU, 2, "2'");
        CImport::schreibe_stoe_bool(e, f, kClosed, false);
        CImport::schreibe_stoe_bool3(e, f, kZwangslage, 1);
        CImport::schreibe_stoe_double(e, f, kAusfall, 2.5);
        CImport::schreibe_stoe_uint(e, f, kPstatus, 0xFFFFFFFFu);
        // The raw variant stores 99999999 as it is, whereas schreibe_stoe_uint turns the same
        // number into NULL (see the UPDATE in the next test).
        CImport::schreibe_stoe_uint_roh(e, f, kNetzid, 99999999u);
        // The arguments run day, month, year, hour, minute, second: 5, 3, 2024, 6, 7, 8 is read
        // back as 2024-03-05 06:07:08.
        CImport::schreibe_stoe_zeit(e, f, kTA, CZeitVDN(5, 3, 2024, 6, 7, 8, 0), false);
        CImport::schreibe_stoe_lock(e, f, kLock, true);
    }));
    EXPECT_EQ(wert("nummer"), QStringLiteral("O'Bri"));
    // Cut to the default width of 255 before anything else: the quote at
    // position 255 stays.
    EXPECT_EQ(wert("natur"), lang.left(255));
    EXPECT_EQ(wert("xu"), QStringLiteral("2'"));
    EXPECT_EQ(wert("closed"), QStringLiteral("0"));
    EXPECT_EQ(wert("zwangslage"), QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(wert("ausfall").toDouble(), 2.5);
    // The largest unsigned value is the signed -1.
    EXPECT_EQ(wert("pstatus"), QStringLiteral("-1"));
    EXPECT_EQ(wert("netzid"), QStringLiteral("99999999"));
    // Date and time are checked apart, so the character between them may differ from one database
    // to the other.
    EXPECT_TRUE(wert("ta").startsWith(QStringLiteral("2024-03-05"))) << wert("ta").toStdString();
    EXPECT_TRUE(wert("ta").contains(QStringLiteral("06:07:08")));
    EXPECT_EQ(wert("st_lock"), QStringLiteral("X"));
}

// Fills the row first and then overwrites it with the unset form of each kind, so that a NULL
// found afterwards must come from the UPDATE.
TEST_P(Spaltenwerte, UnbesetztesWirdNullAuchBeimUpdate)
{
    ASSERT_TRUE(schreibe(true, [](bool e, CSqlFelder& f) {
        CImport::schreibe_stoe_text(e, f, kNummer, CQString("1"));
        CImport::schreibe_stoe_text(e, f, kNatur, CQString("a\\b"));
        CImport::schreibe_stoe_schluessel(e, f, kXU, 2, "2");
        CImport::schreibe_stoe_bool3(e, f, kZwangslage, 0);
        CImport::schreibe_stoe_double(e, f, kAusfall, 0.0005);
        CImport::schreibe_stoe_uint(e, f, kPstatus, 3);
        CImport::schreibe_stoe_zeit(e, f, kTA, CZeitVDN(5, 3, 2024, 6, 7, 8, 0), false);
        CImport::schreibe_stoe_lock(e, f, kLock, true);
    }));
    EXPECT_EQ(wert("natur"), QStringLiteral("a\\b"));  // one backslash on every kind
    EXPECT_EQ(wert("zwangslage"), QStringLiteral("0"));
    // Compared with a tolerance because the number has passed through the database and a text.
    EXPECT_NEAR(wert("ausfall").toDouble(), 0.0005, 1e-12);

    // Each kind has its own mark for "not set": an empty text, 99999999 for numbers, 2 for the
    // three-way flag, a default time, and false for the lock. For the key the number decides, even
    // though the text "2" is given.
    ASSERT_TRUE(schreibe(false, [](bool e, CSqlFelder& f) {
        CImport::schreibe_stoe_text(e, f, kNummer, CQString());
        CImport::schreibe_stoe_schluessel(e, f, kXU, 99999999, "2");
        CImport::schreibe_stoe_bool3(e, f, kZwangslage, 2);
        CImport::schreibe_stoe_double(e, f, kAusfall, 99999999.0);
        CImport::schreibe_stoe_uint(e, f, kPstatus, 99999999u);
        CImport::schreibe_stoe_zeit(e, f, kTA, CZeitVDN(), false);
        CImport::schreibe_stoe_lock(e, f, kLock, false);
    }));
    for (const char* spalte : {"nummer", "xu", "zwangslage", "ausfall", "pstatus", "ta", "st_lock"})
        EXPECT_EQ(wert(spalte), QStringLiteral("NULL")) << spalte;
    // Columns the UPDATE does not name keep their value.
    EXPECT_EQ(wert("natur"), QStringLiteral("a\\b"));
}

// Writes a fault's message record into the fault's own row and checks that the id column is not
// repeated.
TEST_P(Spaltenwerte, MeldungsdatenOhneZweiteStoerungsId)
{
    CStoerung stoerung;
    auto* meldung = new CMeldung();
    // The ids belong to the second table of the description: 715 ends up in meld_zeit, 719 in
    // meld_flag and 717 in meld_name.
    meldung->gib_daten().setze_zeit(715, CZeitVDN(1, 2, 2023, 10, 11, 12, 0));
    meldung->gib_daten().setze_bool(719, true);
    meldung->gib_daten().setze_string(717, CQString("Meyerhof"));
    stoerung.setze_meldung(meldung);
    // The head holds the fault id; the record's own id column is not named
    // again (MariaDB refuses a column named twice).
    ASSERT_TRUE(schreibe(true, [&](bool e, CSqlFelder& f) {
        CImport::schreibe_meldungsdaten(e, f, stoerung);
        // Each collected name starts with a comma, so ",stid" would match the id column but not
        // st_lock.
        EXPECT_FALSE(f.spalten().contains(QStringLiteral(",stid"))) << f.spalten().toStdString();
    }));
    EXPECT_TRUE(wert("meld_zeit").startsWith(QStringLiteral("2023-02-01")));
    EXPECT_DOUBLE_EQ(wert("meld_flag").toDouble(), 1.0);
    EXPECT_EQ(wert("meld_name"), QStringLiteral("Meye"));
}

// Within a row's scope the builders give what they give without one, and
// a column renamed in the description meanwhile is named as it is now.
TEST_P(Spaltenwerte, ZeilenspaltenWieOhneUndMitGeaendertemNamen)
{
    // Builds three columns without running a statement and returns names and values as one string,
    // so that two runs can be compared with a single check.
    const auto spalten = [] {
        CSqlFelder f;
        CImport::schreibe_stoe_text(true, f, kNummer, CQString("x"));
        CImport::schreibe_stoe_double(true, f, kAusfall, 1.5);
        CImport::schreibe_stoe_zeit(true, f, kTA, CZeitVDN(5, 3, 2024, 6, 7, 8, 0), false);
        return f.gib_anzeigetext(f.spalten()) + QStringLiteral("|") + f.gib_anzeigetext(f.werte());
    };
    // Taken before a scope exists; it is the yardstick for the comparisons below.
    const QString ohne = spalten();
    CDBTabelle* tabelle = gib_zevav_datenbank()->gib_datenstruktur()->finde_tabelle(edbt_stoe);
    ASSERT_NE(tabelle, nullptr);
    {
        // From its construction on, the object is the current scope, and its destructor makes the
        // one before it current again.
        const CImport::CZeilenspalten quelle;
        EXPECT_EQ(spalten(), ohne);
        // Renamed while the scope is open, after it has already served the old name once; a name
        // merely remembered from that first call would fail the next check.
        tabelle->setze_spaltenname(kNummer, CQString("nummer2"));
        EXPECT_EQ(spalten(), QString(ohne).replace(QStringLiteral(",nummer,"), QStringLiteral(",nummer2,")));
        {
            const CImport::CZeilenspalten innen;
            EXPECT_EQ(CImport::CZeilenspalten::gib_aktuelle(), &innen);
        }
        EXPECT_EQ(CImport::CZeilenspalten::gib_aktuelle(), &quelle);
    }
    EXPECT_EQ(CImport::CZeilenspalten::gib_aktuelle(), nullptr);
    // The old name has to be back before the last comparison, since ohne still contains nummer.
    tabelle->setze_spaltenname(kNummer, CQString("nummer"));
    EXPECT_EQ(spalten(), ohne);
}

// Runs without the fixture and so without a description in which a column could be found. Text
// builders then append nothing, while the other kinds still append a column.
TEST(SpaltenwerteOhneDatenbank, TexteHaengenNichtsAn)
{
    CSqlFelder felder;
    CImport::schreibe_stoe_text(true, felder, kNummer, CQString("x"));
    CImport::schreibe_spalte_text(true, felder, CQString("a"), 0, CQString("x"));
    CImport::schreibe_meldungsdaten(true, felder, CStoerung());
    EXPECT_TRUE(felder.spalten().isEmpty());
    EXPECT_EQ(felder.gib_anzahl(), 0);
    // The other kinds name the column "?", so the statement fails.
    CImport::schreibe_stoe_bool(true, felder, kClosed, true);
    EXPECT_EQ(felder.spalten(), CQString(",?"));
    // The same within a row's scope.
    const CImport::CZeilenspalten quelle;
    // A fresh collector, because felder already holds the "?" from above.
    CSqlFelder im_bereich;
    CImport::schreibe_stoe_text(true, im_bereich, kNummer, CQString("x"));
    CImport::schreibe_stoe_zeit(true, im_bereich, kTA, CZeitVDN(5, 3, 2024, 6, 7, 8, 0), false);
    CImport::schreibe_stoe_bool(true, im_bereich, kClosed, true);
    // The text adds nothing, so two columns are left. The time's value is NULL although a time was
    // given; the flag's is "?".
    EXPECT_EQ(im_bereich.spalten(), CQString(",?,?"));
    EXPECT_EQ(im_bereich.werte(), CQString(",NULL,?"));
}

// Repeats the fixture's tests for both databases; SpaltenwerteOhneDatenbank is a plain TEST and
// runs once.
INSTANTIATE_TEST_SUITE_P(Datenbanken, Spaltenwerte,
                         ::testing::Values(CZevavTestDatenbank::SQLite,
                                           CZevavTestDatenbank::MariaDB),
                         orvesta::test::zevav_art_name);

}  // namespace
