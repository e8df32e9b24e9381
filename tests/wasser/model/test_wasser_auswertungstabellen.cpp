/*
 * Pins the fixed texts, identifiers, formats and classes that the water evaluations look up by
 * number. The first two tests need no data and compare with literals. The fixture tests load a
 * description through fbeschreibung and take many expected names from it, so that a renamed column
 * does not break them. Numbers without an entry are expected to give a marker such as "?aw?" or
 * 99999999.
 */
#include "wasser/model/wasser_auswertungstabellen.h"

#include "tests/support/testhilfen.h"
#include "tests/wasser/model/wasser_testzugriff.h"

#include "foundation/db/cdbtabelle.h"

#include <gtest/gtest.h>

namespace {

using orvesta::test::ImTempVerzeichnis;
using orvesta::test::wassermodell::CWasserTestZugriff;

TEST(WasserAuswertungstabellen, ArtenVariationenEinstellungen)
{
    EXPECT_EQ(gib_auswertungstyp_text(0), CQString("Netz bis 2012"));
    EXPECT_EQ(gib_auswertungstyp_kennung(20), CQString("etypawasser_dvgw_schaeden_bau"));
    EXPECT_EQ(gib_auswertungstyp_kennung(5), CQString("etypawasser_dvgwaramtur"));
    // 20 still has an entry and 21 has none, so these cases fix the upper end of the range, while
    // -1 covers the lower one.
    EXPECT_EQ(gib_auswertungstyp_text(21), CQString("?aw?"));
    EXPECT_EQ(gib_auswertungstyp_kennung(21), CQString("?aw?"));
    EXPECT_EQ(gib_auswertungstyp_text(-1), CQString("?aw?"));
    // Two markers are kept apart: 3 gives "?var", but 99999999 gives "?vare".
    EXPECT_EQ(gib_variation_ueberschrift(3), CQString("?var"));
    EXPECT_EQ(gib_variation_ueberschrift(99999999), CQString("?vare"));
    EXPECT_EQ(gib_variation_ueberschrift(5), CQString("Netz-\nNummer"));
    EXPECT_EQ(gib_variation_ueberschrift_einzeilig(7), CQString("Station(Kennung)"));
    EXPECT_EQ(gib_variation_format(2), 0);
    EXPECT_EQ(gib_variation_format(1), -1);
    EXPECT_EQ(gib_einstellung_text(48), CQString("Suchen in:"));
    EXPECT_EQ(gib_einstellung_text(47), CQString("?set?"));
    EXPECT_FALSE(gib_einstellung_text(70).isEmpty());
    EXPECT_NE(gib_einstellung_text(70), gib_einstellung_text(81));
}

TEST(WasserAuswertungstabellen, Ursachen)
{
    EXPECT_EQ(gib_ursachen_spalten(), (std::vector<unsigned int>{99, 0, 1, 2, 3, 4, 5, 6, 7}));
    // For the causes 0 and 7 the row is the position in the list above, where 99 comes first: 7
    // stands at index 8. The leading 99 is the exception and maps to itself, not to 0.
    EXPECT_EQ(gib_ursachen_zeile(7), 8);
    EXPECT_EQ(gib_ursachen_zeile(0), 1);
    EXPECT_EQ(gib_ursachen_zeile(99), 99);
    EXPECT_EQ(gib_ursachen_text(1), CQString("Bodenbewegnung"));
    EXPECT_EQ(gib_ursachen_text(99), CQString("Leitungslänge [km]/Anzahl"));
    EXPECT_EQ(gib_ursachen_text(8), CQString("???"));
}

// The base class is constructed before fbeschreibung and destroyed after it, so whatever it
// prepares is in place for the whole life of the description.
class WasserWertspalten : public ImTempVerzeichnis {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so gui() and tag() are not reached
    // with a description that failed to load.
    void SetUp() override { ASSERT_TRUE(fbeschreibung.ffehler.isEmpty()) << fbeschreibung.ffehler.toStdString(); }
    // The table pointer is used unchecked, so tabelle has to be a number the description contains.
    CQString gui(unsigned int tabelle, unsigned int spalte) const
    {
        return fbeschreibung.gib_datenstruktur()->gib_tabelle(tabelle)->gib_gui_name(spalte);
    }
    CQString tag(unsigned int tabelle, unsigned int spalte) const
    {
        return fbeschreibung.gib_datenstruktur()->gib_tabelle(tabelle)->gib_tag(spalte);
    }
    CWasserTestZugriff fbeschreibung;
};

TEST_F(WasserWertspalten, TexteKennungenFormateKlassen)
{
    // 1601 is 301 + 1300: both lead to the same column, and the shifted number adds " TEXT" to its
    // name. The identifier of 1602 spells the offset out as " + 1300".
    EXPECT_EQ(gib_wert_text(1601), CQString(gui(e_t_wasserschadensort, e_wo_s_so) + " TEXT"));
    EXPECT_EQ(gib_wert_text(301), gui(e_t_wasserschadensort, e_wo_s_so));
    EXPECT_EQ(gib_wert_text(1352), CQString("Anz. Schäden"));
    EXPECT_EQ(gib_wert_text(2310), CQString("F+Z Graugruss Summe"));
    EXPECT_EQ(gib_wert_text(11), CQString("Summe"));
    EXPECT_EQ(gib_wert_kennung(1602), CQString(tag(e_t_wasserschadensort, e_wo_s_su) + " + 1300"));
    EXPECT_EQ(gib_wert_kennung(1301), CQString("evaln_anzahl"));
    EXPECT_EQ(gib_wert_kennung(1359), CQString("evall_vlvmin"));
    EXPECT_EQ(gib_wert_kennung(e_wn_s_netzname), tag(e_t_wassernetze, e_wn_s_netzname));

    EXPECT_EQ(gib_wert_format(1601), -1);
    EXPECT_EQ(gib_wert_format(1357), 2);
    EXPECT_EQ(gib_wert_format(1352), 0);
    EXPECT_EQ(gib_wert_format(1354), -2);
    EXPECT_EQ(gib_wert_format(e_wn_d_nenndruck), 3);
    EXPECT_EQ(gib_wert_format(e_wn_i_jahr), 0);
    EXPECT_EQ(gib_wert_format(e_wn_s_netzname), -1);
    EXPECT_EQ(gib_wert_format(27), -1);

    EXPECT_EQ(gib_wert_klasse(1602), 3u);
    EXPECT_EQ(gib_wert_klasse(1352), 3u);
    EXPECT_EQ(gib_wert_klasse(1353), 999u);
    EXPECT_EQ(gib_wert_klasse(215), 2u);
    EXPECT_EQ(gib_wert_klasse(13), 99999999u);
    EXPECT_EQ(gib_wert_klasse_text(13), CQString("?klasse"));
    EXPECT_EQ(gib_wert_klasse_text(345), CQString("VU"));
    EXPECT_TRUE(ist_textwert(1601));
    // Only the shifted number is a text value; 301 itself is not, although it names the same
    // column as 1601.
    EXPECT_FALSE(ist_textwert(301));
    EXPECT_FALSE(ist_wasser_wert_summierbar(1354));
    EXPECT_TRUE(ist_wasser_wert_summierbar(1357));
    EXPECT_FALSE(ist_wasser_wert_summierbar(32));
    // 11 carries the text "Summe" but cannot itself be summed.
    EXPECT_FALSE(ist_wasser_wert_summierbar(11));
}

TEST_F(WasserWertspalten, UnbekannteSpalten)
{
    // 5 is the number of a table, not of a column, so each look-up has to fall back to its marker.
    EXPECT_EQ(gib_wasser_gui_name(5), CQString("?gui?"));
    EXPECT_EQ(gib_wasser_tag(5), CQString("?tag?"));
    EXPECT_EQ(gib_wasser_datentyp(5), 99999999u);
    // The column is a valid one, so the marker can only come from the null pointer.
    EXPECT_EQ(gib_wasser_gui_name(nullptr, e_wn_i_jahr), CQString("?gui?"));
}

}  // namespace
