// One-column customer tables of the electricity database read as pick lists:
// the sub-networks and network separations of the high-voltage network and
// the lists of the customer's occurrence page (reporters, switching command
// posts, persons responsible ...).
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QList>

class CComboBox;

// Distinct non-empty values, trimmed, ascending; empty when the query
// failed (reported under "gib_teilnetze" / "gib_netztrennungen").
QList<CQString> gib_teilnetze();
QList<CQString> gib_netztrennungen();

class CPLONDREK_FUNKTIONEN {
public:
    // List types: 0 AE_VERANTWORTLICHER, 1 BEKANNTGABE_DURCH, 2
    // MELDENDE_STELLE, 3 ORGANISATIONSEINHEIT, 4 SCHALTKOMMANDOSTELLE, 5
    // ORTSTEIL, 6 STATIONSNAME of UW_SST. The trimmed texts in ascending
    // order of LFD_NR (a number given twice keeps the later row); empty for
    // another type or when the query failed (reported under "gib_liste").
    static QList<CQString> gib_liste(int art);
    // Clears the box when asked, adds the texts, adds the current text when
    // asked and no text equals it, then selects the current text.
    static void fuelle_combobox(CComboBox* box, const QList<CQString>& texte, const CQString& aktuell,
                                bool ergaenzen, bool leeren);
};
