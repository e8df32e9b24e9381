// Column catalogue of the gas fault list and the cell rules that need no
// record.
#include "gas/evaluations/cgasstoeliste_spalten.h"
#include "gas/model/cgasmisc.h"
#include "gas/model/gas_bezeichner.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Katalog = std::vector<std::pair<int, bool>>;

// Some columns stand in the catalogue under their id plus this fixed offset, so the plain id would
// not find them. The tests go through here for e_gs_s_a, e_go_s_druck and e_go_s_code2.
int text_von(int spalte) { return static_cast<int>(CGasmisc::textspalten_versatz) + spalte; }

// Gives the index of the first entry with this id, or -1 if there is none, so the tests use -1 for
// "absent" and compare indexes for order. A second entry with the same id does not show up here
// and has to be counted separately.
int position(const Katalog& k, int spalte)
{
    const auto it = std::find_if(k.begin(), k.end(), [spalte](const auto& e) { return e.first == spalte; });
    return it == k.end() ? -1 : static_cast<int>(it - k.begin());
}

// Counts by id, not by place: an entry counts wherever it stands, as long as its id is below
// gas_stoeliste_statusspalte. That keeps the expected sizes independent of how many check classes
// add status columns.
int anzahl_vor_status(const Katalog& k)
{
    return static_cast<int>(std::count_if(k.begin(), k.end(),
                                          [](const auto& e) { return e.first < gas_stoeliste_statusspalte; }));
}

// Keeps the catalogue order, so comparing the result with a vector checks the number, the ids and
// the order of the status columns at once.
std::vector<int> statusspalten(const Katalog& k)
{
    std::vector<int> s;
    for (const auto& e : k)
        if (e.first >= gas_stoeliste_statusspalte) s.push_back(e.first);
    return s;
}

// Sets just the customer version and the messages switch; the Austrian flag and the check classes
// keep the defaults of the struct. With those defaults the catalogue has the single status column
// 5001.
SGasStoelisteBedingungen deutsch(bool meldungen)
{
    SGasStoelisteBedingungen b;
    b.kundenversion = 0;
    b.meldungen = meldungen;
    return b;
}

}  // namespace

// The sizes the description of the catalogue names for a German version
// without customer columns: 183 with the messages block, 134 without.
TEST(StoelisteSpalten, GermanCatalogueSizesWithAndWithoutMessages)
{
    const Katalog mit = baue_gas_stoeliste_katalog(deutsch(true));
    EXPECT_EQ(anzahl_vor_status(mit), 183);
    EXPECT_EQ(statusspalten(mit), std::vector<int>{5001});
    // Only the messages switch differs from the run above, so the difference of 183 - 134 = 49
    // columns is what that switch brings in.
    const Katalog ohne = baue_gas_stoeliste_katalog(deutsch(false));
    EXPECT_EQ(anzahl_vor_status(ohne), 134);
    EXPECT_EQ(position(ohne, e_gs_s_meld_inhalt), -1);
    EXPECT_EQ(position(ohne, e_gs_s_stoerung), -1);
}

TEST(StoelisteSpalten, OrderAndShownFlagsOfTheGermanCatalogue)
{
    const Katalog k = baue_gas_stoeliste_katalog(deutsch(true));
    // Stops the test before k[4] is read from a catalogue that is too short.
    ASSERT_GE(k.size(), 5u);
    EXPECT_EQ(k[0].first, static_cast<int>(CGasmisc::evall_evuname));
    EXPECT_EQ(k[1].first, static_cast<int>(e_gn_s_netz_nr));
    EXPECT_EQ(k[4].first, static_cast<int>(e_gs_r_id));
    // Collects the shown ids in catalogue order. The exact comparison below therefore also fails
    // when a further column becomes shown or when two shown ones swap places.
    std::vector<int> gezeigt;
    for (const auto& e : k)
        if (e.second) gezeigt.push_back(e.first);
    EXPECT_EQ(gezeigt, (std::vector<int>{e_gs_s_meld_inhalt, e_gs_v_ta, CGasmisc::evall_anzsch,
                                          CGasmisc::evall_anzvu}));
    // Groups in their order: the messages block before the onset block,
    // the comment columns before the error text.
    EXPECT_LT(position(k, e_gs_v_meld_zeit), position(k, e_gs_v_ta));
    EXPECT_EQ(position(k, text_von(e_gs_s_a)), position(k, e_gs_v_ta) + 1);
    EXPECT_EQ(position(k, CGasmisc::evall_serrtxt), position(k, e_gs_x_kommentar) + 1);
    // A distance of 49 means 48 other columns lie between these two. Adding or removing a column
    // in that stretch changes the number here as well as the total of 183.
    EXPECT_EQ(position(k, e_gs_b_komp_regel) + 49, position(k, e_gs_s_komp_kunde_hausart));
}

// Austria implies the messages block even with messages off, but not the
// group that needs the setting itself.
TEST(StoelisteSpalten, AustrianVariantKeepsMessagesBlockButNotTheSettingGroup)
{
    SGasStoelisteBedingungen b;
    b.kundenversion = 4;
    b.oesterreich = true;
    b.meldungen = false;
    // A class n has the status column 5001 + n, so these three would give 5001, 5002 and 5005.
    // Only 5002 is expected at the end of the test.
    b.plausi_klassen = {0, 1, 4};
    const Katalog k = baue_gas_stoeliste_katalog(b);
    EXPECT_GE(position(k, e_gs_s_meld_inhalt), 0);
    EXPECT_EQ(position(k, e_gs_s_KC), -1);
    EXPECT_EQ(position(k, e_gs_s_stoerung), -1);
    EXPECT_EQ(position(k, CGasmisc::evall_st_gasgeruch), -1);
    EXPECT_GE(position(k, e_gs_s_uemailansprech), 0);
    EXPECT_EQ(position(k, e_gs_s_ufaxansprech), -1);
    // Shown in this variant, while the exact list of shown columns in the German order test does
    // not contain it.
    EXPECT_TRUE(k[position(k, text_von(e_go_s_druck))].second);
    // Classes 0 and 4 have no status column in Austria.
    EXPECT_EQ(statusspalten(k), std::vector<int>{5002});
}

TEST(StoelisteSpalten, CustomerVersion24PutsOnsetIntoTheMessagesBlockOnly)
{
    SGasStoelisteBedingungen b;
    b.kundenversion = 24;
    b.oesterreich = true;
    const Katalog k = baue_gas_stoeliste_katalog(b);
    // Must hold before the next line uses the position as an index, since -1 would read outside
    // the catalogue.
    ASSERT_GE(position(k, e_gs_v_ta), 0);
    EXPECT_FALSE(k[position(k, e_gs_v_ta)].second);
    // The lookup by position stops at the first hit, so only a count proves that the onset column
    // is not listed a second time in a block of its own.
    EXPECT_EQ(std::count_if(k.begin(), k.end(), [](const auto& e) { return e.first == e_gs_v_ta; }), 1);
    EXPECT_EQ(position(k, text_von(e_gs_s_a)), position(k, e_gs_v_ta) + 1);
    EXPECT_LT(position(k, e_gs_v_ta), position(k, e_gs_s_unameansprech));
    EXPECT_GE(position(k, e_gs_b_ohneMeldung), 0);
    EXPECT_GE(position(k, text_von(e_go_s_code2)), 0);
}

TEST(StoelisteSpalten, CustomerVersion1AddsItsColumns)
{
    // Starts from the German catalogue with messages, so the 183 columns of the size test are the
    // base and the customer version alone accounts for the rest.
    SGasStoelisteBedingungen b = deutsch(true);
    b.kundenversion = 1;
    const Katalog k = baue_gas_stoeliste_katalog(b);
    for (int s : {static_cast<int>(e_gs_b_Statistikrelevant), static_cast<int>(e_gs_s_userpruefung),
                  static_cast<int>(e_gs_v_zeitpruefung), static_cast<int>(e_gs_s_meld_alarmstufe),
                  static_cast<int>(CGasmisc::evall_eigentuemer), static_cast<int>(e_gs_i_TOLVEX_status),
                  static_cast<int>(e_gs_s_TOLVEX_schluessel)})
        EXPECT_GE(position(k, s), 0) << s;
    EXPECT_TRUE(k[position(k, e_gs_v_wl_um12)].second);
    EXPECT_TRUE(k[position(k, e_gs_v_wl_um13)].second);
    // 183 + 1 + 2 + 1 + 3 + 2 + 3 + 13 key-figure and check columns.
    EXPECT_EQ(anzahl_vor_status(k), 183 + 25);
    // With 183 + 25 = 208 columns before the status columns, the last one has index 207 and ende -
    // 12 is 195, which spans the 13 columns of the final group. The index arithmetic relies on the
    // status columns standing at the very end.
    const int ende = anzahl_vor_status(k) - 1;
    EXPECT_EQ(k[ende].first, static_cast<int>(CGasmisc::evall_ist_plausi_statistik));
    EXPECT_EQ(k[ende - 12].first, static_cast<int>(CGasmisc::evall_st_qu1));
}

TEST(StoelisteSpalten, StatusColumnsSkipClassFiveAndNotSet)
{
    SGasStoelisteBedingungen b = deutsch(true);
    // Classes 0 and 3 become 5001 and 5004. Class 5 would be 5006, and 99999999 marks a class that
    // is not set; neither may produce a column.
    b.plausi_klassen = {0, 3, 5, 99999999};
    EXPECT_EQ(statusspalten(baue_gas_stoeliste_katalog(b)), (std::vector<int>{5001, 5004}));
}

TEST(StoelisteSpalten, StatusHeadingsAndFormat)
{
    EXPECT_EQ(QString(gib_gas_stoeliste_ueberschrift(5001, false)), QStringLiteral("BNetzA-Status"));
    EXPECT_EQ(QString(gib_gas_stoeliste_ueberschrift(5004, false)), QStringLiteral("EVU-Status"));
    // A class without a name still gets a heading, with a placeholder in front of "-Status",
    // instead of an empty text.
    EXPECT_EQ(QString(gib_gas_stoeliste_ueberschrift(5001 + 7, false)), QStringLiteral("?pn?-Status"));
    EXPECT_EQ(gib_gas_stoeliste_format(5004), -1);
    EXPECT_EQ(QString(gib_gas_stoeliste_ueberschrift(CGasmisc::evall_anzvu, false)), QStringLiteral("Anz. VU"));
    EXPECT_EQ(gib_gas_stoeliste_format(CGasmisc::evall_vdauerh), 2);
    EXPECT_EQ(gib_gas_stoeliste_format(CGasmisc::evall_vbeginn), -2);
}

TEST(StoelisteSpalten, CommentBlocks)
{
    // The marker on its own line separates two blocks. The line breaks around it belong to the
    // separator, so the blocks come out as "a" and "b" without them.
    const CQString zwei(QStringLiteral("a\n<Zel-EOB>\nb"));
    EXPECT_EQ(QString(gib_gas_kommentarblock(zwei, 0)), QStringLiteral("a"));
    EXPECT_EQ(QString(gib_gas_kommentarblock(zwei, 1)), QStringLiteral("b"));
    // An index behind the last block gives an empty text, just as block 0 of an empty comment does
    // below; neither is an error.
    EXPECT_TRUE(QString(gib_gas_kommentarblock(zwei, 2)).isEmpty());
    EXPECT_TRUE(QString(gib_gas_kommentarblock(CQString(), 0)).isEmpty());
    EXPECT_EQ(QString(gib_gas_kommentar_einzeilig(zwei)), QStringLiteral("a | b"));
}

TEST(StoelisteSpalten, CheckSwitchesNeedFourCharacters)
{
    // The four flags stand in the order of the check index 0 to 3 that the loop below passes.
    struct SFall {
        const char* text;
        bool dvgw, meldung, evu, statistik;
    };
    // A '1' at place i switches check i off, but only in a text of at least four characters: "111"
    // leaves all four on. In "00011" the character at index 3 switches the statistics check off,
    // and the fifth character has no effect.
    const SFall faelle[] = {
        {"", true, true, true, true},
        {"111", true, true, true, true},
        {"0100", true, false, true, true},
        {"1111", false, false, false, false},
        {"00011", true, true, true, false},
    };
    for (const SFall& f : faelle) {
        const CQString text(QString::fromLatin1(f.text));
        EXPECT_EQ(ist_gas_pruefung_in_kraft(text, 0), f.dvgw) << f.text;
        EXPECT_EQ(ist_gas_pruefung_in_kraft(text, 1), f.meldung) << f.text;
        EXPECT_EQ(ist_gas_pruefung_in_kraft(text, 2), f.evu) << f.text;
        EXPECT_EQ(ist_gas_pruefung_in_kraft(text, 3), f.statistik) << f.text;
    }
}

TEST(StoelisteSpalten, GasOdourAndCriticalTime)
{
    // With 0 as last argument the first text alone decides, so "3" still gives "Nein". With 1 the
    // second text can turn the answer: "3" gives "Ja", "0" stays "Nein".
    EXPECT_EQ(QString(gib_gas_gasgeruch_text(CQString("Gasgeruch"), CQString("0"), 0)), QStringLiteral("Ja"));
    EXPECT_EQ(QString(gib_gas_gasgeruch_text(CQString("Sonstiges"), CQString("3"), 0)), QStringLiteral("Nein"));
    EXPECT_EQ(QString(gib_gas_gasgeruch_text(CQString("Sonstiges"), CQString("3"), 1)), QStringLiteral("Ja"));
    EXPECT_EQ(QString(gib_gas_gasgeruch_text(CQString("Sonstiges"), CQString("0"), 1)), QStringLiteral("Nein"));
    // The value 40 comes through only with the flags false and true. A first flag of true gives
    // 99999999 despite the 40, both false give 99999998, and a value of 0 counts as not set.
    EXPECT_EQ(gib_gas_kritische_zeit_zelle(true, true, 40), 99999999);
    EXPECT_EQ(gib_gas_kritische_zeit_zelle(false, false, 40), 99999998);
    EXPECT_EQ(gib_gas_kritische_zeit_zelle(false, true, 0), 99999999);
    EXPECT_EQ(gib_gas_kritische_zeit_zelle(false, true, 40), 40);
}
