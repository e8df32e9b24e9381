// BNetzA cause categories: abbreviation, code and text.
#include "zevav/model/bna_kategorien.h"

#include <gtest/gtest.h>

// The lookup is checked both ways for the codes 800 to 806: code to abbreviation, then
// abbreviation back to code and on to the text.
TEST(BnaKategorien, KuerzelCodeUndText)
{
    struct Fall {
        unsigned code;
        const char* kuerzel;
        const char* text;
    };
    const Fall faelle[] = {{800, "AE", "Atmosphärische Einwirkung"},
                           {801, "ED", "Einwirkung Dritter"},
                           {802, "ZBN", "Zuständigkeitsbereich des Netzbetreibers"},
                           {803, "RWS", "Rückwirkstörung"},
                           {804, "HG", "Höhere Gewalt"},
                           {805, "ZW", "Zählerwechsel"},
                           {806, "S", "Sonstiges"}};
    for (const Fall& f : faelle) {
        EXPECT_EQ(gib_bna_kategorie_kuerzel(f.code), QString::fromLatin1(f.kuerzel)) << f.code;
        EXPECT_EQ(gib_bna_kategorie_code(CQString(f.kuerzel)), f.code) << f.kuerzel;
        EXPECT_EQ(gib_bna_kategorie_text(CQString(f.kuerzel)), QString::fromUtf8(f.text)) << f.kuerzel;
    }
    // 799 and 807 lie just outside the range. An unknown code yields the name NichtGesetzt instead
    // of an error.
    for (unsigned code : {0u, 799u, 807u, 99999999u})
        EXPECT_EQ(gib_bna_kategorie_kuerzel(code), QStringLiteral("NichtGesetzt")) << code;
    // The abbreviation must match exactly: "ae" fails on case, "AE " on the trailing blank, and
    // NichtGesetzt is no abbreviation itself.
    for (const char* text : {"", "ae", "NichtGesetzt", "AE "}) {
        EXPECT_EQ(gib_bna_kategorie_code(CQString(text)), 99999999u) << text;
        EXPECT_EQ(gib_bna_kategorie_text(CQString(text)), QStringLiteral("NichtGesetzt")) << text;
    }
}
