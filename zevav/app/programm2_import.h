// Files dropped onto the MDI area: exchange XML files recognised by their
// root and part tags, CSV and Excel files classified as network or fault
// files, each handed to the import of the open sector's module.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <functional>
#include <utility>

// The import operations the drops call (sektor 0 electricity .. 4 sewage).
// Each member starts as the module operation of the main window's sector;
// a test may replace one and restores all by setze_drop_importe({}).
struct SDropImporte {
    // Exchange files: network data, fault data and the sector's recognition
    // tag (electricity structure data: no effect; gas odorisation data).
    std::function<void(int sektor, const CQString& datei, bool abis_tmp)> netzdaten;
    std::function<void(int sektor, const CQString& datei, bool abis_tmp)> stoerungsdaten;
    std::function<void(int sektor, const CQString& datei, bool abis_tmp)> erkennungsdaten;
    // CSV/Excel file of networks (electricity only) or faults.
    std::function<void(int sektor, const CQString& datei, bool stoerungen)> excel;
};

const SDropImporte& gib_drop_importe();
void setze_drop_importe(const SDropImporte& importe);

// (heading row, heading) of the field in the electricity import
// description; (1, "") when the file cannot be read.
std::pair<int, CQString> gib_importbeschreibung_spalte(const CQString& datei, const CQString& feld);
