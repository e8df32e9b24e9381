// The job operations that write the loaded electricity data into exchange
// files: networks and faults in the FNN format in four files at once, and
// the single-file exports of networks, structure data, faults, damages and
// the user administration. The writers belong to zevav/model and users; an
// operation hands them a temporary file beside the target and puts it in
// place only when the writer finished, so that a failed or cancelled export
// leaves the target as it was.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <functional>

class CCBaseLog;

// The damage module's exchange-file writer (file, report year, operator key,
// own exchange format), registered by it; it answers the damages written.
// Without it the damage export fails with an error line.
struct SSchadenExportDienste {
    std::function<int(const CQString& datei, unsigned jahr, const CQString& evunummer, bool tauschformat)>
        exportiere_schaeden_xml;
};
void setze_schaden_export_dienste(const SSchadenExportDienste& dienste);
SSchadenExportDienste gib_schaden_export_dienste();

// False when a loaded fault of the year (0: every year) and operator (empty:
// every operator) has the check status 2 (faulty).
bool pruefe_stoerungen_fehlerfrei(unsigned jahr, const CQString& evunummer);

namespace CImport {

// Labels of the exported file kinds by format code (0 FNN, 1 to 9 OE, 10
// and above the own exchange format; structure data know only FNN and the
// own format).
QString gib_netzdatei_label(unsigned format);
QString gib_stoerungsdatei_label(unsigned format);
QString gib_strukturdatei_label(unsigned format);

// The four FNN files of the year and operator in the folder:
// <key>_<year>_A_netze.xml, ..._B_netze.xml, ..._A_stoerungen.xml,
// ..._B_stoerungen.xml (year 99999999 as "-"). A key that would give a file
// name of other than letters, digits, "-", "_" and "." (or one beginning
// with ".") writes nothing. A failed file ends the run with an error line;
// the files before it stay.
void ExportBNA(CCBaseLog* log, const CQString& ordner, const unsigned& jahr, const CQString& evunummer);
void ExpNetz(CCBaseLog* log, const CQString& datei, const unsigned& jahr, const CQString& evunummer,
             const unsigned& format);
// The operator key is not used.
void ExpStruktur(CCBaseLog* log, const CQString& datei, const unsigned& jahr, const CQString& evunummer,
                 const unsigned& format);
// Format 19 warns first when a fault of the selection is faulty.
void ExpStoerung(CCBaseLog* log, const CQString& datei, const unsigned& jahr, const CQString& evunummer,
                 const unsigned& format);
void ExpSchaeden(CCBaseLog* log, const CQString& datei, const unsigned& jahr, const CQString& evunummer,
                 const bool& tauschformat);
// Only for an administrator.
void ExpAnwenderverwaltung(CCBaseLog* log, const CQString& datei);

// Enters the operations into the job table (codes 5, 12, 6, 13, 28, 29, 32,
// 36); done once at library load, again after the table was cleared.
void registriere_tauschdatei_exporte();

}  // namespace CImport
