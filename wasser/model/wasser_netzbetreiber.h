// The water operator list: "wassernetzbetreiber.inf" read into process-wide
// tables of operators, their areas (with the two fax numbers) and regions;
// the names are handed to the network collection. Look-ups compare texts
// exactly; the tables are filled by the start-up before anything reads them.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/czeitvdn.h"

#include <map>

// One operator line of the file.
struct SWasserNetzbetreiber {
    CQString nummer;
    CQString bezeichnung;
    CQString name;
    CQString text3;
    CQString bereich;
    CQString text1;
    CQString text5;
    CQString fax_energieaufsicht;
    CQString fax_dvgw;
    CZeitVDN datum;
};

using WasserNetzbetreiberNamen = std::map<CQString, CQString>;
using WasserNetzbetreiberDaten = std::map<CQString, SWasserNetzbetreiber>;

// Finds "wassernetzbetreiber.inf" in the support files, empties the tables,
// reads the file into them and rebuilds the network collection's operator
// table from the names. Throws CQFehler "Kann Datei %1 nicht zum Lesen
// oeffnen" when it cannot be opened; the tables keep what they held then.
void importiere_wasser_netzbetreiber();
// The reading part for one file (no hand-over to the collection); empties
// the tables first, throws as above.
void lies_wasser_netzbetreiberdatei(const CQString& pfad);
// Empties every table.
void leere_wasser_netzbetreiber();

// Empty when the number has no entry.
CQString gib_wasser_netzbetreibername(const CQString& nummer);
// The first number (ascending) with exactly that name; empty when none.
CQString gib_wasser_netzbetreibernummer(const CQString& name);
// number -> name, every operator line.
const WasserNetzbetreiberNamen& gib_wasser_netzbetreiber_namen();
// number -> record.
const WasserNetzbetreiberDaten& gib_wasser_netzbetreiber_daten();
CQString gib_wasser_netzbetreiber_bezeichnung(const CQString& nummer);
CQString gib_wasser_bereichsname(const CQString& code);
CQString gib_wasser_region(const CQString& code);
// The first code (ascending) with exactly that text; empty when none.
CQString gib_wasser_regionscode(const CQString& text);
// The fax numbers of the operator's area; empty when unknown.
CQString gib_wasser_fax_energieaufsicht(const CQString& nummer);
CQString gib_wasser_fax_dvgw(const CQString& nummer);
// A number of at least 0 gets its blanks turned into "0" and leading "0"s up
// to 4 characters; any other text stays.
CQString normiere_wasser_netzbetreibernummer(const CQString& text);
