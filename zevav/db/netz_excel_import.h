// Import of yearly network records from a customer's Excel workbook or CSV
// file through an import description, one network per row; and the test
// whether the electricity tables are globally locked.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <utility>

class CCBaseLog;
class CQLogBase;

namespace CImport {

// Job operation 35: description and key columns checked, rows imported,
// result line; in database mode the imported networks are saved.
void ImpNetzExcel(CCBaseLog* log, const CQString& datei);
// The rows of the current description; (networks read, rows skipped).
std::pair<int, int> importiere_netze_excel(const CQString& datei, CQLogBase* log, CCBaseLog* fenster);
// Enters ImpNetzExcel as job 35 (done at library load).
void registriere_netz_excel_import();
// Not built: says so in the log category and reads nothing.
bool importiere_struktur_excel(const CQString& datei);
// Some session holds the global lock of the electricity tables; false
// without the electricity database object.
bool ist_global_gelockt();

}  // namespace CImport
