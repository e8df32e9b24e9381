/*
 * Checks that the option starts out true, that setter and getter agree, and that a changed value
 * makes the control variable behind it differ from its default.
 */
#include "foundation/einstellungen/einstellungsoptionen.h"

#include "foundation/steuer/cvariablebasis.h"

#include <gtest/gtest.h>

TEST(Einstellungsoptionen, AutoVuEndeSettingUndKopie)
{
    EXPECT_TRUE(ist_auto_vu_ende());
    setze_auto_vu_ende(false);
    EXPECT_FALSE(ist_auto_vu_ende());
    CVariableBasis* v = CVariableBasis::gib_steuervariable("/Orvesta/Auto_VUEnde");
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->ungleich_defaultwert());
    setze_auto_vu_ende(true);
    EXPECT_TRUE(ist_auto_vu_ende());
    v->setze_auf_defaultwert();
}
