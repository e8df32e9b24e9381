// Texts and codes of the gas sector: pressure stages, reporting schemes,
// check classes and capture schemes; and the switchable check classes kept
// in "/Orvesta/Gas/plausi_classes".
#pragma once

#include "foundation/steuer/cqstring.h"

#include <vector>

class CGasmisc {
public:
    CGasmisc() = delete;

    // Display text of a pressure-stage code; with mit_einheit " bar"
    // follows (not for 11, 12, 13); 99 "Alle" (empty with alle_leer);
    // 99999999 empty; any other code "?pn?".
    static CQString gib_druckstufe_text(int code, bool mit_einheit = false, bool alle_leer = false);
    // Decimal code text; empty for 99999999; an unknown code logs a warning
    // and gives an empty text.
    static CQString gib_kz_druckstufe(int code);
    // The code of a code text; 99999999 for any other text.
    static int gib_druckstufe_aus_kz(const CQString& text);
    // First report year of a reporting scheme: 2011 for "DVGW G 410 (A)".
    static int gib_formular_startjahr(const CQString& formular);
    // Name of a check class (0 BNetzA, 1 DVGW/ÖVGW, 2 Meldung/Statistik,
    // 3 EVU, 4 Statistik); "?pn?" for others.
    static CQString gib_plausi_klassen_name(int klasse);
    // "Gas Schema A", "Gas Schema B", "keine Angabe" (99999999) or "?".
    static CQString gib_erfassungsschema_text(unsigned schema);
};

// The active check classes in the order of the setting, without duplicates;
// parts that are not numbers are skipped.
std::vector<int> gib_plausi_klassen();
bool ist_plausi_klasse_aktiv(int klasse);
// Switches a class on or off; class 0 and calls that change nothing leave
// the setting untouched.
void setze_plausi_klasse(int klasse, bool an);
