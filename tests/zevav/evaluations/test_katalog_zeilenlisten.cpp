// Row lists and row positions of the statistics per customer version, and
// the catalogue-made lists of customer version 23.
#include "zevav/evaluations/katalog_zeilenlisten.h"

#include "zevav/evaluations/katalog_zeilentexte.h"
#include "zevav/model/vdncodes.h"

#include "tests/zevav/evaluations/zeilen_testhilfe.h"

#include <set>
#include <string>

using orvesta::test::ZeilenTest;

namespace {

using Zeilen = ZeilenTest;
using Liste = std::vector<int>;

// Converts to std::string so that a list can be compared with plain literals and a mismatch prints
// readable codes.
std::vector<std::string> texte(const std::vector<CQString>& codes)
{
    std::vector<std::string> t;
    for (const CQString& c : codes) t.push_back(c.toStdString());
    return t;
}

}  // namespace

// The comparison covers order as well as content, because two vectors are equal only if each
// element matches in its place. The order is that of the rows, not of the numbers: 20 stands
// between 14 and 15.
TEST_F(Zeilen, AnlassListeNachVersion)
{
    const Liste deutsch{0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 13, 14, 20, 15, 16, 17, 18, 21,
                        22, 19, 60, 26, 33, 34, 35, 59, 41, 42, 43, 44, 84, 54, 55, 57, 58};
    // Same order as the list above, less 54 and 55. Any row added to one list belongs in the other
    // too, unless the flag is meant to drop it.
    const Liste deutsch_ohne{0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 13, 14, 20, 15, 16, 17,
                             18, 21, 22, 19, 60, 26, 33, 34, 35, 59, 41, 42, 43, 44, 84, 57, 58};
    // The German list with three more causes: 11 and 12 after 10, and 23 between 16 and 17.
    const Liste oesterreich{0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 20, 15, 16, 23, 17,
                            18, 21, 22, 19, 60, 26, 33, 34, 35, 59, 41, 42, 43, 44, 84, 54, 55, 57, 58};
    // Version 25 has a list of its own in which 0 comes late. The flag does not shorten it, so 55
    // stays in for both values.
    const Liste kunde25{2, 3, 4, 70, 13, 60, 26, 33, 59, 0, 71, 44, 55, 57};
    struct Fall {
        unsigned kunde;
        bool ohne;
        Liste erwartet;
    };
    const Fall faelle[] = {{1, false, deutsch}, {1, true, deutsch_ohne}, {4, false, oesterreich},
                           {25, false, kunde25}, {25, true, kunde25}};
    for (const Fall& f : faelle) {
        // The list functions take no version argument, so the version must be set before each
        // call.
        setze_infobasis_kundenversion(f.kunde);
        EXPECT_EQ(gib_anlass_zeilen(f.ohne), f.erwartet) << f.kunde << "/" << f.ohne;
    }
}

TEST_F(Zeilen, AnlassPosition)
{
    struct Fall {
        unsigned kunde;
        int code;
        uint32_t position;
    };
    // A position is not simply the index in the list. In version 1 code 13 is the twelfth entry
    // and has position 12, but in version 25 code 0 is the tenth entry and has position 31.
    // Several codes may share a row, as 0 and 66 do. A code without a position gives 99 in version
    // 1, while version 25 gives the number itself for 1 and 1000, and version 4 does so for 54.
    const Fall faelle[] = {
        {1, 0, 1},   {1, 66, 1},   {1, 13, 12},  {1, 20, 14},  {1, 83, 24}, {1, 87, 36}, {1, 11, 99},
        {1, 54, 99}, {1, 55, 99},  {1, 1000, 99}, {23, 57, 32}, {25, 0, 31}, {25, 59, 30}, {25, 71, 40},
        {25, 44, 34}, {25, 1, 1}, {25, 1000, 1000}, {4, 0, 1},   {4, 14, 15}, {4, 15, 17}, {4, 20, 16},
        {4, 23, 19}, {4, 87, 39}, {4, 54, 54}};
    for (const Fall& f : faelle) {
        setze_infobasis_kundenversion(f.kunde);
        EXPECT_EQ(gib_anlass_position(f.code), f.position) << f.kunde << "/" << f.code;
    }
    // In a German version every listed cause except 54 and 55 has a
    // position of its own.
    setze_infobasis_kundenversion(1);
    // insert() reports false in second when the position is already taken, which is how two causes
    // falling on one row are noticed.
    std::set<uint32_t> positionen;
    for (int code : gib_anlass_zeilen(false)) {
        const uint32_t p = gib_anlass_position(code);
        // These two are in the list but have no position. They must stay out of the set, since
        // both would bring the same value.
        if (code == 54 || code == 55)
            EXPECT_EQ(p, KEINE_ZEILENPOSITION);
        else
            EXPECT_TRUE(positionen.insert(p).second) << code;
    }
}

TEST_F(Zeilen, AnlassgruppenNachSpannung)
{
    setze_infobasis_kundenversion(1);
    struct Fall {
        unsigned gruppe;
        bool ohne;
        Liste erwartet;
    };
    // The group decides the middle of the list: 0 and 10 give 41, while 3, 13 and 99999999 give
    // 50, 51 and 52 instead. The flag only cuts 54, 55 and 56 from the end.
    const Fall faelle[] = {
        {0, false, {0, 1, 13, 53, 34, 41, 54, 55, 56}},
        {10, true, {0, 1, 13, 53, 34, 41}},
        {3, false, {0, 1, 13, 53, 34, 50, 51, 52, 54, 55, 56}},
        {13, true, {0, 1, 13, 53, 34, 50, 51, 52}},
        {99999999, true, {0, 1, 13, 53, 34, 50, 51, 52}},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(gib_anlassgruppen_zeilen(f.gruppe, f.ohne), f.erwartet) << f.gruppe;
        // Starting at 0 with a strict comparison also demands that the first position is at least
        // 1 and that no two rows share one.
        uint32_t vorher = 0;
        for (int code : f.erwartet) {
            EXPECT_GT(gib_anlassgruppe_position(code), vorher) << code;
            vorher = gib_anlassgruppe_position(code);
        }
    }
    EXPECT_EQ(gib_anlassgruppe_position(2), KEINE_ZEILENPOSITION);
}

TEST_F(Zeilen, SpannungsebeneZurGruppe)
{
    struct Fall {
        unsigned kunde;
        unsigned gruppe;
        int jahr;
        unsigned ebene;
    };
    // Group 4 is the only one tried with different years: in version 1 it gives 11 for 2006 but 12
    // for 2005 and for year 0. Versions 4, 19 and 23 stay at 12 even for 2010. Group 6 depends on
    // the version, 13 in version 1 and 12 in version 23.
    const Fall faelle[] = {{1, 0, 0, 10},    {1, 10, 0, 10},   {1, 3, 0, 11},    {1, 11, 0, 11},
                           {1, 4, 2006, 11}, {1, 4, 2005, 12}, {19, 4, 2010, 12}, {23, 4, 2010, 12},
                           {4, 4, 2010, 12}, {1, 4, 0, 12},    {1, 5, 0, 12},    {1, 6, 0, 13},
                           {23, 6, 0, 12},   {1, 7, 0, 13},    {1, 13, 0, 13},   {1, 8, 0, 99999999},
                           {1, 99999999, 0, 99999999}};
    for (const Fall& f : faelle) {
        setze_infobasis_kundenversion(f.kunde);
        EXPECT_EQ(gib_spannungsebene_zu_gruppe(f.gruppe, f.jahr), f.ebene) << f.kunde << "/" << f.gruppe << "/" << f.jahr;
    }
}

TEST_F(Zeilen, AuswirkungFehlerartAusfallartAusdauer)
{
    setze_infobasis_kundenversion(1);
    EXPECT_EQ(gib_auswirkung_zeilen(), (Liste{0, 57, 1, 2, 3, 4, 5, 6, 12, 13, 14, 58, 18, 19, 59, 28, 55, 56}));
    setze_infobasis_kundenversion(23);
    // Version 23 has the same rows as version 1 except 6.
    EXPECT_EQ(gib_auswirkung_zeilen(), (Liste{0, 57, 1, 2, 3, 4, 5, 12, 13, 14, 58, 18, 19, 59, 28, 55, 56}));
    EXPECT_EQ(gib_fehlerart_zeilen(), (Liste{17, 18, 7, 8, 9, 19, 10, 11, 12, 13, 20, 14, 15, 16, 21, 22}));
    EXPECT_EQ(gib_ausfallart_zeilen(false), (Liste{0, 1, 2, 3, 4, 5, 6, 10}));
    // Here true lengthens the list by 7, 8 and 9, whereas the flag of the cause lists shortens
    // them. Row 10 stays last in both cases.
    EXPECT_EQ(gib_ausfallart_zeilen(true), (Liste{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(gib_ausdauer_zeilen(), (Liste{1, 2, 3, 4, 5}));

    struct Fall {
        // The three position functions share this signature, so a pointer lets one table serve
        // them all.
        uint32_t (*gib)(const int&);
        int code;
        uint32_t position;
    };
    // These cases still run under version 23. Codes 2 and 7 share position 5, and 3 comes before 2
    // although the list has them the other way round. For the outage kinds the position is the
    // code plus one, 0 to 1 and 10 to 11; -1 and 11 lie outside and give 99.
    const Fall faelle[] = {
        {gib_auswirkung_position, 0, 1},   {gib_auswirkung_position, 3, 4},   {gib_auswirkung_position, 2, 5},
        {gib_auswirkung_position, 7, 5},   {gib_auswirkung_position, 17, 11}, {gib_auswirkung_position, 56, 18},
        {gib_auswirkung_position, 20, 99}, {gib_fehlerart_position, 17, 1},   {gib_fehlerart_position, 16, 13},
        {gib_fehlerart_position, 15, 16},  {gib_fehlerart_position, 0, 99},   {gib_ausfallart_position, 0, 1},
        {gib_ausfallart_position, 10, 11}, {gib_ausfallart_position, 11, 99}, {gib_ausfallart_position, -1, 99},
    };
    for (const Fall& f : faelle) EXPECT_EQ(f.gib(f.code), f.position) << f.code;

    // Every row of the lists has a position and a label.
    setze_infobasis_kundenversion(1);
    for (int c : gib_auswirkung_zeilen()) {
        EXPECT_NE(gib_auswirkung_position(c), KEINE_ZEILENPOSITION) << c;
        EXPECT_NE(gib_auswirkung_zeilentext(c), QStringLiteral("???")) << c;
    }
    for (int c : gib_fehlerart_zeilen()) {
        EXPECT_NE(gib_fehlerart_position(c), KEINE_ZEILENPOSITION) << c;
        EXPECT_NE(gib_fehlerart_zeilentext(c), QStringLiteral("???")) << c;
    }
    // Passing true brings in rows 7, 8 and 9, which the short list would leave unchecked.
    for (int c : gib_ausfallart_zeilen(true)) EXPECT_NE(gib_ausfallart_zeilentext(c), QStringLiteral("???")) << c;
    for (int c : gib_ausdauer_zeilen()) EXPECT_NE(gib_ausdauer_zeilentext(c), QStringLiteral("???")) << c;
}

TEST_F(Zeilen, FehlerortListeUndPosition)
{
    setze_infobasis_kundenversion(1);
    const std::vector<CQString> voll = gib_fehlerort_zeilen(false);
    const std::vector<CQString> kurz = gib_fehlerort_zeilen(true);
    EXPECT_EQ(voll.size(), 34u);
    EXPECT_EQ(texte(kurz), (std::vector<std::string>{"000", "010", "005", "001", "002", "007", "003", "006", "008"}));
    // The full list is in position order, each code with its own position.
    uint32_t vorher = 0;
    // As the positions must rise strictly, no two listed codes may share one.
    for (const CQString& c : voll) {
        EXPECT_GT(gib_fehlerort_position(c), vorher) << c.toStdString();
        vorher = gib_fehlerort_position(c);
    }
    struct Fall {
        const char* code;
        uint32_t position;
    };
    // "006" and "970" share position 50, so at most one of them can be in the full list. Unknown,
    // lower-case and empty codes give 99.
    const Fall faelle[] = {{"000", 1}, {"M_3", 28}, {"940", 44}, {"006", 50}, {"970", 50},
                           {"009", 90}, {"030", 99}, {"03a", 99}, {"", 99}};
    for (const Fall& f : faelle) EXPECT_EQ(gib_fehlerort_position(CQString(f.code)), f.position) << f.code;
}

TEST_F(Zeilen, Version23AusDenKatalogen)
{
    // Entries whose code starts with # are headings. They are left out of the row lists but still
    // count when positions are assigned.
    fuelle("Fehlerort_B", {{"#1", QStringLiteral("Gruppe")}, {"1A0", QStringLiteral("Kabel")},
                           {"#2", QStringLiteral("Gruppe 2")}, {"2B0", QStringLiteral("Leitung")}});
    fuelle("Stoerungsanlass_B", {{"#1", QStringLiteral("A Atmosphaere")}, {"A1", QStringLiteral("A Gewitter")},
                                 {"A2", QStringLiteral("A Sturm")}, {"#2", QStringLiteral("F Fremd")},
                                 {"F1", QStringLiteral("F Bagger")}});
    setze_infobasis_kundenversion(23);
    EXPECT_EQ(texte(gib_fehlerort_zeilen(false)), (std::vector<std::string>{"1A0", "2B0"}));
    EXPECT_EQ(texte(gib_fehlerort_zeilen(true)), (std::vector<std::string>{"1A0", "2B0"}));
    // Positions count the catalogue entries from 1: #1, 1A0, #2, 2B0, so 1A0 is 2 and 2B0 is 4.
    EXPECT_EQ(gib_fehlerort_position(CQString("1A0")), 2u);
    EXPECT_EQ(gib_fehlerort_position(CQString("2B0")), 4u);
    EXPECT_EQ(gib_fehlerort_position(CQString("#2")), 3u);
    EXPECT_EQ(gib_fehlerort_position(CQString("000")), 99u);
    // The causes are given as entry numbers, not as catalogue codes: A1 is entry 2, A2 is 3 and F1
    // is 5, with the headings at 1 and 4. The flag changes nothing, and the cause groups give the
    // same list.
    EXPECT_EQ(gib_anlass_zeilen(false), (Liste{2, 3, 5}));
    EXPECT_EQ(gib_anlass_zeilen(true), (Liste{2, 3, 5}));
    EXPECT_EQ(gib_anlassgruppen_zeilen(0, true), (Liste{2, 3, 5}));

    // Filling again replaces the earlier entries, and the results must follow: #2 moves from 3 to
    // 2. With only headings left both lists are empty.
    fuelle("Fehlerort_B", {{"#1", QStringLiteral("Gruppe")}, {"#2", QStringLiteral("Gruppe 2")}});
    fuelle("Stoerungsanlass_B", {{"#1", QStringLiteral("A")}});
    EXPECT_TRUE(gib_fehlerort_zeilen(false).empty());
    EXPECT_TRUE(gib_anlass_zeilen(false).empty());
    EXPECT_EQ(gib_fehlerort_position(CQString("#2")), 2u);
}
