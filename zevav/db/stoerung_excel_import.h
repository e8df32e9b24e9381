// Import of electricity faults from a customer's Excel workbook or CSV file
// through an import description (CImportConfig): one fault location and one
// supply-interruption stage per row, rows of one key and number add to one
// fault; the fault import mode decides what happens to a stored fault.
#pragma once

#include "zevav/model/cschluessel.h"

#include "foundation/steuer/cqstring.h"

#include <QStringList>

#include <functional>
#include <utility>

class CCBaseLog;
class CImportConfig;
class CQLogBase;

namespace CImport {

// What the import needs of later layers; empty members: the service is
// absent.
struct SExcelImportDienste {
    // The import of customer version 33 (same arguments and result as
    // importiere_excel). Empty: that version's import is not available and
    // the job says so with an error line.
    std::function<std::pair<int, int>(const CQString& datei, CQLogBase* log, CCBaseLog* fenster)>
        importiere_excel_kunde33;
    // The program-wide voltage-dip switch of the main window: each row also
    // carries one voltage dip. Empty: off.
    std::function<bool()> spannungseinbrueche_erfassen;
};
void setze_excel_import_dienste(const SExcelImportDienste& dienste);
const SExcelImportDienste& gib_excel_import_dienste();

// Reads "/Orvesta/KonfigZevavNetzimport" (netz) or "/Orvesta/KonfigStromimport";
// false when the setting is empty. Else the description of that file for the
// data file becomes the current one (the one before is closed).
bool lade_importbeschreibung(bool netz, const CQString& datei, CQLogBase* log);
// The current import description; null when none was made.
CImportConfig* gib_importbeschreibung();
// Closes and drops the current description.
void verwirf_importbeschreibung();

// The common start of the Excel jobs: the description of the setting loaded
// (netz: the network import's) and the key columns mapped to headings of the
// data file. Else the job's error lines (" " first; for a missing column the
// hint lines after "Fehler : Definition von %1 fehlt", %1 the identifier)
// and false.
bool pruefe_excel_beschreibung(CCBaseLog* log, bool netz, const CQString& datei, const char* quelle,
                               const QStringList& schluesselfelder, const QStringList& hinweise);
// The key of the loaded row from the columns praefix + "_jahr", "_evunummer",
// "_netz_nr" and "_XU"; a voltage code that throws is reported (through the
// log call with ziel, or the log category when mit_kategorie) and leaves the
// group unset. The text of the first failed row check (%1 = zeile), empty
// when the row passes; still: the row is passed over without a line.
CQString lies_zeilenschluessel(const CImportConfig& cfg, const char* praefix, int zeile, const char* quelle,
                               CQLogBase* ziel, bool mit_kategorie, CSchluessel& schluessel, bool& still);

// The head of a row import: with a window an empty line, the text and the
// title line; without one the text as information of quelle to log.
void schreibe_importkopf(CCBaseLog* fenster, CQLogBase* log, const char* quelle, const QString& text,
                         const QString& titel);

// The rest of an Excel job: the import guarded against the system's errors
// (the error line with quelle, the error's own report, nothing read), the
// result line (%1 file, %2 read, %3 skipped; a warning when rows were
// skipped), and in database mode the save when something was read.
void fuehre_excel_import_aus(CCBaseLog* log, const CQString& datei, const char* quelle,
                             const QString& ergebniszeile, const std::function<std::pair<int, int>()>& importiere,
                             const std::function<void()>& speichere);

// Job operation 31: description and key columns checked, rows imported,
// result line; in database mode the imported faults are saved (over the
// stored ones in the modes that take a stored fault).
void ImpStoerungExcel(CCBaseLog* log, const CQString& datei);
// The rows of the current description; (faults read, rows skipped).
std::pair<int, int> importiere_excel(const CQString& datei, CQLogBase* log, CCBaseLog* fenster);
// Enters ImpStoerungExcel as job 31 (done at library load).
void registriere_excel_import();

}  // namespace CImport
