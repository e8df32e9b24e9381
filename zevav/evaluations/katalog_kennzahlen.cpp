/*
 * Translates the number of a reliability key figure into its identifier or its column heading.
 * Both functions index the same constant table after a range check of their own, and answer a
 * number outside it with a fixed placeholder instead of failing. The identifier is returned as
 * written, whereas the heading goes through the translation at the time of the call.
 */
#include "zevav/evaluations/katalog_kennzahlen.h"

#include <QObject>

#include <array>

namespace {

// One row of the table, whose position is the number itself. Rows 29 to 43 hold the quality
// figures of rows 0 to 14 in the same order, so 29 + n belongs to n: 38 is the quality of 9, the
// multiple earth fault probability. A row dropped from the list would still compile, shift the
// later numbers and leave null pointers at the end.
struct SKenngroesse {
    const char* variable;
    // Source text and translation key in one, line breaks included: changing a character here
    // loses the existing translation until the catalogue is updated.
    const char* ueberschrift;
};

// Index = variable number; the numbering is stored and never changes.
const std::array<SKenngroesse, 48> kKenngroessen{{
    {"evalz_hschutz", QT_TRANSLATE_NOOP("QObject", "Häufigkeit\nSchutz\n[1/a] o. [1/kma]")},
    {"evalz_dschutz", QT_TRANSLATE_NOOP("QObject", "Dauer\nSchutz\n[h]")},
    {"evalz_hhand", QT_TRANSLATE_NOOP("QObject", "Häufigkeit\nHand\n[1/a] o. [1/kma]")},
    {"evalz_dhand", QT_TRANSLATE_NOOP("QObject", "Dauer\nHand\n[h]")},
    {"evalz_hlang", QT_TRANSLATE_NOOP("QObject", "Häufigkeit\nlanger Störungen\n[1/a] o. [1/kma]")},
    {"evalz_dlang", QT_TRANSLATE_NOOP("QObject", "Dauer\nlanger Störungen\n[h]")},
    {"evalz_hkurz", QT_TRANSLATE_NOOP("QObject", "Häufigkeit\nkurzer Störungen\n[1/a] o. [1/kma]")},
    {"evalz_dkurz", QT_TRANSLATE_NOOP("QObject", "Dauer\nkurzer Störungen\n[h]")},
    {"evalz_herd", QT_TRANSLATE_NOOP("QObject", "Häufigkeit\nErdschluss\n[1/a] o. [1/kma]")},
    {"evalz_pmerd", QT_TRANSLATE_NOOP("QObject", "Wahrscheinlichkeit\nMehrfacherdschluss")},
    {"evalz_dmerd", QT_TRANSLATE_NOOP("QObject", "Dauer\nMehrfacherdschluss\n[h]")},
    {"evalz_psueber", QT_TRANSLATE_NOOP("QObject", "Wahrscheinlichkeit\nSchutzüberfkt.")},
    {"evalz_psunter", QT_TRANSLATE_NOOP("QObject", "Wahrscheinlichkeit\nSchutzunterfkt.")},
    {"evalz_plsv", QT_TRANSLATE_NOOP("QObject", "Wahrscheinlichkeit\nLS-Versager")},
    {"evalz_plso", QT_TRANSLATE_NOOP("QObject", "Spon.\nLS-Öffnen")},
    {"evalz_gg", QT_TRANSLATE_NOOP("QObject", "Grundgesamtheit\nGG")},
    {"evalz_aschutz", QT_TRANSLATE_NOOP("QObject", "Anz.\nSchutz")},
    {"evalz_ahand", QT_TRANSLATE_NOOP("QObject", "Anz.\nHand")},
    {"evalz_abw", QT_TRANSLATE_NOOP("QObject", "Abweichung\n[%]")},
    {"evalz_aerd", QT_TRANSLATE_NOOP("QObject", "Anz.\nErd")},
    {"evalz_anetz", QT_TRANSLATE_NOOP("QObject", "Anz.\nNetze")},
    {"evalz_aerdbm", QT_TRANSLATE_NOOP("QObject", "Anz.\nErd BM")},
    {"evalz_amerdbm", QT_TRANSLATE_NOOP("QObject", "Anz.\nME BM")},
    {"evalz_tvuschutz", QT_TRANSLATE_NOOP("QObject", "Anteil\nVU Schutz\n[%]")},
    {"evalz_tvuhand", QT_TRANSLATE_NOOP("QObject", "Anteil\nVU Hand\n[%]")},
    {"evalz_thandschutz", QT_TRANSLATE_NOOP("QObject", "Anteil\nHand Schutz\n[%]")},
    {"evalz_aunter", QT_TRANSLATE_NOOP("QObject", "Anz.\nUnter.")},
    {"evalz_tvuunter", QT_TRANSLATE_NOOP("QObject", "Anteil\nVU Unter.\n[%]")},
    {"evalz_tvuerd", QT_TRANSLATE_NOOP("QObject", "Anteil\nVU Erd\n[%]")},
    {"evalz_ghschutz", QT_TRANSLATE_NOOP("QObject", "Güte\nHäufigkeit\nSchutz")},
    {"evalz_gdschutz", QT_TRANSLATE_NOOP("QObject", "Güte\nDauer\nSchutz")},
    {"evalz_ghhand", QT_TRANSLATE_NOOP("QObject", "Güte\nHäufigkeit\nHand")},
    {"evalz_gdhand", QT_TRANSLATE_NOOP("QObject", "Güte\nDauer\nHand")},
    {"evalz_ghlang", QT_TRANSLATE_NOOP("QObject", "Güte\nHäufigkeit\nlanger Störungen")},
    {"evalz_gdlang", QT_TRANSLATE_NOOP("QObject", "Güte\nDauer\nlanger Störungen")},
    {"evalz_ghkurz", QT_TRANSLATE_NOOP("QObject", "Güte\nHäufigkeit\nkurzer Störungen")},
    {"evalz_gdkurz", QT_TRANSLATE_NOOP("QObject", "Güte\nDauer\nkurzer Störungen")},
    {"evalz_gherd", QT_TRANSLATE_NOOP("QObject", "Güte\nHäufigkeit\nErdschluss")},
    {"evalz_gpmerd", QT_TRANSLATE_NOOP("QObject", "Güte\nWahrscheinlichkeit\nMehrfacherdschluss")},
    {"evalz_gdmerd", QT_TRANSLATE_NOOP("QObject", "Güte\nDauer\nMehrfacherdschluss")},
    {"evalz_gpsueber", QT_TRANSLATE_NOOP("QObject", "Güte\nWahrscheinlichkeit\nSchutzüberfkt.")},
    {"evalz_gpsunter", QT_TRANSLATE_NOOP("QObject", "Güte\nWahrscheinlichkeit\nSchutzunterfkt.")},
    {"evalz_gplsv", QT_TRANSLATE_NOOP("QObject", "Güte\nWahrscheinlichkeit\nLS-Versager")},
    {"evalz_gplso", QT_TRANSLATE_NOOP("QObject", "Güte\nSpon.\nLS-Öffnen")},
    {"evalz_asueber", QT_TRANSLATE_NOOP("QObject", "Anz.\nSchutzüberfkt.")},
    {"evalz_asunter", QT_TRANSLATE_NOOP("QObject", "Anz.\nSchutzunterfkt.")},
    {"evalz_alsv", QT_TRANSLATE_NOOP("QObject", "Anz.\nLS-Versager")},
    {"evalz_also", QT_TRANSLATE_NOOP("QObject", "Anz.\nSpon.\nLS-Öffnen")},
}};

}  // namespace

CQString gib_kenngroesse_variable(const unsigned& nummer)
{
    // The type is unsigned, so the upper bound is enough: a -1 converted by the caller arrives as
    // a huge number and also gets the placeholder.
    if (nummer >= kKenngroessen.size()) return CQString("?VAR?");
    return CQString(kKenngroessen[nummer].variable);
}

CQString gib_kenngroesse_ueberschrift(const int& nummer)
{
    // The number is signed here, so negatives are refused first; the cast to size_t below would
    // turn -1 into an index far past the end. 47 is the last number accepted.
    if (nummer < 0 || nummer >= static_cast<int>(kKenngroessen.size())) return CQString("?zv?");
    // QT_TRANSLATE_NOOP in the table only marks the texts; the lookup happens here, so a heading
    // follows the language installed at this moment. The context must stay "QObject" on both
    // sides, and without a translation the German text comes back.
    return CQString(QObject::tr(kKenngroessen[static_cast<size_t>(nummer)].ueberschrift));
}
