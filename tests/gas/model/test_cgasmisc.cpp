// Texts and codes of the gas sector and the switchable check classes.
#include "gas/model/cgasmisc.h"
#include "gas/model/registrierung_gas.h"

#include "foundation/steuer/cqstringsteuer.h"

#include <gtest/gtest.h>

namespace {

TEST(GasMisc, DruckstufenTexteUndKennwerte)
{
    struct SFall {
        int code;
        const char* text;
        const char* mit_bar;
        const char* kz;
    };
    // 99999999 stands for a stage that is not set and gives empty texts, while 7 is a code outside
    // the table: it shows "?pn?" but has no code text.
    const SFall faelle[] = {
        {0, "<= 0.025", "<= 0.025 bar", "0"}, {5, "gr. 16", "gr. 16 bar", "5"}, {9, "<= 5", "<= 5 bar", "9"},
        {12, "MD", "MD", "12"},               {99, "Alle", "Alle", "99"},       {99999999, "", "", ""},
        {7, "?pn?", "?pn?", ""},
    };
    for (const SFall& f : faelle) {
        EXPECT_EQ(CGasmisc::gib_druckstufe_text(f.code), QString(f.text)) << f.code;
        // The unit goes only onto the numeric ranges: 5 turns into "gr. 16 bar", but "MD", "Alle"
        // and the fallback stay as they are.
        EXPECT_EQ(CGasmisc::gib_druckstufe_text(f.code, true), QString::fromUtf8(f.mit_bar)) << f.code;
        EXPECT_EQ(CGasmisc::gib_kz_druckstufe(f.code), QString(f.kz)) << f.code;
    }
    EXPECT_EQ(CGasmisc::gib_druckstufe_text(99, false, true), QString());
    EXPECT_EQ(CGasmisc::gib_druckstufe_aus_kz(CQString("13")), 13);
    EXPECT_EQ(CGasmisc::gib_druckstufe_aus_kz(CQString("6")), 99999999);
    // The code text must match exactly, so "05" is not read as 5 and ends as not set, just like
    // the unknown "6".
    EXPECT_EQ(CGasmisc::gib_druckstufe_aus_kz(CQString("05")), 99999999);
    EXPECT_EQ(CGasmisc::gib_formular_startjahr(CQString("DVGW G 410 (A)")), 2011);
    EXPECT_EQ(CGasmisc::gib_erfassungsschema_text(1), QString("Gas Schema B"));
    EXPECT_EQ(CGasmisc::gib_erfassungsschema_text(99999999u), QString("keine Angabe"));
}

class GasPlausiKlassen : public ::testing::Test {
protected:
    // The class list is one setting shared by the whole process, so its value is kept here and put
    // back in TearDown; otherwise the classes switched by one test would still be active in the
    // next.
    void SetUp() override { falt = gib_sv_gas_plausi_classes().gib_qwert(); }
    void TearDown() override { gib_sv_gas_plausi_classes().setze_qwert(falt); }
    static QString wert() { return gib_sv_gas_plausi_classes().gib_qwert(); }
    CQString falt;
};

TEST_F(GasPlausiKlassen, EinUndAusschalten)
{
    gib_sv_gas_plausi_classes().setze_qwert(CQString("0"));
    setze_plausi_klasse(1, true);
    EXPECT_EQ(wert(), QString("0;1"));
    setze_plausi_klasse(4, true);
    EXPECT_EQ(wert(), QString("0;1;4"));
    setze_plausi_klasse(1, false);
    // Removing rebuilds the list with a separator behind each entry, so "0;1;4" becomes "0;4;",
    // while appending adds none at the end.
    EXPECT_EQ(wert(), QString("0;4;"));
    EXPECT_TRUE(ist_plausi_klasse_aktiv(4));
    EXPECT_FALSE(ist_plausi_klasse_aktiv(1));
    // Class 0 cannot be switched off: the setting keeps its exact text.
    setze_plausi_klasse(0, false);
    EXPECT_EQ(wert(), QString("0;4;"));
}

TEST_F(GasPlausiKlassen, KlasseNullKommtNichtZurueck)
{
    // Reading skips the non-number "x", the second 1 and the empty end, which leaves {1}.
    gib_sv_gas_plausi_classes().setze_qwert(CQString("1;x;1;"));
    EXPECT_EQ(gib_plausi_klassen(), std::vector<int>{1});
    // Nor can class 0 be switched on once it is missing; the setting is not even tidied up, so "x"
    // and the duplicate remain.
    setze_plausi_klasse(0, true);
    EXPECT_EQ(wert(), QString("1;x;1;"));
    EXPECT_FALSE(ist_plausi_klasse_aktiv(0));
}

}  // namespace
