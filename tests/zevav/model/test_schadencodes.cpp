/*
 * Checks the two-way mapping between damage code strings and the numbers 0 to 178, and the sorting
 * of those numbers into three groups. The overloads of gib_vdn_schaeden are played against each
 * other first, then given input outside the list. The group test builds its expected lists from
 * the codes themselves and repeats the work per customer version, so kunde has to run before the
 * group functions are asked.
 */
#include "tests/zevav/model/codes_testhilfe.h"
#include "tests/zevav/model/infobasis_testhilfe.h"
#include "tests/zevav/model/verfeinerung_testhilfe.h"
#include "zevav/model/schadencodes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using infobasis_test::Sammler;

constexpr int NG = 99999999;

class Schadencodes : public verfeinerung_test::SitzungsTest {};

TEST_F(Schadencodes, BeideRichtungenSindZueinanderInvers)
{
    // Going from number to code and back also proves that no two numbers share a code, since a
    // shared one could lead back to only one of them.
    for (int i = 0; i <= 178; ++i) {
        const std::string code = gib_vdn_schaeden(i);
        EXPECT_EQ(gib_vdn_schaeden(code), i) << code;
    }
    const std::vector<std::pair<const char*, int>> faelle = {
        {"000", 0}, {"285", 57}, {"286", 58}, {"301a", 60}, {"366", 98}, {"367", 99}, {"919", 178}};
    for (const auto& f : faelle) {
        EXPECT_EQ(gib_vdn_schaeden(std::string(f.first)), f.second) << f.first;
        EXPECT_EQ(gib_vdn_schaeden(f.second), f.first) << f.second;
    }
    EXPECT_EQ(gib_vdn_schaeden(NG), "  ");
}

TEST_F(Schadencodes, UnbekannterCodeWirdGewarntUndIstNichtGesetzt)
{
    // Codes match whole and exactly: "301A" differs from "301a" by case alone, and " 000" is not
    // trimmed.
    for (const char* code : {"301A", "", "  ", "30", "0000", " 000"}) {
        Sammler log;
        EXPECT_EQ(gib_vdn_schaeden(std::string(code)), NG) << code;
        EXPECT_EQ(log.zaehle(QString::fromLatin1(code) + QStringLiteral(" ist unzulassige Kennung bei Schaeden")), 1)
            << code;
    }
}

TEST_F(Schadencodes, NummerAusserhalbDerListeIstEinProgrammfehler)
{
    // 99999998 and 100000000 enclose 99999999, which is accepted and gives two blanks.
    for (int i : {179, -1, 99999998, 100000000})
        EXPECT_EQ(codes_test::fehler([i] { gib_vdn_schaeden(i); }), codes_test::programmfehler("gib_vdn_schaeden"))
            << i;
}

// The groups follow the first character of the code; customer version 1
// moves "366" and "367" from group 3 to group 4-9.
TEST_F(Schadencodes, GruppenNachErstemZeichen)
{
    for (unsigned version : {1u, 2u}) {
        kunde(version);
        std::vector<int> g02, g3, g49;
        for (int i = 0; i <= 178; ++i) {
            const char z = gib_vdn_schaeden(i)[0];
            // 98 and 99 are the numbers of "366" and "367".
            const bool sonder = version == 1 && (i == 98 || i == 99);
            if (z <= '2')
                g02.push_back(i);
            else if (z == '3' && !sonder)
                g3.push_back(i);
            else
                g49.push_back(i);
        }
        codes_test::pruefe_gruppen({{"0-2", &ist_schaden_gruppe_0_2, g02},
                                    {"3", &ist_schaden_gruppe_3, g3},
                                    {"4-9", &ist_schaden_gruppe_4_9, g49}},
                                   0, 178);
    }
    kunde(1);
    EXPECT_TRUE(ist_schaden_gruppe_4_9(98));
    EXPECT_FALSE(ist_schaden_gruppe_3(98));
    kunde(2);
    EXPECT_FALSE(ist_schaden_gruppe_4_9(98));
    EXPECT_TRUE(ist_schaden_gruppe_3(98));
}

}  // namespace
