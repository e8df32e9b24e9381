/*
 * Pins the fixed tables that turn numbers into codes, names and texts, and the helpers for the
 * number 99999999, which stands for no value. Rights are looked up in both directions and have to
 * come back to the same index. Numbers outside a table must give that table's own fallback text.
 */
#include "foundation/widgets/rechte.h"
#include "foundation/widgets/zeittexte.h"

#include <gtest/gtest.h>

TEST(Rechte, KennungenUndNamen)
{
    const char* kennungen[] = {"R", "S", "N", "W", "G", "A", "D", "F"};
    const char* namen[] = {"read", "stoer", "netze", "write", "grant", "admin", "default", "schutz"};
    // The position in both arrays is the number of the right, so reordering one array alone breaks
    // the pairing.
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(recht_aus_kennung(kennungen[i]), i);
        EXPECT_EQ(recht_aus_name(namen[i]), i);
        EXPECT_EQ(recht_kennung(i).toStdString(), kennungen[i]);
        EXPECT_EQ(recht_name(i).toStdString(), namen[i]);
    }
    // Lookup is case-sensitive and answers 99999999 for no match, not -1.
    EXPECT_EQ(recht_aus_kennung("r"), 99999999);
    EXPECT_EQ(recht_aus_kennung(""), 99999999);
    EXPECT_EQ(recht_aus_name("Read"), 99999999);
    // Only the code is empty for 99999999; the name gives "?" for it, as both do for other numbers
    // out of range.
    EXPECT_EQ(recht_kennung(99999999).toStdString(), "");
    EXPECT_EQ(recht_name(99999999).toStdString(), "?");
    EXPECT_EQ(recht_kennung(8).toStdString(), "?");
    EXPECT_EQ(recht_kennung(-1).toStdString(), "?");
    EXPECT_EQ(recht_name(-1).toStdString(), "?");
}

TEST(Rechte, ProtokollArtUndBasisset)
{
    EXPECT_EQ(protokoll_art_text(0).toStdString(), "Störung neu");
    EXPECT_EQ(protokoll_art_text(13).toStdString(), "Fehler beim Löschen des Netzes");
    EXPECT_EQ(protokoll_art_text(25).toStdString(), "Fehler beim Löschen der Odoierung");
    EXPECT_EQ(protokoll_art_text(26).toStdString(), "Unbekannt");
    EXPECT_EQ(protokoll_art_text(-1).toStdString(), "Unbekannt");

    EXPECT_EQ(basisset_text(0).toStdString(), "SEQ");
    EXPECT_EQ(basisset_text(69).toStdString(), "Monat");
    EXPECT_EQ(basisset_text(70).toStdString(), "Januar");
    EXPECT_EQ(basisset_text(72).toStdString(), "März");
    // Month m sits at 69 + m, so 75 is month 6 and must match the text of gib_monatsname.
    EXPECT_EQ(basisset_text(75).toStdString(), gib_monatsname(6).toStdString());
    EXPECT_EQ(basisset_text(81).toStdString(), "Dezember");
    EXPECT_EQ(basisset_text(138).toStdString(), "Konf. übernehmen");
    EXPECT_EQ(basisset_text(142).toStdString(), "HTML");
    // 37 and 82 lie between used numbers, so the table has gaps and a range check alone is not
    // enough.
    EXPECT_EQ(basisset_text(37).toStdString(), "?baseset?");
    EXPECT_EQ(basisset_text(82).toStdString(), "?baseset?");
}

TEST(Rechte, WertHelfer)
{
    EXPECT_EQ(wert_oder_null(99999999.0), 0.0);
    EXPECT_EQ(wert_oder_null(99999999.4), 0.0);
    EXPECT_EQ(wert_oder_null(12.5), 12.5);
    // 99999998.9 would round to the marker yet stays, so the value must not be rounded to the
    // nearest whole number before the comparison.
    EXPECT_EQ(wert_oder_null(99999998.9), 99999998.9);
    EXPECT_EQ(formatiere_zahl(int64_t(1234567890123)).toStdString(), "1234567890123");
    EXPECT_EQ(formatiere_zahl(int64_t(-5)).toStdString(), "-5");
}
