// The electricity answers of the evaluation framework.
#include "zevav/evaluations/czevavawinterface.h"

#include "evaluations/auto/causwertungsstart.h"

#include <gtest/gtest.h>

namespace {

TEST(CZevavAWInterface, RechnetImThreadAusserTyp13)
{
    CZevavAWInterface s;
    // Types -1 and 51, which the name test below finds without a catalogue entry, still answer
    // true: an unknown type takes the general rule.
    for (int typ : {-1, 0, 12, 14, 28, 50, 51}) EXPECT_TRUE(s.rechnet_im_thread(typ)) << typ;
    EXPECT_FALSE(s.rechnet_im_thread(13));
}

TEST(CZevavAWInterface, AlleJahreAusserBei22Und27)
{
    CZevavAWInterface s;
    // The neighbours 21, 23, 26 and 28 pin the exception to exactly 22 and 27, not to a range.
    for (int typ : {21, 23, 26, 28, 0, -1}) EXPECT_TRUE(s.erlaubt_alle_jahre(typ)) << typ;
    for (int typ : {22, 27}) EXPECT_FALSE(s.erlaubt_alle_jahre(typ)) << typ;
}

TEST(CZevavAWInterface, NamenAusDemKatalog)
{
    CZevavAWInterface s;
    EXPECT_EQ(s.gib_auswertungsname(1), CQString("Störungsliste"));
    EXPECT_EQ(s.gib_typname(1), CQString("etypa_stoeliste"));
    EXPECT_EQ(s.gib_typname(13), CQString("etypa_zuvkenn"));
    for (int typ : {51, -1}) {
        EXPECT_EQ(s.gib_auswertungsname(typ), CQString("?aw?")) << typ;
        EXPECT_EQ(s.gib_typname(typ), CQString("?atyp?")) << typ;
    }
}

TEST(CZevavAWInterface, AlleSpannungen)
{
    CZevavAWInterface s;
    EXPECT_EQ(s.gib_code_alle_spannungen(), 20);
    EXPECT_EQ(s.gib_spannungsname(20), CQString("Alle"));
    // Compared with a fresh base object instead of a literal, so the test holds that the division
    // name equals the base class's, whatever it reads.
    EXPECT_EQ(s.gib_spartenname(), CBasisAWInterface().gib_spartenname());
}

TEST(CZevavAWInterface, AktivierenSetztImmerDieselbeInstanz)
{
    // The active interface is program-wide state, kept here and put back at the end so that later
    // tests find it unchanged.
    CBasisAWInterface* vorher = gib_aw_interface();
    aktiviere_zevav_auswertung();
    CZevavAWInterface* erste = gib_zevav_aw_interface();
    ASSERT_NE(erste, nullptr);
    EXPECT_EQ(gib_aw_interface(), erste);
    EXPECT_EQ(gib_auswertungsstart(), erste);
    // Clearing the interface forces the second activation to set it again; the same pointer then
    // shows that the instance is reused.
    setze_aw_interface(nullptr);
    aktiviere_zevav_auswertung();
    EXPECT_EQ(gib_aw_interface(), erste);
    setze_aw_interface(vorher);
}

}  // namespace
