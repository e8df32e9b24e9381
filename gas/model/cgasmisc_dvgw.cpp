// DVGW leak statistics: damage causes as table rows, the network column of
// a pipe material code and the first report year of a capture scheme.
#include "gas/model/cgasmisc.h"

#include "gas/model/cgasmisc_text.h"
#include "gas/model/gas_bezeichner.h"

#include "foundation/core/nichtgesetzt.h"
#include "foundation/gui/covmisc.h"

namespace {

// Maps DVGW leak data between codes, texts and network columns using constant tables, with no
// state of its own. Damage cause codes are first narrowed to known ones and then turned into
// translated text. Material codes go both ways through one table: a code gives its column, and a
// column tests whether a code belongs to it. The second direction switches to plain numeric codes
// in the Austrian variants, while the first does not look at the variant.
struct SUrsache {
    int code;
    const char* text;
};

// Spelled as the forms and reports have always shown them.
const SUrsache ursachen[] = {
    {0, QT_TRANSLATE_NOOP("CGasmisc", "mech. Fremdeinwirkung")},
    {1, QT_TRANSLATE_NOOP("CGasmisc", "therm. Fremdeinwirkung")},
    {2, QT_TRANSLATE_NOOP("CGasmisc", "Bodenbewegnung")},
    {3, QT_TRANSLATE_NOOP("CGasmisc", "Korrossion")},
    {4, QT_TRANSLATE_NOOP("CGasmisc", "Defekte Stemmmuffen")},
    {5, QT_TRANSLATE_NOOP("CGasmisc", "Defekte Rohrverbindung")},
    {6, QT_TRANSLATE_NOOP("CGasmisc", "Mängel Ltg.")},
    {9, QT_TRANSLATE_NOOP("CGasmisc", "Sonstiges")},
    {10, QT_TRANSLATE_NOOP("CGasmisc", "Fremdeinwirkung")},
    {11, QT_TRANSLATE_NOOP("CGasmisc", "Techn. Gebrechen")},
    {12, QT_TRANSLATE_NOOP("CGasmisc", "Naturereignis")},
    {13, QT_TRANSLATE_NOOP("CGasmisc", "Interne Meldung")},
    {98, QT_TRANSLATE_NOOP("CGasmisc", "Anzahl [Stück]")},
    {99, QT_TRANSLATE_NOOP("CGasmisc", "Leitungslängen [km]")},
};

struct SMaterialspalte {
    char material;
    int anschluss[3];        // class digits 0 to 2 of a connection line
    int versorgung[5];       // class digits 0 to 4 of a supply line
};

// Fills the class slots a material lacks, so that reading such a slot gives the same answer as an
// unknown code.
constexpr int X = NICHT_GESETZT;

const SMaterialspalte materialspalten[] = {
    {'S', {e_gn_d_a_stahl1, e_gn_d_a_stahl2, e_gn_d_a_stahl3},
     {e_gn_d_v_stahl1, e_gn_d_v_stahl2, e_gn_d_v_stahl3, e_gn_d_v_stahl4, e_gn_d_v_stahl5}},
    {'P', {e_gn_d_a_pe1, e_gn_d_a_pe2, e_gn_d_a_pe3}, {e_gn_d_v_pe1, e_gn_d_v_pe2, e_gn_d_v_pe3, X, X}},
    {'D', {e_gn_d_a_guss1, e_gn_d_a_guss2, e_gn_d_a_guss3}, {e_gn_d_v_guss1, e_gn_d_v_guss2, e_gn_d_v_guss3, X, X}},
    {'G', {e_gn_d_a_grauguss1, e_gn_d_a_grauguss2, e_gn_d_a_grauguss3},
     {e_gn_d_v_grauguss1, e_gn_d_v_grauguss2, e_gn_d_v_grauguss3, X, X}},
    {'C', {e_gn_d_a_pvc1, e_gn_d_a_pvc2, e_gn_d_a_pvc3}, {e_gn_d_v_pvc1, e_gn_d_v_pvc2, e_gn_d_v_pvc3, X, X}},
};

// The numeric material code of a column in the Austrian variants; null for
// a column without one.
const char* oesterreich_kennung(int spalte)
{
    // Several columns share one code, so the way back from a code to a single column is not
    // unique. Steel is split: classes 1 and 2 give 100, 3 and 4 give 700, and 5 gives 600. The
    // e_gn_d_a columns are not listed and give null.
    switch (spalte) {
    case e_gn_d_v_stahl1: case e_gn_d_v_stahl2: case e_gn_i_a_stahl1: case e_gn_i_a_stahl2: return "100";
    case e_gn_d_v_pe1: case e_gn_d_v_pe2: case e_gn_i_a_pe1: case e_gn_i_a_pe2: return "200";
    case e_gn_d_v_guss1: case e_gn_d_v_guss2: case e_gn_i_a_GGG1: case e_gn_i_a_GGG2: return "300";
    case e_gn_d_v_grauguss1: case e_gn_d_v_grauguss2: case e_gn_i_a_GG: return "400";
    case e_gn_d_v_pvc1: case e_gn_d_v_pvc2: case e_gn_i_a_pvc: return "500";
    case e_gn_d_v_stahl5: case e_gn_i_a_nselbst: return "600";
    case e_gn_d_v_stahl3: case e_gn_d_v_stahl4: case e_gn_i_a_sonst1: case e_gn_i_a_sonst2: return "700";
    case e_gn_i_zdruck: case e_gn_i_hdruck: case e_gn_i_regelanlage: case e_gn_i_messanlage: return "800";
    default: return nullptr;
    }
}

}  // namespace

CQString CGasmisc::gib_text_schadensursache(int code)
{
    for (const SUrsache& u : ursachen)
        if (u.code == code) return cgasmisc_tr(u.text);
    return CQString("???");
}

// Keeps a code that has its own row in ursachen and folds the rest into 99, so 7 and 14 both
// become 99. As the parameter is unsigned, a negative number arrives as a huge one and also ends
// in 99.
int CGasmisc::gib_gueltige_schadensursache(unsigned code)
{
    if (code <= 6 || (code >= 9 && code <= 13) || code == 98) return static_cast<int>(code);
    return 99;
}

std::vector<int> CGasmisc::gib_dvgw_schadensursachen() { return {0, 1, 2, 3, 4, 5, 6, 9}; }

int CGasmisc::gib_spalte_zu_anlagenkennung(const CQString& kennung)
{
    // Both leading characters are read below, so shorter codes must leave here. A code of exactly
    // two characters passes, but its digit then also serves as the line kind and matches none.
    if (kennung.size() < 2) return NICHT_GESETZT;
    const QChar material = kennung.at(0);
    // A character that is no digit gives a number outside 0 to 4, for example 'A' gives 17, and
    // the range checks below reject it.
    const int klasse = kennung.at(1).unicode() - '0';
    const QChar art = kennung.at(kennung.size() - 1);
    // "S1A" gives anschluss[1], e_gn_d_a_stahl2; "S4H" gives versorgung[4], e_gn_d_v_stahl5; "P3V"
    // meets an empty slot and gives NICHT_GESETZT.
    for (const SMaterialspalte& m : materialspalten) {
        if (material != QLatin1Char(m.material)) continue;
        if (art == QLatin1Char('A')) return klasse >= 0 && klasse <= 2 ? m.anschluss[klasse] : NICHT_GESETZT;
        if (art == QLatin1Char('V') || art == QLatin1Char('H'))
            return klasse >= 0 && klasse <= 4 ? m.versorgung[klasse] : NICHT_GESETZT;
        return NICHT_GESETZT;
    }
    return NICHT_GESETZT;
}

bool CGasmisc::passt_anlagenkennung(const CQString& kennung, int spalte)
{
    if (ist_oesterreich_variante()) {
        const char* numerisch = oesterreich_kennung(spalte);
        return numerisch && kennung == QLatin1String(numerisch);
    }
    // Without this test an unset column would equal the first empty slot, class 3 of 'P', and
    // accept codes starting with "P3".
    if (spalte == NICHT_GESETZT) return false;
    for (const SMaterialspalte& m : materialspalten) {
        const QString praefix = QString(QLatin1Char(m.material));
        // The first slot holding the column decides. For e_gn_d_v_pe2 both "P1V" and "P1A" match,
        // for e_gn_d_a_pe2 only "P1A". The klasse < 3 test keeps the shorter anschluss array
        // within bounds.
        for (int klasse = 0; klasse < 5; ++klasse) {
            const QString mit_klasse = praefix + QChar('0' + klasse);
            // Supply lines by material and class, whatever the line kind;
            // connection lines exactly.
            if (m.versorgung[klasse] == spalte) return kennung.startsWith(mit_klasse);
            if (klasse < 3 && m.anschluss[klasse] == spalte) return kennung == mit_klasse + QLatin1Char('A');
        }
    }
    return false;
}

int CGasmisc::gib_regelwerk_startjahr(const QString& regelwerk)
{
    // The name must match exactly, including case and blanks; 0 stands for no known start year.
    return regelwerk == QLatin1String("DVGW G 410 (A)") ? 2011 : 0;
}

int CGasmisc::gib_formular_startjahr(const CQString& formular) { return gib_regelwerk_startjahr(formular); }
