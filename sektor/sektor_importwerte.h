// Cell values of the sectors' Excel and CSV fault imports: how a cell's text
// becomes a flag, a number or a date and time.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <functional>

class CImportConfig;
class CZeitVDN;

// Data-type codes of the table descriptions that the imports write.
enum ESektorImportTyp : unsigned int {
    SEKTOR_IMPORT_BOOL = 1,
    SEKTOR_IMPORT_DOUBLE = 4,
    SEKTOR_IMPORT_ENUM = 5,
    SEKTOR_IMPORT_INT = 8,
    SEKTOR_IMPORT_TEXT = 18,
    SEKTOR_IMPORT_ZEIT = 21,
    SEKTOR_IMPORT_LANGTEXT = 22,
};

// "X", "x", "Ja", "ja" or "1".
bool ist_sektor_import_ja(const CQString& text);
// Decimal integer; 0 when the text is none.
int gib_sektor_import_ganzzahl(const CQString& text);
// "," read as "."; 0 when the text is no number.
double gib_sektor_import_zahl(const CQString& text);
// The cell's value into the current one by the cell's kind: "Zeit" takes
// hour, minute and second of the cell and keeps the date, "Datum" takes the
// date and keeps the time, any other kind takes date and time of the cell;
// milliseconds 0.
CZeitVDN gib_sektor_importzeit(const CImportConfig& cfg, const CQString& art, const CQString& text,
                               const CZeitVDN& bisher);

// The free number of a fault import for a number already stored: "Z" in
// front, then one more "Z" while belegt answers yes; a further candidate
// longer than 100 characters is not asked.
// belegt sets its flag when the look-up failed. Empty when none is free or
// a look-up failed.
CQString gib_sektor_freie_importnummer(const CQString& nummer,
                                       const std::function<bool(const CQString& kandidat, bool& fehler)>& belegt);
