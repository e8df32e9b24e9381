// Plant numbers of damage-location codes in both capture schemes, their
// plant types and texts, and the scheme switch without damage module.
#include "zevav/model/cschaden.h"
#include "zevav/model/schadensorte.h"

#include <gtest/gtest.h>

namespace {

constexpr int NG = 99999999;

TEST(SchadensorteAnlagen, NummerJeCodeUndSchema)
{
    struct SFall {
        const char* code;
        bool schema_c;
        int nummer;
    };
    const SFall faelle[] = {
        {"013X", true, 16}, {"0131", true, 16}, {"20Z", true, 67}, {"M05", true, 72}, {"03I", true, NG},
        {"04A", true, 10},  {"T7.", true, 79},  {"1a", true, NG},  {"4a", false, 17}, {"2a", false, 6},
        {"4A", false, NG},  {"1z", false, 45},  {"14", false, 49}, {"", false, NG},   {"", true, NG},
    };
    for (const SFall& f : faelle)
        EXPECT_EQ(gib_anlagennummer(QString::fromLatin1(f.code), f.schema_c), f.nummer) << f.code << f.schema_c;
    EXPECT_EQ(gib_anlagencode(16, true), QString("013"));
    EXPECT_EQ(gib_anlagencode(16, false), QString("4g"));
    EXPECT_EQ(gib_anlagencode(67, true), QString("20."));
    EXPECT_EQ(gib_anlagencode(67, false), QString());
    EXPECT_EQ(gib_anlagencode(NG, true), QString());
}

TEST(SchadensorteAnlagen, AnlagentypJeSchema)
{
    struct SFall {
        int nummer;
        bool schema_c;
        const char* text;
    };
    const SFall faelle[] = {
        {11, false, "Kabelanlage"}, {11, true, "undefiniert"},   {58, false, "Freileitung"},
        {58, true, "Freileitung"},  {NG, true, "undefiniert"},   {1, false, "Umspannwerk/Schaltstation"},
        {1, true, "undefiniert"},   {70, true, "Umspannwerk/Schaltstation"}, {75, true, "Netzstation"},
        {53, false, "Netzstation"}, {62, true, "Kabelanlage"},
    };
    for (const SFall& f : faelle)
        EXPECT_EQ(gib_anlagentyp_text(f.nummer, f.schema_c), QString::fromUtf8(f.text)) << f.nummer << f.schema_c;
    EXPECT_EQ(gib_anlagennummer_text(17, true), QString("undefiniert"));
}

// Without a damage module the switch reads its start value, on.
TEST(SchadensorteAnlagen, SchemaSchalterOhneModul)
{
    const SSchadenssatzDienste alt = gib_schadenssatz_dienste();
    gib_schadenssatz_dienste() = SSchadenssatzDienste();
    EXPECT_TRUE(ist_erfassungsschema_c());
    gib_schadenssatz_dienste().erfassungsschema_c = [] { return false; };
    EXPECT_FALSE(ist_erfassungsschema_c());
    gib_schadenssatz_dienste() = alt;
}

}  // namespace
