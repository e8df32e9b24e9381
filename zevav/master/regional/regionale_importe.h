// Imports of the regional lists from semicolon-separated text files: the
// earth-fault areas (fixed 13 columns), the municipalities of either
// customer variant and the customer centres (header of column names). The
// whole file is read first; a file with any faulty line is refused and
// nothing of it is written. Rows whose year and key are stored already are
// reported and passed over; the list is read again at the end.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <functional>
#include <vector>

class CSpaltenwertDatensatz;

// Each raises a CQFehler (EINGABEFEHLER) when the file cannot be opened.
void ImpVadroEGebiete(const CQString& datei);
void ImpVADROGemeinden(const CQString& datei);
void ImpGemeinden(const CQString& datei);
void ImpVADRONC(const CQString& datei);

namespace regionale_importe {

// A list whose file names its columns, with the operations of its page.
struct SSpaltenliste {
    const char* kontext = "";
    unsigned int tabelle = 0;
    int mindestens = 0;
    unsigned int jahr_spalte = 0;
    unsigned int schluessel_spalte = 0;
    const char* kopf_fehler = "";
    const char* daten_fehler = "";
    const char* lesefehler = "";
    const char* schon_da = "";
    const char* mit_fehlern = "";
    const char* fertig = "";
    const char* neu_einlesen = "";
    std::function<void()> leere;
    // A new empty record, appended to the list.
    std::function<CSpaltenwertDatensatz*()> neu;
    std::function<bool(const CQString& jahr, const CQString& schluessel)> vorhanden;
    // Stores the record as a new row; the error text, empty on success.
    std::function<CQString(CSpaltenwertDatensatz*)> speichere;
    std::function<int()> lies;
};

// The import of such a list (the body of the three column-named imports).
void importiere(const CQString& datei, const SSpaltenliste& liste);

// The bindings of the three lists to their pages.
SSpaltenliste vadro_gemeinden();
SSpaltenliste oskil_gemeinden();
SSpaltenliste vadro_nc();

}  // namespace regionale_importe
