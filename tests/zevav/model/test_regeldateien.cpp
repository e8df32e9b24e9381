// The rule files installed with the program: every rule code that a check
// can fire has its text in the file of the rule set the check asks, with
// the placeholders the check fills.
#include "tests/support/testhilfen.h"
#include "zevav/model/cstoerungen.h"
#include "zevav/model/netzregeln.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>

#include <map>
#include <string>
#include <vector>

namespace {

// "code" or "code:n": the check fills %1 to %n.
using CCodes = std::vector<std::string>;

CQString support(const char* name) { return CQString(QString::fromStdString(orvesta::test::quellpfad(std::string("support/") + name))); }

// Appends von to bis, both included and without leading zeros, to the list passed in. Calls can be
// nested to chain ranges, the innermost coming first: nummern(55, 57, nummern(47, 53, b)) gives b,
// then 47 to 53, then 55 to 57.
CCodes nummern(int von, int bis, CCodes codes = {})
{
    for (int i = von; i <= bis; ++i) codes.push_back(std::to_string(i));
    return codes;
}

// Takes the first list by value, so the shared constant lists stay unchanged when they are
// combined for several rule kinds. Duplicates are kept; they only cause a code to be checked
// twice.
CCodes plus(CCodes a, const CCodes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The codes of the network rule sets, by rule kind (kind 4 reads table B).
std::map<int, CCodes> netzcodes()
{
    // Numbers left out, such as 14, 18 and 19, are not expected in the file. The test does not
    // object if the file holds them anyway.
    const CCodes a = plus(nummern(1, 13), {"15", "16", "17", "20", "21", "211", "22", "221", "23", "24", "25", "26",
                                           "27", "28", "29", "30", "32", "33", "34", "37", "38"});
    // Starts with 1 and 3 to 45, without 2; the next two statements extend the same list. In the
    // last one the inner calls build 201, TYVOK01, 210 to 213 and 106 to 111, which follow after
    // 67 to 104.
    CCodes b = plus(nummern(1, 1), nummern(3, 45));
    b = plus(nummern(55, 57, nummern(47, 53, b)), {"62", "64", "65"});
    b = plus(nummern(67, 104, b), nummern(106, 111, nummern(210, 213, {"201", "TYVOK01"})));
    // The number after the colon is the count of values the check passes. Too low a number would
    // let a text lose a placeholder unnoticed, so it has to follow the check when that changes.
    const CCodes statistik = {"Stat01:2", "Stat13:4", "Stat14:6", "Stat22:6"};
    const CCodes statistik_b = {"Stat03:4", "Stat12:6", "Stat16:4", "Stat17:5", "Stat18:4", "Stat19:4", "Stat20:4"};
    const CCodes zuv = {"ZUV01", "ZUV02", "ZUV03", "ZUV04", "ZUV05"};
    // Austrian statistics of an operator's year, in table B.
    const CCodes oe_statistik = {"Stat07:1", "Stat08:1", "Stat09:1", "Stat10:4", "Stat14:2", "Stat15:1", "Stat21:4"};
    const CCodes n = {"N2", "N5", "N6", "N7", "N8", "N9", "N10", "N11", "N12:2", "N13", "N14", "N15", "31"};
    // Kinds 0 and 2 build on list a, kinds 1 and 3 on list b. Kind 4 is missing on purpose in this
    // map; the test adds it as a copy of kind 1.
    return {
        {0, plus(plus(a, statistik), {"Stat02:1"})},
        {1, plus(plus(plus(plus(b, statistik), statistik_b), zuv), plus(oe_statistik, {"Stat02:1", "Stat23:4"}))},
        {2, plus(plus(a, statistik), n)},
        {3, plus(plus(plus(b, statistik), statistik_b), zuv)},
    };
}

// Every code here takes exactly one value. The list is joined in front of the other codes of rule
// set A.
const CCodes STUFE_1 = {"R20:1", "R60:1", "R21:1", "S01:1", "R83:1", "R22:1", "R84:1", "R23:1", "R28:1", "R63:1",
                        "R29:1", "R63A:1", "R24:1", "R61:1", "R85:1", "R25:1", "R62:1", "R86:1", "R24A:1", "R25A:1",
                        "R30:1", "R31:1", "R53:1", "R54:1", "R77:1", "R78:1"};

// The codes of the fault rule sets, by rule kind.
std::map<int, CCodes> stoerungscodes()
{
    const CCodes a = plus(
        STUFE_1,
        {"KZ01:1", "R16", "R17", "R18", "R26", "R45", "R45B", "R47A", "R47B", "R45A", "R47", "R42", "S00", "R65B",
         "R65A", "R65", "R70A", "R70", "R67", "R73", "R96", "ZEL96", "R97", "R98", "R99", "R100", "R101", "R12:1",
         "KZ14:1", "R43:1", "R44:1", "R46B", "R46", "R48", "R48B", "R48A", "R49", "R50", "R51", "R52", "R12A", "R71",
         "R72", "R102", "R74", "H00", "BNA01:1", "BNA02:1", "BNA03:1", "BNA04:1", "BNA05", "S11", "S07:1", "S08",
         "S09", "RS1:1", "RS2:1", "RS3:1", "RS8:1", "RS4:1", "RS9:1", "RS10:1", "RS20", "RS21", "Stat03:7",
         "Stat04:7", "Stat05:6", "Stat07:6", "Stat08:6", "Stat11:4"});
    // Not const, unlike a, because the loops below append the codes that share a pattern. The same
    // code can differ between the sets: R25 needs %1 in set A and no placeholder here, so the
    // lists must stay separate.
    CCodes b = {"KZ01:1", "KZ02:1", "KZ03:1", "KZ04:1", "R16", "R25", "R26", "R27", "R28", "R30", "R29", "R113",
                "R117", "RZ32", "RZ33", "RZ34", "RZ35", "RZ36", "RZ37", "RZ38", "RZ40", "RZ43", "RZ44", "R178",
                "ZEL178", "R179", "R180", "R181", "R182", "R183", "R184", "RZ47", "RZ48", "I155", "I157", "RZ51",
                "RK51", "RZ52", "R131", "R82", "R84", "H00", "S11", "R37", "R38", "R39", "R02", "R21", "R96", "R93",
                "R93A", "R94", "R112A", "R112", "R98", "TYVOK93", "R99", "R100", "R101", "R104", "R105", "R107",
                "R107B", "B107", "R108", "B108", "R111A", "R111", "R116", "R147B", "R147", "R129B", "R129A", "R129",
                "I141", "S04", "R154", "R156", "R157", "R155", "R103", "R103B", "B103", "R145", "R146", "RZ42",
                "R60A", "R61A", "R62", "R63", "R64", "R65", "R66", "R67", "I143", "R68", "R185", "R187", "R68A",
                "I142", "R186", "R188", "R69", "R69A", "R80", "R95", "R97", "R102", "R189", "R70", "R71", "R70A",
                "R71A", "R72", "R73", "R74A", "R74B", "R74", "TYVOK01", "TYVOK02", "TYVOK03", "TYVOK04", "TYVOK05",
                "R75", "R76", "R77", "R78A", "R78B", "R78", "R79", "R114", "R115", "B115", "I128", "TYVOK85:1",
                "TYVOK87:1", "R118:1", "R130:1", "R81:1", "R83:1", "R109:1", "R110:1", "S00:1", "S01:1", "R152:1",
                "R153:1", "R54:1", "R55:1", "R40:1", "R41:1", "R42:1", "R43:1", "R44:1", "R47:1", "R19:1", "KZ13:1",
                "KZ14:1", "R32:1", "R46:1", "R48:1", "R49:1", "R50:1", "R51:1", "R52:1", "RS2:1", "RS3:1", "RS8:1",
                "RS14", "RS15", "RS16", "RS17", "RS19", "RS5", "RS6", "RS7", "RS11", "RS12", "RS13", "Stat01:7",
                "Stat02:7", "Stat05:6", "Stat06:4", "Stat07:3", "Stat08:6", "Stat09:5", "Stat12:3", "Stat13:3",
                "Stat14:4", "Stat16:4", "Stat17:5"};
    // The suffix is added in the loop, so these codes are listed bare although each of them needs
    // %1 and %2.
    for (const char* c : {"R33", "R125", "R33A", "R34", "R126", "R34A", "R35", "R127", "R35A", "R36", "R128", "R36A",
                          "I154", "I156", "R56", "R57", "R58", "R59", "I145"})
        b.push_back(std::string(c) + ":2");
    // The interruption-kind groups: types 0, 1, 2, 4 and before 2006.
    for (const char* c : {"R85", "R133", "R166", "I150", "R85A", "R87", "R135", "R168", "I152", "R87A", "R89", "R137",
                          "R170", "I146", "R89A", "R91", "R139", "R172", "I148", "R91A"})
        b.push_back(std::string(c) + ":2");
    // Counterparts of the group above that take no value. They are appended without a colon, which
    // teile() reads as zero placeholders.
    for (const char* c : {"R86", "R134", "R167", "I151", "R86A", "R88", "R136", "R169", "I153", "R88A", "R90", "R138",
                          "R171", "I147", "R90A", "R92", "R92B", "R173", "I149", "R92A"})
        b.push_back(c);
    // One-digit numbers are padded to two: 9 becomes KU_VADRO_09 and 10 becomes KU_VADRO_10. The
    // codes are looked up as text, so an unpadded 9 would be a different code.
    for (int i = 1; i <= 32; ++i)
        b.push_back((i < 10 ? "KU_VADRO_0" : "KU_VADRO_") + std::to_string(i));
    return {
        {E_REGELWERK_A, a},
        {E_REGELWERK_B, b},
        {E_REGELWERK_OA, {"R24M:1", "R25M:1", "R24:1", "R25:1", "R48"}},
        {E_REGELWERK_OB, {"OE1", "OE2", "OE3", "OE4", "OE5", "S01", "S03", "S04", "S05", "RS03", "RS04", "RS05",
                          "RS06", "K01:4", "K02:3", "V01:1"}},
        {E_REGELWERK_I, {"RI01", "RI02", "RI03", "RI04", "RI05", "RI06", "RI07", "RI08", "RI09", "RI10", "RI12",
                         "RI13", "RI14", "RI15"}},
    };
}

// The code and the placeholders %1 to %n the text must hold.
std::pair<std::string, int> teile(const std::string& eintrag)
{
    // "Stat14:6" becomes {"Stat14", 6} and "R16" becomes {"R16", 0}. Whatever follows the colon
    // must be a number, since std::stoi throws otherwise.
    const auto pos = eintrag.find(':');
    if (pos == std::string::npos) return {eintrag, 0};
    return {eintrag.substr(0, pos), std::stoi(eintrag.substr(pos + 1))};
}

// The missing placeholders of the text, "" when it has them all.
std::string fehlende_platzhalter(const QString& text, int n)
{
    // Gathers every gap instead of stopping at the first, so one failure message names them all,
    // for example " %2 %4".
    std::string fehlt;
    // arg() puts the number behind the first percent sign, so 1 gives the pattern "%1(?![0-9])".
    // The look-ahead keeps a text that holds only %10 from counting as one with %1. For n = 0 the
    // loop does not run, and placeholders above n are not examined.
    for (int i = 1; i <= n; ++i)
        if (!QRegularExpression(QStringLiteral("%%1(?![0-9])").arg(i)).match(text).hasMatch()) fehlt += " %" + std::to_string(i);
    return fehlt;
}

// Runs the tests in a temporary directory and clears the program-wide rule tables afterwards. The
// clean-up also happens when an ASSERT has left a test body early, so the next test does not find
// rules of this one.
class Regeldateien : public orvesta::test::ImTempVerzeichnis {
protected:
    ~Regeldateien() override
    {
        loesche_netzregeln();
        CStoerungen::leere();
    }
};

TEST_F(Regeldateien, JedeNetzregelHatIhrenText)
{
    // Two file pairs are loaded, the second with the flag set to true, and both are needed:
    // together they supply the tables for all the rule kinds walked through below.
    importiere_netzregel(support("vdn_regelwerk_netzdaten_a.inf"), support("vdn_regelwerk_netzdaten_b.inf"), false);
    importiere_netzregel(support("xuev_regelwerk_netzdaten_a.inf"), support("xuev_regelwerk_netzdaten_b.inf"), true);
    // A copy that can be changed, because kind 4 still has to be added. It reads table B and is
    // therefore tested with the codes of kind 1.
    auto tabelle = netzcodes();
    tabelle[4] = tabelle[1];
    for (const auto& [art, codes] : tabelle)
        for (const std::string& eintrag : codes) {
            const auto [code, n] = teile(eintrag);
            // An ASSERT, so the first code without an entry ends the test; the checks after it are
            // meaningful only for a code that exists.
            ASSERT_TRUE(ist_netzregel_vorhanden(art, CQString(QString::fromStdString(code)))) << art << " " << code;
            const QString text = gib_netzregel(art, CQString(QString::fromStdString(code)));
            // The length limit grows with the code, so a text that merely repeats it does not
            // pass. For Stat14 the text must have more than 6 + 12 = 18 characters.
            EXPECT_GT(text.size(), static_cast<int>(code.size()) + 12) << art << " " << code;
            EXPECT_EQ(fehlende_platzhalter(text, n), "") << art << " " << code << ": " << text.toStdString();
        }
}

TEST_F(Regeldateien, JedeStoerungsregelHatIhrenText)
{
    CStoerungen::importiere_regeln(support("vdn_regelwerk_stoerdaten_a.inf"), support("vdn_regelwerk_stoerdaten_b.inf"),
                                   support("vdn_regelwerk_stoerdaten_i.inf"), false);
    // The third file is the same in both calls; only the first two and the flag differ.
    CStoerungen::importiere_regeln(support("xuev_regelwerk_stoerdaten_a.inf"), support("xuev_regelwerk_stoerdaten_b.inf"),
                                   support("vdn_regelwerk_stoerdaten_i.inf"), true);
    // The map is a temporary, but the range-based loop keeps it alive until the end. References to
    // its entries are therefore valid inside the body.
    for (const auto& [art, codes] : stoerungscodes())
        for (const std::string& eintrag : codes) {
            const auto [code, n] = teile(eintrag);
            const QString text = CStoerungen::gib_regel(art, CQString(QString::fromStdString(code)), false, false);
            // No separate test for existence is made here, so the length has to expose an absent
            // text. As an EXPECT it lets the loop go on, and one run reports every code that
            // fails.
            EXPECT_GT(text.size(), 12) << art << " " << code;
            EXPECT_EQ(fehlende_platzhalter(text, n), "") << art << " " << code << ": " << text.toStdString();
        }
}

}  // namespace
