/*
 * Checks the global language code, the conversion between CQString and UTF-8 std::string, and the
 * replacement of #-shorthands by umlauts.
 */
#include "foundation/steuer/cqstring.h"
#include "foundation/steuer/sprachcode.h"

#include <gtest/gtest.h>

TEST(Sprachcode, VorgabeDeUndSetzen)
{
    EXPECT_EQ(gib_sprache(), QString("de"));
    setze_sprache(CQString("fr"));
    EXPECT_EQ(gib_sprache(), QString("fr"));
    // The setting outlives this test, so "de" has to be put back for whatever runs later in the
    // process.
    setze_sprache(CQString("de"));
    EXPECT_EQ(gib_sprache(), QString("de"));
}

TEST(Sprachcode, UmwandlungHinUndZurueck)
{
    const CQString texte[] = {CQString(""), CQString("abc"), CQString(u8"Größe ß €"),
                              CQString(QString::fromUtf8(u8"Ελληνικά 漢字 \U0001F600"))};
    for (const CQString& t : texte) {
        const std::string s = wandle_zu_std_string(t);
        EXPECT_EQ(QString::fromUtf8(s.c_str()), t);
        EXPECT_EQ(wandle_zu_cqstring(s), t);
    }
    EXPECT_EQ(wandle_zu_std_string(CQString(u8"ä")), "\xC3\xA4");
}

TEST(Sprachcode, UmlauteAusKuerzeln)
{
    struct Fall { const char* ein; const char* aus; };
    // Shorthands are case-sensitive and unknown ones stay as they are. In "##aee" the first #
    // matches nothing and stays, "#ae" becomes ä and the last e follows.
    const Fall faelle[] = {
        {"M#aerz", u8"März"},
        {"Ergebnisspalten ausw#aehlen", u8"Ergebnisspalten auswählen"},
        {"#Ae#oe#Oe#ue#Ue#ss #EU", u8"ÄöÖüÜß €"},
        {"ohne Kuerzel", "ohne Kuerzel"},
        {"#AE #OE #UE #SS #eu #Ss #x", "#AE #OE #UE #SS #eu #Ss #x"},
        {"##aee", u8"#äe"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(umlaute_aus_kuerzeln(CQString(f.ein)), QString::fromUtf8(f.aus)) << f.ein;
}
