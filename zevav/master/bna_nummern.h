// Rules of the BNetzA operator number (BNR) and network number (NNR) of a
// network: the format checked before a number is stored, the operator's
// assigned numbers. No widgets.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QStringList>

// Network number used when the operator's data give no other.
inline constexpr const char* BNA_STANDARD_NETZNUMMER = "1";

// A number that may be stored: empty, or 1 to 8 decimal digits (the numbers
// also name report files).
bool ist_gueltige_bna_nummer(const CQString& nummer);

// The operator's network numbers in list order: split at ",", blanks
// trimmed, empty and malformed entries left out.
QStringList teile_bna_netznummern(const CQString& liste);

// What the operator-number field does with an entered text.
struct SBnaBetriebsnummer {
    CQString speichern;     // the record's new number
    bool meldung = false;   // "not assigned to the operator" box
    bool zuruecksetzen = false;  // the field shows speichern again
};
// zugeordnet: the operator's assigned number (may be empty); bisher: the
// record's number.
SBnaBetriebsnummer pruefe_bna_betriebsnummer(const CQString& eingabe, const CQString& zugeordnet,
                                             const CQString& bisher);

// What the network-number field does with an entered text.
struct SBnaNetznummer {
    CQString speichern;
    bool warnung = false;        // "not the standard network number" box
    bool zuruecksetzen = false;  // the field shows speichern
};
// liste: the operator's network numbers as stored (empty: none known).
SBnaNetznummer pruefe_bna_netznummer(const CQString& eingabe, const CQString& liste, const CQString& bisher);

// The network number a fill gives an editable record: "1" when the operator
// is known and has none, else the record's, else the first of the list.
CQString vorgabe_bna_netznummer(const CQString& bisher, bool betreiber_bekannt, const CQString& liste);
