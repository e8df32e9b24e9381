// Substation, feeder, separation and sub-network lists of customer version
// 29: the table by voltage group, the level as a containment match, bound
// values, trimmed names and the reported failure of a missing table.
#include "zevav/master/lookups/energie_quessa.h"

#include "zevav/evaluations/auswahllisten_anbindung.h"
#include "zevav/evaluations/causwertungen.h"
#include "zevav/master/lookups/lookups_registrierung.h"

#include "tests/zevav/db/strom_datenbanktest.h"

#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"

#include <QVariant>

namespace {

using Q = CEnergie_Quessa;

// Rebuilds four customer tables before each test, so a test may drop one of them without harming
// the next. The tests call the static list functions of Q directly and compare whole lists, so
// order and duplicates count as well.
class EnergieQuessa : public orvesta::test::CStromDatenbankTest {
protected:
    EnergieQuessa() : CStromDatenbankTest("orv_quessa") {}

    void SetUp() override
    {
        CStromDatenbankTest::SetUp();
        // When the base class finds no usable database, no statement is sent here. The test bodies
        // check fbereit again before they query.
        if (!fbereit) return;
        // Dropping first keeps CREATE from failing on a table that an earlier test left behind.
        // Both feeder tables get the same three columns, so zeile can fill either one.
        for (const char* t : {"MSOrvesta_Abzweige", "HSOrvesta_Abzweige"}) {
            sql(QStringLiteral("DROP TABLE IF EXISTS %1").arg(QLatin1String(t)));
            sql(QStringLiteral("CREATE TABLE %1 (Spg_Ebene VARCHAR(20), UW_Name_lang VARCHAR(60), "
                               "Abzwg_Name_lang VARCHAR(60))")
                    .arg(QLatin1String(t)));
        }
        sql(QStringLiteral("DROP TABLE IF EXISTS HSOrvesta_Netztrennungen"));
        sql(QStringLiteral("CREATE TABLE HSOrvesta_Netztrennungen (netztrennungen VARCHAR(60))"));
        sql(QStringLiteral("DROP TABLE IF EXISTS HSOrvesta_Teilnetze"));
        sql(QStringLiteral("CREATE TABLE HSOrvesta_Teilnetze (teilnetze VARCHAR(60))"));
        // Each row serves a case: "Nord" twice for duplicates, " Nord " for trimming, a 110kV row
        // in the medium-voltage table for the containment match, an empty feeder, an empty
        // substation and an apostrophe.
        const char* ms[][3] = {
            {"10kV", "Nord", "N1"},   {"10kV", "Nord", "N2"},  {"10kV", " Nord ", "N3"}, {"110kV", "Zwitter", "Z1"},
            {"20kV", "Sued", "S1"},   {"60kV", "Ost", "O1"},   {"10kV", "Nord", ""},     {"10kV", "", "L1"},
            {"10kV", "O'Hara", "Q1"},
        };
        for (const auto& z : ms) zeile("MSOrvesta_Abzweige", z);
        const char* hs[][3] = {{"110kV", "Hoch", "H1"}, {"380kV", "Gross", "G1"}, {"110kV", "Hoch", "H0"}};
        for (const auto& z : hs) zeile("HSOrvesta_Abzweige", z);
        // " T1" and "T1" are different values in the table and equal once trimmed, so the list
        // shows T1 twice. The empty entry has to disappear from it.
        for (const char* t : {"T2", " T1", "T1", ""})
            sql(QStringLiteral("INSERT INTO HSOrvesta_Teilnetze VALUES (?)"), {QString::fromUtf8(t)});
        // Inserted in descending order, so the expected A, B shows that the list is sorted.
        for (const char* t : {"B", "A"})
            sql(QStringLiteral("INSERT INTO HSOrvesta_Netztrennungen VALUES (?)"), {QString::fromUtf8(t)});
    }

    // Binds the values in the order of the question marks and checks the query straight after
    // construction. A failed ASSERT leaves only this helper: the calling test goes on, with the
    // failure recorded.
    void sql(const QString& text, const QVariantList& werte = {})
    {
        CSqlFelder felder;
        for (const QVariant& w : werte) felder.binde(w);
        CSqlAbfrage q(CQString(text), felder, CIDataBase::gib_datenbank());
        ASSERT_TRUE(q.isActive()) << text.toStdString() << ": " << q.lastError().text().toStdString();
    }
    // The reference to an array of exactly three texts lets the compiler refuse a row of another
    // length. The table name goes into the text because a name cannot be a bound value; the column
    // values are bound.
    void zeile(const char* tabelle, const char* const (&w)[3])
    {
        sql(QStringLiteral("INSERT INTO %1 VALUES (?, ?, ?)").arg(QLatin1String(tabelle)),
            {QString::fromUtf8(w[0]), QString::fromUtf8(w[1]), QString::fromUtf8(w[2])});
    }
};

TEST(EnergieQuessaEbene, TextJeSpannungsgruppe)
{
    const char* soll[] = {"???", "10kV", "20kV", "30kV", "60kV", "110kV", "220kV", "380kV", "???"};
    for (int g = 0; g <= 8; ++g) EXPECT_EQ(QString(Q::gib_spannungsebene_text(g)), QString(soll[g])) << g;
    EXPECT_EQ(QString(Q::gib_spannungsebene_text(-1)), QStringLiteral("???"));
}

// Groups 1 and 4 are answered from the medium-voltage table, 5 and 7 from the high-voltage one;
// group 9 has no level and gives an empty list. Rows with an empty substation or feeder name do
// not show up as entries.
TEST_P(EnergieQuessa, ListenNachSpannungsgruppeUndUmspannwerk)
{
    ASSERT_TRUE(fbereit);
    // The lists are fetched while the array is being built, so the queries have all run before the
    // first comparison. An empty substation means no filter: "abzweige alle" also holds L1, whose
    // row has no substation.
    struct Fall {
        const char* was;
        QStringList ist, soll;
    } faelle[] = {
        // "110kV" contains "10kV"; the blanks of " Nord " stay a second entry.
        {"uw 10kV", Q::gib_uw_liste(1), {"Nord", "Nord", "O'Hara", "Zwitter"}},
        {"uw 60kV im MS-Netz", Q::gib_uw_liste(4), {"Ost"}},
        {"uw 110kV im HS-Netz", Q::gib_uw_liste(5), {"Hoch"}},
        {"uw 380kV", Q::gib_uw_liste(7), {"Gross"}},
        {"uw ungueltig", Q::gib_uw_liste(9), {}},
        {"abzweige Nord", Q::gib_abzweig_liste(1, CQString("Nord")), {"N1", "N2", "N3"}},
        {"abzweige alle", Q::gib_abzweig_liste(1, CQString()), {"L1", "N1", "N2", "N3", "Q1", "Z1"}},
        {"abzweige HS", Q::gib_abzweig_liste(5, CQString("Hoch")), {"H0", "H1"}},
        {"abzweige Apostroph", Q::gib_abzweig_liste(1, CQString("O'Hara")), {"Q1"}},
        {"abzweige boese", Q::gib_abzweig_liste(1, CQString("x' OR '1'='1")), {}},
        {"teilnetze", Q::gib_teilnetze(), {"T1", "T1", "T2"}},
        {"netztrennungen", Q::gib_netztrennungen(), {"A", "B"}},
    };
    for (const Fall& f : faelle) EXPECT_EQ(f.ist, f.soll) << f.was;
}

// The list without arguments joins both feeder tables. Of the nine medium-voltage rows the one
// without a feeder name is left out, which makes eight, and the three high-voltage rows bring it
// to eleven.
TEST_P(EnergieQuessa, GesamtlisteOhneAbzweignamenUndBeiFehlendemHsTeil)
{
    ASSERT_TRUE(fbereit);
    // Joins the three fields with a bar, so that a failed comparison prints readable rows.
    const auto text = [](const QList<CAbzweigSatz>& l) {
        QStringList t;
        for (const CAbzweigSatz& s : l) t << QString(s.spannungsebene + "|" + s.uw + "|" + s.abzweig);
        return t;
    };
    // N3 was stored under " Nord " and appears here trimmed, while L1 keeps its empty substation
    // between the bars.
    const QStringList ms = {"10kV|Nord|N1", "10kV|Nord|N2", "10kV|Nord|N3", "110kV|Zwitter|Z1", "20kV|Sued|S1",
                            "60kV|Ost|O1",  "10kV||L1",     "10kV|O'Hara|Q1"};
    QStringList alle = ms;
    alle << "110kV|Hoch|H1" << "380kV|Gross|G1" << "110kV|Hoch|H0";
    QStringList ist = text(Q::gib_abzweig_liste());
    // Both sides are sorted because this test checks only the contents, not the order in which the
    // rows arrive.
    std::sort(ist.begin(), ist.end());
    std::sort(alle.begin(), alle.end());
    EXPECT_EQ(ist, alle);
    // A missing high-voltage table keeps the medium-voltage rows.
    sql(QStringLiteral("DROP TABLE HSOrvesta_Abzweige"));
    // The second call already reflects the dropped table, so the rows are read again and not kept
    // from the first call.
    ist = text(Q::gib_abzweig_liste());
    QStringList nur_ms = ms;
    std::sort(ist.begin(), ist.end());
    std::sort(nur_ms.begin(), nur_ms.end());
    EXPECT_EQ(ist, nur_ms);
    // Group 5 reads the table just dropped: the failure shows as an empty list, the same as for a
    // group without entries.
    EXPECT_TRUE(Q::gib_uw_liste(5).isEmpty());
    sql(QStringLiteral("DROP TABLE HSOrvesta_Teilnetze"));
    EXPECT_TRUE(Q::gib_teilnetze().isEmpty());
}

// The evaluations' substation and feeder filters (kinds 25 and 26) offer
// the medium-voltage lists as the program registers them.
TEST_P(EnergieQuessa, FilterDerAuswertungen)
{
    ASSERT_TRUE(fbereit);
    // The binding is shared by the whole program and handed out by reference. The copy is put back
    // in the last line, as later tests would otherwise run with the filters registered here.
    const SAuswahllistenAnbindung vorher = gib_auswahllisten_anbindung();
    registriere_stationsfilter();
    QStringList werte;
    // The tables have no year column, so the year 2024 does not narrow the values.
    EXPECT_TRUE(CAuswertungen::gib_auswahlwerte(25, 2024, werte));
    EXPECT_EQ(werte, QStringList({"Nord", "Nord", "O'Hara", "Zwitter"}));
    EXPECT_TRUE(CAuswertungen::gib_auswahlwerte(26, 2024, werte));
    EXPECT_EQ(werte, QStringList({"L1", "N1", "N2", "N3", "Q1", "Z1"}));
    // Part of a substation name is enough here: "O'H" finds the feeder of O'Hara, and the
    // apostrophe does not break the query.
    EXPECT_EQ(gib_auswahllisten_anbindung().abzweig_namen(QStringLiteral("O'H")), QStringList({"Q1"}));
    gib_auswahllisten_anbindung() = vorher;
}

// Runs each TEST_P above once on SQLite and once on MariaDB; the plain voltage text test needs no
// database and runs once.
INSTANTIATE_TEST_SUITE_P(Datenbanken, EnergieQuessa,
                         ::testing::Values(orvesta::test::CZevavTestDatenbank::SQLite,
                                           orvesta::test::CZevavTestDatenbank::MariaDB),
                         orvesta::test::zevav_art_name);

}  // namespace
