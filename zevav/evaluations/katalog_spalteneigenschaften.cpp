#include "zevav/evaluations/katalog_spalteneigenschaften.h"

#include "foundation/widgets/czeitvdn.h"
#include "zevav/db/datenbank_oeffnen.h"

#include <iterator>
#include <vector>

namespace {

constexpr int kUngesetzt = 99999999;

struct SBereich {
    int von;
    int bis;
};

template <size_t N>
bool liegt_in(const SBereich (&bereiche)[N], int spalte)
{
    for (const SBereich& b : bereiche)
        if (spalte >= b.von && spalte <= b.bis) return true;
    return false;
}

// Record levels.
const SBereich kFehlerEbene[] = {
    {0, 2},
    {11, 17},
    {24, 31},
    {40, 52},
    {83, 104},
    {106, 131},
    {135, 174},
    {199, 201},
    {206, 206},
    {230, 230},
    {238, 241},
    {259, 259},
    {262, 268},
    {286, 286},
    {292, 295},
    {297, 311},
    {313, 313},
    {319, 323},
    {337, 337},
    {362, 365},
    {374, 374},
    {384, 384},
    {389, 391},
    {400, 401},
    {406, 406},
    {410, 412},
    {414, 414},
    {417, 430},
    {446, 447},
    {459, 468},
    {471, 498},
    {543, 544},
    {548, 561},
    {566, 567},
};
const SBereich kFehlerortEbene[] = {
    {3, 10},
    {32, 39},
    {178, 181},
    {183, 198},
    {249, 258},
    {269, 280},
    {296, 296},
    {317, 318},
    {340, 344},
    {346, 355},
    {358, 360},
    {385, 387},
    {405, 405},
    {451, 451},
    {526, 526},
    {531, 542},
    {545, 547},
    {565, 565},
    {568, 568},
    {1001, 1003},
};
const SBereich kStufenEbene[] = {
    {210, 224},
    {231, 231},
    {312, 312},
    {314, 316},
    {338, 338},
    {345, 345},
    {356, 356},
    {373, 373},
    {388, 388},
    {402, 404},
    {415, 416},
    {452, 458},
    {469, 469},
    {508, 525},
};
const SBereich kZuverlaessigkeitEbene[] = {
    {54, 58},
    {60, 82},
    {232, 237},
    {281, 285},
    {287, 291},
    {325, 330},
    {357, 357},
    {366, 371},
    {375, 382},
    {392, 399},
    {407, 408},
    {413, 413},
    {434, 445},
    {448, 450},
    {499, 502},
    {504, 504},
    {506, 506},
    {527, 530},
    {562, 564},
};

// Format codes.
const SBereich kDatumZeit[] = {
    {99, 99},
    {110, 110},
    {113, 113},
    {155, 156},
    {210, 211},
    {302, 303},
    {319, 319},
    {401, 401},
};
const SBereich kText[] = {
    {83, 83},
    {85, 86},
    {90, 98},
    {100, 104},
    {108, 109},
    {111, 112},
    {114, 115},
    {124, 131},
    {136, 154},
    {157, 164},
    {169, 169},
    {171, 173},
    {178, 181},
    {183, 201},
    {212, 212},
    {221, 224},
    {240, 240},
    {258, 259},
    {286, 286},
    {293, 301},
    {312, 318},
    {320, 323},
    {337, 338},
    {345, 355},
    {362, 363},
    {373, 374},
    {379, 379},
    {384, 386},
    {388, 389},
    {397, 397},
    {400, 400},
    {403, 404},
    {411, 412},
    {414, 414},
    {420, 422},
    {451, 459},
    {462, 464},
    {468, 468},
    {491, 492},
    {525, 526},
    {531, 539},
    {544, 547},
    {565, 568},
    {1001, 1001},
    {1003, 1003},
};
const SBereich kZweiStellen[] = {
    {56, 56},
    {61, 61},
    {65, 65},
    {69, 69},
    {73, 73},
    {122, 123},
    {135, 135},
    {219, 220},
    {230, 230},
    {262, 280},
    {289, 289},
    {292, 292},
    {327, 327},
    {330, 330},
    {360, 360},
    {369, 369},
    {376, 378},
    {381, 382},
    {387, 387},
    {417, 419},
    {428, 428},
    {430, 430},
    {442, 442},
    {445, 445},
    {448, 450},
    {467, 467},
    {494, 494},
    {501, 501},
    {517, 524},
};
const SBereich kDreiStellen[] = {
    {1, 1},
    {31, 52},
    {116, 117},
    {120, 121},
    {213, 214},
    {217, 218},
    {233, 233},
    {235, 237},
    {251, 252},
    {255, 256},
    {304, 311},
    {331, 336},
    {359, 359},
    {365, 365},
    {423, 424},
    {426, 427},
    {431, 433},
    {438, 439},
    {469, 469},
    {481, 490},
    {495, 498},
    {503, 503},
    {505, 508},
    {527, 527},
    {543, 543},
    {548, 557},
    {562, 564},
};
const SBereich kVierStellen[] = {
    {231, 231},
    {257, 257},
    {540, 542},
};
const SBereich kSechsStellen[] = {
    {57, 58},
    {62, 63},
    {66, 67},
    {70, 71},
    {74, 82},
    {290, 291},
    {325, 326},
    {328, 329},
    {357, 357},
    {366, 368},
    {370, 371},
    {390, 395},
    {398, 399},
    {440, 441},
    {443, 444},
    {446, 447},
    {460, 461},
    {465, 466},
    {499, 500},
    {528, 530},
    {561, 561},
};

// Columns that take no part in column totals.
const SBereich kOhneSumme[] = {
    {0, 1},
    {31, 52},
    {56, 58},
    {61, 63},
    {65, 67},
    {69, 71},
    {73, 82},
    {251, 252},
    {255, 256},
    {262, 280},
    {289, 292},
    {325, 330},
    {357, 357},
    {359, 360},
    {365, 371},
    {375, 382},
    {392, 399},
    {440, 445},
    {448, 450},
    {471, 490},
    {499, 501},
    {528, 530},
    {543, 543},
    {562, 564},
};

// The columns every list search offers first.
const int kGemeinsameSuchspalten[] = {92, 93, 414, 90, 459, 84, 109, 111, 112, 301};

const int kSuchspaltenStoerung[] = {
    389, 115, 114, 103, 492, 136, 137, 138, 139, 140, 141, 142, 143, 144, 147, 145, 468,
    148, 150, 146, 127, 151, 128, 152, 153, 337, 125, 297, 298, 299, 300, 164, 173, 172,
    154, 130, 131, 158, 159, 126, 186, 451, 187, 169, 374, 386, 313, 158, 159, 491, 221,
    222, 454, 455, 388, 316, 184, 185};

const int kSuchspaltenFehlerort[] = {178, 568, 258, 184, 185, 181, 186, 451, 187, 386,
                                     188, 526, 190, 191, 192, 193, 189, 545, 546, 547};

const int kSuchspaltenStufe[] = {221, 222, 223, 404, 345, 312, 316, 388, 338,
                                 452, 453, 454, 455, 456, 457, 458, 314, 315};

const int kSuchspaltenEbene3[] = {221, 222};

template <size_t N>
void haenge_an(std::vector<int>& liste, const int (&spalten)[N])
{
    liste.insert(liste.end(), std::begin(spalten), std::end(spalten));
}

// Stage and report times are carried as formatted text on Oracle with
// millisecond time format.
bool ist_zeit_als_text() { return ist_oracle() && gib_zeitformat() == 2; }

}  // namespace

namespace {

int suche_datensatzebene(int spalte)
{
    if (liegt_in(kFehlerEbene, spalte)) return 0;
    if (liegt_in(kFehlerortEbene, spalte)) return 1;
    if (liegt_in(kStufenEbene, spalte)) return 2;
    if (liegt_in(kZuverlaessigkeitEbene, spalte)) return 3;
    return kUngesetzt;
}

// The levels of the low ids looked up once; asked for every cell.
constexpr int kEbenenTafel = 1024;

}  // namespace

int gib_datensatzebene(const int& spalte)
{
    static const std::vector<int> tafel = [] {
        std::vector<int> t(kEbenenTafel);
        for (int i = 0; i < kEbenenTafel; ++i) t[static_cast<size_t>(i)] = suche_datensatzebene(i);
        return t;
    }();
    if (spalte >= 0 && spalte < kEbenenTafel) return tafel[static_cast<size_t>(spalte)];
    return suche_datensatzebene(spalte);
}

int gib_wertnummer(const int& spalte) { return spalte; }

int gib_wert_nachkommastellen(const int& spalte)
{
    if (liegt_in(kDatumZeit, spalte)) {
        if ((spalte == 99 || spalte == 210 || spalte == 211) && ist_zeit_als_text()) return -1;
        return -2;
    }
    if (liegt_in(kText, spalte)) return -1;
    if (liegt_in(kZweiStellen, spalte)) return 2;
    if (liegt_in(kDreiStellen, spalte)) return 3;
    if (liegt_in(kVierStellen, spalte)) return 4;
    if (liegt_in(kSechsStellen, spalte)) return 6;
    if (spalte == 402 || spalte == 405 || spalte == 406 || spalte == 560)
        return gib_zeitformat() == 0 ? 0 : 3;
    return 0;
}

bool ist_summenspalte_wert(const int& spalte) { return !liegt_in(kOhneSumme, spalte); }

int gib_kenngroesse_datensatzebene(const int&) { return kUngesetzt; }

int gib_kenngroesse_nummer(const int& kenngroesse) { return kenngroesse; }

int gib_kenngroesse_nachkommastellen(const int& kenngroesse)
{
    const int k = kenngroesse;
    if (k >= 0 && k <= 14) return 6;
    if (k == 18 || (k >= 23 && k <= 25) || k == 27 || k == 28) return 4;
    return 0;
}

std::vector<int> gib_suchspalten(uint32_t ebene)
{
    std::vector<int> liste;
    if (ebene == kUngesetzt) {
        for (int spalte = 0; spalte <= 568; ++spalte)
            if (gib_wert_nachkommastellen(spalte) == -1) liste.push_back(spalte);
        liste.push_back(84);
        return liste;
    }
    haenge_an(liste, kGemeinsameSuchspalten);
    switch (ebene) {
    case 0:
        haenge_an(liste, kSuchspaltenStoerung);
        break;
    case 1:
        haenge_an(liste, kSuchspaltenFehlerort);
        break;
    case 2:
        haenge_an(liste, kSuchspaltenStufe);
        break;
    case 3:
        haenge_an(liste, kSuchspaltenEbene3);
        break;
    default:
        break;
    }
    return liste;
}
