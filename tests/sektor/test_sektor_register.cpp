#include "sektor/csektordatensatz.h"
#include "sektor/sektor_plausiklassen.h"
#include "sektor/sektor_regeln.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(SektorTextmaske, MaskedTextsRoundTripAndCannotSplit)
{
    const QString marke = QStringLiteral("ZEL-EOB");
    const QString trenner = QStringLiteral("\n<ZEL-EOB>\n");
    const struct {
        const char* klar;
        const char* maskiert;
    } faelle[] = {{"ohne", "ohne"},
                  {"<ZEL-EOB>", "<ZEL-EOB\\>"},
                  {"a\n<zel-eob>\nb", "a\n<zel-eob\\>\nb"},
                  {"<ZEL-EOB\\>", "<ZEL-EOB\\\\>"},
                  {"<ZEL-EOB><ZEL-EOB>", "<ZEL-EOB\\><ZEL-EOB\\>"},
                  {"<ZEL-EOB", "<ZEL-EOB"},
                  {"\\<ZEL>", "\\<ZEL>"}};
    for (const auto& f : faelle) {
        const CQString maskiert = maskiere_textblock(CQString(f.klar), marke);
        EXPECT_EQ(maskiert, QString::fromUtf8(f.maskiert)) << f.klar;
        EXPECT_FALSE(maskiert.contains(trenner, Qt::CaseInsensitive)) << f.klar;
        EXPECT_EQ(demaskiere_textblock(maskiert, marke), QString::fromUtf8(f.klar)) << f.klar;
    }
    // A plain mark is no escaped one: unmasking leaves it.
    EXPECT_EQ(demaskiere_textblock(CQString("<ZEL-EOB>"), marke), QStringLiteral("<ZEL-EOB>"));
}

TEST(SektorEndnummer, NextFreeNumberSkipsTakenOnes)
{
    const std::set<QString> belegt = {QStringLiteral("00002"), QStringLiteral("00003")};
    const auto frei = [&](const CQString& n) { return !belegt.count(n); };
    EXPECT_EQ(gib_naechste_freie_nummer(CQString(), frei), QStringLiteral("00001"));
    EXPECT_EQ(gib_naechste_freie_nummer(CQString("00001"), frei), QStringLiteral("00004"));
    // The start itself is never the answer, even when free.
    EXPECT_EQ(gib_naechste_freie_nummer(CQString("00005"), frei), QStringLiteral("00006"));
    EXPECT_EQ(gib_naechste_freie_nummer(CQString("N9"), frei), QString());
    EXPECT_EQ(gib_naechste_freie_nummer(CQString("N"), frei), QString());
}

TEST(SektorPlausiklassen, ClassZeroFirstThenEachNumberOnce)
{
    const struct {
        const char* text;
        std::vector<int> klassen;
    } faelle[] = {{"", {0}}, {";", {0}}, {"1;x;1;;2", {0, 1, 2}}, {"3;0", {0, 3}}, {"2;2", {0, 2}}, {"1.5;7", {0, 7}}};
    for (const auto& f : faelle)
        EXPECT_EQ(gib_plausiklassen_aus_text(QString::fromUtf8(f.text)), f.klassen) << f.text;
}

TEST(SektorRegeln, RuleTextWithNumberAndMark)
{
    const CRegeltabelle regeln = {{QStringLiteral("M01"), QStringLiteral("Text")}};
    bool gefunden = false;
    EXPECT_EQ(gib_sektor_regeltext(regeln, CQString("M01"), true, true, gefunden), QStringLiteral("M01 : Text\\n\\n"));
    EXPECT_TRUE(gefunden);
    EXPECT_EQ(gib_sektor_regeltext(regeln, CQString("M01"), false, false, gefunden), QStringLiteral("Text"));
    EXPECT_EQ(gib_sektor_regeltext(regeln, CQString("M02"), true, false, gefunden), QStringLiteral("M02 : "));
    EXPECT_FALSE(gefunden);
    EXPECT_EQ(gib_sektor_regeltext({}, CQString("M02"), false, false, gefunden), QString());
}

}  // namespace
