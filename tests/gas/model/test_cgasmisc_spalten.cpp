// Column catalogue of the gas evaluations: database columns, their text
// columns and the computed columns, against the shipped gas_data.inf and a
// small hand-made description.
#include "gas/model/cgasmisc.h"
#include "gas/model/gas_bezeichner.h"

#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"

#include "tests/gas/model/cgasmisc_testhilfe.h"
#include "tests/gas/model/gas_testzugriff.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Runs the column tests against the description loaded by the test access. That access is a
// member, so it exists before SetUp and stays until the test is over; the column functions are
// static and are not handed it.
class GasmiscSpalten : public GasmiscTest {
protected:
    void SetUp() override
    {
        GasmiscTest::SetUp();
        // A failure here is fatal in SetUp, so googletest skips the test body and reports the load
        // error once instead of a long row of wrong titles.
        ASSERT_TRUE(fzugriff.ffehler.isEmpty()) << fzugriff.ffehler.toStdString();
    }
    orvesta::test::CGasTestZugriff fzugriff;
};

// Expected properties of one column. A null titel means that the heading is not checked. A typ of
// -1 goes with text, -2 with dates and 0 or more with numbers; summe tells whether the sum row
// includes the column.
struct SSpalte {
    unsigned id;
    const char* titel;
    const char* tag;
    int typ;
    int klasse;
    bool summe;
};

// Headings and tags of database columns are the display names and
// identifiers of support/gas_data.inf ("a" for e_gs_s_a, "eursache" for
// e_gs_s_eursache ...).
TEST_F(GasmiscSpalten, DatenbankTextUndKatalogspalten)
{
    // A text column has the id of its database column plus 820, and its title and tag are built
    // from that column: 931 is 111 + 820, so "a" becomes "a TEXT" and "e_gs_s_a" becomes "e_gs_s_a
    // + 820". Its class is that of the database column, here 2. Ids the catalogue does not know
    // get type 0, class 999 and count as summable, so a true sum flag does not prove that a column
    // exists.
    const SSpalte faelle[] = {
        // text column of e_gs_s_a (111): code text, fault record
        {931, "a TEXT", "e_gs_s_a + 820", -1, 2, false},
        // the event cause 215 and the building kind 273 have text columns
        {1035, "eursache TEXT", "e_gs_s_eursache + 820", -1, 2, false},
        {1093, "komp kunde hausart TEXT", "e_gs_s_komp_kunde_hausart + 820", -1, 2, false},
        // code columns the catalogue gives no text column: plain ids above 820
        {937, "?gui?", "?tag?", 0, 999, true},
        {1000, "?gui?", "?tag?", 0, 999, true},
        // 1123 (code2) only in customer version 24
        {1123, "?gui?", "?tag?", 0, 999, true},
        // the unused gap 830 to 868
        {850, "?gui?", "?tag?", 0, 999, true},
        {929, "?gui?", "?tag?", 0, 999, true},
        // computed columns
        {822, "Anz. Netzbetreiber", "evaln_sanznb", 0, 1, false},
        {824, "Anz. VU", "evaln_svu", 0, 1, true},
        {828, "Fehlertext", "evall_nerrtxt", -1, 1, false},
        {829, "Summe Leitungen", "evaln_summe_stromkreise", 1, 1, true},
        {874, "VU Beginn", "evall_vbeginn", -2, 2, false},
        {875, "VU Ende", "evall_vende", -2, 2, false},
        {878, "unterbr. LV KG. 1", "evall_vlv1", 0, 2, true},
        {884, "Anzahl", "evald_sanzahl", 0, 999, true},
        {889, "VU Dauer [h]", "evall_vudauerh", 2, 4, true},
        {902, "Summe Kapa. nach.\n NB (Netz)", "evald_nsumkapnach", 4, 999, true},
        {908, "Netzbetreibername", "evall_evuname", -1, 999, false},
        {911, "Gemeinde\n-schlüssel", "evall_gemeindeschluessel", -1, 2, false},
        {918, "VU Dauer [min]", "evall_vudauermin", 0, 4, true},
        {919, "Qu [min/a]\nKG1+KG2", "evall_st_qu ", 4, 2, true},
        {922, "Hu [1/a]\nKG1+KG2", "evall_st_hu ", 4, 2, true},
        {925, "Tu [min]\nKG1+KG2", "evall_st_tu ", 4, 2, true},
        {928, "Meldung Gasgeruch", "evall_st_gasgeruch", -1, 2, false},
        // database columns
        {e_gn_r_id, "id", "e_gn_r_id", -1, 1, false},
        {e_gn_i_pstatus, "pstatus", "e_gn_i_pstatus", -1, 1, false},
        {e_gn_i_schema, "schema", "e_gn_i_schema", -1, 1, false},
        {e_gn_d_nenndruck, "nenndruck", "e_gn_d_nenndruck", 3, 1, false},
        {e_gn_i_anzahl_lv, "anzahl lv", "e_gn_i_anzahl_lv", 0, 1, true},
        {e_gs_v_ta, "ta", "e_gs_v_ta", -2, 2, false},
        {e_gn_i_a_stahl1, nullptr, "e_gn_i_a_stahl1", 0, 99999999, true},
        {e_gno_r_id, nullptr, "e_gno_r_id", -1, 5, false},
        {e_go_s_druck, nullptr, "e_go_s_druck", -1, 3, false},
        {e_gv_v_tva, nullptr, "e_gv_v_tva", -2, 4, false},
    };
    for (const SSpalte& f : faelle) {
        // Adds the column id to the message of each check in this pass, which the single checks do
        // not print themselves.
        SCOPED_TRACE(f.id);
        // Without this test a null titel would be turned into an empty QString and then be
        // expected as the heading.
        if (f.titel) EXPECT_EQ(CGasmisc::gib_spaltentitel(f.id), QString::fromUtf8(f.titel));
        EXPECT_EQ(CGasmisc::gib_spaltentag(f.id), QString(f.tag));
        EXPECT_EQ(CGasmisc::gib_spaltentyp(f.id), f.typ);
        EXPECT_EQ(CGasmisc::gib_spaltenklasse(static_cast<int>(f.id)), f.klasse);
        EXPECT_EQ(CGasmisc::ist_summierbar(f.id), f.summe);
    }
}

TEST_F(GasmiscSpalten, TextspaltenNachKundenversion)
{
    // 820 is the bare offset with no column behind it, and a coded column is not its own text
    // column: only the id raised by 820 counts.
    EXPECT_FALSE(CGasmisc::ist_textspalte(820));
    EXPECT_FALSE(CGasmisc::ist_textspalte(e_gs_s_a));
    EXPECT_TRUE(CGasmisc::ist_textspalte(820 + e_go_s_druck));
    // hr, meld_art and ursache are coded but have no text column
    for (unsigned n : {117u, 134u, 180u, 303u}) EXPECT_FALSE(CGasmisc::ist_textspalte(820 + n)) << n;
    // The text column 1123 belongs to column 303 (303 + 820) and is off in the checks before this
    // switch. Class 3 follows from 303, which lies in the range 300 to 339.
    setze_kundenversion(24);
    EXPECT_TRUE(CGasmisc::ist_textspalte(1123));
    EXPECT_EQ(CGasmisc::gib_spaltentitel(1123), QString("code2 TEXT"));
    EXPECT_EQ(CGasmisc::gib_spaltentag(1123), QString("e_go_s_code2 + 820"));
    EXPECT_EQ(CGasmisc::gib_spaltentyp(1123), -1);
    EXPECT_EQ(CGasmisc::gib_spaltenklasse(1123), 3);
    // Computed columns change with the version too: 878 loses the "KG. 1" it has in the table of
    // the first test.
    EXPECT_EQ(CGasmisc::gib_spaltentitel(878), QString("unterbr. LV"));
    EXPECT_EQ(CGasmisc::gib_spaltentitel(879), QString("unterbr. LVMin."));
}

// The computed columns that the sum row leaves out: every text and date
// column of the table, and 822.
TEST_F(GasmiscSpalten, SummenUndKlassenDerKatalogspalten)
{
    // Holds 20 ids, so the remaining 49 of the 69 computed columns are expected in the sum row. A
    // new text or date column has to be entered here as well.
    const std::set<unsigned> ohne_summe = {822, 828, 869, 870, 871, 874, 875, 876, 883, 888, 908,
                                           909, 910, 911, 912, 913, 914, 915, 916, 928};
    int anzahl = 0;
    for (unsigned id = 821; id <= 928; ++id) {
        // The ids 830 to 868 are unused and would answer with the fallback title and tag, failing
        // the checks below.
        if (id >= 830 && id <= 868) continue;
        ++anzahl;
        const QString tag = CGasmisc::gib_spaltentag(id);
        EXPECT_TRUE(tag.startsWith("evaln_") || tag.startsWith("evall_") || tag.startsWith("evald_")) << id;
        EXPECT_NE(CGasmisc::gib_spaltentitel(id), QString("?gui?")) << id;
        EXPECT_EQ(CGasmisc::ist_summierbar(id), ohne_summe.count(id) == 0) << id;
        // Asks only for some text; the fallback "?klasse" passes too, which 887 needs, as it has
        // no named class.
        EXPECT_NE(CGasmisc::gib_text_spaltenklasse(static_cast<int>(id)).isEmpty(), true) << id;
    }
    // 821 to 928 are 108 ids, less the 39 of the gap. The number guards the loop limits, so both
    // must be changed together when the catalogue grows.
    EXPECT_EQ(anzahl, 69);
    EXPECT_EQ(CGasmisc::gib_text_spaltenklasse(823), QString("Netz"));
    EXPECT_EQ(CGasmisc::gib_text_spaltenklasse(931), QString::fromUtf8("Störung"));
    EXPECT_EQ(CGasmisc::gib_text_spaltenklasse(e_go_s_so), QString::fromUtf8("Schäden"));
    EXPECT_EQ(CGasmisc::gib_text_spaltenklasse(918), QString("VU"));
    EXPECT_EQ(CGasmisc::gib_text_spaltenklasse(e_gno_r_id), QString("Odorierung"));
    EXPECT_EQ(CGasmisc::gib_text_spaltenklasse(887), QString("?klasse"));
    EXPECT_EQ(CGasmisc::gib_text_spaltenklasse(606), QString("?klasse"));
    EXPECT_EQ(CGasmisc::gib_text_spaltenklasse(-5), QString("?klasse"));
}

TEST_F(GasmiscSpalten, KlassenGrenzen)
{
    // Tests both edges of the id ranges: 20 to 99 is class 1, 100 to 299 class 2, 300 to 339 class
    // 3, 340 to 389 class 4 and 702 to 819 class 5. Below 20 single ids stand for a class: 10, 11,
    // 12, 13 and 15 give 1 to 5 in turn, while 14, 16 and 19 give none.
    const std::pair<int, int> faelle[] = {
        {10, 1},  {19, 99999999}, {20, 1},  {99, 1},  {11, 2},  {100, 2}, {299, 2},  {12, 3},
        {300, 3}, {339, 3},       {13, 4},  {340, 4}, {389, 4}, {390, 99999999},     {14, 99999999},
        {15, 5},  {16, 99999999}, {701, 99999999},    {702, 5}, {819, 5}, {820, 99999999},
        {501, 99999999},
    };
    for (const auto& f : faelle) EXPECT_EQ(CGasmisc::gib_spaltenklasse(f.first), f.second) << f.first;
}

// A description with one column in two tables: the first table lacks its
// display name and type, the second has both.
class CZweiTabellenZugriff : public orvesta::test::CGasTestZugriff {
public:
    // Builds the description by hand in place of the shipped one. Column 500 is in both tables,
    // and 501 has neither display name nor type, so a column that is found but incomplete can be
    // tested.
    CZweiTabellenZugriff() : fstruktur(CQString(), CQString("002"), nullptr)
    {
        CDBTabelle* erste = fstruktur.neue_tabelle(0, CQString("erste"));
        erste->neue_spalte(500, CQString("e_x_erste"));
        CDBTabelle* zweite = fstruktur.neue_tabelle(1, CQString("zweite"));
        zweite->neue_spalte(500, CQString("e_x_zweite"));
        zweite->setze_gui_name(500, CQString("Zweite"));
        zweite->setze_datentyp(500, QStringLiteral("d"));
        zweite->neue_spalte(501, CQString("e_y"));
    }
    // The interface hands out a changeable pointer from a const method, hence the cast. It points
    // into this object and is valid only as long as the object lives.
    CDBDatenstruktur* gib_datenstruktur() const override { return const_cast<CDBDatenstruktur*>(&fstruktur); }

private:
    CDBDatenstruktur fstruktur;
};

TEST(GasmiscDatenbankspalten, TabelleNachTabelle)
{
    // Not passed to any call: creating it is enough to make it the current access, so it has to
    // stay alive until the last check.
    CZweiTabellenZugriff zugriff;
    // Each property is searched on its own through the tables in order. The first table has no
    // display name for 500, so the title comes from the second, but the tag is already found in
    // the first. A result may thus mix two tables.
    EXPECT_EQ(CGasmisc::gib_db_spaltentitel(500), QString("Zweite"));
    EXPECT_EQ(CGasmisc::gib_db_spaltentag(500), QString("e_x_erste"));
    // The type letter "d" from the second table becomes type 4.
    EXPECT_EQ(CGasmisc::gib_db_datentyp(500), 4);
    // Column 501 exists but has no name, which gives the same fallback as a missing column; only
    // the tag would tell the two apart.
    EXPECT_EQ(CGasmisc::gib_db_spaltentitel(501), QString("?gui?"));
    EXPECT_EQ(CGasmisc::gib_db_datentyp(501), 99999999);
    EXPECT_EQ(CGasmisc::gib_db_spaltentag(502), QString("?tag?"));
    EXPECT_EQ(CGasmisc::gib_db_datentyp(-1), 99999999);
}

TEST(GasmiscDatenbankspalten, OhneBeschreibung)
{
    // The access is global, so the old pointer is put back at the end. The checks between are
    // EXPECT and not ASSERT: an ASSERT would leave the function early and keep the null pointer
    // for later tests.
    CGasDatenbankZugriff* vorher = gib_gas_datenbank_zugriff();
    setze_gas_datenbank_zugriff(nullptr);
    EXPECT_EQ(CGasmisc::gib_db_spaltentitel(e_gs_s_a), QString("?gui?"));
    // With no description at all the tag falls back to "?gui?", whereas an unknown column in an
    // existing description gives "?tag?".
    EXPECT_EQ(CGasmisc::gib_db_spaltentag(e_gs_s_a), QString("?gui?"));
    EXPECT_EQ(CGasmisc::gib_db_datentyp(e_gs_s_a), 99999999);
    // The general type function does not pass on the 99999999 from the database lookup but still
    // answers -1.
    EXPECT_EQ(CGasmisc::gib_spaltentyp(e_gs_s_a), -1);
    // That 931 is a text column is known from the catalogue, so " TEXT" is still added and only
    // the name part falls back. Titles of computed columns such as 824 do not need the
    // description.
    EXPECT_EQ(CGasmisc::gib_spaltentitel(931), QString("?gui? TEXT"));
    EXPECT_EQ(CGasmisc::gib_spaltentitel(824), QString("Anz. VU"));
    setze_gas_datenbank_zugriff(vorher);
}

}  // namespace
