/*
 * Tests the hex coding of CKrypt in both directions, its handling of characters outside the
 * upper-case alphabet, and its place in the class identification of CObjekt.
 */
#include "foundation/core/hex.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

TEST(HexKodierung, KodierenUndZurueck)
{
    const CKrypt k;
    EXPECT_EQ(k.kodiere_hex("abc"), "616263");
    EXPECT_EQ(k.dekodiere_hex("616263"), "abc");
    EXPECT_EQ(k.kodiere_hex(std::string(1, '\0')), "00");
    EXPECT_EQ(k.kodiere_hex(std::string(1, '\xFF')), "FF");
    EXPECT_EQ(k.kodiere_hex(""), "");
    EXPECT_EQ(k.dekodiere_hex(""), "");

    std::string alle;
    for (int i = 0; i < 256; ++i)
        alle += static_cast<char>(i);
    // The explicit length keeps the zero bytes, which would otherwise end the literal.
    alle += std::string("\0\0x", 3);
    EXPECT_EQ(k.kodiere_hex(alle).size(), 2 * alle.size());
    EXPECT_EQ(k.dekodiere_hex(k.kodiere_hex(alle)), alle);
}

TEST(HexKodierung, FremdeZeichenZaehlenSechzehn)
{
    const CKrypt k;
    // Lower-case digits are not digits of the alphabet.
    EXPECT_EQ(k.dekodiere_hex("ff"), std::string(1, '\x10'));
    // A is 10 and the missing partner counts 16, so the second byte is 176. Likewise "ff" gives 16
    // * 16 + 16 = 272, which wraps to 16.
    const std::string drei = k.dekodiere_hex("41A");
    ASSERT_EQ(drei.size(), 2u);
    EXPECT_EQ(drei[0], 'A');
    EXPECT_EQ(static_cast<unsigned char>(drei[1]), (16 * 10 + 16) % 256);
}

TEST(HexKodierung, KlasseUndAusgabe)
{
    const CKrypt k;
    EXPECT_TRUE(k.ist_typ(CKrypt::klassen_id()));
    EXPECT_TRUE(k.ist_typ(CObjekt::klassen_id()));
    EXPECT_EQ(gib_klassenname(k.gib_klassen_id()), "CKrypt");
    std::ostringstream os;
    k.ausgabe(os);
    EXPECT_EQ(os.str(), "");
}

} // namespace
