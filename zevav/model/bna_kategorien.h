// BNetzA cause categories 800 to 806 and their abbreviations.
#pragma once

#include "foundation/steuer/cqstring.h"

// "AE", "ED", "ZBN", "RWS", "HG", "ZW", "S" for 800 to 806; "NichtGesetzt"
// for any other value.
CQString gib_bna_kategorie_kuerzel(const unsigned& kategorie);
// The inverse: 800 to 806; 99999999 for any other text.
unsigned gib_bna_kategorie_code(const CQString& kuerzel);
// The category's text by abbreviation; "NichtGesetzt" for any other text.
CQString gib_bna_kategorie_text(const CQString& kuerzel);
