// Comparison of a fault with its former state (the rows of its change
// history) and what the comparison needs of the catalogues built above the
// fault record.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <functional>
#include <string>

class CStoerung;

// Each is registered at start-up by its owner; until then the default
// applies.
struct SVergleichDienste {
    // Code text of the fault's first cause; none registered: "" (the fault
    // has no cause entry).
    std::function<CQString(const CStoerung&)> anlass_text;
    // VDN code texts of the effect, fault type and interruption codes; none
    // registered: the number in decimal, "" for 99999999.
    std::function<std::string(int)> auswirkung_code;
    std::function<std::string(int)> fehlerart_code;
    std::function<std::string(int)> unterbrechung_code;
    // Catalogue text of an announcement code; none registered (no catalogue
    // loaded): "".
    std::function<CQString(int)> bekanntgabe_text;
};
SVergleichDienste& gib_vergleich_dienste();

// The cause text of the fault through the registered service.
CQString gib_anlass_text_von(const CStoerung& stoerung);

// Rebuilds the fault's change history from the comparison with vergleich,
// its former state (null: one row "Vergleich nicht vorhanden"): the noted
// rows restamped, then one row per changed attribute, the fault locations
// pairwise. A force-majeure code without VDN code throws CFehler with the
// rows so far kept.
void vergleiche_stoerung(CStoerung& stoerung, const CStoerung* vergleich);
