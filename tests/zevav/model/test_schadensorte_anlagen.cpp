// Plant numbers of damage-location codes in both capture schemes, their
// plant types and texts, and the scheme switch without damage module.
#include "zevav/model/cschaden.h"
#include "zevav/model/schadensorte.h"

#include <gtest/gtest.h>

namespace {

// The number returned for a code that the asked scheme does not know.
constexpr int NG = 99999999;

TEST(SchadensorteAnlagen, NummerJeCodeUndSchema)
{
    struct SFall {
        const char* code;
        bool schema_c;
        int nummer;
    };
    // Under scheme C the fourth character does not matter: "013X" and "0131" both give 16, the
    // number of "013". Case does matter, as "4a" gives 17 in the old scheme and "4A" gives
    // nothing. The schemes do not share their codes: "1a" is unknown under scheme C.
    const SFall faelle[] = {
        {"013X", true, 16}, {"0131", true, 16}, {"20Z", true, 67}, {"M05", true, 72}, {"03I", true, NG},
        {"04A", true, 10},  {"T7.", true, 79},  {"1a", true, NG},  {"4a", false, 17}, {"2a", false, 6},
        {"4A", false, NG},  {"1z", false, 45},  {"14", false, 49}, {"", false, NG},   {"", true, NG},
    };
    for (const SFall& f : faelle)
        EXPECT_EQ(gib_anlagennummer(QString::fromLatin1(f.code), f.schema_c), f.nummer) << f.code << f.schema_c;
    // One number can have a code in each scheme, so the way back needs the scheme too: 16 is "013"
    // or "4g". Number 67 has a code only under scheme C and gives an empty string otherwise.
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
    // Numbers 11 and 1 have a type only in the old scheme, while 58 is an overhead line in both.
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

TEST(SchadensorteAnlagen, StationsartJeSchema)
{
    struct SFall {
        const char* code;
        bool schema_c;
        bool art5;
        bool art1;
    };
    // The last digit alone does not decide: "205" is of kind 5 and "035" is not, "201" is of kind
    // 1 and "0151" is not. No code is of both kinds.
    const SFall faelle[] = {
        {"M05", true, true, false}, {"205", true, true, false}, {"201", true, false, true}, {"K31", true, false, true},
        {"20", true, false, false}, {"035", true, false, false}, {"0151", true, false, false}, {"T75", true, true, false},
        {"2a", false, true, false}, {"1d", false, false, true},  {"2d", false, false, true},  {"M05", false, false, false},
        {"2a", true, false, false}, {"", true, false, false},
    };
    for (const SFall& f : faelle) {
        EXPECT_EQ(ist_stationsart_5(QString::fromLatin1(f.code), f.schema_c), f.art5) << f.code << f.schema_c;
        EXPECT_EQ(ist_stationsart_1(QString::fromLatin1(f.code), f.schema_c), f.art1) << f.code << f.schema_c;
    }
}

TEST(SchadensorteAnlagen, EinzelneAnlagennummern)
{
    EXPECT_TRUE(ist_anlage_3a(10));
    EXPECT_FALSE(ist_anlage_3a(11));
    for (int n : {11, 59, 62, 66}) EXPECT_TRUE(ist_anlage_3b(n)) << n;
    // 10, 12, 58 and 67 lie directly beside accepted numbers.
    for (int n : {10, 12, 58, 67, NG}) EXPECT_FALSE(ist_anlage_3b(n)) << n;
    EXPECT_TRUE(ist_anlage_3c(12));
    EXPECT_TRUE(ist_anlage_4d(13));
    EXPECT_TRUE(ist_anlage_4f(15));
    EXPECT_TRUE(ist_anlage_4g(16));
    EXPECT_FALSE(ist_anlage_4g(NG));
}

TEST(SchadensorteAnlagen, LageInDerStation)
{
    // Position in the array plus one is the number, so "1" is 1, "K" is 7 and "9" is 14. "8" is
    // left out because it has no number.
    const char* const codes[] = {"1", "A", "B", "C", "D", "E", "K", "2", "3", "4", "5", "6", "7", "9"};
    for (int n = 1; n <= 14; ++n) {
        EXPECT_EQ(gib_ortnummer(QString::fromLatin1(codes[n - 1])), n);
        EXPECT_EQ(gib_ortcode(n), QString::fromLatin1(codes[n - 1]));
    }
    // "a" fails by case and "11" because the whole string has to match.
    for (const char* code : {"8", "a", "", "11", "."}) EXPECT_EQ(gib_ortnummer(QString::fromLatin1(code)), NG) << code;
    for (int n : {0, 15, NG}) EXPECT_EQ(gib_ortcode(n), QString());
    EXPECT_EQ(gib_ortnummer_text(15), QString("undefiniert"));
    EXPECT_TRUE(ist_ort_1("1"));
    EXPECT_TRUE(ist_ort_A("A"));
    EXPECT_TRUE(ist_ort_B_oder_C("B"));
    EXPECT_TRUE(ist_ort_B_oder_C("C"));
    EXPECT_FALSE(ist_ort_B_oder_C("D"));
    EXPECT_TRUE(ist_ort_K("K"));
    for (const char* code : {"2", "3", "4"}) EXPECT_TRUE(ist_ort_2_bis_4(code)) << code;
    EXPECT_FALSE(ist_ort_2_bis_4("5"));
    EXPECT_TRUE(ist_ort_5("5"));
    EXPECT_TRUE(ist_ort_unbekannt("8"));
    EXPECT_FALSE(ist_ort_unbekannt("9"));
}

// Without a damage module the switch reads its start value, on.
TEST(SchadensorteAnlagen, SchemaSchalterOhneModul)
{
    // The services are shared state reached through a reference, so a copy is kept here and put
    // back at the end. Otherwise later tests would run with the scheme set here.
    const SSchadenssatzDienste alt = gib_schadenssatz_dienste();
    gib_schadenssatz_dienste() = SSchadenssatzDienste();
    EXPECT_TRUE(ist_erfassungsschema_c());
    EXPECT_EQ(gib_anlagennummer(QStringLiteral("013")), 16);
    EXPECT_EQ(gib_anlagennummer(QStringLiteral("4a")), NG);
    EXPECT_TRUE(ist_stationsart_5(QStringLiteral("M05")));
    // The switch asks this function on later calls, so the change takes effect at once: "4a" was
    // unknown above and gives 17 below.
    gib_schadenssatz_dienste().erfassungsschema_c = [] { return false; };
    EXPECT_FALSE(ist_erfassungsschema_c());
    // The operations without a scheme argument follow the switch.
    EXPECT_EQ(gib_anlagennummer(QStringLiteral("4a")), 17);
    EXPECT_EQ(gib_anlagencode(16), QString("4g"));
    EXPECT_TRUE(ist_freileitung(17));
    EXPECT_TRUE(ist_kabelanlage(11));
    EXPECT_TRUE(ist_umspannwerk(1));
    EXPECT_TRUE(ist_netzstation(6));
    EXPECT_EQ(gib_anlagentyp_text(11), QString("Kabelanlage"));
    EXPECT_TRUE(ist_stationsart_5(QStringLiteral("2a")));
    EXPECT_TRUE(ist_stationsart_1(QStringLiteral("1d")));
    // 58 has a plant type in the old scheme but no text of its own.
    EXPECT_EQ(gib_anlagennummer_text(58), QString("undefiniert"));
    // The checks above are all EXPECT, which go on after a failure, so a failed check does not
    // skip this step.
    gib_schadenssatz_dienste() = alt;
}

}  // namespace
