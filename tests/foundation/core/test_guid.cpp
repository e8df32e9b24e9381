/*
 * Checks the GUID generator and the text forms of a GUID record. One test tries the ready-made
 * identifier form, one a record with fixed fields, and one a fresh record whose two texts must
 * hold the same digits.
 */
#include "foundation/core/guid.h"

#include <gtest/gtest.h>

#include <cctype>

namespace {

TEST(Guid, BezeichnerformIstEindeutigUndGross)
{
    const std::string a = erzeuge_guid();
    const std::string b = erzeuge_guid();
    EXPECT_NE(a, b);
    for (const std::string& t : {a, b}) {
        // One underscore, 32 digits and 4 dashes make 37. The underscore moves the dashes from 8,
        // 13, 18 and 23 to 9, 14, 19 and 24.
        ASSERT_EQ(t.size(), 37u) << t;
        EXPECT_EQ(t[0], '_');
        for (size_t i = 1; i < t.size(); ++i) {
            if (i == 9 || i == 14 || i == 19 || i == 24)
                EXPECT_EQ(t[i], '-') << t;
            else
                EXPECT_TRUE(std::isxdigit(static_cast<unsigned char>(t[i])) &&
                            !std::islower(static_cast<unsigned char>(t[i])))
                    << t;
        }
    }
}

TEST(Guid, TextformenEinesBekanntenDatensatzes)
{
    GUID g;
    g.Data1 = 0x0123ABCDu;
    g.Data2 = 0x4E5Fu;
    g.Data3 = 0x0A1Bu;
    // Bytes below 0x10 must keep their leading zero: 0x09 prints as 09.
    const unsigned char d4[8] = {0x00, 0xFF, 0x10, 0x2C, 0x3D, 0x4E, 0x5F, 0x09};
    for (int i = 0; i < 8; ++i)
        g.Data4[i] = d4[i];
    EXPECT_EQ(guid_zu_string(g, false), "0123ABCD4E5F0A1B00FF102C3D4E5F09");
    EXPECT_EQ(guid_zu_string(g, true), "0123abcd-4e5f-0a1b-00ff-102c3d4e5f09");
}

TEST(Guid, NeuerDatensatzPasstZuSeinenTexten)
{
    GUID g;
    erzeuge_guid(g);
    const std::string kompakt = guid_zu_string(g, false);
    std::string rpc = guid_zu_string(g, true);
    ASSERT_EQ(rpc.size(), 36u);
    std::string ohne;
    for (char c : rpc)
        if (c != '-')
            ohne += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(ohne, kompakt);
    EXPECT_NE(kompakt, std::string(32, '0'));
}

} // namespace
