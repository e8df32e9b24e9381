/*
 * Describes the numbering of the DVGW columns in two layouts, as ordered lists for the sections
 * and as arithmetic that leads from one column back to its inventory value and category. In the
 * older layout a change value is the base of its material plus 4 * kind + class, and the material
 * table supplies base and totals. The 2013 layout puts inventory length and renewed part on
 * neighbouring even and odd numbers. Lists and look-ups rest on the same tables and ranges, so a
 * change to the numbering has to reach both. No state is kept between calls.
 */
#include "wasser/model/wasser_dvgwfelder.h"

#include <array>

namespace {

constexpr unsigned int kKeine = 99999999;

void bereich(std::vector<int>& liste, int von, int bis)
{
    for (int id = von; id <= bis; ++id)
        liste.push_back(id);
}

// Material totals of the older layout (class 1 to 4) and the bases of their
// change values.
struct SRohrwerkstoff {
    // A 0 marks a class that the material does not have.
    std::array<int, 4> summen;
    int aenderungsbasis;
};

// The bases have to ascend, because the look-ups search from the end for the first base not above
// the identifier. The position matters too: gib_dvgw_feldliste picks the breakdown blocks by index
// and treats index 7 specially.
constexpr SRohrwerkstoff kRohrwerkstoffe[] = {
    {{41, 42, 43, 82}, 402}, {{44, 45, 46, 83}, 422}, {{47, 48, 49, 84}, 442}, {{50, 51, 52, 85}, 462},
    {{53, 54, 55, 86}, 486}, {{56, 57, 58, 87}, 506}, {{88, 89, 90, 91}, 526}, {{59, 60, 61, 0}, 546},
};

// Connection counts and the bases of their change values.
constexpr std::array<std::array<int, 2>, 9> kAnschluesse = {{
    {68, 566}, {67, 571}, {66, 576}, {63, 581}, {62, 586}, {64, 591}, {65, 596}, {69, 601}, {70, 606},
}};

// 2013 layout: ten materials, the inventory lengths of each class, then their
// renewed parts.
std::vector<int> liste_2013(int beginn, int klassen)
{
    // With start 1018 and 5 classes the second material has the base 1028: first 1028, 1030 to
    // 1036, then 1029, 1031 to 1037.
    std::vector<int> liste;
    for (int werkstoff = 0; werkstoff < 10; ++werkstoff) {
        const int basis = beginn + 2 * klassen * werkstoff;
        for (int k = 0; k < klassen; ++k)
            liste.push_back(basis + 2 * k);
        for (int k = 0; k < klassen; ++k)
            liste.push_back(basis + 2 * k + 1);
    }
    return liste;
}

// Breakdown blocks and generation blocks of one material: each breakdown
// block of four followed by its option block of twenty.
void aufschluesselung(std::vector<int>& liste, std::initializer_list<int> bloecke, int optionsbasis, bool b,
                      bool c)
{
    // Counts the blocks even when nothing is added, as it selects the option block: with base 701,
    // block 205 is the second and takes 721 to 740.
    int generation = 0;
    for (const int block : bloecke) {
        if (b)
            bereich(liste, block, block + 3);
        if (b && c)
            bereich(liste, optionsbasis + 20 * generation, optionsbasis + 20 * generation + 19);
        ++generation;
    }
}

}  // namespace

std::vector<int> gib_dvgw_feldliste(int art)
{
    if (art == 11)
        return liste_2013(1018, 5);
    if (art == 12)
        return liste_2013(1118, 7);
    // Kind 0 sets both flags and is thus the only one that also gets the option blocks; a kind
    // other than 0, 1 or 2 gets just the totals.
    const bool c = art == 0 || art == 1;
    const bool b = art == 0 || art == 2;
    std::vector<int> liste;
    for (int w = 0; w < 8; ++w) {
        const SRohrwerkstoff& stoff = kRohrwerkstoffe[w];
        for (const int summe : stoff.summen)
            if (summe)
                liste.push_back(summe);
        if (c) {
            // The last material has only three classes, so each fourth number is left out: 546 to
            // 548, 550 to 552, up to 562 to 564.
            if (w == 7) {
                for (int klasse = 0; klasse < 5; ++klasse)
                    bereich(liste, 546 + 4 * klasse, 548 + 4 * klasse);
            } else {
                bereich(liste, stoff.aenderungsbasis, stoff.aenderungsbasis + 19);
            }
        }
        switch (w) {
        case 0:
            aufschluesselung(liste, {201, 205, 209}, 701, b, c);
            break;
        case 1:
            aufschluesselung(liste, {213, 217, 221}, 761, b, c);
            break;
        case 2:
            aufschluesselung(liste, {225, 229, 233, 237}, 901, b, c);
            break;
        case 3:
            aufschluesselung(liste, {241, 245, 261}, 821, b, c);
            break;
        default:
            break;
        }
    }
    return liste;
}

std::vector<int> gib_dvgw_anschlussfelder(bool layout_2013)
{
    std::vector<int> liste;
    if (layout_2013) {
        // All inventory values come first, then all renewed parts, not pair by pair.
        for (int id = 1004; id <= 1016; id += 2)
            liste.push_back(id);
        for (int id = 1005; id <= 1017; id += 2)
            liste.push_back(id);
        return liste;
    }
    for (const auto& anschluss : kAnschluesse) {
        liste.push_back(anschluss[0]);
        bereich(liste, anschluss[1], anschluss[1] + 4);
    }
    return liste;
}

std::vector<int> gib_dvgw_bauteilfelder(bool layout_2013)
{
    if (layout_2013)
        return {1002, 1003, 1001};
    // The order is that of the section, not of the numbers, and must not be sorted.
    return {71, 72, 76, 73, 77, 78, 74, 75, 79, 80, 81};
}

unsigned int gib_bezugsfeld(unsigned int spalte)
{
    // An unset column, 99999999, fits into an int, misses every range below and gives 0.
    const int id = static_cast<int>(spalte);
    if ((id >= 41 && id <= 70) || (id >= 82 && id <= 91) || (id >= 201 && id <= 248) || (id >= 261 && id <= 264) ||
        (id >= 1001 && id <= 1004) || (id >= 1006 && id <= 1256 && id % 2 == 0))
        return spalte;
    // A renewed part refers to the inventory length just before it: 1029 gives 1028.
    if (id >= 1005 && id <= 1257 && id % 2 == 1)
        return spalte - 1;
    if (id >= 402 && id <= 565) {
        for (int w = 7; w >= 0; --w) {
            const SRohrwerkstoff& stoff = kRohrwerkstoffe[w];
            if (id < stoff.aenderungsbasis)
                continue;
            // Gaps between the material blocks (482 to 485) refer to nothing.
            if (id - stoff.aenderungsbasis >= 20)
                return 0;
            // The remainder is the class: 427 lies 5 above base 422, 5 % 4 = 1, so it refers to
            // 45. The missing class of the last material gives 0, for example for 549.
            return static_cast<unsigned int>(stoff.summen[static_cast<size_t>((id - stoff.aenderungsbasis) % 4)]);
        }
    }
    // Five change values for each connection, in table order: 583 gives (583 - 566) / 5 = 3 and so
    // column 63.
    if (id >= 566 && id <= 610)
        return static_cast<unsigned int>(kAnschluesse[static_cast<size_t>((id - 566) / 5)][0]);
    return 0;
}

unsigned int gib_feldkategorie(unsigned int spalte)
{
    const int id = static_cast<int>(spalte);
    if ((id >= 41 && id <= 70) || (id >= 82 && id <= 91) || (id >= 201 && id <= 248) || (id >= 261 && id <= 264) ||
        (id >= 1004 && id <= 1016 && id % 2 == 0))
        return 68;
    if (id >= 402 && id <= 564) {
        for (int w = 7; w >= 0; --w) {
            const SRohrwerkstoff& stoff = kRohrwerkstoffe[w];
            if (id < stoff.aenderungsbasis)
                continue;
            const int versatz = id - stoff.aenderungsbasis;
            // Keeps out the gap 482 to 485 and the class the last material lacks; otherwise 482
            // would yield 571, which is no change kind.
            if (versatz >= 20 || stoff.summen[static_cast<size_t>(versatz % 4)] == 0)
                return kKeine;
            // The quotient is the change kind, shared by all materials: 427 gives 566 + 5 / 4 =
            // 567.
            return static_cast<unsigned int>(566 + versatz / 4);
        }
    }
    if (id >= 566 && id <= 610)
        return static_cast<unsigned int>(566 + (id - 566) % 5);
    // Renewed connections of the 2013 layout share category 567 with the second change kind of the
    // older one.
    if (id >= 1005 && id <= 1017 && id % 2 == 1)
        return 567;
    if (id >= 1001 && id <= 1003)
        return 1001;
    if (id >= 1018 && id <= 1117)
        return id % 2 == 0 ? 1018 : 1019;
    if (id >= 1118 && id <= 1257)
        return id % 2 == 0 ? 1118 : 1119;
    return kKeine;
}
