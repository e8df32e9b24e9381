/*
 * Writes texts into the shared plausibility setting and checks the class list and the single-class
 * query derived from it, putting the old value back at the end.
 */
#include "fernwaerme/model/fw_plausiklassen.h"

#include "fernwaerme/model/registrierung_fernwaerme.h"

#include "foundation/steuer/cqstring.h"
#include "foundation/steuer/cqstringsteuer.h"

#include <gtest/gtest.h>

namespace {

TEST(FWPlausiklassen, KlassenAusDerEinstellung)
{
    CQStringSteuer& einstellung = gib_sv_fernwaerme_plausi_classes();
    const CQString alt = einstellung.gib_qwert();
    struct Fall {
        const char* text;
        std::vector<int> klassen;
    };
    // Class 0 is in each result and comes first; duplicates, empty parts and non-numbers drop out,
    // so "1;x;1;;2" gives 0, 1, 2. Negative numbers are kept.
    for (const Fall& f : {Fall{"", {0}}, Fall{";;;", {0}}, Fall{"1;x;1;;2", {0, 1, 2}}, Fall{"3;0", {0, 3}},
                          Fall{"2;2", {0, 2}}, Fall{"-1;4", {0, -1, 4}}}) {
        einstellung.setze_qwert(CQString(f.text));
        EXPECT_EQ(gib_fw_plausi_klassen(), f.klassen) << f.text;
        EXPECT_TRUE(ist_fw_plausi_klasse_aktiv(0)) << f.text;
        if (*f.text)
            EXPECT_EQ(einstellung.gib_qwert(), QString::fromUtf8(f.text));
    }
    einstellung.setze_qwert(CQString("1;3"));
    EXPECT_TRUE(ist_fw_plausi_klasse_aktiv(3));
    EXPECT_FALSE(ist_fw_plausi_klasse_aktiv(2));
    einstellung.setze_qwert(alt);
}

}  // namespace
