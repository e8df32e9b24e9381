// Start-up registration of the incident import from the GIS database.
#pragma once

#include <QString>

#include <set>
#include <vector>

class CGasGisImport;
class CGasStoerung;
struct CTOLVEXMeldung;

void registriere_gas_gis_import();

// Takes over the first report of the number not yet in uebernommen, trying
// the next of the same number while one gives no record.
CGasStoerung* uebernimm_gis_meldung(const QString& tolvex_nr, std::vector<CTOLVEXMeldung>& meldungen,
                                    std::set<size_t>& uebernommen, const CGasGisImport& import);
