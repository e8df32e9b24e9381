// The damage exchange file: one damage written as a report file, all loaded
// damages written as an exchange file, and an exchange file read back into
// the loaded damages. The element names are the column names of table 0 of
// the damage table description.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <utility>

class CCBaseLog;
class CSchaden;

// The "Schaden" element of the damage into the current XML writer; false
// and nothing written when there is no writer or table description, or the
// damage has no network record with a complete key.
bool schreibe_schaden_xml(const CSchaden& schaden);

// The damage as report file: mode 10 when erweitert, else 1; year of column
// 3, suffix "A", the stylesheet line for a non-empty name when
// "/Privat/MethodeXmlBericht" is 0, 2 or 3. Throws CQFehler (kind 0) when
// the file cannot be opened for writing. True.
bool exportiere_schaden_xml(const CSchaden& schaden, const CQString& datei, const CQString& stylesheet,
                            bool erweitert);

// All loaded damages of the year (0: every year) and operator (empty:
// every operator): mode 10 when erweitert, else 0. The number of "Schaden"
// elements written; a damage without a complete network key is skipped and
// not counted. Throws CQFehler (kind 0) when the file cannot be opened
// for writing.
int exportiere_schaeden_xml(const CQString& datei, const unsigned& jahr, const CQString& betreibernummer,
                            bool erweitert);

// Reads the damage file into the loaded damages; (imported, not imported).
// log is the job's log window or null.
std::pair<int, int> importiere_schaeden_xml(const CQString& datei, CCBaseLog* log);

// Fills the hooks of the damage record, the exchange import and the
// exchange export with the functions above.
void registriere_schaden_austausch_dienste();
