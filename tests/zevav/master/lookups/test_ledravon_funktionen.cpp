// Helpers of customer version 33: category suffixes, fixed pick lists, the
// combo-box filling, and the station list that a failed read does not keep.
#include "zevav/master/lookups/ledravon_funktionen.h"

#include "tests/zevav/db/strom_datenbanktest.h"

#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "foundation/widgets/ccombobox.h"

namespace {

using L = CLEDRAVON_FUNKTIONEN;

// Collects the entries in the order of the box, so that a comparison covers both contents and
// order.
QStringList eintraege(const CComboBox& box)
{
    QStringList t;
    for (int i = 0; i < box.count(); ++i) t << box.itemText(i);
    return t;
}

// Cuts off one ending at most, and only "_", "_A", "_V" or "_AWE": "12_A_A" becomes "12_A". Lower
// case "_a" and the incomplete "_AW" are no categories and remain.
TEST(LedravonFunktionen, StoerungsnummerOhneKategorie)
{
    const char* faelle[][2] = {
        {"4711_AWE", "4711"}, {"4711_V", "4711"}, {"4711_A", "4711"}, {"4711_", "4711"},
        {"4711_a", "4711_a"}, {"4711", "4711"},   {"12_A_A", "12_A"}, {"_", ""},
        {"", ""},             {"4711_AW", "4711_AW"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(QString(L::gib_stoerungsnummer_ohne_kategorie(CQString(f[0]))), QString(f[1])) << f[0];
}

TEST(LedravonFunktionen, FesteListen)
{
    // The order belongs to the expectation, since the combo box takes over the entries as they are
    // listed.
    EXPECT_EQ(L::gib_hsl_kategorien(), (QStringList{"A", "V", "AWE"}));
    EXPECT_EQ(L::gib_schutzarten_kurz(), (QStringList{"???", "Buchh.", "Diff.", "Dist.", "SS-Sch.", "Res.", "UMZ"}));
}

// The fourth argument adds a current text that the list lacks, the fifth empties the box
// beforehand. A text already in the list, such as "V", is selected and not added again, while an
// empty one becomes an entry of its own.
TEST(LedravonFunktionen, KomboboxMitUndOhneFehlendenText)
{
    struct Fall {
        bool ergaenzen;
        const char* aktuell;
        QStringList soll;
    } faelle[] = {
        {true, "X", {"A", "V", "AWE", "X"}},
        {false, "X", {"A", "V", "AWE"}},
        {true, "V", {"A", "V", "AWE"}},
        {true, "", {"A", "V", "AWE", ""}},
    };
    for (const Fall& f : faelle) {
        CComboBox box(false, nullptr);
        // The old entry shows whether the box was emptied: had it stayed, there would be one entry
        // too many.
        box.addItem(QStringLiteral("alt"));
        L::fuelle_combobox(&box, L::gib_hsl_kategorien(), CQString(f.aktuell), f.ergaenzen, true);
        // Without adding, the selection of a missing text is the box's own.
        if (f.ergaenzen) {
            EXPECT_EQ(eintraege(box), f.soll) << f.aktuell;
            EXPECT_EQ(box.currentText(), QString(f.aktuell));
        } else {
            EXPECT_EQ(box.count(), f.soll.size()) << f.aktuell;
        }
    }
    // With the last argument false, "alt" stays in front and the list is appended. "A" is already
    // in that list, so it appears only once.
    CComboBox box(false, nullptr);
    box.addItem(QStringLiteral("alt"));
    L::fuelle_combobox(&box, {"A"}, CQString("A"), true, false);
    EXPECT_EQ(eintraege(box), (QStringList{"alt", "A"}));
    EXPECT_EQ(box.currentText(), QStringLiteral("A"));
}

// The station list is kept for the program and outlives a single test. It is therefore forgotten
// before and after each test, or one database's stations would answer for the next. SetUp creates
// no table, because one test has to begin without it.
class LedravonStationen : public orvesta::test::CStromDatenbankTest {
protected:
    LedravonStationen() : CStromDatenbankTest("orv_ledravon") {}
    void SetUp() override
    {
        CStromDatenbankTest::SetUp();
        L::vergiss_stationen();
    }
    void TearDown() override
    {
        L::vergiss_stationen();
        CStromDatenbankTest::TearDown();
    }
    void sql(const QString& text, const QVariantList& werte = {})
    {
        CSqlFelder felder;
        for (const QVariant& w : werte) felder.binde(w);
        CSqlAbfrage q(CQString(text), felder, CIDataBase::gib_datenbank());
        ASSERT_TRUE(q.isActive()) << text.toStdString() << ": " << q.lastError().text().toStdString();
    }
    // Separate from SetUp so that a test can choose when the table appears.
    void tabelle()
    {
        sql(QStringLiteral("CREATE TABLE ledravon_stationen_felder (stationsname VARCHAR(40), "
                           "feldnummer VARCHAR(10), feldbezeichnung VARCHAR(40))"));
        // Three spellings of Nord have to come together under one trimmed name. The fields 1200
        // and 12 begin with 1 and must drop out, which leaves Sued without a field.
        const char* zeilen[][3] = {{" Nord", "2100", "T1"}, {"Nord ", "4A", " Abg "}, {"Nord", "1200", "X"},
                                   {"Nord", "8", "R"},      {"Sued", "12", "Y"},      {"O'Neil", "2", "Q"}};
        for (const auto& z : zeilen)
            sql(QStringLiteral("INSERT INTO ledravon_stationen_felder VALUES (?, ?, ?)"),
                {QString(z[0]), QString(z[1]), QString(z[2])});
    }
};

// Calls the same functions before and after the table exists, with no vergiss_stationen in
// between. Had the failed read been kept, the second round would still be empty.
TEST_P(LedravonStationen, FehlgeschlagenesLesenWirdNichtBehalten)
{
    ASSERT_TRUE(fbereit);
    // Without the table: reported, empty, and not kept.
    EXPECT_TRUE(L::gib_stationen().isEmpty());
    EXPECT_TRUE(L::gib_felder(CQString("Nord")).isEmpty());
    tabelle();
    // Only fields numbered from 2, 4 or 8 count (Sued has none).
    EXPECT_EQ(L::gib_stationen(), (QStringList{"", "Nord", "O'Neil"}));
    // Each entry is the number, a slash and the trimmed label, so " Abg " gives "4A/Abg". Fields
    // of the three spellings come together here.
    EXPECT_EQ(L::gib_felder(CQString("Nord")), (QStringList{"2100/T1", "4A/Abg", "8/R"}));
    EXPECT_EQ(L::gib_felder(CQString("O'Neil")), (QStringList{"2/Q"}));
    EXPECT_TRUE(L::gib_felder(CQString("Sued")).isEmpty());
}

// The counterpart to the failed read: an empty table is a valid answer and is kept. The station
// inserted afterwards stays invisible until vergiss_stationen is called.
TEST_P(LedravonStationen, ErfolgreichesLesenOhneZeilenBleibt)
{
    ASSERT_TRUE(fbereit);
    sql(QStringLiteral("CREATE TABLE ledravon_stationen_felder (stationsname VARCHAR(40), "
                       "feldnummer VARCHAR(10), feldbezeichnung VARCHAR(40))"));
    // The single empty entry marks a read that succeeded without finding a station.
    EXPECT_EQ(L::gib_stationen(), QStringList{""});
    sql(QStringLiteral("INSERT INTO ledravon_stationen_felder VALUES ('Neu', '2', 'N')"));
    EXPECT_EQ(L::gib_stationen(), QStringList{""});
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, LedravonStationen,
                         ::testing::Values(orvesta::test::CZevavTestDatenbank::SQLite,
                                           orvesta::test::CZevavTestDatenbank::MariaDB),
                         orvesta::test::zevav_art_name);

}  // namespace
