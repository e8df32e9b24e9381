// The import jobs of networks, structure records, damages and the user
// administration from exchange XML files, and of networks and faults from
// binary data files: each hands the file to the reader of its format,
// writes the counts and saves what the electricity data keep in a database.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <functional>
#include <utility>

class CCBaseLog;
class CCDateiLog;

// The damage module's reader of damage exchange files: (read, skipped);
// registered by the module. Without it the damage import fails with an
// error line.
struct SSchadenImportDienste {
    std::function<std::pair<int, int>(const CQString& datei, CCBaseLog* log)> importiere_xml;
};
void setze_schaden_import_dienste(const SSchadenImportDienste& dienste);
SSchadenImportDienste gib_schaden_import_dienste();

namespace CImport {

// log (the job's log) may be null; protokoll is the job's protocol file or
// null.
void ImpNetzVDN(CCBaseLog* log, const CQString& datei);
void ImpStruktur(CCBaseLog* log, const CQString& datei);
void ImpSchaeden(CCBaseLog* log, const CQString& datei);
void ImpAnwenderverwaltung(CCBaseLog* log, const CQString& datei);
void ImpNetzBin(CCDateiLog* protokoll, CCBaseLog* log, const CQString& datei);
void ImpStoerungBin(CCDateiLog* protokoll, CCBaseLog* log, const CQString& datei);

// After a cancelled network import: takes the loaded networks that were
// never stored and carry no fault (a full network also no virtual network)
// out of memory. The number removed.
int entferne_neue_leere_netze();

}  // namespace CImport
