// The district-heating operator list: "fernwaermenetzbetreiber.inf" read into
// the process-wide table of operator numbers and names, which is handed to
// the network collection; the look-up of a name by number.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <map>

// Normalised operator number -> operator name, ascending. Filled only by
// importiere_fw_netzbetreiber; lives as long as the process.
using FWNetzbetreiberTabelle = std::map<QString, QString>;

// Finds "fernwaermenetzbetreiber.inf" in the support folder, reads it into
// the table (entries are added and replaced, never removed) and rebuilds the
// network collection's operator directory from the whole table. Throws
// CQFehler "Kann Datei %1 nicht zum Lesen oeffnen" when the file is missing
// or unreadable; the table keeps what it held.
void importiere_fw_netzbetreiber();
// The reading part of importiere_fw_netzbetreiber for one file (no hand-over to
// the network collection); throws as above.
void lies_fw_netzbetreiberdatei(const CQString& pfad);

// The name of the number as given (not normalised); empty when unknown.
CQString gib_fw_netzbetreibername(const CQString& nummer);
// The whole table (read access).
const FWNetzbetreiberTabelle& gib_fw_netzbetreiberliste();
// Empties the table (tests and fuzzing start from an empty one).
void leere_fw_netzbetreiberliste();
