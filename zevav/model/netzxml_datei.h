// Files of the network exchange XML: opening a target file for the exports
// and the reader of the import.
#pragma once

#include "zevav/model/cggdatensatzbasis.h"

#include "foundation/steuer/cqstring.h"

#include <functional>
#include <optional>

class CCBaseLog;
class CQIODatei;

// Opens the file for writing as text, truncating it; throws CQFehler
// (FATALER FEHLER, method methode) "Kann Datei '%1' nicht zum Schreiben
// oeffnen" when it cannot be opened.
void oeffne_netz_schreibdatei(CQIODatei& datei, const char* methode);
// Flushes and closes the file; throws the same error when the data did not
// reach it.
void schliesse_netz_schreibdatei(CQIODatei& datei, const char* methode);

// The letter of the file head: the schema letter; else in the full form
// "B" (mode 19 becomes 11 at the first real network in OA or OB, else 10);
// else "B" when a real network of the year and operator in the mode's group
// has schema B, else "A". Empty when the dialog reports cancellation.
std::optional<CQString> waehle_kopfbuchstabe(const CQString& schema, unsigned& modus, uint32_t jahr,
                                             const CQString& evunummer, CCBaseLog* log,
                                             const std::function<bool(unsigned, const CGGDatensatzBasis&)>& in_gruppe);

// The writer's empty-value switch is on again when the export ends, also
// by an error.
class CLeereWerteDanach {
public:
    CLeereWerteDanach() = default;
    CLeereWerteDanach(const CLeereWerteDanach&) = delete;
    CLeereWerteDanach& operator=(const CLeereWerteDanach&) = delete;
    ~CLeereWerteDanach();
};

// The setting "/Orvesta/Zevav/VUV/Melde_NS_Stoerungen" through the misc
// data interface; false without one.
bool melde_ns_stoerungen();

// What the reader of an exchange file reports.
struct SNetzXmlEinlesung {
    int gelesen = 0;
    int uebersprungen = 0;
    // The network whose end tag never came (already in the collection), or
    // empty.
    CNetzZeiger unvollstaendig;
};
// Parses the file in network-import mode (the exchange XML import handler)
// into the collection; lines go to the log window when one is given. A file
// that cannot be opened reads nothing.
SNetzXmlEinlesung lies_netz_xml(const CQString& datei, CCBaseLog* log);
